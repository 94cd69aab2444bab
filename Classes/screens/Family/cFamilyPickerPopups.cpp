/*
 * Holds two pickers, one for play times and one for the play region, which return their choice
 * through a callback. Each show() builds the popup from the starting value, stores the callback
 * and adds the popup as an instant popup. Presses change only the popup's own mask or region and
 * redraw it; ok answers with that value, while the cancelling buttons answer -1. Callers must
 * therefore treat -1 as no choice made. Button and mark names are made from the names in the data
 * tables, so table and scene have to agree.
 */
#include "cFamilyPickerPopups.h"

#include <string>

#include "ui/CCZqUILayerEx.h"
#include "FamilyEnterUi.h"
#include "FamilyUi.h"
#include "cFamilyMessageBox.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {
using familyui::field;
using familyui::named;
using familyenter::kClick;

// A null command becomes an empty string, which matches no button name.
std::string command(void* data) { return data ? static_cast<const char*>(data) : ""; }
}  // namespace

// ---- play times ----

cFamilyPlayTimePopup* cFamilyPlayTimePopup::node() { return familyui::finish(new cFamilyPlayTimePopup()); }

cFamilyPlayTimePopup* cFamilyPlayTimePopup::show(int mask, const ChoiceCallback& callback) {
    cFamilyPlayTimePopup* popup = node();
    if (!popup || !popup->initFamilyPlayTimePopup(mask)) return nullptr;
    popup->m_callback = callback;
    return familyenter::addInstant(popup, kTag);
}

bool cFamilyPlayTimePopup::initFamilyPlayTimePopup(int mask) {
    if (!familyenter::buildPopup(this, "pop_playtime", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cFamilyPlayTimePopup::onCommand);
    // Here -1 stands for no earlier choice and starts with all play times selected.
    m_mask = mask == -1 ? cDataFileManager::sharedClass()->getFamilyAllPlayTime() : mask;
    updateUi();
    return true;
}

void cFamilyPlayTimePopup::updateUi() {
    for (const stFamilyPlayTime& row : cDataFileManager::sharedClass()->getFamilyPlayTimeList()) {
        const std::string name = field(row.name, sizeof row.name);
        if (name.empty()) continue;
        const int id = row.value;
        // A row is marked only when all of its bits are in the mask: a mask of 3 marks rows with
        // value 1, 2 or 3, but not one with value 4 or 7.
        familyui::show(this, ("<scene>" + name).c_str(), (m_mask & id) == id);
    }
}

// The callback runs while the popup is still open, and the popup closes afterwards whatever the
// callback did.
void cFamilyPlayTimePopup::answer(int choice) {
    retain();  // the callback may open or close popups
    if (m_callback) m_callback(choice);
    closePopup(nullptr);
    release();
}

void cFamilyPlayTimePopup::onCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClick), false);
    if (named(data, "<btn>ok")) {
        // An empty choice is refused and the popup stays open. A mask of -1 is refused too, since
        // the caller would take it for a cancel.
        if (m_mask == 0 || m_mask == -1) {
            cFamilyMessageBox::showNotice("v64_1395");
            return;
        }
        answer(m_mask);
        return;
    }
    if (named(data, "<btn>cancel") || named(data, "<btn>close")) {
        answer(-1);
        return;
    }
    const std::string pressed = command(data);
    const int all = cDataFileManager::sharedClass()->getFamilyAllPlayTime();
    for (const stFamilyPlayTime& row : cDataFileManager::sharedClass()->getFamilyPlayTimeList()) {
        const std::string name = field(row.name, sizeof row.name);
        if (name.empty() || pressed != "<btn>" + name) continue;
        const int id = row.value;
        // The row that equals the full mask switches between everything and nothing. Other rows
        // flip their own bits: with mask 5, pressing row 1 leaves 4, and pressing it again gives
        // 5.
        if (id == all) m_mask = m_mask == all ? 0 : all;
        else m_mask ^= id;
        updateUi();
        return;
    }
}

// ---- play region ----

cFamilyPlayRegionPopup* cFamilyPlayRegionPopup::node() { return familyui::finish(new cFamilyPlayRegionPopup()); }

cFamilyPlayRegionPopup* cFamilyPlayRegionPopup::show(int region, const ChoiceCallback& callback) {
    cFamilyPlayRegionPopup* popup = node();
    if (!popup || !popup->initFamilyPlayRegionPopup(region)) return nullptr;
    popup->m_callback = callback;
    return familyenter::addInstant(popup, kTag);
}

bool cFamilyPlayRegionPopup::initFamilyPlayRegionPopup(int region) {
    if (!familyenter::buildPopup(this, "pop_playarea", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cFamilyPlayRegionPopup::onCommand);
    // Region 0 means that nothing is selected, so -1 from the caller is turned into 0 before the
    // type lookup.
    m_region = region == -1 ? 0 : region;
    const int type = cDataFileManager::sharedClass()->getFamilyPlayRegionType(m_region);
    // Apart from 0, which opens the city tab, the region's type is used directly as the tab
    // number, so the table's types and the TAB values must stay equal.
    m_tab = type == 0 ? TAB_CITY : type;
    createUi();
    updateUi();
    return true;
}

// Adds the two maps as children tagged with their tab number, which is how getCityUi and
// getProvinceUi find them. A map already present is skipped, and the buttons of both maps report
// to this popup's onCommand.
void cFamilyPlayRegionPopup::createUi() {
    engine::Node* holder = getLayer();
    if (!holder) return;
    const struct {
        const char* scene;
        int tag;
    } maps[] = {{"map_area_1", TAB_CITY}, {"map_area_2", TAB_PROVINCE}};
    for (const auto& m : maps) {
        if (holder->getChildByTag(m.tag)) continue;
        if (CCZqUILayerEx* map = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, m.scene)) {
            map->setCommandTarget(this, &cFamilyPlayRegionPopup::onCommand);
            holder->addChild(map, 0, m.tag);
        }
    }
}

CCZqUILayer* cFamilyPlayRegionPopup::getCityUi() const {
    engine::Node* holder = getLayer();
    return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(TAB_CITY)) : nullptr;
}

CCZqUILayer* cFamilyPlayRegionPopup::getProvinceUi() const {
    engine::Node* holder = getLayer();
    return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(TAB_PROVINCE)) : nullptr;
}

// Redraws the whole popup from m_tab and m_region. The button of the open tab is disabled, so it
// can't be pressed again.
void cFamilyPlayRegionPopup::updateUi() {
    familyui::show(this, "<scene>bg1", m_tab == TAB_CITY);
    familyui::show(this, "<scene>city", m_tab == TAB_CITY);
    familyui::show(this, "<scene>area", m_tab == TAB_PROVINCE);
    familyui::enable(this, "<btn>city", m_tab != TAB_CITY);
    familyui::enable(this, "<btn>area", m_tab != TAB_PROVINCE);
    updateCityUi();
    updateProvinceUi();
}

void cFamilyPlayRegionPopup::updateCityUi() {
    CCZqUILayer* map = getCityUi();
    if (!map) return;
    map->setVisible(m_tab != TAB_PROVINCE);
    // A hidden map is not refreshed; it catches up when its tab opens, because updateTab calls
    // updateUi.
    if (map->isVisible()) updateMap(map, TAB_PROVINCE);
}

void cFamilyPlayRegionPopup::updateProvinceUi() {
    CCZqUILayer* map = getProvinceUi();
    if (!map) return;
    map->setVisible(m_tab != TAB_CITY);
    if (map->isVisible()) updateMap(map, TAB_CITY);
}

// The regions of the map's kind: the selected one shows its mark instead of its button; with
// nothing selected every mark shows.
void cFamilyPlayRegionPopup::updateMap(CCZqUILayer* map, int skippedType) {
    for (const stFamilyPlayRegion& row : cDataFileManager::sharedClass()->getFamilyPlayRegionList()) {
        // Only the other map's type is left out, so a row whose type is neither city nor province
        // is handled on both maps.
        if (row.type == skippedType) continue;
        const std::string name = field(row.name, sizeof row.name);
        if (name.empty()) continue;
        // With region 4 selected, row 4 hides its button and shows its mark, while row 5 does the
        // reverse. With region 0, row 5 shows both.
        const bool selected = row.id == m_region;
        familyui::show(map, ("<btn>" + name).c_str(), !selected);
        familyui::show(map, ("<scene>" + name).c_str(), selected || m_region == 0);
    }
}

// Changes only the tab; the selected region is kept even when it lies on the other map.
void cFamilyPlayRegionPopup::updateTab(int tab) {
    if (tab == m_tab) return;
    m_tab = tab;
    updateUi();
}

void cFamilyPlayRegionPopup::answer(int choice) {
    // Keeps the popup alive through the callback, which may remove it, until closePopup has run.
    retain();
    if (m_callback) m_callback(choice);
    closePopup(nullptr);
    release();
}

void cFamilyPlayRegionPopup::onCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClick), false);
    if (named(data, "<btn>city")) {
        updateTab(TAB_CITY);
    } else if (named(data, "<btn>area")) {
        updateTab(TAB_PROVINCE);
    } else if (named(data, "<btn>ok")) {
        // Unlike the play times, ok is accepted with nothing selected and then answers 0.
        answer(m_region);
    } else if (named(data, "<btn>no") || named(data, "<btn>close")) {
        answer(-1);
    } else if (familyui::startsWith(data, "<btn>")) {
        // Reached only after the fixed buttons above, which start with "<btn>" as well. Cutting
        // off these 5 characters leaves the region name for the lookup, and a name that is not
        // found leaves the selection as it was.
        const int id = cDataFileManager::sharedClass()->getFamilyPlayRegionIndex(command(data).substr(5));
        if (id == -1) return;
        m_region = id;
        updateUi();
    }
}
