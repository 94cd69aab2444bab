/*
 * Edits the criteria of an extended family search: region, play times, rank, member count and
 * instant join. Opening fills m_request from the last search or from defaults, and the button
 * handlers then change it together with the labels. Play times are different: the list toggles
 * entries of m_timeSelect, which are folded into one mask when OK is pressed. OK sends the request
 * and informs the search panel; closing drops the edits with the popup.
 */
#include "ui/Text/UiText.h"
#include "cFamilyHigherSearchPopup.h"

#include <cstring>
#include <string>

#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqUILayerEx.h"
#include "FamilyEnterUi.h"
#include "FamilyUi.h"
#include "cFamilyEnterScene.h"
#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "cFamilySearchLayer.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/OptionGroupCodes.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {
using familyui::field;
using familyui::named;
using familyui::setLabel;
using uitext::text;
using familyenter::kClick;
// Rank is a percentage moved in steps of 10 between these limits. Going up gives 1, 10, 20 and so
// on to 100; going down gives 100, 90 and so on to 10, then 1.
constexpr int kRankMin = 1;
constexpr int kRankMax = 100;
constexpr int kRankStep = 10;

int option(int code) { return static_cast<int>(cGlobal::sharedClass()->GetOptionGroupValue(1, code)); }
int maxMembers() { return option(OPT_FAMILY_MaxMemberCount); }
int minMembers() { return option(OPT_FAMILY_Search_MinPeople); }
// The value that stands for all play times. It has a row of its own in the list, so code going
// through m_timeSelect has to treat it apart from the single times.
int allTimes() { return cDataFileManager::sharedClass()->getFamilyAllPlayTime(); }

// Ids are stored in the user data pointer itself, so nothing is allocated or freed. A null node
// gives 0; asData is the reverse.
int idOf(engine::Node* node) { return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : 0; }
void* asData(int id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }
}  // namespace

cFamilyHigherSearchPopup* cFamilyHigherSearchPopup::node() { return familyui::finish(new cFamilyHigherSearchPopup()); }

cFamilyHigherSearchPopup* cFamilyHigherSearchPopup::show() {
    cFamilyHigherSearchPopup* popup = node();
    if (!popup || !popup->initFamilyHigherSearchPopup()) return nullptr;
    return familyenter::addInstant(popup, kTag);
}

// Null while another scene is current. The popup still works then, starting from the defaults and
// sending without informing a panel.
cFamilySearchLayer* cFamilyHigherSearchPopup::getFamilySearchLayer() {
    auto* enter = dynamic_cast<cFamilyEnterScene*>(cSceneManager::sharedClass()->getCurScene());
    return enter ? enter->getSearchLayer() : nullptr;
}

bool cFamilyHigherSearchPopup::initFamilyHigherSearchPopup() {
    if (!familyenter::buildPopup(this, "pop_high_search", false, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cFamilyHigherSearchPopup::OnCommand);
    cFamilyManager* family = cFamilyManager::sharedClass();
    cFamilySearchLayer* search = getFamilySearchLayer();
    // After an extended search the panel keeps a flag, and the popup then reopens with the last
    // criteria. Otherwise it starts from the random search defaults.
    if (search && search->getHigherSearch()) {
        m_request = family->getSearchLastOption();
        // The last request may carry a family name; it is cleared so that this search goes by the
        // criteria alone.
        std::memset(m_request.szSearchName, 0, sizeof m_request.szSearchName);
    } else {
        m_request = family->getDefaultSearchData(FAM_SEARCH_TYPE_RANDOM);
    }
    updateAreaIndex(m_request.nSearchArea);
    // Replaces the request's play time with the manager's filter, so it has to run before the mask
    // is read below.
    updatePlayTime(family->getSearchPlayTimeFilter());
    checkInstantJoin(m_request.cJoinType == 1);
    updateRankButton(m_request.nRank);
    updateMemberButton(m_request.nMemberCount);
    const int all = allTimes();
    const int mask = m_request.cSearchTime;
    for (const stFamilyPlayTime& row : cDataFileManager::sharedClass()->getFamilyPlayTimeList()) {
        const int id = row.value;
        // Single times are tested as bits, the all row by equality, since a bit test would tick it
        // for any single time. With times 1, 2 and 4 and an all value of 7, mask 3 ticks 1 and 2
        // but not 4 or the all row.
        m_timeSelect[id] = id == all ? mask == all : (id & mask) != 0;
    }
    return true;
}

// ---- values ----

void cFamilyHigherSearchPopup::updateAreaIndex(int id) {
    setLabel(this, "<text>area_info", cDataFileManager::sharedClass()->getFamilyPlayRegionText(id));
    m_request.nSearchArea = id;
}

// Finds an open list by the tag it was added with; null while that list is closed.
engine::Node* cFamilyHigherSearchPopup::openList(int tag) const {
    engine::Node* holder = getControl(tag == kTagRegionList ? "<layer>area_pop" : "<layer>time_pop");
    return holder ? holder->getChildByTag(tag) : nullptr;
}

void cFamilyHigherSearchPopup::selectRegion(int id) {
    auto* list = dynamic_cast<CCZqUILayer*>(openList(kTagRegionList));
    CCZqScrollLayer* rows = list ? list->getControlAsCCZqScrollLayer("<_scroll>btn_search") : nullptr;
    if (rows) {
        // The current region is marked by its disabled button. The old row is enabled again first,
        // while m_request still holds the old id; updateAreaIndex overwrites it at the end.
        // Choosing the same region again ends with its button disabled, as before.
        if (auto* previous = dynamic_cast<CCZqUILayer*>(rows->getItemByTag(m_request.nSearchArea)))
            familyui::enable(previous, "<btn>search", true);
        if (auto* chosen = dynamic_cast<CCZqUILayer*>(rows->getItemByTag(id))) familyui::enable(chosen, "<btn>search", false);
    }
    updateAreaIndex(id);
}

void cFamilyHigherSearchPopup::updatePlayTime(int mask) {
    setLabel(this, "<text>time_info", cDataFileManager::sharedClass()->getFamilyPlayTimeText(mask));
    // The request field is a signed byte, so masks have to stay within 127 to read back unchanged.
    m_request.cSearchTime = static_cast<int8_t>(mask);
}

void cFamilyHigherSearchPopup::selectPlayTime(int id) {
    auto* list = dynamic_cast<CCZqUILayer*>(openList(kTagTimeList));
    CCZqScrollLayer* rows = list ? list->getControlAsCCZqScrollLayer("<_scroll>btn_search") : nullptr;
    if (auto* row = rows ? dynamic_cast<CCZqUILayer*>(rows->getItemByTag(id)) : nullptr) {
        for (const char* b : {"<btn>search", "<btn>search_time"})
            if (engine::Node* n = row->getControl(b)) n->setVisible(!n->isVisible());
    }
    updatePlayTime(id);
}

void cFamilyHigherSearchPopup::updateRankPercent(int percent) {
    setLabel(this, "<text>rank_num", familyenter::filled("v66_1148", "##FamSearchRank##", percent));
    m_request.nRank = percent;
}

void cFamilyHigherSearchPopup::updateFamilyMemberNum(int count) {
    setLabel(this, "<text>member_num", familyenter::filled("v66_1149", "##FamSearchPeople##", count));
    m_request.nMemberCount = count;
}

// Takes the wanted new value, not the current one. From 90 a step gives 100, which is not below
// the limit: the button goes off and 100 is stored. The minus button is left to the caller.
void cFamilyHigherSearchPopup::updateRankPlusButton(int percent) {
    const bool below = percent < kRankMax;
    updateBtnEnable("<btn>plus", below);
    updateRankPercent(below ? percent : kRankMax);
}

// The counterpart at the lower end: from 10 a step gives 0, so the button goes off and the value
// becomes 1.
void cFamilyHigherSearchPopup::updateRankMinusButton(int percent) {
    const bool above = percent > kRankMin;
    updateBtnEnable("<btn>minus", above);
    updateRankPercent(above ? percent : kRankMin);
}

// Sets both buttons from one starting value: 1 disables minus, 100 disables plus, and values
// between them leave both enabled.
void cFamilyHigherSearchPopup::updateRankButton(int percent) {
    updateRankPlusButton(percent);
    updateRankMinusButton(percent);
}

// Works like the rank button, but the limit comes from the option table. With a limit of 30, going
// from 29 to 30 stores 30 and disables plus.
void cFamilyHigherSearchPopup::updateMemberPlusButton(int count) {
    const int most = maxMembers();
    const bool below = count < most;
    updateBtnEnable("<btn>plus1", below);
    updateFamilyMemberNum(below ? count : most);
}

void cFamilyHigherSearchPopup::updateMemberMinusButton(int count) {
    const int least = minMembers();
    const bool above = count > least;
    updateBtnEnable("<btn>minus1", above);
    updateFamilyMemberNum(above ? count : least);
}

void cFamilyHigherSearchPopup::updateMemberButton(int count) {
    updateMemberPlusButton(count);
    updateMemberMinusButton(count);
}

void cFamilyHigherSearchPopup::updateBtnEnable(const char* name, bool on) { familyui::enable(this, name, on); }

// Two boxes act as a yes and no choice, each drawn as an on and an off button. Yes shows the first
// box on and the second off, no the reverse. Pressing an off button makes the choice; OnCommand
// has no action for the on buttons.
void cFamilyHigherSearchPopup::checkInstantJoin(bool on) {
    familyui::show(this, "<btn>check_on_01", on);
    familyui::show(this, "<btn>check_off_02", on);
    familyui::show(this, "<btn>check_off_01", !on);
    familyui::show(this, "<btn>check_on_02", !on);
    m_request.cJoinType = on ? 1 : 0;
}

// ---- the two lists ----

void cFamilyHigherSearchPopup::showRegion() {
    engine::Node* holder = getControl("<layer>area_pop");
    if (!holder) return;
    // Removes a list that is still open, so the holder has one at a time under this tag.
    holder->removeChildByTag(kTagRegionList);
    CCZqPopupEx* list = CCZqPopupEx::simplePopup(cFamilyMessageBox::kFile, "area_pop", false, kPopupOpenActionType_None);
    if (!list) return;
    list->adjustUINodeToPivot(true);
    list->enableAutoCloseByTouch(false, true);
    if (CCZqScrollLayer* rows = list->getControlAsCCZqScrollLayer("<_scroll>btn_search")) {
        CCZqScrollLock lock(rows);
        for (const stFamilyPlayRegion& region : cDataFileManager::sharedClass()->getFamilyPlayRegionList()) {
            const std::string text = cDataFileManager::sharedClass()->getFamilyPlayRegionText(region.id);
            // A region without a text gets no row.
            if (text.empty()) continue;
            CCZqUILayerEx* row = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, "btn_search");
            if (!row) continue;
            setLabel(row, "<_text>areatext", text);
            if (engine::Node* b = row->getControl("<btn>search")) b->setUserData(asData(region.id));
            familyui::enable(row, "<btn>search", region.id != m_request.nSearchArea);
            row->setCommandTarget(this, &cFamilyHigherSearchPopup::OnAreaCommand);
            // The region id is also the row's tag, which is how selectRegion finds the old and the
            // new row.
            rows->addItemWithTag(row, region.id);
        }
    }
    holder->addChild(list, 0, kTagRegionList);
}

void cFamilyHigherSearchPopup::showPlayTime() {
    engine::Node* holder = getControl("<layer>time_pop");
    if (!holder) return;
    holder->removeChildByTag(kTagTimeList);
    CCZqPopupEx* list = CCZqPopupEx::simplePopup(cFamilyMessageBox::kFile, "time_pop", false, kPopupOpenActionType_None);
    if (!list) return;
    list->enableAutoCloseByTouch(false, true);
    // Lets the popup undo an empty selection when the list goes away; see
    // callbackTimeSelectDestroy.
    list->setOnDestroyTarget(this, &cFamilyHigherSearchPopup::callbackTimeSelectDestroy);
    if (CCZqScrollLayer* rows = list->getControlAsCCZqScrollLayer("<_scroll>btn_search")) {
        CCZqScrollLock lock(rows);
        for (const stFamilyPlayTime& time : cDataFileManager::sharedClass()->getFamilyPlayTimeList()) {
            const std::string text = uitext::text(field(time.textKey, sizeof time.textKey).c_str());
            if (field(time.textKey, sizeof time.textKey).empty() || text.empty()) continue;
            CCZqUILayerEx* row = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, "btn_search_time");
            if (!row) continue;
            setLabel(row, "<_text>areatext", text);
            setLabel(row, "<_text>areatext_time", text);
            const bool selected = m_timeSelect[time.value];
            for (const char* b : {"<btn>search", "<btn>search_time"})
                if (engine::Node* n = row->getControl(b)) n->setUserData(asData(time.value));
            // Each row has two buttons, one shown at a time: "<btn>search" while unselected,
            // "<btn>search_time" while selected. The name that arrives in OnTimeCommand therefore
            // tells whether to select or deselect.
            familyui::show(row, "<btn>search", !selected);
            familyui::show(row, "<btn>search_time", selected);
            row->setCommandTarget(this, &cFamilyHigherSearchPopup::OnTimeCommand);
            rows->addItemWithTag(row, time.value);
        }
    }
    holder->addChild(list, 0, kTagTimeList);
}

// Gives the all value when its entry is set, else the sum of the selected times. With distinct
// bits the sum equals their union: 1 and 4 give 5. Nothing selected gives 0.
int cFamilyHigherSearchPopup::selectedMask() const {
    const int all = allTimes();
    auto it = m_timeSelect.find(all);
    if (it != m_timeSelect.end() && it->second) return all;
    int mask = 0;
    for (const auto& entry : m_timeSelect)
        if (entry.second && entry.first != all) mask += entry.first;
    return mask;
}

// Every row shows its state and "<text>time_info" names the selection.
void cFamilyHigherSearchPopup::selectUIPlayTime(bool) {
    auto* list = dynamic_cast<CCZqUILayer*>(openList(kTagTimeList));
    CCZqScrollLayer* rows = list ? list->getControlAsCCZqScrollLayer("<_scroll>btn_search") : nullptr;
    // With the list closed there are no rows to update and just the label below changes.
    for (const auto& entry : m_timeSelect) {
        auto* row = rows ? dynamic_cast<CCZqUILayer*>(rows->getItemByTag(entry.first)) : nullptr;
        if (!row) continue;
        familyui::show(row, "<btn>search", !entry.second);
        familyui::show(row, "<btn>search_time", entry.second);
    }
    const int all = allTimes();
    std::string text;
    auto allEntry = m_timeSelect.find(all);
    if (allEntry != m_timeSelect.end() && allEntry->second) {
        text = cDataFileManager::sharedClass()->getFamilyPlayTimeText(all);
    } else {
        for (const auto& entry : m_timeSelect) {
            if (!entry.second || entry.first == all) continue;
            // Single times are joined with a comma, and the all entry is left out because it has
            // its own text above.
            if (!text.empty()) text += ", ";
            text += cDataFileManager::sharedClass()->getFamilyPlayTimeText(entry.first);
        }
    }
    setLabel(this, "<text>time_info", text);
}

void cFamilyHigherSearchPopup::callbackTimeSelectDestroy(engine::Node*) {
    // A saved selection remains only when the last deselection left nothing selected. It is put
    // back here, so closing the list does not leave the search without a play time. If only time 2
    // was on and was switched off, 2 is on again.
    if (m_savedTimeSelect.empty()) return;
    m_timeSelect = m_savedTimeSelect;
    m_savedTimeSelect.clear();
    selectUIPlayTime(false);
}

// ---- buttons ----

void cFamilyHigherSearchPopup::OnAreaCommand(engine::Node* node, void* command) {
    cSoundManager::sharedClass()->PlaySE(kClick, false);
    if (named(command, "<btn>search")) selectRegion(idOf(node));
}

void cFamilyHigherSearchPopup::OnTimeCommand(engine::Node* node, void* command) {
    cSoundManager::sharedClass()->PlaySE(kClick, false);
    const int all = allTimes();
    const int id = idOf(node);
    if (named(command, "<btn>search")) {
        // Something is selected from here on, so there is no empty selection left to undo.
        m_savedTimeSelect.clear();
        if (id == all) {
            for (auto& entry : m_timeSelect) entry.second = true;
        } else {
            m_timeSelect[id] = true;
            bool every = true;
            for (const auto& entry : m_timeSelect)
                if (entry.first != all && !entry.second) every = false;
            // Selecting the last missing time also sets the all entry. With times 1, 2 and 4,
            // adding 4 to 1 and 2 ticks the all row, and selectedMask then returns the all value.
            if (every) m_timeSelect[all] = true;
        }
    } else if (named(command, "<btn>search_time")) {
        // Saved before the change, since it is not yet known whether anything stays selected.
        // Switching off the all row clears every entry and keeps the copy.
        m_savedTimeSelect = m_timeSelect;
        if (id == all) {
            for (auto& entry : m_timeSelect) entry.second = false;
        } else {
            m_timeSelect[id] = false;
            // With one time off the selection is no longer complete, so the all entry goes off
            // too.
            m_timeSelect[all] = false;
            for (const auto& entry : m_timeSelect)
                if (entry.second) {
                    // Another time is still selected, so the copy is not needed and closing the
                    // list keeps the new state.
                    m_savedTimeSelect.clear();
                    break;
                }
        }
    } else {
        return;
    }
    selectUIPlayTime(false);
}

void cFamilyHigherSearchPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kClick, false);
    if (named(command, "<btn>plus")) {
        // A step away from a limit makes the opposite button usable again; updateRankPlusButton
        // sets just its own button. The other three step branches do the same.
        updateBtnEnable("<btn>minus", true);
        // Counts from 0 at the lower limit, so the first step leads from 1 to 10 and not to 11.
        // Going down needs no such case, as 10 minus 10 is raised to 1.
        if (m_request.nRank == kRankMin) m_request.nRank = 0;
        updateRankPlusButton(m_request.nRank + kRankStep);
    } else if (named(command, "<btn>minus")) {
        updateBtnEnable("<btn>plus", true);
        updateRankMinusButton(m_request.nRank - kRankStep);
    } else if (named(command, "<btn>plus1")) {
        updateBtnEnable("<btn>minus1", true);
        updateMemberPlusButton(m_request.nMemberCount + 1);
    } else if (named(command, "<btn>minus1")) {
        updateBtnEnable("<btn>plus1", true);
        updateMemberMinusButton(m_request.nMemberCount - 1);
    } else if (named(command, "<btn>check_off_01")) {
        checkInstantJoin(true);
    } else if (named(command, "<btn>check_off_02")) {
        checkInstantJoin(false);
    } else if (named(command, "<btn>join_question")) {
        engine::Node* holder = getControl("<layer>join_tooltip");
        CCZqPopupEx* tip = holder ? CCZqPopupEx::simplePopup(cFamilyMessageBox::kFile, "pop_high_search_tooltip", false)
                                  : nullptr;
        if (!tip) return;
        tip->adjustUINodeToPivot(true);
        tip->enableAutoCloseByTouch(true, true);
        // An earlier tooltip is removed only once the new one exists, so a failed build leaves the
        // holder as it was.
        holder->removeAllChildren();
        holder->addChild(tip);
    } else if (named(command, "<btn>down")) {
        showRegion();
    } else if (named(command, "<btn>down1")) {
        showPlayTime();
    } else if (named(command, "<btn>ok")) {
        // Toggling rows changes m_timeSelect and the label but not the request, so the mask has to
        // be taken over here before sending.
        m_request.cSearchTime = static_cast<int8_t>(selectedMask());
        // A local copy is passed, so changes the call may make to it do not reach m_request.
        stCS_FAM_SEARCH request = m_request;
        cFamilyManager::sharedClass()->sendFamilySearch(request);
        if (cFamilySearchLayer* search = getFamilySearchLayer()) {
            search->onCallbackName(std::string());
            // Makes the next opening of this popup start from the last criteria instead of the
            // defaults.
            search->setHigherSearch(true);
        }
        closePopup(nullptr);
    } else if (named(command, "<btn>close") || named(command, "<btn>no")) {
        closePopup(nullptr);
    }
}
