#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>

#include "BootRun.h"
#include "ChatScript.h"
#include "FriendScript.h"
#include "ReplayScript.h"
#include "SdkBridgeReset.h"
#include "engine/Log.h"
#include "support/ScopedRestore.h"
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

struct Rgb {
    int r, g, b;
};

// The colour at (x, y) counted from the lower left, as the layouts place their shapes.
Rgb pixelAt(const apprun::BootFrame& f, int x, int y) {
    const size_t i = (static_cast<size_t>(f.height - 1 - y) * static_cast<size_t>(f.width) + static_cast<size_t>(x)) * 4;
    return {f.rgba[i], f.rgba[i + 1], f.rgba[i + 2]};
}

// How many pixels are near a colour.
size_t countNear(const apprun::BootFrame& f, const Rgb& want);

::testing::AssertionResult near(const Rgb& seen, const Rgb& want) {
    if (std::abs(seen.r - want.r) <= 6 && std::abs(seen.g - want.g) <= 6 && std::abs(seen.b - want.b) <= 6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << seen.r << ", " << seen.g << ", " << seen.b << ") is not near ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

size_t countNear(const apprun::BootFrame& f, const Rgb& want) {
    size_t n = 0;
    for (size_t i = 0; i + 3 < f.rgba.size(); i += 4)
        if (std::abs(f.rgba[i] - want.r) <= 6 && std::abs(f.rgba[i + 1] - want.g) <= 6 &&
            std::abs(f.rgba[i + 2] - want.b) <= 6)
            ++n;
    return n;
}

// The glyphs of one line of text in the band [x0, x1) x [y, y + 13) (from the lower left): the
// runs of columns that hold ink (green above 150: the opening rows' white and light green on
// their dark ground). Each glyph is its ink row by row (green above the ground's 60, summed over
// its columns), which a glyph keeps wherever its edge falls between two pixels.
std::vector<std::vector<int>> glyphsIn(const apprun::BootFrame& f, int x0, int x1, int y) {
    std::vector<std::vector<int>> glyphs;
    bool inGlyph = false;
    for (int x = std::max(0, x0); x < std::min(f.width, x1); ++x) {
        bool ink = false;
        for (int row = 0; row < 13; ++row) ink = ink || pixelAt(f, x, y + row).g > 150;
        if (!ink) {
            inGlyph = false;
            continue;
        }
        if (!inGlyph) glyphs.emplace_back(13, 0);
        for (int row = 0; row < 13; ++row) glyphs.back()[row] += std::max(0, pixelAt(f, x, y + row).g - 60);
        inGlyph = true;
    }
    return glyphs;
}

// Two glyphs are one character when their ink, row by row, differs by under a twentieth of it.
::testing::AssertionResult sameGlyph(const std::vector<int>& a, const std::vector<int>& b) {
    int differ = 0, total = 0;
    for (size_t row = 0; row < a.size() && row < b.size(); ++row) {
        differ += std::abs(a[row] - b[row]);
        total += a[row] + b[row];
    }
    if (a.size() == b.size() && total > 0 && differ * 20 < total) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the glyphs' ink differs by " << differ << " of " << total;
}

// How many pixels of the box [x0, x1) x [y0, y1) (from the lower left) are within tolerance of a colour.
size_t countNearIn(const apprun::BootFrame& f, const Rgb& want, int x0, int y0, int x1, int y1, int tolerance) {
    size_t n = 0;
    for (int y = std::max(0, y0); y < std::min(f.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(f.width, x1); ++x) {
            const Rgb p = pixelAt(f, x, y);
            if (std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
                std::abs(p.b - want.b) <= tolerance)
                ++n;
        }
    return n;
}

TEST(BootRun, TheRealFlowGoesFromTheLoginThroughARoomIntoASinglePlayMatchAndDrawsEachScene) {
    testsupport::AtScopeEnd bridge(apptest::releaseSdkBridge);
    testsupport::TempDir dir;
    apprun::BootOptions options;
    options.virtualClock = true;
    options.captureDir = dir.path() + "frames";
    options.dataDir = dir.path() + "data";
    options.maxFrames = 20000;
    // Every line the run logs, to look for the ones about missing content.
    std::vector<std::string> logged;
    std::mutex loggedLock;
    engine::setLogSink([&](engine::LogLevel level, const std::string& line) {
        std::lock_guard<std::mutex> hold(loggedLock);
        logged.push_back(line);
        std::fprintf(stderr, "%s%s\n", level == engine::LogLevel::Error ? "error: " : "", line.c_str());
    });
    testsupport::AtScopeEnd quiet([] { engine::setLogSink(nullptr); });
    apprun::BootResult result = apprun::runBoot(options);
    ASSERT_TRUE(result.started);
    EXPECT_TRUE(result.loginRequested);
    EXPECT_TRUE(result.lobbyReached);

    // Intro, patch, login, lobby, channel choice, match scene, the match data's loading, room;
    // then, leaving it, the match scene, the channel choice, single play, its loading and the
    // match; after the result single play again, the channel choice and the lobby, in this order.
    // Back in the lobby, the card scene, the lobby, the lucky-item scene, the lobby, the deck scene
    // and the lobby again; a room again by the automatic match for its chat, the match scene, the
    // channels and the lobby; the channel choice, the treasure hub, the channels and the lobby
    // again; the family enter scene, the family home and the lobby; the world tour and the lobby;
    // the channels, the champion league, the channels and the lobby; then the zombie map's match
    // by the single-play way and back.
    std::vector<int> expected = {1, 2, 3, 4, 6, 8, 10, 9, 8, 6, 14, 10, 11, 14, 6, 4, 12, 4, 15, 4, 32, 4,
                                 6, 8, 10, 9, 8, 6, 4, 6, 7, 6, 4,
                                 30, 31, 4, 29, 4, 6, 21, 6, 4, 6, 14, 10, 11, 14, 6, 4};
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

    // The room part: the buttons pressed, three players joined, the start effect played.
    EXPECT_TRUE(result.roomReached);
    EXPECT_TRUE(result.guestsSeated);
    EXPECT_TRUE(result.startEffectShown);
    EXPECT_TRUE(result.startEffectEnded);
    EXPECT_EQ(result.pressed,
              std::vector<std::string>({"<btn>yes", "<btn>ok", "<btn>start", "<btn>econo", "<btn>Match1", "<btn>PlaySolo1", "<btn>4p",
                                        "<btn>start", "<key>back", "<key>back", "<btn>single", "<btn>startSingle",
                                        "<dice>roll", "<btn>ok", "<dice>roll", "<btn>use", "<btn>Exit", "<key>back",
                                        "<btn>lobbyBack", "<btn>Inventory", "<btn>Cardenchant",
                                        "<scroll>card@0.5,0.5", "<scroll>card@0.9,0.5", "<btn>enchant", "<btn>yesBtn",
                                        "<btn>lobbyBack", "<btn>Lucky", "<scroll>luckyitem@0.1,0.82", "<btn>ok|<btn>ok2",
                                        "<btn>lobbyBack", "<btn>deck", "<btn>deckedit", "<scroll>item@0.12,0.22",
                                        "<btn>Epuipitem", "<btn>lobbyBack", "<btn>lobbyBack", "<btn>Mail", "<btn>receiveall_i", "<btn>btn_yes",
                                        "<btn>ok_btn", "<btn>giftOk", "<btn>okBtn", "<btn>close", "<btn>Shop", "<btn>slotShop", "<btn>okBtn",
                                        "<btn>open", "<btn>Receive", "<btn>lobbyBack", "<btn>start",
                                        "<btn>econo", "<btn>Match1", "<btn>PlaySolo1", "<btn>4p", "<btn>chat",
                                        "<scene>chat_bg@0.5,0.5", "<btn>cancle", "<key>back", "<key>back",
                                        "<btn>lobbyBack", "<btn>like", "<btn>likeBtn", "<btn>start",
                                        "<btn>treasurehunt",
                                        "<btn>lobbyBack", "<btn>lobbyBack", "<btn>family", "<btn>find", "<btn>join",
                                        "<btn>ok", "<btn>ok", "<layer>tutorial@0.5,0.5", "<btn>lobbyExit",
                                        "<btn>travel", "<btn>worldmap_point", "<btn>point", "<btn>okBtn",
                                        "<btn>lobbyExit", "<btn>start", "<btn>champion2",
                                        "<btn>lobbyExit", "<btn>lobbyBack", "<btn>mission", "<btn>missionreward",
                                        "<btn>lobbyBack", "<btn>start", "<btn>single", "<layer>rolling@0.95,0.5",
                                        "<btn>startSingle", "<btn>Btn_1|<btn>Btn_2", "<btn>Btn_stop", "<btn>Exit",
                                        "<key>back", "<btn>lobbyBack"}));
    // Every request the room script answered, body by body.
    // (the chat's room is matched, entered and left before the last leaves the zombie map's match).
    ASSERT_EQ(result.roomRequests.size(), 11u);
    std::vector<int> ids;
    for (const auto& m : result.roomRequests) ids.push_back(m.id);
    EXPECT_EQ(ids, std::vector<int>({2903, 2804, 2805, 2924, 2807, 2807, 2903, 2804, 2805, 2807, 2807}));
    auto body = [](const std::string& tokens) {
        std::vector<char> out;
        std::string error;
        EXPECT_TRUE(gamepeer::ReplayScript::ParseBody(tokens, out, error)) << error;
        return out;
    };
    // An automatic solo match for four on map 0 of the economy channel, single control.
    EXPECT_EQ(result.roomRequests[0].body, body("u8:0 i32:0 i32:0 i32:4 u8:0 u8:0"));
    // The channel the server named (group 1, channel 2).
    EXPECT_EQ(result.roomRequests[1].body, body("i32:1 i32:2 u16:0"));
    // The room to create: matched, account 5 and user 77 as master, map 0, economy, solo.
    const std::vector<char>& create = result.roomRequests[2].body;
    ASSERT_GE(create.size(), 230u);
    EXPECT_EQ(create[0], 1);
    EXPECT_EQ(std::vector<char>(create.begin() + 3, create.begin() + 15), body("i32:5 i64:77"));
    EXPECT_EQ(std::vector<char>(create.begin() + 186, create.begin() + 194), body("i32:0 i32:0"));
    EXPECT_EQ(create[198], 0) << "not a team room";
    // The start request of room 12 from seat 0 by user 77.
    const std::vector<char>& start = result.roomRequests[3].body;
    ASSERT_GE(start.size(), 16u);
    EXPECT_EQ(std::vector<char>(start.begin(), start.begin() + 16), body("i32:12 i32:0 i64:77"));
    // Leaving room 12 as account 5, user 77.
    EXPECT_EQ(result.roomRequests[4].body, body("i32:12 i32:5 i64:77"));
    // The result's exit leaves the single room 21.
    EXPECT_EQ(result.roomRequests[5].body, body("i32:21 i32:5 i64:77"));

    // Single play: the loading scene asked for a match on map 0 at difficulty 1, the
    // match scene came and the first turns were played (the ping check of the player's turn
    // answered, nothing for the computer's).
    EXPECT_TRUE(result.roomLeft);
    EXPECT_TRUE(result.singleMatchRequested);
    EXPECT_EQ(result.singleMatchBody, body("i32:0 i32:1"));
    EXPECT_TRUE(result.matchReached);
    EXPECT_TRUE(result.turnsPlayed) << result.turnsMessage;
    // Loading reported the player not ready before each match (the room's, the single one, the
    // chat's room, the zombie map's), and the second single match asked for the zombie map (kind 7).
    EXPECT_EQ(std::count(game.begin(), game.end(), 3003), 4);
    EXPECT_EQ(std::count(game.begin(), game.end(), 2905), 2);
    // The bonus game's two requests: a floor, then the stop.
    EXPECT_EQ(std::count(game.begin(), game.end(), 3215), 2);
    EXPECT_EQ(std::count(game.begin(), game.end(), 6025), 4) << "a ping check for each of the player's turns";
    // The player's own throws, purchase and chance card went to the server.
    EXPECT_EQ(std::count(game.begin(), game.end(), 3110), 2) << "the roll button's throws";
    EXPECT_EQ(std::count(game.begin(), game.end(), 3114), 1) << "the purchase popup's BUY";
    EXPECT_EQ(std::count(game.begin(), game.end(), 3206), 1) << "the chance card's USE";

    // intro, patch, the size alert the player answers, login, lobby, channels, match, loading,
    // room, the start effect, match scene, channels, single play, loading, the match, after the
    // player's turn, the first computer's, its villa, the toll, the last computer's turn, the
    // purchase popup, the player's purchase, the chance card and its payment, the end of the
    // match, the result, single play, channels, the lobby, the mailbox, its gift box opening, the
    // item shop's purchase and its card pack, the friend list and its cheer-up, the treasure hub,
    // the missions, the zombie map's match and back, the end.
    std::vector<std::string> names;
    for (const apprun::BootFrame& f : result.frames) names.push_back(f.name);
    EXPECT_EQ(names, std::vector<std::string>({"scene-1", "scene-2", "size-alert", "scene-3", "scene-4",
                                               "attendance", "scene-6",
                                               "scene-8", "scene-10", "scene-9", "start-effect", "scene-8",
                                               "scene-6", "scene-14", "scene-10", "scene-11", "my-turn", "turns",
                                               "build", "toll", "four-pieces", "purchase", "my-purchase",
                                               "chance-card", "chance", "game-over", "result", "scene-14",
                                               "scene-6", "scene-4", "scene-12", "cards", "card-enchant",
                                               "scene-4", "scene-15", "lucky-items", "scene-4", "scene-32",
                                               "deck", "scene-4", "mailbox", "mail", "mail-box", "shop", "gacha",
                                               "scene-6", "scene-8", "scene-10", "scene-9", "chat-keyboard", "chat",
                                               "scene-8", "scene-6", "scene-4", "friends", "cheer-up", "scene-6",
                                               "scene-7", "treasure", "scene-6", "scene-4", "scene-30", "family", "scene-31",
                                               "family-guide", "family-home", "scene-4", "scene-29", "world-tour", "scene-4",
                                               "scene-6", "scene-21", "league", "scene-6", "scene-4",
                                               "missions", "mission-reward",
                                               "scene-6", "scene-14", "scene-10", "scene-11",
                                               "special-map", "bonus-game", "special-result", "scene-14",
                                               "scene-6", "scene-4", "end"}));
    ASSERT_EQ(result.frames.size(), 88u);
    // The frame kept under a name (the first of that name).
    auto named = [&result](const std::string& name) -> const apprun::BootFrame& {
        for (const apprun::BootFrame& f : result.frames)
            if (f.name == name) return f;
        ADD_FAILURE() << "no frame " << name;
        return result.frames.back();
    };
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
    // From the lobby to the match, each frame differs from the one before (the start effect by
    // the effect's own part of the screen). The run's board has no pieces or turn panels to
    // draw, so the match's frames after its turns show the same board.
    const size_t match = 15;
    ASSERT_EQ(result.frames[match].name, "scene-11");
    for (size_t i = 5; i <= match; ++i)
        EXPECT_GT(differentShare(result.frames[i - 1], result.frames[i]), 0.01)
            << result.frames[i - 1].name << " and " << result.frames[i].name;

    // The week's attendance over the lobby: its heading, the reward of each count in its cell
    // (a gold coin for the first, a ruby for the third), the stamps of the three counts
    // reached (today's fell into place) and none on the fourth; its TAKE button.
    const apprun::BootFrame& attendance = named("attendance");
    EXPECT_TRUE(near(pixelAt(attendance, 120, 390), {240, 150, 50})) << "the heading";
    EXPECT_TRUE(near(pixelAt(attendance, 160, 287), {240, 190, 40})) << "the first count's gold";
    EXPECT_TRUE(near(pixelAt(attendance, 320, 287), {210, 40, 80})) << "the third count's rubies";
    for (int cell = 0; cell < 4; ++cell)
        EXPECT_EQ(countNearIn(attendance, {210, 40, 40}, 122 + 80 * cell, 240, 198 + 80 * cell, 306, 12) > 200, cell < 3)
            << "the stamp of count " << cell + 1;
    EXPECT_TRUE(near(pixelAt(attendance, 350, 100), {70, 170, 90})) << "the TAKE button";
    EXPECT_FALSE(near(pixelAt(named("scene-6"), 350, 100), {70, 170, 90})) << "taken, the popup closed";

    // The board after the last turn: the ring of squares in the content's colours (paper cities
    // with their region bands, brown corners, yellow chance squares) and the last mover's yellow
    // piece on square 9, left of the island corner's column.
    const apprun::BootFrame& board = named("four-pieces");
    const struct {
        const char* what;
        Rgb colour;
        size_t least;
    } areas[] = {{"city paper", {245, 240, 225}, 20000}, {"corners", {200, 150, 90}, 6000},
                 {"chance squares", {250, 230, 120}, 6000}, {"first region band", {120, 200, 90}, 2000},
                 {"second region band", {90, 170, 230}, 2000}, {"third region band", {240, 150, 60}, 2000},
                 {"fourth region band", {200, 110, 200}, 2000}, {"yellow piece", {240, 200, 30}, 100}};
    for (const auto& a : areas) EXPECT_GE(countNear(board, a.colour), a.least) << a.what;
    EXPECT_TRUE(near(pixelAt(board, 81, 100), {240, 200, 30})) << "the yellow piece on square 9";
    // The squares stand where their art places them: square 0's corner in the lower right (beside
    // the pieces that have not moved), the island's in the lower left, the festival's and the
    // space travel's above them.
    for (const auto& corner : {std::pair<int, int>{733, 22}, {81, 30}, {81, 440}, {757, 440}})
        EXPECT_TRUE(near(pixelAt(board, corner.first, corner.second), {200, 150, 90}))
            << corner.first << ", " << corner.second;

    // The toll paid: its amount in gold glyphs in the board's centre.
    EXPECT_GE(countNearIn(named("toll"), {250, 210, 40}, 340, 160, 460, 220, 12), 150u) << "the centre money number";

    // After the player's purchase its red piece stands on Bern (square 6), and the HUD shows the
    // cash left (780K, the text the counter drew).
    const apprun::BootFrame& bought = named("my-purchase");
    EXPECT_TRUE(near(pixelAt(bought, 250, 44), {220, 50, 50})) << "the red piece on square 6";
    EXPECT_GE(countNear(bought, {220, 50, 50}), 150u) << "the red piece";
    EXPECT_TRUE(std::find(result.matchTexts.begin(), result.matchTexts.end(), "780K") != result.matchTexts.end())
        << "the HUD's cash";
    // The purchase popup over the board: its cream panel and the green BUY button.
    const apprun::BootFrame& popup = named("purchase");
    EXPECT_TRUE(near(pixelAt(popup, 240, 125), {250, 240, 215})) << "the popup's panel";
    EXPECT_TRUE(near(pixelAt(popup, 300, 200), {90, 140, 200})) << "the hotel's row button";
    EXPECT_TRUE(near(pixelAt(popup, 360, 122), {80, 190, 90})) << "the BUY button, right of its word";
    // The chance card opened face up for its player: the gold card with its USE button; the
    // bank's payment then shows in the HUD (880K).
    const apprun::BootFrame& card = named("chance-card");
    EXPECT_TRUE(near(pixelAt(card, 310, 300), {240, 200, 60})) << "the card";
    EXPECT_TRUE(near(pixelAt(card, 360, 160), {80, 190, 90})) << "the USE button";
    EXPECT_TRUE(std::find(result.matchTexts.begin(), result.matchTexts.end(), "880K") != result.matchTexts.end())
        << "the HUD's cash after the card";

    // Every seat's piece on the board after the chance card, read from the piece nodes and the
    // pixels drawn there: the player's red piece on the chance square 11 at full colour; the
    // blue and green pieces on Kyiv (square 5), the yellow one on Cairo (square 9), half faded
    // while the turn is not theirs, their colour drawn at half over the square.
    const apprun::BootFrame& chance = named("chance");
    ASSERT_EQ(chance.pieces.size(), 4u);
    const struct {
        Rgb colour;
        int x, y, opacity;
    } pieces[] = {{{220, 50, 50}, 82, 189, 255}, {{50, 100, 230}, 335, 33, 128}, {{40, 170, 70}, 328, 33, 128},
                  {{240, 200, 30}, 82, 85, 128}};
    for (size_t slot = 0; slot < 4; ++slot) {
        const apprun::BootPiece& seen = chance.pieces[slot];
        const auto& want = pieces[slot];
        EXPECT_TRUE(seen.shown) << "piece " << slot;
        EXPECT_NEAR(seen.x, want.x, 3) << "piece " << slot;
        EXPECT_NEAR(seen.y, want.y, 3) << "piece " << slot;
        EXPECT_EQ(seen.opacity, want.opacity) << "piece " << slot;
        const int half = want.opacity == 255 ? 0 : 1;
        // Its colour at the node's opacity over the square's paper or the board's dark edge.
        size_t drawn = 0;
        for (const Rgb& under : {Rgb{245, 240, 225}, Rgb{30, 90, 60}}) {
            const Rgb mixed = half ? Rgb{(want.colour.r + under.r) / 2, (want.colour.g + under.g) / 2,
                                         (want.colour.b + under.b) / 2}
                                   : want.colour;
            drawn += countNearIn(chance, mixed, want.x - 25, want.y - 10, want.x + 25, want.y + 50, half ? 12 : 6);
            if (!half) break;
        }
        EXPECT_GE(drawn, half ? 15u : 150u) << "piece " << slot << " in its colour";
    }

    // The end of the match: the TURNS OVER banner over the board.
    const apprun::BootFrame& over = named("game-over");
    EXPECT_TRUE(near(pixelAt(over, 240, 160), {60, 60, 140})) << "the end banner";
    EXPECT_TRUE(near(pixelAt(over, 560, 200), {60, 60, 140})) << "the end banner";
    // The result screen was reached: the win's gold band and its exit button.
    EXPECT_TRUE(result.resultReached);
    EXPECT_TRUE(result.lobbyAgain);
    const apprun::BootFrame& shown = named("result");
    EXPECT_TRUE(near(pixelAt(shown, 200, 380), {240, 190, 40})) << "the WIN band";
    EXPECT_TRUE(near(pixelAt(shown, 345, 100), {230, 90, 60})) << "the exit button";

    // The card scene: the equipped A card (blue) on its panel, the owned cards listed in their
    // grades' colours (the S+ card red, the S card orange); the A+ card enchanted with the B card
    // (2901: the target, the list's byte length and count, the material), the result sequence
    // with its GREAT banner.
    const apprun::BootFrame& cards = named("cards");
    EXPECT_GE(countNearIn(cards, {70, 120, 210}, 40, 166, 172, 350, 12), 300u) << "the equipped A card";
    EXPECT_GE(countNearIn(cards, {220, 60, 70}, 328, 242, 784, 374, 12), 300u) << "the listed S+ card";
    EXPECT_GE(countNearIn(cards, {230, 150, 40}, 328, 242, 784, 374, 12), 300u) << "the listed S card";
    ASSERT_EQ(result.cardRequests.size(), 3u);
    EXPECT_EQ(result.cardRequests[0].id, 2901);
    EXPECT_EQ(result.cardRequests[0].body, body("i64:9004 i32:8 i32:1 i64:9003"));
    const apprun::BootFrame& enchanted = named("card-enchant");
    EXPECT_GE(countNearIn(enchanted, {255, 255, 255}, 260, 220, 560, 280, 40), 200u) << "the GREAT banner's letters";
    // The lucky-item scene: the first listed item (the A+ clover charm) equipped into the first
    // free slot (2820: slot 0 and its uid, answered by 4225), its green icon on the first bar.
    EXPECT_EQ(result.cardRequests[1].id, 2820);
    EXPECT_EQ(result.cardRequests[1].body, body("i32:0 i64:7001"));
    const apprun::BootFrame& lucky = named("lucky-items");
    EXPECT_GE(countNearIn(lucky, {60, 170, 80}, 140, 284, 200, 344, 12), 100u) << "the clover charm on the first slot";
    EXPECT_GE(countNearIn(lucky, {60, 170, 80}, 362, 288, 440, 364, 12), 100u) << "the clover charm listed";
    // The deck editor: the main single deck given the first listed card, the S+ card (6166: deck
    // kind 0, number 1, position 1 the card, its uid), the deck's new record (8263) drawn with it.
    EXPECT_EQ(result.cardRequests[2].id, 6166);
    EXPECT_EQ(result.cardRequests[2].body, body("i32:0 i32:1 i32:1 i64:9006"));
    const apprun::BootFrame& deck = named("deck");
    EXPECT_GE(countNearIn(deck, {220, 60, 70}, 30, 200, 160, 380, 12), 300u) << "the S+ card in the deck";

    // The mailbox after the match: its three gifts listed, all taken at once (2930 from the start,
    // answered whole), the summary's line a currency with its picture; the list asked for again.
    std::vector<int> community;
    for (const auto& m : result.communityRequests) community.push_back(m.id);
    ASSERT_EQ(std::count(community.begin(), community.end(), 2930), 1);
    const auto takeAll = std::find(community.begin(), community.end(), 2930);
    EXPECT_EQ(result.communityRequests[static_cast<size_t>(takeAll - community.begin())].body, body("i64:0"));
    EXPECT_NE(std::find(takeAll, community.end(), 6024), community.end()) << "the list asked for after the summary";
    const apprun::BootFrame& mailbox = named("mailbox");
    EXPECT_TRUE(near(pixelAt(mailbox, 330, 60), {70, 170, 90})) << "the TAKE ALL button";
    EXPECT_TRUE(near(pixelAt(mailbox, 200, 305), {255, 250, 235})) << "the first gift row";
    EXPECT_TRUE(near(pixelAt(mailbox, 572, 305), {240, 190, 40})) << "the first row's gift, its gold";
    const apprun::BootFrame& taken = named("mail");
    EXPECT_TRUE(near(pixelAt(taken, 208, 292), {210, 40, 80})) << "the rubies' line, beside its letter";
    EXPECT_TRUE(near(pixelAt(taken, 222, 236), {60, 180, 70})) << "the clovers' line";
    EXPECT_TRUE(near(pixelAt(taken, 222, 180), {240, 190, 40})) << "the gold's line";

    // The item shop over the lobby: its card pack's purchase popup (the title of the pack's name,
    // the pack's picture, BUY with the price in gold); BUY sent the purchase (2811: the buyer, the
    // pack, one, no sale, no direct dia, the normal store, no free buy), answered by the pack's
    // three cards (4102), which the opening shows face up in their grades' colours (A, C, B).
    ASSERT_EQ(result.shopRequests.size(), 1u);
    EXPECT_EQ(result.shopRequests[0].id, 2811);
    EXPECT_EQ(result.shopRequests[0].body, body("i32:5 i32:20001 i32:1 u8:0 u8:0 i32:0 i32:0 i32:0"));
    const apprun::BootFrame& shop = named("shop");
    EXPECT_TRUE(near(pixelAt(shop, 230, 357), {200, 90, 60})) << "the purchase popup's heading";
    EXPECT_TRUE(near(pixelAt(shop, 280, 200), {150, 60, 170})) << "the card pack's picture";
    EXPECT_TRUE(near(pixelAt(shop, 520, 130), {70, 170, 90})) << "the BUY button";
    EXPECT_TRUE(near(pixelAt(shop, 420, 130), {240, 190, 40})) << "the price's gold mark";
    const apprun::BootFrame& opened = named("gacha");
    EXPECT_TRUE(near(pixelAt(opened, 210, 282), {70, 120, 210})) << "the first card's head, grade A";
    EXPECT_TRUE(near(pixelAt(opened, 350, 282), {150, 150, 160})) << "the second card, grade C";
    EXPECT_TRUE(near(pixelAt(opened, 575, 282), {90, 160, 90})) << "the third card, grade B";
    EXPECT_TRUE(near(pixelAt(opened, 340, 40), {70, 170, 90})) << "the result's OK";
    // The cards above grade C glow in frames close around their faces; the C card does not.
    EXPECT_TRUE(near(pixelAt(opened, 158, 230), {221, 199, 108})) << "the A card's glow, left of the card";
    EXPECT_TRUE(near(pixelAt(opened, 259, 230), {221, 199, 108})) << "the A card's glow, right of the card";
    EXPECT_TRUE(near(pixelAt(opened, 210, 300), {221, 199, 108})) << "the A card's glow, over the card";
    EXPECT_TRUE(near(pixelAt(opened, 316, 230), {10, 10, 30})) << "nothing beyond the A card's glow";
    EXPECT_TRUE(near(pixelAt(opened, 615, 230), {221, 199, 108})) << "the B card's glow, right of the card";
    EXPECT_TRUE(near(pixelAt(opened, 672, 230), {10, 10, 30})) << "nothing beyond the B card's glow";
    EXPECT_TRUE(near(pixelAt(opened, 437, 230), {10, 10, 30})) << "no glow around the C card";

    // The room's chat: the line typed and sent by the keyboard's return key (3107: the room, the
    // player, kind 1, the line; no watched game, no card in the room), which the server handed
    // back (4506): the chat window on its room tab shows it in the log beside the player's name.
    ASSERT_EQ(result.chatRequests.size(), 1u);
    EXPECT_EQ(result.chatRequests[0].id, 3107);
    gamepeer::ChatLine line;
    ASSERT_TRUE(gamepeer::ChatScript::ReadLine(result.chatRequests[0].body, line));
    EXPECT_EQ(line.senderUID, 77);
    EXPECT_EQ(line.kind, 1);
    EXPECT_EQ(line.text, "Good luck, everyone!");
    EXPECT_EQ(line.watchKey, 0);
    EXPECT_EQ(line.card, 0);
    // The input line touched opened the keyboard, which the Java side measured: the input line
    // (its white field, 400 x 40 at 120..520, 88..128 in the layout) rose to the top of the room;
    // the return key closed the keyboard and the input line went back to its place.
    const apprun::BootFrame& typing = named("chat-keyboard");
    EXPECT_GT(countNearIn(typing, {255, 255, 255}, 120, 328, 520, 368, 6), 15000u) << "the input line risen";
    EXPECT_EQ(countNearIn(typing, {255, 255, 255}, 120, 88, 520, 128, 6), 0u) << "its place left";
    const apprun::BootFrame& chat = named("chat");
    EXPECT_GT(countNearIn(chat, {255, 255, 255}, 120, 88, 520, 128, 6), 14000u) << "the input line back in place";
    EXPECT_EQ(countNearIn(chat, {255, 255, 255}, 120, 328, 520, 368, 6), 0u) << "nothing left above";
    EXPECT_TRUE(near(pixelAt(chat, 130, 415), {179, 127, 45})) << "the room tab, chosen (its button disabled)";
    EXPECT_TRUE(near(pixelAt(chat, 530, 175), {255, 236, 150})) << "the player's line in the log";
    EXPECT_TRUE(near(pixelAt(chat, 590, 95), {70, 150, 220})) << "the SEND button";

    // The mail left after taking all, a card pack in a gift box: its TAKE played the box's
    // opening over the mailbox (the box with its ribbon, the lid flying off), then the popup that
    // receives it, whose TAKE asked for the mail (2913 with its id).
    const apprun::BootFrame& boxed = named("mail-box");
    EXPECT_TRUE(near(pixelAt(boxed, 360, 200), {210, 50, 60})) << "the gift box";
    EXPECT_TRUE(near(pixelAt(boxed, 400, 200), {250, 220, 90})) << "its ribbon";
    EXPECT_TRUE(near(pixelAt(boxed, 470, 330), {210, 50, 60})) << "its lid, in the air";
    EXPECT_FALSE(near(pixelAt(boxed, 380, 275), {210, 50, 60})) << "where the lid was, the light";
    const auto received = std::find(community.begin(), community.end(), 2913);
    ASSERT_NE(received, community.end());
    EXPECT_EQ(result.communityRequests[static_cast<size_t>(received - community.begin())].body, body("i64:5000"));

    // The friends: the messenger's three friends went up with the player's own key (3100), the
    // server ranked them (scores, login states): the ranking panel's rows in rank order, each with
    // its medal and CHEER UP. A row's CHEER UP opened the cheer-up popup; its CHEER UP sent the free
    // cheer-up (6126: a friend, his connection, user id and key, not bought), whose answer dimmed
    // that row's button.
    ASSERT_EQ(result.friendRequests.size(), 2u);
    EXPECT_EQ(result.friendRequests[0].id, 3100);
    EXPECT_EQ(gamepeer::FriendScript::UploadedKeys(result.friendRequests[0].body),
              std::vector<std::string>({"", "pid-basil", "pid-clove", "pid-dill"}));
    const gamepeer::PeerMessage& cheer = result.friendRequests[1];
    EXPECT_EQ(cheer.id, 6126);
    ASSERT_EQ(cheer.body.size(), 82u);
    EXPECT_EQ(std::vector<char>(cheer.body.begin(), cheer.body.begin() + 16), body("i32:1 i32:1 i64:503"));
    EXPECT_EQ(std::string(cheer.body.data() + 16), "pid-dill");
    EXPECT_EQ(cheer.body[81], 0) << "the free cheer-up";
    const apprun::BootFrame& friends = named("friends");
    EXPECT_TRUE(near(pixelAt(friends, 210, 335), {230, 80, 140})) << "the cheer-up popup's heading";
    EXPECT_TRUE(near(pixelAt(friends, 290, 170), {230, 80, 140})) << "its free CHEER UP";
    const apprun::BootFrame& cheered = named("cheer-up");
    EXPECT_TRUE(near(pixelAt(cheered, 326, 302), {235, 190, 40})) << "the first friend's gold medal";
    EXPECT_TRUE(near(pixelAt(cheered, 612, 302), {230, 80, 140})) << "his CHEER UP";
    EXPECT_TRUE(near(pixelAt(cheered, 390, 289), {60, 190, 80})) << "he is logged in";
    EXPECT_TRUE(near(pixelAt(cheered, 390, 201), {150, 150, 150})) << "the third friend is not";
    EXPECT_TRUE(near(pixelAt(cheered, 612, 214), {170, 150, 160})) << "the cheered friend's dimmed button";

    // The treasure hub: the login's request of the treasure state answered (6069), the first
    // adventure open in its colour, the second behind its lock.
    EXPECT_NE(std::find(community.begin(), community.end(), 6069), community.end());
    const apprun::BootFrame& treasure = named("treasure");
    EXPECT_TRUE(near(pixelAt(treasure, 160, 160), {230, 190, 110})) << "the open adventure";
    EXPECT_FALSE(near(pixelAt(treasure, 400, 160), {120, 180, 90})) << "the locked adventure";
    EXPECT_TRUE(near(pixelAt(treasure, 18, 72), {110, 110, 120})) << "the way back";

    // The family: a random search (6131, search kind 1) lists the three families found, the
    // chosen one's information beside them (its emblem's blue shield, the second family's red
    // one in its row, the JOIN button); joining it (6136: the family, a plain request) enters its
    // home, which asks for its members (6134), who is in it (6146: the family, a first entry, a
    // place in the option ranges), the clovers sent and its rank (6154, 6155), and says it leaves
    // (6148) when the player goes back to the lobby.
    std::vector<int> familyIds;
    for (const auto& m : result.familyRequests) familyIds.push_back(m.id);
    EXPECT_EQ(familyIds, std::vector<int>({6131, 6136, 6134, 6146, 6154, 6155, 6148}));
    ASSERT_EQ(familyIds.size(), 7u);
    ASSERT_EQ(result.familyRequests[0].body.size(), 52u);
    EXPECT_EQ(result.familyRequests[0].body[16], 1) << "a random search";
    EXPECT_EQ(result.familyRequests[1].body, body("i64:9001 i32:0"));
    EXPECT_EQ(result.familyRequests[2].body, body("i64:9001"));
    const std::vector<char>& entry = result.familyRequests[3].body;
    ASSERT_EQ(entry.size(), 13u);
    EXPECT_EQ(std::vector<char>(entry.begin(), entry.begin() + 9), body("i64:9001 u8:1"));
    int16_t placeX = 0, placeY = 0;
    std::memcpy(&placeX, entry.data() + 9, 2);
    std::memcpy(&placeY, entry.data() + 11, 2);
    EXPECT_TRUE(placeX >= 200 && placeX <= 600 && placeY >= 60 && placeY <= 160) << placeX << ", " << placeY;
    const apprun::BootFrame& search = named("family");
    EXPECT_TRUE(near(pixelAt(search, 48, 226), {200, 70, 90})) << "the second family's emblem in its row";
    EXPECT_TRUE(near(pixelAt(search, 460, 364), {60, 120, 200})) << "the chosen family's emblem";
    EXPECT_TRUE(near(pixelAt(search, 740, 78), {230, 120, 40})) << "the JOIN button, right of its word";
    // The first visit's guide over the whole home: its note on the floor, gone once touched.
    const apprun::BootFrame& guide = named("family-guide");
    const Rgb note{255, 250, 230};
    EXPECT_GT(countNearIn(guide, note, 260, 156, 540, 178, 20), 2000u) << "the guide's note on the floor";
    // The home: the four members' characters in their colours (the player red, Amber blue, Basil
    // green, Coral orange), Amber and Basil caught on their way across the floor.
    const apprun::BootFrame& home = named("family-home");
    EXPECT_LT(countNearIn(home, note, 260, 156, 540, 178, 20), 200u) << "the guide put away";
    EXPECT_GT(countNear(home, {190, 140, 90}), 40000u) << "the room's floor";
    // The player stands where the home placed him at random; a member walking past may hide half
    // of his coat (about 800 pixels in full).
    EXPECT_GT(countNearIn(home, {255, 36, 30}, 200, 40, 620, 320, 30), 150u) << "the player's red coat";
    EXPECT_GT(countNearIn(home, {255, 187, 56}, 520, 160, 600, 230, 30), 400u) << "Coral's coat, standing";
    auto middleX = [&home](const Rgb& coat) {
        long sum = 0, count = 0;
        for (int y = 40; y < 240; ++y)
            for (int x = 0; x < 700; ++x) {
                const Rgb p = pixelAt(home, x, y);
                if (std::abs(p.r - coat.r) <= 30 && std::abs(p.g - coat.g) <= 30 && std::abs(p.b - coat.b) <= 30)
                    sum += x, ++count;
            }
        return count > 400 ? static_cast<int>(sum / count) : -1;
    };
    const int amber = middleX({50, 122, 255}), basil = middleX({17, 209, 86});
    EXPECT_TRUE(amber > 180 && amber < 320) << "Amber between 170 and 330: " << amber;
    EXPECT_TRUE(basil > 480 && basil < 590) << "Basil between 600 and 470: " << basil;

    // The world tour: Delhi, the second city of Asia, chosen for the trip (6117 with its key 202);
    // the trip the server started from Paris shown on the world map: the airplane just off
    // Europe on its way to Asia, the guide bar with the trip's countdown and ARRIVE NOW.
    ASSERT_EQ(result.tourRequests.size(), 1u);
    EXPECT_EQ(result.tourRequests[0].id, 6117);
    EXPECT_EQ(result.tourRequests[0].body, body("i32:202"));
    const apprun::BootFrame& tour = named("world-tour");
    EXPECT_GT(countNear(tour, {120, 185, 110}), 30000u) << "the continents' land";
    EXPECT_GT(countNearIn(tour, {245, 245, 250}, 310, 310, 380, 370, 6), 150u) << "the airplane over Europe";
    EXPECT_EQ(countNearIn(tour, {245, 245, 250}, 500, 250, 620, 330, 6), 0u) << "not yet over Asia";
    size_t routeDots = 0;  // the dotted route ahead, light over the land and the sea between
    for (int y = 310; y < 345; ++y)
        for (int x = 380; x < 545; ++x) {
            const Rgb p = pixelAt(tour, x, y);
            if (p.r > 150 && p.b > 150) ++routeDots;
        }
    EXPECT_GT(routeDots, 100u) << "the route to Asia";
    EXPECT_TRUE(near(pixelAt(tour, 300, 20), {34, 59, 92})) << "the guide bar";

    // The champion league from the channels' CHAMPION button: the player's challenge drawn from
    // the server's record (four wins, one loss) and the league's tables: the silver emblem of
    // three to five wins, the first of three lose marks crossed, the day's running opening marked,
    // the first-win gauge filled to four of nine wins, and START while the league is open.
    const apprun::BootFrame& league = named("league");
    EXPECT_GT(countNearIn(league, {200, 205, 215}, 60, 170, 240, 360, 6), 3000u) << "the silver emblem";
    EXPECT_GT(countNearIn(league, {220, 60, 60}, 80, 95, 120, 135, 6), 60u) << "one loss crossed";
    EXPECT_EQ(countNearIn(league, {220, 60, 60}, 130, 95, 220, 135, 6), 0u) << "two marks left";
    EXPECT_GT(countNearIn(league, {70, 170, 90}, 296, 120, 316, 136, 6), 60u) << "the running opening";
    EXPECT_TRUE(near(pixelAt(league, 150, 22), {235, 190, 60})) << "the gauge at four wins";
    EXPECT_TRUE(near(pixelAt(league, 450, 22), {35, 45, 90})) << "not yet at nine";
    EXPECT_TRUE(near(pixelAt(league, 680, 125), {70, 170, 90})) << "START";
    // The day's two openings, each named by its hours alone: the text ends with the closing time,
    // and the rows differ where their opening hours stand, right after the first word.
    EXPECT_GT(countNearIn(league, {255, 255, 255}, 320, 149, 436, 162, 60), 100u) << "the first opening's hours";
    EXPECT_EQ(countNearIn(league, {255, 255, 255}, 440, 149, 552, 162, 60), 0u) << "nothing after the first row's hours";
    EXPECT_EQ(countNearIn(league, {150, 240, 150}, 440, 121, 552, 134, 60), 0u) << "nothing after the second row's hours";
    size_t hoursDiffer = 0;  // the opening hours' place: the first row's text against the second's
    for (int y = 0; y < 13; ++y)
        for (int x = 352; x < 376; ++x)
            if ((pixelAt(league, x, 149 + y).g > 150) != (pixelAt(league, x, 121 + y).g > 150)) ++hoursDiffer;
    EXPECT_GT(hoursDiffer, 20u) << "the two openings' hours, not one name twice";
    // The hours each row draws, read glyph by glyph from "Open HH:MM - HH:MM" (the glyphs O, p,
    // e, n, the opening's two digits, the colon, ...): the league's table has 00:00-11:59 and
    // 12:00-23:59, so the first row's opening hour is drawn as its minutes' "00", and the second
    // row's first digit as the first row's closing hour's "1".
    const std::vector<std::vector<int>> firstRow = glyphsIn(league, 320, 552, 149);
    const std::vector<std::vector<int>> secondRow = glyphsIn(league, 320, 552, 121);
    EXPECT_EQ(firstRow.size(), 15u) << "Open HH:MM - HH:MM, fifteen glyphs";
    EXPECT_EQ(secondRow.size(), 15u) << "Open HH:MM - HH:MM, fifteen glyphs";
    if (firstRow.size() == 15 && secondRow.size() == 15) {
        EXPECT_TRUE(sameGlyph(firstRow[4], firstRow[7])) << "the first opening's hour: its first digit, 0";
        EXPECT_TRUE(sameGlyph(firstRow[5], firstRow[8])) << "the first opening's hour: its second digit, 0";
        EXPECT_TRUE(sameGlyph(secondRow[4], firstRow[10])) << "the second opening's hour begins with the 1 of 11";
        EXPECT_FALSE(sameGlyph(secondRow[5], firstRow[11])) << "the second opening's hour is 12, not 11";
    }
    // The streak's reward slot: the card the win range pays (the blue character's), drawn from
    // its picture among the store goods: its blue edge, the card's face, the character on it.
    EXPECT_GT(countNearIn(league, {50, 100, 230}, 389, 255, 461, 347, 6), 1500u) << "the reward card in its slot";
    EXPECT_TRUE(near(pixelAt(league, 425, 301), {250, 245, 230})) << "the card's face";
    EXPECT_TRUE(near(pixelAt(league, 425, 318), {50, 100, 230})) << "the character's head";

    // The day's missions: the first done with its reward waiting (a full gauge, its gold, TAKE),
    // the second under way (a gauge four tenths long, GO); its TAKE asked for the reward (6116:
    // the mission's sequence), the row then done and the notice naming the reward over it.
    const apprun::BootFrame& missions = named("missions");
    EXPECT_TRUE(near(pixelAt(missions, 622, 314), {70, 170, 90})) << "the first mission's TAKE";
    EXPECT_TRUE(near(pixelAt(missions, 340, 294), {90, 170, 230})) << "the first mission's full gauge";
    EXPECT_TRUE(near(pixelAt(missions, 482, 314), {240, 190, 40})) << "the first mission's gold";
    EXPECT_TRUE(near(pixelAt(missions, 622, 244), {240, 150, 50})) << "the second mission's GO";
    EXPECT_TRUE(near(pixelAt(missions, 200, 224), {90, 170, 230})) << "the second mission's gauge, begun";
    EXPECT_FALSE(near(pixelAt(missions, 300, 224), {90, 170, 230})) << "the second mission's gauge, not full";
    const auto reward = std::find(community.begin(), community.end(), 6116);
    ASSERT_NE(reward, community.end());
    EXPECT_EQ(result.communityRequests[static_cast<size_t>(reward - community.begin())].body,
              body("i64:100000001 i32:0"));
    const apprun::BootFrame& rewarded = named("mission-reward");
    EXPECT_TRUE(near(pixelAt(rewarded, 150, 300), {190, 185, 175})) << "the first mission done";
    EXPECT_TRUE(near(pixelAt(rewarded, 400, 200), {245, 245, 240})) << "the reward's notice";
    EXPECT_FALSE(near(pixelAt(rewarded, 622, 314), {70, 170, 90})) << "no TAKE left";

    // The zombie map's match: its board in the zombie town's colours, the crowned green king
    // on square 4; the elevator bonus game with its five floors' gold buttons (the floor the
    // elevator stands on dimmed); its result, the humans' win with the survivor, and back to the
    // lobby.
    const apprun::BootFrame& zombie = named("special-map");
    ASSERT_EQ(zombie.name, "special-map");
    EXPECT_GT(countNear(zombie, {120, 90, 110}), 10000u) << "the zombie town's houses";
    EXPECT_GT(countNearIn(zombie, {110, 200, 90}, 400, 85, 440, 118, 30), 200u) << "the king's green face";
    EXPECT_GT(countNearIn(zombie, {240, 200, 40}, 395, 115, 445, 135, 30), 50u) << "the king's crown";
    const apprun::BootFrame& bonus = named("bonus-game");
    ASSERT_EQ(bonus.name, "bonus-game");
    EXPECT_TRUE(near(pixelAt(bonus, 690, 200), {45, 35, 70})) << "the bonus game's panel";
    size_t floorsShown = 0;
    for (int floor = 0; floor < 5; ++floor)
        if (countNearIn(bonus, {250, 210, 60}, 392, 81 + 54 * floor, 452, 113 + 54 * floor, 20) > 500) ++floorsShown;
    EXPECT_EQ(floorsShown, 4u) << "four floors to choose, the elevator's own dimmed";
    const apprun::BootFrame& zombieResult = named("special-result");
    ASSERT_EQ(zombieResult.name, "special-result");
    EXPECT_TRUE(near(pixelAt(zombieResult, 250, 380), {110, 200, 90})) << "the HUMANS WIN band";
    EXPECT_GT(countNearIn(zombieResult, {90, 140, 220}, 130, 350, 180, 400, 20), 300u) << "the survivor's shield";

    // The lobby's texts come from the text table: none is the unloaded table's answer, and the
    // clover timer of the information bar is the table's format filled in.
    ASSERT_FALSE(result.lobbyTexts.empty());
    for (const std::string& t : result.lobbyTexts) EXPECT_NE(t, "Not initialized!");
    EXPECT_TRUE(std::any_of(result.lobbyTexts.begin(), result.lobbyTexts.end(),
                            [](const std::string& t) { return t == "Next clover in 00:00"; }));

    // The run's log holds no error line, and no line about a file, a layout or a picture the
    // content pack lacks (the word list, the region colours, the channels' notice bar, the
    // board's centre money number).
    EXPECT_TRUE(result.errorLines.empty()) << result.errorLines.size() << " error lines, the first: "
                                           << (result.errorLines.empty() ? "" : result.errorLines.front());
    std::lock_guard<std::mutex> hold(loggedLock);
    for (const std::string& line : logged)
        for (const char* missing : {"file not found", "no colour file", "lacks its bar", "has no multi-scene"})
            EXPECT_EQ(line.find(missing), std::string::npos) << line;
    // The contact sheet holds every frame.
    EXPECT_FALSE(result.contactSheet.empty());
    EXPECT_GT(result.messagesSent, 20);
    EXPECT_GT(result.messagesReceived, 20);
}

// A new account: the login is accepted, the no-character notice follows, and the player lands in
// character creation with the name input open instead of the lobby.
TEST(BootRun, ANewPlayerWithoutACharacterEndsInCharacterCreationWithTheNameInputOpen) {
    testsupport::AtScopeEnd bridge(apptest::releaseSdkBridge);
    testsupport::TempDir dir;
    apprun::BootOptions options;
    options.virtualClock = true;
    options.captureDir = dir.path() + "frames";
    options.dataDir = dir.path() + "data";
    options.maxFrames = 6000;
    options.newPlayer = true;
    apprun::BootResult result = apprun::runBoot(options);
    ASSERT_TRUE(result.started);
    EXPECT_TRUE(result.loginRequested);
    EXPECT_TRUE(result.charCreateReached);
    EXPECT_TRUE(result.nameInputOpen);
    EXPECT_FALSE(result.lobbyReached);
    EXPECT_EQ(result.sceneOrder, std::vector<int>({1, 2, 3, 5}));
    const std::vector<int>& game = result.gameMessages;
    ASSERT_GE(game.size(), 2u);
    EXPECT_EQ(std::vector<int>(game.begin(), game.begin() + 2), std::vector<int>({2801, 6043}));
    // The friend-list step saw the (empty) tutorial list and asked for the rank information, the
    // friend list and the invitations; in character creation it leads nowhere else.
    EXPECT_TRUE(result.friendListAsked);
    const std::vector<int> friendStep = {3221, 3100, 6005};
    auto step = std::search(game.begin(), game.end(), friendStep.begin(), friendStep.end());
    EXPECT_NE(step, game.end()) << "the friend-list step's requests in order";
    EXPECT_EQ(std::count(game.begin(), game.end(), 3228), 0) << "the lobby's lists are never asked for";
    EXPECT_EQ(std::count(game.begin(), game.end(), 2808), 0) << "no character is created without a name";
    EXPECT_EQ(result.patchArchiveRequests, 1);

    std::vector<std::string> names;
    for (const apprun::BootFrame& f : result.frames) names.push_back(f.name);
    ASSERT_EQ(names, std::vector<std::string>({"scene-1", "scene-2", "size-alert", "scene-3", "scene-5",
                                               "char-create", "char-name", "end"}));
    const apprun::BootFrame& create = result.frames[5];
    ASSERT_EQ(create.width, 800);
    ASSERT_EQ(create.height, 480);
    EXPECT_FALSE(create.file.empty());
    // The name popup in the middle: its cream panel, the orange heading where a close button would
    // stand (a new player has none), the dark slot under the text field, the first nation's flag
    // (the player's nation 0) and the OK button; around it the login picture's sky and meadow,
    // dimmed by the popup's backdrop.
    const struct {
        const char* what;
        int x, y;
        Rgb colour;
    } probes[] = {
        {"panel", 230, 140, {250, 235, 190}},
        {"heading", 400, 335, {240, 150, 50}},
        {"no close button", 585, 345, {240, 150, 50}},
        {"text field slot", 500, 250, {70, 80, 110}},
        {"OK button", 400, 130, {80, 190, 90}},
        {"flag of Korea", 330, 180, {230, 230, 240}},
        {"nation button", 500, 190, {90, 90, 100}},
        {"dimmed sky", 100, 400, {54, 83, 108}},
        {"dimmed meadow", 100, 60, {44, 78, 39}},
    };
    for (const auto& p : probes) EXPECT_TRUE(near(pixelAt(create, p.x, p.y), p.colour)) << p.what;
    EXPECT_TRUE(result.errorLines.empty()) << (result.errorLines.empty() ? "" : result.errorLines.front());
    // The name field touched, the keyboard opened and the popup rose above it; the name typed on
    // the keyboard stands in the field (its white letters at the field's left, the rest of the
    // slot dark). After the friend-list step the popup is still up, the name still in its field.
    const struct {
        const char* what;
        int x, y;
        Rgb colour;
    } raised[] = {
        {"panel", 230, 240, {250, 235, 190}},
        {"text field slot", 500, 338, {70, 80, 110}},
        {"OK button", 400, 220, {80, 190, 90}},
        {"flag of Korea", 330, 250, {230, 230, 240}},
        {"dimmed sky", 100, 400, {54, 83, 108}},
        {"dimmed meadow", 100, 60, {44, 78, 39}},
    };
    for (size_t at : {size_t{6}, size_t{7}}) {
        const apprun::BootFrame& typed = result.frames[at];
        for (const auto& p : raised) EXPECT_TRUE(near(pixelAt(typed, p.x, p.y), p.colour)) << typed.name << ": " << p.what;
        EXPECT_GT(countNearIn(typed, {245, 245, 245}, 250, 324, 320, 360, 12), 60u) << typed.name << ": the typed name";
        EXPECT_EQ(countNearIn(typed, {245, 245, 245}, 340, 324, 550, 360, 12), 0u) << typed.name << ": nothing after it";
    }
}

// A step whose screen never appears ends the run there, with one error line naming the step.
TEST(BootRun, AStepWhoseScreenNeverAppearsEndsTheRunNamingIt) {
    testsupport::AtScopeEnd bridge(apptest::releaseSdkBridge);
    testsupport::TempDir dir;
    const std::string steps = dir.path() + "stuck.steps";
    {
        std::ofstream out(steps);
        out << "await 2 <btn>yes\ntap 2 <btn>yes\n# the lobby has no such button\ntap 4 <btn>nowhere\ntap 4 <btn>start\n";
    }
    apprun::BootOptions options;
    options.virtualClock = true;
    options.captureDir = dir.path() + "frames";
    options.dataDir = dir.path() + "data";
    options.stepsFile = steps;
    options.stepFrameLimit = 200;
    options.maxFrames = 6000;
    apprun::BootResult result = apprun::runBoot(options);
    ASSERT_TRUE(result.started);
    EXPECT_TRUE(result.lobbyReached);
    EXPECT_EQ(result.stuckStep, "line 4 (tap 4 <btn>nowhere)");
    ASSERT_EQ(result.errorLines.size(), 1u);
    EXPECT_NE(result.errorLines[0].find("line 4 (tap 4 <btn>nowhere) did not happen"), std::string::npos)
        << result.errorLines[0];
    EXPECT_EQ(result.pressed, std::vector<std::string>({"<btn>yes"})) << "nothing after it was pressed";
    EXPECT_LT(result.framesRun, 2000) << "the run ended at the step, not at its frame limit";
}

}  // namespace
