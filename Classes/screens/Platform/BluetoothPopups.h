#pragma once
// The screens of the nearby-friend invitation: the advertising popup of the channel select
// scene, the stop popup, the offer to advertise again after a run ended by itself, and the
// row of a nearby player in the room's invite popup.
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayer.h"

struct BluetoothFriendInfo;

// Instant popup 369: "<btn>okBtn" starts advertising (the notice "gs3035" when it cannot).
class BluetoothPop01 : public CCZqPopupEx {
public:
    static constexpr int kInstantTag = 369;
    static BluetoothPop01* node();
    // Builds one and shows it on the current scene.
    static BluetoothPop01* open();
    void OnCommand(engine::Node* sender, void* command);

private:
    BluetoothPop01() = default;
    bool build();
};

// Instant popup 370: "<btn>okBtn" stops the run as the player's own stop (no offer follows).
class BluetoothStopAdPop : public CCZqPopupEx {
public:
    static constexpr int kInstantTag = 370;
    static BluetoothStopAdPop* node();
    static BluetoothStopAdPop* open();
    void OnCommand(engine::Node* sender, void* command);

private:
    BluetoothStopAdPop() = default;
    bool build();
};

// Queued under order 40 when a run stopped by itself: "<btn>okBtn" advertises again.
class BluetoothRestartPop : public CCZqPopupEx {
public:
    static BluetoothRestartPop* node();
    void OnCommand(engine::Node* sender, void* command);
    void onExit() override;

private:
    BluetoothRestartPop() = default;
    bool build();
};

// A nearby player in the invite popup's list, with the invite button and its 10 s countdown.
class BluetoothScrollItem : public CCZqUILayer {
public:
    static constexpr float kInvitingSeconds = 10.0f;
    // The row is made for one remembered player; the player outlives its row.
    static BluetoothScrollItem* item(BluetoothFriendInfo* info);
    void OnCommand(engine::Node* sender, void* command);
    void updateInviting(float dt);
    float getInvitingTime() const { return m_invitingTime; }
    void onExit() override;

private:
    BluetoothScrollItem() = default;
    bool build(BluetoothFriendInfo* info);
    void startCountdown();
    void stopCountdown();
    void showInviting();

    BluetoothFriendInfo* m_info = nullptr;
    int64_t m_userId = -1;
    float m_invitingTime = -1.0f;
    bool m_counting = false;
};
