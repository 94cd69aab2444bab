// The board's structure changes (timed builds and removals from the difference of two records),
// the buildable-square walk, team structures and abilities, and what the squares answer about
// prices, tolls, camps and monopolies on a 32-square board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardRegionFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "model/cUtil.h"
#include "support/ScopedRestore.h"
#include "zqrender/ZqFileUtils.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/SeatPiece.h"

namespace {

// The text children a square made, in the order it made them: its toll text, then its
// multiple's "X".
std::vector<CCZqFont*> squareTexts(engine::Node* square) {
    // Callers index this list: with both texts present, 0 is the toll and 1 is the "X" text. A
    // square that has drawn neither gives an empty list, so check the size before indexing.
    std::vector<CCZqFont*> texts;
    for (engine::Node* child : square->getChildren())
        if (auto* font = dynamic_cast<CCZqFont*>(child)) texts.push_back(font);
    return texts;
}

// Stands in for the match scene where the board and squares reach it through CInGameData. It
// answers that no invisible process is running.
class FakeScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

// The test clock in milliseconds. SetUp makes it the messenger's time source and resets it to
// 1000, and runTo moves it on. Since it is at namespace scope, a lambda without captures can read
// it.
int64_t g_now = 1000;

// A square that writes down every build and removal it is asked for, with the clock's time.
class LogBlock : public CObjectBlock {
public:
    // Builds a bare square through init instead of createBlock, so the index, the line length and
    // the side must be set by hand. The side is the index divided by 8: squares 0 to 7 give 0, 8
    // to 15 give 1 and 31 gives 3. The result is autoreleased, so a parent has to take it to keep
    // it.
    static LogBlock* make(int index) {
        auto* block = new LogBlock();
        block->init();
        block->m_index = index;
        block->m_lineBlockNum = 8;
        block->m_side = index / 8;
        block->autorelease();
        return block;
    }
    // One logged request. The time is the absolute clock value; relative() turns it into an offset
    // before a test compares it.
    struct Call {
        std::string what;
        int colour, mode;
        int64_t at;
        // Compares every field, so that whole logs can be matched against an expected vector,
        // order included.
        bool operator==(const Call& o) const {
            return what == o.what && colour == o.colour && mode == o.mode && at == o.at;
        }
    };
    std::vector<Call> calls;
    // Only counts the requests, since the override below does not pass them on to CObjectBlock.
    int festivalRemovals = 0;
    // A delayed call is written down at the time it fell due (the messenger delivers it on the
    // first dispatch after that time).
    int64_t due = -1;
    // The due time is set before the base class delivers the message, because the delivery runs
    // the logging handler, which asks when(). It goes back to -1 afterwards so that later direct
    // calls are logged at the current clock. A build due at 1400 but delivered at 1500 is
    // therefore logged at 1400.
    void OnMessage(defaulTel* tel) override {
        due = tel->dueTime;
        CObjectBlock::OnMessage(tel);
        due = -1;
    }
    // The value -1 means that no delivery is in progress; from 0 upwards it is a real due time.
    int64_t when() const { return due >= 0 ? due : g_now; }
    // Puts a record on the square directly. Unlike changeStructMsg it requests no builds or
    // removals, so a test can lay down the state before a change without filling the log.
    void setRecord(const stSTRUCT_INFO& info) { setStructInfo(info); }
    void BLOCK_DELETE_FESTIVAL_OLYMPIC(int, CStateMachine*) override { ++festivalRemovals; }
// Each generated override handles one request in two passes. With a delay it posts itself as a
// message carrying colour and mode and logs nothing; when the message comes back without a delay
// it writes the entry, so each request is logged once. The base handler is not called from here,
// so nothing is built on the square.
#define LOG(fn, label, id)                                                                    \
    void fn(int delayMs, CStateMachine* sender, int colour, int mode) override {              \
        if (delayMs > 0) return post(delayMs, sender, id, BlockArgsColourMode{colour, mode}); \
        calls.push_back({label, colour, mode, when()});                                        \
    }
    // Each row ties a handler to its own message id. If a row carried another handler's id, a
    // delayed call would come back as the wrong build or removal, while undelayed calls would
    // still look right.
    LOG(BLOCK_BUILD_LAND, "+land", BLOCK_TEL_BUILD_LAND)
    LOG(BLOCK_BUILD_VILLA, "+villa", BLOCK_TEL_BUILD_VILLA)
    LOG(BLOCK_BUILD_BUILDING, "+building", BLOCK_TEL_BUILD_BUILDING)
    LOG(BLOCK_BUILD_HOTEL, "+hotel", BLOCK_TEL_BUILD_HOTEL)
    LOG(BLOCK_BUILD_LANDMARK, "+landmark", BLOCK_TEL_BUILD_LANDMARK)
    LOG(BLOCK_DESTROY_LAND, "-land", BLOCK_TEL_DESTROY_LAND)
    LOG(BLOCK_DESTROY_VILLA, "-villa", BLOCK_TEL_DESTROY_VILLA)
    LOG(BLOCK_DESTROY_BUILDING, "-building", BLOCK_TEL_DESTROY_BUILDING)
    LOG(BLOCK_DESTROY_HOTEL, "-hotel", BLOCK_TEL_DESTROY_HOTEL)
    LOG(BLOCK_DESTROY_LANDMARK, "-landmark", BLOCK_TEL_DESTROY_LANDMARK)
#undef LOG
};

// A board that writes down which squares the buildable walk asked about.
class WalkBoard : public CObjectBoard {
public:
    // Uses init rather than createBoard, so the board begins without squares and SetUp adds its
    // logging ones. Map kind 0 is the one whose region file the fixture's table fills.
    static WalkBoard* make() {
        auto* board = new WalkBoard();
        board->init();
        board->m_mapKind = 0;
        board->autorelease();
        return board;
    }
    std::vector<int> asked;
    // Off by default, so the board applies the real rule. While it is on, questions are written
    // down and not answered by the rule.
    bool recordOnly = false;
    // In record mode the answer is always false, so no square counts as buildable. The walk then
    // shows its whole range in asked, and BuildUp itself returns false.
    bool BuildUpBlockStateChange(int square, bool checkOnly) override {
        if (!recordOnly) return CObjectBoard::BuildUpBlockStateChange(square, checkOnly);
        asked.push_back(square);
        return false;
    }
};

// Seats two players on a 32-square board whose squares log their requests. Three numberings differ
// here and must not be mixed: this device's player has slot 0, server number 1 and colour 1, while
// the opponent has slot 2, server number 2 and colour 2. Slots 1 and 3 are given no player.
class BoardStruct : public ::testing::Test {
protected:
    static constexpr int kMe = 1;     // this device's server number
    static constexpr int kOther = 2;  // the opponent's

    // The order matters: the clock and the edit hook are set before the tables load, and the
    // tables load before any square is made. Derived fixtures that change options or squares must
    // do so before calling this, since the table is installed here.
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        gGlobal = cGlobal::sharedClass();
        g_now = 1000;
        CMessenger::setTimeSource([] { return g_now; });
        CInGameData::sharedClass()->setSceneGame(&link);
        // The lambda runs during install and calls the virtual editSquares, so a derived fixture's
        // override decides the squares even though the hook is set here.
        regions.edit = [this](std::vector<stRgnInfo>& squares) { editSquares(squares); };
        ASSERT_TRUE(regions.install(gGlobal));
        gGlobal->getRoomInfo()->mapKind = 0;
        gGlobal->getRoomInfo()->seedType = 0;
        gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = 777;
        helper = cInGameHelper::sharedClass();
        helper->setMyPosPNum(kMe);
        helper->SetMyPlayerInfoInGame();
        me = helper->GetPlayerInfo(0);
        me->SetPlayerNum(kMe);
        me->SetPlayerColorIndex(1);
        other = helper->GetPlayerInfo(2);
        other->GetUserInfo()->userUID = 888;
        other->SetPlayerNum(kOther);
        other->SetPlayerColorIndex(2);
        // Slot 0 has the turn. The buildable walk starts from the piece of the player in turn,
        // which is why one test sets this to -1 to leave the walk without a piece.
        helper->setNowTurnPNum(0);
        board = WalkBoard::make();
        scene->addChild(board);
        // Squares are added in ascending order, so that position in the blocks vector and square
        // index are the same. Each is a child of the board, which keeps it alive, and is also
        // registered in CInGameData, where the game code looks squares up. The vector holds plain
        // pointers without ownership.
        for (int i = 0; i < 32; ++i) {
            LogBlock* block = LogBlock::make(i);
            board->addChild(block);
            CInGameData::sharedClass()->addObjectBlock(block);
            blocks.push_back(block);
        }
    }
    // The room info and the messenger are shared between tests, so the clock, the region table,
    // the map kind and the team flag are put back here. gGlobal is cleared last because the lines
    // before it still go through it.
    void TearDown() override {
        CMessenger::setTimeSource(nullptr);
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        gGlobal->getRoomInfo()->cTeamFlag = 0;
        gGlobal = nullptr;
    }
    // Hook for derived fixtures, called on the 32 default squares before they are written to the
    // region file. This fixture keeps them as they are.
    virtual void editSquares(std::vector<stRgnInfo>&) {}
    // Runs the clock in 100 ms steps to the time, delivering what falls due.
    void runTo(int64_t ms) {
        // Time moves in whole steps with a dispatch after each, so delayed requests arrive in the
        // order of their due times. A target that is not a multiple of 100 is overshot to the next
        // step, and a target already reached dispatches nothing.
        while (g_now < ms) {
            g_now += 100;
            CMessenger::sharedClass()->dispatchDelayedMessage(0);
        }
    }
    // Builds a record with the given owner and cells, everything else zero. A negative owner
    // clears the owner flag and leaves server number 0, so the flag and not the number tells
    // whether a square is owned.
    static stSTRUCT_INFO record(int owner, std::initializer_list<int> kinds) {
        stSTRUCT_INFO info{};
        info.bOwnerFlag = owner >= 0 ? 1 : 0;
        info.OwnerServPNum = owner >= 0 ? owner : 0;
        for (int k : kinds) info.stStruct[k] = 1;
        return info;
    }
    // Works on a copy and leaves the square's log alone. The offsets are needed because the clock
    // runs on from case to case: the first starts at 1000 and the second at 7000.
    std::vector<LogBlock::Call> relative(const LogBlock* block, int64_t start) const {
        std::vector<LogBlock::Call> out = block->calls;
        for (auto& c : out) c.at -= start;
        return out;
    }

    engine::Scene* scene = nullptr;
    FakeScene link;
    boardtest::RegionTable regions;
    cInGameHelper* helper = nullptr;
    cPlayer* me = nullptr;
    cPlayer* other = nullptr;
    WalkBoard* board = nullptr;
    std::vector<LogBlock*> blocks;
};

using C = LogBlock::Call;

// Checks which requests a change of record makes, and when. Without cause 7, builds and removals
// follow each other at 400 ms, so a full sale runs at 0, 400, 800 and 1200 with the land last. A
// landmark is the exception: all standing cells go at once and it rises at 600. In a take-over the
// land is in both records, yet it is built again at 5500 because its colour changes.
TEST_F(BoardStruct, StructureChangesRunTheirBuildsAndRemovalsOnTime) {
    const int mine = 1;   // colour of server number kMe
    const int theirs = 2;  // colour of server number kOther
    // The expected entries hold label, colour, mode and offset from the start of the case, in the
    // order they are logged. The mode of each entry is the cause that was passed in.
    struct Case {
        const char* name;
        stSTRUCT_INFO before, after;
        int cause;
        std::vector<C> expected;
    } cases[] = {
        {"villa and building on a bare land",
         record(kMe, {PROPERTY_LAND}),
         record(kMe, {PROPERTY_LAND, PROPERTY_VILLA, PROPERTY_BUILDING}),
         0,
         {{"-land", mine, 0, 0}, {"+villa", mine, 0, 0}, {"+building", mine, 0, 400}}},
        {"the same with cause 7 builds without steps",
         record(kMe, {PROPERTY_LAND}),
         record(kMe, {PROPERTY_LAND, PROPERTY_VILLA, PROPERTY_BUILDING}),
         7,
         {{"-land", mine, 7, 0}, {"+villa", mine, 7, 0}, {"+building", mine, 7, 0}}},
        {"a landmark over standing cells",
         record(kMe, {PROPERTY_LAND, PROPERTY_VILLA, PROPERTY_BUILDING, PROPERTY_HOTEL}),
         record(kMe, {PROPERTY_LAND, PROPERTY_VILLA, PROPERTY_BUILDING, PROPERTY_HOTEL, PROPERTY_LANDMARK}),
         0,
         {{"-land", mine, 0, 0},
          {"-villa", mine, 0, 0},
          {"-building", mine, 0, 0},
          {"-hotel", mine, 0, 0},
          {"+landmark", mine, 0, 600}}},
        {"everything sold",
         record(kOther, {PROPERTY_LAND, PROPERTY_VILLA, PROPERTY_BUILDING, PROPERTY_HOTEL}),
         record(-1, {}),
         1,
         {{"-villa", theirs, 1, 0}, {"-building", theirs, 1, 400}, {"-hotel", theirs, 1, 800}, {"-land", theirs, 1, 1200}}},
        {"a take-over of a land rebuilds it late in the new colour",
         record(kOther, {PROPERTY_LAND, PROPERTY_VILLA}),
         record(kMe, {PROPERTY_LAND}),
         2,
         {{"-villa", theirs, 2, 0}, {"+land", mine, 2, 5500}}},
        {"a bought land",
         record(-1, {}),
         record(kMe, {PROPERTY_LAND}),
         0,
         {{"+land", mine, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogBlock* block = blocks[3];
        // All cases share square 3, so the log of the case before has to go first.
        block->calls.clear();
        block->setRecord(c.before);
        const int64_t start = g_now;
        board->changeStructMsg(3, 0, c.after, 0, c.cause);
        // Checked before the clock moves: the record is replaced at once, while the builds and
        // removals it causes are still waiting.
        EXPECT_EQ(block->getStructInfo().bOwnerFlag, c.after.bOwnerFlag);
        // Six seconds cover the latest request, the rebuilt land at 5500, and leave nothing queued
        // that could fall into the next case.
        runTo(start + 6000);
        EXPECT_EQ(relative(block, start), c.expected);
    }
}

// Losing the owner removes the festival marks whatever the cause, but only cause 1 also clears the
// cached toll multiple. The removal count keeps growing over the loop, so each pass compares it
// with its own starting value.
TEST_F(BoardStruct, ASaleWithoutOwnerTakesTheFestivalAndForCauseOneTheMultiple) {
    LogBlock* block = blocks[5];
    for (int cause : {1, 0}) {
        block->setRecord(record(kMe, {PROPERTY_LAND}));
        // Sets the cached multiple directly, without any festival in the record, so that a later 0
        // can only come from the sale.
        block->setTollMultiple(2.0f);
        const int removals = block->festivalRemovals;
        board->changeStructMsg(5, 0, record(-1, {}), 0, cause);
        EXPECT_EQ(block->festivalRemovals, removals + 1) << cause;
        // Unowned, the multiplier stays cached: only the sale clears it.
        EXPECT_EQ(block->getTollMultiple(), cause == 1 ? 0.0f : 2.0f) << cause;
    }
    // An owner keeps the marks.
    const int removals = block->festivalRemovals;
    // The same cause 1, but with an owner in the new record: it is the loss of the owner, not the
    // cause, that takes the festival away.
    board->changeStructMsg(5, 0, record(kMe, {PROPERTY_LAND}), 0, 1);
    EXPECT_EQ(block->festivalRemovals, removals);
    // A square the board does not hold is refused.
    board->changeStructMsg(40, 0, record(kMe, {PROPERTY_LAND}), 0, 0);
}

// The match scene's form of the change goes to the match's board; without one nothing changes.
TEST_F(BoardStruct, TheScenesStructureChangeGoesToTheMatchBoard) {
    CSceneGame* scene = CSceneGame::node();
    ASSERT_NE(scene, nullptr);
    // Keeps the scene alive for the whole test; the release at the end matches it.
    scene->retain();
    LogBlock* block = blocks[3];
    block->setRecord(record(-1, {}));
    g_pObjBoard = nullptr;
    scene->changeStructMsg(3, 0, record(kMe, {PROPERTY_LAND}), 0, 0);
    // The unary plus turns a small integer field into an int, so that a failing check prints a
    // number and not a character.
    EXPECT_EQ(+block->getStructInfo().bOwnerFlag, 0);
    g_pObjBoard = board;
    scene->changeStructMsg(3, 0, record(kMe, {PROPERTY_LAND}), 0, 0);
    const stSTRUCT_INFO now = block->getStructInfo();
    EXPECT_EQ(+now.bOwnerFlag, 1);
    EXPECT_EQ(+now.OwnerServPNum, kMe);
    EXPECT_EQ(+now.stStruct[PROPERTY_LAND], 1);
    // The global pointer owns nothing, so it is cleared before the fixture's board can go away.
    g_pObjBoard = nullptr;
    scene->release();
}

// First records the range of the walk, then applies the real rule to the same range. The piece
// stands on square 1, which is itself not asked.
TEST_F(BoardStruct, BuildableWalkAsksForwardThenBackwardAroundTheBoard) {
    auto* piece = testsupport::seatPiece(0);
    board->addChild(piece);
    CInGameData::sharedClass()->setObjectPlayer(0, piece);
    piece->setCurBlockNum(1);
    board->recordOnly = true;
    EXPECT_FALSE(board->BuildUp(3, 2, true));
    // Three steps forward from square 1 give 2, 3 and 4. Two steps backward give 0 and then 31,
    // because the walk wraps around the start of the 32 squares.
    EXPECT_EQ(board->asked, (std::vector<int>{2, 3, 4, 0, 31}));
    board->recordOnly = false;

    // The real rule: unowned, own or team squares without a landmark; never a special square.
    blocks[2]->setRecord(record(kOther, {PROPERTY_LAND}));
    blocks[3]->setRecord(record(kMe, {PROPERTY_LAND, PROPERTY_LANDMARK}));
    // Square 2 fails because the opponent owns it. Square 3 is this player's own but already has a
    // landmark, and square 4 passes because it is an unowned city.
    EXPECT_FALSE(board->BuildUpBlockStateChange(2, true));
    EXPECT_FALSE(board->BuildUpBlockStateChange(3, true));
    EXPECT_TRUE(board->BuildUpBlockStateChange(4, true));
    EXPECT_FALSE(board->BuildUpBlockStateChange(0, true));  // the start square, unowned
    EXPECT_TRUE(board->BuildUp(3, 2, true));
    // With checkOnly off the walk also writes the squares' states. Square 4 becomes buildable,
    // square 2 in the range does not, and square 20, which the walk never reaches, is marked not
    // buildable as well.
    EXPECT_TRUE(board->BuildUp(3, 0, false));
    EXPECT_EQ(blocks[4]->getState(), CObjectBoard::kStateBuildable);
    EXPECT_EQ(blocks[2]->getState(), CObjectBoard::kStateNotBuildable);
    EXPECT_EQ(blocks[20]->getState(), CObjectBoard::kStateNotBuildable);
    EXPECT_FALSE(board->BuildUp(0, 1, false));  // only the start square behind
    // Without the controlled piece nothing is asked.
    helper->setNowTurnPNum(-1);
    EXPECT_FALSE(board->BuildUp(3, 2, true));
}

// The second argument is a seat slot, while the record holds a server number. A structure counts
// for a slot when that slot's player owns it, or when the room is a team room and both players
// have the same team value.
TEST_F(BoardStruct, TeamStructuresAndAbilitiesNeedSeatedPlayers) {
    const stSTRUCT_INFO theirs = record(kOther, {PROPERTY_LAND});
    EXPECT_TRUE(board->IsMyAndTeamStruct(theirs, 2));
    EXPECT_FALSE(board->IsMyAndTeamStruct(theirs, 0));
    me->GetMatchState()[cPlayer::kMatchTeam] = 1;
    other->GetMatchState()[cPlayer::kMatchTeam] = 1;
    EXPECT_FALSE(board->IsMyAndTeamStruct(theirs, 0));  // not a team room
    gGlobal->getRoomInfo()->cTeamFlag = 1;
    EXPECT_TRUE(board->IsMyAndTeamStruct(theirs, 0));
    other->GetMatchState()[cPlayer::kMatchTeam] = 2;
    EXPECT_FALSE(board->IsMyAndTeamStruct(theirs, 0));
    // Slot 4 is outside the four seats. In the next check the owner, server number 7, has no seat,
    // so no team can be found for it. Both answer false.
    EXPECT_FALSE(board->IsMyAndTeamStruct(theirs, 4));
    EXPECT_FALSE(board->IsMyAndTeamStruct(record(7, {}), 0));

    // Ability numbers outside the range, slots outside the seats and an empty seat all give 0,
    // which means no effect.
    for (int index : {-1, 13}) EXPECT_EQ(CObjectBoard::GetApplyAbility(index, 0), 0);
    for (int slot : {-1, 4, 3}) EXPECT_EQ(CObjectBoard::GetApplyAbility(4, slot), 0);  // 3: nobody sits there
}

// The ability is in thousandths of the price: 150 takes 150,000 off 1,000,000. For 999 and ability
// 1 the discount of 0.999 is cut to 0, so the full price stays. For 4 × 10^18 and ability 3 a
// plain 64-bit product would overflow, yet the exact 3.988 × 10^18 is expected, so the price must
// not simply be multiplied first.
TEST_F(BoardStruct, PricesTruncateTheDiscountTowardZero) {
    struct Case {
        int64_t price;
        int ability;
        int64_t paid;
    } cases[] = {{1000000, 150, 850000}, {999, 1, 999}, {1000, 1000, 0}, {0, 500, 0}, {-1000, 150, -850},
                 {INT64_C(4000000000000000000), 3, INT64_C(3988000000000000000)}};
    for (const Case& c : cases) EXPECT_EQ(CObjectBlock::discounted(c.price, c.ability), c.paid) << c.price;

    const stRgnInfo& table = gGlobal->getRgnInfo()->GetMapRgnInfo(0)->stBlock[0][3];
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind) {
        const int64_t price = table.i64Price[kind][RGN_PRICE_CON];  // a copy: the record is packed
        EXPECT_EQ(price, 1000);
        EXPECT_EQ(blocks[3]->getDefaultStructPrice(kind), price);
        // Nobody in slot 3: no discount.
        EXPECT_EQ(blocks[3]->getRealStructPrice(kind, 3), price);
    }
    // Every kind in this table costs 1000, so the 0 shows that kind 5 is refused. Seed 7 below is
    // refused likewise, as the fixture writes seven seeds, 0 to 6.
    EXPECT_EQ(blocks[3]->getDefaultStructPrice(5), 0);
    gGlobal->getRoomInfo()->seedType = 7;
    EXPECT_EQ(blocks[3]->getDefaultStructPrice(0), 0);
}

// Square 10 is a base camp; the withdraw money is an option of the seed.
class CampPrices : public BoardStruct {
protected:
    // The options have to be set before the base SetUp, which writes and loads them. The camp
    // percentages are plain globals and can follow it.
    void SetUp() override {
        regions.editOptions = [](std::vector<int64_t>& options) { options[1] = 10000; };
        BoardStruct::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function. Without this check the code
        // would go on and use a region table that was not installed.
        if (HasFatalFailure()) return;
        BASECAMP_REPAIR_PER_STARTPOS = 10;
        BASECAMP_REPAIR_PER_SEED_PER_STARTPOS = 100;
        BASECAMP_REPAIR_PER_SEED_PER_BASECAMPPOS = 250;
        BASECAMP_UPGRADE1_SEED_PER = 100;
        BASECAMP_UPGRADE2_SEED_PER = 250;
        withdraw = gGlobal->getRgnInfo()->GetWithdrawMoney(0);
    }
    void editSquares(std::vector<stRgnInfo>& squares) override { squares[10].iPosType = PosType_BaseCamp; }
    // Gives square 10 to this player with no structures and the wanted camp HP. Each call replaces
    // the whole record.
    void camp(int hp, int max) {
        stSTRUCT_INFO info = record(kMe, {});
        info.iBaseCampCurHp = hp;
        info.iBaseCampMaxHp = max;
        blocks[10]->setRecord(info);
    }
    // These members are built with the fixture, before SetUp overwrites the percentages, so they
    // hold the earlier values and put them back when the fixture goes.
    testsupport::ScopedRestore<decltype(BASECAMP_REPAIR_PER_STARTPOS)> savedRepair{BASECAMP_REPAIR_PER_STARTPOS};
    testsupport::ScopedRestore<decltype(BASECAMP_REPAIR_PER_SEED_PER_STARTPOS)> savedRepairSeed{
        BASECAMP_REPAIR_PER_SEED_PER_STARTPOS};
    testsupport::ScopedRestore<decltype(BASECAMP_REPAIR_PER_SEED_PER_BASECAMPPOS)> savedRepairCamp{
        BASECAMP_REPAIR_PER_SEED_PER_BASECAMPPOS};
    testsupport::ScopedRestore<decltype(BASECAMP_UPGRADE1_SEED_PER)> savedUpgrade1{BASECAMP_UPGRADE1_SEED_PER};
    testsupport::ScopedRestore<decltype(BASECAMP_UPGRADE2_SEED_PER)> savedUpgrade2{BASECAMP_UPGRADE2_SEED_PER};
    // Read from the loaded table, so the expected prices are written as multiples of it and do not
    // depend on how the table works it out.
    int64_t withdraw = 0;
};

TEST_F(CampPrices, RepairPaysForTheHealedShareAndUpgradesForTheLevel) {
    ASSERT_GT(withdraw, 0);
    // Half HP: a repair step of 10 % heals 100 of 1000, which costs W / 10 × 10.
    camp(500, 1000);
    EXPECT_EQ(blocks[10]->RepairMoney(0), withdraw);
    EXPECT_EQ(blocks[10]->RepairMoney(1), 2 * withdraw);  // the multiplier 2.5 counts as 2
    EXPECT_EQ(blocks[10]->RepairMoney(2), withdraw);
    BASECAMP_REPAIR_PER_SEED_PER_STARTPOS = 150;
    EXPECT_EQ(blocks[10]->RepairMoney(0), withdraw);  // 1.5 counts as 1
    // Near full HP only the missing part is paid; at full HP nothing.
    camp(950, 1000);
    // The step would heal 100 but only 50 are left to 1000, so half the price is due.
    EXPECT_EQ(blocks[10]->RepairMoney(2), withdraw / 2);
    camp(1000, 1000);
    EXPECT_EQ(blocks[10]->RepairMoney(0), 0);
    // No maximum HP or no repair step: nothing to pay (never a division by zero).
    camp(0, 0);
    EXPECT_EQ(blocks[10]->RepairMoney(0), 0);
    camp(500, 1000);
    BASECAMP_REPAIR_PER_STARTPOS = 0;
    EXPECT_EQ(blocks[10]->RepairMoney(0), 0);

    EXPECT_EQ(blocks[10]->UpgradeMoney(1), withdraw);
    // Unlike the repair multiplier, the 250 percent here is not cut to a whole number: the level 2
    // upgrade costs two and a half times the withdraw money.
    EXPECT_EQ(blocks[10]->UpgradeMoney(2), withdraw * 5 / 2);
    EXPECT_EQ(blocks[10]->UpgradeMoney(0), 0);
    EXPECT_TRUE(blocks[10]->IsSpecialRgn());
    EXPECT_TRUE(blocks[10]->isSrvPNumProperty_basecamp(kMe));
    EXPECT_FALSE(blocks[10]->isSrvPNumProperty_Tempbasecamp(kMe));
}

// These squares were made without art, so every handler has to cope with parts that were never
// created. The unchanged child count shows that none of them added anything.
TEST_F(CampPrices, CampHandlersWithoutArtOrCampDoNothing) {
    LogBlock* square = blocks[10];
    camp(100, 1000);
    const size_t children = square->getChildrenCount();
    // Delayed by 300 ms, so the run of 400 ms below brings it to delivery and tests the queued
    // path too.
    square->BLOCK_BASECAMP_HP_CHANGE(300, board, 50, true, false);  // queued by value
    runTo(g_now + 400);
    square->InitBaseCampHpGauge(100, 1000);
    square->openHpGauge();
    square->closeHpGauge();
    // A negative HP with a maximum of 0: the ratio behind the gauge must not divide by that
    // maximum.
    square->UpdateBaseCampHpGauge(-5, 0, false, true);
    square->BaseCampStruct(1, 2, true, 0);
    square->BaseTempCampStruct(1, 1, false, 0);
    square->ShowGuideBaseCampDestroyByDamage(10, false);
    square->AttackReadyEffectVisible(true);
    square->Build_Basecamp_Attack_Object_Visible(false);
    square->BLOCK_BUILD_BASECAMP_BASE(0, board);
    square->Build_Villa_Visible(false);
    EXPECT_EQ(square->getChildrenCount(), children);
}

TEST_F(BoardStruct, CampRepairAndUpgradeOnlyOnCampSquares) {
    // Square 3 is a city: no camp prices whatever its record says.
    stSTRUCT_INFO camp = record(kMe, {});
    camp.iBaseCampMaxHp = 1000;
    camp.iBaseCampCurHp = 500;
    blocks[3]->setRecord(camp);
    EXPECT_EQ(blocks[3]->RepairMoney(0), 0);
    EXPECT_EQ(blocks[3]->UpgradeMoney(1), 0);
}

// The stage boundaries belong to the better stage: 600 of 1000 is still stage 0 while 599 is stage
// 1, and 200 is stage 2 while 190 is stage 3. An HP of 0 or below, or a maximum of 0, gives stage
// 0 and not the worst stage.
TEST_F(BoardStruct, DamageStagesAndTheDestroyGuide) {
    struct Case {
        int hp, max, stage;
        float ratio;
    } cases[] = {{0, 1000, 0, 0.0f},     {190, 1000, 3, 0.19f}, {200, 1000, 2, 0.2f}, {599, 1000, 1, 0.599f},
                 {600, 1000, 0, 0.6f},   {1000, 1000, 0, 1.0f}, {500, 0, 0, 0.0f},    {-5, 1000, 0, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(CObjectBlock::damageStage(c.hp, c.max), c.stage) << c.hp << "/" << c.max;
        EXPECT_FLOAT_EQ(CObjectBlock::hpRatio(c.hp, c.max), c.ratio) << c.hp << "/" << c.max;
    }
    // Extra damage percent by dice total: 100 below 7, then 150, 12 gives 300.
    int per[13] = {};
    // The table is indexed by the dice total, so entries 0 and 1 stay unused.
    for (int n = 2; n <= 12; ++n) per[n] = n < 7 ? 100 : n < 12 ? 150 : 300;
    // The guide gives the lowest dice total whose damage reaches the HP. With 100 damage, an HP of
    // 150 needs 150 percent and so a 7, 151 needs the 300 percent of a 12, and 301 is out of reach
    // and gives 0.
    EXPECT_EQ(CObjectBlock::destroyGuideDice(100, 100, per), 2);
    EXPECT_EQ(CObjectBlock::destroyGuideDice(100, 150, per), 7);
    EXPECT_EQ(CObjectBlock::destroyGuideDice(100, 151, per), 12);
    EXPECT_EQ(CObjectBlock::destroyGuideDice(100, 301, per), 0);
    // trunc(33 × 1.5) = 49 does not reach 50.
    EXPECT_EQ(CObjectBlock::destroyGuideDice(33, 50, per), 12);
}

// The corners 0, 8 and 16 look neither way. The checked squares of the first and third sides look
// right, those of the second and fourth look left. Squares up to 15 lie on the left half and those
// from 17 on the right; 16 belongs to neither.
TEST_F(BoardStruct, GeometryOfSidesAndSpecialSquares) {
    struct Case {
        int index;
        bool lookLeft, lookRight, left, right;
    } cases[] = {{0, false, false, true, false},  {3, false, true, true, false},  {8, false, false, true, false},
                 {9, true, false, true, false},   {16, false, false, false, false}, {17, false, true, false, true},
                 {25, true, false, false, true},  {31, true, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        LogBlock* block = blocks[c.index];
        EXPECT_EQ(block->isLookingToLeftBlock(), c.lookLeft);
        EXPECT_EQ(block->isLookingToRightBlock(), c.lookRight);
        EXPECT_EQ(block->isLeftBlock(), c.left);
        EXPECT_EQ(block->isRightBlock(), c.right);
    }
    EXPECT_EQ(blocks[16]->getRgnType(), PosType_SpaceTravel);
    // The travel square is a corner but not special in this sense, while a base camp is.
    EXPECT_FALSE(blocks[16]->IsSpecialRgn());
    EXPECT_EQ(blocks[3]->getRgnType(), PosType_State);
}

// The method compares the new record with the one on the square and answers -1 for no effect, else
// 1 or 2. The new record is only passed in and not stored, so every case is measured against the
// same base.
TEST_F(BoardStruct, TollUpEffectTypeFollowsTheCountersInOrder) {
    LogBlock* block = blocks[6];
    stSTRUCT_INFO base = record(kMe, {PROPERTY_LAND});
    // Both counters start at 1, so the cases can raise them to 2 or clear them. Only a rise gives
    // an effect; a counter falling from 1 to 0 gives -1.
    base.cFestivalFirecrakerMultiCnt = 1;
    base.cSkillMyLandPassMoneyToX2 = 1;
    block->setRecord(base);
    struct Case {
        const char* name;
        void (*change)(stSTRUCT_INFO&);
        int type;
    } cases[] = {
        {"nothing", [](stSTRUCT_INFO&) {}, -1},
        {"drowned", [](stSTRUCT_INFO& s) { s.cBeDrowned = 1; }, 1},
        {"own-land skill raised", [](stSTRUCT_INFO& s) { s.cSkillMyLandPassMoneyToX2 = 2; }, 1},
        {"own-land skill cleared", [](stSTRUCT_INFO& s) { s.cSkillMyLandPassMoneyToX2 = 0; }, -1},
        {"take-over defence", [](stSTRUCT_INFO& s) { s.cTakeOverMoneyDefX2 = 1; }, 1},
        {"firecracker raised", [](stSTRUCT_INFO& s) { s.cFestivalFirecrakerMultiCnt = 2; }, 2},
        {"firecracker and drowning: drowning first",
         [](stSTRUCT_INFO& s) {
             s.cFestivalFirecrakerMultiCnt = 2;
             s.cBeDrowned = 3;
         },
         1},
        {"chance card", [](stSTRUCT_INFO& s) { s.cChanceMyLandPassMoneyToX2 = 1; }, 1},
        {"pass multiple", [](stSTRUCT_INFO& s) { s.ucPassMoneyMultiCnt = 4; }, 1},
    };
    for (const Case& c : cases) {
        stSTRUCT_INFO next = base;
        c.change(next);
        EXPECT_EQ(block->checkTollUpEffectType(next), c.type) << c.name;
    }
}

// Tourist spots 5 and 13; colour groups A = {1, 2, 3, 20}, B = {9, 10, 11}, C = {17, 18, 19}.
class Monopoly : public BoardStruct {
protected:
    // The third group is Cg because C is already the alias of LogBlock::Call.
    static constexpr int A = 1, B = 2, Cg = 3;
    void editSquares(std::vector<stRgnInfo>& squares) override {
        // Group 9 is a filler that differs from the three tested groups. The loop must run first,
        // as the lines below overwrite it for chosen squares.
        for (auto& sq : squares) sq.cColorGroup = 9;
        squares[5].iPosType = PosType_Tour;
        squares[13].iPosType = PosType_Beach;
        // Square 20 lies beyond group B, so that group A can appear both before and after B when
        // squares are read in index order.
        for (int i : {1, 2, 3, 20}) squares[i].cColorGroup = A;
        for (int i : {9, 10, 11}) squares[i].cColorGroup = B;
        for (int i : {17, 18, 19}) squares[i].cColorGroup = Cg;
        // A land and a villa on square 4 together give the toll of 300 that the toll tests expect.
        squares[4].i64Price[PROPERTY_LAND][RGN_PRICE_TOLL] = 100;
        squares[4].i64Price[PROPERTY_VILLA][RGN_PRICE_TOLL] = 200;
    }
    // Server -1 makes the square unowned, although the land cell in the record stays set.
    void own(int square, int server, bool monopoly = false) {
        stSTRUCT_INFO info = record(server, {PROPERTY_LAND});
        info.bMonopolyFlag = monopoly ? 1 : 0;
        blocks[square]->setRecord(info);
    }
    // Asks for a triple on square 1, held by this player both as owner and as the back owner. Its
    // record is written anew on each call, so changes a test makes to square 1 do not last. The
    // list named other hides the fixture's player of that name here.
    bool triple() {
        stSTRUCT_INFO given = record(kMe, {PROPERTY_LAND});
        given.bBackOwnerPNum = kMe;
        blocks[1]->setRecord(given);
        std::vector<int> held{99}, other{99};
        const bool answer = blocks[1]->checkMonopolyTriple(kMe, 1, &held, &other);
        EXPECT_EQ(std::count(held.begin(), held.end(), 99), 0);  // the lists start empty
        return answer;
    }
};

// The count goes up at each change of group along the index order, not once per distinct group.
// That is why A, B, A reaches three with only two groups. Each call starts from the ownership left
// by the lines before it.
TEST_F(Monopoly, TripleCountsEachChangeOfColourGroup) {
    own(2, kMe);
    own(9, kMe, true);
    own(17, kMe, true);
    EXPECT_TRUE(triple());
    own(17, -1);
    EXPECT_FALSE(triple());  // A, B
    own(20, kMe);            // A, B, A in index order: three changes of group
    EXPECT_TRUE(triple());
    own(20, -1);
    own(17, kMe);  // group C without its monopoly flag does not count
    EXPECT_FALSE(triple());
    own(17, kMe, true);
    EXPECT_TRUE(triple());
    own(2, kOther);  // the square's own group counts only the temporary owner's squares
    own(20, kOther);
    // Only B and C remain. Square 1 is this player's and belongs to group A, but it does not bring
    // its group into the count by itself.
    EXPECT_FALSE(triple());
}

// A tourism monopoly needs every tourist square, of either tourist kind, and a line monopoly needs
// every countable square of the side. A team mate's squares count only while the room is a team
// room, so the same ownership answers false before the flag and true after it.
TEST_F(Monopoly, TourismAndLineNeedEverySquareHeld) {
    EXPECT_FALSE(blocks[5]->checkMonopolyTourism(kMe, 5, nullptr, nullptr));
    own(5, kOther);
    own(13, kOther);
    me->GetMatchState()[cPlayer::kMatchTeam] = 1;
    other->GetMatchState()[cPlayer::kMatchTeam] = 1;
    EXPECT_FALSE(blocks[5]->checkMonopolyTourism(kMe, 5, nullptr, nullptr));
    gGlobal->getRoomInfo()->cTeamFlag = 1;
    std::vector<int> held, missing;
    // Both spots belong to server number 2, yet they are listed as held for number 1 because the
    // two share a team. The lists may also be passed as null when only the answer is wanted.
    EXPECT_TRUE(blocks[5]->checkMonopolyTourism(kMe, 5, &held, &missing));
    EXPECT_EQ(held, (std::vector<int>{5, 13}));
    EXPECT_TRUE(missing.empty());
    EXPECT_TRUE(blocks[5]->checkMonopolyfinish(kMe, 5));
    gGlobal->getRoomInfo()->cTeamFlag = 0;

    for (int i = 1; i < 8; ++i) own(i, kMe);
    EXPECT_TRUE(blocks[3]->checkMonopolyLine(kMe, 3, &held, &missing));
    EXPECT_EQ(held.size(), 7u);  // the start square is not counted
    own(6, kOther);
    EXPECT_FALSE(blocks[3]->checkMonopolyLine(kMe, 3, &held, &missing));
    // The list is started afresh on each call, so it names just the one square that stands in the
    // way.
    EXPECT_EQ(missing, (std::vector<int>{6}));
    EXPECT_FALSE(blocks[3]->checkMonopolyfinish(kMe, 3));

    // Outside numbers and squares answer false.
    for (int i = 1; i < 8; ++i) own(i, kMe);
    EXPECT_FALSE(blocks[3]->checkMonopolyLine(9, 3, nullptr, nullptr));
    EXPECT_FALSE(blocks[3]->checkMonopolyLine(kMe, 32, nullptr, nullptr));
    EXPECT_FALSE(blocks[3]->checkMonopolyTourism(kMe, -1, nullptr, nullptr));
}

// A square that writes down what it was asked to put up or take down.
class StructBlock : public CObjectBlock {
public:
    // Squares from here log one level deeper than LogBlock: the real BLOCK_ handlers run and only
    // the final manageStruct call is caught. The base z-order is chosen by the test because the
    // structure tags count from it.
    static StructBlock* make(int index, int baseZ) {
        auto* block = new StructBlock();
        block->init();
        block->m_index = index;
        block->m_lineBlockNum = 8;
        block->m_baseZorder = baseZ;
        block->autorelease();
        return block;
    }
    // The tag is kept as an offset from the base z-order. With a base of 200, a tag of 203 is
    // logged as 3, so expected values do not depend on the chosen base.
    struct Call {
        std::string name;
        int tagOffset, scene;
        bool add;
        int mode, colour;
        bool operator==(const Call& o) const {
            return name == o.name && tagOffset == o.tagOffset && scene == o.scene && add == o.add && mode == o.mode &&
                   colour == o.colour;
        }
    };
    std::vector<Call> calls;
    void manageStruct(const char* name, int tag, int scene, bool add, int mode, int colour) override {
        calls.push_back({name, tag - m_baseZorder, scene, add, mode, colour});
    }
    // Reads the record, changes the count and writes it back, so the other fields keep their
    // values.
    void setPayTollCount(int n) {
        stSTRUCT_INFO info = getStructInfo();
        info.iPayTollCnt = n;
        setStructInfo(info);
    }
};
using S = StructBlock::Call;

// On a tourist square the land handler builds a resort. The name follows the paid toll count,
// capped at three, less one: 1 gives Resort0, 2 gives Resort1 and 5 gives Resort2, while 0 builds
// nothing. The cached level is the uncapped count, and the last colour is stored even when nothing
// is built.
TEST_F(Monopoly, ResortsFollowThePaidTollCountAndItsCache) {
    StructBlock* resort = StructBlock::make(5, 100);
    struct Case {
        int payCount;
        std::vector<S> built;
    } cases[] = {{0, {}},
                 {1, {{"Resort0", 3, 2, true, 0, -1}}},
                 {2, {{"Resort1", 3, 2, true, 0, -1}}},
                 {5, {{"Resort2", 3, 2, true, 0, -1}}}};
    for (const Case& c : cases) {
        resort->calls.clear();
        resort->setPayTollCount(c.payCount);
        resort->BLOCK_BUILD_LAND(0, nullptr, 2, 0);
        EXPECT_EQ(resort->calls, c.built) << c.payCount;
        EXPECT_EQ(resort->getResortLevel(), c.payCount);
        EXPECT_EQ(resort->getLastColour(), 2);
    }
    // A removal uses the cached level, capped at three, then takes the record's count.
    resort->setPayTollCount(7);
    resort->BLOCK_BUILD_LAND(0, nullptr, 1, 4);
    resort->setPayTollCount(0);
    resort->calls.clear();
    resort->BLOCK_DESTROY_LAND(0, nullptr, 1, 1);
    // The build cached a level of 7, which the cap turns into Resort2, although the record already
    // says 0. Taking the level from the record would have left no resort to remove.
    EXPECT_EQ(resort->calls, (std::vector<S>{{"Resort2", 3, 1, false, 1, -1}}));
    EXPECT_EQ(resort->getResortLevel(), 0);
    resort->calls.clear();
    resort->BLOCK_DESTROY_LAND(0, nullptr, 1, 1);  // nothing cached: no end effect
    EXPECT_TRUE(resort->calls.empty());
}

// Scene numbers depend on the colour. In these calls villas, buildings and hotels use 6 × colour
// to build and 3 × colour to remove, so a hotel of colour 3 gives 18 and 9. The mode is passed on
// unchanged, and only the landmark's removal also passes the colour; the others send -1.
TEST_F(Monopoly, CityStructuresUseTheirColourRuns) {
    StructBlock* city = StructBlock::make(4, 200);
    city->BLOCK_BUILD_LAND(0, nullptr, 2, 0);
    city->BLOCK_DESTROY_LAND(0, nullptr, 2, 3);
    city->BLOCK_BUILD_VILLA(0, nullptr, 2, 4);
    city->BLOCK_BUILD_BUILDING(0, nullptr, 2, 0);
    city->BLOCK_BUILD_HOTEL(0, nullptr, 3, 7);
    city->BLOCK_DESTROY_VILLA(0, nullptr, 2, 1);
    city->BLOCK_DESTROY_BUILDING(0, nullptr, 2, 3);
    city->BLOCK_DESTROY_HOTEL(0, nullptr, 3, 0);
    city->BLOCK_BUILD_LANDMARK(0, nullptr, 1, 0);
    city->BLOCK_DESTROY_LANDMARK(0, nullptr, 1, 1);
    EXPECT_EQ(city->calls, (std::vector<S>{{"Land", 3, 4, true, 0, -1},
                                           {"Land", 3, 4, false, 3, -1},
                                           {"Villa", 6, 12, true, 4, -1},
                                           {"Building", 5, 12, true, 0, -1},
                                           {"Hotel", 4, 18, true, 7, -1},
                                           {"Villa", 6, 6, false, 1, -1},
                                           {"Building", 5, 6, false, 3, -1},
                                           {"Hotel", 4, 9, false, 0, -1},
                                           {"LandMark", 7, 3, true, 0, -1},
                                           {"LandMark", 7, 3, false, 1, 1}}));
    // The abduction (mode 2) takes a standing structure away by itself and leaves others alone.
    city->calls.clear();
    city->BLOCK_DESTROY_VILLA(0, nullptr, 2, 2);
    EXPECT_TRUE(city->calls.empty());
}

TEST_F(Monopoly, DelayedStructureHandlersKeepTheirArguments) {
    StructBlock* city = StructBlock::make(4, 200);
    board->addChild(city);
    // The hotel is queued first but falls due later, so the log shows whether each message kept
    // its own arguments and time.
    city->BLOCK_DESTROY_HOTEL(300, board, 3, 1);
    city->BLOCK_BUILD_VILLA(200, board, 1, 0);
    runTo(g_now + 300);  // delivered after the time it falls due
    // After 300 ms only the villa, due at 200, has arrived. The hotel is due exactly at 300 and
    // comes with the next step.
    EXPECT_EQ(city->calls, (std::vector<S>{{"Villa", 6, 6, true, 0, -1}}));
    runTo(g_now + 100);
    EXPECT_EQ(city->calls.back(), (S{"Hotel", 4, 9, false, 1, -1}));
}

// The toll and the multiple are cached and change when their update methods run, so each new
// record here is followed by an update. The land and villa tolls of 100 and 200 add up to 300, and
// the festival flag doubles the multiple.
TEST_F(Monopoly, TollAndMultipleCachesFollowTheRecord) {
    LogBlock* square = blocks[4];
    stSTRUCT_INFO info = record(kMe, {PROPERTY_LAND, PROPERTY_VILLA});
    square->setRecord(info);
    square->updateBlockTollsText();
    EXPECT_EQ(square->getBlockRealTollPrice(), 300);
    EXPECT_TRUE(squareTexts(square).empty());  // this art has no "Money" rectangle
    square->updateBlockMultiplesText();
    EXPECT_EQ(square->getTollMultiple(), 1.0f);
    info.bFestivalFlag = 1;
    square->setRecord(info);
    square->updateBlockMultiplesText();
    EXPECT_EQ(square->getTollMultiple(), 2.0f);
    info.bFestivalFlag = 0;
    square->setRecord(info);
    square->updateBlockMultiplesText();
    EXPECT_EQ(square->getTollMultiple(), 1.0f);
    // The sale takes the toll away with the structures.
    board->changeStructMsg(4, 0, record(-1, {}), 0, 0);
    // No update method is called here: the structure change itself has to refresh the cached toll.
    EXPECT_EQ(square->getBlockRealTollPrice(), 0);
}

// Squares and the toll popup drawn from the structure fixtures' art, in the default font.
class TollArt : public Monopoly {
protected:
    void SetUp() override {
        Monopoly::SetUp();
        if (HasFatalFailure()) return;
        // The ClearSearchPath call that follows does not take this path away; TearDown uses
        // RemoveAllSearchPaths for that.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/structs"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        // A second object for square 4, made with its art, beside the logging square that is
        // registered under the same index.
        square = CObjectBlock::createBlock(0, 4);
        ASSERT_NE(square, nullptr);
        // The user data is a pointer to the number of squares per line, so the value is a fixture
        // member and lives as long as the square.
        square->setUserData(&bpl);
        square->setZorders(1100, 1800, 12);
        square->initBlock();
        board->addChild(square);
        g_pObjBoard = board;  // the match's board keeps the toll-discount mark
    }
    void TearDown() override {
        g_pObjBoard = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        Monopoly::TearDown();
    }
    // Square 4 exists twice here, drawn and registered. Both get the same record, so code that
    // looks the square up sees what the drawn one shows.
    void give(stSTRUCT_INFO info) {
        square->setOwnerStructInfo(info);
        blocks[4]->setRecord(info);
    }
    // A null node or one that is not a font gives "(none)", which keeps it apart from a text that
    // exists but is empty.
    static std::string textOf(engine::Node* node) {
        auto* font = dynamic_cast<CCZqFont*>(node);
        return font ? font->getText().str() : "(none)";
    }
    CCZqPopupX* tollPopup() const {
        for (engine::Node* child : board->getChildren())
            if (auto* popup = dynamic_cast<CCZqPopupX*>(child)) return popup;
        return nullptr;
    }
    // Runs drawing frames and so the timed actions, but not the messenger clock, which runTo
    // moves. The small margin stops rounding in the sum from adding a frame: 0.4 s gives 8 frames.
    void frames(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Director::getInstance()->mainLoop(0.05f);
    }
    int bpl = 8;
    CObjectBlock* square = nullptr;
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
};

// The toll and the "X" text share the square, so one gives way to the other: the toll goes to
// opacity 0 while a multiple is shown and fades back once the multiple is 1 again. The node
// pointers stay usable through the test because the texts are changed in place and not made again.
TEST_F(TollArt, TollAndMultiplierTextsTakeTurns) {
    stSTRUCT_INFO info = record(kMe, {PROPERTY_LAND, PROPERTY_VILLA});
    give(info);
    square->updateBlockTollsText();
    ASSERT_EQ(squareTexts(square).size(), 1u);
    engine::Node* toll = squareTexts(square)[0];
    EXPECT_EQ(textOf(toll), cUtil::NumToKorAccountMoney(300, 0, false).str());
    EXPECT_EQ(dynamic_cast<CCZqFont*>(toll)->getFontSize(), 18.0f);
    EXPECT_EQ(toll->getPosition(), engine::Vec2(60, 40));  // the centre of the "Money" rectangle
    EXPECT_EQ(toll->getOpacity(), 255);
    square->updateBlockMultiplesText();
    EXPECT_EQ(squareTexts(square).size(), 1u);  // a multiple of exactly 1 shows no "X"

    info.bFestivalFlag = 1;
    give(info);
    square->updateBlockMultiplesText();
    ASSERT_EQ(squareTexts(square).size(), 2u);
    engine::Node* multi = squareTexts(square)[1];
    EXPECT_EQ(textOf(multi), "X2");
    EXPECT_TRUE(multi->isVisible());
    EXPECT_EQ(toll->getOpacity(), 0);

    info.bFestivalFlag = 0;
    give(info);
    square->updateBlockMultiplesText();
    EXPECT_EQ(textOf(multi), "");
    // The toll returns through a fade, so frames have to run before its opacity is full again.
    frames(0.4f);
    EXPECT_EQ(toll->getOpacity(), 255);

    // A sold square keeps no toll text; during a festival it still shows "X2".
    stSTRUCT_INFO sold = record(-1, {});
    sold.bFestivalFlag = 1;
    give(sold);
    square->updateBlockTollsText();
    EXPECT_EQ(textOf(toll), "");
    square->updateBlockMultiplesText();
    EXPECT_EQ(textOf(multi), "X2");
    EXPECT_TRUE(multi->isVisible());
    sold.bFestivalFlag = 0;
    give(sold);
    square->updateBlockMultiplesText();
    EXPECT_FALSE(multi->isVisible());
    EXPECT_EQ(squareTexts(square).size(), 2u);  // the same two texts throughout
}

TEST_F(TollArt, TollPopupComputesAMissingDefaultAndPlaysTheDiscountOnce) {
    give(record(kMe, {PROPERTY_LAND, PROPERTY_VILLA}));
    auto* payer = testsupport::seatPiece(2);
    board->addChild(payer);
    CInGameData::sharedClass()->setObjectPlayer(2, payer);
    payer->setDestBlockNum(4);
    // A default toll of 0 asks the square to work it out, here 100 + 200 = 300, while 150 is the
    // amount to pay. Without the discount mark the popup shows only the default, even though the
    // two differ.
    square->BLOCK_EFFECT_TOLLS(0, board, 2, 150, 0, false);
    CCZqPopupX* popup = tollPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 3013);
    EXPECT_EQ(textOf(popup->getControl("<_text>defaultToll")), cUtil::NumToKorAccountMoney(300, 4, false).str());
    EXPECT_EQ(textOf(popup->getControl("<_text>discountToll")), cUtil::NumToKorAccountMoney(150, 4, false).str());
    EXPECT_TRUE(popup->getControl("<_text>defaultToll")->isVisible());
    EXPECT_FALSE(popup->getControl("<_text>discountToll")->isVisible());
    frames(3.2f);
    EXPECT_EQ(tollPopup(), nullptr);  // gone after its 3 s

    // The used toll-discount card plays the discount once and is cleared.
    board->setTollDiscountFlag(true);
    square->BLOCK_EFFECT_TOLLS(0, board, 2, 150, 300, false);
    popup = tollPopup();
    ASSERT_NE(popup, nullptr);
    // The mark is used up as soon as the popup opens, before the discounted amount appears, so a
    // second popup cannot play it again.
    EXPECT_FALSE(board->getTollDiscountFlag());
    EXPECT_FALSE(popup->getControl("<_text>discountToll")->isVisible());
    // By 1.1 s the texts have changed places. The further 2.2 s below take the popup past its 3 s,
    // so the next search cannot find this one.
    frames(1.1f);
    EXPECT_TRUE(popup->getControl("<_text>discountToll")->isVisible());
    EXPECT_FALSE(popup->getControl("<_text>defaultToll")->isVisible());
    frames(2.2f);

    // A given default equal to the paid toll shows the paid amount alone; the queued form
    // shows the default, not the final amount.
    square->BLOCK_EFFECT_TOLLS(500, board, 2, 300, 300, true);
    EXPECT_EQ(tollPopup(), nullptr);
    // The popup falls due at 500 ms and is delivered on the first dispatch after that, at 600.
    runTo(g_now + 600);
    popup = tollPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getControl("<_text>discountToll")->isVisible());
    EXPECT_FALSE(popup->getControl("<_text>defaultToll")->isVisible());
}

TEST_F(Monopoly, ABoardWithoutTouristSquaresHoldsItsTourism) {
    // Turn the two spots into cities through a fresh table.
    regions.edit = [](std::vector<stRgnInfo>& squares) {
        // The load starts from fresh squares and calls only this hook, which has replaced the one
        // leading to editSquares. The new table therefore has no colour groups or tolls from that
        // method either.
        for (auto& sq : squares)
            if (sq.iPosType == PosType_Tour || sq.iPosType == PosType_Beach) sq.iPosType = PosType_State;
    };
    ASSERT_TRUE(regions.install(gGlobal));
    // With no tourist square on the board there is none left to hold, so the answer is true even
    // for a square nobody owns. A caller that wants a real monopoly cannot rely on this answer
    // alone.
    EXPECT_TRUE(blocks[4]->checkMonopolyTourism(kMe, 4, nullptr, nullptr));
}

}  // namespace
