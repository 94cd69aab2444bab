// The seed checks that explain a refusal: each shows one common message box (type 6) through
// the popup manager and answers false. Only screens ask them, and they build with the screens;
// the silent checks and the seed-limit popup are in cUtilEquipLimit.cpp.
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cPlayer.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "ui/Text/StringUtil.h"
#include "cMessageBox.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"

namespace {

constexpr int kRefusalBoxType = 6;
constexpr int kExpiredItemResultCode = 1165;
constexpr int kLuckySlots = 4;

// The filled text is shown as it is: it never goes back through the key lookup.
void showRefusal(const std::string& body) {
    // The box is created without a parent and reaches the screen through the popup manager; if
    // creation fails, the refusal stands without a message.
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(kRefusalBoxType, ZqString(body), ZqString(""));
    if (box) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, -1, true);
}

using uitext::text;

std::string hourText(int hour) {
    // Hour 9 becomes "9:00". The longest int takes 11 characters, which with ":00" and the NUL
    // makes 15, so the buffer holds any value.
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%d:%02d", hour, 0);
    return buf;
}

std::string grade(int g) { return cUtil::GetGradeString(g).str(); }

RondelItemManager* itemTables() {
    cInventory* inv = gGlobal ? gGlobal->getInventory() : nullptr;
    return inv ? inv->getRondelItemManager() : nullptr;
}

// Null also when the account, inventory or tables are missing; the checks below take that as a
// refusal and show no box.
LimitEquipInfo* seedRow(int seed) {
    RondelItemManager* tables = itemTables();
    return tables ? tables->GetLimitEquipSeedMap(seed) : nullptr;
}

}  // namespace

bool cUtil::CheckSeedCondition(int seed, bool checkOpenTime) {
    // The checks run in a fixed order: opening hours, account level, lucky items, card limit, card
    // expiry. The first failure decides which message appears, and the later checks are not made.
    LimitEquipInfo* row = seedRow(seed);
    if (!row) return false;
    if (checkOpenTime && !IsOnSeedOpenTime(seed)) {
        showRefusal(GetSeedOpenTimeText(seed));
        return false;
    }
    cPlayer* me = gGlobal ? gGlobal->GetMyPlayerInfoInLobby() : nullptr;
    // Without an account the level counts as 0.
    if (!checkEnterRoomAccount(seed, gGlobal ? gGlobal->GetMyLevel() : 0)) {
        ShowSeedConditionPopup(row, seed);
        return false;
    }
    // This check shows its own box when it refuses, so nothing is shown here; a message at this
    // point would put a second box over the first. It also refuses when there is no player, so the
    // code below it has one.
    if (!CheckSeedConditionLuckyItem(seed)) return false;
    const int64_t card = me ? me->getCardOwnedItemUID() : 0;
    if (!checkLimitEquipCard(seed, card)) {
        ShowSeedConditionPopup(row, seed);
        return false;
    }
    // Comes after the limit check, so a card that breaks the limit and has also expired gets the
    // seed's condition text.
    if (checkExpiredCard(card, false)) {
        showRefusal(GetStringForResultCode(kExpiredItemResultCode).str());
        return false;
    }
    return true;
}

bool cUtil::CheckSeedConditionLuckyItem(int seed) {
    LimitEquipInfo* row = seedRow(seed);
    cPlayer* me = gGlobal ? gGlobal->GetMyPlayerInfoInLobby() : nullptr;
    if (!row || !me) return false;
    for (int i = 0; i < kLuckySlots; ++i) {
        // Expiry is tested on all four slots before the seed's limits, the reverse of the order
        // used for the card.
        if (checkExpiredLuckyItem(me->getSkillItemOwnedItemUID(i), false)) {
            showRefusal(GetStringForResultCode(kExpiredItemResultCode).str());
            return false;
        }
    }
    if (checkLimitEquipSkill(seed)) return true;
    ShowSeedConditionPopup(row, seed);
    return false;
}

bool cUtil::CheckDeckSeedConditionLuckyItem(int seed, int cardGrade, cDeckInfo* deck) {
    // Works like CheckSeedConditionLuckyItem but reads the slots of the given deck instead of the
    // player's equipped items. cardGrade matters only to the deck limit check; the expiry loop
    // does not use it.
    LimitEquipInfo* row = seedRow(seed);
    if (!row || !deck) return false;
    for (int i = 0; i < kLuckySlots; ++i) {
        const int64_t uid = deck->GetDeckInfo()->OwnedSkillUID[i];
        if (checkExpiredLuckyItem(uid, false)) {
            showRefusal(GetStringForResultCode(kExpiredItemResultCode).str());
            return false;
        }
    }
    if (checkDeckLimitEquipSkill(seed, cardGrade, deck)) return true;
    ShowSeedConditionPopup(row, seed);
    return false;
}

std::string cUtil::GetSeedOpenTimeText(int seed) {
    std::string body = text("tr4834");
    // Without the server clock there is no weekday to name hours for: the text stays as it is.
    if (gGlobal) {
        // tm_wday counts from 0 for Sunday, so the hours are those of the server's current
        // weekday. Hours of 9 and 23 fill the text with "9:00" and "23:00".
        const SeedOpenTime hours = GetSeedOpenTime(seed, gGlobal->getNowTime()->tm_wday);
        ReplaceAll(body, "##StartTime##", hourText(hours.openHour));
        ReplaceAll(body, "##EndTime##", hourText(hours.closeHour));
    }
    return body;
}

void cUtil::ShowSeedConditionPopup(LimitEquipInfo* row, int seed) {
    // An empty text means that no wording matches the row, so no box opens; the calling check
    // still answers false.
    const std::string body = GetSeedConditionText(row, seed);
    if (!body.empty()) showRefusal(body);
}

std::string cUtil::GetSeedConditionText(const LimitEquipInfo* row, int seed) {
    if (!row) return std::string();
    const int accountMin = row->AccountMin;
    const int skillMax = row->SkillMax;
    const int cardMax = row->CharacterMax;
    const char* key = nullptr;
    // The key depends on which limits the row sets, and seed 0 has its own pair. With AccountMin
    // 0, SkillMax 3 and CharacterMax 4, seed 5 gives tr4912 and seed 0 gives tr5705; raising
    // AccountMin to 10 gives tr4911 and tr5704. A row with just one of the two maxima set matches
    // no branch and yields an empty text.
    if (seed != 0) {
        if (accountMin > 0 && skillMax == 0 && cardMax == 0) key = "tr4913";
        else if (accountMin > 0 && skillMax >= 1 && cardMax > 0) key = "tr4911";
        else if (accountMin == 0 && skillMax > 0 && cardMax > 0) key = "tr4912";
    } else if (skillMax > 0 && cardMax > 0) {
        if (accountMin == 0) key = "tr5705";
        else if (accountMin >= 1) key = "tr5704";
    }
    if (!key) return std::string();
    std::string body = text(key);
    // The same replacements run for whichever key was chosen, so a text may use just the
    // placeholders it needs.
    ReplaceAll(body, "##PlayerLevel##", std::to_string(accountMin));
    ReplaceAll(body, "##MinorCharGrade##", grade(row->CharacterMin));
    ReplaceAll(body, "##MaxCharGrade##", grade(cardMax));
    ReplaceAll(body, "##MinorPendantGrade##", grade(row->SkillMin));
    ReplaceAll(body, "##MaxPendantGrade##", grade(skillMax));
    ReplaceAll(body, "##PendantAmount##", std::to_string(row->SkillCount));
    return body;
}
