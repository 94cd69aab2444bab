#include <gtest/gtest.h>

#include "PatchFixture.h"
#include "screens/Patch/PatchReplaceIP.h"
#include "zqrender/ZqFileUtils.h"

using namespace patchtest;
using contentpeer::Fault;

class PatchJson : public PatchFixture {
protected:
    void SetUp() override {
        PatchFixture::SetUp();
        ASSERT_EQ(startManager(manifest({})), PM_INIT_STATE_COMPLETE);
    }
    int get(const std::string& path, std::string& out, ThreadKeyInfo* key = nullptr) {
        return KaroPatchManager::getInstance()->downloadJson(url(path).c_str(), out, key);
    }
};

TEST_F(PatchJson, ByteOrderMarkIsRemovedFromTextOnly) {
    peer.setFile("/bom.json", "\xEF\xBB\xBF{\"a\":1}");
    peer.setFile("/mark.json", "\xEF\xBB\xBF");
    std::string out;
    ASSERT_EQ(get("/bom.json", out), PM_JSON_OK);
    EXPECT_EQ(out, "{\"a\":1}");
    CJSONObject json;
    EXPECT_TRUE(json.parse(out));
    ASSERT_EQ(get("/mark.json", out), PM_JSON_OK);
    EXPECT_EQ(out, "\xEF\xBB\xBF");
}

TEST_F(PatchJson, TheStampJoinsAnExistingQueryWithAnAmpersand) {
    peer.setFile("/q.json", "{}");
    std::string out;
    ASSERT_EQ(get("/q.json?lang=en", out), PM_JSON_OK);
    const std::string query = peer.lastQuery("/q.json");
    EXPECT_EQ(query.compare(0, 8, "lang=en&"), 0) << query;
    EXPECT_EQ(query.back(), '2');
    EXPECT_EQ(KaroPatchManager::getInstance()->downloadJson(nullptr, out, nullptr), PM_JSON_NULL_URL);
}

TEST_F(PatchJson, FailuresAreRetriedFourTimesUnlessTheHostIsUnreachable) {
    peer.setFault("/busy.json", {Fault::ServerError});
    peer.setFile("/busy.json", "{}");
    std::string out = "old";
    EXPECT_EQ(get("/busy.json", out), PM_JSON_FAIL);
    EXPECT_EQ(peer.requestCount("/busy.json"), 4);

    // A port nobody listens on: refused at once, no retry.
    contentpeer::ContentPeer closed(pki);
    ASSERT_TRUE(closed.start());
    const std::string deadURL = closed.baseURL() + "/x.json";
    closed.stop();
    capture.clear();
    EXPECT_EQ(KaroPatchManager::getInstance()->downloadJson(deadURL.c_str(), out, nullptr), PM_JSON_FAIL);
    EXPECT_FALSE(capture.contains("PM_LOG : RETRY"));
}

TEST_F(PatchJson, AStaleKeyStopsAfterTheFirstFailure) {
    peer.setFault("/busy.json", {Fault::ServerError});
    peer.setFile("/busy.json", "{}");
    ThreadKeyInfo stale;
    stale.job = PM_JOB_DOWNLOAD_PATCH_FILE;
    stale.generation = 12345;
    std::string out;
    EXPECT_EQ(get("/busy.json", out, &stale), PM_JSON_STOPPED);
    EXPECT_LE(peer.requestCount("/busy.json"), 1);
}

TEST_F(PatchJson, CertificatesAreCheckedWithoutTheTestAuthority) {
    // A transfer that does not trust the test CA is refused (no fallback to plain HTTP).
    testpki::TestCertificates other;
    contentpeer::ContentPeer stranger(other);
    ASSERT_TRUE(stranger.start());
    stranger.setFile("/x.json", "{}");
    std::string out;
    EXPECT_EQ(KaroPatchManager::getInstance()->downloadJson((stranger.baseURL() + "/x.json").c_str(), out, nullptr),
              PM_JSON_FAIL);
    EXPECT_EQ(stranger.requestCount("/x.json"), 0);
    EXPECT_EQ(KaroPatchManager::getInstance()->downloadJson(
                  ("http://127.0.0.1:" + std::to_string(peer.port()) + "/x.json").c_str(), out, nullptr),
              PM_JSON_FAIL);
}

TEST(PatchReplaceIPTable, ReadsSixteenByteRecordsAndBuildsResolveEntries) {
    PatchReplaceIP table;
    EXPECT_FALSE(table.parseData(nullptr, 0));
    std::string bad(17, '\0');
    EXPECT_FALSE(table.parseData(reinterpret_cast<const unsigned char*>(bad.data()), bad.size()));
    std::string data(64, '\0');
    data.replace(0, 8, "10.0.0.9");
    data.replace(16, 16, "not an address!!");
    data.replace(32, 3, "::1");
    data.replace(48, 16, "1.2.3.4:80,evil.");
    ASSERT_TRUE(table.parseData(reinterpret_cast<const unsigned char*>(data.data()), data.size()));
    EXPECT_EQ(table.getLastIndex(), 3);
    EXPECT_EQ(table.addresses(), (std::vector<std::string>{"10.0.0.9", "", "::1", ""}));
    std::string entry;
    EXPECT_TRUE(table.makeResolveEntry("https://cdn.example/a/b?x", 0, entry));
    EXPECT_EQ(entry, "cdn.example:443:10.0.0.9");
    EXPECT_TRUE(table.makeResolveEntry("https://cdn.example:8443/a", 2, entry));
    EXPECT_EQ(entry, "cdn.example:8443:[::1]");
    EXPECT_FALSE(table.makeResolveEntry("https://cdn.example/a", 1, entry));
    EXPECT_FALSE(table.makeResolveEntry("https://cdn.example/a", 4, entry));
    EXPECT_FALSE(table.makeResolveEntry("no-scheme/a", 0, entry));
    std::string host;
    EXPECT_TRUE(PatchReplaceIP::getHost("https://h.example?q", host));
    EXPECT_EQ(host, "h.example");
    EXPECT_FALSE(PatchReplaceIP::getHost("https:///path", host));
}

class PatchFallback : public PatchFixture {};

TEST_F(PatchFallback, AddressesAreReachedThroughTheResolveList) {
    // A second server on another loopback address and the same port, reached only through
    // the table; the host name (and its certificate check) stays "localhost".
    testpki::TestCertificates both({"localhost"}, {"127.0.0.1", "127.0.0.2"});
    contentpeer::ContentPeer first(both, "127.0.0.1");
    ASSERT_TRUE(first.start());
    contentpeer::ContentPeer second(both, "127.0.0.2", first.port());
    if (!second.start()) GTEST_SKIP() << "127.0.0.2 cannot be bound here";
    first.setFile("/f.json", "{}");
    first.setFault("/f.json", {Fault::ServerError});
    second.setFile("/f.json", "{\"from\":2}");

    testsupport::TempDir cache;
    std::string table(32, '\0');
    table.replace(0, 7, "no addr");  // not an address: skipped, the next entry is tried
    table.replace(16, 9, "127.0.0.2");
    ASSERT_TRUE(cache.write("Data/PatchReplaceIp.dat", table));
    const std::string oldCache = ZqFileUtils::GetDownloadedCachePath();
    ZqFileUtils::SetDownloadedCachePath(cache.path().c_str());
    ZqFileUtils::ClearSearchPath();

    // The hook trusts the fixture's CA; this pair of servers has its own.
    TestHook* hook = nullptr;
    int state = startManager(manifest({}), &hook, 0, true);
    ZqFileUtils::SetDownloadedCachePath(oldCache.c_str());
    ZqFileUtils::ClearSearchPath();
    ASSERT_EQ(state, PM_INIT_STATE_COMPLETE);
    *hook = TestHook(log, folder.path(), both.caPem());

    std::string out;
    const std::string request = "https://localhost:" + std::to_string(first.port()) + "/f.json";
    EXPECT_EQ(KaroPatchManager::getInstance()->downloadJson(request.c_str(), out, nullptr), PM_JSON_OK);
    EXPECT_EQ(out, "{\"from\":2}");
    EXPECT_EQ(first.requestCount("/f.json"), 4);
    EXPECT_EQ(second.requestCount("/f.json"), 1);
}
