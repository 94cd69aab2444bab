#pragma once
// The two currency popups of the family actions (creation, rename, emblem change) in
// "spr/Family_main.zqspr": "pop_pay" asks whether to pay an amount and tells the caller whether
// the player holds it (the server charges the action itself); "pop_yesno" says the currency is
// short and opens the item shop at that currency's tab.
#include <cstdint>

#include "ui/CCZqResizablePopupEx.h"
#include "model/Account/PlayerRecords.h"
#include "engine/Callback.h"

class cFamilyUseCurrencyPopup : public CCZqResizablePopupEx {
public:
    static constexpr int kTag = 750;
    using PayCallback = engine::Callback<bool>;

    static cFamilyUseCurrencyPopup* node();
    // Texts are text keys (a text that is no key shows as it is). Null when the scene is missing.
    static cFamilyUseCurrencyPopup* show(const char* text, const char* title, CURRENCY_TYPE currency,
                                         long long amount, const PayCallback& callback);
    template <class T, class U>
    static cFamilyUseCurrencyPopup* show(const char* text, const char* title, CURRENCY_TYPE currency,
                                         long long amount, T* target, void (U::*fn)(bool)) {
        return show(text, title, currency, amount, target && fn ? PayCallback(target, fn) : PayCallback());
    }
    template <class T, class U>
    void setCallback(T* target, void (U::*fn)(bool)) {
        m_callback = target && fn ? PayCallback(target, fn) : PayCallback();
    }

    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* command);

protected:
    cFamilyUseCurrencyPopup() = default;

private:
    CURRENCY_TYPE m_currency = CURRENCY_NONE;
    long long m_amount = 0;
    PayCallback m_callback;
};

class cFamilyNeedCurrencyPopup : public CCZqResizablePopupEx {
public:
    static constexpr int kTag = 751;

    static cFamilyNeedCurrencyPopup* node();
    static cFamilyNeedCurrencyPopup* show(const char* text, const char* title, CURRENCY_TYPE currency);
    // The item shop's (main, sub) tab of a currency.
    static void shopTabOf(int currency, int& mainTab, int& subTab);

    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* command);

protected:
    cFamilyNeedCurrencyPopup() = default;

private:
    CURRENCY_TYPE m_currency = CURRENCY_NONE;
};
