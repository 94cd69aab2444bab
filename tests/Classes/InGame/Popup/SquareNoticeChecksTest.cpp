// A square-choice notice opened by the board's launcher as the map process asks for it twice.
#include "ChoiceFixture.h"
#include "screens/InGame/Popup/CCOlympicPopUp.h"

namespace ingamepopup {
namespace {

class SquareNoticeChecks : public Choice {
protected:
    void TearDown() override {
        if (board && board->getParent()) board->removeFromParent();
        Choice::TearDown();
    }
    int countOn(engine::Node* parent, int tag) const {
        int n = 0;
        for (engine::Node* child : parent->getChildren()) {
            if (child->getTag() == tag) ++n;
        }
        return n;
    }
    template <class P>
    int countOf(engine::Node* parent) const {
        int n = 0;
        for (engine::Node* child : parent->getChildren()) {
            if (dynamic_cast<P*>(child)) ++n;
        }
        return n;
    }
};

// A second olympic ask replaces the first notice; one backdrop; the give-up button answers with
// no square and puts every square back.
TEST_F(SquareNoticeChecks, ARepeatedOlympicAskKeepsOneNoticeAndOneBackdrop) {
    match->addChild(board);
    board->BOARD_POP_SELECT_OLYMPIC_NOTICE(0, nullptr, 1);
    board->BOARD_POP_SELECT_OLYMPIC_NOTICE(0, nullptr, 1);
    EXPECT_EQ(countOf<CCOlympicPopUp>(board), 1);
    EXPECT_EQ(countOn(board, -99), 1);
    CCOlympicPopUp* notice = nullptr;
    for (engine::Node* child : board->getChildren()) {
        if (auto* n = dynamic_cast<CCOlympicPopUp*>(child)) notice = n;
    }
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(textOf(notice, "<text>popText_2"), "Host 3 times");
    for (CObjectBlock* s : CInGameData::sharedClass()->getObjectBlocks()) s->changeState(19);
    notice->sendCommand("<btn>taxOk");
    for (CObjectBlock* s : CInGameData::sharedClass()->getObjectBlocks()) {
        EXPECT_EQ(s->getState(), 1);
    }
    std::vector<char> body = sent(3209);
    ASSERT_EQ(body.size(), 13u);
    EXPECT_EQ(netclient::readI32(body, 4), 0);
    EXPECT_EQ(body[8], 0);
    EXPECT_TRUE(notice->getIsClosingPopup());
}

}  // namespace
}  // namespace ingamepopup
