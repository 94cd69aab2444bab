/*
 * Gives the shared map process its Korean sounds, lets the base handle each telegram before
 * passing the two betting ids on to the betting receiver, and supplies a cFootBall node as the
 * betting game.
 */
#include "cKoreaMap.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "screens/InGame/Bonus/cFootBall.h"
#include "screens/InGame/Maps/BasicMapSounds.h"
#include "wire/NetProtocol.h"

cKoreaMap* cKoreaMap::node() { return mapfactory::initialised(new (std::nothrow) cKoreaMap()); }

void cKoreaMap::initSoundFileName() {
    basicmap::applySounds({"Music/GamePlay6.mp3", "Music/GamePlayKorAfter.mp3",
                           {"Sound/voice/ChanceCardAtt_A01.mp3", "Sound/voice/ChanceCardWantCity_A01.mp3", "Sound/voice/TakeOver1_A01.mp3", "Sound/voice/TakeOver1_A02.mp3",
                            "Sound/voice/TakeOver2_A01.mp3", "Sound/voice/WorldTour_A01.mp3"}});
}

void cKoreaMap::OnReceive(int id, char* data, int length) {
    cMapBase::OnReceive(id, data, length);
    // The id goes along with the data because both betting telegrams share one receiver.
    if (id == netid::SC_BETTING_MACAU || id == netid::SC_BETTING_MACAU_RESULT) ReceiveBettingMiniGame(data, id, length);
}

cMiniGame* cKoreaMap::createBettingMiniGame() { return cFootBall::node(); }
