// The script library's planet functions called from Lua on a planet match: the orbit change
// takes an odd argument count of at least three read as pairs, the offers open the map's
// choices with the square to tap and the arrival mark on it, the special choice keeps its
// ranges, the gear opening and the special squares' update run on the board, and nothing runs
// without a planet map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Script/LuaChunk.h"
#include "screens/InGame/Maps/Planet/CPlanetPopups.h"
#include "PlanetFixture.h"

namespace {

using namespace planettest;
using namespace planet;

class PlanetScript : public Planet {
protected:
    void SetUp() override {
        Planet::SetUp();
        if (HasFatalFailure()) return;
        g_pScriptSystem = &script;  // the scripted match's square to tap and acting player
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/boardturn"));
        ZqFileUtils::ClearSearchPath();
    }
    static void lua(const std::string& code) { scripttest::runLua(code); }
    std::vector<int> onSubOrbit() const {
        std::vector<int> out;
        for (size_t i = 0; i < blocks.size(); ++i)
            if (blocks[i]->isOnSubOrbit()) out.push_back(static_cast<int>(i));
        return out;
    }
    void expectMarkOn(int square) const {
        CCZqSpriteACT* mark = maptest::arrivalMarkOf(planetBoard);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->getPosition(), blocks[square]->getBlockPositionByPlayer()) << square;
    }
    const std::string mine = std::to_string(kMine);
};

TEST_F(PlanetScript, TheOrbitChangeTakesAnOddCountOfAtLeastThreeReadAsPairs) {
    struct Case {
        const char* args;
        std::vector<int> moved;
    } cases[] = {
        {"", {}},
        {", 5", {}},
        {", 5, 1, 6", {}},
        {", 5, 1", {5}},
        {", 5, 1, 6, 0, 7, 1", {5, 7}},
    };
    for (const Case& c : cases) {
        for (CPlanetBlock* block : blocks) block->setOnSubOrbit(false);
        script.setUserNum(-1);
        lua("Vk.PLANET_ORBIT_RGN(" + mine + c.args + ")");
        EXPECT_EQ(onSubOrbit(), c.moved) << c.args;
        EXPECT_EQ(script.getUserNum(), c.moved.empty() ? -1 : kMine) << c.args;
    }
}

TEST_F(PlanetScript, TheOffersOpenTheMapsChoicesWithTheSquareToTapAndItsMark) {
    planetPieces[0]->setCurBlockNum(10);
    // The special choice opens the function choice for this device's player; the orbit offer below marks
    // the squares of the range it kept.
    lua("Vk.PLANET_SPECIAL_CHOICE(" + mine + ", 2, 2, 1)");
    EXPECT_NE(dynamic_cast<CPlanetFunctionChoicePopup*>(sceneChild(kTagFunctionChoice)), nullptr);

    lua("Vk.PLANET_CHOICE_ORBIT_RGN(" + mine + ", 0, 11)");
    EXPECT_EQ(script.getOwnSquare(), 11);
    EXPECT_NE(dynamic_cast<CPlanetChangeOrbitChoicePopup*>(boardChild(kTagOrbitChoice)), nullptr);
    EXPECT_EQ(inState(kStateOrbitChoice), (std::vector<int>{8, 9, 11}));
    expectMarkOn(11);

    for (CPlanetBlock* block : blocks) block->changeState(kStateNormal);
    lua("Vk.PLANET_CHOICE_REMOTEBUILD_RGN(" + mine + ", 9)");
    EXPECT_EQ(script.getOwnSquare(), 9);
    EXPECT_NE(dynamic_cast<CPlanetRemoteBuildChoicePopup*>(boardChild(kTagRemoteBuild)), nullptr);
    EXPECT_EQ(inState(kStateRemoteBuild), (std::vector<int>{9, 10, 11}));
    expectMarkOn(9);

    // Another player's offers show that player's bubbles.
    planetPieces[1]->setCurBlockNum(12);
    lua("Vk.PLANET_SPECIAL_CHOICE(" + std::to_string(kRival) + ", 2, 2, 0)");
    EXPECT_EQ(planetPieces[1]->lastAlarm(), kAlarmFunctionChoice);
    lua("Vk.PLANET_CHOICE_ORBIT_RGN(" + std::to_string(kRival) + ", 0, 13)");
    EXPECT_EQ(planetPieces[1]->lastAlarm(), kAlarmOrbitChoice);
}

TEST_F(PlanetScript, TheBoardEffectsRunOnThePlanetBoard) {
    lua("Vk.PLANET_CLOSE_SPECIALBLOCK_EFFECT()");
    EXPECT_EQ(planetBoard->GetBoardEffectState(), kGearIdle);
    for (int square : kSpecials) EXPECT_EQ(planetBoard->GetSpecialBlockEffectState(square), kSpecialIdle) << square;
    lua("Vk.PLANET_OPENNING_EFFECT()");
    EXPECT_EQ(planetBoard->GetBoardEffectState(), kGearOpening);
}

TEST_F(PlanetScript, NothingRunsWithoutAPlanetMap) {
    planetPieces[0]->setCurBlockNum(10);
    stageNode->map = nullptr;
    lua("Vk.PLANET_CLOSE_SPECIALBLOCK_EFFECT() Vk.PLANET_OPENNING_EFFECT()");
    lua("Vk.PLANET_SPECIAL_CHOICE(" + mine + ", 2, 2, 1)");
    lua("Vk.PLANET_CHOICE_ORBIT_RGN(" + mine + ", 0, 11)");
    lua("Vk.PLANET_CHOICE_REMOTEBUILD_RGN(" + mine + ", 9)");
    lua("Vk.PLANET_ORBIT_RGN(" + mine + ", 5, 1)");
    stageNode->map = process;
    EXPECT_EQ(planetBoard->GetBoardEffectState(), 0);
    EXPECT_EQ(sceneChild(kTagFunctionChoice), nullptr);
    EXPECT_EQ(boardChild(kTagOrbitChoice), nullptr);
    EXPECT_EQ(boardChild(kTagRemoteBuild), nullptr);
    EXPECT_TRUE(onSubOrbit().empty());
    EXPECT_NE(script.getOwnSquare(), 11);
}

}  // namespace
