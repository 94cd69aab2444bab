#pragma once
// File access for the engine and the game: resources are found through an ordered list of
// search paths; the writable path is where settings and caches go (the host sets it, tests
// point it at a temporary folder). Reads are whole-file and capped; failures return empty data
// or false with a log line.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    // Largest file read whole (bigger files are refused).
    static constexpr std::size_t MAX_READ_BYTES = 256u * 1024 * 1024;

    static FileUtils* getInstance();
    // Back to the defaults (no search paths, the default writable path). For tests.
    static void destroyInstance();

    // ----- lookup -----
    // Search paths are tried in order; each ends with '/'. The resource root is tried last.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    void setDefaultResourceRootPath(const std::string& path);
    const std::string& getDefaultResourceRootPath() const { return m_resourceRoot; }
    // The first existing file for the name; an absolute path is returned as it is; a name found
    // nowhere is returned unchanged.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    // ----- writable path -----
    // Ends with '/'; created on first use.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);
    // The host's choice of storage kind, kept for callers that pass it through.
    void setWritablePathType(int type) { m_writablePathType = type; }
    int getWritablePathType() const { return m_writablePathType; }

    // ----- whole files (names go through fullPathForFilename) -----
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    // Writes to a temporary file and renames it over the target, so a crash never leaves half a
    // file. Paths are used as given.
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const;
    bool writeStringToFile(const std::string& text, const std::string& path) const;

    // ----- the file system -----
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    // Creates every missing folder on the way.
    bool createDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    bool removeDirectory(const std::string& path) const;
    bool renameFile(const std::string& oldPath, const std::string& newPath) const;
    // -1 when missing.
    long long getFileSize(const std::string& filename) const;

private:
    FileUtils();
    bool readWhole(const std::string& path, std::string* out) const;

    std::vector<std::string> m_searchPaths;
    std::string m_resourceRoot;
    std::string m_writablePath;
    int m_writablePathType = 0;
};

}  // namespace engine
