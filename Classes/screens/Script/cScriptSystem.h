#pragma once
// The scripted match system (g_pScriptSystem, one per script manager): the bridge between the
// running tutorial or guide script and the game. It runs the scenario script and resumes it
// from the frame update when its wait ends; in the tutorial match it stands in for the game
// server, turning the match's telegrams and square taps into calls of the scenario script and
// into the next made-up server message; it keeps the scripted match's state (control slots,
// action flags, button records, turn counters, holds, the chance-card record, the squares to
// tap) and the guide's out-game layer.
#include <cstdint>
#include <string>
#include <vector>

#include "wire/StructInfo.h"
#include "engine/Types.h"

namespace engine {
class Node;
}

struct defaulTel;
class cPlayer;
class CSceneGame;
class CStateMachine;
class CObjectBoard;
class cLuaScript;
struct stCHARINFO;
class cScriptPosControlMap;
class cScriptPlanetMap;
class cScriptDominianMap;
class cScriptTempleMap;
class cScriptFrozenMap;
class cScriptZombieMap;

#pragma pack(push, 4)
// The chance-card record of the scripted match: seven 32-bit words.
struct stChanceCard {
    int32_t player;   // the player the record is about
    int32_t kind;     // the chance card's number, or the square kind that started the record
    int32_t step;     // 5 when a chance card is shown or player 0 has moved
    int32_t word3;    // not used by the script system
    int64_t value;    // a square number or a tax amount
    uint8_t taxPaid;  // low byte of the last word
    uint8_t lastWordRest[3];
    void clear() {
        player = -1;
        kind = -1;
        step = 0;
        value = -1;
        taxPaid = 0;
        lastWordRest[0] = lastWordRest[1] = lastWordRest[2] = 0;
    }
};
#pragma pack(pop)
static_assert(sizeof(stChanceCard) == 28, "the chance-card record is seven words");

// The HUD's position and scale before it was scaled up (both zero, and not kept, when clear).
struct stHudInfo {
    engine::Vec2 position;
    engine::Size scale;
    bool kept = false;
    void clear() {
        position = engine::Vec2();
        scale = engine::Size();
        kept = false;
    }
};

class cScriptSystem {
public:
    cScriptSystem();
    virtual ~cScriptSystem();
    cScriptSystem(const cScriptSystem&) = delete;
    cScriptSystem& operator=(const cScriptSystem&) = delete;

    // Resets the scripted match: the scripts go, every slot, counter, flag and record returns
    // to its start, and the four players' held chance cards are cleared.
    virtual void Init();

    // True while an out-of-game script runs and its script layer is shown.
    virtual bool getIsOutGameLayer() const { return m_outGameLayer; }
    // True while a script layer is active (the in-game script, or the out-of-game one with its layer).
    virtual bool IsScriptLayer() const { return m_scriptLayer; }
    // True while the out-of-game layer runs a script of that kind.
    bool GetCheckOutGameKind(int kind) const { return m_outGameLayer && m_outGameKind == kind; }

    // The skip button of the scripted match was pressed: while a main script runs, the skip
    // button is hidden and the script's "SkipProcess"(1) runs.
    virtual void InGameSkipProcess();
    // The match finished playing a message: in wait state 5 the event is done and the next
    // frame update resumes the scenario script.
    virtual void StopProcess();

    // Calls a function of the main script (the manager paused around it); 0 (an empty text)
    // while no main script runs.
    int ScriptFunctionCall(const char* name, int value);
    int ScriptFunctionCall(const char* name, float value);
    int ScriptFunctionCall(const char* name, const int* values, int count);
    int ScriptFunctionCall(const char* name, const char* text, int length);
    virtual std::string ScriptFunctionReturnStrCall(const char* name, int value);

    // A telegram of the scripted match: the map hook of the room's map kind sees it first,
    // then the ids the script system plays itself; the others are dropped. In wait state 4 the
    // dice and attack-dice telegrams come back once the delay has run out.
    virtual void OnMessage(const defaulTel* tel);
    // The buildings the player chose on a purchase of the scripted match: they become the
    // structure cell that the bought-structure telegram builds.
    virtual void NotifyChangeStructCell(const stSTRUCT_CELL& cell);

    // The running script holds the touches: command handlers ignore presses, and the buttons
    // the script waits for are reported to it instead.
    bool getHoldTouch() const { return m_holdTouch; }
    void setHoldTouch(bool hold) { m_holdTouch = hold; }
    // With the script manager paused: a negative type sets both records to it; otherwise the
    // held record (held true) or the clicked record takes it and the main script's
    // "OnCommandByType" gets it.
    virtual void setButtonClick(int button, bool held = false);
    int getButtonClick(bool held) const { return held ? m_heldType : m_clickedType; }
    // A square tapped in a scripted match: the map hook of the room's map kind, then the tap
    // kind's own handling (olympic, travel, black hole, free build, change city, gate).
    virtual void clickBlock(CStateMachine* sender, int tapKind, int square);
    // The dice gauge value of a gauge progress ratio: 1-100, highest at the middle.
    static int DiceGaugeValue(float ratio);
    // Every square of the running map back to selection state 1.
    static void AllSquaresNormal();

    void setIsOutGameLayer(bool shown) { m_outGameLayer = shown; }
    // The match reports a network step done: while a main script runs, its "NetResult"(1).
    virtual void NET_RESULT_OK();
    void setIsScriptLayer(bool active) { m_scriptLayer = active; }
    // The out-of-game layer starts (with its kind) or ends.
    void setOutGameLayer(bool running, int kind = 0) {
        m_outGameLayer = running;
        m_outGameKind = running ? kind : 0;
    }

    // In-game scripting: the match scene's script layer (null without a match scene);
    // out-game scripting: the out-game layer; otherwise null.
    engine::Node* GetScriptLayer() const;
    // With a match scene and a script layer up: the out-game layer while out-game scripting
    // is on, else the match's script layer; otherwise null.
    engine::Node* GetCurrentScriptLayer() const;
    // The out-of-game script layer (retained; null when there is none). The tutorial manager
    // adds it to the current scene while a guide runs.
    engine::Node* getOutGameScriptLayer() const { return m_outGameScriptLayer; }
    void setOutGameScriptLayer(engine::Node* layer);
    // Makes a script layer the out-game layer; the caller adds it to its scene.
    void CreateOutGameLayer();
    // Takes the out-of-game layer off its parent and lets go of it.
    void ReleaseOutGameLayer();
    // Shows the skip button of the running script (on its script layer, when one is active).
    virtual void ShowSkipBtn();
    bool isSkipBtnShown() const { return m_skipButtonShown; }
    // Ends a scripted match: the match's queued telegrams go when the in-match script is in
    // use, the script system starts afresh (Init) and the in-match script is no longer in use.
    void GAME_OVER();

    // The kind of out-of-game script about to run (read by GetCheckOutGameKind).
    void SetCheckOutGameKind(int kind) { m_outGameKind = kind; }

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
    bool m_holdTouch = false;

    // ---- tutorial controls (the dice and odd/even buttons read and set them) ----
public:
    // A numbered control of the running tutorial; 0 for one never set.
    int GetCtrl(int n) const;
    void SetCtrl(int n, int value);

private:
    static constexpr int kCtrlSlots = 350;
    int m_ctrls[kCtrlSlots] = {};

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
    void SetState(int state);
    void ScriptResume() {}
    int O_End() { return 1; }
    int S_End() {
        GAME_OVER();
        return 1;
    }
    // A balloon text: typed three characters per update; the script goes on after it is whole
    // and the player pressed the balloon.
    void SetMessageText(const std::string& text);
    // Whether the tutorial plays before patching: the patch manager's edition has a patch mode.
    static bool IsPrePatch();
    // The text of a key: from the pre-patch texts while a patch mode is set, else the text table.
    void SetMessage(const char* key);
    // The same with every occurrence of pattern replaced by the name of player 0.
    void SetReplaceUserMessage(const char* key, const char* pattern);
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
    void setSAuto(bool on) { m_auto = on; }
    bool getSAuto() const { return m_auto; }
    void SetCompositeState(int value) { SetCtrl(200, value); }
    int getCompositeState() const { return GetCtrl(200); }
    // Stores the process-run value (slot 250) with the script manager paused.
    void setProcessRun(int value);
    int getProcessRun() const { return GetCtrl(250); }

private:
    // Bit numbers above 31 act on bit 31; negative ones on none.
    static uint32_t actionBit(int bit) { return bit < 0 ? 0u : 1u << (bit > 31 ? 31 : bit); }
    bool registerPath(const std::string& path, bool setAside);
    // Marks the script whose code runs now, so that a clear from inside it (the library's END)
    // only sets it aside: it is deleted at the next frame update, after its call returned.
    class Running {
    public:
        Running(cScriptSystem& owner, cLuaScript* script) : m_owner(owner) { owner.m_runningChain.push_back(script); }
        ~Running() { m_owner.m_runningChain.pop_back(); }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        cScriptSystem& m_owner;
    };
    bool isRunning(const cLuaScript* script) const;
    void deleteSetAside();
    bool updateConversation();
    void resumeScenario();

    cLuaScript* m_scenario = nullptr;
    std::vector<cLuaScript*> m_runningChain;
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
    // The chance-card record (written by the library's chance-card function).
    stChanceCard* GetChanceCardInfo() { return &m_chanceCard; }
    // The wait state: 0 idle, 1 running, 2 message, 3 mask message, 4 delay, 5 event.
    int getWaitState() const { return m_waitState; }
    void setWaitState(int state) { m_waitState = state; }
    // The square a free build goes to.
    int getStructSquare() const { return m_structSquare; }
    // Whether the odd/even dice step is on: the library's ENABLE_DICE turns it on, a throw
    // (DICE_THROW) off. While it is on, the board's dice and odd/even buttons follow the
    // controls 300 and 302 and report to the script; while it is off, the dice button acts as
    // outside a tutorial and the odd/even buttons do not react.
    bool getOddEvenStep() const { return m_oddEvenStep; }
    void setOddEvenStep(bool on) { m_oddEvenStep = on; }
    // The squares the player is asked to tap: first (own, -1 or 0 none) and second (target).
    int getOwnSquare() const { return m_ownSquare; }
    void setOwnSquare(int square) { m_ownSquare = square; }
    int getTargetSquare() const { return m_targetSquare; }
    void setTargetSquare(int square) { m_targetSquare = square; }
    // The value passed to the script's "Travel".
    void setTravelValue(int value) { m_travelValue = value; }
    // The acting player's number for the olympic, travel, black-hole and gate messages.
    void setUserNum(int number) { m_userNum = number; }
    int getUserNum() const { return m_userNum; }
    // The buildings the player's purchase is replaced with.
    void setChangeStructCell(const stSTRUCT_CELL& cell) { m_structCell = cell; }
    const stSTRUCT_CELL& getChangeStructCell() const { return m_structCell; }
    void setOwnedSkillUID(int64_t uid) { m_ownedSkillUID = uid; }
    int64_t getOwnedSkillUID() const { return m_ownedSkillUID; }
    // The map hooks of the position-control and planet maps (owned here).
    cScriptPosControlMap* getScriptPosControl() const { return m_posControlHook; }
    cScriptPlanetMap* getScriptPlanet() const { return m_planetHook; }
    // The map hooks of the conquest, temple and frozen maps (owned here).
    cScriptDominianMap* getScriptDominian() const { return m_dominianHook; }
    cScriptTempleMap* getScriptTemple() const { return m_templeHook; }
    cScriptFrozenMap* getScriptFrozen() const { return m_frozenHook; }
    cScriptZombieMap* getScriptZombie() const { return m_zombieHook; }

    // The player's equipped-card record before the scripted match (208 bytes).
    void SetBackUpCharInfo(const stCHARINFO* record);
    // Copies a valid backup back into the lobby player's record and forgets it.
    void RestoreBackUpCharInfo();

    // The HUD of player 0 grows (true, saving its place) or goes back (false) over 0.25 s.
    void HudScale(bool up);
    // Switches the HUD's touch on or off.
    void HudClick(bool on);
    // Removes the board's open popup window (z order 0x4000, tag 9).
    void WindowClose();

    // Plays the square a player's piece landed on as the server would (auto mode).
    void ProcessBoardBlock(int player, int square);
    // Card 8: the record's player is paid the withdraw money and the player moves to the start
    // square; card 10: the player moves to the tax square; other cards nothing.
    void RETURN_CHANCECARD(int player, int card, int unused);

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
    static int moneyGrade();
    static int roomMapKind();
    static cPlayer* playerRecord(int player);
    static int64_t playerMoney(int player);
    static bool squareRecord(int square, stSTRUCT_INFO& out);
    static void setSquareRecord(int square, const stSTRUCT_INFO& record);
    int64_t taxOf(int player) const;
    void clearChanceCard(int player);

    // Telegram handlers of the scripted match (arguments from the telegram's first byte).
    void onDiceTelegram(const defaulTel* tel);
    void onAttackDiceTelegram(const defaulTel* tel);
    void onMoveEnded();
    void onStructBought(const defaulTel* tel);
    void onIslandPay(const defaulTel* tel);
    void onChanceCardConfirmed(const defaulTel* tel);
    void onOlympicChosen(int square);
    void onTravelChosen(int square);
    void onBlackHoleChosen(int square);
    void onTaxConfirmed();
    void onTakeOverAnswer(bool accepted);
    void onTurnCardPicked(int position);
    void onGateChosen(int square);
    // A black-hole or gate square chosen: the wrong square answers 0; the asked one closes the
    // notice, makes the message of the player's square and the choice and answers 1.
    void squareChosen(int square, void (CObjectBoard::*closeNotice)(int, CStateMachine*), int message,
                      const char* answer);
    void onMoneyPlayed(const defaulTel* tel);
    // Sends a copy of the telegram back to its receiver after the delay count + 1.
    void resendLater(const defaulTel* tel);
    void tapChangeCityFirst(int square);
    void tapChangeCitySecond(int square);
    void tapFreeBuild(int square);
    // Answers of the scenario script (called without pausing the manager).
    int scenarioCall(const char* name, int value);
    int scenarioCall(const char* name, const int* values, int count);
    int directCall(const char* name, const int* values, int count);
    bool ownSquareDiffers(int square) const { return m_ownSquare > 0 && m_ownSquare != square; }

    stChanceCard m_chanceCard;
    int m_waitState = 0;
    int m_structSquare = -1;
    bool m_oddEvenStep = false;
    int m_ownSquare = 0;
    int m_targetSquare = 0;
    int m_travelValue = 0;
    int m_userNum = 0;
    stSTRUCT_CELL m_structCell = {};
    int64_t m_ownedSkillUID = 0;
    stHudInfo m_hudInfo;
    bool m_charBackupValid = false;
    uint8_t m_charBackup[208] = {};
    cScriptPosControlMap* m_posControlHook = nullptr;
    cScriptPlanetMap* m_planetHook = nullptr;

    // ---- the script layer: which one is active, presentation, the mask message wait, the HUD ----
    // Each presentation call goes to the active script layer and does nothing without one.
public:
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
    // A chance card shown by the script: the record's card and player, its value -1, the step 5,
    // the tax flag cleared.
    void OpenChanceCard(int player, int card);

private:
    int m_moveType = 0;
    cScriptDominianMap* m_dominianHook = nullptr;
    cScriptTempleMap* m_templeHook = nullptr;
    cScriptFrozenMap* m_frozenHook = nullptr;
    cScriptZombieMap* m_zombieHook = nullptr;
};

// Not owned here: whoever starts a script system sets it and clears it again.
extern cScriptSystem* g_pScriptSystem;
