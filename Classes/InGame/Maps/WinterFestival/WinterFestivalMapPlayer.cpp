#include "InGame/Maps/WinterFestival/WinterFestivalMapPlayer.h"

#include <new>

#include "InGame/CCZqSpriteACT.h"

WinterFestivalMapPlayer::~WinterFestivalMapPlayer() = default;

WinterFestivalMapPlayer* WinterFestivalMapPlayer::node() {
    auto* piece = new (std::nothrow) WinterFestivalMapPlayer();
    if (!piece) return nullptr;
    if (!piece->init()) {
        piece->release();
        return nullptr;
    }
    piece->autorelease();
    return piece;
}

WinterFestivalMapPlayer* WinterFestivalMapPlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    WinterFestivalMapPlayer* piece = node();
    if (!piece) return nullptr;
    return piece->initPlayer(item, colour, slot) ? piece : nullptr;
}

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
