// The lobby's attendance events, banners and notices. Their popups come with their own work;
// until then the lobby's calls into them do nothing (and the checks answer "not available").
#include "Scene/Lobby/cLobbyScene.h"

void cLobbyScene::InitCommonAttendaceEvent() {}
bool cLobbyScene::IsDiaAttendaceServiceReady() { return false; }
bool cLobbyScene::GetIsActiveCommonAttendaceEvent(int) { return false; }
void cLobbyScene::ShowCommonAttendaceDisableMessage(int) {}
void cLobbyScene::ShowDiaAttendaceEventPopup(bool) {}
void cLobbyScene::ShowAttendaceEventPopup() {}
void cLobbyScene::UpdateCloseDiaAttendaceEventSchedule(float) {}
void cLobbyScene::ShowRockPaperScissorsPopup() {}
void cLobbyScene::CheckShowChangeRPGrade() {}
void cLobbyScene::showEventBanner() {}
void cLobbyScene::showGreetingTip() {}
void cLobbyScene::showAutoPlayResult() {}
void cLobbyScene::closeAutoPlayResult() {}
void cLobbyScene::ShowBonusEvent(engine::Node*) {}
void cLobbyScene::showEventBuffTargetToolTip(engine::Node*) {}
void cLobbyScene::showItemBuffToolTip(engine::Node*, int) {}
void cLobbyScene::hideEventTimeoutBox() {}
