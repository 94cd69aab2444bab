// The scene base layer's title layers, item-shop entry, top-bar buttons, piece gauge, store
// mark, level popups and the family invitation timer, on the lobby of a scene manager.
#include <gtest/gtest.h>
#include <poll.h>

#include <string>
#include <vector>

#include "GamePeer.h"
#include "support/LayerLinks.h"
#include "support/ScopedRestore.h"
#include "support/ShopFrame.h"
#include "support/WallGuard.h"

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "client/cNet.h"
#include "screens/Common/cCurrencyDirectNoticePopup.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// A scene layer that adds nothing to cSceneBase, so the tests see the base's own behaviour. The
// constructor is private, which leaves make() as the way to get one that is initialised and
// autoreleased.
class PlainLayer : public cSceneBase {
public:
    static PlainLayer* make(SCENE id) {
        auto* layer = new PlainLayer(id);
        layer->init();
        // After this the pool owns the only reference, so whoever wants to keep the layer must
        // retain it before the pool is drained.
        layer->autorelease();
        return layer;
    }

private:
    explicit PlainLayer(SCENE id) : cSceneBase(id) {}
};

class SceneBaseTest : public ::testing::Test {
    // The screens' wiring of the app's start-up (cLayerLinks::Connect) for the fixture's life.
    testsupport::LayerLinks m_layerLinks;

protected:
    void SetUp() override {
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/scenebase"));
        ASSERT_TRUE(shopFrame.install());
        engine::Director::getInstance();
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        // Both scenes have to be registered before enter() can change to them; the second one
        // serves the tests that need a scene other than the lobby.
        for (SCENE id : {SCENE_LOBBY, SCENE_JACKPOT_LEAGUE}) scenes->AddScene(PlainLayer::make(id));
        global = cGlobal::sharedClass();
        global->setIsLogin(true);
        USERINFO user{};
        global->SetMyPlayerInfo(&user);
        enter(SCENE_LOBBY);
    }
    // Search paths, the list of pending currencies and the grant flag are shared by the whole
    // process, so they are reset here or the next test would start with them.
    void TearDown() override {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        cCurrencyDirectNoticePopup::PendingList().clear();
        cCurrencyDirectNoticePopup::setIsDirectCurrency(false);
    }
    // Changes the scene, runs frames until the transition is over and then builds the base UI that
    // the tests read. It replaces layer, so pointers into the former scene's UI must be fetched
    // again. A failed assertion returns from this helper only, not from the test that called it.
    void enter(SCENE id) {
        scenes->ChangeScene(id);
        // At most 40 frames of 0.05 s, or two seconds of game time; a transition that never ended
        // would then fail the checks below rather than hang.
        for (int i = 0; i < 40 && (inTransition() || scenes->getIsSceneTransition()); ++i) frame(0.05f);
        layer = scenes->getCurScene();
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(scenes->getCurSceneID(), id);
        // Entering a scene loads the text table, which puts the stored font back.
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        layer->BuildBaseUI("lobbyBg_2", "infor");
        ASSERT_NE(layer->getBG(), nullptr);
        ASSERT_NE(layer->getInfor(), nullptr);
    }
    static void frame(float dt) { engine::Director::getInstance()->mainLoop(dt); }
    // A transition is itself a scene, and it can still be queued as the next scene before it
    // becomes the running one, so both places are looked at.
    static bool inTransition() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        engine::Scene* next = engine::Director::getInstance()->getNextScene();
        return (running && running->isTransition()) || (next && next->isTransition());
    }
    cPlayer* me() const { return global->GetMyPlayerInfoInLobby(); }
    cItemShopTabPopup* shop() const { return cItemShopTabPopup::getCurrentScenePopup(); }

    testsupport::ShopFrame shopFrame;
    cSceneManager* scenes = nullptr;
    cGlobal* global = nullptr;
    cSceneBase* layer = nullptr;
    // The three restorers take their values when the fixture is constructed, which is before SetUp
    // changes the font and before a test body changes a limit.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    testsupport::ScopedRestore<decltype(MAX_PLAYER_LEVEL)> savedMaxLevel{MAX_PLAYER_LEVEL};
    testsupport::ScopedRestore<decltype(MAX_NEW_PIECE_NOMAL)> savedPieceMax{MAX_NEW_PIECE_NOMAL};
};

TEST_F(SceneBaseTest, TheTitleShowsItsOwnLayerAndTheChampionTitleTheTrophy) {
    auto* title = dynamic_cast<CCZqSprite*>(layer->getBG()->getControl("<scene>lobbyTitle"));
    ASSERT_NE(title, nullptr);
    const int scene = title->getSceneNo("title");
    ASSERT_GE(scene, 0);
    // A layer without override data is reported as not hidden, so a title layer that is missing
    // fails the check unless it is the one expected to show.
    auto hidden = [&](const char* name) {
        XOVERRIDELAYERINFO* info = title->getOverrideLayerInfo(scene, title->getLayerNo(scene, name));
        return info ? info->bHidden != 0 : false;
    };
    struct Case {
        int title;
        const char* shown;  // null: none
    } cases[] = {{4, "title_01"}, {0, "title_05"}, {7, "title_06"}, {17, "title_17"}, {14, nullptr}, {18, nullptr}};
    for (const Case& c : cases) {
        layer->UpdateTitle(c.title);
        // All 17 layers are checked for each title, because the same sprite is updated again and
        // again: the layer shown for the previous title must have been hidden. For titles 14 and
        // 18 every layer must be hidden.
        for (int i = 1; i <= 17; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "title_%02d", i);
            const bool shouldShow = c.shown && std::string(c.shown) == name;
            EXPECT_EQ(hidden(name), !shouldShow) << c.title << " " << name;
        }
        EXPECT_EQ(layer->getBG()->getControl("<scene>league")->isVisible(), c.title == 17) << c.title;
        EXPECT_EQ(layer->getBG()->getControl("<layer>coupon_btn")->isVisible(), c.title != 17) << c.title;
    }
}

TEST_F(SceneBaseTest, TheItemShopOpensOnItsTabsOnceAndTheRoomRemembersItself) {
    EXPECT_EQ(layer->getItemShopState(), std::make_pair(-1, 0));
    layer->OnInforCommnad(nullptr, const_cast<char*>("<btn>plus2"));
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(layer->getItemShopState(), std::make_pair(1, 6));
    // The goods tab shows the tab line and hides the piece page's holder.
    engine::Node* line = shop()->getControl("<scene>line");
    engine::Node* pieces = shop()->getControl("<layer>piecelayer");
    ASSERT_NE(line, nullptr);
    ASSERT_NE(pieces, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_FALSE(pieces->isVisible());
    // The line is hidden by hand as a probe. Drawing the goods tab would show it again, so a line
    // that stays hidden proves that the repeated call returned without drawing.
    line->setVisible(false);
    layer->showItemShopPopup(1, 6);  // already there: the shop is not drawn again
    EXPECT_FALSE(line->isVisible());
    // Here the tabs really change, from (1, 6) to (3, 1), so the same shop is drawn again and the
    // probe line becomes visible.
    layer->OnInforCommnad(nullptr, const_cast<char*>("<btn>point"));
    EXPECT_EQ(layer->getItemShopState(), std::make_pair(3, 1));
    // The shown shop changed tab: the piece tab's holder and line show.
    EXPECT_EQ(shop()->getControl("<scene>line"), line);
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(pieces->isVisible());
    EXPECT_FALSE(global->getIsRoomMove());

    enter(SCENE_JACKPOT_LEAGUE);  // a room-like scene (the room itself goes through the loading scene)
    layer->OnInforCommnad(nullptr, const_cast<char*>("<btn>plus1"));
    EXPECT_EQ(layer->getItemShopState(), std::make_pair(1, 8));
    EXPECT_TRUE(global->getIsRoomMove());
}

// The shop is the popup manager's instant popup 156, which the lobby's back (a script going to
// the lobby while it is current) looks for and closes.
TEST_F(SceneBaseTest, TheShopIsInstantPopup156AndTheLobbysBackClosesIt) {
    layer->showItemShopPopup(0, 4);
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagItemShopPopup), shop());
    scenes->ChangeSceneForScript(SCENE_LOBBY, 0, 0);
    // The script only starts the way back to the lobby; the checks on the closed shop follow after
    // one frame.
    frame(0.05f);
    EXPECT_EQ(shop(), nullptr);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagItemShopPopup), nullptr);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(SceneBaseTest, ARetriedClassEnchantOrAnOutGameScriptKeepsTheShopShut) {
    global->setTryAgainClassEnchant(true);
    layer->OnInforCommnad(nullptr, const_cast<char*>("<btn>plus1"));
    EXPECT_EQ(shop(), nullptr);
    // The first flag is cleared before the login flag is tested, so that each missing shop has
    // exactly one cause.
    global->setTryAgainClassEnchant(false);
    global->setIsLogin(false);
    layer->OnInforCommnad(nullptr, const_cast<char*>("<btn>plus1"));
    EXPECT_EQ(shop(), nullptr);
}

TEST_F(SceneBaseTest, ThePieceGaugeShowsItsFullEffectAtTheMaximum) {
    MAX_NEW_PIECE_NOMAL = 100;
    engine::Node* holder = layer->getInfor()->getControl("<layer>PoinetGauge");
    ASSERT_NE(holder, nullptr);
    // The last value drops below the maximum again on purpose: the effect under tag 3 must be
    // removed and not just added, while the gauge under tag 0 stays visible for all three values.
    for (int64_t points : {99, 100, 40}) {
        me()->GetUserInfo()->newPiece = points;
        layer->updateCurrencyUI(CURRENCY_NEW_PIECE, false);
        ASSERT_NE(holder->getChildByTag(0), nullptr);
        EXPECT_TRUE(holder->getChildByTag(0)->isVisible());
        EXPECT_EQ(holder->getChildByTag(3) != nullptr, points >= 100) << points;
    }
}

TEST_F(SceneBaseTest, ClosingTheScenesPopupsSparesScenePopupsAndThoseKeptOpen) {
    // All three popups come from the same layout, so only the keep-open flag and the popup type
    // can explain why one closes and two stay.
    CCZqPopupEx* plain = CCZqPopupEx::simplePopup("spr/lobby_bg_infor.zqspr", "Level_pop1", false);
    CCZqPopupEx* kept = CCZqPopupEx::simplePopup("spr/lobby_bg_infor.zqspr", "Level_pop1", false);
    CCZqPopupEx* scenePopup = CCZqPopupEx::simplePopup("spr/lobby_bg_infor.zqspr", "Level_pop1", false);
    ASSERT_TRUE(plain && kept && scenePopup);
    kept->setKeepOpen(true);
    scenePopup->setTypePopupEx(type_CCZqPopupEx_Scene_Popup);
    // Closing takes the popup off its parent and drops that reference. The extra one held here
    // keeps getParent() valid until the release below.
    plain->retain();  // still readable once closed
    for (CCZqPopupEx* popup : {plain, kept, scenePopup}) layer->addChild(popup);
    layer->checkClosePopup();
    EXPECT_EQ(plain->getParent(), nullptr);
    plain->release();
    EXPECT_EQ(kept->getParent(), layer);
    EXPECT_EQ(scenePopup->getParent(), layer);
}

TEST_F(SceneBaseTest, TheBackgroundComesBackWithoutShowingANodeAddedWhileItWasHidden) {
    engine::Node* keep = engine::Node::create();
    engine::Node* hidden = engine::Node::create();
    layer->addChild(keep, 10);
    layer->addChild(hidden, 0);
    frame(0.05f);  // the pool lets go: the layer's reference is the nodes' only one
    layer->BackgroundInvisible(keep);
    EXPECT_TRUE(keep->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(layer->getBG()->isVisible());
    // A node removed while hidden, and one of its size made at once after it (where a freed
    // node's address would be taken again), hidden by its own code: only the background the
    // layer hid comes back.
    layer->removeChild(hidden, true);
    engine::Node* added = engine::Node::create();
    added->setVisible(false);
    layer->addChild(added, 0);
    layer->BackgroundVisible();
    EXPECT_FALSE(added->isVisible());
    EXPECT_TRUE(layer->getBG()->isVisible());
}

TEST_F(SceneBaseTest, TheStoreMarkShowsOnlyInTheLobbyUnforced) {
    CCZqUILayer* bar = layer->getInfor();
    layer->SetNewPieceStoreOpenUI(false);
    EXPECT_NE(bar->getChildByTag(0), nullptr);
    layer->SetNewPieceStoreOpenUI(true);
    // Forcing must take away the mark that the call before it added, so the bar is checked for an
    // absent child and not for a hidden one.
    EXPECT_EQ(bar->getChildByTag(0), nullptr);
    enter(SCENE_JACKPOT_LEAGUE);  // a room-like scene (the room itself goes through the loading scene)
    layer->SetNewPieceStoreOpenUI(false);
    // The bar is fetched again because enter() has replaced the layer; the pointer from the lobby
    // would still show the lobby's bar.
    EXPECT_EQ(layer->getInfor()->getChildByTag(0), nullptr);
}

TEST_F(SceneBaseTest, TheNextLevelNoteClosesAfterThreeSecondsAndTheRewardListHasARowPerLevel) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    const int before = popups->getInstantPopupCount();
    layer->NextLevelInfo();
    EXPECT_EQ(popups->getInstantPopupCount(), before + 1);
    // 31 frames of 0.1 s give 3.1 seconds, just past the note's three.
    for (int i = 0; i < 31; ++i) frame(0.1f);
    int left = 0;
    // The background, the info bar and the currency effect layer belong to the scene itself. Any
    // other UI layer still attached would be the note, so the count must be zero.
    for (engine::Node* child : layer->getChildren())
        if (dynamic_cast<CCZqUILayer*>(child) && child->getTag() != cSceneBase::tagSCENE_BASE_BG &&
            child->getTag() != cSceneBase::tagSCENE_BASE_INFO && child->getTag() != cSceneBase::tagSCENE_BASE_get_currency_effect_layer)
            ++left;
    EXPECT_EQ(left, 0);

    // The row count follows this limit: with 12 levels the list must have 12 rows. The fixture
    // puts the old value back.
    MAX_PLAYER_LEVEL = 12;
    CLocalizeManager::purgeSharedClass();
    layer->LevelUpReward();
    auto* list = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(364));
    ASSERT_NE(list, nullptr);
    CCZqScrollLayer* rows = list->getControlAsCCZqScrollLayer("<scroll>info");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->getItemCount(), 12);
    // A command that the handler does not know must leave the list open, which shows that only the
    // close button removes it.
    layer->OnRewardCommand(nullptr, const_cast<char*>("<btn>other"));
    EXPECT_NE(popups->getInstantPopupByTag(364), nullptr);
    layer->OnRewardCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_EQ(popups->getInstantPopupByTag(364), nullptr);
}

TEST_F(SceneBaseTest, TheFamilyInvitationMarkGoesOffOnceAfterItsTime) {
    // When the mark goes off, the invites shown up to then count as seen.
    cFamilyManager* family = cFamilyManager::sharedClass();
    const int64_t firstEnd = global->getServerTime() + 100;
    stFamInviteInfo invite{};
    invite.FamID = 5;
    invite.EndDateTime = firstEnd;
    family->replaceFamilyInviteListData(invite);
    // The mark is set to go off after two seconds. One frame of a second must leave the record at
    // 0, and five more must have written the invite's end time.
    layer->UpdateFamInviteIconDisableSchedule(true, 2);
    frame(1.0f);
    EXPECT_EQ(family->getRecordInviteTime(), 0);
    for (int i = 0; i < 5; ++i) frame(1.0f);
    EXPECT_EQ(family->getRecordInviteTime(), firstEnd);
    // The new end time differs from the recorded one, so a timer that ran although it was switched
    // off would show up as firstEnd + 50.
    invite.EndDateTime = firstEnd + 50;
    family->replaceFamilyInviteListData(invite);
    layer->UpdateFamInviteIconDisableSchedule(false, 2);  // off: nothing scheduled
    for (int i = 0; i < 5; ++i) frame(1.0f);
    EXPECT_EQ(family->getRecordInviteTime(), firstEnd);
}

// Frames and the loopback peer's pump until cond holds (bounded by the wall guard).
template <typename Cond>
bool until(gamepeer::GamePeer& peer, Cond cond) {
    testsupport::WallGuard guard;
    while (!cond()) {
        if (guard.expired()) return false;
        // A step of 0 handles network and callbacks without moving game time, so waiting here does
        // not use up any delay that a test is measuring.
        engine::Director::getInstance()->mainLoop(0);
        peer.Pump();
        // The second check comes before the poll, so a condition met by this round's frame or pump
        // does not wait for more traffic.
        if (cond()) return true;
        // The client's descriptor is watched once there is one, and the listening one before that.
        // With neither, the list is empty and poll just sleeps for its timeout.
        std::vector<pollfd> fds;
        if (peer.ClientDescriptor() >= 0) fds.push_back({peer.ClientDescriptor(), POLLIN, 0});
        else if (peer.ListenDescriptor() >= 0) fds.push_back({peer.ListenDescriptor(), POLLIN, 0});
        poll(fds.data(), fds.size(), guard.leftMs(1));
    }
    return true;
}

// Connects the client to a loopback game peer; false when it could not.
bool connectTo(gamepeer::GamePeer& peer) {
    cNet* net = cNet::sharedClass();
    net->startPacketProcess();
    // Listening comes first because the port passed to the client is read from the peer
    // afterwards.
    if (!peer.Listen()) return false;
    net->connectToGameServer("127.0.0.1", peer.Port());
    // Both ends must agree: the client sees its socket as ready and the peer has accepted it.
    // Either alone could be true while a message still has nowhere to go.
    return until(peer, [&] { return net->checkServerScoket() && peer.HasClient(); });
}

TEST_F(SceneBaseTest, AddedCurrencyIsSummedAndItsNoticeFollowsOnlyWhileAGrantIsPending) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/commonpopups"));
    gamepeer::GamePeer peer;
    ASSERT_TRUE(connectTo(peer));
    // Counts over everything received since the connection, so the number only grows and an
    // expected 1 means one notice in the whole test.
    auto acknowledged = [&] {
        peer.Pump();
        int n = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == 6122) ++n;
        return n;
    };
    layer->InsertDirectCurrencyData(CURRENCY_GOLD, 100);
    layer->InsertDirectCurrencyData(CURRENCY_COIN, 3);
    layer->InsertDirectCurrencyData(CURRENCY_GOLD, 50);
    // This refers to the live list. The two gold amounts share one entry, 100 + 50 = 150, and the
    // entries keep the order in which their currencies first came.
    const std::vector<stCURRENCY_TYPE_VALUE>& pending = cCurrencyDirectNoticePopup::PendingList();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].CurrencyType, CURRENCY_GOLD);
    EXPECT_EQ(pending[0].value, 150);
    EXPECT_EQ(pending[1].value, 3);

    cPopUpManager* popups = cPopUpManager::sharedClass();
    layer->ShowDirectCurrencyPopup(CURRENCY_GOLD, 0.5f);  // no grant waiting to be shown
    // 0.8 seconds go well past the 0.5 s delay, so the missing popup is due to the missing grant
    // and not to checking too early.
    for (int i = 0; i < 8; ++i) frame(0.1f);
    EXPECT_EQ(popups->getInstantPopupByTag(286), nullptr);
    EXPECT_EQ(acknowledged(), 0);

    cCurrencyDirectNoticePopup::setIsDirectCurrency(true);
    layer->ShowDirectCurrencyPopup(CURRENCY_GOLD, 0.5f);
    EXPECT_EQ(layer->m_nDirectCurrencyPopType, CURRENCY_GOLD);
    frame(0.3f);
    EXPECT_EQ(popups->getInstantPopupByTag(286), nullptr);
    // With the 0.3 s already run this makes 0.7 s, past the delay of 0.5 s. The remembered type
    // must be back at 0 once the notice is up.
    for (int i = 0; i < 4; ++i) frame(0.1f);
    EXPECT_NE(dynamic_cast<cCurrencyDirectNoticePopup*>(popups->getInstantPopupByTag(286)), nullptr);
    EXPECT_EQ(layer->m_nDirectCurrencyPopType, 0);
    EXPECT_TRUE(until(peer, [&] { return acknowledged() == 1; }));
    peer.Stop();
}

// The top bar's shop buttons open the shop through the scene: a new shop asks the server for the
// limited sale list (an empty request), a main-tab change of the shown shop asks again, and a
// refresh on the shown tabs does not.
TEST_F(SceneBaseTest, OpeningTheShopAsksForTheLimitedSaleListOnEachNewMainTab) {
    gamepeer::GamePeer peer;
    ASSERT_TRUE(connectTo(peer));
    auto asked = [&] {
        peer.Pump();
        size_t n = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == 6108) {
                EXPECT_TRUE(m.body.empty());
                ++n;
            }
        return n;
    };
    // Activates the real menu item instead of calling the command handler, so the wiring from
    // button to scene is tested too. The assertion inside leaves only this lambda.
    auto press = [&](const char* name) {
        CCZqMenuItemSprite* button = layer->getInfor()->getControlAsCCZqMenuItemSprite(name);
        ASSERT_NE(button, nullptr) << name;
        button->activate();
    };
    press("<btn>plus1");
    cItemShopTabPopup* opened = shop();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getTabInfo(), std::make_pair(1, 8));
    ASSERT_TRUE(until(peer, [&] { return asked() >= 1; }));
    press("<btn>point");
    EXPECT_EQ(shop(), opened) << "the shown shop changes tab";
    EXPECT_EQ(opened->getTabInfo(), std::make_pair(3, 1));
    ASSERT_TRUE(until(peer, [&] { return asked() >= 2; }));
    layer->gotoItemShopPopup(3, 1, true);  // a store refresh on the shown tabs
    // This press also serves as a fence: messages arrive in order, so a request from the refresh
    // above would have reached the peer before this one. A total of exactly 3 therefore shows that
    // the refresh sent none.
    press("<btn>plus2");
    EXPECT_EQ(opened->getTabInfo(), std::make_pair(1, 6));
    ASSERT_TRUE(until(peer, [&] { return asked() >= 3; }));
    EXPECT_EQ(asked(), 3u) << "the refresh asked for nothing";
    peer.Stop();
}

}  // namespace
