/*
 * Checks that a load which fails after a good one empties the shared string table again, so
 * lookups give the not-initialized text and no entry data. The helpers write the bytes into a
 * temporary folder and load them through the singleton.
 */
#include <gtest/gtest.h>

#include <string>

#include "TextTableBytes.h"
#include "support/TempDir.h"
#include "ui/Text/cStringTable.h"

namespace {

using texttable::Entry;

cStringTable& table() { return *cSingleton<cStringTable>::sharedClass(); }

bool loadBytes(const testsupport::TempDir& dir, const std::string& bytes) {
    EXPECT_TRUE(dir.write("ADD_ALL_EX", bytes));
    return table().load(dir.file("ADD_ALL_EX").c_str());
}

std::string text(const char* key) { return table().getText(key).c_str(); }

Entry entry(const std::string& key, uint32_t textIndex) {
    return Entry{key, textIndex, {1, 2, 3, 255}, 0xFFFF, 20, 0, 1, 5};
}

// A failed reload leaves no entry of the earlier file behind.
TEST(StringTableChecks, AMissingFileAfterAGoodLoadLeavesTheTableNotLoaded) {
    testsupport::TempDir dir;
    ASSERT_TRUE(loadBytes(dir, texttable::current(texttable::block({"a.ttf"}, {"Hello"}, {}, {}, {entry("k1", 0)}))));
    EXPECT_EQ("Hello", text("k1"));
    EXPECT_EQ("nokey", text("nokey"));
    // The singleton still holds k1 here, so the failing load has something to clear. The null
    // entry data below matters to callers who dereference it.
    EXPECT_FALSE(table().load(dir.file("missing").c_str()));
    EXPECT_EQ("Not initialized!", text("k1"));
    EXPECT_EQ(nullptr, table().getTableData("k1"));
}

}  // namespace
