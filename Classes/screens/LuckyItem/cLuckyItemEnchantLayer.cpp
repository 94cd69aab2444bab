// The enchant tab's building, its three panels, the target and material slots and the list of
// owned items it offers.
#include "cLuckyItemEnchantLayer.h"

#include <cstdio>
#include <vector>

#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Card/cSlotItemLayer.h"
#include "LuckyItemTabUtil.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "model/Account/cPlayer.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"

using namespace luckytab;

namespace {
// The index is the mode number. init() tags each panel with it and getPanel() looks the panel up
// by it, so reordering the names would attach a mode to the wrong panel, and a fourth name would
// also need the loop bounds of 3 and the mode checks changed.
constexpr const char* kPanels[] = {"enchant", "enchant1", "enchant2"};
}  // namespace

// Returns null if init() fails. On success the layer is autoreleased, so the caller has to add it
// to a parent or retain it to keep it.
cLuckyItemEnchantLayer* cLuckyItemEnchantLayer::create() {
    auto* layer = new cLuckyItemEnchantLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Neither a missing list nor a missing panel fails the call. The rest of the class looks these
// children up by tag and copes with null.
bool cLuckyItemEnchantLayer::init() {
    if (!cLuckyItemLayer::init()) return false;
    if (cLuckyItemListLayer* list = cLuckyItemListLayer::node()) {
        list->setCommandTarget(this, &cLuckyItemEnchantLayer::OnCommandList);
        if (CCZqScrollLayerEx* scroll = list->getScrollLayer()) scroll->setDelegate(list);
        addChild(list, 0, kListTag);
    }
    for (int mode = 0; mode < 3; ++mode)
        if (CCZqUILayer* panel = CCZqUILayer::simpleUI(cLuckyItemInvenScene::kUiFile, kPanels[mode])) {
            panel->setCommandTarget(this, &cLuckyItemEnchantLayer::OnCommand);
            panel->setVisible(false);
            // The tag is the mode itself, 0 to 2, so kListTag must stay outside that range for the
            // two lookups not to collide.
            addChild(panel, 0, mode);
        }
    // Has to come last, because it shows a panel and fills the list, and both are found among the
    // children added above.
    ChangeEnchantMode(LUCKYITEM_ENCHANT_MODE_DEFAULT);
    return true;
}

// Null when the list could not be created in init(), so callers check before use.
cLuckyItemListLayer* cLuckyItemEnchantLayer::getLuckyItemListLayer() const {
    return dynamic_cast<cLuckyItemListLayer*>(getChildByTag(kListTag));
}

CCZqUILayer* cLuckyItemEnchantLayer::getPanel(int mode) const {
    return mode >= 0 && mode <= 2 ? dynamic_cast<CCZqUILayer*>(getChildByTag(mode)) : nullptr;
}

void cLuckyItemEnchantLayer::enableItemListTouch(bool on) {
    cLuckyItemListLayer* list = getLuckyItemListLayer();
    if (CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr) scroll->setTouchEnabled(on);
}

// The selection is cleared before the mode change because ChangeEnchantMode() rebuilds the list,
// and the rebuild reads m_targetChosen and m_targetUID. In the other order the rows would be
// filtered and marked for the old target.
void cLuckyItemEnchantLayer::resetLuckyItemEnchantLayer() {
    m_mode = LUCKYITEM_ENCHANT_MODE_DEFAULT;
    m_targetChosen = false;
    m_targetUID = m_pendingUID = m_lastTarget = -1;
    m_listTargetUID = 0;
    m_materials.clear();
    m_expected.clear();
    m_results.clear();
    m_confirmKind = 0;
    m_running = false;
    m_failRewardKind = m_failRewardValue = 0;
    ChangeEnchantMode(LUCKYITEM_ENCHANT_MODE_DEFAULT);
}

static int sceneSortKind() {
    cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent();
    return scene ? scene->getSortType() : cLuckyItemInvenScene::kDefaultSort;
}

// A mode outside 0 to 2 is ignored and the current state stays as it was. Otherwise m_mode is
// stored first, since the list rebuild at the end picks its filters from it.
void cLuckyItemEnchantLayer::ChangeEnchantMode(int mode) {
    if (mode < 0 || mode > 2) return;
    m_mode = mode;
    RemoveMaxEnchantEventBallon();
    for (int i = 0; i < 3; ++i)
        if (CCZqUILayer* panel = getPanel(i)) panel->setVisible(false);
    CCZqUILayer* panel = getPanel(mode);
    if (panel) panel->setVisible(true);
    if (mode != LUCKYITEM_ENCHANT_MODE_DEFAULT) {
        show(panel, "<scene>equipitem", true);
        show(panel, "<scene>equipitem_move", false);
        UpdateItemSelected(-1, false);
        // Slot 1 is the target, so material slots begin at 2 and n materials occupy slots 2 to n +
        // 1. Passing -1 as the uid empties each one.
        const int slots = mode == LUCKYITEM_ENCHANT_MODE_NORMAL ? MAX_SKILL_ENCHANT_MATERIAL : kSpecialMaterials;
        for (int slot = 2; slot < 2 + slots; ++slot) UpdateItem(slot, -1);
    } else {
        // Rewinds to time zero before playing, so the looped slot animation starts from its
        // beginning on each return to the default mode.
        if (CCZqSprite* slot = panel ? panel->getControlAsCCZqSprite("<scene>itemslot1") : nullptr) {
            slot->aniSetPlayLoop(true);
            slot->aniSetCurrentTime(0.0f);
            slot->playAnimation();
        }
        show(panel, "<scene>event_ballon", cGlobal::sharedClass()->checkValidEvent(kEventEnchantLuckyItems));
    }
    SetLuckyItemOrder(cLuckyItemInvenScene::getCurrent() ? sceneSortKind() : cLuckyItemInvenScene::kDefaultSort);
}

// A sort kind of 0 means no rebuild at all: the rows stay as they are and the stacking step is
// skipped too.
void cLuckyItemEnchantLayer::SetLuckyItemOrder(int sortKind) {
    if (sortKind == 0) return;
    UpdateSkillItems(sortKind);
    AddStackLuckyItem();
}

// Fills the list by one of three routes: the tutorial's fixed set, the materials allowed for a
// target with a fixed recipe, or the owned items filtered by grade, level and mode. m_listed is
// emptied first because the tutorial route only appends to it.
void cLuckyItemEnchantLayer::UpdateSkillItems(int sortKind) {
    cLuckyItemListLayer* list = getLuckyItemListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    cInventory* inv = inventory();
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    m_listed.clear();
    if (!scroll || !inv || !player) return;
    // The script is asked only while scripts run, and a result of 0 selects the tutorial list.
    if (scriptsRun() && callScript("GetListUpdate", 1) == 0) {
        UpdateSkillItems_TutorialPlay(inv, scroll);
        return;
    }
    cSkillItem* target = m_targetChosen ? owned(m_targetUID) : nullptr;
    SkillManager* skills = skillTable();
    if (target && skills && skills->IsFixedMaterialEnchant(target->GetSkillItem()->SkillUID, m_mode)) {
        UpdateMaterialItems();
        return;
    }
    cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent();
    const int filter = scene ? scene->getGradeFilter() : cLuckyItemInvenScene::kAllGrades;
    show(list, "<text>no_luckyitem", false);
    // No path may return between this lock and the unlock at the end; items that do not qualify
    // are skipped with continue instead.
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    std::vector<int64_t> all;
    inv->GetHaveSkillItemList(all, sortKind, false, false);
    // The count is taken before the filters below, so with 40 items fetched and 12 passing, 40 is
    // still what gets reported.
    list->UpdateItemCount(static_cast<int>(all.size()), player->GetUserInfo()->MaxSkillInventory, kMaxSkillInventory);
    // Stacks are computed over the whole fetched list before the stack map is read and before the
    // loop asks which items are stacked under another.
    inv->SetLuckyItemStackInfo(all, &cInventory::StackLuckyItemCondition);
    const cInventory::StackMap& stacks = inv->GetStackList();
    const int targetGrade = gradeOf(target);
    std::vector<engine::Node*> rows;  // the rows join the list in one batch
    for (int64_t uid : all) {
        cSkillItem* item = inv->GetSkillItem(uid);
        const _SKILL_UID_INFO* row = rowOf(item);
        if (!row) continue;
        if (filter != cLuckyItemInvenScene::kAllGrades && row->itemGrade != filter) continue;
        if (cUtil::IsDefaultSkillUIDInfo(row)) continue;
        // While a target is still being picked, fully enchanted items are left out: with
        // MaxEnchantNum 10, level 9 is listed and level 10 is not. Once a target is chosen this
        // test no longer applies, so maxed items can appear as materials.
        if (!m_targetChosen && levelOf(item) >= row->MaxEnchantNum) continue;
        // The special mode lists only items of the target's own grade. targetGrade is meaningful
        // only when a target is chosen, hence the first test.
        if (m_targetChosen && m_mode == LUCKYITEM_ENCHANT_MODE_SPECIAL && row->itemGrade != targetGrade) continue;
        if (inv->IsStackCharacterCard(uid)) continue;
        cSlotItemLayer* slot = cSlotItemLayer::simpleUI(cLuckyItemInvenScene::kUiFile, "lucky_item_slot");
        if (!slot) continue;
        auto head = stacks.find(uid);
        // The map entry holds the other members of the stack, so one is added for the head: an
        // entry of 3 gives a count of 4. An item without an entry gets 0, not 1.
        inv->setStackCount(uid, head != stacks.end() ? static_cast<int>(head->second.size()) + 1 : 0);
        slot->setSlotType(kListSlotType);
        slot->setOwnedUID(uid);
        // Marks used by every route: 0 for unselected, 1 for the target, 2 for a selected item.
        // The target test comes first, so it wins if both hold.
        int selection = 0;
        if (uid == m_targetUID) {
            selection = 1;
            m_listTargetUID = uid;
        } else if (IsSelectedItem(uid)) {
            selection = 2;
        }
        slot->setEnhanceSelectedType(selection);
        slot->setIsSelect(m_mode == LUCKYITEM_ENCHANT_MODE_NORMAL && m_targetChosen);
        rows.push_back(slot);
        // Recorded only for items that really got a row, which lets UpdateSkillItemsState()
        // revisit them later.
        m_listed.push_back(uid);
    }
    scroll->addItems(rows);
    scroll->unlockUpdateItem();
}

// Relies on the caller having cleared m_listed. The tutorial items have consecutive uids from the
// base, so a base of 1000 with 6 items covers 1000 to 1005; a uid the inventory does not know is
// skipped.
void cLuckyItemEnchantLayer::UpdateSkillItems_TutorialPlay(cInventory* inv, CCZqScrollLayerEx* scroll) {
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    const int64_t base = cTutorialManager::sharedClass()->GetDummyBaseUID();
    const int count = m_mode == LUCKYITEM_ENCHANT_MODE_SPECIAL ? 8 : 6;
    std::vector<engine::Node*> rows;
    for (int i = 0; i < count; ++i) {
        const int64_t uid = base + i;
        cSkillItem* item = inv->GetSkillItem(uid);
        cSlotItemLayer* slot = item ? cSlotItemLayer::simpleUI(cLuckyItemInvenScene::kUiFile, "lucky_item_slot") : nullptr;
        if (!slot) continue;
        item->setIsNew(false);
        slot->setSlotType(kListSlotType);
        slot->setOwnedUID(uid);
        slot->setEnhanceSelectedType(uid == m_targetUID ? 1 : IsSelectedItem(uid) ? 2 : 0);
        rows.push_back(slot);
        m_listed.push_back(uid);
    }
    scroll->addItems(rows);
    scroll->unlockUpdateItem();
}

// Unlike the normal route, this one uses the default sort and ignores the scene's grade filter. It
// needs an owned target, and without one it leaves the existing rows untouched.
void cLuckyItemEnchantLayer::UpdateMaterialItems() {
    cLuckyItemListLayer* list = getLuckyItemListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    cInventory* inv = inventory();
    cSkillItem* target = owned(m_targetUID);
    SkillManager* skills = skillTable();
    m_listed.clear();
    if (!scroll || !inv || !target || !skills) return;
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    std::vector<int64_t> all;
    inv->GetHaveSkillItemList(all, cLuckyItemInvenScene::kDefaultSort, false, false);
    inv->SetLuckyItemStackInfo(all, &cInventory::StackLuckyItemCondition);
    const int targetId = target->GetSkillItem()->SkillUID;
    std::vector<engine::Node*> rows;
    for (int64_t uid : all) {
        cSkillItem* item = inv->GetSkillItem(uid);
        const _SKILL_UID_INFO* row = rowOf(item);
        if (!row || cUtil::IsDefaultSkillUIDInfo(row) || inv->IsStackCharacterCard(uid)) continue;
        // The target is let through even though it may not be a material for itself, so that its
        // row can stay in the list marked as selected.
        if (uid != m_targetUID && !skills->CheckIsEnchantMaterial(targetId, m_mode, item->GetSkillItem()->SkillUID)) continue;
        cSlotItemLayer* slot = cSlotItemLayer::simpleUI(cLuckyItemInvenScene::kUiFile, "lucky_item_slot");
        if (!slot) continue;
        slot->setSlotType(kListSlotType);
        slot->setOwnedUID(uid);
        slot->setEnhanceSelectedType(uid == m_targetUID ? 1 : IsSelectedItem(uid) ? 2 : 0);
        slot->setIsSelect(m_targetChosen);
        rows.push_back(slot);
        m_listed.push_back(uid);
    }
    scroll->addItems(rows);
    scroll->unlockUpdateItem();
    show(list, "<text>no_luckyitem", m_listed.empty());
}

// Changes only the selection marks on existing rows, which avoids a full rebuild after a pick.
// Uids whose row cannot be found are passed over.
void cLuckyItemEnchantLayer::UpdateSkillItemsState() {
    cLuckyItemListLayer* list = getLuckyItemListLayer();
    for (int64_t uid : m_listed)
        if (cLuckyItemInfoScene* face = cLuckyItemListLayer::GetScrollItemInfoByUID(list, uid))
            face->SetEnhanceSelectedType(uid == m_targetUID ? 1 : IsSelectedItem(uid) ? 2 : 0);
}

// Fills or empties one slot of the current panel. A uid of 0 or less, or one that is no longer
// owned, empties the slot; a slot number outside the valid range does nothing.
void cLuckyItemEnchantLayer::UpdateItem(int slot, int64_t uid) {
    CCZqUILayer* panel = getCurrentPanel();
    if (!panel || slot < 1 || slot > 1 + MAX_SKILL_ENCHANT_MATERIAL) return;
    cSkillItem* item = uid > 0 ? owned(uid) : nullptr;
    if (slot == 1) {
        clearLayer(panel, "<_layer>Epuipitem1");
        if (!item) {
            UpdateMaxEnchantEvent(nullptr);
            return;
        }
        const bool event = GetMaxEnchantEventInfo(item) != nullptr;
        // With an event running for this item the widget goes into the separate move holder, and
        // the event calls further down run once it is in place.
        const char* holderName = event ? "<_layer>Epuipitem1_move" : "<_layer>Epuipitem1";
        SkillManager* skills = skillTable();
        const bool fixed = skills && skills->IsFixedMaterialEnchant(item->GetSkillItem()->SkillUID, m_mode);
        // A fixed recipe swaps the enhance and auto controls for the compose ones. The two groups
        // are always set to opposite states.
        for (const char* name : {"<btn>compose_item", "<btn>enhance2", "<text>compose_item"}) show(panel, name, fixed);
        for (const char* name : {"<btn>enhance", "<btn>auto", "<text>subtitle"}) show(panel, name, !fixed);
        if (engine::Node* holder = panel->getControl(holderName)) {
            // The clearLayer() call above covers only the ordinary holder, so this removal is what
            // stops a second widget piling up in the move holder.
            holder->removeChildByTag(kSlotWidgetTag, true);
            if (cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node()) {
                widget->InitLuckyItemInfo(item, CCZqUILayer::CommandCallback(this, &cLuckyItemEnchantLayer::OnCommandSelectedLuckyItem), -1);
                widget->SetEnhanceMode(true, levelOf(item), CCZqUILayer::CommandCallback(this, &cLuckyItemEnchantLayer::OnCommandSelectedLuckyItem));
                widget->UpdateSize(holder->getContentSize(), false);
                holder->addChild(widget, 0, kSlotWidgetTag);
            }
        }
        if (event) {
            UpdateMaxEnchantEvent(item);
            MaxEnchantEventEffectRightMoveStart(item);
        }
        return;
    }
    // Control names count materials from 1, so slot 2 maps to item1, percent1 and cover1_d.
    const int n = slot - 1;
    char layerName[24], percentName[24], coverName[24];
    std::snprintf(layerName, sizeof layerName, "<layer>item%d", n);
    std::snprintf(percentName, sizeof percentName, "<text>percent%d", n);
    std::snprintf(coverName, sizeof coverName, "<scene>cover%d_d", n);
    clearLayer(panel, layerName);
    if (!item) {
        setLabel(panel, percentName, "");
        show(panel, coverName, false);
        return;
    }
    if (engine::Node* holder = panel->getControl(layerName))
        if (cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node()) {
            widget->InitLuckyItemInfo(item, CCZqUILayer::CommandCallback(this, &cLuckyItemEnchantLayer::OnCommandSelectedLuckyItem), -1);
            widget->SetEnhanceMode(true, levelOf(item), CCZqUILayer::CommandCallback(this, &cLuckyItemEnchantLayer::OnCommandSelectedLuckyItem));
            widget->UpdateSize(holder->getContentSize(), false);
            holder->addChild(widget, 0, kSlotWidgetTag);
        }
    SkillManager* skills = skillTable();
    // The rate depends on the grades of the target and the material, so m_targetUID must already
    // be set when a material slot is filled.
    const int rate = skills ? skills->GetSkillEnchantRateValue(gradeOf(owned(m_targetUID)), gradeOf(item)) : 0;
    // Integer division drops the remainder: a rate of 125 is shown as 12.
    setLabel(panel, percentName, replaced("s9369", "##UpGradePercent##", static_cast<long long>(rate / 10)));
    show(panel, coverName, true);
}

// Applies only to the special mode with at most one material; with two or more the arrows keep
// their last state. One material and a target at level 5 shows the second arrow and the "two"
// scene, while level 6 or no material shows the first arrow alone.
void cLuckyItemEnchantLayer::UpdateSelectUI() {
    if (m_mode != LUCKYITEM_ENCHANT_MODE_SPECIAL || m_materials.size() > 1) return;
    CCZqUILayer* panel = getCurrentPanel();
    const bool one = m_materials.empty() || levelOf(owned(m_targetUID)) >= 6;
    show(panel, "<scene>enhance_arrow1", one);
    show(panel, "<scene>enhance_arrow2", !one);
    show(panel, "<scene>two", !one);
}
