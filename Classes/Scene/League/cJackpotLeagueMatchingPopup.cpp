/*
 * Shows the popup for the wait in the jackpot league and closes it on the close button. node()
 * gives an object without its layout; InitPop loads that and connects the commands, and its result
 * tells whether there is anything to show.
 */
#include "Scene/League/cJackpotLeagueMatchingPopup.h"

#include <cstring>

#include "Util/cSoundManager.h"

cJackpotLeagueMatchingPopup* cJackpotLeagueMatchingPopup::node() {
    auto* popup = new cJackpotLeagueMatchingPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cJackpotLeagueMatchingPopup::init() { return CCZqPopupEx::init(); }

bool cJackpotLeagueMatchingPopup::InitPop(int gameType) {
    // Stored before the layout loads, so getGameType() answers even when InitPop returns false.
    m_gameType = gameType;
    if (!initWithMultiSceneOfFile("spr/jackpotleague.zqspr", "jackpot_matching_pop", true, kPopupOpenActionType_Default)) return false;
    // The wait cannot be dismissed by a tap beside it.
    preventTouchOutside(true);
    setCommandTarget(this, &cJackpotLeagueMatchingPopup::OnCommand);
    return true;
}

void cJackpotLeagueMatchingPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (name && std::strcmp(static_cast<const char*>(name), "<btn>close") == 0) closePopup(nullptr);
}
