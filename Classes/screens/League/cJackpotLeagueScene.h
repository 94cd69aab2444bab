#pragma once
// The jackpot league scene (id 33): the current challenge (the league emblem of the wins, the
// lose marks, the reward of the win streak, the rondel score), the league's opening hours and the
// countdown to the next opening, the season ranking list and the start button. It creates the
// two-player league room, enrols it in automatic matching, marks the player ready and, as room
// master, asks the server to start; after a match it animates the change and opens the result
// popups through the league manager.
#include "ui/CCZqScrollLayer.h"
#include "model/League/cLeagueManager.h"
#include "screens/Scene/cSceneBase.h"
#include "model/Data/LeagueTableRecords.h"
#include "model/LeagueRewardInfo.h"

namespace engine {
class Scene;
}
class CCZqUILayer;
class CCZqAnimationUILayerEx;

class cJackpotLeagueScene : public cSceneBase, public CCZqScrollLayerDelegate {
public:
    static constexpr int kBackgroundTag = 317;
    static constexpr int tagInfoTooltip = 318;
    static constexpr int tagInfoTooltip2 = 319;
    static constexpr int tagWinEmblem = 320;
    static constexpr int tagLose = 321;
    static constexpr int tagPrize = 322;
    static constexpr int tagMatchingPopup = 303;
    static constexpr int tagRewardPopup = 304;
    static constexpr int tagBalloon = 1020;
    static constexpr int tagEmptyRankRow = -100;
    static constexpr int tagUnaffordableBox = 283;

    static engine::Scene* scene();
    static cJackpotLeagueScene* node();
    ~cJackpotLeagueScene() override;

    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void OnReceive(int id, char* body, int length) override;
    void OnReconnectBeforeProcess() override;
    void OnReconnectAfterProcess() override;
    void OnCommand(engine::Node* node, void* name);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void scrollLayerScrolling(bool isTop, bool isBottom) override;
    void scrollOnChangeVisible(engine::Node* item, bool visible) override;

    // Redraws the challenge panel; animated after a match.
    void UpdateUI(bool afterMatch);
    // Reloads the counters and the three reward infos from the league manager.
    void UpdateInfo();
    // Whether the player may start a league match now: no background patch due, the seed's
    // equipment rules met (the seed-limit popup unless quiet), nothing expired that the card
    // grade uses, and (unless ignored) no order popup of this scene queued.
    bool CheckStartJackpotLeague(bool ignoreQueuedPopups, bool quiet);
    // The entry fee row of the seed, league and wins is affordable (no row: free).
    bool isAffordableFee() const;
    // Shows the start button enabled or not, with the fee and its currency.
    void updateGameStartButton(bool enabled);
    // The currencies changed: the start button is evaluated again.
    void UpdateCurrency();
    void checkEnablePlayGame(bool withTimer);
    void StartJackpotLeague();
    void CreateJackpotLeagueRoom(int teamFlag);
    void displayNextPlayTimeBalloon(bool show);
    void updateBalloonLeftTime(CCZqAnimationUILayerEx* balloon);
    void addLeagueTime(CCZqScrollLayer* list);
    void updateGameTimeList();
    // The reward's items and skill-store entry into the target layer of the layout.
    bool JackpotLeagueRepeatReward(CCZqUILayer* layout, const char* targetLayer, const char* noneText,
                                   const stLeagueRewardInfo& reward);

    void callbackEmblemChange(engine::Node* node);
    void callbackLoseResult(engine::Node* node);
    void callbackRewardChange(engine::Node* node);
    void callbackPopupClose();
    void callbackBackScene(engine::Node* node, void* data);
    void scheduleTimeUpdate(float dt);
    void scheduleSeasonEndCheck(float dt);

    // The league layout (child 317); null before it is built.
    CCZqUILayer* getBG() const;
    CCZqScrollLayer* getRankList() const { return m_rankList; }
    int getRankTotal() const { return m_rankTotal; }
    const JACKPOT_CHAMPION_INFO& getLeagueRow() const { return m_row; }
    const stLeagueRewardInfo& getCurRewardInfo() const { return m_curRewardInfo; }

    virtual bool getDirection() const { return m_direction; }
    virtual void setDirection(bool v) { m_direction = v; }
    virtual int getLeagueID() const { return m_leagueId; }
    virtual void setLeagueID(int v) { m_leagueId = v; }
    virtual int getCurWinCount() const { return m_curWinCount; }
    virtual void setCurWinCount(int v) { m_curWinCount = v; }
    virtual int getCurLoseCount() const { return m_curLoseCount; }
    virtual void setCurLoseCount(int v) { m_curLoseCount = v; }
    virtual int getMaxWinCount() const { return m_maxWinCount; }
    virtual void setMaxWinCount(int v) { m_maxWinCount = v; }
    virtual int getMaxLoseCount() const { return m_maxLoseCount; }
    virtual void setMaxLoseCount(int v) { m_maxLoseCount = v; }
    virtual int getInGameWinFlag() const { return m_inGameWinFlag; }
    virtual void setInGameWinFlag(int v) { m_inGameWinFlag = v; }
    virtual int64_t getRondelScore() const { return m_rondelScore; }
    virtual void setRondelScore(int64_t v) { m_rondelScore = v; }

protected:
    cJackpotLeagueScene();

private:
    void fillWinEmblem(CCZqUILayer* bg, bool afterMatch);
    void fillLoseMarks(CCZqUILayer* bg, bool afterMatch);
    void fillPrize(CCZqUILayer* bg, bool afterMatch);
    void idlePrize(CCZqUILayer* bg);
    void showInfoTooltip();
    void showSeasonTooltip();
    void recheckPlay(float dt);
    void onLeagueOpened();
    void unscheduleTime();
    void onRankInfo(const char* data, int length);
    void onRankRange(const char* data, int length);
    void showRankPage(const std::vector<stSC_JACKPOT_LEAGUE_RANK_INFO>& page);
    void requestRanking();

    JACKPOT_CHAMPION_INFO m_row{};
    stLeagueRewardInfo m_curRewardInfo{};
    stLeagueRewardInfo m_nextRewardInfo{};
    stLeagueRewardInfo m_prevRewardInfo{};
    bool m_direction = false;
    int m_leagueId = -1;
    int m_curWinCount = 0;
    int m_curLoseCount = 0;
    int m_maxWinCount = 0;
    int m_maxLoseCount = 0;
    int m_inGameWinFlag = 0;
    int64_t m_rondelScore = 0;
    int m_rankPageSize = 0;
    CCZqScrollLayer* m_rankList = nullptr;
    int m_highestRank = -1;
    int m_rankTotal = 0;
};
