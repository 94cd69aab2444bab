// The alarm board of a running match: one bubble per key, the keys of the pieces, and the
// bubbles kept beside their owners every frame.
#include <gtest/gtest.h>

#include "RegionSceneGame.h"
#include "screens/InGame/Board/CAlarmBoard.h"

namespace ingamescene {
namespace {

using AlarmBoardChecks = RegionSceneGame;

TEST_F(AlarmBoardChecks, PieceKeysUseOneBitPerSlot) {
    struct Case {
        int slot, bit;
    } cases[] = {{0, 2}, {1, 4}, {2, 8}, {3, 16}, {7, 2}, {-1, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.bit, CAlarmBoard::GetTagConvertPNum(c.slot)) << c.slot;
    }
    struct Back {
        int key, slot;
    } backs[] = {{0x402, 0}, {0x404, 1}, {0x408, 2}, {0x410, 3}, {0x400, 0}};
    for (const Back& b : backs) {
        EXPECT_EQ(b.slot, CAlarmBoard::GetPNumConvertTag(b.key)) << b.key;
    }
}

// A second bubble for the same square replaces the first at once; the frame places each
// bubble by its owner; a forced delete removes it.
TEST_F(AlarmBoardChecks, OneBubblePerOwnerKeptBesideIt) {
    startMatch();
    seatPieces();
    ASSERT_NE(nullptr, g_pAlarmBoard);
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    engine::Node* mine = engine::Node::create();
    g_pAlarmBoard->ALARM_ADD(first, 0x100000, 5);
    g_pAlarmBoard->ALARM_ADD(second, 0x100000, 5);
    g_pAlarmBoard->ALARM_ADD(mine, 0x400, CAlarmBoard::GetTagConvertPNum(0));
    EXPECT_EQ(nullptr, first->getParent());
    EXPECT_EQ(second, g_pAlarmBoard->getChildByTag(0x100005));
    EXPECT_EQ(0x100005, second->getLocalZOrder());
    EXPECT_EQ(mine, g_pAlarmBoard->getChildByTag(0x402));
    second->setPosition(engine::Vec2(-5000, -5000));
    mine->setPosition(engine::Vec2(-5000, -5000));
    advance(50);
    advance(50);
    EXPECT_NE(-5000.0f, second->getPositionX());
    EXPECT_NE(-5000.0f, mine->getPositionX());
    g_pAlarmBoard->ALARM_DELETE(0x100000, 5, true);
    EXPECT_EQ(nullptr, g_pAlarmBoard->getChildByTag(0x100005));
    EXPECT_EQ(mine, g_pAlarmBoard->getChildByTag(0x402));
    g_pAlarmBoard->ALARM_CLEAR();
    EXPECT_EQ(nullptr, g_pAlarmBoard->getChildByTag(0x402));
    // A null bubble is ignored.
    g_pAlarmBoard->ALARM_ADD(nullptr, 0x100000, 6);
    g_pAlarmBoard->ALARM_CREATE(nullptr, 0x100000, 6, 100);
    EXPECT_EQ(nullptr, g_pAlarmBoard->getChildByTag(0x100006));
}

}  // namespace
}  // namespace ingamescene
