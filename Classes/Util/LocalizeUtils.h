#pragma once
// Shorthands over the localisation manager.
#include "Util/CLocalizeManager.h"

namespace LocalizeUtils {

// Whether a feature switch is on (CLocalizeManager::IsEnableFuncID on the singleton).
bool IsEnableFuncID(eLOCALIZE_FUNCID id);
inline bool IsEnableFuncID(int id) {
    return IsEnableFuncID(static_cast<eLOCALIZE_FUNCID>(id));
}

}  // namespace LocalizeUtils
