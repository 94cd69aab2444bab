// The lobby's messages about ranking, scores and game history: each id of the group is taken here and, until
// those screens' own work comes, left unread.
#include "Scene/Lobby/cLobbyScene.h"

bool cLobbyScene::OnReceiveRanking(char*, int id, int) {
    switch (id) {
    case 4214:
    case 4215:
    case 4216:
    case 4406:
    case 4407:
    case 4417:
    case 4418:
    case 4503:
    case 4727:
    case 4728:
    case 4731:
    case 8026:
    case 8028:
        return true;
    default: return false;
    }
}
