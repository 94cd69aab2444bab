/*
 * Turns the owner font's text into a list of single letters, each with a style, a font, a measured
 * size and a position. parse drives it: parseText strips the style tags and fills the letter and
 * style lists, adjustLayout measures the letters and breaks them into lines, and
 * optimizeLetterList marks what need not be drawn. Each line goes through adjustLine, which first
 * extends m_bounding and then places the letters from it. The owner supplies text, fonts and
 * layout settings, so setCCZqFont must come before parse.
 */
#include "cStyleFont.h"

#include <algorithm>
#include <cstring>

#include "CCZqFontEx.h"
#include "ui/Text/cStringTable.h"
#include "zqrender/ZqFont.h"
#include "zqrender/ZqStringUtil.h"
#include "engine/Utf8Cut.h"

bool cStyleFont::s_enableSubFont = true;
// While this is on, any text that is not empty is handled here; off, only Arabic, a style tag or
// an outline brings it in.
bool cStyleFont::s_compulsoryUse = true;

namespace {
constexpr char kStyleBegin[] = "<style=";
constexpr char kStyleEnd[] = "</style>";
constexpr int kStyleBeginLength = 7;
constexpr int kStyleEndLength = 8;

// UTF-8 bytes one UTF-16 unit stands for (a high surrogate carries its pair's four).
int utf8Length(uint16_t unit) {
    if (unit < 0x80) return 1;
    if (unit < 0x800) return 2;
    if (unit >= 0xD800 && unit < 0xDC00) return 4;
    if (unit >= 0xDC00 && unit < 0xE000) return 0;
    return 3;
}

// A lower corner beyond the upper one marks a glyph without ink; a box of zero size does not count
// as empty.
bool emptyBox(const FTBBox& b) { return b.lower[0] > b.upper[0] || b.lower[1] > b.upper[1]; }
}  // namespace

// ---- lists ----

void cLetterList::push(uint16_t letter, int32_t style, bool isBaseFont) {
    auto info = std::make_unique<stLetterInfo>();
    info->letter = letter;
    info->style = style;
    info->isBaseFont = isBaseFont;
    m_letters.push_back(std::move(info));
}

void cLetterList::pop(int i) {
    if (i < 0 || i >= size()) return;
    m_letters.erase(m_letters.begin() + i);
}

void cLetterList::popAfterAll(int i) {
    if (i < 0) i = 0;
    if (i >= size()) return;
    m_letters.erase(m_letters.begin() + i, m_letters.end());
}

void cLetterList::reverse(int a, int b) {
    a = std::max(a, 0);
    b = std::min(b, size() - 1);
    if (a >= b) return;
    std::reverse(m_letters.begin() + a, m_letters.begin() + b + 1);
}

stLetterInfo* cLetterList::get(int i) const {
    return i >= 0 && i < size() ? m_letters[static_cast<size_t>(i)].get() : nullptr;
}

void cStyleList::push(const _stringTableData& entry, float base, float fontScale) {
    auto style = std::make_unique<stStyleInfo>();
    // An entry of 30 against a base of 20 gives 1.5, and an entry without a size takes the scale
    // passed in. With base 0 the default stays, which avoids dividing by zero.
    if (base != 0) style->fontScale = entry.fontSize > 0 ? entry.fontSize / base : fontScale;
    auto color = [](const ZqColorB& c) { return engine::Color4B(c.r, c.g, c.b, c.a); };
    if (entry.isUsing(StringTableColorStyle_Color)) {
        style->isTextColor = true;
        style->textColor = color(entry.color);
    }
    if (entry.isUsing(StringTableColorStyle_Outline)) {
        style->isOutlineColor = true;
        style->outlineColor = color(entry.style->m_outlineColor);
    }
    if (entry.isUsing(StringTableColorStyle_Shadow)) {
        style->isShadowColor = true;
        style->shadowColor = color(entry.style->m_shadowColor);
    }
    m_styles.push_back(std::move(style));
}

stStyleInfo* cStyleList::get(int i) const {
    return i >= 0 && i < size() ? m_styles[static_cast<size_t>(i)].get() : nullptr;
}

// ---- life ----

cStyleFont::~cStyleFont() {
    if (m_subFont) m_subFont->Release();
    m_subFont = nullptr;
}

cStyleFont::cStyleFont(const cStyleFont& other) : CCZqFontRender() { copyFrom(other); }

cStyleFont& cStyleFont::operator=(const cStyleFont& other) {
    if (this == &other) return *this;
    copyFrom(other);
    setDirtyZqFontRenderState();
    return *this;
}

void cStyleFont::copyFrom(const cStyleFont& other) {
    m_owner = other.m_owner;
    m_hasArabic = other.m_hasArabic;
    m_valid = other.m_valid;
    m_verticalOffset = other.m_verticalOffset;
    m_fixedNumber = other.m_fixedNumber;
    m_fixedNumberChar = other.m_fixedNumberChar;
    m_bounding = other.m_bounding;
    m_letters.clear();
    for (int i = 0; i < other.m_letters.size(); ++i) {
        const stLetterInfo* l = other.m_letters.get(i);
        // Only the character, style and font choice go over; boxes, positions and skip flags are
        // results of a layout pass and are not copied.
        m_letters.push(l->letter, l->style, l->isBaseFont);
    }
    m_styles.clear();
    for (int i = 0; i < other.m_styles.size(); ++i) m_styles.push(*other.m_styles.get(i));
    // The other's font is shared before the own one is released, so that when both are the same
    // font its count cannot fall to zero in between.
    if (other.m_subFont) other.m_subFont->Share();
    if (m_subFont) m_subFont->Release();
    m_subFont = other.m_subFont;
}

void cStyleFont::setCCZqFont(CCZqFontEx* owner) {
    m_owner = owner;
    makeSubFont();
}

void cStyleFont::makeSubFont() {
    if (!s_enableSubFont || !m_owner || !m_owner->m_pFont) return;
    const std::string& file = m_owner->m_pFont->GetSubFontFile();
    if (file.empty()) return;
    if (m_subFont) m_subFont->Release();
    m_subFont = ZqFont::Font(file.c_str(), m_owner->m_pFont->GetFaceSize());
}

bool cStyleFont::isWorking() const {
    if (!m_owner || !m_owner->m_pFont || !m_owner->m_pFont->GetLayout()) return false;
    // A fallback font is needed only when the main font names one; without, the main font
    // draws every letter.
    if (s_enableSubFont && !m_owner->m_pFont->GetSubFontFile().empty() && (!m_subFont || !m_subFont->GetLayout()))
        return false;
    return true;
}

bool cStyleFont::isBaseFontLetter(const char* utf8) const {
    if (!s_enableSubFont) return true;
    return m_owner && m_owner->m_pFont && m_owner->m_pFont->CheckUTF8TextIsValid(utf8);
}

ZqFont* cStyleFont::letterFont(const stLetterInfo& letter) const {
    if (letter.isBaseFont || !m_subFont) return m_owner ? m_owner->m_pFont : nullptr;
    return m_subFont;
}

// The fixed digit settings survive this. Without an owner isWorking fails, so setCCZqFont is
// needed before text can be parsed again.
void cStyleFont::Clear() {
    m_owner = nullptr;
    m_letters.clear();
    m_styles.clear();
    m_hasArabic = false;
    m_valid = false;
    m_verticalOffset = 0;
    m_bounding = stBoundingInfo();
    if (m_subFont) m_subFont->Release();
    m_subFont = nullptr;
    setDirtyZqFontRenderState();
}

void cStyleFont::setFixedNumberFontSize(char c, bool on) {
    // Digits are then measured as if they were c, so a changing number keeps its width. The new
    // widths appear when the letters are next measured.
    m_fixedNumberChar = c;
    m_fixedNumber = on;
    setDirtyZqFontRenderState();
}

// ---- parsing ----

void cStyleFont::parse() {
    if (!isWorking() || m_owner->m_strText.IsEmpty()) {
        m_valid = false;
        return;
    }
    // The font node already keeps its text as UTF-8 (it converts on setText).
    // Cut to the buffer without leaving half a character behind.
    char bytes[kTextBytes];
    const char* text = m_owner->m_strText.c_str();
    const std::size_t kept = engine::utf8CutLength(text, std::strlen(text), kTextBytes - 1);
    std::memcpy(bytes, text, kept);
    bytes[kept] = '\0';
    uint16_t units[kTextUnits];
    int count = ZqStringConvert::Utf8ToUtf16(units, kTextUnits, bytes);
    m_hasArabic = checkArabic(units);
    const bool used = s_compulsoryUse || m_hasArabic || std::strstr(bytes, kStyleBegin) != nullptr ||
                      m_owner->m_bEnableOutline;
    if (!used) {
        m_valid = false;
    } else {
        m_owner->m_bLayoutDirty = false;
        m_valid = true;
        if (m_hasArabic) count = replaceArabicGraphic(units, count);
        parseText(units);
        adjustLayout();
        optimizeLetterList();
    }
    m_owner->resizeText();
    setDirtyZqFontRenderState();
}

void cStyleFont::parseText(const uint16_t* text) {
    char utf8[kTextBytes];
    // Tags and keys are compared as UTF-8 while the letters are taken from the UTF-16 units, so
    // both offsets have to advance together.
    ZqStringConvert::Utf16ToUtf8(utf8, kTextBytes, text);
    const int length = static_cast<int>(std::strlen(utf8));
    m_letters.clear();
    m_styles.clear();
    // The stack holds the indexes of the open styles. The -1 at the bottom means no style and is
    // never popped, so a surplus end tag changes nothing.
    std::vector<int> stack{-1};
    int current = -1;
    cStringTable* table = cStringTable::sharedClass();
    const float base = m_owner->m_bRenderTextureDraw ? m_owner->m_fRenderTextureFontSize
                                                     : static_cast<float>(m_owner->m_textureFaceSize);
    // The byte offset of unit a advances with the units, so the scan never leaves the buffer.
    int byte = 0;
    for (int a = 0; text[a] != 0 && byte < length;) {
        const char* at = utf8 + byte;
        // A tag without a closing bracket falls through and is kept as ordinary text. A key not in
        // the table opens no style, though its tag is still left out of the letters.
        if (std::strncmp(at, kStyleBegin, kStyleBeginLength) == 0) {
            const char* close = std::strchr(at + kStyleBeginLength, '>');
            if (close) {
                const std::string key(at + kStyleBeginLength, close);
                if (const _stringTableData* entry = table ? table->getTableData(key.c_str()) : nullptr) {
                    m_styles.push(*entry, base, m_owner->m_fontScale);
                    current = m_styles.size() - 1;
                    stack.push_back(current);
                }
                const int end = static_cast<int>(close - utf8) + 1;
                while (text[a] != 0 && byte < end) byte += utf8Length(text[a++]);
                continue;
            }
        } else if (std::strncmp(at, kStyleEnd, kStyleEndLength) == 0) {
            if (stack.size() > 1) {
                stack.pop_back();
                current = stack.back();
            }
            for (int i = 0; i < kStyleEndLength && text[a] != 0; ++i) byte += utf8Length(text[a++]);
            continue;
        }
        char one[stLetterInfo::UTF8_BUFFER];
        const uint16_t pair[2] = {text[a], 0};
        ZqStringConvert::Utf16ToUtf8(one, sizeof(one), pair);
        m_letters.push(text[a], current, isBaseFontLetter(one));
        byte += utf8Length(text[a]);
        ++a;
    }
    setDirtyZqFontRenderState();
}

float cStyleFont::fontScale(int style) const {
    if (!m_owner) return 0;
    const stStyleInfo* info = m_styles.get(style);
    // A style measured against no face size has no scale of its own: the owner's applies.
    if (!info || info->fontScale <= 0) return m_owner->m_fontScale;
    if (m_owner->m_oriFontSize <= 0) return 0;
    // Follows later changes of the owner's size: a style scale of 1.5 with the size raised from 20
    // to 24 gives 1.8.
    return info->fontScale * m_owner->m_fontSize / m_owner->m_oriFontSize;
}

void cStyleFont::updateLetterInfoData(stLetterInfo& letter) {
    const float s = fontScale(letter.style);
    const uint16_t pair[2] = {letter.letter, 0};
    ZqStringConvert::Utf16ToUtf8(letter.utf8, stLetterInfo::UTF8_BUFFER, pair);
    letter.isBaseFont = isBaseFontLetter(letter.utf8);
    ZqFont* font = letterFont(letter);
    if (!font) return;
    char measured[stLetterInfo::UTF8_BUFFER];
    std::memcpy(measured, letter.utf8, sizeof(measured));
    if (m_fixedNumber && checkNumber(letter.letter)) {
        // Only the copy used for measuring is changed; letter.utf8 keeps the real digit.
        measured[0] = m_fixedNumberChar;
        measured[1] = '\0';
    }
    FTFont* ft = font->GetFTFont();
    // bounds stays in the font's unscaled units, while advance, width and height are scaled. Code
    // that reads bounds has to multiply by fontScale itself.
    letter.bounds = ft->BBox(measured);
    letter.advance = ft->Advance(measured) * s;
    if (emptyBox(letter.bounds)) {
        letter.width = letter.height = 0;
    } else {
        letter.width = float(letter.bounds.upper[0] - letter.bounds.lower[0]) * s;
        letter.height = float(letter.bounds.upper[1] - letter.bounds.lower[1]) * s;
    }
}

float cStyleFont::GetAbbreviationWidth() {
    if (!isWorking()) return 0;
    stLetterInfo dot;
    dot.letter = '.';
    updateLetterInfoData(dot);
    return dot.advance * 3;
}

// ---- layout ----

void cStyleFont::adjustLayout() {
    m_verticalOffset = 0;
    m_bounding = stBoundingInfo();
    if (!isWorking()) return;
    CCZqFontEx* o = m_owner;
    const int n = m_letters.size();
    if (!o->m_bEnableLayout) {
        for (int i = 0; i < n; ++i) {
            stLetterInfo* l = m_letters.get(i);
            l->lengthskip = false;
            updateLetterInfoData(*l);
        }
        adjustLine(eLine_Only, 0, n - 1);
    } else {
        // A box whose width follows its text has no limit to wrap at.
        const bool wrap = o->m_bEnableAutoLineAdd && o->m_sLink != CCZqFontEx::eFontAutoSizeType_Width &&
                          o->m_sLink != CCZqFontEx::eFontAutoSizeType_WidthHeight;
        const float abbreviation = o->m_bTextAbbreviation ? GetAbbreviationWidth() : 0;
        // e is the first letter of the current line and f that of the current word; w and v are
        // the advances summed since e and f.
        int e = 0, f = 0;
        float w = 0, v = 0;
        for (int h = 0; h < m_letters.size(); ++h) {
            stLetterInfo* l = m_letters.get(h);
            l->lengthskip = false;
            updateLetterInfoData(*l);
            // The newest letter counts with its ink width, since the gap after it may hang over
            // the edge. A letter with no advance adds nothing and does not start a wrap.
            const float test = w + (l->advance > 0 ? l->width : 0);
            if (l->letter == '\n') {
                l->lengthskip = true;
                adjustLine(eLine_Feed, e, h - 1);
                e = f = h + 1;
                w = v = 0;
                continue;
            }
            // Room for the dots is kept free: with a limit of 100 and dots 12 wide, the letter
            // whose end passes 88 is dropped along with all the text after it.
            if (o->m_bTextAbbreviation && o->m_fTextAbbreviationWidth < test + abbreviation) {
                m_letters.popAfterAll(h);
                for (int i = 0; i < 3; ++i) {
                    m_letters.push('.', -1, true);
                    updateLetterInfoData(*m_letters.get(m_letters.size() - 1));
                }
                break;
            }
            if (wrap && test > o->m_layoutWidth && l->advance > 0) {
                // A space that does not fit is swallowed by the break instead of starting the next
                // line.
                if (l->letter == ' ') {
                    l->lengthskip = true;
                    adjustLine(eLine_Word, e, h - 1);
                    e = f = h + 1;
                    w = v = 0;
                } else if (e == f) {
                    // The word started the line, so there is no space to go back to, and it is cut
                    // before this letter.
                    adjustLine(eLine_Cut, e, h - 1);
                    e = f = h;
                    w = v = l->advance;
                } else {
                    // The space the line broke at ends the line and takes no room there.
                    if (stLetterInfo* space = m_letters.get(f - 1)) space->lengthskip = true;
                    adjustLine(eLine_Word, e, f - 1);
                    e = f;
                    // With a layout width of 50 and letters of 10, the e in "abc def" would reach
                    // 60, so the line ends at the space and the next starts at d, with w and v at
                    // 20.
                    w = v = v + l->advance;
                }
                continue;
            }
            w += l->advance;
            if (l->letter == ' ') {
                f = h + 1;
                v = 0;
            } else {
                v += l->advance;
            }
        }
        adjustLine(eLine_Last, e, m_letters.size() - 1);
    }
    // U is the top of the first line, A the distance from first to last baseline and L the bottom
    // of the last line, below zero for descenders. Centred with H 100, U 20, A 30 and L -5, the
    // block is 55 high and the first baseline lands at 57.5, leaving 22.5 above and below.
    const float H = o->m_layoutHeight, U = m_bounding.upper, A = m_bounding.lineAdvance, L = m_bounding.lower;
    switch (o->m_vertAlignment) {
        case CCZqFont::kVertAlignment_Center: m_verticalOffset = A + (H - (A + U - L)) * 0.5f - L; break;
        case CCZqFont::kVertAlignment_Bottom: m_verticalOffset = A - L; break;
        case CCZqFont::kVertAlignment_Top: m_verticalOffset = H - U; break;
        default: m_verticalOffset = 0; break;
    }
    setDirtyZqFontRenderState();
}

void cStyleFont::adjustLine(int kind, int a, int b) {
    setDirtyZqFontRenderState();
    if (m_hasArabic && b >= a) {
        if (kind == eLine_Cut) {
            if (stLetterInfo* last = m_letters.get(b)) {
                // A word cut in the middle needs the ending form of its last letter, whose size
                // may differ, so it is measured again before the line is placed.
                const uint16_t ended = arabicEndGraphicLetter(last->letter);
                if (ended != last->letter) {
                    last->letter = ended;
                    updateLetterInfoData(*last);
                }
            }
        }
        relocationArabic(a, b);
    }
    // The bounding comes first, because updateLetterInfo takes the line's y from the lineAdvance
    // set there.
    addBoundingInfoWithNextLine(a, b);
    updateLetterInfo(a, b);
}

void cStyleFont::addBoundingInfoWithNextLine(int a, int b) {
    float width = 0, ascent = 0, descent = 32.0f, height = 0;
    bool any = false;
    int first = -1, last = -1;
    for (int i = a; i <= b; ++i) {
        const stLetterInfo* l = m_letters.get(i);
        if (!l || l->lengthskip) continue;
        if (first < 0) first = i;
        last = i;
    }
    for (int i = first; first >= 0 && i <= last; ++i) {
        const stLetterInfo* l = m_letters.get(i);
        if (!l || l->lengthskip) continue;
        const float s = fontScale(l->style);
        const bool box = !emptyBox(l->bounds);
        // With layout the width is that of the ink, from the left edge of the first letter to the
        // right edge of the last. Two letters, the first with lower 2 and advance 12, the last
        // with upper 9, give -2 + 12 + 9 = 19 at scale 1.
        if (m_owner->m_bEnableLayout) {
            if (i == first) width += box ? -float(l->bounds.lower[0]) * s : 0;
            if (i == last) width += box ? float(l->bounds.upper[0]) * s : l->advance;
            else width += l->advance;
        } else {
            width += l->advance;
        }
        if (box) {
            ascent = any ? std::max(ascent, float(l->bounds.upper[1]) * s) : float(l->bounds.upper[1]) * s;
            descent = std::min(descent, float(l->bounds.lower[1]) * s);
            any = true;
        }
        if (ZqFont* font = letterFont(*l))
            height = std::max(height, font->GetFTFont()->LineHeight() * m_owner->m_layoutLineSpacing * s);
    }
    // A line of no ink (blank, or spaces only) keeps the main font's height and adds no depth.
    if (!any) {
        ascent = 0;
        descent = 0;
        if (height <= 0)
            height = m_owner->m_pFont->GetFTFont()->LineHeight() * m_owner->m_layoutLineSpacing * m_owner->m_fontScale;
    }
    m_bounding.width = std::max(m_bounding.width, width);
    // The first line with ink above its baseline sets the top; until then each line starts the
    // block anew, so blank lines at the start add no height. Later lines add their own height to
    // the baseline distance.
    if (!(m_bounding.upper > 0)) {
        m_bounding.upper = ascent;
        m_bounding.lineAdvance = 0;
    } else {
        m_bounding.lineAdvance += height;
    }
    // Overwritten for each line, so in the end it is the depth of the last one.
    m_bounding.lower = descent;
}

float cStyleFont::drawWidth(int a, int b) const {
    int last = -1;
    for (int i = a; i <= b; ++i)
        if (const stLetterInfo* l = m_letters.get(i); l && !l->lengthskip) last = i;
    float width = 0;
    for (int i = a; i <= last; ++i) {
        const stLetterInfo* l = m_letters.get(i);
        if (!l || l->lengthskip) continue;
        // The last visible letter counts by its ink: advances of 10 and 10 and a last letter 8
        // wide give 28.
        width += i == last ? l->width : l->advance;
    }
    return width;
}

void cStyleFont::updateLetterInfo(int a, int b) {
    float x = 0, y = 0;
    if (m_owner->m_bEnableLayout) {
        const float dw = drawWidth(a, b);
        if (m_owner->m_layoutAlign == CCZqFont::kTextAlignment_Center) x = (m_owner->m_layoutWidth - dw) * 0.5f;
        else if (m_owner->m_layoutAlign == CCZqFont::kTextAlignment_Right) x = m_owner->m_layoutWidth - dw;
        // Lines run downwards from the first at 0; m_verticalOffset is kept apart and not added
        // here.
        y = -m_bounding.lineAdvance;
    }
    for (int i = a; i <= b; ++i) {
        stLetterInfo* l = m_letters.get(i);
        if (!l || l->lengthskip) continue;
        l->x = x;
        l->y = y;
        x += l->advance;
    }
}

void cStyleFont::optimizeLetterList() {
    for (int i = 0; i < m_letters.size(); ++i) {
        stLetterInfo* l = m_letters.get(i);
        // Spaces and newlines are needed for breaking lines, so they stay in the list and are only
        // marked as not drawn.
        if (l->letter == '\n' || l->letter == ' ') l->renderskip = true;
    }
}

engine::Rect cStyleFont::getBounding() const {
    // The height runs from the first line's top to the last line's lower edge: 20 + 30 + 5 = 55
    // for upper 20, lineAdvance 30 and lower -5.
    return engine::Rect(0, m_verticalOffset, m_bounding.width,
                        m_bounding.upper + m_bounding.lineAdvance - m_bounding.lower);
}
