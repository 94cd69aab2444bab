/*
 * Runs a one-die practice game: a press is counted and reported, then rolls the die if the game is
 * started, enabled and not already rolling. A timer ends the roll after kRollSeconds.
 */
#include "Scene/Patch/PracticeDiceControl.h"

#include <cstring>

#include "RenderBridge/CCZqFont.h"
#include "Util/MathUtil.h"

PracticeDiceControl* PracticeDiceControl::node() {
    auto* control = new PracticeDiceControl;
    // The screen comes from the content; without it the game still counts and rolls.
    if (!control->initWithMultiSceneOfFile("spr/LoadingPlay.zqspr", "dice_play") && !control->init()) {
        delete control;
        return nullptr;
    }
    control->setCommandTarget(control, &PracticeDiceControl::onDiceCommand);
    control->autorelease();
    return control;
}

void PracticeDiceControl::playDiceGame() {
    // Both flags are needed for a roll, so enableGame(true) alone does not start the game.
    m_playing = true;
    m_enabled = true;
}

void PracticeDiceControl::enableGame(bool enabled) {
    m_enabled = enabled;
    if (!enabled && m_rolling) {
        // The pending timer is cancelled with the roll; otherwise it could cut short a roll begun
        // soon after enabling again.
        unschedule(&PracticeDiceControl::endRoll);
        m_rolling = false;
    }
}

void PracticeDiceControl::pressDice() {
    ++m_pressCount;
    if (engine::Node* button = getControl("<btn>dice")) button->setTag(m_pressCount);
    if (m_pressTarget) m_pressTarget(m_pressCount);
    // The press is already counted and reported here, so an owner that disables the game in its
    // callback stops this very roll.
    if (!m_playing || !m_enabled || m_rolling) return;
    m_rolling = true;
    m_lastRoll = GetRandomValue(1, 6);
    if (CCZqFont* number = getControlAsCCZqFont("<text>dice")) number->setText(std::to_string(m_lastRoll).c_str());
    scheduleOnce(&PracticeDiceControl::endRoll, kRollSeconds);
}

void PracticeDiceControl::onDiceCommand(engine::Node*, void* command) {
    if (command && std::strcmp(static_cast<const char*>(command), "<btn>dice") == 0) pressDice();
}

void PracticeDiceControl::endRoll(float) { m_rolling = false; }

void PracticeDiceControl::removeControl() {
    // Ends a running roll and its timer before the control leaves its parent, which may free it.
    enableGame(false);
    m_playing = false;
    removeFromParentAndCleanup(true);
}
