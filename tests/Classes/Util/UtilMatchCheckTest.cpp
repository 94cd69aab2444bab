// Whether the running match waits for a dice throw.
#include <gtest/gtest.h>

#include "Classes/InGame/Scene/SceneGameFixture.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "model/cUtil.h"
#include "screens/Script/CLua.h"

namespace {

using UtilMatchCheck = ingamescene::SceneGame;

// The accepted states are single values and not a range: 5 passes while its neighbours 4 and 6
// fail, and 38 and 69 fail right beside 39 and 68.
TEST_F(UtilMatchCheck, OnlyTheThrowingTurnStatesAllowADiceThrow) {
    EXPECT_FALSE(cUtil::IsTurnToCanThrowDice());  // no map process yet
    cMapBase* map = cMapBase::node();
    ASSERT_NE(map, nullptr);
    // The tag is what lets getMapProcess find the map, as the assertion below confirms; without
    // the map the answer is false whatever the state.
    game()->addChild(map, CSceneGame::ZORDER_BOARD, CSceneGame::ZORDER_BOARD | CSceneGame::tagSCENE_MAP_PROCESS);
    ASSERT_EQ(game()->getMapProcess(), map);
    for (int state : {5, 39, 45, 68}) {
        map->setTurnState(state);
        EXPECT_TRUE(cUtil::IsTurnToCanThrowDice()) << state;
    }
    for (int state : {0, 4, 6, 38, 69}) {
        map->setTurnState(state);
        EXPECT_FALSE(cUtil::IsTurnToCanThrowDice()) << state;
    }
}

// A hook script asks the same question of the running match.
TEST_F(UtilMatchCheck, AHookScriptAsksWhetherTheMatchWaitsForADiceThrow) {
    // The result 0 means that the script ran, whereas the 0 and 1 from executeFunction below are
    // the boolean answer of canThrow.
    ASSERT_EQ(CLua::sharedClass()->executeString("function canThrow() return cUtil:IsTurnToCanThrowDice() end"), 0);
    EXPECT_EQ(CLua::sharedClass()->executeFunction("canThrow", {}), 0);  // no map process yet
    cMapBase* map = cMapBase::node();
    ASSERT_NE(map, nullptr);
    game()->addChild(map, CSceneGame::ZORDER_BOARD, CSceneGame::ZORDER_BOARD | CSceneGame::tagSCENE_MAP_PROCESS);
    const struct {
        int state;
        int answer;
    } cases[] = {{5, 1}, {68, 1}, {6, 0}};
    for (const auto& c : cases) {
        map->setTurnState(c.state);
        EXPECT_EQ(CLua::sharedClass()->executeFunction("canThrow", {}), c.answer) << c.state;
    }
    // Releases the shared script object, which this test gave a global function.
    CLua::release();
}

}  // namespace
