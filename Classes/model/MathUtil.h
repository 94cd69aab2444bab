#pragma once
// Client-side random values (cosmetic choices and local spins; the server decides every outcome
// that matters), the WELL512a generator, two interpolating movers and small integer geometry.
// The WELL512a state and the angle tables are process-wide and main-thread only.
#include <cstdint>

struct stRECT {
    int32_t left, top, right, bottom;
};

// Uniform in [min(a, b), max(a, b)] from lrand48; the span is taken in 64 bits.
int GetRandomValue(int a, int b);
// The client's one random source behind GetRandomValue: a source gets (lo, hi) and answers a
// value in it; null goes back to lrand48 (seeded once at login). Tests fix it.
using RandomValueSource = int (*)(int lo, int hi);
void SetRandomValueSource(RandomValueSource source);
// a + trunc(lrand48() / (2^31 - 1) × (b - a)) for a < b, else a: a value from a to b.
int GetBigRandomValue(int a, int b);

class RANDOM_VALUE {
public:
    // Uniform in [lo, hi] (lo when lo >= hi) from a 64-bit Mersenne Twister made for this call,
    // seeded from the random device when seed is negative.
    static long long generate(long long lo, long long hi, long long seed);
    static long long generate(long long seed);
};

// With seed: its 16 words become the state and the index 0; with null: 16 words from lrand48.
void InitWELLRNG512a(const unsigned* seed);
// The next WELL512a value in [0, 1).
double WELLRNG512a();

float Linear(float a, float b, float t);
// Direction from (x1, y1) to (x2, y2) in whole degrees 0-359, screen y downward (up is 90).
int GetAngle(int x1, int y1, int x2, int y2);
int GetLengthOfTwoPoint(int x1, int y1, int x2, int y2);
bool CheckPosInRect(int x, int y, const stRECT* r);
bool CheckPosInRect(int x, int y, int left, int top, int right, int bottom);
// A corner of the second rectangle lies strictly inside the first.
bool ImpactCehck(int l1, int t1, int r1, int b1, int l2, int t2, int r2, int b2);
void GetColorbyARGB(unsigned long argb, int* a, int* r, int* g, int* b);
// The ones, tens, hundreds and thousands digits of |n| (each output may be null; a digit the
// number lacks leaves its output alone); returns the digit count of |n|.
int GetBigNumDivide(int n, int* d1, int* d10, int* d100, int* d1000);

extern float sin_look[360];
extern float cos_look[360];
void Build_Sin_Cos_Tables();

// A parabola driven along one axis: axis 0 is y = a·x² + b·x + c with x driven, axis 1 is
// x = a·y² + b·y + c with y driven.
class CHParabola {
public:
    CHParabola() = default;
    virtual ~CHParabola() = default;

    void InitHParabola(int axis, float x1, float y1, float x2, float y2, float a);
    // Advances the driven coordinate; true once it has passed the end (then set to it).
    bool ProcessCountHParabola(float step);
    void ProcessRatioHParabola(float t);

    float m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    float m_x = 0, m_y = 0;
    float m_a = 0, m_b = 0, m_c = 0;
    int m_axis = 0;

private:
    float curve(float v) const { return m_a * v * v + m_b * v + m_c; }
};

class CHMoveTo {
public:
    CHMoveTo() = default;
    virtual ~CHMoveTo() = default;

    void InitHMoveTo(float x1, float y1, float x2, float y2);
    void ProcessRatioHMoveTo();

    float m_t = 0;
    float m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    float m_x = 0, m_y = 0;
    float m_dx = 0, m_dy = 0;
};
