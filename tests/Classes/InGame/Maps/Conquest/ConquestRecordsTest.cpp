// The conquest map's list readers: the play state and the skill's structure list, whole, short
// and with counts their bodies do not hold.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Net/Client/RequestFixture.h"
#include "screens/InGame/Maps/Conquest/DominianRecords.h"
#include "wire/NetProtocol.h"

namespace {

using netclient::Bytes;

// The whole body has 4 + 4 + 89 = 97 bytes, and the mark 0x5A sits in the last one.
TEST(ConquestRecords, PlayStateReadsItsThreePartsOrNothing) {
    Bytes whole;
    whole.i32(7).i32(3).zeros(88).u8(0x5A);
    std::vector<char> body = whole;
    CSC_UPDATE_PLAYSTATE state;
    ASSERT_TRUE(state.Get(body.data(), static_cast<int>(body.size())));
    EXPECT_EQ(state.value, 7);
    EXPECT_EQ(state.iSvrPNum, 3);
    EXPECT_EQ(state.state[88], 0x5A);
    // One byte short, then cut after the second number, after the first, and empty.
    for (int cut : {96, 8, 4, 0}) {
        CSC_UPDATE_PLAYSTATE shortState;
        EXPECT_FALSE(shortState.Get(body.data(), cut)) << cut;
    }
}

// The count comes from outside, so it is held against the bytes present before an entry is read.
TEST(ConquestRecords, StructureListChecksItsCountBeforeAnyEntry) {
    struct Case {
        // The last count would need 17 * 268435456 bytes, which does not fit in 32 bits.
        uint32_t count;
        int entries;
        bool read;
    } cases[] = {{2, 2, true}, {0, 0, true}, {3, 2, false}, {0x10000000u, 1, false}};
    for (const Case& c : cases) {
        Bytes b;
        b.i32(1).i32(0).i32(131).zeros(24).raw(&c.count, 4);
        // An entry is 17 bytes: three numbers, one byte and four zeros. Entry 1 therefore has
        // region 11.
        for (int i = 0; i < c.entries; ++i) b.i32(10 + i).i32(1).i32(2).u8(1).zeros(4);
        std::vector<char> body = b;
        CSC_CHANGE_STRUCT_INFO_LIST list;
        EXPECT_EQ(list.Get(body.data(), static_cast<int>(body.size())), c.read) << c.count;
        if (!c.read) continue;
        EXPECT_EQ(list.iSvrPNum, 1);
        EXPECT_EQ(list.stSkill.iSkillType, 131);
        ASSERT_EQ(list.GetCount(), static_cast<int>(c.count));
        stChangeStructInfoEntry entry{};
        if (c.count > 1) {
            ASSERT_TRUE(list.GetAt(1, &entry));
            EXPECT_EQ(entry.iRgnNum, 11);
            EXPECT_EQ(entry.iOwnerSvrPNum, 2);
            EXPECT_EQ(entry.stStruct[0], 1);
        }
        // The index equal to the count is already outside, which for the empty list is index 0.
        EXPECT_FALSE(list.GetAt(static_cast<int>(c.count), &entry));
    }
}

TEST(ConquestRecords, AnOpenedStructureListCountsWhatIsAdded) {
    CSC_CHANGE_STRUCT_INFO_LIST list;
    const int32_t server = 3;
    ACTIVE_SKILL_INFO skill{};
    skill.iSkillType = 160;
    ASSERT_TRUE(list.Set(&server, &skill));
    stChangeStructInfoEntry entry{};
    entry.iRgnNum = 5;
    ASSERT_TRUE(list.Add(&entry));
    ASSERT_TRUE(list.Add(&entry));
    // Header, the server number, the skill record, the uint32 count 2, two 17-byte entries.
    std::vector<char> sent(list.GetBuffer(), list.GetBuffer() + list.GetTotalSize());
    // Guards the unsigned subtraction below, which would wrap on a shorter buffer.
    ASSERT_GE(sent.size(), 4u + 32u + 4u + 34u);
    // Counted from the end, so the size of the header need not be known.
    const size_t bodyAt = sent.size() - (4 + 32 + 4 + 34);
    EXPECT_EQ(netclient::readI32(sent, bodyAt), 3);
    EXPECT_EQ(netclient::readI32(sent, bodyAt + 4 + 4), 160);
    EXPECT_EQ(netclient::readI32(sent, bodyAt + 36), 2);
    EXPECT_EQ(netclient::readI32(sent, bodyAt + 40), 5);
}

}  // namespace
