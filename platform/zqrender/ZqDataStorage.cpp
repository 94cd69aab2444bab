// Data storage: which storage holds the writable root, and moving content between the two.
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqSystem.h"

#include "engine/Log.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include "ZqFileUtilsState.h"

namespace fs = std::filesystem;
using zqfile::state;

namespace {

// Kept on internal storage, which always exists: it names the storage in use.
const char* const kStorageInfoFile = "DataStorageInfo.ini";

// Stops at the first regular file that is not the storage info file, so a root holding just that
// file or empty folders counts as having no content. An error while walking the tree ends the
// search with false.
bool hasContent(const std::string& root) {
    std::error_code ec;
    if (root.empty() || !fs::is_directory(root, ec)) return false;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().filename() != kStorageInfoFile) return true;
    return false;
}

// Leaves out the same info file as hasContent. An unset or absent root counts as 0 bytes.
int64_t usedBytes(const std::string& root) {
    std::error_code ec;
    int64_t total = 0;
    if (root.empty() || !fs::is_directory(root, ec)) return 0;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().filename() != kStorageInfoFile)
            total += static_cast<int64_t>(it->file_size(ec));
    return total;
}

// The list is complete before the caller moves or removes anything, so the tree does not change
// under a running iterator.
std::vector<fs::path> listFiles(const std::string& root) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().filename() != kStorageInfoFile) files.push_back(it->path());
    return files;
}

bool moveOne(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    // Within one file system this replaces a file already at the target and copies no data.
    fs::rename(from, to, ec);
    if (!ec) return true;
    // Across file systems a rename fails: copy, then remove the source.
    ec.clear();
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
    // The copy is in place by now, so the file counts as moved whatever this removal reports.
    fs::remove(from, ec);
    return true;
}

void removeEmptyFolders(const std::string& root) {
    std::error_code ec;
    std::vector<fs::path> dirs;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) dirs.push_back(it->path());
    // The walk lists a folder before its subfolders, so going backwards empties the inner ones
    // first: "a", "a/b" is removed as "a/b", "a". The root itself is not in the list and stays.
    for (auto it = dirs.rbegin(); it != dirs.rend(); ++it) fs::remove(*it, ec);  // fails on non-empty
}

// Call with the state's mutex held. An unset root leaves the app support path as the host set it.
void useStorage(int storage) {
    zqfile::State& s = state();
    s.currentStorage = storage;
    if (!s.storageRoot[storage].empty()) s.appSupport = s.storageRoot[storage];
}

}  // namespace

void ZqFileUtils::SetDataStorageRoots(const char* internalRoot, const char* externalRoot) {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    state().storageRoot[0] = zqfile::asFolder(internalRoot);
    state().storageRoot[1] = zqfile::asFolder(externalRoot);
    // External storage cannot stay current without a root, so the choice falls back to internal
    // before the app support path is derived from it.
    if (state().currentStorage == 1 && state().storageRoot[1].empty()) state().currentStorage = 0;
    useStorage(state().currentStorage);
}

void ZqFileUtils::SetPreferredDataStorage(int storage) {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    // Anything other than 1 means internal, which keeps the value usable as an index into
    // storageRoot.
    state().preferredStorage = storage == 1 ? 1 : 0;
}

int ZqFileUtils::GetCurrentDataStorage() {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    return state().currentStorage;
}

void ZqFileUtils::loadDataStorage() {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    zqfile::State& s = state();
    int storage = 0;
    if (!s.storageRoot[0].empty()) {
        std::ifstream in(s.storageRoot[0] + kStorageInfoFile);
        std::string line;
        // Only a first line of exactly "1" together with a known external root selects external
        // storage. A missing file, other text or a device without external storage gives internal.
        if (in && std::getline(in, line) && line == "1" && !s.storageRoot[1].empty()) storage = 1;
    }
    useStorage(storage);
}

bool ZqFileUtils::saveDataStorageInfo() {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    zqfile::State& s = state();
    if (s.storageRoot[0].empty()) return false;
    std::error_code ec;
    fs::create_directories(s.storageRoot[0], ec);
    // The file goes to the internal root even while external storage is current, because
    // loadDataStorage reads it there before it knows the choice.
    std::ofstream out(s.storageRoot[0] + kStorageInfoFile, std::ios::trunc);
    out << s.currentStorage;
    return static_cast<bool>(out);
}

// Only plans: the decision and its direction are stored in the state, and optimizeDataStorageInfo
// carries them out. For example, with internal current and valid, external preferred and without
// valid content, the result is 2 and the pending move runs from 0 to 1.
int ZqFileUtils::initOptimize(CheckValidDataStorage checkValid, GreaterDataStorageVersion greater) {
    std::string root[2];
    int cur, preferred;
    {
        // The roots are copied so that the host's callbacks and the folder scans run without the
        // lock. The mutex is not recursive, so a callback that used ZqFileUtils under it would
        // block itself.
        std::lock_guard<std::shared_mutex> lock(state().mutex);
        zqfile::State& s = state();
        s.pending = zqfile::State::NONE;
        root[0] = s.storageRoot[0];
        root[1] = s.storageRoot[1];
        cur = s.currentStorage;
        preferred = s.preferredStorage;
    }
    std::error_code ec;
    if (root[0].empty() || root[1].empty() || !fs::is_directory(root[1], ec)) return 0;
    const int other = 1 - cur;
    const bool curValid = checkValid ? checkValid(root[cur].c_str()) : hasContent(root[cur]);
    const bool otherValid = checkValid ? checkValid(root[other].c_str()) : hasContent(root[other]);
    int decision = 0;
    int from = cur, to = cur;
    // When both storages are valid, the other one wins only if the host's comparison says so.
    // Without a comparison the current storage keeps its place.
    if (otherValid && (!curValid || (greater && greater(root[other].c_str(), root[cur].c_str())))) {
        decision = 1;  // newer content sits on the other storage: bring it over now
        from = other;
        to = cur;
    } else if (curValid && cur != preferred) {
        decision = cur == 0 ? 2 : 3;
        from = cur;
        to = preferred;
    }
    // For decision 0 the pending state stays NONE, as set at the start, and a later
    // optimizeDataStorageInfo has nothing to move.
    if (decision != 0) {
        std::lock_guard<std::shared_mutex> lock(state().mutex);
        state().pending = zqfile::State::MOVE;
        state().moveFrom = from;
        state().moveTo = to;
    }
    return decision;
}

bool ZqFileUtils::checkOptimizeOnlyDataStorageCleanup() {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    zqfile::State& s = state();
    const int other = 1 - s.currentStorage;
    if (s.storageRoot[other].empty() || !hasContent(s.storageRoot[other])) {
        s.pending = zqfile::State::NONE;
        return false;
    }
    // Replaces a move planned by initOptimize, so the current storage stays in use and just the
    // other one is emptied.
    s.pending = zqfile::State::CLEANUP;
    s.moveFrom = other;
    s.moveTo = other;
    return true;
}

int64_t ZqFileUtils::getUsedSizeCurrentStorage() {
    std::string root;
    {
        std::lock_guard<std::shared_mutex> lock(state().mutex);
        zqfile::State& s = state();
        // With a move pending this measures the content to be moved, which for decision 1 lies on
        // the other storage and not on the current one.
        root = s.storageRoot[s.pending == zqfile::State::MOVE ? s.moveFrom : s.currentStorage];
    }
    return usedBytes(root);
}

int64_t ZqFileUtils::getAvailSizeToMoveStorage() {
    std::string root;
    {
        std::lock_guard<std::shared_mutex> lock(state().mutex);
        zqfile::State& s = state();
        // The move's target when one is pending, otherwise the storage not in use. An unset root
        // gives 0 below.
        root = s.storageRoot[s.pending == zqfile::State::MOVE ? s.moveTo : 1 - s.currentStorage];
    }
    return root.empty() ? 0 : getFreeSpaceJNI(root.c_str());
}

bool ZqFileUtils::optimizeDataStorageInfo(OptimizeDataStorageThread* listener) {
    zqfile::State::Pending pending;
    std::string fromRoot, toRoot;
    int to;
    {
        std::lock_guard<std::shared_mutex> lock(state().mutex);
        zqfile::State& s = state();
        pending = s.pending;
        fromRoot = s.storageRoot[s.moveFrom];
        toRoot = s.storageRoot[s.moveTo];
        to = s.moveTo;
        // The plan is taken once: a second call finds NONE and completes at once. After a failure,
        // a new plan has to be made before anything is moved again.
        s.pending = zqfile::State::NONE;
    }
    if (pending == zqfile::State::NONE || fromRoot.empty()) {
        if (listener) { listener->onInit(0); listener->onComplete(); }
        return true;
    }
    std::vector<fs::path> files = listFiles(fromRoot);
    if (listener) listener->onInit(files.size());
    uint64_t done = 0;
    for (const fs::path& file : files) {
        std::error_code ec;
        // Keeps the subfolders: "/in/Data/a.dat" under "/in/" becomes "Data/a.dat", and with the
        // target root "/ext/" it lands at "/ext/Data/a.dat".
        fs::path rel = fs::relative(file, fromRoot, ec);
        fs::path target = fs::path(toRoot) / rel;
        bool ok;
        if (pending == zqfile::State::CLEANUP) {
            // A file that is already gone gives false without an error, and that counts as cleaned
            // up.
            ok = fs::remove(file, ec) || !ec;
        } else if (listener && listener->checkSkipMove(file.c_str(), target.c_str(), 0)) {
            // A skipped file stays at the source but still counts as progress. Its folder is then
            // not empty and outlives removeEmptyFolders.
            ok = true;
        } else {
            ok = moveOne(file, target);
        }
        if (!ok) {
            engine::logError("ZqFileUtils: storage move failed at %s", file.c_str());
            if (listener) listener->onError();
            // Files moved so far stay at the target and the current storage does not change. The
            // listener gets onError and no onComplete.
            return false;
        }
        if (listener) listener->onProgress(++done);
    }
    removeEmptyFolders(fromRoot);
    if (pending == zqfile::State::MOVE) {
        // The switch waits until the whole list is done, so the app support path does not point at
        // a half-filled root. It changes memory only; saveDataStorageInfo writes the choice to
        // disk.
        std::lock_guard<std::shared_mutex> lock(state().mutex);
        useStorage(to);
    }
    if (listener) listener->onComplete();
    return true;
}
