// A map pack whose download failed, against the loopback content server: the versions of the
// entries finished before the failure stay recorded, nothing of the failed archive is left, and
// a new start fetches only what is still missing.
#include <string>
#include <vector>

#include "PatchFixture.h"
#include "screens/Patch/MapResTypes.h"
#include "support/WallGuard.h"

namespace {

using patchtest::Archive;

class MapPackChecksTest : public patchtest::PatchFixture {
protected:
    static std::string served(const std::string& name) { return "/PatchV63/en_us/android/files/" + name; }
    // The "SubUpdate" member of map 3 with one archive for each version.
    std::string pack(const std::vector<std::pair<int, Archive>>& entries) {
        std::string list;
        for (const auto& e : entries) {
            peer.setFile(served(e.second.name), e.second.bytes);
            list += (list.empty() ? "" : ",") + std::string("{\"Version\":") + std::to_string(e.first) +
                    ",\"File\":[{\"FileName\":\"" + e.second.name + "\",\"size\":" +
                    std::to_string(e.second.bytes.size()) + ",\"UnZipSize\":" + std::to_string(e.second.unzip) +
                    ",\"sha256\":\"" + contentpeer::sha256Hex(e.second.bytes) + "\"}]}";
        }
        return ",\"SubUpdate\":{\"map_3\":{\"UpdateFileList\":[" + list + "]}}";
    }
    // Waits (bounded) until the pack's worker has ended and a new start is taken.
    int startWhenFree() {
        testsupport::WallGuard guard;
        int rc = pm->startPatchMapResource(3);
        while (rc == 10 && !guard.expired()) {
            std::this_thread::yield();
            rc = pm->startPatchMapResource(3);
        }
        return rc;
    }
    int waitEnd() {
        testsupport::WallGuard guard;
        while (pm->getMapResDownloadState(3) < MAP_RES_DOWNLOAD_COMPLETE && !guard.expired()) std::this_thread::yield();
        return pm->getMapResDownloadState(3);
    }
    KaroPatchManager* pm = KaroPatchManager::getInstance();
};

TEST_F(MapPackChecksTest, AFailedPackKeepsItsFinishedEntriesAndTheNextStartFetchesTheRest) {
    Archive first = archive("m3a.zip", {{"spr/m3/a.png", "first"}});
    Archive second = archive("m3b.zip", {{"spr/m3/b.png", std::string(5000, 'b')}});
    ASSERT_EQ(startManager(manifest({}, pack({{1, first}, {2, second}}))), PM_INIT_STATE_COMPLETE);
    contentpeer::Fault down;
    down.kind = contentpeer::Fault::ServerError;
    down.times = 4;
    peer.setFault(served("m3b.zip"), down);
    ASSERT_TRUE(pm->isNeedMapDownload(3));

    ASSERT_EQ(startWhenFree(), 0);
    EXPECT_EQ(waitEnd(), MAP_RES_DOWNLOAD_FAIL_DOWNLOAD);
    EXPECT_EQ(pm->getMapResVersion(PATCH_MANAGER_JSON_PATCH, "map_3"), 1);
    EXPECT_EQ(patchtest::readFile(folder.path() + "spr/m3/a.png"), "first");
    EXPECT_FALSE(patchtest::exists(folder.path() + "m3b.zip"));
    EXPECT_TRUE(pm->isNeedMapDownload(3));
    EXPECT_TRUE(pm->isFinishAllMapResDownload());

    ASSERT_EQ(startWhenFree(), 0);
    EXPECT_EQ(waitEnd(), MAP_RES_DOWNLOAD_COMPLETE);
    EXPECT_EQ(pm->getMapResVersion(PATCH_MANAGER_JSON_PATCH, "map_3"), 2);
    EXPECT_EQ(patchtest::readFile(folder.path() + "spr/m3/b.png"), std::string(5000, 'b'));
    EXPECT_EQ(peer.requestCount(served("m3a.zip")), 1);
    EXPECT_EQ(pm->getMapResDownloadProgressPercent(3), 100);
    EXPECT_FALSE(patchtest::exists(folder.path() + "m3b.zip"));
    EXPECT_FALSE(pm->isNeedMapDownload(3));
}

}  // namespace
