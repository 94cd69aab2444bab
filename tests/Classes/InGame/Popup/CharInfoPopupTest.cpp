// The player information popup: the greeting written into the record, the buttons by whose
// popup it is, the card grade's line, the auto-play switch and the local-only answers for a
// second dual-control seat.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CharInfoFixture.h"
#include "../../Scene/Chat/ChatLayouts.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Scene/cSceneManager.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"

namespace ingamepopup {
namespace {

using netclient::Bytes;

// Opens the player information popup for the own player in slot 0 or another player in slot 1, and
// checks its texts, which buttons are offered and what pressing them does. Some presses send a
// packet, whose body is compared byte by byte; others are answered on this device, which is shown
// by a notice and by packet counts that stay at zero. Opening is not free of side effects, as the
// greeting on show is written back into the player's record. State that outlives a popup, in the
// board and the family manager, is checked by opening a second one.
TEST_F(CharInfo, AnEmptyGreetingOrASecondSeatShowsTheDefaultAndKeepsIt) {
    struct Case {
        const char* what;
        const char* greeting;
        bool second;
        const char* shownText;
    } cases[] = {{"own words", "see you", false, "see you"},
                 {"empty", "", false, "hello there"},
                 {"second dual seat", "its own words", true, "hello there"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        USERINFO* user = helper->GetPlayerInfo(1)->GetUserInfo();
        std::strcpy(user->Greeting, c.greeting);
        helper->GetPlayerInfo(1)->GetMatchState()[hudlink::kDualControlOffset] = c.second ? 2 : 0;
        CCharInfoPopUp* popup = open(1);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(textOf(popup, "<text>greeting_text"), c.shownText);
        EXPECT_STREQ(user->Greeting, c.shownText);
        EXPECT_EQ(textOf(popup, "<text>popName"), "Ola");
        popup->removeFromParent();
    }
}

TEST_F(CharInfo, NoPlayerOrNoCardRecordOpensNothing) {
    // The two refusals differ: slot 3 has no player, while slot 1 has one whose item number, 4242,
    // is absent from the fixture's item list, which holds kCardItem alone.
    EXPECT_EQ(open(3), nullptr);
    helper->GetPlayerInfo(1)->GetUserInfo()->stCharInfo.itemInfoUID = 4242;
    EXPECT_EQ(open(1), nullptr);
}

TEST_F(CharInfo, TheBookmarkButtonByWhosePopupItIs) {
    CCharInfoPopUp* own = open(0);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(shown(own, "<btn>friend+"));
    EXPECT_FALSE(shown(own, "<btn>family"));  // the family button is hidden for me
    EXPECT_TRUE(shown(own, "<btn>autoPlayer"));
    own->removeFromParent();
    CCharInfoPopUp* other = open(1);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(shown(other, "<btn>friend+"));
    EXPECT_FALSE(shown(other, "<btn>autoPlayer"));  // not controlled here
    command(other, "<btn>friend+");
    // The body is just the shown player's 64-bit user number, 888 from the fixture, hence 8 bytes.
    const std::vector<char> body = sent(kBookmark);
    ASSERT_EQ(body.size(), 8u);
    EXPECT_EQ(netclient::readI64(body, 0), 888);
    // The bookmark takes the popup off the scene.
    EXPECT_EQ(game->getChildWithZorderTag(CCharInfoPopUp::kLayer, CCharInfoPopUp::kKind), nullptr);
}

TEST_F(CharInfo, TheCardGradeLine) {
    struct Case {
        int grade;
        bool sClass;
        const char* line;
    } cases[] = {{3, false, "ability"}, {4, true, "S-class ability"}, {5, true, "S-class ability"}};
    // Grades 3 and 4 sit on either side of the limit: the background and the line change together
    // from 4 upwards.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        helper->GetPlayerInfo(1)->GetUserInfo()->stCharInfo.gradeType = c.grade;
        CCharInfoPopUp* popup = open(1);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(shown(popup, "<scene>SclassBG"), c.sClass);
        EXPECT_EQ(textOf(popup, "<text>gageInfoText_1"), c.line);
        popup->removeFromParent();
    }
}

TEST_F(CharInfo, SwitchingAutoPlayOffHoldsTheNextPopupsButton) {
    me->SetAutoPlay(2);
    CCharInfoPopUp* popup = open(0);
    ASSERT_NE(popup, nullptr);
    // Closing takes the popup off the scene, which could free it. The extra reference keeps it
    // valid for the getParent() check and is given back by release() below.
    popup->retain();
    CCZqMenuItemSprite* button = popup->getControlAsCCZqMenuItemSprite("<btn>autoPlayer");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    // Passes the real button as the sender, because the handler's effect on that button is checked
    // next.
    popup->onCommand(static_cast<engine::Node*>(button),
                     static_cast<void*>(const_cast<char*>("<btn>autoPlayer")));
    const std::vector<char> body = sent(kAutoPlay);
    // The body is the user number, one byte for the mode and the server number. Mode 0 switches
    // off; 2 switches on.
    EXPECT_EQ(body, std::vector<char>(Bytes().i32(kUNum).u8(0).i32(kServer)));
    // The flag lives in the board and not in the popup, which is why the next popup opened still
    // finds its button disabled.
    EXPECT_TRUE(hudBoard->getPreventAutoPlayTurn());
    EXPECT_FALSE(button->isEnabled());
    step(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
    CCharInfoPopUp* next = open(0);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(enabled(next, "<btn>autoPlayer"));
    // Switching on needs no button and sends mode 2.
    me->SetAutoPlay(0);
    // The command goes straight to the popup's handler, so it arrives even though the button is
    // disabled.
    command(next, "<btn>autoPlayer");
    EXPECT_EQ(sent(kAutoPlay), std::vector<char>(Bytes().i32(kUNum).u8(2).i32(kServer)));
}

// The player may invite for the family: a master of it with a usable permit word.
inline void grantFamilyInvitePermit() {
    // The permit takes two entries that agree: the own family information and a member record
    // under the own user number, both with status 6. Without a lobby player the record gets user
    // number 0.
    cFamilyManager* family = cFamilyManager::sharedClass();
    USER_FAMILY_INFO own{};
    own.FamID = 3;
    own.FamStatus = 6;
    family->setUserInfo(own);
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    stFAMILY_MEMBER_INFO record{};
    record.userUID = me ? me->GetUserInfo()->userUID : 0;
    record.MemberStatus = 6;
    record.MemberGrade = 0;
    family->addMember(record);
}

TEST_F(CharInfo, ASecondSeatGetsLocalAnswersOnly) {
    secondSeat(1);
    struct Case {
        int64_t family;
        std::string notice;
    } cases[] = {{0, "invited here only"}, {9, cUtil::GetStringForResultCode(1237).c_str()}};
    // The family decides the notice: with none (0) it is the "invited here only" text, with family
    // 9 the text for result code 1237.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        helper->GetPlayerInfo(1)->SetFamilyID(c.family);
        // The manager remembers that player 888 was already invited, which would disable the
        // button in the second round. The purge has to come before the permit is granted, since it
        // would discard the permit as well.
        cFamilyManager::purgeSharedClass();
        grantFamilyInvitePermit();
        CCharInfoPopUp* popup = open(1);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(enabled(popup, "<btn>family"));
        command(popup, "<btn>FAMILY");  // exact case only
        EXPECT_TRUE(enabled(popup, "<btn>family"));
        command(popup, "<btn>family");
        EXPECT_FALSE(enabled(popup, "<btn>family"));
        // The press is recorded in the family manager under the user number, so a newly opened
        // popup for the same player offers no invitation either.
        EXPECT_FALSE(cFamilyManager::sharedClass()->IsSendableFakeFamilyInvite(888));
        EXPECT_EQ(guideText(), c.notice);
        popup->removeFromParent();
        // Shown once: the next popup offers no invitation; its bookmark takes it off the scene.
        CCharInfoPopUp* again = open(1);
        ASSERT_NE(again, nullptr);
        EXPECT_FALSE(enabled(again, "<btn>family"));
        command(again, "<btn>friend+");
        EXPECT_EQ(game->getChildWithZorderTag(CCharInfoPopUp::kLayer, CCharInfoPopUp::kKind), nullptr);
    }
    // Checked after both rounds: neither the invitations nor the two bookmark presses reached the
    // peer, though the popup reacted to each of them.
    EXPECT_TRUE(nothingSent(kInvite));
    EXPECT_EQ(count(kBookmark), 0);
}

TEST_F(CharInfo, TheChatLinkButtonOpensTheChatWithTheShownCard) {
    cPlayer* other = helper->GetPlayerInfo(1);
    other->GetUserInfo()->stCharInfo.gradeType = 4;
    // Sockets 0 and 2 are filled and 1 is left empty, so a link that closed the gap or swapped the
    // order would show up in the expected values.
    other->GetCardSocketInfo()->Socket[0] = {2, 31};
    other->GetCardSocketInfo()->Socket[2] = {1, 0};
    // The window opens on the match scene with its layouts.
    testsupport::TempDir layouts;
    // The layouts and their search path must be in place before the button is pressed, because the
    // chat window loads them when it opens.
    chattest::writeChatLayouts(layouts, testsupport::fixturePath("/fonts/DejaVuSans.ttf"));
    ZqFileUtils::AddSearchPath(layouts.path().c_str());
    cSceneManager::sharedClass()->setCurSceneID(SCENE_INGAME);
    cFamilyManager::sharedClass()->getUserInfoRef().FamStatus = FM_STATUS_MEMBER;  // the family tab is offered
    CCharInfoPopUp* popup = open(1);
    ASSERT_NE(popup, nullptr);
    command(popup, "<btn>btn_chat_link");
    cChatUiPopup* chat = cChatUiPopup::get();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getParent(), game) << "the match scene's chat child";
    // The chat opens on the family tab: the link waits in its input; sent, the family line
    // carries the card.
    popuptest::PeerLink peer;
    ASSERT_TRUE(peer.connect());
    // Runs on every way out, including an ASSERT that returns early, so the peer is always
    // stopped.
    testsupport::AtScopeEnd disconnect([&peer] { peer.stop(); });
    stChatLinkCharacterCard link{};
    ASSERT_TRUE(chattest::sentCardLink(peer, chat, &link));
    // Copied out: the link is a packed record.
    const int32_t fields[] = {link.itemInfoUID,   link.gradeType,     link.sockets[0][0],
                              link.sockets[0][1], link.sockets[1][0], link.sockets[1][1],
                              link.sockets[2][0], link.sockets[2][1]};
    const int32_t expected[] = {kCardItem, 4, 2, 31, 0, 0, 1, 0};
    // The list runs item, grade, then two values for each socket: 2, 31 for the first, 0, 0 for
    // the empty one and 1, 0 for the third.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(fields[i], expected[i]) << "field " << i;
    // Another player's card, shown here: not this device's to own.
    const int owned = link.owned;
    EXPECT_EQ(owned, 0);
    chat->removeFromParent();
}

TEST_F(CharInfo, TheBackKeyCloses) {
    CCharInfoPopUp* popup = open(1);
    ASSERT_NE(popup, nullptr);
    popup->retain();
    engine::EventKeyboard back(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &back);
    // Stopping the event marks the key as used, so listeners further down the line do not act on
    // the same press.
    EXPECT_TRUE(back.isStopped());
    // Closing takes some time, so the popup leaves its parent only after the clock has moved; the
    // reference taken above keeps it readable until then.
    step(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

}  // namespace
}  // namespace ingamepopup
