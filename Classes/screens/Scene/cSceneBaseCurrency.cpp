// The scene base layer's added currency: the pending grants, the acknowledgement, the notice
// popup shown after a delay and the top bar's gain effects while it is open.
#include <string>

#include "client/cNet.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/cImgNumber.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayer.h"
#include "screens/Common/cCurrencyDirectNoticePopup.h"
#include "cSceneBase.h"
#include "model/Account/PlayerRecords.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

constexpr const char* kInfoBarFile = "spr/lobby_bg_infor.zqspr";
constexpr int kNoticeTag = 286;
// The gacha result, the lucky-item information and the card purchase: scene popups that stop
// counting as such once the notice covers them.
constexpr int kCoveredTags[] = {513, 272, 520};

}  // namespace

// Searches the pending list first, so a currency that is already waiting grows in place: 100
// pending and 50 more leave one entry of 150, not two. Only a currency not found yet is appended.
void cSceneBase::InsertDirectCurrencyData(int kind, int amount) {
    std::vector<stCURRENCY_TYPE_VALUE>& pending = cCurrencyDirectNoticePopup::PendingList();
    for (stCURRENCY_TYPE_VALUE& entry : pending) {
        if (entry.CurrencyType != kind) continue;
        entry.value += amount;
        return;
    }
    stCURRENCY_TYPE_VALUE entry;
    entry.CurrencyType = kind;
    entry.value = amount;
    pending.push_back(entry);
}

// The kind is kept in a member because the scheduled callback receives nothing but the elapsed
// time. When two calls fall within one delay, the later kind is the one the notice gets.
void cSceneBase::ShowDirectCurrencyPopup(int kind, float delay) {
    // With no grant to show, nothing is acknowledged and a timer started earlier is left running.
    if (!cCurrencyDirectNoticePopup::getIsDirectCurrency()) return;
    cNet::sharedClass()->SendCS_CURRENCY_ADDED_ANS();
    // Dropping a timer still pending makes a repeated call restart the wait, so one notice follows
    // with the newest delay.
    unschedule(&cSceneBase::delayedCurrencyPopup);
    scheduleOnce(&cSceneBase::delayedCurrencyPopup, delay);
    m_nDirectCurrencyPopType = kind;
}

void cSceneBase::delayedCurrencyPopup(float) { showDelayedCurrencyPopup(); }

void cSceneBase::showDelayedCurrencyPopup() {
    // Checked again here because the list may have been emptied while the delay ran.
    if (cCurrencyDirectNoticePopup::PendingList().empty()) return;
    cCurrencyDirectNoticePopup* notice = cCurrencyDirectNoticePopup::node();
    if (!notice) return;
    notice->set(m_nDirectCurrencyPopType);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->instantPopupCurSceneAddChild(notice, kNoticeTag, false);
    // Reset only after the notice has taken the type. The early returns above leave it set for a
    // later attempt.
    m_nDirectCurrencyPopType = 0;
    // A tag with no open popup, or one of another class, gives null from the cast and is skipped.
    for (int tag : kCoveredTags)
        if (auto* covered = dynamic_cast<CCZqPopupEx*>(popups->getInstantPopupByTag(tag)))
            covered->setTypePopupEx(type_CCZqPopupEx_Default_Poppup);
}

// A missing holder or effect ends the call quietly; a missing number control only loses the text,
// and the effect still plays.
void cSceneBase::playGainEffect(engine::Node* holder, const char* scene, const char* numberControl, const std::string& text) {
    if (!holder) return;
    CCZqAnimationUILayerEx* effect = CCZqAnimationUILayerEx::simpleUI(kInfoBarFile, scene);
    if (!effect) return;
    if (cImgNumber* number = effect->getControlAsImgNumber(numberControl)) number->SetNumber(ZqString(text.c_str()), 0, false, nullptr, true);
    // Looping must be off because the removal below waits for exactly one animation length.
    effect->aniSetPlayLoop(false);
    effect->playAnimation();
    holder->addChild(effect);
    // Played once: gone when its animation has run.
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(effect->aniGetLength()),
                                               engine::RemoveSelf::create(), nullptr));
}

void cSceneBase::UpdateCurrencyEffect() {
    CCZqUILayer* bar = getInfor();
    // The notice must already be open under its tag, so a call made during the delay of
    // ShowDirectCurrencyPopup plays nothing.
    if (!bar || !cCurrencyDirectNoticePopup::getIsDirectCurrency() ||
        !cPopUpManager::sharedClass()->getInstantPopupByTag(kNoticeTag))
        return;
    for (const stCURRENCY_TYPE_VALUE& entry : cCurrencyDirectNoticePopup::PendingList()) {
        // Currencies other than coins and gold get a null scene name and are passed over.
        const char* scene = entry.CurrencyType == CURRENCY_COIN ? "Dia_get_eft"
                            : entry.CurrencyType == CURRENCY_GOLD ? "Gold_get_eft"
                                                                   : nullptr;
        if (scene) playGainEffect(bar, scene, "<_imgNum>num", std::string("+") + cUtil::NumToMoney(entry.value, -1, "_").c_str());
    }
}
