// The lobby's button HUD (locks, saved state, unlock presses, the sequence of ShowAllButtons,
// the management menu), its services (hidden shop, daily bonus notices, mail badge, social-point
// queue) and the player-record messages, over the real settings store in a temporary folder, the
// Java-side stand-in and a loopback game peer. Time moves only by frames.
#include "LobbyHudFixture.h"

namespace {
using namespace lobbyhud;

// ---------------------------------------------------------------------------------------------
// Saved state

TEST_F(LobbyHudTest, AFreshPlayerHasOnlyManagementAndTheFirstUnlockSavesAllSeventeen) {
    // Nothing is stored yet, so the HUD falls back on its initial flags, where management alone is
    // unlocked. Creating the HUD must not write them: the text stays empty until the first unlock.
    enterLobby();
    LobbyInteractionHud* hud = makeHud();
    ASSERT_NE(hud, nullptr);
    for (int i = 0; i < BUTTON_LOBBY_MAX; ++i) EXPECT_EQ(hud->getButtonEnbale(i), i == BUTTON_LOBBY_MANAGEMENT) << i;
    EXPECT_FALSE(hud->getButtonEnbale(17));
    EXPECT_EQ(saved(), "");
    EXPECT_EQ(hud->GetSaveFileKey(), "lobby_info_4242");

    // One unlock swaps the two forms of the shop button and saves the complete table, so the
    // members that did not change are in the text as well.
    hud->setButtonEnbale(BUTTON_LOBBY_SHOP);
    EXPECT_TRUE(shown(hud, "<btn>Shop"));
    EXPECT_FALSE(shown(hud, "<btn>Shop_dim"));
    cJSON* root = cJSON_Parse(saved().c_str());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(cJSON_GetArraySize(root), 17);
    EXPECT_TRUE(cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(root, "<btn>Shop")));
    EXPECT_TRUE(cJSON_IsFalse(cJSON_GetObjectItemCaseSensitive(root, "<btn>family")));
    // The parsed tree belongs to the test and has to be freed by it.
    cJSON_Delete(root);

    // The store read back from its file gives the next HUD the same buttons.
    engine::UserDefault::destroyInstance();
    // Destroying the store drops its values from memory, so the shop flag found here can only have
    // come from the file.
    LobbyInteractionHud* again = makeHud();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->getButtonEnbale(BUTTON_LOBBY_SHOP));
    EXPECT_FALSE(again->getButtonEnbale(BUTTON_LOBBY_FAMILY));
}

// A member counts only when it is a JSON boolean. The number 1 for shop therefore leaves it locked
// and the text "no" leaves management unlocked. A text that does not parse, an array and an empty
// text all give the initial flags.
TEST_F(LobbyHudTest, SavedTextsAreReadMemberByMember) {
    const struct {
        const char* text;
        bool shop, management;
    } cases[] = {
        {"{\"<btn>Shop\": true}", true, true},            // a missing member keeps its initial value
        {"{\"<btn>Shop\": 1, \"<btn>management\": \"no\"}", false, true},  // not a boolean: missing
        {"{\"<btn>management\": false}", false, false},
        {"not json", false, true},
        {"[true]", false, true},
        {"", false, true},
    };
    for (const auto& c : cases) {
        save(c.text);
        // The flags are complete on creation, so these HUDs need neither a scene nor callbacks.
        LobbyInteractionHud* hud = LobbyInteractionHud::CreateNormalUser();
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(hud->getButtonEnbale(BUTTON_LOBBY_SHOP), c.shop) << c.text;
        EXPECT_EQ(hud->getButtonEnbale(BUTTON_LOBBY_MANAGEMENT), c.management) << c.text;
    }
}

// The list names all seventeen buttons, so each stored flag is false. With the cheat off the
// finished tutorial group outweighs them. It has to be switched off before the HUD is created,
// because that is when the flags are settled.
TEST_F(LobbyHudTest, AFinishedTutorialGroupUnlocksEveryButtonWhateverTheFileSays) {
    saveAllBut({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    cTutorialManager::sharedClass()->SetPlayCheat(false);
    LobbyInteractionHud* hud = LobbyInteractionHud::CreateNormalUser();
    ASSERT_NE(hud, nullptr);
    for (int i = 0; i < BUTTON_LOBBY_MAX; ++i) EXPECT_TRUE(hud->getButtonEnbale(i)) << i;
}

// ---------------------------------------------------------------------------------------------
// Locks and presses

TEST_F(LobbyHudTest, LocksFollowTheServiceChecks) {
    // Family is locked by its flag and shows its _dim form. The hidden shop is unlocked by its
    // flag but closed by the service check, and has three forms: usable, closed (_dim) and locked
    // (_dim2). The closed form must win here.
    saveAllBut({BUTTON_LOBBY_FAMILY});
    enterLobby();
    LobbyInteractionHud* hud = makeHud();
    ASSERT_NE(hud, nullptr);
    owner->hiddenShop = false;
    hud->Refrash();
    EXPECT_FALSE(shown(hud, "<btn>family"));
    EXPECT_TRUE(shown(hud, "<btn>family_dim"));
    EXPECT_FALSE(shown(hud, "<btn>hiddenshop"));
    EXPECT_TRUE(shown(hud, "<btn>hiddenshop_dim"));  // closed form
    EXPECT_FALSE(shown(hud, "<btn>hiddenshop_dim2"));
    owner->hiddenShop = true;
    // The HUD does not watch the service: after the owner's answer changes, SetLock looks again at
    // this one button.
    hud->SetLock(BUTTON_LOBBY_HIDDENSHOP);
    EXPECT_TRUE(shown(hud, "<btn>hiddenshop"));
    EXPECT_FALSE(shown(hud, "<btn>hiddenshop_dim"));
}

// Follows one unlock from press to end. While it plays no other press gets through, locked or
// plain. When it ends the flag is saved, the closed form replaces the locked one and the owner is
// told once.
TEST_F(LobbyHudTest, PressingTheClosedHiddenShopUnlocksItShowsTheClosedFormAndSendsNothing) {
    enterLobby();
    LobbyInteractionHud* hud = makeHud();
    ASSERT_NE(hud, nullptr);
    // Brings the buttons into line with their flags and the service checks before their pictures
    // are read.
    hud->Refrash();
    CCZqSprite* art = picture(hud, "<btn>hiddenshop_dim2");
    ASSERT_NE(art, nullptr);
    press(hud, "<btn>hiddenshop_dim2");
    EXPECT_TRUE(art->aniIsPlaying()) << "the unlock animation plays";
    // The overrides choose what the animation reveals under the lock: a bHidden of 1 hides a layer
    // and 0 shows it. The service is closed, so the inactive picture is shown and the active one
    // hidden.
    EXPECT_EQ(art->aniGetOverrideLayerInfo("lock_1")->bHidden, 1);
    EXPECT_EQ(art->aniGetOverrideLayerInfo("inactive_2")->bHidden, 0);  // not available: inactive shown
    EXPECT_EQ(art->aniGetOverrideLayerInfo("active_1")->bHidden, 1);
    press(hud, "<btn>Shop_dim");  // ignored while the unlock plays
    EXPECT_FALSE(hud->getButtonEnbale(BUTTON_LOBBY_SHOP));
    press(hud, "<btn>Mail");
    EXPECT_TRUE(owner->commands.empty()) << "a plain press waits for the unlock too";
    // 0.7 s have passed, just short of the end, so the flag must still be unset. Two more frames
    // make 0.9 s and cross the 0.8 s mark.
    frames(7, 0.1f);
    EXPECT_FALSE(hud->getButtonEnbale(BUTTON_LOBBY_HIDDENSHOP));
    frames(2, 0.1f);  // 0.8 s: the unlock animation's length
    EXPECT_TRUE(hud->getButtonEnbale(BUTTON_LOBBY_HIDDENSHOP));
    EXPECT_TRUE(shown(hud, "<btn>hiddenshop_dim"));
    EXPECT_FALSE(shown(hud, "<btn>hiddenshop"));
    EXPECT_FALSE(shown(hud, "<btn>hiddenshop_dim2"));
    EXPECT_TRUE(owner->commands.empty());
    // One refresh for the whole unlock; the ignored presses add none.
    EXPECT_EQ(owner->refreshes, 1);
    EXPECT_NE(saved().find("\"<btn>hiddenshop\":true"), std::string::npos);
    press(hud, "<btn>Mail");
    EXPECT_EQ(owner->commands, std::vector<std::string>{"<btn>Mail"}) << "presses pass again once the unlock ended";
}

// The same press with the service open: the animation now reveals the active picture, and the
// lobby receives the plain name without the _dim2 suffix. The command comes only after 0.9 s of
// frames, when the unlock is over.
TEST_F(LobbyHudTest, AnUnlockOfAnAvailableServiceDeliversItsCommandAfterTheAnimation) {
    enterLobby();
    LobbyInteractionHud* hud = makeHud();
    ASSERT_NE(hud, nullptr);
    owner->hiddenShop = true;
    press(hud, "<btn>hiddenshop_dim2");
    CCZqSprite* art = picture(hud, "<btn>hiddenshop_dim2");
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->aniGetOverrideLayerInfo("inactive_1")->bHidden, 1);
    EXPECT_EQ(art->aniGetOverrideLayerInfo("active_1")->bHidden, 0);
    EXPECT_TRUE(owner->commands.empty());
    frames(9, 0.1f);
    EXPECT_EQ(owner->commands, std::vector<std::string>{"<btn>hiddenshop"});
    EXPECT_TRUE(shown(hud, "<btn>hiddenshop"));
}

// With the daily bonus switched off, its _dim2 form starts no unlock: the name goes to the owner
// unchanged, suffix included. The following mail press shows this, since it would be swallowed if
// an unlock were playing.
TEST_F(LobbyHudTest, PlainPressesPassAndTheSwitchedOffDailyBonusStaysAPlainPress) {
    saveAllBut({});
    enterLobby();
    LobbyInteractionHud* hud = makeHud();
    ASSERT_NE(hud, nullptr);
    press(hud, "<btn>Mail");
    DAILY_BONUS_GAME_ON_OFF = 0;
    press(hud, "<btn>dailybonus_dim2");
    EXPECT_EQ(owner->commands, (std::vector<std::string>{"<btn>Mail", "<btn>dailybonus_dim2"}));
    press(hud, "<btn>Mail");
    EXPECT_EQ(owner->commands.size(), 3u) << "no unlock started: the next press passes";
}

// The locked buttons among the first thirteen start 0.3 s apart: family at 0 s, shop at 0.3 s and
// event at 0.6 s. Inventory is outside that range and starts together with family.
TEST_F(LobbyHudTest, ShowAllButtonsPlaysTheLockedOnesInSteps) {
    // Three locked among 0 to 12, one among 13 to 16 (played at once).
    saveAllBut({BUTTON_LOBBY_FAMILY, BUTTON_LOBBY_SHOP, BUTTON_LOBBY_EVENT, BUTTON_LOBBY_INVENTORY});
    enterLobby();
    LobbyInteractionHud* hud = makeHud();
    ASSERT_NE(hud, nullptr);
    hud->Refrash();
    CCZqSprite* family = picture(hud, "<btn>family_dim");
    CCZqSprite* shop = picture(hud, "<btn>Shop_dim");
    CCZqSprite* event = picture(hud, "<btn>event_dim");
    CCZqSprite* inventory = picture(hud, "<btn>Inventory_dim");
    ASSERT_TRUE(family && shop && event && inventory);
    hud->ShowAllButtons();
    // A frame of zero length starts the first step without using up any of the 0.3 s.
    frames(1, 0.0f);
    EXPECT_TRUE(family->aniIsPlaying());
    EXPECT_TRUE(inventory->aniIsPlaying());
    EXPECT_FALSE(shop->aniIsPlaying());
    // The animation must run once; its end is what the unlock is timed by.
    EXPECT_FALSE(family->aniGetPlayLoop());
    frames(3, 0.1f);  // 0.3 s
    EXPECT_TRUE(shop->aniIsPlaying());
    EXPECT_FALSE(event->aniIsPlaying());
    frames(3, 0.1f);  // 0.6 s
    EXPECT_TRUE(event->aniIsPlaying());
    // Everything unlocks 0.6 s + the last played length (0.5 s) after the start.
    frames(4, 0.1f);
    // Seen after 1.0 s, while the unlock is due at 0.6 + 0.5 = 1.1 s. The next two frames reach
    // 1.2 s, where all four are open.
    EXPECT_FALSE(hud->getButtonEnbale(BUTTON_LOBBY_FAMILY));
    frames(2, 0.1f);
    for (int i : {BUTTON_LOBBY_FAMILY, BUTTON_LOBBY_SHOP, BUTTON_LOBBY_EVENT, BUTTON_LOBBY_INVENTORY})
        EXPECT_TRUE(hud->getButtonEnbale(i)) << i;
    // The four buttons unlock as one batch, so the owner is called once and not four times.
    EXPECT_EQ(owner->refreshes, 1);
}

// With nothing to animate there is no waiting time: frames of zero length are enough for the owner
// to be called, and it is called once.
TEST_F(LobbyHudTest, ShowAllButtonsWithNothingLockedEnablesAllAtOnce) {
    saveAllBut({});
    enterLobby();
    LobbyInteractionHud* hud = makeHud();
    ASSERT_NE(hud, nullptr);
    hud->ShowAllButtons();
    frames(2, 0.0f);
    EXPECT_EQ(owner->refreshes, 1);
}

// Opening the menu hides the marker on the main button, because the marker on the dice inside the
// menu takes over. Closing the menu brings the main marker back, and only CloseBtnTutorialEffect
// removes the one on the dice.
TEST_F(LobbyHudTest, TheManagementMenuOpensWithItsBounceAndHidesTheMainMarker) {
    enterLobby();
    LobbyInteractionHud* hud = makeHud();
    ASSERT_NE(hud, nullptr);
    CCZqUILayer* left = hud->GetMenuWithTag(TAG_LOBBY_MENU_LEFT);
    CCZqUILayer* menu = hud->GetMenuWithTag(TAG_LOBBY_MENU_MANAGEMENT);
    ASSERT_TRUE(left && menu);
    // The menu hangs under the left menu, so it follows that menu's place and visibility.
    EXPECT_EQ(menu->getParent(), left);
    EXPECT_FALSE(menu->isVisible());
    hud->ShowBtnTutorialEffect(BUTTON_LOBBY_DICE);  // marks the dice and opens the menu
    EXPECT_TRUE(hud->getButtonEnbale(BUTTON_LOBBY_DICE));
    EXPECT_TRUE(hud->GetManagementMenuEnable());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(left->getControl("<scene>dim")->isVisible());
    engine::Node* marker = left->getControl("<_layer>point_main")->getChildByTag(LobbyInteractionHud::kMainMarkerTag);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(menu->getControl("<_layer>point_Dice")->getChildrenCount(), 1u);
    float highest = 0;
    // Samples the scale after every 0.01 s and keeps the largest, because the peak lies between
    // frames that a single check would miss. The menu grows to 1.02 and is back at 1.0 within 0.08
    // s.
    for (int i = 0; i < 8; ++i) {
        frames(1, 0.01f);
        highest = std::max(highest, menu->getScale());
    }
    EXPECT_NEAR(highest, 1.02f, 0.002f);
    EXPECT_NEAR(menu->getScale(), 1.0f, 0.001f);
    hud->OnClose();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(marker->isVisible());
    hud->CloseBtnTutorialEffect();
    EXPECT_EQ(menu->getControl("<_layer>point_Dice")->getChildrenCount(), 0u);
}

// ---------------------------------------------------------------------------------------------
// The lobby's HUD and services

TEST_F(LobbyHudTest, TheLobbyBuildsItsHudAndTheMailBadgeCountsMailAndPoints) {
    // The badge shows the sum of mails and points, 3 + 2 = 5, but the new mark depends on the
    // mails: two points alone give "2" without a mark. With both at zero the number is hidden. The
    // cases run in this order, so the second also proves that an earlier mark is taken away.
    saveAllBut({});
    enterLobby();
    LobbyInteractionHud* hud = lobby->getInteractionHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getLocalZOrder(), 4);
    CCZqUILayer* right = hud->GetMenuWithTag(TAG_LOBBY_MENU_RIGHT);
    ASSERT_NE(right, nullptr);
    cGlobal* g = cGlobal::sharedClass();
    const struct {
        int mails, points;
        const char* text;
        bool mark;
    } cases[] = {{3, 2, "5", true}, {0, 2, "2", false}, {0, 0, nullptr, false}};
    for (const auto& c : cases) {
        g->setTotalMailBoxCount(c.mails);
        g->setTotalReceiveSPCount(c.points);
        lobby->UpdateGiftCount();
        CCZqFont* count = right->getControlAsCCZqFont("<text>MailCount");
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->isVisible(), c.text != nullptr) << c.mails;
        if (c.text) { EXPECT_STREQ(count->getText().c_str(), c.text); }
        engine::Node* mail = right->getControl("<btn>Mail");
        // The mark is a child added to the mail button under a fixed tag, so its presence is what
        // counts, not its visibility.
        EXPECT_EQ(mail->getChildByTag(tagLOBBY_UI_FRONT_Node_CCZqSprite_MAIL_BOX_BTN_NEW_SPR) != nullptr, c.mark) << c.mails;
    }
}

// No flags are stored, so every button but management is locked. UpdateNewUI runs over this state
// and must leave the mark hidden.
TEST_F(LobbyHudTest, ALockedNewMarkIsNeverShown) {
    enterLobby();
    LobbyInteractionHud* hud = lobby->getInteractionHud();
    ASSERT_NE(hud, nullptr);
    CCZqUILayer* left = hud->GetMenuWithTag(TAG_LOBBY_MENU_LEFT);
    lobby->UpdateNewUI();
    EXPECT_FALSE(left->getControl("<_scene>new4")->isVisible());
}

// Among these cases only state 1 with the card's back showing raises the bar to order 4; the
// others stay at 2. Order 4 keeps the bar above the turned card.
TEST_F(LobbyHudTest, TheSlideBarTakesItsStateAndSitsAboveTheCardBack) {
    enterLobby();
    const struct {
        int state;
        bool front;
        int z;
    } cases[] = {{0, true, 2}, {2, true, 2}, {1, true, 2}, {1, false, 4}};
    for (const auto& c : cases) {
        lobby->setIsEquipFront(c.front);
        lobby->UpdateRightSlideButton(c.state);
        CCZqUILayer* bar = lobby->getRightSlideButtonUI();
        ASSERT_NE(bar, nullptr) << c.state;
        EXPECT_EQ(bar->getLocalZOrder(), c.z) << c.state;
    }
    // The open bar's end leaves the closed bar in its place.
    CCZqUILayer* open = lobby->getRightSlideButtonUI();
    testsupport::HeldRef held(open);  // no replacement can take its address
    // Called directly in place of the end of the opening animation. The open bar must be replaced
    // by a new layer with the closed layout, not reused.
    lobby->OnCloseOpendSlideButtonUI(open);
    CCZqUILayer* closed = lobby->getRightSlideButtonUI();
    ASSERT_NE(closed, nullptr);
    EXPECT_NE(closed, open);
    EXPECT_STREQ(closed->getMultiSceneName().c_str(), "lobby_l_btn_bar_close");
    // State 5 has no layout, so the old bar is removed and none takes its place.
    lobby->UpdateRightSlideButton(5);
    EXPECT_EQ(lobby->getRightSlideButtonUI(), nullptr);
    // Puts the flag back to the front side, which the last case had turned to the back.
    lobby->setIsEquipFront(true);
}

// An offer with one second left keeps the countdown running. At zero the countdown unschedules
// itself and starts polling only if the next value is positive. The value 1 << 32 has only zeros
// in its lower 32 bits, so it would read as 0 if it were ever cut to an int.
TEST_F(LobbyHudTest, TheHiddenShopCountsDownThenPollsOnlyForALaterOffer) {
    cGlobal* g = cGlobal::sharedClass();
    enterLobby();
    const struct {
        int64_t next;
        bool polls;
    } cases[] = {{0, false}, {int64_t(1) << 32, true}, {-5, false}};
    for (const auto& c : cases) {
        // Removes a poll left by the case before, so that isScheduled speaks for this case only.
        lobby->unschedule(&cLobbyScene::UpdateRequestHiddenShopInfo);
        g->setHiddenShopCount(1);
        g->setHiddenShopNextValue(c.next);
        g->setHiddenShopEndTime(kNow + 1);
        lobby->schedule(&cLobbyScene::UpdateHiddenShop, 1.0f);
        EXPECT_TRUE(lobby->IsHiddenShopServiceReady());
        lobby->UpdateHiddenShop(1.0f);
        EXPECT_TRUE(lobby->isScheduled(&cLobbyScene::UpdateHiddenShop));
        // The clock stands still, so moving the end time to now is how the offer runs out.
        g->setHiddenShopEndTime(kNow);
        EXPECT_FALSE(lobby->IsHiddenShopServiceReady());
        lobby->UpdateHiddenShop(1.0f);
        EXPECT_FALSE(lobby->isScheduled(&cLobbyScene::UpdateHiddenShop));
        EXPECT_EQ(lobby->isScheduled(&cLobbyScene::UpdateRequestHiddenShopInfo), c.polls) << c.next;
    }
    // Waits for the requests already sent, so that the count taken next is a firm starting point.
    ASSERT_TRUE(link.flushed());
    const int before = requests(kHiddenShopRequest);
    frames(31, 1.0f);
    ASSERT_TRUE(link.flushed());
    EXPECT_EQ(requests(kHiddenShopRequest), before);  // the last case does not poll
    // Sets up the polling case again, this time to count real requests: 31 frames of 1 s pass the
    // 30 s interval once, so exactly one more request arrives.
    g->setHiddenShopNextValue(int64_t(1) << 32);
    g->setHiddenShopEndTime(kNow);
    lobby->schedule(&cLobbyScene::UpdateHiddenShop, 1.0f);
    lobby->UpdateHiddenShop(1.0f);
    EXPECT_TRUE(lobby->isScheduled(&cLobbyScene::UpdateRequestHiddenShopInfo));
    frames(31, 1.0f);
    ASSERT_TRUE(link.flushed());
    EXPECT_EQ(requests(kHiddenShopRequest), before + 1);  // one poll in 30 s
}

// The new-offer flag is what opens the popup, and opening clears it. After the popup is removed,
// the next update finds the flag cleared and leaves the shop closed although the offer still runs.
TEST_F(LobbyHudTest, TheHiddenShopOpensItselfOncePerOfferOnlyWhenTheLobbyIsIdle) {
    cTutorialManager::sharedClass()->SetPlayCheat(false);
    cGlobal* g = cGlobal::sharedClass();
    enterLobby();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Clears waiting popups, because the shop opens itself only when nothing else claims the
    // lobby.
    popups->removeAllOrderPopup();
    g->setHiddenShopCount(1);
    g->setHiddenShopEndTime(kNow + 600);
    g->setHiddenShopNewOffer(true);
    lobby->UpdateHiddenShop(1.0f);
    auto* shop = dynamic_cast<cHiddenShopPopup*>(popups->getInstantPopupByTag(tagPOPMGR_HiddenShop));
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(g->getHiddenShopNewOffer());
    EXPECT_FALSE(lobby->OpenHiddenShop());  // already open
    popups->removeInstantPopupByTag(tagPOPMGR_HiddenShop);
    lobby->UpdateHiddenShop(1.0f);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_HiddenShop), nullptr);  // once per offer
}

// 3725 s are 1 hour, 2 minutes and 5 seconds, so the pattern becomes "01:02:05" with leading
// zeros. While the game waits, the waiting notice is shown and the new-game notice hidden.
TEST_F(LobbyHudTest, TheDailyBonusWaitingNoticeShowsTheTimeLeftInTwoDigits) {
    cStringTable::sharedClass()->setText("v67_1168", "##Hour##:##Min##:##Sec##");
    saveAllBut({});
    enterLobby();
    cDailyBonusGameManager* daily = cDailyBonusGameManager::sharedClass();
    daily->setIsWaiting(true);
    daily->setNextGameTime(kNow + 3725);
    lobby->UpdateDailyBonusNextGameNotice();
    CCZqUILayer* right = lobby->getInteractionHud()->GetMenuWithTag(TAG_LOBBY_MENU_RIGHT);
    auto* waiting = dynamic_cast<CCZqUILayer*>(
        right->getControl("<layer>notice_dailybonus")->getChildByTag(tagLOBBY_UI_DailyBonusNextGameNotice));
    auto* fresh = right->getControl("<layer>newgame_dailybonus")->getChildByTag(tagLOBBY_UI_DailyBonusNewGameNotice);
    ASSERT_TRUE(waiting && fresh);
    EXPECT_TRUE(waiting->isVisible());
    EXPECT_FALSE(fresh->isVisible());
    CCZqFont* text = waiting->getControlAsCCZqFont("<_text>notice");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->getText().c_str(), "01:02:05");
    EXPECT_TRUE(text->isVisible());
    // Once the time has passed the text disappears, so a negative remainder is never printed.
    daily->setNextGameTime(kNow - 1);
    lobby->UpdateDailyBonusNextGameNotice();
    EXPECT_FALSE(text->isVisible());
    // The service is ready when the game is switched on and not waiting; the fixture had switched
    // it off.
    DAILY_BONUS_GAME_ON_OFF = 1;
    daily->setIsWaiting(false);
    EXPECT_TRUE(lobby->IsDailyGameServiceReady());
}

// Checks the queue in two steps: which rewards enter it and under which type, then how the lobby
// announces them. Entries come out in the order they went in.
TEST_F(LobbyHudTest, SocialPointRewardsAreQueuedByTypeAndAnnouncedOneAtATime) {
    enterLobby();
    CCZqUILayer::s_defaultFontName = kSans;  // the lobby's entry names the game's font
    // Empties the queue first; a type of -1 means that nothing is left.
    while (lobby->PopSpData().type != -1) {
    }
    const struct {
        int type, value;
        int queuedType;  // 0: not queued
    } cases[] = {{13, 5, 7}, {0, 5, 0}, {17, 5, 0}, {3, 0, 0}, {16, 1, 16}, {1, 2, 1}};
    std::vector<int> expected;
    for (const auto& c : cases) {
        lobby->procSPointExpType(c.type, c.value);
        if (c.queuedType) expected.push_back(c.queuedType);
    }
    // Stops the scheduled announcer, so the queue changes only through the calls made below.
    lobby->unschedule(&cLobbyScene::updateGiftInfoPopup);
    ASSERT_EQ(expected, (std::vector<int>{7, 16, 1}));  // announced below in this order, one at a time

    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeAllOrderPopup();
    // Another instant popup holds the notice back; the rolling server notice does not.
    // (Any popup serves as the other one: only its tag counts.)
    popups->instantPopupCurSceneAddChild(cGiftInfoPopup::node(), tagPOPMGR_HiddenShop, false);
    lobby->showGiftInfoPopup();
    // With the other popup open nothing is announced, and the entry must stay in the queue for the
    // next try.
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cGiftInfoPopup), nullptr);
    popups->removeInstantPopupByTag(tagPOPMGR_HiddenShop);
    popups->instantPopupCurSceneAddChild(cGiftInfoPopup::node(), tagSCENE_Server_Rolling_Event_Notice, false);
    lobby->showGiftInfoPopup();
    popups->removeInstantPopupByTag(tagSCENE_Server_Rolling_Event_Notice);
    // The notice opened although the rolling server notice was present at the time of the call.
    auto* first = dynamic_cast<cGiftInfoPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cGiftInfoPopup));
    ASSERT_NE(first, nullptr);
    // The notice writes the way's text 0.3 s after it opens: way 7's.
    cStringTable::sharedClass()->setText(cGiftInfoPopup::NoticeKey(7), "way seven");
    // 0.4 s pass the 0.3 s delay. The text for way 7 was stored before that, since the notice
    // looks it up only when it writes.
    frames(4, 0.1f);
    CCZqFont* way = first->getControlAsCCZqFont("<_text>gift");
    ASSERT_NE(way, nullptr);
    EXPECT_STREQ(way->getText().c_str(), "way seven");
    lobby->showGiftInfoPopup();  // waits while the notice is open: the next two are still queued
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cGiftInfoPopup), first);
    // The first entry went to the open notice and the refused call took none, so exactly 16 and 1
    // are left and then the empty mark.
    EXPECT_EQ(lobby->PopSpData().type, 16);
    EXPECT_EQ(lobby->PopSpData().type, 1);
    EXPECT_EQ(lobby->PopSpData().type, -1);
}

// ---------------------------------------------------------------------------------------------
// Player-record messages

std::vector<char> currencyBody(int64_t coin, int64_t gold, int64_t clover) {
    // Builds the body of message 4208. Its last field starts at 128 and takes 8 bytes, which gives
    // the full size of 136. Each field gets its own value, so a wrong offset would show up in the
    // player record.
    std::vector<char> body(136, 0);
    put<int32_t>(body, 0, 11);
    put<int32_t>(body, 28, 7);
    put<int64_t>(body, 40, coin);
    put<int64_t>(body, 56, clover);
    put<int64_t>(body, 80, gold);
    put<int64_t>(body, 120, 999);  // not used
    put<int64_t>(body, 128, 3);
    return body;
}

// A use is reported only when an amount falls below the stored one. Gold going from 50 to 80
// reports nothing; from 80 to 20 it reports GOLD_USE. In the last message dia falls from 100 to 90
// and clover from 30 to 10, which adds two events in that order.
TEST_F(LobbyHudTest, CurrencyUpdatesLandInTheirFieldsAndReportOnlyDecreases) {
    std::map<int, stAdjustLog> rows;
    const char* names[] = {"DIA_USE", "GOLD_USE", "CLOVER_USE"};
    for (int i = 0; i < 3; ++i) {
        stAdjustLog row{};
        row.key = i + 1;
        // The token repeats the event name, so the token of a tracked event tells which currency
        // caused it. The row starts zeroed and one byte is left out of the copy, so the text stays
        // terminated.
        std::strncpy(row.eventName, names[i], sizeof row.eventName - 1);
        std::strncpy(row.token, names[i], sizeof row.token - 1);
        rows[i + 1] = row;
    }
    cDataFileManager::sharedClass()->setAdjustLog(rows);
    enterLobby();
    host::JavaSide* java = host::JavaSide::instance();
    // These are the amounts the first message is compared with.
    me()->Coin = 100;
    me()->Gold = 50;
    me()->sPoint = 30;
    receive(4208, currencyBody(100, 80, 30));
    EXPECT_EQ(int64_t{me()->Gold}, 80);
    EXPECT_EQ(int32_t{me()->WinNum}, 11);
    EXPECT_EQ(int32_t{me()->ALGPoint}, 7);
    EXPECT_EQ(int64_t{me()->newPiece}, 3);
    EXPECT_TRUE(java->getTrackEvents().empty());
    receive(4208, currencyBody(100, 20, 30));
    ASSERT_EQ(java->getTrackEvents().size(), 1u);
    EXPECT_EQ(java->getTrackEvents()[0].token, "GOLD_USE");
    receive(4208, currencyBody(90, 20, 10));
    ASSERT_EQ(java->getTrackEvents().size(), 3u);
    EXPECT_EQ(java->getTrackEvents()[1].token, "DIA_USE");
    EXPECT_EQ(java->getTrackEvents()[2].token, "CLOVER_USE");
    // A short body writes nothing.
    std::vector<char> shortBody = currencyBody(1, 1, 1);
    // One byte short of the full 136. The message is dropped as a whole, so gold stays at 20
    // instead of becoming 1.
    shortBody.resize(135);
    receive(4208, shortBody);
    EXPECT_EQ(int64_t{me()->Gold}, 20);
}

// The button is made visible by hand first, so its being hidden afterwards can only come from the
// currency message.
TEST_F(LobbyHudTest, CurrencyUpdatesEvaluateTheJackpotStartButtonAgain) {
    enterLobby();
    scenes->ChangeScene(SCENE_JACKPOT_LEAGUE);
    testsupport::finishSceneTransition();
    auto* jackpot = dynamic_cast<cJackpotLeagueScene*>(scenes->getCurScene());
    ASSERT_NE(jackpot, nullptr);
    // The scene builds its league layout on entering.
    CCZqUILayer* bg = jackpot->getBG();
    ASSERT_NE(bg, nullptr);
    bg->getControl("<btn>start")->setVisible(true);
    receive(4208, currencyBody(100, 80, 30));
    // No league is open here: the button turns off.
    EXPECT_FALSE(bg->getControl("<btn>start")->isVisible());
    EXPECT_TRUE(bg->getControl("<btn>game_play_off")->isVisible());
}

// The picture message accepts 3 as it is, while 4, 7 and 0 are all stored as 0.
TEST_F(LobbyHudTest, SingleValueMessages) {
    enterLobby();
    const struct {
        int32_t picture, stored;
    } pictures[] = {{3, 3}, {4, 0}, {7, 0}, {0, 0}};
    for (const auto& c : pictures) {
        std::vector<char> body(4);
        put<int32_t>(body, 0, c.picture);
        receive(4213, body);
        EXPECT_EQ(int32_t{me()->nMyPic}, c.stored) << c.picture;
    }
    // Both flags read 1 from this three-byte body; the zero in the middle belongs to neither of
    // them.
    std::vector<char> option = {1, 0, 1};
    receive(4501, option);
    EXPECT_EQ(int{me()->OPTION.isSPointRejectFlag}, 1);
    EXPECT_EQ(int{me()->OPTION.bookmarkFriendOption}, 1);
    // Seven 4-byte numbers fill the bytes 0 to 27 and one flag byte follows at 28, which makes 29.
    // The numbers run from 1 to 7, so the stored values show that the first and the last landed in
    // the right fields.
    std::vector<char> champion(29, 0);
    for (int i = 0; i < 7; ++i) put<int32_t>(champion, i * 4, i + 1);
    champion[28] = 1;
    receive(8196, champion);
    EXPECT_EQ(int32_t{me()->iClWinConsecutive}, 1);
    EXPECT_EQ(int32_t{me()->iClWeekBestWinConsecutive}, 7);
    EXPECT_TRUE(cGlobal::sharedClass()->getChampionRecord());
}

// The name field is 65 bytes long and holds no terminator here. The stored name must end after 64
// letters, so that the last byte can close it and the two numbers after it are not read as text.
TEST_F(LobbyHudTest, TheNicknameIsCopiedBoundedAndTheListCountsAreCheckedAgainstTheBody) {
    enterLobby();
    std::vector<char> body(65 + 8, 'A');  // a name without its terminator
    put<int32_t>(body, 65, 2);
    put<int32_t>(body, 69, 82);
    receive(4318, body);
    EXPECT_EQ(std::string(me()->NickName), std::string(64, 'A'));
    EXPECT_EQ(int32_t{me()->FreeNickNameTicketCount}, 2);
    EXPECT_EQ(int32_t{me()->nationalFlag}, 82);

    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    ASSERT_NE(inventory, nullptr);
    // A list message is a 4-byte count followed by 36 bytes for each item, with the item's id at
    // the start of its block.
    std::vector<char> lucky(4 + 36, 0);
    put<int32_t>(lucky, 0, 1);
    put<int64_t>(lucky, 4, 77);
    receive(4316, lucky);
    EXPECT_NE(inventory->GetSkillItem(77), nullptr);
    // The count asks for 76 bytes and the body has 40. The message is refused before anything is
    // changed: item 77 stays and 78 is not added. The count of -1 below is refused in the same
    // way.
    put<int32_t>(lucky, 0, 2);  // claims two, holds one
    put<int64_t>(lucky, 4, 78);
    receive(4316, lucky);
    EXPECT_NE(inventory->GetSkillItem(77), nullptr);
    EXPECT_EQ(inventory->GetSkillItem(78), nullptr);
    put<int32_t>(lucky, 0, -1);
    receive(4316, lucky);
    EXPECT_NE(inventory->GetSkillItem(77), nullptr);
}

// The limit is kept in the options and not in the panel: of six calls five add an alert, and the
// sixth leaves both the counter and the panel alone. After 11 s all alerts have removed
// themselves.
TEST_F(LobbyHudTest, TheLuckyItemAlertIsShownAtMostFiveTimes) {
    enterLobby();
    cOption* option = cGlobal::sharedClass()->getOption();
    ASSERT_NE(option, nullptr);
    option->setLobbyLuckyItemMaxEnhanceAlert(true);
    option->setLobbyLuckyItemMaxEnhanceAlertCount(0);
    // The lobby may have no main panel here, so one is added under the tag by which the lobby
    // finds it.
    CCZqUILayer* panel = lobby->getUI();
    if (!panel) {
        panel = CCZqUILayer::simpleUI("spr/lobby_main.zqspr", "luckyitem");
        ASSERT_NE(panel, nullptr);
        lobby->addChild(panel, 0, tagLOBBY_UI);
    }
    const std::size_t before = panel->getChildrenCount();
    for (int i = 0; i < 6; ++i) lobby->ShowLuckyItemMaxEnhanceAlert();
    EXPECT_EQ(option->getLobbyLuckyItemMaxEnhanceAlertCount(), 5);
    EXPECT_EQ(panel->getChildrenCount(), before + 5);
    frames(11, 1.0f);
    EXPECT_EQ(panel->getChildrenCount(), before);
}

// ---------------------------------------------------------------------------------------------
// Card panel

// ---------------------------------------------------------------------------------------------
// Family chat badge

TEST_F(LobbyHudTest, TheFamilyChatBadgeCountsTheShownLinesSinceTheLastLook) {
    // The badge counts chat lines newer than the last look. The time of the look is taken once,
    // and all lines are placed relative to it.
    saveAllBut({});
    enterLobby();
    LobbyInteractionHud* hud = lobby->getInteractionHud();
    ASSERT_NE(hud, nullptr);
    CCZqUILayer* left = hud->GetMenuWithTag(TAG_LOBBY_MENU_LEFT);
    ASSERT_NE(left, nullptr);
    cFamilyManager* family = cFamilyManager::sharedClass();
    USER_FAMILY_INFO own{};
    own.FamID = 12;
    own.FamStatus = FM_STATUS_MEMBER;
    family->setUserInfo(own);
    family->updateFamilyChatViewTime();  // the chat is seen now
    const int64_t seen = cGlobal::sharedClass()->getServerTime();
    // Adds 999 ms to each time. A line in the same second as the look must still not count, which
    // shows that whole seconds are compared.
    auto line = [](int kind, int64_t seconds) {
        stFAMILY_CHAT_LIST_DATA l;
        l.cChatKind = static_cast<uint8_t>(kind);
        l.chatTimeMs = seconds * 1000 + 999;
        return l;
    };
    // Plain and system lines after the look count; one at the look itself does not; the login
    // notices wait for their switch.
    family->getFamilyChatList() = {line(FAM_CHAT_NORMAL, seen), line(FAM_CHAT_NORMAL, seen + 1), line(13, seen + 2),
                                   line(FAM_CHAT_NOTICE_LOGIN0, seen + 3), line(FAM_CHAT_NOTICE_LOGIN1, seen + 4)};
    CCZqFont* count = left->getControlAsCCZqFont("<_text>family_chat_num");
    CCZqSprite* box = left->getControlAsCCZqSprite("<_scene>family_chat_box");
    ASSERT_NE(count, nullptr);
    ASSERT_NE(box, nullptr);
    lobby->UpdateNewUI();
    EXPECT_TRUE(count->isVisible());
    EXPECT_TRUE(box->isVisible());
    // Of the five lines, the plain one a second after the look and the system one count; the line
    // at the look and the two login notices do not.
    EXPECT_STREQ(count->getText().c_str(), "2");
    engine::UserDefault::getInstance()->setBoolForKey("FamilyChatConnectSetting", true);
    engine::UserDefault::getInstance()->setBoolForKey("FamilyChatSystemSetting", false);
    // Both switches change before the count is taken, so 3 is their joint effect on the same five
    // lines.
    EXPECT_EQ(family->updateAllFamilyChatBtn(), 3);
    EXPECT_STREQ(count->getText().c_str(), "3");

    // The text stops at three digits and shows "999+" from 1000 on, while the returned number
    // stays exact.
    const struct {
        int lines;
        const char* text;
    } cases[] = {{999, "999"}, {1000, "999+"}};
    for (const auto& c : cases) {
        family->getFamilyChatList().assign(static_cast<size_t>(c.lines), line(FAM_CHAT_NORMAL, seen + 10));
        EXPECT_EQ(family->updateAllFamilyChatBtn(), c.lines);
        EXPECT_STREQ(count->getText().c_str(), c.text) << c.lines;
    }
    // Looking at the chat, or leaving the family, hides the badge.
    family->updateFamilyChatViewTime();
    // The look was just renewed, so a line from that same second counts as seen and the badge
    // goes.
    family->getFamilyChatList() = {line(FAM_CHAT_NORMAL, seen)};
    EXPECT_EQ(family->updateAllFamilyChatBtn(), 0);
    EXPECT_FALSE(count->isVisible());
    family->getFamilyChatList() = {line(FAM_CHAT_NORMAL, seen + 10)};
    family->clearFamilyManager();  // the own state stays: the status record says who left
    EXPECT_TRUE(family->getFamilyChatList().empty());
    own.FamStatus = FM_STATUS_LEAVE;
    family->setUserInfo(own);
    // Clearing the manager emptied the list, so a line is put in again. It is still counted and
    // the function returns 1, but with the leave status the badge stays hidden: the number and its
    // display are decided separately.
    family->getFamilyChatList() = {line(FAM_CHAT_NORMAL, seen + 10)};
    EXPECT_EQ(family->updateAllFamilyChatBtn(), 1);
    EXPECT_FALSE(count->isVisible());
    EXPECT_FALSE(box->isVisible());
}

// ---------------------------------------------------------------------------------------------
// The piece shop's wish panel after a currency update

class LobbyWishPanelTest : public LobbyHudTest {
protected:
    // Store index used both for the offer and for the wish that points to it.
    static constexpr int kWish = 77;
    // Puts the fixture's own item table into the shared inventory and remembers the earlier one.
    // The font is copied into the temporary folder as font/test.ttf, and that folder joins the
    // search path so that the page can find it.
    void SetUp() override {
        LobbyHudTest::SetUp();
        inventory = cGlobal::sharedClass()->getInventory();
        ASSERT_NE(inventory, nullptr);
        saved = inventory->getRondelItemManager();
        inventory->setRondelItemManager(&items);
        // The page's texts use the packaged font.
        std::ifstream font(kSans, std::ios::binary);
        std::stringstream bytes;
        bytes << font.rdbuf();
        dir.write("font/test.ttf", bytes.str());
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        ASSERT_TRUE(shopFrame.install());
    }
    // The table set in SetUp is a member of this fixture and dies with it, so the inventory must
    // get its old one back first. The check covers a set-up that stopped before the inventory was
    // fetched.
    void TearDown() override {
        if (inventory) inventory->setRondelItemManager(saved);
        LobbyHudTest::TearDown();
    }
    // A one-item offer of the piece store at that price, kind and sale end.
    static void offer(int index, int64_t price, int kind, int64_t end) {
        // The rows start zeroed and the sale began ten seconds ago, so the end time alone decides
        // whether the offer still runs.
        _NEW_PIECE_STORE row{};
        row.iStore_Index = index;
        row.iStore_Price = price;
        row.iStore_Type = kind;
        std::strncpy(row.cStore_Name, "s1531", sizeof row.cStore_Name);
        _EVENT_STORE_INFO entry{};
        entry.start_DateTime = kNow - 10;
        entry.end_DateTime = end;
        entry.buyLimit = 1;
        cNewPieceShop::sharedClass()->setNewPieceEventStoreInfo(index, cNewPieceEventStoreInfo(row, entry));
    }
    // The item shop on the lobby, on the piece tab, holding the page with one slot of the wish.
    cShopPuzzleLayer* openPieceTab(int mainTab) {
        // Needs the offer to be stored already, since the slot is built from it. Main tab 3 is the
        // piece tab. Returns null as soon as one part cannot be built, and keeps the slot for
        // later checks.
        CLocalizeManager::sharedClass()->setDefaultFontFileName("test.ttf");
        cItemShopTabPopup* shop = cItemShopTabPopup::node();
        if (shop && !shop->initItemShopTabPopup(1, 6)) shop = nullptr;
        if (!shop) return nullptr;
        shop->setTabInfo(mainTab, 1);
        lobby->addChild(shop, 10, tagItemShopPopup);
        cShopPuzzleLayer* page = shop->getShopPuzzleLayer();  // built with the shop
        if (!page) return nullptr;
        slot = cShopPuzzleSlot::node();
        if (!slot || !slot->initShopPuzzleSlot(cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(kWish))) return nullptr;
        if (CCZqScrollLayer* list = page->GetPuzzleScrollLayer()) list->addItem(slot);
        return page;
    }
    // Sends a whole currency update with the other amounts at zero and overwrites only the piece
    // count at offset 128.
    void piecesArrive(int64_t pieces) {
        std::vector<char> body = currencyBody(0, 0, 0);
        put<int64_t>(body, 128, pieces);
        receive(4208, body);
    }
    // A control that is missing from the layout counts as not visible.
    static bool visible(CCZqUILayer* layer, const char* name) {
        engine::Node* node = layer->getControl(name);
        return node && node->isVisible();
    }
    // An effect is a child with tag 0 under its layer, so it either exists or it does not.
    static bool hasEffect(CCZqUILayer* layer, const char* name) {
        engine::Node* node = layer->getControl(name);
        return node && node->getChildByTag(0);
    }

    testsupport::ShopFrame shopFrame;
    RondelItemManager items;
    // Hides the base fixture's saved() function inside this class; the stored HUD text is not
    // reachable by that name here.
    RondelItemManager* saved = nullptr;
    cInventory* inventory = nullptr;
    cShopPuzzleSlot* slot = nullptr;
};

// Follows one wish across its price. At 150 of 300 the panel shows the number, the gauge and its
// buttons but no effect. At 300 of 300 the price is met and the effects appear on both the bar and
// the slot.
TEST_F(LobbyWishPanelTest, NewPiecesFillTheGaugeAndLightTheEffectsOnceThePriceIsReached) {
    offer(kWish, 300, 2, kNow + 100);
    cNewPieceShop::sharedClass()->setShopPieceZzimIndex(kWish);
    enterLobby();
    me()->newPiece = 0;
    cShopPuzzleLayer* page = openPieceTab(3);
    ASSERT_NE(page, nullptr);
    CCZqUILayerEx* bar = page->getTabBar();
    ASSERT_NE(bar, nullptr);
    piecesArrive(150);
    EXPECT_TRUE(visible(bar, "<text>num"));
    EXPECT_STREQ(bar->getControlAsCCZqFont("<text>num")->getText().c_str(), "150/300");
    EXPECT_FALSE(visible(bar, "<scene>piece_bg_non"));
    ASSERT_TRUE(visible(bar, "<btn>go"));
    // The go button carries the store index as its user data, so a press knows which offer to
    // open.
    EXPECT_EQ(reinterpret_cast<intptr_t>(bar->getControl("<btn>go")->getUserData()), kWish);
    EXPECT_TRUE(visible(bar, "<btn>poke_cancel"));
    EXPECT_FALSE(hasEffect(bar, "<layer>fx_piece_1"));
    // The slot has two poke buttons. For the wished item the _d one is shown and the plain one is
    // hidden.
    EXPECT_TRUE(visible(slot, "<_btn>poke_d"));
    EXPECT_FALSE(visible(slot, "<_btn>poke"));
    EXPECT_FALSE(hasEffect(slot, "<layer>fx_piece_normal"));
    ASSERT_NE(bar->getControl("<layer>gauge")->getChildByTag(0), nullptr);

    piecesArrive(300);
    EXPECT_STREQ(bar->getControlAsCCZqFont("<text>num")->getText().c_str(), "300/300");
    for (const char* fx : {"<layer>fx_piece_1", "<layer>fx_piece_front", "<layer>fx_piece_back"}) EXPECT_TRUE(hasEffect(bar, fx)) << fx;
    EXPECT_TRUE(hasEffect(slot, "<layer>fx_piece_normal"));
    // Request 6165 gives up a wish; a valid wish must not cause one.
    EXPECT_EQ(requests(6165), 0);
}

// The sale ends 100 s after the fixed clock, and the wait is an action on the tab bar. Only frames
// move it: nothing is sent after 99 s, and the request is out after 101 s.
TEST_F(LobbyWishPanelTest, ATimedWishIsGivenUpWhenItsSaleEnds) {
    offer(kWish, 300, 2, kNow + 100);
    cNewPieceShop::sharedClass()->setShopPieceZzimIndex(kWish);
    enterLobby();
    cShopPuzzleLayer* page = openPieceTab(3);
    ASSERT_NE(page, nullptr);
    piecesArrive(10);
    EXPECT_NE(page->getTabBar()->getActionByTag(cShopPuzzleLayer::kExpiryActionTag), nullptr);
    frames(99, 1.0f);
    EXPECT_EQ(requests(6165), 0);
    frames(2, 1.0f);
    std::vector<char> body = link.waitFor(6165);
    // The body is a single 4-byte index, and -1 stands for no wish.
    ASSERT_EQ(body.size(), 4u);
    int32_t index = 0;
    std::memcpy(&index, body.data(), sizeof index);
    EXPECT_EQ(index, -1);
}

// The wish points at an offer that ended a second ago, while another one is on sale. The panel
// must not fall back on that other offer: it shows its empty form and hides every part that
// describes an item. No wait is started, and the wish is given up at once.
TEST_F(LobbyWishPanelTest, AWishThatCannotBeBoughtShowsTheEmptyPanelAndIsGivenUp) {
    offer(kWish, 300, 2, kNow - 1);  // its sale is over
    offer(kWish + 1, 300, 0, 0);
    cNewPieceShop::sharedClass()->setShopPieceZzimIndex(kWish);
    enterLobby();
    cShopPuzzleLayer* page = openPieceTab(3);
    ASSERT_NE(page, nullptr);
    CCZqUILayerEx* bar = page->getTabBar();
    piecesArrive(10);
    EXPECT_TRUE(visible(bar, "<scene>piece_bg_non"));
    EXPECT_TRUE(visible(bar, "<text>none_text"));
    for (const char* hidden : {"<text>item_name", "<btn>go", "<btn>poke_cancel", "<btn>item", "<layer>gauge", "<text>num"})
        EXPECT_FALSE(visible(bar, hidden)) << hidden;
    EXPECT_EQ(page->getTabBar()->getActionByTag(cShopPuzzleLayer::kExpiryActionTag), nullptr);
    EXPECT_FALSE(link.waitFor(6165).empty());
}

// The shop is open on main tab 2. The message still arrives, but the wish panel must stay
// untouched: the number has no "150/300" form and the gauge has no child.
TEST_F(LobbyWishPanelTest, AnotherTabOfTheShopIsLeftAlone) {
    offer(kWish, 300, 0, 0);
    cNewPieceShop::sharedClass()->setShopPieceZzimIndex(kWish);
    enterLobby();
    cShopPuzzleLayer* page = openPieceTab(2);
    ASSERT_NE(page, nullptr);
    piecesArrive(10);
    EXPECT_EQ(page->getTabBar()->getControlAsCCZqFont("<text>num")->getText().str().find('/'), std::string::npos);
    EXPECT_EQ(page->getTabBar()->getControl("<layer>gauge")->getChildByTag(0), nullptr);
}

// ---------------------------------------------------------------------------------------------
// A new player record redraws the card scene's equipped card on its equip tab only

TEST_F(LobbyHudTest, ANewPlayerRecordRedrawsTheEquippedCardOnTheEquipTabOnly) {
    // The message carries a copy of the current record, so none of its values change. Its arrival
    // alone must cause the redraw, and only while the equip tab is current.
    enterLobby();
    scenes->ChangeScene(SCENE_INVENTORY);
    testsupport::finishSceneTransition();
    cCharacterCardScene* cards = cCharacterCardScene::getCurrent();
    ASSERT_NE(cards, nullptr);
    cCharacterCardEquipLayer* tab = cards->getCardEquipLayer();
    ASSERT_NE(tab, nullptr);
    std::vector<char> record(sizeof(USERINFO));
    std::memcpy(record.data(), me(), sizeof(USERINFO));
    // The panel draws from the item table; without an equipped card a redraw empties its card
    // holder.
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager items;
    RondelItemManager* saved = inventory->getRondelItemManager();
    inventory->setRondelItemManager(&items);
    // Declared after the local table, so it runs before that table is destroyed and the inventory
    // never keeps a dead pointer.
    testsupport::AtScopeEnd restore([inventory, saved] { inventory->setRondelItemManager(saved); });
    ASSERT_NE(tab->getEquipCardLayer(), nullptr);
    engine::Node* holder = tab->getEquipCardLayer()->getControl("<layer>card");
    ASSERT_NE(holder, nullptr);
    for (const auto& [current, redraws] : {std::pair{cCharacterCardScene::kTabEquip, true},
                                           std::pair{cCharacterCardScene::kTabEnchant, false}}) {
        cards->UpdateState(current, false);
        holder->removeAllChildren();
        holder->addChild(engine::Node::create());  // the card drawn before
        receive(4106, record);
        EXPECT_EQ(holder->getChildrenCount() == 0, redraws) << "tab " << current;
    }
}

// ---------------------------------------------------------------------------------------------
// A new player record shows the dice scene its equipped dice only when the dice changed

TEST_F(LobbyHudTest, ANewPlayerRecordRefreshesTheDiceSceneOnlyWhenTheEquippedDiceChanged) {
    // Uses the player's chosen dice as a probe: a refresh resets the choice to -1, and without one
    // it stays at 777.
    enterLobby();
    scenes->ChangeScene(SCENE_INVENTORYDICE);
    testsupport::finishSceneTransition();
    auto* dice = dynamic_cast<cDiceScene*>(scenes->getCurScene());
    ASSERT_NE(dice, nullptr);
    std::vector<char> record(sizeof(USERINFO));
    std::memcpy(record.data(), me(), sizeof(USERINFO));
    // Edits the record through a proper USERINFO copy and writes it back, so only the two dice
    // fields differ between messages.
    const auto diceAt = [&](int32_t id, int32_t enchant) {
        USERINFO fresh{};
        std::memcpy(&fresh, record.data(), sizeof fresh);
        fresh.stCharInfo.EquipDiceItemInfoUID = id;
        fresh.stCharInfo.EquipDiceEnchantNum = enchant;
        std::memcpy(record.data(), &fresh, sizeof fresh);
    };
    struct Case {
        int32_t id, enchant;
        bool refreshes;
    };
    diceAt(501, 2);
    receive(4106, record);  // the scene learns the starting dice
    // Each case is compared with the one before it: 501/2 repeats the starting dice, 501/3 changes
    // only the enchant level and 602/3 only the id. Either change alone must refresh.
    for (const Case& c : {Case{501, 2, false}, Case{501, 3, true}, Case{602, 3, true}}) {
        // A chosen dice (not the equipped one); a refresh drops the choice.
        if (dice->getDiceLayer()->getSelectDiceItem() != 777) dice->getDiceLayer()->SelectDiceItem(777);
        ASSERT_EQ(dice->getDiceLayer()->getSelectDiceItem(), 777);
        diceAt(c.id, c.enchant);
        receive(4106, record);
        EXPECT_EQ(dice->getDiceLayer()->getSelectDiceItem(), c.refreshes ? -1 : 777)
            << c.id << "/" << c.enchant;
        // The scene's own copy of the dice must match the record in every case, with or without a
        // refresh.
        EXPECT_EQ(dice->getEquipDiceItemInfoUID(), c.id);
        EXPECT_EQ(dice->getEquipDiceEnchantNum(), c.enchant);
    }
}

// The lucky-item scene lists the owned lucky items again when the inventory is replaced
TEST_F(LobbyHudTest, AReplacedLuckyItemInventoryIsListedAgainByTheLuckyItemScene) {
    // The scene is already open when the message arrives and has to list the items again by
    // itself. Each message replaces the inventory, so after the second one only item 92 is listed.
    enterLobby();
    // Every lucky item has a row of grade 1; the list is sorted by age.
    struct OneRow : SkillManager {
        const _SKILL_UID_INFO* GetSkillUIDInfo(int) override { return &row; }
        _SKILL_UID_INFO row{};
    } skills;
    skills.row.itemGrade = 1;
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    SkillManager* kept = inventory->getSkillManager();
    inventory->setSkillManager(&skills);
    // Runs before the local manager above is destroyed, because it is declared later.
    testsupport::AtScopeEnd restore([inventory, kept] { inventory->setSkillManager(kept); });
    // The sort order is stored before the scene is entered, so the scene is built with it.
    engine::UserDefault::getInstance()->setIntegerForKey(cLuckyItemInvenScene::kSortKey, 5);
    scenes->ChangeScene(SCENE_LUCKYITEM);
    testsupport::finishSceneTransition();
    auto* lucky = dynamic_cast<cLuckyItemInvenScene*>(scenes->getCurScene());
    ASSERT_NE(lucky, nullptr);
    std::vector<char> body(4 + 2 * 36, 0);
    put<int32_t>(body, 0, 2);
    put<int64_t>(body, 4, 91);
    // The second block starts at 4 + 36 = 40. The ids are sent as 91, 90 and expected as 90, 91,
    // so the list is sorted and not just copied.
    put<int64_t>(body, 4 + 36, 90);
    receive(4316, body);
    ASSERT_NE(lucky->getLuckyItemEquipLayer(), nullptr);
    EXPECT_EQ(lucky->getLuckyItemEquipLayer()->getListedItems(), (std::vector<int64_t>{90, 91}));
    std::vector<char> one(4 + 36, 0);
    put<int32_t>(one, 0, 1);
    put<int64_t>(one, 4, 92);
    receive(4316, one);
    EXPECT_EQ(lucky->getLuckyItemEquipLayer()->getListedItems(), (std::vector<int64_t>{92}));
}

// ---------------------------------------------------------------------------------------------
// Treasure match gold line

TEST_F(LobbyHudTest, TheTreasureBoardShowsTheGoldAndTheRollPrice) {
    // The scene is never run, so the test holds its own reference and gives it back at the end.
    cTreasureInGameScene* scene = cTreasureInGameScene::node();
    ASSERT_NE(scene, nullptr);
    scene->retain();
    CCZqUILayer* board = CCZqUILayer::simpleUI("spr/lobby_main.zqspr", "test_treasure_board");
    ASSERT_NE(board, nullptr);
    scene->addChild(board, 0, cTreasureInGameScene::kBoardTag);
    me()->Gold = 1234567;
    scene->setDiceChangePrice(1500);
    // The roll layer has no menu yet. The update must cope with that and still write the gold
    // line.
    scene->UpdateGoldInfo();  // without the dice button only the gold line
    EXPECT_STREQ(board->getControlAsCCZqFont("<_text>AllGold")->getText().c_str(), cUtil::NumToMoney(1234567).c_str());

    // The dice button is button 2 of menu 1 in "<layer>Roll"; its picture holds the badge.
    auto* picture = engine::Node::create();
    CCZqUILayer* badge = CCZqUILayer::simpleUI("spr/lobby_main.zqspr", "Roll_gold");
    ASSERT_NE(badge, nullptr);
    badge->setVisible(false);
    // The update finds its parts by tag: menu 1, button 2 and badge 1005 inside the button's
    // picture. The badge starts hidden, so the update must be what shows it.
    picture->addChild(badge, 0, 1005);
    engine::MenuItemSprite* roll = engine::MenuItemSprite::create(picture, engine::Node::create());
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(roll, 0, 2);
    board->getControl("<layer>Roll")->addChild(menu, 0, 1);
    me()->Gold = 20;
    scene->UpdateGoldInfo();
    EXPECT_STREQ(board->getControlAsCCZqFont("<_text>AllGold")->getText().c_str(), "20");
    EXPECT_TRUE(badge->isVisible());
    // The badge shows the price of a roll and not the player's gold, which is 20 at this point.
    EXPECT_STREQ(badge->getControlAsCCZqFont("<text>gold")->getText().c_str(), cUtil::NumToMoney(1500).c_str());
    scene->release();
}

// Gives the lobby a small item table, an equipped card and dice, and three test panels in place of
// its own. A test enters the lobby first and then calls addCard() and buildPanels(), after which
// UpdateEquip() fills the panels.
class LobbyCardPanelTest : public LobbyHudTest {
protected:
    void SetUp() override {
        LobbyHudTest::SetUp();
        std::vector<_ITEM_INFO> rows(2);
        // The rows are written to the file as raw bytes, so they are zeroed completely first.
        std::memset(rows.data(), 0, rows.size() * sizeof(_ITEM_INFO));
        rows[0].itemInfoUID = 100;
        rows[0].characterType = 3;
        rows[1].itemInfoUID = 200;
        std::strncpy(rows[1].itemNameIndex, "dice_name", sizeof rows[1].itemNameIndex - 1);
        // The item table as a content file of the temporary folder.
        std::filesystem::create_directories(dir.file("Data"));
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when it is loaded below.
        std::ofstream(dir.file("Data/ItemList.dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(rows.data()), static_cast<std::streamsize>(rows.size() * sizeof(_ITEM_INFO)));
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        ASSERT_NE(items.GetItemInfo(200), nullptr);
        inventory = cGlobal::sharedClass()->getInventory();
        ASSERT_NE(inventory, nullptr);
        saved = inventory->getRondelItemManager();
        inventory->setRondelItemManager(&items);
        cStringTable::sharedClass()->setText("dice_name", "Golden Dice");
        cStringTable::sharedClass()->setText("s1531", "normal");
        cStringTable::sharedClass()->setText("s2388", "S class");
        CCZqUILayer::s_defaultFontName = kSans;
    }
    // The inventory must let go of the fixture's item table before the fixture is destroyed.
    void TearDown() override {
        if (inventory) inventory->setRondelItemManager(saved);
        LobbyHudTest::TearDown();
    }
    // Puts a card (item 100, owned id 9) and a dice (item 200, owned id 10) into the inventory and
    // equips both in the player record. Calling it again with another grade changes the grade that
    // the panels show for id 9.
    void addCard(int grade) {
        stRONDEL_ITEM card{};
        card.OwnedItemUID = 9;
        card.ItemInfoUID = 100;
        card.gradeType = grade;
        inventory->AddItem(&card, false);
        stRONDEL_ITEM dice{};
        dice.OwnedItemUID = 10;
        dice.ItemInfoUID = 200;
        inventory->AddItem(&dice, false);
        me()->stCharInfo.ownedItemUID = 9;
        me()->stCharInfo.EquipDiceOwnedItemUID = 10;
    }
    // Removes the lobby's own panels and adds the test layouts under the same tags, since the
    // lobby finds its panels by tag. Call it after enterLobby(), and again whenever a test needs
    // untouched panels.
    void buildPanels() {
        for (int tag : {tagLOBBY_UI, tagLOBBY_UI_FRONT, tagLOBBY_UI_HIND}) lobby->removeChildByTag(tag);
        CCZqUILayer::s_defaultFontName = kSans;  // the lobby's entry names the game's font
        panel = CCZqUILayer::simpleUI("spr/lobby_main.zqspr", "test_card_panel");
        front = CCZqUILayer::simpleUI("spr/lobby_main.zqspr", "test_rank_panel");
        back = CCZqUILayer::simpleUI("spr/lobby_main.zqspr", "test_card_back");
        ASSERT_TRUE(panel && front && back);
        lobby->addChild(panel, 0, tagLOBBY_UI);
        lobby->addChild(front, 0, tagLOBBY_UI_FRONT);
        lobby->addChild(back, 0, tagLOBBY_UI_HIND);
    }
    // Null when no card has been drawn.
    cCardInfoScene* face() const {
        return dynamic_cast<cCardInfoScene*>(panel->getControl("<layer>card")->getChildByTag(1));
    }
    // Returns "(none)" for a missing control, so it cannot be mistaken for an empty text.
    std::string text(CCZqUILayer* layer, const char* name) const {
        CCZqFont* font = layer->getControlAsCCZqFont(name);
        return font ? font->getText().c_str() : "(none)";
    }

    RondelItemManager items;
    RondelItemManager* saved = nullptr;
    cInventory* inventory = nullptr;
    CCZqUILayer* panel = nullptr;
    CCZqUILayer* front = nullptr;
    CCZqUILayer* back = nullptr;
};

// Grades 4 and 5 both get the S class text and background; 3 and 0 get the normal ones. The panels
// are built anew for each case, so nothing is left over from the grade before.
TEST_F(LobbyCardPanelTest, TheGradeTextAndTheSClassBackgroundFollowTheCardsGrade) {
    enterLobby();
    const struct {
        int grade;
        const char* text;
        bool sClass;
    } cases[] = {{3, "normal", false}, {4, "S class", true}, {5, "S class", true}, {0, "normal", false}};
    for (const auto& c : cases) {
        addCard(c.grade);
        buildPanels();
        lobby->UpdateEquip();
        EXPECT_EQ(text(back, "<text>status_1"), c.text) << c.grade;
        EXPECT_EQ(back->getControl("<_scene>SclassBG")->isVisible(), c.sClass) << c.grade;
        ASSERT_NE(face(), nullptr);
        EXPECT_EQ(face()->getCardGradeType(), c.grade);
    }
}

TEST_F(LobbyCardPanelTest, FlippingShowsTheBackWithItsDiceAndAbilitiesAndBack) {
    // The card's dictionary row names one special ability: the back's one-entry panel.
    gDataFileMan = cDataFileManager::sharedClass();
    // The row matches the card by character type 3 and grade 3. It must be stored before the
    // panels are filled.
    _CardDictionary row{};
    row.characterType = 3;
    row.grade = 3;
    row.ability1Icon = 1;
    gDataFileMan->setNormalCardDictionary({{1, row}});
    enterLobby();
    addCard(3);
    buildPanels();
    lobby->setIsEquipFront(true);
    lobby->UpdateEquip();
    cCardInfoScene* card = face();
    ASSERT_NE(card, nullptr);
    // On the front side the card has its effect, and the back's texts are still hidden.
    EXPECT_EQ(panel->getControl("<_layer>card_eft")->getChildrenCount(), 1u);
    EXPECT_FALSE(back->getControl("<text>status_13")->isVisible());

    // The flag is set first, because both following calls go by it: flipUiBg swaps the two panels
    // and UpdateEquip fills the side that is now showing.
    lobby->setIsEquipFront(false);
    lobby->flipUiBg();
    lobby->UpdateEquip();
    EXPECT_EQ(face(), card);  // the face is kept
    EXPECT_TRUE(back->isVisible());
    EXPECT_FALSE(front->isVisible());
    EXPECT_TRUE(back->getControl("<text>status_13")->isVisible());
    EXPECT_EQ(text(back, "<_text>Money"), "Golden Dice");
    EXPECT_EQ(card->getSpecialAbility(), nullptr);  // the fixture's card has no special values
    engine::Node* special = back->getControl("<layer>special_info");
    ASSERT_EQ(special->getChildrenCount(), 1u);
    EXPECT_EQ(dynamic_cast<CCZqUILayer*>(special->getChildren().front())->getMultiSceneName().str(),
              "InfoUI_Back_special_1");
    // Four empty slots, each with its scene; slot locks follow the card's grade.
    for (int n = 1; n <= 4; ++n) {
        engine::Node* slot = back->getControl(("<layer>Epuipitem" + std::to_string(n)).c_str());
        auto* scene = dynamic_cast<cLuckyItemInfoScene*>(slot->getChildByTag(tagLOBBY_UI_HIND_Node_cLuckyItemInfoScene));
        ASSERT_NE(scene, nullptr) << n;
        // A locked slot reports its number from 1 to 4 and an open one -1. The button's tag counts
        // from 0, so slot 3 has lock number 3 but tag 2.
        EXPECT_EQ(scene->getLock(), inventory->CheckSkillSlotEnable(n - 1, 3) ? -1 : n);
        EXPECT_EQ(scene->getSlotButton()->getTag(), n - 1);
    }
    // A lucky item the inventory does not hold leaves its slot without a scene.
    me()->skillSlotinfo[1].ownedSkillUID = 555;
    lobby->updateEquipLuckyItem();
    EXPECT_EQ(back->getControl("<layer>Epuipitem2")->getChildByTag(tagLOBBY_UI_HIND_Node_cLuckyItemInfoScene), nullptr);
    EXPECT_NE(back->getControl("<layer>Epuipitem3")->getChildByTag(tagLOBBY_UI_HIND_Node_cLuckyItemInfoScene), nullptr);

    lobby->setIsEquipFront(true);
    lobby->flipUiBg();
    lobby->UpdateEquip();
    // Turning back also clears the back side: the dice name becomes empty and the special panel is
    // removed.
    EXPECT_EQ(text(back, "<_text>Money"), "");
    EXPECT_EQ(card->getSpecialAbility(), nullptr);
    EXPECT_TRUE(front->isVisible());
    EXPECT_FALSE(back->isVisible());
    EXPECT_EQ(back->getControl("<layer>special_info")->getChildrenCount(), 0u);
}

// UpdateEquip alone builds these lines, without a flip. The card has no skills, so the layout's
// "none" layer gets its background. Going back to the front removes the lines again, which keeps
// them from piling up with each update.
TEST_F(LobbyCardPanelTest, TheBackShowsTheCardSkillLinesAndTheNoSkillBackgroundWithoutSkills) {
    enterLobby();
    addCard(3);
    buildPanels();
    lobby->setIsEquipFront(false);
    lobby->UpdateEquip();
    engine::Node* skills = back->getControl("<layer>luckyitem");
    ASSERT_EQ(skills->getChildrenCount(), 1u);
    auto* lines = dynamic_cast<CCZqUILayer*>(skills->getChildren().front());
    ASSERT_NE(lines, nullptr);
    EXPECT_STREQ(lines->getMultiSceneName().c_str(), "luckyitem");
    EXPECT_EQ(lines->getControl("<layer>char_skill_none")->getChildrenCount(), 1u);
    // The front side builds no skill lines.
    lobby->setIsEquipFront(true);
    lobby->UpdateEquip();
    EXPECT_EQ(skills->getChildrenCount(), 0u);
}

// The record names owned item 404, which the inventory does not hold. The update must still write
// the player's name, but draws no card, leaves the grade text empty and adds no effect.
TEST_F(LobbyCardPanelTest, WithoutTheEquippedCardOnlyTheNameDiceAndStatisticsAreRefreshed) {
    enterLobby();
    buildPanels();
    me()->stCharInfo.ownedItemUID = 404;
    std::strncpy(me()->NickName, "Mira", sizeof me()->NickName - 1);
    lobby->UpdateEquip();
    EXPECT_EQ(face(), nullptr);
    EXPECT_EQ(text(panel, "<text>Name"), "Mira");
    EXPECT_EQ(text(back, "<text>status_1"), "");
    EXPECT_EQ(panel->getControl("<_layer>card_eft")->getChildrenCount(), 0u);
}

}  // namespace
