// The piece's character activities (idle, dice, success, fail, win, lose), its turn markers,
// its mini-game jumps and its bankruptcy.
#include <cctype>
#include <cmath>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "CObjectPlayer.h"
#include "CSceneGame.h"
#include "CUIHud.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "cInGameHelper.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RgnRecords.h"
#include "model/cUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "zqrender/XSprAniData.h"

// Rows are red, green and blue, picked by the piece's colour number 0 to 5; tintSprite refuses
// other numbers, so a new colour needs both a row here and a wider check there.
const uint8_t CObjectPlayer::kFigureTint[6][3] = {{255, 36, 30}, {50, 122, 255},  {255, 187, 56},
                                                  {17, 209, 86}, {255, 99, 209}, {65, 209, 240}};
const uint8_t CObjectPlayer::kAfterimageTint[6][3] = {{122, 1, 1}, {1, 44, 122},  {139, 114, 0},
                                                      {0, 139, 3}, {0, 111, 139}, {137, 0, 139}};

namespace {
// Short enough that the turn to the other side looks immediate, though it still runs as an action.
constexpr float kScaleTime = 0.02f;

// Gives -1 when there is no global object, so callers can compare the result with a map kind
// without their own null check.
int roomMapKind() {
    cGlobal* global = gGlobal;
    return global ? global->getRoomInfo()->mapKind : -1;
}

bool sameNoCase(const char* a, const char* b) {
    // The cast matters because tolower is undefined for negative char values.
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    // Both strings must have ended: "Die" against "Dies" leaves the loop with an "s" over and is
    // no match.
    return !*a && !*b;
}

// Hide comes after the fade, so the node also stops counting as visible; code that tests
// isVisible() then skips it. A null node is ignored.
void fadeAndHide(engine::Node* node, float seconds) {
    if (node)
        node->runAction(engine::Sequence::createWithTwoActions(engine::FadeTo::create(seconds, 0), engine::Hide::create()));
}
}  // namespace

// Writes the colour into the sprite's override for the "<scene>tcv" track, for example 50, 122,
// 255 for colour 1 of kFigureTint. A null sprite, a colour outside 0 to 5 or a sprite without that
// track is left untinted.
void CObjectPlayer::tintSprite(CCZqSpriteACT* sprite, const uint8_t (*table)[3], int colour) {
    if (!sprite || colour < 0 || colour > 5) return;
    XOVERRIDETRACKINFO* info = sprite->aniGetTrack("<scene>tcv") ? sprite->aniGetOverrideTrackInfo("<scene>tcv") : nullptr;
    if (!info) return;
    info->byFlags |= kOverrideColor;
    info->color = ZqColorB(table[colour][0], table[colour][1], table[colour][2], 255);
}

// Called just before a new return to idle is posted, so that one left over from an earlier
// animation can't cut the new one short.
void CObjectPlayer::removePendingIdle() {
    // The piece posts its own returns to idle, so its own pending ones are those it sent.
    CMessenger::sharedClass()->removeMessage(PLAYER_TEL_ACTIVITY_IDLE, this);
}

// Swaps the figure sprite for the named activity. When that sprite can't be had, it returns null
// and leaves the old figure in place, so callers stop there and the piece never goes blank.
CCZqSpriteACT* CObjectPlayer::showActivity(const char* name, bool takeScale, bool loop) {
    CCZqSpriteACT* sprite = getActivitySpr(ZqString(name));
    if (!sprite) return nullptr;
    if (m_activitySpr) {
        // Carries the dimming over: a piece at opacity 128 after PLAYER_DEACTIVE stays at 128 when
        // its activity changes.
        sprite->setOpacity(m_activitySpr->getOpacity());
        if (takeScale) {
            sprite->setScaleX(m_activitySpr->getScaleX());
            sprite->setScaleY(m_activitySpr->getScaleY());
        }
        sprite->setPosition(m_activitySpr->getPosition());
        // Everything taken from the old sprite has to be read before this, since removal may
        // destroy it.
        m_activitySpr->removeFromParentAndCleanup(true);
    }
    sprite->aniSetPlayLoop(loop);
    sprite->playAnimation();
    tintSprite(sprite, kFigureTint, m_colour);
    m_activitySpr = sprite;
    setCurActivitySpr(sprite);
    addChild(sprite, ZORDER_ACTIVITY);
    return sprite;
}

// Mirrors the figure on the top side of the board by giving it a negative x scale. Without a
// current block the piece counts as not on top. With keepScale set, the scale argument is not
// used.
void CObjectPlayer::faceBySide(float scale, bool keepScale) {
    if (!m_activitySpr) return;
    CObjectBlock* here = currentBlock();
    const bool top = here && here->isTopBlock();
    m_facing = top ? 1 : 0;
    // fabs takes off an earlier mirroring: a figure at -1.2 that leaves the top side goes to 1.2,
    // and one that stays there gets -1.2 again instead of flipping.
    const float x = keepScale ? std::fabs(m_activitySpr->getScaleX()) : scale;
    const float y = keepScale ? m_activitySpr->getScaleY() : scale;
    m_activitySpr->runAction(engine::ScaleTo::create(kScaleTime, top ? -x : x, y));
}

void CObjectPlayer::PLAYER_ACTIVITY_IDLE(int delayMs, CStateMachine* sender) {
    // As in the other handlers here, a positive delay only posts the request as a message; the
    // piece itself is changed by a call with delay 0.
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_ACTIVITY_IDLE, PlayerArgsNone{});
    // A suppressed idle is dropped, not postponed, so whatever figure is showing stays.
    if (m_idleSuppressedVariant || m_idleSuppressedMarionette) return;
    // In this mode a figure showing its "Die" scene must not be put back to idle by a message
    // posted earlier.
    if (roomMapKind() == MapKind_ZombiMode && m_activitySpr) {
        const int n = m_activitySpr->aniGetDrawingNo();
        // The drawing number counts multi-scenes or plain scenes depending on the drawing type, so
        // the name has to come from the matching list.
        const char* shown = m_activitySpr->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene
                                ? m_activitySpr->getMultiSceneName(n)
                                : m_activitySpr->getSceneName(n);
        if (shown && sameNoCase(shown, "Die")) return;
    }
    if (!showActivity("activity_Idle", true, true)) return;
    // The size copied from the previous figure is kept; only the mirroring is brought up to date
    // with the piece's present square.
    faceBySide(1.0f, true);
}

// Plays the success animation once at 1.2 times scale, then posts the return to idle. If the
// sprite is missing no idle is posted, as the old figure is still there.
void CObjectPlayer::PLAYER_ACTIVITY_SUCCESS(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_ACTIVITY_SUCCESS, PlayerArgsNone{});
    if (!showActivity("activity_Success", true, false)) return;
    faceBySide(1.2f, false);
    removePendingIdle();
    PLAYER_ACTIVITY_IDLE(kIdleDelayMs, this);
}

// Neither copies the old scale nor turns the figure, which therefore starts at its sprite's own
// scale; the idle that follows copies that scale and does the turning.
void CObjectPlayer::PLAYER_ACTIVITY_FAIL(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_ACTIVITY_FAIL, PlayerArgsNone{});
    if (!showActivity("activity_Fai", false, false)) return;
    removePendingIdle();
    PLAYER_ACTIVITY_IDLE(kIdleDelayMs, this);
}

// Plays once at the sprite's own scale. Facing is left to the idle posted here, which reads the
// square the piece is on by then.
void CObjectPlayer::PLAYER_ACTIVITY_DICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_ACTIVITY_DICE, PlayerArgsNone{});
    if (!showActivity("activity_Dice", false, false)) return;
    PLAYER_ACTIVITY_IDLE(kIdleDelayMs, this);
}

// Loops and posts no idle, so the figure remains until another activity replaces it.
void CObjectPlayer::PLAYER_ACTIVITY_WIN(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_ACTIVITY_WIN, PlayerArgsNone{});
    if (!showActivity("activity_Win", false, true)) return;
    faceBySide(1.5f, false);
}

// Loops without a posted idle, like the win, but leaves the sprite's own scale and facing alone.
void CObjectPlayer::PLAYER_ACTIVITY_LOSE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_ACTIVITY_LOSE, PlayerArgsNone{});
    showActivity("activity_Lose", false, true);
}

// Acts on the current figure sprite only; the shadow's animation follows the turn, in
// PLAYER_ACTIVE and PLAYER_DEACTIVE.
void CObjectPlayer::PLAYER_MOTION_PLAY(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_MOTION_PLAY, PlayerArgsNone{});
    if (m_activitySpr) m_activitySpr->playAnimation();
}

void CObjectPlayer::PLAYER_MOTION_STOP(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_MOTION_STOP, PlayerArgsNone{});
    if (m_activitySpr) m_activitySpr->stopAnimation();
}

// ---- the turn marker ----

namespace {
// A missing helper or player counts as not bankrupt.
bool bankrupt(int slot) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* player = helper ? helper->GetPlayerInfo(slot) : nullptr;
    return player && player->IsBankrupt();
}

int squareCount() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    return map ? static_cast<int>(map->i64BlockCount) : 0;
}
}  // namespace

// Lights the piece up for its turn: figure and shadow fade to full, the piece rises in z-order and
// its two markers appear. PLAYER_DEACTIVE undoes this.
void CObjectPlayer::PLAYER_ACTIVE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_ACTIVE, PlayerArgsNone{});
    if (bankrupt(m_Pnum)) return;
    setActive(true);
    scaleAction(true, 0.1f);
    if (m_activitySpr) m_activitySpr->runAction(engine::FadeTo::create(0.4f, 255));
    if (m_shadow) {
        m_shadow->runAction(engine::FadeTo::create(0.4f, 255));
        m_shadow->aniSetPlayLoop(true);
        m_shadow->playAnimation();
    }
    if (engine::Node* parent = getParent()) parent->reorderChild(this, getPlayerZorder() + 1);
    // A marionette gets the fades and the raised z-order but no markers, and skips the
    // hidden-state and calZorder steps below.
    if (m_marionette) return;
    const std::string colour = cUtil::getPlayerColorStr(m_colour).c_str();
    // The markers are created on the first turn and then kept; later turns only fade them back in
    // from the 0 that PLAYER_DEACTIVE left.
    if (!m_turnMarkerUp) {
        CCZqSpriteACT* up = CCZqSpriteACT::spriteMultiSceneWithFile(kTurnSprFile, ("CharTurn_" + colour).c_str());
        if (up) {
            // The height comes from the link point of the notice effect, or 0 when there is none.
            const _stateSprite* point = getEffect(ZqString("islandNotice"), ZqString("EffectStart"));
            up->setPosition(engine::Vec2(0, point ? point->linkBound.origin.y : 0.0f));
            up->playAnimationVisible(false, true);
            addChild(up, ZORDER_ABOVE);
            m_turnMarkerUp = up;
        }
    } else if (m_turnMarkerUp->getOpacity() < 255) {
        const int count = squareCount();
        // On these squares an existing upper marker returns at half opacity only. With a count of
        // 32 they are squares 0, 1 and 32.
        if (m_curBlock == 0 || m_curBlock == 1 || m_curBlock == count)
            m_turnMarkerUp->runAction(engine::FadeTo::create(1.0f, 128));
        else
            m_turnMarkerUp->runAction(engine::FadeTo::create(0.5f, 255));
    }
    if (!m_turnMarkerDown) {
        CCZqSpriteACT* down =
            CCZqSpriteACT::spriteMultiSceneWithFile(kTurnSprFile, ("CharTurn_" + colour + "_Down").c_str());
        if (down) {
            if (m_activitySpr) down->setPosition(m_activitySpr->getPosition());
            down->playAnimationVisible(false, true);
            addChild(down, ZORDER_TURN_MARKER_LOW);
            m_turnMarkerDown = down;
        }
    } else if (m_turnMarkerDown->getOpacity() < 255) {
        m_turnMarkerDown->runAction(engine::FadeTo::create(0.5f, 255));
    }
    setHiddenPlayer(m_hidden);
    calZorder(this);
    // The piece whose turn runs stays one above the others on its square (calZorder set the
    // shadow's place and the square's piece z-order).
    if (engine::Node* parent = getParent()) parent->reorderChild(this, getPlayerZorder() + 1);
}

// Dims the piece when its turn ends. While a script layer is up, or once the player is bankrupt,
// it does nothing and the piece keeps its look.
void CObjectPlayer::PLAYER_DEACTIVE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_DEACTIVE, PlayerArgsNone{});
    if ((g_pScriptSystem && g_pScriptSystem->IsScriptLayer()) || bankrupt(m_Pnum)) return;
    setActive(false);
    scaleAction(false, 0.1f);
    if (m_activitySpr) m_activitySpr->runAction(engine::FadeTo::create(0.4f, 128));
    if (m_shadow) {
        m_shadow->runAction(engine::FadeTo::create(0.4f, 128));
        m_shadow->stopAnimation();
    }
    // Markers are faded, not removed, because PLAYER_ACTIVE reuses them and tells by their opacity
    // that they need fading in.
    for (engine::Node* marker : {m_turnMarkerUp, m_turnMarkerDown})
        if (marker && marker->isVisible()) marker->runAction(engine::FadeTo::create(0.5f, 0));
    if (engine::Node* parent = getParent()) parent->reorderChild(this, getPlayerZorder());
    setHiddenPlayer(m_hidden);
    calZorder(this);
}

// ---- the mini-game ----

void CObjectPlayer::PLAYER_EFFECT_MINIGAME_IN(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_EFFECT_MINIGAME_IN, PlayerArgsNone{});
    // Running moves and scalings are cut off, so the scale is reset next; otherwise the jump could
    // start from a half-finished size.
    stopAllActions();
    setScale(m_activeScale);
    PLAYER_ACTIVITY_SUCCESS(0, this);
    const engine::Vec2 at = blockPlayerPosition(m_curBlock);
    // The piece rises 50 in 0.3 s, then dips below its square and comes back while shrinking to
    // nothing. For a square at y 200 the second part goes to 150 and then 200, ending 0.7 s after
    // the start.
    runAction(engine::Sequence::createWithTwoActions(
        engine::EaseOut::create(engine::MoveBy::create(0.3f, engine::Vec2(0, 50)), 5.0f),
        engine::Spawn::create(engine::Sequence::createWithTwoActions(engine::MoveTo::create(0.2f, at - engine::Vec2(0, 50)),
                                                                     engine::MoveTo::create(0.2f, at)),
                              engine::ScaleTo::create(0.25f, 0.0f), nullptr)));
    // The wait outlasts the 0.3 s rise, so the shadow goes while the piece is already shrinking.
    if (m_shadow)
        m_shadow->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(0.4f), engine::Hide::create()));
}

// Brings the piece back to its square at scale 1, which PLAYER_EFFECT_MINIGAME_IN had shrunk to 0.
// A kind below 1 shows the landing; other kinds do it unseen.
void CObjectPlayer::PLAYER_EFFECT_MINIGAME_OUT(int delayMs, CStateMachine* sender, int kind) {
    if (delayMs > 0) {
        PlayerArgs_EFFECT_MINIGAME_OUT r{};
        r.kind = kind;
        return post(delayMs, sender, PLAYER_TEL_EFFECT_MINIGAME_OUT, r);
    }
    const engine::Vec2 at = blockPlayerPosition(m_curBlock);
    if (kind < 1) {
        runAction(engine::Sequence::createWithTwoActions(
            engine::EaseIn::create(engine::MoveTo::create(0.4f, at - engine::Vec2(0, 30)), 3.0f),
            engine::Spawn::createWithTwoActions(engine::MoveTo::create(0.2f, at), engine::ScaleTo::create(0.4f, 1.0f))));
        // The shadow is moved while hidden and shows again after 0.5 + 0.3 + 0.5 = 1.3 s, by which
        // time the 0.8 s landing is over.
        if (m_shadow)
            m_shadow->runAction(engine::Sequence::create(
                {engine::DelayTime::create(0.5f), engine::Hide::create(), engine::DelayTime::create(0.3f),
                 engine::MoveTo::create(0.5f, at), engine::Show::create()}));
        return;
    }
    // Hidden first, so that the move and the growth are not seen; the actions still run on an
    // invisible node.
    setVisible(false);
    runAction(engine::Spawn::createWithTwoActions(engine::MoveTo::create(0.2f, at), engine::ScaleTo::create(0.4f, 1.0f)));
    calZorder(this);
    if (m_shadow) m_shadow->setVisible(false);
}

// ---- bankruptcy ----

void CObjectPlayer::PLAYER_BANKRUPT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_BANKRUPT, PlayerArgsNone{});
    if (CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kBankruptSprFile, "Bankruptcy")) {
        const _stateSprite* point = getEffect(ZqString("alarm"), ZqString("effectStart"));
        effect->setPosition(engine::Vec2(0, point ? point->linkBound.origin.y : 0.0f));
        effect->playAnimationVisible(false, false);
        addChild(effect, ZORDER_BANKRUPT, tagBANKRUPT);
    }
    CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(m_Pnum) : nullptr;
    // The popup is looked up only when a HUD exists, so a missing board, HUD or popup skips just
    // this part.
    if (CCZqPopupX* popup = hud ? hud->getHudPopup() : nullptr) {
        if (engine::Node* scene = popup->getControl("<_scene>bankruptcy")) scene->setVisible(true);
        if (engine::Node* icon = popup->getControl("<_layer>autoIcon")) icon->setVisible(false);
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    bool dropAutoPlay = false;
    if (helper && helper->IsDualControlMode()) {
        const int mine = helper->GetMyPlayerInfoClientPnum();
        const int partner = helper->getDualPartnerSlot();
        // With two slots under one control, auto-play goes only when both are bankrupt. With slots
        // 0 and 2, the fall of slot 2 alone keeps it; when slot 0 falls too, it is dropped.
        const bool both = bankrupt(mine) && bankrupt(partner);
        dropAutoPlay = both && (m_Pnum == mine || m_Pnum == partner);
    } else {
        // Outside dual control only the bankruptcy of slot 0 ends auto-play.
        dropAutoPlay = m_Pnum == 0;
    }
    if (dropAutoPlay && g_pObjBoard) g_pObjBoard->BOARD_POP_DEL_AUTOPLAY(0, this);
    if (roomMapKind() == MapKind_Adventure && hud) {
        hud->setAttackBtnEnabled(false);
        hud->setAdventureLevel(0);
        hud->setAttackValue(0);
    }
    PLAYER_BANKRUPT_END(kBankruptEndMs, this);
}

// Fades the parts, then hides the whole piece after the same 0.5 s, so the node doesn't vanish
// before its fades are through. Hiding it hides its remaining children as well.
void CObjectPlayer::PLAYER_BANKRUPT_END(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_BANKRUPT_END, PlayerArgsNone{});
    fadeAndHide(m_activitySpr, 0.5f);
    fadeAndHide(m_shadow, 0.5f);
    for (engine::Node* marker : {m_turnMarkerUp, m_turnMarkerDown})
        if (marker && marker->isVisible()) fadeAndHide(marker, 0.5f);
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(0.5f), engine::Hide::create()));
}
