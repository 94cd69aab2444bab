#pragma once
// Shared state of ZqFileUtils (private to the library).
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace zqfile {

struct State {
    // Shared by the lookups that only read (path cache hits, memory files), so loader threads
    // resolve files side by side; every change holds it alone.
    std::shared_mutex mutex;
    std::string resource, appSupport, tmp, cdn, downloadedCache;
    std::vector<std::string> searchFolders;
    std::map<std::string, std::string> cache;
    // Memory files by content path; shared so a reader copies the bytes outside the lock.
    std::map<std::string, std::shared_ptr<const std::vector<unsigned char>>> memoryFiles;
    int writableType = 3;
    bool popupNotify = true;
    // The writable roots asked for while unset and already reported (bits of UnsetRoot).
    unsigned unsetReported = 0;
    // Data storage
    std::string storageRoot[2];
    int currentStorage = 0;
    int preferredStorage = 0;
    enum Pending { NONE, MOVE, CLEANUP } pending = NONE;
    int moveFrom = 0, moveTo = 0;

    State() = default;
    State& operator=(State&& o) noexcept {
        resource = std::move(o.resource); appSupport = std::move(o.appSupport); tmp = std::move(o.tmp);
        cdn = std::move(o.cdn); downloadedCache = std::move(o.downloadedCache);
        searchFolders = std::move(o.searchFolders); cache = std::move(o.cache);
        memoryFiles = std::move(o.memoryFiles);
        writableType = o.writableType; popupNotify = o.popupNotify; unsetReported = o.unsetReported;
        storageRoot[0] = std::move(o.storageRoot[0]); storageRoot[1] = std::move(o.storageRoot[1]);
        currentStorage = o.currentStorage; preferredStorage = o.preferredStorage;
        pending = o.pending; moveFrom = o.moveFrom; moveTo = o.moveTo;
        return *this;
    }
};

// The writable roots a caller may ask for before the host has set them.
enum UnsetRoot : unsigned { kAppSupportRoot = 1, kTmpRoot = 2, kWritableRoot = 4 };

// The folder a getter gives for a writable root that was never set: nothing can be read,
// made or written under it (a path below /dev/null fails with ENOTDIR, even for root), so
// a missing set-up fails closed instead of writing into the working folder. The first such
// ask of each root is logged as an error. Call with the state's mutex held.
std::string unsetRoot(State& s, UnsetRoot which, const char* name);

State& state();
std::string asFolder(const char* path);
bool isRegularFile(const std::string& full);
bool isSafeRelative(const char* path);

}  // namespace zqfile
