#pragma once
// A decoded picture in memory: 8-bit RGBA (or RGB) pixels, rows top-down. Decoding is PNG
// through libpng and JPEG through libjpeg; corrupt or truncated data, absurd sizes and other
// formats are refused with a log line and leave the image empty. Saving writes PNG, or JPEG
// for a ".jpg" or ".jpeg" name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Image : public Ref {
public:
    enum class Format { UNKNOWN, PNG, JPG, GIF };

    // Largest side accepted from outside, and the largest pixel count.
    static constexpr int kMaxSide = 8192;
    static constexpr std::size_t kMaxPixels = 4096u * 4096u;

    Image() = default;

    // Reads (through FileUtils' search paths) and decodes a file; false when it is missing or
    // not a valid PNG.
    bool initWithImageFile(const std::string& path);
    // Decodes bytes held in memory.
    bool initWithImageData(const unsigned char* data, std::size_t length);
    // Takes raw 8-bit pixels, 4 (RGBA) or 3 (RGB) bytes each, rows top-down.
    bool initWithRawData(const unsigned char* data, std::size_t length, int width, int height,
                         int bytesPerPixel, bool premultiplied);

    // PNG (or JPEG by the name's extension) encoding; isToRGB drops the alpha channel.
    bool saveToFile(const std::string& path, bool isToRGB = false) const;
    bool saveToFile(const std::string& path, Format format, bool isToRGB) const;
    bool encodePNG(std::vector<unsigned char>* out, bool isToRGB = false) const;
    bool encodeJPEG(std::vector<unsigned char>* out, int quality = 90) const;

    static Format detectFormat(const unsigned char* data, std::size_t length);

    const unsigned char* getData() const { return m_data.empty() ? nullptr : m_data.data(); }
    unsigned char* getData() { return m_data.empty() ? nullptr : m_data.data(); }
    std::size_t getDataLen() const { return m_data.size(); }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    int getBytesPerPixel() const { return m_bytesPerPixel; }
    bool hasAlpha() const { return m_bytesPerPixel == 4; }
    bool hasPremultipliedAlpha() const { return m_premultiplied; }
    // RGBA of one pixel (alpha 255 for RGB images); zero outside the picture.
    uint32_t getPixel(int x, int y, uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* a) const;

    // PNGs with alpha are premultiplied on load unless this is switched off (default on), the
    // form the engine's blend functions expect.
    static void setPNGPremultipliedAlphaEnabled(bool enabled);

private:
    bool decodePNG(const unsigned char* data, std::size_t length);
    bool decodeJPEG(const unsigned char* data, std::size_t length);
    void reset();

    std::vector<unsigned char> m_data;
    int m_width = 0;
    int m_height = 0;
    int m_bytesPerPixel = 0;
    bool m_premultiplied = false;
};

}  // namespace engine
