/*
 * Drives the login screen from sign-in up to the master server, whose side is played by a GamePeer
 * on the loopback address. The fixture enters SCENE_LOGIN through the scene manager; a test then
 * either runs frames until the peer has received a message, or hands an answer's raw bytes
 * directly to a handler of the login layer. Neither end moves by itself: frame() steps the app and
 * then the peer, so waiting goes through frameUntil(). The scene manager, cNet, cGlobal and the
 * SDK are shared objects that outlive a test, which is why the tests compare counts before and
 * after and not totals.
 */
#include <gtest/gtest.h>
#include <poll.h>

#include <cstring>

#include "Classes/Util/Data/DataTestSupport.h"
#include "Classes/Util/PeerLink.h"
#include "GamePeer.h"
#include "client/cNet.h"
#include "wire/ProxySocket.h"
#include "screens/Platform/CQuillstarCallBack.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqNode.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Login/cLoginScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "wire/LoginRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "screens/Common/cStaticScheduler.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "host/JavaSide.h"
#include "sdk/QuillstarSDK.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/WallGuard.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqSystem.h"

namespace {

// Two int32 values side by side, eight bytes without a gap, in the layout that onMasterVersion()
// reads from the message body.
struct Pair {
    int32_t a, b;
};

#pragma pack(push, 1)
// The body given to onGameServerAddress() as raw bytes: the result code, then the server record.
// Packing to one byte keeps padding from slipping in between and shifting the record.
struct AddressAnswer {
    int32_t result;
    Ms_DestServerInfo info;
};
#pragma pack(pop)

// SetUp() leaves the login scene running and the master listening, but makes no connection. A test
// that needs the link calls connectMaster() or lets the sign-in path open it.
class LoginSequence : public ::testing::Test {
protected:
    // An ASSERT that fails in here skips the test body, but gtest still runs TearDown(), which
    // therefore has to cope with a master that has not begun to listen.
    void SetUp() override {
        engine::Director::getInstance();
        // The account-choice layouts first; the message boxes from the popup layouts.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/login"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        zqSetNetworkStatus(ZQ_NETWORK_WIFI);
        scenes = cSceneManager::sharedClass();
        scenes->Init();
        // The scene manager may still hold whatever scene the previous test ended on. Going back
        // to SCENE_NONE first makes the change to the login scene start from the same point each
        // time.
        scenes->RestoreScene(SCENE_NONE);
        scenes->ChangeScene(SCENE_LOGIN);
        // The change is carried out by a transition, so it has to be finished before the layer and
        // the current scene id are looked up below.
        testsupport::finishSceneTransition();
        login = dynamic_cast<cLoginScene*>(scenes->GetSceneBase(SCENE_LOGIN));
        ASSERT_NE(login, nullptr);
        ASSERT_EQ(scenes->getCurSceneID(), SCENE_LOGIN);
        net = cNet::sharedClass();
        net->startPacketProcess();
        ASSERT_TRUE(master.Listen());
    }
    void TearDown() override {
        master.Stop();
        // The scene's start asked the patch manager to clear left-over data on a job thread.
        KaroPatchManager::getInstance()->release();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    // The app goes first, so what it sends in this frame may already be picked up by Pump() in the
    // same call. The time step is zero, so waiting by frames does not run down the app's timers.
    void frame() {
        engine::Director::getInstance()->mainLoop(0);
        master.Pump();
    }
    // Runs frames until the condition holds. It returns true at once, without a frame, when the
    // condition holds already, and false when the guard's wall time is used up, so a lost message
    // fails a test instead of hanging it.
    template <class Cond>
    bool frameUntil(Cond cond) {
        testsupport::WallGuard guard;
        while (!cond()) {
            if (guard.expired()) return false;
            frame();
            // Checked again right after the frame so that a condition just met does not first wait
            // in poll().
            if (cond()) break;
            std::vector<pollfd> fds;
            // POLLOUT is there for a connect still under way, since a non-blocking connect reports
            // its completion as writability. Without a descriptor the client's socket is left out
            // and only the peer's side is watched.
            if (net->getMasterSocket() && net->getMasterSocket()->GetDescriptor() >= 0)
                fds.push_back({net->getMasterSocket()->GetDescriptor(), static_cast<short>(POLLIN | POLLOUT), 0});
            // Until the peer has accepted a client the listening socket is the one to watch,
            // because the incoming connection shows there; afterwards the accepted socket carries
            // the data.
            int fd = master.ClientDescriptor() >= 0 ? master.ClientDescriptor() : master.ListenDescriptor();
            fds.push_back({fd, POLLIN, 0});
            poll(fds.data(), fds.size(), guard.leftMs(1));
        }
        return true;
    }
    void connectMaster() {
        net->setMasterIP("127.0.0.1");
        net->setMasterPort(master.Port());
        net->connectToMaster();
        // Both ends are awaited: the client may count itself connected before the peer has
        // accepted, and a message check needs the accepted side.
        ASSERT_TRUE(frameUntil([&] { return net->checkMasterScoket() && master.HasClient(); }));
    }
    // Searches all that the peer has received so far, not just new messages. An id that arrived
    // earlier satisfies it at once, so repeated messages need a count, as in settleMaster().
    bool masterSees(int id) {
        return frameUntil([&] {
            for (const auto& m : master.Received())
                if (m.id == id) return true;
            return false;
        });
    }
    // One scene may ask for the next as it starts, as the intro does on its way to the patch
    // scene. Each round finishes a pending transition and then runs a frame in which the new scene
    // can ask for its own; three rounds cover that chain.
    void finishChanges() {
        for (int i = 0; i < 3; ++i) {
            testsupport::finishSceneTransition();
            frame();
        }
    }
    // The master's asks for a game server (1501) of a kind (the body's first int32).
    int asksOfKind(int32_t kind) {
        int n = 0;
        for (const auto& m : master.Received()) {
            int32_t k = 0;
            // The body is a plain byte buffer, so the number is copied out rather than read
            // through a cast pointer. A body under four bytes leaves k at 0 and would count only
            // for kind 0.
            if (m.id == 1501 && m.body.size() >= sizeof k) std::memcpy(&k, m.body.data(), sizeof k);
            n += m.id == 1501 && k == kind ? 1 : 0;
        }
        return n;
    }
    // Sends an ask of a kind the app never uses and waits for it: what was sent before it has
    // reached the master.
    void settleMaster() {
        constexpr int32_t kMarkerKind = 99;
        // Markers of earlier calls stay in the received list, so the wait is for one more than
        // before: with one already there, it ends at two. The connection keeps the order of what
        // is sent, which is what makes the marker prove that earlier messages have arrived.
        const int before = asksOfKind(kMarkerKind);
        net->SendMS_ASK_DESTSERVERINFO(kMarkerKind, "", 0);
        ASSERT_TRUE(frameUntil([&] { return asksOfKind(kMarkerKind) > before; }));
    }
    // Looks only among the direct children of the current scene. A box from an earlier step still
    // counts until it is removed.
    bool hasBox() { return scenes->getCurScene()->getChildByTag(cMessageBox::kMessageBoxTag) != nullptr; }

    cSceneManager* scenes = nullptr;
    cLoginScene* login = nullptr;
    cNet* net = nullptr;
    gamepeer::GamePeer master;
    // The lower layers reach the screens as in the app.
    testsupport::LayerLinks m_links;
};

TEST_F(LoginSequence, StartingSignsInAndTheSDKPlayerLeadsToTheMaster) {
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_SIGN_IN);
    // The address has to be in place before the SDK is pumped, because the last of its answers
    // leads straight on to connecting to the master.
    net->setMasterIP("127.0.0.1");
    net->setMasterPort(master.Port());
    sdk::QuillstarSDK::instance().setListener(CQuillstarCallBack::sharedClass());
    // Sign-in, the platform channel and the player information answer in turn.
    EXPECT_GT(sdk::QuillstarSDK::instance().pumpAll(), 0);
    EXPECT_EQ(cSNSManager::getInstance()->getPID(), "test-player-0001");
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_MASTER);
    ASSERT_TRUE(frameUntil([&] { return master.HasClient(); }));
    // With both numbers at 63 the version check lets the login go on, and going on shows as the
    // 1501 ask for a game server.
    Pair version{63, 63};
    master.Send(1500, &version, sizeof version);
    ASSERT_TRUE(masterSees(1501));
    const auto& ask = master.Received().back();
    // The body is 70 bytes: the int32 kind, a 65-byte text field with the player id, and one
    // closing byte. The id is therefore read at offset 4.
    ASSERT_EQ(ask.body.size(), 4u + 65u + 1u);
    int32_t kind = 0;
    std::memcpy(&kind, ask.body.data(), 4);
    EXPECT_EQ(kind, 11);
    EXPECT_STREQ(ask.body.data() + 4, "test-player-0001");
}

// In these cases the login stops when the first number is above 63 and the second is not 63. So
// 100/63 and 63/64 go on and 64/64 stops with a box, while 64/-1 stops without one.
TEST_F(LoginSequence, TheVersionRuleStopsOnlyANewerServerOfAnotherProtocol) {
    struct Case {
        int a, b;
        bool box, proceeds;
    };
    const Case cases[] = {{63, 63, false, true}, {100, 63, false, true}, {63, 64, false, true},
                          {64, 64, true, false},  {64, -1, false, false}, {10, 12, false, true}};
    connectMaster();
    for (const Case& c : cases) {
        // The box of the previous case would otherwise be found by hasBox() in this one.
        scenes->getCurScene()->removeChildByTag(cMessageBox::kMessageBoxTag, true);
        const int asks = asksOfKind(11);  // going on asks the master for the player's game server
        Pair body{c.a, c.b};
        login->onMasterVersion(reinterpret_cast<const char*>(&body), sizeof body);
        EXPECT_EQ(hasBox(), c.box) << c.a << "/" << c.b;
        // Needed above all for the cases that must not go on: without it, an ask still under way
        // would look like no ask at all.
        settleMaster();
        EXPECT_EQ(asksOfKind(11), asks + (c.proceeds ? 1 : 0)) << c.a << "/" << c.b;
    }
    // A cut body does nothing.
    const int asks = asksOfKind(11);
    // Three bytes where the body needs eight. The length is passed separately because the text
    // contains zero bytes.
    login->onMasterVersion("\x3f\0\0", 3);
    settleMaster();
    EXPECT_EQ(asksOfKind(11), asks);
}

// The limit is tested on both sides: at 70 the check returns true and shows nothing, at 71 it
// returns false and leaves the question on the screen.
TEST_F(LoginSequence, AnEncouragedBuildAboveSeventyAsksFirst) {
    cGlobal::sharedClass()->setEncourageVersion(70);
    EXPECT_TRUE(login->CheckEncourageVersion());
    EXPECT_FALSE(hasBox());
    cGlobal::sharedClass()->setEncourageVersion(71);
    EXPECT_FALSE(login->CheckEncourageVersion());
    EXPECT_TRUE(hasBox());
}

TEST_F(LoginSequence, AnswerFourAndUnusableAddressesGoToTheIntroWithTheMasterOpen) {
    struct Case {
        int result;
        int port;
    };
    // The first three cases have a usable port but a result other than 0. The last three have
    // result 0 with a port outside 1 to 65535: zero, too large and negative.
    for (const Case& c : {Case{4, 1000}, Case{-2, 1000}, Case{9, 1000}, Case{0, 0}, Case{0, 70000}, Case{0, -5}}) {
        // The previous case ended on the patch scene, so the login scene is entered again before
        // each answer.
        scenes->ChangeScene(SCENE_LOGIN);
        finishChanges();
        // The intro's reset closed the connection in the previous case, and the check after the
        // handler means something only if the master was open before it.
        if (!net->checkMasterScoket()) connectMaster();
        AddressAnswer answer{};
        answer.result = c.result;
        // A host text without its terminator is read within its field.
        std::memset(answer.info.IP, '1', sizeof answer.info.IP);
        answer.info.Port = c.port;
        login->onGameServerAddress(reinterpret_cast<const char*>(&answer), sizeof answer);
        // The handler leaves the master open; the intro's own reset closes it later.
        EXPECT_TRUE(net->checkMasterScoket()) << c.result;
        EXPECT_FALSE(net->checkServerScoket());
        finishChanges();
        // The intro ran (its reset closed the master; without splash content it goes straight on
        // to the patch scene).
        EXPECT_EQ(scenes->getCurSceneID(), SCENE_PATCH) << c.result << " port " << c.port;
        EXPECT_FALSE(net->checkMasterScoket());
    }
}

TEST_F(LoginSequence, OnlyTheCheckAnswerThatEmptiesThePendingCountActs) {
    connectMaster();
    KaroQuillstarSManager* bridge = KaroQuillstarSManager::sharedClass();
    // These values describe the other account that the player may switch to. sendCheckSNSUID()
    // returns true while such an option is set and false once the map is cleared, as the end of
    // the test shows.
    bridge->setQVXChannelConnectOption({"LoadChannelConnection", "GooglePlus", "g-1", "other-player"});
    EXPECT_TRUE(login->sendCheckSNSUID());
    ASSERT_TRUE(masterSees(1502)) << "one check asked: its answer empties the count";
    USERINFO account{};
    std::snprintf(account.snsUID, sizeof account.snsUID, "%s", "other-player");
    account.stCharInfo.ownedItemUID = -1;
    // The SDK's call counts add up across tests, so the checks below compare with the count taken
    // here.
    const int before = sdk::QuillstarSDK::instance().count("selectChannelConnectOption");
    login->processCheckSNSUID(1, 1, &account);  // 1 -> 0: acts (login, no Facebook: load it)
    ASSERT_EQ(sdk::QuillstarSDK::instance().count("selectChannelConnectOption"), before + 1);
    EXPECT_EQ(bridge->getSelectedOptionType(), "LoadChannelConnection");
    // The option is set once more so that the second answer would have something to act on. That
    // it is ignored then comes from the pending count and not from an empty option map.
    bridge->setQVXChannelConnectOption({"LoadChannelConnection", "GooglePlus", "g-1", "other-player"});
    login->processCheckSNSUID(1, 1, &account);  // 0 -> -1: ignored
    EXPECT_EQ(sdk::QuillstarSDK::instance().count("selectChannelConnectOption"), before + 1);
    // Without an option there is nothing to ask.
    bridge->clearQVXChannelConnectOptionMap();
    EXPECT_FALSE(login->sendCheckSNSUID());
}

// The comparison is exact: "AppleGameCenter" gets the popup_log_ios layout, while the same name in
// lower case falls to popup_log like any other channel.
TEST_F(LoginSequence, TheGameCenterChoiceHasItsOwnLayout) {
    USERINFO account{};
    account.Coin = 5;
    account.Coin_P = 6;
    for (auto channel : {std::make_pair("AppleGameCenter", "popup_log_ios"), std::make_pair("applegamecenter", "popup_log"),
                         std::make_pair("Facebook", "popup_log")}) {
        LoginSelectInfoPopup* popup = LoginSelectInfoPopup::create();
        ASSERT_TRUE(popup->Init(&account, channel.first, true)) << channel.first;
        EXPECT_EQ(popup->getSceneName(), channel.second);
        EXPECT_EQ(popup->getTag(), 101);
    }
}

// The other account's character shows as its card face, fitted into the card layer.
TEST_F(LoginSequence, TheOtherAccountsCharacterShowsAsACardFace) {
    datatest::ContentRoot root;  // the item table and the card file; the layouts stay reachable
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/login"));
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
    root.put("spr/largeCardBg.zqspr", R"({"format": "zqspr", "version": 1,
      "images": [{"fill": [90, 90, 90, 255], "width": 100, "height": 140}],
      "sheets": [{"image": 0, "rect": [0, 0, 100, 140], "offset": [0, 0]}],
      "scenes": [{"name": "back", "playTime": 100, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]}],
      "multiScenes": [{"name": "cardBg", "tracks": [{"name": "<scene>bg", "scene": {"scene": "back"}}]}]})");
    _ITEM_INFO card = datatest::zeroed<_ITEM_INFO>();
    card.itemInfoUID = 20002;
    card.itemType = 2;
    card.characterType = 7;
    root.putRecords("Data/ItemList.dat", std::vector<_ITEM_INFO>{card});
    cDataFileManager::sharedClass()->clearData();  // the table managers, as a data load makes them
    RondelItemManager* items = cDataFileManager::sharedClass()->getRondelItem();
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(items->LoadItemInfoList("Data/ItemList.dat"));
    // The table is lent to the shared inventory for this test, through which the popup can find
    // the card's row.
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(items);

    USERINFO account{};
    account.stCharInfo.itemInfoUID = 20002;
    account.stCharInfo.gradeType = 3;
    LoginSelectInfoPopup* popup = LoginSelectInfoPopup::create();
    ASSERT_TRUE(popup->Init(&account, "Facebook", true));
    CCZqLayer* layer = popup->getControlAsCCZqLayer("<layer>card");
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getChildren().size(), 1u);
    auto* face = dynamic_cast<cCardInfoScene*>(layer->getChildren().front());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getCardItemInfoUID(), 20002);
    EXPECT_EQ(face->getCardGradeType(), 3);
    // The smaller of 200 / 100 and 140 / 140 is 1, so the card keeps its size.
    EXPECT_FLOAT_EQ(face->getScaleX(), 1.0f);  // 100 x 140 fits 200 x 140 as it is, centred
    // The width left over is 200 - 100, and half of it, 50, goes to the left of the card.
    EXPECT_FLOAT_EQ(face->getPosition().x, 50.0f);

    account.stCharInfo.itemInfoUID = 99;  // no such card: no face
    LoginSelectInfoPopup* other = LoginSelectInfoPopup::create();
    ASSERT_TRUE(other->Init(&account, "Facebook", true));
    EXPECT_TRUE(other->getControlAsCCZqLayer("<layer>card")->getChildren().empty());
    // The inventory outlives this test and must not keep pointing at its item table.
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
}

TEST_F(LoginSequence, TheLoginRecordAndTokenAreNeverLogged) {
    CQuillstarCallBack::sharedClass()->onGetGameToken("secret-token-123");
    cSNSManager::getInstance()->setPID("player-x");
    // The capture opens after the token and the player id are set, so it holds just what the two
    // login calls write.
    engine::ScopedLogCapture capture;
    login->LoginGameServer(0);
    login->LoginGameServerCheck();
    EXPECT_FALSE(capture.contains("secret-token-123"));
}

// The game server answers that the player is in no match; the login request that follows carries
// the device's country and language from the Java side, not the system locale.
TEST_F(LoginSequence, TheLoginRequestCarriesTheDevicesCountryAndLanguage) {
    // The first two fields are what the Java side reports; the other three are what the request
    // must carry in Nation, Language and LanguageCD.
    struct Case {
        const char* country;
        const char* language;
        const char* nation;
        const char* languageSent;
        const char* languageCD;
    };
    // The country is cut to two letters, so PHL is sent as PH and also appears that way in fil_PH.
    // An eleven-letter language is cut to eight for Language, and the joined text to ten for
    // LanguageCD, which leaves no room for "_DE". Empty input leaves just the separator.
    const Case cases[] = {{"TR", "tr", "TR", "tr", "tr_TR"},
                          {"PHL", "fil", "PH", "fil", "fil_PH"},
                          {"DE", "abcdefghijk", "DE", "abcdefgh", "abcdefghij"},
                          {"", "", "", "", "_"}};
    host::JavaSide* java = host::JavaSide::instance();
    // The system locale differs from every case below, so a request filled from it would fail the
    // comparison.
    java->setSystemLocale("en_US");
    popuptest::PeerLink link;
    ASSERT_TRUE(link.connect());
    int sent = 0;
    for (const Case& c : cases) {
        java->setCountryCode(c.country);
        java->setDeviceLanguage(c.language);
        const int32_t noMatch[2] = {-1, 0};
        ASSERT_TRUE(link.deliver(netid::SC_MAPKIND, reinterpret_cast<const char*>(noMatch), sizeof noMatch));
        // Each case makes the client send one more login request, and the growing count asks for
        // that new one rather than one already seen.
        const std::vector<char> body = link.waitFor(netid::CS_ASK_LOGIN_QUILLSTAR, ++sent);
        ASSERT_GE(body.size(), sizeof(ASK_LOGININFO_QUILLSTAR)) << c.country;
        ASK_LOGININFO_QUILLSTAR record;
        std::memcpy(&record, body.data(), sizeof record);
        // A text that fills its field may have no terminator, so the length is bounded by the
        // field's size.
        EXPECT_EQ(std::string(record.Nation, strnlen(record.Nation, sizeof record.Nation)), c.nation) << c.country;
        EXPECT_EQ(std::string(record.Language, strnlen(record.Language, sizeof record.Language)), c.languageSent)
            << c.language;
        EXPECT_EQ(std::string(record.LanguageCD, strnlen(record.LanguageCD, sizeof record.LanguageCD)), c.languageCD)
            << c.language;
        EXPECT_EQ(record.isGetNationFromDevice, 1);
    }
    link.stop();
}

TEST_F(LoginSequence, TheStatusLineFollowsTheStateTable) {
    // The numbers are out of order and 10 comes twice in a row: a state can be set from any of the
    // listed ones, and setting the present one again keeps it.
    for (int state : {0, 2, 6, 9, 11, 10, 10}) {
        login->UpdateConnect(state);
        EXPECT_EQ(login->getConnectState(), state);
    }
}

}  // namespace
