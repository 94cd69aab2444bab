#pragma once
// Reading a character-book record (`_CardDictionary`): its text keys as strings, cut at their
// width, and its special abilities and recommended lucky items by number.
#include <cstdint>
#include <cstring>
#include <string>

#include "model/Data/InterfaceTableRecords.h"

namespace carddict {

template <size_t N>
std::string text(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}
inline int shown(const _CardDictionary& r) { return r.shown; }
inline int mark(const _CardDictionary& r) { return r.mark; }
inline int order(const _CardDictionary& r) { return r.order; }
// Special ability n (1 or 2): its icon number (below 1: none) and its text key.
inline int abilityIcon(const _CardDictionary& r, int n) { return n == 1 ? r.ability1Icon : r.ability2Icon; }
inline std::string abilityKey(const _CardDictionary& r, int n) {
    return n == 1 ? text(r.ability1Key) : text(r.ability2Key);
}
// Recommended lucky item i (0-3).
inline int recommend(const _CardDictionary& r, int i) { return i >= 0 && i < 4 ? r.recommend[i] : 0; }

}  // namespace carddict
