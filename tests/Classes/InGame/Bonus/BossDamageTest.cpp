// The boss's damage numbers and kill guide over the adventure map's real damage tables: the five
// components of a player's attack, the weak hit's double and its skill bonus, the dice percent of
// a normal hit, and the guide's weak and dice kills.
#include <set>
#include <utility>

#include "Classes/InGame/Helper/DamageTables.h"
#include "BossGauge.h"
#include "screens/InGame/Bonus/CBossMonster.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqFont.h"
#include "ui/cImgNumber.h"
#include "ui/CCZqUILayer.h"
#include "model/CLocalizeManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Scene.h"
#include "support/SourcePaths.h"

namespace damagetables {
namespace {

// Gives each test a boss on a running scene, with small damage tables and a clock the test steps
// by hand. The tests load attack rows and skill values, have the boss play a hit or show its kill
// guide, then read the texts and visibility back from the popups among its children. HP changes
// arrive as telegrams on the fixture's clock, so a test must run frames before it checks them.
class BossDamage : public DamageTables {
protected:
    void SetUp() override {
        DamageTables::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));
        ZqFileUtils::ClearSearchPath();
        CLocalizeManager::sharedClass();  // made first: it names a default font of its own
        CCZqUILayer::s_defaultFontName = ::testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        // The messenger reads the fixture's own clock, so a telegram falls due only after enough
        // calls of frame(). The lambda holds this fixture, and TearDown must take it out again
        // before the fixture goes.
        CMessenger::setTimeSource([this] { return nowMs; });
        CInGameData::sharedClass()->setSceneGame(&link);
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
        // The dice percent of a normal hit: 100 + 10 t for the total t.
        std::vector<BOSS_DICE> dice;
        // Rows exist for totals 2 to 12 only, 120 to 220 percent. A total of 13 finds no row,
        // which the normal-hit test uses.
        for (int t = 2; t <= 12; ++t) dice.push_back(BOSS_DICE{t, 1, 100 + 10 * t});
        data.write("Data/BossDice.dat", bytesOf(dice));
    }
    void TearDown() override {
        CInGameData::sharedClass()->setSceneGame(nullptr);
        CMessenger::setTimeSource(nullptr);
        DamageTables::TearDown();
    }
    // The maximum HP stays 1000 whatever HP is passed. A failed creation is reported here and
    // returns null, so callers still assert before use.
    CBossMonster* boss(int hp) {
        CBossMonster* made = CBossMonster::createBossMonster(0, 0, hp, 1000);
        EXPECT_NE(made, nullptr);
        if (made) stage->addChild(made);
        return made;
    }
    // The clock moves first and telegrams go out last, so those that fall due within this frame
    // are delivered after the engine has stepped its actions.
    void frame() {
        nowMs += 17;
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        CMessenger::sharedClass()->dispatchDelayedMessage(0);
    }
    void run(float seconds) {
        for (int i = static_cast<int>(seconds * 60); i > 0; --i) frame();
    }
    struct Popup {
        std::string text;
        bool shown;
        engine::Vec2 at;
    };
    // The damage popups by component (1-5).
    static std::map<int, Popup> popups(CBossMonster* b) {
        // Keyed by the last digit of the popup's scene name. Popups of two hits on screen together
        // would share keys and the later child would win, so let one hit's popups close before
        // reading the next.
        std::map<int, Popup> out;
        for (engine::Node* child : b->getChildren()) {
            auto* popup = dynamic_cast<CCZqPopupX*>(child);
            if (!popup || child->getLocalZOrder() != 8) continue;
            CCZqSprite* main = popup->getMainSpriteX();
            const std::string name = main->getMultiSceneName(main->aniGetDrawingNo());
            auto* number = dynamic_cast<cImgNumber*>(popup->getControlX("<_imgNum>damage"));
            out[name.back() - '0'] = {number->getText().c_str(), number->isVisible(), popup->getPosition()};
        }
        return out;
    }
    static std::string text(engine::Node* node) {
        auto* font = dynamic_cast<CCZqFont*>(node);
        return font ? font->getText().c_str() : "<none>";
    }
    // Components (100, 0, 50, 0, 30): grade 2's attack, nothing by level, adventure level 1's
    // attack, no festival, skill 44.
    void fiveComponents() {
        load({{1, 2, 100}, {3, 1, 50}}, 0, 0);
        cInGameHelper::sharedClass()->setApplySkillValue(44, 0, 30);
    }

    engine::Scene* stage = nullptr;
    struct Link : CInGameSceneLink {
        bool getInVisibleProcess() const override { return false; }
    } link;
    int64_t nowMs = 1000;
};

TEST_F(BossDamage, AWeakHitDoublesEachComponentAndTheSkillRaisesTheTotal) {
    fiveComponents();
    // The 50 percent goes on the total alone: the doubled parts 200 + 100 + 60 make 360, and 360 *
    // 1.5 = 540, while the popups keep their plain doubled numbers.
    cInGameHelper::sharedClass()->setApplySkillValue(CBossMonster::kSkillWeaknessDamage, 0, 50);
    CBossMonster* b = boss(1000);
    ASSERT_NE(b, nullptr);
    // The longest popup lasts 1.2 s.
    EXPECT_EQ(b->playBossDemageEffect(0, true), 1700);
    std::map<int, Popup> shown = popups(b);
    ASSERT_EQ(shown.size(), 5u);
    const std::pair<const char*, bool> want[5] = {{"200", true}, {"0", false}, {"100", true}, {"0", false}, {"60", true}};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(shown[k].text, want[k - 1].first) << k;
        EXPECT_EQ(shown[k].shown, want[k - 1].second) << k;
    }
    // Each stands on one of the five damage places of the boss's art.
    std::set<std::pair<float, float>> places, expected;
    // Compared as sets because the place each component takes is left open. Five popups filling
    // five different places also proves that no two overlap.
    for (auto& [k, popup] : shown) places.insert({popup.at.x, popup.at.y});
    for (int p = 1; p <= 5; ++p) expected.insert({-130.0f + 60 * p, 80.0f});
    EXPECT_EQ(places, expected);
    auto* total = dynamic_cast<cImgNumber*>(bosstest::bossGauge(b)->getControlX("<_imgNum>total_damage"));
    EXPECT_EQ(std::string(total->getText().c_str()), "-540");
    EXPECT_EQ(total->getTag(), -540);
    // The gauge takes the five parts when the numbers show, 300 ms in.
    run(0.25f);
    // 15 frames move the clock 255 ms, short of the 300.
    EXPECT_EQ(b->getHp(), 1000);
    run(0.1f);
    // Six more frames bring the clock to 357 ms. The HP falls by the parts' 360, not by the 540
    // shown as the total.
    EXPECT_EQ(b->getHp(), 640);
}

TEST_F(BossDamage, ANormalHitTakesTheDicePercentCutTowardZero) {
    fiveComponents();
    CBossMonster* b = boss(1000);
    ASSERT_NE(b, nullptr);
    struct Case {
        int dice;
        const char* first;
        const char* third;
        const char* fifth;
        const char* total;
    };
    // Dice 12 gives 220 percent: 100, 50 and 30 become 220, 110 and 66, together 396. Dice 5 gives
    // 150 percent and 270. Dice 13 has no row, so every part is 0 and the total still carries its
    // minus sign.
    for (const Case& c : {Case{12, "220", "110", "66", "-396"}, Case{5, "150", "75", "45", "-270"},
                          Case{13, "0", "0", "0", "-0"}}) {
        b->setDiceNum(c.dice);
        b->playBossDemageEffect(0, false);
        std::map<int, Popup> shown = popups(b);
        EXPECT_EQ(shown[1].text, c.first) << c.dice;
        EXPECT_EQ(shown[3].text, c.third) << c.dice;
        EXPECT_EQ(shown[5].text, c.fifth) << c.dice;
        auto* total = dynamic_cast<cImgNumber*>(bosstest::bossGauge(b)->getControlX("<_imgNum>total_damage"));
        EXPECT_EQ(std::string(total->getText().c_str()), c.total) << c.dice;
        run(1.3f);  // the popups have closed
        EXPECT_TRUE(popups(b).empty());
    }
}

TEST_F(BossDamage, TheKillGuideShowsTheWeakKillAndTheSmallestKillingDice) {
    load({{1, 2, 100}}, 0, 0);
    cStringTable::sharedClass()->setText("s4282", "a weak hit kills");
    cStringTable::sharedClass()->setText("s4283", "dice %d kills");
    struct Case {
        int hp;
        int pending;
        int skill;
        const char* popup;  // null: none
        const char* weak;
        const char* dice;
    };
    // The attack is 100, so a weak hit deals 200 and dice t deals 100 + 10 t. A kill needs more
    // than the HP: at 150, dice 5 deals exactly 150 and the guide names 6. At 205 only dice 11
    // (210) and up suffice. A pending HP of 230 replaces the HP of 100 and rules out both kills.
    // With the skill a weak hit deals 300, enough for 250. Boss_shot_01 shows both kills,
    // Boss_shot_02 just one.
    const Case cases[] = {
        {250, 0, 0, nullptr, "", ""},
        {150, 0, 0, "Boss_shot_01", "a weak hit kills", "dice 6 kills"},
        {205, 0, 0, "Boss_shot_02", "", "dice 11 kills"},
        {100, 230, 0, nullptr, "", ""},
        {250, 0, 50, "Boss_shot_02", "a weak hit kills", ""},
    };
    for (const Case& c : cases) {
        // Set on every pass, 0 included, so no case depends on the value the one before it left in
        // the shared helper.
        cInGameHelper::sharedClass()->setApplySkillValue(CBossMonster::kSkillWeaknessDamage, 0, c.skill);
        CBossMonster* b = boss(c.hp);
        ASSERT_NE(b, nullptr);
        b->setPendingHp(c.pending);
        b->showGuideBossKillControl(0);
        auto* guide = dynamic_cast<CCZqPopupX*>(b->getChildByTag(CBossMonster::tagKILL_GUIDE));
        if (!c.popup) {
            EXPECT_EQ(guide, nullptr) << c.hp;
            continue;
        }
        ASSERT_NE(guide, nullptr) << c.hp;
        EXPECT_EQ(guide->getLocalZOrder(), 256);
        CCZqSprite* main = guide->getMainSpriteX();
        EXPECT_STREQ(main->getMultiSceneName(main->aniGetDrawingNo()), c.popup) << c.hp;
        EXPECT_EQ(text(guide->getControlX("<_text>atk_success")), c.weak) << c.hp;
        EXPECT_EQ(text(guide->getControlX("<_text>dice")), c.dice) << c.hp;
        b->showGuideBossKillControl(0);  // shown again: one guide
        int guides = 0;
        for (engine::Node* child : b->getChildren()) guides += child->getTag() == CBossMonster::tagKILL_GUIDE;
        EXPECT_EQ(guides, 1);
    }
}

TEST_F(BossDamage, ADiceGuideTextWithAnotherConversionShowsUnformatted) {
    load({{1, 2, 100}}, 0, 0);
    // The dice total is a number, which %s can't format, so the text has to appear as it stands.
    // HP 205 makes the dice line show, since dice 11 kills.
    cStringTable::sharedClass()->setText("s4283", "dice %s kills");
    CBossMonster* b = boss(205);
    ASSERT_NE(b, nullptr);
    b->showGuideBossKillControl(0);
    auto* guide = dynamic_cast<CCZqPopupX*>(b->getChildByTag(CBossMonster::tagKILL_GUIDE));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(text(guide->getControlX("<_text>dice")), "dice %s kills");
}

}  // namespace
}  // namespace damagetables
