#pragma once
// The layout engine of the styled text node: the owner's text becomes a list of letters, each
// with its own style (a text-table entry), metrics and pen position. It reads the style tags,
// shapes Arabic letters into their presentation forms, measures each letter in the main font
// or the fallback font, breaks lines, aligns them, reorders right-to-left lines, shortens with
// three dots when the owner asks, and draws the letters in up to three passes (shadow, outline,
// text), immediately or into the batched glyph command.
//
// Text is handled in fixed buffers: 1,023 bytes of UTF-8 and 1,023 UTF-16 units, cut at a
// character boundary.
#include <cstdint>
#include <memory>
#include <vector>

#include "CCZqFontRender.h"
#include "engine/Renderer.h"
#include "engine/Types.h"
#include "zqrender/FTFont.h"
#include "zqrender/ZqMath.h"

class CCZqFontEx;
class ZqFont;
struct _stringTableData;

struct stLetterInfo {
    enum { UTF8_BUFFER = 8 };
    uint16_t letter = 0;
    char utf8[UTF8_BUFFER] = {0};
    int32_t style = -1;
    float x = 0, y = 0;
    bool isBaseFont = true;
    float width = 0, height = 0;
    float advance = 0;
    FTBBox bounds;
    bool renderskip = false;
    bool lengthskip = false;
};

class cLetterList {
public:
    void clear() { m_letters.clear(); }
    void push(uint16_t letter, int32_t style, bool isBaseFont);
    void pop(int i);
    void popAfterAll(int i);
    void reverse(int a, int b);
    stLetterInfo* get(int i) const;
    int size() const { return static_cast<int>(m_letters.size()); }

private:
    std::vector<std::unique_ptr<stLetterInfo>> m_letters;
};

struct stStyleInfo {
    float fontScale = 0;
    bool isTextColor = false;
    engine::Color4B textColor;
    bool isOutlineColor = false;
    engine::Color4B outlineColor;
    bool isShadowColor = false;
    engine::Color4B shadowColor;
};

class cStyleList {
public:
    void clear() { m_styles.clear(); }
    // base: the face size the entry's size is relative to; fontScale: the owner's scale.
    void push(const _stringTableData& entry, float base, float fontScale);
    void push(const stStyleInfo& style) { m_styles.push_back(std::make_unique<stStyleInfo>(style)); }
    stStyleInfo* get(int i) const;
    int size() const { return static_cast<int>(m_styles.size()); }

private:
    std::vector<std::unique_ptr<stStyleInfo>> m_styles;
};

struct stBoundingInfo {
    float width = 0;
    float upper = 0;
    float lineAdvance = 0;
    float lower = 0;
};

class cStyleFont : public CCZqFontRender {
public:
    enum eLine { eLine_Only = 0, eLine_Last = 1, eLine_Word = 2, eLine_Cut = 3, eLine_Feed = 4 };
    enum eColor { eColor_Text = 0, eColor_Outline = 1, eColor_Shadow = 2 };
    // Right-to-left letter kinds and places in an Arabic run.
    enum eType { eType_Other = 0, eType_Digit = 1, eType_Symbol = 2, eType_Arabic = 4 };
    enum ePosition { ePosition_Alone = 0, ePosition_Last = 1, ePosition_First = 2, ePosition_Middle = 3 };
    enum { kTextBytes = 1024, kTextUnits = 1024 };

    cStyleFont() = default;
    ~cStyleFont() override;
    cStyleFont(const cStyleFont& other);
    cStyleFont& operator=(const cStyleFont& other);

    void setCCZqFont(CCZqFontEx* owner);
    void parse();
    void adjustLayout();
    engine::Rect getBounding() const;
    const stBoundingInfo& getBoundingInfo() const { return m_bounding; }
    bool isValid() const { return m_valid; }
    void setFixedNumberFontSize(char c, bool on);
    float GetAbbreviationWidth();
    void Clear();
    ZqFont* getSubFont() const { return m_subFont; }

    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags);
    bool OnUpdateZqFontRender(ZqFontRenderI* target) override;

    // The colour a letter of the style takes in a pass (false: none applies).
    bool calcColor(int style, int kind, const ZqColorB& nodeColor, engine::Color4B* out) const;
    // The scale a letter of the style draws at.
    float fontScale(int style) const;

    // ---- character classes (right-to-left support) ----
    static bool checkNumber(uint16_t ch);
    static bool checkSymbol(uint16_t ch);
    static bool checkNumberSymbol(uint16_t ch);
    static bool checkArabic(uint16_t ch);
    bool checkArabic(const uint16_t* text) const;
    static bool checkReplaceArabic(uint16_t ch);
    static int letterType(uint16_t ch);

    // ---- shaping ----
    // Shapes count units of text in place; returns the new length (freed units set to 0).
    static int replaceArabicGraphic(uint16_t* text, int count);
    static uint16_t arabicGraphicLetter(uint16_t letter, uint16_t next, int position, bool previousNoJoin,
                                        bool* ligature);
    static uint16_t arabicEndGraphicLetter(uint16_t ch);
    static uint16_t arabicBracketGraphicLetter(uint16_t ch);
    static int replaceArabicGraphicSectionLength(const uint16_t* text, int start, int end);
    // Isolated presentation form of a shapeable letter (0 for others).
    static uint16_t arabicIsolatedForm(uint16_t ch);
    static bool arabicNoJoinAfter(uint16_t ch);

    // ---- right-to-left lines ----
    void relocationArabic(int a, int b);
    int letterTypeSectionLength(int kind, int start, int end) const;

    static bool s_enableSubFont;
    static bool s_compulsoryUse;

private:
    class PassSink;
    class GLSink;
    class TargetSink;

    bool isWorking() const;
    void makeSubFont();
    bool isBaseFontLetter(const char* utf8) const;
    ZqFont* letterFont(const stLetterInfo& letter) const;
    void parseText(const uint16_t* text);
    void updateLetterInfoData(stLetterInfo& letter);
    void adjustLine(int kind, int a, int b);
    void addBoundingInfoWithNextLine(int a, int b);
    void updateLetterInfo(int a, int b);
    float drawWidth(int a, int b) const;
    void optimizeLetterList();
    void copyFrom(const cStyleFont& other);
    void renderPasses(PassSink& sink);
    void render(PassSink& sink, int kind, const ZqColorB& nodeColor);
    void drawImmediate(const engine::Mat4& transform);

    CCZqFontEx* m_owner = nullptr;
    bool m_hasArabic = false;
    bool m_valid = false;
    float m_verticalOffset = 0;
    bool m_fixedNumber = false;
    char m_fixedNumberChar = '0';
    cLetterList m_letters;
    cStyleList m_styles;
    stBoundingInfo m_bounding;
    ZqFont* m_subFont = nullptr;
    engine::CustomCommand m_command;
};
