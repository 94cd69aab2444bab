// Board rules of the map process: where a throw lands, the olympic mark, the warnings that a
// player is one square from a monopoly, and the currencies of an event map.
#include <algorithm>
#include <set>

#include "model/Data/PosType.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "cMapBase.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RgnRecords.h"

namespace {
constexpr int kAlarmTimeMs = 4000;
// Alarm kinds handed to BLOCK_ALARM; they are separate from the kThreat values that checkMonopoly
// returns.
constexpr int kAlarmTourism = 35;
constexpr int kAlarmLine = 33;
constexpr int kAlarmTriple = 34;

// Every board loop below runs to this count, so the cap at RGN_MAX_SQUARES keeps their stBlock
// indexes within the record. Without a map it is 0 and the loops do nothing.
int squareCount(const stMapRgnInfo* map) {
    if (!map) return 0;
    return static_cast<int>(std::min<int64_t>(map->i64BlockCount, RGN_MAX_SQUARES));
}

// The seed picks the row of stBlock, so a missing room or a value out of range falls back to row 0
// instead of indexing outside the table.
int roomSeed() {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    int seed = room ? room->seedType : 0;
    return seed >= 0 && seed < RGN_SEED_COUNT ? seed : 0;
}

// Null without in-game data as well as for a square that has no block, so callers test the result
// before use.
CObjectBlock* square(int i) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getObjectBlock(i) : nullptr;
}

// A square that counts for a monopoly: it exists and its record is not disabled.
bool openSquare(int i) {
    CObjectBlock* block = square(i);
    return block && block->getStructInfo().bDisable == 0;
}

// Owned by the player or the player's team.
bool ownedBy(int i, int serverPnum) {
    CObjectBlock* block = square(i);
    if (!block) return false;
    const stSTRUCT_INFO& info = block->getStructInfo();
    // The flag is tested before the number: an unowned square belongs to nobody, whatever
    // OwnerServPNum holds.
    if (info.bOwnerFlag == 0) return false;
    int owner = info.OwnerServPNum;
    return owner == serverPnum || !cInGameHelper::sharedClass()->checkEnemyBySvrPnum(owner, serverPnum);
}
}  // namespace

int cMapBase::CalcThrowDiceDestBlock(int square_, int steps, bool backwards) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    int count = squareCount(map);
    CObjectBlock* block = square(square_);
    if (count <= 0 || !block) return 0;
    if (backwards) steps = -steps;
    // A non-zero iGateBlock moves the start there and uses up one step: with gate 20, a forward
    // throw of 5 lands on 24. Zero means no gate, so the count starts at the square itself.
    int relay = block->getStructInfo().iGateBlock;
    int dest = relay != 0 ? relay + steps - 1 : square_ + steps;
    // In C++ the remainder of a negative number is not positive, so a backwards move past square 0
    // gets one lap added: on 32 squares, 5 back from 2 gives -3, then 29. Forwards, 30 plus 5
    // gives 35, then 3.
    if (dest < 0) return dest + count;
    return dest % count;
}

bool cMapBase::CheckTravelType(const std::vector<int>& kinds, int square_) {
    // An empty list stands for the single kind 0. The second argument is compared with the kinds
    // themselves, not looked up on the board.
    if (kinds.empty()) return square_ == 0;
    return std::find(kinds.begin(), kinds.end(), square_) != kinds.end();
}

// ---- monopoly threats ----

int cMapBase::checkMonopoly(int serverPnum, int square_) {
    std::vector<int> mine;
    std::vector<int> missing;
    int alarm = 0;
    // The checks run in the order tourism, line, triple and the first hit wins, so one call raises
    // one kind of alarm even when several threats hold.
    int threat = checkMonopolyTourism(serverPnum, square_, &mine, &missing);
    if (threat != kThreatNone) {
        alarm = kAlarmTourism;
    } else {
        mine.clear();
        missing.clear();
        threat = checkMonopolyLine(serverPnum, square_, &mine, &missing);
        if (threat != kThreatNone) {
            alarm = kAlarmLine;
        } else {
            mine.clear();
            missing.clear();
            threat = checkMonopolyTriple(serverPnum, square_, &mine, &missing);
            alarm = kAlarmTriple;
        }
    }
    if (threat == kThreatNone) return threat;
    // The missing squares get warning value 0 and the timed alarm; the squares already held get
    // warning value 1 and no alarm.
    for (int i : missing) {
        if (CObjectBlock* block = square(i)) {
            block->BLOCK_GAMEOVER_WARNING(0, this, 0);
            block->BLOCK_ALARM(0, this, alarm, kAlarmTimeMs);
        }
    }
    for (int i : mine)
        if (CObjectBlock* block = square(i)) block->BLOCK_GAMEOVER_WARNING(0, this, 1);
    return threat;
}

// Looks at the whole board: a threat needs exactly one open tour or beach square outside the
// player's or team's hands. The output lists are written only when a threat is found.
int cMapBase::checkMonopolyTourism(int serverPnum, int square_, std::vector<int>* mine, std::vector<int>* missing) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    int count = squareCount(map);
    if (!map || !mine || !missing) return kThreatNone;
    const int seed = roomSeed();
    bool askedOnSpot = false;
    std::vector<int> own;
    std::vector<int> other;
    for (int i = 0; i < count; ++i) {
        int type = map->stBlock[seed][i].iPosType;
        if ((type != PosType_Tour && type != PosType_Beach) || !openSquare(i)) continue;
        // Set after the filter, so the asked square must itself be an open tour or beach square,
        // held or not.
        if (i == square_) askedOnSpot = true;
        (ownedBy(i, serverPnum) ? own : other).push_back(i);
    }
    if (other.size() != 1 || !askedOnSpot) return kThreatNone;
    *mine = own;
    *missing = other;
    return kThreatTourism;
}

int cMapBase::checkMonopolyLine(int serverPnum, int square_, std::vector<int>* mine, std::vector<int>* missing) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    int count = squareCount(map);
    int perSide = map ? map->iLineBlockCount : 0;
    // The perSide test also guards the division below.
    if (!map || !mine || !missing || perSide <= 0 || square_ < 0 || square_ >= count) return kThreatNone;
    const int seed = roomSeed();
    const int line = square_ / perSide + 1;
    std::vector<int> own;
    std::vector<int> other;
    for (int i = 0; i < count; ++i) {
        if (!CInGameData::checkBlockNumInLineNum(i, line, perSide)) continue;
        int type = map->stBlock[seed][i].iPosType;
        if ((type != PosType_State && type != PosType_Tour && type != PosType_Beach) || !openSquare(i)) continue;
        (ownedBy(i, serverPnum) ? own : other).push_back(i);
    }
    if (other.size() != 1) return kThreatNone;
    *mine = own;
    *missing = other;
    return kThreatLine;
}

int cMapBase::checkMonopolyTriple(int serverPnum, int square_, std::vector<int>* mine, std::vector<int>* missing) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    int count = squareCount(map);
    if (!map || !mine || !missing || square_ < 0 || square_ >= count) return kThreatNone;
    const int seed = roomSeed();
    auto colourOf = [&](int i) { return map->stBlock[seed][i].cColorGroup; };
    // Holds the groups where the player or team has at least one open city, complete or not.
    std::set<int> ownGroups;
    std::vector<int> own;
    for (int i = 0; i < count; ++i) {
        if (map->stBlock[seed][i].iPosType != PosType_State || !openSquare(i) || !ownedBy(i, serverPnum)) continue;
        own.push_back(i);
        ownGroups.insert(colourOf(i));
    }
    if (ownGroups.size() != 2) return kThreatNone;
    // Each colour group of cities: all but one eligible square the player's lists that one.
    std::set<int> groups;
    for (int i = 0; i < count; ++i)
        if (map->stBlock[seed][i].iPosType == PosType_State && openSquare(i)) groups.insert(colourOf(i));
    std::vector<int> lacking;
    for (int group : groups) {
        std::vector<int> notMine;
        int size = 0;
        for (int i = 0; i < count; ++i) {
            if (map->stBlock[seed][i].iPosType != PosType_State || !openSquare(i) || colourOf(i) != group) continue;
            ++size;
            if (!ownedBy(i, serverPnum)) notMine.push_back(i);
        }
        // A group of three with two held lists the third. A single-city group is left out, since
        // lacking its only city means holding nothing of it.
        if (size > 1 && notMine.size() == 1) lacking.push_back(notMine.front());
    }
    if (lacking.empty()) return kThreatNone;
    // The threat is reported only when the asked square shares its colour group with a missing or
    // a held city.
    const int asked = colourOf(square_);
    bool matches = false;
    for (int i : lacking) matches = matches || colourOf(i) == asked;
    for (int i : own) matches = matches || colourOf(i) == asked;
    if (!matches) return kThreatNone;
    *mine = own;
    *missing = lacking;
    return kThreatTriple;
}

int cMapBase::checkMonopolyColor(int, int) {
    return kThreatNone;
}

// ---- event maps ----

void cMapBase::ClearEventMapData() {
    // Type 0 marks an entry as empty, because the getters below skip types that are not positive.
    // The info record is only let go, not freed.
    for (auto& entry : m_eventMap) entry[0] = entry[1] = 0;
    m_pEventMapInfo = nullptr;
}

void cMapBase::setEventMapEntry(int index, int currencyType, int count) {
    if (index < 0 || index >= kEventMapEntries) return;
    m_eventMap[index][0] = currencyType;
    m_eventMap[index][1] = count;
}

int cMapBase::getEventCurrencyType() const {
    // The first entry in index order with a positive type decides; 0 means the map has no
    // currency.
    for (const auto& entry : m_eventMap)
        if (entry[0] > 0) return entry[0];
    return 0;
}

int cMapBase::getEventCurrencyTypeCount() const {
    // Counts distinct types, not entries or their amounts: types 5, 5 and 7 give 2.
    std::set<int> kinds;
    for (const auto& entry : m_eventMap)
        if (entry[0] > 0) kinds.insert(entry[0]);
    return static_cast<int>(kinds.size());
}
