/*
 * Runs a popup from load to removal. simplePopup loads the scene file, onEnter puts m_UINode into
 * the start pose of the open type and runs the matching action, and the button, key and tap
 * handlers end in closePopup. That method raises m_closing, tells the on-close target, plays the
 * close action and lets its last step call destroyUI. The touch and key handlers test m_closing,
 * so they stay quiet while the close animation runs.
 */
#include "CCZqPopup.h"

#include <strings.h>

#include "CCZqNodeUtil.h"
#include "CCZqSpriteAction.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"

// Read when an action is built, not when the popup is created, so a change also reaches existing
// popups that have yet to open or close with the Default type.
int CCZqPopup::s_defaultPopupOpenActionType = kPopupOpenActionType_VividScaleIn;
int CCZqPopup::s_defaultPopupCloseActionType = kPopupCloseActionType_FadeScaleOut;
bool CCZqPopup::s_bKeypad_allPopupEnabled = false;
int CCZqPopup::s_eKeypadProcessType = kKeypadProcessTypeDefault;
int CCZqPopup::s_GlobalPopupUIState = 0;

CCZqPopup::CCZqPopup() : m_keypadClose(s_eKeypadProcessType != 0) {}

CCZqPopup::~CCZqPopup() = default;

// Deletes directly on failure because the object is not yet in the autorelease pool; on success
// the caller must add the popup to a parent or retain it.
CCZqPopup* CCZqPopup::simplePopup(const char* file, const char* scene, bool backColor, ePopupOpenActionType openType) {
    auto* popup = new CCZqPopup();
    if (!popup->initWithMultiSceneOfFile(file, scene, backColor, openType)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CCZqPopup::initWithMultiSceneOfFile(const char* file, const char* scene, bool backColor,
                                         ePopupOpenActionType openType) {
    if (!CCZqUILayer::initWithMultiSceneOfFile(file, scene)) return false;
    setTouchEnabled(true);
    preventTouchInside(true);
    setKeyboardEnabled(true);
    if (backColor) {
        m_layerColorBG = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
        if (m_layerColorBG) {
            addChild(m_layerColorBG, -1);
            m_layerColorBG->runAction(engine::FadeTo::create(0.1f, 130));
        }
    }
    adjustUINodeToCenter();
    // Stored for onEnter, so setPopupOpenActionType still takes effect between loading the popup
    // and adding it to a running scene.
    m_openActionType = openType;
    return true;
}

void CCZqPopup::onEnter() {
    if (m_UINode) {
        if (engine::Action* open = createPopupOpenAction()) m_UINode->runAction(open);
    }
    CCZqUILayer::onEnter();
}

// Moves the UI node into the start pose at once, so the result has to be run or the UI stays
// shrunk, transparent or displaced. Type None, and types without a case such as FullScreenPopup,
// give null and leave the node alone.
engine::Action* CCZqPopup::createPopupOpenAction() {
    if (!m_UINode || m_openActionType == kPopupOpenActionType_None) return nullptr;
    int type = m_openActionType == kPopupOpenActionType_Default ? s_defaultPopupOpenActionType : m_openActionType;
    engine::Node* ui = m_UINode;
    engine::FiniteTimeAction* action = nullptr;
    switch (type) {
    case kPopupOpenActionType_VividScaleIn:
        ui->setScale(0.9f, 0.3f);
        cczqRecursiveSetOpacity(ui, 0, false, true);
        action = engine::Spawn::create(engine::EaseElasticOut::create(engine::ScaleTo::create(0.4f, 1.0f, 1.0f), 0.4f),
                                       CCZqRecurseFadeTo::actionWithDuration(0.15f, 255, false, true), nullptr);
        break;
    case kPopupOpenActionType_VerticalScaleIn:
    case kPopupOpenActionType_HorizontalScaleIn:
        if (type == kPopupOpenActionType_VerticalScaleIn)
            ui->setScale(1.0f, 0.01f);
        else
            ui->setScale(0.01f, 1.0f);
        cczqRecursiveSetOpacity(ui, 0, false, true);
        action = engine::Spawn::create(engine::EaseSineOut::create(engine::ScaleTo::create(0.15f, 1.0f, 1.0f)),
                                       CCZqRecurseFadeTo::actionWithDuration(0.15f, 255, false, true), nullptr);
        break;
    case kPopupOpenActionType_FadeIn:
        cczqRecursiveSetOpacity(ui, 0, false, true);
        action = CCZqRecurseFadeTo::actionWithDuration(0.17f, 255, false, true);
        break;
    case kPopupOpenActionType_RotateIn:
        ui->setScale(0.15f);
        cczqRecursiveSetOpacity(ui, 0, false, true);
        action = engine::Spawn::create(engine::EaseExponentialIn::create(engine::ScaleTo::create(0.2f, 1.0f, 1.0f)),
                                       engine::EaseOut::create(engine::RotateBy::create(0.23f, 360.0f), 1.0f),
                                       CCZqRecurseFadeTo::actionWithDuration(0.4f, 255, false, true), nullptr);
        break;
    case kPopupOpenActionType_MoveUpIn: {
        // The resting position has to be read before the shift, as it is the goal of MoveTo: with
        // y 300 and a window height of 640 the node starts at -340 and slides back to 300.
        engine::Vec2 position = ui->getPosition();
        float height = engine::Director::getInstance()->getWinSize().height;
        ui->setPosition(position.x, position.y - height);
        action = engine::Spawn::create(engine::EaseSineOut::create(engine::MoveTo::create(0.3f, position)),
                                       CCZqRecurseFadeTo::create(0.2f, 255, false), nullptr);
        break;
    }
    default:
        return nullptr;
    }
    if (!action) return nullptr;
    // The popup's own state wins unless it is -1; then the global one counts, with -1 read as 0.
    // With -1 here and 1 globally the UI is locked during the animation. The unlock is the last
    // step of the sequence, so stopping the action early would leave the UI disabled.
    int state = m_popupUIState != -1 ? m_popupUIState : (s_GlobalPopupUIState == -1 ? 0 : s_GlobalPopupUIState);
    if (state == 1)
        return engine::Sequence::create(engine::CallFunc::create(this, &CCZqPopup::disablePopupUI), action,
                                        engine::CallFunc::create(this, &CCZqPopup::enablePopupUI), nullptr);
    return action;
}

engine::Action* CCZqPopup::createPopupCloseAction() {
    if (!m_UINode || m_closeActionType == kPopupCloseActionType_None) return nullptr;
    int type = m_closeActionType == kPopupCloseActionType_Default ? s_defaultPopupCloseActionType : m_closeActionType;
    switch (type) {
    case kPopupCloseActionType_FadeScaleOut:
        return engine::Spawn::create(engine::ScaleTo::create(0.15f, 0.8f, 0.8f),
                                     CCZqRecurseFadeTo::actionWithDuration(0.15f, 0, true, true), nullptr);
    case kPopupCloseActionType_VerticalScaleOut:
        return engine::Spawn::create(engine::EaseSineOut::create(engine::ScaleTo::create(0.15f, 1.0f, 0.01f)),
                                     CCZqRecurseFadeTo::actionWithDuration(0.15f, 0, true, true), nullptr);
    case kPopupCloseActionType_HorizontalScaleOut:
        return engine::Spawn::create(engine::EaseSineOut::create(engine::ScaleTo::create(0.15f, 0.01f, 1.0f)),
                                     CCZqRecurseFadeTo::actionWithDuration(0.15f, 0, true, true), nullptr);
    case kPopupCloseActionType_FadeOut:
        return CCZqRecurseFadeTo::create(0.35f, 0, true);
    case kPopupCloseActionType_RotateOut:
        // A spawn lasts as long as its longest part: the fade ends at 0.6 s, the spin at 0.7 s,
        // and closePopup fades the backdrop over the full 0.7 s.
        return engine::Spawn::create(
            engine::EaseExponentialOut::create(engine::Spawn::create(engine::ScaleTo::create(0.7f, 0.01f, 0.01f),
                                                                     engine::RotateBy::create(0.7f, 540.0f), nullptr)),
            CCZqRecurseFadeTo::actionWithDuration(0.6f, 0, true, true), nullptr);
    case kPopupCloseActionType_MoveDownOut: {
        float height = engine::Director::getInstance()->getWinSize().height;
        return engine::Spawn::create(
            engine::EaseSineIn::create(engine::MoveBy::create(0.2f, engine::Vec2(0, -height))),
            CCZqRecurseFadeTo::create(0.2f, 0, false), nullptr);
    }
    default:
        return nullptr;
    }
}

// A null action selects the configured close type. The backdrop fade takes its duration from the
// action and destroyUI follows its end, so an action that is not finite is not run and the UI goes
// at once.
void CCZqPopup::closePopup(engine::Action* action) {
    if (!m_UINode || m_closing) return;
    // Raised before the target is called, so a target that calls closePopup again returns at the
    // check above.
    m_closing = true;
    if (m_onCloseTarget) {
        // The member is emptied before the call, and the local copy keeps the callable alive while
        // it runs, even if the target sets or clears a handler.
        NodeCallback target = m_onCloseTarget;
        m_onCloseTarget = NodeCallback();
        target(this);
    } else {
        onClosePopup();
    }
    engine::Action* chosen = action ? action : createPopupCloseAction();
    auto* timed = dynamic_cast<engine::FiniteTimeAction*>(chosen);
    if (!timed) {
        destroyUI();
        return;
    }
    enableUI(false);
    cczqRecursiveSetIsTouchEnabled(this, false);
    if (m_layerColorBG) m_layerColorBG->runAction(engine::FadeTo::create(timed->getDuration(), 0));
    m_UINode->runAction(
        engine::Sequence::create(timed, engine::CallFunc::create(this, &CCZqPopup::destroyUI), nullptr));
}

void CCZqPopup::onCommand(engine::Ref*, const char* name) {
    if (!name) return;
    if (strcasecmp(name, "<btn>ok") == 0 || strcasecmp(name, "<btn>cancel") == 0) closePopup(nullptr);
}

void CCZqPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (static_cast<int>(key) != 6) return;
    // A popup on its way out leaves the key to the popups below it.
    if (m_closing) return;
    if (!cczqGetIsVisibleFromAncestor(this) || !s_bKeypad_allPopupEnabled) return;
    switch (s_eKeypadProcessType) {
    case kKeypadProcessTypeDefault:
        if (m_keypadClose) {
            if (event) event->stopPropagation();
            closePopup(nullptr);
        }
        break;
    case kKeypadProcessTypeStopDelegateClose:
        if (event) event->stopPropagation();
        if (m_keypadClose) closePopup(nullptr);
        break;
    case kKeypadProcessTypeNoneStopDelegateClose:
        if (m_keypadClose) closePopup(nullptr);
        break;
    default:
        break;
    }
}

bool CCZqPopup::isInsideUIRect(engine::Touch* touch) const {
    // The UI rect lies in the UI node's space.
    return m_UINode && m_UIRect.containsPoint(m_UINode->convertToNodeSpace(touch->getLocation()));
}

// Returning true claims the touch, which is what makes the moved and ended calls arrive. The
// checks run in order: tap closing, dragging, plain blocking. With inside-tap closing on, a press
// inside therefore never starts a drag.
bool CCZqPopup::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (m_closing || !m_UINode || !touch) return false;
    if (!cczqGetIsVisibleFromAncestor(this)) return false;
    const bool inside = isInsideUIRect(touch);
    m_bInsideTouchBegan = inside;
    // With blocking on, the press is claimed and the close waits for onTouchEnded; with it off,
    // the popup closes on the press and leaves the touch unclaimed.
    if (m_closeByTapInside && inside) {
        if (!m_preventTouchInside) {
            closePopup(nullptr);
            return false;
        }
        return true;
    }
    if (m_closeByTapOutside && !inside) {
        if (!m_preventTouchOutside) {
            closePopup(nullptr);
            return false;
        }
        return true;
    }
    // A second finger pressed during a drag does not take it over; it falls through to the
    // blocking rules.
    if (m_movingEnabled && !m_bMovingPosition && inside) {
        m_bMovingPosition = true;
        m_lastTouchPoint = touch->getLocation();
        m_lastTouchID = touch->getID();
        return true;
    }
    if (m_preventTouchInside && inside) return true;
    if (m_preventTouchOutside) return !inside;
    return false;
}

void CCZqPopup::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (m_closing || !m_UINode || !touch) return;
    if (!m_bMovingPosition || touch->getID() != m_lastTouchID) return;
    engine::Vec2 point = touch->getLocation();
    // Adds the step since the last event instead of placing the node at the finger, so the popup
    // does not jump: from (100, 200) to (110, 205) it shifts by (10, 5).
    m_UINode->setPosition(m_UINode->getPosition() + (point - m_lastTouchPoint));
    m_lastTouchPoint = point;
}

void CCZqPopup::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (m_closing || !m_UINode || !touch) return;
    if (m_bMovingPosition && touch->getID() == m_lastTouchID) {
        m_bMovingPosition = false;
        m_lastTouchID = -1;
    }
    const bool inside = isInsideUIRect(touch);
    // Press and release must fall on the same side, so sliding off the popup, or onto it, before
    // letting go cancels the tap.
    if ((m_closeByTapInside && m_bInsideTouchBegan && inside) || (m_closeByTapOutside && !m_bInsideTouchBegan && !inside))
        closePopup(nullptr);
}

void CCZqPopup::onTouchCancelled(engine::Touch* touch, engine::Event*) {
    if (m_closing || !m_UINode) return;
    if (m_bMovingPosition && (!touch || touch->getID() == m_lastTouchID)) {
        m_bMovingPosition = false;
        m_lastTouchID = -1;
    }
}

engine::RenderTexture* CCZqPopup::createPopupCaptureImage(int width, int height) {
    if (!m_UINode) return nullptr;
    engine::Vec2 position = m_UINode->getPosition();
    int contentWidth = int(m_UINode->getContentSize().width), contentHeight = int(m_UINode->getContentSize().height);
    // Both flags are copied first, so the restore does not depend on what centring does to them.
    // The position is put back after the pivot, which overwrites any shift the pivot change
    // causes.
    const bool pivot = m_pivotPlacement, center = m_pivotCenter;
    if (pivot) adjustUINodeToCenter();
    m_UINode->setPosition(width * 0.5f, height * 0.5f);
    engine::RenderTexture* image = cczqCreateCaptureImage(m_UINode, 0, 0, width ? width : contentWidth,
                                                          height ? height : contentHeight);
    if (pivot) adjustUINodeToPivot(center);
    m_UINode->setPosition(position);
    return image;
}
