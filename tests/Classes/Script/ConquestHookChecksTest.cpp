// The conquest map's tutorial hook as a tap on a camp reaches it through the scripted match: only
// the player's own camp on square 4 is repaired, to 4800 HP, and the script hears button 104.
#include <gtest/gtest.h>

#include "Classes/InGame/Maps/Conquest/ConquestFixture.h"
#include "screens/Script/cScriptSystem.h"

namespace {

using namespace conquesttest;

class ConquestHookChecks : public Conquest {
protected:
    void SetUp() override {
        Conquest::SetUp();
        if (HasFatalFailure()) return;
        g_pScriptSystem = &script;
        // The tutorial match's scene, holding a conquest map process.
        game = CSceneGame::node();
        ASSERT_NE(game, nullptr);
        game->retain();
        game->addChildWithZorderTag(cDominianMap::node(), CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        CInGameData::sharedClass()->setSceneGame(game);
    }
    void TearDown() override {
        g_pScriptSystem = nullptr;
        Conquest::TearDown();
        if (game) game->release();
    }
    CSceneGame* game = nullptr;
    static int hp(int index) {
        const int32_t value = record(index).iBaseCampCurHp;
        return value;
    }
};

TEST_F(ConquestHookChecks, ARepairTapMendsOnlyTheCampOnSquareFour) {
    camp(4, kMine, 1, 1000, 5000);
    camp(12, kMine, 1, 1000, 5000);
    script.setButtonClick(-1, false);
    script.clickBlock(nullptr, 18, 12);
    EXPECT_EQ(hp(12), 1000);
    EXPECT_EQ(hp(4), 1000);
    EXPECT_EQ(script.getButtonClick(false), -1);
    script.clickBlock(nullptr, 18, 4);
    EXPECT_EQ(hp(4), 4800);
    EXPECT_EQ(hp(12), 1000);
    EXPECT_EQ(script.getButtonClick(false), 104);
}

}  // namespace
