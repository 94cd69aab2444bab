/*
 * Keeps the match's four player records by client slot and answers questions about them: who sits
 * where, who is an enemy, whose seat this device plays and who moves next. Server numbers are
 * turned into client slots through m_MyPosPNum, so that value must be set before any translation
 * is asked for. Slot 0 can share the account's own record with cGlobal, which is why clearing and
 * freeing treat it apart. The square helpers read the board from CInGameData and fall back to
 * neutral answers while there is none.
 */
#include "cInGameHelper.h"

#include <cstring>

#include "CObjectBlock.h"
#include "CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/cDataFileManager.h"

// A second pointer to the singleton for direct use; it is null until sharedClass() has run once
// and again after the purge.
cInGameHelper* gInGameHelper = nullptr;

namespace {
cInGameHelper* s_instance = nullptr;

cPlayer* ownAccountRecord() {
    return cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
}

// The unsigned cast folds both bounds into one test: -1 becomes a huge number and fails the
// comparison with 4.
bool inSlots(int n) {
    return static_cast<unsigned>(n) < static_cast<unsigned>(cInGameHelper::kSlots);
}

const ROOMINFO* room() {
    return cGlobal::sharedClass()->getRoomInfo();
}

bool teamMatch() {
    const ROOMINFO* r = room();
    return r && r->cTeamFlag == 1;
}

// Capped at RGN_MAX_SQUARES, and 0 without a map, so callers that divide by it must test for 0
// first.
int squareCount() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!map) return 0;
    return static_cast<int>(map->i64BlockCount < RGN_MAX_SQUARES ? map->i64BlockCount : RGN_MAX_SQUARES);
}
}  // namespace

// s_instance is set only once the constructor has returned, so nothing the constructor reaches may
// call sharedClass(): it would start building a second helper.
cInGameHelper* cInGameHelper::sharedClass() {
    if (!s_instance) {
        s_instance = new cInGameHelper;
        gInGameHelper = s_instance;
    }
    return s_instance;
}

// Both pointers are cleared before the release, so code running during destruction cannot pick up
// a half-destroyed helper. The release gives up one reference only; another holder would keep the
// object alive.
void cInGameHelper::purgeSharedClass() {
    if (gInGameHelper == s_instance) gInGameHelper = nullptr;
    cInGameHelper* helper = s_instance;
    s_instance = nullptr;
    if (helper) helper->release();
}

cInGameHelper::cInGameHelper() {
    // Each slot gets a record here and keeps one until destruction, which lets the other methods
    // use m_players[slot] without a null test. Init() already relies on it.
    for (cPlayer*& player : m_players) player = new cPlayer;
    m_pRoomInfoAdventure = new stROOM_INFO_ADVENTURE();
    Init();
}

// The account's record is handed back first, so cGlobal's copy is never freed here.
cInGameHelper::~cInGameHelper() {
    InitMyPlayerInfoInGame();
    for (cPlayer*& player : m_players) {
        if (player) player->release();
        player = nullptr;
    }
    delete m_pRoomInfoAdventure;
    m_pRoomInfoAdventure = nullptr;
    m_rgnColors.clear();
}

// The account's own record may sit in slot 0; clearing it would wipe the logged-in player.
void cInGameHelper::Init() {
    cPlayer* own = ownAccountRecord();
    for (cPlayer* player : m_players)
        if (player != own) player->Clear();
    // The in-game flags, the adventure record and the region colours are not reset here; they
    // outlive Init() and have their own setters or clear methods.
    m_No1PosPNum = 0;
    m_MyPosPNum = 0;
    m_bDualControl = false;
    m_nPartnerSlot = -1;
    m_nNowTurnPNum = -1;
    for (auto& applied : m_applySkill) applied.clear();
}

// Takes ownership: the record must come from new, as it is deleted on the next change or in the
// destructor. Passing the current pointer again has to return early, or the record would be freed
// while still in use.
void cInGameHelper::setRoomInfoAdventure(stROOM_INFO_ADVENTURE* info) {
    if (info == m_pRoomInfoAdventure) return;
    delete m_pRoomInfoAdventure;
    m_pRoomInfoAdventure = info;
}

// ---- player records ----

cPlayer* cInGameHelper::GetPlayerInfo(int slot) const {
    // An out-of-range slot gives null, so callers can pass on a -1 from a failed lookup and test
    // only the pointer.
    return inSlots(slot) ? m_players[slot] : nullptr;
}

void cInGameHelper::SetPlayerInfo(int slot, const USERINFO* user) {
    cPlayer* player = GetPlayerInfo(slot);
    if (player && user) player->SetNewPlayer(user);
}

void cInGameHelper::ClearOtherPlayerInfo() {
    for (int slot = 1; slot < kSlots; ++slot) {
        m_players[slot]->Clear();
        m_players[slot]->SetClientSlot(0);
    }
}

// An empty record (user id 0) is nobody's, not even before the account has signed in.
bool cInGameHelper::isOwnUser(const cPlayer* player) {
    const cPlayer* own = ownAccountRecord();
    if (!player || !own) return false;
    int64_t uid = player->GetUserInfo()->userUID;
    return uid != 0 && uid == own->GetUserInfo()->userUID;
}

// A seat holds a user when its id is set and its high word is not negative.
bool cInGameHelper::holdsUser(const cPlayer* player) {
    if (!player) return false;
    int64_t uid = player->GetUserInfo()->userUID;
    // Id 5 has high word 0 and counts as a user; id -1 has high word -1 and does not. Together the
    // two tests mean an id above 0.
    return uid != 0 && static_cast<int32_t>(static_cast<uint64_t>(uid) >> 32) >= 0;
}

// The record's own slot number is tried first but believed only if that slot really holds the
// record. After ClearOtherPlayerInfo() the record in slot 2 reports slot 0, so the check fails and
// the scan finds 2.
int cInGameHelper::slotOf(const cPlayer* player) const {
    if (!player) return -1;
    int slot = player->GetClientSlot();
    if (inSlots(slot) && m_players[slot] == player) return slot;
    for (int i = 0; i < kSlots; ++i)
        if (m_players[i] == player) return i;
    return -1;
}

// Compares user ids, not pointers, so slot 0 also counts as the own player when it holds a
// separate record with the account's id.
cPlayer* cInGameHelper::GetMyPlayerInfoInGame() const {
    cPlayer* slot0 = m_players[0];
    return isOwnUser(slot0) ? slot0 : nullptr;
}

int cInGameHelper::GetMyPlayerInfoServerPnum() const {
    cPlayer* mine = GetMyPlayerInfoInGame();
    return mine ? mine->GetPlayerNum() : -1;
}

int cInGameHelper::GetMyPlayerInfoClientPnum() const {
    cPlayer* mine = GetMyPlayerInfoInGame();
    return mine ? slotOf(mine) : -1;
}

// The release gives back the reference SetMyPlayerInfoInGame() took, and a fresh empty record
// keeps slot 0 from being null. If slot 0 holds some other record, it stays as it is; the
// observing flag is dropped either way.
void cInGameHelper::InitMyPlayerInfoInGame() {
    cPlayer* own = ownAccountRecord();
    if (own && m_players[0] == own) {
        m_players[0]->release();
        m_players[0] = new cPlayer;
    }
    cGlobal::sharedClass()->setWatchingObserveGame(false);
}

void cInGameHelper::SetMyPlayerInfoInGame() {
    InitMyPlayerInfoInGame();
    cPlayer* own = ownAccountRecord();
    if (own && m_players[0] != own) {
        // The slot needs a reference of its own, because the destructor and
        // InitMyPlayerInfoInGame() release whatever slot 0 holds.
        own->retain();
        m_players[0]->release();
        m_players[0] = own;
    }
    cGlobal::sharedClass()->setWatchingObserveGame(false);
    cGlobal::sharedClass()->clearObserveUserList();
}

bool cInGameHelper::CheckPlayer(int slot, bool notBankrupt) const {
    cPlayer* player = GetPlayerInfo(slot);
    if (!holdsUser(player)) return false;
    return !notBankrupt || !player->IsBankrupt();
}

// Needs both a seated record and live match data, so null can also mean that the board does not
// exist yet.
CObjectPlayer* cInGameHelper::GetPlayer(int slot, bool notBankrupt) const {
    if (!CheckPlayer(slot, notBankrupt)) return nullptr;
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getObjectPlayer(slot) : nullptr;
}

int cInGameHelper::GetPlayerPNum(long long userId) const {
    // Empty records carry id 0, so without this test a search for 0 would return the first free
    // slot.
    if (userId == 0) return -1;
    for (int slot = 0; slot < kSlots; ++slot)
        if (m_players[slot]->GetUserInfo()->userUID == userId) return slot;
    return -1;
}

// ---- player numbers ----

int cInGameHelper::GetPNum_ByServPN(int s) const {
    // The own seat moves to slot 0 and the seats before it shift up by one. With m_MyPosPNum = 2,
    // server numbers 0, 1, 2, 3 become slots 1, 2, 0, 3.
    if (!inSlots(s)) return -1;
    if (s < m_MyPosPNum) return s + 1;
    if (s == m_MyPosPNum) return 0;
    return s;
}

// The inverse of GetPNum_ByServPN(): with m_MyPosPNum = 2, slots 0, 1, 2, 3 give server numbers 2,
// 0, 1, 3. Both methods must change together.
int cInGameHelper::GetServPNum_ByPN(int c) const {
    if (!inSlots(c)) return -1;
    if (c == 0) return m_MyPosPNum;
    if (c <= m_MyPosPNum) return c - 1;
    return c;
}

// Differs from GetPNum_ByServPN() in two ways. The own seat gives -1 instead of 0, and server
// number 0 carrying the own user's id is sent to a free slot other than 0. That search runs from
// m_No1PosPNum up to the player count, then through the lower slots: with m_No1PosPNum = 2 and
// four players it tries 2, 3, 1. If none is free, the usual shift applies.
int cInGameHelper::GetPNum_ByServPNZero(int s, const USERINFO* user) const {
    if (!inSlots(s)) return -1;
    if (s == 0) {
        cPlayer* own = ownAccountRecord();
        if (!own) return -1;
        if (user && user->userUID == own->GetUserInfo()->userUID) {
            const ROOMINFO* r = room();
            int players = r ? r->NowUserNum : 0;
            for (int i = 1; i < kSlots; ++i)
                if (m_No1PosPNum <= i && i < players && !holdsUser(m_players[i])) return i;
            for (int i = 1; i < m_No1PosPNum && i < kSlots; ++i)
                if (!holdsUser(m_players[i])) return i;
        }
    }
    if (s < m_MyPosPNum) return s + 1;
    if (s > m_MyPosPNum) return s;
    return -1;
}

// ---- control ----

bool cInGameHelper::IsDualControlMode() const {
    // Reads the flag in the own user record, which is separate from m_bDualControl, the switch
    // that the control methods below go by.
    cPlayer* mine = GetMyPlayerInfoInGame();
    if (!mine) return false;
    uint8_t dual = mine->GetUserInfo()->m_bActiveDualControl;
    return dual == 1 || dual == 2;
}

cPlayer* cInGameHelper::GetTeamDualB_PlayerInfo() const {
    if (!inSlots(m_nPartnerSlot)) return nullptr;
    cPlayer* partner = m_players[m_nPartnerSlot];
    // The partner's seat counts only while its record carries the own user's id. Both seats then
    // share one id, so GetPlayerPNum() finds slot 0 and not the partner.
    return isOwnUser(partner) ? partner : nullptr;
}

int cInGameHelper::GetTeamDualB_PlayerServerPnum() const {
    cPlayer* partner = GetTeamDualB_PlayerInfo();
    if (!partner) return -1;
    int n = partner->GetPlayerNum();
    return inSlots(n) ? n : -1;
}

int cInGameHelper::GetTeamDualB_PlayerClientPnum() const {
    cPlayer* partner = GetTeamDualB_PlayerInfo();
    return partner ? slotOf(partner) : -1;
}

// Answers which seat this device would act for, not whether it may act now: during an opponent's
// turn it still returns the own record.
cPlayer* cInGameHelper::GetMyControlPlayerInfoByNowTurn() const {
    if (m_nNowTurnPNum < 0) return nullptr;
    if (m_bDualControl && m_nPartnerSlot != -1 && m_nNowTurnPNum == m_nPartnerSlot)
        return GetTeamDualB_PlayerInfo();
    return GetMyPlayerInfoInGame();
}

int cInGameHelper::GetMyControlPlayerServerPnumByNowTurn() const {
    cPlayer* player = GetMyControlPlayerInfoByNowTurn();
    if (!player) return -1;
    int number = player->GetPlayerNum();
    return inSlots(number) ? number : -1;
}

int cInGameHelper::GetMyControlPlayerClientPnumByNowTurn() const {
    cPlayer* player = GetMyControlPlayerInfoByNowTurn();
    return player ? slotOf(player) : -1;
}

cPlayer* cInGameHelper::GetMyControlPlayerInfoByServerPnum(int s) const {
    if (m_bDualControl && inSlots(m_nPartnerSlot) && m_players[m_nPartnerSlot]->GetPlayerNum() == s)
        return m_players[m_nPartnerSlot];
    return GetMyPlayerInfoInGame();
}

cPlayer* cInGameHelper::GetControlledPlayerInfoByServerPnum(int s) const {
    return IsEnableControlByServerPnum(s) ? GetMyControlPlayerInfoByServerPnum(s) : nullptr;
}

// An observer controls nothing, not even slot 0, so this test comes before the dual-control rules.
bool cInGameHelper::IsEnableControlByClientPnum(int c) const {
    if (cGlobal::sharedClass()->getWatchingObserveGame()) return false;
    if (!m_bDualControl) return c == 0;
    return c == 0 || (m_nPartnerSlot != -1 && c == m_nPartnerSlot);
}

bool cInGameHelper::IsEnableControlByServerPnum(int s) const {
    if (cGlobal::sharedClass()->getWatchingObserveGame()) return false;
    if (m_bDualControl) return s == GetMyPlayerInfoServerPnum() || s == GetTeamDualB_PlayerServerPnum();
    return s == GetMyPlayerInfoServerPnum();
}

// ---- teams, colours and turns ----

int cInGameHelper::getTeamPlayerNum(int slot) const {
    // Gives the lowest other seated slot of the same team, or -1 outside a team match or when the
    // team mate's seat is empty.
    if (!teamMatch() || !inSlots(slot) || !holdsUser(m_players[slot])) return -1;
    int team = m_players[slot]->GetTeamNum();
    for (int i = 0; i < kSlots; ++i)
        if (i != slot && holdsUser(m_players[i]) && m_players[i]->GetTeamNum() == team) return i;
    return -1;
}

bool cInGameHelper::checkEnemyBySvrPnum(int a, int b) const {
    int slotA = GetPNum_ByServPN(a);
    int slotB = GetPNum_ByServPN(b);
    // Without teams, two different seats are enemies. In a team match a missing record makes the
    // answer false.
    if (!teamMatch()) return slotA != slotB;
    cPlayer* pa = GetPlayerInfo(slotA);
    cPlayer* pb = GetPlayerInfo(slotB);
    return pa && pb && pa->GetTeamNum() != pb->GetTeamNum();
}

int cInGameHelper::GetColorByPNum(int slot) const {
    // An invalid slot falls back to slot 0, so GetColorBySvrPNum() with an unknown server number
    // returns the colour of slot 0.
    cPlayer* player = GetPlayerInfo(inSlots(slot) ? slot : 0);
    return player ? player->GetPlayerColor() : 0;
}

int cInGameHelper::GetColorBySvrPNum(int s) const {
    return GetColorByPNum(GetPNum_ByServPN(s));
}

int cInGameHelper::gettcvColor(int colour, int component) {
    if (colour < 0 || colour > 2 || component < 0 || component > 2 || !gDataFileMan) return 0;
    // Colour 2, component 1 reads client option 33 + 6 + 1 = 40.
    return static_cast<int>(gDataFileMan->getClientOption(33 + 3 * colour + component) & 0xFF);
}

// Walks the seat order, not the server numbers. With seats 2, 0, 3, 1 and s = 3 it tries 1, 2, 0
// and last 3 itself, skipping players who are bankrupt or not playing. If nobody qualifies, s
// comes back; -1 means there is no seat record or s is not in it.
int cInGameHelper::GetNextTurnSvrPnum(int s) const {
    const stETC_ROOM_INFO* etc = cGlobal::sharedClass()->getEtcRoomInfo();
    if (!etc) return -1;
    int seats[kSlots];
    for (int i = 0; i < kSlots; ++i) seats[i] = etc->seatSvrPNum(i);
    int at = -1;
    for (int i = 0; i < kSlots; ++i)
        if (seats[i] == s) {
            at = i;
            break;
        }
    if (at < 0) return -1;
    for (int step = 1; step <= kSlots; ++step) {
        int seat = seats[(at + step) % kSlots];
        if (!inSlots(seat)) continue;
        int slot = GetPNum_ByServPN(seat);
        cPlayer* player = GetPlayerInfo(slot);
        if (player && player->IsPlaying() && !player->IsBankrupt()) return seat;
    }
    return s;
}

// ---- squares ----

bool cInGameHelper::CheckBlock(int i) const {
    // The index must fit both the map's square count and the block list, since the list can be
    // shorter than the map says.
    CInGameData* data = CInGameData::instanceIfAny();
    return data && CInGameData::getMapData() && i >= 0 && i <= squareCount() - 1 &&
           static_cast<size_t>(i) < data->getObjectBlocks().size();
}

CObjectBlock* cInGameHelper::GetBlock(int i) const {
    return CheckBlock(i) ? CInGameData::instanceIfAny()->getObjectBlock(i) : nullptr;
}

// Wraps an index around the board in both directions: with 32 squares, 33 gives 1 and -1 gives 31.
// C++ keeps the sign in a remainder, hence the added count. Without a map the index comes back
// unchanged.
int cInGameHelper::convertValidBlockNum(int i) const {
    int count = squareCount();
    if (!CInGameData::getMapData() || count <= 0) return i;
    int r = i % count;
    return r < 0 ? r + count : r;
}

// Tells whether a move passes or lands on target, the start square included. From 30 by 4 steps on
// 32 squares it tests 30, 31, 0, 1, 2; negative steps walk backwards.
bool cInGameHelper::getIsEnterBlockLine(int target, int start, int steps) const {
    int dir = steps < 0 ? -1 : 1;
    int n = steps < 0 ? -steps : steps;
    for (int k = 0; k <= n; ++k)
        if (convertValidBlockNum(start + dir * k) == convertValidBlockNum(target)) return true;
    return false;
}

// Copies by block index, not by list position, so out must have room for RGN_MAX_SQUARES entries.
// Entries without a block keep what the caller put there.
void cInGameHelper::GetOwnerStructInfo(stSTRUCT_INFO* out) const {
    CInGameData* data = CInGameData::instanceIfAny();
    if (!out || !data) return;
    for (CObjectBlock* block : data->getObjectBlocks()) {
        if (!block) continue;
        int index = block->getBlockIndex();
        if (index < 0 || index >= RGN_MAX_SQUARES) continue;
        std::memcpy(&out[index], &block->getStructInfo(), sizeof(stSTRUCT_INFO));
    }
}

void cInGameHelper::changeAllBlockState(int state) {
    CInGameData* data = CInGameData::instanceIfAny();
    if (!data) return;
    size_t n = data->getObjectBlocks().size();
    size_t count = static_cast<size_t>(squareCount());
    if (count < n) n = count;
    for (size_t i = 0; i < n; ++i)
        if (CObjectBlock* block = data->getObjectBlocks()[i]) block->changeState(state);
}

// Null blocks are skipped, so a loaded map with an empty block list counts as being in any state.
bool cInGameHelper::IsAllBlockState(int state) const {
    CInGameData* data = CInGameData::instanceIfAny();
    if (!data || !CInGameData::getMapData()) return false;
    for (CObjectBlock* block : data->getObjectBlocks())
        if (block && block->getState() != state) return false;
    return true;
}

// ---- in-game flags ----

void cInGameHelper::SetIngameFlagValue(int pos, int value, char onOff) {
    if (pos < 0 || pos > 1) return;
    m_ingameFlagValue[pos] = value;
    m_ingameFlagOnOff[pos] = onOff;
}

int cInGameHelper::GetIngameFlagValue(int pos) const {
    // Only the character '1' switches a flag on. An off flag reads as -1 whatever value was
    // stored, so use GetIngameFlagOnOff() where -1 could be a real value.
    if (pos < 0 || pos > 1 || m_ingameFlagOnOff[pos] != '1') return -1;
    return m_ingameFlagValue[pos];
}

bool cInGameHelper::GetIngameFlagOnOff(int pos) const {
    return pos >= 0 && pos <= 1 && m_ingameFlagOnOff[pos] == '1';
}

void cInGameHelper::ClearIngameFlag() {
    m_ingameFlagValue[0] = m_ingameFlagValue[1] = 0;
    m_ingameFlagOnOff[0] = m_ingameFlagOnOff[1] = 0;
}
