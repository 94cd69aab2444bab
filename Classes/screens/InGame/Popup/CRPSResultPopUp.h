#pragma once
// The rock-paper-scissors result: both cards face up, the two players' names, portraits and
// marks, then the line naming the winner; it closes itself when its animation ends, and its end
// lifts the board's dimming.
#include <cstdint>
#include <string>

#include "CRPSPopUp.h"
#include "CUIPopUp.h"

class CCZqUILayerEx;

class CRPSResultPopUp : public CUIPopUp, public CRPSPopUp {
public:
    static constexpr int kKind = 66;
    static constexpr int kCardsTag = 1;
    static constexpr float kBottomTextDelay = 3.4f;

    ~CRPSResultPopUp() override;
    // Its end lifts the board's dimming.
    void onExit() override;

    static CRPSResultPopUp* node();
    bool initRPSPopUp();
    // Shows the result from the four fields; nothing unless both slots and both cards are set.
    void ShowResultLayer();

    void SetVisibleCardSmall(CCZqUILayerEx* layer, const std::string& control, eCardSeq card);
    void SetPlayerInfo(CCZqUILayerEx* layer, bool left, int slot, eResultState state);
    static eResultState CalcResult(eCardSeq mine, eCardSeq other);
    void SetResultToBottomText(engine::Node* sender);
    void ResultPlayEnd(engine::Node* sender);

    void EnableDimmed() { CRPSPopUp::EnableDimmed(); }
    void DisableDimmed() { CRPSPopUp::DisableDimmed(); }

    // Filled by the map process from the result message before ShowResultLayer.
    void setLeftSlot(int slot) { m_LeftSlot = slot; }
    void setRightSlot(int slot) { m_RightSlot = slot; }
    void setLeftCard(eCardSeq card) { m_LeftCard = card; }
    void setRightCard(eCardSeq card) { m_RightCard = card; }

protected:
    CRPSResultPopUp() = default;
    int32_t m_LeftSlot = -1;
    int32_t m_RightSlot = -1;
    eCardSeq m_LeftCard = RPS_CARD_NONE;
    eCardSeq m_RightCard = RPS_CARD_NONE;
};
