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
