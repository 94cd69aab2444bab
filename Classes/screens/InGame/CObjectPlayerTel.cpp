// The piece's telegrams: every handler posts its own id with its arguments copied by value into
// the telegram's record when it has a delay; OnMessage reads the record back and calls the same
// handler at once (through the virtual slots, so a variant piece's override runs).
#include <cstdio>
#include <cstring>

#include "ui/CCZqSpriteACT.h"
#include "CObjectPlayer.h"
#include "ui/cImgNumber.h"
#include "engine/Log.h"

namespace {
template <class Args>
bool argsOf(const defaulTel* tel, Args* out) {
    if (tel->get(0, out)) return true;
    engine::logError("CObjectPlayer: telegram %d with %zu argument bytes, %zu expected; ignored", tel->msgId,
                     tel->argSize(), sizeof(Args));
    return false;
}

// One replay per telegram: the record read back from the telegram, then the handler at once.
using Replay = void (*)(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from);

void replay_MOVE(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from) {
    PlayerArgs_MOVE r{};
    if (argsOf(tel, &r)) player.PLAYER_MOVE(0, from, r.destination, r.moveType, r.reverse != 0, r.extra);
}
void replay_GATE_MOVE(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from) {
    PlayerArgs_GATE_MOVE r{};
    if (argsOf(tel, &r)) player.PLAYER_GATE_MOVE(0, from, r.destination, r.gate);
}
void replay_FORCEMOVE(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from) {
    PlayerArgs_FORCEMOVE r{};
    if (argsOf(tel, &r)) player.PLAYER_FORCEMOVE(0, from, r.destination, r.forceType);
}
void replay_ALARM(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from) {
    PlayerArgs_ALARM r{};
    if (argsOf(tel, &r)) player.PLAYER_ALARM(0, from, r.alarm, r.durationMs);
}
void replay_DELETE_ALARM(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from) {
    PlayerArgs_DELETE_ALARM r{};
    if (argsOf(tel, &r)) player.PLAYER_DELETE_ALARM(0, from, r.force != 0);
}
void replay_ISLAND_ALARM(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from) {
    PlayerArgs_ISLAND_ALARM r{};
    if (argsOf(tel, &r)) player.PLAYER_ISLAND_ALARM(0, from, r.turns);
}
void replay_ESCAPE_ISLAND_ALARM(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from) {
    PlayerArgs_ESCAPE_ISLAND_ALARM r{};
    if (argsOf(tel, &r)) player.PLAYER_ESCAPE_ISLAND_ALARM(0, from, r.cardBuff != 0);
}
void replay_DEACTIVE(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_DEACTIVE(0, from);
}
void replay_ACTIVE(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_ACTIVE(0, from);
}
void replay_ADD_RIPOFF_PRICE_EFFECT(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_ADD_RIPOFF_PRICE_EFFECT(0, from);
}
void replay_DEL_RIPOFF_PRICE_EFFECT(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_DEL_RIPOFF_PRICE_EFFECT(0, from);
}
void replay_START_FLAG_BUFF_EFFECT(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_START_FLAG_BUFF_EFFECT(0, from);
}
void replay_IDLE_FLAG_BUFF_EFFECT(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_IDLE_FLAG_BUFF_EFFECT(0, from);
}
void replay_END_FLAG_BUFF_EFFECT(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_END_FLAG_BUFF_EFFECT(0, from);
}
void replay_ADD_MOVE_REVERSE_EFFECT(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_ADD_MOVE_REVERSE_EFFECT(0, from);
}
void replay_DEL_MOVE_REVERSE_EFFECT(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_DEL_MOVE_REVERSE_EFFECT(0, from);
}
void replay_ADD_MOVEX2_EFFECT(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_ADD_MOVEX2_EFFECT(0, from);
}
void replay_DEL_MOVEX2_EFFECT(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_DEL_MOVEX2_EFFECT(0, from);
}
void replay_ACTIVITY_IDLE(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_ACTIVITY_IDLE(0, from);
}
void replay_ACTIVITY_SUCCESS(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_ACTIVITY_SUCCESS(0, from);
}
void replay_ACTIVITY_FAIL(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_ACTIVITY_FAIL(0, from);
}
void replay_ACTIVITY_DICE(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_ACTIVITY_DICE(0, from);
}
void replay_ACTIVITY_WIN(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_ACTIVITY_WIN(0, from);
}
void replay_ACTIVITY_LOSE(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_ACTIVITY_LOSE(0, from);
}
void replay_REFRESH(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_REFRESH(0, from);
}
void replay_EFFECT_SKILL_ITEM(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from) {
    PlayerArgs_EFFECT_SKILL_ITEM r{};
    if (argsOf(tel, &r)) player.PLAYER_EFFECT_SKILL_ITEM(0, from, r.skillType, r.value);
}
void replay_FADE_ACTION(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_FADE_ACTION(0, from);
}
void replay_ADD_STUN_BUBBLE_EFFECT(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from) {
    PlayerArgs_ADD_STUN_BUBBLE_EFFECT r{};
    if (argsOf(tel, &r)) player.PLAYER_ADD_STUN_BUBBLE_EFFECT(0, from, r.square);
}
void replay_END_STUN_BUBBLE_EFFECT(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_END_STUN_BUBBLE_EFFECT(0, from);
}
void replay_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION(CObjectPlayer& player, const defaulTel* tel,
                                                  CStateMachine* from) {
    PlayerArgs_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION r{};
    if (argsOf(tel, &r)) player.PLAYER_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION(0, from, r.square);
}
void replay_ADVENTURE_LEVELUP_ALARM(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from) {
    PlayerArgs_ADVENTURE_LEVELUP_ALARM r{};
    if (argsOf(tel, &r)) player.PLAYER_ADVENTURE_LEVELUP_ALARM(0, from, r.level, r.gain);
}
void replay_ATTACK_ALARM(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from) {
    PlayerArgs_ATTACK_ALARM r{};
    if (argsOf(tel, &r)) player.PLAYER_ATTACK_ALARM(0, from, r.oldValue, r.newValue);
}
void replay_ALARM_MOVE_SPECIALRGN_CHOICE(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_ALARM_MOVE_SPECIALRGN_CHOICE(0, from);
}
void replay_BANKRUPT(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_BANKRUPT(0, from);
}
void replay_BANKRUPT_END(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_BANKRUPT_END(0, from);
}
void replay_ADD_JACKKNIFE_EX_EX_EFFECT(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_ADD_JACKKNIFE_EX_EX_EFFECT(0, from);
}
void replay_DEL_JACKKNIFE_EX_EX_EFFECT(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_DEL_JACKKNIFE_EX_EX_EFFECT(0, from);
}
void replay_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET(CObjectPlayer& player, const defaulTel* tel,
                                                  CStateMachine* from) {
    PlayerArgs_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET r{};
    if (argsOf(tel, &r))
        player.PLAYER_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET(0, from, r.owner, r.kind, r.backward != 0);
}
void replay_EFFECT_LUCKY_ITEM_PASS_USER_PUSH(CObjectPlayer& player, const defaulTel* tel,
                                             CStateMachine* from) {
    PlayerArgs_EFFECT_LUCKY_ITEM_PASS_USER_PUSH r{};
    if (argsOf(tel, &r)) player.PLAYER_EFFECT_LUCKY_ITEM_PASS_USER_PUSH(0, from, r.destination);
}
void replay_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION(CObjectPlayer& player, const defaulTel* tel,
                                                    CStateMachine* from) {
    PlayerArgs_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION r{};
    if (argsOf(tel, &r)) player.PLAYER_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION(0, from, r.value);
}
void replay_EFFECT_USER_COLLISION(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_EFFECT_USER_COLLISION(0, from);
}
void replay_EFFECT_USER_HOLD_EFFECT_ADD(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_EFFECT_USER_HOLD_EFFECT_ADD(0, from);
}
void replay_EFFECT_USER_HOLD_EFFECT_DEL(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_EFFECT_USER_HOLD_EFFECT_DEL(0, from);
}
void replay_EFFECT_USER_HOLD_EFFECT_ACTION(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_EFFECT_USER_HOLD_EFFECT_ACTION(0, from);
}
void replay_EFFECT_MINIGAME_IN(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_EFFECT_MINIGAME_IN(0, from);
}
void replay_EFFECT_MINIGAME_OUT(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from) {
    PlayerArgs_EFFECT_MINIGAME_OUT r{};
    if (argsOf(tel, &r)) player.PLAYER_EFFECT_MINIGAME_OUT(0, from, r.kind);
}
void replay_EMOTICON_PLAY(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from) {
    PlayerArgs_EMOTICON_PLAY r{};
    if (argsOf(tel, &r)) player.PLAYER_EMOTICON_PLAY(0, from, r.skillType);
}
void replay_MAIONETTE_EFFECT_START(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_MAIONETTE_EFFECT_START(0, from);
}
void replay_MAIONETTE_EFFECT_MOVING(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_MAIONETTE_EFFECT_MOVING(0, from);
}
void replay_MAIONETTE_EFFECT_END(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_MAIONETTE_EFFECT_END(0, from);
}
void replay_EFFECT_TOLL_ADD_MULTI(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from) {
    PlayerArgs_EFFECT_TOLL_ADD_MULTI r{};
    if (argsOf(tel, &r)) player.PLAYER_EFFECT_TOLL_ADD_MULTI(0, from, r.percent);
}
void replay_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET(CObjectPlayer& player, const defaulTel* tel,
                                                     CStateMachine* from) {
    PlayerArgs_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET r{};
    if (argsOf(tel, &r)) player.PLAYER_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET(0, from, r.value, r.target);
}
void replay_MOTION_PLAY(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_MOTION_PLAY(0, from);
}
void replay_MOTION_STOP(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_MOTION_STOP(0, from);
}
void replay_NOT_BE_DRAGGED(CObjectPlayer& player, const defaulTel*, CStateMachine* from) {
    player.PLAYER_NOT_BE_DRAGGED(0, from);
}
void replay_READY_SALARY_MONEY(CObjectPlayer& player, const defaulTel* tel, CStateMachine* from) {
    PlayerArgs_READY_SALARY_MONEY r{};
    if (argsOf(tel, &r)) player.PLAYER_READY_SALARY_MONEY(from, &r.state);
}

struct TelRoute {
    int id;
    Replay replay;
};

constexpr TelRoute kRoutes[] = {
    {PLAYER_TEL_MOVE, &replay_MOVE},
    {PLAYER_TEL_GATE_MOVE, &replay_GATE_MOVE},
    {PLAYER_TEL_FORCEMOVE, &replay_FORCEMOVE},
    {PLAYER_TEL_ALARM, &replay_ALARM},
    {PLAYER_TEL_DELETE_ALARM, &replay_DELETE_ALARM},
    {PLAYER_TEL_ISLAND_ALARM, &replay_ISLAND_ALARM},
    {PLAYER_TEL_ESCAPE_ISLAND_ALARM, &replay_ESCAPE_ISLAND_ALARM},
    {PLAYER_TEL_DEACTIVE, &replay_DEACTIVE},
    {PLAYER_TEL_ACTIVE, &replay_ACTIVE},
    {PLAYER_TEL_ADD_RIPOFF_PRICE_EFFECT, &replay_ADD_RIPOFF_PRICE_EFFECT},
    {PLAYER_TEL_DEL_RIPOFF_PRICE_EFFECT, &replay_DEL_RIPOFF_PRICE_EFFECT},
    {PLAYER_TEL_START_FLAG_BUFF_EFFECT, &replay_START_FLAG_BUFF_EFFECT},
    {PLAYER_TEL_IDLE_FLAG_BUFF_EFFECT, &replay_IDLE_FLAG_BUFF_EFFECT},
    {PLAYER_TEL_END_FLAG_BUFF_EFFECT, &replay_END_FLAG_BUFF_EFFECT},
    {PLAYER_TEL_ADD_MOVE_REVERSE_EFFECT, &replay_ADD_MOVE_REVERSE_EFFECT},
    {PLAYER_TEL_DEL_MOVE_REVERSE_EFFECT, &replay_DEL_MOVE_REVERSE_EFFECT},
    {PLAYER_TEL_ADD_MOVEX2_EFFECT, &replay_ADD_MOVEX2_EFFECT},
    {PLAYER_TEL_DEL_MOVEX2_EFFECT, &replay_DEL_MOVEX2_EFFECT},
    {PLAYER_TEL_ACTIVITY_IDLE, &replay_ACTIVITY_IDLE},
    {PLAYER_TEL_ACTIVITY_SUCCESS, &replay_ACTIVITY_SUCCESS},
    {PLAYER_TEL_ACTIVITY_FAIL, &replay_ACTIVITY_FAIL},
    {PLAYER_TEL_ACTIVITY_DICE, &replay_ACTIVITY_DICE},
    {PLAYER_TEL_ACTIVITY_WIN, &replay_ACTIVITY_WIN},
    {PLAYER_TEL_ACTIVITY_LOSE, &replay_ACTIVITY_LOSE},
    {PLAYER_TEL_REFRESH, &replay_REFRESH},
    {PLAYER_TEL_EFFECT_SKILL_ITEM, &replay_EFFECT_SKILL_ITEM},
    {PLAYER_TEL_FADE_ACTION, &replay_FADE_ACTION},
    {PLAYER_TEL_ADD_STUN_BUBBLE_EFFECT, &replay_ADD_STUN_BUBBLE_EFFECT},
    {PLAYER_TEL_END_STUN_BUBBLE_EFFECT, &replay_END_STUN_BUBBLE_EFFECT},
    {PLAYER_TEL_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION, &replay_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION},
    {PLAYER_TEL_ADVENTURE_LEVELUP_ALARM, &replay_ADVENTURE_LEVELUP_ALARM},
    {PLAYER_TEL_ATTACK_ALARM, &replay_ATTACK_ALARM},
    {PLAYER_TEL_ALARM_MOVE_SPECIALRGN_CHOICE, &replay_ALARM_MOVE_SPECIALRGN_CHOICE},
    {PLAYER_TEL_BANKRUPT, &replay_BANKRUPT},
    {PLAYER_TEL_BANKRUPT_END, &replay_BANKRUPT_END},
    {PLAYER_TEL_ADD_JACKKNIFE_EX_EX_EFFECT, &replay_ADD_JACKKNIFE_EX_EX_EFFECT},
    {PLAYER_TEL_DEL_JACKKNIFE_EX_EX_EFFECT, &replay_DEL_JACKKNIFE_EX_EX_EFFECT},
    {PLAYER_TEL_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET, &replay_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET},
    {PLAYER_TEL_EFFECT_LUCKY_ITEM_PASS_USER_PUSH, &replay_EFFECT_LUCKY_ITEM_PASS_USER_PUSH},
    {PLAYER_TEL_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION, &replay_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION},
    {PLAYER_TEL_EFFECT_USER_COLLISION, &replay_EFFECT_USER_COLLISION},
    {PLAYER_TEL_EFFECT_USER_HOLD_EFFECT_ADD, &replay_EFFECT_USER_HOLD_EFFECT_ADD},
    {PLAYER_TEL_EFFECT_USER_HOLD_EFFECT_DEL, &replay_EFFECT_USER_HOLD_EFFECT_DEL},
    {PLAYER_TEL_EFFECT_USER_HOLD_EFFECT_ACTION, &replay_EFFECT_USER_HOLD_EFFECT_ACTION},
    {PLAYER_TEL_EFFECT_MINIGAME_IN, &replay_EFFECT_MINIGAME_IN},
    {PLAYER_TEL_EFFECT_MINIGAME_OUT, &replay_EFFECT_MINIGAME_OUT},
    {PLAYER_TEL_EMOTICON_PLAY, &replay_EMOTICON_PLAY},
    {PLAYER_TEL_MAIONETTE_EFFECT_START, &replay_MAIONETTE_EFFECT_START},
    {PLAYER_TEL_MAIONETTE_EFFECT_MOVING, &replay_MAIONETTE_EFFECT_MOVING},
    {PLAYER_TEL_MAIONETTE_EFFECT_END, &replay_MAIONETTE_EFFECT_END},
    {PLAYER_TEL_EFFECT_TOLL_ADD_MULTI, &replay_EFFECT_TOLL_ADD_MULTI},
    {PLAYER_TEL_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET, &replay_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET},
    {PLAYER_TEL_MOTION_PLAY, &replay_MOTION_PLAY},
    {PLAYER_TEL_MOTION_STOP, &replay_MOTION_STOP},
    {PLAYER_TEL_NOT_BE_DRAGGED, &replay_NOT_BE_DRAGGED},
    {PLAYER_TEL_READY_SALARY_MONEY, &replay_READY_SALARY_MONEY},
};
}  // namespace

void CObjectPlayer::OnMessage(defaulTel* tel) {
    if (!tel) return;
    for (const TelRoute& route : kRoutes)
        if (route.id == tel->msgId) return route.replay(*this, tel, tel->sender);
}

void CObjectPlayer::showTollBadge(int percent) {
    if (m_tollBadge) {
        m_tollBadge->removeFromParent();
        m_tollBadge = nullptr;
    }
    char text[24];
    std::snprintf(text, sizeof(text), "%d%%", percent);
    CCZqSpriteACT* badge =
        CCZqSpriteACT::spriteUILayerMultiSceneWithFile(getSprFile().c_str(), "multiple_power");
    if (!badge) return;
    const _stateSprite* point = getEffect(ZqString("Bowl1"), ZqString("effectStart"));
    badge->setPosition(point ? engine::Vec2(point->linkBound.getMidX(), point->linkBound.getMidY())
                             : engine::Vec2(0, 0));
    if (auto* number = dynamic_cast<cImgNumber*>(badge->getControl("<_imgNum>total_num")))
        number->SetText(text, false);
    addChild(badge, ZORDER_TOLL_BADGE);
    m_tollBadge = badge;
}

void CObjectPlayer::PLAYER_REFRESH(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, PLAYER_TEL_REFRESH, PlayerArgsNone{});
    }
    (void)sender;
    refresh();
}

void CObjectPlayer::PLAYER_FADE_ACTION(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        return post(delayMs, sender, PLAYER_TEL_FADE_ACTION, PlayerArgsNone{});
    }
    (void)sender;
    fadeAction(getActive());
}

void CObjectPlayer::PLAYER_EFFECT_TOLL_ADD_MULTI(int delayMs, CStateMachine* sender, int percent) {
    if (delayMs > 0) {
        PlayerArgs_EFFECT_TOLL_ADD_MULTI r{};
        r.percent = percent;
        return post(delayMs, sender, PLAYER_TEL_EFFECT_TOLL_ADD_MULTI, r);
    }
    (void)sender;
    showTollBadge(percent);
}
