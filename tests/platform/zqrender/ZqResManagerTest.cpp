#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zqrender/ZqResManager.h"

namespace {

int g_alive = 0;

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
        if (fail) return nullptr;
        ++made;
        return new Counted;
    }
};

TEST(ZqResManager, SharesOneObjectPerPathAndKindAndFreesItWithTheLastUser) {
    CountedFactory factory;
    ZqResManager* m = ZqResManager::Singleton();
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
    m->AddLoadCallback(&LoadLog::record, &log);
    m->AddLoadCallback(&LoadLog::record, &log);  // registered once
    ZqResObj* a = m->FindOrNew("pack/c", 3, &factory);
    ZqResObj* again = m->FindOrNew("pack/c", 3, &factory);  // shared, not loaded again
    factory.fail = true;
    EXPECT_EQ(m->FindOrNew("pack/d", 3, &factory), nullptr);
    ASSERT_EQ(log.names.size(), 1u);
    EXPECT_EQ(log.names[0], "pack/c");
    EXPECT_EQ(log.types[0], ZqResManagerLoadTypeOther);
    m->RemoveLoadCallback(&LoadLog::record, &log);
    factory.fail = false;
    ZqResObj* b = m->FindOrNew("pack/e", 3, &factory);
    EXPECT_EQ(log.names.size(), 1u) << "removed";
    a->Release();
    again->Release();
    b->Release();
}

}  // namespace
