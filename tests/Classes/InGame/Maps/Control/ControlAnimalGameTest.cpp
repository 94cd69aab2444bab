// The control map's animal-choice betting game, driven by 4712 and 4713 through the control map
// process: the history icons, who sees the choice buttons and marks and who may send 3215, the
// animations and waits of a right pick, a wrong pick and a stop, and the closing.
#include <cstring>
#include <functional>

#include "Classes/InGame/Bonus/BettingFixture.h"
#include "ControlFixture.h"
#include "screens/InGame/Maps/Control/ControlRecords.h"
#include "screens/InGame/Maps/Control/cControlMap.h"
#include "screens/InGame/Maps/Control/cControlMiniGame.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/cInventory.h"
#include "support/TestRoot.h"

namespace bonustest {
namespace {

constexpr int kStakeId = 23;  // the middle stake, 2000, in force after the start

constexpr long long kStake[3] = {1000, 2000, 3000};  // options 22, 23, 24

// Runs the animal game inside the control map on fixed stakes and money. Messages go in through
// start() and pickResult(), and the helpers read the result from the controls and tagged children
// on the game's background.
class AnimalGame : public controltest::Control {
protected:
    // The options are changed in the constructor, so the hook is in place before SetUp runs.
    AnimalGame() {
        regions.editOptions = [](std::vector<int64_t>& options) {
            options[0] = 1000000;
            for (int i = 0; i < 3; ++i) options[static_cast<size_t>(22 + i)] = kStake[i];
        };
    }
    void SetUp() override {
        controltest::Control::SetUp();
        // A fatal failure in the base ends just the base's SetUp. Without this check the lines
        // below would use objects that may not exist.
        if (HasFatalFailure()) return;
        // The inventory is global and outlives the test, while the manager belongs to this
        // fixture. TearDown has to clear the pointer again.
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(&regions.globalData());  // the stakes
        // Done after the base's SetUp, so that these layout folders replace whatever paths were
        // set before.
        ZqFileUtils::RemoveAllSearchPaths();
        for (const char* folder : {"/animalgame", "/bonus", "/control"}) ZqFileUtils::AddSearchPath(::testsupport::fixturePath(folder));
        ZqFileUtils::ClearSearchPath();
        for (int slot = 0; slot < 4; ++slot) {
            const int64_t money = 1000000;
            // The money lies at a byte offset inside the raw match state, so it is copied in and
            // not assigned through a cast pointer.
            std::memcpy(helper->GetPlayerInfo(slot)->GetMatchState() + cPlayer::kPlayStateMoney, &money, sizeof money);
        }
    }
    void TearDown() override {
        // Also global: a test that ends while watching would otherwise leave the next one as a
        // watcher.
        cGlobal::sharedClass()->setWatchingObserveGame(false);
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(nullptr);
        controltest::Control::TearDown();
    }
    void start(int server, std::vector<int> history = {0, 0, 0, 0, 0, 0}) {
        receive(netid::SC_BETTING_MACAU, startBody(server, history));
    }
    void run(float seconds) { runFor(static_cast<int64_t>(seconds * 1000)); }
    // Seconds until the condition holds (checked before each frame); -1 when not within the limit.
    float until(const std::function<bool()>& holds, float limit) {
        // Counts in frames of a sixtieth of a second. With a limit of 2 the last check is n = 120,
        // at 2.0 s, and a condition that holds from the start gives 0.
        for (int n = 0; n <= static_cast<int>(limit * 60); ++n) {
            if (holds()) return static_cast<float>(n) / 60.0f;
            frame();
        }
        return -1;
    }
    // Looked up again on each call, so it turns null once the game has closed. Tests rely on that
    // to notice the end.
    cMiniGame* game() const { return dynamic_cast<cMiniGame*>(stageNode->getChildByFrontBitTag(kMiniGame)); }
    engine::Node* control(const char* name) const {
        cMiniGame* g = game();
        CCZqPopupX* popup = g ? g->getMiniGameBg() : nullptr;
        // Null can mean no game, no background or no such control, so a test that needs the
        // control asserts it first.
        return popup ? popup->getControlX(name) : nullptr;
    }
    CCZqMenuItemSprite* button(const char* name) const { return dynamic_cast<CCZqMenuItemSprite*>(control(name)); }
    // Goes directly to the game and passes by the button, so it also reaches commands whose
    // buttons are hidden or disabled.
    static void command(cMiniGame* g, const char* name) { g->OnCommand(nullptr, static_cast<void*>(const_cast<char*>(name))); }
    cControlMiniGame* animals() const { return dynamic_cast<cControlMiniGame*>(game()); }
    engine::Node* onBackground(int tag) const {
        cControlMiniGame* g = animals();
        return g && g->getMiniGameBg() ? g->getMiniGameBg()->getChildByTag(tag) : nullptr;
    }
    // The layouts the game built on its background: the command buttons and the selection marks.
    CCZqUILayerEx* buttonLayer() const {
        return dynamic_cast<CCZqUILayerEx*>(onBackground(cControlMiniGame::kTagButtons));
    }
    CCZqUILayerEx* selectLayer() const {
        return dynamic_cast<CCZqUILayerEx*>(onBackground(cControlMiniGame::kTagSelect));
    }
    CCZqMenuItemSprite* choice(int kind) const {
        const std::string name = "<btn>choice" + std::to_string(kind);
        return buttonLayer() ? buttonLayer()->getControlAsCCZqMenuItemSprite(name.c_str()) : nullptr;
    }
    // The marks shown (visible and playing) under a shown selection layer.
    std::vector<int> shownMarks() const {
        std::vector<int> out;
        CCZqUILayerEx* select = selectLayer();
        // The layer is checked before its marks, because a mark can keep its own visible flag
        // while the layer above it is hidden.
        if (!select || !select->isVisible()) return out;
        for (int k = 1; k <= 4; ++k) {
            const std::string name = "<scene>select" + std::to_string(k);
            CCZqSprite* mark = select->getControlAsCCZqSprite(name.c_str());
            if (mark && mark->isVisible() && mark->aniIsPlaying()) out.push_back(k);
        }
        return out;
    }
    std::vector<int> shownChoices() const {
        std::vector<int> out;
        for (int k = 1; k <= 4; ++k)
            if (choice(k) && choice(k)->isVisible()) out.push_back(k);
        return out;
    }
    // Builds the request that the client should send. The user number equals the one startMine()
    // gives the player, and a stop is kind 0 with use false.
    static SCsBettingMacau request(int kind, bool use) {
        return SCsBettingMacau{0x0a0b, kind, kStakeId, static_cast<uint8_t>(use ? 1 : 0), 0, kMine};
    }
    // Turns the whole record into bytes, so a comparison covers each field of the request at once.
    static std::vector<char> bytes(const SCsBettingMacau& r) {
        const char* p = reinterpret_cast<const char*>(&r);
        return {p, p + sizeof r};
    }
    // A 4713 of this device's player: the animal picked, right or wrong, the right picks so far.
    void pickResult(int kind, bool won, int count, bool stop = false, long long gain = 0) {
        SScBettingMacauResult r = resultOf({kMine, won, 0, count, stop, gain, kStakeId});
        // The shared helper has no argument for the animal, so it is written into the finished
        // record.
        r.iBettingKind = kind;
        const char* p = reinterpret_cast<const char*>(&r);
        receive(netid::SC_BETTING_MACAU_RESULT, std::vector<char>(p, p + sizeof r));
    }
    void startMine() {
        // Set before the start so that the requests of this game carry it.
        helper->GetPlayerInfo(0)->GetUserInfo()->UNum = 0x0a0b;
        start(kMine, {1, 2, 3, 4, 0, 2});
        // A failed assertion here leaves this helper and not the calling test.
        ASSERT_NE(animals(), nullptr);
        ASSERT_FALSE(animals()->getUserGame()->isVisible());  // this client plays
    }
};

// The history 1, 2, 3, 4, 0, 2 gives pig, cat, bat, chicken, chicken, cat: both 4 and 0 stand for
// the chicken. The first entry lies at height 0 and each further one a sixth higher.
TEST_F(AnimalGame, HistoryShowsEachAnimalFromTheBottomUpInSixths) {
    startMine();
    engine::Node* row = control("<_layer>beforeCard");
    ASSERT_NE(row, nullptr);
    const float sixth = row->getContentSize().height / 6;
    // With a height of 0 all the expected positions would be 0 and the check below would prove
    // nothing.
    ASSERT_GT(sixth, 0);
    const char* expected[6] = {"HistoryIcon_pig", "HistoryIcon_cat",     "HistoryIcon_bat",
                               "HistoryIcon_chicken", "HistoryIcon_chicken", "HistoryIcon_cat"};
    for (int i = 0; i < 6; ++i) {
        CCZqSpriteACT* icon = animals()->getHistoryIcon(i);
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_EQ(shownName(icon), expected[i]) << i;
        EXPECT_EQ(icon->getParent(), row);
        EXPECT_FLOAT_EQ(icon->getPosition().y, sixth * static_cast<float>(i)) << i;
    }
    EXPECT_EQ(row->getChildrenCount(), 6u) << "the frame's front and back icons are not drawn";
}

TEST_F(AnimalGame, OnlyThePlayingClientSeesTheChoicesAndMaySend) {
    startMine();
    EXPECT_EQ(shownChoices(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(shownMarks(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(button("<btn>BtnStop")->isEnabled()) << "nothing to stop before a right pick";
    const std::string timer = textOf(control("<_imgNum>timer"));
    // Long enough for two of the countdown's 2 s steps, so a running display would have changed.
    run(4.1f);
    EXPECT_EQ(textOf(control("<_imgNum>timer")), timer) << "the countdown runs down from 0 and shows nothing";

    // Two ways of not playing: another player's game on this client, and the own seat while
    // watching.
    for (bool watching : {false, true}) {
        cGlobal::sharedClass()->setWatchingObserveGame(watching);
        start(watching ? kMine : controltest::kRival);
        ASSERT_NE(animals(), nullptr);
        EXPECT_TRUE(shownChoices().empty()) << watching;
        EXPECT_TRUE(shownMarks().empty()) << watching;
        // Sent past the hidden buttons, which shows that the game itself refuses them.
        for (const char* name : {"<btn>choice1", "<btn>choice3", "<btn>BtnStop"}) command(animals(), name);
        EXPECT_TRUE(nothingSent(netid::CS_BETTING_MACAU)) << watching;
    }
}

// Follows one right pick through its stages: the success animation, the gold one after about 1 s,
// the end step at 1.5 s, and the new choice once the banner has gone.
TEST_F(AnimalGame, ARightCatPickDoublesThePrizeAndKeepsTheCatOut) {
    startMine();
    ASSERT_NE(choice(2), nullptr);
    choice(2)->activate();
    EXPECT_EQ(sent(netid::CS_BETTING_MACAU), bytes(request(2, true)));
    // The pick closes the choice before the server answers, so a second animal cannot be sent
    // meanwhile.
    EXPECT_TRUE(shownChoices().empty());
    EXPECT_EQ(shownMarks(), std::vector<int>{2});

    pickResult(2, true, 1);
    EXPECT_EQ(onBackground(cControlMiniGame::kTagIdle + 2), nullptr) << "the cat's idle goes";
    EXPECT_NE(onBackground(cControlMiniGame::kTagIdle + 1), nullptr);
    EXPECT_EQ(shownName(onBackground(cControlMiniGame::kTagRondel)), "rondel_attack");
    EXPECT_EQ(shownName(onBackground(cControlMiniGame::kTagAnimal)), "cat_success");
    EXPECT_EQ(shownName(onBackground(cControlMiniGame::kTagEffect)), "Effect_success2");
    // Past the animal's animation but not yet past the 1.5 s effect, so the multiplier must still
    // be missing.
    run(1.1f);
    EXPECT_EQ(shownName(onBackground(cControlMiniGame::kTagAnimal)), "cat_gold");
    EXPECT_EQ(shownName(onBackground(cControlMiniGame::kTagRondel)), "rondel_default");
    EXPECT_FALSE(hasChildScene(control("<_layer>multi"), "Num4"));
    // The end step follows the 1.5 s effect.
    run(0.45f);
    EXPECT_TRUE(hasChildScene(control("<_layer>multi"), "Num4"));
    EXPECT_TRUE(control("<scene>1stWin")->isVisible());
    // The first right pick shows four times the stake: 4 * 2000 = 8000.
    EXPECT_EQ(textOf(control("<_imgNum>prize")), money(4 * kStake[1]));
    EXPECT_EQ(shownName(animals()->getChildByTag(cControlMiniGame::kTagSuccess)), "Result_success");
    EXPECT_TRUE(shownChoices().empty()) << "the buttons wait for the banner";
    // The banner fades out after 0.5 s over 0.2 s; then the player picks again, without the cat.
    run(0.75f);
    // The cat's button stays visible but disabled, while its mark is gone altogether.
    EXPECT_EQ(shownChoices(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(choice(2)->isEnabled());
    EXPECT_TRUE(choice(1)->isEnabled());
    EXPECT_EQ(shownMarks(), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(button("<btn>BtnStop")->isEnabled());
    EXPECT_EQ(onBackground(cControlMiniGame::kTagEffect), nullptr);
    EXPECT_TRUE(controlBoard->getBonusGameFlag());  // not closing
    // The end step restarted the countdown at 10: its next 2 s steps show 9 and 8.
    run(2.0f);
    EXPECT_EQ(textOf(control("<_imgNum>timer")), "8");
}

// A loss runs in sequence: the 1.2 s effect, the loss layer, a wait of 0.5 s and the closing. Each
// part starts when the one before has ended.
TEST_F(AnimalGame, AWrongBatPickLosesAndClosesWhenTheLossLayerEnds) {
    startMine();
    choice(3)->activate();
    pickResult(3, false, 0);
    EXPECT_EQ(shownName(onBackground(cControlMiniGame::kTagAnimal)), "bat_lose");
    EXPECT_EQ(shownName(onBackground(cControlMiniGame::kTagEffect)), "Effect_Lose");
    EXPECT_FALSE(hasChildScene(animals(), "Result_Lose"));
    run(1.25f);  // the 1.2 s loss effect
    cControlMiniGame* g = animals();
    ASSERT_NE(g, nullptr);
    bool lossShown = false;
    // The loss layer has no accessor, so it is recognised as the animation layer that is none of
    // the three known ones.
    for (engine::Node* child : g->getChildren())
        if (auto* layer = dynamic_cast<CCZqAnimationUILayerEx*>(child))
            if (layer != g->getResultWinYou() && layer != g->getResultStopWin() && layer != g->getUserGame()) lossShown = true;
    EXPECT_TRUE(lossShown) << "\"Result_Lose\" plays on the game";
    run(0.9f);
    EXPECT_TRUE(controlBoard->getBonusGameFlag()) << "the game waits for the loss layer's end";
    const float closesAt = until([&] { return animals() == nullptr; }, 2.0f);
    // By now 2.15 s have passed. The layer's last 0.1 s, the wait and the two closing steps add up
    // to 0.8 s, with three frames of tolerance.
    EXPECT_NEAR(closesAt, 0.1f + 0.5f + 0.2f, 3.0f / 60) << "0.5 s after the layer, then 1.2 and 0 over 0.1 s each";
    EXPECT_FALSE(controlBoard->getBonusGameFlag());
}

TEST_F(AnimalGame, AStopPlaysNoAnimalAndShowsThePrize) {
    startMine();
    choice(1)->activate();
    EXPECT_EQ(sent(netid::CS_BETTING_MACAU), bytes(request(1, true)));
    pickResult(1, true, 1);
    // Waits for the end step and the banner, after which the stop button can be used.
    run(2.3f);
    engine::Node* gold = onBackground(cControlMiniGame::kTagAnimal);
    ASSERT_EQ(shownName(gold), "pig_gold");
    button("<btn>BtnStop")->activate();
    EXPECT_EQ(sent(netid::CS_BETTING_MACAU), bytes(request(0, false)));
    pickResult(0, true, 1, true, 123456789);
    // The same node as before the stop. A new animation would have put another one in its place.
    EXPECT_EQ(onBackground(cControlMiniGame::kTagAnimal), gold) << "no animal animation";
    run(0.05f);
    CCZqAnimationUILayerEx* stopWin = animals()->getResultStopWin();
    ASSERT_NE(stopWin, nullptr);
    EXPECT_TRUE(stopWin->isVisible());
    EXPECT_EQ(textOf(stopWin->getControl("<_imgNum>MoneyWin")), money(123456789));
    EXPECT_EQ(textOf(control("<_imgNum>prize")), money(123456789));
    EXPECT_TRUE(controlBoard->getBonusGameFlag());
    EXPECT_NEAR(until([&] { return !controlBoard->getBonusGameFlag(); }, 2.0f), 1.5f, 3.0f / 60) << "the layer's end closes";
}

// The count in the result decides: 3 ends the game with the win layer even though no earlier picks
// were sent. The amount shown is the one the server sent.
TEST_F(AnimalGame, AThirdRightPickWinsWithoutTheSuccessBanner) {
    startMine();
    pickResult(4, true, 3, false, 64000);
    run(1.55f);
    EXPECT_TRUE(control("<scene>3rdWin")->isVisible());
    EXPECT_TRUE(animals()->getResultWinYou()->isVisible());
    EXPECT_EQ(textOf(animals()->getResultWinYou()->getControl("<_imgNum>MoneyWin")), money(64000));
    EXPECT_EQ(animals()->getChildByTag(cControlMiniGame::kTagSuccess), nullptr);
    EXPECT_TRUE(shownChoices().empty());
}

// The end step waits for the effect if there is one, otherwise for the animal. Kind 7 shows the
// pig and waits 1.5 s, while the chicken comes without an effect and waits 1 s.
TEST_F(AnimalGame, TheAnimalOfAResultAndItsWait) {
    struct Case {
        int kind;
        const char* animation;
        const char* effect;
        float wait;  // the effect's length, else the animal's
    } cases[] = {{7, "pig_success", "Effect_success1", 1.5f}, {4, "chicken_success", "", 1.0f}};
    for (const Case& c : cases) {
        // Starts a new game for each row, so the multiplier of the row before cannot end the wait
        // at once.
        startMine();
        pickResult(c.kind, true, 1);
        EXPECT_EQ(shownName(onBackground(cControlMiniGame::kTagAnimal)), c.animation) << c.kind;
        EXPECT_EQ(shownName(onBackground(cControlMiniGame::kTagEffect)), c.effect) << c.kind;
        // The multiplier appears with the end step and so marks when the wait is over. Two frames
        // of tolerance are about 0.033 s.
        EXPECT_NEAR(until([&] { return hasChildScene(control("<_layer>multi"), "Num4"); }, 3.0f), c.wait, 2.0f / 60)
            << c.kind;
    }
}

}  // namespace
}  // namespace bonustest
