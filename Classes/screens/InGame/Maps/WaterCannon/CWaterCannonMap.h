#pragma once
// The water cannon map process (map kind 12): it decodes the cannon centre's function offer, the
// jet end and remote cannon offers and the four cannon records, opens the choice popups on the
// client that controls the acting player (alarm bubbles elsewhere), hands the records to the
// board and its squares (each removal's end animation before the later installs) and sends the
// choices.
#include <cstdint>
#include <initializer_list>

#include "screens/InGame/MapProcess/cMapBase.h"
#include "WaterCannonRecords.h"

struct SScBettingMacau;
struct SScBettingMacauResult;
class CWaterCannonBoard;
class CWaterCannonBlock;
class CWaterCannonPlayer;
class CWaterCannonUIHud;

class CWaterCannonMap : public cMapBase {
public:
    // Telegrams of the map process's own operations.
    static constexpr int TEL_SEND_FUNCTION_CHOICE = 360;
    static constexpr int TEL_SEND_REMOTEBUILD = 361;
    static constexpr int TEL_SEND_INSTALL = 362;
    static constexpr int TEL_SEND_RANGE_SETTING = 363;
    static constexpr int TEL_SEND_EFFECT_DONE = 364;
    static constexpr int TEL_RECV_FUNCTION_CHOICE = 366;
    static constexpr int TEL_RECV_REMOTEBUILD = 367;
    static constexpr int TEL_RECV_INSTALL = 368;
    static constexpr int TEL_RECV_ACTIVE_POSSIBLE = 369;
    static constexpr int TEL_RECV_MINIGAME = 370;
    static constexpr int TEL_RECV_SELECT_REMOTE_BLOCK = 371;

    static CWaterCannonMap* node();
    static cMapBase* createMapProcess() { return node(); }
    ~CWaterCannonMap() override;

    // The water cannon objects of the running match, or null.
    static CWaterCannonMap* getMapProcess();
    static CWaterCannonBoard* GetMapBoard();
    static CWaterCannonBlock* GetMapBlock(int square);
    static CWaterCannonPlayer* GetWaterCannonPlayer(int slot);
    static CWaterCannonUIHud* GetMapUIHud(int slot);

    void OnReceive(int id, char* body, int length) override;
    void OnMessage(defaulTel* tel) override;
    void initMustVisibleMsg() override;
    void initSoundFileName() override;
    engine::Node* createResultPopup() override;

    int getCannonRange() const { return m_cannonRange; }

    // ---- requests (delay above 0: posted as the telegram; else sent) ----
    void SEND_NET_WATERCANNON_FUCNTION_CHOICE(int delayMs, CStateMachine* sender, int choice);
    void SEND_NET_WATERCANNON_RANGE_SETTING(int delayMs, CStateMachine* sender, int square, int cancel);
    void SEND_NET_WATERCANNON_EFFECT_DONE(int delayMs, CStateMachine* sender);
    void SEND_NET_WATERCANNON_SELECT_REMOTE_BLOCK(int delayMs, CStateMachine* sender, int square, int cancel);
    void SEND_NET_WATERCANNON_REMOTEBUILD(int delayMs, CStateMachine* sender, int square, int cancel);
    void SEND_NET_WATERCANNON_INSTALL(int delayMs, CStateMachine* sender, int a, int b);

    // ---- the offers (delay above 0: posted as the telegram; else opened now) ----
    void RECV_NET_WATERCANNON_FUNCTION_CHOICE(int delayMs, CStateMachine* sender, int svrPnum, int buildUpRange,
                                              int cannonRange, int diceDoubleFlag, int waterCannonActive);
    void RECV_NET_WATERCANNON_REMOTEBUILD(int delayMs, CStateMachine* sender, int value, int range);
    void RECV_NET_WATERCANNON_INSTALL(int delayMs, CStateMachine* sender, int cannonSquare);
    void RECV_NET_WATERCANNON_ACTIVE_POSSIBLE(int delayMs, CStateMachine* sender, int value);
    void RECV_NET_WATERCANNON_SELECT_REMOTE_BLOCK(int delayMs, CStateMachine* sender);
    // Opens the bonus game (the telegram carries a copy of the record).
    void RECV_NET_WATERCANNON_MINIGAME(int delayMs, CStateMachine* sender, const SScBettingMacau* record);

    // Applies the board's four records side by side: a side without a jet plays its removal and
    // its length delays the later installs. refresh installs without the opening animation.
    void applyCannonRecords(bool refresh);

protected:
    CWaterCannonMap() = default;

private:
    void receiveCannon(int id, const char* body);
    void openFunctionChoice(int svrPnum, int buildUpRange, int diceDoubleFlag, int waterCannonActive);
    void openRemoteBuild(int range);
    void openInstall(int cannonSquare);
    void openRemoteCannon();
    void showActive();
    // keepShown: a side whose jet shows is left as it is.
    void applyRecords(bool refresh, bool keepShown);
    void restoreJets();
    void startBonusGame(const SScBettingMacau& record);
    void bonusResult(const SScBettingMacauResult& result);
    void sendRequest(int id, std::initializer_list<int32_t> values);
    void alarm(int svrPnum, int kind);

    int m_buildUpRange = 0;
    int m_cannonRange = 0;
};
