#pragma once
// The program's side of the short-range bridge: the Java class ShortRangeCommunicationsManager
// does the radio work (NFC, Bluetooth and Bluetooth Low Energy advertising and scanning); this
// learns which modes the device supports, selects one, passes the service name, the run's
// duration and the payload, and hands the start, stop and scanned-payload events to the one
// registered listener. The payload is opaque here. Main thread only.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ShortRangeCommunicationsInterface {
public:
    virtual ~ShortRangeCommunicationsInterface() = default;
    virtual void onStart() = 0;
    virtual void onStop() = 0;
    virtual void scannedPayload(const std::string& payload) = 0;
};

class ShortRangeCommunications {
public:
    // Up to 99 advertising modes, from 100 scanning modes.
    enum _MODE : int32_t {
        MODE_NFC = 1,
        MODE_BLUETOOTH_2 = 2,
        MODE_LE_ADVERTISING = 3,
        MODE_BLUETOOTH_ADVERTISING = 4,
        MODE_BLUETOOTH_SCAN = 101,
        MODE_LE_SCAN = 102,
    };
    static constexpr int kLastAdvertiserMode = 99;
    // A scanned payload is copied up to this many bytes.
    static constexpr std::size_t kMaxPayloadBytes = 4096;

    static ShortRangeCommunications* getInstance();
    // Tests only.
    static void purgeInstance();

    // Once per process: the candidate modes 2, 3, 1, 4, 101, 102 and their support.
    void initialize();
    // Asks the five capability questions and fills the supported map from the answers.
    void setSupportedMap();
    bool isSupported(int mode) const;

    // The device's radios, as the Java side reports them (false when a method is missing).
    static bool getPlatformIsSupportedBluetooth();
    static bool getPlatformIsSupportedBluetoothLowEnergy();
    static bool getPlatformIsSupportedScanBluetoothLowEnergy();
    static bool getPlatformIsSupportedAdvertiseBluetoothLowEnergy();
    static bool getPlatformIsSupportedNFC();

    // False for an unsupported mode (nothing changes) or when the Java side lacks the method.
    bool selectMode(int mode);
    // The first supported candidate up to 99 (resp. from 100), in candidate order.
    bool selectDefaultAdvertiser();
    bool selectDefaultScanner();

    void setServiceName(const std::string& name);
    void setActionDuration(int duration);
    void startAdvertising(const std::string& payload);
    void startScan();
    void stop();
    // Reads the Java side's payload (and asks it to drop a non-empty one); the stored payload.
    std::string getNFCPayload();
    void removeNFCPayload();

    void setShortRangeCommunicationsInterface(ShortRangeCommunicationsInterface* listener) { m_listener = listener; }
    ShortRangeCommunicationsInterface* getShortRangeCommunicationsInterface() const { return m_listener; }

    // What the Java side reports through the natives; dropped while no listener is set.
    void onStart();
    void onStop();
    void scannedPayload(const char* payload, std::size_t length);
    void scannedPayload(const char* payload);

private:
    ShortRangeCommunications() = default;

    bool m_initialized = false;
    bool m_bluetooth = false;
    bool m_ble = false;
    bool m_bleScan = false;
    bool m_bleAdvertise = false;
    bool m_nfc = false;
    std::vector<_MODE> m_candidates;
    std::map<_MODE, bool> m_supported;
    std::string m_nfcPayload;
    ShortRangeCommunicationsInterface* m_listener = nullptr;  // not owned
};
