/*
 * One member row with a room invite button and its countdown. Building the row fills in picture,
 * online state and name from its own copy of the member, while the countdown is read through
 * liveMember, so a row built during a running invitation shows the time left. Pressing invite
 * sends the request, stores the countdown on the member and switches the button to the text; a
 * per-frame update then rewrites the text and brings the button back at zero.
 */
#include "cFamilyFriendInviteSlot.h"

#include <cmath>
#include <cstring>
#include <string>

#include "model/Family/cFamilyMemberInfo.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CUrlImageLayer.h"
#include "FamilyUi.h"
#include "cFamilyManager.h"
#include "screens/Friend/InviteBusyMark.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/GlobalRecords.h"
#include "model/Data/ItemRecords.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
using familyui::field;
constexpr const char* kFile = "spr/lobby_pop.zqspr";

}  // namespace

cFamilyFriendInviteSlot* cFamilyFriendInviteSlot::node(const cFamilyMemberInfo* member) {
    if (!member) return nullptr;
    auto* slot = new cFamilyFriendInviteSlot();
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    slot->m_member = *member;
    // The result is not checked: the caller gets a row even when its scene could not be loaded.
    slot->initWithFamilyInviteSlot();
    return slot;
}

// Looked up anew on each call, so the row keeps no pointer into the manager's list between frames.
cFamilyMemberInfo* cFamilyFriendInviteSlot::liveMember() {
    const int64_t uid = m_member.getFamilyMemberInfo().userUID;
    cFamilyMemberInfo* listed = cFamilyManager::sharedClass()->getMember(uid);
    return listed ? listed : &m_member;
}

bool cFamilyFriendInviteSlot::initWithFamilyInviteSlot() {
    if (!initWithMultiSceneOfFile(kFile, "flistSlot")) {
        engine::logError("family invite row: no scene flistSlot in %s", kFile);
        return false;
    }
    setCommandTarget(this, &cFamilyFriendInviteSlot::onCommand);
    setProfileImage();
    setOnlineState();
    setVisible(getControl("<scene>block"), false);
    if (CCZqFont* name = getControlAsCCZqFont("<text>userName")) {
        const stFAMILY_MEMBER_INFO& info = m_member.getFamilyMemberInfo();
        name->setTextCanonical(field(info.szNickName, sizeof info.szNickName).c_str(), name->getContentSize().width,
                               "...");
    }
    // A countdown started before this row was built goes on here; without one the invite button
    // shows.
    setInviteState(liveMember()->getInviteRemainTime() > 0.0f);
    return true;
}

void cFamilyFriendInviteSlot::setProfileImage() {
    const int64_t uid = m_member.getFamilyMemberInfo().userUID;
    cFriendInfo* fr = cGlobal::sharedClass()->getFriendInfo(uid);
    // The friend type is a set of bits, so the SNS bit is tested on its own. A member who is no
    // friend, or a friend without that bit, gets the picture of the card from the member record.
    if (fr && (fr->getFriendType() & FRIEND_TYPE_SNS) != 0) setProfileImageWithURL(fr->getPictureUrl().c_str());
    else setProfileImageWithCard();
}

void cFamilyFriendInviteSlot::setProfileImageWithURL(const char* url) {
    engine::Node* photo = getControl("<layer>userPhoto");
    if (!photo) return;
    photo->removeAllChildren();
    CUrlImageLayer::urlImageLayerByAdd(photo, url, -1);
}

void cFamilyFriendInviteSlot::setProfileImageWithCard() {
    engine::Node* photo = getControl("<layer>userPhoto");
    if (!photo) return;
    // Cleared before the item lookup, so an unknown item leaves the photo area empty instead of
    // showing an earlier picture.
    photo->removeAllChildren();
    const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(m_member.getFamilyMemberInfo().iteminfoUID);
    if (!item) return;
    const std::string file = "spr/" + field(item->lobbySpr, sizeof item->lobbySpr);
    CCZqSprite* card = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), "small_card");
    if (!card) return;
    cUtil::updateSpriteUseClipBoxInfo(photo->getContentSize(), card, "small_card", true, 1);
    photo->addChild(card);
}

// Reads the row's copy, so the state is the one the member had when the row was made. Offline
// disables the invite button, while setInviteState just shows or hides it; the two settings do not
// overwrite each other.
void cFamilyFriendInviteSlot::setOnlineState() {
    const bool online = m_member.getIsOnline();
    setVisible(getControl("<scene>userOffline"), !online);
    setVisible(getControl("<scene>userOnline"), online);
    for (const char* button : {"<btn>flistSlot", "<btn>invite"})
        if (CCZqMenuItemSprite* b = getControlAsCCZqMenuItemSprite(button)) b->setEnabled(online);
}

void cFamilyFriendInviteSlot::setInviteState(bool on) {
    setVisible(getControl("<btn>invite"), !on);
    setVisible(getControl("<text>btn"), !on);
    setVisible(getControl("<text>inviting"), on);
    // Dropped in both cases, so switching on twice does not depend on how a second schedule of the
    // same method is handled, and switching off stops the updates.
    unschedule(&cFamilyFriendInviteSlot::updateInvitingString);
    if (on) {
        schedule(&cFamilyFriendInviteSlot::updateInvitingString, 0.0f);
        // Writes the text at once instead of a frame later. If no time is left, this call switches
        // the state off again; that branch does not call back, so the two methods cannot loop.
        updateInvitingString(0);
    }
}

void cFamilyFriendInviteSlot::updateInvitingString(float) {
    const float remaining = liveMember()->getInviteRemainTime();
    if (remaining <= 0.0f) {
        setInviteState(false);
        return;
    }
    if (CCZqFont* text = getControlAsCCZqFont("<text>inviting")) {
        // The fraction is cut off, not rounded: 10.0 shows 10, 9.98 shows 9, and 0.4 shows 0 until
        // the time runs out.
        const std::string shown = std::string(cStringTable::sharedClass()->getText("s1969").c_str()) + " " +
                                  std::to_string(static_cast<int>(std::trunc(remaining)));
        text->setText(shown.c_str());
    }
}

void cFamilyFriendInviteSlot::onCommand(engine::Node*, void* command) {
    if (!command || std::strcmp(static_cast<const char*>(command), "<btn>invite") != 0) return;
    cFamilyMemberInfo* member = liveMember();
    const stFAMILY_MEMBER_INFO& info = member->getFamilyMemberInfo();
    const int64_t uid = info.userUID;
    // Members with a negative id are not invited.
    if (uid < 0) return;
    // The room record always exists; the player is in a room while the room scene is current.
    // The countdown means an invitation is on its way: outside a room nothing is sent.
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    if (!room || cSceneManager::sharedClass()->getCurSceneID() != SCENE_ROOM) return;
    const int16_t roomNum = room->RoomNum;
    const int32_t mapKind = room->mapKind;
    cNet::sharedClass()->SendCS_INVITE_FRIEND(uid, std::string(), roomNum, mapKind,
                                              kInviteKindFamily, info.DBConnectID);
    // The time must be stored before setInviteState(true), which reads it straight away and would
    // fall back to the button at zero. The row's copy gets the same value when the manager has its
    // own entry.
    member->setInviteRemainTime(kInviteSeconds);
    if (member != &m_member) m_member.setInviteRemainTime(kInviteSeconds);
    setInviteState(true);
    // The member may be a friend as well; the friend record then carries the same countdown.
    if (cFriendInfo* fr = cGlobal::sharedClass()->getFriendInfo(uid)) fr->setUpdateInvitingTime(kInviteSeconds);
}

// EndInviteBusy is handed over as the callback and takes the bubble off the row by its tag.
void cFamilyFriendInviteSlot::ShowInviteBusy(int reason) {
    invitebusy::show(this, "spr/room.zqspr", reason,
                     engine::Callback<engine::Node*>(this, &cFamilyFriendInviteSlot::EndInviteBusy));
}

void cFamilyFriendInviteSlot::EndInviteBusy(engine::Node*) { removeChildByTag(tagInviteBusy, true); }

void cFamilyFriendInviteSlot::setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
