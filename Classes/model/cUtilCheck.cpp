// Expiry, money and inventory-room checks of the account before a match, a purchase or a reward.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "wire/NetText.h"
#include "MathUtil.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "cTutorialManager.h"
#include "cUtil.h"
#include "engine/UserDefault.h"
#include "zqrender/ZqFileUtils.h"

namespace {
// Answers questions about the signed-in account by reading the records reached through gGlobal and
// gDataFileMan, without changing them. The small helpers below turn a missing gGlobal into a null
// inventory or player, so a method that has tested those pointers may use gGlobal directly. The
// meaning of true differs between methods: the expiry checks and checkMoney return true for the
// bad case, while checkDiaBalaceForBuyItem and getIsEnoughInventory return true for the good one.
// The deck check builds on the single-item expiry checks, and the room check and the notice share
// the fixed card pack lookup of the enchant rules.
constexpr int kItemTypeCharacterCard = 2;
constexpr int kCurrencyKinds = 18;
constexpr int64_t kTreasureReminderSeconds = 86400;

cInventory* inventory() { return gGlobal ? gGlobal->getInventory() : nullptr; }
cPlayer* me() { return gGlobal ? gGlobal->GetMyPlayerInfoInLobby() : nullptr; }

// A negative shUseDay means no end date, and a card is still valid in the very second it ends:
// shUseDay 1000 passes at time 1000 and fails at 1001. A use count of 0 expires the card whatever
// its date says, while a negative count does not.
bool cardExpired(const stRONDEL_ITEM* r, int64_t now) { return r->shUseNum == 0 || (r->shUseDay >= 0 && r->shUseDay < now); }
// Unlike for cards, an ExpireDate of 0 also means no end date here, so the two rules can't be
// merged.
bool luckyItemExpired(const OWNED_SKILL_INFO* r, int64_t now) {
    return (r->ExpireDate > 0 && r->ExpireDate < now) || r->RemainCount == 0;
}

}  // namespace

// ---- expiry ----

bool cUtil::checkExpiredCard(int64_t ownedUID, bool /*notify*/) {
    // An unknown UID, or a card without its item record, counts as not expired, so a caller can't
    // use false as proof that the card exists.
    cInventory* inv = inventory();
    cRondelItem* card = inv ? inv->GetItem(ownedUID) : nullptr;
    if (!card || !card->getItemInfo()) return false;
    return cardExpired(card->GetHaveItem(), gGlobal->getServerTime());
}

bool cUtil::checkExpiredLuckyItem(int64_t ownedUID, bool /*notify*/) {
    cInventory* inv = inventory();
    cSkillItem* item = inv ? inv->GetSkillItem(ownedUID) : nullptr;
    if (!item) return false;
    return luckyItemExpired(item->GetSkillItem(), gGlobal->getServerTime());
}

// True as soon as one card or lucky item in either main deck has expired; a null deck is passed
// over. A slot whose UID matches no owned item doesn't count as expired, because the single-item
// checks return false for it.
bool cUtil::CheckExpiredDualDeck() {
    cInventory* inv = inventory();
    cDeckInfo* decks[2] = {nullptr, nullptr};
    if (!inv || !inv->getMainDualDeckInfo(&decks[0], &decks[1])) return false;
    for (cDeckInfo* deck : decks) {
        if (!deck) continue;
        const stDECK_INFO* d = deck->GetDeckInfo();
        if (checkExpiredCard(d->OwnedCardUID, false)) return true;
        for (int i = 0; i < 4; ++i) {
            int64_t uid = 0;
            // The four UIDs are copied out by byte offset, so the read doesn't depend on how the
            // field is aligned inside the record.
            std::memcpy(&uid, reinterpret_cast<const char*>(d->OwnedSkillUID) + i * sizeof(int64_t), sizeof(uid));
            if (checkExpiredLuckyItem(uid, false)) return true;
        }
    }
    return false;
}

// ---- money ----

bool cUtil::checkMoney(const _ITEM_INFO* item, bool eventStore) {
    cPlayer* player = me();
    cInventory* inv = inventory();
    // Without the record or the inventory nothing can be paid.
    if (!item || !player || !inv) return true;
    if (eventStore) {
        cEventStoreInfo* entry = inv->GetEventStoreInfo(item->itemInfoUID);
        // A row in the event store overrides the item's own direct price, so both coin checks must
        // look it up in the same way to agree on the price.
        const int64_t price = entry ? entry->GetStoreInfoRef()->sellPriceValue : item->directBuyPrice;
        return player->GetHaveCurrency(CURRENCY_COIN) < price;
    }
    // The cast drops any fraction of the price, so 99.9 is compared as 99.
    return player->GetHaveCurrency(CURRENCY_GOLD) < static_cast<int64_t>(item->sellPrice);
}

bool cUtil::checkDiaBalaceForBuyItem(const _ITEM_INFO* item) {
    cPlayer* player = me();
    if (!player) return true;
    if (!item) return false;
    cInventory* inv = inventory();
    cEventStoreInfo* entry = inv ? inv->GetEventStoreInfo(item->itemInfoUID) : nullptr;
    const int64_t price = entry ? entry->GetStoreInfoRef()->sellPriceValue : item->directBuyPrice;
    return player->GetHaveCurrency(CURRENCY_COIN) >= price;
}

// ---- inventory room and counts ----

bool cUtil::getIsEnoughInventory(const std::vector<int>& itemIds) {
    cPlayer* player = me();
    if (!player) return false;
    RondelItemManager* items = gGlobal->getRondelItemManager();
    int cards = 0;
    int luckyItems = 0;
    std::array<int64_t, kCurrencyKinds> totals{};
    for (int id : itemIds) {
        const _ITEM_INFO* row = items ? items->GetItemInfo(id) : nullptr;
        // An id without a record that lies outside 1 to 9999 is counted nowhere and so never
        // blocks the result.
        if (!row) {
            // Lucky items have no item record.
            if (id >= 1 && id <= 9999) ++luckyItems;
            continue;
        }
        // This test must come before the currency switch: a fixed pack takes one card slot and its
        // currencyType is not looked at.
        if (cUtil::GetCardItemInfoByFixedCardPack(row)) {
            ++cards;
            continue;
        }
        switch (row->currencyType) {
        // Only these kinds are summed, with duration as the amount. The listed values also keep
        // the index inside the array, so a new case has to stay below kCurrencyKinds.
        case 2: case 4: case 5: case 6: case 10: case 16:
            totals[row->currencyType] = cPlayer::addHeld(totals[row->currencyType], row->duration);
            break;
        default: break;
        }
    }
    if (cards > 0 && !player->getEnoughCharacterInventory(cards)) return false;
    if (luckyItems > 0 && !player->getEnoughSkillInventory(luckyItems)) return false;
    // Kinds with a total of zero are skipped, so a currency that is already full doesn't block a
    // list that adds none of it.
    for (int kind = 0; kind < kCurrencyKinds; ++kind)
        if (totals[kind] > 0 && !player->getEnoughSpaceCurrency(static_cast<CURRENCY_TYPE>(kind), totals[kind]))
            return false;
    return true;
}

// A negative grade counts the cards of every grade.
int cUtil::getOwnedCardCount(int itemId, int grade) {
    cInventory* inv = inventory();
    if (!inv) return 0;
    int count = 0;
    for (const auto& e : inv->getInvenList()) {
        const cRondelItem* card = e.second;
        const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
        if (!row || row->itemType != kItemTypeCharacterCard) continue;
        const stRONDEL_ITEM* r = card->GetHaveItem();
        if (r->ItemInfoUID == itemId && (grade < 0 || r->gradeType == grade)) ++count;
    }
    return count;
}

int cUtil::getOwnedLuckyItemCount(int skillUID) {
    cInventory* inv = inventory();
    if (!inv) return 0;
    int count = 0;
    for (const auto& e : inv->getSkillItemList())
        if (e.second && e.second->GetSkillItem()->SkillUID == skillUID) ++count;
    return count;
}

// ---- small rules ----

bool cUtil::CheckResource(cPlayer* player) {
    if (!player || !gGlobal) return false;
    const _ITEM_INFO* row = gGlobal->GetItemInfo(player->GetUserInfo()->stCharInfo.itemInfoUID);
    if (!row) return false;
    const std::string path = std::string("spr/") + row->inGameSpr;
    return ZqFileUtils::IsFileExist(path.c_str());
}

// Client options 4 and 5 each hold a dice id, and a match with either one is enough.
bool cUtil::checkNewDice(int diceId) {
    if (!gDataFileMan) return false;
    return diceId == gDataFileMan->getClientOption(4) || diceId == gDataFileMan->getClientOption(5);
}

int cUtil::GetTreasureRetryPrice(int difficulty, int stage) {
    RondelItemManager* items = gGlobal ? gGlobal->getRondelItemManager() : nullptr;
    const TREASURE_RETRY_PRICE* row = items ? items->GetTreasureRetryPrice(difficulty, stage) : nullptr;
    // A missing table or row also gives 0, so the caller can't tell it from a row whose price is
    // 0.
    return row ? row->dia : 0;
}

// Needs the treasure tutorial to be cleared and more than 86400 seconds since the stored time. The
// key is only read here, so the answer stays true until something stores a newer time.
bool cUtil::NeedToShowTreasureTutorialPopup() {
    if (!cTutorialManager::sharedClass()->GetTutorialClear(TUTORIAL_TREASURE) || !gGlobal) return false;
    const int64_t last = engine::UserDefault::getInstance()->getIntegerForKey("lastTimeShowTreasureTutoPopup", 0);
    return gGlobal->getServerTime() - last > kTreasureReminderSeconds;
}

// Returns the reward row for this week's or last week's rank. The four out values are written only
// when a row's range holds the value; on the other returns they keep what the caller put in, even
// if the returned row isn't null.
const _ALLRANK_REWARD_INFO* cUtil::GetAllRankReward(bool current, int& currencyType, int& currencyValue, int& item1,
                                                    int& item2) {
    RondelItemManager* items = gGlobal ? gGlobal->getRondelItemManager() : nullptr;
    if (!items) return nullptr;
    const int rank = current ? gGlobal->getMyCurrentAllRank() : gGlobal->getMyLastWeekAllRank();
    const int total = current ? gGlobal->getMyCurrentAllRankTotalUser() : gGlobal->getMyLastWeekAllRankTotalUser();
    // Ranks up to 1000 are matched by position, lower places by percentile, and the same flag
    // picks the matching set of rows.
    const bool byPercent = rank > 1000;
    int value = rank;
    if (byPercent) {
        // Without a user count no percentile can be placed: no row applies.
        if (total <= 0) return items->GetAllRankRewardInfo(12, true);
        // The percentile is rounded down and raised by one, so it starts at 1: rank 1500 of 20000
        // is 7.5, which becomes 8. The last place would give 101, hence the cap at 100.
        value = std::min(static_cast<int>(static_cast<float>(rank) / static_cast<float>(total) * 100.0f) + 1, 100);
    }
    const _ALLRANK_REWARD_INFO* row = nullptr;
    for (int index = 0; index <= 12; ++index) {
        row = items->GetAllRankRewardInfo(index, byPercent);
        if (row && row->minRank <= value && value <= row->maxRank) {
            currencyType = row->currencyType;
            currencyValue = row->currencyValue;
            item1 = row->itemInfoUID1;
            item2 = row->itemInfoUID2;
            return row;
        }
    }
    // With no match this is whatever the lookup gave for index 12, which may be null.
    return row;
}

// Counts the reward slots above zero, plus one if a currency is set: three filled slots and a
// currency give 4.
int cUtil::getRewardCount(const _EVENT_INFO_CL* event) {
    if (!event) return 0;
    _EVENT_INFO_CL copy;
    std::memcpy(&copy, event, sizeof(copy));  // the record is packed: read fields off a copy
    int count = 0;
    for (int i = 0; i < 10; ++i) {
        int32_t amount = 0;
        std::memcpy(&amount, reinterpret_cast<const char*>(copy.REWARD_ITEM) + i * sizeof(int32_t), sizeof(amount));
        if (amount > 0) ++count;
    }
    if (copy.CURRENCY_TYPE > 0) ++count;
    return count;
}

// ---- notices and small rules ----

namespace {
constexpr size_t kGachaEffectSwitchOffset = 196;  // the good-effect switch of a gacha sprite row
constexpr int kLowLuckyItemGrade = 4;

std::string tableText(const std::string& key) { return cStringTable::sharedClass()->getText(key.c_str()).str(); }
}  // namespace

// An itemId of 1 or more decides alone: if it isn't a fixed card pack, storeId isn't tried.
// Whenever a lookup fails the name stays empty and no notice appears.
void cUtil::ShowReceiveFixedItemNotice(int itemId, int storeId) {
    std::string name;
    RondelItemManager* items = gGlobal ? gGlobal->getRondelItemManager() : nullptr;
    if (itemId >= 1) {
        const _ITEM_INFO* pack = items ? items->GetItemInfo(itemId) : nullptr;
        if (const _ITEM_INFO* card = GetCardItemInfoByFixedCardPack(pack))
            name = tableText(nettext::FieldString(card->itemNameIndex, sizeof(card->itemNameIndex)));
    } else if (storeId > 0) {
        SkillManager* skills = gGlobal ? gGlobal->getSkillManager() : nullptr;
        const _SKILL_STORE_INFO* store = skills ? skills->GetSkillStoreInfo(storeId) : nullptr;
        const _SKILL_UID_INFO* skill = store ? skills->GetSkillUIDInfo(store->skillUID) : nullptr;
        const _LuckyItemDictionary* row =
            skill && gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(store->skillUID) : nullptr;
        // Lucky items are announced only when the store row has no probability index of 1 or more
        // and the grade is at most 4.
        if (row && store->probabilityIndex < 1 && skill->itemGrade <= kLowLuckyItemGrade)
            name = tableText(nettext::FieldString(row->nameKey, sizeof row->nameKey));
    }
    if (name.empty()) return;
    std::string text = tableText("v68_1001");
    STRINGUTIL::replace(text, "##itemname##", name.c_str());
    ShowGuideNotice(text.c_str(), true, true);
}

bool cUtil::CheckGachaEffect(int kind, int grade, int optionNumber) {
    if (kind == 0 || kind == 1 || kind == 22 || kind == 23 || grade <= 2) return false;
    if (!gDataFileMan) return false;
    // A kind without a sprite row isn't blocked; only a row whose switch is 0 turns the effect
    // off.
    if (const _LuckyItemGachaSpr* row = gDataFileMan->GetLuckyItemGatchaSpr(kind)) {
        int32_t effect = 0;
        std::memcpy(&effect, row->raw + kGachaEffectSwitchOffset, sizeof(effect));
        if (effect == 0) return false;
    }
    // The option works as a percentage: at 0 or less the effect never plays, at 100 or more it
    // plays whenever the earlier tests pass.
    return GetRandomValue(0, 99) < gDataFileMan->getClientOption_int(optionNumber);
}
