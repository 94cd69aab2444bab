#include "RenderBridge/CCZqFontEx.h"

#include "RenderBridge/CCZqUILayer.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqFont.h"

int CCZqFontEx::s_defaultFontQuality = CCZqFontEx::kFontQuality_Medium;
std::set<std::string> CCZqFontEx::IgnoreFontNames;

int CCZqFontEx::faceSizeOfQuality(int quality) {
    switch (quality) {
    case kFontQuality_VeryLow: return 16;
    case kFontQuality_Low: return 24;
    case kFontQuality_Medium: return 32;
    case kFontQuality_High: return 64;
    case kFontQuality_VeryHigh: return 128;
    default: return 32;
    }
}

CCZqFontEx* CCZqFontEx::fontWithFile(const char* file, float size, FontQuality quality) {
    CCZqFontEx* font = new CCZqFontEx();
    if (!font->init() || !font->initWithFile(file, size, quality)) {
        font->release();
        return nullptr;
    }
    font->autorelease();
    return font;
}

CCZqFontEx::~CCZqFontEx() {
    if (m_pFont) m_pFont->Release();
}

bool CCZqFontEx::openFont(const char* file, float size, int quality) {
    if (m_pFont) return false;
    if (quality == kFontQuality_Default) quality = s_defaultFontQuality;
    const int face = faceSizeOfQuality(quality);
    m_pFont = ZqFont::Font(file, face);
    if (!m_pFont) return false;
    m_textureFaceSize = face;
    setFontSize(size);
    return true;
}

bool CCZqFontEx::initWithFile(const char* file, float size, FontQuality quality) {
    const std::string& fallback = CCZqUILayer::s_defaultFontName;
    const std::string tried = (!file || IgnoreFontNames.count(file)) ? fallback : std::string(file);
    const bool notify = ZqFileUtils::GetIsPopupNotify();
    ZqFileUtils::SetIsPopupNotify(false);
    bool ok = openFont(tried.c_str(), size, quality);
    if (!ok && tried != fallback) {
        IgnoreFontNames.insert(tried);
        ok = openFont(fallback.c_str(), size, quality);
    }
    ZqFileUtils::SetIsPopupNotify(notify);
    if (!ok) engine::logError("Get Font data from file(%s) failed!", tried.c_str());
    return ok;
}

void CCZqFontEx::setText(const char* text) { m_strText = text; }

void CCZqFontEx::setFontSize(float size) {
    m_fontSize = size;
    m_oriFontSize = size;
    m_fontScale = size / static_cast<float>(m_textureFaceSize);
}

void CCZqFontEx::setLayoutContent(const engine::Size& size, TextAlignment align, VertAlignment valign,
                                  float lineSpacing) {
    setContentSize(size);
    m_bEnableLayout = true;
    m_layoutWidth = size.width;
    m_layoutHeight = size.height;
    m_layoutAlign = align;
    m_layoutLineSpacing = lineSpacing;
    m_vertAlignment = valign;
}

void CCZqFontEx::setShadow(const engine::Color4B& color, const engine::Vec2& offset) {
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_bEnableShadow = true;
    m_bEnableOutline = false;
}

void CCZqFontEx::enableShadow(bool on) {
    m_bEnableShadow = on;
    if (on) m_bEnableOutline = false;
}

void CCZqFontEx::setOutline(const engine::Color4B& color, float width, int quality) {
    m_outlineColor = color;
    m_outlineOffset = width;
    m_outlineQuality = quality;
    m_bEnableOutline = true;
    m_bEnableShadow = false;
}

void CCZqFontEx::enableOutline(bool on) {
    m_bEnableOutline = on;
    if (on) m_bEnableShadow = false;
}
