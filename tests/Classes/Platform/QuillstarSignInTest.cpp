/*
 * Feeds sign-in, channel, promotion and inviter answers to the bridge and its listener, then
 * checks the account state, the SDK calls, the popups and the messages the game server got.
 * Answers to requests made through bridge arrive when sdk().pumpAll() runs; a call on listener
 * delivers an answer at once. Tests that count server messages call connectGame() first and
 * settle() before each seen() or Received(). Account, settings and scene state sit behind shared
 * accessors, so some tests reset flags between steps to keep one step from deciding the next.
 */
#include <cstring>
#include <cjson/cJSON.h>

#include "screens/Platform/cQuillstarSLoginErrorPopup.h"
#include "QuillstarFixture.h"
#include "ReportServer.h"
#include "ui/CCZqFont.h"
#include "screens/Scene/cSceneBase.h"
#include "model/Account/cFriendInfo.h"
#include "model/cSoundManager.h"

using quillstartest::Bridge;

namespace {

// Walks the direct children of the scene and returns the first login error popup, or null if there
// is none. A popup nested deeper is not found. The scene keeps ownership of the result.
cQuillstarSLoginErrorPopup* findLoginError(engine::Node* scene) {
    for (engine::Node* child : scene->getChildren())
        if (auto* p = dynamic_cast<cQuillstarSLoginErrorPopup*>(child)) return p;
    return nullptr;
}

}  // namespace

TEST_F(Bridge, TheDefaultRoadSignsInConnectsTheOsChannelAndReachesTheMaster) {
    bridge->signIn();
    sdk().pumpAll();
    EXPECT_EQ(calls("setAllowPushNotification"), 1);
    // Recorded arguments are strings, so the channel number 4 is compared as "4".
    EXPECT_EQ(args("connectToChannel"), std::vector<std::string>{"4"});
    EXPECT_TRUE(cSNSManager::getInstance()->getIsOSChannelLogin());
    EXPECT_EQ(cSNSManager::getInstance()->getPID(), "test-player-0001");
    EXPECT_EQ(listener->getGameToken(), "test-game-token");
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_MASTER);
}

TEST_F(Bridge, SignInStoresOnlyTheFirstLinkedChannelAndLetsTheSdkGoOn) {
    // Two linked channels arrive in one answer. The Facebook id is stored, and neither a channel
    // connection nor a player request follows from this call.
    listener->onSignIn(true, R"({"channelIds":{"Facebook":"fb-1","GooglePlus":"g-1"}})");
    cSNSManager* sns = cSNSManager::getInstance();
    EXPECT_TRUE(sns->getIsFacebookConnected());
    EXPECT_EQ(sns->getFacebookID(), "fb-1");
    EXPECT_FALSE(sns->getIsOSChannelLogin());
    EXPECT_EQ(calls("connectToChannel"), 0);
    EXPECT_EQ(calls("getPlayerId"), 0);
    // A new record object is filled by load(), so "fb-1" here must have been saved and not just
    // kept in cSNSManager.
    KaroQuillstarSLoginUserIDInfo record;
    record.load();
    EXPECT_EQ(record.getCID(), "fb-1");
}

TEST_F(Bridge, AMessengerAccountSignsInThroughItsChannelAndTheFriendListAsksTheSdkForItsFriends) {
    sdk::QuillstarSDK::Settings& account = sdk().settings();
    account.facebookChannelId = "fb-7";
    account.facebookName = "Amber";
    // Each friend gives player id, name, picture address and channel id. The friend map checked
    // below is keyed by the first of these, the player id.
    account.facebookFriends = {{"pid-b", "Basil", "http://p/b", "fb-b"}, {"pid-c", "Clove", "http://p/c", "fb-c"}};
    bridge->signIn();
    sdk().pumpAll();
    cSNSManager* sns = cSNSManager::getInstance();
    EXPECT_TRUE(sns->getIsFacebookConnected());
    EXPECT_EQ(sns->getFacebookID(), "fb-7");
    EXPECT_EQ(calls("connectToChannel"), 0);  // the channel's own sign-in goes on instead
    EXPECT_EQ(calls("getPlayerId"), 1);
    // The name is a separate request with its own answer, hence the second pumpAll() before it is
    // read.
    bridge->getFacebookMyInfo();
    sdk().pumpAll();
    EXPECT_EQ(sns->getFacebookName(), "Amber");

    cGlobal* global = cGlobal::sharedClass();
    global->setIsLogin(true);
    scenes->GetFriendList();
    EXPECT_FALSE(global->getFriendDataLoad());  // until the SDK answers
    EXPECT_EQ(calls("getFacebookFriendList"), 1);
    sdk().pumpAll();
    EXPECT_TRUE(global->getFriendDataLoad());
    // Copying into an ordered map makes the comparison independent of how the friend map stores
    // its entries. A null entry is skipped and would show up as a missing name.
    std::map<std::string, std::string> names;
    for (const auto& entry : *sns->getFriendMap())
        if (entry.second) names[entry.first] = entry.second->getName();
    EXPECT_EQ(names, (std::map<std::string, std::string>{{"pid-b", "Basil"}, {"pid-c", "Clove"}}));
    // The login flag, the friend entries and the account state are shared, so they are put back
    // before the test ends.
    global->setIsLogin(false);
    cSNSManager::ClearMap(sns->getFriendMap());
    sns->clear();
}

TEST_F(Bridge, WithoutALinkedChannelTheCancelSettingChoosesTheNextStep) {
    struct Case {
        bool cancelled;
        const char* json;
        int connects, infos;
    };
    // The first row has the cancel setting on: no connection, straight to the player request. In
    // the other two it is off, and both an empty Facebook id and text that is not JSON count as no
    // linked channel, so channel 4 is connected.
    const Case cases[] = {{true, R"({"channelIds":null})", 0, 1},
                          {false, R"({"channelIds":{"Facebook":""}})", 1, 0},
                          {false, "not json", 1, 0}};
    for (const Case& c : cases) {
        // Each row starts with an empty call record and the info flag down, so its counts come
        // from that row alone.
        sdk().clearCalls();
        bridge->setInfoRequested(false);
        engine::UserDefault::getInstance()->setBoolForKey("googlepluslogin_usercancel", c.cancelled);
        listener->onSignIn(true, c.json);
        EXPECT_EQ(calls("connectToChannel"), c.connects) << c.json;
        if (c.connects) { EXPECT_EQ(args("connectToChannel"), std::vector<std::string>{"4"}); }
        EXPECT_EQ(calls("getPlayerId"), c.infos) << c.json;
    }
}

TEST_F(Bridge, AFailedSignInShowsItsCodeAndQueuesAReport) {
    // The inbox must exist before the failure is delivered, because its constructor gives the
    // report sender the address to post to.
    reporttest::ReportInbox inbox;
    listener->onSignIn(false, R"({"result":{"code":65540,"message":"late"}})");
    const std::vector<std::string> reports = inbox.bodies();
    ASSERT_EQ(reports.size(), 1u);
    // rfind(text, 0) looks only at position 0, so this is a "starts with" check; the rest of the
    // message is left open.
    EXPECT_EQ(reporttest::field(reports[0], "ERRMSG").rfind("Func : onSignin\n", 0), 0u);
    EXPECT_EQ(reporttest::field(reports[0], "ERRORCODE"), "65540");
    std::vector<std::string> log = args("quillstarSLog");
    // The size is asserted first because the next line indexes the list. Position 2 holds the
    // error name: "ApiTimeout" for 65540, "ResultError" for the code 7 sent further down.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], "ApiTimeout");
    cQuillstarSLoginErrorPopup* popup = findLoginError(scenes->getCurScene());
    ASSERT_NE(popup, nullptr);
    EXPECT_STREQ(popup->getControlAsCCZqFont("<text>notice2")->getText().c_str(), "[v64_1327](65540)");
    // Another code sends the error log with the whole answer.
    listener->onSignIn(false, R"({"result":{"code":7}})");
    log = args("quillstarSLog");
    EXPECT_EQ(log[2], "ResultError");
}

TEST_F(Bridge, LoginErrorPopupShowsTheCodeUnlessMinusOne) {
    // -1 means "no code" and leaves the bare text. 0 is a code like any other and is shown as
    // "(0)".
    const std::pair<long long, const char*> cases[] = {{-1, "[v64_1327]"}, {42, "[v64_1327](42)"}, {0, "[v64_1327](0)"}};
    for (const auto& c : cases) {
        cQuillstarSLoginErrorPopup* popup = cQuillstarSLoginErrorPopup::node();
        ASSERT_NE(popup, nullptr);
        popup->UpdateUI(c.first);
        EXPECT_STREQ(popup->getControlAsCCZqFont("<text>notice1")->getText().c_str(), "[v64_1326]");
        EXPECT_STREQ(popup->getControlAsCCZqFont("<text>notice2")->getText().c_str(), c.second);
    }
    CQuillstarSGuestLoginErrorPopup* guest = CQuillstarSGuestLoginErrorPopup::node();
    ASSERT_NE(guest, nullptr);
    EXPECT_STREQ(guest->getControlAsCCZqFont("<_text>notice1")->getText().c_str(), "[s4763]");
    EXPECT_STREQ(guest->getControlAsCCZqFont("<text>index")->getText().c_str(), "[v64_1211]");
    scenes->getCurScene()->addChild(guest);
    // OnCommand takes a plain char*, so the literal needs a const_cast and must not be written
    // through. An unknown control name leaves the popup open; "<btn>notice1" closes it.
    guest->OnCommand(nullptr, const_cast<char*>("<btn>other"));
    EXPECT_FALSE(guest->getIsClosingPopup());
    guest->OnCommand(nullptr, const_cast<char*>("<btn>notice1"));
    EXPECT_TRUE(guest->getIsClosingPopup());
}

TEST_F(Bridge, ClosingTheLoginErrorGoesBackToTheIntro) {
    listener->QuillstarSLoginError(3);
    cQuillstarSLoginErrorPopup* popup = findLoginError(scenes->getCurScene());
    ASSERT_NE(popup, nullptr);
    popup->closePopup(nullptr);
    // Closing the popup leads to the intro, and the intro moves on to the patch scene. Each round
    // ends a running transition and then gives the director one frame, so both changes have time
    // to happen.
    for (int i = 0; i < 3; ++i) {
        testsupport::finishSceneTransition();
        engine::Director::getInstance()->mainLoop(0);
    }
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_PATCH) << "the intro without splash content goes on to the patch";
}

TEST_F(Bridge, ConnectAnswersByCode) {
    // New channel account in the login scene: the option box, without "tr1022" after Game Center.
    const std::string fresh = R"({"result":{"code":327683},"connectOptions":{"1":{"type":"CreateChannelConnection"}}})";
    // The answer does not say which channel it belongs to, so connectToChannel() has to run first.
    // Channel 4 gives box type 2 and channel 3 gives type 0. Since both boxes use one tag, the
    // type also shows that the second round does not find the first round's box.
    for (int channel : {4, 3}) {
        bridge->connectToChannel(channel);
        listener->onConnectToChannel(false, fresh);
        auto* box = dynamic_cast<cMessageBox*>(scenes->getCurScene()->getChildByTag(cLoginScene::kTagConnectOptionBox));
        ASSERT_NE(box, nullptr) << channel;
        EXPECT_EQ(box->getType(), channel == 3 ? 0 : 2) << channel;
        // The offered option stays in the bridge's table, ready for the player's choice.
        EXPECT_NE(bridge->getQVXChannelConnectOption("CreateChannelConnection"), nullptr);
    }
    // With the box open the sign-in waits: no player request has been made in either round.
    EXPECT_EQ(calls("getPlayerId"), 0);
    // Cancelled platform channel: the setting is stored and flushed, the road goes on.
    listener->onConnectToChannel(false, R"({"result":{"code":13}})");
    // Dropping the instance makes the next getInstance() read the stored settings again. The
    // default is false, so true can only come from what was flushed.
    engine::UserDefault::destroyInstance();
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("googlepluslogin_usercancel", false));
    EXPECT_EQ(calls("getPlayerId"), 1);
    // Another code: a report, and the time-out log for 65540.
    reporttest::ReportInbox inbox;
    listener->onConnectToChannel(false, R"({"result":{"code":65540}})");
    const std::vector<std::string> reports = inbox.bodies();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reporttest::field(reports[0], "ERRMSG").rfind("Func : onConnectToChannel\n", 0), 0u);
    EXPECT_EQ(args("quillstarSLog").at(2), "ApiTimeout");
}

TEST_F(Bridge, SelectingAnOptionActsOnlyOnTheSelectedType) {
    // The option table is filled first and a type selected from it. The answer "{}" carries no
    // data, so the channel name and the id "f9" can only come from this table.
    bridge->setQVXChannelConnectOptionMap(
        R"({"connectOptions":{"1":{"type":"LoadChannelConnection","channelName":"Facebook","channelID":"f9"}}})");
    bridge->selectChannelConnectOption("LoadChannelConnection");
    listener->onSelectChannelConnectOption(true, "{}");
    EXPECT_TRUE(cSNSManager::getInstance()->getIsFacebookConnected());
    EXPECT_EQ(cSNSManager::getInstance()->getFacebookID(), "f9");
    EXPECT_EQ(calls("getPlayerId"), 1);
    // A handled answer empties the table as well, so an option cannot be used twice.
    EXPECT_EQ(bridge->getQVXChannelConnectOption("LoadChannelConnection"), nullptr);
    // A failed answer only empties the table.
    bridge->setQVXChannelConnectOptionMap(R"({"connectOptions":{"1":{"type":"Cancel"}}})");
    bridge->selectChannelConnectOption("Cancel");
    // The info flag and the channel id are cleared so that a new player request would be possible.
    // The count staying at 1 is then due to the failed answer.
    bridge->setInfoRequested(false);
    cSNSManager::getInstance()->setQuillstarSChannelID("");
    listener->onSelectChannelConnectOption(false, "{}");
    EXPECT_EQ(calls("getPlayerId"), 1);
    EXPECT_EQ(bridge->getQVXChannelConnectOption("Cancel"), nullptr);
}

TEST_F(Bridge, PromotionRegistrationsAndRewards) {
    // Which events are accepted depends on the location: the billing refresh is refused at 5 but
    // accepted at 0. The same event at the same location is taken once, and a value outside the
    // known events is refused.
    EXPECT_FALSE(listener->addPromotionWebViewEvent(5, XW_PROMOTION_WEBVIEW_EVENT_REFRESH_BILLING_REWARD));
    EXPECT_TRUE(listener->addPromotionWebViewEvent(5, XW_PROMOTION_WEBVIEW_EVENT_STOP_BGM));
    EXPECT_FALSE(listener->addPromotionWebViewEvent(5, XW_PROMOTION_WEBVIEW_EVENT_STOP_BGM));
    EXPECT_FALSE(listener->addPromotionWebViewEvent(7, static_cast<XW_PROMOTION_WEBVIEW_EVENT>(9)));
    EXPECT_TRUE(listener->addPromotionWebViewEvent(0, XW_PROMOTION_WEBVIEW_EVENT_REFRESH_BILLING_REWARD));
    // The view at location 5 stops the music while it is open and plays it again once closed.
    cSoundManager* sound = cSoundManager::sharedClass();
    sound->setCurBGM(BGM_LOBBY);
    // The first argument is the view's state: 0 opens it and 1 closes it. While it is open the
    // current music reads 0, and closing brings back BGM_LOBBY.
    listener->onUiViewPromotion(0, 5);
    EXPECT_EQ(sound->getCurBGM(), 0);
    listener->onUiViewPromotion(1, 5);
    EXPECT_EQ(sound->getCurBGM(), BGM_LOBBY);
    listener->onUiViewPromotion(0, 7);  // the refused registration: nothing at 7
    EXPECT_EQ(sound->getCurBGM(), BGM_LOBBY);

    connectGame();
    // Three calls lead to a single 6047. Location 5 has only the music event registered, and just
    // one of the two calls for location 0 counts.
    listener->onUiViewPromotion(3, 0);
    listener->onUiViewPromotion(3, 5);
    listener->onUiViewPromotion(0, 0);
    settle();
    EXPECT_EQ(seen(6047), 1);
    listener->onUiViewCoupon(3);
    listener->onUiViewNotice(2);
    settle();
    // The count is cumulative: one from the promotion view, and one more from the coupon and
    // notice calls together.
    EXPECT_EQ(seen(6047), 2);
}

TEST_F(Bridge, InvitersAreRegisteredOncePerPlayer) {
    connectGame();
    // Three inviters but two players: "a" appears with both d1 and d3. The single 6048 message
    // therefore counts 2, while the request list keeps all three entries.
    listener->onFacebookInviters(
        true, R"([{"facebookID":"f1","dataID":"d1","playerID":"a"},{"dataID":"d2","playerID":"b"},)"
              R"({"dataID":"d3","playerID":"a"}])");
    settle();
    ASSERT_EQ(seen(6048), 1);
    const gamepeer::PeerMessage* regist = nullptr;
    for (const auto& m : game.Received())
        if (m.id == 6048) regist = &m;
    ASSERT_NE(regist, nullptr);
    // kind 3, width, count 2, then the two ids.
    uint16_t count = 0;
    // The two count bytes start at offset 4, so at least 6 bytes are needed before copying. memcpy
    // reads them without relying on alignment.
    ASSERT_GE(regist->body.size(), 6u);
    std::memcpy(&count, regist->body.data() + 4, 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(cSNSManager::getInstance()->getRequestFriendList().size(), 3u);
    // Not ok, or not an array: nothing registered.
    listener->onFacebookInviters(true, R"({"dataID":"x"})");
    listener->onFacebookInviters(false, "[]");
    settle();
    EXPECT_EQ(seen(6048), 1);
}

TEST_F(Bridge, FacebookThenAppleAuthenticateInThatOrderWithWholeBodies) {
    connectGame();
    cSNSManager* sns = cSNSManager::getInstance();
    // Apple is set before Facebook on purpose: the sending order must not follow the order in
    // which the ids were set.
    sns->setAppleChannelID("apple-1");
    sns->setFacebookChannelID("fb-1");
    sns->setFacebookName("Kim");
    sns->sendChannelIDToServer();
    settle();
    std::vector<gamepeer::PeerMessage> sent;
    for (const auto& m : game.Received())
        if (m.id == 6044) sent.push_back(m);
    ASSERT_EQ(sent.size(), 2u);
    const int kinds[] = {0, 4};
    const char* ids[] = {"fb-1", "apple-1"};
    const char* names[] = {"Kim", ""};
    for (int i = 0; i < 2; ++i) {
        // The body has a fixed size whatever the text lengths: 4 bytes of kind, 257 for the id,
        // and the remaining 65 from the start of the name, 326 in all.
        ASSERT_EQ(sent[i].body.size(), 326u);
        int32_t kind = -1;
        std::memcpy(&kind, sent[i].body.data(), 4);
        EXPECT_EQ(kind, kinds[i]);
        // The string comparison reads up to a terminating zero, so id and name must each be
        // terminated inside their field. Apple has no name here and sends an empty one.
        EXPECT_STREQ(sent[i].body.data() + 4, ids[i]);
        EXPECT_STREQ(sent[i].body.data() + 4 + 257, names[i]);
    }
}

TEST_F(Bridge, EachConnectedChannelSendsOneExternalAuthentication) {
    connectGame();
    cSNSManager* sns = cSNSManager::getInstance();
    sns->setFacebookChannelID("fb");
    sns->setGoogleChannelID("g");
    sns->sendChannelIDToServer();
    settle();
    EXPECT_EQ(seen(6044), 2);
    // A channel can be disconnected by name or by number. With both gone, the next send adds
    // nothing and the total stays at 2.
    sns->setDisconnectChannel("Facebook");
    sns->setDisconnectChannel(4);
    sns->sendChannelIDToServer();
    settle();
    EXPECT_EQ(seen(6044), 2);
}
