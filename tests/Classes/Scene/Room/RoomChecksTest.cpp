// The room's team start rule and the dual deck popup's skill-slot values.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "RoomSceneFixture.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Room/cDualDeckPopup.h"
#include "screens/Room/cRoomItemScene.h"
#include "wire/NetProtocol.h"

namespace {

using roomtest::RoomSceneTest;

// Drives the room scene through the shared fixture: a test builds a room, then calls the scene
// directly or feeds it a server message as raw bytes, and checks client state, shown nodes or sent
// packets. Message bodies are packed by hand, so their sizes and offsets must match what the
// handlers read. The skill-slot test needs no room, since it calls only static packing functions
// of the dual deck popup.
class RoomChecks : public RoomSceneTest {};

TEST_F(RoomChecks, AFullTeamRoomWithThreeOnOneTeamCannotStart) {
    makeRoom(true, 1, 4, 4);
    readyAll();
    // Everyone stays ready for both checks, so the split alone decides: 3 against 1 is refused, 2
    // against 2 may start.
    setTeams({1, 1, 1, 2});
    EXPECT_FALSE(cRoomScene::checkAllReady());
    setTeams({1, 1, 2, 2});
    EXPECT_TRUE(cRoomScene::checkAllReady());
}

TEST_F(RoomChecks, SkillSlotValuesRoundTripAndCutTheirFields) {
    const int64_t v = cDualDeckPopup::makeSkillSlotInfoBit(40012, 3, 2);
    EXPECT_EQ(cDualDeckPopup::getDeckNumBySkillSlotBit(v), 40012);
    EXPECT_EQ(cDualDeckPopup::getSlotIndexBySkillSlotBit(v), 3);
    EXPECT_EQ(cDualDeckPopup::getNextBtnTypeBySkillSlotBit(v), 2);
    EXPECT_EQ(v, (int64_t{40012} << 32) | (3 << 8) | 2);
    // Slot and button type keep only their low byte: 0x101 (257) comes back as 1 and 0x102 (258)
    // as 2, while the deck number 7 in the upper 32 bits is untouched.
    const int64_t cut = cDualDeckPopup::makeSkillSlotInfoBit(7, 0x101, 0x102);
    EXPECT_EQ(cDualDeckPopup::getSlotIndexBySkillSlotBit(cut), 1);
    EXPECT_EQ(cDualDeckPopup::getNextBtnTypeBySkillSlotBit(cut), 2);
    EXPECT_EQ(cDualDeckPopup::getDeckNumBySkillSlotBit(cut), 7);
}

TEST_F(RoomChecks, ACurrencyUpdateInTheRoomUnticksAnItemThatCanNoLongerBePaid) {
    makeRoom(false, 0, 4, 2);
    me()->Gold = 5000;
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    // The tick has to succeed while 5000 gold is held; otherwise the later -1 would not show that
    // the update removed it.
    panel->SetCheck(0, true);
    ASSERT_EQ(g->getUseODDItem(), roomtest::kOddEven);
    std::vector<char> body(136, 0);
    const int64_t gold = 100;
    // The handler takes the new gold as a 64-bit value at byte 80 of the 136-byte body; the other
    // bytes stay zero.
    std::memcpy(body.data() + 80, &gold, sizeof gold);
    receive(netid::SC_MENTALITY_REWARD, body);
    EXPECT_EQ(roomtest::val(me()->Gold), 100);
    EXPECT_EQ(g->getUseODDItem(), -1);
    EXPECT_TRUE(visible(panel->getAlert(), "<scene>goldlack"));
}

TEST_F(RoomChecks, AnInvalidRoomAnswerTakesThePlayerOutOfTheRoom) {
    makeRoom(false, 0, 4, 2);
    room->UpdateRoomScene();
    receive(netid::SC_RESULT, [] {
        std::vector<char> b(4, 0);
        const int32_t rc = 1108;
        std::memcpy(b.data(), &rc, 4);
        return b;
    }());
    // The scene change has to be completed before the current scene ID is read.
    testsupport::finishSceneTransition();
    EXPECT_NE(scenes->getCurSceneID(), SCENE_ROOM);
}

std::vector<std::string> boxTexts(cSceneManager* scenes) {
    std::vector<std::string> texts;
    // Without a current scene the list stays empty; only direct children of the scene are
    // searched.
    if (cSceneBase* scene = scenes->getCurScene())
        for (engine::Node* child : scene->getChildren())
            if (auto* box = dynamic_cast<cMessageBox*>(child)) texts.push_back(box->getBodyText());
    return texts;
}

TEST_F(RoomChecks, ABlockedChatShowsItsEndDateInsteadOfTheChat) {
    makeRoom(false, 0, 4, 2);
    room->UpdateRoomScene();
    // A text set here makes the expected string independent of loaded tables; the placeholder
    // becomes the date without the time of day.
    cStringTable::sharedClass()->setText("tr2668", "blocked until ##ChatBlockDate##");
    g->setChatBlockTime(kNow + 86400);  // 2023-11-15 22:13 UTC
    ASSERT_TRUE(ui()->sendCommand("<btn>chat"));
    bool found = false;
    for (const std::string& t : boxTexts(scenes)) found = found || t == "blocked until 2023-11-15";
    EXPECT_TRUE(found);
}

TEST_F(RoomChecks, TicketCountMaximumAndChatReportAnswersReachTheRoom) {
    makeRoom(true, 0, 2, 2);
    room->UpdateRoomScene();
    // Packs the values back to back, four bytes each: {0, 4} gives eight bytes with the 4 at
    // offset 4, which is where the new maximum is expected.
    auto int32Body = [](std::initializer_list<int32_t> values) {
        std::vector<char> b;
        for (int32_t v : values) {
            const size_t at = b.size();
            b.resize(at + 4);
            std::memcpy(b.data() + at, &v, 4);
        }
        return b;
    };
    receive(netid::SC_FRIEND_PLAY_TICKET, int32Body({6}));
    EXPECT_EQ(roomtest::val(me()->friendPlayTicketCount), 6);
    receive(netid::SC_MAX_USER, int32Body({0, 4}));
    EXPECT_EQ(roomtest::val(g->getRoomInfo()->MaxUserNum), 4);
    g->setLastChatReportTime(0);
    receive(netid::SC_CHAT_REPORT, int32Body({0}));
    EXPECT_EQ(g->getLastChatReportTime(), g->getServerTime());
    // Back to zero, so that the stamp of the accepted report (code 0) cannot be mistaken for one
    // made by the refused report (code 3).
    g->setLastChatReportTime(0);
    receive(netid::SC_CHAT_REPORT, int32Body({3}));
    EXPECT_EQ(g->getLastChatReportTime(), 0);
}

TEST_F(RoomChecks, DecliningTheTicketLeavesWithTheReasonOfTheChannel) {
    struct Case {
        int seed, reason;
    } cases[] = {{1, 2}, {2, 3}, {0, 0}};
    for (const Case& c : cases) {
        makeRoom(false, 0, 4, 2, kMe, c.seed);
        g->SetSelfkickUserDescription(0);
        // Drops the requests of the previous round, so the count of one below belongs to this seed
        // alone.
        clearSent();
        room->OnKickUser();
        EXPECT_EQ(g->getKickUserDesc(), c.reason) << c.seed;
        EXPECT_EQ(sent(netid::CS_ASK_OUTROOM).size(), 1u) << c.seed;
    }
}

}  // namespace
