/*
 * Builds the small buttons in the lobby's corner and runs the menu's change between closed and
 * open. The notice, event and advert buttons share one construction path and differ in scene and
 * command handler. The menu keeps two popups and one animation sprite: RunAction hides the popups
 * and starts the sprite, UpdateAction moves its time on, and EndAction shows the popup that fits
 * the new state. A press in either popup comes back to the same handler, which starts the next
 * change.
 */
#include "cLobbyCornerButtons.h"

#include <cstring>

#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Scene/cSceneManager.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;
constexpr const char* kEventFile = "spr/lobby_main_event.zqspr";
constexpr const char* kLobbyBg = "spr/lobby_bg.zqspr";


void click() { cSoundManager::sharedClass()->PlaySE(kButtonSound, false); }

}  // namespace

// ---- notice, event and advert buttons ----

bool cNoticeButton::initButton(const char* scene) {
    if (!initWithMultiSceneOfFile(kEventFile, scene)) return false;
    setCommandTarget(this, &cNoticeButton::OnCommand);
    return true;
}

// The button is built before it is counted: a failed layout deletes it unowned.
template <class T>
T* cNoticeButton::make(T* button, const char* scene) {
    if (!button->initButton(scene)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

cNoticeButton* cNoticeButton::node() { return make(new cNoticeButton, "btn_event1"); }
cEventButton* cEventButton::node() { return make(new cEventButton, "btn_event3"); }

CAdsEvent* CAdsEvent::node() {
    CAdsEvent* ads = make(new CAdsEvent, "btn_event4");
    // Replaces the handler that initButton has set, so a press on the advert button plays the
    // sound without opening the notice view or raising its count.
    if (ads) ads->setCommandTarget(ads, &CAdsEvent::OnCommandAds);
    return ads;
}

void cNoticeButton::OnCommand(engine::Node*, void* command) {
    click();
    if (!uilayout::isCommand(command, "<btn>event")) return;
    ++m_noticeViews;
    KaroQuillstarSManager::sharedClass()->displayNoticeView(0, 2);
}

void CAdsEvent::OnCommandAds(engine::Node*, void*) { click(); }

void cNoticeButton::ShowAction(float delay, float fade) {
    engine::Node* button = getControl("<btn>event");
    if (!button) return;
    // Stops an earlier run, whose delayed show and fade would otherwise overlap this one.
    button->stopAllActions();
    button->setVisible(false);
    button->setCascadeOpacityEnabled(true);
    // Opacity goes to 0 before the sequence starts, so the button is still transparent when Show
    // makes it visible. ShowAction(1, 0.5) is fully opaque after 1.5 seconds.
    button->setOpacity(0);
    button->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                               engine::FadeTo::create(fade, 255), nullptr));
}

// ---- the menu ----

cMenuButton* cMenuButton::node() {
    auto* menu = new cMenuButton;
    if (!menu->init() || !menu->InitMenuButton()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

// Makes the open popup and ties both its buttons and its closing to this menu. Returns null when
// the layout fails, and the other methods test for that.
CCZqPopupEx* cMenuButton::buildOpenPopup() {
    CCZqPopupEx* open = CCZqPopupEx::simplePopup(kLobbyBg, "menu_open", false, kPopupOpenActionType_None);
    if (!open) return nullptr;
    open->setCommandTarget(this, &cMenuButton::OnCommand);
    open->setOnClosePopupTarget(this, &cMenuButton::AutoClose);
    addChild(open, 1);
    return open;
}

bool cMenuButton::InitMenuButton() {
    m_closed = CCZqPopupEx::simplePopup(kLobbyBg, "menu_close", false, kPopupOpenActionType_None);
    m_ani = CCZqSprite::spriteMultiSceneWithFile(kLobbyBg, "menu_ani");
    // The closed popup and the animation are required, the open popup is not: without it the menu
    // still plays its animation.
    if (!m_closed || !m_ani) return false;
    m_closed->setCommandTarget(this, &cMenuButton::OnCommand);
    addChild(m_closed, 0);
    m_openPopup = buildOpenPopup();
    addChild(m_ani, 2);
    m_open = false;
    // Used here without a running animation to settle the first state: closed popup visible, open
    // popup and sprite hidden.
    EndAction();
    return true;
}

// A fraction of the whole animation, of which one half is used: it ends near 0.5 after opening and
// near 0, or slightly below, after closing.
float cMenuButton::getProgress() const {
    const float length = m_ani ? m_ani->aniGetLength() : 0;
    return length > 0 ? m_time / length : 0;
}

void cMenuButton::RunAction(bool open, float speed) {
    // m_open still holds the old state here, so this has to come before the assignment below. Both
    // popups stay hidden until EndAction, which keeps their buttons out of view while the
    // animation plays.
    if (!m_open && m_closed) {
        m_closed->stopAllActions();
        m_closed->setVisible(false);
    }
    if (m_openPopup) m_openPopup->setVisible(false);
    if (m_ani) m_ani->setVisible(true);
    m_open = open;
    m_speed = speed;
    m_time = 0;
    const float length = m_ani ? m_ani->aniGetLength() : 0;
    // Closing plays the opening half backwards.
    if (!open) m_time = 0.5f * length;
    // A speed of zero or less skips the animation and goes straight to the final state.
    if (speed > 0) {
        m_animating = true;
        schedule(&cMenuButton::UpdateAction, 0);
    } else {
        EndAction();
    }
}

void cMenuButton::UpdateAction(float dt) {
    const float length = m_ani ? m_ani->aniGetLength() : 0;
    // Without a length no progress can be computed; ending at once keeps the menu from staying in
    // its animating state.
    if (length <= 0) {
        EndAction();
        return;
    }
    // Speed scales the frame time. With a length of 2 seconds and speed 2, opening goes from 0 to
    // 1 in half a second, and closing takes the same time back.
    m_time += (m_open ? dt : -dt) * m_speed;
    const float progress = m_time / length;
    // The last closing step can overshoot below zero, so the sprite gets 0 instead.
    if (m_ani) m_ani->aniSetCurrentTime(m_time < 0 ? 0 : m_time);
    if ((m_open && progress >= 0.5f) || (!m_open && progress <= 0)) EndAction();
}

void cMenuButton::EndAction() {
    unschedule(&cMenuButton::UpdateAction);
    m_animating = false;
    if (!m_open && m_closed) {
        m_closed->setVisible(true);
        m_closed->setOpacity(255);
    }
    if (m_openPopup) m_openPopup->setVisible(m_open);
    if (m_ani) m_ani->setVisible(false);
}

void cMenuButton::OnCommand(engine::Node*, void* command) {
    click();
    cSceneManager* scenes = cSceneManager::sharedClass();
    // The button of either popup toggles, so the direction comes from m_open and not from the
    // name.
    if (uilayout::isCommand(command, "<btn>close") || uilayout::isCommand(command, "<btn>menu")) {
        RunAction(!m_open, kToggleSpeed);
    } else if (uilayout::isCommand(command, "<btn>menu2")) {
        scenes->BuildBookMarkFriend(true);
    } else if (uilayout::isCommand(command, "<btn>menu4")) {
        scenes->CreateOptionPopup();
    } else if (uilayout::isCommand(command, "<btn>menu5")) {
        scenes->CreateGuidePopup();
    }
}

void cMenuButton::AutoClose(engine::Node*) {
    // The popup that has just closed is replaced by a new one first, so RunAction and EndAction
    // work on a popup that can be shown again.
    m_openPopup = buildOpenPopup();
    RunAction(!m_open, kToggleSpeed);
}
