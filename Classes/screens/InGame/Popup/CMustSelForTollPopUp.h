#pragma once
// The sell popup of a toll the player cannot pay in cash: the player marks own squares on the
// board (state 19) until their sale value covers the debt, asks for a recommendation, or turns
// to the bank loan or bankruptcy popups, which replace this one and bring it back on close.
// The board reports each new marked total through setSaleCost.
#include <cstdint>
#include <vector>

#include "CUIPopUp.h"

// A candidate of the recommendation: a square and its sale price.
struct SELL_BLOCK_TYP {
    int32_t square;
    int64_t price;
};
// True when a's sale price is below b's.
bool compare_SellBlock(SELL_BLOCK_TYP a, SELL_BLOCK_TYP b);

class CMustSelForTollPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 35;
    // The board hangs it under this tag (shared with the bankruptcy popup).
    static constexpr int kTag = 36;
    static constexpr int kSquares = 40;
    static constexpr int kTagRecommend = 300;
    static constexpr int kTagRecommendOk = 301;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";

    enum RECOMMEND_BTN_TYPE { RECOMMEND_TAX2 = 0, RECOMMEND_TAX3 = 1, RECOMMEND_TAX1 = 2 };

    static CMustSelForTollPopUp* node();
    bool initMustSelForTollPopUp(int serverPnum, long long due, int loanCount);
    void setSaleCost(long long saleCost);
    void clearRecommendEffect();
    void recommendButton(RECOMMEND_BTN_TYPE type);
    bool checkRecommendSellState();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

    int getServerPnum() const { return m_ServerPnum; }

    // The recommended sale of candidates for a debt: the cheapest prefix that covers it, less
    // the cheapest squares that are not needed; empty when all of them fall short.
    static std::vector<SELL_BLOCK_TYP> recommend(std::vector<SELL_BLOCK_TYP> candidates, long long due);

protected:
    CMustSelForTollPopUp() = default;
    void recommendSale();
    void confirmSale();

    int m_ServerPnum = -1;
    long long m_DueMoney = 0;
    int m_LoanCount = 0;
    uint8_t m_SellFlags[kSquares] = {};
};
