#pragma once
// The nearby-friend invitation over Bluetooth: advertising the own player from the channel
// select screen, scanning from the room's invite popup, the 120 s countdown of a run, the
// players found and the invitations received from them. The transport is the short-range
// bridge's; everything here waits for initBluetooth().
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BluetoothFriendInfo.h"
#include "ShortRangeCommunications.h"
#include "engine/Ref.h"

namespace engine {
class Node;
}
class cRoomFriendListPopup;

// A screen that shows a Bluetooth run (the channel select scene, the invite popup's nearby tab).
class BluetoothRunView {
public:
    virtual ~BluetoothRunView() = default;
    virtual void onBluetoothStart() = 0;
    virtual void onBluetoothStop() = 0;
    virtual void updateBluetoothRemainSec(int seconds) = 0;
};

class BluetoothInterface : public engine::Ref, public ShortRangeCommunicationsInterface {
public:
    static constexpr const char* SERVICE_NAME = "karo_vestan";
    static constexpr int RUN_SECONDS = 120;
    static constexpr int ORDER_STOP_POPUP = 40;
    static constexpr int INSTANT_FRIEND_LIST_POPUP = 350;
    static constexpr int TAB_NEARBY = 2;

    struct Invite {
        char message[64];
        char picture[512];
    };

    static BluetoothInterface* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }
    // Whether the instance exists; screens leaving at shut-down check it rather than make one.
    static bool hasSharedClass();
    // Older names of the same instance.
    static BluetoothInterface* getInstance() { return sharedClass(); }
    static void purgeInstance() { purgeSharedClass(); }

    void initBluetooth();
    bool getIsInitBluetooth() const { return m_initialized; }
    void setIgnoreGuest(bool ignore) { m_ignoreGuest = ignore; }
    // Guests are never skipped on this platform, whatever the configuration said.
    bool getIgnoreGuest() const { return false; }
    bool getStoredIgnoreGuest() const { return m_ignoreGuest; }

    bool isSupportAdvertising() const;
    bool startAdvertising();
    bool startScan();
    void stop();
    void setBluetoothForceStop(bool force) { m_forceStop = force; }

    void onStart() override;
    void onStop() override;
    void scannedPayload(const std::string& payload) override;
    void updateRemain(float dt);

    void updateScrollWithRememberList();
    void clearBluetoothFriendInfoList();
    // Appends a player not yet listed (by "uuid"); false for a duplicate.
    bool addBluetoothFriendInfo(const BluetoothFriendInfo& info);
    BluetoothFriendInfo* findBluetoothFriendInfo(int64_t userId) const;
    void updateInvitingTime(float dt);
    void applicationWillEnterForeground(float secondsInBackground);

    void setInvite(int64_t userId, const std::string& message, const std::string& picture);
    const Invite* getInvite(int64_t userId) const;

    void closePopups();
    float getRemain() const { return m_remain; }
    cRoomFriendListPopup* getFriendListPopup(int sceneId) const;
    void onStopPopupClosed(engine::Node* popup);

    ~BluetoothInterface() override;

private:
    BluetoothInterface() = default;
    // The screen showing the run in the current scene: the channel select scene, or the invite
    // popup on its nearby tab in a room; null elsewhere.
    BluetoothRunView* runView(bool& inRoom) const;
    void scheduleCountdown();
    void unscheduleCountdown();

    bool m_initialized = false;
    bool m_ignoreGuest = false;
    float m_remain = -1.0f;
    std::vector<std::unique_ptr<BluetoothFriendInfo>> m_friends;
    std::map<int64_t, Invite> m_invites;
    engine::Node* m_stopPopup = nullptr;
    bool m_forceStop = false;
    bool m_listBusy = false;
    float m_invitingAccum = 0.0f;
    bool m_countdownScheduled = false;
};
