// The card, item and shop display lookups, the private-skill display maps and the expansion
// items.
#include <gtest/gtest.h>

#include <cstring>

#include "DataTestSupport.h"
#include "ItemTablesTestSupport.h"
#include "wire/MatchRecords.h"
#include "model/Shop/cPackageShop.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Log.h"

namespace {

using datatest::setAt;
using datatest::zeroed;

// The manager under test is a process-wide singleton, so SetUp clears it and sets gGlobal afresh;
// without that a test would see the tables of the one before it. The usual course of a test is to
// write records with put, load them by the same file name and then query the lookups.
class DisplayTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        mgr = cDataFileManager::sharedClass();
        mgr->clearData();
        gGlobal = cGlobal::sharedClass();
    }
    void TearDown() override {
        // The inventory is shared as well, and tests hand it the addresses of managers that are
        // locals of the test body. Those locals are already destroyed when TearDown runs, so the
        // pointers must be dropped before another test follows them.
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        cGlobal::sharedClass()->getInventory()->setSkillManager(nullptr);
    }
    // Writing a name a second time replaces the earlier file, which is how the tests below change
    // a table between two loads.
    template <class T>
    void put(const char* name, const std::vector<T>& rows) {
        root.putRecords(name, rows);
    }
    datatest::ContentRoot root;
    cDataFileManager* mgr = nullptr;
    engine::ScopedLogCapture quiet;
};

_CardDictionary book(int kind, int key, int type, int grade) {
    _CardDictionary d = zeroed<_CardDictionary>();
    d.kind = kind;
    d.bookKey = key;
    d.characterType = type;
    d.grade = grade;
    return d;
}

TEST_F(DisplayTablesTest, CharacterBookSearchesNormalThenSpecialCards) {
    // The kind 2 row stands first and has the lower key, 5 against 9, so neither file order nor
    // key order could produce the kind 1 row expected for type 7, grade 3.
    put("Data/Characterbook.dat", std::vector<_CardDictionary>{book(2, 5, 7, 3), book(1, 9, 7, 3), book(3, 1, 8, 1),
                                                               book(1, 4, 6, 2)});
    ASSERT_TRUE(mgr->LoadCardDictionary("Data/Characterbook.dat"));
    const _CardDictionary* found = mgr->getCardDictionary(7, 3);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->kind, 1);  // normal cards first, though the special one has the lower key
    // Kind 3 is only in the total book.
    EXPECT_EQ(mgr->getCardDictionary(8, 1), nullptr);
    // Key 1 belongs to the kind 3 row, so the total book is filed by bookKey and also takes in a
    // kind that the lookup by type and grade leaves out.
    EXPECT_EQ(mgr->getTotalCardDictionary().count(1), 1u);
    // Key 5 answers under its own kind 2 and not under kind 1. Kind 3 gets null even for key 1,
    // which was loaded.
    ASSERT_NE(cDataFileManager::getCardDictionaryByKind(2, 5), nullptr);
    EXPECT_EQ(cDataFileManager::getCardDictionaryByKind(1, 5), nullptr);
    EXPECT_EQ(cDataFileManager::getCardDictionaryByKind(3, 1), nullptr);
}

TEST_F(DisplayTablesTest, LuckyItemDictionaryFallsBackToOptionFiftySevenOnlyWhenSwitchedOn) {
    auto entry = [](int id, char mark) {
        _LuckyItemDictionary d = zeroed<_LuckyItemDictionary>();
        d.id = id;
        d.nameKey[0] = mark;
        return d;
    };
    // Two rows share id 300, and the mark in nameKey tells which one a lookup returned: 'a', so
    // the first row of a repeated id stays.
    put("Data/LuckyItemDictionary.dat", std::vector<_LuckyItemDictionary>{entry(300, 'a'), entry(300, 'b'), entry(900, 'd')});
    ASSERT_TRUE(mgr->LoadLuckyItemDictionary("Data/LuckyItemDictionary.dat"));
    // Option 57 holds the id of the stand-by row. With the switch on, the missing id 301 is
    // answered by row 900, marked 'd'; with it off the same lookup gives null.
    mgr->setClientOption(900, 57);
    ASSERT_NE(mgr->GetLuckyItemDictionary(300), nullptr);
    EXPECT_EQ(mgr->GetLuckyItemDictionary(300)->nameKey[0], 'a');
    mgr->SetUseDefaultItem(false);
    EXPECT_EQ(mgr->GetLuckyItemDictionary(301), nullptr);
    mgr->SetUseDefaultItem(true);
    ASSERT_NE(mgr->GetLuckyItemDictionary(301), nullptr);
    EXPECT_EQ(mgr->GetLuckyItemDictionary(301)->nameKey[0], 'd');
    EXPECT_EQ(mgr->findVipGuidePopupItems(1), nullptr);
}

// The record is filled by byte offset: three 32-bit keys at 0, 4 and 8, the name from 12. The copy
// covers at most 100 bytes, up to byte 111, so it cannot reach the mark at byte 200.
stSKillEffectChangeInfo change(int a, int b, int c, const char* name, char mark) {
    stSKillEffectChangeInfo r = zeroed<stSKillEffectChangeInfo>();
    setAt<int32_t>(r, 0, a);
    setAt<int32_t>(r, 4, b);
    setAt<int32_t>(r, 8, c);
    std::strncpy(reinterpret_cast<char*>(r.raw) + 12, name, 100);
    r.raw[200] = static_cast<uint8_t>(mark);
    return r;
}

TEST_F(DisplayTablesTest, SkillChangeInfoWidensInThreePassesIgnoringCase) {
    // A -1 in a row stands for any value. The lookup tries the keys as given, then with the third
    // as -1, then with the second and third as -1.
    put("Data/SkillEffectChangeInfo.dat",
        std::vector<stSKillEffectChangeInfo>{change(1, -1, -1, "Fire", 'w'), change(1, 2, -1, "FIRE", 'm'),
                                             change(1, 2, 3, "ice", 'x')});
    ASSERT_TRUE(mgr->LoadSkillEffectChangeInfo("Data/SkillEffectChangeInfo.dat"));
    const stSKillEffectChangeInfo* r = mgr->getSkillChangeInfo(1, 2, 3, "fire");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->raw[200], 'm');  // (1, 2, -1) before (1, -1, -1), though that stands first
    ASSERT_NE(mgr->getSkillChangeInfo(1, 2, 3, "ICE"), nullptr);
    EXPECT_EQ(mgr->getSkillChangeInfo(1, 2, 3, "ICE")->raw[200], 'x');
    // Neither (1, 5, 5) nor (1, 5, -1) has a row, so the third pass reaches (1, -1, -1), marked
    // 'w'.
    EXPECT_EQ(mgr->getSkillChangeInfo(1, 5, 5, "fire")->raw[200], 'w');
    // The name has to match over its whole length: a shorter or a longer one finds nothing, and a
    // null name gives null. The first key is not widened, so 2 fails although rows with wildcards
    // exist.
    EXPECT_EQ(mgr->getSkillChangeInfo(1, 2, 3, "fir"), nullptr);
    EXPECT_EQ(mgr->getSkillChangeInfo(1, 2, 3, "fires"), nullptr);
    EXPECT_EQ(mgr->getSkillChangeInfo(2, 2, 3, "fire"), nullptr);
    EXPECT_EQ(mgr->getSkillChangeInfo(1, 2, 3, nullptr), nullptr);
}

TEST_F(DisplayTablesTest, PieceStoreLayoutsAppendTheirCategoryInFileOrder) {
    auto layout = [](int category, uint8_t mark) {
        stPieceShopLayout2 r = zeroed<stPieceShopLayout2>();
        setAt<int32_t>(r, 0, category);
        r.raw[87] = mark;
        return r;
    };
    put("Data/CategoryLayoutType_2.dat", std::vector<stPieceShopLayout2>{layout(4, 1), layout(5, 2), layout(4, 3)});
    ASSERT_TRUE(mgr->LoadPieceShopLayout2("Data/CategoryLayoutType_2.dat"));
    // The output vector starts with an entry of another category. It must still be in front
    // afterwards, because the call appends to the vector and does not clear it.
    std::vector<stPieceShopLayout2> out{layout(9, 9)};
    mgr->getPieceStoreLayout2Vec(out, 4);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].raw[87], 9);
    EXPECT_EQ(out[1].raw[87], 1);
    EXPECT_EQ(out[2].raw[87], 3);
}

TEST_F(DisplayTablesTest, SkillTypeEffectOfAnActiveSkillComesFromItsRowUnlessTheRecordCarriesIt) {
    auto effect = [](int type) {
        _SkillTypeEffectInfo r = zeroed<_SkillTypeEffectInfo>();
        setAt<int32_t>(r, 0, type);
        return r;
    };
    put("Data/SkillTypeEffect.dat", std::vector<_SkillTypeEffectInfo>{effect(3), effect(6)});
    ASSERT_TRUE(mgr->LoadSkillTypeEffectInfo("Data/SkillTypeEffect.dat"));
    _SKILL_UID_INFO uid = zeroed<_SKILL_UID_INFO>();
    // The row of skill 40 names effect 3 while the active record will carry type 6, so the
    // returned effect shows which of the two sources was used.
    uid.skillUID = 40;
    uid.effectDrawType = 3;
    put("Data/SkillUIDList.dat", std::vector<_SKILL_UID_INFO>{uid});
    put("Data/SkillTypeList.dat", std::vector<_SKILL_TYPE_INFO>{{0, {0, 0, 0, 0}, 0}});
    SkillManager skills;
    ASSERT_TRUE(skills.LoadSkillTypeList("Data/SkillTypeList.dat"));
    ASSERT_TRUE(skills.LoadSkillUIDList("Data/SkillUIDList.dat"));
    // The effect lookup reaches the skill rows through the shared inventory, so the manager has to
    // be hooked in there before the first query.
    cGlobal::sharedClass()->getInventory()->setSkillManager(&skills);

    ACTIVE_SKILL_INFO active{};
    active.Clear();
    EXPECT_EQ(mgr->GetSkillTypeEffectBySkill(active), nullptr);  // no skill
    active.iSkillUID = 40;
    active.iSkillType = 6;
    EXPECT_EQ(mgr->GetSkillTypeEffectBySkill(active), mgr->GetSkillTypeEffect(3));
    // With iActiveType 2 the record's own iSkillType decides and the row of skill 40 is passed
    // over: 6 gives effect 6, and 0 gives null because no effect row has that type.
    active.iActiveType = 2;
    EXPECT_EQ(mgr->GetSkillTypeEffectBySkill(active), mgr->GetSkillTypeEffect(6));
    active.iSkillType = 0;
    EXPECT_EQ(mgr->GetSkillTypeEffectBySkill(active), nullptr);
    active.iActiveType = 0;
    active.iSkillUID = 41;  // no row
    EXPECT_EQ(mgr->GetSkillTypeEffectBySkill(active), nullptr);
}

TEST_F(DisplayTablesTest, PackageItemIsTheFirstPackageWhosePackageRecordNamesIt) {
    auto pack = [](int key, int item) {
        SHOP_PACKAGE_ITEM r = zeroed<SHOP_PACKAGE_ITEM>();
        r.packageKey = key;
        r.itemId = item;
        return r;
    };
    // Only the first record of a package counts. For item 600, package 7 offers its first record,
    // item 500, and is passed over despite its second record; package 8 then matches.
    put("Data/EventStoreClient.dat", std::vector<SHOP_PACKAGE_ITEM>{pack(7, 500), pack(7, 600), pack(8, 600)});
    ASSERT_TRUE(mgr->LoadEventStoreClient("Data/EventStoreClient.dat"));
    _EVENT_STORE_INFO a{}, b{};
    a.EventStoreDataUID = 7;
    b.EventStoreDataUID = 8;
    // The search walks the packages of the shared shop object, so the event store rows alone are
    // not enough. Assigning through the returned reference replaces the whole list.
    cPackageShop::sharedClass()->GetPackageItemVector() = {a, b};
    const SHOP_PACKAGE_ITEM* found = mgr->FindPackageItem(600);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->packageKey, 8);  // package 7's first record names item 500
    EXPECT_NE(mgr->FindPackageItem(500), nullptr);
    EXPECT_EQ(mgr->FindPackageItem(700), nullptr);
}

TEST_F(DisplayTablesTest, ExpansionStockIsTheFirstAmountAboveTheCountAndIsCachedUntilCleared) {
    RondelItemManager items;
    auto expansion = [](int id, int type, int64_t amount) {
        _ITEM_INFO r = itemtest::item(id, type);
        r.duration = amount;
        return r;
    };
    // The amounts of type 70 stand in the file as 50, 10, 30. In that order the first one above -1
    // would be 50 (id 3); the expected id 1 needs them in ascending order.
    put("Data/ItemList.dat", std::vector<_ITEM_INFO>{expansion(3, 70, 50), expansion(1, 70, 10), expansion(2, 70, 30),
                                                     expansion(4, 71, 99)});
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    // The call without a global object must return 0 and must not keep an empty list as the cached
    // one, or the next query, made once the item table is hooked in, could not find id 3.
    gGlobal = nullptr;
    EXPECT_EQ(mgr->getExpansionStockID(70, 30), 0);  // no item table reachable yet
    gGlobal = cGlobal::sharedClass();
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
    EXPECT_EQ(mgr->getExpansionStockID(70, 30), 3);
    // Above means strictly above: a count of 50 is not served by the amount 50, and with nothing
    // larger the answer is 0. A type without items also gives 0.
    EXPECT_EQ(mgr->getExpansionStockID(70, 50), 0);
    EXPECT_EQ(mgr->getExpansionStockID(70, -1), 1);
    EXPECT_EQ(mgr->getExpansionStockID(72, 0), 0);
    // The list stays as built until clearData.
    put("Data/ItemList.dat", std::vector<_ITEM_INFO>{expansion(5, 70, 60)});
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    EXPECT_EQ(mgr->getExpansionStockID(70, 50), 0);
    // clearData drops the cached list but leaves the inventory's item table in place, so the next
    // query builds the list from the reloaded items and finds id 5 with amount 60.
    mgr->clearData();
    EXPECT_EQ(mgr->getExpansionStockID(70, 50), 5);
}

PRIVATE_CLASS_FILE_INFO privateRow(int cls, int grade, int sub1, int sub2, int mark) {
    PRIVATE_CLASS_FILE_INFO r = zeroed<PRIVATE_CLASS_FILE_INFO>();
    r.iPrivateGroupID = cls;
    r.iLuckyItemGradeType = grade;
    r.iItemInfoUID = sub1;
    r.iItemGradeType = sub2;
    r.iManangerSkillUID = mark;
    return r;
}

TEST_F(DisplayTablesTest, PrivateSkillMapsFileByTheirKeysAndStopAtAGradeAboveFive) {
    const std::vector<PRIVATE_CLASS_FILE_INFO> rows{privateRow(1, 2, 5, 1, 100), privateRow(1, 2, 5, 1, 101),
                                                    privateRow(2, 4, 5, 1, 102), privateRow(3, 1, 6, 2, 103)};
    put("Data/PrivateSkill.dat", rows);
    ASSERT_TRUE(mgr->LoadPrivateSkillInfoCL("Data/PrivateSkill.dat"));
    const auto& a = mgr->getPrivateSkillMapA();
    ASSERT_EQ(a.size(), 3u);  // the second record repeats the first's key
    // The key of map A is grade × 1000000 + class × 10000000 + item × 10 + item grade. For the
    // first row that is 2000000 + 10000000 + 50 + 1 = 12000051, and of two equal keys the first
    // record stays.
    EXPECT_EQ(a.at(2 * 1000000LL + 1 * 10000000LL + 5 * 10 + 1).iManangerSkillUID, 100);
    EXPECT_EQ(a.count(1 * 1000000LL + 3 * 10000000LL + 6 * 10 + 2), 1u);

    // Map B: g = 5001 for the first three; the counter grows from class 1 to 2 and falls back at g 6002.
    const auto& b = mgr->getPrivateSkillMapB();
    ASSERT_EQ(b.size(), 3u);
    // Here g is item × 1000 + item grade, 5 × 1000 + 1 = 5001. The keys come to 99 + 5001 = 5100,
    // then 5101 for class 2, and 198 + 6002 = 6200 for the last row.
    EXPECT_EQ(b.at(1 * 99 + 5001).iManangerSkillUID, 100);  // the same grade does not replace
    EXPECT_EQ(b.at(1 * 99 + 5001 + 1).iManangerSkillUID, 102);
    EXPECT_EQ(b.at(2 * 99 + 6002).iManangerSkillUID, 103);

    // A grade above five refuses the file; both maps keep what they held.
    put("Data/PrivateSkill.dat", std::vector<PRIVATE_CLASS_FILE_INFO>{privateRow(4, 1, 8, 1, 105), privateRow(0, 6, 7, 1, 104)});
    // The valid row for item 8 stands before the refused one, yet neither map grows: nothing of a
    // refused file is filed, not even the rows read before the bad grade.
    EXPECT_FALSE(mgr->LoadPrivateSkillInfoCL("Data/PrivateSkill.dat"));
    EXPECT_EQ(mgr->getPrivateSkillMapA().size(), 3u);
    EXPECT_EQ(mgr->getPrivateSkillMapB().size(), 3u);

    // A higher grade under an existing key replaces the filed record.
    put("Data/PrivateSkill.dat", std::vector<PRIVATE_CLASS_FILE_INFO>{privateRow(0, 1, 5, 1, 200), privateRow(0, 3, 5, 1, 201),
                                                                      privateRow(0, 2, 5, 1, 202)});
    ASSERT_TRUE(mgr->LoadPrivateSkillInfoCL("Data/PrivateSkill.dat"));
    ASSERT_EQ(mgr->getPrivateSkillMapB().size(), 1u);
    // The three rows share one key in map B. Grade 3 replaces grade 1, and the later grade 2 does
    // not replace grade 3, so record 201 remains.
    EXPECT_EQ(mgr->getPrivateSkillMapB().begin()->second.iManangerSkillUID, 201);
    // Map A includes the grade in its key, so the same rows make three entries there. The size is
    // 3 and not 6 because a successful load replaces the old contents.
    EXPECT_EQ(mgr->getPrivateSkillMapA().size(), 3u);
}

}  // namespace
