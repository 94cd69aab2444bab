#pragma once
// The one client state: sign-in flags, the game-server record, the own player record, the
// inventory, the board tables, the room, the previous-scene stack, ranks, social points and
// mails, and the offset between the device clock and the server clock. One instance,
// created by sharedClass(); Init() returns the per-sign-in part to a fresh start. Main
// thread only. Lookups without the object or row they need answer null, false, 0 or the
// stated default and report nothing.
#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/ZqString.h"
#include "CEnableMapInfo.h"
#include "GlobalRecords.h"
#include "SocialRecords.h"
#include "model/Data/InterfaceTableRecords.h"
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
struct _ReceiveSPointTable;
struct _EVENT_INFO_CL;
struct _MailBoxInfo;
struct OWNED_SKILL_INFO;
struct _CONWIN_MODE_STOCK_REWARD;
class cEventUserInfo;
class cLobbyEvent;
class CCZqFont;
struct USERINFO;
template <class T>
class CCZqMutableArray;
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
    // The client's one device clock: seconds since the epoch (time(NULL) by default). The server
    // time, remaining times, expiry checks and day gates all read it; tests inject their own.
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
#include "cGlobalProperties.inc"
#undef GLOBAL_RESET
#undef GLOBAL_KEPT
    virtual Ms_DestServerInfo* getGameServerInfo() const { return m_pGameServerInfo.get(); }
    virtual ROOMINFO* getRoomInfo() const { return m_pRoomInfo.get(); }
    virtual stETC_ROOM_INFO* getEtcRoomInfo() const { return m_pEtcRoomInfo.get(); }
    virtual CRgnInfo* getRgnInfo() const { return m_pRgnInfo.get(); }
    virtual cOption* getOption() const { return m_pOption; }
    // Client options 33 to 50 as the running match took them when its map process started.
    static constexpr int kMatchOptionCount = 18;
    int getMatchOptionValue(int i) const { return i >= 0 && i < kMatchOptionCount ? m_matchOptionValues[i] : 0; }
    void setMatchOptionValue(int i, int v) {
        if (i >= 0 && i < kMatchOptionCount) m_matchOptionValues[i] = v;
    }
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
    // The user ids chosen for a clover send to all.
    std::vector<int64_t>* getAllSendFriendList() { return &m_allSendFriendList; }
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
    // The champion-league event values i = 0 to 5. No message of this client fills them, so
    // they stay null unless set (below).
    const stChampionLeagueEventValue* getChampionLeagueEventValue(int index) const;
    // The server-zone wall clock as seconds.
    int64_t getNowTime_t() const;
    tm* getNowTime();
    void calcTimeZoneDeviation();
    int64_t getZoneLocalTime_t() const;
    tm* getZoneLocalTime();
    void LocalHourChangeServerHour(int& startHour, int& endHour, int unused = 0) const;
    tm getLocalTimeChangeServerTime(tm t) const;
    // The device clock's seconds (the day gates store them).
    int64_t getCurTimeSeconds() const { return deviceNow(); }
    bool CheckOpenTime(const char* key);
    void SaveCheckTime(const char* key, bool reset);
    bool checkDayOneOpenTime(const char* key) const;
    void setDeviceClock(DeviceClock clock) { m_deviceClock = std::move(clock); }
    // The device's seconds since 1970 by that clock.
    int64_t getDeviceTime() const { return deviceNow(); }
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


    // --- navigation, room entry and observing (cGlobalNavigation.cpp) ---
    // Goes back to the top of the previous-scene stack, or to the default when it is empty.
    void PrevScene(int defaultScene, int defaultData);
    void DeleteAllPrevScene();
    void enterGameRoom(stEnterRoomInfo& info);
    void enterObserveRoom(stEnterObserveRoomInfo& info);
    stEnterObserveRoomInfo* getEnterObserveRoomInfo() { return &m_enterObserveRoomInfo; }
    void clearEnterObserveRoomInfo();
    bool isInRoom() const;
    // A timer callback: the room scene's leave check, when the room scene is built.
    void scheduleRoomSceneOutRoom(float dt);
    void ChangeDualModeNewRoom();
    // Deck type 0 single, 1 dual (slot 0 or 1); -1 without such a main deck.
    int getCurrentDeckNum(int type, int slot) const;
    void addObserveGameInfo(const FRIEND_OBSERVE_GAME_INFO_RESULT& info);
    const FRIEND_OBSERVE_GAME_INFO_RESULT* getObserveGameInfo(int64_t uid) const;
    void removeObserveGameInfo(int64_t uid) { m_observeGames.erase(uid); }
    void clearObserveGameInfo() { m_observeGames.clear(); }
    int getObserveGameCount() const { return static_cast<int>(m_observeGames.size()); }
    std::map<int64_t, FRIEND_OBSERVE_GAME_INFO_RESULT>* getObserveGameList() { return &m_observeGames; }
    void addObserveUserInfo(const JOIN_OBSERVE_GAME_PLAYER_INFO& info);
    const JOIN_OBSERVE_GAME_PLAYER_INFO* getObserveUserInfo(int64_t uid) const;
    void removeObserveUserInfo(int64_t uid) { m_observers.erase(uid); }
    void clearObserveUserList() { m_observers.clear(); }
    int getObserverUserCount() const { return static_cast<int>(m_observers.size()); }
    void SetSelfkickUserDescription(int desc);
    void ShowKickMessage();

    // --- friend records and weekly rankings (cGlobalFriends.cpp) ---
    // Every scan of the SNS manager's friend map stops at a null value.
    cFriendInfo* getFriendInfo(int64_t uid) const;
    cFriendInfo* getFriendInfo(const std::string& key) const;
    cFriendInfo* getSnsFriendInfo(int64_t uid) const;
    cFriendInfo* getSnsFriendInfo(const std::string& key) const;
    cFriendInfo* getBookMarkFriendInfo(int64_t uid) const;
    cFriendInfo* getBookMarkFriendInfo(const std::string& key) const;
    cFriendInfo* GetJuniorFriend() const;
    int getInviteFriendType(int64_t uid) const;
    bool isShowFriendPicture(int64_t uid, int kind) const;
    bool isShowFriendPicture(const char* key, int kind) const;
    void procUpdateBookMarkInfo(const BookMarkFriendInfo& info);
    cFriendInfo* GetRandomFriendInfo() const;
    int GetAppFriendCount() const;
    int GetAppFriendLastWeekRankCount() const;
    int GetAppFriendRankCount() const;
    int getMyBookMarkFriendCount() const;
    int getAddMeBookMarkFriendCount() const;
    void updateLoginFriendInfo(int count, const LOGIN_INFO* list);
    void ClearFriendInfoLogin();
    void ClearBookMarkFriendInfoLogin();
    void ResetFriendInviteTime();
    void RefreshSNSUserinfo();
    void procEachRegistered(const char* name, int64_t uid);
    void ImRegistered(const char* name);
    void procRegisteredSomeone(const char* name);
    void removeLastAddMeBookMark();
    void RenewWeek();
    void TestRenewWeek();
    void GetRankRange(int& minRank, int& rate, int& boxType, bool lastWeek) const;
    // minFriend of the rank reward table's first row; 11 without one.
    int GetRankRewardMinPlayer() const;
    cAllRankInfo* GetAllRankInfo(int64_t uid) const;
    void DeleteAllRankInfo(int64_t uid);
    void SetRPPointToFont(CCZqFont* font, const USERINFO& info) const;

    // --- social points, cheer points, mail and chat (cGlobalSocial.cpp) ---
    cSendSocialPointInfo* GetSendSocialPointInfoByReceiveSNSUid(int64_t uid) const;
    void RemoveSendSocialPointInfo(int64_t id);
    int GetReceiveSPActiveCount() const { return static_cast<int>(m_receiveSPList.size()); }
    int GetMailBoxActiveCount() const { return static_cast<int>(m_mailBoxList.size()); }
    bool CheckSPointExpEnable(int kind) const;
    // 0 no bonus; 1 under the receive limit only; 2 rewards left only; 3 both; 4 neither.
    int GetEventBonusType(const _ReceiveSPointTable* entry, int64_t amount) const;
    void UpdateSPointEvent(const _EVENT_INFO_CL* event);
    bool StopEvent(int64_t eventSeq);
    bool CheckSPointEvent(int kind);
    void addSentCheearPoint(const SEND_CHEERUP_POINT_LIST& sent) { m_sentCheerPoints.push_back(sent); }
    bool isFreeSendCheerPoint(int64_t uid) const;
    void setMaxEnchantReward(const OWNED_SKILL_INFO* item, const _MailBoxInfo* mail);
    void clearMaxEnchantReward();
    bool getIsMaxEnchantReward() const { return m_maxEnchantRewardSet; }
    const OWNED_SKILL_INFO* getMaxEnchantRewardItem() const;
    const _MailBoxInfo* getMaxEnchantRewardMail() const;
    void addChat(int chatUiType, bool isMyChat, const std::string& name, const std::string& chat,
                 const std::string& snsUID, int cardInfoUID, int64_t chatTime, eCHAT_MSG_TYPE list);
    void ClearChatList();
    // List 1 or 3; null for another kind.
    std::vector<_ChatInfo>* getChatList(eCHAT_MSG_TYPE list);
    std::vector<_ReportTargeInfo>* getReportTargetList(eCHAT_MSG_TYPE list);
    int getChatMarker() const { return m_chatMarker; }
    int64_t getChatTime() const { return m_chatTime; }
    void ShowSendMessageConfirmToolTip(bool sent);
    void EndSendMessageProgress(float dt);

    // --- events, notices, time-line events and timers (cGlobalEvents.cpp) ---
    bool checkValidEvent(int kind) const;
    bool checkEventEnableByAccomplish(int kind) const;
    cEventUserInfo* GetEventUserInfoByKind(int kind) const;
    bool CheckTermEvent(int kind);
    bool StopTermEvent(int64_t eventSeq);
    // The event notices (0) and the second notice list (1).
    std::vector<NOTICE_INFO>* getNoticeList(int which) { return which == 0 ? &m_noticeLists[0] : &m_noticeLists[1]; }
    int getEventNearEndKind() const;
    bool EventNotice(int kind);
    bool getEventDataDisplay(engine::Node* node, int kind);
    cLobbyEvent* GetInviteEventPopup() const;
    void AddTimeLineEvent(const OWNED_TIMELINE_EVENT& event) { m_timeLineEvents.push_back(event); }
    void ClearTimeLineEventList() { m_timeLineEvents.clear(); }
    void setTimeLineEventList(const std::vector<OWNED_TIMELINE_EVENT>& list) { m_timeLineEvents = list; }
    std::vector<OWNED_TIMELINE_EVENT> getTimeLineEventList() const { return m_timeLineEvents; }
    const OWNED_TIMELINE_EVENT* GetTimeLineEvent(int kind) const;
    const OWNED_TIMELINE_EVENT* ChecktTimeLineEvent(int kind) const;
    int getTimeLineBuffMagnification() const;
    int getTimeLineBuffRemainCount() const;
    // The post template of the partner messenger's time line (placeholders in order: region,
    // feed number, [template id,] object, title, main and sub text, thumbnail address).
    static const char* GetWendTimeLineString(bool withTemplateId);
    void addCommonAttendProgress(const COMMON_ATTEND_MYINFO& info);
    stCOMMON_ATTEND_PROGRESS* getCommonAttendProgress(enAttendType type);
    std::map<enAttendType, stCOMMON_ATTEND_PROGRESS>* getCommonAttendProgressList();
    void clearCommonAttendProgress() { m_commonAttend.clear(); }
    void SetFirstShowCommonAttendancePopup(enAttendType type);
    bool GetIsFirstShowCommonAttendancePopup(enAttendType type) const;
    void AlertCubeEndStateTimer(float dt);
    void UnscheduleCubeEndStateTimer();
    std::string GetSkillNameFromSkillStoreList(int index) const;
    std::string GetLevelUpItemText(int level) const;
    std::string GetConWinModeStockRewardText(const _CONWIN_MODE_STOCK_REWARD& reward) const;
    // Free charges counted since the own record's last one (at most 5), and the seconds until the
    // next one counts (0 when all are counted). The interval is counted in whole seconds.
    int GetFreeChargeCount() const;
    int64_t GetFreeChargeLeftTime() const;
    // --- map choice, matching calendar and entry rules (cGlobalMaps.cpp) ---
    CEnableMapInfo* getEnableMapInfo() { return &m_EnableMapInfo; }
    // Each channel's enabled-map flags by map kind (not 0: enabled), keyed by channel.
    using ChannelMapFlags = std::array<int32_t, 20>;
    std::map<int, ChannelMapFlags>* getChannelEnableMapList() { return &m_channelEnableMaps; }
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
    // Board tables built elsewhere (tests, tools) take the place of the loaded ones.
    void setRgnInfo(std::unique_ptr<CRgnInfo> info);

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
#include "cGlobalProperties.inc"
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
    std::map<int, ChannelMapFlags> m_channelEnableMaps;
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
    std::vector<int64_t> m_allSendFriendList;
    std::map<int64_t, cMailBoxInfo*> m_mailBoxList;
    std::vector<cPrevSceneInfo*> m_prevSceneList;
    std::vector<int64_t> m_safeComposeResults;
    std::vector<cGameResultHistoryInfo*> m_gameHistory;
    std::string m_mapInfoSceneSingle;
    std::string m_mapInfoSceneHuman;
    DeviceClock m_deviceClock;
    SettingsStore* m_pSettings = nullptr;
    int64_t m_vipRemainTime = 0;
    int m_matchOptionValues[kMatchOptionCount] = {};

    // Navigation, observing, social, chat, events (the files of each group).
    void clearSocialState();
    stEnterObserveRoomInfo m_enterObserveRoomInfo{};
    std::map<int64_t, FRIEND_OBSERVE_GAME_INFO_RESULT> m_observeGames;
    std::map<int64_t, JOIN_OBSERVE_GAME_PLAYER_INFO> m_observers;
    std::vector<SEND_CHEERUP_POINT_LIST> m_sentCheerPoints;
    bool m_maxEnchantRewardSet = false;
    std::unique_ptr<OWNED_SKILL_INFO> m_maxEnchantItem;
    std::unique_ptr<_MailBoxInfo> m_maxEnchantMail;
    std::vector<_ChatInfo> m_chatLists[2];
    std::vector<_ReportTargeInfo> m_reportTargets[2];
    int m_chatMarker = -1;
    int64_t m_chatTime = 0;
    bool m_sendMessageConfirmed = false;
    std::vector<NOTICE_INFO> m_noticeLists[2];
    std::vector<OWNED_TIMELINE_EVENT> m_timeLineEvents;
    std::map<enAttendType, stCOMMON_ATTEND_PROGRESS> m_commonAttend;

    // ---- map rotation (filled by the match scene's rotation message) ----
public:
    // The rotation records by day key: 0 today, 1 tomorrow.
    std::multimap<int, MAP_ROTATION_IN_DAY>* getMapRotationInDay() { return &m_mapRotationInDay; }
    // The card comparison the game scene fills after a match; the match choice clears it.
    void setCardCompareValue(int64_t v) { m_cardCompareValue = v; }

private:
    std::multimap<int, MAP_ROTATION_IN_DAY> m_mapRotationInDay;
    int64_t m_cardCompareValue = 0;

    // ---- champion-league event values (the room's instant-item discounts read them) ----
public:
    // Sets value i (0 to 5; others ignored): its three integers, the second the event kind and
    // the third its discount percent.
    void setChampionLeagueEventValue(int index, const stChampionLeagueEventValue& value);
    void clearChampionLeagueEventValues() { m_championEventValues.clear(); }

private:
    std::map<int, stChampionLeagueEventValue> m_championEventValues;

    // ---- result screens (the controls a single-play result hides) ----
public:
    const std::vector<std::string>& getResultHideControls() const { return m_resultHideControls; }
    void setResultHideControls(const std::vector<std::string>& names) { m_resultHideControls = names; }

private:
    std::vector<std::string> m_resultHideControls;

    // ---- the watcher list as the in-game observer bubble walks it ----
public:
    const std::map<int64_t, JOIN_OBSERVE_GAME_PLAYER_INFO>& getObserveUserList() const { return m_observers; }

    // ---- the card-mix safety queue (the lobby's safety list answer appends to it) ----
public:
    static constexpr int kCardMixSafetySize = 205;
    using CardMixSafetyRecord = std::array<char, kCardMixSafetySize>;
    void pushCardMixSafety(const CardMixSafetyRecord& record) { m_cardMixSafety.push_back(record); }
    const std::vector<CardMixSafetyRecord>& getCardMixSafetyQueue() const { return m_cardMixSafety; }
    void clearCardMixSafetyQueue() { m_cardMixSafety.clear(); }
    // Drops the oldest queued result (nothing when the queue is empty).
    void popCardMixSafety() {
        if (!m_cardMixSafety.empty()) m_cardMixSafety.erase(m_cardMixSafety.begin());
    }

private:
    std::vector<CardMixSafetyRecord> m_cardMixSafety;

    // ---- the room's client state: chat reports and the dice personality-test reward ----
public:
    // When the last chat report was accepted (server time); cleared with the chat lists.
    int64_t getLastChatReportTime() const { return m_lastChatReportTime; }
    void setLastChatReportTime(int64_t time) { m_lastChatReportTime = time; }
    // The dice personality-test reward was asked for: its answer shows a box once.
    bool getMentalityTestRewardRequested() const { return m_mentalityTestRewardRequested != 0; }
    void setMentalityTestRewardRequested(bool requested) { m_mentalityTestRewardRequested = requested ? 1 : 0; }

private:
    int64_t m_lastChatReportTime = 0;
    uint8_t m_mentalityTestRewardRequested = 0;

    // ---- the hint after a lost match (the losing-streak offer recommends by its code) ----
public:
    // bUse: a hint was found; CCMtype: 1 to 7, what the winner had better (0 none). The record
    // shares its eight bytes with the card comparison value, so the scenes that clear that value
    // (the match choice, a league room) reset the hint with it.
    struct stCCMInfo {
        bool bUse = false;
        int32_t CCMtype = 0;
    };
    stCCMInfo getCCMInfo() const {
        stCCMInfo info;
        const auto bits = static_cast<uint64_t>(m_cardCompareValue);
        info.bUse = (bits & 0xffu) != 0;
        info.CCMtype = static_cast<int32_t>(static_cast<uint32_t>(bits >> 32));
        return info;
    }
    void setCCMInfo(const stCCMInfo& info) {
        const uint64_t bits = (static_cast<uint64_t>(static_cast<uint32_t>(info.CCMtype)) << 32) | (info.bUse ? 1u : 0u);
        m_cardCompareValue = static_cast<int64_t>(bits);
    }
    void clearCCMInfo() { m_cardCompareValue = 0; }
};

extern cGlobal* gGlobal;
