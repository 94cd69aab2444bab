#pragma once
// The one road from the popups to the system browser: only "http://" and "https://" addresses
// leave the game; anything else (a local file, an app scheme, a script) is refused with a log
// line that does not show the address.
#include <string>

namespace BrowserLink {
bool isWebAddress(const std::string& url);
// True when the address was handed to the browser.
bool Open(const std::string& url);
// The last address handed on (empty before the first).
const std::string& lastOpened();
}  // namespace BrowserLink
