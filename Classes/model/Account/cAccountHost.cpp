// The account host's slot and the neutral host that answers until the app's start-up sets the
// screens' one.
#include "cAccountHost.h"

namespace {
// Gives each query a neutral answer (false, 0 or null) and does nothing for each refresh, so
// callers of get() need no test for a missing host.
class NoScreensHost final : public cAccountHost {
public:
    void UpdateNewUI() override {}
    void UpdateGameInviteState() override {}
    void showEventTimeoutBox() override {}
    void UpdateFriendList() override {}
    void ShowBookMarkNoticeBox(const char*) override {}
    // Null here means no family at all, so callers must test the pointer before walking the map.
    std::map<int64_t, cFamilyMemberInfo>* getFamilyMemberList() override { return nullptr; }
    void AddFamilySendInviteUser(long long) override {}
    void updateBluetoothInvitingTime(float) override {}
    bool getIsCloverRPDefenceUse(int, bool) override { return false; }
    bool isNeedMapDownload(int) override { return false; }
    bool hasItemShopPopup() const override { return false; }
    void UpdateItemShopTab() override {}
    bool isListablePackage(int) const override { return false; }
    bool hasCardScene() const override { return false; }
    int getCardSceneTab() const override { return 0; }
    int64_t getEnchantTargetCardUID() const override { return 0; }
    int64_t getJewelTabCardUID() const override { return 0; }
    void UpdateJewelTab(int) override {}
    void HideSelectEquip(int) override {}
    void purgeLuckyMileageSystem() override {}
};

NoScreensHost g_noScreens;
cAccountHost* g_host = nullptr;
}  // namespace

// Chooses the host on each call; a reference kept from before a set() still names the earlier
// host.
cAccountHost& cAccountHost::get() { return g_host ? *g_host : g_noScreens; }
// Stores the pointer without taking ownership, and the previous host is not deleted; nullptr
// brings the neutral host back.
void cAccountHost::set(cAccountHost* host) { g_host = host; }
