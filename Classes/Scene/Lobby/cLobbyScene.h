#pragma once
// The lobby scene. So far what the shell's global scheduler, the language-change rebuild and
// the popup manager ask of it: its type (order popups wait for the lobby), the weekly-ranking
// countdown, the state a rebuilt lobby takes over from the old one, and the event time-out box
// request. Its screens come with the lobby's own work.
#include <cstdint>
#include <string>
#include <vector>

#include "Scene/cSceneBase.h"

class CCZqUILayer;

class cLobbyScene : public cSceneBase {
public:
    static cLobbyScene* node();
    static cLobbyScene* create() { return node(); }
    static engine::Scene* scene();
    // Shows the friend list again after a later friend load (counted until the list is built).
    void RefreshFriendList() { ++m_friendListRefreshes; }
    int getFriendListRefreshCount() const { return m_friendListRefreshes; }

    // Refreshes the countdown to the end of the ranking week (only when logged in): the text
    // of "s3579" with days, hours and minutes left, empty once the week has ended.
    void UpdateWeekClearTimeCounter();
    const std::string& getWeekClearTimeText() const { return m_weekClearTimeText; }
    // Takes over the saved state of an earlier lobby after the scenes were rebuilt.
    void RestoreScene(cLobbyScene* old);
    // The event time-out box (its box is the lobby's own); counted until it is built.
    void showEventTimeoutBox() { ++m_eventTimeoutBoxRequests; }
    int getEventTimeoutBoxRequests() const { return m_eventTimeoutBoxRequests; }
    // The new-mark and game-invite refreshes; counted until the lobby's marks and invite panel
    // are built.
    void UpdateNewUI() { ++m_newUIUpdates; }
    int getNewUIUpdates() const { return m_newUIUpdates; }
    void UpdateGameInviteState() { ++m_gameInviteUpdates; }
    int getGameInviteUpdates() const { return m_gameInviteUpdates; }

    // The lobby's main UI layer (its child tagged 31), or null.
    static constexpr int kMainUITag = 31;
    CCZqUILayer* getUI() const;
    // The last-week ranking refresh and the tutorial guide; counted until the lobby's ranking
    // panel and guide are built.
    void RefreshLastWeekRank() { ++m_lastWeekRankRefreshes; }
    int getLastWeekRankRefreshes() const { return m_lastWeekRankRefreshes; }
    void ShowTutorialGuide() { ++m_tutorialGuides; }
    int getTutorialGuideCount() const { return m_tutorialGuides; }

    // Saved lobby state.
    int getRankType() const { return m_rankType; }
    void setRankType(int type) { m_rankType = type; }
    const std::string& getDeepLink() const { return m_deepLink; }
    void setDeepLink(const std::string& link) { m_deepLink = link; }
    bool getFirstEnter() const { return m_bFirstEnter; }
    void setFirstEnter(bool v) { m_bFirstEnter = v; }
    // Social-point popups waiting to be shown (received-point ids).
    std::vector<int64_t>& getQueuedSPPopups() { return m_queuedSPPopups; }

protected:
    cLobbyScene() : cSceneBase(SCENE_LOBBY) {}

private:
    std::string m_weekClearTimeText;
    int m_eventTimeoutBoxRequests = 0;
    int m_newUIUpdates = 0;
    int m_gameInviteUpdates = 0;
    int m_rankType = 0;
    std::string m_deepLink;
    bool m_bFirstEnter = true;
    std::vector<int64_t> m_queuedSPPopups;
    int m_friendListRefreshes = 0;
    int m_lastWeekRankRefreshes = 0;
    int m_tutorialGuides = 0;
};
