#pragma once
// The card buffs of the account model. An item buff belongs to the player and applies to every
// owned card of one item id and grade; an event buff comes with an event for a period and
// applies to such cards that carry no item buff. The lobby stores both as the server sends
// them; the Update operations link each owned card to the buff that applies to it through the
// card's EventBuffUID (an item buff's own UID, or an event buff's UID negated). Removing a buff
// leaves card links alone: CheckVaildBuffUID then reports them invalid. Main thread only.
#include <cstdint>
#include <map>
#include <string>

#include "CountedMaps.h"
#include "OwnedItemRecords.h"
#include "PlayerRecords.h"
#include "engine/Ref.h"

struct stRONDEL_ITEM;
class cRondelItem;


// One computed ability entry: kind 0-12 an ability value, 13 a granted skill id.
struct BUFF_ABILITY_INFO_CL {
    int kind = 0;
    int Level = -1;
    int Value = 0;
    bool active = false;
    std::string text;
};

// Compared with a card's state before an enchant.
struct BUFF_ENCHANT_COMPARE_LEVEL {
    int32_t comparedActiveLevel;  // highest active level under the compared state
    int32_t activeLevel;          // highest active level now
    int32_t lockedLevel;          // lowest level still locked now
    int32_t comparedApplyLevel;
    int32_t applyLevel;           // the buff's apply level now
};

class cItemBuffInfo : public engine::Ref {
public:
    cItemBuffInfo() : m_info() {}
    virtual _ITEM_BUFF_INFO getItemBuffInfo() const { return m_info; }
    virtual void setItemBuffInfo(_ITEM_BUFF_INFO v) { m_info = v; }
    _ITEM_BUFF_INFO* GetItemBuffInfo() { return &m_info; }

private:
    _ITEM_BUFF_INFO m_info;
};

class cEventBuffInfo : public engine::Ref {
public:
    cEventBuffInfo() : m_info() {}
    virtual _EVENT_ITEM_BUFF_INFO getEventBuffInfo() const { return m_info; }
    virtual void setEventBuffInfo(_EVENT_ITEM_BUFF_INFO v) { m_info = v; }
    _EVENT_ITEM_BUFF_INFO* GetEventBuffInfo() { return &m_info; }

private:
    _EVENT_ITEM_BUFF_INFO m_info;
};

class cItemBuffManager : public engine::Ref {
public:
    static constexpr int kAbilityEntries = 14;
    static constexpr int kSkillKind = 13;

    typedef std::map<int64_t, cEventBuffInfo*> EventBuffMap;
    typedef std::map<int64_t, cItemBuffInfo*> ItemBuffMap;

    static cItemBuffManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    virtual EventBuffMap getEventBuffInfo() const { return m_eventBuffs; }
    virtual void setEventBuffInfo(const EventBuffMap& v) { countedmap::replaceMap(m_eventBuffs, v); }
    virtual ItemBuffMap getItemBuffInfo() const { return m_itemBuffs; }
    virtual void setItemBuffInfo(const ItemBuffMap& v) { countedmap::replaceMap(m_itemBuffs, v); }

    // --- storage ---
    void AddItemBuffInfo(const _ITEM_BUFF_INFO* record);
    void AddEventBuffInfo(const _EVENT_ITEM_BUFF_INFO* record);
    cItemBuffInfo* GetItemBuffInfo(int64_t uid) const;
    // The event buff of |uid| (a card link holds it negated).
    cEventBuffInfo* GetEventBuffInfo(int64_t uid) const;
    void DelItemBuffInfo(int64_t uid);
    void DelEventBuffInfo(int64_t uid);
    void ClearItemBuffInfo() { countedmap::releaseMap(m_itemBuffs); }
    void ClearEventBuffInfo() { countedmap::releaseMap(m_eventBuffs); }
    // At the end of patching and before a reconnect: both kinds go.
    void Init();
    // The item buff that the owned card's link names; null without one or without an item row.
    _ITEM_BUFF_INFO* GetHaveItemBuff(int64_t cardUid) const;

    // --- validity ---
    bool CheckValidItemBuffApplied(int64_t uid) const;
    // Strictly inside the event buff's window.
    bool CheckValidEventTarget(int64_t uid) const;
    bool CheckVaildBuffUID(int64_t uid) const;

    // --- linking buffs to cards ---
    void UpdateRondelItemBuff();
    void UpdateRondelItemBuff(cRondelItem* card);
    void UpdateRondelItemBuff(int64_t uid);
    // Only cards without an item-buff link take an event buff.
    void UpdateRondelItemEventBuff();

    // --- abilities ---
    int GetBuffAbilityTableCount(int buffUid) const;
    bool GetCharacterBuffAbilityInfo(const _ITEM_BUFF_INFO* buff, const stRONDEL_ITEM* card,
                                     BUFF_ABILITY_INFO_CL out[kAbilityEntries], bool sortByLevel, bool makeTexts,
                                     const stRONDEL_ITEM_SOCKET* socket) const;
    bool CheckEnableItemBuffLevel(const _ITEM_BUFF_INFO* buff, const stRONDEL_ITEM* card) const;
    bool GetItemBuffGainLevel(int64_t uid, const stRONDEL_ITEM* card, int comparedExp, int comparedApplyLevel,
                              BUFF_ENCHANT_COMPARE_LEVEL* out) const;


private:
    cItemBuffManager() = default;
    ~cItemBuffManager() override;
    void linkItemBuff(cItemBuffInfo* buff, cRondelItem* card) const;
    int cardLevel(const stRONDEL_ITEM* card) const;
    std::string abilityText(const BUFF_ABILITY_INFO_CL& e, int level, const stRONDEL_ITEM_SOCKET* socket) const;

    EventBuffMap m_eventBuffs;
    ItemBuffMap m_itemBuffs;
};
