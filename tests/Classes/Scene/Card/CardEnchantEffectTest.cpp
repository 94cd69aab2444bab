// The enchant result animation as the card scene opens it for a 4109 answer: the fly-in and the
// gauge's start, the fill timings level by level, the ability gain digits, the socket effects,
// the skip on a tap and the end's fade and close, all on the virtual clock.
#include <gtest/gtest.h>

#include <lua.h>

#include <string>
#include <vector>

#include "CardEnchantFixture.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cMaxEnchantMsgPopup.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaManager.h"
#include "screens/Script/cScriptSystem.h"
#include "screens/Shop/cLuckyItemPopup.h"
#include "model/Account/cMailBoxInfo.h"

namespace {

using cardscenetest::Body;
using enchanttest::CardEnchant;

class CardEnchantEffect : public CardEnchant {
protected:
    // The target 10 is chosen on the tab; the answer makes its experience newExp and consumes
    // the materials 100, 101, ... (n of them).
    void answer(int newExp, int n, int grade = 1, const stRONDEL_ITEM_SOCKET* sockets = nullptr, int result = 1,
                const OWNED_SKILL_INFO* reward = nullptr) {
        stRONDEL_ITEM record = cardscenetest::CardSceneTest::card(10, kCard, grade);
        record.EnchantExp = newExp;
        record.MaxEnchantNum = 3;
        stRONDEL_ITEM_SOCKET socket{};
        if (sockets) socket = *sockets;
        Body b;
        OWNED_SKILL_INFO prize{};
        if (reward) prize = *reward;
        b.put(record).put(socket).put(prize).zeros(sizeof(_MailBoxInfo));
        b.put<int32_t>(result).put<int32_t>(8 * n).put<int32_t>(n);
        for (int i = 0; i < n; ++i) b.put<int64_t>(100 + i);
        ASSERT_TRUE(link.deliver(netid::CSC_RONDEL_ITEM_CARD_ENCHANT, b.bytes.data(), b.size()));
    }
    void target(int grade = 1, int exp = 0, int materials = 1) {
        card(10, grade, exp);
        for (int i = 0; i < materials; ++i) card(100 + i, 1);
        showTab();
        press(10);
    }
    cCardEnchantEffectPopup* popup() const {
        return dynamic_cast<cCardEnchantEffectPopup*>(popups()->getInstantPopupByTag(cCardEnchantEffectPopup::kInstantTag));
    }
    // The sprite of the popup's UI root showing the multi-scene, or null.
    CCZqSprite* effect(const std::string& name) const {
        if (!popup() || !popup()->getUINode()) return nullptr;
        for (engine::Node* child : popup()->getUINode()->getChildren())
            if (cardtest::multiOf(child) == name) return dynamic_cast<CCZqSprite*>(child);
        return nullptr;
    }
    std::vector<CCZqSprite*> socketEffects() const {
        std::vector<CCZqSprite*> out;
        for (engine::Node* child : popup()->getChildren())
            if (cardtest::multiOf(child).rfind("EFT_Socket_Create_", 0) == 0) out.push_back(dynamic_cast<CCZqSprite*>(child));
        return out;
    }
    // The digits panel after an enchant from level 1 to the top, skipped straight to the gains.
    engine::Node* gainsOfMaxEnchant(int grade) {
        target(grade);
        answer(250, 1, grade);
        if (!popup()) return nullptr;
        popup()->onTouchBegan(nullptr, nullptr);
        for (engine::Node* child : popup()->getChildren())
            if (cardtest::multiOf(child) == "Gage_Num_new") return child;
        return nullptr;
    }
    static constexpr float kFine = 0.005f;
    float gauge() const { return popup()->getGauge()->aniGetProgressRatio(); }
    bool shown(const char* name) const {
        CCZqSprite* e = effect(name);
        return e && e->isVisible();
    }
    // The end has run: the popup's UI root fades out.
    bool fading() const { return popup()->getUINode()->getNumberOfRunningActions() > 0; }
};

TEST_F(CardEnchantEffect, SixMaterialsFlyInAsFourAndTheGaugeStartsAfterTwoPointThreeSeconds) {
    target(1, 0, 6);
    answer(50, 6);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getCardCount(), 4);
    ASSERT_NE(effect("Card_004"), nullptr);
    EXPECT_TRUE(effect("Card_004")->isVisible());
    step(2.25f);
    EXPECT_FALSE(shown("Card_Power_new"));
    step(0.1f);
    EXPECT_TRUE(shown("Card_Power_new"));
}

// Six levels, ten experience apart.
class CardEnchantEffectSixLevels : public CardEnchantEffect {
protected:
    void SetUp() override {
        levels = {0, 10, 20, 30, 40, 50};
        CardEnchantEffect::SetUp();
    }
};

TEST_F(CardEnchantEffectSixLevels, FourLevelsFillInThreeSlowAndOneFastStepThenTheRest) {
    target();
    answer(45, 1);  // level 1 to 5, then half of the fifth level
    ASSERT_NE(popup(), nullptr);
    ASSERT_NE(popup()->getGauge(), nullptr);
    step(1.7f, kFine);  // the gauge starts at 0.2 + 1.5 s
    // Slow fills of 0.4 s with 0.2 s pauses at 0-0.6, 0.6-1.2 and 1.2-1.8; the fourth fill and
    // its pause take 0.1 s each (1.8-2.0); the final 0.1 s fill to half ends at 2.1.
    const struct {
        float at;
        float ratio;
    } samples[] = {{0.2f, 0.5f}, {0.5f, 1.0f}, {0.8f, 0.5f}, {1.1f, 1.0f}, {1.4f, 0.5f}, {1.7f, 1.0f}, {1.96f, 1.0f}};
    float now = 0.0f;
    for (const auto& s : samples) {
        step(s.at - now, kFine);
        now = s.at;
        EXPECT_NEAR(gauge(), s.ratio, 0.08f) << "at " << now;
    }
    EXPECT_FALSE(shown("Card_Power_Remove_new"));
    step(2.16f - now, kFine);
    EXPECT_NEAR(gauge(), 0.5f, 0.01f);
    EXPECT_TRUE(shown("Card_Power_Remove_new"));
}

TEST_F(CardEnchantEffect, NoLevelGainedIsOneSlowFill) {
    target(1, 10);
    answer(60, 1);
    step(1.7f + 0.35f, kFine);
    EXPECT_FALSE(shown("Card_Power_Remove_new"));
    step(0.1f, kFine);
    EXPECT_TRUE(shown("Card_Power_Remove_new"));
    EXPECT_NEAR(gauge(), 0.6f, 0.01f);
}

TEST_F(CardEnchantEffect, AbilityGainsShowTwoDigitsOrTheOnesWithThePlusMoved) {
    engine::Node* digits = gainsOfMaxEnchant(1);
    ASSERT_NE(digits, nullptr);
    // A gain of 12: "+", then 1 and 2.
    EXPECT_EQ(cardtest::multiOf(cardtest::control(digits, "<scene>num1_10")), "Gage_Num_1");
    EXPECT_EQ(cardtest::multiOf(cardtest::control(digits, "<scene>num1_1")), "Gage_Num_2");
    EXPECT_TRUE(cardtest::control(digits, "<scene>num1_plus")->isVisible());
    // A gain of 7: no tens, the plus sign where the tens would be.
    CCZqSprite* tens = cardtest::control(digits, "<scene>num2_10");
    CCZqSprite* plus = cardtest::control(digits, "<scene>num2_plus");
    EXPECT_FALSE(tens->isVisible());
    EXPECT_TRUE(plus->isVisible());
    EXPECT_EQ(plus->getPosition(), tens->getPosition());
    EXPECT_EQ(cardtest::multiOf(cardtest::control(digits, "<scene>num2_1")), "Gage_Num_7");
    EXPECT_FALSE(cardtest::control(digits, "<scene>num3_1")->isVisible());  // no gain
}

TEST_F(CardEnchantEffect, AnSClassCardShowsItsTwelfthAbilityGainInTheFirstRow) {
    engine::Node* digits = gainsOfMaxEnchant(4);
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(cardtest::multiOf(cardtest::control(digits, "<scene>num1_10")), "Gage_Num_2");
    EXPECT_EQ(cardtest::multiOf(cardtest::control(digits, "<scene>num1_1")), "Gage_Num_0");
}

TEST_F(CardEnchantEffect, ATapBeforeTheFinalShowJumpsToItAndATapAfterTheEndCloses) {
    target();
    answer(150, 1);
    step(1.0f);
    ASSERT_FALSE(shown("Card_FinalShow_new"));
    EXPECT_TRUE(popup()->onTouchBegan(nullptr, nullptr));
    EXPECT_TRUE(shown("Card_FinalShow_new"));
    EXPECT_TRUE(shown("Success_new"));
    EXPECT_FALSE(shown("Card_001"));
    EXPECT_NEAR(gauge(), 1.0f / 3.0f, 0.01f);  // 150 is a third of the way from 100 to 250
    EXPECT_EQ(cardtest::textOf(targetPanel(), "<text>level"), "Lv 2/3");
    EXPECT_FALSE(fading());
    step(0.55f);  // the banner's end: no socket opened, so the end runs
    ASSERT_TRUE(fading());
    popup()->onTouchBegan(nullptr, nullptr);
    frame();
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(CardEnchantEffect, TheEndFadesAfterOneAndAHalfSecondsAndClosesAtTwo) {
    target();
    answer(150, 1);
    popup()->onTouchBegan(nullptr, nullptr);
    step(0.55f);
    ASSERT_TRUE(fading());
    engine::Node* root = popup()->getUINode();
    step(1.4f);
    EXPECT_EQ(root->getOpacity(), 255);
    step(0.3f);
    EXPECT_LT(root->getOpacity(), 200);
    EXPECT_NE(popup(), nullptr);
    step(0.3f);
    frame();
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(CardEnchantEffect, NewSocketsLightUpOneAfterAnotherAndTheEndWaitsForTheLast) {
    target(3);
    stRONDEL_ITEM_SOCKET before{};
    before.OwnedItemUID = 10;
    before.Socket[0].GroupID = 1;
    cJewelManager::sharedClass()->AddJewelBindItem(&before);
    stRONDEL_ITEM_SOCKET after = before;
    after.Socket[1].GroupID = 2;
    after.Socket[2].GroupID = 3;
    answer(150, 1, 3, &after);
    popup()->onTouchBegan(nullptr, nullptr);
    step(0.55f);  // the banner ends: sockets 2 and 3 start at 0.2 and 0.4 s
    std::vector<CCZqSprite*> effects = socketEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(cardtest::multiOf(effects[0]), "EFT_Socket_Create_2_re");
    const XOVERRIDETRACKINFO* track = effects[0]->aniGetOverrideTrackInfo("<scene>socketEFT");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->nScene, effects[0]->getSceneNo("UI_SocketEFT_2"));
    EXPECT_EQ(effects[1]->aniGetOverrideTrackInfo("<scene>socketEFT")->nScene, effects[1]->getSceneNo("UI_SocketEFT_3"));
    EXPECT_FALSE(effects[0]->isVisible());
    step(0.2f);
    EXPECT_TRUE(effects[0]->isVisible());
    EXPECT_FALSE(effects[1]->isVisible());
    step(0.2f);
    EXPECT_TRUE(effects[1]->isVisible());
    // Without a "PlayEnd" delay the end comes at 0.4 + (0.4 + 1.5) s.
    step(1.8f);
    EXPECT_FALSE(fading());
    step(0.15f);
    EXPECT_TRUE(fading());
}

TEST_F(CardEnchantEffect, ReachingTheMaximumShowsTheMessageWhoseOkShowsTheRewardedLuckyItem) {
    root.put("spr/lobby_luckyitem.zqspr",
             R"({"format": "zqspr", "version": 1, "images": [{"fill": [9, 9, 9, 255], "width": 10, "height": 10}],)"
             R"("sheets": [{"image": 0, "rect": [0, 0, 10, 10], "offset": [0, 0]}],)"
             R"("scenes": [{"name": "panel", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]}],)"
             R"("multiScenes": [{"name": "Open_UI_LevelFull", "playTime": 500, "tracks": []}]})");
    target();
    OWNED_SKILL_INFO reward{};
    reward.ownedSkillUID = 55;
    reward.SkillUID = 700;
    reward.ExpireDate = -1;
    reward.RemainCount = -1;
    answer(250, 1, 1, nullptr, 1, &reward);
    popup()->onTouchBegan(nullptr, nullptr);
    step(0.55f);
    ASSERT_TRUE(fading());
    auto* message = dynamic_cast<cMaxEnchantMsgPopup*>(popups()->getInstantPopupByTag(cMaxEnchantMsgPopup::kInstantTag));
    ASSERT_NE(message, nullptr);
    message->sendCommand("<btn>okBtn");
    auto* capsule = dynamic_cast<cLuckyItemPopup*>(popups()->getInstantPopupByTag(cMaxEnchantMsgPopup::kRewardPopupTag));
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->getSkillUID(), 700);
    EXPECT_EQ(static_cast<int64_t>(capsule->getOwnedSkillInfo().ownedSkillUID), 55);
    EXPECT_FALSE(capsule->getInvenToryFull());  // no mail: the item went into the inventory
}

TEST_F(CardEnchantEffect, AnEnchantTutorialHearsTheSkipBeforeTheFinalShow) {
    root.put("Script/Guide/EnchantTest.lua",
             "calls = ''\nfunction CardEnchantEnd(v) calls = calls .. 'CardEnchantEnd' .. v .. ';' return 0 end\n");
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    ASSERT_TRUE(scripts->LoadScript("Script/Guide/EnchantTest.lua"));
    target();
    ASSERT_NE(g_pScriptSystem, nullptr);
    g_pScriptSystem->setIsOutGameLayer(true);
    g_pScriptSystem->SetCheckOutGameKind(1);
    testsupport::AtScopeEnd tutorial([] {
        g_pScriptSystem->setIsOutGameLayer(false);
        g_pScriptSystem->SetCheckOutGameKind(0);
    });
    cCardEnchantEffectPopup* effect = cCardEnchantEffectPopup::node();
    ASSERT_TRUE(effect->InitCardEnchant(1, inv->GetItem(10), 0, 0, targetPanel(), 1, nullptr));
    popups()->instantPopupCurSceneAddChild(effect, cCardEnchantEffectPopup::kInstantTag, false);
    effect->onTouchBegan(nullptr, nullptr);
    lua_State* L = scripts->getLuaManager()->getLuaState();
    lua_getglobal(L, "calls");
    const std::string calls = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    EXPECT_EQ(calls, "CardEnchantEnd0;");
    EXPECT_TRUE(shown("Card_FinalShow_new"));
}

}  // namespace
