#pragma once
// The store of everything the player owns. (So far only its hold on the static tables.)
class RondelItemManager;
class GlobalDataManager;
class SkillManager;

class cInventory {
public:
    cInventory() = default;
    virtual ~cInventory() = default;

    virtual RondelItemManager* getRondelItemManager() const { return m_pRondelItemManager; }
    virtual void setRondelItemManager(RondelItemManager* m) { m_pRondelItemManager = m; }
    virtual GlobalDataManager* getGlobalDataManager() const { return m_pGlobalDataManager; }
    virtual void setGlobalDataManager(GlobalDataManager* m) { m_pGlobalDataManager = m; }
    virtual SkillManager* getSkillManager() const { return m_pSkillManager; }
    virtual void setSkillManager(SkillManager* m) { m_pSkillManager = m; }

    // Clears and reloads the data-file manager's tables and takes its three managers.
    void LoadItemInfo();
    void ClearItemInfo();
    // After patching and before a reconnect: reloads the static tables. (Emptying the owned
    // records comes with the inventory's own work.)
    void Init();
    int getInitStamp() const { return m_initStamp; }

private:
    // Not owned: the data-file manager's table managers.
    RondelItemManager* m_pRondelItemManager = nullptr;
    GlobalDataManager* m_pGlobalDataManager = nullptr;
    SkillManager* m_pSkillManager = nullptr;
    int m_initStamp = 0;
};
