// The match messages that change what stands on the squares: build offers and their results,
// free builds, toll-record updates, take-overs, the olympic and festival squares, the island
// charge and the world-tour travel. Each turns the server's word into timed square, piece and
// board operations.
#include <cstring>
#include <vector>

#include "screens/InGame/Board/BlockTelegrams.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "model/Data/PosType.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "ui/CCZqSpriteACT.h"
#include "MapProcessMessages.h"
#include "MessageBody.h"
#include "VariantRecords.h"
#include "cMapBase.h"
#include "screens/InGame/Maps/Slime/CSlimeBlock.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/CCommListMsg.h"
#include "wire/CCommMsg.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {

using msgbody::i32;
using msgbody::i64;
using msgbody::structAt;
using msgbody::skillAt;
constexpr int kAdventureMap = 5;
constexpr int kSlimeMap = 13;
constexpr int kMaxSquares = 40;
// These sizes feed the body offsets used by the handlers below, so a field added to stSTRUCT_INFO
// or ACTIVE_SKILL_INFO shifts whatever is read after the record. Change either one only together
// with the message layout.
constexpr int kStructBytes = static_cast<int>(sizeof(stSTRUCT_INFO));
constexpr int kSkillBytes = static_cast<int>(sizeof(ACTIVE_SKILL_INFO));
constexpr int kTollEffectStepMs = 75;
// Two handlers also look this id up in the messenger's queue, to learn how long a recolour is
// still pending and to start their own work after it.
constexpr int kUpdateColourTel = BLOCK_TEL_UPDATE_STRUCT_COLOR;  // 224
constexpr int kAskRemoteBuild = 16;
// An item is packed without padding: square (4), owner flag (4), owner's server number (4) and
// five structure bytes, 4 + 4 + 4 + 5 = 17.
constexpr int kListItemBytes = 17;

// Square telegrams whose work is the square effects' (posted by id; the square answers them).
enum SquareEffectTel {
    TEL_START_TOUR = 203,
    TEL_DELETE_EFFECT_START_TOUR = 204,
    TEL_EFFECT_OLYMPIC_BLOCK = 208,
    TEL_DELETE_EFFECT_OLYMPIC = 210,
    TEL_TOLLS_FIREWORK = 218,
    TEL_EFFECT_FESTIVAL = 219,
    TEL_STEAL_PASSMULTY_GROW = 276,
    TEL_STEAL_PASSMULTY_DECREASE = 277,
    TEL_START_RANDOM_TAKE_OVER = 308,
    TEL_BEST_HEAVEY_EQUIP = 310,
    TEL_TOLL_MULTI_STEAL_LOCK = 311,
    TEL_DELETE_OLYMPIC = 195,
    TEL_SELECT_OLYMPIC = 197,
};

// Handlers call this before they read at fixed offsets. The need is a minimum, so a longer body
// passes; the id serves only the log line.
bool longEnough(int id, int length, int need) {
    if (length >= need) return true;
    engine::logError("cMapBase: message %d of %d bytes is shorter than its %d bytes", id, length, need);
    return false;
}

const ROOMINFO* room() {
    return cGlobal::sharedClass()->getRoomInfo();
}
// Without a room the answer is -1, which equals neither kAdventureMap nor kSlimeMap, so the
// map-specific branches are skipped.
int mapKind() {
    return room() ? room()->mapKind : -1;
}
int seedType() {
    return room() ? room()->seedType : 0;
}
// Picks the row of the map's square table. A seed outside 0..RGN_SEED_COUNT - 1 falls back to row
// 0, so the table is not indexed past its rows; seedType() itself hands out the raw value.
int seedIndex() {
    const int seed = seedType();
    return seed >= 0 && seed < RGN_SEED_COUNT ? seed : 0;
}
// Gives 0 while no map is loaded, so loops over the squares do nothing and onMap() refuses each
// index. A map that counts 52 squares is cut to 40.
int squareCount() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!map || map->i64BlockCount <= 0) return 0;
    return static_cast<int>(map->i64BlockCount < kMaxSquares ? map->i64BlockCount : kMaxSquares);
}
bool onMap(int square) {
    return square >= 0 && square < squareCount();
}
// Answers -1 for a square off the map or when there is no map, so callers may ask before they have
// checked the index.
int posType(int square) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    return map && onMap(square) ? map->stBlock[seedIndex()][square].iPosType : -1;
}
// Both types are built no higher than land here, and their level is driven by the toll count
// instead of by the ordinary build path.
bool tourLike(int type) {
    return type == PosType_Tour || type == PosType_Beach;
}

cInGameHelper* helper() {
    return cInGameHelper::sharedClass();
}
CObjectBlock* squareOf(int square) {
    return helper()->GetBlock(square);
}
// Returns null for a slot outside 0..3 and while no match data exists, so the result of a failed
// slot lookup can be passed straight in and tested once.
CObjectPlayer* pieceOf(int slot) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data && slot >= 0 && slot < 4 ? data->getObjectPlayer(slot) : nullptr;
}
// The range test comes first, so CheckPlayer is asked about slots 0 to 3 only.
bool inPlay(int slot) {
    return slot >= 0 && slot < 4 && helper()->CheckPlayer(slot, false);
}
void playSound(int effect) {
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(effect), false);
}

// A square telegram without arguments, or with one record of them.
void squareTel(CStateMachine* sender, CObjectBlock* square, int delayMs, int id) {
    if (square) CMessenger::sharedClass()->sendMessage(delayMs, sender, square, id);
}
template <class Args>
void squareTel(CStateMachine* sender, CObjectBlock* square, int delayMs, int id, const Args& args) {
    // The record is put at offset 0 of a telegram sized exactly to it, so its layout must be the
    // one the square reads for that id. A null square is dropped before anything is allocated.
    if (!square) return;
    defaulTel* tel = defaulTel::alloc(sizeof(Args));
    if (!tel) return;
    tel->put(0, args);
    CMessenger::setCommTel(tel, delayMs, sender, square, id);
    CMessenger::sharedClass()->sendMessage1(tel);
}

// The square the olympics stand on: the first whose record holds an olympic level; -1 none.
int olympicSquare() {
    // Reads the levels stored in the squares' records and stops at the lowest index that has one.
    // Handlers must therefore ask before they store a new record, or the answer already reflects
    // the change.
    for (int i = 0; i < squareCount(); ++i)
        if (CObjectBlock* square = squareOf(i))
            if (square->getStructInfo().cOlympicCnt != 0) return i;
    return -1;
}

void luckyBanner(int delayMs, CStateMachine* sender, int slot, const ACTIVE_SKILL_INFO& skill) {
    if (g_pObjBoard) g_pObjBoard->BOARD_HUD_LUCKY_EFFECT(delayMs, sender, slot, skill, 1);
}

// The auto-build effect on a square: "auto_build_%02d" by the square's side + 1.
void autoBuildEffect(int square) {
    // Needs both the square and the board and quietly does nothing without them. A square on side
    // 0 plays "auto_build_01", one on side 3 "auto_build_04".
    CObjectBlock* block = squareOf(square);
    if (!block || !g_pObjBoard) return;
    char scene[24];
    std::snprintf(scene, sizeof(scene), "auto_build_%02d", block->getSide() + 1);
    CCZqSpriteACT* effect =
        CCZqSpriteACT::spriteMultiSceneWithFile("spr/GameEffectBoardLuckyitem.zqspr", scene);
    if (!effect) return;
    effect->setVolatilize(true);
    effect->playAnimation();
    effect->setPosition(block->getBlockOriginByBoard());
    // The effect is a child of the board, so its position is in board coordinates, and it is drawn
    // 8 levels above the square's own base order.
    g_pObjBoard->addChild(effect, block->getBaseZorder() + 8);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// builds

void cMapBase::RECV_SC_FREE_BUILD_CHOICE(const char* body, int length) {
    // The body needs to name only the player. Which squares are offered is worked out here from
    // the stored records, so those must be up to date when the message arrives.
    if (!longEnough(4602, length, 4) || !g_pObjBoard) return;
    const int player = i32(body, 0);
    // Delay until the effect on top of the board has finished: its length times the part not yet
    // played. A 2 second animation at ratio 0.25 gives 1000 * 2 * 0.75 = 1500 ms; with no such
    // sprite the choice opens at once.
    int t = 0;
    if (engine::Node* top = g_pObjBoard->getChildByTag(CObjectBoard::m_blockEffectTopZorder | 0x159a))
        if (auto* sprite = dynamic_cast<CCZqSpriteACT*>(top))
            t = static_cast<int>(1000.0f * sprite->aniGetLength() * (1.0f - sprite->aniGetProgressRatio()));
    // Devices that do not control the choosing player hear a sound and leave here, so their
    // squares are not made selectable.
    if (!helper()->IsEnableControlByServerPnum(player)) {
        playSound(41);
        return;
    }
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* square = squareOf(i);
        if (!square) continue;
        const stSTRUCT_INFO& info = square->getStructInfo();
        const int type = posType(i);
        // The highest level a square can reach decides whether anything is left to build: land for
        // tour and beach squares, landmark for the others.
        const int top = tourLike(type) ? PROPERTY_LAND : PROPERTY_LANDMARK;
        // A square qualifies when it is neither the top nor the base camp, has an owner who is not
        // an enemy of the player, and is not yet at its highest level. An unowned square is
        // refused.
        const bool offered = type != PosType_Top && type != PosType_BaseCamp && info.bOwnerFlag != 0 &&
                             !helper()->checkEnemyBySvrPnum(info.OwnerServPNum, player) &&
                             !CObjectBlock::IsStructBuild(info, top);
        // Each square found gets one of the two telegrams with the same delay, so the selectable
        // and the blocked squares change together.
        if (offered)
            square->BLOCK_SELECT_FREE_BUILD(t, this);
        else
            square->BLOCK_DONT_TOUCH_ME(t, this);
    }
    g_pObjBoard->BOARD_DEFAULT_FOCUS(t, this);
    g_pObjBoard->BOARD_POP_SELECT_FREEBUILD_NOTICE(t, this);
}

void cMapBase::RECV_SC_CHANGE_STRUCT_ASK(const char* body, int length) {
    if (!longEnough(4603, length, 12) || !g_pObjBoard) return;
    const int player = i32(body, 0), square = i32(body, 4), kind = i32(body, 8);
    // The index is checked before it is stored as the remote build square or handed to the popup,
    // so a bad one reaches neither.
    if (!onMap(square)) {
        engine::logError("cMapBase: build offer on square %d off the map; dropped", square);
        return;
    }
    // Stored ahead of the tests on the player's slot and control, so devices that will not show
    // the popup remember the square too.
    if (kind == kAskRemoteBuild) setRemoteBuildBlock(square);
    const int slot = helper()->GetPNum_ByServPN(player);
    if (!inPlay(slot)) return;
    // The controlling device opens the question and stops here; the others show an alarm over the
    // player's piece and play a sound.
    if (helper()->IsEnableControlByServerPnum(player)) {
        g_pObjBoard->BOARD_POP_STRUCT_ASK(0, this, square, player, kind, 0);
        return;
    }
    if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_ALARM(0, this, 3, 0);
    playSound(41);
}

void cMapBase::RECV_SC_CHANGE_STRUCT(const char* body, int length) {
    // The body is player, square, the structure record at 8 and the skill record directly behind
    // it.
    if (!longEnough(4604, length, 8 + kStructBytes + kSkillBytes) || !g_pObjBoard) return;
    const int player = i32(body, 0), square = i32(body, 4);
    const stSTRUCT_INFO info = structAt(body, 8);
    const ACTIVE_SKILL_INFO skill = skillAt(body, 8 + kStructBytes);
    const int slot = helper()->GetPNum_ByServPN(player);
    const int type = posType(square);
    // Ordinary squares go through the board's build operation. A tour or beach square takes over
    // just the owner here, because its level is rebuilt from the toll count in
    // RECV_SC_UPDATE_STRUCT_INFO.
    if (!tourLike(type)) {
        // A recolour still in the queue pushes the build back by its remaining delay. A negative
        // answer counts as no wait.
        int pending = CMessenger::sharedClass()->GetMessageDelay(kUpdateColourTel);
        if (pending < 0) pending = 0;
        if (square == getPullOutBlock()) {
            g_pObjBoard->changeStructMsg(square, player, info, pending, 7);
            // The marker serves one build: it is reset to -1 so that a later build on the same
            // square takes the ordinary animation.
            setPullOutBlock(-1);
        } else {
            g_pObjBoard->changeStructMsg(square, player, info, pending, getAnimationMode() ? 8 : 0);
        }
    } else if (CObjectBlock* block = squareOf(square)) {
        // Starts from a copy of the stored record and replaces the two owner fields, so the
        // levels, toll count, festival flag and olympic level already on the square survive.
        stSTRUCT_INFO kept = block->getStructInfo();
        kept.bOwnerFlag = info.bOwnerFlag;
        kept.OwnerServPNum = info.OwnerServPNum;
        block->setStructInfo(kept);
    }
    if (mapKind() == kAdventureMap)
        if (CObjectPlayer* piece = pieceOf(slot)) {
            // The value cached on the piece is compared with a freshly computed total, and the
            // cache is updated before the alarm shows the step from old to new. An unchanged total
            // shows nothing.
            const int before = piece->getAttackValue();
            const int after = helper()->GetTotalDemageValue(slot);
            if (after != before) {
                piece->setAttackValue(after);
                piece->PLAYER_ATTACK_ALARM(0, this, before, after);
            }
        }
    g_pObjBoard->BOARD_STOP_TIMER(0, this);
    const int kindOfSkill = skill.iSkillType;
    const bool banner = skill.iSkillUID >= 1;
    // These three skills add the auto-build effect and then still reach the banner at the end,
    // unlike type 179, which returns early.
    if (kindOfSkill == 152 || kindOfSkill == 153 || kindOfSkill == 141) {
        autoBuildEffect(square);
    } else if (kindOfSkill == 179) {
        // Type 179 sends its own square telegram after 2000 ms in place of the banner. The three
        // int32 values travel as raw bytes, so their order and width must stay as they are.
        struct {
            int32_t value, slot, skill;
        } args{2000, slot, 179};
        squareTel(this, squareOf(square), 2000, TEL_BEST_HEAVEY_EQUIP, args);
        return;
    }
    if (banner) luckyBanner(0, this, slot, skill);
}

// ---------------------------------------------------------------------------------------------
// toll records and the whole board's records

void cMapBase::RECV_SC_UPDATE_STRUCT_INFO(const char* body, int length) {
    // The last field read is the steal word at 116, so 116 + 4 = 120 bytes are required.
    if (!longEnough(4605, length, 120)) return;
    const int index = i32(body, 4);
    const stSTRUCT_INFO info = structAt(body, 8);
    const int steal = i32(body, 116);
    CObjectBlock* square = squareOf(index);
    if (!square) return;
    // 1. Toll effects of one turn start 75 ms apart.
    const int at = kTollEffectStepMs * m_nTollEffectCount;
    // The new record is judged while the square still holds the old one, which is why it is stored
    // only at the very end of this method.
    const int effect = square->checkTollUpEffectType(info);
    if (effect == 1) square->BLOCK_EFFECT_TOLLS_UP(at, this);
    if (effect == 2) squareTel(this, square, at, TEL_TOLLS_FIREWORK);
    // Only a toll effect that really plays takes a time step. After two of them the next starts at
    // 2 * 75 = 150 ms; RECV_SC_TURN_STATE sets the count back to 0.
    if (effect == 1 || effect == 2) ++m_nTollEffectCount;
    squareTel(this, square, at, TEL_TOLL_MULTI_STEAL_LOCK,
              BlockArgsOne{square->checkTollMultiStealLockChangeType(info)});
    // 2. A tour square's level follows its toll count.
    if (tourLike(posType(index)) && info.iPayTollCnt != square->getStructInfo().iPayTollCnt &&
        info.iPayTollCnt < 4) {
        // The old land is torn down at once, if the square has an owner, and the land is built
        // again 1000 ms later. Toll counts of 4 and more do not get this far.
        const int colour = helper()->GetColorBySvrPNum(info.OwnerServPNum);
        if (info.bOwnerFlag != 0) square->BLOCK_DESTROY_LAND(0, this, colour, 0);
        square->setOwnerStructInfo(info);
        square->BLOCK_BUILD_LAND(1000, this, colour, 0);
    }
    // 3.
    if (steal == 1) {
        // A steal word of 1 takes things away from this square: the decrease effect plays and
        // festival and olympic displays are removed.
        squareTel(this, square, 0, TEL_STEAL_PASSMULTY_DECREASE);
        square->BLOCK_DELETE_FESTIVAL_OLYMPIC(0, this);
        square->RemoveFestivalEffect();
    } else if (steal == 2) {
        // A steal word of 2 is the receiving side: the grow effect plays, and festival or olympics
        // are opened here only if the new record carries them.
        squareTel(this, square, 0, TEL_STEAL_PASSMULTY_GROW);
        if (info.bFestivalFlag != 0) square->BLOCK_OPEN_FESTIVAL(0, this);
        if (info.cOlympicCnt != 0) ChangeOlympic(CInGameData::getMapData(), info.cOlympicCnt, index, false);
    }
    // 4. The structures themselves follow their build animations.
    stSTRUCT_INFO stored = info;
    // Puts the square's current building array back into the copy, so owner, toll, festival and
    // olympic fields come from the message while the levels stay as they are. Storing the
    // message's record whole would change the levels ahead of their animations.
    std::memcpy(stored.stStruct, square->getStructInfo().stStruct, sizeof(stored.stStruct));
    square->setStructInfo(stored);
}

void cMapBase::RECV_SC_PLAYER_STRUCT_INFO_ALL(const char* body, int length) {
    // The body must hold all 40 records even if the map has fewer squares; the loop below then
    // reads one record for each square the map has.
    if (!longEnough(4611, length, 4 + kMaxSquares * kStructBytes) || !g_pObjBoard) return;
    const int player = i32(body, 0);
    const int slot = helper()->GetPNum_ByServPN(player);
    const int kind = mapKind();
    bool topChanged = false;
    // Counts the player's own squares, not the loop index, so their builds run 100 ms apart
    // without gaps: the third one starts at 200 ms wherever it lies on the board.
    int n = 0;
    // A 40-record body restores at most 40 squares, whatever the map's count says.
    const int count = squareCount() < kMaxSquares ? squareCount() : kMaxSquares;
    for (int i = 0; i < count; ++i) {
        CObjectBlock* square = squareOf(i);
        if (!square) continue;
        stSTRUCT_INFO info = structAt(body, 4 + i * kStructBytes);
        const int type = posType(i);
        if (kind == kAdventureMap && type == PosType_Top &&
            (info.bOwnerFlag != square->getStructInfo().bOwnerFlag ||
             info.OwnerServPNum != square->getStructInfo().OwnerServPNum)) {
            // The old owner's colour has to be read before the new owner is stored below, since
            // the tower is torn down in the old colour and rebuilt 500 ms later in the new one.
            const int oldColour = helper()->GetColorBySvrPNum(square->getStructInfo().OwnerServPNum);
            square->BLOCK_DESTROY_TOWER(0, this, 0, oldColour);
            stSTRUCT_INFO owner = square->getStructInfo();
            owner.bOwnerFlag = info.bOwnerFlag;
            owner.OwnerServPNum = info.OwnerServPNum;
            square->setStructInfo(owner);
            square->BLOCK_BUILD_TOWER(500, this, 0, helper()->GetColorBySvrPNum(info.OwnerServPNum));
            topChanged = true;
        }
        // The tower test above looks at the square whoever owns it. From here on only squares that
        // the record gives to the named player are restored.
        if (info.bOwnerFlag == 0 || info.OwnerServPNum != player) continue;
        squareTel(this, square, 100 * n, TEL_TOLL_MULTI_STEAL_LOCK,
                  BlockArgsOne{square->checkTollMultiStealLockChangeType(info)});
        g_pObjBoard->changeStructMsg(i, player, info, 100 * n, 1);
        ++n;
    }
    if (kind == kAdventureMap)
        for (int s = 0; s < 4; ++s) {
            // If the tower changed hands, the other three slots are refreshed; if not, only the
            // named player's. With slot 1 that means 0, 2 and 3 in the first case and 1 in the
            // second.
            if (topChanged ? s == slot : s != slot) continue;
            CObjectPlayer* piece = pieceOf(s);
            if (!piece || !inPlay(s)) continue;
            const int before = piece->getAttackValue();
            const int after = helper()->GetTotalDemageValue(s);
            piece->setAttackValue(after);
            piece->PLAYER_ATTACK_ALARM(0, this, before, after);
        }
    g_pObjBoard->BOARD_STOP_TIMER(0, this);
}

// ---------------------------------------------------------------------------------------------
// island and travel

void cMapBase::RECV_SC_ISLAND_CHARGE_CHOOSE(const char* body, int length) {
    if (!longEnough(4606, length, 8) || !g_pObjBoard) return;
    const int player = i32(body, 0), charge = i32(body, 4);
    const int slot = helper()->GetPNum_ByServPN(player);
    CObjectPlayer* piece = pieceOf(slot);
    if (!inPlay(slot) || !piece) return;
    // The controlling device gets the popup together with the charge shown at the piece; other
    // devices get a plain alarm.
    if (helper()->IsEnableControlByServerPnum(player)) {
        g_pObjBoard->BOARD_POP_ISLAND_CHARGE_CHOOSE(0, this);
        piece->PLAYER_ISLAND_ALARM(0, this, charge);
    } else {
        piece->PLAYER_ALARM(0, this, 4, 0);
    }
}

// The message is read and checked here; the choice itself (which squares may be picked, the
// tour popup) is the travel operation of cMapBaseVariants.cpp.
void cMapBase::RECV_SC_SPACE_TRAVEL_CHOOSE(char* data, int length) {
    // The body is a fixed record followed by a list of int32 kinds. Both have to bind before
    // anything is used.
    constexpr int kFixed = static_cast<int>(sizeof(SScSpaceTravelChoose));
    CCommListMsg<int32_t> msg;
    void* fixed = nullptr;
    if (!msg.BindBody(data, length) || !msg.TakeData(&fixed, kFixed) || !fixed || !msg._Get()) {
        engine::logError("cMapBase: travel choice 4608 is malformed; dropped");
        return;
    }
    SScSpaceTravelChoose record{};
    // Copied into a local record, because the pointer leads into the message body, where nothing
    // guarantees the record's alignment.
    std::memcpy(&record, fixed, sizeof(record));
    std::vector<int32_t> kinds;
    // The vector's size doubles as the next index to read, so the loop ends at the first index
    // that GetAt refuses and no separate count is needed.
    int32_t kind = 0;
    while (msg.GetAt(static_cast<int>(kinds.size()), &kind)) kinds.push_back(kind);
    RECV_SC_SPACE_TRAVEL_CHOOSE(0, &record, static_cast<int>(kinds.size()), kinds.empty() ? nullptr : kinds.data());
}

void cMapBase::RECV_SC_SPACE_TRAVEL(char* data, int length) {
    CSC_SPACE_TRAVEL msg;
    if (!msg.Read(data, length)) {
        engine::logError("cMapBase: travel 4609 is malformed; dropped");
        return;
    }
    const std::vector<int32_t> kinds = msg.getKinds();
    const int player = msg.getServerPnum(), destination = msg.getDestination();
    const int slot = helper()->GetPNum_ByServPN(player);
    const stMapRgnInfo* map = CInGameData::getMapData();
    // Stays -1 without a map; the effect telegrams below then depend on the square lookup giving
    // null.
    const int tourSquare = map ? map->iTravelPos : -1;
    CObjectPlayer* piece = pieceOf(slot);
    // A destination of 0 or more is a journey that takes place. A negative one falls through to
    // the end, where only the waiting effect may have to be cleared.
    if (destination >= 0) {
        if (g_pObjBoard) {
            bool airplane = false;
            // This tests the kinds kept from the earlier choice, whereas the branches further down
            // test the kinds that came with this message.
            if (CheckTravelType(getTravelKinds(), 2)) {
                CObjectBlock* target = squareOf(destination);
                const stSTRUCT_INFO* info = target ? &target->getStructInfo() : nullptr;
                // The airplane mark is used for an unowned destination, or for a state square
                // without a landmark that belongs to the traveller or his team. A square that
                // cannot be found counts as unowned.
                airplane = !info || info->bOwnerFlag == 0 ||
                           (posType(destination) == PosType_State &&
                            !CObjectBlock::IsStructBuild(*info, PROPERTY_LANDMARK) &&
                            target->isPumProperty_IncludeTeam(slot));
                if (airplane)
                    g_pObjBoard->BOARD_PRIVATE_AIRPLANE_MARK(0, this, destination, 1, slot);
                else
                    g_pObjBoard->BOARD_ARRIVAL_MARK(0, this, destination, 1, slot, nullptr);
            } else if (!CheckTravelType(kinds, 6)) {
                // Kind 6 in the message leaves the destination unmarked.
                g_pObjBoard->BOARD_ARRIVAL_MARK(0, this, destination, 1, slot, nullptr);
            }
        }
        // The first matching kind wins, in the order 0, 1, 3, 4, 5. A message that carries both 0
        // and 5 starts the effect on the map's tour square and not on the piece's square.
        if (CheckTravelType(kinds, 0)) {
            squareTel(this, squareOf(tourSquare), 0, TEL_START_TOUR);
        } else if (CheckTravelType(kinds, 1)) {
            if (piece && inPlay(slot)) piece->PLAYER_EMOTICON_PLAY(0, this, 89);
        } else if (CheckTravelType(kinds, 3)) {
            CInGameData* data = CInGameData::instanceIfAny();
            if (auto* scene = data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr) {
                scene->removeChildByFrontBitTag(0x80000);
                scene->removeChildWithZorderTag(0x4000, 55);
            }
        } else if (CheckTravelType(kinds, 4)) {
            // The free flight of the slime map's travel launcher is taken: its pass ends.
            if (piece && mapKind() == kSlimeMap)
                if (auto* launcher = dynamic_cast<CSlimeBlock*>(squareOf(piece->getCurBlockNum())))
                    launcher->BLOCK_SLIME_EFFECT_WORLDTOUR_END();
        } else if (CheckTravelType(kinds, 5)) {
            if (piece) squareTel(this, squareOf(piece->getCurBlockNum()), 0, TEL_START_TOUR);
        }
        return;
    }
    if (!CheckTravelType(kinds, 5)) return;
    const bool standsOnTour = piece && piece->getCurBlockNum() == tourSquare;
    // The count includes the piece itself, so below 2 means it stands there alone. With a second
    // piece on the tour square the effect stays; if this piece is elsewhere, the effect is removed
    // without counting.
    if (!standsOnTour || (g_pObjBoard && g_pObjBoard->getPlayerCountOnBlock(tourSquare) < 2))
        squareTel(this, squareOf(tourSquare), 400, TEL_DELETE_EFFECT_START_TOUR);
}

// ---------------------------------------------------------------------------------------------
// take-overs

void cMapBase::RECV_SC_TAKE_OVER_DECIDE(const char* body, int length) {
    if (!longEnough(4612, length, 20) || !g_pObjBoard) return;
    const int player = i32(body, 0), square = i32(body, 4), value = i32(body, 8);
    const long long amount = i64(body, 12);
    const int slot = helper()->GetPNum_ByServPN(player);
    if (!inPlay(slot)) return;
    // The player record has no named random take-over flag: the offer opens without its steps.
    const int b = 0;
    // Other devices show an alarm for the deciding player and leave before any price is worked
    // out.
    if (!helper()->IsEnableControlByServerPnum(player)) {
        if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_ALARM(b, this, 8, 4000);
        return;
    }
    if (!onMap(square)) {
        engine::logError("cMapBase: take-over offer on square %d off the map; dropped", square);
        return;
    }
    CObjectBlock* block = squareOf(square);
    const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
    if (!block || !table) return;
    const stSTRUCT_INFO info = block->getStructInfo();
    const long long price = table->GetRealTakePrice(mapKind(), seedType(), square, &info);
    const int ability = CObjectBoard::GetApplyAbility(6, slot);
    // The ability is in thousandths of the price: a price of 500000 with ability 100 gives a
    // discount of 50000. The product is formed in double, and the cast drops the fraction.
    const long long discount = static_cast<long long>(static_cast<double>(price) * ability / 1000.0);
    const cPlayer* record = helper()->GetPlayerInfo(slot);
    const long long cash = record ? record->GetPlayMoney() : 0;
    // The popup shows the cash left after paying the price less the discount; the int32 of the
    // message is the offer type and its int64 the fixed cost.
    g_pObjBoard->BOARD_POP_TAKE_OVER(b + 1200, this, cash, price, discount, slot, value, square, amount);
}

void cMapBase::RECV_SC_TAKE_OVER(char* data, int length) {
    CCommMsg msg;
    void* at = nullptr;
    if (!msg.BindBody(data, length) || !msg.TakeData(&at, 16) || !at || !g_pObjBoard) return;
    const char* body = static_cast<const char*>(at);
    const int newOwner = i32(body, 0), oldOwner = i32(body, 4), square = i32(body, 8), kind = i32(body, 12);
    CObjectBlock* block = squareOf(square);
    if (!block) return;
    const int newSlot = helper()->GetPNum_ByServPN(newOwner), oldSlot = helper()->GetPNum_ByServPN(oldOwner);
    // A copy of the square's own record, so a take-over changes the owner and leaves the buildings
    // as they stand.
    stSTRUCT_INFO info = block->getStructInfo();
    // Extra delay shared by deed and recolour. Kind 184 shows the deed at 0 and recolours at 400
    // ms; kind 175 has them at 1600 and 1400 ms; other kinds at 600 and 400 ms.
    int b = 0;
    if (kind == 184)
        g_pObjBoard->BOARD_CITY_DEED_PAPER_EFFECT(0, this, 0, oldSlot, newSlot, square);
    else if (kind == 175)
        b = 1000;
    if (kind != 184) g_pObjBoard->BOARD_CITY_DEED_PAPER_EFFECT(b + 600, this, 0, oldSlot, newSlot, square);
    info.bOwnerFlag = 1;
    info.OwnerServPNum = newOwner;
    // The record changes hands at once, while the colour follows at b + 400 ms. Code that asks for
    // the owner in between already gets the new one.
    block->setStructInfo(info);
    block->BLOCK_UPDATE_STRUCT_COLOR(b + 400, this, helper()->GetColorBySvrPNum(newOwner));
    playSound(6);
    // One of three sounds plays, for the new owner, the old owner or an onlooker. The new owner is
    // asked first, so a device that controls both seats plays his.
    if (helper()->IsEnableControlByServerPnum(newOwner))
        playSound(35);
    else if (helper()->IsEnableControlByServerPnum(oldOwner))
        playSound(37);
    else
        playSound(36);
    g_pObjBoard->BOARD_STOP_TIMER(0, this);
}

// ---------------------------------------------------------------------------------------------
// olympics and festival

void cMapBase::RECV_SC_CREATE_OLYMPIC_CHOOSE(const char* body, int length) {
    if (!longEnough(4619, length, 8 + kSkillBytes) || !g_pObjBoard) return;
    const int player = i32(body, 0);
    int level = i32(body, 4);
    const ACTIVE_SKILL_INFO skill = skillAt(body, 8);
    const int slot = helper()->GetPNum_ByServPN(player);
    CObjectPlayer* piece = pieceOf(slot);
    const int olympic = olympicSquare();
    int b = 0;
    // If the player already stands on the olympic square, its effect plays first and the choice is
    // put back by 1000 ms.
    if (piece && olympic >= 0 && piece->getCurBlockNum() == olympic) {
        squareTel(this, squareOf(olympic), 0, TEL_EFFECT_OLYMPIC_BLOCK);
        b = 1000;
    }
    if (inPlay(slot) && helper()->IsEnableControlByServerPnum(player)) {
        const int pending = CMessenger::sharedClass()->GetMessageDelay(kUpdateColourTel);
        // The choice also waits for a pending recolour plus a margin of 100 ms. With b = 1000 and
        // 300 ms pending, d = 1000 + 400 = 1400; nothing pending leaves d at b.
        const int d = b + (pending >= 1 ? pending + 100 : 0);
        for (int i = 0; i < squareCount(); ++i) {
            CObjectBlock* square = squareOf(i);
            if (!square) continue;
            const stSTRUCT_INFO& info = square->getStructInfo();
            // Squares with an owner who is not an enemy can be chosen, apart from the top square;
            // the rest are blocked at the same moment.
            if (posType(i) != PosType_Top && info.bOwnerFlag != 0 &&
                !helper()->checkEnemyBySvrPnum(info.OwnerServPNum, player))
                squareTel(this, square, d, TEL_SELECT_OLYMPIC);
            else
                square->BLOCK_DONT_TOUCH_ME(d, this);
        }
        // The notice shows level 3 at the highest, whatever larger level the server sends.
        if (level >= 4) level = 3;
        g_pObjBoard->BOARD_POP_SELECT_OLYMPIC_NOTICE(d, this, level);
        g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    } else if (piece) {
        piece->PLAYER_ALARM(0, this, 5, 0);
    }
    // Stands outside the control test, so the banner also shows on devices that get no choice.
    if (skill.iSkillUID >= 1 && skill.iSkillType != 172) luckyBanner(0, this, slot, skill);
}

void cMapBase::RECV_SC_OLYMPIC_MOVED(const char* body, int length) {
    if (!longEnough(4620, length, 8 + kStructBytes)) return;
    const int square = i32(body, 4);
    const stSTRUCT_INFO info = structAt(body, 8);
    // The present place is found from the stored records before anything is changed. If no square
    // holds an olympic level, the message is ignored.
    const int olympic = olympicSquare();
    if (olympic < 0) return;
    if (square >= 0) {
        if (!onMap(square)) {
            engine::logError("cMapBase: olympic moved to square %d off the map; dropped", square);
            return;
        }
        // The move is made first and the target's full record is stored after it, so the server's
        // values are what remains on the square.
        ChangeOlympic(CInGameData::getMapData(), info.cOlympicCnt, square, false);
        if (CObjectBlock* block = squareOf(square)) block->setStructInfo(info);
        return;
    }
    // A negative square means there is no new place: the effect on the present square is removed
    // after 400 ms.
    squareTel(this, squareOf(olympic), 400, TEL_DELETE_EFFECT_OLYMPIC);
}

void cMapBase::RECV_SC_OLYMPIC_DELETED(const char* body, int length) {
    if (!longEnough(4621, length, 8 + kStructBytes)) return;
    // The square is the first word here, while the moved message has it in the second; the record
    // sits at 8 in both.
    const int square = i32(body, 0);
    if (!onMap(square)) {
        engine::logError("cMapBase: olympic deleted on square %d off the map; dropped", square);
        return;
    }
    CObjectBlock* block = squareOf(square);
    if (!block) return;
    block->setStructInfo(structAt(body, 8));
    squareTel(this, block, 200, TEL_DELETE_OLYMPIC);
}

void cMapBase::RECV_SC_FESTIVAL_START(const char* body, int length) {
    // Three square indexes come first and the three records follow, so record i begins at 12 + i *
    // kStructBytes.
    if (!longEnough(4709, length, 12 + 3 * kStructBytes)) return;
    const bool quick = seedType() != 0;
    for (int i = 0; i < 3; ++i) {
        const int index = i32(body, 4 * i);
        CObjectBlock* square = squareOf(index);
        if (!square) continue;
        stSTRUCT_INFO info = structAt(body, 12 + i * kStructBytes);
        // The flag is set here whatever the record says, so the stored square counts as a festival
        // square before its effect starts.
        info.bFestivalFlag = 1;
        square->setStructInfo(info);
        if (quick) {
            squareTel(this, square, 500 * i, TEL_EFFECT_FESTIVAL);
        } else {
            squareTel(this, square, 1000 * i, TEL_EFFECT_FESTIVAL);
            if (g_pObjBoard) g_pObjBoard->BOARD_BLOCK_FOCUS(1000 * i, this, index, 300, 100);
        }
    }
    // The view returns once the last square has had its step: 3 * 500 = 1500 ms in the quick form,
    // 3 * 1000 = 3000 ms otherwise.
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(quick ? 1500 : 3000, this);
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlayBGM(1, true, false);
    playSound(1);
}

// ---------------------------------------------------------------------------------------------
// structure lists of a skill

void cMapBase::RECV_SC_CHANGE_STRUCT_INFO_LIST(char* data, int length) {
    CCommMsg msg;
    void* fixed = nullptr;
    void* countAt = nullptr;
    if (!msg.BindBody(data, length) || !msg.TakeData(&fixed, 4 + kSkillBytes) || !fixed ||
        !msg.TakeData(&countAt, 4) || !countAt) {
        engine::logError("cMapBase: structure list 8178 is malformed; dropped");
        return;
    }
    // The size check multiplies in 64 bits. In 32 bits a count of 252645136 times 17 would wrap
    // round to 16 and pass.
    uint32_t count = 0;
    std::memcpy(&count, countAt, 4);
    // The count is checked against what the body holds before any item is read.
    if (static_cast<uint64_t>(count) * kListItemBytes > static_cast<uint64_t>(msg.GetRemaining())) {
        engine::logError("cMapBase: structure list 8178 claims %u items its body does not hold; dropped",
                         count);
        return;
    }
    void* itemsAt = nullptr;
    // With a count of 0 the pointer stays null, which is harmless because the loop then has no
    // round. Above 0, the whole block of items is taken in one piece.
    if (count > 0 && (!msg.TakeData(&itemsAt, static_cast<int>(count) * kListItemBytes) || !itemsAt)) return;
    const char* head = static_cast<const char*>(fixed);
    const char* items = static_cast<const char*>(itemsAt);
    const int player = i32(head, 0);
    const ACTIVE_SKILL_INFO skill = skillAt(head, 4);
    const int slot = helper()->GetPNum_ByServPN(player);
    const int type = skill.iSkillType;
    // Within 1..2000 only types 121, 131 and 160 are handled. Type 0 and values outside that range
    // go on to the plain change at the end of the loop.
    if (type >= 1 && type <= 2000 && type != 131 && type != 160 && type != 121) return;
    for (uint32_t n = 0; n < count; ++n) {
        const char* item = items + n * kListItemBytes;
        const int square = i32(item, 0);
        CObjectBlock* block = squareOf(square);
        if (!block) continue;
        // The item carries owner and levels only, so the rest of the record, such as toll count
        // and festival flag, is kept from the square.
        stSTRUCT_INFO info = block->getStructInfo();
        info.bOwnerFlag = i32(item, 4) != 0 ? 1 : 0;
        info.OwnerServPNum = i32(item, 8);
        std::memcpy(info.stStruct, item + 12, 5);
        if (!g_pObjBoard) continue;
        if (type == 131) {
            autoBuildEffect(square);
            g_pObjBoard->changeStructMsg(square, player, info, 0, 0);
        } else if (type == 160) {
            // The effect starts at once and the change of the structures follows after 400 ms;
            // type 131 above does both without delay.
            g_pObjBoard->changeStructMsg(square, player, info, 400, 9);
            autoBuildEffect(square);
        } else if (type == 121) {
            if (CObjectPlayer* piece = pieceOf(slot)) {
                // Nothing changes on the square here. The finished record is queued on the piece
                // together with the skill, one trigger for each listed square.
                MovePosTrigger trigger;
                trigger.skill = static_cast<SKILL_TYPE>(121);
                trigger.playerA = slot;
                trigger.square = square;
                trigger.structInfo = info;
                trigger.banner = skill;
                piece->getMovePosTriggers().push_back(trigger);
            }
        } else {
            g_pObjBoard->changeStructMsg(square, player, info, 0, 0);
        }
    }
    // The banner is outside the loop, so a list of ten squares shows it once. Type 121 shows none
    // here, because its triggers carry the skill record with them.
    if (type == 131 && (skill.iSkillUID >= 1 || skill.iSkillType >= 1)) luckyBanner(0, this, slot, skill);
    if (type == 160) luckyBanner(0, this, slot, skill);
}
