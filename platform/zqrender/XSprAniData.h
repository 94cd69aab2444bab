#pragma once
// The records of a sprite-animation file as the library hands them out: scenes of keyed layers,
// multi-scenes of typed tracks, their keys and per-kind data, the event query records and the
// override tables. All are read-only views owned by the file's ZqXSprAni, except the override
// tables (owned by whoever asked for them) and the track's hidden flag (callers may set it).
// Times are unsigned milliseconds; positions are in sprite units with y growing upwards.
#include <cstdint>
#include <string>
#include <vector>

#include "zqrender/ZqMath.h"

// ---- keys ----

// One key of a layer or a scene track. Between a key and the next, position, alpha, rotation
// and scale move from one to the other, shaped by the next key's ease: above 59 sine-out,
// -60 or below sine-in, else linear.
struct XTrackKey {
    int32_t nTime = 0;  // ms from the start of the layer's scene or the track
    float x = 0, y = 0;
    int8_t ease = 0;
    float alpha = 1;     // 0–1
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

struct XLayerKey : XTrackKey {
    int32_t nSheet = -1;    // the cell drawn from this key on; -1 draws nothing
    bool bTween = true;     // false: hold this pose until the next key
    ZqColorB color;         // multiplies the cell
};

// ---- scenes ----

class XLayerData {
public:
    const char* GetName() const { return m_name.c_str(); }
    int GetKeyCount() const { return int(m_keys.size()); }
    const XLayerKey* GetKey(int n) const { return n >= 0 && n < GetKeyCount() ? &m_keys[n] : nullptr; }
    // The layer's area at one of its keys (its cell, or its own rect, posed by that key).
    bool GetKeyBound(int key, ZqBound2* out) const;
    // The layer's explicit rect, when the file gives one (bound layers carry no cell).
    bool HasRect() const { return m_hasRect; }
    const RECT& GetRect() const { return m_rect; }

private:
    friend class ZqSprLoader;
    friend class ZqXSprAni;
    std::string m_name;
    std::vector<XLayerKey> m_keys;
    bool m_hasRect = false;
    RECT m_rect;
    const class ZqXSprAni* m_owner = nullptr;
};

class XSceneData {
public:
    const char* GetName() const { return m_name.c_str(); }
    int GetLayerCount() const { return int(m_layers.size()); }
    XLayerData* GetLayerPt(int n) { return n >= 0 && n < GetLayerCount() ? &m_layers[n] : nullptr; }
    const XLayerData* GetLayerPt(int n) const { return n >= 0 && n < GetLayerCount() ? &m_layers[n] : nullptr; }
    int GetLayer(const char* name) const;  // -1 when unknown
    XLayerData* GetLayerPt(const char* name) { return GetLayerPt(GetLayer(name)); }
    unsigned GetPlayTime() const { return m_playTime; }

private:
    friend class ZqSprLoader;
    friend class ZqXSprAni;
    std::string m_name;
    std::vector<XLayerData> m_layers;
    unsigned m_playTime = 0;
};

// ---- track data by kind ----

enum XTrackKind : int32_t {
    kTrackKindNone = 0,
    kTrackKindScene = 1,
    kTrackKindText = 2,
    kTrackKindClipBox = 3,
    kTrackKindScript = 4,
};

// What a scene track shows: the scene and its start pose, then the track's keys.
struct XTrackSceneData {
    int32_t nScene = -1;
    float x = 0, y = 0;
    int32_t nMaxRepeat = 1;  // how often the scene may repeat within the track
    int32_t nKeyCount = 0;
    float alpha = 1;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    uint32_t dwLength = 0;  // ms; 0: the scene's play time
};

// A script track's data: a short script text, the length of the track's text, a rectangle
// and the delay after the track's start at which its event falls.
struct XTrackScriptData {
    char szText[32] = {0};
    int32_t nLength = 0;
    RECT rect;
    uint32_t dwDelay = 0;
};

// A text track's layout, read by offset by the UI layer.
#pragma pack(push, 1)
struct XTrackTextData {
    RECT rect;                  // 0
    float fFontSize = 18;       // 16
    ZqColorB textColor;         // 20
    ZqColorB outlineColor;      // 24
    float fOutlineWidth = 0;    // 28
    ZqColorB shadowColor;       // 32
    float fShadowX = 0;         // 36
    float fShadowY = 0;         // 40
    uint8_t bOutline = 0;       // 44
    uint8_t bShadow = 0;        // 45
    uint8_t byAlign = 1;        // 46: 0 centre, 2 right, other left
    uint8_t byVAlign = 0;       // 47: 1 top, 2 bottom, other centre
    int32_t nTextLength = 0;    // 48: bytes of the label text
    int32_t nFontNameLength = 0;  // 52
    int32_t nOptionLength = 0;  // 56: bytes of the option script (the track's text)
};
#pragma pack(pop)
static_assert(sizeof(XTrackTextData) == 60, "text data layout");

struct XTrackClipBoxData {
    RECT rect;
};

class XTrackData {
public:
    int32_t GetKind() const { return m_kind; }
    const char* GetName() const { return m_name.c_str(); }
    unsigned GetStartTime() const { return m_startTime; }
    // The track's free text (control options, layout scripts, descriptors); "" when none.
    const char* GetText() const { return m_text.c_str(); }
    const char* GetLabelText() const { return m_label.c_str(); }
    const char* GetFontName() const { return m_font.c_str(); }
    int32_t GetLink() const { return m_link; }
    const ZqVector2& GetPivot() const { return m_pivot; }

    int GetKeyCount() const { return int(m_keys.size()); }
    const XTrackKey* GetKeys() const { return m_keys.empty() ? nullptr : m_keys.data(); }
    const XTrackKey* GetKey(int n) const { return n >= 0 && n < GetKeyCount() ? &m_keys[n] : nullptr; }

    // Null when the track carries no data of that kind.
    const XTrackSceneData* GetDataAsScene() const { return m_hasScene ? &m_scene : nullptr; }
    const XTrackScriptData* GetDataAsScript() const { return m_hasScript ? &m_script : nullptr; }
    const XTrackTextData* GetDataAsText() const { return m_hasText ? &m_textData : nullptr; }
    const XTrackClipBoxData* GetDataAsClipBox() const { return m_hasClip ? &m_clip : nullptr; }

    // The pose of a scene track at ms of its multi-scene: the start pose moved through the
    // keys; false outside the track's play window or without scene data. out is cleared first.
    bool GetInterpol_Scene(unsigned ms, XTrackKey* out) const;
    // The clip box at ms (the box, inside the track's play window).
    bool GetInterpol_ClipBox(unsigned ms, RECT* out) const;
    // The play window [start, end] in ms of the multi-scene; false when it cannot be known.
    bool CalcPlayTime(unsigned* start, unsigned* end) const;

    // Set by callers to hide the track in every drawing of this file.
    uint8_t bHidden = 0;

private:
    friend class ZqSprLoader;
    friend class ZqXSprAni;
    int32_t m_kind = kTrackKindNone;
    std::string m_name, m_text, m_label, m_font;
    unsigned m_startTime = 0;
    int32_t m_link = 0;
    ZqVector2 m_pivot;
    std::vector<XTrackKey> m_keys;
    bool m_hasScene = false, m_hasScript = false, m_hasText = false, m_hasClip = false;
    XTrackSceneData m_scene;
    XTrackScriptData m_script;
    XTrackTextData m_textData;
    XTrackClipBoxData m_clip;
    uint32_t m_length = 0;  // ms of a track without a scene; 0: to the end
    const class ZqXSprAni* m_owner = nullptr;
};

// ---- multi-scenes and their events ----

struct XSoundEvent {
    unsigned dwTime = 0;
    int32_t nTrack = -1;
    std::string file;
    int32_t nVolume = 100;
};

struct XScriptEvent {
    unsigned dwTime = 0;
    int32_t nTrack = -1;
    std::string name, text;
    RECT rect;
};

class XMSceneData {
public:
    const char* GetName() const { return m_name.c_str(); }
    int GetTrackCount() const { return int(m_tracks.size()); }
    XTrackData* GetTrackPt(int n) { return n >= 0 && n < GetTrackCount() ? &m_tracks[n] : nullptr; }
    const XTrackData* GetTrackPt(int n) const { return n >= 0 && n < GetTrackCount() ? &m_tracks[n] : nullptr; }
    int GetTrack(const char* name) const;  // -1 when unknown
    XTrackData* GetTrackPt(const char* name) { return GetTrackPt(GetTrack(name)); }
    unsigned GetPlayTime() const { return m_playTime; }
    int GetSoundCount() const { return int(m_sounds.size()); }
    const XSoundEvent* GetSound(int n) const { return n >= 0 && n < GetSoundCount() ? &m_sounds[n] : nullptr; }
    int GetScriptCount() const { return int(m_scripts.size()); }
    const XScriptEvent* GetScript(int n) const { return n >= 0 && n < GetScriptCount() ? &m_scripts[n] : nullptr; }

private:
    friend class ZqSprLoader;
    friend class ZqXSprAni;
    std::string m_name;
    std::vector<XTrackData> m_tracks;
    std::vector<XSoundEvent> m_sounds;   // sorted by time
    std::vector<XScriptEvent> m_scripts;  // sorted by time
    // The times of every sound and script event, sorted: a frame looks here before it queries.
    std::vector<uint32_t> m_eventTimes;
    // The times of each kind alone, in the order of m_sounds and m_scripts: a frame with events
    // builds only the query of a kind that has one.
    std::vector<uint32_t> m_soundTimes, m_scriptTimes;
    unsigned m_playTime = 0;
};

// ---- query records (filled one event per call) ----

// Start a query with the defaults; the library keeps its place in nCursor and nCycle (the
// period within the queried span, counted from 0).
// The name comes first so a receiver of the record may read it as a C string.
struct XQUERYMSCENE_SOUND {
    char szFile[128] = {0};
    int32_t nCursor = -1;
    int32_t nTrack = -1;
    int32_t nCycle = 0;
    int32_t nVolume = 100;
    uint32_t dwTime = 0;  // ms of the event within the multi-scene
};

struct XQUERYMSCENE_SCRIPT {
    char szName[64] = {0};
    int32_t nCursor = -1;
    int32_t nTrack = -1;
    int32_t nCycle = 0;
    char szText[256] = {0};
    RECT rect;
    uint32_t dwTime = 0;
};

// A script entry looked up by name: its rectangle and the ms at which it falls.
struct XSCRIPTINFO {
    char szName[64] = {0};
    char szText[256] = {0};
    RECT rect;
    uint32_t dwDelay = 0;
};

// ---- overrides, owned by the caller and applied while a table is set on the file ----

// Flags of both records: bit 0 visibility, bit 1 replacement (track or key), bit 2 image (layers
// only: the layer draws the record's cell in place of its keys' cells), bit 3 colour, bit 4 scene
// (tracks only).
enum : uint8_t {
    kOverrideVisible = 1 << 0,
    kOverrideReplace = 1 << 1,
    kOverrideImage = 1 << 2,
    kOverrideColor = 1 << 3,
    kOverrideScene = 1 << 4,
};

#pragma pack(push, 1)
struct XOVERRIDETRACKINFO {
    uint8_t byFlags = 0;
    uint8_t bHidden = 0;
    int16_t nReplaceTrack = -1;
    int16_t nScene = -1;
    int16_t nReserved = 0;
    ZqColorB color;  // offset 8
};
struct XOVERRIDELAYERINFO {
    uint8_t byFlags = 0;
    uint8_t bHidden = 0;
    int16_t nKey = -1;  // with bit 1: this key's pose and cell are drawn whatever the time
    int16_t nSheet = -1;  // with bit 2: the cell drawn
    int16_t nReserved = 0;
    ZqColorB color;  // offset 8
};
#pragma pack(pop)
static_assert(sizeof(XOVERRIDETRACKINFO) == 12, "track override layout");
static_assert(sizeof(XOVERRIDELAYERINFO) == 12, "layer override layout");

class XOverrideLayerTable {
public:
    XOVERRIDELAYERINFO* Get(int scene, int layer);

private:
    friend class ZqXSprAni;
    std::vector<std::vector<XOVERRIDELAYERINFO>> m_scenes;
};

class XOverrideTrackTable {
public:
    XOVERRIDETRACKINFO* Get(int mscene, int track);

private:
    friend class ZqXSprAni;
    std::vector<std::vector<XOVERRIDETRACKINFO>> m_mscenes;
};

// ---- drawing callbacks (process-wide; main thread) ----

struct XDRAWINGCELLDESC {
    int32_t nScene = -1, nLayer = -1, nKey = -1, nSheet = -1;
    ZqMatrix3 matrix;  // the cell's matrix, after the caller's
    ZqColorB color;
    bool bDraw = true;  // a callback may clear it to skip the cell
};

struct XDRAWINGSCENEDESC {
    int32_t nMScene = -1, nTrack = -1, nScene = -1;
    const XTrackData* pTrack = nullptr;
    uint32_t dwSceneTime = 0;
    ZqMatrix3 matrix;
    ZqColorB color;
    bool bDraw = true;
};

using XDrawingCellCallback = void (*)(XDRAWINGCELLDESC* desc, void* userData);
using XDrawingSceneCallback = void (*)(XDRAWINGSCENEDESC* desc, void* userData);
// Asked once per track while a multi-scene draws; false skips the track.
using XTrackCallback = bool (*)(int track, const XTrackData* data, void* userData);
