// The squares of a running match: a tap on a square offered for a choice sends the choice in
// the network client's body, returns every square to idle and closes the notices that asked.
#include <gtest/gtest.h>

#include <string>

#include "RegionSceneGame.h"
#include "screens/InGame/CObjectBlock.h"

namespace ingamescene {
namespace {

using BlockChecks = RegionSceneGame;

// I (user number 77, server seat 2) choose square 12 on my turn.
TEST_F(BlockChecks, ATapOnAnOfferedSquareSendsTheChoiceAndEndsTheOffer) {
    startMatch();
    cInGameHelper::sharedClass()->setNowTurnPNum(0);
    CInGameData* data = CInGameData::sharedClass();
    struct Case {
        int state;
        const char* sent;
        bool closesNotices;
    } cases[] = {
        {2, "3209 i32:77 i32:12 u8:1 i32:2", false},
        {3, "3202 i32:77 i32:12 u8:1 i32:2", false},
        {4, "3113 i32:77 i32:12 u8:1 i32:2", false},
        {10, "3219 i32:77 i32:12 u8:1 i32:2", false},
        {21, "6107 i32:2 i32:12 i32:0", true},
        {22, "6112 i32:2 i32:12 i32:1", false},
        {23, "6101 i32:2 i32:12 i32:1", false},
        {24, "6114 i32:2 i32:12 i32:0 i32:0", true},
        {25, "6120 i32:2 i32:12 i32:0", true},
        {26, "19000 i32:2 i32:12 i32:0", true},
        {27, "19001 i32:2 i32:12 i32:0", true},
        {28, "19002 i32:2 i32:12 i32:0", true},
    };
    const int count = static_cast<int>(data->getObjectBlocks().size());
    ASSERT_EQ(32, count);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        for (int i = 0; i < count; ++i) data->getObjectBlock(i)->changeState(i == 12 ? c.state : 20);
        engine::Node* notice = engine::Node::create();
        game()->addChild(notice, 0x4000 | 77, 0x4000 | 77);
        data->getObjectBlock(12)->clickBlock();
        steps(std::string("frame 2\nexpect ") + c.sent + "\n");
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(1, data->getObjectBlock(i)->getState()) << i;
        }
        EXPECT_EQ(c.closesNotices, game()->getChildByTag(0x4000 | 77) == nullptr);
        game()->removeChildByTag(0x4000 | 77);
    }
}

}  // namespace
}  // namespace ingamescene
