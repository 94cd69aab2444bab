/*
 * Covers a scene change with an overlay that moves and fades while the new scene slides in. init
 * settles the type and the overlay, and everything later reads those two: initScenes puts the new
 * scene off screen, action gives the move that brings it back, and onEnter runs the same move on
 * the overlay together with the fade. The offsets in initScenes and action must stay exact
 * opposites, or the new scene comes to rest away from the origin.
 */
#include "cFabledSlideTransition.h"

#include "ui/CCZqSprite.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"

namespace {

// Sets each node of the subtree itself, so the result does not depend on opacity passing from
// parent to child. Null is accepted, which lets onExit hand over a missing overlay.
void setOpacityRecursive(engine::Node* node, uint8_t opacity) {
    if (!node) return;
    node->setOpacity(opacity);
    for (engine::Node* child : node->getChildren()) setOpacityRecursive(child, opacity);
}

}  // namespace

// Gives null when init fails. The result is autoreleased, so a caller that keeps it must retain
// it.
cFabledSlideTransition* cFabledSlideTransition::create(float duration, engine::Scene* scene, int type,
                                                       engine::RenderTexture* snapshot) {
    auto* t = new cFabledSlideTransition();
    if (!t->init(duration, scene, type, snapshot)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool cFabledSlideTransition::init(float duration, engine::Scene* scene, int type, engine::RenderTexture* snapshot) {
    if (!initWithDuration(duration, scene)) return false;
    transitionType = type;
    engine::Director* director = engine::Director::getInstance();
    engine::Rect logical = director->getLogicalRect(1);
    engine::Node* overlay = nullptr;
    // The snapshot is placed by its centre: a logical area at (0, 0) of 1280 by 720 puts it at
    // (640, 360). The black layer is placed by the area's origin instead, and it forces type 0, so
    // a requested type 2 without a snapshot neither offsets the scene nor moves it.
    if (snapshot) {
        snapshot->setPosition(engine::Vec2(logical.origin.x + logical.size.width / 2,
                                           logical.origin.y + logical.size.height / 2));
        overlay = snapshot;
    } else {
        overlay = engine::LayerColor::create(engine::Color4B(0, 0, 0, kOverlayAlpha), logical.size.width,
                                             logical.size.height);
        if (overlay) overlay->setPosition(logical.origin);
        transitionType = 0;
    }
    if (overlay) addChild(overlay, kOverlayZOrder, kOverlayTag);
    // Read after the fallback above has settled the type, so a plain fade leaves the flag false.
    m_isInSceneOnTop = transitionType != 0;
    return true;
}

engine::Node* cFabledSlideTransition::getOverlay() const { return getChildByTag(kOverlayTag); }

void cFabledSlideTransition::initScenes() {
    engine::Size window = engine::Director::getInstance()->getLogicalWindowSize();
    switch (transitionType) {
        case 1:
            m_inScene->setPosition(engine::Vec2(-(window.width - kAdjustFactor), 0));
            break;
        case 2:
            m_inScene->setPosition(engine::Vec2(window.width - kAdjustFactor, 0));
            break;
        case 3:
            m_inScene->setPosition(engine::Vec2(0, window.height - kAdjustFactor));
            break;
        default:
            break;
    }
}

// MoveBy is relative, so one kind of move serves both the new scene, which ends at 0, and the
// overlay, which starts from its own position. Each call creates a new action, because one action
// object cannot drive two nodes.
engine::ActionInterval* cFabledSlideTransition::action() {
    engine::Size window = engine::Director::getInstance()->getLogicalWindowSize();
    switch (transitionType) {
        case 1:
            return engine::MoveBy::create(m_duration, engine::Vec2(window.width - kAdjustFactor, 0));
        case 2:
            return engine::MoveBy::create(m_duration, engine::Vec2(-(window.width - kAdjustFactor), 0));
        case 3:
            return engine::MoveBy::create(m_duration, engine::Vec2(0, -(window.height - kAdjustFactor)));
        default:
            return engine::DelayTime::create(m_duration);
    }
}

void cFabledSlideTransition::onEnter() {
    engine::TransitionSlideInL::onEnter();
    if (engine::Node* overlay = getOverlay()) {
        // The fade is linear: the overlay's alpha falls evenly to 0 over the duration.
        overlay->runAction(engine::Spawn::create(action(), engine::FadeTo::create(m_duration, 0), nullptr));
    }
    m_outScene->setVisible(false);
}

void cFabledSlideTransition::onExit() {
    // Forces the overlay and its children fully transparent even when the fade was cut short.
    setOpacityRecursive(getOverlay(), 0);
    CCZqSprite::releaseAllTextureInImageRetainMode();
    engine::TransitionSlideInL::onExit();
}
