/*
 * Builds a popup that previews mission rewards from one scene of the mission layout.
 * initMissionReward picks and loads the scene and sets the starting state of the "do not show"
 * box, so it has to return true before the popup is of use; OnCommand then handles the two
 * buttons. The box state lives in m_notLook and is stored under a single check-time key, whichever
 * scene was shown.
 */
#include "cMissionRewardPopup.h"

#include <cstring>

#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"
#include "model/GameRuleUtil.h"
#include "model/Mission/cMissionManager.h"
#include "model/cSoundManager.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kMissionFile = "spr/mission.zqspr";
constexpr const char* kCheckTimeKey = "MISSION_REWARD_POPUP";
constexpr int kButtonSound = 7;

using uilayout::isCommand;
}  // namespace

cMissionRewardPopup* cMissionRewardPopup::node() {
    auto* popup = new cMissionRewardPopup();
    popup->autorelease();
    return popup;
}

// The tests run in order: one mission of MISSION_TYPE_ALL decides the scene whatever the kind, and
// only without one does the kind count. A kind that matches no test gives an empty name, which
// makes initMissionReward return false.
std::string cMissionRewardPopup::rewardSceneName(MissionManagerDefine::eTargetUser kind) {
    cMissionManager* missions = cMissionManager::sharedClass();
    if (missions->getMissionCount(MISSION_TYPE_ALL, -1) >= 1) return "Rewardpop_all";
    if (kind == MissionManagerDefine::TARGET_USER_NORMAL)
        return missions->getMissionCount(MISSION_TYPE_NORMAL, -1) > 0 ? "Rewardpop_normal_normal" : "Rewardpop_normal";
    if (kind == MissionManagerDefine::TARGET_USER_NEW) return "Rewardpop_new";
    if (kind > MissionManagerDefine::TARGET_USER_NEW) return "Rewardpop_comeback";
    return std::string();
}

bool cMissionRewardPopup::initMissionReward(MissionManagerDefine::eTargetUser kind, const char* scene,
                                            bool oncePerTime) {
    m_sceneName = scene && *scene ? std::string(scene) : rewardSceneName(kind);
    if (m_sceneName.empty()) return false;
    if (!initWithMultiSceneOfFile(kMissionFile, m_sceneName.c_str(), true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cMissionRewardPopup::OnCommand);
    adjustUINodeToCenter();
    // The effect is optional: without a scene named like the chosen one plus "_eft", the popup
    // still opens.
    if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kMissionFile, (m_sceneName + "_eft").c_str())) {
        effect->aniSetPlayLoop(true);
        effect->playAnimation();
        addChild(effect);
    }
    // With oncePerTime set the stored time is not asked for and the box starts clear.
    m_notLook = !oncePerTime && !cGlobal::sharedClass()->CheckOpenTime(kCheckTimeKey);
    showNotLook();
    return true;
}

void cMissionRewardPopup::showNotLook() {
    if (engine::Node* box = getControl("<_scene>not_look_cheak")) box->setVisible(m_notLook);
}

void cMissionRewardPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>not_look")) {
        const bool before = m_notLook;
        m_notLook = !m_notLook;
        // A box ticked now stores the time; one cleared now stores "0".
        cGlobal::sharedClass()->SaveCheckTime(kCheckTimeKey, before);
        showNotLook();
        // Ticking and clearing the box both close the popup.
        closePopup(nullptr);
    } else if (isCommand(command, "<btn>Receive")) {
        closePopup(nullptr);
    }
}
