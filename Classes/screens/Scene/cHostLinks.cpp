/*
 * Carries calls from the account model and the network client to the screens that can answer them.
 * Each method looks up its target when it is called and keeps no pointer, so a screen may come and
 * go between two calls. Where the target is a screen or popup that may be closed, commands do
 * nothing and queries give false or 0. The rest go straight to a shared object or a static
 * function.
 */
#include "cHostLinks.h"

#include "screens/Platform/BluetoothInterface.h"
#include "screens/Platform/CQuillstarCallBack.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Card/cCharacterCardEnchantLayer.h"
#include "screens/Card/cCharacterCardEquipLayer.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Lobby/cCloverRPDefence.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Shop/cGotchaPopup.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "screens/Shop/cPieceZzimItemNoticePopup.h"
#include "cSceneManager.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Common/cNoticeBox.h"
#include "model/cPopUpManager.h"

// getCardSceneTab returns the card scene's own tab number unchanged, while users of the host
// compare it with the host's constants. A renumbering on one side alone therefore stops the build
// here.
static_assert(cAccountHost::kCardTabEquip == cCharacterCardScene::kTabEquip, "equip tab");
static_assert(cAccountHost::kCardTabEnchant == cCharacterCardScene::kTabEnchant, "enchant tab");
static_assert(cAccountHost::kCardTabJewel == cCharacterCardScene::kTabJewel, "jewel tab");

namespace {
// Null when there is no current scene or when it is not the lobby. The three lobby updates below
// rely on this and do nothing then.
cLobbyScene* currentLobby() { return dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->getCurScene()); }
}  // namespace

// ---- account host ----

void cSceneAccountHost::UpdateNewUI() {
    if (cLobbyScene* lobby = currentLobby()) lobby->UpdateNewUI();
}

void cSceneAccountHost::UpdateGameInviteState() {
    if (cLobbyScene* lobby = currentLobby()) lobby->UpdateGameInviteState();
}

void cSceneAccountHost::showEventTimeoutBox() {
    if (cLobbyScene* lobby = currentLobby()) lobby->showEventTimeoutBox();
}

void cSceneAccountHost::UpdateFriendList() { cRoomScene::UpdateFriendList(); }

void cSceneAccountHost::ShowBookMarkNoticeBox(const char* text) { cBookMarkNoticeBox::ShowNoticeBox(text); }

// Hands on the family manager's pointer as it is; no copy is made here, so changes made through it
// reach whatever list the manager gave out.
std::map<int64_t, cFamilyMemberInfo>* cSceneAccountHost::getFamilyMemberList() {
    return cFamilyManager::sharedClass()->getMemberList();
}

void cSceneAccountHost::AddFamilySendInviteUser(long long uid) {
    cFamilyManager::sharedClass()->AddFamilySendInviteUser(uid);
}

void cSceneAccountHost::updateBluetoothInvitingTime(float dt) { BluetoothInterface::getInstance()->updateInvitingTime(dt); }

bool cSceneAccountHost::getIsCloverRPDefenceUse(int seed, bool clearIfFree) {
    return cCloverRPDefence::getIsCloverRPDefenceUse(seed, clearIfFree);
}

// Without a patch manager the answer is false, so no map counts as needing a download.
bool cSceneAccountHost::isNeedMapDownload(int mapKind) { return gPatchManager && gPatchManager->isNeedMapDownload(mapKind); }

bool cSceneAccountHost::hasItemShopPopup() const { return cItemShopTabPopup::getCurrentScenePopup() != nullptr; }

// Refreshes the open shop without moving the player: the pair it shows now is passed straight
// back. A shop on (3, 1) gets UpdateTab(3, 1).
void cSceneAccountHost::UpdateItemShopTab() {
    if (cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup()) {
        const std::pair<int, int> tab = shop->getTabInfo();
        shop->UpdateTab(tab.first, tab.second);
    }
}

bool cSceneAccountHost::isListablePackage(int itemId) const { return cItemShopTabPopup::isListablePackage(itemId); }

bool cSceneAccountHost::hasCardScene() const { return cCharacterCardScene::getCurrent() != nullptr; }

// Gives 0 when no card scene is open; hasCardScene tells that case from a tab number.
int cSceneAccountHost::getCardSceneTab() const {
    cCharacterCardScene* cards = cCharacterCardScene::getCurrent();
    return cards ? cards->getCurrentTab() : 0;
}

int64_t cSceneAccountHost::getEnchantTargetCardUID() const {
    cCharacterCardScene* cards = cCharacterCardScene::getCurrent();
    return cards ? cards->getCardEnchantLayer()->getTargetCardUID() : 0;
}

int64_t cSceneAccountHost::getJewelTabCardUID() const {
    cCharacterCardScene* cards = cCharacterCardScene::getCurrent();
    return cards ? cards->getJewelTabCardUID() : 0;
}

// The host passes a number where the scene wants a yes or no: 0 becomes false, and 1, 2 or -1
// become true.
void cSceneAccountHost::UpdateJewelTab(int kind) {
    if (cCharacterCardScene* cards = cCharacterCardScene::getCurrent()) cards->UpdateJewelTab(kind != 0);
}

// Both the scene and its equip layer may be absent, so each is tested before the call.
void cSceneAccountHost::HideSelectEquip(int kind) {
    if (cCharacterCardScene* cards = cCharacterCardScene::getCurrent())
        if (cCharacterCardEquipLayer* tab = cards->getCardEquipLayer()) tab->HideSelectEquip(kind);
}

void cSceneAccountHost::purgeLuckyMileageSystem() { cLuckyMileageSystem::purgeSharedClass(); }

// ---- client host ----

void cSceneClientHost::RecvPacketProcess(int id, char* body, int length, const char* receivedHeader) {
    // The packet goes on within this call, with pointer and length unchanged; nothing is copied or
    // queued here.
    cSceneManager::sharedClass()->RecvPacketProcess(id, body, length, receivedHeader);
}

// The flag belongs to the class and not to a popup, so it can be set while no notice is open.
void cSceneClientHost::setPieceZzimNoticeShow(bool show) { cPieceZzimItemNoticePopup::s_isShow = show; }

void cSceneClientHost::ShowMessageBoxNotEnoughSkillInventory() { cMessageBox::ShowMessageBoxNotEnoughSkillInventory(); }

// The popup is looked up by tag and then checked by type, so a closed popup, or another type under
// that tag, leaves the call without effect.
void cSceneClientHost::setGotchaButtonState(bool enabled) {
    if (auto* gacha = dynamic_cast<cGotchaPopup*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cGotchaPopup)))
        gacha->setGotchaButtonState(enabled);
}

// The host's call has no second argument, so the message box gets 0 each time.
void cSceneClientHost::ShowMessageBoxErrorDisconnect(const char* key) { cMessageBox::ShowMessageBoxErrorDisconnect(key, 0); }

std::string cSceneClientHost::makeCommonLogElement() { return CQuillstarCallBack::sharedClass()->makeCommonLogElement(); }

void cSceneClientHost::resetSession() { KaroQuillstarSManager::sharedClass()->resetSession(); }

void cSceneClientHost::SendDisconnectLog(const std::string& callFun) {
    KaroQuillstarSManager::sharedClass()->SendDisconnectLog(callFun);
}
