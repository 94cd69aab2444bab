// The cube end alert marks the cube state only for a cube that ended after the last view.
#include <gtest/gtest.h>

#include <string>

#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/cOption.h"
#include "engine/Director.h"

namespace {

// Hands back the caller's default on each read and drops each write, so the test neither depends
// on saved settings nor leaves any behind.
class MemoryOptionStore : public cOptionStore {
public:
    bool isAvailable() const override { return false; }
    bool getBool(const char*, bool def) override { return def; }
    int getInt(const char*, int def) override { return def; }
    float getFloat(const char*, float def) override { return def; }
    double getDouble(const char*, double def) override { return def; }
    std::string getString(const char*, const std::string& def) override { return def; }
    void setBool(const char*, bool) override {}
    void setInt(const char*, int) override {}
    void setFloat(const char*, float) override {}
    void setDouble(const char*, double) override {}
    void setString(const char*, const std::string&) override {}
    void flush() override {}
};

// Sets the last view 100 s ago, between the ends of two cubes. The cube that ended 200 s ago was
// already done at that view and leaves the state alone; the one that ended 50 s ago came after it
// and marks the state.
TEST(EventStateChecks, EndedCubeMarksTheStateOnlyWhenItEndedAfterTheLastView) {
    engine::Director::getInstance();
    constexpr int64_t now = 1700000000;
    cGlobal* g = cGlobal::sharedClass();
    g->setDeviceClock([] { return now; });
    g->setSettingsStore(nullptr);
    MemoryOptionStore store;
    auto* option = new cOption(&store);
    g->setOption(option);
    // The client state holds its own reference by now, which is why the pointer can still be used
    // below.
    option->release();
    option->setLastCubeViewedTime(static_cast<double>(now - 100));
    _CUBE_INFO seen{};
    seen.cubeUID = 1;
    seen.slotNum = 0;
    seen.completeTime = now - 200;
    g->getInventory()->AddCubeItem(&seen);
    g->AlertCubeEndStateTimer(0);
    EXPECT_FALSE(option->getShowCubeState());
    _CUBE_INFO fresh{};
    fresh.cubeUID = 2;
    // A second slot and id keep the first cube in the inventory, so the alert has to pick the
    // fresh one out of two ended cubes.
    fresh.slotNum = 1;
    fresh.completeTime = now - 50;
    g->getInventory()->AddCubeItem(&fresh);
    g->AlertCubeEndStateTimer(0);
    EXPECT_TRUE(option->getShowCubeState());
    // The scheduler is shared, so an alert left pending could fire in a later test.
    g->UnscheduleCubeEndStateTimer();
}

}  // namespace
