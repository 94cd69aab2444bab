/*
 * Exercises the lookups that cDataFileManager builds from the family, emblem, attendance and
 * recommended-item tables. A test writes records under the content root, runs the matching Load
 * call and compares what the getters return. The manager comes from sharedClass() instead of being
 * built per test, so SetUp clears it first to keep earlier rows out of the expectations. Dummy
 * friends depend on three sources: the attendance set, the card skins and the nickname file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "DataTestSupport.h"
#include "model/Family/cFamilyMemberInfo.h"
#include "model/Data/FamilyEmblemDraw.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Log.h"
#include "support/ScopedRestore.h"

namespace {

class FamilyDisplayTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        mgr = cDataFileManager::sharedClass();
        mgr->clearData();
        // Echoes the key in angle brackets, so an expected "<any>" proves that the text went
        // through the key lookup and is not the record's name "Any".
        mgr->setTextLookup([](const char* key) { return std::string("<") + key + ">"; });
    }
    static stFamilyPlayTime playTime(int value, const char* key, const char* name) {
        stFamilyPlayTime t{};
        t.value = value;
        std::strncpy(t.textKey, key, sizeof(t.textKey));
        std::strncpy(t.name, name, sizeof(t.name));
        return t;
    }
    // Rows hold 100, 101 and so on, except the tenth, which carries dummyCount. With records = 9
    // that row does not exist and dummyCount is not written.
    void putSet(int dummyCount, size_t records = 10) {
        std::vector<stDiaAttendanceSetParsing> rows;
        for (size_t i = 0; i < records; ++i) rows.push_back({static_cast<int32_t>(i + 1), static_cast<int32_t>(i == 9 ? dummyCount : 100 + i)});
        root.putRecords("Data/AttendanceSet.dat", rows);
    }
    // Names are distinct, and the skins share group 104 but have distinct character types from 500
    // up, so a repeated friend can only come from the drawing. The skins are loaded here, while
    // the nickname file is only written for the test to load.
    void putDummySources(int names, int skins) {
        std::vector<stTreasurePvpNickName> n(names);
        for (int i = 0; i < names; ++i) std::snprintf(n[i].nickName, sizeof(n[i].nickName), "name%d", i);
        root.putRecords("Data/TreasurePvpNickName.dat", n);
        std::vector<CHARACTER_SKIN_GROUP_ROW> rows(skins);
        for (int i = 0; i < skins; ++i) {
            rows[i].groupKey = 104;
            rows[i].rate.characterType = 500 + i;
        }
        root.putRecords("Data/GetCardSkin.dat", rows);
        ASSERT_TRUE(mgr->getRondelItem()->LoadCharacterCardSkin("Data/GetCardSkin.dat"));
    }
    datatest::ContentRoot root;
    cDataFileManager* mgr = nullptr;
    engine::ScopedLogCapture quiet;
};

TEST_F(FamilyDisplayTablesTest, PlayTimeTextsJoinTheContainedBits) {
    root.putRecords("Data/FamilyPlayTime.dat", std::vector<stFamilyPlayTime>{playTime(15, "any", "Any"), playTime(1, "morning", "Morning"),
                                                                          playTime(2, "day", "Day"), playTime(4, "night", "Night")});
    EXPECT_EQ(mgr->getFamilyAllPlayTime(), -1);
    ASSERT_TRUE(mgr->LoadFamilyPlayTime("Data/FamilyPlayTime.dat"));
    EXPECT_EQ(mgr->getFamilyAllPlayTime(), 15);
    // 15 contains the bits 1, 2 and 4 as well, yet only its own text comes back: an exact record
    // takes precedence over joining.
    EXPECT_EQ(mgr->getFamilyPlayTimeText(15), "<any>");
    // No record has the value 5, so the texts of the contained bits are joined: 5 = 1 + 4 gives
    // morning and night, and 2 is left out.
    EXPECT_EQ(mgr->getFamilyPlayTimeText(5), "<morning>, <night>");
    EXPECT_EQ(mgr->getFamilyPlayTimeText(0), "");
    EXPECT_EQ(mgr->getFamilyPlayTimeIndex("Night"), 4);
    // "night" is the text key of that record and its name is "Night", so the search goes by name
    // and respects case.
    EXPECT_EQ(mgr->getFamilyPlayTimeIndex("night"), -1);
}

TEST_F(FamilyDisplayTablesTest, EmblemsByTypeInDisplayOrderAndFirstRecordWins) {
    auto emblem = [](int type, int id, int order) {
        stFamilyEmblem e{};
        e.eType = type;
        e.id = id;
        e.displayOrder = order;
        return e;
    };
    root.putRecords("Data/FamilyEmblem.dat", std::vector<stFamilyEmblem>{emblem(1, 1, 3), emblem(1, 2, 1), emblem(1, 3, 2), emblem(2, 1, 0), emblem(1, 1, 9)});
    ASSERT_TRUE(mgr->LoadFamilyEmblem("Data/FamilyEmblem.dat"));
    // Starts with a null entry, so the size of 3 also shows that the list call empties the vector
    // before filling it.
    std::vector<const stFamilyEmblem*> out{nullptr};
    mgr->getFamilyEmblemList(1, out);
    ASSERT_EQ(out.size(), 3u);
    // EXPECT_EQ takes its arguments by reference; the unary plus hands it a plain value in place
    // of the record's field.
    EXPECT_EQ(+out[0]->displayOrder, 1);
    EXPECT_EQ(+out[1]->displayOrder, 2);
    EXPECT_EQ(+out[2]->displayOrder, 3);
    EXPECT_EQ(+mgr->getFamilyEmblem(1, 1)->displayOrder, 3);
    EXPECT_EQ(mgr->getFamilyEmblem(3, 1), nullptr);
    // Id 7 appears twice. The first record is kept, with 2 in its second field, so id 8 with 1
    // leads the list; had the last one won, its 0 would put id 7 in front.
    root.putRecords("Data/Color.dat", std::vector<stFamilyEmblemColor>{{7, 2, {1, 2, 3}}, {8, 1, {0, 0, 0}}, {7, 0, {9, 9, 9}}});
    ASSERT_TRUE(mgr->LoadFamilyEmblemColor("Data/Color.dat"));
    std::vector<const stFamilyEmblemColor*> colors;
    mgr->getFamilyEmblemColorList(colors);
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(+colors[0]->id, 8);
    EXPECT_EQ(+mgr->getFamilyEmblemColor(7)->color[0], 1);
}

TEST_F(FamilyDisplayTablesTest, RandomEmblemDefaultsToOnesAndDrawsFromTheTable) {
    const stEMBLEM_INFO* def = mgr->getFamilyEmblemRandomInfo();
    ASSERT_NE(def, nullptr);
    for (int16_t part : def->part) EXPECT_EQ(part, 1);
    EXPECT_EQ(mgr->getFamilyEmblemRandomInfo(), def) << "the default stays as the table's one entry";
    root.putRecords("Data/FamilyEmblem_Random.dat", std::vector<stEMBLEM_INFO>{{{2, 2, 2, 2}}, {{3, 3, 3, 3}}});
    ASSERT_TRUE(mgr->LoadFamilyEmblemRandomInfo("Data/FamilyEmblem_Random.dat"));
    // Two entries split the 32-bit values into two buckets of 2147483647; the one value past
    // both (4294967294, and 4294967295) is drawn again.
    std::vector<uint32_t> draws = {0, 2147483646, 2147483647, 4294967293u, 4294967294u, 4294967295u, 5};
    size_t next = 0;
    // Declared after draws and next, so it runs before they are destroyed and the source never
    // outlives the locals it captures, even if an assertion ends the test early.
    testsupport::AtScopeEnd device([] { setFamilyEmblemRandomSource(nullptr); });
    setFamilyEmblemRandomSource([&] { return draws.at(next++); });
    EXPECT_EQ(mgr->getFamilyEmblemRandomInfo()->part[0], 2);
    EXPECT_EQ(mgr->getFamilyEmblemRandomInfo()->part[0], 2);
    EXPECT_EQ(mgr->getFamilyEmblemRandomInfo()->part[0], 3);
    EXPECT_EQ(mgr->getFamilyEmblemRandomInfo()->part[0], 3);
    // This fifth call uses three values: 4294967294 and 4294967295 are rejected, then 5 falls in
    // the first bucket.
    EXPECT_EQ(mgr->getFamilyEmblemRandomInfo()->part[0], 2) << "the values past the last bucket were drawn again";
    EXPECT_EQ(next, draws.size());
}

TEST_F(FamilyDisplayTablesTest, AttendanceSetNeedsTenRecords) {
    // Nine rows lack the one that feeds extraValue[2]. The load is refused and the set still reads
    // 0.
    putSet(5, 9);
    EXPECT_FALSE(mgr->LoadDiaAttendanceSet("Data/AttendanceSet.dat"));
    EXPECT_EQ(mgr->getDiaAttendanceSet().extraValue[2], 0);
    putSet(5);
    ASSERT_TRUE(mgr->LoadDiaAttendanceSet("Data/AttendanceSet.dat"));
    EXPECT_EQ(mgr->getDiaAttendanceSet().dayValue[0], 100);
    EXPECT_EQ(mgr->getDiaAttendanceSet().dayValue[6], 106);
    EXPECT_EQ(mgr->getDiaAttendanceSet().extraValue[2], 5);
}

TEST_F(FamilyDisplayTablesTest, DummyFriendsStopWhenNamesOrSkinsRunOut) {
    const struct {
        int names, skins, count;
        size_t built;
    } cases[] = {{3, 10, 5, 2}, {10, 10, 5, 5}, {10, 10, 0, 0}};
    // Clearing per case keeps friends from the previous one out. The attendance set has to be
    // loaded before the friends, because its tenth row says how many to build.
    for (const auto& c : cases) {
        mgr->clearData();
        putSet(c.count);
        ASSERT_TRUE(mgr->LoadDiaAttendanceSet("Data/AttendanceSet.dat"));
        putDummySources(c.names, c.skins);
        EXPECT_EQ(mgr->LoadDiaAttendanceDummyFriend("Data/TreasurePvpNickName.dat"), c.built > 0);
        const auto& friends = mgr->getDiaAttendanceDummyFriend();
        ASSERT_EQ(friends.size(), c.built) << c.names << " names";
        for (size_t i = 0; i < friends.size(); ++i)
            for (size_t j = i + 1; j < friends.size(); ++j) {
                EXPECT_NE(friends[i].name, friends[j].name);
                EXPECT_NE(+friends[i].characterType, friends[j].characterType);
            }
    }
}

TEST_F(FamilyDisplayTablesTest, MemberOrders) {
    stFAMILY_MEMBER_INFO a{}, b{};
    a.JoinResultDT = 10;
    b.JoinResultDT = 20;
    a.RP = 5;
    b.RP = 5;
    cFamilyMemberInfo ma(a), mb(b);
    ma.setPopularPoint(3);
    mb.setPopularPoint(4);
    EXPECT_TRUE(cDataFileManager::sortRegistration(&ma, &mb));
    EXPECT_FALSE(cDataFileManager::sortRegistration(&mb, &ma));
    // Equal RP must give false both ways round, since std::sort requires a strict ordering.
    EXPECT_FALSE(cDataFileManager::sortRankingPoint(&ma, &mb));
    EXPECT_FALSE(cDataFileManager::sortRankingPoint(&mb, &ma));
    EXPECT_TRUE(cDataFileManager::sortPopularPoint(&mb, &ma));
}

TEST_F(FamilyDisplayTablesTest, RecommendedItemsAndPersonalityTest) {
    RecommendItemManager* rec = mgr->getRecommendItemMgr();
    ASSERT_NE(rec, nullptr);
    EXPECT_FALSE(rec->LoadPsyQuestion("Data/psytest_question.dat"));
    EXPECT_FALSE(rec->LoadRecommendItem1(""));
    RECOMMEND_ITEM_INFO item{};
    item.id = 42;
    // The 50 zero bytes after the single record do not refuse the file, and the lookup of id 0
    // below shows that they add no entry.
    std::string bytes = datatest::ContentRoot::bytesOf(std::vector<RECOMMEND_ITEM_INFO>{item}) + std::string(50, '\0');
    root.put("Data/recommenditem1.dat", bytes);
    ASSERT_TRUE(rec->LoadRecommendItem1("Data/recommenditem1.dat"));
    EXPECT_NE(rec->GetRecommendItem1(42), nullptr);
    EXPECT_EQ(rec->GetRecommendItem1(0), nullptr);
    PSY_QUESTION q1{}, q2{};
    q1.questionId = q2.questionId = 3;
    q1.value0 = 1;
    q2.value0 = 2;
    root.putRecords("Data/psytest_question.dat", std::vector<PSY_QUESTION>{q1, q2});
    ASSERT_TRUE(rec->LoadPsyQuestion("Data/psytest_question.dat"));
    EXPECT_EQ(rec->GetPsyQuestion(3)->value0, 1);
    // Clearing empties the questions but keeps the manager object, so a pointer taken earlier,
    // such as rec, can still be used.
    mgr->clearData();
    EXPECT_EQ(mgr->getRecommendItemMgr(), rec);
    EXPECT_EQ(+rec->GetPsyQuestion(3), nullptr);
}

}  // namespace
