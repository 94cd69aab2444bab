/*
 * Sends short-range commands to a Java class by static calls and passes its reports to one
 * listener. initialize must run before selectMode, because the set of supported modes is empty
 * until then and each mode would be refused. Reports travel from the Native functions through the
 * singleton's deliver methods to the listener, and are dropped when none is set. The listener is a
 * raw pointer that is not owned, so it has to be cleared before it is destroyed.
 */
#include "Platform/ShortRangeCommunications.h"

#include <cerrno>
#include <cstdlib>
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

// Drops the listener and the supported modes too; the next getInstance starts blank and needs
// initialize again.
void ShortRangeCommunications::purgeInstance() { slot().reset(); }

void ShortRangeCommunications::initialize() {
    if (m_initialized) return;
    m_initialized = true;
    java()->call(kClass, "initialize", "()V");
    const std::string modes = java()->callText(kClass, "getSupportedModes", "()Ljava/lang/String;");
    std::size_t at = 0;
    while (at < modes.size()) {
        std::size_t end = modes.find(',', at);
        if (end == std::string::npos) end = modes.size();
        const std::string part = modes.substr(at, end - at);
        char* stop = nullptr;
        // strtol sets errno on overflow but does not reset it, so an old error would reject a good
        // number.
        errno = 0;
        long mode = std::strtol(part.c_str(), &stop, 10);
        // Keeps whole numbers from 1 to 999: "1,4x,,101" splits into "1", "4x", "" and "101", of
        // which 1 and 101 are stored.
        if (!part.empty() && stop && *stop == '\0' && errno == 0 && mode > 0 && mode < 1000)
            m_supported.insert(static_cast<int>(mode));
        at = end + 1;
    }
}

void ShortRangeCommunications::setServiceName(const std::string& name) {
    m_serviceName = name;
    java()->call(kClass, "setServiceName", "(Ljava/lang/String;)V", {name});
}

void ShortRangeCommunications::setActionDuration(int seconds) {
    m_actionDuration = seconds;
    java()->call(kClass, "setActionDuration", "(I)V", {std::to_string(seconds)});
}

bool ShortRangeCommunications::selectMode(int mode) {
    if (!isSupported(mode)) return false;
    m_mode = mode;
    java()->call(kClass, "selectMode", "(I)V", {std::to_string(mode)});
    return true;
}

void ShortRangeCommunications::startAdvertising(const std::string& payload) {
    java()->call(kClass, "startAdvertising", "(Ljava/lang/String;)V", {payload});
}

void ShortRangeCommunications::startScan() { java()->call(kClass, "startScan", "()V"); }

void ShortRangeCommunications::stop() { java()->call(kClass, "stop", "()V"); }

void ShortRangeCommunications::deliverStart() {
    if (m_listener) m_listener->onStart();
}

void ShortRangeCommunications::deliverStop() {
    if (m_listener) m_listener->onStop();
}

void ShortRangeCommunications::deliverPayload(const std::string& payload) {
    if (m_listener) m_listener->scannedPayload(payload);
}

void NativeShortRangeOnStart() { ShortRangeCommunications::getInstance()->deliverStart(); }
void NativeShortRangeOnStop() { ShortRangeCommunications::getInstance()->deliverStop(); }
void NativeShortRangeScannedPayload(const char* payload, int length) {
    // A missing or empty payload still reaches the listener, as an empty string; a negative length
    // would turn into a huge size in the cast below.
    if (!payload || length <= 0) {
        ShortRangeCommunications::getInstance()->deliverPayload(std::string());
        return;
    }
    ShortRangeCommunications::getInstance()->deliverPayload(std::string(payload, static_cast<std::size_t>(length)));
}
