// The match preload of map kind 0's 58 small sprite files with 1, 2 and 4 worker threads against
// loading the same files one after another on the calling thread. Prints the ratios.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "GamePeer.h"
#include "client/cNet.h"
#include "screens/Loading/StringLockQueue.h"
#include "screens/Loading/cInGameLoadData.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/cDataFileManager.h"
#include "ui/cPreLoadManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "support/RatioReporter.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// One small sprite file: a 64 by 64 picture in four sheets and two scenes.
const char kSprite[] = R"({"format": "zqspr", "version": 1,
 "images": [{"fill": [200, 120, 40, 255], "width": 64, "height": 64}],
 "sheets": [{"image": 0, "rect": [0, 0, 32, 32], "offset": [0, 0]}, {"image": 0, "rect": [32, 0, 32, 32], "offset": [0, 0]},
            {"image": 0, "rect": [0, 32, 32, 32], "offset": [0, 0]}, {"image": 0, "rect": [32, 32, 32, 32], "offset": [0, 0]}],
 "scenes": [{"name": "a", "playTime": 400, "layers": [{"name": "l", "keys": [{"time": 0, "sheet": 0}, {"time": 100, "sheet": 1},
             {"time": 200, "sheet": 2}, {"time": 300, "sheet": 3}]}]},
            {"name": "b", "playTime": 200, "layers": [{"name": "l", "keys": [{"time": 0, "sheet": 3}]}]}],
 "multiScenes": []})";

// Shared fixture of both benchmarks: it fills a temporary folder with the sprite files, points the
// engine and data singletons at it and connects the client to a loopback peer. An early return
// leaves ok false, and the benchmarks then skip themselves.
struct Env {
    std::string root;
    gamepeer::GamePeer peer;
    bool ok = false;

    Env() {
        char pattern[] = "/tmp/preloadbench-XXXXXX";
        char* made = mkdtemp(pattern);
        if (!made) return;
        root = std::string(made) + "/";
        // The set drops repeated names, so a file listed twice is written once.
        std::set<std::string> names;
        for (const std::string& name : cInGameLoadData::FileList(0)) names.insert(name);
        for (const std::string& name : names) {
            const std::string path = root + name;
            // Names may contain subfolders, and ofstream does not create them, so the folder is
            // made first. root ends with a slash, so rfind finds one.
            std::string folder = path.substr(0, path.rfind('/'));
            std::system(("mkdir -p '" + folder + "'").c_str());
            std::ofstream(path) << kSprite;
        }
        engine::FileUtils::getInstance()->setWritablePath(root + "data/");
        engine::Director::getInstance();
        gGlobal = cGlobal::sharedClass();
        gDataFileMan = cDataFileManager::sharedClass();
        ZqFileUtils::AddSearchPath(root.c_str());
        cSceneManager::sharedClass();
        // The workers go on only while the game socket is connected.
        cNet* net = cNet::sharedClass();
        net->startPacketProcess();
        if (!peer.Listen()) return;
        net->connectToGameServer("127.0.0.1", peer.Port());
        // Both ends of the connection are driven from this thread, so each turn runs the client's
        // main loop and then the peer's pump. The wait is bounded: 100000 turns of at least 100 µs
        // give up after 10 seconds or more.
        for (int i = 0; i < 100000 && !(net->checkServerScoket() && peer.HasClient()); ++i) {
            engine::Director::getInstance()->mainLoop(0);
            peer.Pump();
            usleep(100);
        }
        ok = net->checkServerScoket();
    }
    // root stays empty when mkdtemp failed, and then there is no folder to remove.
    ~Env() {
        peer.Stop();
        if (!root.empty()) std::system(("rm -rf '" + root + "'").c_str());
    }
};

// Built on the first call, ahead of that benchmark's timed loop, and kept until the program exits.
Env& env() {
    static Env e;
    return e;
}

void BM_CallingThread(benchmark::State& state) {
    if (!env().ok) {
        state.SkipWithError("no loopback peer");
        return;
    }
    for (auto _ : state) {
        // Each iteration starts with a new manager. The purge is inside the timed part here and in
        // BM_Workers, so it weighs on both sides of the ratio.
        cPreLoadManager::purgeSharedClass();
        cPreLoadManager* preload = cPreLoadManager::sharedClass();
        for (const std::string& name : cInGameLoadData::FileList(0)) preload->AddPreLoad(name, true, SCENE_INGAME);
        benchmark::DoNotOptimize(preload->getDataList()->size());
    }
    cPreLoadManager::purgeSharedClass();
}

void BM_Workers(benchmark::State& state) {
    if (!env().ok) {
        state.SkipWithError("no loopback peer");
        return;
    }
    // The argument (1, 2 or 4) becomes the worker option before any load object is initialised or
    // started.
    cDataFileManager::sharedClass()->setClientOption(state.range(0), cInGameLoadData::kOptionWorkers);
    for (auto _ : state) {
        cPreLoadManager::purgeSharedClass();
        auto* load = new cInGameLoadData;
        load->Init(cPreLoadManager::sharedClass());
        load->StartLoad();
        while (load->getState() != 0) std::this_thread::yield();
        // The join polls every 100 ms by design; it is not part of the loading.
        state.PauseTiming();
        // The load was initialised with the current manager, so it is released before the next
        // iteration purges that manager.
        load->release();
        state.ResumeTiming();
    }
    cPreLoadManager::purgeSharedClass();
}

}  // namespace

// Wall time is needed because the workers' CPU time is not counted on the calling thread.
// UseRealTime and Repetitions also extend the run names that main looks up.
BENCHMARK(BM_CallingThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_Workers)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* n : {"1", "2", "4"}) {
        // The name must match the library's exactly, as in BM_Workers/2/repeats:5/real_time, or
        // printRatio prints nothing. Each side is the median of five repetitions, and a ratio
        // below 1 means the workers were faster.
        const std::string name = std::string("BM_Workers/") + n + "/repeats:5/real_time";
        const std::string what = std::string("preload of 58 files, ") + n + " worker(s) vs the calling thread";
        reporter.printRatio(what.c_str(), name, "BM_CallingThread/repeats:5/real_time");
    }
    benchmark::Shutdown();
    return 0;
}
