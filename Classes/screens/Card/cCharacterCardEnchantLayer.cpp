/*
 * Builds the enchant tab from four tagged children, a guide panel, a target panel, a material
 * panel and the card list, and turns card taps into a target or a material. A tap reaches
 * checkSelectItem through OnCommand: with m_targetFlag false the card becomes the target,
 * otherwise it is passed on as a material. The target is kept as a uid in m_targetCardUID, which
 * the list filter, the target panel and the row marks read, so it has to be set before they are
 * refreshed. Dropping the target clears that state and brings back the guide and the ordinary
 * list.
 */
#include "cCharacterCardEnchantLayer.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "CardEnchantTabParts.h"
#include "cCardInfoScene.h"
#include "cCardInfoSceneCover.h"
#include "cCharacterCardScene.h"
#include "cCharacterCardSellPopup.h"
#include "cItemListLayer.h"
#include "cSlotItemLayer.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

using namespace enchanttab;

namespace {

constexpr int kSellPopupTag = 410;
constexpr int kShopTab = 4;
constexpr const char* kGaugeFile = "spr/gauge.zqspr";
// Tags are looked up among the children of one parent, so this 0 inside the gauge layer does not
// clash with kGuidePanelTag, which is also 0 but belongs to the tab itself.
constexpr int kGaugeTag = 0;
constexpr int kAbilityKindTarget = 5;

CCZqUILayerEx* makePanel(const char* scene) {
    CCZqUILayerEx* panel = CCZqUILayerEx::simpleUI(cCharacterCardEnchantLayer::kFile, scene);
    return panel;
}

// Tolerates a null panel, a missing button and a button without a normal sprite, doing nothing in
// each case, so callers need not test the layout first.
void loopButtonSprite(CCZqUILayer* panel, const char* name) {
    CCZqMenuItemSprite* button = panel ? panel->getControlAsCCZqMenuItemSprite(name) : nullptr;
    if (CCZqSprite* sprite = button ? button->getNormalSprite() : nullptr) sprite->aniSetPlayLoop(true);
}

}  // namespace

// A layer whose init fails has not been autoreleased yet, so it is deleted directly. On success
// the caller must add it to a parent or retain it, or the autorelease pool frees it.
cCharacterCardEnchantLayer* cCharacterCardEnchantLayer::node() {
    auto* layer = new cCharacterCardEnchantLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Only a failing base init makes this fail. A panel or list that cannot be created is skipped,
// which is why the child getters can return null and their callers test for it.
bool cCharacterCardEnchantLayer::init() {
    if (!CCZqLayer::init()) return false;
    if (CCZqUILayerEx* guide = makePanel("equipCard_1_re")) {
        uilayout::play(guide, "<scene>guide", true);
        addChild(guide, 0, kGuidePanelTag);
    }
    if (CCZqUILayerEx* target = makePanel("equipCard_2_re")) {
        target->setCommandTarget(this, &cCharacterCardEnchantLayer::OnCommand);
        uilayout::play(target, "<scene>max", true);
        uilayout::play(target, "<scene>cardselectef", true);
        show(target, "<scene>SclassBG", false);
        // The effect is prepared only when both it and its button exist in the layout. It stays
        // hidden until SetMaxCardAbilityExample switches the preview on.
        if (target->getControl("<btn>max_example"))
            if (auto* effect = dynamic_cast<CCZqSprite*>(target->getControl("<_scene>max_example_eff"))) {
                effect->aniSetPlayLoop(true);
                effect->setVisible(false);
                effect->playAnimation();
            }
        target->setVisible(false);
        addChild(target, 0, kTargetPanelTag);
    }
    if (CCZqUILayerEx* material = makePanel("selectCard_1_re")) {
        material->setCommandTarget(this, &cCharacterCardEnchantLayer::OnSelectEnchantCommand);
        loopButtonSprite(material, "<btn>cardselect");
        loopButtonSprite(material, "<btn>enchant");
        for (const char* name : {"<btn>enchant", "<btn>jewelplus", "<btn>extend", "<btn>compose_item", "<text>levelinfo",
                                 "<scene>cardnum", "<text>cardnum", "<text>select", "<scene>level_slot", "<text>title1",
                                 "<text>title2", "<text>tip1", "<text>tip2"})
            show(material, name, false);
        addChild(material, 0, kMaterialPanelTag);
    }
    if (cCharacterCardListLayer* list = cCharacterCardListLayer::node()) {
        list->setCommandTarget(this, &cCharacterCardEnchantLayer::OnCommand);
        if (CCZqScrollLayerEx* scroll = list->getScrollLayer()) scroll->setDelegate(list);
        addChild(list, 0, kListTag);
    }
    // The selection state is reset before the update calls that follow, and those come after the
    // children were added because the panels are found by tag.
    m_targetFlag = false;
    m_targetCardUID = 0;
    m_materials.clear();
    m_expected.clear();
    m_cost = 0;
    m_extendMode = false;
    m_socketTarget = 0;
    m_rowIds.clear();
    UpdateSelectEnchantInfo();
    CheckDummyEnchantMaterialItem();
    SetMaxCardAbilityExample(true);
    return true;
}

// ---- children ----

CCZqUILayerEx* cCharacterCardEnchantLayer::getEnchantDefaultLayer() const {
    // The cast of a missing child gives null, so this getter and its siblings need no separate
    // test for a panel that was never added.
    return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kGuidePanelTag));
}
CCZqUILayerEx* cCharacterCardEnchantLayer::getEnchantTargetLayer() const {
    return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kTargetPanelTag));
}
CCZqUILayerEx* cCharacterCardEnchantLayer::getEnchantMaterialListLayer() const {
    return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kMaterialPanelTag));
}
cCharacterCardListLayer* cCharacterCardEnchantLayer::getEnchantListLayer() const {
    return dynamic_cast<cCharacterCardListLayer*>(getChildByTag(kListTag));
}
// The face hangs inside the target panel's card slot, not directly under the tab. UpdateSelectCard
// puts it there and removes it, so null means that no target is drawn at the moment.
cCardInfoScene* cCharacterCardEnchantLayer::getEnchantTargetCardInfoScene() const {
    CCZqUILayerEx* target = getEnchantTargetLayer();
    engine::Node* slot = target ? target->getControl("<layer>card") : nullptr;
    return slot ? dynamic_cast<cCardInfoScene*>(slot->getChildByTag(kTargetFaceTag)) : nullptr;
}

// Scans the rows in order and relies on the scroll layer and getCardListItem using the same index.
// A card folded into another card's stack has no row of its own, so its uid finds nothing here.
cCardInfoScene* cCharacterCardEnchantLayer::findListFace(int64_t uid) const {
    cCharacterCardListLayer* list = getEnchantListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    if (!scroll || uid <= 0) return nullptr;
    for (int i = 0; i < scroll->getItemCount(); ++i) {
        auto* row = dynamic_cast<cSlotItemLayer*>(scroll->getItemByIndex(i));
        if (row && row->getOwnedUID() == uid) return list->getCardListItem(i);
    }
    return nullptr;
}

// Resolves the uid through the inventory on every call instead of keeping a pointer, so the answer
// follows the inventory as it is now. A uid of 0 means that there is no target.
cRondelItem* cCharacterCardEnchantLayer::targetCard() const {
    cInventory* inv = inventory();
    return inv && m_targetCardUID > 0 ? inv->GetItem(m_targetCardUID) : nullptr;
}

bool cCharacterCardEnchantLayer::targetAtMax() const {
    cRondelItem* target = targetCard();
    return target && atMaxExp(target);
}

bool cCharacterCardEnchantLayer::isMaterial(int64_t uid) const {
    for (int64_t m : m_materials)
        if (m == uid) return true;
    return false;
}

int cCharacterCardEnchantLayer::getCharacterType() const { return characterTypeOf(targetCard()); }

// ---- the card list ----

void cCharacterCardEnchantLayer::UpdateInventoryEnchant() {
    // Rebuilding replaces the rows and with them the marks on their faces. The target is therefore
    // redrawn afterwards, which goes through the list again; with no target the same call clears
    // the stack and the panel.
    if (scriptLayer()) Script_UpdateInventoryCardList();
    else UpdateInventoryCardList();
    cRondelItem* target = targetCard();
    UpdateSelectCard(target);
    if (target) UpdateSocketExpectUI();
}

// Each of the three list builders runs this first, so a rebuilt list starts with the maximum
// preview off and without the scratch child.
void cCharacterCardEnchantLayer::ClearInventoryEnchant() {
    SetMaxCardAbilityExample(true);
    removeChildByTag(kScratchTag);
}

// Works in two passes: the first keeps the cards that qualify, the second makes rows from them
// once their stacks are known. Returns the number of rows added, which is also 0 when the
// inventory or the list is missing.
int cCharacterCardEnchantLayer::fillList(int filter, int sortType, bool exclusiveOnly) {
    cInventory* inv = inventory();
    cCharacterCardListLayer* list = getEnchantListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    if (!inv || !scroll) return 0;
    show(list, "<text>no_card", false);
    // Updates stay locked while the rows are replaced. Nothing between here and unlockUpdateItem
    // may return early, or the scroll layer would remain locked; cards that do not fit are skipped
    // with continue.
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    std::vector<int64_t> owned;
    inv->GetHaveItemList(kCardType, owned, sortType);
    cRondelItem* target = targetCard();
    // The -1 stands for having no target, so that the grade comparison below has a value to work
    // with.
    const int targetGrade = target ? target->GetHaveItem()->gradeType : -1;
    std::vector<int64_t> kept;
    for (int64_t uid : owned) {
        cRondelItem* card = inv->GetItem(uid);
        if (!card) continue;
        if (exclusiveOnly && !checkExclusiveMaterial(card)) continue;
        // In extend mode only cards of exactly the target's grade qualify, and the target itself
        // must be of grade kGradeAPlus or higher. The exclusive list does not apply this rule.
        if (!exclusiveOnly && m_extendMode && (targetGrade <= kGradeAPlus - 1 || card->GetHaveItem()->gradeType != targetGrade))
            continue;
        kept.push_back(uid);
    }
    // Stacks are computed from the kept cards, so a card rejected above cannot be counted in one.
    // This has to come before GetStackList and IsStackCharacterCard are used below.
    inv->SetCharacterCardStackInfo(kept);
    const cInventory::StackMap& stacks = inv->GetStackList();
    int added = 0;
    for (int64_t uid : kept) {
        cRondelItem* card = inv->GetItem(uid);
        const int grade = card->GetHaveItem()->gradeType;
        // The grade filter is applied after stacking, so choosing a grade hides rows without
        // changing how the cards are grouped.
        if (filter != cCharacterCardScene::kAllGrades && filter != grade) continue;
        if (inv->IsStackCharacterCard(uid)) continue;
        auto head = stacks.find(uid);
        // The stack entry lists the cards besides its head, hence the 1 added: an entry with two
        // uids gives a count of 3. A card without an entry gets 0, not 1. The count is stored in
        // the inventory, not in the row.
        inv->setStackCount(uid, head != stacks.end() ? static_cast<int>(head->second.size()) + 1 : 0);
        cSlotItemLayer* row = cSlotItemLayer::simpleUI(kListFile, "cardList_Item");
        if (!row) continue;
        row->setSlotType(SLOT_ITEM_CARD_ENCHANT);
        row->setOwnedUID(uid);
        if (exclusiveOnly) row->setIsNew(card->getIsNew());
        scroll->addItem(row);
        ++added;
    }
    scroll->unlockUpdateItem();
    return added;
}

void cCharacterCardEnchantLayer::UpdateInventoryCardList() {
    ClearInventoryEnchant();
    if (scriptLayer()) return;
    cInventory* inv = inventory();
    cPlayer* player = lobbyPlayer();
    if (!inv || !player || !player->GetUserInfo()) return;
    int filter = cCharacterCardScene::kAllGrades;
    int sortType = 0;
    // The filter and sort order belong to the scene. Without a current scene the list shows all
    // grades with sort type 0.
    if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent()) {
        filter = scene->getGradeFilter();
        sortType = scene->getSortType();
    }
    // This second, unfiltered query supplies the total for the card counter, which must not shrink
    // when a grade filter or extend mode hides rows.
    std::vector<int64_t> owned;
    inv->GetHaveItemList(kCardType, owned, 0);
    const int added = fillList(filter, sortType, false);
    // A row was added in extend mode although the player owns a single card, so that row is the
    // target itself and there is no second card to extend its sockets with.
    if (m_extendMode && owned.size() == 1 && added > 0) ShowSocketNeedCardNotice();
    if (cCharacterCardListLayer* list = getEnchantListLayer())
        list->UpdateInvenCardCount(static_cast<int>(owned.size()), player->GetUserInfo()->MaxCardInventory);
}

void cCharacterCardEnchantLayer::UpdateInventoryMaterialCardList() {
    ClearInventoryEnchant();
    if (scriptLayer()) return;
    if (!inventory() || !lobbyPlayer()) return;
    // The scene's filter and sort order are ignored for exclusive materials. The label for an
    // empty list has to be shown after fillList, because fillList hides it when it starts.
    if (fillList(cCharacterCardScene::kAllGrades, 0, true) == 0) show(getEnchantListLayer(), "<text>no_card", true);
}

void cCharacterCardEnchantLayer::Script_UpdateInventoryCardList() {
    ClearInventoryEnchant();
    cInventory* inv = inventory();
    cPlayer* player = lobbyPlayer();
    cCharacterCardListLayer* list = getEnchantListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    if (!inv || !player || !player->GetUserInfo() || !scroll) return;
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    // Two dummy cards are listed when the script system reports game kind 3, and three otherwise,
    // including when there is no script system.
    const int dummies = g_pScriptSystem && g_pScriptSystem->GetCheckOutGameKind(3) ? 2 : 3;
    // The uids are gathered in a pass of their own because the stack information must be set
    // before the faces below read their stack counts.
    std::vector<int64_t> uids;
    for (int i = 0; i < dummies; ++i)
        if (cRondelItem* dummy = inv->getCardScreenDummy(i); dummy && dummy->GetHaveItem()->OwnedItemUID > 0)
            uids.push_back(dummy->GetHaveItem()->OwnedItemUID);
    inv->Script_SetCharacterCardStackInfo(uids);
    for (int i = 0; i < dummies; ++i) {
        cRondelItem* dummy = inv->getCardScreenDummy(i);
        if (!dummy || dummy->GetHaveItem()->OwnedItemUID <= 0) continue;
        cSlotItemLayer* row = cSlotItemLayer::simpleUI(kListFile, "cardList_Item");
        if (!row) continue;
        engine::Node* itemLayer = row->getControl("<layer>item");
        cCardInfoScene* face = cCardInfoScene::create();
        // The face is built here and attached with the dummy's index as its tag. The row is then
        // given SLOT_ITEM_NONE and marked as loaded, since its content is already in place.
        if (itemLayer && face &&
            face->InitCardInfo_RondelItem(dummy, false, cCardInfoScene::Handler(face, &cCardInfoScene::OnScriptCommand))) {
            face->createCardInfoCover(dummy);
            face->UpdateSize(itemLayer->getContentSize(), false);
            face->UpdateCardStackCount(inv->getStackCount(dummy->GetHaveItem()->OwnedItemUID));
            itemLayer->addChild(face, 0, i);
        }
        row->setSlotType(SLOT_ITEM_NONE);
        row->setOwnedUID(dummy->GetHaveItem()->OwnedItemUID);
        row->setIsLoadComplete(true);
        scroll->addItem(row);
    }
    scroll->unlockUpdateItem();
    // The counter shows the cards the player really owns, not the number of dummy rows.
    std::vector<int64_t> owned;
    inv->GetHaveItemList(kCardType, owned, 0);
    list->UpdateItemCount(static_cast<int>(owned.size()), player->GetUserInfo()->MaxCardInventory,
                          MAX_INVENTORY_CHARACTERCARD);
}

// Rewinds the shop button's animation to its first frame and starts it again in a loop. Does
// nothing while the list or the button is missing.
void cCharacterCardEnchantLayer::ResetShopButton() {
    cCharacterCardListLayer* list = getEnchantListLayer();
    CCZqMenuItemSprite* shop = list ? list->getControlAsCCZqMenuItemSprite("<btn>shop") : nullptr;
    if (CCZqSprite* sprite = shop ? shop->getNormalSprite() : nullptr) {
        sprite->aniSetPlayLoop(true);
        sprite->aniSetCurrentTime(0.0f);
        sprite->playAnimation();
    }
}

// ---- the target ----

void cCharacterCardEnchantLayer::checkSelectItem(int64_t uid) {
    cInventory* inv = inventory();
    cRondelItem* card = inv ? inv->GetItem(uid) : nullptr;
    if (!card) return;
    // With a target set, the tap asks for a material, and the row may stand for a whole stack.
    // Cards already used are excluded so that another member is taken: if card 10 heads a stack
    // and is the target, and 11 is already chosen, tapping 10 passes 11 and 10 as excluded. An
    // equipped card is excluded too, and when no card comes back the tap is ignored.
    if (m_targetFlag) {
        std::vector<int64_t> excluded = m_materials;
        if (uid == m_targetCardUID && inv->GetStackList().count(uid)) excluded.push_back(uid);
        if (cUtil::IsEquipCard(lobbyPlayer(), uid) != -1) excluded.push_back(uid);
        int64_t key = 0;
        card = inv->SetStackCardRondelItem(card, key, excluded);
        if (!card) return;
    }
    // This test and the period test below look at the card picked from the stack, which need not
    // be the one that was tapped.
    if (cUtil::isDefaultItemInfo(card->getItemInfo())) {
        cUtil::ShowUnusableDefaultItemPopup();
        return;
    }
    // Results 0 and 2 refuse the card, each with its own message; other results let it through.
    // The card stays refused even when the popup cannot be created.
    const int period = cUtil::isPeriodItemEnchant(card);
    if (period == 0 || period == 2) {
        CCZqResizablePopupEx* popup =
            CCZqResizablePopupEx::simplePopup("spr/lobby_pop.zqspr", "system_pop_ok", true, kPopupOpenActionType_VerticalScaleIn);
        if (!popup) return;
        setLabel(popup, "<text>title", text("v59_1230"));
        setLabel(popup, "<_text>okBtnText", text("s1619"));
        const _ITEM_INFO* row = card->getItemInfo();
        const std::string name = nameOf(row);
        popup->resizeWithText(replaced(period == 0 ? "v59_1227" : "v60_1055", "##Itemname##", name).c_str(), nullptr);
        popup->setCommandTarget(this, &cCharacterCardEnchantLayer::OnCommandPeriodItem);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kPeriodPopupTag, false);
        return;
    }
    if (m_targetFlag) {
        SelectItem(card, true);
        return;
    }
    // The order matters: SetMaxCardAbilityExample returns at once while m_selectItem is null, so
    // the card is stored before the preview is reset.
    ShowSelectEquip(card);
    m_selectItem = card;
    SetMaxCardAbilityExample(true);
}

void cCharacterCardEnchantLayer::ShowSelectEquip(cRondelItem* target) {
    RondelItemManager* items = tables();
    if (!target || !target->getItemInfo() || !items) return;
    const stRONDEL_ITEM* r = target->GetHaveItem();
    const int type = characterTypeOf(target);
    // Socket extension needs a target at its maximum experience, of grade kGradeAPlus or higher,
    // with at most two active sockets and without the special property. With three active sockets,
    // for instance, the mode is not switched on here.
    if (atMaxExp(target) && r->gradeType > kGradeAPlus - 1 &&
        cJewelManager::sharedClass()->GetActiveSocketCount(r->OwnedItemUID) <= 2 && propertyOf(target) != kSpecialProperty)
        m_extendMode = true;
    if (items->IsMixExtendSocket(type, r->gradeType)) {
        ShowSocketMaterialNotice();
        return;
    }
    UpdateSelectCard(target);
    m_materials.clear();
    UpdateSelectEnchantInfo();
    // The panels are swapped only when a target is first chosen. If one was already set, the call
    // ends after refreshing the panel and emptying the materials.
    if (m_targetFlag) return;
    m_targetFlag = true;
    if (CCZqUILayerEx* guide = getEnchantDefaultLayer()) guide->setVisible(false);
    if (CCZqUILayerEx* panel = getEnchantTargetLayer()) panel->setVisible(true);
    if (CCZqUILayerEx* panel = getEnchantMaterialListLayer()) panel->setVisible(true);
    if (propertyOf(target) == kSpecialProperty) ShowMixFreeSelectedNotice();
    // The list is rebuilt last because fillList compares grades with the target, which
    // UpdateSelectCard recorded above. The rebuild also draws the target a second time.
    if (m_extendMode) UpdateInventoryEnchant();
}

// Passing null empties the panel and clears the stack but leaves m_targetCardUID alone;
// RestoreSelectEquip resets that. The uid and the stack are updated before the layout is checked,
// so they are current even if nothing can be drawn.
void cCharacterCardEnchantLayer::UpdateSelectCard(cRondelItem* target) {
    if (target) {
        m_targetCardUID = target->GetHaveItem()->OwnedItemUID;
        AddStackCard();
    } else {
        ClearStackCard();
    }
    CCZqUILayerEx* panel = getEnchantTargetLayer();
    engine::Node* slot = panel ? panel->getControl("<layer>card") : nullptr;
    engine::Node* gaugeLayer = panel ? panel->getControl("<layer>expGauge") : nullptr;
    if (!panel || !panel->getControl("<text>level") || !slot || !gaugeLayer) return;
    // The old face goes first, so at most one child of the slot carries kTargetFaceTag and the
    // lookup by tag finds the current one.
    slot->removeChildByTag(kTargetFaceTag, true);
    RondelItemManager* items = tables();
    const _ITEM_INFO* row = target ? target->getItemInfo() : nullptr;
    const bool drawn = row && items;
    if (drawn) {
        stRONDEL_ITEM* r = target->GetHaveItem();
        // Clicks on this face go to OnSelectOutCommand and not to OnCommand, so tapping the target
        // in its panel drops it.
        if (cCardInfoScene* face = cCardInfoScene::create())
            if (face->InitCardInfo_RondelItem(target, false,
                                              cCardInfoScene::Handler(this, &cCharacterCardEnchantLayer::OnSelectOutCommand))) {
                face->UpdateSize(slot->getContentSize(), false);
                face->SetClose(true);
                slot->addChild(face, 0, kTargetFaceTag);
            }
        // The m_maxExample argument is how the maximum preview reaches the ability gauge, which is
        // why toggling the preview redraws the target.
        cUtil::UpdateAbilityGauge(panel, r, nullptr, cJewelManager::sharedClass()->GetJewelBindItem(r->OwnedItemUID),
                                  kAbilityKindTarget, m_maxExample);
        setLabel(panel, "<text>level", levelLine(levelOf(target), maxLevelOf(target)));
        // The gauge sprite is created once and found again by its tag, so later updates only
        // change its fill.
        auto* gauge = dynamic_cast<CCZqSprite*>(gaugeLayer->getChildByTag(kGaugeTag));
        if (!gauge) {
            gauge = CCZqSprite::spriteMultiSceneWithFile(kGaugeFile, "re_gauge3");
            if (gauge) {
                gauge->stopAnimation();
                gaugeLayer->addChild(gauge, 0, kGaugeTag);
            }
        }
        // The bar shows progress within the current level: 30 of 120 experience gives 0.25. A
        // target at its top experience keeps the full 1.0, and a step below 1 gives 0, which
        // avoids dividing by zero.
        float fill = 1.0f;
        if (!atMaxExp(target)) {
            int inLevel = 0;
            int toNext = 0;
            items->GetCharacterCardLevelToExp(row->characterType, r->gradeType, r->EnchantExp, inLevel, toNext);
            fill = toNext < 1 ? 0.0f : static_cast<float>(inLevel) / static_cast<float>(toNext);
        }
        cUtil::UpdateGauge(gaugeLayer, gauge, fill, true);
        // A target that needs exclusive materials replaces the list before the marking loop below
        // walks it. The rebuild does not come back into this method, since it only resets the
        // preview and a reset never redraws.
        if (fill < 1.0f && checkNeedExclusiveMaterial()) UpdateInventoryMaterialCardList();
        updateMaterialNoticeUIInCardList();
    }
    show(panel, "<text>level", drawn);
    gaugeLayer->setVisible(drawn);
    // The top-level mark belongs to a target at its top experience only, so that a target below
    // it never shows the mark an earlier one (or the result sequence) left.
    if (auto* max = dynamic_cast<CCZqSprite*>(panel->getControl("<scene>max"))) {
        const bool atTop = drawn && atMaxExp(target);
        max->setVisible(atTop);
        if (atTop) {
            max->aniSetCurrentTime(0.0f);
            max->playAnimation();
        }
    }
    const int grade = target ? target->GetHaveItem()->gradeType : 0;
    // One key picks both the text and its colour, so the two cannot drift apart. Without a target
    // the grade counts as 0.
    const char* statusKey = grade > kGradeAPlus ? "s2387" : "s1623";
    setLabel(panel, "<text>status_1", text(statusKey));
    if (CCZqFont* status = panel->getControlAsCCZqFont("<text>status_1"))
        status->setColor(cStringTable::sharedClass()->getFontColor3B(statusKey));
    show(panel, "<scene>SclassBG", grade > kGradeAPlus);
    // Without a drawn target there is nothing to mark in the list. After a drop,
    // RestoreSelectEquip clears the rows' marks instead.
    if (!getEnchantTargetCardInfoScene()) return;
    cCharacterCardListLayer* list = getEnchantListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    if (!scroll) return;
    // Under the script layer at most the first row is marked, and its face comes from the tutorial
    // accessor.
    const int count = scriptLayer() ? std::min(1, scroll->getItemCount()) : scroll->getItemCount();
    for (int i = 0; i < count; ++i) {
        cCardInfoScene* face = scriptLayer() ? list->getEnchantCardTutorialListItem(i) : list->getCardListItem(i);
        if (!face) continue;
        cInventory* inv = inventory();
        cRondelItem* card = inv ? inv->GetItem(face->getOwnItemUID()) : nullptr;
        if (cCardInfoSceneCover* cover = face->getCardInfoSceneCover()) {
            // Removing the option cover before adding it keeps repeated updates from piling up
            // covers on the same face. The target's own row is then highlighted by comparing uids.
            cover->removeCardCover(CARD_COVER_OPTION);
            cover->addCardCover(CARD_COVER_OPTION);
            if (card && !card->getIsConsumableCard(CONSUMABLE_ENCHANT)) face->SetDeemed(true);
            if (face->getOwnItemUID() == m_targetCardUID) cover->setCardCoverHighLight(CARD_COVER_HIGHLIGHT_ENCHANT_TARGET, true);
        }
    }
}

void cCharacterCardEnchantLayer::dropTarget() {
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kEffectPopupTag);
    // The answer is needed after the target is gone, so it is fetched while the target is still
    // set. If the list held exclusive materials, the ordinary list is rebuilt at the end.
    const bool special = checkNeedExclusiveMaterial();
    UpdateSelectCard(nullptr);
    RestoreSelectEquip();
    if (special) UpdateInventoryCardList();
}

// Returns the tab to its state before a choice: the guide replaces the target panel, while the
// material panel stays visible in both states.
void cCharacterCardEnchantLayer::RestoreSelectEquip() {
    cUtil::EndGuideNotice();
    m_targetFlag = false;
    m_targetCardUID = 0;
    m_materials.clear();
    if (CCZqUILayerEx* guide = getEnchantDefaultLayer()) guide->setVisible(true);
    if (CCZqUILayerEx* panel = getEnchantTargetLayer()) panel->setVisible(false);
    if (CCZqUILayerEx* panel = getEnchantMaterialListLayer()) panel->setVisible(true);
    RemoveSelectEnchantCardList();
    ClearCheckInventoryCardList();
    UpdateSelectEnchantInfo();
    if (m_extendMode) {
        // The flag must be off before the rebuild, otherwise fillList would go on filtering by
        // grade although the target has just been cleared.
        m_extendMode = false;
        UpdateInventoryEnchant();
    }
    // The preview is reset while m_selectItem is still set, because the reset does nothing once it
    // is null.
    SetMaxCardAbilityExample(true);
    m_selectItem = nullptr;
}

// With reset true the preview is switched off; with false it is toggled, unless the card is
// already at its maximum experience, where a notice is shown instead. If the button or the effect
// is missing, m_maxExample keeps its value.
void cCharacterCardEnchantLayer::SetMaxCardAbilityExample(bool reset) {
    if (!m_selectItem) return;
    if (!reset && atMaxExp(m_selectItem)) {
        ShowMaxEnchantLevelNotice();
        return;
    }
    CCZqUILayerEx* panel = getEnchantTargetLayer();
    CCZqMenuItemSprite* button = panel ? panel->getControlAsCCZqMenuItemSprite("<btn>max_example") : nullptr;
    auto* effect = panel ? dynamic_cast<CCZqSprite*>(panel->getControl("<_scene>max_example_eff")) : nullptr;
    if (!button || !effect) return;
    effect->setVisible(false);
    m_maxExample = reset ? false : !m_maxExample;
    if (CCZqSprite* look = CCZqSprite::spriteMultiSceneWithFile(kFile, m_maxExample ? "btn_maxback" : "btn_max"))
        button->setNormalSprite(look);
    if (m_maxExample) {
        effect->aniSetPlayLoop(true);
        effect->aniSetCurrentTime(0.0f);
        effect->playAnimation();
        effect->setVisible(true);
    }
    // Only a toggle redraws the target, and only in the inventory scene. Leaving the reset out
    // lets the list builders call this from within UpdateSelectCard without an endless loop.
    if (!reset && cSceneManager::sharedClass()->getCurSceneID() == SCENE_INVENTORY) UpdateSelectCard(m_selectItem);
}

// ---- commands ----

void cCharacterCardEnchantLayer::OnCommand(engine::Node* node, void* data) {
    // The data argument carries the control's name as a C string. The click sound plays even when
    // the command is then ignored because the script layer is up.
    const char* name = static_cast<const char*>(data);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (!name || scriptLayerUp()) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Any accepted command closes an open sort popup, and it does so before the sort button's own
    // branch opens a new one.
    popups->removeInstantPopupByTag(kSortPopupTag);
    if (is(name, "<btn>shop")) {
        if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->showItemShopPopup(0, kShopTab);
    } else if (is(name, "<btn>sort")) {
        if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent()) scene->ShowSortPopup(false);
    } else if (is(name, "<btn>sell")) {
        if (cCharacterCardSellPopup* sell = cCharacterCardSellPopup::node()) {
            sell->setPopupCloseActionType(kPopupOpenActionType_None);
            // The automatic selector is opened only if the popup manager accepted the sell popup,
            // which it reports with a result of 0 or more.
            if (popups->instantPopupCurSceneAddChild(sell, kSellPopupTag, false) >= 0) sell->ShowAutoSelecter();
        }
    } else if (is(name, "<btn>bg")) {
        // Card taps are ignored while the effect popup is open, so the target and materials cannot
        // be changed from the list during that time.
        if (!popups->getInstantPopupByTag(kEffectPopupTag)) checkSelectItem(uidOf(node));
    } else if (is(name, "<btn>add")) {
        if (auto* scene = dynamic_cast<cCharacterCardScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_INVENTORY)))
            scene->ShowInvenExtendPopup();
    } else if (is(name, "<btn>max_example")) {
        if (m_targetCardUID <= 0) ShowNoneSelectCardNotice();
        else SetMaxCardAbilityExample(false);
    }
}

void cCharacterCardEnchantLayer::OnSelectOutCommand(engine::Node* node, void* data) {
    (void)node;
    const char* name = static_cast<const char*>(data);
    if (!name || scriptLayerUp() || !is(name, "<btn>bg")) return;
    dropTarget();
}

void cCharacterCardEnchantLayer::callbackRestoreSelect(engine::Node* node, void* data) {
    (void)node;
    const char* name = static_cast<const char*>(data);
    // Only the yes button drops the target, but the question is closed whatever was pressed.
    if (name && is(name, "<btn>yesBtn")) dropTarget();
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kRestoreQuestionTag);
}

void cCharacterCardEnchantLayer::OnCommandPeriodItem(engine::Node* node, void* data) {
    (void)node;
    const char* name = static_cast<const char*>(data);
    if (name && is(name, "<btn>okBtn")) cPopUpManager::sharedClass()->removeInstantPopupByTag(kPeriodPopupTag);
}

// ---- notices ----

void cCharacterCardEnchantLayer::ShowMaxEnchantLevelNotice() { cUtil::ShowGuideNotice(text("s3865").c_str(), true, true); }
void cCharacterCardEnchantLayer::ShowEquipCardNotice() { cUtil::ShowGuideNotice(text("s3867").c_str(), true, true); }
void cCharacterCardEnchantLayer::ShowMaxEnchantSelectedNotice() {
    cUtil::ShowGuideNotice(text("s4006").c_str(), true, true);
}
void cCharacterCardEnchantLayer::ShowMaxCardCountNotice() { cUtil::ShowGuideNotice(text("s3864").c_str(), true, true); }
// Unlike the other notices here, this one passes false for both flags. RestoreSelectEquip ends the
// guide notice when the target is dropped.
void cCharacterCardEnchantLayer::ShowMixFreeSelectedNotice() {
    cUtil::ShowGuideNotice(text("s4017").c_str(), false, false);
}
void cCharacterCardEnchantLayer::ShowLockCardNotice() { cUtil::ShowGuideNotice(text("s4756").c_str(), true, true); }
void cCharacterCardEnchantLayer::ShowSocketNeedCardNotice() {
    cUtil::ShowGuideNotice(text("s7404").c_str(), true, true);
}
void cCharacterCardEnchantLayer::ShowSocketMaxNotice() { cUtil::ShowGuideNotice(text("s7472").c_str(), true, true); }
void cCharacterCardEnchantLayer::ShowSocketMaterialNotice() {
    cUtil::ShowGuideNotice(text("s9539").c_str(), true, true);
}
void cCharacterCardEnchantLayer::ShowNoneSelectCardNotice() {
    cUtil::ShowGuideNotice(text("s11817").c_str(), true, true);
}
void cCharacterCardEnchantLayer::ShowNeedExclusiveMaterialNotice() {
    cUtil::ShowGuideNotice(text("v60_1006").c_str(), true, true);
}
void cCharacterCardEnchantLayer::ShowMaxMaterialNotice() {
    // The number in the message comes from the constant, so the text follows a change of the limit
    // without editing the string table.
    const std::string text = replaced("v62_1000", "##MaxMaterialCount##", std::to_string(MAX_CARD_MATERIAL_COUNT));
    cUtil::ShowGuideNotice(text.c_str(), true, true);
}
void cCharacterCardEnchantLayer::showNoticeCantPeriodItemEnchant(int type, const _ITEM_INFO* item) {
    // Only types 0 and 2 have a message, the same pair of texts that checkSelectItem uses in its
    // popup. Any other type or a null item shows nothing.
    if (!item || (type != 0 && type != 2)) return;
    const std::string text = replaced(type == 0 ? "v59_1227" : "v60_1055", "##Itemname##", nameOf(item));
    cUtil::ShowGuideNotice(text.c_str(), true, true);
}
