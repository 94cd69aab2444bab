#pragma once
// An equipped lucky item in a smaller frame, of the player ("infoPop_1") or of a deck: its name,
// descriptions, sub ability and jewel, the link, rank and share buttons, and from here the jump
// to enchanting and unequipping (with the notice for an item exclusive to its card).
#include <cstdint>
#include <string>

#include "screens/Deck/DeckMessage.h"
#include "cLuckyItemInfoPopupBase.h"

class cSkillItem;
struct _SKILL_UID_INFO;

class cLuckyItemEuippedPopup : public cLuckyItemInfoPopupBase, public DeckMessage {
public:
    static constexpr int kPrivateNoticeTag = 469;
    static constexpr int kDeckView = 3;

    static cLuckyItemEuippedPopup* node();
    // False without the item, its row or (for a deck) the deck.
    bool initLuckyItemEquipped(int64_t ownedUID, int viewKind);
    bool initLuckyITemEquippedDeck(int64_t ownedUID, int viewKind, int deckType, int deckNum, const std::string& scene);
    void setDescript(int mode, bool showMax);
    void OnCommand(engine::Node* node, void* data);
    int getDescriptSkillUID() const { return m_descSkillUID; }

protected:
    cLuckyItemEuippedPopup() = default;
    bool build(int64_t ownedUID, const char* scene);
    void SetInfo();
    void setUtilButton();
    cSkillItem* item() const;
    const _SKILL_UID_INFO* row() const;
    bool isDeck() const { return m_viewKind == kDeckView; }

    int64_t m_ownedUID = 0;
    int m_skillUID = 0;
    int m_descSkillUID = -1;
    int m_exchangedSkillUID = -1;
    int m_privateGroupID = -1;
    int m_cardKind = -1;
    int m_cardGrade = -1;
    int m_descMode = 0;
    bool m_maxShown = false;
    bool m_equipped = false;
    bool m_privateCard = false;
    bool m_privateItem = false;
    bool m_share = false;
    int64_t m_equippedUIDs[4] = {};
    int m_deckType = -1;
    int m_deckNum = -1;
    int m_viewKind = 0;
};
