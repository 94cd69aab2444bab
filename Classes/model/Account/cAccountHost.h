#pragma once
// What the account model asks of the screens above it: refreshing the lobby, the room and the
// card screens when their data changes, the notices it shows, and what it reads of the
// screens' own managers (the family's members, the seeds' RP defence, the map downloads, the
// item shop and the card screen's tabs), and it ends the screens' managers that go with the
// account. The screens implement it; the app's start-up sets the implementation once (set).
// Until then get() answers with a host that has no screen: it shows and refreshes nothing, has
// no family, no defence, no download, no shop and no card screen, and ends no manager.
#include <cstdint>
#include <map>

class cFamilyMemberInfo;

class cAccountHost {
public:
    // The card screen's tabs (cCharacterCardScene's kTab… values).
    enum eCardTab { kCardTabEquip = 1, kCardTabEnchant = 2, kCardTabJewel = 4 };

    virtual ~cAccountHost() = default;

    // --- the lobby, when it is the current scene ---
    virtual void UpdateNewUI() = 0;
    virtual void UpdateGameInviteState() = 0;
    virtual void showEventTimeoutBox() = 0;

    // --- the room ---
    // cRoomScene::UpdateFriendList.
    virtual void UpdateFriendList() = 0;

    // --- notices ---
    // cBookMarkNoticeBox::ShowNoticeBox.
    virtual void ShowBookMarkNoticeBox(const char* text) = 0;

    // --- the family and the nearby friends ---
    // cFamilyManager::getMemberList (null without a family manager).
    virtual std::map<int64_t, cFamilyMemberInfo>* getFamilyMemberList() = 0;
    virtual void AddFamilySendInviteUser(long long uid) = 0;
    // BluetoothInterface::updateInvitingTime.
    virtual void updateBluetoothInvitingTime(float dt) = 0;

    // --- seeds and maps ---
    // cCloverRPDefence::getIsCloverRPDefenceUse.
    virtual bool getIsCloverRPDefenceUse(int seed, bool clearIfFree) = 0;
    // The patch manager's isNeedMapDownload; false without a patch manager.
    virtual bool isNeedMapDownload(int mapKind) = 0;

    // --- the item shop popup of the current scene ---
    virtual bool hasItemShopPopup() const = 0;
    // Redraws the popup's open tab (cItemShopTabPopup::UpdateTab), when there is the popup.
    virtual void UpdateItemShopTab() = 0;
    // cItemShopTabPopup::isListablePackage.
    virtual bool isListablePackage(int itemId) const = 0;

    // --- the card screen, when it is the current scene ---
    virtual bool hasCardScene() const = 0;
    // Its open tab, 0 without the screen.
    virtual int getCardSceneTab() const = 0;
    // The card that the enchant tab works on, 0 without the screen.
    virtual int64_t getEnchantTargetCardUID() const = 0;
    virtual int64_t getJewelTabCardUID() const = 0;
    virtual void UpdateJewelTab(int kind) = 0;
    // The equip tab's HideSelectEquip.
    virtual void HideSelectEquip(int kind) = 0;

    // --- the screens' managers that end with the account ---
    // cLuckyMileageSystem::purgeSharedClass, from cGlobal's destructor.
    virtual void purgeLuckyMileageSystem() = 0;

    static cAccountHost& get();
    // The implementation lives as long as the program (or until set again, or set(nullptr)).
    static void set(cAccountHost* host);
};
