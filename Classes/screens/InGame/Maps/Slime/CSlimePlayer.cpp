/*
 * Adds the slime map's arrival, highlight and bonus-return behaviour on top of the base piece. The
 * walk and its end pass through the launcher variants, which hand the work back to CObjectPlayer;
 * moveEnd then clears what the arrival leaves behind. The king-slime mark is set from outside
 * through setKingSlime and lasts until the next moveEnd or init. The highlight methods call the
 * base first and settle the piece only when no delay is left.
 */
#include "CSlimePlayer.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "CSlimeBlock.h"
#include "SlimeRecords.h"
#include "screens/Common/CStateMachine.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cPlayer.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace slime;

namespace {
// Null both without game data and for a square of another block class, so callers need to test
// just the one pointer.
CSlimeBlock* slimeSquare(int index) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSlimeBlock*>(data->getObjectBlock(index)) : nullptr;
}
}  // namespace

CSlimePlayer* CSlimePlayer::node() { return mapfactory::initialised(new (std::nothrow) CSlimePlayer()); }

CObjectPlayer* CSlimePlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    CSlimePlayer* piece = node();
    return piece ? piece->initPlayer(item, colour, slot) : nullptr;
}

CSlimePlayer::~CSlimePlayer() = default;

bool CSlimePlayer::init() {
    m_kingSlime = 0;
    return CObjectPlayer::init();
}

void CSlimePlayer::refresh() {
    CObjectPlayer::refresh();
    // A shadow still inside the hide, move and show sequence of the bonus return would otherwise
    // go on moving and reappear after the reset.
    if (CCZqSpriteACT* shadow = getShadow()) shadow->stopAllActions();
    PLAYER_ACTIVITY_IDLE(0, this);
}

// ---- walking ----

void CSlimePlayer::move(int destination, bool reverse, int type, int extra) {
    CSlimeBlock* target = slimeSquare(destination);
    moveToSpecialRgn(destination, reverse, type, extra, target && target->IsSpecialRgn());
}

void CSlimePlayer::moveToSpecialRgn(int destination, bool reverse, int type, int extra, bool destIsLauncher) {
    // Every hop onto a launcher, the last included, lands on its character centre: the slime
    // square's piece position there.
    (void)destIsLauncher;
    CObjectPlayer::move(destination, reverse, type, extra);
}

void CSlimePlayer::moveEndSpecialRgn() { CObjectPlayer::moveEnd(this); }

void CSlimePlayer::moveEnd(engine::Node* sender) {
    CSlimeBlock* here = slimeSquare(getCurBlockNum());
    // The king slime goes before the base ends the move, and only if the square still has a slime
    // level.
    if (m_kingSlime != 0) {
        if (here && here->getSlimeLevel() != 0) {
            here->INSTALL_ITEM_KINGSLIME_DELETE();
            here->setSlimeLevel(0);
        }
        // Cleared even when the square held no king slime, so one mark acts on one move end at
        // most and can't reach a later square.
        m_kingSlime = 0;
    }
    if (here && here->IsSpecialRgn()) moveEndSpecialRgn();
    else CObjectPlayer::moveEnd(sender);
    if (here && here->IsSpecialRgn() && here->getItemType() == FLYING_TYPE_TRAVLE_MOVE)
        here->BLOCK_SLIME_EFFECT_WORLDTOUR_START();
    CInGameData* data = CInGameData::instanceIfAny();
    if (auto* scene = data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr)
        scene->removeChildWithZorderTag(kPopupZ, kTagAlarm);
}

// ---- the turn highlight ----

void CSlimePlayer::settle() {
    setVisible(true);
    // The scale takes 0.2 seconds to settle, while visibility and z-order change at once.
    runAction(engine::ScaleTo::create(0.2f, 1.0f));
    calZorder(this);
    if (CCZqSpriteACT* shadow = getShadow()) shadow->setVisible(true);
}

void CSlimePlayer::PLAYER_ACTIVE(int delayMs, CStateMachine* sender) {
    CObjectPlayer::PLAYER_ACTIVE(delayMs, sender);
    if (delayMs > 0) return;
    // The base leaves a bankrupt player's piece alone and stops after the z-order while the
    // marionette (idle-pending) flag is set; the piece then stays as it stands.
    const cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(getPnum());
    if (!getActive() || getMarionette() || (player && player->IsBankrupt())) return;
    settle();
}

void CSlimePlayer::PLAYER_DEACTIVE(int delayMs, CStateMachine* sender) {
    CObjectPlayer::PLAYER_DEACTIVE(delayMs, sender);
    // There is no bankrupt or marionette test here, unlike in PLAYER_ACTIVE; the cleared active
    // flag is enough.
    if (delayMs <= 0 && !getActive()) settle();
}

// ---- the return from the bonus game ----

void CSlimePlayer::PLAYER_EFFECT_MINIGAME_OUT(int delayMs, CStateMachine* sender, int kind) {
    if (delayMs > 0) return CObjectPlayer::PLAYER_EFFECT_MINIGAME_OUT(delayMs, sender, kind);
    CSlimeBlock* here = slimeSquare(getCurBlockNum());
    const engine::Vec2 at = blockPlayerPosition(getCurBlockNum());
    CCZqSpriteACT* shadow = getShadow();
    if (kind < 1) {
        // A kind below 1 is the short exit: 0.4 s to a point 30 units below the square's piece
        // position, then 0.2 s back up. The scale starts with the way up and takes 0.4 s, so the
        // piece stands at 0.6 s and has its full size at 0.8 s.
        runAction(engine::Sequence::createWithTwoActions(
            engine::EaseIn::create(engine::MoveTo::create(0.4f, at + engine::Vec2(0, -30)), 3.0f),
            engine::Spawn::createWithTwoActions(engine::MoveTo::create(0.2f, at), engine::ScaleTo::create(0.4f, 1.0f))));
        // The shadow hides at 0.5 s, waits 0.3 s, slides for 0.5 s and shows at 1.3 s, when the
        // piece is already in place.
        if (shadow)
            shadow->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::Hide::create(),
                                                        engine::DelayTime::create(0.3f), engine::MoveTo::create(0.5f, at),
                                                        engine::Show::create()}));
        if (here) here->BLOCK_MINIGAME_END_EFFECT();
        return;
    }
    setVisible(true);
    // The flight height is measured from where the piece is now, not from the square. A piece at
    // (50, 20) bound for (200, 40) rises to (50, 120), slides to (200, 120) and drops to (200,
    // 40).
    const engine::Vec2 top(getPositionX(), getPositionY() + 100);
    // The steps last 0.3, 0.2, 0.2 and 0.4 s, so the piece lands after 1.1 s. The z-order is
    // worked out last because it has to fit the landing square, not the path.
    runAction(engine::Sequence::create(
        {engine::EaseIn::create(engine::MoveTo::create(0.3f, top), 5.0f),
         engine::MoveTo::create(0.2f, engine::Vec2(at.x, top.y)), engine::ScaleTo::create(0.2f, 1.0f),
         engine::EaseIn::create(engine::MoveTo::create(0.4f, at), 5.0f), engine::CallFuncN::create(this, &CObjectPlayer::calZorder)}));
    // The shadow reappears at 0.9 s, 0.2 s before the piece lands on it.
    if (shadow)
        shadow->runAction(engine::Sequence::create({engine::DelayTime::create(0.3f), engine::Hide::create(),
                                                    engine::DelayTime::create(0.2f), engine::MoveTo::create(0.4f, at),
                                                    engine::Show::create()}));
    if (here) here->BLOCK_MINIGAME_PERFECT_END_EFFECT();
}
