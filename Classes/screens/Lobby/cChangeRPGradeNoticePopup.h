#pragma once
// The notice that the player's automatic-matching grade (economy, business, first) went up or down
// since the last look; only its confirm button closes it.
#include "ui/CCZqPopupEx.h"

class cChangeRPGradeNoticePopup : public CCZqPopupEx {
public:
    static cChangeRPGradeNoticePopup* node();
    // False for a grade outside 0 to 2 or a layout that cannot be loaded.
    bool initChangeRPGradeNoticePopup(bool promotion, int grade);
    void OnCommand(engine::Node* node, void* name);

protected:
    cChangeRPGradeNoticePopup() = default;
};
