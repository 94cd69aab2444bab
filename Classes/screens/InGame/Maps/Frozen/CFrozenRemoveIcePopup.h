#pragma once
// The ice-breaking popup: it asks the player to tap a frozen square; its cancel button gives
// the card up.
#include "screens/InGame/Popup/CUIPopUp.h"

class CFrozenRemoveIcePopup : public CUIPopUp {
public:
    static CFrozenRemoveIcePopup* node();
    ~CFrozenRemoveIcePopup() override;
    bool initFrozenRemoveIcePopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CFrozenRemoveIcePopup() = default;
};
