// The lobby's messages about mail, events, attendance and missions: each id of the group is taken here and, until
// those screens' own work comes, left unread.
#include "Scene/Lobby/cLobbyScene.h"

bool cLobbyScene::OnReceiveMailEvents(char*, int id, int) {
    switch (id) {
    case 4207:
    case 4231:
    case 4232:
    case 4233:
    case 4235:
    case 4238:
    case 4409:
    case 4412:
    case 4416:
    case 4725:
    case 4726:
    case 8010:
    case 8023:
    case 8027:
    case 8038:
    case 8164:
    case 8183:
    case 8184:
    case 8187:
    case 8194:
    case 8202:
    case 8262:
    case 8271:
    case 8272:
    case 8273:
    case 8274:
    case 8276:
        return true;
    default: return false;
    }
}
