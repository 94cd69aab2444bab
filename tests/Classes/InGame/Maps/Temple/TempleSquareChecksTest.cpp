// A raised owned temple square: its ownership mark on the board is lifted above the square and
// fades to a quarter while the square stands raised; an unowned square leaves such a mark alone.
#include <gtest/gtest.h>

#include "Classes/InGame/Maps/Temple/TempleFixture.h"

namespace {

using namespace templetest;
using namespace temple;

using TempleSquareChecks = Temple;

TEST_F(TempleSquareChecks, ARaisedOwnedSquareLiftsAndFadesItsOwnershipMark) {
    for (bool owned : {true, false}) {
        SCOPED_TRACE(owned);
        cTempleBlock* block = blocks[owned ? 9 : 11];
        const int z = block->getBaseZorder();
        engine::Node* mark = engine::Node::create();
        templeBoard->addChild(mark, 5, block->getBlockIndex() + CObjectBlock::kTagProtectMarker);
        stSTRUCT_INFO info = block->getStructInfo();
        info.bOwnerFlag = owned ? 1 : 0;
        info.OwnerServPNum = kRival;
        block->setStructInfo(info);
        block->setLandUp(true);
        block->BLOCK_LAND_UP_EFFECT(0, nullptr);
        block->BLOCK_LAND_UP(0, nullptr);
        runFor(600);
        EXPECT_EQ(mark->getLocalZOrder(), owned ? z + 1 : 5);
        EXPECT_EQ(mark->getOpacity(), owned ? 64 : 255);
    }
}

}  // namespace
