#pragma once
// The scene an effect sprite shows: its multi-scene's name when it draws a multi-scene, else its
// scene's name; "" for a node that is no sprite or shows nothing.
#include <string>

#include "ui/CCZqSprite.h"

namespace testsupport {

inline std::string shownScene(engine::Node* node) {
    auto* sprite = dynamic_cast<CCZqSprite*>(node);
    if (!sprite) return "";
    const char* name = sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene
                           ? sprite->getMultiSceneName(sprite->aniGetDrawingNo())
                           : sprite->getSceneName(sprite->aniGetDrawingNo());
    return name ? name : "";
}

}  // namespace testsupport
