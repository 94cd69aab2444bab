/*
 * Keeps the four seat records of a match in one shared object and works out which of them this
 * device controls. Slot 0 starts as an empty record, is swapped for the account's own record when
 * a match starts, and is swapped back afterwards. Lookups compare user ids with the account's
 * record, so they give null or -1 while slot 0 holds somebody else.
 */
#include "InGame/cInGameHelper.h"

#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/Data/cDataFileManager.h"

cInGameHelper* gInGameHelper = nullptr;

namespace {
cInGameHelper* s_instance = nullptr;

cPlayer* ownAccountRecord() {
    return cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
}
}  // namespace

cInGameHelper* cInGameHelper::sharedClass() {
    if (!s_instance) {
        s_instance = new cInGameHelper;
        gInGameHelper = s_instance;
    }
    return s_instance;
}

void cInGameHelper::purgeSharedClass() {
    // The public pointer is cleared before the delete so that it does not dangle, and only if it
    // still points at this instance.
    if (gInGameHelper == s_instance) gInGameHelper = nullptr;
    delete s_instance;
    s_instance = nullptr;
}

cInGameHelper::cInGameHelper() {
    // The slots must be filled before Init(), which calls Clear() on them without a null check.
    for (cPlayer*& player : m_players) player = new cPlayer;
    Init();
}

// Every slot holds its own reference, the account's record included, so cGlobal's copy is
// never freed here.
cInGameHelper::~cInGameHelper() {
    for (cPlayer*& player : m_players) {
        if (player) player->release();
        player = nullptr;
    }
}

// The account's own record may sit in slot 0; clearing it would wipe the logged-in player.
void cInGameHelper::Init() {
    cPlayer* own = ownAccountRecord();
    for (cPlayer* player : m_players)
        if (player != own) player->Clear();
    m_bDualControl = false;
    m_nPartnerSlot = -1;
    m_nNowTurnPNum = -1;
    // Skills are per match, so values left from the last one would otherwise still be found by
    // getApplySkillValue.
    for (auto& applied : m_applySkill) applied.clear();
}

cPlayer* cInGameHelper::GetPlayerInfo(int slot) const {
    if (slot < 0 || slot >= kSlots) return nullptr;
    return m_players[slot];
}

void cInGameHelper::SetPlayerInfo(int slot, const USERINFO* user) {
    cPlayer* player = GetPlayerInfo(slot);
    if (player && user) player->SetNewPlayer(user);
}

// An empty record (user id 0) is nobody's, not even before the account has signed in.
bool cInGameHelper::isOwnUser(const cPlayer* player) {
    const cPlayer* own = ownAccountRecord();
    if (!player || !own) return false;
    int64_t uid = player->GetUserInfo()->userUID;
    // Ids are compared rather than pointers, so a separate copy of the user's record, as
    // SetPlayerInfo may fill, also counts as own.
    return uid != 0 && uid == own->GetUserInfo()->userUID;
}

cPlayer* cInGameHelper::GetMyPlayerInfoInGame() const {
    cPlayer* slot0 = m_players[0];
    return isOwnUser(slot0) ? slot0 : nullptr;
}

int cInGameHelper::GetMyPlayerInfoServerPnum() const {
    cPlayer* mine = GetMyPlayerInfoInGame();
    return mine ? mine->GetPlayerNum() : -1;
}

void cInGameHelper::SetMyPlayerInfoInGame() {
    cPlayer* own = ownAccountRecord();
    // A second call stops here, so the slot does not take another reference to the same record.
    if (!own || m_players[0] == own) return;
    // The slot's new reference is taken before the old record is let go; the destructor or
    // InitMyPlayerInfoInGame gives it back.
    own->retain();
    m_players[0]->release();
    m_players[0] = own;
    cGlobal::sharedClass()->setWatchingObserveGame(false);
}

void cInGameHelper::InitMyPlayerInfoInGame() {
    // Only the account's record is replaced; this release undoes the retain of
    // SetMyPlayerInfoInGame. Any other record stays in the slot with its contents.
    if (m_players[0] == ownAccountRecord()) {
        m_players[0]->release();
        m_players[0] = new cPlayer;
    }
    cGlobal::sharedClass()->setWatchingObserveGame(false);
}

cPlayer* cInGameHelper::GetTeamDualB_PlayerInfo() const {
    cPlayer* partner = GetPlayerInfo(m_nPartnerSlot);
    return isOwnUser(partner) ? partner : nullptr;
}

cPlayer* cInGameHelper::GetMyControlPlayerInfoByNowTurn() const {
    if (m_nNowTurnPNum < 0) return nullptr;
    // With dual control on and the partner in slot 2, turn 2 gives the partner's record. Turns 0,
    // 1 and 3 give the own one, so a result does not mean that it is this player's turn.
    if (m_bDualControl && m_nPartnerSlot != -1 && m_nNowTurnPNum == m_nPartnerSlot)
        return GetTeamDualB_PlayerInfo();
    return GetMyPlayerInfoInGame();
}

int cInGameHelper::GetMyControlPlayerServerPnumByNowTurn() const {
    cPlayer* player = GetMyControlPlayerInfoByNowTurn();
    if (!player) return -1;
    int number = player->GetPlayerNum();
    // The number comes from the record and may not fit a seat; callers get 0 to 3 or -1.
    return number >= 0 && number < kSlots ? number : -1;
}

int cInGameHelper::getApplySkillValue(int skillType, int slot, int) const {
    if (slot < 0 || slot >= kSlots) return 0;
    auto it = m_applySkill[slot].find(skillType);
    // find() is used instead of the index operator, which would insert an entry and cannot run in
    // a const method.
    return it == m_applySkill[slot].end() ? 0 : it->second;
}

void cInGameHelper::setApplySkillValue(int skillType, int slot, int value) {
    if (slot < 0 || slot >= kSlots) return;
    m_applySkill[slot][skillType] = value;
}

int cInGameHelper::gettcvColor(int colour, int component) {
    if (colour < 0 || colour > 2 || component < 0 || component > 2 || !gDataFileMan) return 0;
    // Colour 2, component 1 reads option 33 + 6 + 1 = 40; the nine values take options 33 to 41.
    // The mask turns 0x1FF into 255.
    return static_cast<int>(gDataFileMan->getClientOption(33 + 3 * colour + component) & 0xFF);
}
