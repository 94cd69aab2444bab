#pragma once
// The one client state: sign-in flags, the game-server record, the own player record, the
// inventory, the board tables, the room, the previous-scene stack, ranks, social points and
// mails, and the offset between the device clock and the server clock. One instance,
// created by sharedClass(); Init() returns the per-sign-in part to a fresh start. Main
// thread only. Lookups without the object or row they need answer null, false, 0 or the
// stated default and report nothing.
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RenderBridge/ZqString.h"
#include "Util/Account/CEnableMapInfo.h"
#include "Util/Account/GlobalRecords.h"
#include "engine/Ref.h"

namespace engine {
class Layer;
class Node;
}  // namespace engine

class cPlayer;
class cInventory;
class cBadFilter;
class cOption;
class CRgnInfo;
class RondelItemManager;
class SkillManager;
class GlobalDataManager;
class cBlockedUserPopup;
struct stChampionLeagueEventValue;
class cFriendInfo;
class cAllRankInfo;
class cSendSocialPointInfo;
class cReceiveSocialPointInfo;
class cMailBoxInfo;
class cPrevSceneInfo;
class cGameResultHistoryInfo;
struct _ITEM_INFO;
struct _SKILL_UID_INFO;
struct AUTO_MATCH_DATE;
struct AUTO_MATCH_CLASS_ENTER_COST;
class CCZqPopupEx;
enum emFriendAlert : int;

class cGlobal : public engine::Ref {
public:
    // The key-value settings store the once-a-day gates use (the engine's by default).
    class SettingsStore {
    public:
        virtual ~SettingsStore() = default;
        virtual std::string getString(const char* key) = 0;
        virtual void setString(const char* key, const std::string& value) = 0;
        virtual void flush() = 0;
    };
    // Device seconds since the epoch (time(NULL) by default); tests inject their own.
    using DeviceClock = std::function<int64_t()>;

    // --- lifecycle ---
    static cGlobal* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull();
    void Init();

    // --- properties ---
#define GLOBAL_RESET(type, name, def)                      \
    virtual type get##name() const { return m_##name; }    \
    virtual void set##name(type const& v) { m_##name = v; }
#define GLOBAL_KEPT(type, name, def) GLOBAL_RESET(type, name, def)
#include "Util/Account/cGlobalProperties.inc"
#undef GLOBAL_RESET
#undef GLOBAL_KEPT
    virtual Ms_DestServerInfo* getGameServerInfo() const { return m_pGameServerInfo.get(); }
    virtual ROOMINFO* getRoomInfo() const { return m_pRoomInfo.get(); }
    virtual stETC_ROOM_INFO* getEtcRoomInfo() const { return m_pEtcRoomInfo.get(); }
    virtual CRgnInfo* getRgnInfo() const { return m_pRgnInfo.get(); }
    virtual cOption* getOption() const { return m_pOption; }
    // Replaces the local options (retained); tests hand in options over their own store.
    void setOption(cOption* option);
    virtual cInventory* getInventory() const { return m_pInventory.get(); }
    // The word filter, empty until the patch scene loads it.
    cBadFilter* getBadFilter() const { return m_pBadFilter; }
    virtual tm getTimeZoneDeviationTime() const { return m_TimeZoneDeviationTime; }
    virtual void setTimeZoneDeviationTime(const tm& v) { m_TimeZoneDeviationTime = v; }
    std::map<int64_t, cAllRankInfo*>* getAllRankData() { return &m_allRankData; }
    std::map<int64_t, cAllRankInfo*>* getAllRankAddData() { return &m_allRankAddData; }
    std::map<int64_t, cSendSocialPointInfo*>* getSendSPList() { return &m_sendSPList; }
    std::map<int64_t, cReceiveSocialPointInfo*>* getReceiveSPList() { return &m_receiveSPList; }
    std::map<int64_t, cMailBoxInfo*>* getMailBoxList() { return &m_mailBoxList; }
    std::vector<cPrevSceneInfo*>* getPrevSceneList() { return &m_prevSceneList; }
    // Appends (scene, data) to the scenes to come back to, unless that exact pair is listed.
    void AddPrevScene(int scene, int data);
    // The card unique ids of safe-compose results not yet seen (the compose layer takes them).
    std::vector<int64_t>* getSafeComposeResultList() { return &m_safeComposeResults; }
    std::vector<cGameResultHistoryInfo*>* getGameHistory() { return &m_gameHistory; }
    // Set while a losing-streak or buff offer asks for an automatic match (no indicator then).
    bool m_bIsAutoMatchFromLosingStreak = false;

    // --- identities and sign-in state ---
    cPlayer* GetMyPlayerInfoInLobby() const { return m_pMyPlayer; }
    void SetMyPlayerInfo(const struct USERINFO* u);
    bool IsMaster() const;
    bool IsMaster(int64_t uid) const { return uid == m_MasterPlayerUID; }
    static bool Is_AIPlayer(int64_t uid);
    void ClearGameServerInfo();
    bool isDeliberationServer() const;
    void SetGameServerMoveInfo(const CONNECT_MOVECHANINFO* info);
    CONNECT_MOVECHANINFO* GetGameServerMoveInfo() { return &m_GameServerMoveInfo; }
    void setWeekData(const WEEK_DATA* w);
    WEEK_DATA* getWeekData() { return &m_weekData; }
    bool getIsReal() const { return false; }

    // --- server time (seconds, 64 bits throughout) ---
    int64_t getServerTime() const;
    // The champion-league event values i = 0 to 5. This client keeps none: always null.
    const stChampionLeagueEventValue* getChampionLeagueEventValue(int) const { return nullptr; }
    // The server-zone wall clock as seconds.
    int64_t getNowTime_t() const;
    tm* getNowTime();
    void calcTimeZoneDeviation();
    int64_t getZoneLocalTime_t() const;
    tm* getZoneLocalTime();
    void LocalHourChangeServerHour(int& startHour, int& endHour, int unused = 0) const;
    tm getLocalTimeChangeServerTime(tm t) const;
    int64_t getCurTimeSeconds() const;
    bool CheckOpenTime(const char* key);
    void SaveCheckTime(const char* key, bool reset);
    bool checkDayOneOpenTime(const char* key) const;
    void setDeviceClock(DeviceClock clock) { m_deviceClock = std::move(clock); }
    // Null: no store, every gate answers open and nothing is saved.
    void setSettingsStore(SettingsStore* store) { m_pSettings = store; }

    // --- timers run by the global scheduler (cGlobalTimers.cpp) ---
    // Once a second under the subscription switch: the seconds left of the own VIP period.
    void UpdateVipSystemTime();
    int64_t getVipRemainTime() const { return m_vipRemainTime; }
    // Every frame: the friend, family and short-range invite timers.
    void UpdateFriendTime(float dt);
    // Every 3 s while the global scheduler plays: the lobby's event time-out notice.
    void scheduleEventNoticeUpdate(float dt);

    // --- static data access (through the inventory) ---
    RondelItemManager* getRondelItemManager() const;
    // The card skin mix list (cGlobalCardSkin.cpp): whether the first row of the id has a
    // weight of its own in the column (0-5), and that row's create type (0 when none).
    bool GetCardSkinMixCheck(int itemId, int column) const;
    int GetCardSkinMixCreateType(int itemId) const;
    SkillManager* getSkillManager() const;
    GlobalDataManager* getGlobalDataManager() const;
    const _ITEM_INFO* GetItemInfo(int id) const;
    const _ITEM_INFO* getItemInfo(int id) const { return GetItemInfo(id); }
    const _ITEM_INFO* GetItemInfoForSelectItemUID() const { return GetItemInfo(m_SelectItemInfoUID); }
    const _SKILL_UID_INFO* getSkillUIDInfo(int skillId) const;
    int64_t GetOptionGroupValue(int group, int index) const;
    int64_t GetOptionData(int table, int key) const;
    int64_t GetOptionData(int key) const;
    int GetMyLevel() const;
    int GetMyLevelToExp() const;
    int GetMyNextExp() const;
    std::string GetLevelBonusPercentStr(int level) const;

    // --- map choice, matching calendar and entry rules (cGlobalMaps.cpp) ---
    CEnableMapInfo* getEnableMapInfo() { return &m_EnableMapInfo; }
    // The chosen kind; with draw, random (18) becomes a drawn active map.
    int getSelectMapKind(bool draw);
    std::string getMapNameString(int kind) const;
    std::string getMapInfoStringForMatch(int kind) const;
    std::string getMapIconSceneName(int kind) const;
    std::string getMapScrollIconSceneName(int kind) const;
    std::string getEscapeIslandCardSceneName(int kind) const;
    std::string getMapEscapeIslandCardString(int kind) const;
    CCZqPopupEx* getShowMapInfoPopup(int kind) const;
    bool CheckAutoMatchOn() const;
    // 1 while a matching window of the weekday holds the server-zone time now, else 0.
    int GetCurrentAutoMatchDate();
    int GetCurrentAutoMatchDateInDay(std::vector<AUTO_MATCH_DATE>& out);
    const AUTO_MATCH_CLASS_ENTER_COST* GetAutoMatchClassEnterCost(int seedType, bool allClasses) const;
    int GetCurrentWeekPlayCount() const { return m_MywinNum + m_MyloseNum; }
    int GetAutoMatchingPercent() const;
    bool CheckHaveTicket(int seedType, bool allClasses);
    // Coins need at least the price; gold must be strictly above it.
    bool CheckBuyTicket(int seedType, bool allClasses) const;
    bool CheckPlaySPoint(int seedType, bool allClasses) const;
    bool CheckSPoint(int seedType, bool force) const;
    bool CheckHaveTicketCurrent() { return CheckHaveTicket(m_SelectSeedType, m_IsAutoMatching); }
    bool CheckBuyTicketCurrent() const { return CheckBuyTicket(m_SelectSeedType, m_IsAutoMatching); }
    bool CheckPlaySPointCurrent() const { return CheckPlaySPoint(m_SelectSeedType, m_IsAutoMatching); }
    bool CheckPowder(int n) const;
    bool CheckBuyChampionTicket(int itemType) const;
    // True when the player already holds the maximum of that instant item.
    bool CheckInstantItemMaxCount(int itemId) const;
    std::string GetChannelSeedName(int seedType) const;
    static int GetShopSubTab(int shopType, int kind);

    // --- board tables ---
    void LoadRgnInfo();
    void ClearRgnInfo();

    // Seams until their owners are built: whether the match's in-game flag 1 is on, and what
    // the failed board-table box's button does in the login scene.
    static std::function<bool(int)> s_ingameFlag;
    static std::function<void()> s_onRgnLoadFailed;

protected:
    cGlobal();
    ~cGlobal() override;

private:
    void resetProperties();
    void releaseEntries();
    int64_t deviceNow() const;
    static tm* zoneCalendar(int64_t seconds, tm* out);

#define GLOBAL_RESET(type, name, def) type m_##name = def;
#define GLOBAL_KEPT(type, name, def) GLOBAL_RESET(type, name, def)
#include "Util/Account/cGlobalProperties.inc"
#undef GLOBAL_RESET
#undef GLOBAL_KEPT

    cPlayer* m_pMyPlayer = nullptr;
    cOption* m_pOption = nullptr;
    std::unique_ptr<cInventory> m_pInventory;
    std::unique_ptr<Ms_DestServerInfo> m_pGameServerInfo;
    std::unique_ptr<ROOMINFO> m_pRoomInfo;
    std::unique_ptr<stETC_ROOM_INFO> m_pEtcRoomInfo;
    std::unique_ptr<CRgnInfo> m_pRgnInfo;  // null until the board tables are loaded
    CEnableMapInfo m_EnableMapInfo;
    cBadFilter* m_pBadFilter = nullptr;  // counted
    CONNECT_MOVECHANINFO m_GameServerMoveInfo{};
    WEEK_DATA m_weekData{};
    tm m_TimeZoneDeviationTime{};
    tm m_nowTime{};
    tm m_zoneLocalTime{};
    std::map<int64_t, cAllRankInfo*> m_allRankData;
    std::map<int64_t, cAllRankInfo*> m_allRankAddData;
    std::map<int64_t, cSendSocialPointInfo*> m_sendSPList;
    std::map<int64_t, cReceiveSocialPointInfo*> m_receiveSPList;
    std::map<int64_t, cMailBoxInfo*> m_mailBoxList;
    std::vector<cPrevSceneInfo*> m_prevSceneList;
    std::vector<int64_t> m_safeComposeResults;
    std::vector<cGameResultHistoryInfo*> m_gameHistory;
    std::string m_mapInfoSceneSingle;
    std::string m_mapInfoSceneHuman;
    DeviceClock m_deviceClock;
    SettingsStore* m_pSettings = nullptr;
    int64_t m_vipRemainTime = 0;
};

extern cGlobal* gGlobal;
