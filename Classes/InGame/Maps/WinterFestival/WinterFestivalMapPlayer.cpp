/*
 * Adds to the base piece what a ride in the vehicle needs: hiding, jumping to a square, getting
 * off and changing draw order. m_curBlock is the shared state: updateForcePosition sets it, and
 * the placing and z-order methods read it, so the square must be updated before they are called.
 * The shadow is a separate node, so position and order are set on it as well as on the piece.
 */
#include "InGame/Maps/WinterFestival/WinterFestivalMapPlayer.h"
#include "InGame/MapProcess/MapFactory.h"

#include <new>

#include "InGame/CCZqSpriteACT.h"
#include "InGame/Framework/CInGameData.h"
#include "InGame/Maps/WinterFestival/WinterFestivalMapBlock.h"

namespace {
constexpr int kRunLineZ = 2053;
constexpr int kActionStunFloat = 1000, kActionPush = 1003;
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

// The old square has to be saved before m_curBlock is overwritten. Going from 5 to 12 leaves 5 as
// the previous square and 12 as current, walk target and destination, so no walk is left pending.
void WinterFestivalMapPlayer::updateForcePosition(int square) {
    m_prevDestBlock = m_curBlock;
    m_curBlock = square;
    m_walkTarget = square;
    m_destBlock = square;
}

void WinterFestivalMapPlayer::setHiddenPlayer(bool hidden) {
    CObjectPlayer::setHiddenPlayer(hidden);
    if (!hidden) return;
    const engine::Vec2 at = blockPlayerPosition(m_curBlock);
    setPosition(at);
    if (m_shadow) m_shadow->setPosition(at);
}

// Puts the piece on its square before showing it, since setHiddenPlayer places a piece only when
// hiding it. The z-order and the end of the move come last, once the piece is in place and
// visible.
void WinterFestivalMapPlayer::getOffVehicle() {
    const engine::Vec2 at = blockPlayerPosition(m_curBlock);
    setPosition(at);
    if (m_shadow) m_shadow->setPosition(at);
    setHiddenPlayer(false);
    calZorder(this);
    moveEnd(this);
}

// Each debuff is undone only if its flag is set, and only that bit is cleared, so other debuffs
// stay. Action tags and child tags are separate: 1003 is the push action but also a stun child.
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

// Takes the z-order of a neighbouring square while the piece stands on a special region; elsewhere
// it changes nothing.
void WinterFestivalMapPlayer::calcSpecialRgnZorder() {
    auto* square = dynamic_cast<WinterFestivalMapBlock*>(CInGameData::sharedClass()->getObjectBlock(m_curBlock));
    engine::Node* parent = getParent();
    if (!square || !square->IsSpecialRgn() || !parent) return;
    const int side = square->getSide();
    // Sides 2 and up use the following square, lower sides the one before: on square 10, side 2
    // reads 11 and side 1 reads 9. Without a neighbour the piece's own z-order is used.
    CObjectBlock* next = CInGameData::sharedClass()->getObjectBlock(side >= 2 ? m_curBlock + 1 : m_curBlock - 1);
    const int z = next ? next->getPlayerZorder() : getPlayerZorder();
    parent->reorderChild(this, z);
    if (m_shadow && m_shadow->getParent()) m_shadow->getParent()->reorderChild(m_shadow, z - 1);
}

// Lifts the piece to 2053, one above the board's kVehicleZ of 2052, with its shadow one below the
// piece.
void WinterFestivalMapPlayer::calcVehicleMoveLineZorder() {
    if (engine::Node* parent = getParent()) parent->reorderChild(this, kRunLineZ);
    if (m_shadow && m_shadow->getParent()) m_shadow->getParent()->reorderChild(m_shadow, kRunLineZ - 1);
}
