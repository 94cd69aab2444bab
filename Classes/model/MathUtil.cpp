/*
 * Draws random numbers from lrand48, a Mersenne Twister or a WELL512a state, and computes integer
 * geometry, digit and colour splits, sine tables and movement along a curve or line.
 * GetRandomValue can be diverted to an installed source; GetBigRandomValue and the generators do
 * not consult it. The WELL state and the angle tables are globals that must be filled before they
 * are read. The movers store their end points in an Init call, and later Process calls update the
 * current position from them.
 */
#include "MathUtil.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// lrand48 passed through the division and multiplication by 2^31 - 1 the content was tuned on.
int32_t scaledRand48() {
    const double r = static_cast<double>(lrand48()) / 2147483647.0;
    return static_cast<int32_t>(r * 2147483647.0);
}

// Sixteen words used as a ring, with s_wellIndex marking the current one. A state of all zeros
// yields nothing but zeros, so InitWELLRNG512a has to run before WELLRNG512a.
uint32_t s_wellState[16];
unsigned s_wellIndex = 0;

// The first output of std::mt19937_64 seeded with s, without seeding all 312 words: that output
// needs only words 0, 1 and 156 of the seeded state. A draw seeds a fresh engine each time and
// mostly takes one output, so this spares the seeding of the other words and the whole twist.
uint64_t firstMt64Output(uint64_t s) {
    constexpr uint64_t kMultiplier = 6364136223846793005ULL;
    uint64_t word0 = s, word1 = 0, x = s;
    // Runs the engine's own seeding recurrence up to word 156, keeping word 1 on the way; x ends
    // as word 156.
    for (uint64_t i = 1; i <= 156; ++i) {
        x = kMultiplier * (x ^ (x >> 62)) + i;
        if (i == 1) word1 = x;
    }
    // The twist joins the top 33 bits of word 0 to the low 31 bits of word 1, then mixes in word
    // 156. The shifts after it are the engine's tempering, so every constant must match
    // std::mt19937_64 or the redraw in generate would continue a different sequence.
    const uint64_t y = (word0 & 0xFFFFFFFF80000000ULL) | (word1 & 0x7FFFFFFFULL);
    uint64_t z = x ^ (y >> 1) ^ ((y & 1) ? 0xB5026F5AA96619E9ULL : 0);
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
    z ^= (z << 37) & 0xFFF7EEE000000000ULL;
    z ^= z >> 43;
    return z;
}

}  // namespace

float sin_look[360];
float cos_look[360];

static RandomValueSource s_randomSource = nullptr;

void SetRandomValueSource(RandomValueSource source) { s_randomSource = source; }

int GetRandomValue(int a, int b) {
    // Equal bounds return without using up a draw or calling the source.
    if (a == b) return a;
    const int64_t lo = a < b ? a : b;
    const int64_t hi = a < b ? b : a;
    if (s_randomSource) {
        const int v = s_randomSource(static_cast<int>(lo), static_cast<int>(hi));
        // An installed source is held to the range: an answer of 9 for (2, 5) becomes 5.
        return v < lo ? static_cast<int>(lo) : v > hi ? static_cast<int>(hi) : v;
    }
    // For (5, 2), lo is 2 and span is 4, so a draw of 10 gives 2 + 10 % 4 = 4. The draw is not
    // negative, so the remainder cannot fall below lo.
    const int64_t span = hi - lo + 1;
    return static_cast<int>(lo + static_cast<int64_t>(scaledRand48()) % span);
}

int GetBigRandomValue(int a, int b) {
    // Reversed bounds are not swapped as in GetRandomValue; they return a. The value b itself
    // comes up only when lrand48 gives its maximum, 2^31 - 1.
    if (a >= b) return a;
    const double r = static_cast<double>(lrand48()) / 2147483647.0;
    return a + static_cast<int>(r * (static_cast<double>(b) - static_cast<double>(a)));
}

long long RANDOM_VALUE::generate(long long lo, long long hi, long long seed) {
    if (lo >= hi) return lo;
    uint64_t s;
    if (seed < 0) {
        std::random_device device("default");
        s = device();
    } else {
        s = static_cast<uint64_t>(seed);
    }
    // The downscaling rule written out: library distributions differ in how they scale.
    const uint64_t n = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) + 1;
    // Unsigned sums wrap by design here; the result is read back as the signed value.
    if (n == 0) {
        // n wraps to 0 when the range covers all 2^64 values, so the raw output is used and the
        // division by n below is avoided.
        const uint64_t whole = static_cast<uint64_t>(lo) + firstMt64Output(s);
        return static_cast<long long>(whole);
    }
    // Draws at or above past are rejected so that each value gets an equal share. For n = 10, past
    // is 18446744073709551610, which rejects just the top six outputs.
    const uint64_t scaling = UINT64_MAX / n;
    const uint64_t past = n * scaling;
    uint64_t v = firstMt64Output(s);
    if (v >= past) {
        // Drawn again: the rest of the engine's outputs, past the first.
        std::mt19937_64 engine(s);
        // firstMt64Output has already supplied the first output, so the engine skips it and the
        // sequence stays the same for a given seed.
        engine.discard(1);
        do {
            v = engine();
        } while (v >= past);
    }
    const uint64_t drawn = static_cast<uint64_t>(lo) + v / scaling;
    return static_cast<long long>(drawn);
}

// Here n is 2^63 and scaling is 1, so about half of the first outputs are redrawn.
long long RANDOM_VALUE::generate(long long seed) { return generate(0, 9223372036854775807LL, seed); }

void InitWELLRNG512a(const unsigned* seed) {
    if (seed) {
        for (int i = 0; i < 16; ++i) s_wellState[i] = seed[i];
        s_wellIndex = 0;
        return;
    }
    // The index stays where it was; the state is a ring, so any starting position works.
    for (int i = 0; i < 16; ++i) s_wellState[i] = static_cast<uint32_t>(scaledRand48());
}

// The published WELL512a recurrence (Panneton, L'Ecuyer, Matsumoto): r = 16, m1 = 13, m2 = 9.
double WELLRNG512a() {
    uint32_t* st = s_wellState;
    const unsigned i = s_wellIndex;
    // All old words are read before any is written, because the two stores below overwrite words
    // used here.
    const uint32_t z0 = st[(i + 15) & 15];
    const uint32_t v0 = st[i], vm1 = st[(i + 13) & 15], vm2 = st[(i + 9) & 15];
    const uint32_t z1 = (v0 ^ (v0 << 16)) ^ (vm1 ^ (vm1 << 15));
    const uint32_t z2 = vm2 ^ (vm2 >> 11);
    const uint32_t newV1 = z1 ^ z2;
    st[i] = newV1;
    st[(i + 15) & 15] = (z0 ^ (z0 << 2)) ^ (z1 ^ (z1 << 18)) ^ (z2 << 28) ^ (newV1 ^ ((newV1 << 5) & 0xDA442D24u));
    // The index steps backwards round the ring, from 0 to 15. The factor on the return is 2^-32,
    // which keeps the result below 1.
    s_wellIndex = (i + 15) & 15;
    return static_cast<double>(st[s_wellIndex]) * 2.32830643653869628906e-10;
}

float Linear(float a, float b, float t) { return a + (b - a) * t; }

int GetAngle(int x1, int y1, int x2, int y2) {
    const int64_t dx = static_cast<int64_t>(x2) - x1;
    const int64_t dy = static_cast<int64_t>(y1) - y2;  // screen y grows downward, so up is positive
    // Divides by dx, so the branches handle dx == 0 themselves. From (0, 0) to (-10, 10), dx and
    // dy are both -10: atan gives 45, and adding 180 gives 225.
    auto degrees = [&]() {
        return static_cast<int>(std::atan(static_cast<double>(dy) / static_cast<double>(dx)) * 180.0 / 3.1415926535);
    };
    int angle;
    if (dx < 0) {
        angle = dy == 0 ? 180 : degrees() + 180;
    } else if (dy < 0) {
        angle = dx == 0 ? 270 : degrees() + 360;
    } else if (dy == 0) {
        angle = 0;
    } else {
        angle = dx == 0 ? 90 : degrees();
    }
    // A direction just below the positive x axis truncates to 0 and becomes 360, which is folded
    // back to 0 here.
    return (angle < 0 || angle > 359) ? 0 : angle;
}

// Horizontal plus vertical distance, not the straight line: (0, 0) to (3, 4) gives 7.
int GetLengthOfTwoPoint(int x1, int y1, int x2, int y2) { return std::abs(y1 - y2) + std::abs(x1 - x2); }

bool CheckPosInRect(int x, int y, const stRECT* r) {
    return r && CheckPosInRect(x, y, r->left, r->top, r->right, r->bottom);
}

bool CheckPosInRect(int x, int y, int left, int top, int right, int bottom) {
    // All four edges count as inside.
    return left <= x && x <= right && top <= y && y <= bottom;
}

bool ImpactCehck(int l1, int t1, int r1, int b1, int l2, int t2, int r2, int b2) {
    // Strict comparisons, so touching edges do not count. The argument order matters: 0-10 against
    // 2-4 on both axes is true, the reverse false.
    const bool acrossX = (l1 < l2 && l2 < r1) || (l1 < r2 && r2 < r1);
    const bool acrossY = (t1 < t2 && t2 < b1) || (t1 < b2 && b2 < b1);
    return acrossX && acrossY;
}

void GetColorbyARGB(unsigned long argb, int* a, int* r, int* g, int* b) {
    if (a) *a = static_cast<int>((argb >> 24) & 0xFF);
    if (r) *r = static_cast<int>((argb >> 16) & 0xFF);
    if (g) *g = static_cast<int>((argb >> 8) & 0xFF);
    if (b) *b = static_cast<int>(argb & 0xFF);
}

int GetBigNumDivide(int n, int* d1, int* d10, int* d100, int* d1000) {
    // Widened before negating, since the lowest int has no positive int counterpart.
    const long long mag = n < 0 ? -static_cast<long long>(n) : n;
    char text[24];
    const int len = std::snprintf(text, sizeof text, "%lld", mag);
    int* outs[4] = {d1, d10, d100, d1000};
    // Digits are taken from the end of the text: -57 sets d1 to 7 and d10 to 5, and returns 2.
    for (int k = 0; k < 4 && k < len; ++k)
        if (outs[k]) *outs[k] = text[len - 1 - k] - '0';
    return len;
}

void Build_Sin_Cos_Tables() {
    for (int i = 0; i < 360; ++i) {
        const float angle = static_cast<float>(i * 3.1415926535 / 180.0);
        sin_look[i] = std::sin(angle);
        cos_look[i] = std::cos(angle);
    }
}

void CHParabola::InitHParabola(int axis, float x1, float y1, float x2, float y2, float a) {
    m_axis = axis;
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    m_a = a;
    m_x = x1;
    m_y = y1;
    if (axis == 0 && x1 != x2) {
        // Subtracting the two end-point equations removes c and leaves b. For (0, 0) to (4, 0)
        // with a = -1, b is 4 and c is 0, so the curve peaks at (2, 4). Equal driven coordinates
        // would divide by zero and are skipped.
        m_b = ((y1 - y2) - a * x1 * x1 + a * x2 * x2) / (x1 - x2);
        m_c = y2 - a * x2 * x2 - m_b * x2;
    } else if (axis == 1 && y1 != y2) {
        m_b = ((x1 - x2) - a * y1 * y1 + a * y2 * y2) / (y1 - y2);
        m_c = x2 - a * y2 * y2 - m_b * y2;
    }
}

bool CHParabola::ProcessCountHParabola(float step) {
    if (m_axis == 0) {
        m_x += step;
        m_y = curve(m_x);
        // The test is strict: from 0 to 4 in steps of 2, landing on 4 returns false and the next
        // step returns true. The sign of step must lead towards the end point.
        const bool passed = m_x1 <= m_x2 ? m_x > m_x2 : m_x < m_x2;
        if (passed) m_x = m_x2;
        return passed;
    }
    m_y += step;
    m_x = curve(m_y);
    const bool passed = m_y1 <= m_y2 ? m_y > m_y2 : m_y < m_y2;
    if (passed) m_y = m_y2;
    return passed;
}

void CHParabola::ProcessRatioHParabola(float t) {
    if (m_axis == 0) {
        // Computed from the start point, so earlier calls do not matter; t is not clamped to 0-1.
        m_x = m_x1 + (m_x2 - m_x1) * t;
        m_y = curve(m_x);
    } else {
        m_y = m_y1 + (m_y2 - m_y1) * t;
        m_x = curve(m_y);
    }
}

void CHMoveTo::InitHMoveTo(float x1, float y1, float x2, float y2) {
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    m_x = x1;
    m_y = y1;
    m_dx = x2 - x1;
    m_dy = y2 - y1;
}

void CHMoveTo::ProcessRatioHMoveTo() {
    // m_t is the fraction of the way; it is not reset by InitHMoveTo, so set it before calling.
    m_x = m_x1 + m_t * m_dx;
    m_y = m_y1 + m_t * m_dy;
}
