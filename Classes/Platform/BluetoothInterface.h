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

private:
    BluetoothInterface() = default;
    bool m_initialized = false;
    bool m_ignoreGuest = false;
    int m_closeCount = 0;
};
