#pragma once
// The name input of character creation, of the nickname change and of deck renames, its
// confirmation, and the popup that confirms a changed nickname.
#include <string>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqTextFieldTTF.h"

class CCZqTextFieldEx;

enum NAME_INPUT_TYPE {
    NAME_INPUT_CREATE = 0,     // a new character's nickname
    NAME_INPUT_NICKNAME = 1,   // the nickname change item 70009
    NAME_INPUT_DUAL_DECK = 2,  // dual-deck rename
    NAME_INPUT_DECK = 3,       // deck rename
};

namespace NS_LOCALIZECONST {
constexpr int cMINWORDLEN_NICKNAME = 2;
constexpr int cMAXWORDLEN_NICKNAME = 12;
constexpr int cMINWORDLEN_DECKNAME = 2;
constexpr int cMAXWORDLEN_DECKNAME = 20;
}  // namespace NS_LOCALIZECONST

class cNameInputPopup : public CCZqPopupEx, public CCZqCustomIMEDelegate {
public:
    static constexpr int kTag = 224;
    static constexpr int kConfirmTag = 225;
    static constexpr int kErrorTag = 226;
    static constexpr int kNationListTag = 1;
    static constexpr int kFlagTag = 2;

    static cNameInputPopup* node();
    bool InitNameInput(int kind, int userNum, int itemInfoUID);
    bool InitNameInputByDeck(int kind, int deckA, int deckB, int itemInfoUID);
    void setInputEnable(bool on);

    void OnCommand(engine::Node* node, void* command);
    void OnRetry(engine::Node* node, void* command);
    void OnCommandNationSelect(engine::Node* node, void* command);
    void OnCommandNationPopup(engine::Node* node, void* command);
    void NationSelectUiPopup();

    // The checks of the typed name and, when they pass, the confirmation (or the deck rename).
    void createNameInputConfirmPopup();
    // The length rule: 0 for an empty text (nothing shown), -1 when it fails (box shown), 1 passed.
    int isEnableLength(const std::string& text);
    // The bad-word check: true when the text is refused (box shown).
    bool isBadChat(const std::string& text);

    // The typed name: what the text field holds, mirrored into "<text>nick".
    const std::string& getInputText() const { return m_name; }

    int getKind() const { return m_kind; }
    int getUserNum() const { return m_userNum; }
    int getItemInfoUID() const { return m_itemInfoUID; }
    void setItemInfoUID(int v) { m_itemInfoUID = v; }
    int getNation() const { return m_nation; }
    void setNation(int v) { m_nation = v; }
    int getSelectNation() const { return m_selectNation; }

    void TextFieldAttachWithIME() override;
    void TextFieldDetachWithIME() override;

    // "%02d / %02d / %d" of today in the server's zone.
    static std::string TodayText();
    // The flag name of a nation index, or "".
    static std::string NationName(int index);
    static int NationCount();

private:
    cNameInputPopup() = default;
    void buildUI();
    void onFieldText(const std::string& text);
    CCZqTextFieldEx* field() const;
    void showError(const char* key);
    void hideKeyboard();

    int m_kind = NAME_INPUT_CREATE;
    int m_userNum = 0;
    int m_itemInfoUID = 0;
    int m_deckA = -1;
    int m_deckB = -1;
    int m_nation = 0;
    int m_selectNation = 0;
    std::string m_name;
    CCZqPopupEx* m_nationList = nullptr;
};

class cNameInputConfirmPopup : public CCZqPopupEx {
public:
    static cNameInputConfirmPopup* node();
    // Kinds 0 and 1: name, user number, item, nation; kind 2: name, decks, item.
    bool InitConfirm(int kind, const std::string& name, int userNum, int itemInfoUID, int nation);
    bool InitConfirmByDeck(const std::string& name, int deckA, int deckB, int itemInfoUID);
    void OnCommand(engine::Node* node, void* command);
    int getKind() const { return m_kind; }
    const std::string& getName() const { return m_name; }

private:
    cNameInputConfirmPopup() = default;
    bool build();
    // The coins are fewer than the item's price: the go-to-shop popup instead of a request.
    bool lacksCoins() const;

    int m_kind = NAME_INPUT_CREATE;
    std::string m_name;
    int m_userNum = 0;
    int m_itemInfoUID = 0;
    int m_deckA = -1;
    int m_deckB = -1;
    int m_nation = 0;
};

class cCharCreateSuccessPopup : public CCZqPopupEx {
public:
    static cCharCreateSuccessPopup* node();
    bool InitPopup(bool isChange, const std::string& name);
    bool getisChange() const { return m_isChange; }
    void setisChange(bool v) { m_isChange = v; }
    void OnCommand(engine::Node* node, void* command);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

private:
    cCharCreateSuccessPopup() = default;
    bool m_isChange = false;
};
