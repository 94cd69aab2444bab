#pragma once
// The treasure match scene (id 27): its game clock, whether the start animation was shown, the
// start time and limit the server gave, and the time left (the screen itself is not built).
//
#include <cstdint>

#include "Net/MatchRecords.h"
#include "Net/PacketRecords.h"
#include "Scene/Treasure/TreasureReadyRecords.h"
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

    // ---- the duel the hub set up: its ready answer, the chosen dice and lucky item, the stage ----
public:
    const TreasureAttackReadyInfo& getReadyInfo() const { return m_readyInfo; }
    void setReadyInfo(const TreasureAttackReadyInfo& info) { m_readyInfo = info; }
    const ACTIVE_SKILL_INFO& getActiveSkillInfo() const { return m_activeSkill; }
    void setActiveSkillInfo(const ACTIVE_SKILL_INFO& skill) { m_activeSkill = skill; }
    const TreasureItem& getSelectDice() const { return m_selectDice; }
    void setSelectDice(const TreasureItem& dice) { m_selectDice = dice; }
    const TreasureDiceLuckyItem& getSelectLuckyItem() const { return m_selectLucky; }
    void setSelectLuckyItem(const TreasureDiceLuckyItem& lucky) { m_selectLucky = lucky; }
    int getDifficult() const { return m_difficult; }
    void setDifficult(int difficulty) { m_difficult = difficulty; }
    int getStage() const { return m_stage; }
    void setStage(int stage) { m_stage = stage; }
    // 1001: the player left for the dice inventory or the shop from a treasure list.
    int getState() const { return m_state; }
    void setState(int state) { m_state = state; }

private:
    TreasureAttackReadyInfo m_readyInfo{};
    ACTIVE_SKILL_INFO m_activeSkill{};
    TreasureItem m_selectDice{};
    TreasureDiceLuckyItem m_selectLucky{};
    int m_difficult = 0;
    int m_stage = 0;
    int m_state = 0;
};
