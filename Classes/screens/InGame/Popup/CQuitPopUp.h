#pragma once
// The question whether to give the match up, opened from the HUD or the back key. Only a match
// against the computer can be given up from it; in any other match its confirm button is inert.
#include "CUIPopUp.h"

class CQuitPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 41;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";
    static constexpr const char* kScene = "popIngmaeQuit";

    static CQuitPopUp* node();
    bool initQuitPopUp();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

protected:
    CQuitPopUp() = default;
};
