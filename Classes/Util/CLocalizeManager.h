#pragma once
// Localisation manager: the current locale, the locale the user picked, and whether a last
// locale was stored. (Only what the data tables need so far.)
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

private:
    CLocalizeManager() = default;
    std::string m_locale = "en";
    std::string m_localeUserWant;
    bool m_lastLocaleLoaded = false;
};
