#pragma once
// The ice-install popup: it counts down the installs left as the server's answers arrive,
// shows its stop button after the first one, and ends installing by the stop button or when
// the count reaches 0.
#include "screens/InGame/Popup/CUIPopUp.h"

class CFrozenInstallIcePopup : public CUIPopUp {
public:
    static CFrozenInstallIcePopup* node();
    ~CFrozenInstallIcePopup() override;
    bool initFrozenInstallIcePopup(int brokenFlag);
    void ChangeStopBtn(bool visible);
    void UpdateCurrentCount();
    void DecreaseInstallAvailableCount();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CFrozenInstallIcePopup() = default;

private:
    int32_t m_installsLeft = 0;
};
