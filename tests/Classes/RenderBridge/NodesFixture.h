/*
 * Writes a small skeleton pack into a temporary folder and registers that folder as a search path
 * while a test runs. A test calls runScene to get a running scene and then advances time by hand
 * with step, since nothing moves between two loops of the director. The recorders serve as
 * callback targets and keep what arrives, so that a test can check it after the frames have run.
 */
#pragma once
// A fresh director per test, the node fixtures of tests/fixtures/nodes, a skeleton pack built
// into a temporary search path, and small recorders for the callbacks the nodes make.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ui/CCZqSprite.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "skeleton/Pack.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace nodestest {

inline std::string fixturePath(const std::string& name) { return std::string(GAME_FIXTURE_DIR) + "/nodes/" + name; }

// Reads in binary mode so that picture bytes stay unchanged. A file that cannot be opened gives an
// empty string, not an error.
inline std::string readFixture(const std::string& name) {
    std::ifstream in(fixturePath(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// hero.pack: the skeleton fixture (shared with the skeleton tests), its atlas and a page
// picture, stored so it stays readable.
inline std::string heroPack(bool withSkel = false) {
    skel::PackWriter writer;
    writer.add("hero/hero.json", readFixture("../skeleton/hero.json"), false);
    // The .skel entry holds the same JSON text as the .json entry; only the name differs.
    if (withSkel) writer.add("hero/hero.skel", readFixture("../skeleton/hero.json"), false);
    writer.add("hero/hero.atlas", readFixture("../skeleton/hero.atlas"), false);
    writer.add("hero.png", readFixture("../zqspr/quad.png"), false);
    return writer.finish();
}

class NodesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.write("hero.pack", heroPack()));
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
    }
    void TearDown() override {
        // The error callback is shared by all sprites, and a recorder set by a test may be a local
        // of that test, so it is dropped before the next test starts.
        CCZqSprite::SetSpriteErrorCallBack(nullptr);
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        // One loop of zero length lets the director take up the scene without any time passing for
        // its actions.
        director()->mainLoop(0);
        return scene;
    }
    // The time is given per frame, not in total: step(0.1f, 3) runs three loops and advances 0.3
    // seconds.
    static void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) director()->mainLoop(dt);
    }
    static std::string nodes() { return fixturePath("nodes.zqspr"); }
    static std::string spine() { return fixturePath("spine.zqspr"); }

    testsupport::TempDir m_dir;
};

// Records what a sprite reports through its member-function callbacks.
class Recorder : public engine::Ref {
public:
    Recorder() = default;
    void onSound(engine::Node*, void* data) {
        // The data pointer is cast without a check, so this method may only be bound to the sound
        // callback. The name is copied into a string and outlives the call.
        sounds.push_back(static_cast<XQUERYMSCENE_SOUND*>(data)->szFile);
    }
    void onScript(engine::Node*, void* data) {
        scripts.push_back(static_cast<XQUERYMSCENE_SCRIPT*>(data)->szName);
    }
    void onEnd(engine::Node* node) {
        ++ends;
        // The sender must be a CCZqSprite. The time stays at -1 until the first end arrives, which
        // tells "never ended" from "ended at 0".
        endTime = static_cast<CCZqSprite*>(node)->aniGetCurrentTime();
    }
    void onCell(engine::Node*, void*) { ++cells; }

    std::vector<std::string> sounds, scripts;
    int ends = 0;
    float endTime = -1;
    int cells = 0;
};

class ErrorRecorder : public CCZqSpriteErrorCallBack {
public:
    void SpriteErrorCallBack(const char* fileName, int kind, const char* detail) override {
        // The texts are copied into strings, so neither pointer may be null, and the caller may
        // free them afterwards. The three lists grow together: the same index describes the same
        // error.
        files.push_back(fileName);
        kinds.push_back(kind);
        details.push_back(detail);
    }
    std::vector<std::string> files, details;
    std::vector<int> kinds;
};

}  // namespace nodestest
