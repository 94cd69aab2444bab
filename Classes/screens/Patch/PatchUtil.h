#pragma once
// Stateless helpers of the patch manager: folders, URLs, the cache-busting stamp and the
// extraction of downloaded archives. Paths use "/" separators; nothing here logs or throws.
#include <cstdint>
#include <string>
#include <vector>

namespace PatchUtil {

// Result codes of extractFile.
enum {
    EXTRACT_OK = 0,
    EXTRACT_BAD_ARGUMENT = 1,
    EXTRACT_OPEN_FAIL = 2,
    EXTRACT_WRITE_FAIL = 3,  // the storage is full
    EXTRACT_DAMAGED = 4,     // damaged archive, unreadable entry, refused name or target
};

// Entry names this long or longer are refused.
constexpr size_t kMaxEntryName = 260;
// Bytes unpacked and written per step: large, so a big entry costs few reads and writes.
constexpr size_t kExtractBlock = 1u << 20;

bool isExistDirectory(const char* path);
bool isDirectory(const char* path);
// Creates every missing folder up to the last "/" of the path (mode 0777).
bool makeDirectory(const char* path);
// Deletes the folder and everything in it. Links are removed, never followed. False only when
// the folder cannot be opened.
bool removeDirectory(const char* path);
// The URL cut at its first "?" and then before its last "/"; empty for null.
std::string getURLPath(const char* url);
// Replaces every occurrence of `from`, scanning on after each inserted `to`.
void replace(std::string& text, const char* from, const char* to);
// (years since 1900) * 1e8 + month(0-11) * 1e6 + day * 1e4 + hour * 100 + minute, in UTC.
int64_t getNowInt6UTC();
// Checks an archive entry name and gives the relative path to write ("\" read as "/").
// False for absolute names, ".." elements, names of kMaxEntryName bytes or more and empty names.
bool safeEntryName(const char* name, size_t length, std::string& out);
// Unpacks the archive into destFolder (the entry name follows the folder directly). With
// removeZip the archive is deleted whatever the result.
int extractFile(const char* zipPath, const char* destFolder, bool removeZip,
                std::vector<std::string>* outFiles, std::vector<std::string>* outExtra);

}  // namespace PatchUtil
