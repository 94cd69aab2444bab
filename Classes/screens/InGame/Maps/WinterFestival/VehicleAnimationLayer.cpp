/*
 * Drives named controls of a layer along the scene tracks of the multi-scene being played.
 * useControl and unuseControl change the in-use map and raise a change count; update advances the
 * time and calls animationUpdate, which first brings the follower list in line with that count and
 * then sets visibility, animation time, pose and opacity. The followers cache tracks, key
 * positions, bounds and turns between frames, so a change of the in-use map must raise the count
 * or the frame works on old entries.
 */
#include "VehicleAnimationLayer.h"

#include <cmath>
#include <new>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "zqrender/ZqMath.h"
#include "zqrender/ZqSprAniMath.h"
#include "zqrender/ZqXSprAni.h"

namespace {

// The user data is compared as a number and never followed as a pointer, so controls that keep a
// real pointer there can be tested too.
bool transparent(engine::Node* node) {
    return reinterpret_cast<intptr_t>(node->getUserData()) == VehicleAnimationLayer::kTransparentUserData &&
           dynamic_cast<CCZqSprite*>(node);
}

// The key's opacity on the control and everything under it; marked sprites get none.
void applyOpacity(engine::Node* node, uint8_t opacity) {
    if (!node) return;
    // The key's value replaces the opacity a child had, it is not multiplied in. Children of a
    // marked sprite still receive the key's opacity.
    node->setOpacity(transparent(node) ? 0 : opacity);
    for (engine::Node* child : node->getChildren()) applyOpacity(child, opacity);
}

}  // namespace

VehicleAnimationLayer* VehicleAnimationLayer::createGameUI(const char* file, const char* scene) {
    if (!file || !scene) return nullptr;
    const std::string path = CCZqSpriteACT::GetFileNameByPreLoad(file);
    auto* layer = new (std::nothrow) VehicleAnimationLayer();
    if (!layer) return nullptr;
    // Until autorelease the layer belongs to this function, which is why a failed init deletes it
    // directly.
    if (!layer->initWithMultiSceneOfFile(path.c_str(), scene, true)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void VehicleAnimationLayer::useControl(const char* name) {
    if (!name) return;
    // The layout map is keyed by node, so the name is found by a walk through it and the first
    // match wins.
    for (const auto& entry : m_nodeToName) {
        if (!entry.first || entry.second != name) continue;
        entry.first->setVisible(true);
        m_nameToNode[entry.second] = entry.first;
        ++m_nameToNodeChanges;
        return;
    }
}

void VehicleAnimationLayer::unuseControl(const char* name) {
    if (!name) return;
    auto found = m_nameToNode.find(name);
    if (found == m_nameToNode.end()) return;
    if (found->second) found->second->setVisible(false);
    m_nameToNode.erase(found);
    ++m_nameToNodeChanges;
}

void VehicleAnimationLayer::refreshFollowers(const ZqXSprAni* ani, const XMSceneData* mscene) {
    // Another file or multi-scene makes the cached track pointers useless, so the slots are
    // dropped rather than compared.
    if (ani != m_followAni || mscene != m_followScene) {
        m_followers.clear();
        m_followAni = ani;
        m_followScene = mscene;
        m_followersFresh = false;
    }
    if (m_followersFresh && m_followedChanges == m_nameToNodeChanges) return;
    // A slot stays while it holds the same entry of the in-use map and the same control; only a
    // changed entry looks its track up again.
    std::size_t i = 0;
    for (const auto& entry : m_nameToNode) {
        if (i == m_followers.size()) m_followers.emplace_back();
        Follower& f = m_followers[i++];
        // Slots are matched by position. With two controls in use, a third that falls between them
        // in the map's order leaves slot 0 alone, while slots 1 and 2 look up their tracks again.
        if (f.name == &entry.first && f.node == entry.second) continue;
        f.name = &entry.first;
        f.node = entry.second;
        f.sprite = dynamic_cast<CCZqSprite*>(entry.second);
        findTrack(f, ani, mscene, entry.first.c_str());
    }
    m_followers.resize(i);
    m_followersFresh = true;
    m_followedChanges = m_nameToNodeChanges;
}

void VehicleAnimationLayer::findTrack(Follower& f, const ZqXSprAni* ani, const XMSceneData* mscene,
                                      const char* name) {
    // Slots are reused, so whatever was cached for the previous control is reset here. The turn
    // starts as rotation 0 with cosine 1 and sine 0, which lets an unrotated key skip the
    // trigonometry.
    f.boundScene = -1;
    f.keyAt = 0;
    f.turnedFor = 0, f.cosR = 1, f.sinR = 0;
    f.sceneTrack = mscene->GetTrackPt(mscene->GetTrack(name));
    if (f.sceneTrack && (f.sceneTrack->GetKind() != kTrackKindScene ||
                         !ani->CalcTrackPlayTime(f.sceneTrack, &f.start, &f.end)))
        f.sceneTrack = nullptr;
    f.keysInOrder = true;
    f.keys = nullptr, f.keyCount = 0;
    f.base = XTrackKey();
    if (!f.sceneTrack) return;
    f.keys = f.sceneTrack->GetKeys();
    f.keyCount = f.sceneTrack->GetKeyCount();
    for (int k = 1; k < f.keyCount; ++k)
        if (f.keys[k].nTime < f.keys[k - 1].nTime) f.keysInOrder = false;
    if (const XTrackSceneData* scene = f.sceneTrack->GetDataAsScene()) {
        f.base.x = scene->x, f.base.y = scene->y, f.base.alpha = scene->alpha, f.base.rotation = scene->rotation;
        f.base.scaleX = scene->scaleX, f.base.scaleY = scene->scaleY;
    }
}

// Defined inline: animationUpdate alone calls it, once per follower and frame.
inline void VehicleAnimationLayer::trackPose(Follower& f, unsigned c, XTrackKey* out) {
    // The caller has checked that c is not before f.start, so the unsigned difference cannot wrap.
    const int32_t local = int32_t(c - f.start);
    const XTrackKey* keys = f.keys;
    const int count = f.keyCount;
    // The first key after local: with the keys in order it lies at or near the last frame's.
    int k = f.keysInOrder && f.keyAt <= count ? f.keyAt : 0;
    // The search can step back as well as forward, since a looping play returns to earlier times.
    // With keys at 100 and 300 and local 150, k ends at 1 and the pose lies a quarter of the way,
    // before easing, from the first key to the second. From 300 on k equals count and the last
    // key's pose is held.
    if (f.keysInOrder) {
        while (k > 0 && local < keys[k - 1].nTime) --k;
        while (k < count && local >= keys[k].nTime) ++k;
    } else {
        while (k < count && local >= keys[k].nTime) ++k;
    }
    f.keyAt = k;
    const XTrackKey* previous = k > 0 ? &keys[k - 1] : &f.base;
    if (k == count) {
        *out = *previous;
    } else {
        const XTrackKey& key = keys[k];
        const int32_t span = key.nTime - previous->nTime;
        const float fraction = span > 0 ? float(local - previous->nTime) / float(span) : 1.0f;
        zqLerpPose(*previous, key, zqEase(fraction, key.ease), out);
    }
    out->nTime = local;
}

void VehicleAnimationLayer::checkBoundKey() {
    const BoundKey key{m_mainSprite->getXSprAni(), m_mainSprite->aniGetPlayLoop(), m_mainSprite->getNativeOffset(),
                       m_mainSprite->getNativeScale()};
    if (key == m_boundKey) return;
    m_boundKey = key;
    // The rects are only marked as unknown; sceneStartBound asks for them again when a pose needs
    // them.
    for (Follower& f : m_followers) f.boundScene = -1;
}

const engine::Rect& VehicleAnimationLayer::sceneStartBound(Follower& f, int scene) {
    if (f.boundScene != scene) {
        // A scene without a bound gets the empty rect getBoundingRect leaves.
        f.bound = engine::Rect();
        m_mainSprite->getBoundingRect(CCZqSprite::kDrawingTypeScene, scene, 0.0f, true, &f.bound);
        f.boundScene = scene;
    }
    return f.bound;
}

void VehicleAnimationLayer::animationUpdate() {
    ZqXSprAni* ani = m_mainSprite ? m_mainSprite->getXSprAni() : nullptr;
    if (!ani) return;
    const int msceneNo = m_mainSprite->aniGetDrawingNo();
    XMSceneData* mscene = ani->GetMScenePt(msceneNo);
    if (!mscene) return;
    const unsigned c = timelineMs(m_currentTime, ani->GetMScenePlayTime(msceneNo));

    refreshFollowers(ani, mscene);
    checkBoundKey();
    for (Follower& f : m_followers) {
        engine::Node* node = f.node;
        if (!node || !f.sceneTrack) continue;

        // Both ends belong to the window: with start 200 and end 500 the control shows at 500 and
        // is hidden at 501. At 450 its own animation stands at 0.25 seconds.
        const bool visible = f.start <= c && c <= f.end;
        node->setVisible(visible);
        if (!visible) continue;
        if (f.sprite) f.sprite->aniSetCurrentTime((c - f.start) / 1000.0f);

        // Deeper controls get only visibility and animation time, because the track's pose is in
        // the main node's coordinates.
        if (node->getParent() != m_UINode || !f.sceneTrack->GetDataAsScene()) continue;
        XTrackKey key;
        trackPose(f, c, &key);

        const engine::Rect& rect = sceneStartBound(f, f.sceneTrack->GetDataAsScene()->nScene);
        const engine::Vec2 anchor = node->getAnchorPoint();
        // The point of the scene's rect that the anchor names. A rect from (-50, -20) of size 100
        // by 40 with anchor (0.5, 0) gives (0, -20); at scale 2 without rotation the node then
        // sits 40 below the key's position.
        ZqVector2 offset(rect.origin.x + rect.size.width * anchor.x, rect.origin.y + rect.size.height * anchor.y);
        // The offset under ZqMatrix3::MakeTransform without a move or pivot (scale, then the
        // turn), its zero terms left out: the products are those of the matrices.
        if (key.rotation != f.turnedFor) {
            const float radians = key.rotation * kCCZqDegToRad;
            f.cosR = radians != 0 ? std::cos(radians) : 1.0f;
            f.sinR = radians != 0 ? std::sin(radians) : 0.0f;
            f.turnedFor = key.rotation;
        }
        const float m0 = key.scaleX * f.cosR, m1 = key.scaleX * f.sinR;
        const float m3 = key.scaleY * -f.sinR, m4 = key.scaleY * f.cosR;
        const ZqVector2 turned(offset.x * m0 + offset.y * m3, offset.x * m1 + offset.y * m4);
        node->setPosition(engine::Vec2(key.x + turned.x, key.y + turned.y));
        node->setScale(key.scaleX, key.scaleY);
        node->setRotation(-key.rotation);
        const float alpha = key.alpha * 255.0f;
        // The value is clamped before the cast, as converting a float outside the byte's range is
        // undefined. An alpha of 0.5 gives 127.
        applyOpacity(node, alpha <= 0 ? 0 : alpha >= 255 ? 255 : static_cast<uint8_t>(alpha));
    }
}

void VehicleAnimationLayer::update(float dt) {
    const float step = dt * m_speed;
    // Once only: a play held on its end keeps meeting the test on every later frame.
    if (!m_leaving && !m_playLoop && m_volatilize && aniGetLength() <= m_currentTime + step) {
        m_leaving = true;
        runAction(engine::Sequence::create(engine::DelayTime::create(0.001f),
                                           engine::CallFunc::create(this, &CCZqUILayer::destroyUI), nullptr));
    }
    if (!m_playing) return;
    m_currentTime += step;
    // Controls move only when time has gone forward. A time set back without m_lastUpdateTime
    // would leave them still until it is passed again.
    if (m_currentTime - m_lastUpdateTime > 0) {
        m_lastUpdateTime = m_currentTime;
        animationUpdate();
    }
    if (m_playLoop) return;
    const float length = aniGetLength();
    if (m_currentTime < length) return;
    if (m_pauseOnEnd) {
        // The step usually overshoots the end, so the time is set to the exact length and the
        // controls are posed once more for the frame that stays on screen.
        aniSetCurrentTime(length);
        pauseAnimation();
        animationUpdate();
    } else {
        stopAnimation();
    }
    // Comes last so that the callback meets a layer already paused or stopped.
    if (m_playEndTarget) m_playEndTarget(this);
}
