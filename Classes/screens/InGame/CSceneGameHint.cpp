// After a lost match: what the winner brought that I lacked, for the losing-streak offer.
#include <vector>

#include "CSceneGame.h"
#include "cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/SkillRecords.h"

namespace {
constexpr int kItemTypeDice = 3;
constexpr int kSkillSlots = 4;

// Without an inventory the list is empty, so displayIndex finds nothing and ownsLaterDice is
// false.
std::vector<const _ITEM_INFO*> diceInDisplayOrder() {
    std::vector<const _ITEM_INFO*> dice;
    if (cInventory* inventory = cGlobal::sharedClass()->getInventory())
        inventory->GetItemTypeItemListDisplayOrder(kItemTypeDice, dice);
    return dice;
}

// Gives the zero-based place of a dice in the display order, skipping null entries, or -1 when it
// is not listed. diceCode relies on -1 to tell unlisted dice from the first one.
int displayIndex(const std::vector<const _ITEM_INFO*>& dice, int itemId) {
    for (size_t i = 0; i < dice.size(); ++i)
        if (dice[i] && dice[i]->itemInfoUID == itemId) return static_cast<int>(i);
    return -1;
}

// Whether the inventory holds a dice other than the first of the display order.
bool ownsLaterDice(const std::vector<const _ITEM_INFO*>& dice) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return false;
    for (size_t i = 1; i < dice.size(); ++i)
        if (dice[i] && inventory->GetItemForItemInfoUID(dice[i]->itemInfoUID)) return true;
    return false;
}

// Grade decides before enchant: grade 3 with enchant 9 against grade 4 with enchant 0 gives 1.
// Enchant counts at equal grades only, so a higher grade of mine gives 0 even with a lower
// enchant.
int cardCode(const stCHARINFO& mine, const stCHARINFO& winner) {
    if (mine.gradeType < winner.gradeType) return 1;
    if (mine.gradeType == winner.gradeType && mine.EnchantNum < winner.EnchantNum) return 2;
    return 0;
}

// For the same dice only the enchant can give a code, 4. For different dice the place in the
// display order stands for strength: mine at 2 and the winner's at 5 gives 3, the reverse gives 0.
// A dice missing from the list gives 0 as well.
int diceCode(const std::vector<const _ITEM_INFO*>& dice, const stCHARINFO& mine, const stCHARINFO& winner) {
    if (mine.EquipDiceItemInfoUID == winner.EquipDiceItemInfoUID)
        return mine.EquipDiceEnchantNum < winner.EquipDiceEnchantNum ? 4 : 0;
    const int a = displayIndex(dice, mine.EquipDiceItemInfoUID);
    const int b = displayIndex(dice, winner.EquipDiceItemInfoUID);
    return a >= 0 && b >= 0 && a < b ? 3 : 0;
}

struct SkillSums {
    int levels = 0;
    int enchants = 0;
    int count = 0;
};

// Over the equipped slots: (lucky-item grade + 1), (enchant + 1) and the number of items.
SkillSums skillSums(const USERINFO& user) {
    SkillSums sums;
    const cGlobal* global = cGlobal::sharedClass();
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        const OWNED_SKILL_INFO& item = user.skillSlotinfo[slot];
        const int32_t skill = item.SkillUID;
        if (skill <= 0) continue;
        const _SKILL_UID_INFO* row = global->getSkillUIDInfo(skill);
        // An item without a data row counts as grade 0 and still adds 1. Two items of grades 2 and
        // 0 with enchants 3 and 1 sum to levels 4, enchants 6, count 2.
        sums.levels += (row ? row->itemGrade : 0) + 1;
        sums.enchants += item.enchantNum + 1;
        ++sums.count;
    }
    return sums;
}
}  // namespace

// Returns the first difference found, or 0 when there is none. A player who owns a dice beyond the
// first is compared by card before dice, others by dice before card; the equipped skills matter
// only when both give 0.
int CSceneGame::compareEquipment(const cPlayer& mine, const cPlayer& winner) {
    const USERINFO* me = mine.GetUserInfo();
    const USERINFO* other = winner.GetUserInfo();
    const std::vector<const _ITEM_INFO*> dice = diceInDisplayOrder();
    const int card = cardCode(me->stCharInfo, other->stCharInfo);
    const int equipped = diceCode(dice, me->stCharInfo, other->stCharInfo);
    const bool cardFirst = ownsLaterDice(dice);
    const int first = cardFirst ? card : equipped;
    if (first != 0) return first;
    const int second = cardFirst ? equipped : card;
    if (second != 0) return second;
    const SkillSums a = skillSums(*me);
    const SkillSums b = skillSums(*other);
    if (a.levels < b.levels) return 5;
    if (a.enchants < b.enchants) return 6;
    // Reached when fewer items still match the winner's sums: one item of grade 3 and enchant 3
    // sums to 4 and 4, two plain ones to 2 and 2.
    if (a.count < b.count) return 7;
    return 0;
}

void CSceneGame::compareWinnerAndSetCCMInfo() {
    cGlobal* global = cGlobal::sharedClass();
    if (!global->getShowLosingStreakPopup()) return;
    // Clearing comes before the early returns below, so a match without a usable winner does not
    // keep the previous match's result.
    global->clearCCMInfo();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const cPlayer* me = helper->GetMyPlayerInfoInGame();
    if (!me) me = global->GetMyPlayerInfoInLobby();
    if (!me) return;
    const SceneGameOverRecord* winner = nullptr;
    for (const SceneGameOverRecord& record : m_gameOver)
        if (record.userUID > 0 && record.rank == 0) {
            winner = &record;
            break;
        }
    if (!winner || winner->userUID == me->GetUserInfo()->userUID) return;
    const cPlayer* other = helper->GetPlayerInfo(helper->GetPlayerPNum(winner->userUID));
    if (!other || other == me) return;
    cGlobal::stCCMInfo info;
    info.CCMtype = compareEquipment(*me, *other);
    info.bUse = info.CCMtype != 0;
    global->setCCMInfo(info);
}
