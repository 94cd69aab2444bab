// The piece's telegrams: every handler posts its own id with its arguments copied by value into
// the telegram's record when it has a delay; OnMessage reads the record back and calls the same
// handler at once (through the virtual slots, so a variant piece's override runs).
#include <cstdio>
#include <cstring>

#include "ui/CCZqSpriteACT.h"
#include "CObjectPlayer.h"
#include "ui/CCZqFont.h"
#include "engine/Log.h"

namespace {
template <class Args>
bool argsOf(const defaulTel* tel, Args* out) {
    if (tel->get(0, out)) return true;
    engine::logError("CObjectPlayer: telegram %d with %zu argument bytes, %zu expected; ignored", tel->msgId,
                     tel->argSize(), sizeof(Args));
    return false;
}
}  // namespace

void CObjectPlayer::OnMessage(defaulTel* tel) {
    if (!tel) return;
    CStateMachine* from = tel->sender;
    switch (tel->msgId) {
    case PLAYER_TEL_MOVE: {
        PlayerArgs_MOVE r{};
        if (argsOf(tel, &r)) PLAYER_MOVE(0, from, r.destination, r.moveType, r.reverse != 0, r.extra);
        return;
    }
    case PLAYER_TEL_GATE_MOVE: {
        PlayerArgs_GATE_MOVE r{};
        if (argsOf(tel, &r)) PLAYER_GATE_MOVE(0, from, r.destination, r.gate);
        return;
    }
    case PLAYER_TEL_FORCEMOVE: {
        PlayerArgs_FORCEMOVE r{};
        if (argsOf(tel, &r)) PLAYER_FORCEMOVE(0, from, r.destination, r.forceType);
        return;
    }
    case PLAYER_TEL_ALARM: {
        PlayerArgs_ALARM r{};
        if (argsOf(tel, &r)) PLAYER_ALARM(0, from, r.alarm, r.durationMs);
        return;
    }
    case PLAYER_TEL_DELETE_ALARM: {
        PlayerArgs_DELETE_ALARM r{};
        if (argsOf(tel, &r)) PLAYER_DELETE_ALARM(0, from, r.force != 0);
        return;
    }
    case PLAYER_TEL_ISLAND_ALARM: {
        PlayerArgs_ISLAND_ALARM r{};
        if (argsOf(tel, &r)) PLAYER_ISLAND_ALARM(0, from, r.turns);
        return;
    }
    case PLAYER_TEL_ESCAPE_ISLAND_ALARM: {
        PlayerArgs_ESCAPE_ISLAND_ALARM r{};
        if (argsOf(tel, &r)) PLAYER_ESCAPE_ISLAND_ALARM(0, from, r.cardBuff != 0);
        return;
    }
    case PLAYER_TEL_DEACTIVE: return PLAYER_DEACTIVE(0, from);
    case PLAYER_TEL_ACTIVE: return PLAYER_ACTIVE(0, from);
    case PLAYER_TEL_ADD_RIPOFF_PRICE_EFFECT: return PLAYER_ADD_RIPOFF_PRICE_EFFECT(0, from);
    case PLAYER_TEL_DEL_RIPOFF_PRICE_EFFECT: return PLAYER_DEL_RIPOFF_PRICE_EFFECT(0, from);
    case PLAYER_TEL_START_FLAG_BUFF_EFFECT: return PLAYER_START_FLAG_BUFF_EFFECT(0, from);
    case PLAYER_TEL_IDLE_FLAG_BUFF_EFFECT: return PLAYER_IDLE_FLAG_BUFF_EFFECT(0, from);
    case PLAYER_TEL_END_FLAG_BUFF_EFFECT: return PLAYER_END_FLAG_BUFF_EFFECT(0, from);
    case PLAYER_TEL_ADD_MOVE_REVERSE_EFFECT: return PLAYER_ADD_MOVE_REVERSE_EFFECT(0, from);
    case PLAYER_TEL_DEL_MOVE_REVERSE_EFFECT: return PLAYER_DEL_MOVE_REVERSE_EFFECT(0, from);
    case PLAYER_TEL_ADD_MOVEX2_EFFECT: return PLAYER_ADD_MOVEX2_EFFECT(0, from);
    case PLAYER_TEL_DEL_MOVEX2_EFFECT: return PLAYER_DEL_MOVEX2_EFFECT(0, from);
    case PLAYER_TEL_ACTIVITY_IDLE: return PLAYER_ACTIVITY_IDLE(0, from);
    case PLAYER_TEL_ACTIVITY_SUCCESS: return PLAYER_ACTIVITY_SUCCESS(0, from);
    case PLAYER_TEL_ACTIVITY_FAIL: return PLAYER_ACTIVITY_FAIL(0, from);
    case PLAYER_TEL_ACTIVITY_DICE: return PLAYER_ACTIVITY_DICE(0, from);
    case PLAYER_TEL_ACTIVITY_WIN: return PLAYER_ACTIVITY_WIN(0, from);
    case PLAYER_TEL_ACTIVITY_LOSE: return PLAYER_ACTIVITY_LOSE(0, from);
    case PLAYER_TEL_REFRESH: return PLAYER_REFRESH(0, from);
    case PLAYER_TEL_EFFECT_SKILL_ITEM: {
        PlayerArgs_EFFECT_SKILL_ITEM r{};
        if (argsOf(tel, &r)) PLAYER_EFFECT_SKILL_ITEM(0, from, r.skillType, r.value);
        return;
    }
    case PLAYER_TEL_FADE_ACTION: return PLAYER_FADE_ACTION(0, from);
    case PLAYER_TEL_ADD_STUN_BUBBLE_EFFECT: {
        PlayerArgs_ADD_STUN_BUBBLE_EFFECT r{};
        if (argsOf(tel, &r)) PLAYER_ADD_STUN_BUBBLE_EFFECT(0, from, r.square);
        return;
    }
    case PLAYER_TEL_END_STUN_BUBBLE_EFFECT: return PLAYER_END_STUN_BUBBLE_EFFECT(0, from);
    case PLAYER_TEL_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION: {
        PlayerArgs_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION r{};
        if (argsOf(tel, &r)) PLAYER_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION(0, from, r.square);
        return;
    }
    case PLAYER_TEL_ADVENTURE_LEVELUP_ALARM: {
        PlayerArgs_ADVENTURE_LEVELUP_ALARM r{};
        if (argsOf(tel, &r)) PLAYER_ADVENTURE_LEVELUP_ALARM(0, from, r.level, r.gain);
        return;
    }
    case PLAYER_TEL_ATTACK_ALARM: {
        PlayerArgs_ATTACK_ALARM r{};
        if (argsOf(tel, &r)) PLAYER_ATTACK_ALARM(0, from, r.oldValue, r.newValue);
        return;
    }
    case PLAYER_TEL_ALARM_MOVE_SPECIALRGN_CHOICE: return PLAYER_ALARM_MOVE_SPECIALRGN_CHOICE(0, from);
    case PLAYER_TEL_BANKRUPT: return PLAYER_BANKRUPT(0, from);
    case PLAYER_TEL_BANKRUPT_END: return PLAYER_BANKRUPT_END(0, from);
    case PLAYER_TEL_ADD_JACKKNIFE_EX_EX_EFFECT: return PLAYER_ADD_JACKKNIFE_EX_EX_EFFECT(0, from);
    case PLAYER_TEL_DEL_JACKKNIFE_EX_EX_EFFECT: return PLAYER_DEL_JACKKNIFE_EX_EX_EFFECT(0, from);
    case PLAYER_TEL_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET: {
        PlayerArgs_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET r{};
        if (argsOf(tel, &r)) PLAYER_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET(0, from, r.owner, r.kind, r.backward != 0);
        return;
    }
    case PLAYER_TEL_EFFECT_LUCKY_ITEM_PASS_USER_PUSH: {
        PlayerArgs_EFFECT_LUCKY_ITEM_PASS_USER_PUSH r{};
        if (argsOf(tel, &r)) PLAYER_EFFECT_LUCKY_ITEM_PASS_USER_PUSH(0, from, r.destination);
        return;
    }
    case PLAYER_TEL_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION: {
        PlayerArgs_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION r{};
        if (argsOf(tel, &r)) PLAYER_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION(0, from, r.value);
        return;
    }
    case PLAYER_TEL_EFFECT_USER_COLLISION: return PLAYER_EFFECT_USER_COLLISION(0, from);
    case PLAYER_TEL_EFFECT_USER_HOLD_EFFECT_ADD: return PLAYER_EFFECT_USER_HOLD_EFFECT_ADD(0, from);
    case PLAYER_TEL_EFFECT_USER_HOLD_EFFECT_DEL: return PLAYER_EFFECT_USER_HOLD_EFFECT_DEL(0, from);
    case PLAYER_TEL_EFFECT_USER_HOLD_EFFECT_ACTION: return PLAYER_EFFECT_USER_HOLD_EFFECT_ACTION(0, from);
    case PLAYER_TEL_EFFECT_MINIGAME_IN: return PLAYER_EFFECT_MINIGAME_IN(0, from);
    case PLAYER_TEL_EFFECT_MINIGAME_OUT: {
        PlayerArgs_EFFECT_MINIGAME_OUT r{};
        if (argsOf(tel, &r)) PLAYER_EFFECT_MINIGAME_OUT(0, from, r.kind);
        return;
    }
    case PLAYER_TEL_EMOTICON_PLAY: {
        PlayerArgs_EMOTICON_PLAY r{};
        if (argsOf(tel, &r)) PLAYER_EMOTICON_PLAY(0, from, r.skillType);
        return;
    }
    case PLAYER_TEL_MAIONETTE_EFFECT_START: return PLAYER_MAIONETTE_EFFECT_START(0, from);
    case PLAYER_TEL_MAIONETTE_EFFECT_MOVING: return PLAYER_MAIONETTE_EFFECT_MOVING(0, from);
    case PLAYER_TEL_MAIONETTE_EFFECT_END: return PLAYER_MAIONETTE_EFFECT_END(0, from);
    case PLAYER_TEL_EFFECT_TOLL_ADD_MULTI: {
        PlayerArgs_EFFECT_TOLL_ADD_MULTI r{};
        if (argsOf(tel, &r)) PLAYER_EFFECT_TOLL_ADD_MULTI(0, from, r.percent);
        return;
    }
    case PLAYER_TEL_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET: {
        PlayerArgs_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET r{};
        if (argsOf(tel, &r)) PLAYER_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET(0, from, r.value, r.target);
        return;
    }
    case PLAYER_TEL_MOTION_PLAY: return PLAYER_MOTION_PLAY(0, from);
    case PLAYER_TEL_MOTION_STOP: return PLAYER_MOTION_STOP(0, from);
    case PLAYER_TEL_NOT_BE_DRAGGED: return PLAYER_NOT_BE_DRAGGED(0, from);
    case PLAYER_TEL_READY_SALARY_MONEY: {
        PlayerArgs_READY_SALARY_MONEY r{};
        if (argsOf(tel, &r)) PLAYER_READY_SALARY_MONEY(from, &r.state);
        return;
    }
    default: return;
    }
}

void CObjectPlayer::showTollBadge(int percent) {
    if (m_tollBadge) {
        m_tollBadge->removeFromParent();
        m_tollBadge = nullptr;
    }
    m_tollBadgePercent = percent;
    char text[24];
    std::snprintf(text, sizeof(text), "%d%%", percent);
    m_tollBadgeText = text;
    CCZqSpriteACT* badge = CCZqSpriteACT::spriteUILayerMultiSceneWithFile(getSprFile().c_str(), "multiple_power");
    if (!badge) return;
    const _stateSprite* point = getEffect(ZqString("Bowl1"), ZqString("effectStart"));
    badge->setPosition(point ? engine::Vec2(point->linkBound.getMidX(), point->linkBound.getMidY()) : engine::Vec2(0, 0));
    if (CCZqFont* number = badge->getControlAsCCZqFont("<_imgNum>total_num")) number->setText(text);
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

