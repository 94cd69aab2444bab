/*
 * Pins down the message format from building to reading: a 16-byte header, a scrambled body with a
 * check value, and an optional zlib body. PushData fills a message in a pooled buffer,
 * BuildOutgoing copies it into a send slot and compresses it if that pays, SetSendSeq and then
 * EncodeAll scramble it. On the way in, GetHeader checks, descrambles and inflates in the caller's
 * own buffer, and the Take calls walk through the body. Pool units and compression settings are
 * shared between messages, which is why the fixture sets the limit anew for every test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <zlib.h>

#include "wire/CCommMsg.h"
#include "wire/Compress.h"
#include "wire/ScrambleKey.h"
#include "NetTestUtil.h"
#include "engine/Log.h"

using namespace nethdr;
using nettest::RandomBytes;
using nettest::TextBytes;
using nettest::Wire;

namespace {

// Returns a copy of the bytes, because the message gives its pool unit back when it goes out of
// scope. An empty body skips PushData, which refuses a length of 0.
std::vector<char> PlainMessage(int id, const std::vector<char>& body) {
    CCommMsg msg;
    EXPECT_EQ(msg.SetHeader(id), 1);
    if (!body.empty()) msg.PushData(body.data(), static_cast<int>(body.size()));
    return std::vector<char>(msg.GetBuffer(), msg.GetBuffer() + msg.GetTotalSize());
}

// The sequence number must be in the header before EncodeAll, since the scramble depends on it.
// The message comes in by value, so callers can still compare with their plain one.
std::vector<char> Scrambled(std::vector<char> plain, uint16_t seq) {
    SetSendSeq(plain.data(), seq);
    CCommMsg::EncodeAll(plain.data());
    return plain;
}

class MsgFormat : public ::testing::Test {
protected:
    nettest::CompressSettingsGuard guard;
    // The limit is static and a test below changes it; every test starts from 1024.
    void SetUp() override { CCommMsg::SetCompressSizeLimit(1024); }
};

TEST_F(MsgFormat, SetHeaderWritesAPlainEmptyHeader) {
    CCommMsg msg;
    ASSERT_EQ(msg.SetHeader(4004), 1);
    const char* h = msg.GetBuffer();
    EXPECT_EQ(h[0], 'V');
    EXPECT_EQ(h[1], 'k');
    EXPECT_EQ(MsgIdField(h), 4004);
    EXPECT_EQ(BodyLength(h), 0u);
    EXPECT_EQ(State(h), 1);
    EXPECT_EQ(CompressType(h), 0);
    EXPECT_EQ(SendSeq(h), 0);
    EXPECT_EQ(CheckValue(h), 0u);
    EXPECT_EQ(msg.GetTotalSize(), 16);
    // The body is written right after the header, and a built message has nothing left to take.
    EXPECT_EQ(msg.GetRemaining(), 0);
    ASSERT_EQ(msg.PushData("ab", 2), 1);
    EXPECT_EQ(msg.GetTotalSize(), 18);
    EXPECT_EQ(std::string(msg.GetBuffer() + 16, 2), "ab");
    EXPECT_EQ(msg.GetRemaining(), 0);
}

TEST_F(MsgFormat, EmptyBodyScrambleChangesOnlyIdCheckValueAndState) {
    // 259 does not fit in one byte, so the upper byte of the sequence field is covered too.
    for (uint16_t seq : {0, 1, 77, 255, 256 + 3}) {
        std::vector<char> plain = PlainMessage(2500, {});
        SetSendSeq(plain.data(), seq);
        std::vector<char> wire = plain;
        ASSERT_EQ(CCommMsg::EncodeAll(wire.data()), 1);
        // These are the magic, the body length, the compress type and the sequence number. The
        // bytes left out are the id at 2 and 3, the state at 8 and the check value at 12 to 15.
        for (int i : {0, 1, 4, 5, 6, 7, 9, 10, 11}) EXPECT_EQ(wire[i], plain[i]) << "byte " << i;
        EXPECT_EQ(State(wire.data()), 2);
        ASSERT_EQ(CCommMsg::DecodeAll(wire.data(), 16), 1) << "seq " << seq;
        // DecodeAll restores the id and the state but leaves the check value in the header, so the
        // plain copy takes it over before the whole buffers are compared.
        plain[kOffCheckValue] = wire[kOffCheckValue];
        std::memcpy(plain.data() + kOffCheckValue, wire.data() + kOffCheckValue, 4);
        EXPECT_EQ(wire, plain);
    }
}

TEST_F(MsgFormat, ScrambledWireDiffersFromThePlainMessageInEveryFieldTheScrambleTouches) {
    // A body holding every byte value, scrambled under every key byte: the state, the check
    // value, the id and the body must each leave the wire changed, or a scramble that does
    // nothing (or forgets one field) would still round-trip through the same code.
    std::vector<char> body(256);
    for (int i = 0; i < 256; ++i) body[i] = static_cast<char>(i);
    const std::vector<char> plain = PlainMessage(4004, body);
    int idsLeftAlone = 0;
    for (int seq = 0; seq < 256; ++seq) {
        std::vector<char> wire = Scrambled(plain, static_cast<uint16_t>(seq));
        EXPECT_EQ(State(wire.data()), kStateScrambled) << "seq " << seq;
        EXPECT_NE(CheckValue(wire.data()), CheckValue(plain.data())) << "seq " << seq;
        if (MsgIdField(wire.data()) == MsgIdField(plain.data())) ++idsLeftAlone;
        int bodyChanged = 0;
        // Counts the positions that differ; some bytes may come out unchanged, so the test asks
        // for more than half and not for all.
        for (int i = 0; i < 256; ++i) bodyChanged += wire[kHeaderSize + i] != plain[kHeaderSize + i];
        EXPECT_GT(bodyChanged, 128) << "most body bytes change under seq " << seq;
        EXPECT_EQ(std::vector<char>(wire.begin(), wire.begin() + 2), std::vector<char>(plain.begin(), plain.begin() + 2));
        EXPECT_EQ(BodyLength(wire.data()), 256u);
        EXPECT_EQ(SendSeq(wire.data()), seq);
    }
    // The id moves by a signed byte of a permutation: one key byte of the 256 is zero.
    EXPECT_LE(idsLeftAlone, 1);
}

TEST_F(MsgFormat, AMessageWrittenOutByteByByteDecodes) {
    // Message 4004, sendSeq 7, body "dice!" and the int32 1234, as a server puts it on the
    // wire (worked out by hand from the documented scheme, 16-bit check form).
    const unsigned char kWire[] = {
        0x56, 0x6B, 0x37, 0x0F, 0x09, 0x00, 0x00, 0x00, 0x02, 0x00, 0x07, 0x00, 0xFB, 0x26, 0x21, 0x6B,  // header
        0xE3, 0xE8, 0xE2, 0xEC, 0x20, 0x71, 0x03, 0x07, 0x07,                                            // body
    };
    std::vector<char> wire(reinterpret_cast<const char*>(kWire), reinterpret_cast<const char*>(kWire) + sizeof kWire);
    int id = 0, length = 0;
    // On the wire the id field holds 0x0F37, 3895, which is 109 below the real id; CheckInfo has
    // to undo that shift. The length is stored unscrambled as 9.
    ASSERT_EQ(CCommMsg::CheckInfo(wire.data(), &id, &length), 1);
    EXPECT_EQ(id, 4004);
    EXPECT_EQ(length, 9);
    CCommMsg reader;
    ASSERT_EQ(reader.GetHeader(wire.data(), static_cast<int>(wire.size())), 1);
    void* text = nullptr;
    ASSERT_EQ(reader.TakeData(&text, 5), 1);
    EXPECT_EQ(std::string(static_cast<char*>(text), 5), "dice!");
    void* raw = nullptr;
    ASSERT_EQ(reader.TakeData(&raw, 4), 1);
    int32_t number = 0;
    std::memcpy(&number, raw, 4);
    EXPECT_EQ(number, 1234);
    EXPECT_EQ(reader.GetRemaining(), 0);

    // And the client puts the same message on the wire byte for byte.
    std::vector<char> plain = PlainMessage(4004, {'d', 'i', 'c', 'e', '!', static_cast<char>(0xD2), 0x04, 0, 0});
    std::vector<char> sent = Scrambled(plain, 7);
    EXPECT_EQ(sent, std::vector<char>(reinterpret_cast<const char*>(kWire), reinterpret_cast<const char*>(kWire) + sizeof kWire));
}

TEST_F(MsgFormat, ScrambleRoundTripsAcrossSequencesSizesAndAllThreeForms) {
    std::set<int> forms;
    const std::vector<size_t> sizes = {0, 1, 300, 5000, 40000};
    for (size_t size : sizes) {
        for (int id : {100, 4004, 65531}) {
            // Steps of 15 give 18 sequences from 0 to 255, alternately even and odd, so each size
            // and id is tried with text and with random bodies.
            for (int seq = 0; seq < 256; seq += 15) {
                std::vector<char> body = (seq & 1) ? RandomBytes(size, seq + 1) : TextBytes(size);
                std::vector<char> plain = PlainMessage(id, body);
                std::vector<char> wire = Scrambled(plain, static_cast<uint16_t>(seq));
                // The low four bits of the check value tell which form it has; 0x6B2126FB, for
                // example, gives 0xB. Any code but the two named ones counts as the 20-bit form.
                uint32_t code = CheckValue(wire.data()) & 0xF;
                forms.insert(code == netkey::kForm16Code ? 16 : code == netkey::kForm28Code ? 28 : 20);
                int gotId = 0, gotLength = 0;
                ASSERT_EQ(CCommMsg::CheckInfo(wire.data(), &gotId, &gotLength), 1);
                // The id comes back as a signed 16-bit number, so 65531 is read as 65531 - 65536 =
                // -5.
                EXPECT_EQ(gotId, static_cast<int16_t>(id));
                EXPECT_EQ(gotLength, static_cast<int>(size));
                // DecodeAll refuses a plain message, so this success also shows that CheckInfo
                // left the buffer scrambled.
                ASSERT_EQ(CCommMsg::DecodeAll(wire.data(), static_cast<int>(wire.size())), 1);
                SetCheckValue(plain.data(), CheckValue(wire.data()));
                SetSendSeq(plain.data(), static_cast<uint16_t>(seq));
                ASSERT_EQ(wire, plain) << "size " << size << " id " << id << " seq " << seq;
            }
        }
    }
    EXPECT_EQ(forms, (std::set<int>{16, 20, 28})) << "every check form is exercised";
}

TEST_F(MsgFormat, OneAlteredByteFailsGetHeaderAndLeavesTheBuffer) {
    std::vector<char> wire = Wire(4010, TextBytes(200), 9);
    // The id, the check value and, from the loop below, each body byte. The magic, length, state,
    // compress type and sequence bytes are not altered here.
    std::vector<int> positions = {2, 3, 12, 13, 14, 15};
    for (int i = 16; i < static_cast<int>(wire.size()); ++i) positions.push_back(i);
    engine::ScopedLogCapture quiet;
    for (int i : positions) {
        for (int flip : {0x01, 0x40, 0x80, 0xFF}) {
            std::vector<char> altered = wire;
            altered[i] = static_cast<char>(altered[i] ^ flip);
            std::vector<char> before = altered;
            CCommMsg reader;
            EXPECT_EQ(reader.GetHeader(altered.data(), static_cast<int>(altered.size())), 0)
                << "byte " << i << " flip " << flip;
            EXPECT_EQ(altered, before) << "a failed check leaves the buffer as it arrived";
        }
    }
}

TEST_F(MsgFormat, TwoReadersOfOneBufferBothReadItPlain) {
    std::vector<char> body = TextBytes(3000);
    std::vector<char> wire = Wire(8183, body, 4);
    ASSERT_EQ(CompressType(wire.data()), 40);
    // Inflation writes back into this buffer, so it needs room for the header, the full 3000 bytes
    // and the slack, not just for the shorter compressed message.
    std::vector<char> buffer(16 + body.size() + CCommMsg::kInflateSlack);
    std::memcpy(buffer.data(), wire.data(), wire.size());
    // The first reader leaves the buffer plain, with state 1 and compress type 0 in the header.
    // The second sees those marks and must neither descramble nor inflate again, or the text would
    // be ruined.
    for (int reader = 0; reader < 2; ++reader) {
        CCommMsg msg;
        ASSERT_EQ(msg.GetHeader(buffer.data(), static_cast<int>(buffer.size())), 1) << "reader " << reader;
        EXPECT_EQ(State(buffer.data()), 1);
        EXPECT_EQ(CompressType(buffer.data()), 0);
        EXPECT_EQ(MsgIdField(buffer.data()), 8183);
        void* p = nullptr;
        ASSERT_EQ(msg.TakeData(&p, static_cast<int>(body.size())), 1);
        EXPECT_EQ(std::memcmp(p, body.data(), body.size()), 0);
        EXPECT_EQ(msg.GetRemaining(), 0);
    }
}

TEST_F(MsgFormat, BodiesUpToTheLimitAreNotCompressedAndLargerOnesAre) {
    // The limit itself still goes plain: only sizes above 1024 are compressed, so 1025 is the
    // first with type 40.
    struct Case {
        size_t size;
        uint8_t type;
    } cases[] = {{1023, 0}, {1024, 0}, {1025, 40}, {20000, 40}};
    std::vector<char> slot(655360);
    for (const Case& c : cases) {
        CCommMsg msg;
        ASSERT_EQ(msg.SetHeader(6100), 1);
        std::vector<char> body = TextBytes(c.size);
        msg.PushData(body.data(), static_cast<int>(body.size()));
        int n = CCommMsg::BuildOutgoing(msg.GetBuffer(), msg.GetTotalSize(), slot.data(), static_cast<int>(slot.size()));
        EXPECT_EQ(CompressType(slot.data()), c.type) << c.size;
        EXPECT_EQ(CompressType(msg.GetBuffer()), 0) << "a compressed send leaves the sender's message alone";
        if (c.type == 0) {
            EXPECT_EQ(n, static_cast<int>(16 + c.size));
        } else {
            EXPECT_LT(n, static_cast<int>(c.size));
            EXPECT_EQ(Read32(slot.data() + 16), c.size) << "uncompressed length prefix";
            // The body length on the wire covers the 4-byte prefix and the stream, while the
            // prefix alone tells the size after inflation.
            EXPECT_EQ(static_cast<int>(BodyLength(slot.data())), n - 16);
        }
    }
}

TEST_F(MsgFormat, BodyThatDoesNotShrinkBySixteenBytesGoesPlainMarked255) {
    CCommMsg msg;
    ASSERT_EQ(msg.SetHeader(6100), 1);
    std::vector<char> body = RandomBytes(4000);
    msg.PushData(body.data(), static_cast<int>(body.size()));
    std::vector<char> slot(655360);
    // The first pass marks the sender's message 255; the second shows that building from a message
    // already marked gives the same bytes.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int n = CCommMsg::BuildOutgoing(msg.GetBuffer(), msg.GetTotalSize(), slot.data(), static_cast<int>(slot.size()));
        EXPECT_EQ(n, 16 + 4000);
        EXPECT_EQ(CompressType(slot.data()), 255);
        EXPECT_EQ(CompressType(msg.GetBuffer()), 255) << "the sender's message keeps 255";
        EXPECT_EQ(std::memcmp(slot.data() + 16, body.data(), body.size()), 0);
    }
    // The receiver reads a 255 body as plain.
    SetSendSeq(slot.data(), 3);
    CCommMsg::EncodeAll(slot.data());
    CCommMsg reader;
    ASSERT_EQ(reader.GetHeader(slot.data(), 16 + 4000), 1);
    void* p = nullptr;
    ASSERT_EQ(reader.TakeData(&p, 4000), 1);
    EXPECT_EQ(std::memcmp(p, body.data(), body.size()), 0);
}

TEST_F(MsgFormat, CompressedCopyIsUsedExactlyWhenItSavesSixteenBytes) {
    // Random bytes followed by a run of zeros: the longer the run, the more zlib saves.
    std::vector<char> slot(655360);
    bool sawPlain = false, sawPacked = false;
    for (size_t zeros = 0; zeros < 160; ++zeros) {
        std::vector<char> body = RandomBytes(1500, 99);
        body.insert(body.end(), zeros, '\0');
        std::vector<unsigned char> z(compressBound(body.size()));
        uLongf zLen = z.size();
        // zlib is run here as well to know the exact stream length; the length check below holds
        // only while BuildOutgoing uses the same compression level.
        ASSERT_EQ(compress(z.data(), &zLen, reinterpret_cast<unsigned char*>(body.data()), body.size()), Z_OK);
        // The 4 is the length prefix in front of the stream. A body of 1600 bytes is compressed
        // only if its stream takes at most 1580 bytes: 16 + 1580 + 4 = 1600.
        bool pays = 16 + (zLen + 4) <= body.size();
        CCommMsg msg;
        ASSERT_EQ(msg.SetHeader(6100), 1);
        msg.PushData(body.data(), static_cast<int>(body.size()));
        int n = CCommMsg::BuildOutgoing(msg.GetBuffer(), msg.GetTotalSize(), slot.data(), 655360);
        EXPECT_EQ(CompressType(slot.data()), pays ? 40 : 255) << zeros << " zeros";
        EXPECT_EQ(CompressType(msg.GetBuffer()), pays ? 0 : 255);
        EXPECT_EQ(n, pays ? static_cast<int>(16 + 4 + zLen) : static_cast<int>(16 + body.size()));
        (pays ? sawPacked : sawPlain) = true;
    }
    EXPECT_TRUE(sawPlain && sawPacked) << "the scan crosses the threshold";
}

TEST_F(MsgFormat, CompressionOffOrAlreadyCompressedIsSentUnchanged) {
    std::vector<char> slot(655360);
    // Type 0 switches compression off for all messages until 4 is set again below, so a body far
    // above the limit goes out as it is.
    CCommMsg::SetCompressReservedType(0);
    EXPECT_FALSE(CCommMsg::IsCompress(5000));
    CCommMsg msg;
    ASSERT_EQ(msg.SetHeader(6100), 1);
    std::vector<char> body = TextBytes(5000);
    msg.PushData(body.data(), 5000);
    EXPECT_EQ(CCommMsg::BuildOutgoing(msg.GetBuffer(), msg.GetTotalSize(), slot.data(), 655360), 5016);
    EXPECT_EQ(CompressType(slot.data()), 0);
    CCommMsg::SetCompressReservedType(4);
    EXPECT_EQ(CCommMsg::BuildOutgoing(msg.GetBuffer(), msg.GetTotalSize() - 1, slot.data(), 655360), -1)
        << "a length short of the header's claim is refused";
    // -2 tells a slot that is too small from the -1 of an inconsistent length; both are negative,
    // so a caller can test for that before sending.
    EXPECT_EQ(CCommMsg::BuildOutgoing(msg.GetBuffer(), msg.GetTotalSize(), slot.data(), 1000), -2);
}

TEST_F(MsgFormat, PushVSTRWithNullOrEmptyTextWritesOneZeroZero) {
    for (const char* text : {static_cast<const char*>(nullptr), ""}) {
        CCommMsg msg;
        ASSERT_EQ(msg.SetHeader(6044), 1);
        CCommMsg::VSTRING s;
        ASSERT_EQ(msg.PushVSTR(s, text), 1);
        ASSERT_EQ(msg.GetTotalSize(), 19);
        EXPECT_EQ(BodyLength(msg.GetBuffer()), 3u);
        const unsigned char* b = reinterpret_cast<const unsigned char*>(msg.GetBuffer()) + 16;
        // The count includes the terminator: an empty text is sent as count 1 and one zero byte,
        // 01 00 00, which is also why Length() is 1.
        EXPECT_EQ(b[0], 1);
        EXPECT_EQ(b[1], 0);
        EXPECT_EQ(b[2], 0);
        EXPECT_EQ(s.Length(), 1);
        EXPECT_EQ(s.String(), "");
    }
}

TEST_F(MsgFormat, CountedStringRoundTripsThroughTheWire) {
    CCommMsg msg;
    ASSERT_EQ(msg.SetHeader(6044), 1);
    CCommMsg::VSTRING s;
    ASSERT_EQ(msg.PushVSTR(s, "player one"), 1);
    int32_t after = 77;
    msg.PushData(&after, 4);
    std::vector<char> wire(msg.GetBuffer(), msg.GetBuffer() + msg.GetTotalSize());
    wire = Scrambled(wire, 5);
    CCommMsg reader;
    ASSERT_EQ(reader.GetHeader(wire.data(), static_cast<int>(wire.size())), 1);
    CCommMsg::VSTRING got;
    ASSERT_EQ(reader.TakeVSTR(got), 1);
    // Ten characters and the terminator. With the 2-byte count the string takes 13 bytes, and the
    // number taken next shows that the position moved by exactly that.
    EXPECT_EQ(got.Length(), 11);
    EXPECT_EQ(got.String(), "player one");
    void* p = nullptr;
    ASSERT_EQ(reader.TakeData(&p, 4), 1);
    EXPECT_EQ(std::memcmp(p, &after, 4), 0);
}

TEST_F(MsgFormat, TakeVSTRRefusesCountsThatAreZeroShortOrUnterminated) {
    const std::vector<std::vector<char>> bodies = {
        {3, 0, 'a', 'b', 'c'},       // no NUL inside its length
        {0, 0, 'x'},                 // zero length
        {9, 0, 'a', 'b', 0},         // longer than the body
        {1},                         // length cut short
    };
    engine::ScopedLogCapture quiet;
    for (const std::vector<char>& body : bodies) {
        std::vector<char> wire = PlainMessage(102, body);
        CCommMsg reader;
        // A message in the plain state passes GetHeader without a check value, so the malformed
        // bodies need no scrambling.
        ASSERT_EQ(reader.GetHeader(wire.data(), static_cast<int>(wire.size())), 1);
        CCommMsg::VSTRING s;
        EXPECT_EQ(reader.TakeVSTR(s), 0);
        EXPECT_EQ(s.pText, nullptr);
        EXPECT_EQ(reader.GetRemaining(), static_cast<int>(body.size()))
            << "a failed take leaves the position";
    }
}

TEST_F(MsgFormat, TakeDataSucceedsForZeroAndFailsPastTheBodyWithoutMoving) {
    std::vector<char> wire = PlainMessage(4004, TextBytes(10));
    CCommMsg reader;
    ASSERT_EQ(reader.GetHeader(wire.data(), static_cast<int>(wire.size())), 1);
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(reader.TakeData(&p, 0), 1);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(reader.TakeData(&p, 4), 1);
    EXPECT_NE(p, nullptr);
    // Six bytes are left after the first four, so 7 is refused; the pointer is cleared and the
    // position stays, and the later take of 6 succeeds.
    EXPECT_EQ(reader.TakeData(&p, 7), 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(reader.GetRemaining(), 6);
    EXPECT_EQ(reader.TakeData(&p, -1), 0);
    EXPECT_EQ(reader.TakeData(&p, 6), 1);
    EXPECT_EQ(reader.GetRemaining(), 0);
}

TEST_F(MsgFormat, TwentyFirstMessageBuiltWhileTwentyLiveFailsSetHeader) {
    std::vector<std::unique_ptr<CCommMsg>> live;
    // SetHeader needs a unit from a pool of 20, and a message keeps it until it is destroyed.
    // Pointers are stored, so the vector can grow without moving a message.
    for (int i = 0; i < 20; ++i) {
        live.emplace_back(new CCommMsg);
        ASSERT_EQ(live.back()->SetHeader(3000 + i), 1) << i;
    }
    engine::ScopedLogCapture capture;
    CCommMsg extra;
    EXPECT_EQ(extra.SetHeader(3100), 0);
    EXPECT_TRUE(capture.contains("no free message buffer"));
    int value = 5;
    EXPECT_EQ(extra.PushData(&value, 4), 0);
    EXPECT_EQ(extra.GetTotalSize(), 0);
    live.pop_back();
    EXPECT_EQ(extra.SetHeader(3100), 1) << "a released unit serves the next message";
}

TEST_F(MsgFormat, GetHeaderRequiresTheWholeBodyInsideTheBuffer) {
    std::vector<char> plain = PlainMessage(4004, TextBytes(100));
    std::vector<char> wire = Scrambled(plain, 2);
    engine::ScopedLogCapture quiet;
    CCommMsg reader;
    EXPECT_EQ(reader.GetHeader(nullptr, 116), 0);
    EXPECT_EQ(reader.GetHeader(wire.data(), 15), 0);
    std::vector<char> before = wire;
    // The message is 16 + 100 bytes long, so 115 cuts off its last byte. The size has to be
    // checked before descrambling starts, or the buffer would be left half changed.
    EXPECT_EQ(reader.GetHeader(wire.data(), 115), 0);
    EXPECT_EQ(wire, before) << "nothing is descrambled past the buffer";
    EXPECT_EQ(reader.GetTotalSize(), 0);
    EXPECT_EQ(reader.GetHeader(wire.data(), 116), 1);
    EXPECT_EQ(reader.GetTotalSize(), 116);
}

// Rewrites a compressed wire message's body, then scrambles it again.
std::vector<char> Tampered(std::vector<char> wire, void (*edit)(std::vector<char>&)) {
    EXPECT_EQ(CCommMsg::DecodeAll(wire.data(), static_cast<int>(wire.size())), 1);
    edit(wire);
    // Scrambling again gives the edited body a matching check value, so GetHeader gets past that
    // check and the case really reaches the inflating step. EncodeAll goes by the length in the
    // header, so an edit that shortens the body must set that too.
    CCommMsg::EncodeAll(wire.data());
    return wire;
}

TEST_F(MsgFormat, CompressedBodiesThatCannotBeInflatedFailGetHeader) {
    std::vector<char> body = TextBytes(3000);
    std::vector<char> wire = Wire(8183, body, 6);
    ASSERT_EQ(CompressType(wire.data()), 40);
    struct Case {
        const char* what;
        void (*edit)(std::vector<char>&);
        size_t room;
    } cases[] = {
        {"claim above the maximum",
         [](std::vector<char>& w) { Write32(w.data() + 16, CCommMsg::kMaxInflatedBodyLength + 1); }, 8 << 20},
        {"claim beyond the buffer", [](std::vector<char>& w) { Write32(w.data() + 16, 100000); }, 3200},
        {"claim of 4 GiB", [](std::vector<char>& w) { Write32(w.data() + 16, 0xFFFFFFFFu); }, 3200},
        {"stream cut by one byte",
         [](std::vector<char>& w) {
             SetBodyLength(w.data(), BodyLength(w.data()) - 1);
             w.pop_back();
         },
         3200},
        {"stream corrupted",
         [](std::vector<char>& w) {
             // Starts at 22, behind the header, the 4-byte prefix and the two bytes of the zlib
             // header, so the stream still opens and fails further in.
             for (size_t i = 22; i < w.size(); i += 3) w[i] = static_cast<char>(w[i] ^ 0x5A);
         },
         3200},
        {"body shorter than its prefix", [](std::vector<char>& w) { SetBodyLength(w.data(), 3); w.resize(19); }, 3200},
        {"output larger than claimed room", [](std::vector<char>& w) { Write32(w.data() + 16, 1000); }, 3200},
    };
    for (const Case& c : cases) {
        std::vector<char> bad = Tampered(wire, c.edit);
        bad.resize(std::max(bad.size(), c.room));
        // These failures come after descrambling, unlike a wrong check value, which leaves the
        // buffer scrambled. The expected end state is therefore the descrambled message, still
        // compressed and with its wrong claim.
        std::vector<char> descrambled = bad;
        ASSERT_EQ(CCommMsg::DecodeAll(descrambled.data(), static_cast<int>(descrambled.size())), 1) << c.what;
        engine::ScopedLogCapture capture;
        CCommMsg reader;
        EXPECT_EQ(reader.GetHeader(bad.data(), static_cast<int>(bad.size())), 0) << c.what;
        EXPECT_GT(capture.lines(), 0) << c.what;
        EXPECT_EQ(CMsgBuffer::MessagePool().GetUsedCount(), 0) << "no pool unit kept: " << c.what;
        EXPECT_TRUE(bad == descrambled) << "the buffer stays as it arrived, only descrambled: " << c.what;
    }
}

TEST_F(MsgFormat, ACompressedMessageInflatesWhileEveryPoolUnitIsInUse) {
    // Inflation uses a scratch buffer of its own, not a pool unit.
    std::vector<char> body = TextBytes(3000);
    std::vector<char> wire = Wire(8183, body, 6);
    wire.resize(16 + body.size() + CCommMsg::kInflateSlack);
    std::vector<std::unique_ptr<CCommMsg>> live;
    for (int i = 0; i < 20; ++i) {
        live.emplace_back(new CCommMsg);
        ASSERT_EQ(live.back()->SetHeader(1), 1);
    }
    engine::ScopedLogCapture capture;
    CCommMsg reader;
    ASSERT_EQ(reader.GetHeader(wire.data(), static_cast<int>(wire.size())), 1) << capture.text();
    EXPECT_EQ(capture.lines(), 0);
    EXPECT_EQ(BodyLength(wire.data()), body.size());
    EXPECT_EQ(CompressType(wire.data()), 0);
    EXPECT_TRUE(std::equal(body.begin(), body.end(), wire.begin() + 16));
}

TEST_F(MsgFormat, CheckInfoNeedsTheMagicAndTheScrambledState) {
    std::vector<char> plain = PlainMessage(4100, TextBytes(20));
    int id = -7, length = -7;
    EXPECT_EQ(CCommMsg::CheckInfo(plain.data(), &id, &length), 0);
    EXPECT_EQ(id, -7);
    std::vector<char> wire = Scrambled(plain, 40);
    // Only the magic is wrong here; the state is already scrambled, so the two conditions are
    // tested apart.
    wire[1] = 'K';
    EXPECT_EQ(CCommMsg::CheckInfo(wire.data(), &id, &length), 0);
    EXPECT_EQ(length, -7);
    wire[1] = 'k';
    EXPECT_EQ(CCommMsg::CheckInfo(wire.data(), &id, &length), 1);
    EXPECT_EQ(id, 4100);
    EXPECT_EQ(length, 20);
}

TEST_F(MsgFormat, DecodeAllRefusesPlainMessagesAndEncodeAllSkipsScrambledOnes) {
    std::vector<char> plain = PlainMessage(4100, TextBytes(20));
    EXPECT_EQ(CCommMsg::DecodeAll(plain.data()), 0);
    std::vector<char> wire = Scrambled(plain, 40);
    std::vector<char> once = wire;
    // Scrambling twice would leave a message that one DecodeAll cannot restore, so the state byte
    // decides and the second call changes nothing.
    EXPECT_EQ(CCommMsg::EncodeAll(wire.data()), 0);
    EXPECT_EQ(wire, once);
    EXPECT_EQ(CCommMsg::DecodeAll(wire.data()), 1);
}

TEST_F(MsgFormat, CompressSizeLimitIgnoresValuesAbove81920000) {
    CCommMsg::SetCompressSizeLimit(81920000);
    EXPECT_EQ(CCommMsg::GetCompressSizeLimit(), 81920000);
    CCommMsg::SetCompressSizeLimit(81920001);
    EXPECT_EQ(CCommMsg::GetCompressSizeLimit(), 81920000);
    // The limit is exclusive: a body of exactly 81920000 bytes is not compressed, one byte more
    // is.
    EXPECT_TRUE(CCommMsg::IsCompress(81920001));
    EXPECT_FALSE(CCommMsg::IsCompress(81920000));
}

TEST_F(MsgFormat, PushDataGrowsTheUnitAndKeepsWherePointers) {
    CCommMsg msg;
    ASSERT_EQ(msg.SetHeader(6172), 1);
    std::vector<char> big = TextBytes(60000);
    void* where = nullptr;
    ASSERT_EQ(msg.PushData(&where, big.data(), 60000), 1);
    // The pointer is compared with the address GetBuffer() returns after the push, so it must lie
    // in the grown unit and not in one left behind.
    EXPECT_EQ(where, msg.GetBuffer() + 16);
    EXPECT_EQ(msg.GetTotalSize(), 60016);
    EXPECT_EQ(BodyLength(msg.GetBuffer()), 60000u);
    // A zero length is refused here, although TakeData accepts it. Refused pushes clear the
    // pointer and leave the size alone.
    EXPECT_EQ(msg.PushData(&where, big.data(), 0), 0);
    EXPECT_EQ(where, nullptr);
    EXPECT_EQ(msg.PushData(&where, nullptr, 4), 0);
    EXPECT_EQ(msg.GetTotalSize(), 60016);
}

}  // namespace
