#pragma once
// TrueType faces through FreeType, shared by every label that asks for the same file and
// pixel size (the face cache). A face lays UTF-8 text out into lines (wrapping at spaces, or
// inside a word that is wider than the line) and rasterises them into an 8-bit alpha bitmap.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };
enum class TextVAlignment { TOP = 0, CENTER = 1, BOTTOM = 2 };

// Decodes UTF-8; invalid bytes become U+FFFD, so a broken string still shows something.
std::vector<uint32_t> utf8ToCodepoints(const std::string& text);
// Number of UTF-8 characters (the same counting as utf8ToCodepoints).
std::size_t utf8Length(const std::string& text);
// The first count characters of text.
std::string utf8Prefix(const std::string& text, std::size_t count);

struct TextBitmap {
    std::vector<uint8_t> alpha;  // width × height, rows top-down
    int width = 0;
    int height = 0;
};

class FontFreeType : public Ref {
public:
    // Shared face of the file at the pixel size; null when the file cannot be opened.
    static FontFreeType* create(const std::string& fontPath, int pixelSize);
    // Drops the faces nobody holds any more.
    static void releaseUnused();
    static void releaseAll();

    // Lays text out and rasterises it. maxWidth 0 means no wrapping; boxWidth/boxHeight above 0
    // fix the bitmap size (text aligned inside and clipped), else it fits the text.
    bool renderText(const std::string& text, int maxWidth, TextHAlignment hAlign, TextVAlignment vAlign,
                    int boxWidth, int boxHeight, TextBitmap* out);
    // Width and height the text takes, laid out as renderText does.
    void measure(const std::string& text, int maxWidth, int* width, int* height);

    int getLineHeight() const { return m_lineHeight; }
    int getPixelSize() const { return m_pixelSize; }
    const std::string& getPath() const { return m_path; }

    ~FontFreeType() override;

private:
    struct Glyph {
        std::vector<uint8_t> bitmap;
        int width = 0, rows = 0, left = 0, top = 0, advance = 0;
    };
    struct Line {
        std::vector<uint32_t> codepoints;
        int width = 0;
    };

    FontFreeType() = default;
    bool init(const std::string& fontPath, int pixelSize);
    const Glyph* glyph(uint32_t codepoint);
    std::vector<Line> layout(const std::string& text, int maxWidth);

    struct FaceHolder;
    std::unique_ptr<FaceHolder> m_face;
    std::string m_path;
    int m_pixelSize = 0;
    int m_lineHeight = 0;
    int m_ascender = 0;
    std::map<uint32_t, Glyph> m_glyphs;
};

}  // namespace engine
