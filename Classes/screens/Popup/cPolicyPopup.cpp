/*
 * Runs two full-screen layers that combine a sprite layout with native web views. The consent
 * layer is created first and given its pages and mode by StartWebView; OK then stores the consent,
 * tears the layer down and continues by that mode. The notice layer is filled during creation,
 * which fails if a type 1 notice is still suppressed, and its close button decides the next step
 * by type. Both keep their own references to the layout and the web views, so these must be
 * released even after leaving the tree.
 */
#include "cPolicyPopup.h"

#include <cstdlib>
#include <cstring>

#include "client/cNet.h"
#include "screens/Platform/cVkWebView.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopupEx.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Login/cLoginScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/CLocalizeManager.h"
#include "model/cSoundManager.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "ui/LayoutControls.h"

// The index is shared with m_check, so the order must match the two pages.
const char* const cPolicyPopup::BtnName[2] = {"<btn>check_ok1", "<btn>check_ok2"};

namespace {
constexpr int kButtonSound = 7;
constexpr const char* kNoticeFile = "spr/lobby_notice.zqspr";
constexpr int kBackdropOpacity = 150;
constexpr int kURLTerms = 3;
constexpr int kURLPrivacy = 4;


// A web view over a layout layer's own area, added to that layer.
cVkWebView* webViewOver(CCZqPopupEx* ui, const char* layer, int id, const std::string& url, int tag) {
    engine::Node* holder = ui ? ui->getControl(layer) : nullptr;
    cVkWebView* view = cVkWebView::create();
    if (!view) return nullptr;
    // Held until the popup lets it go: a lost connection may take it out of the tree first.
    view->retain();
    // Without the named layer the view covers the whole popup instead.
    engine::Node* parent = holder ? holder : static_cast<engine::Node*>(ui);
    const engine::Size size = parent ? parent->getContentSize() : engine::Size();
    view->initialize(parent, engine::Rect(0, 0, size.width, size.height), id);
    // The view can open before it is added, because its rectangle was already worked out from the
    // parent in initialize().
    view->show(url.c_str(), true);
    if (parent) parent->addChild(view, cPolicyPopup::kWebViewZOrder, tag);
    return view;
}

int64_t deviceSeconds() { return cGlobal::sharedClass()->getDeviceTime(); }
}  // namespace

// ---- the terms consent ----

cPolicyPopup* cPolicyPopup::createPolicyPopup() {
    auto* popup = new cPolicyPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cPolicyPopup::NeedsConsent() {
    // With no terms address configured there is nothing to accept, so the stored setting isn't
    // even read.
    if (CLocalizeManager::sharedClass()->getURL(kURLTerms).empty()) return false;
    return !engine::UserDefault::getInstance()->getBoolForKey(kConsentKey, false);
}

cPolicyPopup::~cPolicyPopup() {
    removeWebViews();
    if (m_ui) m_ui->release();
}

void cPolicyPopup::setUILayer(CCZqPopupEx* ui) {
    // The new layer is retained before the old one is released, so passing the current layer again
    // can't destroy it.
    if (ui) ui->retain();
    if (m_ui) m_ui->release();
    m_ui = ui;
}

bool cPolicyPopup::init() {
    if (!engine::Layer::init()) return false;
    CCZqPopupEx* ui = CCZqPopupEx::simplePopup(kNoticeFile, "notice_1", true, kPopupOpenActionType_None);
    if (ui) {
        // The opening animation is cut off and the scale fixed at 1, because the web view
        // rectangles are computed through the popup's transform and a layout still growing would
        // give them a wrong size.
        ui->stopAllActions();
        ui->setScaleX(1.0f);
        ui->setScaleY(1.0f);
        ui->setCommandTarget(this, &cPolicyPopup::OnCommand);
        addChild(ui);
    } else {
        engine::logError("cPolicyPopup: layout notice_1 missing");
    }
    setUILayer(ui);
    // Has to follow setUILayer, as the check marks are looked up through m_ui.
    InitPolicy();
    return true;
}

void cPolicyPopup::InitPolicy() {
    removeWebViews();
    m_mode = 0;
    // A page whose layout has no check mark counts as accepted.
    for (int i = 0; i < 2; ++i) setCheck(i, !(m_ui && m_ui->getControl(BtnName[i])));
}

void cPolicyPopup::setCheck(int index, bool on) {
    if (index < 0 || index > 1) return;
    m_check[index] = on;
    if (m_ui) {
        if (engine::Node* mark = m_ui->getControl(BtnName[index])) mark->setVisible(on);
        if (CCZqMenuItemSprite* ok = m_ui->getControlAsCCZqMenuItemSprite("<btn>ok")) ok->setEnabled(m_check[0]);
    }
}

void cPolicyPopup::SetSubInfo(const char* a, const char* b) {
    // A std::string may not be built from a null pointer, so null is stored as empty text.
    m_subInfo[0] = a ? a : "";
    m_subInfo[1] = b ? b : "";
}

void cPolicyPopup::StartWebView(int mode) {
    m_mode = mode;
    // Starting again replaces the earlier views. The ids 0 and 1 keep the two native views apart
    // on the Java side.
    removeWebViews();
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    m_terms = webViewOver(m_ui, "<layer>notice1", 0, localize->getURL(kURLTerms), kTermsTag);
    m_privacy = webViewOver(m_ui, "<layer>notice2", 1, localize->getURL(kURLPrivacy), kPrivacyTag);
}

void cPolicyPopup::removeWebViews() {
    // The loop goes over the addresses of the members, so that each one is set to null after its
    // release and a repeated call, as from the destructor, finds nothing to do.
    for (cVkWebView** view : {&m_terms, &m_privacy}) {
        if (!*view) continue;
        (*view)->remove();
        (*view)->removeFromParent();
        (*view)->release();
        *view = nullptr;
    }
}

void cPolicyPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (uilayout::isCommand(command, "<btn>check1") || uilayout::isCommand(command, "<btn>check_ok1")) {
        setCheck(0, !m_check[0]);
    } else if (uilayout::isCommand(command, "<btn>check2") || uilayout::isCommand(command, "<btn>check_ok2")) {
        setCheck(1, !m_check[1]);
    } else if (uilayout::isCommand(command, "<btn>ok")) {
        // Both pages must be accepted, or the press has no effect beyond its sound.
        if (!m_check[0] || !m_check[1]) return;
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        settings->setBoolForKey(kConsentKey, true);
        // Written out before the popup goes away, so the consent is kept whatever the continuation
        // does.
        settings->flush();
        // removeFromParent() below may drop the last other reference; this one keeps the object
        // alive until the matching release() at the end.
        retain();
        if (m_ui) m_ui->closePopup(nullptr);
        removeWebViews();
        const int mode = m_mode;
        removeFromParent();
        if (mode == 0 || mode == 1) {
            cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
        } else if (mode == 2) {
            cNet::sharedClass()->SendCS_ACCOUNT_WITHDRAWAL();
        } else if (mode == kModeLogin) {
            cSceneManager* scenes = cSceneManager::sharedClass();
            // The connection is started only if the login scene is still the current one.
            if (scenes->getCurSceneID() == SCENE_LOGIN)
                if (auto* login = dynamic_cast<cLoginScene*>(scenes->getCurScene())) login->StartConnect();
        }
        release();
    }
}

// ---- the notice ----

cNoticePopup* cNoticePopup::createNoticePopup(const char* content, const char* title, int type, int64_t number) {
    auto* popup = new cNoticePopup;
    // When StartWebView refuses a suppressed notice it has already asked for the lobby, so a
    // caller that gets null for that reason need not change the scene itself.
    if (!popup->init() || !popup->StartWebView(type, content, title, number)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cNoticePopup::~cNoticePopup() {
    removeWebView();
    if (m_ui) m_ui->release();
}

bool cNoticePopup::StartWebView(int type, const char* content, const char* title, int64_t number) {
    m_type = type;
    m_key = title ? title : "";
    m_number = number;
    // Only type 1 with a title can be suppressed, as the title is the settings key of the stored
    // time.
    if (type == 1 && !m_key.empty()) {
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        const std::string stored = settings->getStringForKey(m_key.c_str());
        if (!stored.empty()) {
            const int64_t then = std::strtoll(stored.c_str(), nullptr, 10);
            const int64_t now = deviceSeconds();
            // With 1000000 stored, the notice is held back up to 1086400 and shown again from
            // 1086401.
            if (now - then < kSuppressSeconds) {
                cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
                return false;
            }
            // The expired time is emptied, so the notice shows each time until it is dismissed
            // with the check set again.
            settings->setStringForKey(m_key.c_str(), "");
        }
    }
    // Types 0 and 1, and any unknown type, share "notice_2".
    const char* layout = type == 2 ? "notice_4" : type == 3 ? "notice_3" : "notice_2";
    CCZqPopupEx* ui = CCZqPopupEx::simplePopup(kNoticeFile, layout, true, kPopupOpenActionType_None);
    if (ui) {
        ui->preventTouchOutside(true);
        ui->stopAllActions();
        ui->setScale(1.0f);
        if (engine::LayerColor* backdrop = ui->getBackColorLayer()) backdrop->setOpacity(kBackdropOpacity);
        ui->setCommandTarget(this, &cNoticePopup::OnCommand);
        addChild(ui);
        ui->retain();
        m_ui = ui;
        // Matches m_suppress, which starts as false.
        if (engine::Node* mark = ui->getControl("<_btn>check_ok1")) mark->setVisible(false);
        if (CCZqFont* text = ui->getControlAsCCZqFont("<text>title")) text->setText(m_key.c_str());
    } else {
        engine::logError("cNoticePopup: layout %s missing", layout);
    }
    if (type == 2) {
        if (m_ui)
            if (CCZqFont* text = m_ui->getControlAsCCZqFont("<text>notice")) text->setText(content ? content : "");
        // A plain text needs no web view, so m_webView stays null for type 2.
        return true;
    }
    engine::Node* holder = m_ui ? m_ui->getControl("<layer>notice") : nullptr;
    if (m_ui)
        if (engine::Node* text = m_ui->getControl("<text>notice")) text->setVisible(false);
    m_webView = cVkWebView::create();
    if (m_webView) {
        m_webView->retain();  // as for the consent's views
        // Without the layout or its notice layer the page covers this layer itself, so the parent
        // is never null here.
        engine::Node* parent = holder ? holder : static_cast<engine::Node*>(this);
        const engine::Size size = parent->getContentSize();
        m_webView->initialize(parent, engine::Rect(0, 0, size.width, size.height), 0);
        // Content that is not a web address is refused by show(); the layer is still added, but no
        // native view opens.
        m_webView->show(content ? content : "", true);
        parent->addChild(m_webView, cPolicyPopup::kWebViewZOrder, kWebViewTag);
    }
    return true;
}

void cNoticePopup::removeWebView() {
    if (!m_webView) return;
    m_webView->remove();
    m_webView->removeFromParent();
    m_webView->release();
    m_webView = nullptr;
}

void cNoticePopup::SaveNoticeTime(const std::string& key) {
    // The time is stored only if the player set the check, so a plain close lets the notice come
    // back.
    if (!m_suppress || key.empty()) return;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const int64_t now = deviceSeconds();
    // Saved as decimal text in seconds, the form StartWebView reads back with strtoll, and from
    // the same device clock.
    settings->setStringForKey(key.c_str(), std::to_string(now));
    settings->flush();
}

void cNoticePopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (uilayout::isCommand(command, "<_btn>check1") || uilayout::isCommand(command, "<_btn>check_ok1")) {
        m_suppress = !m_suppress;
        if (m_ui)
            if (engine::Node* mark = m_ui->getControl("<_btn>check_ok1")) mark->setVisible(m_suppress);
    } else if (uilayout::isCommand(command, "<_btn>close") || uilayout::isCommand(command, "<btn>close")) {
        // Held for the same reason as in the consent: the members are still used after
        // removeFromParent().
        retain();
        removeWebView();
        if (m_ui) m_ui->closePopup(nullptr);
        removeFromParent();
        cSceneManager* scenes = cSceneManager::sharedClass();
        if (m_type == 0) {
            scenes->ChangeScene(SCENE_LOBBY);
        } else if (m_type == 1) {
            // Only type 1 records its dismissal, and does so before the scene changes.
            SaveNoticeTime(m_key);
            scenes->ChangeScene(SCENE_LOBBY);
        } else if (scenes->getCurSceneID() == SCENE_LOBBY) {
            // Types other than 0 and 1 stay in the current scene; if that is the lobby, its last
            // week rank is refreshed once the notice is gone.
            if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene())) lobby->RefreshLastWeekRank();
        }
        release();
    }
}
