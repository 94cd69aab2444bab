// The cube scene's frame: its layout, slots and queue, the display timer, the powder counter,
// the direct-open price, the commands and the mailbox entry points.
#include "cCubeScene.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "screens/Cube/cCubePopups.h"
#include "screens/Cube/CubeUi.h"
#include "screens/Cube/cCubeInvenScene.h"
#include "screens/Cube/cCubeSlotScene.h"
#include "screens/Cube/cCubeViewPopup.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Mail/cMailBoxPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ShopTableRecords.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "screens/Common/cMessageBox.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

namespace {

constexpr int kBackKey = 6;
constexpr float kDisplayInterval = 1.0f;
constexpr float kPowderStepTime = 0.05f;
constexpr int kPowderSteps = 10;
// Powder changes of 0 to 10 are counted in one step, changes from 11 upward in kPowderSteps steps.
constexpr int64_t kPowderOneStepBelow = 11;
constexpr float kToolTipLife = 2.0f;
constexpr int kToolTipTag = 1;

using cube::popups;
using cube::inventory;
using cube::is;

using cube::numbered;

}  // namespace

engine::Scene* cCubeScene::scene() { return createScene<cCubeScene>(SCENE_CUBE); }

cCubeScene* cCubeScene::node() {
    auto* layer = new cCubeScene;
    // autorelease comes only after init has succeeded, so a layer that failed can be deleted
    // directly without a second release later.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

cCubeScene* cCubeScene::getBuilt() { return dynamic_cast<cCubeScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_CUBE)); }

cCubeScene* cCubeScene::getCurrent() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // The id test makes this null in any other scene even though the cube scene may still be
    // built. The answer handlers compare the result with this to decide whether they may draw.
    if (scenes->getCurSceneID() != SCENE_CUBE) return nullptr;
    return dynamic_cast<cCubeScene*>(scenes->getCurScene());
}

CCZqUILayer* cCubeScene::getMainLayer() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(tagCUBE_UILAYER_cCubeScene)); }

// ---- scene life ----

bool cCubeScene::OnInit() {
    BuildBaseUI("cube_bg", "myInforBg", this, &cCubeScene::OnCommand);
    // An earlier main layer is taken off first, so a repeated OnInit leaves one layer under the
    // tag that getMainLayer looks up.
    removeChildByTag(tagCUBE_UILAYER_cCubeScene, true);
    if (CCZqUILayerEx* main = CCZqUILayerEx::simpleUI(cube::kUiFile, "cube_main_layer")) {
        main->setCommandTarget(this, &cCubeScene::OnCommand);
        addChild(main, 0, tagCUBE_UILAYER_cCubeScene);
    }
    // Has to follow the addChild above: the slot widgets go into holders that are found through
    // the main layer.
    InitCubeSlot();
    m_requestMailBox = false;
    ClearCubeRewardInfo();
    return true;
}

// Slot numbers start at 0 but the layout names start at 1, so slot 0 sits in "<layer>cube_list1"
// and slot 2 in "<layer>cube_list3". An old widget is removed before the new one is added, which
// keeps one widget per holder.
void cCubeScene::InitCubeSlot() {
    CCZqUILayer* main = getMainLayer();
    if (!main) return;
    for (int n = 0; n < cube::kSlotCount; ++n) {
        engine::Node* holder = main->getControl(numbered("<layer>cube_list%d", n + 1).c_str());
        if (!holder) continue;
        holder->removeChildByTag(tagCUBE_UILAYER_LIST_SLOT_cCubeSlotScene, true);
        cCubeSlotScene* slot = cCubeSlotScene::node();
        if (!slot) continue;
        slot->setSlotNum(n);
        holder->addChild(slot, 0, tagCUBE_UILAYER_LIST_SLOT_cCubeSlotScene);
    }
}

// Lowers the flag that onCubeGet raises when cubes arrive while another scene is shown, and stores
// the viewing time. Running it on entry and again on leaving moves the viewed time to the end of
// the visit.
void cCubeScene::saveViewedOptions() {
    cGlobal* g = cGlobal::sharedClass();
    cOption* option = g->getOption();
    if (!option) return;
    option->setShowCubeState(false);
    option->setLastCubeViewedTime(static_cast<double>(g->getServerTime()));
    option->SaveData();
}

void cCubeScene::OnStartScene() {
    m_requestMailBox = false;
    CheckTutorialPlay();
    saveViewedOptions();
    UpdateCubeScene();
    ShowToolTip();
    // Called once by hand after the slots are filled, so remaining times appear at once instead of
    // after the first one-second interval.
    UpdateDisplayTimer(0);
    schedule(&cCubeScene::UpdateDisplayTimer, kDisplayInterval);
}

void cCubeScene::OnEndScene() {
    ClearCubeRewardInfo();
    m_requestMailBox = false;
    saveViewedOptions();
    unschedule(&cCubeScene::UpdateDisplayTimer);
}

void cCubeScene::OnReconnectBeforeProcess() {
    // Requests of the lost connection get no answer: their slots may ask again.
    for (int n = 0; n < cube::kSlotCount; ++n)
        if (cCubeSlotScene* slot = GetCubeSlotByNum(n)) slot->ForgetOpenRequest();
    if (auto* view = dynamic_cast<cCubeViewPopup*>(popups()->getInstantPopupByTag(tagPOPMGR_instant_cCubeViewPopup)))
        view->Opened(nullptr);
}

void cCubeScene::OnReconnectAfterProcess() {
    // The mail lists are requested through the lobby scene object, which may be built without
    // being current, and only while no mailbox popup is open. The redraw below then takes slots,
    // queue and powder from local data.
    if (!popups()->getInstantPopupByTag(tagPOPMGR_instant_cMailBoxPopup))
        if (auto* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY))) {
            lobby->SendMailBoxList();
            lobby->SendReceiveSPList();
        }
    UpdateCubeSlot();
    UpdateCubeInven();
    if (cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) UpdatePowderCount(me->GetHaveCurrency(CURRENCY_MYSTICPOWDER), false);
}

void cCubeScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (static_cast<int>(key) != kBackKey || !cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    // The back key is passed on as the background's lobbyBack command instead of changing the
    // scene here, so key and button share one path.
    if (CCZqUILayer* bg = getBG()) bg->sendCommand("<btn>lobbyBack");
}

void cCubeScene::CheckTutorialPlay() {
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    if (!tutorials->GetTutorialClear(cube::kTutorial)) tutorials->playTutorial(cube::kTutorial, true, false);
}

void cCubeScene::ShowToolTip() {
    // A tip from an earlier visit may still be up; removing it first keeps a single tip under this
    // tag.
    removeChildByTag(kToolTipTag, true);
    CCZqResizablePopupEx* tip =
        CCZqResizablePopupEx::simplePopup("spr/lobby_bg.zqspr", "guide_1", false, kPopupOpenActionType_VerticalScaleIn);
    if (!tip) return;
    tip->resizeWithText(cStringTable::sharedClass()->getText("s3866").c_str(), nullptr);
    addChild(tip, 0, kToolTipTag);
    tip->timeToSayGoodbye(kToolTipLife, nullptr);
}

// ---- commands ----

void cCubeScene::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // While a tutorial runs the script receives the command, and none of the branches below act on
    // it.
    if (cube::tutorialRuns()) return cube::toScript(node, name);
    // Compares the first 10 characters, so "<btn>queue1" and its siblings all match. These taps
    // skip the click sound because ClickCubeQueue plays the cube's own sound when it mounts one.
    const bool queue = std::strncmp(name, "<btn>queue", 10) == 0;
    if (!queue) cube::clickSound();
    cGlobal* g = cGlobal::sharedClass();
    if (is(name, "<btn>lobbyExit")) {
        if (g->getIsRoomMove()) g->PrevScene(SCENE_LOBBY, 0);
        else cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
    } else if (is(name, "<btn>lobbyBack") || is(name, "<btn>back")) {
        g->PrevScene(SCENE_LOBBY, 0);
    } else if (is(name, "<btn>cubeBook")) {
        if (cCubeBookPopup* book = cCubeBookPopup::node()) popups()->instantPopupCurSceneAddChild(book, tagPOPMGR_instant_cCubeBookPopup, true);
    } else if (is(name, "<btn>powder")) {
        if (cCubePowderPopup* info = cCubePowderPopup::node())
            popups()->instantPopupCurSceneAddChild(info, tagPOPMGR_instant_cCubePowderPopup, true);
    } else if (queue && node) {
        // The user data holds the queue place itself, not a pointer. UpdateCubeInven writes it,
        // with -1 for a place that has no cube, and the range test below drops that value.
        const intptr_t place = reinterpret_cast<intptr_t>(node->getUserData());
        if (place >= 0 && place < cube::kQueuePlaces) ClickCubeQueue(static_cast<int>(place));
    }
}

// ---- slots and queue ----

cCubeSlotScene* cCubeScene::GetCubeSlotByNum(int n) const {
    // Three slots: a fourth number is refused rather than read past the layout.
    if (n < 0 || n >= cube::kSlotCount) return nullptr;
    CCZqUILayer* main = getMainLayer();
    engine::Node* holder = main ? main->getControl(numbered("<layer>cube_list%d", n + 1).c_str()) : nullptr;
    return holder ? dynamic_cast<cCubeSlotScene*>(holder->getChildByTag(tagCUBE_UILAYER_LIST_SLOT_cCubeSlotScene)) : nullptr;
}

// A given cube takes precedence and uid is then ignored. Without a cube, a uid of -1 finds
// nothing, so callers that have a cube pass -1 as a filler.
cCubeSlotScene* cCubeScene::GetCubeSlot(cCubeItem* cube, int64_t uid) const {
    for (int n = 0; n < cube::kSlotCount; ++n) {
        cCubeSlotScene* slot = GetCubeSlotByNum(n);
        if (!slot) continue;
        if (cube && slot->getCubeUID() == cube->GetCubeItem()->cubeUID) return slot;
        if (!cube && uid != -1 && slot->getCubeUID() == uid) return slot;
    }
    return nullptr;
}

cCubeInvenScene* cCubeScene::GetCubeInvenByNum(int n) const {
    if (n < 0 || n >= cube::kQueuePlaces) return nullptr;
    CCZqUILayer* main = getMainLayer();
    engine::Node* holder = main ? main->getControl(numbered("<_layer>queue%d", n + 1).c_str()) : nullptr;
    return holder ? dynamic_cast<cCubeInvenScene*>(holder->getChildByTag(tagCUBE_UILAYER_LIST_INVEN_cCubeInvenScene)) : nullptr;
}

cCubeInvenScene* cCubeScene::GetCubeInven(cCubeItem* cube, int64_t uid) const {
    for (int n = 0; n < cube::kQueuePlaces; ++n) {
        cCubeInvenScene* entry = GetCubeInvenByNum(n);
        if (!entry) continue;
        if (cube && entry->getCubeUID() == cube->GetCubeItem()->cubeUID) return entry;
        if (!cube && uid != -1 && entry->getCubeUID() == uid) return entry;
    }
    return nullptr;
}

// Takes the lowest-numbered empty slot. False means no slot was free and nothing was changed,
// which ClickCubeQueue relies on to leave the queue entry as it was.
bool cCubeScene::EquipToSlotEmpty(cCubeItem* cube) {
    for (int n = 0; n < cube::kSlotCount; ++n) {
        cCubeSlotScene* slot = GetCubeSlotByNum(n);
        if (slot && slot->getSlotState() == cCubeSlotScene::kEmpty) {
            slot->EquipCube(cube);
            return true;
        }
    }
    return false;
}

// Moves a tapped queue cube into a free slot. All refusals come before EquipToSlotEmpty, so a
// refused tap changes neither slot nor queue; a default cube gets a message box, while a lack of
// free slots ends quietly.
void cCubeScene::ClickCubeQueue(int place) {
    cInventory* inv = inventory();
    cCubeInvenScene* entry = GetCubeInvenByNum(place);
    cCubeItem* cube = inv && entry ? inv->GetCubeItem(entry->getCubeUID()) : nullptr;
    // An entry already marked as mounted is refused, otherwise a second tap would put the same
    // cube into another slot.
    if (!cube || entry->getSlotState() == cCubeInvenScene::kMounted) return;
    const CUBE_DATA_INFO* row = cube->getCubeInfo();
    if (!row) return;
    if (cUtil::IsDefaultCubeInfo(row)) {
        cMessageBox::ShowMessageBox(0, "s12342", "s12345");
        return;
    }
    if (!EquipToSlotEmpty(cube)) return;
    const std::string sound = cube::safeName(row->cubeSound, sizeof row->cubeSound);
    if (!sound.empty()) cSoundManager::sharedClass()->PlaySE(("Sound/GameFx/" + sound).c_str(), false);
    // Marked only once a slot has accepted the cube, and before UpdateInven so that the entry is
    // redrawn in its new state.
    entry->setSlotState(cCubeInvenScene::kMounted);
    entry->UpdateInven();
}

// Brings the slots in line with the inventory. A mounted slot for which the inventory reports no
// cube is left alone, so a cube just placed by ClickCubeQueue is not thrown out by a redraw.
void cCubeScene::UpdateCubeSlot() {
    cInventory* inv = inventory();
    for (int n = 0; n < cube::kSlotCount; ++n) {
        cCubeSlotScene* slot = GetCubeSlotByNum(n);
        if (!slot) continue;
        cCubeItem* cube = inv ? inv->GetCubeItemInSlot(n) : nullptr;
        if (cube) slot->EquipCube(cube);
        else if (slot->getSlotState() != cCubeSlotScene::kMounted) slot->UpdateSlot(cCubeSlotScene::kEmpty);
    }
}

// Rebuilds the queue in two passes: the first empties and disables all places, the second fills
// them from the front. Without the first pass, a queue that shrank from five cubes to three would
// keep two old entries that still react to taps.
void cCubeScene::UpdateCubeInven() {
    CCZqUILayer* main = getMainLayer();
    if (!main) return;
    for (int n = 0; n < cube::kQueuePlaces; ++n) {
        if (engine::Node* holder = main->getControl(numbered("<_layer>queue%d", n + 1).c_str()))
            holder->removeChildByTag(tagCUBE_UILAYER_LIST_INVEN_cCubeInvenScene, true);
        if (engine::Node* button = main->getControl(numbered("<btn>queue%d", n + 1).c_str())) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(button)) item->setEnabled(false);
            button->setUserData(reinterpret_cast<void*>(intptr_t{-1}));
        }
    }
    std::vector<cCubeItem*> waiting;
    if (cInventory* inv = inventory()) inv->GetCubeItemListInInven(waiting);
    // Waiting cubes beyond the last place are not drawn; with seven places and nine cubes the
    // first seven appear.
    for (size_t k = 0; k < waiting.size() && k < static_cast<size_t>(cube::kQueuePlaces); ++k) {
        const int place = static_cast<int>(k);
        engine::Node* holder = main->getControl(numbered("<_layer>queue%d", place + 1).c_str());
        cCubeInvenScene* entry = cCubeInvenScene::node();
        if (!holder || !entry) continue;
        entry->setInvenNum(place);
        entry->InitCubeInven(waiting[k]);
        // The new entry starts without knowledge of the slots, so the mounted mark is restored
        // from the slot that shows this cube. It must be set before UpdateInven below draws the
        // entry.
        cCubeSlotScene* slot = GetCubeSlot(waiting[k], -1);
        if (slot && slot->getSlotState() == cCubeSlotScene::kMounted) entry->setSlotState(cCubeInvenScene::kMounted);
        holder->addChild(entry, 0, tagCUBE_UILAYER_LIST_INVEN_cCubeInvenScene);
        if (engine::Node* button = main->getControl(numbered("<btn>queue%d", place + 1).c_str())) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(button)) item->setEnabled(true);
            button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(place)));
        }
        entry->UpdateInven();
    }
}

void cCubeScene::UpdateCubeScene() {
    ClearCubeRewardInfo();
    // Slots go before the queue, because UpdateCubeInven asks the slots which cubes are mounted.
    UpdateCubeSlot();
    UpdateCubeInven();
    if (cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) UpdatePowderCount(me->GetHaveCurrency(CURRENCY_MYSTICPOWDER), false);
}

// Runs each second and on scene start, and touches only slots in the assembling state. The cube is
// looked up again by uid on each tick, so one that has left the inventory is skipped rather than
// reached through an old pointer.
void cCubeScene::UpdateDisplayTimer(float) {
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inv = inventory();
    const int64_t now = g->getServerTime();
    for (int n = 0; n < cube::kSlotCount; ++n) {
        cCubeSlotScene* slot = GetCubeSlotByNum(n);
        if (!slot || slot->getSlotState() != cCubeSlotScene::kAssembling) continue;
        cCubeItem* cube = inv ? inv->GetCubeItem(slot->getCubeUID()) : nullptr;
        if (!cube) continue;
        const _CUBE_INFO* record = cube->GetCubeItem();
        const int64_t remaining = record->completeTime - now;
        // Zero still counts as running: with completeTime 1000 the slot shows 0 at time 1000 and
        // completes at 1001. An openTime above 0, set by onRewardList, completes the slot whatever
        // time is left.
        if (record->openTime > 0 || remaining < 0) {
            slot->UpdateSlot(cCubeSlotScene::kComplete);
            popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeOpenPopup);
        } else {
            // The flag is true for a remaining time of 30 or less.
            slot->UpdateRemainTime(remaining, remaining < 31);
            slot->UpdateOpenDia(remaining, cube);
            slot->UpdateProgressFont(now);
        }
    }
}

// Shows a new powder amount, either at once or counted up or down from the amount shown before.
// Without a counter control it returns early and m_powderShown keeps its old value.
void cCubeScene::UpdatePowderCount(int64_t amount, bool animate) {
    CCZqUILayer* main = getMainLayer();
    auto* ex = dynamic_cast<CCZqUILayerEx*>(main);
    cImgNumber* counter = ex ? ex->getControlAsImgNumber("<_imgNum>powder") : nullptr;
    CCZqSprite* icon = main ? main->getControlAsCCZqSprite("<_scene>icon") : nullptr;
    if (!counter) return;
    const int64_t shown = m_powderShown;
    if (animate) {
        // Distance without sign, so gains and losses count alike: 100 to 110 is 10 and takes one
        // step, 100 to 111 is 11 and takes ten.
        const int64_t change = amount > shown ? amount - shown : shown - amount;
        counter->SetAnimateNumberEx(shown, amount, kPowderStepTime, change < kPowderOneStepBelow ? 1 : kPowderSteps, false);
        if (icon && amount != shown) {
            // A pulse cut off halfway would leave the icon enlarged, so the scale is reset before
            // the new one starts.
            icon->stopAllActions();
            icon->setScale(1.0f);
            auto* grow = engine::EaseIn::create(engine::ScaleTo::create(0.3f, 1.5f), 0.5f);
            auto* back = engine::EaseOut::create(engine::ScaleTo::create(0.1f, 1.0f), 0.5f);
            icon->runAction(engine::Repeat::create(engine::Sequence::create(grow, back, nullptr), 2));
        }
    } else {
        counter->SetText(cUtil::NumToMoney(amount), false);
    }
    if (icon) {
        icon->aniSetPlayLoop(true);
        icon->playAnimation();
    }
    // The tag carries the shown value where it fits; the member keeps all 64 bits.
    counter->setTag(static_cast<int>(std::min<int64_t>(amount, INT32_MAX)));
    // Becomes the starting number of the next animated change, so it is stored on the path without
    // animation too.
    m_powderShown = amount;
}

// ---- direct-open price ----

int64_t cCubeScene::GetNeedOpenDia(int64_t remaining, cCubeItem* cube) {
    const CUBE_DATA_INFO* row = cube ? cube->getCubeInfo() : nullptr;
    if (!row || row->directOpenTime == 0) return 0;
    // Started steps are charged in full: 601 remaining with a directOpenTime of 300 gives 3 steps,
    // and at a directOpenDia of 5 the price is 15.
    const double steps = std::ceil(static_cast<double>(remaining) / static_cast<double>(row->directOpenTime));
    const double price = steps * static_cast<double>(row->directOpenDia);
    // Written as a negation so that a NaN ends here as well as zero and negative prices.
    if (!(price > 0)) return 0;
    // Converting a double beyond the int64 range is undefined, so the price is capped just below
    // 2^63, which is about 9.22e18.
    if (price >= 9.2e18) return INT64_MAX;
    return static_cast<int64_t>(price);
}

// Tells whether opening now would cost anything: false once the complete time is reached, and also
// for a cube whose row has no step time or price.
bool cCubeScene::isDirectCubeOpenCheck(cCubeItem* cube) {
    if (!cube) return false;
    return GetNeedOpenDia(cube->GetCubeItem()->completeTime - cGlobal::sharedClass()->getServerTime(), cube) != 0;
}

// ---- reward info ----

void cCubeScene::ClearCubeRewardInfo() {
    m_rewardList.clear();
    m_secondRewardList.clear();
    m_rewardCubeUID = 0;
}

// Copies both lists, so the popups can read them after the handler's own vectors are gone.
// Handlers call this before ShowCubeViewPopup, so the rewards are in place when the view is set
// up.
void cCubeScene::setRewardInfo(int64_t uid, const std::vector<_CUBE_REWARD>& first, const std::vector<_CUBE_REWARD>& second) {
    m_rewardCubeUID = uid;
    m_rewardList = first;
    m_secondRewardList = second;
}

void cCubeScene::ShowCubeViewPopup(const _CUBE_DATA_INFO& row, bool assembleFirst) {
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeViewPopup);
    cCubeViewPopup* view = cCubeViewPopup::node();
    if (!view) return;
    // The view joins the scene before it is initialised with the row; an earlier view was removed
    // above, so two never share the tag.
    popups()->instantPopupCurSceneAddChild(view, tagPOPMGR_instant_cCubeViewPopup, false);
    view->InitcCubeViewPopup(row, assembleFirst);
}

// ---- mailbox ----

engine::Node* cCubeScene::GetGiftBox() {
    return dynamic_cast<cMailBoxPopup*>(cPopUpManager::sharedClass()->GetPopupByTagOrOrder(
        tagPOPMGR_instant_cMailBoxPopup, popup_order_lobby_mailbox_popup));
}

void cCubeScene::ShowGiftBox(int tab) {
    if (cMailBoxPopup* popup = cMailBoxPopup::node()) {
        popup->InitGift(tab);
        popups()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cMailBoxPopup, true);
    }
    // Runs even when no popup could be created, so the wait indicator does not stay up.
    cSceneManager::sharedClass()->BuildIndicator(false);
}

void cCubeScene::OpenMailBoxPopup() {
    // An open mailbox is refreshed in place, which avoids stacking a second one on top of it.
    if (auto* box = dynamic_cast<cMailBoxPopup*>(GetGiftBox())) {
        box->UpdateList(0);
        cSceneManager::sharedClass()->BuildIndicator(false);
        return;
    }
    ShowGiftBox(1);
}
