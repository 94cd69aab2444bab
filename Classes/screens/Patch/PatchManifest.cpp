/*
 * Turns the patch manifest into sorted update lists, and reads and writes the record of installed
 * versions. readLists passes the main list and those under SubUpdate through analyzePatchFile,
 * then marks the entries as main, map or sub. readVersionFile and writeVersionFile share one JSON
 * layout, while the readLegacy functions take the older forms. Nothing is kept between calls;
 * trees parsed or built here are freed here, and trees passed in stay with the caller.
 */
#include "PatchManifest.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "PatchUtil.h"

namespace PatchManifest {

namespace {

// An integral JSON number within int range.
bool readInt(const cJSON* item, int& out) {
    // cJSON_IsNumber is false for null, so callers can pass a failed lookup straight in.
    if (!cJSON_IsNumber(item) || !std::isfinite(item->valuedouble)) return false;
    double v = item->valuedouble;
    // The range test has to come before the cast, since converting an out-of-range double to int
    // is undefined. A fraction is cut off: 2.9 gives 2.
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// A byte count: a whole non-negative number that a double holds exactly.
bool readSize(const cJSON* item, int64_t& out) {
    if (!cJSON_IsNumber(item) || !std::isfinite(item->valuedouble)) return false;
    double v = item->valuedouble;
    // The bound is 2 to the power 53; beyond it a double skips whole numbers. Both -1 and 1.5 are
    // refused.
    if (v < 0 || v > 9007199254740992.0 || std::floor(v) != v) return false;
    out = static_cast<int64_t>(v);
    return true;
}

// 64 hex digits, lower-cased; anything else never matches an archive.
std::string readSha256(const cJSON* item) {
    // "!" marks a digest that is present but unusable. It is kept apart from the empty string,
    // which analyzePatchFile stores when the manifest gives none.
    if (!cJSON_IsString(item) || !item->valuestring) return "!";
    std::string s(item->valuestring);
    if (s.size() != 64) return "!";
    for (char& c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return "!";
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// Compares against the room left instead of adding first, because an unsigned sum would wrap to a
// small number.
uint64_t addSaturated(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

}  // namespace

// Fills out with one entry per usable element, in ascending version order. fileNames, fileSizes
// and fileSha256 run in parallel: index i means the same archive in all three, so a push to one
// needs a push to the others.
void analyzePatchFile(const cJSON* fileList, std::vector<PatchDataInfo>& out) {
    out.clear();
    if (!cJSON_IsArray(fileList)) return;
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, fileList) {
        int version = 0;
        // An element without a readable Version is dropped together with its files.
        if (!cJSON_IsObject(element) || !readInt(cJSON_GetObjectItemCaseSensitive(element, "Version"), version))
            continue;
        PatchDataInfo info;
        info.version = version;
        const cJSON* files = cJSON_GetObjectItemCaseSensitive(element, "File");
        if (cJSON_IsArray(files)) {
            const cJSON* file = nullptr;
            cJSON_ArrayForEach(file, files) {
                if (!cJSON_IsObject(file)) continue;
                const cJSON* name = cJSON_GetObjectItemCaseSensitive(file, "FileName");
                // Skips a nameless file before anything is pushed, which keeps the three lists
                // aligned.
                if (!cJSON_IsString(name) || !name->valuestring) continue;
                info.fileNames.push_back(name->valuestring);
                // -1 stands for a size the manifest does not give.
                int64_t size = -1;
                const cJSON* sizeItem = cJSON_GetObjectItemCaseSensitive(file, "size");
                if (sizeItem) {
                    // Only real sizes enter the total; a negative marker cast to unsigned would
                    // become a huge number. The total is therefore too low when a size is missing.
                    if (readSize(sizeItem, size)) info.zipSize = addSaturated(info.zipSize, static_cast<uint64_t>(size));
                    else size = -2;  // present but unusable: the archive can never match it
                }
                info.fileSizes.push_back(size);
                int64_t unzip = 0;
                if (readSize(cJSON_GetObjectItemCaseSensitive(file, "UnZipSize"), unzip))
                    info.unzipSize = addSaturated(info.unzipSize, static_cast<uint64_t>(unzip));
                const cJSON* sha = cJSON_GetObjectItemCaseSensitive(file, "sha256");
                info.fileSha256.push_back(sha ? readSha256(sha) : std::string());
            }
        }
        out.push_back(std::move(info));
    }
    // latestVersion depends on this order. Entries with equal versions may end up in any order
    // among themselves.
    std::sort(out.begin(), out.end(),
              [](const PatchDataInfo& a, const PatchDataInfo& b) { return a.version < b.version; });
}

// Without a usable UpdateBaseURL the archives are looked for beside the manifest.
// "##CURPATH##/files" becomes the manifest's folder followed by "/files".
std::string baseURL(const cJSON* manifest, const std::string& manifestURL) {
    std::string folder = PatchUtil::getURLPath(manifestURL.c_str());
    const cJSON* base = cJSON_IsObject(manifest) ? cJSON_GetObjectItemCaseSensitive(manifest, "UpdateBaseURL") : nullptr;
    if (!cJSON_IsString(base) || !base->valuestring) return folder;
    std::string s(base->valuestring);
    PatchUtil::replace(s, "##CURPATH##", folder.c_str());
    return s;
}

void readLists(const cJSON* manifest, Lists& out) {
    // Cleared before any check, so an unusable manifest leaves empty lists and not those of an
    // earlier one.
    out.main.clear();
    out.sub.clear();
    out.map.clear();
    if (!cJSON_IsObject(manifest)) return;
    analyzePatchFile(cJSON_GetObjectItemCaseSensitive(manifest, "UpdateFileList"), out.main);
    for (PatchDataInfo& e : out.main) e.kind = PATCH_KIND_MAIN;
    const cJSON* subs = cJSON_GetObjectItemCaseSensitive(manifest, "SubUpdate");
    if (!cJSON_IsObject(subs)) return;
    const cJSON* member = nullptr;
    cJSON_ArrayForEach(member, subs) {
        if (!member->string || !*member->string || !cJSON_IsObject(member)) continue;
        const std::string name(member->string);
        std::vector<PatchDataInfo> list;
        analyzePatchFile(cJSON_GetObjectItemCaseSensitive(member, "UpdateFileList"), list);
        // The name alone decides: "map_3" goes to the map lists, anything else to the sub lists.
        // If a name is repeated, the later list replaces the earlier.
        const bool isMap = isMapResKey(name);
        for (PatchDataInfo& e : list) {
            e.kind = isMap ? PATCH_KIND_MAP : PATCH_KIND_SUB;
            e.name = name;
        }
        (isMap ? out.map : out.sub)[name] = std::move(list);
    }
}

// The last entry is the highest only for lists sorted by analyzePatchFile; an empty list gives 0.
int latestVersion(const std::vector<PatchDataInfo>& list) { return list.empty() ? 0 : list.back().version; }

std::string makeMapResKey(int mapKind) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%d", "map_", mapKind);
    return buf;
}

// Names shorter than four characters compare unequal, so they are no map keys; "map_" with nothing
// after it passes.
bool isMapResKey(const std::string& name) { return name.compare(0, 4, "map_") == 0; }


namespace {

// Adds to out without clearing it. Members that are not numbers are skipped, and the last of
// several equal names wins.
void readVersionObject(const cJSON* object, std::map<std::string, int>& out) {
    if (!cJSON_IsObject(object)) return;
    const cJSON* member = nullptr;
    cJSON_ArrayForEach(member, object) {
        int v = 0;
        if (member->string && readInt(member, v)) out[member->string] = v;
    }
}

void readReserved(const cJSON* array, std::set<int>& out) {
    if (!cJSON_IsArray(array)) return;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, array) {
        int n = 0;
        if (readInt(item, n)) out.insert(n);
    }
}

}  // namespace

// True means only that the text was a JSON object. Missing or unreadable values leave out as it
// was, so the caller's starting values act as defaults.
bool readVersionFile(const char* text, Versions& out) {
    if (!text) return false;
    cJSON* root = cJSON_Parse(text);
    if (!cJSON_IsObject(root)) {
        // root is null when parsing failed, which cJSON_Delete accepts.
        cJSON_Delete(root);
        return false;
    }
    int v = 0;
    if (readInt(cJSON_GetObjectItemCaseSensitive(root, "MAIN_VERSION"), v)) out.mainVersion = v;
    const cJSON* sub = cJSON_GetObjectItemCaseSensitive(root, "SUB_VERSION");
    if (cJSON_IsObject(sub)) readVersionObject(cJSON_GetObjectItemCaseSensitive(sub, "VERSION_INFO"), out.sub);
    const cJSON* map = cJSON_GetObjectItemCaseSensitive(root, "MAP_VERSION");
    if (cJSON_IsObject(map)) {
        std::map<std::string, int> maps;
        readVersionObject(cJSON_GetObjectItemCaseSensitive(map, "VERSION_INFO"), maps);
        // Map versions pass through a temporary map so that those below 1 can be left out:
        // {"map_1": 4, "map_2": 0} stores only map_1.
        for (auto& kv : maps)
            if (kv.second >= 1) out.map[kv.first] = kv.second;
        if (readInt(cJSON_GetObjectItemCaseSensitive(map, "LAST_CHECK_MAPNO"), v)) out.lastCheckMapNo = v;
        readReserved(cJSON_GetObjectItemCaseSensitive(map, "RESERVE_DOWNLOAD_MAPNO"), out.reserved);
    }
    cJSON_Delete(root);
    return true;
}

// Writes the layout that readVersionFile reads, so key names and nesting must change in both. An
// empty result means cJSON could not build or print the text, and it should not replace an
// existing file.
std::string writeVersionFile(const Versions& v) {
    cJSON* root = cJSON_CreateObject();
    if (!root) return std::string();
    cJSON_AddNumberToObject(root, "MAIN_VERSION", v.mainVersion);
    cJSON* sub = cJSON_AddObjectToObject(root, "SUB_VERSION");
    cJSON* subInfo = sub ? cJSON_AddObjectToObject(sub, "VERSION_INFO") : nullptr;
    if (subInfo)
        for (auto& kv : v.sub) cJSON_AddNumberToObject(subInfo, kv.first.c_str(), kv.second);
    cJSON* map = cJSON_AddObjectToObject(root, "MAP_VERSION");
    if (map) {
        cJSON* mapInfo = cJSON_AddObjectToObject(map, "VERSION_INFO");
        if (mapInfo)
            for (auto& kv : v.map) cJSON_AddNumberToObject(mapInfo, kv.first.c_str(), kv.second);
        cJSON_AddNumberToObject(map, "LAST_CHECK_MAPNO", v.lastCheckMapNo);
        cJSON* reserved = cJSON_AddArrayToObject(map, "RESERVE_DOWNLOAD_MAPNO");
        if (reserved)
            for (int n : v.reserved) cJSON_AddItemToArray(reserved, cJSON_CreateNumber(n));
    }
    char* printed = cJSON_Print(root);
    std::string text = printed ? printed : "";
    // The printed text is a separate allocation from the tree, already copied into text at this
    // point.
    cJSON_free(printed);
    cJSON_Delete(root);
    return text;
}

// Takes the number at the start of the first line, looking at no more than 199 characters.
// "120\n7" gives 120; null, a negative number or text without digits gives 0.
int readLegacyMainVersion(const char* text) {
    if (!text) return 0;
    char line[200];
    size_t n = 0;
    while (text[n] && text[n] != '\n' && n < sizeof line - 1) {
        line[n] = text[n];
        ++n;
    }
    line[n] = '\0';
    long long v = std::strtoll(line, nullptr, 10);
    if (v < 0) return 0;
    // strtoll stops at the 64-bit limit on overflow, so this also catches numbers of any length.
    return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

// The older form is one flat object of names and versions, without the VERSION_INFO level.
bool readLegacySubVersion(const char* text, std::map<std::string, int>& out) {
    if (!text) return false;
    cJSON* root = cJSON_Parse(text);
    if (!cJSON_IsObject(root)) {
        cJSON_Delete(root);
        return false;
    }
    readVersionObject(root, out);
    cJSON_Delete(root);
    return true;
}

// Here the map versions and the two bookkeeping keys sit side by side in one object, so the name
// decides how a member is read. Results are added to out; duplicates is optional and is set to 0
// even when the text is unusable.
bool readLegacyMapVersion(const char* text, Versions& out, int* duplicates) {
    if (duplicates) *duplicates = 0;
    if (!text) return false;
    cJSON* root = cJSON_Parse(text);
    if (!cJSON_IsObject(root)) {
        cJSON_Delete(root);
        return false;
    }
    std::set<std::string> seen;
    const cJSON* member = nullptr;
    cJSON_ArrayForEach(member, root) {
        if (!member->string) continue;
        const std::string name(member->string);
        int v = 0;
        if (name == "LAST_CHECK_MAPNO") {
            if (readInt(member, v)) out.lastCheckMapNo = v;
        } else if (name == "RESERVE_DOWNLOAD_MAPNO") {
            readReserved(member, out.reserved);
        } else if (isMapResKey(name) && readInt(member, v)) {
            // The insert stands first in the condition, so names are recorded even without a
            // counter. A map listed three times counts as 2.
            if (!seen.insert(name).second && duplicates) ++*duplicates;
            // The later entry wins, even when it removes the map: map_3 with 5 and then with 0
            // leaves no map_3.
            if (v >= 1) out.map[name] = v;
            else out.map.erase(name);
        }
    }
    cJSON_Delete(root);
    return true;
}

// With the mark still in front, readLegacyMainVersion would find no digits and return 0. A text
// consisting of the mark alone is left unchanged.
void stripBOM(std::string& text) {
    if (text.size() > 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
}

}  // namespace PatchManifest
