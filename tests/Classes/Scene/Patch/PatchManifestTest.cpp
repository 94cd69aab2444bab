/*
 * Checks PatchManifest's parsing as plain functions, then the start-up check that KaroPatchManager
 * builds on it. The first tests feed literal JSON and compare the resulting lists, URLs and
 * version records, and one covers the manager's error log. The PatchStartup tests put version
 * files and pack folders into an install folder, serve a manifest, start the manager and compare
 * its answers and the version file it writes. Local files have to be in place before startManager,
 * because start-up is when they are read.
 */
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "PatchFixture.h"
#include "screens/Patch/PatchManifest.h"

using namespace patchtest;

namespace {

// Owns one parsed tree for the length of a test. What cJSON_GetObjectItem returns points into that
// tree, so the Json must outlive its use. Text that does not parse leaves root null, which
// cJSON_Delete accepts.
struct Json {
    explicit Json(const char* text) : root(cJSON_Parse(text)) {}
    ~Json() { cJSON_Delete(root); }
    cJSON* root;
};

}  // namespace

TEST(PatchManifest, FileListsSortByVersionAndSumTheirSizes) {
    // Three of the five entries count. The one without a Version and the one whose Version is the
    // text "4" are dropped, and the rest come out ascending although they are listed as 3, 1, 2.
    Json j(R"({"UpdateFileList":[
        {"Version":3,"File":[{"FileName":"c.zip","size":30,"UnZipSize":300}]},
        {"Version":1,"File":[{"FileName":"a.zip","size":10,"UnZipSize":100},
                             {"FileName":"a2.zip","size":5000000000,"UnZipSize":1}]},
        {"Version":2,"File":[{"size":99},{"FileName":"b.zip"}]},
        {"File":[{"FileName":"skipped.zip"}]},
        {"Version":"4","File":[]}]})");
    std::vector<PatchDataInfo> list;
    PatchManifest::analyzePatchFile(cJSON_GetObjectItem(j.root, "UpdateFileList"), list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].version, 1);
    EXPECT_EQ(list[1].version, 2);
    EXPECT_EQ(list[2].version, 3);
    EXPECT_EQ(PatchManifest::latestVersion(list), 3);
    // 10 + 5000000000 is more than 32 bits can hold, so the sum shows that sizes are kept and
    // added in 64 bits. The unpacked sizes give 100 + 1 = 101.
    EXPECT_EQ(list[0].zipSize, 5000000010ull);
    EXPECT_EQ(list[0].unzipSize, 101ull);
    EXPECT_EQ(list[0].fileNames, (std::vector<std::string>{"a.zip", "a2.zip"}));
    // A file without a name is dropped together with its size of 99. One with a name but no size
    // is kept, with -1 for "not given".
    EXPECT_EQ(list[1].fileNames, (std::vector<std::string>{"b.zip"}));
    EXPECT_EQ(list[1].fileSizes, (std::vector<int64_t>{-1}));
}

TEST(PatchManifest, UnusableSizesAndDigestsNeverMatch) {
    Json j(R"({"UpdateFileList":[{"Version":1,"File":[
        {"FileName":"neg.zip","size":-5,"sha256":"zz"},
        {"FileName":"frac.zip","size":1.5},
        {"FileName":"ok.zip","size":7,"sha256":"ABCDEF0123456789abcdef0123456789ABCDEF0123456789abcdef0123456789"}]}]})");
    std::vector<PatchDataInfo> list;
    PatchManifest::analyzePatchFile(cJSON_GetObjectItem(j.root, "UpdateFileList"), list);
    ASSERT_EQ(list.size(), 1u);
    // A size that is given but cannot be a byte count, such as -5 or 1.5, becomes -2. That keeps
    // it apart from the -1 of a missing size, and no real file can have it.
    EXPECT_EQ(list[0].fileSizes, (std::vector<int64_t>{-2, -2, 7}));
    // The malformed digest "zz" becomes "!", which equals no hex digest, so the file cannot pass
    // the comparison. A missing digest is the empty text instead. A valid one is folded to lower
    // case, so that the manifest's spelling does not matter.
    EXPECT_EQ(list[0].fileSha256[0], "!");
    EXPECT_EQ(list[0].fileSha256[1], "");
    EXPECT_EQ(list[0].fileSha256[2], "abcdef0123456789abcdef0123456789abcdef0123456789abcdef0123456789");
    // Unusable sizes stay out of the total: it is 7, not 7 - 2 - 2 = 3.
    EXPECT_EQ(list[0].zipSize, 7u);
}

TEST(PatchManifest, BaseUrlComesFromTheManifestFolder) {
    // The query part has to be cut off together with the file name, or it would end up in the
    // middle of the archive URLs.
    const std::string manifestURL = "https://cdn/ZoneReal/PatchV63/en_us/android/patch.json?20260001012";
    // The marker is replaced by the manifest's folder without its last slash: ".../android" and
    // "/files/" and then "a.zip" give the URL expected here.
    Json with(R"({"UpdateBaseURL":"##CURPATH##/files/"})");
    EXPECT_EQ(PatchManifest::baseURL(with.root, manifestURL) + "a.zip",
              "https://cdn/ZoneReal/PatchV63/en_us/android/files/a.zip");
    Json without(R"({"UpdateFileList":[]})");
    // A missing key gives the manifest's own folder, again without a slash at the end. A value of
    // the wrong type, the number 5 below, is treated the same way.
    EXPECT_EQ(PatchManifest::baseURL(without.root, manifestURL), "https://cdn/ZoneReal/PatchV63/en_us/android");
    Json wrongType(R"({"UpdateBaseURL":5})");
    EXPECT_EQ(PatchManifest::baseURL(wrongType.root, manifestURL), "https://cdn/ZoneReal/PatchV63/en_us/android");
}

TEST(PatchManifest, SubUpdateMembersSplitIntoMapPacksAndPackages) {
    // The key decides where a member goes: "map_5" becomes a map pack and "voice" a sub package.
    // The empty key and the member that is a number are skipped, which leaves a single package.
    Json j(R"({"SubUpdate":{
        "map_5":{"UpdateFileList":[{"Version":2,"File":[{"FileName":"m5.zip"}]}]},
        "voice":{"UpdateFileList":[{"Version":4,"File":[{"FileName":"v.zip"}]}]},
        "":{"UpdateFileList":[{"Version":1,"File":[]}]},
        "bad":7}})");
    PatchManifest::Lists lists;
    PatchManifest::readLists(j.root, lists);
    ASSERT_EQ(lists.map.count("map_5"), 1u);
    ASSERT_EQ(lists.map["map_5"].size(), 1u);
    EXPECT_EQ(lists.map["map_5"][0].kind, PATCH_KIND_MAP);
    EXPECT_EQ(lists.map["map_5"][0].name, "map_5");
    ASSERT_EQ(lists.sub.count("voice"), 1u);
    EXPECT_EQ(lists.sub["voice"][0].kind, PATCH_KIND_SUB);
    EXPECT_EQ(lists.sub.size(), 1u);
    EXPECT_EQ(PatchManifest::makeMapResKey(3), "map_3");
}

TEST(PatchManifest, MalformedVersionFilesChangeNothing) {
    // Valid JSON of the wrong shape has to be as harmless as text that is no JSON: a version given
    // as a string, a number far beyond int, and an array and an object in each other's place.
    const char* texts[] = {"", "not json", "[1,2]", "{\"MAIN_VERSION\":\"7\"}", "{\"MAIN_VERSION\":1e300}",
                           "{\"MAP_VERSION\":{\"VERSION_INFO\":[1],\"RESERVE_DOWNLOAD_MAPNO\":{\"a\":1}}}"};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        PatchManifest::Versions v;
        // Starts from 5, so that "left alone" can be told from "set to 0".
        v.mainVersion = 5;
        PatchManifest::readVersionFile(t, v);
        EXPECT_EQ(v.mainVersion, 5);
        EXPECT_TRUE(v.map.empty());
        EXPECT_TRUE(v.reserved.empty());
    }
    // The older format is a bare number on the first line, so the 9 on the second line is ignored
    // and -5 is clamped to 0. A number too large for an int is clamped to the largest one instead
    // of wrapping round.
    EXPECT_EQ(PatchManifest::readLegacyMainVersion("-5\n9"), 0);
    EXPECT_EQ(PatchManifest::readLegacyMainVersion("42"), 42);
    EXPECT_EQ(PatchManifest::readLegacyMainVersion("99999999999999999999"), 0x7FFFFFFF);
}

TEST(PatchManifest, VersionFileRoundTripsAndDropsEmptyMapVersions) {
    PatchManifest::Versions v;
    v.mainVersion = 4;
    v.sub["voice"] = 2;
    v.map["map_3"] = 1;
    v.lastCheckMapNo = 17;
    v.reserved = {5, 2};
    PatchManifest::Versions back;
    // Writes and reads back in one step, so a field that the writer and the reader treat
    // differently shows up as a difference between v and back.
    ASSERT_TRUE(PatchManifest::readVersionFile(PatchManifest::writeVersionFile(v).c_str(), back));
    EXPECT_EQ(back.mainVersion, 4);
    EXPECT_EQ(back.sub, v.sub);
    EXPECT_EQ(back.map, v.map);
    EXPECT_EQ(back.lastCheckMapNo, 17);
    EXPECT_EQ(back.reserved, (std::set<int>{2, 5}));
    const std::string text = PatchManifest::writeVersionFile(v);
    // Parsing hides the order of the members, so the positions in the raw text are compared: main
    // version first, then sub packages, then map packs.
    EXPECT_LT(text.find("MAIN_VERSION"), text.find("SUB_VERSION"));
    EXPECT_LT(text.find("SUB_VERSION"), text.find("MAP_VERSION"));
}

TEST(PatchManifest, ByteOrderMarkIsStrippedOnlyBeforeText) {
    // These three bytes are the UTF-8 byte order mark, which would otherwise stand in front of the
    // first brace.
    std::string withText = "\xEF\xBB\xBF{}";
    PatchManifest::stripBOM(withText);
    EXPECT_EQ(withText, "{}");
    // With nothing after the mark, the text is left as it is and does not become empty.
    std::string onlyMark = "\xEF\xBB\xBF";
    PatchManifest::stripBOM(onlyMark);
    EXPECT_EQ(onlyMark, "\xEF\xBB\xBF");
}

TEST(PatchErrorLog, KeepsTheLastFiveLinesOfAtMost1023Characters) {
    engine::ScopedLogCapture capture;
    // The history is static, so lines logged by earlier tests would otherwise be counted here; it
    // is cleared again at the end for the tests that follow.
    KaroPatchManager::clearErrorLogHistory();
    for (int i = 1; i <= 6; ++i) KaroPatchManager::errorLog("PM_LOG : WARNING!! line %d", i);
    auto history = KaroPatchManager::getErrorLogHistory();
    ASSERT_EQ(history.size(), 5u);
    EXPECT_EQ(history.front(), "PM_LOG : WARNING!! line 2");
    EXPECT_EQ(history.back(), "PM_LOG : WARNING!! line 6");
    // The 5000 characters are cut to 1023, which together with the ending zero fills 1024 bytes.
    KaroPatchManager::errorLog("%s", std::string(5000, 'x').c_str());
    EXPECT_EQ(KaroPatchManager::getErrorLogHistory().back().size(), 1023u);
    KaroPatchManager::clearErrorLogHistory();
}

// --- the start-up check against the content server ---

class PatchStartup : public PatchFixture {};

TEST_F(PatchStartup, PendingListHoldsTheVersionsAboveTheInstalledOne) {
    ASSERT_TRUE(folder.write("versioninfo.json", "{\"MAIN_VERSION\":1}"));
    // Each version's archive has its own sizes, so the sizes to download name the pending versions.
    Archive one = archive("one.zip", {{"one.txt", std::string(64, 'x')}});
    Archive two = archive("two.zip", {{"two.txt", "ab"}});
    Archive three = archive("three.zip", {{"three.txt", "abcd"}, {"more.txt", "efgh"}});
    // Listed as 3, 1, 2 on purpose: what is pending must not depend on the manifest's order.
    std::string text = manifest({{3, {three}}, {1, {one}}, {2, {two}}});
    ASSERT_EQ(startManager(text), PM_INIT_STATE_COMPLETE);
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    EXPECT_EQ(pm->getCDNVersion(PATCH_MANAGER_JSON_PATCH), 1);
    EXPECT_EQ(pm->getLatestCDNVersion(PATCH_MANAGER_JSON_PATCH), 3);
    // With version 1 installed, versions 2 and 3 are pending. The total is the sum of their two
    // archives, and the next check takes the larger one alone.
    EXPECT_EQ(pm->getDownloadTotalZipFileSize(), two.bytes.size() + three.bytes.size());
    EXPECT_EQ(pm->getNeedCDNBiggestZipFileSize(), std::max(two.bytes.size(), three.bytes.size()));
    EXPECT_EQ(pm->getNeedCDNPatchSize(), 10u);  // 2 + 8 unpacked bytes: version 1's 64 are installed
    EXPECT_EQ(pm->getCDNJsonInfo(PATCH_MANAGER_JSON_PATCH)->baseURL, url("/PatchV63/en_us/android/files/"));
    // Each content file was asked once, with the cache-busting stamp ending in 2.
    EXPECT_EQ(peer.requestCount("/PatchV63/ServerState.json"), 1);
    EXPECT_EQ(peer.lastQuery(manifestPath()).back(), '2');
}

TEST_F(PatchStartup, OlderVersionFilesMigrateAndAreDeleted) {
    // The state is spread over three older files: main version, sub packages and map packs.
    // Start-up has to gather them into one versioninfo.json, clamping the -5 to 0 on the way.
    ASSERT_TRUE(folder.write("VersionInfo.ini", "-5\n"));
    ASSERT_TRUE(folder.write("SubVersionInfo.json", "{\"voice\":3}"));
    // "map_2" stands here twice. The later value, 2, wins, and the duplicate is reported in the
    // error log, which the end of the test looks for.
    ASSERT_TRUE(folder.write("MapResVersionInfo.json",
                             "{\"LAST_CHECK_MAPNO\":17,\"map_2\":1,\"map_2\":2,\"RESERVE_DOWNLOAD_MAPNO\":[4,40]}"));
    Archive m = archive("m4.zip", {{"spr/m4/x", "x"}});
    std::string text = manifest({}, ",\"SubUpdate\":{\"map_4\":{\"UpdateFileList\":[{\"Version\":1,\"File\":[]}]}}");
    // The last argument is the minimum main version. With 0 it does not lift the migrated version,
    // which stays 0.
    ASSERT_EQ(startManager(text, nullptr, 0), PM_INIT_STATE_COMPLETE);
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    EXPECT_EQ(pm->getCDNVersion(PATCH_MANAGER_JSON_PATCH), 0);
    EXPECT_EQ(pm->getSubCDNVersion(PATCH_MANAGER_JSON_PATCH, "voice"), 3);
    EXPECT_EQ(pm->getMapResVersion(PATCH_MANAGER_JSON_PATCH, "map_2"), 2);
    EXPECT_FALSE(exists(folder.file("VersionInfo.ini")));
    EXPECT_FALSE(exists(folder.file("SubVersionInfo.json")));
    EXPECT_FALSE(exists(folder.file("MapResVersionInfo.json")));
    // The old files are gone by now, so the migrated values are looked up in the new file as well
    // as in the manager.
    PatchManifest::Versions written;
    ASSERT_TRUE(PatchManifest::readVersionFile(readFile(folder.file("versioninfo.json")).c_str(), written));
    EXPECT_EQ(written.sub["voice"], 3);
    EXPECT_EQ(written.map["map_2"], 2);
    EXPECT_EQ(written.lastCheckMapNo, 17);
    // Main version 0 with minimum 0 is a fresh install: no map pack stays reserved.
    EXPECT_TRUE(written.reserved.empty());
    bool warned = false;
    for (auto& line : KaroPatchManager::getErrorLogHistory()) warned |= line.find("duplicate map key") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(PatchStartup, FirstMapCheckRecordsInstalledPacksAndReservesTheRest) {
    ASSERT_TRUE(folder.write("versioninfo.json", "{\"MAIN_VERSION\":5}"));
    // No map versions are recorded yet, so the files under spr/m3 and spr/m6 are the sole sign
    // that these packs are installed.
    ASSERT_TRUE(folder.write("spr/m3/a.png", "x"));
    ASSERT_TRUE(folder.write("spr/m6/a.png", "x"));
    std::string text = manifest({}, R"(,"SubUpdate":{
        "map_3":{"UpdateFileList":[{"Version":1,"File":[]}]},
        "map_4":{"UpdateFileList":[{"Version":1,"File":[]}]},
        "map_6":{"UpdateFileList":[{"Version":1,"File":[]},{"Version":2,"File":[]}]},
        "map_18":{"UpdateFileList":[{"Version":1,"File":[]}]}})");
    ASSERT_EQ(startManager(text), PM_INIT_STATE_COMPLETE);
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    EXPECT_FALSE(pm->isFreshInstall());
    // A pack found on disk is recorded as version 1, whatever the manifest offers. For map_3 that
    // is the newest. For map_6 the manifest has version 2, so it is reserved, together with map_4,
    // which is not on disk. map_18 lies past the last map number, 17, and is left out.
    EXPECT_EQ(pm->getMapResVersion(PATCH_MANAGER_JSON_PATCH, "map_3"), 1);
    EXPECT_EQ(pm->getMapResVersion(PATCH_MANAGER_JSON_PATCH, "map_6"), 1);
    EXPECT_EQ(pm->getReservedMapDownloads(), (std::set<int>{4, 6}));
    EXPECT_EQ(pm->getLastCheckMapNo(), 17);
    EXPECT_TRUE(pm->isExistForceMapResPatch());
    // Numbers outside the map range are refused with false and leave the reserved set as it was.
    EXPECT_FALSE(pm->setNeedForceMapResDownload(18, true));
    EXPECT_FALSE(pm->setNeedForceMapResDownload(-1, true));
    EXPECT_EQ(pm->getReservedMapDownloads(), (std::set<int>{4, 6}));

    // Version 0 erases the entry from the file.
    pm->setMapResVersion(PATCH_MANAGER_JSON_PATCH, "map_3", 0);
    PatchManifest::Versions written;
    // The file is read right after the call, so the setter must have saved it before returning.
    // The other pack and the reservations must survive that rewrite.
    ASSERT_TRUE(PatchManifest::readVersionFile(readFile(folder.file("versioninfo.json")).c_str(), written));
    EXPECT_EQ(written.map.count("map_3"), 0u);
    EXPECT_EQ(written.map["map_6"], 1);
    EXPECT_EQ(written.reserved, (std::set<int>{4, 6}));
}

TEST_F(PatchStartup, LaterChecksReserveNewAndOutdatedPacks) {
    ASSERT_TRUE(folder.write("versioninfo.json", R"({"MAIN_VERSION":5,
        "MAP_VERSION":{"VERSION_INFO":{"map_1":1,"map_2":2},"LAST_CHECK_MAPNO":9,"RESERVE_DOWNLOAD_MAPNO":[]}})"));
    // map_2 stands at version 2 both in the file and in the manifest, so nothing is due for it.
    // map_1 is at 1 while its highest manifest version is 3.
    std::string text = manifest({}, R"(,"SubUpdate":{
        "map_1":{"UpdateFileList":[{"Version":1,"File":[]},{"Version":3,"File":[]}]},
        "map_2":{"UpdateFileList":[{"Version":2,"File":[]}]},
        "map_5":{"UpdateFileList":[{"Version":1,"File":[]}]},
        "map_12":{"UpdateFileList":[{"Version":1,"File":[]}]}})");
    ASSERT_EQ(startManager(text), PM_INIT_STATE_COMPLETE);
    // map_1 is outdated, map_12 was added after the last check; map_5 was there and is not installed.
    EXPECT_EQ(KaroPatchManager::getInstance()->getReservedMapDownloads(), (std::set<int>{1, 12}));
}

TEST_F(PatchStartup, MinimumVersionRaisesAnEmptyInstall) {
    // There is no version file, so the installed version would be 0 and the minimum of 3 lifts it
    // to 3. The install still counts as fresh, and the lifted version is saved to disk.
    ASSERT_EQ(startManager(manifest({{1, {}}, {4, {}}}), nullptr, 3), PM_INIT_STATE_COMPLETE);
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    EXPECT_EQ(pm->getCDNVersion(PATCH_MANAGER_JSON_PATCH), 3);
    EXPECT_TRUE(pm->isFreshInstall());
    PatchManifest::Versions written;
    ASSERT_TRUE(PatchManifest::readVersionFile(readFile(folder.file("versioninfo.json")).c_str(), written));
    EXPECT_EQ(written.mainVersion, 3);
}

TEST_F(PatchStartup, AFailedContentDownloadEndsInFail) {
    peer.setFile("/PatchV63/ServerState.json", "{}");
    // The server state is served normally and the configuration answers with a server error, so
    // one bad content file is enough to fail the whole start-up.
    peer.setFault("/PatchV63/KavanRondel.json", {contentpeer::Fault::ServerError});
    TestHook* hook = new TestHook(log, folder.path(), pki.caPem());
    hook->urls[PATCH_MANAGER_JSON_SERVER_STATE] = url("/PatchV63/ServerState.json");
    hook->urls[PATCH_MANAGER_JSON_CONFIG] = url("/PatchV63/KavanRondel.json");
    hook->urls[PATCH_MANAGER_JSON_PATCH] = url(manifestPath());
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    ASSERT_EQ(pm->initialize(hook), 0);
    ASSERT_TRUE(log->waitFor([&] { return !log->initEnds.empty(); }));
    EXPECT_EQ(log->initEnds, (std::vector<int>{PM_INIT_STATE_FAIL}));
    // The hook's report and the manager's own state are separate, so the state is read after this
    // second wait and not straight after the report.
    waitForStoredState();
    EXPECT_EQ(pm->getInitializeState(), PM_INIT_STATE_FAIL);
    // Four requests are the first attempt and three repeats, after which start-up gives up.
    EXPECT_EQ(peer.requestCount("/PatchV63/KavanRondel.json"), 4);
    // After a failed start-up both calls are refused with 8, and the refused check reports
    // PM_CHECK_FAIL, so nobody waits for a check that did not begin.
    EXPECT_EQ(pm->startPatch(), 8);
    EXPECT_EQ(pm->checkNeedPatchFile(), 8);
    EXPECT_EQ(pm->getBackgroundCheckState(), PM_CHECK_FAIL);
}

TEST_F(PatchStartup, NullHookAndAnUnparsableManifest) {
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    // A missing hook is reported twice, by the return value 14 and by the state. The same manager
    // can be started again afterwards, as the next step does.
    EXPECT_EQ(pm->initialize(nullptr), 14);
    EXPECT_EQ(pm->getInitializeState(), PM_INIT_STATE_FAIL);
    // Text that is no JSON leaves the document empty and the manifest step fails.
    EXPECT_EQ(startManager("\xEF\xBB\xBF{ this is not json"), PM_INIT_STATE_FAIL);
    bool logged = false;
    // Looks for part of the message, so rewording that log line in the manager breaks this test.
    for (auto& line : KaroPatchManager::getErrorLogHistory()) logged |= line.find("jsonInfo.empty()") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(PatchStartup, ABomManifestParsesAndReleaseReturnsToNone) {
    ASSERT_EQ(startManager("\xEF\xBB\xBF" + manifest({{2, {}}})), PM_INIT_STATE_COMPLETE);
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    EXPECT_EQ(pm->getLatestCDNVersion(PATCH_MANAGER_JSON_PATCH), 2);
    pm->release();
    // After release() the getters answer null, so pointers to the hook's state or a document must
    // not be expected to come back until the next start.
    EXPECT_EQ(pm->getInitializeState(), PM_INIT_STATE_NONE);
    EXPECT_EQ(pm->getCDNJsonInfo(PATCH_MANAGER_JSON_PATCH), nullptr);
    EXPECT_EQ(pm->getState(), nullptr);
}
