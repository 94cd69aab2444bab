#include "support/SharedReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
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

// The steps by rising order (stable: steps of one order stay in the order added).
std::vector<std::pair<int, ResetStep>>& steps() {
    static std::vector<std::pair<int, ResetStep>> registered;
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

bool addSharedReset(ResetStep step, int order) {
    auto& all = steps();
    auto at = std::upper_bound(all.begin(), all.end(), order,
                               [](int o, const std::pair<int, ResetStep>& s) { return o < s.first; });
    all.insert(at, {order, step});
    return true;
}

void resetSharedState() {
    // What the test left for the autorelease pool goes first, while everything it points into
    // still exists.
    engine::AutoreleasePool::current()->clear();
    // Twice: a scene that the director's end releases may ask a manager for itself again.
    for (int round = 0; round < 2; ++round) {
        for (const auto& step : steps()) step.second();
        resetEngine();
    }
}

void installSharedReset() { ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachTest); }

}  // namespace testsupport
