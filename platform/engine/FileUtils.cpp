/*
 * Finds resources by name, reads files whole and replaces files by way of a temporary copy. Reads
 * resolve the name with fullPathForFilename() and pass the result to readWhole(); writes and the
 * folder operations use the path as given. Search paths, resource root and writable path live in
 * one lazily created instance. Folders are stored with a trailing slash, so building a path is
 * plain concatenation.
 */
#include "engine/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/Log.h"
#include "engine/PathJoin.h"

namespace engine {
namespace {

// Owned here. A pointer obtained from getInstance() is dangling after destroyInstance(); fetch it
// again instead of keeping it.
FileUtils* g_fileUtils = nullptr;

// stat() follows symbolic links, so a link to a regular file counts, while a folder does not.
bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// An unset and an empty HOME are treated alike and give "/tmp/.local/share/diceboard/".
std::string defaultWritablePath() {
    const char* home = std::getenv("HOME");
    std::string base = home && *home ? std::string(home) : std::string("/tmp");
    return base + "/.local/share/diceboard/";
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!g_fileUtils) g_fileUtils = new FileUtils();
    return g_fileUtils;
}

void FileUtils::destroyInstance() {
    delete g_fileUtils;
    g_fileUtils = nullptr;
}

FileUtils::FileUtils() : m_writablePath(defaultWritablePath()) {}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths.clear();
    // Going through addSearchPath() adds the slashes and drops duplicates; the first occurrence
    // keeps its place.
    for (const std::string& p : paths) addSearchPath(p);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string p = withSlash(path);
    // Compared after the slash is added, so "res" and "res/" are one entry. A path already listed
    // stays where it is, even when front is set.
    for (const std::string& existing : m_searchPaths)
        if (existing == p) return;
    if (front)
        m_searchPaths.insert(m_searchPaths.begin(), p);
    else
        m_searchPaths.push_back(p);
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) { m_resourceRoot = withSlash(path); }

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return filename;
    if (isAbsolutePath(filename)) return filename;
    // Relative search paths hang under the resource root (the working folder when it is empty).
    for (const std::string& dir : m_searchPaths) {
        // With root "/app/", search path "hd/" and name "a.png", this tries "/app/hd/a.png"; the
        // root's own "/app/a.png" follows after the loop.
        std::string candidate = isAbsolutePath(dir) ? dir : m_resourceRoot + dir;
        candidate += filename;
        if (isRegularFile(candidate)) return candidate;
    }
    if (isRegularFile(m_resourceRoot + filename)) return m_resourceRoot + filename;
    // A returned name is no proof that the file exists. Opening it then looks in the working
    // folder.
    return filename;
}

std::string FileUtils::getWritablePath() const {
    // Checked on each call, so a folder deleted in the meantime is made again. The path is
    // returned even if creating it fails.
    if (!isDirectoryExist(m_writablePath)) createDirectory(m_writablePath);
    return m_writablePath;
}

void FileUtils::setWritablePath(const std::string& path) {
    if (path.empty()) {
        logError("FileUtils::setWritablePath: empty path");
        return;
    }
    m_writablePath = withSlash(path);
}

bool FileUtils::readWhole(const std::string& path, std::string* out) const {
    out->clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        logError("FileUtils: cannot open \"%s\": %s", path.c_str(), std::strerror(errno));
        return false;
    }
    struct stat st;
    // Type and size come from the open handle, not the path, so they describe the very file being
    // read. A folder can open successfully in "rb" mode and is turned away here.
    if (::fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        logError("FileUtils: \"%s\" is not a regular file", path.c_str());
        return false;
    }
    // Tested before the resize, so an oversized file costs no memory.
    if (static_cast<unsigned long long>(st.st_size) > MAX_READ_BYTES) {
        std::fclose(f);
        logError("FileUtils: \"%s\" is too large (%lld bytes)", path.c_str(), static_cast<long long>(st.st_size));
        return false;
    }
    out->resize(static_cast<std::size_t>(st.st_size));
    // An empty file skips fread and succeeds with empty output. If the file shrinks after fstat,
    // the count falls short and the read fails as a whole.
    std::size_t got = out->empty() ? 0 : std::fread(&(*out)[0], 1, out->size(), f);
    bool ok = got == out->size() && !std::ferror(f);
    std::fclose(f);
    if (!ok) {
        out->clear();
        logError("FileUtils: short read of \"%s\"", path.c_str());
    }
    return ok;
}

// An empty result can mean a failed read or an empty file; isFileExist() helps tell them apart.
std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string bytes;
    if (filename.empty() || !readWhole(fullPathForFilename(filename), &bytes)) return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string text;
    if (filename.empty() || !readWhole(fullPathForFilename(filename), &text)) return {};
    return text;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    if (path.empty()) {
        logError("FileUtils::write: empty path");
        return false;
    }
    // The temporary file sits beside the target, so the rename stays within one folder.
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        logError("FileUtils: cannot write \"%s\": %s", path.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = text.empty() || std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Buffered data may fail to reach the disk only at flush or close, so both results count. The
    // call stands left of && so that it runs even after an earlier failure; otherwise the handle
    // would leak.
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    // Only the rename touches the target, so after a failure it still has its old content.
    if (!ok) {
        std::remove(tmp.c_str());
        logError("FileUtils: writing \"%s\" failed: %s", path.c_str(), std::strerror(errno));
    }
    return ok;
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const {
    return writeStringToFile(std::string(data.begin(), data.end()), path);
}

bool FileUtils::isFileExist(const std::string& filename) const {
    if (filename.empty()) return false;
    return isRegularFile(fullPathForFilename(filename));
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // An error is ignored if the folder exists after all, for example because another process just
    // made it.
    if (ec && !isDirectoryExist(path)) {
        logError("FileUtils: cannot create \"%s\": %s", path.c_str(), ec.message().c_str());
        return false;
    }
    return isDirectoryExist(path);
}

bool FileUtils::removeFile(const std::string& path) const {
    // On POSIX this removes an empty folder as well as a file.
    if (std::remove(path.c_str()) != 0) {
        logError("FileUtils: cannot remove \"%s\": %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool FileUtils::removeDirectory(const std::string& path) const {
    std::error_code ec;
    // Deletes the whole tree. A path that does not exist is no error and returns true.
    std::filesystem::remove_all(path, ec);
    if (ec) {
        logError("FileUtils: cannot remove \"%s\": %s", path.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool FileUtils::renameFile(const std::string& oldPath, const std::string& newPath) const {
    // On POSIX an existing target file is replaced; a move to another file system fails.
    if (std::rename(oldPath.c_str(), newPath.c_str()) != 0) {
        logError("FileUtils: cannot rename \"%s\": %s", oldPath.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

long long FileUtils::getFileSize(const std::string& filename) const {
    struct stat st;
    std::string path = fullPathForFilename(filename);
    // Folders and an empty name also give -1.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

}  // namespace engine
