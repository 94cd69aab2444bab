#pragma once
// The bonus stage offer after a cleared PvE stage ("pop_2", instant popup 537): play the bonus
// stage, or go on to the next stage (or leave). Closes itself after either button.
#include "ui/CCZqPopupEx.h"

class cTreasureInGameScene;

class cBonusStagePopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 537;
    static cBonusStagePopup* node();
    bool InitPopup();

    virtual cTreasureInGameScene* getInGameScene() const { return m_scene; }
    virtual void setInGameScene(cTreasureInGameScene* scene) { m_scene = scene; }
    virtual bool getGoingNextStage() const { return m_goingNextStage; }
    virtual void setGoingNextStage(bool next) { m_goingNextStage = next; }

    // The box effect in "<layer>box_eft".
    void SetBonusStagePopup();
    void OnCommand(engine::Node* sender, void* command);

protected:
    cBonusStagePopup() = default;

private:
    cTreasureInGameScene* m_scene = nullptr;  // the running duel
    bool m_goingNextStage = false;
};
