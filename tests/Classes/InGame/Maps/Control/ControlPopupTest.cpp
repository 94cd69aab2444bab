// The control popups on the production message road: the function choice's scene and its
// magic-build button against the player's line, the watchers' selection popup with the picked
// players' photos, and the pass money x2 notice's cancel.
#include "ControlFixture.h"
#include "screens/InGame/Maps/Control/CControlShowSelectPlayerPopup.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"

namespace controltest {
namespace {

// Both squares lie within squares 8 to 15, the line that the magic-build test checks.
constexpr int kTour = 13;
constexpr int kBeach = 14;

// The square kinds are set in the constructor because it runs before SetUp, so the edit is in
// place when the fixture is set up. The tests then change single squares with build and find the
// choice popup with functionChoice.
class ControlPopup : public Control {
protected:
    ControlPopup() {
        regions.edit = [](std::vector<stRgnInfo>& squares) {
            squares[kCentre].iPosType = control::kPosTypeControlCenter;
            squares[kSecondCentre].iPosType = control::kPosTypeControlCenter;
            squares[kTour].iPosType = 1;
            squares[kBeach].iPosType = 2;
        };
    }
    // The owner is the rival's number even for an unowned square, so the flag alone decides
    // whether the square counts as owned. A test that needs another owner changes it afterwards.
    void build(int square, bool landmark, bool owned) {
        stSTRUCT_INFO info = squares[static_cast<size_t>(square)]->getStructInfo();
        info.stStruct[4] = landmark ? 1 : 0;
        info.bOwnerFlag = owned ? 1 : 0;
        info.OwnerServPNum = kRival;
        squares[static_cast<size_t>(square)]->setStructInfo(info);
    }
    // Null when the popup is not open.
    CCZqPopupEx* functionChoice() const {
        return dynamic_cast<CCZqPopupEx*>(scenePopup(cControlMap::kChoiceLayer, cControlMap::kTagFunctionChoice));
    }
};

// The button is off only when the line check is asked for and nothing on the line is left to
// build. One open square is enough to turn it on: a street without a landmark, or a Tour or Beach
// square without an owner.
TEST_F(ControlPopup, FunctionChoiceSceneAndTheMagicBuildAgainstThePlayersLine) {
    struct Case {
        const char* what;
        bool active, checkLine, diceDouble;
        int freeSquare;  // -1: every square of the line built or owned
        const char* scene;
        bool buildEnabled;
    } cases[] = {
        {"centres active", true, false, false, -1, "attackpop1", true},
        {"centres inactive with a double", false, false, true, -1, "attackpop3_2", true},
        {"check, line full", true, true, false, -1, "attackpop1", false},
        {"check, a State square without a landmark", true, true, false, 11, "attackpop1", true},
        {"check, a Tour square without an owner", true, true, false, kTour, "attackpop1", true},
        {"check, a Beach square without an owner", true, true, false, kBeach, "attackpop1", true},
    };
    controlPieces[0]->setCurBlockNum(10);  // line 2: squares 8 to 15
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        receive(netid::SC_GAME_INFO_CONTROLMAP, ints({c.active ? 1 : 0}));
        for (int square = 9; square <= 15; ++square) {
            // Streets are closed by a landmark, Tour and Beach by an owner. With 11 free, square
            // 11 gets neither, 12 gets a landmark and 13 an owner. Square 8 is not touched, and
            // the full-line case shows that it does not count as open.
            const bool street = square != kTour && square != kBeach;
            build(square, street && square != c.freeSquare, !street && square != c.freeSquare);
        }
        // The third field works the other way round: 0 asks for the line check and 1 skips it. The
        // last field tells of a double.
        receive(netid::SC_ASK_CONTROL_FUNCTION_CHOICE, ints({kMine, 0, c.checkLine ? 0 : 1, 0, 0, c.diceDouble ? 1 : 0}));
        CCZqPopupEx* popup = functionChoice();
        ASSERT_NE(popup, nullptr);
        EXPECT_STREQ(popup->getMultiSceneName().c_str(), c.scene);
        CCZqMenuItemSprite* magic = popup->getControlAsCCZqMenuItemSprite("<btn>btn2");
        ASSERT_NE(magic, nullptr);
        EXPECT_EQ(magic->isEnabled(), c.buildEnabled);
    }
    // Closing counts as an answer too and sends the choice 0.
    CCZqMenuItemSprite* close = functionChoice()->getControlAsCCZqMenuItemSprite("<btn>closeBtn");
    ASSERT_NE(close, nullptr);
    close->activate();
    EXPECT_EQ(sent(netid::CS_CONTROL_FUNCTION_CHOICE), ints({kMine, 0}));
}

// The popup first names the chooser, and the dice message then fills in the photos. Both cases
// send the same picked players, so the flag of the centres decides between one photo and three.
TEST_F(ControlPopup, TheWatchersSeeWhoChoosesAndThenThePickedPlayersPhotos) {
    // The length 8 is more than the five letters, so the copy also writes the ending zero.
    std::strncpy(helper->GetPlayerInfo(1)->GetUserInfo()->NickName, "rival", 8);
    struct Case {
        bool active;
        const char* photos;
        int filled;
    } cases[] = {{false, "ChangePhoto1", 1}, {true, "ChangePhoto3", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.photos);
        receive(netid::SC_GAME_INFO_CONTROLMAP, ints({c.active ? 1 : 0}));
        receive(netid::SC_ASK_POS_CHANGE_SELECT, ints({kRival, 2}));
        auto* popup = dynamic_cast<CControlShowSelectPlayerPopup*>(scenePopup(cControlBoard::LAYER_SELECT, cControlBoard::kSelectWatcher));
        ASSERT_NE(popup, nullptr);
        EXPECT_STREQ(popup->getMultiSceneName().c_str(), "ForcemovePop1");
        ASSERT_NE(popup->getControlAsCCZqFont("<text>info_view"), nullptr);
        EXPECT_STREQ(popup->getControlAsCCZqFont("<text>info_view")->getText().c_str(), "rival picks");
        receive(netid::SC_ATTACK_THROW_DICE, ints({kRival, 12, kMine, kRival, 1, -1, 0}));
        // The photos hang in a layer of their own under this holder, found by tag and not by
        // control name.
        engine::Node* holder = popup->getControl("<layer>Photo1");
        ASSERT_NE(holder, nullptr);
        auto* photos = dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(CControlShowSelectPlayerPopup::kTagPhotos));
        ASSERT_NE(photos, nullptr);
        EXPECT_STREQ(photos->getMultiSceneName().c_str(), c.photos);
        for (int k = 1; k <= c.filled; ++k) {
            engine::Node* layer = photos->getControl(("<layer>photo" + std::to_string(k)).c_str());
            ASSERT_NE(layer, nullptr) << k;
            EXPECT_FALSE(layer->getChildren().empty()) << k << ": the player's colour";
        }
        // They start at a fifth of their size and have reached full size within the second that
        // follows.
        EXPECT_FLOAT_EQ(photos->getScale(), 0.2f) << "the photos fly out of the square";
        runFor(1000);
        EXPECT_FLOAT_EQ(photos->getScale(), 1.0f);
        // Makes sure that the next case finds its own popup and not this one with its photos.
        stageNode->removeChildWithZorderTag(cControlBoard::LAYER_SELECT, cControlBoard::kSelectWatcher);
    }
    EXPECT_TRUE(nothingSent(netid::CS_POS_CHANGE_SELECT)) << "a watcher answers nothing";
}

// Cancelling sends 0 for both the square and the last field. The selectable square and the dimmed
// ones all return to state 1.
TEST_F(ControlPopup, CancellingThePassMoneyX2NoticeSendsSquareZeroAndResetsTheSquares) {
    build(3, false, true);
    stSTRUCT_INFO info = squares[3]->getStructInfo();
    // The helper gives the square to the rival, so the owner is changed here; without an own
    // square nothing would be selectable.
    info.OwnerServPNum = kMine;
    squares[3]->setStructInfo(info);
    receive(netid::SC_ASK_MYLAND_PASSMONEYX2_CHOICE, ints({kMine, control::kCardPassMoneyX2}));
    auto* notice = dynamic_cast<CCZqPopupEx*>(
        controlBoard->getChildWithZorderTag(CObjectBoard::LAYER_DECISION, cControlBoard::kNoticePassMoneyX2));
    ASSERT_NE(notice, nullptr);
    EXPECT_STREQ(notice->getMultiSceneName().c_str(), "pop_bdX2");
    // Confirms that there is something to reset, otherwise the last check could pass without the
    // cancel doing its work.
    ASSERT_FALSE(squaresInState(cControlBlock::kStatePassMoneyX2).empty());
    CCZqMenuItemSprite* cancel = notice->getControlAsCCZqMenuItemSprite("<btn>cancel");
    ASSERT_NE(cancel, nullptr);
    cancel->activate();
    EXPECT_EQ(sent(netid::CS_MYLAND_PASSMONEYX2_CHOICE_DONE), ints({kMine, 0, 0}));
    EXPECT_EQ(squaresInState(1).size(), 32u);
}

}  // namespace
}  // namespace controltest
