/*
 * Ties a native web view to a scene layer by checking it on each visible draw. visit calls
 * updateWebViewLayout, which takes the rectangle from _calcRect and then creates the view, moves
 * it or leaves it alone. updateURL only stores the address while no view exists, and passes it on
 * at once when one does. m_screenRect holds the last rectangle the view accepted, and m_refused
 * holds back creation.
 */
#include "CCZqWebViewLayer.h"

#include <cmath>

#include <strings.h>

#include <cstring>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"

namespace {
// Pages come from server, table and configuration texts: only "http://" and "https://" reach
// the view, as another scheme (javascript:, file:, intent:) would run or read on the device.
bool webAddress(const char* url) { return strncasecmp(url, "http://", 7) == 0 || strncasecmp(url, "https://", 8) == 0; }
}  // namespace

CCZqWebViewLayer* CCZqWebViewLayer::createWebViewLayer(const char* url, const engine::Rect& rect) {
    auto* layer = new CCZqWebViewLayer();
    if (!layer->initWebViewLayer(url, rect)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CCZqWebViewLayer::initWebViewLayer(const char* url, const engine::Rect& rect) {
    if (!CCZqLayer::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    // A refused address does not fail the init: the layer is still made, and a later accepted
    // address lets the view appear.
    updateURL(url);
    return true;
}

// Runs while the ZqWebView base is still alive, since bases are destroyed after this body.
CCZqWebViewLayer::~CCZqWebViewLayer() { destroyWebView(); }

void CCZqWebViewLayer::updateURL(const char* url) {
    const char* text = url ? url : "";
    if (*text && !webAddress(text)) {
        engine::logError("CCZqWebViewLayer: a non-web address refused (%zu bytes)", std::strlen(text));
        // Set only when no view exists; a live view keeps its current page and goes on being laid
        // out.
        if (!IsCreated()) m_refused = true;
        return;
    }
    m_refused = false;
    m_url = text;
    if (IsCreated()) ZqWebView::_update(m_url.c_str());
}

void CCZqWebViewLayer::destroyWebView() {
    if (ZqWebView::_remove()) m_screenRect = engine::Rect::ZERO;
}

void CCZqWebViewLayer::setVisible(bool visible) {
    CCZqLayer::setVisible(visible);
    // Showing needs no counterpart here, because the next visit creates the view again from m_url.
    if (!visible) destroyWebView();
}

void CCZqWebViewLayer::keyboardWillShow(engine::IMEKeyboardNotificationInfo&) {
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(false);
}

void CCZqWebViewLayer::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    CCZqLayer::visit(renderer, parentTransform, parentFlags);
    if (isVisible()) updateWebViewLayout();
}

bool CCZqWebViewLayer::_calcRect(engine::Rect& rect) {
    engine::Node* parent = getParent();
    if (!parent) return false;
    const engine::Rect box = getBoundingBox();
    const engine::Vec2 a = parent->convertToWorldSpace(box.origin);
    const engine::Vec2 b = parent->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
    engine::Director* director = engine::Director::getInstance();
    // Identity keeps any transform left on the modelview stack out of the conversion; the pop must
    // match this push, or later drawing would use the wrong matrix.
    director->pushMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW);
    director->loadIdentityMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW);
    const engine::Vec2 first = director->deviceScreenFromGL(a);
    const engine::Vec2 second = director->deviceScreenFromGL(b);
    director->popMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW);
    // Screen y runs downwards, so the top edge comes from the upper corner. With corners at (100,
    // 500) and (400, 300) the result is x 100, y 300, width 300, height 200.
    rect = engine::Rect(first.x, second.y, std::fabs(second.x - first.x), std::fabs(second.y - first.y));
    return true;
}

bool CCZqWebViewLayer::updateWebViewLayout() {
    if (m_refused && !IsCreated()) return false;
    engine::Rect rect;
    if (!_calcRect(rect)) return false;
    bool done;
    if (IsCreated()) {
        if (rect.equals(m_screenRect)) return true;
        done = ZqWebView::_update(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    } else {
        done = ZqWebView::_create(m_url.c_str(), rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    }
    if (done) m_screenRect = rect;
    return done;
}
