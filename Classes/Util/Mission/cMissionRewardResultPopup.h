#pragma once
// The list of the rewards one mission reward brought (instant popup 577): the rows it is
// given, kept without a layout of its own.
#include <vector>

#include "RenderBridge/CCZqPopupEx.h"
#include "Util/Mission/MissionRewardRecords.h"

class cMissionRewardResultPopup : public CCZqPopupEx {
public:
    static cMissionRewardResultPopup* node();
    void setRewardList(const std::vector<stREWARD_RESULT_TYPE>& rewards) { m_rewards = rewards; }
    const std::vector<stREWARD_RESULT_TYPE>& getRewardList() const { return m_rewards; }

protected:
    cMissionRewardResultPopup() = default;

private:
    std::vector<stREWARD_RESULT_TYPE> m_rewards;
};
