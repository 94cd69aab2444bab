/*
 * Exercises the edition hook KaroPatchManager_Vestan, first alone and then plugged into a running
 * patch manager. The direct tests call its URL, configuration, version and path functions and
 * compare the answers with fixed values; the last test serves a manifest and an archive from the
 * content server and lets the manager start and patch through the hook. Base URLs, locale, cGlobal
 * and the file paths are process-wide, so tests put back what they redirect, partly in TearDown
 * and partly at their own end. The manager is a singleton too, and release() separates one test's
 * state from the next.
 */
#include <gtest/gtest.h>
#include <chrono>
#include <thread>

#include "PatchFixture.h"
#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "model/Account/cGlobal.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "zqrender/ZqFileUtils.h"

using namespace patchtest;

namespace {

// The edition hook as shipped, trusting the test CA through its transfer-option slot.
class TrustingVestan : public KaroPatchManager_Vestan {
public:
    explicit TrustingVestan(std::string caPem) : m_caPem(std::move(caPem)) {}
    // CURL_BLOB_COPY makes curl take its own copy of the PEM bytes, so the blob on this stack
    // frame may vanish before the transfer starts. The const_cast is needed because curl_blob
    // holds a plain void pointer, even for data that curl just reads.
    void setCURLOption(void* handle) override {
        curl_blob blob{const_cast<char*>(m_caPem.data()), m_caPem.size(), CURL_BLOB_COPY};
        curl_easy_setopt(static_cast<CURL*>(handle), CURLOPT_CAINFO_BLOB, &blob);
    }

private:
    std::string m_caPem;
};

class VestanTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops whatever an earlier test left in the singleton before the settings below change
        // under it.
        KaroPatchManager::getInstance()->release();
        loc = CLocalizeManager::sharedClass();
        loc->SetWritableRootPath(root.path().c_str());
        loc->SetLocaleUserWant("EN_us");
        KaroPatchManager_Vestan::setPatchPlatformPath("android");
    }
    void TearDown() override {
        KaroPatchManager::getInstance()->release();
        loc->SetWritableRootPath(nullptr);
        loc->SetLocaleUserWant("");
        // The base URLs are static and outlive the fixture, so zones 0 to 3 are all written back,
        // whether or not the test changed them.
        for (int z = 0; z <= 3; ++z) KaroPatchManager_Vestan::setBaseURL(z, saved[z]);
    }
    testsupport::TempDir root;
    CLocalizeManager* loc = nullptr;
    // Member initialisers run when the fixture object is built, before SetUp and the test body, so
    // these are the URLs from before any change by the test.
    std::string saved[4] = {KaroPatchManager_Vestan::_getBaseURL(0), KaroPatchManager_Vestan::_getBaseURL(1),
                            KaroPatchManager_Vestan::_getBaseURL(2), KaroPatchManager_Vestan::_getBaseURL(3)};
    engine::ScopedLogCapture capture;
};

}  // namespace

TEST_F(VestanTest, ZonesAndUrls) {
    KaroPatchManager_Vestan::setBaseURL(ZONE_REAL, "https://live.example/ZoneReal");
    KaroPatchManager_Vestan::setBaseURL(ZONE_QA, "https://qa.example/ZoneQA");
    KaroPatchManager_Vestan hook;
    EXPECT_EQ(hook.getZone(), ZONE_REAL);
    EXPECT_EQ(hook.getMaxMapKind(), 18);
    // 7 is outside the zones 0 to 3. The two URLs checked next are still those of ZONE_REAL, so an
    // out-of-range zone does not lead to another server.
    hook.setZone(static_cast<eZONE>(7));
    EXPECT_EQ(hook.getURL_ServerState(), "https://live.example/ZoneReal/PatchV63/ServerState.json");
    EXPECT_EQ(hook.getURL_ConfigJSON(), "https://live.example/ZoneReal/PatchV63/KavanRondel.json");
    hook.setZone(ZONE_QA);
    EXPECT_EQ(hook._getBaseURL(), "https://qa.example/ZoneQA");
    for (int z = 0; z <= 3; ++z) EXPECT_EQ(KaroPatchManager_Vestan::_getBaseURL(z).compare(0, 8, "https://"), 0);

    // onInitialize registers the three files; the manifest URL uses the wanted locale in lower case.
    hook.setZone(ZONE_REAL);
    ASSERT_EQ(hook.onInitialize(), 0);
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    EXPECT_EQ(pm->getJsonURL(PATCH_MANAGER_JSON_PATCH), "https://live.example/ZoneReal/PatchV63/en_us/android/patch.json");
    EXPECT_EQ(pm->getJsonURL(PATCH_MANAGER_JSON_SERVER_STATE), hook.getURL_ServerState());
    // A kind that onInitialize did not register is answered with null, so callers have to test the
    // pointer.
    EXPECT_EQ(pm->getCDNJsonInfo(PATCH_MANAGER_JSON_PATCH_SUB), nullptr);
    // The folder keeps the locale as it was set, EN_us, while the URL above has en_us. The two
    // differ on a case-sensitive file system.
    EXPECT_EQ(hook.getDownloadPath(PATCH_MANAGER_JSON_PATCH), root.path() + "_LanguagePack/EN_us/");
    pm->release();
}

TEST_F(VestanTest, ConfigurationAndManifestKeys) {
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    KaroPatchManager_Vestan hook;
    // In turn on one hook: an empty text leaves the threshold as it was; a missing key or a bare
    // number reads as "0".
    struct Case {
        const char* config;
        int64_t threshold;
    };
    // The rows depend on their order. Row 2 stores 250 and the empty text of row 3 keeps it; row 4
    // has no key and goes back to 0; row 5 stores 40, which the unquoted 250 of row 6 replaces
    // with 0.
    const Case cases[] = {{"{\"BigPatch_Condition\":\"\"}", 0},    {"{\"BigPatch_Condition\":\"250\"}", 250},
                          {"{\"BigPatch_Condition\":\"\"}", 250},  {"{}", 0},
                          {"{\"BigPatch_Condition\":\"40\"}", 40}, {"{\"BigPatch_Condition\":250}", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        // Nothing is downloaded here: the text is parsed straight into the manager's document and
        // the completion callback is called by hand, as if a transfer had just ended.
        pm->setJsonURL(PATCH_MANAGER_JSON_CONFIG, "x");
        ASSERT_TRUE(pm->getJsonInfo(PATCH_MANAGER_JSON_CONFIG).parse(c.config));
        hook.onCompleteDownloadJson(PATCH_MANAGER_JSON_CONFIG);
        EXPECT_EQ(hook.getBigPatchCondition(), c.threshold);
    }
    pm->setJsonURL(PATCH_MANAGER_JSON_PATCH, "x");
    // The two keys end up in different singletons: MoneyPartition goes to cGlobal as it is, and
    // the font name goes to the locale manager with "font/" put in front.
    ASSERT_TRUE(pm->getJsonInfo(PATCH_MANAGER_JSON_PATCH).parse("{\"MoneyPartition\":3,\"DefaultFontName\":\"a.ttf\"}"));
    hook.onCompleteDownloadJson(PATCH_MANAGER_JSON_PATCH);
    EXPECT_EQ(cGlobal::sharedClass()->getMoneyPartition(), 3);
    EXPECT_EQ(loc->getDefaultFontFilePath(), "font/a.ttf");
    // cGlobal outlives the test, so the 3 is replaced by 4, the value the last test of these also
    // leaves behind.
    cGlobal::sharedClass()->setMoneyPartition(4);
    pm->release();
}

TEST_F(VestanTest, MapWorkersFollowOption82AtLeastOne) {
    KaroPatchManager_Vestan hook;
    cDataFileManager* previous = gDataFileMan;
    // Without a data file manager there is no option to read, and the hook must answer one worker
    // instead of following the null pointer.
    gDataFileMan = nullptr;
    EXPECT_EQ(hook.getMapResDownloadMaxThreadCount(), 1);
    cDataFileManager* dm = cDataFileManager::sharedClass();
    gDataFileMan = dm;
    const int64_t saved = dm->getClientOption(82);
    // Values below 1 are raised to 1, since a pool of 0 or -3 workers would download nothing; 4
    // passes through unchanged.
    for (auto c : {std::pair<int64_t, int>{0, 1}, {-3, 1}, {4, 4}}) {
        dm->setClientOption(c.first, 82);
        EXPECT_EQ(hook.getMapResDownloadMaxThreadCount(), c.second) << c.first;
    }
    dm->setClientOption(saved, 82);
    // If the global was null before the test, it is left pointing at the shared manager, not set
    // back to null.
    gDataFileMan = previous ? previous : dm;
}

TEST_F(VestanTest, ReadVersionPrefersTheCurrentVersionFile) {
    testsupport::TempDir dir;
    // The steps build on one folder. No file and an empty VersionInfo.ini both give the default
    // 100, while a negative number counts as a version and is clamped to 0.
    EXPECT_EQ(KaroPatchManager_Vestan::ReadVersion(dir.path()), 100);
    ASSERT_TRUE(dir.write("VersionInfo.ini", ""));
    EXPECT_EQ(KaroPatchManager_Vestan::ReadVersion(dir.path()), 100);
    ASSERT_TRUE(dir.write("VersionInfo.ini", "-5\n"));
    EXPECT_EQ(KaroPatchManager_Vestan::ReadVersion(dir.path()), 0);
    ASSERT_TRUE(dir.write("VersionInfo.ini", "3\n"));
    EXPECT_EQ(KaroPatchManager_Vestan::ReadVersion(dir.path()), 3);
    // Both files exist from here on, and the 7 of versioninfo.json wins over the 3 of
    // VersionInfo.ini.
    ASSERT_TRUE(dir.write("versioninfo.json", "{\"MAIN_VERSION\":7}"));
    EXPECT_EQ(KaroPatchManager_Vestan::ReadVersion(dir.path()), 7);
    // A versioninfo.json that does not parse counts as absent: the answer is the 3 of the older
    // file, not the default 100.
    ASSERT_TRUE(dir.write("versioninfo.json", "broken"));
    EXPECT_EQ(KaroPatchManager_Vestan::ReadVersion(dir.path()), 3);
    EXPECT_STREQ(KaroPatchManager_Vestan::getVersionInfoFileName(), "MapResVersionInfo.json");
}

TEST_F(VestanTest, SmallOperations) {
    std::string out;
    char data[] = "abcdef";
    // The arguments have the shape of a curl write callback: 2 times 3 gives 6 bytes appended and
    // returned. A size of 0 or a null buffer returns 0 and leaves the text as it was.
    EXPECT_EQ(KaroPatchManager_Vestan::Write_PatchScriptData(data, 2, 3, &out), 6u);
    EXPECT_EQ(KaroPatchManager_Vestan::Write_PatchScriptData(data, 0, 3, &out), 0u);
    EXPECT_EQ(KaroPatchManager_Vestan::Write_PatchScriptData(nullptr, 1, 3, &out), 0u);
    EXPECT_EQ(out, "abcdef");

    KaroPatchManager_Vestan hook;
    std::vector<PatchDownloadFileInfo> files(1);
    files[0].fileName = "a.zip";
    hook.onUpdatePatchVersion(&files);
    // A null list is ignored, so one update is on record after the two calls.
    hook.onUpdatePatchVersion(nullptr);
    ASSERT_EQ(hook.getAppliedUpdates().size(), 1u);
    EXPECT_EQ(hook.getAppliedUpdates().front()[0].fileName, "a.zip");
    EXPECT_EQ(hook.getCheatDiskFreeSize(), -1);
    EXPECT_FALSE(hook.usePatchReplaceIP());
    EXPECT_FALSE(hook.isSkipCDNPatch());
    hook.setPatchMode(PATCH_MODE_FROM_TUTORIAL);
    // Compared with the number, so that renumbering the enum fails here.
    EXPECT_EQ(hook.getPatchMode(), 4);

    testsupport::TempDir cdn;
    // Copies, not references: both paths are changed below and must be put back from their old
    // text.
    const std::string oldCDN = ZqFileUtils::GetCDNDataPath(), oldCache = ZqFileUtils::GetDownloadedCachePath();
    ZqFileUtils::SetCDNDataPath(cdn.path().c_str());
    KaroPatchManager_Vestan::updateDownloadPath();
    EXPECT_EQ(KaroPatchManager_Vestan::getPatchPlatformPath(), "android");
    // The manager downloads where the hook says: the data folder, which the file cache then reads.
    EXPECT_EQ(hook.getDownloadPath(PATCH_MANAGER_JSON_PATCH), ZqFileUtils::GetCDNDataPath());
    EXPECT_EQ(ZqFileUtils::GetDownloadedCachePath(), ZqFileUtils::GetCDNDataPath());
    ZqFileUtils::SetCDNDataPath(oldCDN.c_str());
    ZqFileUtils::SetDownloadedCachePath(oldCache.c_str());
}

// Builds on PatchFixture for the server, the test CA and the archive helpers. VestanTest's SetUp
// and TearDown do not run here, so the test sets and restores the shared settings itself.
class VestanRun : public PatchFixture {};

TEST_F(VestanRun, TheEditionPatchesFromItsOwnServerLayout) {
    testsupport::TempDir root;
    CLocalizeManager* loc = CLocalizeManager::sharedClass();
    loc->SetWritableRootPath(root.path().c_str());
    loc->SetLocaleUserWant("EN_us");
    const std::string savedBase = KaroPatchManager_Vestan::_getBaseURL(ZONE_REAL);
    KaroPatchManager_Vestan::setBaseURL(ZONE_REAL, peer.baseURL() + "/ZoneReal");
    KaroPatchManager_Vestan::setPatchPlatformPath("android");

    Archive a = archive("a.zip", {{"Data/x.dat", "x"}});
    std::string text = manifest({{1, {a}}}, ",\"MoneyPartition\":2");
    // The fixture serves the files at the server root; the edition asks under its zone folder.
    peer.setFile("/ZoneReal/PatchV63/ServerState.json", "{}");
    peer.setFile("/ZoneReal/PatchV63/KavanRondel.json", "{\"BigPatch_Condition\":\"250\"}");
    peer.setFile("/ZoneReal/PatchV63/en_us/android/patch.json", text);
    peer.setFile("/ZoneReal/PatchV63/en_us/android/files/a.zip", a.bytes);

    // The test does not delete the hook and keeps the pointer just to read results, the last time
    // before pm->release().
    auto* hook = new TrustingVestan(pki.caPem());
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    ASSERT_EQ(pm->initialize(hook), 0);
    // One limit of 60 seconds covers both waits, so a stuck worker fails the test instead of
    // hanging it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Relies on the order of the enum: a state numbered below COMPLETE counts as still in
    // progress. The assert after the loop rejects other ends, a passed deadline included.
    while (pm->getInitializeState() < PM_INIT_STATE_COMPLETE && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_EQ(pm->getInitializeState(), PM_INIT_STATE_COMPLETE);
    EXPECT_EQ(hook->getBigPatchCondition(), 250);
    EXPECT_EQ(cGlobal::sharedClass()->getMoneyPartition(), 2);
    ASSERT_EQ(pm->startPatch(), 0);
    while (pm->getPatchState() == PM_PATCH_STATE_PATCHING && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(pm->getPatchState(), PM_PATCH_STATE_COMPLETE);
    EXPECT_EQ(readFile(root.path() + "_LanguagePack/EN_us/Data/x.dat"), "x");
    // The 1 is the version of the manifest's single entry, so it was written to disk; without a
    // version file the answer would be 100.
    EXPECT_EQ(KaroPatchManager_Vestan::ReadVersion(), 1);
    ASSERT_EQ(hook->getAppliedUpdates().size(), 1u);

    // The manager is released first, so that it is no longer at work when the settings it was
    // started with change back.
    pm->release();
    cGlobal::sharedClass()->setMoneyPartition(4);
    KaroPatchManager_Vestan::setBaseURL(ZONE_REAL, savedBase);
    loc->SetWritableRootPath(nullptr);
    loc->SetLocaleUserWant("");
}
