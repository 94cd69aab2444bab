/*
 * Checks the random draws, the screen geometry and the two movers, mostly against values worked
 * out by hand. Seeded draws are compared with a reference that the test computes itself, the
 * others only with their range. The lrand48 family and the WELL generator keep state outside the
 * calls, so the tests that rely on them seed first. The geometry needs no preparation except for
 * the sine and cosine tables, which must be built before they are read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <random>
#include <set>

#include "model/MathUtil.h"

namespace {

TEST(RandomValues, GetRandomValueStaysInItsRange) {
    srand48(12345);
    EXPECT_EQ(GetRandomValue(5, 5), 5);
    struct Range {
        int a, b;
    } ranges[] = {{9, 3}, {-10, -1}, {-5, 5}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 2}};
    for (const Range& r : ranges) {
        const int lo = std::min(r.a, r.b), hi = std::max(r.a, r.b);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = GetRandomValue(r.a, r.b);
            ASSERT_GE(v, lo) << r.a << ".." << r.b;
            ASSERT_LE(v, hi) << r.a << ".." << r.b;
            seen.insert(v);
        }
        // The width is taken in 64 bits, as INT_MAX - INT_MIN does not fit an int. For the small
        // ranges, at most 11 values, 2000 draws have to hit each value, both ends included.
        if (static_cast<long long>(hi) - lo < 20) {
            EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(hi) - lo + 1);
        }
    }
}

TEST(RandomValues, BigRandomValue) {
    srand48(7);
    EXPECT_EQ(GetBigRandomValue(10, 10), 10);
    // Unlike GetRandomValue, swapped ends are not put in order: the first argument comes back.
    EXPECT_EQ(GetBigRandomValue(10, 2), 10);
    for (int i = 0; i < 1000; ++i) {
        const int v = GetBigRandomValue(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
    }
}

TEST(RandomValues, MersenneTwisterDraws) {
    EXPECT_EQ(RANDOM_VALUE::generate(4, 4, -1), 4);
    EXPECT_EQ(RANDOM_VALUE::generate(9, 2, -1), 9);
    std::set<long long> seen;
    for (int i = 0; i < 300; ++i) {
        // -1 can't be a fixed seed: each call with one starts the engine anew, so all 300 draws
        // would be equal and seen would hold one value.
        const long long v = RANDOM_VALUE::generate(1, 6, -1);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);

    // A given seed draws by the standard rule: n = hi - lo + 1, scaling = (2^64 - 1) / n,
    // values at or above n × scaling drawn again, lo + value / scaling.
    for (long long seed : {0LL, 1LL, 424242LL}) {
        std::mt19937_64 mt(static_cast<uint64_t>(seed));
        const uint64_t n = 1000, scaling = UINT64_MAX / n;
        uint64_t v;
        do v = mt(); while (v >= n * scaling);
        EXPECT_EQ(RANDOM_VALUE::generate(-500, 499, seed), -500 + static_cast<long long>(v / scaling)) << seed;
        std::mt19937_64 raw(static_cast<uint64_t>(seed));
        // The full range has 2^64 values, a count that wraps to 0 and can't be divided by, so the
        // raw output is added to the lower end with wrapping.
        EXPECT_EQ(RANDOM_VALUE::generate(LLONG_MIN, LLONG_MAX, seed), static_cast<long long>(raw() + static_cast<uint64_t>(LLONG_MIN)))
            << "the full range adds the raw value";
    }
    EXPECT_GE(RANDOM_VALUE::generate(5), 0);

    // Every seed draws the standard engine's first output, over small and large seeds.
    for (long long seed = 0; seed < 3000; seed += 1) {
        // Seeds near LLONG_MAX and above 2^40 would show a seed cut to 32 bits.
        for (long long big : {seed, LLONG_MAX - seed, (1LL << 40) + seed * 7919}) {
            std::mt19937_64 mt(static_cast<uint64_t>(big));
            const uint64_t first = mt();
            // For six values only the top four of the 2^64 outputs are drawn again, so the first
            // output is used without a loop.
            ASSERT_EQ(RANDOM_VALUE::generate(0, 5, big), static_cast<long long>(first / (UINT64_MAX / 6)))
                << big;
        }
    }
}

// A range of 2^63 + 1 values draws again about every second output, so many seeds take several
// outputs of their engine.
TEST(RandomValues, RedrawsFollowTheStandardEngine) {
    // Scaling comes out as 1, so outputs from 2^63 + 1 up are drawn again.
    const uint64_t n = (1ULL << 63) + 1, scaling = UINT64_MAX / n;
    int redrawn = 0;
    for (long long seed = 0; seed < 200; ++seed) {
        std::mt19937_64 mt(static_cast<uint64_t>(seed));
        uint64_t v;
        int draws = 0;
        do {
            v = mt();
            ++draws;
        } while (v >= n * scaling);
        redrawn += draws > 1;
        // Subtracting 1 shifts the result to the range's lower end: 0 wraps and becomes -1, and
        // 2^63 becomes LLONG_MAX.
        EXPECT_EQ(RANDOM_VALUE::generate(-1, LLONG_MAX, seed), static_cast<long long>(v / scaling - 1)) << seed;
    }
    // About 100 of the 200 seeds should draw again; the bound makes sure that the loop was really
    // exercised.
    EXPECT_GT(redrawn, 50);
}

// WELL512a written the other common way (Lomont's); both must give the same stream.
struct Well512Reference {
    uint32_t state[16];
    unsigned index = 0;
    // The caller must fill all 16 words first. Adding 15 and masking steps the index back by one,
    // and the word written there is also the result.
    uint32_t next() {
        uint32_t a = state[index], c = state[(index + 13) & 15];
        const uint32_t b = a ^ c ^ (a << 16) ^ (c << 15);
        c = state[(index + 9) & 15];
        c ^= c >> 11;
        a = state[index] = b ^ c;
        const uint32_t d = a ^ ((a << 5) & 0xDA442D24u);
        index = (index + 15) & 15;
        a = state[index];
        state[index] = a ^ b ^ d ^ (a << 2) ^ (b << 18) ^ (c << 28);
        return state[index];
    }
};

TEST(RandomValues, Well512aFollowsThePublishedRecurrence) {
    unsigned seed[16];
    Well512Reference ref;
    // Both generators get the same words. None is zero, which matters because a state of zeros
    // only would produce zeros for good.
    for (int i = 0; i < 16; ++i) seed[i] = ref.state[i] = 0x9E3779B9u * static_cast<unsigned>(i + 1);
    InitWELLRNG512a(seed);
    for (int i = 0; i < 100; ++i) {
        const double v = WELLRNG512a();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        // The factor is 2^-32, so the largest 32-bit word still lands below 1.
        ASSERT_DOUBLE_EQ(v, ref.next() * 2.32830643653869628906e-10) << i;
    }
    srand48(3);
    InitWELLRNG512a(nullptr);
    const double a = WELLRNG512a();
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 1.0);
}

TEST(Geometry, AnglesOnTheScreen) {
    // y grows downwards, so a point above the origin is at 90 degrees. Parts of a degree are cut
    // off: 10, -17 is about 59.5 and gives 59. Equal points give 0.
    struct Case {
        int x, y, deg;
    } cases[] = {{10, 0, 0},    {0, -10, 90},  {-10, 0, 180}, {0, 10, 270}, {10, -10, 45},
                 {-10, 10, 225}, {-10, -10, 135}, {10, 10, 315}, {0, 0, 0},    {10, -17, 59}};
    for (const Case& c : cases) EXPECT_EQ(GetAngle(0, 0, c.x, c.y), c.deg) << c.x << "," << c.y;
    EXPECT_EQ(GetAngle(5, 5, 5, -5), 90);
    EXPECT_EQ(GetAngle(INT_MIN, 0, INT_MAX, 0), 0) << "differences are taken in 64 bits";
    EXPECT_EQ(GetAngle(0, INT_MIN, 0, INT_MAX), 270);
}

TEST(Geometry, RectanglesDistancesColoursAndTables) {
    stRECT r{0, 0, 10, 20};
    EXPECT_TRUE(CheckPosInRect(10, 20, &r)) << "right and bottom edges are inside";
    EXPECT_TRUE(CheckPosInRect(0, 0, &r));
    EXPECT_FALSE(CheckPosInRect(11, 5, &r));
    EXPECT_FALSE(CheckPosInRect(5, -1, 0, 0, 10, 20));
    EXPECT_FALSE(CheckPosInRect(1, 1, nullptr));
    // The length is the sum of both differences, 4 + 5, and not the straight line.
    EXPECT_EQ(GetLengthOfTwoPoint(1, 2, -3, 7), 9);
    EXPECT_TRUE(ImpactCehck(0, 0, 10, 10, 5, 5, 20, 20));
    EXPECT_FALSE(ImpactCehck(0, 0, 10, 10, 10, 10, 20, 20)) << "touching edges do not count";
    // The second rectangle encloses the first, so none of its corners lies inside it. The order of
    // the arguments therefore matters.
    EXPECT_FALSE(ImpactCehck(0, 0, 10, 10, -5, -5, 20, 20)) << "only corners of the second one count";

    int a = 0, rr = 0, g = 0, b = 0;
    GetColorbyARGB(0x80FF1002ul, &a, &rr, &g, &b);
    EXPECT_EQ(a, 0x80);
    EXPECT_EQ(rr, 0xFF);
    EXPECT_EQ(g, 0x10);
    EXPECT_EQ(b, 0x02);
    // Null outputs are skipped, so a caller can ask for one channel alone.
    GetColorbyARGB(0x11223344ul, nullptr, &rr, nullptr, nullptr);
    EXPECT_EQ(rr, 0x22);

    Build_Sin_Cos_Tables();
    EXPECT_FLOAT_EQ(sin_look[0], 0.0f);
    EXPECT_NEAR(sin_look[90], 1.0f, 1e-6);
    EXPECT_NEAR(cos_look[180], -1.0f, 1e-6);
    EXPECT_NEAR(sin_look[30], 0.5f, 1e-6);
    // 2 + (6 - 2) × 0.25 = 3.
    EXPECT_FLOAT_EQ(Linear(2, 6, 0.25f), 3);
}

TEST(Geometry, DigitsOfTheMagnitude) {
    int d1 = -1, d10 = -1, d100 = -1, d1000 = -1;
    EXPECT_EQ(GetBigNumDivide(7, &d1, &d10, &d100, &d1000), 1);
    EXPECT_EQ(d1, 7);
    EXPECT_EQ(d10, -1) << "a digit the number lacks is left alone";
    EXPECT_EQ(GetBigNumDivide(-52, &d1, &d10, &d100, &d1000), 2);
    EXPECT_EQ(d1, 2);
    EXPECT_EQ(d10, 5);
    EXPECT_EQ(d100, -1) << "the sign is no digit";
    EXPECT_EQ(GetBigNumDivide(98765, &d1, &d10, &d100, &d1000), 5);
    EXPECT_EQ(d1000, 8);
    // The magnitude 2147483648 does not fit an int, yet it must give ten digits and the thousands
    // digit 3.
    EXPECT_EQ(GetBigNumDivide(INT_MIN, nullptr, nullptr, nullptr, &d1000), 10);
    EXPECT_EQ(d1000, 3);
}

TEST(Movers, ParabolaThroughBothPoints) {
    CHParabola p;
    // The first argument picks the driving axis, 0 for x, and the last is the factor a. From y =
    // -x² + bx + c through 0, 0 and 10, 0 follow b = 10 and c = 0, so halfway y is -25 + 50 = 25.
    p.InitHParabola(0, 0, 0, 10, 0, -1);
    EXPECT_FLOAT_EQ(p.m_b, 10);
    EXPECT_FLOAT_EQ(p.m_c, 0);
    p.ProcessRatioHParabola(0.5f);
    EXPECT_FLOAT_EQ(p.m_x, 5);
    EXPECT_FLOAT_EQ(p.m_y, 25);

    p.InitHParabola(0, 0, 0, 10, 0, -1);
    int steps = 0;
    while (!p.ProcessCountHParabola(3)) ++steps;
    EXPECT_EQ(steps, 3) << "3, 6, 9, then past 10";
    EXPECT_FLOAT_EQ(p.m_x, 10);
    EXPECT_FLOAT_EQ(p.m_y, -12 * 12 + 10 * 12) << "y keeps the value before the clamp";

    CHParabola back;
    back.InitHParabola(0, 10, 0, 0, 0, -1);
    EXPECT_FALSE(back.ProcessCountHParabola(-4));
    // Stepping backwards ends below the target: 10 - 4 = 6 goes on, 6 - 7 = -1 is past 0 and is
    // clamped to it.
    EXPECT_TRUE(back.ProcessCountHParabola(-7));
    EXPECT_FLOAT_EQ(back.m_x, 0);

    CHParabola vertical;
    // With y driving, x = y² + by + c. Through 0, 0 and 0, 4 this gives b = -4, and at y = 2 x is
    // 4 - 8 = -4.
    vertical.InitHParabola(1, 0, 0, 0, 4, 1);
    EXPECT_FLOAT_EQ(vertical.m_b, -4);
    vertical.ProcessRatioHParabola(0.5f);
    EXPECT_FLOAT_EQ(vertical.m_y, 2);
    EXPECT_FLOAT_EQ(vertical.m_x, -4);

    CHParabola same;
    same.m_b = 3;
    same.m_c = 4;
    // Both points have x = 5, so working out b would divide by zero.
    same.InitHParabola(0, 5, 1, 5, 9, 2);
    EXPECT_FLOAT_EQ(same.m_b, 3) << "equal driving coordinates keep b and c";
    EXPECT_FLOAT_EQ(same.m_c, 4);

    CHMoveTo m;
    m.InitHMoveTo(1, 2, 5, 10);
    EXPECT_FLOAT_EQ(m.m_dx, 4);
    // This mover reads its ratio from m_t, which the caller sets before the call: 1 + 4 × 0.5 = 3
    // and 2 + 8 × 0.5 = 6.
    m.m_t = 0.5f;
    m.ProcessRatioHMoveTo();
    EXPECT_FLOAT_EQ(m.m_x, 3);
    EXPECT_FLOAT_EQ(m.m_y, 6);
}

}  // namespace
