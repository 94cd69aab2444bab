/*
 * Builds the rows of the bookmark tabs and the popup with the score against one friend, and sends
 * the add, delete and family invite requests their buttons ask for. Rows and popup keep a user id
 * and a key string instead of a friend pointer, and look the record up through bookMarkFriendOf
 * each time they draw or act on it, so a record that has gone comes back as null. Deleting takes
 * two steps: askDelete puts up a yes/no box, and deleteFriendMessageBox of the class that asked
 * closes it and sends the request.
 */
#include "cBookMarkFriendRows.h"

#include <cstdio>
#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CUrlImageLayer.h"
#include "screens/Family/cFamilyManager.h"
#include "CFriendManagerPopup.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/ItemRecords.h"
#include "model/PercentEncode.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Common/cNoticeBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kButtonSound = 7;
constexpr int kPictureTag = 1;
constexpr int kConfirmTag = 380;
constexpr int kLimitNoticeTag = 530;
constexpr float kLimitNoticeSeconds = 3.0f;
constexpr int kRecordTag = 0;
constexpr int kRecordZ = 3;
constexpr int kSnsUseBookmarkDeleted = 12;

// Record texts are fixed-width arrays that may fill their whole width without a closing zero, so
// the length is bounded by the array size.
std::string field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }
using uitext::text;

using uilayout::setLabel;

// A peer-supplied address is fetched only over "https://"; anything else shows the default face.
void putPicture(CCZqLayer* photo, const std::string& url) {
    // The old picture goes first, so a row filled again does not stack a second image under the
    // same tag.
    photo->removeChildByTag(kPictureTag, true);
    const bool safe = url.compare(0, 8, "https://") == 0;
    CUrlImageLayer* picture = CUrlImageLayer::urlImageLayerByAdd(photo, safe ? url.c_str() : "", kPictureTag);
    if (picture && !safe) picture->SetDefaultPicture();
}

// The small card image of a card item; false without its item record.
bool putSmallCard(CCZqLayer* photo, int itemId) {
    const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(itemId);
    if (!item) return false;
    const std::string file = "spr/" + field(item->lobbySpr, sizeof item->lobbySpr);
    CCZqSprite* card = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), "small_card");
    // Every failing return comes before the old picture is removed, so the photo layer keeps what
    // it showed when no card can be made.
    if (!card) return false;
    cUtil::updateSpriteUseClipBoxInfo(photo->getContentSize(), card, "small_card", true, 1);
    photo->removeChildByTag(kPictureTag, true);
    photo->addChild(card, 0, kPictureTag);
    return true;
}

// The delete confirmation (instant popup 380) for a friend's nickname.
template <class T>
void askDelete(T* target, const std::string& nick, void (T::*fn)(engine::Node*, void*)) {
    std::string body;
    // If the text does not take the one string argument, the box shows it unformatted instead of
    // staying empty.
    if (!SafeFormat::format(body, text("s2924").c_str(), "s", nick.c_str())) body = text("s2924");
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(1, ZqString(body.c_str()), ZqString(text("s2923").c_str()),
                                                                      CCZqUILayer::CommandCallback(target, fn));
    if (!box) return;
    box->SetBtnText("s2925", "s2926");
    // The box comes back without a parent. Any earlier confirmation is removed before this one
    // takes the tag, because the yes handlers close the box by tag and must find just one.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kConfirmTag);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kConfirmTag, true);
}

}  // namespace

cFriendInfo* bookMarkFriendOf(long long userUID, const std::string& key) {
    cGlobal* g = cGlobal::sharedClass();
    // -1 stands for "no user id", so such a friend can be found by key alone; with any other id
    // the key is ignored.
    return userUID == -1 ? g->getFriendInfo(key) : g->getFriendInfo(static_cast<int64_t>(userUID));
}

// ---- own bookmark row ----

cMyBookMarkFriend* cMyBookMarkFriend::node() {
    auto* row = new cMyBookMarkFriend();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

// With a user id of -1 the key must already be set through setFriendSnsUID, since the lookup has
// nothing else to go by. A missing friend record is no failure: the row keeps the texts of its
// layout and the result is true.
bool cMyBookMarkFriend::Init(CFriendManagerIReggisterUI* parent, long long userUID) {
    if (!initWithMultiSceneOfFile(bookmarks::kFile, "Flist_tab1")) return false;
    setCommandTarget(this, &cMyBookMarkFriend::OnCommand);
    m_userUID = userUID;
    m_parent = parent;
    cFriendInfo* f = bookMarkFriendOf(m_userUID, m_snsUID);
    if (f) {
        m_snsUID = f->getUID();
        // This is a copy, so the name and picture arrays read below belong to this call and not to
        // the friend record.
        const BookMarkFriendInfo mark = f->peekBookMarkInfo();
        if (mark.friendType != 4)
            if (auto* bg = dynamic_cast<CCZqSprite*>(getControl("<scene>bg"))) bg->setSceneWithName("list1_d", true);
        if (CCZqLayer* photo = getControlAsCCZqLayer("<layer>photo")) {
            // Three picture sources in order: the address of a messenger friend, then the
            // bookmark's own address if the friend's picture may be shown, then the equipped card.
            // Only the card can fail the row, as nothing is left to fall back on.
            if (f->checkSnsFriendInfo()) {
                putPicture(photo, f->getPictureUrl());
            } else if (f->checkBookFriendInfo() && cGlobal::sharedClass()->isShowFriendPicture(mark.friendUserUID, 1)) {
                putPicture(photo, field(mark.snsPicURL, sizeof mark.snsPicURL));
            } else if (!putSmallCard(photo, f->getBMFriendEquipCardItemInfoID())) {
                return false;
            }
        }
        setLabel(this, "<text>id", field(mark.friendNickName, sizeof mark.friendNickName));
        // Type 4 shows the weekly score, while types 3 and 2 show a fixed text. Any other type
        // leaves the label as the layout has it.
        if (mark.friendType == 3) setLabel(this, "<text>rankingP", text("s3035"));
        else if (mark.friendType == 4) setLabel(this, "<text>rankingP", cUtil::NumToMoney(mark.weekScore, 0, "_").str());
        else if (mark.friendType == 2) setLabel(this, "<text>rankingP", text("s3036"));
    }
    // The row takes the size of its layout, since the node's own content size is not set anywhere
    // else here.
    setContentSize(getUIRect().size);
    return true;
}

void cMyBookMarkFriend::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    // The score button is the one command handled. The check comes before the sound, so other
    // controls stay silent, and a row without its panel does nothing.
    if (!name || std::strcmp(name, "<btn>score") != 0 || !m_parent) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // The panel holds one record popup at a time: the previous one is taken off by its tag before
    // the next is added with the same tag.
    m_parent->removeChildByTag(kRecordTag, true);
    cRecordAgainstPopup* record = cRecordAgainstPopup::node();
    if (record && record->initRecordAgainstPopup(m_userUID)) m_parent->addChild(record, kRecordZ, kRecordTag);
    m_parent->setScrollTop(this);
}

// ---- a row of those who bookmarked the player ----

cAddMeBookMarkFriend* cAddMeBookMarkFriend::node() {
    auto* row = new cAddMeBookMarkFriend();
    // Unlike cMyBookMarkFriend, which loads its layout in Init, this row is fully laid out here
    // and updateInfo only fills it. It can therefore be called again on the same row.
    if (!row->init() || !row->initWithMultiSceneOfFile(bookmarks::kFile, "Flist_tab2")) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    row->setCommandTarget(row, &cAddMeBookMarkFriend::OnCommand);
    row->setContentSize(row->getUIRect().size);
    return row;
}

bool cAddMeBookMarkFriend::updateInfo(long long userUID) {
    m_userUID = userUID;
    cFriendInfo* f = bookMarkFriendOf(m_userUID, m_snsUID);
    // Without a record the row keeps its earlier contents, and the caller learns of it from the
    // result.
    if (!f) return false;
    m_snsUID = f->getUID();
    const BookMarkFriendInfo mark = f->peekBookMarkInfo();
    if (CCZqLayer* photo = getControlAsCCZqLayer("<layer>photo")) {
        // Type 4 friends with bookmark data get their picture, the rest the equipped card. A card
        // that cannot be made is ignored here, whereas cMyBookMarkFriend::Init fails on it.
        if (f->checkBookFriendInfo() && mark.friendType == 4) putPicture(photo, f->getPicture());
        else putSmallCard(photo, f->getBMFriendEquipCardItemInfoID());
    }
    setLabel(this, "<text>id", field(mark.friendNickName, sizeof mark.friendNickName));
    setLabel(this, "<text>rankingP", text("s2963"));
    return true;
}

void cAddMeBookMarkFriend::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // The record is looked up at the press and not remembered from updateInfo, because it may have
    // gone while the row was on screen.
    cFriendInfo* f = bookMarkFriendOf(m_userUID, m_snsUID);
    if (!f) return;
    const BookMarkFriendInfo mark = f->peekBookMarkInfo();
    if (std::strcmp(name, "<btn>fplus") == 0) {
        // The limit is checked before sending: one below LIMIT_MY_REGISTERED_COUNT still sends the
        // request, and at the limit the notice appears instead.
        if (bookmarks::limitedCount() < LIMIT_MY_REGISTERED_COUNT) {
            cNet::sharedClass()->SendCS_ADD_BOOKMARKFRIEND(mark.friendUserUID);
            return;
        }
        cBookMarkNoticeBox* notice = cBookMarkNoticeBox::node(false);
        if (!notice) return;
        if (CCZqFont* body = notice->getControlAsCCZqFont("<text>body")) body->setText(text("s2918").c_str());
        // The notice closes itself after three seconds. The callback captures nothing and removes
        // by tag, so it holds no pointer to the notice.
        notice->runAction(engine::Sequence::create(engine::DelayTime::create(kLimitNoticeSeconds),
                                                   engine::CallFunc::create([] {
                                                       cPopUpManager::sharedClass()->removeInstantPopupByTag(kLimitNoticeTag);
                                                   }),
                                                   nullptr));
        cPopUpManager::sharedClass()->removeInstantPopupByTag(kLimitNoticeTag);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(notice, kLimitNoticeTag, false);
    } else if (std::strcmp(name, "<btn>del") == 0) {
        askDelete(this, field(mark.friendNickName, sizeof mark.friendNickName), &cAddMeBookMarkFriend::deleteFriendMessageBox);
    }
}

void cAddMeBookMarkFriend::deleteFriendMessageBox(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    // Any button but yes ends here without a request.
    if (!name || std::strcmp(name, "<btn>yesBtn") != 0) return;
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kConfirmTag);
    if (cFriendInfo* f = bookMarkFriendOf(m_userUID, m_snsUID))
        cNet::sharedClass()->SendCS_DEL_BOOKMARKFRIEND(f->peekBookMarkInfo().friendUserUID);
}

// ---- the empty row ----

cEmptyBookMarkFriend* cEmptyBookMarkFriend::node() {
    auto* row = new cEmptyBookMarkFriend();
    if (!row->init() || !row->initWithMultiSceneOfFile(bookmarks::kFile, "Flist_tab1_no")) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    row->setContentSize(row->getUIRect().size);
    return row;
}

// ---- the head-to-head record ----

cRecordAgainstPopup* cRecordAgainstPopup::node() {
    auto* popup = new cRecordAgainstPopup();
    if (!popup->CCZqPopupEx::init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// The sum is taken in double, so two large counts cannot overflow an int. With 2 wins and 1 loss,
// 200 / 3 = 66.67 is cut to 66.
int cRecordAgainstPopup::winPercent(int win, int lose) {
    const double total = static_cast<double>(win) + static_cast<double>(lose);
    if (total < 1) return 0;
    return static_cast<int>(static_cast<double>(win) * 100.0 / total);
}

bool cRecordAgainstPopup::initRecordAgainstPopup(long long userUID) {
    m_userUID = userUID;
    cFriendInfo* f = bookMarkFriendOf(m_userUID, m_snsUID);
    // Bookmark data is required because both the choice of layout and the numbers come from it.
    if (!f || !f->checkBookFriendInfo()) return false;
    m_snsUID = f->getUID();
    const BookMarkFriendInfo mark = f->peekBookMarkInfo();
    // The relation kind picks the layout; a kind other than 2, 3 or 4 has none, and the popup is
    // refused.
    const char* scene = mark.friendType == 3 ? "Flist_infopop2" : mark.friendType == 4 ? "Flist_infopop1"
                        : mark.friendType == 2 ? "Flist_infopop3" : nullptr;
    if (!scene || !initWithMultiSceneOfFile(bookmarks::kFile, scene, false, kPopupOpenActionType_Default)) return false;
    if (mark.friendType == 4) {
        // The head-to-head block before the relation kind: score (64-bit), wins, losses.
        int64_t score = 0;
        int32_t win = 0, lose = 0;
        // The block is raw bytes, so the values are copied out and not read through a cast
        // pointer, which could be misaligned. The score takes bytes 0 to 7, the wins 8 to 11 and
        // the losses 12 to 15.
        std::memcpy(&score, mark.carried138, sizeof score);
        std::memcpy(&win, mark.carried138 + 8, sizeof win);
        std::memcpy(&lose, mark.carried138 + 12, sizeof lose);
        std::string total = text("s2899");
        auto fill = [&total](const char* token, long long value) {
            const std::string mark = token, with = std::to_string(value);
            // The search goes on behind the inserted number, so each token is replaced once and
            // the loop ends. With 12 wins, every "##WIN##" in the text becomes "12".
            for (size_t at = total.find(mark); at != std::string::npos; at = total.find(mark, at + with.size()))
                total.replace(at, mark.size(), with);
        };
        fill("##WIN##", win);
        fill("##LOSE##", lose);
        // One operand is widened before adding, so the total cannot overflow an int.
        fill("##TOTAL##", static_cast<long long>(win) + lose);
        fill("##PERCENT##", winPercent(win, lose));
        setLabel(this, "<text>total", total);
        char scoreText[32];
        std::snprintf(scoreText, sizeof scoreText, "%lld", static_cast<long long>(score));
        setLabel(this, "<text>score", scoreText);
    }
    setCommandTarget(this, &cRecordAgainstPopup::OnCommand);
    adjustUINodeToPivot(true);
    if (auto* family = getControlAsCCZqMenuItemSprite("<btn>popFamily"))
        family->setEnabled(cFamilyManager::sharedClass()->isSendableInviteFamily(f, nullptr));
    return true;
}

void cRecordAgainstPopup::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cFriendInfo* f = bookMarkFriendOf(m_userUID, m_snsUID);
    // Closing works even when the friend record has gone; the delete and family buttons need it
    // and do nothing without it.
    if (std::strcmp(name, "<btn>exit") == 0) {
        closePopup(nullptr);
    } else if (std::strcmp(name, "<btn>popFdel") == 0 && f) {
        const BookMarkFriendInfo mark = f->peekBookMarkInfo();
        askDelete(this, field(mark.friendNickName, sizeof mark.friendNickName), &cRecordAgainstPopup::deleteFriendMessageBox);
    } else if (std::strcmp(name, "<btn>popFamily") == 0 && f) {
        cNet::sharedClass()->SendCS_FAMILY_INVITE_OFFER(f->getDBConnectID(), f->getUserUID(), f->getUID().c_str());
        // The button goes dead once the offer is sent, so a second press on this popup does not
        // send it again.
        if (auto* family = getControlAsCCZqMenuItemSprite("<btn>popFamily")) family->setEnabled(false);
    }
}

void cRecordAgainstPopup::deleteFriendMessageBox(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name || std::strcmp(name, "<btn>yesBtn") != 0) return;
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kConfirmTag);
    cFriendInfo* f = bookMarkFriendOf(m_userUID, m_snsUID);
    if (!f) return;
    // Both messages below are filled from this one copy, so they name the same friend whatever the
    // first send does to the record.
    const BookMarkFriendInfo mark = f->peekBookMarkInfo();
    cNet::sharedClass()->SendCS_DEL_BOOKMARKFRIEND(mark.friendUserUID);
    // The messenger key goes out percent-encoded, as the other free-text values do.
    cNet::sharedClass()->SendCS_USE_SNS(kSnsUseBookmarkDeleted, percentEncode(field(mark.snsUID, sizeof mark.snsUID)).c_str());
}
