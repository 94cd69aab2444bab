// The chance card messages: the server draws, uses, defends and resolves the cards; these open
// the card popups on the device that controls the player, mark the squares a card may target
// and animate the outcome on the squares and pieces.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "screens/InGame/Board/CObjectBoard.h"
#include "model/Data/PosType.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "ui/CCZqSpriteACT.h"
#include "MessageBody.h"
#include "cMapBase.h"
#include "screens/InGame/Popup/CChanceCardsChoicePopUp.h"
#include "screens/InGame/Popup/CMiniGameMovePopup.h"
#include "screens/InGame/Popup/CRPSResultPopUp.h"
#include "screens/InGame/Popup/CRPSSelectPopUp.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RgnRecords.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {

using msgbody::i32;
using msgbody::i64;
using msgbody::structAt;
using msgbody::skillAt;
constexpr int kThemeParkMap = 4, kAdventureMap = 5, kSlimeMap = 13, kTaxiMap = 17;
// Upper limit for squareCount and also the fixed number of entries in the MULTI_A and MULTI_B
// bodies, so lowering it would change the length those messages must have.
constexpr int kMaxSquares = 40;
constexpr int kStructBytes = static_cast<int>(sizeof(stSTRUCT_INFO));
constexpr int kSkillBytes = static_cast<int>(sizeof(ACTIVE_SKILL_INFO));
// One entry is a marker byte followed directly by a square record, 1 + 108 = 109 bytes, with no
// padding between them.
constexpr int kMultiEntryBytes = 1 + kStructBytes;
constexpr const char* kCardMeFile = "spr/GameChanceCardMe.zqspr";

// Square telegrams whose work is the square effects' (posted by id; the square answers them).
enum SquareEffectTel {
    // These ids select the handler on the receiving square, so each must travel with the argument
    // struct that handler reads.
    TEL_CHANCECARD_ICON = 215,
    TEL_EARTHQUAKE_BOUNCE = 232,
    TEL_ONE_MOMENT_STOP_START = 280,
    TEL_TOLL_MULTI_STEAL_LOCK = 311,
};

// The offsets below are computed from these two sizes. A field added to either record would shift
// what is read after it, so the build stops instead.
static_assert(kStructBytes == 108, "a square record is 108 bytes on the wire");
static_assert(kSkillBytes == 32, "a skill record is 32 bytes on the wire");

// A null body is refused like a short one. Handlers call this before their first read, since the
// readers at fixed offsets take no length.
bool longEnough(int id, const char* body, int length, int need) {
    if (body && length >= need) return true;
    engine::logError("cMapBase: message %d of %d bytes is shorter than its %d bytes", id, length, need);
    return false;
}

// Gives -1 without a room, which equals none of the map kinds tested here, so the special cases
// simply do not apply.
int mapKind() {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    return room ? room->mapKind : -1;
}
// Without map data the count is 0, so loops over the squares do nothing and onMap refuses each
// number. A larger map is cut to 40, the number of entries a multi-square body holds.
int squareCount() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!map || map->i64BlockCount <= 0) return 0;
    return static_cast<int>(map->i64BlockCount < kMaxSquares ? map->i64BlockCount : kMaxSquares);
}
bool onMap(int square) { return square >= 0 && square < squareCount(); }

cInGameHelper* helper() { return cInGameHelper::sharedClass(); }
CObjectBlock* squareOf(int square) { return onMap(square) ? helper()->GetBlock(square) : nullptr; }
CObjectPlayer* pieceOf(int slot) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data && slot >= 0 && slot < 4 ? data->getObjectPlayer(slot) : nullptr;
}
int slotOf(int serverPnum) { return helper()->GetPNum_ByServPN(serverPnum); }
// Says that the number is one of the four slots and no more; inPlay also asks the helper about the
// player. Handlers that update a player's record mostly need the first, those that animate his
// piece the second.
bool validSlot(int slot) { return slot >= 0 && slot < 4; }
bool inPlay(int slot) { return validSlot(slot) && helper()->CheckPlayer(slot, false); }
bool controlled(int serverPnum) { return helper()->IsEnableControlByServerPnum(serverPnum); }
void playSound(int effect) {
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(effect), false);
}
// The match scene (a state machine holding the popups and the map process).
CStateMachine* matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
}
bool watchingAnotherMatch() {
    auto* scene = dynamic_cast<CSceneGame*>(matchScene());
    return scene && scene->getObservedGame() != 0;
}

template <class Args>
void squareTel(CStateMachine* sender, CObjectBlock* square, int delayMs, int id, const Args& args) {
    // Does nothing for a null square, so callers can pass the result of squareOf untested. The
    // arguments are written into the telegram itself at offset 0, which lets a delayed telegram
    // outlive the caller's locals.
    if (!square) return;
    defaulTel* tel = defaulTel::alloc(sizeof(Args));
    if (!tel) return;
    tel->put(0, args);
    CMessenger::setCommTel(tel, delayMs, sender, square, id);
    CMessenger::sharedClass()->sendMessage1(tel);
}
void icon(CStateMachine* sender, CObjectBlock* square, int delayMs, int kind) {
    squareTel(sender, square, delayMs, TEL_CHANCECARD_ICON, BlockArgsOne{kind});
}
// The change type is worked out now, not when the telegram arrives. Callers therefore run this
// before they give the square its new record, while it still holds the old one.
void stealLock(CStateMachine* sender, CObjectBlock* square, int delayMs, const stSTRUCT_INFO& next) {
    if (square)
        squareTel(sender, square, delayMs, TEL_TOLL_MULTI_STEAL_LOCK,
                  BlockArgsOne{square->checkTollMultiStealLockChangeType(next)});
}
// Map kind 4 draws some icons from its own set.
int iconOnMap(int normal, int themePark) { return mapKind() == kThemeParkMap ? themePark : normal; }

// Takes server player numbers and turns them into slots itself. The 400 ms match the icon delay
// used by the handlers, so pieces react as the icon appears; a player out of play is skipped
// without affecting the other.
void activityResult(CStateMachine* sender, int winner, int loser) {
    if (inPlay(slotOf(loser)))
        if (CObjectPlayer* piece = pieceOf(slotOf(loser))) piece->PLAYER_ACTIVITY_FAIL(400, sender);
    if (inPlay(slotOf(winner)))
        if (CObjectPlayer* piece = pieceOf(slotOf(winner))) piece->PLAYER_ACTIVITY_SUCCESS(400, sender);
}

// The adventure map's attack values follow the squares each piece holds.
void refreshAttackValues(CStateMachine* sender, int delayMs) {
    // Compares the value shown on each piece with a newly totalled one and alarms just the pieces
    // that differ. A piece at 300 whose total is now 250 stores 250 at once and shows the step
    // from 300 to 250 after delayMs.
    if (mapKind() != kAdventureMap) return;
    for (int slot = 0; slot < 4; ++slot) {
        CObjectPlayer* piece = pieceOf(slot);
        if (!piece || !inPlay(slot)) continue;
        const int before = piece->getAttackValue();
        const int after = helper()->GetTotalDemageValue(slot);
        if (after == before) continue;
        piece->setAttackValue(after);
        piece->PLAYER_ATTACK_ALARM(delayMs, sender, before, after);
    }
}

void banner(CStateMachine* sender, int delayMs, int slot, const ACTIVE_SKILL_INFO& skill, int value) {
    if (g_pObjBoard) g_pObjBoard->BOARD_HUD_LUCKY_EFFECT(delayMs, sender, slot, skill, value);
}

// True for bare land: the land is owned and neither villa, building, hotel nor landmark stands on
// it.
bool hasOnlyLand(const stSTRUCT_INFO& s) {
    return CObjectBlock::IsStructBuild(s, PROPERTY_LAND) && !CObjectBlock::IsStructBuild(s, PROPERTY_VILLA) &&
           !CObjectBlock::IsStructBuild(s, PROPERTY_BUILDING) && !CObjectBlock::IsStructBuild(s, PROPERTY_HOTEL) &&
           !CObjectBlock::IsStructBuild(s, PROPERTY_LANDMARK);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// cards drawn, kept and targeted

void cMapBase::RECV_SC_CHANCE_CARD_OPEN(const char* body, int length) {
    // The skill record starts at the odd offset 9, right after the flag byte at 8, so the body
    // needs 9 + 32 = 41 bytes.
    if (!longEnough(4614, body, length, 9 + kSkillBytes) || !g_pObjBoard) return;
    const int player = i32(body, 0), card = i32(body, 4);
    const ACTIVE_SKILL_INFO skill = skillAt(body, 9);
    const int slot = slotOf(player);
    g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    // Skill type 21 sets the last argument to true whatever the flag byte says. The banner below
    // additionally needs a skill with a UID of at least 1 and a player in play.
    g_pObjBoard->BOARD_POP_CHANCECARD_OPEN(0, this, card, slot, skill.iSkillType == 21 ? true : body[8] != 0);
    if (inPlay(slot) && skill.iSkillUID >= 1) banner(this, 0, slot, skill, 1);
}

// The kept card is held as one byte of the player's match state. RECV_SC_CHANCE_CARD_LOOTING
// writes 0 to the same byte when the card is taken from him.
void cMapBase::RECV_SC_KEEP_CHANCE_CARD(const char* body, int length) {
    if (!longEnough(4615, body, length, 8)) return;
    const int slot = slotOf(i32(body, 0));
    if (!validSlot(slot)) return;
    if (cPlayer* record = helper()->GetPlayerInfo(slot))
        record->GetMatchState()[cPlayer::kMatchChanceCard] = static_cast<uint8_t>(i32(body, 4));
}

// On the device that controls the player this marks each square as a possible target or not and
// then opens the matching notice. Other devices just show an alarm over his piece, chosen by card:
// 32 for card 21, 15 for cards 12 and 31, and 16 for the rest.
void cMapBase::RECV_SC_CHANCE_CARD_BLOCK_SELECT(const char* body, int length) {
    if (!longEnough(4627, body, length, 8)) return;
    const int card = i32(body, 0), player = i32(body, 4);
    const int slot = slotOf(player);
    if (!controlled(player)) {
        if (inPlay(slot))
            if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_ALARM(0, this, card == 21 ? 32 : card == 12 || card == 31 ? 15 : 16, 0);
        return;
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    const stMapRgnInfo* map = CInGameData::getMapData();
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    // The seed picks a row of stBlock, so a missing room or a value outside the table falls back
    // to row 0 rather than indexing past its end.
    const int seed = room && room->seedType >= 0 && room->seedType < RGN_SEED_COUNT ? room->seedType : 0;
    // Cards 31, 12 and 21 are aimed at the player's own squares; any other card is aimed at an
    // enemy's. The two groups differ in filter, notice and sound.
    const bool ownCards = card == 31 || card == 12 || card == 21;
    // Counts enemy targets only. The own-square cards leave it at 0, and it is read in the branch
    // those cards do not reach.
    int selectable = 0;
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* square = squareOf(i);
        if (!square) continue;
        const stSTRUCT_INFO& s = square->getStructInfo();
        const int type = map ? map->stBlock[seed][i].iPosType : -1;
        bool selected = false;
        // The top and base camp squares and those without an owner are out for both groups of
        // cards.
        if (type != PosType_Top && type != PosType_BaseCamp && s.bOwnerFlag != 0) {
            const bool landmark = CObjectBlock::IsStructBuild(s, PROPERTY_LANDMARK);
            if (ownCards) {
                // An own square qualifies unless a landmark stands on it; the card then decides
                // which of the three selection effects it gets.
                if (s.OwnerServPNum == player && !landmark) {
                    if (card == 31) square->BLOCK_SELECT_RGN_CHANGE_SKILL(0, this, player, card);
                    else if (card == 12) square->BLOCK_SELECT_CHANCECARD_CHANGECITY(0, this, player, card);
                    else square->BLOCK_SELECT_CHANCECARD_TRANSFERCITY(0, this, player, card);
                    selected = true;
                }
            } else if (helper()->checkEnemyBySvrPnum(s.OwnerServPNum, player)) {
                bool guarded = false;
                // Card 13 cannot aim at a landmark. Cards 11 and 19 also leave out bare land and
                // the tour and beach squares. The other attack cards accept any enemy square that
                // got this far.
                if (card == 13) guarded = landmark;
                if (card == 11 || card == 19)
                    guarded = hasOnlyLand(s) || type == PosType_Tour || type == PosType_Beach || landmark;
                if (!guarded) {
                    square->BLOCK_SELECT_CHANCECARD_ATTACK(0, this, player, card);
                    selected = true;
                    ++selectable;
                }
            }
        }
        // Squares that were not selected must be told so as well, or they would keep the state of
        // an earlier choice.
        if (!selected) square->BLOCK_DONT_TOUCH_ME(0, this);
    }
    if (card == 12) {
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, this, 0);
    } else if (card == 21) {
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(0, this, 0);
    } else if (card == 31) {
        if (CObjectPlayer* piece = pieceOf(slot))
            if (CObjectBlock* standing = squareOf(piece->getCurBlockNum())) standing->renderBlockSelect(true);
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(0, this, 31, 0);
    } else {
        // With no enemy square to aim at, the squares go to state 1 and the handler leaves early,
        // so neither the notice nor the sound invites a choice that cannot be made.
        if (selectable == 0) {
            for (int i = 0; i < squareCount(); ++i)
                if (CObjectBlock* square = squareOf(i)) square->changeState(1);
            return;
        }
        if ((card == 11 || card == 13 || card == 14 || card == 15 || card == 18 || card == 19) && g_pObjBoard)
            g_pObjBoard->BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(0, this, card, 0);
    }
    if (!ownCards) playSound(17);
}

// Asks the defender whether he uses his card. Body: attacker, defender, card, value and square as
// five 32-bit words, a kind byte at 20 and a 64-bit toll at the unaligned offset 21, 29 bytes in
// all.
void cMapBase::RECV_SC_DEFENCE_ASK(const char* body, int length) {
    if (!longEnough(4625, body, length, 29)) return;
    const int attacker = i32(body, 0), defender = i32(body, 4), card = i32(body, 8), value = i32(body, 12),
              square = i32(body, 16);
    const uint8_t kind = static_cast<uint8_t>(body[20]);
    const int64_t toll = i64(body, 21);
    if (!validSlot(slotOf(defender))) return;
    // The attacker's number comes from the message and is held to 0 to 3 before the square gets
    // its mark. Kind 1 uses this on the defender's device and on the others.
    auto attackMark = [&] {
        if (attacker >= 0 && attacker <= 3)
            if (CObjectBlock* block = squareOf(square)) block->BLOCK_ATTACK_RECOM(0, this, attacker);
    };
    // Other devices see the mark on the square but no popup, since the answer belongs to the
    // defender's device.
    if (!controlled(defender)) {
        if (kind == 1) attackMark();
        return;
    }
    if (kind == 1) {
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_ATTACK_DEFENCE(1500, this, defender, card, square, value);
        attackMark();
    } else if (kind == 0) {
        // With a toll of 0 there is nothing to defend against, so the reply goes out at once with
        // false and no popup opens. Another amount opens the toll popup and plays its sound.
        if (toll == 0) {
            NET_KEEP_CHANCE_CARD_USE(0, this, defender, card, false);
        } else {
            if (g_pObjBoard) g_pObjBoard->BOARD_POP_TOLL_DEFENCE(0, this, defender, card, square, toll);
            playSound(20);
        }
    }
}

// The two skill records start at 20 and 56. The first ends at 52, so four bytes lie between them
// that are not read here; the second ends at 88, the required length.
void cMapBase::RECV_SC_CHANCE_CARD_USE(const char* body, int length) {
    if (!longEnough(4626, body, length, 56 + kSkillBytes)) return;
    const int player = i32(body, 0), card = i32(body, 4), squareNum = i32(body, 8), second = i32(body, 12),
              attackKind = i32(body, 16);
    const ACTIVE_SKILL_INFO first = skillAt(body, 20), extra = skillAt(body, 56);
    const int slot = slotOf(player);
    // The card leaves the player's record before anything is shown, so it counts as used even when
    // his piece or the square cannot be found.
    if (cPlayer* record = validSlot(slot) ? helper()->GetPlayerInfo(slot) : nullptr) record->ChanceCardDel(card);
    CObjectBlock* square = squareOf(squareNum);
    // Without a valid slot no piece or banner can be addressed, so the use is told by icons on the
    // square alone: first one for the attack, then one for the card that answers it.
    if (!validSlot(slot)) {
        int kindIcon = -1;
        switch (attackKind) {
        case 11: kindIcon = 5; break;
        case 12: kindIcon = 3; break;
        case 13: kindIcon = 7; break;
        case 14: kindIcon = iconOnMap(4, 10); break;
        case 15: kindIcon = 8; break;
        case 18: kindIcon = iconOnMap(6, 11); break;
        case 19: kindIcon = iconOnMap(9, 12); break;
        default: break;
        }
        int a = 0;
        if (kindIcon >= 0) {
            icon(this, square, 400, kindIcon);
            // Keeps the second icon from covering the first. Alone it appears at 400 ms, after an
            // attack icon at 700; the alarm of card 16 moves the same way, from 2900 to 3200.
            a = 300;
        }
        switch (card) {
        case 17: icon(this, square, a + 400, 2); break;
        case 16:
            icon(this, square, a + 400, 0);
            if (square) square->BLOCK_ALARM(a + 2900, this, 19, 4000);
            break;
        case 20: icon(this, square, a + 400, 1); break;
        case 26: icon(this, square, a + 400, 13); break;
        default: break;
        }
        return;
    }
    CObjectPlayer* piece = pieceOf(slot);
    const int type = first.iSkillType;
    if (type >= 1 && type <= 2000) {
        // For these three types the banner goes to the second player of the message, not to the
        // one who used the card, and waits for the delay stored in the card animation. That delay
        // is in seconds, so 1.5 becomes 1500 ms.
        if (type == 5 || type == 47 || type == 98) {
            if (piece) piece->setShieldUsed(true);
            const int secondSlot = slotOf(second);
            if (inPlay(secondSlot)) {
                const char* scene = type == 5 ? "aUse_Shield_Lucky" : "aUse_Angel_Lucky";
                const float delay = CCZqAnimationUILayerEx::getScriptDelay(kCardMeFile, scene, "HudEffectDelay", true);
                banner(this, static_cast<int>(1000.0f * delay), secondSlot, first, 1);
            }
        } else {
            if (type == 4 || type == 701 || type == 729) icon(this, square, 0, 0);
            banner(this, 0, slot, first, 1);
        }
    }
    // Tested on its own, not as an else, so one message can show the first skill and this one. The
    // banner waits for the full length of the card scene.
    if (extra.iSkillType == 134) {
        if (piece) piece->setAngelUsed(true);
        const float length = CCZqSpriteACT::getAniLengthZqUILayer(kCardMeFile, "aUse_Angel_Lucky");
        banner(this, static_cast<int>(1000.0f * length), slot, extra, 1);
    }
}

// ---------------------------------------------------------------------------------------------
// outcomes on the squares

void cMapBase::RECV_SC_CHANCE_CARD_ATTACK(const char* body, int length) {
    // Eight bytes of player and square come before the record, so 8 + 108 = 116 bytes are needed.
    if (!longEnough(4700, body, length, 8 + kStructBytes)) return;
    const int player = i32(body, 0), squareNum = i32(body, 4);
    const stSTRUCT_INFO record = structAt(body, 8);
    CObjectBlock* square = squareOf(squareNum);
    if (!square) return;
    int d = 400, mode = 1;
    // On the slime map with the animation mode set, the lock and the new buildings follow at once
    // with mode 8; elsewhere they wait 400 ms with mode 1. The icon keeps its 400 ms in both
    // cases.
    if (mapKind() == kSlimeMap && getAnimationMode()) {
        d = 0;
        mode = 8;
    }
    stealLock(this, square, d, record);
    if (g_pObjBoard) g_pObjBoard->changeStructMsg(squareNum, player, record, d, mode);
    icon(this, square, 400, 7);
    refreshAttackValues(this, 400);
}

void cMapBase::RECV_SC_CHANCE_CARD_EARTHQUAKE(const char* body, int length) {
    if (!longEnough(4701, body, length, 12 + kStructBytes)) return;
    const int winner = i32(body, 0), loser = i32(body, 4), squareNum = i32(body, 8);
    CObjectBlock* square = squareOf(squareNum);
    if (!square) return;
    // The icon comes at 400 ms, then the new buildings and the bounce together at 1400. The bounce
    // has to keep the delay of the structure change, or the square would shake before or after its
    // buildings change.
    if (g_pObjBoard) g_pObjBoard->changeStructMsg(squareNum, loser, structAt(body, 12), 1400, 3);
    squareTel(this, square, 1400, TEL_EARTHQUAKE_BOUNCE, BlockArgsOne{0});
    icon(this, square, 400, 5);
    activityResult(this, winner, loser);
}

void cMapBase::RECV_SC_CHANCE_CARD_MULTI_A(const char* body, int length) {
    // The length is tested against all 40 entries, 8 + 40 * 109 = 4368 bytes, even on a smaller
    // map, because the body has a fixed size.
    if (!longEnough(4702, body, length, 8 + kMaxSquares * kMultiEntryBytes)) return;
    const int winner = i32(body, 0), loser = i32(body, 4);
    if (!validSlot(slotOf(winner)) || !validSlot(slotOf(loser))) return;
    // The body holds 40 entries; a map of fewer squares reads only its own.
    const int count = squareCount();
    for (int i = 0; i < count; ++i) {
        // The entry's place is the square's number: square 3 starts at 8 + 3 * 109 = 335, with its
        // marker there and its record at 336.
        const char* entry = body + 8 + i * kMultiEntryBytes;
        CObjectBlock* square = squareOf(i);
        // A marker of 0 means this square is not hit. A square without an owner is passed over
        // too, even if it is marked.
        if (entry[0] == 0 || !square || square->getStructInfo().bOwnerFlag == 0) continue;
        if (g_pObjBoard) g_pObjBoard->changeStructMsg(i, loser, structAt(entry, 1), 1900, 2);
        icon(this, square, 400, iconOnMap(9, 12));
    }
    activityResult(this, winner, loser);
}

// Reads the same body as MULTI_A but gives the squares their records at once instead of sending a
// delayed structure change. The alarm goes to the first square hit, so a wide hit does not raise
// one on every square.
void cMapBase::RECV_SC_CHANCE_CARD_MULTI_B(const char* body, int length) {
    if (!longEnough(4707, body, length, 8 + kMaxSquares * kMultiEntryBytes)) return;
    const int winner = i32(body, 0), loser = i32(body, 4);
    if (!validSlot(slotOf(winner)) || !validSlot(slotOf(loser))) return;
    bool first = true;
    const int count = squareCount();
    for (int i = 0; i < count; ++i) {
        const char* entry = body + 8 + i * kMultiEntryBytes;
        CObjectBlock* square = squareOf(i);
        if (entry[0] == 0 || !square || square->getStructInfo().bOwnerFlag == 0) continue;
        square->setOwnerStructInfo(structAt(entry, 1));
        icon(this, square, 400, iconOnMap(6, 11));
        if (first) square->BLOCK_ALARM(2900, this, 18, 4000);
        first = false;
    }
    activityResult(this, winner, loser);
}

namespace {
// Common part of the two single-square messages; they differ in icon and alarm. It checks no
// length, so the caller must have made sure of 12 + 108 = 120 bytes.
void squareDamage(cMapBase* map, const char* body, int iconKind, int alarm) {
    const int winner = i32(body, 0), loser = i32(body, 4);
    CObjectBlock* square = squareOf(i32(body, 8));
    if (!square) return;
    square->setOwnerStructInfo(structAt(body, 12));
    icon(map, square, 400, iconKind);
    activityResult(map, winner, loser);
    square->BLOCK_ALARM(2900, map, alarm, 4000);
}
}  // namespace

void cMapBase::RECV_SC_CHANCE_CARD_SQUARE_A(const char* body, int length) {
    if (!longEnough(4705, body, length, 12 + kStructBytes)) return;
    squareDamage(this, body, iconOnMap(4, 10), 17);
}

void cMapBase::RECV_SC_CHANCE_CARD_SQUARE_B(const char* body, int length) {
    if (!longEnough(4706, body, length, 12 + kStructBytes)) return;
    squareDamage(this, body, 8, 27);
}

// Body: players at 0 and 4, square A at 8 with its record at 12, square B at 120 with its record
// at 124, and a flag at 232. That adds up to the 236 bytes tested.
void cMapBase::RECV_SC_CHANCE_CARD_EXCHANGE(const char* body, int length) {
    if (!longEnough(4703, body, length, 236)) return;
    const int playerA = i32(body, 0), playerB = i32(body, 4);
    const int squareA = i32(body, 8), squareB = i32(body, 12 + kStructBytes);
    const stSTRUCT_INFO recordA = structAt(body, 12), recordB = structAt(body, 16 + kStructBytes);
    const int flag = i32(body, 16 + 2 * kStructBytes);
    struct Side {
        int square;
        // A reference, not a copy: the records are locals of this handler and outlive the loop
        // that uses them.
        const stSTRUCT_INFO& record;
        int colourPlayer;
    };
    for (const Side& side : {Side{squareA, recordA, playerA}, Side{squareB, recordB, playerB}}) {
        CObjectBlock* square = squareOf(side.square);
        if (!square) continue;
        // Must stay ahead of setOwnerStructInfo, which replaces the record the lock type is asked
        // about. If one square cannot be found, the other is still updated.
        stealLock(this, square, 400, side.record);
        square->setOwnerStructInfo(side.record);
        square->BLOCK_UPDATE_STRUCT_COLOR(400, this, helper()->GetColorBySvrPNum(side.colourPlayer));
        icon(this, square, 400, 3);
    }
    const int slotA = slotOf(playerA), slotB = slotOf(playerB);
    // One deed paper flies each way, so the two slots change places between the calls and each
    // call names the other square.
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_CITY_DEED_PAPER_EFFECT(600, this, 1, slotA, slotB, squareB);
        g_pObjBoard->BOARD_CITY_DEED_PAPER_EFFECT(600, this, 1, slotB, slotA, squareA);
    }
    // Runs after both records are stored, so the totals see the squares with their new owners.
    refreshAttackValues(this, 400);
    if (flag != 0)
        if (CObjectPlayer* piece = pieceOf(slotB)) piece->PLAYER_EFFECT_SKILL_ITEM(0, this, 75, -1);
}

// Gives a square to a new owner. The kind at offset 120 decides what is played first: 0, 2 and 4
// have their own scenes, and other kinds go straight to the common part below. That part stores
// the record at once, while d holds back what is shown.
void cMapBase::RECV_SC_CHANCE_CARD_OWNER_CHANGE(const char* body, int length) {
    if (!longEnough(4704, body, length, 16 + kStructBytes)) return;
    const int colourPlayer = i32(body, 4), squareNum = i32(body, 8);
    const stSTRUCT_INFO record = structAt(body, 12);
    const int kind = i32(body, 12 + kStructBytes);
    CObjectBlock* square = squareOf(squareNum);
    if (!square) return;
    // Taken before the new record is stored, because afterwards the square no longer knows its
    // former owner.
    const int oldOwner = square->getStructInfo().OwnerServPNum, newOwner = record.OwnerServPNum;
    const int oldSlot = slotOf(oldOwner), newSlot = slotOf(newOwner);
    int d = 400;
    if (kind == 0) {
        if (g_pObjBoard) g_pObjBoard->BOARD_CITY_DEED_PAPER_EFFECT(600, this, 2, oldSlot, newSlot, squareNum);
    } else if (kind == 4) {
        if (g_pObjBoard) g_pObjBoard->BOARD_CITY_DEED_PAPER_EFFECT(600, this, 4, oldSlot, newSlot, squareNum);
        CObjectPlayer* piece = pieceOf(newSlot);
        const bool skill = cUtil::getEquipSkillItemSkillType(newSlot, 114) || cUtil::getEquipSkillItemSkillType(newSlot, 709) ||
                           (mapKind() == kTaxiMap && cUtil::getEquipSkillItemSkillType(newSlot, 186));
        // The marker applies when the new owner is in play, stands on this very square, has a
        // landmark on it and wears one of the listed skills. Skill 186 counts on the taxi map
        // only.
        const bool stops = inPlay(newSlot) && CObjectBlock::IsStructBuild(record, PROPERTY_LANDMARK) && piece &&
                           piece->getCurBlockNum() == squareNum && skill;
        // Each square has its own tag, the base plus its number, so the marker can be found or
        // removed without touching those of other squares.
        const int markTag = CObjectBlock::kTagProtectMarker + squareNum;
        if (stops) {
            // A marker already on the board is not started a second time. If the conditions do not
            // hold, the branch below removes whatever stands under this tag.
            if (!g_pObjBoard || !g_pObjBoard->getChildByTag(markTag))
                squareTel(this, square, 1200, TEL_ONE_MOMENT_STOP_START, BlockArgsOne{newSlot});
        } else if (g_pObjBoard) {
            g_pObjBoard->removeChildByTag(markTag, true);
        }
    } else if (kind == 2) {
        if (CObjectPlayer* piece = pieceOf(oldSlot)) piece->PLAYER_EFFECT_SKILL_ITEM(0, this, 156, -1);
        if (g_pObjBoard) {
            // The longer scene runs in steps: focus at 2000 ms, deed paper at 5000, new colour at
            // 7500 through d, and the default focus at 7700.
            g_pObjBoard->BOARD_BLOCK_FOCUS(2000, this, squareNum, 100, 100);
            g_pObjBoard->BOARD_CITY_DEED_PAPER_EFFECT(5000, this, 2, oldSlot, newSlot, squareNum);
        }
        d = 7500;
    }
    stealLock(this, square, d, record);
    // Done while the square still has its old record; a stun bubble marked on the board for this
    // square is ended first.
    checkToRelieveBubble(squareNum);
    square->setOwnerStructInfo(record);
    square->BLOCK_UPDATE_STRUCT_COLOR(d, this, helper()->GetColorBySvrPNum(colourPlayer));
    if (kind != 3) icon(this, square, 400, 3);
    // Kind 0 also ends a choice made through the players' panels: their tint returns to full
    // colour, they accept touches again and their arrows go.
    if (kind == 0 && g_pObjBoard) {
        for (int slot = 0; slot < 4; ++slot) {
            CUIHud* hud = inPlay(slot) ? g_pObjBoard->getUIHud(slot) : nullptr;
            if (!hud) continue;
            hud->runAction(engine::TintTo::create(1.0f, 255, 255, 255));
            hud->setTouchEnabled(true);
            hud->setSelectArrowVisible(false);
        }
    }
    refreshAttackValues(this, d);
    // Comes 200 ms after the colour change, so the camera does not leave the square before the new
    // colour shows.
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(d + 200, this);
}

// Replaces the player's state block and plays effects for what has changed. The old block must be
// copied first, since the comparison needs both. The record is updated even when the player has no
// piece; the effects alone are then left out.
void cMapBase::RECV_SC_SEND_GK_STATE(const char* body, int length) {
    if (!longEnough(4708, body, length, 4 + cPlayer::kGoldenKeyStateBytes)) return;
    const int slot = slotOf(i32(body, 0));
    if (!inPlay(slot)) return;
    cPlayer* record = helper()->GetPlayerInfo(slot);
    CObjectPlayer* piece = pieceOf(slot);
    if (!record) return;
    uint8_t before[cPlayer::kGoldenKeyStateBytes];
    std::memcpy(before, record->GetGoldenKeyState(), sizeof before);
    const uint8_t* after = reinterpret_cast<const uint8_t*>(body + 4);
    std::memcpy(record->GetGoldenKeyState(), after, sizeof before);
    if (!piece) return;
    // Compares on and off, not the values: going from 1 to 2 is no change, from 0 to 2 is. The new
    // state is written to on whether or not it changed.
    auto turned = [&](int at, bool* on) {
        *on = after[at] != 0;
        return (before[at] != 0) != *on;
    };
    bool on = false;
    if (turned(0, &on)) {
        if (on) piece->PLAYER_ADD_RIPOFF_PRICE_EFFECT(0, this);
        else piece->PLAYER_DEL_RIPOFF_PRICE_EFFECT(0, this);
    }
    if (turned(cPlayer::kGkMoveReverse, &on)) {
        // A reverse from the taxi's start square wears the taxi map's own marks.
        const bool taxiReverse = after[cPlayer::kGkMoveReverseKind] == 1 && mapKind() == kTaxiMap;
        if (on && taxiReverse) TaxiMap::ShowTaxiReverseMarks(piece);
        else if (on) piece->PLAYER_ADD_MOVE_REVERSE_EFFECT(0, this);
        else piece->PLAYER_DEL_MOVE_REVERSE_EFFECT(0, this);
    }
    if (turned(cPlayer::kGkMoveTwice, &on)) {
        if (on) piece->PLAYER_ADD_MOVEX2_EFFECT(0, this);
        else piece->PLAYER_DEL_MOVEX2_EFFECT(0, this);
    }
    // Bytes 43 and 44 of the body are bytes 39 and 40 of the block.
    if (after[39] != 0) piece->PLAYER_ADD_JACKKNIFE_EX_EX_EFFECT(0, this);
    else piece->PLAYER_DEL_JACKKNIFE_EX_EX_EFFECT(0, this);
    // Bytes 39 and 40 are not compared with the old block, so their effects are set again with
    // each message. For byte 40 only the removal happens here; a nonzero value adds nothing.
    if (after[40] == 0) piece->PLAYER_EFFECT_USER_HOLD_EFFECT_DEL(0, this);
}

// ---------------------------------------------------------------------------------------------
// looting, choices and lucky items

void cMapBase::RECV_SC_CHANCE_CARD_LOOTING(const char* body, int length) {
    if (!longEnough(8154, body, length, 12) || !g_pObjBoard) return;
    const int looter = i32(body, 0), victim = i32(body, 4), card = i32(body, 8);
    const int looterSlot = slotOf(looter), victimSlot = slotOf(victim);
    if (!validSlot(looterSlot) || !validSlot(victimSlot)) return;
    g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    // The looter is passed as a slot and the victim as a server number; both are ints, so a mix-up
    // would compile without complaint.
    g_pObjBoard->BOARD_POP_CHANCECARD_LOOTING(500, this, card, looterSlot, victim);
    if (cPlayer* record = helper()->GetPlayerInfo(victimSlot)) record->GetMatchState()[cPlayer::kMatchChanceCard] = 0;
}

void cMapBase::RECV_SC_CHANCE_CARDS_CHOICE(const char* body, int length) {
    if (!longEnough(8157, body, length, 16 + 3 * kSkillBytes) || !g_pObjBoard) return;
    const int slot = slotOf(i32(body, 0));
    if (!validSlot(slot)) return;
    // The cards travel by value: the telegram keeps its own copy of the list.
    int cards[CChanceCardsChoicePopUp::kOffered];
    // The cards are the words at 4, 8 and onward, ahead of the skill records, the first of which
    // starts at 16. The body needs 16 + 3 * 32 = 112 bytes.
    for (int i = 0; i < CChanceCardsChoicePopUp::kOffered; ++i) cards[i] = i32(body, 4 + 4 * i);
    g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    g_pObjBoard->BOARD_POP_CHANCECARDS_CHOICE(0, this, cards, slot);
    if (!inPlay(slot)) return;
    int delay = 100;
    for (int i = 0; i < 3; ++i) {
        const ACTIVE_SKILL_INFO skill = skillAt(body, 16 + i * kSkillBytes);
        // An empty record uses up no time: three skills show at 100, 600 and 1100 ms, but if the
        // second is empty the third shows at 600.
        if (skill.iSkillUID < 1) continue;
        banner(this, delay, slot, skill, 1);
        delay += 500;
    }
}

void cMapBase::RECV_SC_CHANCE_CARDS_CHOICE_DONE(const char* body, int length) {
    if (!longEnough(8156, body, length, 8)) return;
    const int player = i32(body, 0);
    if (!validSlot(slotOf(player))) return;
    CStateMachine* scene = matchScene();
    if (!scene) return;
    // The device that made the choice just closes its popup; the others keep theirs and show on it
    // which card was taken.
    if (controlled(player)) {
        scene->removeChildWithZorderTag(0x4000, CChanceCardsChoicePopUp::kKind);
        return;
    }
    if (auto* choice =
            dynamic_cast<CChanceCardsChoicePopUp*>(scene->getChildWithZorderTag(0x4000, CChanceCardsChoicePopUp::kKind)))
        choice->showSelectedCard(i32(body, 4));
}

void cMapBase::RECV_SC_LUCKY_ITEM_CHANCE_CARD(const char* body, int length) {
    if (!longEnough(8189, body, length, 40)) return;
    const int slot = slotOf(i32(body, 0)), kind = i32(body, 4);
    // Body: int32 server player, int32 kind (0 the change starts, 1 it ends), then four
    // {int32 square (-1: none), int32 value} pairs.
    int listed[4];
    for (int i = 0; i < 4; ++i) listed[i] = i32(body, 8 + 8 * i);
    if (kind == 0) {
        // The card shown is the value of the first pair, at offset 12, so the other three values
        // are not read here.
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_CHANCECARD_OPEN(0, this, i32(body, 12), slot, false);
        for (int square : listed)
            if (CObjectBlock* block = square != -1 && onMap(square) ? squareOf(square) : nullptr)
                block->BLOCK_EFFECT_START_LUCKYITEM_CHANCECARD_CHANGE_OLYMPIC();
    } else if (kind == 1) {
        // The map's four chance-card squares that the body no longer lists change back.
        const stMapRgnInfo* map = CInGameData::getMapData();
        // Runs through the map's own list, because the body names the squares that stay changed.
        // If the map lists 4, 12, 20 and 28 and the body names 4 and 20, squares 12 and 28 change
        // back.
        for (int i = 0; map && i < 4; ++i) {
            const int marked = map->iGoldenKeyPos[i];
            if (std::find(std::begin(listed), std::end(listed), marked) != std::end(listed)) continue;
            if (CObjectBlock* block = onMap(marked) ? squareOf(marked) : nullptr)
                block->BLOCK_EFFECT_END_LUCKYITEM_CHANCECARD_CHANGE_OLYMPIC();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// rock-paper-scissors and the target-region choices

void cMapBase::RECV_SC_RPS_SELECT(const char* body, int length) {
    if (!longEnough(18005, body, length, 12) || !g_pObjBoard) return;
    // Anything but kind 184 is ignored here and in the card selection below; RECV_SC_RESULT_RPS
    // answers other kinds with a plain banner.
    if (i32(body, 8) != 184) return;
    g_pObjBoard->BOARD_LUCKY_ITEM_RPS_SELECT_POPUP(0, this, slotOf(i32(body, 0)), slotOf(i32(body, 4)));
}

void cMapBase::RECV_SC_RPS_CARD_SELECT(const char* body, int length) {
    if (!longEnough(18006, body, length, 12)) return;
    if (i32(body, 8) != 184) return;
    CStateMachine* scene = matchScene();
    // Meant for a device that watches another match, and there just for the player in slot 0. A
    // device in its own match leaves the popup alone.
    if (!scene || !watchingAnotherMatch() || slotOf(i32(body, 0)) != 0) return;
    if (auto* select = dynamic_cast<CRPSSelectPopUp*>(scene->getChildWithZorderTag(0x100000, CRPSSelectPopUp::kKind)))
        select->ShowCardSelectEffect(static_cast<CRPSPopUp::eCardSeq>(i32(body, 4)));
}

namespace {
// The two participants in server order; the left one is the one this device controls, else the
// skill's owner when he takes part. Without a left player the fields stay unset.
void fillRpsResult(CRPSResultPopUp* popup, const char* body, int ownerServer) {
    // The participant flags are four words from 36, indexed by server number, so the pair comes
    // out in rising order. Fewer than two participants leave the popup untouched.
    int players[2] = {-1, -1}, found = 0;
    for (int i = 0; i < 4 && found < 2; ++i)
        if (i32(body, 36 + 4 * i) == 1) players[found++] = i;
    if (found < 2) return;
    int left = -1;
    // Control is tried for both players before ownership is looked at. With participants 1 and 3,
    // none controlled here and owner 3, the left player is 3 and the right one 1; their cards are
    // then read at 52 + 12 = 64 and 52 + 4 = 56.
    for (int k = 0; k < 2 && left < 0; ++k)
        if (helper()->IsEnableControlByClientPnum(slotOf(players[k]))) left = k;
    for (int k = 0; k < 2 && left < 0; ++k)
        if (players[k] == ownerServer) left = k;
    if (left < 0) return;
    const int right = 1 - left;
    popup->setLeftSlot(slotOf(players[left]));
    popup->setRightSlot(slotOf(players[right]));
    popup->setLeftCard(static_cast<CRPSPopUp::eCardSeq>(i32(body, 52 + 4 * players[left])));
    popup->setRightCard(static_cast<CRPSPopUp::eCardSeq>(i32(body, 52 + 4 * players[right])));
}
}  // namespace

// Body: the skill record from 0 to 31, the winner at 32, then four words each for participation at
// 36, cards at 52 and results at 68. The last result ends at 84. The kind is the second word of
// the skill record itself.
void cMapBase::RECV_SC_RESULT_RPS(const char* body, int length) {
    if (!longEnough(18007, body, length, 84)) return;
    const ACTIVE_SKILL_INFO skill = skillAt(body, 0);
    const int kind = i32(body, 4);
    const int winner = i32(body, 32);
    const int winnerSlot = slotOf(winner);
    if (kind != 184) {
        banner(this, 0, winnerSlot, skill, 1);
        return;
    }
    CStateMachine* scene = matchScene();
    // The selection popup goes before the result popup is asked for. The result is then looked up
    // in the scene again, and if it is not there the banner below still follows.
    if (scene) scene->removeChildWithZorderTag(0x100000, CRPSSelectPopUp::kKind);
    if (g_pObjBoard) g_pObjBoard->BOARD_LUCKY_ITEM_RPS_RESULT_POPUP(0, this);
    if (auto* shown = scene ? dynamic_cast<CRPSResultPopUp*>(scene->getChildWithZorderTag(0x100000, CRPSResultPopUp::kKind))
                            : nullptr) {
        fillRpsResult(shown, body, skill.iActivePNum);
        shown->ShowResultLayer();
    }
    // Stays 0, and so gives no banner, when the winner's number is outside 0 to 3 or he is not
    // marked as a participant. Result 2 gives argument 2 and result 1 gives argument 3, both after
    // 3400 ms.
    int result = 0;
    for (int i = 0; i < 4; ++i)
        if (i32(body, 36 + 4 * i) != 0 && i == winner) result = i32(body, 68 + 4 * i);
    int delay = 0, argument = 1;
    bool showBanner = false;
    if (result == 2) {
        delay = 3400, argument = 2, showBanner = true;
    } else if (result == 1) {
        delay = 3400, argument = 3, showBanner = true;
    }
    if (showBanner && skill.iSkillUID >= 1) banner(this, delay, winnerSlot, skill, argument);
}

void cMapBase::RECV_SC_TARGET_RGN_CHOICE(const char* body, int length) {
    if (!longEnough(18008, body, length, 16)) return;
    // Both players must be in play. The body is handed on whole, so the two functions called below
    // rely on the 16 bytes checked here and read it again from offset 0.
    const int slotA = slotOf(i32(body, 0)), kind = i32(body, 4), slotB = slotOf(i32(body, 8));
    if (!inPlay(slotA) || !inPlay(slotB)) return;
    if (kind == 184) setRgnChoiceRockPaperScissors(body, slotA);
    else if (kind == 185) setRgnChoice3ColorCardPackage(body);
}

// ---------------------------------------------------------------------------------------------
// the map process's own steps

void cMapBase::checkToRelieveBubble(int square) {
    // The board's child tagged 5401 plus the square number tells that this square has a bubble:
    // square 7 is looked up as 5408. Without that child nothing is played.
    CObjectBlock* block = squareOf(square);
    if (block && g_pObjBoard && g_pObjBoard->getChildByTag(5401 + square)) block->BLOCK_EFFECT_STUNBUBBLE_TRAP(0, this, 2);
}

void cMapBase::setRgnChoiceRockPaperScissors(const char* record, int slot) {
    if (!record) return;
    const int chooser = i32(record, 0), owner = i32(record, 8);
    // Other devices show an alarm over the chooser's piece and leave their squares unchanged.
    if (!controlled(chooser)) {
        if (CObjectPlayer* piece = pieceOf(slotOf(chooser))) piece->PLAYER_ALARM(0, this, 71, 4000);
        return;
    }
    const stMapRgnInfo* map = CInGameData::getMapData();
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const int seed = room && room->seedType >= 0 && room->seedType < RGN_SEED_COUNT ? room->seedType : 0;
    CObjectPlayer* first = pieceOf(slot);
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* square = squareOf(i);
        if (!square) continue;
        const stSTRUCT_INFO& s = square->getStructInfo();
        bool built = false;
        // One structure of any kind is enough for the square to count as built.
        for (int k = 0; k < PROPERTY_KIND_MAX; ++k) built = built || s.stStruct[k] == 1;
        const int type = map ? map->stBlock[seed][i].iPosType : -1;
        // A target belongs to the owner named in the message, has something built on it, is not
        // where the chooser's piece stands and is not of position type 17. Targets get state 34
        // and the rest state 20, so no square keeps an older state.
        const bool target = s.bOwnerFlag != 0 && s.OwnerServPNum == owner && built &&
                            !(first && first->getCurBlockNum() == i) && type != 17;
        square->changeState(target ? 34 : 20);
    }
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_POP_REMOTE_TAKE_OVER_CHOICE(0, this, 0);
        g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    }
}

// Here the position type alone decides, not the owner: squares of type 7 get state 35, the rest
// state 20. Without map data no square can be chosen. Devices that do not control the player do
// nothing.
void cMapBase::setRgnChoice3ColorCardPackage(const char* record) {
    if (!record || !controlled(i32(record, 0))) return;
    const stMapRgnInfo* map = CInGameData::getMapData();
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const int seed = room && room->seedType >= 0 && room->seedType < RGN_SEED_COUNT ? room->seedType : 0;
    for (int i = 0; i < squareCount(); ++i)
        if (CObjectBlock* square = squareOf(i))
            square->changeState(map && map->stBlock[seed][i].iPosType == 7 ? 35 : 20);
    if (CStateMachine* scene = matchScene()) {
        // The older popups are cleared before the notice is added, so that it does not end up
        // beneath or beside them.
        scene->removeChildByFrontBitTag(0x80000);
        scene->removeChildWithZorderTag(0x4000, 67);
        CMiniGameMovePopup* notice = CMiniGameMovePopup::node();
        // The notice joins the scene only after it has set itself up; if that fails, the squares
        // can still be chosen without it.
        if (notice && notice->initMiniGameMovePopup())
            scene->addChildWithZorderTag(notice, 0x4000, CMiniGameMovePopup::kKind);
    }
}
