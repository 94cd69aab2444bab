// Bounds, content placement and the read-only views of the file of CCZqSprite.
#include <cstring>

#include "CCZqNodeUtil.h"
#include "CCZqSprite.h"
#include "zqrender/ZqResManager.h"
#include "zqrender/ZqXSprAni.h"

namespace {
// The library gives two corners, the engine wants origin and size: (10, 20) and (30, 50) become
// origin (10, 20), size 20 by 30.
engine::Rect boundToRect(const ZqVector2& lower, const ZqVector2& upper) {
    return engine::Rect(lower.x, lower.y, upper.x - lower.x, upper.y - lower.y);
}
}  // namespace

// Goes to the shared resource manager, so the effect is not limited to one sprite.
int CCZqSprite::releaseAllTextureInImageRetainMode() {
    return ZqResManager::Singleton()->ReleaseSpriteTextureInImageRetainMode();
}

// ---- bounds ----

bool CCZqSprite::aniGetBoundingRect(engine::Rect* out, bool native) {
    if (!out) return false;
    *out = engine::Rect::ZERO;
    ZqXSprAni* ani = getXSprAni();
    // Sheets do not depend on time, yet a negative time fails for them too, in step with onDraw,
    // which shows nothing then.
    if (!ani || m_currentTime < 0) return false;
    engine::Rect rect;
    unsigned ms = static_cast<unsigned>(m_currentTime * 1000);
    ZqVector2 lower, upper;  // bounds take the play-loop flag alone, not the repeat count
    switch (m_drawingType) {
    case kDrawingTypeScene:
        if (!ani->GetSceneBoundingArea(m_drawingNo, ms, m_playLoop, &lower, &upper)) return false;
        rect = boundToRect(lower, upper);
        break;
    case kDrawingTypeMultiScene:
        if (!ani->GetMSceneBoundingArea(m_drawingNo, ms, m_playLoop, &lower, &upper)) return false;
        rect = boundToRect(lower, upper);
        break;
    // A sheet has no stored area, so its rect is put together from its offset and its width and
    // height.
    case kDrawingTypeSheet: {
        ZqSheet* sheet = getSheet(m_drawingNo);
        if (!sheet) return false;
        const ZqVector2& offset = sheet->GetOffset();
        rect = engine::Rect(offset.x, offset.y, float(sheet->GetWidth()), float(sheet->GetHeight()));
        break;
    }
    default:
        return false;
    }
    if (native) {
        // Same order as nativeMatrix, scale and then offset, so the rect matches what is drawn: x
        // 10, width 40 with scale 2 and offset 5 gives x 25, width 80.
        if (m_nativeScale != engine::Vec2(1, 1)) {
            rect.origin = engine::Vec2(rect.origin.x * m_nativeScale.x, rect.origin.y * m_nativeScale.y);
            rect.size = engine::Size(rect.size.width * m_nativeScale.x, rect.size.height * m_nativeScale.y);
        }
        rect.origin += m_nativeOffset;
    }
    *out = rect;
    return true;
}

// aniGetBoundingRect reads its selection from the members, so the asked type, number and time are
// put there for one call and the sprite's own are restored whether it succeeds or not. The members
// hold foreign values in between, so the call must not overlap another use of the sprite.
bool CCZqSprite::getBoundingRect(int type, int n, float time, bool native, engine::Rect* out) {
    int savedType = m_drawingType, savedNo = m_drawingNo;
    float savedTime = m_currentTime, savedPrevious = m_previousTime;
    m_drawingType = type;
    m_drawingNo = n;
    m_currentTime = time;
    bool ok = aniGetBoundingRect(out, native);
    m_drawingType = savedType;
    m_drawingNo = savedNo;
    m_currentTime = savedTime;
    m_previousTime = savedPrevious;
    return ok;
}

// Moving the drawing by minus the rect's origin puts that corner at the node's (0, 0), so content
// box and drawing coincide. The rect must have been measured with a zero native offset, or the old
// offset would be counted in the new one.
void CCZqSprite::adjustContentWithBound(const engine::Rect& rect, const engine::Vec2& anchor) {
    m_nativeOffset = -rect.origin;
    setContentSize(rect.size);
    setAnchorPoint(anchor);
}

bool CCZqSprite::aniMakeContentToCenter() {
    // Cleared before measuring, so that the bounds contain the scale but no earlier placement. If
    // measuring fails, the offset stays zero while size and anchor keep their old values.
    m_nativeOffset = engine::Vec2(0, 0);
    engine::Rect rect;
    if (!aniGetBoundingRect(&rect, true)) return false;
    adjustContentWithBound(rect, engine::Vec2(0.5f, 0.5f));
    return true;
}

// Places the anchor on the drawing's own origin, so the node turns and stands about the point the
// drawing was built around.
bool CCZqSprite::aniMakeContentToPivot() {
    m_nativeOffset = engine::Vec2(0, 0);
    engine::Rect rect;
    if (!aniGetBoundingRect(&rect, true)) return false;
    float x = rect.origin.x, y = rect.origin.y, w = rect.size.width, h = rect.size.height;
    engine::Vec2 anchor(0, 1);
    // With origin (-30, -10) and size 100 by 50 a scene gets anchor (0.3, 0.2), which is 30 and 10
    // units in, just where the origin lies after the shift. A sheet measures its vertical part
    // differently: y 10 and height 50 give 0.8. An empty rect keeps (0, 1) and avoids dividing by
    // zero.
    if (w != 0 && h != 0)
        anchor = m_drawingType == kDrawingTypeSheet ? engine::Vec2(-x / w, (h - y) / h) : engine::Vec2(-x / w, -y / h);
    adjustContentWithBound(rect, anchor);
    return true;
}

// Only the time is borrowed and given back. The offset, size and anchor found for that time remain
// on the node.
bool CCZqSprite::makeContentToCenter(float time) {
    float saved = m_currentTime, savedPrevious = m_previousTime;
    m_currentTime = time;
    bool ok = aniMakeContentToCenter();
    m_currentTime = saved;
    m_previousTime = savedPrevious;
    return ok;
}

// The placement is fixed at the given moment; playing on later does not move the anchor with the
// drawing.
bool CCZqSprite::makeContentToPivot(float time) {
    float saved = m_currentTime, savedPrevious = m_previousTime;
    m_currentTime = time;
    bool ok = aniMakeContentToPivot();
    m_currentTime = saved;
    m_previousTime = savedPrevious;
    return ok;
}

// ---- scenes, multi-scenes and sheets ----

XSceneData* CCZqSprite::getScene(int n) const { return getXSprAni() ? getXSprAni()->GetScenePt(n) : nullptr; }
XSceneData* CCZqSprite::getScene(const char* name) const { return getScene(getSceneNo(name)); }
// -1 stands for no file or a null name, so test the result before using it as an index.
int CCZqSprite::getSceneNo(const char* name) const {
    return getXSprAni() && name ? getXSprAni()->GetScene(name) : -1;
}
const char* CCZqSprite::getSceneName(int n) const {
    XSceneData* scene = getScene(n);
    return scene ? scene->GetName() : nullptr;
}

XMSceneData* CCZqSprite::getMultiScene(int n) const { return getXSprAni() ? getXSprAni()->GetMScenePt(n) : nullptr; }
XMSceneData* CCZqSprite::getMultiScene(const char* name) const { return getMultiScene(getMultiSceneNo(name)); }
int CCZqSprite::getMultiSceneNo(const char* name) const {
    // The file is checked before the name, so this can be called on a sprite that has nothing
    // loaded.
    return getXSprAni() && name ? getXSprAni()->GetMScene(name) : -1;
}
const char* CCZqSprite::getMultiSceneName(int n) const {
    XMSceneData* mscene = getMultiScene(n);
    return mscene ? mscene->GetName() : nullptr;
}

ZqSheet* CCZqSprite::getSheet(int n) const { return m_sprite ? m_sprite->GetSheetBySprNo(n) : nullptr; }

// ---- layers ----

XLayerData* CCZqSprite::getLayer(int scene, int layer) const {
    XSceneData* s = getScene(scene);
    return s ? s->GetLayerPt(layer) : nullptr;
}
XLayerData* CCZqSprite::getLayer(const char* scene, const char* layer) const {
    return getLayer(getSceneNo(scene), layer);
}
// Layer names are looked up inside one scene, so the scene number is needed both to find the
// number and to fetch the layer.
XLayerData* CCZqSprite::getLayer(int scene, const char* layer) const { return getLayer(scene, getLayerNo(scene, layer)); }
int CCZqSprite::getLayerNo(int scene, const char* name) const {
    XSceneData* s = getScene(scene);
    return s && name ? s->GetLayer(name) : -1;
}
const char* CCZqSprite::getLayerName(int scene, int layer) const {
    XLayerData* l = getLayer(scene, layer);
    return l ? l->GetName() : nullptr;
}
// The calls starting with ani work on what is now selected. A layer belongs to a scene, so with a
// sheet or multi-scene selected there is none and the result is null.
XLayerData* CCZqSprite::aniGetLayer(int layer) const {
    return m_drawingType == kDrawingTypeScene ? getLayer(m_drawingNo, layer) : nullptr;
}
XLayerData* CCZqSprite::aniGetLayer(const char* layer) const { return aniGetLayer(aniGetLayerNo(layer)); }
int CCZqSprite::aniGetLayerNo(const char* name) const {
    return m_drawingType == kDrawingTypeScene ? getLayerNo(m_drawingNo, name) : -1;
}

// The bound is that of one key of the layer, not of the current time. A missing layer, a failed
// key lookup and a bound marked not valid all give a zero rect, so the caller can't tell them
// apart.
engine::Rect CCZqSprite::aniGetLayerBound(int layer, int key, bool native) const {
    XLayerData* l = aniGetLayer(layer);
    ZqBound2 bound;
    if (!l || !l->GetKeyBound(key, &bound) || !bound.valid) return engine::Rect::ZERO;
    engine::Rect rect = boundToRect(bound.min, bound.max);
    if (native) {
        rect.origin = engine::Vec2(rect.origin.x * m_nativeScale.x, rect.origin.y * m_nativeScale.y);
        rect.size = engine::Size(rect.size.width * m_nativeScale.x, rect.size.height * m_nativeScale.y);
        rect.origin += m_nativeOffset;
    }
    return rect;
}

// ---- tracks ----

XTrackData* CCZqSprite::getTrack(int mscene, int track) const {
    XMSceneData* m = getMultiScene(mscene);
    return m ? m->GetTrackPt(track) : nullptr;
}
XTrackData* CCZqSprite::getTrack(const char* mscene, const char* track) const {
    return getTrack(getMultiSceneNo(mscene), track);
}
XTrackData* CCZqSprite::getTrack(int mscene, const char* track) const {
    return getTrack(mscene, getTrackNo(mscene, track));
}
int CCZqSprite::getTrackNo(int mscene, const char* name) const {
    XMSceneData* m = getMultiScene(mscene);
    return m && name ? m->GetTrack(name) : -1;
}
const char* CCZqSprite::getTrackName(int mscene, int track) const {
    XTrackData* t = getTrack(mscene, track);
    return t ? t->GetName() : nullptr;
}
// Tracks belong to multi-scenes, so this gives null while a scene or sheet is selected, the
// reverse of aniGetLayer.
XTrackData* CCZqSprite::aniGetTrack(int track) const {
    return m_drawingType == kDrawingTypeMultiScene ? getTrack(m_drawingNo, track) : nullptr;
}
XTrackData* CCZqSprite::aniGetTrack(const char* track) const { return aniGetTrack(aniGetTrackNo(track)); }
int CCZqSprite::aniGetTrackNo(const char* name) const {
    return m_drawingType == kDrawingTypeMultiScene ? getTrackNo(m_drawingNo, name) : -1;
}

// ---- overrides ----

XOVERRIDELAYERINFO* CCZqSprite::getOverrideLayerInfo(int scene, int layer) {
    // Finding the layer also proves that a file is loaded, which the next line relies on when it
    // uses getXSprAni without a check.
    if (!getLayer(scene, layer)) return nullptr;
    // The table is made on the first request and then kept, so changes to an entry last from draw
    // to draw. drawSelection hands this table to the library, which is how an edit made through
    // the returned pointer takes effect.
    if (!m_overrideLayers) m_overrideLayers = getXSprAni()->NewOverrideLayerTable();
    return m_overrideLayers ? m_overrideLayers->Get(scene, layer) : nullptr;
}

XOVERRIDETRACKINFO* CCZqSprite::getOverrideTrackInfo(int mscene, int track) {
    if (!getTrack(mscene, track)) return nullptr;
    // Kept per sprite like the layer table. Besides drawSelection, UpdateSpineTransform reads it,
    // so hiding, replacing or colouring a track also reaches the nodes linked to it.
    if (!m_overrideTracks) m_overrideTracks = getXSprAni()->NewOverrideTrackTable();
    return m_overrideTracks ? m_overrideTracks->Get(mscene, track) : nullptr;
}

// Asking is not free of effect: for a valid layer it can create the sprite's table.
XOVERRIDELAYERINFO* CCZqSprite::aniGetOverrideLayerInfo(int layer) {
    return m_drawingType == kDrawingTypeScene ? getOverrideLayerInfo(m_drawingNo, layer) : nullptr;
}
XOVERRIDELAYERINFO* CCZqSprite::aniGetOverrideLayerInfo(const char* layer) {
    return aniGetOverrideLayerInfo(aniGetLayerNo(layer));
}
XOVERRIDETRACKINFO* CCZqSprite::aniGetOverrideTrackInfo(int track) {
    return m_drawingType == kDrawingTypeMultiScene ? getOverrideTrackInfo(m_drawingNo, track) : nullptr;
}
XOVERRIDETRACKINFO* CCZqSprite::aniGetOverrideTrackInfo(const char* track) {
    return aniGetOverrideTrackInfo(aniGetTrackNo(track));
}

// ---- script entries and sounds ----

const XSCRIPTINFO* CCZqSprite::getScriptInfo(int mscene, const char* name) {
    // The number is checked first because the animation is used without a null test on the next
    // line.
    if (!isValidMultiScene(mscene) || !name) return nullptr;
    return getXSprAni()->GetScriptInfo(mscene, name);
}
const XSCRIPTINFO* CCZqSprite::getScriptInfo(const char* mscene, const char* name) {
    return getScriptInfo(getMultiSceneNo(mscene), name);
}

// Milliseconds become seconds, 1500 giving 1.5. A missing entry gives 0, the same as an entry with
// no delay; use getScriptInfo to tell them apart.
float CCZqSprite::getScriptDelay(int mscene, const char* name) {
    const XSCRIPTINFO* info = getScriptInfo(mscene, name);
    return info ? info->dwDelay / 1000.0f : 0;
}
float CCZqSprite::getScriptDelay(const char* mscene, const char* name) {
    return getScriptDelay(getMultiSceneNo(mscene), name);
}

// A zero rect likewise stands for a missing entry.
engine::Rect CCZqSprite::getScriptRect(int mscene, const char* name) {
    const XSCRIPTINFO* info = getScriptInfo(mscene, name);
    return info ? cczqConvertRECTtoCCRect(info->rect) : engine::Rect::ZERO;
}
engine::Rect CCZqSprite::getScriptRect(const char* mscene, const char* name) {
    return getScriptRect(getMultiSceneNo(mscene), name);
}

std::vector<std::string> CCZqSprite::getAllSoundFileList() const {
    std::vector<std::string> files;
    ZqXSprAni* ani = getXSprAni();
    if (!ani) return files;
    XQUERYMSCENE_SOUND query;
    // One query object is passed to each call until the library reports the end, so it must live
    // outside the loop. Entries without a file name are skipped; a file reported twice is listed
    // twice.
    while (ani->QueryAllSound(&query))
        if (query.szFile[0]) files.emplace_back(query.szFile);
    return files;
}
