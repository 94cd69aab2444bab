/*
 * Keeps the state of each recorded view and a process-wide count of those that exist. Every change
 * tests m_created first, so a view is counted once however often it is created or removed.
 */
#include "zqrender/ZqWebView.h"

#include <atomic>

#include "engine/Log.h"

namespace {
std::atomic<int> g_live{0};
constexpr size_t kMaxURLBytes = 4096;

std::string cappedURL(const char* url) {
    std::string u = url ? url : "";
    // A longer address is cut to its first 4096 bytes, not refused.
    if (u.size() > kMaxURLBytes) u.resize(kMaxURLBytes);
    return u;
}
}  // namespace

bool ZqWebView::_create(const char* url, float x, float y, float width, float height) {
    if (m_created || width < 0 || height < 0) return false;
    m_created = true;
    m_url = cappedURL(url);
    m_x = x, m_y = y, m_width = width, m_height = height;
    ++m_creates;
    ++g_live;
    engine::log("ZqWebView: open %s at (%g, %g, %g, %g)", m_url.c_str(), x, y, width, height);
    return true;
}

bool ZqWebView::_update(const char* url) {
    if (!m_created) return false;
    m_url = cappedURL(url);
    engine::log("ZqWebView: load %s", m_url.c_str());
    return true;
}

bool ZqWebView::_update(float x, float y, float width, float height) {
    if (!m_created || width < 0 || height < 0) return false;
    m_x = x, m_y = y, m_width = width, m_height = height;
    ++m_moves;
    return true;
}

bool ZqWebView::_remove() {
    // Makes the destructor's call harmless after an explicit _remove. The address and the two
    // counters survive removal.
    if (!m_created) return false;
    m_created = false;
    m_x = m_y = m_width = m_height = 0;
    --g_live;
    return true;
}

int ZqWebView::GetLiveCount() { return g_live; }
