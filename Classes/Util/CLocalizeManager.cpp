#include "Util/CLocalizeManager.h"

namespace {
CLocalizeManager* s_instance = nullptr;
}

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

bool CLocalizeManager::IsEnableFuncID(eLOCALIZE_FUNCID id) const {
    auto server = m_serverFunc.find(id);
    if (server != m_serverFunc.end()) return server->second;
    auto fallback = m_defaultFunc.find(id);
    return fallback != m_defaultFunc.end() && fallback->second;
}
