#pragma once
// The zombie map process (map kind 7): the players fight a king that the server runs. The map
// process reads the king's creation, moves, dashes, grade-ups and infections, the attack turns
// and their results, the dice queue, the end countdown and the game information, and plays them
// on the board, the king, the squares, the pieces and the HUDs; it keeps the king and the board's
// dice-button mode, starts the elevator game on 4712 and hands it every 4713, and sends the attack
// and the acknowledgements the server waits for (only for the player this device controls in the
// turn).
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ZombieRecords.h"

class CZombieEnemy;
class CZombiePlayer;
class CZombieUIHud;
class cZombieBoard;
struct stZombieKingVoice;

class cZombieMap : public cMapBase {
public:
    static cZombieMap* node();
    static cMapBase* createMapProcess() { return node(); }
    ~cZombieMap() override;

    void OnReceive(int id, char* body, int length) override;
    void OnMessage(defaulTel* tel) override;
    void initSoundFileName() override;
    cMiniGame* createBettingMiniGame() override;
    engine::Node* createResultPopup() override;

    // The objects of the running match, or null.
    static cZombieMap* getMapProcess();
    static cZombieBoard* getMapBoard();
    CZombieEnemy* GetZombieEnemy() const { return m_zombieKing; }
    void setZombieEnemy(CZombieEnemy* king) { m_zombieKing = king; }
    // The zombie-map piece of a slot 0-3, or null.
    CZombiePlayer* GetZombiePlayer(int slot) const;
    // The zombie-map HUD of a slot 0-3, or null.
    static CZombieUIHud* GetMapUIHud(int slot);
    // The shelter's defence on a square of the board after delayMs; nothing off the board.
    static void shelterDefence(int square, int delayMs);
    // The delay of a defence skill's effect: its seconds in ms when finite, at least 0 and at most
    // a minute.
    static int skillEffectDelayMs(float seconds);

    // ---- requests (delay above 0: posted as the telegram; at 0 sent) ----
    void SEND_NET_ATTACK_DONE_THROW(int delayMs, CStateMachine* sender, int power, int diceFuncKind);
    void SEND_NET_ATTACK_DONE_THROW_DONE(int delayMs, CStateMachine* sender);
    void SEND_NET_ZOMBIKING_GRADE_UP_EFFECT(int delayMs, CStateMachine* sender);
    void SEND_NET_ZOMBIKING_DASH_EFFECT(int delayMs, CStateMachine* sender);
    void SEND_NET_ZOMBIKING_MOVE_EFFECT(int delayMs, CStateMachine* sender);
    void SEND_NET_TRANS_USER_EFFECT(int delayMs, CStateMachine* sender);
    void SEND_NET_GAME_OVER_EFFECT(int delayMs, CStateMachine* sender);

    // ---- messages that may run late (delay above 0 or a script layer up: posted) ----
    void RECV_NET_ZOMBI_KING_CREATE(int delayMs, CStateMachine* sender, const zombie::SScZombiKingCreate& m);
    void RECV_NET_ZOMBI_KING_GRADE_UP(int delayMs, CStateMachine* sender, const zombie::SScZombiKingGradeUp& m);
    void RECV_NET_DASH_BEGIN_TARGET(int delayMs, CStateMachine* sender, const zombie::SScDashBeginTarget& m);
    void RECV_NET_TRANS_USER(int delayMs, CStateMachine* sender, const zombie::SScTransUser& m);

    // The squares a dash announcement marks: the length of the dash grade's option (157 for grade
    // 1, 158 for 2, none for others, at most the square count) stepped from the start square
    // (wrapping both ways); last flags the square equal to the end square.
    struct DashStep {
        int square;
        bool last;
    };
    static std::vector<DashStep> dashPath(int dashGrade, int start, int end, bool reverse, int squares);

    // Plays one voice of the king's table once and unschedules itself.
    void scheduleCallZombieVoice(float dt);
    // The name of the voice entry the draw picks (draw modulo the count), read within its 16 bytes;
    // empty for an empty table or a name with a folder part.
    static std::string pickZombieVoice(const std::vector<stZombieKingVoice>& voices, uint64_t draw);

protected:
    cZombieMap() = default;

private:
    void receiveZombie(int id, const char* body);
    void kingMove(const zombie::SScZombiKingMove& m);
    void attackTurn(const zombie::SScZombikingAttackDice& m);
    void attackResult(const zombie::SScZombikingAttack& m);
    void endGameTurn(const zombie::SScAllZombiEndGameTurn& m);
    void diceQueue(const zombie::SScDiceQueueInfo& m);
    void gameInfo(const zombie::SScSendGameInfoZombimap& m);
    void turnState(const char* body);
    void structChanged(const char* body);
    void skillActive(const char* body);
    void rearmAttackOddEven();
    uint64_t voiceRandom();
    // Makes the king of the record and puts it on the board; null without board or king.
    CZombieEnemy* placeKing(const zombie::stZombiKingInfo& record, int refreshSquare);
    // Sends a request whose body is the controlled player's server number and the extra bytes.
    static void sendRequest(int id, const void* extra, int extraBytes);

    CZombieEnemy* m_zombieKing = nullptr;
    // The structure changes the square of a 4605 had followed before the base read it.
    int m_structChangesBefore = -1;
    std::mt19937_64 m_voiceRandom{std::random_device{}()};
};
