#pragma once
// The camp popup of the attack-or-upgrade turn: upgrade (kind 0) or repair (kind 1) at a cost
// beside the attack. Its buttons call back into the conquest map process; under the tutorial's
// layer they also report the press to the script.
#include "screens/InGame/Popup/CUIPopUp.h"

class CDominianBaseAttackORUpgradeChoosePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 16;
    static CDominianBaseAttackORUpgradeChoosePopUp* node();
    ~CDominianBaseAttackORUpgradeChoosePopUp() override;
    // False when its scene cannot be built.
    bool initDominianBaseAttackORUpgradeChoosePopUp(int kind, bool affordable, long long cost, int serverNumber);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);
    int getServerNumber() const { return m_serverNumber; }

protected:
    CDominianBaseAttackORUpgradeChoosePopUp() = default;
    void addTutorialHint(bool affordable);
    void scriptedCommand(void* name);
    int m_serverNumber = -1;
};
