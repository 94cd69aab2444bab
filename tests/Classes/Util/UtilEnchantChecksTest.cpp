// The card grade a pack's probability kind stands for, and which packs hold a fixed card.
#include <gtest/gtest.h>

#include <cstring>

#include "model/Data/ItemRecords.h"
#include "model/cUtil.h"

namespace {

TEST(UtilEnchantChecks, ProbabilityKindsGiveTheirGrade) {
    // Each pair is a kind and its grade. The grades do not follow the order of the kinds: 14
    // stands above 18 and 19. Kinds 12 and 13, between known ones, give -1 like those outside the
    // range.
    const int cases[][2] = {{10, 0}, {11, 1}, {18, 2}, {19, 3}, {14, 4}, {22, 5},
                            {12, -1}, {13, -1}, {0, -1}, {23, -1}, {-1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(cUtil::ProbabilityToGrade(c[0]), c[1]) << c[0];
    }
}

TEST(UtilEnchantChecks, FixedCardPacksNeedAPackTypeACharacterAndAFixedKind) {
    _ITEM_INFO pack;
    std::memset(&pack, 0, sizeof pack);
    pack.itemType = 1;
    pack.characterType = 0;
    // The six fixed kinds are the ones ProbabilityToGrade gives a grade for, and the loop runs
    // past the highest, 22. Character type 0 counts as a character. After the loop one condition
    // at a time is broken.
    for (int kind = 0; kind <= 25; ++kind) {
        pack.ProbabilityType = kind;
        const bool fixed = kind == 10 || kind == 11 || kind == 14 || kind == 18 || kind == 19 || kind == 22;
        EXPECT_EQ(cUtil::IsFixedCardPack(&pack), fixed) << kind;
    }
    pack.ProbabilityType = 10;
    pack.characterType = -1;
    EXPECT_FALSE(cUtil::IsFixedCardPack(&pack));
    pack.characterType = 3;
    pack.itemType = 2;
    EXPECT_FALSE(cUtil::IsFixedCardPack(&pack));
    EXPECT_FALSE(cUtil::IsFixedCardPack(nullptr));
}

}  // namespace
