#pragma once
// Readers and writers of the patch manifest and the version files. They work on cJSON trees
// and texts only, so they can be checked (and fuzzed) without the manager.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PatchTypes.h"

struct cJSON;

namespace PatchManifest {

// Reads one "UpdateFileList" array into entries sorted by ascending version. Elements without
// an integer "Version" and files without a "FileName" are skipped; sizes are 64-bit.
void analyzePatchFile(const cJSON* fileList, std::vector<PatchDataInfo>& out);
// The archive base URL of a manifest fetched from manifestURL ("UpdateBaseURL" with
// "##CURPATH##" replaced by the manifest's folder, else that folder).
std::string baseURL(const cJSON* manifest, const std::string& manifestURL);
// The lists of a manifest: main list and the "SubUpdate" members, map packs ("map_…") apart.
struct Lists {
    std::vector<PatchDataInfo> main;
    std::map<std::string, std::vector<PatchDataInfo>> sub;
    std::map<std::string, std::vector<PatchDataInfo>> map;
};
void readLists(const cJSON* manifest, Lists& out);
// Highest version of a list (its last entry), 0 when empty.
int latestVersion(const std::vector<PatchDataInfo>& list);

std::string makeMapResKey(int mapKind);
bool isMapResKey(const std::string& name);

// What a version file records.
struct Versions {
    int mainVersion = 0;
    std::map<std::string, int> sub;
    std::map<std::string, int> map;
    int lastCheckMapNo = -1;
    std::set<int> reserved;
};
// Reads "versioninfo.json"; false when the text is not a JSON object (nothing changed then).
bool readVersionFile(const char* text, Versions& out);
std::string writeVersionFile(const Versions& v);
// Older files. "VersionInfo.ini": first line as an integer, negative as 0.
int readLegacyMainVersion(const char* text);
// "SubVersionInfo.json": member name -> version. False when not an object.
bool readLegacySubVersion(const char* text, std::map<std::string, int>& out);
// "MapResVersionInfo.json"; `duplicates` counts map keys met twice (the later value wins).
bool readLegacyMapVersion(const char* text, Versions& out, int* duplicates);

// Strips a leading UTF-8 byte-order mark from a text longer than the mark itself.
void stripBOM(std::string& text);

}  // namespace PatchManifest
