// The squares of a running match: the triple monopoly answer of the paint warning.
#include <gtest/gtest.h>

#include <cstring>

#include "RegionSceneGame.h"
#include "screens/InGame/CObjectBlock.h"

namespace ingamescene {
namespace {

using TollChecks = RegionSceneGame;

stSTRUCT_INFO blankRecord() {
    stSTRUCT_INFO info;
    std::memset(&info, 0, sizeof(info));
    return info;
}

class MonopolyChecks : public TollChecks {
protected:
    void own(int square, int serverPnum, int colourGroupMonopoly = 0) {
        CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(square);
        ASSERT_NE(nullptr, block);
        stSTRUCT_INFO info = blankRecord();
        info.bOwnerFlag = 1;
        info.OwnerServPNum = serverPnum;
        info.bMonopolyFlag = static_cast<uint8_t>(colourGroupMonopoly);
        block->setStructInfo(info);
    }
    int myServer() { return cInGameHelper::sharedClass()->GetServPNum_ByPN(0); }
};

// Qualifying squares of groups A, B, A in index order count three groups; A, B only two.
TEST_F(MonopolyChecks, TripleCountsEveryChangeOfGroup) {
    regions.edit = [](std::vector<stRgnInfo>& squares) {
        const uint8_t groups[] = {0, 1, 1, 2, 1, 3, 3, 3};
        for (int i = 1; i < 8; ++i) squares[i].cColorGroup = groups[i];
    };
    ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
    startMatch();
    const int me = myServer();
    std::vector<int> a{99}, b{99};
    CObjectBlock* given = CInGameData::sharedClass()->getObjectBlock(1);
    stSTRUCT_INFO info = blankRecord();
    info.bOwnerFlag = 1;
    info.OwnerServPNum = me;
    info.bBackOwnerPNum = me;
    given->setStructInfo(info);
    own(2, me);
    own(3, me, 1);
    EXPECT_FALSE(given->checkMonopolyTriple(me, 1, &a, &b));
    own(4, me);
    EXPECT_TRUE(given->checkMonopolyTriple(me, 1, &a, &b));
}

}  // namespace
}  // namespace ingamescene
