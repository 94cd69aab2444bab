// The move-choice notices: the line move's per-map texts, the cancel answers that reach the
// game peer and the squares they put back.
#include <gtest/gtest.h>

#include <functional>

#include "ChoiceFixture.h"
#include "screens/InGame/Popup/CDiceRangeWantMovePopup.h"
#include "screens/InGame/Popup/CFreeMovePopup.h"
#include "screens/InGame/Popup/CMiniGameMovePopup.h"
#include "screens/InGame/Popup/CRemoteTakeOverSelectPopup.h"
#include "screens/InGame/Popup/CSelectSpecialBlockPopup.h"
#include "screens/InGame/Popup/CSelectWantMovePopUp.h"
#include "screens/InGame/Popup/CShadowWantForceMoveSelectPopup.h"
#include "screens/InGame/Popup/CStrategicWithdrawalPopup.h"
#include "screens/InGame/Popup/CTravelMyLandMoveChoicePopup.h"

namespace ingamepopup {
namespace {

// Drives the notices as a player would and judges them from outside: by the bytes the peer
// receives, the state of the squares, the sounds and the closing flag. A typical cancel test
// builds a notice, opens it under its kind number, puts the squares in a state other than 1 and
// presses a button by name. Squares, string table and room info are reached through shared
// singletons, so what one step sets is still there for the next step of the same test. The string
// entries are in place before a notice is built, because its text is read back right after that.
class MoveNotices : public Choice {
protected:
    void SetUp() override {
        Choice::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // rest would run on a half-built fixture.
        if (HasFatalFailure()) return;
        cStringTable::sharedClass()->setEntries(
            {{"v69_1018", "Pick a target"}, {"v62_1063", "Pick a special square"}, {"v69_1039", "Pick a game"}});
    }
    // Gives the squares one known state before a cancel, so that a later state of 1 must come from
    // the notice and not from the start of the match.
    void markSquares(int state) {
        for (CObjectBlock* s : CInGameData::sharedClass()->getObjectBlocks()) s->changeState(state);
    }
    // One differing square is enough for false; an empty square list gives true.
    bool allInState(int state) {
        for (CObjectBlock* s : CInGameData::sharedClass()->getObjectBlocks())
            if (s->getState() != state) return false;
        return true;
    }
    // Cuts a body into 32-bit values from offset 0. A rest shorter than four bytes is dropped, so
    // 13 bytes would give three values and no hint of the last byte; where the length matters, a
    // test checks the size itself.
    std::vector<int32_t> words(const std::vector<char>& body) {
        std::vector<int32_t> out;
        for (size_t at = 0; at + 4 <= body.size(); at += 4) out.push_back(netclient::readI32(body, at));
        return out;
    }
};

TEST_F(MoveNotices, LineMoveShowsTheMapsOwnTextOrTheGenericOne) {
    // Kinds 7 and 0 have a text of their own, kind 3 falls back to the generic one: for 3 with
    // travel, "<text>info_travel" may show but "<text>info_travel_m3" may not.
    struct Case {
        int mapKind;
        bool travel;
        const char* only;
    } cases[] = {{7, true, "<text>info_travel_m7"}, {7, false, "<text>info_normal_m7"},
                 {3, true, "<text>info_travel"},    {3, false, "<text>info_normal"},
                 {0, true, "<text>info_travel_m0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mapKind << "/" << c.travel);
        cGlobal::sharedClass()->getRoomInfo()->mapKind = c.mapKind;
        CSelectWantMovePopUp* notice = CSelectWantMovePopUp::node();
        ASSERT_TRUE(notice->initSelectWantMovePopUp(c.travel));
        EXPECT_EQ(notice->getPopupKind(), 10);
        int visible = 0;
        for (const std::string prefix : {"<text>info_normal", "<text>info_travel"}) {
            // -1 means the name without a suffix and 0 to 19 mean "_m0" to "_m19", so 21 names per
            // prefix and 42 per row are tried.
            for (int m = -1; m < 20; ++m) {
                const std::string name = m < 0 ? prefix : prefix + "_m" + std::to_string(m);
                if (shown(notice, name.c_str())) {
                    ++visible;
                    EXPECT_EQ(name, c.only);
                }
            }
        }
        // The name check above runs only for texts that are shown, so a notice showing nothing
        // would pass it; the count catches that.
        EXPECT_EQ(visible, 1);
    }
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 0;
}

TEST_F(MoveNotices, LineMoveCancelGivesUp) {
    CSelectWantMovePopUp* notice = CSelectWantMovePopUp::node();
    ASSERT_TRUE(notice->initSelectWantMovePopUp(false));
    show(notice, 10);
    command(notice, "<btn>ok");
    EXPECT_TRUE(soundsPlayed().empty());  // only the cancel button sounds
    // The upper-case name counts as a cancel here, unlike in the special-square choice, which
    // insists on lower case.
    command(notice, "<btn>CANCEL");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{9});
    EXPECT_EQ(words(sent(6107)), (std::vector<int32_t>{kServer, 0, 1}));
    EXPECT_TRUE(notice->getIsClosingPopup());
}

TEST_F(MoveNotices, ForcedMoveCancelSendsSixteenBytes) {
    CShadowWantForceMoveSelectPopup* notice = CShadowWantForceMoveSelectPopup::node();
    ASSERT_TRUE(notice->initShadowWantForceMoveSelectPopup());
    EXPECT_EQ(notice->getPopupKind(), 52);
    EXPECT_TRUE(shown(notice, "<text>info_normal"));
    show(notice, 52);
    markSquares(24);
    command(notice, "<btn>cancel");
    std::vector<char> body = sent(6114);
    // The size is checked on its own because words() would hide up to three extra bytes at the
    // end.
    ASSERT_EQ(body.size(), 16u);
    EXPECT_EQ(words(body), (std::vector<int32_t>{kServer, 0, 1, 0}));
    EXPECT_TRUE(allInState(1));
    EXPECT_TRUE(notice->getIsClosingPopup());
}

TEST_F(MoveNotices, ForcedMoveStaysOpenWithoutTheMatch) {
    CShadowWantForceMoveSelectPopup* notice = CShadowWantForceMoveSelectPopup::node();
    ASSERT_TRUE(notice->initShadowWantForceMoveSelectPopup());
    show(notice, 52);
    // The match goes away only after the notice is open, so the cancel itself is what meets the
    // null scene: it must neither send nor close.
    CInGameData::sharedClass()->setSceneGame(nullptr);
    command(notice, "<btn>cancel");
    EXPECT_FALSE(notice->getIsClosingPopup());
    EXPECT_TRUE(nothingSent(6114));
}

TEST_F(MoveNotices, RemoteTakeOverAnswersByChoiceType) {
    CRemoteTakeOverSelectPopup* target = CRemoteTakeOverSelectPopup::node();
    ASSERT_TRUE(target->initRemoteTakeOverSelectPopup(185));
    show(target, 54);
    markSquares(25);
    command(target, "<btn>cancel");
    EXPECT_EQ(words(sent(21027)), (std::vector<int32_t>{kServer, 185, -1, 0}));
    EXPECT_TRUE(allInState(25));  // untouched
    EXPECT_TRUE(target->getIsClosingPopup());

    CRemoteTakeOverSelectPopup* named = CRemoteTakeOverSelectPopup::node();
    ASSERT_TRUE(named->initRemoteTakeOverSelectPopup(184));
    EXPECT_EQ(textOf(named, "<text>info_normal"), "Pick a target");

    CRemoteTakeOverSelectPopup* takeOver = CRemoteTakeOverSelectPopup::node();
    ASSERT_TRUE(takeOver->initRemoteTakeOverSelectPopup(3));
    show(takeOver, 54);
    command(takeOver, "<btn>cancel");
    EXPECT_EQ(words(sent(6120)), (std::vector<int32_t>{kServer, 0, 1}));
    // The squares still stand at 25 from the first popup, whose answer left them alone, so state 1
    // here is the work of this cancel.
    EXPECT_TRUE(allInState(1));
    EXPECT_TRUE(takeOver->getIsClosingPopup());
}

TEST_F(MoveNotices, FreeMoveCancelGivesUpTheTrip) {
    CFreeMovePopup* notice = CFreeMovePopup::node();
    ASSERT_TRUE(notice->initFreeMovePopup());
    EXPECT_EQ(notice->getPopupKind(), 55);
    show(notice, 55);
    markSquares(3);
    command(notice, "<btn>cancel");
    std::vector<char> body = sent(3202);
    // The 13 bytes are 4 + 4 + 1 + 4. The single byte at 8 moves the server number to offset 9, so
    // words() would mix the two in its third value.
    ASSERT_EQ(body.size(), 13u);
    EXPECT_EQ(netclient::readI32(body, 0), kUNum);
    EXPECT_EQ(netclient::readI32(body, 4), 0);
    EXPECT_EQ(body[8], 0);
    EXPECT_EQ(netclient::readI32(body, 9), kServer);
    EXPECT_TRUE(allInState(1));
    EXPECT_TRUE(notice->getIsClosingPopup());
}

TEST_F(MoveNotices, OwnLandDiceRangeAndWithdrawalCancels) {
    struct Case {
        const char* name;
        // Gives null when the init call fails, so one null check in the loop covers it for the
        // three classes.
        std::function<CUIPopUp*()> make;
        Press press;
        int kind, id, state;
    };
    const std::vector<Case> cases = {
        {"own land", [] { auto* p = CTravelMyLandMoveChoicePopup::node(); return p->initTravelMyLandMoveChoicePopup() ? p : nullptr; }, pressAs<CTravelMyLandMoveChoicePopup>, 56, 19000, 26},
        {"dice range", [] { auto* p = CDiceRangeWantMovePopup::node(); return p->initDiceRangeWantMovePopup() ? p : nullptr; }, pressAs<CDiceRangeWantMovePopup>, 57, 19001, 27},
        {"withdrawal", [] { auto* p = CStrategicWithdrawalPopup::node(); return p->initStrategicWithdrawalPopup() ? p : nullptr; }, pressAs<CStrategicWithdrawalPopup>, 58, 19002, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sounds pile up across rows; without the clear the second row would see four instead of
        // two.
        audio->clear();
        CUIPopUp* notice = c.make();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getPopupKind(), c.kind);
        show(notice, c.kind);
        markSquares(c.state);
        // An unknown button still plays sound 7 but leaves the notice open, which is why two
        // sounds are expected for one cancel.
        c.press(notice, "<btn>other");
        EXPECT_FALSE(notice->getIsClosingPopup());
        c.press(notice, "<btn>Cancel");
        EXPECT_EQ(soundsPlayed(), (std::vector<int>{7, 7}));
        EXPECT_EQ(words(sent(c.id)), (std::vector<int32_t>{kServer, 0, 1}));
        EXPECT_TRUE(allInState(1));
        EXPECT_TRUE(notice->getIsClosingPopup());
    }
}

TEST_F(MoveNotices, TheSpecialSquareChoiceTakesOnlyTheExactCancel) {
    CSelectSpecialBlockPopup* notice = CSelectSpecialBlockPopup::node();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getPopupKind(), 64);
    EXPECT_EQ(sceneOf(notice), "pop_transfer2");
    EXPECT_EQ(textOf(notice, "<text>info_normal"), "Pick a special square");
    show(notice, 64);
    // The capital letter makes this an ordinary press: it sounds, but nothing is sent and the
    // choice stays open.
    command(notice, "<btn>Cancel");
    EXPECT_FALSE(notice->getIsClosingPopup());
    EXPECT_TRUE(nothingSent(19003));
    command(notice, "<btn>cancel");
    EXPECT_EQ(words(sent(19003)), (std::vector<int32_t>{kServer, 0, 1}));
    EXPECT_TRUE(notice->getIsClosingPopup());
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{7, 7}));
}

TEST_F(MoveNotices, MiniGameCancelSendsTheTargetChoiceWithNoSquare) {
    CMiniGameMovePopup* notice = CMiniGameMovePopup::node();
    ASSERT_TRUE(notice->initMiniGameMovePopup());
    EXPECT_EQ(notice->getPopupKind(), 67);
    EXPECT_EQ(textOf(notice, "<text>info_normal"), "Pick a game");
    show(notice, 67);
    markSquares(35);
    command(notice, "<btn>cancel");
    EXPECT_EQ(words(sent(21027)), (std::vector<int32_t>{kServer, 185, -1, 0}));
    // The message equals that of take-over type 185, but here the squares do go back to 1, while
    // that popup leaves them as they are.
    EXPECT_TRUE(allInState(1));
    EXPECT_TRUE(notice->getIsClosingPopup());
}

}  // namespace
}  // namespace ingamepopup
