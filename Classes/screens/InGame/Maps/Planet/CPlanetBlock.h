#pragma once
// A planet-map square: it sits on the main orbit or, disabled, on the sub orbit, where it is
// drawn grey and everything of it (its node, the board effects that belong to it and the pieces
// standing on it) is drawn at its sub-orbit position. It plays the orbit change's launch and
// move, the opening swing, the planet's own effect sprites mirrored to its side of the round
// board, the island and bonus-game effects, the remote-build and disable marks, and answers the
// remote-build (state 38) and orbit (state 39) choices when tapped.
#include <map>

#include "screens/InGame/CObjectBlock.h"
#include "PlanetRecords.h"

// Planet square telegrams.
enum {
    PLANET_BLOCK_TEL_CHANGE_ORBIT_EFFECT = 354,
    PLANET_BLOCK_TEL_CHANGE_ORBIT_PROCESS = 355,
    PLANET_BLOCK_TEL_REFRESH = 356,
    PLANET_BLOCK_TEL_UPDATE_TINT_BY_ORBIT = 357,
    PLANET_BLOCK_TEL_MAGNET_SHOW_EFFECT = 272,
    PLANET_BLOCK_TEL_MAGNET_SHOW_FLOOR_EFFECT = 273,
};

class CPlanetBlock : public CObjectBlock {
public:
    static constexpr int kSubOrbitGrey = 64;
    static constexpr float kTintSeconds = 0.25f;
    static constexpr int kStateNormal = planet::kStateNormal, kStateKeepTint = planet::kStateKeepTint,
                         kStateRemoteBuild = planet::kStateRemoteBuild, kStateOrbitChoice = planet::kStateOrbitChoice;
    // The board's special-square effect node, by side.
    static constexpr int kTagSpecialEffect = planet::kTagSpecialEffect;
    static constexpr int kActionActivityTint = 100;
    static constexpr int kActionOrbit = 101;
    static constexpr float kPieceOrbitSeconds = 0.25f;
    static constexpr float kLaunchOrbitSeconds = 0.5f;
    static constexpr const char* kBonusSprFile = planet::kBonusFile;
    // Anchor kinds of the planet: 19 the hole effects (follows), 20 the monopoly bound (fixed),
    // 21 the square plus that bound (follows), 22 the olympic effect's start (follows).
    static constexpr int kAnchorHole = 19, kAnchorMonopoly = 20, kAnchorMonopolyOnBoard = 21, kAnchorOlympic = 22;

    static CPlanetBlock* node();
    // An autoreleased planet square of the given index, or null.
    static CPlanetBlock* createBlock(int mapKind, int index);

    // ---- the orbit (the record's disabled flag: on = sub orbit) ----
    bool isOnSubOrbit() const { return getStructInfo().bDisable != 0; }
    void setOnSubOrbit(bool sub);
    void InitSubOrbitPos(const engine::Vec2& point);
    engine::Vec2 getSubOrbitPos() const { return m_subOrbitPos; }
    engine::Vec2 getOrbitOffset() const { return m_orbitOffset; }
    // The offset the square's orbit adds now (zero on the main orbit).
    engine::Vec2 currentOrbitOffset() const { return isOnSubOrbit() ? m_orbitOffset : engine::Vec2(); }
    // An anchor of a kind: kinds up to 18 and the planet's following kinds move with the orbit.
    engine::Vec2 GetBlockObjectPosition(int kind) const;
    // Moves the square and everything of it to its current orbit (a PLANET_BLOCK_MOVE_ORBIT_TYPE).
    void BlockMoveOrbitPosition(int moveType);
    // The move of one node to its target: type 0 in 0.25 s, 1 in 0.5 s eased out, 2 a jump.
    static void NodeReturnPos(int moveType, engine::Node* node, const engine::Vec2& target);
    static void NodeReturnPosWithAdjust(int moveType, engine::Node* node, const engine::Vec2& target);

    // ---- tint ----
    // Grey on the sub orbit (unless the state keeps its tint), else the normal tint.
    void tintByOrbit();
    // The tint by orbit after delayMs (a telegram from 1 ms on).
    void PLANET_BLOCK_UPDATE_TINT_BY_ORBIT(int delayMs, CStateMachine* sender);
    void blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) override;
    void blockTintNormal(float seconds) override;
    void changeStructColor(int colour) override;
    void refresh() override;
    void blockPosOrigin() override;
    void blockBounce() override;

    // ---- the orbit change and the opening ----
    void PLANET_BLOCK_CHANGE_ORBIT_EFFECT(int delayMs, CStateMachine* sender, bool toSub);
    void PLANET_BLOCK_CHANGE_ORBIT_PROCESS(int delayMs, CStateMachine* sender, bool toSub);
    void PLANET_BLOCK_REFRESH(int delayMs, CStateMachine* sender);
    void OpeningEffect();

    // ---- states, telegrams and taps ----
    void Enter() override;
    void OnMessage(defaulTel* tel) override;
    void clickBlock() override;
    void renderBlockSelect(bool keep) override;
    bool IsSpecialRgn() const override;
    // Whether a board point lies inside the square's touch quad.
    bool CheckTouchBoarcBaseColl(const engine::Vec2& point) const;
    int GetRefreshLandMarkDelay() override { return isOnSubOrbit() ? 0 : 100; }

    // ---- positions ----
    engine::Vec2 getBlockCenterByBoard() override;
    engine::Vec2 getBlockCenterByBlock() override;
    engine::Vec2 getBlockPositionByPlayer() override;
    void initBlockObjPosition() override;
    void GetInitBlockMultiSceneSprInfo(ZqString& file, ZqString& multiScene) override;
    engine::Vec2 GetCurrencyEventEffectPos() override;
    // The event's bar of this square ("<name>_bar_<index>"), placed on the square's bottom bound.
    CCZqUILayer* GetCurrencyEventBarLayer(const MAP_EVENT_INFO* event, int which) override;
    int GetFestivalPanelZorder() const override { return m_baseZorder + 20; }
    void UpdateBlockTextFontRotation(engine::Node* font) const override;

    // ---- effect sprites ----
    CCZqSpriteACT* GetOneMomentStopStartSprite() override;
    CCZqSpriteACT* GetOneMomentStopIdleSprite() override;
    CCZqSpriteACT* GetOneMomentStopGetSprite() override;
    CCZqSpriteACT* GetOneMomentStopEndSprite() override;
    CCZqSpriteACT* GetMonopolyStartSprite() override;
    CCZqSpriteACT* GetMonopolyKeepSprite() override;
    CCZqSpriteACT* GetMonopolyWithFestivalKeepSprite() override;
    CCZqSpriteACT* GetFestivalStartSprite() override;
    CCZqSpriteACT* GetFestivalKeepSprite() override;
    CCZqSpriteACT* GetBlockSelectKeepSprite() override;
    CCZqSpriteACT* GetMultiStealLockStartSprite() override;
    CCZqSpriteACT* GetMultiStealLockIdleSprite() override;
    CCZqSpriteACT* GetMultiStealLockEndSprite() override;
    CCZqSpriteACT* GetGamblerOlimInstallFrontSprite() override;
    CCZqSpriteACT* GetGamblerOlimIdleFrontSprite() override;
    CCZqSpriteACT* GetGamblerOlimDestroyFrontSprite() override;
    CCZqSpriteACT* GetGamblerOlimInstallBackSprite() override;
    CCZqSpriteACT* GetGamblerOlimIdleBackSprite() override;
    CCZqSpriteACT* GetGamblerOlimDestroyBackSprite() override;
    CCZqSpriteACT* GetGamblerHiddenTicketOepnFrontSprite() override;
    CCZqSpriteACT* GetGamblerHiddenTicketIdleFrontSprite() override;
    CCZqSpriteACT* GetGamblerHiddenTicketCloseFrontSprite() override;
    CCZqSpriteACT* GetGamblerHiddenTicketOepnBackSprite() override;
    CCZqSpriteACT* GetGamblerHiddenTicketIdleBackSprite() override;
    CCZqSpriteACT* GetGamblerHiddenTicketCloseBackSprite() override;
    CCZqSpriteACT* GetBlockWarningYellowSprite() override;
    CCZqSpriteACT* GetBlockWarningRedSprite() override;
    // The one-moment stop's "get" scene of this square.
    std::string oneMomentStopGetScene() const;

    // ---- square effects ----
    void BLOCK_BUILD_LANDMARK(int delayMs, CStateMachine* sender, int colour, int mode) override;
    void BLOCK_EFFECT_ISLAND(int delayMs, CStateMachine* sender) override;
    // The olympic choice, with the map process's queued re-tints dropped.
    void BLOCK_SELECT_OLYMPIC(int delayMs, CStateMachine* sender) override;
    void BLOCK_DELETE_EFFECT_ISLAND(int delayMs, CStateMachine* sender) override;
    void AddFestivealEffect() override;
    void BlockEffectTollMultiStealLockLogic(int type) override;
    int GetAniTimeBonusGameBlockOpenEff() override;
    int BLOCK_MINIGAME_OPEN_EFFECT() override;
    int BLOCK_MINIGAME_END_EFFECT() override;
    // The bonus-game reward flight's board effect ("bonus_board_out" of this side), removed when
    // done; its length in seconds (0 when it cannot be made).
    float MacaoRewardForceMove();
    // The remote build's mark, at once whatever the arguments.
    void BLOCK_REMOTE_BUILD_EFFECT(int delayMs, CStateMachine* sender);
    // The disable mark: shown and faded with the cancel effect, or hidden.
    void GameNoticeDisableBlockMark(bool show);
    // The magnet pictures of the interface (the match engine calls the base's).
    void BLOCK_MAGNET_SHOW_EFFECT(int delayMs, CStateMachine* sender, int type, bool trap, int count);
    void BLOCK_MAGNET_SHOW_FLOOR_EFFECT(int delayMs, CStateMachine* sender, int type, int count);
    void callback_magnetic_start_effect_end(engine::Node* node);

protected:
    CPlanetBlock() = default;
    engine::Node* specialEffectNode() const;
    // A sprite of the file with half or quarter mirror signs, at an anchor.
    CCZqSpriteACT* halfSprite(CCZqSpriteACT* sprite, int anchor) const;
    CCZqSpriteACT* quarterSprite(CCZqSpriteACT* sprite, int anchor) const;
    // The centre of a bound of this square's scene in the board file (zero when empty).
    engine::Vec2 boundCentre(const char* bound, bool* found) const;
    void moveBoardChild(engine::Node* node, int moveType, const engine::Vec2& delta);

    engine::Vec2 m_subOrbitPos;
    engine::Vec2 m_orbitOffset;
    // The orbit offset the board children of this square were last moved by.
    engine::Vec2 m_appliedOffset;
    std::map<int, engine::Vec2> m_followingAnchors;
    std::map<int, engine::Vec2> m_fixedAnchors;
    float m_quadX[kCorners] = {};
    float m_quadY[kCorners] = {};
};
