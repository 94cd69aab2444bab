#pragma once
// The conquest map's process: the base map process with the conquest map's pending normal
// damage (the average damage of one building projectile of the last attack). Its own messages
// come with the conquest map; here only the value the squares reset is held.
#include "InGame/MapProcess/cMapBase.h"

class cDominianMap : public cMapBase {
public:
    static cDominianMap* node();
    virtual int getNormalDamage() const { return m_normalDamage; }
    virtual void setNormalDamage(int damage) { m_normalDamage = damage; }

protected:
    cDominianMap() = default;
    int m_normalDamage = 0;
};
