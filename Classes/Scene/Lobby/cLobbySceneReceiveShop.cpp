// The lobby's messages about shop, items, jewels and buffs: each id of the group is taken here and, until
// those screens' own work comes, left unread.
#include "Scene/Lobby/cLobbyScene.h"

bool cLobbyScene::OnReceiveShop(char*, int id, int) {
    switch (id) {
    case 4219:
    case 4234:
    case 8043:
    case 8075:
    case 8117:
    case 8118:
    case 8119:
    case 8122:
    case 8123:
    case 8124:
    case 8125:
    case 8137:
    case 8186:
    case 8195:
    case 8199:
    case 8278:
    case 8293:
    case 8294:
        return true;
    default: return false;
    }
}
