#pragma once
// Localisation manager: the current locale, the locale the user picked, whether a last locale
// was stored, and the writable root with the language-pack download folders. (Only what the
// data tables and the patch manager need so far.)
#include <string>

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

    void setDefaultFontFileName(const char* name) { m_defaultFontFileName = name ? name : ""; }
    const std::string& getDefaultFontFileName() const { return m_defaultFontFileName; }

private:
    CLocalizeManager() = default;
    std::string m_locale = "en";
    std::string m_localeUserWant;
    bool m_lastLocaleLoaded = false;
    std::string m_writableRoot;
    std::string m_defaultFontFileName;
};
