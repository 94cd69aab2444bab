#pragma once
// The reward selection of a cube (instant popup 246): the player chooses rewardSelectCount
// rewards (type 1) or boxes (type 2) and sends the choice; the server's answers reveal them.
// Its confirmation is popup 245 and its cancel question popup 809.
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "CubeRecords.h"

class CCZqUILayerEx;

class cCubeSelectRewardPopup : public CCZqPopupEx {
public:
    static cCubeSelectRewardPopup* node();
    // Loads the layout; false without it.
    bool initPopup();

    void initCubeSelectBlindRewardPopup();
    int getSelectMaxCount() const;
    bool isPosibleSelectReward() const;
    void SelectUpdate(int index);
    void selectGetRewardBtn();
    void SendCS_ASK_CUBE_SELECT_REWARD(bool blind);
    void createResultPopup();
    void openRewardBox();
    void openGachaRewardBox();
    void removeAllLayerNotScroll();
    static void CloseSelectRewardPopup();
    // The wrapper (tag 113) showing reward index, or null.
    CCZqUILayerEx* getWrapper(int index) const;

    void OnCommand(engine::Node* node, void* command);
    void OnCommandReward(engine::Node* node, void* command);
    void OnCommandRewardResult(engine::Node* node, void* command);
    void OnCommandRewardCancel(engine::Node* node, void* command);

protected:
    cCubeSelectRewardPopup() = default;

private:
    const std::vector<_CUBE_REWARD>* rewards() const;
    void place(CCZqUILayerEx* wrapper, int total, int position);
    void clearPlaces();
    void showRevealButtons();
    void updateSelectInfo(int max);
    void sendTimedOut(float dt);
    CCZqUILayerEx* openCell(const _CUBE_REWARD& reward, bool chosen, int index);

    std::vector<int> m_selection;
    bool m_sendPending = false;
};
