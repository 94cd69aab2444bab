#pragma once
// Localisation manager: the current locale, the locale the user picked, and whether a last
// locale was stored, and the feature switches. (Only what the data tables and the requests
// need so far: the switches are set one by one until the server's JSON is read.)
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
    std::map<int, bool> m_serverFunc;
    std::map<int, bool> m_defaultFunc;
};
