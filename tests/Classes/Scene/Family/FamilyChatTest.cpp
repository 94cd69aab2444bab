// The family chat lines: a record becomes a line by its kind, duplicates are found, the list
// keeps its time order and newest lines, the flood guard and the cool-downs hold back sends,
// and the unread badge and the chat button show what is new.
#include <algorithm>

#include "FamilyFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "screens/Family/cFamilyManagerChatRecords.h"
#include "engine/UserDefault.h"

namespace familytest {
namespace {

// Turns hand-built chat records into display lines through the family manager and checks what it
// does with them. record() fills the raw record, lineOf() has makeChatData convert it, and the
// tests push lines straight into the manager's own list, which the duplicate check, the sorting
// and the unread count then work on. The fixture's clock counts seconds while records and lines
// carry milliseconds, hence the factors of 1000. Moving that clock by hand is what lets the limits
// run out without waiting.
stSC_FAM_CHAT_LIST record(int kind, const std::string& data, int64_t sender = 11, int64_t ms = 0) {
    stSC_FAM_CHAT_LIST r{};
    r.chatDT = ms;
    r.userUID = sender;
    r.ChatKind = static_cast<uint8_t>(kind);
    // Copies no more than the field holds, so long data fills it to the last byte and leaves no
    // terminating zero. Shorter data is followed by the zeros from the initialisation above.
    std::memcpy(r.ChatData, data.data(), std::min(data.size(), sizeof r.ChatData));
    return r;
}

class FamilyChatTest : public FamilyTest {
protected:
    // The result depends on the manager's state as well as on the record: the sender's name is
    // looked up among the members, so add them before converting.
    stFAMILY_CHAT_LIST_DATA lineOf(const stSC_FAM_CHAT_LIST& r) {
        stFAMILY_CHAT_LIST_DATA line;
        family->makeChatData(line, r);
        return line;
    }
};

TEST_F(FamilyChatTest, RecordsBecomeLinesByKind) {
    joinFamily(-1);
    family->addMember(member(11, FM_STATUS_MEMBER, 3, "Ann"));
    struct Case {
        const char* what;
        int kind;
        std::string data;
        int uiType;
        std::string text;
    };
    // Data with a zero byte is given an explicit length, because a string made from the bare
    // literal would end at that zero. "Ann\tBob\t" is 8 bytes, and the ninth is grade 0, Master; a
    // byte of 1 there reads Vice.
    const std::vector<Case> cases = {
        {"grade change names the grade after the last tab", FAM_CHAT_NOICE_GRADE, "Ann\tBob\t\x01", E_CHAT_UI_TYPE_FAMILY_SYSTEM,
         "Ann by Bob is Vice"},
        {"the master's grade is a NUL byte after the last tab", FAM_CHAT_NOICE_GRADE, std::string("Ann\tBob\t\0", 9),
         E_CHAT_UI_TYPE_FAMILY_SYSTEM, "Ann by Bob is Master"},
        {"a link payload may hold NUL bytes before its tab", FAM_CHAT_LINK_CHARACTERCARD, std::string("L\0NK\tmy card", 12),
         E_CHAT_UI_TYPE_MESSAGE_CHARACTERCARD, "my card"},
        {"too few fields keep the raw data", FAM_CHAT_NOICE_GRADE, "Ann", E_CHAT_UI_TYPE_FAMILY_SYSTEM, "Ann"},
        {"a card link without a tab is a message", FAM_CHAT_LINK_CHARACTERCARD, "look", E_CHAT_UI_TYPE_MESSAGE, "look"},
        {"a card link keeps the text after its last tab", FAM_CHAT_LINK_CHARACTERCARD, "LINK\tmy card",
         E_CHAT_UI_TYPE_MESSAGE_CHARACTERCARD, "my card"},
        {"a lucky item link", FAM_CHAT_LINK_LUCKYITEM, "L\tx", E_CHAT_UI_TYPE_MESSAGE_LUCKYITEM, "x"},
        {"plain text", FAM_CHAT_NORMAL, "hi", E_CHAT_UI_TYPE_MESSAGE, "hi"},
        {"an unknown system kind shows its data", 30, "raw", E_CHAT_UI_TYPE_FAMILY_SYSTEM, "raw"},
    };
    for (const Case& c : cases) {
        const stFAMILY_CHAT_LIST_DATA line = lineOf(record(c.kind, c.data));
        EXPECT_EQ(line.eUiType, c.uiType) << c.what;
        EXPECT_EQ(line.strText, c.text) << c.what;
    }
    const stFAMILY_CHAT_LIST_DATA card = lineOf(record(FAM_CHAT_LINK_CHARACTERCARD, "LINK\tmy card"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(card.LinkData), 4), "LINK");
    EXPECT_EQ(card.LinkData[4], 0);
    // The payload is taken by its length up to the tab, not as a C string: the zero in second
    // place must not cut off the N and K behind it.
    const stFAMILY_CHAT_LIST_DATA binary = lineOf(record(FAM_CHAT_LINK_CHARACTERCARD, std::string("L\0NK\tx", 7)));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(binary.LinkData), 4), std::string("L\0NK", 4));
    EXPECT_STREQ(card.szSenderName, "Ann");
    // The number travels as a raw byte, so \x05 becomes 5. The line counts as the player's own by
    // the sender id alone, even though that id is not in the member list.
    const stFAMILY_CHAT_LIST_DATA dice = lineOf(record(FAM_CHAT_DICE, "\x05", kMe));
    EXPECT_EQ(dice.iValue, 5);
    EXPECT_EQ(dice.bMine, 1);
    EXPECT_STREQ(dice.szSenderName, "gone");  // not a member
    EXPECT_EQ(dice.iSenderItemUID, 0);
    // Data that fills its whole field without an end is read within its bound.
    const stFAMILY_CHAT_LIST_DATA full = lineOf(record(FAM_CHAT_NORMAL, std::string(300, 'a')));
    EXPECT_EQ(full.strText.size(), sizeof(stSC_FAM_CHAT_LIST::ChatData));
}

TEST_F(FamilyChatTest, TheListDropsDuplicatesOrdersTiesAndKeepsTheNewest) {
    setGroups({{1, 18, 24}, {1, 19, 3}});
    joinFamily(-1);
    const int64_t ms = clock * 1000;
    std::vector<stFAMILY_CHAT_LIST_DATA>& list = family->getFamilyChatList();
    const stFAMILY_CHAT_LIST_DATA first = lineOf(record(FAM_CHAT_NORMAL, "a", 11, ms - 5000));
    list.push_back(first);
    // Mind the sense of the result: false is the answer for a line the list already holds, true
    // for one it does not. The next check shows that the same sender and time with another text is
    // not a duplicate.
    EXPECT_FALSE(family->checkHaveSameChatData(first));
    EXPECT_TRUE(family->checkHaveSameChatData(lineOf(record(FAM_CHAT_NORMAL, "b", 11, ms - 5000))));
    // This line and the next share one time and go in opposite to the order expected after
    // sorting, so merely keeping the insertion order would fail.
    list.push_back(lineOf(record(FAM_CHAT_NOTICE_FURNITURE_PASSIVE, "x", 0, ms)));
    list.push_back(lineOf(record(FAM_CHAT_NOTICE_BUY_FURNITURE, "y", 0, ms)));
    list.push_back(lineOf(record(FAM_CHAT_NORMAL, "old", 11, (clock - 25 * 3600) * 1000)));
    list.push_back(lineOf(record(FAM_CHAT_NORMAL, "newest", 11, ms + 1000)));
    // Five lines go in. The one 25 hours old expires, which leaves four, and the one from 5
    // seconds ago is then the oldest and goes too, leaving three.
    family->sortChatList();
    ASSERT_EQ(list.size(), 3u);  // expired dropped, then the oldest beyond the cap
    EXPECT_EQ(list[0].cChatKind, FAM_CHAT_NOTICE_BUY_FURNITURE);
    EXPECT_EQ(list[1].cChatKind, FAM_CHAT_NOTICE_FURNITURE_PASSIVE);
    EXPECT_EQ(list[2].strText, "newest");
}

TEST_F(FamilyChatTest, TheFloodGuardBlocksTheSendAfterTooManyInItsWindow) {
    enterLobby();
    cDataFileManager::sharedClass()->setClientOption(10, 89);
    cDataFileManager::sharedClass()->setClientOption(3, 90);
    cDataFileManager::sharedClass()->setClientOption(120, 91);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(family->checkFamilyChatContinuousInput()) << i;
        // The check alone does not count as a send; only this call records one. The sends fall at
        // 0, 2 and 4 seconds, and the check at 6 seconds finds three of them and starts the block.
        family->addFamilyChatSendTime();
        clock += 2;
    }
    EXPECT_TRUE(family->checkFamilyChatContinuousInput());  // blocked for 120 s from now
    auto* notice = dynamic_cast<CCZqResizablePopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(277));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(std::string(notice->getBodyTextControl()->getText().c_str()), "blocked 2 min");
    clock += 119;
    EXPECT_TRUE(family->checkFamilyChatContinuousInput());  // under a minute left shows 1
    // The block ends exactly at its 120th second: with 1 second left the guard still answers true,
    // and at zero it lets the send through.
    clock += 1;
    EXPECT_FALSE(family->checkFamilyChatContinuousInput());  // the oldest send left the window
}

// Here true means allowed, the reverse of the flood guard. Both actions are stamped at the same
// moment but have separate limits: after 299 seconds the 60 of one is over while the 300 of the
// other still lacks a second.
TEST_F(FamilyChatTest, GameInvitesWaitForTheirCoolDown) {
    cDataFileManager::sharedClass()->setClientOption(300, 87);
    cDataFileManager::sharedClass()->setClientOption(60, 86);
    EXPECT_TRUE(family->checkFamilyChatGameInviteLimitTime());
    family->updateFamilyChatGameInviteLimitTime();
    family->updateFamilyChatGameObserveLimitTime();
    clock += 299;
    EXPECT_FALSE(family->checkFamilyChatGameInviteLimitTime());
    EXPECT_TRUE(family->checkFamilyChatGameObserveLimitTime());
    clock += 1;
    EXPECT_TRUE(family->checkFamilyChatGameInviteLimitTime());
}

TEST_F(FamilyChatTest, TheButtonComesToScenesThatHaveItAndItsBadgeCountsUnreadLines) {
    enterLobby();
    joinFamily(-1);
    family->addMember(member(11));
    family->getMemberList()->at(11).setIsOnline(true);
    // The member label is built from this template. One of the two members is online, so it reads
    // 1/2.
    cStringTable::sharedClass()->setText("v64_1391", "##NowMember##/##MaxMember##");
    family->addMember(member(12));
    cSceneBase* scene = scenes->getCurScene();
    family->addFamilyChatBtn(scene);
    EXPECT_EQ(scene->getChildByTag(cFamilyManager::kTagChatButton), nullptr);  // none in the lobby
    // Only the scene id changes while the node stays the same, so it is the id that decides
    // whether a button is added.
    scenes->setCurSceneID(SCENE_CUBE);
    family->addFamilyChatBtn(scene);
    auto* button = dynamic_cast<CCZqUILayer*>(scene->getChildByTag(cFamilyManager::kTagChatButton));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(std::string(button->getControlAsCCZqFont("<_text>family_member_count")->getText().c_str()), "1/2");

    // Unread lines are measured against this moment. The lines below start a full second later, so
    // all of them count.
    family->updateFamilyChatViewTime();  // the chat is seen now
    const int64_t seen = cGlobal::sharedClass()->getServerTime();
    std::vector<stFAMILY_CHAT_LIST_DATA>& list = family->getFamilyChatList();
    for (int i = 0; i < 1000; ++i) {
        stFAMILY_CHAT_LIST_DATA l;
        l.cChatKind = FAM_CHAT_NORMAL;
        l.chatTimeMs = (seen + 1) * 1000 + i;
        list.push_back(l);
    }
    CCZqFont* count = button->getControlAsCCZqFont("<_text>family_chat_num");
    CCZqSprite* badge = button->getControlAsCCZqSprite("<_scene>family_chat_box");
    // The returned count is not capped, only the label is: 1000 lines return 1000 and show 999+,
    // while 999 lines still show the plain number.
    EXPECT_EQ(family->updateAllFamilyChatBtn(), 1000);
    EXPECT_EQ(std::string(count->getText().c_str()), "999+");
    EXPECT_TRUE(badge->isVisible());
    list.resize(999);
    family->updateAllFamilyChatBtn();
    EXPECT_EQ(std::string(count->getText().c_str()), "999");
    // The login notices wait for their switch.
    list.clear();
    stFAMILY_CHAT_LIST_DATA login;
    login.cChatKind = FAM_CHAT_NOTICE_LOGIN0;
    login.chatTimeMs = (seen + 1) * 1000;
    list.push_back(login);
    // The line is newer than the last view and still counts as 0. Once the setting is on, the same
    // line counts as 1 without being added again, since each call counts the list afresh.
    EXPECT_EQ(family->updateAllFamilyChatBtn(), 0);
    EXPECT_FALSE(badge->isVisible());
    engine::UserDefault::getInstance()->setBoolForKey("FamilyChatConnectSetting", true);
    EXPECT_EQ(family->updateAllFamilyChatBtn(), 1);
    // Leaving the family takes the button away.
    USER_FAMILY_INFO gone = family->getUserInfo();
    gone.FamStatus = FM_STATUS_LEAVE;
    // The change above was made on a copy, so it takes effect only when written back, and that has
    // to happen before the button is removed.
    family->setUserInfo(gone);
    family->removeFamilyChatBtn();
    EXPECT_EQ(scene->getChildByTag(cFamilyManager::kTagChatButton), nullptr);
}

}  // namespace
}  // namespace familytest
