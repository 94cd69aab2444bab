#pragma once
// The web view popup. So far what the patch scene asks of it: a popup node that holds the
// page's address and hands the page's commands (such as "<btn>close") to a handler.
#include <functional>
#include <string>

#include "engine/Layer.h"

class cWebViewPopup : public engine::Layer {
public:
    // A new popup for the address (autoreleased), not yet added to any scene.
    static cWebViewPopup* ShowWebViewPopup(const std::string& url, int kind);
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
    std::function<void(const std::string&)> m_handler;
};
