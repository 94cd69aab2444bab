/*
 * Keeps a Java-drawn web view in step with a node by sending static calls that carry the view id.
 * initialize comes first, since show sends the id and rectangle it stored. While m_shown is true,
 * URL and visibility changes are forwarded, and remove, also run by the destructor, closes the
 * Java view. JCopyToClipBoard is a separate call over the same bridge.
 */
#include "Platform/cVkWebView.h"

#include "engine/Director.h"
#include "host/JavaStaticCalls.h"

namespace {
host::JavaStaticCalls* java() { return host::JavaStaticCalls::instance(); }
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
    m_id = id;
    engine::Vec2 low = parent ? parent->convertToWorldSpace(rect.origin) : rect.origin;
    engine::Vec2 high = parent ? parent->convertToWorldSpace(engine::Vec2(rect.getMaxX(), rect.getMaxY()))
                               : engine::Vec2(rect.getMaxX(), rect.getMaxY());
    const float height = engine::Director::getInstance()->getWinSize().height;
    // Flips the y axis, so the top edge becomes the origin: without a parent and with a window
    // height of 720, the rectangle (100, 50, 300, 200) has its top at 250 and becomes (100, 470,
    // 300, 200).
    m_screenRect = engine::Rect(low.x, height - high.y, high.x - low.x, high.y - low.y);
}

void cVkWebView::show(const char* url, bool visible) {
    m_url = url ? url : "";
    // m_shown takes the result of the call, so after a false one the later updates and remove send
    // nothing. The int casts cut off fractions of the rectangle.
    m_shown = java()->call(host::javaclass::WEB_UTIL, "showVkWebView", "(ILjava/lang/String;IIIIZ)V",
                           {std::to_string(m_id), m_url, std::to_string(static_cast<int>(m_screenRect.origin.x)),
                            std::to_string(static_cast<int>(m_screenRect.origin.y)),
                            std::to_string(static_cast<int>(m_screenRect.size.width)),
                            std::to_string(static_cast<int>(m_screenRect.size.height)), visible ? "true" : "false"});
}

void cVkWebView::remove() {
    if (!m_shown) return;
    java()->call(host::javaclass::WEB_UTIL, "removeVkWebView", "(I)V", {std::to_string(m_id)});
    m_shown = false;
}

void cVkWebView::updateURL(const char* url) {
    m_url = url ? url : "";
    if (m_shown)
        java()->call(host::javaclass::WEB_UTIL, "updateVkWebViewURL", "(ILjava/lang/String;)V",
                     {std::to_string(m_id), m_url});
}

void cVkWebView::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    if (m_shown)
        java()->call(host::javaclass::WEB_UTIL, "setVkWebViewVisible", "(IZ)V",
                     {std::to_string(m_id), visible ? "true" : "false"});
}

void JCopyToClipBoard(const std::string& text) {
    java()->call(host::javaclass::GATEWAY, "copyToClipBoard", "(Ljava/lang/String;)V", {text});
}
