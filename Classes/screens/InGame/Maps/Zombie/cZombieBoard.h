#pragma once
// The zombie board: the board of map kind 7. It keeps the attack-dice queues as the server sent
// them and as the board plays them, the current attack on the king, the king's HP it shows and
// the remaining-turn count, and shows or hides the players' pieces with their companions.
#include <string>

#include "screens/InGame/Board/CPopupHoldingBoard.h"
#include "ZombieRecords.h"

class cZombieBoard : public CPopupHoldingBoard {
public:
    static cZombieBoard* node();
    static CObjectBoard* createBoard(int mapKind);
    ~cZombieBoard() override;

    bool initBoard(int mapKind) override;
    CObjectPlayer* createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) override;
    CObjectBlock* createObjectBlock(int mapKind, int index) override;
    CUIHud* createUIHudByMap() override;
    CCityInfoPopUp* createCityInfoPopUp() override;
    void OnMessage(defaulTel* tel) override;
    // The base's structure change, then the attack bonus of the server player passed second.
    void changeStructMsg(int square, int serverPnum, stSTRUCT_INFO newInfo, int delayMs, int cause) override;
    // The base's default focus, unless the king focus is running.
    void BOARD_DEFAULT_FOCUS(int delayMs, CStateMachine* sender) override;
    // The base's lucky effect, then this device's HUD closes its toll-up panel.
    void BOARD_HUD_LUCKY_EFFECT(int delayMs, CStateMachine* sender, int slot, ACTIVE_SKILL_INFO skill, int value) override;
    // Zooms to scalePercent and moves the camera to the king over durationMs (action tag 20000).
    void BOARD_ZOMBIEKING_FOCUS(int delayMs, CStateMachine* sender, int durationMs, int scalePercent);

    static constexpr int kTagKingFocus = 20000;
    enum Tel { TEL_ZOMBIEKING_ATTACK_EFFECT = 368, TEL_ZOMBIEKING_ATTACK_UI_EFFECT = 369, TEL_ZOMBIEKING_ATTACK_VISIBLE_DICE_BTN = 370, TEL_ZOMBIEKING_ATTACK_DICE_THROW = 371, TEL_ZOMBIEKING_ATTACK_DICE_THROW_DONE = 372,
               TEL_ZOMBIEKING_APPEAR_UI_EFFECT = 373, TEL_ZOMBIEKING_APPEAR_MOVE_BEGIN_UI = 374, TEL_ZOMBIEKING_GRADE_UP_UI = 375,
               TEL_ZOMBIEKING_DASH_READY_UI = 376, TEL_GAMEEND_REMAIN_TURN_UI = 377, TEL_TRANS_ZOMBIE_UI = 378,
               TEL_QUEUE_DICEINFO_UPDATE = 379, TEL_QUEUE_DICEINFO_BEFOR_UPDATE = 380, TEL_ATTACK_QUEUE_DICEINFO_EFFECT = 381,
               TEL_DICEINFO_EFFECT_IDLE = 382, TEL_DICEINFO_EFFECT_IDLE_BUFF = 383, TEL_DICEINFO_EFFECT_IDLE_RESULT = 384,
               TEL_DICEINFO_EFFECT_MULTIPLE_ATTACK = 385, TEL_DICEINFO_EFFECT_POWER_PLANT_RESULT = 386,
               TEL_DICEINFO_EFFECT_RESULT = 387, TEL_DICEINFO_EFFECT_UPDATE = 388, TEL_DICEINFO_EFFECT_DELETE = 389,
               TEL_ZOMBIEKING_ATTACK_LINE_TARGET = 390,
               TEL_CREATE_ZOMBIEKING_HP = 391, TEL_UPDATE_ZOMBIEKING_HP = 392, TEL_DISPLAY_TOTAL_DAMAGE = 394,
               TEL_CHANGE_PANNEL_GAMEEND_REMAIN_TURN = 395, TEL_ZOMBIEKING_FOCUS = 396, TEL_OUTSIDEIN_MONEY = 397,
               TEL_INSIDEOUT_MONEY = 398 };

    // ---- the notices of the king's events ----
    // Plain notices close themselves after their length on the match scene (drawing order
    // 0x4000); lengthMs (may be null) gets their length in ms.
    void BOARD_ZOMBIEKING_APPEAR_UI_EFFECT(int delayMs, CStateMachine* sender, int* lengthMs);
    void BOARD_ZOMBIEKING_APPEAR_MOVE_BEGIN_UI(int delayMs, CStateMachine* sender, int* lengthMs);
    // Shown fully transparent; lengthMs gets delay + length in both forms.
    void BOARD_ZOMBIEKING_ATTACK_UI_EFFECT(int delayMs, CStateMachine* sender, int grade, int* lengthMs);
    static const char* attackNoticeScene(int grade);
    // Queued notices play one after another on the messenger's serial queue; a notice arriving
    // while another plays waits for it. lengthMs gets the length (delay + length when posted);
    // a notice without a scene leaves it unchanged.
    void BOARD_ZOMBIEKING_GRADE_UP_UI(int delayMs, CStateMachine* sender, bool queued, int grade, int* lengthMs);
    void BOARD_ZOMBIEKING_DASH_READY_UI(int delayMs, CStateMachine* sender, bool queued, int* lengthMs);
    void BOARD_GAMEEND_REMAIN_TURN_UI(int delayMs, CStateMachine* sender, bool queued, int turns, int noticeType,
                                      int* lengthMs);
    void BOARD_TRANS_ZOMBIE_UI(int delayMs, CStateMachine* sender, bool queued, int* lengthMs);
    // The text of key used as a format of the turns; the number alone when its conversions are
    // not exactly one integer.
    static std::string formatTurns(const char* key, int turns);
    // Held back while the notices play.
    void BOARD_POP_CITY_INFO(int delayMs, CStateMachine* sender, int square) override;
    void BOARD_SELECT_TOUR_NOTICE(int delayMs, CStateMachine* sender, int a) override;

    // The king's blow on a square: "Zombie_attack" at the square's piece place, one drawing order
    // above its pieces.
    void BOARD_ZOMBIEKING_ATTACK_EFFECT(int delayMs, CStateMachine* sender, int square);

    // ---- the remaining-turn panel ----
    static constexpr const char* kRemainTurnPanelFile = "spr/alarm.zqspr";
    static constexpr int kRemainTurnPanelOrder = 1403;
    // clear: the ordinary game-information panel comes back. Otherwise the first count replaces
    // that panel with the remaining-turn panel at its place, and each count shows the text of
    // "s7473" with the turns. Nothing happens without a game-information panel.
    void BOARD_CHANGE_PANNEL_GAMEEND_REMAIN_TURN(int delayMs, CStateMachine* sender, int turns, int noticeType, bool clear);
    void setWarningZombiePanel(int turns);

    // ---- the king's HP gauge ----
    static constexpr const char* kHpGaugeFile = "spr/ZombieHpGauge.zqspr";
    static constexpr int kHpPanelOrder = 3000;
    static constexpr int kTagBlinkFront = 10000, kTagBlinkMiddle = 10001, kTagBlinkTrailing = 10002;
    // The gauge panel at the board art's gauge bound (else the top centre) with its three bars
    // and numbers; it replaces a panel already shown. The HP is kept also without a panel.
    void createZombieKingHp(int hp, int maxHp);
    void BOARD_CREATE_ZOMBIEKING_HP(int delayMs, CStateMachine* sender, int hp, int maxHp);
    // The grade's background scene "gauge_grade_%d" on the panel.
    void changeHpGradeBg(int grade);
    // Counts the HP number to hp, moves the bars (a rise fills the middle bar first), blinks them
    // at a tenth or less, and keeps hp. Returns the bars' time in ms (400).
    int updateHpGauge(int hp, bool heal, bool unused, bool trailing);
    void BOARD_UPDATE_ZOMBIEKING_HP(int delayMs, CStateMachine* sender, int hp, bool heal, bool unused, bool trailing);
    // The self-removing heal sparkle on the panel.
    void BOARD_UPDATE_ZOMBIEKING_HP_EFFECT_HEAL();

    // ---- the attack dice ----
    // The power of a gauge stopped at the progress ratio (a hidden gauge reads 0; no gauge: 0).
    static int attackPower(float ratio, bool hasGauge);
    static constexpr const char* kAttackBtnFile = "spr/m7/GameBtnDiceAttack.zqspr";
    // The attack-dice buttons of the attacker's device: the roll button throws at the king, the
    // odd/even buttons keep the board's choice, the buttons fade in.
    void BOARD_ZOMBIEKING_ATTACK_VISIBLE_DICE_BTN(int delayMs, CStateMachine* sender, int serverPnum);
    // Stops the gauge and sends the attack with its power and the odd/even choice.
    void pressAttackDiceButton(engine::Ref* sender);
    // The sum goes into the first empty entry of the local queue (the last one when full).
    void pushLocalQueue(int sum);
    // The largest number of other entries equal to a non-zero entry: 0, 1 (pair) or 2 (triple).
    int getZombiekingAttackWeakInfo() const;
    // The same count with the sum as the third entry, on a copy of the local queue.
    int getZombiekingAttackPreviewWeakInfo(int sum) const;
    int sameDiceCount(int value) const;
    int getTotalAddDamage() const;
    // The attack bonus of one square for its owner.
    int getZombieKingAttackRisePercent(int square) const;
    // The player's attack bonus over the squares it owns, shown on its HUD; plus the critical
    // damage of a dash-ready king unless noCritical.
    int getZombieKingAttackTotalRiseDamage(int serverPnum, bool noCritical);
    // 0 when a throw of the sum leaves the king alive, else 1 + the multiple attack it makes.
    int getZombiekingHuntPreview(int serverPnum, int sum);
    struct KillPreview {
        int single = 0, pairA = 0, pairB = 0, pairs = 0, triple = 0, best = 0, allKill = 0;
    };
    // The kill preview of an attack turn: the sums 2-12 that kill, by kind.
    KillPreview killPreview(int serverPnum);
    // The two multiple-attack multipliers and the dash-ready critical damage of the options.
    static int sameTwoMultiplier();
    static int sameThreeMultiplier();
    static int criticalAttackDamage();
    // Records the throw, puts its sum on the local queue and plays the dice.
    void BOARD_ZOMBIEKING_ATTACK_DICE_THROW(int delayMs, CStateMachine* sender, const zombie::SScZombikingAttack& m);
    // The end of the throw: the attack's steps, then the acknowledgement 6063.
    void BOARD_ZOMBIEKING_ATTACK_DICE_THROW_DONE(int delayMs, CStateMachine* sender);
    void throwAttackDiceEnd(engine::Node* node);
    // The throw of an attack's two dice for its player (the scripted match's throw): the dice,
    // their card look, the dash cancel and the attacker are kept; the queue is left as it is.
    void throwAttackDiceOnly(const zombie::SScZombikingAttack& m);
    // The bonus of the current attack: the server's critical damage and the attacker's squares.
    int attackBonus();
    // The odd/even choice and its flags back to their start.
    void resetAttackOddEven() {
        m_oddEven.clear();
        m_oddEven.recordChoice = 1;
    }
    bool getCardDice() const { return m_bCardDice; }
    // Arms the odd/even choice of the attack dice (mirror images of each other).
    void pressAttackOddButton(engine::Ref* sender);
    void pressAttackEvenButton(engine::Ref* sender);
    // The gauge's start and stop switch the attack panel's idle looks.
    void playingDiceGauge() override;
    void stopDiceGauge() override;
    // When the attack's damage reaches the king after a throw, in ms (0 without the art).
    int GetZombieKingAttackHudUIUpdateDelay() override;

    // ---- the attack-dice panels ----
    static constexpr const char* kPanelFile = "spr/m7/GameEffectDiceinfo.zqspr";
    static constexpr const char* kPanelEffectFile = "spr/GameEffectDiceinfo.zqspr";
    static constexpr int kTagDiceInfo = 5975, kTagAttackPanel = 5976, kTagSameHint = 5977, kTagNumberAni = 5978,
                         kTagKillPreview = 5979, kTagTotal = 5980, kTagSameMark = 5981, kTagQueueCount = 5984,
                         kTagMultipleText = 5985, kTagPowerPlantText = 5986, kTagLastPanel = 5986;
    static constexpr int kDiceInfoOrder = 3001, kPanelOrder = 3002, kPanelTopOrder = 3003;
    // The queue as the server sent it (UPDATE) or as the board plays it (BEFOR_UPDATE) on the
    // dice-info panel.
    void BOARD_QUEUE_DICEINFO_UPDATE(int delayMs, CStateMachine* sender);
    void BOARD_QUEUE_DICEINFO_BEFOR_UPDATE(int delayMs, CStateMachine* sender);
    // The attack panel opens with the queue and the kill preview; its idle look follows after its
    // length in whole seconds.
    void BOARD_ATTACK_QUEUE_DICEINFO_EFFECT(int delayMs, CStateMachine* sender, int attacker);
    void BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_IDLE(int delayMs, CStateMachine* sender, bool unused = false, int* notWritten = nullptr);
    void BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_IDLE_BUFF(int delayMs, CStateMachine* sender, int* notWritten = nullptr);
    // The throw's sums counted one after another; lengthMs grows by their lengths and the delay.
    void BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_IDLE_RESULT(int delayMs, CStateMachine* sender, int* lengthMs);
    void BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_MULTIPLE_ATTACK(int delayMs, CStateMachine* sender, int grade, int* lengthMs);
    void BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_POWER_PLANT_RESULT(int delayMs, CStateMachine* sender, int grade, int bonus,
                                                            int* lengthMs);
    void BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_RESULT(int delayMs, CStateMachine* sender, int* lengthMs);
    void BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_UPDATE(int delayMs, CStateMachine* sender, int* lengthMs);
    void BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_DELETE(int delayMs, CStateMachine* sender);
    // The kill-preview panel of an attack turn (z-order 3002, tag 5979) when any sum kills.
    void showKillPreview(int attacker);
    // The texts of the kill-preview panel: the key's text used as a format of exactly its
    // integers, else the numbers alone.
    static std::string formatNumbers(const char* key, int first, int second, int count);
    void callBackTriggerDiceAttackFirstNum(engine::Node* node, void* event);
    void callBackTriggerDiceAttackSecondNum(engine::Node* node, void* event);
    void callBackTriggerDiceAttackThirdNum(engine::Node* node, void* event);
    void callBackEndMultiAttack();
    void callBackEndPowerPlantAttack();
    static int multiplierOfGrade(int grade);

    // ---- the line attack on the king ----
    static constexpr const char* kLineAttackFile = "spr/ZombieLineAttack.zqspr";
    static constexpr int kLineAttackOrder = 5974;
    // The scene of the line attack on a king standing on the square for an attack grade.
    static std::string lineAttackScene(int square, int grade);
    void BOARD_ZOMBIEKING_ATTACK_LINE_TARGET(int delayMs, CStateMachine* sender, int square, int grade, int* lengthMs);
    // The line attack's events: the shot, the flash and each share of the damage.
    void lineAttackEvent(engine::Node* node, void* event);
    void BOARD_DISPLAY_TOTAL_DAMAGE(int delayMs, CStateMachine* sender, int damage);
    void BOARD_OUTSIDEIN_MONEY(int delayMs, CStateMachine* sender, float length, bool removeAtEnd, float lifetime);
    void BOARD_INSIDEOUT_MONEY(int delayMs, CStateMachine* sender, float length);

    // Every joined player's piece and the sprite it keeps one drawing order below itself.
    void setAllPlayerVisible(bool visible);

    const int* getServerQueue() const { return m_serverQueue; }
    const int* getLocalQueue() const { return m_localQueue; }
    void setServerQueue(const int values[3]);
    void setLocalQueue(const int values[3]);

    int getZombieKingAttackGrade() const { return m_attackGrade; }
    void setZombieKingAttackGrade(int grade) { m_attackGrade = grade; }
    int getAttackDamage() const { return m_attackDamage; }
    void setAttackDamage(int damage) { m_attackDamage = damage; }
    void setAttacker(int serverPnum) { m_attacker = serverPnum; }
    void setCriticalDamage(int damage) { m_criticalDamage = damage; }
    bool getDashCancel() const { return m_dashCancel; }
    void setDashCancel(bool on) { m_dashCancel = on; }
    int getKingHp() const { return m_kingHp; }
    void setKingHp(int hp, int maxHp) {
        m_kingHp = hp;
        m_kingMaxHp = maxHp;
    }
    void setRemainTurns(int turns) { m_remainTurns = turns; }

protected:
    cZombieBoard() = default;

private:
    void onHpMessage(defaulTel* tel);
    bool onNoticeMessage(defaulTel* tel);
    void onRemainTurnMessage(defaulTel* tel);
    bool onPanelMessage(defaulTel* tel);
    bool onLineAttackMessage(defaulTel* tel);
    void pressAttackOddEven(bool even);
    // The attack-dice roll button with its attack scenes and callback.
    void armAttackRollButton();

    // The sums of a queue in the number slots of a panel: "<slotFmt>" 1-3 get sceneFmt of each
    // entry above 0 (played when asked), "<scene>dice_cs%d" shows for them; markNext marks the
    // first empty entry with "Num_ani".
    void showQueueNumbers(CCZqPopupX* panel, const char* slotFmt, const int queue[3], const char* sceneFmt, bool play,
                          bool markNext);
    CCZqPopupX* addPanel(const char* file, const char* scene, bool loop, int order, int tag);
    void removePanels(int firstTag, int lastTag);
    int bestPreview() const;
    void showRunningTotal(int total);
    CCZqPopupX* showPlainNotice(const char* file, const char* scene);
    void playQueuedNotice(int id, bool queued, int first, int second, const char* file, const char* scene,
                          const char* textKey, int turns, int* lengthMs);
    void postQueuedNotice(int delayMs, CStateMachine* sender, int id, bool queued, int first, int second, const char* file,
                          const char* scene, int* lengthMs);
    CCZqPopupX* m_hpPanel = nullptr;  // a child of the board
    CCZqSprite* m_gaugeHp = nullptr;   // front bar, children of the panel
    CCZqSprite* m_gaugeHp2 = nullptr;  // trailing bar
    CCZqSprite* m_gaugeHp3 = nullptr;  // middle bar
    int m_serverQueue[3] = {0, 0, 0};
    int m_localQueue[3] = {0, 0, 0};
    int m_attackDamage = 0;
    int m_attackGrade = 0;
    int m_kingHp = 0;
    int m_kingMaxHp = 0;
    int m_remainTurns = -1;
    int m_attacker = -1;
    int m_criticalDamage = 0;
    bool m_dashCancel = false;
};
