#pragma once
// Shared helpers of the network tests.
#include <cstdint>
#include <vector>

#include "GamePeer.h"
#include "wire/CCommMsg.h"

namespace nettest {

// Bytes that zlib cannot shrink.
inline std::vector<char> RandomBytes(size_t n, uint32_t seed = 7) {
    std::vector<char> out(n);
    for (size_t i = 0; i < n; ++i) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        out[i] = static_cast<char>(seed);
    }
    return out;
}

// Bytes that zlib shrinks well.
inline std::vector<char> TextBytes(size_t n) {
    std::vector<char> out(n);
    for (size_t i = 0; i < n; ++i) out[i] = "dice board "[i % 11];
    return out;
}

// A whole message as the server would send it (scrambled, compressed above the limit).
inline std::vector<char> Wire(int id, const std::vector<char>& body, int seq = 1, bool compress = true) {
    gamepeer::GamePeer builder;
    gamepeer::WireOptions options;
    options.sendSeq = seq;
    options.compress = compress;
    return builder.Build(id, body.data(), static_cast<int>(body.size()), options);
}

// A received message in a buffer with the room the network client gives it for inflation.
inline std::vector<char> Inbound(int id, const std::vector<char>& body, int seq = 1) {
    std::vector<char> wire = Wire(id, body, seq);
    wire.resize(16 + body.size() + CCommMsg::kInflateSlack);
    return wire;
}

// Restores the compression settings a test changes.
struct CompressSettingsGuard {
    int limit = CCommMsg::GetCompressSizeLimit();
    int kind = CCommMsg::GetCompressType();
    ~CompressSettingsGuard() {
        CCommMsg::SetCompressSizeLimit(limit);
        CCommMsg::SetCompressReservedType(kind);
    }
};

}  // namespace nettest
