// Feeds arbitrary bytes to the sprite-file loader as a ".zqspr" file, then makes what a sprite
// node makes of a loaded file: name look-ups, play times, bounding areas, event queries, script
// look-ups, track windows, override tables and the drawing of every scene and multi-scene
// through a GL handler that draws nothing.
#include <memory>
#include <cstddef>
#include <cstdint>
#include <string>

#include "NullGL.h"
#include "engine/Log.h"
#include "zqrender/ZqSheet.h"
#include "zqrender/ZqSprite.h"
#include "zqrender/ZqXSprAni.h"

namespace {

// Times a node asks about: the start, a frame, around the play time, and the far ends.
unsigned TimeAt(unsigned playTime, int k) {
    switch (k) {
    case 0: return 0;
    case 1: return 16;
    case 2: return playTime / 2;
    case 3: return playTime;
    case 4: return playTime + 1;
    case 5: return playTime * 3 + 7;
    case 6: return 0x7fffffffu;
    default: return 0xffffffffu;
    }
}
constexpr int kTimes = 8;
constexpr int kMaxWalked = 16;  // scenes and multi-scenes walked per file

void WalkScenes(ZqXSprAni& ani) {
    ZqVector2 lo, hi;
    for (int n = 0; n < ani.GetSceneCount() && n < kMaxWalked; ++n) {
        const XSceneData* scene = ani.GetScenePt(n);
        (void)ani.GetScene(scene->GetName());
        unsigned play = ani.GetScenePlayTime(n);
        for (int k = 0; k < kTimes; ++k) {
            for (bool loop : {false, true}) {
                ani.GetSceneBoundingArea(n, TimeAt(play, k), loop, &lo, &hi);
                ani.DrawScene(ZqMatrix3::Translation(3, 4), n, TimeAt(play, k), loop, ZqColorB(), nullptr);
            }
        }
        (void)ani.GetLayerPt(n, 0);
        (void)ani.GetLayerPt(n, -1);
    }
}

void WalkMultiScenes(ZqXSprAni& ani) {
    ZqVector2 lo, hi;
    for (int n = 0; n < ani.GetMSceneCount() && n < kMaxWalked; ++n) {
        XMSceneData* ms = ani.GetMScenePt(n);
        (void)ani.GetMScene(ms->GetName());
        unsigned play = ani.GetMScenePlayTime(n);
        for (int t = 0; t < ms->GetTrackCount() && t < kMaxWalked; ++t) {
            const XTrackData* track = ani.GetTrackPt(n, t);
            unsigned start = 0, end = 0;
            if (track) {
                ani.CalcTrackPlayTime(track, &start, &end);
                (void)ani.GetScriptInfo(n, track->GetName());
            }
        }
        (void)ani.GetScriptInfo(n, "");
        for (int k = 0; k < kTimes; ++k) {
            for (bool loop : {false, true}) {
                unsigned at = TimeAt(play, k);
                ani.GetMSceneBoundingArea(n, at, loop, &lo, &hi);
                ani.DrawMultiScene(ZqMatrix3::Translation(-2, 5), n, at, loop, ZqColorB(200, 100, 50, 255), nullptr);
                XQUERYMSCENE_SOUND sound;
                for (int i = 0; i < 64 && ani.QueryMSceneSound(&sound, n, at / 2, at, loop); ++i) {
                }
                XQUERYMSCENE_SCRIPT script;
                for (int i = 0; i < 64 && ani.QueryMSceneScript(&script, n, at / 2, at, loop); ++i) {
                }
            }
        }
    }
    XQUERYMSCENE_SOUND all;
    for (int i = 0; i < 256 && ani.QueryAllSound(&all); ++i) {
    }
}

// Overrides as a node sets them, valued from the input's bytes, every index in range or -1.
void Overrides(ZqXSprAni& ani, XOverrideLayerTable& layers, XOverrideTrackTable& tracks, const uint8_t* data,
               size_t size) {
    size_t at = 0;
    auto next = [&]() -> uint8_t { return size ? data[(at++ * 131) % size] : 0; };
    for (int n = 0; n < ani.GetSceneCount() && n < kMaxWalked; ++n) {
        XSceneData* scene = ani.GetScenePt(n);
        for (int l = 0; l < scene->GetLayerCount() && l < kMaxWalked; ++l) {
            XOVERRIDELAYERINFO* o = layers.Get(n, l);
            if (!o) continue;
            o->byFlags = next();
            o->bHidden = next() & 1;
            int keys = scene->GetLayerPt(l)->GetKeyCount();
            o->nKey = int16_t(keys ? int(next()) % (keys + 1) - 1 : -1);
            o->color = ZqColorB(next(), next(), next(), next());
        }
    }
    for (int n = 0; n < ani.GetMSceneCount() && n < kMaxWalked; ++n) {
        XMSceneData* ms = ani.GetMScenePt(n);
        for (int t = 0; t < ms->GetTrackCount() && t < kMaxWalked; ++t) {
            XOVERRIDETRACKINFO* o = tracks.Get(n, t);
            if (!o) continue;
            o->byFlags = next();
            o->bHidden = next() & 1;
            o->nReplaceTrack = int16_t(int(next()) % (ms->GetTrackCount() + 1) - 1);
            o->nScene = int16_t(int(next()) % (ani.GetSceneCount() + 1) - 1);
            o->color = ZqColorB(next(), next(), next(), next());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    ZqSprite::SetLazyCreateTextureMode(true);  // no GL context: textures are never made
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static NullGL gl;
    // Picture files are looked up in a folder that does not exist: only filled pictures load.
    ZqSprite* sprite = ZqSprite::FromText(reinterpret_cast<const char*>(data), size, "fuzz.zqspr", "/nonexistent/");
    if (!sprite) return 0;
    ZqXSprAni& ani = *sprite->GetXSprAni();
    for (int s = 0; s < ani.GetSheetCount() && s < kMaxWalked; ++s)
        sprite->GetSheetBySprNo(s)->RenderSheet(ZqMatrix3::Translation(1, 1), ZqColorB(), nullptr);
    WalkScenes(ani);
    WalkMultiScenes(ani);
    // The same walk with every layer and track overridden as a node does for replaced parts.
    std::unique_ptr<XOverrideLayerTable> layers = ani.NewOverrideLayerTable();
    std::unique_ptr<XOverrideTrackTable> tracks = ani.NewOverrideTrackTable();
    Overrides(ani, *layers, *tracks, data, size);
    ani.SetOverrideLayerTable(layers.get());
    ani.SetOverrideTrackTable(tracks.get());
    WalkScenes(ani);
    WalkMultiScenes(ani);
    ani.SetOverrideLayerTable(nullptr);
    ani.SetOverrideTrackTable(nullptr);
    sprite->Release();
    return 0;
}
