// The emoticon chooser on the match scene when a decision opens.
#include "WatchFixture.h"

#include "screens/InGame/Popup/CEmoticonPopUp.h"
#include "screens/InGame/Popup/CTaxPopUp.h"

namespace ingamepopup {
namespace {

class EmoticonChecks : public Watch {
protected:
    CEmoticonPopUp* open() {
        CEmoticonPopUp* chooser = CEmoticonPopUp::node();
        if (!chooser || !chooser->initEmoticonPopUp()) return nullptr;
        game->addChildWithZorderTag(chooser, INGAME_POPUP_LAYER_EMOTICON, 42);
        return chooser;
    }
};

// A decision launcher closes an open chooser before it opens its popup.
TEST_F(EmoticonChecks, TaxLauncherClosesTheChooser) {
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(game->getChildByTag(INGAME_POPUP_LAYER_EMOTICON | 42), nullptr);
    hudBoard->BOARD_POP_TAX(0, nullptr, 2000, 500, 50);
    EXPECT_EQ(game->getChildByTag(INGAME_POPUP_LAYER_EMOTICON | 42), nullptr);
    EXPECT_NE(dynamic_cast<CTaxPopUp*>(game->getChildByTag(INGAME_POPUP_LAYER_TURN | CTaxPopUp::kKind)), nullptr);
}

}  // namespace
}  // namespace ingamepopup
