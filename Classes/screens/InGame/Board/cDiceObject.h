#pragma once
// One rolling die of a throw: a lit 3-D model that hops three times from the thrower's HUD to
// its resting point while it spins into the orientation that shows the face the server threw,
// with a planar shadow, a trail of effect sprites, floor effects on its bounces and the dice
// item's sounds. The die decides nothing: the face and the item come from outside.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/CCZqModel.h"
#include "engine/Types.h"

struct DiceEffectInfo;
class CZqGLVexoV3;

// The board's odd/even record of one button set (8 bytes).
struct stDiceOddEven {
    int32_t choice = 0;  // 0 none, 1 odd, 2 even
    uint8_t counted = 0;
    uint8_t oddSelected = 0;
    uint8_t evenSelected = 0;
    uint8_t recordChoice = 1;
    void clear() {
        choice = 0;
        counted = oddSelected = evenSelected = 0;
        recordChoice = 1;
    }
};
static_assert(sizeof(stDiceOddEven) == 8, "stDiceOddEven is 8 bytes");

class cDiceObject : public CCZqModel {
public:
    // The lit textured program the dice draw with; registered in the engine's program cache.
    static constexpr const char* kLitProgramName = "XwShaderPositionTexture_uLight";
    static constexpr const char* kDefaultModel = "model/Dice_Default.ASE";
    static constexpr float kHopDuration[3] = {0.4f, 0.4f, 0.1f};
    static constexpr float kMinRestDistance = 80.0f;
    static constexpr int kMaxRestDraws = 32;  // draws of the hop points before the farthest is kept

    struct Emitter {
        std::string file, scene;
        float rate = 0;  // sprites per second at the start of the roll
        int opacity = 255;
        float lastEmission = 0;
    };

    // ---- creation ----
    // A die of the item (-1 the default die) at enchant level g of at most t; null when the
    // model does not load, else autoreleased.
    static cDiceObject* newDice(int itemId, int enchant, int maxEnchant);
    // The item's die, hidden, with its effect sprite attached, so both are cached before a
    // throw; null when the model does not load (autoreleased otherwise).
    static cDiceObject* PreLoad(int itemId);
    // "model/Dice_Default.ASE", or "model/" + the item's in-game file when the item has one.
    static std::string ModelFileOf(int itemId);
    // Makes the lit program and adds it to the program cache (once per context; true when it
    // is there).
    static bool RegisterLitProgram();
    // Seeds the draws of hop points, orientations and hop heights; negative: the random device.
    static void SetRandomSeed(long long seed);

    ~cDiceObject() override;

    // ---- the roll ----
    // Starts the roll to target after delay seconds, ending on face 1..6 (another face does
    // nothing); with other, rests at least 80 units from other's resting point when 32 draws
    // allow it, else at the farthest drawn.
    void rollDice(const engine::Vec2& target, float delay, int face, cDiceObject* other, bool sound);
    // The item's trail ("air01", "air02") from enchant level 4 on.
    void addDiceEffect();
    void generateJumpPosition(const engine::Vec2& target, engine::Vec2* p1, engine::Vec2* p2, engine::Vec2* p3);

    // ---- what the board and tests read ----
    const engine::Vec2& getFinalPosition() const { return m_finalPos; }
    float getJumpDuration() const { return m_duration; }
    float getRollTime() const { return m_time; }
    int getItemId() const { return m_itemId; }
    int getEnchant() const { return m_enchant; }
    int getMaxEnchant() const { return m_maxEnchant; }

    void onEnter() override;
    void update(float dt) override;
    void onDraw(const engine::Mat4& transform, uint32_t flags) override;
    void onAfterDraw() override;

    // Index of the bounce sound for a bounce: min(uniform 0..n, 3) with
    // n = (g + 1) / max(1, x / 3), x = t when t > 0 else 10.
    static int BounceSoundBound(int enchant, int maxEnchant);

protected:
    cDiceObject();
    bool initDice(int itemId, int enchant, int maxEnchant);
    void onBounce();
    void landingEffect();
    void emitTrail(float fraction);
    void computeLift();
    void drawShadow(CZqGLVexoV3& handler);
    const DiceEffectInfo* effectInfo() const;

    int m_itemId = -1;
    int m_enchant = 0;
    int m_maxEnchant = 0;
    engine::Vec2 m_finalPos;
    float m_scaleFactor = 1.0f;
    ZqVector3 m_startRot, m_finalRot, m_curRot;
    float m_duration = 0;
    float m_time = 0;
    bool m_scheduled = false;
    bool m_rolling = false;
    engine::Node* m_groundTrack = nullptr;  // child, hidden
    float m_delay = 0;
    engine::Vec2 m_hop[3];
    float m_hopTime[3] = {0.4f, 0.4f, 0.1f};
    float m_hopHeight[3] = {0, 0, 0};
    int m_bounces = 0;
    std::vector<Emitter> m_emitters;
    float m_lift = 0;  // half the mesh's height after its own transform: rests it on a face
};
