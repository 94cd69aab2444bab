#pragma once
// Keeps the downloadable content up to date: downloads the content JSON files, compares the
// patch manifest with the versions recorded on the device, and downloads and unpacks what is
// newer on job threads. Everything edition-specific is asked of the hook given to initialize.
#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CJSONObject.h"
#include "KaroPatchManagerState.h"
#include "MapResTypes.h"
#include "PatchTypes.h"
#include "zqrender/ZqThread.h"

class PatchDownloader;
class PatchReplaceIP;

// One content JSON kind: its URL, the downloaded document, the installed versions and the
// file lists of its manifest.
struct KaroCDNJsonInfo {
    PM_CDN_JSON_TYPE kind = PATCH_MANAGER_JSON_NONE;
    std::string url;
    std::string baseURL;
    CJSONObject document;
    int mainVersion = 0;
    std::map<std::string, int> subVersion;
    std::map<std::string, int> m_mapResVersion;
    std::vector<PatchDataInfo> mainPatchList;
    std::map<std::string, std::vector<PatchDataInfo>> subPatchList;
    std::map<std::string, std::vector<PatchDataInfo>> mapPatchList;

    void clearVersionInfo() {
        mainVersion = 0;
        subVersion.clear();
        m_mapResVersion.clear();
    }
    void clearPatchList() {
        std::vector<PatchDataInfo>().swap(mainPatchList);
        subPatchList.clear();
        mapPatchList.clear();
    }
    void clear() {
        clearVersionInfo();
        clearPatchList();
        kind = PATCH_MANAGER_JSON_NONE;
        url.clear();
        baseURL.clear();
        document.clear();
    }
};

enum PM_JOB {
    PM_JOB_STARTUP = 0,
    PM_JOB_PATCH = 1,
    PM_JOB_REMOVE_MAP_RES = 2,
    PM_JOB_REMOVE_TRASH_ZIP = 3,
    PM_JOB_DOWNLOAD_PATCH_FILE = 4,
};

// Background check states.
enum { PM_CHECK_IDLE = 0, PM_CHECK_CHECKING = 1, PM_CHECK_NEWER = 2, PM_CHECK_UP_TO_DATE = 3, PM_CHECK_FAIL = 4 };

// Results of downloadJson.
enum { PM_JSON_OK = 0, PM_JSON_NULL_URL = 2, PM_JSON_FAIL = 3, PM_JSON_STOPPED = 5 };

class KaroPatchManager : public PatchDownloadCallback {
public:
    static KaroPatchManager* getInstance();

    // --- manifests, versions and start-up ---
    int initialize(KaroPatchManagerState* state);
    void initializeEnd(PM_INIT_STATE state);
    void release();
    void setJsonURL(PM_CDN_JSON_TYPE kind, std::string url);
    std::string getJsonURL(PM_CDN_JSON_TYPE kind);
    CJSONObject& getJsonInfo(PM_CDN_JSON_TYPE kind);
    KaroCDNJsonInfo* getCDNJsonInfo(PM_CDN_JSON_TYPE kind);
    // The manifests in use, copied under the manager's lock (the start-up worker sets them).
    std::vector<PM_CDN_JSON_TYPE> getUseCDNPatchJsonType() const;

    int getCDNVersion(PM_CDN_JSON_TYPE kind);
    int getSubCDNVersion(PM_CDN_JSON_TYPE kind, const std::string& name);
    int getMapResVersion(PM_CDN_JSON_TYPE kind, const std::string& key);
    int getLatestCDNVersion(PM_CDN_JSON_TYPE kind);
    int getLatestSubCDNVersion(PM_CDN_JSON_TYPE kind, const std::string& name);
    int getLatestMapResVersion(PM_CDN_JSON_TYPE kind, const std::string& key);
    void setCDNVersion(PM_CDN_JSON_TYPE kind, int version);
    void setSubCDNVersion(PM_CDN_JSON_TYPE kind, const std::string& name, int version);
    void setMapResVersion(PM_CDN_JSON_TYPE kind, const std::string& key, int version);
    bool setNeedForceMapResDownload(int mapKind, bool write);
    std::set<int> getReservedMapDownloads();
    int getLastCheckMapNo();

    int getInitializeState() const { return m_initializeState.load(); }
    int getPatchState() const { return m_patchState.load(); }
    uint64_t getDownloadTotalZipFileSize();
    uint64_t getNeedCDNPatchSize();
    uint64_t getNeedCDNBiggestZipFileSize();
    bool isExistForceMapResPatch();
    bool isFreshInstall() const { return m_freshInstall; }
    void removeTrashData();
    bool deleteDownloadPath();

    static void errorLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static std::list<std::string> getErrorLogHistory();
    static void clearErrorLogHistory();

    // Steps of the start-up check, public for the screens and tests.
    int readVersion();
    int parsingPatchJson(PM_CDN_JSON_TYPE kind);
    int checkMapResPatchFile();
    void checkPatchList();
    void writeVersion(PM_CDN_JSON_TYPE kind);
    KaroPatchManagerState* getState() const { return m_state; }

    // --- transfers, jobs and the patch run ---
    PatchDownloader* getPatchDownloader(PatchDownloadInfo* info, ThreadKeyInfo* key);
    void releasePatchDownloader(PatchDownloader* downloader);
    void pauseDownload();
    void resumeDownload();
    int downloadJson(const char* url, std::string& out, ThreadKeyInfo* key);
    int startPatch();
    void patchEnd(PM_PATCH_STATE state);
    void exitJobThread(int job);
    void exitMapJobThread(int mapKind);
    bool isSameJobThreadKey(const ThreadKeyInfo* key);
    int checkNeedPatchFile();
    int getBackgroundCheckState() const { return m_backgroundCheckState.load(); }
    int getDownloadPatchFile(const char* manifestUrl, const char* folder);
    int getLatestPatchVersion(const char* url);
    const PatchDownloadInfo& getMainDownloadInfo() const { return m_mainDownloadInfo; }
    bool isJobThreadRunning(int job);

    void patchDownloadWriteCallback() override;

    // --- map resource packs ---
    bool isNeedMapDownload(int mapKind);
    uint64_t getNeedMapResourceCapacity(int mapKind, uint64_t* biggestZip, bool onlyNewer);
    int startPatchMapResource(int mapKind);
    int getMapResDownloadState(int mapKind);
    int getMapResDownloadProgressPercent(int mapKind);
    bool isFinishAllMapResDownload();
    uint64_t getReserveMapDownloadSize();
    int64_t getFreeDiskSpace();
    int removeMapResource(int mapKind);

    // Guards the versions, the reserved set, the transfers, the paused flag and the history.
    static ZqCriticalSection m_CS;
    static ZqCriticalSection m_mapResDownloadCS;
    static std::atomic<int> m_mapResWorkingThreadCount;

private:
    KaroPatchManager() = default;
    ~KaroPatchManager();
    friend struct PatchJobs;

    ThreadKeyInfo makeThreadKey(int job, bool isMapJob);
    bool startJob(int job, void* (*routine)(void*), void* arg);
    // Whether the worker holding the key still belongs to the current start of its job.
    bool isCurrentRun(const ThreadKeyInfo& key);
    void workerPatchEnd(const ThreadKeyInfo& key, PM_PATCH_STATE state);
    void workerInitializeEnd(const ThreadKeyInfo& key, PM_INIT_STATE state);
    std::string hookDownloadPath(PM_CDN_JSON_TYPE kind);
    int hookMaxMapKind();
    void hookSetCURLOption(void* handle);
    void updateUseCDNPatchJsonType();
    void completeDownloadJson(PM_CDN_JSON_TYPE kind);
    void readVersionByJsonType(PM_CDN_JSON_TYPE kind);
    void writeAllVersions();
    // One file of a run: transfer with retries into folder + name. A patch state, or 0 when
    // the archive is on disk and matches the manifest.
    int downloadOneFile(PatchDownloader* downloader, const ThreadKeyInfo& key, const std::string& url,
                        const std::string& path, int64_t size, const std::string& sha256, bool useFallback,
                        int& addressIndex, const char* routine);

    void startupRoutine(const ThreadKeyInfo& key);
    void patchRoutine(const ThreadKeyInfo& key);
    void checkNeedPatchRoutine(const ThreadKeyInfo& key);
    void downloadPatchFileRoutine(const ThreadKeyInfo& key, const std::string& manifestUrl, const std::string& folder);
    void removeTrashZipFileRoutine(const ThreadKeyInfo& key, const std::vector<std::string>& folders);
    void removeMapResRoutine(const ThreadKeyInfo& key, const std::vector<std::string>& folders);
    struct MapResWorkerArg;
    void mapResDownloadRoutine(MapResWorkerArg& arg);

    std::atomic<int> m_initializeState{PM_INIT_STATE_NONE};
    std::map<int, ZqThread*> m_jobThreads;
    std::map<int, ZqThread*> m_mapJobThreads;
    std::vector<PM_CDN_JSON_TYPE> m_useCDNPatchJsonType;
    std::unique_ptr<PatchReplaceIP> m_patchReplaceIP;
    std::map<PM_CDN_JSON_TYPE, KaroCDNJsonInfo> m_cdnJsonInfo;
    int m_lastCheckMapNo = -1;
    std::set<int> m_reserveDownloadMapNo;
    std::set<PatchDownloader*> m_activeDownloaders;
    // Transfers of workers that outlived a stop: they own them and free them at their end.
    std::set<PatchDownloader*> m_orphanDownloaders;
    bool m_paused = false;
    bool m_freshInstall = false;
    std::atomic<int> m_patchState{PM_PATCH_STATE_NONE};
    PatchDownloadInfo m_mainDownloadInfo;
    std::map<PM_CDN_JSON_TYPE, std::vector<PatchDataInfo>> m_pendingPatchList;
    // Shared with its worker, which may outlive a stop and still write into it.
    std::map<int, std::shared_ptr<PatchDownloadInfo>> m_mapResDownloadInfo;
    std::atomic<int> m_backgroundCheckState{PM_CHECK_IDLE};
    KaroPatchManagerState* m_state = nullptr;

    static std::list<std::string> m_errorLogHistory;
    static std::map<int, int> m_jobThreadKey;
    static std::map<int, int> m_mapJobThreadKey;
    // The start serial of each job's current worker (map jobs under negative keys - 1).
    static std::map<int, int64_t> m_jobSerial;
    static int64_t m_serialCounter;
};

extern KaroPatchManager* gPatchManager;

// Releases a registered transfer when it goes out of scope.
class AutoDownloaderRelease {
public:
    explicit AutoDownloaderRelease(PatchDownloader* d) : m_downloader(d) {}
    ~AutoDownloaderRelease() {
        if (m_downloader) KaroPatchManager::getInstance()->releasePatchDownloader(m_downloader);
    }
    AutoDownloaderRelease(const AutoDownloaderRelease&) = delete;
    AutoDownloaderRelease& operator=(const AutoDownloaderRelease&) = delete;

private:
    PatchDownloader* m_downloader;
};
