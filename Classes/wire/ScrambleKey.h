#pragma once
// The protocol's scramble key, shared by the client and every peer that speaks to it.
// These values are part of the wire protocol: changing one breaks every peer. Never log
// them or put them in a diagnostic.
//
// How they are used (k = low byte of the header's sendSeq, T indexed modulo 256):
//   - msgId on the wire = id + (signed) T[k].
//   - check sum seed    = T[k] & 0x7F; tail = T[k + kTailOffset] & 0x7F.
//   - each body byte b: sum += b & kBodyMask; b = ((b + T[k + kAddOffset]) & 0xFF) ^ T[k + kXorOffset].
//   - sum = (seed + masked bytes + id + tail) cut to 28 bits.
//   - checkValue = form code (bits 0-3) | sum << 4, where a sum below kSmallFormBound uses
//     the 16-bit form (code kForm16Code, bits 20-31 filled with three nibbles of
//     T[k + kFillerOffset + j]), a sum below kMiddleFormBound the 20-bit form (code
//     T[k + kForm20Offset] & 7, bits 24-31 filled with two nibbles), and any other the
//     28-bit form (code kForm28Code). The fixed codes are 8 or above so that they never
//     meet a 3-bit code.
#include <cstdint>

namespace netkey {

extern const uint8_t kScrambleTable[256];

constexpr int kAddOffset = 0x3B;
constexpr int kXorOffset = 0x95;
constexpr int kTailOffset = 0x61;
constexpr int kFillerOffset = 0xC7;
constexpr int kForm20Offset = 0x2D;

// All bits: any single altered body byte then changes the sum.
constexpr uint8_t kBodyMask = 0xFF;

constexpr uint32_t kSmallFormBound = 1u << 16;
constexpr uint32_t kMiddleFormBound = 1u << 20;

constexpr uint8_t kForm16Code = 0x0B;
constexpr uint8_t kForm28Code = 0x0E;

inline uint8_t At(int k, int offset) { return kScrambleTable[(k + offset) & 0xFF]; }

}  // namespace netkey
