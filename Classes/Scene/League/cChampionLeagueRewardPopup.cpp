/*
 * Opens the champion league's reward popup from its sprite file and closes it on the close button.
 * A caller takes the object from node() and then calls InitPop, which loads the layout and
 * connects the buttons.
 */
#include "Scene/League/cChampionLeagueRewardPopup.h"

#include <cstring>

#include "Util/cSoundManager.h"


cChampionLeagueRewardPopup* cChampionLeagueRewardPopup::node() {
    auto* popup = new cChampionLeagueRewardPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cChampionLeagueRewardPopup::init() { return CCZqPopupEx::init(); }

bool cChampionLeagueRewardPopup::build() {
    const bool built = initWithMultiSceneOfFile("spr/Championleague.zqspr", "champion_reward_pop", true, kPopupOpenActionType_Default);
    if (!built) return false;
    // Connected only after the layout has loaded; when loading fails, InitPop returns false with
    // no command target set.
    setCommandTarget(this, &cChampionLeagueRewardPopup::OnCommand);
    return true;
}

void cChampionLeagueRewardPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (name && std::strcmp(static_cast<const char*>(name), "<btn>close") == 0) closePopup(nullptr);
}

bool cChampionLeagueRewardPopup::InitPop() { return build(); }
