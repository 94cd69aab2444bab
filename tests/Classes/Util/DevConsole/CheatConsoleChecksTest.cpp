// The console's reconnect shortcut and the "/discon" command drop the game connection and show
// the network's disconnect notice; a cheat given a delay reaches the server only when its
// telegram falls due; the text-input shortcut keeps one cheat popup.
#include <gtest/gtest.h>

#include "CheatConsoleFixture.h"
#include "client/cNetNoticePopup.h"
#include "model/cUtil.h"
#include "screens/InGame/CSceneGame.h"

namespace {

class CheatConsoleChecks : public devconsoletest::CheatConsole {
protected:
    // The network's notices come from the popups' layouts, not the social fixture's.
    static void popupLayoutsFirst() {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
    }
    // The network's disconnect notice anywhere in the running scene, or null.
    static cNetNoticePopup* shownNotice() { return findIn<cNetNoticePopup>(engine::Director::getInstance()->getRunningScene()); }
};

TEST_F(CheatConsoleChecks, TheReconnectShortcutDropsTheConnectionAndShowsTheNotice) {
    popupLayoutsFirst();
    ASSERT_TRUE(net->checkServerScoket());
    EXPECT_EQ(nullptr, shownNotice());
    cRondelCheat* c = console();
    c->InputCheat(item(c->getChildByTag(cRondelCheat::kShortcutMenuTag), 2));
    EXPECT_FALSE(net->checkServerScoket());
    EXPECT_NE(nullptr, shownNotice());
    EXPECT_TRUE(peer.WaitClientClosed());
}

TEST_F(CheatConsoleChecks, DisconDropsTheConnectionAndShowsTheNotice) {
    popupLayoutsFirst();
    ASSERT_TRUE(net->checkServerScoket());
    cUtil::ProcessCheatLogic(0, nullptr, 0, "/discon");
    EXPECT_FALSE(net->checkServerScoket());
    EXPECT_NE(nullptr, shownNotice());
    EXPECT_TRUE(peer.WaitClientClosed());
}

TEST_F(CheatConsoleChecks, ADelayedCheatGoesWhenItsTelegramFallsDue) {
    startMatch();
    cUtil::ProcessCheatLogic(500, game(), 2, "/give 9");
    EXPECT_TRUE(last(3107).empty());
    advance(300);
    EXPECT_TRUE(last(3107).empty());
    advance(300);
    EXPECT_EQ(chat(2, "/give 9"), last(3107));
}

// A second press of "Text Input" replaces the open cheat popup instead of stacking another.
TEST_F(CheatConsoleChecks, TheTextInputShortcutKeepsOneCheatPopup) {
    cRondelCheat* c = console();
    engine::MenuItem* textInput = item(c->getChildByTag(cRondelCheat::kShortcutMenuTag), 1);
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
