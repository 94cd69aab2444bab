/*
 * Runs the family search screen: a list of found families on the left, and on the right either the
 * chosen family's details or its members. The found families, the selected id and the time and
 * region filters live in the family manager; this layer holds the typed name, the open tab and the
 * sort settings. User input becomes a search request sent through the manager, and the update
 * methods redraw from the manager's data. createUi() has to run before them, since they find their
 * panels by tag and quietly do nothing when a panel is missing.
 */
#include "ui/Text/UiText.h"
#include "cFamilySearchLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "model/Family/cFamilyMemberInfo.h"
#include "client/cNet.h"
#include "wire/NetText.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqTextFieldEx.h"
#include "ui/cImgNumber.h"
#include "FamilyEnterUi.h"
#include "FamilyUi.h"
#include "cFamilyEmblem.h"
#include "cFamilyHigherSearchPopup.h"
#include "cFamilyManager.h"
#include "cFamilyMemberListBar.h"
#include "cFamilyMessageBox.h"
#include "cFamilyPickerPopups.h"
#include "cFamilyUiChangeEffect.h"
#include "screens/Script/CScriptMgr.h"
#include "shell/SceneID.h"
#include "model/Account/cGlobal.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"
#include "zqrender/ZqStringUtil.h"

namespace {
using familyui::field;
using familyui::named;
using familyui::setLabel;
using uitext::text;
using familyenter::kClick;
constexpr int kMemberRowKind = 4;
// Stands for no restriction in both the play-time and the region filter. The pickers report the
// same value when cancelled, so a cancel is handled like clearing the filter.
constexpr int kNoFilter = -1;

std::string members(const char* key, const stFAMILY_INFO& family) {
    // The local variable hides the text() lookup function inside this helper, so the string key
    // goes through filled() instead.
    std::string text = familyenter::filled(key, "##NowMember##", family.MemberCount);
    STRINGUTIL::replace(text, "##MaxMember##", static_cast<long long>(family.MaxMemberCount));
    return text;
}

// The typed name goes only into the request's name field, cut on a character and NUL-ended.
void copyName(stCS_FAM_SEARCH& search, const std::string& name) {
    nettext::WriteFieldCut(search.szSearchName, sizeof search.szSearchName, name.c_str());
}

// The user data holds the family id itself, stored by updateFamilyListUi(), and not an address; it
// must not be dereferenced or freed. A missing button or one without user data gives 0, which
// counts as no family.
int64_t familyOf(engine::Node* button) {
    return button ? static_cast<int64_t>(reinterpret_cast<intptr_t>(button->getUserData())) : 0;
}
}  // namespace

// Unlike the ranking pieces, this factory also loads the scene, so a non-null result is ready to
// use.
cFamilySearchLayer* cFamilySearchLayer::node() {
    cFamilySearchLayer* made = familyui::finish(new cFamilySearchLayer());
    return made && made->initSearchLayer() ? made : nullptr;
}

// The panels have to exist before updateUi() runs, and the command target is set first so that the
// buttons of the main scene report here.
bool cFamilySearchLayer::initSearchLayer() {
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "main_find")) {
        engine::logError("family search: no scene main_find in %s", cFamilyMessageBox::kFile);
        return false;
    }
    setCommandTarget(this, &cFamilySearchLayer::onCommand);
    createUi();
    updateUi();
    return true;
}

// Adds the list on the left and the two detail panels on the right. All three send their commands
// to this layer, so onCommand() handles every button in one place.
void cFamilySearchLayer::createUi() {
    if (engine::Node* left = getControl("<layer>left")) {
        if (CCZqUILayerEx* list = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, "find_family")) {
            list->setCommandTarget(this, &cFamilySearchLayer::onCommand);
            if (CCZqTextFieldEx* input = list->getControlAsCCZqTextFieldEx("<input>search")) {
                // The length limit applies while typing, and the callback keeps m_strNameFilter
                // equal to the field's text.
                input->setInputLimit(kNameChars);
                input->setSetStringCallback(this, &cFamilySearchLayer::onCallbackName);
            }
            familyui::show(list, "<scene>tap_bg1", false);
            left->addChild(list, 1, kTagList);
        }
    }
    if (engine::Node* right = getControl("<layer>right")) {
        if (CCZqUILayerEx* info = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, "find_family_info")) {
            info->setCommandTarget(this, &cFamilySearchLayer::onCommand);
            right->addChild(info, 1, kTagInfo);
        }
        // Shares the right holder with the info panel. They lie in the same place, and m_eTab
        // decides in updateInfoUi() and updateMemberUi() which one is visible.
        if (CCZqUILayerEx* member = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, "find_family_member")) {
            member->setCommandTarget(this, &cFamilySearchLayer::onCommand);
            familyui::show(member, "<btn>research", false);
            right->addChild(member, 1, kTagMember);
        }
    }
    updateSortBtn();
}

// Only the list sits on the left; other tags are looked up on the right. Null when the holder or
// the panel is missing, which every caller has to allow for.
CCZqUILayerEx* cFamilySearchLayer::panel(int tag) const {
    engine::Node* holder = getControl(tag == kTagList ? "<layer>left" : "<layer>right");
    return holder ? dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(tag)) : nullptr;
}
CCZqUILayerEx* cFamilySearchLayer::getListUi() const { return panel(kTagList); }
CCZqUILayerEx* cFamilySearchLayer::getInfoUi() const { return panel(kTagInfo); }
CCZqUILayerEx* cFamilySearchLayer::getMemberUi() const { return panel(kTagMember); }

CCZqTextFieldEx* cFamilySearchLayer::nameInput() const {
    CCZqUILayerEx* list = getListUi();
    return list ? list->getControlAsCCZqTextFieldEx("<input>search") : nullptr;
}

// Redraws everything. With families found, updateFamilyListUi() already selects the first one and
// refreshes the right side; the calls after it are still needed for an empty result, where it
// returns early.
void cFamilySearchLayer::updateUi() {
    updateListUi();
    updateFamilyListUi();
    updateSelectFamilyUi();
    updateInfoUi();
    updateMemberUi();
    updateSortBtn();
}

// Brings the filter marks in line with the manager, so a mark appears once the manager really
// holds a filter and not when a picker closes.
void cFamilySearchLayer::updateListUi() {
    CCZqUILayerEx* list = getListUi();
    if (!list) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    familyui::show(list, "<_scene>check1", family->getSearchPlayTimeFilter() != kNoFilter);
    familyui::show(list, "<_scene>check2", family->getSearchPlayRegionFilter() != kNoFilter);
    // Writes the field only if it differs from the stored name, so a refresh leaves matching text
    // alone.
    if (CCZqTextFieldEx* input = nameInput())
        if (input->getString() != m_strNameFilter) input->setString(m_strNameFilter);
}

void cFamilySearchLayer::updateSortBtn() {
    CCZqUILayerEx* list = getListUi();
    if (!list) return;
    setLabel(list, "<_text>sorting01", text(m_sortKind == SORT_BY_RP ? "v64_1345" : "v64_1346"));
    familyui::show(list, "<_scene>sorting_down", m_sortOrder == ORDER_DOWN);
    familyui::show(list, "<_scene>sorting_up", m_sortOrder == ORDER_UP);
}

// Sorts the found families, rebuilds every row and selects the first family. Calling it therefore
// moves the selection to the top of the list.
void cFamilySearchLayer::updateFamilyListUi() {
    CCZqUILayerEx* list = getListUi();
    CCZqScrollLayer* rows = list ? list->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
    if (!rows) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    // This is a reference, so the sort below reorders the manager's own list and not a copy.
    std::vector<stFAMILY_INFO>& found = family->getSearchFamilyList();
    {
        CCZqScrollLock lock(rows);
        rows->removeAllItems();
        const bool byMembers = m_sortKind == SORT_BY_MEMBER_COUNT;
        const bool ascending = m_sortOrder == ORDER_UP;
        // Families with equal values keep their earlier order. With points 500 and 900, the
        // descending order puts 900 first and the ascending order 500. Both comparisons are
        // strict, as the sort requires.
        std::stable_sort(found.begin(), found.end(), [byMembers, ascending](const stFAMILY_INFO& a, const stFAMILY_INFO& b) {
            const int64_t x = byMembers ? static_cast<int64_t>(a.MemberCount) : static_cast<int64_t>(a.Family_RP);
            const int64_t y = byMembers ? static_cast<int64_t>(b.MemberCount) : static_cast<int64_t>(b.Family_RP);
            return ascending ? x < y : x > y;
        });
        for (const stFAMILY_INFO& f : found) {
            CCZqUILayerEx* row = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, "find_family_list");
            if (!row) continue;
            // The list stacks its rows by their size: a row is as large as its layout.
            row->setContentSize(row->getUIRect().size);
            row->setCommandTarget(this, &cFamilySearchLayer::onCommand);
            const int64_t famId = f.FamID;
            // Stores the id in the button itself, so a click can be traced to its family without
            // knowing the row's index.
            if (engine::Node* bg = row->getControl("<btn>bg")) bg->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(famId)));
            if (engine::Node* holder = row->getControl("<_layer>emblem")) {
                const stEMBLEM_INFO emblem = f.EmblemInfo;
                if (cFamilyEmblem* drawn = cFamilyEmblem::create(holder->getContentSize(), emblem)) holder->addChild(drawn);
            }
            setLabel(row, "<_text>name", field(f.FamName, sizeof f.FamName));
            char count[32];
            // Pads to two digits, so 5 of 30 reads "05/30". Two ints of any size, the slash and
            // the end mark take at most 24 characters, which fits the buffer.
            std::snprintf(count, sizeof count, "%02d/%02d", static_cast<int>(f.MemberCount), static_cast<int>(f.MaxMemberCount));
            // A family at or above its maximum uses the red label; the other label is hidden, so
            // just one count is visible.
            const bool full = f.MemberCount >= f.MaxMemberCount;
            setLabel(row, full ? "<_text>to_number_red" : "<_text>to_number", count);
            familyui::show(row, "<_text>to_number_red", full);
            familyui::show(row, "<_text>to_number", !full);
            if (cImgNumber* rp = row->getControlAsImgNumber("<_imgNum>RpScore"))
                rp->SetText(ZqString(familyui::money(static_cast<long long>(f.Family_RP)).c_str()), false);
            rows->addItem(row);
        }
        // The closing button row is added even when no family was found, so the list's item count
        // is not the number of families.
        if (CCZqUILayerEx* more = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, "find_family_btn")) {
            more->setContentSize(more->getUIRect().size);
            more->setCommandTarget(this, &cFamilySearchLayer::onCommand);
            rows->addItem(more);
        }
    }
    // An empty result leaves the selection and the right side as they are. Otherwise the first
    // family is set directly in the manager, because updateSelectFamilyID() returns early for an
    // unchanged id and the new rows would miss their highlight.
    if (found.empty()) return;
    family->setSearchSelectFamilyID(found.front().FamID);
    updateSelectFamilyUi();
    updateInfoUi();
    updateMemberUi();
}

// Marks the selected row by disabling its button and scrolls it into view; the other buttons are
// enabled again, which removes an earlier mark.
void cFamilySearchLayer::updateSelectFamilyUi() {
    CCZqUILayerEx* list = getListUi();
    CCZqScrollLayer* rows = list ? list->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
    if (!rows) return;
    const int64_t selected = cFamilyManager::sharedClass()->getSearchSelectFamilyID();
    for (int i = 0; i < rows->getItemCount(); ++i) {
        auto* row = dynamic_cast<CCZqUILayer*>(rows->getItemByIndex(i));
        CCZqMenuItemSprite* bg = row ? row->getControlAsCCZqMenuItemSprite("<btn>bg") : nullptr;
        // Items without this button are passed over.
        if (!bg) continue;
        // An id of 0 means nothing is selected. Without the first test, buttons carrying no id
        // would match it, since familyOf() gives 0 for them.
        const bool chosen = selected != 0 && familyOf(bg) == selected;
        if (chosen) rows->ensureVisibleItem(row, kSelectScroll);
        bg->setEnabled(!chosen);
    }
}

// Changes the selection after a click. It goes back to the info tab, because the member tab is
// opened by its own button, which first checks that the new family's members are loaded. Selecting
// the same family again changes nothing and keeps the tab.
void cFamilySearchLayer::updateSelectFamilyID(int64_t famId) {
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (famId == family->getSearchSelectFamilyID()) return;
    m_eTab = TAB_INFO;
    family->setSearchSelectFamilyID(famId);
    updateSelectFamilyUi();
    updateInfoUi();
    updateMemberUi();
}

// Switches the right side without checking whether members are loaded; the caller does that before
// passing TAB_MEMBER, as onCommand() does.
void cFamilySearchLayer::updateTab(int tab) {
    m_eTab = tab;
    updateInfoUi();
    updateMemberUi();
}

// Empties the same controls that updateInfoUi() fills. A label added there has to be added here
// too, or it would keep the previous family's text when nothing is selected.
void cFamilySearchLayer::cleartInfoUi() {
    CCZqUILayerEx* info = getInfoUi();
    if (!info) return;
    if (engine::Node* holder = info->getControl("<layer>emblem")) holder->removeAllChildren();
    for (const char* name : {"<text>family_name", "<text>master_name2", "<text>family_num2", "<text>introduce2",
                             "<text>area_info2", "<text>life_pattern2", "<text>join_info2", "<text>furniture_num2"})
        setLabel(info, name, std::string());
}

void cFamilySearchLayer::updateInfoUi() {
    CCZqUILayerEx* info = getInfoUi();
    if (!info) return;
    // Every tab value except TAB_MEMBER shows this panel, and updateMemberUi() uses the opposite
    // test, so after both have run just one panel is visible.
    info->setVisible(m_eTab != TAB_MEMBER);
    const stFAMILY_INFO* f = cFamilyManager::sharedClass()->getSelectedSearchFamilyInfo();
    if (!f) {
        cleartInfoUi();
        return;
    }
    if (engine::Node* holder = info->getControl("<layer>emblem")) {
        // The old emblem is removed first, as this panel is reused for each selected family.
        holder->removeAllChildren();
        const stEMBLEM_INFO emblem = f->EmblemInfo;
        if (cFamilyEmblem* drawn = cFamilyEmblem::create(holder->getContentSize(), emblem)) holder->addChild(drawn);
    }
    cDataFileManager* data = cDataFileManager::sharedClass();
    setLabel(info, "<text>family_name", field(f->FamName, sizeof f->FamName));
    setLabel(info, "<text>master_name2", field(f->szMasterNickName, sizeof f->szMasterNickName));
    setLabel(info, "<text>family_num2", members("v62_1290", *f));
    setLabel(info, "<text>area_info2", data->getFamilyPlayRegionText(f->cPlayAreaCD));
    setLabel(info, "<text>life_pattern2", data->getFamilyPlayTimeText(f->PlayTime));
    // Join types 0 and 1 have a text; another value leaves the label blank.
    setLabel(info, "<text>join_info2", f->cJoinType == 0 ? text("v62_1316") : f->cJoinType == 1 ? text("v62_1317") : "");
    setLabel(info, "<text>introduce2", field(f->Introduce, sizeof f->Introduce));
    setLabel(info, "<text>furniture_num2", familyenter::filled("v66_1106", "##AmountFurniture##", f->FunitureCount));
}

// Clears the count and the rows but leaves the panel's visibility as updateMemberUi() has set it.
void cFamilySearchLayer::cleartMemberUi() {
    CCZqUILayerEx* member = getMemberUi();
    if (!member) return;
    setLabel(member, "<text>num", std::string());
    if (CCZqScrollLayer* rows = member->getControlAsCCZqScrollLayer("<scroll>list")) rows->removeAllItems();
}

// Stores the order before redrawing, so later refreshes without an argument keep it.
void cFamilySearchLayer::updateMemberUi(int sortType) {
    m_memberSortType = sortType;
    updateMemberUi();
}

// Sets the visibility before looking for the family, so the tab switch works even when nothing is
// selected. The rows are rebuilt on each call, in the order the manager returns for the stored
// sort type.
void cFamilySearchLayer::updateMemberUi() {
    CCZqUILayerEx* member = getMemberUi();
    if (!member) return;
    member->setVisible(m_eTab == TAB_MEMBER);
    cFamilyManager* family = cFamilyManager::sharedClass();
    const stFAMILY_INFO* f = family->getSelectedSearchFamilyInfo();
    if (!f) {
        cleartMemberUi();
        return;
    }
    setLabel(member, "<text>num", members("v62_1286", *f));
    CCZqScrollLayer* rows = member->getControlAsCCZqScrollLayer("<scroll>list");
    if (!rows) return;
    // Held until the method ends, as the refill is its last step.
    CCZqScrollLock lock(rows);
    rows->removeAllItems();
    for (cFamilyMemberInfo* m : family->getSortedMember(m_memberSortType)) {
        if (!m) continue;
        cFamilyMemberListBar* bar = cFamilyMemberListBar::node();
        // Each bar is built from the member's user id. A bar that cannot be built is skipped and
        // the rest of the list still appears.
        if (!bar || !bar->initFamilyMemberListBar(kMemberRowKind, m->getFamilyMemberInfo().userUID, false)) continue;
        rows->addItem(bar);
    }
}

// Opens the picker on the current order. The choice is not returned here; onMemberSortClosed()
// reads it from the popup when that closes.
void cFamilySearchLayer::showSortPopup() {
    cFamilyMemberSortPopup* popup = cFamilyMemberSortPopup::node();
    if (!popup || !popup->initPopup(false, m_memberSortType)) return;
    popup->setOnClosePopupTarget(this, &cFamilySearchLayer::onMemberSortClosed);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, cFamilyMemberSortPopup::kTag, true);
}

// The member order picked in the sort popup redraws the member panel.
void cFamilySearchLayer::onMemberSortClosed(engine::Node* node) {
    // Closing without a new choice leaves the order equal, and the member rows are then not
    // rebuilt.
    auto* popup = dynamic_cast<cFamilyMemberSortPopup*>(node);
    if (popup && popup->getSortType() != m_memberSortType) updateMemberUi(popup->getSortType());
}

// Tells the user how the search went. An empty result has one message; otherwise the message
// depends on which filters are set: time alone gives "v62_1165", region alone "v62_1166", both
// "v62_1167" and neither "v64_1338". A hidden layer stays silent.
void cFamilySearchLayer::showSearchNotice() {
    if (!isVisible()) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (family->getSearchFamilyListCount() == 0) {
        cFamilyMessageBox::showNotice("v62_1278");
        return;
    }
    const bool anyTime = family->getSearchPlayTimeFilter() == kNoFilter;
    const bool anyRegion = family->getSearchPlayRegionFilter() == kNoFilter;
    cFamilyMessageBox::showNotice(anyTime ? (anyRegion ? "v64_1338" : "v62_1166") : (anyRegion ? "v62_1165" : "v62_1167"));
}

// The stored name is changed first, so it is right even when the input field does not exist.
void cFamilySearchLayer::setNameFilter(const std::string& name) {
    m_strNameFilter = name;
    if (CCZqTextFieldEx* input = nameInput())
        if (input->getString() != name) input->setString(name);
}

// Resets the tab and the name. The time and region filters belong to the manager and the sort
// settings are kept, so none of these are cleared here.
void cFamilySearchLayer::clearData() {
    m_eTab = TAB_INFO;
    setNameFilter(std::string());
}

void cFamilySearchLayer::detachWithIME() {
    familyenter::closeKeyboard(nameInput());
}

// Called by the input field, so it just stores the text and does not write it back into the field.
void cFamilySearchLayer::onCallbackName(const std::string& name) { m_strNameFilter = name; }

// ---- searches ----

void cFamilySearchLayer::sendSearch(int playTime, int region, const std::string& name) {
    // Starts from the manager's default request and overrides the time, region and name. The
    // filters held by the manager are not changed here; the new values travel in the request
    // alone.
    cFamilyManager* family = cFamilyManager::sharedClass();
    stCS_FAM_SEARCH search = family->getDefaultSearchData(FAM_SEARCH_TYPE_RANDOM);
    // The field is one signed byte: -1 for no filter survives the cast, and a mask has to stay at
    // or below 127 to do so.
    search.cSearchTime = static_cast<int8_t>(playTime);
    search.nSearchArea = region;
    copyName(search, name);
    family->sendFamilySearch(search);
}

// Receives the picker's mask, or -1 when a mark is tapped off. An empty mask of 0 is treated as no
// filter, since it would name no play time at all.
void cFamilySearchLayer::onCallbackPlayTime(int choice) {
    if (choice == 0 || choice == kNoFilter) {
        if (CCZqUILayerEx* list = getListUi()) familyui::show(list, "<_scene>check1", false);
        choice = kNoFilter;
    }
    cFamilyManager* family = cFamilyManager::sharedClass();
    // An unchanged filter needs no new search. This also covers a cancelled picker when no filter
    // was set.
    if (choice == family->getSearchPlayTimeFilter()) return;
    // A single character is too short to search for, while an empty name is allowed and means the
    // filter works alone.
    if (zqUTF8CharNum(m_strNameFilter.c_str()) == 1) {
        cFamilyMessageBox::showNotice("v62_1277");
        return;
    }
    sendSearch(choice, family->getSearchPlayRegionFilter(), m_strNameFilter);
}

// Works like the play-time callback, except that only -1 clears the filter here; a choice of 0 is
// passed on as it is.
void cFamilySearchLayer::onCallbackPlayRegion(int choice) {
    if (choice == kNoFilter)
        if (CCZqUILayerEx* list = getListUi()) familyui::show(list, "<_scene>check2", false);
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (choice == family->getSearchPlayRegionFilter()) return;
    if (zqUTF8CharNum(m_strNameFilter.c_str()) == 1) {
        cFamilyMessageBox::showNotice("v62_1277");
        return;
    }
    sendSearch(family->getSearchPlayTimeFilter(), choice, m_strNameFilter);
}

// Needs a name of two or more characters, with one exception: an empty field is accepted if the
// manager still holds a name filter, so the user can drop it. After a search for "ab", an empty
// field sends a request; with no earlier name it shows the notice, and "a" always does.
void cFamilySearchLayer::onSearch() {
    cFamilyManager* family = cFamilyManager::sharedClass();
    const int chars = zqUTF8CharNum(m_strNameFilter.c_str());
    const bool dropName = chars == 0 && !family->getSearchFamilyNameFilter().empty();
    if (chars < 2 && !dropName) {
        cFamilyMessageBox::showNotice("v62_1277");
        return;
    }
    stCS_FAM_SEARCH search;
    // After a higher search the last request is repeated, so its extra conditions stay in force
    // and only the name changes. Otherwise the request is built from the defaults and the two
    // filters.
    if (m_bHigherSearch) {
        search = family->getSearchLastOption();
    } else {
        search = family->getDefaultSearchData(FAM_SEARCH_TYPE_RANDOM);
        search.cSearchTime = static_cast<int8_t>(family->getSearchPlayTimeFilter());
        search.nSearchArea = family->getSearchPlayRegionFilter();
    }
    copyName(search, m_strNameFilter);
    family->sendFamilySearch(search);
}

// Handles the buttons of the main scene, the three panels and the list rows. Commands are ignored
// while the out-of-game script runs or the layer is hidden, and the click sound plays only for
// accepted ones.
void cFamilySearchLayer::onCommand(engine::Node* node, void* command) {
    if (!command || CScriptMgr::sharedClass()->GetUseOutGameScript() || !isVisible()) return;
    cSoundManager::sharedClass()->PlaySE(kClick, false);
    cFamilyManager* family = cFamilyManager::sharedClass();
    CCZqUILayerEx* list = getListUi();
    if (named(command, "<btn>time_on")) {
        engine::Node* mark = list ? list->getControl("<_scene>check1") : nullptr;
        // The button works as a switch: with the mark visible a tap removes the filter at once,
        // otherwise it opens the picker, whose answer reaches the same callback. The region button
        // below follows the same pattern.
        if (mark && mark->isVisible()) {
            mark->setVisible(false);
            onCallbackPlayTime(kNoFilter);
        } else {
            cFamilyPlayTimePopup::show(family->getSearchPlayTimeFilter(), this, &cFamilySearchLayer::onCallbackPlayTime);
        }
    } else if (named(command, "<btn>area_on")) {
        engine::Node* mark = list ? list->getControl("<_scene>check2") : nullptr;
        if (mark && mark->isVisible()) {
            mark->setVisible(false);
            onCallbackPlayRegion(kNoFilter);
        } else {
            cFamilyPlayRegionPopup::show(family->getSearchPlayRegionFilter(), this, &cFamilySearchLayer::onCallbackPlayRegion);
        }
    } else if (named(command, "<btn>search")) {
        onSearch();
    } else if (named(command, "<btn>research")) {
        // Repeats the search with the current filters and name, without the length check that
        // onSearch() makes.
        sendSearch(family->getSearchPlayTimeFilter(), family->getSearchPlayRegionFilter(), m_strNameFilter);
    } else if (named(command, "<btn>bg")) {
        // The node is the pressed row button, which carries the family id in its user data.
        updateSelectFamilyID(familyOf(node));
    } else if (named(command, "<btn>infor")) {
        updateTab(TAB_INFO);
    } else if (named(command, "<btn>member")) {
        const stFAMILY_INFO* f = family->getSelectedSearchFamilyInfo();
        if (!f) return;
        // With the members already loaded the tab opens at once. Otherwise they are requested from
        // the server and the tab stays as it is for now.
        if (family->checkSelectedSearchMemberList()) updateTab(TAB_MEMBER);
        else cNet::sharedClass()->SendCS_FAM_MEMBER_INFO(f->FamID);
    } else if (named(command, "<btn>visit")) {
        const stFAMILY_INFO* f = family->getSelectedSearchFamilyInfo();
        if (!f) return;
        // Works on a copy, because the pointer refers to search data held by the manager, which
        // may change while the scene is being switched. The join command below copies for the same
        // reason.
        const stFAMILY_INFO visited = *f;
        cGlobal::sharedClass()->AddPrevScene(SCENE_FAMILY_ENTER, 1);
        family->changeFamilyHomeScene(&visited, FAMILY_HOME_ENTER_VISIT, false, 0);
    } else if (named(command, "<btn>join")) {
        const stFAMILY_INFO* f = family->getSelectedSearchFamilyInfo();
        if (!f) return;
        const stFAMILY_INFO wanted = *f;
        family->sendFamilyJoin(FM_JOIN_REQUEST_TYPE_NORMAL, &wanted);
    } else if (named(command, "<btn>btn_sorting01")) {
        engine::Node* holder = list ? list->getControl("<layer>list") : nullptr;
        if (!holder) return;
        // Removes a sort popup that is still open, so repeated taps do not stack several of them.
        holder->removeAllChildren();
        // The popup starts with the current kind and order, and is attached only if it could be
        // built.
        if (cFamilyListSortPopup* sort = cFamilyListSortPopup::node())
            if (sort->initPopup(m_sortKind, m_sortOrder)) holder->addChild(sort);
    } else if (named(command, "<btn>range")) {
        showSortPopup();
    } else if (named(command, "<btn>high_search")) {
        cFamilyHigherSearchPopup::show();
    }
}
