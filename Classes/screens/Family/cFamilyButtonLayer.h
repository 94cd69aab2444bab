#pragma once
// The main buttons of the family entry scene: a random search (also by one play time or one
// region picked first), the creation form, the guide, and the list of received invitations with
// its "<_scene>new" mark.
#include "ui/CCZqUILayerEx.h"

class cFamilyButtonLayer : public CCZqUILayerEx {
public:
    static constexpr int kTag = 606;
    // Null when the "main_btn" scene is missing.
    static cFamilyButtonLayer* node();
    // The "main_btn" scene; "<btn>make" is on once the level allows creating a family.
    bool initButtonLayer();
    using CCZqUILayerEx::OnCommand;
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* command);
    // -1 (cancelled) does nothing; otherwise a random search with that filter.
    void onCallbackPlayTime(int choice);
    void onCallbackPlayRegion(int choice);
    // The re-join penalty is over; while it runs its notice is shown.
    static bool checkCreateLimit();

protected:
    cFamilyButtonLayer() = default;
};
