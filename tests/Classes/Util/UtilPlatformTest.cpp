/*
 * Checks the cUtil calls that leave the game for the device or the publisher's SDK, without a
 * device. Calls go to host::JavaSide, which records notifications, tracking events and messages
 * and can be told to fail or to lack a method; the tests then read those records back. Time comes
 * from a fixed clock, and pictures are kept in a database in a temporary folder. JavaSide, the
 * global data and the table manager are shared objects, so the fixture resets or refills what it
 * uses around each test. A derived fixture adds a GL surface for the photo that is captured and
 * posted.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "screens/Platform/KaroQuillstarSManager.h"
#include "sdk/QuillstarSDK.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/CLocalizeManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cUtil.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "engine/Director.h"
#include "UtilTestSupport.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "host/JavaSide.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"
#include "support/SceneTransition.h"

namespace {

// Fills the raw record by offset: title at 4, body at 20, flag at 36. Each text field is 16 bytes,
// and copying at most 15 into a zeroed row keeps the closing zero. The first four bytes stay 0, as
// the rows are keyed by the map.
_ClientPush pushRow(const char* title, const char* body, int32_t on) {
    _ClientPush row{};
    std::strncpy(reinterpret_cast<char*>(row.raw + 4), title, 15);
    std::strncpy(reinterpret_cast<char*>(row.raw + 20), body, 15);
    std::memcpy(row.raw + 36, &on, sizeof on);
    return row;
}

// Gives each test a clean Java side, a fixed clock and three push rows, of which 104 and 105 are
// on and 110 is off. The rows hold text ids, which texts turns into the wording that the tests
// expect.
class UtilPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::JavaSide::reset();
        java = host::JavaSide::instance();
        java->setPictureDatabasePath(dir.file("pictures.db"));
        cGlobal::sharedClass()->setDeviceClock([this] { return now; });
        std::multimap<int, _ClientPush> pushes;
        pushes.emplace(104, pushRow("p104t", "p104b", 1));
        pushes.emplace(105, pushRow("p105t", "p105b", 1));
        pushes.emplace(110, pushRow("p110t", "p110b", 0));
        cDataFileManager::sharedClass()->setClientPush(pushes);
    }
    void TearDown() override {
        // The clock lambda holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed.
        cGlobal::sharedClass()->setDeviceClock(nullptr);
        host::JavaSide::reset();
    }
    // Puts a mail with the given expiry into the global list. The list holds a bare pointer with
    // one reference, which has to be released before the entry is dropped.
    void addMail(int64_t id, int64_t limitDate) {
        auto* mail = new cMailBoxInfo;
        mail->GetInfo()->limitDate = limitDate;
        gGlobal = cGlobal::sharedClass();
        (*gGlobal->getMailBoxList())[id] = mail;
    }

    testsupport::TempDir dir;
    utiltest::Texts texts{{"p104t", "Mail"}, {"p104b", "A mail expires in a day"}, {"p105t", "Mail"},
                          {"p105b", "A mail expires soon"}};
    host::JavaSide* java = nullptr;
    int64_t now = 1700000000;
};

TEST_F(UtilPlatformTest, NotificationsNeedADelayAndBothTexts) {
    // The first three calls each break one condition: no delay, an empty title, a null body. The
    // fourth meets them all, and its last argument arrives as the flag.
    cUtil::SendNotification(1, 0, "t", "b", false);
    cUtil::SendNotification(2, 10, "", "b", false);
    cUtil::SendNotification(3, 10, "t", nullptr, false);
    EXPECT_TRUE(java->getNotifications().empty());
    cUtil::SendNotification(4, 10, "t", "b", true);
    ASSERT_EQ(java->getNotifications().size(), 1u);
    EXPECT_EQ(java->getNotifications()[0].delaySeconds, 10);
    EXPECT_TRUE(java->getNotifications()[0].flag);
    // Cancelling goes by the id given when sending, here 4.
    cUtil::CancelNotification(4);
    EXPECT_TRUE(java->getNotifications().empty());
}

TEST_F(UtilPlatformTest, ClientPushesTakeTheirRowsTextsAndOnFlag) {
    // Three reasons to send nothing: a delay of 0, a row that is switched off, and an id without a
    // row.
    cUtil::SendClientPush(104, 0);
    cUtil::SendClientPush(110, 100);
    cUtil::SendClientPush(999, 100);
    EXPECT_TRUE(java->getNotifications().empty());
    // Each text falls back on its own: the null title is taken from the row and looked up as
    // "Mail", while the given body replaces the row's.
    cUtil::SendClientPush(104, 100, nullptr, "own body");
    ASSERT_EQ(java->getNotifications().size(), 1u);
    EXPECT_EQ(java->getNotifications()[0].title, "Mail");
    EXPECT_EQ(java->getNotifications()[0].body, "own body");
    // The update cancels pushes whose row is off. 110 is the one such row, so 104 and 105 are left
    // alone.
    cUtil::UpdateClientPush();
    EXPECT_EQ(java->getCancelled(), (std::vector<int>{110}));
}

TEST_F(UtilPlatformTest, MailRemindersGoADayAndTwoHoursBeforeTheFirstExpiry) {
    cGlobal* global = cGlobal::sharedClass();
    gGlobal = global;
    global->setDeviceClock([this] { return now; });
    addMail(1, now + 3 * 86400);
    addMail(2, now + 5 * 86400);
    // An expiry of -1 means no limit. Taken as a time it would be the earliest of the three, so it
    // has to be left out of the search.
    addMail(3, -1);
    cUtil::SendMailBoxPush();
    EXPECT_TRUE(java->getNotifications().empty());  // not logged in
    global->setIsLogin(true);
    cUtil::SendMailBoxPush();
    ASSERT_EQ(java->getNotifications().size(), 2u);
    EXPECT_EQ(java->getNotifications()[0].id, 104);
    // The first expiry is 3 * 86400 = 259200 s away. A day before it is 259200 - 86400 = 172800,
    // and two hours before it is 259200 - 7200 = 252000.
    EXPECT_EQ(java->getNotifications()[0].delaySeconds, 172800);
    EXPECT_EQ(java->getNotifications()[0].body, "A mail expires in a day");
    EXPECT_EQ(java->getNotifications()[1].id, 105);
    EXPECT_EQ(java->getNotifications()[1].delaySeconds, 252000);
    EXPECT_FALSE(java->getNotifications()[1].flag);

    // Both the sent reminders and the old mails are cleared, so the empty result below can come
    // just from the new mail.
    java->cancelNotifications();
    for (auto& entry : *global->getMailBoxList()) entry.second->release();
    global->getMailBoxList()->clear();
    // 90 minutes are 5400 s, less than the 7200 s of the shorter reminder, so both moments have
    // already passed.
    addMail(4, now + 90 * 60);
    cUtil::SendMailBoxPush();
    EXPECT_TRUE(java->getNotifications().empty());
}

TEST_F(UtilPlatformTest, PicturesAreKeptForThreeDays) {
    // The zero in the middle shows that the data is handled by its length and not as a text that
    // would end there.
    const char bytes[] = {1, 2, 3, 0, 5};
    const struct {
        int64_t age;
        // Three days are 259200 s. That age is still found, and one second more is not. Each round
        // writes the same key with an older time, so the later write has to take over.
        bool found;
    } cases[] = {{0, true}, {259200, true}, {259201, false}};
    for (const auto& c : cases) {
        cUtil::myDb_UpdateDb_Excute("https://p.invalid/a.png", bytes, now - c.age, sizeof bytes, 2);
        int length = -1;
        int type = -1;
        // Starts as a bogus non-null pointer, so the null check after a failed lookup proves that
        // the call set it.
        char* out = reinterpret_cast<char*>(1);
        EXPECT_EQ(cUtil::myDb_SelectDb_Excute("https://p.invalid/a.png", length, out, type), c.found) << c.age;
        if (c.found) {
            ASSERT_EQ(length, 5);
            EXPECT_EQ(std::memcmp(out, bytes, 5), 0);
            EXPECT_EQ(type, 2);
        } else {
            EXPECT_EQ(out, nullptr);
        }
        // The caller owns the returned buffer. After a failed lookup it is null, for which
        // delete[] does nothing.
        delete[] out;
    }
    int length = 0;
    int type = 0;
    char* out = nullptr;
    EXPECT_FALSE(cUtil::myDb_SelectDb_Excute("https://p.invalid/none.png", length, out, type));
}

// A key is a bound value: quotes and SQL in it are only text.
TEST_F(UtilPlatformTest, PictureKeysReachTheDatabaseOnlyAsBoundValues) {
    const char bytes[] = {9, 8, 7};
    // Pasted into a statement, the quote would end the text and the rest would run as SQL. That
    // "plain" can still be read below shows the table survived.
    std::string key = "x'); DROP TABLE pictures; --";
    cUtil::myDb_UpdateDb_Excute(key.c_str(), bytes, now, sizeof bytes, 1);
    // The length given is 2 although the array has 3 bytes, and just those two come back.
    cUtil::myDb_UpdateDb_Excute("plain", bytes, now, 2, 1);
    int length = 0;
    int type = 0;
    char* out = nullptr;
    ASSERT_TRUE(cUtil::myDb_SelectDb_Excute(key.c_str(), length, out, type));
    EXPECT_EQ(length, 3);
    delete[] out;
    out = nullptr;
    ASSERT_TRUE(cUtil::myDb_SelectDb_Excute("plain", length, out, type));
    EXPECT_EQ(length, 2);
    delete[] out;
    out = nullptr;
    // "x" is the part of the key before its quote. Not finding it shows that the key was stored
    // whole.
    EXPECT_FALSE(cUtil::myDb_SelectDb_Excute("x", length, out, type));
}

// Each wrapper has its own empty result when the Java method cannot be found: no notification, an
// empty text, or false.
TEST_F(UtilPlatformTest, MissingJavaMethodsDoNothing) {
    java->setMethodMissing("SendNotification", true);
    java->setMethodMissing("GetVersionName", true);
    java->setMethodMissing("getTimetoDB", true);
    cUtil::SendNotification(1, 10, "t", "b", false);
    EXPECT_TRUE(java->getNotifications().empty());
    EXPECT_STREQ(cUtil::GetVersionName(false, false).c_str(), "");
    const char bytes[] = {1};
    cUtil::myDb_UpdateDb_Excute("k", bytes, now, 1, 1);
    int length = 0;
    int type = 0;
    char* out = nullptr;
    EXPECT_FALSE(cUtil::myDb_SelectDb_Excute("k", length, out, type));
}

TEST_F(UtilPlatformTest, VersionTextsAndChannelPlayerId) {
    java->setVersionName("3.7.1");
    // The first argument adds the numbers in brackets and the second the "Ver " in front. The last
    // case shows that the prefix appears just together with the brackets.
    EXPECT_STREQ(cUtil::GetVersionName(true, true).c_str(), "Ver 3.7.1(63.70)");
    EXPECT_STREQ(cUtil::GetVersionName(true, false).c_str(), "3.7.1(63.70)");
    EXPECT_STREQ(cUtil::GetVersionName(false, true).c_str(), "3.7.1");
    const struct {
        const char* json;
        const char* pid;
    } cases[] = {{R"({"2":{"playerID":"p-1"}})", "p-1"}, {R"({"2":{"playerID":12}})", ""},
                 {R"({"1":{"playerID":"p"}})", ""},     {R"({"2":"playerID"})", ""},
                 {"{broken", ""},                       {nullptr, ""}};
    for (const auto& c : cases) EXPECT_EQ(cUtil::ParseGetLoadChannelPID(c.json), c.pid) << (c.json ? c.json : "null");
}

TEST_F(UtilPlatformTest, TrackingSharingAndDeviceCalls) {
    std::map<int, stAdjustLog> rows;
    stAdjustLog row{};
    row.key = 1;
    std::strncpy(row.eventName, "first_buy", sizeof row.eventName);
    row.kind = 2;
    std::strncpy(row.token, "tok123", sizeof row.token);
    rows[1] = row;
    stAdjustLog empty{};
    empty.key = 2;
    std::strncpy(empty.eventName, "silent", sizeof empty.eventName);
    rows[2] = empty;
    cDataFileManager::sharedClass()->setAdjustLog(rows);
    // An event is sent when its name and kind match a row that has a token. These calls fail on
    // the kind (1 against 2), on the empty token, and on the null name.
    cUtil::AdjustTrackEvent("first_buy", 1);
    cUtil::AdjustTrackEvent("silent", 0);
    cUtil::AdjustTrackEvent(nullptr, 2);
    EXPECT_TRUE(java->getTrackEvents().empty());
    cUtil::AdjustTrackEvent("first_buy", 2);
    ASSERT_EQ(java->getTrackEvents().size(), 1u);
    EXPECT_EQ(java->getTrackEvents()[0].token, "tok123");
    EXPECT_FALSE(java->getTrackEvents()[0].withRevenue);

    cUtil::GpgTrackEventInit();
    cUtil::GpgTrackEventSubmit("ev");
    cUtil::setFullscreen(true);
    cUtil::getDeepLinkParam();
    cUtil::faceBookReauthorizeDataAcess();
    cUtil::Terminate();
    java->setDeviceMemory(2048);
    EXPECT_EQ(java->getGameServiceInits(), 1);
    EXPECT_EQ(java->getGameServiceEvents(), (std::vector<std::string>{"ev"}));
    EXPECT_TRUE(java->isFullScreen());
    EXPECT_EQ(java->getDeepLinkRequests(), 1);
    EXPECT_EQ(java->getFacebookReauthCount(), 1);
    EXPECT_EQ(java->getTerminations(), 1);
    EXPECT_EQ(cUtil::GetDeviceMemoryValue(), 2048);
    EXPECT_FALSE(cUtil::IsFileExist("a", true, true));
    cUtil::SendWhatsAppMessage("hi");
    EXPECT_EQ(java->getWhatsAppTexts(), (std::vector<std::string>{"hi"}));
}

TEST_F(UtilPlatformTest, AFailedWhatsAppMessageShowsTheErrorBox) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    auto* scene = new cSceneBase(SCENE_LOBBY);
    scene->init();
    scenes->AddScene(scene);
    // Gives up the reference from new. The scene manager holds its own, so the pointer stays
    // usable below.
    scene->release();
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    // A message that succeeds comes first, to show that the box found later is caused by the
    // failure.
    cUtil::SendWhatsAppMessage("ok");
    EXPECT_EQ(scene->getChildByTag(cMessageBox::kMessageBoxTag), nullptr);
    java->setWhatsAppResult(false);
    cUtil::SendWhatsAppMessage("fails");
    EXPECT_NE(scene->getChildByTag(cMessageBox::kMessageBoxTag), nullptr);
}

// The photo is captured on a GL surface into the test's folder and handed to the SDK.
class FacebookPhotoTest : public UtilPlatformTest {
protected:
    void SetUp() override {
        UtilPlatformTest::SetUp();
        // Without a surface m_savedTmp stays empty, which tells TearDown that the temporary path
        // was never changed.
        if (!m_surface.setUp()) return;
        m_savedTmp = ZqFileUtils::GetTmpPath();
        ZqFileUtils::SetTmpPath(dir.path().c_str());
        sdk::QuillstarSDK::instance().clearCalls();
    }
    void TearDown() override {
        if (!m_savedTmp.empty()) ZqFileUtils::SetTmpPath(m_savedTmp.c_str());
        m_surface.tearDown();
        UtilPlatformTest::TearDown();
    }
    testsupport::DrawingSurface m_surface{64, 64, testsupport::DrawingSurface::Director::Bound};
    std::string m_savedTmp;
};

TEST_F(FacebookPhotoTest, FacebookPhotoCarriesTheFrameOnlyWhileCaptured) {
    if (!m_surface.view()) GAME_SKIP_WITHOUT_GL("the photo is a GL capture");
    EXPECT_FALSE(cUtil::postFacebookPhotoUINode(nullptr, "t", nullptr));
    // A blue picture of 40 x 40 with a red frame over its left half.
    engine::Node* node = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 40, 40);
    engine::Node* frame = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 20, 40);
    // Both nodes are outside a scene and created without an owner. Holding them keeps them alive
    // through the capture and until the checks are done.
    node->retain();
    frame->retain();
    EXPECT_TRUE(cUtil::postFacebookPhotoUINode(node, "look", frame));
    // The frame is hung on the node just for the capture and is taken off again afterwards.
    EXPECT_EQ(node->getChildrenCount(), 0u);
    const sdk::QuillstarSDK::Call* post = sdk::QuillstarSDK::instance().last("facebookPostUIImage");
    ASSERT_NE(post, nullptr);
    ASSERT_EQ(post->args.size(), 2u);
    EXPECT_EQ(post->args[0], "look");
    EXPECT_EQ(post->args[1], dir.file("facebookCaptureImage.jpg"));
    engine::Image photo;
    ASSERT_TRUE(photo.initWithImageFile(post->args[1]));
    EXPECT_EQ(photo.getWidth(), 40);
    uint8_t left[4], right[4];
    // The frame covers columns 0 to 19 of 40, so column 8 has to be red from the frame and column
    // 32 blue from the picture.
    testsupport::DrawingSurface::pixelAt(photo, 8, 20, left);
    testsupport::DrawingSurface::pixelAt(photo, 32, 20, right);
    EXPECT_TRUE(testsupport::isColor(left, 255, 0, 0)) << "the frame was in the capture";
    EXPECT_TRUE(testsupport::isColor(right, 0, 0, 255));
    frame->release();
    node->release();
}

TEST_F(UtilPlatformTest, RightToLeftOnlyForArabic) {
    // Changing the locale may write to the writable root, so that is pointed at the test's
    // temporary folder first.
    CLocalizeManager::sharedClass()->SetWritableRootPath(dir.path());
    for (const char* l : {"ar", "AR"}) {
        CLocalizeManager::sharedClass()->SetLocale(l);
        EXPECT_TRUE(cUtil::isRightToLeftTextDirection()) << l;
    }
    CLocalizeManager::sharedClass()->SetLocale("tr");
    EXPECT_FALSE(cUtil::isRightToLeftTextDirection());
    EXPECT_EQ(cUtil::getDealRatioVIP(), 0.0);  // no seed tables
}

}  // namespace
