/*
 * Builds small archives with libzip in a temporary folder and reads them back through the unz
 * calls in the order these need: open the archive, go to an entry, open it, read until 0, close
 * it, move on. The failure cases cover a short name buffer, a read with no entry open, unusable
 * archives and a null handle.
 */
#include "zqrender/ZqZip.h"

#include "engine/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

namespace {

bool makeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za) return false;
    for (auto& e : entries) {
        // The last argument 0 leaves the bytes owned by the caller, and libzip reads them only in
        // zip_close, so entries must stay alive and unchanged until then.
        zip_source_t* src = zip_source_buffer(za, e.second.data(), e.second.size(), 0);
        if (!src || zip_file_add(za, e.first.c_str(), src, ZIP_FL_OVERWRITE) < 0) return false;
    }
    return zip_close(za) == 0;
}

TEST(ZqZip, WalksEntriesInOrderAndReadsThem) {
    testsupport::TempDir dir;
    // Larger than the 4096-byte read buffer, so this entry takes at least 25 reads (24 * 4096 =
    // 98304) and tests joining the pieces.
    std::string big(100000, 'x');
    ASSERT_TRUE(makeZip(dir.file("p.zip"), {{"Data/a.dat", "alpha"}, {"spr/b.zqspr", big}}));
    unzFile z = unzOpen(dir.file("p.zip").c_str());
    ASSERT_NE(z, nullptr);
    std::vector<std::string> names, bodies;
    for (int rc = unzGoToFirstFile(z); rc == UNZ_OK; rc = unzGoToNextFile(z)) {
        unz_file_info info;
        char name[64];
        ASSERT_EQ(unzGetCurrentFileInfo(z, &info, name, sizeof(name), nullptr, 0, nullptr, 0), UNZ_OK);
        names.push_back(name);
        ASSERT_EQ(unzOpenCurrentFile(z), UNZ_OK);
        std::string body;
        char buf[4096];
        int n;
        while ((n = unzReadCurrentFile(z, buf, sizeof(buf))) > 0) body.append(buf, n);
        // A negative result also ends the loop, so this tells the end of the entry from a read
        // error.
        EXPECT_EQ(n, 0);
        EXPECT_EQ(body.size(), info.uncompressed_size);
        bodies.push_back(body);
        EXPECT_EQ(unzCloseCurrentFile(z), UNZ_OK);
    }
    EXPECT_EQ(unzGoToNextFile(z), UNZ_END_OF_LIST_OF_FILE);
    EXPECT_EQ(unzClose(z), UNZ_OK);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "Data/a.dat");
    EXPECT_EQ(bodies[0], "alpha");
    EXPECT_EQ(bodies[1], big);
}

TEST(ZqZip, NamesAreCutToTheBufferAndBadArchivesGiveNull) {
    testsupport::TempDir dir;
    ASSERT_TRUE(makeZip(dir.file("p.zip"), {{"a_rather_long_name.txt", "1"}}));
    unzFile z = unzOpen(dir.file("p.zip").c_str());
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(unzGoToFirstFile(z), UNZ_OK);
    unz_file_info info;
    char name[6];
    // Six bytes hold five characters and the terminator, while size_filename still reports the
    // full length.
    ASSERT_EQ(unzGetCurrentFileInfo(z, &info, name, sizeof(name), nullptr, 0, nullptr, 0), UNZ_OK);
    EXPECT_STREQ(name, "a_rat");
    EXPECT_EQ(info.size_filename, 22u);
    EXPECT_EQ(unzReadCurrentFile(z, name, 1), UNZ_PARAMERROR);  // no entry open
    unzClose(z);
    engine::ScopedLogCapture quiet;
    dir.write("bad.zip", "not a zip at all");
    EXPECT_EQ(unzOpen(dir.file("bad.zip").c_str()), nullptr);
    EXPECT_EQ(unzOpen(dir.file("missing.zip").c_str()), nullptr);
    EXPECT_EQ(unzGoToFirstFile(nullptr), UNZ_PARAMERROR);
}

}  // namespace
