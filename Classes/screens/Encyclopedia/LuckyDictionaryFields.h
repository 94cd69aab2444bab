#pragma once
// Named fields of a lucky-item dictionary record (404 bytes): the lucky-item id, the name text
// key, the info key (the first of the description keys, 12 bytes apart up to 192), the use
// sound (up to 64 bytes from 200), then the condition text key (16 bytes), the tag code, the
// shown flag, the number order and the mark kind, the picture file and scene, and the order
// number last.
#include <cstdint>
#include <cstring>
#include <string>

#include "model/Data/ClientTableRecords.h"

namespace luckydict {

constexpr size_t kId = 0, kNameKey = 4, kInfoKey = 84, kConditionKey = 264, kTagCode = 280, kShown = 284,
                 kNumberOrder = 288, kMark = 292, kOrder = 400;
constexpr size_t kNameWidth = 80, kInfoWidth = 12, kConditionWidth = 16;

inline int32_t intAt(const _LuckyItemDictionary& r, size_t offset) {
    int32_t v = 0;
    std::memcpy(&v, r.raw + offset, sizeof v);
    return v;
}
inline std::string textAt(const _LuckyItemDictionary& r, size_t offset, size_t width) {
    const char* p = reinterpret_cast<const char*>(r.raw) + offset;
    return std::string(p, strnlen(p, width));
}
inline void setInt(_LuckyItemDictionary& r, size_t offset, int32_t v) { std::memcpy(r.raw + offset, &v, sizeof v); }
inline void setText(_LuckyItemDictionary& r, size_t offset, size_t width, const std::string& text) {
    std::memset(r.raw + offset, 0, width);
    std::memcpy(r.raw + offset, text.data(), text.size() < width ? text.size() : width - 1);
}
inline int id(const _LuckyItemDictionary& r) { return intAt(r, kId); }
inline int shown(const _LuckyItemDictionary& r) { return intAt(r, kShown); }
inline int numberOrder(const _LuckyItemDictionary& r) { return intAt(r, kNumberOrder); }
inline int mark(const _LuckyItemDictionary& r) { return intAt(r, kMark); }
inline int order(const _LuckyItemDictionary& r) { return intAt(r, kOrder); }
inline std::string name(const _LuckyItemDictionary& r) { return textAt(r, kNameKey, kNameWidth); }
inline std::string info(const _LuckyItemDictionary& r) { return textAt(r, kInfoKey, kInfoWidth); }
inline std::string condition(const _LuckyItemDictionary& r) { return textAt(r, kConditionKey, kConditionWidth); }

}  // namespace luckydict
