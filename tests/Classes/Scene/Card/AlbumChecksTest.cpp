// The album file's split: every separator cuts, and the last piece counts even when empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Card/cAlbumManager.h"

namespace {

TEST(AlbumChecksTest, SplitKeepsTheLastPieceEvenWhenEmpty) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    for (const Case& c : std::vector<Case>{
             {"a.b.", {"a", "b", ""}}, {"abc", {"abc"}}, {".x", {"", "x"}}, {"1,2", {"1,2"}}, {"", {""}}}) {
        std::vector<std::string> out{"old"};
        cAlbumManager::StringSplit(c.text, '.', out);
        EXPECT_EQ(out, c.pieces) << c.text;
    }
}

}  // namespace
