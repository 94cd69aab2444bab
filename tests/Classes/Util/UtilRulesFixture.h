/*
 * Builds the records and owned things that equipment, skill and enchant tests work on, and sends
 * the table rows through the real loaders instead of filling the managers by hand. The free
 * functions make zeroed rows with a few chosen fields; the put helpers write such rows into the
 * content root and load them. The add helpers then place cards, lucky items and decks in the
 * inventory of gGlobal. SetUp must have run before any helper, as they rely on gGlobal and on the
 * two managers it hands to the inventory. Load the tables a test needs before adding items that
 * refer to their rows.
 */
#pragma once
// The account and tables the equipment, skill and enchant rules read: a fresh global state whose
// inventory uses a client item table and a skill table loaded from a temporary content root.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/cStringTable.h"

namespace rulestest {

// Fields not given here stay zero, so a rule that reads another column sees 0 until the test sets
// it.
inline _ITEM_INFO item(int id, int type, int character = 0) {
    _ITEM_INFO r = datatest::zeroed<_ITEM_INFO>();
    r.itemInfoUID = id;
    r.itemType = type;
    r.characterType = character;
    return r;
}

// The table index 1 ties the row to CardLevelExpTable_1.dat, the one threshold file putCards
// writes; another index would name a file that is not there.
inline CARD_ABILITY_INFO cardRow(int type, int maxLevel) {
    CARD_ABILITY_INFO r = datatest::zeroed<CARD_ABILITY_INFO>();
    r.characterType = type;
    r.maxEnchantLevel = maxLevel;
    r.expTableIndex = 1;
    std::snprintf(r.cardCaption, sizeof(r.cardCaption), "0");
    return r;
}

// Fills the first detail only. effect[1] and the link type stay zero, so a test of a two-detail
// skill sets them on the returned row.
inline _SKILL_UID_INFO skill(int uid, int type1, int low1, int high1, int maxEnchant) {
    _SKILL_UID_INFO r = datatest::zeroed<_SKILL_UID_INFO>();
    r.skillUID = uid;
    r.effect[0] = {type1, low1, high1};
    r.MaxEnchantNum = maxEnchant;
    return r;
}

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        gGlobal = cGlobal::sharedClass();
        gGlobal->getInventory()->setRondelItemManager(&items);
        gGlobal->getInventory()->setSkillManager(&skills);
        gDataFileMan = cDataFileManager::sharedClass();
        // Purged first so that texts set by an earlier test cannot answer a lookup in this one.
        cStringTable::purgeSharedClass();
        gStrTable = cStringTable::sharedClass();
        gStrTable->setEntries({{"-", "-"}});  // loaded: keys it lacks show as themselves
    }
    void TearDown() override {
        gStrTable = nullptr;
        gDataFileMan = nullptr;
        gGlobal = nullptr;
    }
    // A failed ASSERT here leaves only this helper, not the calling test, which runs on with the
    // table not loaded.
    void putItems(const std::vector<_ITEM_INFO>& rows) {
        root.putRecords("Data/ItemList.dat", rows);
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    }
    // The same rows in every grade; levels from the thresholds.
    void putCards(const std::vector<CARD_ABILITY_INFO>& rows, const std::vector<int32_t>& thresholds) {
        // One file for each of the grades 0 to 5, since the loader is given just the name prefix.
        for (int g = 0; g < 6; ++g)
            root.putRecords("Data/GetCardAbility_" + std::to_string(g) + ".dat", rows);
        root.putRecords("Data/CardLevelExpTable_1.dat", thresholds);
        ASSERT_TRUE(items.LoadCreateCardAbility("Data/GetCardAbility_", "Data/CardLevelExpTable_"));
    }
    void putSkills(const std::vector<_SKILL_UID_INFO>& rows) {
        std::vector<_SKILL_TYPE_INFO> types;
        // Types 0 to 40 exist before the skill rows load, so a test may use any of these numbers
        // as a detail's type.
        for (int t = 0; t <= 40; ++t) types.push_back({t, {0, 0, 0, 0}, t});
        root.putRecords("Data/SkillTypeList.dat", types);
        ASSERT_TRUE(skills.LoadSkillTypeList("Data/SkillTypeList.dat"));
        root.putRecords("Data/SkillUIDList.dat", rows);
        ASSERT_TRUE(skills.LoadSkillUIDList("Data/SkillUIDList.dat"));
    }
    // Both use limits are -1, the value these tests use for an item that does not run out. The
    // level is not passed in; exp is stored for the thresholds to judge.
    cRondelItem* addCard(int64_t uid, int itemId, int grade, int exp, int maxEnchant = 10) {
        stRONDEL_ITEM r = datatest::zeroed<stRONDEL_ITEM>();
        r.OwnedItemUID = uid;
        r.ItemInfoUID = itemId;
        r.gradeType = grade;
        r.shUseDay = -1;
        r.shUseNum = -1;
        r.EnchantExp = exp;
        r.MaxEnchantNum = maxEnchant;
        return gGlobal->getInventory()->AddItem(&r, false);
    }
    cSkillItem* addLucky(int64_t uid, int skillUID, int enchant) {
        OWNED_SKILL_INFO r{};
        r.ownedSkillUID = uid;
        r.SkillUID = skillUID;
        r.enchantNum = enchant;
        r.ExpireDate = -1;
        r.RemainCount = -1;
        return gGlobal->getInventory()->AddSkillItem(&r);
    }
    cDeckInfo* addDeck(int type, int num, bool main, int64_t card, std::vector<int64_t> lucky = {}) {
        stDECK_INFO d = datatest::zeroed<stDECK_INFO>();
        d.DeckType = type;
        d.DeckNum = num;
        d.MainDeck = main ? 1 : 0;
        d.OwnedCardUID = card;
        // Takes at most four lucky items and drops further ones; places not given keep uid 0.
        for (size_t i = 0; i < lucky.size() && i < 4; ++i) d.OwnedSkillUID[i] = lucky[i];
        return gGlobal->getInventory()->addDeckInfo(d);
    }

    datatest::ContentRoot root;
    RondelItemManagerClient items;
    SkillManagerClient skills;
};

}  // namespace rulestest
