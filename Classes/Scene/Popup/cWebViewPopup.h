#pragma once
// The web view popup. So far what the patch scene and the localisation manager ask of it: a
// popup node that holds the page's address and its title kind, opens on the current scene, and
// hands the page's commands (such as "<btn>close") to a handler.
#include <functional>
#include <string>

#include "RenderBridge/ZqString.h"
#include "engine/Layer.h"

// Title kinds of the web view popup.
enum eWVTitle : int {
    WV_TITLE_NONE = 0,
    WV_TITLE_1 = 1,
    WV_TITLE_2 = 2,
    WV_TITLE_3 = 3,
};

class cWebViewPopup : public engine::Layer {
public:
    // The tag of a web view opened without one.
    static constexpr int kDefaultTag = 154;

    // A new popup for the address (autoreleased), not yet added to any scene.
    static cWebViewPopup* ShowWebViewPopup(const std::string& url, int kind);
    // Opens the page on the current scene under tag; null (nothing opened) for an empty
    // address or without a current scene.
    static cWebViewPopup* ShowWebViewPopup(const ZqString& url, int tag, eWVTitle title);
    static cWebViewPopup* ShowWebViewPopup(const ZqString& url, eWVTitle title) {
        return ShowWebViewPopup(url, kDefaultTag, title);
    }
    eWVTitle getTitle() const { return m_title; }
    const std::string& getURL() const { return m_url; }
    int getKind() const { return m_kind; }
    void setCommandHandler(std::function<void(const std::string&)> handler) { m_handler = std::move(handler); }
    // A command from the page.
    void sendCommand(const std::string& command) {
        std::function<void(const std::string&)> handler = m_handler;
        if (handler) handler(command);
    }

private:
    cWebViewPopup() = default;
    std::string m_url;
    int m_kind = 0;
    eWVTitle m_title = WV_TITLE_NONE;
    std::function<void(const std::string&)> m_handler;
};
