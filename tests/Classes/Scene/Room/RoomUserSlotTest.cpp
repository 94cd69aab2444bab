// A room seat: its marks, its chat balloon and its dual-control buttons.
#include "RoomSceneFixture.h"

#include <cstring>

#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "screens/Room/RoomUi.h"
#include "ui/CCZqResizablePopupEx.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"

namespace roomtest {
namespace {

// Checks structure only: each character's first byte gives its length, and the bytes after it must
// have the top bits 10. An empty string counts as valid.
bool validUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Length by first byte: 0x61 gives 1, 0xC3 gives 2, 0xE6 gives 3, 0xF0 gives 4. A byte
        // from 0x80 to 0xBF gives 0, since a character cannot begin with a continuation byte.
        const size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        // Testing the end before the inner loop keeps s[i + k] in range and rejects a text whose
        // last character is incomplete.
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

TEST_F(RoomSceneTest, FreeSeatsShowTheLockOrForTheFriendsMasterTheRandomFill) {
    struct Case {
        const char* what;
        bool friends;
        int64_t master;
        bool lock, random, invite;
    } cases[] = {
        {"matched room", false, kMe, true, false, false},
        {"friends' solo room, master", true, kMe, false, true, false},
        {"friends' solo room, guest", true, 2001, true, false, false},
    };
    for (const Case& c : cases) {
        makeRoom(c.friends, CTEAM_SINGLE, 2, 2, c.master);
        room->UpdateRoomScene();
        // Seat 3 lies beyond the two seats in use, so what it shows depends only on the kind of
        // room and on who its master is. Only a friends' room with kMe as master swaps the lock
        // for the random button.
        cRoomUserSlot* beyond = room->getSlot(3);
        ASSERT_NE(beyond, nullptr) << c.what;
        EXPECT_EQ(visible(beyond, "<scene>slot_random_lock"), c.lock) << c.what;
        EXPECT_EQ(visible(beyond, "<btn>slot_random"), c.random) << c.what;
        EXPECT_EQ(visible(beyond, "<btn>finvite"), c.invite) << c.what;
        EXPECT_TRUE(visible(beyond, "<scene>slot_5")) << c.what << ": a free seat's background";
        EXPECT_TRUE(visible(beyond, "<text>Standbyposition")) << c.what;
    }
    // A free seat inside the room of friends is the master's invitation.
    makeRoom(true, CTEAM_SINGLE, 4, 2);
    room->UpdateRoomScene();
    EXPECT_TRUE(visible(room->getSlot(2), "<btn>finvite"));
    EXPECT_TRUE(visible(room->getSlot(1), "<btn>friend+"));
    EXPECT_FALSE(visible(room->getSlot(0), "<btn>friend+")) << "never for myself";
    EXPECT_TRUE(visible(room->getSlot(0), "<scene>me_icon"));
}

TEST_F(RoomSceneTest, ASecondBalloonReplacesTheFirstAndGoesAfterSixSeconds) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    room->UpdateRoomScene();
    cRoomUserSlot* slot = room->getSlot(1);
    ASSERT_NE(slot, nullptr);
    const int64_t uid = 2001;
    room->setRefuseChat(false);
    // The text holds printf conversions, so it has to be shown as plain data; used as a format
    // string it would ask for arguments that were never passed.
    room->SetChatMsg(uid, "hello %s %n", 0, 1);
    room->SetChatMsg(uid, "second", 0, 1);
    int balloons = 0;
    // Counting the children by tag is needed here: getChildByTag returns a single node and could
    // not tell one balloon from two.
    for (engine::Node* child : slot->getChildren())
        if (child->getTag() == cRoomUserSlot::tagROOM_USERSLOT_CCZqResizablePopupEx_CHAT) ++balloons;
    EXPECT_EQ(balloons, 1);
    // Five seconds stay below the six-second life and the two further frames reach seven, so
    // neither check sits on the limit itself.
    frames(5, 1.0f);
    EXPECT_NE(slot->getChildByTag(cRoomUserSlot::tagROOM_USERSLOT_CCZqResizablePopupEx_CHAT), nullptr);
    frames(2, 1.0f);
    EXPECT_EQ(slot->getChildByTag(cRoomUserSlot::tagROOM_USERSLOT_CCZqResizablePopupEx_CHAT), nullptr);
    // A refused chat shows nothing.
    room->setRefuseChat(true);
    // The earlier balloon is already gone at this point, so a missing child means that this
    // message added none.
    room->SetChatMsg(uid, "dropped", 0, 1);
    EXPECT_EQ(slot->getChildByTag(cRoomUserSlot::tagROOM_USERSLOT_CCZqResizablePopupEx_CHAT), nullptr);
}

TEST_F(RoomSceneTest, AChatLineFromTheServerShowsOverItsSendersSeatAndInTheRoomLog) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    room->UpdateRoomScene();
    room->setRefuseChat(false);
    cRoomUserSlot* slot = room->getSlot(1);
    ASSERT_NE(slot, nullptr);
    std::vector<_ChatInfo>* log = g->getChatList(eCHAT_MSG_TYPE_FIRST);
    ASSERT_NE(log, nullptr);
    // The log belongs to the shared game state and may hold earlier lines; the checks for empty
    // and for exactly one entry need a cleared start.
    log->clear();
    // The chat echo (4506): room, sender, type 1, the text's length and bytes, the card, the key.
    auto chatBody = [](int32_t roomNum, int64_t sender, const std::string& text) {
        // The 28 fixed bytes are 4 + 8 + 4 + 4 before the text and 4 + 4 after it. With 60
        // characters the body has 88 bytes, the card at 80 and the key at 84.
        std::vector<char> body(28 + text.size(), 0);
        const int32_t kind = 1, length = static_cast<int32_t>(text.size()), card = 0, key = 0;
        std::memcpy(body.data(), &roomNum, 4);
        // The sender starts at offset 4, which is not aligned for a 64-bit value, so the fields
        // are copied bytewise rather than written through a cast pointer.
        std::memcpy(body.data() + 4, &sender, 8);
        std::memcpy(body.data() + 12, &kind, 4);
        std::memcpy(body.data() + 16, &length, 4);
        std::memcpy(body.data() + 20, text.data(), text.size());
        std::memcpy(body.data() + 20 + text.size(), &card, 4);
        std::memcpy(body.data() + 24 + text.size(), &key, 4);
        return body;
    };
    // The sender is the same as in the accepted message below; only room number 13 instead of 12
    // differs, so the room number alone decides that nothing is shown or logged.
    receive(netid::CSC_CHATDATA, chatBody(13, 2001, "another room"));
    EXPECT_EQ(slot->getChildByTag(cRoomUserSlot::tagROOM_USERSLOT_CCZqResizablePopupEx_CHAT), nullptr);
    EXPECT_TRUE(log->empty());
    receive(netid::CSC_CHATDATA, chatBody(12, 2001, std::string(60, 'x')));
    EXPECT_NE(slot->getChildByTag(cRoomUserSlot::tagROOM_USERSLOT_CCZqResizablePopupEx_CHAT), nullptr);
    ASSERT_EQ(log->size(), 1u);
    EXPECT_EQ(log->back().name, "guest1");
    // The log keeps the first 50 of the 60 characters sent.
    EXPECT_EQ(log->back().chat, std::string(50, 'x'));
    EXPECT_FALSE(log->back().isMyChat);
}

TEST_F(RoomSceneTest, ABalloonCutToItsWidthNeverEndsInsideACharacter) {
    CCZqFont* font = CCZqFont::fontWithFile(kTestFont, 14.0f);
    ASSERT_NE(font, nullptr);
    // The samples mix characters of two, three, four and one bytes, so a cut that counted bytes
    // would sooner or later land inside one of them.
    const std::string texts[] = {"ééééééééééééééééééééééééééééééé", "日本語の長いメッセージです日本語の長いメッセージです",
                                 "a😀b😀c😀d😀e😀f😀g😀h😀i😀j😀", "plain ascii text that is far too long to fit"};
    for (const std::string& t : texts) {
        const std::string cut = cRoomUserSlot::cutToWidth(font, t, 60.0f);
        EXPECT_TRUE(validUtf8(cut)) << t;
        EXPECT_NE(cut, t) << "cut at 60 px";
        EXPECT_EQ(cut.substr(cut.size() - 3), "...");
        // Everything before the three dots must equal the start of the message: for a cut "abc..."
        // of six bytes, the first three are compared.
        EXPECT_EQ(t.compare(0, cut.size() - 3, cut, 0, cut.size() - 3), 0) << "a prefix of the message";
    }
    EXPECT_EQ(cRoomUserSlot::cutToWidth(font, "hi", 200.0f), "hi");
}

TEST_F(RoomSceneTest, LeavingDualControlBlocksANewSwitchForFiveSeconds) {
    makeRoom(false, CTEAM_TEAM, 4, 4);
    setTeams({1, 2, 1, 2});
    // Leaving needs a player who is in dual control, so the flag is written straight into the play
    // state by its offset before the seats are drawn.
    state(g->GetMyPlayerInfoInLobby(), offsetof(PLAYSTATE, cDualControl)) = 1;
    room->UpdateRoomScene();
    cRoomUserSlot* mine = room->getSlot(0);
    ASSERT_NE(mine, nullptr);
    clearSent();
    mine->OnCommand(nullptr, const_cast<char*>("<btn>dual_single"));
    EXPECT_EQ(sent(netid::CS_SWITCH_DUAL_CONTROL_INROOM).size(), 1u);
    EXPECT_TRUE(room->getDualConvert());
    EXPECT_TRUE(mine->getDualConvertTimer());
    // The test turns the flag off itself, so that the next command is a wish to enter dual control
    // again while the timer from leaving still runs.
    state(g->GetMyPlayerInfoInLobby(), offsetof(PLAYSTATE, cDualControl)) = 0;
    clearSent();
    // After four of the five seconds the command must open the wait box and send nothing; two more
    // frames make six seconds and let the timer end.
    frames(4, 1.0f);
    mine->OnCommand(nullptr, const_cast<char*>("<btn>dual_change"));
    auto* box = dynamic_cast<cMessageBox*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cRoomScene::tagROOM_DUAL_CONVERT_TIMER));
    ASSERT_NE(box, nullptr) << "the wait box";
    EXPECT_EQ(val(box->getBodyText()), uitext::text("v66_1304"));
    EXPECT_TRUE(sent(netid::CS_SWITCH_DUAL_CONTROL_INROOM).empty());
    frames(2, 1.0f);
    EXPECT_FALSE(mine->getDualConvertTimer());
}

TEST_F(RoomSceneTest, TheInviteButtonAsksForTheFriendsLoginStatesOncePerTenSeconds) {
    makeRoom(true, CTEAM_SINGLE, 4, 1);
    room->UpdateRoomScene();
    cRoomUserSlot* free = room->getSlot(2);
    ASSERT_NE(free, nullptr);
    clearSent();
    free->OnCommand(nullptr, const_cast<char*>("<btn>finvite"));
    // The second press comes without a frame in between, so it falls inside the ten seconds and
    // must add no request. Eleven one-second frames later a press counts again.
    free->OnCommand(nullptr, const_cast<char*>("<btn>finvite"));
    EXPECT_EQ(sent(netid::CS_ASK_LOGIN_FRIENDINFO).size(), 1u);
    frames(11, 1.0f);
    free->OnCommand(nullptr, const_cast<char*>("<btn>finvite"));
    EXPECT_EQ(sent(netid::CS_ASK_LOGIN_FRIENDINFO).size(), 2u);
}

}  // namespace
}  // namespace roomtest
