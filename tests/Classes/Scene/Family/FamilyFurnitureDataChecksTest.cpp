// The user's furniture buff counts as the furniture popups read them: the count list keeps the
// counts already known, a change replaces them, an unknown piece reads zero.
#include <map>

#include "FamilyFixture.h"

namespace {

class FamilyFurnitureDataChecksTest : public familytest::FamilyTest {};

TEST_F(FamilyFurnitureDataChecksTest, BuffCountListKeepsKnownCountsAndAChangeReplacesThem) {
    family->clearFamilyManager();
    stGetBuffCount c{};
    c.iFurnitureID = 1001;
    c.iGetBuffCount = 2;
    family->setFurnitureBuffCount({{1001, c}});
    stGetBuffCount more = c;
    more.iGetBuffCount = 5;
    family->setFurnitureBuffCount({{1001, more}});
    EXPECT_EQ(family->getBuffCountInfo(1001).iGetBuffCount, 2);
    family->updateBuffCount(&more);
    EXPECT_EQ(family->getBuffCountInfo(1001).iGetBuffCount, 5);
    EXPECT_EQ(family->getBuffCountInfo(77).iGetBuffCount, 0);
    EXPECT_EQ(family->getBuffCountInfo(77).iFurnitureID, 0);
    family->clearFamilyManager();
    EXPECT_TRUE(family->getFurnitureInvetoryList().empty());
    EXPECT_EQ(family->getBuffCountInfo(1001).iGetBuffCount, 0);
}

}  // namespace
