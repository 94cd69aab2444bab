#pragma once
// The publisher SDK's listener. (So far the texts the SDK reports and the login requests carry:
// the game token, the SDK version, the time zone and the last common-log element; the sign-in,
// channel and view callbacks come with the bridge.) None of these texts is ever logged: the
// token is a credential and the log element describes the player.
#include <string>

class CQuillstarCallBack {
public:
    static CQuillstarCallBack* sharedClass();
    static void purgeSharedClass();

    void onGetGameToken(const std::string& token) { m_gameToken = token; }
    const std::string& getGameToken() const { return m_gameToken; }
    void onGetSDKVersion(const std::string& version) { m_sdkVersion = version; }
    const std::string& getSDKVersion() const { return m_sdkVersion; }
    void onGetTimeZone(const std::string& zone) { m_timeZone = zone; }
    const std::string& getTimeZone() const { return m_timeZone; }
    void onCommonLogElement(const std::string& element) { m_commonLogElement = element; }
    // The SDK's device key, sent (base64) in event URLs; a device identifier, never logged.
    void setDeviceKey(const std::string& key) { m_deviceKey = key; }
    const std::string& getDeviceKey() const { return m_deviceKey; }

    // The stored element; when it is JSON, a formatted copy whose string member "I_World"
    // (when present) holds the game server's port in decimal. Empty when none is stored.
    std::string makeCommonLogElement() const;

private:
    CQuillstarCallBack() = default;
    std::string m_gameToken;
    std::string m_sdkVersion;
    std::string m_timeZone;
    std::string m_commonLogElement;
    std::string m_deviceKey;
};
