/*
 * Shows a friend's game invitation, and the notice for one that could not be taken up, as banners
 * that drop in from above the screen and slide back out. The inviter is known only by the invite
 * id held in cGlobal, so each banner looks that id up among the friend, bookmark, nearby-player or
 * family records to find a name and a picture. Button presses arrive as control names in the
 * command handlers. Accepting runs a chain of checks and ends in MoveRoom, and the other exits
 * clear the pending-invite flag in cGlobal. Both closing paths animate first and destroy the popup
 * from the callback at the end.
 */
#include "cFriendInvitePopup.h"

#include <cstring>

#include <set>

#include "model/Family/cFamilyMemberInfo.h"
#include "client/cNet.h"
#include "screens/Platform/BluetoothInterface.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CUrlImageLayer.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Lobby/cCloverRPDefence.h"
#include "screens/MapRes/MapResDownloadPopups.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

constexpr const char* kLayoutFile = "spr/lobby_pop.zqspr";
constexpr float kSlideSeconds = 0.4f;
constexpr float kSlidePeriod = 0.4f;
// Marks the failure banner's waiting action, so that closing by hand can find it and stop it
// before it fires.
constexpr int kBannerActionTag = 266;
constexpr int kCloseActionTag = 267;
constexpr int kButtonSound = 7;
constexpr int kPictureTag = 1;
constexpr int kDeclineAnswer = 3;
constexpr int kShopTabEntry = 4;
constexpr int kEnchantRetryBox = 6;
constexpr int kSnsUseInviteKind2 = 10;

template <class T>
T* finish(T* popup) {
    // A popup whose init() fails has not been handed to the autorelease pool yet, so it is deleted
    // directly. After autorelease() the pool owns that reference, and a caller that wants to keep
    // the popup must retain it or add it to a parent.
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
    return std::string(invite->message, strnlen(invite->message, sizeof(invite->message)));
}

// A bookmark's nickname field (not always terminated).
std::string bookMarkName(cFriendInfo* info) {
    const BookMarkFriendInfo mark = info->peekBookMarkInfo();
    return std::string(mark.friendNickName, strnlen(mark.friendNickName, sizeof(mark.friendNickName)));
}

std::string memberName(const cFamilyMemberInfo* member) {
    // A null member gives an empty name, so callers need no check of their own. The nickname is
    // read up to the size of its field, because it may fill the whole field without a terminator.
    if (!member) return std::string();
    const stFAMILY_MEMBER_INFO& info = member->getFamilyMemberInfo();
    return std::string(info.szNickName, strnlen(info.szNickName, sizeof(info.szNickName)));
}

CCZqLayer* photoLayer(CCZqUILayer* ui) { return ui->getControlAsCCZqLayer("<layer>userPhoto"); }

// A peer-supplied address is fetched only over "https://"; anything else shows the default face.
CUrlImageLayer* putPicture(CCZqUILayer* ui, const std::string& url) {
    CCZqLayer* photo = photoLayer(ui);
    if (!photo) return nullptr;
    // The old picture goes first, so a repeated call replaces the face instead of stacking a
    // second one under the same tag.
    photo->removeChildByTag(kPictureTag, true);
    const bool safe = url.compare(0, 8, "https://") == 0;
    CUrlImageLayer* picture = CUrlImageLayer::urlImageLayerByAdd(photo, safe ? url.c_str() : "", kPictureTag);
    if (picture && !safe) picture->SetDefaultPicture();
    return picture;
}

// The small card image of a card item, fitted into the photo layer.
void putSmallCard(CCZqUILayer* ui, int itemId) {
    CCZqLayer* photo = photoLayer(ui);
    const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(itemId);
    if (!photo || !item) return;
    const std::string file = "spr/" + std::string(item->lobbySpr, strnlen(item->lobbySpr, sizeof item->lobbySpr));
    CCZqSprite* card = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), "small_card");
    // The old child is removed only further down, once the new card exists. An unknown item or an
    // image that fails to load therefore leaves the photo layer as it was.
    if (!card) return;
    cUtil::updateSpriteUseClipBoxInfo(photo->getContentSize(), card, "small_card", true, 1);
    photo->removeChildByTag(kPictureTag, true);
    photo->addChild(card, 0, kPictureTag);
}

std::string bluetoothPicture(int64_t uid) {
    const BluetoothInterface::Invite* invite = BluetoothInterface::sharedClass()->getInvite(uid);
    if (!invite) return std::string();
    return std::string(invite->picture, strnlen(invite->picture, sizeof(invite->picture)));
}

float bannerHeight(CCZqPopupEx* popup) {
    // The background's height is the distance the banner travels; a layout without that control
    // falls back to the popup's own content height.
    engine::Node* bg = popup->getControl("<scene>bg");
    return bg ? bg->getContentSize().height : popup->getContentSize().height;
}

// Starts the banner one banner height above its resting place and lets it fall to (0, 0). With a
// background 180 high it starts at y = 180 and springs down to 0 in 0.4 seconds. If the action
// cannot be made, the banner stays at the raised position.
void slideIn(CCZqPopupEx* popup) {
    float height = bannerHeight(popup);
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
    // A nested init() call made while the layout is being loaded finds m_building set and stops at
    // the base class, so the layout load cannot start itself again. The flag must be set before
    // initWithMultiSceneOfFile and cleared right after it.
    if (m_building) return CCZqPopupEx::init();
    if (!CCZqPopupEx::init()) return false;
    m_building = true;
    initWithMultiSceneOfFile(kLayoutFile, "matchInvite", false, kPopupOpenActionType_Default);
    m_building = false;
    adjustUINodeToPivot(true);
    // Drops any action already running on the popup and restores full scale, so that nothing
    // competes with the slide that InitFriendInvite may start.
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
    // The sources are tried in a fixed order and the first hit wins: messenger friend, bookmark,
    // nearby player, then the family invitation. A friend who is also bookmarked is thus shown
    // with his messenger name and picture. The family branch does not compare the id; it takes
    // whatever invitation the family manager holds. When nothing matches, the banner still opens,
    // with an empty name.
    const int64_t uid = global->getFriendInviteUID();
    bool accountSource = true;
    std::string inviterName;
    if (cFriendInfo* sns = global->getSnsFriendInfo(uid)) {
        m_friendInfo = sns;
        inviterName = sns->getName();
        m_userPicture = putPicture(this, sns->getPicture());
    } else if (cFriendInfo* mark = global->getBookMarkFriendInfo(uid)) {
        m_friendInfo = mark;
        inviterName = bookMarkName(mark);
        putSmallCard(this, mark->getBMFriendEquipCardItemInfoID());
    } else if (BluetoothInterface::sharedClass()->getInvite(uid)) {
        inviterName = bluetoothName(uid);
        m_userPicture = putPicture(this, bluetoothPicture(uid));
        accountSource = false;
    } else if (cFamilyMemberInfo* member = cFamilyManager::sharedClass()->getInviteInfo()) {
        inviterName = memberName(member);
        putSmallCard(this, member->getFamilyMemberInfo().iteminfoUID);
        // The family invitation is used up here, after its name and card have been copied into the
        // banner. Clearing it earlier would lose them, and leaving it would let a later invitation
        // with an unknown id show this member.
        cFamilyManager::sharedClass()->clearInviteInfo();
    } else {
        accountSource = false;
    }
    if (CCZqFont* name = getControlAsCCZqFont("<text>popInfor_2"))
        name->setTextCanonical(inviterName.c_str(), name->getContentSize().width, "...");
    // Runs after the kind 2 text was set, so for seed type 6 this line replaces it. Nearby players
    // and unknown inviters keep the earlier text.
    if (accountSource && global->getFriendInviteSeedType() == 6 && info)
        info->setText(cStringTable::sharedClass()->getText("s6759"));
    if (slide) slideIn(this);
    setCommandTarget(this, &cFriendInvitePopup::OnCommand);
    return true;
}

void cFriendInvitePopup::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cGlobal* g = cGlobal::sharedClass();
    if (std::strcmp(name, "<btn>okBtn") == 0) {
        // The map check comes before anything else in the accept path, since a room cannot be
        // entered without its map. It ends the invitation and offers the download, and no request
        // to join is sent.
        if (KaroPatchManager::getInstance()->isNeedMapDownload(g->getFriendInviteMapKind())) {
            g->setFriendInvite(false);
            MapResDownloadUI::showMessageBox_NeedMapResDownload();
            return;
        }
        g->setFriendInvite(false);
        g->setMatchModeMulti(false);
        const int seed = g->getFriendInviteSeedType();
        // When checkError returns true, the choice for this seed is switched off and the accept
        // goes on; unlike the checks below, this one does not end it.
        if (cCloverRPDefence::checkError(cCloverRPDefence::getIsCloverRPDefenceUse(seed, false), seed, false))
            cCloverRPDefence::setIsCloverRPDefenceUse(seed, false);
        if (!g->CheckSPoint(seed, false)) {
            cSceneManager::sharedClass()->BuildGotoShop(kShopTabEntry, false);
            CloseFriendInvite();
            return;
        }
        cPlayer* me = g->GetMyPlayerInfoInLobby();
        // The conditions run left to right and stop at the first failure: equipped skill, account
        // and level, then equipped card. Any one of them failing leads to the same popup and
        // closes the banner without a request to join.
        if (!cUtil::checkLimitEquipSkill(seed) || !cUtil::checkEnterRoomAccount(seed, g->GetMyLevel()) ||
            !cUtil::checkLimitEquipCard(seed, cUtil::getEquipCardOwnedItemUID(me))) {
            cUtil::showDisableEnterRoomPopup(seed, 0, true);
            CloseFriendInvite();
            return;
        }
        // The kind is copied before the move, and the reference taken next keeps this object alive
        // until the matching release(). Nothing may touch a member after release(), as it can be
        // the last reference.
        const bool kind2 = m_kind == 2;
        retain();  // moving drops the banner from the popup manager
        if (g->getTryAgainClassEnchant()) cMessageBox::ShowMessageBox(kEnchantRetryBox, "s4480", "");
        else MoveRoom();
        if (kind2) cNet::sharedClass()->SendCS_USE_SNS(kSnsUseInviteKind2, "");
        release();
    } else if (std::strcmp(name, "<btn>closeBtn") == 0) {
        g->setFriendInvite(false);
        cNet::sharedClass()->SendCS_RESPONSE_INVITE(g->getFriendInviteUID(), kDeclineAnswer, g->getFriendInviteGroupNum(),
                                                    g->getFriendInviteChannelNum());
        CloseFriendInvite();
    }
}

// Takes the player to the inviting room. If both group and channel match the current ones, the
// room request goes out directly; otherwise the room number and its key are stored for an
// automatic join and a channel change is requested. From group 1 channel 5 to group 1 channel 7,
// for example, the second comparison fails and the channel change is used. It clears the invite
// flag and multi mode itself, because it is public and can be called without OnCommand.
void cFriendInvitePopup::MoveRoom() {
    cGlobal* g = cGlobal::sharedClass();
    g->setFriendInvite(false);
    g->setMatchModeMulti(false);
    cSceneManager::sharedClass()->BuildFriendInvite(false, 0);
    if (g->getNowGroupNo() == g->getFriendInviteGroupNum() && g->getNowChannelNo() == g->getFriendInviteChannelNum()) {
        if (cPlayer* me = g->GetMyPlayerInfoInLobby())
            cNet::sharedClass()->SendCS_ASK_ENTERROOM(g->getFriendInviteRoomNum(), me->GetUserInfo()->UNum,
                                                      g->getFriendInviteRoomNumUniqueKey(), me->GetUserInfo()->userUID);
        return;
    }
    // The room to join is recorded before the channel request is sent, and automatic room creation
    // is turned off so that it does not compete with the join.
    g->setAutoCreateRoom(false);
    g->setAutoJoinRoomNum(g->getFriendInviteRoomNum());
    g->setAutoJoinRoomNumUniqueKey(g->getFriendInviteRoomNumUniqueKey());
    cNet::sharedClass()->SendCS_ASK_ENTERCHAN(g->getFriendInviteGroupNum(), g->getFriendInviteChannelNum(), 0);
    // This still uses the object after BuildFriendInvite(false, 0) above has dropped the banner,
    // which is why OnCommand holds a reference around the call.
    CloseFriendInvite();
}

// Slides the banner up by its own height and destroys it at the end of the movement. MoveBy is
// relative, so it works from wherever the banner is, even halfway through its drop. Without an
// action there would be no callback, so in that case the popup is destroyed at once.
void cFriendInvitePopup::CloseFriendInvite() {
    const float height = bannerHeight(this);
    stopActionByTag(kBannerActionTag);
    engine::Action* up = engine::Sequence::create(
        engine::EaseElasticOut::create(engine::MoveBy::create(kSlideSeconds, engine::Vec2(0, height)), kSlidePeriod),
        engine::CallFuncN::create(this, &cFriendInvitePopup::closeNow), nullptr);
    if (!up) {
        destroyUI();
        return;
    }
    up->setTag(kCloseActionTag);
    runAction(up);
}

void cFriendInvitePopup::closeNow(engine::Node*) { destroyUI(); }

// ---------------------------------------------------------------------------------------------
// The failure banner

cFriendInviteFailedPopup* cFriendInviteFailedPopup::node() {
    auto* popup = new cFriendInviteFailedPopup();
    // Only the base init runs here. The layout is chosen later by load(), because the plain notice
    // and the missing-map notice use different scenes of the same file, so one of the Init methods
    // must follow node().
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
    if (CCZqFont* label = getControlAsCCZqFont(control))
        label->setTextCanonical(name.c_str(), label->getContentSize().width, "...");
}

void cFriendInviteFailedPopup::closeLater(float seconds) {
    slideIn(this);
    engine::Action* wait = engine::Sequence::create(
        engine::DelayTime::create(seconds), engine::CallFuncN::create(this, &cFriendInviteFailedPopup::closeNow),
        nullptr);
    if (!wait) return;
    wait->setTag(kBannerActionTag);
    runAction(wait);
}

void cFriendInviteFailedPopup::closeNow(engine::Node*) { CloseFriendInviteFailed(); }

void cFriendInviteFailedPopup::InitInviteFailed() {
    load("matchFaild");
    closeLater(kShowSeconds);
}

void cFriendInviteFailedPopup::InitFriendInviteFailed() {
    // The general notice is loaded and its timer started first; the name and picture are extras.
    // If the friend's record is gone, the banner still shows and closes, just without them.
    InitInviteFailed();
    cFriendInfo* info = cGlobal::sharedClass()->getSnsFriendInfo(cGlobal::sharedClass()->getFriendInviteUID());
    if (!info) return;
    m_userPicture = putPicture(this, info->getPictureUrl());
    showName("<text>popInfor_3", info->getName());
}

void cFriendInviteFailedPopup::InitBookMarkFriendInviteFailed() {
    InitInviteFailed();
    cFriendInfo* info = cGlobal::sharedClass()->getBookMarkFriendInfo(cGlobal::sharedClass()->getFriendInviteUID());
    if (!info) return;
    putSmallCard(this, info->getBMFriendEquipCardItemInfoID());
    showName("<text>popInfor_3", bookMarkName(info));
}

void cFriendInviteFailedPopup::InitBluetoothFriendInviteFailed() {
    InitInviteFailed();
    const int64_t uid = cGlobal::sharedClass()->getFriendInviteUID();
    if (!BluetoothInterface::sharedClass()->getInvite(uid)) return;
    m_userPicture = putPicture(this, bluetoothPicture(uid));
    showName("<text>popInfor_3", bluetoothName(uid));
}

void cFriendInviteFailedPopup::InitFamilyFriendInviteFailed() {
    InitInviteFailed();
    const int64_t uid = cGlobal::sharedClass()->getFriendInviteUID();
    // The name comes from the family record, but the picture prefers a messenger record with the
    // same id and falls back to the member's card. Without a family record neither is set.
    const cFamilyMemberInfo* member = cFamilyManager::sharedClass()->getMember(uid);
    if (!member) return;
    if (cFriendInfo* sns = cGlobal::sharedClass()->getSnsFriendInfo(uid)) m_userPicture = putPicture(this, sns->getPicture());
    else putSmallCard(this, member->getFamilyMemberInfo().iteminfoUID);
    showName("<text>popInfor_3", memberName(member));
}

void cFriendInviteFailedPopup::InitNotExistMapResFailed(int source, int mapKind) {
    // Loads its own scene instead of calling InitInviteFailed, as this banner has buttons and
    // stays for 10 seconds rather than 3.
    load("matchInvite2");
    setCommandTarget(this, &cFriendInviteFailedPopup::OnCommand_NotExistMapRes);
    m_source = source;
    m_mapKind = mapKind;
    cGlobal* global = cGlobal::sharedClass();
    const int64_t uid = global->getFriendInviteUID();
    // The name stays empty for a source outside 0 to 2 or a record that cannot be found; the
    // banner then opens with a blank name but still offers the download.
    std::string name;
    if (source == 0) {
        if (cFriendInfo* info = global->getSnsFriendInfo(uid)) {
            name = info->getName();
            m_userPicture = putPicture(this, info->getPictureUrl());
        }
    } else if (source == 1) {
        if (cFriendInfo* info = global->getBookMarkFriendInfo(uid)) {
            name = bookMarkName(info);
            putSmallCard(this, info->getBMFriendEquipCardItemInfoID());
        }
    } else if (source == 2 && BluetoothInterface::sharedClass()->getInvite(uid)) {
        name = bluetoothName(uid);
        m_userPicture = putPicture(this, bluetoothPicture(uid));
    }
    showName("<text>popInfor_2", name);
    if (CCZqFont* text = getControlAsCCZqFont("<text>popInfor_4")) {
        std::string line = cStringTable::sharedClass()->getText("v60_1033").c_str();
        const std::string mark = "##mapname##";
        // Only the first mark is replaced, and a translation without the mark is shown unchanged
        // instead of failing.
        std::size_t at = line.find(mark);
        if (at != std::string::npos) line.replace(at, mark.size(), global->getMapNameString(mapKind));
        text->setText(line.c_str());
    }
    closeLater(kMissingMapShowSeconds);
}

void cFriendInviteFailedPopup::OnCommand_NotExistMapRes(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (std::strcmp(name, "<btn>cancel") == 0) {
        CloseFriendInviteFailed();
    } else if (std::strcmp(name, "<btn>mapdownload") == 0) {
        cGlobal::sharedClass()->setFriendInvite(false);
        MapResDownloadStatePopup::open(std::set<int>{m_mapKind});
        CloseFriendInviteFailed();
    }
}

// Clears the pending invitation, slides up by the height of its background and goes.
void cFriendInviteFailedPopup::CloseFriendInviteFailed() {
    // Reached from the timer and from both buttons. Stopping the tagged wait matters for the
    // buttons: otherwise the timer would fire during the slide out and start a second close on the
    // same banner.
    cGlobal::sharedClass()->setFriendInvite(false);
    stopActionByTag(kBannerActionTag);
    const float height = bannerHeight(this);
    engine::Action* up = engine::Sequence::create(
        engine::EaseElasticOut::create(engine::MoveBy::create(kSlideSeconds, engine::Vec2(0, height)), kSlidePeriod),
        engine::CallFuncN::create(this, &cFriendInviteFailedPopup::destroyNow), nullptr);
    if (!up) {
        destroyUI();
        return;
    }
    up->setTag(kCloseActionTag);
    runAction(up);
}

void cFriendInviteFailedPopup::destroyNow(engine::Node*) { destroyUI(); }
