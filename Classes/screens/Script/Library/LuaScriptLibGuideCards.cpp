// The guide scripts' functions for the character card, lucky item, dice, deck and star candy
// shop screens: they press the screens' controls for the player and feed them the tutorial's
// dummy cards. A screen is the current scene of its class (nothing happens otherwise); the
// control the player pressed is the script manager's event node, forgotten when it leaves the
// scene.
#include <cstdint>
#include <cstring>
#include <vector>

#include "client/cNet.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayer.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Cube/CubeRecords.h"
#include "screens/Cube/cCubePopups.h"
#include "screens/Cube/cCubeSlotScene.h"
#include "screens/LuckyItem/cDiceScene.h"
#include "screens/LuckyItem/cLuckyItemCompositeLayer.h"
#include "screens/LuckyItem/cLuckyItemEnchantLayer.h"
#include "screens/LuckyItem/cLuckyItemEquipInfoPopup.h"
#include "screens/LuckyItem/cLuckyItemEquipLayer.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/Shop/cCubeScene.h"
#include "screens/Shop/cGotchaPopup.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "model/Shop/cNewPieceShop.h"
#include "screens/Shop/cShopPuzzleLayer.h"
#include "model/Shop/cNewPieceEventStoreInfo.h"
#include "screens/Shop/cShopPieceZzimPopup.h"
#include "screens/Shop/cShopPuzzleSlot.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "LuaScriptArgs.h"
#include "LuaScriptGuide.h"
#include "LuaScriptLib.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/ShopTableRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Common/cTutorialRewardPopup.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/MenuItem.h"

namespace {

using luaargs::num;
using luaguide::inventory;
using luaguide::eventNode;
using luaguide::currentScene;
using luaguide::sceneWhenCurrent;

// Instant popup tags.
constexpr int kGachaPopup = 253;
// Like the other popup tags here, this goes to closeInstant; the number is how the popup manager
// finds the popup, so it has to match the tag the popup was opened under.
constexpr int kJewelBindEffect = 413;
constexpr int kComposeResultPopup = 460;
constexpr int kComposeEffectPopup = 462;
// Two effect tags closed together by one script call, so the script need not know which of them is
// showing.
constexpr int kLuckyEnchantEffects[] = {500, 501};
constexpr int kCardEnchantEffect = 527;
// An order in the popup manager's queue, not a tag: it goes to removeByOrder, while the
// neighbouring values go to the by-tag calls.
constexpr int kLuckyEnchantQueueOrder = 50;
constexpr int kItemShopPopup = 156;
constexpr int kZzimCheckPopup = 336;
// The tab number handed to the shop popup's UpdateTab, not a popup tag.
constexpr int kPieceShopTab = 3;
// The tag of a child of the dice scene itself, looked up with getChildByTag rather than through
// the popup manager.
constexpr int kDiceVipLayer = 294;
// Tutorial dummy data kinds and the socket-jewel dummy material cards.
constexpr int kSocketJewelTutorial = 33;
// The kind argument of SetTutorialDummyData, as is the socket-jewel value; the second argument of
// that call is the step within the kind.
constexpr int kLuckyItemComposeTutorial = 46;
constexpr int kDummyMaterialItem = 40004;
constexpr int kDummyMaterialGrade = 3;
constexpr int kGachaMusic = 5;

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
// Null without the global object or without a lobby player, so callers test the result before
// reading equipment from it.
cPlayer* myPlayer() {
    cGlobal* global = cGlobal::sharedClass();
    return global ? global->GetMyPlayerInfoInLobby() : nullptr;
}
// The event node's user data as the lucky item screens set it on their controls: an owned
// item UID or a slot number held in the pointer-sized value.
int64_t userValueOf(const engine::Node* node) {
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(node->getUserData()));
}
// False means no control is held as the event node, and out is left untouched. True with 0 is a
// valid answer, since 0 can be a slot number, so callers must test the return value and not out.
bool eventValue(int64_t& out) {
    engine::Node* node = eventNode();
    if (!node) return false;
    out = userValueOf(node);
    return true;
}
void closeInstant(int tag) { popups()->instantPopupCloseByTag(tag, true); }

// ---- character cards ----
void cardTab(int tab) {
    // Shared by the four tab functions below. The tab number is passed on exactly as given, so a
    // number coming from a script has to be one that UpdateState knows.
    if (auto* cards = sceneWhenCurrent<cCharacterCardScene>(SCENE_INVENTORY)) cards->UpdateState(tab, true);
}
int LuaInventorySceneUpdateState(lua_State* L) {
    cardTab(num(L, 1));
    return 0;
}
int LuaUpdateCharacterEnchantTap(lua_State*) {
    cardTab(cCharacterCardScene::kTabEnchant);
    return 0;
}
int LuaUpdateCharacterComposeTap(lua_State*) {
    cardTab(cCharacterCardScene::kTabCompose);
    return 0;
}
int LuaMoveCharacterCardInventoryTap(lua_State*) {
    cardTab(cCharacterCardScene::kTabEquip);
    return 0;
}
int LuaCloseCardEnchantEffectPopup(lua_State*) {
    closeInstant(kCardEnchantEffect);
    return 0;
}
int LuaCloseCardBindJewelEffectPopup(lua_State*) {
    closeInstant(kJewelBindEffect);
    return 0;
}

// Always four numbers: x, y, width, height of the menu item, all 0 without the scene or control.
int LuaGetCurrentSceneBgMenuItemSizeAndPos(lua_State* L) {
    const char* name = luaargs::str(L, 1);
    float values[4] = {0, 0, 0, 0};
    auto* cards = currentScene<cCharacterCardScene>();
    // The control is searched for in the menu of the tab now showing, so a name that belongs to
    // another tab gives the four zeros.
    CCZqUILayer* menu = cards ? cards->GetCurMenuTab(cards->getCurrentTab()) : nullptr;
    // The condition covers both menu and name, so getControl is not reached with a missing name
    // when the script leaves the argument out.
    if (engine::Node* item = menu && name ? menu->getControl(name) : nullptr) {
        values[0] = item->getPosition().x;
        values[1] = item->getPosition().y;
        values[2] = item->getContentSize().width;
        values[3] = item->getContentSize().height;
    }
    // Pushed on every path and in array order, so a script can assign x, y, width and height at
    // once without testing for nil. A hidden failure therefore looks like a control of size 0 at
    // 0, 0.
    for (float v : values) lua_pushnumber(L, v);
    return 4;
}

// The two dummy material cards of the socket-jewel step: owned UIDs base and base + 1.
int LuaSocketJewelSetDummyMaterialCard(lua_State*) {
    // The table manager is needed only for the level limit at the end, but it is tested first so
    // that no dummy record is changed when that last step could not be done.
    cInventory* inv = inventory();
    RondelItemManager* tables = inv ? inv->getRondelItemManager() : nullptr;
    if (!tables) return 0;
    const int64_t base = cTutorialManager::sharedClass()->GetDummyBaseUID();
    for (int i = 0; i < 2; ++i) {
        cRondelItem* card = inv->getCardScreenDummy(i);
        if (!card) return 0;
        stRONDEL_ITEM* record = card->GetHaveItem();
        // Clears whatever an earlier run of the tutorial left in the record. Fields not set below
        // therefore stay 0, including MaxEnchantNum of the second card.
        std::memset(record, 0, sizeof(*record));
        // With a base of 1000 the cards get 1000 and 1001. The two must differ, because they share
        // the same item number and grade and the UID is what tells them apart.
        record->OwnedItemUID = base + i;
        record->ItemInfoUID = kDummyMaterialItem;
        record->gradeType = kDummyMaterialGrade;
    }
    // Not tested for null again: the loop has already returned if card 0 was missing. Only this
    // card gets a level limit, which depends on its grade and character type, so it needs the item
    // information as well as the record filled above.
    cRondelItem* first = inv->getCardScreenDummy(0);
    if (const _ITEM_INFO* info = first->getItemInfo())
        first->GetHaveItem()->MaxEnchantNum = tables->GetCharacterTypeMaxLevel(kDummyMaterialGrade, info->characterType);
    return 0;
}
int LuaSocketJewelSetDummySocketInfo(lua_State*) {
    cInventory* inv = inventory();
    cRondelItem* first = inv ? inv->getCardScreenDummy(0) : nullptr;
    // Step 1 of the socket-jewel data. It is set only when the first dummy card has item
    // information, so the function above has to run before this one.
    if (first && first->getItemInfo()) cTutorialManager::sharedClass()->SetTutorialDummyData(kSocketJewelTutorial, 1);
    return 0;
}
int LuaSocketJewelSetDummyJewel(lua_State*) {
    // Step 2 of the same data kind. It makes no check of the dummy card, so the script keeps the
    // order: material cards, socket information, then jewel.
    cTutorialManager::sharedClass()->SetTutorialDummyData(kSocketJewelTutorial, 2);
    return 0;
}

// ---- lucky items ----
cLuckyItemInvenScene* luckyScene() { return sceneWhenCurrent<cLuckyItemInvenScene>(SCENE_LUCKYITEM); }

int LuaGotchaPopup(lua_State*) {
    // Tested before the popup is created, so outside the lucky item scene neither the popup nor
    // its music appears.
    if (!luckyScene()) return 0;
    cGotchaPopup* popup = cGotchaPopup::node();
    if (!popup) return 0;
    popups()->instantPopupCurSceneAddChild(popup, kGachaPopup, true);
    cSoundManager::sharedClass()->PlayBGM(kGachaMusic, true, true);
    return 0;
}
int LuaLuckyItemSceneMoveTap(lua_State* L) {
    const int tab = num(L, 1);
    // The tab is read from the script's first argument and passed on unchanged; the script gets no
    // result, whether or not the scene was there.
    if (auto* scene = currentScene<cLuckyItemInvenScene>()) scene->SelectTab(tab);
    return 0;
}
// Asks about each slot from 0 to kSlots - 1 and stops at the first that holds the item. Without a
// lobby player the answer is false, which callers treat as not equipped.
bool equippedByMe(int64_t uid) {
    cPlayer* me = myPlayer();
    if (!me) return false;
    for (int slot = 0; slot < cLuckyItemEquipLayer::kSlots; ++slot)
        if (cUtil::IsEquipSkillItem(me, uid, slot)) return true;
    return false;
}
// True when it acted: the scripted match's lucky item opens its information popup, selected
// first when it is not equipped.
int LuaLuckyItemSlotClick(lua_State* L) {
    cLuckyItemInvenScene* scene = luckyScene();
    cLuckyItemEquipLayer* equip = scene ? scene->getLuckyItemEquipLayer() : nullptr;
    cInventory* inv = inventory();
    int64_t uid = 0;
    bool acted = false;
    // The order of the tests matters: eventValue fills uid, and the two tests after it use it.
    // While the layer is choosing a slot the tap is ignored, because the control then stands for a
    // destination and not for an item to look at. The last test holds the player to the one item
    // the script named.
    if (equip && !equip->getEquipSkillItemSelect() && inv && eventValue(uid) && inv->GetSkillItem(uid) &&
        luaargs::system() && luaargs::system()->getOwnedSkillUID() == uid) {
        // The first argument of ShowInfoPopup is 1 for an equipped item and 0 for one that is not.
        // In the equipped case the layer's selection stays as it was.
        if (equippedByMe(uid)) {
            scene->ShowInfoPopup(1, uid);
        } else {
            // The selection is stored before the layer is refreshed and the popup opened.
            // LuaLuckyItemEquip later reads this same UID to know which item the player is
            // equipping.
            equip->setSelectedUID(uid);
            equip->UpdateSkillItemState();
            scene->ShowInfoPopup(0, uid);
        }
        acted = true;
    }
    // Pushed on every path, so the script gets false, not nil, when the tap was refused.
    lua_pushboolean(L, acted);
    return 1;
}
// Closes the lucky item information popup that the slot click opened in the lucky-item scene
// (the scene's equip information tag); any other child under that tag stays.
int LuaLuckyItemInfoPopupClose(lua_State*) {
    if (!sceneWhenCurrent<cLuckyItemInvenScene>(SCENE_LUCKYITEM)) return 0;
    // The cast gives null both when nothing is open under the tag and when the child is of another
    // class. The popup is closed through its own closePopup, not through the manager as in
    // closeInstant.
    if (auto* info = dynamic_cast<cLuckyItemInfoPopupBase*>(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kEquipInfoPopupTag)))
        info->closePopup(nullptr);
    return 0;
}
// Opens the slot choice for the equip tab's selected item, after the refusal box when a room
// being entered does not allow it; the equip information popup closes in every case.
int LuaLuckyItemEquip(lua_State*) {
    cLuckyItemInvenScene* scene = sceneWhenCurrent<cLuckyItemInvenScene>(SCENE_LUCKYITEM);
    cLuckyItemEquipLayer* equip = scene ? scene->getLuckyItemEquipLayer() : nullptr;
    cInventory* inv = inventory();
    // Looks the selected UID up in the inventory, so a selection that is empty or no longer owned
    // opens no slot choice.
    if (equip && inv && inv->GetSkillItem(equip->getSelectedUID())) {
        cGlobal* global = cGlobal::sharedClass();
        // The limit is checked only while a room is being entered, against the seed type chosen
        // for it. The box does not end the function: the slot choice below opens after it.
        if (global->getIsRoomMove() && !cUtil::checkLimitEquipSkill(global->getSelectSeedType()))
            cUtil::showDisableEnterRoomPopup(global->getSelectSeedType(), 0, false);
        scene->ShowSelectPopup(equip->getSelectedUID(), false);
    }
    // Runs even when the scene or the item was missing above, so the script is not left with the
    // popup covering the screen.
    if (dynamic_cast<cLuckyItemEquipInfoPopup*>(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kEquipInfoPopupTag)))
        closeInstant(cLuckyItemInvenScene::kEquipInfoPopupTag);
    return 0;
}

// The tutorial's dummy lucky item number index tapped in the enchant list: 1 when it became the
// target or a material, 0 when the tapped control names another item, no result when the tap is
// refused.
int LuaLuckyItemEnchantSlotClick(lua_State* L) {
    const int index = num(L, 1);
    cLuckyItemInvenScene* scene = currentScene<cLuckyItemInvenScene>();
    cLuckyItemEnchantLayer* layer = scene ? scene->getLuckyItemEnchantLayer() : nullptr;
    cInventory* inv = inventory();
    int64_t uid = 0;
    // Returning no values gives the script nil, which it can tell apart from the 0 pushed below
    // for the wrong item.
    if (!layer || !inv || !eventValue(uid)) return 0;
    cSkillItem* tapped = inv->getLuckyItemDummy(index);
    // The script names the dummy by index and the control carries a UID; comparing them is how a
    // tap on another item in the list is recognised.
    if (!tapped || tapped->GetSkillItem()->ownedSkillUID != uid) {
        lua_pushnumber(L, 0);
        return 1;
    }
    const int tappedLevel = tapped->GetSkillItem()->enchantNum;
    bool switched = false;
    // The first tap of an empty selection picks the mode from the item's level. A dummy at level 5
    // switches to special mode here; one at level 4 falls through and gets normal mode at the end.
    if (!layer->getTargetChosen() && layer->getMaterials().empty() && tappedLevel >= 5) {
        layer->ChangeEnchantMode(LUCKYITEM_ENCHANT_MODE_SPECIAL);
        switched = true;
    }
    // With a target already chosen the tap is for a material. Each refusal in this block returns
    // no result, so the script can wait for another tap.
    if (layer->getTargetChosen()) {
        if (!layer->IsEnableAddSelectItem()) return 0;
        // Tapping the target itself again must not add it as its own material.
        if (layer->getTargetUID() == uid && layer->IsSelectedItem(uid)) return 0;
        cSkillItem* target = inv->GetSkillItem(layer->getTargetUID());
        const _SKILL_UID_INFO* row = target && inv->getSkillManager()
                                         ? inv->getSkillManager()->GetSkillUIDInfo(target->GetSkillItem()->SkillUID)
                                         : nullptr;
        // A missing target, skill manager or table row ends here, and so does a row with no
        // enchant levels, before the level is compared with the limit.
        if (!row || row->MaxEnchantNum <= 0) return 0;
        const int level = target->GetSkillItem()->enchantNum;
        // The limit belongs to the target, not to the tapped material: a target at level 10 with a
        // limit of 10 shows notice 0 and takes nothing more.
        if (level >= row->MaxEnchantNum) {
            layer->ShowNotice(0);
            return 0;
        }
        const int mode = layer->getEnchantMode();
        // Normal mode takes targets of level 0 to 4, so a level 5 target is refused here even with
        // no material chosen.
        if (mode == LUCKYITEM_ENCHANT_MODE_NORMAL && level > 4) return 0;
        // In special mode a target of level 6 or more takes a single material: the first passes
        // because the list is still empty, the second is refused. At level 5 this line sets no
        // such limit.
        if (mode == LUCKYITEM_ENCHANT_MODE_SPECIAL && level > 5 && !layer->getMaterials().empty()) return 0;
        // Stored before the equipped test, so the UID is already in the layer when notice 1 is
        // shown for an item the player is wearing.
        layer->setPendingMaterial(uid);
        if (equippedByMe(uid)) {
            layer->ShowNotice(1);
            return 0;
        }
        layer->UpdateItemSelected(uid, true);
        lua_pushnumber(L, 1);
        return 1;
    }
    // No target yet, so the tapped item becomes it. The mode is settled before UpdateItemSelected:
    // special mode was set above and needs only its list order, while every other case is put into
    // normal mode, whatever mode the layer was in.
    if (switched) layer->SetLuckyItemOrder(1);
    else layer->ChangeEnchantMode(LUCKYITEM_ENCHANT_MODE_NORMAL);
    layer->UpdateItemSelected(uid, true);
    lua_pushnumber(L, 1);
    return 1;
}

// 1 when slot 0 took the selected item in equip-select mode; 0 after showing the item (or the
// notice that there is none); no result otherwise.
int LuaLuckyItemSlotEquip(lua_State* L) {
    cLuckyItemInvenScene* scene = sceneWhenCurrent<cLuckyItemInvenScene>(SCENE_LUCKYITEM);
    engine::Node* node = eventNode();
    cInventory* inv = inventory();
    if (!scene || !node || !inv) return 0;
    // Event nodes that are not menu items skip this test; a menu item that is disabled is refused
    // with no result, as if it had not been pressed.
    if (auto* item = dynamic_cast<engine::MenuItem*>(node))
        if (!item->isEnabled()) return 0;
    cLuckyItemEquipLayer* equip = scene->getLuckyItemEquipLayer();
    if (!equip) return 0;
    if (equip->getEquipSkillItemSelect()) {
        // In this mode the control's user value is a slot number. The tutorial accepts slot 0
        // alone; a tap on slot 1, for example, gives no result and the layer stays in equip-select
        // mode.
        if (userValueOf(node) != 0) return 0;
        equip->EquipLuckyItem(0, equip->getSelectedUID());
        lua_pushnumber(L, 1);
        return 1;
    }
    // Three cases in order: the selected item is owned and its information opens; nothing valid is
    // selected but the player has lucky items, so a message box is shown; or the list is empty and
    // the scene shows its own popup for that.
    if (inv->GetSkillItem(equip->getSelectedUID())) equip->ShowInfoPopup(1, equip->getSelectedUID());
    else if (!inv->getSkillItemList().empty())
        cMessageBox::ShowMessageBox(6, cStringTable::sharedClass()->getText("s2778").c_str(), nullptr);
    else scene->showNoneLuckyItemPopup();
    lua_pushnumber(L, 0);
    return 1;
}
int LuaCloseLuckyItemEnchantEffectPopup(lua_State*) {
    for (int tag : kLuckyEnchantEffects) closeInstant(tag);
    // Queued popups are addressed by order and not by tag, so the loop above does not reach them
    // and they need this separate call.
    popups()->removeByOrder(kLuckyEnchantQueueOrder);
    return 0;
}
int LuaLuckyItemComposeCloseResultPopup(lua_State*) {
    closeInstant(kComposeResultPopup);
    return 0;
}
int LuaLuckyItemComposeUpgradeStart(lua_State*) {
    // Closed before the scene is looked up, so the result popup goes away even when the compose
    // layer is not there.
    closeInstant(kComposeResultPopup);
    auto* scene = currentScene<cLuckyItemInvenScene>();
    cLuckyItemCompositeLayer* compose = scene ? scene->getLuckyItemCompositeLayer() : nullptr;
    if (!inventory() || !compose) return 0;
    // The dummy data moves to step 2 before the layer is reset, so anything the reset reads from
    // it is already that of the upgrade step. Swapping the two calls would reset the layer against
    // the earlier step.
    cTutorialManager::sharedClass()->SetTutorialDummyData(kLuckyItemComposeTutorial, 2);
    compose->resetLuckyItemCompositeLayer();
    return 0;
}
int LuaLuckyItemComposeCloseEffectPopup(lua_State*) {
    closeInstant(kComposeEffectPopup);
    return 0;
}

// ---- dice and decks ----
int LuaDualDeckGetMainDeckNum(lua_State* L) {
    cInventory* inv = inventory();
    cDeckInfo* first = nullptr;
    cDeckInfo* second = nullptr;
    // The call fills both pointers, but the script gets the number of the first deck. Without a
    // main dual deck nothing is pushed, so the script sees nil and not a deck number of 0.
    if (!inv || !inv->getMainDualDeckInfo(&first, &second) || !first) return 0;
    lua_pushnumber(L, first->GetDeckInfo()->DeckNum);
    return 1;
}
// 1 when the account owns no tutorial dice or has it equipped; 0 when one is owned unequipped.
int LuaDiceTutorialCheckEquipTutorialDice(lua_State* L) {
    cInventory* inv = inventory();
    cPlayer* me = myPlayer();
    if (!inv || !me) return 0;
    bool owned = false;
    // Entries with a null item are skipped. The comparison is by item number and not by UID, so
    // any copy of the tutorial dice counts as owned.
    for (const auto& entry : inv->getInvenList())
        if (entry.second && entry.second->GetHaveItem()->ItemInfoUID == cTutorialManager::kTutorialDiceId) owned = true;
    const bool equipped = me->GetUserInfo()->stCharInfo.EquipDiceItemInfoUID == cTutorialManager::kTutorialDiceId;
    // Read as (!owned || equipped) ? 1 : 0. Owning the dice with another one equipped gives 0; not
    // owning it gives 1, so the script has nothing to equip in that case.
    lua_pushnumber(L, !owned || equipped ? 1 : 0);
    return 1;
}
int LuaDiceTutorialUpdateEquipDice(lua_State*) {
    auto* dice = currentScene<cDiceScene>();
    if (!dice) return 0;
    // The dice is equipped first and the screen refreshed after, so that the refresh shows the new
    // dice. Without the dice scene neither happens and the equipment stays as it was.
    cTutorialManager::sharedClass()->EquipTutorialDice();
    dice->UpdateEquipDice(true, false);
    return 0;
}
int LuaDiceTutorialSetVisibleVipBtn(lua_State* L) {
    // Any number other than 0 shows the controls, 0 hides them.
    const bool on = num(L, 1) != 0;
    auto* dice = currentScene<cDiceScene>();
    auto* layer = dice ? dynamic_cast<CCZqUILayer*>(dice->getChildByTag(kDiceVipLayer)) : nullptr;
    if (!layer) return 0;
    // The button and its scene part are separate controls and have to change together; each is
    // looked up by itself, so one missing does not stop the other.
    for (const char* name : {"<btn>vipDice", "<_scene>vipdice"})
        if (engine::Node* control = layer->getControl(name)) control->setVisible(on);
    return 0;
}
int LuaDiceTutorialEndProcess(lua_State*) {
    cTutorialManager::sharedClass()->ClearDummyDice();
    return 0;
}

// ---- star candy piece shop ----
cItemShopTabPopup* itemShop() { return dynamic_cast<cItemShopTabPopup*>(popups()->getInstantPopupByTag(kItemShopPopup)); }
cShopPuzzleLayer* pieceShop() {
    cItemShopTabPopup* shop = itemShop();
    return shop ? shop->getShopPuzzleLayer() : nullptr;
}
int LuaStarCandyTutorialScrollLock(lua_State* L) {
    const int lock = num(L, 1);
    cShopPuzzleLayer* layer = pieceShop();
    // The script's flag means locked while the layer's means touchable, hence the inversion: 1
    // turns touch off and 0 turns it back on.
    if (CCZqScrollLayer* scroll = layer ? layer->GetPuzzleScrollLayer() : nullptr) scroll->setTouchEnabled(lock == 0);
    return 0;
}
int LuaStarCandyTutorialGetClickItemIndex(lua_State* L) {
    auto* slot = dynamic_cast<cShopPuzzleSlot*>(eventNode());
    if (!slot) return 0;
    // The slot's tag serves as its index. A control of another class, or none, gives no result.
    lua_pushnumber(L, slot->getTag());
    return 1;
}
// The wish confirmation of the pressed piece-shop slot's product; the result is its store index.
int LuaStarCandyTutorialShowZZimCheckPopup(lua_State* L) {
    auto* slot = dynamic_cast<cShopPuzzleSlot*>(eventNode());
    const cNewPieceEventStoreInfo* offer = slot ? slot->getPieceStore() : nullptr;
    if (!offer) return 0;
    // Read before the popup is made and pushed at the end, so the script gets the store index even
    // when the popup could not be created or set up.
    const int piece = offer->getPieceStore().iStore_Index;
    if (cShopPieceZzimPopup* wish = cShopPieceZzimPopup::node())
        if (wish->initShopPieceZzimPopup(piece)) popups()->instantPopupCurSceneAddChild(wish, kZzimCheckPopup, true);
    lua_pushnumber(L, piece);
    return 1;
}
int LuaStarCandyTutorialCloseZZimCheckPopup(lua_State*) {
    closeInstant(kZzimCheckPopup);
    return 0;
}
int LuaStarCandyTutorialSetZZim(lua_State* L) {
    const int piece = num(L, 1);
    cShopPuzzleLayer* layer = pieceShop();
    // Tested before the shop data is touched, so the stored wish and the one on screen do not
    // drift apart when the layer is missing.
    if (!layer) return 0;
    // The shop data is set before the layer's item, gauge and slot buttons are refreshed, so that
    // a refresh reading it finds the new wish. This changes the client's side;
    // LuaStarCandyTutorialSendPiecestoreDibs is what tells the server.
    cNewPieceShop::sharedClass()->setShopPieceZzimIndex(piece);
    layer->SetZzimItem(piece);
    layer->UpdateZzimUIGauge();
    layer->UpdateSlotItemZzimBtn();
    return 0;
}
int LuaStarCandyTutorialSendPiecestoreDibs(lua_State* L) {
    const int piece = num(L, 1);
    // Only sends the request with the store index; neither the shop data nor the layer changes
    // here, so the script calls LuaStarCandyTutorialSetZZim for what the player sees.
    if (cNet* net = cNet::sharedClass()) net->SendCS_PIECESTORE_DIBS(piece);
    return 0;
}
int LuaStarCandyTutorialMoveSubTab(lua_State* L) {
    const int sub = num(L, 1);
    if (cItemShopTabPopup* shop = itemShop()) shop->UpdateTab(kPieceShopTab, sub);
    return 0;
}

// ---- the cube tutorial (it works on the inventory's tutorial cube) ----
cCubeScene* cubeScene() { return sceneWhenCurrent<cCubeScene>(SCENE_CUBE); }

int LuaCubeDummyEquipSlot(lua_State*) {
    if (cCubeScene* scene = cubeScene()) scene->ClickCubeQueue(0);
    return 0;
}
int LuaCubeShowMysticPowderPopup(lua_State*) {
    cInventory* inv = inventory();
    cCubeItem* cube = inv ? inv->getTutorialCube() : nullptr;
    // The popup is created only when there is a tutorial cube, and added to the scene only when
    // its setup with that cube's UID succeeds.
    cCubePowderUsePopup* popup = cube ? cCubePowderUsePopup::node() : nullptr;
    if (!popup || !popup->InitPowderUsePopup(cube->GetCubeItem()->cubeUID, 0, 0)) return 0;
    popups()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cCubePowderUsePopup, true);
    return 0;
}
int LuaCubeMatching(lua_State* L) {
    const int seconds = num(L, 1);
    cCubeScene* scene = cubeScene();
    cInventory* inv = inventory();
    cCubeItem* cube = inv ? inv->getTutorialCube() : nullptr;
    if (!scene || !cube) return 0;
    // Closed only after the scene and the cube are known to be there, so a refused call leaves the
    // powder popup open.
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubePowderUsePopup);
    _CUBE_INFO* record = cube->GetCubeItem();
    record->rewardTableIndex = 0;
    record->slotNum = 0;
    // An absolute server time, not a duration: at server time 5000 with 30 seconds the cube
    // completes at 5030. With 0 it is due at once.
    record->completeTime = cGlobal::sharedClass()->getServerTime() + static_cast<int64_t>(seconds);
    // The record already says slot 0 when the slot is looked up, and it already has its completion
    // time when the slot is drawn as assembling, so the fields above must be written first.
    if (cCubeSlotScene* slot = scene->GetCubeSlot(cube, -1)) slot->UpdateSlot(cCubeSlotScene::kAssembling);
    scene->UpdateCubeInven();
    return 0;
}
// The tutorial cube opened: its reward is the first of the tutorial's reward rows (the rows its
// reward popup shows), added to the screen's reward list; without reward rows nothing opens.
int LuaCubeOpenProcess(lua_State*) {
    cCubeScene* scene = cubeScene();
    cInventory* inv = inventory();
    cCubeItem* cube = inv ? inv->getTutorialCube() : nullptr;
    const CUBE_DATA_INFO* row = cube ? cube->getCubeInfo() : nullptr;
    if (!scene || !row) return 0;
    _CUBE_DATA_INFO copy;
    // The view popup is given a copy, so the shared table row stays out of its reach. A plain byte
    // copy needs both types to have the same layout.
    std::memcpy(&copy, row, sizeof copy);
    std::vector<RewardPopupData> rewards;
    TutorialRewardPopupCommonLogic::GetPopupRewardDataList(cube::kTutorial, rewards);
    if (rewards.empty()) return 0;
    // Starts at zero; the stock number is the one field the tutorial fills in.
    _CUBE_REWARD reward{};
    reward.stockId = rewards.front().itemId;
    // The list is copied, extended and handed back whole, so rewards already there are kept: with
    // two in the list the popup gets three. The second list is passed back unchanged.
    std::vector<_CUBE_REWARD> list = scene->getRewardList();
    list.push_back(reward);
    scene->setRewardInfo(cube->GetCubeItem()->cubeUID, list, scene->getSecondRewardList());
    // Opened after setRewardInfo, because the rewards have to be on the scene before the popup
    // that presents them.
    scene->ShowCubeViewPopup(copy, false);
    return 0;
}
int LuaCubeTutorialEndProcess(lua_State*) {
    // The popups are removed before the scene is refreshed, and also when the cube scene is no
    // longer current, so an interrupted tutorial leaves none of the three open.
    for (int tag : {tagPOPMGR_instant_cCubePowderUsePopup, tagPOPMGR_instant_cCubeViewPopup, tagPOPMGR_instant_cCubeRewardPopup})
        popups()->removeInstantPopupByTag(tag);
    if (cCubeScene* scene = cubeScene()) scene->UpdateCubeScene();
    return 0;
}
int LuaUpdateCubeScene(lua_State*) {
    if (cCubeScene* scene = cubeScene()) scene->UpdateCubeScene();
    return 0;
}

}  // namespace

// Scripts call the functions by these strings, so a name must keep its exact spelling, odd ones
// included, or the scripts using it break. The null pair ends the list. A const array at namespace
// scope is private to its source file by default, and extern makes it visible to the code that
// registers it.
extern const luaL_Reg kScriptLibGuideCards[] = {
    {"INVEN_UPTATE_STATE", LuaInventorySceneUpdateState},
    {"UPDATE_CHARACTER_ENCHANT_TAP", LuaUpdateCharacterEnchantTap},
    {"UPDATE_CHARACTER_COMPOSE_TAP", LuaUpdateCharacterComposeTap},
    {"MOVE_CHARACTER_CARD_INVENTORY_TAP", LuaMoveCharacterCardInventoryTap},
    {"CLOSE_CARD_ENCHANT_EFFECT_POPUP", LuaCloseCardEnchantEffectPopup},
    {"GET_CURRENT_SCENE_BG_MENUITEM_SIZE_AND_POS", LuaGetCurrentSceneBgMenuItemSizeAndPos},
    {"SOCKET_JEWEL_SET_DUMMY_MATERIAL_CARD", LuaSocketJewelSetDummyMaterialCard},
    {"SOCKET_JEWEL_SET_DUMMY_SOCKET_INFO", LuaSocketJewelSetDummySocketInfo},
    {"SOCKET_JEWEL_SET_DUMMY_JEWEL", LuaSocketJewelSetDummyJewel},
    {"CLOSE_CARD_BIND_JEWEL_EFFECT_POPUP", LuaCloseCardBindJewelEffectPopup},
    {"LUCKYITEM_GOTCHA_POPUP", LuaGotchaPopup},
    {"LUCKYITEM_SLOT_CLICK", LuaLuckyItemSlotClick},
    {"LUCKYITEM_INFO_POP_CLOSE", LuaLuckyItemInfoPopupClose},
    {"LUCKYITEM_SLOT_EQUIP", LuaLuckyItemSlotEquip},
    {"LUCKYITEM_EQUIP", LuaLuckyItemEquip},
    {"LUCKYITEM_ENCHANT_SLOT_CLICK", LuaLuckyItemEnchantSlotClick},
    {"LUCKYITEM_SCENE_MOVE_TAP", LuaLuckyItemSceneMoveTap},
    {"LUCKY_ITEM_COMPOSE_UPGRADE_START", LuaLuckyItemComposeUpgradeStart},
    {"LUCKY_ITEM_COMPOSE_CLOSE_RESULT_POPUP", LuaLuckyItemComposeCloseResultPopup},
    {"LUCKY_ITEM_COMPOSE_CLOSE_EFFECT_POPUP", LuaLuckyItemComposeCloseEffectPopup},
    {"CLOSE_LUCKY_ITEM_ENCHANT_EFFECT_POPUP", LuaCloseLuckyItemEnchantEffectPopup},
    {"DUAL_DECK_GET_MAIN_DECK_NUM", LuaDualDeckGetMainDeckNum},
    {"DICE_TUTORIAL_CHECK_EQUIP_TUTORIAL_DICE", LuaDiceTutorialCheckEquipTutorialDice},
    {"DICE_TUTORIAL_SET_VISIBLE_SET_VIP_BTN", LuaDiceTutorialSetVisibleVipBtn},
    {"DICE_TUTORIAL_UPDATE_EQUIP_DICE", LuaDiceTutorialUpdateEquipDice},
    {"DICE_TUTORIAL_END_PROCESS", LuaDiceTutorialEndProcess},
    {"CUBE_DUMMY_EQUIP_SLOT", LuaCubeDummyEquipSlot},
    {"CUBE_SHOW_MYSTIC_POWDER_POPUP", LuaCubeShowMysticPowderPopup},
    {"CUBE_MATCHING", LuaCubeMatching},
    {"CUBE_OPEN_PROCESS", LuaCubeOpenProcess},
    {"CUBE_TUTORIAL_END_PROCESS", LuaCubeTutorialEndProcess},
    {"CUBE_SCENE_UPDATE", LuaUpdateCubeScene},
    {"STAR_CANDY_TUTORIAL_SCROLL_LOCK", LuaStarCandyTutorialScrollLock},
    {"STAR_CANDY_TUTORIAL_GET_CLICK_ITEM_INDEX", LuaStarCandyTutorialGetClickItemIndex},
    {"STAR_CANDY_TUTORIAL_SHOW_ZZIM_CHECK_POPUP", LuaStarCandyTutorialShowZZimCheckPopup},
    {"STAR_CANDY_TUTORIAL_CLOSE_ZZIM_CHECK_POPUP", LuaStarCandyTutorialCloseZZimCheckPopup},
    {"STAR_CANDY_TUTORIAL_SET_ZZIM", LuaStarCandyTutorialSetZZim},
    {"STAR_CANDY_TUTORIAL_SEND_PIECESTORE_DIBS", LuaStarCandyTutorialSendPiecestoreDibs},
    {"STAR_CANDY_TUTORIAL_MOVE_SUBTAB", LuaStarCandyTutorialMoveSubTab},
    {nullptr, nullptr},
};
