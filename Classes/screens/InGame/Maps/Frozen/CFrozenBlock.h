#pragma once
// A square of the frozen map: the ice of the frozen road on its structures (laid, broken, the
// new-ice mark and the sync from its frozen flag), the frozen centre's gate, crystal and crystal
// ice with the four effects of its special function, the remote-build and rip-off effects, the
// three choice states of the frozen popups and their taps, and the tint, opacity, bounce and
// raise overrides that keep the ice with the square.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/InGame/CObjectBlock.h"

class CFrozenBlock : public CObjectBlock {
public:
    static constexpr int TEL_BUILD_BASE = 351;
    static constexpr int TEL_INSTALL_ICE = 352;
    static constexpr int TEL_REMOVE_ICE = 353;
    static constexpr int TEL_RIPOFF_EFFECT = 354;
    static constexpr int TEL_MARK_NEW_ICE = 355;
    static constexpr int TEL_UNMARK_NEW_ICE = 356;
    static constexpr int TEL_REMOTE_BUILD_EFFECT = 357;
    static constexpr int TEL_SPECIAL_FUNCTION_START_EFFECT = 358;
    static constexpr int TEL_SPECIAL_FUNCTION_FREEZE_EFFECT = 359;
    static constexpr int TEL_SPECIAL_FUNCTION_REMOTEBUILD_EFFECT = 360;
    static constexpr int TEL_SPECIAL_FUNCTION_DONE_EFFECT = 361;

    // How laid ice shows: with the chance-card icon (random ice) or marked new after its start.
    enum FROZEN_ICE_EFFECT { FROZEN_ICE_EFFECT_RANDOM = 1, FROZEN_ICE_EFFECT_NEW = 2 };

    // Children of the structure node.
    static constexpr int kTagGate = 9, kTagIce = 10, kTagIceBreak = 11;
    // The new-ice mark on the ice sprite.
    static constexpr int kTagNewIceMark = 1;
    // Board children: offsets from the square's effect z-order base (tag = z-order).
    static constexpr int kCrystalOffset = 11, kCrystalIceOffset = 12, kFunctionOffset = 14, kFreezeOffset = 15,
                         kRemoteFunctionOffset = 16;
    static constexpr int kTagRemoteBuildEffect = 5710;
    static constexpr int kActionRaise = 101;
    static constexpr int kMaskIceOpacity = 3199;
    static constexpr int kMaxRipoffDigits = 6;

    static CFrozenBlock* node();
    static CFrozenBlock* createBlock(int mapKind, int index);
    ~CFrozenBlock() override;

    void Enter() override;
    void OnMessage(defaulTel* tel) override;
    void blockPosOrigin() override;
    void blockUp(bool raise, bool mark) override;
    void blockOpacityNormal(float seconds) override;
    void blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) override;
    void blockTintNormal(float seconds) override;
    void changeStructOpacity(int mask, float seconds, uint8_t opacity) override;
    void blockBounce() override;
    void blockEarthquake() override;
    void renderBlockSelect(bool selected) override;
    void refresh() override;
    void clickBlock() override;

    // A frozen centre (region type 22).
    bool IsSpecialRgn() const override;
    bool IsActive() const { return m_specialActive; }
    // The art index of the frozen road file: centre side + 9, corner side + 5, else side + 1;
    // 0 without a region record.
    int IndexForFrozenMS() const;

    engine::Node* getStructNode() const;
    CCZqSpriteACT* GetIceSprite() const;
    void AddIceSprite(engine::Node* node);
    void AddRemoveIceSprite(engine::Node* node);
    void RemoveIceSprite();
    void AddIceIdleSprite();
    engine::Node* GetSpecialBlockIceSprite() const;
    void RemoveSpecialBlockIceSprite();
    void AddSpecialBlockIceIdleSprite();
    void FreezeSpecialBlockBase();
    void UnfreezeSpecialBlockBase();
    void PlayInactiveEffect();
    void StopInactiveEffect();
    void SyncFrozenState();
    void IceTint(float seconds, uint8_t r, uint8_t g, uint8_t b);
    void IceOpacity(float seconds, uint8_t opacity);
    void SpecialBlockBaseTint(float seconds, uint8_t r, uint8_t g, uint8_t b);
    void SpecialBlockEffectPosUpDown(int tag, bool up);
    CCZqSpriteACT* createRemoteBuildEffect();

    // ---- telegram handlers (delay above 0: posted to the square) ----
    void BLOCK_FROZEN_BUILD_BASE(int delayMs, CStateMachine* sender);
    void BLOCK_FROZEN_INSTALL_ICE(int delayMs, CStateMachine* sender, int effect);
    void BLOCK_FROZEN_REMOVE_ICE(int delayMs, CStateMachine* sender);
    void BLOCK_FROZEN_RIPOFF_EFFECT(int delayMs, CStateMachine* sender, int count);
    void BLOCK_FROZEN_MARK_NEW_ICE(int delayMs, CStateMachine* sender);
    void BLOCK_FROZEN_UNMARK_NEW_ICE(int delayMs, CStateMachine* sender);
    // extraMs (may be null) receives at once the moment the building shows, in ms.
    void BLOCK_FROZEN_REMOTE_BUILD_EFFECT(int delayMs, CStateMachine* sender, int* extraMs);
    void BLOCK_FROZEN_SPECIAL_FUNCTION_START_EFFECT(int delayMs, CStateMachine* sender);
    void BLOCK_FROZEN_SPECIAL_FUNCTION_FREEZE_EFFECT(int delayMs, CStateMachine* sender);
    void BLOCK_FROZEN_SPECIAL_FUNCTION_REMOTEBUILD_EFFECT(int delayMs, CStateMachine* sender);
    void BLOCK_FROZEN_SPECIAL_FUNCTION_DONE_EFFECT(int delayMs, CStateMachine* sender);

    // The selection marker's multi-scene for this square.
    std::string selectSceneName(bool selected) const;

protected:
    CFrozenBlock() = default;

private:
    int boardTag(int offset) const { return m_baseZorder + offset; }
    // The crystal art's number: side + 1.
    int crystalIndex() const { return m_side + 1; }
    CCZqSpriteACT* effectSprite(const char* pattern) const;
    CCZqSpriteACT* roadSprite(const char* pattern) const;
    // The board children that move with a frozen centre.
    std::vector<engine::Node*> centreChildren() const;

    bool m_specialActive = false;
};
