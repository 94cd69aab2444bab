/*
 * Builds the sprite layouts the chat tests load, as strings assembled in memory and then written
 * to a test's own folder. chatLayouts and watchLayouts combine small track lists through the
 * lobbypanel helpers, and rowTracks supplies the variants shared by the chat rows.
 * writeChatLayouts puts those strings, an emoticon panel and a copied font under the paths given
 * in its write calls, so it has to run before a chat window is opened from that folder.
 * sentCardLink works at the other end: it triggers a send on an open window and reads the linked
 * card back out of the bytes the peer received.
 */
#pragma once
// Small layouts of "spr/ChatUI.zqspr" (window layers, tabs, rows, report, online list, room
// invitation, settings), of the watch questions and the emoticon panel, and the input's fallback
// font, written into a test's folder: for the chat suite and for the screens that open the chat
// window.
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../Lobby/LobbyPanelFixture.h"
#include "screens/Chat/cChatUiPopup.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace chattest {

using lobbypanel::file;
using lobbypanel::layer;
using lobbypanel::multi;
using lobbypanel::scene;
using lobbypanel::scroll;
using lobbypanel::text;

// Every row gets the resizable background and the body text; the flags add tracks on top of those
// two. An enter row carries both the game and the watch button, because one layout serves both
// kinds of invitation and the row decides which of them is visible. The callers here never set
// both flags at once.
inline std::vector<std::string> rowTracks(bool enter, bool emoticon) {
    std::vector<std::string> tracks = {scene("<scene>resize"), text("<text>body", 60)};
    if (enter) {
        tracks.push_back(scene("<btn>enter_game", "panel", 30, 20));
        tracks.push_back(scene("<btn>enter_watch", "panel", 90, 20));
    }
    if (emoticon) tracks.push_back(layer("<layer>body", 100));
    return tracks;
}

// Each entry pushed into the list is one named layout, and file joins them into the text of a
// single sprite file. The names must match what the chat classes ask for letter by letter, so odd
// spellings such as cancle, heck and imoticon have to stay as they are.
inline std::string chatLayouts() {
    std::vector<std::string> all;
    // One track list is used for both the plain and the family keyboard layer, so a control added
    // here appears in both forms of the window.
    const std::vector<std::string> keyboard = {
        text("<text>chat", 20),          layer("<layer>family_imoticon_btn", 50), layer("<layer>connection_bg", 80),
        scene("<btn>family_notice"),     scene("<btn>connection_user"),          scene("<btn>enter_game"),
        scene("<btn>enter_watch"),       layer("<layer>tab_1", 300),              layer("<layer>tab_2", 330),
        layer("<layer>tab_3", 360)};
    all.push_back(multi("chatBody", {scene("<scene>body", "panel", 400, 240)}));
    all.push_back(multi("chat_List", {scroll("<scroll>chatList"), text("<text>notalkinfo", 420)}));
    all.push_back(multi("chat_keyboard_layer", keyboard));
    all.push_back(multi("chat_family_keyboard_layer", keyboard));
    all.push_back(multi("chat_input", {scene("<btn>send"), scene("<btn>ok"), scene("<btn>erase"), scene("<btn>cancle"),
                                       scene("<btn>112"), scene("<btn>mute")}));
    all.push_back(multi("Qchat_tip", {scene("<scene>bg")}));
    // The tab's name is used twice, as the layout's name and as the name of the button inside it.
    // For chat_btn_guild_off the button is therefore "<btn>chat_btn_guild_off", the command the
    // window test sends to switch to that tab.
    for (const char* tab : {"chat_btn_waiting_off", "chat_btn_friend_off", "chat_btn_watch_off", "chat_btn_guild_off"})
        all.push_back(multi(tab, {scene(std::string("<btn>") + tab), scene("<_scene>new"), scene("<_btn>setting_off")}));
    for (const char* row : {"chat_my", "chat_watch", "chat_family", "chat_other"})
        all.push_back(multi(row, rowTracks(false, false)));
    for (const char* row : {"chat_my_enter", "chat_watch_enter", "chat_family_enter", "chat_other_enter"})
        all.push_back(multi(row, rowTracks(true, false)));
    for (const char* row : {"chat_family_imoticon_my", "chat_family_imoticon"}) all.push_back(multi(row, rowTracks(false, true)));
    for (const char* row : {"enterword_layer", "chat_fam_noti_layer"}) all.push_back(multi(row, rowTracks(false, false)));
    // The time label of these two layers is the one ChatRowTest reads back, so renaming it here
    // would make every time check there see no label.
    for (const char* user : {"chat_my_layer", "chat_other_layer"})
        all.push_back(multi(user, {text("<text>nickname"), layer("<layer>position", 40), layer("<layer>char", 70),
                                   text("<text>time", 100)}));
    all.push_back(multi("defaultcard", {scene("<scene>face")}));
    all.push_back(multi("pop_112", {text("<text>title"), scroll("<scroll>targetList"), scroll("<scroll>reasonList"),
                                    scene("<btn>close")}));
    // The same slot layout serves the list of users and the list of reasons: the report tests
    // press "<btn>112slot" on both kinds of slot.
    all.push_back(multi("pop_112slot", {text("<text>id"), scene("<btn>112slot")}));
    all.push_back(multi("connection_bg_list_open", {scroll("<_scroll>list")}));
    all.push_back(multi("connection_bg_list_end", {scene("<scene>end")}));
    all.push_back(multi("connection_list_1", {text("<text>family_user"), text("<text>name", 40), scene("<_btn>list")}));
    all.push_back(multi("family_bubble", {scene("<scene>resize"), text("<text>body", 60), layer("<layer>maxsize", 100)}));
    all.push_back(multi("family_setting", {scene("<btn>setting_heck_1"), scene("<btn>setting_heck_1_1"),
                                           scene("<btn>setting_heck_2"), scene("<btn>setting_heck_2_1"),
                                           scene("<btn>setting_heck_3"), scene("<btn>setting_heck_3_1"),
                                           scene("<btn>close")}));
    // The room invitation's question with the players part of its title.
    all.push_back(multi("game_enter_pop", {layer("<layer>map_title"), layer("<layer>mapdowninfo", 40),
                                           text("<text>enter_01", 70), scene("<btn>yes"), scene("<btn>no")}));
    std::vector<std::string> people;
    // Gives people_01 to people_04, one scene for each possible count of players up to four.
    for (int i = 1; i <= 4; ++i) people.push_back(scene("<_scene>people_0" + std::to_string(i)));
    all.push_back(multi("map_title_01", people));
    return file(all);
}

// The watch question and the map download question of "spr/watch_result_ui.zqspr".
inline std::string watchLayouts() {
    return file({multi("pop_watch", {text("<text>Q_watch"), scene("<btn>watchBtn"), scene("<btn>noBtn")}),
                 multi("pop_map_download", {text("<text>Q_download"), text("<text>more_map", 40), scene("<btn>yesBtn"),
                                            text("<_text>yesBtnText", 70), scene("<btn>noBtn"), scene("<scene>percent"),
                                            text("<_text>percent", 100)})});
}

// Writes the layouts and the font into dir (which the caller searches); fontFile is a TrueType
// font.
inline void writeChatLayouts(const testsupport::TempDir& dir, const std::string& fontFile) {
    // The paths are relative to dir and repeat the folders the program uses, which lets the
    // ordinary loading code find these small files once dir is searched.
    dir.write("spr/ChatUI.zqspr", chatLayouts());
    dir.write("spr/watch_result_ui.zqspr", watchLayouts());
    dir.write("spr/pop_imoticon.zqspr",
              file({multi("family_imoticon_btn", {scene("<_btn>open")}),
                    multi("family_imoticon_open", {layer("<_layer>imoticon", 10), scene("<_btn>close")}),
                    multi("family_imoticon_close", {layer("<_layer>imoticon", 10)}),
                    multi("family_imoticon_all", {scene("<btn>imoticon_3"), scene("<btn>imoticon_9x", "panel", 90)})}));
    // Binary mode keeps the font's bytes unchanged; a text mode stream may translate line endings
    // on some platforms and damage the file.
    std::ifstream font(fontFile, std::ios::binary);
    std::stringstream bytes;
    bytes << font.rdbuf();
    dir.write("font/GodoB.ttf", bytes.str());
    // The search path is cleared last, so dir has to be added to it after this function returns; a
    // folder added earlier would be dropped here.
    ZqFileUtils::ClearSearchPath();
}

// Sends what waits in the chat window's input, as its send does, and copies out the character
// card link of the family line the peer received: false unless exactly one linked line came.
inline bool sentCardLink(popuptest::PeerLink& link, cChatUiPopup* window, stChatLinkCharacterCard* out) {
    link.peer.Received().clear();
    window->sendChat();
    const std::vector<std::vector<char>> lines = link.bodies(netid::CS_FAM_CHAT);
    if (lines.size() != 1 || lines[0].size() < 1 + sizeof *out) return false;
    if (lines[0][0] != cChatUiPopup::INPUT_CHARACTERCARD) return false;
    std::memcpy(out, lines[0].data() + 1, sizeof *out);
    return true;
}

}  // namespace chattest
