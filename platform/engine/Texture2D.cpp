/*
 * Checks sizes and lengths before touching GL, then uploads pixels into a fresh texture name and
 * records what was uploaded. initWithImage derives the format and content size from a picture and
 * hands both to initWithData, which does the GL work. The filter methods go through
 * setTexParameters, which binds the texture first, and the two presets also record their choice in
 * m_antialiased. A GL context must be current for uploads and parameter changes.
 */
#include "engine/Texture2D.h"

#include "engine/GLStateCache.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace engine {

Texture2D::~Texture2D() {
    if (m_name) GL::deleteTexture(m_name);
}

std::size_t Texture2D::bytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888: return 4;
        case PixelFormat::RGB888: return 3;
        case PixelFormat::AI88: return 2;
        case PixelFormat::A8:
        case PixelFormat::I8: return 1;
    }
    return 4;
}

bool Texture2D::initWithData(const void* data, std::size_t dataLen, PixelFormat format, int pixelsWide,
                             int pixelsHigh, const Size& contentSize) {
    // maxSize stays 0 when GL gives no answer, and the upper bound is then skipped, so the call
    // goes on to the glGenTextures check.
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (pixelsWide <= 0 || pixelsHigh <= 0 || (maxSize > 0 && (pixelsWide > maxSize || pixelsHigh > maxSize))) {
        logError("Texture2D: size %dx%d refused (max %d)", pixelsWide, pixelsHigh, maxSize);
        return false;
    }
    // The cast on the first factor makes the whole product std::size_t, so big sizes do not
    // overflow an int. A 3x2 picture in RGB888 needs 3 * 2 * 3 = 18 bytes.
    std::size_t need = static_cast<std::size_t>(pixelsWide) * pixelsHigh * bytesPerPixel(format);
    // Null data passes whatever dataLen says: glTexImage2D then reserves storage with undefined
    // contents, to be filled later.
    if (data && dataLen < need) {
        logError("Texture2D: %zu bytes given, %zu needed", dataLen, need);
        return false;
    }
    GLenum glFormat = GL_RGBA;
    switch (format) {
        case PixelFormat::RGBA8888: glFormat = GL_RGBA; break;
        case PixelFormat::RGB888: glFormat = GL_RGB; break;
        case PixelFormat::A8: glFormat = GL_ALPHA; break;
        case PixelFormat::I8: glFormat = GL_LUMINANCE; break;
        case PixelFormat::AI88: glFormat = GL_LUMINANCE_ALPHA; break;
    }
    // The old texture goes only after the size and length checks, so a call refused by them leaves
    // the earlier texture usable.
    if (m_name) GL::deleteTexture(m_name);
    m_name = 0;
    glGenTextures(1, &m_name);
    if (!m_name) {
        logError("Texture2D: glGenTextures failed (no GL context?)");
        return false;
    }
    // Old errors are cleared so that the glGetError below speaks for this upload and not for some
    // earlier call.
    GL::clearErrors();
    // Rows are tightly packed. With GL's default alignment of 4, a row of three RGB888 pixels (9
    // bytes) would be read as 12 and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GL::bindTexture2D(m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without mipmaps and with a size that is no power of two, ES 2 samples the texture as black
    // unless the edges are clamped and the min filter uses no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // ES 2 wants the internal format equal to the data format, hence glFormat twice.
    glTexImage2D(GL_TEXTURE_2D, 0, glFormat, pixelsWide, pixelsHigh, 0, glFormat, GL_UNSIGNED_BYTE, data);
    GLenum err = glGetError();
    if (err != GL_NO_ERROR) {
        logError("Texture2D: upload of %dx%d failed (GL error 0x%x)", pixelsWide, pixelsHigh, err);
        GL::deleteTexture(m_name);
        m_name = 0;
        return false;
    }
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_contentSize = contentSize;
    m_format = format;
    // The share of the texture that the content covers: 100 points in a texture 128 wide give
    // 0.78125. A content size of zero counts as the full texture.
    m_maxS = contentSize.width > 0 ? contentSize.width / pixelsWide : 1;
    m_maxT = contentSize.height > 0 ? contentSize.height / pixelsHigh : 1;
    m_antialiased = true;
    return true;
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || !image->getData()) {
        logError("Texture2D: no picture to make a texture from");
        return false;
    }
    PixelFormat format = image->hasAlpha() ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
    Size size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
    if (!initWithData(image->getData(), image->getDataLen(), format, image->getWidth(), image->getHeight(), size))
        return false;
    // initWithData leaves this flag alone, so raw-pixel callers set it themselves.
    m_premultiplied = image->hasPremultipliedAlpha();
    return true;
}

void Texture2D::setTexParameters(const TexParams& params) {
    if (!m_name) return;
    // Parameters belong to the texture bound at the time, so it must be bound first; it stays
    // bound afterwards.
    GL::bindTexture2D(m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(params.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(params.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(params.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(params.wrapT));
}

void Texture2D::setAntiAliasTexParameters() {
    setTexParameters({GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
    m_antialiased = true;
}

// Holds until the next initWithData, which goes back to linear filtering.
void Texture2D::setAliasTexParameters() {
    setTexParameters({GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
    m_antialiased = false;
}

}  // namespace engine
