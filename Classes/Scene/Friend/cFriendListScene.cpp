/*
 * Turns a list kind into friend records and builds one tagged row layer per entry in a scroll
 * layer. InitFriendList picks the source, such as a ranking, the watchable games or the friend
 * map, and hands the result to setFriendList, which retains the records and creates the rows.
 * Family members take another path: the friend list is emptied and addFamilySlots fills the same
 * tag range with member slots. Row lookups go through these tags, so a tag must keep matching its
 * index.
 */
#include "Scene/Friend/cFriendListScene.h"

#include "RenderBridge/CCZqScrollLayer.h"
#include "Family/cFamilyMemberInfo.h"
#include "Scene/Family/cFamilyFriendInviteSlot.h"
#include "Scene/Family/cFamilyManager.h"
#include "Scene/Friend/cFriendInfoScene.h"
#include "Scene/Social/cSNSManager.h"
#include "Util/Account/cFriendInfo.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/cUtil.h"
#include "Util/cUtilRank.h"

namespace {
constexpr float kRowHeight = 80.0f;
constexpr float kListWidth = 400.0f;
}  // namespace

cFriendListScene* cFriendListScene::node() {
    auto* list = new cFriendListScene();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

cFriendListScene::~cFriendListScene() { clearFriends(); }

void cFriendListScene::clearFriends() {
    for (cFriendInfo* f : m_friends)
        if (f) f->release();
    m_friends.clear();
}

void cFriendListScene::setFriendList(const std::vector<cFriendInfo*>& friends) {
    // The new records are retained before the old list is released, so a record that is in both
    // lists cannot be destroyed in between.
    for (cFriendInfo* f : friends)
        if (f) f->retain();
    clearFriends();
    m_friends = friends;
    if (!m_scroll) {
        m_ownsScroll = true;
        // Reached when no panel has supplied a scroll layer; the view is 400 by 400, which is five
        // rows of 80.
        m_scroll = CCZqScrollLayer::createScrollLayer(0, engine::Rect(0, 0, kListWidth, kRowHeight * 5), nullptr, 0);
        if (!m_scroll) return;
        addChild(m_scroll);
    }
    for (int i = 0; i < static_cast<int>(m_friends.size()); ++i) {
        // Frees the tag first, so that a lookup by tag cannot find the row of an earlier list.
        m_scroll->removeItemByTag(kFirstRowTag + i);
        CCZqLayer* rowLayer = CCZqLayer::node();
        cFriendInfoScene* row = cFriendInfoScene::node();
        // A row that cannot be made leaves its tag unused instead of moving the later ones up. Row
        // i therefore still belongs to friend i, and getRow returns null for the gap.
        if (!rowLayer || !row) continue;
        rowLayer->setContentSize(engine::Size(kListWidth, kRowHeight));
        row->setFriendInfo(m_friends[static_cast<size_t>(i)]);
        rowLayer->addChild(row, 0, cFriendInfoScene::tagFriendInfoList);
        m_scroll->addItemWithTag(rowLayer, kFirstRowTag + i);
    }
}

cFriendInfoScene* cFriendListScene::getRow(int index) const {
    if (!m_scroll) return nullptr;
    engine::Node* rowLayer = m_scroll->getItemByTag(kFirstRowTag + index);
    if (!rowLayer) return nullptr;
    return dynamic_cast<cFriendInfoScene*>(rowLayer->getChildByTag(cFriendInfoScene::tagFriendInfoList));
}

bool cFriendListScene::InitFriendList(int kind, CCZqScrollLayer* scroll) {
    if (!scroll) return false;
    m_kind = kind;
    m_scrollTop = nullptr;
    m_familySlotCount = 0;
    // Only a scroll layer this list created is removed; one supplied by a panel stays where it is.
    // This has to happen before m_scroll is overwritten.
    if (m_scroll && m_ownsScroll) removeChild(m_scroll, true);
    m_scroll = scroll;
    m_ownsScroll = false;
    // Clears the rows of the previous kind, which may have been more than the new list will
    // replace.
    scroll->removeAllItems();
    cGlobal* g = cGlobal::sharedClass();
    std::vector<cFriendInfo*> friends;
    if (kind == kKindWatch) {
        for (const auto& game : *g->getObserveGameList())
            if (cFriendInfo* f = g->getFriendInfo(game.first)) friends.push_back(f);
    } else if (kind == kKindMessenger || kind == kKindBookmark) {
        // The friend type is tested as a bit mask, so a friend with both bits appears in the
        // messenger list and in the bookmark list.
        const int bit = kind == kKindMessenger ? FRIEND_TYPE_SNS : FRIEND_TYPE_BOOKMARK;
        for (const auto& entry : *cSNSManager::getInstance()->getFriendMap())
            if (entry.second && (static_cast<int>(entry.second->getFriendType()) & bit) != 0) friends.push_back(entry.second);
    } else if (kind == kKindFamily) {
        // Passing the empty list releases the former friends and leaves a friend count of 0.
        // GetVisibleFriendInfoScenes and UpdateGameInviteState therefore find nothing to do for
        // the family kind.
        setFriendList(friends);
        addFamilySlots();
        return true;
    } else {
        // Kinds not handled above, the weekly one among them, end up with rankingMan.
        const cUtilRank& ranking = kind == kKindPopular    ? cUtil::popularPointRankingMan
                                   : kind == kKindLastWeek ? cUtil::lastWeekRankingMan
                                                           : cUtil::rankingMan;
        // Entries without a known friend record are skipped, so a row's index can be lower than
        // its place in the ranking.
        for (const _RankSortInfo& entry : ranking.getList())
            if (cFriendInfo* f = g->getFriendInfo(entry.uid)) friends.push_back(f);
    }
    setFriendList(friends);
    return true;
}

void cFriendListScene::GetVisibleFriendInfoScenes(std::vector<cFriendInfoScene*>& out) const {
    out.clear();
    if (!m_scroll) return;
    for (int i = 0; i < getFriendListCount(); ++i)
        if (cFriendInfoScene* row = getRow(i))
            if (row->getParent() && row->getParent()->isVisible()) out.push_back(row);
}

void cFriendListScene::UpdateGameInviteState() {
    for (int i = 0; i < getFriendListCount(); ++i)
        if (cFriendInfoScene* row = getRow(i)) row->UpdateAppInvite();
}

void cFriendListScene::addFamilySlots() {
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const int64_t myId = me ? me->GetUserInfo()->userUID : -1;
    int index = 0;
    for (const auto& member : *cFamilyManager::sharedClass()->getMemberList()) {
        if (member.first == myId) continue;
        CCZqLayer* rowLayer = CCZqLayer::node();
        cFamilyFriendInviteSlot* slot = cFamilyFriendInviteSlot::node(&member.second);
        if (!rowLayer || !slot) continue;
        rowLayer->setContentSize(engine::Size(kListWidth, kRowHeight));
        rowLayer->addChild(slot, 0, tagFamilySlot);
        // The index advances only when a slot was added, so the tags have no gaps. With three
        // members, the second being the player, the slots get 100 and 101 and the count becomes 2,
        // which is the range getFamilySlot searches.
        m_scroll->addItemWithTag(rowLayer, kFirstRowTag + index++);
    }
    m_familySlotCount = index;
}

cFamilyFriendInviteSlot* cFriendListScene::getFamilySlot(int64_t userUID) const {
    if (!m_scroll) return nullptr;
    for (int i = 0; i < m_familySlotCount; ++i) {
        engine::Node* rowLayer = m_scroll->getItemByTag(kFirstRowTag + i);
        auto* slot = rowLayer ? dynamic_cast<cFamilyFriendInviteSlot*>(rowLayer->getChildByTag(tagFamilySlot)) : nullptr;
        if (slot && slot->getMember() && slot->getMember()->getFamilyMemberInfo().userUID == userUID) return slot;
    }
    return nullptr;
}
