// The seed-limit notice shown when the equipment does not meet the room's seed.
#include "Util/cLimitSeedPopup.h"
#include "Util/cPopUpManager.h"
#include "Util/cUtil.h"
#include "engine/Log.h"

cLimitSeedPopup* cUtil::showDisableEnterRoomPopup(int seed, int deckType, bool dual) {
    cLimitSeedPopup* popup = cLimitSeedPopup::node();
    if (!popup || !popup->initPop(seed, deckType, dual)) {
        engine::logError("cUtil::showDisableEnterRoomPopup: no seed-limit notice for seed %d", seed);
        return nullptr;
    }
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kLimitSeedPopupTag, true) == -1)
        return nullptr;
    return popup;
}
