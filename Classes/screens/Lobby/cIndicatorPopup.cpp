/*
 * Builds two modal wait popups that differ in layout and animation. Each init runs twice, because
 * loading the layout calls init again from inside; m_building sends that inner call straight to
 * the base class.
 */
#include "cIndicatorPopup.h"

#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "model/cUtil.h"

namespace {
template <class T>
T* finish(T* popup) {
    // A popup whose init fails is deleted directly, as it has not yet been given to the
    // autorelease pool.
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
}  // namespace

cIndicatorPopup* cIndicatorPopup::node() { return finish(new cIndicatorPopup()); }
cMatchIndicatorPopup* cMatchIndicatorPopup::node() { return finish(new cMatchIndicatorPopup()); }

bool cIndicatorPopup::init() {
    // Without this test the inner call would start loading the layout again and recurse without
    // end.
    if (m_building) return CCZqPopupEx::init();
    // The layer itself is set up first so that the indicator exists whatever the file holds.
    if (!CCZqPopupEx::init()) return false;
    m_building = true;
    // The result is not checked; the controls looked up below are tested for null instead.
    initWithMultiSceneOfFile("spr/Loadingicon.zqspr", "Loading", false, kPopupOpenActionType_Default);
    m_building = false;
    preventTouchOutside(true);
    if (CCZqSprite* mark = getControlAsCCZqSprite("<scene>mark")) {
        mark->aniSetPlayLoop(true);
        mark->playAnimation();
    }
    if (CCZqFont* version = getControlAsCCZqFont("<text>version"))
        version->setText(cUtil::GetVersionName(true, true).c_str());
    return true;
}

bool cMatchIndicatorPopup::init() {
    if (m_building) return CCZqPopupEx::init();
    if (!CCZqPopupEx::init()) return false;
    m_building = true;
    initWithMultiSceneOfFile("spr/character_matching.zqspr", "IndicatorLayer", false,
                             kPopupOpenActionType_Default);
    m_building = false;
    preventTouchOutside(true);
    // The search animation is a sprite of its own, added as a child, so it does not depend on a
    // control in the popup's layout.
    if (CCZqSprite* searching =
            CCZqSprite::spriteMultiSceneWithFile("spr/character_matching.zqspr", "searching", false)) {
        searching->aniSetPlayLoop(true);
        searching->playAnimation();
        addChild(searching);
    }
    return true;
}
