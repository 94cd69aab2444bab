#pragma once
// The conquest map's hook of a scripted match: it plays the attacks, camps, upgrades and
// repairs the server would have decided, with the tutorial's fixed values, and reports the
// player's choices to the script as button records. The popup and effect pointers are not
// owned: the scene or the board holds those nodes.
#include "engine/Node.h"

struct defaulTel;
class CStateMachine;
class CCZqSpriteACT;
class CCZqPopupX;
class CDominianBaseBOMBChoosePopUp;
class CDominianStartBuildOrRepairChoosePopUp;
class cDominianMap;

class cScriptDominianMap : public engine::Node {
public:
    // The tutorial's fixed squares: the player's camp, the attacked camp.
    static constexpr int kOwnCamp = 4;
    static constexpr int kAttackedCamp = 20;
    static constexpr int kRepairHp = 4800;
    static constexpr int kTagWeakPoint = 21;
    static constexpr int kWeakPointZ = 16405;
    static constexpr int kAllAttackDamage = 360;

    virtual CCZqSpriteACT* getUpgradeEffect() const { return m_upgradeEffect; }
    virtual void setUpgradeEffect(CCZqSpriteACT* effect) { m_upgradeEffect = effect; }
    virtual CDominianBaseBOMBChoosePopUp* getBombPopup() const { return m_bombPopup; }
    virtual void setBombPopup(CDominianBaseBOMBChoosePopUp* popup) { m_bombPopup = popup; }
    virtual CDominianStartBuildOrRepairChoosePopUp* getRepairPopup() const { return m_repairPopup; }
    virtual void setRepairPopup(CDominianStartBuildOrRepairChoosePopUp* popup) { m_repairPopup = popup; }
    virtual CCZqPopupX* getRepairing() const { return m_repairing; }
    virtual void setRepairing(CCZqPopupX* offer) { m_repairing = offer; }
    virtual bool getupgrade() const { return m_upgrade; }
    virtual void setupgrade(bool on) { m_upgrade = on; }
    virtual void OnMessage(const defaulTel* tel);
    virtual void ClickBlock(CStateMachine* sender, int tapKind, int square);

    // The camp on the square takes the HP, with the repair effect unless it is temporary.
    void baseCampRepair(int square, int hp);

private:
    void fakedAttack(cDominianMap* map);
    void criticalAttack(cDominianMap* map, const defaulTel* tel);
    enum AttackKind { kLineAttack, kTempAttack, kAllAttack };
    void attackRun(cDominianMap* map, AttackKind kind, int attacker, int attacking, int target, int newHp,
                   bool allAttackFlag);
    static int allAttackOpening(class CSceneGame* scene);
    void bombSelect(cDominianMap* map, const defaulTel* tel);
    void bombArrange(cDominianMap* map, const defaulTel* tel);
    void baseCampRepairPopup(cDominianMap* map, const defaulTel* tel);
    void energyRecovery(const defaulTel* tel);
    void tempCampUpdate(const defaulTel* tel);
    void tempCampOwnerChange(const defaulTel* tel);
    void attackOrUpgradeNotice(cDominianMap* map);
    void upgradeBaseCamp(cDominianMap* map);
    void buildBaseCamps();
    void bombPopup();
    void destroy(const defaulTel* tel);
    static void repairEffect(int square);

    CCZqSpriteACT* m_upgradeEffect = nullptr;
    CDominianBaseBOMBChoosePopUp* m_bombPopup = nullptr;
    CDominianStartBuildOrRepairChoosePopUp* m_repairPopup = nullptr;
    CCZqPopupX* m_repairing = nullptr;
    bool m_upgrade = true;
};
