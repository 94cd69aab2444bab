#pragma once
// The UI layer built from a multi-scene. So far only the default font that text nodes fall
// back on: its file, size and quality (the layer itself comes with the UI-layer work).
#include <string>

#include "RenderBridge/CCZqNode.h"

class CCZqUILayer : public CCZqLayer {
public:
    static std::string s_defaultFontName;  // "font/NanumGothicBold.ttf" until start-up sets it
    static float s_defaultFontSize;        // 18
    static int s_defaultFontQuality;       // kFontQuality_Default (0)

    static void setDefaultFont(const char* name, int quality);
};
