#pragma once
// The library's web view object. Here there is no browser: the view only records its address
// and its screen rectangle (pixels, origin at the top left) and reports them, so a host or a
// test can see what a page would show and where.
#include <string>

class ZqWebView {
public:
    ZqWebView() = default;
    virtual ~ZqWebView() { _remove(); }
    ZqWebView(const ZqWebView&) = delete;
    ZqWebView& operator=(const ZqWebView&) = delete;

    // Makes the view; false when it exists already or the size is negative.
    bool _create(const char* url, float x, float y, float width, float height);
    // Loads another address; false when there is no view.
    bool _update(const char* url);
    // Moves and resizes the view; false when there is no view or the size is negative.
    bool _update(float x, float y, float width, float height);
    // Removes the view; false when there was none.
    bool _remove();

    bool IsCreated() const { return m_created; }
    const std::string& GetURL() const { return m_url; }
    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    float GetWidth() const { return m_width; }
    float GetHeight() const { return m_height; }
    // How often the view was made and moved (each successful _create / _update of the rect).
    int GetCreateCount() const { return m_creates; }
    int GetMoveCount() const { return m_moves; }
    // Views that exist now, process-wide.
    static int GetLiveCount();

private:
    bool m_created = false;
    std::string m_url;
    float m_x = 0, m_y = 0, m_width = 0, m_height = 0;
    int m_creates = 0, m_moves = 0;
};
