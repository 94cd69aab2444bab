// The zombie board's notices of the king's events: plain notices shown at once, queued notices
// played one after another with the remaining-turn text, and the popups held back meanwhile;
// the king's blow on a square.
#include "Classes/InGame/Maps/Zombie/ZombieFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "ui/CCZqFont.h"
#include "ui/Text/cStringTable.h"

namespace zombietest {
namespace {

class Notices : public Zombie {
protected:
    void TearDown() override {
        cStringTable::sharedClass()->clear();
        Zombie::TearDown();
    }
    // The notices on the match scene at a drawing order.
    std::vector<CCZqPopupX*> shown(int zorder) const {
        std::vector<CCZqPopupX*> found;
        for (engine::Node* child : stageNode->getChildren())
            if (auto* popup = dynamic_cast<CCZqPopupX*>(child); popup && child->getLocalZOrder() == zorder) found.push_back(popup);
        return found;
    }
    static constexpr int kQueued = 134217728;
};

TEST_F(Notices, PlainNoticesShowAtOnceAndCloseAfterTheirLength) {
    int length = -1;
    zombieBoard->BOARD_ZOMBIEKING_APPEAR_UI_EFFECT(0, nullptr, &length);
    EXPECT_EQ(length, 400);
    zombieBoard->BOARD_ZOMBIEKING_APPEAR_MOVE_BEGIN_UI(0, nullptr, &length);
    EXPECT_EQ(length, 700);
    EXPECT_EQ(shown(0x4000).size(), 2u);
    runFor(500);
    EXPECT_EQ(shown(0x4000).size(), 1u);
    runFor(300);
    EXPECT_TRUE(shown(0x4000).empty());

    // Posted: delay + length, shown when the delay is over.
    zombieBoard->BOARD_ZOMBIEKING_APPEAR_MOVE_BEGIN_UI(200, nullptr, &length);
    EXPECT_EQ(length, 900);
    EXPECT_TRUE(shown(0x4000).empty());
    runFor(250);
    EXPECT_EQ(shown(0x4000).size(), 1u);
}

TEST_F(Notices, TheAttackNoticeFollowsTheGradeAndStartsTransparent) {
    for (auto [grade, scene] : {std::pair{2, "buff_message_10"}, {3, "buff_message_11"}, {1, "buff_message_9"}, {5, "buff_message_9"}})
        EXPECT_STREQ(cZombieBoard::attackNoticeScene(grade), scene) << grade;
    int length = -1;
    zombieBoard->BOARD_ZOMBIEKING_ATTACK_UI_EFFECT(100, nullptr, 3, &length);
    EXPECT_EQ(length, 400);
    runFor(150);
    const auto notices = shown(0x4000);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->getOpacity(), 0);
}

TEST_F(Notices, ASecondQueuedNoticeWaitsForTheFirstAndHeldPopupsForTheQueue) {
    CMessenger* messenger = CMessenger::sharedClass();
    int first = -1, second = -1, none = -7;
    zombieBoard->BOARD_ZOMBIEKING_GRADE_UP_UI(0, nullptr, true, 2, &first);
    EXPECT_EQ(first, 500);
    EXPECT_EQ(shown(kQueued).size(), 1u);
    zombieBoard->BOARD_ZOMBIEKING_DASH_READY_UI(0, nullptr, true, &second);
    EXPECT_EQ(second, 1000);
    EXPECT_EQ(shown(kQueued).size(), 1u);
    // A grade without a notice shows nothing and leaves the output alone.
    zombieBoard->BOARD_ZOMBIEKING_GRADE_UP_UI(0, nullptr, true, 4, &none);
    EXPECT_EQ(none, -7);
    EXPECT_TRUE(messenger->isExistScheduledSerializable());

    // A popup clears the scene's transient layer when it opens: while it is held the layer stays.
    auto transientShown = [&] { return stageNode->getChildByFrontBitTag(CObjectBoard::LAYER_TRANSIENT) != nullptr; };
    stageNode->addChild(engine::Node::create(), 0, CObjectBoard::LAYER_TRANSIENT);
    zombieBoard->BOARD_POP_STRUCT_ASK(0, nullptr, 3, 1, 0);
    EXPECT_TRUE(transientShown());

    runFor(520);  // the grade-up is over: the dash notice plays
    const auto dash = shown(kQueued);
    ASSERT_EQ(dash.size(), 1u);
    EXPECT_FLOAT_EQ(dash[0]->aniGetMainSprLength(), 1.0f);
    EXPECT_TRUE(transientShown());
    runFor(1020);  // the queue drains and the held purchase offer is delivered
    EXPECT_TRUE(shown(kQueued).empty());
    EXPECT_FALSE(messenger->isExistScheduledSerializable());
    EXPECT_FALSE(transientShown());

    // With an empty queue a popup is not held.
    stageNode->addChild(engine::Node::create(), 0, CObjectBoard::LAYER_TRANSIENT);
    zombieBoard->BOARD_POP_CITY_INFO(0, nullptr, 4);
    EXPECT_FALSE(transientShown());
}

TEST_F(Notices, TheRemainingTurnNoticeShowsItsCheckedText) {
    const struct {
        const char* format;
        int type;
        const char* text;
    } cases[] = {
        {"%d turns left", 1, "5 turns left"},
        {"last %d", 2, "last 5"},
        {"%s turns", 1, "5"},
        {"%d of %d", 2, "5"},
        {"%n", 1, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        cStringTable::sharedClass()->setEntries({{c.type == 1 ? "s7457" : "s7476", c.format}});
        int length = -1;
        zombieBoard->BOARD_GAMEEND_REMAIN_TURN_UI(0, nullptr, true, 5, c.type, &length);
        EXPECT_EQ(length, 800);
        const auto notices = shown(kQueued);
        ASSERT_EQ(notices.size(), 1u);
        auto* text = dynamic_cast<CCZqFont*>(notices[0]->getControlX("<text>message_2"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text->getText().c_str()), c.text);
        runFor(900);
        EXPECT_TRUE(shown(kQueued).empty());
    }
    // Posted, it measures the end warning; a type without a notice shows nothing.
    int length = -1;
    zombieBoard->BOARD_GAMEEND_REMAIN_TURN_UI(100, nullptr, true, 3, 3, &length);
    EXPECT_EQ(length, 1000);
    runFor(200);
    EXPECT_TRUE(shown(kQueued).empty());
    EXPECT_FALSE(CMessenger::sharedClass()->isExistScheduledSerializable());
}

TEST_F(Notices, AQueuedNoticeReplacesTheEffectTaggedThirty) {
    engine::Node* old = engine::Node::create();
    old->retain();
    stageNode->addChildWithZorderTag(old, 0x4000, 30);
    int length = -1;
    zombieBoard->BOARD_TRANS_ZOMBIE_UI(0, nullptr, true, &length);
    EXPECT_EQ(length, 600);
    EXPECT_EQ(old->getParent(), nullptr);
    old->release();
    EXPECT_EQ(shown(kQueued).size(), 1u);
}

TEST_F(Notices, OnlyTheInfectedPlayersDeviceShowsTheInfectionNotice) {
    receive(netid::SC_TRANS_USER, ints({kRival, zombie::EUTT_HUMAN_TO_ZOMBI}));
    runFor(200);
    EXPECT_TRUE(shown(kQueued).empty());
    receive(netid::SC_TRANS_USER, ints({kMine, zombie::EUTT_HUMAN_TO_ZOMBI}));
    runFor(200);
    const auto notices = shown(kQueued);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_FLOAT_EQ(notices[0]->aniGetMainSprLength(), 0.6f);
}

TEST_F(Notices, TheKingsBlowPlaysAtTheSquaresPiecePlaceAboveItsPieces) {
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(5);
    ASSERT_NE(block, nullptr);
    const size_t before = zombieBoard->getChildrenCount();
    zombieBoard->BOARD_ZOMBIEKING_ATTACK_EFFECT(200, nullptr, 5);
    zombieBoard->BOARD_ZOMBIEKING_ATTACK_EFFECT(0, nullptr, 40);  // no such square
    EXPECT_EQ(zombieBoard->getChildrenCount(), before);
    runFor(250);
    ASSERT_EQ(zombieBoard->getChildrenCount(), before + 1);
    engine::Node* blow = zombieBoard->getChildren().back();
    EXPECT_EQ(blow->getLocalZOrder(), block->getPlayerZorder() + 1);
    EXPECT_EQ(blow->getPosition(), block->getBlockPositionByPlayer());
}

}  // namespace
}  // namespace zombietest
