/*
 * Runs real threads through cAsyncThreadManager while the test decides when each one may end and
 * when a frame passes. A job goes from the queue to the running list, and once its thread has
 * ended a frame reaps it and calls its target. A frame starts one job or reaps one, which is why
 * the tests count frames so closely. Client option 70 switches queueing on and option 71 limits
 * how many jobs run together. Jobs and targets belong to the fixture, and the manager holds an
 * extra reference on a target while it has the job.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <vector>

#include "ui/CCZqSprite.h"
#include "model/Data/cDataFileManager.h"
#include "model/cAsyncThreadManager.h"
#include "ui/cPreLoadManager.h"
#include "UtilTestSupport.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {

// A job's worker waits at its gate until the test opens it; nothing here sleeps.
struct Job {
    // Guards open. finished is read without it, which is sound only after the thread has been
    // joined.
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    bool finished = false;  // written by the worker last, read after it has been joined

    void release() {
        // Calling this twice does no harm, and TearDown relies on that because it releases every
        // job again.
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        opened.notify_all();
    }
    static void* run(void* arg) {
        auto* job = static_cast<Job*>(arg);
        std::unique_lock<std::mutex> lock(job->mutex);
        // The predicate covers a gate opened before the worker gets here, when the notification
        // has already passed, and wakeups without a cause.
        job->opened.wait(lock, [job] { return job->open; });
        job->finished = true;
        return nullptr;
    }
};

// Writes its id to the shared log when its job completes, so the log shows both which callbacks
// ran and in what order. A reference count of 1 means only the test still holds it.
class Target : public engine::Ref {
public:
    Target(std::vector<int>* log, int id) : m_log(log), m_id(id) {}
    void done() { m_log->push_back(m_id); }

private:
    std::vector<int>* m_log;
    int m_id;
};

class AsyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = cDataFileManager::sharedClass();
        // The value comes first and the option number second: option 70 is on and the limit,
        // option 71, is 0.
        data->setClientOption(1, 70);
        data->setClientOption(0, 71);
        mgr = cAsyncThreadManager::sharedClass();
    }
    void TearDown() override {
        // Every gate must be open before the purge, or joining a worker that still waits would
        // never return.
        for (auto& job : jobs) job->release();
        // The workers wait on this test's jobs: they are joined here, while the jobs live.
        cAsyncThreadManager::purgeSharedClass();
        // The test's own references go last, after the manager has given back its own.
        for (Target* t : targets) t->release();
    }
    void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }
    Job* newJob() {
        jobs.push_back(std::make_unique<Job>());
        return jobs.back().get();
    }
    Target* newTarget(int id) {
        targets.push_back(new Target(&completed, id));
        return targets.back();
    }
    // Queues a job whose completion records id.
    Job* run(int id, int type = 2) {
        Job* job = newJob();
        // newTarget appends to targets, so targets[0] belongs to the first job that was run,
        // targets[1] to the second, and so on.
        mgr->RunThread(&Job::run, job, newTarget(id), &Target::done, type);
        return job;
    }
    // Lets the running job at index finish and waits for its thread to end.
    void finish(Job* job) {
        job->release();
        // Without the join the next frame could come before the thread has ended and would reap
        // nothing. A job that is still queued has no thread, so for it only the gate is opened.
        for (_AsyncStruct* running : mgr->getRunning())
            if (running->argument == job) running->thread->Join();
    }

    cDataFileManager* data = nullptr;
    cAsyncThreadManager* mgr = nullptr;
    std::vector<std::unique_ptr<Job>> jobs;
    std::vector<Target*> targets;
    std::vector<int> completed;
};

// A job starts while the number running is not above the limit. With limit 0 the first may start,
// and with one running the second may not.
TEST_F(AsyncTest, LimitZeroRunsOneJobAtATime) {
    Job* a = run(1);
    Job* b = run(2);
    frame();
    EXPECT_EQ(mgr->getRunning().size(), 1u);
    frame();
    EXPECT_EQ(mgr->getRunning().size(), 1u);
    EXPECT_EQ(mgr->getQueue().size(), 1u);
    finish(a);
    frame();  // reaps the first; the second may start only on the next frame
    EXPECT_EQ(completed, (std::vector<int>{1}));
    EXPECT_EQ(mgr->getRunning().size(), 0u);
    frame();
    EXPECT_EQ(mgr->getRunning().size(), 1u);
    finish(b);
    frame();
    EXPECT_EQ(completed, (std::vector<int>{1, 2}));
}

TEST_F(AsyncTest, LimitOneLetsTwoRunAndThreeQueuedStartOnThreeFrames) {
    data->setClientOption(1, 71);
    run(1);
    run(2);
    run(3);
    std::vector<size_t> running;
    for (int i = 0; i < 3; ++i) {
        frame();
        running.push_back(mgr->getRunning().size());
    }
    // With limit 1 the counts 0 and 1 each let a job start; at 2 the third stays queued until the
    // limit is raised.
    EXPECT_EQ(running, (std::vector<size_t>{1, 2, 2}));
    data->setClientOption(5, 71);
    frame();
    EXPECT_EQ(mgr->getRunning().size(), 3u);
    // A negative limit compared as unsigned lets everything run.
    data->setClientOption(-1, 71);
    run(4);
    frame();
    EXPECT_EQ(mgr->getRunning().size(), 4u);
}

TEST_F(AsyncTest, TwoJobsFinishingTogetherCompleteOnTwoFramesInListOrder) {
    data->setClientOption(1, 71);
    Job* a = run(1);
    Job* b = run(2);
    frame();
    frame();
    ASSERT_EQ(mgr->getRunning().size(), 2u);
    // b ends first, yet a is completed first, because the running list is searched in the order
    // the jobs were started.
    finish(b);
    finish(a);
    frame();
    EXPECT_EQ(completed, (std::vector<int>{1}));
    frame();
    EXPECT_EQ(completed, (std::vector<int>{1, 2}));
    EXPECT_EQ(targets[0]->getReferenceCount(), 1u);  // the job's reference is given back
    // A frame that finds nothing queued or running takes Update off the scheduler.
    frame();
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(
        engine::Callback<float>(mgr, &cAsyncThreadManager::Update)));
}

TEST_F(AsyncTest, CancellingOneTypeLeavesTheOtherQueuedAndRunning) {
    data->setClientOption(3, 71);
    Job* preload = run(1, cAsyncThreadManager::kPreloadType);
    Job* other = run(2, 2);
    frame();
    frame();
    // No frame passes before the cancel, so jobs 3 and 4 are still in the queue when it comes.
    run(3, cAsyncThreadManager::kPreloadType);
    run(4, 2);
    mgr->CancelThreadDataWithType(cAsyncThreadManager::kPreloadType, false);
    ASSERT_EQ(mgr->getQueue().size(), 1u);
    EXPECT_EQ(mgr->getQueue()[0]->type, 2);
    ASSERT_EQ(mgr->getRunning().size(), 2u);
    // A running thread cannot be stopped: its entry is only marked and loses its target, and stays
    // in the list until the thread ends and a frame reaps it.
    EXPECT_EQ(mgr->getRunning()[0]->state, _AsyncStruct::kCancelled);
    EXPECT_EQ(mgr->getRunning()[0]->target, nullptr);
    EXPECT_EQ(targets[0]->getReferenceCount(), 1u);
    EXPECT_EQ(targets[2]->getReferenceCount(), 1u);
    EXPECT_EQ(mgr->getRunning()[1]->state, _AsyncStruct::kRunning);
    finish(preload);
    finish(other);
    frame();
    frame();
    EXPECT_EQ(completed, (std::vector<int>{2}));
}

TEST_F(AsyncTest, NullTargetCompletesWithoutCallbackAndOptionSeventyOffQueuesNothing) {
    Job* job = newJob();
    // The cast gives the null pointer a type, which the compiler needs to match it with
    // &Target::done.
    mgr->RunThread(&Job::run, job, static_cast<Target*>(nullptr), &Target::done, 2);
    frame();
    finish(job);
    frame();
    EXPECT_TRUE(mgr->getRunning().empty());
    EXPECT_TRUE(job->finished);
    data->setClientOption(0, 70);
    run(9);
    EXPECT_TRUE(mgr->getQueue().empty());
    // The refused job left no reference on its target.
    EXPECT_EQ(targets.back()->getReferenceCount(), 1u);
}

TEST_F(AsyncTest, SetAsideJobsWaitUntilTheyAreBroughtBack) {
    run(1);
    run(2);
    std::vector<_AsyncStruct*> aside;
    // The whole queue moves into aside, so the frame that follows finds nothing to start.
    mgr->SwapQueueThreadData(aside);
    EXPECT_EQ(aside.size(), 2u);
    frame();
    EXPECT_TRUE(mgr->getRunning().empty());
    mgr->AddQueueThreadData(aside);
    frame();
    EXPECT_EQ(mgr->getRunning().size(), 1u);
    EXPECT_EQ(mgr->getQueue().size(), 1u);
    mgr->ClearQueueThreadData();
    EXPECT_TRUE(mgr->getQueue().empty());
    EXPECT_EQ(targets[1]->getReferenceCount(), 1u);
}

// The manager may go (restart, exit) while a job's thread still runs: it must wait for the
// thread before it frees what the thread belongs to.
TEST_F(AsyncTest, DestroyingTheManagerWaitsForARunningJob) {
    Job* job = run(1);
    frame();
    ASSERT_EQ(mgr->getRunning().size(), 1u);
    // The purge joins the worker, so its gate has to be open before the call.
    job->release();
    cAsyncThreadManager::purgeSharedClass();
    EXPECT_TRUE(job->finished);
    // Only a frame calls targets, and none passes between the job's end and the purge. The
    // target's reference is still given back.
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(targets[0]->getReferenceCount(), 1u);
}

TEST_F(AsyncTest, CancellingPreloadJobsDropsTheirPreloadedNodes) {
    utiltest::ContentRoot root;
    std::ifstream in(std::string(GAME_FIXTURE_DIR) + "/zqspr/basic.zqspr", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    root.put("spr/p.zqspr", bytes.str());
    cPreLoadManager::sharedClass()->AddPreLoad("spr/p.zqspr", false, SCENE_LOBBY);
    ASSERT_NE(cPreLoadManager::sharedClass()->GetPreLoad("spr/p.zqspr"), nullptr);
    // The empty name stands for an entry without a file, which the cancel has to get past to reach
    // the real one.
    mgr->getAddedPreLoadList() = {"", "spr/p.zqspr"};
    // Passing true also drops the nodes named in the added list and then empties that list.
    mgr->CancelThreadDataWithType(cAsyncThreadManager::kPreloadType, true);
    EXPECT_TRUE(mgr->getAddedPreLoadList().empty());
    EXPECT_EQ(cPreLoadManager::sharedClass()->GetPreLoadData("spr/p.zqspr"), nullptr);
}

}  // namespace
