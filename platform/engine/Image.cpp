/*
 * Turns encoded or raw picture bytes into a tightly packed 8-bit RGB or RGBA buffer, and turns
 * that buffer back into PNG bytes or a file. Each init method resets the image first, so a failed
 * load leaves it empty rather than half filled. Encoded input is routed by its leading bytes, not
 * by a file name; saving by path alone goes by the extension. libpng reports errors by longjmp, so
 * the PNG functions set their jump point before reading or writing and free the libpng structs on
 * each way out.
 */
#include "engine/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cctype>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Shared by all images and read at the end of a PNG decode, so a change affects later decodes and
// not pictures already loaded.
bool s_premultiplyPNG = true;

// The read position in a caller's buffer, which it does not own. offset never exceeds length.
struct ReadCursor {
    const unsigned char* data;
    std::size_t length;
    std::size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // Comparing with the bytes left, rather than adding count to offset, cannot overflow. A
    // truncated file ends here: png_error calls onPngError, which jumps out, so the return is not
    // reached.
    if (!cursor || count > cursor->length - cursor->offset) {
        png_error(png, "read past the end of the data");
        return;
    }
    std::memcpy(out, cursor->data + cursor->offset, count);
    cursor->offset += count;
}

// libpng requires that an error handler does not return to it. The jump lands at the setjmp of
// decodePNG or writePngRows, whose cleanup then runs.
void onPngError(png_structp png, png_const_charp message) {
    logError("Image: PNG decode failed: %s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

// Warnings are dropped and decoding goes on.
void onPngWarning(png_structp, png_const_charp) {}

void writeToVector(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

// A vector has nothing to flush, but the function must be given: with a null one libpng may fall
// back to its stdio flush and treat the vector as a FILE.
void flushNothing(png_structp) {}

}  // namespace

void Image::setPNGPremultipliedAlphaEnabled(bool enabled) { s_premultiplyPNG = enabled; }

void Image::reset() {
    m_data.clear();
    m_width = m_height = m_bytesPerPixel = 0;
    m_premultiplied = false;
}

// Each length test comes before its comparison, so short input is never read past its end. A match
// covers the signature alone; the rest may still fail to decode.
Image::Format Image::detectFormat(const unsigned char* data, std::size_t length) {
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!data) return Format::UNKNOWN;
    if (length >= 8 && std::memcmp(data, kPng, 8) == 0) return Format::PNG;
    if (length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::JPG;
    if (length >= 6 && (std::memcmp(data, "GIF87a", 6) == 0 || std::memcmp(data, "GIF89a", 6) == 0))
        return Format::GIF;
    return Format::UNKNOWN;
}

bool Image::initWithImageFile(const std::string& path) {
    reset();
    std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(path);
    // An empty file and an unreadable one are treated alike.
    if (bytes.empty()) {
        logError("Image: cannot read \"%s\"", path.c_str());
        return false;
    }
    if (!initWithImageData(bytes.data(), bytes.size())) {
        logError("Image: \"%s\" is not a usable picture", path.c_str());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const unsigned char* data, std::size_t length) {
    reset();
    switch (detectFormat(data, length)) {
        case Format::PNG:
            return decodePNG(data, length);
        case Format::JPG:
            return decodeJPEG(data, length);
        case Format::GIF:
            logError("Image: GIF pictures are not supported");
            return false;
        default:
            logError("Image: unknown picture format (%zu bytes)", length);
            return false;
    }
}

bool Image::decodePNG(const unsigned char* data, std::size_t length) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // libpng keeps a pointer to this, so it must live until the read struct is destroyed.
    ReadCursor cursor{data, length, 0};
    std::vector<png_bytep> rows;
    // Volatile: the flag is read again after a longjmp out of libpng.
    volatile bool sizeRefused = false;
    // Any libpng error from here on arrives at this branch, including one after some rows were
    // decoded; reset drops those partial pixels.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        reset();
        return false;
    }
    png_set_read_fn(png, &cursor, readFromMemory);
    // Makes libpng itself reject an oversized header inside png_read_info. The test below adds the
    // limit on total pixels.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);

    png_uint_32 width = png_get_image_width(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || width > static_cast<png_uint_32>(kMaxSide) ||
        height > static_cast<png_uint_32>(kMaxSide) ||
        static_cast<std::size_t>(width) * height > kMaxPixels) {
        sizeRefused = true;
    }
    if (sizeRefused) {
        logError("Image: PNG size %ux%u refused", static_cast<unsigned>(width), static_cast<unsigned>(height));
        png_destroy_read_struct(&png, &info, nullptr);
        reset();
        return false;
    }

    // Everything becomes 8-bit RGB or RGBA.
    int colorType = png_get_color_type(png, info);
    int bitDepth = png_get_bit_depth(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    // Transparency given apart from the pixels becomes a real alpha channel, so a palette picture
    // ends up with 3 or 4 channels depending on it.
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    // Keeps the high byte of each sample: 0xABCD becomes 0xAB.
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    // The conversions must be requested before this call, and the channel count and row size read
    // after it. An 8-bit palette row 100 pixels wide then reports 300 bytes, or 400 with
    // transparency, instead of 100.
    png_read_update_info(png, info);

    int channels = png_get_channels(png, info);
    if (channels != 3 && channels != 4) {
        logError("Image: PNG with %d channels after conversion", channels);
        png_destroy_read_struct(&png, &info, nullptr);
        reset();
        return false;
    }
    std::size_t rowBytes = png_get_rowbytes(png, info);
    // The rest of the class finds pixels by width * channels, so a row of another size would shift
    // the picture.
    if (rowBytes != static_cast<std::size_t>(width) * channels) {
        logError("Image: unexpected PNG row size");
        png_destroy_read_struct(&png, &info, nullptr);
        reset();
        return false;
    }
    m_data.assign(rowBytes * height, 0);
    rows.resize(height);
    // The row pointers lead into m_data, so it must not be resized until png_read_image is done.
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = m_data.data() + y * rowBytes;
    png_read_image(png, rows.data());
    // Reads the chunks after the pixels; an error there still discards the picture.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    m_width = static_cast<int>(width);
    m_height = static_cast<int>(height);
    m_bytesPerPixel = channels;
    m_premultiplied = false;
    if (channels == 4 && s_premultiplyPNG) {
        for (std::size_t i = 0; i < m_data.size(); i += 4) {
            unsigned a = m_data[i + 3];
            // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101,
            // where plain division gives 100. Alpha 255 leaves a colour unchanged and alpha 0
            // makes it 0.
            m_data[i] = static_cast<unsigned char>((m_data[i] * a + 127) / 255);
            m_data[i + 1] = static_cast<unsigned char>((m_data[i + 1] * a + 127) / 255);
            m_data[i + 2] = static_cast<unsigned char>((m_data[i + 2] * a + 127) / 255);
        }
        m_premultiplied = true;
    }
    return true;
}

// Copies rows that must follow each other without padding; bytes beyond the needed size are
// ignored. data must not point into this image's own buffer.
bool Image::initWithRawData(const unsigned char* data, std::size_t length, int width, int height,
                            int bytesPerPixel, bool premultiplied) {
    reset();
    if (!data || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        (bytesPerPixel != 3 && bytesPerPixel != 4)) {
        logError("Image: raw picture %dx%d with %d bytes per pixel refused", width, height, bytesPerPixel);
        return false;
    }
    // The cast makes the whole product size_t, so it is not computed in int.
    std::size_t need = static_cast<std::size_t>(width) * height * bytesPerPixel;
    if (length < need) {
        logError("Image: raw picture needs %zu bytes, %zu given", need, length);
        return false;
    }
    m_data.assign(data, data + need);
    m_width = width;
    m_height = height;
    m_bytesPerPixel = bytesPerPixel;
    // Records the caller's word without touching the pixels. RGB has no alpha, so the flag stays
    // false there.
    m_premultiplied = premultiplied && bytesPerPixel == 4;
    return true;
}

uint32_t Image::getPixel(int x, int y, uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* a) const {
    uint8_t px[4] = {0, 0, 0, 0};
    if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
        // At width 4 with 4 bytes per pixel, (2, 1) starts at byte (1 * 4 + 2) * 4 = 24.
        const unsigned char* p = m_data.data() + (static_cast<std::size_t>(y) * m_width + x) * m_bytesPerPixel;
        px[0] = p[0];
        px[1] = p[1];
        px[2] = p[2];
        px[3] = m_bytesPerPixel == 4 ? p[3] : 255;
    }
    if (r) *r = px[0];
    if (g) *g = px[1];
    if (b) *b = px[2];
    if (a) *a = px[3];
    // Packed with red highest: 1, 2, 3, 4 give 0x01020304. A position outside the picture gives 0,
    // the same as transparent black.
    return (uint32_t(px[0]) << 24) | (uint32_t(px[1]) << 16) | (uint32_t(px[2]) << 8) | px[3];
}

namespace {

// libpng's part of encoding, kept apart so that nothing of the caller lives across setjmp.
bool writePngRows(std::vector<unsigned char>* out, png_uint_32 width, png_uint_32 height, int colorType,
                  png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Bytes already appended to out stay there on failure; encodePNG clears them.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, writeToVector, flushNothing);
    png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool Image::encodePNG(std::vector<unsigned char>* out, bool isToRGB) const {
    if (!out || m_data.empty()) return false;
    // A refused call above leaves the caller's vector as it was; from here on its old content is
    // lost.
    out->clear();
    bool toRGB = isToRGB || m_bytesPerPixel == 3;
    std::vector<unsigned char> converted;
    const unsigned char* source = m_data.data();
    int channels = m_bytesPerPixel;
    if (toRGB && m_bytesPerPixel == 4) {
        converted.resize(static_cast<std::size_t>(m_width) * m_height * 3);
        // Drops each fourth byte without blending, so two RGBA pixels of 8 bytes become 6.
        for (std::size_t i = 0, j = 0; i < m_data.size(); i += 4, j += 3) {
            converted[j] = m_data[i];
            converted[j + 1] = m_data[i + 1];
            converted[j + 2] = m_data[i + 2];
        }
        source = converted.data();
        channels = 3;
    }
    std::size_t rowBytes = static_cast<std::size_t>(m_width) * channels;
    std::vector<png_bytep> rows(static_cast<std::size_t>(m_height));
    // libpng takes non-const row pointers although it is given these for reading. They point into
    // m_data or converted, which both outlive the write.
    for (int y = 0; y < m_height; ++y) rows[y] = const_cast<png_bytep>(source + y * rowBytes);
    if (!writePngRows(out, static_cast<png_uint_32>(m_width), static_cast<png_uint_32>(m_height),
                      toRGB ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, rows.data())) {
        out->clear();
        return false;
    }
    return true;
}

namespace {
// The suffix must be lower case, because only the characters of s are folded. The cast keeps bytes
// above 127 from reaching tolower as negative values.
bool endsWithNoCase(const std::string& s, const char* suffix) {
    std::size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}
}  // namespace

bool Image::saveToFile(const std::string& path, bool isToRGB) const {
    // "a.JPG" is saved as JPEG; a name with any other ending, or none, gets PNG data.
    bool jpeg = endsWithNoCase(path, ".jpg") || endsWithNoCase(path, ".jpeg");
    return saveToFile(path, jpeg ? Format::JPG : Format::PNG, isToRGB);
}

bool Image::saveToFile(const std::string& path, Format format, bool isToRGB) const {
    std::vector<unsigned char> bytes;
    // Encoding comes before the file is opened, so a failed encode does not truncate an existing
    // file. isToRGB matters for PNG alone, and formats other than JPG and PNG fail here.
    bool encoded = format == Format::JPG ? encodeJPEG(&bytes) : format == Format::PNG && encodePNG(&bytes, isToRGB);
    if (!encoded) {
        logError("Image: cannot encode \"%s\"", path.c_str());
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        logError("Image: cannot write \"%s\"", path.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that it runs even after a short write. Buffered bytes may reach the
    // disk only at this point, so its result counts too.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) logError("Image: writing \"%s\" failed", path.c_str());
    return ok;
}

}  // namespace engine
