#pragma once
// The family home scene (id 31): the family it shows (the own one or a visited one), entering
// it (the requests, the start position, the music), leaving it, a reconnect, the back key and
// the background commands; the room's floor and move gate, the members' characters, the
// furniture slots, the join controls and the daily-maximum effect of the family points.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "model/Readers/FamilyRecords.h"
#include "FamilyRecords.h"
#include "screens/Family/Home/cFamilyFurniture.h"
#include "screens/Family/Home/cFamilyHomeBackground.h"
#include "screens/Family/Home/cFamilyPlayer.h"
#include "screens/Scene/cSceneBase.h"

namespace engine {
class Scene;
}
struct _FRIEND_DETAIL_INFO;
class CCZqUILayerEx;
class cMyFamilyPopup;
class cFamilyChattingEmoticonSlideUI;
class cFamilyCharacterViewOptionSlideUI;
struct stFAMILY_CHAT_LIST_DATA;

// Option (1, n) of the home's option group.
int homeOption(int n);

class cFamilyHomeScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cFamilyHomeScene* node();

    // ---- the player detail popup of a received detail record (cFamilyDetailPopups.cpp) ----
    void showFriendDetail(_FRIEND_DETAIL_INFO* detail);

    // ---- the family shown (0 = the own family) and its record for a visit ----
    void setShowFamilyID(int64_t id) { m_visitFamID = id; }
    int64_t getShowFamilyID() const { return m_visitFamID; }
    void setFamilyInfo(const stFAMILY_INFO& info) { m_visitFamilyInfo = info; }
    // Leaving and entering the home while it stays the current scene (a switch of family).
    void exitFamilyHomeOnEndScene(bool reenter);
    void enterFamilyHomeOnStartScene(bool reenter);
    // A touched furniture slot (furniture id / 1000; -1 none): a system slot runs its family
    // function in the own home (elsewhere a notice), a furniture slot opens its information
    // and shows itself selected; decoration does nothing.
    void furnitureCommandProcess(int slot);
    // Sub-type 1 opens the my-family popup.
    void gotoSystemFurnitureFunction(int subType);
    // The slots of the layout table, then the placed furniture of the shown family's list.
    void initDefaultFurnitureLayout();
    void initHomeFurniture(bool ownList);
    // Every slot holding placed furniture of the list, and every system slot, plays its start
    // effect.
    void playFamilyFurnitureStartEffect(bool ownList);
    cFamilyFurniture* getFamilyFurnitureByIndex(int slot);
    std::map<int, stFurniture>& getVisitFurniture() { return m_mapVisitFurniture; }
    // ---- the side panels of the own home (Home/cFamilyHomeSceneSlides.cpp) ----
    // Closes both side panels.
    void outAllSlideUI();
    // Fade the other panel's button: action 1 hides it, waits 0.8 t, shows and fades it in over
    // 0.2 t; action 2 shows it, fades it out over 0.2 t and hides it; other values do nothing.
    void SetEmoticonLayerAction(int action, float t);
    void SetCharacterViewOptionLayerAction(int action, float t);
    // The background UI ("home", child 2), built on start.
    CCZqUILayerEx* getHomeUI() const;
    // Its "<layer>home" control, and the room layer in it (child 617); null when absent.
    engine::Node* getHomeLayer() const;
    CCZqUILayerEx* getHomeBackgroundUILayer() const;
    cFamilyChattingEmoticonSlideUI* getEmoticonSlideUI() const;
    cFamilyCharacterViewOptionSlideUI* getViewOptionSlideUI() const;
    // The others' name tags follow `others`, the user's own tag follows `mine`.
    void showPlayerNickNames(bool others, bool mine);
    // At the end of every entry: a member's first visit queues the master's welcome (for the
    // master of the shown family) and then the UI tutorial.
    void checkMyFamilyHomeUiTutorial();

    static constexpr int kSceneTag = 5000;
    static constexpr int kHomeBgm = 9;
    static constexpr int kLobbyBgm = 3;
    int getHomePlayerTag(int i) const { return i + 2000; }
    int getHomeFurnitureTag(int i) const { return i + 1000; }
    bool isOwnHome() const;
    // The saved position, or a random one within the option ranges when either is -1.
    engine::Vec2 getHomeEnterPlayerPosition() const;
    // The room layer (null while no home is shown).
    cFamilyHomeBackground* room() const;

    // ---- the members' characters in the room, by player index 1 .. option (1, 13) ----
    int getEmptyFamilyPlayerIndex() const;
    cFamilyPlayer* getFamilyPlayerByPlayerIndex(int i);
    cFamilyPlayer* getFamilyPlayerByUserUID(int64_t uid);
    // Places a character for a home record (its slot index becomes the player index); a
    // character of the same user goes first when entering. Nothing when the room is full or the
    // character item has no usable sprite.
    void enterFamilyPlayer(stFAM_HOME_PLAYER_INFO* record, bool entering);
    void exitFamilyPlayer(int64_t userUID);
    // Rebuilds every character from the manager's home list.
    void updateFamilyHomePlayer();
    // A confirmed move of a user's character to (x, y): the record takes the target at once;
    // the character walks (option 35 points a jump) or, at -1, reappears there. The end of the
    // own move and its pause reopen the room's move gate.
    void movePlayerPos(stFAM_HOME_PLAYER_INFO* record, int x, int y);
    // A family chat line over its sender's character: text, emoticon or the dice motion; only
    // lines later than the entry.
    void showFamilyHomePlayerChatBalloon(const stFAMILY_CHAT_LIST_DATA* line);
    // The room's height in points: characters lower in the room draw in front.
    void setRoomHeight(float h) { m_roomHeight = h; }
    float roomHeight() const { return m_roomHeight; }

    // ---- the title bar (Home/cFamilyHomeSceneTitle.cpp) ----
    // Rebuilds the title bar of the shown family and the join controls (nothing without the
    // background UI), and adds the family chat button.
    void updateFamilyStatusUI();
    CCZqUILayerEx* getTitleBarUILayer() const;
    // "<btn>manage" shows in the own home for a member holding a managing right.
    void updateManageButton();
    static bool hasManageRight();
    // The title bar's "<btn>manage" (the manage menu) and "<btn>total_familing" (the ring safe,
    // instant popup 646; the daily-maximum effect goes).
    void OnCommandTitleInfor(engine::Node* node, void* command);
    void showManageUI();
    // The open manage menu, or its closing animation (child 10000 of "<layer>manage_btn").
    engine::Node* getManageUI() const;
    void OnCommandManager(engine::Node* node, void* command);
    void callbackDestroyManageUI();
    void callbackEndManageUIClose(engine::Node* node);
    // The management popup (637) on the tab, opened or switched to it.
    void ShowFamilyManagePopup(int tab);
    void ShowFamilyFunitureHaveListPopup();

    // ---- the join controls: "<_text>join_ok" while a live invite of the shown family is held ----
    // Checks the received invites for the shown family; a live one starts the invite timer.
    void updateJoinInvite();

    // ---- family points and the daily-maximum effect ----
    void setVisitFamilyRing(const stFAMILY_RING& ring) { m_visitFamilyRing = ring; }
    // Shown for the own family, or for a visited one when option (1, 52) is not 0.
    void updateFamilyPointUI();
    // show: the effect and its box once per daily reset when the day's points reached the
    // daily maximum; otherwise the effect goes.
    void checkMaxDailyFamilyPointEffect(bool show);
    // A touch on the room's floor (room points) of the user: taken only in the own home, with
    // the move gate open and no family box open.
    // A character hit by the touch is not a floor touch: the own one plays "Dice" once. A taken
    // touch leaves its mark (child 3000 of the room layer) until the mark has played.
    bool touchRoom(engine::Vec2 point);

    // The background commands ("<btn>lobbyExit", "<btn>lobbyBack", "<btn>btn_join", "<btn>furniture").
    void OnCommand(engine::Node* sender, void* data);
    void exitFamilyHomeByBackKey();

    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    // The family answers (Home/cFamilyHomeSceneReceive*.cpp), whatever scene is current; those
    // that need the room act only while the home is current, those that need a popup only
    // while it is open. A result code other than 31 shows its error and changes nothing.
    void OnReceive(int id, char* body, int length) override;
    using RankList = std::multimap<int, stSC_FAMILY_RANK_INFO>;
    const RankList& getRankList() const { return m_rankList; }
    static constexpr int kSuccess = 31;

    // ---- the answers, each on its body (the route table checks the least size) ----
    void OnFRIEND_OBSERVE_LIST(char* body, int length);
    void OnFAM_SEARCH_LIST(char* body, int length);
    void OnFAM_CHECK_NAME(char* body, int length);
    void OnFAM_INFO(char* body, int length);
    void OnFAM_MEMBER_LIST(char* body, int length);
    void OnFAM_LEAVE(char* body, int length);
    void OnFAM_DESTROY(char* body, int length);
    void OnFAM_JOIN_ANS_LIST(char* body, int length);
    void OnFAM_KICK(char* body, int length);
    void OnFAM_MEMBER_ADD_LIST(char* body, int length);
    void OnFAM_MEMBER_REMOVE_LIST(char* body, int length);
    void OnFAM_MEMBER_COLOR(char* body, int length);
    void OnFAM_HOME_ENTER_LIST(char* body, int length);
    void OnFAM_HOME_MOVE(char* body, int length);
    void OnFAM_HOME_EXIT_LIST(char* body, int length);
    void OnFAM_CHAT_LIST(char* body, int length);
    void OnFAMILY_SPOINT_SEND_LIST(char* body, int length);
    void OnFAMILY_CHANGE_FURNITURE(char* body, int length);
    void OnFAMILY_FURNITURE_LIST(char* body, int length);
    void OnFAMILY_FURNITURE_GET_BUFF(char* body, int length);
    void OnFAMILY_GET_BUFF_COUNT_LIST(char* body, int length);
    void OnFAMILY_FURNITURE_EXTENSION(char* body, int length);
    void OnUPDATE_FAMILY_RING(char* body, int length);
    void OnFAM_MEMBER_GRADE_LIST(char* body, int length);
    // The own family's rank row is kept, a ranking page is filed by rank (by the family count
    // for unranked rows), a final ranking opens its reward popup (cFamilyHomeSceneRank.cpp).
    void receiveRankInfo(char* body, int length);
    void receiveRankList(char* body, int length);
    void receiveRankReward(char* body, int length);
    // The furniture popup (758) after a furniture change: closed when the user's own change
    // started its buff, refreshed otherwise.
    void setFurnitureInfoByBuffEnd(int furnitureID, bool mine);
    const std::map<int, stFurniture>& getVisitFurniture() const { return m_mapVisitFurniture; }
    void OnReconnectBeforeProcess() override;
    void OnReconnectAfterProcess() override;
    // The back key runs the background's "<btn>lobbyBack" while the scene manager allows it.
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

protected:
    cFamilyHomeScene() : cSceneBase(SCENE_FAMILY_HOME) {}

private:
    void DeleteDailyFamilyPointEffectTimer(float dt);
    void updateInviteRemainTime(float dt);
    void ShowMyFamilyPopup();
    bool hasLiveInviteOfShownFamily() const;
    void stopInviteTimer();

    int64_t m_visitFamID = 0;
    stFAMILY_INFO m_visitFamilyInfo{};
    int m_selectedFurnitureSlot = -1;
    RankList m_rankList;
    static bool isCurrent();
    // The leading int32 result code is 31; any other shows its error.
    static bool resultOk(const char* body);
    static cMyFamilyPopup* openMyFamilyPopup();
    void showFurnitureRecord(const stFurniture& record);
    int64_t m_enterTimeMs = 0;  // server seconds x 1000 at the last entry: older chat lines get no balloon
    std::map<int, stFurniture> m_mapVisitFurniture;
    stFAMILY_RING m_visitFamilyRing{};
    bool m_dailyMaxEffect = false;
    // Rebuilds the room layer, the room picture with its furniture places, on every entry.
    void initHomeBackground();
    // The background UI and, in the own home, the two side panels.
    void initHomeUI();
    void initSlideUI();
    void sideButtonAction(const char* holder, int action, float t);
    void forEachPlayer(const std::function<void(cFamilyPlayer*)>& fn);
    void removeAllPlayers();
    float m_roomHeight = 0;
    bool m_joinOkShown = false;
};
