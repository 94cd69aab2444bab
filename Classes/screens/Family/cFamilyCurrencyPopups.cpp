/*
 * Builds the two payment popups and turns their button commands into a result. Both show()
 * functions load a scene, point its commands at the popup, fill in texts and values, and hand it
 * to cPopUpManager under a fixed tag. A later button press arrives in onCommand, which acts on the
 * values stored by show() and then closes the popup. The pay popup answers through its callback,
 * while the shortage popup goes straight to the item shop.
 */
#include "cFamilyCurrencyPopups.h"

#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "FamilyUi.h"
#include "cFamilyMessageBox.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cPlayer.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"

namespace {
using familyui::named;
using uitext::text;

// Two-step construction: a popup whose init() fails was not yet autoreleased, so it is deleted
// here. A successful one is returned autoreleased, and a caller that keeps it must retain it or
// add it to a parent.
template <class Popup>
Popup* made(Popup* popup) {
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

}  // namespace

cFamilyUseCurrencyPopup* cFamilyUseCurrencyPopup::node() { return made(new cFamilyUseCurrencyPopup()); }

cFamilyUseCurrencyPopup* cFamilyUseCurrencyPopup::show(const char* text, const char* title, CURRENCY_TYPE currency,
                                                       long long amount, const PayCallback& callback) {
    cFamilyUseCurrencyPopup* popup = node();
    if (!popup || !popup->initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "pop_pay", true,
                                                   kPopupOpenActionType_VerticalScaleIn)) {
        engine::logError("family pay popup: no scene pop_pay in %s", cFamilyMessageBox::kFile);
        return nullptr;
    }
    popup->setCommandTarget(popup, &cFamilyUseCurrencyPopup::onCommand);
    popup->resizeWithText(uitext::text(text).c_str(), uitext::text(title).c_str());
    cUtil::SetCurrency(popup->getControlAsCCZqSprite("<_scene>icon_currency"),
                       popup->getControlAsCCZqFont("<_text>price"), currency, amount);
    // The amount shown and the amount checked on ok come from the same arguments, so the fields
    // must change together with the SetCurrency call above.
    popup->m_currency = currency;
    popup->m_amount = amount;
    popup->m_callback = callback;
    // -1 means the manager did not take the popup. The caller then gets null, and the callback
    // will not run.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTag, true) == -1) return nullptr;
    return popup;
}

void cFamilyUseCurrencyPopup::onCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    retain();  // the callback may close this popup itself
    // The balance is checked at the press, not when the popup opened, so the callback gets false
    // if the player no longer holds the amount. Other buttons close without calling it.
    if (named(command, "<btn>ok") && m_callback) m_callback(cPlayer::checkMyCurrency(m_currency, m_amount));
    closePopup(nullptr);
    release();
}

cFamilyNeedCurrencyPopup* cFamilyNeedCurrencyPopup::node() { return made(new cFamilyNeedCurrencyPopup()); }

cFamilyNeedCurrencyPopup* cFamilyNeedCurrencyPopup::show(const char* text, const char* title, CURRENCY_TYPE currency) {
    cFamilyNeedCurrencyPopup* popup = node();
    if (!popup || !popup->initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "pop_yesno", true,
                                                   kPopupOpenActionType_VerticalScaleIn)) {
        engine::logError("family shortage popup: no scene pop_yesno in %s", cFamilyMessageBox::kFile);
        return nullptr;
    }
    popup->setCommandTarget(popup, &cFamilyNeedCurrencyPopup::onCommand);
    if (CCZqFont* ok = popup->getControlAsCCZqFont("<_text>ok")) ok->setText(uitext::text("v62_1257").c_str());
    popup->resizeWithText(uitext::text(text).c_str(), uitext::text(title).c_str());
    popup->m_currency = currency;
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTag, true) == -1) return nullptr;
    return popup;
}

// Writes both outputs on every path: CURRENCY_GOLD gives (1, 7), and a currency without a case
// gives (0, 4).
void cFamilyNeedCurrencyPopup::shopTabOf(int currency, int& mainTab, int& subTab) {
    mainTab = 1;
    switch (currency) {
        case CURRENCY_CASH:
        case CURRENCY_COIN:
            subTab = 6;
            return;
        case CURRENCY_MONEY:
        case CURRENCY_GOLD:
            subTab = 7;
            return;
        case CURRENCY_SOCIAL:
            subTab = 8;
            return;
        default:
            mainTab = 0;
            subTab = 4;
    }
}

void cFamilyNeedCurrencyPopup::onCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    // Keeps the popup alive while the shop opens, because m_currency and closePopup are still
    // needed on this object.
    retain();
    if (named(command, "<btn>ok")) {
        int mainTab = 0;
        int subTab = 0;
        shopTabOf(m_currency, mainTab, subTab);
        if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->showItemShopPopup(mainTab, subTab);
    }
    closePopup(nullptr);
    release();
}
