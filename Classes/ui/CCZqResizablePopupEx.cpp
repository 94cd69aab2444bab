/*
 * Builds resizable popups with the extended controls and gives them timed removal, text styles and
 * back-key handling. Both simplePopup versions end in the one that takes a scene name; the index
 * version looks the name up first. createDefaultControl asks the shared factory before the base
 * class. The goodbye timer and the back key may each end the popup's life, so their code puts its
 * own state in order, or holds a reference, before it hands over control.
 */
#include "CCZqResizablePopupEx.h"

#include <string>

#include "CCZqExControlFactory.h"
#include "CCZqFontEx.h"
#include "CCZqMenuItemSpriteEx.h"
#include "CCZqNodeUtil.h"
#include "CCZqPopupEx.h"
#include "CCZqScrollLayerEx.h"
#include "CCZqSprite.h"
#include "CCZqTextFieldEx.h"
#include "shell/cSceneNavigator.h"
#include "ui/Text/cStringTable.h"
#include "engine/Log.h"

CCZqResizablePopupEx::~CCZqResizablePopupEx() = default;

CCZqResizablePopupEx* CCZqResizablePopupEx::simplePopup(const char* file, const char* scene, bool backColor,
                                                        ePopupOpenActionType openType) {
    auto* popup = new CCZqResizablePopupEx();
    if (!popup->initWithMultiSceneOfFile(file, scene, backColor, openType)) {
        // Nothing else has been given the popup's reference yet, so a failed build deletes it
        // directly. A successful one goes to the autorelease pool, and the caller must add it to a
        // parent or retain it.
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

CCZqResizablePopupEx* CCZqResizablePopupEx::simplePopup(const char* file, int multiSceneIndex, bool backColor,
                                                        ePopupOpenActionType openType) {
    CCZqSprite* sprite = CCZqSprite::spriteWithFile(file);
    const char* name = sprite ? sprite->getMultiSceneName(multiSceneIndex) : nullptr;
    // A sprite that did not load leaves the name null, so that case and an empty name both end
    // here with a log entry.
    if (!name || !*name) {
        engine::logError("CCZqResizablePopupEx: no multi-scene %d in <%s>", multiSceneIndex, file ? file : "");
        return nullptr;
    }
    const std::string scene = name;  // the sprite goes with the autorelease pool
    return simplePopup(file, scene.c_str(), backColor, openType);
}

void CCZqResizablePopupEx::onEnter() {
    CCZqResizablePopup::onEnter();
    I_RealignScrollExtInfo(this);
    I_RealignVirtualPositionInfo(this);
}

// The address in ref is kept and written only when the timer fires, so the variable it points at
// must outlive the delay. Null is accepted when no owner needs to be told.
void CCZqResizablePopupEx::timeToSayGoodbye(float seconds, engine::Node** ref) {
    m_goodbyeRef = ref;
    m_goodbyeEnabled = true;
    scheduleOnce(&CCZqResizablePopupEx::callbackSayGoodbye, seconds);
}

// The owner's pointer and the members are cleared before the removal, because leaving the parent
// can destroy this popup. A popup that has no parent by then only has its state cleared.
void CCZqResizablePopupEx::callbackSayGoodbye(float) {
    m_goodbyeEnabled = false;
    if (m_goodbyeRef) *m_goodbyeRef = nullptr;
    m_goodbyeRef = nullptr;
    if (getParent()) removeFromParentAndCleanup(true);
}

void CCZqResizablePopupEx::changeTitleTextProperty(const char* styleKey) {
    if (auto* label = dynamic_cast<CCZqFontEx*>(m_titleLabel)) cStringTable::sharedClass()->cloneFontProperty(styleKey, label);
}

void CCZqResizablePopupEx::changeBodyTextProperty(const char* styleKey) {
    if (auto* label = dynamic_cast<CCZqFontEx*>(m_bodyLabel)) cStringTable::sharedClass()->cloneFontProperty(styleKey, label);
}

engine::Node* CCZqResizablePopupEx::createDefaultControl(ControlProperty* property) {
    // The factory decides: with useBase set its node is ignored and the base class builds the
    // control, otherwise its node is returned as it stands.
    CCZqExControlFactory::Made made =
        CCZqExControlFactory::create(this, this, m_UIRect, property, CCZqExControlFactory::kBaseResizablePopup);
    return made.useBase ? CCZqResizablePopup::createDefaultControl(property) : made.node;
}

CCZqMenuItemSpriteEx* CCZqResizablePopupEx::createCCZqMenuItemSpriteEx(ControlProperty* property, XTrackData* track) {
    return CCZqExControlFactory::createCCZqMenuItemSpriteEx(this, property, track);
}

CCZqFontEx* CCZqResizablePopupEx::getControlAsCCZqFontEx(const char* name) const {
    return dynamic_cast<CCZqFontEx*>(getControl(name));
}
CCZqTextFieldEx* CCZqResizablePopupEx::getControlAsCCZqTextFieldEx(const char* name) const {
    return dynamic_cast<CCZqTextFieldEx*>(getControl(name));
}
CCZqScrollLayerEx* CCZqResizablePopupEx::getControlAsCCZqScrollLayerEx(const char* name) const {
    return dynamic_cast<CCZqScrollLayerEx*>(getControl(name));
}
CCZqMenuItemSpriteEx* CCZqResizablePopupEx::getControlAsCCZqMenuItemSpriteEx(const char* name) const {
    return dynamic_cast<CCZqMenuItemSpriteEx*>(getControl(name));
}

void CCZqResizablePopupEx::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (static_cast<int>(key) != 6) return;
    if (m_closing) return;  // leaves the key to the popups below
    // A popup hidden by itself or an ancestor, or a global keypad switch that is off, ends the
    // handling before any callback runs.
    if (!cczqGetIsVisibleFromAncestor(this) || !s_bKeypad_allPopupEnabled) return;
    if (cSceneNavigator::get().IsStayReconnected()) return;
    if (CCZqPopupEx::isOutrankedForBackKey(this)) return;
    retain();  // the back-key target may remove this popup
    if (m_backKeyTarget) m_backKeyTarget();
    // This flag is read after the callback, so a target that changes it decides whether the same
    // key press closes the popup.
    if (m_keypadClose) {
        if (event) event->stopPropagation();
        closePopup(nullptr);
    }
    release();
}
