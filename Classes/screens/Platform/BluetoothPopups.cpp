/*
 * Builds the Bluetooth popups and the nearby player's row from scene files and turns their button
 * commands into calls on BluetoothInterface or the network. Each class has a factory that
 * allocates, builds and autoreleases, so a caller gets either a finished object or null. Commands
 * arrive as control names: OnCommand plays the sound, acts on the name it knows and, in the
 * popups, closes on any button. The row keeps its own one-second countdown and also writes the
 * start value to the remembered player, so that a row built later can carry on from it.
 */
#include "BluetoothPopups.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "BluetoothInterface.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CUrlImageLayer.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "screens/Common/cNoticeBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Callback.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;
constexpr const char* kMatchingSpr = "spr/character_matching.zqspr";
constexpr const char* kLobbyPop = "spr/lobby_pop.zqspr";
constexpr int kAnimationTag = 1;
constexpr int kInviteTypeBluetooth = 2;

// A command is the control's name passed as an untyped pointer. Null becomes an empty text, so the
// comparisons below need no check of their own.
const char* commandName(void* command) { return command ? static_cast<const char*>(command) : ""; }
bool isButton(void* command) { return std::strstr(commandName(command), "<btn>") != nullptr; }
bool is(void* command, const char* name) { return std::strcmp(commandName(command), name) == 0; }
using uitext::text;
using uilayout::setLabel;
using uilayout::show;
void buttonSound() { cSoundManager::sharedClass()->PlaySE(kButtonSound, false); }
}  // namespace

// ---- the advertising popup ----

BluetoothPop01* BluetoothPop01::node() {
    auto* popup = new BluetoothPop01;
    if (!popup->build()) {
        // Not yet autoreleased at this point, so a failed build has to be deleted by hand. After
        // autorelease the caller must add or retain the popup, or the pool frees it.
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool BluetoothPop01::build() {
    if (!initWithMultiSceneOfFile(kMatchingSpr, "Bluetooth_pop01", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &BluetoothPop01::OnCommand);
    // The animation is optional: if the layer or the sprite is missing, the popup still opens
    // without it.
    if (CCZqLayer* area = getControlAsCCZqLayer("<layer>Bluetooth_area")) {
        if (CCZqSprite* ani = CCZqSprite::spriteSceneWithFile(kLobbyPop, "Bluetooth_ani")) {
            ani->aniSetPlayLoop(true);
            area->addChild(ani, 0, kAnimationTag);
        }
    }
    return true;
}

BluetoothPop01* BluetoothPop01::open() {
    BluetoothPop01* popup = node();
    // When the manager refuses the popup with -1, nothing is deleted here; the autorelease in
    // node() already takes care of it.
    if (popup && cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kInstantTag, true) == -1) return nullptr;
    return popup;
}

void BluetoothPop01::OnCommand(engine::Node*, void* command) {
    buttonSound();
    // startAdvertising is called only for the ok button, as the name is tested first. Whether it
    // succeeds or not, the popup closes below, since ok is a button too.
    if (is(command, "<btn>okBtn") && !BluetoothInterface::sharedClass()->startAdvertising())
        cNoticeBox::ShowNoticeBox(text("gs3035").c_str());
    if (isButton(command)) closePopup(nullptr);
}

// ---- the stop popup ----

BluetoothStopAdPop* BluetoothStopAdPop::node() {
    auto* popup = new BluetoothStopAdPop;
    if (!popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool BluetoothStopAdPop::build() {
    if (!initWithMultiSceneOfFile(kMatchingSpr, "Bluetooth_pop02", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &BluetoothStopAdPop::OnCommand);
    // The scene file is shared with BluetoothRestartPop, so this popup puts in its own title and
    // text, while the other keeps those of the file.
    setLabel(this, "<text>title", text("gs3057"));
    setLabel(this, "<text>Bluetooth_info2", text("gs3058"));
    return true;
}

BluetoothStopAdPop* BluetoothStopAdPop::open() {
    BluetoothStopAdPop* popup = node();
    if (popup && cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kInstantTag, true) == -1) return nullptr;
    return popup;
}

void BluetoothStopAdPop::OnCommand(engine::Node*, void* command) {
    buttonSound();
    if (is(command, "<btn>okBtn")) {
        BluetoothInterface* bluetooth = BluetoothInterface::sharedClass();
        // Has to come before stop(): onStop reads the flag, and if it ran with the flag still
        // unset it would queue the offer to advertise again.
        bluetooth->setBluetoothForceStop(true);
        bluetooth->stop();
    }
    if (isButton(command)) closePopup(nullptr);
}

// ---- the offer to advertise again ----

BluetoothRestartPop* BluetoothRestartPop::node() {
    auto* popup = new BluetoothRestartPop;
    if (!popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool BluetoothRestartPop::build() {
    if (!initWithMultiSceneOfFile(kMatchingSpr, "Bluetooth_pop02", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &BluetoothRestartPop::OnCommand);
    return true;
}

void BluetoothRestartPop::OnCommand(engine::Node*, void* command) {
    buttonSound();
    if (is(command, "<btn>okBtn")) BluetoothInterface::sharedClass()->startAdvertising();
    if (isButton(command)) closePopup(nullptr);
}

void BluetoothRestartPop::onExit() {
    // The interface holds a plain pointer to this popup and has to drop it now, or a later
    // closePopups would work on a popup that has left. When closePopups itself started the
    // closing, the pointer is already null.
    BluetoothInterface::sharedClass()->onStopPopupClosed(this);
    CCZqPopupEx::onExit();
}

// ---- a nearby player's row ----

BluetoothScrollItem* BluetoothScrollItem::item(BluetoothFriendInfo* info) {
    auto* row = new BluetoothScrollItem;
    if (!row->build(info)) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool BluetoothScrollItem::build(BluetoothFriendInfo* info) {
    if (!info || !initWithMultiSceneOfFile(kLobbyPop, "flistSlot")) return false;
    // The row does not own the player; BluetoothInterface's list does.
    m_info = info;
    m_userId = info->userId;
    setCommandTarget(this, &BluetoothScrollItem::OnCommand);
    if (engine::Node* photo = getControl("<layer>userPhoto"))
        if (!info->snsPicture.empty()) CUrlImageLayer::urlImageLayerByAdd(photo, info->snsPicture.c_str(), 1);
    show(this, "<scene>block", false);
    show(this, "<scene>userOffline", false);
    show(this, "<scene>userOnline", true);
    if (CCZqFont* name = getControlAsCCZqFont("<text>userName"))
        name->setTextCanonical(info->nickname.c_str(), name->getContentSize().width, "...");
    show(this, "<text>inviting", false);
    // A player invited a moment ago comes back with the time still left. With 6.5 the row opens
    // with the invite button hidden and the number 6, and the seventh tick, at -0.5, brings the
    // button back.
    m_invitingTime = info->invitingTime;
    if (m_invitingTime > 0.0f) startCountdown();
    return true;
}

void BluetoothScrollItem::OnCommand(engine::Node*, void* command) {
    buttonSound();
    // Only the invite button acts, and a negative id, which is also the default of m_userId, is
    // not sent.
    if (!is(command, "<btn>invite") || !m_info || m_userId < 0) return;
    cGlobal* global = cGlobal::sharedClass();
    cNet* net = cNet::sharedClass();
    if (net) {
        // The room invitation needs a room number and a map, so it is sent only from inside a
        // room; the SNS message goes out in either case.
        if (global->isInRoom()) {
            const ROOMINFO* room = global->getRoomInfo();
            net->SendCS_INVITE_FRIEND(m_userId, m_info->snsUuid, room->RoomNum, room->mapKind, kInviteTypeBluetooth, 0);
        }
        net->SendCS_USE_SNS(9, m_info->snsUuid.c_str());
    }
    // The time is kept in several places: the row counts its own copy down, the remembered
    // player's copy serves rows built later, and the friend entry is updated if this player is
    // also a friend.
    m_invitingTime = kInvitingSeconds;
    m_info->invitingTime = kInvitingSeconds;
    if (cFriendInfo* f = global->getFriendInfo(m_userId)) f->setUpdateInvitingTime(kInvitingSeconds);
    startCountdown();
}

void BluetoothScrollItem::showInviting() {
    char line[128];
    // The fraction is dropped, so 6.5 is shown as 6; a longer text is cut to the buffer.
    std::snprintf(line, sizeof line, "%s %d", text("s1969").c_str(), static_cast<int>(m_invitingTime));
    setLabel(this, "<text>inviting", line);
}

void BluetoothScrollItem::startCountdown() {
    show(this, "<btn>invite", false);
    show(this, "<text>btn", false);
    show(this, "<text>inviting", true);
    showInviting();
    // The guard keeps the timer single: a repeated start only resets the controls and the number.
    if (!m_counting) {
        schedule(&BluetoothScrollItem::updateInviting, 1.0f);
        m_counting = true;
    }
}

void BluetoothScrollItem::stopCountdown() {
    if (m_counting) unschedule(&BluetoothScrollItem::updateInviting);
    m_counting = false;
    show(this, "<btn>invite", true);
    show(this, "<text>btn", true);
    show(this, "<text>inviting", false);
}

// From 10 the ticks show 9 down to 1; the tenth reaches zero and restores the button without
// showing 0. Only the row's copy changes here, while the remembered player's is lowered by
// BluetoothInterface::updateInvitingTime.
void BluetoothScrollItem::updateInviting(float) {
    m_invitingTime -= 1.0f;
    if (m_invitingTime <= 0.0f) {
        stopCountdown();
        return;
    }
    showInviting();
}

void BluetoothScrollItem::onExit() {
    // Only the timer is removed; unlike stopCountdown this leaves the controls alone, as the row
    // is on its way out.
    if (m_counting) unschedule(&BluetoothScrollItem::updateInviting);
    m_counting = false;
    CCZqUILayer::onExit();
}
