#pragma once
// The claw crane map process (map kind 11): it turns the server's crane messages into steps of
// the crane board, its squares, pieces and HUDs, sends the pulling player's answers and the
// disturbances, keeps the money bomb, and reads the device's shakes while the crane travels.
#include <cstdint>
#include <functional>
#include <vector>

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ClawCraneRecords.h"

class cClawCranBoard;
class CClawCraneMapPlayer;
class CClawCraneMapBlock;
class cPlayer;
struct stCraneProbability;
namespace engine {
struct Acceleration;
class Event;
class Node;
}  // namespace engine

class CClawCraneMap : public cMapBase {
public:
    // Telegrams of the map process's own operations.
    static constexpr int TEL_SEND_NET_PULL_OUT_DOLL_CHOICE_DONE = 371;
    static constexpr int TEL_SEND_NET_PULL_OUT_DOLL_CHOICE_DONE_EFFECT = 372;
    static constexpr int TEL_SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE = 373;
    static constexpr int TEL_SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT = 374;
    static constexpr int TEL_SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT = 375;
    static constexpr int TEL_SEND_NET_PULL_OUT_BLOCKING = 376;
    static constexpr int TEL_RECV_NET_APPEAR_CRANE_GOODS_NOTICE = 377;

    static CClawCraneMap* node();
    static cMapBase* createMapProcess() { return node(); }
    ~CClawCraneMap() override;

    // The claw crane objects of the running match, or null.
    static CClawCraneMap* getMapProcess();
    static cClawCranBoard* getMapBoard();
    static CClawCraneMapPlayer* getMapPlayer(int slot);
    static CClawCraneMapBlock* getMapBlock(int index);

    void OnReceive(int id, char* body, int length) override;
    void OnMessage(defaulTel* tel) override;
    void initMustVisibleMsg() override;
    void initSoundFileName() override;
    engine::Node* createResultPopup() override;
    cMiniGame* createBettingMiniGame() override;
    void onExit() override;
    void onAcceleration(engine::Acceleration* acceleration, engine::Event* event) override;

    // ---- requests (delay above 0: posted as the telegram; at 0 sent) ----
    void SEND_NET_PULL_OUT_DOLL_CHOICE_DONE(int delayMs, CStateMachine* sender, int kind, bool used);
    void SEND_NET_PULL_OUT_DOLL_CHOICE_DONE_EFFECT(int delayMs, CStateMachine* sender);
    void SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE(int delayMs, CStateMachine* sender, int square);
    void SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT(int delayMs, CStateMachine* sender);
    void SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT(int delayMs, CStateMachine* sender);
    void SEND_NET_PULL_OUT_BLOCKING(int delayMs, CStateMachine* sender, int disturberServer);
    // A goods-added notice; length receives its length in ms.
    void RECV_NET_APPEAR_CRANE_GOODS_NOTICE(int delayMs, CStateMachine* sender, int typeId, int* length);

    // ---- the pull-out ----
    void originCraneMode();
    std::vector<stPullOutInfo> getPullOutInfoList() const;
    stPullOutInfo getDelegateInfo(int kind) const;
    bool getRandomPullOutInfo(int kind, stCRANE_MAP_PULL_OUT_INFO* out, const stPullOutInfo& actual, uint32_t seed) const;
    const stCraneProbability* getCraneProbability(int kind, int value) const;
    int getPullOutTypeResourceValue(const stPullOutInfo* info) const;
    bool isPossibleDisturbTurn() const;
    int checkPossibleBuyDisturbCountItem() const;
    bool isBombExplosionPos(int square) const;
    static bool addTimerUIInLayer(engine::Node* layer, int seconds);
    static void setDeviceAccelermeter(bool on);

    // The crane option of a type for the running room (0 without tables or room).
    static int craneOption(int type);
    // This device's players: its own and, in dual-control mode, the partner.
    static std::vector<cPlayer*> devicePlayers();
    // The disturb counts of a player's buff state.
    static int usedBlockingCount(const cPlayer* player);
    static int availableBlocking(const cPlayer* player);
    // The render library's tick (ms) the accelerometer compares; tests may set its source.
    static void setTickSource(std::function<int64_t()> source);
    static int64_t tick();

    int getCraneStep() const { return m_craneStep; }
    void setCraneStep(int step) { m_craneStep = step; }
    uint32_t getCraneSeed() const { return m_craneSeed; }
    bool getEventNoticeShown() const { return m_eventNoticeShown; }
    bool getJackpot() const { return m_jackpot; }
    int getPullingPlayer() const { return m_pullingPlayer; }
    int getDisturbingPlayer() const { return m_disturbingPlayer; }
    int getTargetSquare() const { return m_targetSquare; }
    const stPullOutInfo& getChosenGoods() const { return m_chosenGoods; }
    const stPullOutInfo* getGoodsList() const { return m_goodsList; }
    stCRANE_MAP_BOMB_INFO& getBomb() { return m_bomb; }
    bool knowsBomb() const;

protected:
    CClawCraneMap();

private:
    void receiveCrane(const char* body, int id, int length);
    void PROCESS_SC_PULL_OUT_DOLL_CHOICE(const SScPullOutDollChoice& m);
    void PROCESS_SC_PULL_OUT_BUILD_POS_CHOICE(const char* body);
    void PROCESS_SC_PULL_OUT_BUILD_POS_CHOICE_DONE(const char* body);
    void PROCESS_SC_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT();
    void PROCESS_SC_PULL_OUT_FAIL(const SScPullOutFail& m);
    void PROCESS_SC_MONEY_BOMB_INFO(const SScMoneyBombInfo& m);
    void PROCESS_SC_CRANE_ADD_PRODUCT_ALERT(const SScCraneAddProductAlert& m);
    void PROCESS_SC_SEND_GAME_INFO_CLANEMAP(const SScSendGameInfoCraneMap& m);
    void showTarget(int target, const stPullOutInfo& goods);
    void resetDisturbPresses();
    bool sendsFor(cPlayer** player) const;

    int m_craneStep = 0;
    uint32_t m_craneSeed = 0;
    bool m_eventNoticeShown = false;
    bool m_jackpot = false;
    int m_pullOutResult = 0;
    int m_pullingPlayer = -1;
    int m_disturbingPlayer = -1;
    int m_targetSquare = -1;
    alignas(4) stPullOutInfo m_chosenGoods;
    alignas(4) stPullOutInfo m_goodsList[5];
    stCRANE_MAP_BOMB_INFO m_bomb;
    int64_t m_lastAccelTime = 0;
    double m_lastAccelX = 0, m_lastAccelY = 0, m_lastAccelZ = 0;
};
