#pragma once
// The popup that lists what something can give (instant popup 250): the cards of a card pack,
// the lucky items of a lucky-item pack, a cube's rewards, a jewel box's jewels, a single item,
// or the results of an event enchant; each row with its icon, name and an owned mark.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/SkillRecords.h"

struct _ITEM_INFO;
class CCZqScrollLayer;

// What the list is opened for: an item id or a lucky-item store index, the other 0.
struct _ITEM_LIST_REWARD {
    int32_t itemInfoUID = 0;
    int32_t skillStoreIndex = 0;
};

// One row of the list.
struct DisplayInfo {
    enum { kPicture = 0, kCard = 1, kLuckyItem = 2, kJewel = 3 };
    int32_t itemInfoUID = 0;
    int32_t luckyItemID = 0;
    int32_t kind = kPicture;
    int32_t displayOrder = 0;
    std::string name;
    std::string description;
    std::string sprFile;  // under "spr/"
    std::string sceneName;
    int32_t grade = 0;
    int32_t owned = 0;
    static DisplayInfo* create(const DisplayInfo& row) { return new DisplayInfo(row); }
};

class PopupItemList : public CCZqPopupEx {
public:
    static constexpr int kTag = 250;

    static PopupItemList* create(const _ITEM_LIST_REWARD& reward);
    static PopupItemList* create(const std::vector<EVENT_SKILL_ENCHANT_RESULT_INFO>& results);
    static PopupItemList* create(const std::vector<EVENT_CLASS_ENCHANT_RESULT_INFO>& results);
    // The frame ("pop_item_list"); false without its list or title.
    bool init() override;
    void OnCommand(engine::Node* node, void* command);

    // The text of a key, empty when the key is missing.
    static std::string GetString(const char* key);

protected:
    PopupItemList() = default;

private:
    bool init(const _ITEM_LIST_REWARD& reward);
    bool initSkillResults(const std::vector<EVENT_SKILL_ENCHANT_RESULT_INFO>& results);
    bool initClassResults(const std::vector<EVENT_CLASS_ENCHANT_RESULT_INFO>& results);
    bool FindItemInfo_CharacterCardPack();
    bool FindItemInfo_LuckyItemPack();
    bool FindItemInfo_Cube();
    bool FindItemInfo_Jewel();
    bool FindItemInfo_Default();
    // A lucky-item row of a skill; false when its record or dictionary entry is missing.
    bool luckyItemRow(int skillUID, const char* defaultFile, bool ownedByList, DisplayInfo& out) const;
    void DisplayItemInfo();
    void CreateIcon(const DisplayInfo& row, engine::Node* layer) const;
    bool IsOwnedCard(int itemInfoUID) const;
    bool IsOwnedLuckyItem(int skillUID) const;
    void add(const DisplayInfo& row) { m_rows.emplace_back(DisplayInfo::create(row)); }

    std::vector<std::unique_ptr<DisplayInfo>> m_rows;
    int m_itemId = -1;
    int m_skillStoreIndex = -1;
    const _ITEM_INFO* m_item = nullptr;
    const _SKILL_STORE_INFO* m_store = nullptr;
    CCZqScrollLayer* m_list = nullptr;
    std::vector<int64_t> m_ownedCards;
    std::vector<int64_t> m_ownedLuckyItems;
    bool m_building = false;
};
