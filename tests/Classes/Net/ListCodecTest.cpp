/*
 * Checks the counted-list messages in both directions, and the answer readers that have fields,
 * texts or data blocks of their own. A request's Set writes the header, any fixed fields and a
 * zero count; each accepted Add appends a record and raises that count in place. ToWire then turns
 * the finished request into a received message, which a CCommListMsg of the same record type reads
 * back. In a built message the body starts at byte 16. The readers must refuse a body that ends
 * before its counts and lengths say it does.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "wire/AnswerReaders.h"
#include "wire/CCommListMsg.h"
#include "wire/CStructMsg.h"
#include "model/Readers/ListRequests.h"
#include "NetTestUtil.h"
#include "engine/Log.h"

using namespace nethdr;

namespace {

// The message as the receiver gets it: scrambled on the wire, then read back.
std::vector<char> ToWire(CCommMsg& msg, int seq = 3) {
    // Leaves out the 16-byte header, because Wire builds a new one from the id and the body.
    std::vector<char> body(msg.GetBuffer() + 16, msg.GetBuffer() + msg.GetTotalSize());
    std::vector<char> wire = nettest::Wire(static_cast<int16_t>(MsgIdField(msg.GetBuffer())), body, seq, false);
    // Extra room behind the message: the readers are given a size larger than the message and have
    // to find its end from the header.
    wire.resize(wire.size() + CCommMsg::kInflateSlack);
    return wire;
}

std::vector<char> Body(std::initializer_list<std::vector<char>> parts) {
    std::vector<char> out;
    for (const std::vector<char>& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

template <typename T>
std::vector<char> Bytes(const T& v) {
    std::vector<char> out(sizeof(T));
    std::memcpy(out.data(), &v, sizeof(T));
    return out;
}

// An opened list without records is still a complete message: 16 header bytes and the 2 of the
// count.
TEST(ListMessage, EmptyListGoesOutWithACountOfZeroAndNoRecords) {
    CCS_BUFF_EXTEND msg;
    ASSERT_EQ(msg.Set(), 1);
    EXPECT_EQ(MsgIdField(msg.GetBuffer()), 6123);
    ASSERT_EQ(msg.GetTotalSize(), 18);
    EXPECT_EQ(Read16(msg.GetBuffer() + 16), 0);
    std::vector<char> wire = ToWire(msg);
    CCommListMsg<int> reader;
    ASSERT_EQ(reader.Get(wire.data(), static_cast<int>(wire.size())), 1);
    EXPECT_EQ(reader.GetCount(), 0);
    int none = -1;
    EXPECT_FALSE(reader.GetAt(0, &none));
    EXPECT_EQ(none, -1);
}

TEST(ListMessage, FixedFieldsComeFirstSoTheJoinAnswerCountStandsAtOffsetEight) {
    CCS_FAM_JOIN_ANS_LIST msg;
    ASSERT_EQ(msg.Set(0x1122334455667788LL), 1);
    stCS_FAM_JOIN_ANS accept{901, 6}, reject{902, 2};
    ASSERT_EQ(msg.Add(&accept), 1);
    ASSERT_EQ(msg.Add(&reject), 1);
    const char* body = msg.GetBuffer() + 16;
    EXPECT_EQ(BodyLength(msg.GetBuffer()), 8u + 2 + 18);
    EXPECT_EQ(Read16(body + 8), 2);
    int64_t family = 0;
    std::memcpy(&family, body, 8);
    EXPECT_EQ(family, 0x1122334455667788LL);
    // Records start at body offset 10, the second at 19, and its answer byte 8 further on, at 27,
    // the last byte of the body.
    EXPECT_EQ(static_cast<uint8_t>(body[10 + 9 + 8]), 2) << "second answer byte";
}

TEST(ListMessage, FiveHundredDecksGrowTheBufferPastItsFirstUnitAndStillCountAll) {
    CCS_EQUIP_RECOMMEND_ITEMS msg;
    ASSERT_EQ(msg.Set(), 1);
    // 500 decks of 125 bytes need 62500 bytes, so the unit has to grow while records are being
    // added. The buffer may move then, so GetBuffer() is asked for again and no earlier pointer is
    // kept.
    for (int i = 0; i < 500; ++i) {
        stDECK_INFO deck{};
        deck.DeckNum = i;
        deck.OwnedCardUID = 1000 + i;
        std::snprintf(deck.DeckName, sizeof(deck.DeckName), "deck %d", i);
        ASSERT_EQ(msg.Add(&deck), 1) << i;
    }
    EXPECT_GT(msg.GetTotalSize(), 51200);
    EXPECT_EQ(Read16(msg.GetBuffer() + 16), 500);
    std::vector<char> wire = ToWire(msg);
    CCommListMsg<stDECK_INFO> reader;
    ASSERT_EQ(reader.Get(wire.data(), static_cast<int>(wire.size())), 1);
    ASSERT_EQ(reader.GetCount(), 500);
    stDECK_INFO last{};
    ASSERT_TRUE(reader.GetAt(499, &last));
    int32_t deckNum = last.DeckNum;
    int64_t card = last.OwnedCardUID;
    EXPECT_EQ(deckNum, 499);
    EXPECT_EQ(card, 1499);
    EXPECT_STREQ(last.DeckName, "deck 499");
    EXPECT_FALSE(reader.GetAt(500, &last));
}

// Ids are stored in 64-byte records with their terminator, so 63 characters are the most that fit.
// A refused Add must leave the count, at byte 17 after a one-byte field, unchanged.
TEST(ListMessage, ObserveListRefusesIdsOfSixtyFourCharacters) {
    CCS_FRIEND_OBSERVE_LIST msg;
    ASSERT_EQ(msg.Set(1), 1);
    EXPECT_EQ(msg.Add(std::string(64, 'u').c_str()), 0);
    EXPECT_EQ(msg.Add(nullptr), 0);
    EXPECT_EQ(Read16(msg.GetBuffer() + 17), 0);
    EXPECT_EQ(msg.Add(std::string(63, 'u').c_str()), 1);
    EXPECT_EQ(Read16(msg.GetBuffer() + 17), 1);
    EXPECT_EQ(msg.GetTotalSize(), 16 + 1 + 2 + 64);
    EXPECT_EQ(msg.GetBuffer()[16 + 3 + 63], '\0');
}

// Set fixes the first value and the entry width; the count follows at body offset 4. An 11-letter
// entry is cut to 8 and has no terminator then, so a reader must go by the width; a 2-letter one
// is filled with six zero bytes.
TEST(ListMessage, InviteEntriesAreCutAndPaddedToTheChosenWidth) {
    CCS_FACEBOOK_INVITE_REGIST msg;
    ASSERT_EQ(msg.Set(2, 8), 1);
    ASSERT_EQ(msg.Add("abcdefghijk"), 1);
    ASSERT_EQ(msg.Add("ab"), 1);
    const char* body = msg.GetBuffer() + 16;
    EXPECT_EQ(Read16(body), 2);
    EXPECT_EQ(Read16(body + 2), 8);
    EXPECT_EQ(Read16(body + 4), 2);
    EXPECT_EQ(std::string(body + 6, 8), "abcdefgh");
    EXPECT_EQ(std::string(body + 14, 8), std::string("ab\0\0\0\0\0\0", 8));
    EXPECT_EQ(msg.GetTotalSize(), 16 + 6 + 16);
}

TEST(ListMessage, OtherRequestsWriteTheirFixedFieldsThenTheList) {
    CCS_TREASURE_CARD_DICE_REVIVE revive;
    ASSERT_EQ(revive.Set(7, 9), 1);
    TreasureItem item{11, 3, 99};
    ASSERT_EQ(revive.Add(&item), 1);
    EXPECT_EQ(MsgIdField(revive.GetBuffer()), 6084);
    EXPECT_EQ(Read32(revive.GetBuffer() + 16), 7u);
    EXPECT_EQ(Read32(revive.GetBuffer() + 20), 9u);
    EXPECT_EQ(Read16(revive.GetBuffer() + 24), 1);
    EXPECT_EQ(revive.GetTotalSize(), 16 + 8 + 2 + 16);

    CCS_ASK_NEW_COLLECTION collection;
    ASSERT_EQ(collection.Set(5), 1);
    UNION_INT64 entry{};
    entry.n64 = -2;
    ASSERT_EQ(collection.Add(&entry), 1);
    EXPECT_EQ(MsgIdField(collection.GetBuffer()), 6086);
    EXPECT_EQ(Read16(collection.GetBuffer() + 20), 1);

    CCS_ASK_LOGIN_FRIENDINFO friends;
    ASSERT_EQ(friends.Set(), 1);
    long long user = 42;
    friends.Add(&user);
    EXPECT_EQ(MsgIdField(friends.GetBuffer()), 3228);
    EXPECT_EQ(friends.GetTotalSize(), 16 + 2 + 8);

    CCS_BUFF_EXPIRED expired;
    ASSERT_EQ(expired.Set(), 1);
    EXPECT_EQ(MsgIdField(expired.GetBuffer()), 6124);

    CCommListMsg<int> notOpened;
    ASSERT_EQ(notOpened.SetHeader(1), 1);
    int v = 1;
    EXPECT_EQ(notOpened.Add(&v), 0) << "Add before Set has no count to patch";
}

TEST(ListMessage, CountBeyondTheBytesPresentFailsGet) {
    // The count claims 5 records of 8 bytes, 40 in all, but only 24 follow.
    std::vector<char> body = Body({Bytes<uint16_t>(5), std::vector<char>(3 * 8, 'x')});
    std::vector<char> wire = nettest::Wire(8029, body, 2, false);
    engine::ScopedLogCapture quiet;
    CCommListMsg<UNION_INT64> reader;
    EXPECT_EQ(reader.Get(wire.data(), static_cast<int>(wire.size())), 0);
    EXPECT_EQ(reader.GetCount(), 0);
    std::vector<char> empty = nettest::Wire(8029, {}, 2, false);
    EXPECT_EQ(reader.Get(empty.data(), static_cast<int>(empty.size())), 0) << "no count at all";
}

TEST(ListMessage, WideCountListsReadAfterFixedFields) {
    std::vector<char> body = Body({Bytes<uint32_t>(77), Bytes<uint32_t>(2), Bytes<int32_t>(5), Bytes<int32_t>(6)});
    std::vector<char> wire = nettest::Wire(8119, body, 2, false);
    CCommListMsg32<int32_t> reader;
    ASSERT_EQ(reader.GetHeader(wire.data(), static_cast<int>(wire.size())), 1);
    void* fixed = nullptr;
    ASSERT_EQ(reader.TakeData(&fixed, 4), 1);
    // _Get reads the count at the current position, so the 4-byte field must be taken first;
    // otherwise its 77 would be read as the count.
    ASSERT_EQ(reader._Get(), 1);
    ASSERT_EQ(reader.GetCount(), 2);
    int32_t second = 0;
    ASSERT_TRUE(reader.GetAt(1, &second));
    EXPECT_EQ(second, 6);
}

TEST(AnswerReader, ServerMessageTextIsBoundedByItsLength) {
    // The text has no terminator and is followed directly by the flag byte, so only the length 5
    // ends it. The body is 16 bytes; without the last one the closing uint32 has three and the
    // read fails.
    std::vector<char> body = Body({Bytes<uint32_t>(3), Bytes<uint16_t>(5), {'h', 'e', 'l', 'l', 'o'},
                                   {1}, Bytes<uint32_t>(9)});
    std::vector<char> wire = nettest::Inbound(102, body);
    CSV_SERVERMSG msg;
    ASSERT_EQ(msg.Get(wire.data(), static_cast<int>(wire.size())), 1);
    EXPECT_EQ(msg.nKind, 3u);
    EXPECT_EQ(msg.strText, "hello");
    EXPECT_EQ(msg.bFlag, 1);
    EXPECT_EQ(msg.nValue, 9u);
    body.pop_back();
    wire = nettest::Inbound(102, body);
    CSV_SERVERMSG shorter;
    EXPECT_EQ(shorter.Get(wire.data(), static_cast<int>(wire.size())), 0);
}

TEST(AnswerReader, FullWidthTextsAreTerminated) {
    // Both texts fill their 65 and 513 bytes without a zero, so the reader has to add a terminator
    // beyond the field width. The 10 behind them shows that the added byte does not shift the next
    // field.
    std::vector<char> body = Body({Bytes<int64_t>(1), Bytes<uint32_t>(2), Bytes<uint32_t>(3), Bytes<uint32_t>(4),
                                   Bytes<int64_t>(5), Bytes<uint32_t>(6), Bytes<uint32_t>(7),
                                   std::vector<char>(65, 'n'), std::vector<char>(513, 'm'), Bytes<uint32_t>(10)});
    std::vector<char> wire = nettest::Inbound(4414, body);
    CSC_INVITE_FRIEND msg;
    ASSERT_EQ(msg.Get(wire.data(), static_cast<int>(wire.size())), 1);
    EXPECT_EQ(std::string(msg.szText65), std::string(65, 'n'));
    EXPECT_EQ(std::string(msg.szText513), std::string(513, 'm'));
    EXPECT_EQ(msg.nValue9, 10u);
    EXPECT_EQ(msg.n64Value4, 5);
}

TEST(AnswerReader, DataBlocksAndRecordCountsAreCheckedAgainstTheBody) {
    // 4401 carries its block only when the third value is set.
    std::vector<char> noBlock = nettest::Inbound(4401, Body({Bytes<uint32_t>(1), Bytes<uint32_t>(500), Bytes<uint32_t>(0)}));
    CSC_ASK_FRIEND_LIST friends;
    ASSERT_EQ(friends.Get(noBlock.data(), static_cast<int>(noBlock.size())), 1);
    // The length 500 is ignored because the third value is 0, so no block is expected and the body
    // is whole.
    EXPECT_EQ(friends.pData, nullptr);
    std::vector<char> block = nettest::Inbound(4401, Body({Bytes<uint32_t>(1), Bytes<uint32_t>(4), Bytes<uint32_t>(1), {'a', 'b', 'c', 'd'}}));
    ASSERT_EQ(friends.Get(block.data(), static_cast<int>(block.size())), 1);
    ASSERT_NE(friends.pData, nullptr);
    EXPECT_EQ(std::string(friends.pData, 4), "abcd");
    std::vector<char> shortBlock = nettest::Inbound(4416, Body({Bytes<uint32_t>(1), Bytes<uint32_t>(400), Bytes<uint32_t>(1), {'a'}}));
    CSC_MAIL_BOX_LIST mail;
    EXPECT_EQ(mail.Get(shortBlock.data(), static_cast<int>(shortBlock.size())), 0);

    std::vector<char> ranks = nettest::Inbound(4406, Body({Bytes<uint32_t>(2), Bytes<uint32_t>(1),
                                                         std::vector<char>(2 * 146 + 12, 'r')}));
    CSC_RESULT_SCORE_RANK_INFO_LIST rank;
    ASSERT_EQ(rank.Get(ranks.data(), static_cast<int>(ranks.size())), 1);
    // Two rank records of 146 bytes come first, so the second array starts 292 bytes on; one entry
    // of 12 bytes follows.
    EXPECT_EQ(rank.pSeconds - rank.pRanks, 2 * 146);
    // Times 146, this count gives -146 in signed 32-bit arithmetic, which would seem to fit any
    // body; the reader must refuse it and drop the pointers into the earlier buffer.
    std::vector<char> huge = nettest::Inbound(4406, Body({Bytes<uint32_t>(0xFFFFFFFFu), Bytes<uint32_t>(1), {'x'}}));
    EXPECT_EQ(rank.Get(huge.data(), static_cast<int>(huge.size())), 0);
    EXPECT_EQ(rank.pRanks, nullptr);
}

}  // namespace

namespace {

#pragma pack(push, 1)
// Packed, the fields take 4 + 8 + 4 = 16 bytes; with 8-byte alignment of money the struct would
// have padding and no longer match the 16-byte body.
struct stTAKE_OVER_TEST {
    int32_t player;
    int64_t money;
    int32_t square;
};
#pragma pack(pop)

TEST(StructMessage, FramesOneRecordAndReadsItBack) {
    CStructMsg_B<stTAKE_OVER_TEST, 4613> out;
    stTAKE_OVER_TEST record{2, 123456789, 17};
    ASSERT_EQ(out.Set(&record), 1);
    EXPECT_EQ(out.GetTotalSize(), 16 + 16);
    std::vector<char> wire = nettest::Inbound(4613, std::vector<char>(out.GetBuffer() + 16, out.GetBuffer() + 32));
    CStructMsg_B<stTAKE_OVER_TEST, 4613> in;
    ASSERT_EQ(in.Get(wire.data(), static_cast<int>(wire.size())), 1);
    int64_t money = in.GetRecord().money;
    EXPECT_EQ(money, 123456789);
    std::vector<char> shorter = nettest::Inbound(4613, std::vector<char>(15, 'x'));
    EXPECT_EQ(in.Get(shorter.data(), static_cast<int>(shorter.size())), 0);

    std::vector<char> buff = nettest::Inbound(8123, std::vector<char>(32, 'b'));
    CSC_ITEM_BUFF_INFO info;
    ASSERT_EQ(info.Get(buff.data(), static_cast<int>(buff.size())), 1);
    EXPECT_EQ(info.record[31], 'b');
}

}  // namespace
