#pragma once
// The player-information web service. So far its addresses, read from the client
// configuration.
#include <string>

class CJSONObject;

class CVRX {
public:
    // "VRX_GAMEID_AOS" (else "VRX_GAMEID"), "VRX_URL" and "VRX_BASE_INTERLOCKING_URL".
    static void setURL(const CJSONObject& config);
    static const std::string& getGameID() { return s_gameID; }
    static const std::string& getURL() { return s_url; }
    static const std::string& getBaseInterlockingURL() { return s_baseInterlockingURL; }

private:
    static std::string s_gameID, s_url, s_baseInterlockingURL;
};
