// The script library's temple functions called from Lua on a temple match: the scripted land-up
// raises a lowered temple square with the pointing hand and the gargoyle and resets every square,
// and leaves a raised one alone; the land-down lowers it again; the aimed square reaches the piece.
#include <gtest/gtest.h>

#include <string>

#include "Classes/InGame/Maps/Temple/TempleFixture.h"
#include "Classes/Script/LuaChunk.h"

namespace templetest {
namespace {

class TempleScript : public Temple {
protected:
    void SetUp() override {
        Temple::SetUp();
        if (HasFatalFailure()) return;
        g_pScriptSystem = &script;  // the scripted match's acting player
    }
    static void lua(const std::string& code) { scripttest::runLua(code); }
    bool allInState(int state) const {
        for (cTempleBlock* block : blocks)
            if (block->getState() != state) return false;
        return true;
    }
};

TEST_F(TempleScript, TheScriptedLandUpRaisesOnlyALoweredTempleSquare) {
    const int square = kTempleSquares[1];
    struct Case {
        bool raisedBefore;
        int effects;  // the pointing hand and the gargoyle added
        const char* what;
    } cases[] = {{false, 2, "a lowered square rises"}, {true, 0, "a raised square only resets the states"}};
    for (const Case& c : cases) {
        blocks[square]->setLandUp(c.raisedBefore);
        for (cTempleBlock* block : blocks) block->changeState(39);
        const int before = boardChildrenAt(cTempleBoard::kEffectZ);
        lua("Vk.TEMPLE_LANDUP_RGN(2, " + std::to_string(square) + ")");
        EXPECT_TRUE(allInState(1)) << c.what;
        EXPECT_TRUE(blocks[square]->getLandUp()) << c.what;
        EXPECT_EQ(boardChildrenAt(cTempleBoard::kEffectZ) - before, c.effects) << c.what;
        EXPECT_EQ(script.getUserNum(), 2) << c.what;
    }
    lua("Vk.TEMPLE_LAND_DOWN_RGN(" + std::to_string(square) + ")");
    EXPECT_FALSE(blocks[square]->getLandUp());
    EXPECT_TRUE(allInState(1));
}

TEST_F(TempleScript, TheAimedSquareReachesThePieceAndTheBuildChoiceSetsTheSquareToTap) {
    lua("Vk.TEMPLE_MOVE_ORIGINPOS_SET(3, 17)");
    EXPECT_EQ(standingWalkArrival(3), 17);
    lua("Vk.TEMPLE_BUILD_CHOICE_RGN(0, 2, 9)");
    EXPECT_EQ(script.getOwnSquare(), 9);
}

}  // namespace
}  // namespace templetest
