// The patch file helpers as the map-pack workers meet them: a refused archive is still deleted
// when asked, so a failed download leaves no archive behind for the next run.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "contentpeer/ContentArchive.h"
#include "screens/Patch/PatchUtil.h"
#include "support/TempDir.h"

namespace {

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

TEST(PatchUtilitiesChecksTest, AClimbingEntryIsRefusedAndTheArchiveStillRemoved) {
    testsupport::TempDir dir;
    const std::string zip = dir.path() + "/bad.zip";
    ASSERT_TRUE(contentpeer::writeZip(zip, {{"ok.txt", "1"}, {"../up.txt", "2"}}));
    const std::string dest = dir.path() + "/out/";
    EXPECT_EQ(PatchUtil::extractFile(zip.c_str(), dest.c_str(), true, nullptr, nullptr), PatchUtil::EXTRACT_DAMAGED);
    EXPECT_FALSE(exists(dir.path() + "/up.txt"));
    EXPECT_FALSE(exists(zip));
    EXPECT_EQ(PatchUtil::extractFile(nullptr, dest.c_str(), false, nullptr, nullptr), PatchUtil::EXTRACT_BAD_ARGUMENT);
    EXPECT_EQ(PatchUtil::extractFile(zip.c_str(), dest.c_str(), false, nullptr, nullptr), PatchUtil::EXTRACT_OPEN_FAIL);
}

}  // namespace
