// What the basic map variants share: the betting mini-game messages and the space-travel
// choice (which squares the choosing player may pick).
#include <algorithm>

#include "model/Data/PosType.h"
#include "screens/InGame/Bonus/cMiniGame.h"
#include "SkillMessageSupport.h"
#include "VariantRecords.h"
#include "cMapBase.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "screens/InGame/Maps/Taxi/TaxiMapObjectTaxi.h"
#include "wire/CCommMsg.h"
#include "wire/NetProtocol.h"
#include "model/Data/RgnRecords.h"

using namespace skillmsg;

namespace {

constexpr int kAlarmBonusWait = 81;
constexpr int kAlarmTravelElsewhere = 6;
constexpr int kTaxiMap = 17;
constexpr int kAlarmTaxiTravel = 62;
constexpr int kTravelSound = 39;

// The room's seedType picks one of the map's block tables, and the square indexes into it. Both
// are range-checked first, so a missing map, a missing room or a number out of range gives -1,
// which matches neither of the types 8 and 3 tested for below.
int posTypeOf(const stMapRgnInfo* map, int square) {
    const ROOMINFO* info = room();
    if (!map || !info || info->seedType < 0 || info->seedType >= RGN_SEED_COUNT || square < 0 ||
        square >= RGN_MAX_SQUARES)
        return -1;
    return map->stBlock[info->seedType][square].iPosType;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// betting mini-games

void cMapBase::ReceiveBettingMiniGame(char* data, int id, int length) {
    CStateMachine* scene = sceneNode();
    if (id == netid::SC_BETTING_MACAU) {
        const char* body = nullptr;
        if (!takeBody("cMapBase", id, data, length, static_cast<int>(sizeof(SScBettingMacau)), &body) || !scene) return;
        // The old game is removed before the invisibleProcess test, so an opening message clears
        // the front slot even when no new game is then built.
        scene->removeChildByFrontBitTag(kFrontMiniGame);
        if (invisibleProcess()) return;
        cMiniGame* game = createBettingMiniGame();
        if (!game) return;
        SScBettingMacau record{};
        std::memcpy(&record, body, sizeof(record));
        // The game gets a pointer to a local copy that is gone once this method returns, so it
        // must take what it needs during the call.
        game->InitBonusGame(&record);
        scene->addChildWithZorderTag(game, kFrontMiniGame, 0);
        return;
    }
    if (id != netid::SC_BETTING_MACAU_RESULT || invisibleProcess()) return;
    const char* body = nullptr;
    if (!takeBody("cMapBase", id, data, length, static_cast<int>(sizeof(SScBettingMacauResult)), &body)) return;
    SScBettingMacauResult result{};
    std::memcpy(&result, body, sizeof(result));
    if (auto* game = scene ? dynamic_cast<cMiniGame*>(scene->getChildByFrontBitTag(kFrontMiniGame)) : nullptr)
        game->SetBettingResult(&result);
    // The game on screen may be missing, yet an ended betting still frees the waiting piece. Only
    // alarm 81 is deleted, so a different alarm shown since then stays.
    if (!bettingEnded(result)) return;
    const int slot = slotInPlay(result.iSvrPNum);
    CObjectPlayer* piece = slot >= 0 ? pieceOf(slot) : nullptr;
    if (piece && piece->getCurrentAlarm() == kAlarmBonusWait) piece->PLAYER_DELETE_ALARM(0, this);
}

// ---------------------------------------------------------------------------------------------
// space-travel choice

void cMapBase::GetTravelValue(int count, const int32_t* values, bool flags[6]) {
    // Kinds 0 to 5 become flags, while the full list, including higher numbers, is stored for
    // getTravelKinds. For example {1, 7} sets only flags[1] but stores both. An empty or null list
    // counts as kind 0.
    std::fill(flags, flags + 6, false);
    std::vector<int> kinds;
    if (count <= 0 || !values) {
        kinds.push_back(0);
        flags[0] = true;
    } else {
        for (int i = 0; i < count; ++i) {
            kinds.push_back(values[i]);
            if (values[i] >= 0 && values[i] <= 5) flags[values[i]] = true;
        }
    }
    setTravelKinds(kinds);
}

void cMapBase::RECV_SC_SPACE_TRAVEL_CHOOSE(int delayMs, const SScSpaceTravelChoose* record, int count,
                                           const int32_t* values) {
    if (!record || !g_pObjBoard) return;
    bool f[6];
    GetTravelValue(count, values, f);
    const std::vector<int> kinds = getTravelKinds();
    const int slot = helper()->GetPNum_ByServPN(record->iSvrPNum);
    CObjectPlayer* piece = pieceOf(slot);
    // Without a piece own stays -1. No square equals it, and the same-side test of kind 7 then
    // fails everywhere, so that kind leaves nothing to pick.
    const int own = piece ? piece->getCurBlockNum() : -1;
    if (f[5]) {
        if (CObjectBlock* block = squareOf(own)) block->BLOCK_EFFECT_PERSONAL_AIRPLANE();
    }
    const stMapRgnInfo* map = CInGameData::getMapData();
    const int travelSquare = map ? map->iTravelPos : -1;
    const int secondSpecial = map ? map->iEventPos : -1;
    const int perSide = blocksPerSide();
    if (helper()->IsEnableControlByServerPnum(record->iSvrPNum)) {
        for (int i = 0; i < squareCount(); ++i) {
            CObjectBlock* block = squareOf(i);
            if (!block) continue;
            const int pos = posTypeOf(map, i);
            // Kinds 0 and 1 bar the map's travel square, though kind 5 lifts the bar of kind 1.
            // Kind 2 bars the iEventPos square, and kinds 3 to 5 bar the square the piece stands
            // on. The bars add up when several kinds come together.
            bool excluded = (f[0] && i == travelSquare) || (f[1] && !f[5] && i == travelSquare) ||
                            (f[2] && i == secondSpecial) || ((f[3] || f[4] || f[5]) && i == own);
            if (CheckTravelType(kinds, 6) && (i == own || pos == PosType_Special)) excluded = true;
            if (CheckTravelType(kinds, 7)) {
                // With 8 squares a side and own at 10, integer division puts squares 8 to 15 on
                // the same side. Square 8 is the corner and 10 is own, so 9 and 11 to 15 remain,
                // less those of type 8 or 3 and disabled ones.
                const bool sameSide = own >= 0 && perSide > 0 && i / perSide == own / perSide;
                const bool corner = perSide > 0 && i % perSide == 0;
                if (!sameSide || i == own || corner || pos == 8 || pos == 3) excluded = true;
            }
            if (block->getStructInfo().bDisable != 0) excluded = true;
            if (excluded) block->BLOCK_DONT_TOUCH_ME(delayMs, this);
            else block->BLOCK_SPACE_TRAVEL_SELECT(delayMs, this);
        }
        if (f[3]) g_pObjBoard->BOARD_POP_FREE_MOVE_POPUP(delayMs, this);
        else g_pObjBoard->BOARD_SELECT_TOUR_NOTICE(delayMs, this, kinds.empty() ? 0 : kinds.front());
        INGAME_PLAY_SOUND(delayMs, this, kTravelSound);
        g_pObjBoard->BOARD_DEFAULT_FOCUS(delayMs, this);
    } else if (mapKind() == kTaxiMap && CheckTravelType(kinds, 6)) {
        // On the taxi map the alarm stands over the taxi.
        if (TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi()) taxi->ShowAlarm(kAlarmTaxiTravel, kAlarmMs);
    } else if (piece) {
        piece->PLAYER_ALARM(delayMs, this, kAlarmTravelElsewhere, kAlarmMs);
    }
    // Reached whether or not this client makes the choice, so the timer stops in either case.
    g_pObjBoard->BOARD_STOP_TIMER(delayMs, this);
    if (piece && helper()->CheckPlayer(slot, false) && record->stSkillFreeSpaceTravel.iSkillUID > 0)
        banner(delayMs, this, slot, record->stSkillFreeSpaceTravel);
}
