/*
 * Builds, resets and destroys the single client state and answers lookups that need several of its
 * parts. Construction and each new sign-in go through Init(), which returns the resettable
 * properties to their defaults and empties the counted lists, while the player, inventory and
 * board-table objects stay in place. Item, skill and option lookups are passed on to managers held
 * by the inventory, and level queries combine the player's experience with the board tables.
 * Missing objects give a default answer instead of an error.
 */
#include "cGlobal.h"

#include <cstdio>
#include <cstring>

#include "model/Card/cAlbumManager.h"
#include "model/League/cLeagueManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "model/Shop/cEventStoreData.h"
#include "model/Shop/cPackageShop.h"
#include "model/Shop/cShopLimitedSell.h"
#include "model/cOutGameScript.h"
#include "CountedMaps.h"
#include "cAccountHost.h"
#include "cAllRankInfo.h"
#include "cGameResultHistoryInfo.h"
#include "cInventory.h"
#include "cMatchState.h"
#include "cMailBoxInfo.h"
#include "cPlayer.h"
#include "cPrevSceneInfo.h"
#include "cReceiveSocialPointInfo.h"
#include "cSendSocialPointInfo.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/RgnFileNames.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/cBadFilter.h"
#include "model/cOption.h"
#include "engine/Log.h"
#if __has_include("engine/UserDefault.h")
#include "engine/UserDefault.h"
#define GLOBAL_HAS_USERDEFAULT 1
#endif

cGlobal* gGlobal = nullptr;

namespace {
// The instance that sharedClass() hands out and purgeSharedClass() releases; gGlobal is a second
// pointer to it that holds no reference of its own.
cGlobal* tagcGlobal = nullptr;

// Gives back one reference per non-null entry, then empties the vector so that no released pointer
// stays reachable.
template <typename Vec>
void releaseVector(Vec& vec) {
    for (auto* entry : vec)
        if (entry) entry->release();
    vec.clear();
}

#ifdef GLOBAL_HAS_USERDEFAULT
class EngineSettingsStore : public cGlobal::SettingsStore {
public:
    std::string getString(const char* key) override { return engine::UserDefault::getInstance()->getStringForKey(key); }
    void setString(const char* key, const std::string& value) override {
        engine::UserDefault::getInstance()->setStringForKey(key, value);
    }
    void flush() override { engine::UserDefault::getInstance()->flush(); }
};
EngineSettingsStore s_engineSettings;
#endif
}  // namespace

// Runs while tagcGlobal is still null, so nothing called from here, Init() included, may go
// through sharedClass(): that would start building another instance.
cGlobal::cGlobal()
    : m_pMyPlayer(new cPlayer),
      m_pInventory(new cInventory),
      m_pGameServerInfo(new Ms_DestServerInfo()),
      m_pRoomInfo(new ROOMINFO()),
      m_pEtcRoomInfo(new stETC_ROOM_INFO()),
      m_pBadFilter(new cBadFilter()),
      m_maxEnchantItem(new OWNED_SKILL_INFO()),
      m_maxEnchantMail(new _MailBoxInfo()) {
#ifdef GLOBAL_HAS_USERDEFAULT
    m_pSettings = &s_engineSettings;
#endif
    // The kept properties have their defaults from their initialisers.
    Init();
    m_StayReconnect = false;
    m_ReqFamilyChatTime = 0;
    m_ReqFamilyChatType = -1;
    // Created after Init(), so on the first run Init() has no option object to work with.
    m_pOption = new cOption();
}

cGlobal::~cGlobal() {
    ClearRgnInfo();
    m_pGameServerInfo.reset();
    m_pRoomInfo.reset();
    m_pEtcRoomInfo.reset();
    // Counted objects are released rather than deleted, since others may still hold a reference to
    // them.
    if (m_pMyPlayer) m_pMyPlayer->release();
    m_pMyPlayer = nullptr;
    if (m_pOption) m_pOption->release();
    m_pOption = nullptr;
    m_pInventory.reset();
    if (m_pBadFilter) m_pBadFilter->release();
    m_pBadFilter = nullptr;
    releaseEntries();
    // The account's managers go with the account, in this order.
    cAlbumManager::purgeSharedClass();
    cAccountHost::get().purgeLuckyMileageSystem();
    cMissionManager::purgeSharedClass();
    cShopLimitedSell::purgeSharedClass();
    cEventStoreData::purgeSharedClass();
    cPackageShop::purgeSharedClass();
    cBuffSystemManager::purgeSharedClass();
    cLeagueManager::purgeSharedClass();
}

void cGlobal::setOption(cOption* option) {
    // Setting the same object again must not touch its count. For a different one, the new object
    // is retained before the old one is released. Null is accepted and leaves the state without
    // options.
    if (option == m_pOption) return;
    if (option) option->retain();
    if (m_pOption) m_pOption->release();
    m_pOption = option;
}

// Creates the instance on first use without a lock, so calls belong on one thread. After a purge
// the next call builds a fresh one.
cGlobal* cGlobal::sharedClass() {
    if (!tagcGlobal) tagcGlobal = new cGlobal;
    return tagcGlobal;
}

// gGlobal is cleared with the instance it points at, so nothing reads a freed object.
void cGlobal::purgeSharedClass() {
    if (!tagcGlobal) return;
    if (gGlobal == tagcGlobal) gGlobal = nullptr;
    // The static pointer is emptied before the release, so code run by the destructor can't reach
    // the dying instance through it. Such code must not call sharedClass() either, as that would
    // create a new instance.
    cGlobal* old = tagcGlobal;
    tagcGlobal = nullptr;
    old->release();
}

void cGlobal::purgeSharedClassNull() { purgeSharedClass(); }

// Expands the property list with one macro as an assignment and the other as nothing. The macro a
// property is listed under therefore decides whether it survives Init().
void cGlobal::resetProperties() {
#define GLOBAL_RESET(type, name, def) m_##name = def;
#define GLOBAL_KEPT(type, name, def)
#include "cGlobalProperties.inc"
#undef GLOBAL_RESET
#undef GLOBAL_KEPT
}

// Shared by Init() and the destructor. The plain id lists own nothing, so clearing them is enough.
void cGlobal::releaseEntries() {
    countedmap::releaseMap(m_allRankData);
    countedmap::releaseMap(m_allRankAddData);
    countedmap::releaseMap(m_sendSPList);
    countedmap::releaseMap(m_receiveSPList);
    m_allSendFriendList.clear();
    countedmap::releaseMap(m_mailBoxList);
    releaseVector(m_gameHistory);
    releaseVector(m_prevSceneList);
    m_safeComposeResults.clear();
}

void cGlobal::Init() {
    resetProperties();
    ClearGameServerInfo();
    releaseEntries();
    clearSocialState();
    std::memset(&m_GameServerMoveInfo, 0, sizeof m_GameServerMoveInfo);
    std::memset(&m_weekData, 0, sizeof m_weekData);
    m_TimeZoneDeviationTime = tm{};
    m_mapInfoSceneSingle = "<scene>Single_conquer";
    m_mapInfoSceneHuman = "<scene>Single_human";
    cLeagueManager::sharedClass()->Clear();
    cOutGameScript::get().CloseScript();  // a script of the state that ends does not run on
}

// --- identities ---

void cGlobal::SetMyPlayerInfo(const USERINFO* u) {
    if (m_pMyPlayer) m_pMyPlayer->SetNewPlayer(u);
}

bool cGlobal::IsMaster() const {
    if (!m_pMyPlayer) return false;
    return m_pMyPlayer->GetUserInfo()->userUID == m_MasterPlayerUID;
}

// The server gives computer players the four largest signed 64-bit ids.
bool cGlobal::Is_AIPlayer(int64_t uid) { return uid > INT64_MAX - 4; }

// Zeroes the record in place, so pointers already obtained from getGameServerInfo() stay valid.
void cGlobal::ClearGameServerInfo() {
    if (m_pGameServerInfo) std::memset(m_pGameServerInfo.get(), 0, sizeof *m_pGameServerInfo);
    m_IsPlaydisconnect = false;
}

bool cGlobal::isDeliberationServer() const { return m_pGameServerInfo && m_pGameServerInfo->bTest != 0; }

void cGlobal::SetGameServerMoveInfo(const CONNECT_MOVECHANINFO* info) {
    // A null argument keeps the previous record.
    if (info) std::memcpy(&m_GameServerMoveInfo, info, sizeof m_GameServerMoveInfo);
}

void cGlobal::setWeekData(const WEEK_DATA* w) {
    if (w) std::memcpy(&m_weekData, w, sizeof m_weekData);
}

// --- static data ---

RondelItemManager* cGlobal::getRondelItemManager() const {
    return m_pInventory ? m_pInventory->getRondelItemManager() : nullptr;
}

SkillManager* cGlobal::getSkillManager() const { return m_pInventory ? m_pInventory->getSkillManager() : nullptr; }

GlobalDataManager* cGlobal::getGlobalDataManager() const {
    return m_pInventory ? m_pInventory->getGlobalDataManager() : nullptr;
}

const _ITEM_INFO* cGlobal::GetItemInfo(int id) const {
    RondelItemManager* items = getRondelItemManager();
    return items ? items->GetItemInfo(id) : nullptr;
}

const _SKILL_UID_INFO* cGlobal::getSkillUIDInfo(int skillId) const {
    SkillManager* skills = getSkillManager();
    return skills ? skills->GetSkillUIDInfo(skillId) : nullptr;
}

int64_t cGlobal::GetOptionGroupValue(int group, int index) const {
    GlobalDataManager* data = getGlobalDataManager();
    // Without the manager the answer is -1 here, but 0 in GetOptionData().
    return data ? data->GetOptionGroupValue(group, index) : -1;
}

int64_t cGlobal::GetOptionData(int table, int key) const {
    GlobalDataManager* data = getGlobalDataManager();
    if (!data) return 0;
    int64_t value = data->GetOptionData(table, key);
    // While in-game flag 1 is on, these six keys are scaled by the first value of skill type 182,
    // read as a percentage. With 50 there, an option value of 25 becomes 12.5 and is cut to 12. If
    // the skill type isn't found, the factor is 0 and so is the result.
    bool scaled = (key >= 22 && key <= 24) || (key >= 117 && key <= 119);
    if (scaled && cMatchState::get().GetIngameFlagOnOff(1)) {
        SkillManager* skills = getSkillManager();
        const _SKILL_TYPE_INFO* type = skills ? skills->GetSkillTypeInfo(182) : nullptr;
        float factor = type ? static_cast<float>(type->values[0]) / 100.0f : 0.0f;
        value = static_cast<int64_t>(static_cast<float>(value) * factor);
    }
    return value;
}

int64_t cGlobal::GetOptionData(int key) const {
    // The chosen seed type doubles as the table number; anything outside 0 to 6 falls back to
    // table 0.
    int table = (m_SelectSeedType >= 0 && m_SelectSeedType <= 6) ? m_SelectSeedType : 0;
    return GetOptionData(table, key);
}

// The level isn't stored here but worked out from the player's experience on each call, so it is 0
// until the board tables are set.
int cGlobal::GetMyLevel() const {
    if (!m_pMyPlayer || !m_pRgnInfo) return 0;
    return m_pRgnInfo->GetExpToLevel(m_pMyPlayer->GetUserInfo()->exp);
}

int cGlobal::GetMyLevelToExp() const { return m_pRgnInfo ? m_pRgnInfo->GetLevelToMaxExp(GetMyLevel()) : 0; }

int cGlobal::GetMyNextExp() const { return m_pRgnInfo ? m_pRgnInfo->GetLevelToMaxExp(GetMyLevel() + 1) : 0; }

// The bonus counts in hundredths of a percent and is capped at 5000, which is 50 percent. The text
// carries no percent sign.
std::string cGlobal::GetLevelBonusPercentStr(int level) const {
    int64_t bonus = static_cast<int64_t>(level) * GetOptionData(0, 36);
    if (bonus > 5000) bonus = 5000;
    char text[48];
    double percent = static_cast<double>(bonus) / 100.0;
    // Prints no more decimals than needed. With an option value of 25, level 3 gives 75 and
    // "0.75", level 10 gives 250 and "2.5", and level 4 gives 100 and "1".
    if (bonus % 10 != 0)
        std::snprintf(text, sizeof text, "%.2f", percent);
    else if (bonus % 100 != 0)
        std::snprintf(text, sizeof text, "%.1f", percent);
    else
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(bonus / 100));
    return text;
}

// --- board tables ---

void cGlobal::setRgnInfo(std::unique_ptr<CRgnInfo> info) { m_pRgnInfo = std::move(info); }

// Pointers taken from getRgnInfo() are invalid after this, and the level queries answer 0 until
// new tables are set.
void cGlobal::ClearRgnInfo() {
    m_pRgnInfo.reset();
}

