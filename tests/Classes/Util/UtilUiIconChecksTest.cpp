// Every bound of the currency pile tables.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/cUtil.h"

namespace {

// Neighbouring amounts stand on both sides of a bound. Ruby bounds belong to the lower pile (50
// gives 2, 51 gives 3), clover bounds open the next one (9 gives 2, 10 gives 3), and coins use
// both kinds. Negative amounts, down to the smallest 64-bit value, give pile 1.
TEST(UtilUiIconChecks, EveryPileBound) {
    const struct {
        const char* name;
        int64_t amount;
        int pile;
    } cases[] = {
        {"Ruby_%d", 31, 2},       {"Ruby_%d", 50, 2},       {"Ruby_%d", 51, 3},       {"Ruby_%d", 100, 3},
        {"Ruby_%d", 101, 4},      {"Ruby_%d", 300, 4},      {"Ruby_%d", 301, 5},      {"Clover_%d", 5, 1},
        {"Clover_%d", 6, 2},      {"Clover_%d", 9, 2},      {"Clover_%d", 10, 3},     {"Clover_%d", 19, 3},
        {"Clover_%d", 20, 4},     {"Clover_%d", 39, 4},     {"Clover_%d", 40, 5},     {"Coin_%d", 10000, 2},
        {"Coin_%d", 10001, 3},    {"Coin_%d", 99999, 3},    {"Coin_%d", 100000, 4},   {"Coin_%d", 299999, 4},
        {"Coin_%d", 300000, 5},   {"Coin_%d", 499999, 5},   {"Coin_%d", -1, 1},       {"Ruby_%d", INT64_MIN, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cUtil::getCurrencyPileSize(c.name, c.amount), c.pile) << c.name << " " << c.amount;
    }
}

}  // namespace
