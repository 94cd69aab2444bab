/*
 * Turns PNG bytes or one flat colour into RGBA pixels and uploads them as a GL texture on request.
 * LoadFile and LoadFill put the pixels in m_pixels without touching GL; GetName uploads them later
 * and needs a current EGL context for it. After the upload the retain mode decides what stays in
 * memory, and MakePixels rebuilds the pixels from whatever is left when the texture has to be made
 * again.
 */
#include "zqrender/ZqTexture.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <png.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqSprite.h"

namespace {

// The read position within a PNG held in memory. pos never passes size, because pngRead refuses a
// read beyond the end, so size - pos cannot wrap around.
struct PngSource {
    const uint8_t* data;
    size_t size, pos;
};

void pngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > src->size - src->pos) png_error(png, "truncated");
    std::memcpy(out, src->data + src->pos, length);
    src->pos += length;
}

// libpng needs an error handler that does not return. The jump lands at the setjmp in decodePng,
// which frees the libpng structs and reports failure.
void pngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void pngWarning(png_structp, png_const_charp) {}

// Decodes into RGBA8 rows, top first. Returns false on any fault.
bool decodePng(const std::vector<uint8_t>& bytes, uint64_t maxPixels, std::vector<uint8_t>* pixels, int* width,
               int* height) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8)) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    PngSource src{bytes.data(), bytes.size(), 0};
    std::vector<png_bytep> rows;
    // Locals written after setjmp live in the vector and outputs only.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        pixels->clear();
        return false;
    }
    png_set_read_fn(png, &src, pngRead);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // Checked before the pixel buffer is reserved: 8192 × 8192 pixels already take 268,435,456
    // bytes. The 64-bit product keeps the comparison with maxPixels from wrapping.
    if (w == 0 || h == 0 || w > 8192 || h > 8192 || uint64_t(w) * h > maxPixels)
        png_error(png, "picture size out of range");
    int type = png_get_color_type(png, info), depth = png_get_bit_depth(png, info);
    // These transforms bring each colour type to four bytes per pixel. A 2-bit grey picture
    // without transparency, for instance, is expanded to 8 bits, then to RGB, then given an alpha
    // of 255 by the filler.
    if (depth == 16) png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // The row pointers below are spaced w * 4 bytes apart, so a longer row would run into the next
    // one and, at the last row, past the buffer.
    if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "unexpected row layout");
    pixels->assign(size_t(w) * h * 4, 0);
    rows.resize(h);
    // The pointers lead straight into the output vector, which therefore must not be resized until
    // png_read_image is done.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels->data() + size_t(y) * w * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    *width = int(w);
    *height = int(h);
    return true;
}

bool hasContext() { return eglGetCurrentContext() != EGL_NO_CONTEXT; }

}  // namespace

bool ZqTexture::LoadFile(const std::string& path, bool quarter, uint64_t maxPixels) {
    // Stored before the first check, so that MakePixels can try the same file again after a failed
    // load.
    m_path = path;
    m_quarter = quarter;
    m_fill = false;
    // The caller reports a failure, with the name of the file that needs the picture.
    if (!ZqFileUtils::IsFileExist(path.c_str())) return false;
    unsigned long size = 0;
    unsigned char* data = ZqFileUtils::GetFileData(path.c_str(), "rb", &size);
    if (!data) return false;
    std::vector<uint8_t> bytes(data, data + size);
    delete[] data;
    if (!Decode(bytes, maxPixels)) return false;
    if (ZqSprite::GetImageRetainMode() == 1) m_fileBytes.swap(bytes);
    return true;
}

bool ZqTexture::LoadFill(int width, int height, const uint8_t rgba[4], bool quarter) {
    m_path.clear();
    m_fill = true;
    m_quarter = quarter;
    std::memcpy(m_fillColor, rgba, 4);
    m_width = width;
    m_height = height;
    return MakePixels();
}

bool ZqTexture::Decode(const std::vector<uint8_t>& bytes, uint64_t maxPixels) {
    int w = 0, h = 0;
    // w and h are taken over only on success; a failed decode leaves the earlier sizes as they
    // were.
    if (!decodePng(bytes, maxPixels, &m_pixels, &w, &h)) return false;
    m_width = m_pixelWidth = w;
    m_height = m_pixelHeight = h;
    if (m_quarter) Quarter();
    return true;
}

// Halves both sides with a 2 × 2 box filter (a quarter of the memory); cells keep their
// coordinates, which stay relative to the logical size.
void ZqTexture::Quarter() {
    // Odd sides round down: 5 × 3 becomes 2 × 1, and the last column and row go unsampled. A side
    // of 1 stays 1, and the clamps on sx and sy then read the same pixel twice instead of going
    // out of range.
    int w = std::max(1, m_pixelWidth / 2), h = std::max(1, m_pixelHeight / 2);
    std::vector<uint8_t> out(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        int sx = std::min(m_pixelWidth - 1, x * 2 + dx), sy = std::min(m_pixelHeight - 1, y * 2 + dy);
                        sum += m_pixels[(size_t(sy) * m_pixelWidth + sx) * 4 + c];
                    }
                out[(size_t(y) * w + x) * 4 + c] = uint8_t(sum / 4);
            }
    m_pixels.swap(out);
    m_pixelWidth = w;
    m_pixelHeight = h;
}

// Tries the cheapest source first: pixels already there, then the fill colour, then the kept file
// bytes, then the file itself. The last two go through Decode, so a quartered picture is quartered
// again.
bool ZqTexture::MakePixels() {
    if (!m_pixels.empty()) return true;
    if (m_fill) {
        m_pixelWidth = m_quarter ? std::max(1, m_width / 2) : m_width;
        m_pixelHeight = m_quarter ? std::max(1, m_height / 2) : m_height;
        m_pixels.resize(size_t(m_pixelWidth) * m_pixelHeight * 4);
        for (size_t i = 0; i < m_pixels.size(); i += 4) std::memcpy(&m_pixels[i], m_fillColor, 4);
        return true;
    }
    if (!m_fileBytes.empty()) return Decode(m_fileBytes);
    if (m_path.empty()) return false;
    return LoadFile(m_path, m_quarter);
}

unsigned ZqTexture::GetName() {
    if (m_name) return m_name;
    // Without a current context nothing is stored, so a later call on the GL thread simply tries
    // again.
    if (!hasContext() || !MakePixels()) return 0;
    GLuint name = 0;
    glGenTextures(1, &name);
    if (!name) return 0;
    // The caller's 2D binding on the active texture unit is put back after the upload, so making a
    // texture in the middle of drawing does not change what is bound.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_pixelWidth, m_pixelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 m_pixels.data());
    glBindTexture(GL_TEXTURE_2D, GLuint(previous));
    m_name = name;
    // What stays in memory once the texture exists.
    int mode = ZqSprite::GetImageRetainMode();
    if (mode != 2 && !m_fill) {
        // Swapping with an empty vector gives the memory back, which clear() need not do. A plain
        // fill keeps its pixels in every mode.
        std::vector<uint8_t>().swap(m_pixels);
        if (mode == 0) std::vector<uint8_t>().swap(m_fileBytes);
    }
    return m_name;
}

bool ZqTexture::ReleaseRetained() {
    if (!m_name) return false;
    // A path alone does not count. In mode 0 an uploaded file picture has neither pixels nor bytes
    // left, so its texture stays rather than cost another file read.
    bool canRemake = m_fill || !m_pixels.empty() || !m_fileBytes.empty();
    if (!canRemake) return false;
    if (hasContext()) glDeleteTextures(1, &m_name);
    m_name = 0;
    return true;
}

bool ZqTexture::Restore() {
    // The old name is forgotten, not deleted, which suits a texture whose context is gone. With no
    // current context this still returns true, and the next GetName under a context makes the
    // texture.
    m_name = 0;
    return GetName() != 0 || !hasContext();
}

void ZqTexture::Destroy() {
    // Only the texture goes; pixels, file bytes and path remain, so GetName can build it anew.
    if (m_name && hasContext()) glDeleteTextures(1, &m_name);
    m_name = 0;
}
