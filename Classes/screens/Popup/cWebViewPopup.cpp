/*
 * Shows a web page inside a popup and tears it down again. The factories that need a scene first
 * close the web popup under the default tag, then build the layout, put the page in it, register
 * the popup in cGlobal and hand it to cPopUpManager. Layout buttons arrive in OnCommand, while
 * page commands enter through sendCommand and reach OnCommand only when no handler is set. Both
 * ways of closing drop the cGlobal entry if it names this popup and destroy the page before
 * detaching the popup. m_url doubles as the home address that the back button loads.
 */
#include "cWebViewPopup.h"

#include <cstring>

#include "client/cNet.h"
#include "screens/Platform/CVRX.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqWebViewLayer.h"
#include "screens/Platform/cUrlLink.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/CLocalizeManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"

std::string cWebViewPopup::s_countryCode;

namespace {
constexpr int kButtonSound = 7;
// Address ids for CLocalizeManager::getURL, not popup kinds: kind 1 opens id 2 and kind 2 opens id
// 5.
constexpr int kURLGuide = 0;
constexpr int kURLInquiry = 2;
constexpr int kURLExternal = 5;
constexpr int kURLCoupon = 6;


// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// expanded again. from must not be empty, because an empty pattern matches at every position.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

const char* cWebViewPopup::TitleKey(int kind) {
    static const char* const kKeys[] = {"gs1055", "gs1056", "gs1057", "gs1058",
                                        "gs1059", "gs1132", "tr1050", "tr1051"};
    // WV_TITLE_COUPON (5) gives "gs1132"; WV_TITLE_NONE (-1) gives null, and the title then stays
    // blank as buildLayout left it.
    return kind >= 0 && kind < 8 ? kKeys[kind] : nullptr;
}

// Runs only the base init, so there is no layout, no page and no cGlobal entry. The caller must
// add or retain the popup before the autorelease pool drains.
cWebViewPopup* cWebViewPopup::ShowWebViewPopup(const std::string& url, int kind) {
    auto* popup = new cWebViewPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->m_url = url;
    popup->m_kind = kind;
    return popup;
}

cWebViewPopup* cWebViewPopup::ShowWebViewPopup(const ZqString& url, int, eWVTitle title) {
    if (url.IsEmpty()) return nullptr;
    if (!cSceneManager::sharedClass()->getCurScene()) return nullptr;
    // The old popup has to go first: both use kDefaultTag, and the new one's init overwrites the
    // cGlobal entry.
    CloseWebViewPopup(kDefaultTag);
    auto* popup = new cWebViewPopup;
    if (!popup->InitWebViewPopup(std::string(url.c_str()), title)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kDefaultTag, true) < 0) return nullptr;
    return popup;
}

cWebViewPopup* cWebViewPopup::ShowWebViewPopup(int kind) {
    if (!cSceneManager::sharedClass()->getCurScene()) return nullptr;
    CloseWebViewPopup(kDefaultTag);
    auto* popup = new cWebViewPopup;
    if (!popup->InitWebViewPopup(kind)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kDefaultTag, true) < 0) return nullptr;
    return popup;
}

cWebViewPopup* cWebViewPopup::ShowCouponPopup(int) {
    std::string url = CLocalizeManager::sharedClass()->getURL(kURLCoupon);
    // The code is read at this moment, so setCountryCode has to run before the popup is opened.
    replaceAll(url, "##COUNTRYCODE##", s_countryCode);
    return ShowWebViewPopup(ZqString(url.c_str()), WV_TITLE_COUPON);
}

bool cWebViewPopup::buildLayout() {
    if (!initWithMultiSceneOfFile("spr/lobby_notice.zqspr", "notice_3", true, kPopupOpenActionType_Default)) {
        engine::logError("cWebViewPopup: layout notice_3 missing; no page popup");
        return false;
    }
    setCommandTarget(this, &cWebViewPopup::OnCommand);
    preventTouchOutside(true);
    // Cancels any opening action started by the layout load; the scale is then set outright, since
    // a cancelled action could leave it part way.
    stopAllActions();
    setScale(1.0f);
    if (engine::LayerColor* backdrop = getBackColorLayer()) backdrop->setOpacity(kBackdropOpacity);
    if (CCZqFont* title = getControlAsCCZqFont("<text>title")) title->setText("");
    return true;
}

// The page fills the notice layer, or the whole popup when the layout lacks that layer. m_webView
// is a plain pointer kept alive by its parent, and it stays null if creation fails.
void cWebViewPopup::addWebView(const std::string& url) {
    removeWebView();
    engine::Node* holder = getControl("<layer>notice");
    engine::Node* parent = holder ? holder : this;
    const engine::Size size = holder ? holder->getContentSize() : getContentSize();
    m_webView = CCZqWebViewLayer::createWebViewLayer(url.c_str(), engine::Rect(0, 0, size.width, size.height));
    if (m_webView) parent->addChild(m_webView, kWebViewZOrder, kWebViewTag);
}

// Does nothing on a second call, which matters because several closing steps may each reach it.
// destroyWebView comes before removeFromParent, as the removal may free the layer.
void cWebViewPopup::removeWebView() {
    if (!m_webView) return;
    m_webView->destroyWebView();
    m_webView->removeFromParent();
    m_webView = nullptr;
}

bool cWebViewPopup::InitWebViewPopup(const std::string& url, eWVTitle title) {
    if (!buildLayout()) return false;
    m_url = url;
    m_title = title;
    addWebView(url);
    if (m_webView) cGlobal::sharedClass()->setWebView(this);
    // The page starts at home, so back is hidden until UpdateWebViewPopup(false) shows it.
    if (engine::Node* back = getControl("<btn>back")) back->setVisible(false);
    if (const char* key = TitleKey(title))
        if (CCZqFont* text = getControlAsCCZqFont("<text>title"))
            text->setText(cStringTable::sharedClass()->getText(key).c_str());
    return true;
}

// Unlike the address form, this one registers in cGlobal even when no page was created, as for
// kinds 1 and 2.
bool cWebViewPopup::InitWebViewPopup(int kind) {
    if (!buildLayout()) return false;
    m_kind = kind;
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    if (kind == 0) {
        m_url = localize->getURL(kURLGuide);
        addWebView(m_url);
    } else if (kind == 1) {
        cUrlLink::OpenLink(localize->getURL(kURLInquiry));
    } else if (kind == 2) {
        cUrlLink::OpenLink(localize->getURL(kURLExternal));
    }
    cGlobal::sharedClass()->setWebView(this);
    if (engine::Node* back = getControl("<btn>back")) back->setVisible(false);
    return true;
}

void cWebViewPopup::sendCommand(const std::string& command) {
    // Calls a copy, so a handler that replaces or clears m_handler does not destroy the function
    // while it runs.
    std::function<void(const std::string&)> handler = m_handler;
    if (handler) {
        handler(command);
        return;
    }
    OnCommand(this, const_cast<char*>(command.c_str()));
}

void cWebViewPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (uilayout::isCommand(command, "<btn>close")) {
        // The player's information page may have granted rewards: ask the server for them.
        if (CVRX::m_bWebOpended) {
            // Cleared before the request, so one visit to the page asks for rewards once.
            CVRX::m_bWebOpended = false;
            cNet::sharedClass()->SendCS_REFRESH_BILLING_REWARD();
        }
        // May free this popup, so no member is touched after it.
        CloseWebViewPopupEx();
    } else if (uilayout::isCommand(command, "<btn>back")) {
        if (m_webView) m_webView->updateURL(m_url.c_str());
    }
}

void cWebViewPopup::UpdateWebViewPopup(bool atHome) {
    m_isHome = atHome;
    if (engine::Node* back = getControl("<btn>back")) back->setVisible(!atHome);
}

void cWebViewPopup::onClosePopup() { removeWebView(); }

void cWebViewPopup::CloseWebViewPopup(int tag) {
    if (tag == -1) tag = kDefaultTag;
    cGlobal* g = cGlobal::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The cast keeps a different kind of popup with the same tag from being closed; the scene's
    // children are the second place to look.
    auto* popup = dynamic_cast<cWebViewPopup*>(popups->getInstantPopupByTag(tag));
    if (!popup) {
        cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
        popup = scene ? dynamic_cast<cWebViewPopup*>(scene->getChildByTag(tag)) : nullptr;
    }
    if (g->getWebView() == popup) g->setWebView(nullptr);
    if (!popup) return;
    popup->removeWebView();
    popups->removeInstantPopupByTag(tag);
    if (popup->getParent()) popup->removeFromParent();
}

void cWebViewPopup::CloseWebViewPopupEx() {
    cGlobal* g = cGlobal::sharedClass();
    if (g->getWebView() == this) g->setWebView(nullptr);
    // Keeps the popup alive through the close target and the removal, either of which may drop the
    // last other reference.
    retain();
    // Closing calls the close target once, as a popup's close does.
    if (m_onCloseTarget) {
        NodeCallback target = m_onCloseTarget;
        // Emptied before the call, so a target that closes the popup again is not called twice.
        m_onCloseTarget = NodeCallback();
        target(this);
    }
    removeWebView();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The close target may have opened a new web popup under this tag; the comparison keeps that
    // one from being removed.
    if (popups->getInstantPopupByTag(kDefaultTag) == this)
        popups->removeInstantPopupByTag(kDefaultTag);
    else if (getParent())
        removeFromParent();
    release();
}
