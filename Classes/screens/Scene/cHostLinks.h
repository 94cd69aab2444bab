/*
 * Declares two adapters without data members, which turn calls on abstract-looking hosts into
 * calls on the screens. As they hold no state, one object of each is enough, and replacing or
 * purging a screen needs no change in them. A signature that drifts from its host fails to compile
 * because of override.
 */
#pragma once
// The screens' side of the hosts that the account model and the network client declare: each
// call forwards to the owner's shared object at the time of the call (cLayerLinks::Connect
// sets them).
#include "client/cClientHost.h"
#include "model/Account/cAccountHost.h"

// Mixes commands to the screens with queries about them. The queries answer even when the screen
// asked about is closed, so callers need no check of their own first.
class cSceneAccountHost : public cAccountHost {
public:
    void UpdateNewUI() override;
    void UpdateGameInviteState() override;
    void showEventTimeoutBox() override;
    void UpdateFriendList() override;
    void ShowBookMarkNoticeBox(const char* text) override;
    std::map<int64_t, cFamilyMemberInfo>* getFamilyMemberList() override;
    void AddFamilySendInviteUser(long long uid) override;
    void updateBluetoothInvitingTime(float dt) override;
    bool getIsCloverRPDefenceUse(int seed, bool clearIfFree) override;
    bool isNeedMapDownload(int mapKind) override;
    bool hasItemShopPopup() const override;
    void UpdateItemShopTab() override;
    bool isListablePackage(int itemId) const override;
    bool hasCardScene() const override;
    int getCardSceneTab() const override;
    int64_t getEnchantTargetCardUID() const override;
    int64_t getJewelTabCardUID() const override;
    void UpdateJewelTab(int kind) override;
    void HideSelectEquip(int kind) override;
    void purgeLuckyMileageSystem() override;
};

// Serves the network client: it passes packets in and reports session trouble out. Apart from the
// log text, its calls return nothing, so the client gets no word on whether a popup was there to
// react.
class cSceneClientHost : public cClientHost {
public:
    void RecvPacketProcess(int id, char* body, int length, const char* receivedHeader) override;
    void setPieceZzimNoticeShow(bool show) override;
    void ShowMessageBoxNotEnoughSkillInventory() override;
    void setGotchaButtonState(bool enabled) override;
    void ShowMessageBoxErrorDisconnect(const char* key) override;
    std::string makeCommonLogElement() override;
    void resetSession() override;
    void SendDisconnectLog(const std::string& callFun) override;
};
