#include "sdk/QuillstarSDK.h"

namespace sdk {

namespace {
constexpr std::size_t kKeptCalls = 64;
}

QuillstarSDK& QuillstarSDK::instance() {
    static QuillstarSDK s_sdk;
    return s_sdk;
}

void QuillstarSDK::signIn() {
    recordCall("signIn");
    Settings s = m_settings;
    m_pending.push_back([s](Listener& l) {
        l.onGetGameToken(s.gameToken);
        l.onGetSDKVersion(s.sdkVersion);
        l.onGetTimeZone(s.timeZone);
    });
    if (s.signInFailure != 0) m_pending.push_back([s](Listener& l) { l.onSignInFailed(s.signInFailure); });
    else m_pending.push_back([s](Listener& l) { l.onGetPlayerId(s.playerId); });
}

void QuillstarSDK::requestFacebookMyInfo() {
    recordCall("getFacebookMyInfo");
    m_pending.push_back([](Listener& l) { l.onFacebookMyInfo(false, std::string()); });
}

void QuillstarSDK::recordCall(const std::string& call) {
    if (m_calls.size() >= kKeptCalls) m_calls.erase(m_calls.begin());
    m_calls.push_back(call);
}

int QuillstarSDK::pump() {
    int delivered = 0;
    // A report may queue more (a sign-in answered by a request); those wait for the next pump.
    std::size_t n = m_pending.size();
    while (n-- > 0 && !m_pending.empty()) {
        auto report = std::move(m_pending.front());
        m_pending.pop_front();
        if (m_listener) report(*m_listener);
        ++delivered;
    }
    return delivered;
}

void QuillstarSDK::reset() {
    m_settings = Settings();
    m_listener = nullptr;
    m_pending.clear();
    m_calls.clear();
}

}  // namespace sdk
