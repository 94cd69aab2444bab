#pragma once
// The in-game chat window: one open at a time, reached through get() while it stands on a
// scene: the window the board and the scene manager open and tip, with its tab, the lines added
// to it and its new-message mark. It draws no log view, input field or tabs.
//
#include <cstdint>

#include "RenderBridge/CCZqPopupEx.h"

class CCZqTextFieldEx;

#pragma pack(push, 1)
// A chat link to a character card: the card's item id and grade, the three sockets of its
// jewel binding (open state and jewel id each; zero without a binding) and the owned flag.
struct stChatLinkCharacterCard {
    int32_t itemInfoUID;
    int32_t gradeType;
    int32_t sockets[3][2];
    uint8_t owned;
};
// A chat link to a lucky item.
struct stChatLinkLuckyItem {
    int32_t itemId;
    int32_t subType;
    int32_t subValue;
    uint8_t owned;
};
#pragma pack(pop)

class cChatUiPopup : public CCZqPopupEx {
public:
    // The chat's tabs.
    enum E_CHAT_TAB : int {
        E_CHAT_TAB_ROOM = 0,
        E_CHAT_TAB_FAMILY = 1,
        E_CHAT_TAB_LINK = 2,
    };
    // Tags of the two tips the board lays on the window.
    static constexpr int tagTIP_MY_TURN = 1003;
    static constexpr int tagTIP_ATTACK = 1004;

    static cChatUiPopup* node();
    // Opens the window on a tab on the running scene, or switches the open one to it; the
    // window, or null when it cannot be built or no scene runs.
    static cChatUiPopup* show(int tab);
    // Opens the window on its link tab with a link to the card (or lucky item) waiting in the
    // input; a later link replaces the one before.
    static cChatUiPopup* show(const stChatLinkCharacterCard& link);
    static cChatUiPopup* show(const stChatLinkLuckyItem& link);
    // The open window, or null.
    static cChatUiPopup* get();
    bool init() override;
    void onExit() override;

    // The window's text field, or null while it has none.
    CCZqTextFieldEx* GetTextField() const { return m_textField; }
    void addChatLog(int kind);
    void AddChat(int value);
    void updateNew();
    // The window's soft keyboard goes away (the room's game start and leaving ask for it).
    void hideKeyboard();

    int getTab() const { return m_tab; }
    void setTab(int tab) { m_tab = tab; }
    int getLogCount() const { return m_logCount; }
    int getLastLogKind() const { return m_lastLogKind; }
    int getLastChat() const { return m_lastChat; }
    bool hasNew() const { return m_new; }
    // The link waiting in the input, or null.
    const stChatLinkCharacterCard* getCardLink() const { return m_hasCardLink ? &m_cardLink : nullptr; }
    const stChatLinkLuckyItem* getLuckyItemLink() const {
        return m_hasLuckyItemLink ? &m_luckyItemLink : nullptr;
    }

protected:
    cChatUiPopup() = default;

    static cChatUiPopup* s_open;
    CCZqTextFieldEx* m_textField = nullptr;
    int m_tab = 0;
    int m_logCount = 0;
    int m_lastLogKind = -1;
    int m_lastChat = 0;
    int m_unseen = 0;
    bool m_new = false;
    stChatLinkCharacterCard m_cardLink{};
    stChatLinkLuckyItem m_luckyItemLink{};
    bool m_hasCardLink = false;
    bool m_hasLuckyItemLink = false;
};
