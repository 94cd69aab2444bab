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
