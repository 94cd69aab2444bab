#pragma once
// The cheer-up an observer sends to a player of the watched match, free or for diamonds; the
// server's answer grows the observer's social-experience gauge, and the popup closes 1 s after.
#include <cstdint>

#include "CUIPopUp.h"

class CSendCheerUpPointInGamePopup : public CUIPopUp {
public:
    static constexpr int kKind = 60;
    static constexpr int kLayer = INGAME_POPUP_LAYER_HUD;
    static constexpr int kGaugeTag = 0;
    static constexpr int kSocialPointEntry = 15;
    static constexpr float kFillTime = 0.5f;
    static constexpr float kPlayTime = 1.0f;
    static constexpr float kCloseDelay = 1.0f;
    static constexpr float kTextBoxDelay = 0.3f;
    static constexpr const char* kFile = "spr/watch_result_ui.zqspr";

    static CSendCheerUpPointInGamePopup* node();
    bool initSendCheerUpPointInGamePopup(int clientSlot);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);
    void UpdateGauge(int points);
    void addTextBox(int points);
    void playPlus1Eff();
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    int getClientPNum() const { return m_ClientPNum; }
    // The price of a paid cheer-up: option group value (2, 5).
    static int64_t price();
    // Social experience over option (0, 49): 0 when that option is below 1.
    static float experienceRatio(int64_t experience);

protected:
    CSendCheerUpPointInGamePopup() = default;
    void onGaugeEnd(engine::Node* sender);

    int32_t m_ClientPNum = -1;
    uint8_t m_BackKeyEnabled = 1;
    uint8_t m_GaugePlaying = 0;
    bool m_Free = false;
};
