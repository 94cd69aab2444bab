#pragma once
// One row of the chat log: a player's line with name, card picture and time, a system line, an
// emoticon, a link to a card or lucky item (tapped to open it), or an invitation to a room or a
// watched game. Other players' names and texts are shown as text: only the leading link tag of
// a link line is read as markup, and an invitation acts only on a record of a current family
// member whose fields are in range.
#include <cstdint>
#include <ctime>
#include <string>

#include "ui/CCZqResizablePopupEx.h"

class cChatField : public CCZqResizablePopupEx {
public:
    static constexpr const char* kLinkStartTag = "<style=v64_1186>";
    static constexpr const char* kLinkEndTag = "</style>";
    static constexpr size_t kRecordBytes = 40;
    static constexpr int kTagLinkPopup = 773;
    static constexpr int kTagObserveDownload = 143;
    static constexpr int kTagObserveEnter = 145;

    static cChatField* node();
    bool InitChatField(int type, bool ownLine, std::string name, std::string text, long long time, int cardItemId,
                       int tab, int emoticonIndex);
    // Copies 40 bytes of a family line's link or room record; null changes nothing.
    void setData(const char* record);
    // Whether the line's sender is a current member of the family (invitations act only then).
    void setSenderIsMember(bool member);

    bool initBaseUi(int type, bool ownLine, int tab);
    // The layout scene of a row, "" when the row is not built.
    static std::string layoutName(int type, bool ownLine, int tab);
    void setUserUi(bool ownLine, const std::string& name, long long time, int cardItemId);
    void setResizeChatMsg(const std::string& text);
    void setGameButtonEnable(int type, bool ownLine, long long time);
    static int getPassDDay(const tm& date);
    static int getPassDDay(const tm& date, const tm& now);
    static int getDaysInMonth(int month, int year);
    static bool isLeapYear(int year);
    // Text from outside with every style tag broken apart so that it is drawn as written.
    static std::string literalText(const std::string& text);

    void enterGameRoom();
    void enterObserveRoom();
    void showLinkCharacterCardPopup();
    void showLinkLuckyItemPopup();
    void showLinkEmptyItemPopup();
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* name);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode, engine::Event*) override {}

    int getType() const { return m_type; }
    long long getTime() const { return m_time; }
    const std::string& getName() const { return m_name; }
    const uint8_t* getRecord() const { return m_record; }
    // Whether the row's room or watch record is one an invitation may act on.
    bool isRecordUsable() const;

protected:
    cChatField() = default;

private:
    void updateGameButtons();
    bool inLink(engine::Touch* touch) const;

    engine::Rect m_linkRect;
    int m_type = 0;
    long long m_time = 0;
    std::string m_name;
    uint8_t m_record[kRecordBytes] = {};
    std::string m_linkName;
    bool m_ownLine = false;
    long long m_timeSeconds = 0;
    bool m_senderIsMember = false;
    bool m_linkTouched = false;
};
