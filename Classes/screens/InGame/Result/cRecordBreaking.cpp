/*
 * Shows a new best score rolling up next to the old one and keeps the ok button disabled while it
 * rolls. createRecordBreaking loads the scene and routes its buttons to OnCommand;
 * SetRecordBreakingInfo must follow, as it fills the scores and starts the timer that enables ok.
 * Closing goes through SetHideAction, whose last step calls destroy, except for the WhatsApp
 * button, which removes the popup at once.
 */
#include "cRecordBreaking.h"

#include <new>
#include <string>

#include "cResultPopups.h"
#include "cResultShareHide.h"
#include "client/cNet.h"
#include "ui/cImgNumber.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"

namespace {
constexpr int kShareKind = 2;
constexpr int kBoastKind = 120;
constexpr int kTermEvent = 120;
const resultpopups::ShareTexts kShare{"gs1061", "tr1066", 6, "v61_gs6001"};
}  // namespace

cRecordBreaking* cRecordBreaking::createRecordBreaking() {
    auto* popup = new (std::nothrow) cRecordBreaking();
    if (!popup) return nullptr;
    if (!popup->InitRecordBreaking()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cRecordBreaking::InitRecordBreaking() {
    if (!initWithMultiSceneOfFile(resultpopups::kFile, "popMyScore", false)) return false;
    setCommandTarget(this, &cRecordBreaking::OnCommand);
    preventTouchOutside(true);
    setTimeLineLayer(this);
    checkTimeLineEvent(kShareKind);
    return true;
}

// The delay grows with the length of the formatted score, at the 0.1 s step given to the rolling
// number: a text of 9 characters gives 0.25 + 0.9 = 1.15 s.
float cRecordBreaking::okDelayFor(long long newScore) {
    return 0.25f + 0.1f * static_cast<float>(resultpopups::money(newScore).size());
}

// Tells whether the next step of the running term event still has a reward. The first inventory
// entry of the right kind decides; later ones are not looked at.
bool cRecordBreaking::termEventBubble() const {
    cGlobal* global = cGlobal::sharedClass();
    cInventory* inventory = global->getInventory();
    RondelItemManager* items = global->getRondelItemManager();
    if (!inventory || !items || !global->CheckTermEvent(kTermEvent)) return false;
    for (const auto& entry : inventory->getTermEventInfo()) {
        if (!entry.second) continue;
        const TERM_EVENT_INFO info = entry.second->getTermEventInfo();
        if (info.eventKind != kTermEvent) continue;
        const int done = info.joinCount;
        const int group = info.rewardGroup;
        // Steps count from 1, so the step after the finished ones is done + 1. With 6 joins this
        // asks for step 7.
        const TERM_DAILY_EVENT_REWARD_ITEM_INFO* next = items->GetTermDailyRewardItemInfo(kTermEvent, done + 1, group);
        if (!next) return false;
        const int32_t item = next->REWARD_ITEM;
        const int32_t store = next->REWARD_SKILLSTOREINDEX;
        const int32_t currency = next->CURRENCY_TYPE;
        // An item of -1 means no item, while the store index and the currency count only above 0.
        // One of the three is enough.
        const bool rewarded = item != -1 || store > 0 || currency > 0;
        return rewarded && done < items->GetTermRewardItemInfoCount(kTermEvent, group);
    }
    return false;
}

void cRecordBreaking::SetRecordBreakingInfo(long long newScore, long long oldScore) {
    if (auto* score = dynamic_cast<cImgNumber*>(getControl("<_imgNum>score")))
        score->SetAnimateNumber1(cUtil::NumToMoney(newScore, 8, "_"), 0.1f);
    resultpopups::setLabel(this, "<text>popOldScore", resultpopups::money(oldScore).c_str());
    resultpopups::enable(this, "<btn>ok", false);
    scheduleOnce(&cRecordBreaking::updateOkBtn, okDelayFor(newScore));
    resultpopups::show(this, "<scene>buff_bubble_01", termEventBubble());
}

void cRecordBreaking::updateOkBtn(float) { resultpopups::enable(this, "<btn>ok", true); }

void cRecordBreaking::SetHideAction() {
    // destroy is passed as the closing action, so the popup stays in the tree until the hide has
    // played.
    resultpopups::runHideAction(this, engine::CallFunc::create(this, &cRecordBreaking::destroy));
}

void cRecordBreaking::destroy() { removeFromParentAndCleanup(true); }

void cRecordBreaking::OnCommand(engine::Node*, void* name) {
    cNet::sharedClass()->SendCS_RANKING_BOAST(kBoastKind);
    if (resultpopups::handleBonusButton(this, name)) return;
    if (resultpopups::isName(name, "<btn>ok") || resultpopups::isName(name, "<btn>popClose")) {
        SetHideAction();
    } else if (resultpopups::isName(name, "<_btn>facebookBtn")) {
        resultpopups::postFeed(this, kShare);
        SetHideAction();
    } else if (resultpopups::isName(name, "<_btn>whatsappBtn")) {
        // destroy may drop the last reference while this method is still running, so the popup
        // holds itself until the message has been handed over.
        retain();
        destroy();
        resultpopups::sendWhatsApp(kShare);
        release();
    }
}
