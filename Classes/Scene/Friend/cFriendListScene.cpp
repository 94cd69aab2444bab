#include "Scene/Friend/cFriendListScene.h"

#include "RenderBridge/CCZqScrollLayer.h"
#include "Scene/Friend/cFriendInfoScene.h"
#include "Util/Account/cFriendInfo.h"
#include "Util/Account/cGlobal.h"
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
    for (cFriendInfo* f : friends)
        if (f) f->retain();
    clearFriends();
    m_friends = friends;
    if (!m_scroll) {
        m_ownsScroll = true;
        m_scroll = CCZqScrollLayer::createScrollLayer(0, engine::Rect(0, 0, kListWidth, kRowHeight * 5), nullptr, 0);
        if (!m_scroll) return;
        addChild(m_scroll);
    }
    for (int i = 0; i < static_cast<int>(m_friends.size()); ++i) {
        m_scroll->removeItemByTag(kFirstRowTag + i);
        CCZqLayer* rowLayer = CCZqLayer::node();
        cFriendInfoScene* row = cFriendInfoScene::node();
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
    if (m_scroll && m_ownsScroll) removeChild(m_scroll, true);
    m_scroll = scroll;
    m_ownsScroll = false;
    scroll->removeAllItems();
    cGlobal* g = cGlobal::sharedClass();
    std::vector<cFriendInfo*> friends;
    if (kind == kKindWatch) {
        for (const auto& game : *g->getObserveGameList())
            if (cFriendInfo* f = g->getFriendInfo(game.first)) friends.push_back(f);
    } else {
        const cUtilRank& ranking = kind == kKindPopular    ? cUtil::popularPointRankingMan
                                   : kind == kKindLastWeek ? cUtil::lastWeekRankingMan
                                                           : cUtil::rankingMan;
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
