#pragma once
// The lobby's button HUD (child 36 of the lobby): a left menu, a right menu and the management
// sub-menu that opens from the left one. Each of its 17 buttons is locked (a locked form the
// player presses once to unlock it), closed (unlocked, its service not available now) or open.
// The unlocked flags are saved per player as a JSON object in the key-value settings.
#include <cstdint>
#include <string>

#include "ui/CCZqUILayer.h"
#include "engine/Callback.h"

namespace engine {
class MenuItem;
}

enum BUTTON_LOBBY {
    BUTTON_LOBBY_FAMILY = 0,
    BUTTON_LOBBY_MANAGEMENT = 1,
    BUTTON_LOBBY_DIA_ATTENDANCE = 2,
    BUTTON_LOBBY_GAMEFRIEND = 3,
    BUTTON_LOBBY_SHOP = 4,
    BUTTON_LOBBY_HIDDENSHOP = 5,
    BUTTON_LOBBY_STARCANDY = 6,
    BUTTON_LOBBY_MAIL = 7,
    BUTTON_LOBBY_DAILYBONUS = 8,
    BUTTON_LOBBY_TRAVEL = 9,
    BUTTON_LOBBY_CUBE = 10,
    BUTTON_LOBBY_EVENT = 11,
    BUTTON_LOBBY_MISSION = 12,
    BUTTON_LOBBY_INVENTORY = 13,
    BUTTON_LOBBY_DICE = 14,
    BUTTON_LOBBY_LUCKY = 15,
    BUTTON_LOBBY_DECK = 16,
    BUTTON_LOBBY_MAX = 17,
};

enum TAG_LOBBY_MENU { TAG_LOBBY_MENU_LEFT = 0, TAG_LOBBY_MENU_RIGHT = 1, TAG_LOBBY_MENU_MANAGEMENT = 2 };

enum INIT_LOBBY_USER_TYPE {
    INIT_LOBBY_USER_NORMAL = 0,
    INIT_LOBBY_USER_GUEST = 1,
    INIT_LOBBY_USER_DELIBERATION = 2,
};

struct LOBBY_BUTTON {
    int32_t newSignGroup;  // eNewSign_Group, -1 none
    char button[32];
    char lockForm[32];
    char closeForm[32];
    char newPicture[32];
    char countText[32];
    char tutorialPoint[32];
    bool unlocked;  // the only saved field
};

// A check of a counted object's member answering whether a service is available now.
class HudServiceCheck {
public:
    using Method = bool (engine::Ref::*)();
    HudServiceCheck() = default;
    template <class T, class U>
    HudServiceCheck(T* target, bool (U::*method)())
        : m_target(static_cast<engine::Ref*>(target)), m_method(static_cast<Method>(method)) {}
    explicit operator bool() const { return m_target && m_method; }
    bool operator()() const { return *this ? (m_target->*m_method)() : true; }

private:
    engine::Ref* m_target = nullptr;
    Method m_method = nullptr;
};

// A sub-menu that runs its callback when a touch ends outside its layout.
class HudMenu : public CCZqUILayer {
public:
    static HudMenu* Create(const char* file, const char* scene);
    bool InitMenu(const char* file, const char* scene);
    void SetTouchPrority() {}
    template <class T, class U>
    void setOutsideCallback(T* target, void (U::*fn)()) {
        m_outside = engine::Callback<>(target, fn);
    }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    HudMenu() = default;

private:
    engine::Callback<> m_outside;
};

class LobbyInteractionHud : public CCZqUILayer {
public:
    static constexpr const char* kFile = "spr/lobby_main.zqspr";
    static constexpr int kMainMarkerTag = 4;

    static LobbyInteractionHud* CreateNormalUser() { return make(INIT_LOBBY_USER_NORMAL); }
    static LobbyInteractionHud* CreateGuestUser() { return make(INIT_LOBBY_USER_GUEST); }
    static LobbyInteractionHud* CreateDeliberationUser() { return make(INIT_LOBBY_USER_DELIBERATION); }
    // The buttons at construction: only "<btn>management" unlocked.
    static const LOBBY_BUTTON kInitialButtons[BUTTON_LOBBY_MAX];

    bool InitMenu(INIT_LOBBY_USER_TYPE kind);

    // ---- wiring by the lobby ----
    template <class T, class U>
    void setCommandCallback(T* target, void (U::*fn)(engine::Node*, void*)) {
        m_command = engine::Callback<engine::Node*, void*>(target, fn);
    }
    template <class T, class U>
    void setDiaAttendanceCheck(T* target, bool (U::*fn)()) {
        m_diaCheck = HudServiceCheck(target, fn);
    }
    template <class T, class U>
    void setHiddenShopCheck(T* target, bool (U::*fn)()) {
        m_hiddenShopCheck = HudServiceCheck(target, fn);
    }
    template <class T, class U>
    void setDailyBonusGameCheck(T* target, bool (U::*fn)()) {
        m_dailyCheck = HudServiceCheck(target, fn);
    }
    template <class T, class U>
    void setAfterUnlock(T* target, void (U::*fn)()) {
        m_afterUnlock = engine::Callback<>(target, fn);
    }

    CCZqUILayer* GetMenuWithTag(int tag) const;
    engine::MenuItem* GetButton(const char* name) const;
    const LOBBY_BUTTON* GetButtonInfo(int index) const;
    bool getButtonEnbale(int index) const;
    void setButtonEnbale(int index);

    void SetManagementMenuEnable(bool open);
    bool GetManagementMenuEnable() const { return m_managementOpen; }
    void OnClose() { SetManagementMenuEnable(false); }

    void Refrash();
    void SetLock(int index);
    void SetLock(const LOBBY_BUTTON& record, int index);
    void ShowAllButtons();
    void ShowBtnTutorialEffect(int index);
    void CloseBtnTutorialEffect();
    void OnEnableAll();
    void OnEnable();
    void OnCommand(engine::Node* node, void* name);

    void LoadFile();
    void SaveFile();
    std::string GetSaveFileKey() const;

protected:
    LobbyInteractionHud();

private:
    static LobbyInteractionHud* make(INIT_LOBBY_USER_TYPE kind);
    bool CreateMenuUI(INIT_LOBBY_USER_TYPE kind);
    bool isAvailable(int index) const;
    // Shows the usable or the closed form of an unlocked button, hides its locked form.
    void showUnlocked(const LOBBY_BUTTON& record, int index);
    void playPicture(engine::Node* picture);
    engine::Node* findControl(const char* name) const;

    engine::Callback<engine::Node*, void*> m_command;
    HudServiceCheck m_diaCheck, m_hiddenShopCheck, m_dailyCheck;
    engine::Callback<> m_afterUnlock;
    bool m_managementOpen = false;
    LOBBY_BUTTON m_buttons[BUTTON_LOBBY_MAX];
    engine::Node* m_pendingNode = nullptr;  // not retained; cleared when the unlock ends
    std::string m_pendingName;
};
