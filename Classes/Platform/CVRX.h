#pragma once
// The player-information web service: its addresses, read from the client configuration, and
// the service flags set at start-up (interlocking, the web page opened, the interlocking
// result).
#include <string>

class CJSONObject;

class CVRX {
public:
    // "VRX_GAMEID_AOS" (else "VRX_GAMEID"), "VRX_URL" and "VRX_BASE_INTERLOCKING_URL".
    static void setURL(const CJSONObject& config);
    static const std::string& getGameID() { return s_gameID; }
    static const std::string& getURL() { return s_url; }
    static const std::string& getBaseInterlockingURL() { return s_baseInterlockingURL; }

    static void setInterlocking(bool on) { s_interlocking = on; }
    static bool getInterlocking() { return s_interlocking; }
    static void setWebPageOpened(bool on) { s_webPageOpened = on; }
    static bool getWebPageOpened() { return s_webPageOpened; }
    static void setInterlockingResult(bool on) { s_interlockingResult = on; }
    static bool getInterlockingResult() { return s_interlockingResult; }

private:
    static inline bool s_interlocking = false;
    static inline bool s_webPageOpened = false;
    static inline bool s_interlockingResult = false;
    static std::string s_gameID, s_url, s_baseInterlockingURL;
};
