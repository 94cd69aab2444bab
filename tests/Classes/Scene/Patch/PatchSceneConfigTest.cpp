// The patch scene's configuration operations: server state, build version, notice page, the
// master address and the keys of the client configuration, and the managers it re-initialises.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "screens/Login/cLoginScene.h"
#include "client/cNet.h"
#include "screens/Platform/BluetoothInterface.h"
#include "screens/Platform/CVRX.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Platform/cQuillstarSErrorLogSender.h"
#include "model/Card/cAlbumManager.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/cPatchScene.h"
#include "screens/Popup/cWebViewPopup.h"
#include "model/Shop/cEventStoreData.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "model/cBadFilter.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Common/cNewVersionMessagePopup.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"
#include "Classes/Scene/ManagerEntries.h"
#include "support/HeldRef.h"
#include "support/TempDir.h"
#include "support/SceneTransition.h"

namespace {

// Runs the patch scene's session start against two JSON documents planted in the patch manager,
// then reads the results from the shared managers that the session writes to. serve() plants the
// server state and the client configuration, onCreateSession() or a single check consumes them,
// and frame() lets a delayed scene change happen. The managers are process-wide singletons, so a
// value set by one test can still be there in the next, and tests set a known value first where
// that matters. The order in SetUp counts: data manager, string table, writable root and locale
// are ready before the patch scene is created and entered.
class PatchSceneConfig : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        engine::Director::getInstance();
        // Recognisable texts for the two ids used as the maintenance title and message, so a test
        // can tell the fallback from a text taken out of the JSON.
        cStringTable::sharedClass()->setEntries({{"s1960", "[s1960]"}, {"s1976", "[s1976]"}});
        gDataFileMan = cDataFileManager::sharedClass();
        gDataFileMan->clearData();
        // Downloaded content, LoginInfo.ini and other player files are looked up below this root.
        // Pointing it at the temporary directory keeps the tests away from real files.
        CLocalizeManager::sharedClass()->SetWritableRootPath(root.path().c_str());
        CLocalizeManager::sharedClass()->SetLocaleUserWant("en");
        scenes = cSceneManager::sharedClass();
        patch = cPatchScene::create();
        patch->onEnter();
        scenes->AddScene(patch);
        // A bare cSceneBase that carries only the login id. Tests can watch the current scene id
        // change without building the real login scene, and a rebuilt scene list can be recognised
        // by its different class.
        login = new cSceneBase(SCENE_LOGIN);
        login->init();
        login->autorelease();
        scenes->AddScene(login);
        scenes->ChangeScene(SCENE_PATCH);
        // The change to the patch scene must be over before a test starts, because the tests read
        // getCurSceneID() to see whether the session moved on.
        testsupport::finishSceneTransition();
        KaroPatchManager* pm = KaroPatchManager::getInstance();
        pm->release();
        pm->setJsonURL(PATCH_MANAGER_JSON_SERVER_STATE, "https://127.0.0.1/PatchV63/ServerState.json");
        pm->setJsonURL(PATCH_MANAGER_JSON_CONFIG, "https://127.0.0.1/PatchV63/KavanRondel.json");
    }
    void TearDown() override {
        // Pairs with the onEnter() call made by hand in SetUp.
        patch->onExit();
        KaroPatchManager::getInstance()->release();
        reset();
    }
    static void reset() {
        gDataFileMan = nullptr;
    }
    // Parses both documents straight into the manager's slots, so nothing is fetched from the URLs
    // set in SetUp. Each call replaces both documents: a test that changes only the configuration
    // has to repeat the server state.
    void serve(const char* state, const char* config) {
        KaroPatchManager* pm = KaroPatchManager::getInstance();
        pm->getCDNJsonInfo(PATCH_MANAGER_JSON_SERVER_STATE)->document.parse(state);
        pm->getCDNJsonInfo(PATCH_MANAGER_JSON_CONFIG)->document.parse(config);
    }
    const CJSONObject& config() { return KaroPatchManager::getInstance()->getJsonInfo(PATCH_MANAGER_JSON_CONFIG); }
    // Runs one pass of the main loop, which is what a delayed scene change waits for.
    void frame() { engine::Director::getInstance()->mainLoop(0); }
    bool maintenanceShown() { return cNet::sharedClass()->getDisconnectType() == cNet::DISCONNECT_MAINTENANCE; }
    // The lucky-item record an unknown id gets: the default one (client option 57) while the
    // default-item switch is on, none while it is off.
    const _LuckyItemDictionary* defaultLuckyItemFallback() {
        // The dictionary holds record 5 alone and the lookup asks for 999, so a non-null result
        // can only be the fallback. Option 57 names record 5 as the default. This overwrites the
        // loaded lucky-item data, so later lookups in the same test see just this one record.
        _LuckyItemDictionary fallback{};
        fallback.id = 5;
        gDataFileMan->setClientOption(5, 57);
        gDataFileMan->setLuckItemDictionary({{5, fallback}});
        return gDataFileMan->GetLuckyItemDictionary(999);
    }

    // Each test gets its own fixture object and so its own empty directory. A file written by one
    // test is not found by another.
    testsupport::TempDir root;
    cSceneManager* scenes = nullptr;
    cPatchScene* patch = nullptr;
    cSceneBase* login = nullptr;
    // Constructed before SetUp and destroyed after TearDown, so the capture also covers what is
    // logged in those two.
    engine::ScopedLogCapture quiet;
};

// The state is compared without regard to case: "OFF" and "off" both close the server, while "on"
// and "Qa" leave it open. Title and message are looked up under the wanted locale's prefix and
// fall back to the string table one by one. With locale "de" and only an "en_" title present, both
// come from the table; with "tr" the title is "TR" while the message still falls back.
TEST_F(PatchSceneConfig, ServerStateClosesOnOffInAnyCaseAndTakesTheLocaleTexts) {
    struct Case {
        const char* state;
        const char* locale;
        bool open;
        const char* title;
        const char* message;
    } cases[] = {
        {R"({"ServerState":"OFF","en_OutputStringTitle":"T","en_OutputStringDescription":"D"})", "en", false, "T", "D"},
        {R"({"ServerState":"off","en_OutputStringTitle":"T"})", "de", false, "[s1960]", "[s1976]"},
        {R"({"ServerState":"off","tr_OutputStringTitle":"TR","tr_OutputStringDescription":""})", "tr", false, "TR", "[s1976]"},
        {R"({"ServerState":"on"})", "en", true, "[s1960]", "[s1976]"},
        {R"({"ServerState":"Qa"})", "ar", true, "[s1960]", "[s1976]"},
    };
    for (const Case& c : cases) {
        // Clears the maintenance notice of the previous row, which would otherwise make an open
        // row look closed.
        cNet::sharedClass()->setDisconnectType(0);
        CLocalizeManager::sharedClass()->SetLocaleUserWant(c.locale);
        serve(c.state, "{}");
        EXPECT_EQ(patch->CheckServerState(), c.open) << c.state;
        EXPECT_EQ(maintenanceShown(), !c.open) << c.state;
        EXPECT_EQ(cGlobal::sharedClass()->getServerMaintenanceTitle(), c.title) << c.state;
        EXPECT_EQ(cGlobal::sharedClass()->getServerMaintenanceMessage(), c.message) << c.state;
    }
    // Left over from the last row, whose state is "Qa". It has to be true here for the check after
    // the next call to show that a document without the key drops the flag again.
    EXPECT_TRUE(cGlobal::sharedClass()->getIsServerMaintenanceQA());
    serve("{}", "{}");  // without the key nothing is applied
    // A marker: had the call written a title, even the fallback one, this text would be gone.
    cGlobal::sharedClass()->setServerMaintenanceTitle("kept");
    EXPECT_TRUE(patch->CheckServerState());
    EXPECT_FALSE(cGlobal::sharedClass()->getIsServerMaintenanceQA());
    EXPECT_EQ(cGlobal::sharedClass()->getServerMaintenanceTitle(), "kept");
}

// The build under test counts as version 70. A compulsory version of 70 is not above it and
// passes, while 71 blocks and opens the new-version box. The encouraged version 72 is above the
// build too, but it is only stored and does not block.
TEST_F(PatchSceneConfig, CompulsoryVersionAboveTheBuildBlocks) {
    serve(R"({"ServerState":"on"})", R"({"CompulsoryPatchVersion_AOS":70,"EncouragePatchVersion_AOS":72,
                                        "PackageDownloadURL_AOS":"market://app"})");
    // Set to 0 first because the configuration has no key for it: the 1 read below is then the
    // value applied when the key is absent.
    cGlobal::sharedClass()->setUseFriendCache(0);
    EXPECT_TRUE(patch->CheckBuildVersion(config()));
    EXPECT_EQ(cGlobal::sharedClass()->getEncourageVersion(), 72);
    EXPECT_EQ(cGlobal::sharedClass()->getPackageDownloadURL(), "market://app");
    EXPECT_EQ(cGlobal::sharedClass()->getUseFriendCache(), 1);
    serve(R"({"ServerState":"on"})", R"({"CompulsoryPatchVersion_AOS":71})");
    EXPECT_FALSE(patch->CheckBuildVersion(config()));
    auto* box = dynamic_cast<cNewVersionMessagePopup*>(patch->getChildByTag(cMessageBox::kMessageBoxTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 1);
}

// Covers the full path of an open server: each key ends up in the manager that uses it, and the
// login scene follows in the next frame. Keys left out on purpose, such as the effect volume and
// the lucky-item resell limit, show their defaults, 50 in both cases.
TEST_F(PatchSceneConfig, SessionAppliesTheConfigurationAndMovesToLoginOneFrameLater) {
    serve(R"({"ServerState":"on"})", R"({"MasterIP":"master.example","MasterPort":7100,"WaterMarkFlag":1,
        "INGAME_BGM_VOLUME":30,"TermURL_en":"https://t/##OSTYPE##","PrivacyURL_en":"https://p","DailyEventURL":"https://d",
        "ILLUST_WEBVIEW_URL":"https://i","STAY_RECONNECT":2,"VRX_GAMEID":"g","VRX_URL":"https://v?game=##VRX_GAMEID##",
        "EventButtonVisible":"On","USE_DEFAULT_ITEM":0,"MAX_RESELL_CARD_SLOT_SIZE":70,"UseDelayChangeScene":1,
        "AuthErrorSendLogURL":"https://log","IGNORE_BLUETOOTH_TO_GUEST":1})");
    patch->onCreateSession(false);
    cGlobal* global = cGlobal::sharedClass();
    EXPECT_EQ(cNet::sharedClass()->getMasterIP(), "master.example");
    EXPECT_EQ(cNet::sharedClass()->getMasterPort(), 7100);
    EXPECT_TRUE(global->getWaterMark());
    EXPECT_EQ(cSoundManager::sharedClass()->getIngameBGMVolume(), 30);
    EXPECT_EQ(cSoundManager::sharedClass()->getIngameSEVolume(), 50);
    EXPECT_EQ(cSoundManager::sharedClass()->getCurBGM(), BGM_LOBBY);
    // The terms address is taken from the key with the locale suffix, and its ##OSTYPE## mark is
    // replaced by AOS. The daily event address below has neither suffix nor mark and is stored as
    // it stands.
    EXPECT_EQ(CLocalizeManager::sharedClass()->getURL(3), "https://t/AOS");
    EXPECT_EQ(CLocalizeManager::sharedClass()->getURL(12), "https://d");
    EXPECT_EQ(global->getIllustWebView_URL(), "https://i");
    // The configuration holds 2, not 1, so the flag is not limited to the exact value 1.
    EXPECT_TRUE(global->getStayReconnect());
    EXPECT_EQ(CVRX::linkAddress(), "https://v?game=g");  // the player page opens with the game id
    EXPECT_TRUE(global->getEventButtonVisible());
    // USE_DEFAULT_ITEM is 0, so the unknown id finds nothing even though a default record is in
    // place.
    EXPECT_EQ(defaultLuckyItemFallback(), nullptr);
    EXPECT_EQ(global->getMaxResellCard(), 70);
    EXPECT_EQ(global->getMaxResellLuckyItem(), 50);
    EXPECT_TRUE(scenes->getUseDelayChangeScene());
    EXPECT_EQ(cQuillstarSErrorLogSender::getURL(), "https://log");
    EXPECT_TRUE(BluetoothInterface::getInstance()->getIsInitBluetooth());  // absent key: -1 initialises
    EXPECT_TRUE(BluetoothInterface::getInstance()->getStoredIgnoreGuest());
    EXPECT_EQ(KaroQuillstarSManager::sharedClass()->getLanguage(), "en");

    // UseDelayChangeLoginScene is absent, and the change then waits for the next frame. With the
    // key at 0 it happens inside onCreateSession.
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_PATCH);
    frame();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOGIN);
}

TEST_F(PatchSceneConfig, KeysThatSwitchFeaturesOffOrChangeAtOnce) {
    serve(R"({"ServerState":"on"})", R"({"USE_BLUETOOTH":0,"EventButtonVisible":"yes","UseDelayChangeLoginScene":0})");
    // Starts from true so that the false below has to come from the session: "On" switches the
    // button on, while another word such as "yes" switches it off.
    cGlobal::sharedClass()->setEventButtonVisible(true);
    patch->onCreateSession(false);
    EXPECT_FALSE(BluetoothInterface::getInstance()->getIsInitBluetooth());
    EXPECT_FALSE(cGlobal::sharedClass()->getEventButtonVisible());
    EXPECT_NE(defaultLuckyItemFallback(), nullptr);  // absent: 1
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOGIN);  // no frame needed
}

// ReviewVersion_AOS equals the build's 70, which makes this a review build. Each of the other keys
// would change the outcome if it were used: "off" would show maintenance, 99 would block the
// version, the notice address would open a page, and "live" would become the master.
TEST_F(PatchSceneConfig, ReviewBuildSkipsEveryCheckAndUsesTheReviewMaster) {
    serve(R"({"ServerState":"off"})", R"({"ReviewVersion_AOS":70,"ReviewAOS_MasterIP":"review","ReviewAOS_MasterPort":9,
        "MasterIP":"live","MasterPort":1,"CompulsoryPatchVersion_AOS":99,"NoticeWebViewURL":"https://n"})");
    patch->onCreateSession(false);
    EXPECT_FALSE(maintenanceShown()) << "the review build skips the server state";
    EXPECT_EQ(patch->getChildByTag(cPatchScene::kNoticeWebViewTag), nullptr);
    EXPECT_EQ(cNet::sharedClass()->getMasterIP(), "review");
    EXPECT_EQ(cNet::sharedClass()->getMasterPort(), 9);
    frame();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOGIN);
}

// A closed server stops the session before the master address is applied, yet the notice page
// still opens above the patch scene. Closing that page must not let the player through: it goes
// away and the patch scene stays current even after a frame.
TEST_F(PatchSceneConfig, MaintenanceBlocksButTheNoticePageStillShows) {
    serve(R"({"ServerState":"off"})", R"({"MasterIP":"live","NoticeWebViewURL":"https://n/##LANGUAGE##/page"})");
    patch->onCreateSession(false);
    EXPECT_TRUE(maintenanceShown());
    auto* page = static_cast<cWebViewPopup*>(patch->getChildByTag(cPatchScene::kNoticeWebViewTag));
    // Stops the test here if no page was opened, since the lines below dereference it.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getURL(), "https://n/en/page");
    EXPECT_EQ(page->getLocalZOrder(), cPatchScene::kNoticeWebViewZOrder);
    // The notice address is also stored in the localize manager, with ##LANGUAGE## already
    // replaced by the locale.
    EXPECT_EQ(CLocalizeManager::sharedClass()->getURL(1), "https://n/en/page");
    EXPECT_EQ(cNet::sharedClass()->getMasterIP(), "");  // stopped before the master address
    page->sendCommand("<btn>close");
    EXPECT_EQ(patch->getChildByTag(cPatchScene::kNoticeWebViewTag), nullptr);
    frame();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_PATCH);  // blocked: only the page closes
}

// Follows the reload through both ways of reaching login: directly, with the delay key at 0, and
// through the notice page. The announced file is changed before each session, so the set held by
// the scene shows whether it has been read again.
TEST_F(PatchSceneConfig, TheCollectionSceneReloadsItsStateWithTheLoginChange) {
    serve(R"({"ServerState":"on"})", R"({"UseDelayChangeLoginScene":0})");
    // A first connection would rebuild the scene list, collection scene included.
    patch->setFirstConnect(false);
    patch->setSceneRestore(false);
    patch->onCreateSession(false);  // no collection scene built: nothing to reload
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOGIN);

    cCollectionScene* collection = cCollectionScene::create();
    ASSERT_NE(collection, nullptr);
    scenes->AddScene(collection);
    scenes->ChangeScene(SCENE_PATCH);
    testsupport::finishSceneTransition();
    // Entering the patch scene asks for a scene-list restore, which would rebuild the
    // collection scene: this test follows the one it added.
    patch->setFirstConnect(false);
    patch->setSceneRestore(false);
    // The reload reads the player's announced collections from their file.
    auto storeAnnounced = [](const char* text) {
        const std::string path = cCollectionScene::NotifiedFilePath();
        // An output stream does not create missing folders, so the folder has to exist before the
        // file is opened.
        ASSERT_TRUE(ZqFileUtils::CreateFolder(ZqFileUtils::ExtractFolder(path.c_str()).c_str()));
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the next session reads it. Truncating makes the new text replace the old one: after "4."
        // and then "5." the file holds only 5.
        std::ofstream(path, std::ios::trunc) << text;
    };
    storeAnnounced("4.");
    patch->onCreateSession(false);
    EXPECT_EQ(collection->getNotifiedCollections(), (std::set<int>{4}));
    storeAnnounced("5.");
    serve(R"({"ServerState":"on"})", R"({"NoticeWebViewURL":"https://n"})");
    patch->onCreateSession(false);
    EXPECT_EQ(collection->getNotifiedCollections(), (std::set<int>{4}));  // waits for the page
    auto* page = static_cast<cWebViewPopup*>(patch->getChildByTag(cPatchScene::kNoticeWebViewTag));
    ASSERT_NE(page, nullptr);
    page->sendCommand("<btn>close");
    // Closing the page runs the login change at once, and the reload comes with it; no frame is
    // needed.
    EXPECT_EQ(collection->getNotifiedCollections(), (std::set<int>{5}));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOGIN);
}

TEST_F(PatchSceneConfig, ProgressIsFrontLoadedAndFullAtTheSessionStart) {
    struct Case {
        int64_t received, total;
        float ratio;
    };
    const Case cases[] = {{0, 100, 0.0f},   {10, 100, 0.2f},  {25, 100, 0.5f},  {40, 100, 0.68f},
                          {50, 100, 0.8f},  {70, 100, 0.92f}, {75, 100, 0.95f}, {100, 100, 1.0f},
                          {5, 0, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(cPatchScene::progressCurve(c.received, c.total), c.ratio, 1e-5) << c.received << "/" << c.total;
    // While patching, the percentage is held within 0 and 100, so 1.02 shows 100 and -0.1 shows 0.
    // In the complete state the ratio is ignored and 100 is shown even for 0.3.
    EXPECT_EQ(cPatchScene::progressPercent(0.994f, PM_PATCH_STATE_PATCHING), 99);
    EXPECT_EQ(cPatchScene::progressPercent(1.02f, PM_PATCH_STATE_PATCHING), 100);
    EXPECT_EQ(cPatchScene::progressPercent(-0.1f, PM_PATCH_STATE_PATCHING), 0);
    EXPECT_EQ(cPatchScene::progressPercent(0.3f, PM_PATCH_STATE_COMPLETE), 100);

    serve(R"({"ServerState":"off"})", "{}");  // blocked: the session stops after the first step
    EXPECT_EQ(patch->getProgressPercent(), 0);
    patch->onCreateSession(false);
    // The bar is full although the server is closed, so the session fills it before the server
    // state can stop it.
    EXPECT_FLOAT_EQ(patch->getProgressRatio(), 1.0f);
    EXPECT_EQ(patch->getProgressPercent(), 100);
}

// The rebuild is tied to the first-connect flag, which the session clears once it has acted on it.
// It happens even with the server closed, and that state also keeps a change to login from mixing
// into the result.
TEST_F(PatchSceneConfig, AFirstConnectionRebuildsTheSceneListOnce) {
    serve(R"({"ServerState":"off"})", "{}");
    patch->onCreateSession(false);  // neither flag: the kept scenes stay
    cSceneBase* kept = scenes->GetSceneBase(SCENE_LOGIN);
    testsupport::HeldRef held(kept);  // no replacement can take its address
    EXPECT_NE(kept, nullptr);
    patch->setFirstConnect(true);
    patch->onCreateSession(false);
    EXPECT_FALSE(patch->getFirstConnect());
    // Rebuilt: a new login scene of its own class.
    EXPECT_NE(scenes->GetSceneBase(SCENE_LOGIN), kept);
    EXPECT_NE(dynamic_cast<cLoginScene*>(scenes->GetSceneBase(SCENE_LOGIN)), nullptr);
    EXPECT_NE(scenes->GetSceneBase(SCENE_PATCH), nullptr);
}

// With a notice page open the login change is not merely one frame late: it waits until the page
// is closed, and then happens without another frame.
TEST_F(PatchSceneConfig, TheNoticePageDefersTheLoginSceneUntilItCloses) {
    serve(R"({"ServerState":"on"})", R"({"NoticeWebViewURL":"https://n"})");
    patch->onCreateSession(false);
    frame();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_PATCH);
    auto* page = static_cast<cWebViewPopup*>(patch->getChildByTag(cPatchScene::kNoticeWebViewTag));
    ASSERT_NE(page, nullptr);
    page->sendCommand("<btn>close");
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOGIN);
}

// Text that does not parse must not stop the player. No server state means no maintenance, no
// configuration means defaults for its keys, and the session still reaches login.
TEST_F(PatchSceneConfig, MissingConfigurationActsWithEveryKeyAbsent) {
    serve("not json", "{bad");
    patch->onCreateSession(false);
    EXPECT_FALSE(maintenanceShown());
    EXPECT_EQ(cNet::sharedClass()->getMasterIP(), "");
    EXPECT_TRUE(BluetoothInterface::getInstance()->getIsInitBluetooth());
    frame();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOGIN);
}

TEST_F(PatchSceneConfig, SetConfigTakesTheLocaleAndReinitialisesTheManagers) {
    serve(R"({"ServerState":"on"})", "{}");
    CLocalizeManager::sharedClass()->SetLocaleUserWant("tr");
    cGlobal* global = cGlobal::sharedClass();
    // The inventory is dereferenced at the end of the test, so a null one has to stop it here.
    ASSERT_NE(global->getInventory(), nullptr);
    // The word filter loads its list when it has none: one word in the downloaded content of the
    // wanted locale, where the files come from once the locale is set.
    const int32_t length = 3;
    // The list file is a 4-byte length in the machine's own byte order followed by that many
    // characters, here 3 and "bad", 7 bytes in all.
    ASSERT_TRUE(root.write("_LanguagePack/tr/Data/Badfilter.dat", std::string(reinterpret_cast<const char*>(&length), 4) + "bad"));
    // The word must pass before the session. Only then does the 2 returned afterwards show that
    // the list was loaded during it.
    ASSERT_EQ(global->getBadFilter()->CheckBadChat(ZqString("bad"), false), 0);
    // Gives each of the thirteen managers listed below something to lose. The check that all
    // entries are present comes before the session, so an empty list afterwards means they were
    // cleared by it and not that they were never there.
    managerentries::put();
    const std::vector<std::string> all = {"inventory",   "item buffs",  "jewels",      "missions",   "albums",
                                          "lucky mileage", "buff system", "event store", "piece shop", "tutorials",
                                          "world tour",  "family",      "lucky items"};
    ASSERT_EQ(managerentries::kept(), all);
    patch->onCreateSession(false);
    // SetLocaleUserWant alone only states the wish; the session turns it into the current locale.
    // The language handed to KaroQuillstarSManager has its own form, "tr_TR" here but plain "en"
    // for English.
    EXPECT_EQ(CLocalizeManager::sharedClass()->GetLocale(), "tr");
    EXPECT_EQ(KaroQuillstarSManager::sharedClass()->getLanguage(), "tr_TR");
    EXPECT_EQ(global->getBadFilter()->CheckBadChat(ZqString("bad"), false), 2);
    EXPECT_TRUE(managerentries::kept().empty()) << ::testing::PrintToString(managerentries::kept());
    // The buff system's clear came before its file was read again.
    EXPECT_TRUE(managerentries::seenBuffsReadAgain());
    EXPECT_EQ(cMissionManager::sharedClass()->getInitMode(), 1);
    // The inventory's Init reloaded the tables and took the managers.
    EXPECT_EQ(global->getInventory()->getRondelItemManager(), gDataFileMan->getRondelItem());
}

// The first line is the host, cut to 19 characters, and the second is the port, with a carriage
// return before the line break tolerated. A missing second line gives port 0 and overwrites the
// 7000 of the call before, while a missing host makes the parse fail.
TEST_F(PatchSceneConfig, LoginInfoOverrideIsForDeveloperBuildsOnly) {
    std::string ip;
    int port = -1;
    ASSERT_TRUE(cPatchScene::parseLoginInfo("master-host-name-longer-than-19\r\n7000\n", ip, port));
    EXPECT_EQ(ip, "master-host-name-lo");  // 19 characters at most
    EXPECT_EQ(port, 7000);
    ASSERT_TRUE(cPatchScene::parseLoginInfo("host", ip, port));
    EXPECT_EQ(port, 0);
    EXPECT_FALSE(cPatchScene::parseLoginInfo("\n7000", ip, port));

    ASSERT_TRUE(root.write("LoginInfo.ini", "override.host\n7777\n"));
    serve(R"({"ServerState":"on"})", R"({"MasterIP":"live","MasterPort":1})");
    patch->onCreateSession(false);
    // Whether the file counts depends on the build, so both outcomes are written down and the test
    // holds in either kind. Where the override is not allowed, the configuration's address stays
    // in force.
    if (cPatchScene::loginInfoOverrideAllowed()) {
        EXPECT_EQ(cNet::sharedClass()->getMasterIP(), "override.host");
        EXPECT_EQ(cNet::sharedClass()->getMasterPort(), 7777);
    } else {
        EXPECT_EQ(cNet::sharedClass()->getMasterIP(), "live");
        EXPECT_EQ(cNet::sharedClass()->getMasterPort(), 1);
    }
    // Never from outside the writable root, whatever the build.
    cNet::sharedClass()->setMasterIP("live");
    testsupport::TempDir elsewhere;
    ASSERT_TRUE(elsewhere.write("LoginInfo.ini", "evil\n1\n"));
    patch->LoadMasterServerLoginInfo(elsewhere.file("LoginInfo.ini"));
    EXPECT_EQ(cNet::sharedClass()->getMasterIP(), "live");
}

}  // namespace
