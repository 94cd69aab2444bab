// The chat window's input: the erase button and an empty send against a waiting link, the send
// button closing the window, and the family buttons of the keyboard layer by tab.
#include <string>
#include <vector>

#include "ChatFixture.h"
#include "wire/NetProtocol.h"

namespace chattest {
namespace {

// Drives the window through its text field and named buttons, then judges the result by the
// packets sent and the controls visible.
class ChatInputChecks : public ChatTest {
protected:
    // Scene and family are set up before the window opens. It opens on the room tab and is then
    // switched, and a null result is left for the caller to assert.
    cChatUiPopup* openFamilyTabInRoom() {
        inRoom();
        joinFamily(3);
        cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
        if (window) window->UpdateTab(cChatUiPopup::E_CHAT_TAB_FAMILY);
        return window;
    }
    // Also false when the window, its keyboard layer or the control is missing.
    static bool shows(cChatUiPopup* window, const char* name) {
        CCZqUILayer* keys = window ? window->GetKeyBoardLayerUI() : nullptr;
        engine::Node* n = keys ? keys->getControl(name) : nullptr;
        return n && n->isVisible();
    }
    int sentKind() {
        const auto bodies = sent(netid::CS_FAM_CHAT);
        // The first byte of the only family packet: 1 with a card link, 0 for plain text. No
        // packet or several give -1, which the unsigned cast keeps apart from any real byte.
        return bodies.size() == 1 ? static_cast<uint8_t>(bodies[0][0]) : -1;
    }
    const stChatLinkCharacterCard link{8200, 4, {{1, 31}, {0, 0}, {2, 0}}, 1};
    // Equals the text the fixture stores for v64_1186, so a typed line contains the name a link
    // stands for.
    const std::string name = "[##ItemName##]";
};

TEST_F(ChatInputChecks, AnEmptySendKeepsTheLinkAndEraseDropsIt) {
    cChatUiPopup* window = openFamilyTabInRoom();
    ASSERT_NE(window, nullptr);
    window->addLinkCharacterCard(link);
    clearSent();
    type(window, "");
    window->sendChat();
    EXPECT_TRUE(sent(netid::CS_FAM_CHAT).empty());
    type(window, name + " hi");
    window->sendChat();
    EXPECT_EQ(sentKind(), 1) << "the link survived the empty send";
    clock += 100;

    window->addLinkCharacterCard(link);
    press(window, "<btn>erase");
    EXPECT_EQ(std::string(window->GetTextField()->getContext()), "");
    EXPECT_TRUE(window->getCancelChatInput());
    // Without this the earlier packet would still be counted and sentKind would return -1.
    clearSent();
    type(window, name + " hi");
    window->sendChat();
    EXPECT_EQ(sentKind(), 0) << "erased: the name is plain text";
}

TEST_F(ChatInputChecks, TheSendButtonSendsAndClosesTheWindow) {
    inRoom();
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    clearSent();
    type(window, "bye");
    press(window, "<btn>send");
    // The window is checked only after some frames have run, which give it time to close.
    frames(10, 0.2f);
    // From the room tab the line goes out as CS_CHATDATA, not as the family packet.
    EXPECT_EQ(sent(netid::CS_CHATDATA).size(), 1u);
    EXPECT_EQ(cChatUiPopup::get(), nullptr);
}

TEST_F(ChatInputChecks, TheFamilyButtonsOfTheKeyboardShowOnTheFamilyTabOnly) {
    cChatUiPopup* window = openFamilyTabInRoom();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(shows(window, "<btn>family_notice"));
    EXPECT_TRUE(shows(window, "<btn>connection_user"));
    EXPECT_FALSE(shows(window, "<btn>enter_watch")) << "the room scene";
    // The same window is switched, not reopened, so the buttons have to follow the tab.
    window->UpdateTab(cChatUiPopup::E_CHAT_TAB_ROOM);
    EXPECT_FALSE(shows(window, "<btn>family_notice"));
    EXPECT_FALSE(shows(window, "<btn>connection_user"));
    EXPECT_FALSE(shows(window, "<btn>enter_game"));
}

}  // namespace
}  // namespace chattest
