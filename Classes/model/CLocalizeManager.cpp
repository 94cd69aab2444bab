/*
 * Keeps the current locale and what hangs on it: the download folder, the feature switches and the
 * web-page addresses. The constructor registers the switches with their defaults, and values from
 * the server's JSON are later laid over them without changing them. Init() then picks the locale
 * and points the render library at that language's folder. It is a step of its own because the
 * locale files find their path through sharedClass(), which has no instance to return while the
 * constructor still runs. A change of locale or root goes through _SyncDownloadPath(), so the
 * folder in use follows the members.
 */
#include "CLocalizeManager.h"

#include <cjson/cJSON.h>

#include <cstdlib>
#include <cstring>

#include "ui/CCZqUILayer.h"
#include "ui/Text/StringUtil.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "cPlatformBridge.h"
#include "engine/Log.h"
#include "engine/PathJoin.h"
#include "PercentEncode.h"
#include "zqrender/ZqBase64.h"
#include "zqrender/ZqFileUtils.h"

namespace {
CLocalizeManager* s_instance = nullptr;

// The own SNS user id, empty without a lobby player record.
std::string ownSnsUid() {
    cGlobal* global = gGlobal;
    cPlayer* me = global ? global->GetMyPlayerInfoInLobby() : nullptr;
    if (!me) return std::string();
    const USERINFO* info = me->GetUserInfo();
    // snsUID is a fixed array that may be full to its last byte with no terminator, so its size
    // bounds the length.
    return std::string(info->snsUID, strnlen(info->snsUID, sizeof info->snsUID));
}

std::string base64(const std::string& text) { return text.empty() ? std::string() : ZqBase64::Encode(text); }

}  // namespace

CLocalizeManager* CLocalizeManager::sharedClass() {
    if (!s_instance) s_instance = new CLocalizeManager;
    return s_instance;
}

// Drops this reference and clears the pointer, so the next sharedClass() builds a new manager with
// default switches, no URL templates and an empty locale until Init() runs again.
void CLocalizeManager::purgeSharedClass() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

CLocalizeManager::CLocalizeManager() : m_maxPlayerLevel(MAX_PLAYER_LEVEL) {
    setDefaultFontFileName(kDefaultFontFile);
    // START and END have a name but no JSON key, so neither the server's answer nor a lookup by
    // key can reach them.
    registerFunc(LOCALIZE_WEND_FUNCID_START, "LOCALIZE_WEND_FUNCID_START", nullptr, false);
    registerFunc(LOCALIZE_WEND_FUNCID_FIRSTPAY, "LOCALIZE_WEND_FUNCID_FIRSTPAY", "FirstPay", true);
    registerFunc(LOCALIZE_WEND_FUNCID_AGAINPAY, "LOCALIZE_WEND_FUNCID_AGAINPAY", "AgainPay", true);
    registerFunc(LOCALIZE_WEND_FUNCID_PLAY_LOCALMAP, "LOCALIZE_WEND_FUNCID_PLAY_LOCALMAP", "LocalMap", false);
    registerFunc(LOCALIZE_WEND_FUNCID_COUPON, "LOCALIZE_WEND_FUNCID_COUPON", "Coupon", false);
    registerFunc(LOCALIZE_MORVANE_FUNCID_PK_VIP, "LOCALIZE_MORVANE_FUNCID_PK_VIP", "PKVip", false);
    registerFunc(LOCALIZE_MORVANE_FUNCID_PK_VVIP, "LOCALIZE_MORVANE_FUNCID_PK_VVIP", "PKVVip", false);
    registerFunc(LOCALIZE_WEND_FUNCID_ADS_PROMOTION, "LOCALIZE_WEND_FUNCID_ADS_PROMOTION", "ADSPromotion", false);
    registerFunc(LOCALIZE_WEND_FUNCID_COMMON_EVENT, "LOCALIZE_WEND_FUNCID_COMMON_EVENT", "EventCommon", false);
    registerFunc(LOCALIZE_WEND_FUNCID_SHOW_FRIEND_LIST_LOGIN_INFO, "LOCALIZE_WEND_FUNCID_SHOW_FRIEND_LIST_LOGIN_INFO",
                 "SHOW_FRIEND_LIST_LOGIN_INFO", false);
    registerFunc(LOCALIZE_WEND_FUNCID_SHOW_FRIEND_DETAIL_DLG_LOGIN_INFO,
                 "LOCALIZE_WEND_FUNCID_SHOW_FRIEND_DETAIL_DLG_LOGIN_INFO", "SHOW_FRIEND_DETAIL_DLG_LOGIN_INFO", false);
    registerFunc(LOCALIZE_FUNC_CHATTING_ONOFF_ROBY, "LOCALIZE_FUNC_CHATTING_ONOFF_ROBY", "FUNC_CHATTING_ONOFF_ROBY",
                 false);
    registerFunc(LOCALIZE_FUNC_CHATTING_ONOFF_INGAME, "LOCALIZE_FUNC_CHATTING_ONOFF_INGAME",
                 "FUNC_CHATTING_ONOFF_INGAME", false);
    registerFunc(LOCALIZE_FUNC_CHATTING_ONOFF_ALL, "LOCALIZE_FUNC_CHATTING_ONOFF_ALL", "FUNC_CHATTING_ONOFF_ALL", false);
    registerFunc(LOCALIZE_ALTERNATIVE_SHOP, "LOCALIZE_ALTERNATIVE_SHOP", "ALTERNATIVE_SHOP", false);
    registerFunc(LOCALIZE_FUNC_GAMEREVIEW, "LOCALIZE_FUNC_GAMEREVIEW", "GAMEREVIEW", false);
    registerFunc(LOCALIZE_FUNC_INVITE_SNS_FRIEND, "LOCALIZE_FUNC_INVITE_SNS_FRIEND", "FUNC_INVITE_SNS_FRIEND", false);
    registerFunc(LOCALIZE_WEND_FUNC_NONVIP_SUBSCRIPTION, "LOCALIZE_WEND_FUNC_NONVIP_SUBSCRIPTION",
                 "FUNC_NONVIP_SUBSCRIPTION", false);
    registerFunc(LOCALIZE_MORVANE_FUNCID_TREASURE_HUNT, "LOCALIZE_MORVANE_FUNCID_TREASURE_HUNT", "FUNC_TREASURE_HUNT",
                 false);
    registerFunc(LOCALIZE_WEND_FUNCID_NEW_REBUY, "LOCALIZE_WEND_FUNCID_NEW_REBUY", "FUNC_RE_BUY_ITEM", false);
    registerFunc(LOCALIZE_WEND_FUNCID_EVOLUTION_ITEM, "LOCALIZE_WEND_FUNCID_EVOLUTION_ITEM", "FUNC_EVOLUTION_ITEM",
                 false);
    registerFunc(LOCALIZE_WEND_FUNCID_CHAMPION_LEAGUE, "LOCALIZE_WEND_FUNCID_CHAMPION_LEAGUE", "FUNC_CHAMPION_LEAGUE",
                 false);
    // One of four switches that are on until the server says otherwise, with FirstPay, AgainPay
    // and FUNC_JEWEL_SYSTEM.
    registerFunc(LOCALIZE_WEND_FUNCID_V37UNDER_LUCKYITEM, "LOCALIZE_WEND_FUNCID_V37UNDER_LUCKYITEM", "LuckyItem", true);
    registerFunc(LOCALIZE_WEND_FUNCID_CHANGENICKNAME, "LOCALIZE_WEND_FUNCID_CHANGENICKNAME", "NickNameChange", false);
    registerFunc(LOCALIZE_WEND_FUNCID_RANK_ALL, "LOCALIZE_WEND_FUNCID_RANK_ALL", "AllRank", false);
    registerFunc(LOCALIZE_WEND_FUNCID_JEWEL_SYSTEM, "LOCALIZE_WEND_FUNCID_JEWEL_SYSTEM", "FUNC_JEWEL_SYSTEM", true);
    registerFunc(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, "LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE",
                 "FUNC_SOCIAL_POINT_RP_DEFENCE", false);
    registerFunc(LOCALIZE_WEND_FUNCID_TAXI_MAP, "LOCALIZE_WEND_FUNCID_TAXI_MAP", "FUNC_TAXI_MAP", false);
    registerFunc(LOCALIZE_WEND_FUNCID_END, "LOCALIZE_WEND_FUNCID_END", nullptr, false);
    m_lastLocaleLoaded = false;
    ZqFileUtils::loadDataStorage();
    // An empty answer here is not final: GetWritableRootPath() asks the library again for as long
    // as the member is empty.
    m_writableRoot = ZqFileUtils::GetAppSupportPath();
}

// The tables keep the pointers and not copies of the text, so name and key must outlive the
// manager, as string literals do. A null key leaves the switch out of the key table.
void CLocalizeManager::registerFunc(eLOCALIZE_FUNCID id, const char* name, const char* key, bool on) {
    m_funcNames[id] = name;
    if (key) m_funcKeys[id] = key;
    m_defaultFunc[id] = on;
}

// ----- locale -----

bool CLocalizeManager::isPlainLocale(const std::string& code) {
    size_t letters = 0;
    while (letters < code.size() && code[letters] >= 'a' && code[letters] <= 'z') ++letters;
    // "tr" ends at the next test with two letters; "tr_TR" goes on with five characters, which is
    // two letters plus three. "pt_br" fails on its small letters and "en_" on its length. No slash
    // or dot gets through, so an accepted code is a single folder name.
    if (letters < 2 || letters > 3) return false;
    if (letters == code.size()) return true;
    return code.size() == letters + 3 && code[letters] == '_' && code[letters + 1] >= 'A' && code[letters + 1] <= 'Z' &&
           code[letters + 2] >= 'A' && code[letters + 2] <= 'Z';
}

void CLocalizeManager::Init() {
    std::string stored;
    // A stored text that is no plain code would steer the content folders: it counts as unreadable.
    if (LOCALEFILEDATA::Read(0, stored) && isPlainLocale(stored)) {
        m_locale = stored;
        m_lastLocaleLoaded = true;
        std::string wanted;
        // A missing or malformed choice becomes empty, and GetDownloadPathUserWant() then answers
        // the bare root.
        m_localeUserWant = LOCALEFILEDATA::Read(1, wanted) && isPlainLocale(wanted) ? wanted : std::string();
    } else {
        // Read() leaves its output alone when it fails, so an empty text means there was no usable
        // file, which is normal on a first start and not logged.
        if (!stored.empty()) engine::log("CLocalizeManager: the stored locale is not a locale code; ignored");
        m_lastLocaleLoaded = false;
        std::string system = cPlatformBridge::get().JGetSystemLocale();
        // The system locale is compared whole: "ar_EG" gives "ar", but another region such as
        // "ar_SA" falls through to "en". The choice is not written to the file, so it is made anew
        // at each start until SetLocale() stores one.
        std::string choice = "en";
        if (system == "ar_EG" || system == "ar")
            choice = "ar";
        else if (system == "tr_TR" || system == "tr")
            choice = "tr";
        m_locale = choice;
        m_localeUserWant = choice;
    }
    // Must follow the assignment of m_locale, from which the folder is built.
    _SyncDownloadPath();
    cPlatformBridge::get().setLanguage(m_locale.c_str());
}

// Switches the folder and stores the code for the next start. A null code counts as empty: the
// download path falls back to the root and the file is left empty, which Read() reports as
// missing, so the next Init() goes by the system locale again.
void CLocalizeManager::SetLocale(const char* code) {
    m_locale = code ? code : "";
    _SyncDownloadPath();
    LOCALEFILEDATA::Write(0, m_locale.c_str());
    m_lastLocaleLoaded = true;
}

// Only records the wish: the current locale and the download folder stay as they are until
// SetLocale() is called.
void CLocalizeManager::SetLocaleUserWant(const char* code) {
    m_localeUserWant = code ? code : "";
    LOCALEFILEDATA::Write(1, m_localeUserWant.c_str());
}

// ----- folders -----

std::string CLocalizeManager::GetWritableRootPath() const {
    return engine::withSlash(m_writableRoot.empty() ? ZqFileUtils::GetAppSupportPath() : m_writableRoot);
}

// The two locale files lie in this root as well, so a root set after Init() does not bring in the
// locale stored there.
void CLocalizeManager::SetWritableRootPath(const std::string& path) {
    m_writableRoot = path;
    _SyncDownloadPath();
}

std::string CLocalizeManager::GetDownloadPath() const {
    std::string path = GetWritableRootPath();
    if (!m_locale.empty()) path += "_LanguagePack/" + m_locale + "/";
    return path;
}

std::string CLocalizeManager::GetDownloadPathUserWant() const {
    std::string path = GetWritableRootPath();
    if (!m_localeUserWant.empty()) path += "_LanguagePack/" + m_localeUserWant + "/";
    return path;
}

// Drops the search paths set so far before naming the new folder, so that those of the previous
// language do not linger. It reads m_locale and m_writableRoot, so a caller must store the new
// value first. It is const because it changes the library's state and no member.
void CLocalizeManager::_SyncDownloadPath() const {
    ZqFileUtils::RemoveAllSearchPaths();
    ZqFileUtils::ClearSearchPath();
    ZqFileUtils::SetDownloadedCachePath(GetDownloadPath().c_str());
}

// Puts a slash after b but none between the two: "root/" and "tr" give "root/tr/", while "root"
// and "tr" give "roottr/". A null part is left out.
std::string CLocalizeManager::makeWritablePath(const char* a, const char* b) const {
    std::string path;
    if (a) path += a;
    if (b) path += std::string(b) + "/";
    return path;
}

// Unlike GetDownloadPath(), the result has no slash at its end: "root/" with locale "tr" gives
// "root/_LanguagePack/tr". The path passed in must bring its own slash.
std::string CLocalizeManager::makeDownloadCachePath(const char* path) const {
    if (!path) return std::string();
    return std::string(path) + "_LanguagePack/" + m_locale;
}

// ----- font -----

void CLocalizeManager::setDefaultFontFileName(const char* file) {
    // A null or empty name keeps the font set before, at the least the constructor's default.
    if (!file || !*file) return;
    m_defaultFontPath = std::string("font/") + file;
    CCZqUILayer::setDefaultFont(m_defaultFontPath.c_str(), 0);
}

// ----- feature switches -----

bool CLocalizeManager::IsEnableFuncID(eLOCALIZE_FUNCID id) const {
    // A server value wins even when it is false; the default counts only for an id the server did
    // not mention. An id in neither table is off.
    auto server = m_serverFunc.find(id);
    if (server != m_serverFunc.end()) return server->second;
    auto fallback = m_defaultFunc.find(id);
    return fallback != m_defaultFunc.end() && fallback->second;
}

// Takes the JSON key and not the enum's name: "Coupon" finds switch 4,
// "LOCALIZE_WEND_FUNCID_COUPON" finds nothing and answers false. The other overload gives the
// answer, so server values count here too.
bool CLocalizeManager::IsEnableFuncID(const char* key) const {
    if (!key) return false;
    for (const auto& entry : m_funcKeys)
        if (std::strcmp(entry.second, key) == 0) return IsEnableFuncID(entry.first);
    return false;
}

const char* CLocalizeManager::_getFuncIDStr(eLOCALIZE_FUNCID id) const {
    auto it = m_funcNames.find(id);
    return it == m_funcNames.end() ? "UnknownFuncID" : it->second;
}

void CLocalizeManager::recvFuncEnableInfoJSON(const char* json) {
    if (_updateFuncEnableInfoJSON(json)) m_funcUpdated = true;
}

// Replaces the whole set of server values and tells whether they may have changed. A parsed
// document counts as a change even with equal values; an empty or unreadable one does so only when
// it threw earlier values away.
bool CLocalizeManager::_updateFuncEnableInfoJSON(const char* json) {
    std::map<eLOCALIZE_FUNCID, bool> before;
    // The swap empties m_serverFunc, so a key absent from the new answer returns to its default
    // and does not keep its last server value. The level limit is reset for the same reason.
    before.swap(m_serverFunc);
    m_maxPlayerLevel = MAX_PLAYER_LEVEL;
    if (!json || !*json) return !before.empty();
    cJSON* root = cJSON_Parse(json);
    if (!root) {
        engine::log("CLocalizeManager: the feature-switch JSON does not parse; defaults apply");
        return !before.empty();
    }
    const cJSON* maxLevel = cJSON_GetObjectItemCaseSensitive(root, "MaxLevel");
    if (cJSON_IsNumber(maxLevel) && maxLevel->valuedouble > 0) {
        // Converting a double beyond the range of int is undefined, so the limit is applied before
        // the cast: 3000000000 becomes 2147483647.
        m_maxPlayerLevel = maxLevel->valuedouble >= 2147483647.0 ? 2147483647 : int(maxLevel->valuedouble);
    } else if (cJSON_IsString(maxLevel) && maxLevel->valuestring) {
        // atoi gives 0 for text that does not start with a number, and the default set above then
        // stays.
        int level = std::atoi(maxLevel->valuestring);
        if (level > 0) m_maxPlayerLevel = level;
    }
    // Goes through the registered keys, so unknown names in the JSON are ignored. A number is on
    // unless 0; a string is on only as "1", so "true" means off. A JSON boolean is neither, and
    // leaves the switch at its default.
    for (const auto& entry : m_funcKeys) {
        const cJSON* value = cJSON_GetObjectItemCaseSensitive(root, entry.second);
        if (cJSON_IsNumber(value))
            m_serverFunc[entry.first] = value->valuedouble != 0;
        else if (cJSON_IsString(value) && value->valuestring)
            m_serverFunc[entry.first] = std::strcmp(value->valuestring, "1") == 0;
    }
    // maxLevel and value point into this tree, so all reading has to be done before it is freed.
    cJSON_Delete(root);
    return true;
}

// ----- web pages -----

std::string CLocalizeManager::getURL(eLOCAL_URL kind) const {
    auto it = m_urls.find(kind);
    if (it == m_urls.end()) return std::string();
    std::string url = it->second;
    std::string sns = ownSnsUid();
    // The closing "##" keeps the placeholders apart: "##SNSUID##" does not match inside
    // "##SNSUIDBASE64##", so either may be replaced first.
    ReplaceAll(url, "##OSTYPE##", "AOS");
    ReplaceAll(url, "##SNSUID##", percentEncode(sns));
    // Base64 text can contain "+", "/" and "=", which have a meaning of their own in a URL, hence
    // the second encoding.
    ReplaceAll(url, "##SNSUIDBASE64##", percentEncode(base64(sns)));
    ReplaceAll(url, "##LOCALE##", percentEncode(m_locale));
    return url;
}

std::string CLocalizeManager::getEventURL(eLOCAL_URL kind) const {
    auto it = m_urls.find(kind);
    // An empty template answers empty, so that no bare parameter list is handed out as an address.
    if (it == m_urls.end() || it->second.empty()) return std::string();
    bool hasPlayer = gGlobal && gGlobal->GetMyPlayerInfoInLobby();
    // Without a lobby player both values are empty, but their parameters still appear in the
    // address.
    std::string user = hasPlayer ? base64(ownSnsUid()) : std::string();
    std::string device = hasPlayer ? base64(cPlatformBridge::get().getDeviceKey()) : std::string();
    // The parameters are appended directly, so the template must already end in "?" or "&":
    // "page?" becomes "page?CountryCode=TR&UserMid=" and so on. The country is the edition's
    // constant and not the one given to SetCountryCode().
    return it->second + "CountryCode=" + percentEncode(kEditionCountryCode) + "&UserMid=" + percentEncode(user) +
           "&LanguagePack=" + percentEncode(m_locale) + "&DeviceKey=" + percentEncode(device);
}
