// The family rank reward table is taken only as a non-zero multiple of its row size: an empty
// file and one with a part row are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FamilyFixture.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"

namespace {

class FamilyRankChecksTest : public familytest::FamilyTest {};

TEST_F(FamilyRankChecksTest, AnEmptyOrPartRowRewardFileIsRefused) {
    struct Case {
        int rows;
        int extraBytes;
        bool accepted;
    };
    for (const Case& c : {Case{0, 0, false}, Case{18, 100, false}}) {
        std::vector<FAMILY_RANK_REWARD_INFO> rows(static_cast<size_t>(c.rows));
        for (int i = 0; i < c.rows; ++i) {
            rows[static_cast<size_t>(i)].minRank = i + 1;
            rows[static_cast<size_t>(i)].familyRingValue = 100 + i;
        }
        datatest_root root;
        std::string bytes(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(FAMILY_RANK_REWARD_INFO));
        bytes += std::string(static_cast<size_t>(c.extraBytes), '\0');
        root.folder.write("Data/FamilyRankReward.dat", bytes);
        RondelItemManager table;
        SCOPED_TRACE(c.rows);
        EXPECT_EQ(table.LoadFamilyRankReward("Data/FamilyRankReward.dat"), c.accepted);
    }
}

}  // namespace
