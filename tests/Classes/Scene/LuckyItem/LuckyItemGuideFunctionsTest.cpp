// The guide scripts' lucky item functions called from Lua on the lucky item screen: the slot
// equip of the slot-select mode takes only slot 0, and the slot click acts only on the
// scripted match's item (tests/Classes/Scene/LuckyItem/LuckyItemSceneFixture.h).
#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"

#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "support/ScopedRestore.h"
#include "screens/Script/Library/LuaScriptLib.h"
#include "screens/LuckyItem/cLuckyItemCompositeLayer.h"
#include "screens/LuckyItem/cLuckyItemEnchantLayer.h"
#include "model/cTutorialManager.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace {

using namespace luckyscenetest;

class LuckyItemGuide : public LuckyItemScene {
protected:
    void SetUp() override {
        LuckyItemScene::SetUp();
        L = luaL_newstate();
        luaL_openlibs(L);
        LuaOpenScriptLib(L);
        lua_settop(L, 0);
    }
    void TearDown() override {
        lua_close(L);
        CScriptMgr::purgeSharedClass();
        LuckyItemScene::TearDown();
    }
    // The screen's control pressed under the guide becomes the script manager's event node.
    void press(engine::Node* control) { CScriptMgr::sharedClass()->OnCommand(control, "<btn>equip_slot", nullptr); }
    // The count of values the call gives and its first value (a boolean as 0 or 1).
    std::pair<int, double> call(const char* code) {
        lua_settop(L, 0);
        EXPECT_EQ(luaL_loadstring(L, code), 0);
        EXPECT_EQ(lua_pcall(L, 0, LUA_MULTRET, 0), 0);
        const int n = lua_gettop(L);
        if (n == 0) return {0, 0};
        return {n, lua_isboolean(L, 1) ? lua_toboolean(L, 1) : lua_tonumber(L, 1)};
    }
    // The screen with lucky item 850 owned, and a list row naming it.
    engine::Node* showWithItemRow() {
        addLucky(850, kPlain);
        showLucky();
        engine::Node* row = engine::Node::create();
        row->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(850)));
        return row;
    }
    lua_State* L = nullptr;
};

TEST_F(LuckyItemGuide, InSlotSelectModeOnlySlotZeroTakesTheSelectedItem) {
    engine::Node* row = showWithItemRow();
    cLuckyItemEquipLayer* equip = lucky->getLuckyItemEquipLayer();
    ASSERT_NE(equip, nullptr);
    equip->OnCommandList(row, const_cast<char*>("<btn>slot"));
    lucky->ShowSelectPopup(850, false);
    ASSERT_TRUE(equip->getEquipSkillItemSelect());

    press(equip->getSlotBar(1)->getControl("<btn>equip_slot"));
    EXPECT_EQ(call("return Vk.LUCKYITEM_SLOT_EQUIP()").first, 0);
    EXPECT_TRUE(equipRequests().empty());
    EXPECT_TRUE(equip->getEquipSkillItemSelect());

    press(equip->getSlotBar(0)->getControl("<btn>equip_slot"));
    EXPECT_EQ(call("return Vk.LUCKYITEM_SLOT_EQUIP()"), (std::pair<int, double>{1, 1}));
    EXPECT_EQ(equipRequests(), (std::vector<std::pair<int32_t, int64_t>>{{0, 850}}));
}

TEST_F(LuckyItemGuide, TheSlotClickActsOnlyOnTheScriptedMatchsItem) {
    engine::Node* row = showWithItemRow();
    cLuckyItemEquipLayer* equip = lucky->getLuckyItemEquipLayer();
    ASSERT_NE(equip, nullptr);
    press(row);
    // No scripted match item: nothing is selected.
    EXPECT_EQ(call("return Vk.LUCKYITEM_SLOT_CLICK()"), (std::pair<int, double>{1, 0}));
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kEquipInfoPopupTag), nullptr);
    EXPECT_NE(equip->getSelectedUID(), 850);

    // The scripted match's item, not equipped: it is selected and its popup opens.
    cScriptSystem* script = CScriptMgr::sharedClass()->getScriptSystem();
    ASSERT_NE(script, nullptr);
    testsupport::ScopedRestore<cScriptSystem*> savedSystem{g_pScriptSystem};
    g_pScriptSystem = script;
    script->setOwnedSkillUID(850);
    EXPECT_EQ(call("return Vk.LUCKYITEM_SLOT_CLICK()"), (std::pair<int, double>{1, 1}));
    EXPECT_EQ(equip->getSelectedUID(), 850);
    auto* info = dynamic_cast<CCZqPopup*>(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kEquipInfoPopupTag));
    ASSERT_NE(info, nullptr);
    // The guide closes the information popup again.
    call("Vk.LUCKYITEM_INFO_POP_CLOSE()");
    EXPECT_TRUE(info->getIsClosingPopup());
    // In slot-select mode the click does nothing.
    equip->SetEquipSkillItemSelect(true);
    EXPECT_EQ(call("return Vk.LUCKYITEM_SLOT_CLICK()"), (std::pair<int, double>{1, 0}));
}

}  // namespace

namespace {

TEST_F(LuckyItemGuide, TheEnchantResultReturnsToTheStartModeAndTheComposeShowsTheTutorialsItem) {
    showLucky();
    lucky->SelectTab(LUCKYITEM_TAB_ENCHANT);
    cLuckyItemEnchantLayer* enchant = lucky->getLuckyItemEnchantLayer();
    ASSERT_NE(enchant, nullptr);
    enchant->ChangeEnchantMode(LUCKYITEM_ENCHANT_MODE_NORMAL);
    EXPECT_EQ(call("Vk.LUCKYITEM_ENCHANT_RESULT()").first, 0);
    EXPECT_EQ(enchant->getEnchantMode(), LUCKYITEM_ENCHANT_MODE_DEFAULT);

    lucky->SelectTab(LUCKYITEM_TAB_COMPOSE);
    cLuckyItemCompositeLayer* compose = lucky->getLuckyItemCompositeLayer();
    ASSERT_NE(compose, nullptr);
    compose->setIsFixedMixSkillEvent(true);
    // Flag 0 gives the first stage's result item, any other flag the second's.
    for (const auto& [flag, skill] : {std::pair<int, int>{0, 6001}, {1, 6002}}) {
        call(flag ? "Vk.LUCKY_ITEM_COMPOSE_EFFECT(1)" : "Vk.LUCKY_ITEM_COMPOSE_EFFECT(0)");
        const OWNED_SKILL_INFO result = compose->getResultSkillItem();
        EXPECT_EQ(result.SkillUID, skill) << flag;
        EXPECT_EQ(result.ownedSkillUID, cTutorialManager::sharedClass()->GetDummyBaseUID() + 2);
        EXPECT_FALSE(compose->getIsFixedMixSkillEvent());
    }
}

TEST_F(LuckyItemGuide, TheEquipStepOpensTheSlotChoiceAndClosesTheEquipInformation) {
    showWithItemRow();
    cLuckyItemEquipLayer* equip = lucky->getLuckyItemEquipLayer();
    ASSERT_NE(equip, nullptr);
    // Nothing selected: the slot choice stays shut, the information popup still closes.
    lucky->ShowInfoPopup(0, 850);
    ASSERT_NE(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kEquipInfoPopupTag), nullptr);
    EXPECT_EQ(call("Vk.LUCKYITEM_EQUIP()").first, 0);
    EXPECT_FALSE(equip->getEquipSkillItemSelect());
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kEquipInfoPopupTag), nullptr);

    equip->setSelectedUID(850);
    lucky->ShowInfoPopup(0, 850);
    EXPECT_EQ(call("Vk.LUCKYITEM_EQUIP()").first, 0);
    EXPECT_TRUE(equip->getEquipSkillItemSelect());
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kEquipInfoPopupTag), nullptr);
}

// The tutorial's dummy lucky items tapped in the enchant list: the first becomes the target (the
// special mode for a dummy at level 5 or more), the next a material; a control naming another
// item answers 0, a material refused by the mode gives no result.
TEST_F(LuckyItemGuide, TheEnchantSlotClickTakesTheTutorialsDummiesAsTargetThenMaterial) {
    CScriptMgr::sharedClass();
    ASSERT_NE(g_pScriptSystem, nullptr);
    g_pScriptSystem->setIsOutGameLayer(true);
    testsupport::AtScopeEnd guide([] { g_pScriptSystem->setIsOutGameLayer(false); });
    showLucky();
    lucky->SelectTab(LUCKYITEM_TAB_ENCHANT);
    cLuckyItemEnchantLayer* enchant = lucky->getLuckyItemEnchantLayer();
    ASSERT_NE(enchant, nullptr);
    struct Case {
        int targetLevel;
        int mode;
    };
    for (const Case c : {Case{4, LUCKYITEM_ENCHANT_MODE_NORMAL}, Case{6, LUCKYITEM_ENCHANT_MODE_SPECIAL}}) {
        enchant->ChangeEnchantMode(LUCKYITEM_ENCHANT_MODE_DEFAULT);
        enchant->resetLuckyItemEnchantLayer();
        for (int i = 0; i < 3; ++i) {
            OWNED_SKILL_INFO* d = inv->getLuckyItemDummy(i)->GetSkillItem();
            d->ownedSkillUID = 5000 + i;
            d->SkillUID = kPlain;
            d->enchantNum = i == 0 ? c.targetLevel : 0;
        }
        engine::Node* control = engine::Node::create();
        lucky->addChild(control);
        auto tap = [&](int64_t uid, int index) {
            control->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(uid)));
            press(control);
            return call(("return Vk.LUCKYITEM_ENCHANT_SLOT_CLICK(" + std::to_string(index) + ")").c_str());
        };
        EXPECT_EQ(tap(5001, 0), (std::pair<int, double>{1, 0})) << c.targetLevel;  // names dummy 1, not 0
        EXPECT_EQ(tap(5000, 0), (std::pair<int, double>{1, 1})) << c.targetLevel;
        EXPECT_EQ(enchant->getEnchantMode(), c.mode) << c.targetLevel;
        EXPECT_EQ(enchant->getTargetUID(), 5000) << c.targetLevel;
        EXPECT_EQ(tap(5001, 1), (std::pair<int, double>{1, 1})) << c.targetLevel;
        EXPECT_TRUE(enchant->IsSelectedItem(5001)) << c.targetLevel;
        // The special mode takes no further material above level 5 once one is chosen.
        if (c.mode == LUCKYITEM_ENCHANT_MODE_SPECIAL) {
            EXPECT_EQ(tap(5002, 2).first, 0);
            EXPECT_FALSE(enchant->IsSelectedItem(5002));
        }
        control->removeFromParent();
    }
}

}  // namespace
