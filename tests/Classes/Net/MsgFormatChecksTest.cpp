// Checks of the message format: the bytes of a built header in wire order, and compressed
// bodies without a stream.
#include <gtest/gtest.h>

#include <string>

#include "wire/CCommMsg.h"
#include "wire/MsgHeader.h"

namespace {

std::string Bytes(const CCommMsg& msg) { return std::string(msg.GetBuffer(), msg.GetTotalSize()); }

TEST(MsgFormatChecks, BuiltHeaderIsLittleEndianWithMagicFirst) {
    CCommMsg msg;
    ASSERT_EQ(msg.SetHeader(0x1234), 1);
    const uint32_t value = 0xA1B2C3D4u;
    ASSERT_EQ(msg.PushData(&value, 4), 1);
    const std::string bytes = Bytes(msg);
    ASSERT_EQ(bytes.size(), 20u);
    const std::string header("Vk\x34\x12\x04\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00", 16);
    EXPECT_EQ(bytes.substr(0, 16), header);
    EXPECT_EQ(bytes.substr(16), std::string("\xD4\xC3\xB2\xA1", 4));
}

// A body marked compressed that holds its length prefix and no stream does not open, whatever
// it claims; nothing is read past the body.
TEST(MsgFormatChecks, CompressedBodyWithoutAStreamDoesNotOpen) {
    struct Case {
        const char* what;
        std::string body;
    };
    const Case cases[] = {
        {"prefix alone", std::string("\x10\x00\x00\x00", 4)},
        {"zero claim, no stream", std::string("\x00\x00\x00\x00", 4)},
    };
    for (const Case& c : cases) {
        CCommMsg msg;
        ASSERT_EQ(msg.SetHeader(4001), 1);
        ASSERT_EQ(msg.PushData(c.body.data(), static_cast<int>(c.body.size())), 1);
        std::string wire = Bytes(msg);
        nethdr::SetCompressType(&wire[0], 40);
        nethdr::SetSendSeq(&wire[0], 5);
        ASSERT_EQ(CCommMsg::EncodeAll(&wire[0]), 1);
        wire.resize(wire.size() + CCommMsg::kInflateSlack);
        int id = 0;
        char* body = nullptr;
        int length = -1;
        EXPECT_EQ(CCommMsg::OpenPacket(&wire[0], static_cast<int>(wire.size()), &id, &body, &length), 0) << c.what;
        EXPECT_EQ(body, nullptr) << c.what;
    }
}

}  // namespace
