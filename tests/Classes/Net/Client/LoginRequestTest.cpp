// Login, connection and account requests, decoded at the loopback peer byte for byte.
#include <cjson/cJSON.h>

#include "wire/CCS_CHAT_REPORT.h"
#include "wire/LoginRecords.h"
#include "RequestFixture.h"
#include "screens/Common/cMessageBox.h"

namespace netclient {
namespace {

using LoginRequests = Requests;

// Value-initialises the record, so bytes no field sets are zero and the whole struct can be
// compared by memcmp with what arrives. The base part, loginInfo, also serves alone as the body of
// the shorter login request.
ASK_LOGININFO_QUILLSTAR loginRecord() {
    ASK_LOGININFO_QUILLSTAR info{};
    info.loginInfo.snsType = 11;
    std::strcpy(info.loginInfo.snsUID, "player-1");
    // All eight bytes differ, so a wrong byte order or a shifted offset changes the number read
    // back.
    info.loginInfo.SeqNo = 0x0102030405060708LL;
    info.loginInfo.nVersion = 63;
    std::strcpy(info.reqStr, "secret-game-token");
    std::strcpy(info.GameVersion, "70");
    return info;
}

// Body layout: the record fills bytes 0 to 2319, then comes a log field of 1025 bytes, 3345 in
// all. Of the 2000 characters given, 1024 are kept and the last byte, at 3344, is the terminator.
TEST_F(LoginRequests, LoginCarriesTheWholeRecordAndTheLogElementCutTo1024Bytes) {
    CQuillstarCallBack::sharedClass()->onCommonLogElement(std::string(2000, 'x'));
    ASK_LOGININFO_QUILLSTAR info = loginRecord();
    net->SendCS_ASK_LOGIN(&info);
    std::vector<char> body = sent(6043);
    ASSERT_EQ(body.size(), 3345u);
    // Offsets 669 and 651 are not multiples of the field sizes: the record is packed, and an added
    // padding byte would move both fields.
    EXPECT_EQ(readI32(body, 669), 63);
    EXPECT_EQ(readI64(body, 651), 0x0102030405060708LL);
    // The explicit length 5 matters: built from the bare literal, the string would stop at the
    // first zero byte and the zeros after "70" would go unchecked.
    EXPECT_EQ(std::string(body.data() + 2043, 5), std::string("70\0\0\0", 5));
    EXPECT_EQ(0, std::memcmp(body.data(), &info, sizeof info));
    EXPECT_EQ(std::string(body.data() + 2320, 1024), std::string(1024, 'x'));
    EXPECT_EQ(body[3344], '\0');
    // Neither the token nor the log element is ever written to the log.
    EXPECT_FALSE(logs.contains("secret-game-token"));
    // A run of eight is searched for rather than the full text, so a shortened copy in the log is
    // found too.
    EXPECT_FALSE(logs.contains("xxxxxxxx"));
}

// The element goes in with I_World "0" and must come out with the port of the connected peer as a
// string, while its other members keep their values.
TEST_F(LoginRequests, LogElementNamesTheGameServerPortAsItsWorld) {
    CQuillstarCallBack::sharedClass()->onCommonLogElement("{\"I_World\":\"0\",\"kind\":7}");
    net->SendCS_REFRESH_COMMONLOG();
    std::vector<char> body = sent(6178);
    ASSERT_EQ(body.size(), 1025u);
    // The field is 1025 bytes wide whatever the text's length, so the zeros behind the JSON end
    // the string for the parser.
    cJSON* root = cJSON_Parse(body.data());
    ASSERT_NE(root, nullptr);
    cJSON* world = cJSON_GetObjectItemCaseSensitive(root, "I_World");
    // Stops the test on a missing or non-string member, since valuestring is read next.
    ASSERT_TRUE(cJSON_IsString(world));
    EXPECT_EQ(std::string(world->valuestring), std::to_string(peer.Port()));
    EXPECT_EQ(cJSON_GetObjectItemCaseSensitive(root, "kind")->valueint, 7);
    // Frees the whole tree, world included, so it has to follow the last read of a member.
    cJSON_Delete(root);
}

// Without an element the field is not left out: it keeps its width, as 1025 zero bytes.
TEST_F(LoginRequests, NoLogElementSendsAnEmptyField) {
    net->SendCS_REFRESH_COMMONLOG();
    EXPECT_EQ(sent(6178), Bytes().zeros(1025).get());
}

TEST_F(LoginRequests, BaseLoginSendsTheRecordAlone) {
    ASK_LOGININFO info = loginRecord().loginInfo;
    net->SendCS_ASK_LOGIN(&info);
    EXPECT_EQ(sent(2800), Bytes().raw(&info, sizeof info).get());
    // The casts pick the overload, as a bare nullptr would fit both record types.
    net->SendCS_ASK_LOGIN(static_cast<const ASK_LOGININFO*>(nullptr));
    net->SendCS_ASK_LOGIN(static_cast<const ASK_LOGININFO_QUILLSTAR*>(nullptr));
    EXPECT_TRUE(nothingSent(6043));
    // A count is used here because one valid login has already arrived under 2800; it must stay at
    // one after the null record.
    EXPECT_EQ(count(2800), 1);
}

// The name field is 64 bytes with its terminator, so 70 characters are cut to 63. The body is 4 +
// 4 + 64 + 4 + 1025 = 1101 bytes.
TEST_F(LoginRequests, CreateCharacterCutsTheNameAndAddsTheLogElement) {
    CQuillstarCallBack::sharedClass()->onCommonLogElement("log");
    net->SendCS_CREATE_GAME_CHAR(12, 340, std::string(70, 'n').c_str(), 82);
    std::vector<char> body = sent(2808);
    std::vector<char> want =
        Bytes().i32(12).i32(340).text(std::string(63, 'n'), 64).i32(82).text("log", 1025);
    EXPECT_EQ(body, want);
}

// A cut never leaves the first byte of a UTF-8 sequence without the rest.
TEST_F(LoginRequests, CutNamesAndGreetingsNeverEndInsideAUtf8Sequence) {
    // A plain cut at 63 bytes would keep 0xC3 at byte 62 and drop its second byte, so the cut has
    // to step back to 62.
    std::string name = std::string(62, 'a') + "\xC3\xA9" + "zz";  // the é spans bytes 62 and 63
    net->SendCS_CREATE_GAME_CHAR(1, 2, name.c_str(), 3);
    std::vector<char> body = sent(2808);
    // 76 is 4 + 4 + 64 + 4, the body up to the log field; it guards the read of the name at offset
    // 8.
    ASSERT_GE(body.size(), 76u);
    EXPECT_EQ(std::string(body.data() + 8, 64), std::string(62, 'a') + std::string(2, '\0'));

    // The text is 513 bytes, one over the limit of 512. Cutting there would leave two of the
    // sign's three bytes, so only the 510 letters stay, and the count sent is 511 with the
    // terminator.
    std::string greeting = std::string(510, 'g') + "\xE2\x82\xAC";  // the euro sign spans 510..512
    net->SendCS_CHANGE_GREETING(greeting.c_str());
    body = sent(3018);
    EXPECT_EQ(body, Bytes().i16(511).text(std::string(510, 'g'), 511).get());
}

// The 16-bit count in front includes the terminator, while the limit of 512 does not: 600
// characters go out as 512 with a count of 513, and "hi" with a count of 3.
TEST_F(LoginRequests, GreetingIsCountedAndCutTo512Bytes) {
    net->SendCS_CHANGE_GREETING("");
    // Spelled out in bytes: count 1 as 01 00 in little-endian order, then the terminator alone.
    EXPECT_EQ(sent(3018), Bytes().u8(1).u8(0).u8(0).get());
    net->SendCS_CHANGE_GREETING(std::string(600, 'h').c_str());
    EXPECT_EQ(sent(3018), Bytes().i16(513).text(std::string(512, 'h'), 513).get());
    net->SendCS_CHANGE_GREETING("hi");
    EXPECT_EQ(sent(3018), Bytes().i16(3).text("hi", 3).get());
}

TEST_F(LoginRequests, PictureChangeNeedsANewPictureOfAtMostThree) {
    signIn(77, 1);
    // 4 is over the limit and 1 is the picture the account signed in with, so neither is sent; 3,
    // the limit itself, is.
    net->SendCS_SET_MYPIC(4);
    net->SendCS_SET_MYPIC(1);
    EXPECT_TRUE(nothingSent(2921));
    net->SendCS_SET_MYPIC(3);
    EXPECT_EQ(sent(2921), Bytes().i32(3).get());
}

TEST_F(LoginRequests, ScriptTutorialRecordsTheStepBeforeSending) {
    net->SendCS_SCRIPT_TUTORIAL(48, true);
    // Both local checks come before the message is fetched from the peer: the step counts as done
    // without waiting for an answer.
    EXPECT_TRUE(cTutorialManager::sharedClass()->isInClearList(48));
    EXPECT_EQ(cTutorialManager::sharedClass()->getCompleteTutorialIdx(), 48);
    EXPECT_EQ(sent(2912), Bytes().i32(48).u8(1).get());
}

TEST_F(LoginRequests, PingCheckEchoesTheTurnsLeftAndNothingForNoRecord) {
    net->SendCS_ASK_PING_CHECK(nullptr);
    EXPECT_TRUE(nothingSent(6025));
    SScTurnChanged turn{};
    // Three different numbers, so that echoing the wrong field of the record shows.
    turn.iSvrPNum = 2;
    turn.iLeftTurnToTheEnd = 17;
    turn.iLeftTime = 99;
    net->SendCS_ASK_PING_CHECK(&turn);
    EXPECT_EQ(sent(6025), Bytes().i32(17).get());
}

// An id of 64 characters fills its 65-byte field with the terminator; one of 65 is sent as an
// empty field, not cut as names and greetings are. Requests without arguments must arrive with an
// empty body.
TEST_F(LoginRequests, FixedBodies) {
    std::string id64(64, 'p');
    std::string id65(65, 'p');
    USER_OPTION option{1, 0, 2};
    struct Case {
        const char* what;
        std::function<void()> send;
        int id;
        std::vector<char> body;
    };
    // The lambdas hold id64, id65 and option by reference, so these locals must outlive the loop
    // below. In the sns row the second number and the last 257 bytes are zero and come from no
    // argument.
    std::vector<Case> cases = {
        {"linked-account check", [&] { net->SendCS_CHECK_SNSUID(id64.c_str(), true); }, 6087,
         Bytes().text(id64, 65).u8(1)},
        {"linked-account check, long id", [&] { net->SendCS_CHECK_SNSUID(id65.c_str(), false); }, 6087,
         Bytes().zeros(65).u8(0)},
        {"map kind", [&] { net->SendCS_ASK_MAPKIND(11, "me"); }, 2801, Bytes().i32(11).text("me", 65)},
        {"map kind, long id", [&] { net->SendCS_ASK_MAPKIND(11, id65.c_str()); }, 2801,
         Bytes().i32(11).zeros(65)},
        {"external auth", [&] { net->SendCS_ASK_AUTH_EXTERNAL(5, "text", std::string(65, 'k').c_str()); },
         6044, Bytes().i32(5).text("text", 257).zeros(65)},
        {"option", [&] { net->SendCS_SET_OPTION(&option); }, 3105, Bytes().u8(1).u8(0).u8(2)},
        {"use sns", [&] { net->SendCS_USE_SNS(3, "fb"); }, 6082,
         Bytes().i32(3).i32(0).text("fb", 65).zeros(257)},
        {"review reward", [&] { net->SendCS_APP_REVIEW_REWARD(true); }, 2920, Bytes().u8(1)},
        {"server time", [&] { net->SendCS_SERVER_TIME(); }, 6045, {}},
        {"in-game refresh", [&] { net->SendCS_INGAME_REFRESH(); }, 3220, {}},
        {"currency added", [&] { net->SendCS_CURRENCY_ADDED_ANS(); }, 6122, {}},
        {"withdrawal", [&] { net->SendCS_ACCOUNT_WITHDRAWAL(); }, 3104, {}},
        {"tutorial skip", [&] { net->SendCS_ASK_TUTORIAL_SKIP(); }, 6018, {}},
        {"mentality test", [&] { net->SendCS_MENTALITYTEST_REWARD(); }, 2822, {}},
        {"autoplay history", [&] { net->SendCS_ASK_USERAUTOPLAYHISTORY_DISPLAY_END(); }, 6028, {}},
        {"heartbeat", [&] { net->SendCS_HEARTBEAT(); }, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        // Some rows share an id, such as 6087, so each body is fetched before the next row sends.
        EXPECT_EQ(sent(c.id), c.body);
    }
}

TEST_F(LoginRequests, DataRefreshesShowTheFullScreenIndicatorAfterSending) {
    for (int id : {3226, 3227}) {
        SCOPED_TRACE(id);
        // Takes down the indicator the first pass left up; otherwise the second request would pass
        // without showing one.
        scenes->BuildIndicator(false);
        ASSERT_FALSE(fullScreenIndicator());
        if (id == 3226)
            net->SendCS_CHAGE_OPTIONDATA();
        else
            net->SendCS_CHAGE_ITEMMODIFYINFO();
        EXPECT_TRUE(fullScreenIndicator());
        EXPECT_TRUE(sent(id).empty());
    }
}

TEST_F(LoginRequests, ChatReportGoesOutAsBuilt) {
    CCS_CHAT_REPORT report;
    // The 65-character second id is too long for its field and becomes 65 zeros, yet Set still
    // succeeds. The log has 11 characters, so its count is 12 with the terminator.
    ASSERT_TRUE(report.Set("me", std::string(65, 'x').c_str(), 4, "me:[hello[:"));
    // Skips the 16 header bytes, since the peer's body starts after them.
    std::vector<char> built(report.GetBuffer() + 16, report.GetBuffer() + report.GetTotalSize());
    net->SendCS_CHAT_REPORT(report);
    std::vector<char> body = sent(2926);
    EXPECT_EQ(body, built);
    EXPECT_EQ(body, Bytes().text("me", 65).zeros(65).i32(4).i16(12).text("me:[hello[:", 12).get());
}

// The log's count sits at offset 134 of the body, after two ids of 65 bytes and a 4-byte number.
// Of 8000 characters 7198 are kept; with the terminator that makes 7199, and 16 + 134 + 2 + 7199 =
// 7351 bytes in total.
TEST(ChatReport, AnOverlongLogIsCountedAs7199) {
    CCS_CHAT_REPORT report;
    std::string log(8000, 'l');
    ASSERT_TRUE(report.Set("a", "b", 1, log.c_str()));
    const char* body = report.GetBuffer() + 16;
    uint16_t length = 0;
    std::memcpy(&length, body + 134, 2);
    EXPECT_EQ(length, 7199);
    EXPECT_EQ(report.GetTotalSize(), 16 + 134 + 2 + 7199);
    EXPECT_EQ(body[134 + 2 + 7198], '\0');
}

// The master connection: the game-server address request and the linked-account check.
class MasterRequests : public NetClient {
protected:
    // The fixture's peer plays the master server here. A fatal failure in the base SetUp only
    // returns from that call, hence the check before going on.
    void SetUp() override {
        NetClient::SetUp();
        if (HasFatalFailure()) return;
        net->setMasterIP("127.0.0.1");
        net->setMasterPort(peer.Port());
        net->connectToMaster();
        ASSERT_TRUE(frameUntil([&] { return net->checkMasterScoket() && peer.HasClient(); }));
    }
    // Gives the body of the first message with this id. Missing messages are reported by the
    // EXPECT, as an ASSERT cannot be used in a function that returns a value; the empty result
    // then only lets the test finish.
    std::vector<char> body(int id) {
        EXPECT_TRUE(peerSees(id, 1));
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) return m.body;
        return {};
    }
};

// 64 characters plus the terminator exactly fill the 65-byte field, and the connection stays open
// afterwards.
TEST_F(MasterRequests, AddressRequestTakesAnIdOfAtMost64Bytes) {
    std::string id(64, 'q');
    net->SendMS_ASK_DESTSERVERINFO(11, id.c_str(), 1);
    EXPECT_EQ(body(1501), Bytes().i32(11).text(id, 65).u8(1).get());
    EXPECT_TRUE(net->checkMasterScoket());
}

// One character more and the request is given up: nothing reaches the peer under 1501, the
// connection closes and the box appears.
TEST_F(MasterRequests, AnOverlongIdShowsTheDisconnectBoxAndClosesTheMaster) {
    std::string id(65, 'q');
    net->SendMS_ASK_DESTSERVERINFO(11, id.c_str(), 1);
    EXPECT_FALSE(net->checkMasterScoket());
    cMessageBox* box =
        dynamic_cast<cMessageBox*>(scenes->getCurScene()->getChildByTag(cMessageBox::kMessageBoxTag));
    // Fatal, because the box is dereferenced from here on.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 6);
    EXPECT_EQ(box->getBodyText(), "gs1203");
    EXPECT_TRUE(peer.WaitClientClosed());
    EXPECT_EQ(peerCount(1501), 0);
    // The box's button returns to the intro.
    ASSERT_TRUE(box->sendCommand("<btn>okBtn"));
    // The scene change asked for by the button is looked for only after a frame has run.
    frame();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INTRO);
}

// Unlike the address request, this one still goes out with an overlong id, leaving its field empty
// and the flag behind it in place.
TEST_F(MasterRequests, LinkedAccountCheckSendsALongIdEmpty) {
    net->SendCM_CHECK_SNSUID(std::string(70, 'r').c_str(), true);
    EXPECT_EQ(body(1502), Bytes().zeros(65).u8(1).get());
}

}  // namespace
}  // namespace netclient
