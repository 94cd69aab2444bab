#pragma once
// The slime map process (map kind 13). Four launchers stand on the board, one a side; a player
// stopping on one chooses between a remote build on that side and the slime's item, then aims
// the slime at a square. The process turns the server's slime messages into calls on the slime
// squares, board and pieces, opens the choice popups on the client that controls the acting
// player (alarm bubbles elsewhere), answers unusable offers itself and sends the choices.
#include <cstdint>
#include <initializer_list>

#include "screens/InGame/Bonus/BettingRecords.h"
#include "screens/InGame/MapProcess/cMapBase.h"

class CSlimeBoard;
class CSlimeBlock;
class CSlimePlayer;
class CSlimeUIHud;

class CSlimeMap : public cMapBase {
public:
    static constexpr int TEL_SEND_SLIME_THROW = 367;
    static constexpr int TEL_SEND_SLIME_THROW_EFFECT_DONE = 368;
    static constexpr int TEL_SEND_FLYING_FUNCTION_CHOICE = 369;
    static constexpr int TEL_SEND_SLIME_REMOTE_BUILD = 370;
    static constexpr int TEL_RECV_SLIME_ATTACK_CHOICE = 371;
    static constexpr int TEL_RECV_SLIME_MINIGAME = 372;
    static constexpr int TEL_RECV_FLYING_FUNCTION_CHOICE = 373;
    static constexpr int TEL_RECV_SLIME_REMOTE_BUILD = 374;
    static constexpr int kMomentStopDelayMs = 1200;

    static CSlimeMap* node();
    static cMapBase* createMapProcess() { return node(); }
    ~CSlimeMap() override;

    // The slime objects of the running match, or null.
    static CSlimeMap* getMapProcess();
    static CSlimeBoard* GetMapBoard();
    static CSlimeBlock* GetMapBlock(int index);
    static CSlimePlayer* GetSLIMEPlayer(int slot);
    static CSlimeUIHud* GetMapUIHud(int slot);

    void OnReceive(int id, char* body, int length) override;
    void OnMessage(defaulTel* tel) override;
    void initMustVisibleMsg() override;
    void initSoundFileName() override;
    engine::Node* createResultPopup() override;
    // 20021 and 20022 as the base reads them: player, square, item type, range (and the trap).
    void RECV_NET_ITEM_INSTALL(int delayMs, int svrPnum, int square, int itemType, int range) override;
    void RECV_NET_ITEM_DELETE(int delayMs, int svrPnum, int square, int itemType, int range, bool trap) override;

    // ---- availability over the board's squares ----
    static bool canUseBuild();
    static bool canUseLandMark();
    static bool canUseBlackHole(int svrPnum);
    static bool canUsePaintBoll(int svrPnum);
    static bool canUseItem(int svrPnum, int itemType, int value);
    // Side s covers squares s·L+1 … (s+1)·L−1, L = square count / 4.
    static bool canRemoteBuild(int svrPnum, int side);

    // ---- requests (delay above 0: posted as the telegram; else sent) ----
    void SEND_NET_SLIME_THROW(int delayMs, CStateMachine* sender, int square, int cancel);
    void SEND_NET_SLIME_THROW_EFFECT_DONE(int delayMs, CStateMachine* sender);
    void SEND_NET_FLYING_FUNCTION_CHOICE(int delayMs, CStateMachine* sender, int svrPnum, int choice, bool cancel);
    void SEND_NET_SLIME_REMOTE_BUILD(int delayMs, CStateMachine* sender, int svrPnum, int square, bool cancel);

    // ---- the server's offers (delay above 0: posted as the telegram; else acted on) ----
    void RECV_NET_SLIME_ATTACK_CHOICE(int delayMs, CStateMachine* sender, int svrPnum, int start, int end,
                                      int itemType, int value, int diceDouble);
    void RECV_NET_SLIME_MINIGAME(int delayMs, CStateMachine* sender, const SScBettingMacau* record);
    void RECV_NET_FLYING_FUNCTION_CHOICE(int delayMs, CStateMachine* sender, int svrPnum, int popupType, int itemType,
                                         int value, int diceDouble);
    void RECV_NET_SLIME_REMOTE_BUILD(int delayMs, CStateMachine* sender, int svrPnum);
    void RECV_NET_SLIME_ATTACK_EFFECT(int delayMs, CStateMachine* sender, int svrPnum, int square);
    void RECV_NET_SLIME_ITEM_INSTALL(int delayMs, CStateMachine* sender, int svrPnum, int square, int itemType,
                                     int range);
    void RECV_NET_SLIME_ITEM_DELETE(int delayMs, CStateMachine* sender, int svrPnum, int square, int itemType,
                                    int range, bool trap);

    // ---- the scene's popups and game ----
    static void showFunctionChoicePopup(int popupType, int itemType, int value, bool diceDouble);
    static void showSlimeMiniGame(const SScBettingMacau* record);
    void showRemoteBuildChoice(int svrPnum);
    // The end callback of the throw and flying-slime layers: removes both and sends 21012.
    void callBackAttackEffectEnd(engine::Node* node);

    // The squares the remote build walks from the controlled piece's square p on side k:
    // forward (k + 1)·L − p and backward p − k·L; both 0 past the last side.
    static void remoteBuildReach(int square, int count, int* forward, int* backward);

protected:
    CSlimeMap() = default;

private:
    void receiveSlime(int id, const char* body);
    void functionChoice(const char* body);
    void aiming(const char* body);
    void launcherState(const char* body);
    void ruleChange(const char* body);
    void bonusGame(const SScBettingMacau& record);
    void momentStop(const char* body);
    void alarm(int svrPnum, int kind);
    void sendRequest(int id, std::initializer_list<int32_t> values);
    // The server number of the player this client controls in the turn, or -1.
    static int controlledServer();
};
