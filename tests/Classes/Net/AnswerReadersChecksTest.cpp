// The fixed-field answer readers of the lobby's social answers: each field lands in its own
// member in the order the server writes them, and a body cut short fails the whole read.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "NetTestUtil.h"
#include "wire/AnswerReaders.h"

namespace {

class Body {
public:
    Body& u32(uint32_t v) { return raw(&v, 4); }
    Body& i64(int64_t v) { return raw(&v, 8); }
    Body& text(const std::string& s, size_t width) {
        std::string field = s.substr(0, width);
        field.resize(width, '\0');
        m_bytes += field;
        return *this;
    }
    std::vector<char> get() const { return std::vector<char>(m_bytes.begin(), m_bytes.end()); }
    std::vector<char> cut() const { return std::vector<char>(m_bytes.begin(), m_bytes.end() - 1); }

private:
    Body& raw(const void* p, size_t n) {
        m_bytes.append(static_cast<const char*>(p), n);
        return *this;
    }
    std::string m_bytes;
};

template <class Reader>
bool read(Reader& reader, int id, const std::vector<char>& body) {
    std::vector<char> wire = nettest::Inbound(id, body);
    return reader.Get(wire.data(), static_cast<int>(wire.size())) == 1;
}

TEST(AnswerReadersChecks, EachFieldLandsInItsOwnMember) {
    {
        const Body b = Body().u32(1).u32(2).u32(3).u32(4).i64(0x0102030405060708LL).u32(5).u32(6).u32(7).u32(8);
        CSC_UPDATE_INSTANT_ITEM r;
        ASSERT_TRUE(read(r, 4505, b.get()));
        EXPECT_EQ(r.nValue[0], 1u);
        EXPECT_EQ(r.nValue[3], 4u);
        EXPECT_EQ(r.n64Value, 0x0102030405060708LL);
        EXPECT_EQ(r.nTail[0], 5u);
        EXPECT_EQ(r.nTail[3], 8u);
        CSC_UPDATE_INSTANT_ITEM shortRead;
        EXPECT_FALSE(read(shortRead, 4505, b.cut()));
    }
    {
        const Body b = Body().u32(1).u32(2).u32(3).u32(4).i64(-9).u32(5).u32(6);
        CSC_UPDATE_SEND_SPOINT_EXP r;
        ASSERT_TRUE(read(r, 4504, b.get()));
        EXPECT_EQ(r.nValue[3], 4u);
        EXPECT_EQ(r.n64Value, -9);
        EXPECT_EQ(r.nTail[1], 6u);
        CSC_UPDATE_SEND_SPOINT_EXP shortRead;
        EXPECT_FALSE(read(shortRead, 4504, b.cut()));
    }
    {
        const Body b = Body().u32(11).u32(12).u32(13).i64(77);
        CSC_ATTEND_LIST r;
        ASSERT_TRUE(read(r, 8027, b.get()));
        EXPECT_EQ(r.nValue[0], 11u);
        EXPECT_EQ(r.nValue[2], 13u);
        EXPECT_EQ(r.n64Value, 77);
        CSC_ATTEND_LIST shortRead;
        EXPECT_FALSE(read(shortRead, 8027, b.cut()));
    }
    {
        const Body b = Body().i64(100).i64(200).u32(3).u32(4);
        CSC_SENT_CHEERUP_POINT r;
        ASSERT_TRUE(read(r, 8211, b.get()));
        EXPECT_EQ(r.n64Value[0], 100);
        EXPECT_EQ(r.n64Value[1], 200);
        EXPECT_EQ(r.nValue[0], 3u);
        EXPECT_EQ(r.nValue[1], 4u);
        CSC_SENT_CHEERUP_POINT shortRead;
        EXPECT_FALSE(read(shortRead, 8211, b.cut()));
    }
    {
        const Body b = Body().u32(1).u32(2).text("friend", 65).u32(3).u32(4).i64(55);
        CSC_SNS_INVITE_FRIEND r;
        ASSERT_TRUE(read(r, 4502, b.get()));
        EXPECT_EQ(r.nValue1, 2u);
        EXPECT_STREQ(r.szText65, "friend");
        EXPECT_EQ(r.nValue3, 3u);
        EXPECT_EQ(r.nValue4, 4u);
        EXPECT_EQ(r.n64Value5, 55);
        CSC_SNS_INVITE_FRIEND shortRead;
        EXPECT_FALSE(read(shortRead, 4502, b.cut()));
    }
    {
        const Body b = Body().i64(1).u32(2).u32(3).u32(4).i64(5).u32(6).u32(7).text("name", 65).text("hello", 513).u32(9);
        CSC_INVITE_FRIEND r;
        ASSERT_TRUE(read(r, 4414, b.get()));
        EXPECT_EQ(r.n64Value0, 1);
        EXPECT_EQ(r.nValue3, 4u);
        EXPECT_EQ(r.n64Value4, 5);
        EXPECT_EQ(r.nValue6, 7u);
        EXPECT_STREQ(r.szText65, "name");
        EXPECT_STREQ(r.szText513, "hello");
        EXPECT_EQ(r.nValue9, 9u);
        CSC_INVITE_FRIEND shortRead;
        EXPECT_FALSE(read(shortRead, 4414, b.cut()));
    }
}

}  // namespace
