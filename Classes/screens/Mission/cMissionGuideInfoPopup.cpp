/*
 * Builds the guide bubble from a layout in the mission sprite file and fills it from the mission's
 * description row. The bubble keeps the type and code, not the row, so a press on the guide button
 * looks the row up again. Entering and leaving the scene maintain the shared pointer that keeps
 * one bubble on screen.
 */
#include "cMissionGuideInfoPopup.h"

#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "screens/Guide/cGuideScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Mission/cMissionManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

namespace {
constexpr const char* kMissionFile = "spr/mission.zqspr";
constexpr int kButtonSound = 7;

// The length is bounded by the array size, so a text that fills its whole array without a
// terminator is still read correctly.
template <size_t N>
std::string field(const char (&text)[N]) {
    return std::string(text, strnlen(text, N));
}

const cMission::stMissionDescription* descriptionOf(int type, int code) {
    const cMission* mission = cMissionManager::sharedClass()->find(type, code);
    return mission ? mission->getDescription() : nullptr;
}
}  // namespace

cMissionGuideInfoPopup* cMissionGuideInfoPopup::alreadypoped = nullptr;

cMissionGuideInfoPopup* cMissionGuideInfoPopup::node() {
    auto* bubble = new cMissionGuideInfoPopup();
    bubble->autorelease();
    return bubble;
}

bool cMissionGuideInfoPopup::createUI(int type, int code, bool family) {
    m_type = type;
    m_code = code;
    if (family) {
        if (!initWithMultiSceneOfFile(kMissionFile, "family_info_pop")) return false;
    } else {
        const cMission::stMissionDescription* row = descriptionOf(type, code);
        if (!row) return false;
        // Both numbers must be set: a guide of 3 with a subGuide of -1 still gets the layout for
        // missions without a guide page.
        const bool guided = row->guide != -1 && row->subGuide != -1;
        if (!initWithMultiSceneOfFile(kMissionFile, guided ? "mission_info_pop_2" : "mission_info_pop")) return false;
        uilayout::setLabel(this, "<_text>mission_tip", uitext::text(field(row->guideTextKey).c_str()));
        uilayout::setLabel(this, "<_text>mission_tip2", uitext::text(field(row->tipTextKey).c_str()));
    }
    setCommandTarget(this, &cMissionGuideInfoPopup::OnCommand);
    setTouchEnabled(true);
    return true;
}

void cMissionGuideInfoPopup::onEnter() {
    CCZqUILayerEx::onEnter();
    // Removing the old bubble runs its onExit, which clears the pointer, so the new value must be
    // stored after this line.
    if (alreadypoped && alreadypoped != this) alreadypoped->removeFromParent();
    alreadypoped = this;
}

void cMissionGuideInfoPopup::onExit() {
    // The test keeps a bubble that is no longer the registered one from clearing its successor's
    // entry.
    if (alreadypoped == this) alreadypoped = nullptr;
    CCZqUILayerEx::onExit();
}

bool cMissionGuideInfoPopup::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool taken = CCZqUILayerEx::onTouchBegan(touch, event);
    // The close waits for the next frame: the tree is not changed while the touch is dispatched.
    scheduleOnce([this](float) { removeFromParent(); }, 0.0f, "close");
    return taken;
}

void cMissionGuideInfoPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // The null test must come before strcmp; the sound has already played for whatever command
    // arrived.
    if (!command || std::strcmp(static_cast<const char*>(command), "<_btn>btn_guide") != 0) return;
    if (!cSceneManager::sharedClass()->GetSceneBase(SCENE_GUIDE)) return;
    const cMission::stMissionDescription* row = descriptionOf(m_type, m_code);
    if (!row) return;
    const int guide = row->guide;
    const int subGuide = row->subGuide;
    if (guide != -1 && subGuide != -1) cGuideScene::missionGuideAndChangeScene(guide, subGuide);
}
