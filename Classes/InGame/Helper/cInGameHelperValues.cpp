// Skill and damage values of the in-game helper.
#include "InGame/cInGameHelper.h"

void cInGameHelper::setApplySkillValue(int skillType, int slot, int value) {
    if (slot < 0 || slot >= kSlots) return;
    m_applySkill[slot][skillType] = value;
}

// A skill with no entry reads 0, the same as a stored 0. The lookup uses find, so reading adds no
// entry to the map.
int cInGameHelper::getApplySkillValue(int skillType, int slot, bool) const {
    if (skillType < 1 || skillType > 2000 || slot < 0 || slot >= kSlots) return 0;
    auto it = m_applySkill[slot].find(skillType);
    return it == m_applySkill[slot].end() ? 0 : it->second;
}
