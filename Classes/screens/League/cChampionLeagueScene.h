/*
 * Declares the scene together with the state it draws from: the win and lose counters, a copy of
 * the league's row, three neighbouring reward ranges and the animation lock. OnStartScene sets up
 * the league and layout, UpdateInfo refreshes the counters, and UpdateUI passes them to the fill
 * methods. Those may start animations whose callbacks finish the drawing, open results and release
 * the lock. UpdateInfo and UpdateUI can be called again at any time after the start, but which
 * numbers appear depends on the match flag.
 */
#pragma once
// The champion league scene (id 21): the player's consecutive-win emblem, the lose marks of the
// current challenge, the repeat-win reward of the current win range, the one-time reward gauge,
// the league's opening hours and the start button. It creates the league room, enrols it in
// automatic matching, marks the player ready and, as room master, asks the server to start; after
// a match it animates the change and opens the result popups through the league manager.
#include "screens/Scene/cSceneBase.h"
#include "model/Data/LeagueTableRecords.h"
#include "model/LeagueRewardInfo.h"

namespace engine {
class Scene;
}
class CCZqUILayer;
class CCZqUILayerEx;
class CCZqAnimationUILayerEx;
class CCZqScrollLayer;

class cChampionLeagueScene : public cSceneBase {
public:
    // Callbacks and redraws find their layouts through these tags, so children of one parent need
    // different values.
    static constexpr int tagSCENE_CHAMPION_LEAGUE_CCZqUILayerEx_MenuBackGround = 299;
    static constexpr int tagSCENE_LEAGUE_cLeagueMatchingPopup = 303;
    static constexpr int tagSCENE_LEAGUE_cLeagueRewardPopup = 304;
    static constexpr int tagWinEmblem = 305;
    static constexpr int tagLose = 306;
    // Used for the prize layout and also for the items layout inside it, so what a lookup finds
    // depends on the parent searched.
    static constexpr int tagPrize = 307;
    static constexpr int tagProgress = 308;
    static constexpr int tagGauge = 309;
    static constexpr int tagGaugeEffect = 310;
    static constexpr int tagProgressReward = 311;
    static constexpr int tagProgressRewardAni = 312;
    // This tip hangs in the layout's tip layer, while the one-time tip is a child of the league
    // layout itself.
    static constexpr int tagInfoTooltip = 313;
    static constexpr int tagOnetimeTooltip = 314;
    static constexpr int tagBalloon = 1020;

    static engine::Scene* scene();
    static cChampionLeagueScene* node();
    ~cChampionLeagueScene() override;

    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void OnReceive(int id, char* body, int length) override;
    void OnReconnectBeforeProcess() override;
    void OnReconnectAfterProcess() override;
    void OnCommand(engine::Node* node, void* name);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    // Redraws the whole scene; animated after a match.
    void UpdateUI(bool animate);
    // Reloads the counters and the three reward infos from the league manager.
    void UpdateInfo();
    void StartChampionLeague();
    bool CheckStartChampinLeague(bool ignoreQueuedPopups, bool silent);
    void CreateChampionLeagueRoom(int teamFlag);
    void checkEnablePlayGame(bool force);
    void displayNextPlayTimeBalloon(bool show);
    void updateBalloonLeftTime(CCZqAnimationUILayerEx* balloon);
    void addLeagueTime(CCZqScrollLayer* list);
    void updateGameTimeList();
    bool ChampionLeagueRepeatReward(CCZqUILayer* layout, const char* layerName, const char* noneTextName,
                                    const char* maxWinTextName, stLeagueRewardInfo& shown, stLeagueRewardInfo& next);

    void callbackEmblemChange(engine::Node* node);
    void callbackLoseResult(engine::Node* node);
    void callbackGauge();
    void callbackGaugeSound();
    void callbackdelayGaugeEffect();
    void callbackOneTimeRewardPop(engine::Node* node);
    void callbackRewardChange(engine::Node* node);
    void callbackPopupClose();
    void callbackBackScene(engine::Node* node, void* data);
    void OnChampionLeagueComplete(engine::Node* node, void* name);

    // The league layout (child 299); null before it is built.
    CCZqUILayer* getBG() const;
    void playBackgroundAnimation();
    void OutSceneSetting();
    void unscheduleTime();
    void scheduleTimeUpdate(float dt);
    void scheduleSeasonEndCheck(float dt);

    // While this is true, button commands and the back key have no effect.
    virtual bool getDirection() const { return m_direction; }
    virtual void setDirection(bool v) { m_direction = v; }
    virtual int getLeagueID() const { return m_leagueID; }
    virtual void setLeagueID(int v) { m_leagueID = v; }
    // The setters store the value without redrawing, and the next UpdateInfo that finds both
    // reward tables overwrites the counters.
    virtual int getCurWinCount() const { return m_curWinCount; }
    virtual void setCurWinCount(int v) { m_curWinCount = v; }
    virtual int getCurLoseCount() const { return m_curLoseCount; }
    virtual void setCurLoseCount(int v) { m_curLoseCount = v; }
    virtual int getCurAccWinCount() const { return m_curAccWinCount; }
    virtual void setCurAccWinCount(int v) { m_curAccWinCount = v; }
    virtual int getMaxWinCount() const { return m_maxWinCount; }
    virtual void setMaxWinCount(int v) { m_maxWinCount = v; }
    virtual int getMaxLoseCount() const { return m_maxLoseCount; }
    virtual void setMaxLoseCount(int v) { m_maxLoseCount = v; }
    virtual int getMaxAccWinCount() const { return m_maxAccWinCount; }
    virtual void setMaxAccWinCount(int v) { m_maxAccWinCount = v; }
    virtual int getInGameWinFlag() const { return m_inGameWinFlag; }
    virtual void setInGameWinFlag(int v) { m_inGameWinFlag = v; }

    // These references point into the scene: their contents change with later updates, and they
    // end with the scene. Copy what must last longer.
    const CHAMPION_INFO& getChampionInfo() const { return m_championInfo; }
    const stLeagueRewardInfo& getCurRewardInfo() const { return m_curRewardInfo; }
    const stLeagueRewardInfo& getNextRewardInfo() const { return m_nextRewardInfo; }
    const stLeagueRewardInfo& getPrevRewardInfo() const { return m_prevRewardInfo; }

protected:
    cChampionLeagueScene();

private:
    void fillWinEmblem(CCZqUILayer* bg, bool animate);
    void fillLoseMarks(CCZqUILayer* bg, bool animate);
    void fillPrize(CCZqUILayer* bg, bool animate);
    void fillProgress(CCZqUILayer* bg, bool animate);
    CCZqUILayer* idlePrize(CCZqUILayer* bg);
    void showOnetimeTooltip(engine::Node* button);
    void showInfoTooltip();
    void recheckPlay(float dt);
    int gameMode() const;
    void onLeagueOpened();

    // A copy of the table row, not a pointer to it; its reward ids select the repeat and one-time
    // tables.
    CHAMPION_INFO m_championInfo{};
    stLeagueRewardInfo m_curRewardInfo{};
    // Changed when UpdateInfo finds a row whose bounds both differ from the current one, so it can
    // still hold the row of an earlier update.
    stLeagueRewardInfo m_nextRewardInfo{};
    stLeagueRewardInfo m_prevRewardInfo{};
    // One flag shared by the emblem, lose mark, prize and gauge animations. It is not a count: the
    // first of their end callbacks clears it.
    bool m_direction = false;
    int m_leagueID = -1;
    // The counters hold -1 until an UpdateInfo finds both reward tables; that call starts the
    // current counts from 0.
    int m_curWinCount = -1;
    int m_curLoseCount = -1;
    // Comes from the record's _rewardWinCount. One-time rewards at or below this count are drawn
    // as collected, apart from the one being animated.
    int m_curAccWinCount = -1;
    int m_maxWinCount = -1;
    int m_maxLoseCount = -1;
    // The win count at the gauge's full end; 0 when the item tables are missing, so divisions use
    // at least 1.
    int m_maxAccWinCount = -1;
    // 0 means no match result, 1 plays the changes of a win and 2 the lose mark. It is taken from
    // the global flag on entry and zeroed on leaving.
    int m_inGameWinFlag = 0;
};
