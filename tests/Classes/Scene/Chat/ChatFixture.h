#pragma once
// The chat window over the lobby and the family fixture's loopback peer: small layouts of
// "spr/ChatUI.zqspr" (window layers, tabs, rows, report, online list, settings) in the fixture's
// folder, the chat texts, and helpers that type into the window's field and read its rows.
#include <string>
#include <vector>

#include "../Family/FamilyFixture.h"
#include "RenderBridge/CCZqScrollLayer.h"
#include "RenderBridge/CTextField.h"
#include "Scene/Chat/cChatField.h"
#include "Scene/Chat/cChatUiPopup.h"
#include "Util/Account/GlobalRecords.h"
#include "Util/Account/SocialRecords.h"

namespace chattest {

using familytest::layer;
using familytest::multi;
using familytest::scene;
using familytest::text;
using lobbypanel::file;
using lobbypanel::scroll;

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

class ChatTest : public familytest::FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        dir.write("spr/ChatUI.zqspr", chatLayouts());
        {
            // The input's fallback font, as the package carries it.
            std::ifstream font(kTestFont, std::ios::binary);
            std::stringstream bytes;
            bytes << font.rdbuf();
            dir.write("font/GodoB.ttf", bytes.str());
        }
        ZqFileUtils::ClearSearchPath();
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"v64_1186", "[##ItemName##]"}, {"v62_1005", "##HOUR##:##MIN##"}, {"v62_1006", "##DAY## days"},
                 {"v62_1089", "nobody watches"}, {"s2172", "report %s?"}, {"v64_1370", "hi ##UserName##"},
                 {"s2239", "who"}, {"s2349", "why"}, {"s2364", "cheating"}, {"s2350", "abuse"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
        enterLobby();
        // Family lines are kept two days, a hundred at most.
        setGroups({{1, 18, 48}, {1, 19, 100}});
    }

    // The window's field, typed into as the player does.
    static void type(cChatUiPopup* window, const std::string& text) {
        CTextField* field = window ? window->GetTextField() : nullptr;
        ASSERT_NE(field, nullptr);
        field->setTitle(text);
    }
    static void press(cChatUiPopup* window, const char* name) { window->OnCommand(nullptr, const_cast<char*>(name)); }
    static CCZqScrollLayer* list(cChatUiPopup* window) { return window ? window->GetChatList() : nullptr; }
    static cChatField* row(cChatUiPopup* window, int i) {
        CCZqScrollLayer* l = list(window);
        return l ? dynamic_cast<cChatField*>(l->getItemByIndex(i)) : nullptr;
    }
    static int rows(cChatUiPopup* window) {
        CCZqScrollLayer* l = list(window);
        return l ? l->getItemCount() : -1;
    }
    // A room line of another player (or the own one) recorded as the room scene does.
    void roomLine(const std::string& textValue, const std::string& sns = "sns-a", bool mine = false,
                  eCHAT_MSG_TYPE kind = eCHAT_MSG_TYPE_FIRST) {
        g->addChat(1, mine, "ann", textValue, sns, 0, clock, kind);
    }
    // A family line of a member, appended to the manager's list as the family home does.
    stFAMILY_CHAT_LIST_DATA& familyLine(int64_t ms, const std::string& textValue, int uiType = 1, int kind = 0,
                                        int64_t sender = 11) {
        stFAMILY_CHAT_LIST_DATA line;
        line.cChatKind = static_cast<uint8_t>(kind);
        line.eUiType = uiType;
        line.chatTimeMs = ms;
        line.senderUID = sender;
        line.strText = textValue;
        std::snprintf(line.szSenderName, sizeof line.szSenderName, "%s", "Ann");
        family->getFamilyChatList().push_back(line);
        return family->getFamilyChatList().back();
    }
    void inRoom() {
        scenes->setCurSceneID(SCENE_ROOM);
        ROOMINFO* room = g->getRoomInfo();
        room->RoomNum = 12;
        room->Secret = 0;
    }
};

}  // namespace chattest
