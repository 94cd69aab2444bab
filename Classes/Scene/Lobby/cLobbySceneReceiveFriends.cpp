// The lobby's messages about friends, social points and invitations: each id of the group is taken here and, until
// those screens' own work comes, left unread.
#include "Scene/Lobby/cLobbyScene.h"

bool cLobbyScene::OnReceiveFriends(char*, int id, int) {
    switch (id) {
    case 4202:
    case 4203:
    case 4204:
    case 4317:
    case 4401:
    case 4402:
    case 4403:
    case 4404:
    case 4405:
    case 4408:
    case 4410:
    case 4414:
    case 4502:
    case 4504:
    case 4730:
    case 4732:
    case 4733:
    case 4734:
    case 8004:
    case 8029:
    case 8073:
    case 8074:
        return true;
    default: return false;
    }
}
