#pragma once
// The screen that closes a match: the win or lose frame over the darkened board, every player's
// row, the sliding information panel, the bonus icons, the finish-type guide and then, one at a
// time, the follow-up popups. Map variants derive from it and override its virtual operations,
// so their order is part of the interface; every internal call goes through them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/Common/CStateMachine.h"

class CCZqPopupX;
class CCZqLayer;
class CCZqUILayer;
class CCZqUILayerEx;
class CCZqScrollLayerEx;
class CSceneGame;
class cDefenceRP;
class cPlayer;
struct ROOMINFO;
struct TUTORIAL_REWARD_INFO;

using EFinishType = FinishType;
constexpr int FinishType_Max = 18;

enum ResultSubPopupTag {
    RESULT_POP_RANKUP = 501,
    RESULT_POP_RECORD_BREAKING = 502,
    RESULT_POP_DEFENCE_RP = 503,
    RESULT_POP_GAME_REWARD = 504,
    RESULT_POP_ALL_TOUR = 505,
    RESULT_POP_ALL_LINE = 506,
    RESULT_POP_ALL_TRIPLE = 507,
};

// The telegrams the screen posts to itself.
enum ResultTel {
    TEL_RESULT_SCORE_BREAKING = 255,
    TEL_RESULT_RANKUP = 256,
    TEL_RESULT_DEFENCE_RP = 257,
    TEL_RESULT_ALL_TOUR = 258,
    TEL_RESULT_ALL_LINE = 259,
    TEL_RESULT_ALL_TRIPLE = 260,
    TEL_RESULT_REWARD = 261,
};

struct stShowActiveSkillInfo {
    int32_t clientPNum = -1;
    int32_t displayIndex = 0;
    std::vector<ACTIVE_SKILL_INFO> skills;
    int32_t unused = 0;
};

class cResult : public CStateMachine {
public:
    static constexpr int kTag = 0x400000;
    static constexpr int kTutorialRewardTag = 508;
    // The reward scene name of a tutorial info record: the text from this byte to the record's end.
    static constexpr int kTutorialRewardSceneOffset = 96;
    static std::string tutorialRewardScene(const TUTORIAL_REWARD_INFO& record);
    static constexpr int kPanelClipTag = 0;
    static constexpr int kPanelHolderTag = 1;
    static constexpr int kPanelTag = 2;
    static constexpr int kMyInfoTag = 3;
    static constexpr int kTeamInfoTag = 4;
    static constexpr float kApproachInterval = 1.0f;
    static constexpr float kWarnAfter = 15.0f;
    static constexpr float kCloseAfter = 25.0f;
    static constexpr float kRewardAfter = 22.0f;
    static constexpr float kQueueInterval = 0.1f;
    static constexpr float kTintSeconds = 0.4f;
    static constexpr const char* kFile = "spr/pop_result.zqspr";

    enum enResultInfoType { RESULT_INFO_SHOWN = 0, RESULT_INFO_HIDDEN = 1 };

    struct PopupQueueEntry {
        ResultSubPopupTag tag;
        bool shown;
    };

    static cResult* node();
    static engine::Scene* scene();
    bool init() override;
    ~cResult() override;

    // ---- accessor slots, in order ----
    virtual CCZqPopupX* getCurResult() const { return m_CurResult; }
    virtual void setCurResult(CCZqPopupX* v) { m_CurResult = v; }
    virtual CCZqPopupX* getMonopolyBtn() const { return m_MonopolyBtn; }
    virtual void setMonopolyBtn(CCZqPopupX* v) { m_MonopolyBtn = v; }
    virtual CCZqPopupX* getExpPop() const { return m_ExpPop; }
    virtual void setExpPop(CCZqPopupX* v) { m_ExpPop = v; }
    virtual bool getMyWinFlag() const { return m_MyWinFlag; }
    virtual void setMyWinFlag(bool v) { m_MyWinFlag = v; }
    virtual int getMyRankIndex() const { return m_MyRankIndex; }
    virtual void setMyRankIndex(int v) { m_MyRankIndex = v; }
    virtual bool getisViewFirstPop() const { return m_isViewFirstPop; }
    virtual void setisViewFirstPop(bool v) { m_isViewFirstPop = v; }
    virtual bool getisViewLevelUpPop() const { return m_isViewLevelUpPop; }
    virtual void setisViewLevelUpPop(bool v) { m_isViewLevelUpPop = v; }
    virtual bool getisViewRankingPop() const { return m_isViewRankingPop; }
    virtual void setisViewRankingPop(bool v) { m_isViewRankingPop = v; }
    virtual bool getisViewScorePop() const { return m_isViewScorePop; }
    virtual void setisViewScorePop(bool v) { m_isViewScorePop = v; }
    virtual bool getisViewDefenceRp() const { return m_isViewDefenceRp; }
    virtual void setisViewDefenceRp(bool v) { m_isViewDefenceRp = v; }
    virtual bool getisViewAllTour() const { return m_isViewAllTour; }
    virtual void setisViewAllTour(bool v) { m_isViewAllTour = v; }
    virtual bool getisViewAllLine() const { return m_isViewAllLine; }
    virtual void setisViewAllLine(bool v) { m_isViewAllLine = v; }
    virtual bool getisViewAllTriple() const { return m_isViewAllTriple; }
    virtual void setisViewAllTriple(bool v) { m_isViewAllTriple = v; }
    virtual bool getisViewGameReward() const { return m_isViewGameReward; }
    virtual void setisViewGameReward(bool v) { m_isViewGameReward = v; }
    virtual float getTimeCounter() const { return m_TimeCounter; }
    virtual void setTimeCounter(float v) { m_TimeCounter = v; }
    virtual int getMyRewardRankScore() const { return m_MyRewardRankScore; }
    virtual void setMyRewardRankScore(int v) { m_MyRewardRankScore = v; }
    virtual CCZqUILayerEx* getMyResult() const { return m_MyResult; }
    virtual void setMyResult(CCZqUILayerEx* v) { m_MyResult = v; }
    virtual int getGameRewardSelectNum() const { return m_GameRewardSelectNum; }
    virtual void setGameRewardSelectNum(int v) { m_GameRewardSelectNum = v; }
    virtual GAMEOVERRESULT* getResult() const { return m_Result; }
    virtual void setResult(GAMEOVERRESULT* v) { m_Result = v; }
    virtual enResultInfoType getResultInfoType() const { return m_ResultInfoType; }
    virtual void setResultInfoType(enResultInfoType v) { m_ResultInfoType = v; }

    // ---- operation slots, in order ----
    virtual void setTeamWinStateMakeUI(CCZqLayer* slot, bool win, const GAMEOVERUSERINFO& row, int index);
    virtual void sortFinalUserRank(GAMEOVERRESULT* result);
    virtual void setUserResultMyInfo(char teamFlag, bool win, int rank, CCZqUILayerEx* layer,
                                     const GAMEOVERUSERINFO& row);
    virtual void setUserResultTeamInfo(char teamFlag, bool win, int rank, CCZqUILayerEx* layer,
                                       const GAMEOVERUSERINFO& row);
    virtual void DefencMyRp(long long weekScore, long long rankScore);
    virtual void setUserResultInfo(char teamFlag, bool win, int rank, CCZqUILayerEx* layer,
                                   const GAMEOVERUSERINFO& row);
    virtual void setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight);
    virtual void SetResultInfo(GAMEOVERRESULT* result);
    virtual void SetResultInfo(SINGLEGAMEOVERRESULT* result);
    virtual std::string getMonopolyMultiSceneName(EFinishType finish);
    virtual CCZqUILayer* createTeamListLayer(char team, GAMEOVERRESULT* result, bool win, bool mine);
    virtual void createTeamMark(CCZqUILayer* layer, char team, GAMEOVERRESULT* result, bool win, bool mine);

    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    void OnMessage(defaulTel* tel) override;

    // ---- telegram handlers ----
    void RESULT_POP_GAMEOVER_SCORE_BREAKING(int delayMs, CStateMachine* sender);
    void RESULT_POP_GAMEOVER_RANKUP(int delayMs, CStateMachine* sender, int newRank, int oldRank, long long score);
    void RESULT_POP_GAMEOVER_DEFENCE_RP(int delayMs, CStateMachine* sender);
    void ResultPopGameOverAllTour(int type, int delayMs, CStateMachine* sender);
    void RESULT_POP_GAMEOVER_REWARD(int delayMs, CStateMachine* sender, long long rewardId);

    // ---- follow-up popups ----
    void showGameRewardPopup(long long rewardId);
    void pushPopupQueue(ResultSubPopupTag tag);
    void setPopupQueueShowState(ResultSubPopupTag tag);
    void procPopupDisplay(float dt);
    void openRecordBreakingPopup();
    void openRankUpPopup(int newRank, int oldRank, long long score);
    void openDefenceRPPopup();
    void openWinTimeLinePopup(int type);
    void openGameRewardPopup(long long rewardId);
    cDefenceRP* getDefenceRpPopup() const;
    void SendFriendRankSheildSNSMsg();
    void DisableFriendRankShieldMenu(const std::string& key);

    // ---- timers ----
    void approachTimer(float dt);
    void closeTimer(float dt);
    void gameRewardTimer(float dt);
    void unscheduleCloseTimer();

    // ---- commands and leaving ----
    void OnCommand(engine::Node* node, void* name);
    void OnExpCommand(engine::Node* node, void* name);
    void willChangeSceneOrOutRoom();
    bool CheckAbuse();
    int64_t FindHistroyUserCount(long long uid);
    bool ShowTutorialRewardUI();
    void showLevelUpPopupInRoomScene();
    void SetAnotherResultPop();
    // Sends 6023 once per screen: the pick and the 22 s timer share it.
    void askRewardResult();
    bool getRewardAsked() const { return m_rewardAsked; }

    // ---- the panel, rows and bonus list ----
    CCZqPopupX* createResultInfoPopup(bool win);
    void createResultInfoLayer(bool win);
    CCZqUILayerEx* getResultInfoUI() const;
    CCZqUILayerEx* getResultMyInfoUI() const;
    CCZqUILayerEx* getResultTeamInfoUI() const;
    CCZqScrollLayerEx* getBonusScrollListLayer() const;
    void scrollAction(enResultInfoType type);
    void scrollActionEnd();
    void createResultSingleRankingLayer(GAMEOVERRESULT* result, bool win);
    void createResultTeamRankingLayer(GAMEOVERRESULT* result, bool win);
    void setCurrencyEventUI(char teamFlag, CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row);
    void AddRankBonusInfo(const ROOMINFO* room, bool win, const GAMEOVERRESULT* result);
    void updateBonusEmblems();
    void addGridScrollLayerItem(const char* scene, CCZqScrollLayerEx* list, int index);
    void setPopularPointInfo(CCZqUILayerEx* layer, GAMEOVERRESULT* result, int index, char teamFlag);
    void ShowVIPInfo();
    void AddBuffIcon(CCZqUILayerEx* layer);
    // An event bonus of the bonus grid: when a and b differ, whether the event id runs; else
    // whether the inventory holds the event and the player's progress of that kind.
    static bool isEventBonusOn(int eventId, int eventKind, bool a, bool b);
    // The lobby player's new-user package still runs (its expiry lies after the server time).
    static bool CheckNoviceEventBuff();
    // The list size the room's start-user count gives: 1-2 → 2, 3 → 3, else 4.
    static int listSizeFor(int startUserNum);
    static int64_t getTotalGold(const GAMEOVERUSERINFO* row);
    static int64_t getTotalCP(const GAMEOVERUSERINFO* row);
    int64_t getOtherPlayerGold_ForDualControl(const GAMEOVERUSERINFO& row) const;
    int64_t getOtherPlayerRP_ForDualControl(const GAMEOVERUSERINFO& row) const;
    int64_t getOtherPlayerCP_ForDualControl(const GAMEOVERUSERINFO& row) const;
    // Whether my value leads the other seat of my dual control (true for rows not under it).
    bool leadsDualControl(const GAMEOVERUSERINFO& row, int64_t mine, int64_t other) const;
    const std::vector<stShowActiveSkillInfo>& getActiveSkills() const { return m_activeSkills; }
    long long getPendingRewardId() const { return m_pendingRewardId; }

protected:
    // The bankruptcy mark of a variant map's normal finish: "Effect_Monopoly_bankruptcy" played
    // once on the row's "<_layer>monopoly" for a listed user when the result is a normal finish.
    void playNormalFinishBankruptcy(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row);
    cResult() = default;
    static CSceneGame* matchScene();
    static cPlayer* myPlayer();
    const cMapBase::ResultPlayerData* resultData() const;
    // The dual-control partner row (same team, other cDualControl) or null.
    const GAMEOVERUSERINFO* dualPartner(const GAMEOVERUSERINFO& row) const;
    bool isMyDualRow(const GAMEOVERUSERINFO& row) const;
    void tintBoard();
    void addEffects(bool win);
    void addGuideButton(bool win);
    void updateFriendRank();
    // A row's piece face, when the item table knows the row's skin or card.
    void addRowFace(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int slot);
    void setJackpotWinReward(CCZqUILayerEx* layer);
    // The owned buffs' result icons (a score-keeping buff only after a loss), each with its
    // buff animation.
    void addBuffIcons(CCZqScrollLayerEx* list, bool win);

    CCZqPopupX* m_CurResult = nullptr;
    CCZqPopupX* m_MonopolyBtn = nullptr;
    CCZqPopupX* m_ExpPop = nullptr;
    bool m_MyWinFlag = false;
    int m_MyRankIndex = 0;
    bool m_isViewFirstPop = false;
    bool m_isViewLevelUpPop = false;
    bool m_isViewRankingPop = false;
    bool m_isViewScorePop = false;
    bool m_isViewDefenceRp = false;
    bool m_isViewAllTour = false;
    bool m_isViewAllLine = false;
    bool m_isViewAllTriple = false;
    bool m_isViewGameReward = false;
    float m_TimeCounter = 0;
    int m_MyRewardRankScore = 0;
    CCZqUILayerEx* m_MyResult = nullptr;
    int m_GameRewardSelectNum = 0;
    GAMEOVERRESULT* m_Result = nullptr;
    enResultInfoType m_ResultInfoType = RESULT_INFO_SHOWN;
    SINGLEGAMEOVERRESULT* m_SingleResult = nullptr;
    int64_t m_singleRemain = 0;
    int64_t m_singleTotal = 0;
    int64_t m_singleShown = 0;
    int64_t m_singleStep = 0;
    std::map<ResultSubPopupTag, PopupQueueEntry> m_popupQueue;
    int32_t m_friendRankAfter = 0;
    int32_t m_friendRankBefore = 0;
    long long m_pendingRewardId = 0;
    std::vector<stShowActiveSkillInfo> m_activeSkills;
    bool m_rewardAsked = false;

    // ---- single-play result ----
public:
    // The count-up of the money won: step by step up to the total.
    void singleAniTimer(float dt);
    int64_t getSingleShown() const { return m_singleShown; }
    // The three clear rewards of a computer difficulty (0, 0, 0 outside 1-3 or without a row).
    static void aiRewards(int difficulty, int32_t out[3]);

protected:
    // The won and the lost single-play frame's contents (the frame is the current result).
    void setSingleWin(SINGLEGAMEOVERRESULT* result);
    void setSingleLose(SINGLEGAMEOVERRESULT* result);
};
