#pragma once
// The store of everything the player owns: cards and dice, lucky items, reward cubes, single
// and dual decks with their editable copies, events with the player's progress, term events
// and the event store with its buy counts. The scenes fill it from the server's records; each
// map holds one reference to its objects and drops it when the entry goes. Records are copied
// into existing objects, so client-side flags (lock, buff link, new marks) survive a refresh.
#include "CountedMaps.h"
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "OwnedItems.h"
#include "engine/Ref.h"

class RondelItemManager;
class GlobalDataManager;
class SkillManager;
struct _ITEM_INFO;
struct _FIRST_CREATE_CARD_INFO;

class cNewPieceEventStoreInfo;

class cInventory : public engine::Ref {
public:
    static constexpr int kCardScreenDummies = 3;
    static constexpr int kLuckyItemDummies = 8;
    static constexpr int kTutorialCube = 28;
    static constexpr int kTutorialCards = 29;

    typedef std::map<int64_t, cRondelItem*> InvenMap;
    typedef std::map<int64_t, cSkillItem*> SkillMap;
    typedef std::map<int64_t, cCubeItem*> CubeMap;
    typedef std::map<int, cDeckInfo*> DeckMap;
    typedef std::multimap<int, cEventStoreInfo> StoreMap;

    cInventory();
    ~cInventory() override;

    // --- generated properties ---
    virtual InvenMap getInvenList() const { return m_InvenList; }
    virtual void setInvenList(const InvenMap& v) { countedmap::replaceMap(m_InvenList, v); }
    virtual RondelItemManager* getRondelItemManager() const { return m_pRondelItemManager; }
    virtual void setRondelItemManager(RondelItemManager* m) { m_pRondelItemManager = m; }
    virtual GlobalDataManager* getGlobalDataManager() const { return m_pGlobalDataManager; }
    virtual void setGlobalDataManager(GlobalDataManager* m) { m_pGlobalDataManager = m; }
    virtual SkillManager* getSkillManager() const { return m_pSkillManager; }
    virtual void setSkillManager(SkillManager* m) { m_pSkillManager = m; }
    virtual StoreMap& getStoreEventInfo() { return m_StoreEventInfo; }
    virtual void setStoreEventInfo(const StoreMap& v) {
        if (&v != &m_StoreEventInfo) m_StoreEventInfo = v;
    }
    virtual std::map<int64_t, cEventInfo*>& getEventInfo() { return m_EventInfo; }
    virtual void setEventInfo(const std::map<int64_t, cEventInfo*>& v) { countedmap::replaceMap(m_EventInfo, v); }
    virtual std::map<int64_t, cTermEventInfo*>& getTermEventInfo() { return m_TermEventInfo; }
    virtual void setTermEventInfo(const std::map<int64_t, cTermEventInfo*>& v) { countedmap::replaceMap(m_TermEventInfo, v); }
    virtual SkillMap& getSkillItemList() { return m_SkillItemList; }
    virtual void setSkillItemList(const SkillMap& v) { countedmap::replaceMap(m_SkillItemList, v); }
    virtual CubeMap& getCubeItemList() { return m_CubeItemList; }
    virtual void setCubeItemList(const CubeMap& v) { countedmap::replaceMap(m_CubeItemList, v); }
    virtual std::map<int64_t, cEventUserInfo*> getEventUserInfo() const { return m_EventUserInfo; }
    virtual void setEventUserInfo(const std::map<int64_t, cEventUserInfo*>& v) { countedmap::replaceMap(m_EventUserInfo, v); }
    virtual std::vector<EVENT_STORE_BUY_COUNT> getEventStoreBuyCount() const { return m_EventStoreBuyCount; }
    virtual void setEventStoreBuyCount(const std::vector<EVENT_STORE_BUY_COUNT>& v) {
        if (&v != &m_EventStoreBuyCount) m_EventStoreBuyCount = v;
    }

    // --- lifecycle ---
    void LoadItemInfo();
    void ClearItemInfo();
    // After patching and before a reconnect: empties the owned records and reloads the static
    // tables.
    void Init();
    void ClearInven();
    void ClearEventInfo();
    void ClearTermEventInfo();
    void ClearEventUserInfo();
    void ClearSkillItemInven();
    void ClearCubeItemList();
    void ClearEventStoreInfo() { m_StoreEventInfo.clear(); }
    void ClearEventStoreBuyCount() { m_EventStoreBuyCount.clear(); }

    // --- cards and dice ---
    cRondelItem* AddItem(const stRONDEL_ITEM* record, bool isNew);
    void DelItem(int64_t uid);
    cRondelItem* GetItem(int64_t uid) const;
    int GetCardItemUID(int64_t uid) const;
    int GetItemCount() const { return static_cast<int>(m_InvenList.size()); }
    cRondelItem* GetItemForItemInfoUID(int itemId) const;
    cRondelItem* GetItemForItemInfoUIDCheckTutorial(int itemId);
    cRondelItem* GetDummyItem(int64_t uid);
    int GetResellingMoney(int64_t uid) const;
    bool isMaxLevelITEM(const cRondelItem* card) const;
    float GetCardMixPreservationRate(int grade, int mixPoint) const;
    int getNomalCardCount() const;
    std::string GetCardBackSprite(int type, int grade) const;
    std::string GetCardHologramFront(int type, int grade) const;
    std::string GetCardHologramBack(int type, int grade) const;
    std::string GetCardHologramFile(int type, int grade) const;
    int GetDiceEnchantPrice(int a, int b) const;
    const _FIRST_CREATE_CARD_INFO* GetFristCreateCardInfo(int index) const;
    const _ITEM_INFO* GetItemInfo(int itemId) const;
    // The embedded objects of the scripted tutorials (never released).
    cRondelItem* getCardScreenDummy(int index) {
        return index >= 0 && index < kCardScreenDummies ? &m_cardDummies[index] : nullptr;
    }
    cSkillItem* getLuckyItemDummy(int index) {
        return index >= 0 && index < kLuckyItemDummies ? &m_skillDummies[index] : nullptr;
    }
    cCubeItem* getTutorialCube() { return &m_tutorialCube; }
    std::vector<cRondelItem>& getTutorialCards() { return m_tutorialCards; }

    // --- lucky items ---
    cSkillItem* AddSkillItem(const OWNED_SKILL_INFO* record);
    void DelSkillItem(int64_t uid);
    cSkillItem* GetSkillItem(int64_t uid);
    cSkillItem* GetDummySkillItem(int64_t uid);
    int GetLuckyItemUID(int64_t uid) const;
    bool CheckSkillSlotEnable(int slot, int grade) const;

    // --- reward cubes ---
    cCubeItem* AddCubeItem(const _CUBE_INFO* record);
    void DelCubeItem(int64_t uid);
    cCubeItem* GetCubeItem(int64_t uid);
    cCubeItem* GetCubeItemInSlot(int slot);
    void GetCubeItemListInInven(std::vector<cCubeItem*>& out);

    // --- decks (kind 0 single, 1 dual) ---
    DeckMap* getDeckList(int kind, bool dummy);
    cDeckInfo* getDeckInfo(int kind, int deckNum);
    cDeckInfo* getDummyDeckInfo(int kind, int deckNum);
    cDeckInfo* addDeckInfo(const stDECK_INFO& record);
    cDeckInfo* addDummyDeckInfo(const stDECK_INFO& record);
    void CopyDeckInfoToDummyData();
    void clearDummyDeckList();
    void clearDeckInfoList();
    bool getMainSingleDeckInfo(cDeckInfo** out, bool dummy);
    bool getMainDualDeckInfo(cDeckInfo** first, cDeckInfo** second);
    cDeckInfo* checkEquipRondelItemInDeck(int kind, int deckNum, int64_t uid);
    cDeckInfo* checkEquipSkillItemInDeck(int kind, int deckNum, int64_t uid);

    // --- events ---
    cEventInfo* AddEventInfo(const _EVENT_INFO_CL* record);
    cEventUserInfo* AddEventUserInfo(const _EVENT_USER_INFO_CL* record);
    cTermEventInfo* AddTermEventInfo(const TERM_EVENT_INFO* record);
    void DelEventInfo(int64_t seq);
    void DelTermEventInfo(int64_t seq);
    cEventInfo* GetEventInfo(int64_t seq) const;
    cTermEventInfo* GetTermEventInfo(int64_t seq) const;
    cEventUserInfo* GetEventUserInfo(int64_t seq) const;
    cEventInfo* GetEventInfoByKind(int kind) const;
    cTermEventInfo* GetTermEventInfoByKind(int kind) const;
    cEventUserInfo* GetEventUserInfoByKind(int kind) const;

    // --- event store ---
    void AddEventStoreInfo(const _EVENT_STORE_INFO* record);
    void DelEventStoreInfo(int itemId);
    cEventStoreInfo* GetEventStoreInfoByItemInfo(const _ITEM_INFO* row);
    cEventStoreInfo* GetEventStoreInfo(int itemId);
    const _ITEM_INFO* GetEventStoreInfo(const _ITEM_INFO* row);
    cEventStoreInfo* GetEventStoreInfoBySeq(int64_t seq);
    const _ITEM_INFO* GetEventStoreItemInfo(int64_t seq);
    bool CheckEventStoreEnable(int itemId);
    void AddEventStoreBuyCount(const EVENT_STORE_BUY_COUNT& record);
    void UpdateEventStoreBuyCount(const EVENT_STORE_BUY_COUNT* record);
    bool CheckEventStoreBuyCount(const _EVENT_STORE_INFO* entry) const;
    int getRemainEventStoreBuyCount(const _EVENT_STORE_INFO* entry) const;

    // --- shop and item lists ---
    void GetShopItemList(int category, std::vector<const _ITEM_INFO*>& out) const;
    void GetItemTypeItemList(int itemType, std::vector<const _ITEM_INFO*>& out) const;
    void GetShopItemListDisplayOrder(int category, std::vector<const _ITEM_INFO*>& out) const;
    void GetItemTypeItemListDisplayOrder(int itemType, std::vector<const _ITEM_INFO*>& out) const;
    void GetShopItemListForDisplayShop(int category, std::vector<const _ITEM_INFO*>& out) const;

    // --- card mix and piece store ---
    // The highest step n the card skin mix list allows, walking the character-card rows
    // without a create type; stops once n exceeds 4.
    int findMaxItemGradeTypeByCardMIX() const;
    // The next reset of the entry's buy count; -1 no entry, -2 not a resetting kind, -4 the
    // sale is over, -3 the next reset falls at or after its end.
    int64_t GetPieceItemResetTime(const cNewPieceEventStoreInfo* entry) const;

    // --- sorted lists (cInventorySort.cpp) ---
    // Character cards (itemType 2) or dice (3): sort 0 grade 5 down to 0, 1 grade 0 up to 5,
    // 2 newest first, 3 oldest first, 4-7 all grades by that card sort; others nothing.
    void GetHaveItemList(int itemType, std::vector<int64_t>& out, int sortType) const;
    void SortHaveItemList(int itemType, std::vector<int64_t>& out, int sortType, int grade, bool flag) const;
    void SortCharacterCard(std::vector<int64_t>& uids, int sortType) const;
    void GetHaveSkillItemList(std::vector<int64_t>& out, int sortType, bool newFirst, bool exclusiveFirst) const;
    void SortSkillItem(std::vector<int64_t>& items, int kind) const;
    // The enchant-limit card other than card and exceptUid (never a free-mix card).
    bool checkHaveMaxEnchantCard(int64_t exceptUid, const cRondelItem* card) const;
    void GetHaveItemListforEnchant(int64_t exceptUid, const cRondelItem* target, std::vector<int64_t>& out,
                                   int sortType, bool maxFirst) const;

    // --- stacks (cInventoryStack.cpp) ---
    typedef std::map<int64_t, std::vector<int64_t>> StackMap;
    // Decides whether an item stays out of a stack.
    using StackExclude = bool (cInventory::*)(int64_t uid, const cSkillItem* item) const;
    using StackIdOf = int (cInventory::*)(int64_t uid) const;
    const StackMap& GetStackList() const { return m_stackList; }
    bool IsStackCharacterCard(int64_t uid) const;
    int64_t GetStackCharacterCardKey(int64_t uid) const;
    int getStackCount(int64_t uid) const;
    int getSelectStackCount(int64_t uid) const;
    void setStackCount(int64_t uid, int n) { m_stackCount[uid] = n; }
    void setSelectStackCount(int64_t uid, int n) { m_selectStackCount[uid] = n; }
    bool CharacterCardTypeCompare(const cRondelItem* a, const cRondelItem* b) const;
    bool CharacterCardTypeCompare(const cSkillItem* a, const cSkillItem* b) const;
    bool StackCharacterCardCondition(int64_t uid, const cRondelItem* card) const;
    bool StackLuckyItemCondition(int64_t uid, const cSkillItem* item) const;
    bool StackLuckyItemSingleDeckCondition(int64_t uid, const cSkillItem* item) const;
    bool StackLuckyItemDualDeckCondition(int64_t uid, const cSkillItem* item) const;
    bool CompulsionStackItemCondition(int64_t uid) const;
    void SetCharacterCardStackInfo(const std::vector<int64_t>& uids);
    void Script_SetCharacterCardStackInfo(const std::vector<int64_t>& uids);
    void SetLuckyItemStackInfo(const std::vector<int64_t>& uids, StackExclude exclude);
    void SetCompulsionStackItem(const std::vector<int64_t>& uids, StackIdOf idOf);
    cRondelItem* SetStackCardRondelItem(cRondelItem* card, int64_t& key, const std::vector<int64_t>& selectedUids) const;
    cSkillItem* SetStackLuckyItem(cSkillItem* item, int64_t& key, const std::vector<int64_t>& selectedUids) const;
    // The group of the first stackable-item row carrying id, -1 when none lists it.
    static int StackImposeGroup(int id);

    // --- deck recommendation (cInventoryRecommend.cpp) ---
    stDECK_INFO getDeckRecommendEquipItem(const stDECK_INFO& deck, const std::set<int64_t>* excludedCards,
                                          const std::set<int64_t>* excludedLuckyItems) const;

    // --- time texts ---
    static void PackageItemRemainTimeToString(int64_t seconds, std::string& out);
    static std::string PackageItemRemainTimeToStringNew(int64_t endTime, bool firstForm);

    // --- select-all flags of the sell and enchant screens (flags 0 to 7, one byte each) ---
    static constexpr int kSelectOptionFlags = 8;
    uint8_t getSelectOptionFlag(int i) const { return (i >= 0 && i < kSelectOptionFlags) ? m_selectOption[i] : 0; }
    void setSelectOptionFlag(int i, uint8_t on) {
        if (i >= 0 && i < kSelectOptionFlags) m_selectOption[i] = on;
    }

private:
    bool inSaleWindow(const _EVENT_STORE_INFO& r) const;
    int tutorialNow() const;
    int cardLevel(const cRondelItem* card) const;
    const _SKILL_UID_INFO* skillRowOf(const cSkillItem* item) const;
    bool luckyItemStaysAlone(int64_t uid, const cSkillItem* item, bool single, bool dual) const;
    // Fills likeness with the fields the alike compare looks at; false for an item alike with none.
    using StackLikeness = std::function<bool(int64_t uid, std::array<int64_t, 3>& likeness)>;
    void buildStacks(const std::vector<int64_t>& uids, const std::function<bool(int64_t)>& eligible,
                     const StackLikeness& likeness, const std::function<bool(int64_t, int64_t)>& alike);
    bool cardLikeness(const cRondelItem* card, std::array<int64_t, 3>& fields) const;
    bool luckyItemLikeness(const cSkillItem* item, std::array<int64_t, 3>& fields) const;
    void clearStacks();
    void addStack(int64_t key, std::vector<int64_t> members);
    EVENT_STORE_BUY_COUNT* findBuyCount(int64_t seq);
    const EVENT_STORE_BUY_COUNT* findBuyCount(int64_t seq) const;

    InvenMap m_InvenList;
    uint8_t m_selectOption[kSelectOptionFlags] = {};
    RondelItemManager* m_pRondelItemManager = nullptr;
    GlobalDataManager* m_pGlobalDataManager = nullptr;
    SkillManager* m_pSkillManager = nullptr;
    StoreMap m_StoreEventInfo;
    std::map<int64_t, cEventInfo*> m_EventInfo;
    std::map<int64_t, cTermEventInfo*> m_TermEventInfo;
    SkillMap m_SkillItemList;
    CubeMap m_CubeItemList;
    std::map<int64_t, cEventUserInfo*> m_EventUserInfo;
    std::vector<EVENT_STORE_BUY_COUNT> m_EventStoreBuyCount;
    DeckMap m_decks[2];
    DeckMap m_dummyDecks[2];
    std::vector<int64_t> m_unusedList;
    uint8_t m_unusedFlags[8] = {};
    cCubeItem m_tutorialCube;
    std::vector<cRondelItem> m_tutorialCards;
    cRondelItem m_cardDummies[kCardScreenDummies];
    cSkillItem m_skillDummies[kLuckyItemDummies];
    StackMap m_stackList;
    // Lookups of m_stackList: the smallest key of the stacks that hold a UID (as key or member),
    // and the UIDs that are members of a stack.
    std::unordered_map<int64_t, int64_t> m_stackKeyOf;
    std::unordered_set<int64_t> m_stackMembers;
    std::map<int64_t, int> m_stackCount;
    std::map<int64_t, int> m_selectStackCount;
};
