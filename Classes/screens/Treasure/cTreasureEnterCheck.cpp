/*
 * Answers whether cards, dice, lucky items and difficulties are allowed in the treasure mode,
 * reading the global account data afresh on each call and changing none of it. The card check
 * builds up from small tests: isListableCard covers the lasting properties, isResting the passing
 * one, and isTreasurePossibleUseCard counts the cards that pass both. Entry is a separate path,
 * where GetCheckDifficultToEnterType gives a verdict and ShowTreasureErrorMessage turns it into a
 * box through ErrorTextKey.
 */
#include "cTreasureEnterCheck.h"

#include <string>
#include <vector>

#include "screens/League/cTreasureInGameScene.h"
#include "screens/Scene/cSceneManager.h"
#include "shell/cSceneNavigator.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/ItemTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillRecords.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cMessageBox.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {
constexpr int kCharacterCardType = 2;
constexpr int kDiceType = 3;
constexpr int kExcludedDice = 60009;
constexpr int kFullDiceEnchant = 9;
constexpr int kMessageBoxType = 13;

int64_t option(int key) { return cGlobal::sharedClass()->GetOptionData(0, key); }
}  // namespace

bool cTreasureEnterCheck::isGradeUseDifficulty(int type, int grade) {
    // For type 5, grades 2 to 4 pass and grade 5 fails; grade 1 fails for every type.
    const int top = type == 4 ? 3 : type == 5 ? 4 : 5;
    return grade >= 2 && grade <= top;
}

bool cTreasureEnterCheck::isMaxLevelCardUsedOption(int type, const cRondelItem* card) {
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    const TREASURE_DIFFICULY_OPTION* row = tables ? tables->GetTreasureDifficultyOption(type) : nullptr;
    // Without tables, without a row or with the switch at another value there is no full-level
    // demand, so the card passes.
    if (row && row->fullLevelOnOff == 1) return cUtil::isMaxEnchantCard(card);
    return true;
}

bool cTreasureEnterCheck::isResting(const cRondelItem* item, bool defence) {
    // No item counts as resting, so a caller that only asks for non-resting items rejects it.
    if (!item) return true;
    const stRONDEL_ITEM* owned = item->GetHaveItem();
    const int64_t until = defence ? owned->treasureDefLimitTime : owned->treasureDieItemLimitTime;
    // The end time itself is no longer rest: with an end of 1000, time 999 still rests and 1000
    // does not.
    return cGlobal::sharedClass()->getServerTime() < until;
}

bool cTreasureEnterCheck::isListableCard(int type, const cRondelItem* card) {
    if (!card) return false;
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* info = card->getItemInfo();
    // Missing table data rejects the card here, unlike in isMaxLevelCardUsedOption, where it lets
    // the card pass.
    if (!tables || !info) return false;
    const stRONDEL_ITEM* owned = card->GetHaveItem();
    const int grade = owned->gradeType;
    if (tables->GetCharacterTypePropertyInfo(info->characterType, grade) == 1) return false;
    if (!isMaxLevelCardUsedOption(type, card)) return false;
    // Both values must be negative for an unlimited card; 0 already counts as a limit.
    if (owned->shUseDay >= 0 || owned->shUseNum >= 0) return false;  // a use-day or use-count limit
    return isGradeUseDifficulty(type, grade);
}

bool cTreasureEnterCheck::isTreasurePossibleUseCard(int type, bool defence) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return false;
    std::vector<int64_t> cards;
    inventory->GetHaveItemList(kCharacterCardType, cards, 0);
    int usable = 0;
    for (int64_t uid : cards) {
        const cRondelItem* card = inventory->GetItem(uid);
        // The increment comes last in the condition, so a card is counted only after both tests
        // pass, and the search ends at the card that reaches the needed number.
        if (isListableCard(type, card) && !isResting(card, defence) && ++usable >= MAX_TREASURE_CARD) return true;
    }
    return false;
}

bool cTreasureEnterCheck::isTreasurePossibleUseDice(bool defence) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return false;
    std::vector<const _ITEM_INFO*> dice;
    inventory->GetItemTypeItemListDisplayOrder(kDiceType, dice);
    for (const _ITEM_INFO* info : dice) {
        if (!info || info->itemInfoUID == kExcludedDice) continue;
        const cRondelItem* owned = inventory->GetItemForItemInfoUID(info->itemInfoUID);
        if (owned && owned->GetHaveItem()->EnchantNum == kFullDiceEnchant && !isResting(owned, defence)) return true;
    }
    return false;
}

bool cTreasureEnterCheck::isTreasureUseLuckyItem(long long ownedSkillUID) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    cSkillItem* item = inventory ? inventory->GetSkillItem(ownedSkillUID) : nullptr;
    const _SKILL_UID_INFO* skill = item ? item->getSkillInfo() : nullptr;
    if (!skill) return false;
    const int kind = skill->treasureType;
    // Ruled out before the switch, so this kind is refused in the in-game scene as well.
    if (kind == TR_ONLY_IN_GAME) return false;
    switch (cSceneNavigator::get().getCurSceneID()) {
    case SCENE_TREASURE_SELECT: return kind == TR_BOTH_PVE_PVE || kind == TR_ONLY_PVE;
    case SCENE_TREASUREPVPDEFEND: return kind == TR_ONLY_DEFENCE;
    case SCENE_TREASUREPVPATTACK: return kind == TR_BOTH_PVE_PVE || kind == TR_ONLY_PVP;
    case SCENE_TREASURE_INGAME: {
        // The duel takes the kinds of the mode its ready record names.
        auto* duel = dynamic_cast<cTreasureInGameScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_TREASURE_INGAME));
        // Without a duel scene pve is false and the PvP kinds apply.
        const bool pve = duel && duel->getReadyInfo().isPve == 1;
        return kind == TR_BOTH_PVE_PVE || kind == (pve ? TR_ONLY_PVE : TR_ONLY_PVP);
    }
    default: return false;
    }
}

// The pve flag wins when both flags are set, and with neither the registered defence difficulty is
// checked. A stored difficulty of 0 means none is fixed yet: asking for 2 gives ENTER_OK against 0
// but a refusal against 3. The day count matters only when the asked difficulty equals the stored
// one.
int cTreasureEnterCheck::GetCheckDifficultToEnterType(int difficulty, bool pve, bool pvp) {
    const TREASURE_LOGIN_INFO* info = cTreasureExternInfo::sharedClass()->getTreasureLoginInfo();
    if (pve) {
        const int32_t today = info->treasureAttUser.pveTodayDifficulty;
        if (difficulty != today) return today > 0 ? ENTER_OTHER_PVE_DIFFICULTY : ENTER_OK;
        if (info->treasureAttUser.pveDayCount >= option(Type_Max_Today_Pve)) return ENTER_NO_PVE_COUNT;
        // Reached only with tries left; with today at 2 and a cleared difficulty of 1 the verdict
        // is ENTER_PVE_NOT_CLEARED.
        if (info->treasureAttUser.pveClearDifficulty < today) return ENTER_PVE_NOT_CLEARED;
        return ENTER_OK;
    }
    if (pvp) {
        const int32_t today = info->treasureAttUser.pvpTodayDifficulty;
        if (difficulty != today) return today > 0 ? ENTER_OTHER_PVP_DIFFICULTY : ENTER_OK;
        if (info->treasureAttUser.pvpDayCount >= option(Type_Max_Today_Pvp)) return ENTER_NO_PVP_COUNT;
        return ENTER_OK;
    }
    const int32_t registered = info->treasureDefUser.difficulty;
    if (difficulty != registered) return registered > 0 ? ENTER_OTHER_DEFENCE_DIFFICULTY : ENTER_OK;
    return ENTER_OK;
}

const char* cTreasureEnterCheck::ErrorTextKey(int verdict) {
    switch (verdict) {
    case ENTER_OTHER_PVE_DIFFICULTY:
    case ENTER_OTHER_PVP_DIFFICULTY: return "s7639";
    case ENTER_OTHER_DEFENCE_DIFFICULTY: return "s7640";
    case ENTER_NO_PVE_COUNT: return "s7644";
    case ENTER_NO_PVP_COUNT: return "s7645";
    default: return "";
    }
}

void cTreasureEnterCheck::ShowTreasureErrorMessage(int verdict) {
    const char* key = ErrorTextKey(verdict);
    // An empty key marks a verdict with nothing to show, ENTER_OK among them.
    if (!*key) return;
    if (verdict != ENTER_NO_PVP_COUNT) {
        cMessageBox::ShowMessageBoxForPopupManager(kMessageBoxType, key, "");
        return;
    }
    // The filled text goes in as its own key: a text the table does not hold shows as itself.
    std::string text = cStringTable::sharedClass()->getText(key).str();
    // With a daily limit of 5 the placeholder becomes "5".
    ReplaceAll(text, "##playable##", std::to_string(option(Type_Max_Today_Pvp)));
    cMessageBox::ShowMessageBoxForPopupManager(kMessageBoxType, text.c_str(), "");
}
