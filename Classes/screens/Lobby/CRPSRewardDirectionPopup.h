#pragma once
// The card toss's duel after the server's result: the staked card's two fights, the outcome
// with the card given back, and the reward scene by the staked card's sign and the result,
// each stage one layout of "spr/toss.zqspr" shown for its length.
#include <cstdint>

#include "ui/CCZqEmptyPopup.h"
#include "CRockPaperScissorsPopup.h"
#include "model/Data/EventTableRecords.h"

class CCZqDirectionLayer;
class CCZqLayer;

class CRPSRewardDirectionPopup : public CCZqEmptyPopup {
public:
    static constexpr const char* kFile = "spr/toss.zqspr";
    static constexpr int kStageTag = 6;
    enum Stage { kStageNone = 0, kStageFirstFight = 1, kStageSecondFight = 2, kStageResult = 3, kStageReward = 4 };

    // Null without the owned card, its table row, a result kind or the reward row.
    static CRPSRewardDirectionPopup* node(int64_t uid, int result);
    void initDirection();
    void fightDirection();
    void resultDirection();
    void showRewardDirection();
    // The duel runs (stages 1 to 3).
    bool isDirecting() const { return m_stage >= kStageFirstFight && m_stage <= kStageResult; }
    int getStage() const { return m_stage; }
    int getResult() const { return m_result; }
    int getStakedStock() const { return m_stakedStock; }
    void OnCommand(engine::Node* node, void* name);

protected:
    CRPSRewardDirectionPopup() = default;

private:
    bool setUp(int64_t uid, int result);
    // The stage's layout as child 6 (the previous one goes); the popup closes without it.
    CCZqDirectionLayer* showStage(const char* scene, int stage);
    void showCard(CCZqLayer* layer, int stock, int grade);
    void createRewardSlot(CCZqLayer* holder);
    void addRewardSlot(CCZqLayer* holder, engine::Node* slot, int index, int count, float width);
    void nextAfterFirst(float dt);
    void nextAfterSecond(float dt);
    void nextAfterResult(float dt);

    int m_result = RPS_RESULT_TYPE_MAX;
    int m_stage = kStageNone;
    int m_stakedStock = -1;
    int m_stakedGrade = 0;
    int m_stakedSign = 0;
    int m_returnedStock = -1;
    int m_returnedGrade = 0;
    RPS_REWARD m_reward{};

};
