/*
 * Opens the jackpot league's reward popup and remembers for which stake it was opened. InitPop,
 * called on the object from node(), loads the layout, connects the close button and then stores
 * the stake.
 */
#include "Scene/League/cJackpotLeagueRewardPopup.h"

#include <cstring>

#include "Util/cSoundManager.h"


cJackpotLeagueRewardPopup* cJackpotLeagueRewardPopup::node() {
    auto* popup = new cJackpotLeagueRewardPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cJackpotLeagueRewardPopup::init() { return CCZqPopupEx::init(); }

bool cJackpotLeagueRewardPopup::build() {
    const bool built = initWithMultiSceneOfFile("spr/jackpotleague.zqspr", "jackpot_reward_pop", true, kPopupOpenActionType_Default);
    if (!built) return false;
    setCommandTarget(this, &cJackpotLeagueRewardPopup::OnCommand);
    return true;
}

void cJackpotLeagueRewardPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (name && std::strcmp(static_cast<const char*>(name), "<btn>close") == 0) closePopup(nullptr);
}

bool cJackpotLeagueRewardPopup::InitPop(int seed) {
    // A failed load returns before the stake is stored, so a new popup keeps its default of 5.
    if (!build()) return false;
    setSeedType(seed);
    return true;
}
