// The lucky-item draw popup over the lucky-item scene: the currency checks and their shop
// prompts, the confirmation box and its one draw request, the buttons held until the draw's end,
// and the confirmation texts.
#include "GachaPopupFixture.h"

namespace {

using namespace luckyscenetest;
using gachatest::drawButtonsEnabled;
using gachatest::GachaPopupTest;

TEST_F(GachaPopupTest, TheStartAnimationHidesTheButtonsUntilItsEndAndPricesShow) {
    cGotchaPopup* gacha = openGacha();
    ASSERT_NE(gacha, nullptr);
    // No frame has run yet, so this is the state right after opening: buttons hidden and no
    // statue.
    EXPECT_FALSE(gacha->getControl("<btn>gacha_Nomal")->isVisible());
    EXPECT_EQ(gacha->getSprStatueSpr(), nullptr);
    // Eight frames of 0.1 s outlast the start animation. The other tests wait the same way before
    // they press a button.
    frames(8);
    EXPECT_TRUE(gacha->getControl("<btn>gacha_Nomal")->isVisible());
    ASSERT_NE(gacha->getSprStatueSpr(), nullptr);
    EXPECT_TRUE(gacha->getSprStatueSpr()->aniGetPlayLoop());
    // The first price comes from store row 1 and the third from row 158.
    EXPECT_EQ(std::string(gacha->getControlAsCCZqFont("<_text>price1")->getText().c_str()), "1000");
    EXPECT_EQ(std::string(gacha->getControlAsCCZqFont("<_text>price3")->getText().c_str()), "2000");
}

TEST_F(GachaPopupTest, TooLittleCurrencyPromptsItsShopAndSendsNothing) {
    cGotchaPopup* gacha = openGacha();
    ASSERT_NE(gacha, nullptr);
    frames(8);
    // Together 900 and 500 would cover the price of 1000, so a prompt here proves that only Gold
    // is compared. Coin 299 is one short of 300.
    me()->Gold = 900;  // the paid part does not count
    me()->Gold_P = 500;
    me()->Coin = 299;
    const struct {
        const char* button;
        int shop;
    } cases[] = {{"<btn>gacha_Nomal", 5}, {"<btn>gacha_Premium1", 2}, {"<btn>gacha_Premium2", 2}};
    for (const auto& c : cases) {
        ASSERT_TRUE(gacha->sendCommand(c.button));
        EXPECT_EQ(shopPrompt(), c.shop) << c.button;
        EXPECT_EQ(confirmBox(), nullptr);
        // A draw refused for lack of currency must leave the buttons usable, as no result will
        // come to free them.
        EXPECT_TRUE(drawButtonsEnabled(gacha));
        // Removed so that the next case reads its own prompt and not this one.
        popups()->removeInstantPopupByTag(cSceneManager::kGotoShopTag);
    }
    EXPECT_TRUE(requests(2818).empty());
}

TEST_F(GachaPopupTest, OnlyTheConfirmationsYesDrawsAndTheButtonsWaitForTheEnd) {
    cGotchaPopup* gacha = openGacha();
    ASSERT_NE(gacha, nullptr);
    frames(8);
    me()->Coin = 5000;
    ASSERT_TRUE(gacha->sendCommand("<btn>gacha_Premium1"));
    cMessageBox* box = confirmBox();
    ASSERT_NE(box, nullptr);
    // The buttons are held as soon as the box opens, not just after the yes.
    EXPECT_FALSE(drawButtonsEnabled(gacha));
    EXPECT_EQ(gacha->getItemtype(), 2);
    // The no answer closes the box, frees the buttons and sends nothing, so the draw has to be
    // started again below.
    ASSERT_TRUE(box->sendCommand("<btn>noBtn"));
    EXPECT_EQ(confirmBox(), nullptr);
    EXPECT_TRUE(drawButtonsEnabled(gacha));
    EXPECT_TRUE(requests(2818).empty());

    ASSERT_TRUE(gacha->sendCommand("<btn>gacha_Premium1"));
    ASSERT_NE(confirmBox(), nullptr);
    ASSERT_TRUE(confirmBox()->sendCommand("<btn>yesBtn"));
    // Comparing the whole list checks the body and also that exactly one request went out. Its
    // first value is the item type 2 seen above.
    EXPECT_EQ(requests(2818), (std::vector<std::vector<char>>{bytes({2, 0, 0})}));
    EXPECT_FALSE(drawButtonsEnabled(gacha)) << "held until the draw's result";

    // Eleven items do not fit the twenty places less the owned ones: the sender refuses.
    me()->MaxSkillInventory = 10;
    // The buttons are still disabled by the unanswered draw, but sendCommand reaches the popup all
    // the same.
    ASSERT_TRUE(gacha->sendCommand("<btn>gacha_Premium2"));
    ASSERT_NE(confirmBox(), nullptr);
    ASSERT_TRUE(confirmBox()->sendCommand("<btn>yesBtn"));
    // The count stays at the one request of the earlier draw.
    EXPECT_EQ(requests(2818).size(), 1u);
    // A draw refused before sending gets no answer, so the buttons have to come free at once.
    EXPECT_TRUE(drawButtonsEnabled(gacha));
}

TEST_F(GachaPopupTest, TheConfirmationNamesTheSocialPointsOnlyWhenTheWayIsOpen) {
    cGotchaPopup* gacha = openGacha();
    ASSERT_NE(gacha, nullptr);
    frames(8);
    me()->Gold = 5000;
    me()->Coin = 5000;
    // The way is the index into the point table: both single draws read entry 7, the draw of
    // eleven reads entry 13.
    const struct {
        const char* button;
        int way;
        const char* plain;
        const char* points;
    } cases[] = {{"<btn>gacha_Nomal", 7, "draw for gold?", "draw for gold, +30 points?"},
                 {"<btn>gacha_Premium1", 7, "draw for dia?", "draw for dia, +30 points?"},
                 {"<btn>gacha_Premium2", 13, "eleven for dia?", "eleven, +30 points?"}};
    for (const auto& c : cases)
        for (const bool open : {false, true}) {
            // The entry is read when the button is pressed, so it must be set first. With 30 the
            // text names the points, with 0 it stays plain.
            SEND_SPOINT_EXP[c.way] = open ? 30 : 0;
            ASSERT_TRUE(gacha->sendCommand(c.button));
            cMessageBox* box = confirmBox();
            ASSERT_NE(box, nullptr);
            CCZqFont* body = box->getControlAsCCZqFont("<text>body");
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(std::string(body->getText().c_str()), open ? c.points : c.plain);
            // Closing the box lets the next pass get one with its own text.
            ASSERT_TRUE(box->sendCommand("<btn>noBtn"));
            SEND_SPOINT_EXP[c.way] = 0;
        }
}

// ---------------------------------------------------------------------------------------------
// The capsule of one item

constexpr int kGradeFour = 704, kGradeFive = 705;

// Adds skills of different grades and helpers for the popup that shows a single drawn item. The
// second argument of skillRow is the grade the cases turn on: 3 for kSameGroup, then 4 and 5.
class CapsulePopupTest : public GachaPopupTest {
protected:
    void SetUp() override {
        GachaPopupTest::SetUp();
        _SKILL_UID_INFO plain = skillRow(kPlain, 1, 0, 11);
        plain.MaxEnchantNum = 10;
        putSkills({plain, skillRow(kOther, 2, 0, 21), skillRow(kSameGroup, 3, 0, 12), skillRow(kGradeFour, 4, 0, 11),
                   skillRow(kGradeFive, 5, 0, 11)});
    }
    // Sets the chances for the good box and for the first and second stage. The tests pass only 0
    // or 100, which takes the randomness out of the outcome.
    void options(int64_t box, int64_t first, int64_t second) {
        gDataFileMan->setClientOption(box, 23);
        gDataFileMan->setClientOption(first, 24);
        gDataFileMan->setClientOption(second, 25);
    }
    // Shows a result directly, without a draw request. The owned item gets the uid 900, which the
    // information popup is checked against later.
    cLuckyItemPopup* capsule(int kind, int skill) {
        lucky->ShowGachaResult(kind, record(900, skill));
        return dynamic_cast<cLuckyItemPopup*>(popups()->getInstantPopupByTag(cLuckyItemPopup::kTag));
    }
    // A missing control counts as not shown, just like a hidden one.
    static bool shown(cLuckyItemPopup* popup, const char* name) {
        engine::Node* control = popup->getControl(name);
        return control && control->isVisible();
    }
    static engine::Node* good(cLuckyItemPopup* popup, const char* layer, int tag) {
        engine::Node* place = popup->getControl(layer);
        return place ? place->getChildByTag(tag) : nullptr;
    }
};

TEST_F(CapsulePopupTest, TheGoodLookNeedsAPremiumKindAHighGradeAndTheChance) {
    // State -1 means that kind or grade rule out the good look even at chance 100, 0 that the
    // chance failed, and 1 that it succeeded. Kind 2 with grade 2 gives -1, while grade 3 gives 1
    // at chance 100 and 0 at chance 0.
    const struct {
        int kind, skill;
        int64_t chance;
        int state;
    } cases[] = {{1, kSameGroup, 100, -1}, {22, kGradeFive, 100, -1}, {2, kOther, 100, -1}, {2, kSameGroup, 100, 1},
                 {24, kGradeFour, 100, 1},  {2, kSameGroup, 0, 0}};
    for (const auto& c : cases) {
        // The chance has to be set before the popup is made, because the state is already decided
        // when capsule returns.
        options(c.chance, 0, 0);
        cLuckyItemPopup* popup = capsule(c.kind, c.skill);
        ASSERT_NE(popup, nullptr) << c.kind;
        EXPECT_EQ(popup->getGotchaEffectState(), c.state) << c.kind << " " << c.skill;
        EXPECT_EQ(good(popup, "<layer>eft_back", cLuckyItemPopup::kGoodBackTag) != nullptr, c.state == 1);
        EXPECT_EQ(good(popup, "<layer>eft_front", cLuckyItemPopup::kGoodFrontTag) != nullptr, c.state == 1);
        // Every case uses the same tag, so the old popup must go before the next lookup.
        popups()->removeInstantPopupByTag(cLuckyItemPopup::kTag);
    }
}

TEST_F(CapsulePopupTest, TheOpeningEffectNamesTheSecondStageAndTheGrade) {
    // The box decides which stage counts. With a good box the second chance picks between S+ and
    // PremiumD; with a plain box the first chance brings the grade's name, and a second chance of
    // 100 alone changes nothing.
    const struct {
        int skill;
        int64_t box, first, second;
        const char* effect;
    } cases[] = {{kGradeFive, 100, 0, 100, "Open_Effect_Premium_S+"},  // good box, good second stage
                 {kGradeFive, 100, 0, 0, "Open_Effect_PremiumD"},      // good box, the second stage fails
                 {kGradeFour, 0, 100, 0, "Open_Effect_Premium_S"},     // plain box, good first stage
                 {kSameGroup, 0, 100, 0, "Open_Effect_Premium_A+"},
                 {kSameGroup, 0, 0, 100, "Open_Effect_Premium"}};
    for (const auto& c : cases) {
        options(c.box, c.first, c.second);
        cLuckyItemPopup* popup = capsule(2, c.skill);
        ASSERT_NE(popup, nullptr);
        frames(8);  // the start effect ends
        EXPECT_TRUE(shown(popup, "<btn>capsule"));
        // The effect name is settled by this press, so it can be checked without another frame.
        ASSERT_TRUE(popup->sendCommand("<btn>capsule"));
        EXPECT_EQ(popup->getOpenEffectName(), c.effect) << c.skill << " " << c.box << c.first << c.second;
        EXPECT_FALSE(shown(popup, "<btn>capsule"));
        popups()->removeInstantPopupByTag(cLuckyItemPopup::kTag);
    }
}

TEST_F(CapsulePopupTest, TouchesSkipTheEffectsAndTheEndShowsTheItemAndFreesTheDrawButtons) {
    options(0, 0, 0);
    cGotchaPopup* gacha = openGacha();
    ASSERT_NE(gacha, nullptr);
    // Disabled by hand, as a running draw would leave them, so that the later check shows who
    // frees them.
    gacha->setGotchaButtonState(false);
    cLuckyItemPopup* popup = capsule(2, kSameGroup);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(shown(popup, "<btn>capsule"));
    popup->onTouchBegan(nullptr, nullptr);
    // Two frames of 0.02 s are far too short for the start effect to end by itself, so the capsule
    // can only appear through the touch.
    engine::Director::getInstance()->mainLoop(0.02f);
    engine::Director::getInstance()->mainLoop(0.02f);
    EXPECT_TRUE(shown(popup, "<btn>capsule")) << "the start effect was skipped";
    ASSERT_TRUE(popup->sendCommand("<btn>capsule"));
    // The buttons come free when the capsule is pressed, before the opening effect has ended.
    EXPECT_TRUE(drawButtonsEnabled(gacha)) << "the draw has its result";
    ASSERT_NE(popup->getLuckyEffectSpr(), nullptr);
    // This second touch falls into the opening effect and ends it at once: the information popup
    // is there without a frame in between.
    popup->onTouchBegan(nullptr, nullptr);
    auto* info = dynamic_cast<cLuckyItemInfoPopup*>(popups()->getInstantPopupByTag(cLuckyItemPopup::kInfoPopupTag));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(val(info->getOwnedSkill().ownedSkillUID), 900);
    frames(5);
    // The capsule popup itself needs a few frames to go.
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemPopup::kTag), nullptr);
}

TEST_F(CapsulePopupTest, ASpriteRowNamesTheOpeningEffectUnlessTheNameLeavesTheFile) {
    options(0, 0, 0);
    // Only a plain name is taken over. A name with a path in it, or "-1", falls back to the name
    // chosen without a row.
    const struct {
        const char* name;
        const char* effect;
    } cases[] = {{"Open_Effect_Normal", "Open_Effect_Normal"}, {"../Open_Effect_Normal", "Open_Effect_Premium"},
                 {"spr/Open_Effect_Normal", "Open_Effect_Premium"}, {"-1", "Open_Effect_Premium"}};
    for (const auto& c : cases) {
        _LuckyItemGachaSpr row{};
        const int32_t kind = 2;
        // The row is filled as raw bytes: the kind at offset 0 and the name at offset 132. At most
        // 63 characters are copied into the zeroed row, so the name stays terminated.
        std::memcpy(row.raw, &kind, sizeof kind);
        std::strncpy(reinterpret_cast<char*>(row.raw) + 132, c.name, 63);
        gDataFileMan->setLuckyItemGachaSpr({{2, row}});
        cLuckyItemPopup* popup = capsule(2, kSameGroup);
        ASSERT_NE(popup, nullptr);
        frames(8);
        ASSERT_TRUE(popup->sendCommand("<btn>capsule"));
        EXPECT_EQ(popup->getOpenEffectName(), c.effect) << c.name;
        popups()->removeInstantPopupByTag(cLuckyItemPopup::kTag);
    }
}

}  // namespace
