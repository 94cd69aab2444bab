#pragma once
// The lucky-item draw popup of the lucky-item scene (instant popup 253): a start animation, then
// the statue with three draw buttons (a normal box for gold, two premium boxes for dia), their
// prices, the event banner of kind 7 and the lucky-mileage gauge. A draw is confirmed in message
// box 271; only its "<btn>yesBtn" sends request 2818. The buttons stay disabled from the confirm
// until the result popup, the sender's refusal or the server's buy-skill error enables them.
#include "ui/CCZqPopupEx.h"

class CCZqSprite;

class cGotchaPopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_luckyitem.zqspr";
    static constexpr const char* kMileageFile = "spr/lobby_Luckyitem_UI.zqspr";
    static constexpr int kTag = 253;
    static constexpr int kConfirmTag = 271;
    static constexpr int kMileageTag = 2;
    // The store rows of the three draw buttons.
    static constexpr int kNormalBox = 1;
    static constexpr int kPremiumBox = 2;
    static constexpr int kPremiumBox2 = 158;

    // Autoreleased with its start animation running; null when the layout cannot be built.
    static cGotchaPopup* node();

    // The start animation's end: the buttons and the looping statue show.
    void endStartAni(engine::Node* node);
    void showButtons(bool show);
    void setBuyPriceButton();
    void ShowTimeOutBox();
    // Enables or disables the three draw buttons.
    void setGotchaButtonState(bool enabled);
    void AddLuckyMileageGauge();
    // The gauge follows the mileage now held; with play the change is played.
    void UpdateLuckyMileageGauge(bool play);
    // The bonus mark of a lucky-item box draw.
    void CheckLuckyMileageBonus();
    // After a reconnect: banner, prices, buttons and gauge again.
    void OnReconnectAfterProcess();

    void OnCommand(engine::Node* node, void* name);
    void buyMessageBox(engine::Node* node, void* name);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    int getItemtype() const { return m_itemType; }
    void setItemtype(int type) { m_itemType = type; }
    CCZqSprite* getSprStatueSpr() const { return m_statue; }
    void setSprStatueSpr(CCZqSprite* statue) { m_statue = statue; }

protected:
    cGotchaPopup() = default;

private:
    bool build();
    // A draw button: the currency check, then the confirmation box.
    void askDraw(int storeId);

    int m_itemType = -1;
    CCZqSprite* m_statue = nullptr;  // a child of "<layer>bgAni"
};
