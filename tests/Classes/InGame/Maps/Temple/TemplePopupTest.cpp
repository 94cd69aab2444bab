// The temple's decision popups on the message road: the offer that can only raise a square (its
// build button off with the explanation, the dice-double scene), the script's answers of the
// offer, and the Hermes shoes kept for later.
#include <gtest/gtest.h>

#include "TempleFixture.h"
#include "screens/InGame/Maps/Temple/CTemplePopups.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Script/cScriptSystem.h"
#include "ui/Text/cStringTable.h"

namespace {

using namespace templetest;
using namespace temple;

// Drives the temple's two decision popups through board calls and server messages, then presses
// their buttons and checks what goes back. The popups hang on the stage node under a z-order and
// tag pair, so each test finds them by lookup, and a null result there means the popup is gone.
class TemplePopupTest : public Temple {
protected:
    // Gives each square to the rival by copying its struct info, changing the owner fields and
    // writing the copy back. With no free square left, the offer has nothing to build on.
    void ownEverySquare() {
        for (cTempleBlock* block : blocks) {
            stSTRUCT_INFO info = block->getStructInfo();
            info.bOwnerFlag = 1;
            info.OwnerServPNum = kRival;
            block->setStructInfo(info);
        }
    }
    // Looks the popup up afresh on every call; the cast yields null both when nothing stands under
    // the tag and when something of another type does.
    CTempleLandUpORBuildUpChoosePopUp* offer() const {
        return dynamic_cast<CTempleLandUpORBuildUpChoosePopUp*>(stageNode->getChildWithZorderTag(kLayerTurnPopup, kTagChoicePopup));
    }
};

TEST_F(TemplePopupTest, AnOfferThatCanOnlyRaiseShowsTheRaiseSceneWithTheBuildButtonOff) {
    // Set before the offer arrives, so that the text read back from the popup can be compared with
    // known words.
    cStringTable::sharedClass()->setText("s10146", "nothing to build here");
    ownEverySquare();
    templeBoard->setLandUpPossible(true);
    struct Case {
        int diceDouble;
        const char* scene;
    } cases[] = {{0, "attackpop1"}, {1, "attackpop1_2"}};
    for (const Case& c : cases) {
        // The second number is the dice-double flag and picks the scene: 0 gives "attackpop1", 1
        // gives "attackpop1_2".
        receive(netid::SC_LAND_UP_OR_BUILD_UP_CHOICE, ints({kMine, c.diceDouble, 2, 3, 0, 1}));
        CTempleLandUpORBuildUpChoosePopUp* popup = offer();
        ASSERT_NE(popup, nullptr) << c.scene;
        EXPECT_STREQ(popup->getMultiSceneName().c_str(), c.scene);
        CCZqMenuItemSprite* build = popup->getControlAsCCZqMenuItemSprite("<btn>btn2");
        ASSERT_NE(build, nullptr);
        EXPECT_FALSE(build->isEnabled());
        CCZqFont* info = popup->getControlAsCCZqFont("<_text>info2");
        ASSERT_NE(info, nullptr);
        EXPECT_STREQ(info->getText().c_str(), "nothing to build here");
        popup->getControlAsCCZqMenuItemSprite("<btn>btn1")->activate();
        EXPECT_EQ(sent(netid::CS_LAND_UP_OR_BUILD_UP_CHOICE), ints({kMine, ETCT_LAND_UP}));
        // The popup must be gone before the next round, or offer() could find the old one and its
        // scene name would be compared with the new case.
        runFor(1000);
        EXPECT_EQ(offer(), nullptr);
    }
}

TEST_F(TemplePopupTest, WhileTheScriptLayerRunsTheOfferReportsItsButtons) {
    cScriptSystem script;
    cScriptSystem* kept = g_pScriptSystem;
    g_pScriptSystem = &script;
    script.setIsScriptLayer(true);
    templeBoard->setLandUpPossible(true);
    receive(netid::SC_LAND_UP_OR_BUILD_UP_CHOICE, ints({kMine, 0, 2, 3, 0, 1}));
    CTempleLandUpORBuildUpChoosePopUp* popup = offer();
    ASSERT_NE(popup, nullptr);
    // Taken before the presses, so the later comparison shows that neither button sent an answer
    // to the server.
    const int before = count(netid::CS_LAND_UP_OR_BUILD_UP_CHOICE);
    struct Case {
        const char* button;
        int reported;
    } cases[] = {{"<btn>btn1", 108}, {"<btn>btn2", 107}};
    for (const Case& c : cases) {
        ASSERT_NE(popup->getControlAsCCZqMenuItemSprite(c.button), nullptr);
        popup->getControlAsCCZqMenuItemSprite(c.button)->activate();
        EXPECT_EQ(script.getButtonClick(true), c.reported) << c.button << ": the script sees it pressed";
    }
    EXPECT_EQ(count(netid::CS_LAND_UP_OR_BUILD_UP_CHOICE), before);
    runFor(1000);
    // The same wait removes the popup after a press in the test above; here the same object must
    // still stand.
    EXPECT_EQ(offer(), popup);  // the script closes it
    g_pScriptSystem = kept;
}

TEST_F(TemplePopupTest, HermesShoesKeptForLaterAnswerFalseAndOtherCommandsKeepThePopup) {
    templeBoard->BOARD_POP_LAND_PASS_USE_CARD(0, nullptr, kMine, GKType_Hermes, 3, 0);
    auto* popup = dynamic_cast<CTempleHermesUsePopUp*>(stageNode->getChildWithZorderTag(kLayerTurnPopup, kTagHermesPopup));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPopupKind(), CTempleHermesUsePopUp::kKind);
    ASSERT_NE(popup->getControlAsCCZqMenuItemSprite("<btn>cancle"), nullptr);
    // A command name other than the popup's own button must send nothing and leave it open.
    popup->onCommand(nullptr, static_cast<void*>(const_cast<char*>("<btn>closeBtn")));
    EXPECT_EQ(count(netid::CS_KEEP_CHANCE_CARD_USE), 0);
    ASSERT_EQ(stageNode->getChildWithZorderTag(kLayerTurnPopup, kTagHermesPopup), popup);
    popup->getControlAsCCZqMenuItemSprite("<btn>cancle")->activate();
    const std::vector<char> use = sent(netid::CS_KEEP_CHANCE_CARD_USE);
    // 4 + 4 + 1 + 4 bytes: the card kind starts at 4, the one-byte flag sits at 8, and so the last
    // number starts at 9.
    ASSERT_EQ(use.size(), 13u);
    EXPECT_EQ(readI32(use, 4), GKType_Hermes);
    EXPECT_EQ(use[8], 0);  // the use flag: false
    EXPECT_EQ(readI32(use, 9), kMine);
    runFor(1000);
    EXPECT_EQ(stageNode->getChildWithZorderTag(kLayerTurnPopup, kTagHermesPopup), nullptr);
}

}  // namespace
