// The lobby's messages about game watching, cheering and family: each id of the group is taken here and, until
// those screens' own work comes, left unread.
#include "Scene/Lobby/cLobbyScene.h"

bool cLobbyScene::OnReceiveWatching(char*, int id, int) {
    switch (id) {
    case 8209:
    case 8211:
    case 8212:
    case 8213:
    case 8217:
    case 8218:
    case 8237:
    case 8238:
    case 8255:
    case 8256:
    case 8257:
    case 8258:
        return true;
    default: return false;
    }
}
