/*
 * Holds the library's folder paths, finds content files in them and reads whole files into buffers
 * the caller owns. A read first tries the memory files by their path text, then resolve, which
 * searches the folders in order and remembers hits. Folder setters that affect this search drop
 * the remembered hits and raise the lookup generation. All of it shares one State behind a mutex
 * that is not recursive, so methods here release it before calling another method that locks.
 */
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqMemoryFiles.h"

#include "engine/Log.h"
#include "engine/PathJoin.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <shared_mutex>

#include "ZqFileUtilsState.h"

namespace fs = std::filesystem;

std::atomic<bool> ZqFileUtils::sm_findOnlyPackage{false};

namespace {

// Kept outside State and atomic, so LookupGeneration reads it without the lock.
std::atomic<uint64_t> s_lookupGeneration{0};

// Under the state's lock: the cached lookups no longer hold.
void forgetLookups() {
    zqfile::state().cache.clear();
    ++s_lookupGeneration;
}

}  // namespace

uint64_t ZqFileUtils::LookupGeneration() { return s_lookupGeneration; }

namespace zqfile {

// Built on first use, which C++ makes thread-safe, so it is ready even for calls made during
// static initialisation.
State& state() {
    static State s;
    return s;
}

std::string asFolder(const char* path) { return engine::withSlash(path ? path : ""); }

// Follows symbolic links. A folder of the same name does not count, so a lookup moves on to the
// next place.
bool isRegularFile(const std::string& full) {
    struct stat st;
    return ::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A relative content path must stay inside the folder it is looked up in.
bool isSafeRelative(const char* path) {
    std::string p(path);
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find_first_of("/\\", start);
        if (end == std::string::npos) end = p.size();
        // Only a whole part equal to ".." is refused: "a/../b" fails, while "a..b" passes. For
        // "a/.." the parts are 0 to 1 and 2 to 4, and the second one matches.
        if (p.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

std::string unsetRoot(State& s, UnsetRoot which, const char* name) {
    // One bit for each root limits the log to one error. SetAppSupportPath and SetTmpPath clear
    // their own bit, so a root that is unset again later is reported again.
    if (!(s.unsetReported & which)) {
        s.unsetReported |= which;
        engine::logError("ZqFileUtils: the %s is not set; nothing is read or written there", name);
    }
    return "/dev/null/";
}

}  // namespace zqfile

using zqfile::state;

namespace {

// Longest file the reader accepts; content files are far smaller.
constexpr int64_t kMaxReadBytes = 512LL * 1024 * 1024;

// Gives the full path of an existing regular file, or empty text. Absolute paths skip both the
// cache and the folders. For relative ones the folder list is copied under the shared lock and the
// disk is probed after its release, so slow file checks do not hold up a setter.
std::string resolve(const char* path) {
    if (!path || !*path) return std::string();
    if (path[0] == '/') return zqfile::isRegularFile(path) ? std::string(path) : std::string();
    if (!zqfile::isSafeRelative(path)) {
        engine::logError("ZqFileUtils: refused path outside the content folders: %s", path);
        return std::string();
    }
    zqfile::State& s = state();
    std::vector<std::string> folders;
    {
        std::shared_lock<std::shared_mutex> lock(s.mutex);
        const bool onlyPackage = ZqFileUtils::sm_findOnlyPackage;
        // The prefix keeps the two search modes apart. The same "Data/a.dat" may lead to a
        // downloaded file under "A:" and to the packaged one under "P:".
        const std::string key = (onlyPackage ? "P:" : "A:") + std::string(path);
        auto it = s.cache.find(key);
        // A hit is returned without looking at the disk again, so it stands until forgetLookups
        // runs, even if the file has been removed.
        if (it != s.cache.end()) return it->second;
        if (!onlyPackage) {
            // The order decides which copy wins: a downloaded file hides one of the same name in
            // the search folders, and those hide the package.
            if (!s.downloadedCache.empty()) folders.push_back(s.downloadedCache);
            folders.insert(folders.end(), s.searchFolders.begin(), s.searchFolders.end());
        }
        if (!s.resource.empty()) folders.push_back(s.resource);
    }
    std::string found;
    for (const std::string& f : folders) {
        std::string full = f + path;
        if (zqfile::isRegularFile(full)) { found = full; break; }
    }
    if (!found.empty()) {
        // Only hits are cached: a file downloaded later must still be found.
        std::lock_guard<std::shared_mutex> lock(s.mutex);
        s.cache[(ZqFileUtils::sm_findOnlyPackage ? "P:" : "A:") + std::string(path)] = found;
    }
    return found;
}

// Matches the exact path text, with no folder search and no change of slashes. The returned
// pointer keeps the bytes alive even if Set or Remove drops the entry meanwhile.
std::shared_ptr<const std::vector<unsigned char>> memoryFile(const char* path) {
    if (!path || !*path) return nullptr;
    zqfile::State& s = state();
    std::shared_lock<std::shared_mutex> lock(s.mutex);
    if (s.memoryFiles.empty()) return nullptr;
    auto it = s.memoryFiles.find(path);
    return it == s.memoryFiles.end() ? nullptr : it->second;
}

// The read bytes, ended by a zero, when all len arrived; else null, logged, and data freed.
unsigned char* finishRead(unsigned char* data, size_t got, int64_t len, const std::string& full, unsigned long* size) {
    if (got != static_cast<size_t>(len)) {
        engine::logError("ZqFileUtils: short read of %s", full.c_str());
        delete[] data;
        return nullptr;
    }
    // Both callers allocate len + 1 bytes, which leaves room for this zero.
    data[len] = 0;
    if (size) *size = static_cast<unsigned long>(len);
    return data;
}

// Decides whether readWhole may serve the request. "rb" and an absent mode qualify; "r+b", "w" and
// "a" do not.
bool readOnlyMode(const char* mode) {
    if (!mode || !*mode) return true;
    return mode[0] == 'r' && !std::strchr(mode, '+');
}

// The whole file through one descriptor: no stream, so loader threads reading side by side
// meet in no process-wide stream list. Null, logged, when it cannot be read whole.
unsigned char* readWhole(const std::string& full, unsigned long* size) {
    const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        engine::logError("ZqFileUtils: cannot open %s", full.c_str());
        return nullptr;
    }
    struct stat st;
    // Asks the open descriptor and not the path, so the size belongs to the file being read even
    // if the path is replaced meanwhile. Anything but a regular file gives -1 and is refused
    // below. An empty file gives 0 and still returns a buffer, holding just the ending zero.
    const int64_t len = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<int64_t>(st.st_size) : -1;
    if (len < 0 || len > kMaxReadBytes) {
        engine::logError("ZqFileUtils: cannot read %s (size %lld)", full.c_str(), static_cast<long long>(len));
        ::close(fd);
        return nullptr;
    }
    auto* data = new unsigned char[static_cast<size_t>(len) + 1];
    size_t got = 0;
    // One read may deliver fewer bytes than asked for, so the loop goes on from got. An
    // interrupted call is repeated; an error or an early end of file leaves got below len, which
    // finishRead turns into null.
    while (got < static_cast<size_t>(len)) {
        const ssize_t n = ::read(fd, data + got, static_cast<size_t>(len) - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    return finishRead(data, got, len, full, size);
}

// The code becomes a folder name, so dots and slashes must not pass: "en_US" is accepted, "../x"
// is not.
bool validLocaleCode(const std::string& code) {
    if (code.empty() || code.size() > 16) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

}  // namespace

void ZqFileUtils::SetResourcePath(const char* path) {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    state().resource = zqfile::asFolder(path);
    // Cached hits may point into the old folder, or hide a file in the new one.
    forgetLookups();
}
std::string ZqFileUtils::GetResourcePath() {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    return state().resource;
}
void ZqFileUtils::SetAppSupportPath(const char* path) {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    // Lookups do not search this folder, so the cached ones stay valid.
    state().appSupport = zqfile::asFolder(path);
    state().unsetReported &= ~unsigned(zqfile::kAppSupportRoot);
}
std::string ZqFileUtils::GetAppSupportPath() {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    zqfile::State& s = state();
    return s.appSupport.empty() ? zqfile::unsetRoot(s, zqfile::kAppSupportRoot, "app support path") : s.appSupport;
}
void ZqFileUtils::SetTmpPath(const char* path) {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    state().tmp = zqfile::asFolder(path);
    state().unsetReported &= ~unsigned(zqfile::kTmpRoot);
}
std::string ZqFileUtils::GetTmpPath() {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    zqfile::State& s = state();
    return s.tmp.empty() ? zqfile::unsetRoot(s, zqfile::kTmpRoot, "tmp path") : s.tmp;
}
std::string ZqFileUtils::GetCDNDataPath() {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    zqfile::State& s = state();
    // While no CDN path is stored, the answer is worked out on each call and follows the app
    // support path.
    if (!s.cdn.empty()) return s.cdn;
    return s.appSupport.empty() ? zqfile::unsetRoot(s, zqfile::kAppSupportRoot, "app support path") : s.appSupport;
}
void ZqFileUtils::SetCDNDataPath(const char* path) {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    state().cdn = zqfile::asFolder(path);
}

// Line ends and trailing spaces are cut from the locale text before it is checked. With the root
// "/d/" and the line "en_US" plus a carriage return, the path becomes "/d/_LanguagePack/en_US/".
bool ZqFileUtils::UpdateCDNDataPath(const char* localeFileName) {
    std::string root;
    {
        std::lock_guard<std::shared_mutex> lock(state().mutex);
        zqfile::State& s = state();
        if (s.appSupport.empty()) {
            // The CDN data path stays unset too, so it follows the root once the host sets it.
            zqfile::unsetRoot(s, zqfile::kAppSupportRoot, "app support path");
            return false;
        }
        // A copy, so that the file is read without the lock and SetCDNDataPath, which takes the
        // same mutex, can be called below.
        root = s.appSupport;
    }
    std::string locale;
    if (localeFileName && *localeFileName && zqfile::isSafeRelative(localeFileName)) {
        std::ifstream in(root + localeFileName);
        if (in) std::getline(in, locale);
        while (!locale.empty() && (locale.back() == '\r' || locale.back() == ' ')) locale.pop_back();
        // Bounds the text that the error below may log; validLocaleCode accepts no more than 16
        // characters anyway.
        if (locale.size() > 198) locale.resize(198);
    }
    bool ok = validLocaleCode(locale);
    if (!ok && !locale.empty()) engine::logError("ZqFileUtils: ignored locale file text \"%s\"", locale.c_str());
    // Without a valid locale the root itself is stored as a fixed copy. A later SetAppSupportPath
    // does not move it, so this method has to run again after such a change.
    SetCDNDataPath(ok ? (root + "_LanguagePack/" + locale + "/").c_str() : root.c_str());
    return ok;
}

void ZqFileUtils::SetDownloadedCachePath(const char* path) {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    state().downloadedCache = zqfile::asFolder(path);
    forgetLookups();
}
std::string ZqFileUtils::GetDownloadedCachePath() {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    return state().downloadedCache;
}

void ZqFileUtils::SetWritablePathType(int type) {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    state().writableType = type;
}
int ZqFileUtils::GetWritablePathType() {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    return state().writableType;
}
std::string ZqFileUtils::GetWritablePath() {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    zqfile::State& s = state();
    std::string root;
    // Types 0 and 2 fall back towards the app support path, but type 1 has no fallback. With no
    // external root, type 2 gives the internal one, and with neither set the app support path.
    // Unknown types act like 3.
    switch (s.writableType) {
    case 0: root = s.storageRoot[0].empty() ? s.appSupport : s.storageRoot[0]; break;
    case 1: root = s.tmp; break;
    case 2: root = !s.storageRoot[1].empty() ? s.storageRoot[1] : !s.storageRoot[0].empty() ? s.storageRoot[0] : s.appSupport; break;
    default: root = s.appSupport; break;
    }
    return root.empty() ? zqfile::unsetRoot(s, zqfile::kWritableRoot, "writable path") : root;
}

void ZqFileUtils::AddSearchPath(const char* folder) {
    std::string f = zqfile::asFolder(folder);
    if (f.empty()) return;
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    // Folders are searched in the order they were added, so an earlier one wins.
    state().searchFolders.push_back(f);
    forgetLookups();
}
void ZqFileUtils::RemoveAllSearchPaths() {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    state().searchFolders.clear();
    forgetLookups();
}
void ZqFileUtils::ClearSearchPath() {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    // The search folders stay; just the remembered hits go. Needed when files have changed on
    // disk, since a cached hit is not checked again.
    forgetLookups();
}

std::string ZqFileUtils::FindFileBySearchPath(const char* path, bool keepNameWhenAbsent) {
    std::string found = resolve(path);
    // The name handed back here was not found, so a caller that sets the flag cannot take a
    // non-empty result as proof of a file.
    if (found.empty() && keepNameWhenAbsent && path) return std::string(path);
    return found;
}

// Asks in the same order as GetFileDataQuiet, so a path held only in memory counts as existing.
bool ZqFileUtils::IsFileExist(const char* path) { return memoryFile(path) || !resolve(path).empty(); }

bool ZqMemoryFiles::Set(const char* path, const void* data, std::size_t size) {
    // Keys are relative content paths, as lookups use them. An absolute path or one with a ".."
    // part is refused.
    if (!path || !*path || path[0] == '/' || !zqfile::isSafeRelative(path)) {
        engine::logError("ZqFileUtils: refused memory file path \"%s\"", path ? path : "");
        return false;
    }
    if ((!data && size > 0) || size > static_cast<uint64_t>(kMaxReadBytes)) {
        engine::logError("ZqFileUtils: refused memory file %s (%zu bytes)", path, size);
        return false;
    }
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The bytes are copied before the lock is taken, so a large file does not stall readers, and
    // the caller may free its data afterwards. Null with size 0 makes an empty file. An existing
    // entry is replaced, while readers of the old bytes keep theirs.
    auto held = std::make_shared<const std::vector<unsigned char>>(bytes, bytes + size);
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    state().memoryFiles[path] = std::move(held);
    return true;
}

bool ZqMemoryFiles::Remove(const char* path) {
    if (!path) return false;
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    return state().memoryFiles.erase(path) != 0;
}

void ZqMemoryFiles::Clear() {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    state().memoryFiles.clear();
}

unsigned char* ZqFileUtils::GetFileData(const char* path, const char* mode, unsigned long* size) {
    unsigned char* data = GetFileDataQuiet(path, mode, size);
    // Looks the path up again to tell a missing file from one that exists but could not be read;
    // the read itself has already logged the latter.
    if (!data && path && GetIsPopupNotify() && resolve(path).empty()) engine::log("ZqFileUtils: file not found: %s", path);
    return data;
}

unsigned char* ZqFileUtils::GetFileDataQuiet(const char* path, const char* mode, unsigned long* size) {
    // Set first, so that every failure below leaves 0.
    if (size) *size = 0;
    // Memory files come before the disk, whatever the mode. The caller gets its own copy because
    // it will free the buffer with delete[].
    if (auto held = memoryFile(path)) {
        auto* data = new unsigned char[held->size() + 1];
        if (!held->empty()) std::memcpy(data, held->data(), held->size());
        data[held->size()] = 0;
        if (size) *size = static_cast<unsigned long>(held->size());
        return data;
    }
    std::string full = resolve(path);
    if (full.empty()) return nullptr;
    if (readOnlyMode(mode)) return readWhole(full, size);
    // Modes that may write go through stdio, so that fopen gives them their usual meaning.
    FILE* f = std::fopen(full.c_str(), mode && *mode ? mode : "rb");
    if (!f) {
        engine::logError("ZqFileUtils: cannot open %s", full.c_str());
        return nullptr;
    }
    unsigned char* data = nullptr;
    // Starts at -1 so that a failed seek ends in the same refusal as a failed ftell.
    int64_t len = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) len = std::ftell(f);
    if (len < 0 || len > kMaxReadBytes || std::fseek(f, 0, SEEK_SET) != 0) {
        engine::logError("ZqFileUtils: cannot read %s (size %lld)", full.c_str(), static_cast<long long>(len));
        std::fclose(f);
        return nullptr;
    }
    data = new unsigned char[static_cast<size_t>(len) + 1];
    size_t got = std::fread(data, 1, static_cast<size_t>(len), f);
    std::fclose(f);
    return finishRead(data, got, len, full, size);
}

void ZqFileUtils::SetIsPopupNotify(bool notify) {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    state().popupNotify = notify;
}
bool ZqFileUtils::GetIsPopupNotify() {
    std::lock_guard<std::shared_mutex> lock(state().mutex);
    return state().popupNotify;
}

// Whichever separator comes last counts, so mixed paths work. A path ending in a separator gives
// empty text.
std::string ZqFileUtils::ExtractFileName(const char* path) {
    if (!path) return std::string();
    const char* slash = std::strrchr(path, '/');
    const char* back = std::strrchr(path, '\\');
    const char* last = slash > back ? slash : back;
    return std::string(last ? last + 1 : path);
}

std::string ZqFileUtils::ExtractFolder(const char* path) {
    if (!path) return std::string();
    std::string p(path);
    size_t pos = p.find_last_of("/\\");
    // Keeps the separator, so a file name can be appended directly: "Data/Option.dat" gives
    // "Data/". A bare file name gives empty text.
    return pos == std::string::npos ? std::string() : p.substr(0, pos + 1);
}

bool ZqFileUtils::CreateFolder(const char* path) {
    if (!path || !*path) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // The folder's presence decides, not the result of the creation: an existing folder is a
    // success, a file in its place is not.
    return fs::is_directory(path, ec);
}

int64_t ZqFileUtils::GetFileSize(const char* fullPath) {
    // Takes the path as it stands, with no folder search and no memory files. A folder gives -1
    // too.
    if (!fullPath) return -1;
    struct stat st;
    if (::stat(fullPath, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

void ZqFileUtils::Reset() {
    {
        std::lock_guard<std::shared_mutex> lock(state().mutex);
        // The assignment leaves out the mutex, so it can stay locked while everything else is
        // replaced.
        state() = zqfile::State{};
        // Raised and not set back to 0, so callers comparing it with a kept value notice the
        // reset.
        ++s_lookupGeneration;
    }
    // The flag lives outside State, so the assignment above does not cover it.
    sm_findOnlyPackage = false;
}
