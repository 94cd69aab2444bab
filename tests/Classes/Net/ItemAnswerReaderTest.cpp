/*
 * Builds answer messages byte by byte and checks that the item, jewel, deck, event and buff
 * readers take them apart correctly. Body and Bytes assemble a body, nettest::Inbound turns it
 * into a message under an id, and Read hands the buffer to the reader's Get, which returns 1 for a
 * whole answer and 0 for a refused one. GetCount and GetAt then give the records. Some tests reuse
 * one reader, so a refused or empty answer must also clear what the earlier read left. The
 * purchase answer is tested through GetBody, which takes the body alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/Readers/ItemAnswerReaders.h"
#include "NetTestUtil.h"

namespace {

std::vector<char> Body(std::initializer_list<std::vector<char>> parts) {
    std::vector<char> out;
    for (const std::vector<char>& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Copies a value's own bytes, sizeof(T) of them in the machine's byte order. The explicit template
// argument fixes the field width: Bytes<uint16_t>(2) gives two bytes, while a bare 2 would give
// the four of an int and shift what follows.
template <typename T>
std::vector<char> Bytes(const T& v) {
    std::vector<char> out(sizeof(T));
    std::memcpy(out.data(), &v, sizeof(T));
    return out;
}

// A packed field copied out: no reference may bind to it.
template <typename T>
T Val(T v) {
    return v;
}

template <typename Reader>
int Read(Reader& reader, std::vector<char>& wire) {
    return reader.Get(wire.data(), static_cast<int>(wire.size()));
}

// The uint32 count is checked against the bytes that follow it: 2 with two records is read, 3 with
// the same two is refused, and so is 0xFFFFFFFF with one record. That last count times the record
// size would overflow 32 bits, so the check must not rest on a wrapped product.
TEST(ItemAnswerReader, JewelListsCountInThirtyTwoBitsAndFailWhenTheRecordsAreShort) {
    stRONDEL_JEWEL a{5, 3}, b{9, -2};
    std::vector<char> owned = nettest::Inbound(8117, Body({Bytes<uint32_t>(2), Bytes(a), Bytes(b)}));
    CSC_OWNED_JEWEL_LIST list;
    ASSERT_EQ(Read(list, owned), 1);
    ASSERT_EQ(list.GetCount(), 2);
    stRONDEL_JEWEL got{};
    ASSERT_TRUE(list.GetAt(1, &got));
    EXPECT_EQ(Val(got.JewelID), 9);
    EXPECT_EQ(Val(got.Quantity), -2);
    EXPECT_FALSE(list.GetAt(2, &got));

    std::vector<char> shortList = nettest::Inbound(8117, Body({Bytes<uint32_t>(3), Bytes(a), Bytes(b)}));
    EXPECT_EQ(Read(list, shortList), 0);
    std::vector<char> huge = nettest::Inbound(8117, Body({Bytes<uint32_t>(0xFFFFFFFFu), Bytes(a)}));
    EXPECT_EQ(Read(list, huge), 0);
    EXPECT_EQ(list.GetCount(), 0);

    stRONDEL_ITEM_SOCKET bind{};
    bind.OwnedItemUID = 0x0102030405060708LL;
    bind.Socket[2] = stSOCKET_INFO{4, 77};
    std::vector<char> binds = nettest::Inbound(8118, Body({Bytes<uint32_t>(1), Bytes(bind)}));
    CSC_BIND_JEWEL_LIST bindList;
    ASSERT_EQ(Read(bindList, binds), 1);
    stRONDEL_ITEM_SOCKET gotBind{};
    ASSERT_TRUE(bindList.GetAt(0, &gotBind));
    EXPECT_EQ(Val(gotBind.OwnedItemUID), 0x0102030405060708LL);
    EXPECT_EQ(Val(gotBind.Socket[2].JewelID), 77);
}

// An answer with fields of its own is read in body order: fields, then the count, then the
// records. Here -7 takes bytes 0 to 3, the count takes bytes 4 to 7, and the jewel starts at byte
// 8.
TEST(ItemAnswerReader, FixedFieldsStandBeforeTheJewelLists) {
    stRONDEL_JEWEL a{12, 1};
    std::vector<char> got = nettest::Inbound(8119, Body({Bytes<int32_t>(-7), Bytes<uint32_t>(1), Bytes(a)}));
    CSC_GET_JEWEL_LIST gift;
    ASSERT_EQ(Read(gift, got), 1);
    EXPECT_EQ(Val(gift.nValue), -7);
    ASSERT_EQ(gift.GetCount(), 1);
    stRONDEL_JEWEL first{};
    ASSERT_TRUE(gift.GetAt(0, &first));
    EXPECT_EQ(Val(first.JewelID), 12);
    // Only the value, no count: the read fails.
    std::vector<char> noCount = nettest::Inbound(8119, Bytes<int32_t>(1));
    EXPECT_EQ(Read(gift, noCount), 0);

    // The trade answer: the jewel received, then a uint16 list of the changed jewels.
    stRONDEL_JEWEL received{31, 1}, changed1{5, -1}, changed2{6, -1};
    std::vector<char> trade = nettest::Inbound(8126, Body({Bytes(received), Bytes<uint16_t>(2), Bytes(changed1), Bytes(changed2)}));
    CSC_RES_TRADE_JEWEL answer;
    ASSERT_EQ(Read(answer, trade), 1);
    EXPECT_EQ(Val(answer.received.JewelID), 31);
    ASSERT_EQ(answer.GetCount(), 2);
    stRONDEL_JEWEL c{};
    ASSERT_TRUE(answer.GetAt(1, &c));
    EXPECT_EQ(Val(c.JewelID), 6);
    std::vector<char> empty = nettest::Inbound(8126, Body({Bytes(received), Bytes<uint16_t>(0)}));
    ASSERT_EQ(Read(answer, empty), 1);
    EXPECT_EQ(answer.GetCount(), 0);
    EXPECT_FALSE(answer.GetAt(0, &c)) << "no record left from the earlier read";
    // Six bytes are too few for the jewel and the count. The refusal also has to clear the fixed
    // field, which still held a jewel from the reads before.
    std::vector<char> truncated = nettest::Inbound(8126, std::vector<char>(6, 'j'));
    EXPECT_EQ(Read(answer, truncated), 0);
    EXPECT_EQ(Val(answer.received.JewelID), 0);
}

TEST(ItemAnswerReader, DeckListsCarryWholeRecordsReadFromAnyAddress) {
    // Built by the list writer as the server would, then read from the wire.
    stDECK_INFO deck{};
    deck.DeckType = 1;
    deck.DeckNum = 32;
    deck.OwnedSkillUID[3] = 900;
    std::memcpy(deck.DeckName, "dual", 5);
    CCommListMsg<stDECK_INFO> out;
    // The writer needs SetHeader, then Set to open the list with its count, then one Add per
    // record.
    ASSERT_EQ(out.SetHeader(8267), 1);
    ASSERT_EQ(out.Set(), 1);
    ASSERT_EQ(out.Add(&deck), 1);
    deck.DeckNum = 31;
    ASSERT_EQ(out.Add(&deck), 1);
    // Drops the writer's 16-byte header, as Inbound puts its own in front; what is left starts
    // with the uint16 count.
    std::vector<char> wire = nettest::Inbound(8267, std::vector<char>(out.GetBuffer() + 16, out.GetBuffer() + out.GetTotalSize()));
    CSC_ADD_DECK_SLOT_INFO added;
    ASSERT_EQ(Read(added, wire), 1);
    ASSERT_EQ(added.GetCount(), 2);
    stDECK_INFO second{};
    ASSERT_TRUE(added.GetAt(1, &second));
    EXPECT_EQ(Val(second.DeckNum), 31);
    EXPECT_EQ(Val(second.OwnedSkillUID[3]), 900);
    EXPECT_STREQ(second.DeckName, "dual");

    std::vector<char> all = nettest::Inbound(8264, Body({Bytes<uint16_t>(1), std::vector<char>(124, 'd')}));
    CSC_DECK_LIST list;
    EXPECT_EQ(Read(list, all), 0);
}

// Every uint16 list answer reads a list of its own record size: one whole record is read,
// one byte short fails.
template <typename Reader, typename Record>
void ExpectRecordSize(int id, size_t size) {
    SCOPED_TRACE(id);
    ASSERT_EQ(sizeof(Record), size);
    std::vector<char> record(size);
    // Neighbouring bytes differ, so a record copied from one byte too early or too late fails the
    // memcmp below. Records over 256 bytes repeat the pattern.
    for (size_t i = 0; i < size; ++i) record[i] = static_cast<char>(i);
    std::vector<char> whole = nettest::Inbound(id, Body({Bytes<uint16_t>(1), record}));
    Reader reader;
    ASSERT_EQ(Read(reader, whole), 1);
    Record got{};
    ASSERT_TRUE(reader.GetAt(0, &got));
    EXPECT_EQ(std::memcmp(&got, record.data(), size), 0);
    // The count still says 1 while the record lacks its last byte: for the 20-byte record the body
    // shrinks from 22 bytes to 21.
    record.pop_back();
    std::vector<char> shortOne = nettest::Inbound(id, Body({Bytes<uint16_t>(1), record}));
    EXPECT_EQ(Read(reader, shortOne), 0);
}

// The literal sizes are the wire contract: a field added to a record type, or lost packing, fails
// here even though writer and reader would still agree with each other.
TEST(ItemAnswerReader, StoreEventAndPeriodListsReadTheirRecordSizes) {
    ExpectRecordSize<CSC_EVENTSTORE_BUY_COUNT, EVENT_STORE_BUY_COUNT>(8137, 32);
    ExpectRecordSize<CSC_EVENT_LIST, _EVENT_INFO_CL>(8183, 651);
    ExpectRecordSize<CSC_EVENT_UPDATE_LIST, _EVENT_USER_INFO_CL>(8184, 208);
    ExpectRecordSize<CSC_BUY_ITEM_FOR_STORETYPE, BUY_ITEM_FOR_STORETYPE>(8199, 20);
    ExpectRecordSize<CSC_PERIODITEM_UPDATE, ExpirePeriodItem>(8203, 24);
    ExpectRecordSize<CSC_DECK_LIST, stDECK_INFO>(8264, 125);
}

TEST(ItemAnswerReader, PeriodAndMileageFieldsStandWhereTheServerPutsThem) {
    ExpirePeriodItem period{42, 0x1111222233334444LL, 1700000000, 3};
    std::vector<char> periodBody = Body({Bytes<uint16_t>(1), Bytes(period)});
    // Byte 6 is the count's 2 plus the item type's 4. It holds 0x44, the low byte of the uid,
    // which shows little-endian order.
    EXPECT_EQ(periodBody[2 + 4], 0x44);  // the owned uid follows the 4-byte item type
    int64_t expiry = 0;
    std::memcpy(&expiry, periodBody.data() + 2 + 12, sizeof(expiry));
    EXPECT_EQ(expiry, 1700000000);
    std::vector<char> wire = nettest::Inbound(8203, periodBody);
    CSC_PERIODITEM_UPDATE update;
    ASSERT_EQ(Read(update, wire), 1);
    ExpirePeriodItem got{};
    ASSERT_TRUE(update.GetAt(0, &got));
    EXPECT_EQ(Val(got.itemType), 42);
    EXPECT_EQ(Val(got.ownedUID), 0x1111222233334444LL);
    EXPECT_EQ(Val(got.useCount), 3);

    BUY_ITEM_FOR_STORETYPE mileage{3, 77, 1, 2};
    std::vector<char> body = Body({Bytes<uint16_t>(1), Bytes(mileage)});
    int64_t seq = 0;
    // The 64-bit value stands right after a 4-byte field, at record offset 4; alignment padding
    // would move it to 8.
    std::memcpy(&seq, body.data() + 2 + 4, sizeof(seq));
    EXPECT_EQ(seq, 77);
}

TEST(ItemAnswerReader, BuffListsCountInThirtyTwoBits) {
    _EVENT_ITEM_BUFF_INFO e{};
    e.UID = 0x0A0B0C0D0E0F1011LL;
    e.END_DATETIME = 99;
    std::vector<char> events = nettest::Inbound(8122, Body({Bytes<uint32_t>(1), Bytes(e)}));
    CSC_EVENT_BUFF_INFO_LIST eventList;
    ASSERT_EQ(Read(eventList, events), 1);
    _EVENT_ITEM_BUFF_INFO gotEvent{};
    ASSERT_TRUE(eventList.GetAt(0, &gotEvent));
    EXPECT_EQ(Val(gotEvent.UID), 0x0A0B0C0D0E0F1011LL);
    EXPECT_EQ(Val(gotEvent.END_DATETIME), 99);

    _ITEM_BUFF_INFO a{}, b{};
    a.EventBuffUID = 5;
    b.EventBuffUID = 6;
    b.DurationDate = -1;
    std::vector<char> buffs = nettest::Inbound(8124, Body({Bytes<uint32_t>(2), Bytes(a), Bytes(b)}));
    CSC_ITEM_BUFF_INFO_LIST buffList;
    ASSERT_EQ(Read(buffList, buffs), 1);
    ASSERT_EQ(buffList.GetCount(), 2);
    _ITEM_BUFF_INFO got{};
    ASSERT_TRUE(buffList.GetAt(1, &got));
    EXPECT_EQ(Val(got.EventBuffUID), 6);
    EXPECT_EQ(Val(got.DurationDate), -1);
    // A 16-bit count in front is read as part of a 32-bit one and fails.
    std::vector<char> shortCount = nettest::Inbound(8124, Body({Bytes<uint16_t>(1), Bytes(a)}));
    EXPECT_EQ(Read(buffList, shortCount), 0);
}

}  // namespace

namespace {

// The purchase answer holds its fields, then as many records and sockets as it counts: any part
// missing refuses the whole answer (none of its records may be granted).
TEST(ItemAnswerReader, PurchaseAnswerIsReadWholeOrRefused) {
    stRONDEL_ITEM card{};
    card.OwnedItemUID = 0x1122334455667788LL;
    card.ItemInfoUID = 9001;
    stRONDEL_ITEM_SOCKET socket{};
    socket.OwnedItemUID = card.OwnedItemUID;
    socket.Socket[2].JewelID = 7;
    // The fixed part is three int32 values, 12 bytes: a first value, the item id and the count,
    // which covers the records and the sockets alike.
    const std::vector<char> head = Body({Bytes<int32_t>(1), Bytes<int32_t>(9001), Bytes<int32_t>(1)});
    // Each row gives a body, the expected result of GetBody and the counts left afterwards. A
    // refused row expects 0 and 0, even where the records themselves were complete and only the
    // sockets were missing.
    const struct {
        const char* name;
        std::vector<char> body;
        int read, items, sockets;
    } cases[] = {
        {"whole", Body({head, Bytes(card), Bytes(socket)}), 1, 1, 1},
        {"no records", Body({Bytes<int32_t>(0), Bytes<int32_t>(9001), Bytes<int32_t>(0)}), 1, 0, 0},
        {"records without sockets", Body({head, Bytes(card)}), 0, 0, 0},
        {"sockets cut short", Body({head, Bytes(card), std::vector<char>(31, 0)}), 0, 0, 0},
        {"records cut short", Body({head, std::vector<char>(183, 0)}), 0, 0, 0},
        {"a count beyond the bytes",
         Body({Bytes<int32_t>(0), Bytes<int32_t>(9001), Bytes<int32_t>(0x7FFFFFFF), Bytes(card)}), 0, 0, 0},
        {"a negative count", Body({Bytes<int32_t>(0), Bytes<int32_t>(9001), Bytes<int32_t>(-1), Bytes(card)}), 0, 0, 0},
        {"fields cut short", std::vector<char>(11, 0), 0, 0, 0},
    };
    for (const auto& c : cases) {
        std::vector<char> body = c.body;
        SC_RESULT_BUY_RONDEL_ITEM answer;
        EXPECT_EQ(answer.GetBody(body.data(), static_cast<int>(body.size())), c.read) << c.name;
        EXPECT_EQ(answer.GetItemCount(), c.items) << c.name;
        EXPECT_EQ(answer.GetSocketCount(), c.sockets) << c.name;
        stRONDEL_ITEM gotCard{};
        EXPECT_EQ(answer.GetItemAt(0, &gotCard), c.items > 0) << c.name;
        EXPECT_FALSE(answer.GetItemAt(c.items, &gotCard)) << c.name;
        if (c.items > 0) {
            EXPECT_EQ(Val(gotCard.OwnedItemUID), card.OwnedItemUID) << c.name;
            EXPECT_EQ(Val(gotCard.ItemInfoUID), 9001) << c.name;
        }
        stRONDEL_ITEM_SOCKET gotSocket{};
        EXPECT_EQ(answer.GetSocketAt(0, &gotSocket), c.sockets > 0) << c.name;
        if (c.sockets > 0) { EXPECT_EQ(Val(gotSocket.Socket[2].JewelID), 7) << c.name; }
        if (c.read) {
            EXPECT_EQ(answer.itemId, 9001) << c.name;
        }
    }
}

}  // namespace
