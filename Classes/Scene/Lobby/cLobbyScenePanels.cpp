// The lobby's card panel, ranking panel and friend rows. Their content comes with the panels'
// own work; until then the lobby's calls into them do nothing.
#include "Scene/Lobby/cLobbyScene.h"

void cLobbyScene::UpdateEquip() {}
void cLobbyScene::flipUiBg() {}
void cLobbyScene::refreshEmblem() {}
void cLobbyScene::updateEquipLuckyItem() {}
void cLobbyScene::showPrivateSetLuckyItemBallon() {}
