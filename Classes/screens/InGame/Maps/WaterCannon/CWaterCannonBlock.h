#pragma once
// A square of the water cannon map: the cannon-centre effects of a type-24 square in their idle,
// start, work and end forms, the jet of its side (installed after the previous jet's end, kept
// and removed with timed animations), the remote-build effect, the bonus square's open effect,
// the piece z-order above the jets and arrows, and the three choice states with their taps.
#include "screens/InGame/CObjectBlock.h"

class CWaterCannonBlock : public CObjectBlock {
public:
    static constexpr int TEL_BUILD_BASE = 351;
    static constexpr int TEL_INSTALL = 352;
    static constexpr int TEL_REMOTE_BUILD_EFFECT = 354;
    static constexpr int kActionRaise = 101;
    static constexpr int kInstallDoneDelayMs = 750;

    static CWaterCannonBlock* node();
    static CWaterCannonBlock* createBlock(int mapKind, int index);
    ~CWaterCannonBlock() override;

    void Enter() override;
    void Exit() override;
    void OnMessage(defaulTel* tel) override;
    void blockPosOrigin() override;
    void blockUp(bool raise, bool mark) override;
    void blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) override;
    void blockTintNormal(float seconds) override;
    void refresh() override;
    void clickBlock() override;
    bool GetIsShowPossibleSelectBlockMark() override;
    int BLOCK_MINIGAME_OPEN_EFFECT() override;
    int GetAniTimeBonusGameBlockOpenEff() override;
    // The island overlay sits just under and over the piece z-order of this map.
    void BLOCK_EFFECT_ISLAND(int delayMs, CStateMachine* sender) override;
    void BLOCK_DELETE_EFFECT_ISLAND(int delayMs, CStateMachine* sender) override;

    // A cannon centre (square type 24).
    bool IsSpecialRgn() const override;
    // The z-order a piece on this square takes: the base value, raised above this side's jet
    // when the square lies in its reach (square 15 also above side 2's jet while side 1 has
    // none) and above this side's range arrow.
    int getWaterPlayerZorder() const;

    void BLOCK_WATERCANNON_BUILD_BASE(int delayMs, CStateMachine* sender);
    void BLOCK_WATERCANNON_INSTALL(int delayMs, CStateMachine* sender, bool refresh);
    // Always at once; *durationMs (may be null) receives the end animation's length + 100 ms,
    // or 0 without a jet.
    void BLOCK_WATERCANNON_REMOVE(int delayMs, CStateMachine* sender, int* durationMs);
    // *durationMs (may be null) receives at once the moment the building shows, in ms.
    void BLOCK_WATERCANNON_REMOTE_BUILD_EFFECT(int delayMs, CStateMachine* sender, int* durationMs);

    void setSpecialBlockEffectIdle(engine::Node* unused);
    void setSpecialBlockEffectStart(engine::Node* unused);
    void setSpecialBlockEffectWork(engine::Node* unused);
    void setSpecialBlockEffectEnd(engine::Node* unused);
    void RemoveSpecialBlockEffect();
    void PlayInactiveEffect(engine::Node* unused) { setSpecialBlockEffectIdle(unused); }
    CCZqSpriteACT* createRemoteBuildEffect();
    void SpecialBlockEffectPosUpDown(int tag, bool up);

protected:
    CWaterCannonBlock() = default;

private:
    // form 0 idle, 1 start, 2 work, 3 end.
    void addCentreEffects(int form);
    void installNow(bool refresh);
    void wetPieces();
    engine::Node* jetSprite() const;
};
