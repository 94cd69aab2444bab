#pragma once
// The main buttons of the family entry scene: a random search, the creation form, and the list
// of received invitations with its "<_scene>new" mark.
#include "RenderBridge/CCZqUILayerEx.h"

class cFamilyButtonLayer : public CCZqUILayerEx {
public:
    static constexpr int kTag = 606;
    // Null when the "main_btn" scene is missing.
    static cFamilyButtonLayer* node();
    // The "main_btn" scene; "<btn>make" is on once the level allows creating a family.
    bool initButtonLayer();
    using CCZqUILayerEx::OnCommand;
    void onCommand(engine::Node* node, void* command);
    // The re-join penalty is over; while it runs its notice is shown.
    static bool checkCreateLimit();

protected:
    cFamilyButtonLayer() = default;
};
