#pragma once
// The records the board keeps for its operations: where a square is drawn, the offers it holds
// for the popups, the money flights and counts it starts, and the shake and gate-line tables.
// CObjectBoard names each under its own name.
#include <cstdint>
#include <string>

#include "wire/MatchRecords.h"

struct _ITEM_INFO;

namespace boardrecords {

// Where square index of a board of count squares, perLine a side, is drawn: its depth number
// (its z-order on the board), its base and its front z-order.
struct BlockLayout {
    int depth;
    int baseZorder;
    int frontZorder;
};

// The loan the bank offers a player short of a toll: the amount, its gold price and the
// lucky-item record that applies to it (the loan popup shows its banner).
struct LoanOffer {
    long long amount = 0;
    long long goldPrice = 0;
    ACTIVE_SKILL_INFO luckyItem{};
};

// The flight setEffectFlyMoney prepared.
struct FlyMoney {
    int payer = -1;
    int receiver = -1;
    long long payerPrevMoney = 0;
    long long receiverPrevMoney = 0;
    int outScene = 0;
    int payerPileA = 0;
    int payerPileB = 0;
    int inScene = 0;
    int receiverPileA = 0;
    int receiverPileB = 0;
    long long amount = 0;
    char kind = 0;
    bool showAmount = false;
};

// What a toll owed left for the sale popup: the flag byte, the shortfall, the value and the skill.
struct MustSellInfo {
    uint8_t flag = 0;
    long long shortfall = 0;
    long long value = 0;
    ACTIVE_SKILL_INFO skill{};
};

// The holder of the dice's playback speed, when the board has made one.
struct DiceSpeedHolder {
    float speed = 1.0f;
};

// The offer of the next odd/even purchase: the item record, null without an inventory.
struct OddEvenOffer {
    const _ITEM_INFO* item = nullptr;
    int itemId = 0;
    long long price = 0;
    int currency = 0;  // 2 coins, else 5
};

// The offsets a shake draws for a strength (lrand48, in the order the shake uses them).
struct ShakeOffsets {
    int x[5] = {};
    int y[5] = {};
};

// A gate line on the board: its square, the tag of its node and its name.
struct GateLine {
    int square = -1;
    int tag = 0;
    std::string name;
};

}  // namespace boardrecords
