// The zombie board's attack dice: the power of the stopped gauge, the queues and their equal-sum
// counts, the kill preview, the attack bonus of owned squares, and the throw of an attack result
// that ends in the attack acknowledgement.
#include <functional>
#include <string>

#include "ZombieFixture.h"
#include "model/Data/PosType.h"

namespace zombietest {
namespace {

using namespace zombie;

TEST_F(Zombie, TheGaugePowerRisesAndFallsWithTheStoppedRatio) {
    const struct {
        float ratio;
        bool gauge;
        int power;
    } cases[] = {{0.37f, true, 74}, {0.75f, true, 50}, {0.50f, true, 100}, {0.99f, true, 2},
                 {0.0f, true, 1},   {1.0f, true, 1},   {0.5f, false, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(cZombieBoard::attackPower(c.ratio, c.gauge), c.power) << c.ratio << " " << c.gauge;
}

TEST_F(Zombie, TheAttackButtonWithoutAGaugeSendsNoPower) {
    zombieBoard->pressAttackDiceButton(nullptr);
    const std::vector<char> body = sent(netid::CS_ZOMBIKING_ATTACK);
    ASSERT_EQ(body.size(), 12u);
    EXPECT_EQ(readI32(body, 0), kMine);
    float power = -1;
    std::memcpy(&power, body.data() + 4, 4);
    EXPECT_EQ(power, 0.0f);
    EXPECT_EQ(readI32(body, 8), 0);
}

TEST_F(Zombie, ThrowSumsFillTheLocalQueueAndCountEqualSums) {
    const int start[3] = {7, 0, 0};
    zombieBoard->setLocalQueue(start);
    zombieBoard->pushLocalQueue(3 + 4);
    EXPECT_EQ(std::vector<int>(zombieBoard->getLocalQueue(), zombieBoard->getLocalQueue() + 3),
              (std::vector<int>{7, 7, 0}));
    EXPECT_EQ(zombieBoard->getZombiekingAttackWeakInfo(), 1);
    zombieBoard->pushLocalQueue(7);
    EXPECT_EQ(zombieBoard->getZombiekingAttackWeakInfo(), 2);
    EXPECT_EQ(zombieBoard->sameDiceCount(7), 3);
    EXPECT_EQ(zombieBoard->getTotalAddDamage(), 21);
    // A full queue takes the next sum in its last entry; a preview never changes it.
    zombieBoard->pushLocalQueue(5);
    EXPECT_EQ(zombieBoard->getLocalQueue()[2], 5);
    EXPECT_EQ(zombieBoard->getZombiekingAttackPreviewWeakInfo(7), 2);
    EXPECT_EQ(zombieBoard->getLocalQueue()[2], 5);
    const int empty[3] = {0, 0, 0};
    zombieBoard->setLocalQueue(empty);
    for (int s = 2; s <= 12; ++s) EXPECT_EQ(zombieBoard->getZombiekingAttackPreviewWeakInfo(s), 0) << s;
}

TEST_F(Zombie, TheKillPreviewCountsTheMultipleAttackOfEachSum) {
    const int queue[3] = {6, 6, 0};
    zombieBoard->setLocalQueue(queue);
    zombieBoard->setKingHp(54, 100);
    // (6 + 6 + 6) x 3 = 54 kills a king of 54; (6 + 6 + 12) x 2 = 48 does not.
    EXPECT_EQ(zombieBoard->getZombiekingHuntPreview(kMine, 6), 3);
    EXPECT_EQ(zombieBoard->getZombiekingHuntPreview(kMine, 12), 0);
    const cZombieBoard::KillPreview p = zombieBoard->killPreview(kMine);
    EXPECT_EQ(p.triple, 6);
    EXPECT_EQ(p.best, 3);
    EXPECT_EQ(p.single, 0);
    EXPECT_EQ(p.pairs, 0);
    EXPECT_EQ(p.allKill, 0);
    EXPECT_EQ(std::vector<int>(zombieBoard->getLocalQueue(), zombieBoard->getLocalQueue() + 3),
              (std::vector<int>{6, 6, 0}));
    // A weaker king: (6 + 6 + 2) x 2 = 28 already kills, so every sum does; the triple clears the pairs.
    zombieBoard->setKingHp(28, 100);
    const cZombieBoard::KillPreview weak = zombieBoard->killPreview(kMine);
    EXPECT_EQ(weak.allKill, 2);
    EXPECT_EQ(weak.triple, 6);
    EXPECT_EQ(weak.pairs, 0);
    EXPECT_EQ(weak.pairA, 0);
    // One entry (5, 0, 0): the trial sum is the third entry, so 5 pairs and the rest are single.
    const int one[3] = {5, 0, 0};
    zombieBoard->setLocalQueue(one);
    zombieBoard->setKingHp(16, 100);
    const cZombieBoard::KillPreview mixed = zombieBoard->killPreview(kMine);
    EXPECT_EQ(mixed.pairA, 5);  // (5 + 5) x 2 = 20
    EXPECT_EQ(mixed.pairs, 1);
    EXPECT_EQ(mixed.single, 11);  // 5 + 11 = 16
    EXPECT_EQ(mixed.allKill, 11);
    EXPECT_EQ(mixed.best, 2);
}

TEST_F(AttackBonus, AnAttackResultThrowsTheDiceAndIsAcknowledgedAfterTheSequence) {
    receiveGameInfo(4, 500, 300);
    addBonusArt();  // the bonus number's digits
    own(10, kMine, 0, {});  // 10 for this device's player
    own(11, kRival, 1, {});  // 3 for the rival
    receive(netid::SC_ZOMBIKING_ATTACK_DICE, ints({kMine, 7, 0, 0}));
    Bytes attack;
    attack.i32(kMine).i32(14).i32(286).i32(3).i32(4).i32(0).i32(0).i32(0).i32(0).i32(0);
    attack.raw(skill(0, 0).get().data(), 32);
    receive(netid::SC_ZOMBIKING_ATTACK, attack);
    EXPECT_EQ(std::vector<int>(zombieBoard->getLocalQueue(), zombieBoard->getLocalQueue() + 3),
              (std::vector<int>{7, 7, 0}));
    EXPECT_EQ(zombieBoard->getFirstDie(), 3);
    EXPECT_EQ(zombieBoard->getSecondDie(), 4);
    EXPECT_EQ(powerPlantShown(9000), "10") << "the thrower's own squares add their bonus";
    EXPECT_GE(whenSent(netid::CS_ZOMBIKING_ATTACK_EFFECT, 8000), 0);
    EXPECT_EQ(sent(netid::CS_ZOMBIKING_ATTACK_EFFECT), ints({kMine}));
}

}  // namespace
}  // namespace zombietest

namespace zombietest {
namespace {


TEST_F(AttackBonus, OwnedPowerPlantsAndBuildingsAddTheirBonus) {
    own(10, kMine, 0, {});
    own(11, kMine, 5, {});      // the level counts up to 3
    own(12, kMine, 0, {1, 2});  // villa and building
    own(13, kRival, 0, {});
    EXPECT_EQ(zombieBoard->getZombieKingAttackRisePercent(10), 10);
    EXPECT_EQ(zombieBoard->getZombieKingAttackRisePercent(11), 9);
    EXPECT_EQ(zombieBoard->getZombieKingAttackRisePercent(12), 8);
    EXPECT_EQ(zombieBoard->getZombieKingAttackRisePercent(14), 0);  // no owner
    EXPECT_EQ(zombieBoard->getZombieKingAttackRisePercent(40), 0);  // off the board
    EXPECT_EQ(zombieBoard->getZombieKingAttackTotalRiseDamage(kMine, false), 27);
    EXPECT_EQ(zombieBoard->getZombieKingAttackTotalRiseDamage(kRival, false), 10);
    // The bonus counts in the kill preview: (5 + 4) + 27 = 36 kills a king of 36.
    zombieBoard->setKingHp(36, 100);
    const int queue[3] = {5, 0, 0};
    zombieBoard->setLocalQueue(queue);
    EXPECT_EQ(zombieBoard->getZombiekingHuntPreview(kMine, 4), 1);
    EXPECT_EQ(zombieBoard->getZombiekingHuntPreview(kMine, 3), 0);
}

}  // namespace
}  // namespace zombietest
