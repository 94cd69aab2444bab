#pragma once
// Message id ranges of the protocol and its version.

enum eNET_PACKET_RANGE {
    MIN_COMMON_PACKET = 100,  // heartbeat 100, its answer 101
    MIN_DATACENTER_PACKET = 500,
    MIN_DATACENTERGATE_PACKET = 700,
    MIN_RANK_PACKET = 1000,
    MIN_MASTER_PACKET = 1500,  // the client's master requests are 1501 and 1502
    MIN_MATCH_PACKET = 2000,
    MIN_FAMILY_PACKET = 2400,
    MIN_GAME_PACKET = 2500,
    RS_START = 2600,
    TS_START = 2700,
    MID1_GAME_PACKET = 2800,
    MID2_GAME_PACKET = 2900,
    MID3_GAME_PACKET = 3000,
    MID4_GAME_PACKET = 3100,
    MID5_GAME_PACKET = 3200,
    MIN_TREASURE_PACKET = 3800,
    BS_START = 3900,
    MIN_CLIENT_PACKET = 4000,
    MID1_CLIENT_PACKET = 4100,
    MID2_CLIENT_PACKET = 4200,
    MID3_CLIENT_PACKET = 4300,
    MID4_CLIENT_PACKET = 4400,
    MID5_CLIENT_PACKET = 4500,
    MID6_CLIENT_PACKET = 4600,
    MID7_CLIENT_PACKET = 4700,
    MID_VERSION40 = 5000,
    MID_GLOBAL = 6000,
    MID_CLIENT_VERSION40 = 7000,
    MID_CLIENT_GLOBAL = 8000,
    MID_SKILL_GAME_PACKET = 18000,
    MID_SKILL_CLIENT_PACKET = 19000,
    MID_MAP_GAME_PACKET = 20000,
    MID_MAP_CLIENT_PACKET = 21000,
};

enum eNET_VERSION {
    VERSION = 63,
    MIN_VERSION = 63,
};

// Message ids the client names in code, in a namespace of their own because the message classes
// carry the same names (CSC_RESULT_RPS is both the reader and its id). Requests carry the name
// of the request that sends them (SendCS_ASK_AUTO_MATCH sends netid::CS_ASK_AUTO_MATCH); answers
// and server messages the protocol's name where it has one, else a name for what they report.
// A new message adds its id here instead of writing the number where it is used.
namespace netid {
enum eNET_PACKET_ID : int {
    // both ways, on either server
    CS_HEARTBEAT = 100,      // "are you there"; answered with CS_HEARTBEAT_RES
    CS_HEARTBEAT_RES = 101,  // arms no reply time-out
    CSV_SERVERMSG = 102,     // a server notice

    // client to game server
    CS_ASK_LOGIN = 2800,
    CS_ASK_CREATEROOM = 2805,
    CS_ASK_OUTROOM = 2807,
    CS_ASK_AUTO_MATCH = 2903,
    CCS_SINGLE_MATCH_GIVEUP = 2906,
    CS_RECV_ALL_CURRENCY_IN_MAIL = 2930,
    CS_INSERT_AUTO_MATCH_ROOM = 3014,
    CS_RONDEL_ITEM_NICKNAME_RESET = 3016,
    CS_RONDEL_ITEM_SKILLINVEN_MAXCOUNT = 3017,
    CS_SET_OPTION = 3105,
    CS_ASK_LOGIN_FRIENDINFO = 3228,
    CS_LOGIN_STEP1 = 6003,  // login-stage requests whose bodies are still to come
    CS_LOGIN_STEP2 = 6004,
    CS_ASK_CUBE_ASSEMBLY_BEGIN = 6021,
    CS_ASK_CUBE_ASSEMBLY_END = 6022,
    CS_ASK_ALBUM_REWARD = 6031,
    CS_RONDEL_ITEM_CARDINVEN_MAXCOUNT = 6034,
    CS_MIX_SKILL_ITEM = 6035,
    CS_ASK_LOGIN_QUILLSTAR = 6043,  // the login with the publisher's account
    CS_FACEBOOK_INVITE_REGIST = 6048,
    CS_PLAY_RPS = 6081,
    CS_TREASURE_CARD_DICE_REVIVE = 6084,
    CS_ASK_NEW_COLLECTION = 6086,
    CS_BUFF_EXTEND = 6123,
    CS_BUFF_EXPIRED = 6124,
    CS_FRIEND_OBSERVE_LIST = 6125,
    CS_FAM_JOIN_ANS_LIST = 6138,
    CS_DECK_EQUIP = 6166,
    CS_CHANGE_DECK_NAME = 6167,
    CS_COPY_SINGLE_TO_DUAL = 6169,
    CS_SELECT_MAIN_DECK = 6170,
    CS_BUY_DECK_SLOT = 6171,
    CS_EQUIP_RECOMMEND_ITEMS = 6172,
    CS_DAILY_BONUS_GAME_CARD_OPEN = 6175,

    // game server to client
    SC_RESULT_DAILY_CHARACTER_CARD = 4011,
    SC_RESULT = 4100,                           // the generic result code (one int32)
    CSC_RECV_ALL_CURRENCY_IN_MAIL = 4238,
    SC_RONDEL_ITEM_SKILLINVEN_MAXCOUNT = 4319,  // the new lucky-item inventory size
    SC_LEAGUE_MATCHING = 4400,                  // a league match is being sought
    CSC_ASK_FRIEND_LIST = 4401,
    CSC_SPOINT_RECEIVE_LIST = 4405,
    CSC_RESULT_SCORE_RANK_INFO_LIST = 4406,
    CSC_INVITE_FRIEND = 4414,
    CSC_MAIL_BOX_LIST = 4416,
    SC_OPTION = 4501,                           // the three option bytes
    CSC_SNS_INVITE_FRIEND = 4502,
    CSC_UPDATE_SEND_SPOINT_EXP = 4504,
    CSC_UPDATE_INSTANT_ITEM = 4505,
    CSC_RESULT_BOOKMARK_WEEKSCORE_LIST = 4731,
    CSC_RESULT_CUBE_ASSEMBLY_BEGIN = 8019,
    CSC_RESULT_CUBE_ASSEMBLY_END = 8020,
    CSC_MAIL_BOX_TODAY_LIST = 8023,
    CSC_ATTEND_LIST = 8027,
    CSC_MADE_ALBUM_REWARD = 8031,
    CSCL45_MULTI_ATTEND_LIST = 8038,
    SC_RONDEL_ITEM_CARDINVEN_MAXCOUNT = 8039,   // the new card inventory size
    SC_MIX_SKILL_ITEM = 8040,                   // the lucky-item composite
    CSC_ITEM_BUFF_INFO = 8123,
    CSC_RESULT_RPS = 8125,
    CSC_NEW_COLLECTION_RESULT = 8130,
    CSC_RESULT_UNEQUIPED_JEWEL = 8162,
    CSC_SET_MAP_ROTATION = 8179,
    CSC_RESULT_CUBE_REWARD_LIST = 8182,
    SC_REWARD_NOTICE = 8186,
    CSC_TRAVEL_WORLD_TOUR_INFO = 8191,
    CSC_SENT_CHEERUP_POINT = 8211,
    SC_FAMILY_JOIN = 8224,                      // the answer to a family join
    SC_FAMILY_FURNITURE_UPDATE = 8242,
    SC_FAMILY_FURNITURE_EXTENSION = 8247,
    SC_UPDATE_DECK = 8263,
    SC_UPDATE_DECK_NAME = 8266,
    SC_ADD_DECK_SLOT_INFO = 8267,
    SC_DAILY_BONUS_GAME_CARD_OPEN = 8272,
};
}  // namespace netid
