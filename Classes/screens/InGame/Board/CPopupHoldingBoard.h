#pragma once
// A board whose decision popups wait for the serialized animations: while the messenger's
// serial queue holds a telegram, a popup that would open at once goes to the selectable list
// instead and opens when the queue drains; otherwise it opens as on the plain board.
#include "CObjectBoard.h"

class CPopupHoldingBoard : public CObjectBoard {
public:
    using CObjectBoard::BOARD_POP_STRUCT_ASK;
    // The purchase offer's three-argument form (the fourth argument 0).
    virtual void BOARD_POP_STRUCT_ASK(int delayMs, CStateMachine* sender, int a, int b, int c);
    void BOARD_POP_TAKE_OVER(int delayMs, CStateMachine* sender, long long a, long long b, long long c, int d, int e,
                             int f, long long g) override;
    void BOARD_POP_ATTACK_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c, int d) override;
    void BOARD_POP_TOLL_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c, long long d) override;
    void BOARD_POP_SELECT_FREEBUILD_NOTICE(int delayMs, CStateMachine* sender) override;
    void BOARD_POP_BANKRUPTCY(int delayMs, CStateMachine* sender, int a, long long b, int c) override;
    void BOARD_POP_BANKLOANS(int delayMs, CStateMachine* sender, int a, long long b, int c) override;
    void BOARD_POP_ISLAND_CHARGE_CHOOSE(int delayMs, CStateMachine* sender) override;
    void BOARD_POP_CHANCECARD_NOTICE(int delayMs, CStateMachine* sender, const char* key) override;
    void BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(int delayMs, CStateMachine* sender, int a, int b) override;
    void BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(int delayMs, CStateMachine* sender, int a) override;
    void BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(int delayMs, CStateMachine* sender, int a) override;
    void BOARD_POP_SELECT_OLYMPIC_NOTICE(int delayMs, CStateMachine* sender, int a) override;
    void BOARD_POP_MUST_SELL_FOR_TOLL(int delayMs, CStateMachine* sender, int a, long long b, int c) override;
    void BOARD_POP_CHANCECARD_OPEN(int delayMs, CStateMachine* sender, int a, int b, bool c) override;


protected:
    CPopupHoldingBoard() = default;
    // Queues a popup telegram of this board behind the serialized animations; false when none
    // is scheduled.
    template <class Args>
    bool holdBack(int id, CStateMachine* sender, const Args& args);
};

template <class Args>
bool CPopupHoldingBoard::holdBack(int id, CStateMachine* sender, const Args& args) {
    CMessenger* messenger = CMessenger::sharedClass();
    if (!messenger->isExistScheduledSerializable()) return false;
    defaulTel* tel = defaulTel::alloc(sizeof(Args));
    if (!tel) return false;
    tel->put(0, args);
    CMessenger::setCommTel(tel, 0, sender, this, id);
    messenger->sendSelectableMessage(tel);
    return true;
}
