#pragma once
// The chat window over the lobby and the family fixture's loopback peer: small layouts of
// "spr/ChatUI.zqspr" (window layers, tabs, rows, report, online list, settings) in the fixture's
// folder, the chat texts, and helpers that type into the window's field and read its rows.
#include <string>
#include <vector>

#include "../Family/FamilyFixture.h"
#include "ChatLayouts.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CTextField.h"
#include "screens/Chat/cChatField.h"
#include "screens/Chat/cChatUiPopup.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/SocialRecords.h"

namespace chattest {

class ChatTest : public familytest::FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        writeChatLayouts(dir, kTestFont);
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
