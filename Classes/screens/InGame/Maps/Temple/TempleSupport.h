#pragma once
// What the temple board and squares share: a scene name with a number, a scene of an art file,
// and every square of the map to one state.
#include <cstdio>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"

namespace templeart {

inline std::string named(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

inline CCZqSpriteACT* sprite(const char* file, const std::string& scene) {
    return CCZqSpriteACT::spriteMultiSceneWithFile(file, scene.c_str());
}

inline void allSquaresTo(int state) {
    for (int i = 0; i < skillmsg::squareCount(); ++i)
        if (CObjectBlock* block = skillmsg::squareOf(i)) block->changeState(state);
}

}  // namespace templeart
