/*
 * Extends the ordinary piece with the temple map's drawing order, aimed square and shoes icon.
 * Each override runs the base version first and then adds its own step, so the temple order is
 * applied over the order the base has just worked out. The icon can be changed at once or by a
 * delayed telegram that returns through OnMessage.
 */
#include "InGame/Maps/Temple/CTemplePlayer.h"

#include <new>

#include "InGame/CCZqSpriteACT.h"
#include "InGame/MapProcess/SkillMessageSupport.h"
#include "InGame/Maps/Temple/TempleRecords.h"

using namespace skillmsg;

namespace {
constexpr int kTempleAbove = 11, kTempleShadowAbove = 10;
}

CTemplePlayer::~CTemplePlayer() = default;

CTemplePlayer* CTemplePlayer::node() {
    auto* piece = new (std::nothrow) CTemplePlayer();
    if (!piece) return nullptr;
    if (!piece->init()) {
        delete piece;
        return nullptr;
    }
    piece->autorelease();
    return piece;
}

CObjectPlayer* CTemplePlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    CTemplePlayer* piece = node();
    return piece ? piece->initPlayer(item, colour, slot) : nullptr;
}

bool CTemplePlayer::init() {
    const bool ok = CObjectPlayer::init();
    // -1 means no aimed square; 0 would read as a square number.
    m_iAimedMovePos = -1;
    return ok;
}

void CTemplePlayer::OnMessage(defaulTel* tel) {
    if (!tel) return;
    CObjectPlayer::OnMessage(tel);
    if (tel->msgId != temple::TEL_PLAYER_HERMES_ICON) return;
    uint8_t remove = 0;
    // The flag travels as one byte; it starts at 0, which means show the icon.
    tel->get(0, &remove);
    PLAYER_TEMPLE_HERMES_ICON(0, tel->sender, remove != 0);
}

void CTemplePlayer::moveEnd(engine::Node* sender) {
    CObjectPlayer::moveEnd(sender);
    // Cleared after the base has ended the move, so the aimed square can still be read during that
    // step.
    m_iAimedMovePos = -1;
}

void CTemplePlayer::calZorder(engine::Node* sender) {
    CObjectPlayer::calZorder(sender);
    setPlayerReZoder();
}

void CTemplePlayer::setPlayerReZoder() {
    CObjectBlock* square = squareOf(getCurBlockNum());
    // Without a square under the piece the order from the base is kept.
    if (!square) return;
    int pieceZ = getPlayerZorder();
    int shadowZ = pieceZ;
    // On a temple square the order comes from the square, not the piece: a base order of 20 puts
    // the piece at 31 and its shadow at 30, just beneath it. Elsewhere both share the piece's own
    // order.
    if (square->getRgnType() == PosType_Temple) {
        pieceZ = square->getBaseZorder() + kTempleAbove;
        shadowZ = square->getBaseZorder() + kTempleShadowAbove;
    }
    if (getParent()) getParent()->reorderChild(this, pieceZ);
    // The shadow is reordered under its own parent, which need not be the piece's.
    if (CCZqSpriteACT* shadow = getShadow())
        if (shadow->getParent()) shadow->getParent()->reorderChild(shadow, shadowZ);
}

void CTemplePlayer::PLAYER_TEMPLE_HERMES_ICON(int delayMs, CStateMachine* sender, bool remove) {
    if (delayMs >= 1) return post(delayMs, sender, temple::TEL_PLAYER_HERMES_ICON, uint8_t(remove ? 1 : 0));
    // Removal comes first in both cases, so showing the icon twice still leaves one.
    removeChildByTag(kTagHermesIcon, true);
    if (remove) return;
    CCZqSpriteACT* icon = CCZqSpriteACT::spriteMultiSceneWithFile(kIconFile, "icon");
    if (!icon) return;
    icon->aniSetPlayLoop(true);
    icon->playAnimation();
    addChild(icon, kHermesIconZ, kTagHermesIcon);
}
