#pragma once
// The map process: the invisible state machine that runs the rules side of a match. It offers
// the board and the popups one operation per request the client sends back (each sends now, or
// posts a telegram to itself and sends when it falls due), and owns the end of a match: the
// game-over effects and result screens and the warnings that an opponent is one square from a
// monopoly. Variant maps derive from it and override its operations.
#include <cstdint>
#include <string>
#include <vector>

#include "model/InGame/GameOverRecords.h"
#include "cIngameBase.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "screens/Common/CStateMachine.h"

class cPlayer;
class CSceneGame;
class CCZqSpriteACT;
struct _SkillTypeEffectInfo;
class cMiniGame;
struct SScSpaceTravelChoose;
struct ROOMINFO;
struct MAP_EVENT_INFO;
struct stMapRgnInfo;

// The finish types of a match (the scene's finish type, as the server's game-over names it).
enum FinishType {
    FinishType_Normal = 0,
    FinishType_3Monopoly = 1,
    FinishType_LineMonopoly = 2,
    FinishType_AllTour = 3,
    FinishType_3MonopolyLine = 4,
    FinishType_LineAllTour = 5,
    FinishType_Time = 6,
    FinishType_Turn = 7,
    FinishType_Boss_Kill_1 = 8,
    FinishType_Boss_Kill_2 = 9,
    FinishType_Boss_Kill_3 = 10,
    FinishType_Boss_Kill_4 = 11,
    FinishType_BaseCamp_Destroy_1 = 12,
    FinishType_BaseCamp_Destroy_2 = 13,
    FinishType_BaseCamp_Destroy_3 = 14,
    FinishType_ZombiKing_Win = 15,
    FinishType_Humans_Win = 16,
    FinishType_PassStartCnt = 17,
};

// Telegram ids of the map process's own operations.
enum MapProcessTel {
    TEL_MAP_PLAY_SOUND = 1,
    TEL_MAP_DISPATCH_SERIALIZABLE = 252,
    TEL_MAP_GAMEOVER = 253,
    TEL_MAP_GAMEOVER_EFFECT = 254,
    TEL_MAP_SELECET_CARD = 1000,
    TEL_MAP_DONE_THROW = 1001,
    TEL_MAP_ASK_OUTROOM = 1002,
    TEL_MAP_DONE_MOVE_PLAYER = 1003,
    TEL_MAP_DONE_THROW_DICE_EFFECT = 1004,
    TEL_MAP_CHANGE_STRUCT = 1005,
    TEL_MAP_ISLAND_CHARGE_PAY = 1006,
    TEL_MAP_CHANCE_CARD_CHECK = 1007,
    TEL_MAP_CREATE_OLYMPIC = 1008,
    TEL_MAP_SPACE_TRAVEL = 1009,
    TEL_MAP_BLACKHOLE = 1010,
    TEL_MAP_CHANGE_STRUCT_SHOW = 1011,
    TEL_MAP_TAX_CHECK = 1013,
    TEL_MAP_TAKE_OVER = 1014,
    TEL_MAP_COST_YES_OR_NO_CHOICE_DONE = 1015,
    TEL_MAP_ADD_LOAN = 1016,
    TEL_MAP_BANKRUPTCY = 1017,
    TEL_MAP_DECIDED_PLAY_TURN = 1018,
    TEL_MAP_KEEP_CHANCE_CARD_USE = 1019,
    TEL_MAP_AUTOPLAY = 1020,
    TEL_MAP_BOKBULBOK_CARD_OK = 1021,
    TEL_MAP_BOKBULBOK_TARGET_MAKE_OK = 1022,
    TEL_MAP_GAME_PLAY_REWARD = 1024,
    TEL_MAP_MARIONETTE_DICE_THROW = 1029,
    TEL_MAP_DONE_THROW_MARIONETTE_DICE_EFFECT = 1030,
    TEL_MAP_PLAY_USER_MONEY_STATE = 1031,
    TEL_MAP_LUCKY_ITEM_DICE_DONE_THROW = 1032,
    TEL_MAP_DONE_THROW_LUCKY_ITEM_DICE_EFFECT = 1033,
    TEL_MAP_CHANCE_CARD_CHOICE_DONE = 1034,
    TEL_MAP_LINE_WANT_MOVE_SELECT = 1035,
    TEL_MAP_MOVE_SPACIAL_RGN_CHOICE_DONE = 1036,
    TEL_MAP_FORCE_LANDMARK_BUILD_CHOICE_DONE = 1037,
    TEL_MAP_SHADOW_WANT_FORCE_SELECT = 1038,
    TEL_MAP_REMOTE_TAKE_OVER = 1040,
    TEL_MAP_TRAVEL_MYLAND_MOVE_CHOICE = 1041,
    TEL_MAP_DICE_RANGE_WNAT_MOVE = 1042,
    TEL_MAP_STRATEGIC_WITHDRAWAL = 1043,
    TEL_MAP_ATTACK_THROW_DICE_DONE = 1046,
    TEL_MAP_ATTACK_THROW_DICE_DONE_EFFECT = 1047,
    TEL_MAP_SPECIAL_CHOICE_DONE = 1048,
    TEL_MAP_REMOTE_BUILD_CHOICE = 1049,
};

class cMapBase : public CStateMachine, public cIngameBase {
public:
    static constexpr int kSlots = 4;
    static constexpr int kEventMapEntries = 32;
    // The monopoly-threat answers.
    static constexpr int kThreatTriple = 1;
    static constexpr int kThreatLine = 2;
    static constexpr int kThreatTourism = 3;
    static constexpr int kThreatNone = 18;

    static cMapBase* node();
    static cMapBase* createMapProcess() { return node(); }

    bool init() override;
    void OnMessage(defaulTel* tel) override;
    // A server message, handed over by the match scene before it looks at the message itself.
    // Every match message id is read here and routed to its handler; others are ignored.
    void OnReceive(int id, char* body, int length) override;

    // ---- operations variants override ----
    virtual void initMustVisibleMsg() {}
    virtual void initSoundFileName() {}
    virtual engine::Node* createResultPopup();
    virtual void ChangeOlympic(const stMapRgnInfo* mapInfo, int mapKind, int newSquare, bool keep);
    virtual int CalcThrowDiceDestBlock(int square, int steps, bool backwards);
    virtual void INGAME_DISPATCH_SERIALIZABLE_MESSAGE(int delayMs, CStateMachine* sender);
    void INGAME_GAMEOVER(int delayMs, CStateMachine* sender) override;
    void INGAME_GAMEOVER_EFFECT(int delayMs, CStateMachine* sender) override;
    void INGAME_PLAY_SOUND(int delayMs, CStateMachine* sender, int effect) override;
    void NET_SELECET_CARD(int delayMs, CStateMachine* sender) override;
    void NET_DONE_THROW(int delayMs, CStateMachine* sender, int power, int value) override;
    virtual void NET_LUCKY_ITEM_DICE_DONE_THROW(int delayMs, CStateMachine* sender, int power, int value);
    void NET_ASK_OUTROOM(int delayMs, CStateMachine* sender) override;
    void NET_DONE_MOVE_PLAYER(int delayMs, CStateMachine* sender) override;
    void NET_DONE_THROW_DICE_EFFECT(int delayMs, CStateMachine* sender) override;
    void NET_CHANGE_STRUCT(int delayMs, CStateMachine* sender, int square, bool flag, stSTRUCT_CELL cell) override;
    void NET_ISLAND_CHARGE_PAY(int delayMs, CStateMachine* sender, int value) override;
    void NET_CHANCE_CARD_CHECK(int delayMs, CStateMachine* sender, bool a, bool b) override;
    virtual void NET_CHANCE_CARD_CHOICE_DONE(int delayMs, CStateMachine* sender, int value, bool a, bool b);
    void NET_CREATE_OLYMPIC(int delayMs, CStateMachine* sender, int square, bool flag) override;
    void NET_SPACE_TRAVEL(int delayMs, CStateMachine* sender, int square, bool flag) override;
    void NET_BLACKHOLE(int delayMs, CStateMachine* sender, int square, bool flag) override;
    void NET_CHANGE_STRUCT_SHOW(int delayMs, CStateMachine* sender, int value, bool flag) override;
    void NET_CS_ATTACK(int delayMs, CStateMachine* sender) override;
    void NET_TAX_CHECK(int delayMs, CStateMachine* sender) override;
    void NET_TAKE_OVER(int delayMs, CStateMachine* sender, bool flag) override;
    virtual void NET_COST_YES_OR_NO_CHOICE_DONE(int delayMs, CStateMachine* sender, bool flag, int value);
    void NET_ADD_LOAN(int delayMs, CStateMachine* sender) override;
    void NET_BANKRUPTCY(int delayMs, CStateMachine* sender) override;
    // The three-parameter form keeps the interface's empty body.
    using cIngameBase::NET_DECIDED_PLAY_TURN;
    virtual void NET_DECIDED_PLAY_TURN(int delayMs, CStateMachine* sender, int a, int b);
    void NET_KEEP_CHANCE_CARD_USE(int delayMs, CStateMachine* sender, int a, int b, bool flag) override;
    void NET_AUTOPLAY(int delayMs, CStateMachine* sender, int serverPnum, char mode) override;
    void NET_BOKBULBOK_CARD_OK(int delayMs, CStateMachine* sender) override;
    void NET_BOKBULBOK_TARGET_MAKE_OK(int delayMs, CStateMachine* sender) override;
    void NET_GAME_PLAY_REWARD(int delayMs, CStateMachine* sender, long long value) override;
    void NET_PLAY_USER_MONEY_STATE(int delayMs, CStateMachine* sender, SScPlayMoneyView view, int value) override;
    virtual void NET_MARIONETTE_DICE_THROW(int delayMs, CStateMachine* sender, int power, int value);
    virtual void NET_DONE_THROW_MARIONETTE_DICE_EFFECT(int delayMs, CStateMachine* sender);
    virtual void NET_LINE_WANT_MOVE_SELECT(int delayMs, CStateMachine* sender, int a, int b);
    virtual void NET_DONE_THROW_LUCKY_ITEM_DICE_EFFECT(int delayMs, CStateMachine* sender);
    virtual void SEND_NET_MOVE_SPACIAL_RGN_CHOICE_DONE(int delayMs, CStateMachine* sender, int serverPnum, int square,
                                                       bool flag);
    virtual void SEND_NET_SHADOW_WANT_FORCE_SELECT(int delayMs, CStateMachine* sender, int a, int b);
    virtual void SEND_NET_REMOTE_TAKE_OVER(int delayMs, CStateMachine* sender, int square, bool flag);
    virtual void SEND_NET_TRAVEL_MYLAND_MOVE_CHOICE(int delayMs, CStateMachine* sender, int a, int b, bool flag);
    virtual void SEND_NET_DICE_RANGE_WNAT_MOVE(int delayMs, CStateMachine* sender, int a, int b, bool flag);
    virtual void SEND_NET_STRATEGIC_WITHDRAWAL(int delayMs, CStateMachine* sender, int a, int b, bool flag);
    virtual CCZqSpriteACT* GetPlayLuckyItemAddEffectPlayerSprite(const _SkillTypeEffectInfo* effect, int slot);
    virtual CCZqSpriteACT* GetPlayLuckyItemAddEffectBackSprite(const _SkillTypeEffectInfo* effect);
    virtual engine::Node* createObserveResultPopup();
    virtual bool checkWin(CSceneGame* scene, const ROOMINFO* room);
    virtual std::string getMultisceneName(int mapKind, CSceneGame* scene, bool win);
    virtual void createGameOverResultPopup(CSceneGame* scene, const ROOMINFO* room, const std::string& name, bool win);
    // The ending effect's length in seconds.
    virtual float createPopupEffect(CSceneGame* scene, const ROOMINFO* room, bool win);

    // ---- requests the map process builds itself ----
    void SEND_NET_FORCE_LANDMARK_BUILD_CHOICE_DONE(int delayMs, CStateMachine* sender, int a, int b);
    void SEND_ATTACK_THROW_DICE_DONE(int delayMs, CStateMachine* sender, int a, float power, int b);
    void SEND_ATTACK_THROW_DICE_DONE_EFFECT(int delayMs, CStateMachine* sender, int a);
    void SEND_SPECIAL_CHOICE_DONE(int delayMs, CStateMachine* sender, int a, int b, int c);
    void SEND_REMOTE_BUILD_CHOICE(int delayMs, CStateMachine* sender, int a, int b, bool flag);

    // ---- game over ----
    static bool IsBankruptcyMapKind();
    // The match's finish type and the single game's win flag, as the game-over message sets them.
    void setFinishType(int type) { m_nFinishType = type; }
    bool getSingleGameWin() const { return m_bSingleGameWin; }
    void setSingleGameWin(bool win) { m_bSingleGameWin = win; }

    // ---- board rules ----
    static bool CheckTravelType(const std::vector<int>& kinds, int square);
    // 3 tourism, 2 line, 1 triple, 18 none; fills the player's squares and the missing ones.
    int checkMonopoly(int serverPnum, int square);
    int checkMonopolyTourism(int serverPnum, int square, std::vector<int>* mine, std::vector<int>* missing);
    int checkMonopolyLine(int serverPnum, int square, std::vector<int>* mine, std::vector<int>* missing);
    int checkMonopolyTriple(int serverPnum, int square, std::vector<int>* mine, std::vector<int>* missing);
    int checkMonopolyColor(int serverPnum, int square);

    // ---- event maps ----
    void ClearEventMapData();
    void setEventMapEntry(int index, int currencyType, int count);
    int getEventCurrencyType() const;
    int getEventCurrencyTypeCount() const;
    const MAP_EVENT_INFO* getEventMapInfo() const { return m_pEventMapInfo; }
    void EVENT_MAP_ACTIVE_NOTICE(int eventId);
    // Every one of the board's first 32 squares (fewer on a smaller board) shows its currency.
    void showEventCurrencies(float dt);

    // ---- state the dispatcher keeps ----
    int getDiceButtonMode() const { return m_nDiceButtonMode; }
    void setDiceButtonMode(int mode) { m_nDiceButtonMode = mode; }
    const std::vector<int>& getTravelKinds() const { return m_travelKinds; }
    void setTravelKinds(const std::vector<int>& kinds) { m_travelKinds = kinds; }
    int getRemoteBuildBlock() const { return m_nRemoteBuildBlock; }
    void setRemoteBuildBlock(int square) { m_nRemoteBuildBlock = square; }
    long long GetPlayerOriginalToll(int slot) const;
    void SetPlayerOriginalToll(int slot, long long toll);
    void ClearPlayerOriginalToll(int slot);
    void ClearAllPlayerOriginalToll();
    int getPullOutBlock() const { return m_nPullOutBlock; }
    void setPullOutBlock(int square) { m_nPullOutBlock = square; }
    bool getAnimationMode() const { return m_bAnimationMode; }
    void setAnimationMode(bool on) { m_bAnimationMode = on; }
    // Whether the whole game state (4308) has arrived once this match.
    bool getFullUpdateDone() const { return m_bFullUpdateDone; }
    void setFullUpdateDone(bool done) { m_bFullUpdateDone = done; }
    int getTurnState() const { return m_nTurnState; }
    void setTurnState(int state) { m_nTurnState = state; }

    // ---- the end-of-match messages: game over, own result, reward game ----
    // What 4411 carries for the result screen, with the rank score held before it.
    struct ResultPlayerData {
        int64_t newRankScore = 0;
        int64_t oldRankScore = 0;
        int32_t newExp = 0;
        int32_t level = 0;
        bool levelUp = false;
        bool arrived = false;
    };
    // Takes the received messages 4310, 4311, 4411, 8021 and 8022 (header and body, as the
    // scene hands them over); false for any other id, so the dispatcher goes on.
    bool OnReceiveResultMessage(int id, char* body, int length);
    void RECV_SC_GAME_OVER(const char* body, int length);
    void RECV_SC_SINGLE_GAME_OVER(const char* body, int length);
    void RECV_SC_RESULT_PLAYER_EXP_RANKSCORE(const char* body, int length);
    void RECV_SC_MY_STATE_REFRESH();
    void RECV_SC_GAME_PLAY_REWARD(const char* body, int length);
    GAMEOVERRESULT* getGameOverResult() { return &m_gameOverResult; }
    SINGLEGAMEOVERRESULT* getSingleGameOverResult() { return &m_singleGameOverResult; }
    const ResultPlayerData& getResultPlayerData() const { return m_resultPlayerData; }
    void setResultPlayerData(const ResultPlayerData& data) { m_resultPlayerData = data; }

protected:
    GAMEOVERRESULT m_gameOverResult{};
    SINGLEGAMEOVERRESULT m_singleGameOverResult{};
    ResultPlayerData m_resultPlayerData;

public:
    ~cMapBase() override;

protected:
    cMapBase();
    // The player a request is sent for.
    static cPlayer* controlledPlayerOnTurn();
    static cPlayer* myPlayer();
    // Delay above 0, or a script layer up; but a telegram being delivered to this process at
    // delay 0 does its work: posting it again under a script layer would repeat it forever.
    bool postsRequest(int delayMs) const;
    // Marks the delivery of a telegram to this process (on) while it lives; each OnMessage that
    // runs the operations of its telegrams holds one around them.
    class Delivery {
    public:
        explicit Delivery(cMapBase& map, bool on = true) : m_flag(map.m_delivering), m_was(map.m_delivering) {
            m_flag = on;
        }
        ~Delivery() { m_flag = m_was; }
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;

    private:
        bool& m_flag;
        bool m_was;
    };
    // A variant's telegram: the base operations run on it, and true when the variant's own follow;
    // false without a telegram or when the in-game script runs the match (the script gets it).
    bool baseTelegram(defaulTel* tel);
    // The first `need` bytes of a message body a variant reads itself, in *body. Without them (or
    // without a body) one log line naming `who`, and false. A message with nothing to read
    // (need 0) is taken as it comes with *body null; with `emptyNeedsBody` it still needs a body.
    // One request on the game connection with a body the variant lays out itself; a request that
    // cannot be built gets one log line naming `who` and is not sent.
    static void sendRequestBody(const char* who, int id, const void* body, int bytes);
    static bool takeBody(const char* who, int id, char* data, int length, int need, const char** body,
                         bool emptyNeedsBody = false);
    // A telegram to this process with room for the arguments, or null.
    defaulTel* newTel(int delayMs, CStateMachine* sender, int id, size_t argBytes);
    void post(defaulTel* tel);
    // Posts a telegram carrying the values one after another (unaligned, copied bytewise).
    template <class... A>
    void postArgs(int delayMs, CStateMachine* sender, int id, const A&... values) {
        defaulTel* tel = newTel(delayMs, sender, id, (size_t{0} + ... + sizeof(A)));
        if (!tel) return;
        size_t at = 0;
        ((tel->put(at, values), at += sizeof(A)), ...);
        post(tel);
    }

    bool m_delivering = false;
    int m_nDiceButtonMode = 0;
    int m_nTollEffectCount = 0;
    std::vector<int> m_travelKinds{0};
    int m_nRemoteBuildBlock = -1;
    int m_eventMap[kEventMapEntries][2] = {};
    const MAP_EVENT_INFO* m_pEventMapInfo = nullptr;
    long long m_originalToll[kSlots] = {-1, -1, -1, -1};
    int m_nPullOutBlock = -1;
    bool m_bAnimationMode = false;
    bool m_bFullUpdateDone = false;
    int m_nTurnState = 0;
    int m_nFinishType = 0;
    bool m_bSingleGameWin = false;

    // ======== match message dispatch ========
    // Handlers of a fixed body get exactly the tabled bytes (length = the table's size); list
    // messages and those passed whole get the whole body; bodiless ones nothing.
public:
    // The route table's sizes besides a fixed one: a list (or a body passed whole), no body.
    static constexpr int kListBody = -1;
    static constexpr int kNoBody = -2;

    // ======== turn cycle messages ========
    void RECV_SC_TURN_STATE(const char* body, int length);
    void RECV_SC_DECISION_PLAY_TURN(const char* body, int length);
    void RECV_SC_DECIDED_PLAY_TURN(const char* body, int length);
    void RECV_SC_TURN_CHANGED(const char* body, int length);
    void RECV_SC_DO_TO_THROW_DICE(const char* body, int length);
    void RECV_SC_DONE_THROW_DICE(const char* body, int length);
    void RECV_SC_MOVE_PLAYER(const char* body, int length);
    void RECV_SC_FORCE_MOVE_PLAYER(const char* body, int length);
    void RECV_SC_FORCE_MOVE_SELECT_PLAYER(const char* body, int length);

    // ======== structure, take-over, olympic, festival and travel messages ========
    void RECV_SC_FREE_BUILD_CHOICE(const char* body, int length);
    void RECV_SC_CHANGE_STRUCT_ASK(const char* body, int length);
    void RECV_SC_CHANGE_STRUCT(const char* body, int length);
    void RECV_SC_UPDATE_STRUCT_INFO(const char* body, int length);
    void RECV_SC_ISLAND_CHARGE_CHOOSE(const char* body, int length);
    void RECV_SC_SPACE_TRAVEL_CHOOSE(char* data, int length);
    void RECV_SC_SPACE_TRAVEL(char* data, int length);
    void RECV_SC_PLAYER_STRUCT_INFO_ALL(const char* body, int length);
    void RECV_SC_TAKE_OVER_DECIDE(const char* body, int length);
    void RECV_SC_TAKE_OVER(char* data, int length);
    void RECV_SC_CREATE_OLYMPIC_CHOOSE(const char* body, int length);
    void RECV_SC_OLYMPIC_MOVED(const char* body, int length);
    void RECV_SC_OLYMPIC_DELETED(const char* body, int length);
    void RECV_SC_FESTIVAL_START(const char* body, int length);
    void RECV_SC_CHANGE_STRUCT_INFO_LIST(char* data, int length);

    // ======== money, tax, monopoly, notice and bankruptcy messages ========
    void RECV_SC_MUST_SELL_FOR_TOLL(const char* body, int length);
    void RECV_SC_TAX(const char* body, int length);
    void RECV_SC_BANKRUPTCY(const char* body, int length);
    void RECV_SC_MONOPOLY(const char* body, int length);
    void RECV_SC_PLAY_MONEY_STATE(const char* body, int length);
    void RECV_SC_USER_MONEY_STATE(const char* body, int length);
    void RECV_SC_GAME_NOTIFY(const char* body, int length);
    void RECV_SC_TOTAL_GAME_MONEY(const char* body, int length);
    void RECV_SC_MONOPOLY_WARNING(const char* body, int length);
    void RECV_SC_TOTAL_PLAY_MONEY(const char* body, int length);
    void RECV_SC_ORIGINAL_TOLL(const char* body, int length);
    void RECV_SC_CURRENCY_EVENT_MAP(const char* body, int length);
    void RECV_SC_CURRENCY_EVENT_GET(const char* body, int length);

    // ======== chance card messages ========
    void RECV_SC_CHANCE_CARD_OPEN(const char* body, int length);
    void RECV_SC_KEEP_CHANCE_CARD(const char* body, int length);
    void RECV_SC_DEFENCE_ASK(const char* body, int length);
    void RECV_SC_CHANCE_CARD_USE(const char* body, int length);
    void RECV_SC_CHANCE_CARD_BLOCK_SELECT(const char* body, int length);
    void RECV_SC_CHANCE_CARD_ATTACK(const char* body, int length);
    void RECV_SC_CHANCE_CARD_EARTHQUAKE(const char* body, int length);
    void RECV_SC_CHANCE_CARD_MULTI_A(const char* body, int length);
    void RECV_SC_CHANCE_CARD_EXCHANGE(const char* body, int length);
    void RECV_SC_CHANCE_CARD_OWNER_CHANGE(const char* body, int length);
    void RECV_SC_CHANCE_CARD_SQUARE_A(const char* body, int length);
    void RECV_SC_CHANCE_CARD_SQUARE_B(const char* body, int length);
    void RECV_SC_CHANCE_CARD_MULTI_B(const char* body, int length);
    void RECV_SC_SEND_GK_STATE(const char* body, int length);
    void RECV_SC_CHANCE_CARD_LOOTING(const char* body, int length);
    void RECV_SC_CHANCE_CARDS_CHOICE_DONE(const char* body, int length);
    void RECV_SC_CHANCE_CARDS_CHOICE(const char* body, int length);
    void RECV_SC_LUCKY_ITEM_CHANCE_CARD(const char* body, int length);
    void RECV_SC_RPS_SELECT(const char* body, int length);
    void RECV_SC_RPS_CARD_SELECT(const char* body, int length);
    void RECV_SC_RESULT_RPS(const char* body, int length);
    void RECV_SC_TARGET_RGN_CHOICE(const char* body, int length);

    // ======== skill, lucky-item, special-move and board-event messages ========
    void RECV_SC_USE_DICE_FUNC(const char* body, int length);
    void RECV_SC_BETTING_MACAU(char* data, int length);
    void RECV_SC_BETTING_MACAU_RESULT(char* data, int length);
    void RECV_SC_BOKBULBOK_CARD_OPEN(const char* body, int length);
    void RECV_SC_BOKBULBOK_TARGET_MAKE_START(const char* body, int length);
    void RECV_SC_BLACKHOLE_CHOOSE(const char* body, int length);
    void RECV_SC_BLACKHOLE_SET(const char* body, int length);
    void RECV_SC_SKILL_ITEM_EFFECT(const char* body, int length);
    void RECV_SC_SKILL_ACTIVE(const char* body, int length);
    void RECV_SC_SKILL_DICE_SPEED(const char* body, int length);
    void RECV_SC_MARIONETTE_START(const char* body, int length);
    void RECV_SC_DONE_THROW_MARIONETTE_DICE(const char* body, int length);
    void RECV_SC_FORCE_LANDMARK_BUILD_CHOICE(const char* body, int length);
    void RECV_SC_JUST_ONE_THROW_DICE(const char* body, int length);
    void RECV_SC_DONE_THROW_JUST_ONE_DICE(const char* body, int length);
    void RECV_SC_LINE_WANT_MOVE(const char* body, int length);
    void RECV_SC_STUN_BUBBLE_STATE(const char* body, int length);
    void RECV_SC_GROW_LUCKY_EFFECT(const char* body, int length);
    void RECV_SC_MOVE_SPECIAL_RGN_CHOICE(const char* body, int length);
    void RECV_SC_SHADOW_FORCE_MOVE_CHOICE(const char* body, int length);
    void RECV_SC_REMOTE_TAKE_OVER_CHOICE(const char* body, int length);
    void PROCESS_SC_PROTECTION_ZERO_TURN_PLAYER_INFO(char* data, int length);
    void PROCESS_SC_PROTECTION_ZERO_TURN_PLAYER_ACTIVE(char* data, int length);
    void RECV_SC_TRAVEL_MYLAND_MOVE_CHOICE(const char* body, int length);
    void RECV_SC_STUN_BUBBLE_TRAP(const char* body, int length);
    void RECV_SC_DICE_RANGE_MOVE(const char* body, int length);
    void RECV_SC_STRATEGIC_WITHDRAWAL(const char* body, int length);
    void RECV_SC_DICE_DOUBLE_BUILD_TOOL(const char* body, int length);
    void RECV_SC_INGAME_PLAYER_FLAG_ALL(char* data, int length);
    void RECV_SC_INGAME_PLAYER_FLAG(const char* body, int length);
    void RECV_SC_SEND_BUFF_STATE(const char* body, int length);
    void RECV_SC_ITEM_INSTALL(const char* body, int length);
    void RECV_SC_ITEM_DELETE(const char* body, int length);
    void RECV_SC_SPECIAL_MOVE_BLOCK_CHOICE(const char* body, int length);
    void RECV_SC_COST_YES_OR_NO_CHOICE(const char* body, int length);
    void RECV_ICE_STUN_DONE_MOVE_EFFECT(char* data, int length);
    void RECV_SC_INGAME_FLAG(const char* body, int length);
    void RECV_SC_INGAME_FLAG_ALL(const char* body, int length);

    // ======== match start, end, synchronisation and observer messages ========
    // (4310, 4311, 4411, 8021 and 8022 go to OnReceiveResultMessage.)
    void RECV_SC_TUTORIAL_CLEAR(const char* body, int length);
    void RECV_SC_RANK_DEFENCE_RESULT(const char* body, int length);
    void RECV_SC_GAME_INFO(const char* body, int length);
    void RECV_SC_AUTOPLAY(const char* body, int length);
    void RECV_SC_INVISIBLE_PROCESS_END();
    void RECV_SC_COMPLETE_TUTORIAL_LIST(char* data, int length);
    void RECV_SC_LEAGUE_GAME_OVER(const char* body, int length);
    void RECV_SC_BAD_NETWORK(const char* body, int length);
    void RECV_SC_UPDATE_PLAYSTATE(const char* body, int length);
    void RECV_SC_CHAMPION_RECORD(const char* body, int length);
    void RECV_SC_RECV_CHEERUP_POINT(char* data, int length);
    void RECV_SC_OBSERVER_ENTER(const char* body, int length);
    void RECV_SC_OBSERVER_EXIT(const char* body, int length);

    // ======== chance card messages: the map process's own steps (cMapBaseChanceCardMessages.cpp) ========
public:
    // A stun bubble shown on the square (board child 5401 + square) plays its relief step.
    virtual void checkToRelieveBubble(int square);
    // The region choices of the rock-paper-scissors and three-colour card lucky items; the
    // record is the 16-byte body of the target-region choice.
    virtual void setRgnChoiceRockPaperScissors(const char* record, int slot);
    virtual void setRgnChoice3ColorCardPackage(const char* record);

    // ==== money and match-frame messages: what they keep ====
    // The part of a tax an ability (thousandths) takes away: tax - trunc(tax * (1000 - ability) / 1000).
    static long long TaxReduction(long long tax, int ability);
    // The warning scene of a monopoly threat: "Tourism", "Line" or "Triple" and "_Opportunities"
    // for this device's player, "_Indanger" for the others.
    static std::string MonopolyWarningScene(int threat, bool mine);
    // The square the last monopoly wrote its text on (-1 none) and the tax square of a skill.
    int getMonopolyTextSquare() const { return m_monopolyTextSquare; }
    int getTaxIconSquare() const { return m_taxIconSquare; }
    // The running earned total of a client slot (the user-money messages add to it).
    long long getEarnedTotal(int slot) const { return slot >= 0 && slot < kSlots ? m_earnedTotal[slot] : 0; }
    // The league game-over's 28 extra bytes.
    const uint8_t* getLeagueGameOverExtra() const { return m_leagueExtra; }
    // Set by a game-over: auto-play changes no HUD any more.
    bool getMatchOver() const { return m_bMatchOver; }
    void setMatchOver(bool over) { m_bMatchOver = over; }
    // The champion values of the own record (not interpreted here).
    int getChampionRecordValue(int i) const { return i >= 0 && i < 7 ? m_championRecord[i] : 0; }
    // The last rank-defence answer: its code and, for code 31, the rank score kept.
    int getRankDefenceCode() const { return m_rankDefenceCode; }
    long long getRankDefenceScore() const { return m_rankDefenceScore; }
    // The own row's int at byte 792 of the last game-over record.
    int getOwnGameOverValue() const { return m_ownGameOverValue; }

protected:
    // Steps shared by the game-over messages.
    void gameOverHuds(bool removeWindows);
    void gameOverRows(bool keepOwnValue);
    void receiveGameOver(const char* body, bool league);

protected:
    int m_monopolyTextSquare = -1;
    int m_taxIconSquare = -1;
    long long m_earnedTotal[kSlots] = {};
    uint8_t m_leagueExtra[28] = {};
    bool m_bMatchOver = false;
    int m_championRecord[7] = {};
    int m_rankDefenceCode = 0;
    long long m_rankDefenceScore = 0;
    int m_ownGameOverValue = 0;
    // ======== skill, lucky-item, special-move and board-event operations ========
public:
    // The items a player installed on and removed from a square, with their range (item type 3 is
    // the magnet).
    virtual void RECV_NET_ITEM_INSTALL(int delayMs, int svrPnum, int square, int itemType, int range);
    virtual void RECV_NET_ITEM_DELETE(int delayMs, int svrPnum, int square, int itemType, int range, bool trap);
    // The magnet's effect on a square and the magnet floor on the squares it reaches (range -1: the
    // square's whole board line).
    virtual void PROCESS_MAGNET_FOR_MAP_FUNCTION(int square, int range, int magnetType, bool flag, int extra);
    // An in-game flag turned on or off; the map may lengthen the banner's delay.
    virtual void ProcessIngameFlag(int kind, bool start, int value, int* delayMs);

    // ======== basic map variants: betting mini-games and the space-travel choice (cMapBaseVariants.cpp) ========
public:
    // The betting mini-game of the map (null: the map has none).
    virtual cMiniGame* createBettingMiniGame() { return nullptr; }
    // 4712 and 4713 of the basic maps, after the base's own handling.
    void ReceiveBettingMiniGame(char* data, int id, int length);
    // The travel kinds of a choice: values (count of them) or, with none, the single kind 0;
    // flags[n] is set for each kind n of 0..5.
    void GetTravelValue(int count, const int32_t* values, bool flags[6]);
    void RECV_SC_SPACE_TRAVEL_CHOOSE(int delayMs, const SScSpaceTravelChoose* record, int count, const int32_t* values);

    // ======== travel cancel ========
public:
    // The space-travel square ends its tour start effect unless another piece still stands there.
    virtual void SpaceTravelCancel(int delayMs);

    // ======== game over: my row's losing-streak reward byte ========
private:
    bool ownRowOnLosingStreak() const;
};
