#pragma once
// The overview of what the missions of the player's kind give (instant popup 573), from
// "spr/mission.zqspr". Its "do not show" box hides it for a day (check time
// "MISSION_REWARD_POPUP").
#include "ui/CCZqPopupEx.h"
#include "model/Mission/cMission.h"

class cMissionRewardPopup : public CCZqPopupEx {
public:
    static cMissionRewardPopup* node();
    // The scene name follows the missions present and the kind; a given scene replaces it.
    // False when the layout cannot be built.
    bool initMissionReward(MissionManagerDefine::eTargetUser kind, const char* scene, bool oncePerTime);
    void OnCommand(engine::Node* sender, void* command);
    const std::string& getSceneName() const { return m_sceneName; }
    // The overview scene the missions present give for that kind.
    static std::string rewardSceneName(MissionManagerDefine::eTargetUser kind);

protected:
    cMissionRewardPopup() = default;

private:
    void showNotLook();
    bool m_notLook = false;
    std::string m_sceneName;
};
