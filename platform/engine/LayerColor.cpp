/*
 * Fills the layer's rectangle with one colour. The initialisers lead to a single one that sets
 * shader, colour, opacity and size. Each draw() rebuilds six vertices from the current size and
 * displayed colour, then queues a command that onDraw() carries out later, so a changed colour or
 * size needs no extra update step.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"

namespace engine {

LayerColor* LayerColor::create() {
    auto* l = new LayerColor();
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* l = new LayerColor();
    if (!l->initWithColor(color)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new LayerColor();
    if (!l->initWithColor(color, width, height)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

// Without a given colour the layer is fully transparent black, at window size.
bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call matters: a plain init() would come back here through the override and
    // never end.
    if (!Layer::init()) return false;
    setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_COLOR));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // Must follow Layer::init(), which sets the window size.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
void LayerColor::changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

void LayerColor::setContentSize(const Size& size) { Layer::setContentSize(size); }

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (!getGLProgram()) return;
    const Size& size = getContentSize();
    // The alpha goes into the vertex colours here, from the displayed opacity.
    Color4B c = premultipliedColor(getDisplayedColor(), getDisplayedOpacity(), true);
    // Two triangles share the diagonal from the lower left to the upper right corner.
    Vec2 corners[6] = {Vec2(0, 0), Vec2(size.width, 0), Vec2(size.width, size.height),
                       Vec2(0, 0), Vec2(size.width, size.height), Vec2(0, size.height)};
    for (int i = 0; i < 6; ++i) {
        // The vertices are members, not locals, because the queued command reads them after draw()
        // has returned.
        m_vertices[i].vertices = corners[i];
        m_vertices[i].colors = c;
    }
    m_renderer = renderer;
    m_command.init(getGlobalZOrder(), transform, flags);
    m_command.func = [this]() { onDraw(m_command.getTransform()); };
    renderer->addCommand(&m_command);
}

void LayerColor::onDraw(const Mat4& transform) {
    draw::triangles2D(m_renderer, getGLProgram(), transform, 0, m_blendFunc, m_vertices, 6);
}

}  // namespace engine
