#pragma once
// The remote-build popup: it asks the player to tap a highlighted square; its cancel button
// gives the choice up.
#include "screens/InGame/Popup/CUIPopUp.h"

class CFrozenRemoteBuildPopup : public CUIPopUp {
public:
    static CFrozenRemoteBuildPopup* node();
    ~CFrozenRemoteBuildPopup() override;
    bool initFrozenRemoteBuildPopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CFrozenRemoteBuildPopup() = default;
};
