/*
 * Runs the two dialogs that sell a further chance and that end or leave the game. Both take their
 * counts from the shared cDailyBonusGameManager at the moment they need them and keep no copy, so
 * they follow whatever the manager last received. Neither dialog changes those counts: a purchase
 * or a finished game goes out as a request through cNet. Each is created through node(), which
 * builds the scene inside init(), and then reacts to button names in OnCommand.
 */
#include <cstdio>
#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "DailyBonusGamePrize.h"
#include "cDailyBonusGameManager.h"
#include "cDailyBonusGamePopups.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/MenuItem.h"

namespace {

using dailybonus::is;
using dailybonus::show;

cDailyBonusGameManager* game() { return cDailyBonusGameManager::sharedClass(); }

// Price rows are looked up by the ordinal of the purchase, counted from 1: with 0 bought so far it
// takes row 1, with 2 bought row 3. Callers must be ready for null.
const DAILY_BONUS_GAME_ADD_CHANCE* nextPrice() {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    return items ? items->GetDailyBonusGameAddChanceMap(game()->getBuyCount() + 1) : nullptr;
}

}  // namespace

// ---- buying a chance ----

cDailyBonusGameAddChancePopup* cDailyBonusGameAddChancePopup::node() {
    auto* popup = new cDailyBonusGameAddChancePopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cDailyBonusGameAddChancePopup::init() {
    // m_building is set only around initWithMultiSceneOfFile; an init() call arriving during that
    // time goes straight to the base class instead of loading the scene again.
    if (m_building) return CCZqPopupEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(dailybonus::kFile, "pop_buy", true, kPopupOpenActionType_Default);
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cDailyBonusGameAddChancePopup::OnCommand);
    if (const DAILY_BONUS_GAME_ADD_CHANCE* price = nextPrice())
        if (CCZqFont* num = getControlAsCCZqFont("<_text>num")) {
            char b[24];
            std::snprintf(b, sizeof b, "%d", price->CurrencyValue);
            num->setText(b);
        }
    // With a limit of 3, a count of 2 leaves 1 and keeps the buy button; a count of 3 leaves 0, so
    // only "<btn>close_1" remains.
    const bool usedUp = DAILY_BONUS_GAME_BUY_ADD_CHANCE_MAX_COUNT - game()->getBuyCount() < 1;
    show(this, "<btn>buy", !usedUp);
    show(this, "<btn>close", !usedUp);
    show(this, "<btn>close_1", usedUp);
    return true;
}

void cDailyBonusGameAddChancePopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(dailybonus::kButtonSound, false);
    if (is(name, "<btn>buy")) {
        // Looked up again at the click, so the price matches the current buy count and not the one
        // at opening.
        const DAILY_BONUS_GAME_ADD_CHANCE* price = nextPrice();
        if (!price) return;
        // The request carries the purchases made so far, not the ordinal of the price row: the
        // first purchase sends 0 although row 1 is charged.
        if (cPlayer::checkMyCurrency(static_cast<CURRENCY_TYPE>(price->CurrencyType), price->CurrencyValue))
            cNet::sharedClass()->SendCS_DAILY_BONUS_GAME_BUY_ADD_CHANCE(game()->getBuyCount());
        else
            cSceneManager::sharedClass()->BuildGotoShop(price->CurrencyType, false);
    } else if (is(name, "<btn>close") || is(name, "<btn>close_1")) {
        closePopup(nullptr);
    }
}

// ---- the end ----

cDailyBonusGameEndPopup* cDailyBonusGameEndPopup::node() {
    auto* popup = new cDailyBonusGameEndPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cDailyBonusGameEndPopup::init() {
    if (m_building) return CCZqPopupEx::init();
    // Chances left outrank pairs found: 2 chances and 1 pair give "pop_close", 0 chances and 1
    // pair "pop_get_reward", none of either "pop_no_reward".
    const char* scene = game()->getRemainCount() > 0            ? "pop_close"
                        : game()->GetCardCompleteNumber() > 0 ? "pop_get_reward"
                                                              : "pop_no_reward";
    m_building = true;
    const bool built = initWithMultiSceneOfFile(dailybonus::kFile, scene, true, kPopupOpenActionType_Default);
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cDailyBonusGameEndPopup::OnCommand);
    return true;
}

void cDailyBonusGameEndPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(dailybonus::kButtonSound, false);
    if (is(name, "<btn>get_reward") || is(name, "<btn>cuit")) {
        // Asking for the result closes only this dialog; the board stays open behind it, unlike
        // the plain close below, which removes the board and sends nothing.
        cNet::sharedClass()->SendCS_DAILY_BONUS_GAME_RESULT();
        closePopup(nullptr);
    } else if (is(name, "<btn>close")) {
        closePopup(nullptr);
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_DailyBonusGame);
    }
}
