#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "wire/CCommMsg.h"
#include "wire/MsgBuffer.h"
#include "wire/RingBuffer.h"
#include "wire/StreamBuf.h"

namespace {

TEST(BufferUnit, PrepareGivesAtLeastTheDefaultThenDoublesKeepingContent) {
    CBufferUnit unit;
    char* p = unit.Prepare(10);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(unit.GetCapacity(), 51200);
    std::memcpy(p, "dice", 4);
    EXPECT_EQ(unit.Prepare(51200), p) << "enough room: nothing changes";
    p = unit.Prepare(60000);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(unit.GetCapacity(), 120000);
    EXPECT_EQ(std::memcmp(p, "dice", 4), 0);
    EXPECT_EQ(unit.Prepare(-1), nullptr);
    CBufferUnit big;
    EXPECT_NE(big.Prepare(70000), nullptr);
    EXPECT_EQ(big.GetCapacity(), 70000);
}

TEST(MsgBufferPool, HandsOutUnitsInRotationAndFailsWhenAllAreUsed) {
    CMsgBuffer pool;
    CBufferUnit* first = pool.TakeFreeBuf();
    ASSERT_NE(first, nullptr);
    pool.Release(first);
    CBufferUnit* second = pool.TakeFreeBuf();
    EXPECT_NE(second, first) << "the search starts after the unit handed out last";
    CBufferUnit* units[CMsgBuffer::kUnitCount] = {second};
    for (int i = 1; i < CMsgBuffer::kUnitCount; ++i) {
        units[i] = pool.TakeFreeBuf();
        ASSERT_NE(units[i], nullptr) << i;
    }
    EXPECT_EQ(units[CMsgBuffer::kUnitCount - 1], first) << "wraps from 19 to 0";
    EXPECT_EQ(pool.TakeFreeBuf(), nullptr);
    EXPECT_EQ(pool.GetUsedCount(), 20);
    pool.Release(units[7]);
    EXPECT_EQ(pool.TakeFreeBuf(), units[7]);
}

// The message pool hands its units out uncleared: what an earlier message left in a unit never
// reaches the bytes of the next one built in it.
TEST(MsgBufferPool, AMessageBuiltInAUsedUnitHasTheBytesOfOneBuiltInAClearUnit) {
    auto build = [](char fill) {
        CMsgBuffer& pool = CMsgBuffer::MessagePool();
        std::vector<CBufferUnit*> taken;
        while (CBufferUnit* unit = pool.TakeFreeBuf()) {
            std::memset(unit->Prepare(CBufferUnit::kDefaultSize), fill, unit->GetCapacity());
            taken.push_back(unit);
        }
        for (CBufferUnit* unit : taken) pool.Release(unit);
        CCommMsg msg;
        EXPECT_EQ(msg.SetHeader(6043, 4096), 1);
        const char body[] = "dice";
        EXPECT_EQ(msg.PushData(body, sizeof body), 1);
        EXPECT_EQ(msg.PushData(std::vector<char>(3000, 'x').data(), 3000), 1);
        return std::vector<char>(msg.GetBuffer(), msg.GetBuffer() + msg.GetTotalSize());
    };
    const std::vector<char> clear = build(0);
    const std::vector<char> used = build(0x55);
    EXPECT_EQ(used.size(), 16u + 5u + 3000u);
    EXPECT_EQ(used, clear);
}

TEST(RingBuffer, WriteAndReadWrapAcrossTheEndInOrder) {
    RingBuffer ring(10);
    char scratch[16];
    ASSERT_EQ(ring.Write("12345678", 8), 8);
    ASSERT_EQ(ring.Read(scratch, 8), 8);
    EXPECT_EQ(ring.GetWriteAvail(), 10);
    EXPECT_EQ(ring.Write("abcd", 4), 4);
    EXPECT_EQ(ring.GetReadAvail(), 4);
    EXPECT_EQ(ring.Read(scratch, 4), 4);
    EXPECT_EQ(std::string(scratch, 4), "abcd");
}

TEST(RingBuffer, NeverOverwritesUnreadBytesAndRefusesEmptyArguments) {
    RingBuffer ring(10);
    char scratch[16];
    EXPECT_EQ(ring.Read(scratch, 4), 0);
    EXPECT_EQ(ring.Write(nullptr, 4), 0);
    EXPECT_EQ(ring.Write("abc", 0), 0);
    EXPECT_EQ(ring.Write("0123456789AB", 12), 10) << "only the free bytes are written";
    EXPECT_EQ(ring.Write("x", 1), 0);
    EXPECT_EQ(ring.Read(nullptr, 4), 0);
    EXPECT_EQ(ring.Read(scratch, 3), 3);
    EXPECT_EQ(ring.Write("XYZ", 3), 3);
    EXPECT_EQ(ring.Read(scratch, 16), 10);
    EXPECT_EQ(std::string(scratch, 10), "3456789XYZ");
    ring.Write("abc", 3);
    ring.Empty();
    EXPECT_EQ(ring.GetReadAvail(), 0);
    EXPECT_EQ(ring.GetSize(), 10);
}

TEST(StreamBuf, QueueKeepsItsBytesAtTheFront) {
    CStreamBuf q;
    EXPECT_FALSE(q.Init(0));
    EXPECT_EQ(q.AddData("abc", 3), 0) << "no array yet";
    ASSERT_TRUE(q.Init(8));
    EXPECT_EQ(q.AddData("abcdef", 6), 6);
    EXPECT_EQ(q.AddData("ghi", 3), 0) << "does not fit: nothing appended";
    EXPECT_EQ(q.GetUsedSize(), 6);
    EXPECT_TRUE(q.DelData(2));
    EXPECT_EQ(std::string(q.GetBuffer(), 4), "cdef");
    EXPECT_FALSE(q.DelData(5));
    EXPECT_FALSE(q.DelData(-1));
    std::memcpy(q.GetTail(), "XY", 2);
    EXPECT_TRUE(q.AddUsedSize(2));
    EXPECT_FALSE(q.AddUsedSize(3));
    char out[8];
    EXPECT_EQ(q.GetData(out, 5), 0) << "does not fit the destination";
    EXPECT_EQ(q.PeekData(out, 8), 6);
    EXPECT_EQ(q.GetUsedSize(), 6);
    EXPECT_EQ(q.GetData(out, 8), 6);
    EXPECT_EQ(std::string(out, 6), "cdefXY");
    EXPECT_EQ(q.GetUsedSize(), 0);
    q.Destroy();
    EXPECT_EQ(q.GetBuffer(), nullptr);
    EXPECT_EQ(q.GetTail(), nullptr);
    EXPECT_EQ(q.GetCapacity(), 0);
    EXPECT_EQ(q.AddData("a", 1), 0) << "nothing to append into";
}

}  // namespace
