// Match message handlers that are routed but not yet given their behaviour: each group's
// section goes when that group is built in its own file. Until then the message is read and
// left without effect.
#include "InGame/MapProcess/cMapBase.h"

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
