// The piece's telegrams: every handler posts its own id with its arguments copied by value into
// the telegram's record when it has a delay; OnMessage reads the record back and calls the same
// handler at once (through the virtual slots, so a variant piece's override runs).
#include <cstdio>
#include <cstring>

#include "ui/CCZqSpriteACT.h"
#include "CObjectPlayer.h"
#include "ui/cImgNumber.h"
#include "screens/InGame/Framework/TelegramRoutes.h"

namespace {
using Routes = TelegramRoutes<CObjectPlayer>;

// PLAYER_ROUTE(NAME, the handler's arguments read from the record r of type PlayerArgs_NAME).
#define PLAYER_ROUTE(NAME, ...) \
    TELEGRAM_ROUTE(CObjectPlayer, PlayerArgs_##NAME, PLAYER_TEL_##NAME, PLAYER_##NAME, __VA_ARGS__)
// For handlers that take just a delay and a sender; they post PlayerArgsNone, so there is no
// record to read back.
#define PLAYER_ROUTE_NO_ARGS(NAME) TELEGRAM_ROUTE_NO_ARGS(CObjectPlayer, PLAYER_TEL_##NAME, PLAYER_##NAME)

// Each row ties a telegram id to a record type and a handler. The type must be the one the handler
// posts under that id, and the fields must stand in the order of the handler's parameters:
// PLAYER_EFFECT_TOLL_ADD_MULTI posts PlayerArgs_EFFECT_TOLL_ADD_MULTI, and its row reads
// r.percent. A handler that posts a new id needs a row here as well.
const Routes::Route kRoutes[] = {
    PLAYER_ROUTE(MOVE, r.destination, r.moveType, r.reverse != 0, r.extra),
    PLAYER_ROUTE(GATE_MOVE, r.destination, r.gate),
    PLAYER_ROUTE(FORCEMOVE, r.destination, r.forceType),
    PLAYER_ROUTE(ALARM, r.alarm, r.durationMs),
    PLAYER_ROUTE(DELETE_ALARM, r.force != 0),
    PLAYER_ROUTE(ISLAND_ALARM, r.turns),
    PLAYER_ROUTE(ESCAPE_ISLAND_ALARM, r.cardBuff != 0),
    PLAYER_ROUTE_NO_ARGS(DEACTIVE),
    PLAYER_ROUTE_NO_ARGS(ACTIVE),
    PLAYER_ROUTE_NO_ARGS(ADD_RIPOFF_PRICE_EFFECT),
    PLAYER_ROUTE_NO_ARGS(DEL_RIPOFF_PRICE_EFFECT),
    PLAYER_ROUTE_NO_ARGS(START_FLAG_BUFF_EFFECT),
    PLAYER_ROUTE_NO_ARGS(IDLE_FLAG_BUFF_EFFECT),
    PLAYER_ROUTE_NO_ARGS(END_FLAG_BUFF_EFFECT),
    PLAYER_ROUTE_NO_ARGS(ADD_MOVE_REVERSE_EFFECT),
    PLAYER_ROUTE_NO_ARGS(DEL_MOVE_REVERSE_EFFECT),
    PLAYER_ROUTE_NO_ARGS(ADD_MOVEX2_EFFECT),
    PLAYER_ROUTE_NO_ARGS(DEL_MOVEX2_EFFECT),
    PLAYER_ROUTE_NO_ARGS(ACTIVITY_IDLE),
    PLAYER_ROUTE_NO_ARGS(ACTIVITY_SUCCESS),
    PLAYER_ROUTE_NO_ARGS(ACTIVITY_FAIL),
    PLAYER_ROUTE_NO_ARGS(ACTIVITY_DICE),
    PLAYER_ROUTE_NO_ARGS(ACTIVITY_WIN),
    PLAYER_ROUTE_NO_ARGS(ACTIVITY_LOSE),
    PLAYER_ROUTE_NO_ARGS(REFRESH),
    PLAYER_ROUTE(EFFECT_SKILL_ITEM, r.skillType, r.value),
    PLAYER_ROUTE_NO_ARGS(FADE_ACTION),
    PLAYER_ROUTE(ADD_STUN_BUBBLE_EFFECT, r.square),
    PLAYER_ROUTE_NO_ARGS(END_STUN_BUBBLE_EFFECT),
    PLAYER_ROUTE(LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION, r.square),
    PLAYER_ROUTE(ADVENTURE_LEVELUP_ALARM, r.level, r.gain),
    PLAYER_ROUTE(ATTACK_ALARM, r.oldValue, r.newValue),
    PLAYER_ROUTE_NO_ARGS(ALARM_MOVE_SPECIALRGN_CHOICE),
    PLAYER_ROUTE_NO_ARGS(BANKRUPT),
    PLAYER_ROUTE_NO_ARGS(BANKRUPT_END),
    PLAYER_ROUTE_NO_ARGS(ADD_JACKKNIFE_EX_EX_EFFECT),
    PLAYER_ROUTE_NO_ARGS(DEL_JACKKNIFE_EX_EX_EFFECT),
    PLAYER_ROUTE(EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET, r.owner, r.kind, r.backward != 0),
    PLAYER_ROUTE(EFFECT_LUCKY_ITEM_PASS_USER_PUSH, r.destination),
    PLAYER_ROUTE(EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION, r.value),
    PLAYER_ROUTE_NO_ARGS(EFFECT_USER_COLLISION),
    PLAYER_ROUTE_NO_ARGS(EFFECT_USER_HOLD_EFFECT_ADD),
    PLAYER_ROUTE_NO_ARGS(EFFECT_USER_HOLD_EFFECT_DEL),
    PLAYER_ROUTE_NO_ARGS(EFFECT_USER_HOLD_EFFECT_ACTION),
    PLAYER_ROUTE_NO_ARGS(EFFECT_MINIGAME_IN),
    PLAYER_ROUTE(EFFECT_MINIGAME_OUT, r.kind),
    PLAYER_ROUTE(EMOTICON_PLAY, r.skillType),
    PLAYER_ROUTE_NO_ARGS(MAIONETTE_EFFECT_START),
    PLAYER_ROUTE_NO_ARGS(MAIONETTE_EFFECT_MOVING),
    PLAYER_ROUTE_NO_ARGS(MAIONETTE_EFFECT_END),
    PLAYER_ROUTE(EFFECT_TOLL_ADD_MULTI, r.percent),
    PLAYER_ROUTE(EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET, r.value, r.target),
    PLAYER_ROUTE_NO_ARGS(MOTION_PLAY),
    PLAYER_ROUTE_NO_ARGS(MOTION_STOP),
    PLAYER_ROUTE_NO_ARGS(NOT_BE_DRAGGED),
    Routes::route<PlayerArgs_READY_SALARY_MONEY>(
        PLAYER_TEL_READY_SALARY_MONEY,
        [](CObjectPlayer& player, CStateMachine* from, PlayerArgs_READY_SALARY_MONEY& r) {
            // Written out by hand because this handler takes no delay and wants a pointer. The
            // pointer leads into the record r itself, so it must not be kept longer than the
            // record lives.
            player.PLAYER_READY_SALARY_MONEY(from, &r.state);
        }),
};
#undef PLAYER_ROUTE
#undef PLAYER_ROUTE_NO_ARGS
}  // namespace

// Second half of a delayed call: PLAYER_REFRESH(500, s) only posts, and when the telegram arrives
// its route calls the handler again without a delay, which takes it past the post and on to
// refresh(). A route that passed a positive delay would post again instead of acting.
void CObjectPlayer::OnMessage(defaulTel* tel) {
    Routes::dispatch(kRoutes, *this, tel, "CObjectPlayer");
}

// Shows one badge at a time: the previous one is taken down before the new one is made, even if
// the percentage is the same.
void CObjectPlayer::showTollBadge(int percent) {
    if (m_tollBadge) {
        m_tollBadge->removeFromParent();
        // Cleared at once, because the creation below can fail and return early; the member would
        // otherwise keep pointing at a removed node.
        m_tollBadge = nullptr;
    }
    char text[24];
    // 150 becomes "150%". The longest int has 11 characters, so with the sign and the terminator
    // 24 bytes are ample.
    std::snprintf(text, sizeof(text), "%d%%", percent);
    CCZqSpriteACT* badge =
        CCZqSpriteACT::spriteUILayerMultiSceneWithFile(getSprFile().c_str(), "multiple_power");
    if (!badge) return;
    // The badge sits at the centre of this link's bounds, in the piece's own coordinates since it
    // is added as its child; without the link it goes to the piece's origin.
    const _stateSprite* point = getEffect(ZqString("Bowl1"), ZqString("effectStart"));
    badge->setPosition(point ? engine::Vec2(point->linkBound.getMidX(), point->linkBound.getMidY())
                             : engine::Vec2(0, 0));
    // The cast gives null if the control is absent or of another type; the badge is then still
    // shown, with its number left as it was loaded.
    if (auto* number = dynamic_cast<cImgNumber*>(badge->getControl("<_imgNum>total_num")))
        number->SetText(text, false);
    addChild(badge, ZORDER_TOLL_BADGE);
    m_tollBadge = badge;
}

void CObjectPlayer::PLAYER_REFRESH(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        // Only a delay above zero posts; zero and negative delays act at once.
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
    // getActive() is read when the fade runs, not when it is posted, so a delayed fade follows the
    // state the piece has by then.
    fadeAction(getActive());
}

void CObjectPlayer::PLAYER_EFFECT_TOLL_ADD_MULTI(int delayMs, CStateMachine* sender, int percent) {
    if (delayMs > 0) {
        // The percentage travels in the record, so the badge shows the value given at the time of
        // the call, however long the delay.
        PlayerArgs_EFFECT_TOLL_ADD_MULTI r{};
        r.percent = percent;
        return post(delayMs, sender, PLAYER_TEL_EFFECT_TOLL_ADD_MULTI, r);
    }
    (void)sender;
    showTollBadge(percent);
}
