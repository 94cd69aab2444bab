// Whether the own equipment or a deck meets a seed's limits. Silent checks: the boxes that
// explain a refusal live in cUtilSeedCondition.cpp and cUtilScreens.cpp; the seed-limit popup,
// which the lucky-item manager shows too, is made by the screens (cPopupScreens).
#include <cstdint>
#include <cstring>
#include <ctime>

#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/AccountRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillRecords.h"
#include "GlobalTags.h"
#include "cPopUpManager.h"
#include "cPopupScreens.h"
#include "cUtil.h"
#include "engine/Log.h"

namespace {

// Sizes the grade arrays and bounds the loops over them, so the summaries can read four entries
// without a length argument.
constexpr int kLuckySlots = 4;

cInventory* inventory() { return gGlobal ? gGlobal->getInventory() : nullptr; }

RondelItemManager* itemTables() {
    cInventory* inv = inventory();
    return inv ? inv->getRondelItemManager() : nullptr;
}

// The grade of a lucky item in a slot enabled for cardGrade, or -1 when the slot does not count.
int countingGrade(cInventory* inv, int slot, int cardGrade, int64_t uid) {
    // The card's grade decides whether the slot is enabled, so the same item can count under one
    // card and not under another. An empty slot, an item absent from the inventory and an item
    // without a skill row give -1 as well, and both summaries skip negative grades.
    if (!inv->CheckSkillSlotEnable(slot, cardGrade) || uid <= 0) return -1;
    cSkillItem* item = inv->GetSkillItem(uid);
    const _SKILL_UID_INFO* skill = item ? item->getSkillInfo() : nullptr;
    return skill ? skill->itemGrade : -1;
}

// With no counting slot all three stay 0, and that is what the limit check then receives. Note the
// order at the calls: minimum, maximum, count.
struct GradeSummary {
    int maxGrade = 0;
    int minGrade = 0;
    int countAtMax = 0;
};

// The own player's and cDeckInfo's summary: everything starts at 0 and only slot 0 seeds the
// minimum, so the minimum stays 0 when slot 0 does not count (the server has the last word).
GradeSummary summaryFromZero(const int grades[kLuckySlots]) {
    GradeSummary s;
    // Only the grades are seeded, not the count: the loop visits slot 0 again and counts it as
    // equal to the maximum. Grades 3, 5, 5, 2 end as minimum 2, maximum 5, count 2.
    if (grades[0] >= 0) s.maxGrade = s.minGrade = grades[0];
    for (int i = 0; i < kLuckySlots; ++i) {
        const int g = grades[i];
        if (g < 0) continue;
        // A new maximum restarts the count at 1, since the slots counted so far had a lower grade.
        if (g > s.maxGrade) {
            s.maxGrade = g;
            s.countAtMax = 1;
        } else if (g == s.maxGrade) {
            ++s.countAtMax;
        } else if (g < s.minGrade) {
            s.minGrade = g;
        }
    }
    return s;
}

// The deck record's summary: the first counting slot seeds all three.
GradeSummary summaryFromFirst(const int grades[kLuckySlots]) {
    // Differs from summaryFromZero when slot 0 does not count. For -1, 4, 2, 4 this gives minimum
    // 2, maximum 4, count 2, while the other gives minimum 0 with the same maximum and count.
    GradeSummary s;
    bool first = true;
    for (int i = 0; i < kLuckySlots; ++i) {
        const int g = grades[i];
        if (g < 0) continue;
        if (first) {
            s.maxGrade = s.minGrade = g;
            s.countAtMax = 1;
            first = false;
        } else if (g > s.maxGrade) {
            s.maxGrade = g;
            s.countAtMax = 1;
        } else if (g == s.maxGrade) {
            ++s.countAtMax;
        } else if (g < s.minGrade) {
            s.minGrade = g;
        }
    }
    return s;
}

// Slot 2 is read 16 bytes past the start of OwnedSkillUID. The slot is not checked here, so
// callers must stay within 0 to 3.
int64_t deckSkillUid(const stDECK_INFO& deck, int slot) {
    int64_t uid = 0;  // the record is packed: copy, never reference
    std::memcpy(&uid, reinterpret_cast<const char*>(&deck) + offsetof(stDECK_INFO, OwnedSkillUID) +
                          static_cast<size_t>(slot) * sizeof(int64_t),
                sizeof(uid));
    return uid;
}

}  // namespace

bool cUtil::IsOnSeedOpenTime(int seed) {
    if (!gGlobal) return false;
    const tm* now = gGlobal->getNowTime();
    if (!now) return false;
    // The row is chosen by the present weekday, with 0 for Sunday as in tm, so the hours after
    // midnight are judged by the new day's row.
    const SeedOpenTime row = GetSeedOpenTime(seed, now->tm_wday);
    const int open = row.openHour;
    const int close = row.closeHour;
    // One -1 is enough to mean that there is no time limit.
    if (open == -1 || close == -1) return true;
    const int h = now->tm_hour;
    // The closing hour itself is already outside: 9 to 18 admits hour 9 and refuses hour 18. Equal
    // hours leave no open hour at all.
    if (open <= close) return open <= h && h < close;
    // Here the span crosses midnight. With 22 to 3, hours 23 and 2 are open and hours 3 to 21 are
    // closed.
    return h >= open || h < close;
}

void cUtil::SetSeedOpenTime(int /*seed*/, int /*weekday*/, int /*hour*/) {}

// Without tables the answer is yes, in keeping with getEnterRoomAcountMinLevel, which then reports
// a minimum of 0.
bool cUtil::checkEnterRoomAccount(int seed, int level) {
    RondelItemManager* tables = itemTables();
    return !tables || tables->IsEnterRoomAccount(seed, level);
}

int cUtil::getEnterRoomAcountMinLevel(int seed) {
    RondelItemManager* tables = itemTables();
    return tables ? tables->getEnterRoomAcountMinLevel(seed) : 0;
}

// True means that the card may be used, despite the name. It is also the answer when the
// inventory, the tables, the card or its item row is missing, so true does not prove that the card
// exists.
bool cUtil::checkLimitEquipCard(int seed, int64_t ownedUID) {
    cInventory* inv = inventory();
    RondelItemManager* tables = itemTables();
    if (!inv || !tables) return true;
    cRondelItem* card = inv->GetItem(ownedUID);
    if (!card || !card->getItemInfo()) return true;
    return tables->IsLimitEquipCard(seed, card->GetHaveItem()->gradeType);
}

bool cUtil::checkLimitEquipSkill(int seed) {
    cInventory* inv = inventory();
    RondelItemManager* tables = itemTables();
    cPlayer* me = gGlobal ? gGlobal->GetMyPlayerInfoInLobby() : nullptr;
    if (!inv || !tables || !me) return true;
    // May be null for a seed without a row; the test for empty slots is then skipped, but the
    // grade limits are still asked for below.
    const LimitEquipInfo* row = tables->GetLimitEquipSeedMap(seed);
    // The equipped card's grade settles which slots are enabled, so changing the card can change
    // this result with the same lucky items.
    const int cardGrade = me->getCardGradeType();
    int grades[kLuckySlots];
    for (int i = 0; i < kLuckySlots; ++i) {
        const int64_t uid = me->getSkillItemOwnedItemUID(i);
        // An empty slot fails the seed that wants every slot filled, enabled or not.
        if (uid <= 0 && row && row->SkillEmptyCheck > 0) return false;
        grades[i] = countingGrade(inv, i, cardGrade, uid);
    }
    const GradeSummary s = summaryFromZero(grades);
    return tables->IsLimitEquipSkill(seed, s.minGrade, s.maxGrade, s.countAtMax);
}

// The card grade is the caller's, so a deck can be judged against a card other than its own. An
// empty slot is not refused here, it only does not count.
bool cUtil::checkDeckLimitEquipSkill(int seed, int cardGrade, cDeckInfo* deck) {
    cInventory* inv = inventory();
    RondelItemManager* tables = itemTables();
    if (!inv || !tables || !deck) return true;
    int grades[kLuckySlots];
    for (int i = 0; i < kLuckySlots; ++i) grades[i] = countingGrade(inv, i, cardGrade, deckSkillUid(*deck->GetDeckInfo(), i));
    const GradeSummary s = summaryFromZero(grades);
    return tables->IsLimitEquipSkill(seed, s.minGrade, s.maxGrade, s.countAtMax);
}

bool cUtil::checkLimitEquipItemDeck(int seed, const stDECK_INFO& deck) {
    cInventory* inv = inventory();
    RondelItemManager* tables = itemTables();
    // Unlike the checks above, missing data refuses the deck instead of letting it pass.
    if (!inv || !tables) return false;
    const int64_t cardUid = deck.OwnedCardUID;
    // A deck without a card skips the card limit, and its slots are then judged with card grade 0.
    if (cardUid > 0 && !checkLimitEquipCard(seed, cardUid)) return false;
    // Can still be null after the check above has passed, because checkLimitEquipCard accepts a
    // UID that the inventory does not hold.
    const cRondelItem* card = cardUid > 0 ? inv->GetItem(cardUid) : nullptr;
    const int cardGrade = card ? card->GetHaveItem()->gradeType : 0;
    int grades[kLuckySlots];
    for (int i = 0; i < kLuckySlots; ++i) grades[i] = countingGrade(inv, i, cardGrade, deckSkillUid(deck, i));
    const GradeSummary s = summaryFromFirst(grades);
    return tables->IsLimitEquipSkill(seed, s.minGrade, s.maxGrade, s.countAtMax);
}

bool cUtil::checkLimitEquipItemMainSingleDeck(int seed) {
    // The account level is tested before the deck is fetched; without gGlobal it counts as level
    // 0.
    if (!checkEnterRoomAccount(seed, gGlobal ? gGlobal->GetMyLevel() : 0)) return false;
    cInventory* inv = inventory();
    cDeckInfo* deck = nullptr;
    // The deck arrives through the out pointer, so both the return value and the pointer are
    // tested before it is used.
    if (!inv || !inv->getMainSingleDeckInfo(&deck, false) || !deck) return false;
    return checkLimitEquipItemDeck(seed, *deck->GetDeckInfo());
}

bool cUtil::checkLimitEquipItemMainDualDeck(int seed) {
    if (!checkEnterRoomAccount(seed, gGlobal ? gGlobal->GetMyLevel() : 0)) return false;
    cInventory* inv = inventory();
    cDeckInfo* first = nullptr;
    cDeckInfo* second = nullptr;
    if (!inv || !inv->getMainDualDeckInfo(&first, &second) || !first || !second) return false;
    // Both decks must pass on their own; grades are not pooled across them, and the second is not
    // looked at once the first fails.
    return checkLimitEquipItemDeck(seed, *first->GetDeckInfo()) && checkLimitEquipItemDeck(seed, *second->GetDeckInfo());
}

// Asks only whether both main decks carry their minimum equipment; no seed limit or account level
// enters into it.
bool cUtil::isPossiblePlayMainDualDeck() {
    cInventory* inv = inventory();
    cDeckInfo* first = nullptr;
    cDeckInfo* second = nullptr;
    if (!inv || !inv->getMainDualDeckInfo(&first, &second) || !first || !second) return false;
    return first->isSetMinEquipItem() && second->isSetMinEquipItem();
}

void cUtil::MoveSlotLogic(CCZqUILayer* slot, CCZqScrollLayer* scroll) {
    if (!slot || !scroll || !scroll->getContainer()) return;
    const float x = slot->getPosition().x;
    const float w = slot->getUIRect().size.width;
    const float contentW = scroll->getContainer()->getContentSize().width;
    // Half the visible width: the room needed on either side of the slot's middle if it is to
    // stand in the centre.
    const float h = scroll->getClippingRect().size.width / 2.0F;
    // Tells whether centring would run past an end of the content. With a view of 600, content of
    // 2000 and slots 100 wide, x = 100 (middle 150) and x = 1800 (middle 1850) are only brought
    // into view, while x = 1000 (middle 1050) is scrolled to the centre.
    if (x + w / 2.0F - h <= 0.0F || contentW < x + w / 2.0F + h) {
        scroll->ensureVisibleItem(slot, 0.5F);
    } else {
        scroll->scrollToItem(slot, 0.5F, 0.5F);
    }
}

// The one popup of these checks, shown for the lucky-item manager's automatic equipping too.
engine::Node* cUtil::showDisableEnterRoomPopup(int seed, int deckType, bool dual) {
    engine::Node* popup = cPopupScreens::get().LimitSeedPopup(seed, deckType, dual);
    if (!popup) {
        engine::logError("cUtil::showDisableEnterRoomPopup: no seed-limit notice for seed %d", seed);
        return nullptr;
    }
    // A result of -1 means that the popup was not attached, so the caller gets a non-null pointer
    // only for a popup that was added to the scene.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_CCZqPopupEx_SeedLimitPopup,
                                                                  true) == -1)
        return nullptr;
    return popup;
}
