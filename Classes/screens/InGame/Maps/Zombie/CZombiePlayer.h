#pragma once
// A piece of the zombie map: a base piece that is either a human or a zombie. A zombie wears the
// shared zombie look, hops with its own timing, attacks a human piece on the square where it
// stops, plays no lose look and dies with its own look; a cured zombie wears its character again.
#include "screens/InGame/CObjectPlayer.h"

class CZombiePlayer : public CObjectPlayer {
public:
    static constexpr const char* kZombieFile = "spr/ZombieNormal.zqspr";
    static constexpr const char* kEffectFile = "spr/GameEffect_ZombieCharacter.zqspr";
    static constexpr const char* kInfectFile = "spr/GameEffectInfectMark.zqspr";
    static constexpr int kTagTransformBack = 1020, kTagTransformFront = 1021, kTagInfectAlarm = 1022;
    static constexpr int kZTransformBack = 2, kZTransformFront = 5, kZInfectAlarm = 6;
    static constexpr int kStateAttack = 14;
    static constexpr int kSoundZombieStep = 3;
    static constexpr int kAttackEffectDelayMs = 500;
    enum Tel {
        TEL_ACTIVITY_TRANSFORM = 410,
        TEL_ACTIVITY_ATTACK = 411,
        TEL_ACTIVITY_DIE = 412,
        TEL_ZOMBIE_TRANSFORM = 413,
        TEL_ZOMBIE_TRANSFORM_EFFECT = 414,
        TEL_ZOMBIE_TRANS_ALARM = 415,
        TEL_HUD_ZOMBIE_STATE = 416,
    };

    static CZombiePlayer* node();
    // node() then initPlayer; null when initPlayer fails.
    static CObjectPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    ~CZombiePlayer() override;
    // The base node, human and without a character file.
    bool init() override;
    // The base piece, then the character's file name when it is a bare name.
    CObjectPlayer* initPlayer(const _ITEM_INFO* item, int colour, int slot) override;

    void update(float dt) override;
    void OnMessage(defaulTel* tel) override;
    void refresh() override;
    void move(int destination, bool reverse, int type, int extra) override;
    void moveEnd(engine::Node* sender) override;
    void moveSound(engine::Node* sender) override;
    void PLAYER_ACTIVITY_LOSE(int delayMs, CStateMachine* sender) override;
    void PLAYER_BANKRUPT_END(int delayMs, CStateMachine* sender) override;

    bool isZombie() const { return m_zombie; }
    // Sets the flag alone (the look stays); the transform telegram changes both.
    void setZombie(bool zombie) { m_zombie = zombie; }

    // Non-zero when a zombie piece of the slot that holds no joined player finds a human piece of
    // another joined slot on the square (never on a laboratory or the deserted island).
    int checkAttackHumanAtMoveCity(int slot, int square) const;
    // The hop of one step; distance counts the squares left from the step's square to the
    // destination.
    static Jump zombieJump(bool attackStep, bool fast, bool target, int distance, bool ontoStart, int destination,
                           int steps);

    // ---- telegram handlers (delay above 0 posts the telegram; lengthMs gets the end) ----
    void PLAYER_ACTIVITY_TRANSFORM(int delayMs, CStateMachine* sender, int* lengthMs);
    void PLAYER_ACTIVITY_ATTACK(int delayMs, CStateMachine* sender, bool reverse);
    void PLAYER_ACTIVITY_DIE(int delayMs, CStateMachine* sender, int* lengthMs);
    void PLAYER_ZOMBIE_TRANSFORM(int delayMs, CStateMachine* sender, bool toZombie, bool animate, int* lengthMs);
    void PLAYER_ZOMBIE_TRANSFORM_EFFECT(int delayMs, CStateMachine* sender, bool toZombie, int* lengthMs);
    void PLAYER_ZOMBIE_TRANS_ALARM(int delayMs, CStateMachine* sender, bool toZombie, int* lengthMs);
    void PLAYER_HUD_ZOMBIE_STATE(int delayMs, CStateMachine* sender, bool zombie, bool animate);

protected:
    CZombiePlayer() = default;

private:
    // Builds the activity's look in place of the current one; null without its art.
    CCZqSpriteACT* switchActivity(const char* name, bool loop, bool keepOpacity);
    // Facing from the current square: upper sides mirrored.
    void faceBySquare();
    int activityLengthMs(const char* name) const;
    void attackAtDestination(engine::Node* sender);
    void zombieMove(int destination, bool reverse);

    ZqString m_characterFile;
    bool m_zombie = false;
    int m_attackSquare = -1;
};
