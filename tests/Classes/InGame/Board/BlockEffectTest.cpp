// The square effects on a 32-square board with the effect fixtures' art: the world-tour ships
// and their gentle removal, the held panels, bombs, the game-over warning and the currency
// levels of the event map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardRegionFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Milliseconds for the messenger. It stands outside the fixture so that the time source needs no
// capture, and SetUp puts it back to 1000 for each test.
int64_t g_now = 1000;

class FakeScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

class EffectBoard : public CObjectBoard {
public:
    // The new board belongs to the autorelease pool, so the caller has to add it to a parent or
    // retain it before the pool is drained.
    static EffectBoard* make() {
        auto* board = new EffectBoard();
        board->init();
        board->autorelease();
        return board;
    }
};

// A square of the board with its numbers set as the board sets them.
class EffectBlock : public CObjectBlock {
public:
    static EffectBlock* make(int index) {
        auto* block = new EffectBlock();
        block->init();
        block->m_index = index;
        // With 8 squares to a side the 32 squares make sides 0 to 3: square 8 is the first of side
        // 1 and square 10 lies further along the same side.
        block->m_lineBlockNum = 8;
        block->m_side = index / 8;
        // The first two numbers step by 30 from square to square and the third by 1, so square 5
        // gets 1150, 1650 and 45.
        block->setZorders(1000 + 30 * index, 1500 + 30 * index, 40 + index);
        block->autorelease();
        return block;
    }
    // Opens setStructInfo to the tests, which set a square's owner, festival flag and olympic
    // count through it.
    void give(const stSTRUCT_INFO& info) { setStructInfo(info); }
};

// Whether the node is an effect sprite showing the named multi-scene.
bool shows(engine::Node* node, const char* scene) {
    // A null node or one of another type fails the cast and gives false, so the result of
    // getChildByTag can be passed in unchecked.
    auto* sprite = dynamic_cast<CCZqSpriteACT*>(node);
    // The number is tested for >= 0 first, because a name the sprite file lacks could otherwise
    // match a sprite whose drawing number is negative too.
    return sprite && sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene &&
           sprite->getMultiSceneNo(scene) >= 0 && sprite->aniGetDrawingNo() == sprite->getMultiSceneNo(scene);
}

// The bomb count a bomb sprite shows: its "<scene>num" track draws scene count + 9; -1 when
// the track draws no scene of its own.
int shownBombCount(engine::Node* node) {
    auto* sprite = dynamic_cast<CCZqSpriteACT*>(node);
    const int track = sprite ? sprite->aniGetTrackNo("<scene>num") : -1;
    if (track < 0) return -1;
    // The scene the drawing callback puts on the number track (-1: it keeps the track's own).
    XDRAWINGSCENEDESC desc;
    desc.nTrack = track;
    // Set before the call so that a callback that leaves the scene alone can be told from one that
    // chooses it. A chosen scene 12 means 3 bombs.
    desc.nScene = -1;
    // The callback is called directly, so the count can be read without drawing a frame.
    sprite->drawingSceneTrackCallback(sprite, &desc);
    return desc.nScene < 0 ? -1 : desc.nScene - 9;
}

class BlockEffects : public ::testing::Test {
protected:
    // These are server player numbers, not client slots: SetUp puts kMe in slot 0 and kOther in
    // slot 2.
    static constexpr int kMe = 1, kOther = 2;

    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        gGlobal = cGlobal::sharedClass();
        g_now = 1000;
        CMessenger::setTimeSource([] { return g_now; });
        CInGameData::sharedClass()->setSceneGame(&link);
        ASSERT_TRUE(regions.install(gGlobal));
        gGlobal->getRoomInfo()->mapKind = 0;
        gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = 777;
        helper = cInGameHelper::sharedClass();
        helper->setMyPosPNum(kMe);
        helper->SetMyPlayerInfoInGame();
        me = helper->GetPlayerInfo(0);
        me->SetPlayerNum(kMe);
        other = helper->GetPlayerInfo(2);
        other->GetUserInfo()->userUID = 888;
        other->SetPlayerNum(kOther);
        helper->setNowTurnPNum(0);
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/blockeffects"));
        ZqFileUtils::ClearSearchPath();
        board = EffectBoard::make();
        scene->addChild(board);
        g_pObjBoard = board;
        // The warning sprites are placed relative to this value: the tests expect the arrow 2
        // above it and the laser 1 below.
        CObjectBoard::m_blockEffectTopZorder = 5000;
        for (int i = 0; i < 32; ++i) {
            EffectBlock* block = EffectBlock::make(i);
            board->addChild(block);
            // Each square is both a child of the board and registered in CInGameData, so it can be
            // found by either way.
            CInGameData::sharedClass()->addObjectBlock(block);
            blocks.push_back(block);
        }
    }
    void TearDown() override {
        // The global would otherwise go on pointing at this test's board.
        g_pObjBoard = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        CMessenger::setTimeSource(nullptr);
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        // Cleared last, as the lines above still reach the room through it.
        gGlobal = nullptr;
    }
    void frames(float seconds) {
        // The small tolerance keeps rounding in the summed steps from adding a frame, so 0.6 s
        // makes 12 steps. Neither g_now nor the messenger is moved here, so delayed telegrams do
        // not fall due.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Director::getInstance()->mainLoop(0.05f);
    }
    // getChildByTag would give one child even if there were two, so doubles have to be counted.
    int childrenTagged(int tag) const {
        int n = 0;
        for (engine::Node* child : board->getChildren())
            if (child->getTag() == tag) ++n;
        return n;
    }
    static stSTRUCT_INFO owned(int owner) {
        stSTRUCT_INFO info{};
        // A negative owner means an unowned square: the flag is 0 then, and the remaining fields
        // stay zeroed.
        info.bOwnerFlag = owner >= 0 ? 1 : 0;
        info.OwnerServPNum = owner;
        return info;
    }

    engine::Scene* scene = nullptr;
    FakeScene link;
    boardtest::RegionTable regions;
    cInGameHelper* helper = nullptr;
    cPlayer* me = nullptr;
    cPlayer* other = nullptr;
    EffectBoard* board = nullptr;
    std::vector<EffectBlock*> blocks;
};

TEST_F(BlockEffects, TourShipsAreBuiltOnce) {
    EffectBlock* square = blocks[16];
    square->BLOCK_EFFECT_TOUR(0, nullptr);
    // The second call has to leave the pair of the first in place, which the counts of 1 below
    // confirm.
    square->BLOCK_EFFECT_TOUR(0, nullptr);
    EXPECT_EQ(childrenTagged(square->GetTagSpaceTravelBack()), 1);
    EXPECT_EQ(childrenTagged(square->GetTagSpaceTravelFront()), 1);
    engine::Node* back = board->getChildByTag(square->GetTagSpaceTravelBack());
    engine::Node* front = board->getChildByTag(square->GetTagSpaceTravelFront());
    EXPECT_TRUE(shows(back, "spaceship_a_back"));
    EXPECT_EQ(back->getLocalZOrder(), square->getFrontZorder());
    EXPECT_TRUE(shows(front, "spaceship_a_front"));
    EXPECT_EQ(front->getLocalZOrder(), square->getBaseZorder());
}

TEST_F(BlockEffects, ShipLeavesGentlyByTheTimeItsStartHasLeft) {
    struct Case {
        float played;   // of the 2 s start animation
        // With 1.7 s played 0.3 s of the start is left and the fade is short. With nothing played
        // the whole 2 s is left and the fade takes 0.5 s.
        float fade;     // expected fade time
    } cases[] = {{1.7f, 0.2f}, {0.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        EffectBlock* square = blocks[16];
        // The tour effect builds no second pair beside an existing one, so any ship still tagged
        // for this square is cleared before each case.
        board->removeChildByTag(square->GetTagSpaceTravelBack(), true);
        board->removeChildByTag(square->GetTagSpaceTravelFront(), true);
        square->BLOCK_EFFECT_TOUR(0, nullptr);
        auto* front = dynamic_cast<CCZqSpriteACT*>(board->getChildByTag(square->GetTagSpaceTravelFront()));
        ASSERT_NE(front, nullptr);
        // The start animation is chained to a following sprite. The removal has to cut that chain,
        // which is checked below, or the ship would go on to its next animation.
        ASSERT_NE(front->getNextSpr(), nullptr);
        // Jumps into the start animation, so that 2 s less this value is left when the removal
        // comes.
        front->aniSetCurrentTime(c.played);
        // The ship leaves the board at the end of its fade; this reference allows its opacity and
        // parent to be read afterwards.
        front->retain();
        square->BLOCK_DELETE_EFFECT_START_TOUR(0, nullptr);
        // Without the square's tag the fading ship is no longer found as the square's ship.
        EXPECT_EQ(front->getTag(), -1);
        EXPECT_EQ(front->getNextSpr(), nullptr);
        // Stops one step before the end: 0.15 s of a 0.2 s fade, or 0.45 s of 0.5 s. The next 0.1
        // s passes the end, and the ship gets a further 0.2 s to leave its parent.
        frames(c.fade - 0.05f);
        EXPECT_GT(front->getOpacity(), 0);
        EXPECT_NE(front->getParent(), nullptr);
        frames(0.1f);
        EXPECT_EQ(front->getOpacity(), 0);
        frames(0.2f);
        EXPECT_EQ(front->getParent(), nullptr);
        front->release();
    }
}

TEST_F(BlockEffects, OlympicRemovalReopensTheFestivalPanelOnlyWithoutOlympics) {
    EffectBlock* square = blocks[3];
    stSTRUCT_INFO info = owned(kMe);
    info.bFestivalFlag = 1;
    square->give(info);
    square->BLOCK_DELETE_OLYMPIC(0, nullptr);
    // The panel is reopened by a telegram with a delay of 200 ms, so the test looks at the waiting
    // message and not at the board.
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(BLOCK_TEL_OPEN_FESTIVAL), 200);
    // The telegram of the first half would still be waiting and would make the last check fail.
    CMessenger::sharedClass()->clear();
    info.cOlympicCnt = 1;
    square->give(info);
    square->BLOCK_DELETE_OLYMPIC(0, nullptr);
    EXPECT_FALSE(CMessenger::sharedClass()->isExistMessage(BLOCK_TEL_OPEN_FESTIVAL));
}

TEST_F(BlockEffects, BombVerdictFollowsTheSquaresOwner) {
    struct Case {
        int owner;
        // The bomb update is the same in both cases and only the owner of the square changes, so
        // the verdict can come from nothing else.
        const char* verdict;
    } cases[] = {{kMe, "Bomb_stop"}, {kOther, "Bomb_pung"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict);
        EffectBlock* square = blocks[5];
        square->give(owned(c.owner));
        // Counted afresh in each case, because no frame runs in this test and the verdict sprite
        // of the case before may still be on the board.
        const int before = static_cast<int>(board->getChildren().size());
        const int length = square->BLOCK_EFFECT_BOMB(0, nullptr, SScSetBomberUpdate{kOther, 5, 1, 0});
        EXPECT_EQ(length, 600);
        bool verdict = false;
        for (engine::Node* child : board->getChildren())
            if (shows(child, c.verdict)) verdict = true;
        EXPECT_TRUE(verdict);
        engine::Node* bomb = board->getChildByTag(square->getBaseZorder() + 10);
        EXPECT_TRUE(shows(bomb, "Bomb_Block_a"));
        EXPECT_EQ(static_cast<int>(board->getChildren().size()), before + 2);
        // The next case has to start without a bomb to add two children again, the bomb and its
        // verdict.
        board->removeChildByTag(square->getBaseZorder() + 10, true);
    }
}

TEST_F(BlockEffects, MoreBombsRaiseTheNumberAndPulse) {
    EffectBlock* square = blocks[5];
    // The third value is the number of bombs. A count of 3 shows the scene Bomb_Block_b, where a
    // count of 1 shows Bomb_Block_a.
    square->BLOCK_EFFECT_BOMB(0, nullptr, SScSetBomberUpdate{kOther, 5, 3, 0});
    auto* bomb = dynamic_cast<CCZqSpriteACT*>(board->getChildByTag(square->getBaseZorder() + 10));
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(shows(bomb, "Bomb_Block_b"));
    EXPECT_EQ(shownBombCount(bomb), 3);
    // Up to 1.2 over 0.2 s and back over 0.2 s.
    float highest = 0;
    // 12 steps of 0.05 s cover the 0.4 s pulse with time to spare. The peak is sampled once a
    // step, hence the tolerance in the check after the loop.
    for (int i = 0; i < 12; ++i) {
        frames(0.05f);
        highest = std::max(highest, bomb->getScale());
    }
    EXPECT_NEAR(highest, 1.2f, 0.03f);
    EXPECT_FLOAT_EQ(bomb->getScale(), 1.0f);

    // A count of 0 with the last value at 1 clears the bomb. Its tag is free at once, while the
    // clearing sprite stands on the board without that tag and is searched for among all children.
    square->BLOCK_EFFECT_BOMB(0, nullptr, SScSetBomberUpdate{kOther, 5, 0, 1});
    EXPECT_EQ(board->getChildByTag(square->getBaseZorder() + 10), nullptr);
    bool cleared = false;
    for (engine::Node* child : board->getChildren())
        if (shows(child, "Bomb_Block_c")) cleared = true;
    EXPECT_TRUE(cleared);
}

TEST_F(BlockEffects, RedWarningOnACornerUsesTheCornerArt) {
    // Square 8 opens side 1 and so is a corner, which takes the art numbered 05. Square 10 on the
    // same side takes 02, one more than its side number.
    EffectBlock* corner = blocks[8];
    const float length = corner->BlockGameoverWarningLogic(0);
    EXPECT_FLOAT_EQ(length, 1.5f);
    engine::Node* arrow = board->getChildByTag(8 + CObjectBlock::kTagWarningArrow);
    engine::Node* laser = board->getChildByTag(8 + CObjectBlock::kTagWarningLaser);
    EXPECT_TRUE(shows(arrow, "Eft_Arrow_05"));
    EXPECT_EQ(arrow->getLocalZOrder(), 5002);
    EXPECT_TRUE(shows(laser, "Eft_Laser_05"));
    EXPECT_EQ(laser->getLocalZOrder(), 4999);
    // The arrow is built invisible and has faded in completely by 0.6 s.
    EXPECT_EQ(arrow->getOpacity(), 0);
    frames(0.6f);
    EXPECT_EQ(arrow->getOpacity(), 255);
    // On a side square the art follows the side.
    EXPECT_FLOAT_EQ(blocks[10]->BlockGameoverWarningLogic(0), 1.5f);
    EXPECT_TRUE(shows(board->getChildByTag(10 + CObjectBlock::kTagWarningArrow), "Eft_Arrow_02"));
    // For the argument 7 the returned length is 0, so a caller has nothing to wait for.
    EXPECT_FLOAT_EQ(blocks[10]->BlockGameoverWarningLogic(7), 0.0f);
}

TEST_F(BlockEffects, CurrencyLevelsStepByTheThresholds) {
    // Up to a the level is 1, and each begun step of b above it adds one, up to 5. For 151 with a
    // 100 and b 50 the excess of 51 begins a second step, giving level 3. A step of 0 leaves the
    // level at 1.
    struct Case {
        int64_t n, a, b;
        int level;
    } cases[] = {{99, 100, 50, 1},  {100, 100, 50, 1}, {101, 100, 50, 2},        {150, 100, 50, 2},
                 {151, 100, 50, 3}, {1000000000, 100, 50, 5}, {500, 100, 0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(CObjectBlock::currencyLevel(c.n, c.a, c.b), c.level) << c.n << " with step " << c.b;
    EXPECT_EQ(CObjectBlock::currencySceneName("gold", 2), "gold_2");
    EXPECT_EQ(CObjectBlock::currencyIdleSceneName("gold", 2, 3), "gold_2_idle_3");
    EXPECT_EQ(CObjectBlock::currencyEndSceneName("gold", 5), "gold_5_end");
    // Both conditions are needed: an amount of at least 10000 and level 5. The two checks below
    // miss one each.
    EXPECT_TRUE(CObjectBlock::currencyIsBig(10000, 5));
    EXPECT_FALSE(CObjectBlock::currencyIsBig(9999, 5));
    EXPECT_FALSE(CObjectBlock::currencyIsBig(10000, 4));
}

TEST_F(BlockEffects, DelayedEffectsArriveWithTheirArguments) {
    EffectBlock* square = blocks[5];
    // The update is a temporary that is gone after this statement, so the telegram has to carry
    // the values itself for the count of 4 to arrive.
    square->BLOCK_EFFECT_BOMB(300, nullptr, SScSetBomberUpdate{kOther, 5, 4, 0});
    EXPECT_EQ(board->getChildByTag(square->getBaseZorder() + 10), nullptr);
    g_now += 301;  // a telegram falls due after its delay
    // Moving the clock runs nothing by itself; the messenger looks for due telegrams when it is
    // dispatched.
    CMessenger::sharedClass()->dispatchDelayedMessage(0);
    EXPECT_EQ(shownBombCount(board->getChildByTag(square->getBaseZorder() + 10)), 4);
}

}  // namespace
