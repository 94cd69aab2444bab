#pragma once
// The treasure duel scene (id 27): three rounds, each of the player's cards against one of the
// opponent's, every score a card's value and the round's die combined by the round's operator.
// The server decides the outcome; the scene sets the duel up from the ready answer, lets the
// player change the dice and place the cards, asks for the attack, stages the three rounds and
// counts them. The board is "stage_1" of "spr/treasurehunt_stage.zqspr" (child 0 of the layer).
//
// Game states: 0 dice phase, 1 card phase, 2-4 rounds 1-3, 5 result shown.
#include <cstdint>
#include <vector>

#include "wire/MatchRecords.h"
#include "wire/PacketRecords.h"
#include "screens/Treasure/TreasureDuelRecords.h"
#include "screens/Treasure/TreasureReadyRecords.h"
#include "screens/Scene/cSceneBase.h"
#include "model/Data/ItemTableRecords.h"

namespace engine {
class MenuItemSprite;
class Ref;
class Scene;
}
class cRondelItem;
class CCZqUILayer;
class CCZqUILayerEx;

// A card of the scripted guide: an item of its own with no use limits.
struct ScriptDummyItem {
    bool used = false;
    cRondelItem* item = nullptr;  // owned
    void Init(int itemInfoUID, int gradeType);
};

class cTreasureInGameScene : public cSceneBase {
public:
    enum { GAME_DICE = 0, GAME_CARD = 1, GAME_ROUND1 = 2, GAME_ROUND3 = 4, GAME_RESULT = 5 };
    static constexpr int kBoardTag = 0;
    static constexpr int kNoGoldTag = 538;
    static constexpr int kNormalState = 1000;
    static constexpr int kShopState = 1001;
    // The opponent's first die shows at once with this lucky item.
    static constexpr int kSkillOneCardShow = 1000;
    static constexpr const char* kFile = "spr/treasurehunt_stage.zqspr";
    // The stage number of the bonus duel.
    static constexpr int kBonusStage = 99;
    // GetChangeSceneName's answer to stay in the scene and play on.
    static constexpr int kStay = 9999;

    static engine::Scene* scene();
    static cTreasureInGameScene* node();
    ~cTreasureInGameScene() override;

    int getStage() const { return m_stage; }
    void setStage(int stage) { m_stage = stage; }
    int getDifficult() const { return m_difficult; }
    void setDifficult(int difficulty) { m_difficult = difficulty; }
    int getCurrentSelectCardSlot() const { return m_currentSlot; }
    void setCurrentSelectCardSlot(int slot) { m_currentSlot = slot; }
    cRondelItem* getPlayerCardItem1() const { return m_cards[0]; }
    void setPlayerCardItem1(cRondelItem* card) { m_cards[0] = card; }
    cRondelItem* getPlayerCardItem2() const { return m_cards[1]; }
    void setPlayerCardItem2(cRondelItem* card) { m_cards[1] = card; }
    cRondelItem* getPlayerCardItem3() const { return m_cards[2]; }
    void setPlayerCardItem3(cRondelItem* card) { m_cards[2] = card; }
    int getGameState() const { return m_gameState; }
    void setGameState(int state) { m_gameState = state; }
    int getPrevResult() const { return m_prevResult; }
    void setPrevResult(int result) { m_prevResult = result; }
    // 0 won, 1 lost.
    int getFinalResult() const { return m_finalResult; }
    void setFinalResult(int result) { m_finalResult = result; }
    TREASURE_PVE_STAGE getStageInfo() const { return m_stageInfo; }
    void setStageInfo(TREASURE_PVE_STAGE info) { m_stageInfo = info; }
    // The dice are shown and the round timer runs.
    bool getIsStartAnimationView() const { return m_startAnimationViewed; }
    void setIsStartAnimationView(bool viewed) { m_startAnimationViewed = viewed; }
    // Device-clock seconds when the duel was set up (32-bit).
    int32_t getStartGameTime() const { return m_startGameTime; }
    void setStartGameTime(int32_t when) { m_startGameTime = when; }
    int32_t getLimitTime() const { return m_limitTime; }
    // A new limit restarts the time left.
    void setLimitTime(int32_t seconds) {
        m_limitTime = seconds;
        m_remainTime = static_cast<float>(seconds);
    }
    TreasureAttackReadyInfo getReadyInfo() const { return m_readyInfo; }
    void setReadyInfo(const TreasureAttackReadyInfo& info) { m_readyInfo = info; }
    ACTIVE_SKILL_INFO getActiveSkillInfo() const { return m_activeSkill; }
    void setActiveSkillInfo(const ACTIVE_SKILL_INFO& skill) { m_activeSkill = skill; }
    TreasureAttackStartInfo getPlayerTreasureInfo() const { return m_outcome; }
    void setPlayerTreasureInfo(const TreasureAttackStartInfo& info) { m_outcome = info; }
    TreasureItem getSelectDice() const { return m_selectDice; }
    void setSelectDice(const TreasureItem& dice) { m_selectDice = dice; }
    TreasureDiceLuckyItem getSelectLuckyItem() const { return m_selectLucky; }
    void setSelectLuckyItem(const TreasureDiceLuckyItem& lucky) { m_selectLucky = lucky; }
    bool getIsBonusStage() const { return m_isBonusStage; }
    void setIsBonusStage(bool bonus) { m_isBonusStage = bonus; }
    // 1001 while the player is away in the shop from a treasure popup, else 1000.
    int getState() const { return m_state; }
    void setState(int state) { m_state = state; }

    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void onEnterTransitionDidFinish() override;
    void OnReconnectBeforeProcess() override;
    void OnReconnectAfterProcess() override;
    void OnReceive(int id, char* body, int length) override;
    void OnCommand(engine::Node* sender, void* command);

    // Sets a new duel up from the stored ready info.
    void UpdateGameScene();
    // The player's gold in "<_text>AllGold"; the dice button's gold badge shows the change price.
    void UpdateGoldInfo();
    void setDiceChangePrice(int32_t gold) { m_diceChangePrice = gold; }
    // Counts the round time down by that many seconds, never below zero, and redraws the timer.
    void UpdateRemainTime(float seconds);
    float getRemainTime() const { return m_remainTime; }
    void SetRemainTimeToZero();
    void EnableDiceButton(bool enable);
    engine::MenuItemSprite* getDiceBtn() const;
    CCZqUILayerEx* getBgLayer() const;
    CCZqUILayer* getFightPopup() const;
    // Sends the three slots, the given card (when any) put into the current slot.
    void SendToSetCard(cRondelItem* card);
    // Places a confirmed card into the current slot.
    void SetMyCard(cRondelItem* card);
    void pressDiceButton(engine::Ref* sender = nullptr);
    // Reveal k (0-2) of the dice roll; the third starts the dice phase.
    void setRollDiceToNumber();
    // Opens the card choice for the current slot (popup 535).
    void ShowAttackCardSelect();

    // Round data (index 0-2).
    int getOperator(int round) const { return valid(round) ? m_round[round].op : 0; }
    int getEnemyDice(int round) const { return valid(round) ? m_round[round].enemyDice : 0; }
    TreasureItem getEnemyCard(int round) const { return valid(round) ? m_enemy[round] : TreasureItem{}; }
    int getMyPoint() const { return m_myPoint; }
    int getEnemyPoint() const { return m_enemyPoint; }
    bool getStatusRequested() const { return m_statusRequested; }
    // value + die for operator 1, value x die for operator 2; others leave the score.
    static int Score(int op, int value, int die, int unchanged);
    // The card value of a grade; 0 without its row.
    static int CardValue(int gradeType);

    // Where to go after a duel: 25 the attack lobby, 7 the select scene (tab set), 9999 stay and
    // play on; 0 when the select scene is not built. Kind 2 is a PvP duel.
    static int GetChangeSceneName(int kind, int difficultyType, bool stay);
    // The select scene on that tab.
    static void ChangeToSelectScene(int tab);
    // The next PvE duel of this difficulty asked for in place, at that stage (request stage
    // `requestStage`), with the same dice and lucky item; the wait indicator shows meanwhile.
    void ReadyNextDuel(int stage, int requestStage);

    // The scripted guide: its cards, the opponent's cards and dice, the player's two throws.
    void ShowAttackCards(int slotIndex, int cardIndex);
    void SetCardForTutorial(int index, int itemInfoUID, int gradeType);
    void SetEnemyCard(int index, int itemInfoUID, int gradeType, int die);
    void SetPlayerFirstDice(int a, int b, int c);
    void SetPlayerSecondDice(int a, int b, int c);
    const std::vector<ScriptDummyItem>& GetDummyCards() const { return m_dummies; }
    void InitScriptData();
    void ClearScriptDummyItems();
    void SetMyCardTutorial(int slotIndex, int cardIndex);
    void StartTutorialGame();
    void SkipTreasureIngameTutorial();
    void playCardAppearToDefender();
    void playDiceTotalRollAnimation();
    // Both of a's and b's cards exist and are the same owned card.
    static bool _CheckCardItemOwnedUID(const cRondelItem* a, const cRondelItem* b);

    // Round sequence (rounds r = game state - 2).
    void StartRounds();
    void NextVersusReady();
    void ShowResultPopup();
    // The skips of the opponent's talk and of a round's fight.
    void OnCommand_RivalCardTalkOut(engine::Node* sender, void* command);
    void OnCommand_CardFight(engine::Node* sender, void* command);

protected:
    cTreasureInGameScene() : cSceneBase(SCENE_TREASURE_INGAME) {}

private:
    struct Round {
        int op = 0, myDice = 0, enemyDice = 0, myValue = 0, enemyValue = 0, myScore = 0, enemyScore = 0;
    };
    static bool valid(int round) { return round >= 0 && round < 3; }
    // The scripted guide runs; it is at this step (script control 2); its function called.
    static bool inTutorial();
    static bool guideStep(int step);
    static void callGuide(const char* name);
    cRondelItem*& slot(int n) { return m_cards[n - 1]; }
    bool allSlotsFilled() const { return m_cards[0] && m_cards[1] && m_cards[2]; }
    bool isPvp() const { return m_readyInfo.isPve != 1; }

    // Stops the sequences and the timer and clears the board, the rounds, points and slots.
    void resetDuel();
    // Board drawing.
    void clearBoard();
    void drawBoardForDuel();
    void drawDiceButton(const char* infoKey);
    void UpdateDiceStateText(const char* key);
    void drawTimer();
    void showSlotHint(int slotNumber, bool select, bool set);
    void drawMyCard(int slotNumber);
    void setCardButtons(bool enable);
    void setCardRemoveButtons(bool enable);
    void showTouchHint(int slotNumber);
    void showRoundMarks(int round);
    // Dice roll sequence.
    void playCardSetToDefender();
    void playDiceSetAnimation();
    void setDiceRollAnimation(bool onlyPlayer);
    void ScheduleRemainTime(float dt);
    void after(float seconds, void (cTreasureInGameScene::*step)());
    void showTalk();
    void startCardSet();
    void playDiceSprinkleAnimation();
    void rollAllDice();
    void enterDicePhase();
    void viewLuckyItemRollAnim();
    void viewLuckyItemViewDice();
    void viewLuckyitemEffect();
    void SetVersusMultiScene();
    void SetFightAnimation();
    void VisibleDiceScore();
    void VisibleTotalScore();
    void SetResultAnimation();
    void SetReverseCard();
    void EndVersusAnimation();

    // Messages.
    void RecvResult(char* body, int length);
    void RecvTutorialClear(char* body, int length);
    void RecvAttackReady(char* body, int length);
    void RecvAttackStart(char* body, int length);
    void RecvGameStatus(char* body, int length);
    void RecvSetCard(char* body, int length);
    void RecvChangeDice(char* body, int length);
    void RecvRevive(char* body, int length);

    void removeCard(int tag);
    void startAttack();
    void changeDice();
    void computeRound(int round);

    int m_stage = 0;
    int m_difficult = 0;
    int m_currentSlot = 1;
    cRondelItem* m_cards[3] = {};
    int m_gameState = GAME_DICE;
    int m_prevResult = 0;
    int m_finalResult = 0;
    TREASURE_PVE_STAGE m_stageInfo{};
    bool m_startAnimationViewed = false;
    int32_t m_startGameTime = 0;
    int32_t m_limitTime = 0;
    TreasureAttackReadyInfo m_readyInfo{};
    ACTIVE_SKILL_INFO m_activeSkill{};
    TreasureAttackStartInfo m_outcome{};
    TreasureItem m_selectDice{};
    TreasureDiceLuckyItem m_selectLucky{};
    bool m_isBonusStage = false;
    int m_state = kNormalState;
    TreasureItem m_enemy[3] = {};
    int m_talkCount = 0, m_revealCount = 0, m_rivalCount = 0;
    bool m_revealOnlyPlayer = false;
    Round m_round[3];
    int m_myPoint = 0, m_enemyPoint = 0, m_totalDice = 0;
    float m_remainTime = 0;
    bool m_statusRequested = false;
    int m_warningCount = 0;
    int32_t m_diceChangePrice = 0;
    int m_firstDice[3] = {}, m_secondDice[3] = {}, m_enemyTutorialDice[3] = {};
    std::vector<ScriptDummyItem> m_dummies;
};
