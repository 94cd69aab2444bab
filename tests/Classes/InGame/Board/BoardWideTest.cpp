// The board-wide effects on a 32-square board (8 a side) with the board-wide fixtures' art: the
// shake, gate lines, holes, night, domes, the airplane flag, magnets, the boss's timeline, the
// parade car and the bubble texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "BoardRegionFixture.h"
#include "Classes/InGame/Bonus/BossGauge.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Board/CParadeCar.h"
#include "screens/InGame/Bonus/CBossMonster.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqUILayer.h"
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
#include "support/HeldRef.h"
#include "zqrender/ZqFileUtils.h"
#include "support/SeatPiece.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"

namespace {

// The multi-scene the parade car's figure shows now ("" without a figure).
std::string figureScene(CParadeCar* car) {
    // The cast gives null both for a missing child and for a child of another class, so either one
    // reads as no figure. The drawing type is tested first because the drawing number names a
    // multi-scene only in that mode.
    auto* figure = dynamic_cast<CCZqSprite*>(car->getChildByTag(CParadeCar::tagFIGURE));
    if (!figure || figure->aniGetDrawingType() != CCZqSprite::kDrawingTypeMultiScene) return "";
    const char* name = figure->getMultiSceneName(figure->aniGetDrawingNo());
    return name ? name : "";
}

// The telegram clock in milliseconds. It sits outside the fixture because the time source in SetUp
// is a lambda without captures. SetUp puts it back to 1000, which is why the boss tests write
// their times as 1000 + delay.
int64_t g_now = 1000;

class FakeScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

// A board whose protected rest position a test can set.
class WideBoard : public CObjectBoard {
public:
    // The board comes back autoreleased, so only a parent keeps it alive past the pool's next
    // drain; SetUp adds it to the scene at once.
    static WideBoard* make() {
        auto* board = new WideBoard();
        board->init();
        board->autorelease();
        return board;
    }
    // Sets the rest position and the node's position together, so that offsets measured from the
    // node's start are also offsets from the point the shake returns to.
    void rest(const engine::Vec2& at) {
        m_restPosition = at;
        setPosition(at);
    }
};

class WideBlock : public CObjectBlock {
public:
    // Squares are numbered 0 to 31 with eight to a side, so index / 8 is the side (9 gives 1) and
    // multiples of 8 are the corners. Z-orders and positions differ from square to square, which
    // lets a test tell whose value a node has taken.
    static WideBlock* make(int index) {
        auto* block = new WideBlock();
        block->init();
        block->m_index = index;
        block->m_lineBlockNum = 8;
        block->m_side = index / 8;
        block->setZorders(1000 + 30 * index, 1500 + 30 * index, 40 + index);
        block->setPosition(engine::Vec2(10.0f * index, 5.0f * index));
        block->autorelease();
        return block;
    }
    // Replaces the whole struct. Tests that mean to change one field read the current struct, edit
    // it and hand it back, so the other fields survive.
    void give(const stSTRUCT_INFO& info) { setStructInfo(info); }
};

// True when the node is an ACT sprite playing the named multi-scene. The >= 0 test keeps a name
// the sprite does not have from matching a drawing number that is negative too.
bool shows(engine::Node* node, const std::string& scene) {
    auto* sprite = dynamic_cast<CCZqSpriteACT*>(node);
    return sprite && sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene &&
           sprite->getMultiSceneNo(scene.c_str()) >= 0 &&
           sprite->aniGetDrawingNo() == sprite->getMultiSceneNo(scene.c_str());
}

class BoardWide : public ::testing::Test {
protected:
    // These are player numbers, not seat indexes: SetUp gives kMe to seat 0 and kOther to seat 2.
    static constexpr int kMe = 1, kOther = 2;

    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        gGlobal = cGlobal::sharedClass();
        g_now = 1000;
        // Two clocks run side by side. Telegrams read g_now, which clockTo moves, while actions
        // and sprites advance with the director's loop, which frames steps. Moving one does not
        // move the other, so a test must pick the clock its effect runs on.
        CMessenger::setTimeSource([] { return g_now; });
        CInGameData::sharedClass()->setSceneGame(&link);
        // The edit is set before install so the table gets it: a gate in the middle of each side
        // (4, 12, 20, 28) and towers on 3 and 11. The gate and boss tests depend on these numbers.
        regions.edit = [](std::vector<stRgnInfo>& squares) {
            for (int gate : {4, 12, 20, 28}) squares[gate].iPosType = PosType_Gate;
            for (int tower : {3, 11}) squares[tower].iPosType = PosType_Top;
        };
        // A failed assertion here leaves SetUp early with board still null. gtest then skips the
        // test body but still runs TearDown, which needs gGlobal; that is assigned above.
        ASSERT_TRUE(regions.install(gGlobal));
        gGlobal->getRoomInfo()->mapKind = 0;
        gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = 777;
        helper = cInGameHelper::sharedClass();
        helper->setMyPosPNum(kMe);
        helper->SetMyPlayerInfoInGame();
        helper->GetPlayerInfo(0)->SetPlayerNum(kMe);
        cPlayer* other = helper->GetPlayerInfo(2);
        other->GetUserInfo()->userUID = 888;
        other->SetPlayerNum(kOther);
        helper->setNowTurnPNum(0);
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/boardwide"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));  // the boss's own art
        // Called after the search paths change, here, in TearDown and in the recommendation test.
        // The art of the paths just added is still found afterwards, so despite its name it does
        // not drop them.
        ZqFileUtils::ClearSearchPath();
        board = WideBoard::make();
        scene->addChild(board);
        g_pObjBoard = board;
        // The two effect layers. The values lie far apart, so a child's z-order tells which layer
        // it was put on: the flag test expects 900 and then 5000, and the magnet test counts its
        // marks by 900.
        CObjectBoard::m_blockEffectTopZorder = 5000;
        CObjectBoard::m_blockEffectLowerZorder = 900;
        // The board owns the squares as children; the vector only holds plain pointers whose
        // position equals the square number. They are also registered with CInGameData, the shared
        // object the tests read the boss and the parade car from.
        for (int i = 0; i < 32; ++i) {
            WideBlock* block = WideBlock::make(i);
            board->addChild(block);
            CInGameData::sharedClass()->addObjectBlock(block);
            blocks.push_back(block);
        }
    }
    // The region table belongs to the fixture and is destroyed after TearDown, so the global's
    // pointer to it is cleared here. gGlobal goes last because the two lines before it still use
    // it.
    void TearDown() override {
        g_pObjBoard = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        CMessenger::setTimeSource(nullptr);
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        gGlobal = nullptr;
    }
    // Moves the board under a match scene of its own, as the match holds it.
    void putBoardInMatchScene() {
        auto* holder = new CStateMachine();
        holder->init();
        holder->autorelease();
        // The parent holds the board's lasting reference, so removeFromParent could destroy it.
        // The extra reference carries it across to the new parent and is given up once the holder
        // is in the scene.
        board->retain();
        board->removeFromParent();
        holder->addChild(board);
        scene->addChild(holder);
        board->release();
    }
    void frames(float seconds, float step = 0.05f) {
        // The small slack absorbs float error in the running sum. Without it, a sum that lands
        // just under the target would run one step too many: 0.35 s at 0.05 must be seven steps,
        // not eight.
        for (float t = 0; t < seconds - 1e-4f; t += step) engine::Director::getInstance()->mainLoop(step);
    }
    // Moves the telegram clock and delivers what fell due.
    void clockTo(int64_t ms) {
        // The clock jumps in one go, so a telegram posted during the delivery is timed from the
        // new value and not from when its predecessor was due. Chained waits therefore gain a
        // millisecond per link in the tests' numbers.
        g_now = ms;
        CMessenger::sharedClass()->dispatchDelayedMessage(0);
    }
    // Collects every child with the tag, so a test can see a duplicate as well as a missing node.
    // The pointers are a snapshot: call it again after running frames or sending a message, since
    // effects remove and replace their nodes.
    std::vector<engine::Node*> tagged(int tag) const {
        std::vector<engine::Node*> out;
        for (engine::Node* child : board->getChildren())
            if (child->getTag() == tag) out.push_back(child);
        return out;
    }
    // The gate-line icons drawn now (tag 5000 + line type).
    std::vector<engine::Node*> gateLines() const {
        std::vector<engine::Node*> out;
        for (engine::Node* child : board->getChildren())
            if (child->getTag() >= CObjectBoard::tagGATE_LINE &&
                child->getTag() < CObjectBoard::tagGATE_LINE + CObjectBoard::kGateLineTypes)
                out.push_back(child);
        return out;
    }
    // Returns the first match in child order, so it proves that a scene is shown but not that it
    // is shown once.
    engine::Node* showing(const std::string& scene) const {
        for (engine::Node* child : board->getChildren())
            if (shows(child, scene)) return child;
        return nullptr;
    }
    // Changes only the two hole fields and keeps the rest of the square's state. In the tests 1 in
    // the first field makes a black hole and 2 a white one; a sand hell has its own field.
    void holeState(int square, int8_t blackHole, int8_t sandHell) {
        stSTRUCT_INFO info = blocks[square]->getStructInfo();
        info.cBlackHole = blackHole;
        info.cSandHell = sandHell;
        blocks[square]->give(info);
    }

    engine::Scene* scene = nullptr;
    FakeScene link;
    boardtest::RegionTable regions;
    cInGameHelper* helper = nullptr;
    WideBoard* board = nullptr;
    std::vector<WideBlock*> blocks;
};

// ---------------------------------------------------------------------------------------------
// shake

TEST_F(BoardWide, ShakeDrawsFiveXThenFiveYAndAlternatesTheirSigns) {
    // Strength 1: x and y are drawn from {-1, 0}; a step on the same side as the one before
    // swings to the other (seed 7's -1, -1 becomes -1, 1).
    struct Case {
        long seed;
        int x[5], y[5];
    };
    // A 1 in these rows can only come from a swing. For seed 7 the x draws are 0, -1, -1, -1, -1:
    // the third swings to 1, the fourth is compared with that 1 and stays -1, and the fifth swings
    // again. In its y row the 0 in between lets the next -1 stand.
    const Case cases[] = {{1, {-1, 0, 0, 0, 0}, {0, -1, 0, 0, -1}},
                          {7, {0, -1, 1, -1, 1}, {-1, 0, -1, 1, 0}},
                          {42, {0, 0, 0, -1, 0}, {0, -1, 0, 0, 0}}};
    for (const Case& c : cases) {
        srand48(c.seed);
        const CObjectBoard::ShakeOffsets got = CObjectBoard::drawShakeOffsets(1);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(got.x[i], c.x[i]) << c.seed << " x" << i;
            EXPECT_EQ(got.y[i], c.y[i]) << c.seed << " y" << i;
        }
    }
    // The strength bounds x, and half of it bounds y: strength 10 allows 10 sideways but only 5 up
    // or down. A swing changes the sign and must not break these bounds.
    srand48(99);
    for (int round = 0; round < 50; ++round) {
        const CObjectBoard::ShakeOffsets o = CObjectBoard::drawShakeOffsets(10);
        for (int i = 0; i < 5; ++i) {
            EXPECT_LE(std::abs(o.x[i]), 10);
            EXPECT_LE(std::abs(o.y[i]), 5);
        }
    }
}

TEST_F(BoardWide, ShakeMovesThroughTheFirstFourOffsetsAndComesToRest) {
    const engine::Vec2 rest(100, 50);
    board->rest(rest);
    srand48(5);
    const CObjectBoard::ShakeOffsets o = CObjectBoard::drawShakeOffsets(8);
    // Seeding again with the same number makes the shake below draw the very offsets that o
    // already holds, so the expected path is known without looking inside the board.
    srand48(5);
    board->BOARD_ATTACK_SHAKE(0, nullptr, 8);
    // Step ends: 0.01, 0.04, 0.08, 0.13, 0.19, 0.20 s; each eased move is all but there near its end.
    const float ends[4] = {0.04f, 0.08f, 0.13f, 0.19f};
    float t = 0;
    for (int i = 0; i < 4; ++i) {
        // Stops within a frame of the step's end, when the board is almost at its target; the 0.6
        // tolerance covers what the easing has left. The targets count from the rest position and
        // do not add up from step to step.
        while (t < ends[i] - 0.0025f) {
            engine::Director::getInstance()->mainLoop(0.0025f);
            t += 0.0025f;
        }
        EXPECT_NEAR(board->getPosition().x, rest.x + o.x[i], 0.6f) << i;
        EXPECT_NEAR(board->getPosition().y, rest.y + o.y[i], 0.6f) << i;
    }
    // Runs well past 0.20 s, after which the board must be exactly at rest, or repeated shakes
    // would make it drift.
    frames(0.1f, 0.01f);
    EXPECT_FLOAT_EQ(board->getPosition().x, rest.x);
    EXPECT_FLOAT_EQ(board->getPosition().y, rest.y);
}

// ---------------------------------------------------------------------------------------------
// gates (left 4, top 12, right 20, bottom 28)

TEST_F(BoardWide, GateLinesFollowTheLinks) {
    EXPECT_EQ(board->getGateLineType(4, false), -1);  // no link yet
    // The link 4 to 20 is type 1, left to right, and the icon's tag is 5000 + type, hence 5001.
    board->BOARD_GATE_LINE(0, nullptr, 4, 20, false);
    ASSERT_EQ(tagged(5001).size(), 1u);
    EXPECT_TRUE(shows(tagged(5001)[0], "left-right"));
    // The link back makes the pair mutual. One two-way icon (type 13) replaces the one-way one;
    // two icons would lie over each other.
    board->BOARD_GATE_LINE(0, nullptr, 20, 4, false);
    ASSERT_EQ(gateLines().size(), 1u);
    EXPECT_TRUE(tagged(5001).empty());
    ASSERT_EQ(tagged(5013).size(), 1u);
    EXPECT_EQ(tagged(5013)[0]->getLocalZOrder(), -100);
    EXPECT_TRUE(shows(tagged(5013)[0], "left-right2"));
    // Forced one way, the same pair reads as its ordered type.
    EXPECT_EQ(board->getGateLineType(20, true), 6);

    board->BOARD_GATE_LINE(0, nullptr, 12, 0, false);  // a square without a line
    EXPECT_EQ(gateLines().size(), 1u);
    // Square 4 still points at 20, so this link is one-way (type 9) and the mutual line between 4
    // and 20 stays.
    board->BOARD_GATE_LINE(0, nullptr, 28, 4, false);  // bottom -> left, left points elsewhere
    ASSERT_EQ(tagged(5009).size(), 1u);
    EXPECT_TRUE(shows(tagged(5009)[0], "bottom-left"));
    EXPECT_EQ(gateLines().size(), 2u);
    // Destination 0 means no link, so square 0 can never be the far end of a gate.
    board->BOARD_GATE_LINE(0, nullptr, 28, 0, false);  // cleared: its line goes
    EXPECT_TRUE(tagged(5009).empty());
    EXPECT_EQ(gateLines().size(), 1u);
}

TEST_F(BoardWide, AGateRiderFollowsTheRailsCellTenUntilTheRideStops) {
    stSTRUCT_INFO info = blocks[4]->getStructInfo();
    // The link is written straight into the square, so the ride finds its far gate (20) without a
    // line being drawn first.
    info.iGateBlock = 20;
    blocks[4]->give(info);
    CObjectPlayer* piece = testsupport::seatPiece(0);
    board->addChild(piece);
    CInGameData::sharedClass()->setObjectPlayer(0, piece);
    piece->setCurBlockNum(4);
    piece->setWalkTarget(4);
    // A place no square has, so that a piece still waiting cannot be taken for one already riding.
    piece->setPosition(engine::Vec2(-300, -300));
    piece->PLAYER_GATE_MOVE(0, nullptr, 22, 0);
    engine::Node* rail = board->getChildByTag(CObjectBoard::tagGATE_RAIL);
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(piece->getLocalZOrder(), 3104);
    // The piece counts as standing on the far gate from the moment the ride begins, although on
    // screen it has not moved yet.
    EXPECT_EQ(piece->getCurBlockNum(), 20);
    // The cell's offsets are in the rail's own space. Going through world space applies the rail's
    // position and any scale or rotation before the result is compared with the piece, a child of
    // the board.
    auto onBoard = [&](float x, float y) { return board->convertToNodeSpace(rail->convertToWorldSpace(engine::Vec2(x, y))); };
    // Before the rail's start entry (100 ms) the piece waits where it stood.
    frames(0.05f, 0.01f);
    EXPECT_EQ(piece->getPosition(), engine::Vec2(-300, -300));
    // Then it sits on the rider's centre: cell 10 moves (100, 50) in 500 ms.
    struct Sample {
        float until;
        float x, y;
    } samples[] = {{0.25f, 50, 25}, {0.35f, 70, 35}};
    // The cell's motion counts from the rail's first frame, not from the start entry at 100 ms. At
    // 0.25 s it is halfway through its 500 ms, so (50, 25); at 0.35 s it has done 70 percent, so
    // (70, 35).
    float t = 0.05f;
    for (const Sample& s : samples) {
        frames(s.until - t, 0.01f);
        t = s.until;
        const engine::Vec2 want = onBoard(s.x, s.y);
        EXPECT_NEAR(piece->getPositionX(), want.x, 2.5f) << s.until;
        EXPECT_NEAR(piece->getPositionY(), want.y, 1.5f) << s.until;
    }
    // At the stop entry (400 ms) the ride ends in a walk to the gate's destination.
    frames(0.1f, 0.01f);
    EXPECT_EQ(piece->getWalkTarget(), 22);
    EXPECT_TRUE(piece->isMoving());
}

TEST_F(BoardWide, GateTypesOfEveryPair) {
    struct Case {
        int from, to;
        bool back;
        int type;
    };
    // One-way links take 0 to 11, three for each starting side in the order left, top, right,
    // bottom. Mutual links take 13 to 18, one for each pair of sides. The last row points at a
    // square that is no gate and so has no type.
    const Case cases[] = {{4, 12, false, 0},  {4, 20, false, 1},  {4, 28, false, 2},  {12, 4, false, 3},
                          {12, 20, false, 4}, {12, 28, false, 5}, {20, 4, false, 6},  {20, 12, false, 7},
                          {20, 28, false, 8}, {28, 4, false, 9},  {28, 12, false, 10}, {28, 20, false, 11},
                          {4, 20, true, 13},  {12, 28, true, 14}, {4, 12, true, 15},  {12, 20, true, 16},
                          {20, 28, true, 17}, {4, 28, true, 18},  {4, 5, false, -1}};
    for (const Case& c : cases) {
        // Links left from the case before would change the answer: with 4 to 12 still set, the
        // case 12 to 4 would read as the mutual type 15 and not as 3.
        for (WideBlock* block : blocks) {
            stSTRUCT_INFO info = block->getStructInfo();
            info.iGateBlock = 0;
            block->give(info);
        }
        stSTRUCT_INFO info = blocks[c.from]->getStructInfo();
        info.iGateBlock = c.to;
        blocks[c.from]->give(info);
        if (c.back) {
            stSTRUCT_INFO back = blocks[c.to]->getStructInfo();
            back.iGateBlock = c.from;
            blocks[c.to]->give(back);
        }
        EXPECT_EQ(board->getGateLineType(c.from, false), c.type) << c.from << "->" << c.to;
        // The type is used as an index into the name table, so -1 must not get this far.
        if (c.type >= 0) { EXPECT_STRNE(CObjectBoard::GateSceneName[c.type], ""); }
    }
}

// ---------------------------------------------------------------------------------------------
// holes

TEST_F(BoardWide, BlackHoleWaitsForTheBlockerThenLoops) {
    holeState(9, 1, 0);
    engine::Node* blocker = engine::Node::create();
    // While a child with this tag is on the board, the black hole puts off its start and asks
    // again 200 ms later.
    board->addChild(blocker, 0, CObjectBoard::tagBLACKHOLE_BLOCKER);
    board->BOARD_START_BLACKHOLE_EFFECT(0, nullptr, 9);
    EXPECT_TRUE(tagged(5442).empty());
    clockTo(1201);  // retried, the blocker still there: again in 200 ms
    EXPECT_TRUE(tagged(5442).empty());
    blocker->removeFromParent();
    // The first retry was due at 1200 and came at 1201, so the next is due at 1401. 1402 is the
    // first tick past it.
    clockTo(1402);
    ASSERT_EQ(tagged(5442).size(), 1u);
    engine::Node* start = tagged(5442)[0];
    EXPECT_TRUE(shows(start, "blackhole_2_a"));
    EXPECT_EQ(start->getLocalZOrder(), blocks[9]->getBaseZorder() + 1);
    // The loop is made together with the opening but stays hidden until the opening has played
    // out, so the hole never shows both.
    ASSERT_EQ(tagged(5443).size(), 1u);
    EXPECT_FALSE(tagged(5443)[0]->isVisible());
    frames(0.5f);
    EXPECT_TRUE(tagged(5442).empty());
    ASSERT_EQ(tagged(5443).size(), 1u);
    EXPECT_TRUE(tagged(5443)[0]->isVisible());
    EXPECT_TRUE(shows(tagged(5443)[0], "blackhole_2_b"));

    // The closing scene plays over the loop, which fades to nothing first and is removed a little
    // later. The next checks catch both moments: at 0.55 s it is still there but fully
    // transparent, at 0.65 s it is gone.
    board->BOARD_END_BLACKHOLE_EFFECT(9);
    engine::Node* end = showing("blackhole_2_c");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->getLocalZOrder(), blocks[9]->getBaseZorder() + 1);
    frames(0.55f);
    ASSERT_EQ(tagged(5443).size(), 1u);
    EXPECT_EQ(tagged(5443)[0]->getOpacity(), 0);
    frames(0.1f);
    EXPECT_TRUE(tagged(5443).empty());
}

TEST_F(BoardWide, HoleArtFollowsTheFieldAndTheCorner) {
    // Square 8 is a corner, so its art is number 5, while square 9 on the same side uses 2 in the
    // test above. The end effect also plays here without a start before it.
    holeState(8, 1, 0);
    board->BOARD_END_BLACKHOLE_EFFECT(8);
    auto* corner = dynamic_cast<CCZqSpriteACT*>(showing("blackhole_5_c"));
    ASSERT_NE(corner, nullptr);
    EXPECT_NE(corner->getResolvedFileName().find("GameEffectBoardLuckyitem"), std::string::npos);
    holeState(13, 0, 1);  // a sand hell draws from the black-out art
    board->BOARD_START_BLACKHOLE_EFFECT(0, nullptr, 13);
    ASSERT_EQ(tagged(5442).size(), 1u);
    auto* sand = dynamic_cast<CCZqSpriteACT*>(tagged(5442)[0]);
    ASSERT_NE(sand, nullptr);
    EXPECT_NE(sand->getResolvedFileName().find("GameEffectBlackOut"), std::string::npos);
    holeState(14, 0, 0);  // no hole: nothing
    board->BOARD_START_BLACKHOLE_EFFECT(0, nullptr, 14);
    // The one node left is the sand hell of square 13; square 14 added none.
    EXPECT_EQ(tagged(5442).size(), 1u);
}

TEST_F(BoardWide, WhiteHoleGlowsLoopsAndClears) {
    holeState(17, 2, 0);
    board->BOARD_START_WHITEHOLE_EFFECT(0, nullptr, 17);
    EXPECT_EQ(tagged(5445).size(), 1u);
    EXPECT_EQ(tagged(5446).size(), 1u);
    frames(0.5f);
    EXPECT_TRUE(tagged(5446).empty());
    ASSERT_EQ(tagged(5447).size(), 1u);
    EXPECT_TRUE(tagged(5447)[0]->isVisible());
    // A black hole is opened too, so that the clear below has both kinds to remove, on two
    // different squares.
    holeState(9, 1, 0);
    board->BOARD_START_BLACKHOLE_EFFECT(0, nullptr, 9);
    board->setOpacityBlackWhiteHoleEffect(100);
    frames(0.35f);
    EXPECT_EQ(tagged(5447)[0]->getOpacity(), 100);
    board->BOARD_CLEAR_BLACKHOLE_EFFECT(0, nullptr);
    // The range takes in the black hole's tags (5442, 5443) and the white hole's (5445 to 5447).
    for (int tag = 5442; tag <= 5447; ++tag) EXPECT_TRUE(tagged(tag).empty()) << tag;
}

// ---------------------------------------------------------------------------------------------
// domes, flag, magnets

TEST_F(BoardWide, DomeStartsOnceAndEndsWithTheLastSlot) {
    // A dome's tag is 5890 + square, so square 6 gives 5896 and the next test's square 7 gives
    // 5897.
    board->BOARD_INSTALL_RGN_PROTECTION(-1, nullptr, 6, 0);
    ASSERT_EQ(tagged(5896).size(), 1u);
    engine::Node* dome = tagged(5896)[0];
    EXPECT_TRUE(dome->isVisible());
    EXPECT_EQ(dome->getLocalZOrder(), blocks[6]->getPlayerZorder() + 2);
    // A second slot on the same square shares the dome: the node stays the same, and no second
    // start plays.
    board->BOARD_INSTALL_RGN_PROTECTION(-1, nullptr, 6, 2);
    ASSERT_EQ(tagged(5896).size(), 1u);
    EXPECT_EQ(tagged(5896)[0], dome);
    frames(0.1f);  // the start was set to its end: the idle loop took its place
    ASSERT_EQ(tagged(5896).size(), 1u);
    EXPECT_TRUE(shows(tagged(5896)[0], "protection_idle"));
    // Slot 2 still protects the square, so the dome keeps idling. Only when the last slot is taken
    // out does the end scene replace it.
    board->BOARD_UNINSTALL_RGN_PROTECTION(0, nullptr, 6, 0);
    EXPECT_TRUE(shows(tagged(5896)[0], "protection_idle"));
    board->BOARD_UNINSTALL_RGN_PROTECTION(0, nullptr, 6, 2);
    ASSERT_EQ(tagged(5896).size(), 1u);
    EXPECT_TRUE(shows(tagged(5896)[0], "protection_end"));
}

TEST_F(BoardWide, DelayedDomeStaysHiddenUntilItsTime) {
    board->BOARD_INSTALL_RGN_PROTECTION(300, nullptr, 7, 0);
    ASSERT_EQ(tagged(5897).size(), 1u);
    EXPECT_FALSE(tagged(5897)[0]->isVisible());
    // The delay passes with the director's frames; the telegram clock stands still in this test.
    frames(0.35f);
    EXPECT_TRUE(tagged(5897)[0]->isVisible());
}

TEST_F(BoardWide, ActiveDomeIsNotRestartedBeforeItsOverlapMark) {
    board->BOARD_ACTIVE_RGN_PROTECTION_PLAYER(0, nullptr, 6, 0);
    ASSERT_EQ(tagged(5896).size(), 1u);
    engine::Node* first = tagged(5896)[0];
    testsupport::HeldRef held(first);  // no replacement can take its address
    EXPECT_TRUE(shows(first, "protection_active"));
    frames(0.3f);
    board->BOARD_ACTIVE_RGN_PROTECTION_PLAYER(0, nullptr, 6, 0);
    EXPECT_EQ(tagged(5896)[0], first);
    // 0.3 + 0.4 = 0.7 s since the first call. The refused call at 0.3 s did not restart the count,
    // or only 0.4 s would have passed and the dome would be kept again.
    frames(0.4f);  // past the 0.6 s mark
    board->BOARD_ACTIVE_RGN_PROTECTION_PLAYER(0, nullptr, 6, 0);
    ASSERT_EQ(tagged(5896).size(), 1u);
    EXPECT_NE(tagged(5896)[0], first);
}

TEST_F(BoardWide, AirplaneFlagMovesAndChangesLayer) {
    board->BOARD_PRIVATE_AIRPLANE_MARK(0, nullptr, 3, 1, 0);
    ASSERT_EQ(tagged(5269).size(), 1u);
    engine::Node* flag = tagged(5269)[0];
    EXPECT_TRUE(flag->isVisible());
    EXPECT_EQ(flag->getLocalZOrder(), 900);
    // The same node is moved, not replaced. With 0 in place of 1 it is hidden and goes to the
    // upper layer, 5000 instead of 900.
    board->BOARD_PRIVATE_AIRPLANE_MARK(0, nullptr, 12, 0, 0);
    ASSERT_EQ(tagged(5269).size(), 1u);
    EXPECT_FALSE(flag->isVisible());
    EXPECT_EQ(flag->getLocalZOrder(), 5000);
    EXPECT_EQ(flag->getPosition(), blocks[12]->getBlockCenterByBoard());
}

TEST_F(BoardWide, MagnetMarksNameTheirSideAndKind) {
    // The number is the side plus one (3 gives 1, 25 gives 4), and 5 for the corner, 16. Kind 1
    // uses the plain magnet art; 64 and 138 use the EX art.
    EXPECT_EQ(board->magnetSceneName(blocks[3], 1), "magnet_bg1");
    EXPECT_EQ(board->magnetSceneName(blocks[16], 64), "magnetEX_bg5");
    EXPECT_EQ(board->magnetSceneName(blocks[25], 138), "magnetEX_bg4");
    // The range wraps around square 0: two squares back are 30 and 31, two ahead are 1 and 2. 30
    // and 31 lie on the last side and give magnet_bg4, while a bg5 mark could only come from
    // corner 0 itself.
    board->showMagnetLine(0, 2, static_cast<SKILL_TYPE>(1));
    int marks = 0;
    for (engine::Node* child : board->getChildren())
        if (child->getLocalZOrder() == 900 && dynamic_cast<CCZqSpriteACT*>(child)) ++marks;
    EXPECT_EQ(marks, 4);  // 30, 31, 1, 2: the magnet's own square shows its own effect
    EXPECT_NE(showing("magnet_bg4"), nullptr);
    EXPECT_EQ(showing("magnet_bg5"), nullptr);
    board->showMagnetLine(-1, 2, static_cast<SKILL_TYPE>(1));
    board->showMagnetLine(3, 0, static_cast<SKILL_TYPE>(1));
    marks = 0;
    for (engine::Node* child : board->getChildren())
        if (child->getLocalZOrder() == 900 && dynamic_cast<CCZqSpriteACT*>(child)) ++marks;
    EXPECT_EQ(marks, 4);  // no square (-1) and no range (0) draw nothing
}

// ---------------------------------------------------------------------------------------------
// boss (map kind 5; towers on 3 and 11)

TEST_F(BoardWide, BossAppearsOnTheBoardTimeline) {
    // The boss is made only on map kind 5, so the kind is set for the creation and put back before
    // the square-dependent steps.
    gGlobal->getRoomInfo()->mapKind = 5;
    board->BOARD_BOSS_REGEN_UPDATE(0, nullptr, 9, 1, 2);
    CBossMonster* boss = CInGameData::sharedClass()->getBossMonster();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getLocalZOrder(), 3002);
    EXPECT_EQ(boss->getBossKind(), 1);  // the kind of square 9's side
    EXPECT_TRUE(boss->getIsAppear());
    board->BOARD_BOSS_REGEN_UPDATE(0, nullptr, 20, 1, 2);  // kept
    EXPECT_EQ(CInGameData::sharedClass()->getBossMonster(), boss);
    gGlobal->getRoomInfo()->mapKind = 0;  // the fixture's square table (towers on 3 and 11) is kind 0's

    board->BOARD_BOSS_APPEAR_PROCESS(0, nullptr, 9, 0, 0, 0);
    EXPECT_NE(showing("BossAppear_02"), nullptr);
    // A telegram falls due on the first tick past its time.
    clockTo(1000 + 750);
    EXPECT_EQ(boss->getState(), CBossMonster::STATE_IDLE);
    clockTo(1000 + 751);
    EXPECT_EQ(boss->getState(), CBossMonster::STATE_APPEAR);
    EXPECT_TRUE(boss->isVisible());
    // The description and the money flight wait for 3750 ms. On that very millisecond neither has
    // run, so the flight's telegram is still queued and the tower has not changed state.
    clockTo(1000 + 3750);
    EXPECT_NE(blocks[3]->getState(), 12);
    EXPECT_TRUE(CMessenger::sharedClass()->isExistMessage(CBossMonster::TEL_MONEY_FLY));
    clockTo(1000 + 3751);  // description (its squares idle after 1500 - 1000 ms) and the money flight
    // The towers 3 and 11 take state 12, while gate 4 takes 20.
    EXPECT_EQ(blocks[3]->getState(), 12);
    EXPECT_EQ(blocks[11]->getState(), 12);
    EXPECT_EQ(blocks[4]->getState(), 20);
    EXPECT_FALSE(CMessenger::sharedClass()->isExistMessage(CBossMonster::TEL_MONEY_FLY));
}

TEST_F(BoardWide, BossCastWaitsWholeSecondsThenAttacks) {
    gGlobal->getRoomInfo()->mapKind = 5;
    board->createBoss(9, 1, 2);
    CBossMonster* boss = CInGameData::sharedClass()->getBossMonster();
    ASSERT_NE(boss, nullptr);
    gGlobal->getRoomInfo()->mapKind = 0;  // the fixture's square table (towers on 3 and 11) is kind 0's
    // Tower 3 becomes mine; the fields not named are zero, and the square's earlier struct is
    // dropped whole.
    stSTRUCT_INFO mine{};
    mine.bOwnerFlag = 1;
    mine.OwnerServPNum = kMe;
    blocks[3]->give(mine);
    // The wait is cut down to whole seconds, so a 1.9 s cast gives 1000 ms and the attack starts
    // before the cast has finished playing.
    EXPECT_EQ(board->showBossAttackCastEffect(0, 3, false), 1000);  // a 1.9 s cast
    EXPECT_EQ(board->playBossAttackEffect(0, 3, false), 300);        // its "<scene>pang" starts at 300
    board->BOARD_BOSS_ATTACK_CAST_EFFECT(0, nullptr, 0, 0, 0, true);
    const auto afterAttack = [] { return CMessenger::sharedClass()->isExistMessage(CBossMonster::TEL_ATTACKED_AFTER_PROCESS); };
    clockTo(1000 + 1000);
    EXPECT_FALSE(afterAttack());
    // The cast wait ends at 1000 and is delivered at 1001. The 300 ms of the attack count from
    // there, so the follow-up is due at 1301 and arrives at 1302.
    clockTo(1000 + 1001);
    EXPECT_TRUE(afterAttack());      // the damage effect ran and its processing waits
    EXPECT_NE(boss->getState(), CBossMonster::STATE_ENCOUNTER);
    clockTo(1000 + 1302);
    EXPECT_EQ(boss->getState(), CBossMonster::STATE_ENCOUNTER);
    CCZqSprite* shown = bosstest::bossActivity(boss);
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(shown->getMultiSceneName(shown->aniGetDrawingNo()), "bossEncounter2x");
    // Damage 0 kills the boss: the death, not the idle, follows the 0.9 s encounter.
    clockTo(1000 + 1302 + 1000);
    EXPECT_EQ(boss->getState(), CBossMonster::STATE_DIE);
}

TEST_F(BoardWide, NoBossOffTheBossMap) {
    // SetUp leaves the map kind at 0, so the call must do nothing.
    board->createBoss(9, 1, 2);
    EXPECT_EQ(CInGameData::sharedClass()->getBossMonster(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// parade car

class ParadeCase : public BoardWide {
protected:
    void SetUp() override {
        BoardWide::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the lines below would run on a null board.
        if (HasFatalFailure()) return;
        gGlobal->getRoomInfo()->mapKind = 4;
        board->BOARD_PARADE_CAR_COME_OUT(0, nullptr, 4);
        car = CInGameData::sharedClass()->getParadeCar();
        ASSERT_NE(car, nullptr);
    }
    CParadeCar* car = nullptr;
};

TEST_F(ParadeCase, DriveOntoACornerTurnsBrakesThenBreathes) {
    // The number in the scene name is the side the car is on; square 4 lies on side 0.
    EXPECT_EQ(figureScene(car), "breath_0");
    EXPECT_EQ(car->getLocalZOrder(), blocks[4]->getPlayerZorder());
    EXPECT_NE(showing("ParadecarBlock_1"), nullptr);
    board->BOARD_PARADE_CAR_MOVE(0, nullptr, 8);
    EXPECT_EQ(figureScene(car), "go_0");
    // The drive takes one second: at 0.95 s the car still drives, and at 1.05 s the next scene has
    // begun.
    frames(0.95f);
    EXPECT_EQ(figureScene(car), "go_0");
    frames(0.1f);
    EXPECT_EQ(figureScene(car), "change_0");  // side 1's corner turns from side 0
    EXPECT_EQ(car->getAniState(), CParadeCar::ANI_CORNER);
    EXPECT_EQ(car->getPosition(), blocks[8]->getBlockPositionByPlayer());
    EXPECT_EQ(car->getLocalZOrder(), blocks[8]->getPlayerZorder());
    frames(0.35f);
    // The brake already faces the new side, so it is stop_1, although the turn before it was named
    // after side 0.
    EXPECT_EQ(figureScene(car), "stop_1");
    frames(0.35f);
    EXPECT_EQ(figureScene(car), "breath_1");
    EXPECT_EQ(car->getAniState(), CParadeCar::ANI_IDLE);
}

TEST_F(ParadeCase, DriveOntoAStraightSquareOnlyBrakes) {
    board->BOARD_PARADE_CAR_MOVE(0, nullptr, 5);
    frames(1.05f);
    EXPECT_EQ(figureScene(car), "stop_0");
    frames(0.35f);
    EXPECT_EQ(figureScene(car), "breath_0");
    // A turn asked from outside plays the previous side's turn when the current scene (the
    // brake) ends; the turn leaves the car idle, so the breathing follows.
    board->BOARD_PARADE_CAR_MOVE(0, nullptr, 6);
    frames(1.05f);
    EXPECT_EQ(figureScene(car), "stop_0");
    // Square 6 is on side 0, and the side before it wraps around to 3, hence change_3.
    car->setAniState(CParadeCar::ANI_TURN);
    frames(0.35f);
    EXPECT_EQ(figureScene(car), "change_3");
    EXPECT_EQ(car->getAniState(), CParadeCar::ANI_IDLE);
    frames(0.35f);
    EXPECT_EQ(figureScene(car), "breath_0");
}

// The car takes the piece z-order of the square it drove to once the drive ends.
TEST_F(ParadeCase, DriveEndTakesTheNewSquaresZOrder) {
    // With equal z-orders the checks below would pass whether or not the car changed its own.
    ASSERT_NE(blocks[4]->getPlayerZorder(), blocks[12]->getPlayerZorder());
    board->BOARD_PARADE_CAR_MOVE(0, nullptr, 12);
    // The square number changes as soon as the drive starts, but the z-order only when it ends, so
    // for that second the two belong to different squares.
    EXPECT_EQ(car->getRgnNum(), 12);
    frames(0.9f);
    EXPECT_EQ(car->getLocalZOrder(), blocks[4]->getPlayerZorder());
    frames(0.2f);
    EXPECT_EQ(car->getLocalZOrder(), blocks[12]->getPlayerZorder());
}

TEST_F(ParadeCase, SecondComeOutKeepsTheCar) {
    board->BOARD_PARADE_CAR_COME_OUT(0, nullptr, 10);
    EXPECT_EQ(CInGameData::sharedClass()->getParadeCar(), car);
    // The later call leaves the car where it was: still on square 4, not on 10.
    EXPECT_EQ(car->getRgnNum(), 4);
}

// Uses no fixture, so the test puts no squares on a board; the factory must return null and not a
// car without a place.
TEST(ParadeCarAlone, MissingSquareMakesNoCar) {
    EXPECT_EQ(CParadeCar::createParadeCar(3), nullptr);
}

// ---------------------------------------------------------------------------------------------
// bubble texts

TEST(BubbleTexts, EmoticonPairsAreStrictNumbers) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Spaces and commas both separate numbers, and several bracketed groups add up to one list.
    EXPECT_EQ(CObjectBoard::emoticonPairs("(1 2 3 4)"), (Pairs{{"1", "2"}, {"3", "4"}}));
    EXPECT_EQ(CObjectBoard::emoticonPairs("(1,2)(3,4)"), (Pairs{{"1", "2"}, {"3", "4"}}));
    // One bad part rejects the whole text. "(1 2 3)" gives nothing, not the pair 1, 2 with the 3
    // dropped. Missing brackets, a five-digit number, a sign, format characters and an empty list
    // are refused as well.
    for (const char* bad : {"1 2", "(1 x)", "(1 2 3)", "(12345 1)", "(%s %n)", "(-1 2)", "", "()"})
        EXPECT_TRUE(CObjectBoard::emoticonPairs(bad).empty()) << bad;
    EXPECT_STREQ(CObjectBoard::deedPaperScene(1), "Change");
    EXPECT_STREQ(CObjectBoard::deedPaperScene(2), "Give");
    EXPECT_STREQ(CObjectBoard::deedPaperScene(4), "Rent");
    EXPECT_STREQ(CObjectBoard::deedPaperScene(3), "Receipt");
}

TEST_F(BoardWide, MutedChatStillEntersTheHistory) {
    // The board needs its match scene to take chat.
    putBoardInMatchScene();
    board->setMuteChat(true);
    // The history belongs to the global object and may hold lines from earlier tests, so the check
    // is on growth by one and not on a fixed size.
    const size_t before = gGlobal->getChatList(eCHAT_MSG_TYPE_FIRST)->size();
    board->BOARD_ALARM_CHAT(0, nullptr, 888, "hello", 5, 1, 1);
    ASSERT_EQ(gGlobal->getChatList(eCHAT_MSG_TYPE_FIRST)->size(), before + 1);
    EXPECT_EQ(gGlobal->getChatList(eCHAT_MSG_TYPE_FIRST)->back().chat, "hello");
}

TEST_F(BoardWide, RecommendationNeedsAStrictValidSquare) {
    // The recommendation marks (four, each a scene of its own) and the HUDs' layouts.
    testsupport::TempDir art;
    std::string marks;
    for (int n = 0; n < 4; ++n)
        marks += std::string(n ? "," : "") + R"({"name": "recom_)" + std::to_string(n) +
                 R"(", "tracks": [{"name": "", "scene": {"scene": "mark", "x": 0, "y": 0}}]})";
    // The four multi-scenes all play the same 20 x 20 mark, so the marks look alike and only the
    // scene name tells which one the board chose.
    ASSERT_TRUE(art.write("spr/Block_Recom.zqspr",
                          R"({"format": "zqspr", "version": 1, "images": [{"fill": [255, 0, 255, 255], "width": 20, "height": 20}],)"
                          R"("sheets": [{"image": 0, "rect": [0, 0, 20, 20], "offset": [-10, -10]}], "scenes": [)"
                          R"({"name": "mark", "playTime": 1000, "layers": [{"name": "face", "keys": [{"time": 0, "sheet": 0}]}]}],)"
                          R"("multiScenes": [)" + marks + "]}"));
    ZqFileUtils::AddSearchPath(art.path().c_str());
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/hud"));
    ZqFileUtils::ClearSearchPath();
    testsupport::ScopedRestore<std::string> font(CCZqUILayer::s_defaultFontName,
                                                 ::testsupport::fixturePath("/fonts/DejaVuSans.ttf"));
    // Gives the name and position of each mark, so one call shows whether there is a mark, which
    // one, where, and whether it was drawn twice.
    auto marked = [this] {
        std::vector<std::pair<std::string, engine::Vec2>> out;
        for (engine::Node* child : board->getChildren())
            for (int n = 0; n < 4; ++n)
                if (shows(child, "recom_" + std::to_string(n))) out.emplace_back("recom_" + std::to_string(n), child->getPosition());
        return out;
    };
    // Without a HUD nothing is recommended, whatever the text.
    board->BOARD_ALARM_BLOCK_RECOME(0, nullptr, 0, "<5,3>", 5, 2);
    EXPECT_TRUE(marked().empty());
    // The HUDs of the match: the board in its match scene, the seats in the room's order.
    putBoardInMatchScene();
    stETC_ROOM_INFO* room = gGlobal->getEtcRoomInfo();
    // The room data outlives the test, so it is reset when the scope ends, also when an assertion
    // returns early.
    testsupport::AtScopeEnd unseat([room] { *room = stETC_ROOM_INFO(); });
    for (int seat = 0; seat < 4; ++seat) room->values[3 + seat] = seat;
    // Needs the seats written above and the board inside its match scene. The HUD is asserted next
    // because without one the bad texts below would mark nothing for the wrong reason.
    board->BOARD_SET_STARTINFO(0, nullptr, false);
    ASSERT_NE(board->getUIHud(0), nullptr);
    // Bad texts mark nothing: no '<', a square or mark that is no plain number, a square off the
    // board, and a text that its length cuts before the mark.
    for (auto [text, length] : {std::pair<const char*, int>{"5,3", 3}, {"<5x,3>", 6}, {"<5,3x>", 6}, {"<40,3>", 6},
                                {"<-1,3>", 6}, {"<5,3>", 3}}) {
        board->BOARD_ALARM_BLOCK_RECOME(0, nullptr, 0, text, length, 2);
        EXPECT_TRUE(marked().empty()) << text << " " << length;
    }
    // The text is taken within its length only: the mark it names shows on the square.
    board->BOARD_ALARM_BLOCK_RECOME(0, nullptr, 0, "<5,3>trailing", 5, 2);
    const auto shown = marked();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "recom_3");
    EXPECT_EQ(shown[0].second, blocks[5]->getBlockCenterByBoard());
}

}  // namespace
