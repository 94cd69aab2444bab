/*
 * Builds and runs the scene of one family's home, either the player's own or a visited one,
 * depending on m_visitFamID. Entering builds the home UI, then the room inside its "<layer>home"
 * node, then the furniture widgets, and tells the server where the player stands. Characters and
 * furniture are children of the room and are looked up by tag at each use, so replacing the room
 * drops them all. Button names and the back key both end in OnCommand, which leaves the scene,
 * asks to join or opens a furniture slot. Leaving clears the shown family's data, so anything that
 * depends on isOwnHome has to run before that.
 */
#include "cFamilyHomeScene.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "client/cNet.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "FamilyUi.h"
#include "screens/Family/Furniture/cHaveFuniturePopup.h"
#include "screens/Family/Home/FamilyHomeTables.h"
#include "cFamilyDetailPopups.h"
#include "cFamilyInfoPopup.h"
#include "cMyFamilyPopup.h"
#include "cFamilyManager.h"
#include "cFamilyMemberGradeChangePopup.h"
#include "cFamilyManagerChatRecords.h"
#include "cFurnitureInfoPopup.h"
#include "cFamilyMessageBox.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/OptionGroupCodes.h"
#include "model/Data/cDataFileManager.h"
#include "model/MathUtil.h"
#include "model/GlobalTags.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {
constexpr int kTagMyFamilyPopup = 636;
constexpr int kTagManageTabPopup = 637;
constexpr int kButtonSound = 7;
constexpr int kTagDailyMaxEffect = 10010;
constexpr const char* kFamilyMainFile = "spr/Family_main.zqspr";
}

engine::Scene* cFamilyHomeScene::scene() { return createScene<cFamilyHomeScene>(SCENE_FAMILY_HOME); }

// The layer comes back autoreleased, so the caller has to add it to a parent or retain it to keep
// it; the result is null when init fails.
cFamilyHomeScene* cFamilyHomeScene::node() {
    auto* layer = new cFamilyHomeScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The answer follows m_visitFamID at the moment of the call, so it can change once
// exitFamilyHomeOnEndScene has set that to 0.
bool cFamilyHomeScene::isOwnHome() const { return cFamilyManager::sharedClass()->isMyFamily(m_visitFamID); }

// The spot saved in the options wins when neither coordinate is -1. Otherwise, or without options,
// each coordinate is drawn at random between its minimum and maximum from option group 1.
engine::Vec2 cFamilyHomeScene::getHomeEnterPlayerPosition() const {
    cGlobal* g = cGlobal::sharedClass();
    if (const cOption* option = g->getOption()) {
        const int x = option->getFamilyHomePlayerPosX();
        const int y = option->getFamilyHomePlayerPosY();
        if (x != -1 && y != -1) return {static_cast<float>(x), static_cast<float>(y)};
    }
    const auto opt = [g](int n) { return static_cast<int>(g->GetOptionGroupValue(1, n)); };
    const int x =
        GetRandomValue(opt(OPT_FAMILY_DefaultHomePosition_X_Min), opt(OPT_FAMILY_DefaultHomePosition_X_Max));
    const int y =
        GetRandomValue(opt(OPT_FAMILY_DefaultHomePosition_Y_Min), opt(OPT_FAMILY_DefaultHomePosition_Y_Max));
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Builds the home from the outside in, since each step looks up nodes made by an earlier one. With
// reenter set the music is left alone, as it is in the matching exit.
void cFamilyHomeScene::enterFamilyHomeOnStartScene(bool reenter) {
    cGlobal* g = cGlobal::sharedClass();
    cFamilyManager* family = cFamilyManager::sharedClass();
    // Server time is in seconds while chat lines carry milliseconds, hence the factor of 1000.
    // showFamilyHomePlayerChatBalloon compares against this moment.
    m_enterTimeMs = g->getServerTime() * 1000;
    // The flag marks a room invitation accepted while the home is shown, which moves the player
    // out of it without an exit message; a room entered before the home was is over by now.
    g->setIsFirstAcceptRoom(false);
    // With no family chosen beforehand, a member sees the own family's home. This has to come
    // before isOwnHome is asked below, or the own home would be judged by an id of 0.
    if (m_visitFamID == 0 && family->getFamilyStatus() == FM_STATUS_MEMBER) {
        m_visitFamID = family->getFamID();
        m_visitFamilyInfo = family->getFamilyInfo();
    }
    const bool own = isOwnHome();
    initHomeUI();
    initHomeBackground();
    initSlideUI();
    // Puts a widget in each slot first; initHomeFurniture only changes widgets that already exist,
    // so the two calls cannot be swapped.
    initDefaultFurnitureLayout();
    initHomeFurniture(own);
    updateFamilyStatusUI();

    cNet* net = cNet::sharedClass();
    // For a visited home the member data is requested only when the option is 1, the same option
    // that lets enterFamilyPlayer show nicknames there.
    if (own || g->GetOptionGroupValue(1, OPT_FAMILY_Info_Control_HomeUserName) == 1)
        net->SendCS_FAM_MEMBER_INFO(m_visitFamID);
    // The position is only sent here. The character itself is made by enterFamilyPlayer from a
    // home player record.
    const engine::Vec2 pos = getHomeEnterPlayerPosition();
    net->SendCS_FAM_HOME_ENTER(m_visitFamID, static_cast<int>(pos.x), static_cast<int>(pos.y));
    if (own) {
        net->SendCS_FAMILY_SPOINT_SEND_LIST();
        net->SendCS_FAMILY_RANK(family->getFamID());
    }
    updateJoinInvite();
    updateFamilyPointUI();
    if (!reenter) cSoundManager::sharedClass()->PlayBGM(kHomeBgm, true, false);
    playFamilyFurnitureStartEffect(own);
    checkMyFamilyHomeUiTutorial();
}

int homeOption(int n) { return static_cast<int>(cGlobal::sharedClass()->GetOptionGroupValue(1, n)); }

engine::Node* cFamilyHomeScene::getHomeLayer() const {
    CCZqUILayerEx* ui = getHomeUI();
    return ui ? ui->getControl("<layer>home") : nullptr;
}

CCZqUILayerEx* cFamilyHomeScene::getHomeBackgroundUILayer() const { return room(); }

// Null while there is no home UI, no holder or no room in it, so callers check the result before
// they use it.
cFamilyHomeBackground* cFamilyHomeScene::room() const {
    engine::Node* holder = getHomeLayer();
    return holder ? dynamic_cast<cFamilyHomeBackground*>(holder->getChildByTag(cFamilyHomeBackground::kTag)) : nullptr;
}

// Clearing the holder removes an earlier room together with its furniture and characters, so they
// have to be filled in again after this call.
void cFamilyHomeScene::initHomeBackground() {
    engine::Node* holder = getHomeLayer();
    if (!holder) return;
    holder->removeAllChildrenWithCleanup(true);
    cFamilyHomeBackground* layer = cFamilyHomeBackground::node();
    if (!layer || !layer->initFamilyHomeBackground()) return;
    layer->setCommandTarget(this, &cFamilyHomeScene::OnCommand);
    holder->addChild(layer, 0, cFamilyHomeBackground::kTag);
    // A height of zero is ignored and the former value stays. The height goes into the draw order
    // of both furniture and characters.
    if (layer->getContentSize().height > 0) m_roomHeight = layer->getContentSize().height;
}

// Calls fn for the characters present, in the order of their index from 1 to the member limit.
// Indexes without a character are skipped.
void cFamilyHomeScene::forEachPlayer(const std::function<void(cFamilyPlayer*)>& fn) {
    const int most = homeOption(OPT_FAMILY_MaxMemberCount);
    for (int i = 1; i <= most; ++i)
        if (cFamilyPlayer* player = getFamilyPlayerByPlayerIndex(i)) fn(player);
}

void cFamilyHomeScene::removeAllPlayers() {
    const int most = homeOption(OPT_FAMILY_MaxMemberCount);
    if (engine::Node* layer = room())
        for (int i = 1; i <= most; ++i) layer->removeChildByTag(cFamilyPlayer::roomTag(i));
}

// Returns the lowest free index, counting from 1: with 1, 2 and 4 taken it gives 3. The result is
// -1 when there is no room or all indexes up to the member limit are taken.
int cFamilyHomeScene::getEmptyFamilyPlayerIndex() const {
    const engine::Node* layer = room();
    if (!layer) return -1;
    const int most = homeOption(OPT_FAMILY_MaxMemberCount);
    for (int i = 1; i <= most; ++i)
        if (!layer->getChildByTag(cFamilyPlayer::roomTag(i))) return i;
    return -1;
}

cFamilyPlayer* cFamilyHomeScene::getFamilyPlayerByPlayerIndex(int i) {
    engine::Node* layer = room();
    return layer ? dynamic_cast<cFamilyPlayer*>(layer->getChildByTag(cFamilyPlayer::roomTag(i))) : nullptr;
}

cFamilyPlayer* cFamilyHomeScene::getFamilyPlayerByUserUID(int64_t uid) {
    cFamilyPlayer* found = nullptr;
    forEachPlayer([&](cFamilyPlayer* p) {
        // forEachPlayer cannot be stopped early, so the test on found keeps the first match.
        if (!found && p->userUID() == uid) found = p;
    });
    return found;
}

// Makes the character for a record and gives it a free index. With entering set it replaces a
// character the same user already has and plays the enter effect; updateFamilyHomePlayer passes
// false because it has just emptied the room.
void cFamilyHomeScene::enterFamilyPlayer(stFAM_HOME_PLAYER_INFO* record, bool entering) {
    if (!record) return;
    CCZqUILayerEx* layer = room();
    if (!layer) return;
    const int64_t uid = record->userUID;
    // The old character goes before a free index is sought, so its place can be used again even in
    // a full room.
    if (entering)
        if (cFamilyPlayer* old = getFamilyPlayerByUserUID(uid)) old->removeFromParent();
    const int index = getEmptyFamilyPlayerIndex();
    if (index == -1) return;
    // The index is written back to the record because chat balloons find the character through
    // slotIndex.
    record->slotIndex = index;
    cFamilyPlayer* player = cFamilyPlayer::createFamilyPlayer(uid, record->itemInfoUID, record->ColorIndex, index);
    if (!player) return;
    const float y = record->pos_Y;
    player->setPosition(engine::Vec2(record->pos_X, y));
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const bool mine = me && uid == me->GetUserInfo()->userUID;
    if (mine) player->setMyself(true);
    player->adjustScaleByDistance(y);
    // The furniture offset needs the character in the room (its rect in world space).
    layer->addChild(player, 0, cFamilyPlayer::roomTag(index));
    // The character was added with order 0 just to be in the room; its real order comes from the
    // room height, its y and the furniture it touches.
    layer->reorderChild(player, cFamilyPlayer::standingZOrder(m_roomHeight, y, player->adjustZorderByFurnitureCollision()));
    if (isOwnHome() || homeOption(OPT_FAMILY_Info_Control_HomeUserName) == 1)
        player->initUserNickNameUI(true);
    if (entering) player->playHomeEnterEffect();
    // Remembers the player's own spot, which getHomeEnterPlayerPosition reads on the next entry.
    if (mine)
        if (cOption* option = cGlobal::sharedClass()->getOption()) option->setFamilyHomePlayerPos(record->pos_X, record->pos_Y);
}

// A character that is shown handles the move and receives the record. Without one only the record
// changes, so a character made from it later starts at the new spot.
void cFamilyHomeScene::movePlayerPos(stFAM_HOME_PLAYER_INFO* record, int x, int y) {
    if (!record) return;
    if (cFamilyPlayer* player = getFamilyPlayerByUserUID(record->userUID)) {
        player->movePlayerPos(record, x, y);
        return;
    }
    // The record holds 16-bit coordinates. Clamping turns 40000 into 32767, where a plain cast
    // would wrap it to -25536.
    record->pos_X = static_cast<int16_t>(std::clamp(x, -32768, 32767));
    record->pos_Y = static_cast<int16_t>(std::clamp(y, -32768, 32767));
}

void cFamilyHomeScene::showFamilyHomePlayerChatBalloon(const stFAMILY_CHAT_LIST_DATA* line) {
    // Lines no later than the entry are dropped, so chat from before the player came in does not
    // pop up as balloons.
    if (!line || line->chatTimeMs <= m_enterTimeMs) return;
    const int64_t sender = line->senderUID;
    const stFAM_HOME_PLAYER_INFO* record = cFamilyManager::sharedClass()->getPlayerInfoInHome(sender);
    if (!record) return;
    // The lookup relies on the slotIndex that enterFamilyPlayer stored in the record.
    cFamilyPlayer* player = getFamilyPlayerByPlayerIndex(record->slotIndex);
    if (!player) return;
    switch (line->cChatKind) {
    case FAM_CHAT_NORMAL: player->showChatBalloon(line->strText); break;
    case FAM_CHAT_EMOTICON: player->showEmoticonBalloon(line->iValue); break;
    case FAM_CHAT_DICE: player->playAnimation("Dice", false, 0); break;
    default: break;
    }
}

void cFamilyHomeScene::exitFamilyPlayer(int64_t userUID) {
    if (cFamilyPlayer* player = getFamilyPlayerByUserUID(userUID)) player->playHomeExitEffectAndRemove();
}

// Rebuilds all characters from the manager's list. Indexes are handed out anew from 1 in list
// order, so a character may end up with another index than before, and its record is updated to
// match.
void cFamilyHomeScene::updateFamilyHomePlayer() {
    removeAllPlayers();
    for (auto& kv : cFamilyManager::sharedClass()->getPlayerListInHome()) enterFamilyPlayer(&kv.second, false);
}

void cFamilyHomeScene::initDefaultFurnitureLayout() {
    CCZqUILayerEx* room = this->room();
    if (!room) return;
    for (const auto& kv : cDataFileManager::sharedClass()->getFamilyFurnitureLayoutList()) {
        const FamilyLayoutRow row = readFamilyLayoutRow(kv.second);
        const int slot = row.iSlotIndex;
        // Takes away a widget left in this slot, so that running the layout again does not stack
        // two under one tag.
        room->removeChildByTag(cFamilyFurniture::widgetTag(slot));
        engine::Node* place = room->getControl(cFamilyFurniture::placeholderName(slot).c_str());
        if (!place) continue;  // a slot without its place in the room is not shown
        cFamilyFurniture* widget = cFamilyFurniture::createFamilyFurniture(row, this);
        if (!widget) continue;
        const engine::Size size = place->getContentSize();
        // Adds half the placeholder's size to its position: one at (100, 50) with size 40 by 20
        // puts the widget at (120, 60).
        const engine::Vec2 at = place->getPosition() + engine::Vec2(size.width / 2, size.height / 2);
        widget->setPosition(at);
        room->addChild(widget, cFamilyFurniture::slotZOrder(m_roomHeight, at.y, row.iZOrderOffset),
                       cFamilyFurniture::widgetTag(slot));
    }
}

// Puts the installed pieces into the widgets made by initDefaultFurnitureLayout. The own home
// reads the manager's inventory, a visited one m_mapVisitFurniture. A piece whose slot has no
// widget is skipped.
void cFamilyHomeScene::initHomeFurniture(bool ownList) {
    const std::map<int, stFurniture>& list =
        ownList ? cFamilyManager::sharedClass()->getFurnitureInvetoryList() : m_mapVisitFurniture;
    for (const auto& kv : list) {
        const stFurniture f = kv.second;
        if (f.bInstallHome == 0) continue;
        if (cFamilyFurniture* slot = getFamilyFurnitureByIndex(cFamilyFurniture::slotOfFurniture(f.iFurnitureID)))
            if (slot->changeFurniture(f, this, false)) slot->playFurnitureBuffEffect(false);
    }
}

void cFamilyHomeScene::playFamilyFurnitureStartEffect(bool ownList) {
    const std::map<int, stFurniture>& list =
        ownList ? cFamilyManager::sharedClass()->getFurnitureInvetoryList() : m_mapVisitFurniture;
    // A set, so a slot that is both a system slot and holds an installed piece plays its effect
    // once.
    std::set<int> slots;
    for (const auto& kv : list)
        if (kv.second.bInstallHome != 0) slots.insert(cFamilyFurniture::slotOfFurniture(kv.second.iFurnitureID));
    // System slots take part even when no installed piece belongs to them.
    for (const auto& kv : cDataFileManager::sharedClass()->getFamilyFurnitureLayoutList()) {
        const FamilyLayoutRow row = readFamilyLayoutRow(kv.second);
        if (row.iSlotType == FM_FT_SYSTEM) slots.insert(row.iSlotIndex);
    }
    for (int slot : slots)
        if (cFamilyFurniture* widget = getFamilyFurnitureByIndex(slot)) widget->playFurnitureStartEffect();
}

// Null without a room and for a slot that got no widget, for instance because its placeholder is
// missing.
cFamilyFurniture* cFamilyHomeScene::getFamilyFurnitureByIndex(int slot) {
    engine::Node* room = this->room();
    return room ? dynamic_cast<cFamilyFurniture*>(room->getChildByTag(cFamilyFurniture::widgetTag(slot))) : nullptr;
}

// Handles a tap on a slot. System slots lead to a function and work only in the own home, others
// open the furniture info popup. A slot of -1, which OnCommand passes when it has no sender, is
// ignored.
void cFamilyHomeScene::furnitureCommandProcess(int slot) {
    if (slot == -1) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    const _stFamilyFurnitureLayout* raw = family->getFurnitureLayout(slot);
    if (!raw) return;
    m_selectedFurnitureSlot = slot;
    const FamilyLayoutRow row = readFamilyLayoutRow(*raw);
    if (row.iSlotType == FM_FT_NONE) return;
    if (row.iSlotType == FM_FT_SYSTEM) {
        if (isOwnHome())
            gotoSystemFurnitureFunction(row.iSlotSubType);
        else
            cFamilyMessageBox::showNotice("v68_1087");
        return;
    }
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // An info popup still open for another slot is closed first, as the new one uses the same tag.
    popups->instantPopupCloseByTag(cFamilyManager::kTagFurnitureInfo, true);
    cFurnitureInfoPopup* popup = cFurnitureInfoPopup::node();
    if (!popup || !popup->initFurnitureInfoPopup(*raw, isOwnHome())) return;
    // A result of -1 means the popup was not added, and the slot is then not highlighted.
    if (popups->instantPopupCurSceneAddChild(popup, cFamilyManager::kTagFurnitureInfo, true) == -1) return;
    if (cFamilyFurniture* widget = getFamilyFurnitureByIndex(slot)) widget->selectedFurnitureEffect(true);
}

// Subtypes other than 1 and 2 do nothing.
void cFamilyHomeScene::gotoSystemFurnitureFunction(int subType) {
    if (subType == 1) ShowMyFamilyPopup();
    if (subType == 2) ShowFamilyFunitureHaveListPopup();
}

void cFamilyHomeScene::ShowFamilyFunitureHaveListPopup() {
    if (cHaveFuniturePopup* popup = cHaveFuniturePopup::node())
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, cHaveFuniturePopup::kTag, true);
}

void cFamilyHomeScene::ShowMyFamilyPopup() {
    cGlobal* g = cGlobal::sharedClass();
    // Seconds since the observe list was last requested, minus the waiting time from the options.
    // Sent at 1000 with a wait of 60, this is -10 at 1050 and 0 at 1060, when the list may be
    // requested again.
    const long long remain = g->getServerTime() - g->getSendFamilyObserveListTime() - g->GetOptionGroupValue(2, 1);
    cMyFamilyPopup* popup = cMyFamilyPopup::node();
    if (!popup || !popup->initMyFamilyPopup(&m_visitFamilyInfo, remain)) return;
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTagMyFamilyPopup, true) == -1) return;
    // A send time of -1 counts as not yet requested and skips the wait. The request goes out only
    // once the popup is on screen.
    if (g->getSendFamilyObserveListTime() == -1 || remain >= 0) cNet::sharedClass()->SendCS_FAMILY_OBSERVE_LIST();
}

// The end time itself no longer counts: an invite ending at 500 is live at 499 and over at 500.
bool cFamilyHomeScene::hasLiveInviteOfShownFamily() const {
    const auto& invites = cFamilyManager::sharedClass()->getFamilyRecvInviteListRef();
    const auto it = invites.find(m_visitFamID);
    if (it == invites.end()) return false;
    const int64_t end = it->second.EndDateTime;
    return end > cGlobal::sharedClass()->getServerTime();
}

// Stops a running timer before deciding afresh, so repeated calls leave at most one. The
// one-second check runs only if a live invite exists.
void cFamilyHomeScene::updateJoinInvite() {
    stopInviteTimer();
    m_joinOkShown = hasLiveInviteOfShownFamily();
    if (m_joinOkShown) {
        schedule(&cFamilyHomeScene::updateInviteRemainTime, 1.0f);
    }
}

void cFamilyHomeScene::stopInviteTimer() {
    unschedule(&cFamilyHomeScene::updateInviteRemainTime);
}

// The invite is looked up under the shown family; once it has run out "<_text>join" shows
// again and the timer stops.
void cFamilyHomeScene::updateInviteRemainTime(float) {
    // For a member the tick changes nothing and leaves the timer running; OnEndScene stops it at
    // the latest.
    if (cFamilyManager::sharedClass()->getFamilyStatus() == FM_STATUS_MEMBER) return;
    if (hasLiveInviteOfShownFamily()) {
        m_joinOkShown = true;
        return;
    }
    m_joinOkShown = false;
    stopInviteTimer();
    if (CCZqUILayerEx* ui = getHomeUI()) {
        familyui::show(ui, "<_text>join", true);
        familyui::show(ui, "<_text>join_ok", false);
    }
}

void cFamilyHomeScene::updateFamilyPointUI() {
    // The title bar is left untouched while another scene is the current one.
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_FAMILY_HOME) return;
    CCZqUILayerEx* title = getTitleBarUILayer();
    // The own total is shown regardless of the option; a visited family's total only when the
    // option is not 0, and otherwise the label, its icon, background and button are hidden.
    if (isOwnHome() ||
        cGlobal::sharedClass()->GetOptionGroupValue(1, OPT_FAMILY_Info_Control_FamilyRingValue) != 0) {
        const int64_t total = isOwnHome() ? cFamilyManager::sharedClass()->getFamilyRing().TotalRing : m_visitFamilyRing.TotalRing;
        if (title) familyui::setLabel(title, "<text>total_familing", familyui::money(total));
        checkMaxDailyFamilyPointEffect(true);
    } else if (title) {
        for (const char* name : {"<scene>familing_bg", "<scene>ring", "<text>total_familing", "<btn>total_familing"})
            familyui::show(title, name, false);
    }
}

// With show set, starts the daily maximum effect and its message once per reset time; without it,
// ends the effect. Either way the normal ring icon is updated at the end, visible only while the
// effect is off.
void cFamilyHomeScene::checkMaxDailyFamilyPointEffect(bool show) {
    cGlobal* g = cGlobal::sharedClass();
    cOption* option = g->getOption();
    if (!option) return;
    const stFAMILY_RING ring = isOwnHome() ? cFamilyManager::sharedClass()->getFamilyRing() : m_visitFamilyRing;
    if (show) {
        // The options keep the reset time the effect was last shown for. With 0 stored and a reset
        // at 5000 it starts and stores 5000; later calls fail on 5000 < 5000 until the ring record
        // carries a later reset time.
        if (ring.DailyRing >= g->GetOptionGroupValue(1, OPT_FAMILY_MaxDailyGetFamilyRing) &&
            option->getFamilyDailyMaxEffectTime() < ring.ResetDailyRingTime) {
            unschedule(&cFamilyHomeScene::DeleteDailyFamilyPointEffectTimer);
            m_dailyMaxEffect = true;
            if (CCZqUILayerEx* title = getTitleBarUILayer()) {
                // The earlier effect is removed first, as two under one tag could not both be
                // taken away by a single removal.
                title->removeChildByTag(kTagDailyMaxEffect);
                if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kFamilyMainFile, "home_title_member_ef")) {
                    effect->aniSetPlayLoop(true);
                    effect->playAnimation();
                    title->addChild(effect, 0, kTagDailyMaxEffect);
                }
            }
            cFamilyMessageBox::showOk("v64_1085", "v64_1424", cFamilyManager::kTagGeneral);
            // This value both blocks a second showing and serves as the end time that the timer
            // below compares with.
            option->setFamilyDailyMaxEffectTime(ring.ResetDailyRingTime);
            schedule(&cFamilyHomeScene::DeleteDailyFamilyPointEffectTimer, 1.0f);
        }
    } else {
        m_dailyMaxEffect = false;
        unschedule(&cFamilyHomeScene::DeleteDailyFamilyPointEffectTimer);
        if (CCZqUILayerEx* title = getTitleBarUILayer()) title->removeChildByTag(kTagDailyMaxEffect);
    }
    if (CCZqUILayerEx* title = getTitleBarUILayer()) familyui::show(title, "<scene>ring", !m_dailyMaxEffect);
}

// Runs each second while the effect shows and ends it once server time reaches the stored reset
// time, or at once if there are no options.
void cFamilyHomeScene::DeleteDailyFamilyPointEffectTimer(float) {
    cOption* option = cGlobal::sharedClass()->getOption();
    if (option && cGlobal::sharedClass()->getServerTime() < option->getFamilyDailyMaxEffectTime()) return;
    checkMaxDailyFamilyPointEffect(false);
}

// Takes the room down and forgets the shown family. The steps that ask isOwnHome come before
// m_visitFamID is cleared, since they need to know whose home is being left.
void cFamilyHomeScene::exitFamilyHomeOnEndScene(bool reenter) {
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (engine::Node* holder = getHomeLayer()) holder->removeAllChildrenWithCleanup(true);
    // The exit message is sent only for the own home, not on a re-entry, and not when an accepted
    // room invitation is what moves the player out.
    if (isOwnHome() && !reenter && !cGlobal::sharedClass()->getIsFirstAcceptRoom())
        cNet::sharedClass()->SendCS_FAM_HOME_EXIT();
    checkMaxDailyFamilyPointEffect(false);
    // With 0 here, the next entry falls back to the own family for a member unless another id is
    // set before it.
    m_visitFamID = 0;
    m_visitFamilyInfo = stFAMILY_INFO{};
    m_mapVisitFurniture.clear();
    family->clearPlayerListInHome();
    if (!reenter) cSoundManager::sharedClass()->PlayBGM(kLobbyBgm, true, true);
}

void cFamilyHomeScene::OnStartScene() {
    cSceneBase::OnStartScene();
    enterFamilyHomeOnStartScene(false);
}

// Ends the scene for real, so the invite timer stops, the exit message may go out and the lobby
// music starts.
void cFamilyHomeScene::OnEndScene() {
    cSceneBase::OnEndScene();
    stopInviteTimer();
    exitFamilyHomeOnEndScene(false);
    cFamilyManager* family = cFamilyManager::sharedClass();
    family->updateFamilyHomeLeaveTime();
    family->setVisitFromFamilyInfo(false);
}

void cFamilyHomeScene::OnReconnectBeforeProcess() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    for (int tag : {kTagMyFamilyPopup, kTagManageTabPopup, cFamilyMemberGradeChangePopup::kTag,
                    static_cast<int>(tagLOBBY_CCZqPopupEx_FRIEND_LIST_SORT_POPUP)})
        popups->removeInstantPopupByTag(tag);
}

void cFamilyHomeScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    if (!cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    // The back key takes the same path as the on-screen back button, including the button sound.
    OnCommand(nullptr, const_cast<char*>("<btn>lobbyBack"));
}

// Opens the shown home again after a reconnect, marked as a re-entry. Without a shown family there
// is nothing to reopen and the player goes to the lobby.
void cFamilyHomeScene::OnReconnectAfterProcess() {
    if (m_visitFamID == 0) {
        cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
        return;
    }
    // Moves the entry time forward, so chat lines written during the break bring up no balloons.
    m_enterTimeMs = cGlobal::sharedClass()->getServerTime() * 1000;
    // A copy, because leaving the home resets m_visitFamilyInfo and a pointer to the member would
    // then lead to emptied data.
    const stFAMILY_INFO shown = m_visitFamilyInfo;
    cFamilyManager::sharedClass()->changeFamilyHomeScene(
        &shown, isOwnHome() ? FAMILY_HOME_ENTER_MINE : FAMILY_HOME_ENTER_VISIT, true, 0);
}

// The data is the control's name as a C string. The button sound plays before the name is
// compared, so names not handled here sound too.
void cFamilyHomeScene::OnCommand(engine::Node* sender, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kButtonSound), false);
    if (std::strcmp(name, "<btn>lobbyExit") == 0) {
        cGlobal* g = cGlobal::sharedClass();
        // During a room or treasure move the way out goes through PrevScene instead of a direct
        // change to the lobby.
        if (g->getIsRoomMove() || g->getIsTreasureMove())
            g->PrevScene(SCENE_LOBBY, 0);
        else
            cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
    } else if (std::strcmp(name, "<btn>lobbyBack") == 0) {
        exitFamilyHomeByBackKey();
    } else if (std::strcmp(name, "<btn>btn_join") == 0) {
        cFamilyManager::sharedClass()->sendFamilyJoin(FM_JOIN_REQUEST_TYPE_NORMAL, &m_visitFamilyInfo);
    } else if (std::strcmp(name, "<btn>furniture") == 0) {
        furnitureCommandProcess(sender ? sender->getTag() : -1);  // a slot's button carries its slot index
    } else if (std::strcmp(name, "<btn>tutorial") == 0) {
        cFamilyGuidePopup::show();
    }
}

// Goes back one step at a time. An open general message box is closed and nothing else happens;
// otherwise a member visiting another family returns to the own home, a non-member goes to the
// family enter scene, and a member at home leaves for the lobby.
void cFamilyHomeScene::exitFamilyHomeByBackKey() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (popups->getInstantPopupByTag(cFamilyManager::kTagGeneral)) {
        popups->removeInstantPopupByTag(cFamilyManager::kTagGeneral);
        return;
    }
    cFamilyManager* family = cFamilyManager::sharedClass();
    // When the visit-from-info flag is set, both middle steps are skipped and back leaves through
    // "<btn>lobbyExit" directly.
    if (!family->getVisitFromFamilyInfo()) {
        if (family->isFamilyMember() && !isOwnHome()) {
            const stFAMILY_INFO own = family->getFamilyInfo();
            family->changeFamilyHomeScene(&own, FAMILY_HOME_ENTER_MINE, false, 0);
            ShowMyFamilyPopup();
            return;
        }
        if (!family->isFamilyMember()) {
            cGlobal::sharedClass()->PrevScene(SCENE_FAMILY_ENTER, 0);
            return;
        }
    }
    OnCommand(nullptr, const_cast<char*>("<btn>lobbyExit"));
}
