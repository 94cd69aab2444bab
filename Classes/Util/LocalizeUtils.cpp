#include "Util/LocalizeUtils.h"

namespace LocalizeUtils {

bool IsEnableFuncID(eLOCALIZE_FUNCID id) {
    return CLocalizeManager::sharedClass()->IsEnableFuncID(id);
}

}  // namespace LocalizeUtils
