// The guide scripts' functions for the dice screen and the card compose tab: they lock the dice
// list, report which dice the player tapped, select, list, equip and enchant the tutorial dice,
// and pick the compose pair and play its effect with the tutorial's result card. A screen is the
// current scene of its class (nothing happens otherwise); the control the player pressed is the
// script manager's event node, whose 64-bit user value names the dice or the card.
#include <cstdint>

#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/CardEnchantTabParts.h"
#include "screens/Card/cCharacterCardComposeLayer.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/LuckyItem/cDiceLayer.h"
#include "screens/LuckyItem/cDiceScene.h"
#include "screens/LuckyItem/cDiceSceneList.h"
#include "screens/Script/CScriptMgr.h"
#include "LuaScriptArgs.h"
#include "LuaScriptGuide.h"
#include "LuaScriptLib.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/GlobalTags.h"
#include "model/cTutorialManager.h"

namespace {

using luaargs::num;
using luaguide::inventory;
using luaguide::eventNode;
using luaguide::currentScene;

// The compose tutorial's dummy data kind, its stage that writes the result card, and the
// inventory's dummy card slot that stage fills.
constexpr int kCardComposeTutorial = TUTORIAL_CARD_COMPOSE;
constexpr int kComposeResultStage = 1;
constexpr int kComposeResultDummy = 2;
constexpr int kComposeEffectKind = 1;
// CARD_COMBO_SELECT_CARD answers.
constexpr int kComboBusy = 1;
constexpr int kComboSelected = 2;


// ---- dice ----
cDiceSceneList* diceList(cDiceScene* dice) { return dice ? dice->getDiceListLayer() : nullptr; }
CCZqScrollLayerEx* diceScroll() {
    cDiceSceneList* list = diceList(currentScene<cDiceScene>());
    return list ? list->getScrollLayer() : nullptr;
}

int LuaDiceTutorialScrollLock(lua_State* L) {
    const int lock = num(L, 1);
    if (CCZqScrollLayerEx* scroll = diceScroll()) scroll->setTouchEnabled(lock == 0);
    return 0;
}

// The list position of the tapped dice (cells are tagged with their item id), -1 when no cell is.
int LuaDiceTutorialGetClickDiceIndex(lua_State* L) {
    engine::Node* node = eventNode();
    CCZqScrollLayerEx* scroll = diceScroll();
    if (!inventory() || !node || !scroll) return 0;
    const int tapped = static_cast<int32_t>(node->getUserValue());
    int index = -1;
    for (int i = 0; i < scroll->getItemCount() && index < 0; ++i) {
        engine::Node* cell = scroll->getItemByIndex(i);
        if (cell && cell->getTag() == tapped) index = i;
    }
    lua_pushnumber(L, index);
    return 1;
}

int LuaDiceTutorialSendDiceEquip(lua_State*) {
    if (currentScene<cDiceScene>()) cDiceLayer::DiceEquipLogic(cDiceLayer::kTutorialDice);
    return 0;
}

int LuaDiceTutorialSelectDiceList(lua_State* L) {
    const bool view = num(L, 1) != 0;
    if (cDiceScene* dice = currentScene<cDiceScene>())
        if (cDiceLayer* layer = dice->getDiceLayer()) layer->SelectDiceList(view);
    return 0;
}

int LuaDiceTutorialSelectDice(lua_State*) {
    cDiceScene* dice = currentScene<cDiceScene>();
    cDiceLayer* layer = dice ? dice->getDiceLayer() : nullptr;
    engine::Node* node = eventNode();
    if (!layer || !node) return 0;
    const int itemId = static_cast<int32_t>(node->getUserValue());
    if (itemId != -1) layer->SelectDiceItem(itemId);
    return 0;
}

// One level more on the equipped tutorial dice; answers the new level.
int LuaDiceTutorialEnchantDice(lua_State* L) {
    cDiceScene* dice = currentScene<cDiceScene>();
    cInventory* inv = inventory();
    if (!dice || !diceList(dice) || !inv) return 0;
    cRondelItem* item = inv->GetItemForItemInfoUIDCheckTutorial(cDiceLayer::GetEquipDiceUID());
    stRONDEL_ITEM* record = item ? item->GetHaveItem() : nullptr;
    if (!record) return 0;
    record->EnchantNum += 1;
    const int level = record->EnchantNum;
    dice->UpdateEquipDice(true, true);
    lua_pushnumber(L, level);
    return 1;
}

// ---- card compose tab ----
// The compose tab the card scene already holds (the scene's own getter would build one).
cCharacterCardComposeLayer* composeLayer() {
    cCharacterCardScene* cards = currentScene<cCharacterCardScene>();
    engine::Node* child = cards ? cards->getChildByTag(tagCHARACTERCARD_COMPOSE_LAYER_cCharacterCardScene) : nullptr;
    return dynamic_cast<cCharacterCardComposeLayer*>(child);
}

// 2 when the tapped card went into the pair, 1 while the tab is still animating a pick.
int LuaComboCardSelect(lua_State* L) {
    cInventory* inv = inventory();
    engine::Node* node = eventNode();
    cCharacterCardComposeLayer* compose = composeLayer();
    if (!inv || !node || !compose) return 0;
    const int64_t uid = enchanttab::uidOf(node);
    cRondelItem* card = inv->GetItem(uid);
    if (!card) card = inv->GetDummyItem(uid);
    if (!card) return 0;
    if (compose->getSelecting()) {
        lua_pushnumber(L, kComboBusy);
        return 1;
    }
    compose->SelectComposeCard(card->GetHaveItem()->OwnedItemUID);
    lua_pushnumber(L, kComboSelected);
    return 1;
}

// With both slots filled: the tutorial's result card is written and its compose effect plays.
int LuaComboStart(lua_State*) {
    cInventory* inv = inventory();
    cCharacterCardComposeLayer* compose = composeLayer();
    if (!inv || !compose || compose->getCompositeOwnedItemUID(0) == -1 || compose->getCompositeOwnedItemUID(1) == -1)
        return 0;
    cTutorialManager::sharedClass()->SetTutorialDummyData(kCardComposeTutorial, kComposeResultStage);
    compose->SetClassEnchantEffect_forScript(inv->getCardScreenDummy(kComposeResultDummy), kComposeEffectKind);
    return 0;
}

int LuaCloseCardComposeEffectPopup(lua_State*) {
    if (cCharacterCardComposeLayer* compose = composeLayer()) compose->RemoveAllLayers();
    return 0;
}

}  // namespace

extern const luaL_Reg kScriptLibGuideDice[] = {
    {"DICE_TUTORIAL_SCROLL_LOCK", LuaDiceTutorialScrollLock},
    {"DICE_TUTORIAL_GET_CLICK_DICE_INDEX", LuaDiceTutorialGetClickDiceIndex},
    {"DICE_TUTORIAL_SEND_DICE_EQUIP", LuaDiceTutorialSendDiceEquip},
    {"DICE_TUTORIAL_UPDATE_DICE_LIST", LuaDiceTutorialSelectDiceList},
    {"DICE_TUTORIAL_SELECT_DICE", LuaDiceTutorialSelectDice},
    {"DICE_TUTORIAL_ENCHANT_DICE", LuaDiceTutorialEnchantDice},
    {"CARD_COMBO_SELECT_CARD", LuaComboCardSelect},
    {"CARD_COMBO_START", LuaComboStart},
    {"CLOSE_CARD_COMPOSE_EFFECT_POPUP", LuaCloseCardComposeEffectPopup},
    {nullptr, nullptr},
};
