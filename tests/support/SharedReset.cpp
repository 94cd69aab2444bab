#include "support/SharedReset.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Ref.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FontFreeType.h"
#include "engine/UserDefault.h"
#include "host/JavaSide.h"
#include "host/JavaStaticCalls.h"
#include "support/TestRoot.h"

namespace testsupport {
namespace {

std::vector<ResetStep>& steps() {
    static std::vector<ResetStep> registered;
    return registered;
}

void resetEngine() {
    engine::Director::destroyInstance();
    engine::AutoreleasePool::current()->clear();
    engine::FontFreeType::releaseAll();
    engine::AudioEngine::end();
    engine::UserDefault::destroyInstance();
    host::JavaStaticCalls::reset();
    host::JavaSide::reset();
    engine::FileUtils::destroyInstance();
    resetFileUtils();
}

class ResetAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { resetSharedState(); }
};

}  // namespace

bool addSharedReset(ResetStep step) {
    steps().push_back(step);
    return true;
}

void resetSharedState() {
    // What the test left for the autorelease pool goes first, while everything it points into
    // still exists.
    engine::AutoreleasePool::current()->clear();
    // Twice: a scene that the director's end releases may ask a manager for itself again.
    for (int round = 0; round < 2; ++round) {
        for (ResetStep step : steps()) step();
        resetEngine();
    }
}

void installSharedReset() { ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachTest); }

}  // namespace testsupport
