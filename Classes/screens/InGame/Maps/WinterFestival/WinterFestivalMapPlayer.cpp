/*
 * Moves, hides and layers a piece around its vehicle rides, and plays the ice that freezes it. The
 * placement methods read the current square, so updateForcePosition has to run before them when
 * the square changes. The four ice methods can be called directly or arrive through OnMessage, and
 * a delayed call posts itself as a message. The start effect leaves a tagged sprite on the piece,
 * which the end effect removes before the piece's motion resumes.
 */
#include "WinterFestivalMapPlayer.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "WinterFestivalMapBlock.h"
#include "WinterFestivalMapNotices.h"
#include "screens/Common/CStateMachine.h"

namespace {
constexpr int kRunLineZ = 2053;
// Action tags, separate from child tags: the 1003 here and the 1003 in kStunChildren name
// different things.
constexpr int kActionStunFloat = 1000, kActionPush = 1003;
// 1012 and 1013 are kTagIce and kTagIceEnd, so taking off a flagged stun also removes the ice
// sprites.
constexpr int kStunChildren[] = {1003, 1004, 1012, 1013};
constexpr int kPushChildren[] = {1007, 1008};
}  // namespace

WinterFestivalMapPlayer::~WinterFestivalMapPlayer() = default;

WinterFestivalMapPlayer* WinterFestivalMapPlayer::node() { return mapfactory::initialised(new (std::nothrow) WinterFestivalMapPlayer()); }

WinterFestivalMapPlayer* WinterFestivalMapPlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    WinterFestivalMapPlayer* piece = node();
    if (!piece) return nullptr;
    return piece->initPlayer(item, colour, slot) ? piece : nullptr;
}

void WinterFestivalMapPlayer::updateForcePosition(int square) {
    // The old square must be saved before it is overwritten. A piece put from 5 onto 12 ends with
    // 5 as its previous square and 12 as current square, walk target and destination, so no walk
    // is left to finish.
    m_prevDestBlock = m_curBlock;
    m_curBlock = square;
    m_walkTarget = square;
    m_destBlock = square;
}

void WinterFestivalMapPlayer::setHiddenPlayer(bool hidden) {
    CObjectPlayer::setHiddenPlayer(hidden);
    if (!hidden) return;
    // Even an unseen piece and its shadow are put on the square, so they are in the right place
    // when shown again.
    const engine::Vec2 at = blockPlayerPosition(m_curBlock);
    setPosition(at);
    if (m_shadow) m_shadow->setPosition(at);
}

void WinterFestivalMapPlayer::getOffVehicle() {
    const engine::Vec2 at = blockPlayerPosition(m_curBlock);
    setPosition(at);
    if (m_shadow) m_shadow->setPosition(at);
    setHiddenPlayer(false);
    calZorder(this);
    moveEnd(this);
}

void WinterFestivalMapPlayer::removeDebuffEffect() {
    if (m_debuffFlags & kDebuffStun) {
        stopActionByTag(kActionStunFloat);
        for (int tag : kStunChildren) removeChildByTag(tag, true);
        clearStunTrap();
        m_debuffFlags &= ~kDebuffStun;
    }
    if (m_debuffFlags & kDebuffPush) {
        stopActionByTag(kActionPush);
        for (int tag : kPushChildren) removeChildByTag(tag, true);
        m_debuffFlags &= ~kDebuffPush;
    }
}

CCZqSpriteACT* WinterFestivalMapPlayer::getVehicleActivitySprite(const ZqString& name) {
    CCZqSpriteACT* sprite = getActivitySpr(name);
    if (sprite) tintSprite(sprite, kFigureTint, m_colour);
    return sprite;
}

void WinterFestivalMapPlayer::calcSpecialRgnZorder() {
    auto* square = dynamic_cast<WinterFestivalMapBlock*>(CInGameData::sharedClass()->getObjectBlock(m_curBlock));
    engine::Node* parent = getParent();
    if (!square || !square->IsSpecialRgn() || !parent) return;
    const int side = square->getSide();
    // Sides 2 and up borrow from the following square, sides 0 and 1 from the preceding one: from
    // square 20 that is 21 or 19. Without such a square the piece keeps its own z-order, and the
    // shadow goes one below either way.
    CObjectBlock* next = CInGameData::sharedClass()->getObjectBlock(side >= 2 ? m_curBlock + 1 : m_curBlock - 1);
    const int z = next ? next->getPlayerZorder() : getPlayerZorder();
    parent->reorderChild(this, z);
    if (m_shadow && m_shadow->getParent()) m_shadow->getParent()->reorderChild(m_shadow, z - 1);
}

void WinterFestivalMapPlayer::calcVehicleMoveLineZorder() {
    if (engine::Node* parent = getParent()) parent->reorderChild(this, kRunLineZ);
    if (m_shadow && m_shadow->getParent()) m_shadow->getParent()->reorderChild(m_shadow, kRunLineZ - 1);
}

// ---- the ice stun ----

void WinterFestivalMapPlayer::OnMessage(defaulTel* tel) {
    CObjectPlayer::OnMessage(tel);
    if (!tel) return;
    switch (tel->msgId) {
    case TEL_PLAYER_ADD_STUN_ICE_EFFECT: PLAYER_ADD_STUN_ICE_EFFECT(0, tel->sender); break;
    case TEL_PLAYER_REITERATION_STUN_ICE_EFFECT: PLAYER_REITERATION_STUN_ICE_EFFECT(0, tel->sender); break;
    case TEL_PLAYER_END_STUN_ICE_EFFECT: PLAYER_END_STUN_ICE_EFFECT(0, tel->sender); break;
    case TEL_PLAYER_END_STUN_ICE_POPUP: PLAYER_END_STUN_ICE_POPUP(0, tel->sender); break;
    default: break;
    }
}

namespace {

CCZqSpriteACT* iceSprite(const char* scene) {
    const std::string file = CCZqSpriteACT::GetFileNameByPreLoad(CObjectPlayer::kLuckyItemSprFile);
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(file.c_str(), scene);
    // A file that loads but lacks the scene also gives null, so callers skip the picture and still
    // carry on with the rest of the effect.
    return sprite && sprite->getMultiScene(scene) ? sprite : nullptr;
}

CStateMachine* matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
}

}  // namespace

void WinterFestivalMapPlayer::PLAYER_ADD_STUN_ICE_EFFECT(int delayMs, CStateMachine* sender) {
    // A positive delay posts the matching message and returns; OnMessage later calls back with 0
    // and the body runs then. The other three ice methods use the same form.
    if (delayMs > 0) return post(delayMs, sender, TEL_PLAYER_ADD_STUN_ICE_EFFECT, uint8_t{0});
    removeChildByTag(kTagIce, true);
    removeChildByTag(kTagIceEnd, true);
    if (g_pObjBoard) {
        g_pObjBoard->removeChildByTag(kBoardTagIceA, true);
        g_pObjBoard->removeChildByTag(kBoardTagIceB, true);
    }
    stopActionByTag(kActionPush);
    // In milliseconds, from a length in seconds: 1.2 s becomes 1200. It stays 0 when the start
    // sprite is unavailable, and the motion stop is then requested without a delay.
    int length = 0;
    if (CCZqSpriteACT* ice = iceSprite("ice_minigame_start")) {
        length = static_cast<int>(ice->aniGetLength() * 1000.0f);
        // The start plays once, then the idle stays on the frozen piece.
        ice->playAnimationVisible(true, false);
        if (CCZqSpriteACT* idle = iceSprite("ice_minigame_idle")) {
            idle->playAnimationVisible(false, true);
            ice->addNextSpr(idle, nullptr, 0);
        }
        addChild(ice, kIceZ, kTagIce);
    }
    PLAYER_MOTION_STOP(length, sender);
    if (CStateMachine* scene = matchScene()) {
        WinterFestivalMapMiniGamePerfectSuccessPopup* notice = WinterFestivalMapMiniGamePerfectSuccessPopup::node();
        if (notice && notice->initPopup()) {
            notice->SetTargetPlayer(getPnum());
            scene->addChild(notice, kPopupZ);
        }
    }
}

void WinterFestivalMapPlayer::PLAYER_REITERATION_STUN_ICE_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_PLAYER_REITERATION_STUN_ICE_EFFECT, uint8_t{0});
    if (CCZqSpriteACT* again = iceSprite("ice_minigame_start_2")) {
        again->playAnimationVisible(true, false);
        // Added without a tag, so the ice already on the piece keeps kTagIce and is still found as
        // the frozen mark.
        addChild(again, kIceZ);
    }
}

void WinterFestivalMapPlayer::PLAYER_END_STUN_ICE_POPUP(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_PLAYER_END_STUN_ICE_POPUP, uint8_t{0});
    int playTime = 0;
    if (CStateMachine* scene = matchScene()) {
        WinterFestivalMapIceStunEndPopup* notice = WinterFestivalMapIceStunEndPopup::node();
        if (notice && notice->initPopup()) {
            playTime = notice->GetPlayTime();
            scene->addChild(notice, kPopupZ);
        }
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_CHANGE_TURN(0, sender, getPnum(), 2);
    // With the notice up this is 2000, which posts the end effect for the moment the notice has
    // faded. If no notice could be built it is 0 and the ice breaks at once.
    PLAYER_END_STUN_ICE_EFFECT(playTime, sender);
}

void WinterFestivalMapPlayer::PLAYER_END_STUN_ICE_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_PLAYER_END_STUN_ICE_EFFECT, uint8_t{0});
    removeChildByTag(kTagIce, true);
    removeChildByTag(kTagIceEnd, true);
    if (CCZqSpriteACT* end = iceSprite("ice_minigame_end")) {
        end->playAnimationVisible(true, false);
        addChild(end, kIceZ, kTagIceEnd);
    }
    // Undoes the PLAYER_MOTION_STOP of the start effect, and runs even when the end sprite could
    // not be loaded, so the piece does not stay still.
    PLAYER_MOTION_PLAY(0, sender);
}
