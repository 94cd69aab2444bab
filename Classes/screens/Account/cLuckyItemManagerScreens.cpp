// The lucky-item manager's gain popup of a completed private set: only the lobby calls it, so
// it builds with the screens while the rest of the manager stays with the model.
#include "screens/LuckyItem/cLuckyItemPrivateSetGainPopup.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/cPopUpManager.h"

namespace {
cGlobal* global() { return cGlobal::sharedClass(); }
}  // namespace

bool cLuckyItemManager::checkHavePriveSetShowGainPopup() {
    if (global()->getIsRoomMove()) return false;
    const int key = checkHavePrivateSet();
    if (key <= 0) return false;
    cLuckyItemPrivateSetGainPopup* popup = cLuckyItemPrivateSetGainPopup::node();
    if (!popup || !popup->InitLuckyItemPrivateSetGainPopup(key / 1000, key % 1000)) return false;
    cPopUpManager::sharedClass()->insertOrderPopup(popup, kGainPopupOrder, -1, false, false);
    return true;
}
