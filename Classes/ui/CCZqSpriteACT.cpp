/*
 * Adds end-of-animation handling to the sprite node: a sprite either counts its ends, or removes
 * itself and may hand its place in the parent to a chained sprite. Ends reach OnAniEnd by two
 * routes: the base class reports a finished play, and update notices a looping clock crossing its
 * length. The factories build on make, which wires both routes, and then select content without
 * playing it. The rest reaches the controls of a UI layer kept as a tagged child, overrides scenes
 * or colours per track, and reads lengths and rectangles from temporary sprites.
 */
#include "CCZqSpriteACT.h"

#include <cmath>

#include "CCZqFont.h"
#include "CCZqMenuItemSprite.h"
#include "CCZqNodeUtil.h"
#include "CCZqScrollLayer.h"
#include "CCZqUILayer.h"
#include "CCZqUILayerEx.h"
#include "cToolkitHost.h"
#include "cPreLoadManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

// ---- files ----

std::string CCZqSpriteACT::GetFileNameByMap(const char* file) {
    if (!file) return std::string();
    return cPreLoadManager::getFileNameByMap(file).str();
}

std::string CCZqSpriteACT::GetFileNameByPreLoad(const char* file) {
    if (!file) return std::string();
    return cPreLoadManager::sharedClass()->getFileNameByPreLoad(file).str();
}

bool CCZqSpriteACT::initWithFileByMap(const char* file) {
    if (!file) return false;
    // The resolved path is kept because spriteUILayerMultiSceneWithFile loads its layer from the
    // same file.
    m_fileName = GetFileNameByPreLoad(file);
    return initWithFile(m_fileName.c_str());
}

CCZqSpriteACT* CCZqSpriteACT::make(const char* file) {
    auto* sprite = new CCZqSpriteACT();
    if (!file || !sprite->initWithFileByMap(file)) {
        // The node is not in the autorelease pool yet, so a failed load has to drop the creation
        // reference here.
        sprite->release();
        return nullptr;
    }
    // Starting at -1 makes the first counted end give 0 and the third give 2.
    sprite->m_loopCount = -1;
    sprite->m_actionEnd = false;
    sprite->playEndTarget(sprite, &CCZqSpriteACT::OnAniEnd);
    sprite->m_frameTarget = engine::Callback<engine::Node*>(sprite, &CCZqSpriteACT::OnAniEnd);
    sprite->autorelease();
    return sprite;
}

CCZqSpriteACT* CCZqSpriteACT::spriteWithFile(const char* file) { return make(file); }

CCZqSpriteACT* CCZqSpriteACT::spriteSceneWithFile(const char* file, int scene) {
    CCZqSpriteACT* sprite = make(file);
    // On failure the sprite needs no release, since make has already autoreleased it.
    if (!sprite || !sprite->setScene(scene, false)) return nullptr;
    return sprite;
}

CCZqSpriteACT* CCZqSpriteACT::spriteSceneWithFile(const char* file, const char* scene) {
    CCZqSpriteACT* sprite = make(file);
    if (!sprite || !scene || !sprite->setSceneWithName(scene, false)) return nullptr;
    return sprite;
}

CCZqSpriteACT* CCZqSpriteACT::spriteMultiSceneWithFile(const char* file, int multiScene) {
    CCZqSpriteACT* sprite = make(file);
    if (!sprite || !sprite->setMultiScene(multiScene, false)) return nullptr;
    return sprite;
}

CCZqSpriteACT* CCZqSpriteACT::spriteMultiSceneWithFile(const char* file, const char* multiScene) {
    CCZqSpriteACT* sprite = make(file);
    if (!sprite || !multiScene || !sprite->setMultiSceneWithName(multiScene, false)) return nullptr;
    return sprite;
}

CCZqSpriteACT* CCZqSpriteACT::spriteUILayerMultiSceneWithFile(const char* file, const char* multiScene) {
    CCZqSpriteACT* sprite = spriteMultiSceneWithFile(file, multiScene);
    if (!sprite) return nullptr;
    // multiScene cannot be null here, as the factory above returns null for it. A multi-scene
    // "menu" looks for a layer named "menu_layer"; without one the sprite is still returned, and
    // its control lookups give null.
    const std::string layerName = std::string(multiScene) + "_layer";
    CCZqUILayer* layer = CCZqUILayerEx::simpleUI(sprite->m_fileName.c_str(), layerName.c_str());
    if (layer) {
        sprite->removeChildByTag(kUILayerTag, true);
        sprite->addChild(layer, 0, kUILayerTag);
    }
    return sprite;
}

// ---- controls of the attached layer ----

engine::Node* CCZqSpriteACT::getControl(const char* name) const {
    // The cast turns both a missing child and a child of another type into null, so the typed
    // getters below need no checks of their own.
    auto* layer = dynamic_cast<CCZqUILayer*>(getChildByTag(kUILayerTag));
    return layer && name ? layer->getControl(name) : nullptr;
}

CCZqLayer* CCZqSpriteACT::getControlAsCCZqLayer(const char* name) const {
    return dynamic_cast<CCZqLayer*>(getControl(name));
}

CCZqSprite* CCZqSpriteACT::getControlAsCCZqSprite(const char* name) const {
    return dynamic_cast<CCZqSprite*>(getControl(name));
}

CCZqFont* CCZqSpriteACT::getControlAsCCZqFont(const char* name) const {
    return dynamic_cast<CCZqFont*>(getControl(name));
}

CCZqMenuItemSprite* CCZqSpriteACT::getControlAsCCZqMenuItemSprite(const char* name) const {
    return dynamic_cast<CCZqMenuItemSprite*>(getControl(name));
}

CCZqScrollLayer* CCZqSpriteACT::getControlAsCCZqScrollLayer(const char* name) const {
    return dynamic_cast<CCZqScrollLayer*>(getControl(name));
}

// ---- playing ----

void CCZqSpriteACT::playAnimationVisible() {
    setVisible(true);
    playAnimation();
}

void CCZqSpriteACT::playAnimationVisible(bool volatileFlag, bool mode) {
    setVolatilize(volatileFlag);
    aniSetPlayLoop(mode);
    setVisible(true);
    playAnimation();
}

void CCZqSpriteACT::timeToSayGoodbye(float seconds) { scheduleOnce(&CCZqSpriteACT::callbackSayGoodbye, seconds); }

void CCZqSpriteACT::callbackSayGoodbye(float dt) {
    (void)dt;
    removeFromParentAndCleanup(true);
}

// Chains a sprite to take over when this one ends. Until then it waits as a hidden, stopped child.
// The slot must stay valid until the hand-over or removeNextSpr, because OnAniEnd writes the new
// sprite through it.
void CCZqSpriteACT::addNextSpr(CCZqSpriteACT* next, CCZqSpriteACT** slot, int value) {
    if (!next) return;
    m_chainValue = value;
    next->setVisible(false);
    next->stopAnimation();
    // The loop flag is recorded now and set again at the hand-over, so a change made to it in
    // between is lost. It also serves as the child's z-order below.
    m_savedMode = next->aniGetPlayLoop() ? 1 : 0;
    m_callerSlot = slot;
    // A different sprite chained earlier is dropped; chaining the same one again keeps it
    // attached.
    if (m_next && m_next != next && m_next->getParent() == this) removeChild(m_next, true);
    m_next = next;
    if (next->getParent() != this) {
        next->removeFromParentAndCleanup(false);
        addChild(next, m_savedMode);
    }
}

void CCZqSpriteACT::removeNextSpr() {
    CCZqSpriteACT* next = m_next;
    // Both fields are cleared before the removal, so a later end finds nothing to hand over. The
    // caller's own pointer is left as it was.
    m_next = nullptr;
    m_callerSlot = nullptr;
    if (next && next->getParent() == this) removeChild(next, true);
}

void CCZqSpriteACT::OnAniEnd(engine::Node* sender) {
    (void)sender;
    if (!m_volatile) {
        ++m_loopCount;
        return;
    }
    // Leaving the parent may drop the last reference, so this one keeps the members usable until
    // the end of the function.
    retain();
    CCZqSpriteACT* next = m_next;
    m_next = nullptr;
    engine::Node* parent = getParent();
    if (next && next->getParent() != this) {
        // The chained sprite was taken away meanwhile: nothing to hand over, this one stays.
        release();
        return;
    }
    if (next && parent) {
        // Removing the child gives up this node's reference to it; the extra one carries it over
        // until the new parent holds it.
        next->retain();
        next->setColor(getColor());
        removeChild(next, false);
        if (m_handOverPosition) next->setPosition(getPosition());
        // Taking over the z-order and tag lets code that finds the sprite by tag in the parent
        // reach its successor.
        parent->addChild(next, getLocalZOrder(), getTag());
        next->setVisible(true);
        next->playAnimation();
        next->aniSetPlayLoop(m_savedMode != 0);
        next->release();
        if (m_callerSlot) *m_callerSlot = next;
    }
    removeFromParentAndCleanup(true);
    release();
}

void CCZqSpriteACT::update(float dt) {
    retain();  // the end handling may remove this sprite from its parent
    const float before = m_currentTime;
    // Read before the base update, whose callbacks may change the flag.
    const bool looping = m_playLoop;
    CCZqSprite::update(dt);
    if (looping && m_playing && m_frameTarget) {
        // Looping skips the base's end handling: each pass over the end counts as one.
        const float length = aniGetLength();
        // Compares completed cycles before and after the step. With a length of 2, going from 1.9
        // to 2.1 takes the count from 0 to 1 and fires; going from 2.1 to 2.3 does not. A zero
        // length would divide by zero, and a negative start time is skipped.
        if (length > 0 && before >= 0 && std::floor(m_currentTime / length) > std::floor(before / length))
            m_frameTarget(this);
    }
    release();
}

void CCZqSpriteACT::setAction(engine::FiniteTimeAction* action) {
    if (!action) return;
    runAction(engine::Sequence::createWithTwoActions(action, engine::CallFunc::create(this, &CCZqSpriteACT::onActionEnd)));
}

void CCZqSpriteACT::setAction(const std::vector<engine::FiniteTimeAction*>& actions) {
    std::vector<engine::FiniteTimeAction*> steps;
    for (engine::FiniteTimeAction* action : actions)
        if (action) steps.push_back(action);
    // The end call is added even when the list is empty or holds nothing but nulls, so onActionEnd
    // still runs.
    steps.push_back(engine::CallFunc::create(this, &CCZqSpriteACT::onActionEnd));
    runAction(engine::Sequence::create(steps));
}

// ---- multi-scene queries ----

bool CCZqSpriteACT::hasMultiSceneScript(const char* name) {
    // m_drawingNo can also be a sheet or scene number, so it is a valid multi-scene index for this
    // type alone.
    if (m_drawingType != kDrawingTypeMultiScene) return false;
    return getScriptInfo(m_drawingNo, name) != nullptr;
}

// Overwriting an existing entry keeps one per track, which lets the lookup and the deletion stop
// at the first match.
void CCZqSpriteACT::SetTrackSceneChangeScene(int track, int scene) {
    for (auto& pair : m_trackScenes) {
        if (pair.first == track) {
            pair.second = scene;
            return;
        }
    }
    m_trackScenes.emplace_back(track, scene);
    // A sprite holds a single drawing-scene callback, so this replaces one set earlier by a
    // caller.
    drawingSceneTarget(this, &CCZqSpriteACT::drawingSceneTrackCallback);
}

void CCZqSpriteACT::deleteTrackChangeScene(int track) {
    for (auto it = m_trackScenes.begin(); it != m_trackScenes.end(); ++it) {
        if (it->first == track) {
            m_trackScenes.erase(it);
            return;
        }
    }
}

void CCZqSpriteACT::drawingSceneTrackCallback(engine::Node* sender, void* data) {
    (void)sender;
    auto* desc = static_cast<XDRAWINGSCENEDESC*>(data);
    if (!desc) return;
    for (const auto& pair : m_trackScenes) {
        if (pair.first == desc->nTrack) {
            // A scene number the file lacks is ignored, and the track keeps its own scene.
            if (getScene(pair.second)) desc->nScene = pair.second;
            return;
        }
    }
}

bool CCZqSpriteACT::setTrackColor(const char* track, int colour) {
    if (!track || !aniGetTrack(track)) return false;
    XOVERRIDETRACKINFO* info = aniGetOverrideTrackInfo(track);
    if (!info) return false;
    // Adding the bit leaves the track's other overrides in force. The colour's three components
    // are fetched by index 0 to 2, and alpha is fixed at 255.
    info->byFlags |= kOverrideColor;
    info->color = ZqColorB(static_cast<uint8_t>(cToolkitHost::get().gettcvColor(colour, 0)),
                           static_cast<uint8_t>(cToolkitHost::get().gettcvColor(colour, 1)),
                           static_cast<uint8_t>(cToolkitHost::get().gettcvColor(colour, 2)), 255);
    return true;
}

namespace {
engine::Rect scriptRectOf(const XTrackData* track) {
    const XTrackScriptData* script = track ? track->GetDataAsScript() : nullptr;
    return script ? cczqConvertRECTtoCCRect(script->rect) : engine::Rect::ZERO;
}
}  // namespace

// Loads a temporary sprite that the autorelease pool frees later. A failed load, an unknown track
// or a track without script data gives the zero rectangle.
engine::Rect CCZqSpriteACT::getTrigerRectFromScriptTrack(const char* file, const char* multiScene, const char* track) {
    CCZqSpriteACT* sprite = spriteMultiSceneWithFile(file, multiScene);
    if (!sprite || !track) return engine::Rect::ZERO;
    return scriptRectOf(sprite->aniGetTrack(track));
}

engine::Rect CCZqSpriteACT::getTrigerRectFromScriptTrack(const char* file, const char* multiScene, int track) {
    CCZqSpriteACT* sprite = spriteMultiSceneWithFile(file, multiScene);
    if (!sprite) return engine::Rect::ZERO;
    return scriptRectOf(sprite->aniGetTrack(track));
}

// The length is in seconds, and 0 also stands for a file or multi-scene that could not be loaded.
float CCZqSpriteACT::getAniLengthZqUILayer(const char* file, const char* multiScene) {
    CCZqSpriteACT* sprite = spriteMultiSceneWithFile(file, multiScene);
    return sprite ? sprite->aniGetLength() : 0.0f;
}
