#pragma once
// The boss of the adventure map: one per match, kept in the match data's boss slot. It shows
// what the server decided about it: its activities (idle, appearance, encounter, attack, retreat,
// death), its HP gauge with counting numbers and a danger blink, one damage number per damage
// component, the weak-point mark and the kill guide, the counter-attacks on the board (meteor,
// sandstorm, robbery, sand hell), the reward texts and the flights of reward money. Every
// operation takes a delay in ms and its sender: 0 or less acts at once, more posts a telegram
// to the boss itself on the match messenger.
#include <cstdint>
#include <string>

#include "screens/InGame/Framework/defaulTel.h"
#include "screens/InGame/MapProcess/MapProcessRecords.h"
#include "wire/StructInfo.h"
#include "screens/Common/CStateMachine.h"

class CCZqPopupX;
class CCZqSprite;
class CCZqSpriteACT;

class CBossMonster : public CStateMachine {
public:
    // Telegram ids of the boss.
    enum : int {
        TEL_SHOW_WEAK_POINT = 39,
        TEL_DEMAGE_EFFECT = 40,
        TEL_DECREASE_HP_GAUGE = 41,
        TEL_HP_CHANGE = 42,
        TEL_ATTACKED_AFTER_PROCESS = 43,
        TEL_ACTIVITY_IDLE = 44,
        TEL_ACTIVITY_IN = 45,
        TEL_ACTIVITY_OUT = 46,
        TEL_ACTIVITY_ENCOUNTER = 47,
        TEL_ACTIVITY_ENCOUNTER2X = 48,
        TEL_ACTIVITY_ATTACK = 49,
        TEL_ACTIVITY_DIE = 50,
        TEL_DEACTIVE = 51,
        TEL_ACTIVE = 52,
        TEL_TRANSPARENT = 53,
        TEL_REFRESH = 54,
        TEL_MONEY_FLY = 55,
        TEL_MONEY_ROB_EFFECT = 56,
        TEL_SANDHELL_GENERATE = 57,
    };
    // States.
    enum : int {
        STATE_IDLE = 1,
        STATE_APPEAR = 2,
        STATE_GONE = 3,
        STATE_ENCOUNTER = 4,
        STATE_ATTACK = 5,
        STATE_DIE = 6,
    };
    // Counter-attacks and rewards.
    enum : int {
        BOSS_COUNTER_DESTROY_STRUCT = 1,
        BOSS_COUNTER_TOLL_DEC = 2,
        BOSS_COUNTER_MONEY_DEC = 3,
        BOSS_COUNTER_SANDHELL = 4,
        BOSS_COUNTER_NONE = 10,
        BOSS_REWARD_WITHDRAW1 = 11,
        BOSS_REWARD_WITHDRAW2 = 12,
        BOSS_REWARD_TOLL = 13,
        BOSS_REWARD_BUFF = 14,
        BOSS_REWARD_WEAKPOINT = 15,
        BOSS_REWARD_NONE = 20,
    };
    // Children by tag, and the board's.
    static constexpr int tagWEAK_POINT = 10001;
    static constexpr int tagKILL_GUIDE = 10002;
    static constexpr int tagGAUGE_PLUS = 512;
    static constexpr int tagMONEY_TEXT = 3004;   // on the board
    static constexpr int tagBLINK_FRONT = 10000;
    static constexpr int tagBLINK_TRAIL = 10002;
    static constexpr int tagBLINK_GROW = 10001;
    static constexpr int kSkillWeaknessDamage = 43;  // SKILL_TYPE_ADVENTURE_DMG_INC_WEAKNESS
    static constexpr int kDangerOption = 58;
    static constexpr int kStateValues = 16;
    static constexpr int kStateRecordBytes = 76;
    static constexpr int kBigRecordBytes = 108;
    static constexpr const char* kGaugeFile = "spr/BossHpGauge.zqspr";
    static constexpr const char* kMapGaugeFile = "spr/m5/BossHpGauge.zqspr";
    static constexpr const char* kHudFile = "spr/AdventureHud.zqspr";
    static constexpr const char* kNumFile = "spr/AdventureBossNum.zqspr";
    static constexpr const char* kStreakFile = "spr/streakInfo_Boss.zqspr";
    static constexpr const char* kLuckyFile = "spr/GameEffectBoardLuckyitem.zqspr";
    static constexpr const char* kWarningFile = "spr/GameEffectFinishWarning.zqspr";

    // The boss of a square, or null when its art cannot be loaded.
    static CBossMonster* createBossMonster(int square, int kind, int hp, int maxHp);
    static CBossMonster* node();
    ~CBossMonster() override;
    bool init() override;
    void update(float dt) override;
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    void OnMessage(defaulTel* tel) override;

    virtual bool getActive() const { return m_Active; }
    virtual void setActive(bool on) { m_Active = on; }
    virtual float getBackUpVolume() const { return m_BackUpVolume; }
    virtual void setBackUpVolume(float volume) { m_BackUpVolume = volume; }
    virtual SScPlayMoneyState getAttackRewordMoney() const { return m_AttackRewordMoney; }
    virtual void setAttackRewordMoney(SScPlayMoneyState state) { m_AttackRewordMoney = state; }
    virtual int getDiceNum() const { return m_DiceNum; }
    virtual void setDiceNum(int dice) { m_DiceNum = dice; }

    // Builds the boss; false when its sprite file or its "bossObj" cannot be loaded.
    bool initBossMonster(int square, int kind, int hp, int maxHp);

    // ---- telegram operations ----
    void BOSS_MONSTER_SHOW_WEAK_POINT(int delayMs, CStateMachine* sender, int weakNumber, int slot);
    void BOSS_MONSTER_DEMAGE_EFFECT(int delayMs, CStateMachine* sender, int slot, int newHp, bool weak);
    void BOSS_MONSTER_DECREASE_HP_GAUGE(int delayMs, CStateMachine* sender, int amount);
    void BOSS_MONSTER_HP_CHANGE(int delayMs, CStateMachine* sender, int hp, bool plus, bool sum);
    void BOSS_MONSTER_ATTACKED_AFTER_PROCESS(int delayMs, CStateMachine* sender, int slot, int newHp, bool weak);
    void BOSS_MONSTER_ACTIVITY_IDLE(int delayMs, CStateMachine* sender);
    void BOSS_MONSTER_ACTIVITY_IN(int delayMs, CStateMachine* sender, int lowerMusic);
    void BOSS_MONSTER_ACTIVITY_OUT(int delayMs, CStateMachine* sender);
    void BOSS_MONSTER_ACTIVITY_ENCOUNTER(int delayMs, CStateMachine* sender);
    void BOSS_MONSTER_ACTIVITY_ENCOUNTER2X(int delayMs, CStateMachine* sender);
    void BOSS_MONSTER_ACTIVITY_ATTACK(int delayMs, CStateMachine* sender);
    void BOSS_MONSTER_ACTIVITY_DIE(int delayMs, CStateMachine* sender);
    void BOSS_MONSTER_DEACTIVE(int delayMs, CStateMachine* sender);
    void BOSS_MONSTER_ACTIVE(int delayMs, CStateMachine* sender);
    void BOSS_MONSTER_TRANSPARENT(int delayMs, CStateMachine* sender);
    void BOSS_MONSTER_REFRESH(int delayMs, CStateMachine* sender);
    void BOSS_MONSTER_MONEY_FLY(int delayMs, CStateMachine* sender, bool attackReward);
    void BOSS_MONSTER_MONEY_ROB_EFFECT(int delayMs, CStateMachine* sender);
    void BOSS_MONSTER_SANDHELL_GENERATE(int delayMs, CStateMachine* sender, int entrance, int exit);

    void refresh();
    void updateHpGauge(int hp, bool plus, bool sum);
    // The damage of one attack; the time it needs in ms.
    int playBossDemageEffect(int slot, bool weak);
    // The counter-attack or reward, from delay ms on; the delay (ms) at which it is over.
    int attackBossSkill(int slot, int delayMs, bool weak);
    void showWeakPoint(int number);
    void showGuideBossKillControl(int slot);
    void bossInAniEnd(engine::Node* node);
    void HudEffect(engine::Node* node);

    // ---- fields the map process, the board and the script write ----
    const std::string& getSprFileName() const { return m_SprFileName; }
    int getBlockIndex() const { return m_BlockIndex; }
    int getBossKind() const { return m_BossKind; }
    int getHp() const { return m_Hp; }
    int getMaxHp() const { return m_MaxHp; }
    void setAttackPNum(int slot) { m_AttackPNum = slot; }
    bool getIsAppear() const { return m_IsAppear; }
    void setIsAppear(bool on) { m_IsAppear = on; }
    void setIsShow(bool on) { m_IsShow = on; }
    void setIsDie(bool on) { m_IsDie = on; }
    void setCounterKind(int kind) { m_CounterKind = kind; }
    void setRewardKind(int kind) { m_RewardKind = kind; }
    int getTargetSvrPNum() const { return m_TargetSvrPNum; }
    void setTargetSvrPNum(int server) { m_TargetSvrPNum = server; }
    int getTargetBlock() const { return m_TargetBlock; }
    void setTargetBlock(int square) { m_TargetBlock = square; }
    int getSecondBlock() const { return m_SecondBlock; }
    void setSecondBlock(int square) { m_SecondBlock = square; }
    const stSTRUCT_INFO& getTargetStructInfo() const { return m_TargetStructInfo; }
    void setTargetStructInfo(const stSTRUCT_INFO& info) { m_TargetStructInfo = info; }
    const SScPlayMoneyState& getSkillMoneyState() const { return m_SkillMoneyState; }
    void setSkillMoneyState(const SScPlayMoneyState& state) { m_SkillMoneyState = state; }
    int getBuffValue() const { return m_BuffValue; }
    void setBuffValue(int value) { m_BuffValue = value; }
    int getHpChangeDelay() const { return m_HpChangeDelay; }
    void setHpChangeDelay(int ms) { m_HpChangeDelay = ms; }
    int getPendingHp() const { return m_PendingHp; }
    void setPendingHp(int hp) { m_PendingHp = hp; }
    // The danger threshold of the gauge: option 58 / 10000, 0.1 when that is 0.
    static float dangerRatio();

    // ---- what the adventure messages store (their meaning is the server's) ----
    void setStateValue(int index, int value);
    int getStateValue(int index) const { return index >= 0 && index < kStateValues ? m_values[index] : 0; }
    void setStateRecord(const void* bytes, int length);
    const uint8_t* getStateRecord() const { return m_record; }
    void setBigRecord(const void* bytes, int length);
    const uint8_t* getBigRecord() const { return m_bigRecord; }
    bool getMarked() const { return m_marked; }
    void setMarked(bool on) { m_marked = on; }

protected:
    CBossMonster() = default;
    // Posts a telegram with its argument bytes to the boss itself.
    void post(int delayMs, CStateMachine* sender, int id, const void* args, size_t size);
    void run(int id, const defaulTel* tel);
    // Replaces the current activity sprite; false when the table has no such sprite.
    bool playActivity(const char* name, int state, bool keepOpacity);
    // The sprite becomes the current activity sprite in place of the old one, with its tag.
    void replaceActivity(CCZqSpriteACT* next);
    // The idle that follows an activity's length, unless the boss dies meanwhile.
    void idleAfter(float seconds);
    float activityLength(const char* name) const;
    bool validSquare(int square) const;
    // A money change into the next play-money slot of the match scene, flown by the board.
    void flyMoney(const SScPlayMoneyState& state, int delayMs, int64_t payerBefore, int64_t receiverBefore);
    void counterBanner(int* a);
    void activityIdle();
    void activityIn(bool lowerMusic);
    void activityEncounter(const char* name);
    void activityOut();
    void activityDie();
    void activate();
    void deactivate();
    void fadeCurrent(float seconds, uint8_t opacity);
    void attackedAfterProcess(int slot, int newHp, bool weak);
    void moneyFly(bool attackReward);
    void robberyEffect();
    void sandHell(int entrance, int exit);

    std::string m_SprFileName;
    bool m_Active = false;
    float m_BackUpVolume = -1;
    SScPlayMoneyState m_AttackRewordMoney{};
    int m_BlockIndex = 0;
    int m_BossKind = 0;
    int m_Hp = 0;
    int m_MaxHp = 0;
    int m_AttackPNum = -1;
    bool m_IsAppear = false;
    bool m_IsShow = false;
    bool m_IsDie = false;
    int m_CounterKind = -1;
    int m_RewardKind = -1;
    int m_TargetSvrPNum = 0;
    int m_TargetBlock = 0;
    int m_SecondBlock = 0;
    stSTRUCT_INFO m_TargetStructInfo{};
    SScPlayMoneyState m_SkillMoneyState{};
    int m_BuffValue = 0;
    int m_HpChangeDelay = 0;
    int m_PendingHp = 0;
    int m_DiceNum = 0;
    CCZqPopupX* m_HpGaugeLayer = nullptr;  // children, not retained
    CCZqSprite* m_GaugeHp = nullptr;
    CCZqSprite* m_GaugeHp2 = nullptr;
    CCZqSprite* m_GaugeHp3 = nullptr;

    int m_values[kStateValues] = {};
    uint8_t m_record[kStateRecordBytes] = {};
    uint8_t m_bigRecord[kBigRecordBytes] = {};
    bool m_marked = false;
};
