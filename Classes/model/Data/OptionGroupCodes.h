/*
 * Gives names to the numeric codes used inside each option group. Numbering restarts at 0 in each
 * enum, so a code means something only together with its group: 1 is OPT_FAMILY_MaxFamilyRing in
 * one and OPT_DECK_Max_Normal_Deck_Count in another. The enums are unscoped, so constants convert
 * to int without a cast and their names must be unique across the header. The asserts at the end
 * pin the code count of each enum.
 */
#pragma once
// The named codes within each option group, numbered 0, 1, 2 … in order; the last constant of
// each list is the group's code count.

enum eOG_FAMILY_CODE {
    // A placeholder at 0; the usable family codes start at 1. Not all groups do this, so 0 cannot
    // be taken as "no code" in general.
    OPT_FAMILY_None = 0,
    OPT_FAMILY_MaxFamilyRing = 1,
    OPT_FAMILY_Initialize_Create_Family_Ring = 2,
    OPT_FAMILY_MaxDailyGetFamilyRing = 3,
    OPT_FAMILY_SearchLimitCount = 4,
    OPT_FAMILY_Invite_Resend_Enable_Time = 5,
    OPT_FAMILY_Invite_Exprie_Time = 6,
    OPT_FAMILY_KickPenaltyTime = 7,
    OPT_FAMILY_LeavePenaltyTime = 8,
    OPT_FAMILY_CreateLimitLv = 9,
    OPT_FAMILY_CreateCurrencyType = 10,
    OPT_FAMILY_CreateCurrencyValue = 11,
    OPT_FAMILY_CreateJoinType = 12,
    OPT_FAMILY_MaxMemberCount = 13,
    OPT_FAMILY_ReadyMemberMaxCount = 14,
    OPT_FAMILY_RpRechargeMax = 15,
    OPT_FAMILY_RpRechargeSecond = 16,
    OPT_FAMILY_RpRechargeValue = 17,
    OPT_FAMILY_ChatSaveHour = 18,
    OPT_FAMILY_ChatSaveCount = 19,
    OPT_FAMILY_ChatPageCount = 20,
    OPT_FAMILY_ChatStaySecond = 21,
    OPT_FAMILY_RenameCurrencyType = 22,
    OPT_FAMILY_RenameCurrencyValue = 23,
    OPT_FAMILY_ReEmblemCurrencyType = 24,
    OPT_FAMILY_ReEmblemCurrencyValue = 25,
    OPT_FAMILY_Ranking_Point_Scale_Value = 26,
    OPT_FAMILY_SendCloverSpoint = 27,
    OPT_FAMILY_MissionActive_Condition = 28,
    OPT_FAMILY_MissionActive_LevelPoint_GameUse = 29,
    // Four consecutive codes in the order X min, X max, Y min, Y max; mixing up the middle two
    // would swap a horizontal limit with a vertical one.
    OPT_FAMILY_DefaultHomePosition_X_Min = 30,
    OPT_FAMILY_DefaultHomePosition_X_Max = 31,
    OPT_FAMILY_DefaultHomePosition_Y_Min = 32,
    OPT_FAMILY_DefaultHomePosition_Y_Max = 33,
    OPT_FAMILY_Player_NickName_UI_Head_Top_On = 34,
    OPT_FAMILY_Player_Move_Jump_Distance_Interval = 35,
    OPT_FAMILY_Player_Move_Jump_Height = 36,
    OPT_FAMILY_Player_Move_Time_Per_1Jump_Interval = 37,
    OPT_FAMILY_Player_Move_Request_Interval = 38,
    OPT_FAMILY_Home_Player_Front_Max_Scale = 39,
    OPT_FAMILY_Home_Player_Rear_Min_Scale = 40,
    OPT_FAMILY_Emoticon_Scale = 41,
    OPT_FAMILY_Home_Floor_Distance_Y = 42,
    OPT_FAMILY_Mission_Reward_Ring_Accrue_Rate = 43,
    OPT_FAMILY_Family_Ranking_Name_Search_List_Count = 44,
    OPT_FAMILY_Family_Search_List_Count = 45,
    OPT_FAMILY_Player_Login_Ring_Reward = 46,
    OPT_FAMILY_Family_Ranking_SearchRange = 47,
    OPT_FAMILY_Info_Control_Myboard = 48,
    OPT_FAMILY_Info_Control_Storage = 49,
    OPT_FAMILY_Info_Control_Furniture = 50,
    OPT_FAMILY_Info_Control_HomeUserName = 51,
    OPT_FAMILY_Info_Control_FamilyRingValue = 52,
    OPT_FAMILY_Search_MinPeople = 53,
    // One past the last code, so valid codes satisfy code < OPT_FAMILY_MAX. A new code takes 54
    // and this becomes 55, along with the assert below.
    OPT_FAMILY_MAX = 54,
};

enum eOG_OBSERVER_CODE {
    // Placeholder, as in the family group: OPT_OBSERVER_MAX is 9 but only codes 1 to 8 name an
    // option.
    OPT_OBSERVER_NONE = 0,
    OPT_OBSERVER_FRIEND_RANKING_LIST_REFRESH = 1,
    OPT_OBSERVER_ACTIVATE = 2,
    OPT_OBSERVER_SEND_CHEER_UP_CYCLE = 3,
    OPT_OBSERVER_CHARGE_CHEERP_UP_CYCLE = 4,
    OPT_OBSERVER_DIA_PRICE_OF_CHEER_UP_POINT = 5,
    OPT_OBSERVER_SEND_CHEERUP_BONUSSPOINT = 6,
    OPT_OBSERVER_CHEERUP_GIFT_POPULARPOINT = 7,
    OPT_OBSERVER_LIMIT_SEND_CHEER_UP_IN_DAY = 8,
    OPT_OBSERVER_MAX = 9,
};

enum eOG_DECK_CODE {
    OPT_DECK_None = 0,
    // The maximum counts (1 and 2) and the initial counts (4 and 5) are separate codes, each with
    // a normal and a dual form.
    OPT_DECK_Max_Normal_Deck_Count = 1,
    OPT_DECK_Max_Dual_Deck_Count = 2,
    OPT_DECK_Change_DeckName_ItemUID = 3,
    OPT_DECK_Init_Normal_Deck_Count = 4,
    OPT_DECK_Init_Dual_Deck_Count = 5,
    OPT_DECK_MAX = 6,
};

enum eOG_SKILL_CODE {
    OPT_SKILL_None = 0,
    OPT_SKILL_REVERSAL_SCAFFOLING_EFFECT_SEC = 1,
    OPT_SKILL_MAX = 2,
};

enum eOG_RP_MATCHING_CODE {
    // Here 0 is a real option, not a placeholder, so a zero-initialised code already selects the
    // ticket switch.
    OPT_AutoMatchingTicket_OnOff = 0,
    OPT_AutoMatching_PlayTimes = 1,
    OPT_AutoMatchingRPBonus_OnOff = 2,
    OPT_AutoMatchingAlwaysFirstClass = 3,
    OPT_AutoMatching_MAX = 4,
};

enum eOG_STORE_CODE {
    OPT_STORE_None = 0,
    OPT_STORE_MaxNewCurrency = 1,
    // code 2 has no name
    OPT_STORE_MAX = 3,
};

enum eOG_MAP_CODE {
    // Another group whose code 0 is a real option.
    OPT_MAP_MyPet_Create_Effect_Sec = 0,
    OPT_MAP_MyPet_EmptyStruct_BuildCount = 1,
    OPT_MAP_MyPet_Pet_AutoBuildCount = 2,
    OPT_MAP_MyPet_Pet_PassMoney_GainPer = 3,
    OPT_MAP_MyPet_Use_BuildLandmark_OwnerChange = 4,
    OPT_MAP_MyPet_MiniPet_Max_Cnt = 5,
    OPT_MAP_MyPet_MiniPet_Paint_Turn_Cnt = 6,
    OPT_MAP_MyPet_OwnerChange_MiniPet_Kill = 7,
    OPT_MAP_Planet_Select_Range = 8,
    OPT_MAP_WinterFestival_CreateItem_Turn = 9,
    OPT_MAP_WinterFestival_ItemCreate_DealyTime = 10,
    OPT_MAP_Taxi_Create_Delay = 11,
    OPT_MAP_Taxi_Create_Position = 12,
    // The codes for 2, 3 and 4 follow each other, so count n is at 13 + (n − 2): 4 gives 15. The
    // team code 16 comes next and would be hit by n = 5, so n needs a bound.
    OPT_MAP_Taxi_Win_Pass_Start_Cnt_2 = 13,
    OPT_MAP_Taxi_Win_Pass_Start_Cnt_3 = 14,
    OPT_MAP_Taxi_Win_Pass_Start_Cnt_4 = 15,
    OPT_MAP_Taxi_Win_Pass_Start_Cnt_Team = 16,
    OPT_MAP_Taxi_MiniGame_Openning_Sec = 17,
    OPT_MAP_Taxi_MiniGame_Check_Duple = 18,
    OPT_MAP_MAX = 19,
};

// OG_PLAY_WIN_MULTI_BANKRUPT: one code, a percentage its readers divide by 100; OG_PLAY_WIN_MULTI
// codes are numbered by the readers' own index.
constexpr int MAX_OG_PLAY_WIN_MULTI_BANKRUPT = 1;

enum eOG_LOSE_CONSECUTIVE_CODE {
    OPT_LOSE_CONSECUTIVE_MIN_DEFEAT = 0,
    OPT_LOSE_CONSECUTIVE_MATCH_REWARD = 1,
    // MAP1 to MAP5 must stay consecutive for access as MAP1 + i with i from 0 to 4; i = 4 gives
    // code 6, and i = 5 would already be UI_LOCATION.
    OPT_LOSE_CONSECUTIVE_MATCH_MAP1 = 2,
    OPT_LOSE_CONSECUTIVE_MATCH_MAP2 = 3,
    OPT_LOSE_CONSECUTIVE_MATCH_MAP3 = 4,
    OPT_LOSE_CONSECUTIVE_MATCH_MAP4 = 5,
    OPT_LOSE_CONSECUTIVE_MATCH_MAP5 = 6,
    OPT_LOSE_CONSECUTIVE_UI_LOCATION = 7,
    OPT_LOSE_CONSECUTIVE_UI_ACTIVATION = 8,
    // Three counts followed by three item ids: slot i (0 to 2) has its count at 9 + i and its item
    // at 12 + i, so slot 1 uses codes 10 and 13.
    OPT_LOSE_CONSECUTIVE_BUF_COUNT1 = 9,
    OPT_LOSE_CONSECUTIVE_BUF_COUNT2 = 10,
    OPT_LOSE_CONSECUTIVE_BUF_COUNT3 = 11,
    OPT_LOSE_CONSECUTIVE_BUF_ITEMID1 = 12,
    OPT_LOSE_CONSECUTIVE_BUF_ITEMID2 = 13,
    OPT_LOSE_CONSECUTIVE_BUF_ITEMID3 = 14,
    OPT_LOSE_CONSECUTIVE_MAX = 15,
};
// Must match the number of MATCH_MAP codes above, as LOSE_CONSECUTIVE_MAX_BUFF_COUNT must match
// the BUF pairs; no assert ties them together.
constexpr int LOSE_CONSECUTIVE_MAP_COUNT = 5;
// This and the next constant are location values, not codes, although 0 and 1 are also codes of
// the group above.
constexpr int UI_LOCATION_TYPE_OUTROOM = 0;
constexpr int UI_LOCATION_TYPE_ROOM = 1;
constexpr int LOSE_CONSECUTIVE_MAX_BUFF_COUNT = 3;

enum eOG_QUIESCENCE_GRADE_CODE {
    OPT_QUIESCENCE_GRADE_DAY = 0,
    OPT_QUIESCENCE_GRADE_MAX = 1,
};

enum eOG_USER_GROUP_CONTENTS_CODE {
    OPT_USER_GROUP_CONTENTS_SEASON = 0,
    OPT_USER_GROUP_CONTENTS_NORMAL_CHECK_DAY = 1,
    OPT_USER_GROUP_CONTENTS_MAX = 2,
};

enum eOG_CHAMPION_CODE {
    OPT_CHAMPION_MAX_REWARD_RECEIVE_CNT = 0,
    OPT_CHAMPION_RETRY_COOLTIME = 1,
    // code 2 has no name
    OPT_CHAMPION_ABUSE_WIN_COUNT = 3,
    // The jackpot codes are not a fixed step from the plain ones: receive count goes from 0 to 4
    // and cooldown from 1 to 5, but the abuse count from 3 to 6. Name the code instead of
    // computing it.
    OPT_JACKPOT_CHAMPION_MAX_REWARD_RECEIVE_CNT = 4,
    OPT_JACKPOT_CHAMPION_RETRY_COOLTIME = 5,
    OPT_JACKPOT_CHAMPION_ABUSE_WIN_COUNT = 6,
    OPT_JACKPOT_CHAMPION_ABUSE_MAX_WINCURRENCY = 7,
    OPT_CHAMPION_MAX = 8,
};

// These check the totals only. Swapping two codes, or adding one numbered 54 without raising the
// total, still compiles, so the numbers themselves need care when editing.
static_assert(OPT_FAMILY_MAX == 54, "the family group has 54 codes");
static_assert(OPT_OBSERVER_MAX == 9, "the observer group has 9 codes");
static_assert(OPT_MAP_MAX == 19, "the map group has 19 codes");
static_assert(OPT_CHAMPION_MAX == 8, "the champion group has 8 codes");
static_assert(OPT_DECK_MAX == 6 && OPT_SKILL_MAX == 2 && OPT_AutoMatching_MAX == 4 && OPT_STORE_MAX == 3,
              "deck, skill, matching and store code counts");
static_assert(OPT_LOSE_CONSECUTIVE_MAX == 15 && OPT_QUIESCENCE_GRADE_MAX == 1 && OPT_USER_GROUP_CONTENTS_MAX == 2,
              "losing-streak, quiescence and group-contents code counts");
