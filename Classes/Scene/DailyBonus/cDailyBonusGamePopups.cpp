/*
 * Builds popups through one shared helper, so each node() here returns an initialised,
 * autoreleased popup or null.
 */
#include "Scene/DailyBonus/cDailyBonusGamePopups.h"

namespace {
// A failed popup is deleted directly, which is allowed only because autorelease() has not been
// called yet.
template <class T>
T* made(T* popup) {
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
}  // namespace

cDailyBonusGameClearPopup* cDailyBonusGameClearPopup::node() { return made(new cDailyBonusGameClearPopup()); }
cDailyBonusGameStartEffectPopup* cDailyBonusGameStartEffectPopup::node() {
    return made(new cDailyBonusGameStartEffectPopup());
}
cDailyBonusGameTutorialGuide* cDailyBonusGameTutorialGuide::node() { return made(new cDailyBonusGameTutorialGuide()); }
