#pragma once
// The animation content of one sprite file: its sheets, scenes and multi-scenes, the queries
// the nodes make of them and the drawing of a scene or multi-scene at a time.
//
// Loop flag: with it a time past the play time P wraps (a non-zero exact multiple of P shows
// the last frame, not the first); without it the last frame holds. Events are found in the
// half-open span (from, to], a span from 0 also taking events at 0; with the loop flag the
// events recur every P ms (at most kMaxQueryCycles periods are searched per span).
#include <cstdint>
#include <memory>
#include <vector>

#include "zqrender/XSprAniData.h"
#include "zqrender/ZqSheet.h"

class ZqSprite;

class ZqXSprAni {
public:
    enum { kMaxQueryCycles = 64 };

    // ---- content ----
    int GetSheetCount() const { return int(m_sheets.size()); }
    ZqSheet* GetSheet(int n) { return n >= 0 && n < GetSheetCount() ? &m_sheets[n] : nullptr; }
    int GetSceneCount() const { return int(m_scenes.size()); }
    int GetMSceneCount() const { return int(m_mscenes.size()); }
    int GetScene(const char* name) const;   // -1 when unknown
    int GetMScene(const char* name) const;  // -1 when unknown
    XSceneData* GetScenePt(int n) { return n >= 0 && n < GetSceneCount() ? &m_scenes[n] : nullptr; }
    const XSceneData* GetScenePt(int n) const { return n >= 0 && n < GetSceneCount() ? &m_scenes[n] : nullptr; }
    XMSceneData* GetMScenePt(int n) { return n >= 0 && n < GetMSceneCount() ? &m_mscenes[n] : nullptr; }
    const XMSceneData* GetMScenePt(int n) const {
        return n >= 0 && n < GetMSceneCount() ? &m_mscenes[n] : nullptr;
    }
    XLayerData* GetLayerPt(int scene, int layer);
    XTrackData* GetTrackPt(int mscene, int track);
    unsigned GetScenePlayTime(int n) const;   // 0 for an unknown scene
    unsigned GetMScenePlayTime(int n) const;  // 0 for an unknown multi-scene

    // ---- bounding areas (lower-left and upper-right corners of what is drawn at ms) ----
    bool GetSceneBoundingArea(int n, unsigned ms, bool loop, ZqVector2* lower, ZqVector2* upper) const;
    bool GetMSceneBoundingArea(int n, unsigned ms, bool loop, ZqVector2* lower, ZqVector2* upper) const;
    // The same over the draws of one cell (sheet) only; false when that cell is not drawn at ms.
    bool GetSceneCellArea(int n, int cell, unsigned ms, bool loop, ZqVector2* lower, ZqVector2* upper) const;
    bool GetMSceneCellArea(int n, int cell, unsigned ms, bool loop, ZqVector2* lower, ZqVector2* upper) const;

    // ---- drawing (through CZqGL::getInstance(); nothing without a handler) ----
    void DrawScene(const ZqMatrix3& matrix, int n, unsigned ms, bool loop, ZqColorB color,
                   const ZqSheetEffect* effect);
    void DrawMultiScene(const ZqMatrix3& matrix, int n, unsigned ms, bool loop, ZqColorB color,
                        const ZqSheetEffect* effect, XTrackCallback trackCallback = nullptr,
                        unsigned spineListLength = 0, void* trackCallbackData = nullptr);

    // ---- events ----
    bool QueryMSceneSound(XQUERYMSCENE_SOUND* query, int n, unsigned from, unsigned to, bool loop) const;
    bool QueryMSceneScript(XQUERYMSCENE_SCRIPT* query, int n, unsigned from, unsigned to, bool loop) const;
    // The kinds of event of multi-scene n in (from, to] (the window of the two queries):
    // kMSceneSounds when QueryMSceneSound finds one, kMSceneScripts when QueryMSceneScript does;
    // 0 for none or an unknown multi-scene. A playing sprite skips both queries in the many
    // frames without an event, and builds and runs only the queries of the kinds a frame has.
    enum { kMSceneSounds = 1 << 0, kMSceneScripts = 1 << 1 };
    unsigned MSceneEventKinds(int n, unsigned from, unsigned to, bool loop) const;
    // The end of the quiet stretch that starts at from: MSceneEventKinds(n, f, t, loop) is 0
    // for every from <= f <= t < the result, so a playing sprite checks again only once its
    // clock reaches it. From itself when n is unknown (nothing is known to be quiet).
    unsigned MSceneQuietUntil(int n, unsigned from, bool loop) const;
    // The events of each kind in a window (from, to] that lies inside one cycle of the clock
    // (every window without the loop flag, nearly every frame of a loop): the runs
    // [first, last) of the kind's time-ordered list the two queries walk there, in their order,
    // and MSceneQuietUntil(n, to, loop), the end of the quiet stretch that follows.
    struct MSceneEventRuns {
        uint32_t soundFirst = 0, soundLast = 0, scriptFirst = 0, scriptLast = 0;
        unsigned quietUntil = 0;
        unsigned kinds() const {
            return (soundFirst < soundLast ? unsigned(kMSceneSounds) : 0u) |
                   (scriptFirst < scriptLast ? unsigned(kMSceneScripts) : 0u);
        }
    };
    // runs comes in holding an earlier window's runs of the same multi-scene (or empty ones):
    // where their ends still start this window's runs, the searches are saved; any value gives
    // the same result. False, with empty runs, when the window reaches into another cycle (the
    // queries walk the cycles then); true with empty runs for an unknown multi-scene (whose
    // quiet stretch ends at once, at to).
    bool FindMSceneEventRuns(int n, unsigned from, unsigned to, bool loop, MSceneEventRuns* runs) const;
    // Event i of multi-scene n's sound or script list, in the record the queries give it when
    // they find it inside one cycle; false when there is no such event.
    bool GetMSceneSoundAt(XQUERYMSCENE_SOUND* query, int n, uint32_t i) const;
    bool GetMSceneScriptAt(XQUERYMSCENE_SCRIPT* query, int n, uint32_t i) const;
    // Every sound event of the file, multi-scene by multi-scene, one per call.
    bool QueryAllSound(XQUERYMSCENE_SOUND* query) const;
    // A script entry by name: a script event of that name, else the script track of that name.
    const XSCRIPTINFO* GetScriptInfo(int n, const char* name);
    // The play window of a track in ms of its multi-scene.
    bool CalcTrackPlayTime(const XTrackData* track, unsigned* start, unsigned* end) const;

    // ---- overrides: tables made here, owned by the caller, applied while set ----
    std::unique_ptr<XOverrideLayerTable> NewOverrideLayerTable() const;
    std::unique_ptr<XOverrideTrackTable> NewOverrideTrackTable() const;
    void SetOverrideLayerTable(XOverrideLayerTable* table) { m_layerOverrides = table; }
    void SetOverrideTrackTable(XOverrideTrackTable* table) { m_trackOverrides = table; }
    XOverrideLayerTable* GetOverrideLayerTable() const { return m_layerOverrides; }
    XOverrideTrackTable* GetOverrideTrackTable() const { return m_trackOverrides; }
    // Multiplies every multi-scene track while set (white: none).
    void SetOverlayColor(ZqColorB color) { m_overlay = color; }
    ZqColorB GetOverlayColor() const { return m_overlay; }

    // ---- process-wide drawing state (main thread) ----
    // Tracks drawn by DrawMultiScene: first..last, a negative bound meaning open.
    static void SetDrawingTrackScope(int16_t first, int16_t last);
    static void GetDrawingTrackScope(int16_t* first, int16_t* last);
    static void SetDrawingCellCallback(XDrawingCellCallback fn, void* userData);
    static void GetDrawingCellCallback(XDrawingCellCallback* fn, void** userData);
    static void SetDrawingSceneCallback(XDrawingSceneCallback fn, void* userData);
    static void GetDrawingSceneCallback(XDrawingSceneCallback* fn, void** userData);

    // The scene time that a scene track shows at ms of its multi-scene.
    unsigned TrackSceneTime(const XTrackData& track, unsigned ms) const;
    // Wraps or clamps a time by the loop rule above.
    static unsigned WrapTime(unsigned ms, unsigned playTime, bool loop);

private:
    friend class ZqSprLoader;
    friend class ZqSprite;
    friend class ZqSpriteDraw;
    friend class XLayerData;

    bool LayerPose(const XLayerData& layer, int scene, int layerNo, unsigned t, XLayerKey* out, int* keyNo) const;
    // Adds what scene n draws at t (only cell onlyCell when it is not negative).
    void AddSceneBound(int n, unsigned t, const ZqMatrix3& m, ZqBound2* bound, int onlyCell = -1) const;
    bool SceneArea(int n, int onlyCell, unsigned ms, bool loop, ZqVector2* lower, ZqVector2* upper) const;
    bool MSceneArea(int n, int onlyCell, unsigned ms, bool loop, ZqVector2* lower, ZqVector2* upper) const;

    ZqSprite* m_sprite = nullptr;
    std::vector<ZqSheet> m_sheets;
    std::vector<XSceneData> m_scenes;
    std::vector<XMSceneData> m_mscenes;
    XOverrideLayerTable* m_layerOverrides = nullptr;
    XOverrideTrackTable* m_trackOverrides = nullptr;
    ZqColorB m_overlay;
    XSCRIPTINFO m_scriptInfo;  // the record GetScriptInfo returns
};
