#pragma once
// The network client: owns the master socket (login only) and the game socket, pumps both
// once a frame, keeps whole received messages in a 512,000-byte ring, opens at most one a
// frame (header checked, body descrambled and inflated) and hands its id and plain body to
// cSceneManager::RecvPacketProcess. Every request goes out through sendToGamePacket
// or sendToMasterPacket, which remember its id, arm the 25 s reply time-out and show the wait
// indicator the id asks for. A lost or failed connection ends in a disconnect notice whose
// closing reconnects or restarts the flow. The watchdogs (1 s tick, heartbeat, silence,
// time-outs, throttles) live in cNetWatchdog.cpp; the requests, one message each, in
// cNetLogin.cpp, cNetRoom.cpp, cNetMatch.cpp and cNetReward.cpp. Main thread only; nothing
// throws; a request that cannot be built or sent is dropped.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "wire/ClientSocket.h"
#include "wire/LoginRecords.h"
#include "wire/MatchRecords.h"
#include "wire/MsgBuffer.h"
#include "wire/PacketRecords.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "engine/Node.h"

class clProxySocket;
class RingBuffer;
class CCS_CHAT_REPORT;
class cJewelItem;
class cFriendInfo;
struct SEND_SPOINT_INFO;
struct stFAMILY_INFO;
struct stCS_FAM_SEARCH;
struct stCS_FAM_CHAT;
struct stCS_FAM_JOIN_ANS;

#define NET_PROPERTY(type, name)                            \
public:                                                     \
    virtual type get##name() const { return m_##name; }     \
    virtual void set##name(type const& v) { m_##name = v; } \
                                                            \
protected:                                                  \
    type m_##name{};

class cNet : public engine::Node, public IClientSocketEventDelegate {
public:
    // The kinds of disconnect notice (DisconnectType), named by what raises them; the kinds that
    // nothing raises yet are named by the text they show.
    enum eDISCONNECT_TYPE {
        DISCONNECT_LOST = 0,               // a connection was lost; some patch failures
        DISCONNECT_NO_CONNECTION = 1,      // no game connection, a failed connect, a login time-out
        DISCONNECT_FORCE_CLOSE = 2,        // the connections were closed on purpose
        DISCONNECT_PATCH_ERROR = 3,        // a patch error, shown with its code
        DISCONNECT_MAINTENANCE = 4,        // server maintenance
        DISCONNECT_TIMEOUT_LIMIT = 5,      // too many reply time-outs in a row
        DISCONNECT_ROOM_TIMEOUT = 6,       // a room or match request timed out
        DISCONNECT_NOTICE_SC1098 = 7,
        DISCONNECT_MATCH_ERROR = 8,        // a match error (code 104, 206, 23 or another); a patch failure
        DISCONNECT_MATCH_ERROR_SC7001 = 9, // a match error shown with "sc7001"; a patch failure
        DISCONNECT_MATCH_ERROR_SC4066 = 10,// a match error with the texts of kind 8
        DISCONNECT_NOTICE_SC6257 = 11,
        DISCONNECT_NOTICE_SC6258 = 12,
        DISCONNECT_LOBBY_ERROR = 13,       // a lobby error (the equipped card is missing)
    };
    // Limits of the client.
    enum {
        kRingSize = 512000,
        kWorkBufferSize = 512000,
        kConnectTimeout = 10,
        kHeartbeatSilence = 7,      // ticks without a receive before a heartbeat
        kHeartbeatInterval = 6,     // ticks since the last heartbeat
        kLowNetworkSilence = 14,    // ticks before the low-network notice
        kGiveUpSilence = 25,        // ticks before the connections are given up
        kTimeOutLimit = 5,          // consecutive reply time-outs
        kLowNetworkTag = 84,
        kLowNetworkZOrder = 268435455,
        kDisconnectNoticeTag = 221,
        kDisconnectNoticeZOrder = 1032,
        kMatchNoticeTag = 0x20000000,
        kDelayActionTag = 100,
    };
    static constexpr float kTickInterval = 1.0f;
    static constexpr float kReplyTimeout = 25.0f;
    static constexpr float kRestartDelay = 0.1f;

    // Wall-clock nanoseconds for the send throttles; steady clock by default.
    using WallClock = std::function<int64_t()>;

    NET_PROPERTY(int, RcvPacketSizeSum)
    NET_PROPERTY(int, SndPacketSizeSum)
    NET_PROPERTY(std::string, MasterIP)
    NET_PROPERTY(int, MasterPort)
    NET_PROPERTY(bool, ForceClose)
    NET_PROPERTY(unsigned, RecvTime)
    NET_PROPERTY(unsigned, SendTime)
    NET_PROPERTY(unsigned, LastHeartBestSendTime)
    NET_PROPERTY(unsigned, TotalTickCount)
    NET_PROPERTY(int, GameServerPort)
    NET_PROPERTY(int, DisconnectType)
    NET_PROPERTY(int, TimeOutCount)
    NET_PROPERTY(int, ReconnectCount)
    NET_PROPERTY(long, ReconnectTime)

public:
    // --- life ---
    static cNet* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    // --- connections ---
    void connectToMaster();
    void connectToGameServer(const char* host, unsigned short port);
    bool checkMasterScoket() const;
    bool checkServerScoket() const;
    void closeMasterServerSocket();
    void closeGameServerSocket();
    bool CloseAllSocket(bool emptyRing);
    bool ForceCloseAllSocket();
    clProxySocket* getMasterSocket() const { return m_pMasterSocket.get(); }
    clProxySocket* getGameSocket() const { return m_pGameSocket.get(); }

    // --- sending ---
    void sendToGamePacket(const void* msg, int len);
    void sendToMasterPacket(const void* msg, int len);
    void SendCM_HEARTBEAT_RES();
    void SendCS_HEARTBEAT_RES();
    void SendCS_HEARTBEAT();
    int getLastSendPacketID() const { return m_nLastSendPacketID; }
    int getLastRecvPacketID() const { return m_nLastRecvPacketID; }

    // --- login, connection and account requests (cNetLogin.cpp) ---
    // Sent only for a player id of at most 64 bytes; otherwise the "gs1203" disconnect box
    // and the master connection is closed.
    void SendMS_ASK_DESTSERVERINFO(int kind, const char* playerId, char flag);
    void SendCM_CHECK_SNSUID(const char* playerId, bool flag);
    void SendCS_ASK_LOGIN(const ASK_LOGININFO_QUILLSTAR* info);
    void SendCS_ASK_LOGIN(const ASK_LOGININFO* info);
    void SendCS_REFRESH_COMMONLOG();
    // Asks the game server to deliver pending rewards (a purchase or a promotion view's).
    void SendCS_REFRESH_BILLING_REWARD();
    void SendCS_CHECK_SNSUID(const char* playerId, bool flag);
    void SendCS_ASK_MAPKIND(int kind, const char* playerId);
    void SendCS_ASK_AUTH_EXTERNAL(int kind, const char* text, const char* key);
    void SendCS_CREATE_GAME_CHAR(int userNum, int item, const char* name, int nation);
    void SendCS_ASK_SERVERTIME();
    void SendCS_SERVER_TIME();
    void SendCS_ASK_PING_CHECK(const SScTurnChanged* turn);
    void SendCS_INGAME_REFRESH();
    void SendCS_CURRENCY_ADDED_ANS();
    void SendCS_ACCOUNT_WITHDRAWAL();
    void SendCS_SET_OPTION(const USER_OPTION* option);
    void SendCS_CHAGE_OPTIONDATA();
    void SendCS_CHAGE_ITEMMODIFYINFO();
    void SendCS_SET_MYPIC(int picture);
    void SendCS_CHANGE_GREETING(const char* text);
    void SendCS_USE_SNS(int kind, const char* text);
    void SendCS_SCRIPT_TUTORIAL(int step, bool flag);
    void SendCS_ASK_TUTORIAL_SKIP();
    void SendCS_APP_REVIEW_REWARD(bool flag);
    void SendCS_MENTALITYTEST_REWARD();
    void SendCS_ASK_USERAUTOPLAYHISTORY_DISPLAY_END();
    // The report message as the chat screen built it (a message owns its buffer, so it is
    // passed by reference rather than copied).
    void SendCS_CHAT_REPORT(CCS_CHAT_REPORT& report);

    // --- lobby, room and matching requests (cNetRoom.cpp) ---
    void SendCS_ASK_ENTERCHAN(int group, int channel, unsigned short flag);
    void SendCS_CONNECT_MOVECHAN(const CONNECT_MOVECHANINFO* info);
    void SendCS_ASK_CREATEROOM(bool flag, const ROOMINFO* room, int value, bool dualMode);
    void SendCS_ASK_ENTERROOM(int room, int UNum, long long roomKey, long long userUID);
    void SendCS_ASK_OUTROOM(int room, int UNum, long long userUID);
    void SendCS_ASK_AUTO_MATCH(char mode, int a, int b, int c, bool flag);
    void SendCS_FRIEND_MATCH();
    void SendCS_SINGLE_MATCH(int value, int difficulty);
    void SendCCS_SINGLE_MATCH_GIVEUP();
    void SendCS_SLOT_CHANGE(int slot, short value);
    void SendCS_INSERT_AUTO_MATCH_ROOM(int room);
    void SendCS_RESPONSE_INVITE(long long inviteUID, int answer, short a, short b);
    void SendCS_SELECT_TEAM(int UNum, int colour, char team);
    void SendCS_CHANGE_MAP(int mapKind);
    void SendCS_READY(int UNum, int colour, char state);
    void SendCS_ASK_STARTGAME(int room, int colour, long long userUID);
    void SendCS_SWITCH_DUAL_CONTROL_INROOM(bool on);
    void SendCS_ASK_ENTER_OBSERVE_ROOM(int room, int UNum, long long roomKey, long long userUID, long long a);
    void SendCS_ASK_LEAVE_OBSERVE_ROOM(int room, long long userUID);
    void SendCS_ASK_DONE_OBSERVE_LOAD();

    // --- match requests (cNetMatch.cpp); power is the gauge position, sent as power / 100 ---
    void SendCS_DECIDED_PLAY_TURN(int UNum, int colour, int order);
    void SendCS_DONE_THROW_DICE(int UNum, int colour, float power, int value);
    void SendCS_DONE_THROW_DICE_EFFECT(int UNum, int colour);
    void SendCS_DONE_MOVE_PLAYER(int UNum, int colour);
    void SendCS_DONE_THROW_LUCKY_ITEM_DICE(int colour, float power, int value);
    void SendCS_DONE_THROW_LUCKY_ITEM_DICE_EFFECT(int colour);
    void SendCS_DONE_THROW_MARIONETTE_DICE(int colour, float power, int value);
    void SendCS_DONE_THROW_MARIONETTE_DICE_EFFECT(int colour);
    void SendCS_AUTOPLAY(int UNum, int colour, char mode);
    void SendCS_USE_DICE_FUNC(int UNum, int colour, int func);
    void SendCS_CHANGE_STRUCT_SHOW(int UNum, int colour, int square, bool flag);
    void SendCS_CHANGE_STRUCT(int UNum, int colour, int square, bool flag, stSTRUCT_CELL cell);
    void SendCS_ISLAND_CHARGE_PAY(int UNum, int colour, int choice);
    void SendCS_SPACE_TRAVEL(int UNum, int colour, int square, bool flag);
    void SendCS_BLACKHOLE_CHOOSE(int UNum, int colour, int square, bool flag);
    // Exactly 40 flags, one per square; a null array sends 40 zero flags.
    void SendCS_SELL_FOR_TOLL(int UNum, int colour, bool flag, const bool* squares);
    void SendCS_ADD_LOAN(int UNum, int colour);
    void SendCS_TAKE_OVER(int UNum, int colour, int square, bool flag);
    void SendCS_TAX_CHECKED(int UNum, int colour);
    void SendCS_BANKRUPTCY(int UNum, int colour, bool flag);
    void SendCS_CREATE_OLYMPIC(int UNum, int colour, int square, bool flag);
    void SendCS_COST_YES_OR_NO_CHOICE_DONE(int colour, bool yes, int value);
    void SendCS_BUY_INSTANCE_ITEM_IN_GAME(int UNum, int colour, int item);
    void SendCS_CHANCE_CARD_CHECK(int UNum, int colour, bool a, bool b);
    void SendCS_KEEP_CHANCE_CARD_USE(int UNum, int colour, int card, bool flag);
    void SendCS_NET_CHANCE_CARD_CHOICE_DONE(int colour, int choice, bool a, bool b);
    void SendCS_ATTACK(int UNum, int attacker, bool flag, int card, int square, int target, int value);
    void SendCS_TARGET_PLAYER_CHOICE(int player, int target);
    void SendCS_BOKBULBOK_CARD_OK(int UNum, int colour);
    void SendCS_BOKBULBOK_TARGET_MAKE_OK(int UNum, int colour);
    void SendCS_BETTING_MACAU(int UNum, int colour, int a, int b, bool c, bool d);
    void SendCS_THEMEPARK_GATE_SELECT(int UNum, int colour, int gate);
    void SendCS_ATTACK_BOSS(int colour, float power, int value);
    void SendCS_ATTACK_BOSS_EFFECT(int colour);
    void SendCS_BETTING_PINBALL_EFFECT(int value);
    void SendCS_NET_BOSS_REGEN_EFFECT(int colour);
    void SendCS_LINE_WANT_MOVE(int a, int b);
    void SendCS_MOVE_SPACIAL_RGN_CHOICE_DONE(int colour, int square, bool flag);
    void SendCS_Shadow_Want_Forcemove(int colour, int square, bool flag);
    void SendCS_Remote_Take_Over(int colour, int square, bool flag);
    void SendCS_TRAVEL_MYLAND_MOVE_CHOICE(int a, int b, bool flag);
    void SendCS_DICE_RANGE_WNAT_MOVE(int a, int b, bool flag);
    void SendCS_STRATEGIC_WITHDRAWAL(int a, int b, bool flag);
    void SendCS_SPECIAL_RGN_MOVE_CHOICE(int player, int a, int b);
    void SendCS_SPECIAL_CHOICE_DONE(int player, int choice, int value);
    void SendCS_SKILL_ANSWER_CHOICE_DONE(int player, int square, int skill);
    void SendCS_TARGET_RGN_CHOICE_DONE(int player, int square, int a, int b);

    // --- reward, rank, event, league and treasure requests (cNetReward.cpp) ---
    void SendCS_ASK_USER_RANK_INFO();
    void SendCS_ASK_RANK_INFO(int a, int b);
    void SendCS_ASK_UPDATE_REWARD(int a, int b);
    void SendCS_ASK_UPDATE_ALLRANKREWARD(int rank);
    void SendCS_ASK_UPDATE_TOTALREWARD(int a, int b, int c);
    void SendCS_RANKING_BOAST(int kind);
    void SendCS_BUY_RANK_SCORE_SHIELD(const char* friendId);
    void SendCS_ASK_JOIN_REWARD_GAME_RESULT();
    void SendCS_ASK_ALBUM_REWARD(int album);
    void SendCS_EVENT_REWARD_SELF(long long seq, int value);
    void SendCS_COMMON_ATTEND_CHECK_REQUEST(int kind);
    void SendCS_PLAY_RPS(long long uid);
    void SendCS_DAILY_BONUS_GAME_INFO(stCS_DAILY_BONUS_GAME_INFO::eTYPE type);
    void SendCS_DAILY_BONUS_GAME_CARD_OPEN(int card);
    void SendCS_DAILY_BONUS_GAME_BUY_ADD_CHANCE(int value);
    void SendCS_DAILY_BONUS_GAME_RESULT();
    void SendCS_LEAGUE_ENTRANCE(int a, int b, int c);
    void SendCS_JACKPOT_LEAGUE_RANK_INFO();
    void SendCS_JACKPOT_LEAGUE_RANK_RANGE_INFO(int first, int last);
    void SendCS_JACKPOT_LEAGUE_RANK_REWARD();
    void SendCS_SELECT_WORLD_TOUR_REGION(int region);
    void SendCS_ASK_WORLD_TOUR_REWARD(int value, bool flag);
    void SendCS_ASK_INITIALIZE_WORLD_TOUR();
    void SendCS_TREASURE_LOGIN_INFO();
    // A null card or dice record goes out as an empty (all zero) slot.
    void SendCS_TREASURE_ATTACK_READY(int a, int b, const TreasureItem* card, const TreasureDiceLuckyItem* dice,
                                      int c, int d);
    void SendCS_TREASURE_ATTACK_START(const TreasureAttackInfo* info, int value);
    void SendCS_TREASURE_DEF_REG(int value, TreasureDefInfo info);
    void SendCS_TREASURE_GET_GAME_STATUS(int a, int b, int c);
    void SendCS_TREASURE_USER_SEARCH(int value);
    void SendCS_TREASURE_DEF_REWARD(int flag);
    // The three card slots in order; a null array sends three empty slots.
    void SendCS_TREASURE_SET_CARD(const TreasureItem* cards);
    void SendCS_TREASURE_CHANGE_DICE();
    void SendCS_TREASURE_DEF_CHECK();
    void SendCS_TREASURE_CARD_DICE_REVIVE(const std::vector<TreasureItem>& items, int a, int b);
    void SendCS_TREASURE_CARD_DICE_REVIVE(const TreasureItem& item, int a, int b);

    // --- item, card, lucky-item, deck and shop requests (cNetItem.cpp) ---
    // Store kinds of a purchase (GAME_STORE_TYPE); callers send 0 or 2.
    typedef int GAME_STORE_TYPE;
    // Mix kinds of a card mix (eRONDELITEM_MIX_TYPE); callers send 0, 1 or 2.
    typedef int eRONDELITEM_MIX_TYPE;
    void SendCS_BUY_RONDEL_ITEM(int storeRow, int UNum, int itemInfoUID, int count, bool sale, bool flag,
                                GAME_STORE_TYPE store, bool repeat);
    void SendCS_BUY_INSTANCE_ITEM(int UNum, int itemInfoUID, int count);
    void SendCS_BUY_RONDEL_ITEM_FRIEND_TICKET(int UNum, int itemInfoUID, int count);
    void SendCS_FREE_CHARGE_MONEY(bool flag);
    void SendCS_USE_CHARACTER_TICKET();
    void SendCS_USE_FREERANDOMBOX(int itemInfoUID);
    // Sends nothing, and shows the inventory-full box, when the box holds more lucky items than
    // the inventory has places.
    void SendCS_BUY_SKILL_BOX(int storeIndex, bool flag);
    void SendCS_LIMITED_SHOP_ITEM_LIST();
    void SendCS_PIECESTORE_DIBS(int storeIndex);
    void SendCS_COMMON_HIDDENSHOP_INFO_REQUEST();
    void SendCS_BUFF_EXTEND(const std::vector<int>& buffs);
    void SendCS_BUFF_EXPIRED(const std::vector<int>& buffs);
    void SendCS_EQUIP_RONDEL_ITEM(int UNum, int itemType, long long uid);
    // The first five UIDs of cards; a null array sends five zero UIDs.
    void SendCS_RONDEL_ITEM_CARD_MIX(int UNum, eRONDELITEM_MIX_TYPE mix, const long long* cards);
    void SendCS_RONDEL_ITEM_CARD_ENCHANT(long long card, std::vector<long long>& materials);
    void SendCS_RONDEL_ITEM_DICE_ENCHANT(int value, long long dice);
    void SendCS_RONDEL_ITEM_NICKNAME_RESET(int value, const char* name, bool flag, int value2);
    void SendCS_RONDEL_ITEM_CARDINVEN_MAXCOUNT(int itemInfoUID);
    void SendCS_RONDEL_ITEM_SKILLINVEN_MAXCOUNT(int itemInfoUID);
    void SendCS_ASK_RESELL_DICE(long long dice);
    void SendCS_RESELLING(const std::vector<long long>& cards);
    void SendCS_EXTEND_CARD_SOCKET(long long card, std::vector<long long>& materials, int unused);
    void SendCS_BIND_JEWEL_IN_SOCKET(long long card, int jewel, int socket);
    void SendCS_UNEQUIPED_JEWEL(long long card, int socket);
    void SendCS_ASK_JEWEL_RESELL(std::map<int, cJewelItem*>* jewels);
    void SendCS_ASK_JEWEL_TRADE(int box, std::map<int, cJewelItem*>& jewels);
    void SendCS_ASK_NEW_COLLECTION(int value, std::vector<long long>* uids);
    void SendCS_Perioditem_Reward(int kind, long long uid);
    void SendCS_SELECT_ITEM_MIX_SAFETY(bool flag, int value, long long a, long long b);
    void SendCS_EQUIP_SKILL_SLOT(int slot, long long uid);
    void SendCS_SELL_SKILL_ITEM(const std::vector<long long>& items);
    void SendCS_SKILL_ITEM_MULTI_ENHANCE(long long target, const std::vector<long long>& materials);
    void SendCS_MIX_SKILL_ITEM(long long a, long long b);
    void SendCS_DECK_EQUIP(int deckType, int deckNum, int slot, long long uid);
    void SendCS_CHANGE_DECK_NAME(int a, int b, int c, const char* name);
    void SendCS_COPY_EQUIP_TO_DECK(int deckType, int deckNum);
    void SendCS_COPY_SINGLE_TO_DUAL(int a, int b, int c, int d);
    void SendCS_SELECT_MAIN_DECK(int deckType, int deckNum);
    void SendCS_BUY_DECK_SLOT(int a, int b);
    void SendCS_EQUIP_RECOMMEND_ITEMS(std::vector<stDECK_INFO>& decks);
    void SendCS_ASK_CUBE_ASSEMBLY_BEGIN(long long cube, int slot, bool flag);
    void SendCS_ASK_CUBE_ASSEMBLY_END(long long cube, bool flag);
    void SendCS_ASK_CUBE_SELECT_REWARD(long long cube, const std::vector<SELECT_CUBE_REWARD_INFO>& choices, bool flag);


    // --- friend, mail, social-point and chat requests (cNetSocial.cpp) ---
    // Invite kinds (callers send 0 to 3) and observer kinds are the screens' and the server's.
    typedef int eInviteType;
    typedef int eSELECT_OBSERVER_TYPE;
    enum { kListBatch = 200, kUserIdWidth = 64, kMaxChatText = 65534 };  // a counted text holds its NUL in 16 bits
    static constexpr float kObserveBatchDelay = 0.01f;
    void SendCS_SPOINT_SEND_LIST();
    void SendCS_SPOINT_RECEIVE_LIST(long long lastUid);
    void SendCS_ASK_RECEIVED_SPOINT(long long a, long long b);
    void SendCS_ASK_SEND_SPOINT(const SEND_SPOINT_INFO* gifts, int count);
    void SendCS_MAIL_BOX_LIST(long long lastUid);
    void SendCS_MAIL_BOX_LIMIT_DATE_LIST(long long lastUid);
    void SendCS_RECEIVED_MAILBOX(long long mail);
    void SendCS_RECV_ALL_CURRENCY_IN_MAIL(long long lastUid);
    void SendCS_SEND_MAILBOX(int a, const char* text, int b, const char* text2, int c);
    // The own id and every playing friend, in batches of 200 ids 0.01 s apart.
    void SendCS_ASK_FRIEND_LIST();
    // One batch of the friend upload list (kind 1 goes out as 2); the rest stays queued.
    void SendFriendList(void* kind);
    void SendCS_ASK_FRIEND_INFO(int dbConnectId, long long userUID);
    void SendCS_ASK_LOGIN_FRIENDINFO();
    void SendCS_ASK_LOGIN_FRIENDINFO(long long uid);
    void SendCS_ASK_LOGIN_FRIENDINFO(std::vector<long long>& uids);
    void SendCS_ASK_LOGIN_BOOKMARK_FRIENDINFO();
    void SendCS_ADD_BOOKMARKFRIEND(long long uid);
    void SendCS_DEL_BOOKMARKFRIEND(long long uid);
    void SendCS_ASK_BOOKMARK_FRIEND_LIST();
    void SendCS_INVITE_FRIEND(long long uid, const std::string& name, int a, int b, eInviteType type, int c);
    void SendCS_SNS_INVITE_FRIEND(const char* id);
    void SendCS_Invite_FriendList();
    void SendCS_CHOICE_RETURN_RECOMMENDER(long long uid);
    void SendCS_FACEBOOK_INVITE_REGIST(const std::vector<std::string>& ids);
    void SendCS_ASK_FACEBOOK_INVITE_LIST(int value);
    void SendCS_ASK_FACEBOOK_INVITE_REWARD(long long uid);
    void SendCS_ASK_WEND_TIMELINE(long long uid, const char* text, const char* text2);
    void SendCS_CHATDATA(int a, long long uid, char kind, const char* text, int b, int c);
    void SendCS_SEND_CHEERUP_POINT(eSELECT_OBSERVER_TYPE type, int a, long long uid, const char* name, bool flag);
    void SendCS_ASK_SENT_CHEERUP_POINT_LIST();
    void SendCS_FRIEND_OBSERVE_LIST();
    void SendCS_FRIEND_OBSERVE_LIST(engine::Node* node);

    // --- family requests (cNetFamily.cpp) ---
    typedef int eFAMILY_JOIN_REQUEST_TYPE_ARG;
    void SendCS_FAM_SEARCH(stCS_FAM_SEARCH& search);
    void SendCS_FAM_CHECK_NAME(const std::string& name);
    void SendCS_FAM_CREATE(const std::string& name, const std::string& intro, stEMBLEM_INFO emblem, int playTime,
                           int area, int joinType);
    void SendCS_FAM_INFO(long long family, int kind);
    void SendCS_FAM_MEMBER_INFO(long long family);
    void SendCS_FAM_JOIN(long long family, eFAMILY_JOIN_REQUEST_TYPE_ARG type);
    void SendCS_FAM_LEAVE();
    void SendCS_FAM_JOIN_ANS_LIST(long long family, std::vector<stCS_FAM_JOIN_ANS>& answers);
    void SendCS_FAM_KICK(long long user);
    void SendCS_FAM_DESTROY();
    void SendCS_FAM_INFO_CHANGE(const stFAMILY_INFO* info);
    void SendCS_FAM_NAME(const std::string& name);
    void SendCS_FAM_EMBLEM(stEMBLEM_INFO emblem);
    void SendCS_FAM_PERMIT(const int* permits);
    void SendCS_FAM_MEMBER_GRADE(long long a, long long b, int grade);
    void SendCS_FAM_MEMBER_COLOR(int colour);
    void SendCS_FAM_RP_RECOVER();
    void SendCS_FAM_NOTI_READ();
    void SendCS_FAMILY_INVITE_OFFER(int a, long long user, const char* name);
    void SendCS_FAMILY_INVITE_OFFER_LIST();
    void SendCS_FAMILY_INVITE_REFUSAL(long long family);
    void SendCS_FAM_HOME_ENTER(long long family, int a, int b);
    void SendCS_FAM_HOME_MOVE(int a, int b);
    void SendCS_FAM_HOME_EXIT();
    void SendCS_FAM_CHAT(stCS_FAM_CHAT& chat);
    // At most one in 2 s (server time); the stored time and type are the last sent.
    void SendCS_FAM_CHAT_LASTTIME(int type, long long time);
    void SendCS_FAMILY_SPOINT_SEND_LIST();
    void SendCS_FAMILY_RANK(long long family);
    void SendCS_FAMILY_RANK_RANGE(int first, int last);
    void SendCS_FAMILY_CHANGE_FURNITURE(long long furniture, int value);
    void SendCS_FAMILY_FURNITURE_GET_BUFF();
    void SendCS_FAMILY_FUNITURE_BUFFCOUNT();
    void SendCS_FAMILY_MISSION_REWARD(int64_t famId, int missionCD, int day, int step);
    void SendCS_FAMILY_MISSION_ACCRUE_RING();
    void SendCS_FAMILY_OBSERVE_LIST();
    void SendCS_FAMILY_OBSERVE_LIST(engine::Node* node);

    // --- pump ---
    void startPacketProcess();
    void stopPacketProcess();
    void updatePorcessPacket(float dt);
    void processPacketCallback();
    int getRingReadAvail() const;
    int getTotalTakenFromRing() const { return m_nTotalTaken; }

    // --- socket delegate ---
    void OnConnect(clClientSocket* socket) override;
    void OnDisConnect(clClientSocket* socket) override;
    void OnRecvPacket(clClientSocket* socket) override;
    void OnCompletePacket(clClientSocket* socket, char* data, int len) override;
    void OnError(clClientSocket* socket, _ERROR error) override;
    bool CanAcceptPacket(clClientSocket* socket, int len) override;

    // --- indicators ---
    void ShowIndicator(int id);
    void HideIndicator(int id);

    // --- notices ---
    void ShowServerMaintenance(const char* title, const char* message);
    void ShowMessageBoxDisconnect(int type, int code, const std::string& message, const std::string& title);
    void OnCloseDisconnectPopup(engine::Node* node);
    void DisConnectScene(engine::Node* node, void* data);
    void StartDisConnectAction(engine::Node* node);
    void OnDoubleConnectCommand(engine::Node* node, void* data);
    void removeAllWebView(engine::Node* node);

    // --- watchdogs (cNetWatchdog.cpp) ---
    void updateOneScePorcessPacket(float dt);
    bool checkSendHeartBeatTime();
    bool checkRecvTime();
    void ShowLowNetworkMessage();
    void RemoveLowNetworkMessage();
    void startTimeOutProcess();
    void stopTimeOutProcess();
    bool isTimeOutRunning() const;
    void timeoutPacket(float dt);
    bool isPacket_SentInSec(int id, float seconds);
    void updateSendPacket(int id);
    void resetPacketSendTime(int id);
    bool checkSendTimeCompare(long last, long period) const;

    // --- seams ---
    void setWallClock(WallClock clock) { m_wallClock = std::move(clock); }
    // Applied to every socket the client makes (tests inject a clock).
    void setSocketFactoryHook(std::function<void(clClientSocket*)> hook) { m_socketHook = std::move(hook); }

protected:
    cNet();
    ~cNet() override;
    bool init() override;

private:
    std::unique_ptr<clProxySocket> makeSocket();
    void destroySocket(std::unique_ptr<clProxySocket>& socket);
    bool processPacket();
    void drainSocketBacklog(clProxySocket* socket, bool& backlog);
    int64_t wallNow() const;
    int sendOn(clProxySocket* socket, const void* msg, int len);

    std::unique_ptr<RingBuffer> m_pRing;
    int m_nTotalTaken = 0;
    CBufferUnit m_workBuffer;
    int m_nLastSendPacketID = 0;
    int m_nLastRecvPacketID = 0;
    std::unique_ptr<clProxySocket> m_pMasterSocket;  // null when closed
    std::unique_ptr<clProxySocket> m_pGameSocket;
    std::map<int, int64_t> m_sendTimes;  // id -> wall-clock ns of its last unthrottled send
    bool m_bPumping = false;
    // Per socket (master, game): it holds a whole message the ring could not take.
    bool m_bMasterBacklog = false;
    bool m_bGameBacklog = false;
    bool m_bDrainingBacklog = false;
    WallClock m_wallClock;
    std::function<void(clClientSocket*)> m_socketHook;
    // The batched friend and observe lists (cNetSocial.cpp); empty between requests.
    void sendObserveBatch(uint8_t kind, void (cNet::*next)(engine::Node*));
    void sendFriendBatch(int kind);
    void sendNextFriendBatch(engine::Node* node);
    std::vector<cFriendInfo*> m_friendUploadList;  // retained while queued
    int m_friendBatchKind = 0;
    std::vector<std::string> m_pendingObserveList;
};

#undef NET_PROPERTY
