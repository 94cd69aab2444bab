#pragma once
// One finished match of the game history. Reference counted: the container in cGlobal owns one
// reference and releases it when the entry is removed or cleared.
#include <cstddef>
#include <cstdint>

#include "engine/Ref.h"

#pragma pack(push, 1)
struct GameResultsHistory {
    int64_t index;
    int64_t userUID[3];  // the three opponents
    int64_t score[3];   // each listed player's rank-point change
    int64_t myScore;    // the player's own rank-point change
    char nickName[3][65];
    uint8_t reserved259[3];
    uint8_t bankrupt;  // the game ended in bankruptcy
    uint8_t win;
    uint8_t teamFlag;
    int64_t gameEndDate;
    int32_t finishType;
    int32_t mapKind;
    int32_t seedType;
    int64_t addGold[4];
    int64_t gameStartDate;
    int32_t ladderPoint;
    int32_t nationalFlag[3];
    int32_t slotState[3];  // per listed player; 2 is tested by the bookmark rule
    uint8_t rest[4];
};
#pragma pack(pop)
static_assert(sizeof(GameResultsHistory) == 357, "GameResultsHistory is 357 bytes");
static_assert(offsetof(GameResultsHistory, userUID) == 8 && offsetof(GameResultsHistory, score) == 32, "players");
static_assert(offsetof(GameResultsHistory, nickName) == 64 && offsetof(GameResultsHistory, reserved259) == 259, "names");
static_assert(offsetof(GameResultsHistory, teamFlag) == 264 && offsetof(GameResultsHistory, gameEndDate) == 265,
              "dates");
static_assert(offsetof(GameResultsHistory, finishType) == 273 && offsetof(GameResultsHistory, seedType) == 281, "kind");
static_assert(offsetof(GameResultsHistory, addGold) == 285 && offsetof(GameResultsHistory, gameStartDate) == 317,
              "gold");
static_assert(offsetof(GameResultsHistory, ladderPoint) == 325, "ladder");
static_assert(offsetof(GameResultsHistory, myScore) == 56 && offsetof(GameResultsHistory, bankrupt) == 262, "own");
static_assert(offsetof(GameResultsHistory, nationalFlag) == 329 && offsetof(GameResultsHistory, slotState) == 341,
              "slots");

class cGameResultHistoryInfo : public engine::Ref {
public:
    cGameResultHistoryInfo() : m_info{} {}
    GameResultsHistory getInfo() const { return m_info; }
    void setInfo(const GameResultsHistory& info) { m_info = info; }

private:
    GameResultsHistory m_info;
};
