#pragma once
// A GL texture with its size and pixel format. Made from an Image or from raw pixels; the GL
// name is deleted with the object. Sizes need not be powers of two (ES 2 allows that with
// clamped edges, which is what the engine sets).
#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    enum class PixelFormat { RGBA8888, RGB888, A8, I8, AI88 };

    struct TexParams {
        GLuint minFilter;
        GLuint magFilter;
        GLuint wrapS;
        GLuint wrapT;
    };

    Texture2D() = default;
    ~Texture2D() override;

    // Uploads pixels (rows bottom-up as GL reads them, or top-down as images hold them; GL
    // texture space simply follows the data). Fails on a size or length that does not fit.
    bool initWithData(const void* data, std::size_t dataLen, PixelFormat format, int pixelsWide, int pixelsHigh,
                      const Size& contentSize);
    bool initWithImage(Image* image);

    GLuint getName() const { return m_name; }
    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    Size getContentSize() const { return m_contentSize; }
    // Content size in pixels (the engine draws one point per pixel).
    Size getContentSizeInPixels() const { return m_contentSize; }
    PixelFormat getPixelFormat() const { return m_format; }
    bool hasPremultipliedAlpha() const { return m_premultiplied; }
    void setPremultipliedAlpha(bool on) { m_premultiplied = on; }
    float getMaxS() const { return m_maxS; }
    float getMaxT() const { return m_maxT; }

    void setTexParameters(const TexParams& params);
    // Linear filtering.
    void setAntiAliasTexParameters();
    // Nearest filtering, for pixel-exact pictures.
    void setAliasTexParameters();
    bool isAntialiased() const { return m_antialiased; }

    static std::size_t bytesPerPixel(PixelFormat format);

private:
    GLuint m_name = 0;
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    Size m_contentSize;
    PixelFormat m_format = PixelFormat::RGBA8888;
    bool m_premultiplied = false;
    bool m_antialiased = true;
    float m_maxS = 1;
    float m_maxT = 1;
};

}  // namespace engine
