#pragma once
// What the host calls on the program, in the order an Android host would: the GL context
// attributes before the surface is made, launching once the surface exists, and the
// background and foreground switches.
namespace host {

class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    // Sets engine::GLView::setGLContextAttrs before the surface is made.
    virtual void initGLContextAttrs() {}
    // False stops the host (no GL view could be made, or start-up failed).
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace host
