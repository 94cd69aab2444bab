// The script library's frozen functions called from Lua on a frozen match: the ice-install
// choice opens its popup only where the board finds squares, yet always offers every square;
// the scripted ice and the slide range reach the frozen squares and pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/InGame/Maps/Frozen/FrozenFixture.h"
#include "screens/InGame/Maps/Frozen/CFrozenInstallIcePopup.h"
#include "Classes/Script/LuaChunk.h"

namespace frozentest {
namespace {

class FrozenScript : public Frozen {
protected:
    void SetUp() override {
        Frozen::SetUp();
        if (HasFatalFailure()) return;
        g_pScriptSystem = &script;  // the scripted match's tappable square
    }
    static void lua(const std::string& code) { scripttest::runLua(code); }
};

TEST_F(FrozenScript, TheIceInstallChoiceOffersEverySquareWithOrWithoutItsPopup) {
    struct Case {
        int mode;
        bool popup;
        const char* what;
    } cases[] = {{1, false, "no frozen square to break"}, {2, true, "every square takes ice"}};
    for (const Case& c : cases) {
        frozenBoard->removeChildWithZorderTag(frozen::kPopupZ, 74);
        script.setOwnSquare(5);
        lua("Vk.POPUP_FROZEN_INSTALL_ICE_INIT(3, " + std::to_string(c.mode) + ")");
        EXPECT_EQ(dynamic_cast<CFrozenInstallIcePopup*>(boardChild(74)) != nullptr, c.popup) << c.what;
        EXPECT_EQ(inState(39).size(), blocks.size()) << c.what;
        EXPECT_EQ(script.getOwnSquare(), -1) << c.what;
    }
    lua("Vk.POPUP_FROZEN_INSTALL_ICE_END()");
    EXPECT_EQ(inState(1).size(), blocks.size());
}

TEST_F(FrozenScript, ScriptedIceAndSlideRangesReachTheSquaresAndPieces) {
    lua("Vk.FROZEN_NPC_FROZEN_INSTALL_ICE(6)");
    EXPECT_EQ(frozenSquares(), std::vector<int>{6});
    lua("Vk.FROZEN_ICE_INSTALL_CHOICE(9)");
    EXPECT_EQ(blocks[9]->getState(), 39);
    EXPECT_EQ(script.getOwnSquare(), 9);
    lua("Vk.FROZEN_PLAYER_MOVE_SET(1, 4, 7)");
    // The rival's next slip walks up to 3, slides over 4..7 and lands one square on.
    EXPECT_EQ(slipCrossed(kRival, frozenPieces[1], 2, 12), (std::vector<int>{2, 3, 7, 8}));
}

}  // namespace
}  // namespace frozentest
