// The seed-limit notice: its single and dual forms, the deck list it queues and the all-class
// button, which leaves the room through the loopback game peer only while the player is in one.
#include "PopupFixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "wire/NetProtocol.h"
#include "PeerLink.h"
#include "ui/CCZqFont.h"
#include "screens/Deck/MainDeckSelectPopup.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cPlayer.h"
#include "model/PopupOrders.h"
#include "screens/Common/cLimitSeedPopup.h"

using namespace popuptest;

namespace {

// Builds a scene track that plays the 40 by 20 button at y 20; only name and x differ between
// buttons.
std::string button(const char* name, int x) {
    return std::string(R"({"name": ")") + name + R"(", "scene": {"scene": "button", "x": )" + std::to_string(x) +
           R"(, "y": 20}})";
}
std::string text(const char* name, const char* label) {
    return std::string(R"({"name": ")") + name + R"(", "kind": "text", "label": ")" + label +
           R"(", "textData": {"rect": [0, 90, 200, 70], "size": 12}})";
}
// Joins the tracks with commas, putting none before the first, so an empty list still gives valid
// JSON.
std::string multi(const char* name, const std::vector<std::string>& tracks) {
    std::string joined;
    for (const std::string& t : tracks) joined += (joined.empty() ? "" : ",") + t;
    return std::string(R"({"name": ")") + name + R"(", "tracks": [)" + joined + "]}";
}
// Wraps the multi-scenes in a complete sprite file with two plain images, so no artwork is needed.
// The offsets are half the image size, which centres each sheet: a panel placed at (100, 50)
// covers 0 to 200 by 0 to 100.
std::string file(const std::vector<std::string>& multis) {
    std::string joined;
    for (const std::string& m : multis) joined += (joined.empty() ? "" : ",") + m;
    return R"({"format": "zqspr", "version": 1, "images": [{"fill": [9, 9, 9, 255], "width": 200, "height": 100},)"
           R"({"fill": [40, 80, 200, 255], "width": 40, "height": 20}],)"
           R"("sheets": [{"image": 0, "rect": [0, 0, 200, 100], "offset": [-100, -50]},)"
           R"({"image": 1, "rect": [0, 0, 40, 20], "offset": [-20, -10]}],)"
           R"("scenes": [{"name": "panel", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]},)"
           R"({"name": "button", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 1}]}]}],)"
           R"("multiScenes": [)" + joined + "]}";
}

// Writes its own layouts to a temporary folder and opens the notice from them. The peer link is
// connected only by the tests that look at network traffic.
class LimitSeedPopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        const std::string frame = R"({"name": "<scene>resize", "scene": {"scene": "panel", "x": 100, "y": 50}})";
        // The trailing 3 is the kind passed to initPop. Buttons stand 40 apart and are 40 wide, so
        // the five fill the panel without overlapping. All of them exist in this one layout; the
        // popup's form decides which are visible.
        ASSERT_TRUE(m_dir.write(
            "spr/lobby_pop.zqspr",
            file({multi("seed_limit_pop_3", {frame, text("<text>body2", "limit"), button("<btn>AllClass", 20),
                                             button("<btn>DeckList", 60), button("<btn>DualDeckList", 100),
                                             button("<btn>DeckList2", 140), button("<btn>cancel", 180)})})));
        // The deck selection popup has its own layout, needed by the tests that queue or open it.
        ASSERT_TRUE(m_dir.write("spr/lobby_dual_control.zqspr",
                                file({multi("back_list_pop", {frame, button("<btn>close", 100)})})));
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        cStringTable::sharedClass()->setEntries({{"v68_2517", "Pick a dual deck"}});
    }
    void TearDown() override {
        // The peer is stopped before the base class takes the rest of the fixture down.
        link.stop();
        PopupTest::TearDown();
    }
    // A missing control counts as not shown. The layout above holds all the buttons asked for, so
    // false means hidden in these tests.
    static bool shown(cLimitSeedPopup* popup, const char* name) {
        engine::Node* control = popup->getControl(name);
        return control && control->isVisible();
    }
    // Returns null when the layout cannot be loaded, so callers assert on the result before using
    // it. On success the popup is attached to the current scene.
    cLimitSeedPopup* open(bool dual, int deckType = 1) {
        cLimitSeedPopup* popup = cLimitSeedPopup::node();
        if (!popup->initPop(3, deckType, dual)) return nullptr;
        current()->addChild(popup);
        return popup;
    }
    // The own lobby record and a room.
    void sitInRoom() {
        // The numbers differ from each other, so a swapped field in the packet is noticed, and the
        // user id has eight distinct bytes to reveal a cut or reordered value.
        USERINFO user{};
        user.UNum = 4321;
        user.userUID = 0x0102030405060708LL;
        cGlobal::sharedClass()->SetMyPlayerInfo(&user);
        cGlobal::sharedClass()->getRoomInfo()->RoomNum = 17;
        cGlobal::sharedClass()->setMasterPlayerUID(99);
    }
    PeerLink link;
};

TEST_F(LimitSeedPopupTest, TheSingleFormOffersTheAllClassRoomAndTheDeckList) {
    cLimitSeedPopup* popup = open(false, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getDeckType(), 0);
    EXPECT_TRUE(shown(popup, "<btn>AllClass"));
    EXPECT_TRUE(shown(popup, "<btn>DeckList"));
    EXPECT_FALSE(shown(popup, "<btn>DeckList2"));
    EXPECT_FALSE(shown(popup, "<btn>cancel"));
    // The single form keeps the label from the layout; the dual form replaces it with the string
    // table entry.
    EXPECT_STREQ(popup->getControlAsCCZqFont("<text>body2")->getText().c_str(), "limit");
}

TEST_F(LimitSeedPopupTest, TheDualFormHidesTheAllClassButtonAndExplainsTheDualDeck) {
    cLimitSeedPopup* popup = open(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(shown(popup, "<btn>AllClass"));
    EXPECT_FALSE(shown(popup, "<btn>DeckList"));
    EXPECT_TRUE(shown(popup, "<btn>DeckList2"));
    EXPECT_TRUE(shown(popup, "<btn>cancel"));
    EXPECT_STREQ(popup->getControlAsCCZqFont("<text>body2")->getText().c_str(), "Pick a dual deck");
}

TEST_F(LimitSeedPopupTest, AKindWithoutALayoutFails) {
    // Only the layout for kind 3 was written, so kind 4 finds none and the failure must come back
    // as false.
    EXPECT_FALSE(cLimitSeedPopup::node()->initPop(4, 0, false));
}

TEST_F(LimitSeedPopupTest, TheDualDeckListQueuesTheDeckSelectionForAnySceneAndCloses) {
    cLimitSeedPopup* popup = open(true, 1);
    ASSERT_NE(popup, nullptr);
    // Sends the button's command directly, without a tap on the screen. One click sound, a closing
    // notice and a queued deck popup with the same deck type must follow.
    ASSERT_TRUE(popup->sendCommand("<btn>DualDeckList"));
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_EQ(effects().size(), 1u);
    auto* decks = dynamic_cast<MainDeckSelectPopup*>(popups->getChildByOrder(popup_order_main_deck_select_popup));
    ASSERT_NE(decks, nullptr);
    EXPECT_EQ(decks->getDeckType(), 1);
    EXPECT_STREQ(decks->getMultiSceneName().c_str(), "back_list_pop");
    // Queued from the lobby: no room move.
    EXPECT_FALSE(cGlobal::sharedClass()->getIsRoomMove());
}

// Leaving sets the all-class flag, resets the master id from 99 to -1 and sends the leave request,
// which needs the link connected before the click.
TEST_F(LimitSeedPopupTest, InTheRoomTheAllClassButtonLeavesTheRoomAndForgetsTheMaster) {
    ASSERT_TRUE(link.connect());
    sitInRoom();
    scenes->ChangeScene(SCENE_ROOM);
    testsupport::finishSceneTransition();
    cLimitSeedPopup* popup = open(false);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->sendCommand("<btn>AllClass"));
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_EQ(cGlobal::sharedClass()->getOutRoomAllClass(), 1);
    EXPECT_EQ(cGlobal::sharedClass()->getMasterPlayerUID(), -1);
    const std::vector<char> body = link.waitFor(netid::CS_ASK_OUTROOM);
    // The body is two 32-bit numbers, room at 0 and user number at 4, then the 64-bit user id at
    // 8. The size is asserted first so the copies below stay inside the buffer, and memcpy avoids
    // unaligned reads.
    ASSERT_EQ(body.size(), 16u);
    int32_t room = 0, unum = 0;
    int64_t uid = 0;
    std::memcpy(&room, body.data(), 4);
    std::memcpy(&unum, body.data() + 4, 4);
    std::memcpy(&uid, body.data() + 8, 8);
    EXPECT_EQ(room, 17);
    EXPECT_EQ(unum, 4321);
    EXPECT_EQ(uid, 0x0102030405060708LL);
}

TEST_F(LimitSeedPopupTest, OutsideARoomTheAllClassButtonOnlyCloses) {
    ASSERT_TRUE(link.connect());
    // Room number and master are filled in, but the scene is not changed. The popup therefore has
    // to go by the current scene, not by the stored room record.
    sitInRoom();
    cLimitSeedPopup* popup = open(false);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->sendCommand("<btn>AllClass"));
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_EQ(cGlobal::sharedClass()->getOutRoomAllClass(), 0);
    EXPECT_EQ(cGlobal::sharedClass()->getMasterPlayerUID(), 99);
    // Counting zero packets means something only once all that was sent has arrived, so the link
    // is flushed first.
    ASSERT_TRUE(link.flushed());
    EXPECT_EQ(link.count(netid::CS_ASK_OUTROOM), 0);
}

// Outside a room every plain button of either form closes the notice after one click, and
// queues no deck selection.
TEST_F(LimitSeedPopupTest, EachPlainButtonClosesAfterTheClick) {
    const struct {
        bool dual;
        const char* button;
    } cases[] = {{false, "<btn>DeckList"}, {true, "<btn>DeckList2"}, {true, "<btn>cancel"}};
    for (const auto& c : cases) {
        // Drops the sounds of the previous round, so the count of 1 belongs to this click alone.
        audio->clear();
        cLimitSeedPopup* popup = open(c.dual, 0);
        ASSERT_NE(popup, nullptr) << c.button;
        ASSERT_TRUE(popup->sendCommand(c.button)) << c.button;
        EXPECT_TRUE(popup->getIsClosingPopup()) << c.button;
        EXPECT_EQ(effects().size(), 1u) << c.button;
        EXPECT_EQ(popups->getChildByOrder(popup_order_main_deck_select_popup), nullptr) << c.button;
        EXPECT_FALSE(cGlobal::sharedClass()->getIsRoomMove()) << c.button;
        // The notice is only marked as closing at this point, so it is taken off the scene before
        // the next case opens its own.
        popup->removeFromParent();
    }
}

TEST_F(LimitSeedPopupTest, TheDeckSelectionMarksARoomMoveInTheRoomAndItsCloseClearsIt) {
    scenes->ChangeScene(SCENE_ROOM);
    testsupport::finishSceneTransition();
    MainDeckSelectPopup* decks = MainDeckSelectPopup::node();
    ASSERT_TRUE(decks->initPopup(0, kPopupOpenActionType_None));
    // The flag is already set by initPopup, before the popup joins the scene. The close command
    // must clear it again, or the game would still count as moving rooms.
    EXPECT_TRUE(cGlobal::sharedClass()->getIsRoomMove());
    current()->addChild(decks);
    ASSERT_TRUE(decks->sendCommand("<btn>close"));
    EXPECT_TRUE(decks->getIsClosingPopup());
    EXPECT_FALSE(cGlobal::sharedClass()->getIsRoomMove());
}

}  // namespace
