#pragma once
// The match scene (id 11): the root of everything a match shows. It builds, for the room's map
// kind, the board and the alarm board (and, for the scripted tutorial, the script layer), hosts
// the telegram messenger, hands every server message to the match first and itself handles the
// room-level ones: game start, re-entry after a reconnect, chat, the observers of a watched game.
// It also runs the tutorial's background download, the Back key, the application's stop and
// resume and the bookkeeping after a match.
#include <cstdint>
#include <string>
#include <vector>

#include "EnterRoomInfo.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/MapProcess/MapProcessRecords.h"
#include "model/Account/PlayerRecords.h"
#include "screens/Common/CStateMachine.h"

namespace engine {
class Scene;
}
class CMessenger;
class CObjectBoard;
class cMapBase;
class cPlayer;
struct ACTIVE_SKILL_INFO;
struct stSTRUCT_INFO;

// The room record's map kinds; the match scene owns the table of what each builds.
enum MapKind : int {
    MapKind_World_8 = 0,
    MapKind_Space = 1,
    MapKind_Korea = 2,
    MapKind_Reuse_Wait = 3,
    MapKind_ThemePark = 4,
    MapKind_Adventure = 5,
    MapKind_Dominian = 6,
    MapKind_ZombiMode = 7,
    MapKind_TempleMap = 8,
    MapKind_PosControl = 9,
    MapKind_Frozen = 10,
    MapKind_ClawCrane = 11,
    MapKind_WaterCannon = 12,
    MapKind_Flying = 13,
    MapKind_OhMyPet = 14,
    MapKind_Planet = 15,
    MapKind_WinterFestival = 16,
    MapKind_TaxiMap = 17,
    Max_MapKind = 18,
};


// One player's end of a match as the match fills it.
struct SceneGameOverRecord {
    int64_t userUID = 0;
    int servPNum = -1;
    int rank = -1;  // 0 the winner
    int64_t rankScore = 0;
    int64_t bonus = 0;
    int64_t popularPoint = 0;
    int64_t weeklyPopularPoint = 0;  // this week's likes with this match's
};

class CSceneGame : public CStateMachine, public CInGameSceneLink {
public:
    // Layers of the scene's children (z-order bits; tag and z-order both bits | tag).
    static constexpr int ZORDER_BOARD = 2048;
    static constexpr int ZORDER_ALARM_BOARD = 8192;
    static constexpr int ZORDER_MESSENGER = 0x200000;
    static constexpr int ZORDER_SCRIPT = 0x800000;
    static constexpr int tagSCENE_MAP_PROCESS = 200;
    static constexpr int tagSCENE_PATCH_ASK = 18;
    static constexpr int tagSCENE_PATCH_PROGRESS = 19;
    static constexpr int tagSCENE_PATCH_GAUGE = 20;
    static constexpr int tagSCENE_BACK_NOTICE = 49;
    static constexpr int tagSCENE_LEAVE_POPUP = 59;
    static constexpr int tagSCENE_LUCKY_EFFECT = 5400;
    static constexpr int kChatShownChars = 50;
    static constexpr int kMoneyRing = 10;
    // The turn state after which a stop hands the player to auto-play.
    static constexpr int TURN_STATE_DECISION_PLAY_TURN = 3;

    static engine::Scene* scene();
    static CSceneGame* node();
    ~CSceneGame() override;

    // ---- scene-base hooks ----
    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void PauseScene() override {}
    void ResumeScene() override;
    void StopScene() override;
    void OnReconnectBeforeProcess() override;
    void OnReconnectAfterProcess() override;
    void OnReceive(int id, char* body, int length) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    // ---- state machine ----
    void Enter() override;
    void Execute() override {}
    void Exit() override;
    void OnMessage(defaulTel* tel) override;

    // ---- the match's objects ----
    // The map process child (z-order 2048, tag 200), or null.
    cMapBase* getMapProcess() const override;
    // The map process of a map kind (autoreleased). Every kind runs the base rules until its
    // variant class exists.
    cMapBase* createMapProcess(int mapKind);
    CObjectBoard* createObjectBoard(int mapKind);
    // The square type of a square of the room's map: 27 without a region table.
    int getRgnPosType(int square) const;
    // Whether client slot 0..3 holds a player (UID > 0), with needInPlay also not out of play.
    bool CheckPlayerPNum(int slot, bool needInPlay) const;

    // ---- the scripted tutorial match ----
    // The tutorial's room and players, then its map process, board and alarm board.
    void StartScriptGame(int mode, bool scriptLoaded);

    // ---- chat ----
    void SendChatData(char type, const char* text);
    void NET_CHEAT(int delayMs, CStateMachine* sender, char type, const char* text);
    // The first n UTF-8 characters of a text (a broken sequence ends it).
    static std::string cutUtf8(const std::string& text, int chars);

    // ---- state ----
    bool getInVisibleProcess() const override { return m_invisibleProcess; }
    void setInVisibleProcess(bool on) { m_invisibleProcess = on; }
    bool getStopScene() const { return m_stopScene; }
    void setStopScene(bool on) { m_stopScene = on; }
    void setTutorialKind(int kind) { m_tutorialKind = kind; }
    int getTutorialKind() const { return m_tutorialKind; }
    bool getReconnecting() const { return m_reconnecting; }
    bool getDualControl() const { return m_dualControl; }
    int getTeamPlayer() const { return m_teamPlayer; }
    int getObservedGame() const { return m_observedGame; }
    engine::Node* GetScriptLayer() const { return m_scriptLayer; }

    // ---- money views ----
    void SetBackPlayMoneyState(int slot, const SScPlayMoneyView& view);
    const SScPlayMoneyView* GetBackPlayMoneyState(int slot) const;
    // The next of the ten ring slots (0..9, then 0 again).
    SScPlayMoneyView* GetUsablePlayMoneyState();

    // ---- after a match ----
    SceneGameOverRecord* getGameOverRecord(int i) { return i >= 0 && i < 4 ? &m_gameOver[i] : nullptr; }
    void setPendingScore(int64_t rankScore, int32_t value);
    void setPendingPopular(bool on) { m_pendingPopular = on; }
    void applyResultData();
    void removeResource();
    void SetPKModeRivalUserInfo();
    const USERINFO& getRivalUserInfo() const { return m_rival; }

    // ---- the tutorial's background download ----
    // The size with its unit of "B, KB, MB, GB": bytes as "%lld", else size / 1024^p as "%.2lf".
    static std::string GetDownloadSizeText(int64_t size, const std::string& units);
    // The shown share of done / total, running fast at first (ratio and amount follow the
    // same bands).
    static double GetShownRatio(double l);
    // The download gauge: its ratio and its text. Without files the ratio is 1 and noFilesText
    // gets "##PERCENT##" 100; else text gets the percent, "##VALUE##" and "##MAX##" (shown and
    // total megabytes, "%.2f").
    struct GaugeView {
        double ratio = 0;
        std::string text;
    };
    static GaugeView GetGaugeView(int64_t done, int64_t total, int files, const std::string& noFilesText,
                                  const std::string& text);
    // Run by Enter: offers the download when the patch mode asks for it (2 becomes 3).
    void OfferBackgroundPatch();
    void OnCommandPatchAsk(engine::Node* sender, void* command);
    void OnCommandStartPatchDownload(engine::Node* sender, void* command);
    void PatchStart();
    void UpdatePercent(float dt);
    // What UpdatePercent read of the patch manager: the gauge while running (1 to 3), the end
    // box when done (3), a failure message above 3.
    void ShowPatchProgress(int state, int64_t done, int64_t total, int files);
    void OnCommandPatchComplete(engine::Node* sender, void* command);

    // The game start and the re-entry record, for the match's own handlers.
    void ReceiveEnterRoom(const ENTERROOMINFO& info);
    void ReceiveReEnterRoom(const ENTERROOMINFO& info);
    // Fills the four players; viewSeat is the server seat shown as slot 0 (-1: this device's).
    void _setPlayerEnterRoomInfo(const ENTERROOMINFO& info, int viewSeat = -1);
    // An accepted observer entry (the record, then an int, the watched user id, the observers).
    void ReceiveObserveAccepted(const char* body, int bodyLength);
    // Observer mode after the restart: board start, sets, time and panels, piece alarms removed.
    void setObserveMode();
    // The refresh after a (re)start: lucky-item sets, time and panels, popups removed.
    void refreshAfterStart();

    // The telegram of a delayed chat send.
    static constexpr int kTelCheat = 99999;

protected:
    CSceneGame();

private:
    // The script layer, its script and the tutorial's match; false without a layer.
    bool EnterScriptGame();
    void ReceiveChat(const char* body, int bodyLength);
    void ReceiveObserverList(const char* body, int bodyLength);
    void applyPrivateSets();
    // The board global while a match runs.
    CObjectBoard* board() const;

    CMessenger* m_messenger = nullptr;
    engine::Node* m_scriptLayer = nullptr;
    int m_tutorialKind = 0;
    bool m_invisibleProcess = false;
    bool m_stopScene = false;
    bool m_dualControl = false;
    int m_teamPlayer = -1;
    bool m_reconnecting = false;
    int m_observedGame = -1;
    SceneGameOverRecord m_gameOver[4];
    bool m_pendingScore = false;
    int64_t m_pendingRankScore = 0;
    int32_t m_pendingValue = 0;
    bool m_pendingPopular = false;
    SScPlayMoneyView m_backMoney[4];
    SScPlayMoneyView m_moneyRing[kMoneyRing];
    int m_moneyNext = 0;
    std::vector<ACTIVE_SKILL_INFO> m_skillEffects;  // per player, cleared
    USERINFO m_rival{};
    uint8_t m_flags[7] = {};

    // ======== match end: set when the game-over message arrives (no auto-play banner after it) ========
public:
    bool getGameEndFlag() const { return m_gameEndFlag != 0; }
    void setGameEndFlag(bool on) { m_gameEndFlag = on ? 1 : 0; }

private:
    uint8_t m_gameEndFlag = 0;

    // ======== lucky-item add effects ========
public:
    // Hands a lucky item's add effect to the piece (kinds 2-8) or plays it (kind 1).
    void setLuckyItemAddEffect(const ACTIVE_SKILL_INFO& info, int slot);
    // The effect's piece scene on the slot's piece and its board scene at tag 5400.
    void playLuckyItemAddEffect(const ACTIVE_SKILL_INFO& info, int slot);
    static constexpr int kLuckyEffectBoardZ = 3001;

    // ======== watching a friend's game ========
public:
    // The HUD of the watched player with this account shows that the cheer-up was not sent.
    void ShowHudFailSendCheerup(long long uid, int kind);
    // ======== match end: the game-over rows' rank scores into the friend rankings ========
public:
    // For each kept game-over row: its rank score plus bonus (at least 0) goes to this week's
    // ranking and its likes to the popularity ranking, under my social key for my own row or
    // the friend's key for a friend (whose record takes the score, the likes and, without one,
    // the server time as update time). Other players' rows are skipped.
    void applyGameOverResultRankScore();

    // ======== match end: the hint for a lost match ========
public:
    // While the losing-streak offer is due: the code of what the winner had better than me
    // (1 card grade, 2 card level, 3 dice, 4 dice enchant, 5 lucky-item levels, 6 lucky-item
    // enchants, 7 lucky-item count, 0 nothing), stored in the client state's hint record.
    void compareWinnerAndSetCCMInfo();
    static int compareEquipment(const cPlayer& mine, const cPlayer& winner);

    // ======== a square's structures changed (the scene's form of the board's change) ========
public:
    // The square's removed structures go and the new ones come up in steps of 400 ms by the
    // board's rules (the same steps the match flow takes through the board); nothing without a
    // board.
    void changeStructMsg(int square, int unused, const stSTRUCT_INFO& next, int delayMs, int kind);
};
