/*
 * Starts and ends the library around one flag: Initialize needs a resource path before it resets
 * drawing state, and Cleanup acts only after a successful start.
 */
#include "zqrender/ZqRender.h"

#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqGL.h"
#include "zqrender/ZqResManager.h"
#include "zqrender/ZqSprite.h"
#include "zqrender/ZqXSprAni.h"

namespace {
bool g_initialized = false;
// Built on first use, so static initializers in other source files can already set it.
std::string& packagePath() {
    static std::string path;
    return path;
}
}  // namespace

void ZqRender::SetApplicationPackagePath(const char* path) { packagePath() = path ? path : ""; }
std::string ZqRender::GetApplicationPackagePath() { return packagePath(); }

bool ZqRender::Initialize() {
    // Tested before any reset, so a failed call leaves the drawing state and an earlier true flag
    // unchanged.
    if (ZqFileUtils::GetResourcePath().empty()) {
        engine::logError("ZqRender: no resource path set");
        return false;
    }
    ZqXSprAni::SetDrawingTrackScope(-1, -1);
    ZqXSprAni::SetDrawingCellCallback(nullptr, nullptr);
    ZqXSprAni::SetDrawingSceneCallback(nullptr, nullptr);
    while (ZqSprite::GetClipperDepth() > 0) ZqSprite::PopClipper();
    CZqGL::ClearDrawCallsVerts();
    CZqGL::ClearFontDrawCallsVerts();
    g_initialized = true;
    return true;
}

void ZqRender::Cleanup() {
    // A repeated call returns here, leaving hooks and table alone.
    if (!g_initialized) return;
    CZqGL::SetBindTexture2DHook(nullptr);
    CZqGL::SetVertexAttribFlagsHook(nullptr);
    CZqGL::SetBlendFuncHook(nullptr);
    // Objects still shared by their users live on; they simply leave the table.
    ZqResManager::Singleton()->Cleanup();
    g_initialized = false;
}

bool ZqRender::IsInitialized() { return g_initialized; }
