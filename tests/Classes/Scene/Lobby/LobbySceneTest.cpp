// The lobby scene: its entry and request order, the deep link, the back key and the touch
// cover, its commands, and its message handlers (notices, result codes, server moves, forced
// options), over a network client on a loopback game peer. Time moves only by frames.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Util/PeerLink.h"
#include "ClientRoad.h"
#include "GamePeer.h"
#include "screens/InGame/EnterRoomInfo.h"
#include "screens/DailyBonus/DailyBonusGameRecords.h"
#include "screens/Family/FamilyRecords.h"
#include "screens/Lobby/LobbyScoreRecords.h"
#include "screens/Ranking/RankRewardRecords.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cGameResultHistoryInfo.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "screens/Lobby/LobbyInteractionHud.h"
#include "screens/Lobby/cIndicatorPopup.h"
#include "screens/Lobby/cLobbyEvent.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Matching/cMatchScene.h"
#include "screens/Popup/cWebViewPopup.h"
#include "screens/Mail/cMailBoxPopup.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "screens/Shop/cShopPopUp.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/Account/cReceiveSocialPointInfo.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Common/cNoticeBox.h"
#include "ui/Text/cStringTable.h"
#include "screens/Script/cScriptSystem.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayer.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "support/WallGuard.h"
#include "zqrender/ZqFileUtils.h"
#include "model/cPopUpManager.h"
#include "model/cTutorialManager.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "support/TestRoot.h"
#include "support/ShopFrame.h"

namespace {

constexpr int kHiddenShopRequest = 6181;

// Writes the value's own bytes at the offset, without a bounds check, so the body must already
// hold at + sizeof value bytes. The type of the value sets the width: a bare 9000 would write 4
// bytes, which is why 64-bit fields name their type, as in put<int64_t>.
template <class T>
void put(std::vector<char>& body, size_t at, T value) {
    std::memcpy(body.data() + at, &value, sizeof value);
}

// The whole body of a result message is one 32-bit code, so tests send a code by wrapping it here.
std::vector<char> int32Body(int32_t value) {
    std::vector<char> body(4);
    put(body, 0, value);
    return body;
}

// Counts direct children and does not look deeper. A null scene gives 0. Tests compare the count
// before and after a message, so boxes that were up already don't matter.
int countBoxes(engine::Node* scene) {
    int n = 0;
    if (scene)
        for (engine::Node* child : scene->getChildren())
            if (dynamic_cast<cMessageBox*>(child)) ++n;
    return n;
}

// Each test gets a logged-in player, a live connection to a loopback peer and the scene manager
// set back to no scene. The managers are shared by the whole process, so a test that changes one
// of them outside SetUp's reach puts it back itself. The lobby is not entered here, because
// several tests need paths or state in place first.
class LobbySceneTest : public ::testing::Test {
    // The screens' wiring of the app's start-up (cLayerLinks::Connect) for the fixture's life.
    testsupport::LayerLinks m_layerLinks;

protected:
    static constexpr int64_t kNow = 1700000000;

    void SetUp() override {
        engine::Director::getInstance();
        // The notice layouts of the shared fixture; the lobby's own layouts stay missing, which
        // the lobby must survive.
        testsupport::resetFileUtils();
        ZqFileUtils::SetResourcePath(::testsupport::fixturePath("/utilnotice/"));
        // The stored time outlives a test, and the piece warning writes a future time into it.
        // Starting from "0" makes the warning due again.
        engine::UserDefault::getInstance()->setStringForKey("co_PieceAlert_Warning_Cycle", "0");
        // The path is given before the Lua object is first asked for here, so the hook scripts it
        // loads are the fixture's, whose globals luaCount() reads.
        CLua::setScriptPath(::testsupport::fixturePath("/scripts/lobby"));
        CLua::sharedClass();
        cGlobal* g = cGlobal::sharedClass();
        // A fixed device clock keeps times worked out from it the same from run to run. The lambda
        // needs no capture, since kNow is a static constant.
        g->setDeviceClock([] { return kNow; });
        scenes = cSceneManager::sharedClass();
        // Scene changes take effect without the manager's delay, so finishing the transition is
        // enough to get the new scene running.
        scenes->setUseDelayChangeScene(false);
        // Drops the scene a former test left as current, so that ChangeScene(SCENE_LOBBY) is a
        // real change and the entry runs.
        scenes->RestoreScene(SCENE_NONE);
        lobby = dynamic_cast<cLobbyScene*>(scenes->GetSceneBase(SCENE_LOBBY));
        // A fatal failure in SetUp keeps the test body from running, so tests may use the lobby
        // pointer unchecked. The fixture does not delete it.
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(link.connect());
        g->setIsLogin(true);
        // The server move test relies on this 5: refused moves have to leave it as it is, and the
        // accepted one replaces it with 42.
        g->GetMyPlayerInfoInLobby()->GetUserInfo()->UNum = 5;
    }
    void TearDown() override {
        link.stop();
    }
    // The random-item box popup's layout, which the ticket command opens.
    void useGiftBoxLayout() {
        // The smallest layout the popup opens with: one 10 by 10 image, a scene "panel" that shows
        // it and a multi-scene "gift_1" without tracks. The assertion can leave just this helper,
        // not the test that called it.
        ASSERT_TRUE(boxLayouts.write(
            "spr/lobby_sp_reward.zqspr",
            R"({"format": "zqspr", "version": 1, "images": [{"fill": [9, 9, 9, 255], "width": 10, "height": 10}],)"
            R"("sheets": [{"image": 0, "rect": [0, 0, 10, 10], "offset": [0, 0]}],)"
            R"("scenes": [{"name": "panel", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]}],)"
            R"("multiScenes": [{"name": "gift_1", "playTime": 500, "tracks": []}]})"));
        ZqFileUtils::AddSearchPath(boxLayouts.path().c_str());
        // Folders added before this call are still searched after it: the shop test loads its item
        // table in this very order.
        ZqFileUtils::ClearSearchPath();
    }
    // A member and not a local of useGiftBoxLayout(), since the folder has to exist until the
    // popup is opened later in the test.
    testsupport::TempDir boxLayouts;

    // The lobby becomes the current scene and starts (its entry runs).
    void enterLobby() {
        // ChangeScene() by itself is not enough: the lobby's entry has run once the transition is
        // finished, and the tests read its effects right after this.
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
    }
    void receive(int id, const std::vector<char>& body) {
        // The message is delivered straight to the scenes and its effects can be read as soon as
        // this returns. Compression is off, so the handler sees the body byte for byte as the test
        // built it, including lengths that are wrong on purpose.
        gamepeer::WireOptions options;
        options.sendSeq = 1;
        options.compress = false;
        EXPECT_TRUE(gamepeer::DeliverToScenes(id, body, options));
    }
    // The ids the peer received, in order, of those listed.
    std::vector<int> received(std::initializer_list<int> of) {
        // Waits for messages still on their way, and does so by sending a server time request as a
        // marker. Tests that count what was sent have to allow for that extra message.
        EXPECT_TRUE(link.flushed());
        std::vector<int> ids;
        // The peer's list grows through the whole test and is not emptied here, so tests either
        // expect running totals or compare with a size taken earlier.
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            for (int id : of)
                if (m.id == id) ids.push_back(m.id);
        return ids;
    }
    void frames(int n, float dt) {
        // Each turn is one engine frame of dt seconds. frames(3, 0.1f) runs the scheduled checks
        // in three steps, which is not the same as one frame of 0.3 seconds.
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(dt);
    }
    int luaCount(const char* global) {
        // Gives -1 when the global is missing or not a number, which keeps a hook that never ran
        // apart from a counter at 0. The pop takes the value off again, so the shared Lua stack
        // does not grow.
        lua_State* L = CLua::sharedClass()->getLuaState();
        lua_getglobal(L, global);
        int n = lua_isnumber(L, -1) ? static_cast<int>(lua_tointeger(L, -1)) : -1;
        lua_pop(L, 1);
        return n;
    }
    void command(const char* name) { lobby->OnCommand(lobby, const_cast<char*>(name)); }

    popuptest::PeerLink link;
    cSceneManager* scenes = nullptr;
    cLobbyScene* lobby = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Entry

TEST_F(LobbySceneTest, TheFirstEntrySendsTheListsInOrderAndRunsTheHookOnceASecondAsksNoShop) {
    enterLobby();
    EXPECT_EQ(luaCount("lobbyFinished"), 1);
    const std::initializer_list<int> lists = {netid::CS_ASK_LOGIN_FRIENDINFO, netid::CS_MAIL_BOX_LIMIT_DATE_LIST,
                                              netid::CS_SPOINT_RECEIVE_LIST, netid::CS_SPOINT_SEND_LIST,
                                              kHiddenShopRequest, netid::CS_ASK_SERVERTIME};
    // Plain numbers stand here in place of the constants, so a changed protocol id fails as well
    // as a changed order. The first 6033 is the lobby's own request and the second comes from the
    // flush in received().
    EXPECT_EQ(received(lists), (std::vector<int>{3228, 6024, 3102, 3101, 6181, 6033, 6033}));  // last: the marker

    // The scene's end and start are called directly, without another scene in between. The lists
    // and the Lua hook run a second time, while the hidden shop request stays at one.
    lobby->OnEndScene();
    lobby->OnStartScene();
    EXPECT_EQ(received({netid::CS_ASK_LOGIN_FRIENDINFO}).size(), 2u) << "created again, its lists asked for again";
    EXPECT_EQ(luaCount("lobbyFinished"), 2);
    std::vector<int> after = received({kHiddenShopRequest});
    EXPECT_EQ(after.size(), 1u);  // the hidden shop is asked for once a login
}

// The daily event page opened from the lobby refreshes the mail box when it closes.
TEST_F(LobbySceneTest, ClosingTheWebEventPageAsksForTheMailBoxAgain) {
    enterLobby();
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/startup"));  // the page popup's layout
    ZqFileUtils::ClearSearchPath();
    CLocalizeManager::sharedClass()->setURL(12, "http://127.0.0.1/event?");
    // Taken before the page opens, because the entry has already asked for the mail box once.
    const size_t before = received({netid::CS_MAIL_BOX_LIMIT_DATE_LIST}).size();
    scenes->OpenWebEventUrl();
    auto* page = dynamic_cast<cWebViewPopup*>(lobby->getChildByTag(cWebViewPopup::kDefaultTag));
    ASSERT_NE(page, nullptr);
    // Opening the page must not ask for anything; the request belongs to the closing.
    EXPECT_EQ(received({netid::CS_MAIL_BOX_LIMIT_DATE_LIST}).size(), before);
    page->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    // The close is carried out on later frames, so both the request and the removal of the page
    // are checked after them.
    frames(2, 0.1f);
    EXPECT_EQ(received({netid::CS_MAIL_BOX_LIMIT_DATE_LIST}).size(), before + 1);
    EXPECT_EQ(lobby->getChildByTag(cWebViewPopup::kDefaultTag), nullptr);
}

TEST_F(LobbySceneTest, TheTouchCoverStaysWhileLobbyOrderPopupsAreQueued) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    enterLobby();
    // Empties what the entry may have queued, so the box below is the one thing that holds the
    // cover.
    popups->removeAllOrderPopup();
    // The box is made without a parent, because the order queue and not the scene is to hold it.
    cMessageBox* queued = cMessageBox::ShowMessageBoxNotAddChild(6, "a", "");
    ASSERT_NE(queued, nullptr);
    popups->insertOrderPopup(queued, popup_order_error_popup, SCENE_LOBBY, false, false);
    // Stops the queue from showing its popup. Otherwise the frames below could take the box out of
    // the queue, and the cover would go too early.
    popups->unscheduleOrderPopup();
    lobby->SetPreventTouchPopup();
    engine::Node* cover = lobby->getChildByTag(tagPOPMGR_Prevent_Touch);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getLocalZOrder(), 10);
    // The cover checks the queue as frames pass. Four frames with a queued popup leave it up, and
    // the same four frames after the queue is emptied take it down.
    frames(4, 0.1f);
    EXPECT_NE(lobby->getChildByTag(tagPOPMGR_Prevent_Touch), nullptr);
    popups->removeAllOrderPopup();
    frames(4, 0.1f);
    EXPECT_EQ(lobby->getChildByTag(tagPOPMGR_Prevent_Touch), nullptr);
}

TEST_F(LobbySceneTest, TheScriptHookHidesTheScriptNodesOnlyBeforeTheTutorialGroupIsDone) {
    enterLobby();
    cTutorialManager::sharedClass()->SetPlayCheat(true);  // the group counts as unfinished
    auto* scripted = engine::Node::create();
    auto* other = engine::Node::create();
    // Two nodes with neighbouring tags: the hook has to hide 1912 and leave 1913 alone, so hiding
    // by a range or hiding all children would fail.
    lobby->addChild(scripted, 0, 1912);
    lobby->addChild(other, 0, 1913);
    lobby->LuaOnLobbyFinished();
    EXPECT_FALSE(scripted->isVisible());
    EXPECT_TRUE(other->isVisible());
    // Turning the cheat off makes the group count as done, and also puts the shared tutorial
    // manager back for later tests.
    cTutorialManager::sharedClass()->SetPlayCheat(false);
    // The first hook call hid the node, so it is shown again by hand. The second call then has to
    // leave it visible.
    scripted->setVisible(true);
    lobby->LuaOnLobbyFinished();
    EXPECT_TRUE(scripted->isVisible());
}

TEST_F(LobbySceneTest, RestoreTakesTheSavedStateAndRefusesNoLobby) {
    // A second lobby beside the manager's own, so that values found on it can only have come
    // through RestoreScene().
    cLobbyScene* fresh = cLobbyScene::node();
    ASSERT_NE(fresh, nullptr);
    lobby->setRankListType(1);
    lobby->setWillShowSPointTag(1003);
    // The largest 64-bit value fails the test if the amount passes through a narrower type or a
    // floating-point one on the way.
    lobby->setAllRankCurrencyValue(INT64_MAX);
    USER_AUTOPLAY_HISTORY result{1, 20, 30, 1};
    lobby->setAutoPlayResult(result);
    lobby->PushSpData(2, 7);
    // A null source is refused with false. The same node then takes a real one, so the refusal
    // leaves it usable.
    EXPECT_FALSE(fresh->RestoreScene(nullptr));
    EXPECT_TRUE(fresh->RestoreScene(lobby));
    EXPECT_EQ(fresh->getRankListType(), 1);
    EXPECT_EQ(fresh->getWillShowSPointTag(), 1003);
    EXPECT_EQ(fresh->getAllRankCurrencyValue(), INT64_MAX);
    const int64_t gold = fresh->getAutoPlayResult().gold;
    EXPECT_EQ(gold, 30);
    const QueSpPopupData kept = fresh->PopSpData();
    EXPECT_EQ(kept.type, 2);
    EXPECT_EQ(kept.value, 7);
    // An empty queue answers with type -1 and not with an error, so callers can pop until they see
    // it.
    EXPECT_EQ(fresh->PopSpData().type, -1) << "one entry taken over";
}

// ---------------------------------------------------------------------------------------------
// Deep link

TEST_F(LobbySceneTest, DeepLinkTabPairsGiveTheirCodes) {
    // The main tab is judged before the sub tab: INT_MIN with sub tab 4, which main tab 0 accepts,
    // still gives 1. Each main tab with restricted sub tabs has its own code, for example 2 for
    // main tab 0 with sub tab 3, and 3 for main tab 1 with sub tab 9. Main tabs 5 and 6 take even
    // sub tabs such as 99 and -3.
    struct Case {
        int main, sub, code;
    } cases[] = {
        {0, 4, 0}, {0, 5, 0}, {1, 6, 0}, {1, 8, 0}, {2, 0, 0}, {4, 0, 0}, {5, 99, 0}, {6, -3, 0},
        {7, 0, 1}, {-1, 0, 1}, {INT_MIN, 4, 1}, {0, 3, 2}, {0, -4, 2}, {1, 9, 3}, {1, 1, 3},
        {2, 1, 4}, {2, -1, 4}, {3, 0, 5}, {4, 2, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cLobbyScene::CheckDeepLinkTabs(c.main, c.sub), c.code) << c.main << "," << c.sub;
}

TEST_F(LobbySceneTest, AnInvalidDeepLinkIsLoggedWithItsCodeAndDropped) {
    enterLobby();
    // The iRet in each line is the code from the tab table: 5 for the pair 3, 0 and 3 for the pair
    // 1, 9. The lines are compared as whole text, so a changed log format shows up here too.
    struct Case {
        int type, main, sub, item;
        const char* line;
    } cases[] = {
        {1, 3, 0, 0, "[HC] [cLobbyScene::CheckDeepLinkProc] iRet:5, iCommandType:1, iParam1:3, iParam2:0, iParam3:0"},
        {1, 1, 9, 0, "[HC] [cLobbyScene::CheckDeepLinkProc] iRet:3, iCommandType:1, iParam1:1, iParam2:9, iParam3:0"},
    };
    const std::string checkLine = "[cLobbyScene::CheckDeepLinkProc]";
    // Searches on from one character after each hit, so a line logged twice counts as 2 where a
    // plain contains() would see no difference.
    auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    for (const Case& c : cases) {
        // A capture for each case, so the count below doesn't include the case before it.
        engine::ScopedLogCapture log;
        lobby->RecvDeepLinkCommand(c.type, c.main, c.sub, c.item);
        // The link is checked on frames. Six of them give a link that was not dropped several
        // chances to be logged again, and then the count would be above 1.
        frames(6, 0.1f);
        EXPECT_TRUE(log.contains(c.line)) << log.text();
        EXPECT_EQ(count(log.text(), checkLine), 1u) << "dropped: checked once, not again";
        EXPECT_EQ(lobby->getChildByTag(tagItemShopPopup), nullptr);
    }
    // Another command type stops the check: nothing is logged or opened.
    engine::ScopedLogCapture log;
    lobby->RecvDeepLinkCommand(2, 0, 0, 0);
    frames(3, 0.1f);
    EXPECT_EQ(count(log.text(), checkLine), 0u) << log.text();
    EXPECT_EQ(lobby->getChildByTag(tagItemShopPopup), nullptr);
}

TEST_F(LobbySceneTest, AShopLinkWaitsForTheOrderQueueThenOpensTheTabAndTheItemsBuyPopup) {
    constexpr int kLinked = 7001;
    // Two dia-tab goods (category 0) on sale, the linked one second; a currency the player
    // need not hold, so the press opens the buy popup.
    std::vector<_ITEM_INFO> rows(2);
    // The rows are written out as raw bytes, so the fields not set below must have a known value.
    // Zeroing the memory covers them and any padding.
    std::memset(rows.data(), 0, rows.size() * sizeof(_ITEM_INFO));
    for (int i = 0; i < 2; ++i) {
        // Gives the ids 7000 and 7001, so the linked item is the second row. A link that just
        // pressed the first row's button would show 7000 and fail.
        rows[i].itemInfoUID = kLinked - 1 + i;
        rows[i].category = 0;
        rows[i].itemType = 1;
        rows[i].currencyType = 1;
        rows[i].sellPrice = 100;
        rows[i].isOnSale = 1;
        rows[i].isDisplayShop = 1;
        rows[i].displayOrder = i + 1;
    }
    testsupport::TempDir tables;
    // The table file is the array of records as it lies in memory, with no header, so it follows
    // any change to _ITEM_INFO without an edit here.
    ASSERT_TRUE(tables.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(rows.data()),
                                                              rows.size() * sizeof(_ITEM_INFO))));
    ZqFileUtils::AddSearchPath(tables.path().c_str());
    // The shop's list and slot layouts ("shop_scroll", "slotShopG_3") under the shop's frame,
    // and the buy popup's ("shopBuy").
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/shop"));
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
    ZqFileUtils::ClearSearchPath();
    // A local manager takes the place of the inventory's own for this test, so the shop lists
    // exactly the two rows above.
    RondelItemManager items;
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* savedItems = inventory->getRondelItemManager();
    inventory->setRondelItemManager(&items);
    // Declared after items, so it is destroyed first: the shared inventory gets its own manager
    // back before the local one is gone, even when an assertion ends the test early.
    testsupport::AtScopeEnd restoreItems([&] { inventory->setRondelItemManager(savedItems); });
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The shop's frame is installed before the lobby is entered and must outlive the shop popup.
    testsupport::ShopFrame frame;
    ASSERT_TRUE(frame.install());
    enterLobby();
    // Stands for a reward still waiting to be shown. While it is queued the link has to wait.
    cMessageBox* reward = cMessageBox::ShowMessageBoxNotAddChild(6, "reward", "");
    ASSERT_NE(reward, nullptr);
    popups->insertOrderPopup(reward, popup_order_error_popup, SCENE_LOBBY, false, false);
    ASSERT_TRUE(link.flushed());
    const size_t before = link.peer.Received().size();
    // Command type 1 with main tab 1 and sub tab 6, a pair the tab table accepts with code 0, and
    // then the item to open.
    lobby->RecvDeepLinkCommand(1, 1, 6, kLinked);
    frames(3, 0.1f);
    EXPECT_EQ(lobby->getChildByTag(tagItemShopPopup), nullptr);  // waits for the queue
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cShopPopUp), nullptr);

    // Emptying the queue is the one thing that changes here. The command is not sent again, so the
    // shop that opens proves the link was kept.
    popups->removeAllOrderPopup();
    frames(3, 0.1f);
    auto* shop = dynamic_cast<cItemShopTabPopup*>(lobby->getChildByTag(tagItemShopPopup));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getTabInfo(), std::make_pair(1, 6));
    // The linked row's buy button was pressed: the buy popup (kind 1) shows that item.
    auto* buy = dynamic_cast<cShopPopUp*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cShopPopUp));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getItemId(), kLinked);
    // The link is used up: with the shop closed, later frames open it no more.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cShopPopUp);
    // Both popups are removed by hand. If the link were still held, the frames that follow would
    // open the shop again.
    lobby->removeChildByTag(tagItemShopPopup);
    frames(3, 0.1f);
    EXPECT_EQ(lobby->getChildByTag(tagItemShopPopup), nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cShopPopUp), nullptr);
    // Only the new shop's limited sale list request reached the server: buying takes the
    // player's confirmation in the popup.
    ASSERT_TRUE(link.flushed());
    ASSERT_EQ(link.peer.Received().size(), before + 2);  // the request and the marker
    // Read at the index noted before the link, so earlier requests from the lobby's entry don't
    // count.
    EXPECT_EQ(link.peer.Received()[before].id, 6108);
}

// ---------------------------------------------------------------------------------------------
// Back key

TEST_F(LobbySceneTest, TheBackKeyClosesTheMailboxAsksToQuitOrLeavesTheCardTossAlone) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    enterLobby();
    // Calls the key handler directly with a null event, so these presses must not need one.
    auto backKey = [&] { lobby->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr); };

    auto* toss = CCZqPopupEx::simplePopup("none.zqspr", "none", false);
    if (!toss) toss = cIndicatorPopup::node();  // any popup holds the card toss's tag
    // A result of -1 means the popup was not taken. Without this check the press below would run
    // with nothing open.
    ASSERT_NE(popups->instantPopupCurSceneAddChild(toss, tagPOPMGR_instant_RPS_Popup, false), -1);
    // With the card toss up the press is swallowed: no quit question appears, and the popup is
    // left for the test to remove.
    backKey();
    EXPECT_FALSE(popups->getIsInstantPopupByTag(tagSCENE_cMessageBox_GameOver));
    popups->removeInstantPopupByTag(tagPOPMGR_instant_RPS_Popup);

    // An indicator popup is put under the mailbox's tag. The back key finds the mailbox by that
    // tag, so the real popup with its layouts isn't needed.
    ASSERT_NE(popups->instantPopupCurSceneAddChild(cIndicatorPopup::node(), tagPOPMGR_instant_cMailBoxPopup, false),
              -1);
    backKey();
    // The popup goes away over some frames, not at the press itself, so two seconds of frames pass
    // before the check.
    frames(20, 0.1f);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cMailBoxPopup), nullptr);
    // One press does one thing: the press that closed the mailbox must not ask to quit as well.
    EXPECT_FALSE(popups->getIsInstantPopupByTag(tagSCENE_cMessageBox_GameOver));

    // With neither tag in use any more, the same key now leads to the quit question.
    backKey();
    EXPECT_TRUE(popups->getIsInstantPopupByTag(tagSCENE_cMessageBox_GameOver));
}

// ---------------------------------------------------------------------------------------------
// Commands

TEST_F(LobbySceneTest, CommandsActOnlyInTheirViewAndWithoutPendingOrderPopups) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Added before the entry, since the button HUD fetched below is already there when the lobby
    // has been entered.
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/lobbyhud/"));  // the button HUD's layouts
    useGiftBoxLayout();
    enterLobby();
    LobbyInteractionHud* hud = lobby->getInteractionHud();
    ASSERT_NE(hud, nullptr);
    // The same command opens and closes the menu. It is left closed here, which the last check of
    // the test builds on.
    command("<btn>management");
    EXPECT_TRUE(hud->GetManagementMenuEnable());
    command("<btn>management");
    EXPECT_FALSE(hud->GetManagementMenuEnable());

    // The weekly ranking's info button does nothing while the total ranking is shown.
    lobby->setRankListType(1);
    // Ranking type 1 is set, so this command has to do nothing, while the variant with _K opens
    // the reward popup with type 1.
    command("<btn>rankingInfo");
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cLobbyEvent_RANK_REWARD_POPUP), nullptr);
    command("<btn>rankingInfo_K");
    auto* event = dynamic_cast<cLobbyEvent*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cLobbyEvent_RANK_REWARD_POPUP));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->getType(), 1);

    // Outside the season point event the ticket gacha opens at once.
    command("<btn>freeTicket");
    EXPECT_NE(popups->getInstantPopupByTag(tagPOPMGR_instant_cGotchaRandomItemPopup), nullptr);

    // A player without a weekly score only redraws: no ranking request.
    command("<btn>MyRANK");
    // The sort mark is set even though nothing is sent, so the press was handled and not ignored.
    EXPECT_TRUE(lobby->getAllRankMySort());
    EXPECT_TRUE(received({netid::CS_ASK_RANK_INFO}).empty());

    // A guide script holding the touches swallows presses.
    CScriptMgr::sharedClass()->SetUseOutGameScript(true);
    // The script system is a local whose address goes into a global pointer. The pointer must be
    // back at null before the test returns, or later presses would read a dead object.
    cScriptSystem script;
    script.setHoldTouch(true);
    g_pScriptSystem = &script;
    command("<btn>management");
    g_pScriptSystem = nullptr;
    CScriptMgr::sharedClass()->SetUseOutGameScript(false);
    // The menu was closed before the script took the touches. If the press had got through, it
    // would be open now.
    EXPECT_FALSE(hud->GetManagementMenuEnable());
}

// ---------------------------------------------------------------------------------------------
// Server notices and refusals

TEST_F(LobbySceneTest, ServerNoticesGoByKindAndClientOption) {
    enterLobby();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Builds kind, claimed length, text, a zero byte and four more zero bytes. "hello" gives 4 + 2
    // + 5 + 1 + 4 = 16 bytes. The length is passed apart from the text so that it can lie: a claim
    // of 6 would need 17 bytes and is dropped.
    auto notice = [](int32_t kind, int16_t length, const std::string& text) {
        std::vector<char> body(4 + 2 + text.size() + 1 + 4, 0);
        put(body, 0, kind);
        put(body, 4, length);
        std::memcpy(body.data() + 6, text.data(), text.size());
        return body;
    };
    // At most one of box and queued is true in a row: a notice shows at once, waits for the scene
    // manager, or is dropped.
    struct Case {
        int64_t option;
        int32_t kind;
        int16_t length;  // as claimed on the wire
        bool box, queued;
    } cases[] = {
        {0, 2, 5, false, false},   // kind 2 with the option at 0: nothing
        {0, 0, 5, true, false},    // the notice box
        {1, 1, 5, false, true},    // queued for the scene manager
        {2, 0, 5, false, false},   // other values: nothing
        {1, 3, 5, true, false},    // kind 3 always shows at once
        {1, 0, -1, false, false},  // a negative length is dropped
        {1, 0, 6, false, false},   // one past the body is dropped
        {1, 0, 0, false, false},   // empty
    };
    CLocalizeManager::sharedClass();  // its start sets the locale's font; the box draws with a system one
    // The font name is a static shared by the layers. The guard puts the old one back at the end
    // of the test, also after a failed assertion.
    testsupport::ScopedRestore<std::string> font{CCZqUILayer::s_defaultFontName};
    CCZqUILayer::s_defaultFontName = ::testsupport::fixturePath("/fonts/DejaVuSans.ttf");
    // The text of the rolling event box over the lobby; "-" while none is up.
    auto rolled = [popups] {
        auto* box = dynamic_cast<CCZqResizablePopupEx*>(
            popups->getInstantPopupByTag(tagSCENE_Server_Rolling_Event_Notice));
        // A box without a body text control also reads as "-". The dash keeps "no box" apart from
        // a box with an empty text.
        return box && box->getBodyTextControl() ? std::string(box->getBodyTextControl()->getText().c_str())
                                                : "-";
    };
    for (const Case& c : cases) {
        // The value comes first and the option's number second, so this gives option 101 the value
        // of the row.
        cDataFileManager::sharedClass()->setClientOption(c.option, 101);
        popups->removeInstantPopupByTag(cNoticeBox::kInstantTag);
        popups->removeInstantPopupByTag(tagSCENE_Server_Rolling_Event_Notice);
        popups->removeInstantPopupByTag(tagSCENE_Server_Rolling_System_Notice);
        // A notice queued by an earlier row would otherwise roll now and be taken for this row's
        // own.
        scenes->clearServerMsg();
        receive(102, notice(c.kind, c.length, "hello"));
        EXPECT_EQ(popups->getInstantPopupByTag(cNoticeBox::kInstantTag) != nullptr, c.box) << c.option << c.kind;
        scenes->ShowServerMessage();  // a queued notice rolls when its turn comes
        EXPECT_EQ(rolled(), c.queued ? "hello" : "-") << c.option << c.kind << c.length;
        EXPECT_FALSE(popups->getIsInstantPopupByTag(tagSCENE_Server_Rolling_System_Notice))
            << c.option << c.kind;
    }
}

// ---------------------------------------------------------------------------------------------
// The route table

// The bytes of a wire record, as a body length.
template <class Record>
constexpr int sz() {
    // Returned as int so that sums such as sz<USERINFO>() + 4 match the int column without
    // narrowing.
    return static_cast<int>(sizeof(Record));
}

// Each message the lobby routes, with the least body its handler reads.
struct LeastBody {
    netid::eNET_PACKET_ID id;
    int least;
};
// Two tests walk this table, one with a byte less than the least and one with exactly the least. A
// handler that starts to read more needs a new number in its row, or the second test no longer
// stands for what the handler takes.
const std::vector<LeastBody>& leastBodies() {
    // Rows built with sz() follow their record, while plain numbers have to be kept in step by
    // hand. For example, the 77 of a refused login is 4 + 8 + 65, the sum the refusal test builds
    // its body from, and the 11 of a server message is a notice with no text: 4 + 2 + 1 + 4.
    static const std::vector<LeastBody> rows = {
        {netid::CSV_SERVERMSG, 11},
        {netid::SC_RESULT_DAILY_CHARACTER_CARD, sz<stRONDEL_ITEM>() + sz<OWNED_SKILL_INFO>() + 12},
        {netid::SC_LOGIN_REFUSED, 77},
        {netid::SC_RESULT, 4},
        {netid::SC_RANDOM_GOLD_CARD, 4},
        {netid::SC_ITEM_REMOVED, 8},
        {netid::SC_USERINFO, sz<USERINFO>()},
        {netid::SC_FRIEND_DETAIL, 4},
        {netid::SC_ACCEPT_SPOINT, 12},
        {netid::SC_SEND_SPOINT, 4},
        {netid::SC_TUTORIAL_CLEAR, 4},
        {netid::SC_MAIL_TAKEN, 8},
        {netid::SC_MENTALITY_REWARD, 136},
        {netid::SC_RESTART, 4},
        {netid::SC_MYPIC, 4},
        {netid::SC_RANK_REWARD, 21},
        {netid::SC_ALL_RANK_REWARD, 29},
        {netid::SC_ALL_RANK_INFO, 4},
        {netid::SC_CARD_GIFT, sz<stRONDEL_ITEM>()},
        {netid::SC_FREE_RANDOM_BOX_CHOICE, 28},
        {netid::SC_VIP_PERIOD_ITEM, 12},
        {netid::SC_NOTICE_LIST, 4},
        {netid::SC_EVENT_INFO, sz<_EVENT_INFO_CL>() + 4},
        {netid::SC_EVENT_USER_INFO, sz<_EVENT_USER_INFO_CL>()},
        {netid::SC_EVENT_STORE, 4},
        {netid::SC_EVENT_STOP, 8},
        {netid::CSC_RECV_ALL_CURRENCY_IN_MAIL, 14},
        {netid::SC_CARD_INVENTORY, 4},
        {netid::SC_SKILL_INVENTORY, 4},
        {netid::SC_INVITE_BUSY, 12},
        {netid::SC_NICKNAME_CHANGED, 73},
        {netid::CSC_ASK_FRIEND_LIST, 12},
        {netid::SC_FRIEND_LOGIN, 8},
        {netid::SC_FRIEND_LOGOUT, 8},
        {netid::SC_SPOINT_SEND_LIST, 4},
        {netid::CSC_SPOINT_RECEIVE_LIST, 12},
        {netid::CSC_RESULT_SCORE_RANK_INFO_LIST, 8},
        {netid::SC_USER_SCORE, sz<UserScoreInfo>()},
        {netid::SC_USER_OPTION, 23},
        {netid::SC_NEW_MAIL, 12},
        {netid::SC_NEW_SPOINT, 20},
        {netid::SC_MAIL_NOTICE_DROPPED, 8},
        {netid::SC_SPOINT, 8},
        {netid::CSC_INVITE_FRIEND, 618},
        {netid::CSC_MAIL_BOX_LIST, 16},
        {netid::SC_OWN_SCORE, 127},
        {netid::SC_OWN_SCORE_AFTER_GAME, 76},
        {netid::SC_ACCOUNT_WITHDRAWAL, 4},
        {netid::SC_OPTION, sz<USER_OPTION>()},
        {netid::CSC_SNS_INVITE_FRIEND, 89},
        {netid::SC_NEW_WEEK, sz<WEEK_DATA>()},
        {netid::CSC_UPDATE_SEND_SPOINT_EXP, 32},
        {netid::CSC_UPDATE_INSTANT_ITEM, 40},
        {netid::SC_MOVE_SERVER, sz<CONNECT_MOVECHANINFO>() + 132},
        {netid::SC_TERM_EVENT_ADD, sz<TERM_EVENT_INFO>() + 4},
        {netid::SC_TERM_EVENT, sz<TERM_EVENT_INFO>()},
        {netid::SC_GAME_HISTORY, 4},
        {netid::SC_NEW_GAME_HISTORY, sz<GameResultsHistory>()},
        {netid::SC_BOOKMARK_LIST, 4},
        {netid::CSC_RESULT_BOOKMARK_WEEKSCORE_LIST, 8},
        {netid::SC_BOOKMARK_RELATION, sz<BookMarkFriendInfo>()},
        {netid::SC_BOOKMARK_REMOVED, 10},
        {netid::SC_BOOKMARK_UPDATE, sz<BookMarkFriendInfo>()},
        {netid::SC_FORCED_OPTIONS, 4},
        {netid::SC_ITEM_MODIFY, 4},
        {netid::SC_COIN, 8},
        {netid::SC_FUNC_ENABLE_INFO, 4},
        {netid::SC_INVITE_TIMERS, 8},
        {netid::CSC_TIME_LINE_EVENT_LIST, 2},
        {netid::SC_COMPLETE_TUTORIAL_LIST, 2},
        {netid::CSC_MAIL_BOX_TODAY_LIST, 16},
        {netid::SC_AUTOPLAY_HISTORY, sz<USER_AUTOPLAY_HISTORY>()},
        {netid::CSC_ATTEND_LIST, 20},
        {netid::SC_LAST_WEEK_REWARD, sz<RESULT_TOTAL_REWARD_INFO>() + 4},
        {netid::CSC_RETURN_RECOMMENDER_INFO, 2},
        {netid::SC_SERVER_TIME, 8},
        {netid::SC_COUNTRY_CODE, 5},
        {netid::CSCL45_MULTI_ATTEND_LIST, 12},
        {netid::CSC_RONDEL_ITEM_CARD_MIX_SAFETY_LIST, 4},
        {netid::CSC_ACHIEVE_LIST, 4},
        {netid::CSC_ACHIEVE, 8},
        {netid::SC_FACEBOOK_INVITERS, 8},
        {netid::SC_INVITE_FRIEND_STATE, 12},
        {netid::SC_SUBSCRIPTIONS, 4},
        {netid::SC_TRACK_EVENT, 7},
        {netid::CSC_OWNED_JEWEL_LIST, 4},
        {netid::CSC_BIND_JEWEL_LIST, 4},
        {netid::CSC_GET_JEWEL_LIST, 8},
        {netid::CSC_EVENT_BUFF_INFO_LIST, 4},
        {netid::CSC_ITEM_BUFF_INFO, sz<_ITEM_BUFF_INFO>()},
        {netid::CSC_ITEM_BUFF_INFO_LIST, 4},
        {netid::CSC_RESULT_RPS, 4},
        {netid::CSC_EVENTSTORE_BUY_COUNT, 2},
        {netid::SC_NEW_USER_PACKAGE_EXPIRE, 8},
        {netid::SC_CHAT_BLOCK_TIME, 8},
        {netid::CSC_EVENT_LIST, 2},
        {netid::CSC_EVENT_UPDATE_LIST, 2},
        {netid::SC_REWARD_NOTICE, 12},
        {netid::CSC_EVENT_STOP_LIST, 2},
        {netid::SC_USER_ATTEND_KIND, 4},
        {netid::SC_LIMITED_SELL_LIST, 4},
        {netid::SC_CHAMPION_RECORD, 29},
        {netid::SC_CHAMPION_TICKET_COUNT, 8},
        {netid::CSC_BUY_ITEM_FOR_STORETYPE, 2},
        {netid::SC_USER_ATTEND_KIND_UPDATE, 4},
        {netid::CSC_FRIEND_OBSERVE_LIST, 3},
        {netid::CSC_SENT_CHEERUP_POINT, 24},
        {netid::CSC_ACCEPT_ENTER_OBSERVE_ROOM, sz<ENTERROOMINFO>() + 14},
        {netid::SC_OBSERVE_ENDED, sz<FRIEND_OBSERVE_GAME_INFO_RESULT>() + 4},
        {netid::SC_OWN_CHEERUP_POINT, 12},
        {netid::CSC_SENT_CHEERUP_POINT_LIST, 2},
        {netid::SC_FAMILY_NOTICE, 4},
        {netid::SC_USER_FAMILY_INFO, sz<USER_FAMILY_INFO>()},
        {netid::SC_FAMILY_INVITE, sz<stFamInviteInfo>()},
        {netid::CSC_FAMILY_INVITE_LIST, 2},
        {netid::SC_FAMILY_INVITE_DELETED, 8},
        {netid::SC_MISSION_REWARD, 213},
        {netid::SC_DAILY_BONUS_GAME_INFO, sz<stSC_DAILY_BONUS_GAME_INFO>()},
        {netid::SC_DAILY_BONUS_GAME_CARD_OPEN, 47},
        {netid::SC_DAILY_BONUS_GAME_BUY_ADD_CHANCE, 6},
        {netid::SC_DAILY_BONUS_GAME_RESULT, sz<stSC_DAILY_BONUS_GAME_RESULT>()},
        {netid::SC_COMMON_ATTEND_CHECK_RESULT, 68},
        {netid::SC_HIDDEN_SHOP_INFO, 36},
        {netid::SC_PACKAGE_TICKET, 24},
        {netid::CSC_FIX_PACKAGE_INFO_LIST, 2},
    };
    return rows;
}

// Counts how often the text appears, stepping one character on after each hit. Tests use it to
// tell one log line from two.
size_t countOf(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// One byte less than a message's least body is dropped before its handler runs: one log line
// naming the message and its bytes (written by the first receiver that refuses it, the lobby or
// a scene of a lower id), nothing from the handler, no request to the server, the own record
// unchanged and the lobby still shown.
TEST_F(LobbySceneTest, ABookmarkListUpdatesAKnownFriendInPlaceAndAddsAnUnknownOne) {
    // The map belongs to a shared manager, so the test reads it through the pointer and looks up
    // its own two keys instead of the map's size.
    cSNSManager::FriendMap* friends = cSNSManager::getInstance()->getFriendMap();
    auto* known = new cFriendInfo();  // the friend map's reference
    known->setUID("sns7");
    (*friends)["sns7"] = known;
    std::string bytes;
    // This local put() hides the file's template of the same name: it appends bytes at the end,
    // where the template writes at an offset.
    auto put = [&bytes](const void* p, size_t n) { bytes.append(static_cast<const char*>(p), n); };
    // The body is a 32-bit count followed by the records one after another, so the count has to
    // match the two pairs in the loop.
    const int32_t count = 2;
    put(&count, sizeof count);
    for (const auto& [key, type] : std::vector<std::pair<const char*, int32_t>>{{"sns7", 3}, {"sns9", 1}}) {
        // Zeroed first, so the fields the test doesn't set go over the wire as zeros and not as
        // stack contents.
        BookMarkFriendInfo r{};
        std::snprintf(r.snsUID, sizeof r.snsUID, "%s", key);
        r.friendType = type;
        put(&r, sizeof r);
    }
    const std::vector<char> body(bytes.begin(), bytes.end());
    receive(netid::SC_BOOKMARK_LIST, body);
    // count() is asked before operator[], because operator[] would itself add a missing key with a
    // null record.
    ASSERT_EQ(friends->count("sns7"), 1u);
    // The pointers are compared, not the contents: a handler that replaced the record with an
    // equal one would leave other holders of the old pointer behind.
    EXPECT_EQ((*friends)["sns7"], known) << "the known friend keeps its record";
    const int32_t knownType = known->peekBookMarkInfo().friendType;
    EXPECT_EQ(knownType, 3);
    ASSERT_EQ(friends->count("sns9"), 1u);
    ASSERT_NE((*friends)["sns9"], nullptr);
    const int32_t addedType = (*friends)["sns9"]->peekBookMarkInfo().friendType;
    EXPECT_EQ(addedType, 1);
    // The mark that the list has come is set by this message, after both the update and the
    // insertion went through.
    EXPECT_TRUE(cGlobal::sharedClass()->getReceivedBoomarkFriendList());
}

TEST_F(LobbySceneTest, ABodyShorterThanItsMessagesLeastIsDroppedWithOneLogLine) {
    enterLobby();
    // A full copy, not a pointer, so it can be compared byte by byte after the whole table has
    // been sent.
    const USERINFO before = *cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo();
    ASSERT_TRUE(link.flushed());
    const size_t sent = link.peer.Received().size();
    for (const LeastBody& c : leastBodies()) {
        engine::ScopedLogCapture logs;
        // Filled with ones and not zeros, so that a handler that read the short body would see
        // non-zero counts and values and be likely to leave a trace. The smallest rows need 2
        // bytes and are sent with 1.
        receive(c.id, std::vector<char>(static_cast<size_t>(c.least - 1), 1));
        // The text starts after the receiver's name, since the refusal may be logged by the lobby
        // or by another scene.
        const std::string line =
            ": message " + std::to_string(c.id) + " has " + std::to_string(c.least - 1) + " body bytes, ";
        EXPECT_TRUE(logs.contains(line)) << logs.text();
        EXPECT_EQ(countOf(logs.text(), "; dropped"), 1u) << logs.text();
        // At most one and not exactly one, because the line may carry another scene's name.
        EXPECT_LE(countOf(logs.text(), "cLobbyScene"), 1u) << logs.text();
        // Lines with "lobby:" come from the handlers, as the test of false claims shows, so one
        // here would mean the short body got past the table.
        EXPECT_EQ(countOf(logs.text(), "lobby:"), 0u) << logs.text();
        EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY) << c.id;
    }
    // Compares the raw bytes of the whole record, which catches a change in a field nobody thought
    // to list.
    EXPECT_EQ(std::memcmp(&before, cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo(), sizeof before), 0);
    // Only the lobby's entry asks the server for anything (its server time).
    ASSERT_TRUE(link.flushed());
    // The flush sends a server time request of its own, so that id is allowed from the noted size
    // on, and no other.
    for (size_t i = sent; i < link.peer.Received().size(); ++i)
        EXPECT_EQ(link.peer.Received()[i].id, netid::CS_ASK_SERVERTIME);
}

// A body of exactly the least passes the table: its handler gets it (whatever it then makes of
// the zeros), and the table logs nothing.
TEST_F(LobbySceneTest, ABodyOfItsMessagesLeastPassesTheTable) {
    enterLobby();
    for (const LeastBody& c : leastBodies()) {
        engine::ScopedLogCapture logs;
        // Zeros make a leading count read as 0, so handlers of lists find no entries to read past
        // the end.
        receive(c.id, std::vector<char>(static_cast<size_t>(c.least), 0));
        EXPECT_EQ(countOf(logs.text(), "cLobbyScene"), 0u) << c.id << " " << logs.text();
    }
}

// Bodies long enough for the table whose counts or list lengths claim more than they hold: the
// answer's reader refuses them (or the records do not fit the list bytes), the lobby writes one
// line and changes nothing, and nothing goes to the server.
TEST_F(LobbySceneTest, AnAnswerClaimingMoreThanItsBodyHoldsIsDroppedWithOneLogLine) {
    enterLobby();
    cGlobal* g = cGlobal::sharedClass();
    // Writes the fields as 32-bit values and adds recordBytes zero bytes behind them. body({0,
    // 128, 2}, 64) is 12 + 64 = 76 bytes that claim a list of 128.
    auto body = [](std::initializer_list<uint32_t> fields, size_t recordBytes) {
        std::vector<char> out(fields.size() * 4 + recordBytes, 0);
        size_t at = 0;
        for (uint32_t f : fields) put(out, (at++) * 4, f);
        // Gives the first record an id that can be looked up afterwards, should it be taken over
        // by mistake. Shorter blocks, such as the 8 bytes of the achievement row, stay zero.
        if (recordBytes >= 10) put<int32_t>(out, fields.size() * 4, 7);  // a jewel or mail id 7
        return out;
    };
    const uint32_t mail = sizeof(_MailBoxInfo);
    struct Case {
        int id;
        std::vector<char> body;
        const char* why;
    };
    // Some rows claim more than the body has, others fit the body but not the claimed list. In the
    // second friend row 128 bytes follow, yet the list claims 64 of them for two ids, so checking
    // against the body's size alone would let it through.
    const std::vector<Case> cases = {
        {netid::CSC_ASK_FRIEND_LIST, body({0, 128, 2}, 64), "list bytes beyond the body"},
        {netid::CSC_ASK_FRIEND_LIST, body({0, 64, 2}, 128), "ids beyond the list bytes"},
        {netid::CSC_SPOINT_RECEIVE_LIST,
         body({5, sizeof(_ReceiveSPointTable), 2}, 2 * sizeof(_ReceiveSPointTable)),
         "entries beyond the list bytes"},
        {netid::CSC_RESULT_SCORE_RANK_INFO_LIST, body({2, 0}, sizeof(UserScoreInfo)),
         "scores beyond the body"},
        {netid::CSC_RESULT_BOOKMARK_WEEKSCORE_LIST, body({0, 1}, 0), "ranks beyond the body"},
        {netid::CSC_MAIL_BOX_LIST, body({3, mail, 1}, mail), "no currency count after the list"},
        {netid::CSC_MAIL_BOX_TODAY_LIST, body({3, 0, 1}, mail + 4), "mails beyond the list bytes"},
        {netid::CSC_ACHIEVE_LIST, body({3}, 8), "achievements beyond the body"},
        {netid::CSC_GET_JEWEL_LIST, body({0, 2}, sizeof(stRONDEL_JEWEL)), "jewels beyond the body"},
    };
    // The state before the first case. The cases run one after another without a reset, so a
    // change made by one of them fails from that row on.
    const USERINFO before = *g->GetMyPlayerInfoInLobby()->GetUserInfo();
    const int totalMails = g->getTotalMailBoxCount();
    const int currencyMails = g->getCurrencyMailBoxCount();
    const int receivedTotal = g->getTotalReceiveSPCount();
    const int scoreAsks = g->getRankscoreSendCount();
    ASSERT_TRUE(link.flushed());
    const size_t sent = link.peer.Received().size();
    for (const Case& c : cases) {
        engine::ScopedLogCapture logs;
        receive(c.id, c.body);
        // Exactly one line from the handler: none would mean a silent drop, or a message that
        // never got past the table.
        EXPECT_EQ(countOf(logs.text(), "lobby:"), 1u) << c.why << "\n" << logs.text();
        EXPECT_TRUE(g->getMailBoxList()->empty()) << c.why;
        EXPECT_TRUE(g->getReceiveSPList()->empty()) << c.why;
        EXPECT_EQ(g->getTotalMailBoxCount(), totalMails) << c.why;
        EXPECT_EQ(g->getCurrencyMailBoxCount(), currencyMails) << c.why;
        EXPECT_EQ(g->getTotalReceiveSPCount(), receivedTotal) << c.why;
        // The score answers are tied to this counter of open requests, and a refused answer must
        // not count as one that came.
        EXPECT_EQ(g->getRankscoreSendCount(), scoreAsks) << c.why;
        // Looks for the id 7 that the body helper put into the first record: a jewel list has to
        // be refused whole, not taken up to the point where it ends.
        EXPECT_EQ(cJewelManager::sharedClass()->GetJewelItem(7), nullptr) << c.why;
        EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY) << c.why;
    }
    EXPECT_EQ(std::memcmp(&before, g->GetMyPlayerInfoInLobby()->GetUserInfo(), sizeof before), 0);
    ASSERT_TRUE(link.flushed());
    for (size_t i = sent; i < link.peer.Received().size(); ++i)
        EXPECT_EQ(link.peer.Received()[i].id, netid::CS_ASK_SERVERTIME);
}

TEST_F(LobbySceneTest, OnlyBlockingLoginRefusalsShowTheBlockedPopup) {
    enterLobby();
    // The three codes that must not block come first, because the popup raised by 53 stays up. A
    // new code that shows no popup has to go before 53.
    for (int32_t code : {54, 52, 67, 53, 60}) {
        // The code at 0, a 64-bit value at 4 and 65 bytes left at zero: 77 bytes, the least the
        // table asks of a refused login.
        std::vector<char> body(4 + 8 + 65, 0);
        put(body, 0, code);
        put<int64_t>(body, 4, 9000);
        receive(4012, body);
        // The block may show as a child of the lobby or as the box held by the global object, and
        // either one counts.
        const bool blocked = lobby->getChildByTag(cBlockedUserPopup::kNodeTag) != nullptr ||
                             cGlobal::sharedClass()->getBlockMsgBox() != nullptr;
        EXPECT_EQ(blocked, code == 53 || code == 60) << code;
    }
}

// ---------------------------------------------------------------------------------------------
// The generic result code

TEST_F(LobbySceneTest, RoomNotFoundRetriesTheAutomaticMatchOnceThenShowsTheError) {
    cGlobal* g = cGlobal::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The match scene is current here and not the lobby, since the automatic match is asked for
    // from there.
    scenes->ChangeScene(SCENE_MATCH);
    testsupport::finishSceneTransition();
    g->setSelectSeedType(1);
    g->setSelectMaxUser(4);
    // With no retry made yet, the first code must lead to a new request and raise the count to 1,
    // without an error box.
    g->setAutoJoinCount(0);
    receive(4100, int32Body(78));
    EXPECT_EQ(g->getAutoJoinCount(), 1);
    // Waits for the request itself to arrive, as the retry goes out over the real connection.
    std::vector<char> ask = link.waitFor(netid::CS_ASK_AUTO_MATCH);
    ASSERT_FALSE(ask.empty());
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_LobbyScene_RC_ERROR_Not_AddChild_MSG), nullptr);

    // The count is now above what a retry allows, so the next code has to show the error and leave
    // the count at 2.
    g->setAutoJoinCount(2);
    receive(4100, int32Body(90));
    EXPECT_EQ(g->getAutoJoinCount(), 2);
    auto* box = dynamic_cast<cMessageBox*>(popups->getInstantPopupByTag(tagPOPMGR_instant_LobbyScene_RC_ERROR_Not_AddChild_MSG));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleText(), cStringTable::sharedClass()->getText("s1829").c_str());
    // Still the one request from the first code: the error path sends nothing.
    EXPECT_EQ(received({netid::CS_ASK_AUTO_MATCH}).size(), 1u);
}

TEST_F(LobbySceneTest, AShortResultCodeIsIgnoredAndTheMatchIndicatorStays) {
    enterLobby();
    // Puts up the match indicator, whose removal is the visible sign that a result code was
    // accepted.
    scenes->BuildIndicatorPopup(true);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    ASSERT_NE(popups->getInstantPopupByTag(cSceneManager::kMatchIndicatorTag), nullptr);
    // Three bytes cannot hold the 32-bit code. The message must be left alone before anything else
    // happens, including the removal of the indicator.
    receive(4100, std::vector<char>(3, 0));
    EXPECT_NE(popups->getInstantPopupByTag(cSceneManager::kMatchIndicatorTag), nullptr);
    // A complete body takes the indicator down, which shows that it was the length and not the
    // message id that held the first one back.
    receive(4100, int32Body(110));
    EXPECT_EQ(popups->getInstantPopupByTag(cSceneManager::kMatchIndicatorTag), nullptr);
}

TEST_F(LobbySceneTest, TheNewPieceWarningShowsOncePerCycle) {
    enterLobby();
    // Option 98 gets the value 30, which the warning reads as minutes.
    cDataFileManager::sharedClass()->setClientOption(30, 98);
    const int boxes = countBoxes(lobby);
    receive(4100, int32Body(1278));
    EXPECT_EQ(countBoxes(lobby), boxes + 1);
    // The next due time is stored as text and in seconds: now + 30 * 60, so 1800 seconds ahead.
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("co_PieceAlert_Warning_Cycle", ""),
              std::to_string(now + 30 * 60));
    // The same code within the cycle adds no box, because the stored time still lies ahead.
    receive(4100, int32Body(1278));
    EXPECT_EQ(countBoxes(lobby), boxes + 1);
    // An unreadable or overflowing stored time reads as 0: the warning is due again.
    for (const char* stored : {"garbage", "99999999999999999999999"}) {
        // The box shown before wrote a future time, so each turn puts its own bad value in place
        // first. Without that the second turn would find the warning not yet due.
        engine::UserDefault::getInstance()->setStringForKey("co_PieceAlert_Warning_Cycle", stored);
        const int shown = countBoxes(lobby);
        receive(4100, int32Body(1278));
        EXPECT_EQ(countBoxes(lobby), shown + 1) << stored;
    }
}

// The first-mission guide: the script's "Load" gets 1, with the script manager in out-game use
// and its layer on the lobby; a guide that does not load leaves out-game use off.
TEST_F(LobbySceneTest, TheFirstMissionGuideLoadsWithOneOrSwitchesGuidesOffAgain) {
    enterLobby();
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    lobby->StartMissionTutorialGuide();  // no such script in the content
    EXPECT_FALSE(scripts->GetUseOutGameScript());
    EXPECT_EQ(lobby->getChildByTag(tagSCENE_cScriptLayer_OutGame_Tutorial), nullptr);

    testsupport::TempDir dir;
    // Load keeps its argument in the global "loaded", which is read back below. The script defines
    // both functions, Load and Update.
    ASSERT_TRUE(dir.write("Script/Guide/GuideFirstMissionTurorial.lua",
                          "function Load(n) loaded = n end function Update() return 0 end"));
    ZqFileUtils::AddSearchPath(dir.path().c_str());
    ZqFileUtils::ClearSearchPath();
    lobby->StartMissionTutorialGuide();
    EXPECT_TRUE(scripts->IsHighScriptRun());
    EXPECT_TRUE(scripts->GetUseOutGameScript());
    EXPECT_NE(lobby->getChildByTag(tagSCENE_cScriptLayer_OutGame_Tutorial), nullptr);
    // The guide runs in the script manager's own Lua state, not in the one luaCount() reads, so
    // the global has to be fetched from there.
    lua_State* L = scripts->getLuaManager()->getLuaState();
    lua_getglobal(L, "loaded");
    EXPECT_EQ(lua_tonumber(L, -1), 1);
    lua_pop(L, 1);
    // The script manager is shared by the process, and out-game use left on would change how later
    // tests' commands and result codes are handled.
    scripts->SetUseOutGameScript(false);
    // The search paths are dropped while the temporary folder still exists, so that later tests
    // don't look for files in a deleted one.
    ZqFileUtils::RemoveAllSearchPaths();
    ZqFileUtils::ClearSearchPath();
}

TEST_F(LobbySceneTest, RefreshCodesDuringAGuideScriptEndBeforeTheLastStep) {
    enterLobby();
    // Makes the lobby believe a guide is running, without loading a script.
    CScriptMgr::sharedClass()->SetUseOutGameScript(true);
    const int boxes = countBoxes(lobby);
    scenes->BuildIndicatorPopup(true);
    // The code still takes the indicator down but stops short of its box, which would cover the
    // guide.
    receive(4100, int32Body(1277));
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cSceneManager::kMatchIndicatorTag), nullptr);
    EXPECT_EQ(countBoxes(lobby), boxes);
    CScriptMgr::sharedClass()->SetUseOutGameScript(false);
}

// ---------------------------------------------------------------------------------------------
// Forced options, lists with counts, server moves

TEST_F(LobbySceneTest, ForcedOptionsOpenTheFollowUpOnceAndOversizedCountsAreDropped) {
    // Needed before the valid message at the end, whose follow-up opens the gift box popup.
    useGiftBoxLayout();
    cGlobal* g = cGlobal::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    enterLobby();
    lobby->setWillShowSPointTag(1000);
    std::vector<char> huge(4 + 12, 0);
    // Claims 2^30 records of 12 bytes where the body holds one. The product is 3 * 2^32, which is
    // 0 in 32 bits, so a size check done in 32 bits would accept it. The check has to use a wider
    // type or divide.
    put<int32_t>(huge, 0, 1 << 30);
    receive(4735, huge);
    EXPECT_FALSE(g->getIsSPointChange());
    EXPECT_EQ(lobby->getWillShowSPointTag(), 1000);
    std::vector<char> negative(4, 0);
    // Would turn into a huge count if read as unsigned, and must be refused as well.
    put<int32_t>(negative, 0, -1);
    receive(4735, negative);
    EXPECT_FALSE(g->getIsSPointChange());

    // One record of 12 bytes after the count. Offset 8 is the record's second field and offset 12
    // its third; the first stays 0.
    std::vector<char> one(4 + 12, 0);
    put<int32_t>(one, 0, 1);
    put<int32_t>(one, 8, 246);
    put<int32_t>(one, 12, 1);
    receive(4735, one);
    EXPECT_TRUE(g->getIsSPointChange());
    // The waiting tag goes back to 0 when the follow-up opens, so the next message of this kind
    // finds nothing to open.
    EXPECT_EQ(lobby->getWillShowSPointTag(), 0);
    EXPECT_NE(popups->getInstantPopupByTag(tagPOPMGR_instant_cGotchaRandomItemPopup), nullptr);
}

TEST_F(LobbySceneTest, TutorialAndItemListsClaimingMoreThanTheBodyAreDropped) {
    cGlobal* g = cGlobal::sharedClass();
    enterLobby();
    // Two entries of 8 bytes would need 4 + 16 = 20 bytes, and the body has 12.
    std::vector<char> items(4 + 8, 0);
    put<int32_t>(items, 0, 2);  // two entries claimed, one present
    receive(4736, items);
    EXPECT_FALSE(g->getIsSPointItemChange());
    // The same bytes with an honest count are accepted, so the false claim was the sole reason for
    // the refusal.
    put<int32_t>(items, 0, 1);
    receive(4736, items);
    EXPECT_TRUE(g->getIsSPointItemChange());

    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    // The count takes 2 bytes here and each entry 4. Three entries need 14 bytes and the body has
    // 6.
    std::vector<char> list(2 + 4, 0);
    put<uint16_t>(list, 0, 3);
    put<int32_t>(list, 2, 17);
    receive(8011, list);
    // The first entry, 17, lies fully inside the body. It must not be taken over on its own: the
    // list counts whole or not at all.
    EXPECT_FALSE(tutorials->isInClearList(17));
    EXPECT_FALSE(tutorials->getTutorialRecvToServer());
    put<uint16_t>(list, 0, 1);
    receive(8011, list);
    EXPECT_TRUE(tutorials->isInClearList(17));
    EXPECT_TRUE(tutorials->getTutorialRecvToServer());
}

TEST_F(LobbySceneTest, AServerMoveIsTakenOnlyToAKnownHostAndPort) {
    cGlobal* g = cGlobal::sharedClass();
    std::snprintf(g->getGameServerInfo()->IP, sizeof g->getGameServerInfo()->IP, "%s", "127.0.0.1");
    // A second peer that listens on its own port, so the move can be followed up to a real
    // connection.
    gamepeer::GamePeer moved;
    ASSERT_TRUE(moved.Listen());
    enterLobby();
    // Host in the first 128 bytes, port at 128, user id at 132 and the player number at 140, which
    // ends at 142; the last 4 of the 146 bytes stay zero. With terminate off the host field is
    // filled with letters up to its end, so it has no closing zero.
    auto move = [](const char* host, int32_t port, int16_t unum, bool terminate = true) {
        std::vector<char> body(128 + 4 + 14, 0);
        std::memcpy(body.data(), host, std::strlen(host));
        if (!terminate) std::memset(body.data(), 'a', 128);
        put(body, 128, port);
        put<int64_t>(body, 132, 77);
        put(body, 140, unum);
        return body;
    };
    engine::ScopedLogCapture log;
    receive(4507, move("10.9.9.9", moved.Port(), 42));
    receive(4507, move("127.0.0.1", 0, 42));
    // Ports end at 65535. Cut to 16 bits, 70000 would become 4464 and look valid, so the check has
    // to be made on the full 32-bit value.
    receive(4507, move("127.0.0.1", 70000, 42));
    receive(4507, move("127.0.0.1", moved.Port(), 42, false));
    // Checked after the four bad moves together: if one of them were accepted, the mark would be
    // set or the number would no longer be 5.
    EXPECT_FALSE(g->getIsGameServerMove());
    const int32_t kept = g->GetMyPlayerInfoInLobby()->GetUserInfo()->UNum;
    EXPECT_EQ(kept, 5);

    receive(4507, move("127.0.0.1", moved.Port(), 42));
    EXPECT_TRUE(g->getIsGameServerMove());
    const int32_t unum = g->GetMyPlayerInfoInLobby()->GetUserInfo()->UNum;
    const int64_t uid = g->GetGameServerMoveInfo()->userUID;
    EXPECT_EQ(unum, 42);
    EXPECT_EQ(uid, 77);
    // A limit in real time, since the connection goes over a real socket and would otherwise hang
    // the test if it failed.
    testsupport::WallGuard guard;
    while (!moved.HasClient() && !guard.expired()) {
        // The client and the listening peer share this thread, so both are driven in turn. A step
        // of 0 lets the network work without moving game time on.
        engine::Director::getInstance()->mainLoop(0);
        moved.Pump();
    }
    EXPECT_TRUE(moved.HasClient());
    moved.Stop();
}

// ---------------------------------------------------------------------------------------------
// The wait indicators

TEST_F(LobbySceneTest, OneWaitIndicatorAtATimeGoneAfterItsTimeAndHeldOffByTheSearch) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    enterLobby();
    link.stop();  // no connection whose silence would raise its own notices meanwhile
    scenes->BuildIndicator(true);
    engine::Node* first = popups->getInstantPopupByTag(cSceneManager::kIndicatorTag);
    ASSERT_NE(dynamic_cast<cIndicatorPopup*>(first), nullptr);
    EXPECT_EQ(first->getLocalZOrder(), cSceneManager::kIndicatorZOrder);
    // A second call while the indicator is up must not add another one, which the count of
    // children shows better than the lookup by tag.
    scenes->BuildIndicator(true);
    int indicators = 0;
    for (engine::Node* child : lobby->getChildren())
        if (dynamic_cast<cIndicatorPopup*>(child)) ++indicators;
    EXPECT_EQ(indicators, 1);
    // Still up after 26 seconds and gone after 28, so its lifetime ends between the two. The
    // margin keeps the test from depending on the exact frame.
    frames(26, 1.0f);
    EXPECT_NE(popups->getInstantPopupByTag(cSceneManager::kIndicatorTag), nullptr);
    frames(2, 1.0f);
    EXPECT_EQ(popups->getInstantPopupByTag(cSceneManager::kIndicatorTag), nullptr);

    scenes->BuildIndicatorPopup(true);
    engine::Node* search = popups->getInstantPopupByTag(cSceneManager::kMatchIndicatorTag);
    ASSERT_NE(dynamic_cast<cMatchIndicatorPopup*>(search), nullptr);
    EXPECT_EQ(search->getLocalZOrder(), cSceneManager::kMatchIndicatorZOrder);
    // While the search indicator is up the plain one is refused and not queued.
    scenes->BuildIndicator(true);
    EXPECT_EQ(popups->getInstantPopupByTag(cSceneManager::kIndicatorTag), nullptr);
    // The search indicator has a shorter life than the plain one: 9 seconds of frames are enough
    // to take it down.
    frames(9, 1.0f);
    EXPECT_EQ(popups->getInstantPopupByTag(cSceneManager::kMatchIndicatorTag), nullptr);
}

}  // namespace
