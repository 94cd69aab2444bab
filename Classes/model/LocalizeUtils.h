#pragma once
// Shorthands over the localisation manager.
#include <string>

#include "CLocalizeManager.h"

namespace LocalizeUtils {

// Whether a feature switch is on (CLocalizeManager::IsEnableFuncID on the singleton).
bool IsEnableFuncID(eLOCALIZE_FUNCID id);
inline bool IsEnableFuncID(int id) {
    return IsEnableFuncID(static_cast<eLOCALIZE_FUNCID>(id));
}
bool IsEnableFuncID(const char* key);
// The device locale from the Java side; true when it is not empty.
bool GetDeviceLocale(std::string& out);
const char* getDefaultLanguage();
// Opens the web-view popup of a terms kind (7, 8, 9 with title kinds 1, 2, 3; 10 with title
// kind 3); false for an empty address or another kind.
bool ShowWebTerms(eLOCAL_URL kind);

}  // namespace LocalizeUtils
