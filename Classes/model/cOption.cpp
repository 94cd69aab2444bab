/*
 * Copies the options between member fields and a key-value store. Construction runs
 * OptionLoadData, which supplies a default for absent keys; after that the property getters answer
 * from memory, and SaveData or the single-key writers push values back and flush. Some flags are
 * not stored but worked out on load from a stored counter. The friends asked for help form a
 * separate list with its own load and save, so LoadPesterFriend has to run before that list is
 * used. The key text ties reading to writing, so a key must be changed in both places or in
 * neither.
 */
#include "cOption.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "model/Account/cGlobal.h"
#include "ui/Text/StringUtil.h"
#include "engine/UserDefault.h"

namespace {

// Forwards the store interface to the engine's UserDefault. It keeps no state of its own and
// leaves isAvailable at the base answer, true.
class EngineOptionStore : public cOptionStore {
public:
    engine::UserDefault* ud() const { return engine::UserDefault::getInstance(); }
    bool getBool(const char* key, bool def) override { return ud()->getBoolForKey(key, def); }
    int getInt(const char* key, int def) override { return ud()->getIntegerForKey(key, def); }
    float getFloat(const char* key, float def) override { return ud()->getFloatForKey(key, def); }
    double getDouble(const char* key, double def) override { return ud()->getDoubleForKey(key, def); }
    std::string getString(const char* key, const std::string& def) override { return ud()->getStringForKey(key, def); }
    void setBool(const char* key, bool value) override { ud()->setBoolForKey(key, value); }
    void setInt(const char* key, int value) override { ud()->setIntegerForKey(key, value); }
    void setFloat(const char* key, float value) override { ud()->setFloatForKey(key, value); }
    void setDouble(const char* key, double value) override { ud()->setDoubleForKey(key, value); }
    void setString(const char* key, const std::string& value) override { ud()->setStringForKey(key, value); }
    void flush() override { ud()->flush(); }
};

// The 16 characters of the prefix plus at most 11 for an int and the NUL make 28 bytes, so the
// buffer cannot cut a key short.
std::string mapGuideKey(int kind) {
    char key[32];
    std::snprintf(key, sizeof key, "Map_Guide_Count_%d", kind);
    return key;
}

}  // namespace

cOptionStore* cOptionStore::engineStore() {
    // Built on the first call and shared by later callers; it is static, so nobody may delete the
    // returned pointer.
    static EngineOptionStore store;
    return &store;
}

// The default member values are set before this body runs, so they survive when the load returns
// early on an unavailable store.
cOption::cOption(cOptionStore* store) : m_store(store ? store : cOptionStore::engineStore()) { OptionLoadData(); }

// The pester list takes both its time stamps and its expiry checks from here, so the two are
// compared on the same clock.
int64_t cOption::serverTimeNow() { return cGlobal::sharedClass()->getServerTime(); }

// Stores one key and flushes at once. With no usable store it does nothing, while the caller's
// field keeps its new value for this session.
void cOption::writeInt(const char* key, int value) {
    if (!storeReady()) return;
    m_store->setInt(key, value);
    m_store->flush();
}

void cOption::writeBool(const char* key, bool value) {
    if (!storeReady()) return;
    m_store->setBool(key, value);
    m_store->flush();
}

void cOption::OptionLoadData() {
    if (!storeReady()) return;
    cOptionStore& s = *m_store;
    m_GuestUUID = s.getString("GUESTUUID", "");
    m_BGMOn = s.getBool("bgm", true);
    m_SEOn = s.getBool("se", true);
    m_BGMVolum = s.getFloat("bgmvolum", 0.5f);
    m_SEVolum = s.getFloat("sevolum", 0.5f);
    m_ScreenMode = s.getInt("ScreenMode", 0);
    m_SleepMode = s.getBool("SleepMode", false);
    m_FirstEnchant = s.getBool("FirstEnchant", false);
    m_FirstCompose = s.getBool("FirstCompose", false);
    m_FirstJewel = s.getBool("FirstJewel", false);
    m_AppRuncount = s.getInt("AppRuncount", 0);
    m_AppInvenOpencount = s.getInt("AppInvenOpencount", 0);
    m_AppSeedOpencount = s.getInt("AppSeedOpencount", 0);
    m_AppMatchOpencount = s.getInt("AppMatchOpencount", 0);
    // Worked out rather than stored: run counts 0 and 1 give true, 2 and above give false. It must
    // come after AppRuncount has been read.
    m_VideoGuide = m_AppRuncount < 2;
    m_LastDiceCount = s.getInt("LastDiceCount", 0);
    m_LastLuckyItemCount = s.getInt("LastLuckyItemCount", 0);
    m_ShowCubeState = s.getBool("ShowCubeState", false);
    m_NewCharacterCard = s.getBool("NewCharacterCard", true);
    m_LastCubeViewedTime = s.getDouble("LastCubeViewedTime", 0);
    m_ViewedLuckyItemIllustrated = s.getBool("ViewedLuckyItemIllustrated", false);
    m_LobbyLuckyItemMaxEnhanceAlertCount = s.getInt("LobbyLUckyItemMaxEnhanceAlertCount", 0);
    // The three alert flags follow the same rule: a stored count of 4 still gives an alert, 5 does
    // not.
    m_LobbyLuckyItemMaxEnhanceAlert = m_LobbyLuckyItemMaxEnhanceAlertCount < 5;
    m_InvenLuckyItemMaxEnhanceAlertCount = s.getInt("InvenLuckyItemMaxEnhanceAlertCount", 0);
    m_InvenLuckyItemMaxEnhanceAlert = m_InvenLuckyItemMaxEnhanceAlertCount < 5;
    m_EquipLuckyItemMaxEnhanceAlertCount = s.getInt("EquipLuckyItemMaxEnhanceAlertCount", 0);
    m_EquipLuckyItemMaxEnhanceAlert = m_EquipLuckyItemMaxEnhanceAlertCount < 5;
    m_LastLuckyItemSort = s.getInt("LastLuckyItemSort", 5);
    // The key's word order differs from the field's; SaveData uses the same key, and renaming one
    // side would lose the stored value.
    m_LastCardUpgradeFixCount = s.getInt("LastUpgradeCardFixCount", 0);
    m_DisableImoticon = s.getBool("DisableImoticon", false);
    // Stored as decimal text so times past 2038 survive; an older numeric value reads the same.
    m_SPSendAllTime = std::atoll(s.getString("SPSendTime", "0").c_str());
    m_StartTutorialState = s.getInt("StartTutorialState", 0);
    m_SkipLuckyitemTutorial = s.getBool("SkipLuckyTutorial", false);
    m_SkipLuckyitemEnhanceTutorial = s.getBool("SkipLuckyEnhanceTutorial", false);
    m_SkipCharacterTutorialEnhance = s.getBool("SkipCharacterEnhance", false);
    m_SkipCharacterTutorialCombine = s.getBool("SkipCharacterCombine", false);
    m_SkipTreasureSelectTutorial = s.getBool("SkipTreasureSelect", false);
    m_SkipTreasureInGameTutorial = s.getBool("SkipTreasureIngame", false);
    m_ShowNovicePopupDate = s.getInt("ShowNovicePopupDate", 0);
    m_WorldTourNewReward = s.getString("WorldTourNewReward", "");
    m_ShowWorldTourContinentReward = s.getBool("ShowWorldTourContinentReward", true);
    m_DailyBonusGameTutorialGuide = s.getBool("DailyBonusGameTutorial", false);
    m_FirstPieceStoreIn = s.getBool("NewPieceStoreFirstIn", true);
    // Dropping the old entries first makes a repeated load start clean; kinds 0 to 17 are then
    // filled in, with 0 for an absent key.
    m_mapGuideCounts.clear();
    for (int kind = 0; kind < kMapKinds; ++kind) m_mapGuideCounts[kind] = s.getInt(mapGuideKey(kind).c_str(), 0);
    // atoll yields 0 for text that does not start with a number, the same as the default.
    m_familyDailyMaxEffectTime = std::atoll(s.getString("FamilyDailyMaxEffectTime", "0").c_str());
    m_familyPosX = s.getInt("FamilyHomePlayerPosX", -1);
    m_familyPosY = s.getInt("FamilyHomePlayerPosY", -1);
    m_familyOtherNickShow = s.getBool("FamilyOtherPlayerNickNameShow", true);
    m_familyMyNickShow = s.getBool("FamilyMyPlayerNickNameShow", true);
    m_familyHomeUiTutorial = s.getBool("MyFamilyHomeUiTutorial", true);
    m_clawCraneGuideCount = s.getInt("ClawCraneMapGuideCount", 0);
    m_waterCannonGuideCount = s.getInt("WaterCannonMapGuideCount", 0);
    m_slimeItemInfoPopup = s.getBool("SlimeItemInfoPopup", false);
}

// Writes through the virtual getters, so an override decides what is stored, and flushes once at
// the end instead of per key. SPSendTime and the claw crane and water cannon counters are left out
// because their own methods write them; a value changed by a plain setter is stored only if it is
// in this list.
void cOption::SaveData() {
    if (!storeReady()) return;
    cOptionStore& s = *m_store;
    s.setString("GUESTUUID", getGuestUUID());
    s.setBool("bgm", getBGMOn());
    s.setBool("se", getSEOn());
    s.setFloat("bgmvolum", getBGMVolum());
    s.setFloat("sevolum", getSEVolum());
    s.setInt("ScreenMode", getScreenMode());
    s.setBool("SleepMode", getSleepMode());
    s.setBool("FirstEnchant", getFirstEnchant());
    s.setBool("FirstCompose", getFirstCompose());
    s.setBool("FirstJewel", getFirstJewel());
    s.setInt("AppRuncount", getAppRuncount());
    s.setInt("AppInvenOpencount", getAppInvenOpencount());
    s.setInt("AppSeedOpencount", getAppSeedOpencount());
    s.setInt("AppMatchOpencount", getAppMatchOpencount());
    s.setInt("LastDiceCount", getLastDiceCount());
    s.setInt("LastLuckyItemCount", getLastLuckyItemCount());
    s.setBool("ShowCubeState", getShowCubeState());
    s.setBool("NewCharacterCard", getNewCharacterCard());
    s.setDouble("LastCubeViewedTime", getLastCubeViewedTime());
    s.setBool("ViewedLuckyItemIllustrated", getViewedLuckyItemIllustrated());
    // The capital U in this key is part of the stored name; the load and
    // AddLobbyLuckyItemMaxEnhanceAlertCount spell it the same way.
    s.setInt("LobbyLUckyItemMaxEnhanceAlertCount", getLobbyLuckyItemMaxEnhanceAlertCount());
    s.setInt("InvenLuckyItemMaxEnhanceAlertCount", getInvenLuckyItemMaxEnhanceAlertCount());
    s.setInt("EquipLuckyItemMaxEnhanceAlertCount", getEquipLuckyItemMaxEnhanceAlertCount());
    s.setInt("LastLuckyItemSort", getLastLuckyItemSort());
    s.setInt("LastUpgradeCardFixCount", getLastCardUpgradeFixCount());
    s.setBool("DisableImoticon", getDisableImoticon());
    s.setBool("SkipLuckyTutorial", getSkipLuckyitemTutorial());
    s.setBool("SkipLuckyEnhanceTutorial", getSkipLuckyitemEnhanceTutorial());
    s.setBool("SkipCharacterEnhance", getSkipCharacterTutorialEnhance());
    s.setBool("SkipCharacterCombine", getSkipCharacterTutorialCombine());
    s.setBool("SkipTreasureSelect", getSkipTreasureSelectTutorial());
    s.setBool("SkipTreasureIngame", getSkipTreasureInGameTutorial());
    s.setString("WorldTourNewReward", getWorldTourNewReward());
    s.setBool("ShowWorldTourContinentReward", getShowWorldTourContinentReward());
    s.setBool("DailyBonusGameTutorial", getDailyBonusGameTutorialGuide());
    s.setBool("NewPieceStoreFirstIn", getFirstPieceStoreIn());
    for (const auto& entry : m_mapGuideCounts) s.setInt(mapGuideKey(entry.first).c_str(), entry.second);
    char text[32];
    // PRId64 matches int64_t on both 32-bit and 64-bit platforms, and 32 bytes hold the longest
    // value, 20 characters plus the NUL.
    std::snprintf(text, sizeof text, "%" PRId64, m_familyDailyMaxEffectTime);
    s.setString("FamilyDailyMaxEffectTime", text);
    s.setInt("FamilyHomePlayerPosX", m_familyPosX);
    s.setInt("FamilyHomePlayerPosY", m_familyPosY);
    s.setBool("FamilyOtherPlayerNickNameShow", m_familyOtherNickShow);
    s.setBool("FamilyMyPlayerNickNameShow", m_familyMyNickShow);
    s.setBool("MyFamilyHomeUiTutorial", m_familyHomeUiTutorial);
    s.flush();
}

// Builds a counter method that stops at kCounterMax: 999 becomes 1000, and 1000 stays 1000 but is
// still written. Name is pasted after m_, so it has to match the field exactly, while Key must
// match the one OptionLoadData reads.
#define OPTION_COUNTER(Fn, Name, Key)                                   \
    void cOption::Fn() {                                                \
        if (m_##Name < kCounterMax) ++m_##Name;                         \
        writeInt(Key, m_##Name);                                        \
    }
OPTION_COUNTER(AddAppRunCount, AppRuncount, "AppRuncount")
OPTION_COUNTER(AddAppInvenOpencount, AppInvenOpencount, "AppInvenOpencount")
OPTION_COUNTER(AddAppSeedOpencount, AppSeedOpencount, "AppSeedOpencount")
OPTION_COUNTER(AddAppMatchOpencount, AppMatchOpencount, "AppMatchOpencount")
#undef OPTION_COUNTER

int cOption::GetMapGuideCount(int kind) const {
    // find is used because operator[] would add an entry and cannot be called in a const method.
    auto it = m_mapGuideCounts.find(kind);
    return it == m_mapGuideCounts.end() ? 0 : it->second;
}

void cOption::AddMapGuideCount(int kind) {
    // operator[] starts an unknown kind at 0, so its first call stores 1; the reference then
    // updates the map entry itself.
    int& count = m_mapGuideCounts[kind];
    if (count < kMapGuideMax) ++count;
    writeInt(mapGuideKey(kind).c_str(), count);
}

void cOption::ResetMapGuideCount(int kind) {
    m_mapGuideCounts[kind] = 0;
    writeInt(mapGuideKey(kind).c_str(), 0);
}

void cOption::addClawCraneMapGuideCount() {
    if (m_clawCraneGuideCount < kCounterMax) ++m_clawCraneGuideCount;
    writeInt("ClawCraneMapGuideCount", m_clawCraneGuideCount);
}

void cOption::addWaterCannonMapGuideCount() {
    if (m_waterCannonGuideCount < kCounterMax) ++m_waterCannonGuideCount;
    writeInt("WaterCannonMapGuideCount", m_waterCannonGuideCount);
}

void cOption::AddLobbyLuckyItemMaxEnhanceAlertCount() {
    // Clamping before the increment lets the count reach 6 and no further: 5 becomes 6, and 6
    // drops to 5 and returns to 6. A larger stored value such as 9 also ends at 6.
    if (m_LobbyLuckyItemMaxEnhanceAlertCount > 5) m_LobbyLuckyItemMaxEnhanceAlertCount = 5;
    ++m_LobbyLuckyItemMaxEnhanceAlertCount;
    writeInt("LobbyLUckyItemMaxEnhanceAlertCount", m_LobbyLuckyItemMaxEnhanceAlertCount);
}

// Turns the alert off for the rest of the session, whatever the count. The next load works the
// flag out again: a count going from 3 to 4 brings the alert back then, while one going from 4 to
// 5 keeps it off.
void cOption::AddInvenLuckyItemMaxEnhanceAlertCount() {
    ++m_InvenLuckyItemMaxEnhanceAlertCount;
    m_InvenLuckyItemMaxEnhanceAlert = false;
    writeInt("InvenLuckyItemMaxEnhanceAlertCount", m_InvenLuckyItemMaxEnhanceAlertCount);
}

void cOption::AddEquipLuckyItemMaxEnhanceAlertCount() {
    ++m_EquipLuckyItemMaxEnhanceAlertCount;
    m_EquipLuckyItemMaxEnhanceAlert = false;
    writeInt("EquipLuckyItemMaxEnhanceAlertCount", m_EquipLuckyItemMaxEnhanceAlertCount);
}

void cOption::SaveSPSendAllTime(int64_t t) {
    // Memory is updated before the store is checked, so the new time counts for this session even
    // when it cannot be written.
    setSPSendAllTime(t);
    if (!storeReady()) return;
    char text[32];
    std::snprintf(text, sizeof text, "%" PRId64, getSPSendAllTime());
    m_store->setString("SPSendTime", text);
    m_store->flush();
}

// Stores the flag as it stands, so the caller has to set it first.
void cOption::SaveDailyBonusGameTutorial() { writeBool("DailyBonusGameTutorial", getDailyBonusGameTutorialGuide()); }

void cOption::SaveFirstNewPieceStoreIn() {
    // A one-way switch: once the flag is false, later calls return without touching the store.
    if (!getFirstPieceStoreIn()) return;
    setFirstPieceStoreIn(false);
    writeBool("NewPieceStoreFirstIn", false);
}

void cOption::setFamilyDailyMaxEffectTime(int64_t t) {
    m_familyDailyMaxEffectTime = t;
    SaveData();
}

// Both coordinates are set before the single save, so a new x is not stored beside an old y.
void cOption::setFamilyHomePlayerPos(int x, int y) {
    m_familyPosX = x;
    m_familyPosY = y;
    SaveData();
}

void cOption::setFamilyOtherNickNameShow(bool show) {
    m_familyOtherNickShow = show;
    SaveData();
}

void cOption::setFamilyMyNickNameShow(bool show) {
    m_familyMyNickShow = show;
    SaveData();
}

void cOption::setMyFamilyHomeUiTutorial(bool on) {
    m_familyHomeUiTutorial = on;
    SaveData();
}

void cOption::setSlimeItemInfoPopup(bool shown) {
    m_slimeItemInfoPopup = shown;
    SaveData();
}

void cOption::setDoNotWatchIntro(bool on) { writeBool("DoNotWatchIntro", on); }

// The short-circuit gives false when the store is unavailable, the same as for a key not yet
// written.
bool cOption::getDoNotWatchIntro() const { return storeReady() && m_store->getBool("DoNotWatchIntro", false); }

// Replaces the list in memory; an unavailable store or an empty text leaves it empty. Run it
// before AddPesterFriend, whose save writes the list in memory over the stored one.
void cOption::LoadPesterFriend() {
    m_pesterFriends.clear();
    if (!storeReady()) return;
    std::string text = m_store->getString("PesterFriendInfo", "");
    if (text.empty()) return;
    std::deque<std::string> tokens = SCRIPTPARSINGUTIL::scriptLineTokens(text, false);
    // Tokens are taken as key and time pairs. The bound i + 1 drops a last key without a time:
    // a,100,b keeps only a. For a repeated key, emplace keeps the first time.
    for (std::size_t i = 0; i + 1 < tokens.size(); i += 2) m_pesterFriends.emplace(tokens[i], tokens[i + 1]);
}

void cOption::SavePesterFriend() {
    if (!storeReady()) return;
    std::string text;
    // Commas separate the key from its time and one friend from the next, so two friends give
    // a,100,b,200.
    for (const auto& entry : m_pesterFriends) {
        if (!text.empty()) text += ',';
        text += entry.first + "," + entry.second;
    }
    m_store->setString("PesterFriendInfo", text);
    m_store->flush();
}

bool cOption::CheckPesterFriend(const std::string& key, long long& remaining) {
    remaining = 0;
    auto it = m_pesterFriends.find(key);
    if (it == m_pesterFriends.end()) return false;
    // Asked at 1000 and checked at 50000, this leaves 1000 + 86400 - 50000 = 37400 seconds. At
    // 87400 the result is 0 and still counts as asked; at 87401 it is -1 and the entry goes.
    remaining = std::atoll(it->second.c_str()) + kPesterSeconds - serverTimeNow();
    if (remaining < 0) {
        // Removes the entry from memory only; the store follows at the next SavePesterFriend.
        // remaining stays negative in this case.
        m_pesterFriends.erase(it);
        return false;
    }
    return true;
}

void cOption::AddPesterFriend(const std::string& key) {
    long long remaining = 0;
    // A friend still inside the waiting time keeps the first time stamp, so asking again does not
    // extend the wait. An expired entry has been erased by this call and is added anew below.
    if (CheckPesterFriend(key, remaining)) return;
    char text[32];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(serverTimeNow()));
    m_pesterFriends[key] = text;
    SavePesterFriend();
}
