// Feeds arbitrary bytes to the readers of the downloaded client configuration and server
// state, the map-pack lists of a manifest and the stored checksum lists.
//
// Input: one control byte, then the content.
//   bits 0-1  0 client configuration, 1 server state, 2 map-pack lists, 3 checksum list
//   bits 2-3  the locale the reader is given: en, tr, ar, de
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <cjson/cJSON.h>

#include "screens/Patch/CJSONObject.h"
#include "screens/Patch/ClientConfig.h"
#include "screens/Patch/PatchManifest.h"
#include "screens/Patch/XwUtil.h"
#include "engine/Log.h"

namespace {

const char* kLocales[] = {"en", "tr", "ar", "de"};

std::string& scratch() {
    static std::string dir = [] {
        char pattern[] = "/tmp/configfuzz-XXXXXX";
        char* made = mkdtemp(pattern);
        if (!made) std::abort();
        std::string d = std::string(made) + "/";
        FILE* f = std::fopen((d + "a.png").c_str(), "wb");
        if (f) {
            std::fputs("alpha", f);
            std::fclose(f);
        }
        return d;
    }();
    return dir;
}

void mapPacks(const std::string& text) {
    CJSONObject json;
    if (!json.parse(text)) return;
    PatchManifest::Lists lists;
    PatchManifest::readLists(json.getJson(), lists);
    uint64_t total = 0, biggest = 0;
    for (auto& kv : lists.map) {
        // The map list holds only map keys, each entry of the map kind.
        if (!PatchManifest::isMapResKey(kv.first)) std::abort();
        for (const PatchDataInfo& e : kv.second) {
            total += e.unzipSize;
            if (e.zipSize > biggest) biggest = e.zipSize;
            if (e.fileNames.size() != e.fileSizes.size() || e.fileNames.size() != e.fileSha256.size()) std::abort();
            if (e.kind != PATCH_KIND_MAP || e.name != kv.first) std::abort();
        }
    }
    (void)total;
}

}  // namespace

// Refused inputs are the common case here: their log lines go nowhere.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int kind = data[0] & 3;
    const std::string locale = kLocales[(data[0] >> 2) & 3];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (kind) {
    case 0: {
        CJSONObject json;
        json.parse(text);
        ClientConfig config;
        ClientConfigReader::read(json, locale, config);
        if (config.masterIP.size() > ClientConfig::kMaxText || config.noticeWebViewURL.size() > ClientConfig::kMaxText)
            std::abort();
        break;
    }
    case 1: {
        CJSONObject json;
        json.parse(text);
        ServerState state;
        ClientConfigReader::read(json, locale, state);
        if (!state.present && (state.isOff() || state.isQA() || !state.title.empty())) std::abort();
        break;
    }
    case 2:
        mapPacks(text);
        break;
    default: {
        XwUtil::CCheckSumCreator creator;
        creator.load("{\"patterns\":[\"*\"]}", scratch().c_str());
        XwUtil::CCheckSumDiff diff;
        creator.compareCheckSumJSONData(text.c_str(), diff);
        std::string out;
        diff.getJSONData(out);
        XwUtil::_wildcard_match(text.c_str(), "a.png");
        break;
    }
    }
    return 0;
}
