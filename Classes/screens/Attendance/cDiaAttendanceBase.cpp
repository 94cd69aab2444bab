/*
 * Puts up a backdrop and hands over to an intro and an event popup that live in the popup manager,
 * not among its own children. InitUI has to come before StartUI, because it stores the flag
 * StartUI branches on. The intro path reaches ShowDiaAttendancePopup through a timer, the other
 * path directly. Closing and leaving the scene both cancel that timer and clear the two popups by
 * tag.
 */
#include "cDiaAttendanceBase.h"

#include "ui/CCZqSprite.h"
#include "AttendanceUi.h"
#include "cDiaAttendanceEvent.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "model/cTutorialManager.h"
#include "engine/ActionInterval.h"

namespace {
cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
}  // namespace

cDiaAttendanceBase* cDiaAttendanceBase::node() {
    auto* popup = new cDiaAttendanceBase();
    // The qualified call runs only the base setup; the layout follows in InitUI.
    if (!popup->CCZqPopupEx::init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void cDiaAttendanceBase::InitUI(bool showIntro) {
    m_first = showIntro;
    if (!initWithMultiSceneOfFile(attendance::kFile, "bg_black", false, kPopupOpenActionType_Default)) return;
    setOnClosePopupTarget(this, &cDiaAttendanceBase::callbackDestroyPopup);
}

void cDiaAttendanceBase::StartUI() {
    if (engine::Node* backdrop = getControl("<scene>bg_black")) backdrop->setVisible(m_first);
    if (m_first)
        ShowIntro();
    else
        ShowDiaAttendancePopup();
}

void cDiaAttendanceBase::ShowIntro() {
    CCZqPopupEx* intro = CCZqPopupEx::simplePopup(attendance::kFile, "intro", false, kPopupOpenActionType_Default);
    if (intro) popups()->instantPopupCurSceneAddChild(intro, tagPOPMGR_dia_attendance_intro, false);
    // Scheduled even when the intro could not be built, so the event popup still follows.
    scheduleOnce(&cDiaAttendanceBase::EndIntro, kIntroSeconds);
}

void cDiaAttendanceBase::EndIntro(float) {
    popups()->removeInstantPopupByTag(tagPOPMGR_dia_attendance_intro);
    ShowDiaAttendancePopup();
}

void cDiaAttendanceBase::ShowDiaAttendancePopup() {
    if (popups()->getInstantPopupByTag(tagPOPMGR_dia_attendance_event)) return;
    cDiaAttendanceEvent* event = cDiaAttendanceEvent::node();
    if (!event) return;
    // The event popup joins the scene before InitUI fills it. A negative result means it was not
    // added, so filling is skipped.
    if (popups()->instantPopupCurSceneAddChild(event, tagPOPMGR_dia_attendance_event, false) < 0) return;
    event->InitUI();
    if (engine::Node* backdrop = getControl("<scene>bg_black")) backdrop->runAction(engine::FadeOut::create(kBackdropFadeSeconds));
}

void cDiaAttendanceBase::callbackDestroyPopup(engine::Node*) {
    // The timer goes first, or a close during the intro could still bring up the event popup
    // afterwards.
    unschedule(&cDiaAttendanceBase::EndIntro);
    popups()->removeInstantPopupByTag(tagPOPMGR_dia_attendance_intro);
    if (auto* event = dynamic_cast<CCZqPopup*>(popups()->getInstantPopupByTag(tagPOPMGR_dia_attendance_event)))
        event->closePopup(nullptr);
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    if (tutorials->GetTutorialClear(TUTORIAL_FOURTH_AFTERPLAY_GUIDE) &&
        !tutorials->GetTutorialClear(TUTORIAL_OPEN_ALL_CONTENTS))
        tutorials->playTutorial(TUTORIAL_OPEN_ALL_CONTENTS, false, false);
}

void cDiaAttendanceBase::onExit() {
    unschedule(&cDiaAttendanceBase::EndIntro);
    popups()->removeInstantPopupByTag(tagPOPMGR_dia_attendance_intro);
    // Here the event popup is removed by tag, not asked to close as in callbackDestroyPopup.
    popups()->removeInstantPopupByTag(tagPOPMGR_dia_attendance_event);
    CCZqPopupEx::onExit();
}
