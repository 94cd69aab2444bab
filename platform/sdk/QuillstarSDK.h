#pragma once
// A local stand-in for the publisher SDK. It takes the calls the game makes (session, sign-in,
// channels, views, Facebook, push, logs), records each with its arguments, and answers the
// ones the real SDK answers through the one listener, later, on the main thread, when the
// host pumps it (once a frame). Tests script it: the texts it reports, a JSON answer for the
// next call of a name (or none), and they read back the calls it took.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sdk {

// The SDK's listener: every callback has an empty default. The bool is the SDK's success
// flag, the text its answer JSON.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void onCreateSession(bool) {}
    virtual void onSignIn(bool, const std::string&) {}
    virtual void onGetGameToken(const std::string&) {}
    virtual void onGetCountryCode(const std::string&) {}
    virtual void onGetJoinedCountryCode(const std::string&) {}
    virtual void onGetIPAddress(const std::string&) {}
    virtual void onGetRegion(const std::string&) {}
    virtual void onGetChannelId(const std::string&) {}
    virtual void onGetSDKVersion(const std::string&) {}
    virtual void onGetTimeZone(const std::string&) {}
    virtual void onGetLanguage(const std::string&) {}
    virtual void onGetZone(const std::string&) {}
    virtual void onGetPlayerId(const std::string&) {}
    virtual void onGetQVDeviceKey(const std::string&) {}
    virtual void onChannelSignIn(bool, const std::string&) {}
    virtual void onConnectToChannel(bool, const std::string&) {}
    virtual void onDisconnectFromChannel(bool, const std::string&) {}
    virtual void onSelectChannelConnectOption(bool, const std::string&) {}
    virtual void onResetSession() {}
    virtual void onFacebookMyInfo(bool, const std::string&) {}
    virtual void onFacebookFriendList(bool, const std::string&) {}
    virtual void onFacebookInvite(bool, const std::string&) {}
    virtual void onFacebookInviters(bool, const std::string&) {}
    virtual void onFacebookDeleteInviters(bool, const std::string&) {}
    virtual void onFacebookPostImage(bool, const std::string&) {}
    virtual void onUiViewNotice(int) {}
    virtual void onUiViewPromotion(int, int) {}
    virtual void onUiViewCoupon(int) {}
    virtual void onUiViewCustomerSupport(int) {}
    virtual void onUiViewGameReview(int) {}
    virtual void onGetAllowPushNotification(bool, const std::string&, bool, bool, bool) {}
    virtual void onSetAllowPushNotification(bool, const std::string&) {}
    virtual void onCommonLogEvent() {}
    virtual void onCommonLogElement(const std::string&) {}
};

// How the promotion view looks; the fields in the SDK's order.
struct PromotionConfiguration {
    bool fullScreen = false;
    bool transparent = false;
    std::string color;
    bool showTitle = false;
    bool showClose = false;
    bool showToday = false;
    bool landscape = false;
    bool debug = false;
    std::string mode;
};

class QuillstarSDK {
public:
    struct Settings {
        std::string playerId = "test-player-0001";
        std::string gameToken = "test-game-token";
        std::string sdkVersion = "1.0.0";
        std::string timeZone = "UTC";
        std::string deviceKey = "test-device-key";
        std::string countryCode = "KR";
        std::string language = "en";
        std::string zone = "real";
        std::string osChannelId = "test-os-channel";
        // The element the common-log request answers with; empty: no answer.
        std::string commonLogElement;
        int signInFailure = 0;  // non-zero: sign-in fails with this code
        // A messenger (Facebook) account signed in on the device: its channel id (empty: none,
        // the sign-in names no channel), its profile and its friends. With an id the sign-in
        // names the channel and goes on with its channel sign-in, the profile answers with the
        // name and picture, the friend list with the friends.
        struct FacebookFriend {
            std::string playerId;  // the friend's publisher player id
            std::string name;
            std::string pictureUrl;
            std::string facebookId;
        };
        std::string facebookChannelId;
        std::string facebookName;
        std::string facebookPictureUrl;
        std::vector<FacebookFriend> facebookFriends;
        bool openLinkResult = true;
    };
    using Answer = std::function<void(Listener&)>;
    struct Call {
        std::string name;
        std::vector<std::string> args;
        // "name arg1 arg2 …"
        std::string text() const;
    };

    static QuillstarSDK& instance();

    Settings& settings() { return m_settings; }
    // The next call of that name answers with this (a null answer: no answer at all) instead
    // of its usual one; several scripts of one name answer in turn.
    void script(const std::string& call, Answer answer);

    // ---- the SDK's calls ----
    // The JNI glue's hand-over of the host's Java VM.
    void setJavaVM(const void* vm);
    const void* getJavaVM() const { return m_javaVM; }
    void disUseSimpleLogic();
    void setListener(Listener* listener);
    Listener* getListener() const { return m_listener; }
    void setGameCode(const std::string& code);
    void setHttpTimeOutSec(int seconds);
    void setUsePush(bool on);
    void setZone(const std::string& zone);
    void setFacebookUrls(const std::string& appLink, const std::string& other);
    void setUseLog(bool on);
    void createSession();
    void getQVDeviceKey();
    void SignIn();
    void resetSession();
    void getPlayerId();
    void getCountryCode();
    void getGameToken();
    void getSDKVersion();
    void getTimeZone();
    void getLanguage();
    void getZone();
    void setLanguage(const std::string& language);
    void setAddPlusScope(bool on);
    void commonLogSetEventListener();
    void commonLogGetElements();
    void getAllowPushNotification();
    void setAllowPushNotification(bool a, bool b, bool c);
    void connectToChannel(int channel);
    void connectToChannel(const std::string& name);
    void disconnectFromChannel(int channel);
    void disconnectFromChannel(const std::string& name);
    void selectChannelConnectOption(int key);
    void displayNoticeView(int location);
    void setPromotionConfiguration(const PromotionConfiguration& config);
    void setCookie(const std::string& domain, const std::string& path, const std::string& name,
                   const std::string& value);
    void displayPromotionView(int location);
    void displayCouponView();
    void displayCustomerSupportView(int location);
    void displayGameReviewView();
    bool openLink(const std::string& a, const std::string& b);
    void customGooglePlusShowLeaderBoard(const std::string& id);
    void getFacebookMyInfo();
    void getFacebookFriendList();
    void facebookInviters();
    void facebookInviteFriends(const std::string& title, const std::string& message);
    void facebookPostUIFeed(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                            const std::string& e, const std::string& f);
    void facebookPostUIImage(const std::string& message, const std::string& path);
    void facebookDeleteInviters(const std::string& json);
    void sendPushNotification(const std::string& message, const std::string& playerKeysJson);
    void sendPushNotification(const std::string& message, const std::vector<std::string>& playerKeys);
    void quillstarSLog(int kind, int subKind, const std::string& name, const std::string& json);

    const std::string& deviceKey() const { return m_settings.deviceKey; }
    const PromotionConfiguration& promotionConfiguration() const { return m_promotion; }

    // ---- what it took ----
    // Each call as "name arg …" (the last 256).
    const std::vector<std::string>& calls() const { return m_callTexts; }
    const std::vector<Call>& callRecords() const { return m_calls; }
    int count(const std::string& name) const;
    // The last call of that name; null when none.
    const Call* last(const std::string& name) const;
    // The names of the calls taken, in order, without their arguments.
    std::vector<std::string> names() const;
    void clearCalls();

    // Delivers the answers queued before this pump to the listener in order; the number
    // delivered. Answers they cause wait for the next pump.
    int pump();
    // Pumps until nothing is queued (at most rounds pumps); the number delivered.
    int pumpAll(int rounds = 32);
    bool hasPending() const { return !m_pending.empty(); }
    // Back to a fresh SDK (default settings, no listener, scripts, answers or records).
    void reset();

private:
    QuillstarSDK() = default;
    void record(const std::string& name, std::vector<std::string> args = {});
    // Queues the scripted answer of the call, or else the given one (which may be null).
    void answer(const std::string& name, Answer usual);

    Settings m_settings;
    Listener* m_listener = nullptr;
    const void* m_javaVM = nullptr;
    PromotionConfiguration m_promotion;
    std::map<std::string, std::deque<Answer>> m_scripts;
    std::deque<Answer> m_pending;
    std::vector<Call> m_calls;
    std::vector<std::string> m_callTexts;
};

}  // namespace sdk
