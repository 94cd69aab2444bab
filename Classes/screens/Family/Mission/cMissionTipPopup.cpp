/*
 * Shows the help of one mission step as an instant popup and turns its buttons into jumps to the
 * game guide or to the scene where the step is played. node() builds the popup and already puts it
 * into the current scene; a createUi() call then has to supply the step, which m_step keeps for
 * the buttons. OnCommand() works from a copy of that step, because it closes the popup before it
 * jumps.
 */
#include "cMissionTipPopup.h"

#include <cstdio>
#include <cstring>

#include "ui/CCZqFont.h"
#include "FamilyMissionUi.h"
#include "screens/Guide/cGuideScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/GlobalTags.h"
#include "model/Mission/cMissionManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"

using familymission::field;
using familymission::isCommand;
using familymission::text;

cMissionTipPopup::cMissionTipPopup() : m_step(std::make_unique<_MISSION_ITEM>()) {
    std::memset(static_cast<void*>(m_step.get()), 0, sizeof *m_step);
}

cMissionTipPopup* cMissionTipPopup::node() {
    auto* tip = new cMissionTipPopup();
    if (!tip->initTip()) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

// Returns false only when the scene does not load, which is before the popup is handed to the
// manager, so node() can delete it directly.
bool cMissionTipPopup::initTip() {
    if (!initWithMultiSceneOfFile(familymission::kMissionFile, "mission_tip_pop", true, kPopupOpenActionType_Default))
        return false;
    setCommandTarget(this, &cMissionTipPopup::OnCommand);
    preventTouchOutside(true);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(this, tagPOPMGR_instant_cFamilyMissionTipPopup, true);
    return true;
}

void cMissionTipPopup::createUi(const _MISSION_ITEM& step) {
    *m_step = step;
    if (CCZqFont* title = getControlAsCCZqFont("<text>tip_tittle")) title->setText(text(field(step.HelpTitle)).c_str());
    if (CCZqFont* info = getControlAsCCZqFont("<text>tip_info")) info->setText(text(field(step.HelpContent)).c_str());
    // Both numbers must be -1 for a step without a guide: guide 3 with sub-guide -1 still shows
    // the guide and mission pair, while -1 and -1 leave just btn_mission_2.
    const bool noGuide = step.moveGuide == -1 && step.moveGuideSub == -1;
    for (const char* name : {"<btn>btn_guide", "<btn>btn_mission"})
        if (engine::Node* button = getControl(name)) button->setVisible(!noGuide);
    if (engine::Node* only = getControl("<btn>btn_mission_2")) only->setVisible(noGuide);
}

bool cMissionTipPopup::createUi(int type, int seq) {
    const cMission* mission = cMissionManager::sharedClass()->find(type, seq);
    const cMission::stMissionDescription* row = mission ? mission->getDescription() : nullptr;
    if (!row) return false;
    _MISSION_ITEM step{};
    // At most 16 characters of each key are kept; the other createUi() looks the texts up from
    // them. Fields not set here stay zero from the {} above.
    std::snprintf(step.HelpTitle, sizeof step.HelpTitle, "%.16s", field(row->guideTextKey).c_str());
    std::snprintf(step.HelpContent, sizeof step.HelpContent, "%.16s", field(row->tipTextKey).c_str());
    step.GotoSceneNo = row->moveScene;
    step.moveTab = row->moveTab;
    step.moveGuide = row->guide;
    step.moveGuideSub = row->subGuide;
    createUi(step);
    return true;
}

void cMissionTipPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    const _MISSION_ITEM step = *m_step;
    // The popup closes first, whatever the button.
    retain();
    // Removal can drop the last other reference to this popup. The retain() before it keeps the
    // object alive for the rest of the handler, and the autorelease() at the end gives that
    // reference back.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cFamilyMissionTipPopup);
    if (isCommand(command, "<btn>btn_guide")) {
        if (cSceneManager::sharedClass()->GetSceneBase(SCENE_GUIDE))
            cGuideScene::missionGuideAndChangeScene(step.moveGuide, step.moveGuideSub);
    } else if (isCommand(command, "<btn>btn_mission") || isCommand(command, "<btn>btn_mission_2")) {
        const int scene = step.GotoSceneNo;
        int first = step.moveTab;
        int second = 0;
        if (scene == SCENE_SHOP_FOR_MISSION || scene == SCENE_SHOP) {
            // For the two shop scenes moveTab packs two numbers: 302 gives first 3 and second 2,
            // while 0 gives 0 and 4.
            first = step.moveTab == 0 ? 0 : step.moveTab / 100;
            second = step.moveTab == 0 ? 4 : step.moveTab % 100;
        }
        cSceneManager::sharedClass()->ChangeSceneForScript(static_cast<SCENE>(scene), first, second);
    }
    autorelease();
}
