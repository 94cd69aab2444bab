#pragma once
// The popup that announces buffs granted directly ("pop_event" of "spr/buff_item_UI.zqspr"): one
// slot per queued buff id, in "<layer>center" for a single buff and in "<scroll>scrollLayer" for
// several. The announced ids leave the buff manager's queue.
#include <set>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"

class cBuffDirectInfoSlot : public CCZqUILayerEx {
public:
    static cBuffDirectInfoSlot* node();
    // The buff's icon, name and term; nothing for an id without a table row.
    void setInfo(int buffId);

protected:
    cBuffDirectInfoSlot() = default;
};

class cBuffDirectInfoPopup : public CCZqPopupEx {
public:
    // Null when the layout cannot be built.
    static cBuffDirectInfoPopup* node();
    // False without the layout's list and centre, or with nothing queued.
    bool setInfo();
    void RemoveBuffDirectList();
    // Any button: the shown ids leave the queue; a reserved losing-streak match starts.
    void OnCommand(engine::Node* sender, void* command);
    // The back key acts as a button while the scene manager allows it.
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    const std::set<int>& getIds() const { return m_ids; }

protected:
    cBuffDirectInfoPopup() = default;

private:
    std::set<int> m_ids;
};
