#pragma once
// The bankruptcy confirmation of a player short of a toll, with the player's total withdrawn
// money. Closing brings the sell popup back with the stored request; every command closes it.
#include "CUIPopUp.h"

class CBankruptPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 36;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";

    static CBankruptPopUp* node();
    bool initBankruptPopUp(int serverPnum, long long due, int loanCount);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

    int getServerPnum() const { return m_ServerPnum; }

protected:
    CBankruptPopUp() = default;
    int m_ServerPnum = -1;
    long long m_DueMoney = 0;
    int m_LoanCount = 0;
};
