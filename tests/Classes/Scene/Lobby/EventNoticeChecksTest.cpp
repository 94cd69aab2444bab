// The losing-streak notice over the lobby: its single-play button leaves the room for a match
// against the computer and closes the notice.
#include <vector>

#include "LobbyPanelFixture.h"
#include "engine/MenuItem.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "screens/Event/cEventPopupEx.h"

namespace {

using lobbypanel::file;
using lobbypanel::LobbyPanelTest;
using lobbypanel::multi;
using lobbypanel::scene;
using lobbypanel::text;

// The fixture supplies the notice layout whose single-play button the test looks up by its control
// name.
class EventNoticeChecksTest : public LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        dir.write("spr/lobby_notice.zqspr",
                  file({multi("eventpop_3_2", {text("<text>title"), scene("<btn>SinglePlay"), scene("<btn>close", "panel", 50, 80)})}));
    }
};

TEST_F(EventNoticeChecksTest, SinglePlayLeavesTheRoomForTheComputerMatchAndCloses) {
    enterLobby();
    // The flag starts false, so finding it true later can only come from what follows the button
    // press.
    g->setAiPlayFlag(false);
    cEventPopupEx* notice = cEventPopupEx::node();
    ASSERT_NE(notice, nullptr);
    notice->showPopup(cEventPopupEx::EVENT_LOSING_STREAK);
    ASSERT_GE(cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(notice, tagPOPMGR_instant_cEventPopupEx, false), 0);
    // Messages from entering the lobby and opening the notice are dropped here, so the count of
    // 2807 below covers the button alone.
    clearSent();
    auto* single = dynamic_cast<engine::MenuItem*>(notice->getControl("<btn>SinglePlay"));
    ASSERT_NE(single, nullptr);
    single->activate();
    frames(3, 0.5f);
    const std::vector<std::vector<char>> leaves = sent(2807);
    ASSERT_EQ(leaves.size(), 1u);
    // The 8-byte id at offset 8 ends the message: 8 + 8 = 16 bytes, with the 4-byte number just
    // before it at offset 4.
    ASSERT_EQ(leaves[0].size(), 16u);
    EXPECT_EQ(lobbypanel::read<int32_t>(leaves[0], 4), 5);       // the player's number
    EXPECT_EQ(lobbypanel::read<int64_t>(leaves[0], 8), 1000);    // the player's id
    EXPECT_TRUE(g->getAiPlayFlag());
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cEventPopupEx), nullptr);
    // The flag is put back so that it does not stay set on the shared state after the test.
    g->setAiPlayFlag(false);
}

}  // namespace
