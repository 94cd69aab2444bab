/*
 * Fills a scroll layer with one kind of friend list and puts the real row into a place only once
 * that place comes into view. InitFriendList gathers the records into m_friends, or m_members for
 * the family, and adds hidden placeholders tagged kFirstRowTag plus the record's index. When
 * scrollOnChangeVisible reports a placeholder, the index leads back to the record and the row is
 * built inside it. Later lookups use the same tags, so neither vector may be reordered or
 * shortened while its placeholders exist. The bars between and below the rows are a separate small
 * class that starts the social invitations.
 */
#include "cFriendListScene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "model/Family/cFamilyMemberInfo.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqMutableArray.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqSprite.h"
#include "ui/CUrlImageLayer.h"
#include "screens/Family/cFamilyFriendInviteSlot.h"
#include "screens/Family/cFamilyManager.h"
#include "cFriendInfoScene.h"
#include "screens/Lobby/CRockPaperScissorsPopup.h"
#include "screens/Lobby/cLobbyScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/PlayerRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

namespace {

constexpr const char* kMainFile = "spr/lobby_main.zqspr";
constexpr int kButtonSound = 7;
constexpr int kLobbySceneId = 4;
constexpr int kFamilyJoined = 6;
constexpr int kObserverOptionGroup = 2;
constexpr int kObserverRefreshIndex = 1;
constexpr float kScrollTopSeconds = 0.075f;
constexpr int kPictureTag = 1;

std::string field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// All three conditions are needed: a script is in use, the script system exists, and it is holding
// touches. The null test must stand before the call on the pointer.
bool scriptHoldsTouch() {
    return CScriptMgr::sharedClass()->GetUseOutGameScript() && g_pScriptSystem && g_pScriptSystem->getHoldTouch();
}

const char* playerKey(cPlayer* player, std::string& out) {
    // The text is copied into the caller's string, since the id field may have no terminator. The
    // returned pointer belongs to that string and is good only until the string changes.
    out = field(player->GetUserInfo()->snsUID, sizeof player->GetUserInfo()->snsUID);
    return out.c_str();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The invite bar

cFriendInfoInviteScene* cFriendInfoInviteScene::node() {
    auto* bar = new cFriendInfoInviteScene();
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool cFriendInfoInviteScene::load(const char* scene) {
    if (!initWithMultiSceneOfFile(kMainFile, scene)) return false;
    setCommandTarget(this, &cFriendInfoInviteScene::OnCommand);
    setContentSize(getUIRect().size);
    return true;
}

bool cFriendInfoInviteScene::InitFriendInfoInvite(bool invite) {
    // Without the invite flag the bar is a plain filler. With it, the connection state picks which
    // of the two buttons shows, so they are never visible together.
    if (!invite) return load("nolistbar");
    if (!load("listbar_invite")) return false;
    const bool connected = cSNSManager::getInstance()->getIsFacebookConnected();
    if (engine::Node* facebook = getControl("<btn>facebook")) facebook->setVisible(!connected);
    if (engine::Node* list = getControl("<btn>listinvite")) list->setVisible(connected);
    return true;
}

bool cFriendInfoInviteScene::InitFriendInfoInviteForRewardUI() { return load("listbar_event_invite"); }

// Pads a short list to three lines, counting the invite bar as one. When connected, or with three
// or more friends, the invite bar comes first; otherwise it follows the fillers. With 0 friends
// and no connection, 3 - 0 - 1 gives two fillers and then the invite bar. With 1 friend and a
// connection, it is the invite bar and one filler. With 3 friends the count is -1, so no filler is
// added.
void cFriendInfoInviteScene::addFriendListBar(CCZqScrollLayer* scroll, bool invite, int friendCount) {
    if (!scroll) return;
    const bool connected = cSNSManager::getInstance()->getIsFacebookConnected();
    auto add = [scroll](bool bar) {
        cFriendInfoInviteScene* item = node();
        if (!item || !item->InitFriendInfoInvite(bar)) return false;
        item->setVisible(false);
        scroll->addItem(item);
        return true;
    };
    bool added = false;
    if (invite && (connected || friendCount >= 3)) added = add(true);
    if (friendCount < 4)
        for (int i = 0; i < 3 - friendCount - (invite ? 1 : 0); ++i) add(false);
    if (invite && !connected && !added) add(true);
}

void cFriendInfoInviteScene::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    // While a script holds touches, the press is dropped before the sound, so the player gets no
    // sign of a button that does nothing.
    if (!name || scriptHoldsTouch()) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const bool connected = cSNSManager::getInstance()->getIsFacebookConnected();
    // The connection is read again at the press, because it may have changed since the bar was
    // built. A button that no longer fits the state only plays its sound.
    if ((std::strcmp(name, "<btn>listinvite") == 0 || std::strcmp(name, "<btn>invited") == 0) && connected) {
        KaroQuillstarSManager::sharedClass()->getFacebookInviteFriends("tr1007", "tr1006");
        cUtil::setFullscreen(false);
    } else if (std::strcmp(name, "<btn>facebook") == 0 && !connected) {
        cSceneManager::sharedClass()->BuildIndicator(true, 1002);
        KaroQuillstarSManager::sharedClass()->connectToChannel(1);
    }
}

// ---------------------------------------------------------------------------------------------
// The list

cFriendListScene* cFriendListScene::node() {
    auto* list = new cFriendListScene();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

cFriendListScene::~cFriendListScene() {
    // Letting go of the layer also removes this object as its delegate, so a layer that outlives
    // the list does not call into a destroyed object.
    setFriendScrollLayer(nullptr);
    clearFriends();
}

// The layer is held while it is filled, so the list never reaches one already freed.
void cFriendListScene::holdScrollLayer(CCZqScrollLayer*& held, CCZqScrollLayer* next, CCZqScrollLayerDelegate* owner) {
    if (next == held) return;
    // The new layer is retained before the old one is released, since releasing the old one could
    // free something the new one depends on.
    if (next) next->retain();
    if (held) {
        // The delegate is cleared only if it is still this list. Another list may have taken over
        // the same layer in the meantime, and its delegate must stay.
        if (held->getDelegate() == owner) held->setDelegate(nullptr);
        held->release();
    }
    held = next;
}

void cFriendListScene::setFriendScrollLayer(CCZqScrollLayer* scroll) { holdScrollLayer(m_scroll, scroll, this); }

void cFriendListScene::clearFriends() {
    // Each release matches the retain in push(). The member pointers are not owned: they point
    // into the family manager's own list, so they are just dropped, and they are good only while
    // those entries exist.
    for (cFriendInfo* f : m_friends) f->release();
    m_friends.clear();
    m_members.clear();
}

void cFriendListScene::push(cFriendInfo* f) {
    if (!f) return;
    f->retain();
    m_friends.push_back(f);
}

// An empty key never matches: empty slots carry no id.
bool cFriendListScene::checkFriendInMyRoom(const char* key) {
    if (!key || !*key) return false;
    std::string id;
    for (int slot = 0; slot < 4; ++slot)
        if (cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(slot))
            if (std::strcmp(playerKey(player, id), key) == 0) return true;
    return false;
}

bool cFriendListScene::checkFriendInMyRoom(long long userUID) {
    for (int slot = 0; slot < 4; ++slot)
        if (cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(slot))
            if (player->GetUserInfo()->userUID == userUID) return true;
    return false;
}

bool cFriendListScene::InitFriendList(int kind, CCZqScrollLayer* scroll) {
    if (!scroll) return false;
    // The kind is stored before any row can be reported, because scrollOnChangeVisible uses it to
    // choose between m_members and m_friends.
    m_kind = kind;
    clearFriends();
    // A layer that was a child of this list is taken out when another replaces it. The reference
    // held in m_scroll keeps it alive until setFriendScrollLayer lets it go.
    if (m_scroll && m_scroll != scroll && m_scroll->getParent() == this) removeChild(m_scroll, true);
    setFriendScrollLayer(scroll);
    scroll->removeAllItems();
    scroll->setDelegate(this);
    // Only the kinds served by cUtil fill this array. The other collectors call push() themselves
    // and leave it empty, so the loop after the switch adds nothing for them.
    CCZqMutableArray<cFriendInfo*> array;
    switch (kind) {
        case kKindWeekly: cUtil::SortRankList(&array, false); break;
        case kKindPopular: cUtil::getPopularPointRankFriendList(&array); break;
        case kKindWatch: cUtil::getScoreRankFriendObserveGameList(&array); break;
        case kKindLastWeek: cUtil::SortRankList(&array, true); break;
        case kKindNotPlaying: inviteFriendListUp(); break;
        case kKindBookmark: bookMarkFriendListUp(); break;
        // Family members live in m_members and get their placeholders inside this call, so the
        // friend path below, with its sorting and row building, must be skipped.
        case kKindFamily: familyFriendListUp(kind, scroll); return true;
        default: tolvoFriendListUp(kind); break;
    }
    for (cFriendInfo* f : array.data()) push(f);
    cGlobal* g = cGlobal::sharedClass();
    if (g->getIsFirstSendFriendObserveList() && g->getObserveGameCount() > 0) setAbleObserveFriendUpList();
    makeListScrollTolvoFriend(kind, scroll);
    return true;
}

void cFriendListScene::tolvoFriendListUp(int kind) {
    // Splitting into two vectors puts friends who are visibly online first and keeps the map's
    // order inside each group. A friend who hides his login is listed with the offline ones, so
    // his place does not give him away.
    std::vector<cFriendInfo*> first, later;
    for (const auto& entry : *cSNSManager::getInstance()->getFriendMap()) {
        cFriendInfo* f = entry.second;
        if (!f || !f->getIsFriend()) continue;
        // The messenger list leaves out friends already sitting in the player's room, as they need
        // no invitation. The gift list keeps them, and other kinds only ask that the record is a
        // friend.
        if (kind == kKindMessenger && (!f->checkSnsFriendInfo() || checkFriendInMyRoom(f->getUID().c_str()))) continue;
        if (kind == kKindGift && !f->checkSnsFriendInfo()) continue;
        (f->getIsLogin() && !f->getHideLoginInfo() ? first : later).push_back(f);
    }
    for (cFriendInfo* f : first) push(f);
    for (cFriendInfo* f : later) push(f);
}

void cFriendListScene::inviteFriendListUp() {
    // Keying by name makes the map sort the list by byte order. A repeated name would overwrite
    // the earlier friend, so it gets a number from one counter shared by all names: Ann, Ann, Bob,
    // Bob become Ann, Ann_0, Bob, Bob_1. The suffix serves only as a sort key and does not change
    // the friend's record.
    std::map<std::string, cFriendInfo*> byName;
    int duplicates = 0;
    for (const auto& entry : *cSNSManager::getInstance()->getFriendMap()) {
        cFriendInfo* f = entry.second;
        if (!f || f->getIsFriend()) continue;
        std::string key = f->getName();
        if (byName.count(key)) {
            char named[160];
            std::snprintf(named, sizeof named, "%s_%d", f->getName().c_str(), duplicates++);
            key = named;
        }
        byName[key] = f;
    }
    for (const auto& entry : byName) {
        push(entry.second);
    }
}

void cFriendListScene::bookMarkFriendListUp() {
    std::vector<cFriendInfo*> first, later;
    for (const auto& entry : *cSNSManager::getInstance()->getFriendMap()) {
        cFriendInfo* f = entry.second;
        // Only bookmarks of type 4 are listed. Being online is not enough for the first group
        // here: a friend who refuses invitations goes to the second.
        if (!f || !f->checkBookFriendInfo() || f->peekBookMarkInfo().friendType != 4) continue;
        (f->getIsLogin() && !f->getRefuseInvite() ? first : later).push_back(f);
    }
    for (cFriendInfo* f : first) push(f);
    for (cFriendInfo* f : later) push(f);
}

void cFriendListScene::familyFriendListUp(int kind, CCZqScrollLayer* scroll) {
    cFamilyManager* family = cFamilyManager::sharedClass();
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // Without a joined family, members or an own player record, the function leaves before adding
    // anything, and the list stays empty.
    if (family->getFamilyStatus() != kFamilyJoined || family->getMemberList()->empty() || !me) return;
    const int64_t myId = me->GetUserInfo()->userUID;
    std::vector<const cFamilyMemberInfo*> later;
    for (const auto& member : *family->getMemberList()) {
        if (member.first == myId || checkFriendInMyRoom(static_cast<long long>(member.first))) continue;
        (member.second.getIsOnline() ? m_members : later).push_back(&member.second);
    }
    m_members.insert(m_members.end(), later.begin(), later.end());
    makeListScrollFamilyFriend(kind, scroll);
}

bool cFriendListScene::sortObserveMember(cFriendInfo* a, cFriendInfo* b) {
    cGlobal* g = cGlobal::sharedClass();
    // True only when a has a game to watch and b has none. Two friends in the same state compare
    // as equal, which the sort needs for a consistent order.
    return g->getObserveGameInfo(a->getUserUID()) && !g->getObserveGameInfo(b->getUserUID());
}

void cFriendListScene::setAbleObserveFriendUpList() {
    // The sort must be stable to keep the earlier order inside both groups. If only B and D can be
    // watched, A B C D becomes B D A C. It must also run before placeholders are made, because
    // their tags are indexes into this vector.
    std::stable_sort(m_friends.begin(), m_friends.end(), &cFriendListScene::sortObserveMember);
}

engine::Size cFriendListScene::measureRow(int kind) const {
    if (m_friends.empty()) return engine::Size(0, 0);
    // Builds a real row for the first friend just to read its size, which then serves for every
    // placeholder. An empty list or a row that cannot be built gives 0 by 0, and the callers stop
    // at that.
    cFriendInfoScene* row = cFriendInfoScene::node();
    if (!row) return engine::Size(0, 0);
    row->retain();
    engine::Size size(0, 0);
    if (row->InitFriendInfo(kind, m_friends.front(), false)) size = row->getContentSize();
    row->release();
    return size;
}

// Adds one empty holder per friend to m_scroll, so the layer must already be set. The event bar
// goes in before row 0 when there are fewer than four friends, and otherwise after the first two
// rows: with 5 friends the order is row 0, row 1, bar, row 2 and so on. The bar has its own tag
// and does not shift the row indexes.
void cFriendListScene::addPlaceholders(const engine::Size& size, bool eventBar) {
    const int n = getFriendListCount();
    const int barBefore = n < 4 ? 0 : 2;
    for (int i = 0; i < n; ++i) {
        if (eventBar && i == barBefore)
            if (CRockPaperScissorsBar* bar = CRockPaperScissorsBar::node()) {
                bar->setVisible(false);
                m_scroll->addItemWithTag(bar, kEventBarTag);
            }
        CCZqLayer* holder = CCZqLayer::node();
        // A holder that cannot be made leaves a gap, but the later tags still come from i, so they
        // keep pointing at the right friends.
        if (!holder) continue;
        holder->setContentSize(size);
        holder->setVisible(false);
        m_scroll->addItemWithTag(holder, kFirstRowTag + i);
    }
}

void cFriendListScene::makeListScrollTolvoFriend(int kind, CCZqScrollLayer* scroll) {
    if (!scroll) return;
    CCZqScrollLock lock(scroll);
    setFriendScrollLayer(scroll);
    const int n = getFriendListCount();
    const bool lobbyBars = (kind == kKindWeekly || kind == kKindPopular) && !cGlobal::sharedClass()->isDeliberationServer();
    const bool eventBar = lobbyBars && CRockPaperScissorsBar::isEventOn();
    // With no friends there is no row to place the event bar before, so it is added on its own
    // here. The invite bar further down is added whether or not there are friends.
    if (eventBar && n == 0) {
        if (CRockPaperScissorsBar* bar = CRockPaperScissorsBar::node()) {
            bar->setVisible(false);
            scroll->addItemWithTag(bar, kEventBarTag);
        }
    } else if (n > 0) {
        const engine::Size size = measureRow(kind);
        if (size.width <= 0 || size.height <= 0) return;
        addPlaceholders(size, eventBar);
    }
    if (lobbyBars)
        if (cFriendInfoInviteScene* bar = cFriendInfoInviteScene::node())
            if (bar->InitFriendInfoInvite(true)) {
                bar->setVisible(false);
                scroll->addItem(bar);
            }
    scroll->setDelegate(this);
    scroll->updateItemVisible();
    scroll->setScrollPos(0);
}

void cFriendListScene::makeListScrollBookMarkFriend(int kind, CCZqScrollLayer* scroll) {
    if (!scroll) return;
    CCZqScrollLock lock(scroll);
    setFriendScrollLayer(scroll);
    const engine::Size size = measureRow(kind);
    if (size.width <= 0 || size.height <= 0) return;
    addPlaceholders(size, false);
    scroll->updateItemVisible();
    scroll->setScrollPos(0);
}

void cFriendListScene::makeListScrollFamilyFriend(int, CCZqScrollLayer* scroll) {
    if (!scroll) return;
    CCZqScrollLock lock(scroll);
    setFriendScrollLayer(scroll);
    if (m_members.empty()) return;
    // This slot is made only to measure its size; the visible slots are built later, one for each
    // holder that comes into view.
    cFamilyFriendInviteSlot* probe = cFamilyFriendInviteSlot::node(m_members.front());
    if (!probe) return;
    const engine::Size size = probe->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    for (size_t i = 0; i < m_members.size(); ++i) {
        CCZqLayer* holder = CCZqLayer::node();
        if (!holder) continue;
        holder->setContentSize(size);
        holder->setVisible(false);
        scroll->addItemWithTag(holder, kFirstRowTag + static_cast<int>(i));
    }
    scroll->updateItemVisible();
    scroll->setScrollPos(0);
}

// A bookmarked friend's picture follows the account's picture rule, else his equipped card.
void cFriendListScene::loadPicture(cFriendInfoScene* row, cFriendInfo* f) {
    cGlobal* g = cGlobal::sharedClass();
    // The id decides whose picture is used. A messenger friend gives his own id and a bookmark the
    // id stored in its record; with neither, or an id of 0 or less, the picture of the passed
    // record is used. A messenger record with that id comes before a bookmark. If no record is
    // found, the picture is left alone.
    int64_t id = 0;
    if (f->checkSnsFriendInfo()) id = f->getUserUID();
    else if (f->checkBookFriendInfo()) id = f->peekBookMarkInfo().friendUserUID;
    CUrlImageLayer* picture = row->getUserPicture();
    auto setUrl = [picture](const std::string& url) {
        if (!picture) return;
        if (url.compare(0, 8, "https://") == 0) picture->setImageUrl(url.c_str());
        else picture->SetDefaultPicture();
    };
    if (id <= 0) {
        setUrl(f->getPicture());
    } else if (cFriendInfo* sns = g->getSnsFriendInfo(id)) {
        setUrl(sns->getPicture());
    } else if (cFriendInfo* mark = g->getBookMarkFriendInfo(id)) {
        const BookMarkFriendInfo info = mark->peekBookMarkInfo();
        if (g->isShowFriendPicture(id, 1)) {
            setUrl(field(info.snsPicURL, sizeof info.snsPicURL));
        } else if (picture && picture->getParent()) {
            engine::Node* photo = picture->getParent();
            const _ITEM_INFO* item = g->GetItemInfo(mark->getBMFriendEquipCardItemInfoID());
            if (!item) return;
            const std::string file = "spr/" + field(item->lobbySpr, sizeof item->lobbySpr);
            if (CCZqSprite* card = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), "small_card")) {
                cUtil::updateSpriteUseClipBoxInfo(photo->getContentSize(), card, "small_card", true, 1);
                photo->removeChildByTag(kPictureTag, true);
                photo->addChild(card, 0, kPictureTag);
            }
        }
    }
}

void cFriendListScene::scrollOnChangeVisible(engine::Node* item, bool visible) {
    // An item that is already visible has been dealt with, so repeated reports cost nothing and do
    // not build the row twice.
    if (!item || !visible || item->isVisible()) return;
    item->setVisible(true);
    const int index = item->getTag() - kFirstRowTag;
    // A tag below kFirstRowTag does not belong to a row. Such an item only needs to be shown, and
    // going on would index the vector with a negative number.
    if (index < 0) return;
    if (m_kind == kKindFamily) {
        if (static_cast<size_t>(index) >= m_members.size() || item->getChildByTag(tagFamilySlot)) return;
        if (cFamilyFriendInviteSlot* slot = cFamilyFriendInviteSlot::node(m_members[static_cast<size_t>(index)]))
            item->addChild(slot, 0, tagFamilySlot);
        return;
    }
    if (index >= getFriendListCount()) return;
    cFriendInfo* f = m_friends[static_cast<size_t>(index)];
    auto* row = dynamic_cast<cFriendInfoScene*>(item->getChildByTag(cFriendInfoScene::tagFriendInfoList));
    // A row built on an earlier showing is reused, and only its picture is loaded again.
    if (!row) {
        row = cFriendInfoScene::node();
        if (!row || !row->InitFriendInfo(m_kind, f, false)) return;
        item->addChild(row, 0, cFriendInfoScene::tagFriendInfoList);
    }
    loadPicture(row, f);
    if (m_scroll) m_scroll->restoreTouch();
}

void cFriendListScene::scrollLayerScrolling(bool isTop, bool) {
    if (!isTop || !m_scroll || !m_scroll->getContainer()) return;
    engine::Vec2 start, end;
    m_scroll->calcScrollRangePos(&start, &end);
    // The distance the content has been dragged past its top edge. With a start of -500 and the
    // container at -560, it is 60; smaller pulls than kPullRefreshPoints are ordinary scrolling.
    const float pulled = start.y - m_scroll->getContainer()->getPosition().y;
    if (pulled < kPullRefreshPoints) return;
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (static_cast<int>(scenes->getCurSceneID()) != kLobbySceneId) return;
    auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene());
    if (!lobby || lobby->getRankListType() != 0) return;
    cGlobal* g = cGlobal::sharedClass();
    // The next request is allowed at the time of the last one plus a waiting time from the
    // options. With a last request at 1000 and a wait of 30, a pull at 1012 shows the remaining
    // 18, and one at 1030 is sent.
    const int64_t ready = g->getSendFriendObserveListTime() + g->GetOptionGroupValue(kObserverOptionGroup, kObserverRefreshIndex);
    const int64_t now = g->getServerTime();
    if (now >= ready) cNet::sharedClass()->SendCS_FRIEND_OBSERVE_LIST();
    else lobby->showNotPassObserveRefreshTimeNoti(ready - now);
}

cFriendInfoScene* cFriendListScene::getRow(int index) const {
    if (!m_scroll) return nullptr;
    engine::Node* item = m_scroll->getItemByTag(kFirstRowTag + index);
    // Null is normal here: a friend who has not been scrolled into view has a placeholder but no
    // row yet, so callers must check.
    return item ? dynamic_cast<cFriendInfoScene*>(item->getChildByTag(cFriendInfoScene::tagFriendInfoList)) : nullptr;
}

engine::Node* cFriendListScene::FindFriendInfoScene(const std::string& key) const {
    if (!m_scroll) return nullptr;
    for (int i = 0; i < getFriendListCount(); ++i)
        if (m_friends[static_cast<size_t>(i)]->getUID() == key) return m_scroll->getItemByTag(kFirstRowTag + i);
    return nullptr;
}

void cFriendListScene::GetVisibleFriendInfoScenes(std::vector<cFriendInfoScene*>& out) const {
    // The output is emptied even when there is no scroll layer, so a caller never sees rows left
    // from an earlier call.
    out.clear();
    if (!m_scroll) return;
    for (int i = 0; i < getFriendListCount(); ++i) {
        engine::Node* item = m_scroll->getItemByTag(kFirstRowTag + i);
        cFriendInfoScene* row = getRow(i);
        if (item && row && item->isVisible()) out.push_back(row);
    }
}

void cFriendListScene::UpdateGameInviteState() {
    for (int i = 0; i < getFriendListCount(); ++i)
        if (cFriendInfoScene* row = getRow(i)) row->UpdateGameInviteState();
}

void cFriendListScene::SetScrollTop(engine::Node* item) {
    if (!item || !m_scroll) return;
    m_scroll->scrollToItem(item, 0.0f, kScrollTopSeconds);
}

cFamilyFriendInviteSlot* cFriendListScene::getFamilySlot(int64_t userUID) const {
    if (!m_scroll) return nullptr;
    for (size_t i = 0; i < m_members.size(); ++i) {
        if (m_members[i]->getFamilyMemberInfo().userUID != userUID) continue;
        engine::Node* item = m_scroll->getItemByTag(kFirstRowTag + static_cast<int>(i));
        // A member who is in the list but has not come into view has no slot yet and gives null,
        // just like an id that is not listed.
        return item ? dynamic_cast<cFamilyFriendInviteSlot*>(item->getChildByTag(tagFamilySlot)) : nullptr;
    }
    return nullptr;
}
