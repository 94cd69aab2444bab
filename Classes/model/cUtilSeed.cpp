#include <cstdint>

#include "model/Account/cGlobal.h"
#include "model/Data/DataFileLoader.h"
#include "model/Data/cDataFileManager.h"
#include "cUtil.h"

cUtil::SeedOpenTime cUtil::GetSeedOpenTime(int seed, int weekday) {
    SeedOpenTime out;
    if (!gGlobal || !gGlobal->getInventory() || !gGlobal->getRondelItemManager() || !gDataFileMan) return out;
    // The table's key is formed the same way, in 64 bits and kept to its 32-bit value.
    const int key = datafile::compositeKey(static_cast<int64_t>(seed) * 10 + weekday);
    const auto& table = gDataFileMan->GetMAP_ROTATION_SEED_OPEN_TIMEMultiMap();
    auto it = table.lower_bound(key);  // the first of equal keys, in file order
    if (it == table.end() || it->first != key) return out;
    out.seed = datafile::readAt<int32_t>(it->second, 0);
    out.weekday = datafile::readAt<int32_t>(it->second, 4);
    out.openHour = datafile::readAt<int32_t>(it->second, 8);
    out.closeHour = datafile::readAt<int32_t>(it->second, 12);
    return out;
}
