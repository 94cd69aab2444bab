#pragma once
// Opens an address in the system browser through the app's Java side. Only web addresses
// ("http://" or "https://") are passed on: the addresses come from server texts and tables,
// and another scheme (intent:, file:, javascript:) would let them start anything on the device.
#include <string>

class cUrlLink {
public:
    static void UrlLink(const std::string& address);
    static void OpenLink(const std::string& address) { UrlLink(address); }
    // Whether the browser may be given the address (a web scheme, case aside).
    static bool isWebAddress(const std::string& address);
};

// "UrlLink" "(Ljava/lang/String;)V" of the app's web utility class; nothing when it is missing.
void JUrlLink(const std::string& address);
