/*
 * Creates a player's piece; its number is set only after init has succeeded.
 */
#include "InGame/CObjectPlayer.h"

CObjectPlayer* CObjectPlayer::create(int pnum) {
    auto* piece = new CObjectPlayer();
    if (!piece->init()) {
        piece->release();
        return nullptr;
    }
    piece->m_Pnum = pnum;
    piece->autorelease();
    return piece;
}
