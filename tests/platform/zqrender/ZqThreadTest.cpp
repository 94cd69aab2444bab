#include "zqrender/ZqSystem.h"
#include "zqrender/ZqThread.h"

#include <gtest/gtest.h>

#include <atomic>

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

TEST(ZqThread, AWorkerMayDeleteItsOwnObject) {
    struct SelfDeleting : ZqThread {
        std::atomic<bool>* done;
        void ThreadProc(void*) override {
            done->store(true);
            delete this;
        }
    };
    std::atomic<bool> done{false};
    auto* t = new SelfDeleting;
    t->done = &done;
    ASSERT_TRUE(t->CreateThread());
    while (!done.load()) zqSleep(1);
    zqSleep(5);  // the detached worker finishes without touching the freed object
    SUCCEED();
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

TEST(ZqSystem, NetworkStatusIsWhatTheHostSet) {
    int before = zqCheckNetworkStatus();
    zqSetNetworkStatus(ZQ_NETWORK_MOBILE);
    EXPECT_EQ(zqCheckNetworkStatus(), 3);
    zqSetNetworkStatus(ZQ_NETWORK_NONE);
    EXPECT_EQ(zqCheckNetworkStatus(), 0);
    zqSetNetworkStatus(before);
    EXPECT_GT(getFreeSpaceJNI("/tmp"), 0);
    EXPECT_EQ(getFreeSpaceJNI("/no/such/folder"), -1);
}

}  // namespace
