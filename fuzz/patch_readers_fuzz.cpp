// Feeds arbitrary bytes to the readers of downloaded patch content: manifests, version files
// (current and older), the address table and zip archives unpacked into a scratch folder.
//
// Input: one control byte, then the content.
//   bits 0-1  0 manifest, 1 version files, 2 address table, 3 archive
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <cjson/cJSON.h>

#include "screens/Patch/CJSONObject.h"
#include "screens/Patch/PatchManifest.h"
#include "screens/Patch/PatchReplaceIP.h"
#include "screens/Patch/PatchUtil.h"
#include "engine/Log.h"

namespace {

std::string& scratch() {
    static std::string dir = [] {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/patchfuzz-XXXXXX";
        char* made = mkdtemp(pattern);
        if (!made) std::abort();
        return std::string(made) + "/";
    }();
    return dir;
}

void manifest(const std::string& text) {
    CJSONObject json;
    // stripBOM edits its argument, so it works on a copy; it runs before the parse so that a
    // leading byte order mark does not reach the JSON parser.
    std::string copy = text;
    PatchManifest::stripBOM(copy);
    if (!json.parse(copy)) return;
    PatchManifest::Lists lists;
    PatchManifest::readLists(json.getJson(), lists);
    std::string base = PatchManifest::baseURL(json.getJson(), "https://h/PatchV63/en_us/android/patch.json?1");
    for (const PatchDataInfo& e : lists.main)
        for (const std::string& name : e.fileNames) {
            std::string rel;
            // A refused name is a normal outcome and is skipped; the checks below apply only to
            // the cleaned name of an accepted one.
            if (!PatchUtil::safeEntryName(name.c_str(), name.size(), rel)) continue;
            // An accepted name is relative and holds no ".." element.
            if (rel[0] == '/') std::abort();
            size_t start = 0;
            // Looks at each element between slashes: "a/../b" yields "a" and then "..", which
            // aborts, while "a/..b" passes. The last element sets end to the size, so start
            // becomes size + 1 and the loop ends before compare could throw for a start past the
            // end.
            while (start <= rel.size()) {
                size_t end = rel.find('/', start);
                if (end == std::string::npos) end = rel.size();
                if (rel.compare(start, end - start, "..") == 0) std::abort();
                start = end + 1;
            }
            (void)(base + name);
        }
    int latest = PatchManifest::latestVersion(lists.main);
    (void)latest;
}

void versions(const std::string& text) {
    PatchManifest::Versions v;
    PatchManifest::readVersionFile(text.c_str(), v);
    // Whatever the first read left in v, even after a refusal, must print as a file that reads
    // back with the same main version.
    std::string printed = PatchManifest::writeVersionFile(v);
    PatchManifest::Versions back;
    if (!PatchManifest::readVersionFile(printed.c_str(), back) || back.mainVersion != v.mainVersion) std::abort();
    std::map<std::string, int> sub;
    PatchManifest::readLegacySubVersion(text.c_str(), sub);
    int duplicates = 0;
    PatchManifest::readLegacyMapVersion(text.c_str(), v, &duplicates);
    PatchManifest::readLegacyMainVersion(text.c_str());
}

void table(const uint8_t* data, size_t size) {
    PatchReplaceIP t;
    if (!t.parseData(data, size)) return;
    std::string entry;
    // getLastIndex is inclusive, and the cap of 64 keeps a large table from slowing a run. The
    // sample address has a port, a path and a query, so the host must be picked out from among
    // them.
    for (int i = 0; i <= t.getLastIndex() && i < 64; ++i) t.makeResolveEntry("https://cdn.example:8443/a?b", i, entry);
}

void archive(const uint8_t* data, size_t size) {
    const std::string zip = scratch() + "in.zip";
    const std::string out = scratch() + "out/";
    FILE* f = std::fopen(zip.c_str(), "wb");
    if (!f) return;
    std::fwrite(data, 1, size, f);
    // Closing flushes the bytes to disk, which must happen before extractFile opens the archive by
    // its path.
    std::fclose(f);
    std::vector<std::string> files;
    PatchUtil::extractFile(zip.c_str(), out.c_str(), true, &files, nullptr);
    // "..name" is an ordinary file; only a whole ".." element climbs out.
    for (const std::string& name : files) {
        if (name.empty() || name[0] == '/') std::abort();
        // The added slashes let one search find ".." at either end too: "a/.." becomes "/a/../".
        const std::string padded = "/" + name + "/";
        if (padded.find("/../") != std::string::npos) std::abort();
    }
    // The folder is shared by all inputs of the process, so it is cleared to keep one archive's
    // files from affecting the next.
    PatchUtil::removeDirectory(out.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
        return true;
    }();
    (void)quiet;
    // The control byte must exist before it is read, and size - 1 would wrap around for an empty
    // input.
    if (size < 1) return 0;
    const uint8_t mode = data[0] & 3;
    const uint8_t* body = data + 1;
    const size_t n = size - 1;
    // The version readers receive this through c_str() and so see it only up to the first zero
    // byte, while manifest gets the full length.
    const std::string text(reinterpret_cast<const char*>(body), n);
    switch (mode) {
        case 0: manifest(text); break;
        case 1: versions(text); break;
        case 2: table(body, n); break;
        default: archive(body, n); break;
    }
    return 0;
}
