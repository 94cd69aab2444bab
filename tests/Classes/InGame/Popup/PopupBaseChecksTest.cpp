// The decision countdown armed from the server's turn state.
#include "DecisionFixture.h"

#include "ClientRoad.h"
#include "engine/Director.h"
#include "wire/NetProtocol.h"

namespace ingamepopup {
namespace {

// Delivers a turn-state message to the match and steps the director in tenths of a second, to
// check that a popup's countdown follows the allowance the message carried.
class PopupBaseChecks : public Decision {
protected:
    void turnState(int seconds) {
        ASSERT_TRUE(gamepeer::DeliverTo(*map, netid::SC_TURN_STATE,
                                        netclient::Bytes().i32(kServer).i32(5).i32(seconds).u8(1).zeros(4)));
    }
    void frames(float seconds) {
        // Rounding keeps a product such as 9.8 * 10 at 98 steps even if float arithmetic lands
        // just below it.
        for (int i = static_cast<int>(std::lround(seconds * 10)); i > 0; --i) engine::Director::getInstance()->mainLoop(0.1f);
    }
    static size_t timerChildren(CUIPopUp* popup) {
        engine::Node* layer = popup->getControl(CUIPopUp::kTimerLayer);
        return layer ? layer->getChildrenCount() : 0;
    }
};

TEST_F(PopupBaseChecks, CountdownShowsFiveSecondsBeforeTheTurnStatesAllowanceEnds) {
    turnState(15);
    EXPECT_FLOAT_EQ(match->getTurnStateTime(), 15.0f);
    BarePopup* popup = BarePopup::make("timed");
    ASSERT_NE(popup, nullptr);
    show(popup, 30);
    // An allowance of 15 s less the lead of 5 s makes the countdown due at 10 s, between the
    // checks at 9.8 s and 10.2 s.
    frames(9.8f);
    EXPECT_EQ(timerChildren(popup), 0u);
    frames(0.4f);
    EXPECT_EQ(timerChildren(popup), 1u);
    frames(20);
    EXPECT_EQ(timerChildren(popup), 1u);  // once
}

}  // namespace
}  // namespace ingamepopup
