/*
 * Builds language-pack paths, fills address templates and resolves feature switches for one shared
 * instance. Paths and addresses are put together on each call from the stored locale and root, so
 * a later change of either shows in the next answer.
 */
#include "Util/CLocalizeManager.h"

#include "zqrender/ZqFileUtils.h"

namespace {
CLocalizeManager* s_instance = nullptr;

std::string withSlash(std::string s) {
    // An empty path stays empty; a slash here would turn it into the file system root.
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}
}  // namespace

CLocalizeManager* CLocalizeManager::sharedClass() {
    if (!s_instance) s_instance = new CLocalizeManager;
    return s_instance;
}

void CLocalizeManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void CLocalizeManager::SetLocale(const char* code) {
    m_locale = code ? code : "";
    m_lastLocaleLoaded = true;
}

void CLocalizeManager::SetLocaleUserWant(const char* code) { m_localeUserWant = code ? code : ""; }

std::string CLocalizeManager::GetWritableRootPath() const {
    return withSlash(m_writableRoot.empty() ? ZqFileUtils::GetAppSupportPath() : m_writableRoot);
}

void CLocalizeManager::SetWritableRootPath(const char* path) { m_writableRoot = path ? path : ""; }

std::string CLocalizeManager::GetDownloadPathUserWant() const {
    const std::string& locale = m_localeUserWant.empty() ? m_locale : m_localeUserWant;
    return GetWritableRootPath() + "_LanguagePack/" + locale + "/";
}

std::string CLocalizeManager::makeDownloadCachePath(const char* folder) const {
    if (!folder) return std::string();
    // No slash is added to the folder, so it must end in one: "/data/" with locale "en" gives
    // "/data/_LanguagePack/en".
    return std::string(folder) + "_LanguagePack/" + m_locale;
}

bool CLocalizeManager::IsEnableFuncID(eLOCALIZE_FUNCID id) const {
    auto server = m_serverFunc.find(id);
    // A stored server value of false also ends the search, so it overrides a default of true.
    if (server != m_serverFunc.end()) return server->second;
    auto fallback = m_defaultFunc.find(id);
    return fallback != m_defaultFunc.end() && fallback->second;
}

std::string CLocalizeManager::getURL(int kind) const {
    auto it = m_urls.find(kind);
    if (it == m_urls.end()) return std::string();
    std::string url = it->second;
    auto replaceAll = [&url](const std::string& from, const std::string& to) {
        // The search resumes behind the inserted text, so a replacement that contains the
        // placeholder cannot loop forever.
        for (size_t at = url.find(from); at != std::string::npos; at = url.find(from, at + to.size()))
            url.replace(at, from.size(), to);
    };
    replaceAll("##OSTYPE##", "AOS");
    replaceAll("##LOCALE##", m_locale);
    return url;
}
