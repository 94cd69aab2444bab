// The water cannon choice popups as this device's player meets them: the function choice's
// scene and its three answers, its remote-build button when nothing can be built, the board
// popups' cancels, and the script buttons of the tutorial.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "screens/InGame/Maps/WaterCannon/CWaterCannonFunctionChoicePopup.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "WaterCannonFixture.h"

namespace {

using namespace watertest;
using namespace watercannon;

class WaterCannonPopupTest : public WaterCannon {
protected:
    void SetUp() override {
        WaterCannon::SetUp();
        if (HasFatalFailure()) return;
        waterPieces[0]->setCurBlockNum(10);  // 11 ahead and 9 behind are free
    }
    // Runs the clock 600 ms before looking the button up and activating it. A null popup ends in
    // the same assertion as a missing button. That assertion leaves this helper only, so callers
    // must check HasFatalFailure() before going on.
    void press(CCZqUILayer* popup, const char* button) {
        runTo(nowMs, 600);
        CCZqMenuItemSprite* item = popup ? popup->getControlAsCCZqMenuItemSprite(button) : nullptr;
        ASSERT_NE(item, nullptr) << button;
        item->activate();
    }
    // This popup hangs on the match scene node, while the three offers in
    // TheBoardPopupsCancelTheirChoice hang on the board. The result is null when the tag is absent
    // or its node is no CCZqUILayer.
    CCZqUILayer* functionChoice() const { return dynamic_cast<CCZqUILayer*>(sceneChild(kTagFunctionChoice)); }
};

TEST_F(WaterCannonPopupTest, TheFunctionChoiceSceneFollowsTheActiveCannonsAndTheDiceDouble) {
    // The active count picks the stem, 0 for single and 1 or 2 for multi, and a dice word of 1
    // adds the _dice ending.
    struct Case {
        int active, dice;
        const char* scene;
    } cases[] = {{0, 1, "wc_pop_func_choice_single_dice"},
                 {0, 0, "wc_pop_func_choice_single"},
                 {1, 0, "wc_pop_func_choice_multi"},
                 {2, 1, "wc_pop_func_choice_multi_dice"}};
    for (const Case& c : cases) {
        // The dice word comes before the active count in the body. Earlier popups are not removed
        // between cases, so the lookup has to find the scene of the latest offer.
        receive(netid::SC_CANNON_FUNCTION_CHOICE, ints({kMine, 2, 3, c.dice, c.active}));
        CCZqUILayer* popup = functionChoice();
        ASSERT_NE(popup, nullptr) << c.scene;
        EXPECT_EQ(popup->getMultiSceneName(), c.scene);
        EXPECT_FALSE(popup->getControl("<_scene>luckyitem")->isVisible());
    }
    // The range is the third word of the offer, 3 in each case above; the second word is the build
    // range.
    EXPECT_EQ(process->getCannonRange(), 3);
}

TEST_F(WaterCannonPopupTest, EachButtonAnswersWithItsChoiceAndCloses) {
    // The choice numbers do not follow the button numbers: btn1, the remote build, sends 2 and
    // btn2 sends 1, while closing still answers, with 0.
    struct Case {
        const char* button;
        int32_t choice;
    } cases[] = {{"<btn>btn1", 2}, {"<btn>btn2", 1}, {"<btn>closeBtn", 0}};
    for (const Case& c : cases) {
        receive(netid::SC_CANNON_FUNCTION_CHOICE, ints({kMine, 2, 3, 0, 1}));
        press(functionChoice(), c.button);
        if (HasFatalFailure()) return;
        EXPECT_EQ(sent(netid::CS_WATERCANNON_FUNCTION_CHOICE), ints({kMine, c.choice})) << c.button;
        // The answer is checked right after the press, but the popup gets another 600 ms to go
        // away.
        runTo(nowMs, 600);
        EXPECT_EQ(functionChoice(), nullptr) << c.button;
    }
}

TEST_F(WaterCannonPopupTest, NothingBuildableInRangeTurnsRemoteBuildOffWithItsNotice) {
    own(9, kRival, false);
    own(11, kRival, false);
    // A build range of 1 from square 10 reaches 11 ahead and 9 behind, both now the rival's. A
    // range of 2 would also reach the free square 12 and keep the button on.
    receive(netid::SC_CANNON_FUNCTION_CHOICE, ints({kMine, 1, 3, 0, 1}));
    CCZqUILayer* popup = functionChoice();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMultiSceneName(), "wc_pop_func_choice_multi");
    EXPECT_FALSE(popup->getControlAsCCZqMenuItemSprite("<btn>btn1")->isEnabled());
    EXPECT_TRUE(popup->getControlAsCCZqMenuItemSprite("<btn>btn2")->isEnabled());
    EXPECT_EQ(std::string(popup->getControlAsCCZqFont("<_text>info1")->getText()), "fz_s1007");
    EXPECT_TRUE(inState(kStateDimmed).empty()) << "the probe changes no state";
    // The remote-build offer then opens nothing.
    receive(netid::SC_FROZEN_REMOTE_BUILD_CHOICE, ints({kMine}));
    EXPECT_EQ(boardChild(kTagRemoteBuild), nullptr);
}

TEST_F(WaterCannonPopupTest, TheBoardPopupsCancelTheirChoice) {
    struct Case {
        const char* name;
        // Each offer is received when the loop calls this, not while the table is built, so one
        // case's popup is answered before the next opens.
        std::function<void()> open;
        int tag;
        const char* button;
        int id;
        // A cancel sends square 0 with a last word of 1, whereas a tapped square sends its own
        // number with 0.
        std::vector<int32_t> body;
        // Cancelling the remote build returns all 32 squares to normal; after the other two
        // cancels some squares must still be marked.
        bool freesSquares;
    } cases[] = {
        {"remote build", [&] { receive(netid::SC_FROZEN_REMOTE_BUILD_CHOICE, ints({kMine})); }, kTagRemoteBuild,
         "<btn>cancel", netid::CS_REMOTE_BUILD_CHOICE, {kMine, 0, 1}, true},
        {"jet end", [&] { receive(netid::SC_CANNON_ATTACK_RANGE, ints({kMine, 0, 4})); }, kTagInstall, "<btn>stop",
         netid::CS_WATERCANNON_ATTACK_RANGE, {kMine, 0, 1}, false},
        {"remote cannon", [&] { receive(netid::SC_REMOTE_CANNON_CHOICE, ints({kMine})); }, kTagRemoteCannon,
         "<btn>cancel", netid::CS_WATERCANNON_REMOTE_CANNON, {kMine, 0, 1}, false},
    };
    // The remote-build offer carries just the player, so the range it marks has to come from this
    // earlier message.
    receive(netid::SC_CANNON_FUNCTION_CHOICE, ints({kMine, 2, 3, 0, 1}));  // the build-up range
    stageNode->removeChildWithZorderTag(kPopupZ, kTagFunctionChoice);
    for (const Case& c : cases) {
        c.open();
        auto* popup = dynamic_cast<CCZqUILayer*>(boardChild(c.tag));
        ASSERT_NE(popup, nullptr) << c.name;
        press(popup, c.button);
        if (HasFatalFailure()) return;
        EXPECT_EQ(sent(c.id), ints(c.body)) << c.name;
        runTo(nowMs, 600);
        EXPECT_EQ(boardChild(c.tag), nullptr) << c.name << " stays open";
        EXPECT_EQ(inState(kStateNormal).size() == 32u, c.freesSquares) << c.name;
    }
}

}  // namespace

namespace {

using namespace watertest;
using namespace watercannon;

class WaterCannonBonusTest : public WaterCannon {
protected:
    // The 40-byte start body holds the player's server number in its first four bytes and zeros
    // elsewhere.
    static std::vector<char> start(int32_t server) {
        std::vector<char> body(40, 0);
        std::memcpy(body.data(), &server, sizeof server);
        return body;
    }
    // Fields sit at fixed byte offsets in a 64-byte body: server at 0, succeeded at 4, count at 10
    // and stop at 19. The rest stays zero.
    static std::vector<char> result(int32_t server, uint8_t succeeded, uint8_t count, uint8_t stop) {
        std::vector<char> body(64, 0);
        std::memcpy(body.data(), &server, sizeof server);
        body[4] = static_cast<char>(succeeded);
        body[10] = static_cast<char>(count);
        body[19] = static_cast<char>(stop);
        return body;
    }
};

TEST_F(WaterCannonBonusTest, TheBonusSquaresEffectDelaysTheGameAndAnEarlyEndCancelsIt) {
    receive(netid::SC_BETTING_MACAU, start(kRival));
    CCZqSpriteACT* effect = boardSprite(kTagBonusBoard);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(sceneOf(effect), "bonus_board");
    EXPECT_EQ(waterPieces[1]->bonusIns, 1);
    // The game opens through a message delayed by 700 ms, which leaves time for the square's
    // effect and gives an early end something to cancel.
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(CWaterCannonMap::TEL_RECV_MINIGAME), 700);
    // A won guess that does not end the game leaves the opening alone.
    receive(netid::SC_BETTING_MACAU_RESULT, result(kRival, 1, 1, 0));
    EXPECT_TRUE(CMessenger::sharedClass()->isExistMessage(CWaterCannonMap::TEL_RECV_MINIGAME));
    EXPECT_TRUE(waterPieces[1]->bonusOuts.empty());
    // The third win before the game opened: the opening is cancelled and the piece comes back.
    receive(netid::SC_BETTING_MACAU_RESULT, result(kRival, 1, 3, 0));
    // The stop byte is 0 in both results, so the count going from 1 to 3 is what ends the game
    // here.
    EXPECT_FALSE(CMessenger::sharedClass()->isExistMessage(CWaterCannonMap::TEL_RECV_MINIGAME));
    EXPECT_EQ(waterPieces[1]->bonusOuts, (std::vector<int>{0}));
    // A second start replays the square's effect.
    receive(netid::SC_BETTING_MACAU, start(kRival));
    // Comparing pointers shows that the existing sprite is reused rather than a second one added
    // under the same tag.
    EXPECT_EQ(boardSprite(kTagBonusBoard), effect);
}

TEST_F(WaterCannonBonusTest, NothingOpensWhileTheMatchRunsInvisibly) {
    // The flag must be set before the start message arrives, because both the effect and the
    // delayed opening are decided on receipt.
    stageNode->invisible = true;
    receive(netid::SC_BETTING_MACAU, start(kRival));
    EXPECT_EQ(boardSprite(kTagBonusBoard), nullptr);
    EXPECT_FALSE(CMessenger::sharedClass()->isExistMessage(CWaterCannonMap::TEL_RECV_MINIGAME));
}

}  // namespace
