/*
 * Keeps a table of the short-range modes the device can use and forwards commands to the Java
 * class that drives the radios. initialize must run first: it lists the candidate modes and asks
 * Java about each capability, and the mode selection methods consult that table. Commands then go
 * out as single Java calls, while events come back through onStart, onStop and scannedPayload to
 * the listener. Payloads are limited to the same size whether read over NFC or scanned.
 */
#include "ShortRangeCommunications.h"

#include <cstring>
#include <memory>

#include "engine/Log.h"
#include "host/JavaStaticCalls.h"

namespace {
std::unique_ptr<ShortRangeCommunications>& slot() {
    static std::unique_ptr<ShortRangeCommunications> s;
    return s;
}
host::JavaStaticCalls* java() { return host::JavaStaticCalls::instance(); }
constexpr const char* kClass = host::javaclass::SHORT_RANGE;
}  // namespace

ShortRangeCommunications* ShortRangeCommunications::getInstance() {
    if (!slot()) slot().reset(new ShortRangeCommunications);
    return slot().get();
}

void ShortRangeCommunications::purgeInstance() { slot().reset(); }

void ShortRangeCommunications::initialize() {
    if (m_initialized) return;
    m_initialized = true;
    // The order is the preference order of the two default selections, so moving an entry changes
    // which mode a device gets.
    for (_MODE mode : {MODE_BLUETOOTH_2, MODE_LE_ADVERTISING, MODE_NFC, MODE_BLUETOOTH_ADVERTISING, MODE_BLUETOOTH_SCAN,
                       MODE_LE_SCAN})
        m_candidates.push_back(mode);
    setSupportedMap();
}

// Can be called again to refresh the answers, since each entry is overwritten. Before initialize
// there are no candidates, so the table stays empty and every mode counts as unsupported.
void ShortRangeCommunications::setSupportedMap() {
    m_bluetooth = getPlatformIsSupportedBluetooth();
    m_ble = getPlatformIsSupportedBluetoothLowEnergy();
    m_bleScan = getPlatformIsSupportedScanBluetoothLowEnergy();
    m_bleAdvertise = getPlatformIsSupportedAdvertiseBluetoothLowEnergy();
    m_nfc = getPlatformIsSupportedNFC();
    for (_MODE mode : m_candidates) {
        bool supported = false;
        switch (mode) {
        case MODE_NFC: supported = m_nfc; break;
        // The three classic Bluetooth modes share one capability, while Low Energy advertising and
        // scanning are asked about separately: a device may scan but not advertise.
        case MODE_BLUETOOTH_2:
        case MODE_BLUETOOTH_ADVERTISING:
        case MODE_BLUETOOTH_SCAN: supported = m_bluetooth; break;
        case MODE_LE_ADVERTISING: supported = m_bleAdvertise; break;
        case MODE_LE_SCAN: supported = m_bleScan; break;
        default: break;
        }
        m_supported[mode] = supported;
    }
}

// Takes a plain int, so unknown numbers can arrive; they are not in the map and give false. find
// is used because operator[] would insert an entry.
bool ShortRangeCommunications::isSupported(int mode) const {
    auto it = m_supported.find(static_cast<_MODE>(mode));
    return it != m_supported.end() && it->second;
}

bool ShortRangeCommunications::getPlatformIsSupportedBluetooth() {
    return java()->callBoolean(kClass, "JniIsSupportedBluetooth");
}
bool ShortRangeCommunications::getPlatformIsSupportedBluetoothLowEnergy() {
    return java()->callBoolean(kClass, "JniIsSupportedBluetoothLowEnergy");
}
bool ShortRangeCommunications::getPlatformIsSupportedScanBluetoothLowEnergy() {
    return java()->callBoolean(kClass, "JniIsSupportedScanBluetoothLowEnergy");
}
bool ShortRangeCommunications::getPlatformIsSupportedAdvertiseBluetoothLowEnergy() {
    return java()->callBoolean(kClass, "JniIsSupportedAdvertiseBluetoothLowEnergy");
}
bool ShortRangeCommunications::getPlatformIsSupportedNFC() { return java()->callBoolean(kClass, "JniIsSupportedNFC"); }

bool ShortRangeCommunications::selectMode(int mode) {
    if (!isSupported(mode)) return false;
    return java()->call(kClass, "JniSelectMode", "(I)V", {std::to_string(mode)});
}

// Candidates are tried as 2, 3, 1, 4. Without classic Bluetooth but with Low Energy advertising
// and NFC, 2 fails and 3 is selected before NFC is looked at.
bool ShortRangeCommunications::selectDefaultAdvertiser() {
    for (_MODE mode : m_candidates)
        if (mode <= kLastAdvertiserMode && isSupported(mode)) {
            selectMode(mode);
            return true;
        }
    return false;
}

// Classic scanning (101) comes before Low Energy scanning (102), so 102 is selected only on a
// device without classic Bluetooth support.
bool ShortRangeCommunications::selectDefaultScanner() {
    for (_MODE mode : m_candidates)
        if (mode >= 100 && isSupported(mode)) {
            selectMode(mode);
            return true;
        }
    return false;
}

void ShortRangeCommunications::setServiceName(const std::string& name) {
    java()->call(kClass, "JniSetServiceName", "(Ljava/lang/String;)V", {name});
}

void ShortRangeCommunications::setActionDuration(int duration) {
    java()->call(kClass, "JniSetActionDuration", "(I)V", {std::to_string(duration)});
}

void ShortRangeCommunications::startAdvertising(const std::string& payload) {
    java()->call(kClass, "JniStartAdvertising", "(Ljava/lang/String;)V", {payload});
}

void ShortRangeCommunications::startScan() { java()->call(kClass, "JniStartScan", "()V"); }

void ShortRangeCommunications::stop() { java()->call(kClass, "JniStop", "()V"); }

// Each call replaces the stored payload with a fresh read, so an earlier one is lost even if the
// new answer is empty.
std::string ShortRangeCommunications::getNFCPayload() {
    m_nfcPayload.clear();
    m_nfcPayload = java()->callText(kClass, "JniGetNFCPayload", "()Ljava/lang/String;");
    if (m_nfcPayload.size() > kMaxPayloadBytes) {
        engine::logError("ShortRangeCommunications: the NFC payload is cut to %zu bytes", kMaxPayloadBytes);
        m_nfcPayload.resize(kMaxPayloadBytes);
    }
    // Runs after the cut, so the Java side is asked to drop the whole payload even when only its
    // first 4096 bytes were kept.
    if (!m_nfcPayload.empty()) removeNFCPayload();
    return m_nfcPayload;
}

void ShortRangeCommunications::removeNFCPayload() { java()->call(kClass, "JniRemoveNFCPayload", "()V"); }

void ShortRangeCommunications::onStart() {
    if (m_listener) m_listener->onStart();
}

void ShortRangeCommunications::onStop() {
    engine::log("ShortRangeCommunications::onStop()");
    if (m_listener) m_listener->onStop();
}

// The listener still gets a call for a null or empty payload, with an empty string. A payload of
// 5000 bytes arrives as its first 4096. The explicit length lets the data contain zero bytes.
void ShortRangeCommunications::scannedPayload(const char* payload, std::size_t length) {
    if (!m_listener) return;
    if (!payload) length = 0;
    if (length > kMaxPayloadBytes) {
        engine::logError("ShortRangeCommunications: a scanned payload is cut to %zu bytes", kMaxPayloadBytes);
        length = kMaxPayloadBytes;
    }
    m_listener->scannedPayload(length ? std::string(payload, length) : std::string());
}

// Looks one byte past the limit so that an overlong text is still noticed: 5000 characters measure
// as 4097, which the other overload logs and cuts to 4096.
void ShortRangeCommunications::scannedPayload(const char* payload) {
    scannedPayload(payload, payload ? strnlen(payload, kMaxPayloadBytes + 1) : 0);
}
