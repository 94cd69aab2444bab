#pragma once
// The tutorial list popup, from which a player starts any tutorial again: its layout as the
// instant popup of the channel selection and its exit. It shows no tutorial slots.
//
#include "RenderBridge/CCZqPopupEx.h"

class cTutorialPopup : public CCZqPopupEx {
public:
    static constexpr int kInstantTag = 353;
    // Builds the popup (open action unless flag) and adds it to the current scene; null when the
    // layout is missing.
    static cTutorialPopup* Show(bool flag);
    void onEnter() override;
    void OnCommand(engine::Node* node, void* name);

protected:
    cTutorialPopup() = default;
};
