#pragma once
// The day's first PvP difficulty choice of the attack lobby ("start_pop", instant popup 542): it
// opens on hard, refuses a difficulty without three usable cards with a 3-s hint (543), and OK
// starts the first opponent search with the chosen difficulty.
#include <string>

#include "ui/CCZqPopupEx.h"

class cTreasureDifficultChoicePopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 542;
    static constexpr int kHintTag = 543;
    static constexpr int kSelectEffectTag = 1002;
    static constexpr float kHintSeconds = 3.0f;

    static cTreasureDifficultChoicePopup* node();
    bool InitPopup();
    void SelectMode(int mode);
    void ShowInstantPopup(const std::string& key);
    static void RemoveInstantPopup();
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    cTreasureDifficultChoicePopup() = default;

private:
    int m_mode = 0;  // 1 easy, 2 normal, 3 hard
};
