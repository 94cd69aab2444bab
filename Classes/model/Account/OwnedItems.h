#pragma once
// One object per thing the player owns or takes part in, each wrapping one server record plus
// a few client-side flags. Created, refreshed and destroyed only by the inventory.
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "OwnedItemRecords.h"
#include "engine/Ref.h"

struct _ITEM_INFO;
struct _SKILL_UID_INFO;
struct _CUBE_DATA_INFO;
typedef _CUBE_DATA_INFO CUBE_DATA_INFO;

// What a card or lucky item would be used up by: 0 selling, 1 enchant material, 2 composing.
enum _ConsumableType { CONSUMABLE_SELL = 0, CONSUMABLE_ENCHANT = 1, CONSUMABLE_COMPOSE = 2 };

typedef std::map<int, stCoverOptionInfo> CoverOptionMap;

class cRondelItem : public engine::Ref {
public:
    cRondelItem() { std::memset(&m_item, 0, sizeof(m_item)); }
    // The tutorial cards are held by value: a copy is a fresh object with one reference.
    cRondelItem(const cRondelItem& o) : engine::Ref() { copyFrom(o); }
    cRondelItem& operator=(const cRondelItem& o) {
        copyFrom(o);
        return *this;
    }

    virtual bool getIsLock() const { return m_IsLock; }
    virtual void setIsLock(bool v) { m_IsLock = v; }
    virtual int64_t getEventBuffUID() const { return m_EventBuffUID; }
    virtual void setEventBuffUID(int64_t v) { m_EventBuffUID = v; }

    stRONDEL_ITEM* GetHaveItem() { return &m_item; }
    const stRONDEL_ITEM* GetHaveItem() const { return &m_item; }
    const _ITEM_INFO* getItemInfo() const;
    bool getIsNew() const { return m_isNew; }
    void setIsNew(bool v) { m_isNew = v; }

    bool getIsConsumableCard(_ConsumableType kind) const;
    // The card's face markers (class, event, socket, property, level), each only where its
    // position is still free; none without the inventory, the item tables or a proper item row.
    void addOptionCoverInfo(CoverOptionMap& map) const;
    // Adds one marker; a taken position keeps its marker.
    static void addOptionCoverInfo(CoverOptionMap& map, int kind, int value, int position);
    static bool isHaveOptionCoverInfo(const CoverOptionMap& map, int position) { return map.count(position) != 0; }

private:
    void copyFrom(const cRondelItem& o) {
        m_IsLock = o.m_IsLock;
        m_EventBuffUID = o.m_EventBuffUID;
        std::memcpy(&m_item, &o.m_item, sizeof(m_item));
        m_isNew = o.m_isNew;
    }
    bool m_IsLock = false;
    int64_t m_EventBuffUID = 0;
    stRONDEL_ITEM m_item;
    bool m_isNew = false;
};

class cSkillItem : public engine::Ref {
public:
    cSkillItem() { std::memset(&m_item, 0, sizeof(m_item)); }

    virtual bool getIsNew() const { return m_IsNew; }
    virtual void setIsNew(bool v) { m_IsNew = v; }
    virtual OWNED_SKILL_INFO getSkillItem() const { return m_item; }
    virtual void setSkillItem(OWNED_SKILL_INFO v) { std::memcpy(&m_item, &v, sizeof(m_item)); }
    virtual const _SKILL_UID_INFO* getSkillInfo() const { return m_SkillInfo; }
    virtual void setSkillInfo(const _SKILL_UID_INFO* v) { m_SkillInfo = v; }

    OWNED_SKILL_INFO* GetSkillItem() { return &m_item; }
    const OWNED_SKILL_INFO* GetSkillItem() const { return &m_item; }
    bool IsPeriodItem() const { return !(m_item.ExpireDate == -1 && m_item.RemainCount == -1); }

    bool getIsConsumableLuckyItem(_ConsumableType kind) const;
    // The lucky item's face markers (class, event, enchant), each only where its position is
    // still free; none without a skill row or for the default row.
    void addOptionCoverInfo(CoverOptionMap& map) const;
    static bool isHaveOptionCoverInfo(const CoverOptionMap& map, int position) { return map.count(position) != 0; }

private:
    bool m_IsNew = false;
    OWNED_SKILL_INFO m_item;
    const _SKILL_UID_INFO* m_SkillInfo = nullptr;
};

class cCubeItem : public engine::Ref {
public:
    cCubeItem() { std::memset(&m_item, 0, sizeof(m_item)); }

    virtual _CUBE_INFO getCubeItem() const { return m_item; }
    virtual void setCubeItem(_CUBE_INFO v) { std::memcpy(&m_item, &v, sizeof(m_item)); }
    virtual const CUBE_DATA_INFO* getCubeInfo() const { return m_CubeInfo; }
    virtual void setCubeInfo(const CUBE_DATA_INFO* v) { m_CubeInfo = v; }

    _CUBE_INFO* GetCubeItem() { return &m_item; }

private:
    _CUBE_INFO m_item;
    const CUBE_DATA_INFO* m_CubeInfo = nullptr;
};

class cDeckInfo : public engine::Ref {
public:
    cDeckInfo() { std::memset(&m_deck, 0, sizeof(m_deck)); }

    stDECK_INFO* GetDeckInfo() { return &m_deck; }
    const stDECK_INFO* GetDeckInfo() const { return &m_deck; }
    void setDeckInfo(const stDECK_INFO& d) { std::memcpy(&m_deck, &d, sizeof(m_deck)); }

    // 1 the deck's card, 2 its dice, 0 otherwise.
    int isEquipRondelItem(int64_t uid) const;
    // 3 + slot for lucky-item slots 0-3, 0 otherwise.
    int isEquipSkillItem(int64_t uid) const;
    bool isSetMinEquipItem() const;
    bool isEmptyAllItem() const;
    int getDeckSlotNum() const { return m_deck.DeckNum / 10; }

private:
    stDECK_INFO m_deck;
};

class cEventInfo : public engine::Ref {
public:
    cEventInfo() { std::memset(&m_info, 0, sizeof(m_info)); }
    virtual _EVENT_INFO_CL getEventInfo() const { return m_info; }
    virtual void setEventInfo(_EVENT_INFO_CL v) { std::memcpy(&m_info, &v, sizeof(m_info)); }
    _EVENT_INFO_CL* GetEventInfo() { return &m_info; }

private:
    _EVENT_INFO_CL m_info;
};

class cTermEventInfo : public engine::Ref {
public:
    cTermEventInfo() { std::memset(&m_info, 0, sizeof(m_info)); }
    virtual TERM_EVENT_INFO getTermEventInfo() const { return m_info; }
    virtual void setTermEventInfo(TERM_EVENT_INFO v) { std::memcpy(&m_info, &v, sizeof(m_info)); }
    virtual bool getIsResetted() const { return m_IsResetted; }
    virtual void setIsResetted(bool v) { m_IsResetted = v; }
    TERM_EVENT_INFO* GetTermEventInfo() { return &m_info; }

private:
    bool m_IsResetted = false;
    TERM_EVENT_INFO m_info;
};

class cEventUserInfo : public engine::Ref {
public:
    cEventUserInfo() { std::memset(&m_info, 0, sizeof(m_info)); }
    _EVENT_USER_INFO_CL* GetEventUserInfo() { return &m_info; }
    void setEventUserInfo(const _EVENT_USER_INFO_CL& v) { std::memcpy(&m_info, &v, sizeof(m_info)); }

private:
    _EVENT_USER_INFO_CL m_info;
};

// Held by value in the inventory's event store.
class cEventStoreInfo {
public:
    cEventStoreInfo() { std::memset(&m_info, 0, sizeof(m_info)); }
    explicit cEventStoreInfo(const _EVENT_STORE_INFO& r) { setEventStoreInfo(r); }
    cEventStoreInfo(const cEventStoreInfo& o) { setEventStoreInfo(o.m_info); }
    cEventStoreInfo& operator=(const cEventStoreInfo& o) {
        setEventStoreInfo(o.m_info);
        return *this;
    }

    _EVENT_STORE_INFO GetStoreInfo() const { return m_info; }
    _EVENT_STORE_INFO* GetStoreInfoRef() { return &m_info; }
    const _EVENT_STORE_INFO* GetStoreInfoRef() const { return &m_info; }
    void setEventStoreInfo(const _EVENT_STORE_INFO& r) { std::memcpy(&m_info, &r, sizeof(m_info)); }

    static int getCountRewardItem(const _EVENT_STORE_INFO* r);
    static int getFirstRewardItem(const _EVENT_STORE_INFO* r);
    static bool isActiveRewardItem(const _EVENT_STORE_INFO* r);
    static std::string getRewardItemText(const _EVENT_STORE_INFO* r);
    // The sale record of an item seen from an item-shop main tab: 2 the package shop, 4 the
    // limited-sale shop, -2 the first found of those two and the inventory, any other the
    // inventory.
    static const _EVENT_STORE_INFO* getEventStoreInfo(int itemId, int mainTab);

private:
    _EVENT_STORE_INFO m_info;
};
