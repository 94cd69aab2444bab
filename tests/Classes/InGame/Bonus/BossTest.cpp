// The adventure map's boss on the map process's message road: its creation on the board, the HP
// message counting the gauge, the heal and the danger blink, the weak-point message, the death
// and the retreat after an attack with 6038 to the server, the counter-attacks and rewards on the
// board, the sand hell and the refresh. Telegrams fall due on the fixture's virtual clock.
#include "BettingFixture.h"
#include "BossGauge.h"
#include "Classes/RenderBridge/ImgNumberValue.h"
#include "screens/InGame/Bonus/CBossMonster.h"
#include "screens/InGame/Maps/Adventure/cAdventureMap.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "support/ScopedRestore.h"
#include "ui/CCZqMenu.h"
#include "ui/CCZqMenuItemSprite.h"
#include "zqrender/ZqFileUtils.h"

namespace bonustest {
namespace {

// Adds two more calls to the base board's call list, so that tests can ask for them by name with
// named(). After the delay, the numbers land in the fields a and b in the order note() takes them:
// a "warning" keeps kind in a and boss in b.
class BossBoard : public moneytest::RecordingBoard {
public:
    // Builds the board in two phases, with the clock in place before init() runs. The result is
    // autoreleased, so the caller has to attach it to a parent to keep it, as SetUp does with the
    // stage.
    static BossBoard* make(const int64_t* clock) {
        auto* board = new BossBoard();
        board->clock = clock;
        board->init();
        board->autorelease();
        return board;
    }
    // A null message is noted as "<null>", which keeps it apart from an alert with empty text; the
    // reward table below expects empty text in two of its cases.
    void BOARD_HUD_ALERT_MESSAGE(int delayMs, CStateMachine*, int slot, const char* message) override {
        note("alert", delayMs, slot, 0, 0, message ? message : "<null>");
    }
    // The dice buttons the board lays out for a map kind.
    void buildDiceButtons(int mapKind) {
        m_mapKind = mapKind;
        initDiceButtons();
    }
    // Records the warning only; no banner is shown, so a test reads the delay and the kind from
    // the call list.
    void BOARD_BOSS_WARNING_NOTICE(int delayMs, CStateMachine*, int kind, int boss) override {
        note("warning", delayMs, kind, boss);
    }
};

// Fixture for the boss tests. It swaps the betting fixture's board for a BossBoard and works on
// whichever boss CInGameData currently holds, so a test that wants a fresh boss clears that one
// first and then calls make().
class Boss : public Betting {
protected:
    // The square the boss is created on. The side of this square picks the boss's art, and the
    // activity sprite carries the number as its tag.
    static constexpr int kSquare = 9;

    Boss() { regions.kinds = {0, 1, 2, 4, 5}; }
    void SetUp() override {
        Betting::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // lines below would go on with a half-built stage.
        if (HasFatalFailure()) return;
        use<cAdventureMap>(5);
        // The boss's art comes before the network fixture's popups of the same names.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        // The swap takes several steps that belong together: the fixture's pointer and the global
        // g_pObjBoard must both move to the new board, or one of them would still name the removed
        // one. The four HUDs are then handed over again, because they were given to the old board.
        stage->removeChild(board, true);
        board = BossBoard::make(&nowMs);
        stage->addChild(board);
        g_pObjBoard = board;
        for (int slot = 0; slot < 4; ++slot) board->putHud(slot, huds[slot]);
    }
    void TearDown() override {
        // The data manager is a shared object that outlives the test. Without this reset, the 2500
        // set by the blink test would shift the danger threshold of later tests.
        cDataFileManager::sharedClass()->setClientOption(0, CBossMonster::kDangerOption);
        Betting::TearDown();
    }
    // Takes the current HP first, while createBoss takes the maximum first: make(700) calls
    // createBoss(9, 1000, 700). The null check is not fatal, so a failed creation still returns
    // null to the caller.
    CBossMonster* make(int hp, int maxHp = 1000) {
        board->createBoss(kSquare, maxHp, hp);
        CBossMonster* made = CInGameData::sharedClass()->getBossMonster();
        EXPECT_NE(made, nullptr);
        return made;
    }
    // Yields null when the gauge has no cImgNumber of that name. The gauge itself must exist,
    // since it is dereferenced unchecked.
    cImgNumber* gaugeNumber(CBossMonster* b, const char* name) const {
        return dynamic_cast<cImgNumber*>(bosstest::bossGauge(b)->getControlX(name));
    }
    // The values a counting number shows, frame by frame, until it rests for 0.2 s.
    std::vector<int64_t> counted(cImgNumber* number) {
        // The list starts with the value shown now, so its size is one more than the number of
        // changes, and a number that stays still gives a list of one.
        std::vector<int64_t> seen{imgnumber::shownValue(number)};
        int quiet = 0;
        // Twelve unchanged frames in a row end the wait, and each change starts the tally again. A
        // count that paused for that long between two steps would be cut short, and one that kept
        // changing would keep the loop running.
        while (quiet < 12) {
            frame();
            if (imgnumber::shownValue(number) != seen.back()) {
                seen.push_back(imgnumber::shownValue(number));
                quiet = 0;
            } else {
                ++quiet;
            }
        }
        return seen;
    }
    // Feeds an HP telegram in through the receiving path instead of calling the boss directly, so
    // the message handler is tested too. Only the second field varies.
    void hpMessage(int hp) { receive(8061, Bytes().i32(0).i32(hp).u8(0).get()); }
    // The cast is unchecked and holds only after SetUp has swapped the board.
    BossBoard* bossBoard() const { return static_cast<BossBoard*>(board); }
};

TEST_F(Boss, TheBoardMakesTheBossWithItsGaugeHiddenIdleAndDimmed) {
    CBossMonster* b = make(700);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getLocalZOrder(), 3002);
    EXPECT_EQ(b->getContentSize().width, 1280);
    EXPECT_EQ(b->getContentSize().height, 825);
    // Half of the 1280 x 825 content size, so the boss sits at the centre.
    EXPECT_EQ(b->getPosition(), engine::Vec2(640, 412.5f));
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(b->getState(), CBossMonster::STATE_IDLE);
    EXPECT_FALSE(b->getActive());
    EXPECT_FLOAT_EQ(b->getBackUpVolume(), -1);
    // Neither a counter-attack nor a reward waits: the skill step shows nothing and takes no time.
    EXPECT_EQ(b->attackBossSkill(0, 0, false), 0);
    EXPECT_TRUE(bossBoard()->named("alert").empty());
    char file[40];
    // The side counts from zero and the art files from one, with two digits: side 0 loads
    // AdventureBoss_01.
    std::snprintf(file, sizeof file, "spr/AdventureBoss_%02d.zqspr", CInGameData::sharedClass()->getObjectBlock(kSquare)->getSide() + 1);
    EXPECT_EQ(b->getSprFileName(), file);  // the kind of the square's side
    ASSERT_NE(bosstest::bossActivity(b), nullptr);
    EXPECT_EQ(shownName(bosstest::bossActivity(b)), "bossIdle");
    EXPECT_EQ(bosstest::bossActivity(b)->getTag(), kSquare);
    // Gives the dimming time to finish. An opacity of 80 is the dimmed level in these tests, 255
    // the lit one.
    run(0.45f);
    EXPECT_EQ(bosstest::bossActivityOpacity(b), 80);
    EXPECT_EQ(bosstest::bossGauge(b)->getLocalZOrder(), 4);
    // The z-orders stack the bars with gauge_hp (128) in front, gauge_hp3 (64) behind it and
    // gauge_hp2 (32) at the back, so a longer bar behind shows past the end of the front one.
    EXPECT_EQ(bosstest::bossGaugeBar(b, "gauge_hp")->getLocalZOrder(), 128);
    EXPECT_EQ(bosstest::bossGaugeBar(b, "gauge_hp2")->getLocalZOrder(), 32);
    EXPECT_EQ(bosstest::bossGaugeBar(b, "gauge_hp3")->getLocalZOrder(), 64);
    EXPECT_EQ(textOf(gaugeNumber(b, "<_imgNum>hp")), "700");
    EXPECT_EQ(textOf(gaugeNumber(b, "<_imgNum>max_hp")), "1000");
    engine::Node* sparkle = b->getChildByTag(CBossMonster::tagGAUGE_PLUS);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_FALSE(sparkle->isVisible());
    // No fighter yet: called up and refreshed, the boss stays dimmed.
    b->setIsShow(true);
    b->refresh();
    EXPECT_FALSE(b->getActive());
    EXPECT_EQ(bosstest::bossActivityOpacity(b), 80);
    // A kind without art makes no boss.
    CInGameData::sharedClass()->setBossMonster(nullptr);
    EXPECT_EQ(CBossMonster::createBossMonster(3, 8, 10, 10), nullptr);
}

TEST_F(Boss, TheAppearanceLowersTheMusicUntilItEndsThenTheBossIdlesLit) {
    CBossMonster* b = make(1000);
    cSoundManager* sound = cSoundManager::sharedClass();
    const float before = sound->getMusicVolume();
    // The sound manager is shared, so the old volume is put back when the scope ends, even if an
    // assertion leaves the test early.
    testsupport::AtScopeEnd restore([&] { sound->SetBGMVolum(before, false); });
    sound->SetBGMVolum(0.7f, false);
    b->BOSS_MONSTER_ACTIVITY_IN(0, board, 1);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->getState(), CBossMonster::STATE_APPEAR);
    // The backup volume holds the music level only while the music is lowered. The value -1 means
    // nothing is stored, which is how it starts and what it returns to once the appearance is
    // over.
    EXPECT_FLOAT_EQ(b->getBackUpVolume(), 0.7f);
    EXPECT_FLOAT_EQ(sound->getMusicVolume(), 0.1f);
    run(1.25f);
    EXPECT_FLOAT_EQ(sound->getMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(b->getBackUpVolume(), -1);
    EXPECT_EQ(b->getState(), CBossMonster::STATE_IDLE);
    EXPECT_TRUE(b->getActive());
    EXPECT_EQ(bosstest::bossActivityOpacity(b), 255);
}

TEST_F(Boss, EachActivityPlaysItsSpriteAndWhatFollowsIt) {
    struct Case {
        const char* what;
        void (CBossMonster::*play)(int, CStateMachine*);
        bool dies;
        const char* sprite;
        int state;
        float length;
        // Differs from the state during the sprite only where the boss goes back to idle. An
        // attack stays in 5 and a death in 6, and an encounter stays in 4 if the boss is marked as
        // dying.
        int after;  // the state once the sprite has ended
    };
    const Case cases[] = {
        {"encounter", &CBossMonster::BOSS_MONSTER_ACTIVITY_ENCOUNTER, false, "bossEncounter", 4, 0.8f, 1},
        {"encounter of a dying boss", &CBossMonster::BOSS_MONSTER_ACTIVITY_ENCOUNTER, true, "bossEncounter", 4, 0.8f, 4},
        {"double encounter", &CBossMonster::BOSS_MONSTER_ACTIVITY_ENCOUNTER2X, false, "bossEncounter2x", 4, 0.9f, 1},
        {"attack", &CBossMonster::BOSS_MONSTER_ACTIVITY_ATTACK, false, "bossAttack", 5, 0.7f, 5},
        {"retreat", &CBossMonster::BOSS_MONSTER_ACTIVITY_OUT, false, "bossOut", 3, 0.6f, 1},
        {"death", &CBossMonster::BOSS_MONSTER_ACTIVITY_DIE, true, "bossDie", 6, 1.5f, 6},
    };
    for (const Case& c : cases) {
        // Drops the previous boss so that its state and die flag don't carry over into this case.
        CInGameData::sharedClass()->setBossMonster(nullptr);
        CBossMonster* b = make(1000);
        // Has to come before the activity starts, because the flag decides whether the encounter
        // falls back to idle afterwards.
        b->setIsDie(c.dies);
        (b->*c.play)(0, board);
        EXPECT_EQ(shownName(bosstest::bossActivity(b)), c.sprite) << c.what;
        EXPECT_EQ(b->getState(), c.state) << c.what;
        // The extra 0.05 s carries the clock past the last frame, so that the change of state at
        // the sprite's end has happened.
        run(c.length + 0.05f);
        EXPECT_EQ(b->getState(), c.after) << c.what;
    }
    // Called up for a fight, the boss stays lit when told to dim.
    CBossMonster* b = make(1000);
    b->BOSS_MONSTER_ACTIVE(0, board);
    b->setIsShow(true);
    b->BOSS_MONSTER_DEACTIVE(0, board);
    EXPECT_TRUE(b->getActive());
    b->setIsShow(false);
    b->BOSS_MONSTER_DEACTIVE(0, board);
    EXPECT_FALSE(b->getActive());
}

TEST_F(Boss, TheHpMessageCountsInOneStepForSmallChangesAndTenOtherwise) {
    struct Case {
        int hp;
        size_t values;  // the start and every step
    };
    // From 1000 HP, changes of 5 and 10 take one step and give two values, a change of 100 takes
    // ten steps and gives eleven, and no change leaves the start value alone. The switch to ten
    // steps thus lies somewhere above 10 and at or below 100.
    for (const Case& c : {Case{995, 2}, Case{990, 2}, Case{900, 11}, Case{1000, 1}}) {
        CInGameData::sharedClass()->setBossMonster(nullptr);
        CBossMonster* b = make(1000);
        hpMessage(c.hp);
        EXPECT_EQ(b->getHp(), c.hp);
        // Pending HP is filled only while a delayed change is waiting; without a delay the message
        // applies at once.
        EXPECT_EQ(b->getPendingHp(), 0);
        const std::vector<int64_t> seen = counted(gaugeNumber(b, "<_imgNum>hp"));
        EXPECT_EQ(seen.size(), c.values) << c.hp;
        EXPECT_EQ(seen.back(), c.hp);
        EXPECT_NEAR(bosstest::bossGaugeBar(b, "gauge_hp")->aniGetProgressRatio(), c.hp / 1000.0f, 0.001f);
    }
}

TEST_F(Boss, TheHpMessageWaitsTheDelayOfTheLastAttack) {
    CBossMonster* b = make(1000);
    // The delay serves one message. Receiving it moves the 500 ms into the queued change and
    // resets the field to 0, while getHp() keeps the old 1000 and the new 800 waits as pending.
    b->setHpChangeDelay(500);
    hpMessage(800);
    EXPECT_EQ(b->getHp(), 1000);
    EXPECT_EQ(b->getPendingHp(), 800);
    EXPECT_EQ(b->getHpChangeDelay(), 0);
    run(0.52f);
    EXPECT_EQ(b->getHp(), 800);
    EXPECT_EQ(b->getPendingHp(), 0);
}

// The fourth argument of BOSS_MONSTER_HP_CHANGE turns on the plus number and the fifth the sum. HP
// runs 500, 800, 600, 450 through the test, and each step relies on where the one before left the
// gauge.
TEST_F(Boss, AHealCountsItsPlusFromZeroAndTheBarsGrowOneAfterTheOther) {
    CBossMonster* b = make(500);
    b->updateHpGauge(500, false, false);
    b->BOSS_MONSTER_HP_CHANGE(0, nullptr, 800, true, false);
    cImgNumber* plus = gaugeNumber(b, "<_imgNum>total_damage_plus");
    EXPECT_EQ(imgnumber::shownValue(plus), 0);
    engine::Node* sparkle = b->getChildByTag(CBossMonster::tagGAUGE_PLUS);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(sparkle->isVisible());
    EXPECT_EQ(shownName(sparkle), "gauge_plus");
    // In a heal gauge_hp3 runs ahead and gauge_hp follows. At 0.3 s the first is past 0.6 while
    // the second still rests at 0.5; at 0.45 s the first has reached 0.8 with the second on its
    // way; at 0.55 s both are there.
    run(0.3f);
    EXPECT_GT(bosstest::bossGaugeBar(b, "gauge_hp3")->aniGetProgressRatio(), 0.6f);
    EXPECT_NEAR(bosstest::bossGaugeBar(b, "gauge_hp")->aniGetProgressRatio(), 0.5f, 0.001f);
    run(0.15f);
    EXPECT_NEAR(bosstest::bossGaugeBar(b, "gauge_hp3")->aniGetProgressRatio(), 0.8f, 0.001f);
    EXPECT_LT(bosstest::bossGaugeBar(b, "gauge_hp")->aniGetProgressRatio(), 0.8f);
    run(0.1f);
    EXPECT_NEAR(bosstest::bossGaugeBar(b, "gauge_hp")->aniGetProgressRatio(), 0.8f, 0.001f);
    EXPECT_EQ(counted(plus).back(), 300);
    // A drop with only the plus flag counts no plus and leaves a trailing bar.
    b->BOSS_MONSTER_HP_CHANGE(0, nullptr, 600, true, false);
    // The 300 is left over from the heal (800 - 500); a count for this drop would have started
    // again from zero.
    EXPECT_EQ(imgnumber::shownValue(plus), 300);
    // In a drop the roles turn round: gauge_hp jumps to 0.6 at once and gauge_hp2 lags behind,
    // showing the HP just lost.
    EXPECT_NEAR(bosstest::bossGaugeBar(b, "gauge_hp")->aniGetProgressRatio(), 0.6f, 0.001f);
    EXPECT_GT(bosstest::bossGaugeBar(b, "gauge_hp2")->aniGetProgressRatio(), 0.7f);
    // The sum counts a drop from zero as well.
    b->BOSS_MONSTER_HP_CHANGE(0, nullptr, 450, false, true);
    // The size of the drop is shown without a sign: 600 - 450 = 150.
    EXPECT_EQ(counted(gaugeNumber(b, "<_imgNum>total_damage_sum")).back(), 150);
}

TEST_F(Boss, TheBarsBlinkAtTheDangerRatioOfOption58) {
    struct Case {
        int64_t option;
        int hp;
        bool blinks;
    };
    // The option is in hundredths of a percent of the maximum HP, and the limit itself still
    // blinks: 2500 means 25 %, so 250 of 1000 blinks and 251 does not. An option of 0 falls back
    // to 10 %, hence 100 against 101. A boss at 0 HP blinks as well.
    for (const Case& c : {Case{0, 100, true}, Case{0, 101, false}, Case{0, 0, true}, Case{2500, 250, true},
                          Case{2500, 251, false}}) {
        cDataFileManager::sharedClass()->setClientOption(c.option, CBossMonster::kDangerOption);
        CInGameData::sharedClass()->setBossMonster(nullptr);
        CBossMonster* b = make(1000);
        run(0.6f);  // the gauge popup has opened
        b->updateHpGauge(c.hp, false, false);
        run(0.12f);
        // The action tags don't follow the numbering of the bars: gauge_hp2 uses 10002 and
        // gauge_hp3 uses 10001.
        const struct {
            CCZqSprite* bar;
            int tag;
        } bars[] = {{bosstest::bossGaugeBar(b, "gauge_hp"), 10000},
                    {bosstest::bossGaugeBar(b, "gauge_hp2"), 10002},
                    {bosstest::bossGaugeBar(b, "gauge_hp3"), 10001}};
        for (const auto& bar : bars) {
            EXPECT_EQ(bar.bar->getActionByTag(bar.tag) != nullptr, c.blinks) << c.option << " " << c.hp << " " << bar.tag;
            // Opacity is checked only for a bar at rest, because that of a blinking bar depends on
            // the moment it is read.
            if (!c.blinks) { EXPECT_EQ(bar.bar->getOpacity(), 255); }
        }
        // Back above the threshold the blinking stops at full opacity.
        b->updateHpGauge(900, false, false);
        for (const auto& bar : bars) {
            EXPECT_EQ(bar.bar->getActionByTag(bar.tag), nullptr);
            EXPECT_EQ(bar.bar->getOpacity(), 255);
        }
    }
}

TEST_F(Boss, TheWeakPointMessageCallsTheBossUpAndShowsItsMarkAfter900Ms) {
    CBossMonster* b = make(1000);
    // The second field is the weak-point number, which picks the scene "Num_3" checked below.
    receive(8048, Bytes().i32(kMine).i32(3).i32(5).get());
    EXPECT_EQ(b->getChildByTag(CBossMonster::tagWEAK_POINT), nullptr);
    run(0.92f);
    auto* mark = dynamic_cast<CCZqPopupX*>(b->getChildByTag(CBossMonster::tagWEAK_POINT));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getLocalZOrder(), 256);
    EXPECT_EQ(shownName(mark->getControlX("<scene>weak_num")), "Num_3");
    // The unlit boss came in again (without lowering the music) and is lit now.
    EXPECT_EQ(b->getState(), CBossMonster::STATE_APPEAR);
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(b->getActive());
    // Still -1, so this entrance stored no music volume, unlike the one started with
    // BOSS_MONSTER_ACTIVITY_IN.
    EXPECT_FLOAT_EQ(b->getBackUpVolume(), -1);
    // No damage at all: no kill guide.
    EXPECT_EQ(b->getChildByTag(CBossMonster::tagKILL_GUIDE), nullptr);
    run(1.25f);
    EXPECT_EQ(b->getState(), CBossMonster::STATE_IDLE);
    // Called up for its fighter, the boss stays lit when told to dim and when refreshed.
    b->BOSS_MONSTER_DEACTIVE(0, board);
    EXPECT_TRUE(b->getActive());
    b->refresh();
    EXPECT_TRUE(b->getActive());
    EXPECT_EQ(bosstest::bossActivityOpacity(b), 255);
}

TEST_F(Boss, TheAttackResultMessageCarriesTheAttackToTheNewHpTheRewardAndTheServer) {
    // The adventure board's dice buttons, laid out from their art.
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
    ZqFileUtils::ClearSearchPath();
    bossBoard()->buildDiceButtons(5);
    // Collects only the buttons disabled at the start. The one found enabled after
    // BOARD_BOSS_VISIBLE_DICE_BTN is then the boss's roll button, told apart by its change and not
    // by a name or tag.
    std::vector<CCZqMenuItemSprite*> buttons;
    for (engine::Node* child : board->getChildren())
        if (dynamic_cast<CCZqMenu*>(child))
            for (engine::Node* item : child->getChildren())
                if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(item))
                    if (!button->isEnabled()) buttons.push_back(button);
    board->BOARD_BOSS_VISIBLE_DICE_BTN(0, board, kMine);
    CCZqMenuItemSprite* roll = nullptr;
    for (CCZqMenuItemSprite* button : buttons)
        if (button->isEnabled()) roll = button;
    ASSERT_NE(roll, nullptr);
    // Lets the button's parent fade in fully, so that the later drop to 0 is a real change.
    run(0.5f);
    ASSERT_EQ(roll->getParent()->getOpacity(), 255);

    CBossMonster* b = make(1000);
    // Puts the boss into the state of a fight under way: a mark to be removed, called up and lit.
    b->showWeakPoint(2);
    b->setIsShow(true);
    b->BOSS_MONSTER_ACTIVE(0, board);
    // kMine attacks with 3 and 4 off the weak point, the boss is left with 640 HP, reward 15
    // follows, and the reward money record (at +72) pays kMine 777.
    receive(8049, Bytes()
                      .i32(kMine).i32(3).i32(4).i32(0).i32(640).i32(-1).i32(CBossMonster::BOSS_REWARD_WEAKPOINT)
                      .zeros(12)
                      .zeros(32)
                      .i32(-1).i64(0).i32(kMine).i64(0).i64(777).i32(1).f32(0.5f).zeros(32).i32(-1)
                      .u8(0)
                      .zeros(32)
                      .get());
    EXPECT_FALSE(roll->isEnabled());
    run(0.25f);
    EXPECT_EQ(roll->getParent()->getOpacity(), 0);
    // A quarter of a second in, the attack is still playing, so the mark and the old HP must both
    // still be there; they change only when the hit is processed.
    EXPECT_NE(b->getChildByTag(CBossMonster::tagWEAK_POINT), nullptr);
    EXPECT_EQ(textOf(gaugeNumber(b, "<_imgNum>hp")), "1000");
    EXPECT_GT(until([&] { return textOf(gaugeNumber(b, "<_imgNum>hp")) == "640"; }, 15.0f), 2.5f);
    EXPECT_EQ(b->getChildByTag(CBossMonster::tagWEAK_POINT), nullptr);
    // The alert comes from the weak-point reward carried in the message, so it shows that the
    // skill step was reached after the damage.
    EXPECT_GE(until([&] { return !bossBoard()->named("alert").empty(); }, 5.0f), 0.0f);
    const std::vector<moneytest::Call> money = bossBoard()->named("play_money");
    ASSERT_EQ(money.size(), 1u);
    EXPECT_EQ(money[0].a, 777);
    EXPECT_GE(until([&] { return peerCount(6038) > 0; }, 10.0f), 0.0f);
    EXPECT_EQ(sent(6038), Bytes().i32(kMine).get());
}

// A reward and a counter-attack are both set up here on purpose: the death must skip them, so the
// checks for no money flight and no banner would mean nothing without them.
TEST_F(Boss, AKillingAttackPlaysTheDeathAndTellsTheServerAtOnce) {
    CBossMonster* b = make(300);
    SScPlayMoneyState reward{};
    reward.iMoneyState = 1;
    reward.tChangedPlayMoney = 777;
    b->setAttackRewordMoney(reward);
    b->setCounterKind(CBossMonster::BOSS_COUNTER_MONEY_DEC);
    b->setIsDie(true);
    // The processing is due at 1700 + 400 = 2100 ms. The test looks at 2050 ms, when nothing may
    // have happened, and again at 2150 ms.
    b->BOSS_MONSTER_DEMAGE_EFFECT(0, board, 0, 0, false);
    // The longest damage popup lasts 1.2 s: the processing follows (1.2 + 0.5) s + 400 ms later.
    run(2.05f);
    EXPECT_NE(b->getState(), CBossMonster::STATE_DIE);
    EXPECT_TRUE(nothingSent(6038));
    run(0.1f);
    EXPECT_EQ(b->getState(), CBossMonster::STATE_DIE);
    EXPECT_EQ(sent(6038), Bytes().i32(kMine).get());
    EXPECT_EQ(b->getHp(), 0);
    EXPECT_TRUE(bossBoard()->named("play_money").empty());
    EXPECT_EQ(board->getChildByTag(CBossMonster::tagMONEY_TEXT), nullptr);
    // Dimmed after the 1.5 s death; no counter-attack followed it (its banner and attack would
    // have begun within 1 s).
    run(1.55f);
    EXPECT_FALSE(b->getActive());
    EXPECT_EQ(b->getState(), CBossMonster::STATE_DIE);
    EXPECT_EQ(shownName(bosstest::bossActivity(b)), "bossDie");
}

TEST_F(Boss, ASurvivedAttackFliesTheRewardWarnsOfDangerRetreatsAndTellsTheServer) {
    CBossMonster* b = make(1000);
    SScPlayMoneyState reward{};
    reward.iSrcSvrPNum = -1;
    reward.iDstSvrPNum = kMine;
    reward.iMoneyState = 1;
    reward.tChangedPlayMoney = 777;
    reward.fDelaySec = 0.5f;
    b->setAttackRewordMoney(reward);
    b->setIsShow(true);
    b->BOSS_MONSTER_ACTIVE(0, board);
    // Switched off first, so that finding it on later proves the end of the flight turned it on.
    helper->GetPlayerInfo(0)->setHudUpdate(false);
    const int64_t at = nowMs;
    // 80 of 1000 HP is below the default 10 %, which is what brings the danger warning.
    b->BOSS_MONSTER_ATTACKED_AFTER_PROCESS(0, board, 0, 80, false);
    EXPECT_EQ(b->getHp(), 80);
    EXPECT_EQ(b->getHpChangeDelay(), 500);
    const std::vector<moneytest::Call> money = bossBoard()->named("play_money");
    ASSERT_EQ(money.size(), 1u);
    // The flight's delay is the record's fDelaySec in milliseconds: 0.5 s gives 500.
    EXPECT_EQ(money[0].delayMs, 500);
    EXPECT_EQ(money[0].a, 777);
    EXPECT_EQ(shownName(board->getChildByTag(CBossMonster::tagMONEY_TEXT)), "Boss_money");
    // No counter-attack or reward: the skill step ends at 2000 ms; the danger warning adds its 2 s.
    const std::vector<moneytest::Call> warning = bossBoard()->named("warning");
    ASSERT_EQ(warning.size(), 1u);
    EXPECT_EQ(warning[0].delayMs, 2000);
    EXPECT_EQ(warning[0].a, 1);
    EXPECT_EQ(warning[0].b, b->getBossKind());
    while (nowMs - at < 3990) frame();
    // The server telegram is due at 2000 ms for the skill step plus 2000 ms for the warning. At
    // 3990 ms it must still be waiting, and 50 ms later it must be out, together with the retreat.
    EXPECT_TRUE(nothingSent(6038));
    EXPECT_NE(b->getState(), CBossMonster::STATE_GONE);
    run(0.05f);
    EXPECT_EQ(sent(6038), Bytes().i32(kMine).get());
    EXPECT_EQ(b->getState(), CBossMonster::STATE_GONE);
    // The receiver's HUD may show his money 2 s after the flight began.
    EXPECT_TRUE(helper->GetPlayerInfo(0)->getHudUpdate());
    // After the 0.6 s retreat the idle comes back invisible.
    run(0.65f);
    EXPECT_EQ(b->getState(), CBossMonster::STATE_IDLE);
    EXPECT_EQ(bosstest::bossActivityOpacity(b), 0);
    // No longer called up: the retreat dimmed it.
    EXPECT_FALSE(b->getActive());
}

TEST_F(Boss, EachCounterAttackAndRewardEndsAtItsOwnDelay) {
    cStringTable::sharedClass()->setText("s4065", "take %s");
    cStringTable::sharedClass()->setText("s4067", "toll doubled");
    cStringTable::sharedClass()->setText("s4068", "attack +%d");
    cStringTable::sharedClass()->setText("s4069", "weak point");
    // The player's attack bonus before the reward. With the buff value of 100 the alert names the
    // gain, 100 - 40 = 60, and the slot then holds 100. Another buff case for kMine further down
    // the table would start from 100, not 40.
    if (stROOM_INFO_ADVENTURE* record = helper->getRoomInfoAdventure()) record->iValue[kMine + 5] = 40;
    const int64_t withdraw = gGlobal->getRgnInfo()->GetWithdrawMoney(0);
    const std::string amount = cUtil::NumToKorAccountMoney(withdraw, 4, false).c_str();
    // The banner lasts 1.5 s (1000 ms counted) and the attack 0.7 s.
    struct Case {
        const char* what;
        int counter;
        int reward;
        int server;
        int square;
        // What attackBossSkill returns, in ms. A counter-attack adds 1000 for the banner and 700
        // for the attack, plus 2000 if its effect has a valid target: the meteor on square 4 ends
        // at 3700, on square 40 at 1700. A kind without a banner leaves just the 700.
        int ends;
        std::string text;  // "-": no alert
    };
    const std::vector<Case> cases = {
        {"robbery without a flight", 3, -1, kMine, 0, 1700 + 2000, "-"},
        {"meteor", 1, -1, kOther, 4, 1700 + 2000, "-"},
        {"meteor outside the board", 1, -1, kOther, 40, 1700, "-"},
        {"sandstorm", 2, -1, kOther, 4, 1700 + 2000, "-"},
        {"no counter and no banner", 10, -1, 0, 0, 700, "-"},
        {"withdraw without money", -1, 11, kMine, 0, 500, "take " + amount},
        {"withdraw twice", -1, 12, kMine, 0, 500, "take " + std::string(cUtil::NumToKorAccountMoney(2 * withdraw, 4, false).c_str())},
        {"toll", -1, 13, kMine, 4, 2500, "toll doubled"},
        {"toll outside the board", -1, 13, kMine, -1, 500, "toll doubled"},
        {"buff", -1, 14, kMine, 0, 2000, "attack +60"},
        {"buff of no player", -1, 14, 5, 0, 500, ""},
        {"weak point", -1, 15, kMine, 0, 2000, "weak point"},
        {"none", -1, 20, kMine, 0, 500, ""},
        {"neither", -1, -1, kMine, 0, 0, "-"},
    };
    // One boss serves all cases, so each case has to set all of the inputs again; a value left out
    // would come from the case before.
    CBossMonster* b = make(1000);
    for (const Case& c : cases) {
        bossBoard()->calls.clear();
        b->setCounterKind(c.counter);
        b->setRewardKind(c.reward);
        b->setTargetSvrPNum(c.server);
        b->setTargetBlock(c.square);
        b->setBuffValue(100);
        EXPECT_EQ(b->attackBossSkill(0, 0, false), c.ends) << c.what;
        // Both kinds are spent: the next skill step shows nothing.
        EXPECT_EQ(b->attackBossSkill(0, 0, false), 0) << c.what;
        // Read after the second call, so a single entry also proves that the spent kinds raised no
        // second alert.
        const std::vector<moneytest::Call> alerts = bossBoard()->named("alert");
        if (c.text == "-") {
            EXPECT_TRUE(alerts.empty()) << c.what;
        } else {
            ASSERT_EQ(alerts.size(), 1u) << c.what;
            EXPECT_EQ(alerts[0].text, c.text) << c.what;
            EXPECT_EQ(alerts[0].delayMs, 0) << c.what;
        }
        if (c.reward == 14 && c.server == kMine) { EXPECT_EQ(helper->getRoomInfoAdventure()->iValue[kMine + 5], 100); }
        // Drops what this case queued, so that its effects can't fall due during later steps.
        CMessenger::sharedClass()->clear();
    }
}

TEST_F(Boss, TheRobberyTakesTheMoneyAndPlaysHalfASecondAfterTheAttack) {
    CBossMonster* b = make(1000);
    setMoney(0, 5000);
    helper->GetPlayerInfo(0)->SetPlayMoney(5000);
    // The record agrees with the 5000 set above: 2000 taken, 3000 left. The destination -1 means
    // no player receives the money.
    SScPlayMoneyState robbed{};
    robbed.iSrcSvrPNum = kMine;
    robbed.tSrcPlayMoney = 3000;
    robbed.iDstSvrPNum = -1;
    robbed.tChangedPlayMoney = 2000;
    robbed.iMoneyState = 4;
    robbed.fDelaySec = 0.25f;
    b->setSkillMoneyState(robbed);
    b->setCounterKind(CBossMonster::BOSS_COUNTER_MONEY_DEC);
    const int64_t at = nowMs;
    EXPECT_EQ(b->attackBossSkill(0, 0, false), 3700);
    // The balance changes as soon as the skill step is called, before any flight starts; the board
    // keeps the earlier 5000 as the payer's cash before the robbery.
    EXPECT_EQ(helper->GetPlayerInfo(0)->GetPlayMoney(), 3000);
    EXPECT_EQ(board->getPayerCashBefore(), 5000);
    const std::vector<moneytest::Call> money = bossBoard()->named("play_money");
    ASSERT_EQ(money.size(), 1u);
    // The flight waits for the banner and attack (1700 ms) and then for the record's own 0.25 s.
    EXPECT_EQ(money[0].delayMs, 1700 + 250);
    // The robbery effect lands on the board at 2200 ms, at the screen centre, over everything.
    auto robbery = [&]() -> engine::Node* {
        // Found by its z-order of 3005, above the boss's 3002. The search runs anew on each call
        // because the effect joins the board only later.
        for (engine::Node* child : board->getChildren())
            if (child->getLocalZOrder() == 3005) return child;
        return nullptr;
    };
    while (nowMs - at < 2190) frame();
    EXPECT_EQ(robbery(), nullptr);
    run(0.05f);
    ASSERT_NE(robbery(), nullptr);
    EXPECT_EQ(shownName(robbery()), "money3");
    EXPECT_EQ(robbery()->getPosition(), engine::Vec2(640, 412.5f));
}

TEST_F(Boss, TheSandHellMovesTheHolesToItsTwoSquares) {
    CBossMonster* b = make(1000);
    CObjectBlock* old = CInGameData::sharedClass()->getObjectBlock(2);
    // An old hole on a third square, so the test can see that generating a new pair clears it.
    old->SetSandHellValue(1);
    b->BOSS_MONSTER_SANDHELL_GENERATE(0, nullptr, 6, 20);
    EXPECT_EQ(old->getStructInfo().cSandHell, 0);
    EXPECT_EQ(CInGameData::sharedClass()->getObjectBlock(6)->getStructInfo().cSandHell, 1);
    EXPECT_EQ(CInGameData::sharedClass()->getObjectBlock(20)->getStructInfo().cSandHell, 2);
    ASSERT_EQ(bossBoard()->named("blackhole").size(), 1u);
    EXPECT_EQ(bossBoard()->named("blackhole")[0].a, 6);
    EXPECT_EQ(bossBoard()->named("whitehole")[0].a, 20);
    // An exit outside the board changes no square.
    bossBoard()->calls.clear();
    // One bad square drops the whole move: entrance 7 is valid but stays empty, and the hole on 6
    // remains. Without that, the board could be left with an entrance that has no exit.
    b->BOSS_MONSTER_SANDHELL_GENERATE(0, nullptr, 7, 32);
    EXPECT_EQ(CInGameData::sharedClass()->getObjectBlock(6)->getStructInfo().cSandHell, 1);
    EXPECT_EQ(CInGameData::sharedClass()->getObjectBlock(7)->getStructInfo().cSandHell, 0);
    EXPECT_TRUE(bossBoard()->named("blackhole").empty());
}

TEST_F(Boss, TheRefreshPutsTheBossBackLitOnlyForAFighter) {
    struct Case {
        int fighter;
        bool shown;
        uint8_t opacity;
    };
    // The boss is lit only with a fighter and the called-up flag together. Player 0 counts as a
    // fighter, while -1 means none, so a test for non-zero would get the first case wrong.
    for (const Case& c : {Case{0, true, 255}, Case{-1, true, 80}, Case{0, false, 80}}) {
        CInGameData::sharedClass()->setBossMonster(nullptr);
        CBossMonster* b = make(640);
        // Moved off its place so that the position check below shows refresh() bringing it back.
        b->setPosition(engine::Vec2(5, 5));
        b->setAttackPNum(c.fighter);
        b->setIsShow(c.shown);
        b->refresh();
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(b->getPosition(), engine::Vec2(640, 412.5f));
        EXPECT_EQ(b->getState(), CBossMonster::STATE_IDLE);
        EXPECT_EQ(b->getActive(), c.opacity == 255);
        EXPECT_EQ(bosstest::bossActivityOpacity(b), c.opacity);
        EXPECT_EQ(textOf(gaugeNumber(b, "<_imgNum>hp")), "640");
    }
    // The end of a replay refreshes a boss that has come onto the board.
    CBossMonster* b = CInGameData::sharedClass()->getBossMonster();
    b->setVisible(false);
    b->setIsAppear(false);
    receive(4724, {});
    EXPECT_FALSE(b->isVisible());
    b->setIsAppear(true);
    receive(4724, {});
    EXPECT_TRUE(b->isVisible());
}

}  // namespace
}  // namespace bonustest
