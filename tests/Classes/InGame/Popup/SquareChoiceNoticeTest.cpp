// The square-choice notices on the board: their scenes and texts, the give-up buttons and what
// they send, the squares they put back, and their silence during a tutorial.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "ChoiceFixture.h"
#include "screens/InGame/Popup/CAdventureTowerPopUp.h"
#include "screens/InGame/Popup/CBlackHolePopUp.h"
#include "screens/InGame/Popup/CCArrivalGatePopup.h"
#include "screens/InGame/Popup/CCOlympicPopUp.h"
#include "screens/InGame/Popup/CChanceSelectNoticePopUp.h"
#include "screens/InGame/Popup/CExchangePopUp.h"
#include "screens/InGame/Popup/CForceLandMarkBuildChoicePopup.h"
#include "screens/InGame/Popup/CFreeBuildPopUp.h"
#include "screens/InGame/Popup/CMoveSpecialRngChoicePopup.h"
#include "screens/InGame/Popup/CSpaceTravePopUp.h"
#include "screens/InGame/Popup/CTransferPopUp.h"
#include "ui/CCZqSprite.h"

namespace ingamepopup {
namespace {

// Every test here works on the same two things: the squares held by CInGameData and the one board
// node from the base fixture. The usual order is to build a notice, hang it on the board, mark the
// squares, press a button, then read the squares, the closing flag and the telegrams.
class SquareNotices : public Choice {
protected:
    // Marks every square as chosen-from, so that a reset shows.
    void markSquares(int state = 2) {
        // State 1 counts as put back in allNormal(), so a marker must be some other number. The
        // tests use 2, 5 and 8.
        for (CObjectBlock* s : CInGameData::sharedClass()->getObjectBlocks()) s->changeState(state);
    }
    // One square left in another state is enough for false. An empty square list gives true, so
    // the result means something only once squares are loaded and marked.
    bool allNormal() {
        for (CObjectBlock* s : CInGameData::sharedClass()->getObjectBlocks())
            if (s->getState() != 1) return false;
        return true;
    }
    // Hangs a notice on the board node, as its launcher does.
    void onBoard(CUIPopUp* popup, int tag) {
        // The board joins the match on every call, so a test that hangs a second notice takes the
        // board off its parent first. The tag comes from the caller and is not read from the
        // popup.
        match->addChild(board);
        board->addChildWithZorderTag(popup, INGAME_POPUP_LAYER_TURN, tag);
    }
    void TearDown() override {
        // The board is detached before the base fixture tears down. Several tests end with the
        // board already off the match, hence the check for a parent.
        if (board && board->getParent()) board->removeFromParent();
        Choice::TearDown();
    }
};

TEST_F(SquareNotices, OlympicCountsTwoMoreAndGivesUpWithAnEmptyChoice) {
    CCOlympicPopUp* notice = CCOlympicPopUp::node();
    ASSERT_TRUE(notice->initCOlympicPopUp(1));
    onBoard(notice, 8);
    EXPECT_EQ(notice->getPopupKind(), 8);
    EXPECT_EQ(sceneOf(notice), "popOlympic");
    // The text shows the init argument plus two: 1 gives "Host 3 times".
    EXPECT_EQ(textOf(notice, "<text>popText_2"), "Host 3 times");
    markSquares();
    command(notice, "<btn>taxOk");
    EXPECT_TRUE(allNormal());
    std::vector<char> body = sent(3209);
    // The 13 bytes are user number (0 to 3), square (4 to 7), yes byte (8) and server number (9 to
    // 12). The size is asserted first because the reads below go up to the last byte.
    ASSERT_EQ(body.size(), 13u);
    EXPECT_EQ(netclient::readI32(body, 0), kUNum);
    EXPECT_EQ(netclient::readI32(body, 4), 0);
    EXPECT_EQ(body[8], 0);
    EXPECT_EQ(netclient::readI32(body, 9), kServer);
    EXPECT_TRUE(notice->getIsClosingPopup());
}

TEST_F(SquareNotices, SpaceTourHidesTheTextOfTheOtherTourType) {
    // Type 2 is the special one and shows popText_3. Types 0 and 5 stand on either side of it and
    // both show popText_2, so the test is for equality with 2 and not for a range.
    for (int type : {2, 0, 5}) {
        SCOPED_TRACE(type);
        CSpaceTravePopUp* notice = CSpaceTravePopUp::node();
        ASSERT_TRUE(notice->initSpaceTravePopUp(type));
        EXPECT_EQ(shown(notice, "<text>popText_2"), type != 2);
        EXPECT_EQ(shown(notice, "<text>popText_3"), type == 2);
    }
}

TEST_F(SquareNotices, GiveUpButtonsSendTheirEmptyChoices) {
    struct Case {
        const char* name;
        std::function<CUIPopUp*()> make;
        // The make function hands back a plain CUIPopUp*, so the press function carries the
        // concrete popup type along with it.
        Press press;
        const char* button;
        int id;
        std::vector<int32_t> words;  // after the user number: square, then (yes byte) server number
    };
    // Each make function returns null when init fails, which the assertion in the loop catches.
    // The black hole's button is written in capitals here and as taxOk in the tutorial test, so
    // the button name has to match in any case.
    const std::vector<Case> cases = {
        {"space tour", [] { auto* p = CSpaceTravePopUp::node(); return p->initSpaceTravePopUp(1) ? p : nullptr; }, pressAs<CSpaceTravePopUp>,
         "<btn>taxOk", 3202, {}},
        {"black hole", [] { auto* p = CBlackHolePopUp::node(); return p->initBlackHolePopUp() ? p : nullptr; }, pressAs<CBlackHolePopUp>,
         "<btn>TAXOK", 3219, {}},
        {"free build", [] { auto* p = CFreeBuildPopUp::node(); return p->initFreeBuildPopUp() ? p : nullptr; }, pressAs<CFreeBuildPopUp>,
         "<btn>Cancel", 3113, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIPopUp* notice = c.make();
        ASSERT_NE(notice, nullptr);
        onBoard(notice, 90);
        markSquares();
        c.press(notice, c.button);
        std::vector<char> body = sent(c.id);
        ASSERT_EQ(body.size(), 13u);  // user number, square 0, no, server number
        EXPECT_EQ(netclient::readI32(body, 0), kUNum);
        EXPECT_EQ(netclient::readI32(body, 4), 0);
        EXPECT_EQ(body[8], 0);
        EXPECT_EQ(netclient::readI32(body, 9), kServer);
        EXPECT_TRUE(allNormal());
        // Frees the board for the next case, whose onBoard() adds it to the match again.
        board->removeFromParent();
    }
}

TEST_F(SquareNotices, FreeBuildFadesOutAndRemovesItself) {
    CFreeBuildPopUp* notice = CFreeBuildPopUp::node();
    ASSERT_TRUE(notice->initFreeBuildPopUp());
    onBoard(notice, 9);
    // The notice takes itself off the board during this test. The extra reference keeps the object
    // alive for the getParent() call after that, and the release() at the end gives it back.
    notice->retain();
    command(notice, "<btn>Cancel");
    EXPECT_FALSE(notice->getIsClosingPopup());  // not the base's close
    // The removal is pinned between two points: still on the board after frames(4), gone after two
    // more.
    frames(4);
    EXPECT_NE(notice->getParent(), nullptr);
    frames(2);
    EXPECT_EQ(notice->getParent(), nullptr);
    notice->release();
}

TEST_F(SquareNotices, TheArrivalGateOnlyPutsTheSquaresBack) {
    CCArrivalGatePopup* notice = CCArrivalGatePopup::node();
    ASSERT_TRUE(notice->initArrivalGatePopup());
    onBoard(notice, 13);
    markSquares();
    command(notice, "<btn>taxOk");
    EXPECT_TRUE(allNormal());
    EXPECT_TRUE(notice->getIsClosingPopup());
    // Flushing comes before counting, since a telegram still on its way would otherwise read as a
    // count of zero.
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(3202) + count(3219) + count(3113) + count(6112), 0);
}

TEST_F(SquareNotices, TheTowerAnswersOnlyOnTheAdventureMap) {
    // The adventure map (kind 5) with the squares of map kind 0.
    std::ifstream in(data.path() + "/Data/RgnInfo0.dat", std::ios::binary);
    // The copy has to be in place before loadTables(), which reads the tables again with map kind
    // 5 now among the files.
    data.write("Data/RgnInfo5.dat", std::string(std::istreambuf_iterator<char>(in), {}));
    loadTables();
    // Kind 0 goes first, while this test has not yet caused any 6112, so the check that nothing
    // was sent is not disturbed by the answer for kind 5.
    for (int kind : {0, 5}) {
        SCOPED_TRACE(kind);
        cGlobal::sharedClass()->getRoomInfo()->mapKind = kind;
        CAdventureTowerPopUp* notice = CAdventureTowerPopUp::node();
        ASSERT_TRUE(notice->initAdventureTowerPopUp());
        onBoard(notice, 15);
        markSquares();
        command(notice, "<btn>taxOk");
        EXPECT_TRUE(allNormal());
        EXPECT_TRUE(notice->getIsClosingPopup());
        if (kind == 5) {
            std::vector<char> body = sent(6112);
            // This answer carries no user number: the server number comes first, followed by two
            // zero words, 12 bytes in all.
            ASSERT_EQ(body.size(), 12u);
            EXPECT_EQ(netclient::readI32(body, 0), kServer);
            EXPECT_EQ(netclient::readI32(body, 4), 0);
            EXPECT_EQ(netclient::readI32(body, 8), 0);
        } else {
            EXPECT_TRUE(nothingSent(6112));
        }
        board->removeFromParent();
    }
}

TEST_F(SquareNotices, SpecialSquareAndForcedLandmarkGiveUpWithoutASquare) {
    CMoveSpecialRngChoicePopup* move = CMoveSpecialRngChoicePopup::node();
    ASSERT_TRUE(move->initMoveSpecialRngChoicePopup());
    EXPECT_EQ(move->getPopupKind(), -1);
    onBoard(move, 50);
    markSquares();
    // An unknown button still plays the command sound but leaves the notice open. The second
    // press, in capitals, is the one that gives up.
    command(move, "<btn>other");
    EXPECT_FALSE(move->getIsClosingPopup());
    command(move, "<btn>CANCEL");
    EXPECT_TRUE(allNormal());
    EXPECT_TRUE(move->getIsClosingPopup());
    std::vector<char> body = sent(6112);
    ASSERT_EQ(body.size(), 12u);
    EXPECT_EQ(netclient::readI32(body, 0), kServer);
    EXPECT_EQ(netclient::readI32(body, 8), 0);
    // Read before the landmark notice is pressed, so the list holds just the two presses above.
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{7, 7}));  // 7 for every command, cancel too
    board->removeFromParent();

    CForceLandMarkBuildChoicePopup* landmark = CForceLandMarkBuildChoicePopup::node();
    ASSERT_TRUE(landmark->initForceLandMarkBuildChoicePopup());
    EXPECT_EQ(landmark->getPopupKind(), -1);
    onBoard(landmark, 51);
    command(landmark, "<btn>cancel");
    body = sent(6101);
    ASSERT_EQ(body.size(), 12u);
    EXPECT_EQ(netclient::readI32(body, 0), kServer);
    EXPECT_EQ(netclient::readI32(body, 4), 0);
    EXPECT_EQ(netclient::readI32(body, 8), 0);
    EXPECT_TRUE(landmark->getIsClosingPopup());
}

TEST_F(SquareNotices, TransferAndExchangeShowTheirStep) {
    struct Case {
        int step;
        // Step 0 shows the dark text and no check mark, step 1 the normal text with the first
        // mark, step 2 the same text with both marks.
        bool text, dark, check1, check2;
    } cases[] = {{0, false, true, false, false}, {1, true, false, true, false}, {2, true, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        CTransferPopUp* transfer = CTransferPopUp::node();
        ASSERT_TRUE(transfer->initTransferPopUp(c.step));
        CExchangePopUp* exchange = CExchangePopUp::node();
        ASSERT_TRUE(exchange->initExchangePopUp(c.step));
        // The casts give both list elements one type, which a braced list in a range loop needs.
        for (CUIPopUp* notice : {static_cast<CUIPopUp*>(transfer), static_cast<CUIPopUp*>(exchange)}) {
            EXPECT_EQ(shown(notice, "<text>popText_2"), c.text);
            EXPECT_EQ(shown(notice, "<text>popText_2_Dark"), c.dark);
            EXPECT_EQ(shown(notice, "<scene>check1"), c.check1);
            EXPECT_EQ(shown(notice, "<scene>check2"), c.check2);
            EXPECT_FALSE(notice->isTouchEnabled());
        }
        // Shown at once, at full size and opacity: no open action runs.
        onBoard(transfer, 26);
        EXPECT_FLOAT_EQ(transfer->getUINode()->getScale(), 1.0f);
        EXPECT_EQ(transfer->getUINode()->getOpacity(), 255);
        EXPECT_EQ(transfer->getUINode()->getNumberOfRunningActions(), 0u);
        board->removeFromParent();
    }
}

TEST_F(SquareNotices, TheTransferNeverClosesAndTheExchangeCancelGivesUp) {
    CTransferPopUp* transfer = CTransferPopUp::node();
    ASSERT_TRUE(transfer->initTransferPopUp(1));
    onBoard(transfer, 26);
    for (const char* button : {"<btn>Cancel", "<btn>taxOk", "<btn>close"}) command(transfer, button);
    EXPECT_FALSE(transfer->getIsClosingPopup());
    // One sound for each press, in order: Cancel gives 9, taxOk 7 and close 9.
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{9, 7, 9}));
    board->removeFromParent();

    CExchangePopUp* exchange = CExchangePopUp::node();
    ASSERT_TRUE(exchange->initExchangePopUp(1));
    onBoard(exchange, 27);
    markSquares(8);
    command(exchange, "<btn>cancel");
    EXPECT_TRUE(exchange->getIsClosingPopup());
    EXPECT_TRUE(allNormal());
    std::vector<char> body = sent(3213);
    // The 25 bytes are user number (0), yes byte (4), a word holding 12 (5), three zero words (9,
    // 13, 17) and server number (21). The region change sends the same telegram with 31 in the
    // word at 5.
    ASSERT_EQ(body.size(), 25u);
    EXPECT_EQ(netclient::readI32(body, 0), kUNum);
    EXPECT_EQ(body[4], 0);
    EXPECT_EQ(netclient::readI32(body, 5), 12);
    for (size_t at : {9u, 13u, 17u}) EXPECT_EQ(netclient::readI32(body, at), 0);
    EXPECT_EQ(netclient::readI32(body, 21), kServer);
}

TEST_F(SquareNotices, DisasterNoticesByTypeAndTitle) {
    struct Case {
        int type;
        const char* scene;
    } cases[] = {{11, "popEarthquake"}, {13, "popSellout"}, {14, "popCityBlackout"}, {15, "popYellowSandstorm"},
                 {18, "popEpidemic"},   {19, "popAlieninvasion"}, {31, "popRgnchange"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CChanceSelectNoticePopUp* notice = CChanceSelectNoticePopUp::node();
        ASSERT_TRUE(notice->initChanceSelectNoticePopUp(c.type, 0));
        EXPECT_EQ(notice->getPopupKind(), 29);
        EXPECT_EQ(sceneOf(notice), c.scene);
    }
    CChanceSelectNoticePopUp* none = CChanceSelectNoticePopUp::node();
    // Type 12 has no notice of its own, so init refuses it instead of falling back to another
    // scene.
    EXPECT_FALSE(none->initChanceSelectNoticePopUp(12, 0));
    // The title sprite shows the scene of its kind; any other kind keeps the first scene.
    for (const std::pair<int, const char*>& t : {std::pair<int, const char*>{11, "earthquake"}, {19, "alien"}, {0, "panel"}}) {
        SCOPED_TRACE(t.first);
        CChanceSelectNoticePopUp* notice = CChanceSelectNoticePopUp::node();
        ASSERT_TRUE(notice->initChanceSelectNoticePopUp(13, t.first));
        engine::Node* layer = notice->getControl("<layer>title");
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(layer->getChildrenCount(), 1u);
        auto* title = dynamic_cast<CCZqSprite*>(layer->getChildren().at(0));
        ASSERT_NE(title, nullptr);
        // The expected scene number is looked up by name in the sprite itself, so the order of
        // scenes in the data does not matter.
        EXPECT_EQ(title->aniGetDrawingNo(), title->getSceneNo(t.second));
    }
}

TEST_F(SquareNotices, OnlyTheRegionChangeAnswersItsButton) {
    CChanceSelectNoticePopUp* quake = CChanceSelectNoticePopUp::node();
    ASSERT_TRUE(quake->initChanceSelectNoticePopUp(11, 0));
    onBoard(quake, 29);
    markSquares(5);
    command(quake, "<btn>taxOk");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{9});
    EXPECT_FALSE(quake->getIsClosingPopup());
    EXPECT_FALSE(allNormal());
    // Checked before the region change is pressed, because that notice sends this same id.
    EXPECT_TRUE(nothingSent(3213));
    board->removeFromParent();

    CChanceSelectNoticePopUp* change = CChanceSelectNoticePopUp::node();
    ASSERT_TRUE(change->initChanceSelectNoticePopUp(31, 0));
    onBoard(change, 29);
    // The squares are not marked again: they still hold state 5 from the earthquake notice, so
    // allNormal() below shows that this press put them back.
    command(change, "<btn>taxOk");
    EXPECT_TRUE(change->getIsClosingPopup());
    EXPECT_TRUE(allNormal());
    std::vector<char> body = sent(3213);
    ASSERT_EQ(body.size(), 25u);
    EXPECT_EQ(netclient::readI32(body, 5), 31);
    EXPECT_EQ(netclient::readI32(body, 21), kServer);
}

TEST_F(SquareNotices, DuringATutorialTheButtonsAreIgnored) {
    struct Case {
        const char* name;
        std::function<CUIPopUp*()> make;
        Press press;
        const char* button;
        // Whether the ignored press is still heard. The first four notices play their sound during
        // a tutorial, the last four stay silent.
        bool sound;
    };
    const std::vector<Case> cases = {
        {"olympic", [] { auto* p = CCOlympicPopUp::node(); return p->initCOlympicPopUp(1) ? p : nullptr; }, pressAs<CCOlympicPopUp>, "<btn>taxOk", true},
        {"space tour", [] { auto* p = CSpaceTravePopUp::node(); return p->initSpaceTravePopUp(1) ? p : nullptr; }, pressAs<CSpaceTravePopUp>, "<btn>taxOk", true},
        {"free build", [] { auto* p = CFreeBuildPopUp::node(); return p->initFreeBuildPopUp() ? p : nullptr; }, pressAs<CFreeBuildPopUp>, "<btn>Cancel", true},
        {"exchange", [] { auto* p = CExchangePopUp::node(); return p->initExchangePopUp(1) ? p : nullptr; }, pressAs<CExchangePopUp>, "<btn>Cancel", true},
        {"black hole", [] { auto* p = CBlackHolePopUp::node(); return p->initBlackHolePopUp() ? p : nullptr; }, pressAs<CBlackHolePopUp>, "<btn>taxOk", false},
        {"tower", [] { auto* p = CAdventureTowerPopUp::node(); return p->initAdventureTowerPopUp() ? p : nullptr; }, pressAs<CAdventureTowerPopUp>, "<btn>taxOk", false},
        {"special square", [] { auto* p = CMoveSpecialRngChoicePopup::node(); return p->initMoveSpecialRngChoicePopup() ? p : nullptr; }, pressAs<CMoveSpecialRngChoicePopup>, "<btn>cancel", false},
        {"forced landmark", [] { auto* p = CForceLandMarkBuildChoicePopup::node(); return p->initForceLandMarkBuildChoicePopup() ? p : nullptr; }, pressAs<CForceLandMarkBuildChoicePopup>, "<btn>cancel", false},
    };
    // The script layer goes up before any notice is built and stays up for the whole loop.
    raiseScriptLayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sounds are cleared for each case so that the count below covers a single press.
        audio->clear();
        CUIPopUp* notice = c.make();
        ASSERT_NE(notice, nullptr);
        onBoard(notice, 90);
        markSquares();
        c.press(notice, c.button);
        EXPECT_EQ(soundsPlayed().size(), c.sound ? 1u : 0u);
        EXPECT_FALSE(notice->getIsClosingPopup());
        // An ignored press must leave the squares marked, the opposite of what the give-up tests
        // expect.
        EXPECT_FALSE(allNormal());
        board->removeFromParent();
    }
    script.setIsScriptLayer(false);
    EXPECT_TRUE(flushed());
    // One count for all cases together: 3209 olympic, 3202 space tour, 3113 free build, 3213
    // exchange, 3219 black hole, 6112 tower and special square, 6101 forced landmark. A notice
    // added to the table needs its id here too.
    for (int id : {3209, 3202, 3113, 3213, 3219, 6112, 6101}) EXPECT_EQ(count(id), 0) << id;
}

}  // namespace
}  // namespace ingamepopup
