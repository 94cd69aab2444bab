#pragma once
// The small popups of the family home: a member's character info (instant popup 784), the
// master's welcome to a new home (order popup 62) and the home's UI tutorial (order popup 63),
// both shown once per cleared tutorial setting.
#include <cstdint>

#include "model/Readers/FamilyRecords.h"
#include "ui/CCZqPopupEx.h"

class cFamilyMemberInfo;

class cFamilyHomeCharacterInfoPopup : public CCZqPopupEx {
public:
    ~cFamilyHomeCharacterInfoPopup() override = default;
    static constexpr int kTag = 784;
    static constexpr int kBookmarkBoxTag = 529;

    // The popup of the user's member record at `position` (room points), as instant popup 784.
    static cFamilyHomeCharacterInfoPopup* show(long long userUID, engine::Vec2 position);
    static cFamilyHomeCharacterInfoPopup* node();
    // "_R" scenes on the left half of the window, "_L" on the right; "my" for the user's own
    // character. False when the scene or the member record is missing.
    bool initPopup(long long userUID, engine::Vec2 position);
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* command);
    // 2908 for the member, only while his DBConnectID is above 0.
    void SendFamilyPlayerInfo();
    void OnMemberAddFriend();
    void OnMemberSendClover();
    void bookMarkMsgBox(engine::Node* node, void* command);
    long long getUserUID() const { return m_userUID; }
    const char* getSceneName() const { return m_scene; }

protected:
    cFamilyHomeCharacterInfoPopup() = default;

private:
    long long m_userUID = -1;
    cFamilyMemberInfo* m_member = nullptr;  // a record of the manager's member map, not owned
    const char* m_scene = "";
};

class cMyFamilyHomeMasterWelcomePopup : public CCZqPopupEx {
public:
    ~cMyFamilyHomeMasterWelcomePopup() override = default;
    static constexpr int kOrder = 62;  // popup_order_family_home_master_welcome

    // Queues the welcome of the family for the home scene; false when it cannot be built.
    static bool show(const stFAMILY_INFO* info);
    static cMyFamilyHomeMasterWelcomePopup* node();
    bool initPop(const stFAMILY_INFO* info);
    // Closes the popup once its picture has played.
    void EndPlay(engine::Node* node = nullptr);

protected:
    cMyFamilyHomeMasterWelcomePopup() = default;
};

class cMyFamilyHomeUiTutorial : public CCZqPopupEx {
public:
    ~cMyFamilyHomeUiTutorial() override = default;
    enum eState { STATE_NONE = 0, STATE_PLAYING = 1, STATE_IDLE = 2 };
    static constexpr int kOrder = 63;  // popup_order_family_home_ui_tutorial
    static constexpr const char* kFile = "spr/Family_home.zqspr";

    static bool show();
    static cMyFamilyHomeUiTutorial* node();
    // Builds "home_eft_tutorial" without open action; false when it is missing.
    bool initTutorial();
    // Clears the saved tutorial setting and starts playing.
    void onEnter() override;
    void updateState(eState state);
    void changeIdle(engine::Node* node = nullptr);
    eState getState() const { return m_state; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // A tap while playing shows the idle picture; a tap on it closes the tutorial.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

protected:
    cMyFamilyHomeUiTutorial() = default;

private:
    eState m_state = STATE_NONE;
};
