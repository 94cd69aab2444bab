/*
 * Gives account tests a googletest fixture in which the game's own loaders read small tables that
 * the test has written itself. The row helpers fill zeroed records, the put helpers write them as
 * files under a temporary root and load them through the managers, and the add helpers then place
 * owned cards and skills in the shared inventory. SetUp hangs new item and skill managers on that
 * inventory, so tables must be put after it has run. Each put helper asserts that its load
 * succeeded, but a fatal assertion in a helper leaves only the helper, and the test body goes on.
 */
#pragma once
// A fresh client state over a temporary content root with small item, card, skill and display
// tables: the account model's rules read them through the inventory's managers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Log.h"

namespace accounttest {

// A row of the all-rank reward tables: a rank (or percent) band and its emblem.
inline ALLRANK_REWARD_INFO rankRow(int minRank, int maxRank, const char* emblem) {
    ALLRANK_REWARD_INFO r = datatest::zeroed<ALLRANK_REWARD_INFO>();
    r.minRank = minRank;
    r.maxRank = maxRank;
    // Cuts an emblem name that is longer than the field and still ends it with a null.
    std::snprintf(r.emblem, sizeof(r.emblem), "%s", emblem);
    return r;
}

// A card row of the ability table: character type, property, max level, experience table 1.
struct CardKind {
    // The grade is not stored in the row: putCardKinds uses it to choose the file the row goes
    // into.
    int characterType;
    int grade;
    int property;
};

// The fixture owns the two managers and the inventory only borrows them, from SetUp to TearDown. A
// derived fixture that overrides either method has to call this one too.
class AccountTables : public ::testing::Test {
protected:
    void SetUp() override {
        g = cGlobal::sharedClass();
        gGlobal = g;
        // The lambda reads the member on each call, so a test moves the device clock just by
        // changing it.
        g->setDeviceClock([this] { return now; });
        inv = g->getInventory();
        gDataFileMan = cDataFileManager::sharedClass();
        // The data-file manager is shared, so tables loaded by an earlier test are dropped before
        // this one starts.
        gDataFileMan->clearData();
        items = new RondelItemManager();
        skills = new SkillManager();
        inv->setRondelItemManager(items);
        inv->setSkillManager(skills);
    }
    void TearDown() override {
        // Detached before the deletes below, so that the inventory is not left pointing at a
        // destroyed manager.
        inv->setRondelItemManager(nullptr);
        inv->setSkillManager(nullptr);
        delete items;
        delete skills;
        gDataFileMan = nullptr;
        gGlobal = nullptr;
    }

    static _ITEM_INFO itemRow(int id, int type, int character = 0) {
        _ITEM_INFO r = datatest::zeroed<_ITEM_INFO>();
        r.itemInfoUID = id;
        r.itemType = type;
        r.characterType = character;
        return r;
    }
    void putItems(const std::vector<_ITEM_INFO>& rows) {
        root.putRecords("Data/ItemList.dat", rows);
        ASSERT_TRUE(items->LoadItemInfoList("Data/ItemList.dat"));
    }
    // Levels from experience: 1 below 100, 2 from 100, 3 from 250 (the maximum).
    void putCardKinds(const std::vector<CardKind>& kinds) {
        // Writes one file for each grade from 0 to 5, with no rows when no kind has that grade. A
        // kind {10, 2, 1} ends up in GetCardAbility_2.dat alone, and a kind whose grade is outside
        // 0 to 5 is written nowhere.
        for (int g = 0; g < 6; ++g) {
            std::vector<CARD_ABILITY_INFO> rows;
            for (const CardKind& k : kinds) {
                if (k.grade != g) continue;
                CARD_ABILITY_INFO r = datatest::zeroed<CARD_ABILITY_INFO>();
                r.characterType = k.characterType;
                // Equals the number of thresholds in the experience table written below, so change
                // the two together.
                r.maxEnchantLevel = 3;
                // Matches the suffix of CardLevelExpTable_1.dat, the one experience table this
                // helper writes.
                r.expTableIndex = 1;
                r.cardProperty = k.property;
                std::snprintf(r.cardCaption, sizeof(r.cardCaption), "0");
                rows.push_back(r);
            }
            root.putRecords("Data/GetCardAbility_" + std::to_string(g) + ".dat", rows);
        }
        root.putRecords("Data/CardLevelExpTable_1.dat", std::vector<int32_t>{0, 100, 250});
        // The loader is given name prefixes, not whole file names.
        ASSERT_TRUE(items->LoadCreateCardAbility("Data/GetCardAbility_", "Data/CardLevelExpTable_"));
    }
    static _SKILL_UID_INFO skillRow(int uid, int grade, int group = 0, int type = 11) {
        _SKILL_UID_INFO s = datatest::zeroed<_SKILL_UID_INFO>();
        s.skillUID = uid;
        s.effect[0].skillType = type;
        s.itemGrade = grade;
        s.privateGroupID = group;
        // Must differ from the zero left by zeroed, because 0 is itself a type in the list
        // putSkills writes.
        s.growSkillType = -1;
        return s;
    }
    // Skill types 11-19 form group 1, 21-29 group 2, and so on.
    void putSkills(const std::vector<_SKILL_UID_INFO>& rows) {
        std::vector<_SKILL_TYPE_INFO> types;
        types.reserve(8);
        // Integer division gives the group: 24 / 10 is 2 and type 0 falls in group 0. Only these
        // eight types are written, so a skill row of type 13, for example, has no entry in the
        // type list.
        for (int t : {0, 11, 12, 21, 22, 31, 41, 24}) types.push_back({t, {0, 0, 0, 0}, t / 10});
        root.putRecords("Data/SkillTypeList.dat", types);
        ASSERT_TRUE(skills->LoadSkillTypeList("Data/SkillTypeList.dat"));
        root.putRecords("Data/SkillUIDList.dat", rows);
        ASSERT_TRUE(skills->LoadSkillUIDList("Data/SkillUIDList.dat"));
    }
    // Slot i opens from the given card grade.
    void putSlots(const std::vector<int>& grades) {
        std::vector<_SKILL_SLOT_INFO> rows;
        rows.reserve(grades.size());
        for (int gr : grades) rows.push_back({gr, 1});
        root.putRecords("Data/SkillSlotInfo.dat", rows);
        ASSERT_TRUE(skills->LoadSkillSlotLoad("Data/SkillSlotInfo.dat"));
    }
    static PRIVATE_CLASS_FILE_INFO privateRow(int group, int luckyGrade, int card, int cardGrade, int exchange) {
        PRIVATE_CLASS_FILE_INFO r = datatest::zeroed<PRIVATE_CLASS_FILE_INFO>();
        r.iPrivateGroupID = group;
        r.iLuckyItemGradeType = luckyGrade;
        r.iItemInfoUID = card;
        r.iItemGradeType = cardGrade;
        r.iExchangeLuckyItemUID = exchange;
        return r;
    }
    // Both the skill manager's and the data-file manager's private-skill tables.
    void putPrivateSkills(const std::vector<PRIVATE_CLASS_FILE_INFO>& rows) {
        // One file feeds both loaders, so the two tables cannot differ within a test.
        root.putRecords("Data/PrivateSkill.dat", rows);
        ASSERT_TRUE(skills->LoadPrivateClassInfo("Data/PrivateSkill.dat"));
        ASSERT_TRUE(gDataFileMan->LoadPrivateSkillInfoCL("Data/PrivateSkill.dat"));
    }

    // Takes experience, not a level: with the table of putCardKinds, 120 lies between 100 and 250
    // and so means level 2.
    cRondelItem* addCard(int64_t uid, int itemId, int grade, int exp = 0) {
        stRONDEL_ITEM r = datatest::zeroed<stRONDEL_ITEM>();
        r.OwnedItemUID = uid;
        r.ItemInfoUID = itemId;
        r.gradeType = grade;
        r.EnchantExp = exp;
        r.shUseDay = -1;
        r.shUseNum = -1;
        return inv->AddItem(&r, false);
    }
    cSkillItem* addLucky(int64_t uid, int skillId, int enchant = 0) {
        OWNED_SKILL_INFO r{};
        r.ownedSkillUID = uid;
        r.SkillUID = skillId;
        r.enchantNum = enchant;
        r.ExpireDate = -1;
        r.RemainCount = -1;
        cSkillItem* item = inv->AddSkillItem(&r);
        // Clears the new mark, so a test about new skills has to set it again on the returned
        // item.
        item->setIsNew(false);
        return item;
    }
    USERINFO* me() { return g->GetMyPlayerInfoInLobby()->GetUserInfo(); }

    datatest::ContentRoot root;
    cGlobal* g = nullptr;
    cInventory* inv = nullptr;
    RondelItemManager* items = nullptr;
    SkillManager* skills = nullptr;
    int64_t now = 1700000000;
    engine::ScopedLogCapture quiet;
};

}  // namespace accounttest
