/*
 * Passes feature-switch checks on to the CLocalizeManager singleton and gives "ar" as the default
 * language code.
 */
#include "LocalizeUtils.h"

namespace LocalizeUtils {

bool IsEnableFuncID(eLOCALIZE_FUNCID id) {
    return CLocalizeManager::sharedClass()->IsEnableFuncID(id);
}

bool IsEnableFuncID(const char* key) {
    return CLocalizeManager::sharedClass()->IsEnableFuncID(key);
}

const char* getDefaultLanguage() { return "ar"; }

}  // namespace LocalizeUtils
