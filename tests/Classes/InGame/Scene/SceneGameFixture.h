#pragma once
// The match harness as a test fixture: set up and torn down around each test, its waits and
// scripts checked.
#include <gtest/gtest.h>

#include <string>

#include "MatchHarness.h"
#include "support/LayerLinks.h"

namespace ingamescene {

class SceneGame : public ::testing::Test, protected MatchHarness {
    // The screens' wiring of the app's start-up (cLayerLinks::Connect) for the fixture's life.
    testsupport::LayerLinks m_layerLinks;

protected:
    void SetUp() override { ASSERT_TRUE(openMatch()) << logs.text(); }
    void TearDown() override { closeMatch(); }

    // Delivers a script's sends until the scene saw the body (a message needs a few frames).
    bool deliver(const std::string& name, const std::function<bool()>& seen) {
        gamepeer::ReplayResult result = replay(name);
        EXPECT_TRUE(result.ok) << name << ":" << result.line << " " << result.message;
        bool ok = frameUntil(seen);
        EXPECT_TRUE(ok) << logs.text();
        return ok;
    }
    // The match started from the four-seat fixture, with its scene change finished.
    void startMatch() { ASSERT_TRUE(startMatchScene()) << logs.text(); }
    // Runs a replay script that must pass whole.
    void replayStep(const std::string& name) {
        gamepeer::ReplayResult result = replay(name);
        ASSERT_TRUE(result.ok) << name << ":" << result.line << " " << result.message << "\n" << logs.text();
    }
};

}  // namespace ingamescene
