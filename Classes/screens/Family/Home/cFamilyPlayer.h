#pragma once
// A member's character in the family home, a node of the room layer: its shadow, own-character
// marker, tinted character sprite, name tag and effect as children, its balloons under the
// sprite, its size by height, its walk or teleport (one action sequence), its drawing order
// against the furniture and its touch area.
#include <cstdint>
#include <string>

#include "ui/CCZqNode.h"
#include "FamilyHomeTables.h"
#include "engine/Types.h"

class CCZqSprite;
class cFamilyHomeScene;
struct stFAM_HOME_PLAYER_INFO;

class cFamilyPlayer : public CCZqLayer {
public:
    // A character of the item `itemInfoUID`, its "Idle" started at a random point of its length;
    // null when the item row or the character sprite cannot be made.
    static cFamilyPlayer* createFamilyPlayer(int64_t userUID, int itemInfoUID, int colorIndex, int playerIndex);
    ~cFamilyPlayer() override;
    int64_t userUID() const { return m_userUID; }
    int colorIndex() const { return m_colorIndex; }
    // Writes the tint of `colorIndex` into the character sprite's "<scene>tcv" track.
    void changePlayerColor(int colorIndex);
    CCZqSprite* characterSprite() const;
    int playerIndex() const { return m_playerIndex; }
    engine::Vec2 position() const { return getPosition(); }
    float scale() const { return getScale(); }
    int zOrder() const { return getLocalZOrder(); }
    bool isMyself() const { return m_myself; }
    // Marks the user's own character and adds its looping marker (child 1002).
    void setMyself(bool on);
    void playMyselfEffect();

    // ---- name tag (child 1004) ----
    // The own or the others' tag with the member's nick name, visible by the saved switches.
    void initUserNickNameUI(bool);
    // The tag sits on the head top when option (1, 34) is 1.
    void setHeadTopPositionNickNameUI();
    // Shows or hides the name tag, whatever the switches say (the switches themselves changed).
    void setNickNameVisible(bool on);

    // ---- visibility and effects (child 1005) ----
    void setVisiblePlayerExcludeFrontEffect(bool visible);
    void hidePlayer() { setVisiblePlayerExcludeFrontEffect(false); }
    void showPlayer() { setVisiblePlayerExcludeFrontEffect(true); }
    void setVisibleShadow(bool visible);
    void playHomeEnterEffect();
    // The exit effect, the character hiding at its "player_hide" point; the character leaves the
    // room when the effect ends (at once without the effect).
    void playHomeExitEffectAndRemove();
    // The multi-scene of the current effect (empty when none).
    std::string effectName() const;

    // ---- moving: one sequence tagged 1000 ----
    // A confirmed move to (x, y): the record takes the target at once; the character walks
    // (option 35 points a jump) or, at -1, fades out and reappears there. The end of the own
    // move and its pause reopen the room's move gate.
    void movePlayerPos(stFAM_HOME_PLAYER_INFO* record, int x, int y);
    bool isMoving() const;
    void setPlayerMovePosition();
    void revertRequestInterval();
    float getScaleByDistance(float y) const;
    void adjustScaleByDistance(float y);
    // Sum of the z-order offsets of the colliding furniture this character overlaps.
    int adjustZorderByFurnitureCollision();
    void reorderPlayer();
    void reorderPlayerTopMost();

    // ---- balloons (under the character sprite, tag player index + 649) ----
    void showChatBalloon(const std::string& text);
    void showEmoticonBalloon(int number);
    void setMoveBalloon();

    // Plays the character sprite's multi-scene `name` from `ratio` of its length; a non-looping
    // one falls back to "Idle" at its end; the animation already playing is not restarted.
    void playAnimation(const char* name, bool loop = false, float ratio = 0.f);
    void callbackEndIdleAnimation(engine::Node* sender);
    const std::string& animation() const { return m_animation; }

    static constexpr int kTagShadow = 1001;
    static constexpr int kTagMyselfMark = 1002;
    static constexpr int kTagSprite = 1003;
    static constexpr int kTagNickName = 1004;
    static constexpr int kTagEffect = 1005;
    static constexpr int kTagMoveSequence = 1000;
    static constexpr int kTeleportStep = -1;  // walk step that fades out and reappears
    static constexpr float kTouchWidth = 50.f;
    static constexpr float kTouchHeight = 110.f;

    static int roomTag(int playerIndex) { return playerIndex + 2000; }
    static int balloonTag(int playerIndex) { return playerIndex + 649; }

    // The tint of a colour index 0..5 (alpha 255); any other index is (0, 0, 0, 0).
    static engine::Color4B tintColour(int colorIndex);
    // The character file "spr/" + the item's sprite name; empty when the name is empty,
    // unterminated within `width`, or holds "/" or "..".
    static std::string spriteFile(const char* inGameSpr, size_t width);
    // s0 - (s0 - s1) * y / H with s0, s1 in percent; H <= 0 gives s0. A percent below 1 (a
    // missing option) counts as the full size, 100.
    static constexpr int kFullScalePercent = 100;
    static float scaleByDistance(float y, int bottomPercent, int topPercent, int roomHeight);
    // The jumps of a walk of `distance` points with `step` points a jump (0: one jump).
    static int jumpCount(float distance, int step);
    static float walkSeconds(int jumps, int jumpHundredths) { return jumps * jumpHundredths * 0.01f; }
    // max(0, trunc(H - y) + furniture offset) standing; max(0, offset + trunc(H + 1)) walking.
    static int standingZOrder(float roomHeight, float y, int furnitureOffset);
    static int walkingZOrder(float roomHeight, int furnitureOffset);
    // The offset one colliding furniture at x `furnitureX` adds to a character at (x, y) that
    // overlaps it; 0 when the row does not collide.
    static int furnitureOffset(const FamilyLayoutRow& row, float x, float y, float furnitureX);
    // The touch area of this character's sprite at its position: min(50, w) wide centred on x,
    // min(110, h) high from y up.
    bool checkTouchPlayer(engine::Vec2 point) const;
    static bool touchHit(engine::Vec2 position, float spriteWidth, float spriteHeight, engine::Vec2 point);

    static constexpr const char* kHomeSpriteFile = "spr/Family_home.zqspr";

    void callbackEndMoveInEffect(engine::Node* sender);
    void callbackEndEnterEffect(engine::Node* sender);
    void callbackEndExitEffectAndRemove(engine::Node* sender);

private:
    cFamilyPlayer() = default;
    bool initFamilyPlayer(int64_t userUID, int itemInfoUID, int colorIndex, int playerIndex);
    static cFamilyHomeScene* homeScene();
    float roomHeight() const;
    // Replaces child 1005 with the effect `name`, played once, scaled one by one in teleport
    // mode; its end goes to `end`. Returns its length in seconds (0 when it cannot be made).
    float playEffect(const char* name, void (cFamilyPlayer::*end)(engine::Node*));
    void playMoveOutEffect();
    void playMoveInEffect();
    bool nickNameSwitchOn() const;
    // Shows `balloon` under the character sprite in place of the one there.
    void putBalloon(engine::Node* balloon);

    int64_t m_userUID = 0;
    int m_colorIndex = -1;
    int m_playerIndex = 0;
    bool m_myself = false;
    std::string m_animation;
};
