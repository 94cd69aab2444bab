// The temple map process on the loopback peer: the full game state's raised flags, the square
// state changes that raise and lower a square with their acknowledgement, the remote build, the
// land-up-or-build-up offer and its popup, the square question and the rule change.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TempleFixture.h"
#include "screens/InGame/Maps/Temple/CTemplePopups.h"
#include "screens/InGame/Popup/CNoticePopUp.h"
#include "ui/CCZqMenuItemSprite.h"

namespace {

using namespace templetest;
using namespace temple;

class TempleMapTest : public Temple {};

TEST_F(TempleMapTest, GameStateSetsRaisedFlagsFromEachRecordAndNeverClearsOne) {
    receive(netid::SC_GAME_INFO, gameInfo({3, 30}));
    for (int i = 0; i < kSquares; ++i) EXPECT_EQ(blocks[i]->getLandUp(), i == 3 || i == 30) << i;
    EXPECT_TRUE(drawnRaised(blocks[3]));
    EXPECT_EQ(blocks[3]->getState(), kStateRising);
    // A later state without raised squares keeps them; a short body changes nothing.
    receive(netid::SC_GAME_INFO, gameInfo({}));
    receive(netid::SC_GAME_INFO, gameInfo({6}, kGameInfoBytes - 1));
    for (int i = 0; i < kSquares; ++i) EXPECT_EQ(blocks[i]->getLandUp(), i == 3 || i == 30) << i;
    // A re-raise after the full state asks nothing of the server.
    runFor(600);
    EXPECT_TRUE(nothingSent(netid::CS_LAND_UP_DOWN_EFFECT));
}

TEST_F(TempleMapTest, SquareStateRaisesOnceWithTheHandAndFallsWhenCleared) {
    squareState(kMine, 9, true);
    ASSERT_TRUE(blocks[9]->getLandUp());
    EXPECT_EQ(boardChildrenAt(cTempleBoard::kEffectZ), 2);  // the pointing hand and the gargoyle effect
    EXPECT_FALSE(drawnRaised(blocks[9]));                // the hand's "LandUp" raises it
    squareState(kMine, 9, true);  // a repeat changes nothing
    EXPECT_EQ(boardChildrenAt(cTempleBoard::kEffectZ), 2);
    runFor(250);
    EXPECT_TRUE(drawnRaised(blocks[9]));
    EXPECT_EQ(blocks[9]->getState(), kStateRising);
    const int64_t risen = whenSent(netid::CS_LAND_UP_DOWN_EFFECT, 600);  // 300 ms after the rise at ~200 ms
    EXPECT_GE(risen, 200);
    EXPECT_LT(risen, 300);
    const std::vector<char> ack = sent(netid::CS_LAND_UP_DOWN_EFFECT);
    EXPECT_EQ(readI32(ack, 0), kMine);
    EXPECT_EQ(ack.size(), 4u);
    runFor(600);
    EXPECT_EQ(count(netid::CS_LAND_UP_DOWN_EFFECT), 1);  // once per rise
    // Cleared on a raised square: the fall and its own acknowledgement 300 ms later.
    squareState(kMine, 9, false);
    EXPECT_FALSE(blocks[9]->getLandUp());
    EXPECT_EQ(blocks[9]->getState(), kStateFalling);
    const int64_t at = whenSent(netid::CS_LAND_UP_DOWN_EFFECT, 600);
    EXPECT_GE(at, 300);
    EXPECT_LT(at, 340);
    squareState(kMine, 9, false);  // lowered and already lowered
    runFor(500);
    EXPECT_EQ(count(netid::CS_LAND_UP_DOWN_EFFECT), 2);
}

TEST_F(TempleMapTest, TheSquareRisesAndFallsOverItsScenesLengths) {
    // The rise lasts the rise scene's "land_up" info (0.4 s), the fall the fall scene's
    // "land_down" info (0.3 s): timed from the square's first step off its place to its arrival.
    auto moveSeconds = [&](float from, float to) {
        int moving = -1;
        for (int i = 0; i < 120; ++i) {
            frame();
            const float y = blocks[9]->getPositionY();
            if (moving < 0 && y != from) moving = i;
            if (moving >= 0 && std::fabs(y - to) < 1e-3f) return static_cast<float>(i - moving + 1) / 60;
        }
        return -1.0f;
    };
    const float rest = blocks[9]->getPositionY();
    const float top = rest + static_cast<float>(blocks[9]->getLandUpHeight());
    squareState(kMine, 9, true);
    EXPECT_NEAR(moveSeconds(rest, top), 0.4f, 1.5f / 60);
    runFor(600);
    squareState(kMine, 9, false);
    EXPECT_NEAR(moveSeconds(top, rest), 0.3f, 1.5f / 60);
}

TEST_F(TempleMapTest, TheHandRaisesTheSquareItPointsAtBesideAnEarlierRaisedOne) {
    receive(netid::SC_GAME_INFO, gameInfo({3}));
    ASSERT_TRUE(drawnRaised(blocks[3]));
    squareState(kMine, 9, true);
    runFor(250);
    EXPECT_TRUE(drawnRaised(blocks[9]));
    EXPECT_EQ(blocks[9]->getState(), kStateRising);
}

TEST_F(TempleMapTest, OnlyTheClientControllingTheTurnAcknowledgesARise) {
    helper->setNowTurnPNum(1);  // an opponent's turn: this client controls nobody
    squareState(kRival, 9, true);
    runFor(800);
    EXPECT_TRUE(drawnRaised(blocks[9]));
    EXPECT_TRUE(nothingSent(netid::CS_LAND_UP_DOWN_EFFECT));
}

TEST_F(TempleMapTest, RemoteBuildPlaysOnlyOnThePendingSquare) {
    templePieces[0]->setCurBlockNum(5);  // the gargoyle of side 0 stands on square 4
    process->setRemoteBuildBlock(6);
    std::vector<char> other = ints({kMine, 7});
    other.resize(152, 0);
    receive(netid::SC_CHANGE_STRUCT, other);
    EXPECT_EQ(process->getRemoteBuildBlock(), 6);
    EXPECT_EQ(boardChildrenAt(cTempleBlock::kRemoteBuildZ), 0);
    std::vector<char> pending = ints({kMine, 6});
    pending.resize(152, 0);
    receive(netid::SC_CHANGE_STRUCT, pending);
    EXPECT_EQ(process->getRemoteBuildBlock(), -1);
    EXPECT_EQ(boardChildrenAt(cTempleBlock::kRemoteBuildZ), 1);
    EXPECT_EQ(boardChildrenAt(cTempleBoard::kEffectZ), 1);
}

TEST_F(TempleMapTest, SquareQuestionFollowsTheChoiceThisClientMade) {
    receive(netid::SC_LAND_UP_OR_BUILD_UP_CHOICE, ints({kRival, 0, 2, 3, 0, 1}));  // another player's offer
    EXPECT_EQ(stageNode->getChildWithZorderTag(kLayerTurnPopup, kTagChoicePopup), nullptr);
    // Without a choice nothing happens.
    receive(netid::SC_RGN_POS_CHOICE, ints({kMine}));
    for (cTempleBlock* block : blocks) EXPECT_NE(block->getState(), kStateLandUpChoice);
    EXPECT_EQ(templeBoard->getChildWithZorderTag(kLayerTurnPopup, kNoticeLandUp), nullptr);
    // Land up: the piece's square and two each side, and notice 73.
    process->setChoiceType(ETCT_LAND_UP);
    receive(netid::SC_RGN_POS_CHOICE, ints({kMine}));
    for (int i = 0; i < kSquares; ++i)
        EXPECT_EQ(blocks[i]->getState() == kStateLandUpChoice, i == 31 || (i >= 0 && i <= 3)) << i;
    EXPECT_NE(templeBoard->getChildWithZorderTag(kLayerTurnPopup, kNoticeLandUp), nullptr);
    // The question used the choice up: a second one marks nothing.
    for (cTempleBlock* block : blocks) block->changeState(kStateNormal);
    receive(netid::SC_RGN_POS_CHOICE, ints({kMine}));
    for (cTempleBlock* block : blocks) EXPECT_EQ(block->getState(), kStateNormal);
    // Build up with nothing buildable (every square owned by an opponent): the notice, then
    // 6092 {svr, 0, 0} 1500 ms later.
    for (cTempleBlock* block : blocks) {
        stSTRUCT_INFO info = block->getStructInfo();
        info.bOwnerFlag = 1;
        info.OwnerServPNum = kRival;
        block->setStructInfo(info);
    }
    process->setChoiceType(ETCT_BUILD_UP);
    receive(netid::SC_RGN_POS_CHOICE, ints({kMine}));
    EXPECT_NE(dynamic_cast<CNoticePopUp*>(stageNode->getChildByFrontBitTag(kLayerTurnPopup)), nullptr);
    EXPECT_EQ(templeBoard->getChildWithZorderTag(kLayerTurnPopup, kNoticeBuildUp), nullptr);
    const int64_t at = whenSent(netid::CS_RGN_POS_CHOICE, 1700);
    EXPECT_GE(at, 1500);
    EXPECT_LT(at, 1540);
    const std::vector<char> body = sent(netid::CS_RGN_POS_CHOICE);
    EXPECT_EQ(body, ints({kMine, 0, 0}));
}

TEST_F(TempleMapTest, OfferPopupSendsTheChoiceAndRemembersIt) {
    templeBoard->setLandUpPossible(true);
    receive(netid::SC_LAND_UP_OR_BUILD_UP_CHOICE, ints({kMine, 0, 2, 3, 0, 1}));
    auto* popup = dynamic_cast<CTempleLandUpORBuildUpChoosePopUp*>(
        stageNode->getChildWithZorderTag(kLayerTurnPopup, kTagChoicePopup));
    ASSERT_NE(popup, nullptr);
    for (cTempleBlock* block : blocks) EXPECT_EQ(block->getState(), kStateNormal);  // the test of buildable squares
    CCZqMenuItemSprite* build = popup->getControlAsCCZqMenuItemSprite("<btn>btn2");
    ASSERT_NE(build, nullptr);
    EXPECT_TRUE(build->isEnabled());
    build->activate();
    EXPECT_EQ(sent(netid::CS_LAND_UP_OR_BUILD_UP_CHOICE), ints({kMine, ETCT_BUILD_UP}));
    // The close button sends choice 0 and keeps the remembered choice.
    receive(netid::SC_LAND_UP_OR_BUILD_UP_CHOICE, ints({kMine, 1, 2, 3, 0, 1}));
    popup = dynamic_cast<CTempleLandUpORBuildUpChoosePopUp*>(stageNode->getChildWithZorderTag(kLayerTurnPopup, kTagChoicePopup));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getControlAsCCZqMenuItemSprite("<btn>closeBtn"), nullptr);
    popup->getControlAsCCZqMenuItemSprite("<btn>closeBtn")->activate();
    EXPECT_EQ(sent(netid::CS_LAND_UP_OR_BUILD_UP_CHOICE), ints({kMine, ETCT_CANCLE}));
    // The square question then offers the buildable squares within the build range 3.
    receive(netid::SC_RGN_POS_CHOICE, ints({kMine}));
    std::vector<int> offered;
    for (int i = 0; i < kSquares; ++i)
        if (blocks[i]->getState() == kStateBuildUpChoice) offered.push_back(i);
    EXPECT_EQ(offered, (std::vector<int>{2, 3, 30, 31}));
    EXPECT_NE(templeBoard->getChildWithZorderTag(kLayerTurnPopup, kNoticeBuildUp), nullptr);
}

TEST_F(TempleMapTest, OfferWithNothingToChooseSendsCancelWithoutAPopup) {
    for (cTempleBlock* block : blocks) {
        stSTRUCT_INFO info = block->getStructInfo();
        info.bOwnerFlag = 1;
        info.OwnerServPNum = kRival;
        block->setStructInfo(info);
    }
    receive(netid::SC_LAND_UP_OR_BUILD_UP_CHOICE, ints({kMine, 0, 2, 3, 0, 1}));
    EXPECT_EQ(stageNode->getChildWithZorderTag(kLayerTurnPopup, kTagChoicePopup), nullptr);
    EXPECT_NE(dynamic_cast<CNoticePopUp*>(stageNode->getChildByFrontBitTag(kLayerTurnPopup)), nullptr);
    EXPECT_EQ(sent(netid::CS_LAND_UP_OR_BUILD_UP_CHOICE), ints({kMine, ETCT_CANCLE}));
}

TEST_F(TempleMapTest, ShortTempleBodiesChangeNothing) {
    std::vector<char> offer = ints({kMine, 0, 2, 3, 0});
    receive(netid::SC_LAND_UP_OR_BUILD_UP_CHOICE, offer);  // 20 of 24 bytes
    process->setChoiceType(ETCT_LAND_UP);
    receive(netid::SC_RGN_POS_CHOICE, ints({kMine}));
    std::vector<int> marked;
    for (int i = 0; i < kSquares; ++i)
        if (blocks[i]->getState() == kStateLandUpChoice) marked.push_back(i);
    // The offer's range 2 was not taken: the marks are those of the starting range (the piece's
    // square 1 and its neighbours), not the five squares of range 2.
    EXPECT_EQ(marked, (std::vector<int>{0, 1, 2}));
    for (cTempleBlock* block : blocks) block->changeState(kStateNormal);
    std::vector<char> state = ints({kMine, 9});
    state.resize(119, 1);
    receive(netid::SC_UPDATE_STRUCT_INFO, state);
    EXPECT_FALSE(blocks[9]->getLandUp());
    receive(netid::SC_GAME_INFO_TEMPLE_MAP, ints({1}));  // 4 of 8 bytes
    EXPECT_FALSE(templeBoard->getLandUpPossible());
    receive(netid::SC_GAME_INFO_TEMPLE_MAP, ints({1, 0}));
    EXPECT_TRUE(templeBoard->getLandUpPossible());
}

TEST_F(TempleMapTest, RuleChangeRaisesTheGargoylesShakesAndShowsTheMessage) {
    receive(netid::SC_CHANGE_RULE, ints({kMine, ETCRT_LAND_UP_POSSIBLE}));
    EXPECT_FALSE(templeBoard->getLandUpPossible());
    runFor(650);  // the message at half of 700 + 500 ms
    EXPECT_NE(stageNode->getChildWithZorderTag(kLayerTurnPopup, 0), nullptr);
    EXPECT_FALSE(templeBoard->getLandUpPossible());
    runFor(100);  // the statues at 700 ms
    EXPECT_TRUE(templeBoard->getLandUpPossible());
    for (int i = 0; i < kSquares; ++i) {
        engine::Node* statue = blocks[i]->getChildByTag(blocks[i]->getBaseZorder() + 9);
        EXPECT_EQ(statue != nullptr, i % 8 == 4) << i;
    }
    // A square refreshed later keeps a still statue of its own.
    blocks[12]->removeChildByTag(blocks[12]->getBaseZorder() + 9, true);
    blocks[12]->refresh();
    EXPECT_NE(blocks[12]->getChildByTag(blocks[12]->getBaseZorder() + 9), nullptr);
    // The rule change and its effect are processed while the scene replays invisibly.
    process->initMustVisibleMsg();
    EXPECT_TRUE(CMessenger::sharedClass()->isMustProcessMsg(TEL_RECV_LAND_UP_POSSIBLE));
    EXPECT_TRUE(CMessenger::sharedClass()->isMustProcessMsg(TEL_BOARD_POSSIBLE_EFFECT));
}

TEST_F(TempleMapTest, KeptHermesShoesShowTheIconAndAskAfterASecond) {
    receive(netid::SC_KEEP_CHANCE_CARD, ints({kRival, 31}));
    EXPECT_EQ(templePieces[1]->getChildByTag(CTemplePlayer::kTagHermesIcon), nullptr);
    receive(netid::SC_KEEP_CHANCE_CARD, ints({kRival, GKType_Hermes}));
    EXPECT_NE(templePieces[1]->getChildByTag(CTemplePlayer::kTagHermesIcon), nullptr);
    // 4625 asks only in the land-up state, and the popup opens 1000 ms later.
    auto question = [](int server, uint8_t state) {
        std::vector<char> body = ints({kRival, server, GKType_Hermes, 0, 6});
        body.push_back(static_cast<char>(state));
        body.resize(29, 0);
        return body;
    };
    receive(netid::SC_DEFENCE_ASK, question(kMine, 1));
    runFor(1100);
    EXPECT_EQ(stageNode->getChildWithZorderTag(kLayerTurnPopup, kTagHermesPopup), nullptr);
    receive(netid::SC_DEFENCE_ASK, question(kMine, GKUSE_STATE_LANDUP));
    runFor(950);
    EXPECT_EQ(stageNode->getChildWithZorderTag(kLayerTurnPopup, kTagHermesPopup), nullptr);
    runFor(100);
    auto* popup = dynamic_cast<CTempleHermesUsePopUp*>(stageNode->getChildWithZorderTag(kLayerTurnPopup, kTagHermesPopup));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getControlAsCCZqMenuItemSprite("<btn>btnOk"), nullptr);
    popup->getControlAsCCZqMenuItemSprite("<btn>btnOk")->activate();
    // The use answer names the asked player and the card.
    const std::vector<char> use = sent(netid::CS_KEEP_CHANCE_CARD_USE);
    ASSERT_EQ(use.size(), 13u);
    EXPECT_EQ(readI32(use, 4), GKType_Hermes);
    EXPECT_EQ(use[8], 1);  // the use flag: true
    EXPECT_EQ(readI32(use, 9), kMine);
    // The aimed move position of a piece that a raised square stopped.
    receive(netid::SC_ORIGINAL_MOVE_POS, ints({kRival, 14}));
    EXPECT_EQ(standingWalkArrival(1), 14);
    EXPECT_EQ(standingWalkArrival(2), templePieces[2]->getCurBlockNum());
}

TEST_F(TempleMapTest, OnlyTheNoticeCancelSendsAnAnswer) {
    templeBoard->BOARD_TEMPLE_NOTICE_POPUP(0, nullptr, kNoticeLandUp);
    auto* notice = dynamic_cast<CTempleNoticeChoosePopUp*>(templeBoard->getChildWithZorderTag(kLayerTurnPopup, kNoticeLandUp));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getNoticeKind(), kNoticeLandUp);
    EXPECT_NE(templeBoard->getChildByTag(kTagCenterBack), nullptr);
    blocks[3]->changeState(kStateLandUpChoice);
    notice->getControlAsCCZqMenuItemSprite("<btn>closeBtn")->activate();
    EXPECT_TRUE(nothingSent(netid::CS_RGN_POS_CHOICE));
    notice->getControlAsCCZqMenuItemSprite("<btn>cancel")->activate();
    EXPECT_EQ(sent(netid::CS_RGN_POS_CHOICE), ints({kMine, 0, ETCT_CANCLE}));
    EXPECT_EQ(blocks[3]->getState(), kStateNormal);
}

TEST_F(TempleMapTest, BonusRoundIsMadeOnTheSceneButNotWhileReplayingInvisibly) {
    std::vector<char> start = ints({kMine});
    start.resize(40, 0);
    receive(netid::SC_BETTING_MACAU, start);
    EXPECT_NE(stageNode->getChildByFrontBitTag(kLayerBonus), nullptr);
    stageNode->removeChildByFrontBitTag(kLayerBonus);
    stageNode->invisible = true;
    receive(netid::SC_BETTING_MACAU, start);
    EXPECT_EQ(stageNode->getChildByFrontBitTag(kLayerBonus), nullptr);
}

}  // namespace
