/*
 * Keeps one clock in seconds, m_currentTime, and poses the scene's controls from it. While
 * m_playing is set, update() advances the clock, has _onAniTimeUpdate() turn it into a position in
 * milliseconds, and then handles the end of a play without loop. Playing and being scheduled are
 * separate states and the clock moves only with both on: stopAnimation() clears both, while
 * pauseAnimation() leaves the update scheduled.
 */
#include "CCZqAnimationUILayer.h"

#include "CCZqNodeUtil.h"
#include "CCZqSprite.h"
#include "zqrender/ZqMath.h"
#include "zqrender/ZqXSprAni.h"

CCZqAnimationUILayer* CCZqAnimationUILayer::simpleUI(const char* file, const char* scene, bool autoPlay) {
    auto* layer = new CCZqAnimationUILayer();
    if (!layer->initWithMultiSceneOfFile(file, scene, autoPlay)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CCZqAnimationUILayer::initWithMultiSceneOfFile(const char* file, const char* scene, bool autoPlay) {
    if (!CCZqUILayer::initWithMultiSceneOfFile(file, scene)) return false;
    stopAnimation();
    if (autoPlay) {
        // m_playing stays true when the scheduler is stopped again, so runScheduler() in onEnter()
        // is enough to set the clock moving.
        playAnimation();
        // The frame update starts again when the layer enters the scene.
        stopScheduler();
    }
    return true;
}

CCZqAnimationUILayer::~CCZqAnimationUILayer() = default;

template <class F>
void CCZqAnimationUILayer::forEachSprite(F&& f) {
    for (engine::Node* control : m_controls)
        if (auto* sprite = dynamic_cast<CCZqSprite*>(control)) f(sprite);
    for (CCZqSprite* sprite : m_effectSprites) f(sprite);
}

void CCZqAnimationUILayer::runScheduler() {
    if (m_scheduled) return;
    scheduleUpdate();
    m_scheduled = true;
}

void CCZqAnimationUILayer::stopScheduler() {
    unscheduleUpdate();
    m_scheduled = false;
}

void CCZqAnimationUILayer::onEnter() {
    CCZqUILayer::onEnter();
    runScheduler();
}

void CCZqAnimationUILayer::onExit() {
    // Clears m_playing too, so a layer that enters again is scheduled but stands still until it is
    // played or resumed.
    stopAnimation();
    CCZqUILayer::onExit();
}

void CCZqAnimationUILayer::playAnimation() {
    if (!m_mainSprite || m_playing) return;
    runScheduler();
    aniSetCurrentTime(0);
    m_playing = true;
    forEachSprite([](CCZqSprite* s) { s->playAnimation(); });
}

void CCZqAnimationUILayer::pauseAnimation() {
    forEachSprite([](CCZqSprite* s) { s->pauseAnimation(); });
    m_playing = false;
}

void CCZqAnimationUILayer::resumeAnimation() {
    forEachSprite([](CCZqSprite* s) { s->resumeAnimation(); });
    m_playing = true;
}

void CCZqAnimationUILayer::stopAnimation() {
    forEachSprite([](CCZqSprite* s) { s->stopAnimation(); });
    stopScheduler();
    m_playing = false;
}

void CCZqAnimationUILayer::aniSetCurrentTime(float t) {
    m_currentTime = m_lastUpdateTime = t;
    _onAniTimeUpdate();
    forEachSprite([t](CCZqSprite* s) { s->aniSetCurrentTime(t); });
}

// The repeat count need not be whole: a 2 s scene with a count of 1.5 lasts 3 s.
float CCZqAnimationUILayer::aniGetLength() const {
    return m_mainSprite ? m_mainSprite->aniGetLength() * m_repeatCount : 0.0f;
}

void CCZqAnimationUILayer::aniSetPlayLoop(bool loop) {
    m_playLoop = loop;
    forEachSprite([loop](CCZqSprite* s) { s->aniSetPlayLoop(loop); });
}

void CCZqAnimationUILayer::aniSetPauseOnEnd(bool pause) {
    forEachSprite([pause](CCZqSprite* s) { s->aniSetPauseOnEnd(pause); });
    m_pauseOnEnd = pause;
}

void CCZqAnimationUILayer::update(float dt) {
    if (!m_playing) return;
    m_currentTime += dt;
    if (m_currentTime - m_lastUpdateTime > 0) {
        m_lastUpdateTime = m_currentTime;
        _onAniTimeUpdate();
    }
    if (m_playLoop) return;
    const float length = aniGetLength();
    if (m_currentTime < length) return;
    if (m_pauseOnEnd) {
        // The clock may have overshot: 2.25 s in a 2 s scene was just posed as 250 ms. Setting it
        // to exactly 2 s poses the last frame instead.
        aniSetCurrentTime(length);
        pauseAnimation();
    } else {
        stopAnimation();
    }
    // Called last, with m_playing already false, so the callback can start a new play and each end
    // is reported once.
    if (m_playEndTarget) m_playEndTarget(this);
}

// With a play time of 2000, 2.5 s gives 500, 4 s gives 2000 and 0 s gives 0. A play time of 0
// leaves the time unwrapped.
unsigned CCZqAnimationUILayer::timelineMs(float seconds, unsigned playTime) {
    unsigned ms = seconds > 0 ? static_cast<unsigned>(seconds * 1000) : 0;
    if (playTime == 0) return ms;
    unsigned t = ms % playTime;
    return ms != 0 && t == 0 ? playTime : t;
}

void CCZqAnimationUILayer::_onAniTimeUpdate() {
    ZqXSprAni* ani = m_mainSprite ? m_mainSprite->getXSprAni() : nullptr;
    if (!ani) return;
    const int msceneNo = m_mainSprite->aniGetDrawingNo();
    XMSceneData* mscene = ani->GetMScenePt(msceneNo);
    if (!mscene) return;
    const unsigned t = timelineMs(m_currentTime, ani->GetMScenePlayTime(msceneNo));

    for (const auto& entry : m_nameToNode) {
        engine::Node* node = entry.second;
        if (!node) continue;
        const int trackNo = mscene->GetTrack(entry.first.c_str());
        const XTrackData* track = mscene->GetTrackPt(trackNo);
        if (!track || track->GetKind() != kTrackKindScene) continue;

        unsigned start = 0, end = 0;
        const bool known = ani->CalcTrackPlayTime(track, &start, &end);
        const bool visible = known && start <= t && t <= end;
        node->setVisible(visible);
        if (!visible) continue;
        if (auto* sprite = dynamic_cast<CCZqSprite*>(node)) sprite->aniSetCurrentTime((t - start) / 1000.0f);

        // Deeper controls get only visibility and sprite time here; their place within their own
        // parent is kept.
        if (node->getParent() != m_UINode) continue;
        const XTrackSceneData* scene = track->GetDataAsScene();
        XTrackKey key;
        if (!scene || !track->GetInterpol_Scene(t, &key)) continue;

        const float parentOpacity = getParent() ? getParent()->getOpacity() : 255.0f;
        const float opacityValue = parentOpacity * key.alpha;
        // Clamped before the cast, since converting a float outside the range of uint8_t is
        // undefined.
        const uint8_t opacity = opacityValue <= 0 ? 0 : opacityValue >= 255 ? 255 : static_cast<uint8_t>(opacityValue);

        engine::Rect rect;
        m_mainSprite->getBoundingRect(CCZqSprite::kDrawingTypeScene, scene->nScene, 0.0f, true, &rect);
        const engine::Vec2 a = node->getAnchorPoint();
        // Finds the node's anchor within the scene's drawing, so that the drawing stays on the key
        // whatever the anchor is. For a rect from (-50, -20) sized 100 by 40, anchor (0, 0), scale
        // 2 and no rotation, a key at (300, 200) puts the node at (200, 160).
        ZqVector2 v(rect.origin.x + rect.size.width * a.x, rect.origin.y + rect.size.height * a.y);
        ZqMatrix3 m = ZqMatrix3::MakeTransform(ZqVector2(0, 0), key.rotation * kCCZqDegToRad,
                                               ZqVector2(key.scaleX, key.scaleY));
        ZqVector2 tv = v.TransformCoord(m);
        engine::Vec2 p(key.x + tv.x, key.y + tv.y);

        if (m_enableMoveCtrl) {
            const engine::Vec2 present = node->getPosition();
            auto it = m_movedPositions.find(trackNo);
            // The first pose is recorded as placed, so that only a later move by the game
            // counts as a displacement.
            if (it == m_movedPositions.end()) {
                m_movedPositions[trackNo] = p;
            } else if (it->second == present) {
                it->second = p;
            } else {
                // The map holds the track's pose without the displacement. With (100, 50) recorded
                // and the node at (110, 50), d is (10, 0); a new pose of (120, 50) is recorded and
                // the node goes to (130, 50), so the next frame finds the same d.
                engine::Vec2 d = present - it->second;
                it->second = p;
                p = p + d;
            }
        }

        node->setPosition(p);
        // Relative to the scene's own scale, so a key equal to that scale gives the node a scale
        // of 1.
        node->setScale(scene->scaleX != 0 ? key.scaleX / scene->scaleX : key.scaleX,
                       scene->scaleY != 0 ? key.scaleY / scene->scaleY : key.scaleY);
        cczqRecursiveSetOpacity(node, opacity, false, true);
        node->setRotation(-key.rotation);
    }
}
