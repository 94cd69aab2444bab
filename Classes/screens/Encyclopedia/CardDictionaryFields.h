#pragma once
// Named fields of a card dictionary record (248 bytes): after kind, entry id, character type
// and grade come the info and title text keys (32 bytes each), special ability 1 (icon, key),
// special ability 2 (icon, key), the shown flag, the mark kind, the order number, four
// recommended lucky items, the illustration number and the illustration file name (64 bytes).
#include <cstdint>
#include <cstring>
#include <string>

#include "model/Data/InterfaceTableRecords.h"

namespace carddict {

constexpr size_t kInfoKey = 16, kTitleKey = 48, kAbility1Icon = 80, kAbility1Key = 84, kAbility2Icon = 116,
                 kAbility2Key = 120, kShown = 152, kMark = 156, kOrder = 160, kRecommend = 164, kIllustNumber = 180,
                 kIllustFile = 184;
constexpr size_t kKeyWidth = 32, kFileWidth = 64;

inline int32_t intAt(const _CardDictionary& r, size_t offset) {
    int32_t v = 0;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&r) + offset, sizeof v);
    return v;
}
inline std::string textAt(const _CardDictionary& r, size_t offset, size_t width) {
    const char* p = reinterpret_cast<const char*>(&r) + offset;
    return std::string(p, strnlen(p, width));
}
inline void setInt(_CardDictionary& r, size_t offset, int32_t v) {
    std::memcpy(reinterpret_cast<uint8_t*>(&r) + offset, &v, sizeof v);
}
inline int shown(const _CardDictionary& r) { return intAt(r, kShown); }
inline int mark(const _CardDictionary& r) { return intAt(r, kMark); }
inline int order(const _CardDictionary& r) { return intAt(r, kOrder); }
// Special ability n (1 or 2): its icon number (below 1: none) and its text key.
inline int abilityIcon(const _CardDictionary& r, int n) { return intAt(r, n == 1 ? kAbility1Icon : kAbility2Icon); }
inline std::string abilityKey(const _CardDictionary& r, int n) {
    return textAt(r, n == 1 ? kAbility1Key : kAbility2Key, kKeyWidth);
}
inline int recommend(const _CardDictionary& r, int i) { return intAt(r, kRecommend + 4 * static_cast<size_t>(i)); }

}  // namespace carddict
