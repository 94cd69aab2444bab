// The chat window: where it opens and that a second open is refused, the request bytes of room
// and family lines (links, cuts, the edited-away link), the log's first page and paging, family
// lines placed by time, the history throttle, the report gate, the new marks and muting.
#include <cstring>
#include <string>
#include <vector>

#include "ChatFixture.h"
#include "wire/NetProtocol.h"
#include "screens/Platform/JniKeyboard.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Chat/cChatReportPopup.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "host/JavaSide.h"
#include "engine/IMEDispatcher.h"

namespace chattest {
namespace {

using lobbypanel::read;

// Works on a complete window and compares the bytes it sends with the layout of each request. The
// tests set room, family and clock first, then act through the window's own methods.
class ChatWindowTest : public ChatTest {
protected:
    // A counted text at a body offset: its u16 length (with the NUL) and its bytes.
    static std::string counted(const std::vector<char>& body, size_t at, uint16_t* length) {
        *length = read<uint16_t>(body, at);
        // The length counts the NUL, so the text is one byte shorter and a valid length is at
        // least 1. A length of 0 must be caught here, since subtracting one would ask for a huge
        // string.
        if (body.size() < at + 2 + *length || *length == 0) return "<short>";
        return std::string(body.data() + at + 2, *length - 1);
    }
    // The room and the family are both in place before the window opens, so the family tab is on
    // offer from the start.
    cChatUiPopup* openInRoomAsMember() {
        inRoom();
        joinFamily(3);
        return cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    }
};

// show returns null when a window is already open, and the open one must stay untouched, including
// its tab and its input. The card form of show is tried as well, because it would otherwise leave
// a link in the input.
TEST_F(ChatWindowTest, OpensOncePerSceneFormAndASecondOpenChangesNothing) {
    inRoom();
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(cChatUiPopup::get(), window);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cChatUiPopup::kTagInstant), window);
    EXPECT_NE(window->GetTabLayer(0), nullptr) << "the tabbed form in the room";
    EXPECT_EQ(window->GetTabLayer(1), nullptr) << "no watch tab in the room";
    EXPECT_EQ(cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_FAMILY), nullptr);
    EXPECT_EQ(cChatUiPopup::show(stChatLinkCharacterCard{8200, 4, {}, 1}), nullptr);
    // The context may be null for an input that was never typed into, and building a string from
    // null is undefined.
    const char* input = window->GetTextField()->getContext();
    EXPECT_EQ(std::string(input ? input : ""), "") << "a refused open puts no link in the input";
    EXPECT_EQ(window->getCurrentTab(), cChatUiPopup::E_CHAT_TAB_ROOM);
}

// Opening the family chat from the lobby yields a window at once, but one that is only queued. It
// becomes the current window when the change to the family home has finished.
TEST_F(ChatWindowTest, InTheLobbyTheFamilyChatWaitsForTheFamilyHome) {
    joinFamily(3);
    // Nothing may be queued beforehand, so that the window found below is certain to be the one
    // opened here.
    ASSERT_EQ(cPopUpManager::sharedClass()->getSceneTypePopupCount(), 0);
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_FAMILY);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(cPopUpManager::sharedClass()->getChildByOrderAndScene(cChatUiPopup::kOrderFamilyHome, SCENE_FAMILY_HOME),
              window)
        << "queued for the family home";
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cChatUiPopup::kTagInstant), nullptr);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME) << "the player was moved to the family home";
    EXPECT_EQ(cChatUiPopup::get(), window);
    EXPECT_EQ(cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_FAMILY), nullptr);
}

// A request for a tab that is not offered ends on the room tab and is not an error. The family tab
// becomes available in the same window once the player has joined a family.
TEST_F(ChatWindowTest, TabsFallBackToTheRoomTabWhereTheyAreNotOffered) {
    inRoom();
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_FAMILY);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getCurrentTab(), cChatUiPopup::E_CHAT_TAB_ROOM) << "not a family member";
    window->UpdateTab(cChatUiPopup::E_CHAT_TAB_WATCH);
    EXPECT_EQ(window->getCurrentTab(), cChatUiPopup::E_CHAT_TAB_ROOM) << "no watch tab in the room";
    joinFamily(3);
    window->UpdateTab(cChatUiPopup::E_CHAT_TAB_FAMILY);
    EXPECT_EQ(window->getCurrentTab(), cChatUiPopup::E_CHAT_TAB_FAMILY);
    auto* room = dynamic_cast<CCZqMenuItemSprite*>(window->GetTabLayer(0)->getControl("<btn>chat_btn_waiting_off"));
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->isEnabled()) << "the other tab's button stays pressable";
}

// The setting button belongs to the family tab's layer and shares its command handler with the tab
// buttons, so pressing it must open the settings without changing the tab.
TEST_F(ChatWindowTest, TabButtonsSwitchTabsAndTheFamilyTabsSettingButtonOpensTheSettings) {
    cChatUiPopup* window = openInRoomAsMember();
    ASSERT_NE(window, nullptr);
    CCZqUILayer* familyTab = window->GetTabLayer(cChatUiPopup::E_CHAT_TAB_FAMILY);
    ASSERT_NE(familyTab, nullptr);
    engine::Node* setting = familyTab->getControl("<_btn>setting_off");
    ASSERT_NE(setting, nullptr);
    EXPECT_FALSE(setting->isVisible()) << "only while the family tab is shown";
    engine::Node* button = familyTab->getControl("<btn>chat_btn_guild_off");
    ASSERT_NE(button, nullptr);
    window->OnTabCommand(button, const_cast<char*>("<btn>chat_btn_guild_off"));
    EXPECT_EQ(window->getCurrentTab(), cChatUiPopup::E_CHAT_TAB_FAMILY);
    // The layer and its button are fetched again after the switch, so the test does not depend on
    // the old pointers surviving it.
    familyTab = window->GetTabLayer(cChatUiPopup::E_CHAT_TAB_FAMILY);
    setting = familyTab->getControl("<_btn>setting_off");
    EXPECT_TRUE(setting->isVisible());
    window->OnTabCommand(setting, const_cast<char*>("<_btn>setting_off"));
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cChatUiPopup::kTagSettings), nullptr);
    EXPECT_EQ(window->getCurrentTab(), cChatUiPopup::E_CHAT_TAB_FAMILY);
}

// Checks the request field by field. The text is counted, so the offsets after it move with its
// length: it starts at 13 with two length bytes, "hi" and its NUL fill 15 to 17, and the next
// field is at 18.
TEST_F(ChatWindowTest, ARoomLineGoesOutAs3107WithTheRoomAndNoCardInTheRoom) {
    inRoom();
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    clearSent();
    type(window, "hi");
    window->sendChat();
    const auto bodies = sent(netid::CS_CHATDATA);
    ASSERT_EQ(bodies.size(), 1u);
    const std::vector<char>& b = bodies[0];
    EXPECT_EQ(read<int32_t>(b, 0), 12);
    EXPECT_EQ(read<int64_t>(b, 4), 1000);
    EXPECT_EQ(read<uint8_t>(b, 12), 1);
    uint16_t length = 0;
    EXPECT_EQ(counted(b, 13, &length), "hi");
    EXPECT_EQ(length, 3);
    EXPECT_EQ(read<int32_t>(b, 18), 0) << "key 0 on the room tab";
    EXPECT_EQ(read<int32_t>(b, 22), 0) << "no card in the room scene";
    EXPECT_EQ(std::string(window->GetTextField()->getContext()), "") << "the input is cleared";
    window->sendChat();
    // The list was not cleared in between, so a count of one means the second send added nothing.
    EXPECT_EQ(sent(netid::CS_CHATDATA).size(), 1u) << "an empty input sends nothing";
}

// A linked line is marked by its kind byte. Kind 1 carries a 40-byte record, a tab character and
// the text; kind 0 carries the text directly after the kind byte. The link survives only if its
// name still stands at the start of the input when the line is sent.
TEST_F(ChatWindowTest, FamilyLinesCarryTheLinkRecordOrFallBackToPlainText) {
    cChatUiPopup* window = openInRoomAsMember();
    ASSERT_NE(window, nullptr);
    window->UpdateTab(cChatUiPopup::E_CHAT_TAB_FAMILY);
    const stChatLinkCharacterCard link{8200, 4, {{1, 31}, {0, 0}, {2, 0}}, 1};
    const std::string name = "[##ItemName##]";  // no item record: the placeholder stays
    const std::string start = "<style=v64_1186>";
    struct Case {
        const char* what;
        std::string typed;
        int kind;
        std::string data;  // what follows the record and the tab, or the whole plain text
    };
    std::string wide;
    // Fifty characters make 200 bytes, which fills the input's limit in characters while testing
    // the one in bytes.
    for (int i = 0; i < 50; ++i) wide += u8"\U0001F600";  // 4 bytes each
    const std::vector<Case> cases = {
        {"the link at the start", name + " look", 1, start + name + "</style> look"},
        {"the name edited away", "look", 0, "look"},
        {"the name moved from the start", "x" + name, 0, "x" + name},
    };
    for (const Case& c : cases) {
        // The link is added anew for each case because every send drops it, whether or not it was
        // used.
        window->addLinkCharacterCard(link);
        EXPECT_EQ(std::string(window->GetTextField()->getContext()), name) << "the link waits in the input";
        clearSent();
        // type replaces what is in the input, so typing "look" removes the link's name and typing
        // the name again keeps it.
        type(window, c.typed);
        window->sendChat();
        const auto bodies = sent(netid::CS_FAM_CHAT);
        ASSERT_EQ(bodies.size(), 1u) << c.what;
        const std::vector<char>& b = bodies[0];
        ASSERT_EQ(b.size(), 252u);
        EXPECT_EQ(static_cast<int>(static_cast<uint8_t>(b[0])), c.kind) << c.what;
        if (c.kind == 1) {
            // The bytes are compared as a whole, so a changed order or size of the link's fields
            // would fail here.
            EXPECT_EQ(std::memcmp(b.data() + 1, &link, sizeof link), 0) << "the 40-byte record starts with the link";
            EXPECT_EQ(b[1 + 40], '\t');
            EXPECT_EQ(std::string(b.data() + 42), c.data);
        } else {
            EXPECT_EQ(std::string(b.data() + 1), c.data) << c.what;
        }
        clock += 100;  // past the flood guard's window
        // The link is dropped after a send: its name typed again goes out as plain text.
        clearSent();
        type(window, name + " again");
        window->sendChat();
        const auto again = sent(netid::CS_FAM_CHAT);
        ASSERT_EQ(again.size(), 1u) << c.what;
        EXPECT_EQ(static_cast<int>(static_cast<uint8_t>(again[0][0])), 0) << c.what;
        clock += 100;
    }
    // A long linked text stops at 210 bytes on a character boundary: a link name of one
    // four-byte character and 49 more fill the 50 characters.
    const std::string face = u8"\U0001F600";
    // The link's displayed name comes from this text. Making it a single four-byte character lets
    // the first character of wide serve as the name.
    cStringTable::sharedClass()->setText("v64_1186", face.c_str());
    window->addLinkCharacterCard(link);
    clearSent();
    type(window, wide);
    window->sendChat();
    const auto bodies = sent(netid::CS_FAM_CHAT);
    ASSERT_EQ(bodies.size(), 1u);
    const std::string linked(bodies[0].data() + 42);
    // The opening tag, the name and the closing tag take 16 + 4 + 8 = 28 bytes. Of the other 49
    // characters, 45 fit: 28 + 45 * 4 = 208, and one more would give 212. A lower bound of 206
    // shows that no more was cut than needed.
    EXPECT_LE(linked.size(), 210u);
    EXPECT_GT(linked.size(), 206u);
    EXPECT_EQ(linked.compare(0, start.size() + face.size() + 8, start + face + "</style>"), 0);
    // Without the two tags just whole four-byte characters may remain, here 208 - 16 - 8 = 184
    // bytes or 46 characters.
    EXPECT_EQ((linked.size() - start.size() - 8) % 4, 0u) << "no character is split";
}

// The input limit counts characters, not bytes. Each letter here takes two bytes in UTF-8, so
// fifty of them are the first 100 bytes.
TEST_F(ChatWindowTest, SixtyCharactersSendTheirFirstFifty) {
    inRoom();
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    std::string text;
    for (int i = 0; i < 60; ++i) text += u8"\u00e9";
    clearSent();
    type(window, text);
    window->sendChat();
    const auto bodies = sent(netid::CS_CHATDATA);
    ASSERT_EQ(bodies.size(), 1u);
    uint16_t length = 0;
    EXPECT_EQ(counted(bodies[0], 13, &length), text.substr(0, 100));
}

TEST_F(ChatWindowTest, TheLogShowsTheNewestTwentyAndTheTopPagesInTheRest) {
    inRoom();
    for (int i = 0; i < 25; ++i) roomLine("line " + std::to_string(i));
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(rows(window), 20);
    EXPECT_EQ(std::string(row(window, 0)->getBodyTextControl()->getText().c_str()), "line 5");
    EXPECT_EQ(std::string(row(window, 19)->getBodyTextControl()->getText().c_str()), "line 24");
    window->scrollLayerScrolling(true, false);
    ASSERT_EQ(rows(window), 25);
    EXPECT_EQ(std::string(row(window, 0)->getBodyTextControl()->getText().c_str()), "line 0");
    window->scrollLayerScrolling(true, false);
    EXPECT_EQ(rows(window), 25) << "every line is shown";
    // A new line is appended at the end.
    roomLine("line 25");
    // AddChat is given only the kind of line; the text comes from the stored log, which is why
    // roomLine has to run first.
    window->AddChat(CHATMSG_ALL);
    ASSERT_EQ(rows(window), 26);
    EXPECT_EQ(std::string(row(window, 25)->getBodyTextControl()->getText().c_str()), "line 25");
    window->AddChat(CHATMSG_OBSERVE);
    EXPECT_EQ(rows(window), 26) << "a watch line is not for the room tab";
}

// Family lines can arrive out of order, so a new row is placed by its time. The line of three
// seconds ago belongs between those of five seconds and one second ago, while the newest goes to
// the end.
TEST_F(ChatWindowTest, AnOlderFamilyLineLandsBeforeTheFirstLaterRow) {
    joinFamily(3);
    family->addMember(member(11, FM_STATUS_MEMBER, 3, "Ann"));
    // Family times are in milliseconds, while the server clock counts seconds.
    const int64_t now = g->getServerTime() * 1000;
    familyLine(now - 5000, "first");
    familyLine(now - 1000, "third");
    scenes->setCurSceneID(SCENE_CUBE);
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_FAMILY);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getCurrentTab(), cChatUiPopup::E_CHAT_TAB_FAMILY) << "the family form elsewhere";
    ASSERT_EQ(rows(window), 2);
    familyLine(now - 3000, "second");
    window->AddChat(CHATMSG_FAMILY);
    ASSERT_EQ(rows(window), 3);
    EXPECT_EQ(std::string(row(window, 1)->getBodyTextControl()->getText().c_str()), "second");
    familyLine(now, "fourth");
    window->AddChat(CHATMSG_FAMILY);
    ASSERT_EQ(rows(window), 4);
    EXPECT_EQ(std::string(row(window, 3)->getBodyTextControl()->getText().c_str()), "fourth");
}

// Opening the tab, rebuilding the log and reaching the top would each ask for history; within two
// seconds of the first request the others must be swallowed.
TEST_F(ChatWindowTest, FamilyHistoryRequestsReachThePeerAtMostOnceInTwoSeconds) {
    joinFamily(3);
    scenes->setCurSceneID(SCENE_CUBE);
    // A last request time of 0 lies far in the past, so the opening request is not held back.
    g->setReqFamilyChatTime(0);
    clearSent();
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_FAMILY);
    ASSERT_NE(window, nullptr);
    familyLine(g->getServerTime() * 1000 - 4000, "old");
    window->makeChatLog();
    window->scrollLayerScrolling(true, false);  // within 2 s of the opening request
    auto asked = sent(netid::CS_FAM_CHAT_LASTTIME);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(read<int32_t>(asked[0], 0), 0);
    // Three seconds take the clock past the limit, and the next scroll may ask again.
    clock += 3;
    window->scrollLayerScrolling(true, false);
    asked = sent(netid::CS_FAM_CHAT_LASTTIME);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(read<int32_t>(asked[1], 0), 1) << "older lines";
    // The row keeps the time it was given while the clock has moved on by 3 seconds. With a clock
    // of 100 at first, the row has 100000 - 4000 = 96000, which is also 103000 - 7000.
    EXPECT_EQ(read<int64_t>(asked[1], 4), g->getServerTime() * 1000 - 7000) << "the first row's millisecond time";
}

// Two conditions guard the button: another player's line must be in the log, and the last report
// must be long enough ago.
TEST_F(ChatWindowTest, TheReportOpensOnlyWithSomeoneToReportAndNotRightAfterAReport) {
    inRoom();
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    roomLine("mine", "1000", true);
    press(window, "<btn>112");
    auto* refused = dynamic_cast<cMessageBox*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cChatUiPopup::kTagReportRefused));
    ASSERT_NE(refused, nullptr) << "only own lines: nobody to report";
    EXPECT_EQ(refused->getTitleText(), "s2257");
    EXPECT_EQ(window->getChildByTag(cChatUiPopup::kTagReportPopup), nullptr);
    window->OnRetry(nullptr, nullptr);
    roomLine("bad", "sns-a");
    g->setLastChatReportTime(g->getServerTime() - 20);
    press(window, "<btn>112");
    EXPECT_EQ(window->getChildByTag(cChatUiPopup::kTagReportPopup), nullptr) << "within 31 s of the last report";
    // Exactly 31 seconds is already enough, which pins the edge of the waiting time.
    g->setLastChatReportTime(g->getServerTime() - 31);
    press(window, "<btn>112");
    EXPECT_NE(dynamic_cast<cChatReportPopup*>(window->getChildByTag(cChatUiPopup::kTagReportPopup)), nullptr);
}

// The mark compares the stored log with what the window has shown, so a line that is stored but
// not yet added as a row turns it on.
TEST_F(ChatWindowTest, TheNewMarkShowsUnseenLinesAndMutingHidesTheLog) {
    inRoom();
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    engine::Node* mark = window->GetTabLayer(0)->getControl("<_scene>new");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible()) << "an empty log";
    roomLine("unseen");
    window->updateNew();
    EXPECT_TRUE(mark->isVisible());
    window->AddChat(CHATMSG_ALL);
    EXPECT_FALSE(mark->isVisible()) << "shown now";
    press(window, "<btn>mute");
    EXPECT_TRUE(window->getMute());
    // Muting removes the rows but not the stored log, which is why the one line comes back when
    // the window is unmuted.
    EXPECT_EQ(rows(window), 0);
    EXPECT_FALSE(window->GetChatListUI()->isVisible());
    clearSent();
    type(window, "quiet");
    window->sendChat();
    EXPECT_TRUE(sent(netid::CS_CHATDATA).empty()) << "nothing is sent while muted";
    press(window, "<btn>mute");
    EXPECT_FALSE(window->getMute());
    EXPECT_EQ(rows(window), 1) << "showing rebuilds the log";
}

// The height is stored even without a window, and an open window's field is informed in addition.
TEST_F(ChatWindowTest, TheKeyboardHeightReachesTheOpenWindowsField) {
    host::JavaSide::deviceKeyboardHeight(300);
    EXPECT_EQ(g->getKeyboardHeight(), 300) << "stored with no window open";
    inRoom();
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    // Reset by hand, so that a true value afterwards can come only from the second measurement.
    window->GetTextField()->setIsClaculatingKeyboardHeight(false);
    host::JavaSide::deviceKeyboardHeight(280);
    EXPECT_EQ(g->getKeyboardHeight(), 280);
    EXPECT_TRUE(window->GetTextField()->getIsClaculatingKeyboardHeight()) << "the field was told of the measurement";
}

// The invite button needs a private room with the player as its master. The record sent describes
// that room, so its members can be checked against the values set below.
TEST_F(ChatWindowTest, TheMasterOfAPrivateRoomInvitesTheFamilyOnceInItsCoolDown) {
    cChatUiPopup* window = openInRoomAsMember();
    ASSERT_NE(window, nullptr);
    window->UpdateTab(cChatUiPopup::E_CHAT_TAB_FAMILY);
    CCZqUILayer* keyboard = window->GetKeyBoardLayerUI();
    EXPECT_FALSE(keyboard->getControl("<btn>enter_game")->isVisible()) << "a public room";
    ROOMINFO* room = g->getRoomInfo();
    // The values in the expected record all differ from one another, so two exchanged fields would
    // be noticed.
    room->Secret = 1;
    room->MaxUserNum = 4;
    room->cTeamFlag = 1;
    room->seedType = 2;
    room->mapKind = 5;
    room->nUniqueKey = 0x1122334455LL;
    // 1000 is the player's own id, which makes the player the master of the room.
    g->setMasterPlayerUID(1000);
    g->setNowGroupNo(3);
    g->setNowChannelNo(7);
    // The button's state is worked out when the tab is updated, so changing the room data needs
    // another update to show.
    window->UpdateTab(cChatUiPopup::E_CHAT_TAB_FAMILY);
    EXPECT_TRUE(keyboard->getControl("<btn>enter_game")->isVisible());
    // Option 87 is the cool-down in seconds. The clock does not move between the two presses, so
    // the second one falls inside it.
    cDataFileManager::sharedClass()->setClientOption(300, 87);
    clearSent();
    press(window, "<btn>enter_game");
    press(window, "<btn>enter_game");  // within the cool-down
    const auto bodies = sent(netid::CS_FAM_CHAT);
    ASSERT_EQ(bodies.size(), 1u);
    const std::vector<char>& b = bodies[0];
    EXPECT_EQ(b[0], 3);
    // Seven four-byte numbers follow the kind byte: group, channel, room number, player limit,
    // team flag, seed type and map kind. They end at 1 + 7 * 4 = 29, where the eight-byte room key
    // begins.
    const int32_t fields[] = {3, 7, 12, 4, 1, 2, 5};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(read<int32_t>(b, 1 + 4 * i), fields[i]) << "field " << i;
    EXPECT_EQ(read<int64_t>(b, 29), 0x1122334455LL);
}

// The name field may be full to its last byte without a NUL, so its length has to be limited by
// the field's size. The copy keeps at most 64 bytes and never ends inside a character.
TEST_F(ChatWindowTest, ASenderNameOfTheFullFieldIsCutOnACharacterBoundary) {
    joinFamily(3);
    std::string nick;
    while (nick.size() + 3 <= 65) nick += u8"\u4e2d";  // 3 bytes each: 21 fill 63 bytes
    nick += "ab";  // 65 bytes, no terminator
    stFAMILY_MEMBER_INFO m = member(11);
    std::memcpy(m.szNickName, nick.data(), sizeof m.szNickName);
    family->addMember(m);
    stSC_FAM_CHAT_LIST record{};
    record.userUID = 11;
    record.ChatKind = FAM_CHAT_NORMAL;
    std::memcpy(record.ChatData, "hi", 2);
    stFAMILY_CHAT_LIST_DATA line;
    family->makeChatData(line, record);
    const std::string kept(line.szSenderName);
    EXPECT_EQ(kept, nick.substr(0, 63) + "a") << "at most 64 bytes and its terminator";
    // A cut inside a character: the same name without its ASCII tail.
    nick = nick.substr(0, 63) + u8"\u4e2d";
    // The name is now 66 bytes, and the 65 copied hold 21 whole characters and two of the three
    // bytes of the next. A plain cut at 64 would keep one stray byte, so the result must fall back
    // to 63.
    std::memcpy(m.szNickName, nick.data(), sizeof m.szNickName);
    // The member is already in the list, so the stored record is overwritten in place.
    family->getMemberList()->at(11).getFamilyMemberInfo() = m;
    family->makeChatData(line, record);
    EXPECT_EQ(std::string(line.szSenderName), nick.substr(0, 63)) << "no half character";
}

// With no stored height, opening the keyboard starts a measurement, and the input may move only
// when the answer arrives.
TEST_F(ChatWindowTest, AnUnmeasuredKeyboardAsksTheJavaSideAndItsAnswerLiftsTheInput) {
    g->setKeyboardHeight(0);
    inRoom();
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    CTextField* field = window->GetTextField();
    engine::Node* input = field->getParent();
    const float home = input->getPositionY();
    const int asked = host::JavaSide::instance()->getKeyboardMeasureCount();
    field->onClickTrackMode(true);
    // After five frames of 0.05 the request has not been made yet; two more frames bring it. The
    // delay thus lies between 0.25 and 0.35 seconds.
    frames(5, 0.05f);
    EXPECT_EQ(host::JavaSide::instance()->getKeyboardMeasureCount(), asked);
    EXPECT_NEAR(input->getPositionY(), home, 0.01) << "nothing moves before a height is known";
    frames(2, 0.05f);
    ASSERT_EQ(host::JavaSide::instance()->getKeyboardMeasureCount(), asked + 1);
    // Plays the Java side's part by calling the native entry point with the measured height.
    NativeKeyboardHight(200);
    EXPECT_EQ(g->getKeyboardHeight(), 200);
    frames(5, 0.05f);
    EXPECT_GE(input->getPositionY(), home + 200) << "the input stands above the measured keyboard";
}

// Checks that the place the input returns to is its original one, and that this holds for a second
// opening as well as the first.
TEST_F(ChatWindowTest, TheInputRaisedOverTheMeasuredKeyboardGoesBackToItsPlaceWhenTheKeyboardCloses) {
    // Each way the keyboard closes: the device's hide notice (after the return key) and a
    // touch outside the field.
    const char* const closings[] = {"hide notice", "touch outside"};
    inRoom();
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    CTextField* field = window->GetTextField();
    engine::Node* input = field->getParent();
    // The window is given time to settle, so that home is the resting position and not one on the
    // way there.
    frames(10, 0.05f);
    const float home = input->getPositionY();
    for (const char* closing : closings) {
        // The height is held both in the shared data and in the field. Both are reset, so that
        // each pass has to measure again.
        g->setKeyboardHeight(0);
        field->setKeyboardHeight(0);
        field->onClickTrackMode(true);
        // Seven frames are enough for the measurement to be asked for, as the test above shows.
        frames(7, 0.05f);
        NativeKeyboardHight(200);
        frames(6, 0.05f);
        ASSERT_GE(input->getPositionY(), home + 200) << closing << ": raised over the measured keyboard";
        // This compares pointers, not text: closing is the very element of the array, so the first
        // pass takes the notice and the second the touch.
        if (closing == closings[0]) {
            engine::IMEKeyboardNotificationInfo info;
            engine::IMEDispatcher::sharedDispatcher()->dispatchKeyboardWillHide(info);
        } else {
            field->onClickTrackMode(false);
        }
        frames(6, 0.05f);
        EXPECT_NEAR(input->getPositionY(), home, 0.01) << closing << ": back in its place";
        EXPECT_FALSE(field->getShowKeyboard()) << closing;
    }
    // A measurement answered after the keyboard closed leaves the input where it is.
    NativeKeyboardHight(200);
    // The frames give a wrong movement time to happen before the position is checked.
    frames(6, 0.05f);
    EXPECT_NEAR(input->getPositionY(), home, 0.01) << "a late answer";
}

}  // namespace
}  // namespace chattest
