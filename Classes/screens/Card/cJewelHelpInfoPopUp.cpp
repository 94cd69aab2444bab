/*
 * Shows the jewel help popup with two panels, one a fixed layout of jewel icons and the other a
 * list that can be filtered and sorted. Both are filled from the jewel map held by the inventory's
 * item manager. The first panel is filled once while the popup is built; the second is refilled by
 * updateJewelList, which reads m_showType and m_sortType. OnCommand changes those two values and
 * then calls updateJewelList, so the state has to be set before the refresh. changeTab only
 * switches visibility and buttons, so filter and order survive a change of tab.
 */
#include "cJewelHelpInfoPopUp.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kNormalTag = 0;
constexpr int kUniqueTag = 1;
constexpr int kUniqueGrade = 3;
constexpr int kTetragonGroup = 2;
constexpr int kPentagonGroup = 3;

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

using uitext::text;

using uilayout::setLabel;

// The record fields are fixed-size arrays that may be filled to the last byte without a
// terminator, so the length is capped: a 4-byte field holding "abcd" gives exactly those four
// characters.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Returns a pointer into the manager's own map, not a copy, and null while there is no inventory
// or item manager. Callers use it at once and do not keep it.
const std::map<int, JEWEL_INFO>* jewelTable() {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inv ? inv->getRondelItemManager() : nullptr;
    return items ? &items->GetJewelInfoMap() : nullptr;
}

CCZqScrollLayerEx* scrollOf(CCZqUILayerEx* panel) {
    return panel ? dynamic_cast<CCZqScrollLayerEx*>(panel->getControl("<scroll>item")) : nullptr;
}

}  // namespace

cJewelHelpInfoPopUp* cJewelHelpInfoPopUp::node() {
    auto* popup = new cJewelHelpInfoPopUp();
    if (!popup->init() || !popup->build()) {
        // The popup has not been handed to autorelease yet, so it is deleted directly on failure.
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cJewelHelpInfoPopUp::build() {
    // Only a failure of this main layout makes the build fail. Either panel may be missing, which
    // is why m_normal and m_unique are tested for null in the other methods.
    if (!initWithMultiSceneOfFile(kFile, "Jewel_toggle", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cJewelHelpInfoPopUp::OnCommand);
    engine::Node* root = getUINode() ? getUINode() : this;
    if ((m_normal = CCZqUILayerEx::simpleUI(kFile, "Jewel_n_info"))) {
        root->addChild(m_normal, 0, kNormalTag);
        InitNormalJewelHelpList();
    }
    if ((m_unique = CCZqUILayerEx::simpleUI(kFile, "Jewel_s_info"))) {
        // The panel is a layout of its own with its own buttons, so it needs the same handler set
        // separately from the popup's.
        m_unique->setCommandTarget(this, &cJewelHelpInfoPopUp::OnCommand);
        m_unique->setVisible(false);
        // The filter menu starts closed with its animation stopped; OnCommand plays it when the
        // menu is opened.
        if (auto* menu = dynamic_cast<CCZqSprite*>(m_unique->getControl("<scene>tap_bg"))) {
            menu->setVisible(false);
            menu->stopAnimation();
        }
        setLabel(m_unique, "<_text>tetragon", text("s11665"));
        setLabel(m_unique, "<_text>all", text("s11664"));
        setLabel(m_unique, "<_text>pentagon", text("s11666"));
        setLabel(m_unique, "<_text>subtitle", text("s11668"));
        const char* entries[3] = {"<btn>class", "<_btn>tetragon", "<_btn>pentagon"};
        // The tags follow the order of the array, but OnCommand tells the entries apart by name.
        for (int i = 0; i < 3; ++i)
            if (engine::Node* entry = m_unique->getControl(entries[i])) entry->setTag(i);
        root->addChild(m_unique, 0, kUniqueTag);
    }
    // Filter and order are set first because updateJewelList reads both.
    m_sortType = kSortDescending;
    m_showType = kShowAll;
    updateJewelList();
    changeTab(E_JEWEL_HELP_NORMAL);
    return true;
}

// Fills one prepared layout and adds it as a single scroll item, instead of adding an item per
// jewel. Grade plays no part: a jewel gets an icon if it has an item record and the layout has a
// holder named after it.
void cJewelHelpInfoPopUp::InitNormalJewelHelpList() {
    CCZqScrollLayerEx* scroll = scrollOf(m_normal);
    const std::map<int, JEWEL_INFO>* table = jewelTable();
    if (!scroll || !table) return;
    scroll->removeAllItems();
    CCZqUILayer* icons = CCZqUILayer::simpleUI(kFile, "jewel_info");
    if (!icons) return;
    for (const auto& entry : *table) {
        const _ITEM_INFO* item = cGlobal::sharedClass()->getItemInfo(entry.second.JewelID);
        if (!item) continue;
        // The holder's name is built from the item record, so a sprite name "abc" looks for
        // "<_layer>abc". The layout and the item data have to agree on it; a jewel without a match
        // is skipped.
        const std::string name = "<_layer>" + field(item->lobbySprMName, sizeof(item->lobbySprMName));
        if (engine::Node* layer = icons->getControl(name.c_str())) cJewelManager::AddJewelIcon(layer, &entry.second, 255);
    }
    scroll->addItem(icons);
}

// Rebuilds m_list as copies of the matching rows, then brings labels, sort button and scroll list
// into line with it. Without a jewel table the list ends up empty.
void cJewelHelpInfoPopUp::updateJewelList() {
    m_list.clear();
    if (const std::map<int, JEWEL_INFO>* table = jewelTable())
        for (const auto& entry : *table) {
            const JEWEL_INFO& row = entry.second;
            if (row.grade < kUniqueGrade) continue;
            // Each filter lets one group through: with kShowTetragon a row of group 2 and grade 3
            // stays, while one of group 3 is dropped. kShowAll skips both tests.
            if (m_showType == kShowTetragon && row.GroupID != kTetragonGroup) continue;
            if (m_showType == kShowPentagon && row.GroupID != kPentagonGroup) continue;
            m_list.push_back(row);
        }
    // One row per show type: the first label names the current filter and the other two name what
    // the menu entries switch to. Row 1 shows "s11665" as current and offers "s11664" and
    // "s11666". The toggles in OnCommand have to match this table.
    static const char* const kLabels[3][3] = {
        {"s11664", "s11665", "s11666"}, {"s11665", "s11664", "s11666"}, {"s11666", "s11664", "s11665"}};
    // Keeps the index within the three rows whatever value m_showType holds.
    const int show = std::clamp(m_showType, 0, 2);
    setLabel(m_unique, "<_text>all", text(kLabels[show][0]));
    setLabel(m_unique, "<_text>tetragon", text(kLabels[show][1]));
    setLabel(m_unique, "<_text>pentagon", text(kLabels[show][2]));
    // std::sort needs comparators that return false for equal rows, and it does not keep the order
    // of rows that tie.
    std::sort(m_list.begin(), m_list.end(), m_sortType == kSortAscending ? CompareASC : CompareDESC);
    // The button's picture reflects the order now in use. If the sprite cannot be made, the
    // previous picture stays.
    if (CCZqMenuItemSprite* latest = m_unique ? m_unique->getControlAsCCZqMenuItemSprite("<btn>Latest") : nullptr)
        if (CCZqSprite* look =
                CCZqSprite::spriteMultiSceneWithFile(kFile, m_sortType == kSortAscending ? "dg_btn_02" : "dg_btn_01"))
            latest->setNormalSprite(look);
    InitUniqueJewelHelpList();
}

void cJewelHelpInfoPopUp::InitUniqueJewelHelpList() {
    CCZqScrollLayerEx* scroll = scrollOf(m_unique);
    if (!scroll) return;
    // Lock and unlock have to stay paired. The early return comes before the lock and the loop
    // only uses continue; a return added in between would leave the list locked.
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    for (const JEWEL_INFO& row : m_list) {
        // A second grade test on top of the one in updateJewelList, so a row has to pass both to
        // be shown.
        if (row.grade <= JEWEL_HIGH) continue;
        CCZqUILayer* line = CCZqUILayer::simpleUI(kFile, "Jewel_Unique_info");
        if (!line) continue;
        // A jewel without an item record still gets its line, with the name label left as the
        // layout has it.
        if (const _ITEM_INFO* item = cGlobal::sharedClass()->getItemInfo(row.JewelID))
            setLabel(line, "<text>jewelname", text(field(item->itemNameIndex, sizeof(item->itemNameIndex)).c_str()));
        setLabel(line, "<text>jewelinfo", cJewelManager::sharedClass()->GetJewelAbilityInfoByText(row.JewelID));
        if (engine::Node* layer = line->getControl("<layer>jewel")) cJewelManager::AddJewelIcon(layer, &row, 255);
        line->setUserValue(row.JewelID);
        scroll->addItem(line);
    }
    scroll->unlockUpdateItem();
}

// Hides both panels before showing one, so two are never visible together. Any value other than
// E_JEWEL_HELP_UNIQUE shows the normal panel.
void cJewelHelpInfoPopUp::changeTab(E_JEWEL_HELP_TYPE tab) {
    if (m_normal) m_normal->setVisible(false);
    if (m_unique) m_unique->setVisible(false);
    const char* buttons[2] = {"<btn>normal_Jewel", "<btn>unique_Jewel"};
    for (int i = 0; i < 2; ++i) {
        CCZqMenuItemSprite* button = getControlAsCCZqMenuItemSprite(buttons[i]);
        if (!button) continue;
        // The order of the button names has to match the values of E_JEWEL_HELP_TYPE, since the
        // index is compared with the tab. The chosen button is disabled and so cannot be pressed
        // again.
        const bool chosen = i == static_cast<int>(tab);
        button->setEnabled(!chosen);
        // Raises the button by one from its current order at each choice. If both start at 0,
        // choosing normal, unique and normal again gives 1, 1 and 2.
        if (chosen && button->getParent()) button->getParent()->reorderChild(button, button->getLocalZOrder() + 1);
    }
    CCZqUILayerEx* shown = tab == E_JEWEL_HELP_UNIQUE ? m_unique : m_normal;
    if (shown) shown->setVisible(true);
}

// Handles the buttons of both the popup and the unique panel, matched by control name. The click
// sound comes before the null test, so it plays for unknown or missing names too.
void cJewelHelpInfoPopUp::OnCommand(engine::Node* node, void* data) {
    (void)node;
    const char* name = static_cast<const char*>(data);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (!name) return;
    auto* menu = m_unique ? dynamic_cast<CCZqSprite*>(m_unique->getControl("<scene>tap_bg")) : nullptr;
    auto hideMenu = [menu] {
        if (menu) menu->setVisible(false);
    };
    if (is(name, "<btn>close")) {
        closePopup(nullptr);
    } else if (is(name, "<btn>normal_Jewel")) {
        changeTab(E_JEWEL_HELP_NORMAL);
    } else if (is(name, "<btn>unique_Jewel")) {
        changeTab(E_JEWEL_HELP_UNIQUE);
    } else if (is(name, "<btn>class")) {
        if (menu) {
            menu->setVisible(!menu->isVisible());
            if (menu->isVisible()) menu->playAnimation();
        }
        updateJewelList();
    } else if (is(name, "<_btn>tetragon")) {
        hideMenu();
        // This entry's label reads "s11665" only while everything is shown, and "s11664" under
        // either filter, so pressing it under a filter goes back to all.
        m_showType = m_showType == kShowAll ? kShowTetragon : kShowAll;
        updateJewelList();
    } else if (is(name, "<_btn>pentagon")) {
        hideMenu();
        // While the pentagon filter is on, this entry is labelled "s11665", so it switches to
        // tetragon and not to all. From the other two states it selects pentagon.
        m_showType = m_showType == kShowPentagon ? kShowTetragon : kShowPentagon;
        updateJewelList();
    } else if (is(name, "<btn>Latest")) {
        m_sortType = m_sortType == kSortAscending ? kSortDescending : kSortAscending;
        updateJewelList();
        changeTab(E_JEWEL_HELP_UNIQUE);
    }
}
