// Drawing of sheets, scenes and multi-scenes. Cells are posed on the CPU, clipped against the
// clipper stack, collected into triangle batches (one per texture and blend) and handed to the
// current CZqGL handler, whose matrices place the whole sprite.
#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

#include "zqrender/ZqGL.h"
#include "zqrender/ZqSprAniMath.h"
#include "zqrender/ZqSprite.h"
#include "zqrender/ZqTexture.h"

namespace {

// Position, colour and texture coordinates lie interleaved, 8 + 4 + 8 = 20 bytes. Flush gives GL
// the address of each field in the first vertex and this size as the stride, so a new field must
// be fitted in there as well as in the brace initialisers.
struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};
static_assert(sizeof(Vertex) == 20, "vertex layout");

struct Clipper {
    ZqVector2 p[4];  // counter-clockwise
};

// The stack outlives single draw calls: a quad pushed here cuts every cell emitted until it is
// popped. It has no lock, hence the main-thread rule.
std::vector<Clipper>& clippers() {
    static std::vector<Clipper> stack;
    return stack;
}

// Positive when p lies left of the line from a to b, zero on it. With a = (0,0), b = (10,0) and p
// = (3,2) it gives 10 * 2 = 20. Left means inside only for a counter-clockwise clipper.
float cross(const ZqVector2& a, const ZqVector2& b, const ZqVector2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Colours and texture coordinates are cut along with the position, so a clipped cell shows the
// matching part of its picture. Adding 0.5 rounds the bytes to nearest: 10 to 20 at f = 0.25 is
// 12.5, stored as 13.
Vertex lerpVertex(const Vertex& a, const Vertex& b, float f) {
    auto mix = [f](float x, float y) { return x + (y - x) * f; };
    auto mixb = [f](uint8_t x, uint8_t y) { return uint8_t(float(x) + (float(y) - float(x)) * f + 0.5f); };
    return {mix(a.x, b.x), mix(a.y, b.y), mixb(a.r, b.r), mixb(a.g, b.g), mixb(a.b, b.b), mixb(a.a, b.a),
            mix(a.u, b.u), mix(a.v, b.v)};
}

// Sutherland–Hodgman against one convex clipper.
void clipPolygon(std::vector<Vertex>& poly, const Clipper& c) {
    // Swapped with poly after each edge, so both vectors keep their capacity and later cells
    // rarely allocate.
    static std::vector<Vertex> out;
    // Each pass keeps what lies left of one edge and feeds the next pass. An edge can add a corner
    // to a convex polygon, so a quad may leave with up to eight; one wholly outside becomes empty
    // and ends the loop.
    for (int e = 0; e < 4 && !poly.empty(); ++e) {
        const ZqVector2& a = c.p[e];
        const ZqVector2& b = c.p[(e + 1) % 4];
        out.clear();
        for (size_t i = 0; i < poly.size(); ++i) {
            const Vertex& cur = poly[i];
            const Vertex& prev = poly[(i + poly.size() - 1) % poly.size()];
            float dc = cross(a, b, {cur.x, cur.y}), dp = cross(a, b, {prev.x, prev.y});
            if (dc >= 0) {
                // The signed distances give the crossing point: dp = -2 and dc = 6 yield -2 / -8 =
                // 0.25, a quarter of the way from prev to cur. One is negative and the other is
                // not, so the divisor is never zero.
                if (dp < 0) out.push_back(lerpVertex(prev, cur, dp / (dp - dc)));
                out.push_back(cur);
            } else if (dp >= 0) {
                out.push_back(lerpVertex(prev, cur, dp / (dp - dc)));
            }
        }
        poly.swap(out);
    }
}

// Everything that must be equal for cells to share one draw call. The sprite counts too, since
// Flush asks it for the texture listener.
struct BatchKey {
    ZqSprite* sprite = nullptr;
    ZqTexture* texture = nullptr;
    ZqTexture* alpha = nullptr;
    unsigned src = GL_SRC_ALPHA, dst = GL_ONE_MINUS_SRC_ALPHA;
    bool operator==(const BatchKey& o) const {
        return sprite == o.sprite && texture == o.texture && alpha == o.alpha && src == o.src && dst == o.dst;
    }
};

// Describes all the vertices queued in g_vertices, so it may change only while that queue is
// empty.
BatchKey g_key;
std::vector<Vertex> g_vertices;

// Clamps before the cast, since a float outside the byte range has no defined conversion. 200 *
// 1.5 gives 255, and 101 * 0.5 gives 50 because the fraction is dropped.
uint8_t scaleByte(uint8_t v, float f) {
    float r = float(v) * f;
    return uint8_t(r <= 0 ? 0 : r >= 255 ? 255 : r);
}

}  // namespace

// The shared drawing path: MultiScene poses tracks and calls SceneAt, which poses layers and calls
// Cell, which picks the blend and calls Emit, which queues triangles. The public draw methods
// below end with Flush, so a batch gathers cells within one call and is not left waiting for the
// next.
class ZqSpriteDraw {
public:
    // The queue is cleared even when there is no handler or no texture name. Those triangles are
    // dropped, not kept for a later draw.
    static void Flush() {
        if (g_vertices.empty()) return;
        CZqGL* gl = CZqGL::getInstance();
        ZqTexture* texture = g_key.texture;
        unsigned name = texture ? texture->GetName() : 0;
        if (gl && name) {
            unsigned alphaName = g_key.alpha ? g_key.alpha->GetName() : 0;
            ZqTextureListener* listener = g_key.sprite ? g_key.sprite->GetZqTextureListener() : nullptr;
            // A listener takes over the binding of both textures; blend and vertex state are still
            // set below.
            if (listener) {
                listener->bindTexture(alphaName != 0, name, alphaName);
            } else {
                if (alphaName) {
                    // The alpha picture goes to unit 1 first, so that unit 0 is the active one
                    // afterwards.
                    gl->ActiveTexture(GL_TEXTURE1);
                    gl->BindTexture(GL_TEXTURE_2D, alphaName);
                }
                gl->ActiveTexture(GL_TEXTURE0);
                gl->BindTexture(GL_TEXTURE_2D, name);
            }
            gl->BlendFunc(g_key.src, g_key.dst);
            // With a buffer bound, GL would read the pointers below as offsets into it instead of
            // addresses in g_vertices.
            gl->BindBuffer(GL_ARRAY_BUFFER, 0);
            gl->EnableClientState(0x8074);  // vertex array
            gl->EnableClientState(0x8076);  // colour array
            gl->EnableClientState(0x8078);  // texture coordinate array
            const Vertex* v = g_vertices.data();
            gl->VertexPointer(2, GL_FLOAT, sizeof(Vertex), &v->x);
            gl->ColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &v->r);
            gl->TexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &v->u);
            gl->DrawArrays(GL_TRIANGLES, 0, int(g_vertices.size()));
        }
        g_vertices.clear();
    }

    static void Emit(const ZqSheet& sheet, const ZqMatrix3& m, ZqColorB color, unsigned src, unsigned dst) {
        ZqSprite* sprite = sheet.m_sprite;
        ZqTexture* tex = sprite ? sprite->GetTexture(sheet.m_image) : nullptr;
        if (!tex || color.a == 0) return;
        BatchKey key;
        key.sprite = sprite;
        key.texture = tex;
        key.alpha = sprite->GetAlphaTexture(sheet.m_image);
        key.src = src;
        key.dst = dst;
        // The queued vertices belong to the old key, so they must be drawn before it is replaced.
        if (!(key == g_key)) {
            Flush();
            g_key = key;
        }
        float tw = float(tex->GetWidth()), th = float(tex->GetHeight());
        // Sheet rectangles are in texture pixels: x = 64 and w = 32 in a texture 256 wide give u
        // from 0.25 to 0.375.
        float u0 = sheet.m_x / tw, u1 = (sheet.m_x + sheet.m_w) / tw;
        float vTop = sheet.m_y / th, vBottom = (sheet.m_y + sheet.m_h) / th;
        ZqBound2 b = sheet.GetBound();
        // Corners run counter-clockwise from the minimum. The two with the smaller y take vBottom,
        // because sheet rows count downwards while y in drawing space grows upwards.
        ZqVector2 corners[4] = {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
        float us[4] = {u0, u1, u1, u0}, vs[4] = {vBottom, vBottom, vTop, vTop};
        // Reused between cells: a frame draws thousands of them.
        static std::vector<Vertex> poly;
        poly.assign(4, Vertex());
        for (int i = 0; i < 4; ++i) {
            ZqVector2 p = m.TransformPoint(corners[i]);
            poly[i] = {p.x, p.y, color.r, color.g, color.b, color.a, us[i], vs[i]};
        }
        // A mirrored matrix turns the quad clockwise; the clip test wants it counter-clockwise.
        float area = 0;
        // Shoelace sum, twice the signed area and negative when clockwise. Reversing moves whole
        // vertices, so each corner keeps its texture coordinates.
        for (int i = 0; i < 4; ++i) area += poly[i].x * poly[(i + 1) % 4].y - poly[(i + 1) % 4].x * poly[i].y;
        if (area < 0) std::reverse(poly.begin(), poly.end());
        // Each clipper cuts what the one before left, so only the part inside all of them remains.
        for (const Clipper& c : clippers()) clipPolygon(poly, c);
        // The polygon is still convex, so a fan from its first corner covers it: five corners give
        // (0,1,2), (0,2,3), (0,3,4). Writing i + 1 < size also copes with an empty polygon, where
        // size - 1 would wrap round.
        for (size_t i = 1; i + 1 < poly.size(); ++i) {
            g_vertices.push_back(poly[0]);
            g_vertices.push_back(poly[i]);
            g_vertices.push_back(poly[i + 1]);
        }
    }

    // One cell with the sheet effect applied.
    static void Cell(const ZqSheet& sheet, const ZqMatrix3& m, ZqColorB color, const ZqSheetEffect* effect) {
        unsigned src = GL_SRC_ALPHA, dst = GL_ONE_MINUS_SRC_ALPHA;
        int type = effect ? effect->texEnvType : 0;
        if (type == 2) dst = GL_ONE;
        // Explicit factors win over the type's blend. One non-zero field is enough to take both,
        // so a 0 in the other reaches GL as GL_ZERO.
        if (effect && (effect->blendSrc || effect->blendDst)) src = effect->blendSrc, dst = effect->blendDst;
        // Type 3 swaps the colour but keeps the alpha, so fades from layers and tracks still work.
        if (type == 3) color = ZqColorB(effect->color.r, effect->color.g, effect->color.b, color.a);
        Emit(sheet, m, color, src, dst);
        // Type 1 draws the cell a second time, adding the effect colour on top; alpha 200 at
        // strength 0.5 adds with alpha 100. The additive blend differs from the default one, so a
        // run of such cells is split into many small batches.
        if (type == 1) {
            float strength = ZqSprite::GetStrongOfLightenEffect();
            ZqColorB add(effect->color.r, effect->color.g, effect->color.b, scaleByte(color.a, strength));
            Emit(sheet, m, add, GL_SRC_ALPHA, GL_ONE);
        }
    }

    static void SceneAt(ZqXSprAni& ani, const ZqMatrix3& matrix, int n, unsigned t, ZqColorB color,
                        const ZqSheetEffect* effect) {
        const XSceneData* scene = ani.GetScenePt(n);
        if (!scene) return;
        XDrawingCellCallback cellFn = nullptr;
        void* cellData = nullptr;
        ZqXSprAni::GetDrawingCellCallback(&cellFn, &cellData);
        // Layers are emitted in index order, and batches keep that order, so a later layer covers
        // an earlier one.
        for (int l = 0; l < scene->GetLayerCount(); ++l) {
            XLayerKey pose;
            int key = -1;
            if (!ani.LayerPose(*scene->GetLayerPt(l), n, l, t, &pose, &key) || pose.nSheet < 0) continue;
            XDRAWINGCELLDESC desc;
            desc.nScene = n;
            desc.nLayer = l;
            desc.nKey = key;
            desc.nSheet = pose.nSheet;
            // The layer's pose stands left of the matrix passed in, as the track's does in
            // MultiScene, making the whole product layer * track * caller. Swapping the factors
            // would change where cells land.
            desc.matrix = zqPoseMatrix(pose, ZqVector2()) * matrix;
            ZqColorB c = color.Modulate(pose.color);
            c.a = scaleByte(c.a, pose.alpha);
            desc.color = c;
            // The callback gets the descriptor by pointer and may change sheet, matrix or colour,
            // or clear bDraw. The sheet is therefore looked up only afterwards.
            if (cellFn) cellFn(&desc, cellData);
            const ZqSheet* sheet = desc.bDraw ? ani.GetSheet(desc.nSheet) : nullptr;
            if (sheet) Cell(*sheet, desc.matrix, desc.color, effect);
        }
    }

    static void MultiScene(ZqXSprAni& ani, const ZqMatrix3& matrix, int n, unsigned ms, bool loop, ZqColorB color,
                           const ZqSheetEffect* effect, XTrackCallback trackFn, unsigned spineLength, void* trackData) {
        XMSceneData* m = ani.GetMScenePt(n);
        if (!m) return;
        // The longer of the two lengths sets the loop: a play time of 1000 with a spine of 1500
        // wraps at 1500.
        unsigned period = std::max(m->GetPlayTime(), spineLength);
        unsigned t = ZqXSprAni::WrapTime(ms, period, loop);
        int16_t first = -1, last = -1;
        ZqXSprAni::GetDrawingTrackScope(&first, &last);
        XDrawingSceneCallback sceneFn = nullptr;
        void* sceneData = nullptr;
        ZqXSprAni::GetDrawingSceneCallback(&sceneFn, &sceneData);
        XOverrideTrackTable* overrides = ani.GetOverrideTrackTable();
        // The overlay colour is folded in here, once for all tracks; SceneAt uses its colour as
        // given.
        ZqColorB base = color.Modulate(ani.GetOverlayColor());
        for (int i = 0; i < m->GetTrackCount(); ++i) {
            // Both ends of the scope are included and a negative end is open: 2 and 4 draw tracks
            // 2, 3 and 4.
            if ((first >= 0 && i < first) || (last >= 0 && i > last)) continue;
            const XTrackData* tr = m->GetTrackPt(i);
            const XOVERRIDETRACKINFO* ov = overrides ? overrides->Get(n, i) : nullptr;
            if (ov && (ov->byFlags & kOverrideVisible) && ov->bHidden) continue;
            // Replacement comes before the hidden and kind tests, so those judge the replacing
            // track. The override entry and the index given to the callbacks stay those of slot i.
            if (ov && (ov->byFlags & kOverrideReplace) && m->GetTrackPt(ov->nReplaceTrack))
                tr = m->GetTrackPt(ov->nReplaceTrack);
            if (tr->bHidden || tr->GetKind() != kTrackKindScene || !tr->GetDataAsScene()) continue;
            if (trackFn && !trackFn(i, tr, trackData)) continue;
            XTrackKey pose;
            if (!tr->GetInterpol_Scene(t, &pose)) continue;
            XDRAWINGSCENEDESC desc;
            desc.nMScene = n;
            desc.nTrack = i;
            desc.pTrack = tr;
            desc.nScene = tr->GetDataAsScene()->nScene;
            // An override naming a scene that does not exist is ignored and the track's own scene
            // stays.
            if (ov && (ov->byFlags & kOverrideScene) && ani.GetScenePt(ov->nScene)) desc.nScene = ov->nScene;
            // SceneAt does no wrapping, so the track's time must be turned into scene time here.
            desc.dwSceneTime = ani.TrackSceneTime(*tr, t);
            desc.matrix = zqPoseMatrix(pose, tr->GetPivot()) * matrix;
            ZqColorB c = base;
            if (ov && (ov->byFlags & kOverrideColor)) c = c.Modulate(ov->color);
            c.a = scaleByte(c.a, pose.alpha);
            desc.color = c;
            if (sceneFn) sceneFn(&desc, sceneData);
            if (desc.bDraw) SceneAt(ani, desc.matrix, desc.nScene, desc.dwSceneTime, desc.color, effect);
        }
    }

    static void PushClipper(const ZqVector2 quad[4]) {
        Flush();  // what was queued before is not clipped by the new quad
        Clipper c;
        // Given as lower left, lower right, upper left, upper right; walked around the edge.
        c.p[0] = quad[0];
        c.p[1] = quad[1];
        c.p[2] = quad[3];
        c.p[3] = quad[2];
        float area = 0;
        for (int i = 0; i < 4; ++i) area += c.p[i].x * c.p[(i + 1) % 4].y - c.p[(i + 1) % 4].x * c.p[i].y;
        // A mirrored quad arrives clockwise, which would make the clip test keep the outside.
        if (area < 0) std::reverse(c.p, c.p + 4);
        clippers().push_back(c);
    }

    // Popping an empty stack does nothing beyond the flush.
    static void PopClipper() {
        Flush();
        if (!clippers().empty()) clippers().pop_back();
    }
};

ZqBound2 ZqSheet::GetBound() const {
    ZqBound2 b;
    b.Add(m_offset);
    b.Add(ZqVector2(m_offset.x + float(m_w), m_offset.y + float(m_h)));
    return b;
}

void ZqSheet::RenderSheet(const ZqMatrix3& matrix, ZqColorB color, const ZqSheetEffect* effect) {
    ZqSpriteDraw::Cell(*this, matrix, color, effect);
    ZqSpriteDraw::Flush();
}

void ZqXSprAni::DrawScene(const ZqMatrix3& matrix, int n, unsigned ms, bool loop, ZqColorB color,
                          const ZqSheetEffect* effect) {
    // Time is wrapped here, before SceneAt, which poses the layers at exactly the time it is
    // given.
    ZqSpriteDraw::SceneAt(*this, matrix, n, WrapTime(ms, GetScenePlayTime(n), loop), color, effect);
    ZqSpriteDraw::Flush();
}

void ZqXSprAni::DrawMultiScene(const ZqMatrix3& matrix, int n, unsigned ms, bool loop, ZqColorB color,
                               const ZqSheetEffect* effect, XTrackCallback trackCallback, unsigned spineListLength,
                               void* trackCallbackData) {
    ZqSpriteDraw::MultiScene(*this, matrix, n, ms, loop, color, effect, trackCallback, spineListLength,
                             trackCallbackData);
    ZqSpriteDraw::Flush();
}

void ZqSprite::PushClipper(const ZqVector2 quad[4]) {
    // A null quad pushes nothing, so it must not be paired with a PopClipper, which would take an
    // outer quad away.
    if (quad) ZqSpriteDraw::PushClipper(quad);
}

void ZqSprite::PopClipper() { ZqSpriteDraw::PopClipper(); }

int ZqSprite::GetClipperDepth() { return int(clippers().size()); }
