// Checks of the message format: the bytes of a built header, in wire order.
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

}  // namespace
