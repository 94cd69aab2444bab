#include "Scene/Family/Home/cFamilyPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

engine::Color4B cFamilyPlayer::tintColour(int colorIndex) {
    static const engine::Color4B kTints[] = {
        {255, 36, 30, 255}, {50, 122, 255, 255}, {255, 187, 56, 255},
        {17, 209, 86, 255}, {255, 99, 209, 255}, {65, 209, 240, 255},
    };
    if (colorIndex < 0 || colorIndex > 5) return {0, 0, 0, 0};
    return kTints[colorIndex];
}

std::string cFamilyPlayer::spriteFile(const char* inGameSpr, size_t width) {
    if (!inGameSpr) return {};
    size_t n = 0;
    while (n < width && inGameSpr[n] != '\0') ++n;
    if (n == 0 || n == width) return {};
    const std::string name(inGameSpr, n);
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) return {};
    return "spr/" + name;
}

float cFamilyPlayer::scaleByDistance(float y, int bottomPercent, int topPercent, int roomHeight) {
    const float s0 = bottomPercent / 100.f;
    const float s1 = topPercent / 100.f;
    if (roomHeight <= 0) return s0;
    return s0 - (s0 - s1) * (y / static_cast<float>(roomHeight));
}

int cFamilyPlayer::jumpCount(float distance, int step) {
    if (step == 0) return 1;
    return std::max(1, static_cast<int>(distance / static_cast<float>(step)));
}

int cFamilyPlayer::standingZOrder(float roomHeight, float y, int furnitureOffset) {
    return std::max(0, static_cast<int>(std::trunc(roomHeight - y)) + furnitureOffset);
}

int cFamilyPlayer::walkingZOrder(float roomHeight, int furnitureOffset) {
    return std::max(0, furnitureOffset + static_cast<int>(std::trunc(roomHeight + 1)));
}

int cFamilyPlayer::furnitureOffset(const FamilyLayoutRow& row, float x, float y, float furnitureX) {
    if (row.bCollision != 1) return 0;
    if (x < furnitureX) return y > row.iLeftBorderY ? row.iLeftUpperZ : row.iLeftLowerZ;
    return y > row.iRightBorderY ? row.iRightUpperZ : row.iRightLowerZ;
}

bool cFamilyPlayer::touchHit(engine::Vec2 position, float spriteWidth, float spriteHeight, engine::Vec2 point) {
    const float w = std::min(kTouchWidth, spriteWidth);
    const float h = std::min(kTouchHeight, spriteHeight);
    const float left = position.x - w / 2;
    return point.x >= left && point.x <= left + w && point.y >= position.y && point.y <= position.y + h;
}

bool cFamilyPlayer::advanceMove(float dt) {
    if (!m_moving) return false;
    if (m_walkLeft > 0) {
        m_walkLeft -= dt;
        if (m_walkLeft > 0) return false;
        dt = -m_walkLeft;
        m_walkLeft = 0;
    }
    m_position = m_moveTarget;
    m_pauseLeft -= dt;
    if (m_pauseLeft > 1e-6f) return false;
    m_moving = false;
    return true;
}
