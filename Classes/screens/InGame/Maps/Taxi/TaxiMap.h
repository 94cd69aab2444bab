#pragma once
// The taxi map process (map kind 17): the base turn road plus the taxi that stands on one square,
// is called by players and carries them around the board, and the lap counts that win the match.
// Its static getters are how the board, squares, pieces and the shared piece code reach the taxi
// map's objects; each answers null on other maps.
#include <cstdint>

#include "screens/InGame/Bonus/BettingRecords.h"
#include "screens/InGame/MapProcess/cMapBase.h"

class cPlayer;
class CObjectPlayer;
class TaxiMapBlock;
class TaxiMapBoard;
class TaxiMapObjectTaxi;
class TaxiMapPlayer;

// Game notice kinds (4710) of the taxi map's final mission and lap counts.
enum ETAXI_GAME_NOTIFY_KIND {
    GAME_NOTIFY_KIND_TAXI_FINAL_MISSION_NOW = 43,          // another player's final mission starts
    GAME_NOTIFY_KIND_TAXI_FINAL_MISSION_RESULT_FAIL = 44,
    GAME_NOTIFY_KIND_TAXI_FINAL_MISSION_REMAIN = 45,       // shows nothing
    GAME_NOTIFY_KIND_TAXI_NOT_RAP_USER = 46,               // the player has no lap count yet
};

// 20044: a change of the taxi.
enum ETAXI_INFO_CHANGE_TYPE {
    ETICT_CREATE = 0,
    ETICT_MOVE = 1,
    ETICT_GETIN_OF_TAXI = 2,
    ETICT_CALL_TAXI_MOVE = 3,
};

#pragma pack(push, 1)
struct stSC_TAXI_INFO {
    int32_t iChangeType;  // ETAXI_INFO_CHANGE_TYPE; other values are ignored
    int32_t iBlock;       // the square the change refers to
    int32_t iRiderPNum;   // server number of the player who gets in or rides, -1 none
    int32_t iCallerPNum;  // server number of the player who joins or calls, -1 none
};
static_assert(sizeof(stSC_TAXI_INFO) == 16, "the taxi record is 16 bytes");
#pragma pack(pop)

class TaxiMap : public cMapBase {
public:
    static constexpr int kOptionGroupMap = 7;
    static constexpr int kOptWinLaps2 = 13, kOptWinLaps3 = 14, kOptWinLaps4 = 15, kOptWinLapsTeam = 16;
    static constexpr int kOpeningDelayMs = 3000;
    static constexpr int kTurnStateDecisionDone = 4;
    static constexpr int kTagDiceNotice = 5975, kTagDiceNoticeBack = 5976;
    static constexpr int kSpecialTagBase = 5984, kSpecialTagUsed = 5988;
    static constexpr int kPopupZ = 0x4000;
    static constexpr int kTagFunctionChoice = 73;
    static constexpr int kAlarmStealLap = 103, kAlarmGoBack = 105, kAlarmMs = 4000;
    static constexpr int kChoiceStealLap = 1, kChoiceGoBack = 2;
    static constexpr int kTelTaxiMiniGame = 358;
    static constexpr int kFrontMiniGame = 0x100000;

    static TaxiMap* node();
    static cMapBase* createMapProcess() { return node(); }
    ~TaxiMap() override;

    void OnReceive(int id, char* body, int length) override;
    void OnMessage(defaulTel* tel) override;
    void initMustVisibleMsg() override;
    void initSoundFileName() override;
    engine::Node* createResultPopup() override;

    // ---- the map's objects; null when missing or not the taxi map's ----
    static TaxiMap* getMapProcess();
    static TaxiMapBoard* getMapBoard();
    static TaxiMapPlayer* getMapPlayer(int slot);
    static TaxiMapBlock* getMapBlock(int square);
    static TaxiMapObjectTaxi* getTaxi();
    // The laps that win: option group 7, index 16 in a team room, else by the starters
    // (3 -> 14, 4 -> 15, other -> 13); 0 without the room or the value.
    static int getOptWinLapCount();
    // The player's lap count (the pass-start count of his buff state).
    static int lapCountOf(const cPlayer* player);

    // A backwards move of kind 1 on the taxi map: the start square's warning and the piece's
    // backwards sign. False (nothing shown) on other maps, other kinds or another piece.
    static bool ShowTaxiReverseMarks(CObjectPlayer* piece);

    // Telegram 358: the bonus game opens for the record (posted with a delay above 0).
    void RECV_NET_TAXI_MINIGAME(int delayMs, CStateMachine* sender, const SScBettingMacau* record);
    // The bonus start kept until a player gets in the taxi; zero when none waits.

    // The board's arrival mark on the square, with the taxi's mark when the slot rides.
    void BOARD_ARRIVAL_MARK_LANDMARK(int slot, int square);

protected:
    TaxiMap() = default;

    void keepTaxi(TaxiMapObjectTaxi* taxi);

    // ---- message handlers, each given a body that holds its record ----
    void PROCESS_SC_TURN_STATE(const char* body, int length);
    void PROCESS_SC_TURN_CHANGE(const char* body, int length);
    void PROCESS_SC_DONE_THROW_DICE(const char* body, int length);
    void PROCESS_SC_FORCE_MOVE_SELECT_PLAYER(const char* body, int length);
    void PROCESS_SC_BETTING_MACAU(const char* body, int length);
    void PROCESS_SC_BETTING_MACAU_RESULT(const char* body, int length);
    void PROCESS_SC_TARGET_PLAYER_CHOICE(const char* body, int length);
    void PROCESS_SC_SEND_BUFF_STATE(const char* body, int length);
    void PROCESS_SC_SPECIAL_CHOICE(const char* body, int length);
    void PROCESS_SC_TAXI_INFO(const char* body, int length);
    // 8033 of the racer flag: the target's piece keeps it until a player gets in the taxi.
    void PROCESS_SC_SKILL_ACTIVE(const char* body, int length);

private:
    TaxiMapObjectTaxi* m_taxi = nullptr;
    SScBettingMacau m_pendingBonus{};
};
