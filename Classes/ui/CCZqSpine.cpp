// Creation, animations, clock and bounds of CCZqSpine.
#include "CCZqSpine.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

#include "CCZqNodeUtil.h"
#include "ZqSpineData.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"

namespace {
// Descriptors are short; anything longer is not one.
constexpr size_t kMaxDescriptorBytes = 64 * 1024;

// The value passed in must be a JSON object, because FindMember asserts on other types. A missing
// member and one that is not a string both give an empty string.
std::string stringMember(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsString()) return std::string();
    // The explicit length keeps what follows an embedded NUL, which a plain C string copy would
    // cut off.
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

std::vector<spMixAni> readMixes(const rapidjson::Value& doc) {
    std::vector<spMixAni> mixes;
    auto it = doc.FindMember("mix_ani");
    if (it == doc.MemberEnd() || !it->value.IsArray()) return mixes;
    for (const rapidjson::Value& entry : it->value.GetArray()) {
        // An entry that is not an object is dropped, while an object without a usable time is
        // still kept, with time 0.
        if (!entry.IsObject()) continue;
        spMixAni mix;
        mix.from = stringMember(entry, "from");
        mix.to = stringMember(entry, "to");
        auto time = entry.FindMember("time");
        // A double past the float range would be undefined to narrow; such a time is ignored.
        if (time != entry.MemberEnd() && time->value.IsNumber() && std::fabs(time->value.GetDouble()) <= 1e9)
            mix.time = static_cast<float>(time->value.GetDouble());
        mixes.push_back(mix);
    }
    return mixes;
}

// The zero rect stands for "no clipping": initWithPackFile takes a rect over only when its width
// and height are both positive. A missing scene, an unknown track or one without a clip box
// therefore gives an unclipped node.
engine::Rect clippingFromTrack(XMSceneData* multiScene, const std::string& name) {
    if (!multiScene || name.empty()) return engine::Rect::ZERO;
    XTrackData* track = multiScene->GetTrackPt(name.c_str());
    const XTrackClipBoxData* clip = track ? track->GetDataAsClipBox() : nullptr;
    return clip ? cczqConvertRECTtoCCRect(clip->rect) : engine::Rect::ZERO;
}
}  // namespace

// ---- creation ----

CCZqSpine* CCZqSpine::spineWithPackFileFromJson(const char* json, const engine::Vec2& position,
                                                XMSceneData* multiScene) {
    if (!json) return nullptr;
    // The count stops one past the limit, so an unterminated or huge text is not read to its end.
    // A text of exactly 65536 bytes still passes; with one byte more, length reaches 65537 and the
    // text is refused.
    size_t length = 0;
    while (length <= kMaxDescriptorBytes && json[length]) ++length;
    if (length > kMaxDescriptorBytes) {
        engine::logError("CCZqSpine: descriptor longer than %zu bytes", kMaxDescriptorBytes);
        return nullptr;
    }
    rapidjson::Document doc;
    engine::JsonLimits limits;
    limits.maxDepth = 8;  // a flat object with a list of mixes
    if (!engine::parseJson(doc, json, length, limits) || !doc.IsObject()) {
        engine::logError("CCZqSpine: the descriptor is not a JSON object");
        return nullptr;
    }
    std::string pack = stringMember(doc, "spine_pack");
    // The pack is the one required member; the others have defaults.
    if (pack.empty()) return nullptr;
    int start = 0;
    auto index = doc.FindMember("start_index");
    // A number such as 1.5 or a string is not an int and leaves the start at animation 0.
    if (index != doc.MemberEnd() && index->value.IsInt()) start = index->value.GetInt();
    bool loop = true;  // a value that is not a bool keeps the default
    auto startLoop = doc.FindMember("start_loop");
    if (startLoop != doc.MemberEnd() && startLoop->value.IsBool()) loop = startLoop->value.GetBool();
    engine::Rect clip = clippingFromTrack(multiScene, stringMember(doc, "clipping"));
    // A descriptor has no play setting, so the node starts playing at once.
    CCZqSpine* spine = spineWithPackFile(pack.c_str(), clip, start, true, loop, readMixes(doc));
    if (spine) spine->setPosition(position);
    return spine;
}

CCZqSpine* CCZqSpine::spineWithPackFile(const char* pack, const engine::Rect& clip, int animation, bool play,
                                        bool loop, const std::vector<spMixAni>& mixes) {
    // The new node carries one reference. Failure drops it, which also runs the destructor over
    // whatever init had acquired; success hands it to the autorelease pool, so a caller that keeps
    // the node must retain it or add it to a parent.
    CCZqSpine* spine = new CCZqSpine();
    if (!spine->initWithPackFile(pack, clip, animation, play, loop, mixes)) {
        spine->release();
        return nullptr;
    }
    spine->autorelease();
    return spine;
}

// The factory is static, so it stays valid after the call, and the kind passed to the lookup is
// what makes the downcast to ZqSpineData valid. The caller takes over one share and has to release
// it, as the destructor does.
ZqSpineData* CCZqSpine::Spine(const char* pack) {
    static ZqSpineResObjFactory factory;
    return static_cast<ZqSpineData*>(ZqResManager::Singleton()->FindOrNew(pack, ZqSpineData::kResKind, &factory));
}

bool CCZqSpine::initWithPackFile(const char* pack, const engine::Rect& clip, int animation, bool play, bool loop,
                                 const std::vector<spMixAni>& mixes) {
    // A node that already has a skeleton refuses a second init, which would otherwise overwrite
    // the share of data it holds.
    if (m_skeleton || !CCZqNode::init()) return false;
    m_spineData = Spine(pack);
    // Nothing is undone on this path: the destructor releases m_spineData when the factory drops
    // the node.
    if (!m_spineData || !m_spineData->getSkeletonData()) return false;
    m_skeleton.reset(new skel::SkeletonAnimation(m_spineData->getSkeletonData()));
    // Connected before setAnimation, so that events of the very first animation reach the
    // listeners too.
    connectListener();
    if (clip.size.width > 0 && clip.size.height > 0) m_clippingRect = clip;
    // The defaults cover every pair, so they go first; in the other order they would overwrite the
    // mixes named by the caller.
    setDefaultMixAnimation();
    setMixAnimation(mixes);
    // The result is not checked: with an animation number the skeleton lacks, init still succeeds,
    // but the node has no current animation, m_animationNo stays -1 and nothing plays.
    setAnimation(animation, play, loop);
    // Advances the skeleton directly and not through update(), so the node's clock stays at 0 and
    // the pose is applied even when play is false.
    m_skeleton->update(kFirstAdvance);
    return true;
}

CCZqSpine::~CCZqSpine() {
    // The skeleton goes first: it reads the shared data until its last moment.
    m_skeleton.reset();
    ZqObject::Release(m_spineData);
}

void CCZqSpine::setSpineSkeleton(skel::SkeletonAnimation* skeleton) {
    // The track entry belongs to the old skeleton, so the pointer is dropped before reset destroys
    // that skeleton. The node takes ownership of the new one; null is allowed and leaves the node
    // without a skeleton.
    m_currentTrack = nullptr;
    m_skeleton.reset(skeleton);
    if (m_skeleton) connectListener();
}

// ---- listeners ----

void CCZqSpine::connectListener() {
    // Needs a skeleton. The lambda holds a plain this, which works because the node owns the
    // skeleton and destroys it first in its own destructor. The handlers are virtual, so a
    // subclass can step in before the stored functions.
    m_skeleton->setListener([this](skel::AnimationState&, skel::EventType type, skel::TrackEntry* entry,
                                   const skel::Event* event) {
        switch (type) {
        case skel::EventType::Start: OnStartListener(entry); break;
        case skel::EventType::Interrupt: OnInterruptListener(entry); break;
        case skel::EventType::End: OnEndListener(entry); break;
        case skel::EventType::Dispose: OnDisposeListener(entry); break;
        case skel::EventType::Complete: OnCompleteListener(entry); break;
        case skel::EventType::Event: OnEventListener(entry, event); break;
        }
    });
}

// This base version is what calls the stored function, so an override that does not call it
// silences setStartListener. The same holds for the handlers below.
void CCZqSpine::OnStartListener(skel::TrackEntry* entry) {
    if (m_startListener) m_startListener(this, entry);
}

void CCZqSpine::OnInterruptListener(skel::TrackEntry* entry) {
    if (m_interruptListener) m_interruptListener(this, entry);
}

void CCZqSpine::OnEndListener(skel::TrackEntry* entry) {
    if (m_endListener) m_endListener(this, entry);
}

void CCZqSpine::OnDisposeListener(skel::TrackEntry* entry) {
    // The entry is freed after this: never keep a pointer to it.
    if (entry == m_currentTrack) m_currentTrack = nullptr;
    // Runs after m_currentTrack is cleared, so a listener that asks for the current track does not
    // get the entry about to be freed.
    if (m_disposeListener) m_disposeListener(this, entry);
}

// Ends a play that does not loop. The event alone is not enough: the node's own clock must also
// have reached the raw length of the current animation. update moves that clock before the
// skeleton, so events raised there see the new time.
void CCZqSpine::OnCompleteListener(skel::TrackEntry* entry) {
    if (!m_playLoop) {
        float length = aniGetLength();
        if (m_currentTime >= length) {
            // Pausing leaves the update scheduled, so aniIsPaused is true afterwards; stopping
            // unschedules it. The clock is set back to the exact length: with a 2 s animation,
            // 2.01 becomes 2 and the progress ratio reads 1.
            if (m_pauseOnEnd) {
                m_playing = false;
                m_currentTime = m_previousTime = length;
            } else {
                stopAnimation();
            }
        }
    }
    // Called last, so the listener sees the ended state and can start another animation without
    // the code above stopping it again.
    if (m_completeListener) m_completeListener(this, entry);
}

void CCZqSpine::OnEventListener(skel::TrackEntry* entry, const skel::Event* event) {
    if (m_eventListener) m_eventListener(this, entry, event);
}

// ---- animations ----

skel::TrackEntry* CCZqSpine::setAnimation(int n, bool play, bool loop) {
    const skel::Animation* animation = m_skeleton ? m_skeleton->getAnimation(n) : nullptr;
    // An unknown number returns before any field changes, so the current animation goes on.
    if (!animation) return nullptr;
    m_animationNo = n;
    // Reset here as well as in playAnimation, which returns early when the node is already playing
    // and would leave the old time.
    m_currentTime = m_previousTime = 0;
    m_playLoop = loop;
    m_currentTrack = m_skeleton->setAnimation(0, animation->name(), loop);
    if (play) playAnimation();
    return m_currentTrack;
}

skel::TrackEntry* CCZqSpine::setAnimation(const char* name, bool play, bool loop) {
    if (!m_skeleton) return nullptr;
    // getAnimationNo gives -1 for an unknown name, and m_animationNo is -1 before the first
    // animation; both end as null below.
    int n = name && *name ? getAnimationNo(name) : m_animationNo;
    return n < 0 ? nullptr : setAnimation(n, play, loop);
}

// Goes to the skeleton alone: m_animationNo, m_currentTrack and the node's clock still describe
// the last setAnimation, and so does aniGetLength.
skel::TrackEntry* CCZqSpine::addAnimation(int track, const char* name, bool loop, float delay) {
    return m_skeleton && name ? m_skeleton->addAnimation(track, name, loop, delay) : nullptr;
}

skel::TrackEntry* CCZqSpine::setEmptyAnimation(int track, float mix) {
    return m_skeleton ? m_skeleton->setEmptyAnimation(track, mix) : nullptr;
}

void CCZqSpine::setEmptyAnimations(float mix) {
    if (m_skeleton) m_skeleton->setEmptyAnimations(mix < 0 ? m_mixDuration : mix);
}

skel::TrackEntry* CCZqSpine::addEmptyAnimation(int track, float mix, float delay) {
    return m_skeleton ? m_skeleton->addEmptyAnimation(track, mix, delay) : nullptr;
}

skel::TrackEntry* CCZqSpine::getCurrent(int track) { return m_skeleton ? m_skeleton->getCurrent(track) : nullptr; }

void CCZqSpine::clearTracks() {
    if (m_skeleton) m_skeleton->clearTracks();
}

void CCZqSpine::clearTrack(int track) {
    if (m_skeleton) m_skeleton->clearTrack(track);
}

bool CCZqSpine::setSkin(const char* name) { return m_skeleton && m_skeleton->setSkin(name ? name : ""); }

void CCZqSpine::setTimeScale(float scale) {
    if (m_skeleton) m_skeleton->setTimeScale(scale);
}

float CCZqSpine::getTimeScale() { return m_skeleton ? m_skeleton->getTimeScale() : 0; }

void CCZqSpine::setDebugSlotsEnabled(bool on) {
    if (m_skeleton) m_skeleton->setDebugSlotsEnabled(on);
}

bool CCZqSpine::getDebugSlotsEnabled() { return m_skeleton && m_skeleton->getDebugSlotsEnabled(); }

void CCZqSpine::setDebugBonesEnabled(bool on) {
    if (m_skeleton) m_skeleton->setDebugBonesEnabled(on);
}

bool CCZqSpine::getDebugBonesEnabled() { return m_skeleton && m_skeleton->getDebugBonesEnabled(); }

// Writes m_mixDuration for every ordered pair, each animation with itself included, so 4
// animations give 16 entries. setMixDuration only stores its value; calling this applies it, at
// the price of mixes set earlier for single pairs.
void CCZqSpine::setDefaultMixAnimation() {
    if (!m_skeleton) return;
    int count = m_skeleton->getAnimationCount();
    for (int a = 0; a < count; ++a)
        for (int b = 0; b < count; ++b)
            m_skeleton->stateData().setMix(m_skeleton->getAnimation(a), m_skeleton->getAnimation(b), m_mixDuration);
}

bool CCZqSpine::setMixAnimation(const std::vector<spMixAni>& mixes) {
    if (!m_skeleton) return false;
    for (const spMixAni& mix : mixes) m_skeleton->setMix(mix.from, mix.to, mix.time);
    // False also for an empty list, where there was nothing to set.
    return !mixes.empty();
}

const skel::Animation* CCZqSpine::getAnimation(int n) {
    if (!m_skeleton) return nullptr;
    return m_skeleton->getAnimation(n < 0 ? m_animationNo : n);
}

const skel::Animation* CCZqSpine::getAnimation(const char* name) {
    return m_skeleton && name ? m_skeleton->findAnimation(name) : nullptr;
}

int CCZqSpine::getAnimationNo(const char* name) {
    if (!m_skeleton || !name) return -1;
    return m_skeleton->data()->findAnimationIndex(name);
}

const char* CCZqSpine::getAnimationName(int n) {
    const skel::Animation* animation = getAnimation(n);
    return animation ? animation->name().c_str() : nullptr;
}

int CCZqSpine::getAnimationCount() { return m_skeleton ? m_skeleton->getAnimationCount() : 0; }

// Asks the skeleton directly, because getAnimation(n) would read a negative number as the current
// animation and call it valid.
bool CCZqSpine::isValidAnimation(int n) { return m_skeleton && m_skeleton->getAnimation(n) != nullptr; }

float CCZqSpine::getAnimationLength(int n, bool raw) {
    const skel::Animation* animation = getAnimation(n);
    if (!animation) return 0;
    // A 1.5 s animation with a repeat count of 3 gives 4.5, or 1.5 when raw.
    return raw ? animation->duration() : animation->duration() * m_repeatCount;
}

float CCZqSpine::getAnimationLength(const char* name, bool raw) { return getAnimationLength(getAnimationNo(name), raw); }

// ---- play ----

void CCZqSpine::playAnimation() {
    // A second call while playing does not restart the clock. From a pause it does start again at
    // 0, whereas resumeAnimation keeps the time.
    if (m_playing) return;
    runScheduler();
    m_currentTime = m_previousTime = 0;
    m_playing = true;
}

void CCZqSpine::stopAnimation() {
    stopScheduler();
    m_playing = false;
}

bool CCZqSpine::runScheduler() {
    // The flag keeps the node from being scheduled twice and is what aniIsPlaying and aniIsPaused
    // read, so scheduling has to go through this pair of methods.
    if (!m_schedulerRunning) {
        scheduleUpdate();
        m_schedulerRunning = true;
    }
    return true;
}

bool CCZqSpine::stopScheduler() {
    if (!m_schedulerRunning) return false;
    unscheduleUpdate();
    m_schedulerRunning = false;
    return true;
}

void CCZqSpine::aniSetProgressRatio(float ratio) {
    float length = aniGetLength();
    // With a 2 s animation, 0.25 sets the clock to 0.5 s. A zero length, as without an animation,
    // gives 0 and avoids the division in the getter below.
    m_currentTime = m_previousTime = length != 0 ? ratio * length : 0;
}

float CCZqSpine::aniGetProgressRatio() {
    float length = aniGetLength();
    return length != 0 ? m_currentTime / length : 0;
}

void CCZqSpine::update(float dt) {
    if (!m_skeleton || !m_playing) return;
    m_currentTime += dt * m_speed;
    // Below zero the skeleton is not advanced; draw and aniGetBoundingRect also do nothing until
    // the clock reaches 0.
    if (m_currentTime < 0) return;
    // The previous time follows only when the whole millisecond changes: going from 0.0101 to
    // 0.0105 s stays within 10 ms and leaves it alone.
    if (static_cast<unsigned>(m_previousTime * 1000) != static_cast<unsigned>(m_currentTime * 1000))
        m_previousTime = m_currentTime;
    // The speed scales the node's clock only; the skeleton keeps real time.
    m_skeleton->update(dt);
}

// ---- bounds ----

namespace {
// Scales first and then adds the offset, so the offset is in scaled units. An origin of (10, 20)
// and size 100 x 50 with scale 2 and offset (5, 5) become (25, 45) and 200 x 100. The result is
// true in all cases, so callers can return it directly.
bool nativeRect(engine::Rect box, const engine::Vec2& scale, const engine::Vec2& offset, bool native,
                engine::Rect* out) {
    if (native) {
        if (scale != engine::Vec2(1, 1)) {
            box.origin = engine::Vec2(box.origin.x * scale.x, box.origin.y * scale.y);
            box.size = engine::Size(box.size.width * scale.x, box.size.height * scale.y);
        }
        box.origin += offset;
    }
    *out = box;
    return true;
}
}  // namespace

bool CCZqSpine::aniGetBoundingRect(engine::Rect* out, bool native) {
    if (!out) return false;
    *out = engine::Rect::ZERO;
    if (!m_skeleton || m_currentTime < 0) return false;
    return nativeRect(m_skeleton->getBoundingBox(), m_nativeScale, m_nativeOffset, native, out);
}

bool CCZqSpine::getBoundingRect(int n, float time, bool native, engine::Rect* out) {
    if (!out) return false;
    *out = engine::Rect::ZERO;
    const skel::Animation* animation = m_skeleton ? m_skeleton->getAnimation(n) : nullptr;
    if (!animation || time < 0) return false;
    // A scratch skeleton over the same data, so the live pose is left alone.
    skel::SkeletonAnimation scratch(m_skeleton->data());
    // Uses the node's loop setting, so the scratch skeleton plays the animation the way the node
    // would.
    scratch.setAnimation(0, animation->name(), m_playLoop);
    scratch.update(time);
    return nativeRect(scratch.getBoundingBox(), m_nativeScale, m_nativeOffset, native, out);
}

void CCZqSpine::adjustContentWithBound(const engine::Rect& rect, const engine::Vec2& anchor) {
    // Moves the rect's origin to (0, 0) of the content. The rect must have been measured with a
    // zero native offset, or the old offset would be counted into the new one.
    m_nativeOffset = -rect.origin;
    setContentSize(rect.size);
    setAnchorPoint(anchor);
}

bool CCZqSpine::aniMakeContentToPivot() {
    // Cleared before measuring, as adjustContentWithBound requires. If measuring fails, the offset
    // stays zero while content size and anchor keep their values.
    m_nativeOffset = engine::Vec2(0, 0);
    engine::Rect rect;
    if (!aniGetBoundingRect(&rect, true)) return false;
    float w = rect.size.width, h = rect.size.height;
    // Puts the anchor on the skeleton's own origin, as a fraction of the box. An origin of (-30,
    // -10) and size 120 x 40 give (0.25, 0.25). An empty box cannot be divided by and takes (0,
    // 1).
    adjustContentWithBound(rect, w != 0 && h != 0 ? engine::Vec2(-rect.origin.x / w, -rect.origin.y / h)
                                                  : engine::Vec2(0, 1));
    return true;
}

bool CCZqSpine::aniMakeContentToCenter() {
    m_nativeOffset = engine::Vec2(0, 0);
    engine::Rect rect;
    if (!aniGetBoundingRect(&rect, true)) return false;
    adjustContentWithBound(rect, engine::Vec2(0.5f, 0.5f));
    return true;
}

bool CCZqSpine::makeContentToPivot(float time) {
    m_nativeOffset = engine::Vec2(0, 0);
    engine::Rect rect;
    // Measures the current animation at the given time on a scratch skeleton, so unlike
    // aniMakeContentToPivot it depends neither on the live pose nor on the node's clock.
    if (!getBoundingRect(m_animationNo, time, true, &rect)) return false;
    float w = rect.size.width, h = rect.size.height;
    adjustContentWithBound(rect, w != 0 && h != 0 ? engine::Vec2(-rect.origin.x / w, -rect.origin.y / h)
                                                  : engine::Vec2(0, 1));
    return true;
}

bool CCZqSpine::makeContentToCenter(float time) {
    m_nativeOffset = engine::Vec2(0, 0);
    engine::Rect rect;
    if (!getBoundingRect(m_animationNo, time, true, &rect)) return false;
    adjustContentWithBound(rect, engine::Vec2(0.5f, 0.5f));
    return true;
}

// The skeleton's box as it is, without the native scale and offset that aniGetBoundingRect can
// apply.
engine::Rect CCZqSpine::getBoundingBox() const {
    return m_skeleton ? m_skeleton->getBoundingBox() : engine::Rect::ZERO;
}

// ---- colour and links ----

void CCZqSpine::setColor(const engine::Color3B& color) {
    CCZqNode::setColor(color);
    // The skeleton holds a colour of its own, so the node's colour has to be passed on to it;
    // setOpacity does the same.
    if (m_skeleton) m_skeleton->setColor(color.r, color.g, color.b);
}

void CCZqSpine::setOpacity(uint8_t opacity) {
    CCZqNode::setOpacity(opacity);
    if (m_skeleton) m_skeleton->setOpacity(opacity);
}

// Spreads the 2-D matrix over a 4 x 4 one, so that x' = m0 * x + m3 * y + m6 and y' = m1 * x + m4
// * y + m7. A translation of (40, -12) lands in elements 12 and 13. draw multiplies the result in
// on the next frame.
void CCZqSpine::updateSpineLink(const ZqMatrix3& m, const ZqColorB& color) {
    engine::Mat4 link;  // column-major: element (row r, column c) at [c * 4 + r]
    link.m[0] = m.m[0];
    link.m[4] = m.m[3];
    link.m[12] = m.m[6];
    link.m[1] = m.m[1];
    link.m[5] = m.m[4];
    link.m[13] = m.m[7];
    m_linkMatrix = link;
    setColor(engine::Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
}
