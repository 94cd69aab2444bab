#pragma once
// The adventure map process (map kind 5): its music and voices, the pinball betting game, the
// boss's messages and the attack requests.
#include "screens/InGame/MapProcess/cMapBase.h"

class cAdventureMap : public cMapBase {
public:
    static constexpr int TEL_MAP_ATTACK_BOSS = 1025;
    static constexpr int TEL_MAP_ATTACK_BOSS_EFFECT = 1026;
    static constexpr int TEL_MAP_BOSS_REGEN_EFFECT = 1027;
    static constexpr const char* kBossNumFile = "spr/AdventureBossNum.zqspr";

    static cAdventureMap* node();
    static cMapBase* createMapProcess() { return node(); }
    void initSoundFileName() override;
    void OnReceive(int id, char* body, int length) override;
    void OnMessage(defaulTel* tel) override;
    cMiniGame* createBettingMiniGame() override;

    // The controlled player's attack on the boss: power 0..100 goes out as power / 100 (6037).
    virtual void NET_ATTACK_BOSS(int delayMs, CStateMachine* sender, int power, int value);
    virtual void NET_ATTACK_BOSS_EFFECT(int delayMs, CStateMachine* sender);
    virtual void NET_BOSS_REGEN_EFFECT(int delayMs, CStateMachine* sender);

    // The delay of the boss dice button after a weak point is taken: max(L, 900) + L - 1000 for
    // the weak-point scene's length L in ms, 900 under auto-play state 2.
    static int weakPointDiceDelay(int lengthMs, bool autoPlay);

protected:
    cAdventureMap() = default;
    void receiveBossMessage(const char* body, int id, int length);
    void takeOver(const char* body);
    void refreshAttackValues();
    void bossAppears(const char* body);
    void towerValue(const char* body);
    void weakPointTaken(const char* body);
    void attackResult(const char* body);
};
