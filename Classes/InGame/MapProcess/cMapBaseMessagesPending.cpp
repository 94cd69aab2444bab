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

// ---- skill, lucky-item, special-move and board-event messages ----

void cMapBase::RECV_SC_USE_DICE_FUNC(const char*, int) {}
void cMapBase::RECV_SC_BETTING_MACAU(char*, int) {}
void cMapBase::RECV_SC_BETTING_MACAU_RESULT(char*, int) {}
void cMapBase::RECV_SC_BOKBULBOK_CARD_OPEN(const char*, int) {}
void cMapBase::RECV_SC_BOKBULBOK_TARGET_MAKE_START(const char*, int) {}
void cMapBase::RECV_SC_BLACKHOLE_CHOOSE(const char*, int) {}
void cMapBase::RECV_SC_BLACKHOLE_SET(const char*, int) {}
void cMapBase::RECV_SC_SKILL_ITEM_EFFECT(const char*, int) {}
void cMapBase::RECV_SC_SKILL_ACTIVE(const char*, int) {}
void cMapBase::RECV_SC_SKILL_DICE_SPEED(const char*, int) {}
void cMapBase::RECV_SC_MARIONETTE_START(const char*, int) {}
void cMapBase::RECV_SC_DONE_THROW_MARIONETTE_DICE(const char*, int) {}
void cMapBase::RECV_SC_FORCE_LANDMARK_BUILD_CHOICE(const char*, int) {}
void cMapBase::RECV_SC_JUST_ONE_THROW_DICE(const char*, int) {}
void cMapBase::RECV_SC_DONE_THROW_JUST_ONE_DICE(const char*, int) {}
void cMapBase::RECV_SC_LINE_WANT_MOVE(const char*, int) {}
void cMapBase::RECV_SC_STUN_BUBBLE_STATE(const char*, int) {}
void cMapBase::RECV_SC_GROW_LUCKY_EFFECT(const char*, int) {}
void cMapBase::RECV_SC_MOVE_SPECIAL_RGN_CHOICE(const char*, int) {}
void cMapBase::RECV_SC_SHADOW_FORCE_MOVE_CHOICE(const char*, int) {}
void cMapBase::RECV_SC_REMOTE_TAKE_OVER_CHOICE(const char*, int) {}
void cMapBase::PROCESS_SC_PROTECTION_ZERO_TURN_PLAYER_INFO(char*, int) {}
void cMapBase::PROCESS_SC_PROTECTION_ZERO_TURN_PLAYER_ACTIVE(char*, int) {}
void cMapBase::RECV_SC_TRAVEL_MYLAND_MOVE_CHOICE(const char*, int) {}
void cMapBase::RECV_SC_STUN_BUBBLE_TRAP(const char*, int) {}
void cMapBase::RECV_SC_DICE_RANGE_MOVE(const char*, int) {}
void cMapBase::RECV_SC_STRATEGIC_WITHDRAWAL(const char*, int) {}
void cMapBase::RECV_SC_DICE_DOUBLE_BUILD_TOOL(const char*, int) {}
void cMapBase::RECV_SC_INGAME_PLAYER_FLAG_ALL(char*, int) {}
void cMapBase::RECV_SC_INGAME_PLAYER_FLAG(const char*, int) {}
void cMapBase::RECV_SC_SEND_BUFF_STATE(const char*, int) {}
void cMapBase::RECV_SC_ITEM_INSTALL(const char*, int) {}
void cMapBase::RECV_SC_ITEM_DELETE(const char*, int) {}
void cMapBase::RECV_SC_SPECIAL_MOVE_BLOCK_CHOICE(const char*, int) {}
void cMapBase::RECV_SC_COST_YES_OR_NO_CHOICE(const char*, int) {}
void cMapBase::RECV_ICE_STUN_DONE_MOVE_EFFECT(char*, int) {}
void cMapBase::RECV_SC_INGAME_FLAG(const char*, int) {}
void cMapBase::RECV_SC_INGAME_FLAG_ALL(const char*, int) {}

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
