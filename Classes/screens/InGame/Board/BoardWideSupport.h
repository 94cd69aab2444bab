#pragma once
// Small shared steps of the board-wide effects: one-shot and looping effect sprites, scene
// names with a number and the squares of the running match.
#include <cstdio>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"

namespace boardwide {

// A pattern holding one integer conversion filled with n.
inline std::string sceneName(const char* pattern, int n) {
    char out[96];
    std::snprintf(out, sizeof(out), pattern, n);
    return out;
}

// A multi-scene that plays once and removes itself at its end; null without the art.
inline CCZqSpriteACT* playOnce(const char* file, const std::string& scene) {
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(file, scene.c_str());
    if (!sprite) return nullptr;
    sprite->playAnimationVisible(true, false);
    return sprite;
}

// A looping multi-scene (kept until it is removed); null without the art.
inline CCZqSpriteACT* looping(const char* file, const std::string& scene) {
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(file, scene.c_str());
    if (!sprite) return nullptr;
    sprite->playAnimationVisible(false, true);
    return sprite;
}

inline CObjectBlock* square(int index) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getObjectBlock(index) : nullptr;
}

inline int squareCount() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? static_cast<int>(data->getObjectBlocks().size()) : 0;
}

// Side + 1 of a square, or 5 on a corner.
inline int sideOrCorner(const CObjectBlock* block) {
    return CObjectBlock::isCorner(block->getBlockIndex(), block->getLineBlockNum()) ? 5 : block->getSide() + 1;
}

}  // namespace boardwide
