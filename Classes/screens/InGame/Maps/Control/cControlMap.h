#pragma once
// The control map process (map kind 9): it decodes the control centres' messages (the function
// choice, the magic build, the position change with its forced move, the pass money x2 card),
// drives the control board, squares, pieces and popups through their operations, and sends the
// choosing player's answers (6095-6102). While the tutorial script runs, the answers become the
// script's button clicks instead.
#include "screens/InGame/MapProcess/cMapBase.h"

class cControlBoard;
class CControlPlayer;
class CControlUIHud;

class cControlMap : public cMapBase {
public:
    // Telegrams of the map process's own operations.
    static constexpr int TEL_SEND_FUNCTION_CHOICE = 365;
    static constexpr int TEL_SEND_RAND_BUILD_GAUGE_SELECT_DONE = 366;
    static constexpr int TEL_SEND_CHANGE_DONE_THROW_DONE = 369;
    static constexpr int TEL_SEND_FORCE_LANDMARK_BUILD_CHOICE_DONE = 370;
    static constexpr int TEL_SEND_MYLAND_PASSMONEYX2_CHOICE_DONE = 371;
    static constexpr int TEL_SEND_RANDOM_BUILD_EFFECT = 372;
    static constexpr int TEL_ASK_FUNCTION_CHOICE = 373;
    // The special dice modes of the dice-button area.
    static constexpr int kDiceModeControl = 5;
    static constexpr int kDiceModeRandBuild = 6;
    // The function choice popup on the match scene.
    static constexpr int kChoiceLayer = 0x4000;
    static constexpr int kTagFunctionChoice = 75;
    // Script answers in place of the requests.
    static constexpr int kScriptClickPositionChange = 114;  // choice 1
    static constexpr int kScriptClickMagicBuild = 112;  // choice 2
    static constexpr int kScriptClickGauge = 113;
    static constexpr int kScriptClickControlDice = 115;

    static cControlMap* node();
    static cMapBase* createMapProcess() { return node(); }
    ~cControlMap() override;

    // The control objects of the running match, or null (no match, another kind, a slot above 3).
    static cControlMap* getMapProcess();
    static cControlBoard* getControlBoard();
    static CControlPlayer* GetControlPlayer(int pnum);
    static CControlUIHud* GetMapUIHud(int pnum);

    void OnReceive(int id, char* body, int length) override;
    void OnMessage(defaulTel* tel) override;
    void initMustVisibleMsg() override;
    void initSoundFileName() override;
    engine::Node* createResultPopup() override;
    cMiniGame* createBettingMiniGame() override;

    // ---- requests (delay above 0: posted as the telegram; at 0 sent) ----
    void SEND_NET_FUNCTION_CHOICE(int delayMs, CStateMachine* sender, int choiceType, int svrPNum);
    void SEND_NET_RAND_BUILD_GAUGE_SELECT_DONE(int delayMs, CStateMachine* sender, int gauge);
    void SEND_NET_CONTROL_RANDOM_BUILD_EFFECT(int delayMs, CStateMachine* sender);
    void SEND_NET_CHANGE_SELECT(int delayMs, CStateMachine* sender, int targetPos, int isCancel, int svrPNum);
    void SEND_NET_CONTROL_CHANGE_THROW_DICE_DONE(int delayMs, CStateMachine* sender, float power, int diceFuncKind);
    void SEND_NET_CONTROL_CHANGE_DONE_THROW_DONE(int delayMs, CStateMachine* sender);
    void SEND_NET_CONTROL_FORCE_LANDMARK_BUILD_CHOICE_DONE(int delayMs, CStateMachine* sender, int square, int cardUse);
    void SEND_NET_CONTROL_MYLAND_PASSMONEYX2_CHOICE_DONE(int delayMs, CStateMachine* sender, int square, int cardUse);

    // ---- the function choice and the centres' start ----
    void RECV_NET_ASK_FUNCTION_CHOICE(int delayMs, CStateMachine* sender, int svrPNum, bool checkLine, bool diceDouble);
    void openFunctionChoice(int svrPNum, bool checkLine, bool diceDouble);
    void RECV_NET_CONTROL_POSSIBLE(int delayMs, CStateMachine* sender, int value);

    bool getIsControlCenterActive() const { return bIsControlCenterActive; }
    void setIsControlCenterActive(bool on) { bIsControlCenterActive = on; }
    int getChoosingPNum() const { return iChoosingPNum; }
    void setChoosingPNum(int pnum) { iChoosingPNum = pnum; }

protected:
    cControlMap() = default;

private:
    // The handlers of the control ids, each given exactly its record's bytes.
    void receiveControl(int id, const char* body, int length);
    void refreshMatchState(const char* body, int length);
    void turnChanged();
    void gameNotify(const char* body);
    void buyOddEvenItem();
    void askFunctionChoice(const char* body);
    void askRandBuildGauge(const char* body);
    void randomBuildDone(const char* body);
    void askPosChange(const char* body);
    void attackThrowDice(const char* body);
    void attackThrowDiceDone(const char* body);
    void passMoneyX2Choice(const char* body);
    void removeForceMoveEffect(const char* body);

    bool bIsControlCenterActive = false;
    int iChoosingPNum = -1;
};
