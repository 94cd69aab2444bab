#pragma once
// The start-square notice: the player picks a square to build on or a camp to repair, or
// confirms with its button, which sends the start-square choice.
#include "screens/InGame/Popup/CUIPopUp.h"

class CDominianStartBuildOrRepairChoosePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 18;
    static CDominianStartBuildOrRepairChoosePopUp* node();
    ~CDominianStartBuildOrRepairChoosePopUp() override;
    // False when its scene cannot be built.
    bool initDominianStartBuildOrRepairChoosePopUp(int serverNumber);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);
    int getServerNumber() const { return m_serverNumber; }

protected:
    CDominianStartBuildOrRepairChoosePopUp() = default;
    int m_serverNumber = -1;
};
