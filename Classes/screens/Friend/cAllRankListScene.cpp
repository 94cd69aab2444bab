/*
 * Shows the overall ranking as a scroll list whose rows are built when they are first seen.
 * InitAllRankList and UpdateList fill the scroll layer with hidden placeholders of one measured
 * size, and scrollOnChangeVisible puts the real row into a placeholder once it comes into view.
 * The rank ties everything together: it is the placeholder's tag and the key by which its entry is
 * found again. Reaching an end of the list makes the lobby ask for further entries, which
 * UpdateList merges from the added data while dropping placeholders whose entry is gone.
 */
#include "cAllRankListScene.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/cImgNumber.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqSprite.h"
#include "cFriendListScene.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneBase.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cAllRankInfo.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/SafeFormat.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {

constexpr const char* kMainFile = "spr/lobby_main.zqspr";
constexpr int kButtonSound = 7;
constexpr int kLastNumberedRank = 1000;

// One entry per rank (a later entry of a rank already taken is dropped), by rank.
std::vector<cAllRankInfo*> byRank(const std::map<int64_t, cAllRankInfo*>& map) {
    std::map<int, cAllRankInfo*> ranks;
    for (const auto& entry : map)
        if (entry.second) ranks.emplace(entry.second->getRank(), entry.second);
    std::vector<cAllRankInfo*> out;
    for (const auto& r : ranks) out.push_back(r.second);
    return out;
}

std::string formatted(const char* key, int value) {
    std::string out;
    SafeFormat::format(out, cStringTable::sharedClass()->getText(key).c_str(), "i", value);
    return out;
}

using uilayout::show;

// With cut set, a text too long for the label is shortened to the label's width and ends in "...".
// A control missing from the layout is skipped.
void setText(CCZqUILayer* ui, const char* name, const std::string& text, bool cut = false) {
    CCZqFont* label = ui->getControlAsCCZqFont(name);
    if (!label) return;
    if (cut) label->setTextCanonical(text.c_str(), label->getContentSize().width, "...");
    else label->setText(text.c_str());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// A row

cAllRankInfoScene* cAllRankInfoScene::node() {
    auto* row = new cAllRankInfoScene();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    // The row has no size until InitAllRankInfo has loaded its layout.
    row->setContentSize(engine::Size(0, 0));
    return row;
}

cAllRankInfoScene::~cAllRankInfoScene() { setAllRankInfo(nullptr); }

// The entry is held while the row shows it, and forgets the row when the row goes.
void cAllRankInfoScene::setAllRankInfo(cAllRankInfo* entry) {
    if (entry == m_entry) return;
    // The new entry is retained before the old one is released.
    if (entry) entry->retain();
    if (m_entry) {
        // The link is cleared only if it still points to this row. Several rows can be made for
        // one entry: the temporary row of measure() may be destroyed after the visible row has
        // linked itself, and must not wipe that link.
        if (m_entry->getInfoScene() == this) m_entry->setInfoScene(nullptr);
        m_entry->release();
    }
    m_entry = entry;
}

bool cAllRankInfoScene::InitAllRankInfo(cAllRankInfo* entry) {
    // Set before the layout loads; if loading fails, the destructor still releases the entry.
    setAllRankInfo(entry);
    if (!initWithMultiSceneOfFile(kMainFile, "listbar_ALL")) return false;
    setCommandTarget(this, &cAllRankInfoScene::OnCommand);
    setContentSize(getUIRect().size);
    UpdateAllRankInfo();
    return true;
}

void cAllRankInfoScene::UpdateAllRankInfo() {
    cAllRankInfo* e = m_entry;
    if (!e) return;
    cGlobal* g = cGlobal::sharedClass();
    setText(this, "<text>id", e->getName(), true);
    // Medal and number are both hidden first, so a refresh after a change of rank leaves no old
    // one behind. A rank of 0 or less shows neither.
    show(this, "<scene>123", false);
    show(this, "<imgNum>rank", false);
    const int rank = e->getRank();
    if (rank >= 1 && rank <= 3) {
        if (auto* medal = dynamic_cast<CCZqSprite*>(getControl("<scene>123"))) {
            const char* names[] = {"rank_1", "rank_2", "rank_3"};
            medal->setSceneWithName(names[rank - 1], true);
        }
        show(this, "<scene>123", true);
    } else if (rank > 3) {
        show(this, "<imgNum>rank", true);
        // Rank 1000 is still printed as itself; from 1001 on the row shows the entry's average
        // rank with another text.
        const std::string shown =
            rank <= kLastNumberedRank ? formatted("s2957", rank) : formatted("s3065", e->getAverageRank());
        if (cImgNumber* number = getControlAsImgNumber("<imgNum>rank")) number->SetText(ZqString(shown.c_str()), false);
    }
    show(this, "<scene>travel_01", false);
    show(this, "<scene>travel_02", false);
    setText(this, "<text>score", cUtil::NumToMoney(e->getScore(), 0, "_").str());
    if (CCZqLayer* card = getControlAsCCZqLayer("<layer>card")) {
        const cPlayer* me = g->GetMyPlayerInfoInLobby();
        // The player's own row takes the card from his current record instead of the ranking
        // entry, so it shows the card he has now.
        if (me && me->GetUserInfo()->userUID == e->getUserUID())
            cUtil::renderCardWithLayerScale(card, me->GetUserInfo()->stCharInfo.gradeType,
                                            me->GetUserInfo()->stCharInfo.itemInfoUID);
        else
            cUtil::renderCardWithLayerScale(card, e->getItemGrade(), e->getItemInfoUID());
        cSceneBase::SetAllChildPlayEffect(card, false, true);
    }
    if (CCZqLayer* emblem = getControlAsCCZqLayer("<layer>emblem"))
        cUtil::addEmblem(emblem, e->getLastWeekRank(), -1, true, false, static_cast<EDECK_LOW_TYPE>(0));
    if (CCZqLayer* nation = getControlAsCCZqLayer("<layer>nation")) cUtil::AddNationFlagIcon(nation, e->getNationNum());
    // Lets the entry reach the row that shows it; setAllRankInfo undoes this when the row lets go.
    e->setInfoScene(this);
    // Bookmark records sit in the same friend map (and count as game friends), so the messenger
    // mark asks for a messenger record and the bookmark mark for a bookmark-only one.
    const bool isFriend = g->getSnsFriendInfo(e->getUserUID()) != nullptr;
    const bool bookmarked = !isFriend && g->getBookMarkFriendInfo(e->getUserUID()) != nullptr;
    show(this, "<scene>fb_icon", isFriend);
    show(this, "<scene>friend_icon", bookmarked);
}

void cAllRankInfoScene::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // An entry without a positive connect id gets the sound but no request.
    if (std::strcmp(name, "<btn>flistSlot") == 0 && m_entry && m_entry->getDBConnectID() > 0)
        cNet::sharedClass()->SendCS_ASK_FRIEND_INFO(m_entry->getDBConnectID(), m_entry->getUserUID());
}

// ---------------------------------------------------------------------------------------------
// The list

cAllRankListScene* cAllRankListScene::node() {
    auto* list = new cAllRankListScene();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

cAllRankListScene::~cAllRankListScene() { setScroll(nullptr); }

void cAllRankListScene::setScroll(CCZqScrollLayer* scroll) { cFriendListScene::holdScrollLayer(m_scroll, scroll, this); }

// Builds a complete row just to learn its size. A size of 0 by 0 means that no row could be made,
// and the callers then add no placeholders. As a side effect the entry is linked to the temporary
// row.
engine::Size cAllRankListScene::measure(cAllRankInfo* entry) const {
    cAllRankInfoScene* row = cAllRankInfoScene::node();
    if (!row) return engine::Size(0, 0);
    row->retain();
    engine::Size size(0, 0);
    if (row->InitAllRankInfo(entry)) size = row->getContentSize();
    row->release();  // its entry forgets it
    return size;
}

engine::Node* cAllRankListScene::placeholder(cAllRankInfo* entry, const engine::Size& size) const {
    CCZqLayer* holder = CCZqLayer::node();
    if (!holder) return nullptr;
    holder->setContentSize(size);
    // Has to start hidden, because scrollOnChangeVisible ignores items that are already visible
    // and would never build the row.
    holder->setVisible(false);
    holder->setTag(entry->getRank());
    // Holds the rank as a number in the pointer's place; it must not be dereferenced or freed.
    holder->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(entry->getRank())));
    return holder;
}

bool cAllRankListScene::InitAllRankList(cLobbyScene* lobby, CCZqScrollLayer* scroll) {
    if (!scroll) return false;
    m_lobby = lobby;
    setScroll(scroll);
    m_ranks.clear();
    scroll->removeAllItems();
    scroll->setDelegate(this);
    m_ranks = byRank(*cGlobal::sharedClass()->getAllRankData());
    // An empty ranking, or a row that cannot be measured, still counts as success and leaves the
    // list empty.
    if (m_ranks.empty()) return true;
    // The first entry's row stands for all, so one row is built here instead of one for each
    // entry.
    const engine::Size size = measure(m_ranks.front());
    if (size.width <= 0 || size.height <= 0) return true;
    {
        CCZqScrollLock lock(scroll);
        for (cAllRankInfo* entry : m_ranks)
            if (engine::Node* holder = placeholder(entry, size)) scroll->addItemWithTag(holder, entry->getRank());
    }
    // Called after the block has released the lock, so the visible placeholders can be determined
    // from the finished list.
    scroll->updateItemVisible();
    return true;
}

void cAllRankListScene::UpdateList(bool up, CCZqScrollLayer* scroll) {
    if (!scroll) return;
    setScroll(scroll);
    cGlobal* g = cGlobal::sharedClass();
    {
        CCZqScrollLock lock(scroll);
        const int added = static_cast<int>(g->getAllRankAddData()->size());
        // Trimming comes before the page is read, so the page holds no deleted entries. The
        // surplus is what goes: 20 entries over the limit delete 20.
        if (added > kMaxAddedEntries) cUtil::DeleteAllRank(up, added - kMaxAddedEntries);
        std::vector<cAllRankInfo*> page = byRank(*g->getAllRankAddData());
        const engine::Size size = page.empty() ? engine::Size(0, 0) : measure(page.front());
        int at = 0;
        if (size.width > 0 && size.height > 0)
            for (cAllRankInfo* entry : page) {
                // Pages may overlap the list; a rank that already has a placeholder is not added
                // twice.
                if (scroll->getItemByTag(entry->getRank())) continue;
                engine::Node* holder = placeholder(entry, size);
                if (!holder) continue;
                // Going up, the counter keeps the page in ascending order before the old first
                // item: new ranks 51 and 52 land at positions 0 and 1. It advances only for items
                // really inserted.
                if (up) scroll->insertItemWithTag(at++, holder, entry->getRank());
                else scroll->addItemWithTag(holder, entry->getRank());
            }
        // Placeholders whose entry was trimmed go with it.
        std::vector<engine::Node*> stale;
        // Collected first and removed afterwards, because removing inside the loop would shift the
        // indexes still to be visited.
        for (int i = 0; i < scroll->getItemCount(); ++i)
            if (engine::Node* item = scroll->getItemByIndex(i))
                if (!cUtil::GetAllRankByRank(item->getTag())) stale.push_back(item);
        for (engine::Node* item : stale) scroll->removeItem(item);
        m_ranks = byRank(*g->getAllRankData());
    }
    scroll->updateItemVisible();
}

void cAllRankListScene::scrollOnChangeVisible(engine::Node* item, bool visible) {
    if (!item || !visible || item->isVisible()) return;
    item->setVisible(true);
    // The row stays in its placeholder once built, so it is not created a second time.
    if (!item->getChildByTag(cAllRankInfoScene::tagAllRankInfo)) {
        cAllRankInfo* entry = cUtil::GetAllRankByRank(item->getTag());
        if (!entry) return;
        cAllRankInfoScene* row = cAllRankInfoScene::node();
        if (!row || !row->InitAllRankInfo(entry)) return;
        item->addChild(row, 0, cAllRankInfoScene::tagAllRankInfo);
    }
    if (m_scroll) m_scroll->restoreTouch();
}

void cAllRankListScene::scrollLayerScrolling(bool isTop, bool isBottom) {
    if (!m_lobby) return;
    cGlobal* g = cGlobal::sharedClass();
    if (isTop) {
        const std::vector<cAllRankInfo*> held = byRank(*g->getAllRankData());
        // A first held rank above 1, say 51, means better ranks are still to be fetched, so the
        // page above is requested. Once rank 1 is held, the top end serves for pulling to refresh
        // instead.
        if (!held.empty() && held.front()->getRank() > 1) {
            m_lobby->SendAskADDRankInfo(true);
            return;
        }
        if (!m_scroll || !m_scroll->getContainer()) return;
        engine::Vec2 start, end;
        m_scroll->calcScrollRangePos(&start, &end);
        // The distance is how far the container has been dragged past its start position; from
        // kPullRefreshPoints on the ranking is requested anew.
        if (start.y - m_scroll->getContainer()->getPositionY() >= kPullRefreshPoints) {
            m_lobby->setCheckAllRankListADD(false);
            m_lobby->SendAskRankInfo(false);
        }
    } else if (isBottom) {
        m_lobby->SendAskADDRankInfo(false);
    }
}

