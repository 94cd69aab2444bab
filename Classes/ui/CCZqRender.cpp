/*
 * Brings the render library up on first use of the shared instance and takes it down with that
 * instance. The constructor runs init(), which goes from resource path to library start to hooks
 * and sets m_initialized last. The three device and resource calls pass straight to the library's
 * resource manager.
 */
#include "CCZqRender.h"

#include <memory>
#include <string>

#include "engine/Director.h"
#include "engine/GLStateCache.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqGL.h"
#include "zqrender/ZqRender.h"
#include "zqrender/ZqResManager.h"

namespace {
// Plain functions, because the library's hooks are given their addresses; they send its GL state
// changes through the engine's cache.
void bindTexture2D(unsigned texture) { engine::GL::bindTexture2D(texture); }
void enableVertexAttribs(uint32_t flags) { engine::GL::enableVertexAttribs(flags); }
void blendFunc(unsigned src, unsigned dst) { engine::GL::blendFunc(src, dst); }
}  // namespace

CCZqRender* CCZqRender::sharedZqRender() {
    // Destroyed at program exit, which cleans the library up.
    static std::unique_ptr<CCZqRender> instance(new CCZqRender);
    return instance.get();
}

CCZqRender::CCZqRender() { init(); }

CCZqRender::~CCZqRender() { cleanup(); }

bool CCZqRender::init() {
    if (m_initialized) return true;
    // The Java VM hand-over of the phone build has no counterpart: the host supplies the path.
    std::string package = ZqRender::GetApplicationPackagePath();
    // Either early return leaves m_initialized false, so a later init() tries again from the
    // start. The constructor drops the result.
    if (package.empty()) return false;
    ZqFileUtils::SetResourcePath(package.c_str());
    if (!ZqRender::Initialize()) return false;
    CZqGL::SetBindTexture2DHook(&bindTexture2D);
    CZqGL::SetVertexAttribFlagsHook(&enableVertexAttribs);
    CZqGL::SetBlendFuncHook(&blendFunc);
    // Text is counted apart from other drawing, so both counters are cleared and summed together.
    engine::Director::getInstance()->setStatisticsHooks(
        [] {
            CZqGL::ClearDrawCallsVerts();
            CZqGL::ClearFontDrawCallsVerts();
        },
        [] { return CZqGL::GetDrawCalls() + CZqGL::GetFontDrawCalls(); },
        [] { return CZqGL::GetDrawVertices() + CZqGL::GetFontDrawVertices(); });
    m_initialized = true;
    return true;
}

void CCZqRender::cleanup() {
    if (m_initialized) ZqRender::Cleanup();
    m_initialized = false;
}

void CCZqRender::restoreResource() { ZqResManager::Singleton()->RestoreResource(); }
void CCZqRender::processDeviceLost() { ZqResManager::Singleton()->ProcessDeviceLost(); }
void CCZqRender::processDeviceRestore() { ZqResManager::Singleton()->ProcessDeviceRestore(); }
