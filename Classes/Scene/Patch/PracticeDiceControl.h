#pragma once
// The practice dice game shown while a patch downloads: one die the player rolls with a
// button. Each press counts in the button's tag and is reported to the owner; a roll keeps
// the game running until its animation ends, which the patch scene waits for before leaving.
#include "RenderBridge/CCZqUILayer.h"

class PracticeDiceControl : public CCZqUILayer {
public:
    static constexpr float kRollSeconds = 1.0f;
    using PressCallback = engine::Callback<int>;

    static PracticeDiceControl* node();
    // Starts the game: the dice button answers from now on.
    void playDiceGame();
    void enableGame(bool enabled);
    bool isEnableGame() const { return m_enabled; }
    bool isGameRunning() const { return m_rolling; }
    // A press of the dice button: counted, reported, and a roll when the game is on.
    void pressDice();
    int getPressCount() const { return m_pressCount; }
    int getLastRoll() const { return m_lastRoll; }
    template <class T, class U>
    void setPressTarget(T* target, void (U::*fn)(int)) {
        m_pressTarget = PressCallback(target, fn);
    }
    void onDiceCommand(engine::Node* sender, void* command);
    // Stops the game and takes the control off its parent.
    void removeControl();

private:
    PracticeDiceControl() = default;
    void endRoll(float);
    bool m_enabled = false;
    bool m_playing = false;
    bool m_rolling = false;
    int m_pressCount = 0;
    int m_lastRoll = 0;
    PressCallback m_pressTarget;
};
