// The face markers of owned cards and lucky items: which small covers (class, event, sockets,
// property, level or enchant) a card or lucky-item face shows.
#include "model/Card/cAlbumManager.h"
#include "OwnedItems.h"
#include "cGlobal.h"
#include "cJewelManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillRecords.h"
#include "model/cUtil.h"

namespace {
// Marker kinds and the positions they take on a face.
constexpr int kKindClass = 3, kPosClass = 0;
// The position is the map key and the kind is part of the stored value, so the two numberings
// differ: property is kind 6 at position 4, socket kind 7 at position 3.
constexpr int kKindEvent = 4, kPosEvent = 1;
constexpr int kKindLevel = 5, kPosLevel = 2;
constexpr int kKindSocket = 7, kPosSocket = 3;
constexpr int kKindProperty = 6, kPosProperty = 4;
constexpr int kGradeS = 4;
constexpr int Card_Property_None = 0;
}  // namespace

// Grade and level come from the owned record, while the character type comes from the item row, so
// the row must be resolved before the level can be computed from EnchantExp.
void cRondelItem::addOptionCoverInfo(CoverOptionMap& map) const {
    cGlobal* global = cGlobal::sharedClass();
    RondelItemManager* items = global->getRondelItemManager();
    if (!global->getInventory() || !items) return;
    const _ITEM_INFO* row = getItemInfo();
    if (!row || cUtil::isDefaultItemInfo(row)) return;
    const int type = row->characterType;
    const int grade = m_item.gradeType;
    const int level = items->GetCharacterCardLevel(type, grade, m_item.EnchantExp);

    if (grade >= kGradeS) addOptionCoverInfo(map, kKindClass, 0, kPosClass);
    const int eventValue = cUtil::CheckAllTypeEventItemCard(m_item.ItemInfoUID, grade, level, false, false);
    // A collection card gets the event marker even when its event value is 0; the marker then
    // carries that 0.
    if (eventValue != 0 || cAlbumManager::sharedClass()->CheckCollectionCard(m_item.OwnedItemUID))
        addOptionCoverInfo(map, kKindEvent, eventValue, kPosEvent);
    // Either a bound jewel or a type and grade with an extended socket is enough for the one
    // socket marker.
    if (cJewelManager::sharedClass()->GetJewelBindItem(m_item.OwnedItemUID) || items->IsMixExtendSocket(type, grade))
        addOptionCoverInfo(map, kKindSocket, 0, kPosSocket);
    if (items->GetCharacterTypePropertyInfo(type, grade) != Card_Property_None)
        addOptionCoverInfo(map, kKindProperty, 0, kPosProperty);
    // Level 1 is the unmarked starting level, so a card at level 2 shows the marker.
    if (level != 1) addOptionCoverInfo(map, kKindLevel, 0, kPosLevel);
}

// Uses the cached skill row instead of a table lookup and places its markers through the card
// class's static helper, so both faces share the same positions. Enchant counts from 0 here, so
// the level marker appears from 1 on, unlike the card's level test.
void cSkillItem::addOptionCoverInfo(CoverOptionMap& map) const {
    if (!m_SkillInfo || cUtil::IsDefaultSkillUIDInfo(m_SkillInfo)) return;
    if (m_SkillInfo->itemGrade >= kGradeS) cRondelItem::addOptionCoverInfo(map, kKindClass, 0, kPosClass);
    const int eventValue = cUtil::CheckAllTypeEventItemSkill(m_item.SkillUID, m_item.enchantNum, false, false);
    if (eventValue != 0) cRondelItem::addOptionCoverInfo(map, kKindEvent, eventValue, kPosEvent);
    if (m_item.enchantNum >= 1) cRondelItem::addOptionCoverInfo(map, kKindLevel, 0, kPosLevel);
}
