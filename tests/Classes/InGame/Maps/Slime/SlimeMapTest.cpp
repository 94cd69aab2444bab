// The slime map process on the loopback peer: the function choice and its unusable offers
// answered here, the throw targets by item, the remote build's reach and its taps, the throw
// and its one acknowledgement, and the items placed on squares.
#include <gtest/gtest.h>

#include <cstring>

#include "SlimeFixture.h"
#include "screens/InGame/Maps/Slime/CSlimeAttackChoicePopup.h"
#include "screens/InGame/Maps/Slime/CSlimePopups.h"
#include "ui/CCZqMenuItemSprite.h"

namespace {

using namespace slimetest;
using namespace slime;

class SlimeMapTest : public Slime {
protected:
    // This device's piece on the launcher of square 12 (side 1).
    void onLauncher(int square = 12) {
        slimePieces[0]->setCurBlockNum(square);
        slimePieces[0]->setWalkTarget(square);
    }
    void functionChoice(int item, int value, int popupType, int server = kMine) {
        receive(netid::SC_FLYING_FUNCTION_CHOICE, ints({server, item, value, 0, popupType}));
    }
    std::vector<char> cancelled() const { return ints({kMine, -1, 1}); }
};

TEST_F(SlimeMapTest, AnUnusableFunctionChoiceIsAnsweredHereWithItsNotice) {
    onLauncher();
    // Side 1 (squares 9-15): every land square an enemy's or landmarked; nobody owns a square.
    for (int square = 9; square <= 15; ++square)
        if (square != 12) own(square, kRival, false);
    functionChoice(FLYING_TYPE_BUILD_LANDMARK, 0, FLYING_POPUP_TYPE_BUILD_ONLY);
    EXPECT_EQ(sent(netid::CS_FLYING_FUNCTION_CHOICE), cancelled());
    ASSERT_EQ(slimeBoard->notices, (std::vector<std::string>{"pop_choicenot_02"}));
    EXPECT_EQ(sceneChild(kTagFunctionChoice), nullptr);
    // A black hole for a player who owns nothing: "_03" item only, "_01" normal (no build either).
    functionChoice(FLYING_TYPE_BLACKHOLE, 0, FLYING_POPUP_TYPE_ITEM_ONLY);
    functionChoice(FLYING_TYPE_BLACKHOLE, 0, FLYING_POPUP_TYPE_NORMAL);
    EXPECT_EQ(sent(netid::CS_FLYING_FUNCTION_CHOICE), cancelled());
    EXPECT_EQ(sent(netid::CS_FLYING_FUNCTION_CHOICE), cancelled());
    EXPECT_EQ(slimeBoard->notices, (std::vector<std::string>{"pop_choicenot_02", "pop_choicenot_03", "pop_choicenot_01"}));
    // Another player's unusable offer (server 1 owns nothing) shows bubble 84 and sends nothing.
    slimePieces[2]->setCurBlockNum(12);
    functionChoice(FLYING_TYPE_BLACKHOLE, 0, FLYING_POPUP_TYPE_ITEM_ONLY, 1);
    EXPECT_EQ(slimePieces[2]->lastAlarm(), kAlarmNoChoice);
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(netid::CS_FLYING_FUNCTION_CHOICE), 3);
}

TEST_F(SlimeMapTest, TheItemRulesDecideWhatTheSlimeCanCarry) {
    EXPECT_TRUE(CSlimeMap::canUseItem(kMine, FLYING_TYPE_BUILD_LANDMARK, 4));
    for (CSlimeBlock* block : blocks)
        if (block->getRgnType() == PosType_State) own(block->getBlockIndex(), kMine, true);
    EXPECT_FALSE(CSlimeMap::canUseItem(kMine, FLYING_TYPE_BUILD_LANDMARK, 4)) << "every land square landmarked";
    EXPECT_FALSE(CSlimeMap::canUseItem(kMine, FLYING_TYPE_BUILD_LANDMARK, 2)) << "every land square owned";
    EXPECT_TRUE(CSlimeMap::canUseItem(kMine, FLYING_TYPE_BUILD_LANDMARK, 7)) << "values above 4 need an own square";
    EXPECT_FALSE(CSlimeMap::canUseItem(kMine, FLYING_TYPE_PAINT_BOLL, 0)) << "no enemy square";
    EXPECT_TRUE(CSlimeMap::canUseItem(kRival, FLYING_TYPE_PAINT_BOLL, 0));
    EXPECT_TRUE(CSlimeMap::canUseItem(kMine, FLYING_TYPE_KINGSLIME, 0));
    EXPECT_FALSE(CSlimeMap::canRemoteBuild(kMine, 4));
    EXPECT_FALSE(CSlimeMap::canRemoteBuild(kMine, 1)) << "own landmarks only";
    EXPECT_FALSE(CSlimeMap::canRemoteBuild(kRival, 1)) << "an enemy's squares";
}

TEST_F(SlimeMapTest, AUsableChoiceEquipsTheLauncherAndOpensThePopup) {
    onLauncher();
    blocks[12]->BLOCK_SLIME_THROW_INIT(0, nullptr, FLYING_TYPE_PAINT_BOLL, 0);
    own(30, kRival, false);
    receive(netid::SC_FLYING_FUNCTION_CHOICE, ints({kMine, FLYING_TYPE_PAINT_BOLL, 0, 1, FLYING_POPUP_TYPE_ITEM_ONLY}));
    auto* popup = dynamic_cast<CSlimeFunctionChoicePopup*>(sceneChild(kTagFunctionChoice));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(std::string(popup->getMultiSceneName().c_str()), "fs_pop_choice_single_dice");
    EXPECT_EQ(sceneOf(boardChild(kTagEquip + 1)), "item_ready_02");
    CCZqMenuItemSprite* item = popup->getControlAsCCZqMenuItemSprite("<btn>item_btn");
    CCZqMenuItemSprite* build = popup->getControlAsCCZqMenuItemSprite("<btn>build_btn");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(build, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(build->isEnabled()) << "side 1 has free land";
    item->activate();
    EXPECT_EQ(sent(netid::CS_FLYING_FUNCTION_CHOICE), ints({kMine, FLYING_FUNC_ATTACK, 0}));
    // Nothing to build on side 1: the build button is greyed and disabled, the item stays usable.
    for (int square = 9; square <= 15; ++square)
        if (square != 12) own(square, kRival, false);
    receive(netid::SC_FLYING_FUNCTION_CHOICE, ints({kMine, FLYING_TYPE_PAINT_BOLL, 0, 0, FLYING_POPUP_TYPE_NORMAL}));
    popup = dynamic_cast<CSlimeFunctionChoicePopup*>(sceneChild(kTagFunctionChoice));
    ASSERT_NE(popup, nullptr);
    build = popup->getControlAsCCZqMenuItemSprite("<btn>build_btn");
    ASSERT_NE(build, nullptr);
    EXPECT_FALSE(build->isEnabled());
    EXPECT_EQ(build->getDisabledColor(), engine::Color3B(150, 150, 150));
    EXPECT_TRUE(popup->getControlAsCCZqMenuItemSprite("<btn>item_btn")->isEnabled());
    EXPECT_EQ(CSlimeFunctionChoicePopup::sceneFor(FLYING_POPUP_TYPE_BUILD_ONLY, false), "fs_pop_choice_single_bd");
    EXPECT_EQ(CSlimeFunctionChoicePopup::sceneFor(FLYING_POPUP_TYPE_NORMAL, false), "fs_pop_choice");
}

TEST_F(SlimeMapTest, ThrowTargetsFollowTheItemsRuleAroundTheBoard) {
    struct Case {
        int start, end, item, value;
        std::vector<int> targets;
        const char* why;
    } cases[] = {
        {30, 2, FLYING_TYPE_BLACKHOLE, 0, {0, 1, 2, 30, 31}, "a range wrapping past the last square"},
        {2, 6, FLYING_TYPE_PWERFULMAGNET, 0, {2, 3, 5, 6}, "a magnet never on a launcher"},
        {9, 15, FLYING_TYPE_PAINT_BOLL, 0, {10}, "paint only on an enemy's square"},
        {1, 5, FLYING_TYPE_KINGSLIME, 0, {2, 4, 5}, "the king slime where no piece stands"},
        {9, 15, FLYING_TYPE_BUILD_LANDMARK, 2, {9, 11, 13, 14, 15}, "a building on unowned land"},
    };
    own(10, kRival, false);
    own(11, kMine, false);
    // Pieces stand on 1, 3, 5 and 7; 5 is left free for the king slime's case.
    slimePieces[2]->setCurBlockNum(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        own(11, kMine, false);
        if (c.item == FLYING_TYPE_BUILD_LANDMARK) {
            stSTRUCT_INFO info = blocks[11]->getStructInfo();
            info.bOwnerFlag = 0;
            blocks[11]->setStructInfo(info);
            own(10, kRival, false);
        }
        EXPECT_TRUE(slimeBoard->ThrowBlockUp(c.start, c.end, 12, kMine, c.item, c.value));
        std::vector<int> expect = c.targets;
        if (c.item == FLYING_TYPE_BUILD_LANDMARK) expect = {9, 11, 13, 14, 15};
        EXPECT_EQ(inState(kStateTarget), expect);
        EXPECT_EQ(inState(kStateNotTarget).size(), 32 - expect.size());
    }
}

TEST_F(SlimeMapTest, AnAimWithNothingToAimAtIsCancelledHere) {
    onLauncher();
    // A paint ball with no enemy square in range raises nothing, but the aim still opens.
    receive(netid::SC_FLYING_CHOICE, ints({kMine, 13, 15, 0, FLYING_TYPE_PAINT_BOLL, 0}));
    EXPECT_NE(slimeBoard->getChildWithZorderTag(kPopupZ, kTagAttackChoice), nullptr);
    EXPECT_TRUE(inState(kStateTarget).empty());
    // A building item above the landmark marks nothing and is answered as cancelled here.
    receive(netid::SC_FLYING_CHOICE, ints({kMine, 9, 15, 0, FLYING_TYPE_BUILD_LANDMARK, 7}));
    EXPECT_EQ(sent(netid::CS_FLYING_CHOICE_DONE), ints({kMine, 0, 1}));
    EXPECT_EQ(slimeBoard->getChildWithZorderTag(kPopupZ, kTagAttackChoice), nullptr);
    EXPECT_TRUE(inState(kStateTarget).empty());
}

TEST_F(SlimeMapTest, TheRemoteBuildReachesTheSideOfThePieceAndTapsAnswerIt) {
    int forward = -1, backward = -1;
    CSlimeMap::remoteBuildReach(8, 32, &forward, &backward);
    EXPECT_EQ(forward, 8);
    EXPECT_EQ(backward, 0) << "a corner square reaches forward only";
    CSlimeMap::remoteBuildReach(13, 32, &forward, &backward);
    EXPECT_EQ(forward, 3);
    EXPECT_EQ(backward, 5);
    CSlimeMap::remoteBuildReach(40, 32, &forward, &backward);
    EXPECT_EQ(forward + backward, 0);
    // Nothing to build on: every square of side 1 an enemy's.
    onLauncher();
    for (int square = 9; square <= 15; ++square) own(square, kRival, false);
    receive(netid::SC_FROZEN_REMOTE_BUILD_CHOICE, ints({kMine}));
    EXPECT_EQ(sent(netid::CS_REMOTE_BUILD_CHOICE), ints({kMine, -1, 1}));
    // Square 14 free again: the choice opens and its square is selectable; a tap answers.
    stSTRUCT_INFO info = blocks[14]->getStructInfo();
    info.bOwnerFlag = 0;
    blocks[14]->setStructInfo(info);
    receive(netid::SC_FROZEN_REMOTE_BUILD_CHOICE, ints({kMine}));
    ASSERT_NE(slimeBoard->getChildWithZorderTag(kPopupZ, kTagBuildChoice), nullptr);
    ASSERT_EQ(inState(kStateRemoteBuild), (std::vector<int>{14}));
    blocks[14]->clickBlock();
    EXPECT_EQ(sent(netid::CS_REMOTE_BUILD_CHOICE), ints({kMine, 14, 0}));
    EXPECT_EQ(inState(kStateNormal).size(), 32u);
    // A raised throw target answers the aim.
    blocks[20]->changeState(kStateTarget);
    blocks[20]->clickBlock();
    EXPECT_EQ(sent(netid::CS_FLYING_CHOICE_DONE), ints({kMine, 20, 0}));
}

TEST_F(SlimeMapTest, AThrowFliesTheSlimeAndItsTwoEndsSendOneAcknowledgement) {
    onLauncher();
    blocks[12]->BLOCK_SLIME_THROW_INIT(0, nullptr, FLYING_TYPE_PAINT_BOLL, 0);
    runTo(nowMs, 500);  // loaded: the idle slime waits on the launcher
    ASSERT_NE(boardChild(kTagIdle + 1), nullptr);
    receive(netid::SC_FLYING_EFFECT, ints({kMine, 30}));
    // Side 1 takes entry 2 of square 30's record: variant 02.
    EXPECT_EQ(sceneOf(boardChild(kTagThrow)), "action_02");
    EXPECT_NE(boardChild(kTagHit), nullptr);
    EXPECT_NE(boardChild(kTagPaintSplash), nullptr) << "the paint ball splashes the target";
    const int64_t start = nowMs;
    runTo(start, 300);
    engine::Node* flying = boardChild(kTagFlyingSlime);
    ASSERT_NE(flying, nullptr) << "the slime leaves at the throw's start entry";
    EXPECT_EQ(sceneOf(flying), "fly_slime_02");
    runTo(start, 2000);
    EXPECT_EQ(count(netid::CS_FLYING_EFFECT_DONE), 1);
    EXPECT_EQ(sent(netid::CS_FLYING_EFFECT_DONE), ints({kMine}));
    EXPECT_EQ(boardChild(kTagThrow), nullptr);
    EXPECT_EQ(boardChild(kTagFlyingSlime), nullptr);
    EXPECT_EQ(sceneOf(boardChild(kTagCatapult + 1)), "first_idle_02") << "the launcher is empty again";
    // A target without an angle record takes the names without a number.
    blocks[12]->BLOCK_SLIME_THROW_INIT(0, nullptr, FLYING_TYPE_BLACKHOLE, 0);
    receive(netid::SC_FLYING_EFFECT, ints({kMine, 6}));
    EXPECT_EQ(sceneOf(boardChild(kTagThrow)), "action_");
    EXPECT_EQ(boardChild(kTagPaintSplash), nullptr);
    runTo(nowMs, 300);
    EXPECT_EQ(sceneOf(boardChild(kTagFlyingSlime)), "fly_slime_");
}

TEST_F(SlimeMapTest, TheFlightScriptIsReadStrictly) {
    struct Case {
        const char* text;
        float seconds;
        int height;
    } cases[] = {{"0.8,150", 0.8f, 150}, {"x,150", 0.5f, 100}, {"0.8", 0.5f, 100}, {"0.8,150x", 0.5f, 100},
                 {"-1,150", 0.5f, 150}, {"nan,150", 0.5f, 150}, {"", 0.5f, 100}, {nullptr, 0.5f, 100}};
    for (const Case& c : cases) {
        float seconds = 0;
        int height = 0;
        CSlimeBlock::flightOf(c.text, &seconds, &height);
        EXPECT_FLOAT_EQ(seconds, c.seconds) << (c.text ? c.text : "null");
        EXPECT_EQ(height, c.height) << (c.text ? c.text : "null");
    }
    // The art's "movescript" is "0.8,150": the slime lands 0.8 s after it leaves.
    onLauncher();
    blocks[12]->BLOCK_SLIME_MOVE_SLIME(0, nullptr, 30, FLYING_TYPE_BLACKHOLE, 0);
    engine::Node* flying = boardChild(kTagFlyingSlime);
    ASSERT_NE(flying, nullptr);
    flying->retain();
    const engine::Vec2 target = blocks[30]->getBlockPositionByPlayer();
    const int64_t start = nowMs;
    runTo(start, 700);
    EXPECT_TRUE(flying->isVisible());
    EXPECT_GT(flying->getPosition().distance(target), 0.5f);
    runTo(start, 850);
    EXPECT_FALSE(flying->isVisible());
    EXPECT_LT(flying->getPosition().distance(target), 0.5f);
    flying->release();
}

TEST_F(SlimeMapTest, OneKingSlimeAtATimeAndItsTrapGoesWithThePiece) {
    receive(netid::SC_ITEM_INSTALL, ints({kMine, FLYING_TYPE_KINGSLIME, 10, 0}));
    EXPECT_EQ(blocks[10]->getSlimeLevel(), kMarkKingSlime);
    receive(netid::SC_ITEM_INSTALL, ints({kMine, FLYING_TYPE_KINGSLIME, 14, 0}));
    EXPECT_EQ(blocks[10]->getSlimeLevel(), 0);
    EXPECT_EQ(blocks[14]->getSlimeLevel(), kMarkKingSlime);
    EXPECT_EQ(sceneOf(boardChild(kTagItemMarker + FLYING_TYPE_KINGSLIME)), "start_king_02");
    // The trap went off on the rival's square: the piece carries it and clears it at its end.
    slimePieces[1]->setCurBlockNum(14);
    receive(netid::SC_ITEM_DELETE, ints({kRival, FLYING_TYPE_KINGSLIME, 14, 0, 1}));
    EXPECT_EQ(blocks[14]->getSlimeLevel(), kMarkKingSlime);
    slimePieces[1]->moveEnd(nullptr);
    EXPECT_EQ(blocks[14]->getSlimeLevel(), 0);
    // The carried trap went with it: a mark laid there later stays through the next move end.
    receive(netid::SC_ITEM_INSTALL, ints({kMine, FLYING_TYPE_KINGSLIME, 14, 0}));
    slimePieces[1]->moveEnd(nullptr);
    EXPECT_EQ(blocks[14]->getSlimeLevel(), kMarkKingSlime);
    receive(netid::SC_ITEM_DELETE, ints({kMine, FLYING_TYPE_KINGSLIME, 14, 0, 0}));
    // A piece with the flag on a square without the mark only clears the flag.
    slimePieces[1]->setKingSlime(true);
    slimePieces[1]->setCurBlockNum(20);
    slimePieces[1]->moveEnd(nullptr);
    receive(netid::SC_ITEM_INSTALL, ints({kMine, FLYING_TYPE_KINGSLIME, 20, 0}));
    slimePieces[1]->moveEnd(nullptr);
    EXPECT_EQ(blocks[20]->getSlimeLevel(), kMarkKingSlime) << "the flag was cleared by the first move end";
    receive(netid::SC_ITEM_DELETE, ints({kMine, FLYING_TYPE_KINGSLIME, 20, 0, 0}));
    // Other items leave a marker of their type and range, removed again by the deletion.
    receive(netid::SC_ITEM_INSTALL, ints({kMine, FLYING_TYPE_BLACKHOLE, 9, 2}));
    EXPECT_EQ(sceneOf(boardChild(kTagItemMarker + FLYING_TYPE_BLACKHOLE)), "fs_item_4_2");
    receive(netid::SC_ITEM_DELETE, ints({kMine, FLYING_TYPE_BLACKHOLE, 9, 2, 0}));
    EXPECT_EQ(boardChild(kTagItemMarker + FLYING_TYPE_BLACKHOLE), nullptr);
}

TEST_F(SlimeMapTest, TheLauncherStateLoadsOrEmptiesALauncher) {
    receive(netid::SC_FLYING_RGN_INFO, ints({20, FLYING_TYPE_TRAVLE_MOVE, 1, 0, 0}));
    // Side 2 draws its slime above the piece z-order.
    engine::Node* loading = boardChild(kTagLoading + 2);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getLocalZOrder(), blocks[20]->getPlayerZorder() + 1);
    EXPECT_EQ(blocks[20]->getItemType(), FLYING_TYPE_TRAVLE_MOVE);
    receive(netid::SC_FLYING_RGN_INFO, ints({20, 0, 0, 0, 0}));
    EXPECT_NE(boardChild(kTagLoading + 2), nullptr) << "an empty-launcher request waits for a busy launcher";
    const int64_t start = nowMs;
    runTo(start, 500);
    EXPECT_EQ(boardChild(kTagLoading + 2), nullptr);
    engine::Node* idle = boardChild(kTagIdle + 2);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(sceneOf(idle), "idle_03");
    // Side 0 draws below; an index equal to the square count is ignored.
    receive(netid::SC_FLYING_RGN_INFO, ints({4, FLYING_TYPE_KINGSLIME, 1, 0, 0}));
    ASSERT_NE(boardChild(kTagLoading + 0), nullptr);
    EXPECT_EQ(boardChild(kTagLoading + 0)->getLocalZOrder(), blocks[4]->getPlayerZorder() - 1);
    receive(netid::SC_FLYING_RGN_INFO, ints({32, FLYING_TYPE_KINGSLIME, 1, 0, 0}));
}

TEST_F(SlimeMapTest, AMomentStopWithoutItsLuckyItemRemovesTheSquaresMark) {
    auto body = [](int square, int owner, bool landmark, int flag) {
        std::vector<char> b(kMomentStopBody, 0);
        std::memcpy(b.data() + kMomentStopSquareAt, &square, 4);
        b[kMomentStopStructAt] = 1;
        std::memcpy(b.data() + kMomentStopStructAt + 1, &owner, 4);
        b[kMomentStopStructAt + 5 + PROPERTY_LANDMARK] = landmark ? 1 : 0;
        std::memcpy(b.data() + kMomentStopFlagAt, &flag, 4);
        return b;
    };
    slimeBoard->addChild(engine::Node::create(), 0, kTagMomentStop + 10);
    receive(netid::SC_CHANCE_CARD_OWNER_CHANGE, body(10, kMine, true, 0));
    EXPECT_NE(boardChild(kTagMomentStop + 10), nullptr) << "flag 0 changes nothing";
    slimePieces[0]->setCurBlockNum(10);
    receive(netid::SC_CHANCE_CARD_OWNER_CHANGE, body(10, kMine, true, 1));
    EXPECT_EQ(boardChild(kTagMomentStop + 10), nullptr) << "no lucky item of skill 114 or 709";
}

}  // namespace
