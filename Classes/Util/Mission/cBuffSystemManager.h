#pragma once
// The account-buff system, as the patch scene drives it: Init resets it from the
// data tables and LoadBuffInfo reloads the buff notices already seen; the order of both calls
// can be read back.
#include <cstdint>
#include <vector>

struct _BUFF_SYSTEM_DATA_INFO;

// One account buff the player owns: its buff id (a row of the buff system table), effect type,
// remaining count and end time (server seconds).
struct ACCOUNT_BUFF_INFO {
    int32_t buffId = 0;
    int32_t effectType = 0;
    int32_t remainCount = 0;
    int64_t endTime = 0;
};

class cBuffSystemManager {
public:
    static cBuffSystemManager* sharedClass();
    static void purgeSharedClass();

    void Init();
    void LoadBuffInfo();
    // Re-checks the account buff states against server time: a buff whose end time (when it
    // has one) has passed is no longer owned. The checks are counted.
    void CheckBuffState();
    int getCheckBuffStateCount() const { return m_checkBuffStateCount; }
    // Asks for the buff notices waiting to be shown; the requests are counted, none is drawn.
    void CheckBuffDirectInfo() { ++m_checkBuffDirectInfoCount; }
    int getCheckBuffDirectInfoCount() const { return m_checkBuffDirectInfoCount; }
    // Asks to tell the player about buffs that ended; the requests are counted, none is drawn.
    void CheckAndShowEndBuffPop() { ++m_endBuffChecks; }
    int getEndBuffCheckCount() const { return m_endBuffChecks; }
    int getInitStamp() const { return m_initStamp; }
    int getLoadBuffInfoStamp() const { return m_loadStamp; }

    // The owned account buffs, as the server's buff list gives them.
    void setOwnedBuffs(const std::vector<ACCOUNT_BUFF_INFO>& buffs) { m_buffs = buffs; }
    // The first owned buff of that effect type, or null; callers check its end time.
    const ACCOUNT_BUFF_INFO* GetBuffInfoByEffectType(int effectType) const;
    // An effect is active while a buff of it is owned.
    bool isBuffActiveByEffect(int effectType) const { return GetBuffInfoByEffectType(effectType) != nullptr; }
    // Of the owned buffs of that effect type, the table row with the highest level (the first
    // of equal levels); null without one or without the item tables.
    const _BUFF_SYSTEM_DATA_INFO* GetBuffDataOwnedInfoByEffectType(int effectType) const;

private:
    cBuffSystemManager() = default;
    std::vector<ACCOUNT_BUFF_INFO> m_buffs;
    int m_endBuffChecks = 0;
    int m_initStamp = 0;
    int m_loadStamp = 0;
    int m_checkBuffStateCount = 0;
    int m_checkBuffDirectInfoCount = 0;

    // ======== match result: the owned buffs listed with their result icons ========
public:
    const std::vector<ACCOUNT_BUFF_INFO>& getOwnedBuffs() const { return m_buffs; }
};
