/*
 * Supplies the map's music and voice files and its coin betting game. Received messages go through
 * the base first, and the two betting ids are then passed on to ReceiveBettingMiniGame as well.
 */
#include "InGame/Maps/World/cWorldMap.h"

#include <new>

#include "InGame/Bonus/cCoin.h"
#include "InGame/Maps/BasicMapSounds.h"

// Returns null if allocation or init fails; a successful process is autoreleased, so a caller that
// keeps it must retain it.
cWorldMap* cWorldMap::node() {
    auto* process = new (std::nothrow) cWorldMap();
    if (!process) return nullptr;
    if (!process->init()) {
        delete process;
        return nullptr;
    }
    process->autorelease();
    return process;
}

void cWorldMap::initSoundFileName() {
    basicmap::applySounds({"Music/GamePlay3.mp3", "Music/GamePlay2.mp3",
                           {"Sound/voice/ChanceCardAtt_A01.mp3", "Sound/voice/ChanceCardWantCity_A01.mp3", "Sound/voice/TakeOver1_A01.mp3", "Sound/voice/TakeOver1_A02.mp3",
                            "Sound/voice/TakeOver2_A01.mp3", "Sound/voice/WorldTour_A01.mp3"}});
}

void cWorldMap::OnReceive(char* data, int id, int length) {
    cMapBase::OnReceive(data, id, length);
    if (id == 4712 || id == 4713) ReceiveBettingMiniGame(data, id, length);
}

cMiniGameBase* cWorldMap::createBettingMiniGame() { return cCoin::node(); }
