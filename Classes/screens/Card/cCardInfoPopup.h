#pragma once
// The character card detail popup: a large card face with its ability gauges, special abilities,
// character skills and jewel sockets, an optional owner line, and a button that links the card
// into the family chat. Built once by one of three variants (an owned card, a player's equipped
// card record, a card of the item table) and closed by its buttons.
#include <cstdint>
#include <string>

#include "ui/CCZqPopupEx.h"
#include "model/Account/PlayerRecords.h"

class cRondelItem;
struct _ITEM_INFO;
class cCardInfoScene;

class cCardInfoPopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/pop_notice.zqspr";
    static constexpr int kCardTag = 1;

    static cCardInfoPopup* node();
    void clearData();
    // An owned card; scene "popCardinfo", or "popCardinfo_again" when again is set.
    bool InitCardInfoPopup(cRondelItem* card, bool again);
    // A player's equipped card record with its sockets (null: none).
    bool InitCardInfoPopup(const stCHARINFO* card, const stSOCKET_INFO* sockets);
    // A card from the item table at a grade.
    bool InitCardInfoPopup(const _ITEM_INFO* item, int grade, bool showMaxLevel, const stSOCKET_INFO* sockets,
                           bool fullBackground);
    // Passes the level to the card face.
    void updateLevel(int level);
    // The owner line: "<scene>link_box" shows only for a non-empty name.
    void setOwnUserName(const std::string& name);
    // "<btn>btn_chat_link" shows only for a family member while no chat window is open.
    void updateLinkButton();
    void showChatPopup();
    void OnCommand(engine::Node* node, void* name);

    cCardInfoScene* getCardFace() const;
    int32_t getItemInfoUID() const { return m_itemId; }
    int32_t getGrade() const { return m_grade; }

protected:
    cCardInfoPopup() { clearData(); }

private:
    // Steps 1 to 3 shared by the variants; false when the popup scene cannot be built.
    bool buildFrame(const char* scene, const char* const hidden[3]);
    bool addFace(cCardInfoScene* face);
    void finish(int characterType, int skillLevel, bool withSockets);

    int32_t m_itemId = 0;
    int32_t m_grade = 0;
    stSOCKET_INFO m_sockets[3]{};
    // Int32 here, as the card link's record of the chat carries the flag in one byte.
    int32_t m_owned = 0;
};
