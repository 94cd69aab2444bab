#pragma once
// Starts the render library inside the engine once: resource path, library start, the GL
// state hooks that keep the library and the engine's state cache in step, and the draw-call
// counters added to the engine's statistics. Main thread only.
class CCZqRender {
public:
    // The single instance (its construction runs init()).
    static CCZqRender* sharedZqRender();
    virtual ~CCZqRender();

    // True at once when done before; false without a package path or when the library fails.
    bool init();
    void cleanup();

    // After the GL context is lost or made again.
    void restoreResource();
    void processDeviceLost();
    void processDeviceRestore();

private:
    CCZqRender();
    bool m_initialized = false;
};
