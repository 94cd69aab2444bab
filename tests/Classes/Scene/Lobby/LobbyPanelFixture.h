/*
 * Describes small lobby screens as JSON text, prepares the lobby scene on them and puts a peer in
 * the place of the game server. Builder functions make tracks, multi joins them, and file wraps
 * the result with the scenes they refer to. SetUp writes the layouts before it fetches the scene.
 * A test then calls enterLobby, feeds messages through receive and reads the client's requests
 * with sent, using put and read for the bytes. The managers are shared by the whole process, so
 * each SetUp sets the state it relies on.
 */
#pragma once
// The lobby over a loopback game peer with small layouts of its ranking panel, own bar, tabs,
// notices, sort drop-down, detail popup, history row and greeting input, written to a temporary
// folder searched before the shared notice layouts. Time moves only by frames.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Util/PeerLink.h"
#include "ClientRoad.h"
#include "GamePeer.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "ui/CCZqUILayer.h"
#include "screens/Lobby/cLobbyScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Family/cFamilyManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "model/CLocalizeManager.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace lobbypanel {

// %g drops trailing zeros and keeps six significant digits: 40.0 becomes "40" and 0.5 stays "0.5".
inline std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}
// The larger vertical edge stands second and the top last: rect(10) gives "[0, 30, 200, 10]", a
// box 200 wide and 20 high. Tops at least 20 apart therefore do not overlap.
inline std::string rect(int top) { return "[0, " + std::to_string(top + 20) + ", 200, " + std::to_string(top) + "]"; }
// The name is pasted into the JSON unescaped, here and in the other builders, so it must not
// contain a quote or a backslash.
inline std::string text(const std::string& name, int top = 10) {
    return R"({"name": ")" + name + R"(", "kind": "text", "textData": {"rect": )" + rect(top) + R"(, "size": 12}})";
}
// A script track whose text is "l"; it gives the code a named place with a rectangle and draws
// nothing by itself in this description.
inline std::string layer(const std::string& name, int top = 10) {
    return R"({"name": ")" + name + R"(", "kind": "script", "script": {"text": "l", "rect": )" + rect(top) + "}}";
}
// A script track whose text is "v", with a fixed area of 400 by 400. The line item count stands in
// the track's own text, next to the script block and not in it.
inline std::string scroll(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "kind": "script", "script": {"text": "v", "rect": [0, 400, 400, 0]}, "text": "LineItemCount=5"})";
}
// Places another scene by name at x and y. The default "panel" is defined by file in each layout
// it makes; any other name, such as "digits", must be handed to file as well.
inline std::string scene(const std::string& name, const std::string& of = "panel", int x = 50, int y = 50) {
    return R"({"name": ")" + name + R"(", "scene": {"scene": ")" + of + R"(", "x": )" + std::to_string(x) +
           R"(, "y": )" + std::to_string(y) + "}}";
}
// The comma goes in front of each track but the first, so an empty list gives "tracks": [] and
// stays valid JSON.
inline std::string multi(const std::string& name, const std::vector<std::string>& tracks) {
    std::string all;
    for (const std::string& t : tracks) all += (all.empty() ? "" : ",") + t;
    return R"({"name": ")" + name + R"(", "playTime": 500, "tracks": [)" + all + "]}";
}
// Wraps multi-scenes into a whole layout file. An entry of multiScenes may itself be several
// objects already joined by commas, as the ranking and friend row builders return them.
// extraScenes are plain names that each get a scene like "panel", while rawScenes is finished
// JSON. All pictures are the one grey sheet of 40 by 20, whose offset of -20, -10 centres it on
// its position.
inline std::string file(const std::vector<std::string>& multiScenes, const std::vector<std::string>& extraScenes = {},
                        const std::string& rawScenes = std::string()) {
    std::string scenes = R"({"name": "panel", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]})";
    // The comma is added only when there is something to follow it; an empty rawScenes must not
    // leave a gap in the list.
    if (!rawScenes.empty()) scenes += ", " + rawScenes;
    for (const std::string& s : extraScenes)
        scenes += R"(, {"name": ")" + s + R"(", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]})";
    std::string all;
    for (const std::string& m : multiScenes) all += (all.empty() ? "" : ",") + m;
    return R"({"format": "zqspr", "version": 1,
      "images": [{"fill": [200, 200, 200, 255], "width": 40, "height": 20}],
      "sheets": [{"image": 0, "rect": [0, 0, 40, 20], "offset": [-20, -10]}],
      "scenes": [)" + scenes + R"(], "multiScenes": [)" + all + "]}";
}

// A scene of ten layers "0" to "9", as the digit sprites show them.
inline std::string digitScene() {
    std::string layers;
    // Each layer is named by its digit, so code that shows one digit can pick the layer by name.
    // The test on i leaves out the comma before layer "0".
    for (int i = 0; i < 10; ++i)
        layers += std::string(i ? "," : "") + R"({"name": ")" + std::to_string(i) + R"(", "keys": [{"time": 0, "sheet": 0}]})";
    return R"({"name": "digits", "playTime": 500, "layers": [)" + layers + "]}";
}

// The last-week popups, the reward tier row and the event board (kinds 0 and 1) of
// "spr/lobby_main.zqspr", joined into one list of multi-scenes.
inline std::string rankingMultiScenes() {
    // One track list serves both last-week popups, the weekly one and the one for all players, so
    // it holds the names needed by either.
    std::vector<std::string> goods = {layer("<layer>goods1"), layer("<layer>goods2"), layer("<layer>goods3"),
                                      layer("<layer>goods"),  text("<text>goods1"),   text("<text>goods2", 40),
                                      text("<text>goods3", 70), text("<text>playnum", 100), text("<text>noreward", 130),
                                      scene("<scene>noreward"), text("<text>myrank", 160), layer("<layer>emblem"),
                                      layer("<layer>list_my", 190), scroll("<scroll>list"), scene("<btn>ok")};
    // Adds the texts for rewards of two and three goods: goods2_1, goods2_2, goods3_1, goods3_2
    // and goods3_3.
    for (int n = 2; n <= 3; ++n)
        for (int j = 1; j <= n; ++j) goods.push_back(text("<text>goods" + std::to_string(n) + "_" + std::to_string(j)));
    std::vector<std::string> tier = {scene("<scene>rank"), text("<text>rank"), layer("<layer>emblem"),
                                     layer("<layer>reward"), text("<text>rewardinfo", 40)};
    std::vector<std::string> board = {scroll("<scroll>content"), text("<text>time"), scene("<btn>reward"),
                                      text("<text>rewardinfo", 40), text("<text>rank", 70), text("<text>Rankinfo", 100),
                                      scroll("<scroll>list"), layer("<layer>emblem"), scene("<btn>close")};
    // The numbered reward texts go to the tier row and to the board under the same names, so both
    // lists are filled in one pass.
    for (int n = 2; n <= 3; ++n)
        for (int j = 1; j <= n; ++j) {
            const std::string name = "<text>rewardinfo" + std::to_string(n) + "_" + std::to_string(j);
            tier.push_back(text(name));
            board.push_back(text(name));
        }
    // The number tracks point at the scene "digits", so the layout that takes these multi-scenes
    // must also be given digitScene(). writeLayouts does so.
    std::vector<std::string> content = {scene("<scene>num1", "digits"), scene("<scene>num2", "digits"),
                                        scene("<scene>gift1_d"), scene("<scene>gift2_d"), scene("<scene>gift"),
                                        text("<text>playnum"), text("<text>lanktext1", 40), text("<text>lanktext3", 70),
                                        text("<text>lanktext4", 100), text("<text>time", 130)};
    // Two families of marks are used by the event board: select1 to select4 and select2_1 to
    // select2_6.
    for (int i = 1; i <= 4; ++i) content.push_back(scene("<scene>select" + std::to_string(i)));
    for (int i = 1; i <= 6; ++i) content.push_back(scene("<scene>select2_" + std::to_string(i)));
    std::vector<std::string> tip = {text("<text>info")};
    for (int i = 1; i <= 3; ++i) tip.push_back(scene("<scene>iteminfo_arrow" + std::to_string(i)));
    const std::vector<std::string> all = {multi("ranking_pop", goods),       multi("ranking_pop_ALL", goods),
                                          multi("Ranking_Rewardlist", tier), multi("Ranking_RewardPop", board),
                                          multi("event_ranking", {scroll("<scroll>content"), scene("<btn>close")}),
                                          multi("event_ranking_in", content), multi("item_info", tip)};
    // The result is a run of objects without brackets around it. It is meant to be one entry of
    // the list given to file, which adds the comma to its neighbours.
    std::string joined;
    for (const std::string& m : all) joined += (joined.empty() ? "" : ",") + m;
    return joined;
}

// Takes the list by value and returns a longer copy. The caller's list stays as it was, so
// writeLayouts can use the same names for two files without adding these thirteen twice.
inline std::vector<std::string> rankingPlainScenes(std::vector<std::string> plain) {
    for (const char* name : {"gift_1", "gift_2", "gift_3", "gift_4", "gift_5", "gift_6", "RewardPop_rank1",
                             "RewardPop_rank2-10", "RewardPop_rank11-50", "RewardPop_rank51-100", "invite_title2",
                             "invite_title3", "invite_title4"})
        plain.push_back(name);
    return plain;
}

// The invitation board of "spr/lobby_bookmark.zqspr".
inline void writeRankingLayouts(const testsupport::TempDir& dir, const std::vector<std::string>&,
                                const std::vector<std::string>& plain) {
    // The three number tracks refer to "digits", which is why digitScene() is passed along when
    // the file is written below.
    std::vector<std::string> invite = {scene("<scene>num1", "digits"), scene("<scene>num2", "digits"),
                                       scene("<scene>num3", "digits"), scene("<scene>content"),
                                       scene("<scene>content2"),       text("<text>WENDlogin"),
                                       scene("<btn>WENDlogin"),        scene("<btn>invited"),
                                       text("<text>gold_1", 40),       text("<text>nofriend", 70),
                                       layer("<layer>invitelist"),     scene("<btn>close")};
    for (int i = 1; i <= 3; ++i) invite.push_back(scene("<scene>check" + std::to_string(i)));
    dir.write("spr/lobby_bookmark.zqspr", file({multi("event_invite", invite)}, rankingPlainScenes(plain), digitScene()));
}

// The last-week reward notice of "spr/lobby_notice.zqspr"; it hides the shared notice layouts,
// so only the tests of that notice write it.
inline void writeRewardNotice(const testsupport::TempDir& dir) {
    dir.write("spr/lobby_notice.zqspr",
              file({multi("event_weekrewardpop", {layer("<layer>goods1"), layer("<layer>goods2"), layer("<layer>goods3"),
                                                  text("<text>goods1"), text("<text>goods2", 40), text("<text>goods3", 70),
                                                  text("<text>playnum", 100), text("<text>noreward", 130),
                                                  scene("<scene>noreward"), scene("<btn>ok")})}));
}

// The friend rows of "spr/lobby_main.zqspr" (the lobby list kinds, the application invite, the
// invite and filler bars, the card-toss bar), joined into one list of multi-scenes.
inline std::string imgnum(const std::string& name, int top = 10) {
    // The text names the picture-number source: "digits" and "main" match the multi-scene main of
    // spr/digits.zqspr, which writeLayouts writes. Renaming one without the other would leave the
    // rank numbers without glyphs.
    return R"({"name": ")" + name + R"(", "kind": "script", "text": "digits, main, x, 0, 0, l, c", "script": {"rect": )" +
           rect(top) + "}}";
}
// The three list kinds share one full set of tracks, so a row can change its kind without missing
// a control. The remaining bars get only the tracks they need, and nolistbar and
// listbar_event_invite stay empty.
inline std::string friendRowMultiScenes() {
    std::vector<std::string> row = {text("<text>id"), imgnum("<imgNum>rank", 40), text("<text>score", 70),
                                    text("<_text>like", 100), text("<_text>like_d", 130), text("<_text>watch", 160),
                                    text("<_text>time", 190), layer("<layer>photo", 220), layer("<layer>emblem", 250),
                                    layer("<layer>nation", 280), layer("<layer>emblem_family", 310),
                                    layer("<layer>access_on", 340)};
    // These controls need only a name and a picture, so each becomes a plain scene track at the
    // default position.
    for (const char* name : {"<scene>connect", "<scene>connect_clover", "<scene>connect_like", "<scene>123",
                             "<scene>travel_01", "<scene>travel_02", "<scene>travel_03", "<scene>sendOff",
                             "<scene>sendOff2", "<btn>send", "<btn>sendBtn2", "<btn>sendBtn3", "<btn>like",
                             "<btn>like_d", "<btn>invite", "<btn>flistSlot", "<btn>watch", "<scene>fb_icon",
                             "<scene>friend_icon", "<scene>listoff"})
        row.push_back(scene(name));
    const std::vector<std::string> all = {
        multi("listbar", row), multi("listbar_like", row), multi("listbar_watch", row),
        multi("invitelist", {text("<text>userName"), layer("<layer>MyPhoto", 40), scene("<btn>invite"),
                             scene("<btn>invite_off"), text("<text>count", 70)}),
        multi("listbar_invite", {scene("<btn>facebook"), scene("<btn>listinvite")}), multi("nolistbar", {}),
        multi("listbar_event_invite", {}), multi("listbar_toss", {scene("<btn>toss_event")}),
        multi("listbar_ALL", {text("<text>id"), imgnum("<imgNum>rank", 40), text("<text>score", 70), scene("<scene>123"),
                              scene("<scene>travel_01"), scene("<scene>travel_02"), layer("<layer>card", 100),
                              layer("<layer>emblem", 130), layer("<layer>nation", 160), scene("<scene>fb_icon"),
                              scene("<scene>friend_icon"), scene("<btn>flistSlot")})};
    // As with the ranking layouts, the multi-scenes are joined without brackets so that they count
    // as one entry for file.
    std::string joined;
    for (const std::string& m : all) joined += (joined.empty() ? "" : ",") + m;
    return joined;
}

// The room's friend row "flistSlot" of "spr/lobby_pop.zqspr".
inline std::string friendSlotMultiScene() {
    return multi("flistSlot", {scene("<scene>userOnline"), scene("<scene>userOffline"), scene("<scene>block"),
                               scene("<btn>flistSlot"), scene("<btn>invite"), text("<text>btn"),
                               text("<text>inviting", 40), text("<text>userName", 70), layer("<layer>userPhoto", 100),
                               layer("<layer>nation", 130), scene("<scene>fb_icon"), scene("<scene>friend_icon")});
}

// The lobby's layouts as the tests need them.
inline void writeLayouts(const testsupport::TempDir& dir) {
    // The front list is written twice, for the ordinary and the watch layout, so both views find
    // the same scroll lists, layers and buttons. The tops step by 20 from 300 on, which keeps
    // those layers from overlapping.
    std::vector<std::string> front = {scroll("<scroll>list"),         scroll("<scroll>list_watch"),
                                      layer("<layer>listinfo", 300),  layer("<layer>list_my", 320),
                                      layer("<layer>listEffect", 340), layer("<layer>Tap", 360),
                                      scene("<_btn>search_wach"),      scene("<_btn>search_wach_d"),
                                      scene("<_btn>search_wach_1"),    scene("<_btn>search_wach_1_d"),
                                      scene("<btn>sorting", "panel", 300, 100), scene("<btn>sorting_all"),
                                      layer("<layer>gold_clover_event", 380), scene("<scene>rankinfo")};
    // The own bar, used for the weekly and the all-players list alike. Its rank is a picture
    // number and so depends on spr/digits.zqspr.
    std::vector<std::string> bar = {scene("<scene>mySlot_1"), layer("<layer>MyPhoto"), scene("<scene>123"),
                                    imgnum("<imgNum>rank"),   scene("<scene>travel_01"), scene("<scene>travel_02"),
                                    scene("<scene>travel_03"), text("<text>MyID"),   text("<text>MyScore", 40),
                                    scene("<btn>MyRANK"),     scene("<btn>BestRANK"),  layer("<layer>emblem"),
                                    layer("<layer>nation"),   layer("<layer>emblem_family")};
    // Each tab button has its own image text and counter; the names ending in _K or _k belong to
    // the second one.
    std::vector<std::string> tab = {scene("<btn>rankingInfo"), scene("<btn>rankingInfo_K"),
                                    scene("<_scene>ranking_imgtext"), scene("<_scene>ranking_k_imgtext"),
                                    text("<_text>count_ranking"), text("<_text>count_ranking_k", 40)};
    // Buttons come in pairs, one track for each state, such as btn_friend and btn_friend_off, so
    // that the code can show one and hide the other.
    std::vector<std::string> sorting = {scene("<scene>bar", "panel", 40, 40), scene("<_btn>like"), scene("<_btn>like_s"),
                                        scene("<_btn>watch"), scene("<_btn>watch_s"), scene("<btn>btn_friend"),
                                        scene("<btn>btn_friend_off"), scene("<btn>btn_all"), scene("<btn>btn_all_off"),
                                        scene("<btn>close")};
    // Three detail popups share this list: the ordinary one, the watch one and the player's own. A
    // track added here therefore appears in all of them.
    std::vector<std::string> detail = {text("<text>title"), text("<text>family_title", 40), text("<text>nick", 70),
                                       text("<text>score_p", 100), text("<text>greeting", 130), layer("<layer>dice"),
                                       text("<text>dicename", 160), layer("<layer>access_on", 190),
                                       scene("<btn>together"), scene("<btn>pester"), scene("<btn>gift"),
                                       scene("<btn>family"), scene("<btn>edit"), scene("<btn>exit"),
                                       layer("<layer>card", 220), scroll("<scroll>content"),
                                       scene("<scene>box_long"), scene("<scene>box_shot_family"),
                                       layer("<layer>Luckyitem1", 250), layer("<layer>Luckyitem2", 280),
                                       layer("<layer>Luckyitem3", 310), layer("<layer>Luckyitem4", 340),
                                       layer("<layer>iteminfo", 370), scene("<btn>weekly"), scene("<btn>total"),
                                       scene("<btn>champion"), scene("<btn>buy"), scene("<scene>gradation")};
    std::vector<std::string> history = {scene("<scene>result"), scene("<scene>bankrupt"), text("<text>result_rankingp")};
    // Adds three player columns to the history row. For i = 2 the id stands at top 60, the points
    // at 160 and the nation at 260, so the 20-high boxes of the three groups never meet.
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        history.push_back(text("<text>id_" + n, 30 * i));
        history.push_back(text("<text>ranking_p" + n, 30 * i + 100));
        history.push_back(layer("<layer>nation" + n, 30 * i + 200));
        history.push_back(scene("<btn>fplus" + n));
    }
    // Scenes that are looked up by name alone, for rank marks, the access light and the result of
    // a game. They need no tracks, only a picture.
    const std::vector<std::string> plain = {"rank_1", "rank_2", "rank_3", "access_on", "access_off", "access_unknown",
                                            "infoPop_solowin", "infoPop_sololose", "infoPop_teamwin_r",
                                            "infoPop_teamlose_r", "infoPop_teamwin_b", "infoPop_teamlose_b"};
    // The whole lobby_main layout goes out in one write, since all of it must be in the same file.
    // The joined ranking and friend row lists come first, and digitScene() supplies the "digits"
    // scene they refer to.
    dir.write("spr/lobby_main.zqspr",
              file({rankingMultiScenes(), friendRowMultiScenes(),
                    multi("InfoUI_Front", front), multi("InfoUI_Front_watch", front), multi("InfoUI_Back", {}),
                    multi("facebookLogin", {}), multi("listbar_my", bar), multi("listbar_my_ALL", bar),
                    multi("RankingCover", {text("<text>info")}), multi("no_player_watch", {text("<text>no_player0")}),
                    multi("InfoUI_Tab_week", tab), multi("infoui_tab_ranking", tab), multi("InfoUI_Tab_sorting", sorting),
                    multi("infoPop_lobby", detail), multi("infoPop_lobby_watch", detail),
                    multi("infoPop_lobby_my", detail), multi("infoPop_lobby_history", {text("<text>score2"),
                                                                                      text("<text>like2", 40)}),
                    multi("infoPop_lobby_totallist", history), multi("infoPop_lobby_total", {text("<text>score2")}),
                    multi("infoPop_lobby_weekly_watch", {text("<text>score2"), text("<text>Level", 40),
                                                         text("<text>Expnum", 70), text("<text>level_p", 100),
                                                         text("<text>dice_p", 130), layer("<layer>ExpGauge", 160),
                                                         text("<text>like2", 190)}),
                    multi("infoPop_lobby_champion", {text("<text>score1"), text("<text>score2", 40),
                                                     text("<text>score3", 70), text("<text>score4", 100),
                                                     text("<text>detail", 130)})},
                   rankingPlainScenes(plain), digitScene()));
    writeRankingLayouts(dir, history, plain);
    // The busy marks of the friend row go into the lobby's popup layout and into the room's, so
    // they are found whichever file is asked.
    const std::vector<std::string> busy = {"flistSlot_d", "flistSlot2_d"};
    // The picture-number font of the rank numbers: one track a character.
    std::vector<std::string> glyphs;
    // Thirteen glyph tracks n0 to n12 stand ten units apart, n3 at x 30 for example. The order of
    // the tracks is what ties a glyph to its character.
    for (int i = 0; i < 13; ++i) glyphs.push_back(scene("n" + std::to_string(i), "panel", 10 * i, 0));
    dir.write("spr/digits.zqspr", file({multi("main", glyphs)}));
    // The popup file holds the greeting input, the gift popup with its rows and the room's friend
    // row. Tests also open greeting_pop merely as a stand-alone popup.
    dir.write("spr/lobby_pop.zqspr",
              file({multi("greeting_pop", {text("<text>input"), scene("<btn>noBtn"), scene("<btn>closeBtn")}),
                    multi("SendGiftFriend", {scene("<btn>okBtn"), scene("<btn>closeBtn"), text("<text>userName"),
                                             layer("<layer>userPhoto", 40), layer("<layer>itemicon", 70),
                                             text("<text>popInfor_2", 100), scroll("<scroll>list")}),
                    multi("gift_slot", {text("<text>plyer"), layer("<layer>userPhoto", 40), scene("<btn>inviteBtn"),
                                        scene("<btn>invite")}),
                    friendSlotMultiScene(), multi(busy[0], {}), multi(busy[1], {})}));
    dir.write("spr/room.zqspr", file({multi(busy[0], {}), multi(busy[1], {})}));
    // The two gift popups differ on purpose: gift_1 has a normal button and a close button, gift_2
    // can only be closed.
    dir.write("spr/lobby_sp_reward.zqspr", file({multi("gift_1", {scene("<btn>normal"), scene("<btn>close")}),
                                                 multi("gift_2", {scene("<btn>close")})}));
    // The card scene's equip tab panel: the equipped card and the line shown without one.
    dir.write("spr/lobby_card_character.zqspr",
              file({multi("main_equipCard", {layer("<layer>card"), text("<text>change_text01", 40)})}));
    dir.write("spr/Championleague.zqspr",
              file({multi("league_best_info", {text("<text>score1"), text("<text>score2", 40), text("<text>classic", 70),
                                               layer("<layer>cp_emblem", 100)})}));
}

// Base of the lobby tests. Each test gets its own temporary folder, connected peer and clock,
// while the scene manager and the global are shared and are set up again here. SetUp stops short
// of entering the lobby, so a test can still change data before it calls enterLobby.
class LobbyPanelTest : public ::testing::Test {
    // The screens' wiring of the app's start-up (cLayerLinks::Connect) for the fixture's life.
    testsupport::LayerLinks m_layerLinks;

protected:
    // The fixed start of the clock. Tests build event times around it, so they do not depend on
    // the day they run.
    static constexpr int64_t kNow = 1700000000;
    static inline const char* const kTestFont = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

    // The order matters: file paths and layouts come first, then the scripts and the clock, then
    // the scene, and only after the peer is connected the login state and the player's identity.
    void SetUp() override {
        engine::Director::getInstance();
        // Starts from clean file settings, so that no search path of an earlier test can supply a
        // layout.
        testsupport::resetFileUtils();
        ZqFileUtils::SetResourcePath(::testsupport::fixturePath("/utilnotice/"));
        writeLayouts(dir);
        {
            // Copies the test font into the temporary folder as font/test.ttf, because enterLobby
            // names the font by file name only and it then has to be found on the search path. The
            // binary mode keeps the bytes unchanged.
            std::ifstream font(kTestFont, std::ios::binary);
            std::stringstream bytes;
            bytes << font.rdbuf();
            dir.write("font/test.ttf", bytes.str());
        }
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        engine::UserDefault::getInstance()->setStringForKey("co_PieceAlert_Warning_Cycle", "0");
        CLua::setScriptPath(::testsupport::fixturePath("/scripts/lobby"));
        CLua::sharedClass();
        g = cGlobal::sharedClass();
        // The clock reads the fixture's member, so device time stands at kNow until a test changes
        // it; real time has no part in it.
        g->setDeviceClock([this] { return clock; });
        scenes = cSceneManager::sharedClass();
        // Without the delay a scene change starts at once, and enterLobby can finish it in the
        // same call.
        scenes->setUseDelayChangeScene(false);
        // Returns the shared scene manager to no scene, so that the later change to the lobby is a
        // real change even if an earlier test ended there.
        scenes->RestoreScene(SCENE_NONE);
        lobby = dynamic_cast<cLobbyScene*>(scenes->GetSceneBase(SCENE_LOBBY));
        // The cast gives null if the manager holds no lobby; stopping here keeps later lines from
        // using the pointer.
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(link.connect());
        g->setIsLogin(true);
        me()->UNum = 5;
        // The id 1000 is used in three forms: as user id, as SNS id text and as the SNS manager's
        // own id. They must agree, because messages about 1000 are expected to reach the player
        // and not a friend.
        me()->userUID = 1000;
        std::snprintf(me()->NickName, sizeof me()->NickName, "%s", "me");
        std::snprintf(me()->snsUID, sizeof me()->snsUID, "%s", "1000");
        cSNSManager::getInstance()->setPID("1000");
        gGlobal = g;
        // After the scenes are made: their start-up names the packaged font.
        CCZqUILayer::s_defaultFontName = kTestFont;
        cStringTable* t = cStringTable::sharedClass();
        // Texts for the keys the screens look up, each with the format its caller fills in:
        // "%d/%d/%d" takes three numbers, and ##RefrashTime## is a placeholder to be replaced by
        // text.
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"in1186", "#%d"}, {"s2956", "rank %d"}, {"s3057", "top %d%%"}, {"s3579", "%d/%d/%d"},
                 {"s3259", "no score"}, {"v62_1048", "wait ##RefrashTime## s"}, {"s2693", "%d%%"},
                 {"s2327", "%s's card"}, {"s2370", "no greeting"}, {"s1717", "%s sent a clover"},
                 {"s3264", " (bonus)"}, {"s1668", "say hi"}})
            t->setText(kv.first, kv.second);
    }
    // The global pointer is cleared first, so nothing can reach the game state through it while
    // the link is being stopped.
    void TearDown() override {
        gGlobal = nullptr;
        link.stop();
    }

    // Looks the record up anew on each call instead of keeping a pointer. It needs g, so it works
    // only after SetUp has set it.
    USERINFO* me() { return g->GetMyPlayerInfoInLobby()->GetUserInfo(); }
    // Changes to the lobby and runs the transition to its end, so the scene is in place when this
    // returns. Requests sent on entry stay in the peer's list until clearSent.
    void enterLobby() {
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
        // The lobby's entry names the packaged font again.
        CLocalizeManager::sharedClass()->setDefaultFontFileName("test.ttf");
    }
    // Runs n turns of the main loop of dt each: frames(10, 0.1f) moves the screens on by about one
    // second, but leaves the device clock where it is.
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(dt);
    }
    // A message from the server, as the scene manager hands it on.
    void receive(int id, const std::vector<char>& body) {
        // The message goes out uncompressed with sequence number 1 and is delivered directly, so
        // its effect can be checked as soon as this returns. A delivery that fails is reported but
        // does not end the test.
        gamepeer::WireOptions options;
        options.sendSeq = 1;
        options.compress = false;
        EXPECT_TRUE(gamepeer::DeliverToScenes(id, body, options));
    }
    void clearSent() {
        // The flush comes before the clearing: a request still on its way would otherwise arrive
        // afterwards and be counted for the next step.
        EXPECT_TRUE(link.flushed());
        link.peer.Received().clear();
    }
    // The bodies the peer received of one id, in order.
    std::vector<std::vector<char>> sent(int id) {
        // Waits for the client's pending sends before looking, so an empty result means that
        // nothing was sent and not that it is still under way. The bodies are copied and stay
        // usable after a clearSent.
        EXPECT_TRUE(link.flushed());
        std::vector<std::vector<char>> out;
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            if (m.id == id) out.push_back(m.body);
        return out;
    }
    // A friend of the SNS manager's map under its id text.
    cFriendInfo* addFriend(int64_t uid, emFRIEND_TYPE type = FRIEND_TYPE_SNS) {
        // The returned pointer is the one stored in the map, so a test sees through it what a
        // message changes. The id text is the key; adding the same uid again replaces the entry.
        cFriendInfo* f = new cFriendInfo();
        f->setUserUID(uid);
        f->setUID(std::to_string(uid));
        f->setFriendType(type);
        f->setIsFriend(true);
        (*cSNSManager::getInstance()->getFriendMap())[std::to_string(uid)] = f;
        return f;
    }

    testsupport::TempDir dir;
    // Reads the default font name when the fixture is built, before SetUp changes it, so the name
    // from before the test is the one kept.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    popuptest::PeerLink link;
    cGlobal* g = nullptr;
    cSceneManager* scenes = nullptr;
    cLobbyScene* lobby = nullptr;
    // Set this member to move device time; the lambda given to the global reads it at each call.
    int64_t clock = kNow;
};

// Writes a value at a byte offset in the machine's own byte order. The template argument sets the
// width, so callers name it: put<int64_t>(body, 4, 12345) on a 4-byte body makes it 12 bytes long.
template <class T>
void put(std::vector<char>& body, size_t at, T value) {
    // Grows the body only when the value would not fit and never shortens it. The new bytes are
    // zero, so offsets that are skipped read as 0.
    if (body.size() < at + sizeof value) body.resize(at + sizeof value);
    // The copy works at any offset, where a cast pointer would need an aligned address.
    std::memcpy(body.data() + at, &value, sizeof value);
}

// The reverse of put. A body too short for the value gives zero and no partial read: an int32_t at
// offset 0 of a 3-byte body is 0. Check the size as well where 0 is a possible answer.
template <class T>
T read(const std::vector<char>& body, size_t at) {
    T value{};
    if (body.size() >= at + sizeof value) std::memcpy(&value, body.data() + at, sizeof value);
    return value;
}

}  // namespace lobbypanel
