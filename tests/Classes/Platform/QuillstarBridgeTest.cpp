/*
 * Calls the bridge's methods and compares the calls, with their arguments, that reach the
 * recording SDK. Where the SDK has to answer, a test steps a frame or pumps the answers, and the
 * listener's callbacks then store the results in the listener and in the shared cSNSManager. Other
 * tests check the bytes of the login-id file and the single report sent for a repeated option key.
 * Recorded calls pile up within a test, so clearCalls() comes before a check that must see new
 * ones only.
 */
#include <cjson/cJSON.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "QuillstarFixture.h"
#include "ReportServer.h"

using quillstartest::Bridge;

namespace {

// A file that cannot be opened gives an empty vector, so a missing file fails the comparison of
// bytes and does not crash.
std::vector<unsigned char> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncating matters because the length cases reuse one path: a shorter case must not keep the
// tail of a longer one.
void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The members of the JSON object text as a map of strings.
std::map<std::string, std::string> members(const std::string& json) {
    // Only string members are taken, so finding "25" under a name also proves that it was sent as
    // a JSON string and not as a number. Text that does not parse gives a null root, which the
    // loop and cJSON_Delete both accept, and the map stays empty.
    std::map<std::string, std::string> out;
    cJSON* root = cJSON_Parse(json.c_str());
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, root) {
        if (cJSON_IsString(item)) out[item->string] = item->valuestring;
    }
    cJSON_Delete(root);
    return out;
}

}  // namespace

TEST_F(Bridge, InitHandsOverTheVmListenerAndSessionOptionsInOrder) {
    bridge->init(listener);
    const std::vector<std::string> expected{"setJavaVM",    "disUseSimpleLogic", "setListener",       "setGameCode",
                                            "setHttpTimeOutSec", "setUsePush",   "setZone",           "setFacebookUrls",
                                            "setUseLog",    "createSession"};
    // The whole list is compared, so an extra, missing or moved call fails the test.
    EXPECT_EQ(sdk().names(), expected);
    EXPECT_EQ(args("setHttpTimeOutSec"), std::vector<std::string>{"15"});
    EXPECT_EQ(args("setUsePush"), std::vector<std::string>{"1"});
    EXPECT_EQ(args("setZone"), std::vector<std::string>{"real"});
    EXPECT_EQ(args("setUseLog"), std::vector<std::string>{"0"});
    EXPECT_EQ(sdk().getListener(), listener);
    // The session answer sets the SDK language and the common-log listener, on the next frame.
    sdk().clearCalls();
    // The session's answer is delivered by the frame, not by init() itself. The calls were cleared
    // just before, so what is found now was caused by the answer.
    engine::Director::getInstance()->mainLoop(0);
    EXPECT_EQ(args("setLanguage"), std::vector<std::string>{"ar_EG"});
    EXPECT_EQ(calls("commonLogSetEventListener"), 2);
    EXPECT_EQ(args("setAddPlusScope"), std::vector<std::string>{"1"});
}

TEST_F(Bridge, LanguageGetsItsRegionOnlyForTurkishAndArabic) {
    // The language is matched without regard to case and the caller's spelling is kept: "Ar"
    // becomes "Ar_EG", not "ar_EG". Other codes and the empty text pass unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"TR", "TR_TR"}, {"tr", "tr_TR"}, {"Ar", "Ar_EG"}, {"EN", "EN"}, {"de", "de"}, {"", ""}};
    for (const auto& c : cases) {
        bridge->setLanguage(c.first);
        EXPECT_EQ(args("setLanguage"), std::vector<std::string>{c.second}) << c.first;
    }
}

TEST_F(Bridge, PlayerInformationIsAskedOnceUntilThePlayerIdArrives) {
    bridge->getQuillstarSInfo();
    bridge->getQuillstarSInfo();
    const std::vector<std::string> getters{"getPlayerId", "getCountryCode", "getGameToken", "getSDKVersion",
                                           "getTimeZone", "getLanguage",    "getZone"};
    // Two calls leave one set of getters: while the first request is unanswered, the second adds
    // nothing.
    EXPECT_EQ(sdk().names(), getters);
    // The answers store their texts; the player id clears the flag and is kept.
    sdk().pumpAll();
    EXPECT_EQ(cSNSManager::getInstance()->getPID(), "test-player-0001");
    EXPECT_EQ(listener->getCountryCode(), "KR");
    EXPECT_EQ(listener->getGameToken(), "test-game-token");
    // With a PID known nothing is asked.
    sdk().clearCalls();
    bridge->getQuillstarSInfo();
    EXPECT_TRUE(sdk().names().empty());
    // The player id's answer cleared the flag: once the PID is gone again, all is asked anew.
    cSNSManager::getInstance()->setPID("");
    bridge->getQuillstarSInfo();
    EXPECT_EQ(sdk().names(), getters);
}

TEST_F(Bridge, LoginIdFileLayoutRoundTripAndOwnerOnly) {
    KaroQuillstarSLoginUserIDInfo record;
    // The setter itself writes the file; no save call stands between it and the read below.
    record.setCID("abc");
    const std::string path = dir.file("karoxqg.dat");
    const unsigned char k = KaroQuillstarSLoginUserIDInfo::kKey;
    // The layout is a format word of 1, the CID length 3, the three letters XORed with the key,
    // then the PID length 0. The words are four bytes, lowest byte first, and there is no
    // terminator after the text.
    const std::vector<unsigned char> expected{1, 0, 0, 0, 3, 0, 0, 0, static_cast<unsigned char>('a' ^ k),
                                              static_cast<unsigned char>('b' ^ k), static_cast<unsigned char>('c' ^ k),
                                              0, 0, 0, 0};
    EXPECT_EQ(fileBytes(path), expected);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Mode 0600 lets the owner read and write and gives group and others nothing.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A second object is used, so its values can only come from the file.
    KaroQuillstarSLoginUserIDInfo read;
    read.load();
    EXPECT_EQ(read.getCID(), "abc");
    EXPECT_EQ(read.getPID(), "");
    // The SNS state writes a fresh record per id: the file holds the last one and an empty other.
    cSNSManager::getInstance()->setQuillstarSChannelID("pid-9");
    // The same object is loaded again: its CID must go from "abc" to empty, so load() replaces old
    // values and does not merge them.
    read.load();
    EXPECT_EQ(read.getCID(), "");
    EXPECT_EQ(read.getPID(), "pid-9");
}

TEST_F(Bridge, LoginIdReaderChecksEveryLengthAgainstTheBytesLeft) {
    const std::string path = dir.file("karoxqg.dat");
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* cid;
        const char* pid;
    };
    // The file has 20 bytes. After the format word and the length word 12 are left, far fewer than
    // the 1000 claimed, so both ids stay empty.
    std::vector<unsigned char> big(20, 0);
    big[0] = 1;
    big[4] = 0xE8;  // 1000
    big[5] = 0x03;
    // The first id is intact, while the second claims 9 bytes with one left. The CID "x" is kept
    // and only the PID is dropped.
    std::vector<unsigned char> shortPid{1, 0, 0, 0, 1, 0, 0, 0, 'x' ^ 0x5A, 9, 0, 0, 0, 'y' ^ 0x5A};
    // The length 0xFFFFFFFF guards against a sum that wraps: in 32 bits, position 8 plus this
    // length is 7, which would seem to lie inside the 10 bytes. Comparing the length with the
    // bytes left avoids that.
    std::vector<unsigned char> huge{1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2};
    const Case cases[] = {{"first length past the end", big, "", ""},
                          {"second length past the end", shortPid, "x", ""},
                          {"length word of 4 GiB", huge, "", ""},
                          {"only the format word", {1, 0, 0, 0}, "", ""},
                          {"empty file", {}, "", ""}};
    for (const Case& c : cases) {
        writeBytes(path, c.bytes);
        KaroQuillstarSLoginUserIDInfo record;
        record.load();
        EXPECT_EQ(record.getCID(), c.cid) << c.what;
        EXPECT_EQ(record.getPID(), c.pid) << c.what;
    }
}

TEST_F(Bridge, ConnectOptionsAreKeyedByMemberNameAndReportedOnce) {
    // Key "2" appears twice on purpose. The later option replaces the earlier one, so no
    // LoadChannelConnection remains, and the repeat is what gets reported.
    const std::string json =
        R"({"connectOptions":{"2":{"type":"LoadChannelConnection","channelName":"Facebook","channelID":"f1",)"
        R"("playerID":"p1"},"1":{"type":"Cancel"},"2":{"type":"CreateChannelConnection","channelName":"Facebook"}}})";
    // The inbox is opened before the map is set, because the report is sent while the options are
    // being read.
    reporttest::ReportInbox inbox;
    bridge->setQVXChannelConnectOptionMap(json);
    // Key 2's later option won: selecting a type hands the SDK its key.
    EXPECT_EQ(bridge->getQVXChannelConnectOption("LoadChannelConnection"), nullptr);
    bridge->selectChannelConnectOption("CreateChannelConnection");
    EXPECT_EQ(args("selectChannelConnectOption"), std::vector<std::string>{"2"});
    sdk().clearCalls();
    // One report reached the report address.
    const std::vector<std::string> reports = inbox.bodies();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reporttest::field(reports[0], "KIND"), "1");
    EXPECT_EQ(reporttest::field(reports[0], "ERRORCODE"), "327683");
    // rfind() with position 0 can match only at the start, so this is a prefix test that leaves
    // the rest of the message open.
    EXPECT_EQ(reporttest::field(reports[0], "ERRMSG").rfind("Func : setQVXChannelConnectOptionMap\n", 0), 0u);

    bridge->selectChannelConnectOption("Cancel");
    EXPECT_EQ(args("selectChannelConnectOption"), std::vector<std::string>{"1"});
    EXPECT_EQ(bridge->getSelectedOptionType(), "Cancel");
    // A type no option has sends nothing and keeps the selected type.
    sdk().clearCalls();
    bridge->selectChannelConnectOption("LoadChannelConnection");
    EXPECT_EQ(calls("selectChannelConnectOption"), 0);
    EXPECT_EQ(bridge->getSelectedOptionType(), "Cancel");

    // Not JSON, or no "connectOptions": an empty table and no report.
    for (const char* bad : {"not json", R"({"other":1})"}) {
        // The table still holds "Cancel" and "CreateChannelConnection" from above, so the null
        // results show that bad input empties it and does not leave the old options usable.
        bridge->setQVXChannelConnectOptionMap(bad);
        EXPECT_EQ(bridge->getQVXChannelConnectOption("Cancel"), nullptr) << bad;
        EXPECT_EQ(bridge->getQVXChannelConnectOption("CreateChannelConnection"), nullptr) << bad;
        EXPECT_EQ(inbox.bodies().size(), 1u) << bad;
    }
}

TEST_F(Bridge, LoadingAChannelAccountClearsTheStoredPidFirst) {
    // This stores the PID in memory and in the login-id file, which is why both places are checked
    // after the selection.
    cSNSManager::getInstance()->setQuillstarSChannelID("old-pid");
    bridge->setQVXChannelConnectOptionMap(
        R"({"connectOptions":{"7":{"type":"LoadChannelConnection","channelName":"GooglePlus","channelID":"g"}}})");
    bridge->selectChannelConnectOption("LoadChannelConnection");
    EXPECT_EQ(cSNSManager::getInstance()->getPID(), "");
    KaroQuillstarSLoginUserIDInfo record;
    record.load();
    EXPECT_EQ(record.getPID(), "");
    EXPECT_EQ(args("selectChannelConnectOption"), std::vector<std::string>{"7"});
}

TEST_F(Bridge, GameLogsCarryTheSevenStandardFieldsWhichCallersCannotReplace) {
    listener->onGetCountryCode("TR");
    listener->onGetLanguage("tr");
    cSNSManager::getInstance()->setQuillstarSChannelID("pid-1");
    // The Wi-Fi constant gives "WiFi", 3 gives "Mobile" and 0 gives "ETC". The status changes
    // inside the loop, so it must be read for each log and not once at the start.
    const std::pair<int, const char*> networks[] = {{ZQ_NETWORK_WIFI, "WiFi"}, {3, "Mobile"}, {0, "ETC"}};
    for (const auto& n : networks) {
        zqSetNetworkStatus(n.first);
        bridge->SendTimeOutLog("x");
        std::vector<std::string> a = args("quillstarSLog");
        ASSERT_EQ(a.size(), 4u);
        EXPECT_EQ(a[0], "1000");
        EXPECT_EQ(a[1], "1");
        EXPECT_EQ(a[2], "ApiTimeout");
        std::map<std::string, std::string> f = members(a[3]);
        EXPECT_EQ(f["ConnectNetwork"], n.second);
        EXPECT_EQ(f["ApiName"], "x");
        EXPECT_EQ(f["ApiTimeout"], "25");
        EXPECT_EQ(f["ClientVersion"], "63");
        EXPECT_EQ(f["ClientOS"], "0");
        EXPECT_EQ(f["UserUID"], "pid-1");
        EXPECT_EQ(f["DeviceCountryCode"], "TR");
        EXPECT_EQ(f["ClientLanguage"], "tr");
        // Only the presence of this field is checked, whatever its text.
        EXPECT_EQ(f.count("DeviceLanguage"), 1u);
    }
    // The caller's map repeats a standard name. The bridge's own value must win, while a name it
    // does not use, such as Extra, passes through.
    std::map<std::string, std::string> mine{{"UserUID", "forged"}, {"Extra", "e"}};
    bridge->SendGameLog(1000, 2, "Mine", mine);
    std::map<std::string, std::string> f = members(args("quillstarSLog")[3]);
    EXPECT_EQ(f["UserUID"], "pid-1");
    EXPECT_EQ(f["Extra"], "e");
    // The error text is itself JSON. It has to arrive as one escaped string and not as a nested
    // object, which members() would skip. The flag true arrives as "1".
    bridge->SendErrorLog("api", "{\"e\":1}", true);
    f = members(args("quillstarSLog")[3]);
    EXPECT_EQ(f["ResultError"], "{\"e\":1}");
    EXPECT_EQ(f["SuccessError"], "1");
}

TEST_F(Bridge, PromotionViewConfiguresCookieAndSkipsDuringAStayReconnect) {
    bridge->displayPromotionView(1, true, "nick");
    const sdk::PromotionConfiguration& c = sdk().promotionConfiguration();
    EXPECT_TRUE(c.fullScreen);
    EXPECT_EQ(c.color, "#FFCC00");
    EXPECT_TRUE(c.showToday);
    EXPECT_FALSE(c.showClose);
    EXPECT_EQ(c.mode, "NONE");
    std::vector<std::string> cookie = args("setCookie");
    // Four arguments are required, but only the path, name and value are compared.
    ASSERT_EQ(cookie.size(), 4u);
    EXPECT_EQ(cookie[1], "/");
    EXPECT_EQ(cookie[2], "nickName");
    EXPECT_EQ(cookie[3], "nick");
    EXPECT_EQ(args("displayPromotionView"), std::vector<std::string>{"1"});
    scenes->setStayReconnected(true);
    sdk().clearCalls();
    bridge->displayPromotionView(1, true, "nick");
    bridge->displayNoticeView(2);
    bridge->displayCouponView();
    // During a stay reconnect the promotion and notice views send nothing, while the coupon view
    // still opens.
    EXPECT_EQ(sdk().names(), std::vector<std::string>{"displayCouponView"});
    // The scene manager is shared and outlives this test, so the flag is put back for the ones
    // that follow.
    scenes->setStayReconnected(false);
}

TEST_F(Bridge, PushAndInviterDeletionSendJsonArraysOfKeys) {
    // The key contains a quote, which must be escaped inside the array; joining the text by hand
    // would produce broken JSON.
    bridge->sendPushNotification("hi", "key\"1");
    EXPECT_EQ(args("sendPushNotification"), (std::vector<std::string>{"hi", R"(["key\"1"])"}));
    bridge->getFacebookDeleteInviters();
    // With no request in the friend list there is nothing to delete, and the SDK is not called
    // with an empty array.
    EXPECT_EQ(calls("facebookDeleteInviters"), 0);
    cSNSManager* sns = cSNSManager::getInstance();
    // The entries are added as b, then a, but the array comes out as a, b. It carries the second
    // member of each entry, not the first.
    sns->addRequestFriendList({"fb-b", "b", "p2"});
    sns->addRequestFriendList({"fb-a", "a", "p1"});
    bridge->getFacebookDeleteInviters();
    EXPECT_EQ(args("facebookDeleteInviters"), std::vector<std::string>{R"(["a","b"])"});
    sdk().pumpAll();
    EXPECT_TRUE(sns->getRequestFriendList().empty());
}

TEST_F(Bridge, ChannelCallsRememberTheirNumbers) {
    bridge->connectToOSChannel();
    bridge->disconnectFromChannel(1);
    // connectToOSChannel() takes no number and is recorded as channel 4. The later disconnect from
    // channel 1 leaves that value alone, since the two numbers are kept apart.
    EXPECT_EQ(bridge->getLastConnectedChannel(), 4);
    EXPECT_EQ(bridge->getLastDisconnectedChannel(), 1);
    EXPECT_EQ(sdk().calls(), (std::vector<std::string>{"connectToChannel 4", "disconnectFromChannel 1"}));
}

TEST_F(Bridge, TheErrorBoxIsShownOnceWithTag191) {
    QVXResult result;
    result.jsonParse(R"({"result":{"domain":"d","code":5,"message":"m"}})");
    EXPECT_EQ(result.getCode(), 5);
    // The message is put together from the domain and the text of the result, so the popup can
    // show both.
    EXPECT_EQ(result.getMessage(), "Domain : d, Message : m");
    bridge->showErrorPopup(true, result);
    bridge->showErrorPopup(true, result);
    int boxes = 0;
    // The children are counted by tag because getChildByTag() returns a single node and would hide
    // a second box.
    for (engine::Node* child : scenes->getCurScene()->getChildren()) boxes += child->getTag() == 191 ? 1 : 0;
    EXPECT_EQ(boxes, 1);
    auto* box = dynamic_cast<cMessageBox*>(scenes->getCurScene()->getChildByTag(191));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 1);
}
