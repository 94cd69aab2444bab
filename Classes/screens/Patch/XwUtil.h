#pragma once
// Fingerprints of a set of content files: the MD5 of each file as base64 text, the list of
// them as JSON, one total checksum over that list, and a comparison of a stored list with the
// files on disk. MD5 only fingerprints here; the patch run's own checks use SHA-256.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace XwUtil {

// The part of a path up to its last "/" or "\" (the whole path when there is none).
std::string _getFilePath(const std::string& path);
// The part of a path after its last "/" or "\".
std::string _getFileName(const std::string& path);
// "*" matches any run of characters (the empty one too), "?" exactly one.
bool _wildcard_match(const char* pattern, const char* name);

struct stMD5CheckSum {
    unsigned char digest[16];
};

bool makeMD5CheckSum(const void* data, size_t len, stMD5CheckSum& out);
bool convertBase64(const void* data, size_t len, std::string& out);
// Base64 of the MD5 of a text.
bool makeBase64CheckSum(const std::string& text, std::string& out);

// A whole file in memory, NUL-terminated.
class _CFileDataLoader {
public:
    // Checksum lists are small; anything larger is refused rather than read whole.
    static constexpr size_t kMaxBytes = 4u << 20;
    bool load(const char* path);
    void clear();
    const char* data() const { return m_data.empty() ? "" : m_data.data(); }
    size_t size() const { return m_size; }

private:
    std::vector<char> m_data;
    size_t m_size = 0;
};

// A folder path ending in "/" to which file names are appended.
class _CFileNameMaker {
public:
    bool setPath(const char* folder, size_t extra);
    const char* makeFileName(const char* name);
    void clear();

private:
    std::string m_buffer;
    size_t m_folderLength = 0;
};

class CCheckSumDiff {
public:
    enum eSTATUS {
        STATUS_MISSING = 1,   // listed, not on disk
        STATUS_MODIFIED = 2,  // content differs
        STATUS_SAME = 3,      // same content: removes the entry
        STATUS_NEW = 4,       // on disk, not listed
    };
    bool update(const std::string& name, int status);
    int getCount(int status) const;
    int getCountChanged() const;
    size_t size() const { return m_status.size(); }
    bool empty() const { return m_status.empty(); }
    void clear() { m_status.clear(); }
    // {"ModFiles":[…],"NewFiles":[…],"Missing":[…]}, unformatted.
    bool getJSONData(std::string& out) const;
    const std::map<std::string, int>& entries() const { return m_status; }

private:
    std::map<std::string, int> m_status;
};

class CCheckSumCreator {
public:
    enum {
        ERR_SPEC_READ = 101,
        ERR_NO_SPEC = 201,
        ERR_SPEC_NOT_JSON = 202,
        ERR_PATTERN_NOT_STRING = 203,
        ERR_NAME_BUFFER_FILES = 204,
        ERR_NO_PATH = 301,
        ERR_NO_NAME = 302,
        ERR_HASH = 303,
        ERR_BASE64 = 304,
        ERR_NO_FOLDER = 401,
        ERR_NAME_BUFFER_FOLDER = 402,
    };

    bool addCheckSum(const char* path, const char* name = nullptr);
    bool addCheckSumDir(const char* folder, const std::vector<std::string>& patterns);
    bool load(const char* specText, const char* folder);
    bool loadfile(const char* specPath);
    bool getJSONData(std::string& out) const;
    bool getTotalMD5Str(std::string& out) const;
    bool compareCheckSumJSONData(const char* listText, CCheckSumDiff& diff) const;
    void clear();

    int getLastError() const { return m_error; }

private:
    bool fail(int error);
    std::map<std::string, std::string> m_checkSums;
    int m_error = 0;
};

// 0 when a total checksum was made; the creator's error code when a step failed with one;
// 1 when the result is empty.
int makeFileCheckSumTotalMD5Str(const char* specPath, std::string& out);
bool getFileCheckSumTotalMD5Str(const char* specPath, std::string& out);

}  // namespace XwUtil
