#pragma once
// An off-screen target: nodes visited between begin() and end() draw into its texture (world
// points map 1:1 onto texture pixels from the bottom-left) instead of the screen. The node
// itself shows the texture through its sprite. The drawing happens when the renderer runs, so
// read back (newImage, saveToFile) after the frame or after Renderer::render().
#include <GLES2/gl2.h>

#include <functional>
#include <string>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

namespace engine {

class Sprite;

class RenderTexture : public Node {
public:
    // Null when the size is not positive or the frame buffer cannot be made.
    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888);
    virtual bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    void end();
    // Clears the texture to the colour (a begin with clear followed by an end).
    void clear(float r, float g, float b, float a);
    void clearStencil(int value);

    Sprite* getSprite() const { return m_sprite; }
    Texture2D* getTexture() const { return m_texture; }
    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }

    // The texture's pixels as a top-down picture (autoreleased); null on failure.
    Image* newImage();
    bool saveToFile(const std::string& path, bool isRGB = false);
    // Saves in the format given (PNG or JPEG, which has no alpha) and tells the callback, when
    // set, whether it worked and where the file is.
    bool saveToFile(const std::string& path, Image::Format format, bool isRGB,
                    const std::function<void(bool succeeded, const std::string& path)>& callback);

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    ~RenderTexture() override;

protected:
    RenderTexture() = default;
    void onBegin();
    void onEnd();
    void onClear(GLbitfield mask, float r, float g, float b, float a, float depth, int stencil);
    void beginAndClear(GLbitfield mask, float r, float g, float b, float a, float depth, int stencil);

    int m_width = 0;
    int m_height = 0;
    GLuint m_fbo = 0;
    GLuint m_depthStencil = 0;
    GLuint m_stencilOnly = 0;
    GLint m_oldFbo = 0;
    GLint m_oldViewport[4] = {0, 0, 0, 0};
    GLboolean m_oldScissor = GL_FALSE;
    GLboolean m_oldStencil = GL_FALSE;
    Texture2D* m_texture = nullptr;
    Sprite* m_sprite = nullptr;
    GroupCommand m_group;
    CustomCommand m_beginCommand, m_clearCommand, m_endCommand;
};

}  // namespace engine
