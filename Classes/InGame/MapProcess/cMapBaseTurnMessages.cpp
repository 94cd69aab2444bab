// The turn cycle messages: turn state, play order, turn change, throw invitation, thrown dice,
// the move and the forced moves.
#include "InGame/MapProcess/cMapBase.h"

void cMapBase::RECV_SC_TURN_STATE(const char*, int) {}
void cMapBase::RECV_SC_DECISION_PLAY_TURN(const char*, int) {}
void cMapBase::RECV_SC_DECIDED_PLAY_TURN(const char*, int) {}
void cMapBase::RECV_SC_TURN_CHANGED(const char*, int) {}
void cMapBase::RECV_SC_DO_TO_THROW_DICE(const char*, int) {}
void cMapBase::RECV_SC_DONE_THROW_DICE(const char*, int) {}
void cMapBase::RECV_SC_MOVE_PLAYER(const char*, int) {}
void cMapBase::RECV_SC_FORCE_MOVE_PLAYER(const char*, int) {}
void cMapBase::RECV_SC_FORCE_MOVE_SELECT_PLAYER(const char*, int) {}
