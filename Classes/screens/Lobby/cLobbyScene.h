#pragma once
// The lobby (scene 4): the hub after login and after every match. It is built once and kept;
// each entry builds its panels (at once, or at the end of the first entry's effect), sends the
// lobby's list requests and queues its notices; each exit stops its timers. It is also the
// program's main receiver of out-game server messages, in every scene after the first visit.
//
// Life cycle, layout, timers, back key and deep link: cLobbyScene.cpp. Commands:
// cLobbySceneCommands.cpp. The message dispatcher and the notices and result codes:
// cLobbySceneReceive.cpp; the other message groups have one file each (cLobbySceneReceive*.cpp).
// The panels, menus and services the lobby drives have a file each as well
// (cLobbySceneHud.cpp, cLobbySceneCardPanel.cpp, cLobbyScenePanels.cpp, cLobbySceneServices.cpp,
// cLobbySceneBanners.cpp).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "cLobbyRankText.h"
#include "screens/Scene/cSceneBase.h"

class CCZqUILayer;
class cFriendInfo;
class LobbyInteractionHud;
class cFriendListScene;
class cUtilRank;
class cSendSocialPointInfo;
class cFamilyMemberInfo;
class CCZqLayer;
class CCZqScrollLayer;
class cGoldCloverEvent;
class cDiaAttendanceBase;
struct UserScoreInfo;
struct _FRIEND_DETAIL_INFO;
struct BookMarkFriendInfo;

#pragma pack(push, 1)
// The player's last automatic play; a non-zero isDisplay asks the lobby to show it once.
struct USER_AUTOPLAY_HISTORY {
    int32_t isVictory;
    int64_t rankPoint;
    int64_t gold;
    int32_t isDisplay;
};
#pragma pack(pop)
static_assert(sizeof(USER_AUTOPLAY_HISTORY) == 24, "USER_AUTOPLAY_HISTORY is 24 bytes");
static_assert(offsetof(USER_AUTOPLAY_HISTORY, isDisplay) == 20, "isDisplay at 20");

// A social-point reward waiting to be announced.
struct QueSpPopupData {
    int type = 0;
    int value = 0;
};

class cLobbyScene : public cSceneBase {
public:
    // What the deep-link check ended with (logged when not 0).
    enum eDeepLinkResult {
        DEEPLINK_OK = 0,
        DEEPLINK_BAD_MAIN_TAB = 1,
        DEEPLINK_BAD_SUB_TAB_0 = 2,
        DEEPLINK_BAD_SUB_TAB_1 = 3,
        DEEPLINK_BAD_SUB_TAB_2 = 4,
        DEEPLINK_MAIN_TAB_3 = 5,
        DEEPLINK_BAD_SUB_TAB_4 = 6,
    };
    static constexpr int kSceneLayerTag = 5000;
    static constexpr int kMainUITag = 31;
    static constexpr float kDeepLinkInterval = 0.1f;
    static constexpr float kPreventTouchInterval = 0.3f;
    static constexpr float kObserveListInterval = 0.1f;
    static constexpr float kHiddenShopInterval = 1.0f;
    // Tags the guide scripts hide while the tutorial group is not finished.
    static constexpr int kScriptTagFirst = 913;
    static constexpr int kScriptTagLast = 1912;

    static cLobbyScene* node();
    static cLobbyScene* create() { return node(); }
    static engine::Scene* scene();

    // ---- the scene base's table ----
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void OnReconnectBeforeProcess() override;
    void OnReconnectAfterProcess() override;
    void LuaOnLobbyFinished() override;
    void OnReceive(int id, char* body, int length) override;
    void endOrderPopup() override;
    engine::Node* getCurLobbyLayer() const override;

    // ---- accessors, in the table's order ----
    virtual bool getIsEquipFront() const { return m_IsEquipFront; }
    virtual void setIsEquipFront(bool v) { m_IsEquipFront = v; }
    virtual bool getCheckQuiescence() const { return m_CheckQuiescence; }
    virtual void setCheckQuiescence(bool v) { m_CheckQuiescence = v; }
    virtual bool getAllRankMySort() const { return m_AllRankMySort; }
    virtual void setAllRankMySort(bool v) { m_AllRankMySort = v; }
    virtual bool getCheckAllRankListADD() const { return m_CheckAllRankListADD; }
    virtual void setCheckAllRankListADD(bool v) { m_CheckAllRankListADD = v; }
    virtual bool getCheckIsUpAllRankListADD() const { return m_CheckIsUpAllRankListADD; }
    virtual void setCheckIsUpAllRankListADD(bool v) { m_CheckIsUpAllRankListADD = v; }
    virtual int getRankListType() const { return m_RankListType; }
    virtual void setRankListType(int v) { m_RankListType = v; }
    virtual int getAllRankPlayRank() const { return m_AllRankPlayRank; }
    virtual void setAllRankPlayRank(int v) { m_AllRankPlayRank = v; }
    virtual int getAllRankPlayTotalUser() const { return m_AllRankPlayTotalUser; }
    virtual void setAllRankPlayTotalUser(int v) { m_AllRankPlayTotalUser = v; }
    virtual int getAllRankCurrencyType() const { return m_AllRankCurrencyType; }
    virtual void setAllRankCurrencyType(int v) { m_AllRankCurrencyType = v; }
    virtual int64_t getAllRankCurrencyValue() const { return m_AllRankCurrencyValue; }
    virtual void setAllRankCurrencyValue(int64_t v) { m_AllRankCurrencyValue = v; }
    virtual int getAllRankItemUID1() const { return m_AllRankItemUID1; }
    virtual void setAllRankItemUID1(int v) { m_AllRankItemUID1 = v; }
    virtual int getAllRankItemUID2() const { return m_AllRankItemUID2; }
    virtual void setAllRankItemUID2(int v) { m_AllRankItemUID2 = v; }
    virtual USER_AUTOPLAY_HISTORY getAutoPlayResult() const { return m_AutoPlayResult; }
    virtual void setAutoPlayResult(USER_AUTOPLAY_HISTORY v) { m_AutoPlayResult = v; }
    // What `WillShowSPointTag` opens once the server confirms the option data (4735).
    enum : int {
        SPOINT_TAG_NONE = 0,
        SPOINT_TAG_GACHA_POPUP = 1000,  // the random-item ticket gacha popup
        SPOINT_TAG_SHARE_BOX_1 = 1001,  // the messenger share boxes, 1001 to 1004
        SPOINT_TAG_SHARE_BOX_2 = 1002,
        SPOINT_TAG_SHARE_BOX_3 = 1003,
        SPOINT_TAG_SHARE_BOX_4 = 1004,
    };
    virtual int getWillShowSPointTag() const { return m_WillShowSPointTag; }
    virtual void setWillShowSPointTag(int v) { m_WillShowSPointTag = v; }
    virtual const std::string& getWillShowFriendUid() const { return m_WillShowFriendUid; }
    virtual void setWillShowFriendUid(const std::string& v) { m_WillShowFriendUid = v; }
    virtual int64_t getWillShowHighScore() const { return m_WillShowHighScore; }
    virtual void setWillShowHighScore(int64_t v) { m_WillShowHighScore = v; }
    virtual int getLobbyFriendListType() const { return m_LobbyFriendListType; }
    virtual void setLobbyFriendListType(int v) { m_LobbyFriendListType = v; }
    virtual bool getCheckLastWeekRank() const { return m_CheckLastWeekRank; }
    virtual void setCheckLastWeekRank(bool v) { m_CheckLastWeekRank = v; }
    virtual bool getCheckLastWeekAllRank() const { return m_CheckLastWeekAllRank; }
    virtual void setCheckLastWeekAllRank(bool v) { m_CheckLastWeekAllRank = v; }

    // ---- life cycle (cLobbyScene.cpp) ----
    void OnCreateLobby();
    void UpdateLobby();
    void playBackgroundAnimation();
    // Takes over the saved state of an earlier lobby after the scenes were rebuilt.
    bool RestoreScene(cLobbyScene* older);
    void RecvDeepLinkCommand(int iCommandType, int iParam1, int iParam2, int iParam3);
    void CheckDeepLinkProc(float dt);
    // The code the deep-link check gives a shop tab pair (0 when valid).
    static int CheckDeepLinkTabs(int mainTab, int subTab);
    int getDeepLinkParam1() const { return m_iParam1; }
    int getDeepLinkParam2() const { return m_iParam2; }
    int getDeepLinkParam3() const { return m_iParam3; }
    CCZqUILayer* getUI() const;
    CCZqUILayer* getUIFront() const;
    CCZqUILayer* getRightSlideButtonUI() const;
    void RemovePopup();
    void SetPreventTouchPopup();
    void RemovePreventTouchPopupSchedule(float dt);
    void UpdateRecordUI();
    void OnRecording(engine::Node* node, void* data);
    void StartMissionTutorialGuide();
    void checkSendFriendObserveList(float dt);
    bool getGoldCloverChecked() const { return m_GoldCloverChecked; }
    bool getMissionSystemUpdated() const { return m_MissionSystemUpdated; }
    void setMissionSystemUpdated(bool v) { m_MissionSystemUpdated = v; }
    bool getPrivateSetBalloonShown() const { return m_PrivateSetBalloonShown; }
    void setPrivateSetBalloonShown(bool v) { m_PrivateSetBalloonShown = v; }
    // How many times the content was built (each OnCreateLobby).

    // ---- maps of the message handlers ----
    static cFriendInfo* MapGet(std::map<std::string, cFriendInfo*>& map, const std::string& key);
    template <class T>
    static bool MapInsert(std::map<int64_t, T*>& map, int64_t key, T* value) {
        return map.emplace(key, value).second;
    }
    template <class T>
    static void MapRemove(std::map<int64_t, T*>& map, int64_t key) {
        auto it = map.find(key);
        if (it == map.end()) return;
        if (it->second) it->second->release();
        map.erase(it);
    }

    // ---- commands (cLobbySceneCommands.cpp) ----
    void OnCommand(engine::Node* control, void* name);
    void OnCommandEquip(engine::Node* control, void* name);
    void OnCommandGooglePlus(engine::Node* control, void* name);
    void OnCommandItemBuff(engine::Node* control, void* name);
    void OnCommandPrivateSkillLock(engine::Node* control, void* name);
    void disableCheerPointInfoPopup(engine::Node* popup);

    // ---- HUD, menus and tutorial guides (cLobbySceneHud.cpp; the HUD builds the menus) ----
    void UpdateMenuButton();
    void UpdateNewUI();
    void UpdateButton();
    void showAllButton(bool visible, bool animate);
    void UpdateRightSlideButton(int mode);
    void UpdateNewUI_RightSlideButton();
    void UpdateWorldTourBtnState();
    void CheckLuckyMileageBonus();
    void checkTutorialButtonEnbable();
    void ShowTutorialGuide();
    void ShowTutorialGuideEffect();

    // ---- card panel (cLobbySceneCardPanel.cpp) ----
    void UpdateEquip();
    void flipUiBg();
    void refreshEmblem();
    void updateEquipLuckyItem();
    void showPrivateSetLuckyItemBallon();

    // ---- ranking panel and friend rows (cLobbySceneRankPanel.cpp) ----
    void ChangeRankListType(int type);
    void ClearFriendList();
    void SetInfoUIFrontTab(CCZqUILayer* front);
    void UpdateFamilyEmblem();
    void RefreshFriendList();
    void UpdateFriendList();
    void UpdateMyInfo();
    void SendAskRankInfo(bool around);
    void RefreshLastWeekRank();
    void ShowLastweekRank();
    void UpdateRankingRewardButton();
    // Refreshes the countdown to the end of the ranking week (only when logged in): the text
    // of "s3579" with days, hours and minutes left, empty once the week has ended.
    void UpdateWeekClearTimeCounter();
    void UpdateGameInviteState();
    void StartFriendLoginStateRefresh() { StartUpdateFriendLoginState(); }
    void StopFriendLoginStateRefresh() { StopUpdateFriendLoginState(); }
    void checkScheduleOrVisibleObserveRefreshBtn(float dt);
    // With a detail record or a friend the user's detail popup, with neither the player's own.
    void showDetailUserInfoPopup(int kind, _FRIEND_DETAIL_INFO* detail, cFriendInfo* info);
    void showLobbyFriendListSortPopup(engine::Node* control);
    // The notice "v62_1048" with the seconds left of the observe list's cool-down.
    void showNotPassObserveRefreshTimeNoti(int64_t seconds);
    void showGoldCloverEvent();

    // ---- services: hidden shop, daily bonus game, mail, social points (cLobbySceneServices.cpp) ----
    void SendMailBoxList();
    void SendReceiveSPList();
    void SendSendSPList();
    void UpdateHiddenShop(float dt);
    void UpdateRequestHiddenShopInfo(float dt);
    void UpdateDailyBonusGameTime(float dt);
    void PlayAnimation_DailyBonusNotice();
    void checkGiftInfoPopup();
    void updateGiftInfoPopup(float dt);
    void ClearSpDataQueue();
    void UpdateGiftCount();
    void UpdateGiftPoint();
    void ShowMailBoxPopup(int tab);
    bool IsDailyGameServiceReady();
    bool IsHiddenShopServiceReady();

    // ---- attendance, banners and notices (cLobbySceneBanners.cpp) ----
    void InitCommonAttendaceEvent();
    bool IsDiaAttendaceServiceReady();
    bool GetIsActiveCommonAttendaceEvent(int kind);
    void ShowCommonAttendaceDisableMessage(int kind);
    // The diamond attendance popup of order 75: the one queued, or a new one.
    cDiaAttendanceBase* ShowDiaAttendaceEventPopup(bool first);
    void ShowAttendaceEventPopup();
    void UpdateCloseDiaAttendaceEventSchedule(float dt);
    void ShowRockPaperScissorsPopup();
    void CheckShowChangeRPGrade();
    void showEventBanner();
    void showGreetingTip();
    void showAutoPlayResult();
    void closeAutoPlayResult();
    void ShowBonusEvent(engine::Node* node);
    void showEventBuffTargetToolTip(engine::Node* control);
    void showItemBuffToolTip(engine::Node* control, int itemUID);
    // The count-down box of the event about to end.
    void showEventTimeoutBox();
    void hideEventTimeoutBox();

protected:
    cLobbyScene() : cSceneBase(SCENE_LOBBY) {}

private:
    // The handlers of the own account's record, currencies and inventories (cLobbySceneReceivePlayer.cpp).
    void RecvResultDailyCharacterCard(char* data, int length);
    void RecvRandomGoldCard(char* data, int length);
    void RecvItemRemoved(char* data, int length);
    void RecvUserInfo(char* data, int length);
    void RecvMentalityReward(char* data, int length);
    void RecvMyPicture(char* data, int length);
    void RecvAppReviewReward(char* data, int length);
    void RecvCardGift(char* data, int length);
    void RecvVipPeriodItem(char* data, int length);
    void RecvCardInventory(char* data, int length);
    void RecvSkillInventory(char* data, int length);
    void RecvNicknameChanged(char* data, int length);
    void RecvSPoint(char* data, int length);
    void RecvOption(char* data, int length);
    void RecvUpdateInstantItem(char* data, int length);
    void RecvCoin(char* data, int length);
    void RecvNewUserPackageExpire(char* data, int length);
    void RecvChatBlockTime(char* data, int length);
    void RecvChampionRecord(char* data, int length);
    void RecvChampionTicketCount(char* data, int length);
    void RecvCurrencyAdded(char* data, int length);
    // The handlers of the notices, result codes and server moves (cLobbySceneReceive.cpp).
    void RecvServerMessage(char* data, int length);
    void RecvLoginRefused(char* data, int length);
    void RecvResultCode(char* data, int length);
    void HandleResultCode(int code);
    void HandleOtherResultCode(int code);
    void HandleAutoJoinRetry(int code);
    void HandleNewPieceWarning(int code);
    void RecvTutorialCleared(char* data, int length);
    void RecvRestart(char* data, int length);
    void RecvWithdrawn(char* data, int length);
    void RecvServerMove(char* data, int length);
    void RecvForcedOptions(char* data, int length);
    void RecvItemModify(char* data, int length);
    void RecvFeatureSwitches(char* data, int length);
    void RecvNewVersion(char* data, int length);
    void RecvTutorialList(char* data, int length);
    void RecvServerTime(char* data, int length);
    void RecvCountryCode(char* data, int length);
    void RecvAchieveList(char* data, int length);
    void RecvAchieve(char* data, int length);
    void RecvTrackEvent(char* data, int length);
    void RecvCirculationPatch(char* data, int length);
    void showResultCodeErrorBox(int code);
    void sendFriendObserveListWhenReady();
    void resetDeckSelectState();
    void clearDeepLink();

    bool m_IsEquipFront = true;
    bool m_CheckQuiescence = false;
    bool m_AllRankMySort = false;
    bool m_CheckAllRankListADD = false;
    bool m_CheckIsUpAllRankListADD = false;
    int m_RankListType = 0;
    int m_AllRankPlayRank = 0;
    int m_AllRankPlayTotalUser = 0;
    int m_AllRankCurrencyType = 0;
    int64_t m_AllRankCurrencyValue = 0;
    int m_AllRankItemUID1 = 0;
    int m_AllRankItemUID2 = 0;
    USER_AUTOPLAY_HISTORY m_AutoPlayResult{};
    int m_WillShowSPointTag = 0;
    std::string m_WillShowFriendUid;
    int64_t m_WillShowHighScore = 0;
    int m_LobbyFriendListType = 0;
    bool m_CheckLastWeekRank = false;
    bool m_CheckLastWeekAllRank = false;
    int m_iCommandType = 0;
    int m_iParam1 = 0;
    int m_iParam2 = 0;
    int m_iParam3 = 0;
    std::deque<QueSpPopupData> m_spPopupQueue;
    bool m_GoldCloverChecked = false;
    bool m_MissionSystemUpdated = false;
    bool m_LobbyCreatedOnce = false;
    bool m_PrivateSetBalloonShown = false;

    // ---- button HUD, card panel, services and player-record messages ----
public:
    LobbyInteractionHud* getInteractionHud() const;
    void ShowTutorialGuideEffectStartGame();
    void NotShowTutorialGuideStartBtnEffect();
    void SetAllCloseTutorialGuideEffect();
    void UpdateShopButton();
    void bTestButtonCheck();
    void OnCloseOpendSlideButtonUI(engine::Node* node);
    void MakeNewUI_Right(CCZqUILayer* layer, const char* name, int group);
    void UpdateDiaAttendaceEventMenu(bool useGiven, bool enable);
    void SetEnableMenuButton(bool enable, CCZqUILayer* menu, const char* name);
    void CardSocketVisible(bool visible);
    void addMyEmblem();
    void ShowLuckyItemMaxEnhanceAlert();
    bool OpenHiddenShop();
    bool IsHiddenShopPopupAutoActiveState();
    void UpdateHiddenShopUI(bool offered);
    void EndHiddenShopCloseUI(engine::Node* node);
    void AddDailyBonusNextGameNotice();
    void AddDailyBonusNewGameNotice();
    void PlayEnd_DailyBonusNextGameNotice(engine::Node* node);
    void PlayEnd_DailyBonusNewGameNotice(engine::Node* node);
    void UpdateDailyBonusNextGameNotice();
    void OnCouponWebViewClose(engine::Node* node);
    engine::Node* GetMailBoxPopup() const;
    void SetFriendListEffectGiftCount(CCZqUILayer* layer);
    void PushSpData(int type, int value);
    QueSpPopupData PopSpData();
    void procSPointExpType(int type, int value);
    void showGiftInfoPopup();

    // ---- ranking panel, friend rows, watch list and the friend messages ----
public:
    static constexpr int kLoginCheckInterval = 60;
    // Builds the own bar into holder; with withCommands its buttons report to the lobby.
    void updateMyGameInfo(CCZqLayer* holder, bool withCommands);
    void playFriendListAnimation();
    void endFriendListAnimation();
    void endFriendListAnimationCallback(engine::Node* node);
    void endFriendlistAni(engine::Node* node);
    void updateRankTabButton();
    void ActionRankingRewardButton();
    void StopRankingRewardButton();
    void SendAskADDRankInfo(bool up);
    void AddRankScoreInfo(const UserScoreInfo* entry);
    void StartUpdateFriendLoginState();
    void StopUpdateFriendLoginState();
    void UpdateFriendLoginState(float dt);
    void setVisibleObserveRefreshButton(bool visible);
    void showNoObserveRoomNoti();
    void closeNoObserveNoti(engine::Node* node);
    void closeNotPassObserveRefreshNoti(engine::Node* node);
    void UpdateFriendListCloverButtons();
    void UpdateFriendListCheerUpButtons();
    cFriendInfo* CheckFriendListCloverButtonVisible(int64_t userUID);
    void playSendCheerUpPoint(int64_t userUID);
    void endSendCheerUpPoint(engine::Node* node);
    void updateFriendListAllObserveGameUi(bool playOpening, bool buttonsOnly);
    void RefreshFriendInfoScene();
    void SetFriendDetail(_FRIEND_DETAIL_INFO* detail);
    void showGoldCloverEvent(std::map<int64_t, cSendSocialPointInfo*>* sent);
    engine::Node* getGoldCloverEvent();
    void closeGoldCloverEventPopup();
    void updateObserveInfo(cFamilyMemberInfo* member, int64_t sendTime, int64_t popularPoint);
    CCZqUILayer* getRankPanel() const { return getUIFront(); }
    // Whether the weekly rows are the friend list's (child 44).
    cFriendListScene* getFriendListScene() const;

    int getAnimationSlotCount() const { return m_animationSlots; }

private:
    int m_animationSlots = 0;
    // The friend messages (cLobbySceneReceiveFriends.cpp and cLobbySceneReceiveSocial.cpp).
    void RecvFriendDetail(char* data, int length);
    void RecvAcceptSPoint(char* data, int length);
    void RecvSendSPoint(char* data, int length);
    void RecvInviteBusy(char* data, int length);
    void RecvFriendLoginList(char* data, int length);
    void RecvFriendLogin(char* data, int length, bool login);
    void RecvSendSPList(char* data, int length);
    void RecvReceiveSPList(char* data, int length);
    void RecvUserOption(char* data, int length);
    void RecvRoomInvite(char* data, int length);
    void RecvSnsInvite(char* data, int length);
    void RecvSPointExp(char* data, int length);
    void RecvBookMarkList(char* data, int length);
    void RecvBookMarkRelation(char* data, int length);
    void RecvBookMarkRemoved(char* data, int length);
    void RecvBookMarkUpdate(char* data, int length);
    void RecvInviteTimers(char* data, int length);
    void RecvReturnedFriends(char* data, int length);
    void RecvFacebookInviters(char* data, int length);
    void RecvInviteFriendState(char* data, int length);
    void closeInviteBusyAlert(engine::Node* node);
    void applyBookMarkRecord(const BookMarkFriendInfo& record);

    // ---- ranking, score and history messages; mail, event, attendance and mission messages ----
public:
    static constexpr int kCommonAttendCheckSize = 68;
    // Keeps the common attendance check answer for the attendance screens.
    void SetCommonAttendCheckResult(const char* record);
    const char* getCommonAttendCheckResult() const { return m_hasCommonAttendCheck ? m_commonAttendCheck : nullptr; }

private:
    void RecvRankReward(char* data, int length);
    void RecvAllRankReward(char* data, int length);
    void RecvAllRankPage(char* data, int length);
    void RecvFriendScores(char* data, int length, bool bookmarks);
    void RecvOneScore(char* data, int length);
    void RecvOwnScore(char* data, int length);
    void RecvScoreAfterGame(char* data, int length);
    void RecvNewWeek(char* data, int length);
    void RecvGameHistory(char* data, int length);
    void RecvNewGame(char* data, int length);
    void RecvAutoPlayResult(char* data, int length);
    void RecvLastWeekRewards(char* data, int length);
    void applyFriendScore(cFriendInfo* f, const UserScoreInfo& e, bool withRank, int lastWeekRank, bool bookmark);
    void applyOwnScore(const UserScoreInfo& e, bool withOptions);
    void RecvMailTaken(char* data, int length);
    void RecvNotices(char* data, int length);
    void RecvOneEvent(char* data, int length);
    void RecvOneEventProgress(char* data, int length);
    void RecvEventStop(char* data, int length);
    void RecvTakeAllMail(char* data, int length);
    void RecvNewMail(char* data, int length);
    void RecvMailPage(char* data, int length, bool limited);
    void RecvTermEvent(char* data, int length, bool trailing);
    void RecvTimeLineEvents(char* data, int length);
    void RecvWeekAttendance(char* data, int length);
    void RecvMonthAttendance(char* data, int length);
    void RecvEventList(char* data, int length);
    void RecvEventProgressList(char* data, int length);
    void RecvEventStopList(char* data, int length);
    void RecvAttendKind(char* data, int length, bool clearMissionMark);
    void RecvMissionReward(char* data, int length);
    void RecvDailyBonusGameInfo(char* data, int length);
    void RecvDailyBonusCardOpen(char* data, int length);
    void RecvDailyBonusStars(char* data, int length);
    void RecvDailyBonusResult(char* data, int length);
    void RecvCommonAttendCheck(char* data, int length);
    void stopEvent(int64_t sequence);
    void refreshMailLists();
    char m_commonAttendCheck[kCommonAttendCheckSize] = {};
    bool m_hasCommonAttendCheck = false;

    // ---- attendance events, banners, and the shop, watching and family messages ----
public:
    bool GetIsPossibleNextCommonAttendace(int type, bool countReward);
    bool GetIsPossibleCommonAttendaceToday(int type, int64_t now);
    int64_t GetCommonAttendCloseTimeByUser(int type);
    int64_t GetCommonAttendCloseTimeByEvent(int type);
    int64_t GetCommonAttendCloseTimeByLastAttend(int type);
    int64_t GetCommonAttendCloseTime(int type);
    int64_t GetCommonAttendCloseRemainingTime(int64_t closeTime);
    // The close the one-shot timer waits for: a completed event's end of day when that comes first.
    int64_t GetCommonAttendEffectiveClose(int type);
    bool GetIsPossibleShowCommonAttendace(bool needTutorials);
    int GetSelectDiaAttendaceDay();
    void ShowCommonAttendaceEventPopup(int type, bool first);
    void ShowFirstCommonAttendaceEventPopup();
    void UpdateCommonAttendProgressCloseTime();
    void SetCloseCommonAttendEventSchedule();
    void SetDiaAttendaceEventPushAlarm();
    void DeleteAllDiaAttendaceEventPushAlarm();
    // The close time the progress of a kind holds, as last recomputed (server seconds, 0 before).
    int64_t getCommonAttendCloseTimeOf(int type) const;
    void callbackCloseAutoPlayResult(engine::Node* node);
    void SetDaily(int64_t amount, class cRondelItem* card, class cSkillItem* luckyItem);
    // The greeting hint's settings key.
    static constexpr const char* kGreetingTipKey = "GREETING_TIP_SHOW_COUNT";

private:
    void RecvFreeBoxChoice(char* data, int length);
    void RecvEventStore(char* data, int length);
    void RecvCardMixSafety(char* data, int length);
    void RecvSubscriptions(char* data, int length);
    void RecvOwnedJewels(char* data, int length);
    void RecvBoundJewels(char* data, int length);
    void RecvGotJewels(char* data, int length);
    void RecvEventBuffs(char* data, int length);
    void RecvItemBuff(char* data, int length);
    void RecvItemBuffList(char* data, int length);
    void RecvRpsResult(char* data, int length);
    void RecvEventStoreBuyCounts(char* data, int length);
    void RecvRewardNotice(char* data, int length);
    void RecvLimitedSales(char* data, int length);
    void RecvMileageBuyCounts(char* data, int length);
    void RecvHiddenShop(char* data, int length);
    void RecvPackageTicket(char* data, int length);
    void RecvPackageTickets(char* data, int length);
    // The card scene's equip tab redraws after a buff change, unless a card is selected.
    void refreshCardSceneEquip();
    void RecvObserveList(char* data, int length);
    void RecvCheerUpSent(char* data, int length);
    void RecvEnterObserveRoom(char* data, int length);
    void RecvObserveEnded(char* data, int length);
    void RecvOwnCheerUp(char* data, int length);
    void RecvSentCheerUps(char* data, int length);
    void RecvFamilyNotice(char* data, int length);
    void RecvFamilyState(char* data, int length);
    void RecvFamilyInvite(char* data, int length);
    void RecvFamilyInviteList(char* data, int length);
    void RecvFamilyInviteDeleted(char* data, int length);

    // ---- the first-entry effect's and the lobby's shared panel fillers ----
public:
    // The social-point gauge and its texts in a ranking panel (the lobby's, or the first-entry
    // effect's picture of it).
    void FillGiftPointPanel(CCZqUILayer* panel);
};

