#pragma once
// The static item data: the item list with its character index and reward modifications,
// and the item tables that the item list reaches (roulettes, buffs, furniture, tutorial
// rewards). Lookups return read-only pointers valid until the next load or Clear, or null.
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "Util/Data/ItemRecords.h"
#include "Util/Data/ItemTableRecords.h"

class RondelItemManager {
public:
    RondelItemManager();
    virtual bool LoadTutorialReward(const char* path);
    virtual ~RondelItemManager() = default;
    // Every rule that needs an item record goes through here, so the client's fallback applies.
    virtual const _ITEM_INFO* GetItemInfo(int id);

    // Empties every table and index.
    void Clear();

    // Item list
    bool LoadItemInfoList(const char* path);
    bool FindItemInfo(int id) const { return m_itemInfo.count(id) != 0; }
    const std::map<int, _ITEM_INFO>& GetItemInfoMap() const { return m_itemInfo; }
    const std::map<int, _ITEM_INFO>& GetCharacterTypeToItemInfoMap() const { return m_characterIndex; }

    // Reward modifications sent by the server
    void SetItemModifyInfo(const std::list<_ITEM_MODIFY_INFO>& list);
    void ApplyForceItemModifyInfo();
    void RestoreItemModifyInfo();
    const std::map<int, int>& GetItemModifyInfoList() const { return m_forceModify; }

    // Roulettes: rows with running probability sums, per roulette number
    bool LoadRouletteProbability(const char* path, int roulette);
    const ROULETTE_REWARD* GetRouletter(int roulette) const;
    const ROULETTE_REWARD* GetRouletterReward(int roulette, int i) const;
    int GetRouletteTotal(int roulette) const;

    // Buffs, furniture, tutorial rewards
    bool LoadBuffTable(const char* path) { return LoadExcelDataToMap(&m_buffTable, path); }
    const _BUFF_SYSTEM_DATA_INFO* GetBuffSystemDataInfo(int buffId) const;
    bool LoadFamilyFurnitureInfo(const char* path) { return LoadExcelDataToMap(&m_furniture, path); }
    const FAMILY_FURNITURE_INFO* GetFamilyFurnitureInfo(int id) const;
    const std::map<int, FAMILY_FURNITURE_INFO>& GetFamilyFurnitureMap() const { return m_furniture; }
    const TUTORIAL_REWARD_INFO* GetTutorialReward(int index) const;

#include "Util/Data/RondelItemTables.inc"

protected:
    const _ITEM_INFO* findItem(int id) const;

private:
    void applyModifyTable(const std::map<int, int>& table);

    std::map<int, _ITEM_INFO> m_itemInfo;
    std::map<int, _ITEM_INFO> m_characterIndex;  // characterType -> copy of the card item
    std::map<int, int> m_baseModify;             // itemInfoUID -> rewardSPointEXP of the file
    std::map<int, int> m_forceModify;            // itemInfoUID -> rewardSPointEXP of the server
    std::map<int, std::vector<ROULETTE_REWARD>> m_roulettes;
    std::map<int, int> m_rouletteTotals;
    std::map<int, _BUFF_SYSTEM_DATA_INFO> m_buffTable;
    std::map<int, FAMILY_FURNITURE_INFO> m_furniture;
    std::map<int, TUTORIAL_REWARD_INFO> m_tutorialRewards;
};

// The client's variant: a fallback to default items (client options 54 and 55).
class RondelItemManagerClient : public RondelItemManager {
public:
    const _ITEM_INFO* GetItemInfo(int id) override;
    void SetUseDefaultItem(bool use) { m_useDefaultItem = use; }
    bool GetUseDefaultItem() const { return m_useDefaultItem; }

    int GetFurnitureToStockID(int startId, int furnitureId) const;
    std::vector<FAMILY_FURNITURE_INFO> getFurnitureList(int group) const;
    int64_t GetBuffTypeToValue(int buffId, int64_t amount) const;

private:
    bool m_useDefaultItem = false;
};
