/*
 * Remembers the number of the music asked for as the one playing; the two flags are ignored.
 */
#include "Util/cSoundManager.h"

namespace {
cSoundManager* s_instance = nullptr;
}

cSoundManager* cSoundManager::sharedClass() {
    if (!s_instance) s_instance = new cSoundManager;
    return s_instance;
}

void cSoundManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cSoundManager::PlayBGM(int bgm, bool, bool) { m_playingBGM = bgm; }
