// The script library's winter festival functions called from Lua on a winter festival match:
// the scripted opening plays the board's ice opening, and the made-up bobsleigh information
// reaches the map process through the match scene with the levers in argument order.
#include <string>

#include "Classes/InGame/Maps/WinterFestival/WinterMatch.h"
#include "Classes/Script/LuaChunk.h"
#include "screens/InGame/Maps/WinterFestival/VehicleAnimationLayer.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapVehicleObject.h"

namespace ingamescene {
namespace {

class WinterScript : public WinterMatch {
protected:
    static void lua(const std::string& code) { scripttest::runLua(code); }
    static VehicleAnimationLayer* boardLayer(WinterFestivalMapBoard* board, const char* scene) {
        for (engine::Node* n : board->getChildren())
            if (auto* layer = dynamic_cast<VehicleAnimationLayer*>(n))
                if (layer->getMultiSceneName() == scene) return layer;
        return nullptr;
    }
};

TEST_F(WinterScript, TheScriptedOpeningRunsTheSledOverTheIce) {
    ASSERT_TRUE(startWinterMatch()) << logs.text();
    WinterFestivalMapBoard* board = WinterFestivalMap::getMapBoard();
    ASSERT_NE(board, nullptr);
    lua("Vk.WINTERFESTIVAL_MAP_OPENNING()");
    EXPECT_EQ(boardLayer(board, "opening"), nullptr) << "the sled waits for the ice";
    play(9 * 40 + 32);
    EXPECT_NE(boardLayer(board, "opening"), nullptr);
}

TEST_F(WinterScript, TheMadeUpBobsleighInformationSetsTheLeversInArgumentOrder) {
    ASSERT_TRUE(startWinterMatch()) << logs.text();
    auto* map = dynamic_cast<WinterFestivalMap*>(game()->getMapProcess());
    ASSERT_NE(map, nullptr);
    lua("Vk.LUA_SC_BOBSLEIGH_INFO(0, 3, 0, 1)");
    for (int side = 0; side < WinterFestivalMap::kSides; ++side) {
        ASSERT_NE(WinterFestivalMap::getVehicleItemInfo(side), nullptr);
        EXPECT_EQ(WinterFestivalMap::getVehicleItemInfo(side)->info.iUseFlag, side == 1   ? 3
                                                                              : side == 3 ? 1
                                                                                          : 0);
    }
    EXPECT_EQ(WinterFestivalMap::getVehicle()->getDriverPnum(), -1) << "no rider is rebuilt";
    // Not a reconnection: the first lever in use opens the map, the sled running once the ice is laid.
    WinterFestivalMapBoard* board = WinterFestivalMap::getMapBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(boardLayer(board, "opening"), nullptr) << "the sled waits for the ice";
    play(9 * 40 + 32);
    EXPECT_NE(boardLayer(board, "opening"), nullptr);
}

}  // namespace
}  // namespace ingamescene
