/*
 * Runs the card toss in the lobby: a list bar that opens it, and a popup where the player stakes a
 * card. m_selected is the centre of the popup; the slot picture, the idle animation and the play
 * button are redrawn from it after each change. Play sets m_playing and sends the request, and
 * showResult() or onResultCode() clears it again. A result starts CRPSRewardDirectionPopup as a
 * child, while the reward list opens separately through the popup manager and is therefore removed
 * by hand on closing.
 */
#include "CRockPaperScissorsPopup.h"

#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cCardInfoScene.h"
#include "CRPSRewardDirectionPopup.h"
#include "CRPSRewardListPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cPopUpManager.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "screens/Common/cMessageBox.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {
constexpr int kButtonSound = 7;
constexpr int kCardItemType = 2;
constexpr const char* kOverlayFile = "spr/lobby_card_enchant.zqspr";
constexpr const char* kTossFile = "spr/toss.zqspr";

cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }

// Gives the uid of the card the player has equipped, or 0 without a player record.
// updateCardList() leaves this card out of the list.
int64_t wornCard() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me ? me->GetUserInfo()->stCharInfo.ownedItemUID : 0;
}

// The duel row of an owned card; null for a card the event does not take.
const RPS_WIN_LOSE_DATA* duelRow(const cRondelItem* card) {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!card || !items) return nullptr;
    // Card id and grade together decide whether a card can take part and which sign it has.
    return items->GetRPSWinLoseData(card->GetHaveItem()->ItemInfoUID, card->GetHaveItem()->gradeType);
}
}  // namespace

bool CRockPaperScissorsBar::isEventOn() { return cGlobal::sharedClass()->checkValidEvent(kEventKind); }

CRockPaperScissorsBar* CRockPaperScissorsBar::node() {
    auto* bar = new CRockPaperScissorsBar();
    if (!bar->init() || !bar->initWithMultiSceneOfFile("spr/lobby_main.zqspr", "listbar_toss")) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    bar->setCommandTarget(bar, &CRockPaperScissorsBar::OnCommandBar);
    return bar;
}

void CRockPaperScissorsBar::OnCommandBar(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command || std::strcmp(command, "<btn>toss_event") != 0) return;
    // While an out-of-game script holds touches, the bar ignores the tap, so the popup can't open
    // in the middle of a scripted step.
    if (CScriptMgr::sharedClass()->GetUseOutGameScript() && g_pScriptSystem && g_pScriptSystem->getHoldTouch()) return;
    if (auto* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY)))
        lobby->ShowRockPaperScissorsPopup();
}

// Builds the popup from two layouts: the main one and a separate button layer added under its own
// tag. The button layer must be attached before updateCardList(), because that call sets the play
// button's state and control() searches both places.
CRockPaperScissorsPopup* CRockPaperScissorsPopup::node() {
    auto* popup = new CRockPaperScissorsPopup();
    if (!popup->CCZqPopupEx::init() ||
        !popup->initWithMultiSceneOfFile(kFile, "sellcard_toss", true, kPopupOpenActionType_VerticalScaleIn)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->adjustUINodeToPivot(true);
    popup->setCommandTarget(popup, &CRockPaperScissorsPopup::OnCommand);
    popup->setOnClosePopupTarget(popup, &CRockPaperScissorsPopup::OnClosePopup);
    if (CCZqUILayerEx* buttons = CCZqUILayerEx::simpleUI(kFile, "listBtn_toss")) {
        buttons->setCommandTarget(popup, &CRockPaperScissorsPopup::OnCommand);
        popup->addChild(buttons, 2, kButtonLayerTag);
    }
    popup->updateCardList();
    // The background takes no touches until the open action has played.
    popup->preventTouchOutside(true);
    // Asks repeatedly whether the open action is still playing; releaseBackgroundTouch() stops
    // this timer itself once it has let touches through.
    popup->schedule(&CRockPaperScissorsPopup::releaseBackgroundTouch, kTouchCheckSeconds);
    return popup;
}

void CRockPaperScissorsPopup::releaseBackgroundTouch(float) {
    if (isPlayingOpenAction()) return;
    preventTouchOutside(false);
    unschedule(&CRockPaperScissorsPopup::releaseBackgroundTouch);
}

// Looks in the main layout first and then in the button layer, so callers needn't know which of
// the two holds a control. If both had the same name, the main layout's would be returned.
engine::Node* CRockPaperScissorsPopup::control(const char* name) const {
    if (engine::Node* node = getControl(name)) return node;
    auto* buttons = dynamic_cast<CCZqUILayer*>(getChildByTag(kButtonLayerTag));
    return buttons ? buttons->getControl(name) : nullptr;
}

// The list is looked up on each call and is null if the control is missing or of another type, so
// callers check it.
CCZqScrollLayer* CRockPaperScissorsPopup::cardList() const {
    return dynamic_cast<CCZqScrollLayer*>(control("<scroll>cardlist_toss"));
}

// ---- the card list ----

void CRockPaperScissorsPopup::_clearCardList() {
    if (CCZqScrollLayer* list = cardList()) list->removeAllItems();
}

// Starts over with no card staked and lists the owned cards that have a duel row, except the one
// being worn.
void CRockPaperScissorsPopup::updateCardList() {
    // Must come before showSlotCard(), which calls back here when the selected card is gone. With
    // no selection it returns early, so the two can't call each other endlessly.
    m_selected = kNoCard;
    _clearCardList();
    showSlotCard();
    playSelectAnimation();
    updatePlayButton();
    CCZqScrollLayer* list = cardList();
    cInventory* inv = inventory();
    if (!list || !inv) return;
    std::vector<int64_t> uids;
    inv->GetHaveItemList(kCardItemType, uids, 0);
    const int64_t worn = wornCard();
    // The missing-list checks stand above this line, so once the list is locked the unlock after
    // the loop is always reached.
    list->lockUpdateItem();
    for (int64_t uid : uids) {
        if (uid == worn) continue;
        cRondelItem* card = inv->GetItem(uid);
        if (!duelRow(card)) continue;
        _insertItemToList(list, card);
    }
    list->unlockUpdateItem();
}

void CRockPaperScissorsPopup::_insertItemToList(CCZqScrollLayer* list, cRondelItem* card) {
    cCardInfoScene* view = cCardInfoScene::create();
    if (!view || !view->InitCardInfo_RondelItem(card, false, CCZqUILayer::CommandCallback(this, &CRockPaperScissorsPopup::OnCommand)))
        return;
    // The size is read before scaling and the gap is scaled along with the card. With a gap of 10
    // and a scale of 0.5, for example, a card 200 wide would take up 105 in the list.
    const engine::Size size = view->getContentSize();
    view->UpdateScale(kCardScale);
    view->setContentSize(engine::Size((size.width + kCardGap) * kCardScale, size.height * kCardScale));
    list->addItem(view);
}

// Finds a card's view by walking the list, and gives null if the uid isn't listed. A returned view
// also proves that the list exists, which _removeIteminInList() depends on.
cCardInfoScene* CRockPaperScissorsPopup::getCardInfoSceneInList(int64_t uid) const {
    CCZqScrollLayer* list = cardList();
    if (!list) return nullptr;
    for (int i = 0; i < list->getItemCount(); ++i)
        if (auto* view = dynamic_cast<cCardInfoScene*>(list->getItemByIndex(i)))
            if (view->getOwnItemUID() == uid) return view;
    return nullptr;
}

int CRockPaperScissorsPopup::getCardCount() const {
    CCZqScrollLayer* list = cardList();
    return list ? list->getItemCount() : 0;
}

void CRockPaperScissorsPopup::_removeIteminInList(int64_t uid) {
    CCZqScrollLayer* list = cardList();
    if (cCardInfoScene* view = getCardInfoSceneInList(uid)) list->removeItem(view);
}

// ---- the stake ----

void CRockPaperScissorsPopup::selectCard(int64_t uid) {
    // The old card's mark has to go while m_selected still names it; after the next assignment its
    // view could no longer be found.
    if (m_selected != kNoCard)
        if (cCardInfoScene* view = getCardInfoSceneInList(m_selected))
            view->SetOverlayMSceneImage(kSelectOverlayId, false, kOverlayFile, "card_select3", false, kSelectOverlayZ, false);
    // Tapping the staked card again takes it back. With card 5 staked, a tap on 5 leaves none and
    // a tap on 7 moves the stake to 7.
    m_selected = (uid == m_selected) ? kNoCard : uid;
    if (m_selected != kNoCard)
        if (cCardInfoScene* view = getCardInfoSceneInList(m_selected))
            view->SetOverlayMSceneImage(kSelectOverlayId, true, kOverlayFile, "card_select3", false, kSelectOverlayZ, true);
    // This call can rebuild the list and drop the selection, so the two after it read m_selected
    // afresh instead of relying on uid.
    showSlotCard();
    playSelectAnimation();
    updatePlayButton();
}

void CRockPaperScissorsPopup::showSlotCard() {
    auto* slot = dynamic_cast<CCZqLayer*>(control("<layer>cardslot_toss1"));
    if (!slot) return;
    // The old picture goes before the selection is checked, so that taking the stake back leaves
    // the slot bare.
    slot->removeChildByTag(kSlotCardTag, true);
    if (m_selected == kNoCard) return;
    cRondelItem* card = inventory() ? inventory()->GetItem(m_selected) : nullptr;
    if (!card) {
        // The card is gone (sold, composed, staked elsewhere): the list is built again.
        updateCardList();
        return;
    }
    cCardInfoScene* view = cCardInfoScene::create();
    if (!view || !view->InitCardInfo_RondelItem(card, false)) return;
    view->UpdateSize(slot->getContentSize(), true);
    slot->addChild(view, 0, kSlotCardTag);
}

void CRockPaperScissorsPopup::onCardSelect(engine::Node* node) {
    if (!node) return;
    // The card's uid travels as the user value of the tapped node, which is why OnCommand() passes
    // the node on for "<btn>bg".
    selectCard(node->getUserValue());
}

void CRockPaperScissorsPopup::playSelectAnimation() {
    engine::Node* layout = getUINode();
    if (!layout) return;
    // Removing by tag first keeps a change from one card to another from piling up looping
    // animations.
    layout->removeChildByTag(kSelectAnimationTag, true);
    if (m_selected == kNoCard) return;
    if (CCZqSprite* fight = CCZqSprite::spriteMultiSceneWithFile(kTossFile, "toss_fight00")) {
        fight->aniSetPlayLoop(true);
        fight->playAnimation();
        layout->addChild(fight, 0, kSelectAnimationTag);
    }
}

void CRockPaperScissorsPopup::updatePlayButton() {
    // Play needs a staked card and no request under way, the same two conditions OnCommand()
    // checks before it sends.
    if (auto* play = dynamic_cast<CCZqMenuItemSpriteEx*>(control("<btn>sellcard")))
        play->setEnabled(m_selected != kNoCard && !m_playing);
}

// ---- play, result, reward list ----

void CRockPaperScissorsPopup::_playRPS() {
    // The event is checked again at the moment of play, since it can end while the popup is open.
    // In that case no request is sent: a message box appears and the popup closes with it.
    if (CRockPaperScissorsBar::isEventOn()) {
        if (cNet* net = cNet::sharedClass()) net->SendCS_PLAY_RPS(m_selected);
        return;
    }
    m_playing = false;
    cMessageBox* box = cMessageBox::ShowMessageBoxForPopupManager(0, "gs3011", "gs3010");
    if (!box) {
        closePopup(nullptr);
        return;
    }
    // The box's callback uses this popup, which could otherwise be destroyed first. The extra
    // reference is given back as the callback's last act, after closePopup(), because nothing may
    // touch the popup after release().
    retain();
    box->setOnDestroyCallback([this](engine::Node*) {
        closePopup(nullptr);
        release();
    });
}

void CRockPaperScissorsPopup::showResult(int result) {
    if (result < RPS_RESULT_TYPE_WIN || result >= RPS_RESULT_TYPE_MAX) {
        engine::log("card toss: result %d is no result kind", result);
        return;
    }
    removeChildByTag(kDirectionTag, true);
    m_playing = false;
    // Must run while m_selected still holds the uid and the inventory still has the card, as the
    // duel popup looks up its table row through both. If it can't be built, the stake is cleared
    // all the same and the player simply sees no duel.
    if (CRPSRewardDirectionPopup* direction = CRPSRewardDirectionPopup::node(m_selected, result)) {
        addChild(direction, 1, kDirectionTag);
        direction->initDirection();
    }
    // The uid is kept aside because clearing the selection comes first; the list entry is then
    // removed by this copy, and the three calls after it draw the empty state.
    const int64_t staked = m_selected;
    m_selected = kNoCard;
    _removeIteminInList(staked);
    showSlotCard();
    playSelectAnimation();
    updatePlayButton();
}

// Ends the wait without a duel. The stake is left alone, so the play button comes back at once for
// the same card.
void CRockPaperScissorsPopup::onResultCode() {
    m_playing = false;
    updatePlayButton();
}

// Opens the list at the staked card's sign, or at scissors when nothing is staked or the card has
// no duel row.
void CRockPaperScissorsPopup::onShowRewardList() {
    int type = RPS_TYPE_SCISSORS;
    if (m_selected != kNoCard)
        if (const RPS_WIN_LOSE_DATA* row = duelRow(inventory() ? inventory()->GetItem(m_selected) : nullptr))
            type = row->rpsType;
    if (CRPSRewardListPopup* list = CRPSRewardListPopup::node(type))
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(list, kRewardListTag, kRewardListZ, true);
}

void CRockPaperScissorsPopup::onGotoShop(engine::Node*) {
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->showItemShopPopup(0, 4);
}

void CRockPaperScissorsPopup::OnCommand(engine::Node* node, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (std::strcmp(command, "<btn>sellcard") == 0) {
        if (m_selected == kNoCard || m_playing) return;
        // Set before the request goes out, so that a second tap is turned away by the check above.
        m_playing = true;
        updatePlayButton();
        _playRPS();
    } else if (std::strcmp(command, "<btn>rewardList") == 0) {
        onShowRewardList();
    } else if (std::strcmp(command, "<btn>bg") == 0) {
        onCardSelect(node);
    } else if (std::strcmp(command, "<btn>shop") == 0) {
        onGotoShop(node);
    } else if (std::strcmp(command, "<btn>Exit") == 0) {
        closePopup(nullptr);
    }
}

void CRockPaperScissorsPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    // The back key belongs to the duel popup while that exists. It is swallowed during the fights
    // and the result, and at the reward stage it closes the duel alone. Without a duel it closes
    // this popup, unless a request is still waiting.
    if (auto* direction = dynamic_cast<CRPSRewardDirectionPopup*>(getChildByTag(kDirectionTag))) {
        if (!direction->isDirecting()) direction->closePopup(nullptr);
        return;
    }
    if (!m_playing) closePopup(nullptr);
}

void CRockPaperScissorsPopup::OnClosePopup(engine::Node*) {
    // The popup may be closed before its open action has ended, when the touch timer is still
    // running.
    unschedule(&CRockPaperScissorsPopup::releaseBackgroundTouch);
    // The reward list was added through the popup manager and is not this popup's child, so it
    // would stay on screen without this call.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kRewardListTag);
}
