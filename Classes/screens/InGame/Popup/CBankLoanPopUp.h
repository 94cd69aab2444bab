#pragma once
// The bank loan offer to a player short of a toll: the amount (also in millions), its gold
// price and the player's gold, with the lucky-item banner when an item applies. Closing brings
// the sell popup back with the stored request; confirming takes the loan.
#include "CUIPopUp.h"

class CBankLoanPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 37;
    static constexpr long long kMillion = 1000000;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";

    static CBankLoanPopUp* node();
    bool initBankLoanPopUp(int serverPnum, long long due, int loanCount);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

    int getServerPnum() const { return m_ServerPnum; }
    // The loan in whole millions, rounded up.
    static long long millionsOf(long long amount);

protected:
    CBankLoanPopUp() = default;
    int m_ServerPnum = -1;
    long long m_DueMoney = 0;
    int m_LoanCount = 0;
};
