#pragma once
// The small popups of a watched match: the diamond shortage of a paid cheer-up, the question
// whether to stop watching, and the bubble listing who watches.
#include "CUIPopUp.h"

class CDiaShortagePopup : public CUIPopUp {
public:
    static constexpr int kKind = 61;
    static CDiaShortagePopup* node();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

protected:
    CDiaShortagePopup() = default;
    bool initPopup();
};

class CObserveGameLeaveRoomPopup : public CUIPopUp {
public:
    static constexpr int kKind = 59;
    static CObserveGameLeaveRoomPopup* node();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

protected:
    CObserveGameLeaveRoomPopup() = default;
    bool initPopup();
};

class CObserverListPopup : public CUIPopUp {
public:
    static constexpr int kKind = 62;
    static constexpr float kCloseDelay = 2.0f;
    static constexpr int kScrollFrom = 6;
    static constexpr const char* kFile = "spr/hud.zqspr";

    static CObserverListPopup* node();
    // The bubble's scene for a watcher count.
    static const char* sceneFor(int count, char* out, size_t size);
    void callbackClosePopup(float dt);
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    CObserverListPopup() = default;
    bool initPopup();
    void restartTimer();
};

// The HUD's openers: each replaces an earlier popup of its kind on the match scene.
namespace watchpopup {
bool openSendCheerUp(int clientSlot);
bool openObserveLeave();
bool openObserverList();
}  // namespace watchpopup
