// Map choice, the automatic-matching calendar and the checks that decide whether the player
// may enter a channel class (tickets, clovers, powder, instant items).
#include <cstdio>
#include <cstring>

#include "ui/CCZqPopupEx.h"
#include "cAccountHost.h"
#include "cGlobal.h"
#include "cInventory.h"
#include "cPlayer.h"
#include "cRequestSender.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalDataRecords.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/LocalizeUtils.h"
#include "ui/Text/cStringTable.h"

namespace {

// The bound is inclusive: kind 18 still reads its own record in displayText, while kind 19 and
// above get the caller's fallback without a lookup.
constexpr int kLastNamedMap = 18;
constexpr size_t kKeyWidth = 16;
constexpr int kCoin = 2;

// Without a string table the key itself is returned, so a caller gets a non-empty text for a
// non-empty key.
std::string textOf(const char* key) {
    return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key);
}

// The display record's text key at offset, "" when there is no record or the key is "0".
std::string displayKey(int kind, size_t offset) {
    const _stMapDisplayInfo* row = gDataFileMan ? gDataFileMan->getMapDisplayInfo(kind) : nullptr;
    if (!row) return std::string();
    // The field is a fixed 16 bytes and may fill them without a terminator. The extra zeroed byte
    // keeps the copy a valid C string for strcmp and std::string.
    char key[kKeyWidth + 1] = {};
    std::memcpy(key, row->raw + offset, kKeyWidth);
    return std::strcmp(key, "0") == 0 ? std::string() : std::string(key);
}

// The key found in the record is itself looked up in the string table, even when the caller wants
// a scene name. The fallback is returned exactly as given, so a caller that wants translated text
// must pass it through textOf first, as getMapInfoStringForMatch does.
std::string displayText(int kind, size_t offset, const std::string& fallback) {
    const std::string key = kind > kLastNamedMap ? std::string() : displayKey(kind, offset);
    return key.empty() ? fallback : textOf(key.c_str());
}

// needsTicket separates the two meanings of a zero count. Seed type 1 with no tickets gives 0 and
// true, while seed type 3 has no ticket at all and gives 0 and false.
int ticketsOf(const USERINFO* u, int seedType, bool& needsTicket) {
    needsTicket = true;
    switch (seedType) {
        case 1: return u->BusinessTicketCount;
        case 2: return u->FirstTicketCount;
        case 4: return u->PKvipTicketCount;
        case 5: return u->PKvvipTicketCount;
        case 6: return u->iChampionTicketCount + u->iChampionTicketCount_Gold;
        default: needsTicket = false; return 0;
    }
}

}  // namespace

// With draw false the caller can receive the kRandomMap marker itself instead of a real map. A
// drawn map is not written back to m_SelectMapKind, so a caller that needs one consistent result
// must keep it.
int cGlobal::getSelectMapKind(bool draw) {
    if (m_SelectMapKind == CEnableMapInfo::kRandomMap && draw) return m_EnableMapInfo.GetRandomMapKind();
    return m_SelectMapKind;
}

// The numbers passed by these getters are byte offsets into the raw display record. Each field is
// 16 bytes wide, so 12, 28, 44 and 60 are neighbours, as are 124 and 140; changing kKeyWidth would
// make the reads overlap or fall short.
std::string cGlobal::getMapNameString(int kind) const { return displayText(kind, 12, std::string()); }

std::string cGlobal::getMapInfoStringForMatch(int kind) const { return displayText(kind, 28, textOf("s2259")); }

std::string cGlobal::getMapIconSceneName(int kind) const { return displayText(kind, 44, "map_1"); }

std::string cGlobal::getMapScrollIconSceneName(int kind) const { return displayText(kind, 60, "Map_02_World"); }

std::string cGlobal::getEscapeIslandCardSceneName(int kind) const { return displayText(kind, 140, "ChanceCard_1"); }

std::string cGlobal::getMapEscapeIslandCardString(int kind) const {
    // This getter calls displayKey directly with its own range, so kind 19 is looked up here
    // although displayText would refuse it.
    if (kind < 0 || kind > 19) return textOf("s1891");
    const std::string key = displayKey(kind, 124);
    return key.empty() ? textOf("s1891") : textOf(key.c_str());
}

CCZqPopupEx* cGlobal::getShowMapInfoPopup(int kind) const {
    // The prefix takes 8 characters and a 32-bit int at most 11, so 32 bytes hold the name and its
    // terminator for any kind.
    char scene[32];
    std::snprintf(scene, sizeof(scene), "mapinfo_%d", kind);
    return CCZqPopupEx::simplePopup("spr/mapinfo.zqspr", scene, true, kPopupOpenActionType_Default);
}

// ---- the matching calendar ----

bool cGlobal::CheckAutoMatchOn() const { return GetOptionGroupValue(OG_RP_MATCHING, OPT_AutoMatchingTicket_OnOff) > 0; }

int cGlobal::GetCurrentAutoMatchDate() {
    GlobalDataManager* data = getGlobalDataManager();
    if (!data) return 0;
    const tm* t = getNowTime();
    return data->CheckAutoMatchingTime(t->tm_wday, t->tm_hour, t->tm_min) ? 1 : 0;
}

int cGlobal::GetCurrentAutoMatchDateInDay(std::vector<AUTO_MATCH_DATE>& out) {
    // Clearing first means the caller sees an empty list, not the previous day's entries, when
    // there is no data manager.
    out.clear();
    GlobalDataManager* data = getGlobalDataManager();
    if (!data) return 0;
    const tm* t = getNowTime();
    return data->GetAutoMatchingDateInDay(t->tm_wday, t->tm_hour, t->tm_min, out);
}

const AUTO_MATCH_CLASS_ENTER_COST* cGlobal::GetAutoMatchClassEnterCost(int seedType, bool allClasses) const {
    GlobalDataManager* data = getGlobalDataManager();
    return data ? data->GetAutoMatchClassEnterCost(seedType, allClasses ? 1 : 0) : nullptr;
}

// The current week's rank counts only once the play count exceeds the threshold; a count equal to
// it still uses last week's. Rank and total are picked by the same flag so that they come from the
// same week. The result is cut, not rounded: rank 3 of 200 is 1.5 and gives 1.
int cGlobal::GetAutoMatchingPercent() const {
    const int64_t threshold = GetOptionGroupValue(OG_RP_MATCHING, OPT_AutoMatching_PlayTimes);
    const bool thisWeek = GetCurrentWeekPlayCount() > threshold;
    const int rank = thisWeek ? m_MyCurrentAllRank : m_MyLastWeekAllRank;
    const int total = thisWeek ? m_MyCurrentAllRankTotalUser : m_MyLastWeekAllRankTotalUser;
    // An empty ranking returns 100, the same value as last place, and also keeps the division
    // below from having a zero divisor.
    if (total < 1) return 100;
    return static_cast<int>(static_cast<double>(rank) / static_cast<double>(total) * 100.0);
}

// ---- entry rules ----

bool cGlobal::CheckHaveTicket(int seedType, bool allClasses) {
    if (!m_pMyPlayer || !m_pInventory || !getGlobalDataManager()) return false;
    const AUTO_MATCH_CLASS_ENTER_COST* cost = GetAutoMatchClassEnterCost(seedType, allClasses);
    if (!cost) return false;
    if (cost->iTicketUseOnOff == 0) return true;
    bool needsTicket = false;
    const int tickets = ticketsOf(m_pMyPlayer->GetUserInfo(), seedType, needsTicket);
    if (!needsTicket || tickets >= 1) return true;
    const _ITEM_INFO* ticket = GetItemInfo(cost->iStockID);
    if (ticket && ticket->sellPrice <= 0.0) {
        // A free ticket is bought on the spot.
        cRequestSender::get().SendCS_BUY_INSTANCE_ITEM(m_pMyPlayer->GetUserInfo()->UNum, ticket->itemInfoUID, 1);
        // Entry is granted as soon as the request is sent; no reply is awaited and the local
        // ticket count is not changed here.
        return true;
    }
    return false;
}

bool cGlobal::CheckBuyTicket(int seedType, bool allClasses) const {
    if (!m_pMyPlayer || !m_pInventory || !getGlobalDataManager()) return false;
    const AUTO_MATCH_CLASS_ENTER_COST* cost = GetAutoMatchClassEnterCost(seedType, allClasses);
    if (!cost) return false;
    const _ITEM_INFO* ticket = GetItemInfo(cost->iStockID);
    // A cost row whose stock id matches no item has no price to compare, so the answer is true.
    if (!ticket) return true;
    const USERINFO* u = m_pMyPlayer->GetUserInfo();
    if (ticket->currencyType == kCoin) return static_cast<double>(u->Coin) >= ticket->sellPrice;
    return static_cast<double>(m_pMyPlayer->GetHaveGold()) > ticket->sellPrice;
}

// When the localized feature is on and force is false, three cases pass without any points: seed
// type -1, a seed type that does not use the clover defence, and AI play. Otherwise at least one
// point is required, and force skips these exemptions altogether.
bool cGlobal::CheckSPoint(int seedType, bool force) const {
    if (LocalizeUtils::IsEnableFuncID(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE) && !force) {
        if (seedType == -1 || !cAccountHost::get().getIsCloverRPDefenceUse(seedType, false) || m_AiPlayFlag) return true;
    }
    return m_pMyPlayer && m_pMyPlayer->GetHaveSPoint() > 0;
}

// The clover switch is read from the cost row of seed type 0, whatever seedType is. seedType
// itself only matters in CheckSPoint, which is asked when the switch is on.
bool cGlobal::CheckPlaySPoint(int seedType, bool allClasses) const {
    if (!m_pMyPlayer || !m_pInventory || !getGlobalDataManager()) return false;
    const AUTO_MATCH_CLASS_ENTER_COST* cost = GetAutoMatchClassEnterCost(0, allClasses);
    if (!cost) return false;
    if (cost->iCloverUseOnOff == 0) return true;
    return CheckSPoint(seedType, false);
}

bool cGlobal::CheckPowder(int n) const { return m_pMyPlayer && m_pMyPlayer->GetUserInfo()->mysticPowder >= n; }

// Each of the two item types has its own counter and its own option as limit. The comparison is
// strict: with a limit of 5, a count of 4 may buy and a count of 5 may not.
bool cGlobal::CheckBuyChampionTicket(int itemType) const {
    if (itemType == 46) return m_BuyChampionTicketCount < GetOptionData(213);
    if (itemType == 47) return m_BuyChampionTicketGoldCount < GetOptionData(215);
    return false;
}

// True means the player is already full, so callers must read it as a refusal. An unknown item, a
// missing player and a type without a case give false.
bool cGlobal::CheckInstantItemMaxCount(int itemId) const {
    const _ITEM_INFO* row = GetItemInfo(itemId);
    if (!row || !m_pMyPlayer) return false;
    const USERINFO* u = m_pMyPlayer->GetUserInfo();
    switch (row->itemType) {
        case 9: return u->DiceBoosterCount >= MAX_INSTANT_ITEM;
        case 10: return u->WithDrawBoosterCount >= MAX_INSTANT_ITEM;
        case 13: return u->BusinessTicketCount >= MAX_INSTANT_ITEM;
        case 14: return u->FirstTicketCount >= MAX_INSTANT_ITEM;
        case 16: return u->friendPlayTicketCount >= MAX_CHANGE_FRIEND_PLAY_TICKET;
        case 46:
        case 47:
            // Both champion tickets share one cap on their sum, whichever of the two is asked
            // about. The first count is widened so that the addition is done in 64 bits.
            return static_cast<int64_t>(u->iChampionTicketCount) + u->iChampionTicketCount_Gold >= MAX_INSTANT_ITEM;
        default: return false;
    }
}

std::string cGlobal::GetChannelSeedName(int seedType) const {
    switch (seedType) {
        case 0: return textOf("v66_1043");
        case 1: return textOf("v66_1044");
        case 2: return textOf("v66_1045");
        case 6: return textOf("v66_1046");
        default: return std::string();
    }
}

// Shop type 1 with kind 2 gives tab 8. A kind outside 0 to 2 uses kOther, so shop type 3 with kind
// 5 gives 1. The guard returns before the zero row for shop type 2 is read; that row only keeps
// the index equal to the shop type.
int cGlobal::GetShopSubTab(int shopType, int kind) {
    static const int kTabs[4][3] = {{4, 5, 0}, {6, 7, 8}, {0, 0, 0}, {1, 2, 3}};
    static const int kOther[4] = {0, 0, 0, 1};
    if (shopType < 0 || shopType > 3 || shopType == 2) return 0;
    if (kind >= 0 && kind <= 2) return kTabs[shopType][kind];
    return kOther[shopType];
}
