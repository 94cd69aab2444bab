#pragma once
#include <memory>

#include "ui/CCZqPopupEx.h"
#include "model/Data/MissionTableRecords.h"

// The tip of one step (instant popup 288): its help title and text, and buttons that jump to
// the game guide or to the screen where the step is played.
class cMissionTipPopup : public CCZqPopupEx {
public:
    static cMissionTipPopup* node();
    bool initTip();
    void createUi(const _MISSION_ITEM& step);
    // From an event mission's description; false without the mission or its description.
    bool createUi(int type, int seq);
    void OnCommand(engine::Node* sender, void* command);
    const _MISSION_ITEM& getStep() const { return *m_step; }

protected:
    cMissionTipPopup();

private:
    std::unique_ptr<_MISSION_ITEM> m_step;
};
