// The guide scripts' functions for the card enchant tab, the lucky item enchant and compose
// layers and the gacha popup: they pick the tutorial's cards and items for the player and play
// the enchant and compose effects. The card a step names is the card cell that the pressed control carries (the cell
// sets itself as the control's user data when it hands the press to the script manager).
#include <cstdint>
#include <cstring>
#include <vector>

#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Card/cSlotItemLayer.h"
#include "screens/Card/cCharacterCardEnchantLayer.h"
#include "screens/Card/cCharacterCardJewelLayer.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/LuckyItem/cLuckyItemCompositeLayer.h"
#include "screens/LuckyItem/cLuckyItemEnchantLayer.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/Script/CScriptMgr.h"
#include "LuaScriptArgs.h"
#include "LuaScriptGuide.h"
#include "LuaScriptLib.h"
#include "screens/Script/cScriptSystem.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "screens/Shop/cGotchaPopup.h"
#include "model/cPopUpManager.h"
#include "model/cTutorialManager.h"

namespace {

using luaargs::num;
using luaguide::inventory;
using luaguide::currentScene;
using luaguide::sceneWhenCurrent;

constexpr int kEnchantEffectKind = 2;
constexpr int kExtendEffectKind = 1;
constexpr int kEffectResult = 3;
constexpr int kSocketJewelGuide = 3;
// The card list's sort kind the jewel tab returns to after the guide.
constexpr int kJewelGuideSort = 3;
constexpr int kLuckyItemComposeTutorial = 46;
constexpr int kComposeResultDummy = 2;
constexpr int kGachaPopup = 253;


// The card cell the pressed control carries, and the card it shows.
cCardInfoScene* eventCell() {
    engine::Node* node = CScriptMgr::sharedClass()->getEventNode();
    auto* carried = node ? static_cast<engine::Node*>(node->getUserData()) : nullptr;
    return dynamic_cast<cCardInfoScene*>(carried);
}
cRondelItem* cardOf(const cCardInfoScene* cell) {
    cInventory* inv = inventory();
    if (!cell || !inv) return nullptr;
    const int64_t uid = cell->getOwnItemUID();
    if (cRondelItem* card = inv->GetItem(uid)) return card;
    return inv->GetDummyItem(uid);
}
cCharacterCardEnchantLayer* cardEnchantLayer(cCharacterCardScene* scene) {
    return scene ? scene->getCardEnchantLayer() : nullptr;
}

int LuaCardEnchantSelectCard(lua_State*) {
    cCharacterCardEnchantLayer* layer = cardEnchantLayer(sceneWhenCurrent<cCharacterCardScene>(SCENE_INVENTORY));
    cRondelItem* card = cardOf(eventCell());
    if (layer && card) layer->ShowSelectEquip(card);
    return 0;
}

// The material step: the first pick is the target; once count materials are chosen the cell's
// card is stacked with them and selected.
void materialSelect(int count, bool socketStep) {
    cCardInfoScene* cell = eventCell();
    cRondelItem* card = cardOf(cell);
    cCharacterCardEnchantLayer* layer = cardEnchantLayer(currentScene<cCharacterCardScene>());
    cInventory* inv = inventory();
    if (!card || !layer || !inv) return;
    if (!layer->getTargetFlag()) {
        layer->ShowSelectEquip(card);
        if (socketStep) {
            layer->setSelectItem(card);
            layer->SetMaxCardAbilityExample(true);
        } else {
            layer->AddTargetUI(cell);
        }
        return;
    }
    if (static_cast<int>(layer->getSelectedMaterials().size()) != count) return;
    if (socketStep) {
        layer->SelectItem(card, false);
        layer->UpdateSelectEnchantInfo();
        return;
    }
    int64_t key = cell->getOwnItemUID();
    cRondelItem* stacked = inv->SetStackCardRondelItem(card, key, layer->getSelectedMaterials());
    if (!stacked) return;
    layer->SelectItem(stacked, false);
    layer->UpdateSelectEnchantInfo();
    layer->AddCheckUI(cell);
}
int LuaEnchantMaterialSelect(lua_State* L) {
    materialSelect(num(L, 1), false);
    return 0;
}
int LuaSocketJewelMarterialSelectCard(lua_State* L) {
    materialSelect(num(L, 1), true);
    return 0;
}

int LuaEnchantAni(lua_State*) {
    auto* scene = currentScene<cCharacterCardScene>();
    if (!cardEnchantLayer(scene)) return 0;
    const stSOCKET_INFO none[3] = {};
    scene->SetCardEnchant(kEnchantEffectKind, 0, kEffectResult, none, 0);
    return 0;
}

int LuaSocketJewelUpdateDummyMaterialCard(lua_State*) {
    if (!g_pScriptSystem || !g_pScriptSystem->GetCheckOutGameKind(kSocketJewelGuide)) return 0;
    auto* scene = dynamic_cast<cCharacterCardScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_INVENTORY));
    if (cCharacterCardEnchantLayer* layer = cardEnchantLayer(scene)) layer->UpdateInventoryEnchant();
    return 0;
}

int LuaSocketJewelExtendAni(lua_State*) {
    auto* scene = currentScene<cCharacterCardScene>();
    if (!inventory() || !scene) return 0;
    const stSOCKET_INFO none[3] = {};
    scene->SetCardEnchant(kExtendEffectKind, 0, kEffectResult, none, 0);
    if (cCharacterCardEnchantLayer* layer = cardEnchantLayer(scene)) layer->RemoveSelectEnchantCardList();
    return 0;
}

int LuaSocketJewelUpdateDummyJewel(lua_State*) {
    if (!g_pScriptSystem || !g_pScriptSystem->GetCheckOutGameKind(kSocketJewelGuide)) return 0;
    auto* scene = dynamic_cast<cCharacterCardScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_INVENTORY));
    if (cCharacterCardJewelLayer* layer = scene ? scene->getCardJewelLayer() : nullptr) layer->UpdateInventoryJewel();
    return 0;
}

// The jewel tab's layers when the card scene is current and has its enchant tab too.
cCharacterCardJewelLayer* jewelTabWithEnchant(cCharacterCardScene* scene) {
    return scene && cardEnchantLayer(scene) ? scene->getCardJewelLayer() : nullptr;
}

int LuaSocketJewelBindDummyMaterialCard(lua_State*) {
    cCardInfoScene* cell = eventCell();
    cRondelItem* card = cardOf(cell);
    cCharacterCardJewelLayer* layer = jewelTabWithEnchant(currentScene<cCharacterCardScene>());
    if (!card || !layer || layer->getIsSelectShow()) return 0;
    layer->ShowSelectEquip(card->GetHaveItem()->OwnedItemUID);
    layer->AddTargetUI(cell);
    return 0;
}

// The guide's dummy jewel handed to the jewel tab while it shows a chosen card.
void dummyJewelToTab(bool showInfo) {
    auto* scene = sceneWhenCurrent<cCharacterCardScene>(SCENE_INVENTORY);
    cCharacterCardJewelLayer* layer = scene ? scene->getCardJewelLayer() : nullptr;
    if (!layer || !layer->getIsSelectShow()) return;
    const int jewelId = cJewelManager::sharedClass()->getScriptDummyJewel()->GetHaveItem()->JewelID;
    if (!cGlobal::sharedClass()->getItemInfo(jewelId)) return;
    if (showInfo) layer->SelectJewelInfo(jewelId);
    else layer->setAttachUIJewelInfo(jewelId);
}
int LuaSocketJewelSelectDummyJewel(lua_State*) {
    dummyJewelToTab(false);
    return 0;
}
int LuaSocketJewelShowPopupDummyJewel(lua_State*) {
    dummyJewelToTab(true);
    return 0;
}

// The guide's bind: the dummy jewel goes into the dummy card's first socket and the bind
// animation plays, without a request.
int LuaSocketJewelBindAni(lua_State*) {
    cJewelManager* jewels = cJewelManager::sharedClass();
    auto* scene = currentScene<cCharacterCardScene>();
    if (!jewelTabWithEnchant(scene)) return 0;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->instantPopupCloseByTag(cCharacterCardJewelLayer::kBindPopupTag, true);
    popups->instantPopupCloseByTag(cCharacterCardJewelLayer::kReplacePopupTag, true);
    const int jewelId = jewels->getScriptDummyJewel()->GetHaveItem()->JewelID;
    jewels->getScriptDummySocketCard()->GetHaveItem()->Socket[0].JewelID = jewelId;
    jewels->ClearJewelDummyList();
    scene->SetCardSocketBindJewel(true, 0, jewelId);
    return 0;
}

// The guide's end: its dummies are forgotten and the jewel tab shows the owned cards again.
int LuaSocketJewelSendResult(lua_State*) {
    if (!inventory()) return 0;
    cJewelManager* jewels = cJewelManager::sharedClass();
    jewels->ClearSocketCardDummyList();
    jewels->ClearJewelDummyList();
    auto* scene = currentScene<cCharacterCardScene>();
    if (!scene || scene->getCurrentTab() != cCharacterCardScene::kTabJewel) return 0;
    cCharacterCardJewelLayer* layer = scene->getCardJewelLayer();
    if (!layer) return 0;
    layer->setSortType(kJewelGuideSort);
    scene->UpdateState(cCharacterCardScene::kTabJewel, true);
    return 0;
}

// ---- lucky items ----
// The enchant starts with its confirmation box hidden: box 463, 464 or 465 for confirmation
// kinds 1 to 3.
int LuaRunLuckyItemEnhance(lua_State*) {
    auto* scene = sceneWhenCurrent<cLuckyItemInvenScene>(SCENE_LUCKYITEM);
    cLuckyItemEnchantLayer* layer = scene ? scene->getLuckyItemEnchantLayer() : nullptr;
    if (!layer || layer->getEffectRunning()) return 0;
    const int kind = layer->getConfirmKind();
    if (kind >= 1 && kind <= 3)
        cPopUpManager::sharedClass()->instantPopupVisibleByTag(cLuckyItemInvenScene::kEnchantConfirmTag + kind - 1, false);
    layer->RunLuckyItemEnhance();
    return 0;
}

int LuaFinishEnhanceResult(lua_State*) {
    auto* scene = currentScene<cLuckyItemInvenScene>();
    cLuckyItemEnchantLayer* layer = scene ? scene->getLuckyItemEnchantLayer() : nullptr;
    if (!layer) return 0;
    layer->FinishEnhanceResult();
    layer->ChangeEnchantMode(LUCKYITEM_ENCHANT_MODE_DEFAULT);
    return 0;
}

// The list item at index of the compose list, when it is the slot of the lucky item the pressed
// control names (the lucky item screens keep the UID in the control's pointer user data).
int LuaLuckyItemComposeSlotClick(lua_State* L) {
    const int index = num(L, 1);
    auto* scene = currentScene<cLuckyItemInvenScene>();
    cLuckyItemCompositeLayer* compose = scene ? scene->getLuckyItemCompositeLayer() : nullptr;
    engine::Node* node = CScriptMgr::sharedClass()->getEventNode();
    cInventory* inv = inventory();
    if (!compose || !node || !inv) return 0;
    const auto uid = static_cast<int64_t>(reinterpret_cast<intptr_t>(node->getUserData()));
    cLuckyItemListLayer* list = compose->getLuckyItemListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    auto* slot = dynamic_cast<cSlotItemLayer*>(scroll ? scroll->getItemByIndex(index) : nullptr);
    const bool hit = slot && slot->getOwnedUID() == uid && inv->GetSkillItem(uid);
    if (hit) compose->setCompositeItem(uid);
    lua_pushnumber(L, hit ? 1 : 0);
    return 1;
}

int LuaGotchaNormalClick(lua_State*) {
    auto* gacha = dynamic_cast<cGotchaPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(kGachaPopup));
    if (gacha) gacha->closePopup(nullptr);
    return 0;
}

int LuaLuckyItemComposeEffect(lua_State* L) {
    const bool second = num(L, 1) != 0;
    auto* scene = currentScene<cLuckyItemInvenScene>();
    cLuckyItemCompositeLayer* compose = scene ? scene->getLuckyItemCompositeLayer() : nullptr;
    cInventory* inv = inventory();
    if (!compose || !inv) return 0;
    cTutorialManager::sharedClass()->SetTutorialDummyData(kLuckyItemComposeTutorial, second ? 3 : 1);
    if (cSkillItem* result = inv->getLuckyItemDummy(kComposeResultDummy))
        compose->setResultSkillItem(*result->GetSkillItem());
    compose->setIsFixedMixSkillEvent(false);
    compose->PlayCompositeEffect();
    return 0;
}

}  // namespace

extern const luaL_Reg kScriptLibGuideEnchant[] = {
    {"ENCHANT_CARD_SELECT", LuaCardEnchantSelectCard},
    {"ENCHANT_MATERIAL_SELECT", LuaEnchantMaterialSelect},
    {"ENCHANT_ANI", LuaEnchantAni},
    {"SOCKET_JEWEL_MATERIAL_CARD_SELECT", LuaSocketJewelMarterialSelectCard},
    {"SOCKET_JEWEL_UPDATE_DUMMY_MATERIAL_CARD", LuaSocketJewelUpdateDummyMaterialCard},
    {"SOCKET_JEWEL_EXTEND_ANI", LuaSocketJewelExtendAni},
    {"SOCKET_JEWEL_UPDATE_DUMMY_JEWEL", LuaSocketJewelUpdateDummyJewel},
    {"SOCKET_JEWEL_BIND_DUMMY_MATERIAL_CARD", LuaSocketJewelBindDummyMaterialCard},
    {"SOCKET_JEWEL_SELECT_DUMMY_JEWEL", LuaSocketJewelSelectDummyJewel},
    {"SOCKET_JEWEL_SHOW_POPUP_DUMMY_JEWEL", LuaSocketJewelShowPopupDummyJewel},
    {"SOCKET_JEWEL_BIND_ANI", LuaSocketJewelBindAni},
    {"SOCKET_JEWEL_SEND_RESULT", LuaSocketJewelSendResult},
    {"LUCKYITEM_ENCHANT_RUN", LuaRunLuckyItemEnhance},
    {"LUCKYITEM_ENCHANT_RESULT", LuaFinishEnhanceResult},
    {"LUCKY_ITEM_COMPOSE_EFFECT", LuaLuckyItemComposeEffect},
    {"LUCKY_ITEM_COMPOSE_SLOT_CLICK", LuaLuckyItemComposeSlotClick},
    {"LUCKYITEM_GOTCHA_NORMAL_CLICK", LuaGotchaNormalClick},
    {nullptr, nullptr},
};
