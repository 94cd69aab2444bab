#pragma once
// The styled text node: a font node whose text may carry style tags ("<style=KEY>…</style>",
// and "<styleIndex=N>…</styleIndex>" into a per-node list of keys), laid out letter by letter
// by its own cStyleFont. Text, size, colour and layout changes only mark; the next draw or
// measure parses. It shrinks its font to fit its box (auto size), shortens with three dots,
// restyles itself when its text equals a given text-table entry (special string forms), falls
// back to the UI default font when a font file fails, and can render outlined or shadowed
// text once into a render texture (child 100000) and show that picture instead.
#include <list>
#include <map>
#include <set>
#include <string>

#include "CCZqFont.h"
#include "cStyleFont.h"

namespace engine {
class RenderTexture;
}

class CCZqFontEx : public CCZqFont {
public:
    enum eFontCacheType { FONT_CACHE_NONE = 0, FONT_CACHE_OUTLINE_SHADOW = 1, FONT_CACHE_ALL = 2 };
    enum eFontAutoSizeType {
        eFontAutoSizeType_None = 0,
        eFontAutoSizeType_Width = 1,
        eFontAutoSizeType_Height = 2,
        eFontAutoSizeType_WidthHeight = 3,
    };
    enum { eTagCacheTextureFont = 100000 };

    // Null when neither the file nor the default font opens.
    static CCZqFontEx* fontWithFile(const char* file, float size, FontQuality quality = kFontQuality_Default);
    bool initWithFile(const char* file, float size, FontQuality quality = kFontQuality_Default) override;
    // A new node copied from other (construction semantics), autoreleased.
    static CCZqFontEx* createCopy(const CCZqFontEx& other);
    // Assignment semantics: keeps this node's alphas and saved layout state.
    void assign(const CCZqFontEx& other);
    ~CCZqFontEx() override;

    static void SetFontCacheType(eFontCacheType type) { s_eFontCacheType = type; }

    // ---- text and style ----
    void setText(const char* text) override;
    void AddMultipleStyleID(std::string key);
    const std::list<std::string>& getMultipleStyleIDs() const { return m_multipleStyles; }
    // Replaces the index tags of text by style tags from the node's list.
    std::string ReplaceMultipleStyleID(const std::string& text) const;
    void setFontSize(float size) override;
    float getOriginalFontSize() const { return m_oriFontSize; }
    void setTextColor(const engine::Color4B& color) override;
    void setVisible(bool visible) override;
    void SetEnableAutoLineAdd(bool on) {
        m_bEnableAutoLineAdd = on;
        markDirty();
    }
    bool GetEnableAutoLineAdd() const { return m_bEnableAutoLineAdd; }
    void SetVerticalGapAlign(bool on) { m_bVerticalGapAlign = on; }
    bool IsVerticalGapAlign() const { return m_bVerticalGapAlign; }
    eFontCacheType GetFontCacheType() const { return m_eFontCacheType; }
    void setCacheMode(eFontCacheType type) { m_eFontCacheType = type; }
    void setSLink(int type) { m_sLink = type; }
    void setSpecialStrForm(const std::map<std::string, std::string>& forms) { m_spStrForms = forms; }
    // Shows the text, shortened with three dots to width when the layout box is on; the
    // suffix is not used.
    void setTextCanonical(const char* text, float width, const char* suffix) override;
    float getTextAbbreviationWidth() const { return m_fTextAbbreviationWidth; }
    bool isRenderTextureDraw() const { return m_bRenderTextureDraw; }
    float getRenderTextureFontSize() const { return m_fRenderTextureFontSize; }
    const engine::Size& getTextRectGap() const { return m_sizeTextRectGap; }

    // ---- measuring and drawing ----
    engine::Rect getTextBounding() override;
    static bool IsIncludeSize(int type, const engine::Size& box, const engine::Size& text);
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    void setDirtyZqFontRenderState() override;

    // ---- the picture cache ----
    bool IsUseRenderTexture() const;
    bool IsNeedRenderTexture() const;
    bool IsMakeRenderTexture() const { return render_target != nullptr; }
    bool IsUseReserveResource() const;
    bool MakeRenderTextureFont();
    bool SetRenderTexture();
    void RemoveRenderTextureFont();
    void SetReserveRenderTexture(bool drop);
    void RestoreRenderTextureFont();
    engine::CustomCommand& getRenderTargetCommand() { return command_renderTarget; }

    bool IsNeedStyleFontParse() const;
    void SetStyleFontParse();
    void resizeText();
    void updateSpecialStringForm();
    std::string getFontFilenameWithIgnoreList(const char* file) const;

    // Font files that failed once; later nodes go straight to the default font (for the run).
    static std::set<std::string> IgnoreFontNames;
    static eFontCacheType s_eFontCacheType;
    static const char* const MULTIPLE_STYLE_BEGIN_START;
    static const char* const MULTIPLE_INDEX_START;
    static const char* const MULTIPLE_STYLE_BEGIN_LAST;
    static const char* const MULTIPLE_STYLE_END;
    static const char* const STYLE_BEGIN_START;
    static const char* const STYLE_BEGIN_LAST;
    static const char* const STYLE_END;

protected:
    friend class cStyleFont;
    CCZqFontEx();
    void copySettings(const CCZqFontEx& other);
    // The scrolling text places its picture itself; false when the base placement applies.
    virtual bool placeRenderTexture(float pictureHeight, float a) {
        (void)pictureHeight;
        (void)a;
        return false;
    }

    cStyleFont m_styleFont;
    engine::RenderTexture* render_target = nullptr;
    engine::CustomCommand command_renderTarget;
    eFontCacheType m_eFontCacheType;
    float m_oriFontSize = 32.0f;
    int32_t m_sLink = eFontAutoSizeType_None;
    bool m_bRenderTextureDraw = false;
    float m_fRenderTextureFontSize = 0;
    bool m_bSaveEnableLayout = false;
    float m_fSaveLayoutWidth = 0;
    int32_t m_eSaveLayoutAlign = 0;
    bool m_bEnableAutoLineAdd = true;
    bool m_bTextAbbreviation = false;
    float m_fTextAbbreviationWidth = 0;
    engine::Size m_sizeTextRectGap;
    bool m_bVerticalGapAlign = false;
    std::map<std::string, std::string> m_spStrForms;
    std::list<std::string> m_multipleStyles;
};
