/*
 * Shows one family member in the home room as a node whose parts (shadow, own-player mark,
 * character sprite, name tag, effect) are children found by tag. createFamilyPlayer builds the
 * sprite and shadow; the mark, name tag and effects are added by later calls. Since parts are
 * looked up when needed, most methods do nothing if theirs is absent. Animations and effects run
 * to an end callback that returns the sprite to Idle or takes the effect away, and the exit effect
 * finally removes the player itself. The functions at the end are plain calculations for scale,
 * draw order, jumps and touches.
 */
#include "cFamilyPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "model/Family/cFamilyMemberInfo.h"
#include "screens/Family/FamilyUi.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/OptionGroupCodes.h"
#include "model/MathUtil.h"
#include "model/cOption.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"

namespace {
// Higher values draw in front: the shadow and the own-player mark lie under the sprite, the name
// tag above it, and effects over everything.
constexpr int kZShadow = 2;
constexpr int kZMyselfMark = 2;
constexpr int kZSprite = 3;
constexpr int kZNickName = 4;
constexpr int kZEffect = 5;

// Gives 0 to 0.99 in steps of a hundredth, so 57 becomes 0.57 and the very end of an animation is
// not hit.
float randomRatio() { return static_cast<float>(GetRandomValue(0, 99) % 100) / 100.f; }
}  // namespace

cFamilyPlayer* cFamilyPlayer::createFamilyPlayer(int64_t userUID, int itemInfoUID, int colorIndex, int playerIndex) {
    auto* player = new cFamilyPlayer;
    // The object is autoreleased only after both init steps succeed, which is why the failure path
    // can delete it directly.
    if (!player->init() || !player->initFamilyPlayer(userUID, itemInfoUID, colorIndex, playerIndex)) {
        delete player;
        return nullptr;
    }
    player->autorelease();
    return player;
}

cFamilyPlayer::~cFamilyPlayer() = default;

bool cFamilyPlayer::initFamilyPlayer(int64_t userUID, int itemInfoUID, int colorIndex, int playerIndex) {
    m_userUID = userUID;
    m_colorIndex = colorIndex;
    m_playerIndex = playerIndex;
    setAnchorPoint(engine::Vec2(0, 0));
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    const _ITEM_INFO* item = items ? items->GetItemInfo(itemInfoUID) : nullptr;
    if (!item) return false;
    const std::string file = spriteFile(item->inGameSpr, sizeof item->inGameSpr);
    if (file.empty()) {
        engine::logError("family home: character item %d has no usable sprite name", itemInfoUID);
        return false;
    }
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), "Idle", false);
    if (!sprite) {
        engine::logError("family home: character sprite %s has no Idle", file.c_str());
        return false;
    }
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    // A random starting point keeps characters with the same sprite from moving in step.
    sprite->aniSetProgressRatio(randomRatio());
    addChild(sprite, kZSprite, kTagSprite);
    m_animation = "Idle";
    // Has to come after addChild, because changePlayerColor finds the sprite by its tag. A missing
    // shadow below does not make the init fail, unlike a missing sprite.
    changePlayerColor(colorIndex);
    removeChildByTag(kTagShadow);
    if (CCZqSprite* shadow = CCZqSprite::spriteMultiSceneWithFile(kHomeSpriteFile, "player_shadow_char", false)) {
        shadow->aniSetPlayLoop(false);
        shadow->playAnimation();
        addChild(shadow, kZShadow, kTagShadow);
    }
    return true;
}

cFamilyHomeScene* cFamilyPlayer::homeScene() {
    return dynamic_cast<cFamilyHomeScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_FAMILY_HOME));
}

CCZqSprite* cFamilyPlayer::characterSprite() const { return dynamic_cast<CCZqSprite*>(getChildByTag(kTagSprite)); }

void cFamilyPlayer::changePlayerColor(int colorIndex) {
    CCZqSprite* sprite = characterSprite();
    if (!sprite) return;
    XOVERRIDETRACKINFO* track = cUtil::getPlayerColorTrack(sprite, "<scene>tcv", 1);
    // Without a sprite or colour track the method leaves m_colorIndex at its former value.
    if (!track) return;
    m_colorIndex = colorIndex;
    const engine::Color4B c = tintColour(colorIndex);
    track->byFlags |= 8;
    track->color = ZqColorB(c.r, c.g, c.b, c.a);
}

// The flag also chooses the name tag's scene and which option governs its visibility, but an
// existing tag is not rebuilt here; initUserNickNameUI must run afterwards for it to follow.
void cFamilyPlayer::setMyself(bool on) {
    m_myself = on;
    removeChildByTag(kTagMyselfMark);
    if (on) playMyselfEffect();
}

void cFamilyPlayer::playMyselfEffect() {
    removeChildByTag(kTagMyselfMark);
    if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kHomeSpriteFile, "player_myself_eft", false)) {
        mark->aniSetPlayLoop(true);
        mark->playAnimation();
        addChild(mark, kZMyselfMark, kTagMyselfMark);
    }
}

// ---- name tag ----

bool cFamilyPlayer::nickNameSwitchOn() const {
    const cOption* option = cGlobal::sharedClass()->getOption();
    // Without options the name tags are shown.
    if (!option) return true;
    return m_myself ? option->getFamilyMyNickNameShow() : option->getFamilyOtherNickNameShow();
}

void cFamilyPlayer::initUserNickNameUI(bool) {
    removeChildByTag(kTagNickName);
    CCZqUILayer* tag =
        CCZqUILayer::simpleUI(kHomeSpriteFile, m_myself ? "player_nickname_ui_myself" : "player_nickname_ui_other");
    if (!tag) return;
    std::string nick;
    // A user the family manager does not know gets a tag with an empty name.
    if (cFamilyMemberInfo* member = cFamilyManager::sharedClass()->getMember(m_userUID))
        nick = familyui::field(member->getFamilyMemberInfo().szNickName, sizeof member->getFamilyMemberInfo().szNickName);
    familyui::setLabel(tag, "<text>nick_name", nick);
    tag->setVisible(nickNameSwitchOn());
    addChild(tag, kZNickName, kTagNickName);
    // Needs the tag to be a child already, as it is looked up by its tag number.
    setHeadTopPositionNickNameUI();
}

void cFamilyPlayer::setNickNameVisible(bool on) {
    if (engine::Node* tag = getChildByTag(kTagNickName)) tag->setVisible(on);
}

void cFamilyPlayer::setHeadTopPositionNickNameUI() {
    if (homeOption(OPT_FAMILY_Player_NickName_UI_Head_Top_On) != 1) return;
    CCZqSprite* sprite = characterSprite();
    engine::Node* tag = getChildByTag(kTagNickName);
    if (!sprite || !tag) return;
    const float progress = sprite->aniGetProgressRatio();
    // The sprite is measured at the start of its animation, so the height does not depend on the
    // frame being shown. The progress is put back before the result is checked, so a failed
    // measurement does not leave the animation rewound.
    sprite->aniSetProgressRatio(0);
    engine::Rect bound;
    const bool measured = sprite->aniGetBoundingRect(&bound, true);
    sprite->aniSetProgressRatio(progress);
    if (!measured) return;
    float top = bound.origin.y + bound.size.height;
    // With a bound starting at -5 and 120 high, top is 115; in the teleport setting a distance
    // scale of 0.8 lowers it to 92.
    if (homeOption(OPT_FAMILY_Player_Move_Jump_Distance_Interval) == kTeleportStep)
        top *= getScaleByDistance(getPositionY());
    tag->setPosition(engine::Vec2(tag->getPositionX(), top));
}

// ---- visibility and effects ----

void cFamilyPlayer::setVisiblePlayerExcludeFrontEffect(bool visible) {
    // The effect child is left out on purpose of the list, so an exit or move effect keeps playing
    // while the character vanishes. The name tag comes back only if its option allows it.
    for (int t : {kTagShadow, kTagMyselfMark, kTagSprite})
        if (engine::Node* part = getChildByTag(t)) part->setVisible(visible);
    setNickNameVisible(visible && nickNameSwitchOn());
}

void cFamilyPlayer::setVisibleShadow(bool visible) {
    if (engine::Node* shadow = getChildByTag(kTagShadow)) shadow->setVisible(visible);
}

std::string cFamilyPlayer::effectName() const {
    auto* effect = dynamic_cast<CCZqSprite*>(getChildByTag(kTagEffect));
    return effect ? effect->getMultiSceneName(effect->aniGetDrawingNo()) : std::string();
}

// Holds one effect at a time, replacing any earlier one, and returns its length in seconds or 0
// when it cannot be loaded. The effect stays a child after it ends unless the end callback removes
// it.
float cFamilyPlayer::playEffect(const char* name, void (cFamilyPlayer::*end)(engine::Node*)) {
    removeChildByTag(kTagEffect);
    CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kHomeSpriteFile, name, false);
    if (!effect) return 0;
    effect->aniSetPlayLoop(false);
    if (homeOption(OPT_FAMILY_Player_Move_Jump_Distance_Interval) == kTeleportStep)
        effect->setScale(getScaleByDistance(getPositionY()));
    if (end) effect->playEndTarget(this, end);
    effect->playAnimation();
    addChild(effect, kZEffect, kTagEffect);
    return effect->getMultiSceneLength(name);
}

void cFamilyPlayer::playHomeEnterEffect() { playEffect("player_enter_eft", &cFamilyPlayer::callbackEndEnterEffect); }

void cFamilyPlayer::callbackEndEnterEffect(engine::Node* sender) {
    if (sender) sender->removeFromParent();
}

void cFamilyPlayer::playHomeExitEffectAndRemove() {
    // Must precede the runAction below, which it would otherwise cancel along with the old moves.
    stopAllActions();
    playEffect("player_exit_eft", &cFamilyPlayer::callbackEndExitEffectAndRemove);
    // A missing child means the effect could not be loaded. Its end callback would then never
    // come, so the player is removed right away.
    if (!getChildByTag(kTagEffect)) {
        removeFromParent();
        return;
    }
    float hide = 0;
    // The moment to hide the character is read from the "player_hide" script entry of the move-out
    // effect; if that sprite cannot be loaded, the delay is 0.
    if (CCZqSprite* script = CCZqSprite::spriteMultiSceneWithFile(kHomeSpriteFile, "player_move_out_eft", false)) {
        const XSCRIPTINFO* info = script->getScriptInfo("player_move_out_eft", "player_hide");
        hide = familyScriptSeconds(info ? info->szText : nullptr);
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(hide),
                                       engine::CallFunc::create([this] { hidePlayer(); }), nullptr));
}

// The effect goes first because it is a child of this node. Removing the player may destroy it, so
// nothing may follow the last call.
void cFamilyPlayer::callbackEndExitEffectAndRemove(engine::Node* sender) {
    if (sender) sender->removeFromParent();
    removeFromParent();
}

// No end callback is given, so this effect remains until the next one, such as the move-in effect,
// takes its place.
void cFamilyPlayer::playMoveOutEffect() { playEffect("player_move_out_eft", nullptr); }

void cFamilyPlayer::playMoveInEffect() { playEffect("player_move_in_eft", &cFamilyPlayer::callbackEndMoveInEffect); }

void cFamilyPlayer::callbackEndMoveInEffect(engine::Node* sender) {
    if (sender) sender->removeFromParent();
}

// ---- animations ----

void cFamilyPlayer::playAnimation(const char* name, bool loop, float ratio) {
    // Asking for the animation already playing returns here, so repeated calls do not restart it.
    if (!name || m_animation == name) return;
    CCZqSprite* sprite = characterSprite();
    if (!sprite || !sprite->setMultiSceneWithName(name, true)) return;
    m_animation = name;
    // The tint is applied again after the scene has been switched, so the character keeps its
    // colour in the new animation.
    changePlayerColor(m_colorIndex);
    sprite->aniSetPlayLoop(loop);
    sprite->aniSetProgressRatio(ratio);
    // A one-shot animation falls back to Idle through this callback; a looping one stays until
    // another is requested.
    if (!loop) sprite->playEndTarget(this, &cFamilyPlayer::callbackEndIdleAnimation);
}

void cFamilyPlayer::callbackEndIdleAnimation(engine::Node*) {
    if (m_animation != "Idle") playAnimation("Idle", true, randomRatio());
}

// ---- fixed rules ----

engine::Color4B cFamilyPlayer::tintColour(int colorIndex) {
    static const engine::Color4B kTints[] = {
        {255, 36, 30, 255}, {50, 122, 255, 255}, {255, 187, 56, 255},
        {17, 209, 86, 255}, {255, 99, 209, 255}, {65, 209, 240, 255},
    };
    // The bound must match the table's six rows. Index 1 gives {50, 122, 255, 255}; an index
    // outside 0 to 5 gives all zeros.
    if (colorIndex < 0 || colorIndex > 5) return {0, 0, 0, 0};
    return kTints[colorIndex];
}

std::string cFamilyPlayer::spriteFile(const char* inGameSpr, size_t width) {
    if (!inGameSpr) return {};
    size_t n = 0;
    while (n < width && inGameSpr[n] != '\0') ++n;
    // An empty field is refused, and so is one with no terminator within its width. "hero.zqspr"
    // becomes "spr/hero.zqspr", while a name holding a slash or two dots yields an empty string,
    // which the init treats as failure.
    if (n == 0 || n == width) return {};
    const std::string name(inGameSpr, n);
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) return {};
    return "spr/" + name;
}

float cFamilyPlayer::scaleByDistance(float y, int bottomPercent, int topPercent, int roomHeight) {
    // A missing option reads -1 and no scale is 0 or below: such a percent is the full size.
    const float s0 = (bottomPercent > 0 ? bottomPercent : kFullScalePercent) / 100.f;
    const float s1 = (topPercent > 0 ? topPercent : kFullScalePercent) / 100.f;
    if (roomHeight <= 0) return s0;
    // Linear between floor and top: with 100 and 60 percent, height 500 and y 250, the scale is 1
    // - 0.4 * 0.5 = 0.8. y is not clamped, so a position beyond the room continues the line.
    return s0 - (s0 - s1) * (y / static_cast<float>(roomHeight));
}

int cFamilyPlayer::jumpCount(float distance, int step) {
    if (step == 0) return 1;
    // Whole steps only, and at least one: distance 250 with step 100 gives 2 jumps, distance 40
    // gives 1. The test above keeps a step of 0 from dividing.
    return std::max(1, static_cast<int>(distance / static_cast<float>(step)));
}

int cFamilyPlayer::standingZOrder(float roomHeight, float y, int furnitureOffset) {
    // A lower y is nearer the viewer and draws in front: in a room 600 high, y 200 gives 400 and y
    // 100 gives 500, before the furniture offset. The result does not go below 0.
    return std::max(0, static_cast<int>(std::trunc(roomHeight - y)) + furnitureOffset);
}

int cFamilyPlayer::walkingZOrder(float roomHeight, int furnitureOffset) {
    // Ignores y. In a room 600 high it gives 601 plus the offset, one above what standingZOrder
    // returns at y 0 with the same offset.
    return std::max(0, furnitureOffset + static_cast<int>(std::trunc(roomHeight + 1)));
}

int cFamilyPlayer::furnitureOffset(const FamilyLayoutRow& row, float x, float y, float furnitureX) {
    if (row.bCollision != 1) return 0;
    // Ties are settled by the strict comparisons: x equal to furnitureX counts as the right side,
    // and y equal to the border counts as lower.
    if (x < furnitureX) return y > row.iLeftBorderY ? row.iLeftUpperZ : row.iLeftLowerZ;
    return y > row.iRightBorderY ? row.iRightUpperZ : row.iRightLowerZ;
}

bool cFamilyPlayer::touchHit(engine::Vec2 position, float spriteWidth, float spriteHeight, engine::Vec2 point) {
    const float w = std::min(kTouchWidth, spriteWidth);
    const float h = std::min(kTouchHeight, spriteHeight);
    // The box is centred on the position's x and stands on its y, edges included. If the width
    // comes out as 40, a player at x 100 is hit from 80 to 120.
    const float left = position.x - w / 2;
    return point.x >= left && point.x <= left + w && point.y >= position.y && point.y <= position.y + h;
}
