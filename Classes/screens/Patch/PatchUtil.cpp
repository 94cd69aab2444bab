#include "PatchUtil.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "model/Account/cGlobal.h"
#include "engine/PathJoin.h"
#include "zqrender/ZqZip.h"

namespace PatchUtil {

bool isExistDirectory(const char* path) {
    if (!path) return false;
    DIR* dir = opendir(path);
    if (!dir) return false;
    closedir(dir);
    return true;
}

bool isDirectory(const char* path) {
    if (!path) return false;
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool makeDirectory(const char* path) {
    if (!path) return false;
    std::string folder(path);
    for (char& c : folder)
        if (c == '\\') c = '/';
    size_t last = folder.rfind('/');
    if (last != std::string::npos) folder.resize(last + 1);
    if (folder.empty()) return false;
    if (isDirectory(folder.c_str())) return true;

    size_t pos = folder.compare(0, 2, "//") == 0 ? 2 : 0;
    while ((pos = folder.find('/', pos)) != std::string::npos) {
        if (pos > 0) {
            std::string prefix = folder.substr(0, pos);
            if (!isDirectory(prefix.c_str())) mkdir(prefix.c_str(), 0777);
        }
        ++pos;
    }
    if (folder.back() != '/' && !isDirectory(folder.c_str())) mkdir(folder.c_str(), 0777);
    return isDirectory(folder.c_str());
}

bool removeDirectory(const char* path) {
    if (!path) return false;
    DIR* dir = opendir(path);
    if (!dir) return false;
    const std::string base = engine::withSlash(path);
    while (struct dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        std::string child = base + entry->d_name;
        struct stat st;
        // lstat: a link to a folder is removed as a link, so nothing outside is touched.
        if (lstat(child.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            removeDirectory(child.c_str());
        else
            unlink(child.c_str());
    }
    closedir(dir);
    rmdir(path);
    return true;
}

std::string getURLPath(const char* url) {
    if (!url) return std::string();
    std::string s(url);
    size_t q = s.find('?');
    if (q != std::string::npos) s.resize(q);
    size_t slash = s.rfind('/');
    if (slash != std::string::npos) s.resize(slash);
    return s;
}

void replace(std::string& text, const char* from, const char* to) {
    if (!from || !*from || !to) return;
    size_t fromLen = std::strlen(from), toLen = std::strlen(to);
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, fromLen, to);
        pos += toLen;
    }
}

int64_t getNowInt6UTC() {
    time_t now = static_cast<time_t>(cGlobal::sharedClass()->getDeviceTime());
    struct tm t;
    gmtime_r(&now, &t);
    return static_cast<int64_t>(t.tm_year) * 100000000LL + static_cast<int64_t>(t.tm_mon) * 1000000LL +
           t.tm_mday * 10000LL + t.tm_hour * 100LL + t.tm_min;
}

bool safeEntryName(const char* name, size_t length, std::string& out) {
    out.clear();
    if (!name || length == 0 || length >= kMaxEntryName) return false;
    if (std::memchr(name, '\0', length)) return false;
    std::string s(name, length);
    for (char& c : s)
        if (c == '\\') c = '/';
    if (s[0] == '/') return false;
    if (s.size() >= 2 && s[1] == ':') return false;  // a drive letter is absolute too
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find('/', start);
        if (end == std::string::npos) end = s.size();
        if (s.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    out = s;
    return true;
}

namespace {

bool isLinkEntry(const unz_file_info& info) {
    // Unix-made entries keep their mode in the high half of the external attributes.
    const uLong madeBy = info.version >> 8;
    if (madeBy != 3) return false;
    const mode_t mode = static_cast<mode_t>((info.external_fa >> 16) & 0xFFFF);
    return S_ISLNK(mode);
}

// True when the real folder lies inside the real root (or is it).
bool insideRoot(const std::string& realRoot, const std::string& folder) {
    char resolved[PATH_MAX];
    if (!realpath(folder.c_str(), resolved)) return false;
    std::string r(resolved);
    if (r == realRoot) return true;
    const std::string prefix = engine::withSlash(realRoot);
    return r.compare(0, prefix.size(), prefix) == 0;
}

// Opens the entry's target for writing; never through a link. -1 on failure.
int openTarget(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return -1;
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
}

bool writeAll(int fd, const char* data, size_t n) {
    while (n > 0) {
        ssize_t w = write(fd, data, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

int extractAll(unzFile zip, const std::string& dest, std::vector<std::string>* outFiles) {
    char nameBuf[kMaxEntryName + 1];
    unz_file_info info;

    // One walk over the directory first: a damaged directory or any refused entry fails the
    // archive before a single file is written.
    int rc = unzGoToFirstFile(zip);
    while (rc == UNZ_OK) {
        if (unzGetCurrentFileInfo(zip, &info, nameBuf, sizeof nameBuf, nullptr, 0, nullptr, 0) != UNZ_OK)
            return EXTRACT_DAMAGED;
        std::string rel;
        if (!safeEntryName(nameBuf, info.size_filename, rel) || isLinkEntry(info)) return EXTRACT_DAMAGED;
        rc = unzGoToNextFile(zip);
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE) return EXTRACT_DAMAGED;

    const std::string rootFolder = engine::withSlash(dest);
    if (!makeDirectory(rootFolder.c_str())) return EXTRACT_DAMAGED;
    char realRootBuf[PATH_MAX];
    if (!realpath(dest.c_str(), realRootBuf)) return EXTRACT_DAMAGED;
    const std::string realRoot(realRootBuf);

    std::vector<char> block(kExtractBlock);
    rc = unzGoToFirstFile(zip);
    while (rc == UNZ_OK) {
        if (unzGetCurrentFileInfo(zip, &info, nameBuf, sizeof nameBuf, nullptr, 0, nullptr, 0) != UNZ_OK)
            return EXTRACT_DAMAGED;
        std::string rel;
        if (!safeEntryName(nameBuf, info.size_filename, rel)) return EXTRACT_DAMAGED;
        if (unzOpenCurrentFile(zip) != UNZ_OK) return EXTRACT_DAMAGED;
        const std::string target = dest + rel;
        if (!makeDirectory(target.c_str())) return EXTRACT_DAMAGED;
        size_t slash = target.rfind('/');
        const std::string folder = slash == std::string::npos ? dest : target.substr(0, slash + 1);
        if (!insideRoot(realRoot, folder)) return EXTRACT_DAMAGED;

        if (rel.back() != '/') {
            int fd = openTarget(target);
            if (fd < 0) return EXTRACT_DAMAGED;
            int result = EXTRACT_OK;
            for (;;) {
                int n = unzReadCurrentFile(zip, block.data(), static_cast<unsigned>(block.size()));
                if (n < 0) { result = EXTRACT_DAMAGED; break; }
                if (n == 0) break;
                if (!writeAll(fd, block.data(), static_cast<size_t>(n))) { result = EXTRACT_WRITE_FAIL; break; }
            }
            if (close(fd) != 0 && result == EXTRACT_OK) result = EXTRACT_WRITE_FAIL;
            if (result != EXTRACT_OK) return result;
            if (outFiles) outFiles->push_back(rel);
        }
        unzCloseCurrentFile(zip);
        rc = unzGoToNextFile(zip);
    }
    return rc == UNZ_END_OF_LIST_OF_FILE ? EXTRACT_OK : EXTRACT_DAMAGED;
}

}  // namespace

int extractFile(const char* zipPath, const char* destFolder, bool removeZip, std::vector<std::string>* outFiles,
                std::vector<std::string>* outExtra) {
    if (!zipPath || !destFolder) return EXTRACT_BAD_ARGUMENT;
    if (outFiles) outFiles->clear();
    if (outExtra) outExtra->clear();
    unzFile zip = unzOpen(zipPath);
    if (!zip) {
        // An archive that cannot be opened goes too: left in place, the next run would resume
        // it at its full size, take it as complete and fail on it again.
        if (removeZip) std::remove(zipPath);
        return EXTRACT_OPEN_FAIL;
    }
    int result = extractAll(zip, destFolder, outFiles);
    unzCloseCurrentFile(zip);
    unzClose(zip);
    if (removeZip) std::remove(zipPath);
    return result;
}

}  // namespace PatchUtil
