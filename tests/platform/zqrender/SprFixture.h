#pragma once
// Loads the sprite fixtures of tests/fixtures/zqspr.
#include <string>

#include "zqrender/ZqSprite.h"

inline std::string sprFixturePath(const char* name) { return std::string(GAME_FIXTURE_DIR) + "/zqspr/" + name; }

// Holds one share of a fixture sprite for a test.
class SprHandle {
public:
    explicit SprHandle(const char* name) : m_sprite(ZqSprite::Sprite(sprFixturePath(name).c_str())) {}
    ~SprHandle() {
        if (m_sprite) m_sprite->Release();
    }
    SprHandle(const SprHandle&) = delete;
    SprHandle& operator=(const SprHandle&) = delete;
    ZqSprite* get() const { return m_sprite; }
    ZqSprite* operator->() const { return m_sprite; }
    ZqXSprAni* ani() const { return m_sprite->GetXSprAni(); }

private:
    ZqSprite* m_sprite;
};
