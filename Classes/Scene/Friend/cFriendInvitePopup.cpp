/*
 * Builds two popups from one layout file: the invitation a player receives and the banner telling
 * that an invitation failed. Both take the inviter's uid from cGlobal and look the name up in the
 * messenger friends, the bookmarks or the nearby Bluetooth invites, with an empty name when
 * nothing is found. The invitation loads its layout in init, whereas the banner loads one in its
 * Init methods, because the scene depends on the kind of failure. A banner then slides in and
 * closes itself through a tagged timed action that ends in CloseFriendInviteFailed.
 */
#include "Scene/Friend/cFriendInvitePopup.h"

#include <cstring>

#include "Platform/BluetoothInterface.h"
#include "RenderBridge/CCZqFont.h"
#include "Util/Account/cFriendInfo.h"
#include "Util/Account/cGlobal.h"
#include "Util/cStringTable.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

constexpr const char* kLayoutFile = "spr/lobby_pop.zqspr";
constexpr float kSlideSeconds = 0.4f;
constexpr float kSlidePeriod = 0.4f;
constexpr int kBannerActionTag = 266;

template <class T>
T* finish(T* popup) {
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// The name a nearby player's record carries in its first 64 bytes (not always terminated).
std::string bluetoothName(int64_t uid) {
    const BluetoothInterface::Invite* invite = BluetoothInterface::sharedClass()->getInvite(uid);
    if (!invite) return std::string();
    // The length is bounded by the field, so a name that fills it without a terminator is copied
    // whole and nothing behind it is read.
    return std::string(invite->message, strnlen(invite->message, sizeof(invite->message)));
}

// A bookmark's nickname field (not always terminated).
std::string bookMarkName(cFriendInfo* info) {
    // The bookmark data is held in a local, so the name has to be copied into a string before
    // returning.
    const BookMarkFriendInfo mark = info->peekBookMarkInfo();
    return std::string(mark.friendNickName, strnlen(mark.friendNickName, sizeof(mark.friendNickName)));
}

// The member record as read here holds no name; a family inviter shows without one.
std::string familyName(int64_t uid) {
    (void)uid;
    return std::string();
}

// Places the popup one own height away from its rest position and lets it spring back to (0, 0). A
// popup 300 high starts at (0, 300) and takes 0.4 seconds.
void slideIn(CCZqPopupEx* popup) {
    float height = popup->getContentSize().height;
    popup->setPosition(engine::Vec2(0, height));
    engine::Action* drop = engine::EaseElasticOut::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(0, 0)),
                                                          kSlidePeriod);
    if (drop) popup->runAction(drop);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The invitation

cFriendInvitePopup* cFriendInvitePopup::node() { return finish(new cFriendInvitePopup()); }

bool cFriendInvitePopup::init() {
    // Guards against re-entry: if loading the layout calls init again on this object, just the
    // base part runs, and the layout is not loaded a second time from inside itself.
    if (m_building) return CCZqPopupEx::init();
    if (!CCZqPopupEx::init()) return false;
    m_building = true;
    initWithMultiSceneOfFile(kLayoutFile, "matchInvite", false, kPopupOpenActionType_Default);
    m_building = false;
    adjustUINodeToPivot(true);
    // Cancels whatever actions are running on the popup after the load, and the next line restores
    // full scale in case one of them had already changed it.
    stopAllActions();
    setScale(1.0f);
    m_friendInfo = nullptr;
    m_userPicture = nullptr;
    m_kind = 0;
    return true;
}

bool cFriendInvitePopup::InitFriendInvite(bool slide, int kind) {
    m_kind = kind;
    cGlobal* global = cGlobal::sharedClass();
    CCZqFont* info = getControlAsCCZqFont("<text>popInfor_3");
    if (kind == 2 && info) info->setText(cStringTable::sharedClass()->getText("gs3060"));
    const int64_t uid = global->getFriendInviteUID();
    bool accountSource = true;
    // The order decides the source: a uid that is both a messenger friend and a bookmark is shown
    // as the messenger friend. Only these two sources set m_friendInfo; for a Bluetooth or family
    // inviter it stays null.
    if (cFriendInfo* sns = global->getSnsFriendInfo(uid)) {
        m_friendInfo = sns;
        m_inviterName = sns->getName();
    } else if (cFriendInfo* mark = global->getBookMarkFriendInfo(uid)) {
        m_friendInfo = mark;
        m_inviterName = bookMarkName(mark);
    } else if (BluetoothInterface::sharedClass()->getInvite(uid)) {
        m_inviterName = bluetoothName(uid);
        accountSource = false;
    } else {
        m_inviterName = familyName(uid);
    }
    if (CCZqFont* name = getControlAsCCZqFont("<text>popInfor_2")) name->setText(m_inviterName.c_str());
    // Runs after the kind 2 text was set and therefore replaces it when both apply. A Bluetooth
    // inviter keeps the earlier text, whatever the seed type is.
    if (accountSource && global->getFriendInviteSeedType() == 6 && info)
        info->setText(cStringTable::sharedClass()->getText("s6759"));
    if (slide) slideIn(this);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The failure banner

cFriendInviteFailedPopup* cFriendInviteFailedPopup::node() {
    auto* popup = new cFriendInviteFailedPopup();
    // The base init is named explicitly and no scene is loaded yet; one of the Init methods has to
    // follow before the banner has any controls.
    if (!popup->CCZqPopupEx::init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void cFriendInviteFailedPopup::load(const char* scene) {
    initWithMultiSceneOfFile(kLayoutFile, scene, false, kPopupOpenActionType_Default);
    adjustUINodeToPivot(true);
    setScale(1.0f);
}

void cFriendInviteFailedPopup::showName(const char* control, const std::string& name) {
    // The name is kept even when the scene lacks the label.
    m_inviterName = name;
    if (CCZqFont* label = getControlAsCCZqFont(control)) label->setText(name.c_str());
}

void cFriendInviteFailedPopup::closeLater(float seconds) {
    slideIn(this);
    // The wait is a separate action that runs alongside the slide, so the given seconds include
    // the 0.4 seconds of sliding.
    engine::Action* wait = engine::Sequence::create(
        engine::DelayTime::create(seconds), engine::CallFuncN::create(this, &cFriendInviteFailedPopup::closeNow),
        nullptr);
    if (!wait) return;
    // The tag lets CloseFriendInviteFailed cancel a pending close when the banner is closed before
    // its time.
    wait->setTag(kBannerActionTag);
    runAction(wait);
}

void cFriendInviteFailedPopup::closeNow(engine::Node*) { CloseFriendInviteFailed(); }

void cFriendInviteFailedPopup::InitInviteFailed() {
    load("matchFaild");
    closeLater(kShowSeconds);
}

void cFriendInviteFailedPopup::InitFriendInviteFailed() {
    // Loads the scene first, since showName can find its label only in a loaded layout. The timer
    // is already running when the name is filled in.
    InitInviteFailed();
    m_form = FORM_FRIEND;
    cFriendInfo* info = cGlobal::sharedClass()->getSnsFriendInfo(cGlobal::sharedClass()->getFriendInviteUID());
    showName("<text>popInfor_3", info ? info->getName() : std::string());
}

void cFriendInviteFailedPopup::InitBookMarkFriendInviteFailed() {
    InitInviteFailed();
    m_form = FORM_BOOKMARK;
    cFriendInfo* info = cGlobal::sharedClass()->getBookMarkFriendInfo(cGlobal::sharedClass()->getFriendInviteUID());
    showName("<text>popInfor_3", info ? bookMarkName(info) : std::string());
}

void cFriendInviteFailedPopup::InitBluetoothFriendInviteFailed() {
    InitInviteFailed();
    m_form = FORM_BLUETOOTH;
    showName("<text>popInfor_3", bluetoothName(cGlobal::sharedClass()->getFriendInviteUID()));
}

void cFriendInviteFailedPopup::InitFamilyFriendInviteFailed() {
    InitInviteFailed();
    m_form = FORM_FAMILY;
    showName("<text>popInfor_3", familyName(cGlobal::sharedClass()->getFriendInviteUID()));
}

void cFriendInviteFailedPopup::InitNotExistMapResFailed(int source, int mapKind) {
    // Uses its own scene and display time, so it calls load and closeLater itself instead of going
    // through InitInviteFailed, which would load the other scene and start another timer.
    load("matchInvite2");
    m_form = FORM_MISSING_MAP;
    m_source = source;
    m_mapKind = mapKind;
    cGlobal* global = cGlobal::sharedClass();
    const int64_t uid = global->getFriendInviteUID();
    std::string name;
    // Source 0 is a messenger friend, 1 a bookmark and 2 a Bluetooth player; other values leave
    // the name empty.
    if (source == 0) {
        if (cFriendInfo* info = global->getSnsFriendInfo(uid)) name = info->getName();
    } else if (source == 1) {
        if (cFriendInfo* info = global->getBookMarkFriendInfo(uid)) name = bookMarkName(info);
    } else if (source == 2) {
        name = bluetoothName(uid);
    }
    showName("<text>popInfor_2", name);
    if (CCZqFont* text = getControlAsCCZqFont("<text>popInfor_4")) {
        std::string line = cStringTable::sharedClass()->getText("v60_1033").c_str();
        const std::string mark = "##mapname##";
        std::size_t at = line.find(mark);
        // Replaces the first placeholder only. In "No ##mapname##!" it is found at 3 and its 11
        // characters give way to the map name; a text without the placeholder is shown unchanged.
        if (at != std::string::npos) line.replace(at, mark.size(), global->getMapNameString(mapKind));
        text->setText(line.c_str());
    }
    closeLater(kMissingMapShowSeconds);
}

void cFriendInviteFailedPopup::CloseFriendInviteFailed() {
    // Ends the invitation state in cGlobal as well, so closing by timer and closing by a direct
    // call leave the same state behind.
    cGlobal::sharedClass()->setFriendInvite(false);
    stopActionByTag(kBannerActionTag);
    destroyUI();
}
