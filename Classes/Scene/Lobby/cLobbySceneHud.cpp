// The lobby's button HUD, menus, new marks and tutorial guides. Their layouts and locks come
// with the HUD's own work; until then the lobby's calls into them do nothing.
#include "Scene/Lobby/cLobbyScene.h"

void cLobbyScene::UpdateMenuButton() {}
void cLobbyScene::UpdateButton() {}
void cLobbyScene::showAllButton(bool, bool) {}
void cLobbyScene::UpdateRightSlideButton(int) {}
void cLobbyScene::UpdateNewUI_RightSlideButton() {}
void cLobbyScene::UpdateWorldTourBtnState() {}
void cLobbyScene::CheckLuckyMileageBonus() {}
void cLobbyScene::checkTutorialButtonEnbable() {}
void cLobbyScene::ShowTutorialGuideEffect() {}
