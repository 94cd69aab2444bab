#pragma once
// Keeps the library's web view over a rectangle of the scene: the view is made on the first
// visible draw at the layer's screen rectangle (pixels, origin top-left), moved only when that
// rectangle changes and removed when the layer is hidden or dies. A layer without a parent
// shows nothing; a failed create or move is tried again on the next draw. It hears keyboard
// notifications so that the engine's own soft keyboard never opens over a page. An address
// that is not "http://" or "https://" gets one log line and changes nothing; a layer whose
// address was refused before its view was made makes none.
#include <string>

#include "CCZqNode.h"
#include "engine/IMEDispatcher.h"
#include "zqrender/ZqWebView.h"

class CCZqWebViewLayer : public CCZqLayer, public engine::IMEDelegate, public ZqWebView {
public:
    static CCZqWebViewLayer* createWebViewLayer(const char* url, const engine::Rect& rect);
    bool initWebViewLayer(const char* url, const engine::Rect& rect);
    ~CCZqWebViewLayer() override;

    void updateURL(const char* url);
    const std::string& getStoredURL() const { return m_url; }
    void destroyWebView();

    void setVisible(bool visible) override;
    virtual void setIsVisible(bool visible) { setVisible(visible); }
    virtual void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override;

    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
    bool updateWebViewLayout();
    bool _calcRect(engine::Rect& rect);

protected:
    CCZqWebViewLayer() = default;

    std::string m_url;
    engine::Rect m_screenRect;
    bool m_refused = false;
};
