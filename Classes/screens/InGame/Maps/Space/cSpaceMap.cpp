/*
 * Plugs the map's sounds and its betting game into the base map process, and forwards the betting
 * messages to the base's betting code.
 */
#include "cSpaceMap.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "screens/InGame/Bonus/cAlien.h"
#include "screens/InGame/Maps/BasicMapSounds.h"
#include "wire/NetProtocol.h"

cSpaceMap* cSpaceMap::node() { return mapfactory::initialised(new (std::nothrow) cSpaceMap()); }

void cSpaceMap::initSoundFileName() {
    basicmap::applySounds({"Music/GamePlay5.mp3", "Music/GamePlay4.mp3",
                           {"Sound/voice/space_ChanceCardAtt_A01.mp3", "Sound/voice/space_ChanceCardWantCity_A01.mp3", "Sound/voice/space_TakeOver1_A01.mp3", "Sound/voice/space_TakeOver1_A02.mp3",
                            "Sound/voice/space_TakeOver1_A03.mp3", "Sound/voice/space_port_A01.mp3"}});
}

void cSpaceMap::OnReceive(int id, char* data, int length) {
    cMapBase::OnReceive(id, data, length);
    // The base has already seen the message; just the betting start and result go on, with the
    // data ahead of the id.
    if (id == netid::SC_BETTING_MACAU || id == netid::SC_BETTING_MACAU_RESULT) ReceiveBettingMiniGame(data, id, length);
}

cMiniGame* cSpaceMap::createBettingMiniGame() { return cAlien::node(); }
