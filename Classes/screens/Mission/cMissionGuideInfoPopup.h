#pragma once
// The guide bubble of one mission (or of the family missions): its guide and tip texts and,
// when the mission has a game guide page, a button that jumps there. One bubble is on screen at
// a time; a touch anywhere closes it.
#include "ui/CCZqUILayerEx.h"

class cMissionGuideInfoPopup : public CCZqUILayerEx {
public:
    static cMissionGuideInfoPopup* node();
    // False when the mission or its description is missing (the caller adds nothing).
    bool createUI(int type, int code, bool family);
    void OnCommand(engine::Node* sender, void* command);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The bubble on screen, or null.
    static cMissionGuideInfoPopup* alreadypoped;

protected:
    cMissionGuideInfoPopup() = default;

private:
    int m_type = 0;
    int m_code = 0;
};
