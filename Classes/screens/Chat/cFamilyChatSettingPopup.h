#pragma once
// The family chat's show settings: players' lines, system notices and login notices, kept as
// booleans in the settings store and written only when one changed.
#include "ui/CCZqPopupEx.h"

class cFamilyChatSettingPopup : public CCZqPopupEx {
public:
    static constexpr const char* kNormalKey = "FamilyChatNormalSetting";
    static constexpr const char* kSystemKey = "FamilyChatSystemSetting";
    static constexpr const char* kConnectKey = "FamilyChatConnectSetting";

    static cFamilyChatSettingPopup* node();
    bool init() override;
    bool initPopup();
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* name);
    void onClosePopup() override;

    bool getSystemFlag() const { return m_system; }

protected:
    cFamilyChatSettingPopup() = default;

private:
    void showMarks();

    bool m_system = true;
    bool m_normal = true;
    bool m_connect = true;
    bool m_building = false;
};
