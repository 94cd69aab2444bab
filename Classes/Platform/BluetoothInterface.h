#pragma once
// The nearby-friend invitation over Bluetooth. So far what the patch scene and the scene
// manager ask of it: initBluetooth, the guest switch and closing its popups.
class BluetoothInterface {
public:
    static BluetoothInterface* getInstance();
    static void purgeInstance();

    void initBluetooth();
    void setIgnoreGuest(bool ignore) { m_ignoreGuest = ignore; }
    bool getIgnoreGuest() const { return m_ignoreGuest; }
    bool isInitialized() const { return m_initialized; }
    // Closes the invitation popups (before every change of scene).
    void closePopups() { ++m_closeCount; }
    int getCloseCount() const { return m_closeCount; }
    // The invitation's time left, advanced every frame by the client state.
    void setInvitingTime(float seconds) { m_invitingTime = seconds; }
    float getInvitingTime() const { return m_invitingTime; }
    void updateInvitingTime(float dt) { m_invitingTime = m_invitingTime > 0.0f ? m_invitingTime - dt : 0.0f; }

private:
    BluetoothInterface() = default;
    bool m_initialized = false;
    bool m_ignoreGuest = false;
    int m_closeCount = 0;
    float m_invitingTime = 0.0f;
};
