/*
 * Lays the run's kept frames out as one picture, five to a row, each shrunk to a quarter of its
 * width and height with its name beneath, and writes it to a file. makeContactSheet works in
 * memory and hands back a sheet without pixels when the frames cannot be laid out.
 * writeContactSheet turns such a sheet into a logged error, so the result of the one can go
 * straight into the other.
 */
#include "ContactSheet.h"

#include <cctype>
#include <cstring>

#include "BootRun.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace apprun {

namespace {

constexpr int kColumns = 5;
constexpr int kShrink = 4;
constexpr int kGap = 6;
constexpr int kLabel = 14;  // the name's band under each frame
constexpr unsigned char kGround[4] = {24, 24, 28, 255};
constexpr unsigned char kInk[4] = {235, 235, 225, 255};

// 5 x 7 capitals, digits and a hyphen, one byte a row (the low five bits, the leftmost first).
struct Glyph {
    char c;
    unsigned char rows[7];
};
constexpr Glyph kGlyphs[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}}, {'C', {15, 16, 16, 16, 16, 16, 15}},
    {'D', {30, 17, 17, 17, 17, 17, 30}}, {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {15, 16, 16, 19, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}}, {'I', {14, 4, 4, 4, 4, 4, 14}},
    {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 25, 21, 19, 17, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
    {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},       {'U', {17, 17, 17, 17, 17, 17, 14}},
    {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},     {'0', {14, 17, 19, 21, 25, 17, 14}},
    {'1', {4, 12, 4, 4, 4, 4, 14}},      {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {30, 1, 1, 14, 1, 1, 30}},
    {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},   {'6', {6, 8, 16, 30, 17, 17, 14}},
    {'7', {31, 1, 2, 4, 8, 8, 8}},       {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
    {'-', {0, 0, 0, 31, 0, 0, 0}},
};

// Small letters are drawn as capitals. The cast to unsigned char is needed because toupper is
// undefined for negative values, which a plain char may hold. Null means the character has no
// glyph.
const Glyph* glyphOf(char c) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs)
        if (g.c == upper) return &g;
    return nullptr;
}

// Pixels outside the sheet are dropped, so a long name in the last column is cut at the edge
// instead of writing past the buffer.
void put(ContactSheet& sheet, int x, int y, const unsigned char rgba[4]) {
    if (x < 0 || y < 0 || x >= sheet.width || y >= sheet.height) return;
    std::memcpy(&sheet.rgba[(static_cast<size_t>(y) * static_cast<size_t>(sheet.width) + static_cast<size_t>(x)) * 4],
                rgba, 4);
}

// Characters stand 6 pixels apart, 5 for the glyph and 1 of space. The place comes from the index,
// so a character without a glyph still takes its width: the third one starts at x + 12 either way.
void writeText(ContactSheet& sheet, int x, int y, const std::string& text) {
    for (size_t n = 0; n < text.size(); ++n) {
        const Glyph* g = glyphOf(text[n]);
        if (!g) continue;  // a blank for anything else
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (g->rows[row] & (16 >> col)) put(sheet, x + static_cast<int>(n) * 6 + col, y + row, kInk);
    }
}

}  // namespace

ContactSheet makeContactSheet(const std::vector<BootFrame>& frames) {
    ContactSheet sheet;
    if (frames.empty()) return sheet;
    // The first frame sets the size for all. A single frame that differs, or whose buffer does not
    // fit its size, leaves the sheet empty; the averaging below relies on this, as it reads
    // without bounds checks.
    const int fw = frames.front().width, fh = frames.front().height;
    for (const BootFrame& f : frames)
        if (f.width != fw || f.height != fh || f.rgba.size() != static_cast<size_t>(fw) * static_cast<size_t>(fh) * 4)
            return sheet;
    // The division drops what does not fill a block: a width of 800 gives 200, and so does 803. A
    // frame under 4 pixels either way has no cell.
    const int cellW = fw / kShrink, cellH = fh / kShrink;
    if (cellW < 1 || cellH < 1) return sheet;
    const int count = static_cast<int>(frames.size());
    // Rounds up so that a part-filled row gets its space: 11 frames give 15 / 5 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    // The extra gap is the left margin. With cells of 200 x 120 the width is 6 + 5 * 206 = 1036,
    // and three rows are 6 + 3 * 140 = 426 high.
    sheet.width = kGap + kColumns * (cellW + kGap);
    sheet.height = kGap + rows * (cellH + kLabel + kGap);
    sheet.rgba.resize(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height) * 4);
    for (size_t i = 0; i < sheet.rgba.size(); i += 4) std::memcpy(&sheet.rgba[i], kGround, 4);
    for (int n = 0; n < count; ++n) {
        const BootFrame& f = frames[static_cast<size_t>(n)];
        // Frames fill the rows from the left: with those cells, n = 7 is column 2 of row 1, at x0
        // = 418 and y0 = 146.
        const int x0 = kGap + (n % kColumns) * (cellW + kGap);
        const int y0 = kGap + (n / kColumns) * (cellH + kLabel + kGap);
        // Each pixel of the cell is the mean of its kShrink x kShrink block of the frame.
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < cellW; ++x) {
                unsigned sum[4] = {0, 0, 0, 0};
                for (int dy = 0; dy < kShrink; ++dy)
                    for (int dx = 0; dx < kShrink; ++dx) {
                        const size_t at = (static_cast<size_t>(y * kShrink + dy) * static_cast<size_t>(fw) +
                                           static_cast<size_t>(x * kShrink + dx)) * 4;
                        for (int c = 0; c < 4; ++c) sum[c] += f.rgba[at + static_cast<size_t>(c)];
                    }
                unsigned char mean[4];
                // The mean is rounded down. The frame's alpha is left out and the cell made
                // opaque, so the ground does not show through it.
                for (int c = 0; c < 3; ++c) mean[c] = static_cast<unsigned char>(sum[c] / (kShrink * kShrink));
                mean[3] = 255;
                put(sheet, x0 + x, y0 + y, mean);
            }
        // The text is 7 high and starts 4 below the cell, so it ends inside the label band of 14.
        // A cell 200 wide has room for 33 characters; a longer name runs on to the right.
        writeText(sheet, x0 + 2, y0 + cellH + 4, f.name);
    }
    return sheet;
}

bool writeContactSheet(const ContactSheet& sheet, const std::string& path) {
    if (sheet.rgba.empty()) {
        engine::logError("boot: no frames for the contact sheet");
        return false;
    }
    engine::Image image;
    // The file is saved only if the image took the pixels; either failure ends in the same error
    // line.
    if (!image.initWithRawData(sheet.rgba.data(), sheet.rgba.size(), sheet.width, sheet.height, 4, false) ||
        !image.saveToFile(path)) {
        engine::logError("boot: could not write %s", path.c_str());
        return false;
    }
    engine::log("boot: wrote %s", path.c_str());
    return true;
}

}  // namespace apprun
