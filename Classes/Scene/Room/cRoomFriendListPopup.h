#pragma once
// The room's invite popup (instant popup 350). So far what the nearby-friend invitation needs
// of it: the tab kind, its nearby tab that scans for players and lists them, the Bluetooth
// area with the run's seconds left. The friend tabs and their rows come with the room's work.
#include <vector>

#include "Platform/BluetoothInterface.h"
#include "RenderBridge/CCZqPopupEx.h"

class BluetoothScrollItem;
struct BluetoothFriendInfo;

class cRoomFriendListPopup : public CCZqPopupEx, public BluetoothRunView {
public:
    static constexpr int kInstantTag = 350;
    static constexpr int kTabNearby = 2;

    static cRoomFriendListPopup* node();
    // Builds one and shows it on the current scene under its tag.
    static cRoomFriendListPopup* open(int tabKind);

    int gettabKind() const { return m_tabKind; }
    // Entering the nearby tab scans and shows the players remembered; leaving it stops the
    // scan as the player's own stop and forgets them.
    void setTabKind(int kind);

    void onBluetoothStart() override;
    void onBluetoothStop() override;
    void updateBluetoothRemainSec(int seconds) override;
    bool isBluetoothRunning() const { return m_running; }
    int getBluetoothRemainSec() const { return m_remainSec; }
    void addItemBluetoothFriend(BluetoothFriendInfo* info);
    const std::vector<BluetoothScrollItem*>& getBluetoothRows() const { return m_rows; }

    void OnCommand(engine::Node* sender, void* command);
    void onExit() override;

private:
    cRoomFriendListPopup() = default;
    bool build();
    void leaveNearby();
    void clearRows();

    int m_tabKind = 0;
    bool m_running = false;
    int m_remainSec = -1;
    std::vector<BluetoothScrollItem*> m_rows;  // children of the list, retained while listed
};
