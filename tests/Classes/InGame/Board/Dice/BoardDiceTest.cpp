// The board's dice: the button sets, the gauge's power, the throw with its tags, number and
// acknowledgement, and the square lists of movement previews.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Link that SetUp hands to CInGameData; it answers that no invisible process is running, so board
// code that asks is told to go on as normal.
class FakeScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

class PlainBlock : public CObjectBlock {
public:
    // The block comes back autoreleased, so the caller has to give it an owner; BoardSquaresTest
    // adds it to the scene straight away.
    static PlainBlock* make() {
        auto* block = new PlainBlock();
        block->init();
        block->autorelease();
        return block;
    }
};

class TestBoard : public CObjectBoard {
public:
    // The map kind is written after init() and before board() calls initDiceButtons(), so the
    // button layout can depend on it while init() itself cannot.
    static TestBoard* make(int mapKind) {
        auto* b = new TestBoard();
        b->init();
        b->m_mapKind = mapKind;
        b->autorelease();
        return b;
    }
};

// Clock read by the messenger, in milliseconds. It sits at namespace scope so that the captureless
// lambda in SetUp can read it, and run() moves it forward.
int64_t s_now = 0;

class BoardDiceTest : public ::testing::Test {
protected:
    // Puts the shared singletons in a known state: player 0 has the turn, the messenger reads
    // s_now, and the seed is fixed. The scene is started with a zero-length frame before a test
    // adds boards to it.
    void SetUp() override {
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0);
        gGlobal = cGlobal::sharedClass();
        s_now = 1000;
        CMessenger::setTimeSource([] { return s_now; });
        CInGameData::sharedClass()->setSceneGame(&link);
        helper = cInGameHelper::sharedClass();
        // The getter gives a const pointer, so the cast lets the fixture write the player's card
        // in place. The UID of -1 leaves no die equipped; the test without a model puts 777 here
        // instead.
        stCHARINFO* card = const_cast<stCHARINFO*>(helper->GetPlayerInfo(0)->getCardOwnedItemInfo());
        card->EquipDiceItemInfoUID = -1;
        card->EquipDiceEnchantNum = 0;
        card->EquipDiceMaxEnchantNum = 9;
        helper->setNowTurnPNum(0);
        // The same UID goes to the lobby's own player and to in-game player 0, which makes player
        // 0's turn one that this device controls. Changing either side breaks that match, as the
        // button test does with 200.
        gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = 100;
        helper->GetPlayerInfo(0)->GetUserInfo()->userUID = 100;
        srand48(11);
    }
    void TearDown() override {
        // The singletons outlive a test, so the clock hook, the global pointer and the search
        // paths are reset here rather than left for the next one.
        CMessenger::setTimeSource(nullptr);
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    // Virtual time: frames of 1/60 s, the messenger's clock in step.
    static void run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            // 17 ms is a frame of 16.67 ms rounded up, so the messenger's clock runs slightly
            // ahead of the scene: over 60 frames it gains 1020 ms. Tests therefore check on both
            // sides of a deadline with some margin instead of at the exact moment.
            s_now += 17;
            director()->mainLoop(1.0f / 60);
            CMessenger::sharedClass()->dispatchDelayedMessage(0);
        }
    }
    // The board joins the scene before its buttons are built, and from then on run() drives its
    // actions.
    TestBoard* board(int mapKind) {
        TestBoard* b = TestBoard::make(mapKind);
        scene->addChild(b);
        b->initDiceButtons();
        return b;
    }
    static int sceneOf(engine::Node* node) {
        // A null node or one of another type fails the cast and gives -1, so a comparison with a
        // real scene number fails instead of crashing here.
        auto* spr = dynamic_cast<CCZqSprite*>(node);
        return spr ? spr->aniGetDrawingNo() : -1;
    }

    engine::Scene* scene = nullptr;
    FakeScene link;
    cInGameHelper* helper = nullptr;
};

TEST_F(BoardDiceTest, TheGaugeProgressGivesAPowerThatRisesAndFallsBack) {
    // The power climbs as 200 * progress up to one half and then falls as 200 * (1 - progress):
    // 0.25 and 0.75 both give 50, and 0.51 gives 98. Both ends would come to 0 but are held at 1.
    struct Case {
        float progress;
        int power;
    } cases[] = {{0.0f, 1}, {0.25f, 50}, {0.5f, 100}, {0.51f, 98}, {0.99f, 2}, {1.0f, 1}, {0.75f, 50}};
    for (const Case& c : cases) EXPECT_EQ(CObjectBoard::DicePowerOfProgress(c.progress), c.power) << c.progress;

    TestBoard* b = board(0);
    // Without a gauge the power is 0, a value that no progress in the table above gives, so it
    // stays distinct from the lowest real power of 1.
    EXPECT_EQ(b->readGaugePower(nullptr), 0);
    // A press with the gauge hidden reads progress 0, power 1 (the sent throw is checked with the map).
    b->updateDiceGauge();
    EXPECT_FALSE(b->getDiceGauge()->isVisible());
    EXPECT_EQ(b->readGaugePower(b->getDiceGauge()), 1);
    b->pressDiceButton(nullptr);
    EXPECT_FALSE(b->getDiceButton()->isEnabled());
    EXPECT_FALSE(b->getOddButton()->isEnabled());
}

TEST_F(BoardDiceTest, TheGaugeRunsWhileTheButtonIsHeldAndFadesWhenReleased) {
    TestBoard* b = board(0);
    b->BOARD_VISIBLE_DICE_BTN(0, nullptr, 0);
    ASSERT_TRUE(b->getDiceButton()->isEnabled());
    // Marks the button as held; updateDiceGauge() then finds it selected and shows the gauge.
    b->getDiceButton()->selected();
    b->updateDiceGauge();
    EXPECT_TRUE(b->getDiceGauge()->isVisible());
    // The gauge's scene of 1 s plays at speed 1 / 1.2, so one loop takes 1.2 s: 0.3 s in is a quarter.
    run(0.3f);
    float progress = b->getDiceGauge()->aniGetProgressRatio();
    // The bounds leave room around 0.25 because run() moves in whole frames, and the next check
    // uses the progress actually read for the same reason.
    EXPECT_GT(progress, 0.2f);
    EXPECT_LT(progress, 0.3f);
    EXPECT_EQ(b->readGaugePower(b->getDiceGauge()), CObjectBoard::DicePowerOfProgress(progress));
    b->pressDiceButton(nullptr);
    b->getDiceButton()->unselected();
    run(0.3f);
    EXPECT_FALSE(b->getDiceGauge()->isVisible());
}

TEST_F(BoardDiceTest, ButtonSetsSitWhereTheirMapPutsThem) {
    TestBoard* normal = board(0);
    EXPECT_EQ(normal->getDiceMenu()->getPosition(), engine::Vec2(650, 272.5f));
    EXPECT_EQ(normal->getOddButton()->getPosition(), engine::Vec2(-132, 62));
    EXPECT_EQ(normal->getEvenButton()->getPosition(), engine::Vec2(132, 62));
    // Building the set leaves the menu transparent although the dice button is already enabled;
    // BOARD_VISIBLE_DICE_BTN is what fades it in.
    EXPECT_EQ(normal->getDiceMenu()->getOpacity(), 0);
    EXPECT_TRUE(normal->getDiceButton()->isEnabled());
    EXPECT_FALSE(normal->getOddButton()->isEnabled());
    TestBoard* conquest = board(6);
    // Map kind 6 puts the odd and even buttons 40 higher than kind 0 does, at 102 instead of 62,
    // with x unchanged.
    EXPECT_EQ(conquest->getOddButton()->getPosition(), engine::Vec2(-132, 102));
    EXPECT_EQ(conquest->getEvenButton()->getPosition(), engine::Vec2(132, 102));

    normal->BOARD_VISIBLE_DICE_BTN(0, nullptr, 0);
    run(0.5f);
    EXPECT_EQ(normal->getDiceMenu()->getOpacity(), 255);
    normal->BOARD_INVISIBLE_DICE_BTN(0, nullptr);
    run(0.3f);
    EXPECT_EQ(normal->getDiceMenu()->getOpacity(), 0);
    EXPECT_FALSE(normal->getDiceButton()->isEnabled());

    // A turn of a player this device does not control shows nothing.
    helper->GetPlayerInfo(0)->GetUserInfo()->userUID = 200;
    normal->BOARD_VISIBLE_DICE_BTN(0, nullptr, 0);
    run(0.5f);
    EXPECT_EQ(normal->getDiceMenu()->getOpacity(), 0);
    EXPECT_FALSE(normal->getDiceButton()->isEnabled());
}

TEST_F(BoardDiceTest, AThrowRollsTwoTaggedDiceShowsTheNumberAndIsDoneASecondLater) {
    // The offset counts from the base scene. A plain throw uses the sum less one, so 2 + 5 gives
    // 6; a double uses the face less one, so 3 and 3 give 2.
    struct Case {
        int first, second;
        const char* base;
        int offset;
    } cases[] = {{2, 5, "number_1", 6}, {3, 3, "number_2_double", 2}, {6, 6, "number_2_double", 5}};
    for (const Case& c : cases) {
        TestBoard* b = board(0);
        b->BOARD_DICE_THROW(0, nullptr, c.first, c.second, 0, false);
        auto* lower = dynamic_cast<cDiceObject*>(b->getChildByTag(CObjectBoard::tagDICE_FIRST));
        auto* upper = dynamic_cast<cDiceObject*>(b->getChildByTag(CObjectBoard::tagDICE_SECOND));
        ASSERT_NE(lower, nullptr);
        ASSERT_NE(upper, nullptr);
        // The tags follow the resting place: the die tagged first ends with a y at least as large
        // as that of the second.
        EXPECT_GE(lower->getFinalPosition().y, upper->getFinalPosition().y);
        EXPECT_EQ(lower->getLocalZOrder(), CObjectBoard::ZORDER_DICE);
        const float hops = std::max(lower->getJumpDuration(), upper->getJumpDuration());
        EXPECT_NEAR(hops, 0.15f + 0.9f, 1e-4);  // the second die starts 0.15 s later
        for (cDiceObject* d : {lower, upper}) {
            // The tolerances add up to 150 across and 70 down, so a die may rest at x 490 to 790
            // and y 362.5 to 502.5.
            EXPECT_NEAR(d->getFinalPosition().x, 640, 25 + 25 + 80 + 20);
            EXPECT_NEAR(d->getFinalPosition().y, 432.5f, 10 + 10 + 30 + 20);
        }
        // The number is due 0.2 s after the last hop, at about 1.05 + 0.2 = 1.25 s. This stops
        // 0.05 s short of that, and the next run passes it by as much.
        run(hops + 0.2f - 0.05f);
        EXPECT_EQ(b->getChildByTag(CObjectBoard::tagDICE_NUMBER), nullptr);
        run(0.1f);
        engine::Node* number = b->getChildByTag(CObjectBoard::tagDICE_NUMBER);
        ASSERT_NE(number, nullptr);
        auto* spr = dynamic_cast<CCZqSprite*>(number);
        EXPECT_EQ(sceneOf(number), spr->getSceneNo(c.base) + c.offset);
        EXPECT_EQ(number->getPosition(), engine::Vec2(105, 825));
        EXPECT_EQ(number->getLocalZOrder(), CObjectBoard::ZORDER_DICE_NUMBER);
        // The dice stay for one second after the number, until about 2.25 s. The clock is near 2.2
        // s here and near 2.35 s after the next run, which brackets the removal.
        run(0.9f);
        EXPECT_NE(b->getChildByTag(CObjectBoard::tagDICE_FIRST), nullptr);
        run(0.15f);
        // Done: the end number replaces it and the dice are gone.
        EXPECT_EQ(b->getChildByTag(CObjectBoard::tagDICE_NUMBER), nullptr);
        EXPECT_EQ(b->getChildByTag(CObjectBoard::tagDICE_FIRST), nullptr);
        EXPECT_EQ(b->getChildByTag(CObjectBoard::tagDICE_SECOND), nullptr);
        b->removeFromParent();
    }
}

TEST_F(BoardDiceTest, WithoutADieModelTheNumberFollowsAtOnce) {
    ZqFileUtils::RemoveAllSearchPaths();
    ZqFileUtils::ClearSearchPath();
    stCHARINFO* card = const_cast<stCHARINFO*>(helper->GetPlayerInfo(0)->getCardOwnedItemInfo());
    card->EquipDiceItemInfoUID = 777;  // no such item: the default model, which is not found either
    // Made directly instead of through board(), so initDiceButtons() is not run now that the
    // search paths are empty.
    TestBoard* b = TestBoard::make(0);
    scene->addChild(b);
    b->BOARD_DICE_THROW(0, nullptr, 1, 2, 0, false);
    EXPECT_EQ(b->getChildByTag(CObjectBoard::tagDICE_FIRST), nullptr);
    // The thrown values are kept even though no die object was created to show them.
    EXPECT_EQ(b->getFirstDie(), 1);
    EXPECT_EQ(b->getSecondDie(), 2);
}

TEST_F(BoardDiceTest, BossAndBaseEndsShowTheNamedSumAndTheWeakPointHit) {
    // The rows throw 3 and 4, hence the scene named for 7. Kind 5 goes through the boss message
    // and kind 6 through the base message, which takes no weak-point value from the row.
    struct Case {
        int mapKind;
        bool weakPoint, cardLook;
        const char* scene;
        bool hit;
    } cases[] = {{5, true, false, "number_7", true}, {5, false, true, "number_7_card", false},
                 {6, false, false, "number_7", false}};
    for (const Case& c : cases) {
        TestBoard* b = board(c.mapKind);
        if (c.mapKind == 5)
            b->BOARD_BOSS_DICE_THROW(0, nullptr, 3, 4, 0, c.weakPoint, c.cardLook);
        else
            b->BOARD_BASE_DICE_THROW(0, nullptr, 3, 4, 0, true, c.cardLook);
        // Past the 1.25 s at which the number is due; the later 1.1 s brings the total to 2.4 s,
        // beyond the end of the one-second display.
        run(1.3f);
        auto* number = dynamic_cast<CCZqSprite*>(b->getChildByTag(CObjectBoard::tagDICE_NUMBER));
        if (c.cardLook) {
            EXPECT_EQ(number, nullptr);  // the fixture has no named card scenes
        } else {
            ASSERT_NE(number, nullptr) << c.mapKind;
            EXPECT_EQ(sceneOf(number), number->getSceneNo(c.scene));
        }
        EXPECT_EQ(b->getChildByTag(CObjectBoard::tagWEAK_POINT) != nullptr, c.hit);
        run(1.1f);
        EXPECT_EQ(b->getChildByTag(CObjectBoard::tagDICE_NUMBER), nullptr);
        EXPECT_EQ(b->getChildByTag(CObjectBoard::tagWEAK_POINT), nullptr);
        EXPECT_EQ(b->getChildByTag(CObjectBoard::tagDICE_FIRST), nullptr);
        b->removeFromParent();
    }
}

// ---- movable squares ----

class BoardSquaresTest : public BoardDiceTest {
protected:
    // Builds a ring of 20 squares numbered 0 to 19. The vector keeps them in the order they were
    // added to CInGameData, so an index here matches the square number in the expected lists.
    void SetUp() override {
        BoardDiceTest::SetUp();
        for (int i = 0; i < 20; ++i) {
            CObjectBlock* block = PlainBlock::make();
            scene->addChild(block);
            CInGameData::sharedClass()->addObjectBlock(block);
            blocks.push_back(block);
        }
    }
    void disable(int i) {
        // This is a copy, so the changed flag reaches the block only through setStructInfo().
        stSTRUCT_INFO info = blocks[static_cast<size_t>(i)]->getStructInfo();
        info.bDisable = 1;
        blocks[static_cast<size_t>(i)]->setStructInfo(info);
    }
    std::vector<CObjectBlock*> blocks;
};

TEST_F(BoardSquaresTest, WalksWrapSkipDisabledSquaresAndStopAtTheDestination) {
    TestBoard* b = board(0);
    disable(2);
    std::vector<int> out;
    // Disabled square 2 costs no step: five steps from 18 still give five squares, wrapping after
    // 19. With the second argument true it appears as -1, an extra entry beside the five.
    b->GetPlayerMovableBlockByDiceNum(&out, false, 18, 5, false);
    EXPECT_EQ(out, (std::vector<int>{19, 0, 1, 3, 4}));
    b->GetPlayerMovableBlockByDiceNum(&out, true, 18, 5, false);
    EXPECT_EQ(out, (std::vector<int>{19, 0, 1, -1, 3, 4}));
    // The last argument turns the walk round, so from 1 it passes 0 and wraps to 19.
    b->GetPlayerMovableBlockByDiceNum(&out, false, 1, 3, true);
    EXPECT_EQ(out, (std::vector<int>{0, 19, 18}));
    // Squares behind come first, then those ahead, with the start left out. Two ahead of 0 are 1
    // and 3, since 2 is disabled.
    b->GetPlayerMovableBlockByRange(&out, false, 0, 2, 2);
    EXPECT_EQ(out, (std::vector<int>{19, 18, 1, 3}));
    b->GetPlayerMovableBlockByDestPos(&out, false, 0, 4, false);
    EXPECT_EQ(out, (std::vector<int>{1, 3, 4}));
    // The list is refilled by each of these calls, so a destination equal to the start, or 20,
    // which lies off the ring, leaves it empty in spite of earlier results.
    b->GetPlayerMovableBlockByDestPos(&out, false, 4, 4, false);
    EXPECT_TRUE(out.empty());
    b->GetPlayerMovableBlockByDestPos(&out, false, 0, 20, false);
    EXPECT_TRUE(out.empty());
}

TEST_F(BoardSquaresTest, OddTotalsMarkEveryOtherSquareAndAGateStartsBeforeItsLink) {
    TestBoard* b = board(0);
    // A total t picks entry t - 1 of the walk, so from square 0 the odd totals 1 to 11 land on the
    // squares of the same number. The first argument switches to the even totals 2 to 12.
    EXPECT_EQ(b->oddEvenTargets(false, 0, false, false), (std::vector<int>{1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(b->oddEvenTargets(true, 0, false, false), (std::vector<int>{2, 4, 6, 8, 10, 12}));
    // Doubled steps: entry 2t - 1 of a 24-square walk.
    EXPECT_EQ(b->oddEvenTargets(false, 0, false, true), (std::vector<int>{2, 6, 10, 14, 18, 2}));
    disable(1);
    // With square 1 disabled the walk begins at 2, so the odd totals now land where the even ones
    // did before.
    EXPECT_EQ(b->oddEvenTargets(false, 0, false, false), (std::vector<int>{2, 4, 6, 8, 10, 12}));
    stSTRUCT_INFO info = blocks[5]->getStructInfo();
    info.iGateBlock = 10;
    blocks[5]->setStructInfo(info);
    // The gate on 5 links to 10, so the walk starts from 9 and total 1 lands on 10 itself; total
    // 11 reaches 20, which wraps to 0.
    EXPECT_EQ(b->oddEvenTargets(false, 5, false, false), (std::vector<int>{10, 12, 14, 16, 18, 0}));
    // Going backward the gate is ignored and the walk leaves from 5. Disabled square 1 is passed
    // over, so total 5 lands on 19 after 4, 3, 2 and 0.
    EXPECT_EQ(b->oddEvenTargets(false, 5, true, false), (std::vector<int>{4, 2, 19, 17, 15, 13}));
}

}  // namespace
