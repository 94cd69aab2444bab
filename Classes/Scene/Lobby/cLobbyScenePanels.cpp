// The lobby's ranking panel and friend rows. Their content comes with the panels'
// own work; until then the lobby's calls into them do nothing.
#include "Scene/Lobby/cLobbyScene.h"

void cLobbyScene::ChangeRankListType(int type) { m_RankListType = type; }
void cLobbyScene::ClearFriendList() {}
void cLobbyScene::SetInfoUIFrontTab(CCZqUILayer*) {}
void cLobbyScene::UpdateFamilyEmblem() {}
void cLobbyScene::UpdateFriendList() {}
void cLobbyScene::UpdateMyInfo() {}
void cLobbyScene::SendAskRankInfo(bool) {}
void cLobbyScene::ShowLastweekRank() {}
void cLobbyScene::UpdateRankingRewardButton() {}
void cLobbyScene::StartFriendLoginStateRefresh() {}
void cLobbyScene::StopFriendLoginStateRefresh() {}
void cLobbyScene::checkScheduleOrVisibleObserveRefreshBtn(float) {}
void cLobbyScene::showDetailUserInfoPopup(int, cFriendInfo*, engine::Node*) {}
void cLobbyScene::showLobbyFriendListSortPopup(engine::Node*) {}
void cLobbyScene::showNotPassObserveRefreshTimeNoti(int64_t) {}
void cLobbyScene::showGoldCloverEvent() {}
