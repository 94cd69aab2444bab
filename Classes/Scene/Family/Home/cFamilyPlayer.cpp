/*
 * Shows one player's character in the family home: an animated, tinted sprite with a shadow and,
 * for the user's own character, a mark. The parts are children found again by tag, so the sprite
 * must be attached before it can be coloured or switched to another animation. Static helpers work
 * out scale, drawing order, jump count and touch area from plain numbers. advanceMove times a move
 * that was already set up and reports its end.
 */
#include "Scene/Family/Home/cFamilyPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "RenderBridge/CCZqSprite.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"
#include "Util/Data/RondelItemManager.h"
#include "Util/cUtil.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"

namespace {
constexpr int kZShadow = 2;
constexpr int kZMyselfMark = 2;
constexpr int kZSprite = 3;
}  // namespace

cFamilyPlayer* cFamilyPlayer::createFamilyPlayer(int64_t userUID, int itemInfoUID, int colorIndex, int playerIndex,
                                                 float startRatio) {
    auto* player = new cFamilyPlayer;
    // Either step may fail; the player is not yet in the autorelease pool, so it is deleted
    // directly.
    if (!player->init() || !player->initFamilyPlayer(userUID, itemInfoUID, colorIndex, playerIndex, startRatio)) {
        delete player;
        return nullptr;
    }
    player->autorelease();
    return player;
}

cFamilyPlayer::~cFamilyPlayer() = default;

bool cFamilyPlayer::initFamilyPlayer(int64_t userUID, int itemInfoUID, int colorIndex, int playerIndex,
                                     float startRatio) {
    m_userUID = userUID;
    m_colorIndex = colorIndex;
    m_playerIndex = playerIndex;
    setAnchorPoint(engine::Vec2(0, 0));
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    const _ITEM_INFO* item = items ? items->GetItemInfo(itemInfoUID) : nullptr;
    if (!item) return false;
    m_spriteFile = spriteFile(item->inGameSpr, sizeof item->inGameSpr);
    if (m_spriteFile.empty()) {
        engine::logError("family home: character item %d has no usable sprite name", itemInfoUID);
        return false;
    }
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(m_spriteFile.c_str(), "Idle", false);
    if (!sprite) {
        engine::logError("family home: character sprite %s has no Idle", m_spriteFile.c_str());
        return false;
    }
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    sprite->aniSetProgressRatio(startRatio);
    addChild(sprite, kZSprite, kTagSprite);
    m_animation = "Idle";
    // Must follow addChild, because characterSprite finds the sprite by tag.
    changePlayerColor(colorIndex);
    removeChildByTag(kTagShadow);
    // The shadow is optional: if its scene is missing, the player is still created.
    if (CCZqSprite* shadow = CCZqSprite::spriteMultiSceneWithFile(kHomeSpriteFile, "player_shadow_char", false)) {
        shadow->aniSetPlayLoop(false);
        shadow->playAnimation();
        addChild(shadow, kZShadow, kTagShadow);
    }
    return true;
}

CCZqSprite* cFamilyPlayer::characterSprite() const { return dynamic_cast<CCZqSprite*>(getChildByTag(kTagSprite)); }

void cFamilyPlayer::changePlayerColor(int colorIndex) {
    CCZqSprite* sprite = characterSprite();
    if (!sprite) return;
    XOVERRIDETRACKINFO* track = cUtil::getPlayerColorTrack(sprite, "<scene>tcv", 1);
    // Without the track the new index is not stored, so m_colorIndex keeps its former value.
    if (!track) return;
    m_colorIndex = colorIndex;
    const engine::Color4B c = tintColour(colorIndex);
    // Sets one bit and keeps the track's other flags.
    track->byFlags |= 8;
    track->color = ZqColorB(c.r, c.g, c.b, c.a);
}

void cFamilyPlayer::setMyself(bool on) {
    m_myself = on;
    // Removing first keeps repeated calls with true from stacking marks.
    removeChildByTag(kTagMyselfMark);
    if (!on) return;
    if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kHomeSpriteFile, "player_myself_eft", false)) {
        mark->aniSetPlayLoop(true);
        mark->playAnimation();
        addChild(mark, kZMyselfMark, kTagMyselfMark);
    }
}

void cFamilyPlayer::playAnimation(const char* name, bool loop) {
    if (!name || m_animation == name) return;
    CCZqSprite* sprite = characterSprite();
    // The name is stored after the switch succeeds, so a failed switch can be asked for again.
    if (!sprite || !sprite->setMultiSceneWithName(name, true)) return;
    m_animation = name;
    sprite->aniSetPlayLoop(loop);
    // Tints the sprite again after the scene change, so the new animation has the player's colour
    // too.
    changePlayerColor(m_colorIndex);
    if (!loop) sprite->playEndTarget(this, &cFamilyPlayer::callbackEndIdleAnimation);
}

void cFamilyPlayer::callbackEndIdleAnimation(engine::Node*) {
    // Ignores an end callback that arrives when Idle is already the current animation.
    if (m_animation != "Idle") endAnimation();
}

engine::Color4B cFamilyPlayer::tintColour(int colorIndex) {
    static const engine::Color4B kTints[] = {
        {255, 36, 30, 255}, {50, 122, 255, 255}, {255, 187, 56, 255},
        {17, 209, 86, 255}, {255, 99, 209, 255}, {65, 209, 240, 255},
    };
    // The bound follows the six table entries and must change with them; other indices give a
    // fully transparent colour.
    if (colorIndex < 0 || colorIndex > 5) return {0, 0, 0, 0};
    return kTints[colorIndex];
}

std::string cFamilyPlayer::spriteFile(const char* inGameSpr, size_t width) {
    if (!inGameSpr) return {};
    size_t n = 0;
    while (n < width && inGameSpr[n] != '\0') ++n;
    // n equal to width means no terminator was found, and such a name is refused like an empty
    // one.
    if (n == 0 || n == width) return {};
    const std::string name(inGameSpr, n);
    // Keeps the result directly under "spr/": "hero.zqspr" becomes "spr/hero.zqspr", while
    // "a/hero.zqspr" gives an empty string.
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) return {};
    return "spr/" + name;
}

// Scales linearly from bottom to top: 100 and 60 percent at y 400 of 800 give 0.8. y is not
// clamped, so a value outside the room extrapolates.
float cFamilyPlayer::scaleByDistance(float y, int bottomPercent, int topPercent, int roomHeight) {
    const float s0 = bottomPercent / 100.f;
    const float s1 = topPercent / 100.f;
    if (roomHeight <= 0) return s0;
    return s0 - (s0 - s1) * (y / static_cast<float>(roomHeight));
}

int cFamilyPlayer::jumpCount(float distance, int step) {
    if (step == 0) return 1;
    // Counts whole steps, at least one: distance 250 with step 100 gives 2, distance 40 gives 1.
    return std::max(1, static_cast<int>(distance / static_cast<float>(step)));
}

int cFamilyPlayer::standingZOrder(float roomHeight, float y, int furnitureOffset) {
    return std::max(0, static_cast<int>(std::trunc(roomHeight - y)) + furnitureOffset);
}

int cFamilyPlayer::walkingZOrder(float roomHeight, int furnitureOffset) {
    // One more than a standing player gets at y 0 with the same offset: for height 640 that is 641
    // against 640.
    return std::max(0, furnitureOffset + static_cast<int>(std::trunc(roomHeight + 1)));
}

// Picks one of four offsets by side and height. An x equal to furnitureX counts as right, and a y
// equal to the border as lower.
int cFamilyPlayer::furnitureOffset(const FamilyLayoutRow& row, float x, float y, float furnitureX) {
    if (row.bCollision != 1) return 0;
    if (x < furnitureX) return y > row.iLeftBorderY ? row.iLeftUpperZ : row.iLeftLowerZ;
    return y > row.iRightBorderY ? row.iRightUpperZ : row.iRightLowerZ;
}

bool cFamilyPlayer::touchHit(engine::Vec2 position, float spriteWidth, float spriteHeight, engine::Vec2 point) {
    // The area is centred on x and rises from y, edges included. At (100, 50) with a capped size
    // of 60 by 80 it spans x 70 to 130 and y 50 to 130.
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
        // Time beyond the walk counts towards the pause: 0.2 s of walk left and a dt of 0.5 leave
        // 0.3 for it.
        dt = -m_walkLeft;
        m_walkLeft = 0;
    }
    setPosition(m_moveTarget);
    m_pauseLeft -= dt;
    // The small tolerance lets a rounding remainder count as finished, so the move does not last
    // an extra frame. True is returned once per move, since m_moving is then off.
    if (m_pauseLeft > 1e-6f) return false;
    m_moving = false;
    return true;
}

bool cFamilyPlayer::checkTouchPlayer(engine::Vec2 point) const {
    CCZqSprite* sprite = characterSprite();
    engine::Rect bound;
    if (!sprite || !isVisible() || !sprite->aniGetBoundingRect(&bound, true)) return false;
    // Just the size of the bounds is used, scaled with the node; point must be in the same space
    // as the player's position.
    return touchHit(position(), bound.size.width * getScale(), bound.size.height * getScale(), point);
}
