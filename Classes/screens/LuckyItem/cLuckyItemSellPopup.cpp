// The lucky-item sale popup: its list, manual and automatic ticking, the price, the one sale
// request and its answer.
#include "cLuckyItemSellPopup.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Card/cSlotItemLayer.h"
#include "screens/Common/cAutoSelectPopup.h"
#include "screens/Common/cAutoSelectResultPopup.h"
#include "screens/Deck/DeckUnEqiupItemPopup.h"
#include "CLuckyItemInvenExtendPopup.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemEquipLayer.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kSlots = 4;
// The filter read from cLuckyItemInvenScene is compared with this value; when they match,
// UpdateLuckyItemList leaves no grade out.
constexpr int kAllGrades = 6;
constexpr int kAutoSort = 1;
// AutoSelect passes over items of this grade or higher, so they have to be picked by hand.
constexpr int kGradeSPlus = 5;
constexpr int kEnchantCover = 2;
// The checks of the lucky-item automatic selection: the four grades, event and enchanted items.
constexpr int kSaleChecks = 6;
constexpr int kConfirmBoxType = 5;

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }
void click() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }

// An item id or a selection type travels as an integer in the node's user data pointer. A null
// node, or one without data, gives 0, which owned() turns into no item.
int64_t userValue(engine::Node* node) {
    return node ? static_cast<int64_t>(reinterpret_cast<intptr_t>(node->getUserData())) : 0;
}

// The popup keeps ids instead of item pointers and looks them up again at each use. Callers must
// handle null, which also covers a missing inventory and ids of 0 or less.
cSkillItem* owned(int64_t uid) {
    cInventory* inv = inventory();
    return inv && uid > 0 ? inv->GetSkillItem(uid) : nullptr;
}

// Accepts a null item, so rowOf(owned(uid)) can be chained and tested once for the row that holds
// grade, price and alert text.
const _SKILL_UID_INFO* rowOf(const cSkillItem* item) {
    cInventory* inv = inventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    return item && skills ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
}

bool inDeck(int64_t uid) { return cUtil::getEquipSkillItemInDeckList(0, uid) || cUtil::getEquipSkillItemInDeckList(1, uid); }

// The uid > 0 guard keeps 0 or a negative id from matching, whatever the treasure record holds.
bool isTreasureItem(int64_t uid) {
    return uid > 0 && cTreasureExternInfo::sharedClass()->getTreasureDefItemInfo().defOwnedSkillUID == uid;
}

void showDeckUnEquip(int64_t uid) {
    DeckUnEqiupItemPopup* popup = DeckUnEqiupItemPopup::node();
    if (popup && popup->initPopup(uid, true)) popups()->instantPopupCurSceneAddChild(popup, cLuckyItemSellPopup::kDeckPopupTag, true);
}

// The grade check (0 to 3) an item grade belongs to.
int gradeCheck(int grade) { return grade <= 1 ? 0 : grade - 1; }

bool checkOn(int check) { return cAutoSelectPopup::GetCheck(static_cast<cAutoSelectPopup::_enCheck_SelectType>(check)); }

bool isEventItem(int skillId) { return cUtil::CheckAllTypeEventItemSkill(skillId, 999, false, false) != 0; }

cAutoSelectPopup* autoSelectPopup() { return dynamic_cast<cAutoSelectPopup*>(popups()->getInstantPopupByTag(cLuckyItemSellPopup::kAutoSelectTag)); }

// Puts a number into a localized text: with "##COUNT##" and 30, the placeholder in the text
// becomes "30".
std::string replaced(const char* key, const char* what, int value) {
    std::string text = uitext::text(key);
    STRINGUTIL::replace(text, what, std::to_string(value).c_str());
    return text;
}

}  // namespace

// The sale popup is found by its tag and the item by its id when the answer arrives, because
// either may be gone by then. Any command other than yes just closes the box.
void LuckyItemSellWarningPopupHandler::OnCommand(engine::Node*, void* command) {
    if (is(static_cast<const char*>(command), "<btn>yesBtn"))
        if (auto* sell = dynamic_cast<cLuckyItemSellPopup*>(popups()->getInstantPopupByTag(cLuckyItemSellPopup::kTag)))
            sell->SelectItem(owned(m_uid), m_uid, false);
    ClosePopup();
}

// Returns an autoreleased popup, which the caller must attach to a parent to keep alive, or null
// when build() fails.
cLuckyItemSellPopup* cLuckyItemSellPopup::node() {
    auto* popup = new cLuckyItemSellPopup();
    if (!popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// The list may be used only after buildWithList succeeds. From then on the list's buttons report
// to OnCommand, and the final Reset() fills the rows and sets the price.
bool cLuckyItemSellPopup::build() {
    cLuckyItemListLayer* list = cLuckyItemListLayer::node();
    if (!buildWithList(list, "cLuckyItemSellPopup")) return false;
    list->setCommandTarget(this, &cLuckyItemSellPopup::OnCommand);
    if (CCZqScrollLayerEx* scroll = list->getScrollLayer()) scroll->setDelegate(list);
    setCommandClickBackKey(this, &cLuckyItemSellPopup::clickBackKeyCallBack);
    engine::Node* hide[] = {list->getControl("<btn>sell"), list->getControl("<btn>Luckyitem"), list->getControl("<btn>add"),
                            list->getControl("<text>cardea")};
    engine::Node* show[] = {list->getControl("<btn>sort"), list->getControl("<btn>sell_cancel"),
                            list->getControl("<btn>sell_luckyitem"), list->getControl("<scene>gold_back")};
    // The switch from inventory buttons to sale buttons is all or nothing: if a single control is
    // missing from the layout, none of the eight changes its visibility.
    bool all = true;
    for (engine::Node* n : hide) all = all && n;
    for (engine::Node* n : show) all = all && n;
    if (all) {
        for (engine::Node* n : hide) n->setVisible(false);
        for (engine::Node* n : show) n->setVisible(true);
    }
    engine::Node* mileage = list->getControl("<_scene>mileage");
    engine::Node* mileageText = list->getControl("<_text>mileage");
    if (mileage && mileageText) {
        mileage->setVisible(false);
        mileageText->setVisible(false);
    }
    if (engine::Node* none = list->getControl("<text>no_luckyitem")) none->setVisible(false);
    Reset();
    return true;
}

// The list is looked up among the children on every call and not cached, so each caller checks for
// null.
cLuckyItemListLayer* cLuckyItemSellPopup::getSellListLayer() const { return dynamic_cast<cLuckyItemListLayer*>(getChildByTag(0)); }

// The selection is emptied before the rows are rebuilt, so the new rows come up without ticks.
// With a total of 0 the sell button also stays disabled until something with a price is ticked.
void cLuckyItemSellPopup::Reset() {
    m_selected.clear();
    m_sending = false;
    UpdateResellPrice();
    UpdateLuckyItemList();
}

// Rebuilds the rows with the sort and grade filter of the open inventory scene, or with the
// defaults when there is none. The selection is left alone, so ticked items keep their tick in the
// new rows.
void cLuckyItemSellPopup::UpdateLuckyItemList() {
    int sortType = cLuckyItemInvenScene::kDefaultSort;
    int filter = kAllGrades;
    if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent()) {
        sortType = scene->getSortType();
        filter = scene->getGradeFilter();
    }
    m_covers.clear();
    cLuckyItemListLayer* list = getSellListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    if (scroll) scroll->removeAllItems();
    cInventory* inv = inventory();
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!inv) return;
    std::vector<int64_t> items;
    inv->GetHaveSkillItemList(items, sortType, true, false);
    if (scroll) scroll->lockUpdateItem();
    std::vector<engine::Node*> rows;  // the rows join the list in one batch
    for (int64_t uid : items) {
        cSkillItem* item = inv->GetSkillItem(uid);
        if (!item) continue;
        // Covers are recorded before the grade filter is applied, so m_covers also knows the items
        // that get no row.
        CoverOptionMap& covers = m_covers[uid];
        item->addOptionCoverInfo(covers);
        const _SKILL_UID_INFO* row = rowOf(item);
        // An item without a data row is shown under "all grades" but dropped under a specific
        // grade, since its grade can't be compared.
        if (filter != kAllGrades && (!row || row->itemGrade != filter)) continue;
        if (!scroll) continue;
        cSlotItemLayer* slot = cSlotItemLayer::simpleUI(cLuckyItemInvenScene::kUiFile, "lucky_item_slot");
        if (!slot) continue;
        slot->setSlotType(SLOT_ITEM_LUCKY_SELL);
        slot->setOwnedUID(uid);
        slot->setIsSelect(_IsSelectedLuckyItem(uid));
        rows.push_back(slot);
    }
    if (scroll) {
        scroll->addItems(rows);
        scroll->unlockUpdateItem();
    }
    // The count is taken from the whole owned list, not from the filtered rows: with 40 items of
    // which 5 pass the filter, it still reports 40.
    if (list && player)
        list->UpdateItemCount(static_cast<int>(items.size()), player->GetUserInfo()->MaxSkillInventory,
                              cLuckyItemEquipLayer::kMaxSkillInventory);
}

// Tests the lobby player's equip slots 0 to 3. Decks are a separate matter, covered by inDeck().
bool cLuckyItemSellPopup::_IsEquipLuckyItem(int64_t uid) const {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!player || uid <= 0) return false;
    for (int i = 0; i < kSlots; ++i)
        if (cUtil::IsEquipSkillItem(player, uid, i)) return true;
    return false;
}

bool cLuckyItemSellPopup::_IsSelectedLuckyItem(int64_t uid) const { return isSelected(uid); }

// Stricter than _IsSelectedLuckyItem: the item must also still be in the inventory.
bool cLuckyItemSellPopup::IsResellSelectedItem(int64_t uid) const { return _IsSelectedLuckyItem(uid) && owned(uid); }

// Adds up the resale prices of the ticked items. An id whose item or row can't be found adds
// nothing, so prices of 300 and 500 plus one lost item give 800.
int64_t cLuckyItemSellPopup::GetReSellingMoney() const {
    int64_t total = 0;
    for (int64_t uid : m_selected)
        if (const _SKILL_UID_INFO* row = rowOf(owned(uid))) total += row->resellPrice;
    return total;
}

void cLuckyItemSellPopup::UpdateResellPrice() {
    cLuckyItemListLayer* list = getSellListLayer();
    if (!list) return;
    const int64_t total = GetReSellingMoney();
    // The button needs a total above 0 and no sale under way, so ticking items during a pending
    // request doesn't enable it again.
    if (CCZqMenuItemSprite* sell = list->getControlAsCCZqMenuItemSprite("<btn>sell_luckyitem")) sell->setEnabled(total > 0 && !m_sending);
    if (CCZqFont* gold = list->getControlAsCCZqFont("<_text>gold")) gold->setText(moneyText("s3913", total).c_str());
}

// Does nothing unless the automatic-selection popup is open; it then brings the buttons and the
// counts per grade in line with the selection.
void cLuckyItemSellPopup::refreshAutoSelectPopup() {
    if (cAutoSelectPopup* autoSelect = autoSelectPopup()) {
        autoSelect->resetAllButtonUI();
        autoSelect->SetSelectedCountPerClass();
    }
}

void cLuckyItemSellPopup::UpdateSelectedLuckyItemList() {
    UpdateResellPrice();
    if (cAutoSelectPopup* autoSelect = autoSelectPopup()) autoSelect->SetSelectedCountPerClass();
}

int cLuckyItemSellPopup::GetSelectItemCount(int type) const { return cUtil::getLuckyItemResellOrEnchantSelectTypeCount(type, m_selected); }

// The outputs are zeroed first, so an empty selection gives five zeros. Items without a row are
// left out of the counts.
void cLuckyItemSellPopup::GetSelectedItemCountPerClass(int& cb, int& a, int& aPlus, int& s, int& sPlus) const {
    cb = a = aPlus = s = sPlus = 0;
    for (int64_t uid : m_selected) {
        const _SKILL_UID_INFO* row = rowOf(owned(uid));
        if (!row) continue;
        countGrade(row->itemGrade, cb, a, aPlus, s, sPlus);
    }
}

void cLuckyItemSellPopup::releaseSelectTypeLuckyItem(int type) {
    // The ids go into a list of their own first, because unselectUID changes m_selected while the
    // loop runs.
    std::vector<int64_t> release;
    cUtil::getLuckyItemResellOrEnchantReleaseList(type, release, m_selected);
    for (int64_t uid : release) {
        unselectUID(uid);
        setRowTick(uid, false);
    }
    UpdateSelectedLuckyItemList();
    if (cAutoSelectPopup* autoSelect = autoSelectPopup()) autoSelect->resetAllButtonUI();
}

// Updates only what is on screen: the slot's flag and, where it exists, the face drawn for it. An
// item hidden by the grade filter has no row, so nothing happens here and its selection stands.
void cLuckyItemSellPopup::setRowTick(int64_t uid, bool on) {
    cLuckyItemListLayer* list = getSellListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    if (!scroll) return;
    for (int i = 0; i < scroll->getItemCount(); ++i) {
        auto* slot = dynamic_cast<cSlotItemLayer*>(scroll->getItemByIndex(i));
        if (!slot || slot->getOwnedUID() != uid) continue;
        slot->setIsSelect(on);
        if (cLuckyItemInfoScene* face = list->getLuckyListItem(i)) face->SetSelectCheck(on);
    }
}

// The manual path into the selection: a default item raises a message instead of a tick, and the
// automatic-selection popup is refreshed in either case.
void cLuckyItemSellPopup::SelectItem(cSkillItem* item, long long uid, bool silent) {
    if (cUtil::IsDefaultSkillUIDInfo(rowOf(item))) {
        ShowDefaultItemPopup();
    } else {
        SelectResellSkillItem(uid, silent);
    }
    refreshAutoSelectPopup();
}

// Toggles one item. The silent flag holds back the deck popup and the limit notice, but not the
// equipped and treasure notices, so AutoSelect filters those items out before it calls this.
void cLuckyItemSellPopup::SelectResellSkillItem(long long uid, bool silent) {
    if (!owned(uid)) return;
    if (inDeck(uid)) {
        if (!silent) showDeckUnEquip(uid);
        return;
    }
    if (_IsEquipLuckyItem(uid)) {
        ShowEquipItemNotice();
        return;
    }
    bool on;
    // Unticking comes before the treasure and limit tests, so an item can be taken out of a full
    // selection.
    if (_IsSelectedLuckyItem(uid)) {
        unselectUID(uid);
        on = false;
    } else if (isTreasureItem(uid)) {
        ShowTreasureNotice();
        return;
    } else if (static_cast<int>(m_selected.size()) < cGlobal::sharedClass()->getMaxResellLuckyItem()) {
        m_selected.push_back(uid);
        on = true;
    } else {
        if (!silent) ShowMaxSellSkillItemNotice();
        return;
    }
    setRowTick(uid, on);
    UpdateResellPrice();
}

// The item id is stored on the yes button, and OnCommand reads it back from there when the button
// is pressed. The box itself holds no other link to the item.
void cLuckyItemSellPopup::showConfirm(const char* key, int64_t uid, const char* yesKey, const char* noKey) {
    cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(kConfirmBoxType, key, nullptr, this, &cLuckyItemSellPopup::OnCommand);
    if (!box) return;
    box->SetBtnText(yesKey, noKey);
    if (engine::Node* yes = box->getControl("<btn>yesBtn")) yes->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(uid)));
    popups()->instantPopupCurSceneAddChild(box, kConfirmTag, true);
}

// Uses the covers gathered by UpdateLuckyItemList, and works them out afresh for an item that list
// hasn't recorded.
bool cLuckyItemSellPopup::hasCover(int64_t uid, int position) const {
    auto found = m_covers.find(uid);
    if (found != m_covers.end()) return cSkillItem::isHaveOptionCoverInfo(found->second, position);
    CoverOptionMap covers;
    if (cSkillItem* item = owned(uid)) item->addOptionCoverInfo(covers);
    return cSkillItem::isHaveOptionCoverInfo(covers, position);
}

// Handles the commands of the list and of the confirm boxes. A slot press goes through a chain in
// which the first matching case wins, so at most one notice or question appears per press.
void cLuckyItemSellPopup::OnCommand(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!commandHead(node, name, kSortPopupTag)) return;
    if (is(name, "<btn>slot")) {
        const int64_t uid = userValue(node);
        cSkillItem* item = owned(uid);
        const _SKILL_UID_INFO* row = rowOf(item);
        // A row proves that the item exists too, since rowOf gives null for a null item; the
        // dereference below relies on this.
        if (!row) return;
        const OWNED_SKILL_INFO info = *item->GetSkillItem();
        // Testing for a tick first lets the player remove an item without answering the warnings
        // again or being stopped by the equipped and deck cases.
        if (_IsSelectedLuckyItem(uid)) {
            unselectUID(uid);
            setRowTick(uid, false);
            refreshAutoSelectPopup();
            UpdateResellPrice();
        } else if (_IsEquipLuckyItem(uid)) {
            ShowEquipItemNotice();
        } else if (inDeck(uid)) {
            showDeckUnEquip(uid);
        } else if (std::strcmp(row->alertNum, "-1") != 0) {
            // The length is capped at the size of the field, so a key that fills the whole array
            // without a terminator is still copied within bounds.
            const std::string key(row->alertNum, strnlen(row->alertNum, sizeof(row->alertNum)));
            showConfirm(key.c_str(), uid, "s7649", "s7637");
        } else if (cUtil::CheckResellSkillEvent(info.SkillUID, 999, false)) {
            // The first call, with 999, decides whether to ask at all; the second, with the item's
            // own enchantNum, only picks which of two texts is shown.
            showConfirm(cUtil::CheckResellSkillEvent(info.SkillUID, info.enchantNum, false) ? "v67_1080" : "v67_1081", uid, "s2333",
                        "s2332");
        } else if (cUtil::CheckAllTypeEventItem(info.SkillUID, -1, true)) {
            showConfirm("v64_1031", uid, "s2333", "s2332");
        } else if (cMessageBox* warning = cUtil::CheckLuckyItemManualSelectWarning(true, uid, 3, -1)) {
            auto* handler = new LuckyItemSellWarningPopupHandler(uid);
            warning->SetCallBackObject(handler);
            // Gives up the reference that came with new; this method must not use the handler
            // after this.
            handler->release();
        } else {
            SelectItem(item, uid, false);
        }
    } else if (is(name, "<btn>Exit") || is(name, "<btn>sell_cancel")) {
        // The automatic-selection popup calls back into this object, so it goes first. Removing
        // kTag takes this popup itself away, so no member may be touched afterwards.
        popups()->removeInstantPopupByTag(kAutoSelectTag);
        popups()->removeInstantPopupByTag(kTag);
    } else if (is(name, "<btn>sell_luckyitem")) {
        // An empty selection or a pending request stops here, before the result popup opens; the
        // request itself goes out from OnCommandAutoSelectResult.
        if (m_selected.empty() || m_sending) return;
        cAutoSelectResultPopup* result = cAutoSelectResultPopup::node();
        if (!result) return;
        result->initPopup(cAutoSelectResultPopup::PopupType_Luckyitem_Sell, this, &cLuckyItemSellPopup::OnCommandAutoSelectResult);
        popups()->instantPopupCurSceneAddChild(result, kResultTag, true);
    } else if (is(name, "<btn>add")) {
        CLuckyItemInvenExtendPopup* offer = CLuckyItemInvenExtendPopup::node();
        if (offer && offer->InitLuckyItemInvenExtendPopup()) popups()->instantPopupCurSceneAddChild(offer, kInvenExtendTag, true);
    } else if (is(name, "<btn>sort")) {
        if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent()) scene->ShowSortPopup(false);
    } else if (is(name, "<btn>yesBtn")) {
        // The id must be read before the box is removed, because the node belongs to that box.
        const int64_t uid = userValue(node);
        popups()->removeInstantPopupByTag(kConfirmTag);
        if (cSkillItem* item = owned(uid)) SelectItem(item, uid, false);
    } else if (is(name, "<btn>noBtn")) {
        popups()->removeInstantPopupByTag(kConfirmTag);
    }
}

// Answers the result popup: yes sends the sale, close and cancel only dismiss it, and release
// drops one type of item and leaves the popup open with an updated list.
void cLuckyItemSellPopup::OnCommandAutoSelectResult(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    click();
    if (is(name, "<btn>yesBtn")) {
        _SendPacket_CSResell();
        popups()->removeInstantPopupByTag(kResultTag);
    } else if (is(name, "<btn>btn_close") || is(name, "<btn>cancleBtn")) {
        popups()->removeInstantPopupByTag(kResultTag);
    } else if (is(name, "<btn>release")) {
        // Here the button's user data holds a selection type, not an item id.
        releaseSelectTypeLuckyItem(static_cast<int>(userValue(node)));
        if (auto* result = dynamic_cast<cAutoSelectResultPopup*>(popups()->getInstantPopupByTag(kResultTag))) result->updateListInfo();
    }
}

void cLuckyItemSellPopup::OnCommandAutoSelect(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!commandHead(node, name, kSortPopupTag)) return;
    toggleAutoSelectCheck(name, kSaleChecks);
}

// Ticks or unticks in bulk. AutoSelect_None clears everything, AutoSelect_Type follows the new
// state of one check, and AutoSelect_All adds candidates of all grades below S+. Checks 6 and 7
// are accepted, but under AutoSelect_Type they match no item.
void cLuckyItemSellPopup::AutoSelect(int check, int allSelectType) {
    if (check < 0 || check > 7) return;
    cInventory* inv = inventory();
    if (!inv) return;
    const bool all = allSelectType == AutoSelect_All;
    // This branch only removes: it runs for a full clear, or when the given check has just been
    // found off.
    if (allSelectType == AutoSelect_None || (allSelectType == AutoSelect_Type && !checkOn(check))) {
        std::vector<int64_t> keep;
        for (int64_t uid : m_selected) {
            const _SKILL_UID_INFO* row = rowOf(owned(uid));
            bool drop = allSelectType == AutoSelect_None;
            if (!drop && row) {
                // Grades 0 and 1 share check 0, and grades 2 to 4 map to checks 1 to 3. Grade 5
                // gives 4, which equals none of these, so switching a grade check off leaves a
                // hand-picked S+ item ticked.
                if (check <= 3) drop = gradeCheck(row->itemGrade) == check;
                else if (check == 4) drop = isEventItem(row->skillUID);
                else if (check == 5) drop = hasCover(uid, kEnchantCover);
            }
            if (drop) setRowTick(uid, false);
            else keep.push_back(uid);
        }
        // The selection is replaced after the loop, since the loop is still reading m_selected.
        m_selected = keep;
        UpdateSelectedLuckyItemList();
        return;
    }
    std::vector<int64_t> candidates;
    inv->GetHaveSkillItemList(candidates, kAutoSort, true, false);
    for (int64_t uid : candidates) {
        cSkillItem* item = owned(uid);
        const _SKILL_UID_INFO* row = rowOf(item);
        // Items already ticked must be skipped, because SelectResellSkillItem toggles and would
        // untick them.
        if (!row || _IsSelectedLuckyItem(uid) || row->itemGrade >= kGradeSPlus) continue;
        const int own = gradeCheck(row->itemGrade);
        if (!all && check <= 3 && own != check) continue;
        // An event or enchant check works together with the grade checks: when check 5 is turned
        // on, an enchanted item of grade 3 is taken only if check 2 is on as well.
        if (!all && check >= 4 && !checkOn(own)) continue;
        // Equipped items are dropped here, as treasure items are below; otherwise each one would
        // raise its own notice during the run.
        if (_IsEquipLuckyItem(uid)) continue;
        const int period = cUtil::getPeriodComposeType(item);
        if (period == 0 || period == 2) continue;
        if (isTreasureItem(uid) || cUtil::IsDefaultSkillUIDInfo(row)) continue;
        const bool event = isEventItem(row->skillUID);
        const bool enchanted = hasCover(uid, kEnchantCover);
        // These two tests apply to "select all" as well: an item that is both event and enchanted
        // needs checks 4 and 5 on, whatever its grade.
        if (event && !checkOn(4)) continue;
        if (enchanted && !checkOn(5)) continue;
        if (!all && check >= 4 && !((check == 4 && event) || (check == 5 && enchanted))) continue;
        // Catches a selection that was already full before this run; the test after the pick
        // catches the one that fills up during it.
        if (static_cast<int>(m_selected.size()) >= cGlobal::sharedClass()->getMaxResellLuckyItem()) {
            ShowMaxAutoSellSkillItemNotice();
            break;
        }
        // Silent, so an item sitting in a deck is passed over without a popup and the run goes on.
        SelectResellSkillItem(uid, true);
        if (static_cast<int>(m_selected.size()) >= cGlobal::sharedClass()->getMaxResellLuckyItem()) {
            ShowMaxAutoSellSkillItemNotice();
            break;
        }
    }
    UpdateSelectedLuckyItemList();
}

// Hands this object to the popup as its callback target; presses there arrive in
// OnCommandAutoSelect.
void cLuckyItemSellPopup::ShowAutoSelecter() {
    cAutoSelectPopup* autoSelect = cAutoSelectPopup::node();
    if (!autoSelect) return;
    autoSelect->SetPopupType(cAutoSelectPopup::AutoSelect_LuckyItemSell, this, &cLuckyItemSellPopup::OnCommandAutoSelect);
    popups()->instantPopupCurSceneAddChild(autoSelect, kAutoSelectTag, true);
}

void cLuckyItemSellPopup::ShowResellToolTip() { cUtil::ShowGuideNotice(uitext::text("s4375").c_str(), true, true); }

// Sends all ticked ids in one request. m_sending blocks a second one until Reset() clears it, and
// the ticks stay in place until the answer comes.
void cLuckyItemSellPopup::_SendPacket_CSResell() {
    if (m_sending) return;
    cNet::sharedClass()->SendCS_SELL_SKILL_ITEM(std::vector<long long>(m_selected.begin(), m_selected.end()));
    m_sending = true;
    if (cLuckyItemListLayer* list = getSellListLayer())
        if (CCZqMenuItemSprite* sell = list->getControlAsCCZqMenuItemSprite("<btn>sell_luckyitem")) sell->setEnabled(false);
}

// An answer that arrives while no sale is pending is ignored. Reset() reloads the list from the
// inventory, so the sold items must have been taken out of it before this call.
void cLuckyItemSellPopup::CompleteResell(long long money) {
    if (!m_sending) return;
    Reset();
    ShowSuccessCardSelllNotice(money);
}

// Sends the cancel button's command through the list, so the back key closes the popup along the
// same path in OnCommand. The key is ignored while a reconnect is in progress.
void cLuckyItemSellPopup::clickBackKeyCallBack() {
    if (cSceneManager::sharedClass()->IsStayReconnected()) return;
    if (cLuckyItemListLayer* list = getSellListLayer()) list->sendCommand("<btn>sell_cancel");
}

// The inventory tab underneath is refreshed on leaving, because sales made here change what it
// should list.
void cLuckyItemSellPopup::onExit() {
    CCZqPopupEx::onExit();
    if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent()) scene->UpdateTab();
}

void cLuckyItemSellPopup::ShowEquipItemNotice() { cUtil::ShowGuideNotice(uitext::text("s4192").c_str(), true, true); }

void cLuckyItemSellPopup::ShowTreasureNotice() { cUtil::ShowGuideNotice(uitext::text("s7652").c_str(), true, true); }

void cLuckyItemSellPopup::ShowMaxSellSkillItemNotice() {
    cUtil::ShowGuideNotice(replaced("v60_1007", "##LuckyItemSaleMax##", cGlobal::sharedClass()->getMaxResellLuckyItem()).c_str(), true, true);
}

void cLuckyItemSellPopup::ShowMaxAutoSellSkillItemNotice() {
    cUtil::ShowGuideNotice(replaced("v61_1157", "##COUNT##", cGlobal::sharedClass()->getMaxResellLuckyItem()).c_str(), true, true);
}

void cLuckyItemSellPopup::ShowSuccessCardSelllNotice(long long money) {
    cUtil::ShowGuideNotice(moneyText("s3914", money).c_str(), true, true);
}

void cLuckyItemSellPopup::ShowDefaultItemPopup() { cMessageBox::ShowMessageBox(0, "v61_1176", "v61_1177"); }
