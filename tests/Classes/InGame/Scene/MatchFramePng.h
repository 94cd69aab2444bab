#pragma once
// A drawn match frame kept as PNG: one frame drawn without time passing, written into the test's
// folder and read back from the file; also kept in the folder an environment variable names.
#include <cstdlib>
#include <string>

#include "engine/Director.h"
#include "engine/Image.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"

namespace ingamescene {

inline bool drawFrameAsPng(const testsupport::DrawingSurface& surface, const testsupport::TempDir& dir,
                           const std::string& name, const char* keepDirVariable, engine::Image* out) {
    surface.clear();
    engine::Director::getInstance()->mainLoop(0);
    engine::Image drawn;
    if (!surface.capture(&drawn)) return false;
    const std::string path = dir.file(name + ".png");
    if (!drawn.saveToFile(path)) return false;
    if (const char* keep = std::getenv(keepDirVariable))
        drawn.saveToFile(std::string(keep) + "/" + name + ".png");
    return out->initWithImageFile(path);
}

}  // namespace ingamescene
