// The rolling die of a running match: only the faces 1..6 start a roll.
#include <gtest/gtest.h>

#include "RegionSceneGame.h"
#include "screens/InGame/Board/cDiceObject.h"

namespace ingamescene {
namespace {

using DiceRollChecks = RegionSceneGame;

// A face outside 1..6 starts no roll; a face inside does.
TEST_F(DiceRollChecks, OnlyFacesOneToSixRoll) {
    startMatch();
    struct Case {
        int face;
        bool rolls;
    } cases[] = {{0, false}, {7, false}, {-1, false}, {1, true}, {4, true}, {6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        cDiceObject* die = cDiceObject::newDice(-1, 0, 0);
        ASSERT_NE(nullptr, die);
        g_pObjBoard->addChild(die, 10);
        die->setPosition(engine::Vec2(0, 0));
        die->rollDice(engine::Vec2(300, 200), 0.0f, c.face, nullptr, false);
        EXPECT_EQ(c.rolls, die->getJumpDuration() > 0.0f);
        die->removeFromParent();
    }
}

}  // namespace
}  // namespace ingamescene
