// The zombie map's squares: the dash arrows, the running dash warning, the structure records kept
// around a change, the toll-up mark of a zombie payer, the landmark guard and the fortress frame.
#include "ZombiePiecesFixture.h"
#include "ui/CCZqSpriteACT.h"

namespace zombietest {
namespace {

// Finds what a square draws through the board's children: layers by tag, effects by the scene name
// they show. No pointer is kept here, so a lookup reflects the board as it is at the time of the
// call.
class Squares : public ZombiePieces {
protected:
    // A square's layer is tagged with the square's base z-order plus the layer's offset, so the
    // same offset gives a different tag on a square with another base z-order.
    int tagOf(int square, int offset) const { return blocks[square]->getBaseZorder() + offset; }
    // Null means either that no child carries the tag or that the child is not a CCZqSpriteACT.
    CCZqSpriteACT* layerOf(int square, int offset) const {
        return dynamic_cast<CCZqSpriteACT*>(boardChild(tagOf(square, offset)));
    }
    // Counts only direct children of the board whose shown scene matches the name exactly.
    int instantCount(const char* scene) const {
        int n = 0;
        for (engine::Node* child : zombieBoard->getChildren())
            if (std::string(shownName(dynamic_cast<CCZqSprite*>(child))) == scene) ++n;
        return n;
    }
};

TEST_F(Squares, DashArrowsByCornerSideAndDirection) {
    // Corner squares use arrows 5 to 8, and the reverse arrow is the next corner's, wrapping
    // round: square 24 gives 8 forward and 5 in reverse. Side squares use 1 to 4, and reverse is
    // the opposite side: square 19 gives 3, then 1.
    const struct {
        int square;
        int forward, reverse;
    } cases[] = {{0, 5, 6},  {8, 6, 7},  {16, 7, 8}, {24, 8, 5},
                 {3, 1, 3},  {11, 2, 4}, {19, 3, 1}, {27, 4, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(blocks[c.square]->getDashMoveArrowLineNum(false), c.forward) << c.square;
        EXPECT_EQ(blocks[c.square]->getDashMoveArrowLineNum(true), c.reverse) << c.square;
    }
}

TEST_F(Squares, ADashWarningNeedsAReadyDashAndAKind) {
    // Stays at -1 through the refused calls, which shows that a refusal leaves the caller's length
    // unwritten.
    int length = -1;
    blocks[3]->BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH(0, process, 1, false, 4, false, &length);
    EXPECT_EQ(layerOf(3, cZombieBlock::kLayerDashWarning), nullptr) << "no king";
    placeTheKing();
    blocks[3]->BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH(0, process, 1, false, 4, false, &length);
    EXPECT_EQ(layerOf(3, cZombieBlock::kLayerDashWarning), nullptr) << "no dash ready";
    theKing()->setDashReady(true);
    // King and ready dash are both in place by now, so only the kind can be the reason for
    // refusing.
    for (int kind : {0, -1}) {
        blocks[3]->BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH(0, process, kind, false, 4, false, &length);
        EXPECT_EQ(layerOf(3, cZombieBlock::kLayerDashWarning), nullptr) << kind;
    }
    EXPECT_EQ(length, -1);
    blocks[3]->BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH(0, process, 2, true, 4, false, &length);
    CCZqSpriteACT* first = layerOf(3, cZombieBlock::kLayerDashWarning);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(shownName(first), "dash_warning2_3_a");
    EXPECT_EQ(length, 250);
    // The delete look replaces it; without a warning the delete does nothing.
    blocks[3]->BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH_DELETE(0, process, 2, true);
    EXPECT_STREQ(shownName(layerOf(3, cZombieBlock::kLayerDashWarning)), "dash_warning2_3_c");
    blocks[4]->BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH_DELETE(0, process, 1, false);
    EXPECT_EQ(layerOf(4, cZombieBlock::kLayerDashWarning), nullptr);
}

// "_b" lasts 0.25 s: on a four-square path h = 0.75 s, the fade-out min(h, 0.7 s) on the first
// three squares and 0.01 s on the last. 0.35 s into the fade-out the slow ones are half dark.
TEST_F(Squares, TheWarningFadesOverTheCycleButBrieflyOnThePathsLastSquare) {
    placeTheKing();
    theKing()->setDashReady(true);
    const int path[4] = {1, 2, 3, 4};
    // Each call adds its reported 250 ms, so the four squares get delays of 0, 250, 500 and 750 ms
    // and light up one after another.
    int delay = 0;
    for (int i = 0; i < 4; ++i) {
        int length = 0;
        blocks[path[i]]->BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH(delay, process, 1, false, 4, i == 3, &length);
        EXPECT_EQ(length, 250) << i;
        delay += length;
    }
    runFor(0);
    CCZqSpriteACT* loops[4] = {};
    std::vector<int64_t> starts;
    // Each square's look starts when its telegram falls due; its "_b" fade runs from then on.
    for (int i = 0; i < 4; ++i) {
        while (!layerOf(path[i], cZombieBlock::kLayerDashWarning)) frame();
        CCZqSpriteACT* first = layerOf(path[i], cZombieBlock::kLayerDashWarning);
        // The follow-up sprite is fetched while the first look is still on the board; its opacity
        // is sampled later.
        loops[i] = first->getNextSpr();
        ASSERT_NE(loops[i], nullptr) << i;
        starts.push_back(nowMs);
    }
    // Sample each "_b" 0.6 s into a cycle of 4 x 0.25 s: fade-in 0.01 s, lit until 0.25 s, then
    // 0.35 s of its fade-out.
    for (int i = 0; i < 4; ++i) {
        // When the sample time has already passed, whole cycles of 1000 ms are added, which keeps
        // the phase. If the first square starts at 0 and the last at 750, the first's 600 is gone
        // and it is read at 1600 instead.
        int64_t at = starts[i] + 600;
        while (at < nowMs) at += 1000;
        while (nowMs < at) frame();
        // Halfway through a 0.7 s fade, 255 has dropped to about 128. One frame of 1/60 s changes
        // that by about 6, well within the tolerance of 25. The last square's 0.01 s fade has long
        // ended, hence exactly 0.
        const int opacity = loops[i]->getOpacity();
        if (i < 3) EXPECT_NEAR(opacity, 128, 25) << i;
        else EXPECT_EQ(opacity, 0) << i;
    }
}

TEST_F(Squares, AStructureChangeKeepsTheRecordsBeforeAndAfter) {
    // The two records differ only in their toll count, 0 then 2, so the count tells which record a
    // getter returned.
    stSTRUCT_INFO first{};
    first.iPayTollCnt = 0;
    blocks[kTour]->setOwnerStructInfo(first);
    stSTRUCT_INFO second{};
    second.iPayTollCnt = 2;
    blocks[kTour]->setOwnerStructInfo(second);
    const int32_t before = blocks[kTour]->getBeforStructInfo().iPayTollCnt;
    const int32_t after = blocks[kTour]->getAfterStructInfo().iPayTollCnt;
    const int32_t now = blocks[kTour]->getStructInfo().iPayTollCnt;
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(now, 2);
    // The power plant's work shows the after record's toll count.
    blocks[kTour]->BLOCK_ZOMBIE_BLOCK_POEWRPLANT_WORK(0, process);
    // The final 2 of the scene name is the after record's count; the before record would have
    // given 0.
    EXPECT_EQ(instantCount("1_a_2"), 1);
    blocks[3]->BLOCK_ZOMBIE_BLOCK_POEWRPLANT_WORK(0, process);
    blocks[3]->BLOCK_ZOMBIE_BLOCK_LABORATORY_POWER_SUPPLY(0, process);
    blocks[kLab]->BLOCK_ZOMBIE_BLOCK_LABORATORY_POWER_SUPPLY(0, process);
    EXPECT_EQ(instantCount("1_a_0"), 0) << "a city is no power plant";
    EXPECT_EQ(instantCount("EFT_Lab_Work_2"), 1) << "only the laboratory";
}

TEST_F(Squares, TheLaboratoryAttackEffectSwitchesItsBuffLayerWithoutPowerPlants) {
    for (bool none : {true, false}) {
        blocks[kLab]->BLOCK_ZOMBIE_BLOCK_LABORATORY_ATTACT_READY(0, process, none);
        CCZqSpriteACT* effect = nullptr;
        for (engine::Node* child : zombieBoard->getChildren())
            if (std::string(shownName(dynamic_cast<CCZqSprite*>(child))) == "EFT_Lab_Power_2")
                effect = dynamic_cast<CCZqSpriteACT*>(child);
        ASSERT_NE(effect, nullptr);
        XTrackData* buff = effect->getTrack("EFT_Lab_Power_2", "<scene>buff");
        ASSERT_NE(buff, nullptr);
        // The last argument says that there are no power plants: true hides the buff track, false
        // shows it.
        EXPECT_EQ(buff->bHidden, none ? 1 : 0);
        // Without this removal the second round could find the first round's effect by the same
        // scene name.
        effect->removeFromParent();
    }
}

TEST_F(Squares, OnlyAZombiePayerGetsTheTollUpMarkAfterItsPopDelay) {
    // The ordinary payer goes first and leaves no mark, so the single mark counted in the second
    // round belongs to the zombie.
    for (bool zombie : {false, true}) {
        SCOPED_TRACE(zombie);
        zombiePieces[1]->setZombie(zombie);
        blocks[3]->BLOCK_EFFECT_TOLLS(0, process, 1, 100, 100, true);
        // The mark is absent after 250 ms and present after 350 ms, which brackets the delay
        // without fixing its exact value.
        runFor(250);
        EXPECT_EQ(instantCount("toll_up"), 0);
        runFor(100);
        EXPECT_EQ(instantCount("toll_up"), zombie ? 1 : 0);
    }
}

TEST_F(Squares, ALandmarkGuardIsBuiltAndDestroyedButKeptOnChangeType4) {
    blocks[3]->manageStruct("landmark", blocks[3]->getBaseZorder() + CObjectBlock::kTagLandmark, 0, true, 0, -1);
    EXPECT_STREQ(shownName(layerOf(3, cZombieBlock::kLayerGuard)), "guard_1_03_a");
    // The guard from the build above must still stand here: type 4 leaves its "_a" look alone,
    // while type 1 below turns it to "_c".
    blocks[3]->manageStruct("LandMark", blocks[3]->getBaseZorder() + CObjectBlock::kTagLandmark, 0, false, 4, -1);
    EXPECT_STREQ(shownName(layerOf(3, cZombieBlock::kLayerGuard)), "guard_1_03_a") << "change type 4 keeps it";
    blocks[3]->manageStruct("LandMark", blocks[3]->getBaseZorder() + CObjectBlock::kTagLandmark, 0, false, 1, -1);
    EXPECT_STREQ(shownName(layerOf(3, cZombieBlock::kLayerGuard)), "guard_1_03_c");
}

TEST_F(Squares, TheLayersFollowTheSquaresRiseTintAndReturn) {
    cZombieBlock* block = blocks[kLab];
    block->initBlockObjPosition();
    block->BLOCK_ZOMBIE_BLOCK_BUILD_LABORATORY(0, process);
    block->BLOCK_ZOMBIE_BLOCK_LANDMARK_GUARD_BUILD(0, process);
    // The guard's first look hands its place to the looping one: the layers are looked up by tag.
    runFor(400);
    // Looks both layers up again on each call, since a pointer kept from before a change of look
    // could be stale.
    auto layers = [&] {
        return std::vector<engine::Node*>{layerOf(kLab, cZombieBlock::kLayerLaboratory), layerOf(kLab, cZombieBlock::kLayerGuard)};
    };
    for (engine::Node* layer : layers()) ASSERT_NE(layer, nullptr) << "a single look keeps looping";
    // Held by value, so it keeps the resting place while the square rises by 10 and later returns.
    const engine::Vec2 home = block->getPosition();
    block->blockUp(true, false);
    runFor(400);
    for (engine::Node* layer : layers()) EXPECT_FLOAT_EQ(layer->getPositionY(), home.y + 10.0f);
    block->blockTint(0.1f, 50, 60, 70, false);
    // Twice the 0.1 s tint, so the colour has reached its target when it is read.
    runFor(200);
    for (engine::Node* layer : layers()) EXPECT_EQ(layer->getColor().g, 60);
    block->blockPosOrigin();
    block->blockTintNormal(0.1f);
    runFor(400);
    for (engine::Node* layer : layers()) {
        EXPECT_FLOAT_EQ(layer->getPositionY(), home.y);
        EXPECT_EQ(layer->getColor().r, 255);
    }
}

TEST_F(Squares, ALaboratorySelectionFrameIsTheFortressOrTheCornerPoint) {
    // The point form puts an underscore before the scene name and uses one tag for both squares,
    // while the plain form adds the square's number to its tag.
    const struct {
        int square;
        bool point;
        int tag;
        const char* scene;
    } cases[] = {{kLab, false, CObjectBlock::kTagSelectMark + kLab, "fortress_2"},
                 {kLab, true, CObjectBlock::kTagPointSelect, "_fortress_2"},
                 {kCornerLab, false, CObjectBlock::kTagSelectMark + kCornerLab, "Select_Point"},
                 {kCornerLab, true, CObjectBlock::kTagPointSelect, "_Select_Point"}};
    for (const auto& c : cases) {
        blocks[c.square]->renderBlockSelect(c.point);
        EXPECT_STREQ(shownName(dynamic_cast<CCZqSprite*>(boardChild(c.tag))), c.scene) << c.square << c.point;
        // The point cases share a tag, so a frame left behind could be found in place of the next
        // one.
        zombieBoard->removeChildByTag(c.tag, true);
    }
}

}  // namespace
}  // namespace zombietest
