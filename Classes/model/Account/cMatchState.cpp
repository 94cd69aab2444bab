/*
 * Keeps one unowned pointer to the running match and answers through a stateless default object
 * while it is null, so callers of get() need no null check.
 */
#include "cMatchState.h"

namespace {
class NoMatch final : public cMatchState {
public:
    bool GetIngameFlagOnOff(int) const override { return false; }
    cPlayer* GetMyPlayerInfoInGame() const override { return nullptr; }
    cPlayer* GetPlayerInfo(int) const override { return nullptr; }
    int GetMyControlPlayerServerPnumByNowTurn() const override { return -1; }
};

NoMatch g_noMatch;
cMatchState* g_matchState = nullptr;
}  // namespace

cMatchState& cMatchState::get() { return g_matchState ? *g_matchState : g_noMatch; }
void cMatchState::set(cMatchState* state) { g_matchState = state; }
