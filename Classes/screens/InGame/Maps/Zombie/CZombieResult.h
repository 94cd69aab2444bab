#pragma once
// The game-over screen of the zombie map: the single-play result with the zombie loss frame and
// the survivor picture, and for the two zombie finishes (the king wins, the humans win) the rows
// ranked as survivors and zombies, the team marks of the zombie side and the humans' bonus icon.
#include "screens/InGame/Result/cResult.h"

class CZombieResult : public cResult {
public:
    static CZombieResult* node();
    ~CZombieResult() override;

    void sortFinalUserRank(GAMEOVERRESULT* result) override;
    void SetResultInfo(GAMEOVERRESULT* result) override;
    void SetResultInfo(SINGLEGAMEOVERRESULT* result) override;
    void setUserResultInfo(char teamFlag, bool win, int rank, CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row) override;
    void setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) override;
    std::string getMonopolyMultiSceneName(EFinishType finish) override;
    void createTeamMark(CCZqUILayer* layer, char team, GAMEOVERRESULT* result, bool win, bool bySlot) override;

    // The multiplayer result's finish is one of the two zombie finishes.
    bool isZombieFinish() const;
    static constexpr int kZombieRankIndex = 4;

protected:
    CZombieResult() = default;
};
