#pragma once
// Kinds, states and records shared by the patch manager, its transfers and its edition hook.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

enum PM_CDN_JSON_TYPE {
    PATCH_MANAGER_JSON_NONE = 0,
    PATCH_MANAGER_JSON_SERVER_STATE = 1,
    PATCH_MANAGER_JSON_CONFIG = 2,
    PATCH_MANAGER_JSON_PATCH = 3,
    PATCH_MANAGER_JSON_PATCH_SUB = 4,
};

enum PM_INIT_STATE {
    PM_INIT_STATE_NONE = 0,
    PM_INIT_STATE_START = 1,
    PM_INIT_STATE_DOWNLOAD_JSON = 2,
    PM_INIT_STATE_READ_VERSION = 3,
    PM_INIT_STATE_PARSE_PATCH = 4,
    PM_INIT_STATE_CHECK_MAP_RES = 5,
    PM_INIT_STATE_COMPLETE = 6,
    PM_INIT_STATE_FAIL = 7,
};

enum PM_PATCH_STATE {
    PM_PATCH_STATE_NONE = 0,
    PM_PATCH_STATE_PATCHING = 1,
    PM_PATCH_STATE_COMPLETE = 3,
    PM_PATCH_STATE_FAIL_THREAD = 4,
    PM_PATCH_STATE_FAIL_OPEN_FILE = 5,
    PM_PATCH_STATE_FAIL_NETWORK = 6,
    PM_PATCH_STATE_FAIL_DOWNLOAD = 7,
    PM_PATCH_STATE_FAIL_DISK_FULL = 8,
    PM_PATCH_STATE_FAIL_EXTRACT = 9,
    PM_PATCH_STATE_FAIL_JSON_INFO = 10,
    PM_PATCH_STATE_FAIL_DOWNLOADER = 11,
    PM_PATCH_STATE_STOPPED = 12,
};

// Kinds of a manifest entry.
enum { PATCH_KIND_MAIN = 0, PATCH_KIND_SUB = 1, PATCH_KIND_MAP = 2, PATCH_KIND_CLEARED = 3 };

// One "Version" entry of a manifest file list.
struct PatchDataInfo {
    int version = 0;
    int kind = PATCH_KIND_MAIN;
    std::string name;
    uint64_t zipSize = 0;
    uint64_t unzipSize = 0;
    std::vector<std::string> fileNames;
    // Per file, parallel to fileNames: the archive's "size" (-1 when the manifest gives none) and
    // its "sha256" in lower-case hex (empty when none). Checked before an archive is unpacked.
    std::vector<int64_t> fileSizes;
    std::vector<std::string> fileSha256;

    void clear() {
        version = 0;
        kind = PATCH_KIND_CLEARED;
        name.clear();
        zipSize = unzipSize = 0;
        fileNames.clear();
        fileSizes.clear();
        fileSha256.clear();
    }
};

// An archive of one applied entry and the files unpacked from it.
struct PatchDownloadFileInfo {
    std::string fileName;
    std::vector<std::string> extractFiles;
};

// Told by a transfer after every block it wrote to disk.
class PatchDownloadCallback {
public:
    virtual ~PatchDownloadCallback() = default;
    virtual void patchDownloadWriteCallback() = 0;
};

// Progress of one download run. The counters are written by the worker and polled by the
// scene's timer, so each is an atomic; the current URL is a text and sits behind its own lock.
struct PatchDownloadInfo {
    std::atomic<int> state{0};
    std::atomic<int64_t> currentReceived{0};
    std::atomic<int64_t> currentTotal{0};
    std::atomic<int> filesDone{0};
    std::atomic<int> fileCount{0};
    std::atomic<int64_t> bytesDone{0};
    std::atomic<int64_t> totalZipSize{0};
    std::atomic<int64_t> biggestZipSize{0};
    std::atomic<int64_t> unzippedDone{0};
    std::atomic<int64_t> totalUnzipSize{0};
    std::atomic<PatchDownloadCallback*> listener{nullptr};

    void setCurrentURL(const std::string& url) {
        std::lock_guard<std::mutex> lock(m_urlLock);
        m_currentURL = url;
    }
    std::string getCurrentURL() const {
        std::lock_guard<std::mutex> lock(m_urlLock);
        return m_currentURL;
    }
    void clear() {
        state = 0;
        currentReceived = currentTotal = 0;
        filesDone = fileCount = 0;
        bytesDone = totalZipSize = biggestZipSize = 0;
        unzippedDone = totalUnzipSize = 0;
        listener = nullptr;
        setCurrentURL(std::string());
    }

private:
    mutable std::mutex m_urlLock;
    std::string m_currentURL;
};

// Which job (or map job) a worker belongs to and the generation it was started in. `serial`
// tells one start of a job from the next, so a worker that outlived a stop never reports into
// a later run.
struct ThreadKeyInfo {
    int job = 0;
    int generation = 0;
    bool isMapJob = false;
    int64_t serial = 0;
};
