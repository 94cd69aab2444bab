// The match messages of board events and lucky-item states: the bonus mini-game and its result,
// the lucky roulette, the in-game flags and player buffs, the build-tool effect, the items laid
// on squares and the messages passed whole to the map process.
#include <algorithm>
#include <cstring>
#include <string>

#include "screens/InGame/Bonus/BettingRecords.h"
#include "screens/InGame/Bonus/cBokbulbok.h"
#include "ui/CCZqSpriteACT.h"
#include "SkillMessageSupport.h"
#include "cMapBase.h"
#include "model/Data/PosType.h"
#include "wire/CCommMsg.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "engine/ActionInterval.h"

using namespace skillmsg;

namespace {

constexpr int kAlarmBonusGame = 7;
constexpr int kAlarmBonusWait = 81;
constexpr int kMagnetItem = 3;
// Stride of one player's record in the 18009 list. The length check and the read loop both use it,
// so they must change together.
constexpr int kFlagRecordBytes = 100;
constexpr int kTagRoulette = 1;
constexpr int kProtectionTel = 84;
constexpr int kProtectionActiveDelayMs = 5000;
constexpr const char* kLuckySpr = "spr/GameEffectBoardLuckyitem.zqspr";

// The body of a message passed whole, when it holds need bytes; null otherwise.
// Flags 4 and 5 of a player's flag record: the count, kind and state words of each.
struct FlagFields {
    // Both wire forms of a player flag, the 100-byte list record and the short 18010 body, are
    // reduced to these three words, so showFlagBuff needs to know neither layout.
    int count, kind, state;
};
// The words for flags 4 and 5 sit side by side in three separate places of the record. Flag 4
// gives k = 0 and reads count at 44, kind at 20 and state at 68; flag 5 gives k = 1 and reads 48,
// 24 and 72. An index outside 4 and 5 would read unrelated words, so callers must keep to those
// two.
FlagFields flagFields(const char* record, int index) {
    const int k = index - 4;
    return {at<int32_t>(record, 44 + 4 * k), at<int32_t>(record, 20 + 4 * k), at<int32_t>(record, 68 + 4 * k)};
}

// A count below 1 leaves the piece as it is. Kind 2 is tested before the other states, so it ends
// the effect whatever the state says; otherwise 0 ends, 1 idles and 2 starts it, and another state
// does nothing.
void showFlagBuff(CStateMachine* sender, CObjectPlayer* piece, const FlagFields& flag) {
    if (!piece || flag.count < 1) return;
    if (flag.state == 0 || flag.kind == 2) piece->PLAYER_END_FLAG_BUFF_EFFECT(0, sender);
    else if (flag.state == 1) piece->PLAYER_IDLE_FLAG_BUFF_EFFECT(0, sender);
    else if (flag.state == 2) piece->PLAYER_START_FLAG_BUFF_EFFECT(0, sender);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// bonus mini-games and the roulette

void cMapBase::RECV_SC_BETTING_MACAU(char* data, int length) {
    // The body pointer is filled by takeBody, so nothing may read it before that call has
    // succeeded. The board check shares the line because the ticket effect below uses the board
    // without testing it again.
    const char* body = nullptr;
    if (!takeBody("cMapBase", 4712, data, length, 40, &body) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 0);
    const int kind = mapKind();
    if (kind != 16 && kind != 17) {
        // The ticket effect waits until square 0 has finished opening, plus half a second: an
        // opening of 1200 ms gives a delay of 1700. Without that square the opening counts as 0
        // and the delay is 500.
        CObjectBlock* first = squareOf(0);
        const int open = first ? first->GetAniTimeBonusGameBlockOpenEff() : 0;
        g_pObjBoard->BOARD_SHOW_HIDDEN_TICKET_EFFECT(open + 500, this);
    }
    if (CStateMachine* scene = sceneNode()) scene->removeChildByFrontBitTag(kFrontMiniGame);
    // The alarm tells the others that this player is busy, so it is left out on the device that
    // controls him. It is also left out on map kind 16 and while the process runs invisibly. A
    // negative slot is ruled out before pieceOf is dereferenced.
    const int slot = slotInPlay(player);
    if (!invisibleProcess() && kind != 16 && slot >= 0 && !helper()->IsEnableControlByServerPnum(player))
        pieceOf(slot)->PLAYER_ALARM(0, this, kAlarmBonusGame, kAlarmMs);
}

void cMapBase::RECV_SC_BETTING_MACAU_RESULT(char* data, int length) {
    const char* body = nullptr;
    if (!takeBody("cMapBase", 4713, data, length, 64, &body) || !g_pObjBoard) return;
    // An invisible process shows neither banner nor alarm; it clears the mini-game layer, fades
    // the board back to its full colours in 0.4 seconds and stops there.
    if (invisibleProcess()) {
        if (CStateMachine* scene = sceneNode()) scene->removeChildByFrontBitTag(kFrontMiniGame);
        g_pObjBoard->runAction(engine::TintTo::create(0.4f, 255, 255, 255));
        return;
    }
    SScBettingMacauResult result{};
    std::memcpy(&result, body, sizeof(result));
    const int slot = slotInPlay(result.iSvrPNum);
    if (slot < 0) return;
    const ACTIVE_SKILL_INFO skill = result.stSkill;
    // The skill banner comes before the end test, so it appears for rounds that go on as well as
    // for the last one.
    if (skillPresent(skill)) banner(0, this, slot, skill);
    // The one end rule of the games: the waiting alarm stays while the player goes on.
    if (!bettingEnded(result)) return;
    CObjectPlayer* piece = pieceOf(slot);
    // The piece may carry some other alarm by now, so the current one is compared first and
    // anything but the waiting alarm is left alone.
    if (piece->getCurrentAlarm() == kAlarmBonusWait) piece->PLAYER_DELETE_ALARM(0, this);
}

// Opens the roulette popup and hangs it in the scene under kFrontMiniGame and kTagRoulette.
// RECV_SC_BOKBULBOK_TARGET_MAKE_START finds it again by the same pair, so the two must stay equal.
// The popup gets its card data before it enters the scene.
void cMapBase::RECV_SC_BOKBULBOK_CARD_OPEN(const char* body, int length) {
    if (!longEnough(4719, length, 16) || invisibleProcess()) return;
    CStateMachine* scene = sceneNode();
    cBokbulbok* popup = cBokbulbok::node();
    if (!scene || !popup) return;
    SScBokbulbokCardOpen card{};
    std::memcpy(&card, body, sizeof(card));
    popup->InitBokbulbok(&card);
    scene->addChildWithZorderTag(popup, kFrontMiniGame, kTagRoulette);
}

// Starts the roulette in the popup that the card-open message left in the scene. If it was never
// opened, for example because the process was invisible then, the lookup or the cast gives null
// and the message is dropped.
void cMapBase::RECV_SC_BOKBULBOK_TARGET_MAKE_START(const char* body, int length) {
    if (!longEnough(4720, length, 4)) return;
    CStateMachine* scene = sceneNode();
    auto* popup = scene ? dynamic_cast<cBokbulbok*>(scene->getChildWithZorderTag(kFrontMiniGame, kTagRoulette)) : nullptr;
    if (!popup) return;
    SScBokbulbokTargetMakeStart start{};
    std::memcpy(&start, body, sizeof(start));
    popup->playRoulette(&start);
}

// ---------------------------------------------------------------------------------------------
// flags and buffs

void cMapBase::ProcessIngameFlag(int kind, bool start, int value, int* delayMs) {
    (void)start;
    (void)value;
    // The hideout's own effect plays first on maps that have one.
    if (kind == 1 && delayMs && CInGameData::getMapData()) *delayMs += 1000;
}

// Body: player at 0, flag index at 4, on at 8 (exactly 1 counts as on), value at 12, the skill
// record from 16 and a delay in seconds at 48, which makes 52 bytes.
void cMapBase::RECV_SC_INGAME_FLAG(const char* body, int length) {
    if (!longEnough(20042, length, 52) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 0), index = at<int32_t>(body, 4);
    const bool on = at<int32_t>(body, 8) == 1;
    const int value = at<int32_t>(body, 12);
    const ACTIVE_SKILL_INFO skill = at<ACTIVE_SKILL_INFO>(body, 16);
    // The delay in whole seconds from the wire, bounded as every server delay is.
    int d = 1000 * std::clamp(at<int32_t>(body, 48), 0, static_cast<int>(kMaxSkillDelaySeconds));
    // The flag is stored as the character '1' or '0', not as a bool. ProcessIngameFlag may then
    // lengthen d, so it has to run before the banner: a wire delay of 3 with index 1 and map data
    // present becomes 3000 + 1000 = 4000 ms.
    helper()->SetIngameFlagValue(index, value, on ? '1' : '0');
    ProcessIngameFlag(index, on, value, &d);
    banner(d, this, helper()->GetPNum_ByServPN(player), skill, index == 1 ? 2 : 1);
}

// Restores flags 0 and 1 together. The values are at 4 and 8 and the on bytes at 12 and 13, hence
// the 14 bytes. No banner follows, so the delay that ProcessIngameFlag may raise is dropped after
// each round.
void cMapBase::RECV_SC_INGAME_FLAG_ALL(const char* body, int length) {
    if (!longEnough(20043, length, 14)) return;
    for (int index = 0; index < 2; ++index) {
        const int value = at<int32_t>(body, 4 + 4 * index);
        const bool on = at<uint8_t>(body, 12 + index) != 0;
        int d = 0;
        helper()->SetIngameFlagValue(index, value, on ? '1' : '0');
        ProcessIngameFlag(index, on, value, &d);
    }
}

// The body is a 16-bit count followed by that many 100-byte records. TakeData moves a cursor
// through it, so the count has to be taken before the first record.
void cMapBase::RECV_SC_INGAME_PLAYER_FLAG_ALL(char* data, int length) {
    CCommMsg msg;
    void* countAt = nullptr;
    if (!data || !msg.BindBody(data, length) || !msg.TakeData(&countAt, 2) || !countAt) {
        engine::logError("cMapBase: player flag list 18009 is malformed; dropped");
        return;
    }
    uint16_t count = 0;
    // Copied byte by byte because the count's place in the buffer need not suit a 16-bit read. A
    // count of 3 then needs at least 300 bytes left, or the whole list is dropped with no buff
    // changed.
    std::memcpy(&count, countAt, 2);
    // The count is held against the body before any record is read.
    if (static_cast<int>(count) * kFlagRecordBytes > msg.GetRemaining()) {
        engine::logError("cMapBase: player flag list 18009 claims %u records its body does not hold; dropped",
                         static_cast<unsigned>(count));
        return;
    }
    for (int i = 0; i < count; ++i) {
        void* recordAt = nullptr;
        if (!msg.TakeData(&recordAt, kFlagRecordBytes) || !recordAt) return;
        const char* record = static_cast<const char*>(recordAt);
        const int slot = slotInPlay(at<int32_t>(record, 0));
        // Skipping a player who is not in play does not upset the records after him, since
        // TakeData has already stepped over his record.
        if (slot < 0) continue;
        for (int flag = 4; flag <= 5; ++flag) showFlagBuff(this, pieceOf(slot), flagFields(record, flag));
    }
}

void cMapBase::RECV_SC_INGAME_PLAYER_FLAG(const char* body, int length) {
    if (!longEnough(18010, length, 24)) return;
    const int slot = slotInPlay(at<int32_t>(body, 0));
    const int index = at<int32_t>(body, 4);
    if (slot < 0 || (index != 4 && index != 5)) return;
    // This short form carries no count, so 1 is put in its place to get past the test in
    // showFlagBuff. Kind is at 8 and state at 16.
    const FlagFields flag{1, at<int32_t>(body, 8), at<int32_t>(body, 16)};
    showFlagBuff(this, pieceOf(slot), flag);
}

// The fields are packed without padding: two 32-bit words at 0 and 4, a 16-bit word at 8 and a
// byte at 10, so 11 bytes are enough.
void cMapBase::RECV_SC_SEND_BUFF_STATE(const char* body, int length) {
    if (!longEnough(20007, length, 11)) return;
    if (cPlayer* record = helper()->GetPlayerInfo(helper()->GetPNum_ByServPN(at<int32_t>(body, 0))))
        record->SetBuffState(at<int32_t>(body, 4), at<int16_t>(body, 8), at<uint8_t>(body, 10));
}

void cMapBase::RECV_SC_GROW_LUCKY_EFFECT(const char* body, int length) {
    if (!longEnough(8163, length, 16) || !g_pObjBoard) return;
    const int slot = helper()->GetPNum_ByServPN(at<int32_t>(body, 0));
    g_pObjBoard->BOARD_HUD_GROW_LUCKY_EFFECT(0, this, slot, at<int32_t>(body, 4), at<int32_t>(body, 8),
                                             at<int32_t>(body, 12), 1);
}

void cMapBase::RECV_SC_DICE_DOUBLE_BUILD_TOOL(const char* body, int length) {
    if (!longEnough(18004, length, 8)) return;
    const int slot = helper()->GetPNum_ByServPN(at<int32_t>(body, 0));
    const int tool = at<int32_t>(body, 4);
    CObjectPlayer* piece = pieceOf(slot);
    // Tools 1 and 2 are the ones with a scene; another value stops here, before the choice below
    // would treat it as tool 2.
    if (!piece || (tool != 1 && tool != 2)) return;
    const char* scene = tool == 1 ? "dicedouble_buildtool1" : "dicedouble_buildtool2";
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kLuckySpr, scene);
    if (!effect) return;
    if (tool == 2) {
        CObjectBlock* square = squareOf(piece->getCurBlockNum());
        // Without a square the type is -1, which matches neither position type, so the effect
        // keeps its first wording.
        const int type = square ? square->getRgnType() : -1;
        if (type == PosType_Tour || type == PosType_Beach) {
            // The track's second scene is the tour wording.
            const int track = effect->aniGetTrackNo("<scene>textEffect");
            if (track >= 0) effect->SetTrackSceneChangeScene(track, 1);
        }
    }
    effect->playAnimationVisible(true, false);
    piece->addChild(effect, 6);
}

// ---------------------------------------------------------------------------------------------
// items on squares and the messages passed whole

void cMapBase::PROCESS_MAGNET_FOR_MAP_FUNCTION(int square, int range, int magnetType, bool flag, int extra) {
    (void)extra;
    // A map without squares or a square off the map ends the work here, which also keeps count
    // from being zero in the modulo at the end.
    const int count = squareCount();
    CObjectBlock* magnet = count > 0 && onMap(square) ? squareOf(square) : nullptr;
    if (!magnet) return;
    magnet->BLOCK_MAGNET_SHOW_EFFECT(0, this, magnetType, flag);
    auto floor = [this, magnetType](int i) {
        if (CObjectBlock* reached = squareOf(i)) reached->BLOCK_MAGNET_SHOW_FLOOR_EFFECT(0, this, magnetType);
    };
    // Range -1 does not mean a distance: it reaches the squares on the same side of the board as
    // the magnet, found by line number. Other negative ranges light no floor.
    if (range == -1) {
        const int perSide = blocksPerSide();
        if (perSide <= 0) return;
        for (int i = 0; i < count; ++i)
            if (CInGameData::checkBlockNumInLineNum(i, CRgnInfo::GetLineNum(square), perSide)) floor(i);
        return;
    }
    // A range that goes round the board reaches every square once.
    if (range < 0) return;
    // With 32 squares a range of 16 spans 33 places and would hit one square twice, so the whole
    // board is walked instead. The sum is done in 64 bits because range comes from the message and
    // doubling a huge value would overflow an int.
    if (2 * static_cast<int64_t>(range) + 1 >= count) {
        for (int i = 0; i < count; ++i) floor(i);
        return;
    }
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again. Square 1 with range 2 on 32 squares gives 31, 0, 1, 2 and 3.
    for (int d = -range; d <= range; ++d) floor(((square + d) % count + count) % count);
}

void cMapBase::RECV_NET_ITEM_INSTALL(int delayMs, int svrPnum, int square, int itemType, int range) {
    (void)delayMs;
    (void)svrPnum;
    // Items other than the magnet draw nothing here. Magnet type 0 marks the laying;
    // RECV_NET_ITEM_DELETE passes 2 through the same function, with the trap state as its flag.
    if (itemType == kMagnetItem && onMap(square)) PROCESS_MAGNET_FOR_MAP_FUNCTION(square, range, 0, false, 0);
}

void cMapBase::RECV_NET_ITEM_DELETE(int delayMs, int svrPnum, int square, int itemType, int range, bool trap) {
    (void)delayMs;
    (void)svrPnum;
    if (itemType == kMagnetItem && onMap(square)) PROCESS_MAGNET_FOR_MAP_FUNCTION(square, range, 2, trap, 0);
}

// 20021/20022: player (0), item type (4), square (8), range (12)[, the trap went off (16)].
void cMapBase::RECV_SC_ITEM_INSTALL(const char* body, int length) {
    if (!longEnough(20021, length, 16)) return;
    // The body holds the item type at 4 before the square at 8, while the function takes the
    // square first, so the offsets look swapped on purpose.
    RECV_NET_ITEM_INSTALL(0, at<int32_t>(body, 0), at<int32_t>(body, 8), at<int32_t>(body, 4), at<int32_t>(body, 12));
}

void cMapBase::RECV_SC_ITEM_DELETE(const char* body, int length) {
    if (!longEnough(20022, length, 20)) return;
    RECV_NET_ITEM_DELETE(0, at<int32_t>(body, 0), at<int32_t>(body, 8), at<int32_t>(body, 4), at<int32_t>(body, 12),
                         at<int32_t>(body, 16) != 0);
}

// State 0 puts the player's protection on the square and state 1 takes it off; other states change
// nothing. An unknown player or a square off the map is dropped before either.
void cMapBase::PROCESS_SC_PROTECTION_ZERO_TURN_PLAYER_INFO(char* data, int length) {
    const char* body = nullptr;
    if (!takeBody("cMapBase", 8283, data, length, 12, &body)) return;
    const int player = at<int32_t>(body, 0), square = at<int32_t>(body, 4), state = at<int32_t>(body, 8);
    CObjectBlock* block = onMap(square) ? squareOf(square) : nullptr;
    const int slot = helper()->GetPNum_ByServPN(player);
    if (!block || slot < 0) return;
    CObjectBoard* board = g_pObjBoard;
    if (state == 0) {
        // The dome waits for the move that brought it; after a whole-board restore it shows at once.
        const ROOMINFO* info = room();
        // After a full update the delay is 0. Otherwise it is 2000 ms for a room with a nonzero
        // seed type and 3500 ms for seed type 0 or no room.
        const int delay = getFullUpdateDone() ? 0 : (info && info->seedType != 0 ? 2000 : 3500);
        // With a board the change is played as an effect; without one the slot is entered on the
        // square directly, so the state is kept though nothing is shown.
        if (board) board->BOARD_INSTALL_RGN_PROTECTION(delay, this, square, slot);
        else block->addProtectSlot(slot);
    } else if (state == 1) {
        if (board) board->BOARD_UNINSTALL_RGN_PROTECTION(0, this, square, slot);
        else block->removeProtectSlot(slot);
    }
}

void cMapBase::PROCESS_SC_PROTECTION_ZERO_TURN_PLAYER_ACTIVE(char* data, int length) {
    const char* body = nullptr;
    if (!takeBody("cMapBase", 8284, data, length, 8, &body) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 0), value = at<int32_t>(body, 4);
    CStateMachine* scene = sceneNode();
    engine::Node* miniGame = scene ? scene->getChildByFrontBitTag(kFrontMiniGame) : nullptr;
    // A mini-game that is still visible would cover the effect, so it is put off by five seconds;
    // a hidden or absent one causes no wait.
    const int delay = miniGame && miniGame->isVisible() ? kProtectionActiveDelayMs : 0;
    // This call takes the server's player number, while the arrival mark below takes the local
    // slot. The two are not interchangeable.
    g_pObjBoard->BOARD_ACTIVE_RGN_PROTECTION_PLAYER(delay, this, player, value);
    CMessenger::sharedClass()->removeMessage(kProtectionTel, nullptr);
    g_pObjBoard->BOARD_ARRIVAL_MARK(0, this, -1, 0, helper()->GetPNum_ByServPN(player), nullptr);
}

void cMapBase::RECV_ICE_STUN_DONE_MOVE_EFFECT(char* data, int length) {
    const char* body = nullptr;
    if (!takeBody("cMapBase", 20041, data, length, 4, &body)) return;
    if (CObjectPlayer* piece = pieceOf(helper()->GetPNum_ByServPN(at<int32_t>(body, 0))))
        piece->PLAYER_NOT_BE_DRAGGED(0, this);
}
