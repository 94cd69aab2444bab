// Track actions and skeletal links of CCZqSprite: a scene track's keys as an engine action
// sequence, and skeletal nodes moved each frame by the scene tracks they are linked to.
#include <algorithm>
#include <utility>
#include <vector>

#include "CCZqNodeUtil.h"
#include "CCZqSpine.h"
#include "CCZqSprite.h"
#include "CCZqSpriteAction.h"
#include "CCZqUIControl.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "zqrender/ZqSprAniMath.h"
#include "zqrender/ZqXSprAni.h"

namespace {
// One key of a track in the library's terms. The defaults leave a drawing unchanged: no turn, full
// size, opaque.
struct TrackPose {
    engine::Vec2 position;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
    float alpha = 1;
};

// Where an engine node turning and scaling about the centre of the bounds must stand so that it
// shows what the library draws turned and scaled about the scene's origin.
engine::Vec2 compensate(const TrackPose& pose, const engine::Rect& bounds) {
    // The matrix has no translation, so the sum comes down to the moved centre minus the centre.
    // Bounds at (0, 0) sized 100 by 50 with scale 2: the centre (50, 25) goes to (100, 50), and
    // the node must stand (50, 25) further on.
    ZqMatrix3 m = zqMakeTransform(ZqVector2(0, 0), pose.rotation * kZqDegToRad, ZqVector2(pose.scaleX, pose.scaleY),
                                  ZqVector2(0, 0));
    ZqVector2 o(bounds.origin.x, bounds.origin.y);
    ZqVector2 h(bounds.size.width * 0.5f, bounds.size.height * 0.5f);
    ZqVector2 mo = m.TransformPoint(o);
    ZqVector2 mh = m.TransformPoint(ZqVector2(-h.x, -h.y));
    ZqVector2 shift = mo - (mh + o + h);
    return pose.position + engine::Vec2(shift.x, shift.y);
}

// Expects 0 to 1 and cuts the fraction: 0.5 gives 127.
uint8_t alphaByte(float alpha) { return static_cast<uint8_t>(alpha * 255); }

// Runs all parts of a pose side by side over one duration; a duration of 0 sets the pose at once.
// The engine turns clockwise for positive angles, hence the minus sign.
engine::FiniteTimeAction* poseStep(float duration, const engine::Vec2& position, float sx, float sy, float alpha,
                                   float rotation) {
    return engine::Spawn::create(engine::MoveTo::create(duration, position), engine::ScaleTo::create(duration, sx, sy),
                                 CCZqRecurseFadeTo::actionWithDuration(duration, alphaByte(alpha), false, false),
                                 engine::RotateTo::create(duration, -rotation), nullptr);
}

// 60 and above slows towards the end, -60 and below starts slowly, and values between stay linear.
engine::ActionInterval* eased(engine::ActionInterval* step, int ease) {
    if (ease > 59) return engine::EaseSineOut::create(step);
    if (ease <= -60) return engine::EaseSineIn::create(step);
    return step;
}
}  // namespace

engine::FiniteTimeAction* CCZqSprite::getTrackAction(const XTrackData* track, bool relative) {
    if (!track) return nullptr;
    const XTrackSceneData* scene = track->GetDataAsScene();
    ZqXSprAni* ani = getXSprAni();
    if (!scene || !ani) return nullptr;

    float play = ani->GetScenePlayTime(scene->nScene) / 1000.0f;
    // A track without a length of its own lasts for one play of its scene.
    float length = scene->dwLength ? scene->dwLength / 1000.0f : play;
    engine::Rect bounds;
    // Measured on the scene's first frame and used for all keys. If that fails the bounds are zero
    // and compensate adds no shift.
    getBoundingRect(kDrawingTypeScene, scene->nScene, 0, true, &bounds);

    std::vector<engine::FiniteTimeAction*> steps;
    // A track that starts late stays hidden until then, since the sequence itself begins at time
    // zero.
    float start = track->GetStartTime() / 1000.0f;
    if (start > 0) {
        steps.push_back(engine::Hide::create());
        steps.push_back(engine::DelayTime::create(start));
        steps.push_back(engine::Show::create());
    }
    // The scene is repeated to fill the track: 0.5 seconds of play in a track of 2 seconds gives
    // 4, or 3 if nMaxRepeat is 3. The test for play above 0 also guards the division.
    if (play != length && play > 0)
        steps.push_back(CCZqInstSetRepeatCount::actionWithRepeat(std::min(length / play, float(scene->nMaxRepeat))));
    steps.push_back(CCZqInstPlay::create());

    TrackPose base;
    base.position = engine::Vec2(scene->x, scene->y);
    base.rotation = scene->rotation;
    base.scaleX = scene->scaleX;
    base.scaleY = scene->scaleY;
    base.alpha = scene->alpha;
    engine::Vec2 previousPosition = compensate(base, bounds);
    // In relative mode no position is set, so the node moves on from where it stands, and its
    // scale starts at 1 in place of the track's base scale.
    if (relative) {
        steps.push_back(engine::Spawn::create(
            engine::ScaleTo::create(0, 1, 1), CCZqRecurseFadeTo::actionWithDuration(0, alphaByte(base.alpha), false, false),
            engine::RotateTo::create(0, -base.rotation), nullptr));
    } else {
        steps.push_back(poseStep(0, previousPosition, base.scaleX, base.scaleY, base.alpha, base.rotation));
    }

    int previousTime = 0;
    for (int i = 0; i < track->GetKeyCount(); ++i) {
        const XTrackKey* key = track->GetKey(i);
        TrackPose pose;
        pose.position = engine::Vec2(key->x, key->y);
        pose.rotation = key->rotation;
        pose.scaleX = key->scaleX;
        pose.scaleY = key->scaleY;
        pose.alpha = key->alpha;
        engine::Vec2 position = compensate(pose, bounds);
        // A step lasts from the key before to this one: 1000 to 1500 is 0.5 seconds. A key that is
        // not later adds no step, but its time and position still become the start for the next.
        if (key->nTime > previousTime) {
            float d = (key->nTime - previousTime) / 1000.0f;
            engine::FiniteTimeAction* step;
            if (relative) {
                // Dividing by the base keeps scales relative to the starting 1: base 2 and key 3
                // give 1.5. A zero base can't be divided by, so the key's scale is used as it is.
                float sx = base.scaleX != 0 ? pose.scaleX / base.scaleX : pose.scaleX;
                float sy = base.scaleY != 0 ? pose.scaleY / base.scaleY : pose.scaleY;
                step = engine::Spawn::create(
                    engine::MoveBy::create(d, position - previousPosition), engine::ScaleTo::create(d, sx, sy),
                    CCZqRecurseFadeTo::actionWithDuration(d, alphaByte(pose.alpha), false, false),
                    engine::RotateTo::create(d, -pose.rotation), nullptr);
            } else {
                step = poseStep(d, position, pose.scaleX, pose.scaleY, pose.alpha, pose.rotation);
            }
            // Repeating once changes nothing in the motion; it wraps the step as the interval
            // action that eased takes.
            steps.push_back(eased(engine::Repeat::create(step, 1), key->ease));
        }
        previousTime = key->nTime;
        previousPosition = position;
    }
    return engine::Sequence::create(steps);
}

// ---- skeletal links ----

// Links hold a reference, so a linked node removed from the sprite never dangles here.
void CCZqSprite::AddSpineLink(int track, engine::Node* node) {
    // Each entry owns one reference, so a node linked twice is retained twice and later released
    // twice.
    if (!node) return;
    node->retain();
    m_spineLinks[track].push_back(node);
    m_drawMovesLinks = true;
}

// Gives back one reference per entry; null entries left by ReplaceSpineLink are passed over.
void CCZqSprite::ClearSpineLink() {
    for (auto& entry : m_spineLinks)
        for (engine::Node* node : entry.second)
            if (node) node->release();
    m_spineLinks.clear();
    m_drawMovesLinks = false;
}

// The pointer leads into the sprite's own map and is no longer valid after ClearSpineLink.
std::vector<engine::Node*>* CCZqSprite::FindSpineLinks(int track) {
    auto it = m_spineLinks.find(track);
    return it == m_spineLinks.end() ? nullptr : &it->second;
}

// Swaps the first match in each track's list. The new node is retained before the old is released,
// so replacing a node with itself can't destroy it. A null new node leaves a null entry, which the
// other methods tolerate.
void CCZqSprite::ReplaceSpineLink(engine::Node* newNode, engine::Node* oldNode) {
    for (auto& entry : m_spineLinks) {
        auto it = std::find(entry.second.begin(), entry.second.end(), oldNode);
        if (it == entry.second.end()) continue;
        if (newNode) newNode->retain();
        if (*it) (*it)->release();
        *it = newNode;
    }
}

// Builds a skeletal node for each script track whose name marks it as one, and adds it as a child.
// A nested one is also linked to a track, so that it follows that track's motion.
void CCZqSprite::attachSpineLink(const char* multiSceneName) {
    int mscene = getMultiSceneNo(multiSceneName);
    XMSceneData* data = getMultiScene(mscene);
    if (!data) return;
    std::vector<std::pair<bool, int>> recorded;  // (nested, track number)
    for (int t = 0; t < data->GetTrackCount(); ++t) {
        XTrackData* track = data->GetTrackPt(t);
        int type = 0;
        bool nested = false;
        CCZqUIControl::getControlType(track->GetName(), &type, &nested);
        // Recorded before any track is skipped, so a track of any type can be the one followed.
        // The search below starts at size minus 2 to leave out the track itself.
        recorded.emplace_back(nested, t);
        const XTrackScriptData* script = track->GetDataAsScript();
        if (type != CCZqUIControl::kTypeSpine || !script) continue;
        engine::Rect area = cczqConvertRECTtoCCRect(script->rect);
        CCZqSpine* spine = CCZqSpine::spineWithPackFileFromJson(track->GetText(), area.origin, data);
        if (!spine) continue;
        if (nested) {
            // The nearest earlier track that is not nested; a nested track before any stays unlinked.
            for (int r = int(recorded.size()) - 2; r >= 0; --r) {
                if (!recorded[r].first) {
                    AddSpineLink(recorded[r].second, spine);
                    break;
                }
            }
        }
        // Only the first clip box after the track counts; the loop ends there even if that box has
        // no data.
        for (int c = t + 1; c < data->GetTrackCount(); ++c) {
            XTrackData* after = data->GetTrackPt(c);
            if (after->GetKind() != kTrackKindClipBox) continue;
            if (const XTrackClipBoxData* clip = after->GetDataAsClipBox())
                spine->setClippingRect(cczqConvertRECTtoCCRect(clip->rect));
            break;
        }
        addChild(spine, 0, std::string(track->GetName()));
    }
    // Poses the links now, without waiting for the next draw. This uses the selected multi-scene,
    // not the one named in the call.
    if (!m_spineLinks.empty()) UpdateSpineTransform();
}

// Works out for each linked track the matrix and colour for the current time and passes them to
// its skeletal nodes. A track that is skipped leaves its nodes with their last pose.
void CCZqSprite::UpdateSpineTransform() {
    ZqXSprAni* ani = getXSprAni();
    XMSceneData* data = m_drawingType == kDrawingTypeMultiScene ? getMultiScene(m_drawingNo) : nullptr;
    if (!ani || !data) return;
    // Before zero the linked nodes hold the first frame; a negative value must not wrap around.
    unsigned ms = static_cast<unsigned>(std::max(m_currentTime, 0.0f) * 1000);
    if (libraryLoop()) {
        // Wraps on the longer of the two lengths. With 2000 as period, 4500 becomes 500 and 4000
        // becomes 2000, while 0 stays 0.
        unsigned period = std::max(ani->GetMScenePlayTime(m_drawingNo), getSpineListLength());
        if (period != 0 && ms != 0) {
            ms %= period;
            if (ms == 0) ms = period;  // a whole period shows the last frame, not the first
        }
    }
    ZqMatrix3 base = nativeMatrix();
    int16_t first = m_trackScopeFirst, last = m_trackScopeLast, libFirst = -1, libLast = -1;
    ZqXSprAni::GetDrawingTrackScope(&libFirst, &libLast);
    // Each bound is settled alone: the sprite's value wins, and -1 falls back to the library's.
    // Both ends are inclusive below.
    if (first == -1) first = libFirst;
    if (last == -1) last = libLast;

    for (int t = 0; t < data->GetTrackCount(); ++t) {
        if ((first >= 0 && t < first) || (last >= 0 && t > last)) continue;
        auto links = m_spineLinks.find(t);
        if (links == m_spineLinks.end()) continue;
        int source = t;
        XOVERRIDETRACKINFO* override = m_overrideTracks ? m_overrideTracks->Get(m_drawingNo, t) : nullptr;
        if (override && (override->byFlags & kOverrideVisible) && override->bHidden) continue;
        // Links and overrides are found by the original number, while time range, pose and pivot
        // come from the replacing track.
        if (override && (override->byFlags & kOverrideReplace)) source = override->nReplaceTrack;
        const XTrackData* track = data->GetTrackPt(source);
        if (!track || track->GetKind() != kTrackKindScene || track->GetLink() != 0) continue;
        unsigned start = 0, end = 0;
        // The end itself still counts, so a looped time equal to the whole period can reach the
        // last frame.
        if (!ani->CalcTrackPlayTime(track, &start, &end) || ms < start || ms > end) continue;
        XTrackKey pose;
        if (!track->GetInterpol_Scene(ms, &pose)) continue;
        ZqColorB color = m_color;
        if (override && (override->byFlags & kOverrideColor)) {
            // Multiplies two channels as fractions of 255 and cuts the rest: 128 by 128 gives 64,
            // and 255 leaves the other unchanged.
            auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(static_cast<unsigned>(a * b / 255.0)); };
            color = ZqColorB(mul(color.r, override->color.r), mul(color.g, override->color.g),
                             mul(color.b, override->color.b), mul(color.a, override->color.a));
        }
        // The track's pose acts first and the sprite's native scale and offset after it, so links
        // stay in place when the sprite is scaled or recentred.
        ZqMatrix3 matrix = zqMakeTransform(ZqVector2(pose.x, pose.y), pose.rotation * kZqDegToRad,
                                           ZqVector2(pose.scaleX, pose.scaleY), track->GetPivot()) *
                           base;
        // The track's alpha comes on top of the sprite's and the override's: 200 at 0.5 gives 100.
        color.a = static_cast<uint8_t>(static_cast<unsigned>(color.a * pose.alpha));
        // The cast passes over null entries and nodes of other types, which may be linked but are
        // not moved here.
        for (engine::Node* node : links->second)
            if (CCZqSpine* spine = dynamic_cast<CCZqSpine*>(node)) spine->updateSpineLink(matrix, color);
    }
}
