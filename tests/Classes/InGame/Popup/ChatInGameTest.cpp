// The chat window in a match: it stands on the match scene under its front-bit tag, the keyboard
// opens only where the tab lets the player talk, the watch tab of an unwatched game explains
// itself, and muting reaches the board.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../Scene/Chat/ChatLayouts.h"
#include "ui/CCZqFont.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cMatchState.h"
#include "model/cUtil.h"
#include "wire/NetProtocol.h"
#include "WatchFixture.h"
#include "support/TempDir.h"

namespace ingamepopup {
namespace {

// Adds the chat layouts and the in-game scene id to the watch fixture. The scene id and the
// observer value live in shared singletons, so TearDown puts both back; otherwise the next test
// would start inside a match that is being watched.
class ChatInGame : public Watch {
protected:
    void SetUp() override {
        Watch::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // rest would run on a half-built stage.
        if (HasFatalFailure()) return;
        chattest::writeChatLayouts(layouts, testsupport::fixturePath("/fonts/DejaVuSans.ttf"));
        ZqFileUtils::AddSearchPath(layouts.path().c_str());
        ZqFileUtils::ClearSearchPath();
        cSceneManager::sharedClass()->setCurSceneID(SCENE_INGAME);
        texts({{"v62_1089", "nobody watches"}});
    }
    void TearDown() override {
        // Done before Watch::TearDown, so the window leaves its parent ahead of the base clean-up;
        // a test that left no window open gets null here.
        if (cChatUiPopup* window = cChatUiPopup::get()) window->removeFromParent();
        cSceneManager::sharedClass()->setCurSceneID(SCENE_NONE);
        cGlobal::sharedClass()->setObserverValue(0);
        Watch::TearDown();
    }
    testsupport::TempDir layouts;
};

TEST_F(ChatInGame, TheWindowStandsOnTheMatchSceneUnderItsFrontBitTag) {
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getParent(), game);
    EXPECT_EQ(window->getTag(), cChatUiPopup::kTagGameFrontBit);
    EXPECT_EQ(cChatUiPopup::get(), window);
    // While one window stands, a second show yields null instead of stacking another.
    EXPECT_EQ(cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM), nullptr);
    EXPECT_EQ(hudBoard->getSelectChatTab(), cChatUiPopup::E_CHAT_TAB_ROOM) << "the board remembers the tab";
    // The handler takes a mutable char pointer, hence the cast; the argument is a string literal,
    // so the handler must not write into it.
    window->OnCommand(nullptr, const_cast<char*>("<btn>mute"));
    EXPECT_TRUE(hudBoard->getMuteChat());
    EXPECT_TRUE(window->getMute());
}

TEST_F(ChatInGame, APublicGameClosesTheKeyboardOnTheRoomTab) {
    cGlobal::sharedClass()->getRoomInfo()->Secret = 0;
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    // Two seconds is well past the half second after which a private game opens the keyboard, so a
    // closed one here means it stays closed and is not merely late.
    step(2.0f);
    EXPECT_FALSE(window->GetTextField()->getShowKeyboard());
}

TEST_F(ChatInGame, APrivateGameOpensTheKeyboardHalfASecondAfterTheTabShows) {
    ASSERT_NE(cMatchState::get().GetMyPlayerInfoInGame(), nullptr) << "the fixture's own seat";
    cGlobal::sharedClass()->getRoomInfo()->Secret = 1;
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    // The steps add up to 0.4 and then 0.6 seconds, one on each side of the half-second delay.
    step(0.4f);
    EXPECT_FALSE(window->GetTextField()->getShowKeyboard());
    step(0.2f);
    EXPECT_TRUE(window->GetTextField()->getShowKeyboard());
    cGlobal::sharedClass()->getRoomInfo()->Secret = 0;
}

TEST_F(ChatInGame, TheWatchTabOfAnUnwatchedGameShowsItsNoticeAndNoInput) {
    options({{2, 2, 1}}, 0);
    cGlobal::sharedClass()->setObserverValue(0);
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_WATCH);
    ASSERT_NE(window, nullptr);
    // Asserted because the checks below would mean nothing if the window had fallen back to
    // another tab.
    ASSERT_EQ(window->getCurrentTab(), cChatUiPopup::E_CHAT_TAB_WATCH) << "offered in a match with the option on";
    CCZqFont* notice = window->GetChatListUI()->getControlAsCCZqFont("<text>notalkinfo");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(std::string(notice->getText().c_str()), "nobody watches");
    EXPECT_FALSE(window->GetChatInputUI()->isVisible());
    EXPECT_FALSE(window->GetChatList()->isVisible());
    // Watched, but by nobody else: the log shows, the input does not.
    cGlobal::sharedClass()->setObserverValue(9);
    // The tab is updated again to take in the new observer value; the window is the same one, so
    // the notice pointer fetched above still names the control under test.
    window->UpdateTab(cChatUiPopup::E_CHAT_TAB_WATCH);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(window->GetChatList()->isVisible());
    EXPECT_FALSE(window->GetChatInputUI()->isVisible());
}

TEST_F(ChatInGame, AWatchLineGoesOutWithTheWatchedGamesKeyAndTheOwnCard) {
    options({{2, 2, 1}}, 0);
    cGlobal* g = cGlobal::sharedClass();
    g->setObserverValue(9);
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    ASSERT_NE(me, nullptr);
    g->getRoomInfo()->RoomNum = 21;
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_WATCH);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getCurrentTab(), cChatUiPopup::E_CHAT_TAB_WATCH);
    window->GetTextField()->setTitle("hi");
    window->sendChat();
    const std::vector<char> body = sent(netid::CS_CHATDATA);
    // The size guards the copies below, which read up to byte 26. The offsets of key and card, 18
    // and 22, hold for this two-letter text.
    ASSERT_EQ(body.size(), 26u);
    int32_t room = 0, key = 0, card = 0;
    int64_t uid = 0;
    // Copied out byte by byte because the fields at 4, 18 and 22 are not aligned for their types.
    std::memcpy(&room, body.data(), 4);
    std::memcpy(&uid, body.data() + 4, 8);
    std::memcpy(&key, body.data() + 18, 4);
    std::memcpy(&card, body.data() + 22, 4);
    EXPECT_EQ(room, 21);
    EXPECT_EQ(uid, me->GetUserInfo()->userUID);
    EXPECT_EQ(body[12], 3) << "a watch line";
    EXPECT_EQ(std::string(body.data() + 15, 2), "hi");
    // The key is the observer value set at the start of the test.
    EXPECT_EQ(key, 9);
    EXPECT_EQ(card, cUtil::getEquipCardItemInfoUID(me)) << "the own card outside the room scene";
}

}  // namespace
}  // namespace ingamepopup
