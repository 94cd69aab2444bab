#pragma once
// The store of everything the player owns: cards and dice, lucky items, reward cubes, single
// and dual decks with their editable copies, events with the player's progress, term events
// and the event store with its buy counts. The scenes fill it from the server's records; each
// map holds one reference to its objects and drops it when the entry goes. Records are copied
// into existing objects, so client-side flags (lock, buff link, new marks) survive a refresh.
#include "Util/Account/CountedMaps.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Util/Account/OwnedItems.h"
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
    // tables; the order of the call can be read back.
    void Init();
    int getInitStamp() const { return m_initStamp; }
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
    int m_initStamp = 0;
};
