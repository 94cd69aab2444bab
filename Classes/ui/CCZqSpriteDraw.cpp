// Drawing of CCZqSprite through the render library. Everything swapped into the library for one
// draw (texture listener, drawing callbacks, override tables, overlay colour, track scope) is
// put back afterwards, so no state leaks from one node to the next.
#include <GLES2/gl2.h>

#include "CCZqSprite.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "zqrender/ZqXSprAni.h"

#include "CZqGLVexoV3.h"
#include "engine/Director.h"

namespace {
// The library hands back the bare pointer it was given. drawSelection passes the sprite itself as
// that pointer, so the cast holds only for callbacks installed with a CCZqSprite as data.
void drawingCellTrampoline(XDRAWINGCELLDESC* desc, void* userData) {
    static_cast<CCZqSprite*>(userData)->_callDrawingCellSelector(desc);
}

void drawingSceneTrampoline(XDRAWINGSCENEDESC* desc, void* userData) {
    static_cast<CCZqSprite*>(userData)->_callDrawingSceneSelector(desc);
}

// Installs a drawing callback for one scope and puts the previous one back.
template <typename Fn, void (*Get)(Fn*, void**), void (*Set)(Fn, void*)>
class ScopedCallback {
public:
    // With active false nothing is read or set, so a callback installed by an outer caller stays
    // in force while a sprite without a target of its own draws.
    ScopedCallback(bool active, Fn fn, void* data) : m_active(active) {
        if (!m_active) return;
        Get(&m_previous, &m_previousData);
        Set(fn, data);
    }
    ~ScopedCallback() {
        if (m_active) Set(m_previous, m_previousData);
    }

private:
    bool m_active;
    Fn m_previous = nullptr;
    void* m_previousData = nullptr;
};

using ScopedCellCallback =
    ScopedCallback<XDrawingCellCallback, &ZqXSprAni::GetDrawingCellCallback, &ZqXSprAni::SetDrawingCellCallback>;
using ScopedSceneCallback =
    ScopedCallback<XDrawingSceneCallback, &ZqXSprAni::GetDrawingSceneCallback, &ZqXSprAni::SetDrawingSceneCallback>;
}  // namespace

void CCZqSprite::_callDrawingCellSelector(XDRAWINGCELLDESC* desc) {
    if (m_drawingCellTarget) m_drawingCellTarget(this, desc);
}

void CCZqSprite::_callDrawingSceneSelector(XDRAWINGSCENEDESC* desc) {
    if (m_drawingSceneTarget) m_drawingSceneTarget(this, desc);
}

// The scale is multiplied in on the left and so acts on a point first, then the offset. Point (10,
// 20) with scale 2 and offset (5, 5) lands on (25, 45), which is also how the native bounds are
// worked out.
ZqMatrix3 CCZqSprite::nativeMatrix() const {
    ZqMatrix3 matrix = ZqMatrix3::Translation(m_nativeOffset.x, m_nativeOffset.y);
    if (m_nativeScale != engine::Vec2(1, 1)) matrix = ZqMatrix3::Scale(m_nativeScale.x, m_nativeScale.y) * matrix;
    return matrix;
}

// Linked skeletal nodes get their pose for the current time before the sprite's own draw.
// AddSpineLink sets the flag and ClearSpineLink drops it, so a sprite without links skips the walk
// over the tracks.
void CCZqSprite::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    if (m_drawMovesLinks) UpdateSpineTransform();
    CCZqNode::draw(renderer, transform, flags);
}

void CCZqSprite::onDraw(const engine::Mat4& transform, uint32_t) {
    // A negative time means nothing is shown.
    if (!m_sprite || m_currentTime < 0) return;
    // bindTexture is called back in the middle of the draw without a transform, so the one to use
    // is kept in a member.
    m_lastTransform = transform;
    if (!useProgram(transform)) return;
    // The handler's matrix calls work on the director's model-view: start it at the node's.
    engine::Director* director = engine::Director::getInstance();
    director->pushMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW);
    director->loadMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW, transform);
    {
        // The inner braces end the handler's life before popMatrix, so its destructor still runs
        // with the node's matrix on the stack.
        CZqGLVexoV3 handler(getGLProgram());
        // A turned node draws under its view-projection; cells bound later keep it.
        _onBeforeDraw(true);
        if (isRotateEnabled()) m_lastTransform = director->getMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW);
        ZqTextureListener* previousListener = m_sprite->GetZqTextureListener();
        // The library calls bindTexture on this sprite for its textures only while the listener is
        // set, so it must be in place before drawSelection and stay until that returns.
        m_sprite->SetZqTextureListener(this);
        drawSelection(nativeMatrix());
        m_sprite->SetZqTextureListener(previousListener);
        _onAfterDraw(true);
    }
    director->popMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW);
}

// A sheet is drawn directly and needs none of the swapped state. A scene takes the layer table and
// the cell callback; a multi-scene also takes the track table, overlay colour, track scope and
// scene callback.
void CCZqSprite::drawSelection(const ZqMatrix3& matrix) {
    ZqXSprAni* ani = getXSprAni();
    ZqColorB color = m_color;
    if (m_drawingType == kDrawingTypeSheet) {
        if (ZqSheet* sheet = getSheet(m_drawingNo)) sheet->RenderSheet(matrix, color, &m_sheetEffect);
        return;
    }
    if (m_drawingType != kDrawingTypeScene && m_drawingType != kDrawingTypeMultiScene) return;
    bool loop = libraryLoop();
    unsigned ms = static_cast<unsigned>(m_currentTime * 1000);
    // Declared ahead of the branch so that it covers both kinds of scene; its destructor restores
    // the old callback on either return.
    ScopedCellCallback cell(static_cast<bool>(m_drawingCellTarget), &drawingCellTrampoline, this);
    if (m_drawingType == kDrawingTypeScene) {
        XOverrideLayerTable* previousLayers = ani->GetOverrideLayerTable();
        // The table is null until an override has been asked for, so a plain sprite also clears a
        // table left by another user of the same animation.
        ani->SetOverrideLayerTable(m_overrideLayers.get());
        ani->DrawScene(matrix, m_drawingNo, ms, loop, color, &m_sheetEffect);
        ani->SetOverrideLayerTable(previousLayers);
        return;
    }
    ScopedSceneCallback scene(static_cast<bool>(m_drawingSceneTarget), &drawingSceneTrampoline, this);
    int16_t previousFirst = -1, previousLast = -1;
    ZqXSprAni::GetDrawingTrackScope(&previousFirst, &previousLast);
    // -1 leaves a bound open. One set bound is enough to install the sprite's scope; with both at
    // -1 the library's current scope stays in force.
    bool scoped = m_trackScopeFirst != -1 || m_trackScopeLast != -1;
    if (scoped) ZqXSprAni::SetDrawingTrackScope(m_trackScopeFirst, m_trackScopeLast);
    XOverrideLayerTable* previousLayers = ani->GetOverrideLayerTable();
    XOverrideTrackTable* previousTracks = ani->GetOverrideTrackTable();
    ZqColorB previousOverlay = ani->GetOverlayColor();
    ani->SetOverrideLayerTable(m_overrideLayers.get());
    ani->SetOverrideTrackTable(m_overrideTracks.get());
    ani->SetOverlayColor(m_overlayColor);
    ani->DrawMultiScene(matrix, m_drawingNo, ms, loop, color, &m_sheetEffect, nullptr, getSpineListLength());
    ani->SetOverrideLayerTable(previousLayers);
    ani->SetOverrideTrackTable(previousTracks);
    ani->SetOverlayColor(previousOverlay);
    if (scoped) ZqXSprAni::SetDrawingTrackScope(previousFirst, previousLast);
}

// The library's request to bind a cell's texture ends here. A separate alpha texture goes to unit
// 1 and needs the two-texture program; otherwise the node's own program is used. Program and
// uniforms are set on each call because the cell before may have used the other program.
void CCZqSprite::bindTexture(bool useAlpha, unsigned texture, unsigned alphaTexture) {
    if (texture == 0) return;
    if (useAlpha && alphaTexture != 0) {
        engine::GLProgram* program = CCZqGetGLProgram("XwShaderETC1ASPositionTextureColor");
        if (!program) return;
        program->use();
        program->setUniformsForBuiltins(m_lastTransform);
        // Forgetting the cached names first forces a real bind, even if the cache believes this
        // texture is already there.
        engine::GL::invalidateBoundTexture(0);
        engine::GL::invalidateBoundTexture(1);
        engine::GL::bindTexture2DN(0, texture);
        engine::GL::bindTexture2DN(1, alphaTexture);
        // Binding to unit 1 can leave it active, and later single-texture calls expect unit 0.
        engine::GL::activeTexture(GL_TEXTURE0);
        // The library binds behind the cache between cells: make the engine bind again next time.
        engine::GL::invalidateBoundTexture(0);
        engine::GL::invalidateBoundTexture(1);
        return;
    }
    engine::GLProgram* program = getGLProgram();
    if (!program) return;
    program->use();
    program->setUniformsForBuiltins(m_lastTransform);
    engine::GL::invalidateBoundTexture(0);
    engine::GL::bindTexture2DN(0, texture);
    engine::GL::invalidateBoundTexture(0);
}
