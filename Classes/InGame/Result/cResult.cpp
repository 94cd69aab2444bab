/*
 * Stores what a finished match reports, in one of two forms: a list of records, or a bare win flag
 * for a single game.
 */
#include "InGame/Result/cResult.h"

#include <new>

cResult* cResult::node() {
    auto* result = new (std::nothrow) cResult();
    if (!result) return nullptr;
    if (!result->init()) {
        delete result;
        return nullptr;
    }
    result->autorelease();
    return result;
}

void cResult::SetResultInfo(const SceneGameOverRecord* records, int count) {
    m_singleGame = false;
    m_records.clear();
    for (int i = 0; records && i < count; ++i) m_records.push_back(records[i]);
}

void cResult::SetResultInfo(bool singleGameWin) {
    m_singleGame = true;
    // m_records stays as it was, so isSingleGame() tells which form was set last.
    m_singleGameWin = singleGameWin;
}
