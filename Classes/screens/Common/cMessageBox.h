#pragma once
// The one message box of the game: a resizable popup whose layout is chosen by a box type (0 to
// 25), whose title and body come from the text table and grow the frame to fit, and whose
// buttons send their command to a target of the caller's choice. The show operations differ
// only in where the box goes: the current scene at a fixed high z-order, a given parent, the
// popup manager, or nowhere (the caller adds or queues it).
//
// Layouts, buttons, the back key and the generic show operations are in cMessageBox.cpp; the
// ready-made boxes of particular screens in cMessageBoxReady.cpp.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/CCZqResizablePopupEx.h"
#include "ui/ZqString.h"
#include "model/GlobalTags.h"
#include "engine/Ref.h"

class cMessageBox;
class cFriendInfo;
class cEventInfo;
class cNewVersionMessagePopup;

// Lets a caller receive the button commands of a box in an object of its own.
class MessageBoxCallbackObject : public engine::Ref {
public:
    virtual void OnCommand(engine::Node* sender, void* command) = 0;
    // The bound box is not retained; the box unbinds itself when it goes.
    void SetMessageBox(cMessageBox* box) { m_messageBox = box; }
    // Closes the bound box with its default close action, when one is bound.
    void ClosePopup();

protected:
    cMessageBox* m_messageBox = nullptr;
};

class cMessageBox : public CCZqResizablePopupEx {
public:
    // Every box's tag; the login-disconnect and tutorial-stop boxes are retagged, which changes
    // their back key.
    static constexpr int kMessageBoxTag = kTagMessageBox;

    static cMessageBox* node();
    ~cMessageBox() override;

    void InitMessageBox(int type);
    // Button labels from text keys: yes and no for the yes-no types, ok for the ok types.
    void SetBtnText(const char* yesKey, const char* noKey);
    void setKeyBackClickedSendCommand(const char* command) { m_backKeyCommand = command ? command : ""; }
    const std::string& getKeyBackClickedSendCommand() const { return m_backKeyCommand; }
    // Releases the current object; a new one is retained, bound, and receives the commands.
    void SetCallBackObject(MessageBoxCallbackObject* object);
    // The box's own command handler: sound effect 7, then close.
    void OnCommand(engine::Node* sender, void* command);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    // Run by the popup manager when the box is destroyed.
    void setOnDestroyCallback(std::function<void(engine::Node*)> callback) { m_onDestroy = std::move(callback); }
    void runOnDestroy();

    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual const std::string& getTargetID() const { return m_targetID; }
    virtual void setTargetID(const std::string& id) { m_targetID = id; }
    virtual int getResultType() const { return m_resultType; }
    virtual void setResultType(int type) { m_resultType = type; }
    virtual int64_t getScore() const { return m_score; }
    virtual void setScore(int64_t score) { m_score = score; }
    virtual const std::string& getImagePath() const { return m_imagePath; }
    virtual void setImagePath(const std::string& path) { m_imagePath = path; }
    virtual const std::string& getGiftName() const { return m_giftName; }
    virtual void setGiftName(const std::string& name) { m_giftName = name; }
    virtual bool getisMatchsceneChange() const { return m_isMatchSceneChange; }
    virtual void setisMatchsceneChange(bool change) { m_isMatchSceneChange = change; }

    // The texts the box was given, also when its layout has no control to show them.
    const std::string& getBodyText() const { return m_bodyText; }
    const std::string& getTitleText() const { return m_titleText; }

    // ---- generic show operations; a null target keeps the box's own handler ----
    static cMessageBox* ShowMessageBox(int type, const char* bodyKey, const char* titleKey,
                                       const CommandCallback& callback = CommandCallback());
    static cMessageBox* ShowMessageBox(int type, const char* bodyKey, const char* titleKey, engine::Node* parent,
                                       const CommandCallback& callback);
    static cMessageBox* ShowMessageBoxNotAddChild(int type, const char* bodyKey, const char* titleKey,
                                                  const CommandCallback& callback = CommandCallback());
    static cMessageBox* ShowZqStringMessageBoxNotAddChild(int type, const ZqString& body, const ZqString& title,
                                                          const CommandCallback& callback = CommandCallback());
    static cMessageBox* ShowMessageBoxForPopupManager(int type, const char* bodyKey, const char* titleKey,
                                                      const CommandCallback& callback = CommandCallback());
    static cMessageBox* ShowMessageBoxForPopupManagerTag(int type, const char* bodyKey, const char* titleKey, int tag,
                                                         const CommandCallback& callback = CommandCallback());
    template <class T, class U>
    static cMessageBox* ShowMessageBox(int type, const char* bodyKey, const char* titleKey, T* target,
                                       void (U::*fn)(engine::Node*, void*)) {
        return ShowMessageBox(type, bodyKey, titleKey, target ? CommandCallback(target, fn) : CommandCallback());
    }
    template <class T, class U>
    static cMessageBox* ShowMessageBoxNotAddChild(int type, const char* bodyKey, const char* titleKey, T* target,
                                                  void (U::*fn)(engine::Node*, void*)) {
        return ShowMessageBoxNotAddChild(type, bodyKey, titleKey,
                                         target ? CommandCallback(target, fn) : CommandCallback());
    }

    // A body key naming a script file runs that script (only a bare file name of the script
    // folder) instead of showing a box, and answers null.
    static cMessageBox* ShowMessageBoxError(const char* bodyKey, const char* titleKey);
    static cMessageBox* ShowMessageBoxErrorNotAddChild(const char* bodyKey, const char* titleKey);
    // The kick box as instant popup 341; the tag, or -1 when the popup manager refuses.
    static int ShowKickMessageBox(const char* bodyKey, const char* titleKey);

    // ---- ready-made boxes (cMessageBoxReady.cpp) ----
    // The disconnect error box (type 6); its ok button returns to the intro scene.
    static cMessageBox* ShowMessageBoxErrorDisconnect(const char* key, int unused = 0);
    void OnCommandErrorDisconnect(engine::Node* sender, void* command);
    // The cube inventory is full: queued as order 3 for the scene; yes goes to the cube scene.
    static cMessageBox* ShowMoveCubeInventory(int scene);
    void OnCommandMoveCubeInventory(engine::Node* sender, void* command);
    // No room left for the lucky items of a box (type 15). Yes (disabled once the inventory has
    // its greatest size) offers the extension, no goes to the lucky-item scene.
    static constexpr int kNotEnoughSkillInventoryType = 15;
    static cMessageBox* ShowMessageBoxNotEnoughSkillInventory();
    void OnCommandNotEnoughSkillInventory(engine::Node* sender, void* command);
    // The new-version notice (type 1 compulsory, 2 optional) above the current scene, in place of
    // the one shown before.
    static cNewVersionMessagePopup* ShowMessageBoxNewVersion(int type);

    // Quit the game: once, instant popup 515 above everything; yes ends the application.
    static cMessageBox* ShowMessageBoxTerminate();
    // The patch archive or the storage failed: ok ends the application.
    static cMessageBox* ShowMessageBoxZipExtractFail();
    static cMessageBox* ShowMessageBoxStorageShortageFail();
    void OnCommandTerminate(engine::Node* sender, void* command);
    // The tutorial offer: any button starts the scripted tutorial match.
    static cMessageBox* ShowMessageBoxTutorial();
    void OnCommandTutorial(engine::Node* sender, void* command);
    // Asks whether to stop the scripted tutorial; the back key answers no.
    static cMessageBox* ShowMessageBoxTutorialStop();
    void OnCommandTutorialStop(engine::Node* sender, void* command);
    // The lucky mileage is full: instant popup 222; outside the lucky-item scene yes goes there.
    static cMessageBox* ShowMessageBoxMaxLuckyMileage();
    void OnCommandMaxLuckyMileage(engine::Node* sender, void* command);
    // Channel-connect choices of the publisher SDK (only with a current scene).
    static cMessageBox* ShowMessageBoxConnectOptionUpdateCancel();
    static cMessageBox* ShowMessageBoxConnectOptionLoadUpdate();
    static cMessageBox* ShowMessageBoxConnectOptionLogoutCancel();
    static cMessageBox* ShowMessageBoxConnectOptionCancel();
    static cMessageBox* ShowMessageBoxConnectOptionLoadCancel();
    void OnCommandConnectOptionUpdateCancel(engine::Node* sender, void* command);
    void OnCommandConnectOptionLoadUpdate(engine::Node* sender, void* command);
    void OnCommandConnectOptionLogoutCancel(engine::Node* sender, void* command);
    void OnCommandConnectOptionCancel(engine::Node* sender, void* command);
    void OnCommandConnectOptionLoadCancel(engine::Node* sender, void* command);
    // The time-line post's result, only for a pending post and never for a messenger guest.
    static cMessageBox* ShowMessageBoxTimeLineResult(bool success);
    // The VIP period reward text, queued as order 37.
    static cMessageBox* ShowMessageBoxVipPeriodItemReward(const std::string& text);
    // Double login: once (instant 342); yes asks the master server again for the game server.
    static cMessageBox* ShowMessageBoxDoubleConnection();
    void OnCommandDoubleConnection(engine::Node* sender, void* command);
    // Account withdrawal: once (instant 343); yes rolls the withdrawal back, no returns to the intro.
    static cMessageBox* ShowMessageWithDrawalRollback();
    static cMessageBox* ShowMessageWithDrawal2();
    void OnCommandWithDrawalRollback(engine::Node* sender, void* command);
    // The login was cut: any button lets the login scene continue again.
    static cMessageBox* ShowMessageBoxErrorLoginDiscon();
    void OnCommandErrorLoginDiscon(engine::Node* sender, void* command);
    // The first-tutorial offer; no goes to class selection when asked and the tutorial is not cleared.
    static cMessageBox* ShowMessageBoxTutorialPopup(bool matchSceneChange);
    void OnCommandTutorialPopup(engine::Node* sender, void* command);
    // Asks to skip the running tutorial (the guide script may name the text).
    static cMessageBox* ShowMessageBoxTutorialSkip(bool inGame);
    void OnCommandTutorialSkip(engine::Node* sender, void* command);
    void OnCommandOutTutorialSkip(engine::Node* sender, void* command);
    // ---- friend messages and clovers (cMessageBoxSocial.cpp) ----
    // Result types of the friend boxes: what "yes" sends.
    enum {
        kSocialClover = 1,
        kSocialGoldClover = 2,
        kSocialNudge = 3,
        kSocialRankBoast = 4,
        kSocialInviteReward = 5,
        kSocialRoomInvite = 6,
        kSocialBlocked = 7,
        kSocialNote = 8,
        kSocialNoteGift = 9,
        kSocialRankShield = 10,
        kSocialCloverToAll = 200,
    };
    // The box for a messenger friend or a mutual bookmark friend of the key; null without one.
    static cMessageBox* ShowTolvoSendMessageBox(int kind, const std::string& friendKey, int64_t score,
                                                const std::string& imagePath, int boxType);
    // Messenger friends only.
    static cMessageBox* ShowTolvoSendMessageBox(int kind, const std::string& friendKey, const std::string& giftName);
    static cMessageBox* ShowAutoSendClover(cFriendInfo* friendInfo);
    static cMessageBox* ShowAutoSendCloverForBonus(cFriendInfo* friendInfo, cEventInfo* eventInfo, int bonusType);
    static cMessageBox* ShowAllAutoSendClover(int count);
    // The controls of the clover layout; a missing control is skipped.
    void SetCloverSendData(bool green, bool gold, bool gameGreen, bool gameGold, const std::string& name,
                           int amount);
    void OnCommandTolvoSendMessageBox(engine::Node* sender, void* command);
    void OnCommandAutoSendClover(engine::Node* sender, void* command);

    // The album inventory box is not shown.
    static int ShowMoveInventoryAlbum() { return 0; }
    void OnCommandWithDrawal2(engine::Node* sender, void* command);

    // ---- inventory moves and handlers of other screens' boxes (cMessageBoxInventory.cpp) ----
    // The card inventory is full: go there, or keep and sell the low-grade cards instead.
    static cMessageBox* ShowMoveInventory();
    void OnCommandMoveInventory(engine::Node* sender, void* command);
    // The jewel inventory is full: yes opens the card scene's jewel state.
    static cMessageBox* ShowMoveInventoryJewel();
    void OnCommandMoveInventoryJewel(engine::Node* sender, void* command);
    void OnCommandMoveInventoryAlbum(engine::Node* sender, void* command);
    // The room's dual-deck box (tag 178): ok opens the dual main-deck selection.
    void OnCommandDualSetting(engine::Node* sender, void* command);
    // The publisher SDK's error boxes (tag 191): in the login scene ok connects again and no
    // restarts the application.
    static void onQuillstarErrorPopupCommand(engine::Node* sender, void* command);

protected:
    cMessageBox() = default;
    // Puts the texts into the layout (frame grown to fit) and installs the command target.
    void applyTexts(const std::string& body, const std::string* title, const CommandCallback& callback);
    static cMessageBox* build(int type, const std::string& body, const std::string* title,
                              const CommandCallback& callback);
    static cMessageBox* buildFromKeys(int type, const char* bodyKey, const char* titleKey,
                                      const CommandCallback& callback);
    void setLabel(const char* control, const char* key);

    int m_type = 0;
    std::string m_targetID;
    int m_resultType = 0;
    int64_t m_score = 0;
    std::string m_imagePath;
    std::string m_giftName;
    bool m_isMatchSceneChange = false;
    std::string m_backKeyCommand;
    MessageBoxCallbackObject* m_callbackObject = nullptr;  // retained
    std::function<void(engine::Node*)> m_onDestroy;
    std::string m_bodyText;
    std::string m_titleText;
};
