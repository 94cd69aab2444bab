#pragma once
// The animation layer of the carrying vehicles (bobsleigh, taxi). Only the controls put in use
// are shown; each of them that is also a scene track of the current multi-scene follows that
// track: shown inside its play window, its own animation at the matching moment and, for a
// control straight under the layer's main node, the track's pose with the key's opacity.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/CCZqAnimationUILayerEx.h"

class VehicleAnimationLayer : public CCZqAnimationUILayerEx {
public:
    // A sprite carrying this user data is drawn fully transparent by the layer.
    static constexpr intptr_t kTransparentUserData = 850207;

    // Built playing from the multi-scene, the file resolved through the preload manager; null
    // when the scene cannot be built.
    static VehicleAnimationLayer* createGameUI(const char* file, const char* scene);

    // Shows the layout's control of that name and puts it in use.
    void useControl(const char* name);
    // Hides a control in use and takes it out of use; a control not in use is left alone.
    void unuseControl(const char* name);

    // Moves the controls in use to the layer's present time.
    void animationUpdate();
    void update(float dt) override;

protected:
    VehicleAnimationLayer() = default;

private:
    // The controls in use in the in-use map's order, each with its track in the multi-scene,
    // kept for the file and multi-scene they were found in.
    struct Follower {
        const std::string* name = nullptr;  // the in-use map's key
        engine::Node* node = nullptr;
        CCZqSprite* sprite = nullptr;  // the control as a sprite, or null
        // The track when it is a scene track, with its play window and keys: a loaded file's
        // tracks do not change, so they are looked up once per slot.
        const XTrackData* sceneTrack = nullptr;
        unsigned start = 0, end = 0;
        const XTrackKey* keys = nullptr;
        int keyCount = 0;
        XTrackKey base;            // the track's start pose, the pose before its first key
        bool keysInOrder = false;  // key times never fall: the key search may start at keyAt
        int keyAt = 0;             // the key the last pose was taken towards
        // The main sprite's bounding rect of the track's scene at its start, as
        // getBoundingRect gives it, for scene boundScene (-1: none yet).
        int boundScene = -1;
        engine::Rect bound;
        // The turn of the last pose, kept while the key's rotation stays the same.
        float turnedFor = 0, cosR = 1, sinR = 0;
    };
    void refreshFollowers(const ZqXSprAni* ani, const XMSceneData* mscene);
    // The slot's track and play window, looked up once the slot holds a new control.
    static void findTrack(Follower& f, const ZqXSprAni* ani, const XMSceneData* mscene, const char* name);
    // The track's pose at c (ms of the multi-scene, inside the play window), the same as
    // XTrackData::GetInterpol_Scene gives, its key search starting at the last frame's key.
    static void trackPose(Follower& f, unsigned c, XTrackKey* out);
    // Drops the followers' bounds once the main sprite's file, loop flag or native offset or
    // scale changed; then the follower's bound of that scene.
    void checkBoundKey();
    const engine::Rect& sceneStartBound(Follower& f, int scene);

    const ZqXSprAni* m_followAni = nullptr;
    const XMSceneData* m_followScene = nullptr;
    std::vector<Follower> m_followers;
    // The followers hold the in-use map as it was at this count of its changes.
    bool m_followersFresh = false;
    unsigned m_followedChanges = 0;
    struct BoundKey {
        const ZqXSprAni* ani = nullptr;
        bool loop = false;
        engine::Vec2 offset, scale;
        bool operator==(const BoundKey& o) const {
            return ani == o.ani && loop == o.loop && offset == o.offset && scale == o.scale;
        }
    };
    BoundKey m_boundKey;
};
