#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "BootRun.h"
#include "support/TempDir.h"

namespace {

// The share of pixels that are not black (any channel above 8).
double litShare(const apprun::BootFrame& f) {
    size_t lit = 0, n = f.rgba.size() / 4;
    for (size_t i = 0; i < n; ++i)
        if (f.rgba[i * 4] > 8 || f.rgba[i * 4 + 1] > 8 || f.rgba[i * 4 + 2] > 8) ++lit;
    return n ? static_cast<double>(lit) / static_cast<double>(n) : 0.0;
}

// The share of pixels whose colour differs by more than a little between two frames.
double differentShare(const apprun::BootFrame& a, const apprun::BootFrame& b) {
    if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return 1.0;
    size_t differ = 0, n = a.rgba.size() / 4;
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c])) > 16) {
                ++differ;
                break;
            }
    return static_cast<double>(differ) / static_cast<double>(n);
}

TEST(BootRun, TheRealFlowLogsInAReturningPlayerReachesTheLobbyAndDrawsEachScene) {
    testsupport::TempDir dir;
    apprun::BootOptions options;
    options.virtualClock = true;
    options.captureDir = dir.path() + "frames";
    options.dataDir = dir.path() + "data";
    options.maxFrames = 20000;
    apprun::BootResult result = apprun::runBoot(options);
    ASSERT_TRUE(result.started);
    EXPECT_TRUE(result.loginRequested);
    EXPECT_TRUE(result.lobbyReached);

    // Intro, patch, login, lobby, in this order.
    std::vector<int> expected = {1, 2, 3, 4};
    EXPECT_EQ(result.sceneOrder, expected);
    EXPECT_EQ(result.masterMessages, std::vector<int>({1501}));
    // The login, the friend-list step, then the lobby's lists in the order its entry sends them.
    const std::vector<int>& game = result.gameMessages;
    ASSERT_GE(game.size(), 2u);
    EXPECT_EQ(std::vector<int>(game.begin(), game.begin() + 2), std::vector<int>({2801, 6043}));
    const std::vector<int> lobbyLists = {3228, 6024, 3102, 3101, 6181, 6033};
    auto first = std::find(game.begin(), game.end(), lobbyLists.front());
    ASSERT_NE(first, game.end());
    ASSERT_GE(static_cast<size_t>(game.end() - first), lobbyLists.size());
    EXPECT_EQ(std::vector<int>(first, first + static_cast<long>(lobbyLists.size())), lobbyLists);
    // The login request: the 2,320-byte record and the common log element.
    EXPECT_EQ(result.loginBodyLength, 2320u + 1025u);
    EXPECT_EQ(result.loginPlayerId, "test-player-0001");
    // The patch was downloaded once over HTTPS from the loopback server.
    EXPECT_EQ(result.patchArchiveRequests, 1);

    // intro, patch, the size alert the player answers, login, lobby, the end.
    ASSERT_EQ(result.frames.size(), 6u);
    EXPECT_EQ(result.frames[2].name, "size-alert");
    EXPECT_EQ(result.frames[4].name, "scene-4");
    for (const apprun::BootFrame& f : result.frames) {
        EXPECT_EQ(f.width, 800);
        EXPECT_EQ(f.height, 480);
        EXPECT_GT(litShare(f), 0.5) << f.name << " is black";
        EXPECT_FALSE(f.file.empty());
    }
    // Each frame shows something of its own: the frames differ from one another (the alert
    // covers a quarter of the patch screen).
    for (size_t i = 0; i < 5; ++i)
        for (size_t j = i + 1; j < 5; ++j)
            EXPECT_GT(differentShare(result.frames[i], result.frames[j]), 0.1)
                << result.frames[i].name << " and " << result.frames[j].name;
}

}  // namespace
