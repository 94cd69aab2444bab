/*
 * Checks how ZqResManager shares objects: one object per path and kind, made by a factory on the
 * first request and gone with the last Release. The factories count makes and Counted keeps the
 * number of live objects in g_alive, so a test can compare both with the share count and the table
 * size. The manager is a singleton that outlasts each test, so the tests use different paths and
 * release what they were given.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zqrender/ZqResManager.h"

namespace {

int g_alive = 0;

// The protected destructor keeps tests from deleting one directly; they can only give up their
// share through Release.
class Counted : public ZqResObj {
public:
    Counted() { ++g_alive; }

protected:
    ~Counted() override { --g_alive; }
};

class CountedFactory : public ZqResObjFactory {
public:
    int made = 0;
    bool fail = false;
    ZqResObj* onNew(const char*, uint32_t) override {
        // A failed make returns before the counter, so made counts only objects really handed out.
        if (fail) return nullptr;
        ++made;
        return new Counted;
    }
};

TEST(ZqResManager, SharesOneObjectPerPathAndKindAndFreesItWithTheLastUser) {
    CountedFactory factory;
    ZqResManager* m = ZqResManager::Singleton();
    // The table may already hold objects from elsewhere, so sizes are compared with this starting
    // value.
    int before = m->GetCount();
    ZqResObj* a = m->FindOrNew("pack/a", 7, &factory);
    ZqResObj* b = m->FindOrNew("pack/a", 7, &factory);
    ZqResObj* other = m->FindOrNew("pack/a", 8, &factory);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, other);
    EXPECT_EQ(factory.made, 2);
    EXPECT_EQ(a->GetShareCount(), 2);
    EXPECT_EQ(m->GetCount(), before + 2);
    // The shared object drops from two users to one and stays, so it and the one of kind 8 are
    // both still alive.
    a->Release();
    EXPECT_EQ(g_alive, 2);
    b->Release();
    other->Release();
    EXPECT_EQ(g_alive, 0);
    EXPECT_EQ(m->GetCount(), before);
    // Gone from the table: the next request makes a new one.
    ZqResObj* again = m->FindOrNew("pack/a", 7, &factory);
    EXPECT_EQ(factory.made, 3);
    again->Release();
}

TEST(ZqResManager, FailingFactoryOrNullArgumentsGiveNull) {
    CountedFactory factory;
    factory.fail = true;
    ZqResManager* m = ZqResManager::Singleton();
    EXPECT_EQ(m->FindOrNew("pack/b", 1, &factory), nullptr);
    EXPECT_EQ(m->FindOrNew(nullptr, 1, &factory), nullptr);
    EXPECT_EQ(m->FindOrNew("pack/b", 1, nullptr), nullptr);
    // The failed make above must leave no entry behind under its path.
    EXPECT_EQ(m->Find("pack/b", 1), nullptr);
}

struct LoadLog {
    std::vector<std::string> names;
    std::vector<int> types;
    static void record(void* user, ZqResObj*, const char* name, int type) {
        auto* log = static_cast<LoadLog*>(user);
        log->names.push_back(name);
        log->types.push_back(type);
    }
};

TEST(ZqResManager, LoadCallbacksHearOfEveryNewObjectOnce) {
    CountedFactory factory;
    ZqResManager* m = ZqResManager::Singleton();
    LoadLog log;
    // The pair of function and user pointer is the identity of a registration; were both kept, the
    // log would hold "pack/c" twice.
    m->AddLoadCallback(&LoadLog::record, &log);
    m->AddLoadCallback(&LoadLog::record, &log);  // registered once
    ZqResObj* a = m->FindOrNew("pack/c", 3, &factory);
    ZqResObj* again = m->FindOrNew("pack/c", 3, &factory);  // shared, not loaded again
    factory.fail = true;
    EXPECT_EQ(m->FindOrNew("pack/d", 3, &factory), nullptr);
    ASSERT_EQ(log.names.size(), 1u);
    EXPECT_EQ(log.names[0], "pack/c");
    EXPECT_EQ(log.types[0], ZqResManagerLoadTypeOther);
    // The log lives on this stack frame while the manager lives on, so the callback has to go
    // before the test ends.
    m->RemoveLoadCallback(&LoadLog::record, &log);
    factory.fail = false;
    ZqResObj* b = m->FindOrNew("pack/e", 3, &factory);
    EXPECT_EQ(log.names.size(), 1u) << "removed";
    a->Release();
    again->Release();
    b->Release();
}

// A factory whose make waits at a gate, so a test can hold a make open on another thread.
class GatedFactory : public ZqResObjFactory {
public:
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false, open = false;
    int made = 0;
    // The wait gives up the lock while it sleeps, which lets the test thread read entered and set
    // open. The count rises before the wait, so a second make would show even while held at the
    // gate.
    ZqResObj* onNew(const char*, uint32_t) override {
        std::unique_lock<std::mutex> l(lock);
        ++made;
        entered = true;
        changed.notify_all();
        changed.wait(l, [this] { return open; });
        return new Counted;
    }
};

TEST(ZqResManager, OneMakeOfAPathWhileOtherPathsAreMadeMeanwhile) {
    ZqResManager* m = ZqResManager::Singleton();
    GatedFactory gated;
    ZqResObj* first = nullptr;
    ZqResObj* second = nullptr;
    std::thread maker([&] { first = m->FindOrNew("pack/slow", 5, &gated); });
    {
        // Without this wait the quick path could be finished before the slow make had begun, and
        // the test would prove nothing.
        std::unique_lock<std::mutex> l(gated.lock);
        gated.changed.wait(l, [&] { return gated.entered; });
    }
    // Another path is made while the slow one is still being made.
    CountedFactory quick;
    // The gate is still shut here, so this call would hang if the manager kept other paths waiting
    // during a make.
    ZqResObj* other = m->FindOrNew("pack/quick", 5, &quick);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(quick.made, 1);
    // A second user of the slow path gets the one object made for the first.
    std::thread sharer([&] { second = m->FindOrNew("pack/slow", 5, &gated); });
    {
        // The sharer may ask before or after the make ends; either way it must get the same
        // object.
        std::lock_guard<std::mutex> l(gated.lock);
        gated.open = true;
    }
    gated.changed.notify_all();
    // The threads write first and second without a lock, so both are joined before these are read.
    maker.join();
    sharer.join();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(gated.made, 1);
    EXPECT_EQ(first->GetShareCount(), 2);
    first->Release();
    second->Release();
    other->Release();
    EXPECT_EQ(g_alive, 0);
}

}  // namespace
