// The patch manager's recovery after a start-up that failed, against the loopback content server:
// a second start runs the whole road again and the patch then installs.
#include <string>
#include <vector>

#include "PatchFixture.h"

namespace {

using patchtest::Archive;
using patchtest::PatchFixture;

class PatchRunChecksTest : public PatchFixture {
protected:
    std::string local(const std::string& name) const { return folder.path() + "/" + name; }
};

TEST_F(PatchRunChecksTest, AStartThatFailedOnAManifestStartsCleanlyOnceTheServerServesIt) {
    Archive only = archive("a1.zip", {{"one.txt", "data"}});
    const std::string text = manifest({{1, {only}}}, std::string(), false);
    contentpeer::Fault missing;
    missing.kind = contentpeer::Fault::NotFound404;
    missing.times = 4;  // every attempt of the first start
    peer.setFault(manifestPath(), missing);
    EXPECT_EQ(startManager(text), PM_INIT_STATE_FAIL);
    EXPECT_EQ(startManager(text), PM_INIT_STATE_COMPLETE);
    EXPECT_EQ(KaroPatchManager::getInstance()->getLatestCDNVersion(PATCH_MANAGER_JSON_PATCH), 1);
    EXPECT_EQ(runPatch(), PM_PATCH_STATE_COMPLETE);
    EXPECT_EQ(patchtest::readFile(local("one.txt")), "data");
}

}  // namespace
