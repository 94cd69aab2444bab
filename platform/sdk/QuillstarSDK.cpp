/*
 * Stands in for the SDK by recording each request and queueing answers that reach the listener
 * only when the queue is pumped. A request records its name and arguments first; where a report
 * can follow, it then hands a usual answer to answer(), which a scripted answer for the same name
 * replaces. Answers wait in m_pending until pump() runs them against the listener set at that
 * moment, so no callback runs inside the request itself. Answers built from m_settings copy the
 * values at request time, so later changes do not alter a queued one.
 */
#include "sdk/QuillstarSDK.h"

#include <utility>

namespace sdk {

namespace {
// Limit on the recorded calls: the 257th drops the oldest, so count(), last() and names() see only
// this window.
constexpr std::size_t kKeptCalls = 256;

std::string flag(bool b) { return b ? "1" : "0"; }

// A JSON string literal of text (the stand-in's answers hold only its own settings).
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Quotes and backslashes get a backslash in front, so that they do not end the literal
        // early or start an escape.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

const char* channelName(int channel) {
    switch (channel) {
    case 1: return "Facebook";
    case 3: return "AppleGameCenter";
    case 4: return "GooglePlus";
    default: return "";
    }
}
}  // namespace

std::string QuillstarSDK::Call::text() const {
    std::string out = name;
    for (const std::string& a : args) out += " " + a;
    return out;
}

QuillstarSDK& QuillstarSDK::instance() {
    static QuillstarSDK s_sdk;
    return s_sdk;
}

// Scripts queue up per name: two answers for "SignIn" serve the next two sign-ins, then the usual
// answer returns. Only names passed to answer() are looked up, so a script for a record-only call
// such as setZone is not used.
void QuillstarSDK::script(const std::string& call, Answer answer) { m_scripts[call].push_back(std::move(answer)); }

void QuillstarSDK::record(const std::string& name, std::vector<std::string> args) {
    // Both lists lose their first entry together, so the same index keeps describing the same call
    // in each.
    if (m_calls.size() >= kKeptCalls) {
        m_calls.erase(m_calls.begin());
        m_callTexts.erase(m_callTexts.begin());
    }
    m_calls.push_back({name, std::move(args)});
    // The text is built from the stored call because args has already been moved from.
    m_callTexts.push_back(m_calls.back().text());
}

void QuillstarSDK::answer(const std::string& name, Answer usual) {
    auto it = m_scripts.find(name);
    if (it != m_scripts.end() && !it->second.empty()) {
        usual = std::move(it->second.front());
        // Removed once taken, so one script answers one request.
        it->second.pop_front();
    }
    // An empty answer queues nothing. Scripting one therefore silences a request that would
    // normally report.
    if (usual) m_pending.push_back(std::move(usual));
}

void QuillstarSDK::setJavaVM(const void* vm) {
    record("setJavaVM", {vm ? "vm" : "null"});
    m_javaVM = vm;
}

void QuillstarSDK::disUseSimpleLogic() { record("disUseSimpleLogic"); }

void QuillstarSDK::setListener(Listener* listener) {
    record("setListener", {listener ? "listener" : "null"});
    // The pointer is not owned and is used by later pump() calls, so the listener must outlive
    // them or be replaced here by null first.
    m_listener = listener;
}

void QuillstarSDK::setGameCode(const std::string& code) { record("setGameCode", {code}); }
void QuillstarSDK::setHttpTimeOutSec(int seconds) { record("setHttpTimeOutSec", {std::to_string(seconds)}); }
void QuillstarSDK::setUsePush(bool on) { record("setUsePush", {flag(on)}); }
// Only recorded: m_settings.zone is untouched, so getZone still reports the zone from the
// settings.
void QuillstarSDK::setZone(const std::string& zone) { record("setZone", {zone}); }
void QuillstarSDK::setFacebookUrls(const std::string& appLink, const std::string& other) {
    record("setFacebookUrls", {appLink, other});
}
void QuillstarSDK::setUseLog(bool on) { record("setUseLog", {flag(on)}); }

void QuillstarSDK::createSession() {
    record("createSession");
    answer("createSession", [](Listener& l) { l.onCreateSession(true); });
}

void QuillstarSDK::getQVDeviceKey() {
    record("getQVDeviceKey");
    // Copied for the lambda to capture by value, since it runs in a later pump(), when m_settings
    // may have changed or been reset.
    std::string key = m_settings.deviceKey;
    answer("getQVDeviceKey", [key](Listener& l) { l.onGetQVDeviceKey(key); });
}

// The settings choose among three outcomes, tested in this order: a nonzero signInFailure wins
// even if a Facebook channel is set, then a Facebook channel id, then a plain success with no
// channels.
void QuillstarSDK::SignIn() {
    record("SignIn");
    const int failure = m_settings.signInFailure;
    if (failure != 0) {
        // A signInFailure of 7 is reported as "code":7 inside "result".
        std::string json = "{\"result\":{\"domain\":\"sdk\",\"code\":" + std::to_string(failure) +
                           ",\"message\":\"sign-in failed\"}}";
        answer("SignIn", [json](Listener& l) { l.onSignIn(false, json); });
    } else if (!m_settings.facebookChannelId.empty()) {
        const std::string json = "{\"channelIds\":{\"Facebook\":" + quoted(m_settings.facebookChannelId) + "}}";
        // Both reports sit in one queued answer, so a single pump() delivers them back to back and
        // counts them as one, and a script replaces both.
        answer("SignIn", [json](Listener& l) {
            l.onSignIn(true, json);
            l.onChannelSignIn(true, json);
        });
    } else {
        answer("SignIn", [](Listener& l) { l.onSignIn(true, "{\"channelIds\":{}}"); });
    }
}

void QuillstarSDK::resetSession() {
    record("resetSession");
    answer("resetSession", [](Listener& l) { l.onResetSession(); });
}

void QuillstarSDK::getPlayerId() {
    record("getPlayerId");
    std::string v = m_settings.playerId;
    answer("getPlayerId", [v](Listener& l) { l.onGetPlayerId(v); });
}
void QuillstarSDK::getCountryCode() {
    record("getCountryCode");
    std::string v = m_settings.countryCode;
    answer("getCountryCode", [v](Listener& l) { l.onGetCountryCode(v); });
}
void QuillstarSDK::getGameToken() {
    record("getGameToken");
    std::string v = m_settings.gameToken;
    answer("getGameToken", [v](Listener& l) { l.onGetGameToken(v); });
}
void QuillstarSDK::getSDKVersion() {
    record("getSDKVersion");
    std::string v = m_settings.sdkVersion;
    answer("getSDKVersion", [v](Listener& l) { l.onGetSDKVersion(v); });
}
void QuillstarSDK::getTimeZone() {
    record("getTimeZone");
    std::string v = m_settings.timeZone;
    answer("getTimeZone", [v](Listener& l) { l.onGetTimeZone(v); });
}
void QuillstarSDK::getLanguage() {
    record("getLanguage");
    std::string v = m_settings.language;
    answer("getLanguage", [v](Listener& l) { l.onGetLanguage(v); });
}
void QuillstarSDK::getZone() {
    record("getZone");
    std::string v = m_settings.zone;
    answer("getZone", [v](Listener& l) { l.onGetZone(v); });
}

void QuillstarSDK::setLanguage(const std::string& language) { record("setLanguage", {language}); }
void QuillstarSDK::setAddPlusScope(bool on) { record("setAddPlusScope", {flag(on)}); }
void QuillstarSDK::commonLogSetEventListener() { record("commonLogSetEventListener"); }

void QuillstarSDK::commonLogGetElements() {
    record("commonLogGetElements");
    std::string element = m_settings.commonLogElement;
    // Stays empty when no element is set, so nothing is reported by default; answer() is still
    // called so that a script can supply a report.
    Answer usual;
    if (!element.empty()) usual = [element](Listener& l) { l.onCommonLogElement(element); };
    answer("commonLogGetElements", std::move(usual));
}

void QuillstarSDK::getAllowPushNotification() {
    record("getAllowPushNotification");
    // The usual report is fixed and does not reflect the flags last given to
    // setAllowPushNotification.
    answer("getAllowPushNotification", [](Listener& l) { l.onGetAllowPushNotification(true, "{}", true, true, true); });
}

void QuillstarSDK::setAllowPushNotification(bool a, bool b, bool c) {
    record("setAllowPushNotification", {flag(a), flag(b), flag(c)});
    answer("setAllowPushNotification", [](Listener& l) { l.onSetAllowPushNotification(true, "{}"); });
}

void QuillstarSDK::connectToChannel(int channel) {
    record("connectToChannel", {std::to_string(channel)});
    // Channel 1 gives {"channelIds":{"Facebook":...}}; a number channelName does not list gives an
    // empty key.
    std::string name = channelName(channel);
    std::string json = "{\"channelIds\":{" + quoted(name) + ":" + quoted(m_settings.osChannelId) + "}}";
    answer("connectToChannel", [json](Listener& l) { l.onConnectToChannel(true, json); });
}

// Shares its record name and script queue with the numeric overload; the recorded argument is the
// channel name here and the number there.
void QuillstarSDK::connectToChannel(const std::string& name) {
    record("connectToChannel", {name});
    std::string json = "{\"channelIds\":{" + quoted(name) + ":" + quoted(m_settings.osChannelId) + "}}";
    answer("connectToChannel", [json](Listener& l) { l.onConnectToChannel(true, json); });
}

void QuillstarSDK::disconnectFromChannel(int channel) {
    record("disconnectFromChannel", {std::to_string(channel)});
    answer("disconnectFromChannel", [](Listener& l) { l.onDisconnectFromChannel(true, "{}"); });
}

void QuillstarSDK::disconnectFromChannel(const std::string& name) {
    record("disconnectFromChannel", {name});
    answer("disconnectFromChannel", [](Listener& l) { l.onDisconnectFromChannel(true, "{}"); });
}

void QuillstarSDK::selectChannelConnectOption(int key) {
    record("selectChannelConnectOption", {std::to_string(key)});
    answer("selectChannelConnectOption", [](Listener& l) { l.onSelectChannelConnectOption(true, "{}"); });
}

void QuillstarSDK::displayNoticeView(int location) { record("displayNoticeView", {std::to_string(location)}); }

void QuillstarSDK::setPromotionConfiguration(const PromotionConfiguration& c) {
    // The latest configuration is kept whole, besides being recorded as text, where the flags
    // become "1" or "0".
    m_promotion = c;
    record("setPromotionConfiguration", {flag(c.fullScreen), flag(c.transparent), c.color, flag(c.showTitle),
                                         flag(c.showClose), flag(c.showToday), flag(c.landscape), flag(c.debug),
                                         c.mode});
}

void QuillstarSDK::setCookie(const std::string& domain, const std::string& path, const std::string& name,
                             const std::string& value) {
    record("setCookie", {domain, path, name, value});
}

void QuillstarSDK::displayPromotionView(int location) { record("displayPromotionView", {std::to_string(location)}); }
void QuillstarSDK::displayCouponView() { record("displayCouponView"); }
void QuillstarSDK::displayCustomerSupportView(int location) {
    record("displayCustomerSupportView", {std::to_string(location)});
}
void QuillstarSDK::displayGameReviewView() { record("displayGameReviewView"); }

bool QuillstarSDK::openLink(const std::string& a, const std::string& b) {
    record("openLink", {a, b});
    // Answers at once from the settings rather than through the queue, so scripts and pump() play
    // no part.
    return m_settings.openLinkResult;
}

void QuillstarSDK::customGooglePlusShowLeaderBoard(const std::string& id) {
    record("customGooglePlusShowLeaderBoard", {id});
}

void QuillstarSDK::getFacebookMyInfo() {
    record("getFacebookMyInfo");
    // An empty facebookChannelId counts as not connected, the same setting SignIn() tests, and is
    // reported as a failure with code -1.
    if (m_settings.facebookChannelId.empty()) {
        answer("getFacebookMyInfo",
               [](Listener& l) { l.onFacebookMyInfo(false, "{\"result\":{\"code\":-1,\"message\":\"not connected\"}}"); });
        return;
    }
    const std::string json = "{\"name\":" + quoted(m_settings.facebookName) +
                             ",\"url\":" + quoted(m_settings.facebookPictureUrl) + "}";
    answer("getFacebookMyInfo", [json](Listener& l) { l.onFacebookMyInfo(true, json); });
}

void QuillstarSDK::getFacebookFriendList() {
    record("getFacebookFriendList");
    if (m_settings.facebookChannelId.empty()) {
        // Unlike getFacebookMyInfo(), a missing channel brings no failure report: the request
        // stays unanswered unless scripted.
        answer("getFacebookFriendList", nullptr);
        return;
    }
    std::string json = "{\"friends\":[";
    for (std::size_t i = 0; i < m_settings.facebookFriends.size(); ++i) {
        const Settings::FacebookFriend& f = m_settings.facebookFriends[i];
        // The comma goes before every entry but the first, so an empty friend list still gives a
        // well-formed {"friends":[]}.
        if (i > 0) json += ",";
        json += "{\"playerID\":" + quoted(f.playerId) + ",\"name\":" + quoted(f.name) +
                ",\"url\":" + quoted(f.pictureUrl) + ",\"facebookID\":" + quoted(f.facebookId) + "}";
    }
    json += "]}";
    answer("getFacebookFriendList", [json](Listener& l) { l.onFacebookFriendList(true, json); });
}
// Has no usual answer, so the listener hears something only when a script was set for this name.
void QuillstarSDK::facebookInviters() { record("facebookInviters"); answer("facebookInviters", nullptr); }

void QuillstarSDK::facebookInviteFriends(const std::string& title, const std::string& message) {
    record("facebookInviteFriends", {title, message});
    answer("facebookInviteFriends", nullptr);
}

void QuillstarSDK::facebookPostUIFeed(const std::string& a, const std::string& b, const std::string& c,
                                      const std::string& d, const std::string& e, const std::string& f) {
    record("facebookPostUIFeed", {a, b, c, d, e, f});
}

void QuillstarSDK::facebookPostUIImage(const std::string& message, const std::string& path) {
    record("facebookPostUIImage", {message, path});
    answer("facebookPostUIImage", [](Listener& l) { l.onFacebookPostImage(true, "{}"); });
}

void QuillstarSDK::facebookDeleteInviters(const std::string& json) {
    record("facebookDeleteInviters", {json});
    answer("facebookDeleteInviters", [](Listener& l) { l.onFacebookDeleteInviters(true, "{}"); });
}

void QuillstarSDK::sendPushNotification(const std::string& message, const std::string& playerKeysJson) {
    record("sendPushNotification", {message, playerKeysJson});
}

// Recorded under a name of its own, so count("sendPushNotification") leaves these out. The message
// comes first, then one argument per key: "hi" with keys a and b is stored as hi, a, b.
void QuillstarSDK::sendPushNotification(const std::string& message, const std::vector<std::string>& playerKeys) {
    std::vector<std::string> args{message};
    args.insert(args.end(), playerKeys.begin(), playerKeys.end());
    record("sendPushNotificationList", std::move(args));
}

void QuillstarSDK::quillstarSLog(int kind, int subKind, const std::string& name, const std::string& json) {
    record("quillstarSLog", {std::to_string(kind), std::to_string(subKind), name, json});
}

int QuillstarSDK::count(const std::string& name) const {
    int n = 0;
    for (const Call& c : m_calls) n += c.name == name ? 1 : 0;
    return n;
}

// Searches from the newest call back. The pointer leads into m_calls, so a later record or
// clearCalls() may invalidate it; copy what must be kept.
const QuillstarSDK::Call* QuillstarSDK::last(const std::string& name) const {
    for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

std::vector<std::string> QuillstarSDK::names() const {
    std::vector<std::string> out;
    out.reserve(m_calls.size());
    for (const Call& c : m_calls) out.push_back(c.name);
    return out;
}

// Clears the recordings only; pending answers and scripts stay in place.
void QuillstarSDK::clearCalls() {
    m_calls.clear();
    m_callTexts.clear();
}

int QuillstarSDK::pump() {
    int delivered = 0;
    // The count is fixed before anything runs, so answers queued by a callback wait for the next
    // pump(). With two pending and the first causing a new request, this call delivers two and
    // leaves one.
    std::size_t n = m_pending.size();
    // The empty check covers a callback that calls reset(), which clears the queue while n is
    // still above zero.
    while (n-- > 0 && !m_pending.empty()) {
        Answer report = std::move(m_pending.front());
        // Taken off the queue before it runs, so a callback may add to or clear the queue without
        // disturbing the running answer.
        m_pending.pop_front();
        // Without a listener the answer is dropped, yet still counted as delivered.
        if (m_listener) report(*m_listener);
        ++delivered;
    }
    return delivered;
}

// Follows chains in which one answer triggers the next request. The limit on rounds ends the loop
// even if callbacks keep asking, and the result is the total over the rounds run.
int QuillstarSDK::pumpAll(int rounds) {
    int delivered = 0;
    while (rounds-- > 0 && hasPending()) delivered += pump();
    return delivered;
}

// Restores the state inside the same object, so references from instance() stay valid. The
// listener is forgotten too and must be set again before answers can reach it.
void QuillstarSDK::reset() {
    m_settings = Settings();
    m_listener = nullptr;
    m_javaVM = nullptr;
    m_promotion = PromotionConfiguration();
    m_scripts.clear();
    m_pending.clear();
    clearCalls();
}

}  // namespace sdk
