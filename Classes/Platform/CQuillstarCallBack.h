#pragma once
// The publisher SDK's listener: the texts the SDK reports and the login requests carry (the
// game token, the SDK version, the time zone and the last common-log element), the sign-in's
// player id, the Facebook profile answer, and the queue of authentication error logs. None of
// these texts is ever logged: the token is a credential and the others describe the player.
#include <cstdint>
#include <deque>
#include <string>

#include "sdk/QuillstarSDK.h"

class CQuillstarCallBack : public sdk::Listener {
public:
    // One queued error-log post of the publisher's log service.
    struct AuthErrorLog {
        std::string os;
        int protocolVersion;
        int build;
        int kind;
        int64_t code;
        std::string message;  // at most 512 characters
        std::string function;
        std::string cid, pid;
    };

    static CQuillstarCallBack* sharedClass();
    static void purgeSharedClass();

    void onGetGameToken(const std::string& token) override { m_gameToken = token; }
    const std::string& getGameToken() const { return m_gameToken; }
    void onGetSDKVersion(const std::string& version) override { m_sdkVersion = version; }
    const std::string& getSDKVersion() const { return m_sdkVersion; }
    void onGetTimeZone(const std::string& zone) override { m_timeZone = zone; }
    // Stores the player id; while the login scene is current the login goes on to the master.
    void onGetPlayerId(const std::string& playerId) override;
    void onSignInFailed(int code) override;
    // Success or not, the login goes on to the game server while the login scene is current.
    void onFacebookMyInfo(bool ok, const std::string& json) override;

    // Queues an error-log post; never blocks. The message is cut to 512 characters.
    void QuillstarSAuthErrorSendLog(int kind, int64_t code, const char* message, const char* function);
    const std::deque<AuthErrorLog>& getAuthErrorLogs() const { return m_authErrorLogs; }
    void setCID(const std::string& cid) { m_cid = cid; }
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
    std::string m_cid;
    std::deque<AuthErrorLog> m_authErrorLogs;
};
