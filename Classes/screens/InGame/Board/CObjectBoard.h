#pragma once
// The visible board of a running match: the stage of squares, pieces and dice, the four HUDs,
// the one-finger camera and the receiver of every board telegram. It decides nothing about the
// rules; the map process turns the server's word into board operations and the board animates
// them. One per match, a child of the match scene, reached through g_pObjBoard. Map variants
// derive their boards from it and override its virtual operations.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BoardOperationRecords.h"
#include "BoardTelegrams.h"
#include "cDiceObject.h"
#include "wire/StructInfo.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "ui/ZqString.h"
#include "screens/Common/CStateMachine.h"
#include "model/Data/SkillRecords.h"
#include "engine/Log.h"
#include "engine/Types.h"

class CUIHud;
class CCZqPopupX;
class CCZqResizablePopupEx;
class CCZqSprite;
class CCZqSpriteACT;
class CCZqMenuItemSprite;
class CObjectBlock;
class CObjectPlayer;
class CCityInfoPopUp;
class cDiceObject;
class cPlayer;
struct _ITEM_INFO;
namespace engine {
class Action;
class Touch;
class Event;
}  // namespace engine

class CObjectBoard : public CStateMachine {
public:
    // ---- layout ----
    static constexpr float kBoardWidth = 1280.0f;
    static constexpr float kBoardHeight = 825.0f;
    static constexpr float kRestZoom = 0.65f;
    static constexpr float kRestLift = 10.0f;
    static constexpr float kDragThreshold = 20.0f;
    static constexpr float kZoomCap = 1.2f;
    static constexpr float kZoomEpsilon = 1e-4f;
    static constexpr float kDragGain = 1.8f;
    static constexpr float kResetSeconds = 0.3f;
    static constexpr int kSlots = 4;
    static constexpr int kFrameWrap = 10000;
    static constexpr int tagBACKGROUND = 5051;
    static constexpr int ZORDER_BACKGROUND = -100;
    static constexpr int ZORDER_GAME_INFO_PANEL = 1403;
    static constexpr int ZORDER_DICE_INFO = 3102;
    static constexpr int tagDICE_INFO = 5058;
    static constexpr int tagCHANCE_CARD_MARKER = 5272;  // + client slot
    static constexpr int ZORDER_HUD = 4096;
    static constexpr int tagCENTER_BACKDROP = -99;
    static constexpr int LAYER_CHAMPION = 0x4000000;
    static constexpr int LAYER_CARD_USE = 0x800000;
    static constexpr int LAYER_STREAK = 0x20000;
    static constexpr int kPopupFadeBits = 0x44000;
    static constexpr int tagPOPUP_FADE_ACTION = 385;
    static constexpr int kDragFadeMask = 3199;   // structures, pieces standing there, festival, effects
    static constexpr int kMaskTollText = 256;
    static constexpr int kMaskMultiplierText = 512;
    static constexpr const char* kBlockSprFile = "spr/GameBoardBlock.zqspr";
    static constexpr const char* kShadowSprFile = "spr/GameCharPanColor.zqspr";
    static constexpr const char* kGaugeSprFile = "spr/GameDiceGage.zqspr";
    static constexpr const char* kDiceInfoSprFile = "spr/DiceInfo.zqspr";
    static constexpr const char* kChanceCardSprFile = "spr/GameChanceCardMe.zqspr";

    // ---- creation ----
    static CObjectBoard* node();
    // node() then initBoard(mapKind); null when either fails.
    static CObjectBoard* createBoard(int mapKind);
    ~CObjectBoard() override;
    bool init() override;
    virtual bool initBoard(int mapKind);
    // Creates and places the squares of the map kind.
    void createBlock(int mapKind);
    using BlockLayout = boardrecords::BlockLayout;
    static BlockLayout blockLayout(int index, int count, int perLine);
    virtual CUIHud* createUIHudByMap();
    virtual CObjectPlayer* createObjectPlayer(const _ITEM_INFO* item, int colour, int slot);
    virtual CObjectBlock* createObjectBlock(int mapKind, int index);
    // The city-information popup of the map (a variant map shows its own), not yet initialised.
    virtual CCityInfoPopUp* createCityInfoPopUp();
    int getMapKind() const { return m_mapKind; }

    // ---- state machine ----
    void Enter() override;
    void Execute() override;
    void Exit() override;
    void OnMessage(defaulTel* tel) override;
    int getFrameCounter() const { return m_frameCounter; }

    // ---- camera: the alarm board follows every zoom, pan and camera action ----
    void setScale(float scale) override;
    void setPosition(const engine::Vec2& position) override;
    engine::Action* runAction(engine::Action* action);
    void stopAllActions();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    virtual void ResetMoveCamera();
    float getRestZoom() const { return m_restZoom; }
    const engine::Vec2& getRestPosition() const { return m_restPosition; }
    bool isCameraMoved() const { return m_cameraMoved; }
    bool isTouchDown() const { return m_touchDown; }
    // Camera targets of the focus operations.
    engine::Vec2 getDistanceByPoint(float zoom, const engine::Vec2& point);
    engine::Vec2 getDistanceByPoint1(float zoom, const engine::Vec2& point);

    // ---- services ----
    CUIHud* getUIHud(int slot) const { return slot >= 0 && slot < kSlots ? m_huds[slot] : nullptr; }
    // The screen corner 0..3 of a client slot's HUD, counted from this device's player; -1 outside 0..3.
    int GetGamePositionByPNum(int slot) const;
    int getPlayerCountOnBlock(int square) const;
    int getMyControlPlayerPositionByNowTurn() const;
    // What a client slot's squares are worth (construction prices of what stands on them).
    virtual long long GetTotEstate(int slot) const;
    // The cash a player's record holds in the match (cPlayer::GetPlayMoney); 0 without a record.
    static long long playerCash(const cPlayer* player);
    void setMuteChat(bool mute);
    bool getMuteChat() const { return m_chatMuted; }
    void setVisibleBoardPannel(bool visible);
    void OnCommandRoomOut(CStateMachine* sender);
    CCZqPopupX* getGameInfoPanel() const { return m_gameInfoPanel; }
    // The last square's base z-order.
    int getBlockTopValue() const { return m_blockTopValue; }
    cDiceObject* getPreloadDice(int slot) const { return slot >= 0 && slot < kSlots ? m_preloadDice[slot] : nullptr; }
    // Holds: a money flight runs; the game-over effect started; the match clock is held.
    void setFlightHold(bool on) { m_flightHold = on; }
    bool getGameOverHold() const { return m_gameOverHold; }
    void setGameOverHold(bool on) { m_gameOverHold = on; }
    bool getClockHold() const { return m_clockHold; }
    void setClockHold(bool on) { m_clockHold = on; }
    void setRemainTime(long long minutes, long long seconds);
    void setArrivalMarkOverride(int square) { m_arrivalMarkOverride = square; }
    void setPendingNotice(const ZqString& key) { m_pendingNotice = key; }
    // The gate lines drawn now, by line name.
    const std::map<std::string, boardrecords::GateLine>& getGateLines() const { return m_gateLineEntries; }
    // The chance card last shown for a client slot (-1 none) and the two flags of its use animation.
    int getShownChanceCard(int slot) const { return slot >= 0 && slot < kSlots ? m_shownChanceCard[slot] : -1; }
    void setChanceCardUsed(int slot, bool on) { if (slot >= 0 && slot < kSlots) m_chanceCardUsed[slot] = on; }
    void setChanceCardSecondStep(int slot, bool on) { if (slot >= 0 && slot < kSlots) m_chanceCardSecondStep[slot] = on; }
    // The once-per-second match clock (the turn flow fills it).
    void limitTimeCallbak(float dt);
    // The tax square's "popSaveTax" bubble: opened once at a board point, closed, or held shut.
    CCZqSpriteACT* openSaveTaxBubble(const engine::Vec2& at);
    void closeSaveTaxBubble();
    bool getSaveTaxBubbleSuppressed() const { return m_saveTaxSuppressed; }
    void setSaveTaxBubbleSuppressed(bool on) { m_saveTaxSuppressed = on; }
    // The size class (0..4) of a money pile against the room's starting money; invert counts down.
    static int GetEffectFlyMoneySprClass5(long long money, bool invert);
    // The turn of the match now running (1 the first), kept by the turn flow.
    int getTurnNumber() const { return m_turnNumber; }
    void setTurnNumber(int turn) { m_turnNumber = turn; }
    // The scene of a chance card's picture: card type 0 holds, 1 uses, 2 uses with a lucky item,
    // 3 the rebirth after it; index 0..3 is the HUD corner; "" for any other combination.
    static std::string getChanceCardMSceneName(int type, int kind, int index, bool flag);

    // ---- accessors of the board's virtual slots ----
    virtual int getNowTurnPNum() const { return m_NowTurnPNum; }
    virtual void setNowTurnPNum(int slot) { m_NowTurnPNum = slot; }
    virtual bool getPreventAutoPlayTurn() const { return m_PreventAutoPlayTurn; }
    virtual void setPreventAutoPlayTurn(bool on) { m_PreventAutoPlayTurn = on; }
    // The chat window's tab kind (cChatUiPopup::E_CHAT_TAB).
    virtual int getSelectChatTab() const { return m_SelectChatTab; }
    virtual void setSelectChatTab(int tab) { m_SelectChatTab = tab; }
    virtual int getRandomSkillItemID() const { return m_RandomSkillItemID; }
    virtual void setRandomSkillItemID(int id) { m_RandomSkillItemID = id; }
    virtual int getRandomSkillItemEnchantNum() const { return m_RandomSkillItemEnchantNum; }
    virtual void setRandomSkillItemEnchantNum(int n) { m_RandomSkillItemEnchantNum = n; }
    // Kept for callers of the older names.
    bool getPreventAutoPlay() const { return getPreventAutoPlayTurn(); }

    // ---- operations the variant boards override (empty here) ----
    virtual void playingDiceGauge() {}
    virtual void stopDiceGauge() {}
    virtual int GetZombieKingAttackHudUIUpdateDelay() { return 0; }
    virtual void keyboardWillShow() {}
    virtual void keyboardWillHide() {}
    virtual void setOpacityByZoom(unsigned char opacity) { (void)opacity; }

    // ---- telegram handlers (delay in ms, sender, arguments); a delay above 0 posts a telegram
    // carrying the arguments by value, 0 or less acts at once ----
    virtual void BOARD_SET_STARTINFO(int delayMs, CStateMachine* sender, bool start);
    virtual void BOARD_DEFAULT_FOCUS(int delayMs, CStateMachine* sender);
    virtual void BOARD_BLOCK_FOCUS(int delayMs, CStateMachine* sender, int a, int b, int c);
    virtual void BOARD_PLAY_MONEY(int delayMs, CStateMachine* sender, const SScPlayMoneyView* view);
    virtual void BOARD_FLYING_MONEY(int delayMs, CStateMachine* sender, int payer, int receiver, int kind);
    virtual void BOARD_FLY_MONEY_END(int delayMs, CStateMachine* sender);
    virtual void BOARD_TOTAL_PLAY_MONEY(int delayMs, CStateMachine* sender, SScTotalPlayMoneyInfo info, const long long* sourceMoney, long long destinationMoney);
    virtual void BOARD_TOTAL_SRC_FLYING_MONEY(int delayMs, CStateMachine* sender, SScTotalPlayMoneyInfo info, const long long* sourceMoney);
    virtual void BOARD_TOTAL_DST_FLYING_MONEY(int delayMs, CStateMachine* sender, SScTotalPlayMoneyInfo info, long long destinationMoney);
    virtual void BOARD_TOTAL_PLAY_USER_MONEY_UPDATE(int delayMs, CStateMachine* sender, SScTotalPlayMoneyInfo info);
    virtual void BOARD_PLAYER_FLOOR_MONEY_UPDATE(int delayMs, CStateMachine* sender, int slot);
    virtual void BOARD_POP_CHANCECARDS_CHOICE(int delayMs, CStateMachine* sender, const int* cards, int count);
    virtual void BOARD_POP_CHANCECARD_LOOTING(int delayMs, CStateMachine* sender, int a, int b, int c);
    virtual void BOARD_MUST_SELL_FOR_TOLL_CLICK(int delayMs, CStateMachine* sender, long long amount);
    virtual void BOARD_POP_DECISION_PLAY_TURN(int delayMs, CStateMachine* sender, int a, int b);
    virtual void BOARD_DECIDED_PLAY_TURN(int delayMs, CStateMachine* sender, int a, int b);
    virtual void BOARD_DECIDED_PLAY_TURN_ANI(int delayMs, CStateMachine* sender);
    virtual void BOARD_DECIDED_PLAY_TURN_ANI_END(int delayMs, CStateMachine* sender);
    virtual void BOARD_SHOW_HIDDEN_TICKET_EFFECT(int delayMs, CStateMachine* sender);
    virtual void BOARD_ARRIVAL_MARK(int delayMs, CStateMachine* sender, int a, int b, int c, CCZqSpriteACT* mark);
    virtual void BOARD_CHANGE_TURN(int delayMs, CStateMachine* sender, int slot, long long value);
    virtual void BOARD_STOP_TIMER(int delayMs, CStateMachine* sender);
    virtual void BOARD_USE_HUD_RANKING(int delayMs, CStateMachine* sender, int slot, bool on);
    virtual void BOARD_CHANGE_HUD_MONEY(int delayMs, CStateMachine* sender, int slot);
    virtual void BOARD_READY_TRANSFERCITY(int delayMs, CStateMachine* sender);
    virtual void BOARD_HUD_CLICK(int delayMs, CStateMachine* sender, int a, int b);
    virtual void BOARD_HUD_LUCKY_EFFECT(int delayMs, CStateMachine* sender, int slot, ACTIVE_SKILL_INFO skill, int value);
    virtual void BOARD_HUD_GROW_LUCKY_EFFECT(int delayMs, CStateMachine* sender, int a, int b, int c, int d, int e);
    virtual void BOARD_HUD_DUAL_CONTROL_NEXT_TURN(int delayMs, CStateMachine* sender, int slot);
    virtual void BOARD_CHANGE_MONEY_HUD_EFFECT(int delayMs, CStateMachine* sender, bool in, int corner, long long amount, long long money);
    virtual void BOARD_FLYMONEY_AMOUNT(int delayMs, CStateMachine* sender, long long amount, float lifetime);
    virtual void BOARD_CITY_DEED_PAPER_EFFECT(int delayMs, CStateMachine* sender, int a, int b, int c, int d);
    virtual void BOARD_ARRIVAL_POSISTION(int delayMs, CStateMachine* sender, bool a, int b, bool c, bool d, SKILL_TYPE skill);
    virtual void BOARD_BOSS_REGEN_UPDATE(int delayMs, CStateMachine* sender, int a, int b, int c);
    virtual void BOARD_BOSS_APPEAR_PROCESS(int delayMs, CStateMachine* sender, int a, int b, int c, int d);
    virtual void BOARD_BOSS_MAGICAL_CIRCLE_GENERATE(int delayMs, CStateMachine* sender, int a);
    virtual void BOARD_BOSS_MAGICAL_CIRCLE_LINK_EFFECT(int delayMs, CStateMachine* sender);
    virtual void BOARD_BOSS_DESTROY_ALL_TOWER(int delayMs, CStateMachine* sender, int square);
    virtual void BOARD_BOSS_WARNING_NOTICE(int delayMs, CStateMachine* sender, int a, int b);
    virtual void BOARD_BOSS_DESCRIPTION_ATTACK_SPOT(int delayMs, CStateMachine* sender, int a);
    virtual void BOARD_BOSS_ATTACK_CAST_EFFECT(int delayMs, CStateMachine* sender, int a, int b, int c, bool d);
    virtual void BOARD_BOSS_ATTACK_EFFECT(int delayMs, CStateMachine* sender, int a, int b, int c, bool d);
    virtual void BOARD_BOSS_WEAKPOINT_DELETE(int delayMs, CStateMachine* sender);
    virtual void BOARD_HUD_DEMAGE_EFFECT(int delayMs, CStateMachine* sender, int a, int b, bool c);
    virtual void BOARD_HUD_ALERT_MESSAGE(int delayMs, CStateMachine* sender, int a, const char* message);
    virtual void BOARD_POP_SELECT_TOWER_NOTICE(int delayMs, CStateMachine* sender);
    virtual void BOARD_POP_DELETE_TOWER_NOTICE(int delayMs, CStateMachine* sender);
    virtual void BOARD_ATTACK_SHAKE(int delayMs, CStateMachine* sender, int a);
    virtual void BOARD_POP_STRUCT_ASK(int delayMs, CStateMachine* sender, int a, int b, int c, int d);
    virtual void BOARD_POP_CHATTING(int delayMs, CStateMachine* sender);
    virtual void BOARD_POP_CHATTING_WARNING_MYTURN(int delayMs, CStateMachine* sender);
    virtual void BOARD_POP_CHATTING_WARNING_ATTACK(int delayMs, CStateMachine* sender);
    virtual void BOARD_POP_EMOTICON(int delayMs, CStateMachine* sender);
    virtual void BOARD_POP_TAX(int delayMs, CStateMachine* sender, long long a, long long b, long long c);
    virtual void BOARD_POP_TAKE_OVER(int delayMs, CStateMachine* sender, long long a, long long b, long long c, int d, int e, int f, long long g);
    virtual void BOARD_POP_ATTACK_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c, int d);
    virtual void BOARD_POP_TOLL_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c, long long d);
    virtual void BOARD_POP_SELECT_FREEBUILD_NOTICE(int delayMs, CStateMachine* sender);
    virtual void BOARD_POP_BANKRUPTCY(int delayMs, CStateMachine* sender, int a, long long b, int c);
    virtual void BOARD_POP_BANKLOANS(int delayMs, CStateMachine* sender, int a, long long b, int c);
    virtual void BOARD_POP_ISLAND_CHARGE_CHOOSE(int delayMs, CStateMachine* sender);
    virtual void BOARD_POP_NOTICE(int delayMs, CStateMachine* sender, const char* key);
    virtual void BOARD_POP_NOTICE1(int delayMs, CStateMachine* sender, const char* a, const char* b, const char* c);
    virtual void BOARD_POP_CHANGE_RULE_NOTICE(int delayMs, CStateMachine* sender, const char* key);
    virtual void BOARD_POP_CHANCECARD_NOTICE(int delayMs, CStateMachine* sender, const char* key);
    virtual void BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(int delayMs, CStateMachine* sender, int a, int b);
    virtual void BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(int delayMs, CStateMachine* sender, int a);
    virtual void BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(int delayMs, CStateMachine* sender, int a);
    virtual void BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(int delayMs, CStateMachine* sender);
    virtual void BOARD_POP_SELECT_OLYMPIC_NOTICE(int delayMs, CStateMachine* sender, int a);
    virtual void BOARD_POP_DELETE_OLYMPIC_NOTICE(int delayMs, CStateMachine* sender);
    virtual void BOARD_POP_MUST_SELL_FOR_TOLL(int delayMs, CStateMachine* sender, int a, long long b, int c);
    virtual void BOARD_POP_CHANCECARD_OPEN(int delayMs, CStateMachine* sender, int a, int b, bool c);
    virtual void BOARD_POP_CITY_INFO(int delayMs, CStateMachine* sender, int square);
    virtual void BOARD_POP_BLACKHOLE_INFO(int delayMs, CStateMachine* sender);
    virtual void BOARD_POP_QUIT(int delayMs, CStateMachine* sender);
    virtual void BOARD_SELECT_TOUR_NOTICE(int delayMs, CStateMachine* sender, int a);
    virtual void BOARD_DELETE_TOUR_NOTICE(int delayMs, CStateMachine* sender);
    virtual void BOARD_SELECT_BLACKHOLE_NOTICE(int delayMs, CStateMachine* sender);
    virtual void BOARD_DELETE_BLACKHOLE_NOTICE(int delayMs, CStateMachine* sender);
    virtual void BOARD_POP_ARRIVE_TOUR_BLOCK(int delayMs, CStateMachine* sender);
    virtual void BOARD_SELECT_POPUP_ARRIVAL_GATE(int delayMs, CStateMachine* sender);
    virtual void BOARD_DELETE_POPUP_ARRIVAL_GATE(int delayMs, CStateMachine* sender);
    virtual void BOARD_GATE_LINE(int delayMs, CStateMachine* sender, int a, int b, bool c);
    virtual void BOARD_PARADE_CAR_COME_OUT(int delayMs, CStateMachine* sender, int a);
    virtual void BOARD_PARADE_CAR_MOVE(int delayMs, CStateMachine* sender, int a);
    virtual void BOARD_BEFORE_OPENNIGHT(int delayMs, CStateMachine* sender);
    virtual void BOARD_OPENNIGHT(int delayMs, CStateMachine* sender, bool a, bool b);
    virtual void BOARD_POP_LINE_WANT_MOVE(int delayMs, CStateMachine* sender, bool a);
    virtual void BOARD_POP_MOVE_SPECIALRGN_CHOICE(int delayMs, CStateMachine* sender);
    virtual void BOARD_POP_FORCE_LANDMARK_CHOICE(int delayMs, CStateMachine* sender);
    virtual void BOARD_POP_SHADOW_FORCEMOVE_CHOICE(int delayMs, CStateMachine* sender);
    virtual void BOARD_PRIVATE_AIRPLANE_MARK(int delayMs, CStateMachine* sender, int a, int b, int c);
    virtual void BOARD_TRAVEL_MYLAND_MOVE_CHOICE(int delayMs, CStateMachine* sender, int a);
    virtual void BOARD_START_BLACKHOLE_EFFECT(int delayMs, CStateMachine* sender, int a);
    virtual void BOARD_START_WHITEHOLE_EFFECT(int delayMs, CStateMachine* sender, int a);
    virtual void BOARD_POP_AUTOPLAY(int delayMs, CStateMachine* sender);
    virtual void BOARD_POP_DEL_AUTOPLAY(int delayMs, CStateMachine* sender);
    virtual void BOARD_CHANGE_PANNEL_GAINMONEY(int delayMs, CStateMachine* sender);
    virtual void BOARD_CHANGE_PANNEL_TURN(int delayMs, CStateMachine* sender);
    virtual void BOARD_CHANGE_PANNEL_TIME(int delayMs, CStateMachine* sender);
    virtual void BOARD_DICE_RANGE_WANT_MOVE(int delayMs, CStateMachine* sender, int a, int b, bool c, int d);
    virtual void BOARD_STRATEGIC_WITHDRAWAL(int delayMs, CStateMachine* sender, int a);
    virtual void BOARD_POP_FREE_MOVE_POPUP(int delayMs, CStateMachine* sender);
    virtual void BOARD_ACTIVE_RGN_PROTECTION_PLAYER(int delayMs, CStateMachine* sender, int a, int b);

    // Dice telegrams (their work is the dice buttons' and throws', CObjectBoardDiceTel.cpp).
    virtual void BOARD_INIT_POSITION_DICE(int delayMs, CStateMachine* sender, int slot);
    virtual void BOARD_INVISIBLE_DICE_BTN(int delayMs, CStateMachine* sender);
    virtual void BOARD_VISIBLE_DICE_BTN(int delayMs, CStateMachine* sender, int serverSlot);
    virtual void BOARD_DICE_THROW(int delayMs, CStateMachine* sender, int first, int second, int kind, bool cardDice);
    virtual void BOARD_DICE_THROW_DONE(int delayMs, CStateMachine* sender);
    virtual void BOARD_USE_DICE_FUNC(int delayMs, CStateMachine* sender, int kind, int serverSlot);
    virtual void BOARD_BOSS_VISIBLE_DICE_BTN(int delayMs, CStateMachine* sender, int serverSlot);
    virtual void BOARD_BOSS_INVISIBLE_DICE_BTN(int delayMs, CStateMachine* sender);
    virtual void BOARD_BOSS_DICE_THROW(int delayMs, CStateMachine* sender, int first, int second, int kind, bool a, bool b);
    virtual void BOARD_BOSS_DICE_THROW_DONE(int delayMs, CStateMachine* sender);
    virtual void BOARD_BASE_DICE_THROW(int delayMs, CStateMachine* sender, int first, int second, int kind, bool a, bool b);
    virtual void BOARD_BASE_DICE_THROW_DONE(int delayMs, CStateMachine* sender);

    // Called directly, never delayed.
    // c: the chat kind (1 in-game chat, 3 the second list).
    void BOARD_ALARM_CHAT(int delayMs, CStateMachine* sender, long long uid, const std::string& text, int a, int b,
                          int c = 1);
    void BOARD_ALARM_EMOTICON(int delayMs, CStateMachine* sender, int slot, const char* text, int length, int type);
    void BOARD_ALARM_BLOCK_RECOME(int delayMs, CStateMachine* sender, int slot, const char* text, int length,
                                  int type);

    // Effect z-orders laid on the board, set by createBlock from the square count.
    static int m_blockEffectTopZorder;
    static int m_blockEffectLowerZorder;

protected:
    CObjectBoard();
    // Queues the telegram id for the board with its argument record copied by value.
    template <class Args>
    void post(int delayMs, CStateMachine* sender, int id, const Args& args);
    // Copies a text into a record's bounded field (cut, always terminated; null gives "").
    static void copyText(char (&out)[kBoardTextBytes], const char* text);
    // The match scene the board stands in (its parent), or null.
    CStateMachine* stageScene() const;
    // Match start (telegram 58 at once).
    void setStartInfo(bool start);
    // An in-game popup that the per-frame sweep may remove once it is empty.
    static bool isInGamePopup(engine::Node* node);
    static void hudSetRanking(CUIHud* hud);
    static void hudSetMuteChat(CUIHud* hud);
    void buildBackground();
    void preloadDice();
    void buildPieces();
    void buildBossStage();
    void buildConquestStage();
    void buildDiceInfo();
    void sweepPopups();
    void updateHudMoney(int slot);
    void updateChanceCardMarker(int slot);
    void dragFadeSquares(bool fadeOut);
    void dragFadePopups(bool fadeOut);
    void clampToWindow(engine::Vec2 position);
    // Game-information panel (its content is the money displays').
    virtual void createGameInfoPanel();
    // The money shown beside a HUD (the money displays fill it).
    virtual void setNowMoneySpr(int slot);
    virtual void showStreakInfoLayer();

    int m_mapKind = -1;
    engine::Size m_boardSize{kBoardWidth, kBoardHeight};
    float m_restZoom = kRestZoom;
    engine::Vec2 m_restPosition;
    bool m_cameraMoved = false;
    bool m_zoomCapped = false;
    bool m_touchDown = false;
    engine::Vec2 m_touchAnchor;
    cDiceObject* m_preloadDice[kSlots] = {};
    CUIHud* m_huds[kSlots] = {};
    bool m_flightHold = false;
    bool m_gameOverHold = false;
    bool m_clockHold = false;
    bool m_chatMuted = false;
    long long m_remainMinutes = 0;
    long long m_remainSeconds = 0;
    CCZqPopupX* m_gameInfoPanel = nullptr;
    int m_NowTurnPNum = 0;
    int m_blockTopValue = 0;
    bool m_PreventAutoPlayTurn = false;
    int m_arrivalMarkOverride = -1;
    ZqString m_pendingNotice;
    int m_SelectChatTab = 0;
    int m_RandomSkillItemID = 0;
    int m_RandomSkillItemEnchantNum = 0;
    int m_frameCounter = 0;
    int m_shownChanceCard[kSlots] = {-1, -1, -1, -1};
    bool m_chanceCardUsed[kSlots] = {};
    bool m_chanceCardSecondStep[kSlots] = {};
    int m_turnNumber = 0;
    CCZqSpriteACT* m_saveTaxBubble = nullptr;
    bool m_saveTaxSuppressed = false;
    // ==== dice buttons, power gauge and throws (CObjectBoardDice.cpp) ====
public:
    static constexpr int tagDICE_FIRST = 5055;
    static constexpr int tagDICE_SECOND = 5056;
    static constexpr int tagDICE_NUMBER = 5059;
    static constexpr int tagWEAK_POINT = 5101;
    static constexpr int tagDICE_COUNT_BADGE = 100;
    static constexpr int ZORDER_DICE = 3007;
    static constexpr int ZORDER_GAUGE = 3008;
    static constexpr int ZORDER_BOSS_GAUGE = 3009;
    static constexpr int ZORDER_BASE_GAUGE = 3010;
    static constexpr int ZORDER_DICE_AMBIENT = 3011;
    static constexpr int ZORDER_DICE_NUMBER = 3100;
    static constexpr float kDiceNumberDelay = 0.2f;  // after the second die's hops
    static constexpr int kDiceDoneDelayMs = 1000;
    static constexpr const char* kDiceBtnSprFile = "spr/GameBtnDice.zqspr";
    static constexpr const char* kBossDiceBtnSprFile = "spr/GameBtnDiceAttack.zqspr";
    static constexpr const char* kBaseDiceBtnSprFile = "spr/GameBtnDiceBaseAttack.zqspr";
    static constexpr const char* kDiceNumSprFile = "spr/GameEffectDiceNum.zqspr";
    static constexpr const char* kDiceAmbientSprFile = "spr/DiceEffect/DiceAmbientEffect.zqspr";
    static constexpr const char* kDiceItemUseSprFile = "spr/GameDiceEffect_Item.zqspr";
    using DiceEndStep = void (CObjectBoard::*)(engine::Node*);

    // The power of a release at the gauge's progress ratio: 1..100 rising and falling back.
    static int DicePowerOfProgress(float progress);
    // The number scene of a throw: "number_2_double" + (first - 1) for a double, else
    // "number_1" + (sum - 1); the "_card" bases with the card look. -1 without the scene.
    static int DiceNumberScene(CCZqSprite* numbers, const char* doubleBase, const char* sumBase, int first,
                               int second, bool cardLook);
    // The button sets and gauges of the board's map kind (initBoard calls it).
    void initDiceButtons();
    void createDiceBtn();
    void createBossDiceBtn();
    void createBaseAttackDiceBtn();
    void createDiceGauges();
    // The per-frame gauge display (Execute calls it).
    void updateDiceGauge();
    void pressDiceButton(engine::Ref* sender);
    void pressBossDiceButton(engine::Ref* sender);
    void pressBaseAttackDiceButton(engine::Ref* sender);
    void InvisibleCurDiceGauge();
    // The power the current gauge gives now (0 without one).
    int readGaugePower(CCZqSprite* gauge) const;
    void throwDice(int clientSlot, DiceEndStep onEnd);
    void throwDiceEnd(engine::Node* node);
    void throwBossDiceEnd(engine::Node* node);
    void throwBaseAttackDiceEnd(engine::Node* node);
    void drawAmbientDiceEffect(int diceItem);
    void setEnableOddEvenButton(bool on);
    void setVisibleOddEventButton(bool on);
    // Square lists for movement previews (-1 for a disabled square when keepSkipped).
    void GetPlayerMovableBlockByDiceNum(std::vector<int>* out, bool keepSkipped, int start, int count, bool backward);
    void GetPlayerMovableBlockByRange(std::vector<int>* out, bool keepSkipped, int start, int backwardCount,
                                      int forwardCount);
    void GetPlayerMovableBlockByDestPos(std::vector<int>* out, bool keepSkipped, int start, int destination,
                                        bool backward);
    // The squares an odd (even) total of 1..12 reaches from start: entry t - 1, or 2t - 1 doubled.
    std::vector<int> oddEvenTargets(bool even, int start, bool backward, bool doubleStep);

    CCZqMenuItemSprite* getDiceButton() const { return m_pDiceBtn; }
    CCZqMenuItemSprite* getOddButton() const { return m_pOddBtn; }
    CCZqMenuItemSprite* getEvenButton() const { return m_pEvenBtn; }
    engine::Node* getDiceMenu() const { return m_pDiceMenu; }
    CCZqSprite* getDiceGauge() const { return m_pDiceGauge; }
    // The boss-attack power gauge (a child of the board) and the gauges' play speed.
    CCZqSprite* getBossDiceGauge() const { return m_pBossDiceGauge; }
    void setBossDiceGauge(CCZqSprite* gauge) { m_pBossDiceGauge = gauge; }
    float getGaugeSpeed() const { return m_fGaugeSpeed; }
    void setGaugeSpeed(float speed) { m_fGaugeSpeed = speed; }
    // The gauge-mode byte: cleared whenever a script replaces the power gauge.
    uint8_t getGaugeMode() const { return m_cGaugeMode; }
    void setGaugeMode(uint8_t mode) { m_cGaugeMode = mode; }
    const stDiceOddEven& getOddEvenState() const { return m_oddEven; }
    int getFirstDie() const { return m_nFirstDice; }
    int getSecondDie() const { return m_nSecondDice; }
    // The scripted tutorial: the dice of the next throw, a throw that ends in nothing more, and
    // a power gauge of its own (the board's current gauge follows when it was the replaced one).
    void setNextDice(int first, int second);
    void throwDiceEndNothing(engine::Node*) {}
    void setDiceGauge(CCZqSprite* gauge, float speed);

protected:
    // The delay-0 work of the dice telegrams.
    void diceShowButtons(int serverSlot);
    void diceHideButtons();
    void diceBossShowButtons(int serverSlot);
    void diceBossHideButtons();
    void diceThrow(int first, int second, int clientSlot, bool cardLook);
    void diceBossThrow(int first, int second, int clientSlot, bool weakPointHit, bool cardLook);
    void diceBaseThrow(int first, int second, int clientSlot, bool cardLook);
    void diceThrowDone();
    void diceBossThrowDone();
    void diceBaseThrowDone();
    void diceUseFunc(int kind, int serverSlot);
    void showDiceEndNumber();
    void removeDice();
    void updateGaugeFor(CCZqMenuItemSprite* button, CCZqSprite* gauge, bool* shown);
    void hideGauge(CCZqSprite* gauge);

    CCZqMenuItemSprite* m_pDiceBtn = nullptr;
    CCZqMenuItemSprite* m_pOddBtn = nullptr;
    CCZqMenuItemSprite* m_pEvenBtn = nullptr;
    engine::Node* m_pDiceMenu = nullptr;
    CCZqSprite* m_pDiceGauge = nullptr;
    CCZqSprite* m_pLuckyItemGauge = nullptr;
    bool m_bUseLuckyGauge = false;
    CCZqSprite* m_pCurDiceGauge = nullptr;
    bool m_bDiceGaugeShown = false;
    float m_fGaugeSpeed = 0;
    uint8_t m_cGaugeMode = 0;
    int m_nFirstDice = 0;
    int m_nSecondDice = 0;
    bool m_bCardDice = false;
    bool m_bOddEvenEmptyLook = false;
    stDiceOddEven m_oddEven;
    stDiceOddEven m_bossOddEven;
    stDiceOddEven m_baseOddEven;
    CCZqMenuItemSprite* m_pBossDiceBtn = nullptr;
    CCZqMenuItemSprite* m_pBossOddBtn = nullptr;
    CCZqMenuItemSprite* m_pBossEvenBtn = nullptr;
    engine::Node* m_pBossDiceMenu = nullptr;
    CCZqSprite* m_pBossDiceGauge = nullptr;
    bool m_bBossGaugeShown = false;
    bool m_bBossWeakPointHit = false;
    CCZqMenuItemSprite* m_pBaseDiceBtn = nullptr;
    CCZqMenuItemSprite* m_pBaseOddBtn = nullptr;
    CCZqMenuItemSprite* m_pBaseEvenBtn = nullptr;
    engine::Node* m_pBaseDiceMenu = nullptr;
    CCZqSprite* m_pBaseDiceGauge = nullptr;
    bool m_bBaseGaugeShown = false;

    // ==== turn flow, panels, notices and decision launchers (CObjectBoardTurn*.cpp) ====
public:
    static constexpr int tagDEFAULT_FOCUS_ACTION = 1000;
    static constexpr float kDefaultFocusSeconds = 0.7f;
    static constexpr int tagARRIVAL_FADE = 10;
    static constexpr int kArrivalMarkAbovePiece = 8;
    static constexpr int tagCENTER_BACKDROP_KEPT = -98;
    static constexpr int tagEASY_RECOMMEND = 5054;
    static constexpr int tagATTACK_LINK = 1403;
    static constexpr int tagCHAT_TIP_MY_TURN = 1003;
    static constexpr int tagCHAT_TIP_ATTACK = 1004;
    static constexpr int kReachableTotals = 12;
    static constexpr int kPlayOrderFirstMs = 1800;
    static constexpr int kPlayOrderStepMs = 500;
    static constexpr float kNoticePollSeconds = 0.1f;
    static constexpr const char* kCenterBackFile = "spr/pop_notice.zqspr";
    static constexpr const char* kCenterBackScene = "centerPopupBack";
    static constexpr const char* kArrivalMarkFile = "spr/GameEffectArrivalMark.zqspr";
    static constexpr const char* kArrivalMarkScene = "arrival mark";
    // Layers of the scene's and the board's children (z-order and tag are layer | tag).
    enum : int {
        LAYER_DECISION = 0x4000,
        LAYER_PLAY_ORDER = 0x10000,
        LAYER_INFO = 0x40000,
        LAYER_TRANSIENT = 0x80000,
        LAYER_RPS = 0x100000,
        LAYER_WARNING = 0x400000,
        LAYER_AUTO_PLAY = 0x1000000,
        LAYER_QUIT = 0x2000000,
    };

    // The panel's time text: "%lld:0%lld" for seconds 0..9 or negative, else "%lld:%lld".
    static std::string panelTimeText(long long minutes, long long seconds);
    // The squares the reachable totals 1..12 mark from start on a map of count squares, each in
    // 1..count (count names square 0).
    static std::vector<int> reachableTargets(int start, bool backwards, bool doubled, int count);
    // The order in which the play-order draw reveals the slots: from the first player's turn order
    // number upwards, wrapping from 3 to 0; -1 where no HUD holds that number.
    std::vector<int> playOrderReveal(int firstSlot) const;
    // The voice of this device's place in the play order (sound effects 46..49).
    int playOrderVoice() const;

    void setTransferTargetMode(bool on) { m_transferTargetMode = on; }
    int getVariantTargetState() const { return m_variantTargetState; }
    void setVariantTargetState(int state) { m_variantTargetState = state; }
    void setMiniGameTargetMode(bool on) { m_miniGameTargetMode = on; }
    // Set while a bonus game runs; the game clears it when it closes.
    bool getBonusGameFlag() const { return m_bonusGame != 0; }
    void setBonusGameFlag(bool on) { m_bonusGame = on ? 1 : 0; }

    // Called only at once by the map process (no telegram of their own).
    void BOARD_READY_MINIGAME_TARGET(int serverPnum);
    void BOARD_POP_COST_YES_OR_NO_CHOICE(int delayMs, CStateMachine* sender, long long cost, int a, int b,
                                         int skillType, long long amount);
    void BOARD_POP_REMOTE_TAKE_OVER_CHOICE(int delayMs, CStateMachine* sender, int value);
    void BOARD_POP_SELECT_SPECIAL_MOVE_BLOCK(int delayMs, CStateMachine* sender);
    void BOARD_LUCKY_ITEM_RPS_SELECT_POPUP(int delayMs, CStateMachine* sender, int a, int b);
    void BOARD_LUCKY_ITEM_RPS_RESULT_POPUP(int delayMs, CStateMachine* sender);

    // 1000 while a notice (decision layer, tag 30) is on the scene, 500 while any other decision
    // popup is, else 0: what callers add to the delay of what they schedule next.
    int getAddDelayByCheckPopup() const;
    void removeEasyRecom();
    void addCenterPopBack();
    void addCenterPopBackNotAutoClose();
    void removeEmoticonPopup();
    void removeAttackUI();
    // The queue's poll: opens the pending chance notice once the shown one has closed.
    void scheduleNextNotice(float dt);

protected:
    // The four steps after a square-picking popup has been added to the board.
    void selectionTail();
    // Adds a popup to the scene (or the board) in the decision layer, replacing the previous one
    // of its tag; false (nothing added) without a parent or a popup.
    bool addDecision(CStateMachine* parent, engine::Node* popup, int tag, int layer = LAYER_DECISION);
    // Every square to one state (Part of the square's touch handling).
    void setAllSquareStates(int state);
    void openChanceNotice(const char* text);
    void popStructAsk(int square, int serverPnum, int flags, int kind);
    void decidedPlayTurnAni();
    void hudClick(int serverPnum, int value);
    void arrivalMark(int square, int show, CCZqSpriteACT* sprite);
    void arrivalPosition(bool show, int start, bool backwards, bool doubled);
    void selectTourNotice(int kind);
    void mustSellForToll(int a, long long amount, int b);
    void markMoveChoice(int kind, int a, int b, bool flag, int serverPnum);

    bool m_transferTargetMode = false;
    int m_variantTargetState = 0;
    bool m_miniGameTargetMode = false;
    uint8_t m_bonusGame = 0;
    CCZqSpriteACT* m_arrivalMark = nullptr;
    bool m_noticePollScheduled = false;

    // ==== structure changes and square queries (CObjectBoardStruct.cpp) ====
public:
    static constexpr int kLandDelayMs = 500;
    static constexpr int kLandDelayLongMs = 5500;  // causes 2 and 3
    static constexpr int kStructStepMs = 400;
    static constexpr int kLandmarkAfterMs = 600;
    static constexpr int kAbilityCount = 13;
    static constexpr int kStateNotBuildable = 20;
    static constexpr int kStateBuildable = 30;
    // Turns the difference between a square's record and the new one into timed builds and
    // removals on the square (the second argument is not used), then hands it the record.
    virtual void changeStructMsg(int square, int unused, stSTRUCT_INFO newInfo, int delayMs, int cause);
    // The squares forward and backward of the controlled piece that may be built on; with
    // checkOnly nothing changes state and the answer comes at the first buildable square.
    virtual bool BuildUp(int forward, int backward, bool checkOnly);
    virtual bool BuildUpBlockStateChange(int square, bool checkOnly);
    void SetAllBlockState(int state);
    // The record's owner is the slot or, in a team room, its team mate.
    bool IsMyAndTeamStruct(const stSTRUCT_INFO& info, int slot) const;
    // A player's ability of index 0..12 in thousandths (0 for a missing player).
    static int GetApplyAbility(int index, int slot);
    // The toll-discount byte: set when a toll-discount card was used, read and cleared by the
    // square's next toll popup.
    void setTollDiscountFlag(bool on) { m_tollDiscount = on ? 1 : 0; }
    bool getTollDiscountFlag() const { return m_tollDiscount != 0; }

    // A money transfer arriving while the money delay is set holds the next throw back (the
    // turn messages' delayed throw); the cash payer and receiver held before the last transfer.
    void setMoneyDelayFlag(bool on) { m_moneyDelay = on; }
    bool getMoneyDelayFlag() const { return m_moneyDelay; }
    void setPlayMoneyBefore(long long payer, long long receiver);
    long long getPayerCashBefore() const { return m_payerCashBefore; }
    long long getReceiverCashBefore() const { return m_receiverCashBefore; }

protected:
    uint8_t m_tollDiscount = 0;
    bool m_moneyDelay = false;
    long long m_payerCashBefore = 0;
    long long m_receiverCashBefore = 0;

    // ======== turn messages: the throw the server waits for ========
public:
    // Set when the server invites a throw.
    bool getThrowExpected() const { return m_throwExpected; }
    void setThrowExpected(bool on) { m_throwExpected = on; }
    // A throw shown late (the dice wait 2 s and the arrival mark 3.5 s).
    bool getDelayedThrow() const { return m_delayedThrow; }
    void setDelayedThrow(bool on) { m_delayedThrow = on; }

private:
    bool m_throwExpected = false;
    bool m_delayedThrow = false;

    // ======== odd/even purchase offer: declining it gives the buttons back ========
public:
    using OddEvenPress = void (CObjectBoard::*)(engine::Ref*);
    // Set when the player declined the offer: the free odd/even buttons wear their greyed look.
    void setOddEvenDeclined(bool on) { m_bOddEvenEmptyLook = on; }
    CCZqMenuItemSprite* getBossOddButton() const { return m_pBossOddBtn; }
    CCZqMenuItemSprite* getBossEvenButton() const { return m_pBossEvenBtn; }
    CCZqMenuItemSprite* getBaseOddButton() const { return m_pBaseOddBtn; }
    CCZqMenuItemSprite* getBaseEvenButton() const { return m_pBaseEvenBtn; }
    CCZqMenuItemSprite* getBaseDiceButton() const { return m_pBaseDiceBtn; }
    engine::Node* getBaseDiceMenu() const { return m_pBaseDiceMenu; }
    void clearBaseOddEvenState() { m_baseOddEven.clear(); }
    // Both buttons shown in their plain "Odd"/"Even" skins of file (with the "_s" and "_d"
    // variants), calling onOdd and onEven again.
    void setEnableOddEvenBuySprite(CCZqMenuItemSprite* odd, CCZqMenuItemSprite* even, OddEvenPress onOdd,
                                   OddEvenPress onEven, const char* file);

    // ======== toll shortfall: the current loan offer ========
    using LoanOffer = boardrecords::LoanOffer;
    const LoanOffer& getLoanOffer() const { return m_loanOffer; }
    void setLoanOffer(long long amount, long long goldPrice, const ACTIVE_SKILL_INFO& luckyItem);

private:
    LoanOffer m_loanOffer;

    // ==== money displays and flights (CObjectBoardMoney*.cpp) ====
public:
    static constexpr const char* kFlyMoneyAniFile = "spr/GameEffectFlyMoneyAni.zqspr";
    static constexpr const char* kFlyMoneyUIFile = "spr/GameEffectFlyMoneyUI.zqspr";
    static constexpr const char* kFlyMoneyNumFile = "spr/GameEffectFlyMoneyNum.zqspr";
    static constexpr const char* kGameInfoPanelFile = "spr/alarm.zqspr";
    static constexpr int ZORDER_FLY_MONEY = 3005;
    static constexpr int tagFLYMONEY_AMOUNT = 3006;
    static constexpr int LAYER_MONEY_HUD_EFFECT = 4096;
    static constexpr int tagMONEY_HUD_EFFECT = 4;
    static constexpr int kMoneyHudGapSeconds = 2;
    // Pile classes against the room's starting money (compared in float); invert counts down.
    static int GetEffectFlyMoneySprClass7(long long money, bool invert);
    static int GetFlyMoneySprMidClass5(long long money);
    // "a".."e" by corner, "_<mid class>", "_out" or "_in".
    static std::string GetFlyMoneySprName(int corner, long long money, bool out);
    // Scale and offset of a corner's piles; variant boards move them.
    virtual void GetNowMoneyOffsetPos(int corner, float& scale, engine::Vec2& offset);
    void AddMoneyEffect(int payer, long long payerMoney, int receiver, long long receiverMoney, long long amount,
                        float seconds, char kind);
    void setEffectFlyMoney(int payer, long long payerMoneyA, long long payerMoneyB, int receiver,
                           long long receiverMoneyA, long long receiverMoneyB, long long amount, bool showAmount,
                           float frames, char kind);
    // The out and in steps of a flight; the seconds the flight holds the HUD refresh.
    float EffectFlyMoney();
    float OutsideInMoneyEffect(float length, bool removeAtEnd, float lifetime);
    float InsideOutMoneyEffect(float length);
    void refreshTotalGameMoney(long long total);
    // The room's money in play (the first int64 of the room's extra record).
    static long long getTotalGameMoney();
    static void setTotalGameMoney(long long total);

    using FlyMoney = boardrecords::FlyMoney;

protected:
    // The delay-0 work of the money telegrams.
    void playMoney(const SScPlayMoneyView& view);
    void flyingMoney(int payer, int receiver);
    void changeHudMoney(int slot);
    void changeMoneyHudEffect(bool in, int corner, long long amount, long long money);
    void flyMoneyAmount(long long amount, float lifetime);
    void totalPlayMoney(const SScTotalPlayMoneyInfo& info, const long long* sourceMoney, long long destinationMoney);
    void totalSourceFlyingMoney(const SScTotalPlayMoneyInfo& info, const long long* sourceMoney);
    void totalDestinationFlyingMoney(const SScTotalPlayMoneyInfo& info, long long destinationMoney);
    void totalPlayUserMoneyUpdate(const SScTotalPlayMoneyInfo& info, bool due);
    // Plays a scene of the flight file once on the board; its length (0 without it).
    float playFlyScene(int scene, bool removeAtEnd, float lifetime);
    float playFlySceneNamed(const std::string& name);
    // The HUD delay of a corner: until 2 s after its last effect.
    int moneyHudDelay(int corner) const;
    void tintPileAfter(int slot, float seconds);

    FlyMoney m_flyMoney;
    long long m_moneyHudStamp[kSlots] = {};  // server seconds of each corner's last HUD money effect

public:
    using MustSellInfo = boardrecords::MustSellInfo;
    void setMustSellInfo(uint8_t flag, long long shortfall, long long value, const ACTIVE_SKILL_INFO& skill);
    const MustSellInfo& getMustSellInfo() const { return m_mustSell; }

protected:
    MustSellInfo m_mustSell;
    // ======== skill and board-event messages: black holes, protection, dice speed ========
public:
    // The black-hole and white-hole effects as a whole and on one square.
    virtual void BOARD_CLEAR_BLACKHOLE_EFFECT(int delayMs, CStateMachine* sender);
    virtual void BOARD_END_BLACKHOLE_EFFECT(int delayMs, CStateMachine* sender, int square);
    virtual void BOARD_END_WHITEHOLE_EFFECT(int delayMs, CStateMachine* sender, int square);
    using DiceSpeedHolder = boardrecords::DiceSpeedHolder;
    DiceSpeedHolder* getDiceSpeedHolder() { return m_hasDiceSpeedHolder ? &m_diceSpeedHolder : nullptr; }
    void setHasDiceSpeedHolder(bool on) { m_hasDiceSpeedHolder = on; }
    float getDefaultDiceSpeed() const { return m_defaultDiceSpeed; }
    void setDefaultDiceSpeed(float speed) { m_defaultDiceSpeed = speed; }
    // Set while the dice play faster than the default.
    bool getDiceSpeedUp() const { return m_diceSpeedUp; }
    void setDiceSpeedUp(bool on) { m_diceSpeedUp = on; }

private:
    DiceSpeedHolder m_diceSpeedHolder;
    bool m_hasDiceSpeedHolder = false;
    float m_defaultDiceSpeed = 1.0f;
    bool m_diceSpeedUp = false;

    // ======== dice odd/even: selection, give-back, reachable squares and the purchase offer ========
public:
    // Which button set an odd/even press belongs to (the purchase popup's numbering).
    enum OddEvenSet { ODD_EVEN_SET_DICE = 0, ODD_EVEN_SET_BOSS = 1, ODD_EVEN_SET_BASE_ATTACK = 2 };
    using OddEvenOffer = boardrecords::OddEvenOffer;
    static constexpr int kOddEvenItemType = 34;
    static constexpr int kOddEvenFallbackItem = 70027;
    void pressOddButton(engine::Ref* sender);
    void pressEvenButton(engine::Ref* sender);
    void pressBossOddButton(engine::Ref* sender);
    void pressBossEvenButton(engine::Ref* sender);
    void pressBaseAttackOddButton(engine::Ref* sender);
    void pressBaseAttackEvenButton(engine::Ref* sender);
    // Takes (use) or gives back one odd/even use of the controlled player.
    void UseDiceOddEvenProcess(bool use);
    void UseBossDiceOddEvenProcess(bool use);
    void UseBaseAttackDiceOddEvenProcess(bool use);
    // Marks the squares an odd (even) total reaches for the player whose throw comes next.
    void renderOddBlocks(bool even);
    // The normal picture gets scene a and the selected picture scene b (multi-scene names when multi).
    static void changeButtonSelectSprite(CCZqMenuItemSprite* button, const char* a, const char* b, bool multi);
    // The "Odd_Count"/"Even_Count" badge on a selected button (tag 100): its text is its own format of
    // the player's uses left and total, checked for exactly two integers (else the uses left alone).
    static void addOddEvenCountBadge(CCZqMenuItemSprite* button, bool even, const cPlayer* player);
    bool isOddEvenBuyEnable();
    OddEvenOffer oddEvenOffer(const cPlayer* player) const;
    void showOddEvenBuyPopup(engine::Ref* sender);
    const stDiceOddEven& getBossOddEvenState() const { return m_bossOddEven; }
    const stDiceOddEven& getBaseOddEvenState() const { return m_baseOddEven; }


private:
    struct OddEvenButtons;
    OddEvenButtons oddEvenButtons(int set);
    void pressOddEven(int set, bool even);
    void useOddEven(int set, bool use);
    // Puts base, base + "_s" and base + "_d" of file on the button unless it wears them already.
    void skinOddEvenButton(CCZqMenuItemSprite* button, const char* file, const std::string& base);
    std::map<const CCZqMenuItemSprite*, std::string> m_oddEvenSkin;

    // ======== board-wide effects: boss, shake, parade, gates, holes, night, domes, magnets,
    // deed paper and bubbles (CObjectBoardWide*.cpp, CObjectBoardBoss.cpp, CObjectBoardParade.cpp) ========
public:
    static constexpr int ZORDER_BOSS = 3002;
    static constexpr int ZORDER_BOSS_EFFECT = 3003;
    static constexpr int ZORDER_MAGICAL_CIRCLE = 1403;
    static constexpr int tagBOSS_WEAK_POINT = 10001;
    static constexpr int tagATTACK_RECOM = 10002;
    static constexpr int ZORDER_GATE_LINE = -100;
    static constexpr int tagGATE_LINE = 5000;  // + line type
    static constexpr int ZORDER_GATE_RAIL = 3103;
    static constexpr int tagGATE_RAIL = 5050;
    static constexpr int tagNIGHT_OVERLAY = 5052;
    static constexpr int tagBLACKHOLE_START = 5442;
    static constexpr int tagBLACKHOLE_LOOP = 5443;
    static constexpr int tagBLACKHOLE_BLOCKER = 5444;
    static constexpr int tagWHITEHOLE_GLOW = 5445;
    static constexpr int tagWHITEHOLE_START = 5446;
    static constexpr int tagWHITEHOLE_LOOP = 5447;
    static constexpr int tagWHITEHOLE_BLOCKER = 5448;
    static constexpr int kHoleRetryMs = 200;
    static constexpr int tagPRIVATE_AIRPLANE = 5269;
    static constexpr int tagPROTECTION = 5890;  // + square
    static constexpr int tagBUBBLE = 999;
    static constexpr int kGateLineTypes = 19;
    static constexpr const char* kLuckyItemSprFile = "spr/GameEffectBoardLuckyitem.zqspr";
    static constexpr const char* kBlackOutSprFile = "spr/GameEffectBlackOut.zqspr";
    static const char GateSceneName[kGateLineTypes][64];

    // ---- boss (map kind 5) ----
    void createBoss(int square, int b, int c);
    // Both return the delay in ms of what follows them.
    int showBossAttackCastEffect(int slot, int square, bool twice);
    int playBossAttackEffect(int slot, int square, bool twice);
    void removeAttackInfo();
    void BOARD_DELETE_ATTACK_RECOM();
    void ReadyAttackLineEffect(int n, int type);

    // ---- shake: the offsets drawn for a strength (lrand48, in the order the shake uses them) ----
    using ShakeOffsets = boardrecords::ShakeOffsets;
    static ShakeOffsets drawShakeOffsets(int strength);

    // ---- parade car (map kind 4) ----
    void createParadeCar(int square);
    void setPositionParadeCar(int square);
    void moveParadeCar(int steps);
    void openParade();
    void drawParadeLineEffect(int side);
    void BOARD_PARADE_CAR_ARRIVAL(int delayMs, CStateMachine* sender, int count, const int32_t* values);

    // ---- gate lines ----
    using GateLine = boardrecords::GateLine;
    int getGateLineType(int square, bool oneWay) const;
    void showGateRailEffect(int square);
    void renderGateLine(const char* name, int tag);
    void removeGateLine(const char* name);
    void eraseGateLine(const char* name);
    std::string findLineSceneName(int square) const;

    // ---- black and white holes ----
    void setOpacityBlackWhiteHoleEffect(unsigned char opacity);
    void callbackBlackholeEffchange(engine::Node* node);
    void callbackWhiteholeEffchange(engine::Node* node);
    virtual void AddBlackHoleEffect(CCZqSpriteACT* sprite, int square);
    virtual void AddBlackHoleEndEffect(int square);
    virtual void AddWhiteHoleBlockEffect(CCZqSpriteACT* sprite, int square);
    virtual void AddWhiteHoleEffect(CCZqSpriteACT* sprite, int square);
    virtual void AddWhiteHoleEndEffect(int square);
    // The file and scene of a square's hole effects ("" when the square is in no hole state).
    virtual void GetBlackHoleStartEffectSprInfo(int square, std::string& file, std::string& scene);
    virtual void GetWhiteHoleStartEffectSprInfo(int square, std::string& file, std::string& scene);
    virtual void GetWhiteHoleBlockEffectSprInfo(int square, std::string& file, std::string& scene);
    virtual void GetBlackHoleEndEffect(int square, std::string& file, std::string& scene);
    virtual void GetWhiteHoleEndEffect(int square, std::string& file, std::string& scene);
    // The plain operations (the telegram forms above call them).
    void BOARD_CLEAR_BLACKHOLE_EFFECT();
    void BOARD_END_BLACKHOLE_EFFECT(int square);
    void BOARD_END_WHITEHOLE_EFFECT(int square);

    // ---- night ----
    void renderNightOpenWarning();
    void changeBoardBg(bool night, bool noBanner, bool withBanner);
    bool getNightOpen() const { return m_nightOpen; }

    // ---- region protection domes ----
    void BOARD_INSTALL_RGN_PROTECTION(int delayMs, CStateMachine* sender, int square, int slot);
    void BOARD_UNINSTALL_RGN_PROTECTION(int delayMs, CStateMachine* sender, int square, int slot);

    // ---- magnet lines ----
    void showMagnetLine(int squareOrLine, int range, SKILL_TYPE skill);
    virtual CCZqSpriteACT* GetMagnetBlockSpr(CObjectBlock* block, int skill);
    virtual engine::Vec2 GetMagnetBlocPos(CObjectBlock* block, const engine::Vec2& at);
    // The magnet scene of a square for a skill type ("magnet_bg3", "magnetEX_bg5", …).
    std::string magnetSceneName(CObjectBlock* block, int skill) const;

    // ---- deed paper ----
    void SetReceiptSprite(engine::Node* layer, CCZqSpriteACT* before, CCZqSpriteACT* after, int beforeColour,
                          int afterColour, bool pivot, bool fit);
    static const char* deedPaperScene(int kind);

    // ---- bubbles ----
    // The emoticon pairs (group, id) of a bubble text; empty unless the text starts with "(" and
    // every token is a decimal number of at most 4 digits.
    static std::vector<std::pair<std::string, std::string>> emoticonPairs(const std::string& text);
    engine::Size getEmoticonSize(std::map<int, CCZqPopupX*>& cache, int group, int id);

protected:
    void bossAppearProcess(int square);
    void bossDestroyAllTower(int kept);
    void bossDescriptionAttackSpot(int delayMs);
    void attackShake(int strength);
    void gateLine(int square, int link, bool oneWay);
    void startBlackhole(int square);
    void startWhitehole(int square);
    void openNight(bool noBanner, bool night);
    void privateAirplaneMark(int square, bool show);
    void activeRgnProtection(int square, int slot);
    void cityDeedPaper(int kind, int from, int to, int square);
    void hudLuckyEffect(int slot, const ACTIVE_SKILL_INFO& skill, int value);
    void hudGrowLuckyEffect(int slot, int a, int b, int c, int d);
    void showHiddenTicket();
    void hudDamageEffect(int slot, int value, bool flag);
    void hudAlertMessage(int slot, const char* text);
    // The bubble "chat_<corner + 1>" of a slot's HUD put in its emoticon layer (replacing the
    // old one); null without HUD, layer or art.
    CCZqResizablePopupEx* putBubble(int slot, bool touch);
    // Hole effect sprite of a square's state (file chosen by the record field), or null.
    CCZqSpriteACT* holeSprite(int square, const char* pattern, bool black);
    int holeSceneNumber(int square) const;

    bool m_nightOpen = false;
    std::map<std::string, GateLine> m_gateLineEntries;

    // ======== the odd/even dice count popup ========
public:
    enum DICE_COUNT_POPUP_TYPE { DICE_COUNT_POPUP_EVEN = 0, DICE_COUNT_POPUP_ODD = 1 };
    // The count popup of the player this device controls now ("##CUR##" the uses left,
    // "##MAX##" the odd/even total), at z-order 100 for the caller to add; null without art.
    CCZqSpriteACT* ShowDiceItemCountPopup(DICE_COUNT_POPUP_TYPE type);

    // ==== the turn-started flag (the player information's buff tooltip waits for it) ====
    // False from the board's creation until the map process starts the first turn.
    bool getTurnStarted() const { return m_turnStarted; }
    void setTurnStarted(bool started) { m_turnStarted = started; }

private:
    bool m_turnStarted = false;
};

extern CObjectBoard* g_pObjBoard;

#include "CObjectBoardInline.h"
