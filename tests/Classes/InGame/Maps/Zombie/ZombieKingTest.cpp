// The zombie king on the zombie board: its creation from the server's record, the turn mark, the
// run and the dash square by square with their step timings, the attack on a human piece at the
// end of a run, and the acknowledgements of a run and a dash.
#include <cstring>
#include <functional>
#include <string>

#include "ZombieFixture.h"
#include "ui/CCZqSpriteACT.h"

namespace zombietest {
namespace {

using namespace zombie;

// Actions advance in frames of 1/60 s while the clock steps 17 ms, and each step of a sequence
// may end a frame late: timings are compared within a few frames.
constexpr double kSlackMs = 70.0;

class King : public Zombie {
protected:
    void SetUp() override {
        Zombie::SetUp();
        if (HasFatalFailure()) return;
        receiveGameInfo(4, 500, 300);
        ASSERT_NE(theKing(), nullptr);
        for (CZombiePlayer* piece : zombiePieces) piece->setCurBlockNum(20);
    }
    engine::Vec2 piecePosition(int square) const {
        return CInGameData::sharedClass()->getObjectBlock(square)->getBlockPositionByPlayer();
    }
};

TEST_F(King, StepTimingsFollowTheSquaresStillToGo) {
    const struct {
        bool dashing;
        int left;
        bool attacking;
        float seconds, height;
    } cases[] = {{true, 5, false, 0.1f, 1},    {true, 4, false, 0.075f, 1}, {true, 3, true, 0.075f, 1},
                 {true, 2, false, 0.033f, 1},  {true, 1, false, 0.033f, 1}, {true, 0, true, 0.2f, 1},
                 {false, 0, true, 0.33f, 55},  {false, 0, false, 0.26f, 1}, {false, 3, true, 0.26f, 1}};
    for (const auto& c : cases) {
        float seconds = 0, height = 0;
        CZombieEnemy::stepTiming(c.dashing, c.left, c.attacking, &seconds, &height);
        EXPECT_FLOAT_EQ(seconds, c.seconds) << c.dashing << " " << c.left;
        EXPECT_FLOAT_EQ(height, c.height) << c.dashing << " " << c.left;
    }
}

TEST_F(King, ARunAfterTheTurnMarkIsAcknowledgedHalfASecondAfterArrival) {
    receive(netid::SC_ZOMBI_KING_MOVE, ints({4, 7, EZMT_NONE_MOVE, 0}));
    EXPECT_NE(theKing()->getChildByTag(CZombieEnemy::kTagTurnAbove), nullptr);
    EXPECT_NE(theKing()->getChildByTag(CZombieEnemy::kTagTurnBelow), nullptr);
    // "ChrTurn_Red" 0.5 s, three steps of 0.26 s, then 500 ms.
    EXPECT_NEAR(static_cast<double>(whenSent(netid::CS_ZOMBIKING_MOVE_EFFECT, 3000)), 1780.0, kSlackMs);
    EXPECT_EQ(sent(netid::CS_ZOMBIKING_MOVE_EFFECT), ints({kMine}));
    EXPECT_EQ(theKing()->getCurBlock(), 7);
    EXPECT_EQ(theKing()->getPosition(), piecePosition(7));
    EXPECT_EQ(theKing()->getState(), CZombieEnemy::kIdle);
}

TEST_F(King, ARunBackwardsWrapsAndAnEndOffTheBoardGoesToTheStart) {
    receive(netid::SC_ZOMBI_KING_MOVE, ints({4, 30, EZMT_NONE_MOVE, EZMW_REVARCE_MOVE}));
    ASSERT_GE(whenSent(netid::CS_ZOMBIKING_MOVE_EFFECT, 4000), 0);
    EXPECT_EQ(theKing()->getCurBlock(), 30);
    receive(netid::SC_ZOMBI_KING_MOVE, ints({30, 32, EZMT_NONE_MOVE, 0}));
    ASSERT_GE(whenSent(netid::CS_ZOMBIKING_MOVE_EFFECT, 4000), 0);
    EXPECT_EQ(theKing()->getCurBlock(), 0);
    EXPECT_EQ(theKing()->getPosition(), piecePosition(0));
    // A move onto the square it stands on only acknowledges.
    receive(netid::SC_ZOMBI_KING_MOVE, ints({0, 0, EZMT_NONE_MOVE, 0}));
    EXPECT_NEAR(static_cast<double>(whenSent(netid::CS_ZOMBIKING_MOVE_EFFECT, 2000)), 1000.0, kSlackMs);
}

TEST_F(King, ADashIsAcknowledgedASecondAfterArrivalAndClearsTheAnnouncement) {
    receive(netid::SC_DASH_BEGIN_TARGET, ints({1, 4, 8, 0}));
    ASSERT_TRUE(theKing()->getDashReady());
    receive(netid::SC_ZOMBI_KING_MOVE, ints({4, 8, EZMT_DASH_MOVE, 0}));
    EXPECT_FALSE(theKing()->getDashReady());
    EXPECT_NE(zombieBoard->getActionByTag(cZombieBoard::kTagKingFocus), nullptr);
    runFor(510);
    // 0.5 s mark; 3, 2, 1 squares to go: 0.075 + 0.033 + 0.033 s, the last 0.2 s; then 1 s.
    EXPECT_NEAR(static_cast<double>(whenSent(netid::CS_ZOMBIKING_DASH_EFFECT, 3000)) + 510.0, 1841.0, kSlackMs);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(netid::CS_ZOMBIKING_MOVE_EFFECT), 0);
    EXPECT_EQ(theKing()->getCurBlock(), 8);
    // The dash is over: the next move is an ordinary one, acknowledged as a move.
    receive(netid::SC_ZOMBI_KING_MOVE, ints({8, 8, EZMT_NONE_MOVE, 0}));
    EXPECT_GT(whenSent(netid::CS_ZOMBIKING_MOVE_EFFECT, 2000), 0);
    EXPECT_EQ(count(netid::CS_ZOMBIKING_DASH_EFFECT), 1);
}

TEST_F(King, ARunOntoAHumanEndsWithAnAttackButNeverOnAZombie) {
    zombiePieces[1]->setCurBlockNum(6);
    EXPECT_EQ(theKing()->checkAttackHumanAtMoveCity(6), 1);
    zombiePieces[1]->setZombie(true);
    EXPECT_EQ(theKing()->checkAttackHumanAtMoveCity(6), 0);
    zombiePieces[1]->setZombie(false);
    // Two steps: 0.26 s, then the attacking last step of 0.33 s.
    receive(netid::SC_ZOMBI_KING_MOVE, ints({4, 6, EZMT_NONE_MOVE, 0}));
    // The attack at the run's end shows as a landmark's defence (ZombieWiringTest reads it).
    runFor(500 + 260 + 100);
    EXPECT_NEAR(static_cast<double>(whenSent(netid::CS_ZOMBIKING_MOVE_EFFECT, 3000)) + 860.0, 1590.0, kSlackMs);
}

TEST_F(King, TheCreationShowsTheKingWithItsTransformAndRunsTheFirstMove) {
    // The first king is told by a mark, not by its address: it is freed when the new one is
    // made, which may take its address (and held alive it would still take its telegrams).
    int firstMark = 0;
    if (CZombieEnemy* first = theKing()) first->setUserData(&firstMark);
    receive(netid::SC_ZOMBI_KING_CREATE, king(2, 1000, 1000).i32(0).i32(5));
    runFor(4820);  // four players: 4800 ms
    // The appearance notice ("buff_message_4", 0.4 s) plays before the transform.
    runFor(400);
    CZombieEnemy* made = theKing();
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->getUserData(), &firstMark);
    EXPECT_TRUE(made->isVisible());
    EXPECT_EQ(made->getState(), CZombieEnemy::kTransform);
    EXPECT_EQ(made->getRefreshBlock(), 5);
    // Transform 1 s, the mark 0.5 s, three steps 0.78 s, then 500 ms.
    EXPECT_GE(whenSent(netid::CS_ZOMBIKING_MOVE_EFFECT, 3500), 0);
    // The HP gauge 500 ms after the notice.
    EXPECT_NE(gaugeOf(zombieBoard, kBoardGaugeZ), nullptr);
    EXPECT_EQ(zombieBoard->getKingHp(), 1000);
    EXPECT_EQ(made->getCurBlock(), 5);
}

}  // namespace
}  // namespace zombietest

namespace zombietest {
namespace {

// Zombie records: grade 2 names a plain file, grade 3 a path out of the sprite folder.
class GradedKing : public King {
protected:
    GradedKing() {
        regions.extraFiles = [](const std::function<void(const std::string&, const std::string&)>& write) {
            std::string bytes;
            const struct {
                int kind;
                const char* name;
            } rows[] = {{1, "ZombieKing_00.zqspr"}, {2, "ZombieKing_02.zqspr"}, {3, "../ZombieKing_02.zqspr"}};
            for (const auto& r : rows) {
                std::string row(44, '\0');
                std::memcpy(&row[0], &r.kind, 4);
                std::memcpy(&row[12], r.name, std::strlen(r.name));
                bytes += row;
            }
            write("Data/Zombi.dat", bytes);
        };
    }
};

TEST_F(GradedKing, AGradeUpTakesTheArtOfItsGradeAndIsAcknowledgedAfterTheTransform) {
    EXPECT_EQ(CZombieEnemy::spriteFileOfGrade(2), std::string("spr/ZombieKing_02.zqspr"));
    EXPECT_EQ(CZombieEnemy::spriteFileOfGrade(3), std::string(CZombieEnemy::kDefaultFile));
    EXPECT_EQ(CZombieEnemy::spriteFileOfGrade(9), std::string(CZombieEnemy::kDefaultFile));
    receive(netid::SC_ZOMBI_KING_GRADE_UP, ints({2}));
    // The queued grade-up notice ("buff_message_6", 0.5 s) plays first.
    EXPECT_NE(theKing()->getGrade(), 2);
    runFor(520);
    EXPECT_EQ(theKing()->getGrade(), 2);
    EXPECT_EQ(theKing()->getSprFile(), "spr/ZombieKing_02.zqspr");
    EXPECT_EQ(theKing()->getState(), CZombieEnemy::kTransform);
    // The "Transform" scene lasts 1 s, then the infection mark "InfectMark13" 0.7 s.
    runFor(1000);
    EXPECT_NE(theKing()->getChildByTag(CZombieEnemy::kTagGradeUpAlarm), nullptr);
    EXPECT_NEAR(static_cast<double>(whenSent(netid::CS_ZOMBIKING_GRADE_UP_EFFECT, 2000)) + 1520.0, 2200.0, kSlackMs);
    runFor(50);
    EXPECT_EQ(theKing()->getChildByTag(CZombieEnemy::kTagGradeUpAlarm), nullptr);
    // The same grade again changes nothing; its acknowledgement still waits for the notice, the
    // transform's length that the posted grade-up gives and the mark.
    theKing()->ZOMBIE_ENEMY_ACTIVITY_IDLE(0, process);
    receive(netid::SC_ZOMBI_KING_GRADE_UP, ints({2}));
    EXPECT_NEAR(static_cast<double>(whenSent(netid::CS_ZOMBIKING_GRADE_UP_EFFECT, 3000)), 2200.0, kSlackMs);
    EXPECT_EQ(theKing()->getState(), CZombieEnemy::kIdle);
    EXPECT_EQ(count(netid::CS_ZOMBIKING_GRADE_UP_EFFECT), 2);
}

}  // namespace
}  // namespace zombietest

namespace zombietest {
namespace {

TEST_F(King, ADashAnnouncementShowsTheWarningAndTheDashReadyLook) {
    receive(netid::SC_DASH_BEGIN_TARGET, ints({1, 4, 8, 0}));
    // After the queued dash notice ("Zombie_Dash", 1 s).
    EXPECT_EQ(theKing()->getChildByTag(CZombieEnemy::kTagDashWarning), nullptr);
    runFor(1020);
    EXPECT_NE(theKing()->getChildByTag(CZombieEnemy::kTagDashWarning), nullptr);
    EXPECT_NE(theKing()->getChildByTag(CZombieEnemy::kTagDashReadyBack), nullptr);
    EXPECT_NE(theKing()->getChildByTag(CZombieEnemy::kTagDashReadyFront), nullptr);
    EXPECT_EQ(theKing()->getState(), CZombieEnemy::kDashReady);
    runFor(1100);  // the glows last 1 s, the warning 0.6 s
    EXPECT_EQ(theKing()->getChildByTag(CZombieEnemy::kTagDashReadyBack), nullptr);
    EXPECT_EQ(theKing()->getChildByTag(CZombieEnemy::kTagDashWarning), nullptr);
}

TEST_F(King, TheTargetMarkShowsFromTheAttackTurnUntilTheThrowsEnd) {
    receive(netid::SC_ZOMBIKING_ATTACK_DICE, ints({kMine, 0, 0, 0}));
    // After the attack notice ("buff_message_9", 0.3 s).
    EXPECT_EQ(theKing()->getChildByTag(CZombieEnemy::kTagTargetMark), nullptr);
    runFor(320);
    EXPECT_NE(theKing()->getChildByTag(CZombieEnemy::kTagTargetMark), nullptr);
    receive(netid::SC_DO_TO_THROW_DICE, {});
    EXPECT_EQ(theKing()->getChildByTag(CZombieEnemy::kTagTargetMark), nullptr);
}

}  // namespace
}  // namespace zombietest

namespace zombietest {
namespace {

// "Shot" and "Critical_shot" last 1 s in the fixture art.
TEST_F(King, AShotReturnsToTheDashReadyLookOrIdleAndACriticalShotLoops) {
    const struct {
        bool dashReady, critical;
        int during, after;
    } cases[] = {{false, false, CZombieEnemy::kShot, CZombieEnemy::kIdle},
                 {true, false, CZombieEnemy::kShot, CZombieEnemy::kDashReady},
                 {false, true, CZombieEnemy::kCriticalShot, CZombieEnemy::kCriticalShot}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.during * 10 + c.dashReady);
        theKing()->ZOMBIE_ENEMY_ACTIVITY_IDLE(0, process);
        theKing()->setDashReady(c.dashReady);
        if (c.critical) theKing()->ZOMBIE_ENEMY_ACTIVITY_CRITICAL_SHOT(100, process);
        else theKing()->ZOMBIE_ENEMY_ACTIVITY_SHOT(100, process);
        EXPECT_EQ(theKing()->getState(), CZombieEnemy::kIdle);
        runFor(150);
        EXPECT_EQ(theKing()->getState(), c.during);
        runFor(1100);
        EXPECT_EQ(theKing()->getState(), c.after);
        EXPECT_NE(theKing()->getCurrentActivity(), nullptr);
    }
}

}  // namespace
}  // namespace zombietest

namespace zombietest {
namespace {

// "DIE" lasts 1 s in the fixture art.
TEST_F(King, ADyingKingTurnsInactiveAndDimsButStaysOnTheBoard) {
    theKing()->setActive(true);
    int end = 0;
    theKing()->ZOMBIE_ENEMY_ACTIVITY_DIE(200, process, &end);
    EXPECT_EQ(end, 1200);
    runFor(250);
    EXPECT_EQ(theKing()->getState(), CZombieEnemy::kDie);
    EXPECT_TRUE(theKing()->getActive());
    runFor(1000 + 450);
    EXPECT_FALSE(theKing()->getActive());
    ASSERT_NE(theKing()->getCurrentActivity(), nullptr);
    EXPECT_EQ(theKing()->getCurrentActivity()->getOpacity(), CZombieEnemy::kDeadOpacity);
    EXPECT_EQ(theKing()->getParent(), zombieBoard);
    EXPECT_EQ(theKing()->getState(), CZombieEnemy::kDie);
}

}  // namespace
}  // namespace zombietest

namespace zombietest {
namespace {

TEST_F(King, TheBrightenFlashesAdditiveBlendingAndEndsAdditive) {
    theKing()->ZOMBIE_ENEMY_ACTIVITY_IDLE(0, process);
    CCZqSpriteACT* art = theKing()->getCurrentActivity();
    ASSERT_NE(art, nullptr);
    const auto additive = [art] {
        return art->getSheetEffect().blendSrc == CZombieEnemy::kBlendSrcAlpha &&
               art->getSheetEffect().blendDst == CZombieEnemy::kBlendOne;
    };
    const auto plain = [art] { return art->getSheetEffect().blendSrc == 0 && art->getSheetEffect().blendDst == 0; };
    EXPECT_TRUE(plain());
    theKing()->ZOMBIE_ENEMY_ATTACK_BRIGHTEN_EFFECT(0, process);
    EXPECT_TRUE(additive());
    // Steps at 0.05, 0.1, 0.2 and 0.3 s: looked at in between.
    const struct {
        int toMs;
        bool additive;
    } cases[] = {{75, false}, {150, true}, {250, false}, {400, true}, {1000, true}};
    int now = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toMs);
        runFor(c.toMs - now);
        now = c.toMs;
        EXPECT_EQ(additive(), c.additive);
        EXPECT_EQ(plain(), !c.additive);
    }
}

}  // namespace
}  // namespace zombietest
