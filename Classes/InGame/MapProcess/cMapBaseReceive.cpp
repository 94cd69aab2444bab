// The match message dispatcher: one route per message id the game server sends during a match.
// Each fixed body is read to exactly its tabled size before its handler sees it; a header that
// does not check out or a shorter body drops the message with a log line.
#include <algorithm>
#include <iterator>

#include "InGame/Board/CObjectBoard.h"
#include "InGame/MapProcess/cMapBase.h"
#include "Net/CCommMsg.h"
#include "engine/Log.h"

namespace {

using BodyHandler = void (cMapBase::*)(const char* body, int length);
using PacketHandler = void (cMapBase::*)(char* data, int length);
using EmptyHandler = void (cMapBase::*)();

// The end-of-match ids keep their own reader.
constexpr int kResult = -10;

// One row of the dispatch table. A row sets at most one of the three handler pointers, and the
// size decides which of them OnReceive looks at. The kResult rows leave all three null because
// their ids go to OnReceiveResultMessage.
struct Route {
    int id;
    // A fixed size, cMapBase::kListBody, cMapBase::kNoBody or kResult. A packet handler with a
    // fixed size gets the whole packet once its body is known to hold that many bytes.
    int size;
    // Called with a pointer to the first body byte and the tabled size, so it may read exactly
    // that many bytes and never sees the header.
    BodyHandler body;
    // Called with the packet from its header on and the full packet length, so it has to step over
    // the header itself.
    PacketHandler packet;
    // Used with kNoBody rows, where the arrival of the message is all the information there is.
    EmptyHandler empty;
};

// Sorted by id.
constexpr Route kRoutes[] = {
    {4206, 4, &cMapBase::RECV_SC_TUTORIAL_CLEAR, nullptr, nullptr},
    {4229, 12, &cMapBase::RECV_SC_RANK_DEFENCE_RESULT, nullptr, nullptr},
    {4308, 4356, &cMapBase::RECV_SC_GAME_INFO, nullptr, nullptr},
    {4310, kResult, nullptr, nullptr, nullptr},
    {4311, kResult, nullptr, nullptr, nullptr},
    {4411, kResult, nullptr, nullptr, nullptr},
    {4508, 17, &cMapBase::RECV_SC_TURN_STATE, nullptr, nullptr},
    {4509, 4, &cMapBase::RECV_SC_DECISION_PLAY_TURN, nullptr, nullptr},
    {4510, 9, &cMapBase::RECV_SC_DECIDED_PLAY_TURN, nullptr, nullptr},
    {4511, 16, &cMapBase::RECV_SC_TURN_CHANGED, nullptr, nullptr},
    {4512, 42, &cMapBase::RECV_SC_DO_TO_THROW_DICE, nullptr, nullptr},
    {4513, 220, &cMapBase::RECV_SC_DONE_THROW_DICE, nullptr, nullptr},
    {4514, 21, &cMapBase::RECV_SC_MOVE_PLAYER, nullptr, nullptr},
    {4515, 12, &cMapBase::RECV_SC_FORCE_MOVE_PLAYER, nullptr, nullptr},
    {4600, 56, &cMapBase::RECV_SC_FORCE_MOVE_SELECT_PLAYER, nullptr, nullptr},
    {4602, 4, &cMapBase::RECV_SC_FREE_BUILD_CHOICE, nullptr, nullptr},
    {4603, 12, &cMapBase::RECV_SC_CHANGE_STRUCT_ASK, nullptr, nullptr},
    {4604, 152, &cMapBase::RECV_SC_CHANGE_STRUCT, nullptr, nullptr},
    {4605, 120, &cMapBase::RECV_SC_UPDATE_STRUCT_INFO, nullptr, nullptr},
    {4606, 8, &cMapBase::RECV_SC_ISLAND_CHARGE_CHOOSE, nullptr, nullptr},
    {4608, cMapBase::kListBody, nullptr, &cMapBase::RECV_SC_SPACE_TRAVEL_CHOOSE, nullptr},
    {4609, cMapBase::kListBody, nullptr, &cMapBase::RECV_SC_SPACE_TRAVEL, nullptr},
    {4610, 57, &cMapBase::RECV_SC_MUST_SELL_FOR_TOLL, nullptr, nullptr},
    {4611, 4324, &cMapBase::RECV_SC_PLAYER_STRUCT_INFO_ALL, nullptr, nullptr},
    {4612, 20, &cMapBase::RECV_SC_TAKE_OVER_DECIDE, nullptr, nullptr},
    {4613, 16, nullptr, &cMapBase::RECV_SC_TAKE_OVER, nullptr},
    {4614, 41, &cMapBase::RECV_SC_CHANCE_CARD_OPEN, nullptr, nullptr},
    {4615, 8, &cMapBase::RECV_SC_KEEP_CHANCE_CARD, nullptr, nullptr},
    {4616, 52, &cMapBase::RECV_SC_TAX, nullptr, nullptr},
    {4617, 93, &cMapBase::RECV_SC_BANKRUPTCY, nullptr, nullptr},
    {4618, 5, &cMapBase::RECV_SC_MONOPOLY, nullptr, nullptr},
    {4619, 40, &cMapBase::RECV_SC_CREATE_OLYMPIC_CHOOSE, nullptr, nullptr},
    {4620, 116, &cMapBase::RECV_SC_OLYMPIC_MOVED, nullptr, nullptr},
    {4621, 116, &cMapBase::RECV_SC_OLYMPIC_DELETED, nullptr, nullptr},
    {4622, 76, &cMapBase::RECV_SC_PLAY_MONEY_STATE, nullptr, nullptr},
    {4623, 86, &cMapBase::RECV_SC_USER_MONEY_STATE, nullptr, nullptr},
    {4624, 5, &cMapBase::RECV_SC_AUTOPLAY, nullptr, nullptr},
    {4625, 29, &cMapBase::RECV_SC_DEFENCE_ASK, nullptr, nullptr},
    {4626, 88, &cMapBase::RECV_SC_CHANCE_CARD_USE, nullptr, nullptr},
    {4627, 8, &cMapBase::RECV_SC_CHANCE_CARD_BLOCK_SELECT, nullptr, nullptr},
    {4700, 152, &cMapBase::RECV_SC_CHANCE_CARD_ATTACK, nullptr, nullptr},
    {4701, 120, &cMapBase::RECV_SC_CHANCE_CARD_EARTHQUAKE, nullptr, nullptr},
    {4702, 4368, &cMapBase::RECV_SC_CHANCE_CARD_MULTI_A, nullptr, nullptr},
    {4703, 240, &cMapBase::RECV_SC_CHANCE_CARD_EXCHANGE, nullptr, nullptr},
    {4704, 124, &cMapBase::RECV_SC_CHANCE_CARD_OWNER_CHANGE, nullptr, nullptr},
    {4705, 120, &cMapBase::RECV_SC_CHANCE_CARD_SQUARE_A, nullptr, nullptr},
    {4706, 120, &cMapBase::RECV_SC_CHANCE_CARD_SQUARE_B, nullptr, nullptr},
    {4707, 4368, &cMapBase::RECV_SC_CHANCE_CARD_MULTI_B, nullptr, nullptr},
    {4708, 46, &cMapBase::RECV_SC_SEND_GK_STATE, nullptr, nullptr},
    {4709, 336, &cMapBase::RECV_SC_FESTIVAL_START, nullptr, nullptr},
    {4710, 12, &cMapBase::RECV_SC_GAME_NOTIFY, nullptr, nullptr},
    {4711, 25, &cMapBase::RECV_SC_USE_DICE_FUNC, nullptr, nullptr},
    {4712, 40, nullptr, &cMapBase::RECV_SC_BETTING_MACAU, nullptr},
    {4713, 64, nullptr, &cMapBase::RECV_SC_BETTING_MACAU_RESULT, nullptr},
    {4714, 52, nullptr, nullptr, nullptr},
    {4715, 64, nullptr, nullptr, nullptr},
    {4716, 8, &cMapBase::RECV_SC_TOTAL_GAME_MONEY, nullptr, nullptr},
    {4717, 8, &cMapBase::RECV_SC_MONOPOLY_WARNING, nullptr, nullptr},
    {4718, 20, nullptr, nullptr, nullptr},
    {4719, 16, &cMapBase::RECV_SC_BOKBULBOK_CARD_OPEN, nullptr, nullptr},
    {4720, 4, &cMapBase::RECV_SC_BOKBULBOK_TARGET_MAKE_START, nullptr, nullptr},
    {4722, 44, &cMapBase::RECV_SC_BLACKHOLE_CHOOSE, nullptr, nullptr},
    {4723, 8, &cMapBase::RECV_SC_BLACKHOLE_SET, nullptr, nullptr},
    {4724, cMapBase::kNoBody, nullptr, nullptr, &cMapBase::RECV_SC_INVISIBLE_PROCESS_END},
    {8011, cMapBase::kListBody, nullptr, &cMapBase::RECV_SC_COMPLETE_TUTORIAL_LIST, nullptr},
    {8012, 3304, &cMapBase::RECV_SC_LEAGUE_GAME_OVER, nullptr, nullptr},
    {8021, kResult, nullptr, nullptr, nullptr},
    {8022, kResult, nullptr, nullptr, nullptr},
    {8024, 12, &cMapBase::RECV_SC_BAD_NETWORK, nullptr, nullptr},
    {8032, 69, &cMapBase::RECV_SC_SKILL_ITEM_EFFECT, nullptr, nullptr},
    {8033, 52, &cMapBase::RECV_SC_SKILL_ACTIVE, nullptr, nullptr},
    {8131, 52, &cMapBase::RECV_SC_SKILL_DICE_SPEED, nullptr, nullptr},
    {8132, 8, &cMapBase::RECV_SC_MARIONETTE_START, nullptr, nullptr},
    {8133, 56, &cMapBase::RECV_SC_DONE_THROW_MARIONETTE_DICE, nullptr, nullptr},
    {8138, 145, &cMapBase::RECV_SC_TOTAL_PLAY_MONEY, nullptr, nullptr},
    {8150, 8, &cMapBase::RECV_SC_FORCE_LANDMARK_BUILD_CHOICE, nullptr, nullptr},
    {8154, 12, &cMapBase::RECV_SC_CHANCE_CARD_LOOTING, nullptr, nullptr},
    {8155, 36, &cMapBase::RECV_SC_JUST_ONE_THROW_DICE, nullptr, nullptr},
    {8156, 8, &cMapBase::RECV_SC_CHANCE_CARDS_CHOICE_DONE, nullptr, nullptr},
    {8157, 112, &cMapBase::RECV_SC_CHANCE_CARDS_CHOICE, nullptr, nullptr},
    {8158, 52, &cMapBase::RECV_SC_DONE_THROW_JUST_ONE_DICE, nullptr, nullptr},
    {8159, 8, &cMapBase::RECV_SC_LINE_WANT_MOVE, nullptr, nullptr},
    {8160, 16, &cMapBase::RECV_SC_STUN_BUBBLE_STATE, nullptr, nullptr},
    {8163, 16, &cMapBase::RECV_SC_GROW_LUCKY_EFFECT, nullptr, nullptr},
    {8173, 8, &cMapBase::RECV_SC_MOVE_SPECIAL_RGN_CHOICE, nullptr, nullptr},
    {8175, 24, &cMapBase::RECV_SC_SHADOW_FORCE_MOVE_CHOICE, nullptr, nullptr},
    {8176, 12, &cMapBase::RECV_SC_ORIGINAL_TOLL, nullptr, nullptr},
    {8177, 4, &cMapBase::RECV_SC_REMOTE_TAKE_OVER_CHOICE, nullptr, nullptr},
    {8178, cMapBase::kListBody, nullptr, &cMapBase::RECV_SC_CHANGE_STRUCT_INFO_LIST, nullptr},
    {8188, 97, &cMapBase::RECV_SC_UPDATE_PLAYSTATE, nullptr, nullptr},
    {8189, 40, &cMapBase::RECV_SC_LUCKY_ITEM_CHANCE_CARD, nullptr, nullptr},
    {8196, 29, &cMapBase::RECV_SC_CHAMPION_RECORD, nullptr, nullptr},
    {8210, cMapBase::kListBody, nullptr, &cMapBase::RECV_SC_RECV_CHEERUP_POINT, nullptr},
    {8214, 77, &cMapBase::RECV_SC_OBSERVER_ENTER, nullptr, nullptr},
    {8215, 12, &cMapBase::RECV_SC_OBSERVER_EXIT, nullptr, nullptr},
    {8283, cMapBase::kListBody, nullptr, &cMapBase::PROCESS_SC_PROTECTION_ZERO_TURN_PLAYER_INFO, nullptr},
    {8284, cMapBase::kListBody, nullptr, &cMapBase::PROCESS_SC_PROTECTION_ZERO_TURN_PLAYER_ACTIVE, nullptr},
    {18000, 4, &cMapBase::RECV_SC_TRAVEL_MYLAND_MOVE_CHOICE, nullptr, nullptr},
    {18001, 12, &cMapBase::RECV_SC_STUN_BUBBLE_TRAP, nullptr, nullptr},
    {18002, 16, &cMapBase::RECV_SC_DICE_RANGE_MOVE, nullptr, nullptr},
    {18003, 4, &cMapBase::RECV_SC_STRATEGIC_WITHDRAWAL, nullptr, nullptr},
    {18004, 8, &cMapBase::RECV_SC_DICE_DOUBLE_BUILD_TOOL, nullptr, nullptr},
    {18005, 12, &cMapBase::RECV_SC_RPS_SELECT, nullptr, nullptr},
    {18006, 12, &cMapBase::RECV_SC_RPS_CARD_SELECT, nullptr, nullptr},
    {18007, 84, &cMapBase::RECV_SC_RESULT_RPS, nullptr, nullptr},
    {18008, 16, &cMapBase::RECV_SC_TARGET_RGN_CHOICE, nullptr, nullptr},
    {18009, cMapBase::kListBody, nullptr, &cMapBase::RECV_SC_INGAME_PLAYER_FLAG_ALL, nullptr},
    {18010, 24, &cMapBase::RECV_SC_INGAME_PLAYER_FLAG, nullptr, nullptr},
    {20007, 11, &cMapBase::RECV_SC_SEND_BUFF_STATE, nullptr, nullptr},
    {20011, 280, &cMapBase::RECV_SC_CURRENCY_EVENT_MAP, nullptr, nullptr},
    {20012, 24, &cMapBase::RECV_SC_CURRENCY_EVENT_GET, nullptr, nullptr},
    {20021, 16, &cMapBase::RECV_SC_ITEM_INSTALL, nullptr, nullptr},
    {20022, 20, &cMapBase::RECV_SC_ITEM_DELETE, nullptr, nullptr},
    {20024, 4, &cMapBase::RECV_SC_SPECIAL_MOVE_BLOCK_CHOICE, nullptr, nullptr},
    {20038, 20, &cMapBase::RECV_SC_COST_YES_OR_NO_CHOICE, nullptr, nullptr},
    {20041, cMapBase::kListBody, nullptr, &cMapBase::RECV_ICE_STUN_DONE_MOVE_EFFECT, nullptr},
    {20042, 52, &cMapBase::RECV_SC_INGAME_FLAG, nullptr, nullptr},
    {20043, 14, &cMapBase::RECV_SC_INGAME_FLAG_ALL, nullptr, nullptr},
};

// Finds the row for an id by binary search, which works only while the table stays in ascending id
// order. A row added out of order could make itself or other ids unreachable without any error.
const Route* findRoute(int id) {
    const Route* end = std::end(kRoutes);
    // Stops at the first row whose id is not below the wanted one. For 4601 that is the row for
    // 4602, since 4600 is smaller and 4601 has no row.
    const Route* at = std::lower_bound(std::begin(kRoutes), end, id,
                                       [](const Route& route, int want) { return route.id < want; });
    // The search returns a neighbour when the id is absent, so the id is compared again; the end
    // test comes first because an id above 20043 yields the end pointer, which must not be read.
    return at != end && at->id == id ? at : nullptr;
}

}  // namespace

// Tells a caller how much body an id needs, from the same table OnReceive uses, so the two cannot
// disagree. For example 4508 gives 17, 4724 gives kNoBody, and 4601, which has no row, gives
// kUnknownId.
int cMapBase::ReceiveBodySize(int id) {
    const Route* route = findRoute(id);
    if (!route) return kUnknownId;
    // kResult is known only inside this file, so the end-of-match ids are reported as kListBody,
    // the marker for a body without a fixed size. Id 4310 therefore answers kListBody and not -10.
    if (route->size == kResult) return kListBody;
    return route->size;
}

// Takes one packet from id to handler. The order of the steps matters: unknown ids leave silently,
// end-of-match ids branch off, then the board and the header are checked, and the marker sizes are
// handled before a size is used as a byte count. Exactly one handler runs at most, and it runs
// before this method returns.
void cMapBase::OnReceive(char* data, int id, int length) {
    const Route* route = findRoute(id);
    if (!route) return;
    // This branch stands before the board check, so a match result is still taken when no board
    // exists. The header is not checked here because the result reader parses the packet itself.
    // Its return value is not needed, since these ids have no other handler.
    if (route->size == kResult) {
        OnReceiveResultMessage(data, id, length);
        return;
    }
    // Every handler works on the board, its squares and pieces.
    if (!g_pObjBoard) {
        // The message is dropped and not queued, so whatever it carried is lost to the board that
        // is built later.
        engine::log("cMapBase: message %d before the board is built, dropped", id);
        return;
    }
    // Holds the read position in the packet: GetHeader() must succeed before TakeData() can hand
    // out body bytes.
    CCommMsg msg;
    // The null test comes first so that the header is never read from a missing buffer.
    if (!data || !msg.GetHeader(data, length)) {
        engine::logError("cMapBase: message %d is malformed, dropped", id);
        return;
    }
    // kNoBody and kListBody are markers and not byte counts, so both must be dealt with before
    // TakeData() receives the size. Here a valid header is enough; body bytes that may follow are
    // not looked at.
    if (route->size == kNoBody) {
        if (route->empty) (this->*route->empty)();
        return;
    }
    // A list body has no tabled size to compare with, so nothing about its length is checked here.
    // The handler gets the full length and must keep its own reads within it.
    if (route->size == kListBody) {
        if (route->packet) (this->*route->packet)(data, length);
        return;
    }
    void* at = nullptr;
    // Takes the tabled number of bytes in one step. For 4512 that means 42 bytes must be there, or
    // the handler does not run and no partly filled record reaches the board. The pointer is
    // tested as well, so a body handler with a non-zero size never receives null.
    if (!msg.TakeData(&at, route->size) || (route->size > 0 && !at)) {
        engine::logError("cMapBase: message %d has %d body bytes, %d expected; dropped", id, msg.GetRemaining(),
                         route->size);
        return;
    }
    // A body handler is told the tabled size and not the received length, so surplus bytes are not
    // offered to it. A packet handler such as the one for 4613 gets the whole packet, but only
    // after its 16 body bytes were found. Rows 4714, 4715 and 4718 have a size and no handler, so
    // they are checked and then end here without effect.
    if (route->body) (this->*route->body)(static_cast<const char*>(at), route->size);
    else if (route->packet) (this->*route->packet)(data, length);
}
