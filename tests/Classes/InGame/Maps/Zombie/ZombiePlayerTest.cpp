// The zombie map's pieces: the change to and from the zombie look, the zombie hops, the target
// check, the lose and die looks, the per-frame work and the colour of the look.
#include "ZombiePiecesFixture.h"
#include "Classes/InGame/FigureHop.h"
#include "ui/CCZqSpriteACT.h"
#include "zqrender/XSprAniData.h"

namespace zombietest {
namespace {

// The tests call the pieces' methods directly and then read which look, child or opacity results;
// no server message starts a change here.
class Pieces : public ZombiePieces {
protected:
    // This is the sprite showing at the moment of the call. A change of look can replace it, so
    // tests read it again after each step.
    CCZqSpriteACT* look(int slot) const { return zombiePieces[slot]->getActivitySprite(); }
    // The hop of a walk's last step, read from the piece's drawn path onto the square.
    figurehop::Hop hopOf(int slot, int from, int to) {
        // Current square and walk target are both set to the starting square first, so the piece
        // is at rest there and the walk's length is exactly to - from. Setting only one would
        // leave the target of an earlier walk in place.
        CZombiePlayer* piece = zombiePieces[slot];
        piece->setCurBlockNum(from);
        piece->setWalkTarget(from);
        piece->move(to, false, 0, 0);
        return lastHop(piece, to);
    }
    // Runs frames until the piece has made its hop from square to - 1 onto square to, and measures
    // that one. The destination must be at least 1, because the square before it is read straight
    // from the array without wrapping.
    figurehop::Hop lastHop(CZombiePlayer* piece, int to) {
        return figurehop::hopBetween(piece, blocks[to - 1]->getBlockPositionByPlayer(), blocks[to]->getBlockPositionByPlayer(),
                                    [](float dt) { engine::Director::getInstance()->mainLoop(dt); });
    }
};

TEST_F(Pieces, TheChangeToAZombieSwapsTheLookOnceAndACureBringsTheCharacterBack) {
    CZombiePlayer* piece = dressed(1);
    int length = 0;
    // The length is an out value in milliseconds. It starts at 0 and must still be 0 afterwards,
    // which shows that a call for the state the piece already has schedules nothing.
    piece->PLAYER_ZOMBIE_TRANSFORM(0, process, false, true, &length);
    EXPECT_EQ(length, 0) << "already human: nothing";
    EXPECT_STREQ(shownName(look(1)), "Idle");
    piece->PLAYER_ZOMBIE_TRANSFORM(0, process, true, true, &length);
    EXPECT_TRUE(piece->isZombie());
    EXPECT_EQ(piece->getSprFile(), CZombiePlayer::kZombieFile);
    EXPECT_STREQ(shownName(look(1)), "Transform");
    EXPECT_EQ(length, 800);
    // The pointer is kept because a replayed transform would show the same scene name; only a
    // different sprite would give it away.
    CCZqSpriteACT* shown = look(1);
    piece->PLAYER_ZOMBIE_TRANSFORM(0, process, true, true, &length);
    EXPECT_EQ(look(1), shown) << "the same state again plays nothing";
    // 850 ms is just past the 800 ms transform, so the look has had time to fall back to idle.
    runFor(850);
    EXPECT_STREQ(shownName(look(1)), "Idle") << "idle after the transform";
    piece->PLAYER_ZOMBIE_TRANSFORM(0, process, false, true, &length);
    EXPECT_FALSE(piece->isZombie());
    // The item record holds the bare name "human.zqspr"; the piece reports the file with the
    // "spr/" folder in front.
    EXPECT_EQ(piece->getSprFile(), "spr/human.zqspr");
    EXPECT_STREQ(shownName(look(1)), "Idle") << "a cure has no transform look";
}

TEST_F(Pieces, ACharacterFileWithAFolderIsNotLoadedOnACure) {
    CZombiePlayer* piece = dressed(2);
    // The piece becomes a zombie while its character is still the good file, so the refused file
    // below arrives on a piece that already wears the zombie look.
    piece->PLAYER_ZOMBIE_TRANSFORM(0, process, true, false, nullptr);
    _ITEM_INFO item{};
    std::strncpy(item.lobbySpr, "../human.zqspr", sizeof item.lobbySpr - 1);
    // The base piece refuses the file; the zombie piece keeps no character for a cure.
    piece->initPlayer(&item, 2, 2);
    // Asked for again so that the cure on the next line starts from the zombie state whatever
    // initPlayer did to it; a cure of a human would do nothing and prove nothing.
    piece->PLAYER_ZOMBIE_TRANSFORM(0, process, true, false, nullptr);
    piece->PLAYER_ZOMBIE_TRANSFORM(0, process, false, false, nullptr);
    EXPECT_FALSE(piece->isZombie());
    // The idle look is fetched by its activity name, so the check is on the file behind that look
    // and not on whatever happens to be playing.
    CCZqSpriteACT* idle = piece->getActivitySpr(ZqString("activity_Idle"));
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->getResolvedFileName(), CZombiePlayer::kZombieFile) << "the cure keeps the zombie look";
}

TEST_F(Pieces, ADelayedTransformAndItsMarksReportWhenTheyEnd) {
    CZombiePlayer* piece = dressed(1);
    int transform = 0, effect = 0, alarm = 0, cure = 0;
    piece->PLAYER_ZOMBIE_TRANSFORM(100, process, true, true, &transform);
    piece->PLAYER_ZOMBIE_TRANSFORM_EFFECT(100, process, true, &effect);
    piece->PLAYER_ZOMBIE_TRANS_ALARM(100, process, true, &alarm);
    piece->PLAYER_ZOMBIE_TRANS_ALARM(100, process, false, &cure);
    // Each reported length includes the delay of 100 ms: 100 + 800 for the transform, 100 + 250
    // for the effect, 100 + 200 for the alarm and 100 + 400 for the cure mark. A caller can
    // therefore use the value as the time from now until the end.
    EXPECT_EQ(transform, 900);
    EXPECT_EQ(effect, 350);
    EXPECT_EQ(alarm, 300);
    EXPECT_EQ(cure, 500);
    // At 150 ms the delay is over and the effect, which ends at 350 ms, is still running, so its
    // back and front parts must both be there. The next run reaches 850 ms, well after that end.
    runFor(150);
    EXPECT_NE(piece->getChildByTag(CZombiePlayer::kTagTransformBack), nullptr);
    EXPECT_NE(piece->getChildByTag(CZombiePlayer::kTagTransformFront), nullptr);
    EXPECT_STREQ(shownName(dynamic_cast<CCZqSprite*>(piece->getChildByTag(CZombiePlayer::kTagInfectAlarm))), "InfectMark11");
    runFor(700);
    EXPECT_EQ(piece->getChildByTag(CZombiePlayer::kTagTransformFront), nullptr) << "removed after its length";
}

TEST_F(Pieces, ZombieHopsFollowTheWalksLength) {
    // Sets the state alone, without the transform look, since only the hops matter here.
    zombiePieces[1]->setZombie(true);
    const struct {
        int from, to;
        float height, seconds;
    } cases[] = {{2, 5, 40, 0.2f}, {2, 9, 30, 0.15f}, {2, 14, 20, 0.1f}};
    // The walks are 3, 7 and 12 squares long: the longer the walk, the lower and quicker each hop,
    // so 3 squares give 40 high in 0.2 s and 12 squares give 20 high in 0.1 s.
    for (const auto& c : cases) {
        const figurehop::Hop hop = hopOf(1, c.from, c.to);
        // Zero frames means the hop was never seen, and its height and time would then mean
        // nothing.
        ASSERT_GT(hop.frames, 0) << c.to;
        EXPECT_NEAR(hop.height, c.height, 0.01f * c.height) << c.to;
        EXPECT_NEAR(hop.seconds, c.seconds, 1e-3f) << c.to;
    }
}

TEST_F(Pieces, TheHopTableOrder) {
    // Several conditions hold at once in some rows, so the rows pin down which one wins. With all
    // of them true the attack step decides (55, 0.4 s); without it, fast beats target (10, 0.05
    // s). With a target alone the hop is 1 high and its time shrinks with the distance: 0.15 s at
    // 5, 0.1 s at 3, 0.05 s at 2. Passing the start on the way to square 4 gives the high hop, but
    // stopping on square 0 gives the ordinary one for 3 steps. The last row's attack step has
    // neither fast nor target and falls back to the walk's length.
    const struct {
        bool attackStep, fast, target;
        int distance;
        bool ontoStart;
        int destination, steps;
        float height, seconds;
    } cases[] = {{true, true, true, 0, true, 3, 3, 55, 0.4f},     {false, true, true, 5, false, 9, 9, 10, 0.05f},
                 {false, false, true, 5, true, 9, 9, 1, 0.15f},   {false, false, true, 3, false, 9, 9, 1, 0.1f},
                 {false, false, true, 2, false, 9, 9, 1, 0.05f},  {false, false, false, 0, true, 0, 3, 40, 0.2f},
                 {false, false, false, 0, true, 4, 12, 55, 0.4f}, {true, false, false, 0, false, 4, 10, 20, 0.1f}};
    for (const auto& c : cases) {
        // The choice is a static function of its arguments, so the table needs no piece on the
        // board.
        const CObjectPlayer::Jump jump =
            CZombiePlayer::zombieJump(c.attackStep, c.fast, c.target, c.distance, c.ontoStart, c.destination, c.steps);
        EXPECT_FLOAT_EQ(jump.height, c.height) << c.distance << c.steps;
        EXPECT_FLOAT_EQ(jump.seconds, c.seconds) << c.distance << c.steps;
    }
}

TEST_F(Pieces, AZombieWalkToItsOwnSquareEndsAtOnceAndOffTheBoardIsDropped) {
    CZombiePlayer* piece = zombiePieces[1];
    piece->setZombie(true);
    piece->setCurBlockNum(7);
    piece->setWalkTarget(7);
    // There are no squares to walk, so the piece must not be left in the moving state waiting for
    // a landing that never comes.
    piece->move(7, false, 0, 0);
    EXPECT_FALSE(piece->isMoving());
    // The board has 32 squares, 0 to 31. The target is still 7 afterwards, so the bad square was
    // refused before it was stored.
    piece->move(40, false, 0, 0);
    EXPECT_EQ(piece->getWalkTarget(), 7) << "off the board";
}

// A joined player's own slot finds no target, so joined zombies never attack where they stop.
TEST_F(Pieces, AJoinedZombieFindsNoTargetAndAHumanNeverLooks) {
    CZombiePlayer* zombie = zombiePieces[1];
    zombiePieces[2]->setCurBlockNum(3);
    EXPECT_EQ(zombie->checkAttackHumanAtMoveCity(1, 3), 0) << "human";
    zombie->setZombie(true);
    EXPECT_EQ(zombie->checkAttackHumanAtMoveCity(1, 3), 0) << "its slot holds a joined player";
    // A slot with nobody in it finds the human piece standing there, but never on a laboratory
    // or the island.
    helper->GetPlayerInfo(1)->GetUserInfo()->userUID = 0;
    // This positive result gives the two zeros below their meaning: only the kind of square
    // differs from here on.
    EXPECT_NE(zombie->checkAttackHumanAtMoveCity(1, 3), 0);
    zombiePieces[2]->setCurBlockNum(kLab);
    EXPECT_EQ(zombie->checkAttackHumanAtMoveCity(1, kLab), 0);
    zombiePieces[2]->setCurBlockNum(kIsland);
    EXPECT_EQ(zombie->checkAttackHumanAtMoveCity(1, kIsland), 0);
}

// Reachable only from a slot without a joined player: the last hop is high and slow, the attack
// look of the square's side plays on landing and the blow follows 500 ms later.
TEST_F(Pieces, AZombieLandingOnAHumanAttacksIt) {
    CZombiePlayer* zombie = dressed(1);
    zombie->PLAYER_ZOMBIE_TRANSFORM(0, process, true, false, nullptr);
    // A user ID of 0 makes the slot count as empty. Without this the target check returns 0 and
    // the walk ends without an attack.
    helper->GetPlayerInfo(1)->GetUserInfo()->userUID = 0;
    zombiePieces[2]->setCurBlockNum(11);
    zombie->setCurBlockNum(5);
    zombie->setWalkTarget(5);
    zombie->move(11, false, 0, 0);
    // Counts the board's children that show the blow. Children that are not sprites cast to null,
    // which shownName turns into an empty name, so they are passed over.
    auto blows = [&] {
        int n = 0;
        for (engine::Node* child : zombieBoard->getChildren())
            if (std::string(shownName(dynamic_cast<CCZqSprite*>(child))) == "Zombie_attack") ++n;
        return n;
    };
    // Hops of 0.15, 0.1, 0.1, 0.05 and 0.05 s (by the squares left), then the last of 0.4 s.
    const int64_t start = nowMs;
    // The helper calls frame() while it waits, so nowMs moves on during the measurement and the
    // time since start covers the whole walk.
    const figurehop::Hop last = figurehop::hopBetween(zombie, blocks[10]->getBlockPositionByPlayer(),
                                                    blocks[11]->getBlockPositionByPlayer(), [&](float) { frame(); }, 1.0f / 60);
    ASSERT_GT(last.frames, 0);
    EXPECT_NEAR(last.height, 55, 0.6f);
    EXPECT_NEAR(last.seconds, 0.4f, 1e-3f);
    while (std::string(shownName(look(1))) != "Attack_02" && nowMs < start + 2000) frame();
    // The first five hops take 0.45 s and the last 0.4 s, together 850 ms; the tolerance of 80 ms
    // leaves room for hops that end on whole frames. The wait above stops after 2 s, so a look
    // that never comes fails here instead of hanging.
    EXPECT_NEAR(static_cast<double>(nowMs - start), 850.0, 80.0);
    EXPECT_STREQ(shownName(look(1)), "Attack_02");
    EXPECT_EQ(blows(), 0);
    runFor(550);
    EXPECT_EQ(blows(), 1);
}

TEST_F(Pieces, OnlyAZombieSkipsTheLoseLook) {
    for (bool zombie : {false, true}) {
        CZombiePlayer* piece = dressed(3);
        piece->PLAYER_ZOMBIE_TRANSFORM(0, process, zombie, false, nullptr);
        // Kept to compare by pointer: for a zombie the call must leave this very sprite showing.
        CCZqSpriteACT* before = look(3);
        piece->PLAYER_ACTIVITY_LOSE(0, process);
        if (zombie) EXPECT_EQ(look(3), before);
        else EXPECT_STREQ(shownName(look(3)), "Lose");
    }
}

TEST_F(Pieces, TheDieLookFadesAfterItsLengthAndThePieceAfterTwice) {
    CZombiePlayer* piece = dressed(1);
    piece->PLAYER_ZOMBIE_TRANSFORM(0, process, true, false, nullptr);
    int length = 0;
    piece->PLAYER_ACTIVITY_DIE(0, process, &length);
    EXPECT_EQ(length, 300);
    EXPECT_STREQ(shownName(look(1)), "Die");
    EXPECT_EQ(look(1)->getOpacity(), 255);
    // With d = 300 ms the look starts to fade at 300 and the piece itself at 600. The checks fall
    // at 450 (look fading, piece still full), 850 (piece fading) and 1150 (piece hidden).
    runFor(450);
    EXPECT_LT(look(1)->getOpacity(), 200) << "fading after d";
    EXPECT_EQ(piece->getOpacity(), 255) << "the piece waits 2d";
    runFor(400);
    EXPECT_LT(piece->getOpacity(), 200);
    runFor(300);
    EXPECT_FALSE(piece->isVisible());
}

TEST_F(Pieces, AZombiesBankruptcyEndIsItsDieLookAndItsMarksFade) {
    for (bool zombie : {false, true}) {
        SCOPED_TRACE(zombie);
        CZombiePlayer* piece = dressed(1);
        piece->PLAYER_ZOMBIE_TRANSFORM(0, process, zombie, false, nullptr);
        CCZqSpriteACT* mark = CCZqSpriteACT::spriteMultiSceneWithFile(CZombiePlayer::kInfectFile, "InfectMark15");
        ASSERT_NE(mark, nullptr);
        // The mark hangs on the piece and not on its look, so fading the look alone would leave it
        // fully visible.
        piece->addChild(mark, 6, 6);
        piece->PLAYER_BANKRUPT_END(0, process);
        if (zombie) { EXPECT_STREQ(shownName(look(1)), "Die"); }
        runFor(550);
        EXPECT_EQ(mark->getOpacity() < 60, zombie) << "the base end leaves the piece's marks to the piece's hiding";
        if (!zombie) { EXPECT_FALSE(piece->isVisible()); }
        mark->removeFromParent();
        // Both passes use the piece of slot 1. Leftover fades are stopped and visibility and
        // opacity restored, or the second pass would start with a hidden piece.
        piece->stopAllActions();
        piece->setVisible(true);
        piece->setOpacity(255);
    }
}

TEST_F(Pieces, AHumanPieceHasNoPerFrameWork) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/figureeffects"));  // the stun bubble's art
    ZqFileUtils::ClearSearchPath();
    for (bool zombie : {false, true}) {
        CZombiePlayer* piece = zombiePieces[1];
        piece->setZombie(zombie);
        piece->setCurBlockNum(3);
        piece->setStunTrap(3);
        // One frame is run by hand with the trap on the square where the piece stands, so the
        // bubble can only come from this call.
        piece->update(1.0f / 60);
        // Only the zombie's frame springs the trap on its square.
        EXPECT_EQ(piece->getChildByTag(CObjectPlayer::tagSTUN_FRONT) != nullptr, zombie) << zombie;
        piece->removeChildByTag(CObjectPlayer::tagSTUN_FRONT, true);
        // Bubble and trap are both cleared so that the zombie's pass starts without either.
        piece->clearStunTrap();
    }
}

TEST_F(Pieces, ColoursAboveFiveLeaveTheLooksTrackAlone) {
    for (int colour : {1, 6}) {
        CZombiePlayer* piece = zombiePieces[1];
        _ITEM_INFO item{};
        std::strncpy(item.lobbySpr, "human.zqspr", sizeof item.lobbySpr - 1);
        // Calls initPlayer directly because dressed() always uses the slot as the colour, and here
        // the colour changes while the slot stays 1.
        ASSERT_NE(piece->initPlayer(&item, colour, 1), nullptr);
        piece->PLAYER_ZOMBIE_TRANSFORM(0, process, true, true, nullptr);
        XOVERRIDETRACKINFO* tcv = look(1)->aniGetOverrideTrackInfo("<scene>tcv");
        ASSERT_NE(tcv, nullptr);
        // The colour flag is set in the track's override for colour 1 and stays unset for colour
        // 6; the track itself exists in both cases.
        EXPECT_EQ((tcv->byFlags & kOverrideColor) != 0, colour == 1) << colour;
        // Back to human, because a transform asked of a piece that is still a zombie would be
        // skipped in the next pass.
        piece->setZombie(false);
    }
}

}  // namespace
}  // namespace zombietest
