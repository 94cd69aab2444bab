// The lobby's services: hidden shop, daily bonus game, mail and social points. The list
// requests are whole (the lobby's request order needs them); the popups and timers come with
// the services' own work and do nothing until then.
#include "Net/Client/cNet.h"
#include "Scene/Lobby/cLobbyScene.h"
#include "Util/Account/cGlobal.h"

void cLobbyScene::SendMailBoxList() {
    if (cGlobal::sharedClass()->getIsLogin()) cNet::sharedClass()->SendCS_MAIL_BOX_LIMIT_DATE_LIST(-1);
}

void cLobbyScene::SendReceiveSPList() {
    cGlobal* g = cGlobal::sharedClass();
    if (g->getIsLogin()) cNet::sharedClass()->SendCS_SPOINT_RECEIVE_LIST(g->getLastOwnedReceiveSPUid());
}

void cLobbyScene::SendSendSPList() {
    if (cGlobal::sharedClass()->getIsLogin()) cNet::sharedClass()->SendCS_SPOINT_SEND_LIST();
}

void cLobbyScene::UpdateHiddenShop(float) {}
void cLobbyScene::UpdateRequestHiddenShopInfo(float) {}
void cLobbyScene::UpdateDailyBonusGameTime(float) {}
void cLobbyScene::PlayAnimation_DailyBonusNotice() {}
void cLobbyScene::checkGiftInfoPopup() {}
void cLobbyScene::updateGiftInfoPopup(float) {}
void cLobbyScene::ClearSpDataQueue() { m_spPopupQueue.clear(); }
void cLobbyScene::UpdateGiftCount() {}
void cLobbyScene::UpdateGiftPoint() {}
void cLobbyScene::ShowMailBoxPopup(int) {}
bool cLobbyScene::IsDailyGameServiceReady() { return false; }
bool cLobbyScene::IsHiddenShopServiceReady() { return false; }
