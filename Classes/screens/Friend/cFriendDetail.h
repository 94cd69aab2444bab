#pragma once
// The user detail popup: the profile card of a friend, of a user of the total ranking, of a
// family member or of the player himself (instant popup 223). It shows the nickname, the
// greeting, the equipped card with its lucky items, the dice, the win rate and best scores, the
// login state and, for the own profile, statistics tabs; its buttons send gifts and messages,
// bookmark, invite into the family, answer a join request and edit the own greeting.
//
// Building and commands: cFriendDetail.cpp; the tabs and the history: cFriendDetailTabs.cpp.
#include <cstdint>
#include <string>

#include "ui/CCZqPopupEx.h"
#include "model/Friend/FriendDetailRecords.h"

class cFriendInfo;
class CCZqScrollLayer;

enum eFriendDetailType : int32_t {
    FRIEND_DETAIL_FRIEND = 0,     // a friend, from the lobby
    FRIEND_DETAIL_MATCH = 1,      // a user in the match screen
    FRIEND_DETAIL_MY_LOBBY = 2,   // the player, in the lobby
    FRIEND_DETAIL_ALL_RANK = 3,   // a user of the total ranking
    FRIEND_DETAIL_FAMILY = 4,     // a family member
    FRIEND_DETAIL_MY_FAMILY = 5,  // the player, in the family home
};

class cFriendDetail : public CCZqPopupEx {
public:
    static constexpr int64_t kGreetingChangeSeconds = 10;
    static constexpr int kJoinRejectTag = 628;
    static constexpr int kJoinAcceptTag = 629;
    static constexpr int kFamilyFullTag = 624;
    static constexpr uint8_t kJoinAccept = 6;
    static constexpr uint8_t kJoinReject = 0;

    static cFriendDetail* node();
    ~cFriendDetail() override;

    virtual eFriendDetailType getType() const { return m_type; }
    virtual void setType(eFriendDetailType type) { m_type = type; }
    virtual _FRIEND_DETAIL_INFO getInfo() const { return m_detail; }
    virtual void setInfo(_FRIEND_DETAIL_INFO info) { m_detail = info; }
    virtual cFriendInfo* getFriendInfo() const { return m_friend; }
    virtual void setFriendInfo(cFriendInfo* info) { m_friend = info; }
    virtual long long getLastChangeGreetingTime() const { return m_lastGreetingChange; }
    virtual void setLastChangeGreetingTime(long long time) { m_lastGreetingChange = time; }

    // Another user's detail; false without the sprite scene or the inventory.
    bool InitFriendDetail(_FRIEND_DETAIL_INFO* detail, cFriendInfo* info, eFriendDetailType kind);
    // The player's own profile, kind 2 or 5.
    bool InitFriendDetailMyInfo(eFriendDetailType kind);
    void OnCommand(engine::Node* node, void* name);
    void CloseFriendDetail();
    void OnDestroy(engine::Node* node);
    void ProcessJoinANS(bool accept);
    void OnCommandJoinReject(engine::Node* node, void* name);
    void OnCommandJoinAccept(engine::Node* node, void* name);
    void bookMarkMsgBox(engine::Node* node, void* name);

    void UpdateWeeklyInfo();
    void UpdateTotalInfo();
    void UpdateChampionInfo();
    void UpdatePurchaseInfo();
    void UpdateTabButton();
    void UpdateCharSlot(bool family);
    // The history layer of kinds 0, 3 and 4 (null for the others).
    CCZqUILayer* UpdateRpScoreInfo(const _FRIEND_DETAIL_INFO& detail);
    void UpdateFamilyBtn();
    void UpdateFriendDetailPester();
    void ShowPesterBtn(float dt);
    void UpdateGreeting(bool own);
    void sortHistory();
    // The champion tab's panels: the season's best run, and one season's figures.
    void CreateSeasonBestInfo(CCZqScrollLayer* scroll, int seasonId);
    void CreateSeasonsInfo(CCZqScrollLayer* scroll, int seasonId, bool current);
    // A text key with one placeholder replaced by the value, into the layer's control.
    void SetSeasonInfoText(CCZqUILayer* layer, const char* control, const char* key, const char* placeholder, int value);
    void EnableButton(const char* name);
    void DisableButton(const char* name);

    // The scene name the kind was built from.
    const std::string& getSceneName() const { return m_sceneName; }
    // The weekly tab's experience gauge fill.
    float getExpRatio() const { return m_expRatio; }
    // The file and scene of a kind, with the "_watch" suffix where the option asks for it.
    static std::string SceneOf(eFriendDetailType kind, bool watch, const char** file);
    // The win rate shown: 0 without a win, else wins / (wins + losses) × 100 truncated.
    static int WinRate(int wins, int losses);
    // The experience gauge fill: 0 before login or for an empty span, 1 for a negative span
    // (the top level), else the experience into the level over the span.
    static float ExpRatio(bool loggedIn, int into, int span);

protected:
    cFriendDetail() : m_detail{} {}

private:
    bool buildScene(eFriendDetailType kind, bool own);
    void fillTab(const char* scene, const char* familyScene, bool gradation);
    CCZqScrollLayer* contentScroll() const;
    void setTabButtons(const char* current);
    // The content scrolls only when it is taller than its view.
    void fitScroll();

    eFriendDetailType m_type = FRIEND_DETAIL_FRIEND;
    _FRIEND_DETAIL_INFO m_detail;
    cFriendInfo* m_friend = nullptr;  // not owned
    long long m_lastGreetingChange = 0;
    int m_tab = 0;
    std::string m_sceneName;
    float m_expRatio = 0.0f;
};
