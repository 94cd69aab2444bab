#pragma once
// The running script system (g_pScriptSystem, null while no script runs): what the popups and
// the account model ask of it: whether an out-of-game script shows its layer and of which kind
// (kind 3 is the jewel and card tutorial), whether any script layer is active, and the two
// calls the message boxes make into a main script. It runs no scripts of its own; without a
// main script both calls do nothing.
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {
class Node;
}
#include <cstdint>

struct defaulTel;
struct stSTRUCT_CELL;
struct stSTRUCT_INFO;
class cPlayer;
class CSceneGame;
class cLuaScript;

class cScriptSystem {
public:
    cScriptSystem() = default;
    virtual ~cScriptSystem();
    cScriptSystem(const cScriptSystem&) = delete;
    cScriptSystem& operator=(const cScriptSystem&) = delete;

    // Resets the scripted match state: the control slots, the touch hold and the popup hold.
    virtual void Init();

    // True while an out-of-game script runs and its script layer is shown.
    virtual bool getIsOutGameLayer() const { return m_outGameLayer; }
    // True while a script layer is active (the in-game script, or the out-of-game one with its layer).
    virtual bool IsScriptLayer() const { return m_scriptLayer; }
    // True while the out-of-game layer runs a script of that kind.
    bool GetCheckOutGameKind(int kind) const { return m_outGameLayer && m_outGameKind == kind; }

    // Skips the scripted tutorial that runs: hides its skip button and calls "SkipProcess".
    virtual void InGameSkipProcess() {}
    // The match finished playing a message: in wait state 5 the event is done and the next
    // frame update resumes the scenario script.
    virtual void StopProcess();
    int getStopRequests() const { return m_stopRequests; }
    // The application stopped (true) or resumed: the script's timers wait meanwhile.
    virtual void setWaiting(bool waiting) { m_waiting = waiting; }
    bool isWaiting() const { return m_waiting; }
    // The text a main-script function answers; empty while no main script runs.
    virtual std::string ScriptFunctionReturnStrCall(const char* /*name*/, int /*arg*/) { return {}; }

    // The map process's telegrams in a scripted match come here instead (the script's own
    // steps take them); the base keeps the last id for the script's checks.
    virtual void OnMessage(const defaulTel* tel);
    int getLastTelegramId() const { return m_lastTelegramId; }
    // The structure cell the player chose in a scripted match, kept for the script.
    virtual void NotifyChangeStructCell(const stSTRUCT_CELL& cell);
    const unsigned char* getLastStructCell() const { return m_lastCell; }

    // The running script holds the touches: command handlers ignore presses, and the buttons
    // the script waits for are reported to it instead.
    bool getHoldTouch() const { return m_holdTouch; }
    void setHoldTouch(bool hold) { m_holdTouch = hold; }
    // A button reported to the running tutorial script (100 confirm, 124 cancel, 12 and 13 the
    // first two portraits); the base keeps the last report for the script's checks.
    // With the script manager paused: a negative type sets both records to it; otherwise the
    // held record (held true) or the clicked record takes it and the main script's
    // "OnCommandByType" gets it.
    virtual void setButtonClick(int button, bool pressed);
    int getButtonClick(bool held) const { return held ? m_heldType : m_clickedType; }
    // A square tapped while the tutorial shows its layer: the script takes the choice; the base
    // keeps the last tap for the script's checks.
    virtual void clickBlock(engine::Node* square, int state, int index) {
        (void)square;
        m_lastBlockState = state;
        m_lastBlockIndex = index;
    }
    int getLastBlockState() const { return m_lastBlockState; }
    int getLastBlockIndex() const { return m_lastBlockIndex; }
    int getLastButtonClick() const { return m_lastButton; }
    bool getLastButtonPressed() const { return m_lastButtonPressed; }
    int getButtonReports() const { return m_buttonReports; }

    void setIsOutGameLayer(bool shown) { m_outGameLayer = shown; }
    // The server confirmed what the running script asked for: its waiting step goes on.
    virtual void NET_RESULT_OK() { ++m_resultOks; }
    int getResultOkCount() const { return m_resultOks; }
    void setIsScriptLayer(bool active) { m_scriptLayer = active; }
    // The out-of-game layer starts (with its kind) or ends.
    void setOutGameLayer(bool running, int kind = 0) {
        m_outGameLayer = running;
        m_outGameKind = running ? kind : 0;
    }

    // The out-of-game script layer (retained; null when there is none). The tutorial manager
    // adds it to the current scene while a guide runs.
    engine::Node* getOutGameScriptLayer() const { return m_outGameScriptLayer; }
    void setOutGameScriptLayer(engine::Node* layer);
    // Takes the out-of-game layer off its parent and lets go of it.
    void ReleaseOutGameLayer();
    // Shows the skip button of the running script (on its script layer, when one is active).
    virtual void ShowSkipBtn();
    bool isSkipBtnShown() const { return m_skipButtonShown; }
    // Ends a running in-match script: the match's queued telegrams go when that script is in
    // use, the script's end step runs, and the in-match script is no longer in use.
    void GAME_OVER();
    // The script's end step; the base only lets go of its layer.
    virtual void EndProcess() { m_scriptLayer = false; }

    // The kind of out-of-game script about to run (read by GetCheckOutGameKind).
    void SetCheckOutGameKind(int kind) { m_outGameKind = kind; }
    int getCheckOutGameKind() const { return m_outGameKind; }

    // ---- popups that hold the tutorial's flow ----
    // A popup tells the running tutorial script that it holds the flow until it closes.
    virtual void setPopupHold(bool hold) { m_popupHold = hold; }
    bool getPopupHold() const { return m_popupHold; }

private:
    bool m_popupHold = false;
    engine::Node* m_outGameScriptLayer = nullptr;
    bool m_skipButtonShown = false;
    bool m_outGameLayer = false;
    bool m_scriptLayer = false;
    int m_outGameKind = 0;
    int m_lastTelegramId = -1;
    unsigned char m_lastCell[5] = {};
    int m_stopRequests = 0;
    bool m_waiting = false;
    bool m_holdTouch = false;
    int m_resultOks = 0;
    int m_lastButton = -1;
    int m_lastBlockState = -1;
    int m_lastBlockIndex = -1;
    bool m_lastButtonPressed = false;
    int m_buttonReports = 0;

    // ---- tutorial controls (the dice and odd/even buttons read and set them) ----
public:
    // A numbered control of the running tutorial; 0 for one never set.
    int GetCtrl(int n) const;
    void SetCtrl(int n, int value);
    // Whether the tutorial's controls are in force (outside it the buttons act as usual).
    bool isCtrlActive() const { return m_ctrlActive; }
    void setCtrlActive(bool active) { m_ctrlActive = active; }

private:
    static constexpr int kCtrlSlots = 350;
    int m_ctrls[kCtrlSlots] = {};
    bool m_ctrlActive = false;

    // ---- the scenario script and its waits ----
public:
    enum WaitState {
        kWaitIdle = 0,
        kWaitRunning = 1,
        kWaitMessage = 2,
        kWaitMask = 3,
        kWaitDelay = 4,
        kWaitEvent = 5
    };
    // Registers and starts a scenario script "Script/<name>" ("Script/Guide/<name>" while an
    // out-of-game script runs); the current one is set aside and deleted at the next update
    // (it may be the caller). The name must be bare: no "/", "\\", "..", not empty.
    bool RegisterCore(const char* name);
    // The same with a path "Script/<name>" or "Script/Guide/<name>" taken as it is; the current
    // scenario script is deleted at once.
    bool RegisterCoreNotDir(const char* path);
    // Init, then RegisterCore: the bare name goes through the content lookup, so only files the
    // patch run placed can run.
    bool RegisterIS(const char* name);
    // Wait state 0; the scenario script and the set-aside ones are deleted.
    void ScriptClear();
    cLuaScript* getScenarioScript() const { return m_scenario; }
    const char* getScenarioPath() const { return m_scenarioPath; }
    void SetState(int state);
    int O_End() { return 1; }
    int S_End() {
        GAME_OVER();
        return 1;
    }
    // A balloon text: typed three characters per update; the script goes on after it is whole
    // and the player pressed the balloon.
    void SetMessageText(const std::string& text);
    // The text of a key of the text table.
    void SetMessage(const char* key);
    const std::string& getMessageText() const { return m_messageText; }
    int getMessagePosition() const { return m_messagePos; }
    bool getMessageComplete() const { return m_messageComplete; }
    void SetDelay(int frames) {
        m_delayCount = frames;
        m_waitState = kWaitDelay;
    }
    int getDelayCount() const { return m_delayCount; }
    bool ProcessUpdate() const { return m_eventDone; }
    // A press on the balloon while a message or mask message waits.
    void setTouch(bool touch);
    bool getTouch() const { return m_touch; }
    bool UpdateDelay(int n);
    // The frame update (every script frame, with the fixed frame time).
    void Update(int ms);

    // ---- counters, flags and draws ----
    static int GetRand(int base, int count);
    void InGameTurnStateUp(int side);
    int GetGameTurnState(int side) const {
        return side == 0 ? m_turnCounter[0] : side == 1 ? m_turnCounter[1] : 0;
    }
    int getActingSide() const { return m_actingSide; }
    void SetActionFlag(uint32_t mask) { m_actionFlags |= mask; }
    void CompleteActionType(int bit);
    bool CheckActionType(int bit) const;
    void ClearActionFlag() { m_actionFlags = 0; }
    uint32_t getActionFlags() const { return m_actionFlags; }
    void setSAuto(bool on) { m_auto = on; }
    bool getSAuto() const { return m_auto; }
    void SetCompositeState(int value) { SetCtrl(200, value); }
    int getCompositeState() const { return GetCtrl(200); }
    void setProcessRun(int value) { SetCtrl(250, value); }
    int getProcessRun() const { return GetCtrl(250); }

private:
    // Bit numbers above 31 act on bit 31; negative ones on none.
    static uint32_t actionBit(int bit) { return bit < 0 ? 0u : 1u << (bit > 31 ? 31 : bit); }
    bool registerPath(const std::string& path, bool setAside);
    void deleteSetAside();
    bool updateConversation();
    void resumeScenario();

    cLuaScript* m_scenario = nullptr;
    std::vector<cLuaScript*> m_setAside;
    char m_scenarioPath[260] = {};
    std::string m_messageText;
    bool m_messageComplete = false;
    int m_messagePos = 0;
    int m_delayCount = 0;
    int m_turnCounter[2] = {};
    int m_actingSide = 0;
    bool m_auto = false;
    uint32_t m_actionFlags = 0;
    int m_clickedType = -1;
    int m_heldType = -1;
    bool m_touch = false;
    bool m_eventDone = false;
    // ---- the server messages the scripted match makes up ----
    // Each fills its record (zeroed first), frames it under its id and hands it to the match
    // scene's message entry at once, as a message from the server; nothing without a match
    // scene. "player" is a server player number 0-3.
public:
    // The chance card the last made-up message left for the script: its number, its player and
    // its value (a square, a tax).
    struct ChanceCardRecord {
        int card = 0;
        int player = 0;
        int64_t value = 0;
    };
    const ChanceCardRecord& getChanceCard() const { return m_chanceCard; }
    ChanceCardRecord& chanceCard() { return m_chanceCard; }
    // The waiting step of the script (0 runs, 5 until the match's event is done).
    int getWaitState() const { return m_waitState; }
    void setWaitState(int state) { m_waitState = state; }
    // The square a free build goes to.
    int getStructSquare() const { return m_structSquare; }
    // Whether the odd/even dice step is on.
    bool getOddEvenStep() const { return m_oddEvenStep; }
    void setOddEvenStep(bool on) { m_oddEvenStep = on; }
    // The player's piece step (5 after a move) and whether the player's tax is paid.
    int getPlayerStep() const { return m_playerStep; }
    bool getTaxPaid() const { return m_taxPaid; }

    void DECISION_PLAY_TURN(int first);
    void TURN_CHANGED(int player, int leftTime, int leftTurns);
    void DICE_THROW(int unused, int die1, int die2, int player, int gauge);
    void PLAYER_MOVE(int player, int destination, int moveType, int gate, bool reverse);
    void FINISH_WARNNING(int a, int b);
    void CREATE_FESTIVAL(int s1, int s2, int s3);
    void ISLAND_PAYKIND(int player, int kind, int a, int b);
    void ISLAND_CHARGE_CHOOSE(int player, int b, int unused);
    void START_STRUCT(int player, int square);
    void CHANGE_STRUCT_ASK(int player, int square, int last, int buildType);
    void CHANGE_STRUCT_BUILD(int player, int square, int last, bool refresh);
    void RGN_CHANGED(int player, int square, int tollCount, int ownerFlag);
    bool IS_STRUCT(int player, int square, int kind) const;
    void MONEY_STATE(int source, int state, int64_t amount, int unused, int destination);
    void SCRIPT_MONEY_STATE(int source, int square, int state, int destination);
    void WITHDRAW_MONEY(int player, int64_t amount, int kind);
    void WITHDRAW(int player);
    void DOTOTAX(int player);
    void TAKE_OVER_ASK(int player, int square);
    void TAKE_OVER_OK(int player, int square);
    void Bankruptcy(int player);
    // The price of a square's built buildings of one price kind (0 construction, 1 sale, 2 toll,
    // 3 take-over) in the room's money grade; with a ratio each price is cut by it (truncated)
    // and the cut added to *discount; with firstOnly only the first built kind counts.
    static int64_t GetRealConPrice(int mapKind, int square, const stSTRUCT_INFO* record, int64_t* discount,
                                   double ratio, bool firstOnly, int priceKind);
    // Hands a made-up record to the match scene as message `id`; false without a match scene.
    static bool ReceiveMadeUp(int id, const void* record, int size);

private:
    static CSceneGame* matchScene();
    static cPlayer* playerRecord(int player);
    static int64_t playerMoney(int player);
    static bool squareRecord(int square, stSTRUCT_INFO& out);
    static void setSquareRecord(int square, const stSTRUCT_INFO& record);
    int64_t taxOf(int player) const;
    void clearChanceCard(int player);

    ChanceCardRecord m_chanceCard;
    int m_waitState = 0;
    int m_structSquare = -1;
    bool m_oddEvenStep = false;
    int m_playerStep = 0;
    bool m_taxPaid = true;

    // ---- the script layer: which one is active, presentation, the mask message wait, the HUD ----
    // Each presentation call goes to the active script layer and does nothing without one.
public:
    // In-game scripting: the match scene's script layer (null without a match scene);
    // out-game scripting: the out-game layer; otherwise null.
    engine::Node* GetScriptLayer() const;
    // With a match scene and a script layer up: the out-game layer while out-game scripting
    // is on, else the match's script layer; otherwise null.
    engine::Node* GetCurrentScriptLayer() const;
    // Makes a script layer the out-game layer; the caller adds it to its scene.
    void CreateOutGameLayer();
    // The same text as SetMessage with every occurrence of pattern replaced by the name of
    // player 0.
    void SetReplaceUserMessage(const char* key, const char* pattern);
    // Player 0's HUD: up keeps its pose and grows to 2 at a fixed spot over 0.25 s (while a pose
    // is kept a second up is ignored, so going back always ends at the first pose); down goes
    // back to the kept pose.
    void HudScale(bool up);
    // Switches the HUD's touch on or off.
    void HudClick(bool on);
    // Removes the board's open popup window (z order 0x4000, tag 9).
    void WindowClose();
    // The squares the player is asked to tap: first (own, -1 or 0 none) and second (target).
    int getOwnSquare() const { return m_ownSquare; }
    void setOwnSquare(int square) { m_ownSquare = square; }
    int getTargetSquare() const { return m_targetSquare; }
    void setTargetSquare(int square) { m_targetSquare = square; }
    // The acting player's number for the olympic, travel, black-hole and gate messages.
    void setUserNum(int number) { m_userNum = number; }
    int getUserNum() const { return m_userNum; }
    // Card 8: the record's player is paid the withdraw money and the player moves to the start
    // square; card 10: the player moves to the tax square; other cards nothing.
    void RETURN_CHANCECARD(int player, int card, int unused);

    // The layer leaves its scene: when it is the out-of-game layer it is let go of.
    void ForgetOutGameLayer(engine::Node* layer);
    // Wait state 3: true (with the touch flag set) once the layer reports its mask message gone.
    bool UpdateMaskWait();
    // The balloon shows the message typed so far, its OK button once the message is whole.
    void ShowTypedMessage();
    void MaskMessage(const char* scene, const char* control, const char* key, float duration);
    void MaskTimeMessage(const char* scene, const char* control, const char* key, float duration, float time);
    void StartMessage(const char* scene);
    void MessageEnd();
    void LoadAnimation(const char* file);
    void PlayAnimation(const char* file, const char* scene, bool loop, float x, float y, int number);
    void PlayAniFromFile(const char* file, const char* multiScene, const char* track, bool loop, int number);
    void StopAnimation(int number);
    void MaskEffect(const char* scene, const char* control, float x, float y, bool swallow, float duration);
    void StopMask();
    void UIPlayAnimation(const char* file, const char* scene, float x, float y, bool passThrough);
    void UIPlayAnimationWithNum(int number, const char* file, const char* scene, float x, float y, bool passThrough,
                                bool keep);
    void UIPlayAnimationSetText(int number, const char* control, const char* key);
    void StopUI();
    void StopUIWithNum(int number);
    void StartSkip(const char* scene);
    void ShowSkip(bool show);
    void HideSkipBtn();
    // The move type a travel answer uses.
    void setMoveType(int type) { m_moveType = type; }
    int getMoveType() const { return m_moveType; }
    // A chance card shown by the script: card and player, square fields -1, the step 5, the
    // flag cleared.
    void OpenChanceCard(int player, int card);

private:
    engine::Vec2 m_hudPosition;
    float m_hudScaleX = 0, m_hudScaleY = 0;
    bool m_hudPoseKept = false;
    int m_ownSquare = 0;
    int m_targetSquare = 0;
    int m_userNum = 0;
    int m_moveType = 0;
};

// Not owned here: whoever starts a script system sets it and clears it again.
extern cScriptSystem* g_pScriptSystem;
