/*
 * Gives the patch manager this edition's addresses, folders and limits, and takes settings back
 * from the JSON it downloads. onInitialize registers the state, configuration and manifest
 * addresses, built from the zone's base and the protocol number; onCompleteDownloadJson later
 * hands the configuration and the manifest to their handlers. The platform folder has to be set
 * before onInitialize, which copies it into the manifest address. The server table and the CA text
 * are shared by the whole process, each behind its own mutex. ReadVersion stands apart from this
 * flow and reads the installed version from disk.
 */
#include "KaroPatchManager_Vestan.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "CJSONObject.h"
#include "KaroPatchManager.h"
#include "PatchManifest.h"
#include "PatchUtil.h"
#include "model/Account/cGlobal.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "engine/PathJoin.h"
#include "zqrender/ZqFileUtils.h"

std::string KaroPatchManager_Vestan::m_downloadPath;
std::string KaroPatchManager_Vestan::m_patchPlatformPath;

namespace {

// The edition's content servers, one per zone. Settings: setBaseURL replaces them.
std::mutex s_baseLock;
// Returns a reference into the shared table, so callers hold s_baseLock for as long as they use
// it.
std::map<int, std::string>& baseURLs() {
    static std::map<int, std::string> urls = {
        {ZONE_QA_STUDIO, "https://qa.studio-content.invalid/ZoneQA"},
        {ZONE_QA, "https://qa.content.invalid/ZoneQA"},
        {ZONE_REAL, "https://content.invalid/ZoneReal"},
        {ZONE_TEST, "https://test.content.invalid/ZoneTEST"},
    };
    return urls;
}

// The cast to unsigned char matters: std::tolower is undefined for negative char values.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The pattern must hold exactly one %d: "PatchV%d/ServerState.json" becomes
// "PatchV63/ServerState.json". Results over 127 characters are cut.
std::string format63(const char* pattern) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, KaroPatchManager_Vestan::kProtocolVersion);
    return buf;
}

std::mutex s_trustLock;
std::string& trustedCertificates() {
    static std::string pem;
    return pem;
}

}  // namespace

// Replaces the whole text. Handles already set up by setCURLOption keep what they were given.
void KaroPatchManager_Vestan::setTrustedCertificates(const std::string& pem) {
    std::lock_guard<std::mutex> lock(s_trustLock);
    trustedCertificates() = pem;
}

void KaroPatchManager_Vestan::setCURLOption(void* handle) {
    std::string pem;
    {
        // Copies under the lock, so a concurrent setTrustedCertificates cannot change the text
        // while libcurl reads it.
        std::lock_guard<std::mutex> lock(s_trustLock);
        pem = trustedCertificates();
    }
    if (pem.empty() || !handle) return;
    curl_blob blob;
    blob.data = const_cast<char*>(pem.data());
    blob.len = pem.size();
    // libcurl takes its own copy; without this flag the handle would keep a pointer to pem, which
    // dies at the end of this function.
    blob.flags = CURL_BLOB_COPY;
    curl_easy_setopt(static_cast<CURL*>(handle), CURLOPT_CAINFO_BLOB, &blob);
}

// Returns a copy, which stays valid after the lock is released even if setBaseURL replaces the
// entry.
std::string KaroPatchManager_Vestan::_getBaseURL(int zone) {
    std::lock_guard<std::mutex> lock(s_baseLock);
    auto& urls = baseURLs();
    auto it = urls.find(zone);
    // Any zone not listed is the live server.
    return it == urls.end() ? urls[ZONE_REAL] : it->second;
}

void KaroPatchManager_Vestan::setBaseURL(int zone, const std::string& url) {
    std::lock_guard<std::mutex> lock(s_baseLock);
    // The range test relies on the zone values running from 0 to 3 without gaps. Other zones are
    // ignored and so keep falling back to the live server.
    if (zone >= ZONE_QA_STUDIO && zone <= ZONE_TEST) baseURLs()[zone] = url;
}

std::string KaroPatchManager_Vestan::_makeURL(int zone, const std::string& path) {
    // A URL, not a file path: the server's base is used as it is given.
    return _getBaseURL(zone) + "/" + path;
}

std::string KaroPatchManager_Vestan::getURL_ServerState() const {
    return _makeURL(m_zone, format63("PatchV%d/ServerState.json"));
}

std::string KaroPatchManager_Vestan::getURL_ConfigJSON() const {
    return _makeURL(m_zone, format63("PatchV%d/KavanRondel.json"));
}

// The base goes in by replacement after formatting, so its length does not count against buf.
// ##CDN_PLATFORM## is still in the result: locale "ko" gives the base plus
// "/PatchV63/ko/##CDN_PLATFORM##/patch.json", and onInitialize fills in the rest.
std::string KaroPatchManager_Vestan::getURL_PatchJSONfromLocale(int zone, const std::string& locale) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "##CURPATH##/PatchV%d/%s/%s/patch.json", kProtocolVersion, locale.c_str(),
                  "##CDN_PLATFORM##");
    std::string url(buf);
    PatchUtil::replace(url, "##CURPATH##", _getBaseURL(zone).c_str());
    return url;
}

std::string KaroPatchManager_Vestan::getURL_PatchJSON() const {
    CLocalizeManager* loc = CLocalizeManager::sharedClass();
    // The locale the player asked for wins; the current one is used only when there is no such
    // choice.
    std::string locale = loc->GetLocaleUserWant();
    if (locale.empty()) locale = loc->GetLocale();
    return getURL_PatchJSONfromLocale(m_zone, lower(locale));
}

int KaroPatchManager_Vestan::onInitialize() {
    m_downloadPath = CLocalizeManager::sharedClass()->GetDownloadPathUserWant();
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    pm->setJsonURL(PATCH_MANAGER_JSON_SERVER_STATE, getURL_ServerState());
    pm->setJsonURL(PATCH_MANAGER_JSON_CONFIG, getURL_ConfigJSON());
    std::string patch = getURL_PatchJSON();
    // While m_patchPlatformPath is empty, the address would have an empty folder before
    // patch.json.
    PatchUtil::replace(patch, "##CDN_PLATFORM##", m_patchPlatformPath.c_str());
    pm->setJsonURL(PATCH_MANAGER_JSON_PATCH, patch);
    m_appliedUpdates.clear();
    return 0;
}

// Stores a copy of the list, one entry per call in call order, until onInitialize clears them.
void KaroPatchManager_Vestan::onUpdatePatchVersion(std::vector<PatchDownloadFileInfo>* files) {
    if (files) m_appliedUpdates.push_back(*files);
}

void KaroPatchManager_Vestan::onCompleteDownloadJson(PM_CDN_JSON_TYPE kind) {
    if (kind == PATCH_MANAGER_JSON_CONFIG) completeDownloadConfigJson();
    else if (kind == PATCH_MANAGER_JSON_PATCH) completeDownloadCommonJson();
}

// Limits the option to 1 through 64: 0 gives 1 and 200 gives 64. The test is made on the 64-bit
// value, so a huge option cannot wrap when narrowed.
int KaroPatchManager_Vestan::getMapResDownloadMaxThreadCount() {
    int64_t n = gDataFileMan ? gDataFileMan->getClientOption(82) : 1;
    return n < 1 ? 1 : (n > 64 ? 64 : static_cast<int>(n));
}

void KaroPatchManager_Vestan::completeDownloadConfigJson() {
    CJSONObject& config = KaroPatchManager::getInstance()->getJsonInfo(PATCH_MANAGER_JSON_CONFIG);
    std::string value = "0";
    config.getParamString("BigPatch_Condition", value);
    // Text without a leading number counts as 0; empty text keeps the earlier condition.
    if (!value.empty()) m_bigPatchCondition = std::atoll(value.c_str());
    // Review builds: the configuration may name another manifest address; it is worked out as
    // in full and left unused, since no review build takes its manifest from it.
    int review = 0;
    std::string akamai;
    if (config.getParamInt("ReviewVersion_iOS", review) && review == kBuildNumber &&
        config.getParamString("AKAMAI_PATCH_URL", akamai)) {
        CLocalizeManager* loc = CLocalizeManager::sharedClass();
        std::string locale = loc->GetLocaleUserWant().empty() ? loc->GetLocale() : loc->GetLocaleUserWant();
        PatchUtil::replace(akamai, "##LOCALE##", locale.c_str());
    }
}

// A setting is passed on only when its getter reports success; otherwise the current one stays.
void KaroPatchManager_Vestan::completeDownloadCommonJson() {
    CJSONObject& manifest = KaroPatchManager::getInstance()->getJsonInfo(PATCH_MANAGER_JSON_PATCH);
    int partition = 0;
    if (manifest.getParamInt("MoneyPartition", partition)) cGlobal::sharedClass()->setMoneyPartition(partition);
    std::string font;
    if (manifest.getParamString("DefaultFontName", font))
        CLocalizeManager::sharedClass()->setDefaultFontFileName(font.c_str());
}

// When onInitialize runs after this, it sets m_downloadPath again from the locale manager but
// keeps the platform folder.
void KaroPatchManager_Vestan::updateDownloadPath() {
    m_downloadPath = ZqFileUtils::GetCDNDataPath();
    m_patchPlatformPath = "android";
    ZqFileUtils::SetDownloadedCachePath(m_downloadPath.c_str());
}

int KaroPatchManager_Vestan::ReadVersion(const std::string& folderIn) {
    const std::string folder = engine::withSlash(folderIn);
    // The current version file first: once it exists the older file is gone, and reading
    // only the older file would report 100 for ever.
    if (FILE* f = std::fopen((folder + "versioninfo.json").c_str(), "rb")) {
        std::string text;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() < (1u << 20)) text.append(buf, n);
        std::fclose(f);
        CJSONObject json;
        int version = 0;
        // A file that does not parse or has no MAIN_VERSION falls through to the older file.
        if (json.parse(text) && json.getParamInt("MAIN_VERSION", version)) return version < 0 ? 0 : version;
    }
    FILE* f = std::fopen((folder + "VersionInfo.ini").c_str(), "rt");
    if (!f) return 100;
    char line[32];
    char* got = std::fgets(line, 31, f);
    std::fclose(f);
    if (!got) return 100;
    // Only the leading digits of the first line count: "123abc" gives 123, and a line without
    // digits gives 0, not 100.
    long v = std::strtol(line, nullptr, 10);
    // long can be wider than int, so large values are held at the int maximum.
    return v < 0 ? 0 : static_cast<int>(std::min<long>(v, 0x7FFFFFFF));
}

int KaroPatchManager_Vestan::ReadVersion() {
    return ReadVersion(CLocalizeManager::sharedClass()->GetDownloadPathUserWant());
}

// libcurl aborts a transfer when the returned count differs from the bytes offered, so a null
// target ends it with a write error.
size_t KaroPatchManager_Vestan::Write_PatchScriptData(void* data, size_t size, size_t count, std::string* out) {
    if (!data || !out || size == 0 || count == 0) return 0;
    out->append(static_cast<const char*>(data), size * count);
    return size * count;
}
