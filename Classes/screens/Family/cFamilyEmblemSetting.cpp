/*
 * Runs the emblem editor: a tab chooses which of the four emblem values is edited, and the list
 * offers the candidates for it. updateUi rebuilds the tab state and list, then calls updateList,
 * which marks the current value. A pick changes m_emblem, refreshes the marks and reports through
 * m_onChange. Ok and cancel report through m_onSelect with the edited or the previous emblem, and
 * closing the editor is left to the receiver.
 */
#include "cFamilyEmblemSetting.h"

#include <cstdint>
#include <cstring>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "cFamilyEmblem.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kFile = "spr/Family_main.zqspr";
// The order of both arrays must match eTab, because the tab number indexes them and also part[] of
// the emblem.
constexpr const char* kTabButtons[] = {"<btn>mark", "<btn>patten", "<btn>frame", "<btn>color"};
constexpr const char* kTabBacks[] = {"<scene>list_bg1", "<scene>list_bg2", "<scene>list_bg3", "<scene>list_bg4"};
constexpr int kPreviewTag = 1;
constexpr float kScrollSeconds = 0.075f;


// One list candidate: its id and the emblem its preview shows.
struct Candidate {
    int id;
    stEMBLEM_INFO preview;
};
}  // namespace

cFamilyEmblemSetting* cFamilyEmblemSetting::create(const stEMBLEM_INFO& emblem, const EmblemCallback& onSelect,
                                                   const EmblemCallback& onChange) {
    auto* editor = new cFamilyEmblemSetting();
    if (!editor->init() || !editor->initWithMultiSceneOfFile(kFile, "make_emblem")) {
        delete editor;
        return nullptr;
    }
    editor->autorelease();
    editor->setCommandTarget(editor, &cFamilyEmblemSetting::onCommand);
    // A disabled tab button is the selected one: it keeps its colours.
    for (const char* name : kTabButtons)
        if (CCZqMenuItemSprite* button = editor->getControlAsCCZqMenuItemSprite(name))
            button->setDisabledColor(engine::Color3B(255, 255, 255));
    editor->setCallback(onSelect, onChange);
    editor->updateEmblem(emblem, true);
    return editor;
}

void cFamilyEmblemSetting::setCallback(const EmblemCallback& onSelect, const EmblemCallback& onChange) {
    m_onSelect = onSelect;
    m_onChange = onChange;
}

// Without reset the previous emblem is kept, so cancel still returns to the state before the
// editing began.
void cFamilyEmblemSetting::updateEmblem(const stEMBLEM_INFO& emblem, bool reset) {
    m_emblem = emblem;
    if (!reset) {
        updateList();
        return;
    }
    m_prevEmblem = emblem;
    m_tab = TAB_MARK;
    updateUi();
}

void cFamilyEmblemSetting::setUIPrevEmblem() { m_onSelect(m_prevEmblem); }

void cFamilyEmblemSetting::selectTab(int tab) {
    if (tab == m_tab) return;
    m_tab = tab;
    updateUi();
}

// The value must be comparable with the item tags, which are row ids. For the colour that means
// the low byte: a part[3] of 0x0203 matches the item tagged 3.
int cFamilyEmblemSetting::tabValue() const {
    switch (m_tab) {
        case TAB_MARK:
            return m_emblem.part[0];
        case TAB_PATTERN:
            return m_emblem.part[1];
        case TAB_FRAME:
            return m_emblem.part[2];
        default:
            // The colour row of a ColorIndex is its low 8 bits, as the emblem draws it.
            return m_emblem.part[3] & 0xFF;
    }
}

void cFamilyEmblemSetting::updateUi() {
    for (int i = 0; i < 4; ++i) {
        if (CCZqSprite* back = getControlAsCCZqSprite(kTabBacks[i])) back->setVisible(i == m_tab);
        if (CCZqMenuItemSprite* button = getControlAsCCZqMenuItemSprite(kTabButtons[i])) button->setEnabled(i != m_tab);
    }
    CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>list");
    if (!list) return;
    // The items are replaced between lock and unlock. Code added in between must not return early,
    // or the list would stay locked.
    list->lockUpdateItem();
    list->removeAllItems();
    cDataFileManager* data = cDataFileManager::sharedClass();
    const int16_t colour = m_emblem.part[3];
    std::vector<Candidate> candidates;
    if (m_tab == TAB_COLOR) {
        std::vector<const stFamilyEmblemColor*> rows;
        data->getFamilyEmblemColorList(rows);
        for (const stFamilyEmblemColor* row : rows) {
            // A colour preview sets just frame and colour. With mark and background at 0 the
            // emblem draws no masked picture, so the colour is shown on the current frame alone.
            stEMBLEM_INFO e{};
            e.part[2] = m_emblem.part[2];
            e.part[3] = row->id;
            candidates.push_back({row->id, e});
        }
    } else {
        std::vector<const stFamilyEmblem*> rows;
        data->getFamilyEmblemList(m_tab + 1, rows);  // tab 0 lists marks (type 1), 1 backgrounds, 2 frames
        for (const stFamilyEmblem* row : rows) {
            stEMBLEM_INFO e{};
            // The candidate fills the one slot of its tab and borrows the current colour, so a
            // mark preview has no background and shows in the chosen tint.
            e.part[m_tab] = static_cast<int16_t>(row->id);
            e.part[3] = colour;
            candidates.push_back({row->id, e});
        }
    }
    const bool big = m_tab == TAB_MARK || m_tab == TAB_PATTERN;
    const int decorations = m_tab == TAB_MARK ? cFamilyEmblem::PART_MARK
                            : m_tab == TAB_PATTERN ? cFamilyEmblem::PART_BACKGROUND
                                                   : cFamilyEmblem::PART_FRAME;
    for (const Candidate& c : candidates) {
        CCZqUILayerEx* item = CCZqUILayerEx::simpleUI(kFile, "make_emblem_btn");
        if (!item) continue;
        item->setCommandTarget(this, &cFamilyEmblemSetting::onCommand);
        // The id is stored twice: as the item's tag, which updateList compares, and as the
        // button's user data, which onCommand reads. Row 12 thus gets tag 12 and user data 12.
        list->addItemWithTag(item, c.id);
        if (CCZqMenuItemSprite* button = item->getControlAsCCZqMenuItemSprite("<btn>emblem"))
            button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(c.id)));
        engine::Node* cell = item->getControlAsCCZqLayer(big ? "<_layer>big" : "<_layer>small");
        if (!cell) continue;
        if (cFamilyEmblem* preview = cFamilyEmblem::create(cell->getContentSize(), c.preview)) {
            preview->addUi(decorations);
            cell->addChild(preview, 0, kPreviewTag);
        }
    }
    list->unlockUpdateItem();
    updateList();
}

// Changes marks without rebuilding items, so it is cheap enough for each pick. The chosen item's
// button is disabled and its select mark shown.
void cFamilyEmblemSetting::updateList() {
    CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>list");
    if (!list) return;
    const int value = tabValue();
    int selected = -1;
    for (int i = 0; i < list->getItemCount(); ++i) {
        auto* item = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(i));
        if (!item) continue;
        const bool match = item->getTag() == value;
        if (CCZqMenuItemSprite* button = item->getControlAsCCZqMenuItemSprite("<btn>emblem")) button->setEnabled(!match);
        if (CCZqSprite* mark = item->getControlAsCCZqSprite("<scene>select")) mark->setVisible(match);
        if (match) selected = i;
    }
    // When no item has the current value, selected stays -1 and the list keeps its scroll
    // position.
    if (selected >= 0) list->ensureVisibleItemByIndex(selected, kScrollSeconds);
}

void cFamilyEmblemSetting::onCommand(engine::Node* node, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (uilayout::isCommand(command, "<btn>ok")) {
        m_onSelect(m_emblem);
        return;
    }
    if (uilayout::isCommand(command, "<btn>cancel")) {
        m_onSelect(m_prevEmblem);
        return;
    }
    for (int i = 0; i < 4; ++i)
        if (uilayout::isCommand(command, kTabButtons[i])) {
            selectTab(i);
            return;
        }
    if (!uilayout::isCommand(command, "<btn>emblem") || !node) return;
    // Reads the id back from the pointer-sized user data. The record holds 16-bit values, and ids
    // from 0 to 32767 come through unchanged.
    const int16_t value = static_cast<int16_t>(reinterpret_cast<intptr_t>(node->getUserData()) & 0xFFFF);
    m_emblem.part[m_tab] = value;  // the tabs follow the record's field order
    // updateList rather than updateUi: a rebuild would remove the item whose button is sending
    // this command. Previews in the other tabs take a new colour when their tab is next opened.
    updateList();
    m_onChange(m_emblem);
}
