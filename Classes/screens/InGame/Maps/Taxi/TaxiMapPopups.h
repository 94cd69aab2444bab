#pragma once
// The taxi map's popups: the call of the taxi (function choice), the steal-lap and go-back target
// notices and the lap warnings (one lap to go, half way). Texts formatted with a value go through
// a checked format: exactly one "%s", else the value alone shows.
#include <string>

#include "screens/InGame/Popup/CUIPopUp.h"

namespace taxipopup {
constexpr const char* kNoticeFile = "spr/pop_notice.zqspr";
// The font control's text as a format for one value, or the value alone.
void formatText(CCZqPopup* popup, const char* control, const std::string& value);
}  // namespace taxipopup

class TaxiMapFunctionChoicePopup : public CUIPopUp {
public:
    static constexpr int kTag = 73;
    static TaxiMapFunctionChoicePopup* node();
    // Fails without a taxi; the bad-call scene when the taxi carries someone.
    bool initPopup(bool unused);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);

protected:
    TaxiMapFunctionChoicePopup() = default;
};

class TaxiMapStealLapCountPopup : public CUIPopUp {
public:
    static constexpr int kTag = 78;
    static TaxiMapStealLapCountPopup* node();
    bool initPopup();

protected:
    TaxiMapStealLapCountPopup() = default;
};

class TaxiMapGoBackPopup : public CUIPopUp {
public:
    static constexpr int kTag = 77;
    static TaxiMapGoBackPopup* node();
    bool initPopup();

protected:
    TaxiMapGoBackPopup() = default;
};

class TaxiMapLapWarningPopup : public CUIPopUp {
public:
    static constexpr int kZ = 0x400000;
    static constexpr int kTagStart = 74, kTagEnd = 75;
    static TaxiMapLapWarningPopup* node();
    // The warning scene with the nickname; it closes itself after its animation. With the
    // follow-up its close opens the matching end scene, which flies to the player's HUD.
    bool initPopup(const char* nickname, const char* scene, int slot, bool followUp);
    void onClosePopup() override;
    const std::string& getSceneName() const { return m_scene; }

protected:
    TaxiMapLapWarningPopup() = default;

    std::string m_scene;
    std::string m_nickname;
    bool m_followUp = false;
    int m_slot = -1;
};
