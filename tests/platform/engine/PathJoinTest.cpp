// The one path join: a folder gets one slash at its end unless it is empty, and a folder and a
// name meet at exactly one slash.
#include "engine/PathJoin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PathJoin, WithSlashEndsAFolderInOneSlashAndLeavesEmptyEmpty) {
    const struct {
        std::string folder, expected;
    } cases[] = {
        {"a", "a/"}, {"a/", "a/"}, {"/", "/"}, {"/tmp/x", "/tmp/x/"}, {"", ""}, {"a//", "a//"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::withSlash(c.folder), c.expected) << c.folder;
}

TEST(PathJoin, JoinMeetsAtExactlyOneSlash) {
    const struct {
        std::string folder, name, expected;
    } cases[] = {
        {"a", "b", "a/b"},
        {"a/", "b", "a/b"},
        {"a", "/b", "a/b"},
        {"a//", "//b", "a/b"},
        {"/", "b", "/b"},
        {"//", "/b", "/b"},
        {"/root/a", "b/c.dat", "/root/a/b/c.dat"},
        {"a//x", "b//y", "a//x/b//y"},  // slashes inside a part stay
        {"", "b", "b"},                  // an empty folder keeps the name relative
        {"", "/b", "/b"},
        {"a", "", "a"},
        {"a/", "", "a/"},
        {"", "", ""},
        {"a", "/", "a/"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::joinPath(c.folder, c.name), c.expected) << c.folder << " + " << c.name;
}

}  // namespace
