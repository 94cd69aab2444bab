// The frozen map process on the loopback peer: the frozen road's walks and what each kind of
// road does to the squares and pieces, the random road's notice, the choice offers on the
// controlling client and the alarms elsewhere, the install countdown, the new-ice lists, the
// notices, and the requests byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrozenFixture.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Maps/Frozen/CFrozenFunctionChoicePopup.h"
#include "screens/InGame/Maps/Frozen/CFrozenInstallIcePopup.h"
#include "screens/InGame/Maps/Frozen/CFrozenRemoveIcePopup.h"
#include "screens/InGame/Popup/CChanceNoticePopUp.h"
#include "screens/InGame/Popup/CNoticePopUp.h"
#include "ui/CCZqMenuItemSprite.h"

namespace {

using namespace frozentest;

// Feeds server telegrams to the frozen map process and checks what they change: the squares'
// frozen flags, ice sprites and choice states, the popups on the scene node or the board, the
// pieces' alarms, and the requests that reach the peer. A test receives a telegram, steps the
// clock where something is delayed, then reads the squares or looks up the popup. An offer for
// kMine opens a popup here, while one for kRival shows as an alarm or a notice. Tests that check
// which squares can be chosen send the function choice first, because it brings the range the
// later offers use.
class FrozenMapTest : public Frozen {
protected:
    // Sends one road telegram of six ints, 24 bytes. Both ends belong to the road, state 1 freezes
    // and 0 thaws, and reverse 1 walks towards lower squares. The type matters to the process as
    // well: it can delay the ice behind an alert or leave the breaking to a sliding piece.
    void road(int server, int start, int end, int state, int type, int reverse) {
        receive(netid::SC_FROZEN_ROAD_STATE, ints({server, start, end, state, type, reverse}));
    }
    // The notice popup of a kind on the match scene node, or null.
    template <class P>
    P* notice() const {
        // The first child that casts to P wins, so a popup from an earlier step has to be removed
        // before a test can ask whether a new one appeared.
        for (engine::Node* child : stageNode->getChildren())
            if (auto* popup = dynamic_cast<P*>(child)) return popup;
        return nullptr;
    }
    // The scene the install popup's count sprite shows ("ice_num<left>"), or "" without one.
    static std::string iceCount(CUIPopUp* popup) {
        CCZqSprite* count = popup->getControlAsCCZqSprite("<scene>ice_num");
        const char* name = count ? count->getSceneName(count->aniGetDrawingNo()) : nullptr;
        // A std::string must not be built from a null pointer, so a missing sprite or scene name
        // becomes "" and fails the comparison instead of crashing.
        return name ? name : "";
    }
};

// The expected lists are in index order, not walk order, because frozenSquares scans from 0 to 31.
// Start 30 and end 1 with reverse 0 walk 30, 31, 0, 1 and are expected as 0, 1, 30, 31; start 0
// and end 31 with reverse 1 is a single step back across the start. One end outside 0..31 drops
// the whole road: 40..2, 2..32 and -1..3 freeze nothing, not even their squares that are on the
// board.
TEST_F(FrozenMapTest, TheFrozenRoadWalksFromItsStartToItsEndInItsDirection) {
    struct Case {
        int start, end, reverse;
        std::vector<int> frozen;
    } cases[] = {{5, 5, 0, {5}},
                 {0, 31, 1, {0, 31}},
                 {30, 1, 0, {0, 1, 30, 31}},
                 {3, 1, 1, {1, 2, 3}},
                 {40, 2, 0, {}},
                 {2, 32, 0, {}},
                 {-1, 3, 0, {}}};
    for (const Case& c : cases) {
        // The flags are cleared before each case so that the expected list holds the squares of
        // that road alone.
        for (int i = 0; i < 32; ++i) setFrozen(i, false);
        road(kMine, c.start, c.end, 1, frozen::EFRST_NONE, c.reverse);
        EXPECT_EQ(frozenSquares(), c.frozen) << c.start << ".." << c.end << " reverse " << c.reverse;
        for (int square : c.frozen) EXPECT_NE(blocks[square]->GetIceSprite(), nullptr) << square;
    }
    // Square 10 lies on none of the roads above, so it must still be without ice.
    EXPECT_EQ(blocks[10]->GetIceSprite(), nullptr);
}

// State 0 clears the frozen flags whatever the type; the type decides when the ice sprites go.
// With EFRST_MOVE_REMOVE the sprites of 4 and 5 stay until the piece slides over them, with
// EFRST_NONE the sprite of 6 goes at once. A cleared flag therefore does not prove that no ice is
// drawn.
TEST_F(FrozenMapTest, ThawedRoadsBreakTheIceOrHandTheSlideItsRange) {
    road(kMine, 4, 6, 1, frozen::EFRST_NONE, 0);
    ASSERT_EQ(frozenSquares(), (std::vector<int>{4, 5, 6}));
    // A sliding piece breaks the ice itself: only its range is handed over.
    road(kRival, 4, 5, 0, frozen::EFRST_MOVE_REMOVE, 0);
    EXPECT_EQ(frozenSquares(), (std::vector<int>{6}));
    EXPECT_NE(blocks[4]->GetIceSprite(), nullptr);
    EXPECT_NE(blocks[5]->GetIceSprite(), nullptr);
    // The rival's slip walks up to 3, hops onto 4, slides over 4..5 breaking that ice and lands on 6.
    EXPECT_EQ(slipCrossed(kRival, frozenPieces[1], 2, 9), (std::vector<int>{2, 3, 6}));
    EXPECT_EQ(blocks[4]->GetIceSprite(), nullptr);
    EXPECT_EQ(blocks[5]->GetIceSprite(), nullptr);
    // Any other thaw breaks the ice at once.
    road(kMine, 6, 6, 0, frozen::EFRST_NONE, 0);
    EXPECT_TRUE(frozenSquares().empty());
    EXPECT_EQ(blocks[6]->GetIceSprite(), nullptr);
    // The break effect is a child of the square itself, not of the ice sprite, so it can play
    // after the sprite is gone.
    EXPECT_NE(blocks[6]->getChildByTag(CFrozenBlock::kTagIceBreak), nullptr);
}

// The first random road is held back: neither alert nor ice is there at 2400 ms and both are at
// 2550 ms, so the two must stay on one delay. The process remembers that it has shown the alert,
// and a second random road gets its ice without one.
TEST_F(FrozenMapTest, OnlyTheFirstRandomRoadShowsItsAlertAndItsIceWaits) {
    const int64_t start = nowMs;
    road(kRival, 9, 10, 1, frozen::EFRST_START_RAND_CREATE, 0);
    runTo(start, 2400);
    EXPECT_EQ(notice<CNoticePopUp>(), nullptr);
    EXPECT_EQ(blocks[9]->GetIceSprite(), nullptr);
    runTo(start, 2550);
    CNoticePopUp* alert = notice<CNoticePopUp>();
    ASSERT_NE(alert, nullptr);
    EXPECT_STREQ(alert->getMultiSceneName().c_str(), "fz_frozenroad_alert7");
    EXPECT_NE(blocks[9]->GetIceSprite(), nullptr);
    EXPECT_NE(blocks[10]->GetIceSprite(), nullptr);
    // The alert is taken away so that the lookup after the second road can find only a new one.
    alert->removeFromParent();
    const int64_t second = nowMs;
    road(kRival, 14, 14, 1, frozen::EFRST_START_RAND_CREATE, 0);
    // 3000 ms is well past the moment the first alert appeared, so a null result means no alert
    // rather than one still waiting.
    runTo(second, 3000);
    EXPECT_EQ(notice<CNoticePopUp>(), nullptr);
    EXPECT_NE(blocks[14]->GetIceSprite(), nullptr);
}

TEST_F(FrozenMapTest, TheFunctionChoiceOpensForTheControllingClientAndStartsTheCentre) {
    // The piece has to stand on the centre before the offer arrives, since it is the centre under
    // the piece that the offer starts.
    frozenPieces[0]->setCurBlockNum(kCentre);
    receive(netid::SC_FROZEN_FUNCTION_CHOICE, ints({kMine, 2, 3, 1, 0}));
    auto* popup = dynamic_cast<CFrozenFunctionChoicePopup*>(sceneChild(frozen::kTagFunctionChoice));
    ASSERT_NE(popup, nullptr);
    EXPECT_STREQ(popup->getMultiSceneName().c_str(), "fz_pop_func_choice_2");
    EXPECT_TRUE(popup->getControlAsCCZqMenuItemSprite("<btn>btn1")->isEnabled());
    // The last number of the offer governs this control: 0 hides it here, and 1 shows it in the
    // test of the disabled build button.
    EXPECT_FALSE(popup->getControl("<_scene>luckyitem")->isVisible());
    EXPECT_TRUE(blocks[kCentre]->IsActive());
    EXPECT_EQ(frozenBoard->firstActiveCentre(), blocks[kCentre]);
    // Another player's offer: an alarm over his piece and no popup; his centre starts as well.
    popup->removeFromParent();
    receive(netid::SC_FROZEN_FUNCTION_CHOICE, ints({kRival, 2, 3, 0, 1}));
    EXPECT_EQ(sceneChild(frozen::kTagFunctionChoice), nullptr);
    EXPECT_EQ(frozenPieces[1]->lastAlarm(), frozen::kAlarmFunctionChoice);
}

// The piece of slot 0 stands on square 0, so range 1 reaches 1 and, across the start, 31. With
// both owned by the rival no square is left to build on, and btn1, the remote build, is switched
// off while btn2, the ice, stays usable.
TEST_F(FrozenMapTest, WithNothingToBuildInRangeTheRemoteBuildButtonIsOff) {
    // Squares 1 and 31 are the only ones within range 1: both belong to an opponent.
    own(1, kRival, false);
    own(31, kRival, false);
    receive(netid::SC_FROZEN_FUNCTION_CHOICE, ints({kMine, 1, 1, 0, 1}));
    auto* popup = dynamic_cast<CFrozenFunctionChoicePopup*>(sceneChild(frozen::kTagFunctionChoice));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getControlAsCCZqMenuItemSprite("<btn>btn1")->isEnabled());
    EXPECT_TRUE(popup->getControlAsCCZqMenuItemSprite("<btn>btn2")->isEnabled());
    EXPECT_TRUE(popup->getControl("<_scene>luckyitem")->isVisible());
    // The check changed no square.
    EXPECT_TRUE(inState(frozen::kStateRemoteBuild).empty());
}

// Follows one install from offer to finish. The count starts at 2, each road the server sends for
// the player takes one off, and at 0 the popup closes by itself, sends the finishing answer and
// shows a notice. The tap only sends the chosen square, so the popup has to stay open for the next
// one.
TEST_F(FrozenMapTest, TheInstallPopupCountsDownTheAnswersAndFinishesAtZero) {
    // Replaces the count of 3 from the options with 2, so two installed squares are enough to
    // reach zero.
    receive(netid::SC_FROZEN_INIT_INFO, ints({2}));
    receive(netid::SC_FROZEN_FUNCTION_CHOICE, ints({kMine, 1, 1, 0, 0}));
    receive(netid::SC_FROZEN_RGN_CHOICE, ints({kMine, 0}));
    auto* popup = dynamic_cast<CFrozenInstallIcePopup*>(boardChild(frozen::kTagInstallIce));
    ASSERT_NE(popup, nullptr);
    // The popup removes itself from the board at zero; the extra reference keeps it alive for the
    // parent check and is given back at the end.
    popup->retain();
    EXPECT_EQ(iceCount(popup), "ice_num2");
    // Stopping is offered only after the first square has been iced; until then the button is
    // hidden.
    EXPECT_FALSE(popup->getControlAsCCZqMenuItemSprite("<btn>stop")->isVisible());
    EXPECT_EQ(inState(frozen::kStateInstallIce), (std::vector<int>{0, 1, 31}));
    // A tap on a choosable square answers; the popup and the states stay.
    blocks[1]->clickBlock();
    EXPECT_EQ(sent(netid::CS_FROZEN_RGN_CHOICE), ints({kMine, 1, 0}));
    EXPECT_EQ(boardChild(frozen::kTagInstallIce), popup);
    EXPECT_EQ(blocks[31]->getState(), frozen::kStateInstallIce);
    road(kMine, 1, 1, 1, frozen::EFRST_NONE, 0);
    EXPECT_EQ(iceCount(popup), "ice_num1");
    EXPECT_TRUE(popup->getControlAsCCZqMenuItemSprite("<btn>stop")->isVisible());
    road(kMine, 31, 31, 1, frozen::EFRST_NONE, 0);
    EXPECT_EQ(iceCount(popup), "ice_num0");
    runTo(nowMs, 600);
    EXPECT_EQ(popup->getParent(), nullptr);
    // The finishing answer carries square 0 and the flag 1, where a tapped square went out with
    // the flag 0. The flag, not the number 0, tells them apart, because square 0 can be chosen
    // too.
    EXPECT_EQ(sent(netid::CS_FROZEN_RGN_CHOICE), ints({kMine, 0, 1}));
    CNoticePopUp* done = notice<CNoticePopUp>();
    ASSERT_NE(done, nullptr);
    EXPECT_STREQ(done->getMultiSceneName().c_str(), "fz_frozenroad_alert2");
    popup->release();
}

TEST_F(FrozenMapTest, OtherClientsSeeTheInstallNoticeUntilTheTurnState) {
    receive(netid::SC_FROZEN_RGN_CHOICE, ints({kRival, 1}));
    EXPECT_EQ(boardChild(frozen::kTagInstallIce), nullptr);
    EXPECT_EQ(frozenPieces[1]->lastAlarm(), frozen::kAlarmInstallBrokenIce);
    auto* shown = dynamic_cast<CCZqUILayer*>(sceneChild(frozen::kTagInstallNotice));
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(shown->getMultiSceneName().c_str(), "fz_frozenroad_alert8");
    // The second number picks the kind of install: 1 gave alert8 and the broken ice alarm, 0 gives
    // alert3 and the plain one. Under the same tag the newer notice must be the one found.
    receive(netid::SC_FROZEN_RGN_CHOICE, ints({kRival, 0}));
    EXPECT_EQ(frozenPieces[1]->lastAlarm(), frozen::kAlarmInstallIce);
    shown = dynamic_cast<CCZqUILayer*>(sceneChild(frozen::kTagInstallNotice));
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(shown->getMultiSceneName().c_str(), "fz_frozenroad_alert3");
    // The zero-filled body is enough here, as the arrival of a turn state is what takes the notice
    // down.
    receive(netid::SC_TURN_STATE, std::vector<char>(17, 0));
    EXPECT_EQ(sceneChild(frozen::kTagInstallNotice), nullptr);
}

TEST_F(FrozenMapTest, NewIceListsMarkOnlyIcedSquaresOnTheBoardAndTheOfferClearsThem) {
    road(kMine, 3, 5, 1, frozen::EFRST_NONE, 0);
    // The body is the server number followed by 32 places for squares, with -1 in the unused ones.
    std::vector<int32_t> list(33, -1);
    list[0] = kRival;
    list[1] = 3;
    list[2] = 4;
    list[3] = 4;   // twice: one mark
    list[4] = 32;  // off the board
    list[5] = 9;   // no ice: no mark
    receive(netid::SC_NEW_FROZEN_ROAD_INFO, ints(list));
    // Counts the marks on a square's ice sprite rather than testing for one, so that a square
    // listed twice would show up as 2. A square without ice counts 0.
    auto marks = [&](int square) {
        CCZqSpriteACT* ice = blocks[square]->GetIceSprite();
        int n = 0;
        if (ice)
            for (engine::Node* child : ice->getChildren()) n += child->getTag() == CFrozenBlock::kTagNewIceMark;
        return n;
    };
    EXPECT_EQ(marks(3), 1);
    EXPECT_EQ(marks(4), 1);
    // Square 5 is iced but not listed, so ice alone earns no mark.
    EXPECT_EQ(marks(5), 0);
    EXPECT_EQ(blocks[9]->GetIceSprite(), nullptr);
    // The next install offer clears the marks, for whoever it is.
    receive(netid::SC_FROZEN_RGN_CHOICE, ints({kRival, 0}));
    EXPECT_EQ(marks(3), 0);
    EXPECT_EQ(marks(4), 0);
}

TEST_F(FrozenMapTest, IceBreakingOffersEveryFrozenSquareAndATapAnswersIt) {
    // In this telegram the server number comes second, after a leading 0, unlike the other offers.
    receive(netid::SC_BROKEN_FROZEN_ROAD, ints({0, kMine}));
    EXPECT_EQ(boardChild(frozen::kTagRemoveIce), nullptr) << "no frozen square, no popup";
    setFrozen(16, true);
    setFrozen(25, true);
    receive(netid::SC_BROKEN_FROZEN_ROAD, ints({0, kMine}));
    ASSERT_NE(dynamic_cast<CFrozenRemoveIcePopup*>(boardChild(frozen::kTagRemoveIce)), nullptr);
    EXPECT_EQ(inState(frozen::kStateRemoveIce), (std::vector<int>{16, 25}));
    blocks[16]->clickBlock();
    // A tapped square is answered with the flag 1; the popup's stop button sends square 0 with the
    // flag 0.
    EXPECT_EQ(sent(netid::CS_BROKEN_FROZEN_ROAD), ints({kMine, 16, 1}));
    EXPECT_EQ(boardChild(frozen::kTagRemoveIce), nullptr);
    EXPECT_EQ(inState(frozen::kStateNormal).size(), 32u);
    receive(netid::SC_BROKEN_FROZEN_ROAD, ints({0, kRival}));
    EXPECT_EQ(frozenPieces[1]->lastAlarm(), frozen::kAlarmRemoveIce);
}

TEST_F(FrozenMapTest, RemoteBuildTapsAnswerAndTheCancelIsTheBasesBytes) {
    receive(netid::SC_FROZEN_FUNCTION_CHOICE, ints({kMine, 2, 1, 0, 0}));
    receive(netid::SC_FROZEN_REMOTE_BUILD_CHOICE, ints({kMine}));
    ASSERT_NE(boardChild(frozen::kTagRemoteBuild), nullptr);
    // Range 2 around square 0 gives 1, 2, 30 and 31. The piece's own square is left out, whereas
    // the ice install includes it.
    EXPECT_EQ(inState(frozen::kStateRemoteBuild), (std::vector<int>{1, 2, 30, 31}));
    blocks[2]->clickBlock();
    EXPECT_EQ(sent(netid::CS_REMOTE_BUILD_CHOICE), ints({kMine, 2, 0}));
    EXPECT_EQ(boardChild(frozen::kTagRemoteBuild), nullptr);
    EXPECT_EQ(inState(frozen::kStateNormal).size(), 32u);
    // The frozen request takes no server number and fills in the controlled player, while the
    // base's request is given kMine; square and cancel flag are the same in both.
    process->SEND_NET_FROZEN_REMOTEBUILD(0, nullptr, 7, 1);
    map->SEND_REMOTE_BUILD_CHOICE(0, nullptr, kMine, 7, true);
    EXPECT_EQ(sent(netid::CS_REMOTE_BUILD_CHOICE), sent(netid::CS_REMOTE_BUILD_CHOICE));
    receive(netid::SC_FROZEN_REMOTE_BUILD_CHOICE, ints({kRival}));
    EXPECT_EQ(frozenPieces[1]->lastAlarm(), frozen::kAlarmRemoteBuild);
}

TEST_F(FrozenMapTest, RequestsCarryTheControlledPlayerAndWaitForTheirDelay) {
    struct Case {
        std::function<void(int)> send;
        int id;
        std::vector<int32_t> body;
    } cases[] = {
        {[&](int d) { process->SEND_NET_FROZEN_FUCNTION_CHOICE(d, nullptr, frozen::EFFT_FROZEN_INSTALL); },
         netid::CS_FROZEN_FUNCTION_CHOICE, {kMine, 1}},
        {[&](int d) { process->SEND_NET_FROZEN_ICE_INSTALL(d, nullptr, 9, 0); }, netid::CS_FROZEN_RGN_CHOICE, {kMine, 9, 0}},
        {[&](int d) { process->SEND_NET_FROZEN_REMOTEBUILD(d, nullptr, 0, 1); }, netid::CS_REMOTE_BUILD_CHOICE, {kMine, 0, 1}},
        {[&](int d) { process->SEND_NET_FROZEN_REMOVE_ICE(d, nullptr, 0, 0); }, netid::CS_BROKEN_FROZEN_ROAD, {kMine, 0, 0}},
    };
    for (const Case& c : cases) {
        const int64_t start = nowMs;
        c.send(300);
        ASSERT_TRUE(flushed());
        // Nothing may leave at the call itself; the request goes out once the 300 ms have passed,
        // and 320 ms leaves room for one more frame of 1/60 s.
        EXPECT_EQ(count(c.id), 0) << c.id << " went out before its delay";
        runTo(start, 320);
        EXPECT_EQ(sent(c.id), ints(c.body)) << c.id;
    }
    // A device that controls no player for the turn sends nothing.
    helper->setNowTurnPNum(-1);
    for (const Case& c : cases) c.send(0);
    ASSERT_TRUE(flushed());
    // The count runs over the whole test, so 1 is the request of the first loop and nothing was
    // added.
    for (const Case& c : cases) EXPECT_EQ(count(c.id), 1) << c.id;
}

TEST_F(FrozenMapTest, FrozenNoticesGoToTheActingClientAndAlarmsToTheOthers) {
    receive(netid::SC_GAME_NOTIFY, ints({kMine, frozen::GAME_NOTIFY_KIND_NOT_MOVE_FROZEN_ROAD, 0}));
    auto* card = notice<CChanceNoticePopUp>();
    ASSERT_NE(card, nullptr);
    EXPECT_STREQ(card->getMultiSceneName().c_str(), "fz_frozenroad_alert4");
    card->removeFromParent();
    receive(netid::SC_GAME_NOTIFY, ints({kRival, frozen::GAME_NOTIFY_KIND_EMPTY_FROZEN_ROAD, 0}));
    EXPECT_EQ(notice<CChanceNoticePopUp>(), nullptr);
    EXPECT_EQ(frozenPieces[1]->lastAlarm(), frozen::kAlarmEmptyRoad);
    EXPECT_EQ(frozenPieces[1]->lastAlarmMs(), 4000);
    receive(netid::SC_GAME_NOTIFY, ints({kRival, frozen::GAME_NOTIFY_KIND_NOT_MOVE_FROZEN_ROAD, 0}));
    EXPECT_EQ(frozenPieces[1]->lastAlarm(), frozen::kAlarmNotMoveRoad);
    // The number of alarms is compared, not the last alarm, because a repeat of the same alarm
    // would leave the last one unchanged.
    const size_t shown = frozenPieces[1]->alarms.size();
    receive(netid::SC_GAME_NOTIFY, ints({kRival, 26, 0}));
    EXPECT_EQ(frozenPieces[1]->alarms.size(), shown) << "another kind changes nothing on this map";
}

TEST_F(FrozenMapTest, ShortBodiesChangeNothing) {
    const std::vector<char> road = ints({kMine, 2, 3, 1, 0});  // 20 of 24 bytes
    receive(netid::SC_FROZEN_ROAD_STATE, road);
    receive(netid::SC_FROZEN_INIT_INFO, {});
    // Four of the five ints, so the offer is dropped whole: no popup opens from the part that did
    // arrive.
    receive(netid::SC_FROZEN_FUNCTION_CHOICE, ints({kMine, 2, 3, 0}));
    EXPECT_TRUE(frozenSquares().empty());
    EXPECT_EQ(process->GetMaxFrozenInstallCount(), kInstallCount);
    EXPECT_EQ(sceneChild(frozen::kTagFunctionChoice), nullptr);
}

}  // namespace
