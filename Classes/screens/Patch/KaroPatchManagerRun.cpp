// The moving half of the patch manager: transfers, job threads, the JSON download, the patch
// run, the background check and the manifest file download.
#include <cjson/cJSON.h>
#include <curl/curl.h>
#include <mbedtls/sha256.h>

#include <cstdio>
#include <cstring>

#include "KaroPatchManager.h"
#include "PatchDownloader.h"
#include "PatchManifest.h"
#include "PatchReplaceIP.h"
#include "PatchUtil.h"
#include "engine/PathJoin.h"
#include "zqrender/ZqSystem.h"

namespace {

// Heap-made by the starter and handed to the new thread, which copies both members out and deletes
// it. If the thread can't be created, the starter still owns it and must delete it.
typedef std::pair<KaroPatchManager*, ThreadKeyInfo> JobArg;

// Reads the file in 64 KB pieces, so a large archive never has to fit in memory. The result is
// lowercase hex. After a read error hex still gets a value, so callers must test the return value
// first.
bool sha256OfFile(const std::string& path, std::string& hex) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    mbedtls_sha256_context ctx;
    mbedtls_sha256_init(&ctx);
    mbedtls_sha256_starts_ret(&ctx, 0);
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) mbedtls_sha256_update_ret(&ctx, buf, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    unsigned char digest[32];
    mbedtls_sha256_finish_ret(&ctx, digest);
    mbedtls_sha256_free(&ctx);
    static const char* digits = "0123456789abcdef";
    hex.clear();
    // The high half of the byte goes first: 0xA7 becomes "a7", and 32 bytes give 64 characters.
    for (unsigned char b : digest) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return ok;
}

// Returns -1 for a file that can't be opened. The caller compares the result with a size of zero
// or more, so a missing file counts as a mismatch.
int64_t fileSize(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return -1;
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    std::fclose(f);
    return size;
}

// The archive on disk against what the manifest says of it. The digest taken while the file
// was written stands for it when known; otherwise the file is read again.
bool archiveMatches(const PatchDownloader& d, const std::string& path, int64_t size, const std::string& sha256) {
    // -2 fails at once, without a look at the file. Other negative sizes skip the length check
    // below, and an empty sha256 skips the digest check.
    if (size == -2) return false;
    if (size >= 0 && fileSize(path) != size) return false;
    if (!sha256.empty()) {
        std::string actual;
        if (!d.fileDigest(actual) && !sha256OfFile(path, actual)) return false;
        // This is an exact text comparison, so the expected digest has to use the same lowercase
        // hex that sha256OfFile produces.
        if (actual != sha256) return false;
    }
    return true;
}

// Makes the request address vary with the time. The 2 in the format is a literal character after
// the number: for a time value of 1234, "a.json" becomes "a.json?12342" and "a.json?v=1" becomes
// "a.json?v=1&12342".
std::string stampedURL(const char* url) {
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%lld2", static_cast<long long>(PatchUtil::getNowInt6UTC()));
    std::string s(url);
    s += std::strchr(url, '?') ? '&' : '?';
    s += stamp;
    return s;
}

}  // namespace

// --- jobs ---

ThreadKeyInfo KaroPatchManager::makeThreadKey(int job, bool isMapJob) {
    // Two marks are taken under one lock. The generation tells a worker whether its job was
    // stopped since, and the serial tells whether a newer run has taken the slot.
    ZqAutoUnlock lock(m_CS);
    ThreadKeyInfo key;
    key.job = job;
    key.isMapJob = isMapJob;
    // Indexing creates a zero generation for a job seen for the first time, so isSameJobThreadKey
    // will find an entry for this key.
    key.generation = (isMapJob ? m_mapJobThreadKey : m_jobThreadKey)[job];
    key.serial = ++m_serialCounter;
    // Map jobs share this table with ordinary jobs, so they are moved to negative keys: map kind 0
    // is stored under -1 and kind 3 under -4, clear of job 0 and job 3.
    m_jobSerial[isMapJob ? -job - 1 : job] = key.serial;
    return key;
}

// True while no later key was made for the same slot. A worker that was stopped but not replaced
// still passes, which lets it report that it stopped. workerPatchEnd calls this with m_CS already
// held, so that lock must be re-entrant.
bool KaroPatchManager::isCurrentRun(const ThreadKeyInfo& key) {
    ZqAutoUnlock lock(m_CS);
    auto it = m_jobSerial.find(key.isMapJob ? -key.job - 1 : key.job);
    return it != m_jobSerial.end() && it->second == key.serial;
}

bool KaroPatchManager::isJobThreadRunning(int job) {
    auto it = m_jobThreads.find(job);
    // An absent slot and a null thread both count as not running. So does a worker that
    // waitAndDrop gave up on, since its slot is gone even if the thread is still busy.
    return it != m_jobThreads.end() && it->second && it->second->IsThreadRunning();
}

namespace {

// Starts a routine on a new thread in a job slot; false (slot left empty) when it cannot.
bool launch(std::map<int, ZqThread*>& slots, int job, void* (*routine)(void*), void* arg) {
    // A thread left in the slot is detached here, not waited for. Callers that need the old worker
    // finished must call exitJobThread first.
    auto old = slots.find(job);
    if (old != slots.end()) {
        old->second->Detach();
        delete old->second;
        slots.erase(old);
    }
    ZqThread* thread = new ZqThread;
    // The slot is filled after creation succeeds. On failure arg was not consumed and stays with
    // the caller.
    if (!thread->CreateThread(routine, arg)) {
        delete thread;
        return false;
    }
    slots[job] = thread;
    return true;
}

// Waits for a stopped job's worker: at most 30 polls, 100 ms apart.
void waitAndDrop(std::map<int, ZqThread*>& slots, int job, const char* what) {
    auto it = slots.find(job);
    if (it == slots.end()) return;
    ZqThread* thread = it->second;
    if (thread) {
        // This blocks the calling thread for up to about three seconds. The worker must have been
        // told to stop beforehand, or the wait is likely to run out.
        for (int i = 0; i < 30 && thread->IsThreadRunning(); ++i) zqSleep(100);
        if (thread->IsThreadRunning()) {
            KaroPatchManager::errorLog("PM_LOG : Thread Force Exit >> KaroPatchManager::%s : %d", what, job);
            // It finishes on its own copies; it is never killed inside a write.
            thread->Detach();
        }
        delete thread;
    }
    // The slot is emptied even when the worker was detached while running. From then on the
    // generation and serial in its key are what keep it from acting for the job.
    slots.erase(it);
}

}  // namespace

// The routine takes over arg when this returns true; on false the caller still has to free it.
bool KaroPatchManager::startJob(int job, void* (*routine)(void*), void* arg) {
    return launch(m_jobThreads, job, routine, arg);
}

void KaroPatchManager::exitJobThread(int job) {
    if (m_jobThreads.find(job) == m_jobThreads.end()) return;
    {
        // Raising the generation is the stop signal: a worker whose key holds 4 sees 5 at its next
        // isSameJobThreadKey and winds up. The lock is released before the wait because the worker
        // needs m_CS for that test and for its final report; holding it would stall both sides
        // until the polls ran out.
        ZqAutoUnlock lock(m_CS);
        ++m_jobThreadKey[job];
    }
    waitAndDrop(m_jobThreads, job, "exitJobThread");
}

void KaroPatchManager::exitMapJobThread(int mapKind) {
    if (m_mapJobThreads.find(mapKind) == m_mapJobThreads.end()) return;
    {
        // The same stop signal as in exitJobThread, but on the generations counted per map kind,
        // so stopping one kind leaves the others and the ordinary jobs running.
        ZqAutoUnlock lock(m_CS);
        ++m_mapJobThreadKey[mapKind];
    }
    waitAndDrop(m_mapJobThreads, mapKind, "exitMapJobThread");
}

bool KaroPatchManager::isSameJobThreadKey(const ThreadKeyInfo* key) {
    // A null key belongs to no job and so never counts as stopped; getLatestPatchVersion relies on
    // this when it downloads on the caller's thread.
    if (!key) return true;
    ZqAutoUnlock lock(m_CS);
    const std::map<int, int>& gens = key->isMapJob ? m_mapJobThreadKey : m_jobThreadKey;
    auto it = gens.find(key->job);
    return it != gens.end() && it->second == key->generation;
}

// --- transfers ---

PatchDownloader* KaroPatchManager::getPatchDownloader(PatchDownloadInfo* info, ThreadKeyInfo* key) {
    // The manager keeps the result in m_activeDownloaders, and it must be given back through
    // releasePatchDownloader. Null means there was no curl handle. Callers keep info and key alive
    // for as long as the downloader exists.
    PatchDownloader* d = new PatchDownloader(info, key);
    if (!d->getHandle()) {
        delete d;
        return nullptr;
    }
    hookSetCURLOption(d->getHandle());
    ZqAutoUnlock lock(m_CS);
    // Joining the set and reading m_paused happen under one lock. A pause arriving at this moment
    // either finds the downloader in the set or has already set the flag, so no transfer slips
    // past it.
    m_activeDownloaders.insert(d);
    if (m_paused) d->requestPause(true);
    return d;
}

void KaroPatchManager::releasePatchDownloader(PatchDownloader* d) {
    ZqAutoUnlock lock(m_CS);
    // Deletion depends on the pointer being removed from one of the two sets, so a second release
    // of the same downloader does nothing.
    if (m_activeDownloaders.erase(d) || m_orphanDownloaders.erase(d)) delete d;
}

void KaroPatchManager::pauseDownload() {
    ZqAutoUnlock lock(m_CS);
    // A repeated pause is ignored. The flag also outlives the present transfers: a downloader
    // created later starts out paused until resumeDownload clears it.
    if (m_paused) return;
    m_paused = true;
    for (PatchDownloader* d : m_activeDownloaders) d->requestPause(true);
}

void KaroPatchManager::resumeDownload() {
    ZqAutoUnlock lock(m_CS);
    if (!m_paused) return;
    m_paused = false;
    for (PatchDownloader* d : m_activeDownloaders) d->requestPause(false);
}

void KaroPatchManager::patchDownloadWriteCallback() {
    ZqAutoUnlock lock(m_CS);
    if (m_state) m_state->onWritePatchFile();
}

// --- JSON download ---

int KaroPatchManager::downloadJson(const char* url, std::string& out, ThreadKeyInfo* key) {
    if (!url) return PM_JSON_NULL_URL;
    // The stamp is made once, so all retries below ask for the same address.
    const std::string request = stampedURL(url);
    // This downloader lives on the stack and is not entered in m_activeDownloaders, so
    // pauseDownload and resumeDownload don't reach it.
    PatchDownloader downloader(nullptr, key);
    hookSetCURLOption(downloader.getHandle());
    int attempts = 0;
    int addressIndex = 0;
    for (;;) {
        int rc = downloader.downloadBuffer(request);
        if (rc == CURLE_OK) {
            out = downloader.getResponse();
            PatchManifest::stripBOM(out);
            return PM_JSON_OK;
        }
        // A failed name lookup or connection ends the download at once, with no retry and no move
        // to another address. Other errors go through the retry path.
        if (rc == CURLE_COULDNT_RESOLVE_HOST || rc == CURLE_COULDNT_CONNECT) return PM_JSON_FAIL;
        downloader.response().clear();
        if (!isSameJobThreadKey(key)) {
            errorLog("PM_LOG : Thread Force Exit >> KaroPatchManager::downloadJson");
            return PM_JSON_STOPPED;
        }
        // The first three failures just retry; the fourth moves on to the replacement addresses. A
        // successful move resets the count, so each address gets four tries as well.
        if (++attempts >= 4) {
            PatchReplaceIP* table = m_patchReplaceIP.get();
            if (!table) return PM_JSON_FAIL;
            bool moved = false;
            while (!moved && addressIndex <= table->getLastIndex()) {
                std::string entry;
                // The index advances even if the entry can't be made or set, so a bad entry is
                // passed over and the loop is sure to reach getLastIndex, which is itself still a
                // valid index.
                moved = table->makeResolveEntry(request, addressIndex++, entry) && downloader.setResolveEntry(entry);
            }
            if (!moved) return PM_JSON_FAIL;
            attempts = 0;
        }
        errorLog("PM_LOG : RETRY KaroPatchManager::downloadJson >> downloader.downloadBuffer(%s)", request.c_str());
        zqSleep(10);
    }
}

// --- the patch run ---

void KaroPatchManager::patchEnd(PM_PATCH_STATE state) {
    {
        ZqAutoUnlock lock(m_CS);
        // The hook hears of the end before m_patchState changes, so a hook that reads the state
        // during this call still sees the previous one.
        if (m_state) m_state->onPatchEnd(state);
    }
    m_patchState = state;
}

// As workerInitializeEnd: one hold of the lock over the hook's notice and the store.
void KaroPatchManager::workerPatchEnd(const ThreadKeyInfo& key, PM_PATCH_STATE state) {
    ZqAutoUnlock lock(m_CS);
    // A run that has been replaced drops its result here, so a late worker can't overwrite the
    // state of the run that followed it.
    if (isCurrentRun(key)) patchEnd(state);
}

// Returns 0 when a worker was started or there was nothing to fetch, 8 before initialization is
// complete and 1 when no thread could be made. The outcome of the patch itself arrives later
// through m_patchState and onPatchEnd.
int KaroPatchManager::startPatch() {
    if (m_initializeState != PM_INIT_STATE_COMPLETE) {
        errorLog("PM_LOG : ERROR!! KaroPatchManager::startPatch() PM_INIT_STATE_COMPLETE != m_initializeState)");
        return 8;
    }
    // Clears a pause left from earlier; otherwise the new worker's downloader would be created
    // paused.
    resumeDownload();
    // The old worker is stopped before the progress data and the pending list are cleared, because
    // patchRoutine uses both.
    exitJobThread(PM_JOB_PATCH);
    m_mainDownloadInfo.clear();
    m_pendingPatchList.clear();
    m_patchState = PM_PATCH_STATE_NONE;
    checkPatchList();
    {
        ZqAutoUnlock lock(m_CS);
        int files = 0;
        int64_t total = 0, biggest = 0, unzip = 0;
        for (auto& kv : m_pendingPatchList)
            for (const PatchDataInfo& e : kv.second) {
                // An entry may consist of several archives, so files are counted by name while
                // sizes are taken per entry. Entries of 2 files with zipSize 30 and 1 file with
                // zipSize 50 give 3 files, a total of 80 and a biggest of 50.
                files += static_cast<int>(e.fileNames.size());
                total += static_cast<int64_t>(e.zipSize);
                if (static_cast<int64_t>(e.zipSize) > biggest) biggest = static_cast<int64_t>(e.zipSize);
                unzip += static_cast<int64_t>(e.unzipSize);
            }
        m_mainDownloadInfo.fileCount = files;
        m_mainDownloadInfo.totalZipSize = total;
        m_mainDownloadInfo.biggestZipSize = biggest;
        m_mainDownloadInfo.totalUnzipSize = unzip;
        if (m_state) m_state->onPatchStart();
    }
    const bool skip = m_state && m_state->isSkipCDNPatch();
    // With nothing to do the run completes on the calling thread, without a worker. The hook has
    // already had onPatchStart by then, so it still sees a matching pair.
    if (skip || m_mainDownloadInfo.fileCount <= 0) {
        patchEnd(PM_PATCH_STATE_COMPLETE);
        return 0;
    }
    m_mainDownloadInfo.listener = this;
    // Set before the launch, since a quick worker could otherwise store its final state and have
    // it overwritten with PATCHING.
    m_patchState = PM_PATCH_STATE_PATCHING;
    auto* arg = new JobArg(this, makeThreadKey(PM_JOB_PATCH, false));
    if (!launch(m_jobThreads, PM_JOB_PATCH, [](void* p) -> void* {
            auto* job = static_cast<JobArg*>(p);
            KaroPatchManager* self = job->first;
            ThreadKeyInfo key = job->second;
            delete job;
            self->patchRoutine(key);
            return nullptr;
        }, arg)) {
        delete arg;
        errorLog("PM_LOG : ERROR!! KaroPatchManager::startPatch() new ZqThread()");
        patchEnd(PM_PATCH_STATE_FAIL_THREAD);
        return 1;
    }
    return 0;
}

// Returns 0 with a closed file that passed archiveMatches, otherwise a PM_PATCH_STATE value.
// addressIndex belongs to the caller and carries over between files, so replacement addresses
// already passed are not tried again for the next file.
int KaroPatchManager::downloadOneFile(PatchDownloader* d, const ThreadKeyInfo& key, const std::string& url,
                                      const std::string& path, int64_t size, const std::string& sha256,
                                      bool useFallback, int& addressIndex, const char* routine) {
    if (!d->openFile(path)) {
        errorLog("PM_LOG : ERROR!! KaroPatchManager::%s >> pDownloader->openFile : %s", routine, path.c_str());
        return PM_PATCH_STATE_FAIL_OPEN_FILE;
    }
    d->setExpectedSize(size >= 0 ? size : -1);
    for (int i = 0;;) {
        int rc = d->downloadFile(url);
        if (rc == CURLE_OK) {
            // Closed before the check, because the size and digest tests may open the file by path
            // and need all written bytes to be on disk.
            d->closeFile();
            if (archiveMatches(*d, path, size, sha256)) return 0;
            errorLog("PM_LOG : ERROR!! KaroPatchManager::%s >> archive does not match the manifest : %s", routine,
                     path.c_str());
            // A mismatch is turned into an ordinary failure. No curl result is negative, so -1
            // misses the immediate exits below and the archive is fetched again.
            rc = -1;
        }
        // Asked after a failed attempt, so a stop is reported as STOPPED and not as a download
        // error. A transfer that succeeds returns without this test, which is why patchRoutine
        // asks again afterwards.
        if (!isSameJobThreadKey(&key)) {
            errorLog("PM_LOG : Thread Force Exit >> KaroPatchManager::%s", routine);
            d->closeFile();
            return PM_PATCH_STATE_STOPPED;
        }
        d->closeFile();
        std::remove(path.c_str());
        // These errors end the run without a retry. Both the failed file and its contents are
        // already gone at this point.
        if (rc == CURLE_COULDNT_RESOLVE_HOST || rc == CURLE_COULDNT_CONNECT || rc == CURLE_WRITE_ERROR)
            return PM_PATCH_STATE_FAIL_NETWORK;
        // Tries run with i at 0, 1, 2 and 3, so the fourth failure gets here. After a move to a
        // new address i is 0 again, giving that address four tries too.
        if (i > 2) {
            PatchReplaceIP* table = useFallback ? m_patchReplaceIP.get() : nullptr;
            if (!table) return PM_PATCH_STATE_FAIL_DOWNLOAD;
            bool moved = false;
            while (!moved && addressIndex <= table->getLastIndex()) {
                std::string entry;
                moved = table->makeResolveEntry(url, addressIndex++, entry) && d->setResolveEntry(entry);
            }
            if (!moved) return PM_PATCH_STATE_FAIL_DOWNLOAD;
            i = 0;
        } else {
            ++i;
        }
        // The failed attempt's file was closed and removed above, so the next attempt needs a
        // fresh one.
        if (!d->openFile(path)) {
            errorLog("PM_LOG : ERROR!! KaroPatchManager::%s >> pDownloader->openFile : %s", routine, path.c_str());
            return PM_PATCH_STATE_FAIL_OPEN_FILE;
        }
        errorLog("PM_LOG : RETRY KaroPatchManager::%s >> pDownloader->downloadFile(%s)", routine, url.c_str());
        zqSleep(10);
    }
}

// Works through a private copy of the pending list: download, check, unpack, then record the
// version once all archives of an entry are in place. The first failure ends the whole run, and
// entries finished before it keep their recorded versions.
void KaroPatchManager::patchRoutine(const ThreadKeyInfo& keyIn) {
    ThreadKeyInfo key = keyIn;
    PatchDownloader* d = getPatchDownloader(&m_mainDownloadInfo, &key);
    if (!d) {
        errorLog("PM_LOG : ERROR!! KaroPatchManager::_patchRoutine >> nullptr == pDownloader");
        workerPatchEnd(key, PM_PATCH_STATE_FAIL_DOWNLOADER);
        return;
    }
    // Declared after key, so it is destroyed first and the downloader never outlives the key it
    // was given.
    AutoDownloaderRelease releaseAtEnd(d);
    std::map<PM_CDN_JSON_TYPE, std::vector<PatchDataInfo>> pending;
    {
        ZqAutoUnlock lock(m_CS);
        pending = m_pendingPatchList;
    }
    // Shared by all files of the run, so once the run has moved to a replacement address it
    // doesn't start the table over.
    int addressIndex = 0;
    PatchDownloadInfo& progress = m_mainDownloadInfo;
    for (auto& kv : pending) {
        const PM_CDN_JSON_TYPE kind = kv.first;
        KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
        if (!info) {
            errorLog("PM_LOG : ERROR!! KaroPatchManager::_patchRoutine >> nullptr == pKaroCDNJsonInfo : %d", kind);
            workerPatchEnd(key, PM_PATCH_STATE_FAIL_JSON_INFO);
            return;
        }
        const std::string folder = hookDownloadPath(kind);
        const std::string base = info->baseURL;
        PatchUtil::makeDirectory(folder.c_str());
        for (const PatchDataInfo& entry : kv.second) {
            std::vector<PatchDownloadFileInfo> written;
            for (size_t f = 0; f < entry.fileNames.size(); ++f) {
                if (!isSameJobThreadKey(&key)) {
                    errorLog("PM_LOG : Thread Force Exit >> KaroPatchManager::_patchRoutine");
                    workerPatchEnd(key, PM_PATCH_STATE_STOPPED);
                    return;
                }
                const std::string& name = entry.fileNames[f];
                std::string rel;
                // The name comes from the server: it must stay inside the download folder.
                if (!PatchUtil::safeEntryName(name.c_str(), name.size(), rel) || rel.back() == '/') {
                    errorLog("PM_LOG : ERROR!! KaroPatchManager::_patchRoutine >> refused file name : %s", name.c_str());
                    workerPatchEnd(key, PM_PATCH_STATE_FAIL_OPEN_FILE);
                    return;
                }
                // The address uses the name as the manifest gives it, while the disk path uses the
                // cleaned form from safeEntryName.
                const std::string url = base + name;
                const std::string path = folder + rel;
                PatchUtil::makeDirectory(path.c_str());
                progress.setCurrentURL(url);
                progress.currentReceived = 0;
                progress.currentTotal = 0;
                // The size and digest lists may be shorter than the name list. A missing size
                // becomes -1 and a missing digest an empty string, and archiveMatches skips the
                // matching test for either.
                const int64_t size = f < entry.fileSizes.size() ? entry.fileSizes[f] : -1;
                const std::string sha = f < entry.fileSha256.size() ? entry.fileSha256[f] : std::string();
                int rc = downloadOneFile(d, key, url, path, size, sha, true, addressIndex, "_patchRoutine");
                if (rc != 0) {
                    workerPatchEnd(key, static_cast<PM_PATCH_STATE>(rc));
                    return;
                }
                progress.filesDone += 1;
                // The finished file's size moves into bytesDone and the current counters go back
                // to zero, so that a display adding the two does not go on counting the file
                // twice.
                progress.bytesDone += progress.currentTotal.load();
                progress.setCurrentURL(std::string());
                progress.currentReceived = 0;
                progress.currentTotal = 0;
                // A stop during a successful transfer hasn't been noticed yet; testing here keeps
                // a stopped run from starting to unpack over the installed files.
                if (!isSameJobThreadKey(&key)) {
                    errorLog("PM_LOG : Thread Force Exit >> KaroPatchManager::_patchRoutine");
                    workerPatchEnd(key, PM_PATCH_STATE_STOPPED);
                    return;
                }
                PatchDownloadFileInfo unpacked;
                unpacked.fileName = name;
                int ex = PatchUtil::extractFile(path.c_str(), folder.c_str(), true, &unpacked.extractFiles, nullptr);
                if (ex != PatchUtil::EXTRACT_OK) {
                    errorLog("PM_LOG : ERROR!! KaroPatchManager::_patchRoutine >> PatchUtil::extractFile : %s, %d",
                             path.c_str(), ex);
                    workerPatchEnd(key, ex == PatchUtil::EXTRACT_WRITE_FAIL ? PM_PATCH_STATE_FAIL_DISK_FULL
                                                                           : PM_PATCH_STATE_FAIL_EXTRACT);
                    return;
                }
                written.push_back(std::move(unpacked));
            }
            progress.unzippedDone += static_cast<int64_t>(entry.unzipSize);
            {
                // The check and the record under one lock, so a stop cannot slip between them.
                ZqAutoUnlock lock(m_CS);
                // The first test catches a stop and the second a newer run. Leaving here keeps the
                // old version number although the files are unpacked, so the entry is not recorded
                // as installed.
                if (!isSameJobThreadKey(&key) || !isCurrentRun(key)) {
                    errorLog("PM_LOG : Thread Force Exit >> KaroPatchManager::_patchRoutine");
                    workerPatchEnd(key, PM_PATCH_STATE_STOPPED);
                    return;
                }
                if (entry.kind == PATCH_KIND_MAIN) setCDNVersion(kind, entry.version);
                else if (entry.kind == PATCH_KIND_SUB) setSubCDNVersion(kind, entry.name, entry.version);
                else if (entry.kind == PATCH_KIND_MAP) setMapResVersion(kind, entry.name, entry.version);
                // The list is local to this entry, so the pointer is good only during the call.
                if (m_state) m_state->onUpdatePatchVersion(&written);
            }
        }
    }
    workerPatchEnd(key, PM_PATCH_STATE_COMPLETE);
}

// --- background check ---

int KaroPatchManager::checkNeedPatchFile() {
    m_backgroundCheckState = PM_CHECK_IDLE;
    if (m_initializeState != PM_INIT_STATE_COMPLETE) {
        errorLog("PM_LOG : ERROR!! KaroPatchManager::checkNeedPatchFile() >> PM_INIT_STATE_COMPLETE != m_initializeState");
        m_backgroundCheckState = PM_CHECK_FAIL;
        return 8;
    }
    if (isJobThreadRunning(PM_JOB_PATCH)) {
        m_backgroundCheckState = PM_CHECK_FAIL;
        return 10;
    }
    exitJobThread(PM_JOB_PATCH);
    // Set ahead of the launch so that it can't replace the answer of a worker that finishes
    // quickly.
    m_backgroundCheckState = PM_CHECK_CHECKING;
    auto* arg = new JobArg(this, makeThreadKey(PM_JOB_PATCH, false));
    if (!launch(m_jobThreads, PM_JOB_PATCH, [](void* p) -> void* {
            auto* job = static_cast<JobArg*>(p);
            KaroPatchManager* self = job->first;
            ThreadKeyInfo key = job->second;
            delete job;
            self->checkNeedPatchRoutine(key);
            return nullptr;
        }, arg)) {
        delete arg;
        m_backgroundCheckState = PM_CHECK_FAIL;
        return 1;
    }
    return 0;
}

// Fetches the manifests and compares version numbers, without downloading archives or changing
// installed versions. The first newer item settles the answer, and so does the first manifest that
// can't be fetched or parsed.
void KaroPatchManager::checkNeedPatchRoutine(const ThreadKeyInfo& keyIn) {
    ThreadKeyInfo key = keyIn;
    auto finish = [&](int state) {
        ZqAutoUnlock lock(m_CS);
        // The test and the store share one lock, so a check that has been replaced can't publish
        // its answer over the newer run's.
        if (isCurrentRun(key)) m_backgroundCheckState = state;
    };
    for (PM_CDN_JSON_TYPE kind : getUseCDNPatchJsonType()) {
        KaroCDNJsonInfo* info = getCDNJsonInfo(kind);
        if (!info) continue;
        std::string text;
        if (downloadJson(info->url.c_str(), text, &key) != PM_JSON_OK) {
            errorLog("PM_LOG : ERROR!! KaroPatchManager::_checkNeedPatchRoutine >> pPatchManager->downloadJson");
            finish(PM_CHECK_FAIL);
            return;
        }
        CJSONObject json;
        if (!json.parse(text)) {
            errorLog("PM_LOG : ERROR!! KaroPatchManager::_checkNeedPatchRoutine >> nullptr == pJson");
            finish(PM_CHECK_FAIL);
            return;
        }
        PatchManifest::Lists lists;
        PatchManifest::readLists(json.getJson(), lists);
        if (PatchManifest::latestVersion(lists.main) > getCDNVersion(kind)) {
            finish(PM_CHECK_NEWER);
            return;
        }
        for (auto& kv : lists.sub)
            if (getSubCDNVersion(kind, kv.first) < PatchManifest::latestVersion(kv.second)) {
                finish(PM_CHECK_NEWER);
                return;
            }
        for (auto& kv : lists.map) {
            const int installed = getMapResVersion(kind, kv.first);
            // Map resources count only when some version is installed. With 5 as the latest, an
            // installed 3 means an update is needed, while 0 is passed over.
            if (installed >= 1 && installed < PatchManifest::latestVersion(kv.second)) {
                finish(PM_CHECK_NEWER);
                return;
            }
        }
    }
    finish(PM_CHECK_UP_TO_DATE);
}

// --- manifest file download ---

int KaroPatchManager::getDownloadPatchFile(const char* manifestUrl, const char* folder) {
    if (!manifestUrl || !folder) return 1;
    exitJobThread(PM_JOB_DOWNLOAD_PATCH_FILE);
    // Holds the address and folder as strings of its own, because the caller's pointers may be
    // gone by the time the thread reads them.
    struct Arg {
        KaroPatchManager* self;
        ThreadKeyInfo key;
        std::string url, folder;
    };
    auto* arg = new Arg{this, makeThreadKey(PM_JOB_DOWNLOAD_PATCH_FILE, false), manifestUrl, folder};
    if (!launch(m_jobThreads, PM_JOB_DOWNLOAD_PATCH_FILE, [](void* p) -> void* {
            auto* job = static_cast<Arg*>(p);
            Arg copy = *job;
            delete job;
            copy.self->downloadPatchFileRoutine(copy.key, copy.url, copy.folder);
            return nullptr;
        }, arg)) {
        delete arg;
        errorLog("PM_LOG : ERROR!! KaroPatchManager::getDownloadPatchFile() new ZqThread()");
        return 1;
    }
    return 0;
}

// Downloads the archives named by one manifest into a folder and leaves them packed. It records no
// versions and doesn't touch m_patchState; the result goes to the hook through end, and a replaced
// run reports nothing.
void KaroPatchManager::downloadPatchFileRoutine(const ThreadKeyInfo& keyIn, const std::string& manifestUrl,
                                                const std::string& folderIn) {
    ThreadKeyInfo key = keyIn;
    auto end = [&](PM_PATCH_STATE state) {
        ZqAutoUnlock lock(m_CS);
        if (isCurrentRun(key) && m_state) m_state->onDownloadPatchFileEnd(state);
    };
    std::string text;
    if (downloadJson(manifestUrl.c_str(), text, &key) != PM_JSON_OK) return;
    CJSONObject json;
    if (!json.parse(text)) return;
    const std::string base = PatchManifest::baseURL(json.getJson(), manifestUrl);
    const std::string folder = engine::withSlash(folderIn);
    PatchUtil::makeDirectory(folder.c_str());
    // Progress is kept apart from m_mainDownloadInfo, so this job doesn't disturb the figures of a
    // patch run. It is declared before releaseAtEnd and so outlives the downloader that points to
    // it.
    PatchDownloadInfo progress;
    PatchDownloader* d = getPatchDownloader(&progress, &key);
    if (!d) return;
    AutoDownloaderRelease releaseAtEnd(d);
    PatchManifest::Lists lists;
    PatchManifest::readLists(json.getJson(), lists);
    std::vector<PatchDataInfo> entries = lists.main;
    // "SubUpdate" members in the manifest's own order.
    const cJSON* subs = json.getObjectItem("SubUpdate");
    if (subs) {
        // These nodes belong to json, which must stay alive during the walk. The loop takes just
        // the order from them; the entries come from the lists already read, and a name found in
        // neither list is skipped.
        for (const cJSON* m = subs->child; m; m = m->next) {
            if (!m->string || !*m->string) continue;
            auto& source = PatchManifest::isMapResKey(m->string) ? lists.map : lists.sub;
            auto it = source.find(m->string);
            if (it != source.end()) entries.insert(entries.end(), it->second.begin(), it->second.end());
        }
    }
    // Fills the reference parameter of downloadOneFile. With useFallback false the address table
    // is never consulted, so the fourth failure of a file ends the job.
    int noFallback = 0;
    for (const PatchDataInfo& entry : entries) {
        for (size_t f = 0; f < entry.fileNames.size(); ++f) {
            if (!isSameJobThreadKey(&key)) {
                end(PM_PATCH_STATE_STOPPED);
                return;
            }
            const std::string& name = entry.fileNames[f];
            std::string rel;
            if (!PatchUtil::safeEntryName(name.c_str(), name.size(), rel) || rel.back() == '/') {
                errorLog("PM_LOG : ERROR!! KaroPatchManager::_downloadPatchFileRoutine >> refused file name : %s", name.c_str());
                end(PM_PATCH_STATE_FAIL_OPEN_FILE);
                return;
            }
            const std::string path = folder + rel;
            PatchUtil::makeDirectory(path.c_str());
            progress.currentReceived = 0;
            progress.currentTotal = 0;
            int rc = downloadOneFile(d, key, base + name, path, entry.fileSizes[f], entry.fileSha256[f], false,
                                     noFallback, "_downloadPatchFileRoutine");
            if (rc != 0) {
                end(static_cast<PM_PATCH_STATE>(rc));
                return;
            }
        }
    }
    end(PM_PATCH_STATE_COMPLETE);
}

// Runs the download on the calling thread and blocks until it ends; without a key it can't be
// stopped as a job. A null address, a failed download and unreadable JSON all give 0.
int KaroPatchManager::getLatestPatchVersion(const char* url) {
    std::string text;
    if (downloadJson(url, text, nullptr) != PM_JSON_OK) return 0;
    CJSONObject json;
    if (!json.parse(text)) return 0;
    PatchManifest::Lists lists;
    PatchManifest::readLists(json.getJson(), lists);
    return PatchManifest::latestVersion(lists.main);
}
