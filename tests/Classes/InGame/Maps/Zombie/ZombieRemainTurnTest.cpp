// The zombie board's remaining-turn panel: the first count replaces the game-information panel,
// later counts change its checked text, and a clear brings the ordinary panel back.
#include "Classes/InGame/Maps/Zombie/ZombieFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqFont.h"
#include "ui/Text/cStringTable.h"
#include "support/HeldRef.h"

namespace zombietest {
namespace {

class RemainTurns : public Zombie {
protected:
    void TearDown() override {
        cStringTable::sharedClass()->clear();
        Zombie::TearDown();
    }
    std::string turnText() const { return panelTurnText(zombieBoard); }
};

TEST_F(RemainTurns, TheCountdownReplacesTheInformationPanelUntilItIsCleared) {
    cStringTable::sharedClass()->setEntries({{"s7473", "%d turns"}});
    // Without a game-information panel nothing happens: the first count below still replaces
    // the panel.
    zombieBoard->BOARD_CHANGE_PANNEL_GAMEEND_REMAIN_TURN(0, nullptr, 5, 0, false);

    ASSERT_TRUE(zombieBoard->initBoard(zombie::kMapKind));
    CCZqPopupX* ordinary = zombieBoard->getGameInfoPanel();
    testsupport::HeldRef held(ordinary);  // no replacement can take its address
    ASSERT_NE(ordinary, nullptr);
    const engine::Vec2 at = ordinary->getPosition();

    zombieBoard->BOARD_CHANGE_PANNEL_GAMEEND_REMAIN_TURN(0, nullptr, 5, 0, false);
    CCZqPopupX* countdown = zombieBoard->getGameInfoPanel();
    ASSERT_NE(countdown, nullptr);
    EXPECT_NE(countdown, ordinary);
    EXPECT_EQ(countdown->getParent(), zombieBoard);
    EXPECT_EQ(countdown->getLocalZOrder(), 1403);
    EXPECT_FLOAT_EQ(countdown->getPosition().x, at.x);
    EXPECT_FLOAT_EQ(countdown->getPosition().y, at.y);
    EXPECT_EQ(turnText(), "5 turns");

    // A later count, posted, only changes the text.
    zombieBoard->BOARD_CHANGE_PANNEL_GAMEEND_REMAIN_TURN(100, nullptr, 4, 0, false);
    EXPECT_EQ(turnText(), "5 turns");
    runFor(150);
    EXPECT_EQ(zombieBoard->getGameInfoPanel(), countdown);
    EXPECT_EQ(turnText(), "4 turns");

    // A text that is not a one-integer format shows the number alone.
    cStringTable::sharedClass()->setEntries({{"s7473", "%s turns %d"}});
    zombieBoard->setWarningZombiePanel(3);
    EXPECT_EQ(turnText(), "3");

    countdown->retain();
    zombieBoard->setWarningZombiePanel(-1);
    CCZqPopupX* restored = zombieBoard->getGameInfoPanel();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(countdown->getParent(), nullptr);
    countdown->release();
    EXPECT_EQ(restored->getControlX("<text>turn_num"), nullptr);
    // Cleared: the next count replaces the ordinary panel again.
    zombieBoard->setWarningZombiePanel(2);
    EXPECT_NE(zombieBoard->getGameInfoPanel(), restored);
    EXPECT_EQ(turnText(), "2");
}

}  // namespace
}  // namespace zombietest
