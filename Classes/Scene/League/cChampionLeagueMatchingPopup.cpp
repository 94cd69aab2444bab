#include "Scene/League/cChampionLeagueMatchingPopup.h"

#include <cstring>

#include "Util/cSoundManager.h"

cChampionLeagueMatchingPopup* cChampionLeagueMatchingPopup::node() {
    auto* popup = new cChampionLeagueMatchingPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cChampionLeagueMatchingPopup::init() { return CCZqPopupEx::init(); }

bool cChampionLeagueMatchingPopup::InitPop(int gameType) {
    m_gameType = gameType;
    if (!initWithMultiSceneOfFile("spr/Championleague.zqspr", "champion_matching_pop", true, kPopupOpenActionType_Default)) return false;
    // The wait cannot be dismissed by a tap beside it.
    preventTouchOutside(true);
    setCommandTarget(this, &cChampionLeagueMatchingPopup::OnCommand);
    return true;
}

void cChampionLeagueMatchingPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (name && std::strcmp(static_cast<const char*>(name), "<btn>close") == 0) closePopup(nullptr);
}
