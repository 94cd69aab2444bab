#pragma once
// The offer to buy the odd-even dice item, opened when the player taps an odd or even button
// that still has to be bought. A purchase short of money keeps the offer open under the
// shortage notice; any other answer closes it.
#include "CUIPopUp.h"

class COddEvenBuyPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 48;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";
    static constexpr const char* kScene = "popBuyOddEven";
    static constexpr int kCoinCurrency = 2;
    static constexpr int kMoneyCurrency = 5;
    // The pairs of odd/even buttons: the dice's, the boss map's (kind 5), the base attack's (kind 6).
    enum { BUTTON_SET_DICE = 0, BUTTON_SET_BOSS = 1, BUTTON_SET_BASE_ATTACK = 2 };

    static COddEvenBuyPopUp* node();
    bool initOddEvenBuyPopUp(int count, int price, int currencyType, int buttonSet, int itemId);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);

    int getCurrencyType() const { return m_CurrencyType; }
    int getItemId() const { return m_ItemId; }

protected:
    COddEvenBuyPopUp() = default;
    void decline();
    void buy();

    int m_CurrencyType = -1;
    int m_ButtonSet = -1;
    int m_ItemId = -1;
};
