#pragma once
// A player's piece on the board: the character figure standing on a square, its shadow, the
// effects hanging on it and the jumps that carry it from square to square. Four per match, one
// per client slot, made by the board and reached through g_pObjPlayer; an empty seat gets a
// hidden piece. It decides nothing about the rules: the server's word reaches it as telegrams
// and it animates them. Map variants derive their pieces from it.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "screens/InGame/Board/BoardRecords.h"
#include "screens/InGame/Board/PlayerTelegrams.h"
#include "wire/StructInfo.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "wire/MatchRecords.h"
#include "ui/ZqString.h"
#include "model/Account/PlayerRecords.h"
#include "screens/Common/CStateMachine.h"
#include "model/Data/SkillRecords.h"
#include "engine/Log.h"
#include "engine/Types.h"

class CCZqSprite;
class CCZqSpriteACT;
class CObjectBlock;
class cPlayer;
struct _ITEM_INFO;

// One effect bound to a square of the running move (filled by the map process).
struct MovePosTrigger {
    SKILL_TYPE skill = SKILL_TYPE_MAX;
    int playerA = -1;
    int square = -1;
    int playerB = -1;
    bool done = false;
    defaulTel* telegramA = nullptr;  // owned until posted
    defaulTel* telegramB = nullptr;
    int boardPlayer = -1;
    ACTIVE_SKILL_INFO banner{};
    stSTRUCT_INFO structInfo{};
    int pushDestination = -1;
    int spare = -1;
    int bannerDelay = 100;

    MovePosTrigger() { banner.Clear(); }
};

// One tail effect of the character.
struct PlayerTailEntry {
    std::string file;
    std::string scene;
    float rate = 0;
    float lastEmission = 0;
    float offsetX = 0;
    float offsetY = 0;
};

class CObjectPlayer : public CStateMachine {
public:
    // Action tags on the piece.
    enum {
        tagACTION_ARRIVAL_HOP = 101,
        tagACTION_UP_DOWN = 102,
        tagACTION_STUN_FLOAT = 1000,
        tagACTION_HOLD_FLOAT = 1003,
        tagACTION_LUCKY_HOLD_FLIGHT = 1004,
        tagACTION_FORCED_FLIGHT = 1005,
        tagACTION_BLACKHOLE_FLIGHT = 1006,
    };
    // Child z-orders and tags on the piece.
    enum {
        ZORDER_TURN_MARKER_LOW = 1,
        ZORDER_BACK_EFFECT = 2,
        ZORDER_ACTIVITY = 3,
        ZORDER_BUFF = 4,
        ZORDER_FRONT_EFFECT = 5,
        ZORDER_ABOVE = 6,
        ZORDER_BANKRUPT = 7,
        ZORDER_TOLL_BADGE = 7,
        ZORDER_BUBBLE = 8,
        tagACTIVITY = 3,
        tagBANKRUPT = 7,
        tagBUBBLE = 8,
        tagEMPTY_HOUSE = 1015,
    };
    static constexpr float kActiveScaleBase = 100.0f;
    static constexpr int kActiveScaleOption = 64;
    static constexpr const char* kTailSprFile = "spr/characterTailEffect.zqspr";

    static CObjectPlayer* node();
    // node() then initPlayer; null when initPlayer fails.
    static CObjectPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    ~CObjectPlayer() override;
    bool init() override;
    virtual CObjectPlayer* initPlayer(const _ITEM_INFO* item, int colour, int slot);

    void update(float dt) override;
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    void OnMessage(defaulTel* tel) override;

    // ---- accessors ----
    virtual int getPnum() const { return m_Pnum; }
    virtual void setPnum(int slot) { m_Pnum = slot; }
    virtual bool getActive() const { return m_Active; }
    virtual void setActive(bool on) { m_Active = on; }
    virtual SKILL_TYPE getMoveStartSkillEff() const { return m_MoveStartSkillEff; }
    virtual void setMoveStartSkillEff(SKILL_TYPE s) { m_MoveStartSkillEff = s; }
    virtual SKILL_TYPE getMoveEndSkillEff() const { return m_MoveEndSkillEff; }
    virtual void setMoveEndSkillEff(SKILL_TYPE s) { m_MoveEndSkillEff = s; }
    virtual SKILL_TYPE getMovingSkillEff() const { return m_MovingSkillEff; }
    virtual void setMovingSkillEff(SKILL_TYPE s) { m_MovingSkillEff = s; }
    virtual ACTIVE_SKILL_INFO getMoveEndSkillEffADD() const { return m_MoveEndSkillEffADD; }
    virtual void setMoveEndSkillEffADD(ACTIVE_SKILL_INFO s) { m_MoveEndSkillEffADD = s; }
    virtual ACTIVE_SKILL_INFO getMovingSkillEffADD() const { return m_MovingSkillEffADD; }
    virtual void setMovingSkillEffADD(ACTIVE_SKILL_INFO s) { m_MovingSkillEffADD = s; }

    // ---- model ----
    int getCurBlockNum() const { return m_curBlock; }
    void setCurBlockNum(int square) { m_curBlock = square; }
    int getDestBlockNum() const { return m_destBlock; }
    void setDestBlockNum(int square) { m_destBlock = square; }
    int getPrevDestBlockNum() const { return m_prevDestBlock; }
    int getWalkTarget() const { return m_walkTarget; }
    void setWalkTarget(int square) { m_walkTarget = square; }
    int getTurnOrder() const { return m_turnOrder; }
    void setTurnOrder(int order) { m_turnOrder = order; }
    int getFirstPlayer() const { return m_firstPlayer; }
    void setFirstPlayer(int first) { m_firstPlayer = first; }
    int getColour() const { return m_colour; }
    const USERINFO& getUserInfo() const { return m_userInfo; }
    const SScUserMoneyState& getSalaryState() const { return m_salaryState; }
    bool isSalaryReady() const { return m_salaryReady; }
    bool isMoving() const { return m_moving; }
    int getAdventureLevel() const { return m_adventureLevel; }
    // The adventure level-up's forms: the max-level bubble and the icon bubble (once).
    bool getAdventureMax() const { return m_adventureMax; }
    void setAdventureMax(bool on) { m_adventureMax = on; }
    bool getAdventureIcon() const { return m_adventureIcon; }
    void setAdventureIcon(bool on) { m_adventureIcon = on; }
    int getAttackValue() const { return m_attackValue; }
    void setAttackValue(int v) { m_attackValue = v; }
    // The damage total shown on the adventure map.
    void setDamageTotal(int v) { m_attackValue = v; }
    bool getShieldUsed() const { return m_shieldUsed; }
    void setShieldUsed(bool on) { m_shieldUsed = on; }
    bool getAngelUsed() const { return m_angelUsed; }
    void setAngelUsed(bool on) { m_angelUsed = on; }
    bool getTour() const { return m_tour; }
    void setTour(bool on) { m_tour = on; }
    void setStunTrap(int square) {
        m_stunTrapPending = true;
        m_trapSquare = square;
    }
    int getPendingForceMoveMs() const { return m_pendingForceMoveMs; }
    int getCurrentAlarm() const { return m_currentAlarm; }
    float getAlarmAgeMs() const { return static_cast<float>(getAlarmAge()); }
    bool getIdleSuppressed() const { return m_idleSuppressedVariant || m_idleSuppressedMarionette; }
    void setIdleSuppressedVariant(bool on) { m_idleSuppressedVariant = on; }
    CCZqSpriteACT* getShadow() const { return m_shadow; }
    void setShadow(CCZqSpriteACT* shadow) { m_shadow = shadow; }
    CCZqSpriteACT* getActivitySprite() const { return m_activitySpr; }
    ACTIVE_SKILL_INFO& getPendingLuckyEffect() { return m_pendingLucky; }
    std::list<MovePosTrigger>& getMovePosTriggers() { return m_posTriggers; }
    // The badge of a toll multiplier (child of the piece), or null.
    engine::Node* getTollBadge() const { return m_tollBadge; }

    // ---- z-order and looks ----
    virtual void refresh();
    virtual void calZorder(engine::Node* sender);
    virtual int getPlayerZorder();
    virtual void fadeAction(bool on);
    virtual void scaleAction(bool active, float seconds);
    virtual void setHiddenPlayer(bool hidden);
    bool isProtecting() const;
    bool isContainPosTriggerSkillType(SKILL_TYPE skill) const;
    void ClearMovePosTriggerVec();
    // The square the piece stands on, or null.
    CObjectBlock* currentBlock() const;
    engine::Vec2 blockPlayerPosition(int square) const;

    // ---- telegram handlers (delay in ms, sender, arguments); a delay above 0 posts a telegram
    // carrying the arguments by value, 0 or less acts at once ----
    virtual void PLAYER_MOVE(int delayMs, CStateMachine* sender, int destination, int moveType, bool reverse, int extra);
    virtual void PLAYER_GATE_MOVE(int delayMs, CStateMachine* sender, int destination, int gate);
    virtual void PLAYER_FORCEMOVE(int delayMs, CStateMachine* sender, int destination, int forceType);
    virtual void PLAYER_ALARM(int delayMs, CStateMachine* sender, int alarm, int durationMs);
    virtual void PLAYER_DELETE_ALARM(int delayMs, CStateMachine* sender);
    virtual void PLAYER_ISLAND_ALARM(int delayMs, CStateMachine* sender, int turns);
    virtual void PLAYER_ESCAPE_ISLAND_ALARM(int delayMs, CStateMachine* sender, bool cardBuff);
    virtual void PLAYER_DEACTIVE(int delayMs, CStateMachine* sender);
    virtual void PLAYER_ACTIVE(int delayMs, CStateMachine* sender);
    virtual void PLAYER_ADD_RIPOFF_PRICE_EFFECT(int delayMs, CStateMachine* sender);
    virtual void PLAYER_DEL_RIPOFF_PRICE_EFFECT(int delayMs, CStateMachine* sender);
    virtual void PLAYER_START_FLAG_BUFF_EFFECT(int delayMs, CStateMachine* sender);
    virtual void PLAYER_IDLE_FLAG_BUFF_EFFECT(int delayMs, CStateMachine* sender);
    virtual void PLAYER_END_FLAG_BUFF_EFFECT(int delayMs, CStateMachine* sender);
    virtual void PLAYER_ADD_MOVE_REVERSE_EFFECT(int delayMs, CStateMachine* sender);
    virtual void PLAYER_DEL_MOVE_REVERSE_EFFECT(int delayMs, CStateMachine* sender);
    virtual void PLAYER_ADD_MOVEX2_EFFECT(int delayMs, CStateMachine* sender);
    virtual void PLAYER_DEL_MOVEX2_EFFECT(int delayMs, CStateMachine* sender);
    virtual void PLAYER_ACTIVITY_IDLE(int delayMs, CStateMachine* sender);
    virtual void PLAYER_ACTIVITY_SUCCESS(int delayMs, CStateMachine* sender);
    virtual void PLAYER_ACTIVITY_FAIL(int delayMs, CStateMachine* sender);
    virtual void PLAYER_ACTIVITY_DICE(int delayMs, CStateMachine* sender);
    virtual void PLAYER_ACTIVITY_WIN(int delayMs, CStateMachine* sender);
    virtual void PLAYER_ACTIVITY_LOSE(int delayMs, CStateMachine* sender);
    virtual void PLAYER_REFRESH(int delayMs, CStateMachine* sender);
    virtual void PLAYER_EFFECT_SKILL_ITEM(int delayMs, CStateMachine* sender, int skillType, int value);
    virtual void PLAYER_FADE_ACTION(int delayMs, CStateMachine* sender);
    virtual void PLAYER_ADD_STUN_BUBBLE_EFFECT(int delayMs, CStateMachine* sender, int square);
    virtual void PLAYER_END_STUN_BUBBLE_EFFECT(int delayMs, CStateMachine* sender);
    virtual void PLAYER_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION(int delayMs, CStateMachine* sender, int square);
    virtual void PLAYER_ADVENTURE_LEVELUP_ALARM(int delayMs, CStateMachine* sender, int level, int gain);
    virtual void PLAYER_ATTACK_ALARM(int delayMs, CStateMachine* sender, int oldValue, int newValue);
    virtual void PLAYER_ALARM_MOVE_SPECIALRGN_CHOICE(int delayMs, CStateMachine* sender);
    virtual void PLAYER_BANKRUPT(int delayMs, CStateMachine* sender);
    virtual void PLAYER_BANKRUPT_END(int delayMs, CStateMachine* sender);
    virtual void PLAYER_ADD_JACKKNIFE_EX_EX_EFFECT(int delayMs, CStateMachine* sender);
    virtual void PLAYER_DEL_JACKKNIFE_EX_EX_EFFECT(int delayMs, CStateMachine* sender);
    virtual void PLAYER_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET(int delayMs, CStateMachine* sender, int owner, int kind, bool backward);
    virtual void PLAYER_EFFECT_LUCKY_ITEM_PASS_USER_PUSH(int delayMs, CStateMachine* sender, int destination);
    virtual void PLAYER_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION(int delayMs, CStateMachine* sender, int value);
    virtual void PLAYER_EFFECT_USER_COLLISION(int delayMs, CStateMachine* sender);
    virtual void PLAYER_EFFECT_USER_HOLD_EFFECT_ADD(int delayMs, CStateMachine* sender);
    virtual void PLAYER_EFFECT_USER_HOLD_EFFECT_DEL(int delayMs, CStateMachine* sender);
    virtual void PLAYER_EFFECT_USER_HOLD_EFFECT_ACTION(int delayMs, CStateMachine* sender);
    virtual void PLAYER_EFFECT_MINIGAME_IN(int delayMs, CStateMachine* sender);
    virtual void PLAYER_EFFECT_MINIGAME_OUT(int delayMs, CStateMachine* sender, int kind);
    virtual void PLAYER_EMOTICON_PLAY(int delayMs, CStateMachine* sender, int skillType);
    virtual void PLAYER_MAIONETTE_EFFECT_START(int delayMs, CStateMachine* sender);
    virtual void PLAYER_MAIONETTE_EFFECT_MOVING(int delayMs, CStateMachine* sender);
    virtual void PLAYER_MAIONETTE_EFFECT_END(int delayMs, CStateMachine* sender);
    virtual void PLAYER_EFFECT_TOLL_ADD_MULTI(int delayMs, CStateMachine* sender, int percent);
    virtual void PLAYER_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET(int delayMs, CStateMachine* sender, int value, int target);
    virtual void PLAYER_MOTION_PLAY(int delayMs, CStateMachine* sender);
    virtual void PLAYER_MOTION_STOP(int delayMs, CStateMachine* sender);
    virtual void PLAYER_NOT_BE_DRAGGED(int delayMs, CStateMachine* sender);
    virtual void PLAYER_READY_SALARY_MONEY(CStateMachine* sender, SScUserMoneyState* state);
    // Telegram 9 with the whole money state copied at posting (a delay of 0 or less acts at once).
    void PLAYER_READY_SALARY_MONEY(int delayMs, CStateMachine* sender, const SScUserMoneyState* state);

protected:
    CObjectPlayer();
    template <class Args>
    void post(int delayMs, CStateMachine* sender, int id, const Args& args);
    void modifyActivitySprite(const void* sprInfo);
    void addPlayerObjEffect(const void* sprInfo);
    void showTollBadge(int percent);
    // Step 6 of refresh: the buff effects redrawn from the player's golden-key flags.
    virtual void refreshBuffEffects();

    CCZqSpriteACT* m_activitySpr = nullptr;
    USERINFO m_userInfo{};
    ZqString m_charFile;
    int m_turnOrder = 0;
    int m_firstPlayer = 0;
    int m_destBlock = 0;
    bool m_reverse = false;
    int m_moveType = 0;
    int m_curBlock = 0;
    int m_walkTarget = 0;
    int m_prevDestBlock = 0;
    // Set by a forced move: a variant piece that makes its walks run into an obstacle leaves
    // the next walk's run-in out.
    bool m_crashCancel = false;
    engine::Node* m_alarmPopup = nullptr;
    SScUserMoneyState m_salaryState{};
    bool m_salaryReady = false;
    CCZqSpriteACT* m_shadow = nullptr;
    int m_Pnum = 0;
    bool m_Active = false;
    int m_islandTurns = 0;
    SKILL_TYPE m_MoveStartSkillEff = SKILL_TYPE_MAX;
    SKILL_TYPE m_MoveEndSkillEff = SKILL_TYPE_MAX;
    SKILL_TYPE m_MovingSkillEff = SKILL_TYPE_MAX;
    ACTIVE_SKILL_INFO m_MoveEndSkillEffADD{};
    ACTIVE_SKILL_INFO m_MovingSkillEffADD{};
    std::list<MovePosTrigger> m_posTriggers;
    int m_colour = 0;
    CCZqSprite* m_ripOffSpr = nullptr;
    CCZqSprite* m_moveTwiceSpr = nullptr;
    CCZqSpriteACT* m_flagBuffSpr = nullptr;
    bool m_shieldUsed = false;
    bool m_angelUsed = false;
    bool m_fastMove = false;
    bool m_tour = false;
    float m_jumpTime = 0;
    float m_jumpHeight = 0;
    ACTIVE_SKILL_INFO m_pendingLucky{};
    int64_t m_pendingLuckyValue = 0;
    float m_gateClockMs = 0;
    int m_gateDestination = 0;
    int m_gateLineType = 0;
    int m_adventureLevel = 1;
    bool m_adventureMax = false;
    bool m_adventureIcon = false;
    int m_attackValue = 0;
    bool m_idleSuppressedVariant = false;
    bool m_idleSuppressedMarionette = false;
    float m_activeScale = 1.0f;
    bool m_oneMomentStopPending = false;
    uint8_t m_oneMomentStopPlayer = 0;
    int m_currentAlarm = 0;
    float m_alarmAgeMs = 0;
    int m_pendingForceMoveMs = 0;
    bool m_hidden = false;
    bool m_stunTrapPending = false;
    int m_trapSquare = -1;
    bool m_moving = false;
    bool m_afterimageOn = false;
    bool m_tailOn = false;
    bool m_landingDustOn = false;
    float m_afterimageTimer[2] = {0, 0};
    int m_afterimageCount[2] = {0, 0};
    float m_tailClock = 0;
    float m_tailSpan = 1.0f;
    int m_facing = 0;
    int m_arrivalMotion = -1;
    int m_magnetSquare = -1;
    int m_magnetArg = 0;
    std::vector<PlayerTailEntry*> m_tailEntries;
    engine::Node* m_tollBadge = nullptr;

    // ======== movement: walks, forced flights, gate rides ========
public:
    static constexpr const char* kLuckyItemSprFile = "spr/GameEffectBoardLuckyitem.zqspr";
    static constexpr int kTagGateAnimation = 5050;
    static constexpr int kGatePlayerZ = 3104;
    static constexpr int kGateShadowZ = 3103;
    // The jump a walk uses for every square: height in pixels and time in seconds.
    struct Jump {
        float height;
        float seconds;
    };
    // First rule that applies: fast, onto the start square (unless the walk ends on 0), then by
    // the walk's step count.
    static Jump jumpFor(bool fast, bool ontoStart, int destination, int steps);
    // Squares from one to another walking forward or backward on a board of count squares.
    static int stepCount(int from, int to, bool reverse, int count);
    // The x offset of the n-th piece (0-based) standing on one square: 0, -10, +10, -20, +20 ...
    static float shareOffset(int n);

    virtual void move(int destination, bool reverse, int type, int extra);
    // A walk's shadow step: the move to the point with the squash and back over the jump time.
    static engine::FiniteTimeAction* shadowStep(float seconds, const engine::Vec2& target);
    // A walk's start: the piece's steps end with moveEnd and run in place of every action, the
    // trail restarts over their length, the shadow runs its steps; moving is whether it steps.
    void runWalk(std::vector<engine::FiniteTimeAction*>& piece, const std::vector<engine::FiniteTimeAction*>& shadow,
                 bool moving);
    virtual void moveSound(engine::Node* sender);
    virtual void movingCheckSkill(engine::Node* sender);
    virtual void moveZorder(engine::Node* sender);
    // The per-step bookkeeping of moveZorder; bounce says whether the square under the piece
    // bounces.
    void stepBookkeeping(bool bounce);
    virtual void movePosTriggerEffect(engine::Node* sender);
    virtual void charDirectionLeft(engine::Node* sender);
    virtual void charDirectionRight(engine::Node* sender);
    virtual void moveEnd(engine::Node* sender);
    void movePosTriggerSkill(MovePosTrigger& trigger);
    void movePosTriggerMsg(MovePosTrigger& trigger);
    void refreshMovePosTriggerChangeStructInfo();
    // The acknowledgement's delay for a one-moment stop or a push on the way; true with a push.
    virtual bool GetDoneMovePlayerDelay(int& delay);
    // Whether a variant piece leaves the acknowledgement of a forced move of this type alone.
    static bool isSkipDoneMove(int type, bool flag);
    // The victory rush's up and down steps together, in milliseconds.
    static int forceMoveVictoryRushTime();
    // The forced flights a variant piece runs from its own forced move, onto the piece's
    // current square: the victory rush, and the cross-count flight returning its length in ms
    // (the default flight's 1000 ms, or the two square effects' delay when that is longer).
    void forceMoveVictoryRush(const engine::Vec2& target);
    int forceMoveCrossCount(const engine::Vec2& target);
    void renderGateMove(float dt);
    void stopGateMove();
    void EraseCurrentPosGateLine();
    void gate_moveZorder(engine::Node* sender, void* square);
    void gate_moveSound(engine::Node* sender);
    void gate_moveEnd(engine::Node* sender, void* square);

    bool isFastMove() const { return m_fastMove; }
    bool getReverse() const { return m_reverse; }
    int getMoveType() const { return m_moveType; }
    void setPrevDestBlockNum(int square) { m_prevDestBlock = square; }
    bool getCrashCancel() const { return m_crashCancel; }
    void setCrashCancel(bool on) { m_crashCancel = on; }
    int getIslandTurns() const { return m_islandTurns; }
    void setIslandTurns(int turns) { m_islandTurns = turns; }
    void setArrivalMotion(int motion) { m_arrivalMotion = motion; }
    int getArrivalMotion() const { return m_arrivalMotion; }
    void setOneMomentStop(bool pending, int player) {
        m_oneMomentStopPending = pending;
        m_oneMomentStopPlayer = static_cast<uint8_t>(player);
    }
    bool isOneMomentStopPending() const { return m_oneMomentStopPending; }
    void setMarionette(bool on) { m_marionette = on; }
    void setLandingDust(bool on) { m_landingDustOn = on; }
    void setPendingLuckyValue(int64_t value) { m_pendingLuckyValue = value; }
    // The delay the arrival preview holds after a throw invitation (ms).
    int getArrivalPreviewDelay() const { return m_arrivalPreviewDelay; }
    // The value the water-cannon map's move message carries for the piece (-1 none).
    int getWaterCannonValue() const { return m_waterCannonValue; }
    void setWaterCannonValue(int value) { m_waterCannonValue = value; }
    // The taxi map's own move delay (the taxi variant sets it).
    int getTaxiMoveDelay() const { return m_taxiMoveDelay; }
    void setTaxiMoveDelay(int ms) { m_taxiMoveDelay = ms; }
    // Laps: the salaries the piece has collected in this match.
    int getSalaryCount() const { return m_salaryCount; }
    void setSalaryCount(int count) { m_salaryCount = count; }
    void addSalaryCount() { ++m_salaryCount; }
    int getGateLineType() const { return m_gateLineType; }
    int getGateDestination() const { return m_gateDestination; }
    float getGateClockMs() const { return m_gateClockMs; }

protected:
    // The forced flights; each ends with calZorder and, where the table says so, moveEnd.
    // endsMove: the flight ends with moveEnd.
    void flyDefault(const engine::Vec2& target, bool withTag, bool endsMove = true);
    // A walk's first facing from the current square: right when on the top row and walking
    // forward or on the bottom row walking backward, else left.
    void faceFirstStep(bool reverse);
    // A walk's facing change on landing on the square: right on the upper sides going forward
    // (on the lower ones going backward), else left; nothing when the piece already faces so.
    void stepFacing(const CObjectBlock& block, bool reverse, std::vector<engine::FiniteTimeAction*>& piece);
    // A walk's landing on a square: the jump to the point (its time and height kept as the walk's
    // jump), then the step's sound, skill check, z-order and move triggers.
    void pushStepJump(std::vector<engine::FiniteTimeAction*>& piece, const engine::Vec2& target, float seconds,
                      float height);
    void flyVictoryRush(const engine::Vec2& target);
    void flyWaterCannon(const engine::Vec2& target);
    void flyPlanet(const engine::Vec2& target, float planetSeconds);
    void flyLuckyHold(const engine::Vec2& target);
    void flyBlackHole(int leftSquare, const engine::Vec2& target);
    void afterLuckyHold(engine::Node* sender);
    // Steps 8 to 10 of a forced move and 11 to 14 of a walk's end: lucky, skill and add effects.
    void playPendingLuckyEffect(bool viaIsland);
    void playEndSkillEffects(bool withMoving);
    void sendDoneMove(int delayMs);
    // Whether this piece is the one this device controls in the current turn.
    bool isMyControlPieceThisTurn() const;

    bool m_marionette = false;
    int m_arrivalPreviewDelay = 0;
    int m_waterCannonValue = -1;
    int m_taxiMoveDelay = 0;
    int m_salaryCount = 0;

    // ==== the piece under a moving square: its alarm place and its floats (CObjectPlayerFloat.cpp) ====
public:
    // Puts a bubble at the piece's position, kept inside the visible area of the board.
    void SetAlarmPosition(engine::Node* bubble);
    // The stun-bubble float restarted where the piece now is (action 1000).
    void startStunBubbleUpDownAction(engine::Node* sender);
    // The user-hold float restarted where the piece now is (action 1003).
    void startUserHoldingAction(engine::Node* sender);

    // ==== money piles, the money skill and the event currencies (the money messages and displays) ====
public:
    // The pile beside the HUD and the twice- and four-times-start piles (board children or null).
    CCZqSpriteACT* getMoneySpr() const { return m_moneySpr; }
    void setMoneySpr(CCZqSpriteACT* sprite) { m_moneySpr = sprite; }
    CCZqSpriteACT* getTwiceMoneySpr() const { return m_twiceMoneySpr; }
    void setTwiceMoneySpr(CCZqSpriteACT* sprite) { m_twiceMoneySpr = sprite; }
    CCZqSpriteACT* getFourTimesMoneySpr() const { return m_fourTimesMoneySpr; }
    void setFourTimesMoneySpr(CCZqSpriteACT* sprite) { m_fourTimesMoneySpr = sprite; }
    // The skill that last moved money for this player (skill type 15) and its amount.
    void setMoneySkill(const ACTIVE_SKILL_INFO& skill, long long amount) {
        m_moneySkill = skill;
        m_moneySkillAmount = amount;
    }
    const ACTIVE_SKILL_INFO& getMoneySkill() const { return m_moneySkill; }
    long long getMoneySkillAmount() const { return m_moneySkillAmount; }
    // The event map's currencies: two {kind, count} pairs and four collected counters.
    void setCurrencyPairs(const int32_t (&pairs)[4]) {
        for (int i = 0; i < 4; ++i) m_currencyPairs[i] = pairs[i];
    }
    int32_t getCurrencyPair(int i) const { return i >= 0 && i < 4 ? m_currencyPairs[i] : 0; }
    void setCurrencyCounters(const int32_t (&counters)[4]) {
        for (int i = 0; i < 4; ++i) m_currencyCounters[i] = counters[i];
    }
    int32_t getCurrencyCounter(int i) const { return i >= 0 && i < 4 ? m_currencyCounters[i] : 0; }

private:
    CCZqSpriteACT* m_moneySpr = nullptr;
    CCZqSpriteACT* m_twiceMoneySpr = nullptr;
    CCZqSpriteACT* m_fourTimesMoneySpr = nullptr;
    ACTIVE_SKILL_INFO m_moneySkill{};
    long long m_moneySkillAmount = 0;
    int32_t m_currencyPairs[4] = {};
    int32_t m_currencyCounters[4] = {};
    // ==== skill and lucky-item state the match messages leave on the piece ====
public:
    void setSkillItemValues(int a, int b) {
        m_skillValueA = a;
        m_skillValueB = b;
    }
    int getSkillItemValueA() const { return m_skillValueA; }
    int getSkillItemValueB() const { return m_skillValueB; }
    // A skill that holds the piece still, and whether another player set it.
    void setStopSkill(bool held, bool byAnother) {
        m_stopSkillHeld = held;
        m_stopSkillByAnother = byAnother;
    }
    bool getStopSkillHeld() const { return m_stopSkillHeld; }
    bool getStopSkillByAnother() const { return m_stopSkillByAnother; }
    void setKeptSkill(const ACTIVE_SKILL_INFO& skill) { m_keptSkill = skill; }
    ACTIVE_SKILL_INFO getKeptSkill() const { return m_keptSkill; }
    bool getMarionette() const { return m_marionette; }
    void clearStunTrap() {
        m_stunTrapPending = false;
        m_trapSquare = -1;
    }

protected:
    int m_skillValueA = 0;
    int m_skillValueB = 0;
    bool m_stopSkillHeld = false;
    bool m_stopSkillByAnother = false;
    ACTIVE_SKILL_INFO m_keptSkill{};

    // ==== activities, turn markers, effects, alarms and movement decorations
    // (CObjectPlayerActivity.cpp, CObjectPlayerEffect.cpp, CObjectPlayerAlarm.cpp, CObjectPlayerTail.cpp) ====
public:
    static constexpr const char* kTurnSprFile = "spr/GameCharTurn.zqspr";
    static constexpr const char* kBankruptSprFile = "spr/GameEffectBankrupt.zqspr";
    static constexpr const char* kEmoticonSprFile = "spr/pop_imoticon.zqspr";
    static constexpr int kAlarmKind = 1024;
    static constexpr int kIdleDelayMs = 3000;
    static constexpr int kBankruptEndMs = 2500;
    // Effect tags on the piece.
    enum {
        tagEFFECT_A = 1001,
        tagEFFECT_B = 1002,
        tagSTUN_FRONT = 1003,
        tagSTUN_BACK = 1004,
        tagHOLD_BACK = 1007,
        tagHOLD_FRONT = 1008,
        tagMOVE_REVERSE = 1018,
    };
    // The figure and afterimage tints by colour 0..5.
    static const uint8_t kFigureTint[6][3];
    static const uint8_t kAfterimageTint[6][3];
    // Tints the sprite's "<scene>tcv" track with the table's colour; colours above 5 leave it.
    static void tintSprite(CCZqSpriteACT* sprite, const uint8_t (*table)[3], int colour);
    // The activity sprite of a name from the piece's activity set, or null.
    CCZqSpriteACT* showActivity(const char* name, bool takeScale, bool loop);
    // Facing and x scale by the side of the current square (top side: 1 and mirrored).
    void faceBySide(float scale, bool keepScale);
    void removePendingIdle();
    bool getMarionetteFlag() const { return m_idleSuppressedMarionette; }
    engine::Node* getAlarmPopup() const { return m_alarmPopup; }
    int64_t getAlarmAge() const;
    // Telegram 6 with its force flag.
    void PLAYER_DELETE_ALARM(int delayMs, CStateMachine* sender, bool force);
    engine::Node* alarmMessage(int value, int alarmId);
    void delAlarmMessage(bool force);
    void showIslandAlarm(int turns);
    void showIslandEscapeAlarm(bool cardBuff);
    // The bubble placed by the level-up and attack alarms: its y lowered near square 2L.
    float alarmLowering() const;
    CCZqSpriteACT* getFaceSpr(engine::Node* frame, const ZqString& scene);
    // Mini-game in and out, the user hold and the stun bubble.
    void addUserHoldEffect();
    void refreshUpDownAction(float t, const engine::Vec2& point, bool withShadow);
    void refreshUpDownSkillAction(float t, int tag);
    // Movement decorations.
    void addTailEffect(const char* file, const char* scene, float rate);
    void makeMoveTailEffect(cPlayer* player, const _ITEM_INFO* item);
    void tailEffectRefresh();
    void generateTailEffect();
    void emitAfterimage(int stream);
    // The emissions of one tail entry for the running tail clock (advances its last emission).
    static int tailEmissions(PlayerTailEntry& entry, float clock, float span);
    bool isTailOn() const { return m_tailOn; }
    float getTailClock() const { return m_tailClock; }
    void setMoving(bool on) { m_moving = on; }
    // Per frame while moving: afterimages and tails.
    void updateMoveDecorations(float dt);

protected:
    void skillEffectOnce(const char* scene, int z);
    void playTriggeredSkillEffect(int skillType, CObjectBlock* here);
    CCZqSpriteACT* skillChangeSprite(int skill, int value, const char* name, bool uiLayer) const;
    void hopOff(const engine::Vec2& target, float dy);
    void afterHop(engine::Node* sender);
    void placeLevelBubble(engine::Node* bubble);
    void playTailSprite(engine::Node* sender);
    void startHoldFloat();
    // The alarm popup is held (retained) so that a bubble the alarm board removed is never
    // touched after it is freed.
    void setAlarmPopup(engine::Node* popup);
    engine::Node* m_turnMarkerUp = nullptr;
    engine::Node* m_turnMarkerDown = nullptr;
    int64_t m_alarmStartMs = 0;

    // ======== piece movement: cross-count flight and gate-ride details ========
protected:
    // The cross-count flight: the left square's start effect, the default flight, the target
    // mark, the arrival square's end effect and the focus after both.
    // Returns the two square effects' delay (ms).
    int flyCrossCount(CObjectBlock* left, CObjectBlock* arrive, const engine::Vec2& target);
    // ==== what the player HUD reads of the piece ====
public:
    // The two event-map currency amounts the HUD shows: the first two collected counters once
    // a pickup reported them, before that the counts of the map's two currency pairs.
    void getEventCounters(int64_t* first, int64_t* second) const;
    // ---- the kept chance card the piece shows (a player entering a room starts without one) ----
public:
    int getShownChanceCardNo() const { return m_shownChanceCardNo; }
    void setShownChanceCardNo(int number) { m_shownChanceCardNo = number; }

private:
    int m_shownChanceCardNo = 0;
};


template <class Args>
void CObjectPlayer::post(int delayMs, CStateMachine* sender, int id, const Args& args) {
    defaulTel* tel = defaulTel::alloc(sizeof(Args));
    if (!tel) {
        engine::logError("CObjectPlayer: no memory for telegram %d", id);
        return;
    }
    tel->put(0, args);
    CMessenger::setCommTel(tel, delayMs, sender, this, id);
    if (id == PLAYER_TEL_FORCEMOVE) m_pendingForceMoveMs = delayMs;
    CMessenger::sharedClass()->sendMessage1(tel);
}
