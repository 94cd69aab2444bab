// The frozen choice popups' buttons and the map process's timed steps: what each button
// answers and what it leaves of the squares' choice states, the delayed openers, the centre's
// end effect after 4512, the betting game of 4712, and the telegrams a tutorial script takes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FrozenFixture.h"
#include "screens/InGame/Maps/Frozen/CFrozenMiniGame.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Script/CScriptMgr.h"

namespace {

using namespace frozentest;

// Opens the frozen popups through server telegrams, presses their buttons and checks the answer at
// the peer and the choice states left on the squares. The other tests step the clock around the
// process's delays to pin when something opens, ends or is sent, and check when the betting game
// or a request is held back. Popups are found by tag on the scene node or the board, and a button
// is pressed only after the opening has played.
class FrozenPopupTest : public Frozen {
protected:
    // Presses a button of a popup once its opening has played.
    void press(CCZqUILayer* popup, const char* button) {
        runTo(nowMs, 600);
        CCZqMenuItemSprite* item = popup ? popup->getControlAsCCZqMenuItemSprite(button) : nullptr;
        // A null popup ends up here as a null button and fails the test. The assertion leaves only
        // this helper, so a caller that goes on afterwards has to check HasFatalFailure itself.
        ASSERT_NE(item, nullptr) << button;
        item->activate();
    }
};

// The cases run in order on one match, so each starts from the states the one before left. The
// function choice and the install's cancel leave square 2 as it was; cancelling the remote build
// or stopping the ice breaking returns all 32 squares to normal.
TEST_F(FrozenPopupTest, EachPopupButtonAnswersAndLeavesTheChoiceStatesAsItShould) {
    struct Case {
        const char* name;
        std::function<void()> open;
        bool onBoard;
        int tag;
        const char* button;
        int id;
        std::vector<int32_t> body;
        bool statesKept;
    } cases[] = {
        {"function: remote build", [&] { receive(netid::SC_FROZEN_FUNCTION_CHOICE, ints({kMine, 2, 1, 0, 0})); }, false,
         frozen::kTagFunctionChoice, "<btn>btn1", netid::CS_FROZEN_FUNCTION_CHOICE, {kMine, 2}, true},
        {"function: ice", [&] { receive(netid::SC_FROZEN_FUNCTION_CHOICE, ints({kMine, 2, 1, 0, 0})); }, false,
         frozen::kTagFunctionChoice, "<btn>btn2", netid::CS_FROZEN_FUNCTION_CHOICE, {kMine, 1}, true},
        {"install: cancel", [&] { receive(netid::SC_FROZEN_RGN_CHOICE, ints({kMine, 0})); }, true, frozen::kTagInstallIce,
         "<btn>cancel", netid::CS_FROZEN_RGN_CHOICE, {kMine, 0, 1}, true},
        {"remote build: cancel", [&] { receive(netid::SC_FROZEN_REMOTE_BUILD_CHOICE, ints({kMine})); }, true,
         frozen::kTagRemoteBuild, "<btn>cancel", netid::CS_REMOTE_BUILD_CHOICE, {kMine, 0, 1}, false},
        {"ice breaking: stop", [&] { receive(netid::SC_BROKEN_FROZEN_ROAD, ints({0, kMine})); }, true, frozen::kTagRemoveIce,
         "<btn>stop", netid::CS_BROKEN_FROZEN_ROAD, {kMine, 0, 0}, false},
    };
    // The ice breaking popup does not open without a frozen square, so one is frozen before the
    // cases run.
    setFrozen(2, true);
    receive(netid::SC_FROZEN_FUNCTION_CHOICE, ints({kMine, 2, 1, 0, 0}));  // the ranges
    // This offer was needed only for its ranges; its popup goes so that the first case finds the
    // one it opened.
    stageNode->removeChildWithZorderTag(frozen::kPopupZ, frozen::kTagFunctionChoice);
    for (const Case& c : cases) {
        c.open();
        auto* popup = dynamic_cast<CCZqUILayer*>(c.onBoard ? boardChild(c.tag) : sceneChild(c.tag));
        ASSERT_NE(popup, nullptr) << c.name;
        const std::vector<int> chosen = c.statesKept ? std::vector<int>{} : inState(blocks[2]->getState());
        // Read before the press, since the kept states are judged against what the square showed
        // while the popup was open.
        const int stateOfTwo = blocks[2]->getState();
        press(popup, c.button);
        if (HasFatalFailure()) return;
        EXPECT_EQ(sent(c.id), ints(c.body)) << c.name;
        // The answer is sent before the popup has gone, so its closing gets 600 ms before the
        // lookup.
        runTo(nowMs, 600);
        EXPECT_EQ(c.onBoard ? boardChild(c.tag) : sceneChild(c.tag), nullptr) << c.name << " stays open";
        if (c.statesKept) EXPECT_EQ(blocks[2]->getState(), stateOfTwo) << c.name;
        else EXPECT_EQ(inState(frozen::kStateNormal).size(), 32u) << c.name;
    }
}

TEST_F(FrozenPopupTest, ClosingTheFunctionChoiceCancelsAndEndsTheCentresFunction) {
    frozenPieces[0]->setCurBlockNum(kCentre);
    receive(netid::SC_FROZEN_FUNCTION_CHOICE, ints({kMine, 2, 1, 0, 0}));
    ASSERT_TRUE(blocks[kCentre]->IsActive());
    press(dynamic_cast<CCZqUILayer*>(sceneChild(frozen::kTagFunctionChoice)), "<btn>closeBtn");
    EXPECT_EQ(sent(netid::CS_FROZEN_FUNCTION_CHOICE), ints({kMine, frozen::EFFT_CANCLE}));
    // Closing is more than an answer to the server: the centre started by the offer must also stop
    // on this client.
    EXPECT_FALSE(blocks[kCentre]->IsActive());
}

TEST_F(FrozenPopupTest, DelayedOpenersAndTheEndEffectWaitTheirTime) {
    const int64_t start = nowMs;
    // Each delay counts from its own call, so the road of 200 ms comes before the install of 300
    // ms although it is asked for second. Nothing has happened at 180 ms and both have at 320 ms.
    process->RECV_NET_FROZEN_INSTALL_ICE(300, nullptr, kMine, 1, 0);
    process->RECV_NET_FROZEN_FROZEN_ROAD_STATE(200, nullptr, kMine, 9, 9, 1, frozen::EFRST_NONE, 0);
    runTo(start, 180);
    EXPECT_EQ(boardChild(frozen::kTagInstallIce), nullptr);
    EXPECT_EQ(blocks[9]->GetIceSprite(), nullptr);
    runTo(start, 320);
    EXPECT_NE(blocks[9]->GetIceSprite(), nullptr);
    EXPECT_NE(boardChild(frozen::kTagInstallIce), nullptr);
    // 4512 ends the centre's function 250 ms later.
    frozenBoard->BOARD_FROZEN_SPECIAL_FUNCTION_START(0, nullptr, kCentre);
    const int64_t dice = nowMs;
    receive(netid::SC_DO_TO_THROW_DICE, std::vector<char>(42, 0));
    // 230 and 270 ms enclose the 250 ms delay: the centre is still active at the first and stopped
    // at the second.
    runTo(dice, 230);
    EXPECT_TRUE(blocks[kCentre]->IsActive());
    runTo(dice, 270);
    EXPECT_FALSE(blocks[kCentre]->IsActive());
}

TEST_F(FrozenPopupTest, TheBettingGameIsTheFrozenOneAndNotMadeWhileReplayingHidden) {
    std::vector<char> betting(40, 0);
    // The same telegram is sent twice and only this flag changes, so the missing game is down to
    // the hidden scene and not to the zero-filled body.
    stageNode->invisible = true;
    receive(netid::SC_BETTING_MACAU, betting);
    EXPECT_EQ(stageNode->getChildWithZorderTag(frozen::kMiniGameZ, 0), nullptr);
    stageNode->invisible = false;
    receive(netid::SC_BETTING_MACAU, betting);
    EXPECT_NE(dynamic_cast<CFrozenMiniGame*>(stageNode->getChildWithZorderTag(frozen::kMiniGameZ, 0)), nullptr);
}

TEST_F(FrozenPopupTest, WhileATutorialScriptRunsTheMapsTelegramsAreItsAlone) {
    CScriptMgr::sharedClass()->SetUseInGameScript(true);
    const int64_t start = nowMs;
    process->SEND_NET_FROZEN_ICE_INSTALL(100, nullptr, 4, 0);
    runTo(start, 150);
    // The wait ran 50 ms past the request's delay, so the request was withheld from the server and
    // not merely late.
    EXPECT_TRUE(nothingSent(netid::CS_FROZEN_RGN_CHOICE));
    // The script manager is shared by the whole process; left switched on, it would hold back the
    // requests of later tests too.
    CScriptMgr::sharedClass()->SetUseInGameScript(false);
    helper->SetMyPlayerInfoInGame();  // leaving the script forgets the device's player
    process->SEND_NET_FROZEN_ICE_INSTALL(100, nullptr, 4, 0);
    runTo(nowMs, 150);
    EXPECT_EQ(sent(netid::CS_FROZEN_RGN_CHOICE), ints({kMine, 4, 0}));
}

}  // namespace
