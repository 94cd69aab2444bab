/*
 * Keeps a native Java web view in step with a layer of the scene. initialize() fixes the screen
 * rectangle and the view id, and show() opens the view there, so it has to come second. Hiding the
 * layer, taking it out of the scene and destroying it all end in remove(), which acts once per
 * opening because of the open flag.
 */
#include "cVkWebView.h"

#include <cmath>
#include <cstring>

#include "JniCalls.h"
#include "cUrlLink.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"

namespace {
// The pages come from server and configuration texts: only a web address may reach the Java
// side's view, as another scheme (javascript:, file:, intent:) would run or read on the device.
bool openable(const char* url, const char* what) {
    if (url && cUrlLink::isWebAddress(url)) return true;
    engine::logError("cVkWebView: %s of a non-web address refused (%zu bytes)", what, url ? std::strlen(url) : 0);
    return false;
}
}  // namespace

cVkWebView* cVkWebView::create() {
    auto* view = new cVkWebView;
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

cVkWebView::~cVkWebView() { remove(); }

void cVkWebView::initialize(engine::Node* parent, const engine::Rect& rect, int id) {
    if (!parent) return;
    engine::Director* director = engine::Director::getInstance();
    // Screen coordinates run downwards, so the upper corner of the rectangle has the smaller y and
    // gives the top edge. On a screen 720 units high, a rectangle from y 100 to 300 gets m_fY 420
    // and height 200.
    const engine::Vec2 low = director->convertToUI(parent->convertToWorldSpace(rect.origin));
    const engine::Vec2 high =
        director->convertToUI(parent->convertToWorldSpace(engine::Vec2(rect.getMaxX(), rect.getMaxY())));
    m_fX = low.x;
    m_fY = high.y;
    m_size = engine::Size(std::fabs(high.x - low.x), std::fabs(high.y - low.y));
    m_nViewID = id;
}

void cVkWebView::show(const char* url, bool /*flag*/) {
    if (!openable(url, "show")) return;
    JShowWebView(m_nViewID, static_cast<int>(m_fX), static_cast<int>(m_fY), static_cast<int>(m_size.width),
                 static_cast<int>(m_size.height), url);
    m_bOpen = true;
    m_strURL = url ? url : "";
}

void cVkWebView::updateURL(const char* url) {
    if (!openable(url, "load")) return;
    JUpdateWebView(m_nViewID, url);
    m_strURL = url ? url : "";
}

void cVkWebView::remove() {
    if (m_nViewID < 0 || !m_bOpen) return;
    // Cleared before the Java call, so a later remove() from onExit or the destructor does
    // nothing.
    m_bOpen = false;
    JCloseWebView(m_nViewID);
    closeKeyboard();
}

void cVkWebView::setVisible(bool visible) {
    CCZqLayer::setVisible(visible);
    if (visible)
        show(m_strURL.c_str(), true);
    else
        remove();
}

void cVkWebView::onExit() {
    remove();
    CCZqLayer::onExit();
}

void cVkWebView::keyboardWillShow(engine::IMEKeyboardNotificationInfo& /*info*/) { closeKeyboard(); }

void cVkWebView::closeKeyboard() {
    engine::Director* director = engine::Director::peekInstance();
    // The destructor can lead here through remove(), so a missing director or GL view is simply
    // skipped.
    if (engine::GLView* view = director ? director->getOpenGLView() : nullptr) view->setIMEKeyboardState(false);
}
