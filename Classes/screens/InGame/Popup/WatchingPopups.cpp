/*
 * Builds the small popups of a watched match and puts them on the match scene: two modal ones from
 * the watch layout and a timed bubble from the HUD layout. Each node() allocates, runs init and
 * initPopup, and returns either a finished autoreleased popup or null. The openers hand that
 * result to replaceOnScene, which uses the class's kKind as the child tag, so a new popup takes
 * the place of an earlier one with the same tag. Buttons of the modal popups come back as command
 * strings through setCommandTarget, while the bubble closes on a timer that touches restart.
 */
#include "WatchingPopups.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "CSendCheerUpPointInGamePopup.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNodeUtil.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/CStateMachine.h"
#include "model/cSoundManager.h"
#include "engine/Event.h"

namespace {
constexpr int kOpenAction = 1;
constexpr int kSoundButton = 7;
constexpr const char* kWatchFile = "spr/watch_result_ui.zqspr";

// Compares without regard to letter case. Neither argument may be null, so onCommand returns on a
// null command before it asks.
bool is(const char* command, const char* name) { return strcasecmp(command, name) == 0; }
void playButtonSound() {
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
}
void hide(CCZqPopup* popup, const char* control) {
    if (engine::Node* node = popup->getControl(control)) node->setVisible(false);
}
// The length is bounded by the array, so a name that fills NickName without a terminating zero is
// copied whole and nothing past it is read.
std::string nickname(const JOIN_OBSERVE_GAME_PLAYER_INFO& record) {
    return std::string(record.NickName, strnlen(record.NickName, sizeof(record.NickName)));
}

// The shared build of the two modal watching popups.
bool buildModal(CUIPopUp* popup, const char* scene, int kind) {
    if (!popup->initWithMultiSceneOfFileForIngame(kWatchFile, scene, true, static_cast<ePopupOpenActionType>(kOpenAction)))
        return false;
    popup->setPopupKind(kind);
    popup->preventTouchOutside(true);
    popup->enableAutoCloseByTouch(false, false);
    return true;
}

// The back key closes a visible popup and goes no further.
void closeOnBack(CUIPopUp* popup, engine::EventKeyboard::KeyCode key, engine::Event* event) {
    // Only a release of the back key is taken, and only while the popup and its ancestors are
    // visible. Otherwise the event travels on untouched to other listeners.
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK || !cczqGetIsVisibleFromAncestor(popup)) return;
    if (event) event->stopPropagation();
    popup->closeUiPopUp();
}

// Null when there is no match data, when it has no scene, or when the scene is of another type;
// the cast covers the last two.
CStateMachine* matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
}

// The old popup is removed before the new one is tested, so a null argument still clears what was
// on show and then reports false. Without a match scene nothing is removed or added. True means
// that the new popup is now a child of the scene.
template <class P>
bool replaceOnScene(P* popup) {
    CStateMachine* scene = matchScene();
    if (!scene) return false;
    scene->removeChildWithZorderTag(INGAME_POPUP_LAYER_HUD, P::kKind);
    if (!popup) return false;
    scene->addChildWithZorderTag(popup, INGAME_POPUP_LAYER_HUD, P::kKind);
    return true;
}
}  // namespace

// ---- diamond shortage ----

CDiaShortagePopup* CDiaShortagePopup::node() {
    auto* popup = new CDiaShortagePopup;
    // A popup that fails either step is deleted directly, because no pool holds it yet. Once
    // autoreleased, it must be given a parent or retained before the pool drains, which
    // replaceOnScene does by adding it to the scene.
    if (!popup->init() || !popup->initPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CDiaShortagePopup::initPopup() {
    if (!buildModal(this, "pop_dia", kKind)) return false;
    setCommandTarget(this, &CDiaShortagePopup::onCommand);
    return true;
}

void CDiaShortagePopup::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    // The sound comes before the command is looked at, so it plays for a null or unknown command
    // too.
    playButtonSound();
    if (command && std::strcmp(command, "<btn>ok") == 0) closeUiPopUp();
}

void CDiaShortagePopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    closeOnBack(this, key, event);
}

// ---- the question whether to stop watching ----

CObserveGameLeaveRoomPopup* CObserveGameLeaveRoomPopup::node() {
    auto* popup = new CObserveGameLeaveRoomPopup;
    if (!popup->init() || !popup->initPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CObserveGameLeaveRoomPopup::initPopup() {
    if (!buildModal(this, "pop_watch_close", kKind)) return false;
    setCommandTarget(this, &CObserveGameLeaveRoomPopup::onCommand);
    return true;
}

void CObserveGameLeaveRoomPopup::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    playButtonSound();
    if (!command) return;
    // Yes sends the leave request only when the room, the player's own record and the network
    // object all exist, yet the popup closes in either case. No closes it without a request.
    if (is(command, "<btn>yesBtn")) {
        cGlobal* g = cGlobal::sharedClass();
        const ROOMINFO* room = g->getRoomInfo();
        cPlayer* me = g->GetMyPlayerInfoInLobby();
        if (room && me)
            if (cNet* net = cNet::sharedClass()) net->SendCS_ASK_LEAVE_OBSERVE_ROOM(room->RoomNum, me->GetUserInfo()->userUID);
        closeUiPopUp();
    } else if (is(command, "<btn>noBtn")) {
        closeUiPopUp();
    }
}

void CObserveGameLeaveRoomPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    closeOnBack(this, key, event);
}

// ---- the watcher bubble ----

CObserverListPopup* CObserverListPopup::node() {
    auto* popup = new CObserverListPopup;
    if (!popup->init() || !popup->initPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Counts of 1 to 5 have their own scene, 6 and above share scene 06, and zero or less borrows
// scene 02. So 0 gives watching_bubble_02, 4 gives watching_bubble_04 and 9 gives
// watching_bubble_06. The result is the caller's buffer, which must outlive its use.
const char* CObserverListPopup::sceneFor(int count, char* out, size_t size) {
    const int shown = count <= 0 ? 2 : (count >= kScrollFrom ? kScrollFrom : count);
    std::snprintf(out, size, "watching_bubble_%02d", shown);
    return out;
}

bool CObserverListPopup::initPopup() {
    cGlobal* g = cGlobal::sharedClass();
    const int count = g->getObserverUserCount();
    char scene[32];
    if (!initWithMultiSceneOfFile(kFile, sceneFor(count, scene, sizeof(scene)), false,
                                  static_cast<ePopupOpenActionType>(kOpenAction)))
        return false;
    adjustUINodeToPivot(true);
    schedule(&CObserverListPopup::callbackClosePopup, kCloseDelay);
    enableAutoCloseByTouch(false, true);
    m_PopupKind = kKind;
    // Scene 02 serves both an empty list and two watchers, so the labels of the other case are
    // hidden: the two names for 0, the "nobody" text for 2.
    if (count == 0) {
        hide(this, "<_text>people_01");
        hide(this, "<_text>people_02");
    } else if (count == 2) {
        hide(this, "<_text>nobody");
    }
    if (count < kScrollFrom) {
        // Counts filled labels, not list entries: a record with a UID below 1 takes no label. UIDs
        // 5, 0 and 9 fill people_01 and people_02.
        int found = 0;
        for (const auto& entry : g->getObserveUserList()) {
            if (entry.second.userUID < 1) continue;
            char name[32];
            std::snprintf(name, sizeof(name), "<_text>people_%02d", found + 1);
            auto* font = getControlAsCCZqFont(name);
            if (!font) continue;
            font->setText(nickname(entry.second).c_str());
            ++found;
        }
        return true;
    }
    CCZqScrollLayer* scroll = getControlAsCCZqScrollLayer("<scroll>people_01");
    // A layout without the scroll control still counts as success; the bubble then opens without
    // names.
    if (!scroll) return true;
    // Nothing between lock and unlock may return early, or the scroll layer would stay locked.
    // Entries that cannot be shown are skipped with continue for that reason.
    scroll->lockUpdateItem();
    for (const auto& entry : g->getObserveUserList()) {
        if (entry.second.userUID < 1) continue;
        CCZqUILayerEx* item = CCZqUILayerEx::simpleUI(kFile, "watching_bubble_00");
        if (!item) continue;
        if (auto* font = item->getControlAsCCZqFont("<text>people_01")) font->setText(nickname(entry.second).c_str());
        scroll->addItem(item);
    }
    scroll->unlockUpdateItem();
    return true;
}

void CObserverListPopup::callbackClosePopup(float) {
    // schedule repeats at its interval, so the callback takes itself off first and runs once.
    unschedule(&CObserverListPopup::callbackClosePopup);
    closePopup(nullptr);
}

void CObserverListPopup::restartTimer() {
    // Dropping the running timer makes the full delay count again from now: a touch ending 1.5
    // seconds after opening moves the close to 3.5 seconds.
    unschedule(&CObserverListPopup::callbackClosePopup);
    schedule(&CObserverListPopup::callbackClosePopup, kCloseDelay);
}

void CObserverListPopup::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The restart comes before the base handler, so a close made in that handler is not followed
    // by a new schedule.
    restartTimer();
    CUIPopUp::onTouchEnded(touch, event);
}

void CObserverListPopup::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    restartTimer();
    CUIPopUp::onTouchCancelled(touch, event);
}

// ---- openers ----

namespace watchpopup {

bool openSendCheerUp(int clientSlot) {
    CSendCheerUpPointInGamePopup* popup = CSendCheerUpPointInGamePopup::node();
    if (!popup || !popup->initSendCheerUpPointInGamePopup(clientSlot)) {
        // A popup that cannot be made or set up for the slot still clears the earlier one. The
        // type is written out because nullptr gives the template nothing to deduce it from.
        replaceOnScene<CSendCheerUpPointInGamePopup>(nullptr);
        return false;
    }
    return replaceOnScene(popup);
}

bool openObserveLeave() { return replaceOnScene(CObserveGameLeaveRoomPopup::node()); }

bool openObserverList() { return replaceOnScene(CObserverListPopup::node()); }

}  // namespace watchpopup
