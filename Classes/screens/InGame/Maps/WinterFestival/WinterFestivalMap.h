#pragma once
// The winter festival map process (map kind 16): the base turn road plus the map's levers,
// bobsleigh run and snowball game. Its timing and look values come from the script delays of
// "spr/ice.zqspr" and "spr/bobsleigh.zqspr".
#include <cstdint>
#include <map>

#include "screens/InGame/MapProcess/cMapBase.h"
#include "WinterFestivalRecords.h"

// The tuning values, each stored as int(script delay x 1000).
enum WINTER_FESTIVAL_MAP_VALUE {
    WFMV_SUCCESSIVE_BLOCK_JOB_DELAY = 0,
    WFMV_PICKUP_FOCUS_TIME = 1,
    WFMV_PICKUP_FOCUS_SCALE = 2,
    WFMV_STAND_ON_DELAY = 4,
    WFMV_STRUCTURE_OPACITY = 5,
    WFMV_OPENING_PLAYER_OPACITY = 6,
    WFMV_SLOWMOTION_SPEED = 7,
    WFMV_SUCCESSIVE_GET_IN_DELAY = 8,
    WFMV_FIRST_GET_IN_DELAY = 9,
    WFMV_HELMET_UPDATE_TIME = 10,
    WFMV_ICE_NEXT_TIME = 11,
    WFMV_HELMET_TCV_MAX_COUNT = 12,
    WFMV_USE_SCHEDULER_SLOW = 13,
    WFMV_USE_SLOW_ZOOM = 14,
    WFMV_GET_OFF_LENGTH = 15,
};

class WinterFestivalMapPlayer;
class WinterFestivalMapBlock;
class WinterFestivalMapBoard;
class WinterFestivalMapUIHud;
class WinterFestivalMapVehicleObject;

// Telegram ids of the map process's own operations.
enum WinterFestivalMapTel {
    TEL_WF_BOBSLEIGH_MOVE_EFFECT_DONE = 372,
    TEL_WF_MINIGAME = 374,
};
struct SScBettingMacau;

class WinterFestivalMap : public cMapBase {
public:
    static constexpr const char* kIceFile = "spr/ice.zqspr";
    static constexpr const char* kBobsleighFile = "spr/bobsleigh.zqspr";
    static constexpr int kSides = 4;

    // One lever per board side.
    struct SpecialItem {
        int32_t iBlock = -1;  // the lever square, -1 until 20039 names it
        stWinterSpecialItemInfo info{};
    };

    static WinterFestivalMap* node();
    static cMapBase* createMapProcess() { return node(); }
    ~WinterFestivalMap() override;

    bool init() override;
    void OnReceive(int id, char* body, int length) override;
    void OnMessage(defaulTel* tel) override;
    void initMustVisibleMsg() override;
    void initSoundFileName() override;
    engine::Node* createResultPopup() override;

    // The scene's map process when it is this map's, else null.
    static WinterFestivalMap* getMapProcess();
    // The board (g_pObjBoard) when it is this map's.
    static WinterFestivalMapBoard* getMapBoard();
    // Piece n (client player number) when that player is in the match and the piece is this map's.
    static WinterFestivalMapPlayer* getMapPlayer(int player);
    // Square n of the board when it exists and is this map's.
    static WinterFestivalMapBlock* getMapBlock(int square);
    // The HUD of client player n when it is this map's.
    static WinterFestivalMapUIHud* getMapHud(int player);
    // A tuning value; 0 when never set or without this map's process.
    static int getMapValue(WINTER_FESTIVAL_MAP_VALUE key);
    // The lever record of side 0..3, or null.
    static SpecialItem* getVehicleItemInfo(int side);

    int getValue(WINTER_FESTIVAL_MAP_VALUE key) const;
    int getBuildUpRange() const { return m_buildUpRange; }

    // Every lever mark off and no boarding icon on any HUD.
    void offSpecialFunction();
    // The bobsleigh on this map's board, or null.
    static WinterFestivalMapVehicleObject* getVehicle();

    // Acknowledges the run of the bobsleigh driven by this client player (request 21024).
    void SEND_NET_BOBSLEIGH_MOVE_EFFECT_DONE(int delayMs, CStateMachine* sender, int clientPnum);
    // The snowball game opens (at once, or after the delay with a copy of the record).
    void RECV_NET_WINTERFESTIVAL_MINIGAME(int delayMs, CStateMachine* sender, const SScBettingMacau* record);
    // In a scripted tutorial the vehicle throw goes to the script as a telegram, not to the server.
    void postVehicleThrowForScript(CStateMachine* sender, int serverPnum, float power, int kind);

    static constexpr int kFrontMiniGame = 0x100000;

protected:
    WinterFestivalMap();

    // Fills the tuning values from the two sprite files (defaults where they are missing).
    void loadMapValues();

    // ---- message handlers, each given a body that holds its record ----
    void PROCESS_SC_TURN_CHANGED(const char* body, int length);
    void PROCESS_SC_DO_TO_THROW_DICE(const char* body, int length);
    void PROCESS_SC_MOVE_PLAYER(const char* body, int length);
    // Type 2: every rider added with its waiting square, ice laid square by square on the route,
    // then the run.
    void PROCESS_SC_FORCE_MOVE_SELECT_PLAYER(const char* body, int length);
    // The vehicle dice turn: all ice goes; a driver on a lever brings the sled to the start line,
    // an extra throw (the sled rebuilt when empty) shows its notice and the distance marks.
    void PROCESS_SC_ATTACK_THROW_DICE(const char* body, int length);
    void PROCESS_SC_SEND_GK_STATE(const char* body, int length);
    void PROCESS_SC_BOBSLEIGH_INFO(const char* body, int length);
    void PROCESS_SC_SPECIAL_CHOICE(const char* body, int length);
    void PROCESS_SC_REMOTE_BUILD_CHOICE(const char* body, int length);
    // After a reconnection: the riders aboard again; true when any rider was rebuilt.
    bool rebuildBobsleigh(const stSC_BOBSLEIGH_INFO& info, WinterFestivalMapVehicleObject* vehicle);
    void PROCESS_SC_GAME_NOTIFY(const char* body, int length);
    // The snowball is thrown: snow on both squares, the turn shown on the target, then the game.
    void PROCESS_SC_BETTING_MACAU(const char* body, int length);
    void PROCESS_SC_BETTING_MACAU_RESULT(const char* body, int length);
    // The vehicle dice result: the dice roll and the arrival mark moves to the destination.
    void PROCESS_SC_ATTACK_THROW_DICE_DONE(const char* body, int length);
    // The ice stun of a perfect snowball hit, its end, and the stun state shown.
    void PROCESS_SC_STUN_BUBBLE_STATE(const char* body, int length);
    // A bought odd/even use brings the vehicle odd and even buttons back.
    void PROCESS_SC_UPDATE_PLAYSTATE(const char* body, int length);
    // The thrower chooses the snowball's target by tapping a HUD.
    void PROCESS_SC_TARGET_PLAYER_CHOICE(const char* body, int length);

private:
    std::map<int, int> m_values;
    SpecialItem m_specialItems[kSides];
    int32_t m_buildUpRange = 0;
    uint8_t m_openingDone = 0;
    uint8_t m_passengerMode = 0;
};
