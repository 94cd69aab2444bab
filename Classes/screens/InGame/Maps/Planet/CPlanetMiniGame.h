#pragma once
// The planet map's betting game on the popup frame: in up to three stages the player picks left
// ("<btn>BtnLeft", 1) or right ("<btn>BtnRight", 2) on the "ready_btn" layer, or stops after a
// win; the server decides each stage. The result animation is named from the stage and the
// earlier picks ("L3_success_02" …), the next stage's ready animation from the picks ("_LR" …).
// Only the client whose controlled player is the game's player gets working buttons.
#include <vector>

#include "screens/InGame/Bonus/cMiniGameBase.h"

class CCZqUILayerEx;

class CPlanetMiniGame : public cMiniGameBase {
public:
    static constexpr int kTagReadyButtons = 68;
    static constexpr int kReadyButtonsZ = 2;

    static CPlanetMiniGame* node();
    ~CPlanetMiniGame() override;

    bool initMiniGame() override;
    void setMiniGameData(const SScBettingMacau* record) override;
    CCZqLayer* getAniPlayLayer() override;
    engine::Node* getResultLayer() override;
    ZqString getStrResultMultiScene(int pick, bool success, int stage) override;
    void sendBettingInfo(int pick, bool go, bool flag) override;
    void UpdateSmallCard() override;
    void EndResultLose(engine::Node* node) override;
    void EndBettingUserStop(engine::Node* node) override;
    void EndPlayResultWithReady(engine::Node* node) override;
    void EnableSelectBtn(engine::Node* popup, bool on) override;

    void OnCommand(engine::Node* node, void* name);
    void SetBettingResult(const SScBettingMacauResult* result);
    void VisibleSelectBtn(bool visible);
    void SetVisibleSelectBtn() { VisibleSelectBtn(true); }
    // The ready animation's suffix for the next stage from the earlier picks.
    std::string GetReadyMutliSceneName(int stage) const;

    CCZqUILayerEx* getReadyButtons() const;

protected:
    CPlanetMiniGame() = default;

private:
    bool m_ownGame = false;
    std::vector<int> m_picks;
};
