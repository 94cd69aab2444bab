// The owned-card lists in UID order, and the grades the grade-by-grade sorts leave out.
#include "AccountTablesFixture.h"

namespace {

using accounttest::AccountTables;

class InventorySortChecks : public AccountTables {};

TEST_F(InventorySortChecks, UidOrdersAndGradesOutsideZeroToFive) {
    putItems({itemRow(100, 2, 1), itemRow(200, 3)});
    addCard(5, 100, 1);
    addCard(3, 100, 2);
    addCard(9, 100, 7);
    addCard(4, 200, 1);
    // Card 9 has grade 7, so it shows up in the UID orders 2 (descending) and 3 (ascending) but
    // not in 0 and 1, which walk the grades 0 to 5. Sort type 8 yields an empty list.
    const struct {
        int itemType;
        int sortType;
        std::vector<int64_t> uids;
    } cases[] = {
        {2, 2, {9, 5, 3}}, {2, 3, {3, 5, 9}}, {2, 0, {3, 5}}, {2, 1, {5, 3}}, {2, 8, {}}, {3, 3, {4}},
    };
    for (const auto& c : cases) {
        std::vector<int64_t> out;
        inv->GetHaveItemList(c.itemType, out, c.sortType);
        EXPECT_EQ(out, c.uids) << c.itemType << "/" << c.sortType;
    }
}

}  // namespace
