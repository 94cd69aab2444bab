#pragma once
// The one chat window of the client. In the room and the game it is the tabbed form (room,
// watch and family chat above a scrolling log and an input line); everywhere else the family
// form (family chat with the online list, notice bubble, settings and invitations). It stores
// no line: room and watch lines live in cGlobal, family lines in cFamilyManager; the window
// builds its rows from those stores, sends typed lines as requests and is told of arriving lines
// through AddChat.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CTextField.h"
#include "ui/ZqString.h"

class CCZqUILayer;
class CCZqMenuItemSprite;
class cChatField;
struct stFAMILY_CHAT_LIST_DATA;
struct _ChatInfo;

#pragma pack(push, 1)
// A chat link to a character card: the card's item id and grade, the three sockets of its
// jewel binding (open state and jewel id each; zero without a binding) and the owner-name flag.
struct stChatLinkCharacterCard {
    int32_t itemInfoUID;
    int32_t gradeType;
    int32_t sockets[3][2];
    uint8_t owned;
};
// A chat link to a lucky item: its skill UID, the two values the item popup takes and the
// owner-name flag.
struct stChatLinkLuckyItem {
    int32_t itemId;
    int32_t subType;
    int32_t subValue;
    uint8_t owned;
};
#pragma pack(pop)
static_assert(sizeof(stChatLinkCharacterCard) == 33, "stChatLinkCharacterCard is 33 bytes");
static_assert(sizeof(stChatLinkLuckyItem) == 13, "stChatLinkLuckyItem is 13 bytes");

// The kinds a caller announces with AddChat.
enum eCHAT_MSG_KIND {
    CHATMSG_ALL = 1,
    CHATMSG_OBSERVE = 3,
    CHATMSG_FAMILY = 4,
};

class cChatUiPopup : public CCZqPopupEx, public CustomIMEDelegate, public CCZqScrollLayerDelegate {
public:
    // The tabs (the board and the room remember the last one).
    enum E_CHAT_TAB : int {
        E_CHAT_TAB_CURRENT = -1,
        E_CHAT_TAB_ROOM = 0,
        E_CHAT_TAB_WATCH = 1,
        E_CHAT_TAB_FAMILY = 2,
    };
    // What the input holds.
    enum eInputType : int {
        INPUT_TEXT = 0,
        INPUT_CHARACTERCARD = 1,
        INPUT_LUCKYITEM = 2,
    };

    static constexpr const char* kFile = "spr/ChatUI.zqspr";
    static constexpr int kTagInstant = 772;
    static constexpr int kTagGameFrontBit = 0x2000000;
    static constexpr int kOrderFamilyHome = 65;
    static constexpr int kTagReportPopup = 1001;
    static constexpr int kTagReportConfirm = 1002;
    static constexpr int kTagTextField = 1005;
    static constexpr int kTagTextNode = 1006;
    static constexpr int kTagKeyboardLayer = 1007;
    static constexpr int kTagInputLayer = 1008;
    static constexpr int kTagListLayer = 1009;
    static constexpr int kTagTipLayer = 1010;
    static constexpr int kTagTabBase = 1011;
    static constexpr int kTagOnlineList = 753;
    static constexpr int kTagNoticeBubble = 752;
    static constexpr int kTagSettings = 776;
    static constexpr int kTagReportRefused = 227;
    static constexpr int kTagKeyboardAction = 12312;
    static constexpr int kInputLimit = 50;
    static constexpr int kLogPage = 20;
    static constexpr int kReportGapSeconds = 31;
    static constexpr size_t kLinkBytes = 40;
    // Tags of the two tips the board lays on the window.
    static constexpr int tagTIP_MY_TURN = 1003;
    static constexpr int tagTIP_ATTACK = 1004;

    // ---- opening and reaching the window ----
    static cChatUiPopup* node();
    // The new window on the tab, or null when a window is open already or the build fails.
    static cChatUiPopup* show(int tab);
    // The window on the family tab with the link in its input; null (and no link) when a
    // window is open already.
    static cChatUiPopup* show(const stChatLinkCharacterCard& link);
    static cChatUiPopup* show(const stChatLinkLuckyItem& link);
    // The open window, or null.
    static cChatUiPopup* get();
    // Stops the keyboard action and closes the soft keyboard; 0 without a window or field.
    static int hideKeyboard();
    static void showKeyboardAndEnable();
    static void showFamilyChatSettingPopup();
    static void sendFamChatGameInvite();
    static void sendFamChatGameObserve();

    // ---- accessor slots ----
    virtual int getRoomChatMode() const { return m_RoomChatMode; }
    virtual void setRoomChatMode(int mode) { m_RoomChatMode = mode; }
    virtual bool getShowChatTip() const { return m_ShowChatTip; }
    virtual void setShowChatTip(bool v) { m_ShowChatTip = v; }
    virtual bool getShowUserMacroTip() const { return m_ShowUserMacroTip; }
    virtual void setShowUserMacroTip(bool v) { m_ShowUserMacroTip = v; }
    virtual float getChatAreaPosY() const { return m_ChatAreaPosY; }
    virtual void setChatAreaPosY(float v) { m_ChatAreaPosY = v; }
    virtual float getChatAreaHeight() const { return m_ChatAreaHeight; }
    virtual void setChatAreaHeight(float v) { m_ChatAreaHeight = v; }
    virtual bool getCancelChatInput() const { return m_CancelChatInput; }
    virtual void setCancelChatInput(bool v) { m_CancelChatInput = v; }
    virtual bool getMute() const { return m_Mute; }
    virtual void setMute(bool v) { m_Mute = v; }

    // ---- building ----
    bool init() override;
    bool InitChatUiLayer(int tab);
    bool InitFamilyChatUiLayer();
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void destroyUI() override;
    engine::Action* createPopupOpenAction() override;
    void onClosePopup() override;

    // Removes parent's child of tag, kept alive to the end of the frame: the child may be the one
    // whose button press is running now.
    static void removeChildLater(engine::Node* parent, int tag);
    // Closes the popup, kept alive to the end of the frame for the same reason.
    static void closeLater(CCZqPopup* popup);

    // ---- lookups (null when missing or of another class) ----
    CTextField* GetTextField() const;
    CTextFieldTTFExt* GetTextFieldExt() const;
    CCZqUILayer* GetChatInputUI() const;
    CCZqUILayer* GetKeyBoardLayerUI() const;
    CCZqUILayer* GetChatListUI() const;
    CCZqUILayer* GetTipSwearWordUI() const;
    CCZqScrollLayer* GetChatList() const;
    CCZqUILayer* GetTabLayer(int tab) const;

    // ---- tabs and controls ----
    void UpdateTab(int tab);
    void UpdateUI(int tab);
    void UpdateFamilyUI();
    void LockTabBtn();
    void UnlockTabBtn();
    void RunShowKeyboardAction(bool unlock);
    void ClearInput();
    void UpdateButton();
    void showChatTips() { m_ShowChatTip = false; }
    void ShowChat(bool show);
    void UpdateChat();
    void resizeChatArea(void* info);
    void OnCommand(engine::Node* node, void* name);
    void OnTabCommand(engine::Node* node, void* name);
    void OnRetry(engine::Node* node, void* name);
    int getCurrentTab() const { return m_currentTab; }

    // ---- the log ----
    void makeChatLog();
    void AddChat(int kind);
    void addChatLog(int kind);
    void updateNew();
    int checkFamilyChatInsertIndex(const stFAMILY_CHAT_LIST_DATA& line) const;
    bool getIsScrollBottom() const;
    void scrollLayerScrolling(bool top, bool bottom) override;

    // ---- the input ----
    void sendChat();
    void callbackSendChat();
    std::string checkBadFilter(const std::string& text) const;
    void setInputType(int type);
    void clearLink();
    void addLinkCharacterCard(const stChatLinkCharacterCard& link);
    void addLinkLuckyItem(const stChatLinkLuckyItem& link);
    const uint8_t* getLinkRecord() const { return m_linkRecord; }
    void TextFieldAttachWithIME(engine::TextFieldTTF* field) override;
    void TextFieldDetachWithIME(engine::TextFieldTTF* field) override;

    // ---- the report (cChatReportPopup writes the choice) ----
    void callbackChatReport(engine::Node* node, void* name);
    void setReportTargetID(const std::string& id) { m_reportTargetId = id; }
    void setReportTargetName(const std::string& name) { m_reportTargetName = name; }
    const std::string& getReportTargetName() const { return m_reportTargetName; }
    void setReportKind(int kind) { m_reportKind = kind; }
    // The room log as the report sends it: "sns id:[text[:" per line, oldest first, while the
    // running length stays within the limit; ids and texts percent-encoded.
    static std::string makeReportLog(int limit);

    // ---- the family form ----
    void showFaimilyNotice(engine::Node* node);
    void showOnlineFamily();
    void UpdateOnlineFamily(bool visible);
    void ShowList(float dt);
    void RemoveFamilyOnlineUI();
    void callbackDestroyOnlineUI(engine::Node* node);
    void callbackEndOnlineUIClose(engine::Node* node);
    void addOnlineUserNmae(const std::string& name);

protected:
    cChatUiPopup() = default;

private:
    bool buildBody();
    bool buildKeyboardLayer(const char* scene, bool tabbed);
    bool buildTipLayer(bool family);
    bool tabAvailable(int tab) const;
    cChatField* makeRoomRow(const _ChatInfo& line, int tab) const;
    cChatField* makeFamilyRow(const stFAMILY_CHAT_LIST_DATA& line) const;
    void sendFamilyLine(const std::string& text);
    void sendRoomLine(const std::string& text);
    void openReport();
    engine::Node* onlineHolder() const;

    std::string m_reportTargetId;
    std::string m_reportTargetName;
    int m_reportKind = 0;
    int m_currentTab = 0;
    int m_familyRowsBeforeHistory = 0;
    int m_inputType = INPUT_TEXT;
    bool m_Mute = false;
    std::string m_linkName;
    uint8_t m_linkRecord[kLinkBytes] = {};
    bool m_ShowChatTip = true;
    bool m_ShowUserMacroTip = true;
    int m_RoomChatMode = 0;
    float m_ChatAreaPosY = 0;
    float m_ChatAreaHeight = 0;
    bool m_CancelChatInput = false;
    bool m_familyForm = false;
    engine::Rect m_listArea;
    std::vector<CCZqMenuItemSprite*> m_tabButtons;  // not owned
};
