#pragma once
// The explanation of the black hole square (or of the map's own squares): "mapinfo_1_BlackHole"
// of "spr/mapinfo.zqspr" undimmed on map kind 1, "mapinfo_<kind>" with a dimmed background on
// the others. It stays until its close button.
#include "CUIPopUp.h"

class CBlackHoleInfoPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 46;
    // The information layer's tag it is placed under.
    static constexpr int kTag = 45;
    static constexpr const char* kFile = "spr/mapinfo.zqspr";

    static CBlackHoleInfoPopUp* node();
    bool initBlackHoleInfoPopUp();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);

protected:
    CBlackHoleInfoPopUp() = default;
};
