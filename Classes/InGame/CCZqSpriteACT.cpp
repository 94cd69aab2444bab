#include "InGame/CCZqSpriteACT.h"

#include <cstdio>

#include "zqrender/ZqFileUtils.h"

int CCZqSpriteACT::s_mapKind = -1;

std::string CCZqSpriteACT::GetFileNameByMap(const char* path) {
    if (!path) return std::string();
    std::string given(path);
    if (s_mapKind < 0) return given;
    int kind = s_mapKind == 3 ? 0 : s_mapKind;
    char folder[16];
    std::snprintf(folder, sizeof(folder), "m%d/", kind);
    size_t slash = given.find_last_of('/');
    std::string mapped = slash == std::string::npos ? folder + given
                                                    : given.substr(0, slash + 1) + folder + given.substr(slash + 1);
    return ZqFileUtils::IsFileExist(mapped.c_str()) ? mapped : given;
}

CCZqSpriteACT* CCZqSpriteACT::make(const char* file) {
    auto* sprite = new CCZqSpriteACT();
    if (!file || !sprite->initWithFileByMap(file)) {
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
    if (!sprite || !scene || !sprite->setSceneWithName(scene, false)) return nullptr;
    return sprite;
}

CCZqSpriteACT* CCZqSpriteACT::spriteMultiSceneWithFile(const char* file, const char* multiScene) {
    CCZqSpriteACT* sprite = make(file);
    if (!sprite || !multiScene || !sprite->setMultiSceneWithName(multiScene, false)) return nullptr;
    return sprite;
}
