#pragma once
// The card and lucky-item popup, as a reconnect asks of it: its card-list state (4 = a card
// illustration is open), the illustration's dictionary number, and showing a dictionary
// record's illustration again. It draws no lists.
#include <vector>

#include "Scene/Card/cDictionaryListPopup.h"
#include "Util/Data/InterfaceTableRecords.h"

class cCharacterCardLuckyItemPopup : public cDictionaryListPopup {
public:
    static constexpr int kStateIllustration = 4;
    static constexpr int kCategoryCharacterCard = 1;
    static constexpr int kCategoryLuckyItem = 2;

    static cCharacterCardLuckyItemPopup* node() {
        auto* popup = new cCharacterCardLuckyItemPopup();
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    int getCardListState() const { return m_cardListState; }
    void setCardListState(int state) { m_cardListState = state; }
    int getCardIllustNumber() const { return m_illustNumber; }
    void setCardIllustNumber(int number) { m_illustNumber = number; }
    // Shows the illustration of the record: its book key becomes the one shown.
    void ShowCharacterCardIllust(const _CardDictionary* card) {
        if (card) m_shownBookKey = card->bookKey;
    }
    int getShownIllustBookKey() const { return m_shownBookKey; }
    // The encyclopedia's category: 1 the character cards, 2 the lucky items (others ignored).
    void ChangeTab(int category) {
        if (category == kCategoryCharacterCard || category == kCategoryLuckyItem) m_category = category;
    }
    int getCategory() const { return m_category; }
    // The card list the encyclopedia shows (kind 1); other kinds give none.
    void getCardList(std::vector<const _CardDictionary*>& out, int kind) const {
        out.clear();
        if (kind == 1) out = m_cardList;
    }
    void setCardList(const std::vector<const _CardDictionary*>& list) { m_cardList = list; }

protected:
    cCharacterCardLuckyItemPopup() = default;
    int m_cardListState = 0;
    int m_illustNumber = -1;
    int m_shownBookKey = -1;
    int m_category = kCategoryCharacterCard;
    std::vector<const _CardDictionary*> m_cardList;  // records of the data-file manager
};
