#pragma once
// The automatic-match guide of the channel select screen: the class the player is matched in,
// the week's counted matches played and the player's overall rank.
#include "ui/CCZqPopupEx.h"

class AutoMatchGuidePopup : public CCZqPopupEx {
public:
    static AutoMatchGuidePopup* node();
    bool init() override;
    void OnCommand(engine::Node* node, void* name);

    // The rank text: the percentile "v66_1211" above rank 1000, else "v66_1210" with the rank.
    static std::string rankText(int rank, int totalUsers);

protected:
    AutoMatchGuidePopup() = default;
    bool m_building = false;
};
