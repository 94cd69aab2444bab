#pragma once
// The gacha result popup, as a reconnect drives it: playing its lucky-mileage gauge again
// (automatic or ordinary), which it counts; nothing without its gauge layer. It draws no result
// screen.
#include <vector>

#include "RenderBridge/CCZqPopupEx.h"
#include "Util/Account/PlayerRecords.h"

class cGachaResult : public CCZqPopupEx {
public:
    static cGachaResult* node() {
        auto* popup = new cGachaResult();
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    void setHasMileageGauge(bool has) { m_hasGauge = has; }
    void PlayLuckyMileageGauge(bool autoPlay) {
        if (!m_hasGauge) return;
        ++m_gaugePlays;
        m_lastAutoPlay = autoPlay;
    }
    int getGaugePlayCount() const { return m_gaugePlays; }
    bool getLastGaugeAutoPlay() const { return m_lastAutoPlay; }
    // Redraws the paid-currency marks of the shown items (after the added-currency notice); the
    // popup draws no result faces, so this counts the refreshes.
    void updatePaidCurrency() { ++m_paidCurrencyUpdates; }
    int getPaidCurrencyUpdates() const { return m_paidCurrencyUpdates; }
    // The lucky items of one box drawn several times: the box's store id and the items in order.
    void InitGachaResult(int storeId, const std::vector<OWNED_SKILL_INFO>& items, bool flag) {
        m_storeId = storeId;
        m_items = items;
        m_flag = flag;
    }
    int getStoreId() const { return m_storeId; }
    const std::vector<OWNED_SKILL_INFO>& getItems() const { return m_items; }

protected:
    cGachaResult() = default;
    bool m_hasGauge = false;
    int m_gaugePlays = 0;
    bool m_lastAutoPlay = false;
    int m_storeId = 0;
    std::vector<OWNED_SKILL_INFO> m_items;
    bool m_flag = false;
    int m_paidCurrencyUpdates = 0;
};
