#pragma once
// The two small popups around a tutorial: the announcement with its reward that starts the
// tutorial on "ok", and the reward shown by the guide scripts at the end. What they share is
// turning a tutorial's reward into rows and a row into an icon and a name.
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/CCZqPopupEx.h"

class CCZqUILayer;

struct RewardPopupData {
    int32_t itemId = -1;
    int32_t luckyItemId = -1;
    int32_t rewardKind = 0;
    int64_t amount = 0;
    bool currency = false;  // the row made from the tutorial's reward kind
};

class TutorialRewardPopupCommonLogic {
public:
    // The currency row first (when the tutorial has a reward kind), then the item or lucky-item
    // row (when it has a reward item). Empty without the tables or the tutorial's record.
    static void GetPopupRewardDataList(int type, std::vector<RewardPopupData>& rows);
    static void SetRewardDataToUILayer(CCZqUILayer* layer, const RewardPopupData& row, const char* iconLayerName,
                                       const char* nameTextName);
};

class cTutorialRewardPopup : public CCZqPopupEx {
public:
    static constexpr int kInstantTag = 378;
    static cTutorialRewardPopup* node();
    // Builds the popup and shows it: queued as order 73 for any scene, or at once on the current
    // scene. False when the layout cannot be built (nothing is shown then).
    bool initPop(int type, std::function<void()> onStart, bool queue);
    void UpdateUI();
    void OnCommand(engine::Node* sender, void* command);

private:
    cTutorialRewardPopup() = default;
    int m_type = -1;
    std::function<void()> m_onStart;
};

class cEndTutorialRewardPopup : public CCZqPopupEx {
public:
    static cEndTutorialRewardPopup* node();
    bool initPop(int type);
    void UpdateUI();

private:
    cEndTutorialRewardPopup() = default;
    int m_type = -1;
};
