/*
 * Drives the scheduler through simulated frames and checks what ran, how often and in which order.
 * Tests start a scene with runScene, register timers, per-frame updates, script entries or member
 * callbacks, and advance time with step, which takes a frame length and a number of frames.
 * Callbacks write into locals or members that the test then inspects, so expected counts follow
 * from the simulated time. Several tests change the schedule from inside a running callback, where
 * the order of entries matters most.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/ScriptEngine.h"

using namespace engine;

namespace {

class SchedulerTest : public enginetest::EngineTest {};

// Times are in seconds: total is the simulated span, cut into steps of length frame, and expected
// is the number of firings in it.
struct IntervalCase {
    float interval;
    float frame;
    float total;
    int expected;
};

class SchedulerIntervals : public enginetest::EngineTest, public ::testing::WithParamInterface<IntervalCase> {};

// Frames that don't divide the interval must neither drift nor lose a firing.
TEST_P(SchedulerIntervals, FireOncePerElapsedInterval) {
    const IntervalCase& c = GetParam();
    Scene* scene = runScene();
    int fired = 0;
    scene->schedule([&](float) { ++fired; }, c.interval, "tick");
    // Adding 0.5 rounds to the nearest whole number, so a quotient such as 0.99 / 0.03 that lands
    // just under 33 is not cut to 32.
    int frames = static_cast<int>(c.total / c.frame + 0.5f);
    step(c.frame, frames);
    EXPECT_EQ(fired, c.expected);
}

// At 0.03 s a frame, 33 frames reach 0.99 s, which holds nine full intervals of 0.1 s. With 1/60 s
// against 0.02 s, 50 frames must give 60 firings, so some frames fire twice. An interval of 0
// fires once a frame, here five times.
INSTANTIATE_TEST_SUITE_P(Cases, SchedulerIntervals,
                         ::testing::Values(IntervalCase{0.1f, 0.02f, 1.0f, 10}, IntervalCase{0.1f, 0.03f, 0.99f, 9},
                                           IntervalCase{1.0f / 60, 0.02f, 1.0f, 60},
                                           IntervalCase{0.5f, 1.6f, 1.6f, 3},  // one long frame fires three times
                                           IntervalCase{0, 0.02f, 0.1f, 5}));

TEST_F(SchedulerTest, RepeatAndDelayLimitTheRuns) {
    Scene* scene = runScene();
    std::vector<int> frames;
    int frame = 0;
    // Delay 0.1, then every 0.1 s, three runs in all (repeat counts the extra ones).
    scene->schedule([&](float) { frames.push_back(frame); }, 0.1f, 2, 0.1f, "r");
    // The callback sees the loop variable by reference and so records the number of the current
    // frame. The delay of 0.1 s ends on frame 5 and the two repeats come on 10 and 15; the other
    // 15 frames show that nothing follows.
    for (frame = 1; frame <= 30; ++frame) step(0.02f);
    EXPECT_EQ(frames, (std::vector<int>{5, 10, 15}));
    EXPECT_FALSE(scene->isScheduled("r"));
    int once = 0;
    scene->scheduleOnce([&](float) { ++once; }, 0.05f, "once");
    // 0.05 s is reached in the third frame, and the seven after it must not fire it again.
    step(0.02f, 10);
    EXPECT_EQ(once, 1);
}

TEST_F(SchedulerTest, UpdatesRunInPriorityOrderAndOnlyWhileRunning) {
    Scene* scene = runScene();
    std::vector<std::string> order;
    struct Updater : Node {
        std::vector<std::string>* order;
        std::string name;
        void update(float) override { order->push_back(name); }
    };
    auto make = [&](const char* name, int priority) {
        auto* u = new Updater();
        u->order = &order;
        u->name = name;
        u->autorelease();
        // The update is scheduled before the node is in any scene, so it starts out paused and
        // runs once addChild puts the node into the running scene. The detached node has priority
        // 0 and would show up between the other two if it ran.
        u->scheduleUpdateWithPriority(priority);
        return u;
    };
    Updater* late = make("late", 5);
    Updater* early = make("early", -5);
    Updater* detached = make("detached", 0);
    scene->addChild(late);
    scene->addChild(early);
    step(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "late"})) << "a node outside the scene stays paused";
    (void)detached;
}

// The loader's socket watch is such an update: a function per frame for a target that is no node.
TEST_F(SchedulerTest, FunctionUpdatesRunEachFrameAndASecondScheduleReplacesTheFunction) {
    runScene();
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // Its address serves as the key; the value is never read.
    int target = 0;
    std::vector<std::string> calls;
    scheduler->scheduleUpdate(&target, 0, false, [&](float) { calls.push_back("first"); });
    step(0.02f);
    scheduler->scheduleUpdate(&target, 0, false, [&](float) { calls.push_back("second"); });
    step(0.02f);
    // The third call replaces the function and pauses the target too, so neither "second" nor
    // "paused" is recorded in that frame.
    scheduler->scheduleUpdate(&target, 0, true, [&](float) { calls.push_back("paused"); });
    step(0.02f);
    scheduler->unscheduleUpdate(&target);
    step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(scheduler->isUpdateScheduled(&target));
}

// An update that changes the list shifts the entries after it: each must still run once.
TEST_F(SchedulerTest, AnUpdateChangingTheListLeavesTheRestOfTheFrameInOrder) {
    runScene();
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    int a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> calls;
    // While a runs, b behind it is removed and d goes in ahead of it. The place of d has already
    // been passed, so d waits for the next frame, and c must run once despite both shifts.
    scheduler->scheduleUpdate(&a, 0, false, [&](float) {
        calls.push_back("a");
        scheduler->unscheduleUpdate(&b);
        scheduler->scheduleUpdate(&d, -1, false, [&](float) { calls.push_back("d"); });
    });
    scheduler->scheduleUpdate(&b, 1, false, [&](float) { calls.push_back("b"); });
    scheduler->scheduleUpdate(&c, 2, false, [&](float) { calls.push_back("c"); });
    step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    calls.clear();
    scheduler->unscheduleUpdate(&a);
    step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"d", "c"}));
    scheduler->unscheduleUpdate(&c);
    scheduler->unscheduleUpdate(&d);
}

// Many updates come and go (the list drops its cancelled entries in batches): the rest keep
// their priority order and arrival order, their pause and their resume.
TEST_F(SchedulerTest, ManyUpdatesComingAndGoingKeepTheirOrderAndPause) {
    runScene();
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    std::vector<int> targets(64);
    std::vector<int> calls;
    auto schedule = [&](int i, int priority) {
        scheduler->scheduleUpdate(&targets[i], priority, false, [&calls, i](float) { calls.push_back(i); });
    };
    // Even indices get priority 1 and odd ones -1. The loop after it keeps the indices with
    // remainder 0 or 3 by 8: the multiples of 8 at priority 1, and 3, 11 and so on up to 59 at -1.
    for (int i = 0; i < 64; ++i) schedule(i, i % 2 == 0 ? 1 : -1);
    for (int i = 0; i < 64; ++i)
        if (i % 8 != 0 && i % 8 != 3) scheduler->unscheduleUpdate(&targets[i]);
    schedule(5, 1);   // again, after the others of its priority
    schedule(8, -1);  // a new priority for a kept one moves it
    scheduler->pauseTarget(&targets[16]);
    step(0.02f);
    // Priority -1 comes first, with 8 at its end because it was moved there last. Priority 1
    // follows without the paused 16, and 5 closes it as the latest arrival.
    EXPECT_EQ(calls, (std::vector<int>{3, 11, 19, 27, 35, 43, 51, 59, 8, 0, 24, 32, 40, 48, 56, 5}));
    EXPECT_TRUE(scheduler->isTargetPaused(&targets[16]));
    EXPECT_FALSE(scheduler->isUpdateScheduled(&targets[1]));
    EXPECT_TRUE(scheduler->isUpdateScheduled(&targets[8]));

    calls.clear();
    scheduler->resumeTarget(&targets[16]);
    // Priorities of 0 and above are paused, which here means the eight targets at priority 1,
    // including 16 that was resumed just before. The nine at -1 go on running.
    std::vector<void*> paused = scheduler->pauseAllTargetsWithMinPriority(0);
    step(0.02f);
    EXPECT_EQ(calls, (std::vector<int>{3, 11, 19, 27, 35, 43, 51, 59, 8}));
    for (int i : {0, 16, 24, 32, 40, 48, 56, 5})
        EXPECT_EQ(std::count(paused.begin(), paused.end(), &targets[i]), 1) << "each paused target once: " << i;
    EXPECT_EQ(std::count(paused.begin(), paused.end(), &targets[3]), 0);
    calls.clear();
    scheduler->resumeTargets(paused);
    step(0.02f);
    EXPECT_EQ(calls.size(), 17u);
    // 16 is back right behind 0, so a pause keeps an entry's place in the order.
    EXPECT_EQ(calls[9], 0);
    EXPECT_EQ(calls[10], 16);
    // The keys are addresses inside a local vector and the callbacks write to a local too, so
    // nothing may stay scheduled after the test. The loop also covers targets that were cancelled
    // long ago, for which the call must do nothing.
    for (int& target : targets) scheduler->unscheduleUpdate(&target);
}

TEST_F(SchedulerTest, UnschedulingFromInsideACallbackIsSafe) {
    Scene* scene = runScene();
    Node* other = Node::create();
    scene->addChild(other);
    int a = 0, b = 0, c = 0;
    scene->schedule(
        [&](float) {
            ++a;
            // Removes a later callback of the same frame, itself and a whole other target.
            scene->unschedule("b");
            // The function goes on using its captures after removing its own timer, so the
            // scheduler has to keep it alive until it returns.
            scene->unschedule("a");
            other->unscheduleAllCallbacks();
            scene->schedule([&](float) { ++c; }, "c");
        },
        "a");
    scene->schedule([&](float) { ++b; }, "b");
    other->schedule([&](float) { ++b; }, "o");
    // "a" was registered first, so neither "b" nor "o" has run when it removes them, and b stays
    // 0.
    step(0.02f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0) << "a callback added during a frame starts next frame";
    step(0.02f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 1);
}

// A one-shot callback that arms itself again (a retry) must fire again.
TEST_F(SchedulerTest, CallbackReschedulingItsOwnKeyOnItsLastRunFiresAgain) {
    Scene* scene = runScene();
    int runs = 0;
    std::function<void(float)> retry = [&](float) {
        // The key is armed again while its old timer is still in its last run. If the scheduler
        // finished that timer by key afterwards, it would drop the new one and runs would stop at
        // 1. The third run arms nothing, which leaves the key free.
        if (++runs < 3) scene->scheduleOnce(retry, 0.1f, "retry");
    };
    scene->scheduleOnce(retry, 0.1f, "retry");
    step(0.05f, 20);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(scene->isScheduled("retry"));
}

TEST_F(SchedulerTest, PausedTargetsAndTimeScale) {
    Scene* scene = runScene();
    int fired = 0;
    scene->schedule([&](float) { ++fired; }, 0.1f, "t");
    director()->getScheduler()->pauseTarget(scene);
    step(0.1f, 3);
    EXPECT_EQ(fired, 0);
    director()->getScheduler()->resumeTarget(scene);
    // At double speed a step of 0.05 s counts as 0.1 s, one full interval. The single firing also
    // shows that the 0.3 s spent paused were not saved up.
    director()->getScheduler()->setTimeScale(2);
    step(0.05f);
    EXPECT_EQ(fired, 1);
    director()->pause();
    step(0.1f, 3);
    EXPECT_EQ(fired, 1) << "a paused director runs no timers";
}

TEST_F(SchedulerTest, NodeDestroyedWhileScheduledLeavesNoTimer) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->schedule([](float) {}, 0.1f, "x");
    n->removeFromParentAndCleanup(false);  // no clean-up: only the destructor can unschedule
    // The step is shorter than the interval of 0.1 s, so the timer cannot have ended by firing.
    step(0.02f);  // the pool drains; the node dies
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
}

struct RecordingScript : ScriptEngine {
    std::vector<int> handlers;
    int executeString(const char*) override { return 0; }
    int executeScriptFile(const char*) override { return 0; }
    int executeGlobalFunction(const char*) override { return 0; }
    int executeSchedule(int handler, float, Node*) override {
        handlers.push_back(handler);
        return 0;
    }
    void removeScriptHandler(int) override {}
};

TEST_F(SchedulerTest, ScriptEntriesCallTheScriptEngine) {
    RecordingScript script;
    // The manager is given the address of a local, so removeScriptEngine has to run before the
    // test returns.
    ScriptEngineManager::getInstance()->setScriptEngine(&script);
    runScene();
    Scheduler* s = director()->getScheduler();
    unsigned int id = s->scheduleScriptFunc(42, 0.1f, false);
    unsigned int paused = s->scheduleScriptFunc(7, 0.1f, true);
    // Ten frames make 0.2 s, two intervals for handler 42, while handler 7 is paused and adds
    // nothing.
    step(0.02f, 10);
    EXPECT_EQ(script.handlers, (std::vector<int>{42, 42}));
    s->unscheduleScriptEntry(id);
    EXPECT_FALSE(s->isScriptEntryScheduled(id));
    EXPECT_TRUE(s->isScriptEntryScheduled(paused));
    // Two more intervals pass, but one entry is gone and the other still paused, so the record
    // keeps its two calls.
    step(0.1f, 2);
    EXPECT_EQ(script.handlers.size(), 2u);
    ScriptEngineManager::getInstance()->removeScriptEngine();
}



// A node subclass naming its own members: timers match by object and member, so scheduling
// the same member again retimes it and another object's timer of that member is untouched.
class TickingNode : public Node {
public:
    void tick(float) { ++ticks; }
    void once(float) { ++onces; }
    void called() { ++calls; }
    void calledWith(Node* n) { lastNode = n; }
    void clicked(Ref* sender) { lastSender = sender; }
    int ticks = 0, onces = 0, calls = 0;
    Node* lastNode = nullptr;
    Ref* lastSender = nullptr;
};

TEST_F(SchedulerTest, MemberTimersMatchByObjectAndMember) {
    Scene* scene = runScene();
    auto* a = new TickingNode();
    auto* b = new TickingNode();
    scene->addChild(a);
    scene->addChild(b);
    // The scene took its own reference in addChild; giving up the one from new leaves the scene as
    // owner, and the pointers stay usable while the nodes are its children.
    a->release();
    b->release();
    a->schedule(&TickingNode::tick, 0.1f);
    a->schedule(&TickingNode::tick, 0.2f);  // retimes, does not add a second timer
    b->schedule(&TickingNode::tick, 0.1f);
    a->scheduleOnce(&TickingNode::once, 0.05f);
    // 20 frames make 0.4 s: two firings for a at 0.2 s, four for b at 0.1 s. Had the second
    // schedule added a timer, a would have counted more.
    step(0.02f, 20);
    EXPECT_EQ(a->ticks, 2);
    EXPECT_EQ(b->ticks, 4);
    EXPECT_EQ(a->onces, 1);
    EXPECT_TRUE(a->isScheduled(&TickingNode::tick));
    EXPECT_FALSE(a->isScheduled(&TickingNode::once));
    a->unschedule(&TickingNode::tick);
    EXPECT_FALSE(a->isScheduled(&TickingNode::tick));
    EXPECT_TRUE(b->isScheduled(&TickingNode::tick));
    // Another 0.4 s brings b from 4 to 8, while a stays at 2 because its timer was removed.
    step(0.02f, 20);
    EXPECT_EQ(a->ticks, 2);
    EXPECT_EQ(b->ticks, 8);
}

TEST_F(SchedulerTest, MemberCallbacksOfActionsAndMenuItems) {
    Scene* scene = runScene();
    auto* n = new TickingNode();
    scene->addChild(n);
    n->release();
    n->runAction(Sequence::create(CallFunc::create(n, &TickingNode::called),
                                  CallFuncN::create(n, &TickingNode::calledWith), nullptr));
    step(0.02f, 2);
    EXPECT_EQ(n->calls, 1);
    EXPECT_EQ(n->lastNode, n);
    MenuItem* item = MenuItem::create(n, &TickingNode::clicked);
    // Activating the item directly needs no menu or touch, and the item passes itself as the
    // sender.
    item->activate();
    EXPECT_EQ(n->lastSender, item);
    // An empty callback tests false. Two callbacks built separately are equal when object and
    // member agree, and the same object with another member differs; matching timers by member
    // relies on this.
    EXPECT_FALSE(Callback<float>());
    EXPECT_EQ(Callback<float>(n, &TickingNode::tick), Callback<float>(n, &TickingNode::tick));
    EXPECT_NE(Callback<float>(n, &TickingNode::tick), Callback<float>(n, &TickingNode::once));
}
}  // namespace
