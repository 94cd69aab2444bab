/*
 * Sets up the board of a zombie match and carries out its camera, attack and structure messages. A
 * BOARD_ method called with a delay above zero packs its arguments into a telegram; OnMessage
 * later unpacks them and calls the same method with delay 0, which does the work. The layout
 * packed by the sender and the one read in OnMessage must therefore stay the same. Setup runs the
 * base's board building first, because the laboratories, the hidden pieces and the dice panel are
 * put on top of its result.
 */
#include "cZombieBoard.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstdio>
#include <new>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CZombieCityInfoPopUp.h"
#include "CZombieEnemy.h"
#include "CZombiePlayer.h"
#include "CZombieUIHud.h"
#include "cZombieBlock.h"
#include "cZombieMap.h"
#include "screens/Script/cScriptSystem.h"
#include "screens/Script/MapHooks/cScriptZombieMap.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"

using namespace skillmsg;

cZombieBoard::~cZombieBoard() = default;

cZombieBoard* cZombieBoard::node() { return mapfactory::initialised(new (std::nothrow) cZombieBoard()); }

// Null is returned both when the board cannot be allocated and when building it fails, so a caller
// has to test the result.
CObjectBoard* cZombieBoard::createBoard(int mapKind) {
    cZombieBoard* board = node();
    if (!board) return nullptr;
    if (!board->initBoard(mapKind)) {
        engine::logError("cZombieBoard: the board of map kind %d was not built", mapKind);
        return nullptr;  // autoreleased: the pool frees it
    }
    return board;
}

CObjectPlayer* cZombieBoard::createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) {
    return CZombiePlayer::createPlayer(item, colour, slot);
}

// These overrides supply the zombie versions behind base-class pointers, so code that works with
// the base types needs no knowledge of the map kind.
CObjectBlock* cZombieBoard::createObjectBlock(int mapKind, int index) { return cZombieBlock::createBlock(mapKind, index); }
CUIHud* cZombieBoard::createUIHudByMap() { return CZombieUIHud::creatUIHud(); }
CCityInfoPopUp* cZombieBoard::createCityInfoPopUp() { return CZombieCityInfoPopUp::node(); }

// The pieces stay hidden until the king's appearance or the game information shows them.
bool cZombieBoard::initBoard(int mapKind) {
    // The base's result is kept and returned at the end; the steps in between run even when it is
    // false.
    const bool built = CObjectBoard::initBoard(mapKind);
    setAllPlayerVisible(false);
    // A missing square list skips the loop, and an index without a zombie square is passed over.
    for (int i = 0; g_pObjBlock && i < static_cast<int>(g_pObjBlock->size()); ++i)
        if (cZombieBlock* square = cZombieBlock::at(i)) {
            // Delay 0 builds at once instead of posting, so the base stands before the laboratory
            // is put up.
            square->BLOCK_ZOMBIE_BLOCK_BUILD_LABORATORY_BASE(0, this);
            square->BLOCK_ZOMBIE_BLOCK_BUILD_LABORATORY(0, this);
        }
    const int empty[3] = {0, 0, 0};
    setServerQueue(empty);
    // The old panel goes first, so a repeated setup does not leave two panels under one tag.
    removeChildByTag(kTagDiceInfo);
    if (CCZqPopupX* panel = addPanel(kPanelFile, "dice_info", false, kDiceInfoOrder, kTagDiceInfo))
        for (int i = 1; i <= 3; ++i) {
            char name[24];
            std::snprintf(name, sizeof name, "<scene>dice_cs%d", i);
            // The queue has just been emptied, so none of the three dice marks may show yet.
            if (engine::Node* mark = panel->getControlX(name)) mark->setVisible(false);
        }
    return built;
}

void cZombieBoard::changeStructMsg(int square, int serverPnum, stSTRUCT_INFO newInfo, int delayMs, int cause) {
    CObjectBoard::changeStructMsg(square, serverPnum, newInfo, delayMs, cause);
    // The returned sum is not needed here; the call is made because it also refreshes the bonus on
    // the player's HUD. Passing false keeps the critical damage of a dash-ready king in the sum.
    getZombieKingAttackTotalRiseDamage(serverPnum, false);
}

void cZombieBoard::BOARD_HUD_LUCKY_EFFECT(int delayMs, CStateMachine* sender, int slot, ACTIVE_SKILL_INFO skill,
                                          int value) {
    CPopupHoldingBoard::BOARD_HUD_LUCKY_EFFECT(delayMs, sender, slot, skill, value);
    // A delayed request leaves the toll-up panel open for now, since the effect has not been
    // played yet.
    if (delayMs > 0) return;
    if (CZombieUIHud* hud = cZombieMap::GetMapUIHud(0)) hud->removeTollUpUI();
}

void cZombieBoard::setAllPlayerVisible(bool visible) {
    for (int slot = 0; slot < 4; ++slot) {
        if (!helper()->CheckPlayer(slot, true)) continue;
        CObjectPlayer* piece = pieceOf(slot);
        if (!piece) continue;
        piece->setVisible(visible);
        // The shadow is a sprite of its own, so hiding the piece alone would leave it on the
        // board.
        if (CCZqSpriteACT* shadow = piece->getShadow()) shadow->setVisible(visible);
    }
}

// Exactly three values are copied, so the caller's array must hold at least three and may be a
// temporary one, as in initBoard.
void cZombieBoard::setServerQueue(const int values[3]) {
    for (int i = 0; i < 3; ++i) m_serverQueue[i] = values[i];
}

void cZombieBoard::setLocalQueue(const int values[3]) {
    for (int i = 0; i < 3; ++i) m_localQueue[i] = values[i];
}

void cZombieBoard::BOARD_DEFAULT_FOCUS(int delayMs, CStateMachine* sender) {
    // The king focus is tested for immediate requests; a delayed one goes on to the base even
    // while the camera is moving to the king.
    if (delayMs <= 0 && getActionByTag(kTagKingFocus)) return;
    CPopupHoldingBoard::BOARD_DEFAULT_FOCUS(delayMs, sender);
}

void cZombieBoard::BOARD_ZOMBIEKING_FOCUS(int delayMs, CStateMachine* sender, int durationMs, int scalePercent) {
    struct Args {
        int32_t duration, scale;
    };
    // OnMessage reads these two fields back as an int32 array, so duration must stay first and
    // scale second.
    if (delayMs > 0) return post(delayMs, sender, TEL_ZOMBIEKING_FOCUS, Args{durationMs, scalePercent});
    cZombieMap* map = cZombieMap::getMapProcess();
    CZombieEnemy* king = map ? map->GetZombieEnemy() : nullptr;
    if (!king) return;
    // The percentage becomes a factor and the milliseconds become seconds: 150 gives 1.5, and 500
    // ms gives 0.5 s.
    const float scale = static_cast<float>(scalePercent) / 100.0f;
    // The offset is worked out for the final scale and the king's place at this moment; a king
    // that moves during the focus is not followed.
    const engine::Vec2 offset = getDistanceByPoint1(scale, king->getPosition());
    const float seconds = static_cast<float>(durationMs) / 1000.0f;
    // An earlier king focus is stopped first, because its relative move would otherwise add to the
    // new one.
    stopActionByTag(kTagKingFocus);
    // Zoom and move share one duration and one easing curve, so they run in step and end together.
    engine::Action* focus = engine::Spawn::createWithTwoActions(
        engine::EaseInOut::create(engine::ScaleTo::create(seconds, scale), 2.0f),
        engine::EaseInOut::create(engine::MoveBy::create(seconds, offset), 2.0f));
    focus->setTag(kTagKingFocus);
    runAction(focus);
}

void cZombieBoard::BOARD_ZOMBIEKING_ATTACK_EFFECT(int delayMs, CStateMachine* sender, int square) {
    // The cast fixes the payload at 32 bits, the size OnMessage reads back.
    if (delayMs > 0) return post(delayMs, sender, TEL_ZOMBIEKING_ATTACK_EFFECT, static_cast<int32_t>(square));
    CObjectBlock* block = squareOf(square);
    if (!block) return;
    CCZqSpriteACT* blow = CCZqSpriteACT::spriteMultiSceneWithFile(CZombieEnemy::kEffectFile, "Zombie_attack");
    if (!blow) return;
    // The square's instant effect: played once at the place, on the board.
    blow->setPosition(block->getBlockPositionByPlayer());
    blow->playAnimationVisible(true, false);
    addChild(blow, block->getPlayerZorder() + 1);
}

void cZombieBoard::OnMessage(defaulTel* tel) {
    if (!tel) return;
    CObjectBoard::OnMessage(tel);
    // The groups are asked in turn, and the first that recognises the message ends the handling;
    // the switch sees what is left.
    if (onNoticeMessage(tel) || onPanelMessage(tel) || onLineAttackMessage(tel)) return;
    switch (tel->msgId) {
    case TEL_ZOMBIEKING_FOCUS: {
        int32_t values[2] = {0, 0};
        // When the payload cannot be read, nothing is started, so the zeros set above never reach
        // the camera.
        if (tel->get(0, &values)) BOARD_ZOMBIEKING_FOCUS(0, tel->sender, values[0], values[1]);
        return;
    }
    case TEL_ZOMBIEKING_ATTACK_VISIBLE_DICE_BTN: {
        int32_t server = -1;
        if (tel->get(0, &server)) BOARD_ZOMBIEKING_ATTACK_VISIBLE_DICE_BTN(0, tel->sender, server);
        return;
    }
    case TEL_ZOMBIEKING_ATTACK_DICE_THROW: {
        zombie::SScZombikingAttack m{};
        if (tel->get(0, &m)) BOARD_ZOMBIEKING_ATTACK_DICE_THROW(0, tel->sender, m);
        return;
    }
    case TEL_ZOMBIEKING_ATTACK_EFFECT: {
        int32_t square = -1;
        if (tel->get(0, &square)) BOARD_ZOMBIEKING_ATTACK_EFFECT(0, tel->sender, square);
        return;
    }
    case TEL_CHANGE_PANNEL_GAMEEND_REMAIN_TURN: return onRemainTurnMessage(tel);
    // Creating and updating the HP gauge share one handler, which tells them apart by the telegram
    // itself.
    case TEL_CREATE_ZOMBIEKING_HP:
    case TEL_UPDATE_ZOMBIEKING_HP: return onHpMessage(tel);
    case TEL_ZOMBIEKING_ATTACK_DICE_THROW_DONE:
        // The scripted match plays the end of the throw its own way.
        if (g_pScriptSystem && g_pScriptSystem->IsScriptLayer()) {
            // Inside a script layer the ordinary end of the throw is skipped even when there is no
            // zombie hook to call.
            if (cScriptZombieMap* hook = g_pScriptSystem->getScriptZombie()) hook->throwAttackDiceDoneFirst();
            return;
        }
        return BOARD_ZOMBIEKING_ATTACK_DICE_THROW_DONE(0, tel->sender);
    default: return;
    }
}
