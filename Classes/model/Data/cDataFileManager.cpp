/*
 * Creates, fills, empties and destroys the shared table owner, and serves the client options and
 * patch-screen strings. clearData has to run before the load phases can fill the sub-managers,
 * because it creates them; the constructor only zeroes the options. LoadIntroClientData calls
 * clearData itself, loadPatchPrevData reads the first item and global tables, and loadDataFiles
 * runs the full load. After the intro, a failed file goes to showLoadError and loading carries on,
 * so a true result does not prove that the files were read.
 */
#include "cDataFileManager.h"

#include <cjson/cJSON.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/Log.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/CLocalizeManager.h"

// Starts null and is not set by sharedClass; purgeSharedClass resets it when it points to the
// shared instance.
cDataFileManager* gDataFileMan = nullptr;

namespace {

cDataFileManager* s_instance = nullptr;

// Strips the space character only; tabs and line breaks stay. For "  ab c " the first kept index
// is 2 and the last is 5, so four characters, "ab c", are returned. Null or all-space input gives
// an empty string.
std::string trimSpaces(const char* s) {
    std::string t(s ? s : "");
    size_t b = t.find_first_not_of(' ');
    if (b == std::string::npos) return std::string();
    size_t e = t.find_last_not_of(' ');
    return t.substr(b, e - b + 1);
}

// Longest patch-string key or text that is kept; longer ones are cut.
constexpr size_t kMaxPatchStringBytes = 4096;

}  // namespace

cDataFileManager* cDataFileManager::sharedClass() {
    if (!s_instance) s_instance = new cDataFileManager;
    return s_instance;
}

// Both pointers are reset before release, so code that runs during destruction cannot reach the
// dying object through them. A second call finds no instance and does nothing.
void cDataFileManager::purgeSharedClass() {
    if (!s_instance) return;
    cDataFileManager* doomed = s_instance;
    s_instance = nullptr;
    if (gDataFileMan == doomed) gDataFileMan = nullptr;
    doomed->release();
}

void cDataFileManager::purgeSharedClassNull() { purgeSharedClass(); }

cDataFileManager::cDataFileManager() { std::memset(m_clientOptions, 0, sizeof(m_clientOptions)); }

cDataFileManager::~cDataFileManager() {
    clearData();
}

// The first call creates the managers; later calls empty them in place, so pointers to them handed
// out earlier stay valid across a clear.
void cDataFileManager::clearData() {
    if (!m_managersCreated) {
        m_pRondelItem = std::make_unique<RondelItemManagerClient>();
        m_pSkillItem = std::make_unique<SkillManagerClient>();
        m_pGlobalData = std::make_unique<GlobalDataManager>();
        m_pRecommendItem = std::make_unique<RecommendItemManager>();
        m_managersCreated = true;
    } else {
        // The null test matters because m_managersCreated records only that creation has run, not
        // that the pointer is still set.
        if (m_pRondelItem) m_pRondelItem->Clear();
        if (m_pSkillItem) m_pSkillItem->Clear();
        if (m_pGlobalData) m_pGlobalData->Clear();
        if (m_pRecommendItem) m_pRecommendItem->Clear();
    }
    std::memset(m_clientOptions, 0, sizeof(m_clientOptions));
    clearListedTables();
    clearReaderTables();
    m_familyEmblems.clear();
    m_familyEmblemColors.clear();
    m_familyNotices.clear();
    m_dummyFriends.clear();
}

void cDataFileManager::showLoadError(const char* path) {
    char text[512];
    std::snprintf(text, sizeof(text), "\"%s\"\n파일 로드를 실패했습니다.", path ? path : "");
    // Passing the text through "%s" keeps a percent sign in a path from being read as a format.
    // Text beyond 511 bytes is cut by snprintf.
    engine::logError("%s", text);
    if (m_loadErrorHook) m_loadErrorHook(text);
}

// Runs the steps at once and in list order. A step without a reader is logged but does not reach
// the load-error hook.
void cDataFileManager::runSteps(const std::vector<LoadStep>& steps) {
    for (const LoadStep& step : steps) {
        if (!step.load) {
            engine::logError("data file \"%s\" has no reader: skipped", step.report);
            continue;
        }
        if (!step.load()) showLoadError(step.report);
    }
}

// ---- client options ----

bool cDataFileManager::LoadClientOptionData(const char* path) {
    // Zeroing comes first, so after a bad path, a missing file or a short file the options not
    // read are 0, not old values.
    std::memset(m_clientOptions, 0, sizeof(m_clientOptions));
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return false;
    // Takes whole eight-byte values and at most 103 of them. A 20-byte file gives 20 / 8 = 2
    // options and its last 4 bytes are ignored; a full file needs 824 bytes.
    const size_t n = std::min<size_t>(kClientOptionCount, file.size() / sizeof(int64_t));
    std::memcpy(m_clientOptions, file.data(), n * sizeof(int64_t));
    return true;
}

int64_t cDataFileManager::getClientOption(int n) const {
    // The unsigned cast covers both ends with one test: -1 becomes 4294967295 and is refused like
    // 103. The answer -1 can also be a stored value, so it does not prove a bad index.
    if (static_cast<unsigned>(n) >= static_cast<unsigned>(kClientOptionCount)) return -1;
    return m_clientOptions[n];
}

int cDataFileManager::getClientOption_int(int n) const {
    // Keeps the low 32 bits instead of clamping: 4294967297 gives 1, and 2147483648 gives
    // -2147483648.
    return static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(getClientOption(n)))));
}

double cDataFileManager::getClientOption_double(int n) const { return static_cast<double>(getClientOption(n)); }

void cDataFileManager::setClientOption(int64_t value, int n) {
    if (static_cast<unsigned>(n) >= static_cast<unsigned>(kClientOptionCount)) return;
    m_clientOptions[n] = value;
}

void cDataFileManager::SetUseDefaultItem(bool use) { m_useDefaultItem = use; }

// ---- patch strings ----

void cDataFileManager::loadPatchPrevString() {
    m_patchStrings.clear();
    const char* path = "Data/patch_str.dat";
    if (!ZqFileUtils::IsFileExist(path)) {
        showLoadError(path);
        return;
    }
    datafile::FileBytes file(path);
    if (!file.found()) {
        showLoadError(path);
        return;
    }
    // The length is passed because the file bytes need not end in a zero. The smart pointer frees
    // the tree on each return path, so strings must be copied out before that.
    std::unique_ptr<cJSON, void (*)(cJSON*)> root(
        cJSON_ParseWithLength(reinterpret_cast<const char*>(file.data()), file.size()), cJSON_Delete);
    if (!root) {
        showLoadError(path);
        return;
    }
    const std::string& locale = CLocalizeManager::sharedClass()->GetLocaleUserWant();
    const cJSON* list = cJSON_GetObjectItemCaseSensitive(root.get(), locale.c_str());
    // A locale without an array is not reported as an error; the table just stays empty.
    if (!cJSON_IsArray(list)) return;
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, list) {
        // Reads only the first member of an array element, so {"a":"x","b":"y"} adds just "a". If
        // a key comes again, the later text replaces the earlier one.
        const cJSON* member = element ? element->child : nullptr;
        if (!member || !member->string || !cJSON_IsString(member) || !member->valuestring) continue;
        std::string key = trimSpaces(member->string);
        std::string text = trimSpaces(member->valuestring);
        if (key.size() > kMaxPatchStringBytes) key.resize(kMaxPatchStringBytes);
        if (text.size() > kMaxPatchStringBytes) text.resize(kMaxPatchStringBytes);
        m_patchStrings[key] = text;
    }
}

std::string cDataFileManager::getPatchPrevString(const char* key) const {
    if (!key) return std::string();
    // Stored keys are trimmed and cut but this one is not, so a key passed with outer spaces finds
    // no match.
    auto it = m_patchStrings.find(key);
    return it == m_patchStrings.end() ? std::string(key) : it->second;
}

// ---- load phases ----

bool cDataFileManager::LoadIntroClientData(bool firstRun) {
    // The tracking table loaded at application start stays: the intro sends its own tracking
    // events before the full load after patching reads the table again.
    std::map<int, stAdjustLog> tracking;
    // Swapping moves the rows aside without copying; clearData then sees an empty table, and the
    // second swap puts the rows back.
    tracking.swap(m_adjustLog);
    clearData();
    m_adjustLog.swap(tracking);
    ZqFileUtils::sm_findOnlyPackage = true;
    ZqFileUtils::ClearSearchPath();
    LoadClientOptionData("Data/ClientOption.dat");
    LoadSlideShowLoadingTips("Data/SlideShowLoadingTips.dat");
    LoadMapDisplayInfoData("Data/MapDisplayInfo.dat");
    LoadMapSelectDownloadInfo("Data/MapSelectDownload.dat");
    LoadDiceEffectInfo("Data/DiceEffectInfo.dat");
    if (firstRun) LoadFirstSlideShowLoadingTips("Data/First_SlideShowLoadingTips.dat");
    // The flag is shared static state, so it must be put back before later loads. An early return
    // added above would leave the package-only search switched on.
    ZqFileUtils::sm_findOnlyPackage = false;
    ZqFileUtils::ClearSearchPath();
    return true;
}

bool cDataFileManager::loadPatchPrevData() {
    // Fails only when clearData has not yet created the managers, or one was replaced by null;
    // failed files are reported but do not change the result.
    if (!m_pRondelItem || !m_pGlobalData) return false;
    if (!m_pRondelItem->LoadItemInfoList("Data/ItemList.dat")) showLoadError("Data/ItemList.dat");
    if (!m_pRondelItem->LoadTutorialReward("Data/tutorial.dat")) showLoadError("Data/tutorial.dat");
    if (const char* failed = m_pGlobalData->LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat",
                                                         "Data/ConWinModeTime.dat", "Data/Option_Group.dat"))
        showLoadError(failed);
    if (gGlobal && gGlobal->getInventory()) {
        // The inventory gets plain pointers while ownership stays here, so they must not be used
        // after a manager is replaced or this object is destroyed.
        gGlobal->getInventory()->setRondelItemManager(m_pRondelItem.get());
        gGlobal->getInventory()->setGlobalDataManager(m_pGlobalData.get());
    }
    return true;
}

bool cDataFileManager::loadDataFiles() {
    loadRondelItem();
    loadSkillItem();
    loadGlobalData();
    // Only this last result is returned; the results of the three calls before it are dropped.
    return loadClientExclusiveData();
}

bool cDataFileManager::loadSkillItem() {
    SkillManager* s = m_pSkillItem.get();
    if (!s) return false;
    // The lambdas hold the plain manager pointer, which is enough because runSteps calls them
    // before it returns. Data/PrivateSkill.dat appears twice on purpose of two holders: the skill
    // manager reads it, then this object builds its own display maps.
    runSteps({
        {"Data/SkillTypeList.dat", [s] { return s->LoadSkillTypeList("Data/SkillTypeList.dat"); }},
        {"Data/skill_type.dat", [s] { return s->LoadstSKILL_TYPE("Data/skill_type.dat"); }},
        {"Data/SkillUIDList.dat", [s] { return s->LoadSkillUIDList("Data/SkillUIDList.dat"); }},
        {"Data/SkillStoreList.dat", [s] { return s->LoadSkillStoreList("Data/SkillStoreList.dat"); }},
        {"Data/GetCardItemGradeToSkill.dat", [s] { return s->LoadGetCardItemGradeToSkill("Data/GetCardItemGradeToSkill.dat"); }},
        {"Data/SkillSlotInfo.dat", [s] { return s->LoadSkillSlotLoad("Data/SkillSlotInfo.dat"); }},
        {"Data/SkillEnchantRate.dat", [s] { return s->LoadSkillEnchantRate("Data/SkillEnchantRate.dat"); }},
        {"Data/SkillEnchantPrice.dat", [s] { return s->LoadSkillEnchantPrice("Data/SkillEnchantPrice.dat"); }},
        {"Data/SubAbility.dat", [s] { return s->LoadSubAbility("Data/SubAbility.dat"); }},
        {"Data/MixPrice.dat", [s] { return s->LoadMixPrice("Data/MixPrice.dat"); }},
        {"Data/SkillEnchantSP.dat", [s] { return s->LoadSkillMixFixData("Data/SkillEnchantSP.dat"); }},
        {"Data/EventFixedSubAbility.dat", [s] { return s->LoadEventFixedSubAbilityData("Data/EventFixedSubAbility.dat"); }},
        {"Data/PrivateSkill.dat", [s] { return s->LoadPrivateClassInfo("Data/PrivateSkill.dat"); }},
        {"Data/PrivateSkill.dat", [this] { return LoadPrivateSkillInfoCL("Data/PrivateSkill.dat"); }},
        {"Data/SkillProbability_Merged.dat", [s] { return s->LoadSkillProbability("Data/SkillProbability_Merged.dat"); }},
        {"Data/SkillParticularEnchant.dat", [s] { return s->LoadEnchantMaterialInfo("Data/SkillParticularEnchant.dat"); }},
    });
    return true;
}

bool cDataFileManager::loadGlobalData() {
    GlobalDataManager* g = m_pGlobalData.get();
    if (!g) return false;
    // Reads the same four files as loadPatchPrevData again. The call gives back one file name, or
    // null, so at most one failure is reported from this group.
    if (const char* failed = g->LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/ConWinModeTime.dat",
                                             "Data/Option_Group.dat"))
        showLoadError(failed);
    runSteps({
        {"Data/AutoMatchingModeTime.dat", [g] { return g->LoadAutoMatchDateData("Data/AutoMatchingModeTime.dat"); }},
        {"Data/AutoMatchingModeClassLevel.dat", [g] { return g->LoadAutoMatchClassRateData("Data/AutoMatchingModeClassLevel.dat"); }},
        {"Data/ClassEntranceCost.dat", [g] { return g->LoadAutoMatchClassEnterCostData("Data/ClassEntranceCost.dat"); }},
    });
    return true;
}
