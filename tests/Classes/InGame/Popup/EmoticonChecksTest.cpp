// The emoticon chooser and the information layer on the match scene when a decision or the map
// help opens.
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

// The map help of the HUD's guide buttons closes the chooser and the information popups even
// when a decision keeps it from opening.
TEST_F(EmoticonChecks, MapHelpClosesTheChooserAndInformationEvenWhenADecisionBlocksIt) {
    ASSERT_NE(open(), nullptr);
    BarePopup* info = BarePopup::make("plain");
    BarePopup* decision = BarePopup::make("plain");
    ASSERT_NE(info, nullptr);
    ASSERT_NE(decision, nullptr);
    game->addChildWithZorderTag(info, INGAME_POPUP_LAYER_INFO, 43);
    game->addChildWithZorderTag(decision, INGAME_POPUP_LAYER_TURN, 0);
    hudBoard->BOARD_POP_BLACKHOLE_INFO(0, nullptr);
    EXPECT_EQ(game->getChildByTag(INGAME_POPUP_LAYER_EMOTICON | 42), nullptr);
    EXPECT_EQ(game->getChildByTag(INGAME_POPUP_LAYER_INFO | 43), nullptr);
    EXPECT_EQ(game->getChildByTag(INGAME_POPUP_LAYER_INFO | 45), nullptr);
    EXPECT_NE(game->getChildByTag(INGAME_POPUP_LAYER_TURN | 0), nullptr);
}

}  // namespace
}  // namespace ingamepopup
