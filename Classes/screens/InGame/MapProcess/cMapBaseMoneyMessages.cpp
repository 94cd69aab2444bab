// The money messages besides a payment between two players: a player's own money, payments to
// or from all, the total in play, tolls owed and original tolls, tax, bankruptcy, monopolies and
// their warnings, the event map's currencies and the server's game notices.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "SkillMessageSupport.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "MessageBody.h"
#include "MapProcessRecords.h"
#include "cMapBase.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "screens/InGame/Maps/Taxi/TaxiMapBoard.h"
#include "screens/InGame/Maps/Taxi/TaxiMapPlayer.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "model/cSoundManager.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {

using msgbody::i32;
using msgbody::i64;

// Byte offset into the match state block. It is not a multiple of eight, which is why
// setSecondTotal copies the bytes instead of writing through a pointer. RECV_SC_UPDATE_PLAYSTATE
// overwrites the same block as a whole.
constexpr int kPlayStateSecondTotal = 13;
constexpr int kAbilityTax = 2;
// The one money kind that continues to the salary steps in RECV_SC_USER_MONEY_STATE; the others
// end at the panel update.
constexpr int kUserMoneySalary = 1;
constexpr int kTagChanceCardMarker = 5272;
constexpr int kWarningLayer = 0x800000;

// Copies the skill record out of the body at any offset, aligned or not. It checks no length
// itself, so the caller must have passed fits with a size that covers the record.
ACTIVE_SKILL_INFO skillAt(const char* at, int offset) {
    ACTIVE_SKILL_INFO skill{};
    std::memcpy(&skill, at + offset, sizeof(skill));
    return skill;
}

// Each handler calls this before its first read, with the end of the last field it needs; a longer
// body is accepted.
bool fits(const char* body, int length, int need, const char* what) {
    if (body && length >= need) return true;
    engine::logError("cMapBase: %s of %d bytes, %d expected; ignored", what, length, need);
    return false;
}

cInGameHelper* helper() { return cInGameHelper::sharedClass(); }

CInGameData* inGameData() { return CInGameData::instanceIfAny(); }

CSceneGame* gameScene() {
    CInGameData* data = inGameData();
    return data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
}

CObjectPlayer* pieceOf(int slot) {
    CInGameData* data = inGameData();
    return data && slot >= 0 && slot < 4 ? data->getObjectPlayer(slot) : nullptr;
}

// Looks only on the board: without one there is no HUD, and callers test for null.
CUIHud* hudOf(int slot) { return g_pObjBoard ? g_pObjBoard->getUIHud(slot) : nullptr; }

bool observing() { return cGlobal::sharedClass()->getWatchingObserveGame(); }

void playSE(int id) { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(id), false); }

// Writes eight bytes, 13 to 20 of the block; a null player is ignored.
void setSecondTotal(cPlayer* player, int64_t total) {
    if (player) std::memcpy(player->GetMatchState() + kPlayStateSecondTotal, &total, sizeof(total));
}

// A player without a record counts as having no money, so a shortfall worked out from it is the
// full amount.
int64_t cashOf(const cPlayer* player) { return player ? player->GetPlayMoney() : 0; }

// A skill id of 0 or below means that the message carries no skill, as in a record of zeros.
bool hasSkill(const ACTIVE_SKILL_INFO& skill) { return skill.iSkillUID >= 1; }

// The lucky-item banner of a skill shown at once on its owner's HUD.
void skillBanner(CStateMachine* sender, int slot, const ACTIVE_SKILL_INFO& skill, int delayMs) {
    if (g_pObjBoard && helper()->CheckPlayer(slot, false))
        g_pObjBoard->BOARD_HUD_LUCKY_EFFECT(delayMs, sender, slot, skill, 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// one player's money and payments to or from all

void cMapBase::RECV_SC_USER_MONEY_STATE(const char* body, int length) {
    SScUserMoneyState state{};
    // The length needed is the size of the struct itself, so SScUserMoneyState must match the wire
    // layout byte for byte.
    if (!fits(body, length, static_cast<int>(sizeof(state)), "user money state")) return;
    std::memcpy(&state, body, sizeof(state));
    const int slot = helper()->GetPNum_ByServPN(state.iSvrPNum);
    const bool inPlay = helper()->CheckPlayer(slot, false);
    // Shown before the record is looked up, and whatever the kind of money.
    if (inPlay && hasSkill(state.stSkill)) skillBanner(this, slot, state.stSkill, 0);
    cPlayer* record = inPlay ? helper()->GetPlayerInfo(slot) : nullptr;
    if (!record) return;
    // This total adds up the changes, while the balance below is replaced by the server's figure.
    // Handling the same message twice would leave the balance right and count the earnings twice.
    if (slot >= 0 && slot < kSlots) m_earnedTotal[slot] += state.tChangedUserMoney;
    record->SetPlayMoney(state.tPlayMoney);
    setSecondTotal(record, state.tUserMoney);
    // A static setter, so the total in play is kept even when there is no board.
    CObjectBoard::setTotalGameMoney(state.tWinTotGainMoney);
    if (state.iUserMoneyKind != kUserMoneySalary) {
        if (g_pObjBoard) g_pObjBoard->BOARD_CHANGE_PANNEL_GAINMONEY(0, this);
        return;
    }
    CObjectPlayer* piece = pieceOf(slot);
    // The effect flag governs both the animation and the lap count: with 0 the money changes but
    // no lap is added. RECV_SC_GAME_INFO sets the same count outright.
    if (piece && state.bEffectFlag != 0) {
        piece->PLAYER_READY_SALARY_MONEY(0, this, &state);
        piece->addSalaryCount();
    }
    // The booster effect plays only on the device that controls the player.
    if (state.useWithDrawBooster != 0 && helper()->IsEnableControlByServerPnum(state.iSvrPNum))
        if (CUIHud* hud = hudOf(slot)) hud->playEffectSalaryBooster();
}

// Settles one player against up to four others. The balances from before are gathered while the
// new ones are stored, and both go to the board, which needs the two ends of each change.
void cMapBase::RECV_SC_TOTAL_PLAY_MONEY(const char* body, int length) {
    SScTotalPlayMoneyInfo info;
    if (!fits(body, length, static_cast<int>(sizeof(info)), "total play money")) return;
    std::memcpy(&info, body, sizeof(info));
    if (CSceneGame* scene = gameScene()) {
        scene->removeChildWithZorderTag(0x4000, 40);
        scene->removeChildWithZorderTag(0x4000, 39);
    }
    // The delay comes from the wire: bounded as every server delay is, so its ms fit an int.
    const int d = static_cast<int>(1000.0f * skillmsg::boundedSkillSeconds(info.fDelaySec));
    const int actor = helper()->GetPNum_ByServPN(info.iDstSvrPNum);
    // -1 marks a source without an earlier balance: its slot is not in play or has no record. 0
    // could not serve, being a real balance.
    long long sourceMoney[SScTotalPlayMoneyInfo::kSources] = {-1, -1, -1, -1};
    long long actorMoney = -1;
    // When the receiving player is not in play, no balance changes at all, not even those of the
    // sources.
    if (helper()->CheckPlayer(actor, false)) {
        for (int i = 0; i < SScTotalPlayMoneyInfo::kSources; ++i) {
            const int slot = helper()->GetPNum_ByServPN(info.stSrc[i].iSvrPNum);
            if (!helper()->CheckPlayer(slot, false)) continue;
            cPlayer* record = helper()->GetPlayerInfo(slot);
            if (!record) continue;
            // Read before the next line overwrites it; swapping the two would hand the board the
            // new balance as the old one.
            sourceMoney[i] = record->GetPlayMoney();
            record->SetPlayMoney(info.stSrc[i].tTotalMoney);
        }
        cPlayer* record = helper()->GetPlayerInfo(actor);
        if (record) {
            actorMoney = record->GetPlayMoney();
            record->SetPlayMoney(info.tDstTMoney);
        }
        if (g_pObjBoard) {
            // With a money state the display and the balance update share the delay d. With 0
            // there is no display and the update alone waits twice as long: for a delay of 1.5
            // seconds d is 1500 and the update comes at 3000 ms.
            if (info.iMoneyState != 0) {
                g_pObjBoard->BOARD_TOTAL_PLAY_MONEY(d, this, info, sourceMoney, actorMoney);
                g_pObjBoard->BOARD_TOTAL_PLAY_USER_MONEY_UPDATE(d, this, info);
            } else {
                g_pObjBoard->BOARD_TOTAL_PLAY_USER_MONEY_UPDATE(2 * d, this, info);
            }
        }
    }
    // Outside the check on the receiver, so the owner of the skill gets the banner even when no
    // money was shown.
    const int owner = helper()->GetPNum_ByServPN(info.iSkillSvrPNum);
    if (hasSkill(info.stSkill)) skillBanner(this, owner, info.stSkill, d);
}

// The total is an absolute 64-bit figure, not a change. It is stored before the panel is
// refreshed, and stored even without a board.
void cMapBase::RECV_SC_TOTAL_GAME_MONEY(const char* body, int length) {
    if (!fits(body, length, 8, "total game money")) return;
    CObjectBoard::setTotalGameMoney(i64(body, 0));
    if (g_pObjBoard) g_pObjBoard->BOARD_CHANGE_PANNEL_GAINMONEY(0, this);
}

// The player's server number is at 0 and the toll at 4. Values stored here last until the next one
// for that slot, or until RECV_SC_GAME_INFO clears them all.
void cMapBase::RECV_SC_ORIGINAL_TOLL(const char* body, int length) {
    if (!fits(body, length, 12, "original toll")) return;
    const int slot = helper()->GetPNum_ByServPN(i32(body, 0));
    if (slot >= 0 && slot < kSlots) SetPlayerOriginalToll(slot, i64(body, 4));
}

// ---------------------------------------------------------------------------------------------
// tolls owed, tax and bankruptcy

void cMapBase::RECV_SC_MUST_SELL_FOR_TOLL(const char* body, int length) {
    // The layout is the server number at 0, the toll at 4, the loan at 12, the skill from 24 and a
    // flag byte at 56, which makes 57 bytes. Bytes 20 to 23 are not read.
    if (!fits(body, length, 57, "toll owed")) return;
    const int server = i32(body, 0);
    const int slot = helper()->GetPNum_ByServPN(server);
    const ACTIVE_SKILL_INFO skill = skillAt(body, 24);
    CObjectBoard* board = g_pObjBoard;
    if (board && helper()->CheckPlayer(slot, false)) {
        const uint8_t flag = static_cast<uint8_t>(body[56]);
        // What the player still lacks: a toll of 500 with 300 in hand leaves 200. The subtraction
        // is not clamped, so cash above the toll gives a negative number.
        const long long shortfall = i64(body, 4) - cashOf(helper()->GetPlayerInfo(slot));
        board->setMustSellInfo(flag, shortfall, i64(body, 12), skill);
        // The value is the loan the bank offers against the toll, the skill the item that applies
        // to it; the gold price is not on this message and stays as it was.
        board->setLoanOffer(i64(body, 12), board->getLoanOffer().goldPrice, skill);
        // The device that controls the player gets the window for raising the money; elsewhere the
        // piece shows alarm 9 for 4000 ms.
        if (helper()->IsEnableControlByServerPnum(server))
            board->BOARD_POP_MUST_SELL_FOR_TOLL(0, this, server, shortfall, flag);
        else if (CObjectPlayer* piece = pieceOf(slot))
            piece->PLAYER_ALARM(0, this, 9, 4000);
    }
    if (hasSkill(skill)) skillBanner(this, slot, skill, 0);
}

// The ability is in thousandths. It is the part still to pay that is rounded down, so the
// reduction rounds up: a tax of 1005 with ability 150 leaves 854250 / 1000 = 854 and takes away
// 151. An ability of 0 takes away nothing. The product comes before the division, so the tax times
// a thousand has to fit 64 bits.
long long cMapBase::TaxReduction(long long tax, int ability) {
    // The part of the tax the ability takes away, truncated as the server does.
    const long long kept = tax * (1000 - ability) / 1000;
    return tax - kept;
}

// The server number is at 0, the tax at 12 and a skill record from 20. The controlling device
// either confirms or asks, and with a skill every device marks the tax square. No money changes
// here.
void cMapBase::RECV_SC_TAX(const char* body, int length) {
    if (!fits(body, length, 52, "tax")) return;
    const int server = i32(body, 0);
    const int slot = helper()->GetPNum_ByServPN(server);
    const long long tax = i64(body, 12);
    const ACTIVE_SKILL_INFO skill = skillAt(body, 20);
    if (helper()->IsEnableControlByServerPnum(server)) {
        // With a skill the check is sent at once and no window opens; without one the player sees
        // the tax, the cash in hand and the reduction.
        if (hasSkill(skill)) {
            NET_TAX_CHECK(0, this);
        } else if (g_pObjBoard) {
            cPlayer* record = helper()->GetPlayerInfo(slot);
            const int ability = CObjectBoard::GetApplyAbility(kAbilityTax, slot);
            g_pObjBoard->BOARD_POP_TAX(0, this, cashOf(record), tax, TaxReduction(tax, ability));
        }
    }
    // Not limited to the controlling device: the others see the banner and the icon as well.
    if (helper()->CheckPlayer(slot, false) && hasSkill(skill)) {
        skillBanner(this, slot, skill, 0);
        const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
        const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        const stMapRgnInfo* map = table && room ? table->GetMapRgnInfo(room->mapKind) : nullptr;
        // -1 when the map's data cannot be found; the lookup below then skips the square, and the
        // field does not keep one from an earlier tax.
        m_taxIconSquare = map ? map->iTaxPos : -1;
        CInGameData* data = inGameData();
        if (CObjectBlock* square = data && m_taxIconSquare >= 0 ? data->getObjectBlock(m_taxIconSquare) : nullptr)
            square->BLOCK_EFFECT_CHANCECARD_ICON(0, this, 0);
    }
}

// Only the server number is read, though 93 bytes are required. The player is marked bankrupt, the
// piece and the HUD show it, and the money is emptied.
void cMapBase::RECV_SC_BANKRUPTCY(const char* body, int length) {
    if (!fits(body, length, 93, "bankruptcy")) return;
    const int server = i32(body, 0);
    const int slot = helper()->GetPNum_ByServPN(server);
    if (slot < 0 || slot >= kSlots || !helper()->CheckPlayer(slot, false)) return;
    cPlayer* record = helper()->GetPlayerInfo(slot);
    record->SetBankrupt(true);
    if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_BANKRUPT(2000, this);
    CUIHud* hud = hudOf(slot);
    const bool dual = helper()->IsDualControlMode();
    if (helper()->IsEnableControlByServerPnum(server)) {
        // The exit button appears only for someone who plays a single seat on this device; with
        // dual control, or while watching, it stays as it was.
        if (!dual && !observing() && hud) hud->setExitBtnVisible(true);
        if (!dual) {
            // The remainder is 0, 1 or 2, so one of the sounds 14, 15 and 16 plays.
            playSE(14 + static_cast<int>(lrand48() % 3));
        } else {
            // With dual control the sound depends on how many of this device's own seats are down,
            // this one included: the first picks 54 or 55, the second 56 or 57.
            int fallen = 0;
            for (int s = 0; s < kSlots; ++s) {
                cPlayer* other = helper()->GetPlayerInfo(s);
                if (!other || !helper()->IsEnableControlByClientPnum(s)) continue;
                // The test for this very slot counts the present bankruptcy whatever the record
                // says, and the "or" keeps it from being counted twice.
                if (other->IsBankrupt() || s == slot) ++fallen;
            }
            if (fallen >= 2)
                playSE(56 + static_cast<int>(lrand48() % 2));
            else if (fallen == 1)
                playSE(54 + static_cast<int>(lrand48() % 2));
            else
                playSE(54);
        }
    } else if (hud) {
        // On a device that does not control the player, the buttons of the fallen player's HUD are
        // switched off.
        CUIHud::setRecursiveBtnEnable(hud->GetHudButton(), false);
    }
    if (hud && cGlobal::sharedClass()->GetOptionGroupValue(2, 2) == 1) hud->setEnableCheerUpBtn();
    // The record is emptied together with the HUD's two figures below, so stored and displayed
    // money agree.
    record->SetPlayMoney(0);
    if (hud) {
        hud->setAsset(0);
        hud->setTotalAsset(0);
        hud->removeNextTurnForDualControl();
    }
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        g_pObjBoard->removeChildByTag(kTagChanceCardMarker + slot);
    }
}

// ---------------------------------------------------------------------------------------------
// monopolies

void cMapBase::RECV_SC_MONOPOLY(const char* body, int length) {
    // The colour group is at 0 and a flag byte at 4: non-zero announces the monopoly, zero takes
    // it back.
    if (!fits(body, length, 5, "monopoly")) return;
    const int group = i32(body, 0);
    const bool flag = body[4] != 0;
    const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const stMapRgnInfo* map = table && room ? table->GetMapRgnInfo(room->mapKind) : nullptr;
    CInGameData* data = inGameData();
    // The seed type indexes stBlock below, so a room with a value outside the table is turned away
    // here.
    if (!map || !data || room->seedType < 0 || room->seedType >= RGN_SEED_COUNT) return;
    // The map's own block count is capped at the length of the table's row, which keeps the index
    // i inside stBlock.
    const long long count = std::min<long long>(map->i64BlockCount, RGN_MAX_SQUARES);
    std::vector<int> squares;
    for (int i = 0; i < count; ++i) {
        CObjectBlock* square = data->getObjectBlock(i);
        if (!square || map->stBlock[room->seedType][i].cColorGroup != group) continue;
        stSTRUCT_INFO info = square->getStructInfo();
        // A disabled square keeps its old flag and stays out of the list, so it neither gets
        // fireworks nor shifts the place of the text.
        if (info.bDisable != 0) continue;
        // getStructInfo was copied into a local, so the changed flag reaches the square only
        // through setStructInfo.
        info.bMonopolyFlag = flag ? 1 : 0;
        square->setStructInfo(info);
        squares.push_back(i);
        if (flag) {
            square->BLOCK_MONOPOLY(0, this);
            // The square is already in the list, so its size less one counts from 0: the fireworks
            // start at 300, 301, 302 ms and so on.
            square->BLOCK_EFFECT_BLOCK_FIREWORKS(300 + static_cast<int>(squares.size()) - 1, this);
            square->BLOCK_DELETE_MONOPOLY(0, this);
        }
    }
    // Taking a monopoly back ends here: the flags are cleared, with no text and no celebration.
    if (squares.empty() || !flag) return;
    // One square carries the text itself, and of three or more the second does. For two it goes
    // halfway, rounded down: squares 5 and 8 give 5 + 3 / 2 = 6, which need not belong to the
    // group.
    int textAt = squares[0];
    if (squares.size() == 2) textAt = squares[0] + (squares[1] - squares[0]) / 2;
    if (squares.size() >= 3) textAt = squares[1];
    m_monopolyTextSquare = textAt;
    if (CObjectBlock* text = data->getObjectBlock(textAt)) text->BLOCK_MONOPOLY_TEXT(500, this);
    // The owner is read from the last square of the group, which stands for all of them. The list
    // is known not to be empty at this point.
    const stSTRUCT_INFO& last = data->getObjectBlock(squares.back())->getStructInfo();
    if (last.bOwnerFlag != 0)
        if (CObjectPlayer* owner = pieceOf(helper()->GetPNum_ByServPN(last.OwnerServPNum)))
            owner->PLAYER_ACTIVITY_SUCCESS(0, this);
}

// Builds the name of the animation scene, such as "Line_Opportunities" or "Triple_Indanger". The
// strings must match the names in the sprite file, spelling included. A threat outside the three
// leaves just the suffix, so callers drop kThreatNone first.
std::string cMapBase::MonopolyWarningScene(int threat, bool mine) {
    std::string name;
    if (threat == kThreatTourism) name = "Tourism";
    else if (threat == kThreatLine) name = "Line";
    else if (threat == kThreatTriple) name = "Triple";
    return name + (mine ? "_Opportunities" : "_Indanger");
}

void cMapBase::RECV_SC_MONOPOLY_WARNING(const char* body, int length) {
    if (!fits(body, length, 8, "monopoly warning")) return;
    CSceneGame* scene = gameScene();
    // Nothing is shown while the game is being caught up unseen; RECV_SC_INVISIBLE_PROCESS_END
    // lifts that.
    if (!scene || scene->getInVisibleProcess()) return;
    const int server = i32(body, 0);
    // The message names only the player and one value; checkMonopoly decides which threat, if any,
    // they amount to.
    const int threat = checkMonopoly(server, i32(body, 4));
    if (threat == kThreatNone) return;
    const int slot = helper()->GetPNum_ByServPN(server);
    // Slot 0 counts as one's own side and sees an opportunity; a warning about another slot is
    // shown as a danger.
    const std::string name = MonopolyWarningScene(threat, slot == 0);
    CCZqSpriteACT* warning = CCZqSpriteACT::spriteMultiSceneWithFile("spr/GameEffectFinishWarning.zqspr", name.c_str());
    if (!warning) return;
    warning->setVolatilize(true);
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    warning->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    scene->addChildWithZorderTag(warning, kWarningLayer, 0);
}

// ---------------------------------------------------------------------------------------------
// the event map's currencies

void cMapBase::RECV_SC_CURRENCY_EVENT_MAP(const char* body, int length) {
    // The layout is a server number at 0, the notice at 4, the map's entries of two ints each from
    // 8, and four ints from 264 to the end at 280. The space between 8 and 264 holds 32 entries,
    // so kEventMapEntries must not exceed that.
    if (!fits(body, length, 280, "currency event map")) return;
    for (int i = 0; i < kEventMapEntries; ++i) setEventMapEntry(i, i32(body, 8 + 8 * i), i32(body, 12 + 8 * i));
    EVENT_MAP_ACTIVE_NOTICE(i32(body, 4));
    // A watcher gets the entries on the map and the notice, but no player's currencies.
    if (observing()) return;
    int32_t pairs[4];
    for (int i = 0; i < 4; ++i) pairs[i] = i32(body, 264 + 4 * i);
    const int server = i32(body, 0);
    for (int slot = 0; slot < kSlots; ++slot) {
        // -1 addresses every slot this device controls, which can be more than one; any other
        // number addresses the single slot it maps to.
        const bool named = server == -1 ? helper()->IsEnableControlByClientPnum(slot)
                                        : slot == helper()->GetPNum_ByServPN(server);
        if (!named) continue;
        if (CObjectPlayer* piece = pieceOf(slot)) piece->setCurrencyPairs(pairs);
        if (CUIHud* hud = hudOf(slot)) {
            hud->setCurrencyHaveInfo();
            hud->updateCurrencyHaveInfo();
        }
    }
}

// A player has picked up the currency on a square: the effect and the square's entry go, and the
// player's four counters, bytes 8 to 23, are replaced.
void cMapBase::RECV_SC_CURRENCY_EVENT_GET(const char* body, int length) {
    if (!fits(body, length, 24, "currency event get")) return;
    const int slot = helper()->GetPNum_ByServPN(i32(body, 0));
    const int square = i32(body, 4);
    if (CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(square)) block->BLOCK_EFFECT_REMOVE_CURRENCY_EVENT();
    // A pair of zeros marks the square as empty; without it the entry would outlive its effect.
    setEventMapEntry(square, 0, 0);
    int32_t counters[4];
    for (int i = 0; i < 4; ++i) counters[i] = i32(body, 8 + 4 * i);
    // The piece receives the counters first and the HUD is updated after it, the same order as in
    // RECV_SC_CURRENCY_EVENT_MAP.
    if (CObjectPlayer* piece = pieceOf(slot)) piece->setCurrencyCounters(counters);
    if (CUIHud* hud = hudOf(slot)) hud->updateCurrencyHaveInfo();
}

// ---------------------------------------------------------------------------------------------
// game notices

namespace {

// One kind of notice: the key shown to the device that controls the player (none: the alarm
// below, or nothing) and the alarm (id, duration) on the piece elsewhere.
struct GameNotice {
    int kind;
    const char* hereKey;  // null: no popup here
    // Ids of 0 and above are raised, so "no alarm" has to be negative; the duration beside it is
    // then ignored.
    int hereAlarm;        // -1: none
    int hereAlarmMs;
    // Popup for the devices that do not control the player; where it repeats hereKey, as for kind
    // 14, everyone sees the same text.
    const char* elseKey;
    int elseAlarm;
    int elseAlarmMs;
};

// Searched from the top by kind, and the first match ends the search, so a second row for a kind
// would not be reached. The same goes for a row whose kind has a case in RECV_SC_GAME_NOTIFY, as
// those return before the table.
constexpr GameNotice kGameNotices[] = {
    {1, nullptr, 2, 4000, nullptr, 2, 4000},
    {2, nullptr, -1, 0, nullptr, 2, 4000},
    {4, "popNoMoneyOlympic", -1, 0, nullptr, 2, 4000},
    {5, "popNoCityOlympic", -1, 0, nullptr, -1, 0},
    {6, nullptr, -1, 0, nullptr, 25, 0},
    {7, "popNoCityBuild", -1, 0, nullptr, 41, 4000},
    {8, "popNoMoneyBuild", -1, 0, nullptr, 2, 4000},
    {9, "popNoMoney", -1, 0, nullptr, 2, 4000},
    {11, "popNoCityAttack", -1, 0, nullptr, 36, 0},
    {12, "popNoCityChange", -1, 0, nullptr, 37, 0},
    {13, "popNoCityTrans", -1, 0, nullptr, 38, 0},
    {14, "popNoCityMoveOlympic", -1, 0, "popNoCityMoveOlympic", -1, 0},
    {16, nullptr, 44, 4000, nullptr, 44, 4000},
    {17, "popNoMoneyArriveTour", -1, 0, nullptr, 45, 4000},
    {18, "popNoMoveBlackHole", -1, 0, "popNoMoveBlackHole", -1, 0},
    {19, "popNoMoneyTakeover", -1, 0, nullptr, 2, 4000},
    {20, "popNoCityMoveParade", -1, 0, "popNoCityMoveParade", -1, 0},
    {29, "popNoMoveLandMark", -1, 0, nullptr, 72, 4000},
    {31, "pop_macao_deactive_move", -1, 0, "pop_macao_deactive_move", -1, 0},
    {41, nullptr, 101, 4000, nullptr, 101, 4000},
    {GAME_NOTIFY_KIND_TAXI_FINAL_MISSION_NOW, nullptr, -1, 0, nullptr, 104, 4000},
};

}  // namespace

// Handles a notice in two stages: kinds that need a condition of their own are settled in the
// switch, the others take their popup or alarm from kGameNotices. A kind found in neither shows
// nothing.
void cMapBase::RECV_SC_GAME_NOTIFY(const char* body, int length) {
    SScGameNotify notice{};
    if (!fits(body, length, static_cast<int>(sizeof(notice)), "game notice")) return;
    std::memcpy(&notice, body, sizeof(notice));
    const int slot = helper()->GetPNum_ByServPN(notice.iSvrPNum);
    const bool here = helper()->IsEnableControlByServerPnum(notice.iSvrPNum);
    const bool inPlay = helper()->CheckPlayer(slot, false);
    CObjectBoard* board = g_pObjBoard;
    CObjectPlayer* piece = pieceOf(slot);
    // Needs a player in play and a piece to stand on, so a notice for an empty slot raises no
    // alarm.
    auto alarm = [&](int id, int ms) {
        if (inPlay && piece) piece->PLAYER_ALARM(0, this, id, ms);
    };
    // Needs only the board, so it can open even when the notice names no player in play.
    auto popup = [&](const char* key) {
        if (board) board->BOARD_POP_CHANCECARD_NOTICE(0, this, key);
    };
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const bool taxiMap = room && room->mapKind == MapKind_TaxiMap;
    switch (notice.iGameNotifyKind) {
    case 3:
        if (here && inPlay && board) board->BOARD_POP_NOTICE(0, this, "popTripleBouble");
        return;
    case 32:
        popup("cl_ui_pop_01");
        return;
    // Decided by slot 0 and not by control: with two seats on one device the second gets the
    // alarm, not the popup.
    case 33:
        if (slot == 0)
            popup("fs_pop_use_not");
        else
            alarm(83, 4000);
        return;
    case 37:
        // Of this kind only the extras 177 to 181 and 747 raise the alarm; the rest are dropped
        // silently.
        if ((notice.iGameNotifyExtra >= 177 && notice.iGameNotifyExtra <= 181) || notice.iGameNotifyExtra == 747) alarm(97, 4000);
        return;
    case GAME_NOTIFY_KIND_TAXI_FINAL_MISSION_RESULT_FAIL:
        if (taxiMap)
            if (TaxiMapPlayer* taxiPiece = TaxiMap::getMapPlayer(slot)) taxiPiece->ShowFinalMissionFailAlarm();
        return;
    // Shown only to the device that controls the player, unlike the failed mission above, which
    // each device on the taxi map shows.
    case GAME_NOTIFY_KIND_TAXI_NOT_RAP_USER:
        if (taxiMap && here)
            if (TaxiMapBoard* taxiBoard = TaxiMapBoard::current()) taxiBoard->ShowNoLapCountUserEffect();
        return;
    default: break;
    }
    for (const GameNotice& row : kGameNotices) {
        if (row.kind != notice.iGameNotifyKind) continue;
        // The device picks its half of the row: for kind 17 the controlling one opens
        // "popNoMoneyArriveTour", while the others show alarm 45 on the piece for 4000 ms.
        const char* key = here ? row.hereKey : row.elseKey;
        const int id = here ? row.hereAlarm : row.elseAlarm;
        const int ms = here ? row.hereAlarmMs : row.elseAlarmMs;
        if (key) popup(key);
        // Independent of the popup, so a row could ask for both on the same device.
        if (id >= 0) alarm(id, ms);
        return;
    }
}
