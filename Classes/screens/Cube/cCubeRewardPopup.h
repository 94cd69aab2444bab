#pragma once
// The fixed rewards of an opened cube (instant popup 244): one to three in places 1, 2 and 4,
// four in fixed places, more in a scroll list; the mailbox button unless every reward is an
// item of category 8 or a room move is pending. It shows only what the server's reward answer
// listed (the cube scene's reward list).
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "CubeRecords.h"

class CCZqUILayerEx;

class cCubeRewardPopup : public CCZqPopupEx {
public:
    static cCubeRewardPopup* node();

    void InitCubeResultNormalPopup();
    void InitCubeResultSlidePopup();
    void InitCubeResultPopup();
    void CreateCubeResultNormal(int n, const std::vector<_CUBE_REWARD>& list);
    void CreateCubeResultSlide(int n, const std::vector<_CUBE_REWARD>& list);
    // One reward cell (tag index + 1) with its effects and mail marks.
    CCZqUILayerEx* CreateSlot(int index, const _CUBE_REWARD& reward);
    bool isCheckRewardCube() const;
    void ShowReward(engine::Node* node);
    void OnCommand(engine::Node* node, void* command);

    // ---- cells shared with the selection popup ----
    // Scene "item_list": icon and name of the reward, the two mail marks hidden.
    static CCZqUILayerEx* CreateRewardCell(const _CUBE_REWARD& reward);
    // Scene "item_bg" holding the cell in its "<_layer>item".
    static CCZqUILayerEx* WrapCell(CCZqUILayerEx* cell, int cellTag);
    // The looping back effect and the front effect in "<layer>selectEffect_back", and the
    // received or mailed mark.
    static void MarkReceived(CCZqUILayerEx* cell, const _CUBE_REWARD& reward);
    // The dark background fades in and the title plays once.
    static void OpenLikeRewards(CCZqPopupEx* popup);

protected:
    cCubeRewardPopup() = default;
};
