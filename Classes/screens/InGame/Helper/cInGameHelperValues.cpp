// Skill and damage values of the in-game helper: the skill value a slot applies, from its card,
// its card's buff, its equipped lucky items, its team-mate and what the match applied.
#include <cstring>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cUtil.h"

namespace {

// With a higher slot count getApplyEquipSkill skips all the items; it does not take the first
// four.
constexpr int kMaxEquippedSkills = 4;
constexpr int kBuffSkillKind = 13;  // the buff ability row's granted skill

struct EquippedCard {
    int grade = 0;
    int type = 0;
    int level = 0;
};

// Writes to out only when the player, the item manager, the card and its item record all exist; on
// false the caller's card is unchanged.
bool equippedCard(const cPlayer* player, EquippedCard* out) {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!player || !items) return false;
    const stCHARINFO* card = player->getCardOwnedItemInfo();
    const _ITEM_INFO* item = card ? items->GetItemInfo(card->itemInfoUID) : nullptr;
    if (!item) return false;
    out->grade = card->gradeType;
    out->type = item->characterType;
    out->level = items->GetCharacterCardLevel(item->characterType, card->gradeType, card->EnchantExp);
    return true;
}

// Keeps the maximum and the grade of the skill that gave it. A candidate equal to the current
// value changes nothing, so the order of the calls decides whose grade stays on a tie.
void raise(int candidate, int skill, int& value, int& grade) {
    if (candidate <= value) return;
    value = candidate;
    grade = cUtil::getSkillGrade(skill);
}

// The buffer is zeroed and one byte longer than the 64-byte field, so the text ends properly even
// when the field is full.
std::string changeText(const stSKillEffectChangeInfo* info, int offset) {
    char text[65] = {};
    std::memcpy(text, info->raw + offset, 64);
    return text;
}

}  // namespace

// Replaces what was stored for this type and slot; values do not add up. An invalid slot is
// ignored.
void cInGameHelper::setApplySkillValue(int skillType, int slot, int value) {
    if (slot < 0 || slot >= kSlots) return;
    m_applySkill[slot][skillType] = value;
}

// The result is the largest of the sources, not their sum: card 10, buff 15, items 12 and a stored
// 20 give 20. It starts at 0, so a negative skill value never comes out. Types outside 1 to 2000
// and invalid slots give 0.
int cInGameHelper::getApplySkillValue(int skillType, int slot, bool withTeam) const {
    if (skillType < 1 || skillType > 2000 || slot < 0 || slot >= kSlots) return 0;
    int value = 0;
    int grade = 0;
    getApplyCharacterSkill(skillType, slot, value, grade);
    getApplyUserBuffSkill(skillType, slot, value, grade);
    getApplyEquipSkill(skillType, slot, value, grade);
    // Team skills join on request only; the damage components ask without them, the base camp
    // total with them.
    if (withTeam) getApplyTeamSkill(skillType, getTeamPlayerNum(slot), value, grade);
    auto it = m_applySkill[slot].find(skillType);
    // The grade is not updated here, since it is local and not returned.
    if (it != m_applySkill[slot].end() && it->second > value) value = it->second;
    return value;
}

void cInGameHelper::getApplyCharacterSkill(int skillType, int slot, int& value, int& grade) const {
    EquippedCard card;
    if (!equippedCard(GetPlayerInfo(slot), &card)) return;
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    // Both skills of the card compete through raise; an id of 0 or below means that the card has
    // none of that kind.
    for (int skill : {items->GetSPlusSkillUID(card.grade, card.type), items->GetSpecialSkillUID(card.grade, card.type)}) {
        if (skill <= 0) continue;
        raise(cUtil::getSkillValueWithSkillType(skill, skillType, card.level, true), skill, value, grade);
    }
}

void cInGameHelper::getApplyUserBuffSkill(int skillType, int slot, int& value, int& grade) const {
    cPlayer* player = GetPlayerInfo(slot);
    EquippedCard card;
    if (!equippedCard(player, &card)) return;
    // The manager and the player can be used unchecked here, because equippedCard has just
    // returned true for them.
    const BUFF_ABILITY_INFO* buff =
        cGlobal::sharedClass()->getRondelItemManager()->GetBuffAbilityInfo(player->GetCardBuffInfo()->BuffUID);
    if (!buff) return;
    const int skill = buff->ability[kBuffSkillKind].Value;
    // The card must have reached the level the buff row asks for: with Level 3, a level 2 card
    // gets nothing.
    if (card.level < buff->ability[kBuffSkillKind].Level || skill < 1) return;
    raise(cUtil::getSkillValueWithSkillType(skill, skillType, card.level, false), skill, value, grade);
}

void cInGameHelper::getApplyEquipSkill(int skillType, int slot, int& value, int& grade) const {
    cPlayer* player = GetPlayerInfo(slot);
    if (!player) return;
    const int count = player->GetUserInfo()->activeSlotNum;
    if (count > kMaxEquippedSkills) return;
    for (int i = 0; i < count; ++i) {
        const OWNED_SKILL_INFO* item = player->getSkillItemOwnedItemInfo(i);
        if (!item || item->SkillUID <= 0) continue;
        raise(cUtil::getSkillValueWithSkillType(item->SkillUID, skillType, item->enchantNum, false), item->SkillUID, value,
              grade);
        // An item can offer two candidates: its skill's value at its enchant level, and its own
        // subValue when the subtype is the type asked for. They compete and are not added: 10 and
        // 15 give 15.
        if (item->subType == skillType) raise(item->subValue, item->SkillUID, value, grade);
    }
}

// Null when the tables, the player or a matching change record is absent. The record is found by
// skill, value, the player's character type and key.
CCZqSpriteACT* cInGameHelper::GetSkillEffectFromChangeInfo(SKILL_TYPE skill, int value, int slot, const std::string& key) const {
    cDataFileManager* files = gDataFileMan;
    cPlayer* player = GetPlayerInfo(slot);
    if (!files || !player) return nullptr;
    const stSKillEffectChangeInfo* info = files->getSkillChangeInfo(skill, value, cUtil::GetCharType(player), key.c_str());
    if (!info) return nullptr;
    // The file field begins at 76 and the scene field right after it, at 76 + 64 = 140.
    const std::string file = changeText(info, 76);
    const std::string scene = changeText(info, 140);
    return CCZqSpriteACT::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
}
