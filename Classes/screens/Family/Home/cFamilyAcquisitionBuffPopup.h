#pragma once
// The buff the user has just taken from a furniture of the home ("pop_buff" of
// "spr/Family_main.zqspr", instant popup 761): its icon, description and duration. Not opened
// when the furniture or its buff row is missing.
#include "ui/CCZqPopupEx.h"

class cFamilyAcquisitionBuffPopup : public CCZqPopupEx {
public:
    ~cFamilyAcquisitionBuffPopup() override = default;
    static constexpr int kTag = 761;
    static constexpr const char* kScene = "pop_buff";

    static cFamilyAcquisitionBuffPopup* node();
    // Builds the popup for the owned furniture and adds it as instant popup 761; false when it
    // cannot be built.
    static bool show(int furnitureID);
    // False for an id of 0 or less, when the popup file cannot be loaded or the popup cannot be
    // filled.
    bool initFamilyAcquisitionBuffPopup(int furnitureID);
    // Fills the icon and texts from the owned furniture and its buff row; false without them.
    bool UpdateBuff(int furnitureID);
    void OnCommand(engine::Node* node, void* command);

protected:
    cFamilyAcquisitionBuffPopup() = default;
};
