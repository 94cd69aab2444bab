/*
 * Gives the mission and buff managers a concrete way to reach popups, the lobby menu and the
 * banner through the cMissionScreens interface. Every method here overrides a virtual of that
 * base, so a signature changed there has to change here too or the build stops. Popups and mission
 * parts are handed over as plain engine::Node pointers, and the class holds no state of its own
 * between calls.
 */
#pragma once
// The screens' side of the mission and buff managers' reach-up (cMissionScreens).
#include "model/Mission/cMissionScreens.h"

class cSceneMissionScreens : public cMissionScreens {
public:
    engine::Node* MissionPopup() override;
    void MissionPopupUpdateTab(engine::Node* popup, int type, int64_t sequence) override;
    void MissionPopupRewardCompleted(engine::Node* popup, int step) override;
    bool IsSceneTransition() const override;
    void CheckClosePopup() override;
    bool IsFurnitureHeldNotPlaced(int furnitureId) const override;
    void FamilyMissionCompleted(const MISSION_PLAY_INFO& record) override;
    void RefreshLobbyMenu() override;
    engine::Node* BuffDirectInfoPopup() override;
    engine::Node* BuffBuyPopup() override;
    void ShowNotiHighLevelCountOne(engine::Node* popup) override;
    void UpdateBuffUIEffect() override;
    void RefreshBanner(bool delayOut) override;
    void BuildBanner(const std::set<int64_t>& completed) override;
    void CheckSlideAction() override;
    void SuccessEffectPlay() override;
    bool ReorderBanner() override;
    void RaiseBannerMissionPart(int z) override;
    void ShowFamilyMissionInfo() override;
    void CloseFamilyMissionInfo() override;
    void ShowBingoRewardPopup(engine::Node* popup, const cMission* bingo, int lines,
                              const stREWARD_RESULT_TYPE* rows) override;
};
