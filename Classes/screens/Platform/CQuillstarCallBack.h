#pragma once
// The publisher SDK's listener: it keeps the texts the SDK reports (the game token, SDK version
// and time zone the login carries, the country and language the logs carry, the device key,
// the last common-log element), and drives the sign-in road, the lobby and the SNS state on
// with the SDK's answers, on the main thread. None of these texts is ever logged: the token is
// a credential and the others describe the player.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "sdk/QuillstarSDK.h"

struct cJSON;

// Promotion web-view events, one handler per registration.
class XwPromotionWebViewEvent {
public:
    virtual ~XwPromotionWebViewEvent() = default;
    virtual void onOpend() {}
    virtual void onClosed() {}
    virtual void onFailed() {}
    virtual void onRewarded() {}
};

// Stops the music while the view is open and plays it again afterwards.
class XwPromotionWebViewEvent_StopBGM_OnWebView : public XwPromotionWebViewEvent {
public:
    void onOpend() override;
    void onClosed() override;
    int getSavedBGM() const { return m_savedBGM; }

private:
    int m_savedBGM = 0;
};

// A reward earned in the view is fetched from the game server.
class XwPromotionWebViewEvent_RefreshBillingReward : public XwPromotionWebViewEvent {
public:
    void onRewarded() override;
};

enum XW_PROMOTION_WEBVIEW_EVENT : int {
    XW_PROMOTION_WEBVIEW_EVENT_STOP_BGM = 0,
    XW_PROMOTION_WEBVIEW_EVENT_REFRESH_BILLING_REWARD = 1,
};

class CQuillstarCallBack : public sdk::Listener {
public:
    struct XwPromotionWebViewInfo {
        int location;
        XW_PROMOTION_WEBVIEW_EVENT kind;
        std::unique_ptr<XwPromotionWebViewEvent> handler;
    };

    static CQuillstarCallBack* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }
    ~CQuillstarCallBack() override;
    CQuillstarCallBack(const CQuillstarCallBack&) = delete;
    CQuillstarCallBack& operator=(const CQuillstarCallBack&) = delete;

    // ---- the sign-in road (CQuillstarCallBack.cpp) ----
    void onCreateSession(bool ok) override;
    void onSignIn(bool ok, const std::string& json) override;
    void onChannelSignIn(bool ok, const std::string& json) override;
    void onConnectToChannel(bool ok, const std::string& json) override;
    void onGetPlayerId(const std::string& playerId) override;
    void onSelectChannelConnectOption(bool ok, const std::string& json) override;

    // ---- reported texts ----
    void onGetGameToken(const std::string& v) override { m_gameToken = v; }
    void onGetCountryCode(const std::string& v) override { m_countryCode = v; }
    void onGetJoinedCountryCode(const std::string& v) override { m_joinedCountryCode = v; }
    void onGetIPAddress(const std::string& v) override { m_ipAddress = v; }
    void onGetRegion(const std::string& v) override { m_region = v; }
    void onGetChannelId(const std::string&) override {}
    void onGetSDKVersion(const std::string& v) override { m_sdkVersion = v; }
    void onGetTimeZone(const std::string& v) override { m_timeZone = v; }
    void onGetLanguage(const std::string& v) override { m_language = v; }
    void onGetZone(const std::string& v) override { m_zone = v; }
    void onGetQVDeviceKey(const std::string& v) override { m_deviceKey = v; }
    const std::string& getGameToken() const { return m_gameToken; }
    const std::string& getCountryCode() const { return m_countryCode; }
    const std::string& getSDKVersion() const { return m_sdkVersion; }
    const std::string& getTimeZone() const { return m_timeZone; }
    const std::string& getLanguage() const { return m_language; }
    const std::string& getZone() const { return m_zone; }
    // The SDK's device key, sent (base64) in event URLs; a device identifier, never logged.
    const std::string& getDeviceKey() const { return m_deviceKey; }
    void setDeviceKey(const std::string& key) { m_deviceKey = key; }

    // ---- the other answers (CQuillstarCallBackAnswers.cpp) ----
    void onResetSession() override;
    void onDisconnectFromChannel(bool ok, const std::string& json) override;
    void onFacebookMyInfo(bool ok, const std::string& json) override;
    void onFacebookFriendList(bool ok, const std::string& json) override;
    void onFacebookInvite(bool ok, const std::string& json) override;
    void onFacebookInviters(bool ok, const std::string& json) override;
    void onFacebookDeleteInviters(bool ok, const std::string& json) override;
    void onFacebookPostImage(bool ok, const std::string& json) override;
    void onUiViewNotice(int state) override { refreshOnReward(state); }
    void onUiViewPromotion(int state, int location) override;
    void onUiViewCoupon(int state) override { refreshOnReward(state); }
    void onUiViewCustomerSupport(int state) override { refreshOnReward(state); }
    void onUiViewGameReview(int state) override { refreshOnReward(state); }
    void onGetAllowPushNotification(bool, const std::string&, bool, bool, bool) override {}
    void onSetAllowPushNotification(bool, const std::string&) override {}
    void onCommonLogEvent() override;
    void onCommonLogElement(const std::string& element) override;

    // ---- promotion handlers (CQuillstarCallBackAnswers.cpp) ----
    bool addPromotionWebViewEvent(int location, XW_PROMOTION_WEBVIEW_EVENT kind);
    void clearPromotionWebViewEvent() { m_promotionHandlers.clear(); }

    // ---- reports and helpers ----
    // Builds the report body (CID and PID from the login-id file) and queues it with the
    // sender; never blocks.
    void QuillstarSAuthErrorSendLog(int kind, int64_t code, const char* message, const char* function);
    // The form body of a report; every value percent-encoded, ERRMSG cut to 512 characters
    // (on a UTF-8 boundary) before encoding.
    static std::string MakeReportBody(int kind, int64_t code, const std::string& message, const std::string& function,
                                      const std::string& cid, const std::string& pid);
    // Shows the login error popup (the guest one when the bridge says so) for code.
    void QuillstarSLoginError(int64_t code);
    // The stored element; when it is JSON, a formatted copy whose string member "I_World"
    // (when present) holds the game server's port in decimal. Empty when none is stored.
    std::string makeCommonLogElement() const;
    const std::string& getCommonLogElement() const { return m_commonLogElement; }
    static bool CheckUserCancelLogin(const std::string& message);
    void CallParseOnSendMessage(const std::string& json);
    static std::string getJsonItem(const cJSON* object, const char* name);
    static int getJsonItemInt(const cJSON* object, const char* name);
    static bool getJsonItemBool(const cJSON* object, const char* name);

private:
    CQuillstarCallBack();
    void refreshOnReward(int state);

    bool m_sessionCreated = false;
    std::string m_countryCode;
    std::string m_joinedCountryCode;
    std::string m_ipAddress;
    std::string m_region;
    std::string m_sdkVersion;
    std::string m_timeZone;
    std::string m_language;
    std::string m_gameToken;
    std::string m_zone;
    std::string m_deviceKey;
    std::list<XwPromotionWebViewInfo> m_promotionHandlers;
    std::string m_commonLogElement;
};
