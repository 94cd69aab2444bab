// The headless host executable: starts the host on its EGL surface, runs a scene for a number
// of frames and writes the last frame as a PNG.
//   app [--frames N] [--capture out/frame.png] [--width W] [--height H] [--virtual-clock]
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DemoScene.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "host/Host.h"

namespace {

struct Arguments {
    int frames = 60;
    int width = 800;
    int height = 480;
    std::string capture;
    bool virtualClock = false;
};

bool parseInt(const char* text, int low, int high, int* out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!text[0] || *end || v < low || v > high) return false;
    *out = static_cast<int>(v);
    return true;
}

bool parseArguments(int argc, char** argv, Arguments* args) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--frames" && hasValue) {
            if (!parseInt(argv[++i], 0, 1000000, &args->frames)) return false;
        } else if (a == "--width" && hasValue) {
            if (!parseInt(argv[++i], 1, 8192, &args->width)) return false;
        } else if (a == "--height" && hasValue) {
            if (!parseInt(argv[++i], 1, 8192, &args->height)) return false;
        } else if (a == "--capture" && hasValue) {
            args->capture = argv[++i];
        } else if (a == "--virtual-clock") {
            args->virtualClock = true;
        } else {
            return false;
        }
    }
    return true;
}

// Creates every missing folder on the way to the file.
void makeParentFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
}

class DemoApplication : public host::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        director->setAnimationInterval(1.0f / 60);
        engine::Scene* scene = app::createDemoScene();
        if (!scene) return false;
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { engine::Director::getInstance()->startAnimation(); }
};

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!parseArguments(argc, argv, &args)) {
        std::fprintf(stderr, "usage: %s [--frames N] [--capture file.png] [--width W] [--height H] [--virtual-clock]\n",
                     argv[0]);
        return 2;
    }
    host::RealClock realClock;
    host::VirtualClock virtualClock;
    host::Clock* clock = args.virtualClock ? static_cast<host::Clock*>(&virtualClock) : &realClock;
    DemoApplication application;
    host::Host hostLoop(&application, clock);
    host::Host::Options options;
    options.width = args.width;
    options.height = args.height;
    options.viewName = "DiceBoard";
    if (!hostLoop.start(options)) {
        std::fprintf(stderr, "app: the host could not start\n");
        return 1;
    }
    hostLoop.runFrames(args.frames);
    int status = 0;
    if (!args.capture.empty()) {
        makeParentFolders(args.capture);
        if (hostLoop.captureFrameToFile(args.capture)) {
            engine::log("app: wrote %s after %d frames", args.capture.c_str(), args.frames);
        } else {
            std::fprintf(stderr, "app: could not write %s\n", args.capture.c_str());
            status = 1;
        }
    }
    hostLoop.shutdown();
    return status;
}
