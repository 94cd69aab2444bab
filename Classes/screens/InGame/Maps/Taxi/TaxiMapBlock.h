#pragma once
// A square of the taxi map. The taxi stands (square type 26) show a gate, a stand decoration
// on the board layer and the in-use and leaving looks; every square bounces and sweeps under
// the taxi, lights its corner when the taxi turns, and the start square warns of a player who
// moves backwards.
#include <string>
#include <vector>

#include "screens/InGame/CObjectBlock.h"

class CCZqSpriteACT;

class TaxiMapBlock : public CObjectBlock {
public:
    static constexpr const char* kTaxiFile = "spr/taxi.zqspr";
    static constexpr int kTypeTaxiStand = 26;
    // Board-layer tags of a stand, each plus the side number.
    static constexpr int kTagStandDeco = 5980, kTagInUseStart = 5984, kTagInUseIdle = 5988, kTagLeaving = 5992;
    // Tags on the square's sprite.
    static constexpr int kTagStandOpening = 5974, kTagGate = 9, kTagStartWarning = 10, kTagSweep = 11;
    static constexpr int kTelStandOpening = 351;
    static constexpr int kActionRaise = 101;
    static constexpr int kStateSelectable = 3;
    static constexpr int kPopupZ = 0x4000, kTagTransferPopup = 79, kTagScriptGuide = -99, kScriptButton = 11;

    // One step of the bounce under the taxi: a vertical move over seconds.
    struct BounceStep {
        float dy;
        float seconds;
    };

    static TaxiMapBlock* node();
    // A playing scene of the taxi file; null when it cannot be made.
    static CCZqSpriteACT* taxiSprite(const std::string& scene, bool loop, bool selfRemoving);
    static CObjectBlock* createBlock(int mapKind, int index);

    void OnMessage(defaulTel* tel) override;
    // The base looks, with the stand's nodes and the square sprite's warning and sweep along.
    void blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) override;
    void blockUp(bool raise, bool mark) override;
    void blockDown() override;
    void blockPosOrigin() override;
    // A taxi stand's selection looks ("_taxi_%d" marked, "taxi_%d" flashed); others the base's.
    void renderBlockSelect(bool point) override;
    void SpecialBlockBaseTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs);

    // True on a taxi stand.
    bool IsSpecialRgn() const override;
    // The base tap; in the scripted tutorial a tap on the selectable square the script waits
    // for presses its button 11, returns every square to normal and closes the transfer popup.
    void clickBlock() override;
    // ---- the stand's looks ----
    void AddSpecialBlockBlockSprite();
    void AddSpecialBlockStandDecoSprite(engine::Node* sender);
    void BLOCK_EFFECT_TAXI_MAP_SPECIAL_BLOCK_OPENING(int delayMs, CStateMachine* sender);
    void SpecialBlockStandDecoTurnOn(engine::Node* sender);
    void UseSpecialBlockEffectStart();
    void UseSpecialBlockEffectEnd();

    // ---- under the taxi ----
    // The eight moves of the bounce for a scale (clamped to 0..1); they sum to 0.
    static std::vector<BounceStep> bounceTaxiSteps(float scale);
    // Bounces the square and its nodes; ignored while it bounces or its record forbids it.
    void blockBounceTaxi(float scale);
    void effectMoveTaxi();
    void showCorneringEffect();
    // The start square's warning of a backwards move, on or off.
    void SetStartBlockGKReverseEffect(bool on);

protected:
    TaxiMapBlock() = default;
    int standSide() const { return getSide(); }
    // The stand's nodes on the board layer (a taxi stand only) and the sprite's children 10, 11.
    std::vector<engine::Node*> standNodes() const;
    std::vector<engine::Node*> spriteMarks() const;
    void raiseMarks();
    engine::Node* boardLayer() const { return getParent(); }
    bool isCornerSquare() const { return isCorner(m_index, m_lineBlockNum); }

    engine::Vec2 m_standPosition;
};
