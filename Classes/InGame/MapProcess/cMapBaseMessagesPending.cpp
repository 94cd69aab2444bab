// Match message handlers that are routed but not yet given their behaviour: each group's
// section goes when that group is built in its own file. Until then the message is read and
// left without effect.
#include "InGame/MapProcess/cMapBase.h"

// ---- money, tax, monopoly, notice and bankruptcy messages ----

void cMapBase::RECV_SC_MUST_SELL_FOR_TOLL(const char*, int) {}
void cMapBase::RECV_SC_TAX(const char*, int) {}
void cMapBase::RECV_SC_BANKRUPTCY(const char*, int) {}
void cMapBase::RECV_SC_MONOPOLY(const char*, int) {}
void cMapBase::RECV_SC_USER_MONEY_STATE(const char*, int) {}
void cMapBase::RECV_SC_GAME_NOTIFY(const char*, int) {}
void cMapBase::RECV_SC_TOTAL_GAME_MONEY(const char*, int) {}
void cMapBase::RECV_SC_MONOPOLY_WARNING(const char*, int) {}
void cMapBase::RECV_SC_TOTAL_PLAY_MONEY(const char*, int) {}
void cMapBase::RECV_SC_ORIGINAL_TOLL(const char*, int) {}
void cMapBase::RECV_SC_CURRENCY_EVENT_MAP(const char*, int) {}
void cMapBase::RECV_SC_CURRENCY_EVENT_GET(const char*, int) {}

// ---- match start, end, synchronisation and observer messages ----

void cMapBase::RECV_SC_TUTORIAL_CLEAR(const char*, int) {}
void cMapBase::RECV_SC_RANK_DEFENCE_RESULT(const char*, int) {}
void cMapBase::RECV_SC_GAME_INFO(const char*, int) {}
void cMapBase::RECV_SC_AUTOPLAY(const char*, int) {}
void cMapBase::RECV_SC_INVISIBLE_PROCESS_END() {}
void cMapBase::RECV_SC_COMPLETE_TUTORIAL_LIST(char*, int) {}
void cMapBase::RECV_SC_LEAGUE_GAME_OVER(const char*, int) {}
void cMapBase::RECV_SC_BAD_NETWORK(const char*, int) {}
void cMapBase::RECV_SC_UPDATE_PLAYSTATE(const char*, int) {}
void cMapBase::RECV_SC_CHAMPION_RECORD(const char*, int) {}
void cMapBase::RECV_SC_RECV_CHEERUP_POINT(char*, int) {}
void cMapBase::RECV_SC_OBSERVER_ENTER(const char*, int) {}
void cMapBase::RECV_SC_OBSERVER_EXIT(const char*, int) {}
