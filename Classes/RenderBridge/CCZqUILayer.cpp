/*
 * Holds the default font settings; setDefaultFont replaces the name (null becomes empty) and
 * quality but leaves the size alone.
 */
#include "RenderBridge/CCZqUILayer.h"

std::string CCZqUILayer::s_defaultFontName = "font/NanumGothicBold.ttf";
float CCZqUILayer::s_defaultFontSize = 18.0f;
int CCZqUILayer::s_defaultFontQuality = 0;

void CCZqUILayer::setDefaultFont(const char* name, int quality) {
    s_defaultFontName = name ? name : "";
    s_defaultFontQuality = quality;
}
