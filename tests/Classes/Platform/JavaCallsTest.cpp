// The core's Java calls and natives against the host's recording Java side.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screens/Platform/JniCalls.h"
#include "screens/Platform/JniKeyboard.h"
#include "screens/Platform/cVkWebView.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "host/EglView.h"
#include "host/JavaNatives.h"
#include "host/JavaSide.h"
#include "host/JavaStaticCalls.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"

namespace {

namespace jc = host::javaclass;
using Args = std::vector<std::string>;

// Both host singletons are reset before and after each test, so recorded calls and prepared
// answers never carry over from one test to the next. The tests look at a bridge call from two
// sides: java holds what was called (class, method, signature, arguments as text), while side
// holds what the Java side answers and what state the calls left there. Natives run the other way,
// from side into the core, and are judged by the log, the shared objects or the view they change.
// WebView builds on the same resets and adds a drawing surface.
class JavaCalls : public ::testing::Test {
protected:
    void SetUp() override {
        host::JavaStaticCalls::reset();
        host::JavaSide::reset();
        java = host::JavaStaticCalls::instance();
        side = host::JavaSide::instance();
    }
    void TearDown() override {
        host::JavaStaticCalls::reset();
        host::JavaSide::reset();
    }
    // The one recorded call, or a failure.
    host::JavaStaticCalls::Call only() const {
        // EXPECT lets the test go on after a wrong count, so the next line must handle an empty
        // list itself: back() on an empty vector is undefined.
        EXPECT_EQ(java->getCalls().size(), 1u);
        return java->getCalls().empty() ? host::JavaStaticCalls::Call() : java->getCalls().back();
    }

    host::JavaStaticCalls* java = nullptr;
    host::JavaSide* side = nullptr;
};

TEST_F(JavaCalls, EachCallReachesItsClassMethodAndSignatureWithItsArgumentsInOrder) {
    // Six bytes with no terminator, of which the call passes a length of 5. The recorded "abcde"
    // shows that the length argument decides how much is copied.
    const char data[] = {'a', 'b', 'c', 'd', 'e', 'f'};
    struct Case {
        // The lambda of the database row captures data by reference, so data has to stay alive
        // until the loop below has run.
        std::function<void()> call;
        const char* klass;
        const char* method;
        const char* signature;
        Args args;
    };
    // The expected arguments follow the Java order, which can differ from the C++ one: the
    // database update takes time 99, length 5, type 4 and passes on 5, 4, 99. The two TrackEvent
    // rows share a name and differ only in signature. JgetImgtypetoDB takes a second argument, 3,
    // that never reaches Java.
    const Case cases[] = {
        {[] { JSendNotification(7, 3600, "t", "x", true); }, jc::LOCAL_NOTIFICATION, "SendNotification",
         "(IJLjava/lang/String;Ljava/lang/String;Z)V", {"7", "3600", "t", "x", "true"}},
        {[&] { JmyDb_UpdateDb_Excute("k", data, 99, 5, 4); }, jc::MY_DB, "myDb_UpdateDb_Excute",
         "(Ljava/lang/String;[BIII)V", {"k", "abcde", "5", "4", "99"}},
        {[] { JCopyToClipBoard("pid"); }, jc::EDIT_TEXT, "copyToClipboard", "(Ljava/lang/String;)V", {"pid"}},
        {[] { JCancelNotification(3); }, jc::LOCAL_NOTIFICATION, "CancelNotification", "(I)V", {"3"}},
        {[] { JCancelNotifications(); }, jc::LOCAL_NOTIFICATION, "CancelNotifications", "()V", {}},
        {[] { JAdjustTrackEvent("tok"); }, jc::ADJUST, "TrackEvent", "(Ljava/lang/String;)V", {"tok"}},
        {[] { JAdjustTrackEventRevenue("tok", 1.5f); }, jc::ADJUST, "TrackEvent", "(Ljava/lang/String;F)V",
         {"tok", "1.500000"}},
        {[] { JSetFullScreen(false); }, jc::GATEWAY, "toggleFullscreen", "(Z)V", {"false"}},
        {[] { JGetDeepLinkParam(); }, jc::GATEWAY, "getDeepLinkParam", "()V", {}},
        {[] { JGpgTrackEvent_Init(); }, jc::GPG_TRACKING, "gpg_init", "()V", {}},
        {[] { JGpgTrackEvent_Submit("ev"); }, jc::GPG_TRACKING, "gpg_submitEvent", "(Ljava/lang/String;)V", {"ev"}},
        {[] { JAddKeyboardExtraEditUI("a", 9, true, "b", "c"); }, jc::GATEWAY, "AddKeyboardExtraEditUI",
         "(Ljava/lang/String;IZLjava/lang/String;Ljava/lang/String;)V", {"a", "9", "true", "b", "c"}},
        {[] { JRemoveKeyboardExtraEditUI(); }, jc::GATEWAY, "RemoveKeyboardExtraEditUI", "()V", {}},
        {[] { JFaceBookReauthorizeDataAcess(); }, jc::GATEWAY, "JFaceBookReauthorizeDataAcess", "()V", {}},
        {[] { JTerminate(); }, jc::GATEWAY, "Terminate", "()V", {}},
        {[] { JCalcKeyboardHight(); }, jc::GATEWAY, "CalcKeyboardhight", "()V", {}},
        {[] { JRefreshImeFocus("hi"); }, jc::DEVICE, "RefreshImeFocus", "(Ljava/lang/String;)V", {"hi"}},
        {[] { JUpdateWebView(2, "https://a.invalid/"); }, jc::WEB, "UpdateWebView", "(ILjava/lang/String;)V",
         {"2", "https://a.invalid/"}},
        {[] { JCloseWebView(2); }, jc::WEB, "CloseWebView", "(I)V", {"2"}},
        {[] { JgetIP(); }, jc::DEVICE, "getIP", "()Ljava/lang/String;", {}},
        {[] { JGetVersionCode(); }, jc::GATEWAY, "GetVersionCode", "()I", {}},
        {[] { JGetDeviceMemory(); }, jc::DEVICE, "GetMemoryInfo", "()I", {}},
        {[] { JgetTimetoDB("k"); }, jc::MY_DB, "getTimetoDB", "(Ljava/lang/String;)I", {"k"}},
        {[] { JgetImgtypetoDB("k", 3); }, jc::MY_DB, "getImgtypetoDB", "(Ljava/lang/String;)I", {"k"}},
        {[] { JSendWhatsAppMessage("w"); }, jc::GATEWAY, "SendWhatsAppMessage", "(Ljava/lang/String;)Z", {"w"}},
        {[] {
             std::string out;
             JGetDeviceCountryCode(out);
         },
         jc::DEVICE, "GetCountryCode", "()Ljava/lang/String;", {}},
    };
    for (const Case& c : cases) {
        // Needed in each round, because only() expects exactly one recorded call.
        java->clearCalls();
        c.call();
        host::JavaStaticCalls::Call call = only();
        EXPECT_EQ(call.klass, c.klass) << c.method;
        EXPECT_EQ(call.method, c.method);
        EXPECT_EQ(call.signature, c.signature) << c.method;
        EXPECT_EQ(call.args, c.args) << c.method;
    }
    // The Java side acted on them.
    EXPECT_EQ(side->getKeyboardExtraEditUIRemovals(), 1);
    // clearCalls empties the recorded calls but not the state in side, so the effects of all rows
    // are still there after the loop.
    EXPECT_EQ(side->getClipboardTexts(), std::vector<std::string>{"pid"});
    // An ASSERT, since the next line reads index 1: the plain event comes first, the one with
    // revenue second.
    ASSERT_EQ(side->getTrackEvents().size(), 2u);
    EXPECT_FLOAT_EQ(side->getTrackEvents()[1].revenue, 1.5f);
}

TEST_F(JavaCalls, MissingMethodsDoNothingAndAnswerNeutrally) {
    // Real values are set first, so an empty or zero answer below can only come from the method
    // being missing.
    side->setVersionName("1.2.3");
    side->setDeviceLocale("ko_KR");
    side->setIP("10.0.0.2");
    side->setVersionCode(63);
    for (const char* m : {"GetVersionName", "GetSystemLocale", "GetVersionCode", "getIP", "GetDeviceLocale",
                          "SendWhatsAppMessage", "GetMemoryInfo", "getImagetoDB", "SendNotification"})
        side->setMethodMissing(m, true);
    EXPECT_STREQ(JGetVersionName(), "");
    EXPECT_STREQ(JGetSystemLocale(), "");
    EXPECT_EQ(JGetVersionCode(), 0);
    EXPECT_EQ(JgetIP(), "");
    EXPECT_EQ(JGetDeviceMemory(), 0);
    EXPECT_FALSE(JSendWhatsAppMessage("x"));
    // Functions that answer through a reference leave it untouched when the method is missing, so
    // the caller's earlier value survives.
    std::string locale = "kept";
    JGetDeviceLocaleID(locale);
    EXPECT_EQ(locale, "kept");
    // A marker address that is compared but never read or freed. With nullptr as the start value,
    // a function that wrote null would go unnoticed.
    char* data = reinterpret_cast<char*>(0x1);
    int length = 77;
    JgetImagetoDB("k", data, length);
    EXPECT_EQ(data, reinterpret_cast<char*>(0x1));
    EXPECT_EQ(length, 77);
    JSendNotification(1, 60, "t", "x", false);
    EXPECT_TRUE(side->getNotifications().empty());
    // A call whose method is not found is not recorded either, so the list stays empty after all
    // the calls above.
    EXPECT_TRUE(java->getCalls().empty());

    // A method of the Java side is found only under its own signature.
    EXPECT_FALSE(java->find(jc::GATEWAY, "Terminate", "(I)V"));
    EXPECT_TRUE(java->find(jc::GATEWAY, "Terminate", "()V"));
}

TEST_F(JavaCalls, TheVersionNameKeepsFifteenCharactersInItsBuffer) {
    // Twenty characters go in and the first fifteen come back, ending at the second "5".
    side->setVersionName("12345678901234567890");
    EXPECT_STREQ(JGetVersionName(), "123456789012345");
    // A short name after a long one shows that nothing of the earlier text is left behind the
    // "2.0".
    side->setVersionName("2.0");
    const char* name = JGetVersionName();
    EXPECT_STREQ(name, "2.0");
    side->setSystemLocale("tr_TR");
    EXPECT_STREQ(JGetSystemLocale(), "tr_TR");
    side->setDeviceLanguage("ar");
    std::string language;
    JGetDeviceLanguage(language);
    EXPECT_EQ(language, "ar");
}

TEST_F(JavaCalls, ThePictureDatabaseTakesTheJavaArgumentOrderAndAnswersAnArrayOrNothing) {
    testsupport::TempDir dir;
    side->setPictureDatabasePath(dir.file("pictures.db"));
    // The zero in second place would cut the picture to one byte if it were handled as a C string
    // anywhere on the way.
    const char bytes[] = {1, 0, 2, 3};
    JmyDb_UpdateDb_Excute("key", bytes, 1700000000, 4, 2);
    EXPECT_EQ(JgetTimetoDB("key"), 1700000000);
    // The answer is the stored type 2, whatever the 5 passed here.
    EXPECT_EQ(JgetImgtypetoDB("key", 5), 2);
    char* data = nullptr;
    int length = 0;
    JgetImagetoDB("key", data, length);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(length, 4);
    // Both strings are built with an explicit length of 4, so the comparison goes past the zero
    // byte.
    EXPECT_EQ(std::string(data, 4), std::string(bytes, 4));
    // The picture arrives in an array that the caller owns and must free with delete[].
    delete[] data;
    data = nullptr;
    // -1 rather than 0, so that an untouched length can be told from an empty picture.
    length = -1;
    JgetImagetoDB("absent", data, length);  // null array: unchanged
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, -1);
}

// ----- natives -----

TEST_F(JavaCalls, ADeepLinkWithoutALobbyOnlyWritesItsLine) {
    engine::ScopedLogCapture log;
    host::JavaSide::activityDeepLinkParam(3, 1, 2, -4);
    EXPECT_EQ(log.lines(), 1);
    EXPECT_TRUE(log.contains("[HC] iCommandType:3, iParam1:1, iParam2:2, iParam3:-4"));
    // A registry without the lobby: the same.
    cSceneManager::sharedClass();
    // Drops the first link's line, so the count of one below belongs to the second link alone.
    log.clear();
    host::JavaSide::activityDeepLinkParam(1, 0, 0, 0);
    EXPECT_EQ(log.lines(), 1);
}

TEST_F(JavaCalls, TheSmallNativesAnswerAsTheirClassesExpect) {
    // Starts as false, so the native has to report null itself; the returned text alone cannot
    // tell null from an empty string.
    bool isNull = false;
    EXPECT_EQ(host::JavaSide::activityGetURL(&isNull), "");
    EXPECT_TRUE(isNull);
    EXPECT_TRUE(host::JavaSide::gatewayCheckReal());
    host::JavaSide::deviceChangeWifiInfo();   // nothing happens
    cSceneManager::purgeSharedClass();
    host::JavaSide::gatewayOnStop();  // no scene manager: nothing to stop
    // peekSharedClass is used because sharedClass would create the manager, hiding whether the
    // stop notice had done so.
    EXPECT_EQ(cSceneManager::peekSharedClass(), nullptr);
}

TEST_F(JavaCalls, TheKeyboardHeightIsStoredWithoutAChatWindow) {
    // The global object outlives single tests, so the height is zeroed to make sure the 300 comes
    // from this notice.
    cGlobal::sharedClass()->setKeyboardHeight(0);
    ASSERT_EQ(cChatUiPopup::get(), nullptr);
    host::JavaSide::deviceKeyboardHeight(300);
    EXPECT_EQ(cGlobal::sharedClass()->getKeyboardHeight(), 300);
}

// ----- the web view -----

class WebView : public JavaCalls {
protected:
    void SetUp() override {
        JavaCalls::SetUp();
        // A skip here leaves out the test body, but TearDown still runs, so it must cope with a
        // surface that was not set up.
        if (!surface.setUp()) GTEST_SKIP();
    }
    void TearDown() override {
        surface.tearDown();
        JavaCalls::TearDown();
    }
    testsupport::DrawingSurface surface{320, 240, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(WebView, ItOpensOverItsRectangleInScreenCoordinates) {
    engine::Node* parent = engine::Node::create();
    parent->setPosition(engine::Vec2(10, 20));
    cVkWebView* view = cVkWebView::create();
    ASSERT_NE(view, nullptr);
    // Holds a second reference beside the pool's, so the test decides when the view may go.
    view->retain();
    view->remove();  // never initialised: nothing goes to the Java side
    // Without a parent the view stays uninitialised, and the proper initialize below still works
    // afterwards.
    view->initialize(nullptr, engine::Rect(1, 1, 1, 1), 5);
    EXPECT_TRUE(java->getCalls().empty());

    view->initialize(parent, engine::Rect(100, 50, 300, 200), 4);
    const float height = engine::Director::getInstance()->getWinSize().height;
    // The parent's offset is added to the rectangle: 10 + 100 = 110.
    EXPECT_FLOAT_EQ(view->getX(), 110);
    EXPECT_FLOAT_EQ(view->getSize().width, 300);
    EXPECT_FLOAT_EQ(view->getSize().height, 200);
    view->show("https://page.invalid/a", false);
    ASSERT_EQ(java->getCalls().size(), 2u);
    EXPECT_EQ(java->getCalls()[0].method, "ShowWebView");
    // Java measures y from the top of the screen to the view's upper edge. The lower edge lies at
    // 20 + 50 = 70 and the upper one at 70 + 200 = 270, which gives height - 270.
    EXPECT_EQ(java->getCalls()[0].args,
              (Args{"4", "110", std::to_string(static_cast<int>(height - 270)), "300", "200"}));
    EXPECT_EQ(java->getCalls()[1].method, "UpdateWebView");
    EXPECT_EQ(java->getCalls()[1].args, (Args{"4", "https://page.invalid/a"}));
    EXPECT_TRUE(side->getWebView(4).open);
    EXPECT_EQ(side->getWebView(4).url, "https://page.invalid/a");

    // Hidden, then shown again on the same address.
    java->clearCalls();
    view->setVisible(false);
    EXPECT_FALSE(side->getWebView(4).open);
    view->setVisible(true);
    // Close from hiding, then Show and Update from showing again: the view remembers its address
    // and sends it anew.
    ASSERT_EQ(java->getCalls().size(), 3u);
    EXPECT_EQ(java->getCalls()[0].method, "CloseWebView");
    EXPECT_EQ(java->getCalls()[1].method, "ShowWebView");
    EXPECT_EQ(java->getCalls()[2].args, (Args{"4", "https://page.invalid/a"}));
    EXPECT_EQ(side->getWebView(4).url, "https://page.invalid/a");

    view->updateURL("https://page.invalid/b");
    EXPECT_EQ(view->getURL(), "https://page.invalid/b");
    EXPECT_EQ(side->getWebView(4).url, "https://page.invalid/b");

    // The keyboard never stays open over the page.
    surface.view()->setIMEKeyboardState(true);
    engine::IMEKeyboardNotificationInfo info;
    // The state was set to open just before, so only the view's answer to this notice can have
    // closed it.
    engine::IMEDispatcher::sharedDispatcher()->dispatchKeyboardWillShow(info);
    EXPECT_FALSE(surface.view()->isIMEKeyboardOpen());

    java->clearCalls();
    view->release();  // the destructor closes the view
    // release() alone leaves the pool's reference; the destructor runs once this frame drops that
    // one too.
    engine::Director::getInstance()->mainLoop(0.02f);  // the pool lets its reference go
    // The list was cleared after the earlier hiding, so this one close comes from the destruction.
    ASSERT_EQ(java->callsOf("CloseWebView").size(), 1u);
    EXPECT_FALSE(side->getWebView(4).open);
}

}  // namespace
