#pragma once
// The lobby's gift shop list ("gift_pop" of "spr/lobby_main.zqspr"): the shop items that can be
// given to friends in columns of two rows, item i on top of column i and item i + ceil(n / 2)
// below it; items of type 35 leave their place empty.
#include "ui/CCZqPopupEx.h"

class cFriendGiftPopUp : public CCZqPopupEx {
public:
    static cFriendGiftPopUp* node();
    bool init() override;
    // False without the inventory or the layout's "<scroll>shopslot".
    bool InitFriendGiftPopUp();
    void OnCommand(engine::Node* node, void* command);
    bool isInitialised() const { return m_initialised; }

protected:
    cFriendGiftPopUp() = default;

private:
    bool m_initialised = false;
    bool m_building = false;
};
