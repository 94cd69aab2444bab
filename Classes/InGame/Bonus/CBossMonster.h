#pragma once
// The boss of the adventure map: a figure on the board that the board and the adventure map
// drive through its activities (appearance, money flight, damage, encounters, weak point, hit
// points). It keeps what the adventure messages store in it; it draws no figure of its own:
// each activity records what it was told when it falls due.
#include <cstdint>
#include <string>
#include <vector>

#include "InGame/Framework/defaulTel.h"
#include "Util/CStateMachine.h"

class CBossMonster : public CStateMachine {
public:
    static constexpr int tagWEAK_POINT = 10001;
    static constexpr int kStateRecordBytes = 76;
    static constexpr int kBigRecordBytes = 108;
    // Telegram ids of the boss's activities.
    enum : int {
        TEL_ACTIVITY_IN = 1,
        TEL_MONEY_FLY,
        TEL_DEMAGE_EFFECT,
        TEL_ENCOUNTER,
        TEL_ENCOUNTER2X,
        TEL_TRANSPARENT,
        TEL_SHOW_WEAK_POINT,
        TEL_REFRESH,
        TEL_HP_CHANGE,
    };

    // An autoreleased boss on a square of a board side; null when it cannot be made.
    static CBossMonster* createBossMonster(int square, int side, int c, int b);
    bool init() override;
    void OnMessage(defaulTel* tel) override;

    void BOSS_MONSTER_ACTIVITY_IN(int delayMs, CStateMachine* sender, int mode);
    void BOSS_MONSTER_MONEY_FLY(int delayMs, CStateMachine* sender, int value);
    void BOSS_MONSTER_DEMAGE_EFFECT(int delayMs, CStateMachine* sender, int slot, int damage, bool twice);
    void BOSS_MONSTER_ACTIVITY_ENCOUNTER(int delayMs, CStateMachine* sender);
    void BOSS_MONSTER_ACTIVITY_ENCOUNTER2X(int delayMs, CStateMachine* sender);
    void BOSS_MONSTER_TRANSPARENT(int delayMs, CStateMachine* sender);
    void BOSS_MONSTER_SHOW_WEAK_POINT(int delayMs, CStateMachine* sender, int weakPoint);
    void BOSS_MONSTER_REFRESH(int delayMs, CStateMachine* sender);
    void BOSS_MONSTER_HP_CHANGE(int delayMs, CStateMachine* sender, int hp);
    void refresh() { BOSS_MONSTER_REFRESH(0, this); }

    int getSquare() const { return m_square; }
    int getSide() const { return m_side; }
    bool getAppeared() const { return m_appeared; }
    void setAppeared(bool on) { m_appeared = on; }
    bool getNoDamage() const { return m_noDamage; }
    void setNoDamage(bool on) { m_noDamage = on; }
    int getTargetSlot() const { return m_target; }
    void setTargetSlot(int slot) { m_target = slot; }
    int getHP() const { return m_hp; }
    // The adventure messages' state values (their meaning is the bosses' own) and records.
    void setStateValue(int index, int value);
    int getStateValue(int index) const { return index >= 0 && index < kStateValues ? m_values[index] : 0; }
    void setStateRecord(const void* bytes, int length);
    const uint8_t* getStateRecord() const { return m_record; }
    void setBigRecord(const void* bytes, int length);
    const uint8_t* getBigRecord() const { return m_bigRecord; }
    bool getMarked() const { return m_marked; }
    // What the boss adds to every toll while it is out (0 until a message sets it).
    int getTollValue() const { return m_tollValue; }
    void setTollValue(int value) { m_tollValue = value; }
    void setMarked(bool on) { m_marked = on; }

    // The activities that ran, in order, by name ("in", "money_fly", "damage", …).
    const std::vector<std::string>& getActivityLog() const { return m_log; }
    int getLastDamage() const { return m_lastDamage; }
    int getLastDamageSlot() const { return m_lastDamageSlot; }

protected:
    CBossMonster() = default;
    void postTel(int delayMs, CStateMachine* sender, int id, int a = 0, int b = 0, int c = 0);
    void run(int id, int a, int b, int c);

    static constexpr int kStateValues = 16;
    int m_square = 0;
    int m_side = 0;
    int m_c = 0;
    int m_b = 0;
    bool m_appeared = false;
    bool m_noDamage = false;
    bool m_marked = false;
    int m_target = -1;
    int m_hp = 0;
    int m_tollValue = 0;
    int m_values[kStateValues] = {};
    uint8_t m_record[kStateRecordBytes] = {};
    uint8_t m_bigRecord[kBigRecordBytes] = {};
    std::vector<std::string> m_log;
    int m_lastDamage = 0;
    int m_lastDamageSlot = -1;
};
