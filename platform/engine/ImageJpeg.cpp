// JPEG decoding and encoding of Image through libjpeg. libjpeg reports errors by calling back;
// the error manager jumps out to the caller, which then frees everything and fails.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "engine/Image.h"
#include "engine/Log.h"

namespace engine {
namespace {

// The callbacks receive a pointer to base alone and cast it back to ErrorManager, which works only
// while base stays the first member.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, so this logs the formatted message and jumps
// to the setjmp point in decode or encode. The jump skips the rest of the libjpeg call that
// failed.
void onJpegError(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX] = {};
    (*info->err->format_message)(info, message);
    logError("Image: JPEG failed: %s", message);
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Replaces the default handler, which prints to stderr. Of libjpeg's own reports, only the fatal
// ones reach the log, through onJpegError.
void onJpegMessage(j_common_ptr, int) {}

// Decodes into pixels (RGB, rows top-down); the struct and buffers live in the caller, so
// nothing of this frame is touched after a longjmp but the state libjpeg owns.
bool decode(jpeg_decompress_struct* jpeg, ErrorManager* errors, const unsigned char* data, std::size_t length,
            int maxSide, std::size_t maxPixels, std::vector<unsigned char>* pixels, int* width, int* height) {
    // jpeg_std_error fills in the whole table of handlers, so the two overrides must follow it.
    // The manager has to be in place before jpeg_create_decompress, which can already report an
    // error.
    jpeg->err = jpeg_std_error(&errors->base);
    errors->base.error_exit = onJpegError;
    errors->base.emit_message = onJpegMessage;
    // Returns 0 when set up here and 1 when onJpegError jumps back, so every libjpeg failure
    // further down ends in this branch. It must precede the first call that can fail.
    if (setjmp(errors->jump)) {
        jpeg_destroy_decompress(jpeg);
        return false;
    }
    jpeg_create_decompress(jpeg);
    jpeg_mem_src(jpeg, data, static_cast<unsigned long>(length));
    if (jpeg_read_header(jpeg, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(jpeg);
        return false;
    }
    // The header alone gives the size, so an oversized picture is refused before its pixel buffer
    // is allocated. The limits themselves are allowed: 8192x2048 is exactly 4096 * 4096 pixels and
    // passes, 8192x2049 does not.
    if (jpeg->image_width == 0 || jpeg->image_height == 0 || jpeg->image_width > static_cast<unsigned>(maxSide) ||
        jpeg->image_height > static_cast<unsigned>(maxSide) ||
        static_cast<std::size_t>(jpeg->image_width) * jpeg->image_height > maxPixels) {
        logError("Image: JPEG size %ux%u refused", jpeg->image_width, jpeg->image_height);
        jpeg_destroy_decompress(jpeg);
        return false;
    }
    // libjpeg has no conversion from these two colour spaces to RGB, so they are turned away here
    // with a clear message.
    if (jpeg->jpeg_color_space == JCS_CMYK || jpeg->jpeg_color_space == JCS_YCCK) {
        logError("Image: CMYK JPEG pictures are not supported");
        jpeg_destroy_decompress(jpeg);
        return false;
    }
    // Has to stand between jpeg_read_header, which sets a default output space, and
    // jpeg_start_decompress, which fixes it. Greyscale pictures also come out as three channels
    // this way.
    jpeg->out_color_space = JCS_RGB;
    jpeg_start_decompress(jpeg);
    // The row arithmetic below assumes three bytes per pixel; any other count would not match the
    // buffer.
    if (jpeg->output_components != 3) {
        logError("Image: JPEG with %d components after conversion", jpeg->output_components);
        jpeg_destroy_decompress(jpeg);
        return false;
    }
    *width = static_cast<int>(jpeg->output_width);
    *height = static_cast<int>(jpeg->output_height);
    std::size_t rowBytes = static_cast<std::size_t>(*width) * 3;
    pixels->assign(rowBytes * static_cast<std::size_t>(*height), 0);
    // jpeg_read_scanlines advances output_scanline, so the row pointer is worked out afresh each
    // time. For a 100x50 picture rowBytes is 300, the buffer holds 15000 bytes and scanline 7
    // starts at byte 2100.
    while (jpeg->output_scanline < jpeg->output_height) {
        JSAMPROW row = pixels->data() + rowBytes * jpeg->output_scanline;
        jpeg_read_scanlines(jpeg, &row, 1);
    }
    jpeg_finish_decompress(jpeg);
    jpeg_destroy_decompress(jpeg);
    return true;
}

// Compresses tightly packed RGB rows into memory. With *buffer null on entry, libjpeg allocates
// the output itself; it survives jpeg_destroy_compress and belongs to the caller.
bool encode(jpeg_compress_struct* jpeg, ErrorManager* errors, const unsigned char* rgb, int width, int height,
            int quality, unsigned char** buffer, unsigned long* size) {
    jpeg->err = jpeg_std_error(&errors->base);
    errors->base.error_exit = onJpegError;
    errors->base.emit_message = onJpegMessage;
    if (setjmp(errors->jump)) {
        jpeg_destroy_compress(jpeg);
        return false;
    }
    jpeg_create_compress(jpeg);
    jpeg_mem_dest(jpeg, buffer, size);
    jpeg->image_width = static_cast<JDIMENSION>(width);
    jpeg->image_height = static_cast<JDIMENSION>(height);
    jpeg->input_components = 3;
    jpeg->in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so the input description comes first. They also set a
    // standard quality, so jpeg_set_quality has to come after them.
    jpeg_set_defaults(jpeg);
    jpeg_set_quality(jpeg, quality, TRUE);
    jpeg_start_compress(jpeg, TRUE);
    std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    while (jpeg->next_scanline < jpeg->image_height) {
        // The libjpeg row type is not const, but compression only reads the row.
        JSAMPROW row = const_cast<JSAMPROW>(rgb + rowBytes * jpeg->next_scanline);
        jpeg_write_scanlines(jpeg, &row, 1);
    }
    // Flushes the last data and stores the final buffer address and length through the pointers
    // given to jpeg_mem_dest, so neither is meaningful before this call.
    jpeg_finish_compress(jpeg);
    jpeg_destroy_compress(jpeg);
    return true;
}

}  // namespace

// Decodes into local variables and touches the members only on success; on failure it calls
// reset().
bool Image::decodeJPEG(const unsigned char* data, std::size_t length) {
    // Zeroed so that jpeg_destroy_decompress finds a null memory manager, and does nothing, if the
    // failure comes before libjpeg has set one up.
    jpeg_decompress_struct jpeg{};
    ErrorManager errors{};
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    if (!decode(&jpeg, &errors, data, length, kMaxSide, kMaxPixels, &pixels, &width, &height)) {
        reset();
        return false;
    }
    // Hands the pixels over without copying them; the previous ones are freed with the local
    // vector.
    m_data.swap(pixels);
    m_width = width;
    m_height = height;
    m_bytesPerPixel = 3;
    m_premultiplied = false;
    return true;
}

// Returns false for a null out or an empty image before out is cleared, so in the latter case its
// old contents stay.
bool Image::encodeJPEG(std::vector<unsigned char>* out, int quality) const {
    if (!out || m_data.empty()) return false;
    out->clear();
    std::vector<unsigned char> rgb;
    const unsigned char* source = m_data.data();
    if (m_bytesPerPixel == 4) {
        // JPEG has no alpha: the colour channels are kept as they are.
        rgb.resize(static_cast<std::size_t>(m_width) * m_height * 3);
        // Four source bytes become three: pixel 2 is read from offset 8 and written to offset 6.
        for (std::size_t i = 0, j = 0; i < m_data.size(); i += 4, j += 3) {
            rgb[j] = m_data[i];
            rgb[j + 1] = m_data[i + 1];
            rgb[j + 2] = m_data[i + 2];
        }
        source = rgb.data();
    }
    jpeg_compress_struct jpeg{};
    ErrorManager errors{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Quality is clamped to 1..100, so 0 becomes 1 and 150 becomes 100.
    bool ok = encode(&jpeg, &errors, source, m_width, m_height, quality < 1 ? 1 : quality > 100 ? 100 : quality,
                     &buffer, &size);
    if (ok && buffer) out->assign(buffer, buffer + size);
    // libjpeg allocates this buffer with malloc, hence free and not delete[].
    std::free(buffer);
    return ok && !out->empty();
}

}  // namespace engine
