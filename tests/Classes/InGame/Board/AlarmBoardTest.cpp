// The alarm board: the keys of square and piece bubbles, one bubble per key, the self-closing
// display time, the rule of a forced delete, its place without a board and the re-placing of
// piece bubbles every frame.
#include <gtest/gtest.h>

#include "screens/InGame/Board/CAlarmBoard.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "ui/CCZqResizablePopupEx.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/SeatPiece.h"

namespace {

class FakeScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

// A bubble as the helper makes them: a resizable popup that can close itself.
class Bubble : public CCZqResizablePopupEx {
public:
    static Bubble* make() {
        auto* bubble = new Bubble;
        bubble->init();
        bubble->autorelease();
        return bubble;
    }
};

class AlarmBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The size is set before the board is created; the default place is checked against it,
        // with x 640 being half of 1280.
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(1280, 720));
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0);
        // The lambda reads the fixture's own now, so TearDown has to take it out again or the
        // messenger would keep a pointer to a destroyed fixture.
        CMessenger::setTimeSource([this] { return now; });
        CInGameData::sharedClass()->setSceneGame(&link);
        // With no object board set, the alarm board created next takes its default place and
        // scale.
        g_pObjBoard = nullptr;
        alarms = CAlarmBoard::createAlarmBoard();
        ASSERT_NE(alarms, nullptr);
        scene->addChild(alarms);
    }
    void TearDown() override {
        CMessenger::setTimeSource(nullptr);
    }
    // Steps only the director, with dt in seconds. The member now stays where it is, so nothing
    // timed by the messenger's clock moves on here.
    void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(dt);
    }

    engine::Scene* scene = nullptr;
    FakeScene link;
    CAlarmBoard* alarms = nullptr;
    int64_t now = 5000;
};

TEST_F(AlarmBoardTest, SlotBitsAndKeys) {
    struct Case {
        // A slot gives the bit 2 << slot, so slot 3 gives 16. The slots -1 and 7 lie outside 0 to
        // 3 and get the bit of slot 0.
        int slot, bit;
    } cases[] = {{0, 2}, {1, 4}, {2, 8}, {3, 16}, {-1, 2}, {7, 2}};
    for (const Case& c : cases) EXPECT_EQ(CAlarmBoard::GetTagConvertPNum(c.slot), c.bit) << c.slot;
    // The way back from a key: the piece kind with bit 16 gives slot 3 again. A kind without any
    // slot bit also answers 0, so 0 alone does not prove that a slot was set.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(CAlarmBoard::GetPNumConvertTag(CAlarmBoard::kKindPiece | CAlarmBoard::GetTagConvertPNum(slot)), slot);
    EXPECT_EQ(CAlarmBoard::GetPNumConvertTag(CAlarmBoard::kKindPiece), 0);

    engine::Node* piece0 = engine::Node::create();
    engine::Node* piece3 = engine::Node::create();
    engine::Node* square7 = engine::Node::create();
    alarms->ALARM_ADD(piece0, CAlarmBoard::kKindPiece, CAlarmBoard::GetTagConvertPNum(0));
    alarms->ALARM_ADD(piece3, CAlarmBoard::kKindPiece, CAlarmBoard::GetTagConvertPNum(3));
    alarms->ALARM_ADD(square7, CAlarmBoard::kKindSquare, 7);
    // The tag is the kind joined with the number: 0x400 with bit 2 for slot 0, 0x400 with bit 16
    // for slot 3, and 0x100000 with 7 for the square. The square's key serves as its z-order too.
    EXPECT_EQ(piece0->getTag(), 0x402);
    EXPECT_EQ(piece3->getTag(), 0x410);
    EXPECT_EQ(square7->getTag(), 0x100007);
    EXPECT_EQ(square7->getLocalZOrder(), 0x100007);
}

TEST_F(AlarmBoardTest, ASecondBubbleOfAKeyReplacesTheFirstAndANullOneIsIgnored) {
    Bubble* first = Bubble::make();
    // Being replaced takes the first bubble off the board; this reference keeps it alive so that
    // its parent can still be read.
    first->retain();
    alarms->ALARM_CREATE(first, CAlarmBoard::kKindSquare, 7, 0);
    Bubble* second = Bubble::make();
    alarms->ALARM_CREATE(second, CAlarmBoard::kKindSquare, 7, 0);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(alarms->getChildrenCount(), 1u);
    EXPECT_EQ(alarms->ALARM_GET(CAlarmBoard::kKindSquare, 7), second);
    first->release();

    // A null bubble must not clear the key either: the one already there stays.
    alarms->ALARM_CREATE(nullptr, CAlarmBoard::kKindSquare, 7, 1000);
    alarms->ALARM_ADD(nullptr, CAlarmBoard::kKindSquare, 7);
    EXPECT_EQ(alarms->ALARM_GET(CAlarmBoard::kKindSquare, 7), second);
    // Only resizable popups are handed out.
    alarms->ALARM_ADD(engine::Node::create(), CAlarmBoard::kKindSquare, 8);
    EXPECT_EQ(alarms->ALARM_GET(CAlarmBoard::kKindSquare, 8), nullptr);
    // The clear also takes the plain node under key 8, which ALARM_GET does not report.
    alarms->ALARM_CLEAR();
    EXPECT_EQ(alarms->getChildrenCount(), 0u);
}

TEST_F(AlarmBoardTest, BubblesAreStampedAndCloseThemselvesAfterTheirTime) {
    Bubble* bubble = Bubble::make();
    alarms->ALARM_CREATE(bubble, CAlarmBoard::kKindSquare, 3, 500);
    // The stamp is the time source's value at creation, kept in the node's user value.
    EXPECT_EQ(bubble->getUserValue(), 5000);
    engine::Node* effect = engine::Node::create();
    // A plain node is given a display time as well, so the closing may not rely on the popup type.
    alarms->ALARM_CREATE(effect, CAlarmBoard::kKindPiece, CAlarmBoard::GetTagConvertPNum(1), 500);
    // 20 frames of 0.02 s stop short of the 500 ms, and 10 more bring the total to 0.6 s. The
    // closing has to follow the frame time, since now stays at 5000 throughout.
    frames(20, 0.02f);  // 0.4 s
    EXPECT_EQ(alarms->getChildrenCount(), 2u);
    frames(10, 0.02f);
    EXPECT_EQ(alarms->getChildrenCount(), 0u);
}

TEST_F(AlarmBoardTest, DeleteLeavesAnArmedBubbleUnlessForced) {
    // The display time of 3000 ms arms the bubble. No frame runs in this test, so a bubble that
    // goes has gone through ALARM_DELETE and not through its own time.
    alarms->ALARM_CREATE(Bubble::make(), CAlarmBoard::kKindSquare, 7, 3000);
    alarms->ALARM_DELETE(CAlarmBoard::kKindSquare, 7, false);
    EXPECT_NE(alarms->ALARM_GET(CAlarmBoard::kKindSquare, 7), nullptr);
    alarms->ALARM_DELETE(CAlarmBoard::kKindSquare, 7, true);
    EXPECT_EQ(alarms->ALARM_GET(CAlarmBoard::kKindSquare, 7), nullptr);
    // A bubble without a display time goes at once.
    alarms->ALARM_CREATE(Bubble::make(), CAlarmBoard::kKindSquare, 7, 0);
    alarms->ALARM_DELETE(CAlarmBoard::kKindSquare, 7, false);
    EXPECT_EQ(alarms->getChildrenCount(), 0u);
    alarms->ALARM_DELETE(CAlarmBoard::kKindSquare, 9, true);  // nothing there
}

TEST_F(AlarmBoardTest, WithoutABoardItSitsMidScreenAtTheDefaultScale) {
    EXPECT_EQ(alarms->getContentSize(), engine::Size(1280, 825));
    // The place is 10 below the middle of the 720 high screen, which would be 360.
    EXPECT_EQ(alarms->getPosition(), engine::Vec2(640, 350));
    EXPECT_FLOAT_EQ(alarms->getScaleX(), 0.65f);
    EXPECT_FLOAT_EQ(alarms->getScaleY(), 0.65f);
    EXPECT_EQ(alarms->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(g_pAlarmBoard, alarms);
}

TEST_F(AlarmBoardTest, WithABoardItTakesTheBoardsPlaceAndScales) {
    CObjectBoard* board = CObjectBoard::node();
    // The board joins no scene, so this reference is what keeps it alive while g_pObjBoard points
    // at it. The pointer is cleared before the release at the end.
    board->retain();
    board->setPosition(engine::Vec2(300, 200));
    // The two scales differ so that a board copying one of them to both axes would fail.
    board->setScaleX(0.8f);
    board->setScaleY(0.7f);
    g_pObjBoard = board;
    CAlarmBoard* second = CAlarmBoard::createAlarmBoard();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPosition(), engine::Vec2(300, 200));
    EXPECT_FLOAT_EQ(second->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(second->getScaleY(), 0.7f);
    g_pObjBoard = nullptr;
    board->release();
}

TEST_F(AlarmBoardTest, EveryFramePieceBubblesFollowTheirPiece) {
    CObjectPlayer* piece = testsupport::seatPiece(2);
    scene->addChild(piece);
    piece->setPosition(engine::Vec2(400, 300));
    // The piece is registered under slot 2, and the bubble carries that slot as bit 8 of its key.
    // The re-placing finds the piece from these two alone; the bubble is never handed the piece
    // itself.
    CInGameData::sharedClass()->setObjectPlayer(2, piece);
    engine::Node* bubble = engine::Node::create();
    // A display time of 0 keeps the bubble from closing while the frames run.
    alarms->ALARM_CREATE(bubble, CAlarmBoard::kKindPiece, CAlarmBoard::GetTagConvertPNum(2), 0);
    frames(2);
    EXPECT_EQ(bubble->getPosition(), engine::Vec2(400, 300));
    piece->setPosition(engine::Vec2(420, 310));
    frames(1);
    EXPECT_EQ(bubble->getPosition(), engine::Vec2(420, 310));
    // An out-of-range owner is left where it is.
    alarms->ALARM_POSITION_UPDATE(bubble, 4);
    // The call for squares keeps to the same rule with an index of 50.
    alarms->ALARM_BLOCK_POSITION_UPDATE(bubble, 50);
    EXPECT_EQ(bubble->getPosition(), engine::Vec2(420, 310));
}

}  // namespace
