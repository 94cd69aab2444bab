/*
 * Lets nodes be drawn into a texture and shows the result through an inner sprite. The begin calls
 * and end() only queue commands in a renderer group; onBegin(), onClear() and onEnd() do the GL
 * work when the queue runs. Drawing queued between them lands in the texture, so each begin needs
 * its end(), which also pops the group. newImage() and the save methods work at once, reading the
 * frame buffer as it stands.
 */
#include "engine/RenderTexture.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <vector>

#include "engine/Director.h"
#include "engine/GLStateCache.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format) {
    auto* rt = new RenderTexture();
    if (!rt->initWithWidthAndHeight(width, height, format)) {
        delete rt;
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

// Also cleans up after an initialisation that failed halfway, which is why each handle is tested.
RenderTexture::~RenderTexture() {
    if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
    if (m_depthStencil) glDeleteRenderbuffers(1, &m_depthStencil);
    if (m_stencilOnly) glDeleteRenderbuffers(1, &m_stencilOnly);
    if (m_sprite) {
        // The sprite lives on if someone else retains it, so its link to this dying node is cut
        // first.
        m_sprite->setParent(nullptr);
        m_sprite->release();
    }
    safeRelease(m_texture);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format) {
    if (!Node::init()) return false;
    if (width <= 0 || height <= 0) {
        logError("RenderTexture: size %dx%d refused", width, height);
        return false;
    }
    // Any format other than these two is replaced by RGBA8888 rather than refused.
    if (format != Texture2D::PixelFormat::RGBA8888 && format != Texture2D::PixelFormat::RGB888)
        format = Texture2D::PixelFormat::RGBA8888;
    m_texture = new Texture2D();
    if (!m_texture->initWithData(nullptr, 0, format, width, height,
                                 Size(static_cast<float>(width), static_cast<float>(height)))) {
        return false;
    }
    // Everything drawn in uses the premultiplied blend.
    m_texture->setPremultipliedAlpha(true);

    // The earlier binding is queried and restored by name, since the screen's frame buffer is not
    // 0 on every platform.
    GLint oldFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFbo);
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->getName(), 0);
    // Depth and stencil, so clipping works inside: packed where the driver has it.
    glGenRenderbuffers(1, &m_depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
    // Old errors are flushed so that the check below reports on this storage call alone.
    GL::clearErrors();
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    if (glGetError() == GL_NO_ERROR) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
    } else {
        // Without the packed format only a stencil buffer is attached. Clipping still works, but
        // the texture has no depth buffer.
        glDeleteRenderbuffers(1, &m_depthStencil);
        m_depthStencil = 0;
        glGenRenderbuffers(1, &m_stencilOnly);
        glBindRenderbuffer(GL_RENDERBUFFER, m_stencilOnly);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencilOnly);
    }
    // The status is read while the frame buffer is bound, and the bindings are restored before it
    // is judged, so a failure leaves the caller's state in place.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFbo));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        logError("RenderTexture: frame buffer incomplete (0x%x)", status);
        return false;
    }
    m_width = width;
    m_height = height;

    m_sprite = Sprite::createWithTexture(m_texture);
    if (!m_sprite) return false;
    // The factory's reference belongs to the autorelease pool; this one keeps the sprite until the
    // destructor.
    m_sprite->retain();
    // GL rows run bottom-up, the sprite samples top-down.
    m_sprite->setFlippedY(true);
    // Colours in the texture are already multiplied by alpha; the ordinary blend would multiply
    // them again and darken translucent parts.
    m_sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    // Sets the parent without adding a child, so visit() has to draw the sprite itself.
    m_sprite->setParent(this);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_sprite->setPosition(Vec2(width / 2.f, height / 2.f));
    return true;
}

// A mask of 0 queues no clear, so new drawing goes on top of what the texture already holds.
void RenderTexture::begin() { beginAndClear(0, 0, 0, 0, 0, 1, 0); }

// Clears colour only; depth and stencil keep their values.
void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    beginAndClear(GL_COLOR_BUFFER_BIT, r, g, b, a, 1, 0);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil) {
    beginAndClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, r, g, b, a, depth, stencil);
}

// The group is pushed before the begin command is added, so binding, clearing and drawing stay
// together in it. This node must stay alive until the queue has run.
void RenderTexture::beginAndClear(GLbitfield mask, float r, float g, float b, float a, float depth, int stencil) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    m_group.init(getGlobalZOrder());
    renderer->pushGroup(&m_group);
    m_beginCommand.init(getGlobalZOrder());
    m_beginCommand.func = [this]() { onBegin(); };
    renderer->addCommand(&m_beginCommand);
    if (mask != 0) {
        m_clearCommand.init(getGlobalZOrder());
        // The clear values are captured by copy, as the call's arguments are gone when the command
        // runs.
        m_clearCommand.func = [this, mask, r, g, b, a, depth, stencil]() { onClear(mask, r, g, b, a, depth, stencil); };
        renderer->addCommand(&m_clearCommand);
    }
}

// The end command goes in before the group is popped, making it the group's last command.
void RenderTexture::end() {
    Renderer* renderer = Director::getInstance()->getRenderer();
    m_endCommand.init(getGlobalZOrder());
    m_endCommand.func = [this]() { onEnd(); };
    renderer->addCommand(&m_endCommand);
    renderer->popGroup();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

// Leaves the colour already drawn untouched.
void RenderTexture::clearStencil(int value) {
    beginAndClear(GL_STENCIL_BUFFER_BIT, 0, 0, 0, 0, 1, value);
    end();
}

void RenderTexture::onBegin() {
    // State is saved when the command runs, not when it is queued, because only then is the
    // binding to return to known.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_oldFbo);
    glGetIntegerv(GL_VIEWPORT, m_oldViewport);
    m_oldScissor = glIsEnabled(GL_SCISSOR_TEST);
    m_oldStencil = glIsEnabled(GL_STENCIL_TEST);
    // A scissor or stencil set up for the screen means nothing in the texture.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glViewport(0, 0, m_width, m_height);
    Director* director = Director::getInstance();
    // One unit is one pixel, with the origin at the bottom left. onEnd() pops this matrix, so the
    // two must run in pairs.
    director->pushMatrix(MatrixStackType::MATRIX_STACK_PROJECTION);
    director->loadMatrix(MatrixStackType::MATRIX_STACK_PROJECTION,
                         Mat4::createOrthographicOffCenter(0, static_cast<float>(m_width), 0,
                                                           static_cast<float>(m_height), -1024, 1024));
}

void RenderTexture::onClear(GLbitfield mask, float r, float g, float b, float a, float depth, int stencil) {
    GLfloat oldColor[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, oldColor);
    glClearColor(r, g, b, a);
    glClearDepthf(depth);
    glClearStencil(stencil);
    // glClear obeys the write masks, so they are opened first; a mask left closed by earlier
    // drawing would keep old values.
    glStencilMask(0xFF);
    glDepthMask(GL_TRUE);
    glClear(mask);
    glClearColor(oldColor[0], oldColor[1], oldColor[2], oldColor[3]);
    glClearStencil(0);
}

void RenderTexture::onEnd() {
    Director::getInstance()->popMatrix(MatrixStackType::MATRIX_STACK_PROJECTION);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_oldFbo));
    glViewport(m_oldViewport[0], m_oldViewport[1], m_oldViewport[2], m_oldViewport[3]);
    if (m_oldScissor) glEnable(GL_SCISSOR_TEST);
    if (m_oldStencil) glEnable(GL_STENCIL_TEST);
}

// Commands still waiting in the queue are not in the image. The result is autoreleased, so a
// caller that keeps it must retain it; failure gives null.
Image* RenderTexture::newImage() {
    if (!m_fbo) return nullptr;
    // Pixels are read as RGBA even from an RGB texture, so a width of 100 takes 400 bytes a row.
    std::size_t rowBytes = static_cast<std::size_t>(m_width) * 4;
    std::vector<unsigned char> pixels(rowBytes * m_height);
    GLint oldFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    GL::clearErrors();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFbo));
    if (glGetError() != GL_NO_ERROR) {
        logError("RenderTexture: reading the texture back failed");
        return nullptr;
    }
    std::vector<unsigned char> flipped(pixels.size());
    // GL delivers the bottom row first, while the image starts at the top: with a height of 100,
    // output row 0 copies row 99.
    for (int y = 0; y < m_height; ++y)
        std::copy_n(pixels.data() + (m_height - 1 - y) * rowBytes, rowBytes, flipped.data() + y * rowBytes);
    auto* image = new Image();
    if (!image->initWithRawData(flipped.data(), flipped.size(), m_width, m_height, 4, true)) {
        image->release();
        return nullptr;
    }
    image->autorelease();
    return image;
}

bool RenderTexture::saveToFile(const std::string& path, bool isRGB) {
    Image* image = newImage();
    return image && image->saveToFile(path, isRGB);
}

// The callback runs before this returns, on failure as well, and gets the same result as the
// caller.
bool RenderTexture::saveToFile(const std::string& path, Image::Format format, bool isRGB,
                               const std::function<void(bool succeeded, const std::string& path)>& callback) {
    Image* image = newImage();
    bool ok = image && image->saveToFile(path, format, isRGB);
    if (callback) callback(ok, path);
    return ok;
}

void RenderTexture::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    // The sprite is no child: it shows the texture under the node's own children.
    Mat4 transform = parentTransform * getNodeToParentTransform();
    // As no child, the sprite is not told by the usual traversal that this node moved; the dirty
    // flag makes it recompute its transform on each visit.
    m_sprite->visit(renderer, transform, parentFlags | FLAGS_TRANSFORM_DIRTY);
    // Takes the parent's transform, not the combined one, or this node's own transform would be
    // applied twice to its children.
    Node::visit(renderer, parentTransform, parentFlags);
}

}  // namespace engine
