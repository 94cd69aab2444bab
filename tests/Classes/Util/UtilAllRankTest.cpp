// The all-players ranking operations of cUtil over the client state's ranking data.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/Account/cAllRankInfo.h"
#include "model/Account/cGlobal.h"
#include "model/cUtil.h"
#include "engine/Node.h"

namespace {

// Checks entry defaults, lookup by rank and deletion from both ends of the ranking map that the
// shared cGlobal holds and cUtil works on. putRanks fills that map and gives each entry a row node
// under parent, so a deletion can be checked both in the data and in the node tree. User ids are
// 100 + rank, which lets a test tell an entry's key from its rank.
class UtilAllRank : public ::testing::Test {
protected:
    void SetUp() override {
        g = cGlobal::sharedClass();
        parent = engine::Node::create();
        // This extra reference keeps the parent alive through the test; TearDown gives it back.
        parent->retain();
    }
    void TearDown() override {
        parent->release();
    }
    // Ranks 1..n for users 100 + rank, each with a row in the list.
    void putRanks(int n) {
        for (int rank = 1; rank <= n; ++rank) {
            auto* e = new cAllRankInfo;
            e->setUserUID(100 + rank);
            e->setRank(rank);
            engine::Node* row = engine::Node::create();
            // The tag equals the rank, so getChildByTag(9) finds the row of rank 9.
            row->setTag(rank);
            parent->addChild(row);
            e->setInfoScene(row);
            (*g->getAllRankData())[e->getUserUID()] = e;
        }
    }
    bool hasRank(int rank) const { return cUtil::GetAllRankByRank(rank) != nullptr; }

    cGlobal* g = nullptr;
    engine::Node* parent = nullptr;
};

TEST_F(UtilAllRank, EntriesStartWithTheirDefaults) {
    cAllRankInfo e;
    EXPECT_EQ(e.getUserUID(), -1);
    EXPECT_EQ(e.getDBConnectID(), -1);
    EXPECT_EQ(e.getItemInfoUID(), 0);
    EXPECT_EQ(e.getRank(), 0);
    EXPECT_EQ(e.getScore(), 0);
    EXPECT_EQ(e.getInfoScene(), nullptr);
    EXPECT_EQ(e.getFamID(), 0);
    EXPECT_TRUE(e.getName().empty());
}

TEST_F(UtilAllRank, FindsAnEntryByItsRank) {
    putRanks(3);
    ASSERT_NE(cUtil::GetAllRankByRank(2), nullptr);
    EXPECT_EQ(cUtil::GetAllRankByRank(2)->getUserUID(), 102);
    EXPECT_EQ(cUtil::GetAllRankByRank(4), nullptr);
    EXPECT_EQ(cUtil::GetAllRankByRank(0), nullptr);
}

TEST_F(UtilAllRank, DeletesFromEitherEndWithTheRows) {
    putRanks(10);
    // True deletes from the highest rank number down: of ten entries, 10 and 9 go.
    cUtil::DeleteAllRank(true, 2);
    EXPECT_FALSE(hasRank(10));
    EXPECT_FALSE(hasRank(9));
    EXPECT_TRUE(hasRank(8));
    EXPECT_EQ(g->getAllRankData()->size(), 8u);
    EXPECT_EQ(parent->getChildByTag(10), nullptr);
    EXPECT_EQ(parent->getChildByTag(9), nullptr);
    EXPECT_NE(parent->getChildByTag(8), nullptr);

    // False deletes from rank 1 up: 1, 2 and 3 go, leaving 4 to 8.
    cUtil::DeleteAllRank(false, 3);
    EXPECT_FALSE(hasRank(1));
    EXPECT_FALSE(hasRank(3));
    EXPECT_TRUE(hasRank(4));
    EXPECT_EQ(g->getAllRankData()->size(), 5u);
    EXPECT_EQ(parent->getChildrenCount(), 5u);
}

TEST_F(UtilAllRank, GapsAreCountedAndAnEmptyListIsLeftAlone) {
    cUtil::DeleteAllRank(true, 3);  // nothing to do
    putRanks(5);
    g->DeleteAllRankInfo(104);  // rank 4 is missing now
    // The count covers rank numbers, not entries found, so rank 3 survives although only one entry
    // is erased here.
    cUtil::DeleteAllRank(true, 2);  // ranks 5 and 4: only 5 exists
    EXPECT_TRUE(hasRank(3));
    EXPECT_EQ(g->getAllRankData()->size(), 3u);
    cUtil::DeleteAllRank(false, 20);  // more than there are
    EXPECT_TRUE(g->getAllRankData()->empty());
}

}  // namespace
