#pragma once
// The tooltip of an owned piece ("holding_list_info_R" or "_L" of "spr/family_main.zqspr"): its
// name, buff and remaining time (every second, in the text table's colour of each state), and
// in the own home the install button of a stored piece. A touch outside closes it.
#include "model/Readers/FamilyRecords.h"
#include "ui/CCZqPopupEx.h"

class cHaveFunitureToolTipPopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/family_main.zqspr";

    static cHaveFunitureToolTipPopup* node();
    bool init() override;
    // Builds nothing for a negative cell index; cells 0 to 2 take the right-hand tooltip.
    bool initPop(const stFurniture* record, int cellIndex);
    void updateBuffTime(float dt);
    const stFurniture& getFurniture() const { return m_furniture; }

    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);
    void onClosePopup() override;
    void onExit() override;

protected:
    cHaveFunitureToolTipPopup() = default;

private:
    stFurniture m_furniture{};
};
