/*
 * Loads the node's font with a fallback, rewrites index tags into style tags, keeps the settings
 * and fits the font size to the box. Setters do little work themselves: they store a value, drop
 * the cached picture or set a mark, and the layout is parsed when a measure or a draw asks for it
 * through SetStyleFontParse. The base font and m_styleFont both describe the same text, so a
 * measure takes the styled layout when it is valid and the base one otherwise. The size asked for
 * and the size in use are separate, because fitting changes only the second.
 */
#include "CCZqFontEx.h"

#include <algorithm>

#include "CCZqUILayer.h"
#include "ui/Text/cStringTable.h"
#include "engine/GLProgram.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqMessageBox.h"

std::set<std::string> CCZqFontEx::IgnoreFontNames;
CCZqFontEx::eFontCacheType CCZqFontEx::s_eFontCacheType = CCZqFontEx::FONT_CACHE_OUTLINE_SHADOW;
const char* const CCZqFontEx::MULTIPLE_STYLE_BEGIN_START = "<styleIndex";
const char* const CCZqFontEx::MULTIPLE_INDEX_START = "=";
const char* const CCZqFontEx::MULTIPLE_STYLE_BEGIN_LAST = ">";
const char* const CCZqFontEx::MULTIPLE_STYLE_END = "</styleIndex>";
const char* const CCZqFontEx::STYLE_BEGIN_START = "<style=";
const char* const CCZqFontEx::STYLE_BEGIN_LAST = ">";
const char* const CCZqFontEx::STYLE_END = "</style>";

namespace {
constexpr int kSpecialOutlineQuality = 8;

// std::remove shifts the kept characters forward and erase cuts off the tail, so "a\nb" becomes
// "ab". A carriage return is kept.
std::string withoutLineFeeds(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '\n'), s.end());
    return s;
}
}  // namespace

// The cache type is read from the static once, at construction, so a later SetFontCacheType leaves
// existing nodes as they are.
CCZqFontEx::CCZqFontEx() : m_eFontCacheType(s_eFontCacheType) {}

CCZqFontEx::~CCZqFontEx() { RemoveRenderTextureFont(); }

// The new node starts with one reference. On failure that reference is released here; on success
// it goes to the autorelease pool, so a caller that wants to keep the node must retain it or add
// it to a parent.
CCZqFontEx* CCZqFontEx::fontWithFile(const char* file, float size, FontQuality quality) {
    CCZqFontEx* font = new CCZqFontEx();
    if (!font->init() || !font->initWithFile(file, size, quality)) {
        font->release();
        return nullptr;
    }
    font->autorelease();
    return font;
}

std::string CCZqFontEx::getFontFilenameWithIgnoreList(const char* file) const {
    if (!file || IgnoreFontNames.count(file)) return CCZqUILayer::s_defaultFontName;
    return file;
}

// Tries the requested font first and the default one second. A name that fails goes into
// IgnoreFontNames even if the default then fails too, so the next node asking for it gets the
// default name straight away.
bool CCZqFontEx::initWithFile(const char* file, float size, FontQuality quality) {
    const std::string& fallback = CCZqUILayer::s_defaultFontName;
    const std::string tried = getFontFilenameWithIgnoreList(file);
    // A missing font is expected here (the default font stands in), so no file popup.
    const bool notify = ZqFileUtils::GetIsPopupNotify();
    ZqFileUtils::SetIsPopupNotify(false);
    bool ok = CCZqFont::initWithFile(tried.c_str(), size, quality);
    // When the default font itself was tried, a second attempt would repeat the first and would
    // put the default on the ignore list.
    if (!ok && tried != fallback) {
        IgnoreFontNames.insert(tried);
        ok = CCZqFont::initWithFile(fallback.c_str(), size, quality);
    }
    // Restored before the failure check, so that both the success and the failure return leave the
    // popup setting as it was found.
    ZqFileUtils::SetIsPopupNotify(notify);
    if (!ok) {
        char message[512];
        snprintf(message, sizeof(message), "Get Font data from file(%s) failed!", tried.c_str());
        engine::logError("%s", message);
        ZqMessageBox(message, "Notification");
        return false;
    }
    // resizeText starts each fit from this size, not from a size it shrank to earlier.
    m_oriFontSize = size;
    m_styleFont.setCCZqFont(this);
    RemoveRenderTextureFont();
    return true;
}

// The engine, the library font and every setting; never the picture.
void CCZqFontEx::copySettings(const CCZqFontEx& o) {
    // The new font is shared before the old one is released, so the count cannot drop to zero in
    // between when both nodes hold the same font.
    if (o.m_pFont) o.m_pFont->Share();
    if (m_pFont) m_pFont->Release();
    m_pFont = o.m_pFont;
    m_textureFaceSize = o.m_textureFaceSize;
    m_fontSize = o.m_fontSize;
    m_fontScale = o.m_fontScale;
    m_bTextEncodingIsUTF8 = o.m_bTextEncodingIsUTF8;
    m_strText = o.m_strText;
    m_strOriText = o.m_strOriText;
    m_offset = o.m_offset;
    m_textColor = o.m_textColor;
    // The mark is set, not copied: the other node may already be parsed, but this one still has to
    // lay out its new text.
    m_bLayoutDirty = true;
    m_bEnableLayout = o.m_bEnableLayout;
    m_bEnableShadow = o.m_bEnableShadow;
    m_bEnableOutline = o.m_bEnableOutline;
    m_vertAlignment = o.m_vertAlignment;
    m_layoutHeight = o.m_layoutHeight;
    m_layoutAlign = o.m_layoutAlign;
    m_layoutWidth = o.m_layoutWidth;
    m_layoutLineSpacing = o.m_layoutLineSpacing;
    m_shadowColor = o.m_shadowColor;
    m_shadowOffset = o.m_shadowOffset;
    m_outlineColor = o.m_outlineColor;
    m_outlineOffset = o.m_outlineOffset;
    m_outlineQuality = o.m_outlineQuality;
    m_useWordBreak = o.m_useWordBreak;
    m_textColorLocation = o.m_textColorLocation;
    setGLProgram(o.getGLProgram());
    freeMetrics();

    m_styleFont = o.m_styleFont;
    // The assignment above also copies the style font's link to its node, so the link must be
    // pointed back at this one.
    m_styleFont.setCCZqFont(this);
    m_oriFontSize = o.m_oriFontSize;
    m_eFontCacheType = o.m_eFontCacheType;
    m_sLink = o.m_sLink;
    m_spStrForms = o.m_spStrForms;
    m_multipleStyles = o.m_multipleStyles;
    m_bRenderTextureDraw = o.m_bRenderTextureDraw;
    m_fRenderTextureFontSize = o.m_fRenderTextureFontSize;
    m_bEnableAutoLineAdd = o.m_bEnableAutoLineAdd;
    m_bTextAbbreviation = o.m_bTextAbbreviation;
    m_fTextAbbreviationWidth = o.m_fTextAbbreviationWidth;
    RemoveRenderTextureFont();
    // This setting is not carried over; a node that needs it must have it set again after a copy.
    m_bVerticalGapAlign = false;
    setDirtyZqFontRenderState();
}

// The copy starts fully opaque whatever the source's alphas are, and its saved layout state is
// reset, not taken from the source.
CCZqFontEx* CCZqFontEx::createCopy(const CCZqFontEx& other) {
    CCZqFontEx* font = new CCZqFontEx();
    if (!font->init()) {
        font->release();
        return nullptr;
    }
    font->copySettings(other);
    font->m_textColor.a = 255;
    font->m_outlineColor.a = 255;
    font->m_bSaveEnableLayout = false;
    font->m_fSaveLayoutWidth = 0;
    font->m_eSaveLayoutAlign = kTextAlignment_Center;
    font->autorelease();
    return font;
}

// A node with text alpha 128 that is assigned an opaque red text becomes red and stays at alpha
// 128. The same holds for the outline.
void CCZqFontEx::assign(const CCZqFontEx& other) {
    if (this == &other) return;
    const uint8_t textAlpha = m_textColor.a, outlineAlpha = m_outlineColor.a;
    copySettings(other);
    m_textColor.a = textAlpha;
    m_outlineColor.a = outlineAlpha;
}

// ---- text and style ----

std::string CCZqFontEx::ReplaceMultipleStyleID(const std::string& text) const {
    // Each pass rewrites one opening tag and one closing tag. Indexes count from zero: with the
    // keys A and B, "<styleIndex=1>x</styleIndex>" gives the digits "1", picks B and becomes
    // "<style=B>x</style>". An opening tag without its "=" or ">" ends the loop and stays in the
    // text.
    std::string s = text;
    const std::string begin = MULTIPLE_STYLE_BEGIN_START, end = MULTIPLE_STYLE_END;
    for (;;) {
        const size_t at = s.find(begin);
        if (at == std::string::npos) break;
        const size_t eq = s.find(MULTIPLE_INDEX_START, at + begin.size());
        if (eq == std::string::npos) break;
        const size_t close = s.find(MULTIPLE_STYLE_BEGIN_LAST, eq + 1);
        if (close == std::string::npos) break;
        const std::string digits = s.substr(eq + 1, close - eq - 1);
        long index = -1;
        // At most nine digits are accepted, so the value fits even a 32-bit long and std::stol
        // cannot throw. Anything else leaves the index at -1.
        if (!digits.empty() && digits.size() < 10 && std::all_of(digits.begin(), digits.end(), ::isdigit))
            index = std::stol(digits);
        const std::string* key = nullptr;
        if (index >= 0 && static_cast<size_t>(index) < m_multipleStyles.size()) {
            auto it = m_multipleStyles.begin();
            std::advance(it, index);
            key = &*it;
        }
        // An index outside the list turns the opening tag, and below the closing tag, into
        // nothing, so the text between them stays without a style.
        s.replace(at, close + 1 - at, key ? std::string(STYLE_BEGIN_START) + *key + STYLE_BEGIN_LAST : "");
        const size_t finish = s.find(end);
        if (finish == std::string::npos) break;
        s.replace(finish, end.size(), key ? STYLE_END : "");
    }
    return s;
}

// Null counts as empty text. The comparison uses the replaced string, so the same raw text counts
// as new once an added key changes what it expands to.
void CCZqFontEx::setText(const char* text) {
    const std::string replaced = ReplaceMultipleStyleID(text ? text : "");
    if (replaced == m_strText.str()) return;
    RemoveRenderTextureFont();
    CCZqFont::setText(replaced.c_str());
    SetRenderTexture();
}

void CCZqFontEx::AddMultipleStyleID(std::string key) { m_multipleStyles.push_back(std::move(key)); }

// Records the size as the requested one too. resizeText calls the base version instead, so that
// trying sizes does not overwrite the request.
void CCZqFontEx::setFontSize(float size) {
    if (size == getFontSize()) return;
    CCZqFont::setFontSize(size);
    m_oriFontSize = size;
    setDirtyZqFontRenderState();
}

void CCZqFontEx::setTextColor(const engine::Color4B& color) {
    if (color == m_textColor) return;
    m_textColor = color;
    // The colour is drawn into the picture, so the old picture cannot be recoloured and the next
    // draw has to build another.
    if (IsMakeRenderTexture() && IsNeedRenderTexture()) RemoveRenderTextureFont();
    setDirtyZqFontRenderState();
}

void CCZqFontEx::setVisible(bool visible) {
    if (visible == isVisible()) return;
    CCZqFont::setVisible(visible);
}

void CCZqFontEx::setDirtyZqFontRenderState() {
    CCZqFontRender::setDirtyZqFontRenderState();
    m_styleFont.setDirtyZqFontRenderState();
}

// The text is measured at its natural width, with the layout box off, and both flags are put back
// at the end. If the box was on, the saved flag then differs from the current one, so the next
// measure or draw parses again with the box.
void CCZqFontEx::setTextCanonical(const char* text, float width, const char*) {
    setText(text);
    const bool layout = m_bEnableLayout, utf8 = m_bTextEncodingIsUTF8;
    m_bEnableLayout = false;
    m_bTextEncodingIsUTF8 = true;
    const engine::Rect bound = getTextBounding();
    // An exact fit also counts as too narrow: with a text width of 100 and an abbreviation width
    // of 12, a width of 112 shortens the text and 113 does not.
    if (!(width > bound.size.width + m_styleFont.GetAbbreviationWidth())) {
        m_bTextAbbreviation = true;
        m_fTextAbbreviationWidth = width;
        // The measuring above has already saved these layout values, so without the mark
        // SetStyleFontParse could return without applying the abbreviation.
        m_bLayoutDirty = true;
        SetStyleFontParse();
    }
    m_bEnableLayout = layout;
    m_bTextEncodingIsUTF8 = utf8;
}

// ---- measuring ----

bool CCZqFontEx::IsIncludeSize(int type, const engine::Size& box, const engine::Size& text) {
    // A side equal to the box still fits. An unknown type counts as fitting, so it does not cause
    // shrinking.
    switch (type) {
        case eFontAutoSizeType_None: return true;
        case eFontAutoSizeType_Width: return box.width >= text.width;
        case eFontAutoSizeType_Height: return box.height >= text.height;
        case eFontAutoSizeType_WidthHeight: return box.width >= text.width && box.height >= text.height;
        default: return true;
    }
}

// Measuring is not a pure read: a pending parse runs first, and that parse drops the cached
// picture.
engine::Rect CCZqFontEx::getTextBounding() {
    SetStyleFontParse();
    if (m_styleFont.isValid()) return m_styleFont.getBounding();
    return CCZqFont::getTextBounding();
}

bool CCZqFontEx::IsNeedStyleFontParse() const {
    return m_bLayoutDirty || m_bSaveEnableLayout != m_bEnableLayout || m_fSaveLayoutWidth != m_layoutWidth ||
           m_eSaveLayoutAlign != m_layoutAlign;
}

void CCZqFontEx::SetStyleFontParse() {
    if (!IsNeedStyleFontParse()) return;
    m_bSaveEnableLayout = m_bEnableLayout;
    m_fSaveLayoutWidth = m_layoutWidth;
    m_eSaveLayoutAlign = m_layoutAlign;
    m_styleFont.parse();
    RemoveRenderTextureFont();
}

// Searches by halving between 8 and the original size, in at most eight steps. From 32, with 17
// fitting and 17.75 not, it tries 20, 14, 17, 18.5 and 17.75, then stops because the limits are
// less than one apart. If no size fits, the last one tried stays, 8.75 when starting from 32.
void CCZqFontEx::resizeText() {
    if (m_sLink == eFontAutoSizeType_None) return;
    const bool dirty = m_bLayoutDirty;
    auto measure = [this]() {
        return m_styleFont.isValid() ? m_styleFont.getBounding().size : CCZqFont::getTextBounding().size;
    };
    CCZqFont::setFontSize(m_oriFontSize);
    if (IsIncludeSize(m_sLink, getContentSize(), measure())) return;
    float low = 8.0f, high = m_fontSize, best = -1, last = -1;
    for (int step = 0; step < 8 && high - low >= 1.0f; ++step) {
        const float mid = (low + high) * 0.5f;
        CCZqFont::setFontSize(mid);
        if (m_styleFont.isValid()) m_styleFont.adjustLayout();
        last = mid;
        if (IsIncludeSize(m_sLink, getContentSize(), measure())) {
            low = mid;
            best = mid;
        } else {
            high = mid;
        }
    }
    // The last size tried may be one that did not fit, as in 17.75 after 17, so the best one is
    // set again and laid out.
    if (best > 0 && last != best) {
        CCZqFont::setFontSize(best);
        if (m_styleFont.isValid()) m_styleFont.adjustLayout();
    }
    m_bLayoutDirty = dirty;
}

// Each pair maps the text entry to compare with to the entry that supplies the style. The first
// pair whose text matches, line feeds ignored, is applied and ends the search.
void CCZqFontEx::updateSpecialStringForm() {
    if (m_strText.IsEmpty() || m_spStrForms.empty()) return;
    cStringTable* table = cStringTable::sharedClass();
    if (!table) return;
    const std::string shown = withoutLineFeeds(m_strText.str());
    for (auto it = m_spStrForms.begin(); it != m_spStrForms.end(); ++it) {
        if (withoutLineFeeds(table->getText(it->first.c_str()).str()) != shown) continue;
        const _stringTableData* entry = table->getTableData(it->second.c_str());
        if (!entry) {
            // Erasing invalidates the iterator, so the function must return here and not go on
            // with the loop.
            m_spStrForms.erase(it);
            return;
        }
        setFontSize(entry->fontSize);
        setTextAlignment(entry->alignment <= kTextAlignment_Justify ? static_cast<TextAlignment>(entry->alignment)
                                                                     : kTextAlignment_Left);
        // Other values leave the node's vertical alignment untouched, unlike the horizontal one,
        // which becomes left when out of range.
        if (entry->vertAlignment == 0 || (entry->vertAlignment >= 4 && entry->vertAlignment <= 6))
            setVerticalAlignment(static_cast<VertAlignment>(entry->vertAlignment));
        auto color = [](const ZqColorB& c) { return engine::Color4B(c.r, c.g, c.b, c.a); };
        if (entry->isUsing(StringTableColorStyle_Color)) setTextColor(color(entry->color));
        if (entry->isUsing(StringTableColorStyle_Outline))
            setOutline(color(entry->style->m_outlineColor), entry->style->m_outlineWidth, kSpecialOutlineQuality);
        if (entry->isUsing(StringTableColorStyle_Shadow))
            setShadow(color(entry->style->m_shadowColor),
                      engine::Vec2(entry->style->m_shadowOffsetX, entry->style->m_shadowOffsetY));
        return;
    }
}
