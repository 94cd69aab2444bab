// Card buffs: storage, validity windows, linking cards, the ability entries and the gain levels.
#include "AccountTablesFixture.h"
#include "model/Account/cItemBuffManager.h"
#include "screens/Account/cItemBuffPopups.h"
#include "model/Account/cJewelManager.h"
#include "ui/Text/cStringTable.h"

namespace {

using accounttest::AccountTables;

// A packed field copied out: no reference may bind to it.
template <typename T>
T Val(T v) {
    return v;
}

// Sets up fresh buff and jewel managers, two buff rows and the text templates for each test. The
// static helpers build buff records, and putSkillDescription() adds the skill and jewel tables for
// the tests that read skill texts.
class ItemBuffs : public AccountTables {
protected:
    void SetUp() override {
        AccountTables::SetUp();
        // Both managers are shared instances, so they are purged before first use; otherwise buffs
        // and jewels from an earlier test would still be stored.
        cItemBuffManager::purgeSharedClass();
        cJewelManager::purgeSharedClass();
        buffs = cItemBuffManager::sharedClass();
        putItems({itemRow(500, 2, 7), itemRow(501, 2, 8)});
        putCardKinds({{7, 4, 0}, {8, 4, 0}});
        // Buff 3: kind 0 from level 1, kind 1 from level 2, kind 13 (skill 900) from level 3,
        // kind 5 not in use, kind 2 at level 0 with no value.
        BUFF_ABILITY_INFO row = datatest::zeroed<BUFF_ABILITY_INFO>();
        row.index = 3;
        for (auto& p : row.ability) p = {-1, 0};
        row.ability[0] = {1, 10};
        row.ability[1] = {2, 20};
        row.ability[2] = {0, 0};
        // For kind 13 the value is a skill uid, not an amount, and its text comes from that skill.
        row.ability[13] = {3, 900};
        // Buff 4 needs level 3 for everything.
        BUFF_ABILITY_INFO high = row;
        // The copy keeps the skill pair {3, 900}. Pairs 0 and 1 are raised to level 3 and pair 2
        // is taken out of use, so no used pair is left below level 3.
        high.index = 4;
        high.ability[0] = {3, 5};
        high.ability[1] = {3, 6};
        high.ability[2] = {-1, 0};
        root.putRecords("Data/BuffAbilityIndex.dat", std::vector<BUFF_ABILITY_INFO>{row, high});
        ASSERT_TRUE(items->LoadBuffAbilityIndexList("Data/BuffAbilityIndex.dat"));
        gStrTable = cStringTable::sharedClass();
        gStrTable->setEntries({{"s6602", "A##VALUE##"}, {"s6603", "B##VALUE##"}, {"s6687", "b##LEVEL##/##VALUE##"},
                               {"s6698", "skill at ##LEVEL##"}, {"s6597", "##DAY## days"},
                               {"s6598", "##ENDTIMEHOUR##:##ENDTIMEMI##"}, {"s6599", "forever"}, {"s6600", "over"}});
    }
    void TearDown() override {
        // The pointer is global, so it is cleared here and does not carry over into the next test.
        gStrTable = nullptr;
        AccountTables::TearDown();
    }
    // An end of -1 means the buff never runs out; any other value is compared with the clock the
    // tests set through now.
    static _ITEM_BUFF_INFO itemBuff(int64_t uid, int stock, int grade, int buffUid, int apply, int64_t end) {
        _ITEM_BUFF_INFO b{};
        b.EventBuffUID = uid;
        b.StockUID = stock;
        b.Grade = grade;
        b.BuffUID = buffUid;
        b.ApplyLevel = apply;
        b.DurationDate = end;
        return b;
    }
    // Event buffs use row 3 throughout and carry a start as well as an end, unlike item buffs,
    // which have an end only.
    static _EVENT_ITEM_BUFF_INFO eventBuff(int64_t uid, int stock, int grade, int64_t start, int64_t end) {
        _EVENT_ITEM_BUFF_INFO e{};
        e.UID = uid;
        e.STOCKUID = stock;
        e.GRADE = grade;
        e.BUFFUID = 3;
        e.START_DATETIME = start;
        e.END_DATETIME = end;
        return e;
    }
    // Skill 900 (type 11, 10 to 30 over five enchant levels) with its current-level template, and
    // jewel 7, an alpha jewel adding 4 to skill type 11.
    void putSkillDescription() {
        _SKILL_UID_INFO s = skillRow(900, 2);
        // Five levels from 10 to 30 make steps of (30 - 10) / (5 - 1) = 5, so level 2 gives 15 and
        // level 3 gives 20.
        s.effect[0].skillValue = 10;
        s.effect[0].SkillValue_Max = 30;
        s.MaxEnchantNum = 5;
        putSkills({s});
        _LuckyItemDictionary d = datatest::zeroed<_LuckyItemDictionary>();
        const int32_t id = 900;
        d.id = id;
        std::snprintf(d.descriptionKeys[0], sizeof d.descriptionKeys[0], "%s", "sk900_0");  // mode 0's template key
        root.putRecords("Data/LuckyItemDictionary.dat", std::vector<_LuckyItemDictionary>{d});
        ASSERT_TRUE(gDataFileMan->LoadLuckyItemDictionary("Data/LuckyItemDictionary.dat"));
        JEWEL_INFO j = datatest::zeroed<JEWEL_INFO>();
        j.GroupID = 1;
        j.JewelID = 7;
        j.IsAlphaSkill = 1;
        // The bonus depends on this type being the same as the skill's.
        j.SkillType = 11;
        j.SkillValue = 4;
        root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{j});
        ASSERT_TRUE(items->LoadJewelInfo("Data/JewelInfo.dat"));
        // The "s6698" text ends in a space here because the skill's own text is appended straight
        // after it.
        gStrTable->setEntries({{"s6602", "A##VALUE##"}, {"s6603", "B##VALUE##"}, {"s6687", "b##LEVEL##/##VALUE##"},
                               {"s6698", "skill at ##LEVEL## "}, {"sk900_0", "up ##skillvalue##"}});
    }
    cItemBuffManager* buffs = nullptr;
};

TEST_F(ItemBuffs, StorageRefreshesInPlaceAndEventBuffsAnswerForNegatedUids) {
    _ITEM_BUFF_INFO b = itemBuff(11, 500, 4, 3, 9, -1);
    buffs->AddItemBuffInfo(&b);
    cItemBuffInfo* first = buffs->GetItemBuffInfo(11);
    ASSERT_NE(first, nullptr);
    // Adding the same uid again must update the stored object rather than replace it, so a pointer
    // fetched earlier stays good and shows the new apply level.
    b.ApplyLevel = 2;
    buffs->AddItemBuffInfo(&b);
    EXPECT_EQ(buffs->GetItemBuffInfo(11), first);
    EXPECT_EQ(Val(first->GetItemBuffInfo()->ApplyLevel), 2);

    _EVENT_ITEM_BUFF_INFO e = eventBuff(40, 500, 4, now - 10, now + 10);
    buffs->AddEventBuffInfo(&e);
    // Cards store an event buff as a negated uid, so lookup and removal accept either sign and
    // reach the same record.
    EXPECT_EQ(buffs->GetEventBuffInfo(-40), buffs->GetEventBuffInfo(40));
    buffs->DelEventBuffInfo(-40);
    EXPECT_EQ(buffs->GetEventBuffInfo(40), nullptr);
    buffs->DelItemBuffInfo(11);
    EXPECT_EQ(buffs->GetItemBuffInfo(11), nullptr);
    buffs->AddItemBuffInfo(&b);
    buffs->AddEventBuffInfo(&e);
    buffs->Init();
    EXPECT_TRUE(buffs->getItemBuffInfo().empty());
    EXPECT_TRUE(buffs->getEventBuffInfo().empty());
}

TEST_F(ItemBuffs, ValidityWindows) {
    _ITEM_BUFF_INFO permanent = itemBuff(1, 500, 4, 3, 9, -1);
    _ITEM_BUFF_INFO running = itemBuff(2, 500, 4, 3, 9, now + 1);
    // An end equal to the current time already counts as over; one second later is still valid.
    _ITEM_BUFF_INFO ended = itemBuff(3, 500, 4, 3, 9, now);
    for (auto* b : {&permanent, &running, &ended}) buffs->AddItemBuffInfo(b);
    EXPECT_TRUE(buffs->CheckValidItemBuffApplied(1));
    EXPECT_TRUE(buffs->CheckValidItemBuffApplied(2));
    EXPECT_FALSE(buffs->CheckValidItemBuffApplied(3));
    // Uid 4 was never added, and an unknown buff is not valid.
    EXPECT_FALSE(buffs->CheckValidItemBuffApplied(4));

    _EVENT_ITEM_BUFF_INFO e = eventBuff(7, 500, 4, now - 5, now + 5);
    buffs->AddEventBuffInfo(&e);
    const struct {
        int64_t at;
        // Both ends of the window are excluded: with a start of -5 and an end of +5, the offsets
        // -4 and +4 are valid while -5 and +5 are not.
        bool valid;
    } cases[] = {{now - 5, false}, {now - 4, true}, {now + 4, true}, {now + 5, false}};
    // The loop moves the clock itself, so the starting time is kept for failure messages that show
    // the offset.
    const int64_t base = now;
    for (const auto& c : cases) {
        now = c.at;
        EXPECT_EQ(buffs->CheckValidEventTarget(7), c.valid) << c.at - base;
        // The sign picks the kind of buff: a negative uid is checked as an event buff, a positive
        // one as an item buff, and 0 means no link.
        EXPECT_EQ(buffs->CheckVaildBuffUID(-7), c.valid) << c.at - base;
    }
    EXPECT_FALSE(buffs->CheckVaildBuffUID(0));
    // Item buff 1 is permanent, so the clock left at the end of the event window does not matter.
    EXPECT_TRUE(buffs->CheckVaildBuffUID(1));
}

TEST_F(ItemBuffs, EventBuffsNeverReplaceAnItemBuffLink) {
    cRondelItem* buffed = addCard(100, 500, 4, 120);  // level 2
    cRondelItem* plain = addCard(101, 500, 4, 0);
    cRondelItem* otherGrade = addCard(102, 500, 3, 120);
    cRondelItem* lowLevel = addCard(103, 501, 4, 120);
    // Apply level 9 lies above every pair of the row, so only the card's own level decides what is
    // active.
    _ITEM_BUFF_INFO b = itemBuff(55, 500, 4, 3, 9, -1);
    buffs->AddItemBuffInfo(&b);
    _ITEM_BUFF_INFO high = itemBuff(56, 501, 4, 4, 9, -1);  // needs level 3
    buffs->AddItemBuffInfo(&high);
    plain->GetHaveItem()->EnchantExp = 0;  // level 1: kind 0 (level 1) is active, so it links too
    // Without an argument the update goes over the owned cards and links those whose item and
    // grade match a buff with at least one active ability. Card 102 fails on its grade, card 103
    // on its level.
    buffs->UpdateRondelItemBuff();
    EXPECT_EQ(buffed->getEventBuffUID(), 55);
    EXPECT_EQ(plain->getEventBuffUID(), 55);
    EXPECT_EQ(otherGrade->getEventBuffUID(), 0);
    EXPECT_EQ(lowLevel->getEventBuffUID(), 0);  // no entry active below level 3
    EXPECT_FALSE(buffs->CheckEnableItemBuffLevel(&high, lowLevel->GetHaveItem()));

    // Clearing the link by hand frees this card for the event buff, while card 100 keeps its item
    // buff and must not be relinked.
    plain->setEventBuffUID(0);
    _EVENT_ITEM_BUFF_INFO e = eventBuff(9, 500, 4, now - 5, now + 5);
    buffs->AddEventBuffInfo(&e);
    buffs->UpdateRondelItemEventBuff();
    EXPECT_EQ(buffed->getEventBuffUID(), 55);
    // The link to event buff 9 is stored as -9, which keeps it apart from item buff uids.
    EXPECT_EQ(plain->getEventBuffUID(), -9);
    EXPECT_EQ(otherGrade->getEventBuffUID(), 0);
    ASSERT_NE(buffs->GetHaveItemBuff(100), nullptr);
    EXPECT_EQ(Val(buffs->GetHaveItemBuff(100)->EventBuffUID), 55);
    EXPECT_EQ(buffs->GetHaveItemBuff(101), nullptr);  // an event link names no item buff

    // Removing a buff leaves the link, which then reads as invalid.
    buffs->DelItemBuffInfo(55);
    EXPECT_EQ(buffed->getEventBuffUID(), 55);
    EXPECT_FALSE(buffs->CheckVaildBuffUID(buffed->getEventBuffUID()));
}

TEST_F(ItemBuffs, AbilityEntriesSortByLevelAndCarryTheirTexts) {
    cRondelItem* card = addCard(100, 500, 4, 120);  // level 2
    _ITEM_BUFF_INFO b = itemBuff(55, 500, 4, 3, 1, -1);  // apply level 1
    putSkillDescription();
    // One entry for each of the row's 14 ability pairs, unused ones included; the caller supplies
    // the whole array.
    BUFF_ABILITY_INFO_CL out[14];
    ASSERT_TRUE(buffs->GetCharacterBuffAbilityInfo(&b, card->GetHaveItem(), out, true, true, nullptr));
    // Ten unused pairs (-1) first, then levels 0, 1, 2, 3; ties keep their pair order.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(out[i].Level, -1) << i;
    EXPECT_EQ(out[10].kind, 2);
    EXPECT_EQ(out[11].kind, 0);
    EXPECT_TRUE(out[11].active);
    EXPECT_EQ(out[11].text, "A10");
    // The card is at level 2 but the buff applies only up to level 1, so this pair is locked and
    // uses the template that names the level as well as the value.
    EXPECT_EQ(out[12].kind, 1);
    EXPECT_FALSE(out[12].active);  // level 2 reached, but above the apply level
    EXPECT_EQ(out[12].text, "b2/20");
    EXPECT_EQ(out[13].kind, 13);
    // Locked: the skill's current-level text at the card's level 2 (10 to 30 over five levels).
    EXPECT_EQ(out[13].text, "skill at 3 up 15");

    EXPECT_EQ(buffs->GetBuffAbilityTableCount(3), 3);  // a pair at level 0 or of value 0 is not counted
    EXPECT_EQ(buffs->GetBuffAbilityTableCount(99), 0);
    // Only the item uid of the copy is changed, to one with no table row, and the call then
    // reports failure.
    stRONDEL_ITEM noRow = *card->GetHaveItem();
    noRow.ItemInfoUID = 999;
    EXPECT_FALSE(buffs->GetCharacterBuffAbilityInfo(&b, &noRow, out, false, false, nullptr));
    EXPECT_FALSE(buffs->GetCharacterBuffAbilityInfo(nullptr, card->GetHaveItem(), out, false, false, nullptr));
}

TEST_F(ItemBuffs, AnActiveSkillAbilityAddsTheJewelBonusOnlyFromTheGivenSockets) {
    cRondelItem* card = addCard(100, 500, 4, 260);  // level 3
    _ITEM_BUFF_INFO b = itemBuff(55, 500, 4, 3, 3, -1);
    putSkillDescription();
    // The own equipped card holds the jewel too: without a socket record it must not count.
    USERINFO* u = me();
    u->stCharInfo.ownedItemUID = 100;
    stRONDEL_ITEM_SOCKET bind{};
    bind.OwnedItemUID = 100;
    // Group 1 and jewel 7 match the row from putSkillDescription(), so this socket is worth +4 to
    // the skill.
    bind.Socket[0] = {1, 7};
    cJewelManager::sharedClass()->AddJewelBindItem(&bind);
    BUFF_ABILITY_INFO_CL out[14];
    // With no socket record passed, the jewel manager is not consulted and the text stays at the
    // plain level 3 value, 10 + 2 * 5 = 20.
    ASSERT_TRUE(buffs->GetCharacterBuffAbilityInfo(&b, card->GetHaveItem(), out, false, true, nullptr));
    EXPECT_TRUE(out[13].active);
    EXPECT_EQ(out[13].text, "up 20");
    ASSERT_TRUE(buffs->GetCharacterBuffAbilityInfo(&b, card->GetHaveItem(), out, false, true, &bind));
    EXPECT_EQ(out[13].text, "up 20(+4)");
    // A skill without a dictionary row has no text.
    gDataFileMan->clearData();
    // The call still succeeds without the dictionary; only the text of the skill entry is empty.
    ASSERT_TRUE(buffs->GetCharacterBuffAbilityInfo(&b, card->GetHaveItem(), out, false, true, &bind));
    EXPECT_EQ(out[13].text, "");
}

TEST_F(ItemBuffs, GainLevelComparesTheCardBeforeAndAfterAnEnchant) {
    cRondelItem* card = addCard(100, 500, 4, 260);  // level 3 now
    _ITEM_BUFF_INFO b = itemBuff(55, 500, 4, 3, 2, -1);
    buffs->AddItemBuffInfo(&b);
    BUFF_ENCHANT_COMPARE_LEVEL out{};
    // Before: level 1 with apply level 2. Now: level 3 with apply level 2.
    EXPECT_TRUE(buffs->GetItemBuffGainLevel(55, card->GetHaveItem(), 0, 2, &out));
    // The lower of card level and apply level sets the limit: min(1, 2) = 1 before the enchant and
    // min(3, 2) = 2 now.
    EXPECT_EQ(out.comparedActiveLevel, 1);
    EXPECT_EQ(out.activeLevel, 2);
    EXPECT_EQ(out.lockedLevel, 3);  // the skill pair waits for apply level 3
    EXPECT_EQ(out.comparedApplyLevel, 2);
    EXPECT_EQ(out.applyLevel, 2);
    BUFF_ENCHANT_COMPARE_LEVEL same{};
    // The same experience before and after opens nothing new, so the result is false. The next two
    // calls fail on an unknown buff and on a missing output record.
    EXPECT_FALSE(buffs->GetItemBuffGainLevel(55, card->GetHaveItem(), 260, 2, &same));
    EXPECT_FALSE(buffs->GetItemBuffGainLevel(56, card->GetHaveItem(), 0, 2, &same));
    EXPECT_FALSE(buffs->GetItemBuffGainLevel(55, card->GetHaveItem(), 0, 2, nullptr));
}

TEST_F(ItemBuffs, RemainTimeTextSwitchesToDaysAboveOneDay) {
    EXPECT_EQ(cItemBuffToolTipPopup::GetRemainTimeText(nullptr), "");
    _ITEM_BUFF_INFO b = itemBuff(1, 500, 4, 3, 1, -1);
    EXPECT_EQ(cItemBuffToolTipPopup::GetRemainTimeText(&b), "forever");
    b.DurationDate = now - 1;
    EXPECT_EQ(cItemBuffToolTipPopup::GetRemainTimeText(&b), "over");
    // Exactly 86400 seconds still shows as hours, "24:00"; one second more switches to whole days,
    // rounded down to 1.
    b.DurationDate = now + 86400;
    EXPECT_EQ(cItemBuffToolTipPopup::GetRemainTimeText(&b), "24:00");
    b.DurationDate = now + 86401;
    EXPECT_EQ(cItemBuffToolTipPopup::GetRemainTimeText(&b), "1 days");
    // 11159 seconds are 3 hours, 5 minutes and 59 seconds; the seconds are dropped, not rounded up
    // to 3:06.
    b.DurationDate = now + 3 * 3600 + 5 * 60 + 59;
    EXPECT_EQ(cItemBuffToolTipPopup::GetRemainTimeText(&b), "3:05");
}

}  // namespace
