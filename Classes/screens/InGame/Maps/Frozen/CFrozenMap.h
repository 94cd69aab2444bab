#pragma once
// The frozen map process (map kind 10): it decodes the frozen centre's function choice, the ice
// install, remote build and ice breaking offers, the frozen road's state and the new-ice lists,
// keeps the squares' frozen flags, opens the choice popups on the client that controls the
// acting player (alarm bubbles elsewhere), hands slip ranges to the pieces and sends the choices.
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "screens/InGame/MapProcess/cMapBase.h"

class CFrozenBoard;
class CFrozenBlock;
class CFrozenPlayer;
class CFrozenUIHud;

class CFrozenMap : public cMapBase {
public:
    // Telegrams of the map process's own operations.
    static constexpr int TEL_SEND_FUNCTION_CHOICE = 369;
    static constexpr int TEL_SEND_REMOTEBUILD = 370;
    static constexpr int TEL_SEND_ICE_INSTALL = 371;
    static constexpr int TEL_SEND_REMOVE_ICE = 372;
    static constexpr int TEL_RECV_FUNCTION_CHOICE = 373;
    static constexpr int TEL_RECV_REMOTEBUILD = 374;
    static constexpr int TEL_RECV_INSTALL_ICE = 375;
    static constexpr int TEL_RECV_FROZEN_ROAD_STATE = 376;
    static constexpr int TEL_RECV_REMOVE_ICE = 377;
    // The random road's notice waits as long as its ice.
    static constexpr int kRandomIceDelayMs = 2500;

    static CFrozenMap* node();
    static cMapBase* createMapProcess() { return node(); }
    ~CFrozenMap() override;

    // The frozen objects of the running match, or null.
    static CFrozenMap* getMapProcess();
    static CFrozenBoard* getMapBoard();
    static CFrozenBlock* getMapBlock(int square);

    void OnReceive(int id, char* body, int length) override;
    void OnMessage(defaulTel* tel) override;
    void initMustVisibleMsg() override;
    void initSoundFileName() override;
    engine::Node* createResultPopup() override;
    cMiniGame* createBettingMiniGame() override;

    int GetMaxFrozenInstallCount() const { return m_installCount; }
    CFrozenPlayer* GetFrozenPlayer(int slot) const;
    CFrozenUIHud* GetMapUIHud(int slot) const;
    // The next square in a direction: reverse steps down (0 is followed by the last square),
    // otherwise up (the last is followed by 0); the square itself without a region record.
    int NextPos(int reverse, int square) const;
    void SyncAllBlockFrozenState();

    // ---- requests (delay above 0: posted as the telegram; else sent) ----
    void SEND_NET_FROZEN_FUCNTION_CHOICE(int delayMs, CStateMachine* sender, int choice);
    void SEND_NET_FROZEN_REMOTEBUILD(int delayMs, CStateMachine* sender, int square, int cancel);
    void SEND_NET_FROZEN_ICE_INSTALL(int delayMs, CStateMachine* sender, int square, int stop);
    void SEND_NET_FROZEN_REMOVE_ICE(int delayMs, CStateMachine* sender, int square, int use);

    // ---- the choices (delay above 0: posted as the telegram; else opened now) ----
    void RECV_NET_FROZEN_FUNCTION_CHOICE(int delayMs, CStateMachine* sender, int svrPnum, int buildUpRange,
                                         int frozenRange, int diceDoubleFlag, int brokenFlag);
    void RECV_NET_FROZEN_REMOTEBUILD(int delayMs, CStateMachine* sender, int svrPnum, int range);
    void RECV_NET_FROZEN_INSTALL_ICE(int delayMs, CStateMachine* sender, int svrPnum, int range, int brokenFlag);
    void RECV_NET_FROZEN_FROZEN_ROAD_STATE(int delayMs, CStateMachine* sender, int svrPnum, int start, int end,
                                           int state, int type, int reverse);
    void RECV_NET_FROZEN_REMOVE_ICE(int delayMs, CStateMachine* sender, int svrPnum);

    // The squares of the walk from start to end inclusive in the direction, calling visit on each;
    // nothing when either end lies off the board. At most the square count of steps are taken.
    void walkRange(int start, int end, int reverse, const std::function<void(int)>& visit) const;
    // The board's square count from the room's region record (0 without it).
    static int boardSquareCount();

protected:
    CFrozenMap();

private:
    void receiveFrozen(int id, const char* body);
    void openFunctionChoice(int svrPnum, int buildUpRange, int diceDoubleFlag, int brokenFlag);
    void openRemoteBuild(int range);
    void openInstallIce(int range, int brokenFlag);
    void openRemoveIce();
    void frozenRoadState(int svrPnum, int start, int end, int state, int type, int reverse);
    void sendRequest(int id, std::initializer_list<int32_t> values);
    void alarm(int svrPnum, int kind, int durationMs);

    int m_installCount = 0;
    int m_buildUpRange = 0;
    int m_frozenRange = 0;
    bool m_randomAlertShown = false;
};
