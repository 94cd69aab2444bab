// The water cannon map process, board and squares on the loopback peer: the cannon records
// applied side by side (removals before later installs, 21008 after each install), the match
// refresh, the square marking of the three choices, the jets' names and z-orders, and the
// waterline marks of the pieces a jet reaches.
#include <gtest/gtest.h>

#include <vector>

#include "ui/CCZqSpriteACT.h"
#include "WaterCannonFixture.h"

namespace {

using namespace watertest;
using namespace watercannon;


class WaterCannonMapTest : public WaterCannon {
protected:
    int acknowledgements() {
        EXPECT_TRUE(flushed());
        return peerCount(netid::CS_WATERCANNON_EFFECT_DONE);
    }
};

TEST_F(WaterCannonMapTest, ARemovedJetHoldsBackTheNextSidesInstallAndEachInstallAcknowledges) {
    // Side 0 shows a jet over 5..7 (installed without its opening).
    receive(netid::SC_WATERCANNON_GAME_INFO, cannons({{4, 5, 7, 0}, {12, -1, -1, 0}, {20, -1, -1, 0}, {28, -1, -1, 0}}));
    ASSERT_NE(boardSprite(kTagJet + 0), nullptr);
    EXPECT_EQ(jetScene(kTagJet + 0), "work_L1_02_idle");
    runTo(nowMs, 800);
    EXPECT_EQ(acknowledgements(), 1) << "21008 follows a refreshing install too";
    // Side 0 loses its jet (end 0.6 s) and side 1 gets one over 13..14.
    const int64_t start = nowMs;
    receive(netid::SC_CANNON_ATTACK_RANGE_DONE, cannons({{4, -1, -1, 0}, {12, 13, 14, 0}, {20, -1, -1, 0}, {28, -1, -1, 0}}));
    EXPECT_EQ(boardSprite(kTagJet + 0), nullptr);
    ASSERT_NE(boardSprite(kTagJetEnd + 0), nullptr);
    EXPECT_TRUE(boardSprite(kTagJetEnd + 0)->isVisible());
    runTo(start, 680);
    EXPECT_EQ(boardSprite(kTagJet + 1), nullptr) << "side 1 waits for side 0's end";
    runTo(start, 720);
    ASSERT_NE(boardSprite(kTagJet + 1), nullptr);
    EXPECT_EQ(jetScene(kTagJet + 1), "work_L2_01_start");
    ASSERT_NE(boardSprite(kTagJetEnd + 1), nullptr);
    EXPECT_FALSE(boardSprite(kTagJetEnd + 1)->isVisible());
    runTo(start, 1430);
    EXPECT_EQ(acknowledgements(), 1);
    runTo(start, 1470);
    EXPECT_EQ(acknowledgements(), 2);
    EXPECT_EQ(sent(netid::CS_WATERCANNON_EFFECT_DONE), ints({kMine}));
}

TEST_F(WaterCannonMapTest, AllSidesWithoutAJetOnlyRemoveAndARefreshKeepsTheShownJets) {
    receive(netid::SC_WATERCANNON_GAME_INFO, cannons({{4, 5, 7, 0}, {12, 13, 15, 0}, {20, -1, -1, 0}, {28, -1, -1, 0}}));
    runTo(nowMs, 800);
    const int before = acknowledgements();
    // A refresh while both jets show installs nothing.
    CCZqSpriteACT* shown = boardSprite(kTagJet + 1);
    receive(netid::SC_INVISIBLE_PROCESS_END, {});
    runTo(nowMs, 800);
    EXPECT_EQ(boardSprite(kTagJet + 1), shown);
    EXPECT_EQ(acknowledgements(), before);
    // Every side without a jet: both jets end and nothing is installed.
    receive(netid::SC_CANNON_ATTACK_RANGE_DONE, cannons({{4, -1, -1, 0}, {12, -1, -1, 0}, {20, -1, -1, 0}, {28, -1, -1, 0}}));
    runTo(nowMs, 2000);
    for (int side = 0; side < 4; ++side) {
        EXPECT_EQ(boardSprite(kTagJet + side), nullptr) << side;
        EXPECT_EQ(boardSprite(kTagJetEnd + side), nullptr) << side;
    }
    EXPECT_EQ(acknowledgements(), before);
    // Records naming squares off the board or not a cannon square are skipped.
    receive(netid::SC_CANNON_ATTACK_RANGE_DONE, cannons({{40, 5, 7, 0}, {-1, 13, 14, 0}, {20, -1, -1, 0}, {28, -1, -1, 0}}));
    runTo(nowMs, 800);
    EXPECT_EQ(boardSprite(kTagJet + 0), nullptr);
    EXPECT_EQ(boardSprite(kTagJet + 1), nullptr);
}

TEST_F(WaterCannonMapTest, AJetOfLengthZeroUsesItsOwnArtAndAShortBodyIsDropped) {
    receive(netid::SC_WATERCANNON_GAME_INFO, cannons({{4, 6, 6, 0}, {12, -1, -1, 0}, {20, -1, -1, 0}, {28, -1, -1, 0}}));
    ASSERT_NE(boardSprite(kTagJet + 0), nullptr);
    EXPECT_EQ(jetScene(kTagJet + 0), "work_L1_00_idle");
    // A record one word short changes nothing.
    std::vector<char> shortBody = cannons({{4, -1, -1, 0}, {12, -1, -1, 0}, {20, -1, -1, 0}, {28, -1, -1, 0}});
    shortBody.resize(shortBody.size() - 4);
    receive(netid::SC_CANNON_ATTACK_RANGE_DONE, shortBody);
    EXPECT_EQ(waterBoard->getCannonInfo(0).iEndPos, 6);
    EXPECT_NE(boardSprite(kTagJet + 0), nullptr);
}

TEST_F(WaterCannonMapTest, AJetWetsTheUnprotectedPiecesInItsReachAndDrawsThemAboveIt) {
    // Slot 1 stands on 3 (side 0, before the jet's start: only the end counts), slot 2 on 5
    // under protection, slot 3 on 9 (side 1, no jet there).
    waterPieces[1]->setCurBlockNum(3);
    waterPieces[2]->setCurBlockNum(5);
    waterPieces[3]->setCurBlockNum(9);
    blocks[5]->addProtectSlot(2);
    receive(netid::SC_CANNON_ATTACK_RANGE_DONE, cannons({{4, 5, 7, 0}, {12, -1, -1, 0}, {20, -1, -1, 0}, {28, -1, -1, 0}}));
    runTo(nowMs, 400);
    EXPECT_NE(waterPieces[1]->getChildByTag(CWaterCannonPlayer::kTagIcon), nullptr);
    EXPECT_NE(waterPieces[1]->getChildByTag(CWaterCannonPlayer::kTagCover), nullptr);
    EXPECT_EQ(waterPieces[1]->loses, 1);
    EXPECT_EQ(waterPieces[2]->getChildByTag(CWaterCannonPlayer::kTagCover), nullptr) << "protected";
    EXPECT_EQ(waterPieces[3]->getChildByTag(CWaterCannonPlayer::kTagCover), nullptr) << "beyond the jet's side";
    const int jetZ = boardSprite(kTagJet + 0)->getLocalZOrder();
    EXPECT_GT(waterPieces[1]->getLocalZOrder(), jetZ);
    EXPECT_EQ(waterPieces[3]->getPlayerZorder(), blocks[9]->getPlayerZorder());
    // The icon stays while the piece still stands in a jet, and goes with the jet.
    waterPieces[1]->PLAYER_WATERLINE_IMOTICON_OFF(0, nullptr);
    EXPECT_NE(waterPieces[1]->getChildByTag(CWaterCannonPlayer::kTagIcon), nullptr);
    receive(netid::SC_CANNON_ATTACK_RANGE_DONE, cannons({{4, -1, -1, 0}, {12, -1, -1, 0}, {20, -1, -1, 0}, {28, -1, -1, 0}}));
    EXPECT_EQ(waterPieces[1]->getChildByTag(CWaterCannonPlayer::kTagIcon), nullptr);
    EXPECT_EQ(waterPieces[1]->getChildByTag(CWaterCannonPlayer::kTagCover), nullptr);
}

TEST_F(WaterCannonMapTest, APieceOnFifteenDrawsAboveSideTwosJetWhileSideOneHasNone) {
    waterPieces[1]->setCurBlockNum(15);
    receive(netid::SC_WATERCANNON_GAME_INFO, cannons({{4, -1, -1, 0}, {12, -1, -1, 0}, {20, 21, 23, 0}, {28, -1, -1, 0}}));
    ASSERT_NE(boardSprite(kTagJet + 2), nullptr);
    EXPECT_GT(waterPieces[1]->getPlayerZorder(), boardSprite(kTagJet + 2)->getLocalZOrder());
    EXPECT_GE(blocks[15]->getWaterPlayerZorder(), blocks[15]->getPlayerZorder());
}

TEST_F(WaterCannonMapTest, InstallUpMarksTheSidesLaterSquaresAndItsCornerAndTheArrowGoesWithTheChoice) {
    struct Case {
        int cannon;
        std::vector<int> targets;
    } cases[] = {{4, {5, 6, 7, 8}}, {12, {13, 14, 15, 16}}, {20, {21, 22, 23, 24}}, {28, {0, 29, 30, 31}}};
    for (const Case& c : cases) {
        EXPECT_TRUE(waterBoard->InstallUp(c.cannon));
        EXPECT_EQ(inState(kStateJetTarget), c.targets) << c.cannon;
        EXPECT_EQ(inState(kStateDimmed).size(), 32u - c.targets.size()) << c.cannon;
    }
    for (CWaterCannonBlock* block : blocks) block->changeState(kStateNormal);
    // The install offer on this device: squares in 39, the side's arrow, a tap sends the square.
    receive(netid::SC_CANNON_ATTACK_RANGE, ints({kMine, 0, 4}));
    EXPECT_EQ(inState(kStateJetTarget), (std::vector<int>{5, 6, 7, 8}));
    ASSERT_NE(boardSprite(kTagArrow + 0), nullptr);
    EXPECT_EQ(jetScene(kTagArrow + 0), "arrow_01");
    EXPECT_NE(boardChild(kTagInstall), nullptr);
    blocks[6]->clickBlock();
    EXPECT_EQ(sent(netid::CS_WATERCANNON_ATTACK_RANGE), ints({kMine, 6, 0}));
    EXPECT_EQ(inState(kStateNormal).size(), 32u);
    EXPECT_EQ(boardSprite(kTagArrow + 0), nullptr) << "leaving state 39 removes the arrow";
}

TEST_F(WaterCannonMapTest, BuildUpChecksAtLeastOneSquareEachWayAndSkipsTheSpecialSquares) {
    // This device's piece on 10: 11 ahead and 9 behind.
    waterPieces[0]->setCurBlockNum(10);
    own(11, kRival, false);  // an enemy's
    own(9, kRival, false);
    EXPECT_FALSE(waterBoard->BuildUp(0, 0, true));
    own(9, kMine, false);  // its own, without landmark
    EXPECT_TRUE(waterBoard->BuildUp(0, 0, true)) << "the square behind counts";
    EXPECT_TRUE(inState(kStateDimmed).empty()) << "probing changes no state";
    own(9, kMine, true);   // its own with landmark
    EXPECT_FALSE(waterBoard->BuildUp(0, 0, true));
    // Marking two each way: the free cannon centre on 12 may be built on, the island on 8
    // never.
    own(9, kMine, false);
    EXPECT_TRUE(waterBoard->BuildUp(2, 2, false));
    EXPECT_EQ(inState(kStateRemoteBuild), (std::vector<int>{9, 12}));
    EXPECT_EQ(blocks[8]->getState(), kStateDimmed);
    // The remote-build offer opens only when something is buildable; a tap answers it.
    receive(netid::SC_CANNON_FUNCTION_CHOICE, ints({kMine, 2, 3, 0, 1}));
    stageNode->removeChildWithZorderTag(kPopupZ, kTagFunctionChoice);
    receive(netid::SC_FROZEN_REMOTE_BUILD_CHOICE, ints({kMine}));
    ASSERT_NE(boardChild(kTagRemoteBuild), nullptr);
    EXPECT_EQ(inState(kStateRemoteBuild), (std::vector<int>{9, 12})) << "two ahead, one behind";
    blocks[9]->clickBlock();
    EXPECT_EQ(sent(netid::CS_REMOTE_BUILD_CHOICE), ints({kMine, 9, 0}));
    EXPECT_EQ(boardChild(kTagRemoteBuild), nullptr);
    EXPECT_EQ(inState(kStateNormal).size(), 32u);
}

TEST_F(WaterCannonMapTest, TheRemoteCannonChoiceMarksTheCentresAndATapSendsTheSquareAtOnce) {
    receive(netid::SC_REMOTE_CANNON_CHOICE, ints({kMine}));
    EXPECT_EQ(inState(kStateRemoteCannon), (std::vector<int>{4, 12, 20, 28}));
    EXPECT_TRUE(blocks[20]->GetIsShowPossibleSelectBlockMark());
    EXPECT_NE(boardChild(kTagRemoteCannon), nullptr);
    blocks[20]->clickBlock();
    EXPECT_EQ(sent(netid::CS_WATERCANNON_REMOTE_CANNON), ints({kMine, 20, 0}));
    EXPECT_EQ(inState(kStateNormal).size(), 32u);
}

TEST_F(WaterCannonMapTest, OffersForOtherPlayersShowTheirAlarms) {
    struct Case {
        int id;
        std::vector<int32_t> body;
        int alarm;
    } cases[] = {{netid::SC_CANNON_FUNCTION_CHOICE, {kRival, 2, 3, 0, 1}, kAlarmFunctionChoice},
                 {netid::SC_CANNON_ATTACK_RANGE, {kRival, 0, 4}, kAlarmCannon},
                 {netid::SC_REMOTE_CANNON_CHOICE, {kRival}, kAlarmCannon},
                 {netid::SC_FROZEN_REMOTE_BUILD_CHOICE, {kRival}, kAlarmRemoteBuild}};
    for (const Case& c : cases) {
        receive(c.id, ints(c.body));
        EXPECT_EQ(waterPieces[1]->lastAlarm(), c.alarm) << c.id;
    }
    EXPECT_EQ(sceneChild(kTagFunctionChoice), nullptr);
    EXPECT_EQ(boardChild(kTagInstall), nullptr);
    EXPECT_EQ(boardChild(kTagRemoteCannon), nullptr);
    EXPECT_EQ(boardChild(kTagRemoteBuild), nullptr);
}

TEST_F(WaterCannonMapTest, TheActiveCannonsPlayTheirReadyAnimationsAndTheBoardEffects) {
    // Nothing on a client that reconnected into the match.
    gGlobal->setReconnected(true);
    receive(netid::SC_WATERCANNON_ACTIVE_POSSIBLE, ints({0, 1}));
    EXPECT_EQ(boardSprite(kTagGearStart), nullptr);
    for (engine::Node* child : waterBoard->getChildren())
        if (auto* sprite = dynamic_cast<CCZqSpriteACT*>(child)) {
            EXPECT_NE(sceneOf(sprite).compare(0, 7, "ready_0"), 0);
        }
    gGlobal->setReconnected(false);
    receive(netid::SC_WATERCANNON_ACTIVE_POSSIBLE, ints({0, 1}));
    int ready = 0;
    for (engine::Node* child : waterBoard->getChildren())
        if (auto* sprite = dynamic_cast<CCZqSpriteACT*>(child))
            if (sceneOf(sprite).compare(0, 7, "ready_0") == 0) ++ready;
    EXPECT_EQ(ready, 4);
    ASSERT_NE(boardSprite(kTagGearStart), nullptr);
    ASSERT_NE(boardSprite(kTagFrameLeft + 1), nullptr);
    ASSERT_NE(boardSprite(kTagFrameRight + 1), nullptr);
    // The gear returns to idle when its start ends.
    runTo(nowMs, 700);
    EXPECT_EQ(boardSprite(kTagGearStart), nullptr);
    EXPECT_NE(boardSprite(kTagGearIdle), nullptr);
}

TEST_F(WaterCannonMapTest, ATourOfKindOneOrFiveWakesTheChoosersPiece) {
    struct Case {
        int32_t kind;
        int actives;
    } cases[] = {{1, 1}, {5, 1}, {2, 0}};
    for (const Case& c : cases) {
        waterPieces[1]->actives = 0;
        Bytes b;
        b.i32(kRival);
        for (int i = 0; i < 8; ++i) b.i32(0);  // the skill record and the travel type
        b.i32(0);
        b.i16(1);
        b.i32(c.kind);
        receive(netid::SC_SPACE_TRAVEL_CHOOSE, b);
        EXPECT_EQ(waterPieces[1]->actives, c.actives) << c.kind;
    }
}

}  // namespace
