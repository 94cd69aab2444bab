// The hand-written readers' own rules and the lookups of the interface and display tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "DataTestSupport.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Log.h"

namespace {

using datatest::setAt;
using datatest::zeroed;

// Each test writes its own record files under root and loads them through the shared manager;
// quiet lives as long as the fixture, so it also covers the loads that are meant to fail.
class InterfaceTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        mgr = cDataFileManager::sharedClass();
        // The manager outlives a single test, so rows loaded earlier must go first: several tests
        // expect null or defaults before their own load.
        mgr->clearData();
    }
    // T is deduced from the vector, so callers have to spell out std::vector<Row>; a bare braced
    // list would not compile.
    template <class T>
    void put(const char* name, const std::vector<T>& rows) {
        root.putRecords(name, rows);
    }
    datatest::ContentRoot root;
    cDataFileManager* mgr = nullptr;
    engine::ScopedLogCapture quiet;
};

_stToolTip tip(int group, const char* key) {
    _stToolTip t = zeroed<_stToolTip>();
    t.group = group;
    // strncpy adds no terminator when the key fills the field, so test keys must stay shorter than
    // textKey; the rest of the field is zero.
    std::strncpy(t.textKey, key, sizeof t.textKey);
    return t;
}

TEST_F(InterfaceTablesTest, MissingFilesFailExceptTheRandomEmblems) {
    struct Reader {
        // The loaders listed here share one signature, so a member pointer lets a single loop call
        // them.
        bool (cDataFileManager::*load)(const char*);
        const char* name;
    } readers[] = {
        {&cDataFileManager::LoadIconInfo, "IconInfo"},
        {&cDataFileManager::LoadDiceEffectInfo, "DiceEffectInfo"},
        {&cDataFileManager::LoadSNSInviteReward, "SnsInviteReward"},
        {&cDataFileManager::LoadAdjustLog, "AdjustLog"},
        {&cDataFileManager::LoadInviteFriendCount, "InviteFriendRewardItem"},
        {&cDataFileManager::LoadExtendSocketInfo, "ExtendSocketinfo"},
        {&cDataFileManager::LoadTreasureSpeech, "TreasureCharacterSpeech"},
        {&cDataFileManager::LoadToolTipData, "ToolTip"},
        {&cDataFileManager::LoadConWinModeEmblemInfo, "ConWinModeEmblem"},
        {&cDataFileManager::LoadConWinModeCpReward, "ConWinModeCpReward"},
        {&cDataFileManager::LoadConEventType, "ConEventType"},
        {&cDataFileManager::LoadSlimeAngle, "SlimeAngle"},
        {&cDataFileManager::LoadCardDictionary, "Characterbook"},
        {&cDataFileManager::LoadRepurchaseItemInfo, "RepurchaseItemInfo"},
        {&cDataFileManager::LoadServerCheckReward, "ServerCheckReward"},
        {&cDataFileManager::LoadSlideShowLoadingTips, "SlideShowLoadingTips"},
        {&cDataFileManager::LoadFirstSlideShowLoadingTips, "First_SlideShowLoadingTips"},
        {&cDataFileManager::LoadLoadingImageData, "IngameLoading"},
    };
    cDataFileManager* m = mgr;
    for (const Reader& r : readers) {
        // The path is a file no test writes. The name column only labels a failure and is never
        // used as a path.
        const bool loaded = (m->*(r.load))("Data/none.dat");
        EXPECT_FALSE(loaded) << r.name;
    }
    // The emblem loader treats a missing file as success and leaves the loaded row alone, so
    // part[3] is set to 5 as a marker that must survive both later loads.
    std::vector<stEMBLEM_INFO> kept{{{2, 3, 4, 5}}};
    put("Data/FamilyEmblem_Random.dat", kept);
    ASSERT_TRUE(mgr->LoadFamilyEmblemRandomInfo("Data/FamilyEmblem_Random.dat"));
    EXPECT_TRUE(mgr->LoadFamilyEmblemRandomInfo("Data/none.dat"));
    EXPECT_EQ(mgr->getFamilyEmblemRandomInfo()->part[3], 5);  // unchanged
    // Seven bytes are not a whole number of records, so this load fails, unlike the load of the
    // missing file.
    root.put("Data/FamilyEmblem_Random.dat", "1234567");
    EXPECT_FALSE(mgr->LoadFamilyEmblemRandomInfo("Data/FamilyEmblem_Random.dat"));
    EXPECT_EQ(mgr->getFamilyEmblemRandomInfo()->part[3], 5);  // emptied only after the size check
    // A path that climbs out of the content folder is refused before any read.
    EXPECT_FALSE(mgr->LoadToolTipData("../Data/ToolTip.dat"));
}

TEST_F(InterfaceTablesTest, ToolTipSizeRule) {
    // Zero bytes count as a valid, empty table here. The icon, loading tip, event type and
    // repurchase readers refuse an empty file.
    root.put("Data/ToolTip.dat", "");
    EXPECT_TRUE(mgr->LoadToolTipData("Data/ToolTip.dat"));
    EXPECT_TRUE(mgr->getToolTip().empty());
    root.put("Data/ToolTip.dat", std::string(37, 'x'));
    EXPECT_FALSE(mgr->LoadToolTipData("Data/ToolTip.dat"));
    EXPECT_TRUE(mgr->getToolTip().empty());

    // Group 2 is split around a row of group 1. The lookup must still give one continuous range
    // for group 2, with its rows in file order: b1, then b2.
    put("Data/ToolTip.dat", std::vector<_stToolTip>{tip(2, "b1"), tip(1, "a"), tip(2, "b2")});
    ASSERT_TRUE(mgr->LoadToolTipData("Data/ToolTip.dat"));
    auto range = mgr->GetToolTipGroupByID(2);
    std::vector<std::string> keys;
    for (auto it = range.first; it != range.second; ++it) keys.push_back(it->second.textKey);
    EXPECT_EQ(keys, (std::vector<std::string>{"b1", "b2"}));
    // An unknown group gives two equal iterators, so a caller's loop runs zero times and needs no
    // separate check.
    auto none = mgr->GetToolTipGroupByID(9);
    EXPECT_EQ(none.first, none.second);
    // Loading the tooltips does not fill the rotation table.
    EXPECT_TRUE(mgr->getToolTipRotation().empty());
}

TEST_F(InterfaceTablesTest, IconsOfAnUnknownKindAreSkipped) {
    auto icon = [](int kind, int id, const char* picture) {
        _IconInfo i = zeroed<_IconInfo>();
        i.kind = kind;
        i.id = id;
        std::strncpy(i.picture, picture, sizeof i.picture);
        return i;
    };
    // The pair (2, 5) appears twice and the first row is kept, the opposite of the alarm table,
    // where the later row wins. The row of kind 7 lies between them, to show that the reader goes
    // on after dropping it.
    put("Data/IconInfo.dat", std::vector<_IconInfo>{icon(2, 5, "first"), icon(7, 5, "seven"), icon(2, 5, "second"),
                                                    icon(4, 1, "bonus")});
    ASSERT_TRUE(mgr->LoadIconInfo("Data/IconInfo.dat"));
    ASSERT_NE(mgr->GetIconInfo(2, 5), nullptr);
    EXPECT_STREQ(mgr->GetIconInfo(2, 5)->picture, "first");
    EXPECT_STREQ(mgr->GetIconInfo(4, 1)->picture, "bonus");
    // The load returned true although this row was dropped, so an unknown kind costs its own row
    // and not the table. The lookup answers null for such a kind, and for a negative one.
    EXPECT_EQ(mgr->GetIconInfo(7, 5), nullptr);
    EXPECT_EQ(mgr->GetIconInfo(-1, 5), nullptr);
    root.put("Data/IconInfo.dat", "");
    EXPECT_FALSE(mgr->LoadIconInfo("Data/IconInfo.dat"));
    EXPECT_NE(mgr->GetIconInfo(2, 5), nullptr);  // not emptied first
}

TEST_F(InterfaceTablesTest, AlarmsFallBackToTheEntryOfEveryMap) {
    auto alarm = [](int kind, int id, const char* title) {
        stAlarmInfo a = zeroed<stAlarmInfo>();
        setAt<int32_t>(a, 0, kind);
        setAt<int32_t>(a, 4, id);
        // The title starts at byte 136 of the record. memcpy copies it without a terminator; the
        // zeroed record supplies the zero that title() needs to stop at.
        std::memcpy(reinterpret_cast<char*>(&a) + 136, title, std::strlen(title));
        return a;
    };
    auto title = [](const stAlarmInfo* a) { return std::string(reinterpret_cast<const char*>(a) + 136); };
    put("Data/AlarmInfo.dat", std::vector<stAlarmInfo>{alarm(0, 12, "any"), alarm(3, 4, "old"), alarm(3, 4, "new")});
    ASSERT_TRUE(mgr->LoadAlarmInfo("Data/AlarmInfo.dat"));
    // No row (3, 12) exists, so the lookup tries kind 0 with the same id and finds "any". An exact
    // match comes first: (3, 4) is answered from its own rows.
    ASSERT_NE(mgr->getAlarmInfo(3, 12), nullptr);
    EXPECT_EQ(title(mgr->getAlarmInfo(3, 12)), "any");
    EXPECT_EQ(title(mgr->getAlarmInfo(3, 4)), "new");  // the later record overwrites
    // The fallback runs only towards kind 0. Id 4 exists under kind 3, but asking for it under
    // kind 0 finds nothing.
    EXPECT_EQ(mgr->getAlarmInfo(0, 4), nullptr);
    EXPECT_EQ(mgr->getAlarmInfo(0, 13), nullptr);
    // The new file lacks both (3, 12) and the fallback row (0, 12), so a null answer proves that
    // the old rows are gone and were not merged with the new one.
    put("Data/AlarmInfo.dat", std::vector<stAlarmInfo>{alarm(5, 1, "x")});
    ASSERT_TRUE(mgr->LoadAlarmInfo("Data/AlarmInfo.dat"));
    EXPECT_EQ(mgr->getAlarmInfo(3, 12), nullptr);  // emptied by the reload
}

TEST_F(InterfaceTablesTest, LoadingImageWeightsBecomeRunningSums) {
    auto image = [](int id, int weight) {
        LoadingImageInfo i = zeroed<LoadingImageInfo>();
        i.id = id;
        i.weight = weight;
        return i;
    };
    // Each stored weight is its own plus all those before it: 5, then 5 + 0 = 5, then 5 + 3 = 8.
    // An image of weight 0 repeats the sum before it and so adds no span of its own.
    put("Data/IngameLoading.dat", std::vector<LoadingImageInfo>{image(1, 5), image(2, 0), image(3, 3)});
    ASSERT_TRUE(mgr->LoadLoadingImageData("Data/IngameLoading.dat"));
    std::vector<int> sums;
    for (const LoadingImageInfo& i : mgr->getLoadingImageInfoList()) sums.push_back(i.weight);
    EXPECT_EQ(sums, (std::vector<int>{5, 5, 8}));
    // INT32_MAX + 10 does not fit in an int. A wrapped sum would turn negative and break the
    // rising order of the list, so the sum stops at INT32_MAX.
    put("Data/IngameLoading.dat", std::vector<LoadingImageInfo>{image(1, INT32_MAX), image(2, 10)});
    ASSERT_TRUE(mgr->LoadLoadingImageData("Data/IngameLoading.dat"));
    EXPECT_EQ(mgr->getLoadingImageInfoList().back().weight, INT32_MAX);  // saturated, not wrapped
    EXPECT_FALSE(mgr->LoadLoadingImageData("Data/none.dat"));
    EXPECT_TRUE(mgr->getLoadingImageInfoList().empty());  // emptied even when missing
}

TEST_F(InterfaceTablesTest, TipsAreReplacedOnReload) {
    std::vector<stSlideShowLoadingTips> tips(3, zeroed<stSlideShowLoadingTips>());
    // The first byte numbers the tips 1 to 3, so the check after the reload covers their order as
    // well as their count.
    for (int i = 0; i < 3; ++i) tips[i].raw[0] = static_cast<uint8_t>(i + 1);
    put("Data/SlideShowLoadingTips.dat", tips);
    ASSERT_TRUE(mgr->LoadSlideShowLoadingTips("Data/SlideShowLoadingTips.dat"));
    // The same file is loaded twice on purpose: a loader that appended would leave six tips
    // instead of three.
    ASSERT_TRUE(mgr->LoadSlideShowLoadingTips("Data/SlideShowLoadingTips.dat"));
    ASSERT_EQ(mgr->getSlideShowLoadingTips().size(), 3u);
    EXPECT_EQ(mgr->getSlideShowLoadingTips()[2].raw[0], 3);
    root.put("Data/SlideShowLoadingTips.dat", "");
    EXPECT_FALSE(mgr->LoadSlideShowLoadingTips("Data/SlideShowLoadingTips.dat"));
}

TEST_F(InterfaceTablesTest, SizeAndKeyRulesOfTheSmallReaders) {
    // The second dice-effect record repeats the first key: the first stays. A trailing partial
    // record is ignored.
    std::vector<DiceEffectInfo> dice(2, zeroed<DiceEffectInfo>());
    dice[0].id = dice[1].id = 4;
    dice[0].floorOpacity1 = 1;
    dice[1].floorOpacity1 = 2;
    root.put("Data/DiceEffectInfo.dat", datatest::ContentRoot::bytesOf(dice) + "tail");
    ASSERT_TRUE(mgr->LoadDiceEffectInfo("Data/DiceEffectInfo.dat"));
    // Opacity 1 belongs to the first record of key 4; a value of 2 would mean that the second had
    // overwritten it.
    EXPECT_EQ(mgr->getDiceEffInfo().at(4).floorOpacity1, 1);

    // Twenty-four bytes would hold two sets of three 32-bit numbers and are refused, while the
    // twelve bytes written next are accepted. A multiple of the right size is therefore not enough
    // for this reader.
    root.put("Data/SnsInviteReward.dat", std::string(24, '\0'));
    EXPECT_FALSE(mgr->LoadSNSInviteReward("Data/SnsInviteReward.dat"));
    put("Data/SnsInviteReward.dat", std::vector<int32_t>{7, 8, 9});
    ASSERT_TRUE(mgr->LoadSNSInviteReward("Data/SnsInviteReward.dat"));
    EXPECT_EQ(mgr->GetSNSInviteReward()[2], 9);

    root.put("Data/ConEventType.dat", "");
    EXPECT_FALSE(mgr->LoadConEventType("Data/ConEventType.dat"));
    root.put("Data/ConWinModeCpReward.dat", std::string(95, '\0'));
    EXPECT_FALSE(mgr->LoadConWinModeCpReward("Data/ConWinModeCpReward.dat"));

    // The pair (3, 4) comes twice, and only the second row has 1 in its body. Reading body[0] as 0
    // shows that the first row was kept.
    put("Data/ExtendSocketinfo.dat", std::vector<_ExtendSocketInfo>{{3, 4, {}}, {3, 4, {1}}, {1, 2, {}}});
    ASSERT_TRUE(mgr->LoadExtendSocketInfo("Data/ExtendSocketinfo.dat"));
    ASSERT_NE(mgr->findExtendSocketInfo(3, 4), nullptr);
    EXPECT_EQ(mgr->findExtendSocketInfo(3, 4)->body[0], 0);
    EXPECT_NE(mgr->findExtendSocketInfo(1, 2), nullptr);
    // The pair 3 and 4 is filed under the single number 34, and the repeated row adds no second
    // entry.
    EXPECT_EQ(mgr->getExtendSocketInfo().count(34), 1u);

    // Both rows begin with 9, so a table keyed by that value would mix them up. Looking up 1 must
    // give the second row.
    put("Data/TreasureCharacterSpeech.dat", std::vector<_stTreasureSpeech>{{{9, 0, 0, 0, 0}}, {{9, 1, 0, 0, 0}}});
    ASSERT_TRUE(mgr->LoadTreasureSpeech("Data/TreasureCharacterSpeech.dat"));
    EXPECT_EQ(mgr->getTreasureSpeech().at(1).value[1], 1);  // keyed by position

    // The file is a flat run of number pairs, base stock id first: 100 goes with 10 and 200 with
    // 20. GetRepurchaseItemInfo goes from the first number to the second, and GetOriginalItemInfo
    // goes back.
    put("Data/RepurchaseItemInfo.dat", std::vector<int32_t>{100, 10, 200, 20});
    ASSERT_TRUE(mgr->LoadRepurchaseItemInfo("Data/RepurchaseItemInfo.dat"));
    EXPECT_EQ(mgr->GetRepurchaseItemInfo(100), 10);
    EXPECT_EQ(mgr->GetOriginalItemInfo(20), 200);
    EXPECT_EQ(mgr->FindRepurchaseItemStockID(100), 10);
    EXPECT_EQ(mgr->FindRepurchaseItemStockID(10), 10);  // only a base stock id
    // An id found in neither column gives 0, so callers have to read 0 as "not found".
    EXPECT_EQ(mgr->FindRepurchaseItemStockID(5), 0);
    root.put("Data/RepurchaseItemInfo.dat", "");
    EXPECT_FALSE(mgr->LoadRepurchaseItemInfo("Data/RepurchaseItemInfo.dat"));
}

TEST_F(InterfaceTablesTest, MaintenanceRewardDefaultsAndDates) {
    // Twenty bytes are too few for three stock ids and two times. Nothing was loaded since
    // clearData(), so the defaults show: -1 for each stock and 0 for the time. The bytes are 1,
    // not 0, so that a partial copy would be visible.
    root.put("Data/ServerCheckReward.dat", std::string(20, '\x01'));
    EXPECT_FALSE(mgr->LoadServerCheckReward("Data/ServerCheckReward.dat"));
    stServerCheckReward r = mgr->getServerCheckRewardInfo();
    EXPECT_EQ(r.stock[0], -1);
    EXPECT_EQ(r.stock[2], -1);
    // The braces make a temporary int64_t, so the macro binds its reference to that value and not
    // to the field inside the record.
    EXPECT_EQ(int64_t{r.startTime}, 0);
    stServerCheckReward file{{1, 2, 3}, 20260101120000LL, 12};
    // Extra bytes after the record are accepted and ignored; only a file shorter than one record
    // fails.
    root.put("Data/ServerCheckReward.dat", std::string(reinterpret_cast<const char*>(&file), sizeof file) + "more");
    ASSERT_TRUE(mgr->LoadServerCheckReward("Data/ServerCheckReward.dat"));
    r = mgr->getServerCheckRewardInfo();
    EXPECT_EQ(r.stock[1], 2);
    // The digits read as year, month, day, hour, minute and second: noon on 1 January 2026, about
    // 1767 million seconds since the epoch in any time zone. The bound is far lower, so the test
    // does not depend on the machine's zone.
    EXPECT_GT(int64_t{r.startTime}, 1700000000);  // a 14-digit date read as local time
    EXPECT_EQ(int64_t{r.endTime}, 0);             // not 14 digits
}

TEST_F(InterfaceTablesTest, CardBookFilesEachKindAndTheTotal) {
    auto book = [](int kind, int key) {
        _CardDictionary d = zeroed<_CardDictionary>();
        d.kind = kind;
        d.bookKey = key;
        return d;
    };
    // Kinds 1, 2, 3 and 1 give four rows in the total. The two rows of kind 1 share key 10 and
    // both are kept, so the books allow repeated keys. The row of kind 2 has key 10 too, yet the
    // normal book counts only two.
    put("Data/Characterbook.dat", std::vector<_CardDictionary>{book(1, 10), book(2, 10), book(3, 11), book(1, 10)});
    ASSERT_TRUE(mgr->LoadCardDictionary("Data/Characterbook.dat"));
    EXPECT_EQ(mgr->getTotalCardDictionary().size(), 4u);
    EXPECT_EQ(mgr->getNormalCardDictionary().count(10), 2u);
    EXPECT_EQ(mgr->getSpecialCardDictionary().size(), 1u);
}

TEST_F(InterfaceTablesTest, TrackingEventsMatchNameAndKindExactly) {
    auto row = [](int key, const char* name, int kind) {
        stAdjustLog a = zeroed<stAdjustLog>();
        a.key = key;
        std::strncpy(a.eventName, name, sizeof a.eventName);
        a.kind = kind;
        return a;
    };
    stAdjustLog full = row(3, "", 1);
    std::memset(full.eventName, 'z', sizeof full.eventName);  // no terminator in the field
    // Both "Login" rows have the same name and differ in kind, so a lookup by name alone would
    // return the wrong key for one of them. Their keys run 2, 1 to keep key and file order apart.
    put("Data/AdjustLog.dat", std::vector<stAdjustLog>{row(2, "Login", 1), row(1, "Login", 2), full});
    ASSERT_TRUE(mgr->LoadAdjustLog("Data/AdjustLog.dat"));
    ASSERT_NE(mgr->GetAdjustLog("Login", 1), nullptr);
    EXPECT_EQ(mgr->GetAdjustLog("Login", 1)->key, 2);
    EXPECT_EQ(mgr->GetAdjustLog("Login", 2)->key, 1);
    // Case matters in the name, and a null name is answered with null instead of being read.
    EXPECT_EQ(mgr->GetAdjustLog("login", 1), nullptr);
    EXPECT_EQ(mgr->GetAdjustLog(nullptr, 1), nullptr);
    // The stored name fills its field without a terminator, so the comparison must stop at the
    // field's end; reading it as a C string would run on into the next field.
    EXPECT_EQ(mgr->GetAdjustLog(std::string(32, 'z').c_str(), 1)->key, 3);
}

TEST_F(InterfaceTablesTest, DialogBalloonsAndClientPushes) {
    // The last two parameters follow the record layout, where the number at offset 8 comes before
    // the one at 12. The lookup below takes them the other way round, as (1, 2, 3).
    auto balloon = [](int id, int a, int c, int b) {
        stDialogBalloonInfo d = zeroed<stDialogBalloonInfo>();
        setAt<int32_t>(d, 0, id);
        setAt<int32_t>(d, 4, a);
        setAt<int32_t>(d, 8, c);
        setAt<int32_t>(d, 12, b);
        return d;
    };
    put("Data/TextBalloonString.dat", std::vector<stDialogBalloonInfo>{balloon(7, 1, 3, 2), balloon(8, 1, 3, 9),
                                                                       balloon(9, 1, 3, 2)});
    ASSERT_TRUE(mgr->LoadDialogBalloonInfo("Data/TextBalloonString.dat"));
    // Balloon sets are numbered from 1 in file order. With three rows, 0 and 4 both lie just
    // outside and give null.
    EXPECT_EQ(mgr->getDialogBalloonSet(0), nullptr);
    EXPECT_EQ(mgr->getDialogBalloonSet(4), nullptr);
    EXPECT_EQ(datafile::readAt<int32_t>(*mgr->getDialogBalloonSet(1), 0), 7);
    // Ids 7 and 9 match in all three numbers. Id 8 has 9 at offset 12 where 2 is asked for, so it
    // is left out.
    EXPECT_EQ(mgr->getDialogIndexContainerByMap(1, 2, 3), (std::vector<int>{7, 9}));

    _ClientPush p = zeroed<_ClientPush>(), q = p;
    setAt<int32_t>(p, 0, 110);
    setAt<int32_t>(p, 36, 1);
    // The second push repeats key 110 but keeps 0 at offset 36. Reading 1 there afterwards shows
    // that the first row stays.
    setAt<int32_t>(q, 0, 110);
    put("Data/Clientpush.dat", std::vector<_ClientPush>{p, q});
    ASSERT_TRUE(mgr->LoadClientPushData("Data/Clientpush.dat"));
    EXPECT_EQ(datafile::readAt<int32_t>(*mgr->GetClientPush(110), 36), 1);
    EXPECT_EQ(mgr->GetClientPush(111), nullptr);
}

TEST_F(InterfaceTablesTest, OrbitEmblemAndPlanetLookups) {
    auto orbit = [](int key) {
        stOrbitMoveInfo o = zeroed<stOrbitMoveInfo>();
        setAt<int32_t>(o, 0, key);
        return o;
    };
    EXPECT_EQ(mgr->getOrbitMoveInfo(5), nullptr);
    put("Data/OrbitMoveInfo.dat", std::vector<stOrbitMoveInfo>{orbit(10), orbit(20), orbit(30)});
    ASSERT_TRUE(mgr->LoadOrbitMoveInfo("Data/OrbitMoveInfo.dat"));
    // A null row becomes -1, so a failed lookup shows up as a wrong number and not as a crash.
    auto key = [](const stOrbitMoveInfo* o) { return o ? datafile::readAt<int32_t>(*o, 0) : -1; };
    // Keys outside the table are clamped: 5 gives the first row (10) and 35 the last (30). Inside
    // the range only an exact key matches, so 25, between 20 and 30, gives null.
    EXPECT_EQ(key(mgr->getOrbitMoveInfo(5)), 10);
    EXPECT_EQ(key(mgr->getOrbitMoveInfo(35)), 30);
    EXPECT_EQ(key(mgr->getOrbitMoveInfo(20)), 20);
    EXPECT_EQ(mgr->getOrbitMoveInfo(25), nullptr);

    auto emblem = [](int point) {
        stConWinModeEmblemInfo e = zeroed<stConWinModeEmblemInfo>();
        e.point = point;
        return e;
    };
    EXPECT_EQ(mgr->findConWinModeEmblemInfo(29), nullptr);
    put("Data/ConWinModeEmblem.dat", std::vector<stConWinModeEmblemInfo>{emblem(0), emblem(10), emblem(30)});
    ASSERT_TRUE(mgr->LoadConWinModeEmblemInfo("Data/ConWinModeEmblem.dat"));
    // The lookup takes the highest row whose point does not exceed the one asked for: 29 gives 10
    // and 30 gives 30. Below the lowest row, as with -1, there is no emblem, so callers must be
    // ready for null.
    EXPECT_EQ(mgr->findConWinModeEmblemInfo(29)->point, 10);
    EXPECT_EQ(mgr->findConWinModeEmblemInfo(30)->point, 30);
    EXPECT_EQ(mgr->findConWinModeEmblemInfo(-1), nullptr);

    EXPECT_EQ(mgr->findMaxCpPoint(), 0);
    std::vector<_CONWIN_MODE_CP_REWARD> cp(3, zeroed<_CONWIN_MODE_CP_REWARD>());
    for (int i = 0; i < 3; ++i) cp[i].finishType = i;
    // The largest value sits in the middle row, so neither the first nor the last row would pass
    // for the maximum. With no rows loaded the answer was 0.
    cp[0].addWinCp = -5;
    cp[1].addWinCp = 40;
    cp[2].addWinCp = 7;
    put("Data/ConWinModeCpReward.dat", cp);
    ASSERT_TRUE(mgr->LoadConWinModeCpReward("Data/ConWinModeCpReward.dat"));
    EXPECT_EQ(mgr->findMaxCpPoint(), 40);

    put("Data/PlanetRondel.dat", std::vector<stNowMoneyOffset>(2, zeroed<stNowMoneyOffset>()));
    ASSERT_TRUE(mgr->LoadNowMoneyOffset("Data/PlanetRondel.dat"));
    EXPECT_NE(mgr->getNowMoneyOffset(1), nullptr);
    EXPECT_EQ(mgr->getNowMoneyOffset(2), nullptr);
    // Six rows are loaded, yet index 4 gives null: the lookup stops after index 3 as well as at
    // the number of rows, which was the limit with two rows above.
    put("Data/PlanetRondel.dat", std::vector<stNowMoneyOffset>(6, zeroed<stNowMoneyOffset>()));
    ASSERT_TRUE(mgr->LoadNowMoneyOffset("Data/PlanetRondel.dat"));
    EXPECT_NE(mgr->getNowMoneyOffset(3), nullptr);
    EXPECT_EQ(mgr->getNowMoneyOffset(4), nullptr);
    EXPECT_EQ(mgr->getBlockTextDegree(0), nullptr);
}

TEST_F(InterfaceTablesTest, LeagueIconsAreSortedPerKey) {
    auto icon = [](int id, int order) {
        LEAGUE_ICON i = zeroed<LEAGUE_ICON>();
        setAt<int32_t>(i, 0, id);
        setAt<int32_t>(i, 4, order);
        return i;
    };
    // The rows of key 7 are written with order 3 before order 1, and must come back as 1, 3,
    // sorted by the number at offset 4.
    put("Data/championIconSpr.dat", std::vector<LEAGUE_ICON>{icon(7, 3), icon(7, 1), icon(8, 2)});
    ASSERT_TRUE(mgr->LoadLeagueIconSpr("Data/championIconSpr.dat"));
    const std::vector<LEAGUE_ICON>* seven = mgr->FindLeagueIcon(7);
    ASSERT_NE(seven, nullptr);
    ASSERT_EQ(seven->size(), 2u);
    EXPECT_EQ(datafile::readAt<int32_t>((*seven)[0], 4), 1);
    EXPECT_EQ(datafile::readAt<int32_t>((*seven)[1], 4), 3);
    // A key without icons gives a null pointer and not an empty list, so callers must check before
    // they read the size.
    EXPECT_EQ(mgr->FindLeagueIcon(9), nullptr);
}

TEST_F(InterfaceTablesTest, TreasureDisplayAndChampionEvents) {
    // The treasure tables live in the RondelItemManager that mgr holds. They are loaded through
    // items and then queried through mgr, which shows that both work on the same data.
    RondelItemManager* items = mgr->getRondelItem();
    ASSERT_NE(items, nullptr);
    root.putRecords("Data/TreasureCardGrade.dat", std::vector<TREASURE_CARD_GRADE>{{2, 0, 90, 0, 0, 0}});
    ASSERT_TRUE(items->LoadTreasureCardGrade("Data/TreasureCardGrade.dat"));
    EXPECT_EQ(mgr->PriceForTreasureItemRevive(2), 90);
    // A grade with no row costs 0, so this price alone cannot tell a free revive from an unknown
    // grade.
    EXPECT_EQ(mgr->PriceForTreasureItemRevive(3), 0);
    TREASURE_ATTACK_REWARD reward = zeroed<TREASURE_ATTACK_REWARD>();
    reward.treasureLevel = 4;
    reward.stageWin = 2;
    reward.rewardRate = 66;
    root.putRecords("Data/TreasureAttackReward.dat", std::vector<TREASURE_ATTACK_REWARD>{reward});
    ASSERT_TRUE(items->LoadTreasureAttackReward("Data/TreasureAttackReward.dat"));
    TREASURE_ATTACK_REWARD out = zeroed<TREASURE_ATTACK_REWARD>();
    ASSERT_TRUE(mgr->FindTreasureRewardInfo(4, 2, &out));
    EXPECT_EQ(out.rewardRate, 66);
    // The same numbers swapped find nothing, which fixes the argument order: treasure level first,
    // then stage wins.
    EXPECT_FALSE(mgr->FindTreasureRewardInfo(2, 4, &out));

    mgr->checkChampionLeagueEvent();  // the account model keeps no event values
    EXPECT_EQ(mgr->getActiveChampionEventCount(), 0);
    EXPECT_EQ(mgr->getActiveChampionEvent(1), nullptr);
    EXPECT_TRUE(mgr->getZomvieKingVoiceInfo().empty());
}

TEST_F(InterfaceTablesTest, ClientExclusivePhaseSkipsNoneOfTheseTables) {
    mgr->clearData();
    // Opened after clearData(), so that this log covers only the two load phases below.
    engine::ScopedLogCapture log;
    // The root holds no files, so single loads may fail here. The test looks only for the message
    // about a table without a reader.
    mgr->loadClientExclusiveData();
    EXPECT_FALSE(log.contains("has no reader")) << log.text();
    // Cleared between the phases, so that a message from the first is not counted against the
    // second.
    log.clear();
    mgr->LoadIntroClientData(true);
    EXPECT_FALSE(log.contains("has no reader")) << log.text();
}

}  // namespace
