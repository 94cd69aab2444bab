// The lobby's button HUD, its slide bar, new marks, review-server buttons, tutorial unlocks and
// guides, the world tour talk box and the diamond attendance button.
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Family/cFamilyManager.h"
#include "LobbyInteractionHud.h"
#include "cLobbyScene.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/CNewSignManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/GlobalTags.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "engine/MenuItem.h"
#include "ui/LayoutControls.h"

namespace {

constexpr const char* kMainFile = "spr/lobby_main.zqspr";
constexpr int kWorldTourEvent = 116;
constexpr int kNewSignFriend = 6;
constexpr int kNewSignGuide = 7;
constexpr int kNewSignAttendance = 10;
// Order matters here: ShowTutorialGuide plays the first entry that is set and not yet cleared, so
// moving an id changes which guide comes first.
constexpr int kGuideTutorials[] = {57, 50, 58, 51, 59, 52};

using uilayout::show;

// A negative group stands for a button without a new mark and never reaches the manager.
bool isNew(int group) { return group >= 0 && CNewSignManager::sharedClass()->isNewSign(group); }

// Accepts a sprite or a menu item whose normal image is one, and ignores anything else, null
// included. The animation is stopped and wound back to 0 before it plays, so repeated calls
// restart it rather than continue from the middle.
void playLoopingRestart(engine::Node* node) {
    CCZqSprite* sprite = dynamic_cast<CCZqSprite*>(node);
    if (!sprite)
        if (auto* item = dynamic_cast<engine::MenuItemSprite*>(node)) sprite = dynamic_cast<CCZqSprite*>(item->getNormalImage());
    if (!sprite) return;
    sprite->stopAnimation();
    sprite->aniSetCurrentTime(0);
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
}

}  // namespace

// Null both before the HUD is built and when the tag holds a node of another type. Callers test
// the result each time, since the HUD is not stored in a member.
LobbyInteractionHud* cLobbyScene::getInteractionHud() const {
    return dynamic_cast<LobbyInteractionHud*>(getChildByTag(tagLOBBY_UI_INTERACTION_HUD));
}

// Builds the HUD on the first call and only refreshes it later. The callbacks are connected before
// the first Refrash, so that the checks for the daily game, the hidden shop and the diamond
// attendance are in place when the buttons are laid out.
void cLobbyScene::UpdateMenuButton() {
    LobbyInteractionHud* hud = getInteractionHud();
    if (!hud) {
        hud = cGlobal::sharedClass()->isDeliberationServer() ? LobbyInteractionHud::CreateDeliberationUser()
                                                              : LobbyInteractionHud::CreateNormalUser();
        if (!hud) return;
        hud->setCommandCallback(this, &cLobbyScene::OnCommand);
        hud->setDailyBonusGameCheck(this, &cLobbyScene::IsDailyGameServiceReady);
        hud->setHiddenShopCheck(this, &cLobbyScene::IsHiddenShopServiceReady);
        hud->setDiaAttendanceCheck(this, &cLobbyScene::IsDiaAttendaceServiceReady);
        // Unlocking a button changes which new marks may show, so the HUD calls back into
        // UpdateNewUI afterwards.
        hud->setAfterUnlock(this, &cLobbyScene::UpdateNewUI);
        // Reached only when the lookup found no HUD. Another kind of node could still sit under
        // the tag, and it would be found first by later lookups.
        removeChildByTag(tagLOBBY_UI_INTERACTION_HUD);
        addChild(hud, 4, tagLOBBY_UI_INTERACTION_HUD);
    }
    hud->Refrash();
    if (DAILY_BONUS_GAME_ON_OFF > 0) {
        cNet::sharedClass()->SendCS_DAILY_BONUS_GAME_INFO(stCS_DAILY_BONUS_GAME_INFO::eTYPE_INFO);
        // The timer steps once a second; the direct call with 0 below fills in the display without
        // waiting for the first tick.
        schedule(&cLobbyScene::UpdateDailyBonusGameTime, 1.0f);
    }
    UpdateDailyBonusGameTime(0);
    UpdateNewUI();
}

// Central refresh of everything that hangs on the buttons: new marks, family chat, gift count,
// world tour balloon, diamond attendance and shop. Unlocks, UpdateButton and UpdateMenuButton all
// end here, so a further state that depends on the HUD can be added in this one place.
void cLobbyScene::UpdateNewUI() {
    if (LobbyInteractionHud* hud = getInteractionHud()) {
        for (int tag : {TAG_LOBBY_MENU_LEFT, TAG_LOBBY_MENU_RIGHT, TAG_LOBBY_MENU_MANAGEMENT}) {
            CCZqUILayer* menu = hud->GetMenuWithTag(tag);
            if (!menu) continue;
            for (int i = 0; i < BUTTON_LOBBY_MAX; ++i) {
                const LOBBY_BUTTON* record = hud->GetButtonInfo(i);
                // Each menu holds only part of the buttons. A record is handled just in the menu
                // that really contains its control.
                if (!menu->getControl(record->button)) continue;
                // A mark needs both the new sign and an unlocked button, so news for a locked
                // button stays hidden until the unlock calls this method again.
                const bool shown = isNew(record->newSignGroup) && record->unlocked;
                // Either name may be empty when a button has no picture or no counter; those are
                // skipped.
                for (const char* name : {record->newPicture, record->countText})
                    if (name[0]) show(menu, name, shown);
            }
        }
    }
    cFamilyManager::sharedClass()->updateAllFamilyChatBtn();
    UpdateGiftCount();
    UpdateWorldTourBtnState();
    UpdateDiaAttendaceEventMenu(false, false);
    UpdateShopButton();
}

// Hides the hidden shop button first; UpdateNewUI then runs UpdateShopButton, which brings it back
// if the service is open and the button unlocked. This order keeps the button dark unless that
// last check allows it.
void cLobbyScene::UpdateButton() {
    if (LobbyInteractionHud* hud = getInteractionHud())
        if (engine::MenuItem* hidden = hud->GetButton("<btn>hiddenshop")) hidden->setVisible(false);
    CheckLuckyMileageBonus();
    UpdateNewUI();
}

// The two shop buttons exclude each other. Unlocked with the hidden shop closed shows only the
// normal one, unlocked with it open only the hidden one, and while locked neither is visible or
// enabled. Visibility and the enabled flag are set together so that an unseen button takes no
// press.
void cLobbyScene::UpdateShopButton() {
    LobbyInteractionHud* hud = getInteractionHud();
    CCZqUILayer* left = hud ? hud->GetMenuWithTag(TAG_LOBBY_MENU_LEFT) : nullptr;
    if (!left) return;
    const bool unlocked = hud->getButtonEnbale(BUTTON_LOBBY_SHOP);
    const bool open = IsHiddenShopServiceReady();
    if (auto* shop = dynamic_cast<engine::MenuItem*>(left->getControl("<btn>Shop"))) {
        shop->setVisible(unlocked && !open);
        shop->setEnabled(unlocked && !open);
    }
    if (auto* hidden = dynamic_cast<engine::MenuItem*>(left->getControl("<btn>hiddenshop"))) {
        hidden->setVisible(unlocked && open);
        hidden->setEnabled(unlocked && open);
    }
    if (engine::Node* mark = left->getControl("<scene>hidden")) {
        mark->setVisible(unlocked && open);
        // The mark is restarted only while it is visible.
        if (unlocked && open) playLoopingRestart(mark);
    }
}

// Shows or hides the lobby's controls as a whole. The info bar has its own flag because it can
// stay visible while the buttons are gone. Hidden parts stay in the tree, so nothing has to be
// rebuilt on return.
void cLobbyScene::showAllButton(bool show, bool showInfoBar) {
    if (LobbyInteractionHud* hud = getInteractionHud())
        for (int tag : {TAG_LOBBY_MENU_LEFT, TAG_LOBBY_MENU_RIGHT})
            if (CCZqUILayer* menu = hud->GetMenuWithTag(tag)) menu->setVisible(show);
    if (engine::Node* bar = getChildByTag(tagLOBBY_UI_RIGHT_SLIDE_BUTTON_LAYER)) bar->setVisible(show);
    if (CCZqUILayer* infor = getInfor()) infor->setVisible(showInfoBar);
    for (CCZqUILayer* panel : {getUIFront(), getUI()}) {
        // Covers the ten names "<scene>event_0" to "<scene>event_9" in both panels.
        for (int i = 0; i < 10; ++i) {
            std::string name = "<scene>event_" + std::to_string(i);
            // The parameter named show hides the helper of the same name, so the helper needs its
            // namespace here.
            uilayout::show(panel, name.c_str(), show);
        }
    }
    // Runs only when the controls come back. The button check must follow the showing, because it
    // hides again what the review server may not offer.
    if (show) {
        showGreetingTip();
        bTestButtonCheck();
    }
}

// On the review server the invite, VIP, notice, event, attendance and game friend buttons are
// hidden; elsewhere they are shown and the event button's animation starts from its beginning.
void cLobbyScene::bTestButtonCheck() {
    const bool review = cGlobal::sharedClass()->isDeliberationServer();
    auto* bg = dynamic_cast<CCZqUILayer*>(getChildByTag(tagSCENE_BASE_BG));
    for (const char* name : {"<btn>inviteevent", "<btn>vip", "<btn>notice", "<btn>event", "<btn>attendance",
                             "<btn>gamefriend"})
        show(bg, name, !review);
    show(getUI(), "<_btn>vip", !review);
    if (!review && bg) playLoopingRestart(bg->getControl("<btn>event"));
}

// ---------------------------------------------------------------------------------------------
// Tutorials

void cLobbyScene::checkTutorialButtonEnbable() {
    // Unlocks the inventory, lucky and dice buttons whose tutorial has been cleared. It only ever
    // opens buttons, and one that is already open is skipped, so it can be called at any time
    // without repeating an unlock.
    LobbyInteractionHud* hud = getInteractionHud();
    if (!hud) return;
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    const struct {
        int button;
        int tutorial;
    } kUnlocks[] = {{BUTTON_LOBBY_INVENTORY, 23}, {BUTTON_LOBBY_LUCKY, 26}, {BUTTON_LOBBY_DICE, 29}};
    for (const auto& unlock : kUnlocks)
        if (!hud->getButtonEnbale(unlock.button) && tutorials->GetTutorialClear(unlock.tutorial))
            hud->setButtonEnbale(unlock.button);
}

// Starts at most one guide per call. It stays quiet without player data, when all groups are
// cleared, or while the group still has a tutorial to play, since that one goes first.
void cLobbyScene::ShowTutorialGuide() {
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    if (!cGlobal::sharedClass()->GetMyPlayerInfoInLobby() || tutorials->isAllClearMytutorialGroup()) return;
    if (tutorials->canTutorialGroupPlayTutorial()) return;
    for (int id : kGuideTutorials) {
        // An entry must be both assigned to the player and still open; cleared or unassigned ids
        // are passed over and the next one is tried.
        if (!tutorials->GetTutorialClear(id) && tutorials->isMyTutorialSet(id)) {
            tutorials->playTutorial(id, false, false);
            return;
        }
    }
    if (!tutorials->GetTutorialClear(53) && tutorials->isMyTutorialSet(53)) tutorials->playTutorial(54, false, false);
}

// Points at one thing at a time. The order of the tests is the priority: the inventory button,
// then the start button while the group has a tutorial to play, then lucky, dice and diamond
// attendance.
void cLobbyScene::ShowTutorialGuideEffect() {
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    LobbyInteractionHud* hud = getInteractionHud();
    if (tutorials->isMyTutorialSet(23)) {
        if (hud) hud->ShowBtnTutorialEffect(BUTTON_LOBBY_INVENTORY);
    } else if (tutorials->canTutorialGroupPlayTutorial()) {
        ShowTutorialGuideEffectStartGame();
    } else if (tutorials->isMyTutorialSet(26)) {
        if (hud) hud->ShowBtnTutorialEffect(BUTTON_LOBBY_LUCKY);
    } else if (tutorials->isMyTutorialSet(29)) {
        if (hud) hud->ShowBtnTutorialEffect(BUTTON_LOBBY_DICE);
    } else if (tutorials->isMyTutorialSet(54)) {
        if (hud) hud->ShowBtnTutorialEffect(BUTTON_LOBBY_DIA_ATTENDANCE);
    }
}

namespace {

// The card panel's start-button marker layer of the current group step, or null.
engine::Node* startMarkerLayer(CCZqUILayer* card) {
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    if (!card || !tutorials->canTutorialGroupPlayTutorial()) return nullptr;
    const int n = tutorials->getCurrentGroupTutorialIdx();
    // Group steps up to 35 have no marker on the card panel. From there the layers count from 1,
    // so step 36 uses "<layer>point_play1" and step 38 "<layer>point_play3".
    if (n <= 35) return nullptr;
    return card->getControl(("<layer>point_play" + std::to_string(n - 35)).c_str());
}

}  // namespace

void cLobbyScene::ShowTutorialGuideEffectStartGame() {
    engine::Node* layer = startMarkerLayer(getUI());
    if (!layer) return;
    // A layer was found, so the step is above 35 and the number is at least 1. The marker's scene
    // carries the same number as the layer that holds it.
    const int n = cTutorialManager::sharedClass()->getCurrentGroupTutorialIdx() - 35;
    // Clears the marker of an earlier call, which would otherwise lie under the new one.
    layer->removeAllChildren();
    const std::string scene = "point_play" + std::to_string(n);
    if (CCZqUILayer* marker = CCZqUILayer::simpleUI(kMainFile, scene.c_str())) {
        if (CCZqSprite* main = marker->GetMainSpr()) {
            main->aniSetPlayLoop(true);
            main->playAnimation();
        }
        marker->playEffectSpriteAnimation();
        layer->addChild(marker, 0, 1);
    }
}

// Clears only the layer of the current step, because startMarkerLayer works from the present
// tutorial index. It has to run before the group moves on.
void cLobbyScene::NotShowTutorialGuideStartBtnEffect() {
    if (engine::Node* layer = startMarkerLayer(getUI())) layer->removeAllChildren();
}

void cLobbyScene::SetAllCloseTutorialGuideEffect() {
    if (LobbyInteractionHud* hud = getInteractionHud()) hud->CloseBtnTutorialEffect();
    NotShowTutorialGuideStartBtnEffect();
}

// ---------------------------------------------------------------------------------------------
// Slide bar

void cLobbyScene::UpdateRightSlideButton(int mode) {
    removeChildByTag(tagLOBBY_UI_RIGHT_SLIDE_BUTTON_LAYER);
    CCZqUILayer* bar = nullptr;
    int z = 2;
    if (mode == 1) {
        CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kMainFile, "lobby_l_btn_bar_open", false, kPopupOpenActionType_None);
        if (popup) {
            popup->adjustUINodeToPivot(false);
            popup->enableAutoCloseByTouch(false, true);
            popup->setIsKeypad_closePopupEnabled(true);
            // The open bar is a popup that a touch or the back key can close by itself. This
            // callback then puts the closed bar in its place, so the player can always open it
            // again.
            popup->setOnDestroyTarget(this, &cLobbyScene::OnCloseOpendSlideButtonUI);
            // With the equipment at the front the open bar stays at depth 2 like the other bars;
            // otherwise it rises to 4, the depth of the interaction HUD.
            z = m_IsEquipFront ? 2 : 4;
        }
        bar = popup;
    } else if (mode == 2) {
        bar = CCZqUILayer::simpleUI(kMainFile, "lobby_l_btn_bar_close");
    } else if (mode == 0) {
        const bool review = cGlobal::sharedClass()->isDeliberationServer();
        bar = CCZqUILayer::simpleUI(kMainFile, review ? "lobby_l_btn_bTest" : "lobby_l_btn");
        show(bar, "<_scene>new5_2", false);
    }
    if (!bar) return;
    bar->setCommandTarget(this, &cLobbyScene::OnCommand);
    addChild(bar, z, tagLOBBY_UI_RIGHT_SLIDE_BUTTON_LAYER);
    UpdateNewUI_RightSlideButton();
}

// Runs when the open bar goes away, whether through its close button or by itself.
void cLobbyScene::OnCloseOpendSlideButtonUI(engine::Node* node) {
    // The closing bar must not be taken for the closed bar that replaces it.
    if (node) node->setTag(-1);
    UpdateRightSlideButton(2);
}

// Sets the marks on whichever bar is present. It is called after each rebuild, since a new bar
// starts with the marks as the layout has them.
void cLobbyScene::UpdateNewUI_RightSlideButton() {
    CCZqUILayer* bar = getRightSlideButtonUI();
    if (!bar) return;
    MakeNewUI_Right(bar, "<_scene>new_gamefriend", kNewSignFriend);
    MakeNewUI_Right(bar, "<_scene>new5", kNewSignGuide);
    // This mark sums up two groups: it shows if either the guide or the attendance has something
    // new.
    show(bar, "<_scene>new5_2", isNew(kNewSignGuide) || isNew(kNewSignAttendance));
    MakeNewUI_Right(bar, "<_scene>new_attendance", kNewSignAttendance);
    MakeNewUI_Right(bar, "<scene>event_attendance", kNewSignAttendance);
}

void cLobbyScene::MakeNewUI_Right(CCZqUILayer* layer, const char* name, int group) {
    show(layer, name, isNew(group));
}

// ---------------------------------------------------------------------------------------------
// World tour, diamond attendance

void cLobbyScene::UpdateWorldTourBtnState() {
    LobbyInteractionHud* hud = getInteractionHud();
    if (!hud || !hud->getButtonEnbale(BUTTON_LOBBY_TRAVEL)) return;
    CCZqUILayer* right = hud->GetMenuWithTag(TAG_LOBBY_MENU_RIGHT);
    if (!right) return;
    auto* travel = dynamic_cast<engine::MenuItem*>(right->getControl("<btn>travel"));
    CCZqSprite* talk = right->getControlAsCCZqSprite("<_scene>talkbox");
    CCZqFont* text = right->getControlAsCCZqFont("<_text>travel");
    if (!travel || !talk || !text) return;
    if (!travel->isEnabled()) {
        talk->setVisible(false);
        text->setVisible(false);
        return;
    }
    cGlobal* g = cGlobal::sharedClass();
    const bool eventOn = g->checkValidEvent(kWorldTourEvent);
    const bool travelling = cWorldTourDataManager::sharedClass()->GetTravelingWorldTourState() == 2;
    talk->setVisible(true);
    // The end scene is used only when the tour state is 2 and the event is still on; with the
    // event over, the plain balloon returns even during a tour.
    talk->setMultiSceneWithName(travelling && eventOn ? "talkbox_end" : "talkbox", false);
    playLoopingRestart(talk);
    cStringTable* strings = cStringTable::sharedClass();
    if (!eventOn) {
        text->setVisible(true);
        text->setText(strings->getText("v58_1187"));
        return;
    }
    if (travelling) {
        text->setVisible(false);
        return;
    }
    // Stays 0 when the inventory or the event record is missing. The difference below is then
    // negative and falls into the short text for less than a day.
    int64_t end = 0;
    if (cInventory* inventory = g->getInventory())
        if (cEventInfo* event = inventory->GetEventInfoByKind(kWorldTourEvent)) end = event->GetEventInfo()->END_DATETIME;
    // Whole days, rounded down: 216000 seconds left are 2.5 days and show as 2, while 86399
    // seconds give 0 and take the other text.
    const int64_t days = (end - g->getServerTime()) / 86400;
    text->setVisible(true);
    if (days < 1) {
        text->setText(strings->getText("v57_1350"));
    } else {
        std::string line = strings->getText("v57_1330").c_str();
        STRINGUTIL::replace(line, "##DayValue##", static_cast<long long>(days));
        text->setText(line.c_str());
    }
}

// With useGiven false the second argument is ignored and the service itself is asked, as in
// UpdateNewUI. A caller that already knows the state passes true and its own value. A locked
// button is left alone.
void cLobbyScene::UpdateDiaAttendaceEventMenu(bool useGiven, bool enable) {
    LobbyInteractionHud* hud = getInteractionHud();
    if (!hud || !hud->getButtonEnbale(BUTTON_LOBBY_DIA_ATTENDANCE)) return;
    if (!useGiven) enable = IsDiaAttendaceServiceReady();
    SetEnableMenuButton(enable, hud->GetMenuWithTag(TAG_LOBBY_MENU_LEFT), "<btn>dia_attendance");
}

// Works on a pair of controls, the button and its twin with "_dim" added, such as
// "<btn>dia_attendance" and "<btn>dia_attendance_dim". One of them is on whenever the other is
// off, and the dimmed one stays enabled so that its press can explain why. A missing twin is
// skipped.
void cLobbyScene::SetEnableMenuButton(bool enable, CCZqUILayer* menu, const char* name) {
    if (!menu || !name) return;
    if (auto* item = dynamic_cast<engine::MenuItem*>(menu->getControl(name))) {
        item->setVisible(enable);
        item->setEnabled(enable);
    }
    const std::string dim = std::string(name) + "_dim";
    if (auto* item = dynamic_cast<engine::MenuItem*>(menu->getControl(dim.c_str()))) {
        item->setVisible(!enable);
        item->setEnabled(!enable);
    }
}

// A missing HUD or right menu makes this a no-op, so it may be called before UpdateMenuButton has
// run.
void cLobbyScene::CheckLuckyMileageBonus() {
    LobbyInteractionHud* hud = getInteractionHud();
    if (CCZqUILayer* right = hud ? hud->GetMenuWithTag(TAG_LOBBY_MENU_RIGHT) : nullptr)
        cLuckyMileageSystem::sharedClass()->CheckBonus(right, 1, nullptr, true);
}
