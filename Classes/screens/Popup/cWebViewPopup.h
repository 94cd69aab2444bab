#pragma once
// The in-game web page popup: one at a time, as instant popup 70, registered in cGlobal while
// it shows. Its page lives in a web-view layer over the layout's "<layer>notice"; "<btn>back"
// returns to the home address; without that layout ("notice_3") no popup is made. The patch scene
// also uses a bare popup for its notice page and takes its commands through a handler.
#include <functional>
#include <string>

#include "ui/CCZqPopupEx.h"
#include "ui/ZqString.h"

class CCZqWebViewLayer;

// Title kinds: an index into the title keys; negative shows no title.
enum eWVTitle : int {
    WV_TITLE_NONE = -1,
    WV_TITLE_0 = 0,
    WV_TITLE_1 = 1,
    WV_TITLE_2 = 2,
    WV_TITLE_3 = 3,
    WV_TITLE_4 = 4,
    WV_TITLE_COUPON = 5,
    WV_TITLE_EULA = 6,
    WV_TITLE_PRIVACY = 7,
};

class cWebViewPopup : public CCZqPopupEx {
public:
    static constexpr int kDefaultTag = 70;
    static constexpr int kWebViewTag = 100;
    static constexpr int kWebViewZOrder = 100;
    static constexpr int kBackdropOpacity = 150;

    // A bare popup holding an address (autoreleased), not added anywhere.
    static cWebViewPopup* ShowWebViewPopup(const std::string& url, int kind);
    // Closes any web-view popup under tag 70 and shows a new one for the address; null for an
    // empty address or without a current scene. The tag argument is not used.
    static cWebViewPopup* ShowWebViewPopup(const ZqString& url, int tag, eWVTitle title);
    static cWebViewPopup* ShowWebViewPopup(const ZqString& url, eWVTitle title) {
        return ShowWebViewPopup(url, kDefaultTag, title);
    }
    // An address kind: 0 the game guide in the page, 1 the inquiry and 2 the external page in
    // the system browser (the page stays empty).
    static cWebViewPopup* ShowWebViewPopup(int kind);
    static cWebViewPopup* ShowCouponPopup(int unused);
    // The edition's country code of the coupon address.
    static void setCountryCode(const std::string& code) { s_countryCode = code; }
    static void CloseWebViewPopup(int tag);
    void CloseWebViewPopupEx();
    void UpdateWebViewPopup(bool atHome);

    bool InitWebViewPopup(const std::string& url, eWVTitle title);
    bool InitWebViewPopup(int kind);
    void OnCommand(engine::Node* node, void* command);
    void onClosePopup() override;

    eWVTitle getTitle() const { return m_title; }
    const std::string& getURL() const { return m_url; }
    int getKind() const { return m_kind; }
    const std::string& getHomeURL() const { return m_url; }
    void setHomeURL(const std::string& url) { m_url = url; }
    bool getIsHome() const { return m_isHome; }
    void setIsHome(bool v) { m_isHome = v; }
    CCZqWebViewLayer* getWebViewLayer() const { return m_webView; }
    void setCommandHandler(std::function<void(const std::string&)> handler) { m_handler = std::move(handler); }
    // A command from the page.
    void sendCommand(const std::string& command);

    static const char* TitleKey(int kind);

private:
    cWebViewPopup() = default;
    bool buildLayout();
    void addWebView(const std::string& url);
    void removeWebView();

    std::string m_url;
    int m_kind = 0;
    eWVTitle m_title = WV_TITLE_NONE;
    bool m_isHome = true;
    CCZqWebViewLayer* m_webView = nullptr;
    std::function<void(const std::string&)> m_handler;
    static std::string s_countryCode;
};
