// The adventure map's damage components and the team-shared card skills of the in-game helper.
#include "wire/StructInfo.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cUtil.h"

namespace {

// Filled by cardOf on success alone, so after a failure the zeros remain.
struct CardFacts {
    int grade = 0;
    int type = 0;
    int level = 0;
};

// The equipped card of a seat: grade type, character type and level; false without one.
bool cardOf(const cPlayer* player, CardFacts* out) {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!player || !items) return false;
    const stCHARINFO* card = player->getCardOwnedItemInfo();
    const _ITEM_INFO* item = items->GetItemInfo(card->itemInfoUID);
    // The card's type comes from its item record, so a card whose item is unknown counts as no
    // card.
    if (!item) return false;
    out->grade = card->gradeType;
    out->type = item->characterType;
    out->level = items->GetCharacterCardLevel(item->characterType, card->gradeType, card->EnchantExp);
    return true;
}

// Reads the fourth value of the row; a missing table or row counts as 0, so a caller can add to
// the result without a check.
int userAtt(const CRgnInfo* rgn, int kind, int n) {
    const stUserAttInfo* row = rgn ? rgn->GetUserAtt(kind, n) : nullptr;
    return row ? row->iValue[3] : 0;
}

// The boss towers (squares of the top type) the slot holds with its team.
int ownedTowers(int slot) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    // The seed type is used as an index into stBlock below, so it must be in range first.
    if (!map || !room || room->seedType < 0 || room->seedType >= RGN_SEED_COUNT) return 0;
    int towers = 0;
    for (const CObjectBlock* block : CInGameData::sharedClass()->getObjectBlocks()) {
        // A null block becomes -1, and the range check on the next line skips it.
        const int square = block ? block->getBlockIndex() : -1;
        if (square < 0 || square >= RGN_MAX_SQUARES) continue;
        if (map->stBlock[room->seedType][square].iPosType == PosType_Top && block->isPNumPropertyTower_IncludeTeam(slot))
            ++towers;
    }
    return towers;
}

}  // namespace

// Works on the best value found so far: value and grade come in from the caller and change
// together when a skill of the team-mate beats them. With 10 coming in and shared skills worth 8
// and 15, value leaves as 15 with the second skill's grade. Outside a team match, or without a
// team-mate's card, both stay as they were.
void cInGameHelper::getApplyTeamSkill(int skillType, int teammateSlot, int& value, int& grade) const {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    CardFacts card;
    if (!room || room->cTeamFlag != 1 || !CheckPlayer(teammateSlot, false) || !cardOf(GetPlayerInfo(teammateSlot), &card))
        return;
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    for (int skill : {items->GetSPlusSkillUID(card.grade, card.type), items->GetSpecialSkillUID(card.grade, card.type)}) {
        if (skill <= 0 || !cUtil::IsTeamShareSkill(skill)) continue;
        const int v = cUtil::getSkillValueWithSkillType(skill, skillType, card.level, true);
        // Strictly greater, so on a tie the earlier skill keeps its grade.
        if (v > value) {
            value = v;
            grade = cUtil::getSkillGrade(skill);
        }
    }
}

// Sum of the card's grade row and level row. If either row is missing the result is 0, not the
// half that was found.
double cInGameHelper::GetCardGradeDamageValue(int slot) const {
    const CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    CardFacts card;
    if (!rgn || !cardOf(GetPlayerInfo(slot), &card)) return 0;
    const USER_ATT_DOMI* byGrade = rgn->GetUserAttDomi(1, card.grade);
    const USER_ATT_DOMI* byLevel = rgn->GetUserAttDomi(2, card.level);
    if (!byGrade || !byLevel) return 0;
    return static_cast<double>(byGrade->iValue[3]) + static_cast<double>(byLevel->iValue[3]);
}

// One damage component: a table value, for types 1, 3 and 4 a skill bonus per unit, then the
// scaling by boss towers. Type 5 is a skill value alone. Without a card the result is 0 for all
// types.
int cInGameHelper::GetDemageValue(int type, int slot) const {
    const CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    cPlayer* player = GetPlayerInfo(slot);
    CardFacts card;
    if (!rgn || !player || !cardOf(player, &card)) return 0;
    int value = 0;
    switch (type) {
    case 1: {
        value = userAtt(rgn, 1, card.grade);
        const int per = getApplySkillValue(41, slot, false);
        // The bonus grows with the grade: grade 4 and a skill value of 5 add 20.
        if (per > 0) value += card.grade * per;
        break;
    }
    case 2:
        value = userAtt(rgn, 2, card.level);
        break;
    case 3: {
        const CObjectPlayer* piece = GetPlayer(slot, false);
        // A slot without a piece counts as adventure level 1.
        const int level = piece ? piece->getAdventureLevel() : 1;
        value = userAtt(rgn, 3, level);
        const int per = getApplySkillValue(40, slot, false);
        if (per > 0) value += level * per;
        break;
    }
    case 4: {
        // Zeroed, so squares that GetOwnerStructInfo leaves alone have no owner flag and are not
        // counted.
        stSTRUCT_INFO squares[RGN_MAX_SQUARES] = {};
        GetOwnerStructInfo(squares);
        // Square records name their owner by server player number, not by slot, so the slot is
        // converted before comparing.
        const int serverPNum = GetServPNum_ByPN(slot);
        int festivals = 0;
        for (const stSTRUCT_INFO& s : squares)
            if (s.bOwnerFlag && s.bFestivalFlag && s.OwnerServPNum == serverPNum) ++festivals;
        value = userAtt(rgn, 4, festivals);
        const int per = getApplySkillValue(42, slot, false);
        if (per > 0) value += festivals * per;
        // The bound keeps the index at 8 or below: server numbers 0 to 3 read entries 5 to 8, and
        // higher ones add nothing.
        if (m_pRoomInfoAdventure && serverPNum >= 0 && serverPNum + 5 < 9) value += m_pRoomInfoAdventure->iValue[serverPNum + 5];
        break;
    }
    case 5:
        value = getApplySkillValue(44, slot, false);
        if (value < 0) value = 0;
        break;
    default:
        return 0;
    }
    const int towers = ownedTowers(slot);
    // The option is a percentage chosen by the tower count: one tower reads option 126, two read
    // 127. A value of 50 at 125 percent gives 62.5, cut to 62. Without towers the value stays as
    // it is.
    if (towers >= 1) value = static_cast<int>(value * cGlobal::sharedClass()->GetOptionData(0, 125 + towers) / 100);
    return value;
}

// Each component is scaled and cut to a whole number before it is added, so the sum can fall below
// a scaled total: two parts of 33 at 150 percent give 49 + 49 = 98, not 99.
int cInGameHelper::GetTotalDemageValue(int slot) const {
    int total = 0;
    for (int type = 1; type <= 5; ++type) total += GetDemageValue(type, slot);
    return total;
}
