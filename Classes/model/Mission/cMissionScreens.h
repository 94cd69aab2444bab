#pragma once
// What the mission and buff managers ask of the screens: the mission popup they open and tell
// about progress, and the buff popups they queue.
// The screens implement it; the app's start-up sets the implementation once (set). Until then
// get() answers with screens that make nothing: every popup is null and nothing is redrawn.
#include <cstdint>
#include <set>

class cMission;
struct MISSION_PLAY_INFO;
struct stREWARD_RESULT_TYPE;
namespace engine {
class Node;
}

class cMissionScreens {
public:
    virtual ~cMissionScreens() = default;

    // --- the mission popup (instant 572) ---
    // A new cMissionPopup, or null.
    virtual engine::Node* MissionPopup() = 0;
    // cMissionPopup::updateTab of the popup.
    virtual void MissionPopupUpdateTab(engine::Node* popup, int type, int64_t sequence) = 0;
    // cMissionPopup::rewardCompleted: the mission's last reward was taken.
    virtual void MissionPopupRewardCompleted(engine::Node* popup, int step) = 0;
    // The scene manager is between two scenes.
    virtual bool IsSceneTransition() const = 0;
    // cSceneBase::checkClosePopup of the current scene.
    virtual void CheckClosePopup() = 0;

    // The bingo reward popup (instant 575) of a bingo mission's lines, from the answer's rows.
    virtual void ShowBingoRewardPopup(engine::Node* popup, const cMission* bingo, int lines,
                                      const stREWARD_RESULT_TYPE* rows) {
        (void)popup, (void)bingo, (void)lines, (void)rows;
    }

    // --- the slide banner (child 523 of the current scene; nothing without the screens) ---
    // The refresh after the pending set was taken: scene checks, rebuild, slide requests.
    virtual void RefreshBanner(bool delayOut) { (void)delayOut; }
    // Rebuilds the banner with the completed set.
    virtual void BuildBanner(const std::set<int64_t>& completed) { (void)completed; }
    // Runs the banner's slide state machine.
    virtual void CheckSlideAction() {}
    // Plays the completion stars on the banner.
    virtual void SuccessEffectPlay() {}
    // Puts the banner on top of the scene's popups: false when there is no banner.
    virtual bool ReorderBanner() { return true; }
    // Raises the banner's mission part to that z order of its parent.
    virtual void RaiseBannerMissionPart(int z) { (void)z; }
    // The family mission notice over the family home.
    virtual void ShowFamilyMissionInfo() {}
    virtual void CloseFamilyMissionInfo() {}

    // --- the family mission panel ---
    // A family mission step completed: the open family part of the mission popup updates the
    // slots of that mission and checks the tab of the next one.
    virtual void FamilyMissionCompleted(const MISSION_PLAY_INFO& record) { (void)record; }
    // In the lobby its menu buttons are redrawn.
    virtual void RefreshLobbyMenu() {}

    // --- the buff popups (none while the screens have no such popup: nothing is queued) ---
    // A cBuffDirectInfoPopup with something to show, or null.
    virtual engine::Node* BuffDirectInfoPopup() { return nullptr; }
    // A cBuffBuyPopup filled with the ended buffs (InitBuffInfo), or null.
    virtual engine::Node* BuffBuyPopup() { return nullptr; }
    // cBuffBuyPopup::ShowNotiHighLevelCountOne.
    virtual void ShowNotiHighLevelCountOne(engine::Node* popup) { (void)popup; }
    // The screens whose prices and rates follow the active buffs redraw them: the card enchant
    // layer of the card scene, the lucky-item enchant layer, the open family popup's clover buff.
    virtual void UpdateBuffUIEffect() {}

    // --- the family home ---
    // The family holds the furniture piece but has not placed it in the home.
    virtual bool IsFurnitureHeldNotPlaced(int furnitureId) const {
        (void)furnitureId;
        return false;
    }

    static cMissionScreens& get();
    // The implementation lives as long as the program (or until set again, or set(nullptr)).
    static void set(cMissionScreens* screens);
};
