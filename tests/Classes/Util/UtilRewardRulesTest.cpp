// Lucky-item store names in reward texts, the fixed-item notice, the gacha good-effect draw and
// the map of the losing-streak match.
#include "PopupFixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "ui/CCZqFont.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "model/Account/cInventory.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalDataRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cUtil.h"
#include "support/ScopedRestore.h"

using namespace popuptest;

namespace {

constexpr int kStore = 5, kSkill = 301, kHighSkill = 302, kPack = 20001, kCard = 20002;

class UtilRewardRules : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/utilnotice"));
        ZqFileUtils::ClearSearchPath();
        gGlobal = cGlobal::sharedClass();
        gGlobal->getInventory()->setRondelItemManager(&items);
        gGlobal->getInventory()->setSkillManager(&skills);
        gGlobal->getInventory()->setGlobalDataManager(&data);
        cDataFileManager::purgeSharedClass();
        gDataFileMan = cDataFileManager::sharedClass();
        // Client option 56 (the default store) names a store this suite does not use.
        std::vector<int64_t> options(100, 0);
        options[56] = 999;
        options[23] = 100;
        options[24] = 0;
        write("Data/ClientOption.dat", options);
        ASSERT_TRUE(gDataFileMan->LoadClientOptionData("Data/ClientOption.dat"));
        cStringTable::sharedClass()->setEntries({{"lucky_name", "Clover Charm"},
                                                 {"high_name", "Golden Charm"},
                                                 {"card_name", "Knight"},
                                                 {"v68_1001", "You got ##itemname##!"}});
    }
    void TearDown() override {
        gGlobal->getInventory()->setRondelItemManager(nullptr);
        gGlobal->getInventory()->setSkillManager(nullptr);
        gGlobal->getInventory()->setGlobalDataManager(nullptr);
        gDataFileMan = nullptr;
        PopupTest::TearDown();
        gGlobal = nullptr;
    }
    template <class T>
    void write(const std::string& name, const std::vector<T>& rows) {
        ASSERT_TRUE(m_dir.write(name, datatest::ContentRoot::bytesOf(rows)));
        ZqFileUtils::ClearSearchPath();
    }
    // A store entry of kSkill (grade 3) and kHighSkill (grade 5), each with a dictionary name.
    void putLuckyItems(int probabilityIndex) {
        std::vector<_SKILL_UID_INFO> uids;
        for (const auto& [uid, grade] : {std::pair<int, int>{kSkill, 3}, {kHighSkill, 5}}) {
            _SKILL_UID_INFO r = datatest::zeroed<_SKILL_UID_INFO>();
            r.skillUID = uid;
            r.itemGrade = grade;
            uids.push_back(r);
        }
        std::vector<_SKILL_TYPE_INFO> types;
        for (int t = 0; t <= 40; ++t) types.push_back({t, {0, 0, 0, 0}, t});
        write("Data/SkillTypeList.dat", types);
        ASSERT_TRUE(skills.LoadSkillTypeList("Data/SkillTypeList.dat"));
        write("Data/SkillUIDList.dat", uids);
        ASSERT_TRUE(skills.LoadSkillUIDList("Data/SkillUIDList.dat"));
        std::vector<_SKILL_STORE_INFO> stores;
        for (const auto& [store, uid] : {std::pair<int, int>{kStore, kSkill}, {kStore + 1, kHighSkill}}) {
            _SKILL_STORE_INFO s = datatest::zeroed<_SKILL_STORE_INFO>();
            s.storeIndex = store;
            s.skillUID = uid;
            s.probabilityIndex = probabilityIndex;
            stores.push_back(s);
        }
        write("Data/SkillStoreList.dat", stores);
        ASSERT_TRUE(skills.LoadSkillStoreList("Data/SkillStoreList.dat"));
        std::vector<_LuckyItemDictionary> names;
        for (const auto& [uid, key] : {std::pair<int, const char*>{kSkill, "lucky_name"}, {kHighSkill, "high_name"}}) {
            _LuckyItemDictionary d = datatest::zeroed<_LuckyItemDictionary>();
            d.id = uid;
            std::snprintf(d.nameKey, sizeof d.nameKey, "%s", key);
            names.push_back(d);
        }
        write("Data/LuckyItemDictionary.dat", names);
        ASSERT_TRUE(gDataFileMan->LoadLuckyItemDictionary("Data/LuckyItemDictionary.dat"));
    }
    // A fixed card pack (probability 10) of character type 4 and that type's card.
    void putFixedPack() {
        _ITEM_INFO pack = datatest::zeroed<_ITEM_INFO>();
        pack.itemInfoUID = kPack;
        pack.itemType = 1;
        pack.characterType = 4;
        pack.ProbabilityType = 10;
        _ITEM_INFO card = datatest::zeroed<_ITEM_INFO>();
        card.itemInfoUID = kCard;
        card.itemType = 2;
        card.characterType = 4;
        std::strcpy(card.itemNameIndex, "card_name");
        write("Data/ItemList.dat", std::vector<_ITEM_INFO>{pack, card});
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    }
    std::string guideText() {
        auto* guide = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(cUtil::kGuideNoticeTag));
        CCZqFont* font = guide ? guide->getControlAsCCZqFont("<text>body") : nullptr;
        return font ? font->getText().c_str() : "(none)";
    }
    // The option groups with group 10's entries 2 to 6 holding the given map kinds.
    void putLosingStreakMaps(const std::vector<int64_t>& kinds) {
        std::vector<int64_t> options(258, 0);
        write("Data/Option.dat", options);
        std::vector<stOption_Group> groups;
        for (int g = 1; g <= 7; ++g)
            for (int c = 0; c < 19; ++c) groups.push_back({static_cast<int16_t>(g), static_cast<int16_t>(c), 0});
        for (int c = 0; c < 9; ++c) {
            const int64_t kind = c >= 2 && c - 2 < static_cast<int>(kinds.size()) ? kinds[static_cast<size_t>(c - 2)] : -1;
            groups.push_back({10, static_cast<int16_t>(c), kind});
        }
        ASSERT_EQ(groups.size(), 142u);
        write("Data/Option_Group.dat", groups);
        std::vector<stSEED_CFG> seeds(7, stSEED_CFG{100, 100, 100, 5, 50});
        write("Data/SeedCfg.dat", seeds);
        ASSERT_EQ(data.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/ConWin.dat", "Data/Option_Group.dat"),
                  nullptr);
    }
    void enableMaps(const std::vector<int>& kinds) {
        cGlobal::ChannelMapFlags flags{};
        for (int k : kinds) flags[static_cast<size_t>(k)] = 1;
        (*gGlobal->getChannelEnableMapList())[0] = flags;
    }

    RondelItemManagerClient items;
    SkillManagerClient skills;
    GlobalDataManager data;
};

TEST_F(UtilRewardRules, ALuckyItemStoreRewardIsNamedByItsLuckyItem) {
    putLuckyItems(0);
    EXPECT_EQ(cUtil::SetIconName(nullptr, -1, kStore, 0, 0), "Clover Charm");
    EXPECT_EQ(cUtil::SetIconType(nullptr, -1, kStore, 0, 0), "Clover Charm");
    const int ids[] = {kStore, kStore + 1};
    EXPECT_EQ(cUtil::SetIconNames(nullptr, ids, 2, 0, 0, ", "), "Clover Charm, Golden Charm");
}

TEST_F(UtilRewardRules, TheFixedItemNoticeNamesThePacksCardOrALowGradeLuckyItemOnly) {
    putFixedPack();
    putLuckyItems(0);
    cUtil::ShowReceiveFixedItemNotice(kPack, -1);
    EXPECT_EQ(guideText(), "You got Knight!");
    cUtil::EndGuideNotice();
    cUtil::ShowReceiveFixedItemNotice(0, kStore);
    EXPECT_EQ(guideText(), "You got Clover Charm!");
    cUtil::EndGuideNotice();
    // Grade 5 is above the low grades; a card that is no fixed pack names nothing.
    cUtil::ShowReceiveFixedItemNotice(0, kStore + 1);
    cUtil::ShowReceiveFixedItemNotice(kCard, kStore);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cUtil::kGuideNoticeTag));
}

TEST_F(UtilRewardRules, AStoreEntryWithAProbabilityIndexNamesNothing) {
    putLuckyItems(1);
    cUtil::ShowReceiveFixedItemNotice(0, kStore);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cUtil::kGuideNoticeTag));
}

TEST_F(UtilRewardRules, TheGachaGoodEffectFollowsKindGradeSwitchAndOption) {
    std::vector<_LuckyItemGachaSpr> rows;
    for (const auto& [kind, on] : {std::pair<int32_t, int32_t>{5, 0}, {6, 1}}) {
        _LuckyItemGachaSpr r = datatest::zeroed<_LuckyItemGachaSpr>();
        std::memcpy(r.raw, &kind, 4);
        std::memcpy(r.raw + 196, &on, 4);
        rows.push_back(r);
    }
    write("Data/LuckyItemGachaSpr.dat", rows);
    ASSERT_TRUE(gDataFileMan->LoadLuckyItemGachaSpr("Data/LuckyItemGachaSpr.dat"));
    srand48(7);
    // Option 23 is 100 %, option 24 is 0 %.
    for (int kind : {0, 1, 22, 23}) EXPECT_FALSE(cUtil::CheckGachaEffect(kind, 5, 23)) << kind;
    EXPECT_FALSE(cUtil::CheckGachaEffect(6, 2, 23));
    EXPECT_FALSE(cUtil::CheckGachaEffect(5, 5, 23));  // its switch is off
    EXPECT_TRUE(cUtil::CheckGachaEffect(6, 3, 23));
    EXPECT_TRUE(cUtil::CheckGachaEffect(7, 3, 23));  // no row: the option decides
    EXPECT_FALSE(cUtil::CheckGachaEffect(6, 3, 24));
}

TEST_F(UtilRewardRules, TheLosingStreakMapIsAnEnabledCandidateOfOptionGroupTen) {
    putLosingStreakMaps({4, 18, 9, -1, 2});
    EXPECT_EQ(cUtil::getMapKindToLosingStreak(), -1);  // no flags for channel 0 yet
    enableMaps({9});
    EXPECT_EQ(cUtil::getMapKindToLosingStreak(), 9);
    enableMaps({2, 4, 9, 18});
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(cUtil::getMapKindToLosingStreak());
    // 18 is beyond the selectable kinds and -1 names no map.
    EXPECT_EQ(seen, (std::set<int>{2, 4, 9}));

    // A map that still has to be downloaded is never offered.
    struct Downloads : MapResPackSource {
        bool isNeedMapDownload(int kind) override { return kind == 4 || kind == 9; }
    } downloads;
    testsupport::AtScopeEnd packs([] { mapres::setPackSource(nullptr); });
    mapres::setPackSource(&downloads);
    seen.clear();
    for (int i = 0; i < 50; ++i) seen.insert(cUtil::getMapKindToLosingStreak());
    EXPECT_EQ(seen, (std::set<int>{2}));
    enableMaps({4, 9});
    EXPECT_EQ(cUtil::getMapKindToLosingStreak(), -1);
}

}  // namespace
