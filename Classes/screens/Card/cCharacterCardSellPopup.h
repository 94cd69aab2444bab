#pragma once
// The card sale popup (instant popup 410): the player picks owned cards by hand from its card
// list or lets the automatic-selection popup pick them by class and property, sees the total
// resale value, confirms and sells them all with one request. It stays open after a sale.
#include <cstdint>
#include <map>
#include <vector>

#include "screens/Common/cResellPopupBase.h"
#include "model/Account/OwnedItems.h"

class cCharacterCardSellListLayer;
class cRondelItem;

// Answers the warning box a manual pick raises: "yes" keeps and marks the card, "no" takes it
// out of the selection.
class CharacterCardSellWarningPopupHandler : public cResellWarningHandler {
public:
    using cResellWarningHandler::cResellWarningHandler;
    void OnCommand(engine::Node* sender, void* command) override;
};

class cCharacterCardSellPopup : public cResellPopupBase {
public:
    static constexpr int kTag = 410;
    static constexpr int kSortPopupTag = 534;
    // AutoSelect's all-select type: 0 the class alone, 1 select all, 2 clear all.
    enum { AutoSelect_Type = 0, AutoSelect_All = 1, AutoSelect_None = 2 };
    // What SwapSelectItem did: refused, added, taken out.
    enum { Swap_Refused = 0, Swap_Added = 1, Swap_Removed = 2 };

    static cCharacterCardSellPopup* node();

    void Reset();
    void UpdateCardList();
    void UpdateTreasureState();
    cCharacterCardSellListLayer* getSellListLayer() const;
    bool IsSelectedCard(int64_t uid) const;
    int SwapSelectItem(int64_t uid, bool manual);
    void SellCharacterCardSelectLogic(int64_t uid, bool selected);
    void UpdateSelectedCardList();
    int64_t GetReSellingMoney() const;
    void GetSelectedItemCountPerClass(int& b, int& a, int& aPlus, int& s, int& sPlus) const;
    // The selected cards of a result type of the automatic-selection popups.
    int getSelectTypeCardCount(int type) const;
    void AutoSelect(int cardClass, int allSelectType);
    void ShowAutoSelecter();
    // Selling every ordinary card the player owns is refused.
    bool _IsCannotSellCard() const;
    void _SendPacket_CSResell();
    // The answer to a sale that this popup sent: the selection is emptied and the money shown.
    void CompleteResell(int64_t money);
    // Takes the card out of the selection and unmarks it.
    void unselect(int64_t uid);

    void OnCommand(engine::Node* node, void* data);
    void OnCommandAutoSelect(engine::Node* node, void* data);
    void OnCommandAutoSelectResult(engine::Node* node, void* data);
    void clickBackKeyCallBack();
    void onExit() override;

    const std::map<int64_t, CoverOptionMap>& getCoverMap() const { return m_covers; }

protected:
    cCharacterCardSellPopup() = default;
    bool build();
    void pick(int64_t uid);
    void markCell(int64_t uid, bool on);
    bool hasCover(int64_t uid, int order) const;

    std::map<int64_t, CoverOptionMap> m_covers;
    int64_t m_pendingUID = 0;
};
