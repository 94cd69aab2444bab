#pragma once
// The coin of the coin toss: a lit 3-D model that is thrown up, bounces three times to its
// landing point and spins over the whole move into the rotation that shows the side the server
// drew, with a planar shadow cast on the height of an invisible ground marker.
#include "ui/CCZqModel.h"
#include "engine/Types.h"
#include "zqrender/ZqMath.h"

class cCoinObject : public CCZqModel {
public:
    static constexpr float kDegree = 0.017453f;  // one degree in radians, to five digits
    static constexpr float kMinLandingGap = 80.0f;
    static constexpr int kMaxLandingDraws = 64;  // draws before the farthest landing point is kept

    // Autoreleased; null when the model file cannot be loaded.
    static cCoinObject* newCoin(const char* file);
    // Seeds the roll's draws; negative: the random device.
    static void SetRandomSeed(long long seed);

    // Throws the coin from where it stands toward home over throwTime, then three bounces; face
    // 1 ends on one side, any other value on the other. With other, lands 80 or more from
    // other's landing point. mode does not change the roll.
    void rollCoin(const engine::Vec2& home, float throwTime, int face, cCoinObject* other, int mode);
    void generateJumpPosition(const engine::Vec2& home, engine::Vec2* p1, engine::Vec2* p2, engine::Vec2* p3);
    void CoinThrowEffectSound(engine::Node* node);
    void DiceBounceEffectSound(engine::Node* node);

    // ---- what the game and tests read ----
    const engine::Vec2& getLandingPoint() const { return m_landingPoint; }
    float getElapsed() const { return m_elapsed; }

    void onEnter() override;
    void update(float dt) override;
    void onDraw(const engine::Mat4& transform, uint32_t flags) override;
    void onAfterDraw() override;

protected:
    cCoinObject();
    void computeLift();
    void applyRotation();
    void drawShadow(class CZqGLVexoV3& handler);

    engine::Vec2 m_landingPoint;
    float m_spinDuration = 1.0f;
    ZqVector3 m_startRotation;
    ZqVector3 m_endRotation;
    ZqVector3 m_currentRotation;
    bool m_stepScheduled = false;
    float m_elapsed = 0;
    engine::Node* m_groundMarker = nullptr;  // child, hidden
    float m_lift = 0;
};
