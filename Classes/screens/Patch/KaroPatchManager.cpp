/*
 * Runs the content start-up on a worker, keeps the installed versions on disk and works out which
 * packs are still to be fetched. initialize() hands the hook object to the manager and starts
 * startupRoutine(), which downloads the JSON documents, reads the version files, parses the
 * manifests, checks the map packs and builds the pending list, in that order because each step
 * uses the one before. The tables are shared by the main thread and the workers under m_CS.
 * release() stops the jobs, empties the tables and deletes the hook; a thread key tells a worker
 * whether its run is still the current one.
 */
#include "KaroPatchManager.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cjson/cJSON.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "PatchDownloader.h"
#include "PatchManifest.h"
#include "PatchReplaceIP.h"
#include "PatchUtil.h"
#include "engine/Log.h"
#include "engine/PathJoin.h"

KaroPatchManager* gPatchManager = nullptr;

// Methods that hold this lock call others that take it again, for example setCDNVersion(), then
// writeVersion(), then errorLog(), so it has to be a lock that the same thread may enter
// repeatedly.
ZqCriticalSection KaroPatchManager::m_CS;
ZqCriticalSection KaroPatchManager::m_mapResDownloadCS;
std::atomic<int> KaroPatchManager::m_mapResWorkingThreadCount{0};
std::list<std::string> KaroPatchManager::m_errorLogHistory;
std::map<int, int> KaroPatchManager::m_jobThreadKey;
std::map<int, int> KaroPatchManager::m_mapJobThreadKey;
std::map<int, int64_t> KaroPatchManager::m_jobSerial;
int64_t KaroPatchManager::m_serialCounter = 0;

namespace {

// 1 MiB, that is 1048576 bytes: a file of exactly that size is still read, one byte more makes
// readTextFile() fail.
constexpr size_t kMaxVersionFileBytes = 1u << 20;

// A whole small file as text; false when missing, unreadable or too large for a version file.
bool readTextFile(const std::string& path, std::string& out) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[4096];
    size_t n;
    bool ok = true;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        // Checked before the append, so the text never grows past the limit. On this failure out
        // still holds the part read so far, so callers must look at the result before using the
        // text.
        if (out.size() + n > kMaxVersionFileBytes) {
            ok = false;
            break;
        }
        out.append(buf, n);
    }
    std::fclose(f);
    return ok;
}

// stat() follows links, and a folder of that name does not count as a file.
bool fileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Lets getJsonInfo() return a reference even for an unknown kind. All such callers share this one
// object, so nothing should be parsed into it.
CJSONObject& sharedEmptyJson() {
    static CJSONObject empty;
    return empty;
}

// "download folder/spr/m%d".
std::string mapResFolder(const std::string& downloadPath, int mapKind) {
    char rel[32];
    std::snprintf(rel, sizeof rel, "spr/m%d", mapKind);
    // Without a download folder the pack is looked for at the root, never under the working folder.
    return engine::joinPath(downloadPath.empty() ? std::string("/") : downloadPath, rel);
}

}  // namespace

// Built on the first call; C++ makes that first construction happen once even when several threads
// arrive together.
KaroPatchManager* KaroPatchManager::getInstance() {
    static KaroPatchManager instance;
    return &instance;
}

KaroPatchManager::~KaroPatchManager() {
    // Process exit: let workers that still run end on their own.
    for (auto& kv : m_jobThreads) {
        kv.second->Detach();
        delete kv.second;
    }
    for (auto& kv : m_mapJobThreads) {
        kv.second->Detach();
        delete kv.second;
    }
    // The hook belongs to the manager from initialize() on. Only release() calls its onRelease();
    // here it is just deleted.
    delete m_state;
}

void KaroPatchManager::errorLog(const char* format, ...) {
    char buf[1024];
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 1023 characters plus the terminating zero.
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    // The finished message is passed as an argument, not as the format, so a percent sign inside a
    // URL or path is not interpreted.
    engine::log("%s", buf);
    // The history keeps the last five messages: the sixth pushes out the oldest. Workers log as
    // well, hence the lock.
    ZqAutoUnlock lock(m_CS);
    while (m_errorLogHistory.size() >= 5) m_errorLogHistory.pop_front();
    m_errorLogHistory.push_back(buf);
}

// Returns a copy, so the caller can walk it without the lock while workers go on logging.
std::list<std::string> KaroPatchManager::getErrorLogHistory() {
    ZqAutoUnlock lock(m_CS);
    return m_errorLogHistory;
}

void KaroPatchManager::clearErrorLogHistory() {
    ZqAutoUnlock lock(m_CS);
    m_errorLogHistory.clear();
}

// --- hook access (the hook is dropped by release while an outliving worker may still ask) ---

std::string KaroPatchManager::hookDownloadPath(PM_CDN_JSON_TYPE kind) {
    // The lock is held through the hook call, so release() cannot delete the hook in the middle of
    // it. Without a hook the path is empty, which callers take as having no folder to work on.
    ZqAutoUnlock lock(m_CS);
    return m_state ? m_state->getDownloadPath(kind) : std::string();
}

int KaroPatchManager::hookMaxMapKind() {
    ZqAutoUnlock lock(m_CS);
    // Zero without a hook makes the loops over map kinds do nothing and
    // setNeedForceMapResDownload() refuse every number.
    return m_state ? m_state->getMaxMapKind() : 0;
}

void KaroPatchManager::hookSetCURLOption(void* handle) {
    ZqAutoUnlock lock(m_CS);
    if (m_state && handle) m_state->setCURLOption(handle);
}

// --- start-up ---

int KaroPatchManager::initialize(KaroPatchManagerState* state) {
    // Ends any earlier run first. This also empties the table of addresses, so a setJsonURL() made
    // before initialize() is lost; the addresses have to be set between here and the start of the
    // worker, for which onInitialize() is the place.
    release();
    m_initializeState = PM_INIT_STATE_START;
    if (!state) {
        errorLog("PM_LOG : ERROR!! KaroPatchManager::initialize() nullptr == pState");
        initializeEnd(PM_INIT_STATE_FAIL);
        return 14;
    }
    {
        ZqAutoUnlock lock(m_CS);
        m_state = state;
    }
    if (m_state->usePatchReplaceIP()) {
        m_patchReplaceIP.reset(new PatchReplaceIP);
        if (!m_patchReplaceIP->initData()) {
            errorLog("PM_LOG : ERROR!! m_patchReplaceIP->initData()");
            // Address replacement is optional: when its data cannot be loaded the object is
            // dropped and start-up continues without it.
            m_patchReplaceIP.reset();
        }
    }
    int rc = m_state->onInitialize();
    // On failure the hook stays in place and still owned; the next release() or the destructor
    // deletes it.
    if (rc != 0) {
        errorLog("PM_LOG : ERROR!! KaroPatchManager::initialize() >> m_pState->onInitialize() : %d", rc);
        initializeEnd(PM_INIT_STATE_FAIL);
        return rc;
    }
    // The argument lives on the heap because the worker may read it after initialize() has
    // returned. The worker copies and deletes it; if the thread never starts, the branch below
    // must delete it instead.
    auto* startArg = new std::pair<KaroPatchManager*, ThreadKeyInfo>(this, makeThreadKey(PM_JOB_STARTUP, false));
    if (!startJob(PM_JOB_STARTUP, [](void* arg) -> void* {
            auto* job = static_cast<std::pair<KaroPatchManager*, ThreadKeyInfo>*>(arg);
            KaroPatchManager* self = job->first;
            ThreadKeyInfo k = job->second;
            delete job;
            self->startupRoutine(k);
            return nullptr;
        }, startArg)) {
        delete startArg;
        errorLog("PM_LOG : ERROR!! KaroPatchManager::initialize() new ZqThread()");
        initializeEnd(PM_INIT_STATE_FAIL);
        return 1;
    }
    return 0;
}

// The hook is told before the state is stored, so inside onInitializeEnd() m_initializeState still
// shows the earlier step; the hook should go by the argument it is given.
void KaroPatchManager::initializeEnd(PM_INIT_STATE state) {
    {
        ZqAutoUnlock lock(m_CS);
        if (m_state) m_state->onInitializeEnd(state);
    }
    m_initializeState = state;
}

// The lock spans the hook's notice and the store, so whoever takes it after the hook heard
// the end reads the stored state.
void KaroPatchManager::workerInitializeEnd(const ThreadKeyInfo& key, PM_INIT_STATE state) {
    ZqAutoUnlock lock(m_CS);
    // A run replaced by release() or by a newer initialize() ends silently, so it cannot mark the
    // new run as failed or complete.
    if (isCurrentRun(key)) initializeEnd(state);
}

// Runs on the start-up worker while the main thread may read the list: it is replaced under the
// manager's lock and read through copies taken under it.
void KaroPatchManager::updateUseCDNPatchJsonType() {
    ZqAutoUnlock lock(m_CS);
    m_useCDNPatchJsonType.clear();
    // The fixed order, main patch before sub patch, is the order in which every loop over these
    // kinds works. With neither address set the list stays empty, and those loops simply have
    // nothing to do.
    if (m_cdnJsonInfo.count(PATCH_MANAGER_JSON_PATCH)) m_useCDNPatchJsonType.push_back(PATCH_MANAGER_JSON_PATCH);
    if (m_cdnJsonInfo.count(PATCH_MANAGER_JSON_PATCH_SUB)) m_useCDNPatchJsonType.push_back(PATCH_MANAGER_JSON_PATCH_SUB);
    if (m_useCDNPatchJsonType.empty())
        errorLog("PM_LOG : ERROR!! KaroPatchManager::updateUseCDNPatchJsonType() >> m_useCDNPatchJsonType.empty()");
}

std::vector<PM_CDN_JSON_TYPE> KaroPatchManager::getUseCDNPatchJsonType() const {
    ZqAutoUnlock lock(m_CS);
    return m_useCDNPatchJsonType;
}

void KaroPatchManager::completeDownloadJson(PM_CDN_JSON_TYPE kind) {
    ZqAutoUnlock lock(m_CS);
    // The hook runs on the worker with m_CS held, so it must not wait for another thread that
    // needs the lock.
    if (m_state) m_state->onCompleteDownloadJson(kind);
}

// Any download or manifest failure ends the run with PM_INIT_STATE_FAIL. A run that is no longer
// current leaves without reporting. Between the steps the key is checked again, because the main
// thread can release the manager at any moment.
void KaroPatchManager::startupRoutine(const ThreadKeyInfo& key) {
    m_initializeState = PM_INIT_STATE_DOWNLOAD_JSON;
    updateUseCDNPatchJsonType();
    // Server state and configuration come first, so the hook hears of both before any manifest is
    // downloaded.
    std::vector<PM_CDN_JSON_TYPE> kinds = {PATCH_MANAGER_JSON_SERVER_STATE, PATCH_MANAGER_JSON_CONFIG};
    const std::vector<PM_CDN_JSON_TYPE> used = getUseCDNPatchJsonType();
    kinds.insert(kinds.end(), used.begin(), used.end());
    for (PM_CDN_JSON_TYPE kind : kinds) {
        // The main thread may release the tables while the download runs (a new start-up, a
        // restart): the worker downloads from a copy of the address and writes the answer back
        // only while its run is still the current one, under the lock.
        std::string url;
        bool known = false;
        {
            ZqAutoUnlock lock(m_CS);
            if (KaroCDNJsonInfo* info = getCDNJsonInfo(kind)) {
                url = info->url;
                known = true;
            }
        }
        if (!known) {
            errorLog("PM_LOG : ERROR!! KaroPatchManager::_initializeRoutine >> nullptr == pKaroCDNJsonInfo : %d", kind);
            workerInitializeEnd(key, PM_INIT_STATE_FAIL);
            return;
        }
        std::string text;
        ThreadKeyInfo k = key;
        int rc = downloadJson(url.c_str(), text, &k);
        // A download that succeeds after the run was replaced is handled like a failed one, and
        // its text is thrown away.
        if (rc != PM_JSON_OK || !isSameJobThreadKey(&key)) {
            errorLog("PM_LOG : ERROR!! KaroPatchManager::_initializeRoutine >> downloadJson(%s) : %d", url.c_str(), rc);
            workerInitializeEnd(key, PM_INIT_STATE_FAIL);
            return;
        }
        {
            ZqAutoUnlock lock(m_CS);
            if (!isSameJobThreadKey(&key)) return;
            // Looked up again, since the pointer found before the download may be stale after a
            // release.
            KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
            // A bad text is only a warning here. For server state and configuration start-up goes
            // on with an empty document; for a patch manifest parsingPatchJson() later returns 7
            // and the start-up fails.
            if (!info || !info->document.parse(text))
                errorLog("PM_LOG : WARNING!! KaroPatchManager::_initializeRoutine >> json parse : %d", kind);
        }
        completeDownloadJson(kind);
    }
    // A released run leaves the tables to the run that follows it.
    if (!isSameJobThreadKey(&key)) return;
    m_initializeState = PM_INIT_STATE_READ_VERSION;
    // Has to come before the map check and the pending list, which both compare the manifests with
    // the installed versions read here.
    readVersion();
    m_initializeState = PM_INIT_STATE_PARSE_PATCH;
    for (PM_CDN_JSON_TYPE kind : getUseCDNPatchJsonType()) {
        if (!isSameJobThreadKey(&key)) return;
        if (parsingPatchJson(kind) != 0) {
            workerInitializeEnd(key, PM_INIT_STATE_FAIL);
            return;
        }
    }
    if (!isSameJobThreadKey(&key)) return;
    m_initializeState = PM_INIT_STATE_CHECK_MAP_RES;
    // Goes before checkPatchList(), because it decides the reserved map numbers from which that
    // list takes its map packs.
    checkMapResPatchFile();
    checkPatchList();
    workerInitializeEnd(key, PM_INIT_STATE_COMPLETE);
}

// --- content kinds ---

void KaroPatchManager::setJsonURL(PM_CDN_JSON_TYPE kind, std::string url) {
    // Creates the entry if needed and clears what an earlier address left in it, including its
    // document.
    KaroCDNJsonInfo& info = m_cdnJsonInfo[kind];
    info.clear();
    info.kind = kind;
    info.url = std::move(url);
}

std::string KaroPatchManager::getJsonURL(PM_CDN_JSON_TYPE kind) {
    auto it = m_cdnJsonInfo.find(kind);
    if (it == m_cdnJsonInfo.end()) {
        errorLog("PM_LOG : ERROR! KaroPatchManager::getJsonURL >> m_cdnJsonInfo.find(type) == m_cdnJsonInfo.end()");
        return std::string();
    }
    return it->second.url;
}

// The reference points into the table: release() ends its life, and removeTrashData() empties the
// document behind it, so values needed later should be copied out.
CJSONObject& KaroPatchManager::getJsonInfo(PM_CDN_JSON_TYPE kind) {
    auto it = m_cdnJsonInfo.find(kind);
    if (it == m_cdnJsonInfo.end()) {
        errorLog("PM_LOG : ERROR!! KaroPatchManager::getJsonInfo >> m_cdnJsonInfo.find(type) == m_cdnJsonInfo.end() : %d", kind);
        return sharedEmptyJson();
    }
    return it->second.document;
}

// Callers hold m_CS for as long as they use the pointer, since release() clears the table it
// points into.
KaroCDNJsonInfo* KaroPatchManager::getCDNJsonInfo(PM_CDN_JSON_TYPE kind) {
    auto it = m_cdnJsonInfo.find(kind);
    return it == m_cdnJsonInfo.end() ? nullptr : &it->second;
}

// --- versions ---

int KaroPatchManager::getCDNVersion(PM_CDN_JSON_TYPE kind) {
    ZqAutoUnlock lock(m_CS);
    KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
    return info ? info->mainVersion : 0;
}

int KaroPatchManager::getSubCDNVersion(PM_CDN_JSON_TYPE kind, const std::string& name) {
    ZqAutoUnlock lock(m_CS);
    KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
    if (!info) return 0;
    auto it = info->subVersion.find(name);
    return it == info->subVersion.end() ? 0 : it->second;
}

int KaroPatchManager::getMapResVersion(PM_CDN_JSON_TYPE kind, const std::string& key) {
    ZqAutoUnlock lock(m_CS);
    KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
    if (!info) return 0;
    auto it = info->m_mapResVersion.find(key);
    return it == info->m_mapResVersion.end() ? 0 : it->second;
}

int KaroPatchManager::getLatestCDNVersion(PM_CDN_JSON_TYPE kind) {
    ZqAutoUnlock lock(m_CS);
    KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
    return info ? PatchManifest::latestVersion(info->mainPatchList) : 0;
}

int KaroPatchManager::getLatestSubCDNVersion(PM_CDN_JSON_TYPE kind, const std::string& name) {
    ZqAutoUnlock lock(m_CS);
    KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
    if (!info) return 0;
    auto it = info->subPatchList.find(name);
    return it == info->subPatchList.end() ? 0 : PatchManifest::latestVersion(it->second);
}

int KaroPatchManager::getLatestMapResVersion(PM_CDN_JSON_TYPE kind, const std::string& key) {
    ZqAutoUnlock lock(m_CS);
    KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
    if (!info) return 0;
    auto it = info->mapPatchList.find(key);
    return it == info->mapPatchList.end() ? 0 : PatchManifest::latestVersion(it->second);
}

void KaroPatchManager::setCDNVersion(PM_CDN_JSON_TYPE kind, int version) {
    ZqAutoUnlock lock(m_CS);
    KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
    if (!info) return;
    info->mainVersion = version;
    // Saved at once and under the same lock, so the file follows each change made in memory.
    writeVersion(kind);
}

void KaroPatchManager::setSubCDNVersion(PM_CDN_JSON_TYPE kind, const std::string& name, int version) {
    ZqAutoUnlock lock(m_CS);
    KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
    if (!info) return;
    // Versions below 1 are not stored: erasing the name makes the getter return 0, and the whole
    // sub pack counts as not installed.
    if (version < 1) info->subVersion.erase(name);
    else info->subVersion[name] = version;
    writeVersion(kind);
}

void KaroPatchManager::setMapResVersion(PM_CDN_JSON_TYPE kind, const std::string& key, int version) {
    ZqAutoUnlock lock(m_CS);
    KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
    if (!info) return;
    // Same rule as for sub packs. removeTrashData() relies on it, as it reads 0 as a map pack that
    // is not installed.
    if (version < 1) info->m_mapResVersion.erase(key);
    else info->m_mapResVersion[key] = version;
    writeVersion(kind);
}

// Valid numbers run from 0 to the hook's maximum minus 1: with a maximum of 12, 11 is accepted and
// 12 refused. The result is also true for a number that was reserved already.
bool KaroPatchManager::setNeedForceMapResDownload(int mapKind, bool write) {
    if (mapKind < 0 || mapKind >= hookMaxMapKind()) return false;
    ZqAutoUnlock lock(m_CS);
    bool added = m_reserveDownloadMapNo.insert(mapKind).second;
    // A number already reserved changes nothing, so the files are not rewritten. Callers that
    // reserve many numbers pass false and save once at the end.
    if (write && added) writeAllVersions();
    return true;
}

std::set<int> KaroPatchManager::getReservedMapDownloads() {
    ZqAutoUnlock lock(m_CS);
    return m_reserveDownloadMapNo;
}

int KaroPatchManager::getLastCheckMapNo() {
    ZqAutoUnlock lock(m_CS);
    return m_lastCheckMapNo;
}

// The reserved numbers and the last checked map number are shared by the kinds and go into each
// kind's file, so a change to them has to be written to all of them.
void KaroPatchManager::writeAllVersions() {
    for (PM_CDN_JSON_TYPE kind : getUseCDNPatchJsonType()) writeVersion(kind);
}

void KaroPatchManager::writeVersion(PM_CDN_JSON_TYPE kind) {
    ZqAutoUnlock lock(m_CS);
    KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
    if (!info) {
        errorLog("PM_LOG : ERROR!! KaroPatchManager::writeVersion() >> nullptr == pKaroCDNJsonInfo : %d", kind);
        return;
    }
    const std::string folder = hookDownloadPath(kind);
    if (folder.empty()) {
        // An empty path would otherwise put the version file into the working folder.
        errorLog("PM_LOG : ERROR!! KaroPatchManager::writeVersion() >> true == versionFilePath.empty()");
        return;
    }
    PatchManifest::Versions v;
    v.mainVersion = info->mainVersion;
    v.sub = info->subVersion;
    v.map = info->m_mapResVersion;
    v.lastCheckMapNo = m_lastCheckMapNo;
    v.reserved = m_reserveDownloadMapNo;
    const std::string text = PatchManifest::writeVersionFile(v);
    if (text.empty()) {
        errorLog("PM_LOG : ERROR!! KaroPatchManager::writeVersion() >> nullptr == pVersionJson");
        return;
    }
    // Folder and name are joined as they stand, so the hook's path has to end with a slash.
    const std::string path = folder + "versioninfo.json";
    PatchUtil::makeDirectory(path.c_str());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        errorLog("PM_LOG : ERROR!! KaroPatchManager::writeVersion() >> fopen : %s", path.c_str());
        return;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Buffered data may reach the disk only in fclose(), so its result counts as part of the
    // write.
    if (std::fclose(f) != 0) ok = false;
    if (!ok) errorLog("PM_LOG : ERROR!! KaroPatchManager::writeVersion() >> fwrite : %s", path.c_str());
}

int KaroPatchManager::readVersion() {
    {
        ZqAutoUnlock lock(m_CS);
        // Everything is reset before the first file is read. The value -1 for the last checked map
        // means that no check has been recorded, which checkMapResPatchFile() treats as a first
        // check.
        for (auto& kv : m_cdnJsonInfo) kv.second.clearVersionInfo();
        m_lastCheckMapNo = -1;
        m_reserveDownloadMapNo.clear();
    }
    for (PM_CDN_JSON_TYPE kind : getUseCDNPatchJsonType()) readVersionByJsonType(kind);
    return 0;
}

// Gathers the versions from up to three older files and then from versioninfo.json, which comes
// last so that its values win. If an older file was found or the main version was raised, the
// result is saved in the current form.
void KaroPatchManager::readVersionByJsonType(PM_CDN_JSON_TYPE kind) {
    const std::string folder = hookDownloadPath(kind);
    if (folder.empty()) {
        errorLog("PM_LOG : ERROR!! KaroPatchManager::readVersionByJsonType() >> true == versionFilePath.empty()");
        return;
    }
    ZqAutoUnlock lock(m_CS);
    KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
    if (!info) return;
    bool migrated = false;
    std::string text;

    const std::string iniPath = folder + "VersionInfo.ini";
    if (fileExists(iniPath)) {
        if (readTextFile(iniPath, text)) info->mainVersion = PatchManifest::readLegacyMainVersion(text.c_str());
        // Removed whether or not it could be read, so the older file is taken over once and cannot
        // override newer values at the next start.
        std::remove(iniPath.c_str());
        migrated = true;
    }
    const std::string subPath = folder + "SubVersionInfo.json";
    if (fileExists(subPath)) {
        std::map<std::string, int> sub;
        if (readTextFile(subPath, text) && PatchManifest::readLegacySubVersion(text.c_str(), sub)) {
            // Entries below 1 are skipped, in keeping with setSubCDNVersion(), where such a
            // version means that there is no entry.
            for (auto& kv : sub)
                if (kv.second >= 1) info->subVersion[kv.first] = kv.second;
        } else {
            errorLog("PM_LOG : WARNING!! KaroPatchManager::readVersionByJsonType() >> SubVersionInfo.json");
        }
        std::remove(subPath.c_str());
        migrated = true;
    }
    const std::string mapPath = folder + "MapResVersionInfo.json";
    if (fileExists(mapPath)) {
        PatchManifest::Versions legacy;
        int duplicates = 0;
        if (readTextFile(mapPath, text) && PatchManifest::readLegacyMapVersion(text.c_str(), legacy, &duplicates)) {
            if (duplicates > 0)
                errorLog("PM_LOG : WARNING!! KaroPatchManager::readVersionByJsonType() >> duplicate map key : %d", duplicates);
            for (auto& kv : legacy.map) info->m_mapResVersion[kv.first] = kv.second;
            m_lastCheckMapNo = legacy.lastCheckMapNo;
            // Goes through the range check, so numbers beyond the hook's present maximum are
            // dropped. Nothing is written yet; the save at the end covers it.
            for (int n : legacy.reserved) setNeedForceMapResDownload(n, false);
        } else {
            errorLog("PM_LOG : WARNING!! KaroPatchManager::readVersionByJsonType() >> MapResVersionInfo.json");
        }
        std::remove(mapPath.c_str());
        migrated = true;
    }

    const std::string versionPath = folder + "versioninfo.json";
    if (fileExists(versionPath)) {
        PatchManifest::Versions v;
        // Prefilled with what is known so far, so a value that readVersionFile() leaves alone
        // survives the copy back.
        v.mainVersion = info->mainVersion;
        v.sub = info->subVersion;
        v.map = info->m_mapResVersion;
        v.lastCheckMapNo = m_lastCheckMapNo;
        if (readTextFile(versionPath, text) && PatchManifest::readVersionFile(text.c_str(), v)) {
            info->mainVersion = v.mainVersion;
            info->subVersion = v.sub;
            info->m_mapResVersion = v.map;
            m_lastCheckMapNo = v.lastCheckMapNo;
            for (int n : v.reserved) setNeedForceMapResDownload(n, false);
        } else {
            errorLog("PM_LOG : WARNING!! KaroPatchManager::readVersionByJsonType() >> versioninfo.json : %s", versionPath.c_str());
        }
    }

    bool raised = false;
    const int minVersion = m_state ? m_state->getMainCDNMinVersion() : 0;
    // With no recorded version and a minimum of 120, the main version becomes 120, and main
    // patches up to 120 are not fetched. A recorded version is left as it is, even when it is
    // lower than the minimum.
    if (info->mainVersion == 0 && minVersion > 0) {
        info->mainVersion = minVersion;
        raised = true;
    }
    if (raised || migrated) writeVersion(kind);
}

// --- manifests ---

// Runs on the start-up worker: the tables are read and written under the lock, which a release
// on the main thread takes too.
int KaroPatchManager::parsingPatchJson(PM_CDN_JSON_TYPE kind) {
    ZqAutoUnlock lock(m_CS);
    KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
    if (!info) {
        errorLog("PM_LOG : ERROR!! KaroPatchManager::parsingPatchJson() >> nullptr == pKaroCDNJsonInfo : %d", kind);
        return 12;
    }
    PatchManifest::Lists lists;
    // Cleared before the checks, so a failure leaves the kind with no lists instead of those of an
    // earlier manifest.
    info->clearPatchList();
    if (info->document.empty()) {
        errorLog("PM_LOG : ERROR!! KaroPatchManager::parsingPatchJson() >> jsonInfo.empty()");
        return 7;
    }
    const std::string url = getJsonURL(kind);
    if (url.empty()) {
        errorLog("PM_LOG : ERROR!! KaroPatchManager::parsingPatchJson() >> getJsonURL(PATCH_MANAGER_JSON_PATCH)");
        return 2;
    }
    info->baseURL = PatchManifest::baseURL(info->document.getJson(), url);
    PatchManifest::readLists(info->document.getJson(), lists);
    info->mainPatchList = std::move(lists.main);
    info->subPatchList = std::move(lists.sub);
    info->mapPatchList = std::move(lists.map);
    return 0;
}

// Decides which map packs must be fetched before play by comparing the manifest with the recorded
// versions and the folders on disk, then records how far the map numbers were checked.
int KaroPatchManager::checkMapResPatchFile() {
    ZqAutoUnlock lock(m_CS);
    const int maxMapKind = hookMaxMapKind();
    const int minVersion = m_state ? m_state->getMainCDNMinVersion() : 0;
    m_freshInstall = true;
    for (PM_CDN_JSON_TYPE kind : getUseCDNPatchJsonType()) {
        KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
        // The install counts as fresh only if no kind is above the minimum. With a minimum of 120,
        // a main version of 120 is fresh and 121 is not.
        if (info && minVersion < info->mainVersion) m_freshInstall = false;
    }
    for (PM_CDN_JSON_TYPE kind : getUseCDNPatchJsonType()) {
        KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
        if (!info) continue;
        const std::string folder = hookDownloadPath(kind);
        for (int i = 0; i < maxMapKind; ++i) {
            const std::string key = PatchManifest::makeMapResKey(i);
            auto it = info->mapPatchList.find(key);
            const int latest = it == info->mapPatchList.end() ? 0 : PatchManifest::latestVersion(it->second);
            // The manifest has no pack for this map, so there is nothing to fetch or compare.
            if (latest < 1) continue;
            // First check: a folder already on disk is taken as version 1. If the latest is 1 it
            // is up to date; if the latest is 3 the map is reserved. A map without a folder is
            // reserved too.
            if (m_lastCheckMapNo == -1) {
                if (PatchUtil::isDirectory(mapResFolder(folder, i).c_str())) {
                    info->m_mapResVersion[key] = 1;
                    if (latest == 1) continue;
                }
                setNeedForceMapResDownload(i, false);
            } else if (m_lastCheckMapNo <= maxMapKind - 1) {
                auto v = info->m_mapResVersion.find(key);
                const int installed = v == info->m_mapResVersion.end() ? 0 : v->second;
                // With 9 as the last checked number and a maximum of 12, maps 10 and 11 are new
                // and get reserved. Map 4 at version 2 with latest 3 is reserved as outdated,
                // while an older map at version 0 is left alone.
                if (i > m_lastCheckMapNo || (installed >= 1 && installed < latest)) setNeedForceMapResDownload(i, false);
            }
        }
    }
    // Moved forward only after both kinds were compared with the old number; doing it inside the
    // loop would hide new maps from the second kind.
    m_lastCheckMapNo = maxMapKind - 1;
    // A fresh install drops the forced map downloads again; the versions recorded from folders
    // above are kept.
    if (m_freshInstall) m_reserveDownloadMapNo.clear();
    writeAllVersions();
    return 0;
}

// Rebuilds the list from scratch: for each kind first the main patches, then the sub packs, then
// the reserved maps. It must run again after versions or reservations change, since the list does
// not follow them by itself.
void KaroPatchManager::checkPatchList() {
    ZqAutoUnlock lock(m_CS);
    m_pendingPatchList.clear();
    for (PM_CDN_JSON_TYPE kind : getUseCDNPatchJsonType()) {
        KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
        if (!info) {
            errorLog("PM_LOG : ERROR!! KaroPatchManager::checkPatchList() >> nullptr == pKaroCDNJsonInfo : %d", kind);
            continue;
        }
        std::vector<PatchDataInfo>& pending = m_pendingPatchList[kind];
        // With main version 5 and patches 4, 5, 6 and 7 in the manifest, 6 and 7 become pending.
        for (const PatchDataInfo& e : info->mainPatchList)
            if (e.version > info->mainVersion) pending.push_back(e);
        for (auto& kv : info->subPatchList) {  // std::map: ascending names
            auto v = info->subVersion.find(kv.first);
            const int installed = v == info->subVersion.end() ? 0 : v->second;
            for (const PatchDataInfo& e : kv.second)
                if (e.version > installed) pending.push_back(e);
        }
        // Only reserved maps are looked at; other outdated map packs do not enter this list.
        for (int mapKind : m_reserveDownloadMapNo) {
            const std::string key = PatchManifest::makeMapResKey(mapKind);
            auto list = info->mapPatchList.find(key);
            if (list == info->mapPatchList.end()) continue;
            auto v = info->m_mapResVersion.find(key);
            const int installed = v == info->m_mapResVersion.end() ? 0 : v->second;
            for (const PatchDataInfo& e : list->second)
                if (e.version > installed) pending.push_back(e);
        }
    }
}

uint64_t KaroPatchManager::getDownloadTotalZipFileSize() {
    // Refreshes the list first, so patches installed since the last check no longer count. The two
    // size methods below use the list as it stands.
    checkPatchList();
    ZqAutoUnlock lock(m_CS);
    uint64_t total = 0;
    for (auto& kv : m_pendingPatchList)
        for (const PatchDataInfo& e : kv.second) total += e.zipSize;
    return total;
}

uint64_t KaroPatchManager::getNeedCDNPatchSize() {
    ZqAutoUnlock lock(m_CS);
    uint64_t total = 0;
    for (auto& kv : m_pendingPatchList)
        for (const PatchDataInfo& e : kv.second) total += e.unzipSize;
    return total;
}

uint64_t KaroPatchManager::getNeedCDNBiggestZipFileSize() {
    ZqAutoUnlock lock(m_CS);
    uint64_t biggest = 0;
    for (auto& kv : m_pendingPatchList)
        for (const PatchDataInfo& e : kv.second)
            if (e.zipSize > biggest) biggest = e.zipSize;
    return biggest;
}

bool KaroPatchManager::isExistForceMapResPatch() {
    ZqAutoUnlock lock(m_CS);
    for (PM_CDN_JSON_TYPE kind : getUseCDNPatchJsonType()) {
        KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
        if (!info) {
            errorLog("PM_LOG : ERROR!! KaroPatchManager::startPatch >> nullptr == pKaroCDNJsonInfo : %d", kind);
            continue;
        }
        for (int mapKind : m_reserveDownloadMapNo) {
            const std::string key = PatchManifest::makeMapResKey(mapKind);
            // A reservation alone is not enough: a map already at its latest version, or with no
            // pack in the manifest, has nothing to download.
            if (getMapResVersion(kind, key) < getLatestMapResVersion(kind, key)) return true;
        }
    }
    return false;
}

// --- clean-up ---

void KaroPatchManager::removeTrashData() {
    {
        ZqAutoUnlock lock(m_CS);
        if (!m_reserveDownloadMapNo.empty()) {
            m_reserveDownloadMapNo.clear();
            writeAllVersions();
        }
    }
    // The map-pack check below still needs the manifests' pack lists, so it is collected first.
    std::vector<std::string> zipFolders, mapFolders;
    const int maxMapKind = hookMaxMapKind();
    for (PM_CDN_JSON_TYPE kind : getUseCDNPatchJsonType()) {
        const std::string folder = hookDownloadPath(kind);
        if (folder.empty()) continue;
        zipFolders.push_back(folder);
        for (int i = 0; i < maxMapKind; ++i) {
            const std::string key = PatchManifest::makeMapResKey(i);
            // A folder is up for deletion only if the map has no recorded version yet the manifest
            // offers a pack for it; a folder the manifest does not know is kept.
            if (getMapResVersion(kind, key) != 0 || getLatestMapResVersion(kind, key) < 1) continue;
            auto progress = m_mapResDownloadInfo.find(i);
            // A map whose download has begun is left out, because its folder may be in use.
            if (progress != m_mapResDownloadInfo.end() && progress->second->state >= 1) continue;
            const std::string path = mapResFolder(folder, i);
            if (PatchUtil::isDirectory(path.c_str())) mapFolders.push_back(path);
        }
    }
    {
        ZqAutoUnlock lock(m_CS);
        for (auto& kv : m_cdnJsonInfo) {
            // This empties the documents of all kinds, server state and configuration included,
            // not just the manifests.
            kv.second.document.clear();
            kv.second.clearPatchList();
        }
        m_mainDownloadInfo.clear();
        m_pendingPatchList.clear();
        m_freshInstall = false;
    }

    // An earlier clean-up of the same kind is stopped before the new key is made.
    exitJobThread(PM_JOB_REMOVE_TRASH_ZIP);
    // The job carries its own copy of the folder list, so the worker needs nothing from the tables
    // cleared above. It is deleted by the worker, or below if the thread does not start.
    auto* zipJob = new std::pair<KaroPatchManager*, std::pair<ThreadKeyInfo, std::vector<std::string>>>(
        this, {makeThreadKey(PM_JOB_REMOVE_TRASH_ZIP, false), zipFolders});
    if (!startJob(PM_JOB_REMOVE_TRASH_ZIP, [](void* arg) -> void* {
            auto* job = static_cast<std::pair<KaroPatchManager*, std::pair<ThreadKeyInfo, std::vector<std::string>>>*>(arg);
            KaroPatchManager* self = job->first;
            auto data = std::move(job->second);
            delete job;
            self->removeTrashZipFileRoutine(data.first, data.second);
            return nullptr;
        }, zipJob)) {
        delete zipJob;
        errorLog("PM_LOG : ERROR!! KaroPatchManager::removeTrashData() new ZqThread() : %d", PM_JOB_REMOVE_TRASH_ZIP);
    }

    exitJobThread(PM_JOB_REMOVE_MAP_RES);
    // Tested after the stop above, so an older map clean-up ends even when there is nothing new to
    // delete.
    if (mapFolders.empty()) return;
    auto* mapJob = new std::pair<KaroPatchManager*, std::pair<ThreadKeyInfo, std::vector<std::string>>>(
        this, {makeThreadKey(PM_JOB_REMOVE_MAP_RES, false), mapFolders});
    if (!startJob(PM_JOB_REMOVE_MAP_RES, [](void* arg) -> void* {
            auto* job = static_cast<std::pair<KaroPatchManager*, std::pair<ThreadKeyInfo, std::vector<std::string>>>*>(arg);
            KaroPatchManager* self = job->first;
            auto data = std::move(job->second);
            delete job;
            self->removeMapResRoutine(data.first, data.second);
            return nullptr;
        }, mapJob)) {
        delete mapJob;
        errorLog("PM_LOG : ERROR!! KaroPatchManager::removeTrashData() new ZqThread() : %d", PM_JOB_REMOVE_MAP_RES);
    }
}

void KaroPatchManager::removeTrashZipFileRoutine(const ThreadKeyInfo& key, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        if (!isSameJobThreadKey(&key)) return;
        DIR* dir = opendir(folder.c_str());
        if (!dir) {
            errorLog("PM_LOG : ERROR!! KaroPatchManager::_removeTrashZipFileRoutine >> opendir : %s", folder.c_str());
            continue;
        }
        while (struct dirent* entry = readdir(dir)) {
            const size_t len = std::strlen(entry->d_name);
            // The length test keeps the pointer from going before the start of a short name. Case
            // is ignored, so "A.ZIP" matches as well.
            if (len < 4 || strcasecmp(entry->d_name + len - 4, ".zip") != 0) continue;
            const std::string path = folder + entry->d_name;
            struct stat st;
            // lstat() looks at the entry itself, so symbolic links and folders named like a zip
            // are left alone. Subfolders are not searched.
            if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) std::remove(path.c_str());
        }
        closedir(dir);
    }
}

void KaroPatchManager::removeMapResRoutine(const ThreadKeyInfo& key, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        // The stop is noticed between folders; a removal already begun runs to its end.
        if (!isSameJobThreadKey(&key)) return;
        PatchUtil::removeDirectory(folder.c_str());
    }
}

bool KaroPatchManager::deleteDownloadPath() {
    if (!m_state) return false;
    for (PM_CDN_JSON_TYPE kind : getUseCDNPatchJsonType()) {
        const std::string folder = hookDownloadPath(kind);
        if (folder.empty()) continue;
        // The version file goes first, so if the removal of the folder is cut short, no record
        // claims that the half-deleted content is installed.
        std::remove((folder + "versioninfo.json").c_str());
        PatchUtil::removeDirectory(folder.c_str());
    }
    return true;
}

// --- release ---

void KaroPatchManager::release() {
    resumeDownload();
    std::vector<int> jobs, mapJobs;
    // The keys are copied first, so the stop calls may change the maps without disturbing a
    // running iteration.
    for (auto& kv : m_jobThreads) jobs.push_back(kv.first);
    for (auto& kv : m_mapJobThreads) mapJobs.push_back(kv.first);
    // Done before m_CS is taken, since workers need that lock themselves to log and to finish.
    for (int job : jobs) exitJobThread(job);
    for (int mapKind : mapJobs) exitMapJobThread(mapKind);
    m_jobThreads.clear();
    m_mapJobThreads.clear();
    m_mapResWorkingThreadCount = 0;

    KaroPatchManagerState* state = nullptr;
    {
        ZqAutoUnlock lock(m_CS);
        // Every transfer still registered belongs to a worker that outlived its stop; it is
        // still using it, so it stays alive and the worker frees it at its end.
        m_orphanDownloaders.insert(m_activeDownloaders.begin(), m_activeDownloaders.end());
        m_activeDownloaders.clear();
        // Such workers report into no later run.
        m_jobSerial.clear();

        m_useCDNPatchJsonType.clear();
        m_patchReplaceIP.reset();
        m_cdnJsonInfo.clear();
        m_lastCheckMapNo = -1;
        m_reserveDownloadMapNo.clear();
        m_freshInstall = false;
        m_patchState = PM_PATCH_STATE_NONE;
        m_mainDownloadInfo.clear();
        m_pendingPatchList.clear();
        m_mapResDownloadInfo.clear();
        m_backgroundCheckState = PM_CHECK_IDLE;
        state = m_state;
        // Cleared under the lock, so a worker that asks afterwards finds no hook and gets the
        // neutral answers of the hook methods.
        m_state = nullptr;
        if (state) state->onRelease();
    }
    // Deleted outside the lock; by now no method can reach the hook through m_state. With no hook
    // set, the delete does nothing.
    delete state;
    m_initializeState = PM_INIT_STATE_NONE;
}
