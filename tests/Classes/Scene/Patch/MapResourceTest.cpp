// Map packs against the loopback content server: the need check, the space check, the start
// gate that lets a limited number of packs transfer at once, and removal.
#include "PatchFixture.h"
#include "screens/Patch/PatchUtil.h"
#include "zqrender/ZqSystem.h"

using namespace patchtest;

namespace {

struct MapLog {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<int> downloaded, removed;
    template <class Pred>
    bool waitFor(Pred pred, int seconds = 60) {
        std::unique_lock<std::mutex> l(lock);
        return changed.wait_for(l, std::chrono::seconds(seconds), pred);
    }
};

class MapHook : public TestHook {
public:
    MapHook(std::shared_ptr<HookLog> log, std::shared_ptr<MapLog> maps, std::string folder, std::string ca)
        : TestHook(std::move(log), std::move(folder), std::move(ca)), m_maps(std::move(maps)) {}
    int64_t cheatFree = -1;
    int limit = 1;
    int64_t getCheatDiskFreeSize() override { return cheatFree; }
    int getMapResDownloadMaxThreadCount() override { return limit; }
    void onDownloadedMapResource(int mapKind) override {
        {
            std::lock_guard<std::mutex> l(m_maps->lock);
            m_maps->downloaded.push_back(mapKind);
        }
        m_maps->changed.notify_all();
    }
    void onRemovedMapResource(int mapKind) override {
        std::lock_guard<std::mutex> l(m_maps->lock);
        m_maps->removed.push_back(mapKind);
    }

private:
    std::shared_ptr<MapLog> m_maps;
};

class MapResource : public PatchFixture {
protected:
    void TearDown() override {
        zqSetFreeSpaceOverride(-1);
        PatchFixture::TearDown();
    }

    // A "SubUpdate" member of one pack version with one archive.
    std::string pack(int mapKind, int version, const Archive& a) {
        peer.setFile("/PatchV63/en_us/android/files/" + a.name, a.bytes);
        return "\"map_" + std::to_string(mapKind) + "\":{\"UpdateFileList\":[{\"Version\":" + std::to_string(version) +
               ",\"File\":[{\"FileName\":\"" + a.name + "\",\"size\":" + std::to_string(a.bytes.size()) +
               ",\"UnZipSize\":" + std::to_string(a.unzip) + ",\"sha256\":\"" + contentpeer::sha256Hex(a.bytes) +
               "\"}]}]}";
    }
    Archive mapArchive(int mapKind, const std::string& body) {
        const std::string m = std::to_string(mapKind);
        return archive("m" + m + ".zip", {{"spr/m" + m + "/board.png", body}});
    }

    MapHook* start(const std::string& packs, int limit = 1) {
        const std::string text = manifest({}, ",\"SubUpdate\":{" + packs + "}");
        peer.setFile("/PatchV63/ServerState.json", "{\"ServerState\":\"on\"}");
        peer.setFile("/PatchV63/KavanRondel.json", "{}");
        peer.setFile(manifestPath(), text);
        auto* hook = new MapHook(log, maps, folder.path(), pki.caPem());
        hook->urls[PATCH_MANAGER_JSON_SERVER_STATE] = url("/PatchV63/ServerState.json");
        hook->urls[PATCH_MANAGER_JSON_CONFIG] = url("/PatchV63/KavanRondel.json");
        hook->urls[PATCH_MANAGER_JSON_PATCH] = url(manifestPath());
        hook->limit = limit;
        log->initEnds.clear();
        EXPECT_EQ(KaroPatchManager::getInstance()->initialize(hook), 0);
        EXPECT_TRUE(log->waitFor([&] { return !log->initEnds.empty(); }));
        EXPECT_EQ(log->initEnds.back(), PM_INIT_STATE_COMPLETE);
        return hook;
    }

    bool waitDownloaded(size_t count) {
        return maps->waitFor([&] { return maps->downloaded.size() >= count; });
    }

    std::shared_ptr<MapLog> maps = std::make_shared<MapLog>();
    KaroPatchManager* pm = KaroPatchManager::getInstance();
};

TEST_F(MapResource, PackMissingFromTheManifestNeedsNothing) {
    start(pack(3, 1, mapArchive(3, "three")));
    EXPECT_FALSE(pm->isNeedMapDownload(7));
    EXPECT_EQ(pm->startPatchMapResource(7), 0);
    EXPECT_EQ(pm->getMapResDownloadState(7), MAP_RES_DOWNLOAD_NONE);
    EXPECT_EQ(pm->getMapResDownloadProgressPercent(7), 0);
    EXPECT_TRUE(pm->isFinishAllMapResDownload());
}

TEST_F(MapResource, DownloadInstallsRecordsAndRemovalMakesItNeededAgain) {
    const Archive a = mapArchive(3, std::string(3000, 'x'));
    start(pack(3, 2, a));
    ASSERT_TRUE(pm->isNeedMapDownload(3));
    uint64_t biggest = 0;
    EXPECT_EQ(pm->getNeedMapResourceCapacity(3, &biggest, true), 3000u);
    EXPECT_EQ(biggest, a.bytes.size());

    ASSERT_EQ(pm->startPatchMapResource(3), 0);
    ASSERT_TRUE(waitDownloaded(1));
    EXPECT_EQ(pm->getMapResDownloadState(3), MAP_RES_DOWNLOAD_COMPLETE);
    EXPECT_EQ(pm->getMapResDownloadProgressPercent(3), 100);
    EXPECT_EQ(readFile(folder.path() + "spr/m3/board.png"), std::string(3000, 'x'));
    EXPECT_FALSE(exists(folder.path() + "m3.zip"));
    EXPECT_EQ(pm->getMapResVersion(PATCH_MANAGER_JSON_PATCH, "map_3"), 2);
    EXPECT_NE(readFile(folder.path() + "versioninfo.json").find("map_3"), std::string::npos);
    EXPECT_FALSE(pm->isNeedMapDownload(3));
    EXPECT_EQ(pm->getNeedMapResourceCapacity(3, &biggest, true), 0u);
    EXPECT_EQ(biggest, 0u);
    EXPECT_EQ(pm->getNeedMapResourceCapacity(3, nullptr, false), 3000u);
    EXPECT_EQ(pm->getReserveMapDownloadSize(), 0u);

    EXPECT_EQ(pm->removeMapResource(3), 0);
    EXPECT_EQ(pm->getMapResVersion(PATCH_MANAGER_JSON_PATCH, "map_3"), 0);
    EXPECT_TRUE(pm->isNeedMapDownload(3));
    std::lock_guard<std::mutex> l(maps->lock);
    EXPECT_EQ(maps->removed, std::vector<int>{3});
}

TEST_F(MapResource, RemovalChecksAndAMissingFolder) {
    EXPECT_EQ(pm->removeMapResource(3), 14);  // no hook before initialize
    start(pack(4, 1, mapArchive(4, "four")));
    EXPECT_EQ(pm->removeMapResource(-1), 9);
    EXPECT_EQ(pm->removeMapResource(18), 9);
    // Never installed: nothing to delete, yet the hook hears of it.
    EXPECT_EQ(pm->removeMapResource(4), 0);
    std::lock_guard<std::mutex> l(maps->lock);
    EXPECT_EQ(maps->removed, std::vector<int>{4});
}

TEST_F(MapResource, WithALimitOfOneTheSecondPackWaitsAtTheGate) {
    const Archive a3 = mapArchive(3, std::string(20000, 'a'));
    const Archive a5 = mapArchive(5, std::string(500, 'b'));
    start(pack(3, 1, a3) + "," + pack(5, 1, a5), 1);
    contentpeer::Fault stall;
    stall.kind = contentpeer::Fault::Stall;
    stall.n = 100;
    stall.times = 1;
    peer.setFault("/PatchV63/en_us/android/files/m3.zip", stall);

    ASSERT_EQ(pm->startPatchMapResource(3), 0);
    ASSERT_TRUE(peer.waitStalled(30));
    EXPECT_EQ(pm->startPatchMapResource(3), 10);  // still running
    ASSERT_EQ(pm->startPatchMapResource(5), 0);
    EXPECT_EQ(pm->getMapResDownloadState(3), MAP_RES_DOWNLOAD_DOWNLOADING);
    EXPECT_EQ(pm->getMapResDownloadState(5), MAP_RES_DOWNLOAD_START);
    EXPECT_FALSE(pm->isFinishAllMapResDownload());
    // Map 5 waits: its biggest zip and all its unzipped bytes are still to come.
    EXPECT_GE(pm->getReserveMapDownloadSize(), a5.bytes.size() + 500u);
    EXPECT_EQ(peer.requestCount("/PatchV63/en_us/android/files/m5.zip"), 0);
    EXPECT_EQ(pm->getMapResDownloadState(5), MAP_RES_DOWNLOAD_START);

    peer.releaseStall();
    ASSERT_TRUE(waitDownloaded(2));
    {
        std::lock_guard<std::mutex> l(maps->lock);
        EXPECT_EQ(maps->downloaded, (std::vector<int>{3, 5}));
    }
    EXPECT_EQ(pm->getMapResDownloadState(5), MAP_RES_DOWNLOAD_COMPLETE);
    EXPECT_EQ(readFile(folder.path() + "spr/m5/board.png"), std::string(500, 'b'));
}

TEST_F(MapResource, AWorkerStoppedAtTheGateLeavesTheCountAlone) {
    start(pack(3, 1, mapArchive(3, std::string(20000, 'a'))) + "," + pack(5, 1, mapArchive(5, "b")), 1);
    contentpeer::Fault stall;
    stall.kind = contentpeer::Fault::Stall;
    stall.n = 100;
    stall.times = 1;
    peer.setFault("/PatchV63/en_us/android/files/m3.zip", stall);
    ASSERT_EQ(pm->startPatchMapResource(3), 0);
    ASSERT_TRUE(peer.waitStalled(30));
    ASSERT_EQ(pm->startPatchMapResource(5), 0);
    pm->exitMapJobThread(5);
    EXPECT_EQ(KaroPatchManager::m_mapResWorkingThreadCount.load(), 1);
    EXPECT_EQ(pm->getMapResDownloadState(5), MAP_RES_DOWNLOAD_START);
    EXPECT_EQ(peer.requestCount("/PatchV63/en_us/android/files/m5.zip"), 0);
    peer.releaseStall();
    ASSERT_TRUE(waitDownloaded(1));
}

TEST_F(MapResource, FreeSpaceEqualToTheNeedIsEnough) {
    const Archive a = mapArchive(6, std::string(4000, 'z'));
    MapHook* hook = start(pack(6, 1, a));
    const uint64_t need = 4000u + a.bytes.size();

    hook->cheatFree = 0;  // the hook's stand-in, in mebibytes
    EXPECT_EQ(pm->getFreeDiskSpace(), 0);
    EXPECT_EQ(pm->startPatchMapResource(6), 11);
    EXPECT_EQ(pm->getMapResDownloadState(6), MAP_RES_DOWNLOAD_NONE);
    hook->cheatFree = 2;
    EXPECT_EQ(pm->getFreeDiskSpace(), 2 * 1048576);

    hook->cheatFree = -1;  // the render library's query, here behind its stand-in
    zqSetFreeSpaceOverride(static_cast<int64_t>(need) - 1);
    EXPECT_EQ(pm->startPatchMapResource(6), 11);
    zqSetFreeSpaceOverride(static_cast<int64_t>(need));
    EXPECT_EQ(pm->startPatchMapResource(6), 0);
    ASSERT_TRUE(waitDownloaded(1));
    EXPECT_EQ(pm->getMapResDownloadState(6), MAP_RES_DOWNLOAD_COMPLETE);
}

}  // namespace
