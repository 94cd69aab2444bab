// The move-choice launchers: what each takes away from the match scene before its notice.
#include "ChoiceFixture.h"
#include "screens/InGame/Popup/CSelectSpecialBlockPopup.h"
#include "screens/InGame/Popup/CTravelMyLandMoveChoicePopup.h"

namespace ingamepopup {
namespace {

class MoveNoticeChecks : public Choice {
protected:
    void SetUp() override {
        Choice::SetUp();
        if (HasFatalFailure()) return;
        match->addChild(board);
    }
    void TearDown() override {
        if (board && board->getParent()) board->removeFromParent();
        Choice::TearDown();
    }
    BarePopup* hang(int layer, int tag) {
        BarePopup* popup = BarePopup::make("plain");
        if (popup) match->addChildWithZorderTag(popup, layer, tag);
        return popup;
    }
    template <class P>
    int countOf() const {
        int n = 0;
        for (engine::Node* child : match->getChildren()) {
            if (dynamic_cast<P*>(child)) ++n;
        }
        return n;
    }
    bool holds(engine::Node* node) const { return node && node->getParent() == match; }
};

// Travel to own land clears the whole decision layer of the match scene.
TEST_F(MoveNoticeChecks, TravelToOwnLandClearsTheDecisionLayer) {
    BarePopup* decision = hang(INGAME_POPUP_LAYER_TURN, INGAME_POPUP_LAYER_TURN | 3);
    BarePopup* info = hang(INGAME_POPUP_LAYER_INFO, INGAME_POPUP_LAYER_INFO | 43);
    ASSERT_TRUE(decision && info);
    board->BOARD_TRAVEL_MYLAND_MOVE_CHOICE(0, nullptr, kServer);
    EXPECT_FALSE(holds(decision));
    EXPECT_TRUE(holds(info));
    EXPECT_EQ(countOf<CTravelMyLandMoveChoicePopup>(), 1);
}

// The special-square choice takes away the chance notice (28), the notice (30) and an earlier
// choice (64), and nothing else.
TEST_F(MoveNoticeChecks, SpecialSquareChoiceReplacesTheNoticesAndItsOwnEarlierOne) {
    BarePopup* chance = hang(INGAME_POPUP_LAYER_TURN, INGAME_POPUP_LAYER_TURN | 28);
    BarePopup* notice = hang(INGAME_POPUP_LAYER_TURN, INGAME_POPUP_LAYER_TURN | 30);
    BarePopup* other = hang(INGAME_POPUP_LAYER_TURN, INGAME_POPUP_LAYER_TURN | 5);
    ASSERT_TRUE(chance && notice && other);
    board->BOARD_POP_SELECT_SPECIAL_MOVE_BLOCK(0, nullptr);
    board->BOARD_POP_SELECT_SPECIAL_MOVE_BLOCK(0, nullptr);
    EXPECT_FALSE(holds(chance));
    EXPECT_FALSE(holds(notice));
    EXPECT_TRUE(holds(other));
    EXPECT_EQ(countOf<CSelectSpecialBlockPopup>(), 1);
}

}  // namespace
}  // namespace ingamepopup
