// The auto-play banner raised by the board: refused while a tutorial script runs.
#include "TurnPopupFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Popup/CAutoPlayPopUp.h"

namespace ingamepopup {
namespace {

// Puts the board under the match for the whole test, since the banner is looked for among the
// match's children.
class AutoPlayChecks : public TurnPopups {
protected:
    void SetUp() override {
        TurnPopups::SetUp();
        // A fatal failure in the base setup only returns from that function, so the board may not
        // be usable here.
        if (HasFatalFailure()) return;
        match->addChild(board);
    }
    void TearDown() override {
        // The parent check covers a setup that stopped before the board was attached.
        if (board && board->getParent()) board->removeFromParent();
        TurnPopups::TearDown();
    }
    CAutoPlayPopUp* banner() const {
        for (engine::Node* child : match->getChildren()) {
            if (auto* popup = dynamic_cast<CAutoPlayPopUp*>(child)) return popup;
        }
        return nullptr;
    }
};

TEST_F(AutoPlayChecks, NoBannerDuringATutorialScript) {
    raiseScriptLayer();
    board->BOARD_POP_AUTOPLAY(0, nullptr);
    EXPECT_EQ(banner(), nullptr);
}

}  // namespace
}  // namespace ingamepopup
