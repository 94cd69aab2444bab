/*
 * Offers the returned friends as rows and sends the one the player chooses to the server. After
 * node() the caller runs InitInviteMeFriendList, which fills the reward texts and makes a
 * cReviveGiftFriend row for each id it can still resolve. A row's button calls setSelctInfo on the
 * parent popup, which shows the choice and enables ok; onCommand then sends it. Rows and popup
 * draw a candidate through the same ShowCandidate, so both follow one set of rules for name and
 * picture.
 */
#include "cReviveGiftPopup.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CUrlImageLayer.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {
constexpr int kButtonSound = 7;
constexpr int kRecommenderMessage = 9;
constexpr int kPictureTag = 1;
constexpr int kNoRecommender = 0;

// Reads a fixed-width text of a record: strnlen stops at the width, so a text that fills its array
// without a closing zero is not read past the end.
std::string field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// Null when the inventory, its item manager or the reward record is missing; users of it then
// leave the reward icon and text alone.
const RETURN_RECOMMENDER_REWARD* reward() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    return items ? items->GetReturnRecommenderReward() : nullptr;
}

std::string rewardText() {
    const RETURN_RECOMMENDER_REWARD* r = reward();
    if (!r) return std::string();
    return cStringTable::sharedClass()->getText(field(r->message_Index_Item, sizeof r->message_Index_Item).c_str()).str();
}

// A messenger friend first, else a bookmarked player; null for anyone else.
cFriendInfo* candidate(int64_t uid, bool* messenger) {
    // The flag is written on every path, also when the result is null, and tells ShowCandidate
    // which name and picture source applies.
    cGlobal* g = cGlobal::sharedClass();
    cFriendInfo* f = g->getFriendInfo(uid);
    if (f && f->getIsFriend()) {
        *messenger = true;
        return f;
    }
    *messenger = false;
    return g->getBookMarkFriendInfo(uid);
}

void putPicture(CCZqLayer* photo, const std::string& url) {
    // The old picture goes first: the popup's photo layer is filled again with each new choice,
    // and pictures would otherwise pile up under one tag. putSmallCard uses the same tag, so a
    // card and a picture replace each other.
    photo->removeChildByTag(kPictureTag, true);
    if (CUrlImageLayer* picture = CUrlImageLayer::urlImageLayerByAdd(photo, url.c_str(), kPictureTag))
        picture->setTargetSize(photo->getContentSize());
}

// The bookmarked player's equipped card, as its small card picture fitted to the layer.
void putSmallCard(CCZqLayer* photo, int itemId) {
    photo->removeChildByTag(kPictureTag, true);
    const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(itemId);
    if (!item) return;
    const std::string file = "spr/" + field(item->lobbySpr, sizeof item->lobbySpr);
    CCZqSprite* card = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), "small_card");
    if (!card) return;
    cUtil::updateSpriteUseClipBoxInfo(photo->getContentSize(), card, "small_card", true, 1);
    photo->addChild(card, 0, kPictureTag);
}

}  // namespace

cReviveGiftPopup* cReviveGiftPopup::node() {
    auto* popup = new cReviveGiftPopup();
    // Until autorelease the popup belongs to this function, so a failed init or layout is answered
    // with a plain delete.
    if (!popup->CCZqPopupEx::init() ||
        !popup->initWithMultiSceneOfFile(kFile, "SendGiftFriend", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->setCommandTarget(popup, &cReviveGiftPopup::onCommand);
    // Ok stays disabled until setSelctInfo has found a candidate, so an untouched popup cannot
    // send a choice.
    if (CCZqMenuItemSpriteEx* ok = popup->getControlAsCCZqMenuItemSpriteEx("<btn>okBtn")) ok->setEnabled(false);
    if (CCZqFont* name = popup->getControlAsCCZqFont("<text>userName")) name->setText("");
    return popup;
}

bool cReviveGiftPopup::ShowCandidate(int64_t uid, CCZqUILayer* layout, const char* nameControl, CCZqLayer* photo) {
    bool messenger = false;
    cFriendInfo* f = candidate(uid, &messenger);
    if (!f) return false;
    // A bookmarked player's name comes from the fixed-width nickname of the bookmark record, hence
    // the bounded read.
    const std::string name = messenger ? f->getName() : field(f->peekBookMarkInfo().friendNickName,
                                                              sizeof f->peekBookMarkInfo().friendNickName);
    if (CCZqFont* label = layout ? layout->getControlAsCCZqFont(nameControl) : nullptr)
        label->setTextCanonical(name.c_str(), label->getContentSize().width, "...");
    // The photo layer is optional; a known candidate without one still counts as shown.
    if (!photo) return true;
    const std::string url = f->getPictureUrl();
    // A messenger friend gets the URL picture even when the URL is empty. A bookmarked player gets
    // it only with a URL, and otherwise his equipped card.
    if (messenger || !url.empty()) putPicture(photo, url);
    else putSmallCard(photo, f->getBMFriendEquipCardItemInfoID());
    return true;
}

void cReviveGiftPopup::InitInviteMeFriendList(bool removeChosen) {
    cGlobal* g = cGlobal::sharedClass();
    if (const RETURN_RECOMMENDER_REWARD* r = reward()) {
        if (CCZqLayer* icon = getControlAsCCZqLayer("<layer>itemicon"))
            cUtil::AddItemIcon(icon, field(r->multiscenename, sizeof r->multiscenename).c_str(), -1, true);
        if (CCZqFont* info = getControlAsCCZqFont("<text>popInfor_2")) info->setText(rewardText().c_str());
    }
    CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>list");
    if (list) {
        // The list is locked while rows are removed and added, and has to be unlocked after the
        // loop on every path; that is why the loop skips bad entries with continue and does not
        // return.
        list->lockUpdateItem();
        list->removeAllItems();
    }
    // This is a copy, and the loop takes its ids by reference so that clearing one changes the
    // copy; the account sees it only through setReturnedFriendList below.
    std::vector<int64_t> returned = g->getReturnedFriendList();
    for (int64_t& id : returned) {
        // The entry is zeroed, not erased, so the others keep their places: with 22 chosen, {11,
        // 22, 33} becomes {11, 0, 33}, and rows are made for 11 and 33. A later call skips the 0.
        if (removeChosen && m_selectUid > 0 && id == m_selectUid) {
            id = 0;
            m_selectUid = 0;
            continue;
        }
        if (id == 0) continue;
        cFriendInfo* f = g->getFriendInfo(id);
        if (!(f && f->getIsFriend()) && !g->getBookMarkFriendInfo(id)) continue;
        // Without a list control the loop still runs on, because clearing the chosen id does not
        // depend on the rows.
        if (!list) continue;
        if (cReviveGiftFriend* row = cReviveGiftFriend::node()) {
            if (!row->initReviveGiftFriend(this, id)) continue;
            // Rows go in hidden; showing them is left to the updateItemVisible call after the
            // loop.
            row->setVisible(false);
            list->addItem(row);
        }
    }
    g->setReturnedFriendList(returned);
    if (list) {
        list->unlockUpdateItem();
        list->updateItemVisible();
    }
}

void cReviveGiftPopup::setSelctInfo(long long uid) {
    // The id is stored before the lookup, so getSelectUid returns it even when no candidate is
    // found and the button state stays as it was.
    m_selectUid = uid;
    if (!ShowCandidate(uid, this, "<text>userName", getControlAsCCZqLayer("<layer>userPhoto"))) return;
    if (CCZqMenuItemSpriteEx* ok = getControlAsCCZqMenuItemSpriteEx("<btn>okBtn")) ok->setEnabled(true);
}

void cReviveGiftPopup::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (std::strcmp(command, "<btn>okBtn") == 0) {
        // A choice that is no longer a friend sends nothing and keeps the popup.
        cFriendInfo* f = cGlobal::sharedClass()->getFriendInfo(static_cast<int64_t>(m_selectUid));
        if (!f) return;
        cNet::sharedClass()->SendCS_CHOICE_RETURN_RECOMMENDER(m_selectUid);
        cMessageBox::ShowTolvoSendMessageBox(kRecommenderMessage, f->getUID(), rewardText());
        closePopup(nullptr);
    } else if (std::strcmp(command, "<btn>closeBtn") == 0) {
        // Closing also answers the server, with 0 in place of a friend's id.
        cNet::sharedClass()->SendCS_CHOICE_RETURN_RECOMMENDER(kNoRecommender);
        closePopup(nullptr);
    }
}

cReviveGiftFriend* cReviveGiftFriend::node() {
    auto* row = new cReviveGiftFriend();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

// The row keeps only the id and looks the friend up again when it draws. A false result makes
// InitInviteMeFriendList drop the row, which the autorelease pool then frees.
bool cReviveGiftFriend::initReviveGiftFriend(cReviveGiftPopup* parent, long long uid) {
    if (!initWithMultiSceneOfFile(cReviveGiftPopup::kFile, "gift_slot")) return false;
    setCommandTarget(this, &cReviveGiftFriend::onCommand);
    m_parent = parent;
    m_friendUid = uid;
    return cReviveGiftPopup::ShowCandidate(uid, this, "<text>plyer", getControlAsCCZqLayer("<layer>userPhoto"));
}

void cReviveGiftFriend::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (std::strcmp(command, "<btn>inviteBtn") == 0 && m_parent) m_parent->setSelctInfo(m_friendUid);
}
