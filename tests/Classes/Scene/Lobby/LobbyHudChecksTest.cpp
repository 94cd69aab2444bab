// The lobby's button HUD over the HUD layouts: its saved unlock state, its locked forms and the
// presses it hands to the lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyPanelFixture.h"
#include "engine/MenuItem.h"
#include "model/cTutorialManager.h"
#include "screens/Lobby/LobbyInteractionHud.h"

namespace {

// Stands in for the lobby as the target of the HUD's callbacks. The fixture retains the
// autoreleased node that create() returns and releases it after the HUD is gone.
class HudOwner : public engine::Node {
public:
    static HudOwner* create() {
        HudOwner* o = new HudOwner();
        o->autorelease();
        return o;
    }
    // Copies the name into a string, so the record does not depend on the caller's buffer living
    // on.
    void onCommand(engine::Node*, void* name) { commands.push_back(static_cast<const char*>(name)); }
    bool hiddenShopOpen() { return hiddenShop; }
    std::vector<std::string> commands;
    bool hiddenShop = false;
};

class LobbyHudChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    // The base set-up comes first, because the temporary folder and the player record used here
    // belong to it. The cheat is switched on before the lobby is entered, so the lobby is built
    // for a player whose saved unlock flags count.
    void SetUp() override {
        LobbyPanelTest::SetUp();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/lobbyhud/"));
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        owner = HudOwner::create();
        owner->retain();
        cTutorialManager::sharedClass()->SetPlayCheat(true);  // the tutorial group is not finished
        enterLobby();
    }
    // The cheat sits in a shared manager and would carry over into the next test, so it is
    // switched off here. The HUD goes before the owner that its callbacks point to; it is null
    // when a test was skipped or used the lobby's own HUD.
    void TearDown() override {
        cTutorialManager::sharedClass()->SetPlayCheat(false);
        if (hud) {
            hud->removeFromParent();
            hud->release();
        }
        owner->release();
        LobbyPanelTest::TearDown();
    }
    // Creating the HUD reads the saved unlock state, so a test must store its text and set the
    // tutorial cheat before this call. The fixture keeps its own reference, which TearDown gives
    // back. Returns null when creation fails.
    LobbyInteractionHud* makeHud() {
        hud = LobbyInteractionHud::CreateNormalUser();
        if (hud) {
            hud->retain();
            // On the running scene, so that its unlock animations and delays run.
            scenes->getCurScene()->addChild(hud, 50);
            hud->setCommandCallback(owner, &HudOwner::onCommand);
            hud->setHiddenShopCheck(owner, &HudOwner::hiddenShopOpen);
        }
        return hud;
    }
    // Must build the same key as the HUD's GetSaveFileKey(), otherwise the texts stored by the
    // tests would never be read.
    std::string key() { return "lobby_info_" + std::to_string(me()->userUID); }
    // Looks through the three tagged menus in turn and returns the first match, or null when none
    // of them holds the name.
    engine::Node* control(const char* name) {
        for (int tag : {0, 1, 2}) {
            CCZqUILayer* menu = hud->GetMenuWithTag(tag);
            if (menu && menu->getControl(name)) return menu->getControl(name);
        }
        return nullptr;
    }
    // A press of a control as its menu reports it.
    bool press(const char* name) {
        for (int tag : {0, 1, 2}) {
            CCZqUILayer* menu = hud->GetMenuWithTag(tag);
            // Goes through the menu's own dispatch, so the result tells whether the menu took the
            // command, not whether the HUD acted on it.
            if (menu && menu->getControl(name)) return menu->sendCommand(name);
        }
        return false;
    }
    HudOwner* owner = nullptr;
    LobbyInteractionHud* hud = nullptr;
};

// The text flips two initial values: family starts locked and becomes true, management starts
// unlocked and becomes false. Shop is not in the text and stays locked. Index 17 is one past the
// last button and reads as locked.
TEST_F(LobbyHudChecksTest, SavedMembersOverrideTheInitialFlagsAndAMissingMemberKeepsIt) {
    engine::UserDefault::getInstance()->setStringForKey(key().c_str(), R"({"<btn>family": true, "<btn>management": false})");
    ASSERT_NE(makeHud(), nullptr);
    EXPECT_TRUE(hud->getButtonEnbale(BUTTON_LOBBY_FAMILY));
    EXPECT_FALSE(hud->getButtonEnbale(BUTTON_LOBBY_MANAGEMENT));
    EXPECT_FALSE(hud->getButtonEnbale(BUTTON_LOBBY_SHOP));
    EXPECT_FALSE(hud->getButtonEnbale(17));
}

TEST_F(LobbyHudChecksTest, AFinishedTutorialGroupUnlocksEveryButtonWhateverTheSavedText) {
    cTutorialManager::sharedClass()->SetPlayCheat(false);
    // With the cheat off the answer depends on the tutorial data. If the group is not finished
    // there is nothing to prove, so the test is skipped instead of failing.
    if (!cTutorialManager::sharedClass()->isAllClearMytutorialGroup()) GTEST_SKIP();
    engine::UserDefault::getInstance()->setStringForKey(key().c_str(), R"({"<btn>family": false})");
    ASSERT_NE(makeHud(), nullptr);
    for (int i = 0; i < BUTTON_LOBBY_MAX; ++i) EXPECT_TRUE(hud->getButtonEnbale(i)) << i;
}

// Unlocking one button writes the whole table, not just the changed member: deck turns true,
// management keeps its initial true and family its initial false.
TEST_F(LobbyHudChecksTest, UnlockFromOutsideSavesAllSeventeenMembers) {
    engine::UserDefault::getInstance()->setStringForKey(key().c_str(), "");
    ASSERT_NE(makeHud(), nullptr);
    EXPECT_EQ(hud->GetSaveFileKey(), key());
    hud->setButtonEnbale(BUTTON_LOBBY_DECK);
    std::string saved;
    // Drops the white space, so the searches below do not depend on how the JSON is laid out.
    for (char c : engine::UserDefault::getInstance()->getStringForKey(key().c_str()))
        if (c != ' ' && c != '\t' && c != '\n') saved += c;
    EXPECT_NE(saved.find("\"<btn>deck\":true"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"<btn>management\":true"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"<btn>family\":false"), std::string::npos) << saved;
    size_t members = 0;
    // Each member name holds "<btn>" once, so counting that text counts the members.
    for (size_t at = saved.find("<btn>"); at != std::string::npos; at = saved.find("<btn>", at + 1)) ++members;
    EXPECT_EQ(members, 17u);
    engine::Node* deck = control("<btn>deck");
    engine::Node* deckDim = control("<btn>deck_dim");
    // The visibility is checked only if the layout has both forms of the deck button.
    if (deck && deckDim) {
        EXPECT_TRUE(deck->isVisible());
        EXPECT_FALSE(deckDim->isVisible());
    }
}

// The unlock itself succeeds although the service is closed. The button then moves from its locked
// form (_dim2) to its closed form (_dim), and the lobby gets no command, since there is no shop to
// open.
TEST_F(LobbyHudChecksTest, UnlockingTheClosedHiddenShopShowsItsClosedFormAndSendsNothing) {
    engine::UserDefault::getInstance()->setStringForKey(key().c_str(), "");
    ASSERT_NE(makeHud(), nullptr);
    owner->hiddenShop = false;
    hud->Refrash();
    engine::Node* locked = control("<btn>hiddenshop_dim2");
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->isVisible());
    EXPECT_TRUE(press("<btn>hiddenshop_dim2"));
    // A second press during the unlock animation is ignored.
    EXPECT_TRUE(press("<btn>Shop_dim"));
    // 40 frames of 0.1 s make 4 s, enough for the unlock animation to end.
    frames(40, 0.1f);
    EXPECT_TRUE(hud->getButtonEnbale(BUTTON_LOBBY_HIDDENSHOP));
    EXPECT_FALSE(hud->getButtonEnbale(BUTTON_LOBBY_SHOP));
    EXPECT_TRUE(owner->commands.empty());
    EXPECT_FALSE(control("<btn>hiddenshop")->isVisible());
    EXPECT_TRUE(control("<btn>hiddenshop_dim")->isVisible());
    EXPECT_FALSE(locked->isVisible());
}

// The press arrives as "<btn>Shop_dim", but the lobby must receive "<btn>Shop", and only after the
// animation. The second press goes straight through, which gives two equal entries.
TEST_F(LobbyHudChecksTest, UnlockingAnAvailableButtonHandsItsRealNameToTheLobby) {
    engine::UserDefault::getInstance()->setStringForKey(key().c_str(), "");
    ASSERT_NE(makeHud(), nullptr);
    EXPECT_TRUE(press("<btn>Shop_dim"));
    EXPECT_TRUE(owner->commands.empty());
    frames(40, 0.1f);
    EXPECT_EQ(owner->commands, std::vector<std::string>{"<btn>Shop"});
    // A press of a usable button passes unchanged.
    EXPECT_TRUE(press("<btn>Shop"));
    EXPECT_EQ(owner->commands, (std::vector<std::string>{"<btn>Shop", "<btn>Shop"}));
}

TEST_F(LobbyHudChecksTest, ManagementMenuMarkerShowsWhileTheMenuIsClosed) {
    engine::UserDefault::getInstance()->setStringForKey(key().c_str(), "");
    ASSERT_NE(makeHud(), nullptr);
    // Marking the dice also unlocks it and opens the management menu that contains it. The marker
    // on the main button is therefore hidden at first and appears only once the menu is closed.
    hud->ShowBtnTutorialEffect(BUTTON_LOBBY_DICE);
    EXPECT_TRUE(hud->getButtonEnbale(BUTTON_LOBBY_DICE));
    EXPECT_TRUE(hud->GetManagementMenuEnable());
    CCZqUILayer* left = hud->GetMenuWithTag(TAG_LOBBY_MENU_LEFT);
    ASSERT_NE(left, nullptr);
    engine::Node* point = left->getControl("<_layer>point_main");
    ASSERT_NE(point, nullptr);
    engine::Node* marker = point->getChildByTag(LobbyInteractionHud::kMainMarkerTag);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->isVisible());
    hud->SetManagementMenuEnable(false);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_FALSE(hud->GetMenuWithTag(TAG_LOBBY_MENU_MANAGEMENT)->isVisible());
}

// Works on the lobby's own HUD, so the fixture's hud pointer stays null. The starting state is
// read, not assumed: the first press must flip it and the second must bring it back.
TEST_F(LobbyHudChecksTest, TwoManagementPressesOpenAndCloseTheSubMenu) {
    lobby->OnReconnectAfterProcess();
    cPopUpManager::sharedClass()->removeAllOrderPopup();
    LobbyInteractionHud* lobbyHud = lobby->getInteractionHud();
    ASSERT_NE(lobbyHud, nullptr);
    const bool before = lobbyHud->GetManagementMenuEnable();
    lobby->OnCommand(lobby, const_cast<char*>("<btn>management"));
    EXPECT_NE(lobbyHud->GetManagementMenuEnable(), before);
    lobby->OnCommand(lobby, const_cast<char*>("<btn>management"));
    EXPECT_EQ(lobbyHud->GetManagementMenuEnable(), before);
}

}  // namespace
