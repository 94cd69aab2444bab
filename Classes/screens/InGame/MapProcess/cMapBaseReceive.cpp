// The match message dispatcher: one route per message id the game server sends during a match.
// The network client has opened the packet; each fixed body is checked to hold its tabled size
// and its handler reads exactly that many bytes; a shorter body drops the message with a log line.
#include <algorithm>
#include <iterator>

#include "screens/InGame/Board/CObjectBoard.h"
#include "cMapBase.h"
#include "wire/CCommMsg.h"
#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "engine/Log.h"

namespace {

using BodyHandler = void (cMapBase::*)(const char* body, int length);
using PacketHandler = void (cMapBase::*)(char* body, int length);
using EmptyHandler = void (cMapBase::*)();

// The end-of-match ids keep their own reader.
constexpr int kResult = -10;

// Ties a message id to the rule for its body and to the member function that reads it. OnReceive
// looks the row up by id, lets the size field choose the checks, then calls the handler the row
// holds. A row fills at most one of the three pointers, and the pointer has to suit the size rule,
// because each branch of OnReceive looks only at the pointers it can call. Handlers that get the
// whole body have to measure it themselves, and takeBody does that step for them. The table is
// constant, so dispatching changes no state of its own.
struct Route {
    // The search key. Rows must stay in ascending order of this value, and two rows with the same
    // id would leave the second one unreachable.
    int id;
    // A fixed size, cMapBase::kListBody, cMapBase::kNoBody or kResult. A whole-body handler with
    // a fixed size gets the whole body once it is known to hold that many bytes.
    int size;
    // Called with the tabled size as its length, not the received one: a 20-byte body for a row of
    // 17 is passed on as 17, so extra bytes at the end go unnoticed. Used only by rows with a
    // fixed size.
    BodyHandler body;
    // Called with the received length and a writable pointer. In a kListBody row nothing but a
    // non-null body and a length of at least 0 has been established, so the handler must check
    // each part before reading it. In a fixed row such as SC_TAKE_OVER at least 16 bytes are
    // there, and a body of 20 arrives as 20.
    PacketHandler packet;
    // Looked at only when the size is kNoBody; in a row with any other size it would never be
    // called.
    EmptyHandler empty;
};

// Sorted by id.
constexpr Route kRoutes[] = {
    {netid::SC_TUTORIAL_CLEAR, 4, &cMapBase::RECV_SC_TUTORIAL_CLEAR, nullptr, nullptr},
    {netid::SC_RANK_DEFENCE_RESULT, 12, &cMapBase::RECV_SC_RANK_DEFENCE_RESULT, nullptr, nullptr},
    {netid::SC_GAME_INFO, 4356, &cMapBase::RECV_SC_GAME_INFO, nullptr, nullptr},
    {netid::SC_GAME_OVER, kResult, nullptr, nullptr, nullptr},
    {netid::SC_SINGLE_GAME_OVER, kResult, nullptr, nullptr, nullptr},
    {netid::SC_RESULT_PLAYER_EXP_RANKSCORE, kResult, nullptr, nullptr, nullptr},
    {netid::SC_TURN_STATE, 17, &cMapBase::RECV_SC_TURN_STATE, nullptr, nullptr},
    {netid::SC_DECISION_PLAY_TURN, 4, &cMapBase::RECV_SC_DECISION_PLAY_TURN, nullptr, nullptr},
    {netid::SC_DECIDED_PLAY_TURN, 9, &cMapBase::RECV_SC_DECIDED_PLAY_TURN, nullptr, nullptr},
    {netid::SC_TURN_CHANGED, 16, &cMapBase::RECV_SC_TURN_CHANGED, nullptr, nullptr},
    {netid::SC_DO_TO_THROW_DICE, 42, &cMapBase::RECV_SC_DO_TO_THROW_DICE, nullptr, nullptr},
    {netid::SC_DONE_THROW_DICE, 220, &cMapBase::RECV_SC_DONE_THROW_DICE, nullptr, nullptr},
    {netid::SC_MOVE_PLAYER, 21, &cMapBase::RECV_SC_MOVE_PLAYER, nullptr, nullptr},
    {netid::SC_FORCE_MOVE_PLAYER, 12, &cMapBase::RECV_SC_FORCE_MOVE_PLAYER, nullptr, nullptr},
    {netid::SC_FORCE_MOVE_SELECT_PLAYER, 56, &cMapBase::RECV_SC_FORCE_MOVE_SELECT_PLAYER, nullptr, nullptr},
    {netid::SC_FREE_BUILD_CHOICE, 4, &cMapBase::RECV_SC_FREE_BUILD_CHOICE, nullptr, nullptr},
    {netid::SC_CHANGE_STRUCT_ASK, 12, &cMapBase::RECV_SC_CHANGE_STRUCT_ASK, nullptr, nullptr},
    {netid::SC_CHANGE_STRUCT, 152, &cMapBase::RECV_SC_CHANGE_STRUCT, nullptr, nullptr},
    {netid::SC_UPDATE_STRUCT_INFO, 120, &cMapBase::RECV_SC_UPDATE_STRUCT_INFO, nullptr, nullptr},
    {netid::SC_ISLAND_CHARGE_CHOOSE, 8, &cMapBase::RECV_SC_ISLAND_CHARGE_CHOOSE, nullptr, nullptr},
    {netid::SC_SPACE_TRAVEL_CHOOSE, cMapBase::kListBody, nullptr, &cMapBase::RECV_SC_SPACE_TRAVEL_CHOOSE, nullptr},
    {netid::SC_SPACE_TRAVEL, cMapBase::kListBody, nullptr, &cMapBase::RECV_SC_SPACE_TRAVEL, nullptr},
    {netid::SC_MUST_SELL_FOR_TOLL, 57, &cMapBase::RECV_SC_MUST_SELL_FOR_TOLL, nullptr, nullptr},
    {netid::SC_PLAYER_STRUCT_INFO_ALL, 4324, &cMapBase::RECV_SC_PLAYER_STRUCT_INFO_ALL, nullptr, nullptr},
    {netid::SC_TAKE_OVER_DECIDE, 20, &cMapBase::RECV_SC_TAKE_OVER_DECIDE, nullptr, nullptr},
    {netid::SC_TAKE_OVER, 16, nullptr, &cMapBase::RECV_SC_TAKE_OVER, nullptr},
    {netid::SC_CHANCE_CARD_OPEN, 41, &cMapBase::RECV_SC_CHANCE_CARD_OPEN, nullptr, nullptr},
    {netid::SC_KEEP_CHANCE_CARD, 8, &cMapBase::RECV_SC_KEEP_CHANCE_CARD, nullptr, nullptr},
    {netid::SC_TAX, 52, &cMapBase::RECV_SC_TAX, nullptr, nullptr},
    {netid::SC_BANKRUPTCY, 93, &cMapBase::RECV_SC_BANKRUPTCY, nullptr, nullptr},
    {netid::SC_MONOPOLY, 5, &cMapBase::RECV_SC_MONOPOLY, nullptr, nullptr},
    {netid::SC_CREATE_OLYMPIC_CHOOSE, 40, &cMapBase::RECV_SC_CREATE_OLYMPIC_CHOOSE, nullptr, nullptr},
    {netid::SC_OLYMPIC_MOVED, 116, &cMapBase::RECV_SC_OLYMPIC_MOVED, nullptr, nullptr},
    {netid::SC_OLYMPIC_DELETED, 116, &cMapBase::RECV_SC_OLYMPIC_DELETED, nullptr, nullptr},
    {netid::SC_PLAY_MONEY_STATE, 76, &cMapBase::RECV_SC_PLAY_MONEY_STATE, nullptr, nullptr},
    {netid::SC_USER_MONEY_STATE, 86, &cMapBase::RECV_SC_USER_MONEY_STATE, nullptr, nullptr},
    {netid::SC_AUTOPLAY, 5, &cMapBase::RECV_SC_AUTOPLAY, nullptr, nullptr},
    {netid::SC_DEFENCE_ASK, 29, &cMapBase::RECV_SC_DEFENCE_ASK, nullptr, nullptr},
    {netid::SC_CHANCE_CARD_USE, 88, &cMapBase::RECV_SC_CHANCE_CARD_USE, nullptr, nullptr},
    {netid::SC_CHANCE_CARD_BLOCK_SELECT, 8, &cMapBase::RECV_SC_CHANCE_CARD_BLOCK_SELECT, nullptr, nullptr},
    {netid::SC_CHANCE_CARD_ATTACK, 152, &cMapBase::RECV_SC_CHANCE_CARD_ATTACK, nullptr, nullptr},
    {netid::SC_CHANCE_CARD_EARTHQUAKE, 120, &cMapBase::RECV_SC_CHANCE_CARD_EARTHQUAKE, nullptr, nullptr},
    {netid::SC_CHANCE_CARD_MULTI_A, 4368, &cMapBase::RECV_SC_CHANCE_CARD_MULTI_A, nullptr, nullptr},
    {netid::SC_CHANCE_CARD_EXCHANGE, 240, &cMapBase::RECV_SC_CHANCE_CARD_EXCHANGE, nullptr, nullptr},
    {netid::SC_CHANCE_CARD_OWNER_CHANGE, 124, &cMapBase::RECV_SC_CHANCE_CARD_OWNER_CHANGE, nullptr, nullptr},
    {netid::SC_CHANCE_CARD_SQUARE_A, 120, &cMapBase::RECV_SC_CHANCE_CARD_SQUARE_A, nullptr, nullptr},
    {netid::SC_CHANCE_CARD_SQUARE_B, 120, &cMapBase::RECV_SC_CHANCE_CARD_SQUARE_B, nullptr, nullptr},
    {netid::SC_CHANCE_CARD_MULTI_B, 4368, &cMapBase::RECV_SC_CHANCE_CARD_MULTI_B, nullptr, nullptr},
    {netid::SC_SEND_GK_STATE, 46, &cMapBase::RECV_SC_SEND_GK_STATE, nullptr, nullptr},
    {netid::SC_FESTIVAL_START, 336, &cMapBase::RECV_SC_FESTIVAL_START, nullptr, nullptr},
    {netid::SC_GAME_NOTIFY, 12, &cMapBase::RECV_SC_GAME_NOTIFY, nullptr, nullptr},
    {netid::SC_USE_DICE_FUNC, 25, &cMapBase::RECV_SC_USE_DICE_FUNC, nullptr, nullptr},
    {netid::SC_BETTING_MACAU, 40, nullptr, &cMapBase::RECV_SC_BETTING_MACAU, nullptr},
    {netid::SC_BETTING_MACAU_RESULT, 64, nullptr, &cMapBase::RECV_SC_BETTING_MACAU_RESULT, nullptr},
    {netid::SC_BETTING_UNREAD_A, 52, nullptr, nullptr, nullptr},
    {netid::SC_BETTING_UNREAD_B, 64, nullptr, nullptr, nullptr},
    {netid::SC_TOTAL_GAME_MONEY, 8, &cMapBase::RECV_SC_TOTAL_GAME_MONEY, nullptr, nullptr},
    {netid::SC_MONOPOLY_WARNING, 8, &cMapBase::RECV_SC_MONOPOLY_WARNING, nullptr, nullptr},
    {netid::SC_BETTING_UNREAD_C, 20, nullptr, nullptr, nullptr},
    {netid::SC_BOKBULBOK_CARD_OPEN, 16, &cMapBase::RECV_SC_BOKBULBOK_CARD_OPEN, nullptr, nullptr},
    {netid::SC_BOKBULBOK_TARGET_MAKE_START, 4, &cMapBase::RECV_SC_BOKBULBOK_TARGET_MAKE_START, nullptr, nullptr},
    {netid::SC_BLACKHOLE_CHOOSE, 44, &cMapBase::RECV_SC_BLACKHOLE_CHOOSE, nullptr, nullptr},
    {netid::SC_BLACKHOLE_SET, 8, &cMapBase::RECV_SC_BLACKHOLE_SET, nullptr, nullptr},
    {netid::SC_INVISIBLE_PROCESS_END, cMapBase::kNoBody, nullptr, nullptr, &cMapBase::RECV_SC_INVISIBLE_PROCESS_END},
    {netid::SC_COMPLETE_TUTORIAL_LIST,
     cMapBase::kListBody, nullptr, &cMapBase::RECV_SC_COMPLETE_TUTORIAL_LIST, nullptr},
    {netid::SC_LEAGUE_GAME_OVER, 3304, &cMapBase::RECV_SC_LEAGUE_GAME_OVER, nullptr, nullptr},
    {netid::SC_MY_STATE_REFRESH, kResult, nullptr, nullptr, nullptr},
    {netid::SC_GAME_PLAY_REWARD, kResult, nullptr, nullptr, nullptr},
    {netid::SC_BAD_NETWORK, 12, &cMapBase::RECV_SC_BAD_NETWORK, nullptr, nullptr},
    {netid::SC_SKILL_ITEM_EFFECT, 69, &cMapBase::RECV_SC_SKILL_ITEM_EFFECT, nullptr, nullptr},
    {netid::SC_SKILL_ACTIVE, 52, &cMapBase::RECV_SC_SKILL_ACTIVE, nullptr, nullptr},
    {netid::SC_SKILL_DICE_SPEED, 52, &cMapBase::RECV_SC_SKILL_DICE_SPEED, nullptr, nullptr},
    {netid::SC_MARIONETTE_START, 8, &cMapBase::RECV_SC_MARIONETTE_START, nullptr, nullptr},
    {netid::SC_DONE_THROW_MARIONETTE_DICE, 56, &cMapBase::RECV_SC_DONE_THROW_MARIONETTE_DICE, nullptr, nullptr},
    {netid::SC_TOTAL_PLAY_MONEY, 145, &cMapBase::RECV_SC_TOTAL_PLAY_MONEY, nullptr, nullptr},
    {netid::SC_FORCE_LANDMARK_BUILD_CHOICE, 8, &cMapBase::RECV_SC_FORCE_LANDMARK_BUILD_CHOICE, nullptr, nullptr},
    {netid::SC_CHANCE_CARD_LOOTING, 12, &cMapBase::RECV_SC_CHANCE_CARD_LOOTING, nullptr, nullptr},
    {netid::SC_JUST_ONE_THROW_DICE, 36, &cMapBase::RECV_SC_JUST_ONE_THROW_DICE, nullptr, nullptr},
    {netid::SC_CHANCE_CARDS_CHOICE_DONE, 8, &cMapBase::RECV_SC_CHANCE_CARDS_CHOICE_DONE, nullptr, nullptr},
    {netid::SC_CHANCE_CARDS_CHOICE, 112, &cMapBase::RECV_SC_CHANCE_CARDS_CHOICE, nullptr, nullptr},
    {netid::SC_DONE_THROW_JUST_ONE_DICE, 52, &cMapBase::RECV_SC_DONE_THROW_JUST_ONE_DICE, nullptr, nullptr},
    {netid::SC_LINE_WANT_MOVE, 8, &cMapBase::RECV_SC_LINE_WANT_MOVE, nullptr, nullptr},
    {netid::SC_STUN_BUBBLE_STATE, 16, &cMapBase::RECV_SC_STUN_BUBBLE_STATE, nullptr, nullptr},
    {netid::SC_GROW_LUCKY_EFFECT, 16, &cMapBase::RECV_SC_GROW_LUCKY_EFFECT, nullptr, nullptr},
    {netid::SC_MOVE_SPECIAL_RGN_CHOICE, 8, &cMapBase::RECV_SC_MOVE_SPECIAL_RGN_CHOICE, nullptr, nullptr},
    {netid::SC_SHADOW_FORCE_MOVE_CHOICE, 24, &cMapBase::RECV_SC_SHADOW_FORCE_MOVE_CHOICE, nullptr, nullptr},
    {netid::SC_ORIGINAL_TOLL, 12, &cMapBase::RECV_SC_ORIGINAL_TOLL, nullptr, nullptr},
    {netid::SC_REMOTE_TAKE_OVER_CHOICE, 4, &cMapBase::RECV_SC_REMOTE_TAKE_OVER_CHOICE, nullptr, nullptr},
    {netid::SC_CHANGE_STRUCT_INFO_LIST,
     cMapBase::kListBody, nullptr, &cMapBase::RECV_SC_CHANGE_STRUCT_INFO_LIST, nullptr},
    {netid::SC_UPDATE_PLAYSTATE, 97, &cMapBase::RECV_SC_UPDATE_PLAYSTATE, nullptr, nullptr},
    {netid::SC_LUCKY_ITEM_CHANCE_CARD, 40, &cMapBase::RECV_SC_LUCKY_ITEM_CHANCE_CARD, nullptr, nullptr},
    {netid::SC_CHAMPION_RECORD, 29, &cMapBase::RECV_SC_CHAMPION_RECORD, nullptr, nullptr},
    {netid::SC_RECV_CHEERUP_POINT, cMapBase::kListBody, nullptr, &cMapBase::RECV_SC_RECV_CHEERUP_POINT, nullptr},
    {netid::SC_OBSERVER_ENTER, 77, &cMapBase::RECV_SC_OBSERVER_ENTER, nullptr, nullptr},
    {netid::SC_OBSERVER_EXIT, 12, &cMapBase::RECV_SC_OBSERVER_EXIT, nullptr, nullptr},
    {netid::SC_PROTECTION_ZERO_TURN_PLAYER_INFO,
     cMapBase::kListBody, nullptr, &cMapBase::PROCESS_SC_PROTECTION_ZERO_TURN_PLAYER_INFO, nullptr},
    {netid::SC_PROTECTION_ZERO_TURN_PLAYER_ACTIVE,
     cMapBase::kListBody, nullptr, &cMapBase::PROCESS_SC_PROTECTION_ZERO_TURN_PLAYER_ACTIVE, nullptr},
    {netid::SC_TRAVEL_MYLAND_MOVE_CHOICE, 4, &cMapBase::RECV_SC_TRAVEL_MYLAND_MOVE_CHOICE, nullptr, nullptr},
    {netid::SC_STUN_BUBBLE_TRAP, 12, &cMapBase::RECV_SC_STUN_BUBBLE_TRAP, nullptr, nullptr},
    {netid::SC_DICE_RANGE_MOVE, 16, &cMapBase::RECV_SC_DICE_RANGE_MOVE, nullptr, nullptr},
    {netid::SC_STRATEGIC_WITHDRAWAL, 4, &cMapBase::RECV_SC_STRATEGIC_WITHDRAWAL, nullptr, nullptr},
    {netid::SC_DICE_DOUBLE_BUILD_TOOL, 8, &cMapBase::RECV_SC_DICE_DOUBLE_BUILD_TOOL, nullptr, nullptr},
    {netid::SC_RPS_SELECT, 12, &cMapBase::RECV_SC_RPS_SELECT, nullptr, nullptr},
    {netid::SC_RPS_CARD_SELECT, 12, &cMapBase::RECV_SC_RPS_CARD_SELECT, nullptr, nullptr},
    {netid::SC_RESULT_RPS, 84, &cMapBase::RECV_SC_RESULT_RPS, nullptr, nullptr},
    {netid::SC_TARGET_RGN_CHOICE, 16, &cMapBase::RECV_SC_TARGET_RGN_CHOICE, nullptr, nullptr},
    {netid::SC_INGAME_PLAYER_FLAG_ALL,
     cMapBase::kListBody, nullptr, &cMapBase::RECV_SC_INGAME_PLAYER_FLAG_ALL, nullptr},
    {netid::SC_INGAME_PLAYER_FLAG, 24, &cMapBase::RECV_SC_INGAME_PLAYER_FLAG, nullptr, nullptr},
    {netid::SC_SEND_BUFF_STATE, 11, &cMapBase::RECV_SC_SEND_BUFF_STATE, nullptr, nullptr},
    {netid::SC_CURRENCY_EVENT_MAP, 280, &cMapBase::RECV_SC_CURRENCY_EVENT_MAP, nullptr, nullptr},
    {netid::SC_CURRENCY_EVENT_GET, 24, &cMapBase::RECV_SC_CURRENCY_EVENT_GET, nullptr, nullptr},
    {netid::SC_ITEM_INSTALL, 16, &cMapBase::RECV_SC_ITEM_INSTALL, nullptr, nullptr},
    {netid::SC_ITEM_DELETE, 20, &cMapBase::RECV_SC_ITEM_DELETE, nullptr, nullptr},
    {netid::SC_SPECIAL_MOVE_BLOCK_CHOICE, 4, &cMapBase::RECV_SC_SPECIAL_MOVE_BLOCK_CHOICE, nullptr, nullptr},
    {netid::SC_COST_YES_OR_NO_CHOICE, 20, &cMapBase::RECV_SC_COST_YES_OR_NO_CHOICE, nullptr, nullptr},
    {netid::SC_ICE_STUN_DONE_MOVE_EFFECT,
     cMapBase::kListBody, nullptr, &cMapBase::RECV_ICE_STUN_DONE_MOVE_EFFECT, nullptr},
    {netid::SC_INGAME_FLAG, 52, &cMapBase::RECV_SC_INGAME_FLAG, nullptr, nullptr},
    {netid::SC_INGAME_FLAG_ALL, 14, &cMapBase::RECV_SC_INGAME_FLAG_ALL, nullptr, nullptr},
};

// Returns a pointer into the static table, so it stays valid for the whole run and nobody frees
// it. An id without a row gives null.
const Route* findRoute(int id) {
    const Route* end = std::end(kRoutes);
    // The binary search stops at the first row whose id is not below the wanted one. A row placed
    // out of order can make it miss that row or others, with no error: the message would simply be
    // ignored as unknown.
    const Route* at = std::lower_bound(std::begin(kRoutes), end, id,
                                       [](const Route& route, int want) { return route.id < want; });
    // The end test has to come first, since an id above the last row yields the end pointer, which
    // must not be read. The equality test rejects an id that falls in a gap: with rows 10 and 14,
    // a search for 12 lands on 14 and returns null.
    return at != end && at->id == id ? at : nullptr;
}

}  // namespace

// Opens a raw body as a CCommMsg and hands back a pointer to its first need bytes. False means the
// message was logged under the caller's name in who and should be dropped. True does not promise a
// pointer: when need is 0, *body stays null, so a caller may read through it only after asking for
// a positive count.
bool cMapBase::takeBody(const char* who, int id, char* data, int length, int need, const char** body,
                        bool emptyNeedsBody) {
    *body = nullptr;
    // An empty request normally succeeds without looking at data, even if it is null. With
    // emptyNeedsBody set, the call goes on and fails unless the body can be bound, although no
    // bytes are taken from it.
    if (need == 0 && !emptyNeedsBody) return true;
    CCommMsg msg;
    void* at = nullptr;
    // The order of the tests matters: data is checked for null before it is bound, and bytes are
    // taken only from a message that was bound. The last test also refuses a take that reports
    // success but leaves no pointer.
    if (!data || !msg.BindBody(data, length) || (need > 0 && (!msg.TakeData(&at, need) || !at))) {
        netroute::LogRefusal("%s: message %d without its %d body bytes; dropped", who, id, need);
        return false;
    }
    *body = static_cast<const char*>(at);
    return true;
}

// Each check here narrows what the handlers may rely on: a known id first, then a board, a body,
// and for fixed rows enough bytes. Nothing is returned, so the caller cannot tell a handled
// message from a dropped one.
void cMapBase::OnReceive(int id, char* body, int length) {
    const Route* route = findRoute(id);
    // An id without a row is ignored without a log line, unlike the refusals below.
    if (!route) return;
    // Tested before the board check, so the end-of-match messages get through even when no board
    // exists. The body and length are passed on untested, so their reader has to deal with a null
    // or short body. Further down, such a row would pass the size test, as no length is below -10,
    // and then do nothing, because its pointers are all null.
    if (route->size == kResult) {
        OnReceiveResultMessage(id, body, length);
        return;
    }
    // Every handler works on the board, its squares and pieces.
    if (!g_pObjBoard) {
        // The message is not kept for later: once the board exists, nothing here delivers it
        // again.
        engine::log("cMapBase: message %d before the board is built, dropped", id);
        return;
    }
    // This also covers kNoBody rows: such a message may have length 0, but its body pointer must
    // still be non-null. It lets the code below compare lengths without meeting a negative one.
    if (!body || length < 0) {
        netroute::LogRefusal("cMapBase: message %d without a body, dropped", id);
        return;
    }
    if (route->size == kNoBody) {
        // The parentheses around the member pointer expression are required, because a call binds
        // more tightly than the ->* operator.
        if (route->empty) (this->*route->empty)();
        return;
    }
    // Has to be settled before the size comparison, because kListBody is a marker and not a byte
    // count. A length of 0 reaches the handler too.
    if (route->size == kListBody) {
        if (route->packet) (this->*route->packet)(body, length);
        return;
    }
    // Only fixed sizes are left here. For the 76-byte row of SC_PLAY_MONEY_STATE, 75 bytes are
    // dropped with a log line, while 76 or 80 are accepted.
    if (length < route->size) {
        netroute::LogRefusal("cMapBase: message %d has %d body bytes, %d expected; dropped", id, length, route->size);
        return;
    }
    // Passing the tabled size keeps the handler within the bytes just checked. Rows with no
    // handler, such as SC_BETTING_UNREAD_A, still have their length checked above, so a short one
    // is logged and a complete one has no effect.
    if (route->body) (this->*route->body)(body, route->size);
    else if (route->packet) (this->*route->packet)(body, length);
}
