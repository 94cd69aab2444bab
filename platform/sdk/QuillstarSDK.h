#pragma once
// A local stand-in for the publisher SDK: it signs in with a test player id and reports what
// the real SDK reports (game token, SDK version, time zone, the player id, the Facebook
// profile) to one listener, on the main thread, when the host pumps it (once a frame). Tests
// script it: what it answers, whether sign-in fails, and they read back the calls it took.
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace sdk {

class Listener {
public:
    virtual ~Listener() = default;
    virtual void onGetGameToken(const std::string& token) = 0;
    virtual void onGetSDKVersion(const std::string& version) = 0;
    virtual void onGetTimeZone(const std::string& zone) = 0;
    virtual void onGetPlayerId(const std::string& playerId) = 0;
    virtual void onSignInFailed(int code) = 0;
    virtual void onFacebookMyInfo(bool ok, const std::string& json) = 0;
};

class QuillstarSDK {
public:
    struct Settings {
        std::string playerId = "test-player-0001";
        std::string gameToken = "test-game-token";
        std::string sdkVersion = "1.0.0";
        std::string timeZone = "UTC";
        std::string deviceKey = "test-device-key";
        int signInFailure = 0;  // non-zero: sign-in reports this error code instead of a player
    };

    static QuillstarSDK& instance();

    Settings& settings() { return m_settings; }
    void setListener(Listener* listener) { m_listener = listener; }
    Listener* getListener() const { return m_listener; }

    // Queues the reports of a sign-in: token, version, time zone, then the player id.
    void signIn();
    void requestFacebookMyInfo();
    const std::string& deviceKey() const { return m_settings.deviceKey; }
    // Views and logs the game asks of the SDK; kept as call records ("name arg …").
    void recordCall(const std::string& call);
    const std::vector<std::string>& calls() const { return m_calls; }

    // Delivers the queued reports to the listener in order; the number delivered.
    int pump();
    bool hasPending() const { return !m_pending.empty(); }
    // Back to a fresh SDK (default settings, no listener, nothing queued or recorded).
    void reset();

private:
    QuillstarSDK() = default;
    Settings m_settings;
    Listener* m_listener = nullptr;
    std::deque<std::function<void(Listener&)>> m_pending;
    std::vector<std::string> m_calls;
};

}  // namespace sdk
