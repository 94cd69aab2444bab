/*
 * Gives every in-game action an empty virtual body, so a map process overrides just the ones it
 * acts on and a call to the rest has no effect.
 */
#pragma once
// The in-game actions every map process answers. Each takes the delay in milliseconds and the
// sender first; all do nothing here.
#include "MapProcessRecords.h"
#include "wire/MatchRecords.h"

// Only pointers to it appear here, so the header does not need the full class.
class CStateMachine;

class cIngameBase {
public:
    cIngameBase() = default;
    // Virtual, so deleting a map process through a cIngameBase pointer runs the derived destructor
    // too.
    virtual ~cIngameBase() = default;
    cIngameBase(const cIngameBase&) = delete;
    cIngameBase& operator=(const cIngameBase&) = delete;

    // An override must repeat the parameter types exactly. A different list declares a new
    // function that hides this one, and calls through cIngameBase still reach the empty body.
    virtual void INGAME_GAMEOVER(int, CStateMachine*) {}
    virtual void INGAME_GAMEOVER_EFFECT(int, CStateMachine*) {}
    virtual void INGAME_PLAY_SOUND(int, CStateMachine*, int) {}
    virtual void NET_SELECET_CARD(int, CStateMachine*) {}
    virtual void NET_DONE_THROW(int, CStateMachine*, int, int) {}
    virtual void NET_ASK_OUTROOM(int, CStateMachine*) {}
    virtual void NET_DONE_MOVE_PLAYER(int, CStateMachine*) {}
    virtual void NET_DONE_THROW_DICE_EFFECT(int, CStateMachine*) {}
    virtual void NET_CHANGE_STRUCT(int, CStateMachine*, int, bool, stSTRUCT_CELL) {}
    virtual void NET_ISLAND_CHARGE_PAY(int, CStateMachine*, int) {}
    virtual void NET_CHANCE_CARD_CHECK(int, CStateMachine*, bool, bool) {}
    virtual void NET_CREATE_OLYMPIC(int, CStateMachine*, int, bool) {}
    virtual void NET_SPACE_TRAVEL(int, CStateMachine*, int, bool) {}
    virtual void NET_BLACKHOLE(int, CStateMachine*, int, bool) {}
    virtual void NET_CHANGE_STRUCT_SHOW(int, CStateMachine*, int, bool) {}
    virtual void NET_CS_ATTACK(int, CStateMachine*) {}
    virtual void NET_TAX_CHECK(int, CStateMachine*) {}
    virtual void NET_TAKE_OVER(int, CStateMachine*, bool) {}
    virtual void NET_ADD_LOAN(int, CStateMachine*) {}
    virtual void NET_BANKRUPTCY(int, CStateMachine*) {}
    virtual void NET_DECIDED_PLAY_TURN(int, CStateMachine*, int) {}
    virtual void NET_KEEP_CHANCE_CARD_USE(int, CStateMachine*, int, int, bool) {}
    virtual void NET_AUTOPLAY(int, CStateMachine*, int, char) {}
    virtual void NET_BOKBULBOK_CARD_OK(int, CStateMachine*) {}
    virtual void NET_BOKBULBOK_TARGET_MAKE_OK(int, CStateMachine*) {}
    virtual void NET_GAME_PLAY_REWARD(int, CStateMachine*, long long) {}
    // The view comes by value, so the receiver works on its own copy and does not depend on how
    // long the sender keeps the record.
    virtual void NET_PLAY_USER_MONEY_STATE(int, CStateMachine*, SScPlayMoneyView, int) {}
};
