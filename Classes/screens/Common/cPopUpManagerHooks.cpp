// The popup manager's hooks that the screens call: event offers when a room opens, unseen
// safe-compose results after a scene change, and the repairs around a reconnect. They make and
// reach the screens' popups, so they build with the screens.
#include <map>

#include "screens/Card/cCharacterCardScene.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "screens/Event/cEventPopupEx.h"
#include "screens/LuckyItem/CLuckyItemEnhanceEffects.h"
#include "screens/LuckyItem/cLuckyItemEnchantLayer.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Shop/cGachaResult.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"

namespace {

// The offer fits the event store only while this kind's event record and the item below are both
// found, so the two constants must be changed together.
constexpr int kDiceEventKind = 2;
constexpr int kDiceEventStoreItem = 60006;

// The dice-event store offer is shown once: while its event runs (both ends inclusive), asks for
// the offer, and item 60006 is on sale in the event store.
bool isDiceEventOfferDue(cGlobal* global) {
    // The count has to be exactly 1. checkShowEventPopup moves it to 2 once the offer is queued,
    // so the offer stays off until other code sets it back to 1.
    if (global->getDiceEventPopupShowCount() != 1) return false;
    cInventory* inventory = global->getInventory();
    if (!inventory) return false;
    cEventInfo* event = inventory->GetEventInfoByKind(kDiceEventKind);
    if (!event) return false;
    const _EVENT_INFO_CL* record = event->GetEventInfo();
    const int32_t showOffer = record->STATE;
    const int64_t start = record->START_DATETIME;
    const int64_t end = record->END_DATETIME;
    const int64_t now = global->getServerTime();
    if (showOffer != 1 || now < start || now > end) return false;
    const _ITEM_INFO* item = inventory->GetItemInfo(kDiceEventStoreItem);
    return item && inventory->GetEventStoreInfoByItemInfo(item);
}

}  // namespace

// The need-show flag is used up by one call, whether or not an offer was queued. The diamond offer
// takes precedence: while it is due, the dice offer is not even checked, so its show count stays
// at 1 and it can still appear on a later call.
void cPopUpManager::checkShowEventPopup(int scene) {
    cGlobal* global = cGlobal::sharedClass();
    if (!global) return;
    if (global->getNeedShowEventPopup()) {
        bool queued = false;
        // Without a login no offer is made, but the flag is still cleared and offers left in the
        // queue for this scene are removed below.
        if (global->getIsLogin()) {
            if (cUtil::isShowEventPopupForDiamond(false, false)) {
                if (cEventPopupEx* offer = cEventPopupEx::node()) {
                    offer->showPopup(1);
                    insertOrderPopup(offer, popup_order_discount_dia, scene, false, true);
                    queued = true;
                }
            } else if (isDiceEventOfferDue(global)) {
                if (cEventPopupEx* offer = cEventPopupEx::node()) {
                    offer->showPopup(0);
                    insertOrderPopup(offer, popup_order_discount_dice, scene, false, true);
                    // Marked as shown after the popup is in the queue, so a popup that could not
                    // be made leaves the offer due.
                    global->setDiceEventPopupShowCount(2);
                    queued = true;
                }
            }
        }
        global->setNeedShowEventPopup(false);
        // Nothing was due this time, so an offer queued by an earlier call for the same scene is
        // out of date and must go. The removal is skipped after queuing because it would take out
        // the new popup as well.
        if (!queued) {
            removeByOrderAndScene(popup_order_discount_dia, scene);
            removeByOrderAndScene(popup_order_discount_dice, scene);
        }
    }
    // Independent of the event flag above: the full-inventory notice can follow an offer in the
    // same call, and clearing its flag limits it to one showing per request.
    if (global->getShowCubeInventoryFull()) {
        cMessageBox::ShowMoveCubeInventory(scene);
        global->setShowCubeInventoryFull(false);
    }
}

// In the scenes listed first the check leaves without touching the results, so a later call from
// another scene still finds them. SCENE_INVENTORY is among them because the message's answer leads
// there.
void cPopUpManager::checkSafetyComposeRemainList() {
    switch (curSceneID()) {
    case SCENE_INTRO:
    case SCENE_PATCH:
    case SCENE_LOGIN:
    case SCENE_CHARCREATE:
    case SCENE_INGAMELOADING:
    case SCENE_INVENTORY:
    case SCENE_RECONNECT:
        return;
    default:
        break;
    }
    cGlobal* global = cGlobal::sharedClass();
    if (!global) return;
    // Either sign is enough: an empty list with the pending flag set still brings up the message.
    if (global->getSafeComposeResultList()->empty() && !global->getSafeComposeResultPending()) return;
    // Several scene changes may pass before the player sees the message; one that is still waiting
    // in the queue is not queued a second time.
    if (getNotShowPopupCountByOrder(popup_order_remain_safety_compose) > 0) return;
    cMessageBox* box =
        cMessageBox::ShowMessageBoxNotAddChild(6, "s5573", "", this, &cPopUpManager::callbackRemainSafetyCompose);
    if (!box) return;
    box->SetBtnText("s5574", nullptr);
    insertOrderPopup(box, popup_order_remain_safety_compose, -1, false, true);
}

// Leads the player from the message to the compose tab of the inventory scene. From a room, the
// room is first recorded as the previous scene and the move is marked, and these values are set
// before ChangeScene so that the new scene can already read them.
void cPopUpManager::callbackRemainSafetyCompose(engine::Node*, void*) {
    cGlobal* global = cGlobal::sharedClass();
    if (curSceneID() == SCENE_ROOM) {
        global->AddPrevScene(SCENE_ROOM, 0);
        global->setIsRoomMove(true);
    }
    global->setSafeComposeRemain(true);
    // The callback captures nothing and looks up the scene when it runs, so it does not depend on
    // the scene that was open at the answer. If the current scene is then not the card scene, it
    // does nothing.
    cSceneManager::sharedClass()->ChangeScene(SCENE_INVENTORY, [] {
        auto* cards = dynamic_cast<cCharacterCardScene*>(cSceneManager::sharedClass()->getCurScene());
        if (!cards) return;
        // The compose tab is selected before its layer is fetched; a null layer means the results
        // are not shown.
        cards->UpdateState(cCharacterCardScene::kTabCompose, true);
        if (cCharacterCardComposeLayer* compose = cards->getCardComposeLayer()) compose->showResultSafeComposeForRemain();
    });
}

// Cuts running lucky-item enhancement effects short before the reconnect goes on. Each effect is
// found by its instant popup tag, and if one was skipped, the materials waiting in the enchant
// layer are dropped.
void cPopUpManager::OnReconnectBeforeProcess() {
    auto* inventory = dynamic_cast<cLuckyItemInvenScene*>(curScene());
    // Null outside the lucky-item inventory scene. The two max-enchant skips and the final clear
    // are then left out, while the multi-enhance effects are still skipped.
    cLuckyItemEnchantLayer* enchant = inventory ? inventory->getLuckyItemEnchantLayer() : nullptr;
    // An open result popup counts as skipped by its presence alone; nothing is called on it.
    bool skipped =
        dynamic_cast<CLuckyItemMultiEnhanceResulPopup*>(
            getInstantPopupByTag(tagPOPMGR_instant_CLuckyItemMultiEnhanceResulPopup)) != nullptr;
    if (enchant && getIsInstantPopupByTag(tagPOPMGR_instant_cLuckyItemEnchantLayer_MAX_ENCHANT_EVENT_RIGHT_EFFECT)) {
        enchant->MaxEnchantEventEffectRightMoveSkip();
        skipped = true;
    }
    // Queried after the right-hand effect was skipped, so it sees the popups as that skip left
    // them.
    if (enchant && getIsInstantPopupByTag(tagPOPMGR_instant_cLuckyItemEnchantLayer_MAX_ENCHANT_EVENT_LEFT_EFFECT)) {
        enchant->MaxEnchantEventEffectLeftMoveSkip();
        skipped = true;
    }
    if (auto* effect = dynamic_cast<CLuckyItemMultiExpansionEnhanceEffect*>(
            getInstantPopupByTag(tagPOPMGR_instant_CLuckyItemMultiExpansionEnhanceEffect))) {
        effect->SkipEffect();
        skipped = true;
    }
    // Here the return value of SkipEffect decides, unlike the expansion effect above, whose mere
    // presence counts.
    bool skippedEnhance = false;
    if (auto* effect = dynamic_cast<CLuckyItemMultiEnhanceEffect*>(
            getInstantPopupByTag(tagPOPMGR_instant_CLuckyItemMultiEnhanceEffect)))
        skippedEnhance = effect->SkipEffect();
    if ((skipped || skippedEnhance) && enchant) enchant->getPendingEnchantMaterials()->clear();
}

// Restores two popups after the reconnect: the gacha result gets its mileage gauge played again,
// and the card popup gets its illustration again if it was showing one.
void cPopUpManager::OnReconnectAfterProcess() {
    if (auto* gacha = dynamic_cast<cGachaResult*>(getInstantPopupByTag(tagPOPMGR_instant_cGachaResult)))
        gacha->PlayLuckyMileageGauge(false);
    auto* cards = dynamic_cast<cCharacterCardLuckyItemPopup*>(
        getInstantPopupByTag(tagPOPMGR_instant_cCharacterCardLuckyItemPopup));
    if (!cards || cards->getCardListState() != cCharacterCardLuckyItemPopup::kStateIllustration) return;
    // This is a local copy of the dictionary, so the entry passed below lives only until this
    // method returns.
    const std::multimap<int, _CardDictionary> dictionary = cDataFileManager::sharedClass()->getTotalCardDictionary();
    // Several entries can share an illustration number in a multimap; find yields one of them, and
    // an unknown number leaves the popup as it is.
    auto it = dictionary.find(cards->getCardIllustNumber());
    if (it != dictionary.end()) cards->ShowCharacterCardIllust(&it->second);
}
