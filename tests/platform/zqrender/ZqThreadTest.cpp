#include "zqrender/ZqThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

std::atomic<int> g_value{0};

void* addOne(void* arg) {
    g_value += *static_cast<int*>(arg);
    return nullptr;
}

TEST(ZqThread, RunsTheRoutineAndReportsWhenItEnded) {
    g_value = 0;
    int step = 5;
    ZqThread t;
    EXPECT_FALSE(t.IsThreadRunning());
    ASSERT_TRUE(t.CreateThread(addOne, &step));
    t.Join();
    EXPECT_FALSE(t.IsThreadRunning());
    EXPECT_EQ(g_value.load(), 5);
    ASSERT_TRUE(t.CreateThread(addOne, &step));  // a finished thread object can start again
    t.Join();
    EXPECT_EQ(g_value.load(), 10);
    EXPECT_FALSE(t.CreateThread(nullptr, &step));
}

// Fires when the thread that touched it ends, after its routine and everything the thread
// object's start-up handed to it are gone: the worker's own completion signal, available
// even after the worker deleted the object that could otherwise be joined.
class ThreadEndSignal {
public:
    void armOnThisThread() {
        thread_local Notifier notifier;
        notifier.target = this;
    }
    // True once the arming thread has ended; false when it did not within the guard.
    bool waitEnded(std::chrono::seconds guard = std::chrono::seconds(30)) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, guard, [&] { return m_ended; });
    }

private:
    struct Notifier {
        ThreadEndSignal* target = nullptr;
        ~Notifier() {
            if (!target) return;
            std::lock_guard<std::mutex> lock(target->m_mutex);
            target->m_ended = true;
            target->m_cv.notify_all();
        }
    };
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_ended = false;
};

TEST(ZqThread, AWorkerMayDeleteItsOwnObject) {
    struct Report {
        bool ranOnWorker = false;
        bool runningWhileInside = false;
        int destroyed = 0;
        int sum = 0;
    };
    struct SelfDeleting : ZqThread {
        Report* report = nullptr;
        ThreadEndSignal* ended = nullptr;
        std::thread::id starter;
        ~SelfDeleting() override { ++report->destroyed; }
        void ThreadProc(void* arg) override {
            ended->armOnThisThread();
            report->ranOnWorker = std::this_thread::get_id() != starter;
            report->runningWhileInside = IsThreadRunning();
            for (int i = 1; i <= *static_cast<int*>(arg); ++i) report->sum += i;
            delete this;  // the object is gone; the thread must not touch it again
        }
    };
    Report report;
    ThreadEndSignal ended;
    int upTo = 10;
    auto* t = new SelfDeleting;
    t->report = &report;
    t->ended = &ended;
    t->starter = std::this_thread::get_id();
    ASSERT_TRUE(t->CreateThread(&upTo));
    // Under ASan a touch of the freed object after the delete fails here, before the test
    // ends; a state block shared with the worker that is never freed is a leak at exit.
    ASSERT_TRUE(ended.waitEnded()) << "the worker never ended";
    EXPECT_TRUE(report.ranOnWorker);
    EXPECT_TRUE(report.runningWhileInside);
    EXPECT_EQ(report.sum, 55);
    EXPECT_EQ(report.destroyed, 1);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the ended worker left memory behind";
#endif
}

TEST(ZqCriticalSection, IsReentrantForTheHolderAndExcludesOthers) {
    ZqCriticalSection cs;
    ZqAutoUnlock outer(cs);
    {
        ZqAutoUnlock inner(cs);  // the holder takes it again without blocking
    }
    std::atomic<int> gotIt{-1};
    ZqThread other;
    struct Arg { ZqCriticalSection* cs; std::atomic<int>* got; } arg{&cs, &gotIt};
    ASSERT_TRUE(other.CreateThread([](void* p) -> void* {
        Arg* a = static_cast<Arg*>(p);
        bool locked = a->cs->TryLock();
        if (locked) a->cs->Unlock();
        a->got->store(locked ? 1 : 0);
        return nullptr;
    }, &arg));
    other.Join();
    EXPECT_EQ(gotIt.load(), 0);
    ZqAutoUnlock none(static_cast<ZqCriticalSection*>(nullptr));
}

}  // namespace

namespace {

// Holds each job until the test opens it, and notes the threads the jobs ran on.
struct HeldJobs {
    std::mutex mutex;
    std::condition_variable changed;
    std::set<std::thread::id> threads;
    int entered = 0;
    int done = 0;
    bool open = false;

    static void* run(void* arg) {
        auto* self = static_cast<HeldJobs*>(arg);
        std::unique_lock<std::mutex> lock(self->mutex);
        ++self->entered;
        self->threads.insert(std::this_thread::get_id());
        self->changed.notify_all();
        self->changed.wait(lock, [&] { return self->open; });
        ++self->done;
        self->changed.notify_all();
        return nullptr;
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        changed.notify_all();
    }
    // Blocks until the condition holds (the guard only ends a hang).
    template <typename Pred>
    bool waitUntil(Pred pred) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(30), pred);
    }
};

TEST(ZqWorkerPool, RunsJobsSideBySideUpToItsMostAndKeepsItsThreads) {
    ZqWorkerPool pool(2);
    HeldJobs first;
    ASSERT_TRUE(pool.Run(&HeldJobs::run, &first));
    ASSERT_TRUE(pool.Run(&HeldJobs::run, &first));
    ASSERT_TRUE(first.waitUntil([&] { return first.entered == 2; }));  // both held at once
    // Both threads are held: a third job waits for one of them rather than a third thread.
    ASSERT_TRUE(pool.Run(&HeldJobs::run, &first));
    EXPECT_EQ(pool.GetThreadCount(), 2);
    first.release();
    ASSERT_TRUE(first.waitUntil([&] { return first.done == 3; }));
    EXPECT_EQ(first.threads.size(), 2u);

    HeldJobs second;
    second.release();
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(pool.Run(&HeldJobs::run, &second));
    ASSERT_TRUE(second.waitUntil([&] { return second.done == 2; }));
    EXPECT_EQ(pool.GetThreadCount(), 2);
    for (std::thread::id id : second.threads) EXPECT_EQ(first.threads.count(id), 1u) << "a new thread ran a job";
    EXPECT_FALSE(pool.Run(nullptr, &second));
}

TEST(ZqCriticalSection, KeepsOneHolderAtATimeUnderContention) {
    ZqCriticalSection cs;
    int counter = 0;  // guarded by cs only
    struct Arg {
        ZqCriticalSection* cs;
        int* counter;
    } arg{&cs, &counter};
    ZqThread threads[4];
    for (ZqThread& t : threads)
        ASSERT_TRUE(t.CreateThread([](void* p) -> void* {
            Arg* a = static_cast<Arg*>(p);
            for (int i = 0; i < 2000; ++i) {
                ZqAutoUnlock outer(a->cs);
                ZqAutoUnlock inner(a->cs);
                const int seen = *a->counter;
                *a->counter = seen + 1;
            }
            return nullptr;
        }, &arg));
    for (ZqThread& t : threads) t.Join();
    EXPECT_EQ(counter, 8000);
    EXPECT_TRUE(cs.TryLock());  // free again once every holder left
    cs.Unlock();
}

}  // namespace
