// The card grade a pack's probability kind stands for.
#include <gtest/gtest.h>

#include "model/cUtil.h"

namespace {

TEST(UtilEnchantChecks, ProbabilityKindsGiveTheirGrade) {
    const int cases[][2] = {{10, 0}, {11, 1}, {18, 2}, {19, 3}, {14, 4}, {22, 5},
                            {12, -1}, {13, -1}, {0, -1}, {23, -1}, {-1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(cUtil::ProbabilityToGrade(c[0]), c[1]) << c[0];
    }
}

}  // namespace
