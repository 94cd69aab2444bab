/*
 * Shows the friends to invite in four tabs: messenger friends, bookmarks, nearby Bluetooth players
 * and family. The three server lists share the popup's own scroll through cFriendListScene, while
 * the Bluetooth tab lays a separate layer over it with its own scroll, search buttons and
 * countdown. Only one of the two is attached at a time, each found by its tag. A tab press stops
 * any Bluetooth scan, swaps the list and may ask the server for fresh login states, limited by a
 * timer per tab. Leaving the scene stops the scan and forgets the players found.
 */
#include "cRoomFriendListPopup.h"

#include <string>

#include "client/cNet.h"
#include "screens/Platform/BluetoothPopups.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Friend/cFriendListScene.h"
#include "RoomUi.h"
#include "cRoomItemScene.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Common/cNoticeBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Menu.h"

using uilayout::setLabel;
using roomui::show;

namespace {
constexpr int kButtonSound = 7;
constexpr int kFamilyMember = 6;
// The order must agree with the TAB_ values, because updateTabButton compares the position in this
// array with the tab kind.
constexpr const char* kTabButtons[4] = {"<btn>flist_tab1", "<btn>flist_tab2", "<btn>flist_tab3",
                                        "<btn>flist_tab4"};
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
    if (!popup) return nullptr;
    // The tab is set before the popup joins the scene and is read by InitRoomFriendListPopup,
    // which runs only once the manager has accepted the popup. On refusal nothing is deleted here,
    // since node() has already handed the popup to the autorelease pool.
    popup->settabKind(tabKind);
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kInstantTag, true) == -1)
        return nullptr;
    popup->InitRoomFriendListPopup();
    return popup;
}

bool cRoomFriendListPopup::build() {
    if (!initWithMultiSceneOfFile(cRoomItemScene::kFile, "matchFlist", false, kPopupOpenActionType_Default))
        return false;
    adjustUINodeToPivot(true);
    setCommandTarget(this, &cRoomFriendListPopup::OnCommand);
    // Where Bluetooth was not initialised its tab is hidden, so the player cannot switch to it.
    if (!BluetoothInterface::sharedClass()->getIsInitBluetooth()) show(this, "<btn>flist_tab3", false);
    return true;
}

// The lists hang on the popup itself, where the friend lookups of the room find them.
engine::Node* cRoomFriendListPopup::content() const {
    return const_cast<cRoomFriendListPopup*>(this);
}

CCZqUILayer* cRoomFriendListPopup::getBluetoothLayer() const {
    return roomui::asUI(content()->getChildByTag(kBluetoothListTag));
}

void cRoomFriendListPopup::InitRoomFriendListPopup() {
    switch (m_tabKind) {
        case TAB_FRIEND:
            showTolvoFriend();
            break;
        case TAB_BOOKMARK:
            showBookMarkFriend();
            break;
        case TAB_BLUETOOTH: {
            // Opening on this tab keeps the players found so far, unlike a press on the tab, which
            // clears them. If scan time remains, the layer is put straight into its searching
            // state before the remembered list is handed back to the scroll.
            showBluetoothFriend(false);
            BluetoothInterface* bluetooth = BluetoothInterface::sharedClass();
            if (bluetooth->getRemain() > 0.0f) onBluetoothStart();
            bluetooth->updateScrollWithRememberList();
            break;
        }
        case TAB_FAMILY:
            showFamilyFriend();
            break;
        default:
            break;
    }
    updateTabButton(m_tabKind);
}

void cRoomFriendListPopup::showFriendList(int kind) {
    CCZqScrollLayer* scroll = getControlAsCCZqScrollLayer("<scroll>fslot");
    // Without the scroll the method returns before removing anything, so the current list stays.
    if (!scroll) return;
    scroll->setVisible(true);
    content()->removeChildByTag(kFriendListTag, true);
    // The Bluetooth layer and its finds go as well, so the two kinds of list are never attached
    // together.
    removeBluetoothUi(true);
    cFriendListScene* list = cFriendListScene::node();
    if (!list) return;
    list->InitFriendList(kind, scroll);
    list->setVisible(false);  // its rows live in the scroll
    // The hidden list node still has to be a child: the popup keeps it alive, and the next switch
    // finds it by this tag.
    content()->addChild(list, 0, kFriendListTag);
}

void cRoomFriendListPopup::showTolvoFriend() {
    showFriendList(kListMessenger);
}
void cRoomFriendListPopup::showBookMarkFriend() {
    showFriendList(kListBookmark);
}
void cRoomFriendListPopup::showFamilyFriend() {
    showFriendList(kListFamily);
}

void cRoomFriendListPopup::showBluetoothFriend(bool clearFound) {
    // Whatever list was up is removed before the new layer is built, so a layout that fails to
    // load leaves the tab empty.
    content()->removeChildByTag(kFriendListTag, true);
    removeBluetoothUi(clearFound);
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(cRoomItemScene::kFile, "Bluetooth_list");
    if (!layer) return;
    layer->setCommandTarget(this, &cRoomFriendListPopup::OnCommand);
    content()->addChild(layer, 0, kBluetoothListTag);
    // This is the popup's own scroll, used by the server lists. The Bluetooth layer has a control
    // of the same name, and the methods that add or count found players look it up on that layer.
    if (CCZqScrollLayer* scroll = getControlAsCCZqScrollLayer("<scroll>fslot")) {
        scroll->removeAllItems();
        scroll->setVisible(false);
    }
    // The layer starts idle: search is offered, reset is hidden, and text and countdown are blank
    // until onBluetoothStart.
    show(layer, "<btn>Bluetooth_search", true);
    show(layer, "<btn>Bluetooth_btn_reset", false);
    setLabel(layer, "<text>Bluetooth_text", "");
    setLabel(layer, "<text>Bluetooth_time", "");
    setLabel(layer, "<text>Bluetooth_text2", uitext::text("gs3047"));
    show(layer, "<text>Bluetooth_text5", true);
    show(layer, "<scene>Bluetooth_img", true);
    if (engine::Node* area = layer->getControl("<layer>Bluetooth_area")) {
        area->removeAllChildren();
        if (CCZqSprite* animation =
                CCZqSprite::spriteMultiSceneWithFile("spr/lobby_pop.zqspr", "Bluetooth_ani")) {
            animation->aniSetPlayLoop(true);
            animation->playAnimation();
            // The animation already loops while hidden, so starting and ending a search only
            // switches its visibility.
            animation->setVisible(false);
            area->addChild(animation, 0, kSearchAnimationTag);
        }
    }
}

static void showAnimation(CCZqUILayer* layer, bool visible) {
    engine::Node* area = layer->getControl("<layer>Bluetooth_area");
    if (engine::Node* animation =
            area ? area->getChildByTag(cRoomFriendListPopup::kSearchAnimationTag) : nullptr)
        animation->setVisible(visible);
}

void cRoomFriendListPopup::onBluetoothStart() {
    if (!onBluetoothTab()) return;
    CCZqUILayer* layer = getBluetoothLayer();
    // Search and reset take turns: while a scan runs, the player can only restart it.
    show(layer, "<btn>Bluetooth_search", false);
    show(layer, "<btn>Bluetooth_btn_reset", true);
    setLabel(layer, "<text>Bluetooth_text", uitext::text("gs3036"));
    setLabel(layer, "<text>Bluetooth_text2", uitext::text("gs3049"));
    show(layer, "<text>Bluetooth_text5", false);
    show(layer, "<scene>Bluetooth_img", true);
    showAnimation(layer, true);
}

void cRoomFriendListPopup::onBluetoothStop() {
    if (!onBluetoothTab()) return;
    CCZqUILayer* layer = getBluetoothLayer();
    setLabel(layer, "<text>Bluetooth_time", "");
    CCZqScrollLayer* scroll = layer->getControlAsCCZqScrollLayer("<scroll>fslot");
    // The rows in the scroll decide the closing state. With two rows the reset button and the
    // found text appear; with none the search button returns with the hint and picture.
    const bool found = scroll && scroll->getItemCount() > 0;
    show(layer, "<btn>Bluetooth_btn_reset", found);
    show(layer, "<btn>Bluetooth_search", !found);
    setLabel(layer, "<text>Bluetooth_text", found ? uitext::text("gs3037") : std::string());
    setLabel(layer, "<text>Bluetooth_text2", found ? std::string() : uitext::text("gs3048"));
    show(layer, "<text>Bluetooth_text5", !found);
    show(layer, "<scene>Bluetooth_img", !found);
    showAnimation(layer, false);
}

// Splits the seconds for the countdown text, so 75 is shown as 1 minute and 15 seconds.
void cRoomFriendListPopup::updateBluetoothRemainSec(int seconds) {
    if (!onBluetoothTab()) return;
    // The entry takes minutes and seconds; a malformed one is shown as it is.
    const std::string format = uitext::text("gs3045");
    std::string out;
    if (!SafeFormat::format(out, format.c_str(), "ii", seconds / 60, seconds % 60)) out = format;
    setLabel(getBluetoothLayer(), "<text>Bluetooth_time", out);
}

void cRoomFriendListPopup::addItemBluetoothFriend(BluetoothFriendInfo* info) {
    if (!info || !onBluetoothTab()) return;
    if (BluetoothScrollItem* row = BluetoothScrollItem::item(info))
        addItemBluetoothFriend(static_cast<engine::Node*>(row));
}

void cRoomFriendListPopup::addItemBluetoothFriend(engine::Node* row) {
    if (!row || !onBluetoothTab()) return;
    CCZqUILayer* layer = getBluetoothLayer();
    // The first row replaces the waiting picture and hint.
    show(layer, "<scene>Bluetooth_img", false);
    setLabel(layer, "<text>Bluetooth_text2", "");
    if (CCZqScrollLayer* scroll = layer->getControlAsCCZqScrollLayer("<scroll>fslot"))
        scroll->addItem(row);
    else
        layer->addChild(row);
    // A row can arrive when less than a second of scan time remains. The closing state is then
    // worked out again, and it must happen after the row was added so that the row is counted.
    if (BluetoothInterface::sharedClass()->getRemain() < 1.0f) onBluetoothStop();
    showAnimation(layer, false);
}

void cRoomFriendListPopup::clearBluetoothList() {
    // The remembered players are dropped on any tab; the visible rows only need clearing while the
    // Bluetooth tab is up.
    BluetoothInterface::sharedClass()->clearBluetoothFriendInfoList();
    if (m_tabKind != TAB_BLUETOOTH) return;
    if (CCZqUILayer* layer = getBluetoothLayer())
        if (CCZqScrollLayer* scroll = layer->getControlAsCCZqScrollLayer("<scroll>fslot"))
            scroll->removeAllItems();
}

void cRoomFriendListPopup::removeBluetoothUi(bool clearFound) {
    if (clearFound) BluetoothInterface::sharedClass()->clearBluetoothFriendInfoList();
    content()->removeChildByTag(kBluetoothListTag, true);
}

void cRoomFriendListPopup::stopBluetooth() {
    BluetoothInterface* bluetooth = BluetoothInterface::sharedClass();
    // An uninitialised Bluetooth is left alone, so the tab handlers can call this without
    // checking.
    if (!bluetooth->getIsInitBluetooth()) return;
    bluetooth->setBluetoothForceStop(true);
    bluetooth->stop();
}

void cRoomFriendListPopup::updateTabButton(int tab) {
    for (int i = 0; i < 4; ++i) {
        engine::Node* button = getControl(kTabButtons[i]);
        if (!button) continue;
        engine::Node* menu = button->getParent();
        // The button sits in a menu, so it is the menu that is reordered among its siblings. The
        // chosen tab gets order 1 and is drawn over its neighbours at 0.
        if (menu && menu->getParent()) menu->getParent()->reorderChild(menu, i == tab ? 1 : 0);
        // The chosen tab is disabled, so pressing it again cannot reload the list.
        roomui::enable(this, kTabButtons[i], i != tab);
    }
    m_tabKind = tab;
}

// Ends the waiting time for the messenger tab. Until then, coming back to the tab shows the list
// without another request. The timer removes itself because a scheduled call would otherwise
// repeat; the two methods below do the same for their tabs.
void cRoomFriendListPopup::friendInfoResetTimer(float) {
    setFriendLoginResetTimer(false);
    unschedule(&cRoomFriendListPopup::friendInfoResetTimer);
}

void cRoomFriendListPopup::BookMarkFriendInfoResetTimer(float) {
    setBookMarkFriendLoginResetTimer(false);
    unschedule(&cRoomFriendListPopup::BookMarkFriendInfoResetTimer);
}

void cRoomFriendListPopup::familyFriendInfoResetTimer(float) {
    setFamilyFriendLoginResetTimer(false);
    unschedule(&cRoomFriendListPopup::familyFriendInfoResetTimer);
}

void cRoomFriendListPopup::startSearch() {
    BluetoothInterface* bluetooth = BluetoothInterface::sharedClass();
    // A guest who is shut out gets a message and no scan is tried; a scan that cannot start gives
    // a notice.
    if (bluetooth->getIgnoreGuest()) {
        cMessageBox::ShowMessageBox(0, "gs3056", "gs3055");
        return;
    }
    if (!bluetooth->startScan()) cNoticeBox::ShowNoticeBox(uitext::text("gs3035").c_str());
}

void cRoomFriendListPopup::OnCommand(engine::Node*, void* command) {
    // While a script holds the touches, commands are dropped before even the sound is played.
    if (roomui::scriptHoldsTouches()) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    cNet* net = cNet::sharedClass();
    if (name == "<btn>closeBtn") {
        closePopup(nullptr);
    } else if (name == kTabButtons[0]) {
        stopBluetooth();
        showTolvoFriend();
        updateTabButton(TAB_FRIEND);
        // The flag goes up before the request and comes down after kLoginResetSeconds, so quick
        // switching between tabs sends one request per period.
        if (!getFriendLoginResetTimer()) {
            setFriendLoginResetTimer(true);
            net->SendCS_ASK_LOGIN_FRIENDINFO();
            schedule(&cRoomFriendListPopup::friendInfoResetTimer, kLoginResetSeconds);
        }
    } else if (name == kTabButtons[1]) {
        stopBluetooth();
        showBookMarkFriend();
        updateTabButton(TAB_BOOKMARK);
        if (!getBookMarkFriendLoginResetTimer()) {
            setBookMarkFriendLoginResetTimer(true);
            net->SendCS_ASK_LOGIN_BOOKMARK_FRIENDINFO();
            schedule(&cRoomFriendListPopup::BookMarkFriendInfoResetTimer, kLoginResetSeconds);
        }
    } else if (name == kTabButtons[2]) {
        stopBluetooth();
        updateTabButton(TAB_BLUETOOTH);
        // The tab opens empty and idle; a scan starts only with the search button.
        showBluetoothFriend(true);
    } else if (name == kTabButtons[3]) {
        stopBluetooth();
        showFamilyFriend();
        updateTabButton(TAB_FAMILY);
        cFamilyManager* family = cFamilyManager::sharedClass();
        // Only a player whose family status is full membership asks for the member list; others
        // just see the tab.
        if (!getFamilyFriendLoginResetTimer() && family->getFamilyStatus() == kFamilyMember) {
            setFamilyFriendLoginResetTimer(true);
            net->SendCS_FAM_MEMBER_INFO(family->getFamID());
            schedule(&cRoomFriendListPopup::familyFriendInfoResetTimer, kLoginResetSeconds);
        }
    } else if (name == "<btn>Bluetooth_btn_reset") {
        // The old finds are cleared before the new scan, so its rows do not mix with earlier ones.
        clearBluetoothList();
        startSearch();
    } else if (name == "<btn>Bluetooth_search") {
        startSearch();
    }
}

void cRoomFriendListPopup::onExit() {
    // Asking first means sharedClass is called here only when the Bluetooth object already exists.
    // The scan must not outlive the popup that shows its results.
    if (BluetoothInterface::hasSharedClass()) {
        BluetoothInterface* bluetooth = BluetoothInterface::sharedClass();
        bluetooth->clearBluetoothFriendInfoList();
        bluetooth->setBluetoothForceStop(true);
        bluetooth->stop();
    }
    CCZqPopupEx::onExit();
}
