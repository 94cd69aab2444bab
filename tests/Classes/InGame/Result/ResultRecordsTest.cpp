// The game-over records read from a captured 3,276-byte body, and the order the screen sorts
// its rows in.
#include <fstream>
#include <iterator>
#include <vector>

#include "ResultFixture.h"

namespace resulttest {
namespace {

TEST(GameOverRecord, FieldsComeFromTheirOffsets) {
    std::ifstream in(::testsupport::fixturePath("/result/gameover_3276.bin"), std::ios::binary);
    const std::vector<char> body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(body.size(), sizeof(GAMEOVERRESULT));
    GAMEOVERRESULT r;
    std::memcpy(&r, body.data(), sizeof(r));
    EXPECT_EQ(+r.FinishType, 1);  // byte 3,192
    EXPECT_EQ(+r.iLeftTurn, 7);
    EXPECT_EQ(+r.iLeftTime, 120);
    EXPECT_EQ(+r.tWinTotGainMoney, 123456789);
    EXPECT_EQ(+r.tTotWithDrawKind[5], 5);
    EXPECT_EQ(+r.tTotMacauLooseMoney, 12);
    EXPECT_EQ(+r.Gui[1].tGetUserMoney, 5100);  // byte 798 + 413
    EXPECT_EQ(+r.Gui[0].shRelativeBonus, -15);  // byte 796
    EXPECT_EQ(+r.Gui[3].userUID, 1003);
    EXPECT_EQ(+r.Gui[2].ServPNum, 2);
    EXPECT_EQ(+r.Gui[2].MyRank, 2);
    EXPECT_EQ(+r.Gui[3].tLooseUserMoney, 73);
    EXPECT_EQ(+r.Gui[1].getRankScore, -20);
    EXPECT_EQ(+r.Gui[2].iPopularPointInGame, 6);
    EXPECT_STREQ(r.Gui[1].NickName, "row1");
}

using Sort = ResultScreen;

// Players in rows 1 and 3, the one in row 3 won: winner, other, then the empty rows (rank 1).
TEST_F(Sort, EmptyRowsGetRankOneAndStayBehind) {
    row(record, 0, 777, kServer, 1);
    row(record, 2, 900, 0, 0);
    cResult* r = open(&record);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(+record.Gui[0].userUID, 900);
    EXPECT_EQ(+record.Gui[1].userUID, 777);
    EXPECT_EQ(+record.Gui[2].userUID, 0);
    EXPECT_EQ(+record.Gui[3].userUID, 0);
    EXPECT_EQ(+record.Gui[2].MyRank, 1);
    EXPECT_EQ(+record.Gui[3].MyRank, 1);
    EXPECT_EQ(r->getMyRankIndex(), 1);
    EXPECT_FALSE(r->getMyWinFlag());
}

TEST_F(Sort, TeamRoomWithOneWinnerGivesEmptyRowsRankZero) {
    cGlobal::sharedClass()->getRoomInfo()->cTeamFlag = 1;
    row(record, 0, 777, kServer, 0);
    row(record, 1, 900, 0, 1);
    open(&record);
    EXPECT_EQ(+record.Gui[2].MyRank, 0);
    EXPECT_EQ(+record.Gui[3].MyRank, 0);
    // With two winners the empty rows keep rank 1.
    GAMEOVERRESULT two{};
    row(two, 0, 777, kServer, 0);
    row(two, 1, 900, 0, 0);
    open(&two);
    EXPECT_EQ(+two.Gui[2].MyRank, 1);
}

TEST_F(Sort, NeighbourRule) {
    struct Case {
        const char* what;
        int rankA, rankB;
        int64_t gainA, lossA, gainB, lossB;
        bool swapped;
    };
    const Case cases[] = {
        {"lower rank comes first", 1, 0, 900, 0, 10, 50, true},
        {"equal rank, higher gain first", 0, 0, 10, 0, 20, 0, true},
        {"equal rank and gain, smaller loss first", 1, 1, 50, 30, 50, 10, true},
        // The loss test applies even when the gains differ: the pair flips on every one of the
        // four passes and ends where it started.
        {"equal rank, loss test even when gains differ", 1, 1, 90, 30, 50, 10, false},
        {"already in order", 0, 1, 10, 99, 900, 0, false},
        {"equal in everything stays", 2, 2, 5, 5, 5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GAMEOVERRESULT r{};
        row(r, 0, 1, 0, c.rankA, c.gainA, c.lossA);
        row(r, 1, 2, 1, c.rankB, c.gainB, c.lossB);
        cResult* screen = cResult::node();
        screen->sortFinalUserRank(&r);
        EXPECT_EQ(+r.Gui[0].userUID, c.swapped ? 2 : 1);
        // Empty rows are never moved forward.
        EXPECT_EQ(+r.Gui[2].userUID, 0);
    }
}

// Four passes settle any order of four rows; whole rows move with their names.
TEST_F(Sort, FourPassesOrderReversedRows) {
    GAMEOVERRESULT r{};
    for (int i = 0; i < 4; ++i) row(r, i, 10 + i, i, 3 - i);
    cResult::node()->sortFinalUserRank(&r);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(+r.Gui[i].MyRank, i);
        EXPECT_EQ(+r.Gui[i].userUID, 13 - i);
        EXPECT_EQ(std::string(r.Gui[i].NickName), "p" + std::to_string(13 - i));
    }
}

// A record without a row of mine still builds the screen, without my summary.
TEST_F(Sort, NoRowOfMine) {
    row(record, 0, 900, 0, 0);
    row(record, 1, 901, 1, 1);
    cResult* r = open(&record);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->getCurResult(), nullptr);
    EXPECT_FALSE(r->getMyWinFlag());
    EXPECT_EQ(r->getMyResult(), nullptr);
}

}  // namespace
}  // namespace resulttest
