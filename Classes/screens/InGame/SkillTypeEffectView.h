#pragma once
// Reads a skill-type effect record: int32 skill type, int32 effect kind, then three 16-byte scene
// names (the piece's scene on ordinary squares, the piece's scene on special squares, the board's
// scene) of "spr/GameEffectBoardLuckyitem.zqspr"; "-1" names no scene.
#include <cstdint>
#include <cstring>
#include <string>

#include "model/Data/ClientTableRecords.h"

namespace skilleffect {

constexpr int kSceneBytes = 16;
constexpr int kNormalSceneAt = 8;
constexpr int kSpecialSceneAt = kNormalSceneAt + kSceneBytes;
constexpr int kBoardSceneAt = kSpecialSceneAt + kSceneBytes;
static_assert(kBoardSceneAt + kSceneBytes == sizeof(_SkillTypeEffectInfo), "three scene names end the record");

inline int32_t wordAt(const _SkillTypeEffectInfo& info, int offset) {
    int32_t value = 0;
    std::memcpy(&value, info.raw + offset, sizeof(value));
    return value;
}
inline int kind(const _SkillTypeEffectInfo& info) { return wordAt(info, 4); }
// The scene name at the offset, bounded by its field; empty for "-1" or an empty field.
inline std::string sceneAt(const _SkillTypeEffectInfo& info, int offset) {
    const char* text = reinterpret_cast<const char*>(info.raw + offset);
    std::string name(text, strnlen(text, kSceneBytes));
    return name == "-1" ? std::string() : name;
}
inline std::string pieceScene(const _SkillTypeEffectInfo& info, bool specialSquare) {
    return sceneAt(info, specialSquare ? kSpecialSceneAt : kNormalSceneAt);
}
inline std::string boardScene(const _SkillTypeEffectInfo& info) { return sceneAt(info, kBoardSceneAt); }

}  // namespace skilleffect
