#pragma once
// The styled text node, so far what the text table's font nodes need on top of the font node:
// a font file that fails once is remembered and later nodes go straight to the UI default
// font, the original font size kept for shrinking, and the auto-size type. Style tags, the
// letter-by-letter layout and the picture cache are still to come.
#include <set>
#include <string>

#include "RenderBridge/CCZqFont.h"

class CCZqFontEx : public CCZqFont {
public:
    enum eFontAutoSizeType { eFontAutoSizeType_None = 0, eFontAutoSizeType_Width = 1, eFontAutoSizeType_Height = 2 };

    // Null when neither the file nor the default font opens.
    static CCZqFontEx* fontWithFile(const char* file, float size, FontQuality quality = kFontQuality_Default);
    bool initWithFile(const char* file, float size, FontQuality quality = kFontQuality_Default) override;

    void setFontSize(float size) override;
    float getOriginalFontSize() const { return m_oriFontSize; }

    // --- auto size ---
    void setSLink(int type) { m_sLink = type; }
    int getSLink() const { return m_sLink; }

    // Font files that failed once; later nodes go straight to the default font.
    static std::set<std::string> IgnoreFontNames;

protected:
    CCZqFontEx() = default;

    float m_oriFontSize = 32.0f;
    int32_t m_sLink = eFontAutoSizeType_None;
};
