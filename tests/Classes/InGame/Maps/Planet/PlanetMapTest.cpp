// The planet map process on the loopback peer: dice destinations over the enabled squares, the
// two list readers (a short list changes nothing), the special choice and its answers, the
// orbit and remote-build offers and their answers from a tap or a cancel, the re-tints after
// the messages that rebuild a square's pictures, and the turn state's gear opening.
#include <gtest/gtest.h>

#include "screens/InGame/Maps/Planet/CPlanetPopups.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalRecords.h"
#include "screens/InGame/Popup/cInGameNoticePopup.h"
#include "PlanetFixture.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "ui/CCZqMenuItemSprite.h"

namespace {

using namespace planettest;
using namespace planet;

class PlanetMapTest : public Planet {
protected:
    static constexpr int kStateSellable = 19;
    // A button of a choice popup, as its layer reports it.
    template <class P>
    static void press(P* popup, const char* name) {
        popup->onCommand(nullptr, static_cast<void*>(const_cast<char*>(name)));
    }
    void toSub(int square, bool sub = true) { blocks[square]->setOnSubOrbit(sub); }
    // The centre of a square's touch quad, a board point: its tap area moved to where it stands.
    engine::Vec2 quadCentre(int square) const {
        const float* xs = blocks[square]->getCollisionX();
        const float* ys = blocks[square]->getCollisionY();
        engine::Vec2 sum;
        for (int i = 0; i < CObjectBlock::kCorners; ++i) sum += engine::Vec2(xs[i], ys[i]);
        return sum / static_cast<float>(CObjectBlock::kCorners) + blocks[square]->getAnchor(0);
    }
    // The square's tap area from the squares' area art; its touch quad follows.
    void takeArea(int square, const char* area) {
        ASSERT_TRUE(blocks[square]->activityFromMultiScene(::testsupport::fixturePath("/nodes/block_area.zqspr"), area));
        blocks[square]->initBlockObjPosition();
    }
    // A finger put down and lifted at a board point, in window pixels through the event dispatcher.
    void tapBoard(const engine::Vec2& point) {
        engine::Director* director = engine::Director::getInstance();
        const engine::Vec2 window = director->convertToUI(planetBoard->convertToWorldSpace(point));
        const int id = 7;
        const float x = window.x, y = window.y;
        director->getEventDispatcher()->handleTouchesBegin(1, &id, &x, &y);
        director->getEventDispatcher()->handleTouchesEnd(1, &id, &x, &y);
    }
};

TEST_F(PlanetMapTest, ADiceThrowCountsOnlyTheSquaresOnTheMainOrbit) {
    toSub(31);
    toSub(0);
    EXPECT_EQ(process->CalcThrowDiceDestBlock(30, 3, false), 3);
    EXPECT_EQ(process->CalcThrowDiceDestBlock(3, 3, true), 30) << "backwards over 0 and 31";
    EXPECT_EQ(process->CalcThrowDiceDestBlock(30, 0, false), 30) << "an empty walk stays on the start";
    g_pObjBoard = nullptr;
    EXPECT_EQ(process->CalcThrowDiceDestBlock(30, 3, false), 0) << "without a planet board";
    g_pObjBoard = planetBoard;
}

TEST_F(PlanetMapTest, AnOrbitListShorterThanItsCountOrEmptyChangesNothing) {
    receive(netid::SC_CHANGE_RGN_DISABLE_LIST, orbitList(kMine, 2, {{5, 1}}));
    receive(netid::SC_CHANGE_RGN_DISABLE_LIST, orbitList(kMine, 0, {}));
    EXPECT_FALSE(blocks[5]->isOnSubOrbit());
    EXPECT_FALSE(CMessenger::sharedClass()->isExistMessage(PLANET_BLOCK_TEL_CHANGE_ORBIT_PROCESS));
    EXPECT_EQ(planetBoard->GetBoardEffectState(), 0) << "no launch";
    receive(netid::SC_CHANGE_RGN_DISABLE_LIST, orbitList(kMine, 1, {{5, 1}}));
    EXPECT_TRUE(blocks[5]->isOnSubOrbit());
    EXPECT_EQ(planetBoard->GetBoardEffectState(), kGearLaunch);
}

TEST_F(PlanetMapTest, ADisabledListOpensTheShortNoticeEvenWhenEmpty) {
    Bytes empty;
    empty.i32(kMine).i32(35).i32(0).i16(0);
    receive(netid::SC_GAME_NOTI_DISABLE_LIST, empty);
    auto* notice = dynamic_cast<cInGameNoticePopup*>(sceneChild(kTagDisableNotice));
    ASSERT_NE(notice, nullptr);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(planetBoard->getChildByTag(kTagDisableMark + i), nullptr) << i;
    // The short notice closes itself after 1.4 s (its close plays within half a second).
    const int64_t shownAt = nowMs;
    runTo(shownAt, 1300);
    EXPECT_EQ(sceneChild(kTagDisableNotice), notice);
    runTo(shownAt, 2000);
    EXPECT_EQ(sceneChild(kTagDisableNotice), nullptr);
    Bytes two;
    two.i32(kMine).i32(35).i32(0).i16(2).i32(6).i32(9);
    receive(netid::SC_GAME_NOTI_DISABLE_LIST, two);
    EXPECT_NE(planetBoard->getChildByTag(kTagDisableMark + 6), nullptr);
    EXPECT_NE(planetBoard->getChildByTag(kTagDisableMark + 9), nullptr);
    Bytes shortList;
    shortList.i32(kMine).i32(35).i32(0).i16(2).i32(7);
    receive(netid::SC_GAME_NOTI_DISABLE_LIST, shortList);
    EXPECT_EQ(planetBoard->getChildByTag(kTagDisableMark + 7), nullptr);
    // A game notice of another kind changes nothing; kind 35 marks its square.
    receive(netid::SC_GAME_NOTIFY, ints({kMine, 34, 11}));
    EXPECT_EQ(planetBoard->getChildByTag(kTagDisableMark + 11), nullptr);
    receive(netid::SC_GAME_NOTIFY, ints({kMine, GAME_NOTIFY_KIND_TARGET_RGN_DISABLE, 11}));
    EXPECT_NE(planetBoard->getChildByTag(kTagDisableMark + 11), nullptr);
}

TEST_F(PlanetMapTest, TheSpecialChoiceOffersWhatItsRangesAllowAndAnswersWith21017) {
    planetPieces[0]->setCurBlockNum(4);
    struct Case {
        int buildRange;
        int orbitRange;
        bool btn1;
        bool btn2;
    } cases[] = {{0, 3, false, true}, {2, 0, true, false}};
    for (const Case& c : cases) {
        receive(winterid::SC_SPECIAL_CHOICE, ints({kMine, c.buildRange, c.orbitRange, 1, 0}));
        auto* popup = dynamic_cast<CPlanetFunctionChoicePopup*>(sceneChild(kTagFunctionChoice));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getControlAsCCZqMenuItemSprite("<btn>btn1")->isEnabled(), c.btn1) << c.buildRange;
        EXPECT_EQ(popup->getControlAsCCZqMenuItemSprite("<btn>btn2")->isEnabled(), c.btn2) << c.orbitRange;
    }
    auto* popup = dynamic_cast<CPlanetFunctionChoicePopup*>(sceneChild(kTagFunctionChoice));
    press(popup, "<btn>closeBtn");
    EXPECT_EQ(sent(netid::CS_SPECIAL_CHOICE_DONE), ints({kMine, 0, -1}));
    receive(winterid::SC_SPECIAL_CHOICE, ints({kMine, 2, 3, 1, 1}));
    popup = dynamic_cast<CPlanetFunctionChoicePopup*>(sceneChild(kTagFunctionChoice));
    ASSERT_NE(popup, nullptr);
    press(popup, "<btn>btn2");
    EXPECT_EQ(sent(netid::CS_SPECIAL_CHOICE_DONE), ints({kMine, 2, -1}));
    // Another player's choice shows bubble 87 over that player's piece.
    planetPieces[1]->setCurBlockNum(12);
    receive(winterid::SC_SPECIAL_CHOICE, ints({kRival, 2, 3, 1, 0}));
    EXPECT_EQ(planetPieces[1]->lastAlarm(), kAlarmFunctionChoice);
}

TEST_F(PlanetMapTest, TheOrbitOfferRaisesFreeSquaresAndATapOrACancelAnswersWith21018) {
    planetPieces[0]->setCurBlockNum(10);
    planetPieces[1]->setCurBlockNum(9);
    receive(winterid::SC_SPECIAL_CHOICE, ints({kMine, 0, 2, 1, 0}));
    receive(netid::SC_PLANET_CHANGE_ORBIT_CHOICE, ints({kMine, 0, 0}));
    ASSERT_NE(boardChild(kTagOrbitChoice), nullptr);
    // Squares 8..12: the pieces' squares and the special square stay dimmed.
    EXPECT_EQ(inState(kStateOrbitChoice), (std::vector<int>{8, 11}));
    blocks[11]->clickBlock();
    EXPECT_EQ(sent(netid::CS_PLANET_CHANGE_ORBIT_CHOICE), ints({kMine, 0, 11}));
    EXPECT_EQ(inState(kStateNormal).size(), 32u);
    EXPECT_EQ(boardChild(kTagOrbitChoice), nullptr);
    receive(netid::SC_PLANET_CHANGE_ORBIT_CHOICE, ints({kMine, 0, 0}));
    auto* popup = dynamic_cast<CPlanetChangeOrbitChoicePopup*>(boardChild(kTagOrbitChoice));
    ASSERT_NE(popup, nullptr);
    press(popup, "<btn>cancel");
    EXPECT_EQ(sent(netid::CS_PLANET_CHANGE_ORBIT_CHOICE), ints({kMine, 1, -1}));
    EXPECT_EQ(inState(kStateNormal).size(), 32u);
    // Another player's offer shows bubble 88.
    receive(netid::SC_PLANET_CHANGE_ORBIT_CHOICE, ints({kRival, 0, 0}));
    EXPECT_EQ(planetPieces[1]->lastAlarm(), kAlarmOrbitChoice);
}

TEST_F(PlanetMapTest, ATapOnABoardPointTakesTheSquareWhoseTouchQuadHoldsItOnce) {
    planetPieces[0]->setCurBlockNum(10);
    receive(winterid::SC_SPECIAL_CHOICE, ints({kMine, 2, 0, 1, 0}));
    receive(netid::SC_FROZEN_REMOTE_BUILD_CHOICE, ints({kMine}));
    ASSERT_EQ(inState(kStateRemoteBuild), (std::vector<int>{9, 10, 11}));
    for (int square : {10, 11}) takeArea(square, "rhombus");
    // The centre of square 11's quad lies outside its own tap area: only the board takes the tap.
    ASSERT_TRUE(blocks[11]->CheckTouchBoarcBaseColl(quadCentre(11)));
    ASSERT_FALSE(blocks[10]->CheckTouchBoarcBaseColl(quadCentre(11)));
    tapBoard(quadCentre(11));
    EXPECT_EQ(sent(netid::CS_REMOTE_BUILD_CHOICE), ints({kMine, 11, 0}));
    ASSERT_TRUE(flushed());
    EXPECT_EQ(peerCount(netid::CS_REMOTE_BUILD_CHOICE), 1);  // one tap, one answer
    EXPECT_EQ(inState(kStateNormal).size(), 32u);
    EXPECT_EQ(boardChild(kTagRemoteBuild), nullptr);
}

TEST_F(PlanetMapTest, ATapThatTheSquareTakesItselfIsNotTakenAgainByTheBoard) {
    // A tap area 400 high: the centre of the quad lies in the square's own tap area too. Each
    // tap on a square offered for sale turns its mark once.
    takeArea(11, "tall");
    blocks[11]->changeState(kStateSellable);
    for (bool marked : {true, false}) {
        tapBoard(quadCentre(11));
        EXPECT_EQ(blocks[11]->isSelectedForSale(), marked);
    }
}

TEST_F(PlanetMapTest, TheRemoteBuildOfferMarksBuildableSquaresAndAnswersWith6111) {
    planetPieces[0]->setCurBlockNum(10);
    own(9, kRival, false);   // an enemy's square
    own(11, kMine, true);    // a landmark
    receive(winterid::SC_SPECIAL_CHOICE, ints({kMine, 2, 0, 1, 0}));
    receive(netid::SC_FROZEN_REMOTE_BUILD_CHOICE, ints({kMine}));
    ASSERT_NE(boardChild(kTagRemoteBuild), nullptr);
    // Squares 8..12: the island (8), the special square (12), the enemy's and the landmark stay out.
    EXPECT_EQ(inState(kStateRemoteBuild), (std::vector<int>{10}));
    blocks[10]->clickBlock();
    EXPECT_EQ(sent(netid::CS_REMOTE_BUILD_CHOICE), ints({kMine, 10, 0}));
    EXPECT_EQ(boardChild(kTagRemoteBuild), nullptr);
    receive(netid::SC_FROZEN_REMOTE_BUILD_CHOICE, ints({kMine}));
    auto* popup = dynamic_cast<CPlanetRemoteBuildChoicePopup*>(boardChild(kTagRemoteBuild));
    ASSERT_NE(popup, nullptr);
    press(popup, "<btn>cancel");
    EXPECT_EQ(sent(netid::CS_REMOTE_BUILD_CHOICE), ints({kMine, -1, 1}));
    EXPECT_EQ(inState(kStateNormal).size(), 32u);
    receive(netid::SC_FROZEN_REMOTE_BUILD_CHOICE, ints({kRival}));
    EXPECT_EQ(planetPieces[1]->lastAlarm(), kAlarmRemoteBuild);
}

TEST_F(PlanetMapTest, MessagesThatRebuildASquareRetintItLater) {
    auto delay = [] { return CMessenger::sharedClass()->GetMessageDelay(PLANET_BLOCK_TEL_UPDATE_TINT_BY_ORBIT); };
    Bytes structure;
    structure.i32(kMine).i32(5).zeros(10).i32(1).zeros(120 - 22);
    receive(netid::SC_UPDATE_STRUCT_INFO, structure);
    EXPECT_EQ(delay(), 2000) << "a square of type 0";
    CMessenger::sharedClass()->clear();
    Bytes golden;
    golden.zeros(8).i32(-1).i32(0).i32(7).i32(0).i32(-1).i32(0).i32(-1).i32(0);
    receive(netid::SC_LUCKY_ITEM_CHANCE_CARD, golden);
    EXPECT_EQ(delay(), 500);
    CMessenger::sharedClass()->clear();
    Bytes olympic;
    olympic.i32(0).i32(-1).zeros(108);
    receive(netid::SC_OLYMPIC_MOVED, olympic);
    EXPECT_FALSE(CMessenger::sharedClass()->isExistMessage(PLANET_BLOCK_TEL_UPDATE_TINT_BY_ORBIT));
}

TEST_F(PlanetMapTest, TurnStateFourOpensTheGearThreeSecondsLater) {
    receive(netid::SC_TURN_STATE, Bytes().i32(kMine).i32(TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT).i32(0).u8(0).i32(0));
    ASSERT_TRUE(CMessenger::sharedClass()->isExistMessage(CPlanetBoard::TEL_PLANET_OPENING_START));
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(CPlanetBoard::TEL_PLANET_OPENING_START), 3000);
    runFor(2950);
    EXPECT_NE(planetBoard->GetBoardEffectState(), kGearOpening);
    runFor(100);
    EXPECT_EQ(planetBoard->GetBoardEffectState(), kGearOpening);
    EXPECT_EQ(sceneOf(boardSprite(kTagGearFront)), "boardgear_opening");
    // The swing's script delay of 1.9 s starts it after 1000 ms, the special squares' 2.4 s after 2000.
    // (The messenger reports the time left; the opening started up to a frame ago.)
    const int move = CMessenger::sharedClass()->GetMessageDelay(CPlanetBoard::TEL_PLANET_OPENING_BLOCK_MOVE);
    const int effect = CMessenger::sharedClass()->GetMessageDelay(CPlanetBoard::TEL_PLANET_OPENING_BLOCK_EFFECT);
    EXPECT_GT(move, 900);
    EXPECT_LE(move, 1000);
    EXPECT_GT(effect, 1900);
    EXPECT_LE(effect, 2000);
}

}  // namespace
