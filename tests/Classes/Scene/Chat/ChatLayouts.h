#pragma once
// Small layouts of "spr/ChatUI.zqspr" (window layers, tabs, rows, report, online list,
// settings) and the input's fallback font, written into a test's folder: for the chat suite and
// for the screens that open the chat window.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace chattest {

inline std::string rect(int top) { return "[0, " + std::to_string(top + 20) + ", 200, " + std::to_string(top) + "]"; }
inline std::string text(const std::string& name, int top = 10) {
    return R"({"name": ")" + name + R"(", "kind": "text", "textData": {"rect": )" + rect(top) + R"(, "size": 12}})";
}
inline std::string layer(const std::string& name, int top = 10) {
    return R"({"name": ")" + name + R"(", "kind": "script", "script": {"text": "l", "rect": )" + rect(top) + "}}";
}
inline std::string scroll(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "kind": "script", "script": {"text": "v", "rect": [0, 400, 400, 0]}, "text": "LineItemCount=5"})";
}
inline std::string scene(const std::string& name, const std::string& of = "panel", int x = 50, int y = 50) {
    return R"({"name": ")" + name + R"(", "scene": {"scene": ")" + of + R"(", "x": )" + std::to_string(x) +
           R"(, "y": )" + std::to_string(y) + "}}";
}
inline std::string multi(const std::string& name, const std::vector<std::string>& tracks) {
    std::string all;
    for (const std::string& t : tracks) all += (all.empty() ? "" : ",") + t;
    return R"({"name": ")" + name + R"(", "playTime": 500, "tracks": [)" + all + "]}";
}
inline std::string file(const std::vector<std::string>& multiScenes) {
    std::string all;
    for (const std::string& m : multiScenes) all += (all.empty() ? "" : ",") + m;
    return R"({"format": "zqspr", "version": 1,
      "images": [{"fill": [200, 200, 200, 255], "width": 40, "height": 20}],
      "sheets": [{"image": 0, "rect": [0, 0, 40, 20], "offset": [-20, -10]}],
      "scenes": [{"name": "panel", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]}],
      "multiScenes": [)" + all + "]}";
}

inline std::vector<std::string> rowTracks(bool enter, bool emoticon) {
    std::vector<std::string> tracks = {scene("<scene>resize"), text("<text>body", 60)};
    if (enter) {
        tracks.push_back(scene("<btn>enter_game", "panel", 30, 20));
        tracks.push_back(scene("<btn>enter_watch", "panel", 90, 20));
    }
    if (emoticon) tracks.push_back(layer("<layer>body", 100));
    return tracks;
}

inline std::string chatLayouts() {
    std::vector<std::string> all;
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
    for (const char* tab : {"chat_btn_waiting_off", "chat_btn_friend_off", "chat_btn_watch_off", "chat_btn_guild_off"})
        all.push_back(multi(tab, {scene(std::string("<btn>") + tab), scene("<_scene>new"), scene("<_btn>setting_off")}));
    for (const char* row : {"chat_my", "chat_watch", "chat_family", "chat_other"})
        all.push_back(multi(row, rowTracks(false, false)));
    for (const char* row : {"chat_my_enter", "chat_watch_enter", "chat_family_enter", "chat_other_enter"})
        all.push_back(multi(row, rowTracks(true, false)));
    for (const char* row : {"chat_family_imoticon_my", "chat_family_imoticon"}) all.push_back(multi(row, rowTracks(false, true)));
    for (const char* row : {"enterword_layer", "chat_fam_noti_layer"}) all.push_back(multi(row, rowTracks(false, false)));
    for (const char* user : {"chat_my_layer", "chat_other_layer"})
        all.push_back(multi(user, {text("<text>nickname"), layer("<layer>position", 40), layer("<layer>char", 70),
                                   text("<text>time", 100)}));
    all.push_back(multi("defaultcard", {scene("<scene>face")}));
    all.push_back(multi("pop_112", {text("<text>title"), scroll("<scroll>targetList"), scroll("<scroll>reasonList"),
                                    scene("<btn>close")}));
    all.push_back(multi("pop_112slot", {text("<text>id"), scene("<btn>112slot")}));
    all.push_back(multi("connection_bg_list_open", {scroll("<_scroll>list")}));
    all.push_back(multi("connection_bg_list_end", {scene("<scene>end")}));
    all.push_back(multi("connection_list_1", {text("<text>family_user"), text("<text>name", 40), scene("<_btn>list")}));
    all.push_back(multi("family_bubble", {scene("<scene>resize"), text("<text>body", 60), layer("<layer>maxsize", 100)}));
    all.push_back(multi("family_setting", {scene("<btn>setting_heck_1"), scene("<btn>setting_heck_1_1"),
                                           scene("<btn>setting_heck_2"), scene("<btn>setting_heck_2_1"),
                                           scene("<btn>setting_heck_3"), scene("<btn>setting_heck_3_1"),
                                           scene("<btn>close")}));
    return file(all);
}

// Writes the layouts and the font into dir (which the caller searches); fontFile is a TrueType
// font.
inline void writeChatLayouts(const testsupport::TempDir& dir, const std::string& fontFile) {
    dir.write("spr/ChatUI.zqspr", chatLayouts());
    std::ifstream font(fontFile, std::ios::binary);
    std::stringstream bytes;
    bytes << font.rdbuf();
    dir.write("font/GodoB.ttf", bytes.str());
    ZqFileUtils::ClearSearchPath();
}

}  // namespace chattest
