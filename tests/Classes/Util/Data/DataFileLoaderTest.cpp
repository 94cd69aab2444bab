/*
 * Writes raw records into a temporary content folder and checks how the loaders fill maps,
 * multimaps, vectors and fixed arrays from them. The map, multimap and vector loaders take a whole
 * file or nothing, so the tests start from a filled container and compare it after a refusal. A
 * missing file counts as loaded for the LoadExcelData family but fails for DataFileUtil::load. The
 * last test covers the arithmetic helpers and needs no files.
 */
#include "model/Data/DataFileLoader.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/ItemTableRecords.h"

#include <gtest/gtest.h>

#include "DataTestSupport.h"

namespace {

#pragma pack(push, 1)
// Eight bytes whose first integer serves as the key. The tests build whole files from these, so
// the field order is also the file layout.
struct Row {
    int32_t key;
    int32_t value;
};
struct Odd {  // a packed 5-byte record
    int32_t key;
    int8_t flag;
};
#pragma pack(pop)
// Without the packing the struct would usually be padded to 8 bytes, and the test of odd-sized
// records would prove nothing.
static_assert(sizeof(Odd) == 5, "packed");
// Lets whole maps be compared, so a refused load that changed a value but not the size is also
// noticed.
bool operator==(const Row& a, const Row& b) { return a.key == b.key && a.value == b.value; }

class DataFileLoaderTest : public ::testing::Test {
protected:
    datatest::ContentRoot root;
    // Tests copy this map, load into the copy and compare the copy with it afterwards.
    std::map<int, Row> filled{{1, {1, 10}}, {2, {2, 20}}};
};

TEST_F(DataFileLoaderTest, AMissingFileCountsAsLoadedAndKeepsTheTable) {
    auto table = filled;
    EXPECT_TRUE(LoadExcelDataToMap(&table, "Data/none.dat"));
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table[2].value, 20);
    // An empty or null name is an error, unlike a well-formed name whose file does not exist.
    EXPECT_FALSE(LoadExcelDataToMap(&table, ""));
    EXPECT_FALSE(LoadExcelDataToMap(&table, nullptr));
}

TEST_F(DataFileLoaderTest, SizesThatAreNotWholeRecordsFailAndLeaveEveryContainerAlone) {
    const std::string twoRows = datatest::ContentRoot::bytesOf(std::vector<Row>{{7, 70}, {8, 80}});
    // The sizes are 0, 17 and 7 bytes against a record of 8. An empty file counts as damaged, not
    // as a table without rows.
    const std::string cases[] = {"", twoRows + "x", twoRows.substr(0, 7)};
    for (const std::string& bytes : cases) {
        root.put("Data/bad.dat", bytes);
        auto map = filled;
        std::multimap<int, Row> multi{{1, {1, 1}}};
        std::vector<Row> vec{{9, 9}};
        EXPECT_FALSE(LoadExcelDataToMap(&map, "Data/bad.dat")) << bytes.size();
        EXPECT_FALSE(LoadExcelDataToMultiMap(&multi, "Data/bad.dat"));
        EXPECT_FALSE(LoadExcelDataToVector(&vec, "Data/bad.dat"));
        EXPECT_EQ(map.size(), 2u);
        EXPECT_EQ(multi.size(), 1u);
        EXPECT_EQ(vec.size(), 1u);
    }
}

TEST_F(DataFileLoaderTest, ARepeatedKeyRefusesTheFileAndLeavesTheMapAsItWas) {
    // The repeat of 5 is separated by 6, so comparing neighbouring records would not find it.
    root.putRecords<Row>("Data/dup.dat", {{5, 1}, {6, 2}, {5, 3}, {7, 4}});
    auto table = filled;
    EXPECT_FALSE(LoadExcelDataToMap(&table, "Data/dup.dat"));
    EXPECT_EQ(table, filled);
    EXPECT_FALSE(LoadExcelDataToMapOnoff(&table, "Data/dup.dat"));
    EXPECT_EQ(table, filled);
    // Keys 1 and 2 also exist in the table with values 10 and 20, so a partial load would show as
    // overwritten values.
    root.putRecords<Row>("Data/dup.dat", {{1, 1}, {2, 2}, {2, 3}});  // a repeat of the last key
    EXPECT_FALSE(LoadExcelDataToMap(&table, "Data/dup.dat"));
    EXPECT_EQ(table, filled);
    // A whole file then replaces the table.
    root.putRecords<Row>("Data/dup.dat", {{3, 30}});
    ASSERT_TRUE(LoadExcelDataToMap(&table, "Data/dup.dat"));
    // Keys 1 and 2 are gone: a successful load replaces the contents and does not merge into them.
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[3].value, 30);
}

// Every kind of keyed table: a file refused halfway (a repeated key, a key its type cannot hold)
// leaves what the table held before the load, whatever records came before the refused one.
TEST_F(DataFileLoaderTest, ARefusedFileLeavesEveryKindOfKeyedTableAsItWas) {
    root.putRecords<Row>("Data/rows.dat", {{1, 1}, {2, 2}, {1, 3}});
    root.putRecords<Row>("Data/wide.dat", {{3, 1}, {4, 2}, {300, 3}});
    std::vector<TICKET_GROW> tickets(3, datatest::zeroed<TICKET_GROW>());
    // The keys are first integer × 10 + third integer: 41, 42 and 41 again.
    for (int i = 0; i < 3; ++i) {
        datatest::setAt<int32_t>(tickets[i], 0, 4);
        datatest::setAt<int32_t>(tickets[i], 8, i == 2 ? 1 : i + 1);  // the third repeats key 41
    }
    root.putRecords("Data/TicketGrow.dat", tickets);
    // The fixed underlying type makes any 32-bit value valid for the enumeration, so casting 9 to
    // it is well defined.
    enum Kind : int32_t { KIND_NONE = 0 };
    auto kindRow = [](int value) {
        std::map<Kind, Row> table;
        // Key 9 does not occur in rows.dat, so anything taken from that file would stand out
        // beside it.
        table[static_cast<Kind>(9)] = Row{9, value};
        return table;
    };

    std::map<int, Row> plain = filled;
    EXPECT_FALSE(LoadExcelDataToMap(&plain, "Data/rows.dat"));
    EXPECT_EQ(plain, filled) << "int-keyed map";

    std::map<int, TICKET_GROW> derived;
    derived[7] = datatest::zeroed<TICKET_GROW>();
    EXPECT_FALSE(LoadExcelDataToMap(&derived, "Data/TicketGrow.dat"));
    ASSERT_EQ(derived.size(), 1u) << "map keyed by a derived key";
    EXPECT_EQ(derived.count(7), 1u);

    std::map<Kind, Row> kinds = kindRow(90);
    EXPECT_FALSE(LoadExcelDataToMap(&kinds, "Data/rows.dat"));
    EXPECT_EQ(kinds, kindRow(90)) << "enumeration-keyed map";

    // The key type ends at 127. Keys 3 and 4 fit and come first; 300 refuses the file after them.
    std::map<int8_t, Row> narrow{{1, {1, 11}}};
    EXPECT_FALSE(LoadExcelDataToMap(&narrow, "Data/wide.dat"));
    ASSERT_EQ(narrow.size(), 1u) << "map whose key type cannot hold a later key";
    const Row kept = narrow.at(1);  // copied: after a one-byte key the packed row is unaligned
    EXPECT_EQ(kept.value, 11);

    // Two entries under one key show that a refusal also keeps duplicates and their order.
    std::multimap<int8_t, Row> multi{{1, {1, 11}}, {1, {1, 12}}};
    EXPECT_FALSE(LoadExcelDataToMultiMap(&multi, "Data/wide.dat"));
    ASSERT_EQ(multi.size(), 2u) << "multimap whose key type cannot hold a later key";
    const Row first = multi.begin()->second;
    EXPECT_EQ(first.value, 11);
}

TEST_F(DataFileLoaderTest, MultimapKeepsEqualKeysInFileOrder) {
    root.putRecords<Row>("Data/multi.dat", {{5, 1}, {3, 2}, {5, 3}});
    std::multimap<int, Row> table;
    ASSERT_TRUE(LoadExcelDataToMultiMap(&table, "Data/multi.dat"));
    std::vector<int> values;
    for (auto& kv : table) values.push_back(kv.second.value);
    // Iteration goes by key, so the record with key 3 comes first; the two with key 5 follow in
    // file order, 1 before 3.
    EXPECT_EQ(values, (std::vector<int>{2, 1, 3}));
}

TEST_F(DataFileLoaderTest, PackedRecordsAndDerivedKeysLoadUnchanged) {
    // The second record starts at byte 5. Reading with a padded size would misplace it and lose
    // its flag.
    root.putRecords<Odd>("Data/odd.dat", {{1, 'a'}, {2, 'b'}});
    std::vector<Odd> odd;
    ASSERT_TRUE(LoadExcelDataToVector(&odd, "Data/odd.dat"));
    ASSERT_EQ(odd.size(), 2u);
    EXPECT_EQ(odd[1].flag, 'b');
    // Two ticket rows with the same first integer, told apart by i32:0 × 10 + i32:8.
    std::vector<TICKET_GROW> rows(2, datatest::zeroed<TICKET_GROW>());
    datatest::setAt<int32_t>(rows[0], 0, 4);
    datatest::setAt<int32_t>(rows[0], 8, 1);
    datatest::setAt<int32_t>(rows[1], 0, 4);
    datatest::setAt<int32_t>(rows[1], 8, 2);
    root.putRecords("Data/TicketGrow.dat", rows);
    std::map<int, TICKET_GROW> tickets;
    ASSERT_TRUE(LoadExcelDataToMap(&tickets, "Data/TicketGrow.dat"));
    EXPECT_EQ(tickets.count(41), 1u);
    EXPECT_EQ(tickets.count(42), 1u);
}

TEST_F(DataFileLoaderTest, FixedArrayLoaderChecksTheWantedCount) {
    std::vector<Row> twelve(12), twenty(20);
    for (int i = 0; i < 20; ++i) twenty[i] = {i, i * 2};
    root.putRecords("Data/12.dat", twelve);
    root.putRecords("Data/20.dat", twenty);
    Row out[20] = {};
    // The count goes in as the wanted number and comes out as the number taken, so it is set again
    // before each call that needs 13.
    long long count = 13;
    // With the last argument false, 12 records cannot satisfy 13 and the call fails; with true the
    // count is lowered to 12.
    EXPECT_FALSE(LoadExcelData("Data/12.dat", count, out, false));
    count = 13;
    EXPECT_TRUE(LoadExcelData("Data/12.dat", count, out, true));  // clamped to the file
    EXPECT_EQ(count, 12);
    count = 13;
    // A longer file is fine: records 0 to 12 are copied, and out[12] is 12 × 2 = 24.
    ASSERT_TRUE(LoadExcelData("Data/20.dat", count, out, false));
    EXPECT_EQ(out[12].value, 24);
    EXPECT_EQ(out[13].value, 0);  // beyond the count: untouched
    // A wanted count of 0 is refused by this loader, while LoadExcelDataEx accepts it.
    count = 0;
    EXPECT_FALSE(LoadExcelData("Data/20.dat", count, out, false));
    count = 5;
    EXPECT_TRUE(LoadExcelData("Data/none.dat", count, out, false));
    // The record type is spelled out because it can't be deduced from nullptr. The file exists, so
    // the null output is the reason for the failure.
    EXPECT_FALSE(LoadExcelData<Row>("Data/20.dat", count, nullptr, false));
}

TEST_F(DataFileLoaderTest, InPlaceVectorLoaderOverwritesAndKeepsTheTail) {
    root.putRecords("Data/8.dat", std::vector<Row>(8, Row{1, 1}));
    std::vector<Row> vec(10, Row{9, 9});
    // With the last argument true, a wanted count of 7 against a file of 8 records is refused.
    int count = 7;
    EXPECT_FALSE(LoadExcelDataEx("Data/8.dat", count, &vec, true));
    // Zero with the flag off takes what the file has and writes that number, 8, back into count.
    count = 0;
    ASSERT_TRUE(LoadExcelDataEx("Data/8.dat", count, &vec, false));
    EXPECT_EQ(count, 8);
    // The vector is not resized: slots 0 to 7 are overwritten and the last two keep their 9s.
    ASSERT_EQ(vec.size(), 10u);
    EXPECT_EQ(vec[7].value, 1);
    EXPECT_EQ(vec[8].value, 9);
    EXPECT_EQ(vec[9].value, 9);
}

TEST_F(DataFileLoaderTest, AppendingLoaderAddsEveryCallAndFailsOnAMissingFile) {
    root.putRecords<Row>("Data/a.dat", {{1, 1}, {2, 2}});
    std::vector<Row> vec;
    ASSERT_TRUE(DataFileUtil::load("Data/a.dat", vec));
    // The second call adds to the first, 2 + 2 = 4, so a caller that wants a fresh list must clear
    // it beforehand.
    ASSERT_TRUE(DataFileUtil::load("Data/a.dat", vec));
    EXPECT_EQ(vec.size(), 4u);
    EXPECT_FALSE(DataFileUtil::load("Data/none.dat", vec));
    EXPECT_EQ(vec.size(), 4u);
}

TEST_F(DataFileLoaderTest, NegativeAndEnumerationKeysLoadWhereTheirTypeHoldsThem) {
    // Keys are measured by the key type's own range: negative int keys and enumeration keys fit.
    root.putRecords<Row>("Data/keys.dat", {{-3, 1}, {5, 2}});
    std::map<int, Row> ints;
    EXPECT_TRUE(LoadExcelDataToMap(&ints, "Data/keys.dat"));
    EXPECT_EQ(ints.size(), 2u);
    enum Kind : int32_t { KIND_NONE = 0 };
    std::map<Kind, Row> kinds;
    EXPECT_TRUE(LoadExcelDataToMap(&kinds, "Data/keys.dat"));
    EXPECT_EQ(kinds.at(static_cast<Kind>(5)).value, 2);
    std::map<uint32_t, Row> unsignedKeys;
    // A uint32_t cannot hold -3, so the file is refused instead of filing the row under
    // 4294967293.
    EXPECT_FALSE(LoadExcelDataToMap(&unsignedKeys, "Data/keys.dat"));
    EXPECT_TRUE(datafile::keyFits<int>(INT32_MIN));
    // The check takes the key as a 64-bit value. The cast comes before the addition, as INT32_MAX
    // + 1 in int would overflow.
    EXPECT_FALSE(datafile::keyFits<int>(static_cast<int64_t>(INT32_MAX) + 1));
    EXPECT_FALSE(datafile::keyFits<Kind>(static_cast<int64_t>(INT32_MIN) - 1));
}

TEST(DataFileArithmetic, SaturatingHelpersNeverWrap) {
    // 40000000 × 60 + 86400 is beyond 32 bits but well within 64, so it must come out exact.
    EXPECT_EQ(datafile::mulAddSaturated(40000000, 60, 86400), 2400086400LL);
    EXPECT_EQ(datafile::mulAddSaturated(INT64_MAX / 2, 60, 0), INT64_MAX);
    EXPECT_EQ(datafile::mulAddSaturated(INT64_MIN / 2, 60, 0), INT64_MIN);
    // Truncation goes towards zero, so -2.9 gives -2, where rounding down would give -3. A value
    // like 1e30 has no 64-bit equivalent and stops at the limit.
    EXPECT_EQ(datafile::truncToInt64(-2.9), -2);
    EXPECT_EQ(datafile::truncToInt64(1e30), INT64_MAX);
}

}  // namespace
