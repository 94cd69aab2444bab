#pragma once
// The conquest map's process: the base map process with the conquest map's pending normal
// damage (the average damage of one building projectile of the last attack) and the attack
// dice's request. The conquest map's other messages are not handled here.
#include "InGame/MapProcess/cMapBase.h"

class cDominianMap : public cMapBase {
public:
    static constexpr int TEL_MAP_ATTACT_BASECAMP = 352;
    static constexpr int CS_ATTACT_BASECAMP = 6054;

    static cDominianMap* node();
    virtual int getNormalDamage() const { return m_normalDamage; }
    virtual void setNormalDamage(int damage) { m_normalDamage = damage; }

    void OnMessage(defaulTel* tel) override;
    // The attack dice rolled: power 0..100 goes out as power / 100 (6054) with the odd/even
    // choice. Delayed, or with a script layer up, it becomes the map's telegram first.
    virtual void SEND_ATTACT_BASECAMP(int delayMs, CStateMachine* sender, int serverSlot, int power, int choice);

protected:
    cDominianMap() = default;
    int m_normalDamage = 0;
};
