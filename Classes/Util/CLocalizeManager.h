#pragma once
// Localisation manager: the current locale, the locale the user picked, whether a last locale
// was stored, the writable root with the language-pack download folders, and the feature
// switches. (Only what the data tables, the requests and the patch manager need so far: the
// switches are set one by one until the server's JSON is read.)
#include <map>
#include <string>

// Feature switches of the edition; the ids are the server's.
enum eLOCALIZE_FUNCID : int {
    LOCALIZE_WEND_FUNCID_JEWEL = 25,
    LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE = 26,
};

class CLocalizeManager {
public:
    static CLocalizeManager* sharedClass();
    static void purgeSharedClass();

    const std::string& GetLocale() const { return m_locale; }
    void SetLocale(const char* code);
    const std::string& GetLocaleUserWant() const { return m_localeUserWant; }
    void SetLocaleUserWant(const char* code);
    bool getLastLocaleLoaded() const { return m_lastLocaleLoaded; }

    // The writable root folder (ending in "/"); the render library's support folder until set.
    std::string GetWritableRootPath() const;
    void SetWritableRootPath(const char* path);
    // The wanted locale's download folder: root + "_LanguagePack/" + locale + "/" (the current
    // locale when none was picked).
    std::string GetDownloadPathUserWant() const;
    // folder + "_LanguagePack/" + the current locale; empty for a null folder.
    std::string makeDownloadCachePath(const char* folder) const;

    // Address templates by kind (1 notice, 3 terms, 4 privacy, 12 daily event).
    void setURL(int kind, const std::string& url) { m_urls[kind] = url; }
    // The template with "##OSTYPE##" as "AOS" and "##LOCALE##" as the current locale. (The
    // sign-in id placeholders are filled once the social-network state is built.)
    std::string getURL(int kind) const;

    void setDefaultFontFileName(const char* name) { m_defaultFontFileName = name ? name : ""; }
    const std::string& getDefaultFontFileName() const { return m_defaultFontFileName; }

    // The server's value when it sent one for the id, else the edition's default, else off.
    bool IsEnableFuncID(eLOCALIZE_FUNCID id) const;
    void setServerFuncEnable(eLOCALIZE_FUNCID id, bool on) { m_serverFunc[id] = on; }
    void setDefaultFuncEnable(eLOCALIZE_FUNCID id, bool on) { m_defaultFunc[id] = on; }
    void clearServerFuncEnable() { m_serverFunc.clear(); }

private:
    CLocalizeManager() = default;
    std::string m_locale = "en";
    std::string m_localeUserWant;
    bool m_lastLocaleLoaded = false;
    std::string m_writableRoot;
    std::string m_defaultFontFileName;
    std::map<int, std::string> m_urls;
    std::map<int, bool> m_serverFunc;
    std::map<int, bool> m_defaultFunc;
};
