// The board of a running match: the timed build and destroy telegrams a structure change posts
// to its square, and the squares the controlled piece may build on.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <map>

#include "RegionSceneGame.h"
#include "screens/InGame/Board/BlockTelegrams.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CMessenger.h"

namespace ingamescene {
namespace {

// Builds structure records by hand, gives them to squares of a started match and reads what the
// board makes of them. One test passes a new record to changeStructMsg and compares the telegrams
// waiting in the messenger, the other calls BuildUp and reads the squares' states. The messenger
// is a shared object, so its queue has to be emptied before each case, or telegrams of the case
// before would be counted too.
class StructChangeChecks : public RegionSceneGame {
protected:
    stSTRUCT_INFO record(int owner, std::initializer_list<int> kinds) {
        stSTRUCT_INFO info;
        // Unset fields must be zero, because the test compares whole records byte by byte.
        std::memset(&info, 0, sizeof(info));
        // A negative owner leaves the owner flag and number at zero, which makes the square
        // unowned.
        if (owner >= 0) {
            info.bOwnerFlag = 1;
            info.OwnerServPNum = owner;
        }
        for (int k : kinds) info.stStruct[k] = 1;
        return info;
    }
    // The build and destroy telegrams now queued, by id, with their delays.
    std::map<int, int> queued() {
        std::map<int, int> delays;
        CMessenger* messenger = CMessenger::sharedClass();
        // The build and destroy ids are walked as one unbroken range; a telegram id outside it
        // would go unnoticed here and in clearQueue.
        for (int id = BLOCK_TEL_BUILD_LAND; id <= BLOCK_TEL_DESTROY_LANDMARK; ++id)
            if (messenger->isExistMessage(id)) delays[id] = messenger->GetMessageDelay(id);
        return delays;
    }
    void clearQueue() {
        for (int id = BLOCK_TEL_BUILD_LAND; id <= BLOCK_TEL_DESTROY_LANDMARK; ++id)
            CMessenger::sharedClass()->removeMessage(id, nullptr);
    }
};

TEST_F(StructChangeChecks, ChangesBecomeTimedBuildsAndDestroys) {
    startMatch();
    const int me = cInGameHelper::sharedClass()->GetServPNum_ByPN(0);
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(5);
    ASSERT_NE(nullptr, block);
    using M = std::map<int, int>;
    // Delays count from the 1000 passed to changeStructMsg. With cause 0 the second building
    // follows 400 later, with cause 7 both come at once. A landmark waits 600 after the destroys.
    // A sale removes one structure every 400 and the land last, at 1000 + 3 * 400 = 2200.
    struct Case {
        const char* name;
        stSTRUCT_INFO before, after;
        int cause;
        M expected;
    } cases[] = {
        {"villa and building on a bare land", record(me, {0}), record(me, {0, 1, 2}), 0,
         M{{BLOCK_TEL_DESTROY_LAND, 1000}, {BLOCK_TEL_BUILD_VILLA, 1000}, {BLOCK_TEL_BUILD_BUILDING, 1400}}},
        {"the same without a build step", record(me, {0}), record(me, {0, 1, 2}), 7,
         M{{BLOCK_TEL_DESTROY_LAND, 1000}, {BLOCK_TEL_BUILD_VILLA, 1000}, {BLOCK_TEL_BUILD_BUILDING, 1000}}},
        {"a landmark over kept cells", record(me, {0, 1, 2, 3}), record(me, {0, 1, 2, 3, 4}), 0,
         M{{BLOCK_TEL_DESTROY_LAND, 1000},
           {BLOCK_TEL_DESTROY_VILLA, 1000},
           {BLOCK_TEL_DESTROY_BUILDING, 1000},
           {BLOCK_TEL_DESTROY_HOTEL, 1000},
           {BLOCK_TEL_BUILD_LANDMARK, 1600}}},
        {"selling everything", record(me, {0, 1, 2, 3}), record(-1, {}), 1,
         M{{BLOCK_TEL_DESTROY_VILLA, 1000},
           {BLOCK_TEL_DESTROY_BUILDING, 1400},
           {BLOCK_TEL_DESTROY_HOTEL, 1800},
           {BLOCK_TEL_DESTROY_LAND, 2200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearQueue();
        // changeStructMsg receives only the new record, so the old one must already be on the
        // square.
        block->setStructInfo(c.before);
        g_pObjBoard->changeStructMsg(5, 0, c.after, 1000, c.cause);
        EXPECT_EQ(c.expected, queued());
        // The square holds the new record at once, while the telegrams are still waiting.
        EXPECT_EQ(0, std::memcmp(&c.after, &block->getStructInfo(), sizeof(stSTRUCT_INFO)));
    }
    clearQueue();
}

// From square 1, three ahead and two behind: 2, 3, 4, then 0 (the start, never buildable)
// and 31; an enemy's square and a landmark are not buildable.
TEST_F(StructChangeChecks, BuildUpOffersTheSquaresAround) {
    startMatch();
    // The piece of player 0 must be seated before its square can be set below.
    seatPieces();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    helper->setNowTurnPNum(0);
    CInGameData* data = CInGameData::sharedClass();
    data->getObjectPlayer(0)->setCurBlockNum(1);
    const int me = helper->GetServPNum_ByPN(0);
    const int enemy = helper->GetServPNum_ByPN(1);
    // Square 3 fails by its owner and square 4 by its landmark in slot 4. Square 2 is owned but
    // has slots left, so it stays buildable.
    data->getObjectBlock(3)->setStructInfo(record(enemy, {0}));
    data->getObjectBlock(4)->setStructInfo(record(me, {0, 4}));
    data->getObjectBlock(2)->setStructInfo(record(me, {0, 1}));
    EXPECT_TRUE(g_pObjBoard->BuildUp(3, 2, false));
    for (int i = 0; i < 32; ++i) {
        // Offered squares go to state 30 and the rest of the board to 20, including squares out of
        // reach.
        const int state = (i == 2 || i == 31) ? 30 : 20;
        EXPECT_EQ(state, data->getObjectBlock(i)->getState()) << i;
    }
    // A check changes no state.
    for (int i = 0; i < 32; ++i) data->getObjectBlock(i)->changeState(1);
    EXPECT_TRUE(g_pObjBoard->BuildUp(3, 2, true));
    // With none ahead and one behind, only square 0 is in reach, so there is nothing to offer.
    EXPECT_FALSE(g_pObjBoard->BuildUp(0, 1, true));
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(1, data->getObjectBlock(i)->getState()) << i;
    }
}

}  // namespace
}  // namespace ingamescene
