/*
 * Fingerprints a set of content files with MD5 and compares that set with a stored JSON list. A
 * spec file is read whole, parsed, and its patterns and file names are turned into checksums keyed
 * by name. That sorted map is the creator's shared state: it is printed as JSON, hashed again into
 * one total, or held against a list to fill a difference object. Loading must come before these
 * steps, since they read only the map and never the disk. Failing steps return false, many of them
 * leaving a code that the last error reports.
 */
#include "XwUtil.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cjson/cJSON.h>
#include <mbedtls/md.h>
#include <mbedtls/md5.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/Log.h"
#include "engine/PathJoin.h"
#include "zqrender/ZqBase64.h"

namespace XwUtil {

namespace {

// Owns a parsed or built tree, so the early returns below free it without a call of their own.
typedef std::unique_ptr<cJSON, void (*)(cJSON*)> JsonPtr;

// stat follows symbolic links, so a link to a regular file counts; a folder or a path that can't
// be read does not.
bool isRegularFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A listed name must stay inside the checksum list's folder.
bool safeListedName(const char* name) {
    // Absolute names are refused up front because they would not be relative to the folder.
    if (!name || !*name || name[0] == '/' || name[0] == '\\') return false;
    const char* element = name;
    for (const char* p = name;; ++p) {
        if (*p == '/' || *p == '\\' || *p == '\0') {
            // Only an element that is exactly two dots is refused: "a/../b" fails, while "a..b"
            // passes. The terminating NUL is treated like a separator so that a trailing ".." is
            // caught too.
            if (p - element == 2 && element[0] == '.' && element[1] == '.') return false;
            if (*p == '\0') break;
            element = p + 1;
        }
    }
    return true;
}

// An empty result means printing failed, as even an empty object prints as "{}"; callers rely on
// that. The text comes from cJSON's allocator and has to go back through cJSON_free.
std::string printUnformatted(const cJSON* json) {
    char* text = cJSON_PrintUnformatted(json);
    if (!text) return std::string();
    std::string out(text);
    cJSON_free(text);
    return out;
}

}  // namespace

std::string _getFilePath(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(0, slash);
}

std::string _getFileName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool _wildcard_match(const char* pattern, const char* name) {
    if (!pattern || !name) return false;
    // Greedy walk that goes back to the last "*": the same answers as trying every tail,
    // without the exponential cost of many stars.
    const char* star = nullptr;
    // Where the next retry starts in the name. For "a*c" and "abcc", the star first takes nothing,
    // then "b", then "bc" when the name goes on after the first "c", and the last "c" matches.
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' || (*pattern && *pattern == *name)) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    // The name is used up here, so the match holds only if nothing but stars was left in the
    // pattern.
    return *pattern == '\0';
}

bool makeMD5CheckSum(const void* data, size_t len, stMD5CheckSum& out) {
    // Empty input is refused, so an empty text has no checksum.
    if (!data || len == 0) return false;
    return mbedtls_md5_ret(static_cast<const unsigned char*>(data), len, out.digest) == 0;
}

bool convertBase64(const void* data, size_t len, std::string& out) {
    out.clear();
    if (!data) return false;
    return ZqBase64::Encode(data, len, out);
}

bool makeBase64CheckSum(const std::string& text, std::string& out) {
    stMD5CheckSum sum;
    if (!makeMD5CheckSum(text.data(), text.size(), sum)) {
        out.clear();
        return false;
    }
    return convertBase64(sum.digest, sizeof sum.digest, out);
}

// ---- file loader and name maker ----

bool _CFileDataLoader::load(const char* path) {
    clear();
    if (!path || !*path) return false;
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    char buf[4096];
    size_t n;
    bool ok = true;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        // Tested before the block is appended, so the buffer never grows past the limit; a file of
        // exactly kMaxBytes is still accepted.
        if (m_data.size() + n > kMaxBytes) {
            engine::logError("checksum list refused: \"%s\" is larger than %zu bytes", path, kMaxBytes);
            ok = false;
            break;
        }
        m_data.insert(m_data.end(), buf, buf + n);
    }
    // fread returns 0 both at the end of the file and on an error; without this test a partly read
    // file would pass as complete.
    if (std::ferror(f)) ok = false;
    std::fclose(f);
    if (!ok) {
        clear();
        return false;
    }
    // The size is taken before the NUL is added and so leaves it out. An empty file loads
    // successfully with size 0.
    m_size = m_data.size();
    m_data.push_back('\0');
    return true;
}

void _CFileDataLoader::clear() {
    // Swapping with a temporary gives the memory back, which vector::clear would not.
    std::vector<char>().swap(m_data);
    m_size = 0;
}

bool _CFileNameMaker::setPath(const char* folder, size_t extra) {
    clear();
    if (!folder) return false;
    m_buffer.reserve(std::strlen(folder) + 1 + extra);
    m_buffer = engine::withSlash(folder);
    m_folderLength = m_buffer.size();
    return true;
}

// Cuts the buffer back to the folder before appending, so names don't pile up. The returned
// pointer is into that buffer: use it before the next call on this object.
const char* _CFileNameMaker::makeFileName(const char* name) {
    m_buffer.resize(m_folderLength);
    if (name) m_buffer += name;
    return m_buffer.c_str();
}

void _CFileNameMaker::clear() {
    m_buffer.clear();
    m_folderLength = 0;
}

// ---- difference ----

bool CCheckSumDiff::update(const std::string& name, int status) {
    switch (status) {
    case STATUS_SAME:
        m_status.erase(name);
        return true;
    case STATUS_MISSING:
    case STATUS_MODIFIED:
    case STATUS_NEW:
        m_status[name] = status;
        return true;
    default:
        return false;
    }
}

int CCheckSumDiff::getCount(int status) const {
    int n = 0;
    for (auto& kv : m_status)
        if (kv.second == status) ++n;
    return n;
}

// New files are left out: with one missing, two modified and three new entries the result is 3.
int CCheckSumDiff::getCountChanged() const { return getCount(STATUS_MISSING) + getCount(STATUS_MODIFIED); }

bool CCheckSumDiff::getJSONData(std::string& out) const {
    out.clear();
    JsonPtr root(cJSON_CreateObject(), cJSON_Delete);
    if (!root) return false;
    cJSON* mod = cJSON_AddArrayToObject(root.get(), "ModFiles");
    cJSON* added = cJSON_AddArrayToObject(root.get(), "NewFiles");
    cJSON* missing = cJSON_AddArrayToObject(root.get(), "Missing");
    if (!mod || !added || !missing) return false;
    for (auto& kv : m_status) {
        cJSON* target = kv.second == STATUS_MODIFIED ? mod : kv.second == STATUS_NEW ? added : missing;
        // The array takes ownership of the string item, and the root frees it with the rest.
        cJSON_AddItemToArray(target, cJSON_CreateString(kv.first.c_str()));
    }
    out = printUnformatted(root.get());
    return !out.empty();
}

// ---- creator ----

bool CCheckSumCreator::fail(int error) {
    // Returns false so that a caller can record the code and leave in one statement.
    m_error = error;
    return false;
}

void CCheckSumCreator::clear() {
    m_checkSums.clear();
    m_error = 0;
}

bool CCheckSumCreator::addCheckSum(const char* path, const char* name) {
    if (!path || !*path) return fail(ERR_NO_PATH);
    // Without a name the key is the last part of the path; a path ending in a separator gives an
    // empty key and is refused.
    const std::string key = name ? std::string(name) : _getFileName(path);
    if (key.empty()) return fail(ERR_NO_NAME);
    unsigned char digest[16];
    const mbedtls_md_info_t* md5 = mbedtls_md_info_from_type(MBEDTLS_MD_MD5);
    // The regular-file test comes first because opening a folder for reading can succeed on some
    // platforms.
    if (!md5 || !isRegularFile(path) || mbedtls_md_file(md5, path, digest) != 0) return fail(ERR_HASH);
    std::string text;
    if (!convertBase64(digest, sizeof digest, text) || text.size() > 64) return fail(ERR_BASE64);
    // Adding the same key again replaces the earlier checksum.
    m_checkSums[key] = text;
    return true;
}

bool CCheckSumCreator::addCheckSumDir(const char* folder, const std::vector<std::string>& patterns) {
    if (!folder || !*folder) return fail(ERR_NO_FOLDER);
    _CFileNameMaker maker;
    if (!maker.setPath(folder, 256)) return fail(ERR_NAME_BUFFER_FOLDER);
    DIR* dir = opendir(folder);
    if (!dir) return fail(ERR_NO_FOLDER);
    std::vector<std::string> names;
    while (struct dirent* entry = readdir(dir)) {
        const char* n = entry->d_name;
        if (std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0) continue;
        for (const std::string& p : patterns)
            if (_wildcard_match(p.c_str(), n)) {
                names.push_back(n);
                // One matching pattern is enough; going on would list a file once for each pattern
                // it fits.
                break;
            }
    }
    // The names are collected first, so the folder is already closed when a failed checksum
    // returns early below.
    closedir(dir);
    for (const std::string& n : names) {
        const char* path = maker.makeFileName(n.c_str());
        if (!isRegularFile(path)) continue;  // folders are not descended into
        if (!addCheckSum(path, n.c_str())) return false;
    }
    return true;
}

bool CCheckSumCreator::load(const char* specText, const char* folder) {
    clear();
    if (!specText || !*specText) return fail(ERR_NO_SPEC);
    JsonPtr root(cJSON_Parse(specText), cJSON_Delete);
    if (!root || !cJSON_IsObject(root.get())) return fail(ERR_SPEC_NOT_JSON);
    const cJSON* patterns = cJSON_GetObjectItemCaseSensitive(root.get(), "patterns");
    // Both lists are optional: a spec of "{}" loads as an empty set.
    if (cJSON_IsArray(patterns)) {
        std::vector<std::string> list;
        const cJSON* p = nullptr;
        cJSON_ArrayForEach(p, patterns) {
            if (!cJSON_IsString(p) || !p->valuestring) return fail(ERR_PATTERN_NOT_STRING);
            list.push_back(p->valuestring);
        }
        if (!list.empty() && !addCheckSumDir(folder, list)) return false;
    }
    const cJSON* names = cJSON_GetObjectItemCaseSensitive(root.get(), "filenames");
    if (cJSON_IsArray(names)) {
        _CFileNameMaker maker;
        if (!maker.setPath(folder ? folder : "", 256)) return fail(ERR_NAME_BUFFER_FILES);
        const cJSON* n = nullptr;
        cJSON_ArrayForEach(n, names) {
            if (!cJSON_IsString(n) || !n->valuestring) return false;
            if (!safeListedName(n->valuestring)) {
                engine::logError("checksum list refused: \"%s\" lies outside the list's folder", n->valuestring);
                return false;
            }
            // The key is the name as listed, subfolder included, so "sub/a.txt" stays distinct
            // from "a.txt". A failure here keeps the checksums added so far.
            if (!addCheckSum(maker.makeFileName(n->valuestring), n->valuestring)) return false;
        }
    }
    return true;
}

bool CCheckSumCreator::loadfile(const char* specPath) {
    // Clearing before the read keeps checksums of an earlier load from surviving a spec that can't
    // be read.
    clear();
    _CFileDataLoader file;
    if (!specPath || !file.load(specPath)) return fail(ERR_SPEC_READ);
    const std::string folder = _getFilePath(specPath);
    return load(file.data(), folder.c_str());
}

bool CCheckSumCreator::getJSONData(std::string& out) const {
    out.clear();
    JsonPtr root(cJSON_CreateObject(), cJSON_Delete);
    if (!root) return false;
    for (auto& kv : m_checkSums)
        if (!cJSON_AddStringToObject(root.get(), kv.first.c_str(), kv.second.c_str())) return false;
    // The map is sorted by name, so the text doesn't depend on the order in which the folder was
    // read or the files were added.
    out = printUnformatted(root.get());
    return !out.empty();
}

bool CCheckSumCreator::getTotalMD5Str(std::string& out) const {
    std::string list;
    if (!getJSONData(list)) {
        out.clear();
        return false;
    }
    // The hash covers names as well as contents, so renaming a file changes the total. An empty
    // set still has one, made from "{}".
    return makeBase64CheckSum(list, out);
}

bool CCheckSumCreator::compareCheckSumJSONData(const char* listText, CCheckSumDiff& diff) const {
    diff.clear();
    // Files only on disk stay "new" unless the list names them.
    for (auto& kv : m_checkSums) diff.update(kv.first, CCheckSumDiff::STATUS_NEW);
    // On this and the next failure the difference already holds every file as new, so check the
    // return value before using it.
    if (!listText) return false;
    JsonPtr root(cJSON_Parse(listText), cJSON_Delete);
    if (!root || !cJSON_IsObject(root.get())) {
        engine::logError("checksum list refused: not a JSON object");
        return false;
    }
    // With a and b on disk and a list naming an unchanged b and an absent c, a stays new, b is
    // removed and c becomes missing. A listed value that isn't a string counts as modified.
    for (const cJSON* m = root->child; m; m = m->next) {
        if (!m->string) continue;
        auto it = m_checkSums.find(m->string);
        int status;
        if (it == m_checkSums.end()) status = CCheckSumDiff::STATUS_MISSING;
        else if (cJSON_IsString(m) && m->valuestring && it->second == m->valuestring) status = CCheckSumDiff::STATUS_SAME;
        else status = CCheckSumDiff::STATUS_MODIFIED;
        diff.update(m->string, status);
    }
    return true;
}

int makeFileCheckSumTotalMD5Str(const char* specPath, std::string& out) {
    out.clear();
    CCheckSumCreator creator;
    if (!creator.loadfile(specPath) || !creator.getTotalMD5Str(out)) {
        // A failure that left no code falls through; the output is empty then, so the result is 1.
        if (creator.getLastError() != 0) return creator.getLastError();
    }
    return out.empty() ? 1 : 0;
}

bool getFileCheckSumTotalMD5Str(const char* specPath, std::string& out) {
    return makeFileCheckSumTotalMD5Str(specPath, out) == 0;
}

}  // namespace XwUtil
