/*
 * Fills one row of a friend list from which friends can be invited into the player's family, and
 * handles the row's buttons. A row is made in two steps: node() creates the bare object, then
 * initMyFriendFamilyInviteSlot() loads the scene, stores the friend and draws the details. Button
 * presses arrive in OnCommand() by control name and become network requests about the stored
 * friend. That friend is shared by drawing and commands, so the row holds its own reference to it.
 */
#include "cMyFriendFamilyInviteSlot.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CUrlImageLayer.h"
#include "ui/cImgNumber.h"
#include "cFamilyEmblem.h"
#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "cFamilyRank.h"
#include "model/Account/cFriendInfo.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"

// The returned row is autoreleased, so a caller that wants to keep it must retain it or add it to
// a parent.
cMyFriendFamilyInviteSlot* cMyFriendFamilyInviteSlot::node() {
    auto* row = new cMyFriendFamilyInviteSlot();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

cMyFriendFamilyInviteSlot::~cMyFriendFamilyInviteSlot() {
    if (m_friend) m_friend->release();
}

bool cMyFriendFamilyInviteSlot::initMyFriendFamilyInviteSlot(cFriendInfo* info, int friendCount, bool clickable) {
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "family_friend_invite_list")) {
        engine::logError("family invite panel: no scene family_friend_invite_list in %s", cFamilyMessageBox::kFile);
        return false;
    }
    // Retaining the new friend before releasing the old one keeps the object alive when both are
    // the same. A null friend is accepted: the call still returns true, but no details are drawn.
    if (info) info->retain();
    if (m_friend) m_friend->release();
    m_friend = info;
    m_friendCount = friendCount;
    if (clickable) setCommandTarget(this, &cMyFriendFamilyInviteSlot::OnCommand);
    initRankingInfo();
    return true;
}

void cMyFriendFamilyInviteSlot::initRankingInfo() {
    if (!m_friend) return;
    // Holders are emptied first, so filling the row again does not stack images. A family id of 0
    // leaves the emblem holder empty.
    if (engine::Node* holder = getControl("<layer>emblem_family")) {
        holder->removeAllChildren();
        if (m_friend->getFamID() != 0)
            if (cFamilyEmblem* emblem = cFamilyEmblem::create(holder->getContentSize(), m_friend->getFamilyEmblemInfo()))
                holder->addChild(emblem);
    }
    if (auto* emblem = dynamic_cast<CCZqLayer*>(getControl("<layer>emblem")))
        cUtil::addEmblem(emblem, m_friend->getLastWeekRank(), -1, true, false, static_cast<EDECK_LOW_TYPE>(0));
    if (engine::Node* holder = getControl("<layer>rank")) {
        holder->removeAllChildren();
        cFamilyRankImg* badge = cFamilyRankImg::node();
        if (badge && badge->initFamilyRankImg(cUtil::GetRank(m_friend->getUID(), false), m_friendCount, nullptr))
            holder->addChild(badge);
    }
    if (engine::Node* photo = getControl("<layer>MyPhoto")) {
        photo->removeAllChildren();
        CUrlImageLayer::urlImageLayerByAdd(photo, m_friend->getPictureUrl().c_str(), -1);
    }
    if (CCZqFont* name = getControlAsCCZqFont("<text>MyID")) name->setText(m_friend->getName().c_str());
    if (cImgNumber* score = getControlAsImgNumber("<imgNum>RpScore"))
        score->SetText(cUtil::NumToMoney(m_friend->getScore(), -1, "_"), false);
}

void cMyFriendFamilyInviteSlot::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (!m_friend || !command) return;
    const char* name = static_cast<const char*>(command);
    if (std::strcmp(name, "<btn>invite") == 0) {
        cFamilyManager* family = cFamilyManager::sharedClass();
        const stFAMILY_INFO& info = family->getFamilyInfo();
        const int count = info.MemberCount;
        const int limit = info.MaxMemberCount;
        // A full family stops here with a message and sends nothing: with a limit of 30, 29
        // members pass and 30 do not.
        if (count >= limit) {
            family->showFamilyErrorPopup(cStringTable::sharedClass()->getText("v66_1158").c_str());
            return;
        }
        cNet::sharedClass()->SendCS_FAMILY_INVITE_OFFER(m_friend->getDBConnectID(), m_friend->getUserUID(),
                                                        m_friend->getUID().c_str());
        // The user is recorded as invited right after the send, without waiting for a reply.
        family->AddFamilySendInviteUser(m_friend->getUserUID());
    } else if (std::strcmp(name, "<btn>mySlot") == 0) {
        cNet::sharedClass()->SendCS_ASK_FRIEND_INFO(m_friend->getDBConnectID(), m_friend->getUserUID());
    }
}
