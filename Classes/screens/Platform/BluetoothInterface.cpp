/*
 * Keeps the state of one Bluetooth run and its nearby players in step with the scene on show.
 * startAdvertising and startScan only pass a request to the short-range bridge; onStart, onStop
 * and scannedPayload are its answers, and they drive the view, the countdown and the player list.
 * These callbacks look up the current scene afresh, so a scene change between request and answer
 * is taken into account. initBluetooth has to run first, because the requests and the callbacks
 * return early without it. The force-stop flag decides whether onStop, outside a room, offers
 * another run.
 */
#include "BluetoothInterface.h"

#include <algorithm>

#include "BluetoothPopups.h"
#include "screens/Room/cRoomFriendListPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/cPopUpManager.h"
#include "engine/Callback.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {
BluetoothInterface* s_instance = nullptr;

bool isRoomScene(int id) { return id == SCENE_ROOM || id == SCENE_CHAMPION_LEAGUE || id == SCENE_JACKPOT_LEAGUE; }

int currentSceneId() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    return scenes ? static_cast<int>(scenes->getCurSceneID()) : 0;
}

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
}  // namespace

BluetoothInterface* BluetoothInterface::sharedClass() {
    if (!s_instance) s_instance = new BluetoothInterface;
    return s_instance;
}

bool BluetoothInterface::hasSharedClass() { return s_instance != nullptr; }

void BluetoothInterface::purgeSharedClass() {
    if (!s_instance) return;
    BluetoothInterface* gone = s_instance;
    // The pointer is cleared before the release, so hasSharedClass() already answers false while
    // the destructor runs.
    s_instance = nullptr;
    gone->release();
}

BluetoothInterface::~BluetoothInterface() {
    if (m_countdownScheduled) unscheduleCountdown();
    ShortRangeCommunications* bridge = ShortRangeCommunications::getInstance();
    // Only this object's own registration is taken back; a listener set by someone else since then
    // stays in place.
    if (bridge->getShortRangeCommunicationsInterface() == this) bridge->setShortRangeCommunicationsInterface(nullptr);
}

void BluetoothInterface::initBluetooth() {
    if (m_initialized) return;
    m_initialized = true;
    ShortRangeCommunications* bridge = ShortRangeCommunications::getInstance();
    bridge->initialize();
    bridge->setServiceName(SERVICE_NAME);
    // onStart sets m_remain from the same constant, so the bridge's run and the countdown on
    // screen begin with the same length. The listener is registered last, after the name and the
    // duration.
    bridge->setActionDuration(RUN_SECONDS);
    bridge->setShortRangeCommunicationsInterface(this);
}

bool BluetoothInterface::isSupportAdvertising() const {
    return m_initialized && ShortRangeCommunications::getInstance()->isSupported(ShortRangeCommunications::MODE_BLUETOOTH_ADVERTISING);
}

// The own player's data is built before the mode is selected, so a failure there leaves the bridge
// untouched. True means only that the request was passed on; the view and the countdown wait for
// onStart.
bool BluetoothInterface::startAdvertising() {
    if (!m_initialized) return false;
    BluetoothFriendInfo me;
    if (!BluetoothFriendInfo::fromOwnPlayer(me)) return false;
    ShortRangeCommunications* bridge = ShortRangeCommunications::getInstance();
    if (!bridge->selectMode(ShortRangeCommunications::MODE_BLUETOOTH_ADVERTISING)) return false;
    bridge->startAdvertising(me.toPayload());
    return true;
}

bool BluetoothInterface::startScan() {
    if (!m_initialized) return false;
    ShortRangeCommunications* bridge = ShortRangeCommunications::getInstance();
    if (!bridge->selectMode(ShortRangeCommunications::MODE_BLUETOOTH_SCAN)) return false;
    bridge->startScan();
    return true;
}

void BluetoothInterface::stop() {
    if (!m_initialized) return;
    m_remain = -1.0f;
    unscheduleCountdown();
    ShortRangeCommunications::getInstance()->stop();
}

// inRoom is set even when the result is null, which lets callers tell a room showing another tab
// from a scene that has nothing to do with the run.
BluetoothRunView* BluetoothInterface::runView(bool& inRoom) const {
    const int scene = currentSceneId();
    inRoom = isRoomScene(scene);
    if (scene == SCENE_CLASS_SELECT) return dynamic_cast<BluetoothRunView*>(cSceneManager::sharedClass()->getCurScene());
    if (inRoom) {
        cRoomFriendListPopup* popup = getFriendListPopup(scene);
        if (popup && popup->gettabKind() == TAB_NEARBY) return popup;
    }
    return nullptr;
}

void BluetoothInterface::scheduleCountdown() {
    // Removing the old timer first keeps a second onStart from leaving two timers, which would
    // count two seconds for each one that passes.
    unscheduleCountdown();
    scheduler()->schedule(engine::Callback<float>(this, &BluetoothInterface::updateRemain), 1.0f, false);
    m_countdownScheduled = true;
}

void BluetoothInterface::unscheduleCountdown() {
    if (!m_countdownScheduled) return;
    scheduler()->unschedule(engine::Callback<float>(this, &BluetoothInterface::updateRemain));
    m_countdownScheduled = false;
}

void BluetoothInterface::onStart() {
    if (!m_initialized) return;
    m_remain = static_cast<float>(RUN_SECONDS);
    const int scene = currentSceneId();
    bool inRoom = false;
    BluetoothRunView* view = runView(inRoom);
    if (scene == SCENE_CLASS_SELECT || inRoom) {
        if (view) {
            view->onBluetoothStart();
            view->updateBluetoothRemainSec(RUN_SECONDS);
        }
        // The countdown runs on the screens that show it; in a room only on the nearby tab.
        if (scene == SCENE_CLASS_SELECT || view) scheduleCountdown();
    }
}

// From 120 the first tick shows 119 and the 119th shows 1. The 120th reaches zero and only ends
// the timer, so the view is not sent a 0; its closing signal is onBluetoothStop.
void BluetoothInterface::updateRemain(float) {
    m_remain -= 1.0f;
    if (m_remain <= 0.0f) {
        unscheduleCountdown();
        return;
    }
    bool inRoom = false;
    if (BluetoothRunView* view = runView(inRoom)) view->updateBluetoothRemainSec(static_cast<int>(m_remain));
}

void BluetoothInterface::onStop() {
    if (!m_initialized) return;
    unscheduleCountdown();
    m_remain = -1.0f;
    const int scene = currentSceneId();
    bool inRoom = false;
    BluetoothRunView* view = runView(inRoom);
    // In a room the method ends here, so neither the force-stop flag nor the offer below is
    // touched.
    if (inRoom) {
        if (view) view->onBluetoothStop();
        return;
    }
    if (scene == SCENE_CLASS_SELECT && view) view->onBluetoothStop();
    // The flag covers a single stop: it is used up here, and the next run that ends by itself
    // brings the offer again.
    if (m_forceStop) {
        m_forceStop = false;
        return;
    }
    // A run that ended by itself offers to advertise again.
    closePopups();
    BluetoothRestartPop* offer = BluetoothRestartPop::node();
    if (!offer) return;
    m_stopPopup = offer;
    cPopUpManager::sharedClass()->insertOrderPopup(offer, ORDER_STOP_POPUP, -1, false, true);
}

// The comparison matters when an older offer leaves after a newer one was stored: the newer
// pointer is then kept.
void BluetoothInterface::onStopPopupClosed(engine::Node* popup) {
    if (m_stopPopup == popup) m_stopPopup = nullptr;
}

void BluetoothInterface::closePopups() {
    if (!m_initialized || !m_stopPopup) return;
    engine::Node* popup = m_stopPopup;
    // Cleared before the popup is removed, because its onExit calls onStopPopupClosed, which then
    // finds nothing left to change.
    m_stopPopup = nullptr;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (popups->getChildByOrder(ORDER_STOP_POPUP) == popup && !popups->isShowOrderPopup(ORDER_STOP_POPUP)) {
        popups->removeByOrder(ORDER_STOP_POPUP);  // still waiting in the queue
        return;
    }
    // The cast relies on onStop being the one place that stores a popup here, and it stores a
    // BluetoothRestartPop.
    static_cast<BluetoothRestartPop*>(popup)->closePopup(nullptr);
}

void BluetoothInterface::scannedPayload(const std::string& payload) {
    if (!m_initialized || payload.empty() || currentSceneId() != SCENE_ROOM) return;
    cRoomFriendListPopup* popup = getFriendListPopup(SCENE_ROOM);
    if (!popup || popup->gettabKind() != TAB_NEARBY) return;
    BluetoothFriendInfo info;
    if (!info.parsePayload(payload)) return;
    info.takeFriendInvitingTime();
    if (!addBluetoothFriendInfo(info)) return;
    // The row gets the stored copy, not the local info, which ends with this call. The list holds
    // its players through unique_ptr, so their addresses stay the same when the vector grows.
    popup->addItemBluetoothFriend(m_friends.back().get());
}

bool BluetoothInterface::addBluetoothFriendInfo(const BluetoothFriendInfo& info) {
    for (const auto& known : m_friends)
        if (known->uuid == info.uuid) return false;
    m_friends.push_back(std::make_unique<BluetoothFriendInfo>(info));
    return true;
}

// The list keeps ownership; the pointer is valid until clearBluetoothFriendInfoList.
BluetoothFriendInfo* BluetoothInterface::findBluetoothFriendInfo(int64_t userId) const {
    for (const auto& known : m_friends)
        if (known->userId == userId) return known.get();
    return nullptr;
}

void BluetoothInterface::updateScrollWithRememberList() {
    if (!m_initialized || currentSceneId() != SCENE_ROOM) return;
    cRoomFriendListPopup* popup = getFriendListPopup(SCENE_ROOM);
    if (!popup || popup->gettabKind() != TAB_NEARBY) return;
    for (const auto& known : m_friends) popup->addItemBluetoothFriend(known.get());
}

void BluetoothInterface::clearBluetoothFriendInfoList() {
    m_listBusy = true;
    m_friends.clear();
    m_listBusy = false;
}

void BluetoothInterface::updateInvitingTime(float dt) {
    if (!m_initialized) return;
    // Time is gathered before the busy check, so a skipped call loses nothing: two skipped calls
    // of 0.5 and a normal one of 0.5 take 1.5 off each running player.
    m_invitingAccum += dt;
    if (m_listBusy) return;
    for (const auto& known : m_friends)
        if (known->invitingTime > 0.0f) known->invitingTime -= m_invitingAccum;
    m_invitingAccum = 0.0f;
}

void BluetoothInterface::applicationWillEnterForeground(float secondsInBackground) {
    if (!m_initialized) return;
    // Time away is taken off at once: 100 left and 30 away give 70, and the next tick shows 69. If
    // the result is zero or less, the next tick just ends the countdown.
    m_remain -= secondsInBackground;
}

void BluetoothInterface::setInvite(int64_t userId, const std::string& message, const std::string& picture) {
    if (!m_initialized) return;
    std::string address = picture;
    // Without a picture in the invitation, the one known from the friend list is used; if there is
    // none either, the address stays empty.
    if (address.empty())
        if (cFriendInfo* f = gGlobal ? gGlobal->getFriendInfo(userId) : nullptr) address = f->getPicture();
    // A second invitation from the same player overwrites the first in place, so a pointer from
    // getInvite then shows the new text. Both texts are cut to their fixed buffers of 64 and 512
    // bytes.
    Invite& invite = m_invites[userId];
    copyCutUtf8(invite.message, sizeof invite.message, message);
    copyCutUtf8(invite.picture, sizeof invite.picture, address);
}

const BluetoothInterface::Invite* BluetoothInterface::getInvite(int64_t userId) const {
    if (!m_initialized) return nullptr;
    auto it = m_invites.find(userId);
    return it == m_invites.end() ? nullptr : &it->second;
}

cRoomFriendListPopup* BluetoothInterface::getFriendListPopup(int sceneId) const {
    if (!m_initialized || !isRoomScene(sceneId)) return nullptr;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    return dynamic_cast<cRoomFriendListPopup*>(popups->getInstantPopupByTag(INSTANT_FRIEND_LIST_POPUP));
}
