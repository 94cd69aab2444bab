/*
 * Declares a CUIHud subclass and four popups, created through static node() factories because
 * their constructors are protected. The board hands the HUD out through createUIHud() and later
 * gets it back by casting the slot's CUIHud. It then switches the timer around the goods choice:
 * off when a round is laid out, on once the door is open on the puller's device, off again when a
 * doll is picked. Three of the popups carry distinct tags and an init method of their own.
 */
#pragma once
// The claw crane map's player HUD (disturb count, buy button, choice countdown, shakes) and its
// popups: buying disturb counts, the refusal, the event goods won and the crane-centre city
// information.
#include <string>

#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Popup/CCityInfoPopUp.h"
#include "screens/InGame/Popup/CUIPopUp.h"

// A forward declaration is enough, since this header only passes the row by pointer.
struct _EVENT_CRANE_SPACIAL_PULLOUT;

class CClawCraneMapUIHud : public CUIHud {
public:
    static constexpr const char* kBuyButton = "<_btn>crane";
    static CClawCraneMapUIHud* node();
    // Returns the base type, so the board's createUIHudByMap override can pass it straight on.
    static CUIHud* createUIHud() { return node(); }
    ~CClawCraneMapUIHud() override;

    ZqString getHudMSceneName(int position) override;
    void doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) override;
    void onCommand(engine::Node* sender, void* name) override;
    ZqString getPopularPointRecvEffect(int position) override;
    ZqString getPopularPointBubble(int position) override;

    void updateRemainBlockingCount();
    void enableBuyDisturbCountButton(bool on);
    void showTimer(bool show);
    void shakeHUD(int amplitude, int times);
    void showShakeUI(bool success);

protected:
    CClawCraneMapUIHud() = default;

private:
    void appearTimer(float dt);
};

class CClawCraneBuyDisturbCountPopup : public CUIPopUp {
public:
    static constexpr int kTag = 76;
    static CClawCraneBuyDisturbCountPopup* node();
    ~CClawCraneBuyDisturbCountPopup() override;
    bool initClawCraneBuyDisturbCountPopup();
    using CUIPopUp::onCommand;
    // Declaring this name would hide the base class's onCommand overloads; the using line above
    // keeps them callable.
    void onCommand(engine::Node* sender, void* name);

protected:
    CClawCraneBuyDisturbCountPopup() = default;
};

class CClawCraneCantBuyDisturbCountPopup : public CUIPopUp {
public:
    static constexpr int kTag = 77;
    static CClawCraneCantBuyDisturbCountPopup* node();
    ~CClawCraneCantBuyDisturbCountPopup() override;
    bool initClawCraneCantBuyDisturbCountPopup();
    using CUIPopUp::onCommand;
    void onCommand(engine::Node* sender, void* name);
    int getCode() const { return m_code; }

protected:
    CClawCraneCantBuyDisturbCountPopup() = default;

private:
    // Starts at 0 and is read through getCode(); being private, it can be changed only from inside
    // the class.
    int m_code = 0;
};

class CClawCraneMapGetEventGoodsNoticePopup : public CUIPopUp {
public:
    static constexpr int kTag = 78;
    static CClawCraneMapGetEventGoodsNoticePopup* node();
    ~CClawCraneMapGetEventGoodsNoticePopup() override;
    bool initClawCraneMapGetEventGoodsNoticePopup(const _EVENT_CRANE_SPACIAL_PULLOUT* row);
    using CUIPopUp::onCommand;
    void onCommand(engine::Node* sender, void* name);

protected:
    CClawCraneMapGetEventGoodsNoticePopup() = default;
};

class CClawCraneCityInfoPopUp : public CCityInfoPopUp {
public:
    static CClawCraneCityInfoPopUp* node();
    ~CClawCraneCityInfoPopUp() override;
    bool OnInitSpecialRegionInfo(int squareType) override;

protected:
    CClawCraneCityInfoPopUp() = default;
};
