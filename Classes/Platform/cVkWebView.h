#pragma once
// A native web view the app's Java side draws over the game: a node that keeps the screen
// rectangle and the view id, and opens, moves, hides and closes the Java view of that id.
#include <string>

#include "engine/Node.h"

class cVkWebView : public engine::Node {
public:
    static cVkWebView* create();
    ~cVkWebView() override;

    // The rectangle of parent's space, kept in screen pixels (origin top-left), and the view id.
    void initialize(engine::Node* parent, const engine::Rect& rect, int id);
    void show(const char* url, bool visible);
    void remove();
    void updateURL(const char* url);
    void setVisible(bool visible) override;

    int getViewID() const { return m_id; }
    const engine::Rect& getScreenRect() const { return m_screenRect; }
    const std::string& getURL() const { return m_url; }
    bool isShown() const { return m_shown; }

private:
    cVkWebView() = default;
    int m_id = -1;
    engine::Rect m_screenRect;
    std::string m_url;
    bool m_shown = false;
};

// Copies a text to the device clipboard. The text is never logged.
void JCopyToClipBoard(const std::string& text);
