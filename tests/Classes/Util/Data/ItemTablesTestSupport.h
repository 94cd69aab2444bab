#pragma once
// A fresh item table manager over a temporary content root, with helpers that write the
// item list and fix the draws.
#include <cstring>
#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "model/Data/RondelItemManager.h"
#include "engine/Log.h"

namespace itemtest {

inline _ITEM_INFO item(int id, int type, int character = 0) {
    _ITEM_INFO r = datatest::zeroed<_ITEM_INFO>();
    r.itemInfoUID = id;
    r.itemType = type;
    r.characterType = character;
    return r;
}

class ItemTablesTest : public ::testing::Test {
protected:
    void putItems(const std::vector<_ITEM_INFO>& items) {
        root.putRecords("Data/ItemList.dat", items);
        ASSERT_TRUE(mgr.LoadItemInfoList("Data/ItemList.dat"));
    }
    // Every draw returns the next of these values, whatever its range.
    void fixDraws(std::vector<int> values) {
        m_draws.assign(values.begin(), values.end());
        mgr.SetRandomSource([this](int a, int b) {
            m_ranges.push_back({a, b});
            if (m_draws.empty()) return a;
            const int v = m_draws.front();
            m_draws.pop_front();
            return v;
        });
    }
    const std::vector<std::pair<int, int>>& drawRanges() const { return m_ranges; }

    datatest::ContentRoot root;
    RondelItemManager mgr;
    engine::ScopedLogCapture quiet;

private:
    std::deque<int> m_draws;
    std::vector<std::pair<int, int>> m_ranges;
};

}  // namespace itemtest
