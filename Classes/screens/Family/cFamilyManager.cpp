// The family manager's lifetime, the own family record and its texts, permissions, the home
// entry gap and the family home entry.
#include "cFamilyManager.h"

#include <sys/time.h>

#include <cstring>
#include <functional>

#include "cFamilyHomeScene.h"
#include "cFamilyMessageBox.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cSendSocialPointInfo.h"
#include "ui/Text/StringUtil.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "ui/Text/UiText.h"

namespace {
cFamilyManager* s_instance = nullptr;

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;

using uitext::text;
}  // namespace

namespace familyclock {
// The wall clock of the home entry gap; tests step their own.
std::function<int64_t()>& millisecondClock() {
    // Built on first use and empty until a clock is assigned, so callers test it before they call
    // it.
    static std::function<int64_t()> clock;
    return clock;
}
}  // namespace familyclock

int64_t getMillisecondOfDay() {
    int64_t ms = 0;
    if (familyclock::millisecondClock()) {
        ms = familyclock::millisecondClock()();
    } else {
        // Seconds are widened to 64 bits before the multiplication, since 1,700,000,000 * 1000
        // does not fit in 32 bits. If gettimeofday fails, ms stays 0.
        timeval tv{};
        if (gettimeofday(&tv, nullptr) == 0)
            ms = static_cast<int64_t>(tv.tv_sec) * 1000 + static_cast<int64_t>(tv.tv_usec) / 1000;
    }
    return ms < 0 ? 0 : ms;
}

cFamilyManager* cFamilyManager::sharedClass() {
    if (!s_instance) s_instance = new cFamilyManager;
    return s_instance;
}

void cFamilyManager::purgeSharedClass() {
    if (!s_instance) return;
    // The global is cleared before the release, so code that runs during the destructor and asks
    // sharedClass() does not get the object being destroyed.
    cFamilyManager* old = s_instance;
    s_instance = nullptr;
    old->release();
}

cFamilyManager::~cFamilyManager() {
    // Only a manager with a settle timer armed is known to the scheduler.
    if (m_settleTimerArmed) engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    releaseSendSocialPoints();
}

// Returns 0 without a lobby player record, so callers can use it as a lookup key with no null
// check of their own.
int64_t cFamilyManager::myUid() const {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me ? me->GetUserInfo()->userUID : 0;
}

void cFamilyManager::releaseSendSocialPoints() {
    for (auto& entry : m_mapSendSocialPoint)
        if (entry.second) entry.second->release();
    m_mapSendSocialPoint.clear();
}

// Resets more of the user's side than clearFamilyManager(): also the own status record, the clover
// sends and the sent invites. The rank row and the stored home position stay as they are here, and
// received invites are left alone by both.
void cFamilyManager::init() {
    m_userFamilyInfo = USER_FAMILY_INFO{};
    m_familyInfo = stFAMILY_INFO{};
    m_familyRing = stFAMILY_RING{};
    m_mapMember.clear();
    m_vecSortedMember.clear();
    m_mapJoinWaitUser.clear();
    m_mapHomePlayer.clear();
    m_vecSearchFamily.clear();
    m_vecSearchMember.clear();
    m_searchSelectFamilyID = 0;
    m_pInviteInfo = nullptr;
    clearChatData();
    releaseSendSocialPoints();
    m_mapFurniture.clear();
    m_mapBuffCount.clear();
    m_mapSendInvite.clear();
    clearFamilyMissionData();
}

// Drops the family's data but keeps m_userFamilyInfo, so getFamID() and getFamilyStatus() still
// answer as before. Unlike init() it also resets the rank row and puts the stored home position
// back to (-1, -1).
void cFamilyManager::clearFamilyManager() {
    m_familyInfo = stFAMILY_INFO{};
    m_familyRing = stFAMILY_RING{};
    m_mapMember.clear();
    m_vecSortedMember.clear();
    m_mapJoinWaitUser.clear();
    m_mapHomePlayer.clear();
    clearChatData();
    m_mapFurniture.clear();
    m_mapBuffCount.clear();
    m_vecSearchFamily.clear();
    m_searchSelectFamilyID = 0;
    m_vecSearchMember.clear();
    m_pInviteInfo = nullptr;
    m_myFamilyRankInfo = stSC_FAMILY_RANK_INFO{};
    if (cOption* option = cGlobal::sharedClass()->getOption()) option->setFamilyHomePlayerPos(-1, -1);
    clearFamilyMissionData();
}

// ---- own family ----

bool cFamilyManager::isMaster() const {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!me) return false;
    const int64_t master = m_familyInfo.FamMasterUID;
    return me->GetUserInfo()->userUID == master;
}

bool cFamilyManager::checkCreateLimitLv() const {
    cGlobal* g = cGlobal::sharedClass();
    return g->GetMyLevel() >= g->GetOptionGroupValue(1, 9);
}

bool cFamilyManager::checkReJoinLimitTime() const {
    cGlobal* g = cGlobal::sharedClass();
    const int64_t leave = m_userFamilyInfo.FamLeaveDT;
    // The option counts minutes and the times are seconds: a value of 60 opens the way 3600
    // seconds after the leave time, that second included.
    return g->getServerTime() >= leave + g->GetOptionGroupValue(1, 8) * 60;
}

// Builds the waiting notice from the status and the leave time. While a wait runs, a full day or
// more goes into the base text and less than a day switches to the other text. Without a running
// wait the base text comes back with nothing replaced.
std::string cFamilyManager::getFamStateReJoinTimeNotiString(const char* baseKey, const char* underDayKey) const {
    cGlobal* g = cGlobal::sharedClass();
    const int64_t leave = m_userFamilyInfo.FamLeaveDT;
    // Stays 0 for the other statuses, so no wait is found for them below.
    int64_t end = 0;
    switch (m_userFamilyInfo.FamStatus) {
        case FM_STATUS_LEAVE:
        case FM_STATUS_DESTROY:
            end = leave + g->GetOptionGroupValue(1, 8) * 60;
            break;
        case FM_STATUS_KICK:
        case FM_STATUS_REJECT:
            end = leave + g->GetOptionGroupValue(1, 7) * 60;
            break;
        default:
            break;
    }
    std::string text = uitext::text(baseKey ? baseKey : "");
    const int64_t now = g->getServerTime();
    if (now < end) {
        const int64_t rest = end - now;
        // Days are cut, not rounded: 200000 seconds left give 2 days.
        const int64_t days = rest / kDay;
        if (days >= 1) {
            STRINGUTIL::replace(text, "##LeaveDayCount##", static_cast<long long>(days));
        } else {
            const int64_t hours = (rest / kHour) % 24;
            text = uitext::text(underDayKey ? underDayKey : "");
            // Whole hours, with at least 1: 7000 seconds left show 1, and 1800 seconds, which
            // divide to 0, show 1 as well.
            STRINGUTIL::replace(text, "##LeaveUnderDay##", static_cast<long long>(hours == 0 ? 1 : hours));
        }
    }
    return text;
}

// Zeroes weekly points and ranks in place, so the lists keep their entries and pointers to them
// stay valid. A new list of family or member records needs its own step here.
void cFamilyManager::renewWeek() {
    m_familyInfo.Family_RP = 0;
    m_familyInfo.FamilyRank = 0;
    m_familyInfo.FamilyRankTotCount = 0;
    for (stFAMILY_INFO& family : m_vecSearchFamily) {
        family.Family_RP = 0;
        family.FamilyRank = 0;
        family.FamilyRankTotCount = 0;
    }
    for (auto& entry : m_mapMember) entry.second.renewWeek();
    for (auto& entry : m_mapJoinWaitUser) entry.second.renewWeek();
    for (cFamilyMemberInfo& member : m_vecSearchMember) member.renewWeek();
    m_myFamilyRankInfo.info.FamilyRank = 0;
    m_myFamilyRankInfo.info.FamilyRankScore = 0;
    m_myFamilyRankInfo.info.FamilyRankTotCount = 0;
}

// ---- permissions ----

bool cFamilyManager::checkPermit(eFAMILY_PERMIT permit) {
    const cFamilyMemberInfo* me = getMember(myUid());
    if (!me) return false;
    const int grade = me->getFamilyMemberInfo().MemberGrade;
    // The grade indexes Permit, so anything above the last real grade must leave first.
    if (grade > FM_GRADE_NORMAL) return false;
    const int32_t word = m_familyInfo.Permit[grade];
    // A word of -1 refuses that grade whatever the permit, the master too, because it is tested
    // before the master's free pass in checkGradeToPermit().
    if (word == -1) return false;
    return checkGradeToPermit(grade, word, permit);
}

bool cFamilyManager::checkGradeToPermit(int grade, int permitWord, eFAMILY_PERMIT permit) {
    return grade == FM_GRADE_MASTER || CheckFamilyPermit(permitWord, permit);
}

// True means allowed, despite the name. The silent kind only answers, while the other two open a
// message box on refusal. Unknown types pass.
bool cFamilyManager::CheckNonPermission(int type) {
    switch (type) {
        case ePermission_Furniture:
            if (checkPermit(FM_PERMIT_FUNITURE)) return true;
            cFamilyMessageBox::showOk("v64_1111", "v64_1227", kTagPermission);
            return false;
        case ePermission_FurnitureSilent:
            return checkPermit(FM_PERMIT_FUNITURE);
        case ePermission_Ring:
            if (checkPermit(FM_PERMIT_RING)) return true;
            cFamilyMessageBox::showYesNo("v64_1110", "v64_1227", kTagPermission);
            return false;
        default:
            return true;
    }
}

// ---- the family home ----

void cFamilyManager::enterPlayerAtHome(const stFAM_HOME_PLAYER_INFO& player) {
    const int64_t uid = player.userUID;
    // emplace keeps an entry that exists: a second record for the same uid is ignored until
    // exitPlayerAtHome() removes the first.
    m_mapHomePlayer.emplace(uid, player);
}

stFAM_HOME_PLAYER_INFO* cFamilyManager::getPlayerInfoInHome(int64_t uid) {
    auto it = m_mapHomePlayer.find(uid);
    return it == m_mapHomePlayer.end() ? nullptr : &it->second;
}

void cFamilyManager::updateFamilyHomeLeaveTime() {
    // With the default gap of 1000 ms, leaving at 5000000 allows entry from 5001000.
    const int64_t next = getMillisecondOfDay() + m_homeEnterLimitTime;
    m_homeNextEnterTime = next < 0 ? 0 : next;
}

bool cFamilyManager::checkFamilyHomeConsecutiveEnterTime() const { return getMillisecondOfDay() >= m_homeNextEnterTime; }

// From another scene, the family to show is set first and the scene is changed after it. Inside
// the home scene the steps are exit, set and enter, skipped when the user's own home is already
// shown and no re-entry is asked for.
void cFamilyManager::changeFamilyHomeScene(const stFAMILY_INFO* family, int enterType, bool reenter,
                                           int previewFurnitureId) {
    if (!family) return;
    // The copy keeps the record usable if closing popups or changing scenes alters the one the
    // caller passed.
    const stFAMILY_INFO copy = *family;
    cSceneManager* scenes = cSceneManager::sharedClass();
    auto* home = dynamic_cast<cFamilyHomeScene*>(scenes->GetSceneBase(SCENE_FAMILY_HOME));
    if (!home) return;
    const int64_t famId = copy.FamID;
    const bool mine = isMyFamily(famId);
    if (enterType == FAMILY_HOME_ENTER_VISIT && mine) enterType = FAMILY_HOME_ENTER_MINE;
    auto setShown = [&] {
        if (enterType == FAMILY_HOME_ENTER_VISIT) {
            home->setShowFamilyID(famId);
            home->setFamilyInfo(copy);
        } else {
            home->setShowFamilyID(0);
        }
    };
    const SCENE current = scenes->getCurSceneID();
    if (current != SCENE_FAMILY_HOME) {
        setShown();
        if (current == SCENE_ROOM || current == SCENE_EASYMODE || current == SCENE_CHAMPION_LEAGUE ||
            current == SCENE_JACKPOT_LEAGUE) {
            cGlobal::sharedClass()->setIsRoomMove(true);
            cGlobal::sharedClass()->AddPrevScene(current, 0);
        }
        if (previewFurnitureId <= 0) {
            scenes->ChangeScene(SCENE_FAMILY_HOME);
        } else {
            // The preview waits for the scene change: the callback captures only the id, by value,
            // and asks for the manager when it runs.
            scenes->ChangeSceneForScript(SCENE_FAMILY_HOME, 0, 0, [previewFurnitureId] {
                cFamilyManager::sharedClass()->setPreviewFamilyFurniture(previewFurnitureId);
            });
        }
        return;
    }
    const bool stay = !reenter && mine && home->getShowFamilyID() == famId;
    cPopUpManager::sharedClass()->endPopup();
    if (!stay) {
        // The order matters: exit runs while the home still has the old family set, setShown()
        // switches it, and enter starts with the new one.
        home->exitFamilyHomeOnEndScene(reenter);
        setShown();
        home->enterFamilyHomeOnStartScene(reenter);
    }
    if (previewFurnitureId > 0) setPreviewFamilyFurniture(previewFurnitureId);
}
