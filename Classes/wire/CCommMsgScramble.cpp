// Scrambling and the check value (ScrambleKey.h documents the scheme).
#include "CCommMsg.h"
#include "ScrambleKey.h"

#include <algorithm>
#include <climits>
#include <cstdint>

using namespace nethdr;

namespace {

// The check value keeps its low four bits for a form code, which leaves 28 bits for the sum.
constexpr uint32_t kSumMask = 0x0FFFFFFF;

// All scrambling values for one message, drawn from the low byte of its send sequence, so both
// ends derive the same key and sequences 1 and 257 share one. k must stay the first member,
// because the initializers of add and mix use it.
struct Key {
    int k;
    uint8_t add;
    uint8_t mix;
    explicit Key(uint16_t seq)
        : k(seq & 0xFF), add(netkey::At(k, netkey::kAddOffset)), mix(netkey::At(k, netkey::kXorOffset)) {}
    int idShift() const { return static_cast<int8_t>(netkey::kScrambleTable[k]); }
    uint32_t seed() const { return netkey::kScrambleTable[k] & 0x7F; }
    uint32_t tail() const { return netkey::At(k, netkey::kTailOffset) & 0x7F; }
    uint8_t form20() const { return netkey::At(k, netkey::kForm20Offset) & 0x07; }
    uint32_t filler(int j) const { return netkey::At(k, netkey::kFillerOffset + j) & 0x0F; }
};

// The sum sits just above the form code. Filler nibbles take the bits a small sum leaves free:
// three from bit 20 above a 16-bit sum, two from bit 24 above a 20-bit one.
uint32_t PackCheckValue(uint32_t sum, const Key& key) {
    sum &= kSumMask;
    if (sum < netkey::kSmallFormBound) {
        uint32_t v = netkey::kForm16Code | (sum << 4);
        for (int j = 0; j < 3; ++j) v |= key.filler(j) << (20 + 4 * j);
        return v;
    }
    if (sum < netkey::kMiddleFormBound) {
        uint32_t v = key.form20() | (sum << 4);
        for (int j = 0; j < 2; ++j) v |= key.filler(j) << (24 + 4 * j);
        return v;
    }
    return netkey::kForm28Code | (sum << 4);
}

bool UnpackCheckValue(uint32_t value, const Key& key, uint32_t* sum) {
    uint32_t code = value & 0x0F;
    if (code == netkey::kForm16Code) {
        *sum = (value >> 4) & 0xFFFF;
    } else if (code == key.form20()) {
        *sum = (value >> 4) & 0xFFFFF;
    } else if (code == netkey::kForm28Code) {
        *sum = value >> 4;
    } else {
        return false;
    }
    // Only the form the sender would have chosen, with its fill, is accepted.
    return PackCheckValue(*sum, key) == value;
}

// Undoes the shift modulo 65,536 and takes the sign again: a wire id of 3 with a shift of 5 gives
// -2.
int16_t RestoredId(const char* msg, const Key& key) {
    return static_cast<int16_t>((MsgIdField(msg) - key.idShift()) & 0xFFFF);
}

}  // namespace

int CCommMsg::EncodeAll(char* msg) {
    if (!msg || State(msg) == kStateScrambled) return 0;
    // The key comes from the sequence in the header, so a sequence changed after this call makes
    // the message undecodable.
    Key key(SendSeq(msg));
    int16_t id = static_cast<int16_t>(MsgIdField(msg));
    uint32_t sum = key.seed();
    uint8_t* body = reinterpret_cast<uint8_t*>(msg) + kHeaderSize;
    uint32_t n = BodyLength(msg);
    for (uint32_t i = 0; i < n; ++i) {
        uint8_t b = body[i];
        // Summed before the byte is changed: the check covers the plain body, and DecodeAll adds
        // after restoring.
        sum += b & netkey::kBodyMask;
        body[i] = static_cast<uint8_t>((b + key.add) & 0xFF) ^ key.mix;
    }
    // The id is sign-extended before it is added; DecodeAll compares it in the same form.
    sum += static_cast<uint32_t>(static_cast<int32_t>(id)) + key.tail();
    SetCheckValue(msg, PackCheckValue(sum, key));
    SetMsgIdField(msg, static_cast<uint16_t>((id + key.idShift()) & 0xFFFF));
    SetState(msg, kStateScrambled);
    return 1;
}

int CCommMsg::DecodeAll(char* msg) {
    if (!msg) return 0;
    return DecodeAll(msg, static_cast<int>(std::min<int64_t>(INT32_MAX, kHeaderSize + int64_t(BodyLength(msg)))));
}

int CCommMsg::DecodeAll(char* msg, int len) {
    if (!msg || len < kHeaderSize || State(msg) != kStateScrambled) return 0;
    uint32_t n = BodyLength(msg);
    if (static_cast<int64_t>(n) + kHeaderSize > len) return 0;
    Key key(SendSeq(msg));
    int16_t id = RestoredId(msg, key);
    uint32_t stored = 0;
    // Refused before the body is touched, so there is nothing to undo here.
    if (!UnpackCheckValue(CheckValue(msg), key, &stored)) return 0;

    // One pass restores and sums; a message that fails is scrambled back, so it is left as
    // it arrived (the rare case pays the second pass, not every message).
    uint8_t* body = reinterpret_cast<uint8_t*>(msg) + kHeaderSize;
    uint32_t sum = key.seed();
    for (uint32_t i = 0; i < n; ++i) {
        uint8_t b = static_cast<uint8_t>((body[i] ^ key.mix) - key.add);
        sum += b & netkey::kBodyMask;
        body[i] = b;
    }
    sum += key.tail();
    // Taking the known parts from the stored sum must leave the id. Both sides are masked to 28
    // bits, so an id of -2 compares as 0x0FFFFFFE.
    if (((stored - sum) & kSumMask) != (static_cast<uint32_t>(static_cast<int32_t>(id)) & kSumMask)) {
        for (uint32_t i = 0; i < n; ++i) body[i] = static_cast<uint8_t>((body[i] + key.add) & 0xFF) ^ key.mix;
        return 0;
    }
    SetMsgIdField(msg, static_cast<uint16_t>(id));
    SetState(msg, kStatePlain);
    return 1;
}

int CCommMsg::CheckInfo(char* msg, int* id, int* bodyLength) {
    if (!msg || !HasMagic(msg) || State(msg) != kStateScrambled) return 0;
    uint32_t n = BodyLength(msg);
    // Keeps the int output from turning negative.
    if (n > static_cast<uint32_t>(INT32_MAX)) return 0;
    Key key(SendSeq(msg));
    // The id is restored without verifying the check value, and the message stays scrambled.
    if (id) *id = RestoredId(msg, key);
    if (bodyLength) *bodyLength = static_cast<int>(n);
    return 1;
}
