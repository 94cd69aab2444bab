/*
 * Reads the planet map's two variable-length square lists from message bodies and folds board
 * squares onto mirrored art. Each Get binds the body and takes head, count and entries in wire
 * order; when a read fails it empties the list, logs the length and returns false.
 */
#include "PlanetRecords.h"

#include <cstring>

#include "wire/CCommMsg.h"
#include "engine/Log.h"

namespace planet {

namespace {

// Takes n bytes of the bound body into out; false when they do not fit.
bool take(CCommMsg& msg, void* out, int n) {
    void* at = nullptr;
    if (n < 0 || !msg.TakeData(&at, n) || !at) return false;
    std::memcpy(out, at, static_cast<size_t>(n));
    return true;
}

// The u16 count and the bytes of count records of size each, copied into out.
template <class T>
bool takeList(CCommMsg& msg, std::vector<T>* out) {
    uint16_t count = 0;
    if (!take(msg, &count, sizeof count)) return false;
    out->clear();
    // A count of zero is a valid empty list, not a failure.
    if (count == 0) return true;
    void* at = nullptr;
    // The largest u16 count, 65535, with 8-byte entries gives 524280 bytes, which fits an int.
    const int bytes = static_cast<int>(count) * static_cast<int>(sizeof(T));
    if (!msg.TakeData(&at, bytes) || !at) return false;
    out->resize(count);
    std::memcpy(out->data(), at, static_cast<size_t>(bytes));
    return true;
}

}  // namespace

bool CSC_CHANGE_RGN_DISABLE_LIST::Get(char* data, int length) {
    CCommMsg msg;
    entries.clear();
    if (!data || !msg.BindBody(data, length) || !take(msg, &iSvrPNum, sizeof iSvrPNum) || !takeList(msg, &entries)) {
        entries.clear();
        engine::log("CSC_CHANGE_RGN_DISABLE_LIST: a body of %d bytes does not hold its list; ignored", length);
        return false;
    }
    return true;
}

bool CSC_GAME_NOTI_DISABLE_LIST::Get(char* data, int length) {
    CCommMsg msg;
    squares.clear();
    // The head goes into a local array first, so a body that fails leaves the three notice fields
    // unchanged.
    int32_t head[3] = {};
    if (!data || !msg.BindBody(data, length) || !take(msg, head, sizeof head) || !takeList(msg, &squares)) {
        squares.clear();
        engine::log("CSC_GAME_NOTI_DISABLE_LIST: a body of %d bytes does not hold its list; ignored", length);
        return false;
    }
    iSvrPNum = head[0];
    iGameNotifyKind = head[1];
    iGameNotifyExtra = head[2];
    return true;
}

// Folds the board onto art indices 0-8: squares 4, 12, 20 and 28 all give 4. The two sign
// functions below tell the quarters apart.
int quarterIndex(int i) {
    if (i <= 8) return i;
    if (i <= 15) return 16 - i;
    if (i == 16) return 0;
    if (i <= 23) return i - 16;
    if (i == 24) return 8;
    return 32 - i;
}

float quarterSignX(int i) { return i >= 17 ? -1.0f : 1.0f; }

float quarterSignY(int i) { return (i >= 9 && i <= 23) ? -1.0f : 1.0f; }

// Squares up to 16 keep their number and later ones fold back, so 20 gives 12.
int circleIndex(int i) {
    switch (i) {
    case 1:
    case 3:
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
    case 13:
    case 14:
    case 15: return i;
    default: return halfIndex(i);
    }
}

}  // namespace planet
