/*
 * Checks an address against the two web schemes and, when it passes, keeps it as the last one
 * opened. A refused address leaves the kept one unchanged.
 */
#include "Scene/Popup/BrowserLink.h"

#include <cctype>

#include "engine/Log.h"

namespace {
std::string s_last;

bool hasPrefixNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return text.size() > i;
}
}  // namespace

bool BrowserLink::isWebAddress(const std::string& url) {
    return hasPrefixNoCase(url, "http://") || hasPrefixNoCase(url, "https://");
}

bool BrowserLink::Open(const std::string& url) {
    if (!isWebAddress(url)) {
        engine::logError("BrowserLink: an address that is not http or https was not opened");
        return false;
    }
    s_last = url;
    return true;
}

const std::string& BrowserLink::lastOpened() { return s_last; }
