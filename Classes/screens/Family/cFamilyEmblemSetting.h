#pragma once
// The family emblem editor of "spr/Family_main.zqspr" ("make_emblem"): four tabs (mark,
// pattern, frame, colour), each listing every choice as a preview emblem; picking one changes
// the edited emblem, ok or cancel ends the editing with it or with the previous emblem.
#include <vector>

#include "ui/CCZqUILayerEx.h"
#include "model/Data/InterfaceTableRecords.h"
#include "engine/Callback.h"

class cFamilyEmblemSetting : public CCZqUILayerEx {
public:
    enum eTab { TAB_MARK = 0, TAB_PATTERN = 1, TAB_FRAME = 2, TAB_COLOR = 3 };
    using EmblemCallback = engine::Callback<stEMBLEM_INFO>;

    static cFamilyEmblemSetting* create(const stEMBLEM_INFO& emblem, const EmblemCallback& onSelect,
                                        const EmblemCallback& onChange);
    void setCallback(const EmblemCallback& onSelect, const EmblemCallback& onChange);
    // With reset also the previous emblem, tab 0 and a new list; without, only the list marks.
    void updateEmblem(const stEMBLEM_INFO& emblem, bool reset);
    // Ends the editing with the previous emblem (the callers' back keys).
    void setUIPrevEmblem();
    void onCommand(engine::Node* node, void* command);

    const stEMBLEM_INFO& getEditedEmblem() const { return m_emblem; }
    const stEMBLEM_INFO& getPrevEmblem() const { return m_prevEmblem; }

protected:
    cFamilyEmblemSetting() = default;

private:
    using CCZqUILayerEx::onCommand;
    void selectTab(int tab);
    void updateUi();
    void updateList();
    int tabValue() const;

    stEMBLEM_INFO m_emblem{};
    stEMBLEM_INFO m_prevEmblem{};
    int m_tab = TAB_MARK;
    EmblemCallback m_onSelect;
    EmblemCallback m_onChange;
};
