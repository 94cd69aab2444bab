// The gate lines of a running match whose gates stand on squares 4 (left), 12 (top), 20 (right)
// and 28 (bottom): one-way lines, a two-way line replacing both one-way ones, and cleared links.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "RegionSceneGame.h"
#include "model/Data/PosType.h"

namespace ingamescene {
namespace {

class GateLineChecks : public RegionSceneGame {
protected:
    void SetUp() override {
        regions.edit = [](std::vector<stRgnInfo>& squares) {
            for (int i : {4, 12, 20, 28}) squares[i].iPosType = PosType_Gate;
        };
        RegionSceneGame::SetUp();
    }
    std::set<std::string> lines() {
        std::set<std::string> names;
        for (const auto& entry : g_pObjBoard->getGateLines()) names.insert(entry.first);
        return names;
    }
};

TEST_F(GateLineChecks, TypesOfThePairs) {
    startMatch();
    CObjectBoard* b = g_pObjBoard;
    struct Case {
        int from, to, type;
    } cases[] = {{4, 12, 0}, {4, 20, 1}, {4, 28, 2}, {12, 4, 3}, {12, 20, 4}, {12, 28, 5},
                 {20, 4, 6}, {20, 12, 7}, {20, 28, 8}, {28, 4, 9}, {28, 12, 10}, {28, 20, 11}};
    for (const Case& c : cases) {
        b->BOARD_GATE_LINE(0, b, c.from, c.to, true);
        EXPECT_EQ(c.type, b->getGateLineType(c.from, true)) << c.from << "-" << c.to;
        b->BOARD_GATE_LINE(0, b, c.from, 0, true);
    }
    // Two gates linking each other give the two-way type of the pair.
    struct Pair {
        int a, b, type;
    } pairs[] = {{4, 20, 13}, {12, 28, 14}, {4, 12, 15}, {12, 20, 16}, {20, 28, 17}, {4, 28, 18}};
    for (const Pair& p : pairs) {
        b->BOARD_GATE_LINE(0, b, p.a, p.b, false);
        b->BOARD_GATE_LINE(0, b, p.b, p.a, false);
        EXPECT_EQ(p.type, b->getGateLineType(p.a, false)) << p.a << "-" << p.b;
        EXPECT_EQ(p.type, b->getGateLineType(p.b, false)) << p.a << "-" << p.b;
        b->BOARD_GATE_LINE(0, b, p.a, 0, false);
        b->BOARD_GATE_LINE(0, b, p.b, 0, false);
    }
    EXPECT_EQ(-1, b->getGateLineType(5, false));
}

// Linking left and right to each other keeps only "left-right2"; clearing a square without a
// line erases nothing.
TEST_F(GateLineChecks, TheTwoWayLineReplacesTheOneWayLines) {
    startMatch();
    CObjectBoard* b = g_pObjBoard;
    b->BOARD_GATE_LINE(0, b, 4, 20, false);
    EXPECT_EQ(std::set<std::string>({"left-right"}), lines());
    b->BOARD_GATE_LINE(0, b, 20, 4, false);
    EXPECT_EQ(std::set<std::string>({"left-right2"}), lines());
    b->BOARD_GATE_LINE(0, b, 12, 0, false);
    EXPECT_EQ(std::set<std::string>({"left-right2"}), lines());
    // The two-way line belongs to the square whose link completed it.
    b->BOARD_GATE_LINE(0, b, 4, 0, false);
    EXPECT_EQ(std::set<std::string>({"left-right2"}), lines());
    b->BOARD_GATE_LINE(0, b, 20, 0, false);
    EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace ingamescene
