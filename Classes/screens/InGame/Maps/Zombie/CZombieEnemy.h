#pragma once
// The zombie king on the zombie board: made hidden from the server's king record with the
// activity table of its grade's sprite file, standing on a square at that square's piece
// position. The server decides every move; the map process keeps the king's flags (dash ready,
// dash kind, reverse) and the square a refresh puts it on.
#include "ZombieRecords.h"
#include "screens/Common/CStateMachine.h"

class CCZqPopupX;
class CCZqSprite;

class CZombieEnemy : public CStateMachine {
public:
    static constexpr const char* kDefaultFile = "spr/ZombieKing_00.zqspr";
    static constexpr int kActivityZ = 3;
    // State numbers written directly (the king bypasses changeState).
    enum { kIdle = 0, kTransform = 10, kDashReady = 11, kDash = 12, kRun = 13, kAttack = 14, kShot = 15,
           kCriticalShot = 16, kDie = 17 };

    // The king of the record, hidden, or null when the record, the map or its art is missing.
    static CZombieEnemy* createZombieEnemy(const zombie::stZombiKingInfo* record);
    // The sprite file of a grade's zombie record: "spr/" + a bare name, else the default.
    static ZqString spriteFileOfGrade(int grade);
    ~CZombieEnemy() override;

    static constexpr const char* kTurnFile = "spr/GameZombieTurn.zqspr";
    static constexpr const char* kEffectFile = "spr/GameEffect_ZombieCharacter.zqspr";
    static constexpr const char* kBuffFile = "spr/GameEffectBuff.zqspr";
    static constexpr const char* kHpGaugeFile = "spr/ZombieHpGauge.zqspr";
    static constexpr const char* kInfectMarkFile = "spr/GameEffectInfectMark.zqspr";
    static constexpr const char* kShadowFile = "spr/GameCharPanColor.zqspr";
    static constexpr int kTagTurnBelow = 2002, kTagTurnAbove = 2003, kTagDashWarning = 2004, kTagDashReadyBack = 2005,
                         kTagDashReadyFront = 2006, kTagHeal = 2007, kTagGradeUpAlarm = 2008, kTagTargetMark = 2009;
    static constexpr int kHpGaugeZ = 6;
    static constexpr int kTagBlinkFront = 10000, kTagBlinkMiddle = 10001, kTagBlinkTrailing = 10002;
    // The king's own telegrams.
    enum Tel {
        TEL_IDLE = 417, TEL_WIN = 418, TEL_TRANSFORM = 419, TEL_DASH_READY = 420, TEL_DASH = 421, TEL_RUN = 422,
        TEL_ATTACK = 423, TEL_SHOT = 424, TEL_CRITICAL_SHOT = 425, TEL_DIE = 426, TEL_DEACTIVE = 427,
        TEL_ACTIVE = 428, TEL_REFRESH = 429, TEL_MOVE = 430, TEL_DASH_MOVE = 431, TEL_SET_POSITION = 432,
        TEL_GRADE_UP = 433, TEL_CREATE_HP = 434, TEL_UPDATE_HP = 435, TEL_HP_EFFECT_HEAL = 436,
        TEL_TURN_DISPLAY = 437, TEL_DASH_WARNING = 438, TEL_DASH_READY_EFFECT = 439, TEL_GRADEUP_ALARM = 440,
        TEL_TARGET = 441, TEL_TARGET_DELETE = 442, TEL_BRIGHTEN = 443,
    };

    void OnMessage(defaulTel* tel) override;
    // Current square from the refresh square, the king at its piece position, shown.
    void refresh();
    void ZOMBIE_ENEMY_REFRESH(int delayMs, CStateMachine* sender);
    // The king at the square's piece position (the current square stays); off the board: nothing.
    void ZOMBIE_ENEMY_SET_POSITION(int delayMs, CStateMachine* sender, int square);
    // The turn mark below and above the king; lengthMs gets the end of "ChrTurn_Red".
    void ZOMBIE_ENEMY_TURN_DISPLAY_UI(int delayMs, CStateMachine* sender, int* lengthMs);
    // A run (or a dash) square by square to the end square, acknowledged at its end.
    void ZOMBIE_ENEMY_MOVE(int delayMs, CStateMachine* sender, int start, int end, bool reverse);
    void ZOMBIE_ENEMY_DASH_MOVE(int delayMs, CStateMachine* sender, int start, int end, bool reverse);
    void ZOMBIE_ENEMY_ACTIVITY_IDLE(int delayMs, CStateMachine* sender);
    // Shows the king with its transform; afterwards dash ready or idle. lengthMs gets its end.
    void ZOMBIE_ENEMY_ACTIVITY_TRANSFORM(int delayMs, CStateMachine* sender, int* lengthMs);
    // The dash-ready look (looping when asked); lengthMs (may be null) gets its end.
    void ZOMBIE_ENEMY_ACTIVITY_DASH_READY(int delayMs, CStateMachine* sender, bool loop, int* lengthMs = nullptr);
    void ZOMBIE_ENEMY_ACTIVITY_WIN(int delayMs, CStateMachine* sender);
    // The dash warning "!" over the king; lengthMs gets its end.
    void ZOMBIE_ENEMY_DASH_WARNING_EFFECT(int delayMs, CStateMachine* sender, int* lengthMs);
    // The dash-ready glow behind and in front of the king, each removed after its length.
    void ZOMBIE_ENEMY_DASH_READY_EFFECT(int delayMs, CStateMachine* sender);
    // The target mark while the king is attacked, and its end.
    void ZOMBIE_ENEMY_ATTACK_TARGET_EFFECT(int delayMs, CStateMachine* sender);
    void ZOMBIE_ENEMY_ATTACK_TARGET_EFFECT_DELETE(int delayMs, CStateMachine* sender);
    // The art of the new grade, with its transform when asked; the same grade changes nothing.
    void ZOMBIE_ENEMY_GRADE_UP(int delayMs, CStateMachine* sender, int grade, bool transform, int* lengthMs);
    void ZOMBIE_ENEMY_ACTIVITY_RUN(int delayMs, CStateMachine* sender, bool reverse);
    void ZOMBIE_ENEMY_ACTIVITY_DASH(int delayMs, CStateMachine* sender, bool reverse);
    void ZOMBIE_ENEMY_ACTIVITY_ATTACK(int delayMs, CStateMachine* sender, bool reverse);
    // The king hit by an attack: the shot once, then dash ready (looping) or idle; the critical
    // shot loops until another activity replaces it.
    void ZOMBIE_ENEMY_ACTIVITY_SHOT(int delayMs, CStateMachine* sender);
    void ZOMBIE_ENEMY_ACTIVITY_CRITICAL_SHOT(int delayMs, CStateMachine* sender);
    // The dying look once (lengthMs gets its end), then the king turns inactive and its art fades
    // to a dim opacity over 0.4 s; a dead king stays on the board.
    static constexpr int kDeadOpacity = 80;
    void ZOMBIE_ENEMY_ACTIVITY_DIE(int delayMs, CStateMachine* sender, int* lengthMs);
    void ZOMBIE_ENEMY_DEACTIVE(int delayMs, CStateMachine* sender);
    // The current art flashes: additive blending (source alpha, one) and the default in turn at
    // 0, 0.05, 0.1, 0.2 and 0.3 s, ending additive. Nothing without a current activity.
    static constexpr unsigned kBlendSrcAlpha = 0x0302, kBlendOne = 1;
    void ZOMBIE_ENEMY_ATTACK_BRIGHTEN_EFFECT(int delayMs, CStateMachine* sender);

    // ---- the gauge over the king ----
    // The gauge at the king art's gauge bound with its three bars and numbers (a new one replaces
    // the old); the HP is kept also without it.
    void createZombieHp(int hp, int maxHp);
    void ZOMBIE_ENEMY_CREATE_HP(int delayMs, CStateMachine* sender, int hp, int maxHp);
    // Counts the HP number to hp, shows the change as a fading number (a rise with healEffect, a
    // fall with damageEffect), moves the bars and blinks them at a tenth or less. Returns 400.
    int updateHpGauge(int hp, bool healEffect, bool damageEffect);
    void ZOMBIE_ENEMY_UPDATE_HP(int delayMs, CStateMachine* sender, int hp, bool healEffect, bool damageEffect);
    void ZOMBIE_ENEMY_HP_EFFECT_HEAL(int delayMs, CStateMachine* sender);
    // "-damage" over the king for 2 s, higher or lower by where the king stands.
    void dispalyTotalDamage(int damage);
    // The height of the total-damage number on a square of a board with perSide squares a side.
    static float totalDamageY(int perSide, int square);
    // The infection mark of a grade-up; lengthMs gets its end.
    void ZOMBIE_ENEMY_GRADEUP_ALARM(int delayMs, CStateMachine* sender, int grade, int* lengthMs);
    void ZOMBIE_ENEMY_ACTIVE(int delayMs, CStateMachine* sender);
    CCZqSpriteACT* getShadow() const { return m_shadow; }

    // The slot of a human piece standing on the square (never on a laboratory or the island), or 0.
    int checkAttackHumanAtMoveCity(int square) const;
    // The board side 1-4 of the square, the opposite side in reverse.
    static int getDirectionLineNum(int square, bool reverse);
    // When the transform's jump starts and ends, in ms from a start time t, and its voice delay in
    // seconds; false (both times t) without the transform's art.
    bool transformTimes(int t, int* jumpStartMs, int* jumpEndMs, float* voiceSeconds);
    // Switches the activity sprite; nothing changes without the activity's art.
    void changeActivitySprite(const ZqString& name, bool loop, int* lengthMs);
    // The duration and height of a step with `left` squares still to go after it.
    static void stepTiming(bool dashing, int left, bool attacking, float* seconds, float* height);

    bool getActive() const { return m_active; }
    void setActive(bool on) { m_active = on; }
    int getCurBlock() const { return m_curBlock; }
    int getRefreshBlock() const { return m_refreshBlock; }
    void setRefreshBlock(int square) { m_refreshBlock = square; }
    bool getDashReady() const { return m_dashReady; }
    void setDashReady(bool on) { m_dashReady = on; }
    int getDashKind() const { return m_dashKind; }
    void setDashKind(int kind) { m_dashKind = kind; }
    bool getReverse() const { return m_reverse; }
    void setReverse(bool on) { m_reverse = on; }
    int getPendingHp() const { return m_pendingHp; }
    void setPendingHp(int hp) { m_pendingHp = hp; }
    int getGrade() const { return m_grade; }
    int getHp() const { return m_hp; }
    int getMaxHp() const { return m_maxHp; }
    CCZqSpriteACT* getCurrentActivity() const { return m_activity; }
    const zombie::stZombiKingInfo& getRecord() const { return m_record; }

protected:
    CZombieEnemy() = default;

private:
    bool initZombie(const zombie::stZombiKingInfo* record);
    void placeOn(int square);
    // The length in ms of an activity's art, 0 without it.
    int activityLengthMs(const char* name);
    void post(int delayMs, CStateMachine* sender, int id, const void* args, size_t bytes);
    void moveZombie(int end, bool reverse);
    void stepZorder();
    void runStep();
    void dashStep();
    void moveEnd();
    int nextSquare(int square) const;
    void onHpMessage(defaulTel* tel);
    // The shadow at the king's position, one drawing order below it.
    void placeShadow(int square);
    // An effect of a file under its tag (replacing the old one) at a z-order; null without art.
    CCZqSpriteACT* addTaggedEffect(const char* file, const char* scene, int z, int tag, bool fadeIn);

    zombie::stZombiKingInfo m_record{};
    int m_pendingHp = -1;
    ZqString m_spriteFile;
    bool m_reverse = false;
    int m_curBlock = 0;
    int m_refreshBlock = 0;
    int m_destBlock = 0;
    bool m_dashing = false;
    bool m_attackOnArrival = false;
    int m_lastLine = -1;
    int m_dashKind = -1;
    bool m_dashReady = false;
    bool m_active = false;
    int m_grade = -1;
    int m_hp = -1;
    int m_maxHp = -1;
    CCZqSpriteACT* m_activity = nullptr;
    CCZqPopupX* m_hpGauge = nullptr;          // a child of the king
    CCZqSprite* m_bars[3] = {};               // "gauge2_hp", "gauge2_hp2", "gauge2_hp3", in the gauge
    CCZqSpriteACT* m_shadow = nullptr;        // a child of the board, retained while the king lives
};
