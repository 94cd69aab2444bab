/*
 * Opens effect sprites by file, with the file name first put through the preload manager's map
 * lookup. The shared work is in make; the scene and multi-scene factories build on it.
 */
#include "InGame/CCZqSpriteACT.h"

#include "Util/cPreLoadManager.h"

std::string CCZqSpriteACT::GetFileNameByMap(const char* path) {
    if (!path) return std::string();
    return cPreLoadManager::getFileNameByMap(path).str();
}

CCZqSpriteACT* CCZqSpriteACT::make(const char* file) {
    auto* sprite = new CCZqSpriteACT();
    if (!file || !sprite->initWithFileByMap(file)) {
        // Not autoreleased yet, so the one reference from new is given back here.
        sprite->release();
        return nullptr;
    }
    sprite->m_loopCount = -1;
    sprite->m_aniEnd = false;
    sprite->autorelease();
    return sprite;
}

CCZqSpriteACT* CCZqSpriteACT::spriteWithFile(const char* file) { return make(file); }

CCZqSpriteACT* CCZqSpriteACT::spriteSceneWithFile(const char* file, const char* scene) {
    CCZqSpriteACT* sprite = make(file);
    // The sprite from make is already autoreleased, so returning null here needs no release: the
    // pool drops it.
    if (!sprite || !scene || !sprite->setSceneWithName(scene, false)) return nullptr;
    return sprite;
}

CCZqSpriteACT* CCZqSpriteACT::spriteMultiSceneWithFile(const char* file, const char* multiScene) {
    CCZqSpriteACT* sprite = make(file);
    if (!sprite || !multiScene || !sprite->setMultiSceneWithName(multiScene, false)) return nullptr;
    return sprite;
}
