#pragma once
// The slime map's betting game on the popup frame: over up to three stages a slime jumps to the
// left or the right and the player bets on the side. The frame runs the betting, stakes, timer
// and end; this game gives the history icons, the ready and stage-move animations and picks
// each stage's result animation at random among its variants.
#include <map>
#include <string>

#include "screens/InGame/Bonus/cMiniGameBase.h"

class CSlimeMiniGame : public cMiniGameBase {
public:
    enum ResultKind { LEFT_SUCCESS = 0, RIGHT_SUCCESS = 1, LEFT_FAIL = 2, RIGHT_FAIL = 3 };
    static constexpr int kStages = 3;
    using Table = std::map<int, std::string>;

    static CSlimeMiniGame* node();
    ~CSlimeMiniGame() override;

    ZqString getStrResultMultiScene(int result, bool win, int stage) override;
    void UpdateSmallCard() override;
    void EndPlayResultWithReady(engine::Node* node) override;
    void moveAniEnd(engine::Node* node);
    // The name under a uniformly drawn variant of the table ("" for an empty table).
    static std::string getStrResultMapData(const Table& table);
    // The table of a stage (1-3) and kind; an empty one off the stages.
    const Table& table(int stage, ResultKind kind) const;

protected:
    CSlimeMiniGame();

private:
    void addReady(int stage);

    Table m_tables[kStages][4];
};
