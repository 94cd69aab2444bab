#pragma once
// The retry of a lost PvP attack or bonus stage (instant popup 539): the lost cards and the dice
// revived for dia, or the shop when the dia is short.
#include "ui/CCZqPopupEx.h"
#include "TreasureDuelRecords.h"

class cTreasureRetryPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 539;
    enum { KIND_BONUS = 1, KIND_PVP = 2 };
    static cTreasureRetryPopup* node();
    // Set up and shown; null when the layout cannot be loaded.
    static cTreasureRetryPopup* Show(const TreasureAttackStartInfo& outcome, int price, int kind);
    bool InitPopup(const TreasureAttackStartInfo& outcome, int price, int kind);
    void OnCommand(engine::Node* sender, void* command);
    int getPrice() const { return m_price; }
    int getKind() const { return m_kind; }

protected:
    cTreasureRetryPopup() = default;

private:
    TreasureAttackStartInfo m_outcome{};
    int m_price = 0;
    int m_kind = 0;
};
