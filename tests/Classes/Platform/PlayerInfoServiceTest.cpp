// The player-information service against a loopback HTTPS server with a test CA made here.
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BridgeFixture.h"
#include "screens/Platform/CVRX.h"
#include "screens/Patch/CJSONObject.h"
#include "model/Social/cSNSManager.h"
#include "model/CLocalizeManager.h"
#include "contentpeer/TestCertificates.h"
#include "engine/Director.h"
#include "host/JavaSide.h"
#include "support/WallGuard.h"

namespace {

// The accepted shape is 32 lower-case hex digits. NoPostWithoutAValidSecretOrOverPlainHttp breaks
// it in three ways: empty, upper case, and one digit short.
constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";

// Keeps what arrives; "/player" answers "ok" (held while hold is set), "/lock" answers body.
class ServiceServer {
public:
    // The handlers run on the server's own threads, so everything they share with the test is
    // touched under m_lock. The thread is started in the constructor body, when all members are
    // already initialised.
    explicit ServiceServer(const testpki::TestCertificates& pki) : m_server(pki.serverCert(), pki.serverKey()) {
        m_server.Post("/player", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock<std::mutex> guard(m_lock);
            m_posts.push_back(req);
            m_changed.notify_all();
            // The request is recorded before this wait, so waitForPosts() can see a post whose
            // reply is still held. The wait gives m_lock up while it sleeps, which keeps posts()
            // and release() usable. Without a hold the condition is true at once.
            m_changed.wait(guard, [this] { return !m_hold; });
            res.set_content("ok", "text/plain");
        });
        m_server.Get("/lock", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> guard(m_lock);
            m_gets.push_back(req);
            res.set_content(m_reply, "application/json");
        });
        // The port is bound before the thread starts, so base() is valid as soon as the
        // constructor returns. listen_after_bind() blocks until stop(), hence the separate thread.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop before the server listens would be lost: wait until it is ready.
        testsupport::WallGuard guard;
        while (!m_server.is_running() && !guard.expired()) std::this_thread::yield();
    }
    ~ServiceServer() {
        // A handler still parked on a held reply would never finish, and the join below would wait
        // for it for ever, so the hold is lifted first.
        release();
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }
    std::string base() const { return "https://127.0.0.1:" + std::to_string(m_port); }
    void hold() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_hold = true;
    }
    void release() {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_hold = false;
        }
        // Handlers and waitForPosts() sleep on the same condition variable. Waking only one could
        // pick the wrong sleeper, so all are woken and check their own condition again.
        m_changed.notify_all();
    }
    bool waitForPosts(size_t n) {
        std::unique_lock<std::mutex> guard(m_lock);
        // True means that n posts have been recorded, not that they have been answered. After 20
        // seconds without them the result is false, so callers assert on it.
        return m_changed.wait_for(guard, std::chrono::seconds(20), [&] { return m_posts.size() >= n; });
    }
    void setReply(const std::string& body) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_reply = body;
    }
    std::vector<httplib::Request> posts() {
        std::lock_guard<std::mutex> guard(m_lock);
        // A copy leaves the lock, so the test can look through it while the server goes on adding
        // requests.
        return m_posts;
    }
    std::vector<httplib::Request> gets() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_gets;
    }

private:
    httplib::SSLServer m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_hold = false;
    std::string m_reply = R"({"Succeeded":0,"Message":"m","Code":"c"})";
    std::vector<httplib::Request> m_posts;
    std::vector<httplib::Request> m_gets;
};

// CVRX keeps its addresses, secret and flags in static members, so they outlive a test. The
// fixture therefore resets them both before and after each one.
class PlayerInfo : public bridgetest::JavaTest {
protected:
    void SetUp() override {
        JavaTest::SetUp();
        ASSERT_TRUE(pki.ok());
        host::JavaSide::reset();
        host::JavaSide::instance()->setIP("10.1.2.3");
        CLocalizeManager::purgeSharedClass();
        CLocalizeManager::sharedClass()->SetWritableRootPath(dir.path());
        CLocalizeManager::sharedClass()->SetLocale("en");
        cSNSManager::destroyInstance();
        // The test values contain characters that must be escaped in a query: "pid 1" becomes
        // pid%201, "fb/2" becomes fb%2F2 and the game id "g&1" becomes g%261. A value inserted raw
        // would show up in the expected addresses.
        cSNSManager::getInstance()->setPID("pid 1");
        cSNSManager::getInstance()->setFacebookID("fb/2");
        CVRX::reset();
        CVRX::setAppSecret(kSecret);
        CVRX::setTrustedCertificates(pki.caPem());
        CVRX::VRX_GAMEID = "g&1";
        CVRX::VRX_URL.clear();
        CVRX::VRX_BASE_INTERLOCKING_URL.clear();
    }
    void TearDown() override {
        CVRX::reset();
        CVRX::setAppSecret("");
        CVRX::setTrustedCertificates("");
        host::JavaSide::reset();
        JavaTest::TearDown();
    }
    // Waits for the transfers and steps one frame, which applies their results.
    static void settle() {
        // The order matters: a frame stepped before the transfer has ended would find no result to
        // apply, and the checks after settle() would read the old flags.
        CVRX::waitForTransfers();
        engine::Director::getInstance()->mainLoop(0.02f);
    }
    // A missing key reads as false, so "never stored" and "stored as not told" look the same here.
    static bool facebookInfo() { return engine::UserDefault::getInstance()->getBoolForKey("facebookinfo", false); }

    testpki::TestCertificates pki;
};

TEST_F(PlayerInfo, AddressesFillEveryPlaceholderWithEncodedValues) {
    // ##LANGUAGE## stands where the path separator belongs, since languagePath() brings its own
    // slashes: "/" for en, "/tr/" for tr. ##PID## appears twice to show that replacing does not
    // stop at the first match.
    CVRX::VRX_URL = "https://vrx.invalid##LANGUAGE##p?g=##VRX_GAMEID##&pid=##PID##&again=##PID##";
    EXPECT_EQ(CVRX::linkAddress(), "https://vrx.invalid/p?g=g%261&pid=pid%201&again=pid%201");
    // The address is built anew on each call: the locale change shows although VRX_URL is not set
    // again.
    CLocalizeManager::sharedClass()->SetLocale("tr");
    EXPECT_EQ(CVRX::linkAddress(), "https://vrx.invalid/tr/p?g=g%261&pid=pid%201&again=pid%201");

    // The mail address is the only value passed as an argument. Its '&' and '=' must arrive as %26
    // and %3D, or "b=c@x" would become a query parameter of its own.
    CVRX::VRX_BASE_INTERLOCKING_URL = "https://i.invalid/?g=##VRX_GAMEID##&p=##PID##&f=##FBID##&m=##FB_E-MAIL##&ip=##IP##";
    EXPECT_EQ(CVRX::interlockingAddress("a&b=c@x"),
              "https://i.invalid/?g=g%261&p=pid%201&f=fb%2F2&m=a%26b%3Dc%40x&ip=10.1.2.3");
    EXPECT_EQ(CVRX::languagePath("en"), "/");
    EXPECT_EQ(CVRX::languagePath("tr"), "/tr/");
}

TEST_F(PlayerInfo, TheConfigurationPrefersTheAndroidGameId) {
    struct Case {
        const char* json;
        const char* gameId;
    };
    // The _AOS id wins when it has text, an empty one falls back to VRX_GAMEID, and with neither
    // the id is empty.
    const Case cases[] = {
        {R"({"VRX_GAMEID_AOS":"a","VRX_GAMEID":"b","VRX_URL":"u","VRX_BASE_INTERLOCKING_URL":"i"})", "a"},
        {R"({"VRX_GAMEID_AOS":"","VRX_GAMEID":"b"})", "b"},
        {R"({"VRX_GAMEID":"b"})", "b"},
        {R"({})", ""},
    };
    for (const Case& c : cases) {
        CJSONObject config;
        ASSERT_TRUE(config.parse(c.json)) << c.json;
        // The cases run on top of each other without a reset, so the last one also shows that {}
        // replaces the "b" left by the case before it.
        CVRX::setURL(config);
        EXPECT_EQ(CVRX::VRX_GAMEID, c.gameId) << c.json;
    }
    // The first case supplied "u"; the later ones have no such key, so setURL() must empty the
    // address and not keep the old one.
    EXPECT_EQ(CVRX::VRX_URL, "");
}

TEST_F(PlayerInfo, ThePostIsMadeOncePerInstallWhileFramesKeepStepping) {
    ServiceServer server(pki);
    const std::string url = server.base() + "/player";
    // The hold has to be in place before the call, or the reply could arrive before any frame is
    // stepped.
    server.hold();
    CVRX::Interlocking(url, "a&b=c@x", "male");
    ASSERT_TRUE(server.waitForPosts(1));
    // The reply is held: frames step, the flag waits, a second call sends nothing.
    for (int i = 0; i < 5; ++i) engine::Director::getInstance()->mainLoop(0.02f);
    EXPECT_FALSE(facebookInfo());
    // The first post is still unanswered here. If this call were sent too, a second entry would
    // appear in posts().
    CVRX::Interlocking(url, "other@x", "female");
    // The release comes before settle(), which waits for the transfer and would otherwise wait for
    // a reply that is being held.
    server.release();
    settle();
    EXPECT_TRUE(facebookInfo());
    CVRX::Interlocking(url, "a@x", "male");  // already told
    settle();
    const std::vector<httplib::Request> posts = server.posts();
    ASSERT_EQ(posts.size(), 1u);
    const httplib::Request& post = posts[0];
    EXPECT_EQ(post.get_header_value("AppId"), "1000002");
    EXPECT_EQ(post.get_header_value("AppSecret"), kSecret);
    httplib::Params form;
    // Parsing also decodes, so the comparison uses plain values: "a&b=c@x" must come back as one
    // FB_Email field.
    httplib::detail::parse_query_text(post.body, form);
    // Comparing whole multimaps catches missing, extra and repeated fields alike. Timezone must be
    // present even though it is empty.
    const std::multimap<std::string, std::string> expected{
        {"Game_ID_Android", "2"}, {"Player_ID", "pid 1"}, {"FB_Email", "a&b=c@x"}, {"Gender", "male"},
        {"IP", "10.1.2.3"},       {"Provider_ID", "100"}, {"Timezone", ""}};
    const std::multimap<std::string, std::string> got(form.begin(), form.end());
    EXPECT_EQ(got, expected);

    // Linking another Facebook account clears the setting: the post is made again.
    engine::UserDefault::getInstance()->setBoolForKey("facebookinfo", false);
    CVRX::Interlocking(url, "a@x", "male");
    settle();
    EXPECT_EQ(server.posts().size(), 2u);
}

TEST_F(PlayerInfo, NoPostWithoutAValidSecretOrOverPlainHttp) {
    ServiceServer server(pki);
    for (const char* secret : {"", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcde"}) {
        CVRX::setAppSecret(secret);
        CVRX::Interlocking(server.base() + "/player", "a@x", "m");
    }
    // The secret is valid again, so the plain http scheme is what stops the next call.
    CVRX::setAppSecret(kSecret);
    CVRX::Interlocking("http://127.0.0.1:1/player", "a@x", "m");
    settle();
    EXPECT_TRUE(server.posts().empty());
    EXPECT_FALSE(facebookInfo());
}

TEST_F(PlayerInfo, AFailedPostIsTriedAgainLater) {
    // A refused connection: nothing is stored.
    CVRX::Interlocking("https://127.0.0.1:1/player", "a@x", "m");
    settle();
    EXPECT_FALSE(facebookInfo());
    ServiceServer server(pki);
    // Nothing is reset in between: the failed attempt must leave neither a stored flag nor a
    // transfer marked as running, or this call would send nothing.
    CVRX::Interlocking(server.base() + "/player", "a@x", "m");
    settle();
    EXPECT_TRUE(facebookInfo());
}

TEST_F(PlayerInfo, TheInterlockingQueryStopsAfterAJsonReplyOrAFailedTransfer) {
    ServiceServer server(pki);
    // The overload with one argument sends a GET built from this template, and m_bInterlocking
    // tells whether it may still ask.
    CVRX::VRX_BASE_INTERLOCKING_URL = server.base() + "/lock?m=##FB_E-MAIL##&p=##PID##";
    server.setReply("<html>busy</html>");
    CVRX::Interlocking("a&b=c@x");
    settle();
    EXPECT_TRUE(CVRX::m_bInterlocking);  // not JSON: asked again
    server.setReply(R"({"Succeeded":0,"Message":"no","Code":"E1"})");
    CVRX::Interlocking("a&b=c@x");
    settle();
    EXPECT_FALSE(CVRX::m_bInterlocking);  // JSON, whatever it says
    CVRX::Interlocking("a&b=c@x");
    settle();
    // Three calls but two requests: the HTML reply allowed a second one, and the JSON reply
    // blocked the third.
    ASSERT_EQ(server.gets().size(), 2u);
    EXPECT_EQ(server.gets()[1].get_param_value("m"), "a&b=c@x");
    EXPECT_EQ(server.gets()[1].get_param_value("p"), "pid 1");

    // A new run whose service refuses the connection: never again this run.
    CVRX::reset();
    CVRX::VRX_BASE_INTERLOCKING_URL = "https://127.0.0.1:1/lock";
    CVRX::Interlocking("a@x");
    settle();
    EXPECT_FALSE(CVRX::m_bInterlocking);
    CVRX::VRX_BASE_INTERLOCKING_URL = server.base() + "/lock";
    CVRX::Interlocking("a@x");
    settle();
    // The address is good again, but the refused connection has already cleared the flag, so the
    // count stays at the two requests made earlier.
    EXPECT_EQ(server.gets().size(), 2u);

    // An empty address: nothing at all.
    CVRX::reset();
    CVRX::VRX_BASE_INTERLOCKING_URL.clear();
    CVRX::Interlocking("a@x");
    EXPECT_FALSE(CVRX::isQueryRunning());
    // An empty address does not use up the attempt: the flag stays set, unlike after a refused
    // connection.
    EXPECT_TRUE(CVRX::m_bInterlocking);
}

}  // namespace
