/*
 * Builds the mission banner and turns touches on it into requests to cMissionManager, which holds
 * the slide state. createUI has to load the frame first; AddMixUI then hangs a mission part and a
 * buff part under its bar, and the getters find them again by child tag. Button taps arrive in
 * OnMissionCommand, which asks for the slide-out before it opens the buff list or the mission
 * popup.
 */
#include "cMissionSlideUI.h"

#include <cstdio>
#include <cstring>

#include "screens/Event/cBuffListPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "shell/cSceneNavigator.h"
#include "model/Account/cGlobal.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "model/cOutGameScript.h"
#include "model/cPopUpManager.h"

#include "ui/CCZqSprite.h"
#include "model/Mission/cMissionManager.h"
#include "ui/LayoutControls.h"

cMissionSlideUI* cMissionSlideUI::node() {
    auto* banner = new cMissionSlideUI();
    // A banner whose init fails is not in the autorelease pool yet, so it is deleted directly. On
    // success the caller gets an autoreleased object and must add it to a parent or retain it.
    if (!banner->init()) {
        delete banner;
        return nullptr;
    }
    banner->autorelease();
    return banner;
}

bool cMissionSlideUI::createUI(const char* file, const char* scene) {
    if (!initWithMultiSceneOfFile(file, scene)) return false;
    setTouchEnabled(true);
    m_built = true;
    return true;
}

// Counts 0 to 3 have a layout each, and larger ones share the scrolling layout. With 2 missions
// and 5 buffs this loads "mission_bar_mix_2" and "buff_bar_mix_scroll". The last addChild argument
// is the tag that mixPart looks up.
void cMissionSlideUI::AddMixUI(int missions, int buffs) {
    engine::Node* bar = getControl("<layer>mission_bar");
    if (!bar) return;
    char name[40];
    if (missions < 4) std::snprintf(name, sizeof name, "mission_bar_mix_%d", missions);
    else std::snprintf(name, sizeof name, "mission_bar_mix_scroll");
    if (CCZqUILayerEx* part = CCZqUILayerEx::simpleUI("spr/mission_bar.zqspr", name)) bar->addChild(part, 0, 0);
    if (buffs < 4) std::snprintf(name, sizeof name, "buff_bar_mix_%d", buffs);
    else std::snprintf(name, sizeof name, "buff_bar_mix_scroll");
    if (CCZqUILayerEx* part = CCZqUILayerEx::simpleUI("spr/mission_bar.zqspr", name)) bar->addChild(part, 0, 1);
}

CCZqUILayerEx* cMissionSlideUI::mixPart(int tag) const {
    engine::Node* bar = getControl("<layer>mission_bar");
    // The const_cast is needed because the getters are const yet hand out a mutable layer. If the
    // bar exists but the tagged part is missing, the result is null, so callers have to check it.
    if (!bar) return const_cast<cMissionSlideUI*>(this);
    return dynamic_cast<CCZqUILayerEx*>(bar->getChildByTag(tag));
}

CCZqUILayerEx* cMissionSlideUI::GetMissionUI() const { return mixPart(0); }
CCZqUILayerEx* cMissionSlideUI::GetBuffUI() const { return mixPart(1); }

float cMissionSlideUI::getMoveWidth() const {
    CCZqSprite* sprite = GetMainSpr();
    if (!sprite) return 0.0f;
    return sprite->getScriptRect(getMultiSceneName().c_str(), "move_width").origin.x;
}

bool cMissionSlideUI::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (CCZqUILayerEx::onTouchBegan(touch, event)) return true;
    cMissionManager* missions = cMissionManager::sharedClass();
    const int action = missions->getSlideAction();
    const bool in = action == cMissionManager::ACTION_IN;
    // The manager's state says the banner is moving while no slide action runs on this node, so it
    // has stalled part way; asking for the slide-out gets it going again.
    const bool outStill = action == cMissionManager::ACTION_SLIDING_OUT && !getActionByTag(kSlideOutActionTag);
    const bool inStill = action == cMissionManager::ACTION_SLIDING_IN && !getActionByTag(kSlideInActionTag);
    if (in || outStill || inStill) missions->outactionMissioninfo();
    // The touch is not claimed, so whatever lies under the banner can still receive it.
    return false;
}

namespace {
using uilayout::isCommand;
}  // namespace

void cMissionSlideUI::OnMissionCommand(engine::Node*, void* command) {
    cSceneNavigator& navigator = cSceneNavigator::get();
    engine::Node* scene = navigator.getCurScene();
    cOutGameScript& script = cOutGameScript::get();
    // Banner buttons do nothing while a script layer or an out-game layer is up.
    if (!scene || script.IsScriptLayer() || script.getIsOutGameLayer()) return;
    cMissionManager* missions = cMissionManager::sharedClass();
    const SCENE id = navigator.getCurSceneID();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto* base = dynamic_cast<cSceneBase*>(scene);
    if (isCommand(command, "<btn>arrow_on")) {
        missions->outactionMissioninfo();
    } else if (isCommand(command, "<btn>arrow_off")) {
        missions->inactionMissioninfo(false, nullptr);
    } else if (isCommand(command, "<_btn>buffbg")) {
        if (id == SCENE_ROOM || id == SCENE_CHAMPION_LEAGUE || cGlobal::sharedClass()->getIsRoomMove()) {
            cMessageBox::ShowMessageBoxForPopupManagerTag(6, "v61_1128", nullptr, tagPOPMGR_instant_Room_MissionErrorPopup);
            return;
        }
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cBuffListPopup);
        if (base) base->checkClosePopup();
        missions->outactionMissioninfo();
        if (cBuffListPopup* list = cBuffListPopup::node())
            popups->instantPopupCurSceneAddChild(list, tagPOPMGR_instant_cBuffListPopup, true);
    } else if (isCommand(command, "<_btn>missionbg")) {
        // Missions are also refused in the jackpot league, where the buff button still works.
        if (id == SCENE_ROOM || id == SCENE_CHAMPION_LEAGUE || id == SCENE_JACKPOT_LEAGUE ||
            cGlobal::sharedClass()->getIsRoomMove()) {
            cMessageBox::ShowMessageBoxForPopupManagerTag(6, "v58_1310", nullptr, tagPOPMGR_instant_Room_MissionErrorPopup);
            return;
        }
        engine::Node* open = popups->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup);
        // A result of 0 for a mission popup that is already open ends the tap here, before other
        // popups are closed.
        if (open && base && base->checkScenePopup(open, tagPOPMGR_instant_cMissionPopup) == 0) return;
        if (base) base->checkClosePopup();
        missions->outactionMissioninfo();
        missions->showPopup(-1);
    }
}

void cMissionSlideUI::successEffectAniEnd(engine::Node*) {
    cMissionManager* missions = cMissionManager::sharedClass();
    for (int64_t sequence : missions->getActiviteMission())
        if (cMission* mission = missions->find(sequence))
            if (mission->getState() == MissionManagerDefine::STATE_REWARD_READY && !mission->getIsCompletedAni())
                mission->setIsCompletedAni(true);
    // The rebuild of a banner that is in asks for its slide-out (after the option-83 delay when
    // one is due).
    missions->updateSlideMission();
}
