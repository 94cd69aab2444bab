// What the HUD reads of the match around it: the piece's event-map counters, the square's
// energy-charge bubble, and whether the map process restored a re-entered match.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Hud/CUIHudLinks.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "ui/CCZqSprite.h"
#include "support/SeatPiece.h"

namespace hudtest {
namespace {

// Puts a piece, a row of squares or a map process into the match, then calls the hudlink functions
// or a HUD and compares what comes back. The tests share the match scene and CInGameData that the
// base fixture prepares, so whatever a test needs must be registered before the call that reads
// it. Pieces handed out by pieceAt are retained in an array by slot and released in TearDown,
// ahead of the base teardown. Squares are autoreleased and kept by the stage node they are added
// to.
class HudFacts : public HudTest {
protected:
    void TearDown() override {
        for (CObjectPlayer*& p : pieces)
            if (p) {
                p->release();
                p = nullptr;
            }
        HudTest::TearDown();
    }
    CObjectPlayer* pieceAt(int slot) {
        pieces[slot] = testsupport::seatPiece(slot);
        pieces[slot]->retain();
        CInGameData::sharedClass()->setObjectPlayer(slot, pieces[slot]);
        return pieces[slot];
    }
    // The start effects ("hud_start_eft_%d") the HUD carries.
    static int startEffects(CUIHud* hud) {
        // Counts direct children that are sprites at z-order 4. The name is not compared, so
        // another sprite placed at that depth would be counted too.
        int n = 0;
        for (engine::Node* child : hud->getChildren())
            if (dynamic_cast<CCZqSprite*>(child) && child->getLocalZOrder() == 4) ++n;
        return n;
    }
    CObjectPlayer* pieces[4] = {};
};

class Square : public CObjectBlock {
public:
    // The square is autoreleased: add it to a parent in the same frame or it goes away with the
    // pool.
    static Square* make(int index) {
        auto* square = new Square;
        square->init();
        square->m_index = index;
        square->autorelease();
        return square;
    }
};

TEST_F(HudFacts, EventCountersAreThePiecesPairsUntilAPickupReportsItsCounters) {
    // Starting from -1 shows that the call without a piece really writes zeros instead of leaving
    // the outputs untouched.
    int64_t first = -1, second = -1;
    hudlink::eventCounters(1, &first, &second);  // no piece
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    CObjectPlayer* piece = pieceAt(1);
    // Two pairs, (5, 120) and (2, 7): the second number of each is the counter, so 120 and 7 are
    // expected.
    piece->setCurrencyPairs({5, 120, 2, 7});
    hudlink::eventCounters(1, &first, &second);
    EXPECT_EQ(first, 120);
    EXPECT_EQ(second, 7);
    // Once counters are reported, the first two numbers, 130 and 9, replace the 120 and 7 taken
    // from the pairs, although the pairs are still set.
    piece->setCurrencyCounters({130, 9, 4, 4});
    hudlink::eventCounters(1, &first, &second);
    EXPECT_EQ(first, 130);
    EXPECT_EQ(second, 9);
}

TEST_F(HudFacts, AnEnergyChargeShowsItsAmountOverTheSquare) {
    engine::Node* stage = engine::Node::create();
    game()->addChild(stage);
    // Indexes run from 0 to 6, so the call for square 6 hits the last one and 40 lies well past
    // the end.
    for (int i = 0; i < 7; ++i) {
        Square* square = Square::make(i);
        stage->addChild(square);
        CInGameData::sharedClass()->addObjectBlock(square);
    }
    hudlink::blockEnergyCharge(6, "12", 0);
    CCZqPopupX* bubble = nullptr;
    // The bubble is looked for beside the squares, among the children of their parent, not inside
    // square 6.
    for (engine::Node* child : stage->getChildren())
        if (auto* found = dynamic_cast<CCZqPopupX*>(child)) bubble = found;
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getLocalZOrder(), 3102);
    EXPECT_EQ(textOf(bubble, "<_text>1"), "12");
    hudlink::blockEnergyCharge(40, "3", 0);  // no such square: nothing
}

TEST_F(HudFacts, ARestoredMatchSkipsTheStartEffect) {
    struct Case {
        const char* what;
        bool mapProcess;
        bool restored;
        int effects;
    } cases[] = {{"no map process", false, false, 1},
                 {"a new match", true, false, 1},
                 {"restored from the whole-match state", true, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cMapBase* map = c.mapProcess ? cMapBase::node() : nullptr;
        if (map) {
            map->setFullUpdateDone(c.restored);
            game()->addChildWithZorderTag(map, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        }
        CUIHud* hud = makeHud(0, 0);
        // The switch has to be on before setRanking, because the first ranking with it on starts
        // the HUD, and that start is what adds the effect or skips it.
        hud->setHud(player(0), 10, 4, false);
        hud->setRankingOn(true);
        hud->setRanking();
        // Without this check the restored case could pass with 0 effects merely because the HUD
        // had never started.
        ASSERT_TRUE(shown(hud, "<btn>back"));  // the first start ran
        EXPECT_EQ(startEffects(hud), c.effects);
        hud->removeFromParentAndCleanup(true);
        if (map) map->removeFromParent();
    }
}

}  // namespace
}  // namespace hudtest
