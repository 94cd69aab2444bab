/*
 * Carries a league room from creation to the start request by answering each step with the next
 * message to the server. The steps share the ready byte in each player's match state: applyReady
 * writes it from the server's message, and becomeReady reads it to decide whether there is
 * anything to send.
 */
#include "LeagueRoomMessages.h"

#include <cstddef>
#include <cstdint>

#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "model/League/cLeagueManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "wire/RoomMessages.h"
#include "engine/Log.h"

namespace leagueroom {
namespace {
constexpr int kReady = 2;
// The match state is raw bytes addressed by PLAYSTATE's layout. A missing player reads as 0, which
// is not kReady.
int readyStateOf(const cPlayer* p) { return p ? p->GetMatchState()[offsetof(PLAYSTATE, cReadyState)] : 0; }
}  // namespace

void joinAutoMatch(int leagueType) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    // The one-argument form asks and the two-argument form sets the mark.
    if (!leagues->isCreatedRoom(leagueType)) leagues->isCreatedRoom(leagueType, true);
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    cNet::sharedClass()->SendCS_INSERT_AUTO_MATCH_ROOM(room ? room->RoomNum : 0);
}

void becomeReady() {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!player || readyStateOf(player) == kReady) return;
    cNet::sharedClass()->SendCS_READY(player->GetUserInfo()->UNum, player->GetPlayerNum(), kReady);
}

// The state is stored on every client, but only the room master goes on to the start decision, so
// a single client sends the request. A short message or unknown seat is logged and changes
// nothing.
void applyReady(const char* data, int length, const char* sceneName) {
    stSC_READY ready{};
    if (!roommsg::ReadBody(data, length, ready, roommsg::kReadyHead)) {
        engine::logError("%s: ready message of %d bytes is short", sceneName, length);
        return;
    }
    const int32_t seat = ready.servPNum;
    const int state = ready.readyState;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* changed = helper->GetPlayerInfo(helper->GetPNum_ByServPN(seat));
    if (!changed) {
        engine::logError("%s: ready state of seat %d ignored", sceneName, static_cast<int>(seat));
        return;
    }
    // Stored before the count below, which reads this byte and must include the state that just
    // arrived.
    changed->GetMatchState()[offsetof(PLAYSTATE, cReadyState)] = static_cast<uint8_t>(state);
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    if (!player) return;
    const USERINFO* user = player->GetUserInfo();
    if (user->userUID != g->getMasterPlayerUID()) return;
    const ROOMINFO* room = g->getRoomInfo();
    if (!room) return;
    bool start = false;
    if (g->getSelectGameType() == 1) {
        int ready = 0;
        for (int i = 0; i < 4; ++i) {
            // Skips empty seats and seat room->PNum. Three of the remaining seats must be ready,
            // so a room with an empty seat does not start.
            if (room->PlayerInfo[i].bExist == 0 || i == room->PNum) continue;
            if (readyStateOf(helper->GetPlayerInfo(helper->GetPNum_ByServPN(i))) == kReady) ++ready;
        }
        start = ready == 3;
    } else if (g->getSelectGameType() == 0) {
        // The master's own ready message does not start the game; the other player's does.
        start = changed != player && state == kReady;
    }
    if (start) cNet::sharedClass()->SendCS_ASK_STARTGAME(room->RoomNum, player->GetPlayerNum(), user->userUID);
}
}  // namespace leagueroom
