/*
 * Sets up the world map process: its music and voices, and a cCoin as its betting game. Incoming
 * messages go through the base class first, and the two Macau betting ids are then also handed to
 * ReceiveBettingMiniGame.
 */
#include "cWorldMap.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "screens/InGame/Bonus/cCoin.h"
#include "screens/InGame/Maps/BasicMapSounds.h"
#include "wire/NetProtocol.h"

// A failed allocation yields null here instead of throwing, and that null goes straight into
// initialised().
cWorldMap* cWorldMap::node() { return mapfactory::initialised(new (std::nothrow) cWorldMap()); }

void cWorldMap::initSoundFileName() {
    basicmap::applySounds({"Music/GamePlay3.mp3", "Music/GamePlay2.mp3",
                           {"Sound/voice/ChanceCardAtt_A01.mp3", "Sound/voice/ChanceCardWantCity_A01.mp3", "Sound/voice/TakeOver1_A01.mp3", "Sound/voice/TakeOver1_A02.mp3",
                            "Sound/voice/TakeOver2_A01.mp3", "Sound/voice/WorldTour_A01.mp3"}});
}

void cWorldMap::OnReceive(int id, char* data, int length) {
    cMapBase::OnReceive(id, data, length);
    if (id == netid::SC_BETTING_MACAU || id == netid::SC_BETTING_MACAU_RESULT) ReceiveBettingMiniGame(data, id, length);
}

cMiniGame* cWorldMap::createBettingMiniGame() { return cCoin::node(); }
