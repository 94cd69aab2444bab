#include "zqrender/ZqThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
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
