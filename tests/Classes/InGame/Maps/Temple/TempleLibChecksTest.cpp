// The script library's temple choices called from Lua on a temple match: the land-up-or-build-up
// offer with the board's land-up switch, the land-up square question, and the Hermes-shoes
// question a second later.
#include <gtest/gtest.h>

#include <string>

#include "Classes/InGame/Maps/Temple/TempleFixture.h"
#include "Classes/Script/LuaChunk.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Maps/Temple/CTemplePopups.h"

namespace templetest {
namespace {

using namespace temple;

class TempleLibChecks : public Temple {
protected:
    void SetUp() override {
        Temple::SetUp();
        if (HasFatalFailure()) return;
        g_pScriptSystem = &script;
        // The library's "with a match scene" steps need the match scene itself: the temple map
        // process moves into it, and its popups open there.
        game = CSceneGame::node();
        ASSERT_NE(game, nullptr);
        stage->addChild(game);
        process->retain();
        process->removeFromParentAndCleanup(false);
        game->addChildWithZorderTag(process, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        process->release();
        CInGameData::sharedClass()->setSceneGame(game);
    }
    void TearDown() override {
        CInGameData::sharedClass()->setSceneGame(stageNode);
        Temple::TearDown();
    }
    static void lua(const std::string& code) { scripttest::runLua(code); }
    engine::Node* choicePopup() const { return game->getChildWithZorderTag(kLayerTurnPopup, kTagChoicePopup); }

    CSceneGame* game = nullptr;
};

// The offer opens the land-up-or-build-up popup on this device's turn, and the script's flag
// sets the board's land-up switch either way.
TEST_F(TempleLibChecks, BuildChoicePopupOpensTheOfferAndSetsTheLandUpSwitch) {
    lua("Vk.TEMPLE_BUILD_CHOICE_POPUP(" + std::to_string(kMine) + ", 3, 1)");
    EXPECT_TRUE(templeBoard->getLandUpPossible());
    EXPECT_NE(dynamic_cast<CTempleLandUpORBuildUpChoosePopUp*>(choicePopup()), nullptr);
    lua("Vk.TEMPLE_BUILD_CHOICE_POPUP(" + std::to_string(kMine) + ", 3, 0)");
    EXPECT_FALSE(templeBoard->getLandUpPossible());
}

// The land-up square question takes the popup away, names the acting player and the square to
// tap, and offers squares for raising with the land-up notice.
TEST_F(TempleLibChecks, LandUpChoiceRemovesTheOfferAndOffersSquaresToRaise) {
    lua("Vk.TEMPLE_BUILD_CHOICE_POPUP(" + std::to_string(kMine) + ", 3, 1)");
    ASSERT_NE(choicePopup(), nullptr);
    lua("Vk.TEMPLE_LANDUP_CHOICE_RGN(0, 8, 12)");
    EXPECT_EQ(choicePopup(), nullptr);
    EXPECT_EQ(script.getOwnSquare(), 12);
    int offered = 0;
    for (cTempleBlock* block : blocks)
        if (block->getState() == kStateLandUpChoice) ++offered;
    EXPECT_GT(offered, 0);
    EXPECT_NE(templeBoard->getChildWithZorderTag(kLayerTurnPopup, kNoticeLandUp), nullptr);
}

// The Hermes-shoes question opens its popup 1000 ms after the call, not before.
TEST_F(TempleLibChecks, HermesAskOpensThePopupAfterOneSecond) {
    lua("Vk.TEMPLE_USE_HERMES_ASK(" + std::to_string(kMine) + ", 14)");
    runFor(950);
    EXPECT_EQ(game->getChildWithZorderTag(kLayerTurnPopup, kTagHermesPopup), nullptr);
    runFor(100);
    EXPECT_NE(dynamic_cast<CTempleHermesUsePopUp*>(game->getChildWithZorderTag(kLayerTurnPopup, kTagHermesPopup)),
              nullptr);
}

}  // namespace
}  // namespace templetest
