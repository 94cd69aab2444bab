// The friend detail popup (win rate, greeting rule, join answer), the greeting input (filter,
// cut, request bytes) and the game history rows (slots, bankruptcy, bookmarking), over small
// layouts and the loopback peer.
#include <string>
#include <vector>

#include "Classes/Scene/Lobby/LobbyPanelFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CTextField.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Friend/cFriendDetail.h"
#include "screens/Friend/cGameResultHistoryLayer.h"
#include "screens/Friend/cGreetingInputPopup.h"
#include "model/Account/cGameResultHistoryInfo.h"
#include "model/GlobalTags.h"
#include "model/cBadFilter.h"

namespace {

using lobbypanel::LobbyPanelTest;
using lobbypanel::read;

// Opens detail popups for user 3000 and builds game records with two players. The tests press
// buttons by calling the command handlers with a control's name, then look at the popups, the
// labels or the bytes the peer received.
class FriendPopupsTest : public LobbyPanelTest {
protected:
    cFriendDetail* openDetail(int wins, int losses, const char* greeting = "") {
        // Zeroing the record leaves the fields a test does not name at zero or empty, so the
        // default greeting reaches the popup as an empty text.
        _FRIEND_DETAIL_INFO detail{};
        detail.userUID = 3000;
        std::snprintf(detail.NickName, sizeof detail.NickName, "%s", "pal");
        std::snprintf(detail.Greeting, sizeof detail.Greeting, "%s", greeting);
        detail.winNum = wins;
        detail.loseNum = losses;
        cFriendDetail* popup = cFriendDetail::node();
        EXPECT_NE(popup, nullptr);
        EXPECT_TRUE(popup->InitFriendDetail(&detail, nullptr, FRIEND_DETAIL_FRIEND));
        // The popup is registered under its tag as an instant popup, the same way the tests later
        // find the greeting input and the wait box.
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cFriendDetail, true);
        return popup;
    }
    // The handler takes a mutable pointer, so the literal's const is cast away; the handler must
    // not write through it.
    static void press(cFriendDetail* popup, const char* name) { popup->OnCommand(popup, const_cast<char*>(name)); }
    engine::Node* instant(int tag) { return cPopUpManager::sharedClass()->getInstantPopupByTag(tag); }

    // Slots 0 and 1 hold users 41 and 42 and the rest stay zero, which is how a row knows that a
    // slot is empty. A solo game has team flag 0.
    GameResultsHistory game(bool solo) {
        GameResultsHistory r{};
        r.index = 1;
        r.teamFlag = solo ? 0 : 1;
        r.userUID[0] = 41;
        r.userUID[1] = 42;
        std::snprintf(r.nickName[0], sizeof r.nickName[0], "%s", "p41");
        std::snprintf(r.nickName[1], sizeof r.nickName[1], "%s", "p42");
        return r;
    }
};

TEST(FriendDetailRules, WinRateTruncatesAndIsZeroWithoutAWin) {
    // One win and two losses give 100 / 3 = 33.3, shown as 33, and two wins and one loss give
    // 66.6, shown as 66 and not rounded up. With no games at all the result is 0, so the total
    // must not be divided by unchecked.
    struct Case {
        int wins, losses, rate;
    } cases[] = {{0, 5, 0}, {0, 0, 0}, {1, 2, 33}, {2, 1, 66}, {5, 0, 100}};
    for (const Case& c : cases) EXPECT_EQ(cFriendDetail::WinRate(c.wins, c.losses), c.rate) << c.wins << "/" << c.losses;
}

// The suffix is added for a friend and for a family member. The player's own card, in the lobby or
// the family, keeps its plain scene even when watching is asked for. The kind also picks the
// layout file, handed back through the last argument.
TEST(FriendDetailRules, SceneOfAKindTakesTheWatchSuffixWhereAsked) {
    struct Case {
        eFriendDetailType kind;
        bool watch;
        const char* scene;
        const char* file;
    } cases[] = {
        {FRIEND_DETAIL_FRIEND, true, "infoPop_lobby_watch", "spr/lobby_main.zqspr"},
        {FRIEND_DETAIL_MY_LOBBY, true, "infoPop_lobby_my", "spr/lobby_main.zqspr"},
        {FRIEND_DETAIL_MATCH, false, "infoPop_match", "spr/lobby_main.zqspr"},
        {FRIEND_DETAIL_FAMILY, true, "infoPop_family_watch", "spr/Family_main.zqspr"},
        {FRIEND_DETAIL_MY_FAMILY, true, "infoPop_family_my", "spr/Family_main.zqspr"},
    };
    for (const Case& c : cases) {
        const char* file = nullptr;
        EXPECT_EQ(cFriendDetail::SceneOf(c.kind, c.watch, &file), c.scene);
        EXPECT_STREQ(file, c.file);
    }
}

TEST_F(FriendPopupsTest, ADetailWithoutWinsShowsZeroAndAnEmptyGreetingShowsItsText) {
    enterLobby();
    cFriendDetail* popup = openDetail(0, 7);
    EXPECT_EQ(std::string(popup->getControlAsCCZqFont("<text>score_p")->getText().c_str()), "0%");
    EXPECT_EQ(std::string(popup->getControlAsCCZqFont("<text>greeting")->getText().c_str()), "no greeting");
    EXPECT_STREQ(popup->getControlAsCCZqFont("<text>title")->getText().c_str(), "pal's card");
    cFriendDetail* other = openDetail(1, 2, "hello");
    EXPECT_EQ(std::string(other->getControlAsCCZqFont("<text>score_p")->getText().c_str()), "33%");
    EXPECT_EQ(std::string(other->getControlAsCCZqFont("<text>greeting")->getText().c_str()), "hello");
}

TEST_F(FriendPopupsTest, EditingTheGreetingTwiceWithinTenSecondsShowsTheWaitBox) {
    enterLobby();
    cFriendDetail* popup = openDetail(1, 1);
    press(popup, "<btn>edit");
    ASSERT_NE(instant(tagPOPMGR_instant_cGreetingInputPopup), nullptr);
    EXPECT_EQ(instant(tagPOPMGR_instant_cMessageBox_GreetingInput_Tiem_Error), nullptr);
    // The first input popup has to go, or the check after the second press would find it and could
    // not tell whether a new one opened.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cGreetingInputPopup);
    // A change exactly ten seconds old is still refused, so the tenth second belongs to the wait.
    popup->setLastChangeGreetingTime(g->getServerTime() - 10);
    press(popup, "<btn>edit");
    EXPECT_EQ(instant(tagPOPMGR_instant_cGreetingInputPopup), nullptr);
    EXPECT_NE(instant(tagPOPMGR_instant_cMessageBox_GreetingInput_Tiem_Error), nullptr);
}

TEST_F(FriendPopupsTest, AJoinAnswerSendsTheUserWithSixToAcceptAndZeroToReject) {
    enterLobby();
    cFriendDetail* popup = openDetail(1, 1);
    cFamilyManager* families = cFamilyManager::sharedClass();
    clearSent();
    popup->ProcessJoinANS(true);  // no waiting record: nothing
    EXPECT_TRUE(sent(6138).empty());
    // The popup answers for its own user, so the waiting record must carry id 3000, the one
    // openDetail gives it. Without such a record the call above sent nothing.
    stFAMILY_MEMBER_INFO wait{};
    wait.FamID = 77;
    wait.userUID = 3000;
    wait.MemberStatus = 1;
    families->updateJoinWaitUser(wait);
    popup->ProcessJoinANS(true);
    // The second answer still goes out, so sending the first one does not take the waiting record
    // away.
    popup->ProcessJoinANS(false);
    const auto answers = sent(6138);
    ASSERT_EQ(answers.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const std::vector<char>& body = answers[i];
        // The checks count from the end of the body: the last byte is the answer and the eight
        // bytes before it are the user id, so at least nine bytes are needed.
        ASSERT_GE(body.size(), 9u);
        EXPECT_EQ(read<int64_t>(body, body.size() - 9), 3000);
        EXPECT_EQ(static_cast<uint8_t>(body.back()), i == 0 ? 6 : 0);
    }
}

TEST(GreetingCut, CutsByCharactersAndBytesNeverInsideACharacter) {
    const std::string korean = "\xEC\x95\x88\xEB\x85\x95";  // two three-byte characters
    EXPECT_EQ(cGreetingInputPopup::CutCharacters(korean + "ab", 1), "\xEC\x95\x88");
    // Three characters are the two Korean ones and the "a", seven bytes in all, which shows that
    // the limit counts characters and not bytes.
    EXPECT_EQ(cGreetingInputPopup::CutCharacters(korean + "ab", 3), korean + "a");
    EXPECT_EQ(cGreetingInputPopup::CutCharacters("abc", 10), "abc");
    EXPECT_EQ(cGreetingInputPopup::CutCharacters("\xEC\x95", 5), "");  // a broken tail is dropped
    // Four bytes hold the first character and one byte of the second. The cut steps back to three
    // bytes so that no partial character is left.
    EXPECT_EQ(cGreetingInputPopup::CutBytes(korean, 4), "\xEC\x95\x88");
    EXPECT_EQ(cGreetingInputPopup::CutBytes(korean, 6), korean);
}

// The entry the popup placed beside its "<text>input" label, the one a user types into.
CTextFieldTTFExt* entryOf(cGreetingInputPopup* input) {
    // Gives null when the label, its parent or the entry is missing, so the caller can assert on
    // one result. The entry is known by its type among the label's siblings, as it has no name to
    // ask for.
    engine::Node* label = input->getControl("<text>input");
    engine::Node* parent = label ? label->getParent() : nullptr;
    if (!parent) return nullptr;
    for (engine::Node* child : parent->getChildren())
        if (auto* entry = dynamic_cast<CTextFieldTTFExt*>(child)) return entry;
    return nullptr;
}

TEST_F(FriendPopupsTest, ConfirmingAGreetingSendsItOnceWhenChangedAndCutByCharacters) {
    enterLobby();
    cFriendDetail* detail = openDetail(1, 1);
    cGreetingInputPopup* input = cGreetingInputPopup::node();
    ASSERT_NE(input, nullptr);
    // The detail popup is handed over so that a confirmed greeting can be written into its label
    // as well.
    input->InitGreetingInput(true, 0, detail);
    CTextFieldTTFExt* entry = entryOf(input);
    ASSERT_NE(entry, nullptr);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(input, tagPOPMGR_instant_cGreetingInputPopup, true);
    // Types a text and confirms it; in this popup the confirming button is the one named
    // "<btn>noBtn".
    auto confirm = [&](const std::string& typed) {
        entry->setString(typed);
        input->OnCommand(input, const_cast<char*>("<btn>noBtn"));
    };
    clearSent();
    // An empty entry sends no request.
    confirm("");
    EXPECT_TRUE(sent(3018).empty());
    std::string longText;
    // Each character takes three bytes and there are five more than the limit. A cut that counted
    // bytes would keep about a third of the allowed text and fail the comparison below.
    for (int i = 0; i < cGreetingInputPopup::kGreetingLimit + 5; ++i) longText += "\xEC\x95\x88";
    confirm(longText);
    const auto sends = sent(3018);
    ASSERT_EQ(sends.size(), 1u);
    const std::string kept = cGreetingInputPopup::CutCharacters(longText, cGreetingInputPopup::kGreetingLimit);
    const std::vector<char>& body = sends[0];
    // The length in front counts the closing zero byte, so it is one more than the text. The whole
    // body is two bytes of length, the text and that zero.
    EXPECT_EQ(read<uint16_t>(body, 0), kept.size() + 1);
    ASSERT_EQ(body.size(), 2 + kept.size() + 1);
    EXPECT_EQ(std::string(body.data() + 2, kept.size()), kept);
    EXPECT_EQ(body.back(), '\0');
    // The player's own record and the open detail popup both hold the cut text, not the typed one.
    EXPECT_EQ(std::string(me()->Greeting), kept);
    EXPECT_EQ(std::string(detail->getControlAsCCZqFont("<text>greeting")->getText().c_str()), kept);
    // The typed text is still longer than the stored one, so it has to be cut before it is
    // compared; otherwise it would look changed and be sent again.
    confirm(longText);  // unchanged: nothing more
    EXPECT_EQ(sent(3018).size(), 1u);
    frames(10, 0.1f);  // the close action ends and the popup goes
}

TEST_F(FriendPopupsTest, HistoryRowsShowTheListedSlotsAndTheBankruptMarkOnlyWhenAllGainedNothing) {
    enterLobby();
    // The mark needs both the bankrupt flag and a zero score in every listed slot. The second case
    // has the flag, but a score of 30 hides the mark; the third has zero scores but no flag.
    struct Case {
        bool solo;
        int64_t points[2];
        uint8_t bankrupt;
        bool mark;
    } cases[] = {{true, {0, 0}, 1, true}, {true, {0, 30}, 1, false}, {true, {0, 0}, 0, false}};
    for (const Case& c : cases) {
        GameResultsHistory r = game(c.solo);
        r.score[0] = c.points[0];
        r.score[1] = c.points[1];
        r.bankrupt = c.bankrupt;
        r.myScore = -12;
        cGameResultHistoryLayer* row = cGameResultHistoryLayer::node();
        ASSERT_TRUE(row->Init(r, FRIEND_DETAIL_MY_LOBBY));
        // The second slot has a user and keeps its bookmark button. The third has user id 0, so
        // its name and its button are both hidden.
        EXPECT_TRUE(row->getControl("<btn>fplus2")->isVisible());
        EXPECT_FALSE(row->getControl("<text>id_3")->isVisible());
        EXPECT_FALSE(row->getControl("<btn>fplus3")->isVisible());
        EXPECT_STREQ(row->getControlAsCCZqFont("<text>result_rankingp")->getText().c_str(), "-12");
        EXPECT_EQ(row->getControl("<scene>bankrupt")->isVisible(), c.mark);
    }
}

TEST_F(FriendPopupsTest, BookmarkingFromAHistoryRowSendsTheUserButNeverAComputerPlayer) {
    enterLobby();
    GameResultsHistory r = game(true);
    r.userUID[1] = INT64_MAX;  // a computer player
    cGameResultHistoryLayer* row = cGameResultHistoryLayer::node();
    ASSERT_TRUE(row->Init(r, FRIEND_DETAIL_MY_LOBBY));
    clearSent();
    // Bookmarking takes two steps: the press chooses the slot, and the yes answer, passed here
    // straight to the message box's handler, sends that slot's user.
    row->OnCommand(row, const_cast<char*>("<btn>fplus2"));
    row->bookMarkMsgBox(row, const_cast<char*>("<btn>yesBtn"));
    // The largest 64-bit id marks a computer player, so neither the press nor the yes sends
    // anything.
    EXPECT_TRUE(sent(3223).empty());
    row->OnCommand(row, const_cast<char*>("<btn>fplus1"));
    row->bookMarkMsgBox(row, const_cast<char*>("<btn>yesBtn"));
    const auto asks = sent(3223);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(read<int64_t>(asks[0], 0), 41);
    // The answer took the chosen slot away: a second yes sends nothing more.
    row->bookMarkMsgBox(row, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(sent(3223).size(), 1u);
}

}  // namespace
