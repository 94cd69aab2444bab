#pragma once
// Start and end of the render library inside a program. Initialize checks that the resource
// path is set and resets the library's process-wide drawing state; Cleanup drops the shared
// resources' table and the GL handler registry's drawing state. Both run on the main thread.
#include <string>

class ZqRender {
public:
    // The installed package's folder, given by the host (on a phone, the application package).
    static void SetApplicationPackagePath(const char* path);
    static std::string GetApplicationPackagePath();

    // False when the resource path is empty (nothing could be found).
    static bool Initialize();
    static void Cleanup();
    static bool IsInitialized();
};
