#pragma once
// The room scene (id 9): up to four players gather before a match. One slot a seat, the
// room's item and deck panel, chat and friend invitation, start/ready/leave; the leave timer
// that removes a master who does not start in time (and everybody once the server's start
// time-out runs); the entry conditions of the channel. The server's room messages are handled
// in cRoomSceneReceive.cpp whichever scene is shown.
#include <cstdint>
#include <map>
#include <string>

#include "screens/Chat/cChatUiPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "model/Data/GlobalGameConstants.h"

namespace engine {
class Scene;
class Ref;
}
class cRoomUserSlot;
class cPlayer;
struct ROOMINFO;
struct _ITEM_INFO;

// Why the player left the room on its own side (shown by the next scene).
enum KICKUSER_DESC : int {
    KICKUSER_NONE = 0,
    KICKUSER_TIMEOUT = 1,
    KICKUSER_TICKET_SEED_MACAU = 2,
    KICKUSER_TICKET_SEED_LASVEGAS = 3,
    KICKUSER_SP = 4,
    KICKUSER_GOLD_AND_TICKET = 5,
};

enum READY_STATE : int {
    READY_STATE_LOADING = 0,
    READY_STATE_NONE = 1,
    READY_STATE_READY = 2,
    READY_STATE_RESULT = 3,
};

enum CTEAM_FLAG : int {
    CTEAM_SINGLE = 0,
    CTEAM_TEAM = 1,
    CTEAM_AUTOSINGLE = 2,
    CTEAM_LOSE_USER_AI_MATCH = 3,
};

class cRoomScene : public cSceneBase {
public:
    static constexpr int tagROOM_UILAYER = 182;
    static constexpr int tagROOM_UILAYER_Node_CCZqUILayerEx_TIMEOUTTIMER = 176;
    static constexpr int tagROOM_ROOT_CCZqSprite_CLOVERUSE = 186;
    static constexpr int tagROOM_ROOT_CCZqSprite_TICKET_USE = 187;
    static constexpr int tagROOM_instant_EQUIP_DETAIL_VIEW_Layer = 189;
    static constexpr int tagROOM_DUAL_NOT_HAVE_SLOT = 179;
    static constexpr int tagROOM_DUAL_CONVERT_TIMER = 180;
    static constexpr int tagPOPMGR_instant_cRoomFriendListPopup = 350;
    static constexpr int tagPOPMGR_instant_cFriendPlayTicketPopup = 351;
    static constexpr int tagPOPMGR_instant_cPlayTicketInfoPopup = 354;
    static constexpr int tagPOPMGR_instant_cMessageBox_Chat_Enable_Confirm = 360;
    static constexpr int tagPOPMGR_instant_cMessageBox_Guest_Chat_Error = 361;
    static constexpr int tagPOPMGR_instant_cMessageBox_RANDOMQUESTION = 363;
    static constexpr int tagPOPMGR_instant_cShopPopUp = 284;
    static constexpr int tagSCENE_LEAGUE_cLeagueMatchingPopup = 303;
    static constexpr int tagPOPMGR_instant_cNameInputPopup = 224;
    static constexpr int tagPOPMGR_instant_cBookMarkNoticeBox_Error = 530;
    static constexpr int tagPOPMGR_instant_cBookMarkNoticeBox = 529;
    static constexpr int tagPOPMGR_instant_FamilyManagement = 637;
    // Order popups of the popup manager.
    static constexpr int kOrderAutoMatchTimeover = 2;
    static constexpr int kOrderLosingStreakEvent = 5;
    static constexpr int popup_order_seed_ticket = 7;
    static constexpr int popup_order_need_clover_roomscene = 8;
    static constexpr int popup_order_room_kickout_popup = 58;
    static constexpr int popup_order_main_deck_select_popup = 60;
    static constexpr float kReadyTimeLimit = 11.0f;
    static constexpr const char* kFile = "spr/room.zqspr";

    static engine::Scene* scene();
    static cRoomScene* node();

    // ---- accessors ----
    virtual class cRoomItemScene* getRoomItemScene() const { return m_roomItemScene; }
    // Not retained: the panel is a child of the room's layout, which drops it on a rebuild.
    virtual void setRoomItemScene(class cRoomItemScene* panel) { m_roomItemScene = panel; }
    virtual bool getRefuseChat() const { return m_refuseChat; }
    virtual void setRefuseChat(bool refuse) { m_refuseChat = refuse; }
    virtual cChatUiPopup::E_CHAT_TAB getSelectChatTab() const { return m_selectChatTab; }
    virtual void setSelectChatTab(cChatUiPopup::E_CHAT_TAB tab) { m_selectChatTab = tab; }
    virtual bool getDualConvert() const { return m_dualConvert; }
    virtual void setDualConvert(bool pending) { m_dualConvert = pending; }
    // Kept across a trip to the deck editor: the dual deck in front and how the editor was left
    // (0 none, 1 from the dual deck popup, 2 from the panel).
    virtual int getDualDeckMainSlot() const { return m_dualDeckMainSlot; }
    virtual void setDualDeckMainSlot(int slot) { m_dualDeckMainSlot = slot; }
    virtual int getDeckEditReturnType() const { return m_deckEditReturnType; }
    virtual void setDeckEditReturnType(int type) { m_deckEditReturnType = type; }

    // ---- scene ----
    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void OnDisconnect() override;
    void OnReconnectBeforeProcess() override {}
    void OnReconnectAfterProcess() override;
    void OnReceive(int id, char* body, int length) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    // The gold the panel's ticked items will take, so the top bar shows what is left (defined
    // with the panel).
    long long getReservedCurrency(int kind) override;

    CCZqUILayer* getRoomUI() const;
    cRoomUserSlot* getSlot(int seat) const { return seat >= 0 && seat < 4 ? m_slots[seat] : nullptr; }

    // ---- screen ----
    void UpdateRoomScene();
    void BuildUserSlot();
    void ClearUserSlot();
    void UpdateInfo();
    void UpdatePlayerInfo();
    void UpdateButton();
    void UpdateFriendPlayTicket();
    bool CheckStartEnable();
    static bool checkAllReady();
    bool CheckRandomEnable();
    void UpdateGoldCardInfo();
    // The item shop's buy popup of an item (instant popup 284) over the given scene, the current one
    // (the room while it is shown) without one.
    static void ShowPopUp(int itemId, _ITEM_INFO* item, bool flag, cSceneBase* parent = nullptr);
    void ShowTutorialGuideEffectStartBtn(bool show);
    void CheckTutorialPlay();

    // ---- leave timer ----
    void StartReadyCheck();
    void EndReadyCheck();
    void updateCheckOutRoom(float dt);
    void CreateTimer(float time);
    static void RemoveTimer();
    static void setLeaveTimerScheduled(bool on);
    // The scene whose command handler the timer display routes to (null outside the room and
    // the scenes it visits: cards 12, dice 13, lucky items 15, decks 32).
    static cSceneBase* GetTimerCommand(engine::Node* scene);
    void onTimerCommand(engine::Node* node, void* command);

    // ---- start ----
    void SetStartEffect();
    void StartGame(engine::Node* node);
    void onStartEffectEnded(engine::Node* node);
    void GetPlayConditionFlag(bool& ticket, bool& canBuy, bool& clover);
    void CheckTicketAndCloverBuyPopup(bool ticket, bool canBuy, bool clover);
    void CheckAutoMatchTimeover(float dt);
    void queueCloverPopup();
    void queueTicketPopup();

    // ---- commands ----
    void OnCommand(engine::Node* node, void* command);
    void callbackGameStart(engine::Node* node, void* command);
    void callbackGameReady(engine::Node* node, void* command);
    void callbackEnableChat(engine::Node* node, void* command);
    void callbackGuestChat(engine::Node* node, void* command);
    void OnCommandRandomMatch(engine::Node* node, void* command);
    void OnCommandNeedCloverPop(engine::Node* node, void* command);
    // The deck checks of start and ready; false (with the explanation shown) stops the command.
    bool CheckDecks();
    void sendStartGame();
    void sendReady();

    // ---- leaving ----
    void OnOutRoomSelf();
    void OnOutRoom();
    void OnKickUser();
    void delayedOutRoom(float dt);
    void ReceiveOutRoom();

    // ---- friends, chat, other ----
    void ShowRandomMatch();
    void ShowFriendList(bool show);
    static void UpdateFriendList();
    static bool CheckFriendList();
    void SetChatMsg(int64_t userId, const std::string& text, int kind, int messageType);
    void SetPlayerInfoAsBookmarkFriend(int64_t userId, int state);
    // Loads a member's picture in the seat of the player with that SNS id text (as the scene
    // manager hands it on).
    void UpdateUserPicture(const std::string& snsUID, const std::string& url);

    static float m_readyTime;
    static bool m_StartTimeOut;

    // The seat's in-game player (null for a seat outside 0-3 or without a record).
    static cPlayer* seatPlayer(int seat);
    static cPlayer* me();
    static bool isMe(const cPlayer* player);
    static bool amMaster();
    static bool isFriendsRoom();
    static int readyStateOf(const cPlayer* player);

protected:
    cRoomScene() : cSceneBase(SCENE_ROOM) {}

private:
    void receiveReadyState(const char* data, int length);
    void receiveLeavingPlayer(const char* data, int length);
    void receiveMasterChange(const char* data, int length);
    void receiveEnteringPlayer(const char* data, int length);
    void receiveTeams(const char* data, int length);
    void receivePlayerState(const char* data, int length);
    void receiveGameStart();
    void receiveMatched();
    void receiveDeckName(const char* data, int length);
    void receiveCharInfo(const char* data, int length);
    void receiveLoginList(const char* data, int length, bool bookmarks);
    void receiveFamilyMembers(const char* data, int length);
    void showMatchAlert();
    void checkRandomGuide();
    void showPieceAlert();

    cRoomUserSlot* m_slots[4] = {nullptr, nullptr, nullptr, nullptr};
    class cRoomItemScene* m_roomItemScene = nullptr;
    bool m_refuseChat = false;
    cChatUiPopup::E_CHAT_TAB m_selectChatTab{};
    bool m_dualConvert = false;
    int m_dualDeckMainSlot = 0;
    int m_deckEditReturnType = 0;
    bool m_returning = false;
    bool m_secondFlag = false;
    bool m_cloverEffect = false;

    // ---- the match scene's hand-over ----
public:
    // The room opens without its start effect (the losing-streak computer match asks for it).
    void setSkipStartEffect(bool skip) { m_skipStartEffect = skip; }
    bool getSkipStartEffect() const { return m_skipStartEffect; }

private:
    bool m_skipStartEffect = false;
};
