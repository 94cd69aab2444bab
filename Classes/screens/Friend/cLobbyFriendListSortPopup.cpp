/*
 * Lets the player pick what the lobby's friend list is sorted by, and closes after a command.
 * initLobbyFriendListSortPopup has to follow node(), since it loads the layout and takes the
 * current sort type; updateButton then shows the matching buttons and OpenSlide drops the bar in.
 * A press runs from onCommand to selectSortType, which hands a changed type to the lobby scene and
 * has it refresh its list.
 */
#include "cLobbyFriendListSortPopup.h"

#include <cstring>

#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

constexpr const char* kFile = "spr/lobby_main.zqspr";
constexpr const char* kScene = "InfoUI_Tab_sorting";
constexpr int kButtonSound = 7;

void SetVisibleNode(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Null when the current scene is not the lobby, so callers have to check it.
cLobbyScene* currentLobby() { return dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->getCurScene()); }

}  // namespace

cLobbyFriendListSortPopup* cLobbyFriendListSortPopup::node() {
    auto* popup = new cLobbyFriendListSortPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cLobbyFriendListSortPopup::initLobbyFriendListSortPopup(int sortType) {
    if (!initWithMultiSceneOfFile(kFile, kScene, false, kPopupOpenActionType_None)) return false;
    setCommandTarget(this, &cLobbyFriendListSortPopup::onCommand);
    enableAutoCloseByTouch(false, true);
    adjustUINodeToPivot(true);
    m_sortType = sortType;
    updateButton(true);
    return true;
}

// Types 1 and 2 each have a plain button and an _s one, and exactly one of the two shows: type 2
// shows like and watch_s. The bar is hidden first and only the Show action in OpenSlide brings it
// back, so a call with slide false leaves it hidden.
void cLobbyFriendListSortPopup::updateButton(bool slide) {
    SetVisibleNode(getControl("<scene>bar"), false);
    SetVisibleNode(getControl("<_btn>like_s"), m_sortType == 1);
    SetVisibleNode(getControl("<_btn>like"), m_sortType != 1);
    SetVisibleNode(getControl("<_btn>watch_s"), m_sortType == 2);
    SetVisibleNode(getControl("<_btn>watch"), m_sortType != 2);
    SetVisibleNode(getControl("<btn>btn_friend"), true);
    SetVisibleNode(getControl("<btn>btn_all_off"), true);
    SetVisibleNode(getControl("<btn>btn_all"), false);
    SetVisibleNode(getControl("<btn>btn_friend_off"), false);
    if (slide) OpenSlide();
}

// The resting place is read before the actions start and the bar ends on it again: from y 300 it
// goes, hidden, to 355, then appears and moves back to 300 in 0.05 seconds.
void cLobbyFriendListSortPopup::OpenSlide() {
    engine::Node* bar = getControl("<scene>bar");
    if (!bar) return;
    const engine::Vec2 at = bar->getPosition();
    bar->runAction(engine::Sequence::create(engine::Hide::create(),
                                            engine::MoveTo::create(0.0f, engine::Vec2(at.x, at.y + kSlideHeight)),
                                            engine::Show::create(), engine::MoveTo::create(kSlideSeconds, at), nullptr));
}

void cLobbyFriendListSortPopup::selectSortType(int type) {
    cLobbyScene* lobby = currentLobby();
    if (lobby) {
        if (lobby->getRankListType() == 1) lobby->setRankListType(0);
        // With no game to watch the lobby shows its notice and m_sortType stays as it was.
        if (type == 2 && cGlobal::sharedClass()->getObserveGameCount() == 0) {
            lobby->showNoObserveRoomNoti();
            return;
        }
    }
    if (type == m_sortType) return;
    m_sortType = type;
    updateButton(false);
    // Without a lobby the choice is kept in the popup only.
    if (!lobby) return;
    if (lobby->getRankListType() == 0 || lobby->getRankListType() == 1) lobby->setRankListType(0);
    lobby->setLobbyFriendListType(m_sortType);
    lobby->RefreshFriendList();
}

void cLobbyFriendListSortPopup::onCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(data);
    auto is = [name](const char* n) { return name && std::strcmp(name, n) == 0; };
    if (is("<btn>plaing") || is("<btn>btn_friend") || is("<btn>btn_friend_off")) selectSortType(0);
    else if (is("<_btn>like")) selectSortType(1);
    else if (is("<_btn>watch")) selectSortType(2);
    closePopup(nullptr);
}
