// The lobby's message route table, and its first group: server notices, login refusals, the
// generic result code, restarts, server moves, feature switches, forced options, tutorials,
// achievements and tracking events. The lobby receives every message in every scene once it
// has been built, so the handlers ask which scene is current before they touch a screen.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>

#include "screens/InGame/EnterRoomInfo.h"
#include "wire/AchievementAnswers.h"
#include "wire/AnswerReaders.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "screens/Platform/AchievementManager.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopupEx.h"
#include "screens/CharCreate/cNameInputPopup.h"
#include "screens/DailyBonus/DailyBonusGameRecords.h"
#include "screens/DailyBonus/cDailyBonusGameManager.h"
#include "screens/Family/FamilyRecords.h"
#include "LobbyScoreRecords.h"
#include "cCloverRPDefence.h"
#include "LobbyMessageReader.h"
#include "cLobbyScene.h"
#include "CRockPaperScissorsPopup.h"
#include "screens/Mission/cMissionPopup.h"
#include "screens/Mail/cTakeAllCurrencyListPopup.h"
#include "screens/Matching/cMatchScene.h"
#include "screens/LuckyItem/cDiceScene.h"
#include "screens/Login/cLoginScene.h"
#include "screens/Ranking/RankRewardRecords.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Shop/cCubeScene.h"
#include "screens/Shop/cGotchaPopup.h"
#include "screens/Shop/cGotchaRandomItemPopup.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/Mission/cBuffSystemManager.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cGameResultHistoryInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Common/cNoticeBox.h"
#include "model/cOption.h"
#include "model/ResultCodes.h"
#include "model/cPopUpManager.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"

namespace {

// Local store key for the time before which the new-piece warning stays silent.
// HandleNewPieceWarning writes it as decimal text in server seconds, and parseSeconds reads it
// back.
constexpr const char* kPieceWarningKey = "co_PieceAlert_Warning_Cycle";
// Seconds between calls of the rolling patch timer: 300 is five minutes. RecvCirculationPatch
// hands it to the scheduler.
constexpr float kCirculationPatchInterval = 300.0f;
// The position matters as well as the value. When a purchase is refused, HandleResultCode maps
// entry 0 to kick description 2, entry 1 to 3 and entry 2 to 6, so reordering this array changes
// which message the player gets.
constexpr int kTicketItemTypes[] = {13, 14, 46};

using BodyReader = LobbyMessageReader;

// The bytes of a wire record, as a body length.
template <class Record>
constexpr int size() {
    // This is the size of the struct as compiled, so a route minimum built from it is right only
    // while the struct's layout matches the wire. A member or padding added to a record raises the
    // minimum, and shorter bodies are then dropped.
    return static_cast<int>(sizeof(Record));
}

// A NUL-padded field as text, never reading past its width.
std::string fieldText(const char* field, std::size_t width) {
    // A field with no NUL gives exactly width characters, and a null pointer gives an empty
    // string. Characters after the first NUL are left out.
    return field ? std::string(field, strnlen(field, width)) : std::string();
}

cSceneManager* scenes() { return cSceneManager::sharedClass(); }
SCENE currentScene() { return scenes()->getCurSceneID(); }
bool inGuideScript() { return CScriptMgr::sharedClass()->GetUseOutGameScript(); }

// The decimal seconds stored under the warning key; 0 when the text is no number or overflows.
int64_t parseSeconds(const std::string& text) {
    // Empty text returns early as 0. HandleNewPieceWarning treats 0 as a time long past, so a
    // missing or damaged entry leads to a warning rather than to silence.
    if (text.empty()) return 0;
    // strtoll sets errno on overflow but never clears it, so a stale ERANGE from an earlier call
    // would make a good number look bad.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text has to be a number. "120" gives 120, while "120s" stops at the s and gives 0.
    // A minus sign is accepted, so a negative value can come back.
    if (errno == ERANGE || !end || *end != '\0' || end == text.c_str()) return 0;
    return value;
}

// With no current room this gives -1, which matches none of the seed types the callers compare
// with. "Not 4 and not 5" is therefore also true when there is no room, and the RC_INVALID_ROOM
// case acts on that.
int roomSeedType() {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    return room ? room->seedType : -1;
}

// Asks the server to let this player out of the current room. The seed type is not checked here,
// so the caller has to test for 4 or 5 first. Nothing is sent when either the room or the lobby
// player is unknown.
void leaveLeagueRoom() {
    cGlobal* g = cGlobal::sharedClass();
    const ROOMINFO* room = g->getRoomInfo();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!room || !me) return;
    cNet::sharedClass()->SendCS_ASK_OUTROOM(room->RoomNum, me->GetUserInfo()->UNum, me->GetUserInfo()->userUID);
}

void showBox6(const ZqString& text) { cMessageBox::ShowMessageBoxForPopupManager(6, text.c_str(), ""); }

}  // namespace

// Each message the lobby handles with the least body its handler reads, sorted by id. The
// handlers live in the group files (cLobbySceneReceive*.cpp); a shorter body is dropped here
// with one log line before any handler runs.
void cLobbyScene::OnReceive(int id, char* data, int length) {
    using Handler = void (*)(cLobbyScene& scene, char* data, int length);
    // Byte widths of the plain wire fields, so that a minimum can be written as the sum of its
    // parts. The server notice is 4 for the kind, 2 for the text length, 1 for the flag and 4 for
    // the last value: 2 * 4 + 3 = 11 bytes with empty text.
    static constexpr int kShort = static_cast<int>(sizeof(int16_t));
    static constexpr int kInt = static_cast<int>(sizeof(int32_t));
    static constexpr int kLong = static_cast<int>(sizeof(int64_t));
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // built at compile time. They also let two ids share one handler, as login and logout do with
    // true and false. A minimum covers only the fixed part of a body: a handler that reads a
    // counted list or text must still check the count against the bytes that are left.
    static constexpr netroute::Route<Handler> kRoutes[] = {
        // kind, text length, the text (none), a flag byte and an int32
        {netid::CSV_SERVERMSG, 2 * kInt + 3,
         [](cLobbyScene& s, char* d, int l) { s.RecvServerMessage(d, l); }},
        {netid::SC_RESULT_DAILY_CHARACTER_CARD,
         kInt + kLong + size<stRONDEL_ITEM>() + size<OWNED_SKILL_INFO>(),
         [](cLobbyScene& s, char* d, int l) { s.RecvResultDailyCharacterCard(d, l); }},
        {netid::SC_LOGIN_REFUSED, kInt + kLong + 65,
         [](cLobbyScene& s, char* d, int l) { s.RecvLoginRefused(d, l); }},
        {netid::SC_RESULT, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvResultCode(d, l); }},
        {netid::SC_RANDOM_GOLD_CARD, kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvRandomGoldCard(d, l); }},
        {netid::SC_ITEM_REMOVED, kLong, [](cLobbyScene& s, char* d, int l) { s.RecvItemRemoved(d, l); }},
        {netid::SC_USERINFO, size<USERINFO>(), [](cLobbyScene& s, char* d, int l) { s.RecvUserInfo(d, l); }},
        {netid::SC_FRIEND_DETAIL, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvFriendDetail(d, l); }},
        {netid::SC_ACCEPT_SPOINT, kInt + kLong,
         [](cLobbyScene& s, char* d, int l) { s.RecvAcceptSPoint(d, l); }},
        {netid::SC_SEND_SPOINT, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvSendSPoint(d, l); }},
        {netid::SC_TUTORIAL_CLEAR, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvTutorialCleared(d, l); }},
        {netid::SC_MAIL_TAKEN, kLong, [](cLobbyScene& s, char* d, int l) { s.RecvMailTaken(d, l); }},
        // eight counters, eleven values, eight skipped bytes and the new pieces
        {netid::SC_MENTALITY_REWARD, 8 * kInt + 13 * kLong,
         [](cLobbyScene& s, char* d, int l) { s.RecvMentalityReward(d, l); }},
        {netid::SC_RESTART, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvRestart(d, l); }},
        {netid::SC_MYPIC, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvMyPicture(d, l); }},
        // the rank reward record
        {netid::SC_RANK_REWARD, 21, [](cLobbyScene& s, char* d, int l) { s.RecvRankReward(d, l); }},
        // the all-user reward record and its total
        {netid::SC_ALL_RANK_REWARD, 25 + kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvAllRankReward(d, l); }},
        {netid::SC_ALL_RANK_INFO, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvAllRankPage(d, l); }},
        {netid::SC_APP_REVIEW_REWARD, 0, [](cLobbyScene& s, char* d, int l) { s.RecvAppReviewReward(d, l); }},
        {netid::SC_CARD_GIFT, size<stRONDEL_ITEM>(),
         [](cLobbyScene& s, char* d, int l) { s.RecvCardGift(d, l); }},
        // the free box result record
        {netid::SC_FREE_RANDOM_BOX_CHOICE, 28,
         [](cLobbyScene& s, char* d, int l) { s.RecvFreeBoxChoice(d, l); }},
        {netid::SC_VIP_PERIOD_ITEM, 3 * kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvVipPeriodItem(d, l); }},
        {netid::SC_NOTICE_LIST, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvNotices(d, l); }},
        {netid::SC_EVENT_INFO, size<_EVENT_INFO_CL>() + kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvOneEvent(d, l); }},
        {netid::SC_EVENT_USER_INFO, size<_EVENT_USER_INFO_CL>(),
         [](cLobbyScene& s, char* d, int l) { s.RecvOneEventProgress(d, l); }},
        {netid::SC_EVENT_STORE, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvEventStore(d, l); }},
        {netid::SC_EVENT_STOP, kLong, [](cLobbyScene& s, char* d, int l) { s.RecvEventStop(d, l); }},
        {netid::CSC_RECV_ALL_CURRENCY_IN_MAIL, kLong + kInt + kShort,
         [](cLobbyScene& s, char* d, int l) { s.RecvTakeAllMail(d, l); }},
        {netid::SC_CARD_INVENTORY, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvCardInventory(d, l); }},
        {netid::SC_SKILL_INVENTORY, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvSkillInventory(d, l); }},
        {netid::SC_INVITE_BUSY, kLong + kInt, [](cLobbyScene& s, char* d, int l) { s.RecvInviteBusy(d, l); }},
        {netid::SC_NICKNAME_CHANGED, 65 + 2 * kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvNicknameChanged(d, l); }},
        {netid::CSC_ASK_FRIEND_LIST, 3 * kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvFriendLoginList(d, l); }},
        {netid::SC_FRIEND_LOGIN, kLong,
         [](cLobbyScene& s, char* d, int l) { s.RecvFriendLogin(d, l, true); }},
        {netid::SC_FRIEND_LOGOUT, kLong,
         [](cLobbyScene& s, char* d, int l) { s.RecvFriendLogin(d, l, false); }},
        {netid::SC_SPOINT_SEND_LIST, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvSendSPList(d, l); }},
        {netid::CSC_SPOINT_RECEIVE_LIST, 3 * kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvReceiveSPList(d, l); }},
        {netid::CSC_RESULT_SCORE_RANK_INFO_LIST, 2 * kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvFriendScores(d, l, false); }},
        {netid::SC_USER_SCORE, size<UserScoreInfo>(),
         [](cLobbyScene& s, char* d, int l) { s.RecvOneScore(d, l); }},
        {netid::SC_USER_OPTION, 12 + kLong + 3,
         [](cLobbyScene& s, char* d, int l) { s.RecvUserOption(d, l); }},
        {netid::SC_NEW_MAIL, 12, [](cLobbyScene& s, char* d, int l) { s.RecvNewMail(d, l); }},
        // the new points' record asks for the received list again
        {netid::SC_NEW_SPOINT, 20, [](cLobbyScene& s, char*, int) { s.SendReceiveSPList(); }},
        // read and not shown
        {netid::SC_MAIL_NOTICE_DROPPED, kLong, [](cLobbyScene&, char*, int) {}},
        {netid::SC_SPOINT, kLong, [](cLobbyScene& s, char* d, int l) { s.RecvSPoint(d, l); }},
        // the room invitation record
        {netid::CSC_INVITE_FRIEND, 618, [](cLobbyScene& s, char* d, int l) { s.RecvRoomInvite(d, l); }},
        // total, list bytes, count and the trailing int32
        {netid::CSC_MAIL_BOX_LIST, 4 * kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvMailPage(d, l, false); }},
        // the own score record and the matching class
        {netid::SC_OWN_SCORE, 123 + kInt, [](cLobbyScene& s, char* d, int l) { s.RecvOwnScore(d, l); }},
        // the score after a game and the matching class
        {netid::SC_OWN_SCORE_AFTER_GAME, 72 + kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvScoreAfterGame(d, l); }},
        {netid::SC_ACCOUNT_WITHDRAWAL, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvWithdrawn(d, l); }},
        {netid::SC_OPTION, size<USER_OPTION>(), [](cLobbyScene& s, char* d, int l) { s.RecvOption(d, l); }},
        {netid::CSC_SNS_INVITE_FRIEND, 4 * kInt + 65 + kLong,
         [](cLobbyScene& s, char* d, int l) { s.RecvSnsInvite(d, l); }},
        {netid::SC_NEW_WEEK, size<WEEK_DATA>(), [](cLobbyScene& s, char* d, int l) { s.RecvNewWeek(d, l); }},
        {netid::CSC_UPDATE_SEND_SPOINT_EXP, 6 * kInt + kLong,
         [](cLobbyScene& s, char* d, int l) { s.RecvSPointExp(d, l); }},
        {netid::CSC_UPDATE_INSTANT_ITEM, 8 * kInt + kLong,
         [](cLobbyScene& s, char* d, int l) { s.RecvUpdateInstantItem(d, l); }},
        {netid::SC_MOVE_SERVER, 128 + kInt + size<CONNECT_MOVECHANINFO>(),
         [](cLobbyScene& s, char* d, int l) { s.RecvServerMove(d, l); }},
        {netid::SC_TERM_EVENT_ADD, size<TERM_EVENT_INFO>() + kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvTermEvent(d, l, true); }},
        {netid::SC_TERM_EVENT, size<TERM_EVENT_INFO>(),
         [](cLobbyScene& s, char* d, int l) { s.RecvTermEvent(d, l, false); }},
        {netid::SC_GAME_HISTORY, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvGameHistory(d, l); }},
        {netid::SC_NEW_GAME_HISTORY, size<GameResultsHistory>(),
         [](cLobbyScene& s, char* d, int l) { s.RecvNewGame(d, l); }},
        {netid::SC_BOOKMARK_LIST, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvBookMarkList(d, l); }},
        {netid::CSC_RESULT_BOOKMARK_WEEKSCORE_LIST, 2 * kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvFriendScores(d, l, true); }},
        {netid::SC_BOOKMARK_RELATION, size<BookMarkFriendInfo>(),
         [](cLobbyScene& s, char* d, int l) { s.RecvBookMarkRelation(d, l); }},
        {netid::SC_BOOKMARK_REMOVED, kLong + kShort,
         [](cLobbyScene& s, char* d, int l) { s.RecvBookMarkRemoved(d, l); }},
        {netid::SC_BOOKMARK_UPDATE, size<BookMarkFriendInfo>(),
         [](cLobbyScene& s, char* d, int l) { s.RecvBookMarkUpdate(d, l); }},
        {netid::SC_FORCED_OPTIONS, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvForcedOptions(d, l); }},
        {netid::SC_ITEM_MODIFY, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvItemModify(d, l); }},
        {netid::SC_COIN, kLong, [](cLobbyScene& s, char* d, int l) { s.RecvCoin(d, l); }},
        {netid::SC_FUNC_ENABLE_INFO, kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvFeatureSwitches(d, l); }},
        {netid::SC_INVITE_TIMERS, 2 * kInt, [](cLobbyScene& s, char* d, int l) { s.RecvInviteTimers(d, l); }},
        {netid::SC_NEW_VERSION, 0, [](cLobbyScene& s, char* d, int l) { s.RecvNewVersion(d, l); }},
        {netid::CSC_TIME_LINE_EVENT_LIST, kShort,
         [](cLobbyScene& s, char* d, int l) { s.RecvTimeLineEvents(d, l); }},
        {netid::SC_COMPLETE_TUTORIAL_LIST, kShort,
         [](cLobbyScene& s, char* d, int l) { s.RecvTutorialList(d, l); }},
        {netid::CSC_MAIL_BOX_TODAY_LIST, 4 * kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvMailPage(d, l, true); }},
        {netid::SC_AUTOPLAY_HISTORY, size<USER_AUTOPLAY_HISTORY>(),
         [](cLobbyScene& s, char* d, int l) { s.RecvAutoPlayResult(d, l); }},
        {netid::CSC_ATTEND_LIST, 3 * kInt + kLong,
         [](cLobbyScene& s, char* d, int l) { s.RecvWeekAttendance(d, l); }},
        {netid::SC_LAST_WEEK_REWARD, size<RESULT_TOTAL_REWARD_INFO>() + kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvLastWeekRewards(d, l); }},
        {netid::CSC_RETURN_RECOMMENDER_INFO, kShort,
         [](cLobbyScene& s, char* d, int l) { s.RecvReturnedFriends(d, l); }},
        {netid::SC_SERVER_TIME, kLong, [](cLobbyScene& s, char* d, int l) { s.RecvServerTime(d, l); }},
        {netid::SC_COUNTRY_CODE, 5, [](cLobbyScene& s, char* d, int l) { s.RecvCountryCode(d, l); }},
        {netid::CSCL45_MULTI_ATTEND_LIST, 3 * kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvMonthAttendance(d, l); }},
        {netid::CSC_RONDEL_ITEM_CARD_MIX_SAFETY_LIST, kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvCardMixSafety(d, l); }},
        {netid::CSC_ACHIEVE_LIST, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvAchieveList(d, l); }},
        {netid::CSC_ACHIEVE, 2 * kInt, [](cLobbyScene& s, char* d, int l) { s.RecvAchieve(d, l); }},
        {netid::SC_FACEBOOK_INVITERS, 2 * kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvFacebookInviters(d, l); }},
        {netid::SC_INVITE_FRIEND_STATE, kLong + kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvInviteFriendState(d, l); }},
        {netid::SC_SUBSCRIPTIONS, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvSubscriptions(d, l); }},
        // a counted name of one NUL at least, and its value
        {netid::SC_TRACK_EVENT, kShort + 1 + kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvTrackEvent(d, l); }},
        {netid::CSC_OWNED_JEWEL_LIST, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvOwnedJewels(d, l); }},
        {netid::CSC_BIND_JEWEL_LIST, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvBoundJewels(d, l); }},
        {netid::CSC_GET_JEWEL_LIST, 2 * kInt, [](cLobbyScene& s, char* d, int l) { s.RecvGotJewels(d, l); }},
        {netid::CSC_EVENT_BUFF_INFO_LIST, kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvEventBuffs(d, l); }},
        {netid::CSC_ITEM_BUFF_INFO, size<_ITEM_BUFF_INFO>(),
         [](cLobbyScene& s, char* d, int l) { s.RecvItemBuff(d, l); }},
        {netid::CSC_ITEM_BUFF_INFO_LIST, kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvItemBuffList(d, l); }},
        {netid::CSC_RESULT_RPS, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvRpsResult(d, l); }},
        {netid::CSC_EVENTSTORE_BUY_COUNT, kShort,
         [](cLobbyScene& s, char* d, int l) { s.RecvEventStoreBuyCounts(d, l); }},
        {netid::SC_NEW_USER_PACKAGE_EXPIRE, kLong,
         [](cLobbyScene& s, char* d, int l) { s.RecvNewUserPackageExpire(d, l); }},
        {netid::SC_TAKE_ALL_CURRENCY_LIST, 0,
         [](cLobbyScene&, char*, int) { cTakeAllCurrencyListPopup::showPopup(); }},
        {netid::SC_CHAT_BLOCK_TIME, kLong, [](cLobbyScene& s, char* d, int l) { s.RecvChatBlockTime(d, l); }},
        {netid::SC_SERVER_CIRCULATION_PATCH, 0,
         [](cLobbyScene& s, char* d, int l) { s.RecvCirculationPatch(d, l); }},
        {netid::CSC_EVENT_LIST, kShort, [](cLobbyScene& s, char* d, int l) { s.RecvEventList(d, l); }},
        {netid::CSC_EVENT_UPDATE_LIST, kShort,
         [](cLobbyScene& s, char* d, int l) { s.RecvEventProgressList(d, l); }},
        {netid::SC_REWARD_NOTICE, kInt + kLong,
         [](cLobbyScene& s, char* d, int l) { s.RecvRewardNotice(d, l); }},
        {netid::CSC_EVENT_STOP_LIST, kShort,
         [](cLobbyScene& s, char* d, int l) { s.RecvEventStopList(d, l); }},
        {netid::SC_USER_ATTEND_KIND, kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvAttendKind(d, l, false); }},
        {netid::SC_LIMITED_SELL_LIST, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvLimitedSales(d, l); }},
        {netid::SC_CHAMPION_RECORD, 7 * kInt + 1,
         [](cLobbyScene& s, char* d, int l) { s.RecvChampionRecord(d, l); }},
        {netid::SC_CHAMPION_TICKET_COUNT, 2 * kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvChampionTicketCount(d, l); }},
        {netid::CSC_BUY_ITEM_FOR_STORETYPE, kShort,
         [](cLobbyScene& s, char* d, int l) { s.RecvMileageBuyCounts(d, l); }},
        {netid::SC_CURRENCY_ADDED, 0, [](cLobbyScene& s, char* d, int l) { s.RecvCurrencyAdded(d, l); }},
        {netid::SC_USER_ATTEND_KIND_UPDATE, kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvAttendKind(d, l, true); }},
        {netid::CSC_FRIEND_OBSERVE_LIST, 1 + kShort,
         [](cLobbyScene& s, char* d, int l) { s.RecvObserveList(d, l); }},
        {netid::CSC_SENT_CHEERUP_POINT, 2 * kLong + 2 * kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvCheerUpSent(d, l); }},
        {netid::CSC_ACCEPT_ENTER_OBSERVE_ROOM, size<ENTERROOMINFO>() + kInt + kLong + kShort,
         [](cLobbyScene& s, char* d, int l) { s.RecvEnterObserveRoom(d, l); }},
        {netid::SC_OBSERVE_ENDED, size<FRIEND_OBSERVE_GAME_INFO_RESULT>() + kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvObserveEnded(d, l); }},
        {netid::SC_OWN_CHEERUP_POINT, kInt + kLong,
         [](cLobbyScene& s, char* d, int l) { s.RecvOwnCheerUp(d, l); }},
        {netid::CSC_SENT_CHEERUP_POINT_LIST, kShort,
         [](cLobbyScene& s, char* d, int l) { s.RecvSentCheerUps(d, l); }},
        {netid::SC_FAMILY_NOTICE, kInt, [](cLobbyScene& s, char* d, int l) { s.RecvFamilyNotice(d, l); }},
        {netid::SC_USER_FAMILY_INFO, size<USER_FAMILY_INFO>(),
         [](cLobbyScene& s, char* d, int l) { s.RecvFamilyState(d, l); }},
        {netid::SC_FAMILY_GUIDE_NOTICE, 0,
         [](cLobbyScene&, char*, int) {
             cUtil::ShowGuideNotice(cStringTable::sharedClass()->getText("v64_1401").c_str(), true, true);
         }},
        {netid::SC_FAMILY_INVITE, size<stFamInviteInfo>(),
         [](cLobbyScene& s, char* d, int l) { s.RecvFamilyInvite(d, l); }},
        {netid::CSC_FAMILY_INVITE_LIST, kShort,
         [](cLobbyScene& s, char* d, int l) { s.RecvFamilyInviteList(d, l); }},
        {netid::SC_FAMILY_INVITE_DELETED, kLong,
         [](cLobbyScene& s, char* d, int l) { s.RecvFamilyInviteDeleted(d, l); }},
        // the sequence, the reward block and its value
        {netid::SC_MISSION_REWARD, kLong + 201 + kInt,
         [](cLobbyScene& s, char* d, int l) { s.RecvMissionReward(d, l); }},
        {netid::SC_DAILY_BONUS_GAME_INFO, size<stSC_DAILY_BONUS_GAME_INFO>(),
         [](cLobbyScene& s, char* d, int l) { s.RecvDailyBonusGameInfo(d, l); }},
        // the opened card record
        {netid::SC_DAILY_BONUS_GAME_CARD_OPEN, 47,
         [](cLobbyScene& s, char* d, int l) { s.RecvDailyBonusCardOpen(d, l); }},
        // the stars record
        {netid::SC_DAILY_BONUS_GAME_BUY_ADD_CHANCE, 6,
         [](cLobbyScene& s, char* d, int l) { s.RecvDailyBonusStars(d, l); }},
        {netid::SC_DAILY_BONUS_GAME_RESULT, size<stSC_DAILY_BONUS_GAME_RESULT>(),
         [](cLobbyScene& s, char* d, int l) { s.RecvDailyBonusResult(d, l); }},
        {netid::SC_COMMON_ATTEND_CHECK_RESULT, kCommonAttendCheckSize,
         [](cLobbyScene& s, char* d, int l) { s.RecvCommonAttendCheck(d, l); }},
        // the hidden shop record
        {netid::SC_HIDDEN_SHOP_INFO, 36, [](cLobbyScene& s, char* d, int l) { s.RecvHiddenShop(d, l); }},
        // the package ticket message
        {netid::SC_PACKAGE_TICKET, 24, [](cLobbyScene& s, char* d, int l) { s.RecvPackageTicket(d, l); }},
        {netid::CSC_FIX_PACKAGE_INFO_LIST, kShort,
         [](cLobbyScene& s, char* d, int l) { s.RecvPackageTickets(d, l); }},
    };
    // A new entry has to go in at its id's place, because one that breaks the order stops the
    // build here.
    static_assert(netroute::Sorted(kRoutes), "routes are sorted by id");
    // A null route means that no handler runs. An admitted body is passed on with its real length,
    // which may be more than the entry's minimum.
    if (auto* route = netroute::Admit(kRoutes, "cLobbyScene", id, data, length))
        route->handler(*this, data, length);
}

// ---------------------------------------------------------------------------------------------
// Notices and refusals

// Body: uint32 kind (0 system, 1 event, 3 at once), uint16 text length, the text, a byte and a
// uint32 the client leaves unread.
void cLobbyScene::RecvServerMessage(char* data, int length) {
    // The route minimum allows only for empty text. An 11-byte body that claims 5 bytes of text
    // passes the route but would need 16, so the text length has to be checked again while the
    // body is read.
    CSV_SERVERMSG msg;
    if (!msg.GetBody(data, length)) {
        netroute::LogRefusal("lobby: server notice of %d bytes whose text overruns the body; dropped", length);
        return;
    }
    const int32_t kind = static_cast<int32_t>(msg.nKind);
    const std::string& text = msg.strText;
    if (text.empty()) return;
    // Kind 3 is shown before client option 101 and the scene manager's notice visibility are
    // looked at, so neither of them can hold it back.
    if (kind == 3) {
        cNoticeBox::ShowNoticeBox(text.c_str());
        return;
    }
    // Option 101 picks the delivery. With 0 the notice is shown now if notices are visible, as a
    // box for kind 0 or a rolling line for kind 1, and other kinds show nothing. With 1 it is
    // handed to the scene manager together with its kind. With other values it is dropped.
    const int64_t mode = cDataFileManager::sharedClass()->getClientOption(101);
    if (mode == 0) {
        if (!scenes()->getVisibleServerNotice()) return;
        if (kind == 0)
            cNoticeBox::ShowNoticeBox(text.c_str());
        else if (kind == 1)
            cRollNoticeBox::ShowNoticeBox(text.c_str(), currentScene() != SCENE_INGAME);
    } else if (mode == 1) {
        scenes()->addServerMsg(text.c_str(), kind);
    }
}

// Closes the master connection and shows the blocked-user popup for the refusal codes it knows.
// The body is a code, a user id and a 65-byte field, 77 bytes in all.
void cLobbyScene::RecvLoginRefused(char* data, int length) {
    BodyReader r(data, length);
    const int32_t code = r.take<int32_t>();
    const int64_t userId = r.take<int64_t>();
    // The field is not used, but reading it makes the check below cover the whole record.
    r.bytes(65);
    if (!r.ok()) return;
    // Accepts the account block code, or a code from RC_LOGIN_USEBUG to RC_LOGIN_TRADEGOLDE with
    // both ends included. Other codes return here with the master socket still open. The range
    // test depends on the numeric order of these constants, so a new code placed between them is
    // accepted too.
    if (code != RC_LOGIN_ACCOUNT_BLOCK && (code < RC_LOGIN_USEBUG || code > RC_LOGIN_TRADEGOLDE)) return;
    cNet::sharedClass()->closeMasterServerSocket();
    cBlockedUserPopup::ShowBlockedUserPopup(userId, code);
}

// Records one finished tutorial and then tells the script system. Without a script system the
// message is ignored as a whole, and the tutorial is not recorded either.
void cLobbyScene::RecvTutorialCleared(char* data, int length) {
    BodyReader r(data, length);
    const int32_t tutorial = r.take<int32_t>();
    if (!r.ok() || !g_pScriptSystem) return;
    // The id goes in before NET_RESULT_OK is called, so it is already recorded when the script
    // system takes over.
    cTutorialManager::sharedClass()->insertClearTutorial(tutorial);
    g_pScriptSystem->NET_RESULT_OK();
}

// Sends the client back to the intro scene. A flag other than 0 also erases the stored guest id,
// while 0 keeps it.
void cLobbyScene::RecvRestart(char* data, int length) {
    BodyReader r(data, length);
    const int32_t flag = r.take<int32_t>();
    if (!r.ok()) return;
    if (flag != 0) {
        if (cOption* option = cGlobal::sharedClass()->getOption()) {
            // The cleared id is saved before the scene changes, so the intro does not start with
            // the old id still in the option file.
            option->setGuestUUID("");
            option->SaveData();
        }
    }
    scenes()->ChangeScene(SCENE_INTRO);
}

// Ends the session after an account withdrawal: it sends the disconnect log, closes the game
// socket and goes to the intro. The value in the body is read only to prove that it is there, and
// nothing depends on it.
void cLobbyScene::RecvWithdrawn(char* data, int length) {
    BodyReader r(data, length);
    r.take<int32_t>();
    if (!r.ok()) return;
    KaroQuillstarSManager::sharedClass()->SendDisconnectLog("SC_ACCOUNT_WITHDRAWAL");
    cNet::sharedClass()->closeGameServerSocket();
    scenes()->ChangeScene(SCENE_INTRO);
}

// Moves the client to another game server. The body is a 128-byte address, an int32 port and a
// CONNECT_MOVECHANINFO record. All three are read and checked before any state changes, so a
// refused move leaves the present connection and the player record as they were.
void cLobbyScene::RecvServerMove(char* data, int length) {
    BodyReader r(data, length);
    const char* address = r.bytes(128);
    const int32_t port = r.take<int32_t>();
    const char* record = r.bytes(static_cast<int>(sizeof(CONNECT_MOVECHANINFO)));
    if (!r.ok()) return;
    cGlobal* g = cGlobal::sharedClass();
    cNet* net = cNet::sharedClass();
    // A move is taken only from the logged-in game connection, to a host this client was sent
    // to already (the master's answer or the configured master), on a real port.
    if (!g->getIsLogin() || !net->checkServerScoket()) {
        engine::logError("lobby: server move outside a logged-in game connection dropped");
        return;
    }
    // The NUL has to be found before the address becomes a string, because that constructor reads
    // until it meets one and would run on into the port and the record. The port range keeps the
    // later cast to unsigned short exact: 65536 would turn into 0.
    if (!memchr(address, '\0', 128) || port < 1 || port > 65535) {
        engine::logError("lobby: server move with a bad address or port %d dropped", port);
        return;
    }
    const std::string host(address);
    const Ms_DestServerInfo* known = g->getGameServerInfo();
    // The comparison is by exact text, so another spelling of the same host is refused. An empty
    // host is ruled out first, since it would otherwise match a server address that is itself
    // still empty.
    const bool allowed = !host.empty() && ((known && host == fieldText(known->IP, sizeof known->IP)) ||
                                           host == net->getMasterIP());
    if (!allowed) {
        engine::logError("lobby: server move to an unknown host dropped");
        return;
    }
    CONNECT_MOVECHANINFO info;
    // Copied rather than cast, because the record lies at byte 132 of the body and nothing
    // guarantees that this address is aligned for the struct.
    std::memcpy(&info, record, sizeof info);
    // The move flag, the new UNum and the move record are all in place before the old socket
    // closes, so code that runs on the close or on the new connection can already tell that a move
    // is under way.
    g->setIsGameServerMove(true);
    if (cPlayer* me = g->GetMyPlayerInfoInLobby()) me->GetUserInfo()->UNum = info.UNum;
    g->SetGameServerMoveInfo(&info);
    // Packet processing stays stopped while one socket is closed and the other is connected, and
    // starts again only after that. The host is a local copy by now, so the calls below do not
    // depend on the message buffer.
    net->stopPacketProcess();
    net->closeGameServerSocket();
    net->connectToGameServer(host.c_str(), static_cast<unsigned short>(port));
    net->startPacketProcess();
}

// ---------------------------------------------------------------------------------------------
// Forced options and item changes

void cLobbyScene::RecvForcedOptions(char* data, int length) {
    BodyReader r(data, length);
    const int32_t n = r.take<int32_t>();
    // Each entry is three int32 values, 12 bytes, so a count of 3 needs 36 bytes after the count
    // itself. The check comes before the loop so that a bad count builds no list.
    if (!r.fits(n, 12)) {
        engine::logError("lobby: forced option list of %d entries does not fit its message", n);
        return;
    }
    // Entries are gathered here and handed over in one call after the last read has succeeded, so
    // the option table is never given half a message.
    std::list<_OPTION_DATA> options;
    for (int i = 0; i < n; ++i) {
        r.take<int32_t>();  // the option group; the option table is keyed by index alone
        _OPTION_DATA option{};
        option.iOptionIndex = r.take<int32_t>();
        option.iOptionValue = r.take<int32_t>();
        options.push_back(option);
    }
    if (!r.ok()) return;
    cGlobal* g = cGlobal::sharedClass();
    // If the inventory or its data manager is missing, the options are dropped, but the change
    // flag, the indicator and the waiting popup below are still dealt with. An empty list is
    // passed on like a full one.
    if (cInventory* inventory = g->getInventory())
        if (GlobalDataManager* table = inventory->getGlobalDataManager()) table->SetForceOptionData(options);
    g->setIsSPointChange(true);
    scenes()->BuildIndicator(false);
    // Takes the tag of the popup that was waiting for these options and clears the member before
    // opening it. The popup opens once for each request, and a tag set while it opens is not wiped
    // afterwards.
    const int tag = m_WillShowSPointTag;
    m_WillShowSPointTag = 0;
    switch (tag) {
    case SPOINT_TAG_GACHA_POPUP:
        if (cGotchaRandomItemPopup* popup = cGotchaRandomItemPopup::node())
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cGotchaRandomItemPopup,
                                                                       false);
        break;
    // The first argument does not simply follow the case name: boxes 1, 2, 3 and 4 pass 1, 2, 5
    // and 4. Only the last one passes the remembered high score. The friend id comes from the
    // member that has to be set along with the tag.
    case SPOINT_TAG_SHARE_BOX_1: cMessageBox::ShowTolvoSendMessageBox(1, m_WillShowFriendUid, 0, "", 14); break;
    case SPOINT_TAG_SHARE_BOX_2: cMessageBox::ShowTolvoSendMessageBox(2, m_WillShowFriendUid, 0, "", 14); break;
    case SPOINT_TAG_SHARE_BOX_3: cMessageBox::ShowTolvoSendMessageBox(5, m_WillShowFriendUid, 0, "", 5); break;
    case SPOINT_TAG_SHARE_BOX_4: cMessageBox::ShowTolvoSendMessageBox(4, m_WillShowFriendUid, m_WillShowHighScore, "", 5); break;
    default: break;
    }
}

// Replaces item data in the same way as RecvForcedOptions does for options: check the count,
// gather the entries, then apply them in one call. It sets the item change flag instead of the
// option one, and opens no popup.
void cLobbyScene::RecvItemModify(char* data, int length) {
    BodyReader r(data, length);
    const int32_t n = r.take<int32_t>();
    // An entry is two int32 values, 8 bytes, so a count of 5 needs 40 bytes after the count.
    if (!r.fits(n, 8)) {
        engine::logError("lobby: item change list of %d entries does not fit its message", n);
        return;
    }
    std::list<_ITEM_MODIFY_INFO> changes;
    for (int i = 0; i < n; ++i) {
        _ITEM_MODIFY_INFO change{};
        change.itemInfoUID = r.take<int32_t>();
        change.rewardSPointEXP = r.take<int32_t>();
        changes.push_back(change);
    }
    if (!r.ok()) return;
    cGlobal* g = cGlobal::sharedClass();
    if (cInventory* inventory = g->getInventory())
        if (RondelItemManager* items = inventory->getRondelItemManager()) items->SetItemModifyInfo(changes);
    g->setIsSPointItemChange(true);
    scenes()->BuildIndicator(false);
}

// ---------------------------------------------------------------------------------------------
// Switches, versions, tutorials, time, country, achievements, tracking, rolling patch

void cLobbyScene::RecvFeatureSwitches(char* data, int length) {
    BodyReader r(data, length);
    const int32_t textLength = r.take<int32_t>();
    // The remaining size is counted after the 4-byte length, so a 20-byte body allows at most 16
    // bytes of text. A negative length has to be caught here, because the cast to size_t below
    // would make it enormous.
    if (!r.ok() || textLength < 0 || textLength > r.remaining()) {
        engine::logError("lobby: feature switch text of %d bytes does not fit its message", textLength);
        return;
    }
    const char* text = r.bytes(textLength);
    if (!r.ok()) return;
    // Cut at its length and terminated before the JSON reader sees it.
    const std::string json = fieldText(text, static_cast<std::size_t>(textLength));
    // A length of 0, or a text that starts with NUL, still reaches the JSON reader as an empty
    // string.
    CLocalizeManager::sharedClass()->recvFuncEnableInfoJSON(json.c_str());
}

// The message has no fields to read. The new-version box is raised first, and then the game
// connection is closed.
void cLobbyScene::RecvNewVersion(char*, int) {
    cMessageBox::ShowMessageBoxNewVersion(1);
    cNet::sharedClass()->closeGameServerSocket();
}

// Loads the list of finished tutorials. The body is a uint16 count followed by one int32 per
// tutorial, so ten tutorials take 2 + 40 = 42 bytes. Nothing is recorded unless the whole list can
// be read.
void cLobbyScene::RecvTutorialList(char* data, int length) {
    BodyReader r(data, length);
    const uint16_t n = r.take<uint16_t>();
    if (!r.fits(n, 4)) {
        engine::logError("lobby: tutorial list of %d entries does not fit its message", n);
        return;
    }
    std::vector<int32_t> ids;
    // Reserving comes after the size check, so the memory asked for is limited by the bytes that
    // really arrived.
    ids.reserve(n);
    for (int i = 0; i < n; ++i) ids.push_back(r.take<int32_t>());
    if (!r.ok()) return;
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    for (int32_t tutorial : ids) tutorials->insertClearTutorial(tutorial);
    // The current group is set up only after all the ids are in, and the received mark comes last.
    // Code that waits for the mark therefore finds both the list and the group ready.
    tutorials->initCurrentTutorialGroup();
    tutorials->setTutorialRecvToServer(true);
}

// Keeps the distance between the server clock and the device clock instead of the server time
// itself.
void cLobbyScene::RecvServerTime(char* data, int length) {
    BodyReader r(data, length);
    const int64_t serverTime = r.take<int64_t>();
    if (!r.ok()) return;
    cGlobal* g = cGlobal::sharedClass();
    // Server minus device: a server time of 1000 against a device time of 940 stores 60, and a
    // device that runs ahead gives a negative value. Swapping the operands would turn the
    // correction the wrong way.
    g->setServerTimeDiff(serverTime - g->getDeviceTime());
}

// Sets the country from a 5-byte field. Two letters followed by NULs give a two-letter code, five
// bytes without a NUL are all kept, and an empty field leaves the present country unchanged.
void cLobbyScene::RecvCountryCode(char* data, int length) {
    BodyReader r(data, length);
    const char* field = r.bytes(5);
    if (!r.ok()) return;
    const std::string code = fieldText(field, 5);
    if (!code.empty()) CLocalizeManager::sharedClass()->SetCountryCode(code.c_str());
}

void cLobbyScene::RecvAchieveList(char* data, int length) {
    CSC_ACHIEVE_LIST list;
    // The achievement manager sees the list only if it was read in full. After a failed read its
    // earlier list stays as it is.
    if (readAnswer(list, data, length)) AchievementManager::sharedClass()->OnAchieveList(list);
}

// Passes one achievement step on as a kind and a value, again only after a complete read.
void cLobbyScene::RecvAchieve(char* data, int length) {
    CSC_ACHIEVE step;
    if (readAnswer(step, data, length))
        AchievementManager::sharedClass()->OnAchieveStep(step.nKind, step.nValue);
}

void cLobbyScene::RecvTrackEvent(char* data, int length) {
    BodyReader r(data, length);
    CCommMsg::VSTRING name;
    // The name is taken through the reader's own message object, so the next read starts right
    // behind it.
    if (!r.ok() || !r.msg().TakeVSTR(name)) return;
    const int32_t value = r.take<int32_t>();
    // A second check is needed because the route minimum of 7 bytes assumes a one-byte name. A
    // 7-byte body with a 3-byte name has only 2 bytes left, too few for the int32 value.
    if (!r.ok()) return;
    cUtil::AdjustTrackEvent(name.String().c_str(), value);
}

// Marks a rolling server patch and starts the scene manager's repeating timer for it.
void cLobbyScene::RecvCirculationPatch(char*, int) {
    cGlobal::sharedClass()->setIsServerCirculationPatch(true);
    cSceneManager* manager = scenes();
    // The old timer is removed first, so a repeated message restarts the five minutes instead of
    // leaving two timers running.
    manager->UnscheduleCirculationPatchTimer();
    engine::Director::getInstance()->getScheduler()->schedule(
        engine::Callback<float>(manager, &cSceneManager::CirculationPatchTimer), kCirculationPatchInterval, false);
}

// ---------------------------------------------------------------------------------------------
// The generic result code

void cLobbyScene::RecvResultCode(char* data, int length) {
    BodyReader r(data, length);
    const int32_t code = r.take<int32_t>();
    if (!r.ok()) return;
    // The work sits in a method that takes just the code, so it does not depend on a message
    // buffer.
    HandleResultCode(code);
}

// Shows the standard error box for a code. The box is created without a parent and then given to
// the popup manager under one fixed tag, by which other code can find or remove it. If no box
// could be made, nothing is shown.
void cLobbyScene::showResultCodeErrorBox(int code) {
    const ZqString text = cUtil::GetStringForResultCode(code);
    if (cMessageBox* box = cMessageBox::ShowMessageBoxErrorNotAddChild(text.c_str(), "s1829"))
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, tagPOPMGR_instant_LobbyScene_RC_ERROR_Not_AddChild_MSG,
                                                                   false);
}

// Reacts to a server result in four steps. It first clears waiting displays and any guide script,
// then tells open popups that their request has ended, then chooses the reaction for the code, and
// finally hides the indicator again, since a case may have brought it back. Codes without a case
// go to HandleOtherResultCode.
void cLobbyScene::HandleResultCode(int code) {
    // The peek can return null. In that case there is no scene to act on, and the code is ignored.
    cSceneManager* manager = cSceneManager::peekSharedClass();
    if (!manager) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cGlobal* g = cGlobal::sharedClass();
    cNet* net = cNet::sharedClass();
    // Step 1
    manager->BuildIndicatorPopup(false);
    cSceneBase::setCurrencyUIMode(CURRENCY_UI_MODE_NORMAL, false);
    // A running guide script is skipped for whatever code arrives. The test at the start of step 2
    // asks again, so it returns early only if the script is still in use after the skip.
    if (inGuideScript()) cTutorialManager::sharedClass()->skipTutorial();
    // Remembered before the popup is removed, because the RC_ERROR_GET_NEWPIECE_OVER case further
    // down needs to know that it was open when the answer came.
    const bool seedTicketPopup = popups->getInstantPopupByTag(tagPOPMGR_instant_cSeedTicketPopup) != nullptr;
    if (seedTicketPopup) popups->removeInstantPopupByTag(tagPOPMGR_instant_cSeedTicketPopup);
    // Step 2
    if (inGuideScript() && (code == RC_ERROR_GET_MAX_GOLD || code == RC_ERROR_GET_MAX_NEWPIECE)) return;
    // An open card-toss play ends with any answer.
    if (auto* toss = dynamic_cast<CRockPaperScissorsPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_RPS_Popup)))
        toss->onResultCode();
    // A refused mission reward: its buttons work again.
    if (code == RC_ERROR_NOT_FOUND_ACTIVE_MISSION || code == RC_ERROR_DO_NOT_COMPLETE_MISSION ||
        code == RC_ERROR_SEND_MISSION_REWARD_FAIL)
        if (auto* missions = dynamic_cast<cMissionPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup)))
            missions->onRewardRefused();
    // Step 3
    const ZqString text = cUtil::GetStringForResultCode(code);
    // Read once, before the switch. The cases compare with the scene in which the answer arrived,
    // even if they go on to change it.
    const SCENE scene = currentScene();
    switch (code) {
    case RC_ERROR_CREATE_CHARACTER:
        // Name entry is enabled again so that the player can try another name after the refusal.
        // The error box appears whether or not the input popup is still open.
        if (auto* input = dynamic_cast<cNameInputPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cNameInputPopup)))
            input->setInputEnable(true);
        showResultCodeErrorBox(code);
        break;
    case RC_ERROR_FREETICKET_CHARACTER_CARD:
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cGotchaRandomItemPopup);
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cFreeRondomBoxChoicePopup);
        cMessageBox::ShowMessageBoxError(text.c_str(), "s1829");
        break;
    case RC_ERROR_NOT_ENOUGH_INVENTORY: cMessageBox::ShowMoveInventory(); break;
    case RC_ERROR_BUY_ITEM: {
        // The selected item may no longer be found. The type is then -1, which matches none of the
        // ticket types, so no kick description is set.
        const _ITEM_INFO* item = g->GetItemInfoForSelectItemUID();
        const int type = item ? item->itemType : -1;
        int desc = 0;
        // Item types 13, 14 and 46 give the descriptions 2, 3 and 6. With other types desc stays
        // 0, which sends control to the shop branches below.
        if (type == kTicketItemTypes[0]) desc = 2;
        else if (type == kTicketItemTypes[1]) desc = 3;
        else if (type == kTicketItemTypes[2]) desc = 6;
        if (desc) {
            // The description is stored before anything shows it. The matching scene shows the
            // kick message at once and the room scene leaves the room, while in other scenes only
            // the stored value remains.
            g->SetSelfkickUserDescription(desc);
            if (scene == SCENE_MATCH) g->ShowKickMessage();
            else if (scene == SCENE_ROOM)
                if (auto* room = dynamic_cast<cRoomScene*>(manager->getCurScene())) room->OnOutRoom();
        } else if (scene == SCENE_INVENTORYDICE || scene == SCENE_DECK) {
            // The cast decides here, not the scene id alone. If the current scene object is not a
            // cDiceScene nothing is shown, and the shop popup is not tried instead.
            if (auto* dice = dynamic_cast<cDiceScene*>(manager->getCurScene())) dice->ShowPopUp(9, item);
        } else if (cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup()) {
            shop->showPopUp(9, item, false);
        }
        break;
    }
    case RC_ERROR_SEND_SPOINT_LIMIT_COUNT:
    case RC_ERROR_RECV_SPOINT_LIMIT_COUNT: {
        // One popup serves both limits. Sending uses alert1, text s2142 and option 59, while
        // receiving uses alert2, text s2143 and option 58, so the three choices have to stay in
        // step.
        const bool send = code == RC_ERROR_SEND_SPOINT_LIMIT_COUNT;
        if (CCZqResizablePopupEx* popup =
                CCZqResizablePopupEx::simplePopup("spr/lobby_gift.zqspr", send ? "alert1" : "alert2", false)) {
            std::string message;
            const ZqString format = cStringTable::sharedClass()->getText(send ? "s2142" : "s2143");
            // The "i" states that one int follows, and the cast makes the option value that type.
            // With an option value of 20 the text shows 20 as the limit.
            SafeFormat::format(message, format.c_str(), "i", static_cast<int>(g->GetOptionData(0, send ? 59 : 58)));
            if (CCZqFont* body = popup->getControlAsCCZqFont("<text>text")) body->setText(message.c_str());
            popups->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_CCZqResizablePopupEx_SPoint_Error_ToolTip,
                                                 false);
        }
        break;
    }
    case RC_LOGIN_WITHDRAWAL:
        // The master connection is closed before the player is asked about undoing the withdrawal.
        net->closeMasterServerSocket();
        cMessageBox::ShowMessageWithDrawalRollback();
        break;
    case RC_LOGIN_WITHDRAWAL2:
        net->closeMasterServerSocket();
        cMessageBox::ShowMessageWithDrawal2();
        break;
    case RC_ENTERROOM_NOROOM:
    // A refused room entry need not be shown to the player: the helper may ask for another room
    // first, and reports the error once its tries are used up.
    case RC_ABUSE_DEFENCE: HandleAutoJoinRetry(code); break;
    case RC_LOGIN_DISCON: {
        // Web views are removed first so that none stays on top of the box shown at the end. The
        // log and the closing of the game socket follow.
        net->removeAllWebView(manager->getCurScene());
        KaroQuillstarSManager::sharedClass()->SendDisconnectLog("RC_LOGIN_DISCON");
        net->closeGameServerSocket();
        // Fetched by scene id, because the login scene has to be told to block continuing even
        // when it is not the one on screen.
        if (auto* login = dynamic_cast<cLoginScene*>(manager->GetSceneBase(SCENE_LOGIN)))
            login->setBlockContinueGame(true);
        if (cMessageBox* box = cMessageBox::ShowMessageBoxForPopupManager(
                6, "s1828", "", CCZqUILayer::CommandCallback(net, &cNet::OnDoubleConnectCommand)))
            box->setKeyBackClickedSendCommand("<btn>ok");
        break;
    }
    case RC_SINGLE_MATCH_CREATEROOM: {
        // The failed start is recorded before the room is left. The leave request needs both the
        // room and the player, but the flag is set without them too.
        g->setFaildAiMatchStart(true);
        if (const ROOMINFO* room = g->getRoomInfo())
            if (cPlayer* me = g->GetMyPlayerInfoInLobby())
                net->SendCS_ASK_OUTROOM(room->RoomNum, me->GetUserInfo()->UNum, me->GetUserInfo()->userUID);
        break;
    }
    case RC_ERROR_NOT_ENOUGH_SKILL_INVENTORY: cMessageBox::ShowMessageBoxNotEnoughSkillInventory(); break;
    case 110:
    case 1272:
    case 1273: showBox6(text); break;
    case RC_LOGIN_NOT_ALLOWED_LIST:
        // The maintenance notice is shown only if the reward check returns false. A true result
        // means that nothing more is shown here.
        if (!manager->MaintenanceCheckReward()) net->ShowServerMaintenance(nullptr, nullptr);
        break;
    case 1025:
    case 1027:
    case 1028: cMessageBox::ShowMessageBox(6, text.c_str(), ""); break;
    case RC_SUCCESS_FACEBOOK_INVITE_REGIEST: KaroQuillstarSManager::sharedClass()->getFacebookDeleteInviters(); break;
    case RC_ERROR_NOT_ENOUGH_JEWEL_INVENTORY: cMessageBox::ShowMoveInventoryJewel(); break;
    case RC_ERROR_RPS_NOT_FOUND_CARD:
    case RC_ERROR_RPS_NOT_CARD:
    case RC_ERROR_RPS_NOT_RPS_CARD:
    case RC_ERROR_RPS_NOT_FOUND_PROBABILITY:
    case RC_ERROR_RPS_REWARD_FAILED:
        // The popup was already told about the result in step 2. For these codes it is closed as
        // well, before the message box appears.
        popups->instantPopupCloseByTag(tagPOPMGR_instant_RPS_Popup, true);
        cMessageBox::ShowMessageBoxForPopupManager(0, text.c_str(), "");
        break;
    case RC_ERROR_RECV_FAIL_OVERCOUNT:
    case RC_ERROR_RECV_FAIL_ALL:
        manager->BuildIndicator(false);
        // Both remembered mail ids go back to -1 before the list is requested with -1, so the
        // stored position and the new request agree.
        g->setLastLimitDateMailUid(-1);
        g->setLastNoLimitMailUid(-1);
        net->SendCS_MAIL_BOX_LIMIT_DATE_LIST(-1);
        // Only the cube scene keeps a mark for the mailbox request. In other scenes the cast gives
        // null and the step is skipped.
        if (auto* cube = dynamic_cast<cCubeScene*>(manager->getCurScene())) cube->setRequestMailBox(true);
        cMessageBox::ShowMessageBoxError(text.c_str(), "s1829");
        break;
    case RC_INVALID_ROOM:
        // Leaves the room scene unless the seed type is 4 or 5. With no room record the type is
        // -1, so the scene is still told to leave.
        if (auto* room = dynamic_cast<cRoomScene*>(manager->GetSceneBase(SCENE_ROOM)))
            if (roomSeedType() != 4 && roomSeedType() != 5) room->ReceiveOutRoom();
        break;
    case RC_ERROR_SINGLE_MATCH_FAILED:
        // During a game or its loading the player is taken back to the AI match scene without a
        // message. Elsewhere there is nothing to leave, so the text is shown.
        if (scene == SCENE_INGAMELOADING || scene == SCENE_INGAME)
            manager->ChangeScene(SCENE_AIMATCH);
        else
            showBox6(text);
        break;
    case RC_ERROR_DAILY_CARD_INVENTORY_FULL:
    case 1122:
        // The box is queued for the lobby scene instead of being added to the current one.
        if (cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(6, text.c_str(), ""))
            popups->insertOrderPopup(box, popup_order_lobby_daily_error, SCENE_LOBBY, false, false);
        break;
    case RC_ERROR_BUY_ITEM_DAILY_LIMIT_OVER:
        if (scene == SCENE_CHAMPION_LEAGUE || scene == SCENE_JACKPOT_LEAGUE) {
            // The text is copied into a string that the callback captures by value, because the
            // callback may run after this method has returned and its local text is gone.
            const std::string later = text.c_str();
            manager->ChangeScene(SCENE_CLASS_SELECT,
                                 [later] { cMessageBox::ShowMessageBoxForPopupManager(6, later.c_str(), ""); });
        } else {
            showBox6(text);
        }
        break;
    case RC_ERROR_PERIOD_EXPIRE: {
        const int seed = g->getSelectSeedType();
        // Only a game with seed 6, 4 or 5 leads back to a league scene: 6 to the champion league,
        // 4 and 5 to the jackpot league. In other cases the box is queued with scene -1 and the
        // scene stays.
        if (scene == SCENE_INGAME && (seed == 6 || seed == 4 || seed == 5)) {
            const SCENE target = seed == 6 ? SCENE_CHAMPION_LEAGUE : SCENE_JACKPOT_LEAGUE;
            const std::string later = text.c_str();
            manager->ChangeScene(target, [later, target] {
                // The box is created inside the callback, after the scene change has been asked
                // for, and is queued for the target scene. That is why the target is captured
                // together with the text.
                if (cMessageBox* box = cMessageBox::ShowMessageBoxErrorNotAddChild(later.c_str(), "s1829"))
                    cPopUpManager::sharedClass()->insertOrderPopup(box, popup_order_champion_league_end_period_item,
                                                                   target, false, false);
            });
        } else if (cMessageBox* box = cMessageBox::ShowMessageBoxErrorNotAddChild(text.c_str(), "s1829")) {
            popups->insertOrderPopup(box, popup_order_error_popup, -1, false, false);
        }
        break;
    }
    case RC_ERROR_FAMILY_ALREADY_JOIN:
        // During a game a guide notice is used in place of a box. Elsewhere the box is added at
        // once if the chat popup is open, and otherwise waits in the popup queue.
        if (scene == SCENE_INGAME) {
            cUtil::ShowGuideNoticeIngame(text.c_str(), true, true);
        } else if (cMessageBox* box = cMessageBox::ShowMessageBoxErrorNotAddChild(text.c_str(), "s1829")) {
            if (popups->getInstantPopupByTag(tagALL_cChatUiPopup))
                popups->instantPopupCurSceneAddChild(box, tagPOPMGR_instant_LobbyScene_RC_ERROR_Not_AddChild_MSG,
                                                     false);
            else
                popups->insertOrderPopup(box, popup_order_error_popup, -1, false, false);
        }
        break;
    case RC_ERROR_EXIST_RPDEFENCE_BUFF:
        if (cMessageBox* box = cMessageBox::ShowMessageBoxErrorNotAddChild(text.c_str(), "s1829"))
            popups->instantPopupCurSceneAddChild(box, tagPOPUP_MANAGER, false);
        // Defence use is switched off for the selected seed even if no box could be made.
        cCloverRPDefence::setIsCloverRPDefenceUse(g->getSelectSeedType(), false);
        break;
    case RC_ERROR_GET_NEWPIECE_OVER:
        // In a game, or when the seed ticket popup was open as the answer came, only the shop's
        // flag is set and no box interrupts. Otherwise the warning is shown, at most once per
        // cycle.
        if (scene == SCENE_INGAME || seedTicketPopup)
            cNewPieceShop::sharedClass()->setMaxPieceError(true);
        else
            HandleNewPieceWarning(code);
        break;
    case RC_ERROR_ENTERROOM_NOT_FIND_MASTER:
        // The matching popup is removed for all seeds, but only 6, 4 and 5 have a league scene to
        // return to. With other seeds the scene does not change.
        popups->removeInstantPopupByTag(tagSCENE_LEAGUE_cLeagueMatchingPopup);
        if (g->getSelectSeedType() == 6) manager->ChangeScene(SCENE_CHAMPION_LEAGUE);
        else if (g->getSelectSeedType() == 4 || g->getSelectSeedType() == 5) manager->ChangeScene(SCENE_JACKPOT_LEAGUE);
        break;
    default: HandleOtherResultCode(code); break;
    }
    // Step 4
    manager->BuildIndicatorPopup(false);
}

void cLobbyScene::HandleAutoJoinRetry(int code) {
    cGlobal* g = cGlobal::sharedClass();
    cSceneManager* manager = scenes();
    // Limits the retries. If the count starts at 0, the first two refusals in the matching scene
    // raise it to 1 and then 2, and the third is reported as an ordinary error.
    if (g->getAutoJoinCount() > 1) {
        HandleOtherResultCode(code);
        return;
    }
    if (currentScene() == SCENE_MATCH) {
        // Counted before the branch is chosen, so a refusal answered with the chat message uses up
        // a try as well, although it sends no new request.
        g->setAutoJoinCount(g->getAutoJoinCount() + 1);
        auto* match = dynamic_cast<cMatchScene*>(manager->getCurScene());
        // A multi value of 2 repeats the friend match request. Otherwise an open chat popup turns
        // "no room" into message s1080, while the abuse code still leads to a new auto match
        // request.
        if (match && match->getMulti() == 2) {
            cNet::sharedClass()->SendCS_FRIEND_MATCH();
        } else if (cPopUpManager::sharedClass()->getInstantPopupByTag(tagALL_cChatUiPopup) && code == RC_ENTERROOM_NOROOM) {
            cMessageBox::ShowMessageBoxForPopupManager(6, "s1080", "");
        } else {
            // The retry repeats the player's stored choices, so these have to be unchanged since
            // the first request.
            cNet::sharedClass()->SendCS_ASK_AUTO_MATCH(g->getSelectGameType(), g->getSelectSeedType(),
                                                       g->getSelectMapKind(true), g->getSelectMaxUser(),
                                                       g->getDualMode());
        }
        return;
    }
    // Outside the matching scene nothing is retried. Seeds 4 and 5 go back to the lobby with the
    // error box, and other rooms, or no room, get just a message.
    if (roomSeedType() == 4 || roomSeedType() == 5) {
        cNet::sharedClass()->ShowIndicator(4008);
        manager->ChangeScene(SCENE_LOBBY);
        showResultCodeErrorBox(code);
    } else {
        showBox6(cUtil::GetStringForResultCode(code));
    }
}

// Handles codes that have no case of their own, and auto-join refusals that have run out of tries.
// It leaves a league room if there is one, shows the error box, and then undoes what certain
// requests had left pending.
void cLobbyScene::HandleOtherResultCode(int code) {
    cGlobal* g = cGlobal::sharedClass();
    // This test relies on the entry limit codes being numbered without a gap between the two ends,
    // both included. It returns before the league room is left, so these codes show their own
    // popup and change nothing else.
    if (code >= RC_ERROR_LIMIT_ENTER_ROOM_CARD && code <= RC_ERROR_LIMIT_EQUIP_SKILL_IN_SEED) {
        cUtil::showDisableEnterRoomPopup(g->getSelectSeedType(), 0, false);
        return;
    }
    if (roomSeedType() == 4 || roomSeedType() == 5) leaveLeagueRoom();
    showResultCodeErrorBox(code);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    switch (code) {
    case RC_LOGIN_INVALIDCHAN:
    case RC_LOGIN_REFUSE_ENTERCHAN:
    case RC_MOVECHAN:
        // The channel was refused, so the stored room number, its key and the create-room wish are
        // dropped. Left in place, they could be acted on at a later entry.
        g->setAutoJoinRoomNum(-1);
        g->setAutoJoinRoomNumUniqueKey(-1);
        g->setAutoCreateRoom(false);
        break;
    case RC_ERROR_BUY_SKILL:
        // The button works again after a failed skill purchase. If the popup has been closed in
        // the meantime there is nothing to restore.
        if (auto* gacha = dynamic_cast<cGotchaPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cGotchaPopup)))
            gacha->setGotchaButtonState(true);
        break;
    case RC_ERROR_LIMIT_BUY_EVENT_BUYLIMIT:
        // Only tab 3 is rebuilt, and only if it is the one on show. Its second value is passed
        // back in, so the player stays on the same sub-page.
        if (cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup())
            if (shop->getTabInfo().first == 3) shop->UpdateTab(3, shop->getTabInfo().second);
        break;
    case RC_ERROR_BUFF_NOT_EXTEND:
        // Nothing was extended: the ended buffs the purchase left unticked are not reported later.
        scenes()->BuildIndicator(false);
        cBuffSystemManager::sharedClass()->setReserveExpireList({});
        break;
    case RC_ERROR_DAILY_BONUS_GAME_IS_OFF:
        // The switch goes to 0 before the update call, so that the manager already sees the game
        // as off when it works out its time.
        DAILY_BONUS_GAME_ON_OFF = 0;
        cDailyBonusGameManager::sharedClass()->UpdateDailyBonusGameTime();
        break;
    default: break;
    }
}

// Shows the new-piece warning at most once per cycle. The time until which it stays silent is kept
// in the local store, so the limit also holds after the client is restarted.
void cLobbyScene::HandleNewPieceWarning(int code) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int64_t due = parseSeconds(store->getStringForKey(kPieceWarningKey, "0"));
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    // The warning stays silent up to and including the stored second. With a stored time of 5000
    // nothing is shown at 5000, and the box appears at 5001.
    if (due >= now) return;
    showBox6(cUtil::GetStringForResultCode(code));
    const int64_t minutes = cDataFileManager::sharedClass()->getClientOption(98);
    // Starts as the present time, which is also the result for a cycle of 0 or less: the warning
    // can then return as soon as the server clock moves on. A cycle of 30 minutes at time
    // 1,000,000 gives 1,000,000 + 1,800 = 1,001,800.
    int64_t next = now;
    // Summed in 64 bits; an absurd cycle saturates rather than wrapping into the past.
    if (minutes > 0 && minutes <= (INT64_MAX - now) / 60) next = now + minutes * 60;
    else if (minutes > 0) next = INT64_MAX;
    store->setStringForKey(kPieceWarningKey, std::to_string(next));
    // Written out at once, so the new time is not lost if the client ends soon afterwards.
    store->flush();
}
