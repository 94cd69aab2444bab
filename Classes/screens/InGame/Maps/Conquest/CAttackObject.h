#pragma once
// A conquest projectile: an effect sprite that carries its attack (the square it starts from,
// the square it hits, the attack's dice factor, the damage kind and the attack kind) to the
// frames its animation marks as hits. A hit shows the damage number computed from the region
// tables, lowers the target's shown HP and shakes the board; its end shows again what the
// attacking square hid.
#include "ui/CCZqSpriteACT.h"

class CCZqPopupX;
struct XQUERYMSCENE_SCRIPT;

class CAttackObject : public CCZqSpriteACT {
public:
    // Damage kinds.
    enum StructType { kVilla = 0, kBuilding = 1, kHotel = 2, kLandMark = 3, kBaseCamp = 4, kTempBaseCamp = 5, kBomb = 6 };
    // Attack kinds: the squares that support the attack.
    enum AttackKind { kTempCampAttack = 1, kLineAttack = 2, kBaseCampAttack = 3 };
    static constexpr int kTagTargetMark = 10003;
    static constexpr int kTagAttackMark = 10002;
    static constexpr int kPopupZ = 0x4000;
    static constexpr int kTagDamage = 19;

    static CAttackObject* spriteMultiSceneWithFile(const char* file, const char* multiScene);

    virtual int getStrikingPower() const { return m_strikingPower; }
    virtual void setStrikingPower(int power) { m_strikingPower = power; }
    virtual int getAttackRgnNum() const { return m_attackRgnNum; }
    virtual void setAttackRgnNum(int square) { m_attackRgnNum = square; }
    virtual int getDefenceRgnNum() const { return m_defenceRgnNum; }
    virtual void setDefenceRgnNum(int square) { m_defenceRgnNum = square; }
    virtual double getDiceDamage() const { return m_diceDamage; }
    virtual void setDiceDamage(double factor) { m_diceDamage = factor; }
    virtual int getStructType() const { return m_structType; }
    virtual void setStructType(int type) { m_structType = type; }
    virtual int getAttackKindType() const { return m_attackKindType; }
    virtual void setAttackKindType(int kind) { m_attackKindType = kind; }

    // The damage number of one hit of the kind (0..6), truncated toward zero; 0 without the
    // object, its attack square, the region table or the map data, or for a kind above 6.
    static int CalculateAttack(CAttackObject* attack, int kind);

    // Script entries of the animation (only "bomb" hits).
    void callBackTriggerBaseCamp(engine::Node* sender, void* entry);
    void callBackTriggerLandMark(engine::Node* sender, void* entry);
    void callBackTriggerNormal(engine::Node* sender, void* entry);
    void callBackTriggerBomb(engine::Node* sender, void* entry);
    // Ends of the animation.
    void callBackEndTriggerBaseCamp(engine::Node* sender);
    void callBackEndTriggerLandMark(engine::Node* sender);
    void callBackEndTriggerNormal(engine::Node* sender);
    // The damage popup at the entry's rectangle with the "bomb" burst, on the board at 0x4000/19.
    static void TriggerUI(CCZqPopupX* popup, const XQUERYMSCENE_SCRIPT* entry, int damage);

protected:
    CAttackObject() = default;
    // The hit of a projectile: the damage popup and the hit's square effects; false without it.
    CCZqPopupX* hitPopup(const char* scene, void* entry, int kind, bool hpChange, int shake);

    int m_strikingPower = 0;
    int m_attackRgnNum = 0;
    int m_defenceRgnNum = 0;
    double m_diceDamage = 0;
    int m_structType = 0;
    int m_attackKindType = 0;
};
