#pragma once
// A square of the slime map. Four of them (square type 25) are launchers: an empty catapult, or
// a slime with an item that is loaded, announced in a balloon, equipped while its player
// chooses and thrown at a target in an arc, cancelled or used. Any square can carry the king
// slime (its slime level 2, which the dice totals read to show the large number). The square
// also shows its paint alarm with the last-turn warning, the world-tour free pass of the travel
// launcher, the desert island and bonus-game effects and the selection marker, keeps a
// launcher's layers with it when it is raised, lowered, bounced or tinted, and answers taps in
// the remote-build and throw-target states.
#include <cstdint>
#include <string>

#include "screens/InGame/CObjectBlock.h"

class CCZqAnimationUILayerEx;

class CSlimeBlock : public CObjectBlock {
public:
    static constexpr int TEL_BUILD_BASE = 351;
    static constexpr int TEL_LAUNCHER_INIT = 352;
    static constexpr int TEL_THROW_INIT = 353;
    static constexpr int TEL_THROW_IDLE = 354;
    static constexpr int TEL_THROW_EQUIP = 355;
    static constexpr int TEL_THROW_BALLOON = 356;
    static constexpr int TEL_THROW_BALLOON_IDLE = 357;
    static constexpr int TEL_THROW_BALLOON_CLOSED = 358;
    static constexpr int TEL_THROW_FLYING_ATTACK = 359;
    static constexpr int TEL_THROW_ATTACK_EFFECT = 360;
    static constexpr int TEL_THROW_FLYING = 361;
    static constexpr int TEL_MOVE_SLIME = 362;
    static constexpr int TEL_KINGSLIME_IDLE = 363;
    static constexpr int TEL_WORLDTOUR_IDLE = 364;
    static constexpr int TEL_REMOTE_BUILD_EFFECT = 365;
    static constexpr int kBigNumberLevel = 2;
    static constexpr int kActionRaise = 101;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr int kFlightHeight = 100;

    static CSlimeBlock* node();
    static CSlimeBlock* createBlock(int mapKind, int index);
    ~CSlimeBlock() override;

    // The king-slime mark: 2 while the king slime sits here, else 0.
    int getSlimeLevel() const { return m_slimeLevel; }
    void setSlimeLevel(int level) { m_slimeLevel = level; }
    int getItemType() const { return m_itemType; }
    int getItemValue() const { return m_itemValue; }

    void Enter() override;
    void Execute() override;
    void OnMessage(defaulTel* tel) override;
    engine::Vec2 getBlockPositionByPlayer() override;
    engine::Vec2 getBlockPositionByPlayerOrigin() override;
    void initBlockObjPosition() override;
    void blockPosOrigin() override;
    void blockUp(bool raise, bool mark) override;
    void blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) override;
    void blockTintNormal(float seconds) override;
    void blockBounce() override;
    void renderBlockSelect(bool highlight) override;
    // A launcher (square type 25).
    bool IsSpecialRgn() const override;
    void clickBlock() override;
    void BLOCK_EFFECT_ISLAND(int delayMs, CStateMachine* sender) override;
    void BLOCK_DELETE_EFFECT_ISLAND(int delayMs, CStateMachine* sender) override;
    int GetAniTimeBonusGameBlockOpenEff() override;
    int BLOCK_MINIGAME_OPEN_EFFECT() override;
    int BLOCK_MINIGAME_PERFECT_END_EFFECT() override;
    int BLOCK_MINIGAME_END_EFFECT() override;
    // The paint alarm of this map (board tag 6039 + square) stands in for the base one.
    void checkPaint() override;

    // ---- positions on a launcher (the piece position elsewhere) ----
    engine::Vec2 getSlingshotPosition();
    engine::Vec2 getLandmarkPosition();

    // ---- the launcher (delay above 0: posted to the square) ----
    void BLOCK_SLIME_BUILD_BASE(int delayMs, CStateMachine* sender);
    void BLOCK_SLIME_LAUNCHER_INIT(int delayMs, CStateMachine* sender);
    void BLOCK_SLIME_THROW_INIT(int delayMs, CStateMachine* sender, int itemType, int value);
    void BLOCK_SLIME_THROW_IDLE(int delayMs, CStateMachine* sender, int itemType, int value);
    void BLOCK_SLIME_THROW_EQUIP(int delayMs, CStateMachine* sender, int itemType, int value);
    void BLOCK_SLIME_THROW_BALLOON(int delayMs, CStateMachine* sender, int itemType, int value);
    void BLOCK_SLIME_THROW_BALLOON_IDLE(int delayMs, CStateMachine* sender, int itemType, int value);
    void BLOCK_SLIME_THROW_BALLOON_CLOSED(int delayMs, CStateMachine* sender, int itemType, int value);
    void BLOCK_SLIME_THROW_FLYING_ATTACK(int delayMs, CStateMachine* sender, int itemType);
    void BLOCK_SLIME_THROW_ATTACK_EFFECT(int delayMs, CStateMachine* sender, int unused);
    void BLOCK_SLIME_THROW_FLYING(int delayMs, CStateMachine* sender, int target);
    void BLOCK_SLIME_MOVE_SLIME(int delayMs, CStateMachine* sender, int target, int itemType, int value);
    void clean_slime_throw();
    void BLOCK_SLIME_CHOICE_CANCEL();
    void BLOCK_SLIME_USE_EFFECT();
    void BLOCK_CHANGE_RULE_EFFECT();
    // out (may be null) receives at once the moment the building shows, in ms.
    void BLOCK_REMOTE_BUILD_EFFECT(int delayMs, CStateMachine* sender, int* out);

    // ---- the king slime ----
    void INSTALL_ITEM_KINGSLIME(int delayMs, CStateMachine* sender, int square, int itemType, int range);
    void INSTALL_ITEM_KINGSLIME_IDLE(int delayMs, CStateMachine* sender, int square, int itemType, int range);
    void INSTALL_ITEM_KINGSLIME_DELETE();

    // ---- the world-tour free pass ----
    void BLOCK_SLIME_EFFECT_WORLDTOUR_START();
    void BLOCK_SLIME_EFFECT_WORLDTOUR_IDLE(int delayMs, CStateMachine* sender);
    void BLOCK_SLIME_EFFECT_WORLDTOUR_DELETE();
    void BLOCK_SLIME_EFFECT_WORLDTOUR_END();

    // ---- the paint alarm ----
    void checkSlimePaint();
    void showSlimePaintAlarm();
    void changeSlimePaintAlarmTurn();
    void callback_changeSlimePaintAlarmTurn(engine::Node* sender);
    void addSlimePaintAlarmWarning();
    void hideSlimePaintAlarm();
    void callback_hideSlimePaintAlarm(engine::Node* sender);
    engine::Vec2 getSlimePaintAlarmPosition();

    // The angle variant of this launcher for a target: entry side + 1 of the target's angle
    // record, or -1 without one.
    int angleVariant(int target) const;
    // A launcher layer's name: prefix + "%02d" of the variant, the prefix alone for -1.
    static std::string variantName(const char* prefix, int variant);
    // The flight of "movescript": "<seconds>,<height>" read strictly; the defaults (0.5 s, 100)
    // for any other text, and 0.5 s for a duration that is not finite and positive.
    static void flightOf(const char* text, float* seconds, int* height);
    // The z-order of this launcher's slime layers: above the piece on sides 1 and 2, below on 0
    // and 3.
    int slimeLayerZorder() const;

protected:
    CSlimeBlock() = default;

private:
    // The layer of a launcher multi-scene with the item sprite in its "<_layer>item".
    CCZqAnimationUILayerEx* launcherLayer(const char* prefix, int itemType, int value, bool numbered = true);
    std::string sideName(const char* prefix) const;
    // Removes the board child of the tag when it is an animation layer (or an effect sprite).
    void removeLayer(int tag);
    void removeSprite(int tag);
    void addLayer(engine::Node* layer, int z, int tag);
    void cancelOrUse(const char* prefix, int tag);
    void moveLaunchersBy(const engine::Vec2& by);
    void raiseNeighbour(bool up);
    void tintLaunchers(float seconds, uint8_t r, uint8_t g, uint8_t b);
    int minigameEffect(const char* top, const char* bottom);

    int32_t m_itemType = 0;
    int32_t m_itemValue = 0;
    int32_t m_slimeLevel = 0;
    uint8_t m_shownPainted = 0;
    int32_t m_shownOwner = 0;
    int32_t m_shownTurns = 0;
    engine::Vec2 m_characterCenter;
    engine::Vec2 m_slingshotPoint;
    engine::Vec2 m_landmarkPoint;
    bool m_raised = false;
};
