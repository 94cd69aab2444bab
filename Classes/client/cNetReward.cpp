// Requests of rankings and their rewards, events and attendance, the daily bonus card game,
// leagues, the world tour and the treasure card-and-dice mode.
#include <cstring>

#include "cNet.h"
#include "cNetRequest.h"
#include "wire/NetProtocol.h"
#include "model/Readers/ListRequests.h"
#include "shell/cPopupHost.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/LocalizeUtils.h"

namespace {
// Two daily bonus requests use this length, but each is checked under its own message id, so
// buying a chance does not hold back the result request.
constexpr float kDailyBonusWindow = 1.0f;
constexpr float kJackpotRankWindow = 3.0f;
// The number of records in a CS_TREASURE_SET_CARD body, and so also the least number of cards a
// caller's array must hold.
constexpr int kTreasureCardSlots = 3;

// Shield kinds of the rank-score shield.
constexpr int kShieldForFriend = 0;
constexpr int kShieldOwnNoProtection = 1;
constexpr int kShieldOwnWithProtection = 2;

// Looked up afresh on each call and possibly null; the callers test it before they read the
// userUID.
cPlayer* ownRecord() {
    return cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
}
}  // namespace

// --- ranks and rewards ---

void cNet::SendCS_ASK_USER_RANK_INFO() {
    cPlayer* me = ownRecord();
    if (!me) return;
    cNetRequest(netid::CS_ASK_USER_RANK_INFO).i64(me->GetUserInfo()->userUID).toGame(this);
}

void cNet::SendCS_ASK_RANK_INFO(int a, int b) {
    cNetRequest(netid::CS_ASK_RANK_INFO).i32(a).i32(b).toGame(this);
}

void cNet::SendCS_ASK_UPDATE_REWARD(int a, int b) {
    cNetRequest(netid::CS_ASK_UPDATE_REWARD).i32(a).i32(b).toGame(this);
}

// The rank sent is the one cGlobal holds at the time of the call, not the argument, so that value
// must be up to date first.
void cNet::SendCS_ASK_UPDATE_ALLRANKREWARD(int) {
    cNetRequest(netid::CS_ASK_UPDATE_ALLRANKREWARD)
        .i32(cGlobal::sharedClass()->getMyLastWeekAllRank())
        .toGame(this);
}

void cNet::SendCS_ASK_UPDATE_TOTALREWARD(int a, int b, int c) {
    cNetRequest(netid::CS_ASK_UPDATE_TOTALREWARD).i32(a).i32(b).i32(c).toGame(this);
}

void cNet::SendCS_RANKING_BOAST(int kind) {
    cNetRequest(netid::CS_RANKING_BOAST).i32(kind).toGame(this);
}

// Emptiness is judged on the id as given: a 65-byte id still buys a friend's shield, although
// its field goes out empty.
void cNet::SendCS_BUY_RANK_SCORE_SHIELD(const char* friendId) {
    // The null test has to come before the first character is read.
    bool forFriend = friendId && friendId[0] != '\0';
    int kind = kShieldForFriend;
    // The function switch matters only for an own shield: 2 when it is enabled, 1 when it is not.
    // With a friend's id the kind stays 0 and the switch is not asked.
    if (!forFriend)
        kind = LocalizeUtils::IsEnableFuncID(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE)
                   ? kShieldOwnWithProtection
                   : kShieldOwnNoProtection;
    // The id field is 65 bytes wide whatever the length of the text, so kind sits at offset 65 and
    // the body is 69 bytes.
    cNetRequest(netid::CS_BUY_RANK_SCORE_SHIELD).textEmptyWhenLonger(friendId, 65).i32(kind).toGame(this);
}

void cNet::SendCS_ASK_JOIN_REWARD_GAME_RESULT() {
    cNetRequest(netid::CS_ASK_JOIN_REWARD_GAME_RESULT).toGame(this);
}

void cNet::SendCS_ASK_ALBUM_REWARD(int album) {
    cNetRequest(netid::CS_ASK_ALBUM_REWARD).i32(album).toGame(this);
}

// --- events and attendance ---

void cNet::SendCS_EVENT_REWARD_SELF(long long seq, int value) {
    // The sequence number takes eight bytes, which puts value at offset 8 in a 12-byte body.
    cNetRequest(netid::CS_EVENT_REWARD_SELF).i64(seq).i32(value).toGame(this);
}

void cNet::SendCS_COMMON_ATTEND_CHECK_REQUEST(int kind) {
    cNetRequest(netid::CS_COMMON_ATTEND_CHECK_REQUEST).i32(kind).toGame(this);
}

void cNet::SendCS_PLAY_RPS(long long uid) {
    cNetRequest(netid::CS_PLAY_RPS).i64(uid).toGame(this);
}

void cNet::SendCS_DAILY_BONUS_GAME_INFO(stCS_DAILY_BONUS_GAME_INFO::eTYPE type) {
    // The braces zero the record, so members that are not set below go out as zeros instead of
    // stray memory. The record is the whole body, and its layout is the wire layout.
    stCS_DAILY_BONUS_GAME_INFO record{};
    record.InfoType = static_cast<uint8_t>(type);
    cNetRequest(netid::CS_DAILY_BONUS_GAME_INFO).raw(&record, sizeof record).toGame(this);
}

void cNet::SendCS_DAILY_BONUS_GAME_CARD_OPEN(int card) {
    // Only the low byte is sent: card 3 goes out as 3, and 259 would go out as 3 too.
    cNetRequest(netid::CS_DAILY_BONUS_GAME_CARD_OPEN).u8(static_cast<uint8_t>(card & 0xFF)).toGame(this);
}

void cNet::SendCS_DAILY_BONUS_GAME_BUY_ADD_CHANCE(int value) {
    // A repeat within the window is dropped before anything is built, whatever its value, because
    // only the message id is compared.
    if (isPacket_SentInSec(netid::CS_DAILY_BONUS_GAME_BUY_ADD_CHANCE, kDailyBonusWindow)) return;
    cNetRequest(netid::CS_DAILY_BONUS_GAME_BUY_ADD_CHANCE)
        .u8(static_cast<uint8_t>(value & 0xFF))
        .toGame(this);
}

void cNet::SendCS_DAILY_BONUS_GAME_RESULT() {
    if (isPacket_SentInSec(netid::CS_DAILY_BONUS_GAME_RESULT, kDailyBonusWindow)) return;
    cNetRequest(netid::CS_DAILY_BONUS_GAME_RESULT).toGame(this);
}

// --- leagues and the world tour ---

void cNet::SendCS_LEAGUE_ENTRANCE(int a, int b, int c) {
    cNetRequest(netid::CS_LEAGUE_ENTRANCE).i32(a).i32(b).i32(c).toGame(this);
}

// Without an own record nothing is sent, and the throttle window is left untouched.
void cNet::SendCS_JACKPOT_LEAGUE_RANK_INFO() {
    cPlayer* me = ownRecord();
    if (!me) return;
    if (isPacket_SentInSec(netid::CS_JACKPOT_LEAGUE_RANK_INFO, kJackpotRankWindow)) return;
    cNetRequest(netid::CS_JACKPOT_LEAGUE_RANK_INFO).i64(me->GetUserInfo()->userUID).toGame(this);
}

void cNet::SendCS_JACKPOT_LEAGUE_RANK_RANGE_INFO(int first, int last) {
    // The indicator goes up before the request is built, and this method does not take it down
    // again or wait for an answer.
    cPopupHost::get().BuildIndicator(true);
    cNetRequest(netid::CS_JACKPOT_LEAGUE_RANK_RANGE_INFO).i32(first).i32(last).toGame(this);
}

void cNet::SendCS_JACKPOT_LEAGUE_RANK_REWARD() {
    cNetRequest(netid::CS_JACKPOT_LEAGUE_RANK_REWARD).toGame(this);
}

void cNet::SendCS_SELECT_WORLD_TOUR_REGION(int region) {
    cNetRequest(netid::CS_SELECT_WORLD_TOUR_REGION).i32(region).toGame(this);
}

void cNet::SendCS_ASK_WORLD_TOUR_REWARD(int value, bool flag) {
    cPopupHost::get().BuildIndicator(true);
    // The flag goes out ahead of value, the reverse of the parameter order. It takes one byte, so
    // value starts at offset 1 of a 5-byte body.
    cNetRequest(netid::CS_ASK_WORLD_TOUR_REWARD).boolean(flag).i32(value).toGame(this);
}

void cNet::SendCS_ASK_INITIALIZE_WORLD_TOUR() {
    cNetRequest(netid::CS_ASK_INITIALIZE_WORLD_TOUR).toGame(this);
}

// --- treasure mode ---

void cNet::SendCS_TREASURE_LOGIN_INFO() {
    cNetRequest(netid::CS_TREASURE_LOGIN_INFO).toGame(this);
}

void cNet::SendCS_TREASURE_ATTACK_READY(int a, int b, const TreasureItem* card,
                                        const TreasureDiceLuckyItem* dice, int c, int d) {
    // A null card or dice sends a zeroed record of the same size, not a shorter body, so c and d
    // keep their offsets.
    TreasureItem cardRecord{};
    TreasureDiceLuckyItem diceRecord{};
    if (card) cardRecord = *card;
    if (dice) diceRecord = *dice;
    cNetRequest(netid::CS_TREASURE_ATTACK_READY)
        .i32(a)
        .i32(b)
        .raw(&cardRecord, sizeof cardRecord)
        .raw(&diceRecord, sizeof diceRecord)
        .i32(c)
        .i32(d)
        .toGame(this);
}

void cNet::SendCS_TREASURE_ATTACK_START(const TreasureAttackInfo* info, int value) {
    // Here null is refused, not replaced by a zeroed record as in SendCS_TREASURE_ATTACK_READY: an
    // attack cannot start without its set-up.
    if (!info) {
        engine::logError("cNet: treasure attack start without its set-up; not sent");
        return;
    }
    // The size is that of the structure pointed to, not of the pointer, so a change to
    // TreasureAttackInfo changes the request and moves value.
    cNetRequest(netid::CS_TREASURE_ATTACK_START).raw(info, sizeof *info).i32(value).toGame(this);
}

// The record is a by-value copy, so its address is good for the whole statement. Its bytes go out
// as they lie in memory, right behind value.
void cNet::SendCS_TREASURE_DEF_REG(int value, TreasureDefInfo info) {
    cNetRequest(netid::CS_TREASURE_DEF_REG).i32(value).raw(&info, sizeof info).toGame(this);
}

void cNet::SendCS_TREASURE_GET_GAME_STATUS(int a, int b, int c) {
    cNetRequest(netid::CS_TREASURE_GET_GAME_STATUS).i32(a).i32(b).i32(c).toGame(this);
}

void cNet::SendCS_TREASURE_USER_SEARCH(int value) {
    cNetRequest(netid::CS_TREASURE_USER_SEARCH).i32(value).toGame(this);
}

void cNet::SendCS_TREASURE_DEF_REWARD(int flag) {
    cNetRequest(netid::CS_TREASURE_DEF_REWARD).i32(flag).toGame(this);
}

void cNet::SendCS_TREASURE_SET_CARD(const TreasureItem* cards) {
    // The slots start zeroed, so a null pointer sends three empty records and the body keeps its
    // full size.
    TreasureItem slots[kTreasureCardSlots] = {};
    if (cards)
        for (int i = 0; i < kTreasureCardSlots; ++i) slots[i] = cards[i];
    cNetRequest(netid::CS_TREASURE_SET_CARD).raw(slots, sizeof slots).toGame(this);
}

void cNet::SendCS_TREASURE_CHANGE_DICE() {
    cNetRequest(netid::CS_TREASURE_CHANGE_DICE).toGame(this);
}

void cNet::SendCS_TREASURE_DEF_CHECK() {
    cNetRequest(netid::CS_TREASURE_DEF_CHECK).toGame(this);
}

// The list varies in length, so this uses its own message class instead of cNetRequest. The header
// values go in first, then the items one by one, and the send comes last: any failure returns
// before it, and no partial list goes out. An empty list skips the loop and is still sent.
void cNet::SendCS_TREASURE_CARD_DICE_REVIVE(const std::vector<TreasureItem>& items, int a, int b) {
    CCS_TREASURE_CARD_DICE_REVIVE msg;
    // The casts keep the bits, so -1 becomes 0xFFFFFFFF and is the same four bytes.
    if (!msg.Set(static_cast<uint32_t>(a), static_cast<uint32_t>(b))) {
        engine::logError("cNet: request 6084 could not be built; not sent");
        return;
    }
    for (const TreasureItem& item : items) {
        // The caller's items are const, so Add is handed the address of a local copy and cannot
        // touch the original.
        TreasureItem copy = item;
        if (!msg.Add(&copy)) {
            engine::logError("cNet: request 6084 could not hold its list; not sent");
            return;
        }
    }
    // This bypasses cNetRequest::toGame and its check for a spoilt request; the early returns
    // above do that work.
    sendToGamePacket(msg.GetBuffer(), msg.GetTotalSize());
}

void cNet::SendCS_TREASURE_CARD_DICE_REVIVE(const TreasureItem& item, int a, int b) {
    // Wraps the item in a list of one, so that single and multiple revives share the same building
    // and failure checks.
    SendCS_TREASURE_CARD_DICE_REVIVE(std::vector<TreasureItem>(1, item), a, b);
}
