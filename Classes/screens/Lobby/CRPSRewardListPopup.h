#pragma once
// The card toss's reward list (instant popup 150): for one sign (scissors, rock or paper) the
// rewards of a win, a draw and a loss, paged with previous and next.
#include "ui/CCZqPopupEx.h"

class CCZqLayer;
struct RPS_REWARD;

enum RPS_TYPE {
    RPS_TYPE_SCISSORS = 0,
    RPS_TYPE_ROCK = 1,
    RPS_TYPE_PAPER = 2,
    RPS_TYPE_MAX = 3,
};

class CRPSRewardListPopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_card_resell.zqspr";
    static constexpr const char* kSlotScene = "rewarditem";

    // Null when the layout cannot be built; a type outside 0 to 2 shows scissors.
    static CRPSRewardListPopup* node(int type);
    void setRewardList();
    void clearRewardList();
    void setCard();
    void setReward();
    void setResultReward(int result, int rewardID);
    void setButton();
    void onPrev();
    void onNext();
    int getType() const { return m_type; }
    void OnCommand(engine::Node* node, void* name);

protected:
    CRPSRewardListPopup() = default;

private:
    CCZqLayer* itemLayer(int result) const;
    void setSlotPosition(CCZqLayer* holder, engine::Node* slot, int index, int count, float height);

    int m_type = RPS_TYPE_SCISSORS;
};
