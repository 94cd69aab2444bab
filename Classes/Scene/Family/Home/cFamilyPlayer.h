#pragma once
// A member's character in the family home, a node of the room layer: its shadow, own-character
// marker and tinted character sprite as children, its size by height, walk (jumps and time),
// drawing order against the furniture and its touch area.
#include <cstdint>
#include <string>

#include "RenderBridge/CCZqNode.h"
#include "Scene/Family/Home/FamilyHomeTables.h"
#include "engine/Types.h"

class CCZqSprite;

class cFamilyPlayer : public CCZqLayer {
public:
    // A character of the item `itemInfoUID`, its "Idle" started at `startRatio` of its length;
    // null when the item row or the character sprite cannot be made.
    static cFamilyPlayer* createFamilyPlayer(int64_t userUID, int itemInfoUID, int colorIndex, int playerIndex,
                                             float startRatio);
    ~cFamilyPlayer() override;
    int64_t userUID() const { return m_userUID; }
    const std::string& spriteFileName() const { return m_spriteFile; }
    int colorIndex() const { return m_colorIndex; }
    // Writes the tint of `colorIndex` into the character sprite's "<scene>tcv" track.
    void changePlayerColor(int colorIndex);
    CCZqSprite* characterSprite() const;
    int playerIndex() const { return m_playerIndex; }
    engine::Vec2 position() const { return getPosition(); }
    float scale() const { return getScale(); }
    int zOrder() const { return getLocalZOrder(); }
    bool hasNickName() const { return m_nickName; }
    void setNickName(bool on) { m_nickName = on; }
    bool isMyself() const { return m_myself; }
    // Marks the user's own character and adds its looping marker (child 1002).
    void setMyself(bool on);
    // Starts a move to `target`: `walkSeconds` of walking (0 in teleport mode), then `pauseSeconds`
    // before the user may move again. The sequence replaces a running one.
    void startMove(engine::Vec2 target, int jumps, float walkSeconds, float pauseSeconds) {
        m_moveTarget = target;
        m_jumps = jumps;
        m_walkLeft = walkSeconds;
        m_pauseLeft = pauseSeconds;
        m_moving = true;
    }
    // Moves the sequence on; true when it ended in this step (the walk and its pause are over).
    bool advanceMove(float dt);
    bool isMoving() const { return m_moving; }
    int lastJumps() const { return m_jumps; }

    // The one balloon a character carries: a chat text, or an emoticon number (-1 for none).
    void showChatBalloon(const std::string& text) {
        m_balloonText = text;
        m_balloonEmoticon = -1;
        m_hasBalloon = true;
    }
    void showEmoticonBalloon(int number) {
        m_balloonText.clear();
        m_balloonEmoticon = number;
        m_hasBalloon = true;
    }
    bool hasBalloon() const { return m_hasBalloon; }
    const std::string& balloonText() const { return m_balloonText; }
    int balloonEmoticon() const { return m_balloonEmoticon; }
    // Plays the character sprite's multi-scene `name`; a non-looping one falls back to "Idle" at
    // its end; the same animation is not restarted.
    void playAnimation(const char* name, bool loop = false);
    void endAnimation() { playAnimation("Idle", true); }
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
    // s0 - (s0 - s1) * y / H with s0, s1 in percent; H <= 0 gives s0.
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
    // The touch area: min(50, w) wide centred on x, min(110, h) high from y up.
    // The touch area of this character's sprite at its position.
    bool checkTouchPlayer(engine::Vec2 point) const;
    static bool touchHit(engine::Vec2 position, float spriteWidth, float spriteHeight, engine::Vec2 point);

    static constexpr const char* kHomeSpriteFile = "spr/Family_home.zqspr";

private:
    cFamilyPlayer() = default;
    bool initFamilyPlayer(int64_t userUID, int itemInfoUID, int colorIndex, int playerIndex, float startRatio);

    int64_t m_userUID = 0;
    std::string m_spriteFile;
    int m_colorIndex = -1;
    int m_playerIndex = 0;
    bool m_nickName = false;
    bool m_myself = false;
    engine::Vec2 m_moveTarget;
    int m_jumps = 0;
    float m_walkLeft = 0;
    float m_pauseLeft = 0;
    bool m_moving = false;
    bool m_hasBalloon = false;
    std::string m_balloonText;
    int m_balloonEmoticon = -1;
    std::string m_animation;
};
