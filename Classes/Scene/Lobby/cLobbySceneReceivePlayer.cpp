// The lobby's messages about player record and currencies: each id of the group is taken here and, until
// those screens' own work comes, left unread.
#include "Scene/Lobby/cLobbyScene.h"

bool cLobbyScene::OnReceivePlayerRecord(char*, int id, int) {
    switch (id) {
    case 4011:
    case 4103:
    case 4105:
    case 4106:
    case 4208:
    case 4213:
    case 4217:
    case 4218:
    case 4227:
    case 4315:
    case 4316:
    case 4318:
    case 4413:
    case 4501:
    case 4505:
    case 8001:
    case 8161:
    case 8165:
    case 8196:
    case 8197:
    case 8200:
        return true;
    default: return false;
    }
}
