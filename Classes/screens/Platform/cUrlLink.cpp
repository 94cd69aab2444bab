/*
 * Checks the scheme of an address and hands accepted ones to a static Java method; an empty
 * address is dropped silently, a refused one with a log line.
 */
#include "cUrlLink.h"

#include <cctype>

#include "engine/Log.h"
#include "host/JavaStaticCalls.h"

namespace {
bool startsWithNoCase(const std::string& text, const char* prefix) {
    std::size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        // The cast is needed because tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}
}  // namespace

bool cUrlLink::isWebAddress(const std::string& address) {
    return startsWithNoCase(address, "http://") || startsWithNoCase(address, "https://");
}

void cUrlLink::UrlLink(const std::string& address) {
    if (address.empty()) return;
    if (!isWebAddress(address)) {
        engine::logError("cUrlLink: not a web address, not opened (%zu bytes)", address.size());
        return;
    }
    JUrlLink(address);
}

void JUrlLink(const std::string& address) {
    host::JavaStaticCalls::instance()->call(host::javaclass::WEB_UTIL, "UrlLink", "(Ljava/lang/String;)V", {address});
}
