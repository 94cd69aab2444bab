#pragma once
// The treasure match scene (id 27): its game clock, whether the start animation was shown, the
// start time and limit the server gave, and the time left (the screen itself is not built).
//
#include <cstdint>

#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cTreasureInGameScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cTreasureInGameScene* node();

    bool getIsStartAnimationView() const { return m_startAnimationViewed; }
    void setIsStartAnimationView(bool viewed) { m_startAnimationViewed = viewed; }
    // Epoch seconds, as the server sends them (32-bit).
    int32_t getStartGameTime() const { return m_startGameTime; }
    void setStartGameTime(int32_t when) { m_startGameTime = when; }
    int32_t getLimitTime() const { return m_limitTime; }
    // A new limit restarts the time left.
    void setLimitTime(int32_t seconds) {
        m_limitTime = seconds;
        m_remainTime = static_cast<float>(seconds);
    }
    // Counts the game clock down by that many seconds, never below zero.
    void UpdateRemainTime(float seconds);
    float getRemainTime() const { return m_remainTime; }

protected:
    cTreasureInGameScene() : cSceneBase(SCENE_TREASURE_INGAME) {}

private:
    bool m_startAnimationViewed = false;
    int32_t m_startGameTime = 0;
    int32_t m_limitTime = 0;
    float m_remainTime = 0;

    // ---- the board's gold line (the board, "stage_1", is child 0 of the scene layer) ----
public:
    // Gold a new roll of the player's dice costs.
    int32_t getDiceChangePrice() const { return m_diceChangePrice; }
    void setDiceChangePrice(int32_t gold) { m_diceChangePrice = gold; }
    // The player's gold in "<_text>AllGold"; the dice button's gold badge shows the roll price.
    void UpdateGoldInfo();
    static constexpr int kBoardTag = 0;

private:
    int32_t m_diceChangePrice = 0;
};
