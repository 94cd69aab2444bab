#pragma once
// The short-range bridge to the app's Java side (NFC and Bluetooth advertising and scanning).
// The Java side reports back through the three native entries below, which reach the one
// listener set here. Main thread only.
#include <set>
#include <string>

class ShortRangeCommunicationsInterface {
public:
    virtual ~ShortRangeCommunicationsInterface() = default;
    virtual void onStart() = 0;
    virtual void onStop() = 0;
    virtual void scannedPayload(const std::string& payload) = 0;
};

class ShortRangeCommunications {
public:
    enum Mode {
        MODE_NFC = 1,
        MODE_BLUETOOTH_2 = 2,
        MODE_BLUETOOTH_ADVERTISING = 4,
        MODE_LE_ADVERTISING = 3,
        MODE_BLUETOOTH_SCAN = 101,
        MODE_LE_SCAN = 102,
    };

    static ShortRangeCommunications* getInstance();
    static void purgeInstance();

    // Once: asks the Java side which modes the device supports ("1,4,101").
    void initialize();
    bool isInitialized() const { return m_initialized; }
    void setServiceName(const std::string& name);
    const std::string& getServiceName() const { return m_serviceName; }
    void setShortRangeCommunicationsInterface(ShortRangeCommunicationsInterface* listener) { m_listener = listener; }
    ShortRangeCommunicationsInterface* getShortRangeCommunicationsInterface() const { return m_listener; }
    void setActionDuration(int seconds);
    int getActionDuration() const { return m_actionDuration; }
    bool isSupported(int mode) const { return m_supported.count(mode) != 0; }
    // False for a mode the device lacks; otherwise the Java side is told.
    bool selectMode(int mode);
    int getMode() const { return m_mode; }
    void startAdvertising(const std::string& payload);
    void startScan();
    void stop();

    // What the Java side reports.
    void deliverStart();
    void deliverStop();
    void deliverPayload(const std::string& payload);

private:
    ShortRangeCommunications() = default;
    bool m_initialized = false;
    std::set<int> m_supported;
    std::string m_serviceName;
    ShortRangeCommunicationsInterface* m_listener = nullptr;
    int m_actionDuration = 0;
    int m_mode = 0;
};

// The native entries the Java side calls.
void NativeShortRangeOnStart();
void NativeShortRangeOnStop();
void NativeShortRangeScannedPayload(const char* payload, int length);
