/*
 * Keeps one shared copy of the family state in memory. Setters and add methods store records, and
 * screens read them back through getters, many of which return references or pointers into the
 * stored maps and lists, so a clear or an erase ends what they refer to. checkPermit() joins the
 * permit words of the family record with the user's own member entry and refuses while that entry
 * is absent. A chat record goes through makeChatData(), then checkHaveSameChatData(), the append
 * by the caller and sortChatList(). Server times are kept in seconds, but chat line times and the
 * home entry gap are in milliseconds.
 */
#pragma once
// The client's model of the player's family (guild): the own family state and record, its
// ring, members and join-waiting users, the players shown in the family home, searches,
// received and sent invites, clover sends, the rank row, permissions by grade, the family
// status notice with its small local file, the family chat data (cFamilyManagerChat*.cpp) and
// the furniture and mission data (cFamilyManagerFurniture.cpp). It reads no message itself:
// the scenes that receive the family answers hand their records to it.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/Family/cFamilyMemberInfo.h"
#include "model/Readers/FamilyRecords.h"
#include "FamilyRecords.h"
#include "cFamilyManagerChatRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/GameRuleUtil.h"
#include "engine/Ref.h"

class CCZqUILayer;
class cFriendInfo;
class cPlayer;
class cSendSocialPointInfo;
struct _SendSPointTable;
struct stFamilyNotice;
struct _stFamilyFurnitureLayout;
namespace engine {
class Node;
}

// Family status values (FamStatus, and MemberStatus of a member record).
enum eFAMILY_STATUS {
    FM_STATUS_NONE = 0,
    FM_STATUS_JOIN_REQUEST = 1,
    // In the re-join text a reject or a kick waits by option (1, 7), a leave or a destroyed family
    // by option (1, 8).
    FM_STATUS_REJECT = 2,
    FM_STATUS_LEAVE = 3,
    FM_STATUS_KICK = 4,
    FM_STATUS_DESTROY = 5,
    FM_STATUS_MEMBER = 6,
};

// Lower numbers rank higher, and the values 0 to 3 index the Permit words of stFAMILY_INFO, so
// renumbering them breaks checkPermit(). FM_GRADE_MAX is the number of grades, and the chat also
// uses it as the grade when none can be read.
enum eFAMILY_MEMBER_GRADE {
    FM_GRADE_MASTER = 0,
    FM_GRADE_VICE_MASTER = 1,
    FM_GRADE_SPECIAL = 2,
    FM_GRADE_NORMAL = 3,
    FM_GRADE_MAX = 4,
};

// Why a USER_FAMILY_INFO was sent.
enum eUSER_FAMILY_KIND {
    USER_FAMILY_KIND_NONE = 0,
    USER_FAMILY_KIND_LOGIN = 1,
    USER_FAMILY_KIND_FAMSTATUS = 2,
};

enum FAMILY_MEMBER_SORT_TYPE {
    FAMILY_MEMBER_SORT_REGISTRATION = 0,
    FAMILY_MEMBER_SORT_RANKING_POINT = 1,
    FAMILY_MEMBER_SORT_POPULAR_POINT = 2,
};

// changeFamilyHomeScene() turns a visit to the user's own family into FAMILY_HOME_ENTER_MINE, so
// callers may pass the visit type without checking whose family it is.
enum FAMILY_HOME_ENTER_TYPE {
    FAMILY_HOME_ENTER_MINE = 0,
    FAMILY_HOME_ENTER_VISIT = 1,
};

// The furniture and ring gate of CheckNonPermission.
enum ePermission_Type {
    // Both furniture kinds ask for the same permit; they differ in whether a refusal opens a
    // message box.
    ePermission_Furniture = 0,
    ePermission_FurnitureSilent = 1,
    ePermission_Ring = 2,
};

// Wall-clock milliseconds since the epoch (0 if negative), from the system clock unless a
// clock is set.
int64_t getMillisecondOfDay();
namespace familyclock {
// Returned by reference so that a clock can be assigned; assigning an empty function goes back to
// the system clock.
std::function<int64_t()>& millisecondClock();
}

// A pointer to the manager must not be kept across a purge without a reference of its own, since
// the next sharedClass() call makes a new, empty manager.
class cFamilyManager : public engine::Ref {
public:
    using MemberMap = std::map<int64_t, cFamilyMemberInfo>;

    static constexpr int kMemberStatus = FM_STATUS_MEMBER;
    static constexpr int kJoinRequestStatus = FM_STATUS_JOIN_REQUEST;
    // Default gap in milliseconds between leaving the home and entering again, used until
    // setFamilyHomeConsecutiveEnterLimitTime() sets another.
    static constexpr int kHomeEnterLimitMs = 1000;
    // Instant-popup tags of the family boxes.
    static constexpr int kTagGeneral = 624;
    static constexpr int kTagJoinConfirm = 626;
    // Shared by the furniture and the ring refusal boxes of CheckNonPermission().
    static constexpr int kTagPermission = 762;
    static constexpr int kTagFurnitureInfo = 758;
    static constexpr int kTagInviteList = 777;
    static constexpr int kTagInviteMark = 781;
    static constexpr int kTagChatButton = 5;
    static constexpr int kTagChatLastMsg = 148;
    static constexpr int kTagErrorOverChat = 283;
    // The local push of the master's warning.
    static constexpr int CLIENTPUSH_FAMILY_MASTER_VEN_WARNING = 110;
    // The mask of the family status file name (applied to the uid's low 32 bits).
    static constexpr uint32_t kStatusFileMask = 0x5A3C96E1u;

    static cFamilyManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    void init();
    void clearFamilyManager();

    // ---- own family ----
    void setUserInfo(const USER_FAMILY_INFO& info) { m_userFamilyInfo = info; }
    const USER_FAMILY_INFO& getUserInfo() const { return m_userFamilyInfo; }
    // Writes through this reference take effect at once in the status and membership checks, with
    // no call of setUserInfo().
    USER_FAMILY_INFO& getUserInfoRef() { return m_userFamilyInfo; }
    int64_t getFamID() const { return m_userFamilyInfo.FamID; }
    int getFamilyStatus() const { return m_userFamilyInfo.FamStatus; }
    bool isFamilyMember() const { return m_userFamilyInfo.FamStatus == FM_STATUS_MEMBER; }
    // An equal id is not enough: getFamID() returns the id whatever the status is, so the status
    // must be FM_STATUS_MEMBER as well.
    bool isMyFamily(int64_t famId) const { return famId == getFamID() && isFamilyMember(); }
    bool isMaster() const;
    // Replaces the whole record, MemberCount and the Permit words included, so later permission
    // and master checks go by the new one.
    void setFamilyInfo(const stFAMILY_INFO& info) { m_familyInfo = info; }
    const stFAMILY_INFO& getFamilyInfo() const { return m_familyInfo; }
    stEMBLEM_INFO getFamilyEmblem() const { return m_familyInfo.EmblemInfo; }
    // The family's member limit.
    int getMemberLimit() const { return m_familyInfo.MaxMemberCount; }
    void setFamilyRing(const stFAMILY_RING& ring) { m_familyRing = ring; }
    const stFAMILY_RING& getFamilyRing() const { return m_familyRing; }
    void setMyFamilyRankInfo(const stSC_FAMILY_RANK_INFO& info) { m_myFamilyRankInfo = info; }
    const stSC_FAMILY_RANK_INFO& getMyFamilyRankInfo() const { return m_myFamilyRankInfo; }
    bool checkCreateLimitLv() const;
    bool checkReJoinLimitTime() const;
    std::string getFamStateReJoinTimeNotiString(const char* baseKey, const char* underDayKey) const;
    void renewWeek();

    // ---- members and join-waiting users ----
    MemberMap* getMemberList() { return &m_mapMember; }
    // Direct access to the map. Adding or erasing here does not run syncMemberCount(), so
    // MemberCount in the family record keeps its old number until something updates it.
    MemberMap& getMemberListRef() { return m_mapMember; }
    cFamilyMemberInfo* getMember(int64_t uid);
    cFamilyMemberInfo* getMemberData(int64_t uid) { return getMember(uid); }
    void addMember(const stFAMILY_MEMBER_INFO& record);
    void addMemberList(const stFAMILY_MEMBER_INFO* records, int count);
    void removeMember(int64_t uid);
    MemberMap& getJoinWaitUserList() { return m_mapJoinWaitUser; }
    cFamilyMemberInfo* getJoinWaitUser(int64_t uid);
    cFamilyMemberInfo* getJoinWaitUserData(int64_t uid) { return getJoinWaitUser(uid); }
    cFamilyMemberInfo* getJoinWaitData(int64_t uid) { return getJoinWaitUser(uid); }
    int getJoinWaitUserCount() const { return static_cast<int>(m_mapJoinWaitUser.size()); }
    void updateJoinWaitUser(const stFAMILY_MEMBER_INFO& record);
    void acceptJoinWaitUser(stFAMILY_MEMBER_INFO* record);
    // An unknown uid is no error; nothing is removed then. A pointer to an erased entry is invalid
    // afterwards.
    void removeJoinWaitUser(int64_t uid) { m_mapJoinWaitUser.erase(uid); }
    int getOnlineMemberCount() const;
    void updateFamilyOnlineCount();
    std::string getStringLastLoginTime(int64_t lastLoginDT) const;
    static const char* getStringMemberGrade(int grade);
    std::vector<cFamilyMemberInfo*>& sortFamilyMember(int type);
    // Forwards to sortFamilyMember() and so runs it on each call, although it reads like a plain
    // getter.
    std::vector<cFamilyMemberInfo*>& getSortedMember(int type) { return sortFamilyMember(type); }

    // ---- permissions ----
    bool checkPermit(eFAMILY_PERMIT permit);
    // For callers that hold a plain number. It is cast without a check, so the number must be an
    // eFAMILY_PERMIT value.
    bool checkPermit(int permit) { return checkPermit(static_cast<eFAMILY_PERMIT>(permit)); }
    static bool checkGradeToPermit(int grade, int permitWord, eFAMILY_PERMIT permit);
    bool CheckNonPermission(int type);

    // ---- search ----
    stCS_FAM_SEARCH getDefaultSearchData(int kind) const;
    void sendFamilySearch(stCS_FAM_SEARCH& search);
    const stCS_FAM_SEARCH& getSearchLastOption() const { return m_searchLastOption; }
    int getSearchPlayRegionFilter() const { return m_searchLastOption.nSearchArea; }
    int getSearchPlayTimeFilter() const { return m_searchLastOption.cSearchTime; }
    std::string getSearchFamilyNameFilter() const;
    void clearSearchFamilyList() { m_vecSearchFamily.clear(); }
    // Appends without looking for duplicates, and push_back may move the elements, so pointers
    // into the list must not be kept across an add.
    void addSearchFamilyInfo(const stFAMILY_INFO& info) { m_vecSearchFamily.push_back(info); }
    std::vector<stFAMILY_INFO>& getSearchFamilyList() { return m_vecSearchFamily; }
    int getSearchFamilyListCount() const { return static_cast<int>(m_vecSearchFamily.size()); }
    // The choice is kept as an id, not as a pointer, so it survives a rebuilt list. Both init()
    // and clearFamilyManager() put it back to 0.
    void setSearchSelectFamilyID(int64_t id) { m_searchSelectFamilyID = id; }
    int64_t getSearchSelectFamilyID() const { return m_searchSelectFamilyID; }
    stFAMILY_INFO* getSelectedSearchFamilyInfo();
    // The sorted list goes too, because it holds plain pointers and may point at the search
    // records cleared here.
    void clearSearchMemberList() { m_vecSearchMember.clear(); m_vecSortedMember.clear(); }
    std::vector<cFamilyMemberInfo>* getSearchMemberList() { return &m_vecSearchMember; }
    std::vector<cFamilyMemberInfo>& getSearchMemberListRef() { return m_vecSearchMember; }
    void addSearchMemberInfo(const stFAMILY_MEMBER_INFO& record);
    cFamilyMemberInfo* getSearchMember(int64_t uid);
    cFamilyMemberInfo* getSearchMemberData(int64_t uid) { return getSearchMember(uid); }
    void removeSearchMember(int64_t uid);
    bool checkSelectedSearchMemberList();

    // ---- join ----
    void sendFamilyJoin(int kind, const stFAMILY_INFO* family);
    void onCommandJoin(engine::Node* node, void* command);
    const std::string& getJoinRequestFamilyName() const { return m_joinRequestFamilyName; }
    int getJoinRequestType() const { return m_joinRequestType; }
    int64_t getJoinRequestFamilyID() const { return m_joinRequestFamilyID; }

    // ---- invites ----
    std::map<int64_t, stFamInviteInfo>* getRecvInviteList() { return &m_mapRecvInvite; }
    std::map<int64_t, stFamInviteInfo>* getFamilyRecvInviteList() { return &m_mapRecvInvite; }
    std::map<int64_t, stFamInviteInfo>& getFamilyRecvInviteListRef() { return m_mapRecvInvite; }
    // Keeps one invite per family: a second one with the same FamID overwrites the first.
    void replaceFamilyInviteListData(const stFamInviteInfo& info) {
        const int64_t id = info.FamID;
        m_mapRecvInvite[id] = info;
    }
    void DeleteFamilyInviteListData(int64_t famId);
    bool isActiveFamilyInvite() const;
    int64_t getLatestInviteExpireTime() const;
    void setRecordInviteTime(int64_t time);
    int64_t getRecordInviteTime() const;
    void RecordLastInviteExpireTime();
    void RefreshFamilyInviteBubble();
    void updateInviteFamilyNewIcon(bool on);
    void AddFamilySendInviteUser(int64_t uid);
    // Drops the sent invites whose resend time has passed; whether uid's is still kept.
    bool CheckFamilySendInviteUser(int64_t uid);
    bool isSendableInviteFamily(cFriendInfo* friendInfo, cPlayer* player);
    bool isSendableInviteFamily(int64_t uid);
    void AddFakeFamilyInviteUser(int64_t uid);
    bool IsFakeFamilyInviteUser(int64_t uid) const;
    void ClearFakeInviteList() { m_vecFakeInviteUser.clear(); }
    void ClearFakeFamilyInviteUser() { ClearFakeInviteList(); }
    bool IsSendableFakeFamilyInvite(int64_t uid);
    bool setInviteInfo(int64_t uid);
    cFamilyMemberInfo* getInviteInfo() const { return m_pInviteInfo; }
    // Forgets the pointer without deleting the record behind it.
    void clearInviteInfo() { m_pInviteInfo = nullptr; }

    // ---- clovers to members ----
    // Clover sends by receiver uid (one reference each).
    std::map<int64_t, cSendSocialPointInfo*>* getFamilySendSPList() { return &m_mapSendSocialPoint; }
    // Stores a send under its receiver, releasing an earlier one (takes the reference).
    void setSendSocialPointInfo(cSendSocialPointInfo* info);
    cSendSocialPointInfo* getSendSocialPointInfo(int64_t uid) const;
    bool IsEnableCloverSend(int64_t uid);
    bool sendFamilyClover(int64_t uid);
    bool sendClover(int64_t uid);
    // The sent clovers of a send-list answer replace the kept ones (each stored under its
    // receiver).
    void replaceSendSocialPointList(const std::vector<_SendSPointTable>& rows);

    // ---- notices owed after a change the user asked for ----
    void setEmblemChangeNotice(bool on) { m_bEmblemChangeNotice = on; }
    bool getEmblemChangeNotice() const { return m_bEmblemChangeNotice; }
    void setNameChangeNotice(bool on) { m_bNameChangeNotice = on; }
    bool getNameChangeNotice() const { return m_bNameChangeNotice; }

    // ---- the family home ----
    void enterPlayerAtHome(const stFAM_HOME_PLAYER_INFO& player);
    void exitPlayerAtHome(int64_t uid) { m_mapHomePlayer.erase(uid); }
    stFAM_HOME_PLAYER_INFO* getPlayerInfoInHome(int64_t uid);
    std::map<int64_t, stFAM_HOME_PLAYER_INFO>& getPlayerListInHome() { return m_mapHomePlayer; }
    void clearPlayerListInHome() { m_mapHomePlayer.clear(); }
    void assignPlayerColorForRandom();
    void changeFamilyHomeScene(const stFAMILY_INFO* family, int enterType, bool reenter, int previewFurnitureId);
    void updateFamilyHomeLeaveTime();
    bool checkFamilyHomeConsecutiveEnterTime() const;
    // A negative value becomes 0, and with 0 the home is open again in the same millisecond,
    // because the check uses >=. The new value counts from the next updateFamilyHomeLeaveTime()
    // and does not change a gap already running.
    void setFamilyHomeConsecutiveEnterLimitTime(int ms) { m_homeEnterLimitTime = ms < 0 ? 0 : ms; }
    bool getVisitFromFamilyInfo() const { return m_bVisitFromFamilyInfo; }
    void setVisitFromFamilyInfo(bool on) { m_bVisitFromFamilyInfo = on; }

    // ---- notices, messages, names and pushes ----
    void showFamilyNoticePopup();
    void showFamilyNoticePopup(int value);
    void readFamilyNoticePopup(int kind);
    int64_t loadFamilyStatusChangeTime() const;
    void saveFamilyStatusChangeTime() const;
    // The family status file of the user, empty without a player record.
    std::string getFamilyStatusFilePath() const;
    void showFamilyErrorPopup(const std::string& text);
    bool MakeValidFamilyName(std::string& name);
    static bool checkFamilySting(const std::string& text);
    void sendClientPushMasterVenWarningTime();

    // ---- the family chat (cFamilyManagerChat.cpp, cFamilyManagerChatLines.cpp) ----
    std::vector<stFAMILY_CHAT_LIST_DATA>& getFamilyChatList() { return m_vecChatList; }
    // Only fills the line and appends nothing. Fields that a kind does not use stay as they came,
    // so pass a fresh line for each record.
    void makeChatData(stFAMILY_CHAT_LIST_DATA& line, const stSC_FAM_CHAT_LIST& record);
    // True when no listed line has the same time, sender and text: the caller appends on true.
    bool checkHaveSameChatData(const stFAMILY_CHAT_LIST_DATA& line) const;
    // Call it after appending. It also drops old and surplus lines, so references into the list
    // must not be kept across it.
    void sortChatList();
    static bool checkFamilyChatShowSetting(const stFAMILY_CHAT_LIST_DATA& line);
    int getNewFamilyChatCount() const;
    void updateFamilyChatViewTime();
    int64_t getLastMsgShowTime() const { return m_lastMsgShowTime; }
    // True means blocked here, while the two limit checks below return true when sending is
    // allowed.
    bool checkFamilyChatContinuousInput();
    // Has to follow each line sent, because the block check counts the times stored here.
    void addFamilyChatSendTime();
    bool checkFamilyChatGameInviteLimitTime();
    void updateFamilyChatGameInviteLimitTime();
    bool checkFamilyChatGameObserveLimitTime();
    void updateFamilyChatGameObserveLimitTime();
    void addFamilyChatBtn(engine::Node* owner);
    void removeFamilyChatBtn();
    // The node is ignored and the other overload does the work.
    void removeFamilyChatBtn(engine::Node*) { removeFamilyChatBtn(); }
    int updateAllFamilyChatBtn();
    void updateFamilyChatCount(CCZqUILayer* layer, int count);
    void onCommandFamilyChatBtn(engine::Node* node, void* command);
    void showFamilyChatLastMsg();

    // ---- furniture (cFamilyManagerFurniture.cpp) ----
    void setFurnitureList(const std::map<int, stFurniture>& list);
    void updateFurniture(const stFurniture* furniture);
    std::map<int, stFurniture>& getFurnitureInvetoryList() { return m_mapFurniture; }
    stFurniture* getInventoryFurniture(int id);
    bool getIsActiveFurnitureBuff(int id);
    void uninstallFurniture(int id);
    void setFurnitureBuffCount(const std::map<int, stGetBuffCount>& counts);
    void updateBuffCount(const stGetBuffCount* count);
    stGetBuffCount getBuffCountInfo(int id) const;
    const _stFamilyFurnitureLayout* getFurnitureLayout(int layoutId) const;
    std::string getFurnitureName(int id) const;
    std::string getFurnitureBuffTypeDesc(int id) const;
    std::string getFurnitureBuffDesc(int id, bool useRowValues);
    std::string getBuffName(int buffId) const;
    bool setPreviewFamilyFurniture(int furnitureId);

    // ---- family missions (cFamilyManagerFurniture.cpp) ----
    void InsertFamilyMission(const FAMILY_MISSION_PLAY_INFO& info);
    const FAMILY_MISSION_PLAY_INFO* getFamilyMissionInfo(int missionCD) const;
    void deleteFamilyMissionData(int missionCD) { m_mapFamilyMission.erase(missionCD); }
    void clearFamilyMissionData();
    const std::map<int, FAMILY_MISSION_PLAY_INFO>& getFamilyMissionList() const { return m_mapFamilyMission; }
    bool checkPlayingFamilyMission() const;
    void checkMostEarlyFamMissionScheduled();
    void requestServerCheckFamilyMission(float dt);
    int getFamilyMissionMaxItemCount(const FAMILY_MISSION_PLAY_INFO* info) const;

private:
    cFamilyManager() = default;
    // Private, so the object ends through release() and not through a delete from outside.
    ~cFamilyManager() override;
    cFamilyManager(const cFamilyManager&) = delete;
    cFamilyManager& operator=(const cFamilyManager&) = delete;

    int64_t myUid() const;
    void keepAndStore(MemberMap& map, const stFAMILY_MEMBER_INFO& record);
    // MemberCount is a stored number that does not follow m_mapMember by itself, so this has to
    // run after entries come or go.
    void syncMemberCount() { m_familyInfo.MemberCount = static_cast<int32_t>(m_mapMember.size()); }
    void clearChatData();
    void releaseSendSocialPoints();

    // The user's own status and family id. It outlives clearFamilyManager() and is reset by
    // init().
    USER_FAMILY_INFO m_userFamilyInfo{};
    stFAMILY_INFO m_familyInfo{};
    stFAMILY_RING m_familyRing{};
    // Keyed by uid. Map nodes stay in place, so a pointer to one member survives adding or
    // removing others.
    MemberMap m_mapMember;
    // Pointers that are not owned. The list is cleared together with m_mapMember and with
    // m_vecSearchMember, so that no entry outlives its record.
    std::vector<cFamilyMemberInfo*> m_vecSortedMember;
    MemberMap m_mapJoinWaitUser;
    std::map<int64_t, stFAM_HOME_PLAYER_INFO> m_mapHomePlayer;

    // Oldest line first once sortChatList() has run.
    std::vector<stFAMILY_CHAT_LIST_DATA> m_vecChatList;
    // Server time of the last view, in seconds. Chat lines carry milliseconds, so they are divided
    // by 1000 before the comparison.
    int64_t m_chatViewTime = 0;
    int64_t m_lastMsgShowTime = 0;
    // Server seconds of the latest sends, oldest at the front, cut to client option 90 by
    // addFamilyChatSendTime().
    std::list<int64_t> m_listChatSendTime;
    // Server second at which the sending block ends; 0 means no block, since the current time is
    // past it.
    int64_t m_chatBlockEndTime = 0;
    // Invite and observe have separate waits, so using one does not hold back the other.
    int64_t m_gameInviteEnableTime = 0;
    int64_t m_gameObserveEnableTime = 0;

    std::map<int64_t, cSendSocialPointInfo*> m_mapSendSocialPoint;
    bool m_bVisitFromFamilyInfo = false;
    std::map<int, stFurniture> m_mapFurniture;
    std::map<int, stGetBuffCount> m_mapBuffCount;
    stCS_FAM_SEARCH m_searchLastOption{};
    std::vector<stFAMILY_INFO> m_vecSearchFamily;
    int64_t m_searchSelectFamilyID = 0;
    std::vector<cFamilyMemberInfo> m_vecSearchMember;
    int m_joinRequestType = 0;
    int64_t m_joinRequestFamilyID = 0;
    std::string m_joinRequestFamilyName;
    cFamilyMemberInfo* m_pInviteInfo = nullptr;
    std::map<int, FAMILY_MISSION_PLAY_INFO> m_mapFamilyMission;
    std::map<int64_t, stFamInviteInfo> m_mapRecvInvite;
    std::map<int64_t, std::pair<int64_t, int64_t>> m_mapSendInvite;  // invited uid: (send time, resend-enable time)
    stSC_FAMILY_RANK_INFO m_myFamilyRankInfo{};
    std::vector<int64_t> m_vecFakeInviteUser;
    // Wall-clock milliseconds, not server seconds like the chat limits above. The initial 0 lets
    // the first entry pass.
    int64_t m_homeNextEnterTime = 0;
    int32_t m_homeEnterLimitTime = kHomeEnterLimitMs;
    // Must be true while a timer of this object is scheduled, because the destructor takes the
    // object off the scheduler only then.
    bool m_settleTimerArmed = false;
    // Neither init() nor clearFamilyManager() touches this flag and the next one, so a notice that
    // is owed stays owed across both.
    bool m_bEmblemChangeNotice = false;
    bool m_bNameChangeNotice = false;
};
