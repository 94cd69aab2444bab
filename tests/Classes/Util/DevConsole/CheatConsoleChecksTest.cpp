// The console's reconnect shortcut and the "/discon" command drop the game connection and show
// the network's disconnect notice; a cheat given a delay reaches the server only when its telegram falls due.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Classes/InGame/Scene/SceneGameFixture.h"
#include "Classes/Net/Client/RequestFixture.h"
#include "client/cNetNoticePopup.h"
#include "screens/DevConsole/cRondelCheat.h"
#include "screens/InGame/CSceneGame.h"
#include "model/cUtil.h"
#include "engine/MenuItem.h"
#include "host/JavaSide.h"
#include "support/ScopedRestore.h"

namespace {

using netclient::Bytes;

class CheatConsoleChecks : public ingamescene::SceneGame {
protected:
    void SetUp() override {
        ingamescene::SceneGame::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::RemoveAllSearchPaths();
        // The network's notices come from the popups' layouts.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/social"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
    }
    void TearDown() override {
        if (consoleNode) consoleNode->removeFromParent();
        ingamescene::SceneGame::TearDown();
    }
    int count(int id) {
        int n = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) ++n;
        return n;
    }
    // Everything sent so far has arrived once a later marker request has.
    bool flushed() {
        const int markers = count(6033);
        net->SendCS_ASK_SERVERTIME();
        return frameUntil([&] { return count(6033) > markers; });
    }
    std::string lastChatText() {
        if (!flushed()) return "<not flushed>";
        const gamepeer::PeerMessage* found = nullptr;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == 3107) found = &m;
        if (!found) return "<none>";
        // room i32, user i64, kind u8, then the counted text
        const std::vector<char>& b = found->body;
        if (b.size() < 15) return "<short>";
        uint16_t n = 0;
        std::memcpy(&n, b.data() + 13, 2);
        if (n == 0 || b.size() < 15u + n) return "<bad>";
        return std::string(b.data() + 15, n - 1);
    }
    // The network's disconnect notice on the current scene, or null.
    cNetNoticePopup* shownNotice() const { return findIn(engine::Director::getInstance()->getRunningScene()); }
    static cNetNoticePopup* findIn(engine::Node* node) {
        if (!node) return nullptr;
        for (engine::Node* child : node->getChildren()) {
            if (auto* found = dynamic_cast<cNetNoticePopup*>(child)) return found;
            if (cNetNoticePopup* deeper = findIn(child)) return deeper;
        }
        return nullptr;
    }
    cRondelCheat* console() {
        consoleNode = cRondelCheat::node();
        scenes->getCurScene()->addChild(consoleNode);
        consoleNode->drawMenu();
        return consoleNode;
    }
    cRondelCheat* consoleNode = nullptr;
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
};

TEST_F(CheatConsoleChecks, TheReconnectShortcutDropsTheConnectionAndShowsTheNotice) {
    ASSERT_TRUE(net->checkServerScoket());
    EXPECT_EQ(nullptr, shownNotice());
    cRondelCheat* c = console();
    engine::Node* shortcuts = c->getChildByTag(cRondelCheat::kShortcutMenuTag);
    ASSERT_NE(nullptr, shortcuts);
    c->InputCheat(dynamic_cast<engine::MenuItem*>(shortcuts->getChildren().at(2)));
    EXPECT_FALSE(net->checkServerScoket());
    EXPECT_NE(nullptr, shownNotice());
    EXPECT_TRUE(peer.WaitClientClosed());
}

TEST_F(CheatConsoleChecks, DisconDropsTheConnectionAndShowsTheNotice) {
    ASSERT_TRUE(net->checkServerScoket());
    cUtil::ProcessCheatLogic(0, nullptr, 0, "/discon");
    EXPECT_FALSE(net->checkServerScoket());
    EXPECT_NE(nullptr, shownNotice());
    EXPECT_TRUE(peer.WaitClientClosed());
}

TEST_F(CheatConsoleChecks, ADelayedCheatGoesWhenItsTelegramFallsDue) {
    startMatch();
    cUtil::ProcessCheatLogic(500, game(), 2, "/give 9");
    EXPECT_EQ("<none>", lastChatText());
    advance(300);
    EXPECT_EQ("<none>", lastChatText());
    advance(300);
    EXPECT_EQ("/give 9", lastChatText());
}

// A second press of "Text Input" replaces the open cheat popup instead of stacking another.
TEST_F(CheatConsoleChecks, TheTextInputShortcutKeepsOneCheatPopup) {
    // The cheat popup's layout is the social fixture's.
    ZqFileUtils::RemoveAllSearchPaths();
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/social"));
    ZqFileUtils::ClearSearchPath();
    cRondelCheat* c = console();
    engine::Node* shortcuts = c->getChildByTag(cRondelCheat::kShortcutMenuTag);
    ASSERT_NE(nullptr, shortcuts);
    auto* textInput = dynamic_cast<engine::MenuItem*>(shortcuts->getChildren().at(1));
    c->InputCheat(textInput);
    engine::Node* first = c->getChildByTag(cRondelCheat::kCheatPopupTag);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(2, first->getLocalZOrder());
    c->InputCheat(textInput);
    int popups = 0;
    for (engine::Node* child : c->getChildren()) {
        if (child->getTag() == cRondelCheat::kCheatPopupTag) ++popups;
    }
    EXPECT_EQ(1, popups);
}

}  // namespace
