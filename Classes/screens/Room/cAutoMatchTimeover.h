#pragma once
// Shown when the automatic-matching hours end while the player waits in a room: go back to the
// channel choice, or stay.
#include "ui/CCZqPopupEx.h"

class cAutoMatchTimeover : public CCZqPopupEx {
public:
    static cAutoMatchTimeover* node();
    bool init() override;
    void OnCommand(engine::Node* node, void* name);
    void onBackKey();

protected:
    cAutoMatchTimeover() = default;

private:
    bool m_building = false;
};
