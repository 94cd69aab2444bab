// The all-players ranking: finding an entry by its rank and dropping entries from either end of
// the ranking data together with their rows in the ranking list.
#include <algorithm>
#include <map>
#include <vector>

#include "model/Account/cAllRankInfo.h"
#include "model/Account/cGlobal.h"
#include "cUtil.h"
#include "engine/Node.h"

cAllRankInfo* cUtil::GetAllRankByRank(int rank) {
    for (const auto& e : *cGlobal::sharedClass()->getAllRankData())
        if (e.second && e.second->getRank() == rank) return e.second;
    return nullptr;
}

void cUtil::DeleteAllRank(bool fromLast, int count) {
    cGlobal* global = cGlobal::sharedClass();
    std::vector<int> ranks;
    for (const auto& e : *global->getAllRankData())
        if (e.second) ranks.push_back(e.second->getRank());
    if (ranks.empty()) return;
    int rank = ranks.front();
    for (int r : ranks) rank = fromLast ? std::max(rank, r) : std::min(rank, r);
    for (int i = 0; i < count; ++i) {
        if (cAllRankInfo* entry = GetAllRankByRank(rank)) {
            if (engine::Node* row = entry->getInfoScene()) row->removeFromParentAndCleanup(true);
            global->DeleteAllRankInfo(entry->getUserUID());
        }
        rank += fromLast ? -1 : 1;
    }
}
