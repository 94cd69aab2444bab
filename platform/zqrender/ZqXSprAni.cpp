#include "zqrender/ZqXSprAni.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "zqrender/ZqSprAniMath.h"

namespace {
int16_t g_scopeFirst = -1, g_scopeLast = -1;
XDrawingCellCallback g_cellFn = nullptr;
void* g_cellData = nullptr;
XDrawingSceneCallback g_sceneFn = nullptr;
void* g_sceneData = nullptr;

template <typename T>
int findByName(const std::vector<T>& items, const char* name) {
    if (!name) return -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (std::strcmp(items[i].GetName(), name) == 0) return int(i);
    return -1;
}

void copyText(char* dst, size_t cap, const std::string& src) {
    size_t n = std::min(cap - 1, src.size());
    std::memcpy(dst, src.data(), n);
    dst[n] = 0;
}
}  // namespace

// ---- names and numbers ----

int XSceneData::GetLayer(const char* name) const { return findByName(m_layers, name); }
int XMSceneData::GetTrack(const char* name) const { return findByName(m_tracks, name); }

int ZqXSprAni::GetScene(const char* name) const {
    if (!name) return -1;
    for (size_t i = 0; i < m_scenes.size(); ++i)
        if (m_scenes[i].m_name == name) return int(i);
    return -1;
}

int ZqXSprAni::GetMScene(const char* name) const {
    if (!name) return -1;
    for (size_t i = 0; i < m_mscenes.size(); ++i)
        if (m_mscenes[i].m_name == name) return int(i);
    return -1;
}

XLayerData* ZqXSprAni::GetLayerPt(int scene, int layer) {
    XSceneData* s = GetScenePt(scene);
    return s ? s->GetLayerPt(layer) : nullptr;
}

XTrackData* ZqXSprAni::GetTrackPt(int mscene, int track) {
    XMSceneData* m = GetMScenePt(mscene);
    return m ? m->GetTrackPt(track) : nullptr;
}

unsigned ZqXSprAni::GetScenePlayTime(int n) const {
    const XSceneData* s = GetScenePt(n);
    return s ? s->m_playTime : 0;
}

unsigned ZqXSprAni::GetMScenePlayTime(int n) const {
    const XMSceneData* m = GetMScenePt(n);
    return m ? m->m_playTime : 0;
}

unsigned ZqXSprAni::WrapTime(unsigned ms, unsigned playTime, bool loop) {
    if (playTime == 0) return 0;
    if (ms <= playTime) return ms;
    if (!loop) return playTime;
    unsigned t = ms % playTime;
    return t == 0 ? playTime : t;
}

// ---- tracks ----

bool ZqXSprAni::CalcTrackPlayTime(const XTrackData* track, unsigned* start, unsigned* end) const {
    if (!track) return false;
    unsigned length = 0;
    if (track->m_hasScene) {
        length = track->m_scene.dwLength ? track->m_scene.dwLength : GetScenePlayTime(track->m_scene.nScene);
        if (!track->m_keys.empty()) length = std::max(length, unsigned(track->m_keys.back().nTime));
    } else if (track->m_length) {
        length = track->m_length;
    } else {
        // Text, script and clip tracks without a length last to the end of their multi-scene.
        if (start) *start = track->m_startTime;
        if (end) *end = 0xffffffffu;
        return true;
    }
    if (start) *start = track->m_startTime;
    if (end) *end = track->m_startTime + length;
    return true;
}

bool XTrackData::CalcPlayTime(unsigned* start, unsigned* end) const {
    return m_owner && m_owner->CalcTrackPlayTime(this, start, end);
}

unsigned ZqXSprAni::TrackSceneTime(const XTrackData& track, unsigned ms) const {
    unsigned local = ms > track.m_startTime ? ms - track.m_startTime : 0;
    unsigned play = GetScenePlayTime(track.m_scene.nScene);
    if (play == 0 || local <= play) return local;
    // The scene repeats within the track up to its largest repeat count, then holds.
    unsigned repeats = unsigned(std::max<int32_t>(1, track.m_scene.nMaxRepeat));
    if (uint64_t(local) >= uint64_t(play) * repeats) return play;
    return WrapTime(local, play, true);
}

bool XTrackData::GetInterpol_Scene(unsigned ms, XTrackKey* out) const {
    if (!out) return false;
    *out = XTrackKey();
    out->alpha = 0;
    out->scaleX = out->scaleY = 0;
    if (!m_hasScene) return false;
    unsigned start = 0, end = 0;
    if (!CalcPlayTime(&start, &end) || ms < start || ms > end) return false;
    XTrackKey base;
    base.x = m_scene.x, base.y = m_scene.y, base.alpha = m_scene.alpha, base.rotation = m_scene.rotation;
    base.scaleX = m_scene.scaleX, base.scaleY = m_scene.scaleY;
    int32_t local = int32_t(ms - start);
    const XTrackKey* previous = &base;
    for (const XTrackKey& key : m_keys) {
        if (local < key.nTime) {
            int32_t span = key.nTime - previous->nTime;
            float f = span > 0 ? float(local - previous->nTime) / float(span) : 1.0f;
            zqLerpPose(*previous, key, zqEase(f, key.ease), out);
            out->nTime = local;
            return true;
        }
        previous = &key;
    }
    *out = *previous;
    out->nTime = local;
    return true;
}

bool XTrackData::GetInterpol_ClipBox(unsigned ms, RECT* out) const {
    if (!out || !m_hasClip) return false;
    unsigned start = 0, end = 0;
    if (!CalcPlayTime(&start, &end) || ms < start || ms > end) return false;
    *out = m_clip.rect;
    return true;
}

// ---- layers ----

// The pose of a layer at t (ms of its scene); false before its first key or where it shows
// nothing. An override record may hide the layer or pin it to one key.
bool ZqXSprAni::LayerPose(const XLayerData& layer, int scene, int layerNo, unsigned t, XLayerKey* out,
                          int* keyNo) const {
    if (layer.m_keys.empty()) return false;
    const XOVERRIDELAYERINFO* ov = m_layerOverrides ? m_layerOverrides->Get(scene, layerNo) : nullptr;
    if (ov && (ov->byFlags & kOverrideVisible) && ov->bHidden) return false;
    if (ov && (ov->byFlags & kOverrideReplace) && ov->nKey >= 0 && ov->nKey < layer.GetKeyCount()) {
        *out = layer.m_keys[ov->nKey];
        *keyNo = ov->nKey;
    } else {
        int k = -1;
        for (int i = 0; i < layer.GetKeyCount(); ++i) {
            if (unsigned(layer.m_keys[i].nTime) <= t) k = i;
            else break;
        }
        if (k < 0) return false;
        *out = layer.m_keys[k];
        *keyNo = k;
        if (k + 1 < layer.GetKeyCount() && layer.m_keys[k].bTween) {
            const XLayerKey& next = layer.m_keys[k + 1];
            int32_t span = next.nTime - out->nTime;
            if (span > 0) {
                float f = float(int32_t(t) - out->nTime) / float(span);
                XTrackKey pose;
                zqLerpPose(layer.m_keys[k], next, zqEase(f, next.ease), &pose);
                static_cast<XTrackKey&>(*out) = pose;
            }
        }
    }
    if (ov && (ov->byFlags & kOverrideImage)) out->nSheet = ov->nSheet;
    if (ov && (ov->byFlags & kOverrideColor)) out->color = out->color.Modulate(ov->color);
    return out->nSheet >= 0 || layer.m_hasRect;
}

bool XLayerData::GetKeyBound(int key, ZqBound2* out) const {
    const XLayerKey* k = GetKey(key);
    if (!k || !out || !m_owner) return false;
    *out = ZqBound2();
    ZqMatrix3 m = zqPoseMatrix(*k, ZqVector2());
    ZqBound2 local;
    if (m_hasRect) {
        local.Add(ZqVector2(float(m_rect.left), float(m_rect.bottom)));
        local.Add(ZqVector2(float(m_rect.right), float(m_rect.top)));
    } else {
        auto* self = const_cast<ZqXSprAni*>(m_owner);
        const ZqSheet* sheet = self->GetSheet(k->nSheet);
        if (!sheet) return false;
        local = sheet->GetBound();
    }
    zqAddTransformedBox(local, m, out);
    return out->valid;
}

// ---- bounding areas ----

void ZqXSprAni::AddSceneBound(int n, unsigned t, const ZqMatrix3& m, ZqBound2* bound, int onlyCell) const {
    const XSceneData* scene = GetScenePt(n);
    if (!scene) return;
    for (int l = 0; l < scene->GetLayerCount(); ++l) {
        const XLayerData& layer = scene->m_layers[l];
        XLayerKey pose;
        int key = -1;
        if (!LayerPose(layer, n, l, t, &pose, &key) || pose.alpha <= 0) continue;
        ZqBound2 local;
        if (layer.m_hasRect && pose.nSheet < 0) continue;  // a bare rect shows nothing
        if (onlyCell >= 0 && pose.nSheet != onlyCell) continue;
        const ZqSheet* sheet = pose.nSheet >= 0 ? &m_sheets[pose.nSheet] : nullptr;
        if (!sheet) continue;
        local = sheet->GetBound();
        zqAddTransformedBox(local, zqPoseMatrix(pose, ZqVector2()) * m, bound);
    }
}

bool ZqXSprAni::GetSceneBoundingArea(int n, unsigned ms, bool loop, ZqVector2* lower, ZqVector2* upper) const {
    return SceneArea(n, -1, ms, loop, lower, upper);
}

bool ZqXSprAni::GetSceneCellArea(int n, int cell, unsigned ms, bool loop, ZqVector2* lower, ZqVector2* upper) const {
    return cell >= 0 && SceneArea(n, cell, ms, loop, lower, upper);
}

bool ZqXSprAni::SceneArea(int n, int onlyCell, unsigned ms, bool loop, ZqVector2* lower, ZqVector2* upper) const {
    if (!GetScenePt(n)) return false;
    ZqBound2 b;
    AddSceneBound(n, WrapTime(ms, GetScenePlayTime(n), loop), ZqMatrix3(), &b, onlyCell);
    if (!b.valid) return false;
    if (lower) *lower = b.min;
    if (upper) *upper = b.max;
    return true;
}

bool ZqXSprAni::GetMSceneCellArea(int n, int cell, unsigned ms, bool loop, ZqVector2* lower, ZqVector2* upper) const {
    return cell >= 0 && MSceneArea(n, cell, ms, loop, lower, upper);
}

bool ZqXSprAni::GetMSceneBoundingArea(int n, unsigned ms, bool loop, ZqVector2* lower, ZqVector2* upper) const {
    return MSceneArea(n, -1, ms, loop, lower, upper);
}

bool ZqXSprAni::MSceneArea(int n, int onlyCell, unsigned ms, bool loop, ZqVector2* lower, ZqVector2* upper) const {
    const XMSceneData* m = GetMScenePt(n);
    if (!m) return false;
    unsigned t = WrapTime(ms, m->m_playTime, loop);
    ZqBound2 b;
    for (int i = 0; i < m->GetTrackCount(); ++i) {
        const XTrackData& tr = m->m_tracks[i];
        if (tr.bHidden) continue;
        XTrackKey pose;
        if (tr.m_kind == kTrackKindScene && tr.GetInterpol_Scene(t, &pose)) {
            AddSceneBound(tr.m_scene.nScene, TrackSceneTime(tr, t), zqPoseMatrix(pose, tr.m_pivot), &b, onlyCell);
        } else if (onlyCell < 0 && tr.m_kind == kTrackKindText && tr.m_hasText) {
            unsigned s = 0, e = 0;
            if (!CalcTrackPlayTime(&tr, &s, &e) || t < s || t > e) continue;
            const RECT& r = tr.m_textData.rect;
            b.Add(ZqVector2(float(r.left), float(r.bottom)));
            b.Add(ZqVector2(float(r.right), float(r.top)));
        }
    }
    if (!b.valid) return false;
    if (lower) *lower = b.min;
    if (upper) *upper = b.max;
    return true;
}

// ---- events ----

namespace {
// The first index at or after start whose time is above value (std::upper_bound), without a
// branch on the data: playing sprites search these short lists every event frame, where the
// mispredicted branches of a plain binary search cost more than its compares.
size_t firstAbove(const std::vector<uint32_t>& times, size_t start, uint64_t value) {
    size_t base = start, len = times.size() - std::min(start, times.size());
    if (len == 0) return base;
    const uint32_t* t = times.data();
    while (len > 1) {
        const size_t half = len / 2;
        base += t[base + half - 1] <= value ? half : 0;
        len -= half;
    }
    return base + (t[base] <= value ? 1 : 0);
}

// The first event at or after start whose time in the given cycle falls in (from, to] (from 0
// also takes 0), or times.size(). The times are sorted, so the events of a cycle inside the
// window are a run: a binary search finds its start.
size_t firstInside(const std::vector<uint32_t>& times, uint64_t cycleStart, unsigned from, unsigned to,
                   size_t start) {
    size_t i = start;
    if (from != 0 && cycleStart <= from) {
        const uint64_t after = from - cycleStart;  // inside needs a time > after
        // A query going on from its last event finds the next one at once.
        i = start < times.size() && times[start] > after ? start : firstAbove(times, start, after);
    }
    if (i < times.size() && cycleStart + times[i] <= to) return i;
    return times.size();
}

// The cycles a query of (from, to] looks at.
bool queryCycles(size_t eventCount, unsigned period, unsigned from, unsigned to, bool loop, uint64_t* firstCycle,
                 uint64_t* lastCycle) {
    if (eventCount == 0 || to < from) return false;
    bool repeat = loop && period > 0;
    *firstCycle = repeat ? from / period : 0;
    // A window ending inside its first cycle (nearly every frame) needs no second division.
    *lastCycle = !repeat ? 0 : to - *firstCycle * period < period ? *firstCycle : to / period;
    if (repeat && *lastCycle - *firstCycle >= uint64_t(ZqXSprAni::kMaxQueryCycles))
        *firstCycle = *lastCycle - ZqXSprAni::kMaxQueryCycles + 1;
    return true;
}

// Finds the next event in (from, to] (from 0 also takes 0), continuing after (cycle, cursor).
// times holds the events' times in their order.
template <typename E>
bool nextEvent(const std::vector<E>& events, const std::vector<uint32_t>& times, unsigned period,
               unsigned from, unsigned to, bool loop, int32_t* cycle, int32_t* cursor, const E** found,
               uint64_t* when) {
    if (times.size() != events.size()) return false;
    uint64_t firstCycle = 0, lastCycle = 0;
    if (!queryCycles(events.size(), period, from, to, loop, &firstCycle, &lastCycle)) return false;
    // The record keeps the cycle relative to the span's first one, so it stays small.
    if (*cursor < 0) {
        *cycle = 0;
        *cursor = 0;
    } else {
        ++*cursor;
    }
    uint64_t span = lastCycle - firstCycle;
    for (uint64_t k = uint64_t(std::max<int32_t>(*cycle, 0)); k <= span; ++k) {
        uint64_t c = firstCycle + k;
        size_t start = size_t(std::max<int32_t>(*cursor, 0));
        size_t i = start < times.size() ? firstInside(times, c * period, from, to, start) : times.size();
        if (i < times.size()) {
            *cycle = int32_t(k);
            *cursor = int32_t(i);
            *found = &events[i];
            *when = c * period + times[i];
            return true;
        }
        *cursor = 0;
    }
    *cycle = int32_t(span + 1);
    *cursor = int32_t(events.size());
    return false;
}

// The first time of the sorted list after from in the cycle that starts at cycleStart (at or
// before from; from 0 also takes 0), or the list's end.
std::vector<uint32_t>::const_iterator firstTimeAfter(const std::vector<uint32_t>& times, uint64_t cycleStart,
                                                     unsigned from) {
    if (from == 0) return times.begin();
    return times.begin() + static_cast<std::ptrdiff_t>(firstAbove(times, 0, from - cycleStart));
}

// The window (from, to] of a query as the checks below see it: a window inside one cycle
// (every window without a loop, nearly every frame of a loop) is searched in that cycle alone.
struct EventWindow {
    EventWindow(unsigned period, unsigned from, unsigned to, bool loop)
        : period(period),
          from(from),
          to(to),
          loop(loop),
          repeat(loop && period > 0),
          cycleStart(repeat ? uint64_t(from / period) * period : 0),
          oneCycle(!repeat || to - cycleStart < period) {}
    unsigned period, from, to;
    bool loop, repeat;
    uint64_t cycleStart;
    bool oneCycle;
};

// Whether a time of the sorted list falls in the window (from 0 also takes 0) in one of the
// cycles a query looks at.
bool anyTime(const std::vector<uint32_t>& times, const EventWindow& w) {
    if (times.empty() || w.to < w.from) return false;
    if (w.oneCycle) {
        // One search, with the bounds the cycle walk below gives that cycle.
        auto first = firstTimeAfter(times, w.cycleStart, w.from);
        return first != times.end() && w.cycleStart + *first <= w.to;
    }
    uint64_t firstCycle = 0, lastCycle = 0;
    if (!queryCycles(times.size(), w.period, w.from, w.to, w.loop, &firstCycle, &lastCycle)) return false;
    for (uint64_t c = firstCycle; c <= lastCycle; ++c) {
        const uint64_t start = c * w.period;
        auto first = times.begin();
        if (w.from != 0 && start <= w.from)
            first = times.begin() + static_cast<std::ptrdiff_t>(firstAbove(times, 0, w.from - start));
        if (first != times.end() && start + *first <= w.to) return true;
    }
    return false;
}

// The run [first, last) of the sorted list inside a window that lies in one cycle: the events a
// query walk returns there, one after another. hint is a first index to try (the end of an
// earlier window's run): when it still holds, the search for the start is saved.
void runInside(const std::vector<uint32_t>& times, const EventWindow& w, uint32_t hint, uint32_t* first,
               uint32_t* last) {
    *first = *last = 0;
    if (times.empty() || w.to < w.from) return;
    size_t begin = 0;
    if (w.from != 0) {
        const uint64_t after = w.from - w.cycleStart;  // inside needs a time > after
        const bool holds = hint <= times.size() && (hint == 0 || times[hint - 1] <= after) &&
                           (hint == times.size() || times[hint] > after);
        begin = holds ? hint : firstAbove(times, 0, after);
    }
    // A frame's window holds few events: a short scan, then a search.
    const uint64_t upTo = uint64_t(w.to) - w.cycleStart;
    size_t end = begin;
    for (int k = 0; k < 4 && end < times.size() && times[end] <= upTo; ++k) ++end;
    if (end < times.size() && times[end] <= upTo) end = firstAbove(times, end, upTo);
    *first = uint32_t(begin);
    *last = uint32_t(end);
}

// The end of the quiet stretch that starts at from (ZqXSprAni::MSceneQuietUntil).
// times: the multi-scene's merged event times; period: its play time.
unsigned quietUntil(const std::vector<uint32_t>& times, unsigned period, unsigned from, bool loop) {
    if (times.empty()) return UINT_MAX;
    const bool repeat = loop && period > 0;
    // The first event the one-cycle search of anyTime finds for a window starting at from; a
    // window reaching the next cycle goes through the cycle walk, so the stretch ends there.
    const uint64_t cycleStart = repeat ? uint64_t(from / period) * period : 0;
    auto first = firstTimeAfter(times, cycleStart, from);
    uint64_t until = first != times.end() ? cycleStart + *first : UINT64_MAX;
    if (repeat) until = std::min<uint64_t>(until, cycleStart + period);
    return unsigned(std::min<uint64_t>(until, UINT_MAX));
}

void fillSound(XQUERYMSCENE_SOUND* q, const XSoundEvent& e) {
    copyText(q->szFile, sizeof(q->szFile), e.file);
    q->nTrack = e.nTrack;
    q->nVolume = e.nVolume;
    q->dwTime = e.dwTime;
}

void fillScript(XQUERYMSCENE_SCRIPT* q, const XScriptEvent& e) {
    copyText(q->szName, sizeof(q->szName), e.name);
    copyText(q->szText, sizeof(q->szText), e.text);
    q->nTrack = e.nTrack;
    q->rect = e.rect;
    q->dwTime = e.dwTime;
}

// Event i of a list in the record a query gives it when it finds it inside one cycle.
template <typename Query, typename Event>
bool eventAt(Query* q, const std::vector<Event>& events, uint32_t i, void (*fill)(Query*, const Event&)) {
    if (!q || i >= events.size()) return false;
    fill(q, events[i]);
    q->nCycle = 0;
    q->nCursor = int32_t(i);
    return true;
}
}  // namespace

unsigned ZqXSprAni::MSceneEventKinds(int n, unsigned from, unsigned to, bool loop) const {
    const XMSceneData* m = GetMScenePt(n);
    if (!m) return 0;
    const EventWindow w(m->m_playTime, from, to, loop);
    return (anyTime(m->m_soundTimes, w) ? unsigned(kMSceneSounds) : 0u) |
           (anyTime(m->m_scriptTimes, w) ? unsigned(kMSceneScripts) : 0u);
}

unsigned ZqXSprAni::MSceneQuietUntil(int n, unsigned from, bool loop) const {
    const XMSceneData* m = GetMScenePt(n);
    return m ? quietUntil(m->m_eventTimes, m->m_playTime, from, loop) : from;
}

bool ZqXSprAni::QueryMSceneSound(XQUERYMSCENE_SOUND* q, int n, unsigned from, unsigned to, bool loop) const {
    const XMSceneData* m = GetMScenePt(n);
    if (!q || !m) return false;
    const XSoundEvent* e = nullptr;
    uint64_t when = 0;
    if (!nextEvent(m->m_sounds, m->m_soundTimes, m->m_playTime, from, to, loop, &q->nCycle, &q->nCursor, &e,
                   &when))
        return false;
    fillSound(q, *e);
    return true;
}

bool ZqXSprAni::QueryMSceneScript(XQUERYMSCENE_SCRIPT* q, int n, unsigned from, unsigned to, bool loop) const {
    const XMSceneData* m = GetMScenePt(n);
    if (!q || !m) return false;
    const XScriptEvent* e = nullptr;
    uint64_t when = 0;
    if (!nextEvent(m->m_scripts, m->m_scriptTimes, m->m_playTime, from, to, loop, &q->nCycle, &q->nCursor, &e,
                   &when))
        return false;
    fillScript(q, *e);
    return true;
}

bool ZqXSprAni::FindMSceneEventRuns(int n, unsigned from, unsigned to, bool loop,
                                    MSceneEventRuns* runs) const {
    if (!runs) return false;
    const MSceneEventRuns hint = *runs;
    *runs = MSceneEventRuns();
    const XMSceneData* m = GetMScenePt(n);
    if (!m) {
        runs->quietUntil = to;
        return true;
    }
    const EventWindow w(m->m_playTime, from, to, loop);
    if (!w.oneCycle) {
        runs->quietUntil = quietUntil(m->m_eventTimes, m->m_playTime, to, loop);
        return false;
    }
    // The loader builds the time lists from the event lists, so they are of one length.
    runInside(m->m_soundTimes, w, hint.soundLast, &runs->soundFirst, &runs->soundLast);
    runInside(m->m_scriptTimes, w, hint.scriptLast, &runs->scriptFirst, &runs->scriptLast);
    if (m->m_soundTimes.size() != m->m_sounds.size()) runs->soundFirst = runs->soundLast;
    if (m->m_scriptTimes.size() != m->m_scripts.size()) runs->scriptFirst = runs->scriptLast;
    // The stretch after the window: its first later event is the earlier of the two lists'
    // next ones (the merged list's), in the same cycle, as quietUntil finds it.
    if (to == 0 || to < from || m->m_eventTimes.empty()) {
        runs->quietUntil = quietUntil(m->m_eventTimes, m->m_playTime, to, loop);
        return true;
    }
    uint64_t next = UINT64_MAX;
    if (runs->soundLast < m->m_soundTimes.size()) next = m->m_soundTimes[runs->soundLast];
    if (runs->scriptLast < m->m_scriptTimes.size())
        next = std::min<uint64_t>(next, m->m_scriptTimes[runs->scriptLast]);
    uint64_t until = next != UINT64_MAX ? w.cycleStart + next : UINT64_MAX;
    if (w.repeat) until = std::min<uint64_t>(until, w.cycleStart + w.period);
    runs->quietUntil = unsigned(std::min<uint64_t>(until, UINT_MAX));
    return true;
}

bool ZqXSprAni::GetMSceneSoundAt(XQUERYMSCENE_SOUND* q, int n, uint32_t i) const {
    const XMSceneData* m = GetMScenePt(n);
    return m && eventAt(q, m->m_sounds, i, fillSound);
}

bool ZqXSprAni::GetMSceneScriptAt(XQUERYMSCENE_SCRIPT* q, int n, uint32_t i) const {
    const XMSceneData* m = GetMScenePt(n);
    return m && eventAt(q, m->m_scripts, i, fillScript);
}

bool ZqXSprAni::QueryAllSound(XQUERYMSCENE_SOUND* q) const {
    if (!q) return false;
    // nCycle walks the multi-scenes, nCursor their sound events.
    int32_t m = std::max<int32_t>(q->nCycle, 0), e = q->nCursor + 1;
    for (; m < GetMSceneCount(); ++m, e = 0) {
        const XMSceneData& ms = m_mscenes[m];
        if (e < ms.GetSoundCount()) {
            const XSoundEvent& s = ms.m_sounds[e];
            q->nCycle = m;
            q->nCursor = e;
            copyText(q->szFile, sizeof(q->szFile), s.file);
            q->nTrack = s.nTrack;
            q->nVolume = s.nVolume;
            q->dwTime = s.dwTime;
            return true;
        }
    }
    q->nCycle = GetMSceneCount();
    return false;
}

const XSCRIPTINFO* ZqXSprAni::GetScriptInfo(int n, const char* name) {
    const XMSceneData* m = GetMScenePt(n);
    if (!m || !name) return nullptr;
    XSCRIPTINFO& info = m_scriptInfo;
    info = XSCRIPTINFO();
    for (const XScriptEvent& e : m->m_scripts) {
        if (e.name != name) continue;
        copyText(info.szName, sizeof(info.szName), e.name);
        copyText(info.szText, sizeof(info.szText), e.text);
        info.rect = e.rect;
        info.dwDelay = e.dwTime;
        return &info;
    }
    for (const XTrackData& t : m->m_tracks) {
        if (!t.m_hasScript || t.m_name != name) continue;
        copyText(info.szName, sizeof(info.szName), t.m_name);
        copyText(info.szText, sizeof(info.szText), t.m_script.szText);
        info.rect = t.m_script.rect;
        info.dwDelay = t.m_startTime + t.m_script.dwDelay;
        return &info;
    }
    return nullptr;
}

// ---- overrides ----

XOVERRIDELAYERINFO* XOverrideLayerTable::Get(int scene, int layer) {
    if (scene < 0 || size_t(scene) >= m_scenes.size()) return nullptr;
    auto& layers = m_scenes[size_t(scene)];
    return layer >= 0 && size_t(layer) < layers.size() ? &layers[size_t(layer)] : nullptr;
}

XOVERRIDETRACKINFO* XOverrideTrackTable::Get(int mscene, int track) {
    if (mscene < 0 || size_t(mscene) >= m_mscenes.size()) return nullptr;
    auto& tracks = m_mscenes[size_t(mscene)];
    return track >= 0 && size_t(track) < tracks.size() ? &tracks[size_t(track)] : nullptr;
}

std::unique_ptr<XOverrideLayerTable> ZqXSprAni::NewOverrideLayerTable() const {
    auto t = std::make_unique<XOverrideLayerTable>();
    t->m_scenes.resize(m_scenes.size());
    for (size_t i = 0; i < m_scenes.size(); ++i) t->m_scenes[i].resize(m_scenes[i].m_layers.size());
    return t;
}

std::unique_ptr<XOverrideTrackTable> ZqXSprAni::NewOverrideTrackTable() const {
    auto t = std::make_unique<XOverrideTrackTable>();
    t->m_mscenes.resize(m_mscenes.size());
    for (size_t i = 0; i < m_mscenes.size(); ++i) t->m_mscenes[i].resize(m_mscenes[i].m_tracks.size());
    return t;
}

// ---- process-wide drawing state ----

void ZqXSprAni::SetDrawingTrackScope(int16_t first, int16_t last) {
    g_scopeFirst = first;
    g_scopeLast = last;
}

void ZqXSprAni::GetDrawingTrackScope(int16_t* first, int16_t* last) {
    if (first) *first = g_scopeFirst;
    if (last) *last = g_scopeLast;
}

void ZqXSprAni::SetDrawingCellCallback(XDrawingCellCallback fn, void* userData) {
    g_cellFn = fn;
    g_cellData = userData;
}

void ZqXSprAni::GetDrawingCellCallback(XDrawingCellCallback* fn, void** userData) {
    if (fn) *fn = g_cellFn;
    if (userData) *userData = g_cellData;
}

void ZqXSprAni::SetDrawingSceneCallback(XDrawingSceneCallback fn, void* userData) {
    g_sceneFn = fn;
    g_sceneData = userData;
}

void ZqXSprAni::GetDrawingSceneCallback(XDrawingSceneCallback* fn, void** userData) {
    if (fn) *fn = g_sceneFn;
    if (userData) *userData = g_sceneData;
}
