/*
 * Opens a font and falls back to the UI default when the file fails, remembering the failure for
 * later nodes.
 */
#include "RenderBridge/CCZqFontEx.h"

#include "RenderBridge/CCZqUILayer.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"

std::set<std::string> CCZqFontEx::IgnoreFontNames;

CCZqFontEx* CCZqFontEx::fontWithFile(const char* file, float size, FontQuality quality) {
    CCZqFontEx* font = new CCZqFontEx();
    if (!font->init() || !font->initWithFile(file, size, quality)) {
        font->release();
        return nullptr;
    }
    font->autorelease();
    return font;
}

bool CCZqFontEx::initWithFile(const char* file, float size, FontQuality quality) {
    const std::string& fallback = CCZqUILayer::s_defaultFontName;
    const std::string tried = (!file || IgnoreFontNames.count(file)) ? fallback : std::string(file);
    // A missing font is expected here (the default font stands in), so no file popup.
    const bool notify = ZqFileUtils::GetIsPopupNotify();
    ZqFileUtils::SetIsPopupNotify(false);
    bool ok = CCZqFont::initWithFile(tried.c_str(), size, quality);
    if (!ok && tried != fallback) {
        // The default font itself is not added here. If "a.ttf" fails it is added, and the next
        // request for it tries the default at once.
        IgnoreFontNames.insert(tried);
        ok = CCZqFont::initWithFile(fallback.c_str(), size, quality);
    }
    // Reached on success and failure alike, so the caller's popup setting comes back.
    ZqFileUtils::SetIsPopupNotify(notify);
    if (!ok) engine::logError("Get Font data from file(%s) failed!", tried.c_str());
    return ok;
}

void CCZqFontEx::setFontSize(float size) {
    CCZqFont::setFontSize(size);
    // A size set through this override becomes the new original size.
    m_oriFontSize = size;
}
