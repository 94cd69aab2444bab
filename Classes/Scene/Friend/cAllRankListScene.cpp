/*
 * Turns the ranking entries of the client state into rows of a scroll control. Entries are sorted
 * by rank, wrapped by makeHolder and added: all of them in InitAllRankList, just the unseen ones
 * of a page in UpdateList. Row and entry refer to each other, the row with a reference it owns and
 * the entry with a plain link that the row's destructor takes back.
 */
#include "Scene/Friend/cAllRankListScene.h"

#include <algorithm>
#include <vector>

#include "RenderBridge/CCZqScrollLayer.h"
#include "Util/Account/cAllRankInfo.h"
#include "Util/Account/cGlobal.h"

namespace {

constexpr float kRowWidth = 400.0f;
constexpr float kRowHeight = 80.0f;

// Drops null entries, so callers may use the result unchecked. Equal ranks keep the order of their
// map keys because the sort is stable.
std::vector<cAllRankInfo*> byRank(const std::map<int64_t, cAllRankInfo*>& map) {
    std::vector<cAllRankInfo*> out;
    for (const auto& entry : map)
        if (entry.second) out.push_back(entry.second);
    std::stable_sort(out.begin(), out.end(),
                     [](const cAllRankInfo* a, const cAllRankInfo* b) { return a->getRank() < b->getRank(); });
    return out;
}

}  // namespace

cAllRankInfoScene* cAllRankInfoScene::node() {
    auto* row = new cAllRankInfoScene();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

cAllRankInfoScene::~cAllRankInfoScene() {
    if (m_entry) {
        // The entry may have been given to a newer row meanwhile; only the row it still points at
        // may clear the link.
        if (m_entry->getInfoScene() == this) m_entry->setInfoScene(nullptr);
        m_entry->release();
    }
}

void cAllRankInfoScene::InitAllRankInfo(cAllRankInfo* entry) {
    // Retaining before the release keeps the entry alive when the same one is set again.
    if (entry) entry->retain();
    if (m_entry) m_entry->release();
    m_entry = entry;
    if (entry) entry->setInfoScene(this);
}

cAllRankListScene* cAllRankListScene::node() {
    auto* list = new cAllRankListScene();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

cAllRankListScene::~cAllRankListScene() = default;

engine::Node* cAllRankListScene::makeHolder(cAllRankInfo* entry) {
    CCZqLayer* holder = CCZqLayer::node();
    cAllRankInfoScene* row = cAllRankInfoScene::node();
    if (!holder || !row) return nullptr;
    holder->setContentSize(engine::Size(kRowWidth, kRowHeight));
    row->InitAllRankInfo(entry);
    holder->addChild(row, 0, cAllRankInfoScene::tagAllRankInfo);
    return holder;
}

bool cAllRankListScene::InitAllRankList(cLobbyScene* lobby, CCZqScrollLayer* scroll) {
    if (!scroll) return false;
    m_lobby = lobby;
    m_scroll = scroll;
    scroll->removeAllItems();
    for (cAllRankInfo* entry : byRank(*cGlobal::sharedClass()->getAllRankData()))
        if (engine::Node* holder = makeHolder(entry)) scroll->addItem(holder);
    return true;
}

void cAllRankListScene::UpdateList(bool up, CCZqScrollLayer* scroll) {
    if (!scroll) return;
    m_scroll = scroll;
    std::vector<cAllRankInfo*> fresh;
    for (cAllRankInfo* entry : byRank(*cGlobal::sharedClass()->getAllRankAddData())) {
        auto* row = dynamic_cast<cAllRankInfoScene*>(entry->getInfoScene());
        // An entry counts as shown only if its row points back at it; others get a new row.
        if (!row || row->getAllRankInfo() != entry) fresh.push_back(entry);
    }
    int at = 0;
    for (cAllRankInfo* entry : fresh) {
        engine::Node* holder = makeHolder(entry);
        if (!holder) continue;
        // The rising index keeps rank order above the old rows: ranks 4, 5, 6 go in at 0, 1, 2,
        // while inserting each at 0 would reverse them. It does not advance for a holder that
        // could not be made.
        if (up) scroll->insertItem(at++, holder);
        else scroll->addItem(holder);
    }
}

int cAllRankListScene::getRowCount() const { return m_scroll ? m_scroll->getItemCount() : 0; }
