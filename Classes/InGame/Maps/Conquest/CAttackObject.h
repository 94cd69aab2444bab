#pragma once
// An attack sprite that carries its attack's squares, damage and kind to the frame its script
// marks as the hit: what the square effects use of it (the bomb's blast). The conquest map's
// attacks are built with that map.
#include "InGame/CCZqSpriteACT.h"

class CAttackObject : public CCZqSpriteACT {
public:
    static CAttackObject* spriteMultiSceneWithFile(const char* file, const char* multiScene);
    void setDefenceBlock(int square) { m_defenceBlock = square; }
    void setAttackBlock(int square) { m_attackBlock = square; }
    void setDiceDamage(double damage) { m_diceDamage = damage; }
    void setAttackKind(int kind) { m_attackKind = kind; }
    int getDefenceBlock() const { return m_defenceBlock; }
    int getAttackBlock() const { return m_attackBlock; }
    double getDiceDamage() const { return m_diceDamage; }
    int getAttackKind() const { return m_attackKind; }
    // The hit frame of a bomb's blast: the defence square shakes.
    void callBackTriggerBomb(engine::Node* sender, void* data);
    int getTriggerCount() const { return m_triggers; }

protected:
    CAttackObject() = default;
    int m_defenceBlock = -1;
    int m_attackBlock = -1;
    double m_diceDamage = 0;
    int m_attackKind = 0;
    int m_triggers = 0;
};
