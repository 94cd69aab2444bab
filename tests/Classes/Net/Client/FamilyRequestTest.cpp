// Family requests, decoded at the loopback peer byte for byte.
#include "model/Family/cFamilyMemberInfo.h"
#include "model/Readers/FamilyRecords.h"
#include "RequestFixture.h"
#include "screens/Family/cFamilyManager.h"

namespace netclient {
namespace {

class FamilyRequests : public Requests {
protected:
    void TearDown() override {
        Requests::TearDown();
    }
    // The n-th message of the id (1-based), once the peer has it.
    std::vector<char> nth(int id, int n) {
        if (!peerSees(id, n)) {
            ADD_FAILURE() << "message " << n << " of " << id << " never came";
            return {};
        }
        int seen = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id && ++seen == n) return m.body;
        return {};
    }
    static int listCount(const std::vector<char>& body) {
        if (body.size() < 3) return -1;
        uint16_t n = 0;
        std::memcpy(&n, body.data() + 1, 2);
        return n;
    }
    void addMember(int64_t uid) {
        stFAMILY_MEMBER_INFO record{};
        record.userUID = uid;
        cFamilyManager::sharedClass()->addMember(record);
    }
};

TEST_F(FamilyRequests, FamilyNamesAreCutTo32CharactersInCreationAndRename) {
    std::string name(40, 'n');
    stEMBLEM_INFO emblem{{1, 2, 3, 4}};
    net->SendCS_FAM_CREATE(name, std::string(200, 'i'), emblem, 7, 300, 0x102);
    std::vector<char> body = sent(6135);
    ASSERT_EQ(body.size(), 554u);
    EXPECT_EQ(std::string(body.data() + 8, 33), std::string(32, 'n') + '\0');
    EXPECT_EQ(static_cast<uint8_t>(body[73]), 44);  // 300 & 0xFF
    EXPECT_EQ(static_cast<uint8_t>(body[74]), 2);
    EXPECT_EQ(readI32(body, 69), 7);
    EXPECT_EQ(std::string(body.data() + 172, 181), std::string(180, 'i') + '\0');
    stFAMILY_INFO expected{};
    std::memcpy(&expected, body.data(), sizeof expected);
    stEMBLEM_INFO sentEmblem = expected.EmblemInfo;
    int16_t colour = sentEmblem.part[3];
    int64_t famId = expected.FamID;
    int64_t master = expected.FamMasterUID;
    EXPECT_EQ(colour, 4);
    EXPECT_EQ(famId, 0);
    EXPECT_EQ(master, 0);

    net->SendCS_FAM_NAME(name);
    EXPECT_EQ(sent(6141), Bytes().text(std::string(32, 'n'), 33).get());
    net->SendCS_FAM_CHECK_NAME("abc");
    EXPECT_EQ(sent(6132), Bytes().text("abc", 33).get());
}

TEST_F(FamilyRequests, TextsOfAChangedFamilyAreCutOnACharacterBoundaryWithTheirEndKept) {
    const std::string han = "\xED\x95\x9C";  // one three-byte character
    struct Case {
        const char* what;
        size_t at, width;
        std::string expected;  // the field's text
    };
    std::string name;
    for (int i = 0; i < 11; ++i) name += han;  // 33 bytes: no end in the field
    stFAMILY_INFO info{};
    std::memcpy(info.FamName, name.data(), sizeof info.FamName);
    std::memset(info.Introduce, 'i', sizeof info.Introduce);
    std::memset(info.FamNotice, 'o', sizeof info.FamNotice);
    net->SendCS_FAM_INFO_CHANGE(&info);
    const std::vector<char> body = sent(6140);
    ASSERT_EQ(body.size(), 554u);
    const std::vector<Case> cases = {{"name", 8, 33, name.substr(0, 30)},
                                     {"introduction", 172, 181, std::string(180, 'i')},
                                     {"notice", 353, 181, std::string(180, 'o')}};
    for (const Case& c : cases) {
        std::string field(body.data() + c.at, c.width);
        EXPECT_EQ(field.back(), '\0') << c.what;
        EXPECT_EQ(std::string(field.c_str()), c.expected) << c.what;
    }
}

TEST_F(FamilyRequests, FixedBodiesGoOutInTheirOrder) {
    net->SendCS_FAM_INFO(0x0102030405060708LL, 3);
    EXPECT_EQ(sent(6133), Bytes().i32(3).i64(0x0102030405060708LL).get());
    net->SendCS_FAM_JOIN(99, FM_JOIN_REQUEST_TYPE_INVITE);
    EXPECT_EQ(sent(6136), Bytes().i64(99).i32(1).get());
    net->SendCS_FAM_HOME_ENTER(5, 0x12345, -2);
    std::vector<char> home = sent(6146);
    EXPECT_EQ(home.size(), 13u);
    EXPECT_EQ(home, Bytes().i64(5).u8(1).i16(0x2345).i16(-2).get());
    net->SendCS_FAM_HOME_MOVE(3, 4);
    EXPECT_EQ(sent(6147), Bytes().i16(3).i16(4).get());
    int permits[5] = {1, 2, 3, 4, 5};
    net->SendCS_FAM_PERMIT(permits);
    EXPECT_EQ(sent(6144), Bytes().i32(1).i32(2).i32(3).i32(4).get());
    net->SendCS_FAM_MEMBER_GRADE(1, 2, 3);
    EXPECT_EQ(sent(6145), Bytes().i64(1).i64(2).i32(3).get());
    net->SendCS_FAMILY_MISSION_REWARD(-5, 6, 0x107, 8);
    std::vector<char> mission = sent(6160);
    EXPECT_EQ(mission.size(), 14u);
    EXPECT_EQ(mission, Bytes().i64(-5).i32(6).u8(7).u8(8).get());
    net->SendCS_FAMILY_MISSION_REWARD(int64_t{0x123456789}, 6, 1, 2);  // a family id past 32 bits
    EXPECT_EQ(sent(6160), Bytes().i64(0x123456789).i32(6).u8(1).u8(2).get());
    net->SendCS_FAMILY_RANK_RANGE(1, 50);
    EXPECT_EQ(sent(6156), Bytes().zeros(8).i32(1).i32(50).get());
    EXPECT_TRUE(fullScreenIndicator());
    net->SendCS_FAMILY_CHANGE_FURNITURE(77, 2);
    EXPECT_EQ(sent(6157), Bytes().i64(77).i32(2).get());
    stCS_FAM_CHAT chat{};
    chat.ChatKind = 2;
    std::strcpy(chat.ChatData, "hello");
    net->SendCS_FAM_CHAT(chat);
    std::vector<char> chatBody = sent(6150);
    ASSERT_EQ(chatBody.size(), 252u);
    EXPECT_EQ(chatBody[0], 2);
    EXPECT_EQ(std::string(chatBody.data() + 1), "hello");
    stCS_FAM_SEARCH search{};
    search.nSearchArea = 3;
    search.cSearchTime = -1;  // any play time
    std::strcpy(search.szSearchName, "fam");
    net->SendCS_FAM_SEARCH(search);
    std::vector<char> searchBody = sent(6131);
    ASSERT_EQ(searchBody.size(), 52u);
    EXPECT_EQ(searchBody[17], static_cast<char>(0xFF));
    EXPECT_EQ(std::string(searchBody.data() + 19), "fam");
    for (int id : {6137, 6143, 6148, 6152, 6153, 6154, 6161}) {
        SCOPED_TRACE(id);
        switch (id) {
            case 6137:
                net->SendCS_FAM_LEAVE();
                break;
            case 6143:
                net->SendCS_FAM_DESTROY();
                break;
            case 6148:
                net->SendCS_FAM_HOME_EXIT();
                break;
            case 6152:
                net->SendCS_FAM_RP_RECOVER();
                break;
            case 6153:
                net->SendCS_FAM_NOTI_READ();
                break;
            case 6154:
                net->SendCS_FAMILY_SPOINT_SEND_LIST();
                break;
            default:
                net->SendCS_FAMILY_MISSION_ACCRUE_RING();
                break;
        }
        EXPECT_TRUE(sent(id).empty());
    }
}

TEST_F(FamilyRequests, ChatTimeRequestsAreTwoSecondsApart) {
    cGlobal* global = cGlobal::sharedClass();
    global->setDeviceClock([] { return int64_t{1700000000}; });  // a second ticking over must not move the stamp
    int64_t start = global->getServerTime();
    net->SendCS_FAM_CHAT_LASTTIME(4, 1234);
    EXPECT_EQ(sent(6151), Bytes().i32(4).i64(1234).get());
    EXPECT_EQ(global->getReqFamilyChatTime(), start);
    EXPECT_EQ(global->getReqFamilyChatType(), 4);
    // One second later (the stored time moves back): nothing goes, the first stamp stays.
    global->setReqFamilyChatTime(start - 1);
    net->SendCS_FAM_CHAT_LASTTIME(5, 1);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(6151), 1);
    EXPECT_EQ(global->getReqFamilyChatTime(), start - 1);
    EXPECT_EQ(global->getReqFamilyChatType(), 4);
    global->setReqFamilyChatTime(start - 3);
    net->SendCS_FAM_CHAT_LASTTIME(5, 1);
    EXPECT_EQ(sent(6151), Bytes().i32(5).i64(1).get());
}

TEST_F(FamilyRequests, OwnIdsAndTheSentInvitation) {
    cGlobal::sharedClass()->setSelectItemInfoUID(9);
    signIn(500);
    net->SendCS_FAMILY_INVITE_OFFER(3, 600, std::string(70, 'k').c_str());
    EXPECT_EQ(sent(6162), Bytes().i64(500).i32(3).i64(600).text(std::string(64, 'k'), 65).get());
    // The offer's resend guard, kept for the option's time: FamilyInvitePanelTest.
    net->SendCS_FAMILY_FURNITURE_GET_BUFF();
    EXPECT_EQ(sent(6158), Bytes().i64(500).i32(9).get());
    cGlobal::sharedClass()->setSelectItemInfoUID(0);
    net->SendCS_FAMILY_FURNITURE_GET_BUFF();
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(6158), 1);
}

TEST_F(FamilyRequests, JoinAnswersAreCountedAndAnEmptyListSendsNothing) {
    std::vector<stCS_FAM_JOIN_ANS> none;
    net->SendCS_FAM_JOIN_ANS_LIST(7, none);
    EXPECT_TRUE(nothingSent(6138));
    std::vector<stCS_FAM_JOIN_ANS> answers{{11, 6}, {12, 2}};
    net->SendCS_FAM_JOIN_ANS_LIST(7, answers);
    EXPECT_EQ(sent(6138), Bytes().i64(7).i16(2).i64(11).u8(6).i64(12).u8(2).get());
}

TEST_F(FamilyRequests, ObserveListLeavesTheOwnIdOutAndNeedsTheOptionSwitch) {
    signIn(500);
    addMember(500);
    addMember(501);
    // Without option data the switch reads as -1 (not zero): the list goes.
    net->SendCS_FAMILY_OBSERVE_LIST();
    std::vector<char> body = sent(6125);
    EXPECT_EQ(body, Bytes().u8(12).i16(1).text("501", 64).get());
    EXPECT_EQ(cGlobal::sharedClass()->getSendFamilyObserveListCount(), 1);
    // Nothing is left for a later batch.
    frame(0.0f);
    frame(0.011f);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(6125), 1);
}

TEST_F(FamilyRequests, LongObserveListsGoInBatchesOfTwoHundredAHundredthOfASecondApart) {
    signIn(1);
    for (int i = 0; i < 450; ++i) addMember(1000 + i);
    net->SendCS_FAMILY_OBSERVE_LIST();
    EXPECT_EQ(cGlobal::sharedClass()->getSendFamilyObserveListCount(), 3);
    std::vector<char> first = nth(6125, 1);
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first[0], 12);
    EXPECT_EQ(listCount(first), 200);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(6125), 1);  // the other 250 wait for the delay
    frame(0.0f);  // the delay's first tick
    frame(0.005f);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(6125), 1);  // not before the delay
    frame(0.006f);
    std::vector<char> second = nth(6125, 2);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(6125), 2);  // the last 50 wait for the next delay
    EXPECT_EQ(listCount(second), 200);
    ASSERT_GT(second.size(), 3u);
    EXPECT_EQ(std::string(second.data() + 3), "1200");
    frame(0.0f);
    frame(0.011f);
    std::vector<char> third = nth(6125, 3);
    EXPECT_EQ(listCount(third), 50);
    EXPECT_EQ(third.size(), 3u + 50u * 64u);
    frame(0.0f);
    frame(0.011f);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(6125), 3);  // no fourth batch
}

}  // namespace
}  // namespace netclient
