// Creation, selection, play state and the clock of CCZqSprite.
#include "CCZqSprite.h"

#include <algorithm>
#include <cstdio>

#include "CCZqAudioHelper.h"
#include "CCZqSpine.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "zqrender/ZqResManager.h"
#include "zqrender/ZqXSprAni.h"

namespace {
CCZqSpriteErrorCallBack* s_errorCallBack = nullptr;
}  // namespace

// A constructed node that fails to initialise is released here, so factories stay short.
class CCZqSpriteFactory {
public:
    template <typename Init>
    static CCZqSprite* make(Init init) {
        CCZqSprite* sprite = new CCZqSprite();
        if (!init(sprite)) {
            sprite->release();
            return nullptr;
        }
        sprite->autorelease();
        return sprite;
    }
};

// ---- creation ----

CCZqSprite* CCZqSprite::spriteWithFile(const char* path) {
    return CCZqSpriteFactory::make([&](CCZqSprite* s) { return s->initWithFile(path); });
}

CCZqSprite* CCZqSprite::newWithFile(const char* path) {
    // The file is read before any node exists, so a worker whose file fails destroys no node
    // (a node's end touches the main thread's scheduler).
    ZqSprite* data = ZqSprite::Sprite(path);
    if (!data) return nullptr;
    auto* sprite = new CCZqSprite();
    if (!sprite->CCZqNode::init()) {
        ZqObject::Release(data);
        sprite->release();
        return nullptr;
    }
    sprite->m_sprite = data;
    sprite->setGLProgram(CCZqGetGLProgram("XwShaderPositionTextureColor"));
    return sprite;
}

CCZqSprite* CCZqSprite::spriteSheetWithFile(const char* path, int sheet) {
    return CCZqSpriteFactory::make([&](CCZqSprite* s) { return s->initSheetWithFile(path, sheet); });
}

CCZqSprite* CCZqSprite::spriteSceneWithFile(const char* path, int scene) {
    return CCZqSpriteFactory::make([&](CCZqSprite* s) { return s->initSceneWithFile(path, scene); });
}

CCZqSprite* CCZqSprite::spriteSceneWithFile(const char* path, const char* scene) {
    return CCZqSpriteFactory::make([&](CCZqSprite* s) { return s->initSceneWithFile(path, scene); });
}

CCZqSprite* CCZqSprite::spriteMultiSceneWithFile(const char* path, int mscene) {
    return CCZqSpriteFactory::make([&](CCZqSprite* s) { return s->initMultiSceneWithFile(path, mscene); });
}

CCZqSprite* CCZqSprite::spriteMultiSceneWithFile(const char* path, const char* mscene, bool attachSpine) {
    return CCZqSpriteFactory::make([&](CCZqSprite* s) {
        if (!s->initMultiSceneWithFile(path, mscene)) return false;
        if (attachSpine) s->attachSpineLink(mscene);
        return true;
    });
}

bool CCZqSprite::initWithFile(const char* path) {
    if (m_sprite) return false;
    if (!CCZqNode::init()) return false;
    m_sprite = ZqSprite::Sprite(path);
    setGLProgram(CCZqGetGLProgram("XwShaderPositionTextureColor"));
    return m_sprite != nullptr;
}

bool CCZqSprite::initSheetWithFile(const char* path, int sheet) { return initWithFile(path) && setSheet(sheet); }

bool CCZqSprite::initSceneWithFile(const char* path, int scene) {
    return initWithFile(path) && setScene(scene, false);
}

bool CCZqSprite::initSceneWithFile(const char* path, const char* scene) {
    return initWithFile(path) && setSceneWithName(scene, false);
}

bool CCZqSprite::initMultiSceneWithFile(const char* path, int mscene) {
    return initWithFile(path) && setMultiScene(mscene, false);
}

bool CCZqSprite::initMultiSceneWithFile(const char* path, const char* mscene) {
    return initWithFile(path) && setMultiSceneWithName(mscene, false);
}

CCZqSprite::~CCZqSprite() {
    if (m_sprite && m_sprite->GetZqTextureListener() == this) m_sprite->SetZqTextureListener(nullptr);
    ZqObject::Release(m_sprite);
    ClearSpineLink();
}

void CCZqSprite::SetSpriteErrorCallBack(CCZqSpriteErrorCallBack* callback) { s_errorCallBack = callback; }
CCZqSpriteErrorCallBack* CCZqSprite::GetSpriteErrorCallBack() { return s_errorCallBack; }

void CCZqSprite::reportError(int kind, const char* detail) const {
    if (s_errorCallBack) s_errorCallBack->SpriteErrorCallBack(getFileName(), kind, detail ? detail : "");
}

void CCZqSprite::reportError(int kind, int number) const {
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    reportError(kind, text);
}

// ---- selection ----

bool CCZqSprite::isValidSheet(int n) const { return getSheet(n) != nullptr; }
bool CCZqSprite::isValidScene(int n) const { return getScene(n) != nullptr; }
bool CCZqSprite::isValidMultiScene(int n) const { return getMultiScene(n) != nullptr; }

bool CCZqSprite::setSheet(int n) {
    if (!isValidSheet(n)) {
        reportError(kErrorSetSheet, n);
        return false;
    }
    m_drawingType = kDrawingTypeSheet;
    m_drawingNo = n;
    stopAnimation();
    return true;
}

bool CCZqSprite::setScene(int n, bool play) {
    if (!isValidScene(n)) {
        reportError(kErrorSetSceneNo, n);
        return false;
    }
    m_drawingType = kDrawingTypeScene;
    m_drawingNo = n;
    m_currentTime = m_previousTime = 0;
    if (play) playAnimation();
    return true;
}

bool CCZqSprite::setMultiScene(int n, bool play) {
    if (!isValidMultiScene(n)) {
        reportError(kErrorSetMultiSceneNo, n);
        return false;
    }
    m_drawingType = kDrawingTypeMultiScene;
    m_drawingNo = n;
    m_currentTime = m_previousTime = 0;
    if (play) playAnimation();
    return true;
}

bool CCZqSprite::setSceneWithName(const char* name, bool play) {
    if (!m_sprite) return false;
    int n = getSceneNo(name);
    if (n < 0) {
        reportError(kErrorSetSceneName, name);
        return false;
    }
    return setScene(n, play);
}

bool CCZqSprite::setMultiSceneWithName(const char* name, bool play) {
    if (!m_sprite) return false;
    int n = getMultiSceneNo(name);
    if (n < 0) {
        reportError(kErrorSetMultiSceneName, name);
        return false;
    }
    return setMultiScene(n, play);
}

// ---- play ----

void CCZqSprite::forEachSpine(void (*fn)(CCZqSpine*)) {
    // A copy: a skeletal node's own callbacks may change the children.
    std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children)
        if (CCZqSpine* spine = dynamic_cast<CCZqSpine*>(child)) fn(spine);
}

void CCZqSprite::playSpineListAnimation() { forEachSpine([](CCZqSpine* s) { s->playAnimation(); }); }
void CCZqSprite::pauseSpineListAnimation() { forEachSpine([](CCZqSpine* s) { s->pauseAnimation(); }); }
void CCZqSprite::resumeSpineListAnimation() { forEachSpine([](CCZqSpine* s) { s->resumeAnimation(); }); }
void CCZqSprite::stopSpineListAnimation() { forEachSpine([](CCZqSpine* s) { s->stopAnimation(); }); }

void CCZqSprite::playAnimation() {
    if (m_playing || m_drawingType == kDrawingTypeSheet) return;
    runScheduler();
    playSpineListAnimation();
    m_currentTime = m_previousTime = 0;
    m_playing = true;
}

void CCZqSprite::pauseAnimation() {
    pauseSpineListAnimation();
    m_playing = false;
}

void CCZqSprite::resumeAnimation() {
    resumeSpineListAnimation();
    m_playing = true;
}

void CCZqSprite::stopAnimation() {
    stopSpineListAnimation();
    stopScheduler();
    m_playing = false;
}

bool CCZqSprite::runScheduler() {
    if (!m_schedulerRunning) {
        // Node::scheduleUpdate, with this class as the target's type: the per-frame walk then
        // calls this class's update without going through engine::Node first, and fetches the
        // clock's cache line ahead of the call.
        getScheduler()->scheduleUpdate(this, 0, !isRunning(), &m_sprite);
        m_schedulerRunning = true;
    }
    return true;
}

bool CCZqSprite::stopScheduler() {
    if (!m_schedulerRunning) return false;
    unscheduleUpdate();
    m_schedulerRunning = false;
    return true;
}

// ---- length and progress ----

float CCZqSprite::getAnimationLength(int type, int n) {
    ZqXSprAni* ani = getXSprAni();
    if (!ani) return 0;
    if (type == kDrawingTypeScene && isValidScene(n)) return ani->GetScenePlayTime(n) / 1000.0f * m_repeatCount;
    if (type == kDrawingTypeMultiScene && isValidMultiScene(n)) {
        float own = ani->GetMScenePlayTime(n) / 1000.0f;
        float spines = getSpineListLength() / 1000.0f;
        return std::max(own, spines) * m_repeatCount;
    }
    return 0;
}

float CCZqSprite::getSceneLength(const char* name) { return getAnimationLength(kDrawingTypeScene, getSceneNo(name)); }

float CCZqSprite::getMultiSceneLength(const char* name) {
    return getAnimationLength(kDrawingTypeMultiScene, getMultiSceneNo(name));
}

unsigned CCZqSprite::getSpineListLength() {
    float longest = 0;
    for (engine::Node* child : getChildren())
        if (CCZqSpine* spine = dynamic_cast<CCZqSpine*>(child)) longest = std::max(longest, spine->aniGetLength());
    return static_cast<unsigned>(longest * 1000);
}

void CCZqSprite::aniSetProgressRatio(float ratio) {
    float length = aniGetLength();
    m_currentTime = m_previousTime = length != 0 ? ratio * length : 0;
}

float CCZqSprite::aniGetProgressRatio() {
    float length = aniGetLength();
    return length != 0 ? m_currentTime / length : 0;
}

// ---- clock ----

bool CCZqSprite::outsideTrackScope(int track) const {
    return (m_trackScopeFirst >= 0 && track < m_trackScopeFirst) || (m_trackScopeLast >= 0 && track > m_trackScopeLast);
}

bool CCZqSprite::wouldPlaySound(const XQUERYMSCENE_SOUND&) { return true; }

bool CCZqSprite::queryEvents(unsigned fromMs, unsigned toMs, unsigned kinds,
                             const ZqXSprAni::MSceneEventRuns* runs) {
    ZqXSprAni* ani = getXSprAni();
    const bool loop = libraryLoop();
    // Only the queries of the kinds in the window are built and run.
    const bool sounds = (kinds & ZqXSprAni::kMSceneSounds) && m_enablePlaySound;
    bool scripts = kinds & ZqXSprAni::kMSceneScripts;
    if (!sounds && !(scripts && m_scriptTarget)) return true;
    const int shown = m_drawingNo;
    // With the window's runs (a window inside one cycle) the events are taken from the run one
    // after another, in the record the query would give. Once a callback shows another
    // multi-scene or touches the record, the query goes on from the record as it stands.
    struct Run {
        bool on;
        uint32_t at, last;
        int32_t cursor;  // the record's cursor after the last event taken from the run
    };
    auto next = [&](auto* record, Run& run, auto getAt, auto query) {
        if (run.on) {
            if (m_drawingNo == shown && record->nCycle == 0 && record->nCursor == run.cursor) {
                if (run.at >= run.last || !(ani->*getAt)(record, shown, run.at)) return false;
                run.cursor = int32_t(run.at++);
                return true;
            }
            run.on = false;
        }
        return (ani->*query)(record, m_drawingNo, fromMs, toMs, loop);
    };
    // Retained: a callback may remove this node from its parent.
    retain();
    if (sounds) {
        XQUERYMSCENE_SOUND sound;
        Run run{runs != nullptr, runs ? runs->soundFirst : 0, runs ? runs->soundLast : 0, sound.nCursor};
        while (next(&sound, run, &ZqXSprAni::GetMSceneSoundAt, &ZqXSprAni::QueryMSceneSound)) {
            if (outsideTrackScope(sound.nTrack) || !wouldPlaySound(sound)) continue;
            if (m_soundTarget)
                m_soundTarget(this, &sound);
            else
                CCZqAudioHelper::sharedHelper()->playEffect(sound.szFile, false, 1.0f, 1.0f);
        }
    }
    // Read after the sounds ran: a sound callback may have set or cleared the script target, or
    // shown another multi-scene.
    const bool sameScene = m_drawingNo == shown;
    if (!sameScene)
        scripts = ani->MSceneEventKinds(m_drawingNo, fromMs, toMs, loop) & ZqXSprAni::kMSceneScripts;
    if (scripts && m_scriptTarget) {
        XQUERYMSCENE_SCRIPT script;
        Run run{runs && sameScene, runs ? runs->scriptFirst : 0, runs ? runs->scriptLast : 0, script.nCursor};
        while (next(&script, run, &ZqXSprAni::GetMSceneScriptAt, &ZqXSprAni::QueryMSceneScript)) {
            if (outsideTrackScope(script.nTrack)) continue;
            m_scriptTarget(this, &script);
        }
    }
    const bool alive = getReferenceCount() > 1;
    release();
    return alive;
}

// The frame of a multi-scene whose millisecond value changed and that is not inside the known
// quiet stretch: finds the stretch when the frame starts outside it and runs the frame's events,
// then finds the stretch that starts at the frame's end, where the next frame starts. False when
// a callback ended the node.
bool CCZqSprite::multiSceneEvents(unsigned previousMs, unsigned currentMs, bool loop) {
    ZqXSprAni* ani = getXSprAni();
    const int shown = m_drawingNo;
    auto setStretch = [this, ani](unsigned fromMs, bool withLoop, unsigned untilMs) {
        m_quietAni = ani;
        m_quietNo = m_drawingNo;
        m_quietLoop = withLoop;
        m_quietFrom = fromMs;
        m_quietUntil = untilMs;
    };
    const bool known = ani == m_quietAni && m_drawingNo == m_quietNo && loop == m_quietLoop &&
                       previousMs >= m_quietFrom && previousMs < m_quietUntil;
    if (!known) {
        setStretch(previousMs, loop, ani->MSceneQuietUntil(m_drawingNo, previousMs, loop));
        if (currentMs < m_quietUntil) return true;
    }
    // A window inside one cycle (nearly every frame) gets its events' runs, and the stretch that
    // follows, from the last event frame's runs without a search; a window across cycles goes
    // through the queries' cycle walk.
    ZqXSprAni::MSceneEventRuns& runs = m_eventRuns;
    const bool oneCycle = ani->FindMSceneEventRuns(m_drawingNo, previousMs, currentMs, loop, &runs);
    const unsigned kinds =
        oneCycle ? runs.kinds() : ani->MSceneEventKinds(m_drawingNo, previousMs, currentMs, loop);
    const unsigned nextUntil = runs.quietUntil;
    if (kinds) {
        // The callbacks may change the runs' owner: the sounds and scripts run from a copy.
        const ZqXSprAni::MSceneEventRuns frame = runs;
        if (!queryEvents(previousMs, currentMs, kinds, oneCycle ? &frame : nullptr)) return false;
    }
    // A callback may have shown another multi-scene or changed the loop: the stretch is keyed.
    const bool withLoop = libraryLoop();
    if (m_drawingNo == shown && withLoop == loop)
        setStretch(currentMs, withLoop, nextUntil);
    else
        setStretch(currentMs, withLoop, ani->MSceneQuietUntil(m_drawingNo, currentMs, withLoop));
    return true;
}

void CCZqSprite::endIfDone() {
    float length = aniGetLength();
    if (m_currentTime < length) return;
    if (m_pauseOnEnd) {
        m_currentTime = m_previousTime = length;
        pauseAnimation();
    } else {
        stopAnimation();
    }
    if (m_playEnd) m_playEnd(this);
}

// Runs every frame of every playing node: the frame inside a quiet stretch stays inline and
// short, the rest is out of line. (engine::Node::update does nothing, so it is not called.)
void CCZqSprite::update(float dt) {
    if (!m_playing) return;
    m_currentTime += dt * m_speed;
    if (m_currentTime < 0) return;
    if (m_drawingType == kDrawingTypeMultiScene) {
        // A clock started before zero counts from 0 ms; a negative value must not wrap around.
        const unsigned previousMs = static_cast<unsigned>(std::max(m_previousTime, 0.0f) * 1000);
        const unsigned currentMs = static_cast<unsigned>(m_currentTime * 1000);
        if (previousMs != currentMs) {
            m_previousTime = m_currentTime;
            if (!m_sprite) return;
            // Most frames hold no event, and a frame inside the known quiet stretch does not even
            // check (the unsigned difference is below the stretch's width only inside it; the
            // stretch never ends before it starts).
            const bool loop = libraryLoop();
            const bool quiet = currentMs < m_quietUntil &&
                               previousMs - m_quietFrom < m_quietUntil - m_quietFrom &&
                               m_drawingNo == m_quietNo && loop == m_quietLoop && getXSprAni() == m_quietAni;
            if (!quiet && !multiSceneEvents(previousMs, currentMs, loop)) return;
        }
    }
    if (!m_playLoop) endIfDone();
}
