/*
 * Shows the invite popup and ties its nearby tab to the Bluetooth run. setTabKind is the switch:
 * entering the nearby tab starts a scan, and leaving it, by tab or by onExit, goes through
 * leaveNearby. While the popup is open, the run's callbacks update the running flag and the
 * seconds left, and addItemBluetoothFriend appends the rows.
 */
#include "Scene/Room/cRoomFriendListPopup.h"

#include <cstring>
#include <string>

#include "Platform/BluetoothPopups.h"
#include "RenderBridge/CCZqFont.h"
#include "Util/cPopUpManager.h"
#include "Util/cSoundManager.h"

namespace {
constexpr int kButtonSound = 7;
constexpr float kRowGap = 4.0f;
}  // namespace

cRoomFriendListPopup* cRoomFriendListPopup::node() {
    auto* popup = new cRoomFriendListPopup;
    if (!popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cRoomFriendListPopup* cRoomFriendListPopup::open(int tabKind) {
    cRoomFriendListPopup* popup = node();
    if (!popup || cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kInstantTag, true) == -1)
        return nullptr;
    // Set only once the popup is on the scene, so a popup that could not be shown never starts a
    // scan.
    popup->setTabKind(tabKind);
    return popup;
}

bool cRoomFriendListPopup::build() {
    if (!initWithMultiSceneOfFile("spr/lobby_pop.zqspr", "room_friendlist", true, kPopupOpenActionType_Default))
        return false;
    setCommandTarget(this, &cRoomFriendListPopup::OnCommand);
    // Hidden here because m_tabKind already starts at 0: setTabKind(0) would return early and
    // leave the area as the file has it.
    if (engine::Node* area = getControl("<layer>Bluetooth_area")) area->setVisible(false);
    return true;
}

void cRoomFriendListPopup::setTabKind(int kind) {
    // Choosing the current tab again changes nothing, so a repeated tap does not start a second
    // scan.
    if (kind == m_tabKind) return;
    // Must run before the new kind is stored, while m_tabKind still names the tab being left.
    if (m_tabKind == kTabNearby) leaveNearby();
    m_tabKind = kind;
    if (engine::Node* area = getControl("<layer>Bluetooth_area")) area->setVisible(kind == kTabNearby);
    if (kind != kTabNearby) return;
    BluetoothInterface* bluetooth = BluetoothInterface::sharedClass();
    bluetooth->updateScrollWithRememberList();
    bluetooth->startScan();
}

void cRoomFriendListPopup::leaveNearby() {
    BluetoothInterface* bluetooth = BluetoothInterface::sharedClass();
    // The forced stop applies only to an initialised Bluetooth; the friend list and the rows are
    // cleared either way.
    if (bluetooth->getIsInitBluetooth()) {
        bluetooth->setBluetoothForceStop(true);
        bluetooth->stop();
    }
    bluetooth->clearBluetoothFriendInfoList();
    clearRows();
    m_running = false;
}

void cRoomFriendListPopup::clearRows() {
    for (BluetoothScrollItem* row : m_rows) {
        // Undoes both holds on a row: the parent's, and the retain taken in
        // addItemBluetoothFriend.
        row->removeFromParent();
        row->release();
    }
    m_rows.clear();
}

void cRoomFriendListPopup::onBluetoothStart() { m_running = true; }

void cRoomFriendListPopup::onBluetoothStop() {
    m_running = false;
    m_remainSec = -1;
}

void cRoomFriendListPopup::updateBluetoothRemainSec(int seconds) {
    m_remainSec = seconds;
    if (CCZqFont* font = getControlAsCCZqFont("<text>Bluetooth_remain")) font->setText(std::to_string(seconds).c_str());
}

void cRoomFriendListPopup::addItemBluetoothFriend(BluetoothFriendInfo* info) {
    BluetoothScrollItem* row = BluetoothScrollItem::item(info);
    if (!row) return;
    // Our own reference keeps the pointer in m_rows valid even if the list node drops its children
    // first; clearRows gives it back.
    row->retain();
    engine::Node* list = getControl("<layer>Bluetooth_list");
    engine::Node* parent = list ? list : this;
    const float height = row->getContentSize().height;
    // Rows stack downwards from y 0. With a height of 60, the third row finds two in m_rows and
    // lands at -2 * (60 + 4) = -128.
    row->setPosition(engine::Vec2(0.0f, -static_cast<float>(m_rows.size()) * (height + kRowGap)));
    parent->addChild(row);
    m_rows.push_back(row);
}

void cRoomFriendListPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // A null command becomes an empty name, which matches no button.
    const char* name = command ? static_cast<const char*>(command) : "";
    if (std::strcmp(name, "<btn>tabNearby") == 0)
        setTabKind(kTabNearby);
    else if (std::strcmp(name, "<btn>tabFriend") == 0)
        setTabKind(0);
    else if (std::strcmp(name, "<btn>close") == 0)
        closePopup(nullptr);
}

void cRoomFriendListPopup::onExit() {
    // A popup closed on the nearby tab must still stop the scan; resetting the kind afterwards
    // keeps a second onExit from leaving twice.
    if (m_tabKind == kTabNearby) leaveNearby();
    m_tabKind = 0;
    CCZqPopupEx::onExit();
}
