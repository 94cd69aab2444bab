#pragma once
// The lucky roulette popup: the card the server opened and the roulette it then spins. What the
// match messages reach of it; its drawing is built with the bonus mini-games.
#include <cstdint>

#include "engine/Node.h"

#pragma pack(push, 1)
struct SScBokbulbokCardOpen {
    int32_t iSvrPNum;
    int32_t iCardKind;
    int32_t iValue;
    int32_t iExtra;
};
static_assert(sizeof(SScBokbulbokCardOpen) == 16, "the roulette card record is 16 bytes");
struct SScBokbulbokTargetMakeStart {
    int32_t iTarget;
};
static_assert(sizeof(SScBokbulbokTargetMakeStart) == 4, "the roulette start record is 4 bytes");
#pragma pack(pop)

class cBokbulbok : public engine::Node {
public:
    static cBokbulbok* node();
    bool InitBokbulbok(const SScBokbulbokCardOpen* card);
    void playRoulette(const SScBokbulbokTargetMakeStart* start);
    const SScBokbulbokCardOpen& getCard() const { return m_card; }
    bool isRouletteStarted() const { return m_started; }
    int getRouletteTarget() const { return m_start.iTarget; }

protected:
    cBokbulbok() = default;
    SScBokbulbokCardOpen m_card{};
    SScBokbulbokTargetMakeStart m_start{};
    bool m_started = false;
};
