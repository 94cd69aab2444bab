#pragma once
// The terms consent: the terms of service and the privacy policy side by side in two native
// web views, a check for each, and OK once both are accepted, continuing by the mode it was
// started with (0 or 1 lobby, 2 account withdrawal, 3 a fresh login).
#include <cstdint>
#include <string>

#include "engine/Layer.h"

class CCZqPopupEx;
class cVkWebView;

class cPolicyPopup : public engine::Layer {
public:
    static const char* const BtnName[2];
    static constexpr int kTermsTag = 100;
    static constexpr int kPrivacyTag = 200;
    static constexpr int kWebViewZOrder = 100;
    // The continuation after OK: 0 or 1 the lobby, 2 the account withdrawal, 3 the login.
    static constexpr int kModeLogin = 3;

    // The settings key that remembers the accepted terms on this device.
    static constexpr const char* kConsentKey = "PolicyConsent";

    static cPolicyPopup* createPolicyPopup();
    // Whether a login has to ask for the consent first: a terms address is configured and the
    // player has not accepted it on this device.
    static bool NeedsConsent();
    ~cPolicyPopup() override;
    bool init() override;
    void InitPolicy();
    void StartWebView(int mode);
    void setCheck(int index, bool on);
    void SetSubInfo(const char* a, const char* b);
    void OnCommand(engine::Node* node, void* command);

    CCZqPopupEx* getUILayer() const { return m_ui; }
    void setUILayer(CCZqPopupEx* ui);
    cVkWebView* getWebView(int index) const { return index == 0 ? m_terms : index == 1 ? m_privacy : nullptr; }

private:
    cPolicyPopup() = default;
    void removeWebViews();

    CCZqPopupEx* m_ui = nullptr;
    cVkWebView* m_terms = nullptr;
    cVkWebView* m_privacy = nullptr;
    int m_mode = 0;
    bool m_check[2] = {false, false};
    std::string m_subInfo[2];
};

// A notice: a web page (types 0, 1, 3) or a plain text (type 2); type 1 shows at most once a
// day per key, counted from a dismissal with the check set.
class cNoticePopup : public engine::Layer {
public:
    static constexpr int kWebViewTag = 100;
    static constexpr int64_t kSuppressSeconds = 86401;

    // Null when the notice is not shown (a type-1 notice dismissed less than a day ago).
    static cNoticePopup* createNoticePopup(const char* content, const char* title, int type, int64_t number);
    ~cNoticePopup() override;

    bool StartWebView(int type, const char* content, const char* title, int64_t number);
    void OnCommand(engine::Node* node, void* command);
    void SaveNoticeTime(const std::string& key);

    CCZqPopupEx* getUILayer() const { return m_ui; }
    int getType() const { return m_type; }
    const std::string& getKey() const { return m_key; }
    int64_t getNumber() const { return m_number; }
    cVkWebView* getWebView() const { return m_webView; }

private:
    cNoticePopup() = default;
    void removeWebView();

    CCZqPopupEx* m_ui = nullptr;
    cVkWebView* m_webView = nullptr;
    int m_type = 0;
    bool m_suppress = false;
    std::string m_key;
    int64_t m_number = 0;
};
