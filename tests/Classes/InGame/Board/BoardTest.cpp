// The board: its square layout, the camera by touch, the HUD corners, the match start and its
// telegrams, which keep their arguments by value.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BoardRegionFixture.h"
#include "screens/InGame/Board/CAlarmBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "engine/ActionInterval.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CUIHud.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqUILayer.h"
#include "screens/Script/cScriptSystem.h"
#include "support/HeldRef.h"
#include "support/ScopedRestore.h"
#include "support/SourcePaths.h"
#include "support/TestRoot.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Streak/cStreakInfo.h"
#include "screens/InGame/Streak/cStreakInfoLayer.h"
#include "ui/CCZqNode.h"
#include "model/Account/PlayerRecords.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "ui/CCZqSprite.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqSprite.h"

namespace {

// Minimal scene link for the fixture to hand to CInGameData. The registration passes its address,
// so the object has to live as long as a test may ask for the scene, which is why it is a fixture
// member and not a local.
class FakeScene : public CInGameSceneLink {
public:
    // Answers false at any time, so code that asks the scene link about an invisible process takes
    // its ordinary path.
    bool getInVisibleProcess() const override { return false; }
};

// A board that writes down the notices and chance-card choices it was asked to show.
class NoticeBoard : public CObjectBoard {
public:
    // Goes through init() instead of createBoard(), so the result is a NoticeBoard and not the
    // class the factory picks. The returned board is autoreleased: add it to a parent before the
    // next pool drain or it is gone.
    static NoticeBoard* make() {
        auto* board = new NoticeBoard();
        board->init();
        board->autorelease();
        return board;
    }
    // Keys in order of delivery. A null key is written as "(null)", so a test can tell a null that
    // came through from an empty string.
    std::vector<std::string> notices;
    // One entry per delivered choice: the three cards followed by the count, or the count alone
    // when the card pointer was null.
    std::vector<std::vector<int>> choices;
    // A flat list: the receiver's number first, then the four source amounts when there were any.
    std::vector<long long> floorMoney;
    // A positive delay goes to the base class, which queues the call as a telegram. When that
    // falls due the call comes back with no delay left and is recorded here, so an entry proves a
    // delivery and not just a request.
    void BOARD_POP_NOTICE(int delayMs, CStateMachine* sender, const char* key) override {
        if (delayMs > 0) return CObjectBoard::BOARD_POP_NOTICE(delayMs, sender, key);
        notices.emplace_back(key ? key : "(null)");
    }
    // Reads three cards whatever the count says, so a caller that passes a non-null array must
    // give it at least three elements.
    void BOARD_POP_CHANCECARDS_CHOICE(int delayMs, CStateMachine* sender, const int* cards, int count) override {
        if (delayMs > 0) return CObjectBoard::BOARD_POP_CHANCECARDS_CHOICE(delayMs, sender, cards, count);
        choices.push_back(cards ? std::vector<int>{cards[0], cards[1], cards[2], count} : std::vector<int>{count});
    }
    // The info record arrives by value while the amounts arrive by pointer. The amounts are copied
    // out during the call, because the pointer need not stay valid afterwards.
    void BOARD_TOTAL_SRC_FLYING_MONEY(int delayMs, CStateMachine* sender, SScTotalPlayMoneyInfo info,
                                      const long long* sourceMoney) override {
        if (delayMs > 0) return CObjectBoard::BOARD_TOTAL_SRC_FLYING_MONEY(delayMs, sender, info, sourceMoney);
        floorMoney.push_back(info.iDstSvrPNum);
        for (int i = 0; i < 4 && sourceMoney; ++i) floorMoney.push_back(sourceMoney[i]);
    }
};

class BoardTest : public ::testing::Test {
protected:
    // The order matters: the logical size and the running scene come first because the board takes
    // its rest position from the window, and gGlobal must be set before a test touches the room or
    // the region table.
    void SetUp() override {
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(1280, 720));
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0);
        gGlobal = cGlobal::sharedClass();
        now = 1000;
        // Message time comes from this fixture's own clock, so telegrams fall due only when a test
        // moves it. The lambda holds this, and TearDown has to take it out again before the
        // fixture is destroyed.
        CMessenger::setTimeSource([this] { return now; });
        CInGameData::sharedClass()->setSceneGame(&link);
        helper = cInGameHelper::sharedClass();
    }
    // cGlobal is shared by the tests in this process, so region info and map kind are put back
    // here. Both calls go through gGlobal, which is why the pointer is cleared last.
    void TearDown() override {
        CMessenger::setTimeSource(nullptr);
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        gGlobal = nullptr;
    }
    // Takes an absolute time, not a step. A telegram posted at 1000 with a delay of 500 is still
    // held at 1500 and is delivered at 1501, because the clock must have passed its due time.
    void at(int64_t ms) {
        now = ms;
        CMessenger::sharedClass()->dispatchDelayedMessage(0);
    }
    // The board stands in a stand-in of the match scene, as it does in a match.
    CObjectBoard* makeBoard() {
        // The stage is made on the first call and reused later, so a test can put several boards
        // on the same one. It stays null in tests that never call makeBoard().
        if (!stage) {
            stage = new CStateMachine();
            stage->init();
            stage->autorelease();
            scene->addChild(stage);
        }
        CObjectBoard* board = CObjectBoard::createBoard(0);
        // createBoard() may give null; nothing is added then and the null goes back to the caller,
        // which is expected to assert on it.
        if (board) stage->addChild(board);
        return board;
    }
    // Runs frames of 0.01 s, so step(0.15f) is 15 frames. The small margin in the loop condition
    // absorbs float rounding, which could otherwise add a frame. This drives actions and schedules
    // but leaves the message clock alone.
    void step(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += 0.01f) engine::Director::getInstance()->mainLoop(0.01f);
    }
    // The touches share id 1, so two of them look like the same finger to code that compares ids.
    // The object is autoreleased and is meant to be used up within the current call.
    engine::Touch* touchAt(float x, float y) {
        auto* touch = new engine::Touch();
        touch->autorelease();
        touch->setTouchInfo(1, engine::Vec2(x, y));
        return touch;
    }
    // A slot counts as occupied through its user id. Passing 0 empties it again, which the streak
    // tests use when they clean up the shared player records.
    void seat(int slot, int64_t uid) { helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = uid; }

    engine::Scene* scene = nullptr;
    // Parent of the boards and also of what they open beside themselves, such as HUDs and the
    // streak panel. Tests therefore look those up here and not among the board's children.
    CStateMachine* stage = nullptr;
    FakeScene link;
    cInGameHelper* helper = nullptr;
    int64_t now = 1000;
};

// Depth falls by two from 32 at square 0 to 2 at square 15, is 1 at square 16, and climbs through
// the odd numbers from 3 at square 17 to 31 at square 31. No depth occurs twice, so no two squares
// tie in drawing order.
TEST_F(BoardTest, SquaresOfAThirtyTwoSquareBoardGetTheirDepthAndZorders) {
    std::vector<int> depths;
    depths.reserve(32);
    for (int i = 0; i < 32; ++i) depths.push_back(CObjectBoard::blockLayout(i, 32, 8).depth);
    std::vector<int> want;
    for (int d = 32; d >= 2; d -= 2) want.push_back(d);
    want.push_back(1);
    for (int d = 3; d <= 31; d += 2) want.push_back(d);
    EXPECT_EQ(depths, want);
    for (int i = 0; i < 32; ++i) {
        const CObjectBoard::BlockLayout at = CObjectBoard::blockLayout(i, 32, 8);
        // Squares 8 to 24, both ends included, sit 500 lower. Square 7 has depth 18 and base 360 +
        // 1081 = 1441, while square 8 has depth 16 and base 320 + 1081 - 500 = 901.
        const int lower = i >= 8 && i <= 24 ? 500 : 0;
        EXPECT_EQ(at.baseZorder, 20 * at.depth + 1081 - lower) << i;
        EXPECT_EQ(at.frontZorder, 10 * at.depth + 1742 - lower) << i;
    }
}

// Creating a board must succeed without region info: it simply has no squares, neither in the
// shared list nor as children.
TEST_F(BoardTest, WithoutARegionTableTheBoardHasNoSquaresAndKeepsItsStage) {
    CObjectBoard* board = makeBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(CInGameData::sharedClass()->getObjectBlocks().empty());
    for (engine::Node* child : board->getChildren()) EXPECT_EQ(dynamic_cast<CObjectBlock*>(child), nullptr);
    // The scene clears the global when it makes the next board; the board leaves it alone.
    g_pObjBoard = board;
    // Removal may destroy the board, so from here on the pointer is only compared and never
    // followed.
    board->removeFromParent();
    EXPECT_EQ(g_pObjBoard, board);
    // Cleared by hand, because the global would otherwise carry the address of the removed board
    // into the next test.
    g_pObjBoard = nullptr;
}

// With a 1280 by 720 window the rest point is x = 640, half the width, and y = 350, ten units
// below half the height. Without region data a touch is turned down at its start, so no drag can
// begin.
TEST_F(BoardTest, CameraRestsAtTheWindowCentreAndRefusesTouchesWithoutRegionData) {
    CObjectBoard* board = makeBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_FLOAT_EQ(board->getRestZoom(), 0.65f);
    EXPECT_EQ(board->getRestPosition(), engine::Vec2(640, 350));
    EXPECT_FLOAT_EQ(board->getScale(), 0.65f);
    EXPECT_EQ(board->getPosition(), engine::Vec2(640, 350));
    EXPECT_FALSE(board->onTouchBegan(touchAt(600, 300), nullptr));
}

// The camera goes through one touch at a time: a press, a dead zone of 20 units, a drag that pans
// and zooms, and a release that eases back. The region table has to be installed first, or the
// press itself is refused.
TEST_F(BoardTest, DragsPanAndZoomWithALatchedCapAndNeverUncoverTheWindow) {
    boardtest::RegionTable regions;
    ASSERT_TRUE(regions.install(gGlobal));
    gGlobal->getRoomInfo()->mapKind = 0;
    CObjectBoard* board = makeBoard();
    ASSERT_NE(board, nullptr);
    // Kept as the reference for both ends of the drag: a short touch must leave the board exactly
    // here and a release must bring it back here.
    const engine::Vec2 rest = board->getRestPosition();
    // 20 units and the release move nothing.
    ASSERT_TRUE(board->onTouchBegan(touchAt(600, 300), nullptr));
    EXPECT_FALSE(board->onTouchBegan(touchAt(10, 10), nullptr));  // one touch at a time
    // Exactly 20 units still counts as a tap; the next case shows that 21 is a drag.
    board->onTouchMoved(touchAt(620, 300), nullptr);
    EXPECT_FALSE(board->isCameraMoved());
    board->onTouchEnded(touchAt(620, 300), nullptr);
    EXPECT_EQ(board->getPosition(), rest);
    EXPECT_FLOAT_EQ(board->getScale(), 0.65f);
    // Ending a touch that never became a drag starts no return action, since there is nothing to
    // ease back from.
    EXPECT_EQ(board->getNumberOfRunningActions(), 0u);
    // Past 20 the drag starts there; 55 further reaches exactly the cap, back to 10 keeps it.
    ASSERT_TRUE(board->onTouchBegan(touchAt(600, 300), nullptr));
    board->onTouchMoved(touchAt(621, 300), nullptr);
    EXPECT_TRUE(board->isCameraMoved());
    // The drag is measured from where it passed the dead zone, so at this first point its length
    // is 0 and the zoom has not changed yet.
    EXPECT_FLOAT_EQ(board->getScale(), 0.65f);
    // Zoom grows by 0.01 per unit counted from x = 621, not from the press at 600: 0.65 + 55 *
    // 0.01 = 1.20, which is the cap.
    board->onTouchMoved(touchAt(621 + 55, 300), nullptr);
    EXPECT_FLOAT_EQ(board->getScale(), 1.2f);
    // Once capped the zoom holds: back to 10 would be 0.75 uncapped.
    board->onTouchMoved(touchAt(621 + 10, 300), nullptr);
    EXPECT_FLOAT_EQ(board->getScale(), 1.2f);
    // Far drags in every direction leave the window covered.
    for (const engine::Vec2& to : {engine::Vec2(2000, 300), engine::Vec2(-2000, 300), engine::Vec2(600, 2000),
                                   engine::Vec2(600, -2000)}) {
        board->onTouchMoved(touchAt(to.x, to.y), nullptr);
        // The scaled board must reach past the window on all four sides: left and bottom edges at
        // or below 0, right edge at least 1280, top edge at least 720. The 0.01 allows for float
        // rounding.
        const engine::Rect box = board->getBoundingBox();
        EXPECT_LE(box.origin.x, 0.01f) << to.x << "," << to.y;
        EXPECT_LE(box.origin.y, 0.01f) << to.x << "," << to.y;
        EXPECT_GE(box.origin.x + box.size.width, 1280 - 0.01f) << to.x << "," << to.y;
        EXPECT_GE(box.origin.y + box.size.height, 720 - 0.01f) << to.x << "," << to.y;
    }
    // The release eases back to rest in 0.3 s.
    board->onTouchEnded(touchAt(600, 300), nullptr);
    // Both flags drop at the release itself, before the return movement has finished.
    EXPECT_FALSE(board->isTouchDown());
    EXPECT_FALSE(board->isCameraMoved());
    // Half of the return time, so the board must still be under way; the next 0.16 s take it to
    // 0.31 s, just past the end.
    step(0.15f);
    EXPECT_NE(board->getPosition(), rest);
    step(0.16f);
    EXPECT_NEAR(board->getPosition().x, rest.x, 0.01f);
    EXPECT_NEAR(board->getPosition().y, rest.y, 0.01f);
    EXPECT_FLOAT_EQ(board->getScale(), 0.65f);
    // The region table's squares were made and placed.
    ASSERT_EQ(CInGameData::sharedClass()->getObjectBlocks().size(), 32u);
    // Square 16 has depth 1, which is also its local z-order, and as one of the lowered squares it
    // gets the base 20 + 1081 - 500 = 601.
    CObjectBlock* sixteen = CInGameData::sharedClass()->getObjectBlock(16);
    ASSERT_NE(sixteen, nullptr);
    EXPECT_EQ(sixteen->getLocalZOrder(), 1);
    EXPECT_EQ(sixteen->getBaseZorder(), 20 + 1081 - 500);
    // One above square 0, the highest base on the board: 20 * 32 + 1081 = 1721. The value is a
    // static of the class, so it is shared between boards.
    EXPECT_EQ(CObjectBoard::m_blockEffectTopZorder, 1722);
    EXPECT_EQ(CObjectBoard::m_blockEffectLowerZorder, 421);
    // Taken from the last square, whose depth of 31 gives 20 * 31 + 1081 = 1701; square 0 lies
    // higher, at 1721.
    EXPECT_EQ(board->getBlockTopValue(), CInGameData::sharedClass()->getObjectBlock(31)->getBaseZorder());
}

// The hole effects are found by tag when the drag starts, so nodes added after the board was built
// are dimmed as well.
TEST_F(BoardTest, ADragDimsTheHoleEffectsAndTheReleaseBringsThemBack) {
    boardtest::RegionTable regions;
    ASSERT_TRUE(regions.install(gGlobal));
    gGlobal->getRoomInfo()->mapKind = 0;
    CObjectBoard* board = makeBoard();
    ASSERT_NE(board, nullptr);
    // A black hole's start (5442) and a white hole's (5448); a neighbouring tag stays untouched.
    std::vector<engine::Node*> holes;
    for (int tag : {5442, 5448}) {
        engine::Node* hole = engine::Node::create();
        board->addChild(hole, 0, tag);
        holes.push_back(hole);
    }
    engine::Node* other = engine::Node::create();
    board->addChild(other, 0, 5449);
    ASSERT_TRUE(board->onTouchBegan(touchAt(600, 300), nullptr));
    // 40 units is past the dead zone of 20, so this single move already turns the touch into a
    // drag and starts the dimming.
    board->onTouchMoved(touchAt(640, 300), nullptr);
    ASSERT_TRUE(board->isCameraMoved());
    // By 0.31 s the fade has ended. Dimmed means opacity 75 and not 0, so the effects stay faintly
    // visible during the drag.
    step(0.31f);
    for (engine::Node* hole : holes) EXPECT_EQ(hole->getOpacity(), 75) << hole->getTag();
    EXPECT_EQ(other->getOpacity(), 255);
    board->onTouchEnded(touchAt(640, 300), nullptr);
    step(0.31f);
    for (engine::Node* hole : holes) EXPECT_EQ(hole->getOpacity(), 255) << hole->getTag();
}

// With four players the corner is the player's seat less the own seat, wrapped at four. Own seat 1
// with a player on seat 3 gives 2; a player on seat 0 gives 0 - 1 + 4 = 3.
TEST_F(BoardTest, HudCornersCountFromThisDevicesSeat) {
    CObjectBoard* board = makeBoard();
    ASSERT_NE(board, nullptr);
    ROOMINFO* room = gGlobal->getRoomInfo();
    stETC_ROOM_INFO* etc = gGlobal->getEtcRoomInfo();
    ASSERT_NE(etc, nullptr);
    // Has to differ from 0 here: with the own server slot at 1, client and server numbers no
    // longer match, so a mix-up of the two would show.
    helper->setMyPosPNum(1);  // this device is server slot 1
    // Seat order (server slots): 2, 1, 3, 0.
    const int seats[4] = {2, 1, 3, 0};
    // The seat list sits in entries 3 to 6 of the values; the index is the seat and the entry is
    // the server slot sitting there.
    for (int i = 0; i < 4; ++i) etc->values[3 + i] = seats[i];
    // Own server slot 1: server 0 is client slot 1 (seat 3), server 2 slot 2 (seat 0), server 3
    // slot 3 (seat 2); the own seat is 1.
    struct Case {
        int startUserNum;
        int slot;
        int corner;
    } cases[] = {
        {4, 1, 2}, {4, 2, 3}, {4, 3, 1}, {4, 0, 0}, {4, 4, -1}, {4, -1, -1},
        {2, 1, 2}, {2, 3, 2},  // two players: the opponent sits opposite whatever the seats
        {1, 3, 0},
    };
    for (const Case& c : cases) {
        room->startUserNum = static_cast<uint8_t>(c.startUserNum);
        EXPECT_EQ(board->GetGamePositionByPNum(c.slot), c.corner) << c.startUserNum << " " << c.slot;
    }
    // A server slot missing from the seat list counts as seat 4.
    room->startUserNum = 4;
    // Seat 3 now names server slot 1 as well, so server slot 0 is on no seat. The own seat is
    // still the first match, seat 1, and the missing player gets 4 - 1 = 3.
    etc->values[3 + 3] = 1;
    EXPECT_EQ(board->GetGamePositionByPNum(1), 3);
}

TEST_F(BoardTest, MatchStartPlacesHudsInSeatOrderAndClearsPlayersOutOfPlay) {
    seat(0, 100);
    seat(1, 101);
    seat(2, 102);
    // Bankrupt but still seated: the slot keeps its HUD at the start, while its 5000 of play money
    // is set to 0.
    helper->GetPlayerInfo(2)->SetBankrupt(true);
    helper->GetPlayerInfo(2)->SetPlayMoney(5000);
    CObjectBoard* board = makeBoard();
    ASSERT_NE(board, nullptr);
    stETC_ROOM_INFO* etc = gGlobal->getEtcRoomInfo();
    const int seats[4] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) etc->values[3 + i] = seats[i];
    // The last argument tells a first start from a restart. True is the full start, which also
    // schedules the match clock.
    board->BOARD_SET_STARTINFO(0, nullptr, true);
    for (int slot = 0; slot < 3; ++slot) {
        CUIHud* hud = board->getUIHud(slot);
        ASSERT_NE(hud, nullptr) << slot;
        // HUDs hang on the stage and not on the board, so they stay put while the camera moves and
        // scales the board.
        EXPECT_EQ(hud->getParent(), stage) << slot;
        EXPECT_EQ(hud->getTag(), slot);
        EXPECT_EQ(hud->getLocalZOrder(), CObjectBoard::ZORDER_HUD);
    }
    EXPECT_EQ(board->getUIHud(3), nullptr);  // empty seat
    EXPECT_EQ(board->getUIHud(4), nullptr);
    EXPECT_TRUE(board->isScheduled(&CObjectBoard::limitTimeCallbak));
    EXPECT_EQ(helper->GetPlayerInfo(2)->GetPlayMoney(), 0);
    // A restart only rebuilds the HUDs.
    CUIHud* first = board->getUIHud(0);
    // Without this extra reference the old HUD could be freed and the new one land on the same
    // address, and the comparison below would then fail for a correct rebuild.
    testsupport::HeldRef held(first);  // no replacement can take its address
    board->BOARD_SET_STARTINFO(0, nullptr, false);
    EXPECT_NE(board->getUIHud(0), first);
    // The rebuild has to detach the old HUD, or two would stand on the stage for one slot.
    EXPECT_EQ(first->getParent(), nullptr);
}

// The HUDs of a started match, built from the HUD layouts; their controls are the layouts' own.
class BoardHuds : public BoardTest {
protected:
    // The base SetUp runs first because the lines after it use gGlobal and the player helper that
    // it prepares.
    void SetUp() override {
        BoardTest::SetUp();
        // The path must be in place before a match is started, since that is when the HUDs load
        // their layouts. ClearSearchPath comes after the add and does not undo it;
        // RemoveAllSearchPaths does that in TearDown.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/hud"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        gGlobal->getRoomInfo()->startUserNum = 2;
        seat(0, 100);
        seat(1, 101);
        stETC_ROOM_INFO* etc = gGlobal->getEtcRoomInfo();
        for (int i = 0; i < 4; ++i) etc->values[3 + i] = i;
    }
    // g_pScriptSystem may point at the member script, so it is cleared before the fixture goes.
    // The base TearDown comes last because it sets gGlobal to null.
    void TearDown() override {
        g_pScriptSystem = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        BoardTest::TearDown();
    }
    CObjectBoard* started() {
        CObjectBoard* board = makeBoard();
        if (board) board->BOARD_SET_STARTINFO(0, nullptr, true);
        return board;
    }
    // Gives null when the HUD, its popup or the named control is missing, so a wrong name shows up
    // as a failed assertion in the test and not as a crash in here.
    static engine::Node* control(CObjectBoard* board, int slot, const char* name) {
        CUIHud* hud = board->getUIHud(slot);
        CCZqPopupX* popup = hud ? hud->getHudPopup() : nullptr;
        return popup ? popup->getControlX(name) : nullptr;
    }
    // Takes the font name when the fixture is constructed, before SetUp changes it, and puts it
    // back when the fixture is destroyed.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    cScriptSystem script;
};

// The same layouts are built twice, first plain and then as a tutorial. The visible mark in the
// plain match proves that it is the script that hides it later.
TEST_F(BoardHuds, ATutorialHidesTheOwnPlayersMarks) {
    CObjectBoard* plain = started();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(control(plain, 0, "<_scene>player_me"), nullptr);
    EXPECT_TRUE(control(plain, 0, "<_scene>player_me")->isVisible());
    plain->removeFromParent();

    script.setIsScriptLayer(true);
    // Set before the match starts, because the marks are checked directly after the start with no
    // frame run in between.
    g_pScriptSystem = &script;
    CObjectBoard* tutorial = started();
    ASSERT_NE(tutorial, nullptr);
    // The own slot 0 loses two marks and the opponent's slot 1 loses its half of the dual mark.
    for (auto [slot, name] : {std::pair<int, const char*>{0, "<_scene>player_me"}, {0, "<_scene>player_dual_a"},
                              {1, "<_scene>player_dual_b"}}) {
        engine::Node* mark = control(tutorial, slot, name);
        ASSERT_NE(mark, nullptr) << name;
        EXPECT_FALSE(mark->isVisible()) << name;
    }
}

TEST_F(BoardHuds, AChatLineShowsInTheSendersBubble) {
    CObjectBoard* board = started();
    ASSERT_NE(board, nullptr);
    // The sender is given by user id: 101 was seated in slot 1, so the bubble belongs in that
    // HUD's layer and slot 0 must stay without one.
    board->BOARD_ALARM_CHAT(0, nullptr, 101, "hello there", 0, 1, 1);
    engine::Node* layer = control(board, 1, "<layer>emotiLayer");
    ASSERT_NE(layer, nullptr);
    auto* bubble = dynamic_cast<CCZqResizablePopupEx*>(layer->getChildByTag(CObjectBoard::tagBUBBLE));
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->getBodyTextControl(), nullptr);
    EXPECT_STREQ(bubble->getBodyTextControl()->getText().c_str(), "hello there");
    EXPECT_EQ(control(board, 0, "<layer>emotiLayer")->getChildByTag(CObjectBoard::tagBUBBLE), nullptr);
}

// Delayed calls must copy what their pointers show at the time of the call. The test changes the
// buffers after posting and then checks what arrives.
TEST_F(BoardTest, DelayedNoticeKeepsItsTextWhenTheCallersBufferChanges) {
    NoticeBoard* board = NoticeBoard::make();
    scene->addChild(board);
    char key[32];
    std::strcpy(key, "v69_notice_a");
    board->BOARD_POP_NOTICE(500, nullptr, key);
    std::strcpy(key, "overwritten!");
    int cards[3] = {7, 16, 40};
    board->BOARD_POP_CHANCECARDS_CHOICE(500, nullptr, cards, 3);
    cards[0] = cards[1] = cards[2] = -1;
    // A null card array is posted as well: it has to arrive as null with count 0, which the board
    // records as a single 0.
    board->BOARD_POP_CHANCECARDS_CHOICE(500, nullptr, nullptr, 0);
    std::string longKey(2000, 'k');
    board->BOARD_POP_NOTICE(500, nullptr, longKey.c_str());
    // A null text comes out as an empty string; "(null)" in the list would mean that the null
    // itself had been passed on.
    board->BOARD_POP_NOTICE(500, nullptr, nullptr);
    SScTotalPlayMoneyInfo info;
    info.iDstSvrPNum = 2;
    long long money[4] = {10, 20, 30, 40};
    // The record and the four amounts travel together. Clearing money[0] afterwards must not turn
    // the delivered 10 into 0.
    board->BOARD_TOTAL_SRC_FLYING_MONEY(500, nullptr, info, money);
    money[0] = 0;
    // Posted at 1000 with a delay of 500, so the telegrams are due at 1500 and still held in that
    // very millisecond.
    at(1500);
    EXPECT_TRUE(board->notices.empty());
    at(1501);
    ASSERT_EQ(board->notices.size(), 3u);
    EXPECT_EQ(board->notices[0], "v69_notice_a");
    EXPECT_EQ(board->notices[1], std::string(kBoardTextBytes - 1, 'k'));  // cut, terminated
    EXPECT_EQ(board->notices[2], "");
    ASSERT_EQ(board->choices.size(), 2u);
    EXPECT_EQ(board->choices[0], (std::vector<int>{7, 16, 40, 3}));
    EXPECT_EQ(board->choices[1], (std::vector<int>{0}));
    EXPECT_EQ(board->floorMoney, (std::vector<long long>{2, 10, 20, 30, 40}));
}

// Scale, position, started actions and the stop of actions are passed on from the board, so alarms
// stay aligned with the squares below them while the camera moves.
TEST_F(BoardTest, CameraCallsReachTheAlarmBoard) {
    CObjectBoard* board = makeBoard();
    ASSERT_NE(board, nullptr);
    CAlarmBoard* alarms = CAlarmBoard::create();
    ASSERT_NE(alarms, nullptr);
    // The alarm board is a child of the scene and not of the board; it follows because the calls
    // are forwarded, not because it inherits a transform.
    scene->addChild(alarms);
    board->setScale(0.9f);
    board->setPosition(engine::Vec2(100, 50));
    EXPECT_FLOAT_EQ(alarms->getScale(), 0.9f);
    EXPECT_EQ(alarms->getPosition(), engine::Vec2(100, 50));
    board->runAction(engine::ScaleTo::create(0.3f, 1.0f));
    EXPECT_EQ(alarms->getNumberOfRunningActions(), 1u);
    board->stopAllActions();
    EXPECT_EQ(alarms->getNumberOfRunningActions(), 0u);
}

// Stake 4 and stake 5 have backgrounds of their own, and only that of stake 4 loops. 0 and 7 both
// fall back to the ordinary one.
TEST_F(BoardTest, TheRoomsStakeChoosesTheBackground) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
    struct Case {
        int seed;
        const char* scene;
        bool loops;
    } cases[] = {{4, "game_bgvip", true}, {5, "game_bgvvip", false}, {0, "game_bg", false}, {7, "game_bg", false}};
    for (const Case& c : cases) {
        // Set before the board is made, because the background is picked while the board is being
        // built.
        gGlobal->getRoomInfo()->seedType = c.seed;
        CObjectBoard* board = makeBoard();
        ASSERT_NE(board, nullptr);
        auto* background = dynamic_cast<CCZqSprite*>(board->getChildByTag(CObjectBoard::tagBACKGROUND));
        ASSERT_NE(background, nullptr) << c.seed;
        EXPECT_EQ(background->getLocalZOrder(), CObjectBoard::ZORDER_BACKGROUND);
        EXPECT_EQ(background->aniGetDrawingNo(), background->getSprite()->GetXSprAni()->GetScene(c.scene)) << c.seed;
        EXPECT_EQ(background->aniGetPlayLoop(), c.loops) << c.seed;
        EXPECT_EQ(background->getAnchorPoint(), engine::Vec2(0, 0));
    }
    // The room record outlives the test and TearDown does not reset the stake, so it is put back
    // here.
    gGlobal->getRoomInfo()->seedType = 0;
    ZqFileUtils::RemoveAllSearchPaths();
    ZqFileUtils::ClearSearchPath();
}

TEST_F(BoardTest, EnteringStateZeroShowsTheStreakPanelUnlessAnAiPlayAndTheFirstFrameRuns) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
    // Runs when the scope is left, also after a failed assertion. That is still before TearDown,
    // so gGlobal is valid inside it.
    testsupport::AtScopeEnd paths([] {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        gGlobal->getRoomInfo()->NowUserNum = 0;
    });
    gGlobal->getRoomInfo()->NowUserNum = 2;
    CObjectBoard* board = makeBoard();
    ASSERT_NE(board, nullptr);
    board->changeState(0);
    engine::Node* panel = stage->getChildWithZorderTag(CObjectBoard::LAYER_STREAK, 0);
    ASSERT_NE(panel, nullptr);
    board->changeState(2);
    board->changeState(0);  // the panel is replaced, never doubled
    int panels = 0;
    // The panel was placed with number 0 on the streak layer, so its plain node tag equals
    // LAYER_STREAK and can be counted directly.
    for (engine::Node* child : stage->getChildren()) panels += child->getTag() == CObjectBoard::LAYER_STREAK;
    EXPECT_EQ(panels, 1);
    // The first frame in state 0 moves the board on to state 1 by itself.
    board->Execute();
    EXPECT_EQ(board->getState(), 1);
    // The frame counter wraps after 10000.
    for (int i = 0; i < 10001; ++i) board->Execute();
    // Counting from 0, the 10001 frames run through 1 to 10000 and the last one brings the counter
    // back to 0.
    EXPECT_EQ(board->getFrameCounter(), 0);
    // Takes the first board off the stage together with its panel, so a panel found later could
    // only come from the second board.
    stage->removeAllChildren();
    gGlobal->setAiPlayFlag(true);
    CObjectBoard* again = makeBoard();
    again->changeState(0);
    EXPECT_EQ(stage->getChildWithZorderTag(CObjectBoard::LAYER_STREAK, 0), nullptr);
    gGlobal->setAiPlayFlag(false);
}

// The start-of-match panel over three players: the own slot on the right of the three-slot
// layout, the others in turn; each slot's name, streak grade and strength marker; the panel
// closes itself after 3.5 s.
TEST_F(BoardTest, TheStreakPanelIntroducesEachPlayerAndClosesAfterThreeAndAHalfSeconds) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
    testsupport::ScopedRestore<std::string> font{CCZqUILayer::s_defaultFontName};
    // The panel's names are drawn as text, so a font file from the fixtures is set and the old
    // name restored at the end.
    CCZqUILayer::s_defaultFontName = ::testsupport::fixturePath("/fonts/DejaVuSans.ttf");
    testsupport::AtScopeEnd paths([this] {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        for (int i = 0; i < 4; ++i) seat(i, 0);
        gGlobal->getRoomInfo()->NowUserNum = 0;
    });
    // The scores 150 and 149 differ by one, so exactly one player is the strongest. The streaks 1,
    // 2 and 16 cover no grade, the lowest grade shown here and a value above the cap.
    const struct {
        int64_t uid;
        const char* nick;
        int streak;
        int64_t week;
    } players[] = {{11, "Own", 1, 100}, {12, "Bea", 2, 150}, {13, "Cy", 16, 149}};
    // The own player is recognised by comparing this id with the ids in the slots, so it must
    // match that of slot 0.
    gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = 11;
    for (int i = 0; i < 3; ++i) {
        USERINFO* user = helper->GetPlayerInfo(i)->GetUserInfo();
        user->userUID = players[i].uid;
        std::snprintf(user->NickName, sizeof user->NickName, "%s", players[i].nick);
        user->winConsecutive = players[i].streak;
        user->weekRankScore = players[i].week;
    }
    gGlobal->getRoomInfo()->NowUserNum = 3;
    gGlobal->getRoomInfo()->cTeamFlag = 0;
    cStreakInfoLayer* panel = cStreakInfoLayer::node();
    ASSERT_NE(panel, nullptr);
    // The panel removes itself from the scene, which would drop the last reference; this one keeps
    // it readable until the scope ends.
    panel->retain();  // read after it has closed itself
    testsupport::AtScopeEnd release([panel] { panel->release(); });
    scene->addChild(panel);
    // Takes the first child of the holder layer. A missing layer, an empty one or a child of
    // another type gives null.
    auto slotIn = [&](const char* layer) -> cStreakInfo* {
        CCZqLayer* holder = panel->getControlAsCCZqLayer(layer);
        return holder && !holder->getChildren().empty() ? dynamic_cast<cStreakInfo*>(holder->getChildren().front()) : nullptr;
    };
    // A control that is missing from the layout counts as not shown.
    auto shows = [](CCZqUILayer* layer, const char* name) {
        engine::Node* n = layer->getControl(name);
        return n && n->isVisible();
    };
    // A streak of 1 leaves the layout's own scene, 2 draws HistoryText_2, and 16 is cut to
    // HistoryText_15. The marker goes to Bea, whose 150 is the highest score.
    const struct {
        const char* layer;
        const char* layout;
        const char* nick;
        const char* grade;  // null: the layout's own scene
        bool me, strong;
    } want[] = {{"<layer>slot3", "slot_right", "Own", nullptr, true, false},
                {"<layer>slot1", "slot_right", "Bea", "HistoryText_2", false, true},
                {"<layer>slot2", "slot_left", "Cy", "HistoryText_15", false, false}};
    for (const auto& w : want) {
        SCOPED_TRACE(w.layer);
        cStreakInfo* slot = slotIn(w.layer);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(std::string(slot->getMultiSceneName().c_str()), w.layout);
        EXPECT_EQ(std::string(slot->getControlAsCCZqFont("<_text>UserName")->getText().c_str()), w.nick);
        CCZqSprite* grade = slot->getControlAsCCZqSprite("<_scene>StreakInfo");
        ASSERT_NE(grade, nullptr);
        const char* drawn = w.grade ? w.grade : "streak_base";
        EXPECT_EQ(grade->aniGetDrawingNo(), grade->getSprite()->GetXSprAni()->GetScene(drawn));
        EXPECT_EQ(shows(slot, "<_scene>icon_me"), w.me);
        EXPECT_EQ(shows(slot, "<_scene>mark"), w.strong);
        EXPECT_FALSE(shows(slot, "<_text>watching"));
    }
    // 3.4 s is just short of the closing time and the following 0.2 s take it to 3.6 s, past the
    // 3.5 s.
    step(3.4f);
    EXPECT_NE(panel->getParent(), nullptr);
    step(0.2f);
    EXPECT_EQ(panel->getParent(), nullptr);
}

// Indices 0 to 3 give the leading letter a to d, and the type decides the words around the card's
// name. The flag turns kind 7 from Card into Escape. Combinations without a scene give an empty
// string.
TEST_F(BoardTest, ChanceCardSceneNames) {
    struct Case {
        int type, kind, index;
        bool flag;
        const char* want;
    } cases[] = {
        {0, 7, 0, false, "a_Card"},        {0, 7, 1, true, "b_Escape"},   {0, 99, 2, true, ""},
        {1, 32, 3, false, "dUse_Hermes"},  {2, 17, 0, false, "aUse_Angel_Lucky"},
        {2, 7, 0, false, ""},              {3, 40, 2, false, "cRebirth_HealingTravel_Lucky"},
        {4, 16, 0, false, ""},             {0, 16, 4, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CObjectBoard::getChanceCardMSceneName(c.type, c.kind, c.index, c.flag), c.want)
            << c.type << " " << c.kind << " " << c.index;
}


TEST_F(BoardTest, ALonePlayerGetsTheTwoSlotPanelAndTheLeagueStreakIsCappedWithoutAStrengthMarkAtZeroScores) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
    testsupport::ScopedRestore<std::string> font{CCZqUILayer::s_defaultFontName};
    CCZqUILayer::s_defaultFontName = ::testsupport::fixturePath("/fonts/DejaVuSans.ttf");
    const int savedSeed = gGlobal->getSelectSeedType();
    // The seed type is captured by value, since the global has been overwritten by the time this
    // runs.
    testsupport::AtScopeEnd paths([this, savedSeed] {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        for (int i = 0; i < 4; ++i) seat(i, 0);
        gGlobal->getRoomInfo()->NowUserNum = 0;
        gGlobal->setSelectSeedType(savedSeed);
    });
    gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = 11;
    USERINFO* own = helper->GetPlayerInfo(0)->GetUserInfo();
    own->userUID = 11;
    own->winConsecutive = 0;
    // With seed type 6 the grade follows this league streak and not winConsecutive, which is 0
    // here. 1200 is cut to 15.
    own->iClWinConsecutive = 1200;
    // Alone, the player has the highest score by default, but a score of 0 must not earn the
    // strength mark.
    own->weekRankScore = 0;
    gGlobal->setSelectSeedType(6);
    gGlobal->getRoomInfo()->NowUserNum = 1;
    gGlobal->getRoomInfo()->cTeamFlag = 0;
    cStreakInfoLayer* panel = cStreakInfoLayer::node();
    ASSERT_NE(panel, nullptr);
    scene->addChild(panel);
    EXPECT_EQ(std::string(panel->getMultiSceneName().c_str()), "streakInfo_2");
    // In the two-slot layout the own player is shown in slot 2.
    CCZqLayer* holder = panel->getControlAsCCZqLayer("<layer>slot2");
    ASSERT_NE(holder, nullptr);
    ASSERT_FALSE(holder->getChildren().empty());
    auto* slot = dynamic_cast<cStreakInfo*>(holder->getChildren().front());
    ASSERT_NE(slot, nullptr);
    CCZqSprite* grade = slot->getControlAsCCZqSprite("<_scene>StreakInfo");
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->aniGetDrawingNo(), grade->getSprite()->GetXSprAni()->GetScene("HistoryText_15"));
    engine::Node* mark = slot->getControl("<_scene>mark");
    // Either form is accepted: the layout may lack the mark or have it hidden.
    EXPECT_TRUE(mark == nullptr || !mark->isVisible());
}

}  // namespace
