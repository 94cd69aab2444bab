// Map resource packs: each map kind's graphics as a "map_N" member of the manifest's
// "SubUpdate", fetched when the player first needs the map, each on its own map job thread
// behind a start gate that lets an edition-set number of them transfer at once.
#include <algorithm>
#include <cstdio>

#include "KaroPatchManager.h"
#include "PatchDownloader.h"
#include "PatchManifest.h"
#include "PatchUtil.h"
#include "engine/PathJoin.h"
#include "zqrender/ZqSystem.h"

namespace {

std::string mapPackFolder(const std::string& downloadPath, int mapKind) {
    char rel[32];
    std::snprintf(rel, sizeof rel, "spr/m%d", mapKind);
    // Without a download folder the pack is looked for at the root, never under the working folder.
    return engine::joinPath(downloadPath.empty() ? std::string("/") : downloadPath, rel);
}

// Lowers the working count when a worker that passed the start gate ends, however it ends.
class MapResDownloadThreadAutoAdjustor {
public:
    MapResDownloadThreadAutoAdjustor() = default;
    ~MapResDownloadThreadAutoAdjustor() {
        if (!m_passed) return;
        ZqAutoUnlock lock(KaroPatchManager::m_mapResDownloadCS);
        if (KaroPatchManager::m_mapResWorkingThreadCount > 0) --KaroPatchManager::m_mapResWorkingThreadCount;
    }
    // One try at the gate: true (and counted) when a slot is free.
    bool checkExecute(int limit) {
        ZqAutoUnlock lock(KaroPatchManager::m_mapResDownloadCS);
        if (KaroPatchManager::m_mapResWorkingThreadCount >= limit) return false;
        ++KaroPatchManager::m_mapResWorkingThreadCount;
        m_passed = true;
        return true;
    }

private:
    bool m_passed = false;
};

int mapStateOfPatchState(int patchState) {
    switch (patchState) {
    case PM_PATCH_STATE_FAIL_OPEN_FILE: return MAP_RES_DOWNLOAD_FAIL_OPEN_FILE;
    case PM_PATCH_STATE_FAIL_NETWORK: return MAP_RES_DOWNLOAD_FAIL_NETWORK;
    case PM_PATCH_STATE_STOPPED: return MAP_RES_DOWNLOAD_STOPPED;
    default: return MAP_RES_DOWNLOAD_FAIL_DOWNLOAD;
    }
}

}  // namespace

struct KaroPatchManager::MapResWorkerArg {
    KaroPatchManager* self = nullptr;
    ThreadKeyInfo key;
    int mapKind = 0;
    std::shared_ptr<PatchDownloadInfo> record;
    std::vector<std::pair<PM_CDN_JSON_TYPE, std::vector<PatchDataInfo>>> lists;
};

bool KaroPatchManager::isNeedMapDownload(int mapKind) {
    const std::string key = PatchManifest::makeMapResKey(mapKind);
    bool skipCDN;
    {
        ZqAutoUnlock lock(m_CS);
        skipCDN = m_state && m_state->isSkipCDNPatch();
    }
    for (PM_CDN_JSON_TYPE kind : getUseCDNPatchJsonType()) {
        if (!getCDNJsonInfo(kind)) {
            errorLog("PM_LOG : ERROR!! KaroPatchManager::isNeedMapDownload >> nullptr == pKaroCDNJsonInfo : %d", kind);
            continue;
        }
        const int latest = getLatestMapResVersion(kind, key);
        if (latest <= 0) continue;
        const int installed = getMapResVersion(kind, key);
        if (installed < latest && (installed < 1 || !skipCDN)) return true;
    }
    return false;
}

uint64_t KaroPatchManager::getNeedMapResourceCapacity(int mapKind, uint64_t* biggestZip, bool onlyNewer) {
    const std::string key = PatchManifest::makeMapResKey(mapKind);
    uint64_t total = 0, biggest = 0;
    ZqAutoUnlock lock(m_CS);
    for (PM_CDN_JSON_TYPE kind : getUseCDNPatchJsonType()) {
        KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
        if (!info) continue;
        auto list = info->mapPatchList.find(key);
        if (list == info->mapPatchList.end()) continue;
        const int floor = onlyNewer ? getMapResVersion(kind, key) : 0;
        for (const PatchDataInfo& e : list->second) {
            if (e.version <= floor) continue;
            total += e.unzipSize;
            biggest = std::max(biggest, e.zipSize);
        }
    }
    if (biggestZip) *biggestZip = biggest;
    return total;
}

int KaroPatchManager::getMapResDownloadState(int mapKind) {
    auto it = m_mapResDownloadInfo.find(mapKind);
    return it == m_mapResDownloadInfo.end() ? MAP_RES_DOWNLOAD_NONE : it->second->state.load();
}

int KaroPatchManager::getMapResDownloadProgressPercent(int mapKind) {
    auto it = m_mapResDownloadInfo.find(mapKind);
    if (it == m_mapResDownloadInfo.end()) return 0;
    const PatchDownloadInfo& r = *it->second;
    const int64_t total = r.totalZipSize.load();
    if (total <= 0) return 0;
    const double done = static_cast<double>(r.currentReceived.load() + r.bytesDone.load());
    const double percent = done * 100.0 / static_cast<double>(total);
    // A resumed file can report more than the manifest lists.
    if (percent >= 100.0) return 100;
    return percent <= 0.0 ? 0 : static_cast<int>(percent);
}

bool KaroPatchManager::isFinishAllMapResDownload() {
    for (auto& kv : m_mapResDownloadInfo)
        if (!isMapResDownloadEnded(kv.second->state.load())) return false;
    return true;
}

uint64_t KaroPatchManager::getReserveMapDownloadSize() {
    int64_t biggest = 0, toCome = 0;
    for (auto& kv : m_mapResDownloadInfo) {
        const PatchDownloadInfo& r = *kv.second;
        const int state = r.state.load();
        if (state != MAP_RES_DOWNLOAD_START && state != MAP_RES_DOWNLOAD_DOWNLOADING) continue;
        biggest = std::max(biggest, r.biggestZipSize.load());
        const int64_t left = r.totalUnzipSize.load() - r.unzippedDone.load();
        if (left > 0) toCome += left;
    }
    return static_cast<uint64_t>(biggest + toCome);
}

int64_t KaroPatchManager::getFreeDiskSpace() {
    int64_t cheat = -1;
    {
        ZqAutoUnlock lock(m_CS);
        if (m_state) cheat = m_state->getCheatDiskFreeSize();
    }
    if (cheat >= 0) return cheat > (INT64_MAX >> 20) ? INT64_MAX : cheat * 1048576;
    const std::string folder = hookDownloadPath(PATCH_MANAGER_JSON_PATCH);
    const int64_t free = getFreeSpaceJNI(folder.c_str());
    if (free < 0) {
        // An unreadable storage is treated as a full one, so nothing starts on a guess.
        errorLog("PM_LOG : ERROR!! KaroPatchManager::getFreeDiskSpace >> getFreeSpaceJNI : %s", folder.c_str());
        return 0;
    }
    return free;
}

int KaroPatchManager::startPatchMapResource(int mapKind) {
    if (!isNeedMapDownload(mapKind)) return 0;
    auto existing = m_mapResDownloadInfo.find(mapKind);
    if (existing != m_mapResDownloadInfo.end() && !isMapResDownloadEnded(existing->second->state.load()) ) return 10;
    uint64_t biggest = 0;
    const uint64_t capacity = getNeedMapResourceCapacity(mapKind, &biggest, true);
    const uint64_t need = getReserveMapDownloadSize() + capacity + biggest;
    const int64_t free = getFreeDiskSpace();
    if (free < 0 || static_cast<uint64_t>(free) < need) return 11;

    auto running = m_mapJobThreads.find(mapKind);
    if (running != m_mapJobThreads.end() && running->second && running->second->IsThreadRunning()) return 10;
    exitMapJobThread(mapKind);
    ZqThread* thread = new ZqThread;

    resumeDownload();
    // A fresh record: a worker of an earlier start that outlived its stop keeps the old one.
    auto record = std::make_shared<PatchDownloadInfo>();
    m_mapResDownloadInfo[mapKind] = record;
    auto* arg = new MapResWorkerArg;
    arg->self = this;
    arg->mapKind = mapKind;
    arg->record = record;
    const std::string key = PatchManifest::makeMapResKey(mapKind);
    int files = 0;
    int64_t zip = 0, unzip = 0, biggestZip = 0;
    for (PM_CDN_JSON_TYPE kind : getUseCDNPatchJsonType()) {
        std::vector<PatchDataInfo> take;
        {
            ZqAutoUnlock lock(m_CS);
            KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
            if (!info) continue;
            auto list = info->mapPatchList.find(key);
            if (list == info->mapPatchList.end()) continue;
            if (hookDownloadPath(kind).empty()) {
                errorLog("PM_LOG : ERROR!! KaroPatchManager::startPatchMapResource >> downloadPath.empty()");
                continue;
            }
            const int installed = getMapResVersion(kind, key);
            for (const PatchDataInfo& e : list->second)
                if (e.version > installed) take.push_back(e);
        }
        std::stable_sort(take.begin(), take.end(),
                         [](const PatchDataInfo& a, const PatchDataInfo& b) { return a.version < b.version; });
        for (const PatchDataInfo& e : take) {
            files += static_cast<int>(e.fileNames.size());
            zip += static_cast<int64_t>(e.zipSize);
            unzip += static_cast<int64_t>(e.unzipSize);
            biggestZip = std::max(biggestZip, static_cast<int64_t>(e.zipSize));
        }
        if (!take.empty()) arg->lists.emplace_back(kind, std::move(take));
    }
    record->fileCount = files;
    record->totalZipSize = zip;
    record->totalUnzipSize = unzip;
    record->biggestZipSize = biggestZip;
    if (arg->lists.empty()) {
        delete arg;
        delete thread;
        record->state = MAP_RES_DOWNLOAD_NOTHING;
        return 15;
    }
    record->state = MAP_RES_DOWNLOAD_START;
    arg->key = makeThreadKey(mapKind, true);
    if (!thread->CreateThread([](void* p) -> void* {
            MapResWorkerArg* job = static_cast<MapResWorkerArg*>(p);
            job->self->mapResDownloadRoutine(*job);
            delete job;
            return nullptr;
        }, arg)) {
        delete arg;
        delete thread;
        // No worker will end this record, so it must not block the next start.
        m_mapResDownloadInfo.erase(mapKind);
        errorLog("PM_LOG : ERROR!! KaroPatchManager::startPatchMapResource >> new ZqThread()");
        return 1;
    }
    m_mapJobThreads[mapKind] = thread;
    return 0;
}

void KaroPatchManager::mapResDownloadRoutine(MapResWorkerArg& arg) {
    ThreadKeyInfo key = arg.key;
    PatchDownloadInfo& record = *arg.record;
    int limit = 1;
    {
        ZqAutoUnlock lock(m_CS);
        if (m_state) limit = m_state->getMapResDownloadMaxThreadCount();
    }
    if (limit < 1) limit = 1;

    MapResDownloadThreadAutoAdjustor slot;
    for (;;) {
        if (!isSameJobThreadKey(&key)) {
            errorLog("PM_LOG : Thread Force Exit >> MapResDownloadThreadAutoAdjustor::checkExecute()");
            errorLog("PM_LOG : Thread Force Exit >> KaroPatchManager::_mapResDownloadRoutine");
            return;
        }
        if (slot.checkExecute(limit)) break;
        zqSleep(100);
    }

    int addressIndex = 0;
    for (auto& kindList : arg.lists) {
        const PM_CDN_JSON_TYPE kind = kindList.first;
        KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
        if (!info) {
            errorLog("PM_LOG : ERROR!! KaroPatchManager::_mapResDownloadRoutine >> nullptr == pKaroCDNJsonInfo : %d", kind);
            continue;
        }
        std::string base;
        {
            ZqAutoUnlock lock(m_CS);
            base = info->baseURL;
        }
        const std::string folder = hookDownloadPath(kind);
        PatchUtil::makeDirectory(folder.c_str());
        PatchDownloader* d = getPatchDownloader(&record, &key);
        if (!d) {
            errorLog("PM_LOG : ERROR!! KaroPatchManager::_mapResDownloadRoutine >> downloader class");
            record.state = MAP_RES_DOWNLOAD_FAIL_DOWNLOADER;
            return;
        }
        AutoDownloaderRelease releaseAtEnd(d);
        for (const PatchDataInfo& entry : kindList.second) {
            for (size_t f = 0; f < entry.fileNames.size(); ++f) {
                if (!isSameJobThreadKey(&key)) {
                    errorLog("PM_LOG : Thread Force Exit >> KaroPatchManager::_mapResDownloadRoutine");
                    record.state = MAP_RES_DOWNLOAD_STOPPED;
                    return;
                }
                record.state = MAP_RES_DOWNLOAD_DOWNLOADING;
                const std::string& name = entry.fileNames[f];
                std::string rel;
                // The name comes from the server: it must stay inside the download folder.
                if (!PatchUtil::safeEntryName(name.c_str(), name.size(), rel) || rel.back() == '/') {
                    errorLog("PM_LOG : ERROR!! KaroPatchManager::_mapResDownloadRoutine >> refused file name : %s",
                             name.c_str());
                    record.state = MAP_RES_DOWNLOAD_FAIL_OPEN_FILE;
                    return;
                }
                const std::string url = base + name;
                const std::string path = folder + rel;
                PatchUtil::makeDirectory(path.c_str());
                record.setCurrentURL(url);
                record.currentReceived = 0;
                record.currentTotal = 0;
                const int64_t size = f < entry.fileSizes.size() ? entry.fileSizes[f] : -1;
                const std::string sha = f < entry.fileSha256.size() ? entry.fileSha256[f] : std::string();
                const int rc = downloadOneFile(d, key, url, path, size, sha, true, addressIndex, "_mapResDownloadRoutine(");
                if (rc != 0) {
                    record.state = mapStateOfPatchState(rc);
                    return;
                }
                record.filesDone += 1;
                record.bytesDone += record.currentTotal.load();
                record.setCurrentURL(std::string());
                record.currentReceived = 0;
                record.currentTotal = 0;
                const int ex = PatchUtil::extractFile(path.c_str(), folder.c_str(), true, nullptr, nullptr);
                if (ex != PatchUtil::EXTRACT_OK) {
                    errorLog("PM_LOG : ERROR!! KaroPatchManager::_mapResDownloadRoutine >> PatchUtil::extractFile : %s, %d",
                             path.c_str(), ex);
                    record.state = ex == PatchUtil::EXTRACT_WRITE_FAIL ? MAP_RES_DOWNLOAD_FAIL_DISK_FULL
                                                                      : MAP_RES_DOWNLOAD_FAIL_EXTRACT;
                    return;
                }
            }
            record.unzippedDone += static_cast<int64_t>(entry.unzipSize);
            ZqAutoUnlock lock(m_CS);
            // The check and the record under one lock, so a stop cannot slip between them.
            if (!isSameJobThreadKey(&key) || !isCurrentRun(key)) {
                errorLog("PM_LOG : Thread Force Exit >> KaroPatchManager::_mapResDownloadRoutine");
                record.state = MAP_RES_DOWNLOAD_STOPPED;
                return;
            }
            setMapResVersion(kind, PatchManifest::makeMapResKey(arg.mapKind), entry.version);
        }
    }
    ZqAutoUnlock lock(m_CS);
    record.state = MAP_RES_DOWNLOAD_COMPLETE;
    if (m_state && isCurrentRun(key)) m_state->onDownloadedMapResource(arg.mapKind);
}

int KaroPatchManager::removeMapResource(int mapKind) {
    KaroPatchManagerState* hook;
    {
        ZqAutoUnlock lock(m_CS);
        hook = m_state;
    }
    if (!hook) return 14;
    if (mapKind < 0 || mapKind >= hookMaxMapKind()) return 9;
    if (isJobThreadRunning(PM_JOB_REMOVE_MAP_RES)) return 10;
    auto finished = m_jobThreads.find(PM_JOB_REMOVE_MAP_RES);
    if (finished != m_jobThreads.end()) {
        delete finished->second;
        m_jobThreads.erase(finished);
    }
    const std::string key = PatchManifest::makeMapResKey(mapKind);
    std::vector<std::string> folders;
    for (PM_CDN_JSON_TYPE kind : getUseCDNPatchJsonType()) {
        if (!getCDNJsonInfo(kind)) continue;
        setMapResVersion(kind, key, 0);
        const std::string path = mapPackFolder(hookDownloadPath(kind), mapKind);
        if (PatchUtil::isDirectory(path.c_str())) folders.push_back(path);
    }
    {
        ZqAutoUnlock lock(m_CS);
        if (m_state) m_state->onRemovedMapResource(mapKind);
    }
    if (folders.empty()) return 0;
    typedef std::pair<KaroPatchManager*, std::pair<ThreadKeyInfo, std::vector<std::string>>> Job;
    auto* job = new Job(this, {makeThreadKey(PM_JOB_REMOVE_MAP_RES, false), folders});
    if (!startJob(PM_JOB_REMOVE_MAP_RES, [](void* p) -> void* {
            auto* j = static_cast<Job*>(p);
            KaroPatchManager* self = j->first;
            auto data = std::move(j->second);
            delete j;
            self->removeMapResRoutine(data.first, data.second);
            return nullptr;
        }, job)) {
        delete job;
        errorLog("PM_LOG : ERROR!! KaroPatchManager::removeMapResource() new ZqThread() : %d", PM_JOB_REMOVE_MAP_RES);
        return 1;
    }
    return 0;
}
