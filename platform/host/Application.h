#pragma once
// What the host calls on the program, in the order an Android host would: the GL context
// attributes before the surface is made, launching once the surface exists, and the
// background and foreground switches.
namespace host {

class ApplicationDelegate {
public:
    ApplicationDelegate() {
        if (!s_shared) s_shared = this;
    }
    virtual ~ApplicationDelegate() {
        if (s_shared == this) s_shared = nullptr;
    }
    ApplicationDelegate(const ApplicationDelegate&) = delete;
    ApplicationDelegate& operator=(const ApplicationDelegate&) = delete;
    // The shared application instance; null until it exists (and after it is gone), so that
    // natives the Java side may call early can answer without touching the engine.
    static ApplicationDelegate* checkPointer() { return s_shared; }

    // Sets engine::GLView::setGLContextAttrs before the surface is made.
    virtual void initGLContextAttrs() {}
    // False stops the host (no GL view could be made, or start-up failed).
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

private:
    static inline ApplicationDelegate* s_shared = nullptr;
};

}  // namespace host
