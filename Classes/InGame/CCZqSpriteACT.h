#pragma once
// The match's effect sprite: a sprite-animation node with an end flag and a loop count, whose
// file is looked up first in the folder of the current room's map ("m<kind>/"). So far the
// factories and the map rule; the effect playing itself comes with the match engine.
#include "RenderBridge/CCZqSprite.h"

class CCZqSpriteACT : public CCZqSprite {
public:
    // The path with its file name moved into "m<kind>/" of the current room's map (kind 3 uses
    // 0) when such a file exists on the search path, else the path unchanged (the preload
    // manager's map rule).
    static std::string GetFileNameByMap(const char* path);

    // Autoreleased; loop count -1 (endless), end flag cleared; null when the file, the scene or
    // the multi-scene cannot be opened.
    static CCZqSpriteACT* spriteWithFile(const char* file);
    static CCZqSpriteACT* spriteSceneWithFile(const char* file, const char* scene);
    static CCZqSpriteACT* spriteMultiSceneWithFile(const char* file, const char* multiScene);

    bool initWithFileByMap(const char* path) { return initWithFile(GetFileNameByMap(path).c_str()); }

    bool getAniEnd() const { return m_aniEnd; }
    void setAniEnd(bool end) { m_aniEnd = end; }
    int getLoopCount() const { return m_loopCount; }
    void setLoopCount(int count) { m_loopCount = count; }

protected:
    CCZqSpriteACT() = default;
    static CCZqSpriteACT* make(const char* file);

    bool m_aniEnd = false;
    int m_loopCount = -1;
};
