#pragma once
// The rewards one mission reward brought (instant popup 577, "pop_reward_select2" of
// "spr/mission.zqspr"): fewer than five go into the fixed layers "<layer>item_list<n>_<i>", five
// or more into the scroll list "<scroll>item_list", filled under one scroll lock. Each reward is
// an "item_list" slot with its icon, its name and its mailbox or received tag.
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "model/Mission/MissionRewardRecords.h"

class CCZqUILayer;

class cMissionRewardResultPopup : public CCZqPopupEx {
public:
    static constexpr int kFixedLayoutLimit = 5;

    // Null when the layout cannot be built.
    static cMissionRewardResultPopup* node();
    // Appends copies of the rows.
    void setRewardList(const std::vector<stREWARD_RESULT_TYPE>* rewards);
    const std::vector<stREWARD_RESULT_TYPE>& getRewardList() const { return m_rewards; }
    // False for an empty list (the caller shows nothing).
    bool createUi();
    // The slot of reward index; null for a row with neither an item nor a currency.
    CCZqUILayer* makeItemSlot(int index);
    void makeLayerList();
    void makeScrollList();
    void OnCommand(engine::Node* sender, void* command);

protected:
    cMissionRewardResultPopup() = default;

private:
    std::vector<stREWARD_RESULT_TYPE> m_rewards;
};
