// A piece's movement on a 32-square board: the jump of each walk, the squares it visits, where
// pieces sharing a square stand, and who acknowledges a walk or a forced move, and when.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "Classes/InGame/FigureHop.h"
#include "screens/InGame/Board/BlockTelegrams.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "ui/CCZqSpriteACT.h"
#include "model/Data/ItemRecords.h"
#include "support/SourcePaths.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// The map process as the pieces reach it: it only notes each acknowledgement and its delay.
class AckMap : public cMapBase {
public:
    static AckMap* make() {
        auto* map = new AckMap();
        map->init();
        map->autorelease();
        return map;
    }
    void NET_DONE_MOVE_PLAYER(int delayMs, CStateMachine* sender) override {
        acks.push_back({delayMs, dynamic_cast<CObjectPlayer*>(sender)});
    }
    struct Ack {
        int delayMs;
        CObjectPlayer* piece;
    };
    std::vector<Ack> acks;
};

class LinkScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
    cMapBase* getMapProcess() const override { return map; }
    cMapBase* map = nullptr;
};

// A piece that notes the squares it lands on.
class WalkingPiece : public CObjectPlayer {
public:
    static WalkingPiece* make(int slot) {
        auto* piece = new WalkingPiece();
        piece->init();
        piece->setPnum(slot);
        piece->autorelease();
        return piece;
    }
    void moveZorder(engine::Node* sender) override {
        CObjectPlayer::moveZorder(sender);
        visited.push_back(getCurBlockNum());
        landedAt.push_back(*clock);
    }
    std::vector<int> visited;
    std::vector<int64_t> landedAt;
    const int64_t* clock = nullptr;
};

constexpr int kSquares = 32;

class PlayerMoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0);
        gGlobal = cGlobal::sharedClass();
        gGlobal->getRoomInfo()->mapKind = 0;
        gDataFileMan = cDataFileManager::sharedClass();
        CMessenger::setTimeSource([this] { return now; });
        map = AckMap::make();
        map->retain();
        link.map = map;
        CInGameData::sharedClass()->setSceneGame(&link);
        helper = cInGameHelper::sharedClass();
        gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = 100;
        for (int slot = 0; slot < 4; ++slot) helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = 100 + slot;
        helper->setNowTurnPNum(0);
        for (int i = 0; i < kSquares; ++i) {
            CObjectBlock* block = CObjectBlock::createBlock(0, i);
            ASSERT_NE(block, nullptr);
            block->setPosition(engine::Vec2(100.0f * static_cast<float>(i), 0));
            scene->addChild(block);
            CInGameData::sharedClass()->addObjectBlock(block);
        }
        for (int slot = 0; slot < 4; ++slot) {
            pieces[slot] = WalkingPiece::make(slot);
            pieces[slot]->clock = &now;
            scene->addChild(pieces[slot]);
            CInGameData::sharedClass()->setObjectPlayer(slot, pieces[slot]);
        }
    }
    void TearDown() override {
        CMessenger::setTimeSource(nullptr);
        if (map) map->release();
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    // Frames of 1/60 s on the virtual clock.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            now += 17;
            engine::Director::getInstance()->mainLoop(1.0f / 60);
            CMessenger::sharedClass()->dispatchDelayedMessage(0);
        }
    }
    // Frames of the given length, for reading a hop frame by frame.
    static void advance(float seconds) { engine::Director::getInstance()->mainLoop(seconds); }
    static engine::Vec2 spotOf(int square) {
        return CInGameData::sharedClass()->getObjectBlock(square)->getBlockPositionByPlayer();
    }
    WalkingPiece* standOn(int slot, int square) {
        WalkingPiece* piece = pieces[slot];
        piece->setCurBlockNum(square);
        piece->setWalkTarget(square);
        return piece;
    }

    boardtest::RegionTable regions;
    engine::Scene* scene = nullptr;
    LinkScene link;
    AckMap* map = nullptr;
    cInGameHelper* helper = nullptr;
    WalkingPiece* pieces[4] = {};
    int64_t now = 1000;
};

TEST(PlayerMoveRules, JumpsFollowTheFirstRuleThatApplies) {
    struct Case {
        bool fast;
        bool ontoStart;
        int destination;
        int steps;
        float height;
        float seconds;
    } cases[] = {
        {true, true, 5, 12, 10, 0.05f}, {false, true, 2, 4, 55, 0.4f},  {false, true, 0, 4, 40, 0.2f},
        {false, false, 9, 4, 40, 0.2f}, {false, false, 9, 5, 30, 0.15f}, {false, false, 9, 9, 30, 0.15f},
        {false, false, 9, 10, 20, 0.1f},
    };
    for (const Case& c : cases) {
        const CObjectPlayer::Jump jump = CObjectPlayer::jumpFor(c.fast, c.ontoStart, c.destination, c.steps);
        EXPECT_FLOAT_EQ(jump.height, c.height) << c.steps;
        EXPECT_FLOAT_EQ(jump.seconds, c.seconds) << c.steps;
    }
}

TEST(PlayerMoveRules, StepsWrapAndSharedSquaresSpreadOut) {
    EXPECT_EQ(CObjectPlayer::stepCount(30, 2, false, 32), 4);
    EXPECT_EQ(CObjectPlayer::stepCount(2, 30, true, 32), 4);
    EXPECT_EQ(CObjectPlayer::stepCount(5, 5, false, 32), 0);
    EXPECT_EQ(CObjectPlayer::stepCount(0, 31, false, 32), 31);
    const float offsets[] = {0, -10, 10, -20, 20};
    for (int n = 0; n < 5; ++n) EXPECT_FLOAT_EQ(CObjectPlayer::shareOffset(n), offsets[n]) << n;
}

TEST(PlayerMoveRules, VariantsSkipTheAcknowledgementOfTypesWithoutAFlightOfTheirOwn) {
    for (int type : {0, 1, 6, 7, 11, 14, 16, 17, 18, 101}) EXPECT_FALSE(CObjectPlayer::isSkipDoneMove(type, false)) << type;
    for (int type : {2, 3, 4, 5, 15, 100}) EXPECT_TRUE(CObjectPlayer::isSkipDoneMove(type, false)) << type;
    for (int type : {0, 3, 6, 101}) EXPECT_TRUE(CObjectPlayer::isSkipDoneMove(type, true)) << type;
    EXPECT_FALSE(CObjectPlayer::isSkipDoneMove(1, true));
    EXPECT_FALSE(CObjectPlayer::isSkipDoneMove(14, true));
    // Without the lucky-item effect file the victory rush takes no time.
    EXPECT_EQ(CObjectPlayer::forceMoveVictoryRushTime(), 0);
}

TEST_F(PlayerMoveTest, WalkLengthsSetTheJumpAndTheWalkCountsFromThePreviousTarget) {
    struct Case {
        int from;
        int to;
        int type;
        float height;
        float seconds;
    } cases[] = {{3, 7, 0, 40, 0.2f}, {3, 8, 0, 30, 0.15f}, {3, 13, 0, 20, 0.1f}, {3, 13, 2, 10, 0.05f}, {3, 5, 4, 10, 0.05f}};
    for (const Case& c : cases) {
        WalkingPiece* piece = standOn(0, c.from);
        const engine::Vec2 from = piece->getPosition();
        piece->PLAYER_MOVE(0, nullptr, c.to, c.type, false, 0);
        EXPECT_EQ(piece->getWalkTarget(), c.to);
        EXPECT_TRUE(piece->isMoving());
        // The first hop, onto the next square, shows the walk's jump.
        const figurehop::Hop hop = figurehop::hopBetween(piece, from, spotOf(c.from + 1), advance);
        ASSERT_GT(hop.frames, 0) << c.to;
        EXPECT_NEAR(hop.height, c.height, 0.01f * c.height) << c.to;
        EXPECT_NEAR(hop.seconds, c.seconds, 1e-3f) << c.to;
        // Every jump of the walk takes the same time: the walk ends after one per square.
        float walked = hop.elapsed;
        for (; piece->isMoving() && walked < 3.0f; walked += 1.0f / 400) advance(1.0f / 400);
        EXPECT_NEAR(walked, (c.to - c.from) * c.seconds, 3e-3f) << c.to;
        run(2.0f);
        EXPECT_EQ(piece->getCurBlockNum(), c.to);
        EXPECT_FALSE(piece->isMoving());
        EXPECT_FALSE(piece->isFastMove());
    }
    // A walk counts its steps from the last walk's target, not from the square the piece is on.
    WalkingPiece* piece = standOn(1, 3);
    piece->setWalkTarget(10);
    piece->PLAYER_MOVE(0, nullptr, 12, 0, false, 0);
    run(1.0f);
    EXPECT_EQ(piece->visited, (std::vector<int>{4, 5})) << "two steps, 12 - 10, from the square it stands on";
}

// The tail thins out over the walk and 0.7 s past it: its rate r falls as r (1 - clock / span),
// so the sprites a walk of W seconds leaves number about r (W - W^2 / (2 span)).
TEST_F(PlayerMoveTest, TheTailThinsOutOverTheWalkAndSevenTenthsOfASecondMore) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/figureeffects"));
    ZqFileUtils::ClearSearchPath();
    constexpr float kRate = 1000, kFrame = 1.0f / 240;
    struct Case {
        int slot, from, to, type;
    } cases[] = {{0, 3, 7, 0}, {1, 3, 13, 2}};
    for (const Case& c : cases) {
        WalkingPiece* piece = standOn(c.slot, c.from);
        piece->scheduleUpdate();  // the per-frame work a piece the board sets up runs
        _ITEM_INFO item{};
        piece->makeMoveTailEffect(helper->GetPlayerInfo(c.slot), &item);
        piece->addTailEffect(CObjectPlayer::kTailSprFile, "air01", kRate);
        piece->PLAYER_MOVE(0, nullptr, c.to, c.type, false, 0);
        // Each tail sprite is counted once: those seen are held until the count is done.
        std::vector<engine::Node*> tails;
        float walked = 0;
        while (piece->isMoving() && walked < 3.0f) {
            advance(kFrame);
            walked += kFrame;
            for (engine::Node* child : scene->getChildren()) {
                auto* sprite = dynamic_cast<CCZqSpriteACT*>(child);
                if (!sprite || dynamic_cast<CObjectPlayer*>(child) || dynamic_cast<CObjectBlock*>(child)) continue;
                if (std::find(tails.begin(), tails.end(), child) != tails.end()) continue;
                child->retain();
                tails.push_back(child);
            }
        }
        const float n = static_cast<float>(tails.size());
        for (engine::Node* tail : tails) {  // none is left to count as the next walk's
            tail->removeFromParent();
            tail->release();
        }
        ASSERT_GT(n, 0) << c.to;
        const float span = kRate * walked * walked / (2 * (kRate * walked - n));
        EXPECT_NEAR(span, walked + 0.7f, 0.08f) << c.to << ": " << n << " sprites in " << walked << " s";
    }
}

// The time each landing takes after the one before it (the first counted from the start).
std::vector<int64_t> jumpTimes(const std::vector<int64_t>& landed, int64_t start) {
    std::vector<int64_t> times;
    for (int64_t at : landed) {
        times.push_back(at - start);
        start = at;
    }
    return times;
}

void expectJumps(const std::vector<int64_t>& times, const std::vector<int>& wantMs) {
    ASSERT_EQ(times.size(), wantMs.size());
    // Landings fall on frames of 17 virtual milliseconds, the first a frame late.
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], wantMs[i], 2 * 17) << i;
}

TEST_F(PlayerMoveTest, AWalkOverTheStartJumpsHighOntoItUnlessItEndsThere) {
    WalkingPiece* piece = standOn(0, 30);
    int64_t start = now;
    piece->PLAYER_MOVE(0, nullptr, 2, 0, false, 0);
    run(2.0f);
    EXPECT_EQ(piece->visited, (std::vector<int>{31, 0, 1, 2}));
    expectJumps(jumpTimes(piece->landedAt, start), {200, 400, 200, 200});

    WalkingPiece* other = standOn(1, 30);
    start = now;
    other->PLAYER_MOVE(0, nullptr, 0, 0, false, 0);
    run(1.0f);
    EXPECT_EQ(other->visited, (std::vector<int>{31, 0}));
    expectJumps(jumpTimes(other->landedAt, start), {200, 200});

    WalkingPiece* back = standOn(2, 1);
    back->PLAYER_MOVE(0, nullptr, 30, 0, true, 0);
    run(2.0f);
    EXPECT_EQ(back->visited, (std::vector<int>{0, 31, 30}));
}

TEST_F(PlayerMoveTest, OnlyThePieceControlledInTheTurnAcknowledgesItsWalk) {
    WalkingPiece* mine = standOn(0, 4);
    mine->PLAYER_MOVE(0, nullptr, 4, 0, false, 0);
    // A walk of no steps is only its end: acknowledged at once, moving clear.
    EXPECT_FALSE(mine->isMoving());
    run(0.05f);
    ASSERT_EQ(map->acks.size(), 1u);
    EXPECT_EQ(map->acks[0].delayMs, 0);
    EXPECT_EQ(map->acks[0].piece, mine);

    standOn(1, 4)->PLAYER_MOVE(0, nullptr, 6, 0, false, 0);
    run(1.0f);
    EXPECT_EQ(map->acks.size(), 1u);

    // In dual control the partner's piece answers in the partner's turn.
    // (one account plays both slots)
    helper->GetPlayerInfo(2)->GetUserInfo()->userUID = 100;
    helper->setDualControl(true);
    helper->setDualPartnerSlot(2);
    helper->setNowTurnPNum(2);
    standOn(2, 4)->PLAYER_MOVE(0, nullptr, 6, 0, false, 0);
    run(1.0f);
    ASSERT_EQ(map->acks.size(), 2u);
    EXPECT_EQ(map->acks[1].piece, pieces[2]);
}

TEST_F(PlayerMoveTest, PiecesArrivingOnOneSquareStandApartInSlotOrder) {
    for (int slot = 0; slot < 3; ++slot) standOn(slot, 9 - slot);
    for (int slot = 2; slot >= 0; --slot) {
        pieces[slot]->PLAYER_MOVE(0, nullptr, 9, 0, false, 0);
        run(1.0f);
    }
    CObjectBlock* square = CInGameData::sharedClass()->getObjectBlock(9);
    const float x = square->getBlockPositionByPlayer().x;
    // The last arrival places everyone standing there; the arrival hop moves only y.
    EXPECT_FLOAT_EQ(pieces[0]->getPositionX(), x);
    EXPECT_FLOAT_EQ(pieces[1]->getPositionX(), x - 10);
    EXPECT_FLOAT_EQ(pieces[2]->getPositionX(), x + 10);
}

TEST_F(PlayerMoveTest, ForcedMovesAcknowledgeByTheirType) {
    struct Case {
        int type;
        std::vector<int> delays;
    } cases[] = {{1, {2000}}, {14, {1000}}, {101, {}}, {3, {0}}, {0, {0}}};
    for (const Case& c : cases) {
        map->acks.clear();
        WalkingPiece* piece = standOn(0, 5);
        piece->PLAYER_FORCEMOVE(0, nullptr, 20, c.type);
        EXPECT_EQ(piece->getCurBlockNum(), 20);
        EXPECT_EQ(piece->getDestBlockNum(), 20);
        EXPECT_EQ(piece->getPrevDestBlockNum(), 5);
        // Only kinds 12, 13 and 15 carry the walk target along.
        EXPECT_EQ(piece->getWalkTarget(), 5);
        run(3.0f);
        std::vector<int> delays;
        for (const AckMap::Ack& ack : map->acks) delays.push_back(ack.delayMs);
        EXPECT_EQ(delays, c.delays) << c.type;
    }
    // A queued forced move keeps its delay until it falls due.
    WalkingPiece* piece = standOn(1, 5);
    piece->PLAYER_FORCEMOVE(900, nullptr, 7, 100);
    EXPECT_EQ(piece->getPendingForceMoveMs(), 900);
    EXPECT_EQ(piece->getCurBlockNum(), 5);
    run(1.0f);
    EXPECT_EQ(piece->getPendingForceMoveMs(), 0);
    EXPECT_EQ(piece->getCurBlockNum(), 7);
}

TEST_F(PlayerMoveTest, AForcedMoveCarriesTheWalkTargetOnTheMiniGameMaps) {
    for (int kind : {12, 13, 15}) {
        gGlobal->getRoomInfo()->mapKind = kind;
        WalkingPiece* piece = standOn(1, 5);
        piece->PLAYER_FORCEMOVE(0, nullptr, 11, 100);
        EXPECT_EQ(piece->getWalkTarget(), 11) << kind;
    }
}

TEST_F(PlayerMoveTest, APushOrAOneMomentStopDelaysTheAcknowledgement) {
    WalkingPiece* piece = standOn(0, 5);
    int delay = 0;
    EXPECT_FALSE(piece->GetDoneMovePlayerDelay(delay));
    EXPECT_EQ(delay, 0);
    MovePosTrigger push;
    push.skill = static_cast<SKILL_TYPE>(120);
    push.square = 30;
    piece->getMovePosTriggers().push_back(push);
    piece->PLAYER_MOVE(0, nullptr, 7, 0, false, 0);
    piece->setOneMomentStop(true, 2);
    delay = 0;
    EXPECT_TRUE(piece->GetDoneMovePlayerDelay(delay));
    EXPECT_EQ(delay, static_cast<int>(0.2f * 2 * 1000) + 1000);
}

// A board that notes the structure changes it is handed.
class StructBoard : public CObjectBoard {
public:
    static StructBoard* make() {
        auto* board = new StructBoard();
        board->init();
        board->autorelease();
        return board;
    }
    void changeStructMsg(int square, int serverPnum, stSTRUCT_INFO info, int delayMs, int cause) override {
        changes.push_back({square, serverPnum, info.bOwnerFlag, delayMs, cause});
    }
    std::vector<std::vector<int>> changes;
};

TEST_F(PlayerMoveTest, APendingTriggerHandsTheBoardItsSquareAndOwner) {
    StructBoard* board = StructBoard::make();
    scene->addChild(board);
    g_pObjBoard = board;
    WalkingPiece* piece = standOn(2, 5);
    MovePosTrigger built;
    built.structInfo = stSTRUCT_INFO{};
    built.square = 9;
    built.structInfo.bOwnerFlag = 1;
    MovePosTrigger empty;  // no owner: nothing to apply
    empty.structInfo = stSTRUCT_INFO{};
    empty.square = 10;
    piece->getMovePosTriggers().push_back(built);
    piece->getMovePosTriggers().push_back(empty);
    piece->refreshMovePosTriggerChangeStructInfo();
    g_pObjBoard = nullptr;
    const int server = helper->GetServPNum_ByPN(2);
    EXPECT_EQ(board->changes, (std::vector<std::vector<int>>{{9, server, 1, 0, 0}}));
}

TEST_F(PlayerMoveTest, ACrossCountFlightIsAcknowledgedWhenItLands) {
    for (int type : {11, 16, 17}) {
        map->acks.clear();
        WalkingPiece* piece = standOn(0, 5);
        piece->PLAYER_FORCEMOVE(0, nullptr, 12, type);
        EXPECT_EQ(piece->getCurBlockNum(), 12);
        run(0.9f);
        EXPECT_TRUE(map->acks.empty()) << type;
        // The default flight takes 0.4 + 0.2 + 0.4 s.
        run(0.3f);
        ASSERT_EQ(map->acks.size(), 1u) << type;
        EXPECT_EQ(map->acks[0].delayMs, 0);
    }
}

TEST_F(PlayerMoveTest, AReadySalaryStartsOnTheStartSquareWhenThePieceReachesTheLastSquare) {
    SScUserMoneyState salary{};
    salary.tChangedPlayMoney = 5000;
    WalkingPiece* piece = standOn(0, 30);
    piece->PLAYER_READY_SALARY_MONEY(nullptr, &salary);
    ASSERT_TRUE(piece->isSalaryReady());
    piece->PLAYER_MOVE(0, nullptr, 2, 0, false, 0);
    run(0.1f);
    EXPECT_TRUE(piece->isSalaryReady());
    EXPECT_FALSE(CMessenger::sharedClass()->isExistMessage(BLOCK_TEL_EFFECT_SALARY));
    // On square 31 the start square is told, 200 ms later, and the salary is spent.
    run(0.2f);
    ASSERT_EQ(piece->visited, std::vector<int>({31}));
    EXPECT_FALSE(piece->isSalaryReady());
    EXPECT_TRUE(CMessenger::sharedClass()->isExistMessage(BLOCK_TEL_EFFECT_SALARY));
    // Without a ready salary a later walk over the start tells nobody.
    run(2.0f);
    CMessenger::sharedClass()->clear();
    standOn(0, 28);
    piece->visited.clear();
    piece->PLAYER_MOVE(0, nullptr, 3, 0, false, 0);
    run(3.0f);
    EXPECT_EQ(piece->visited, std::vector<int>({29, 30, 31, 0, 1, 2, 3}));
    EXPECT_FALSE(CMessenger::sharedClass()->isExistMessage(BLOCK_TEL_EFFECT_SALARY));
}

}  // namespace
