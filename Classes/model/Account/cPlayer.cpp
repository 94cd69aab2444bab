/*
 * Keeps one player's record and answers currency, inventory and colour questions from it.
 * SetNewPlayer empties the record, then copies a USERINFO over it for the getters to read. Balance
 * checks go through GetHaveCurrency; the inventory checks compare this record's limits with the
 * global inventory's contents, so they fit only the local player. The static checks first pick
 * that player's current record through currentOwnRecord.
 */
#include "cPlayer.h"

#include <cstring>
#include <vector>

#include "shell/cSceneNavigator.h"
#include "cGlobal.h"
#include "cInventory.h"
#include "cMatchState.h"
#include "model/Data/GlobalGameConstants.h"
#include "ui/Text/cStringTable.h"


cPlayer::cPlayer() {
    std::memset(&m_UserInfo, 0, sizeof m_UserInfo);
    std::memset(m_matchState, 0, sizeof m_matchState);
    std::memset(&m_cardBuff, 0, sizeof m_cardBuff);
    std::memset(m_constructionBytes, 0, sizeof m_constructionBytes);
    std::memset(&m_cardSocket, 0, sizeof m_cardSocket);
    std::memset(m_familyExtra, 0, sizeof m_familyExtra);
}

// Does not touch m_constructionBytes, which the constructor zeroes. The match bytes are left to
// Clear and the server number to ClearPlayerProcess.
void cPlayer::Reset() {
    std::memset(&m_UserInfo, 0, sizeof m_UserInfo);
    std::memset(m_matchState, 0, sizeof m_matchState);
    std::memset(&m_cardBuff, 0, sizeof m_cardBuff);
    std::memset(&m_cardSocket, 0, sizeof m_cardSocket);
    m_nAfterSocket = -1;
    m_nVipPeriodItem = 0;
    m_nVipPeriodItemExpireTime = 0;
    m_nFamilyID = 0;
    std::memset(m_familyExtra, 0, sizeof m_familyExtra);
    m_text.clear();
    m_bBankrupt = 0;
    m_enterRoom = EnterRoomValues();
    m_nClientSlot = -1;
    m_autoPlay = 0;
    std::memset(m_goldenKey, 0, sizeof m_goldenKey);
    std::memset(m_doubleBooster, 0, sizeof m_doubleBooster);
}

void cPlayer::Clear() {
    Reset();
    m_matchByte1 = 0;
    m_ripOffPriceMark = 0;
    m_matchByte2 = 0;
    setHudUpdate(true);
}

void cPlayer::ClearPlayerProcess() {
    Clear();
    m_nServerPlayerNum = 0;
}

// Clearing first leaves an empty record when u is null. It also means u must not point at this
// object's own m_UserInfo, which would be zeroed before the copy. The name lookup is skipped for
// the lobby player.
void cPlayer::SetNewPlayer(const USERINFO* u) {
    Clear();
    if (!u) return;
    std::memcpy(&m_UserInfo, u, sizeof m_UserInfo);
    cGlobal* global = cGlobal::sharedClass();
    if (!global->getAiPlayFlag()) return;
    cPlayer* own = global->GetMyPlayerInfoInLobby();
    if (!own || own == this || u->userUID == own->GetUserInfo()->userUID) return;
    // A computer player's name is a key of the text table.
    char key[sizeof m_UserInfo.NickName];
    std::memcpy(key, m_UserInfo.NickName, sizeof key);
    // The name may fill the whole array, so the last byte is forced to zero before the key is read
    // as a string.
    key[sizeof key - 1] = '\0';
    std::string text = cStringTable::sharedClass()->getText(key).str();
    if (text.empty()) return;
    // At most 64 bytes are kept: a 70-byte text loses its last 6. Zeroing the field before the
    // copy removes the tail of a longer key.
    size_t n = text.size() < 64 ? text.size() : 64;
    std::memset(m_UserInfo.NickName, 0, sizeof m_UserInfo.NickName);
    std::memcpy(m_UserInfo.NickName, text.data(), n);
}

void cPlayer::ChanceCardDel(int kind) {
    if (m_matchState[kMatchChanceCard] == static_cast<uint8_t>(kind)) m_matchState[kMatchChanceCard] = 0;
}

// In a team game the team picks the colour (team 1 gives 4, team 3 gives 5) and m_nColorIndex is
// ignored.
int cPlayer::GetPlayerColor() const {
    if (!m_matchState[kMatchTeamGame]) return m_nColorIndex;
    switch (m_matchState[kMatchTeam]) {
        case 1: return 4;
        case 2: return 1;
        case 3: return 5;
        default: return 0;
    }
}

const OWNED_SKILL_INFO* cPlayer::getSkillItemOwnedItemInfo(int slot) const {
    if (slot < 0 || slot > 3) return nullptr;
    return &m_UserInfo.skillSlotinfo[slot];
}

int64_t cPlayer::getSkillItemOwnedItemUID(int slot) const {
    const OWNED_SKILL_INFO* s = getSkillItemOwnedItemInfo(slot);
    return s ? s->ownedSkillUID : -1;
}

int cPlayer::getSkillItemUID(int slot) const {
    const OWNED_SKILL_INFO* s = getSkillItemOwnedItemInfo(slot);
    return s ? s->SkillUID : -1;
}

int64_t cPlayer::GetHaveCurrency(CURRENCY_TYPE kind) const {
    const USERINFO& u = m_UserInfo;
    switch (kind) {
        case CURRENCY_COIN: return GetHaveCoin();
        case CURRENCY_MONEY: return u.tUserMoney;
        case CURRENCY_SOCIAL: return GetHaveSPoint();
        case CURRENCY_GOLD: return GetHaveGold();
        case CURRENCY_COIN_P: return u.Coin_P;
        case CURRENCY_GOLD_P: return u.Gold_P;
        case CURRENCY_SOCIAL_P: return u.sPoint_P;
        case CURRENCY_MYSTICPOWDER: return u.mysticPowder;
        case CURRENCY_LUCKYMILEAGE: return u.tLuckyMileage;
        case CURRENCY_PIECE: return u.piece;
        case CURRENCY_NEW_PIECE: return u.newPiece;
        default: return 0;
    }
}

bool cPlayer::IsEnoughCurrency(CURRENCY_TYPE kind, int64_t amount) const {
    // Cash has no case in GetHaveCurrency, which would give 0 and refuse every positive amount, so
    // it passes unchecked.
    if (kind == CURRENCY_CASH) return true;
    return GetHaveCurrency(kind) >= amount;
}

namespace {
// A kind without a case has maximum 0, so getEnoughSpaceCurrency refuses it once the total is
// positive. A total equal to the maximum still fits.
int64_t currencyMaximum(CURRENCY_TYPE kind) {
    switch (kind) {
        case CURRENCY_COIN:
        case CURRENCY_COIN_P: return MAX_COIN;
        case CURRENCY_MONEY: return MAX_RONDEL_MONEY;
        case CURRENCY_SOCIAL: return MAX_S_POINT;
        case CURRENCY_GOLD: return MAX_GOLD;
        case CURRENCY_MYSTICPOWDER: return MAX_MYSTICPOWDER;
        case CURRENCY_LUCKYMILEAGE: return MAX_LUCKYMILEAGE;
        case CURRENCY_NEW_PIECE: return MAX_NEW_PIECE;
        default: return 0;
    }
}
}  // namespace

bool cPlayer::getEnoughSpaceCurrency(CURRENCY_TYPE kind, int64_t amount) const {
    return addHeld(GetHaveCurrency(kind), amount) <= currencyMaximum(kind);
}

namespace {
constexpr int kItemTypeCharacterCard = 2;

cInventory* ownInventory() { return gGlobal ? gGlobal->getInventory() : nullptr; }

// The owned character cards: the inventory's card list of item type 2.
int ownedCardCount() {
    cInventory* inv = ownInventory();
    if (!inv) return 0;
    std::vector<int64_t> cards;
    inv->GetHaveItemList(kItemTypeCharacterCard, cards, 3);
    return static_cast<int>(cards.size());
}

// The owned lucky items: the inventory's whole lucky-item list.
int ownedSkillCount() {
    cInventory* inv = ownInventory();
    return inv ? static_cast<int>(inv->getSkillItemList().size()) : 0;
}
}  // namespace

// Filling up exactly passes: with a limit of 50 and 48 cards owned, n = 2 gives true, n = 3 false.
// The 64-bit sum keeps a large n from overflowing.
bool cPlayer::getEnoughCharacterInventory(int n) const {
    int owned = ownedCardCount();
    return static_cast<int64_t>(m_UserInfo.MaxCardInventory) >= static_cast<int64_t>(n) + owned;
}

bool cPlayer::getEnoughSkillInventory(int n) const {
    int owned = ownedSkillCount();
    return static_cast<int64_t>(m_UserInfo.MaxSkillInventory) >= static_cast<int64_t>(n) + owned;
}

// In the match scene the in-game record wins, with the lobby record as fallback while there is
// none. The result can be null, so callers test it.
cPlayer* cPlayer::currentOwnRecord() {
    if (cSceneNavigator::get().getCurSceneID() == SCENE_INGAME) {
        if (cPlayer* match = cMatchState::get().GetMyPlayerInfoInGame()) return match;
    }
    return cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
}

bool cPlayer::checkMyCurrency(CURRENCY_TYPE kind, int64_t amount) {
    cPlayer* p = currentOwnRecord();
    return p && p->IsEnoughCurrency(kind, amount);
}

// True means the amount would push the balance past the cap; landing exactly on it gives false.
// Kinds other than the two piece currencies always give false.
bool cPlayer::checkMyCurrencyTypeMaxCount(CURRENCY_TYPE kind, int64_t amount) {
    cPlayer* p = currentOwnRecord();
    if (!p) return false;
    if (kind == CURRENCY_PIECE) return addHeld(p->GetHaveCurrency(kind), amount) > MAX_PIECE;
    if (kind == CURRENCY_NEW_PIECE) return addHeld(p->GetHaveCurrency(kind), amount) > MAX_NEW_PIECE_NOMAL;
    return false;
}
