#pragma once
// A headless GL ES 2 context (Mesa's surfaceless EGL platform) with a colour framebuffer,
// made once per test program and kept current.
#include <cstdint>

class GLTestContext {
public:
    // The context, made current; null when the machine cannot make one.
    static GLTestContext* get();

    int width() const { return 64; }
    int height() const { return 64; }
    void clear();  // transparent black
    // RGBA of the pixel at (x, y), y from the bottom.
    uint32_t pixel(int x, int y) const;

private:
    GLTestContext() = default;
    bool init();
    unsigned m_fbo = 0, m_colour = 0;
};

inline uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}
