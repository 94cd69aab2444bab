#pragma once
// Localisation manager: the current locale and the one the user picked (kept in two one-line
// ini files in the writable root), each language's downloaded content folder, the default
// font, the server-controlled feature switches, the web-page URL templates, the maximum player
// level the server allows, and the rebuild of the scenes after a language change.
#include <map>
#include <string>
#include <vector>

#include "shell/SceneID.h"
#include "engine/Ref.h"

// Feature switches of the edition; ids as the server's JSON names them (keys in the table).
enum eLOCALIZE_FUNCID : int {
    LOCALIZE_WEND_FUNCID_START = 0,
    LOCALIZE_WEND_FUNCID_FIRSTPAY = 1,
    LOCALIZE_WEND_FUNCID_AGAINPAY = 2,
    LOCALIZE_WEND_FUNCID_PLAY_LOCALMAP = 3,
    LOCALIZE_WEND_FUNCID_COUPON = 4,
    LOCALIZE_MORVANE_FUNCID_PK_VIP = 5,
    LOCALIZE_MORVANE_FUNCID_PK_VVIP = 6,
    LOCALIZE_WEND_FUNCID_ADS_PROMOTION = 7,
    LOCALIZE_WEND_FUNCID_COMMON_EVENT = 8,
    LOCALIZE_WEND_FUNCID_SHOW_FRIEND_LIST_LOGIN_INFO = 9,
    LOCALIZE_WEND_FUNCID_SHOW_FRIEND_DETAIL_DLG_LOGIN_INFO = 10,
    LOCALIZE_FUNC_CHATTING_ONOFF_ROBY = 11,
    LOCALIZE_FUNC_CHATTING_ONOFF_INGAME = 12,
    LOCALIZE_FUNC_CHATTING_ONOFF_ALL = 13,
    LOCALIZE_ALTERNATIVE_SHOP = 14,
    LOCALIZE_FUNC_GAMEREVIEW = 15,
    LOCALIZE_FUNC_INVITE_SNS_FRIEND = 16,
    LOCALIZE_WEND_FUNC_NONVIP_SUBSCRIPTION = 17,
    LOCALIZE_MORVANE_FUNCID_TREASURE_HUNT = 18,
    LOCALIZE_WEND_FUNCID_NEW_REBUY = 19,
    LOCALIZE_WEND_FUNCID_EVOLUTION_ITEM = 20,
    LOCALIZE_WEND_FUNCID_CHAMPION_LEAGUE = 21,
    LOCALIZE_WEND_FUNCID_V37UNDER_LUCKYITEM = 22,
    LOCALIZE_WEND_FUNCID_CHANGENICKNAME = 23,
    LOCALIZE_WEND_FUNCID_RANK_ALL = 24,
    LOCALIZE_WEND_FUNCID_JEWEL_SYSTEM = 25,
    LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE = 26,
    LOCALIZE_WEND_FUNCID_TAXI_MAP = 27,
    LOCALIZE_WEND_FUNCID_END = 28,
    // Older name of switch 25.
    LOCALIZE_WEND_FUNCID_JEWEL = LOCALIZE_WEND_FUNCID_JEWEL_SYSTEM,
};

// Kinds of web-page URL templates (1 notice, 3 terms, 4 privacy, 7–10 web terms, 12 daily event).
using eLOCAL_URL = int;

// The two locale files in the writable root: kind 0 "LastLocaleIDInfo.ini" (the current
// locale), kind 1 "UserWantLocale.ini" (the locale the user chose). One line, no newline.
struct LOCALEFILEDATA {
    static bool getFileName(int kind, std::string& out);
    // The file's first line, at most 198 characters; false when it is missing or empty.
    static bool Read(int kind, std::string& out);
    static bool Write(int kind, const char* text);
};

class CLocalizeManager : public engine::Ref {
public:
    // The edition's country code in event URLs (a build setting of the edition).
    static constexpr const char* kEditionCountryCode = "TR";
    static constexpr const char* kDefaultFontFile = "V3UZIDI.duz";

    static CLocalizeManager* sharedClass();
    static void purgeSharedClass();

    // --- locale ---
    // Start-up: the stored locale, else the system locale's choice ("ar", "tr" or "en").
    void Init();
    std::string GetLocale() const { return m_locale; }
    void SetLocale(const char* code);
    std::string GetLocaleUserWant() const { return m_localeUserWant; }
    void SetLocaleUserWant(const char* code);
    bool getLastLocaleLoaded() const { return m_lastLocaleLoaded; }
    void setLastLocaleLoaded(bool loaded) { m_lastLocaleLoaded = loaded; }
    std::string GetCountryCode() const { return m_countryCode; }
    void SetCountryCode(const char* code) { m_countryCode = code ? code : ""; }
    // A plain locale code: two or three lower-case letters, optionally "_" and two capitals.
    static bool isPlainLocale(const std::string& code);

    // --- folders ---
    // The writable root folder (ending in "/"); the render library's app support path when unset.
    std::string GetWritableRootPath() const;
    void SetWritableRootPath(const std::string& path);
    void SetWritableRootPath(const char* path) { SetWritableRootPath(std::string(path ? path : "")); }
    // root + "_LanguagePack/" + locale + "/" (just the root for an empty locale).
    std::string GetDownloadPath() const;
    std::string GetDownloadPathUserWant() const;
    std::string makeWritablePath(const char* a, const char* b) const;
    // path + "_LanguagePack/" + the current locale; empty for a null path.
    std::string makeDownloadCachePath(const char* path) const;

    // --- language packs ---
    bool getInstallLanguagePack(std::vector<std::string>* out) const;
    // Deletes a language pack's version file, the given file and then the pack's contents.
    // Only a plain or installed locale and a plain file name are taken.
    bool deleteLanguagePack(const char* locale, const char* file);
    static int getFilesCount(const char* dir);
    // Deletes everything below dir (never following links); dir itself too with removeSelf.
    static bool rmDir(const char* folder, bool removeSelf);

    // --- font ---
    void setDefaultFontFileName(const char* file);
    const std::string& getDefaultFontFilePath() const { return m_defaultFontPath; }

    // --- language change ---
    // While the global scheduler plays: rebuild the scenes and change to this one next frame.
    void reserveChangeScene(SCENE scene);
    void update(float dt);

    // --- feature switches ---
    bool IsEnableFuncID(eLOCALIZE_FUNCID id) const;
    bool IsEnableFuncID(const char* key) const;
    const char* _getFuncIDStr(eLOCALIZE_FUNCID id) const;
    void recvFuncEnableInfoJSON(const char* json);
    bool IsFuncIDUpdated() const { return m_funcUpdated; }
    int getMaxPlayerLevel() const { return m_maxPlayerLevel; }
    // Sets one server value directly (the requests' tests use it).
    void setServerFuncEnable(eLOCALIZE_FUNCID id, bool on) { m_serverFunc[id] = on; }

    // --- web pages ---
    void setURL(eLOCAL_URL kind, const char* url) { m_urls[kind] = url ? url : ""; }
    void setURL(eLOCAL_URL kind, const std::string& url) { m_urls[kind] = url; }
    // The template with its placeholders filled (each value percent-encoded).
    std::string getURL(eLOCAL_URL kind) const;
    std::string getEventURL(eLOCAL_URL kind) const;

    ~CLocalizeManager() override = default;

private:
    CLocalizeManager();
    void registerFunc(eLOCALIZE_FUNCID id, const char* name, const char* key, bool on);
    bool _updateFuncEnableInfoJSON(const char* json);
    void _SyncDownloadPath() const;
    std::string languagePackFolder(const std::string& locale) const;

    std::map<eLOCALIZE_FUNCID, const char*> m_funcNames;
    std::map<eLOCALIZE_FUNCID, const char*> m_funcKeys;
    std::map<eLOCALIZE_FUNCID, bool> m_serverFunc;
    std::map<eLOCALIZE_FUNCID, bool> m_defaultFunc;
    std::string m_writableRoot;
    std::string m_locale;
    std::string m_localeUserWant;
    std::string m_defaultFontPath;
    SCENE m_reservedScene = SCENE_NONE;
    bool m_funcUpdated = false;
    std::string m_countryCode;
    std::map<eLOCAL_URL, std::string> m_urls;
    int m_maxPlayerLevel;
    bool m_lastLocaleLoaded = false;
};
