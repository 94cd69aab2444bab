// The invitation banner in the lobby: an accept of an invitation of kind 2 held back by a pending
// class-enchant retry still reports the use and moves nowhere.
#include <string>
#include <vector>

#include "../Lobby/LobbyPanelFixture.h"
#include "model/cPopUpManager.h"
#include "screens/Common/cMessageBox.h"
#include "ui/CCZqFont.h"
#include "screens/Friend/cFriendInvitePopup.h"
#include "screens/Scene/cSceneManager.h"
#include "wire/NetProtocol.h"
#include "engine/MenuItem.h"

namespace {

using lobbypanel::file;
using lobbypanel::layer;
using lobbypanel::multi;
using lobbypanel::read;
using lobbypanel::scene;
using lobbypanel::text;

// Puts the player in the lobby with an open invitation to room 9 of group 1, channel 2.
class InvitationChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        const std::vector<std::string> banner = {scene("<scene>bg"), layer("<layer>userPhoto"), text("<text>popInfor_2", 30),
                                                 text("<text>popInfor_3", 50), text("<text>popInfor_4", 70),
                                                 scene("<btn>okBtn"), scene("<btn>closeBtn")};
        dir.write("spr/lobby_pop.zqspr",
                  file({multi("matchInvite", banner), multi("matchFaild", banner), multi("matchInvite2", banner),
                        multi("system_pop2_ok", {text("<text>body"), text("<text>title", 40), scene("<btn>ok")})}));
        // Each key has its own wording, so the shown text tells which key was looked up: gs3060 in
        // the banner, s4480 in the message box.
        cStringTable::sharedClass()->setText("gs3060", "a nearby friend");
        cStringTable::sharedClass()->setText("s4480", "retry pending");
        enterLobby();
        g->setFriendInvite(true);
        g->setFriendInviteUID(77);
        g->setFriendInviteGroupNum(1);
        g->setFriendInviteChannelNum(2);
        g->setFriendInviteRoomNum(9);
        g->setFriendInviteRoomNumUniqueKey(99);
        g->setFriendInviteMapKind(0);
        g->setFriendInviteSeedType(0);
        // Group 1 and channel 2 repeat the invitation's own values, so the invited room lies in
        // the channel the player is already in.
        g->setNowGroupNo(1);
        g->setNowChannelNo(2);
        me()->sPoint = 3;  // the entry is paid in clovers
    }
    // A null popup or a name without a font control yields a marker text, so the comparison fails
    // with a readable value and nothing is dereferenced.
    static std::string shown(CCZqUILayer* popup, const char* name) {
        CCZqFont* f = popup ? popup->getControlAsCCZqFont(name) : nullptr;
        return f ? f->getText().str() : std::string("<missing>");
    }
    std::string shownBox() const {
        // Only direct children of the current scene are searched, and the first message box wins.
        for (engine::Node* child : scenes->getCurScene()->getChildren())
            if (auto* box = dynamic_cast<cMessageBox*>(child)) return box->getBodyText();
        return std::string();
    }
};

TEST_F(InvitationChecksTest, AKindTwoAcceptHeldByAClassEnchantRetryReportsTheUseAndMovesNowhere) {
    cFriendInvitePopup* popup = cFriendInvitePopup::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->InitFriendInvite(false, 2));
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, 266, false);
    EXPECT_EQ(shown(popup, "<text>popInfor_3"), "a nearby friend");
    g->setTryAgainClassEnchant(true);
    // Drops what entering the lobby and opening the popup sent, so the counts below belong to the
    // press alone.
    clearSent();
    auto* ok = dynamic_cast<engine::MenuItem*>(popup->getControl("<btn>okBtn"));
    ASSERT_NE(ok, nullptr);
    ok->activate();
    frames(2, 0.1f);
    EXPECT_EQ(shownBox(), "retry pending");
    EXPECT_TRUE(sent(2806).empty());
    EXPECT_TRUE(sent(2804).empty());
    const auto uses = sent(6082);
    // The size must be asserted before uses[0] is read, as an empty list has no first element.
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(read<int32_t>(uses[0], 0), 10);
    // SetUp() raised this flag; the accept uses the invitation up even though it was held back.
    EXPECT_FALSE(g->getFriendInvite());
}

}  // namespace
